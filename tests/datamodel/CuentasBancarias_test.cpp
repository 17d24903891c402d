// The IBAN column filled row by row, and a failure half-way.
#include "datamodel/CuentasBancarias.h"

#include "db/BaseDatos.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {
db::ColumnaInfo columna(const char* nombre, const char* tipo, int tamano = 0) {
    db::ColumnaInfo c;
    c.nombre = QString::fromLatin1(nombre);
    c.tipo = QString::fromLatin1(tipo);
    c.tamano = tamano;
    return c;
}
db::ColumnaInfo columnaTexto(const char* nombre, int tamano) { return columna(nombre, "TEXT", tamano); }
}  // namespace

TEST(CalcularIBAN, RellenaBancoIBANDeCadaFila) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos bd;
    ASSERT_TRUE(bd.crear(carpeta.ruta(QStringLiteral("iban.db"))));
    bd.crearTabla(QStringLiteral("Cuentas"),
                  {columna("Contador", "COUNTER"), columnaTexto("Codigo", 9), columnaTexto("BancoEntidad", 4),
                   columnaTexto("BancoOficina", 4), columnaTexto("BancoDC", 2), columnaTexto("BancoCuenta", 10),
                   columnaTexto("BancoIBAN", 4)});
    const char* filas[][5] = {
        {"A", " 2100", "0418 ", "45", "0200051332"},  // blanks around the parts are trimmed
        {"B", "", "", "", ""},                         // no account: one blank
        {"C", "2100", "0418", "4X", "0200051332"},     // not a number: one blank
        {"D", "0049", "1500", "05", "1234567892"},
    };
    for (const auto& f : filas)
        bd.ejecutar(QStringLiteral("INSERT INTO Cuentas (Codigo, BancoEntidad, BancoOficina, BancoDC, BancoCuenta) "
                                   "VALUES (?, ?, ?, ?, ?)"),
                    {QString::fromLatin1(f[0]), QString::fromLatin1(f[1]), QString::fromLatin1(f[2]),
                     QString::fromLatin1(f[3]), QString::fromLatin1(f[4])});

    auto rs = db::abrirDynaset(bd, QStringLiteral("SELECT * FROM Cuentas ORDER BY Contador"));
    rs.moverUltimo();
    CalcularIBAN(rs);
    EXPECT_EQ(rs.texto(QStringLiteral("Codigo")), "A");  // the first row is current again

    auto leido = db::abrirDynaset(bd, QStringLiteral("SELECT Codigo, BancoIBAN FROM Cuentas ORDER BY Contador"));
    QStringList iban;
    for (; !leido.eof(); leido.moverSiguiente()) iban << leido.texto(QStringLiteral("BancoIBAN"));
    EXPECT_EQ(iban, (QStringList{QStringLiteral("ES91"), QStringLiteral(" "), QStringLiteral(" "),
                                 QStringLiteral("ES60")}));
}

TEST(CalcularIBAN, SinFilasNoHaceNada) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos bd;
    ASSERT_TRUE(bd.crear(carpeta.ruta(QStringLiteral("vacio.db"))));
    bd.crearTabla(QStringLiteral("Cuentas"), {columna("Contador", "COUNTER"), columnaTexto("BancoIBAN", 4)});
    auto rs = db::abrirDynaset(bd, QStringLiteral("SELECT * FROM Cuentas"));
    MensajesGuionizados guion;
    CalcularIBAN(rs);
    EXPECT_TRUE(rs.eof());
    EXPECT_TRUE(guion.informes.empty());
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(CalcularIBAN, UnFalloSeInformaYTerminaSinGrabarLaFila) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos bd;
    ASSERT_TRUE(bd.crear(carpeta.ruta(QStringLiteral("sin_iban.db"))));
    // No BancoIBAN column: storing the first row fails.
    bd.crearTabla(QStringLiteral("Cuentas"), {columna("Contador", "COUNTER"), columnaTexto("BancoEntidad", 4),
                                              columnaTexto("BancoOficina", 4), columnaTexto("BancoDC", 2),
                                              columnaTexto("BancoCuenta", 10)});
    bd.ejecutar(QStringLiteral("INSERT INTO Cuentas (BancoEntidad, BancoOficina, BancoDC, BancoCuenta) "
                               "VALUES ('2100', '0418', '45', '0200051332')"));
    auto rs = db::abrirDynaset(bd, QStringLiteral("SELECT * FROM Cuentas"));
    MensajesGuionizados guion;
    CalcularIBAN(rs);
    ASSERT_EQ(guion.informes.size(), 1u);
    EXPECT_TRUE(guion.informes[0].texto.contains(QStringLiteral("CalcularIBAN()")));
    EXPECT_EQ(rs.edicion(), db::Recordset::Edicion::Ninguna);  // the edit was abandoned
}
