// The HTML master listing: the design of a block, the cells of each type,
// the page built from blocks of reference data, and the file written and
// opened.
#include "reports/ListadoMaestro.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "db/TablasVinculadas.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::maestro {

namespace {

QString nbsp(int n) { return QStringLiteral("&nbsp;").repeated(n); }

struct Maestro {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    MensajesGuionizados mensajes;

    Maestro() {
        prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", "
                                        "\"Apellido2\", \"Nombre\", \"Domicilio\", \"Poblacion\", \"Apl2\") VALUES "
                                        "('M1', '12345678Z', 'R&D', 'GIL', 'EVA', ?, 'LEON', 1)"),
                         {QStringLiteral("  ")});
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                           "\"Ingresos\", \"Retencion\") VALUES ('M1', 'D-Declarante', ?, ?)"),
                            {QVariant::fromValue(Moneda(1000)), QVariant::fromValue(Moneda(0))});
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                           "\"Ingresos\", \"Retencion\") VALUES ('M1', 'C-Cónyuge', ?, ?)"),
                            {QVariant::fromValue(Moneda(234.5)), QVariant::fromValue(Moneda(0))});
        EXPECT_TRUE(AtacharFichero(QStringLiteral("Contribuyentes"), {}, general.ruta(), aplicacion));
    }
    void bloque(int orden, const QString& marca, const QString& diseno, const QString& select, const QString& listas = {}) {
        legal.ejecutar(QStringLiteral("INSERT INTO \"ListadosHTML\" (\"Apli\", \"Titulo\", \"Orden\", \"SubTit\", "
                                      "\"Diseño\", \"Marca\", \"Select\", \"Listas\") VALUES ('VEX', 'LM', ?, ?, ?, ?, ?, ?)"),
                       {orden, QStringLiteral("Bloque %1").arg(orden), diseno, marca, select, listas});
    }
};

}  // namespace

TEST(ListadoMaestro, ColumnasDelDiseno) {
    const std::vector<ColumnaMaestro> c = LMColumnas(QStringLiteral("030Aperceptor;Titular|013TINGRESOS;Ingresos|"));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].ancho, 30);
    EXPECT_EQ(c[0].tipo, QLatin1Char('A'));
    EXPECT_EQ(c[0].campo, QStringLiteral("PERCEPTOR"));
    EXPECT_EQ(c[0].titulo, QStringLiteral("Titular"));
    EXPECT_EQ(c[1].campo, QStringLiteral("INGRESOS"));
    // Without a closing "|" the last column is lost.
    EXPECT_EQ(LMColumnas(QStringLiteral("010AA;a|010AB;b")).size(), 1u);
}

TEST(ListadoMaestro, CeldasPorTipo) {
    const QString listas = QStringLiteral("03 0F,PERCEPTOR|01 01,MARCA|");
    const struct {
        QVariant valor;
        int ancho;
        char tipo;
        const char* campo;
        QString esperado;
    } casos[] = {
        {QStringLiteral("D-Declarante"), 12, 'L', "PERCEPTOR", QStringLiteral("Declarante") + nbsp(2)},
        {QStringLiteral("D-Declarante"), 5, 'L', "OTRO", QStringLiteral("-----")},  // no entry: dashes
        {QStringLiteral("."), 3, 'L', "MARCA", nbsp(3)},                                // "." becomes a blank
        {QVariant::fromValue(Moneda(0)), 6, '0', "X", nbsp(2) + QStringLiteral("0,00")},
        {QVariant::fromValue(Moneda(0)), 6, 'D', "X", nbsp(6)},
        {QVariant::fromValue(Moneda(1234.5)), 6, 'T', "X", QStringLiteral("234,50")},  // keeps the rightmost
        {QStringLiteral("ABCDEFG"), 4, 'A', "X", QStringLiteral("ABCD")},               // cut on the right
        {QStringLiteral("x<y"), 4, 'A', "X", QStringLiteral("x&lt;y") + nbsp(1)},       // escaped before the blanks
        {QVariant(QDate(2024, 3, 5)), 10, 'F', "X", QStringLiteral("05-03-2024")},
        {QVariant::fromValue(Moneda(2021)), 6, 'N', "X", nbsp(2) + QStringLiteral("2021")},
        {QStringLiteral("Ingresos"), 10, 'T', "X", nbsp(2) + QStringLiteral("Ingresos")},  // a caption
        {QStringLiteral("2021"), 8, 'D', "X", nbsp(1) + QStringLiteral("2021,00")},        // a caption that is a number
        {QStringLiteral("algo"), 5, 'Z', "X", QString()},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LMFormatoCelda(c.valor, c.ancho, QLatin1Char(c.tipo), QString::fromLatin1(c.campo), listas), c.esperado)
            << c.tipo << " " << c.esperado.toStdString();
}

// A page from three blocks: the identification sheet (no address at home:
// the rows abroad), a table with totals, and a table without rows, which
// disappears with its heading.
TEST(ListadoMaestro, PaginaDeBloques) {
    Maestro m;
    m.bloque(1, QStringLiteral("//LMDEC"), QStringLiteral("010ANOM;x|"),
             QStringLiteral("SELECT \"Apellido1\" AS \"Nom\", \"Nif\", \"Domicilio\", \"Poblacion\" AS "
                            "\"PoblacionExtranjero\", \"Movil\" AS \"MovilExtranjero\" FROM \"Contribuyentes\" "
                            "WHERE \"Codigo\" = :codigo"));
    m.bloque(2, QStringLiteral("//LMTRA"), QStringLiteral("012LPERCEPTOR;Titular|010TINGRESOS;Ingresos|006DRETENCION;Ret|"),
             QStringLiteral("SELECT \"Perceptor\", \"Ingresos\", \"Retencion\" FROM \"Rendimientos Trabajo\" WHERE "
                            "\"Codigo\" = :codigo ORDER BY \"Contador\""),
             QStringLiteral("03 0F,PERCEPTOR|"));
    m.bloque(3, QStringLiteral("//LMGYP"), QStringLiteral("010ADESCRIPCION;Descripción|"),
             QStringLiteral("SELECT \"Descripcion\" FROM \"Ganancias Patrimoniales\" WHERE \"Codigo\" = :codigo"));
    const QString p = ListadoMaestro(m.aplicacion, m.legal, QStringLiteral("M1"), QDateTime(QDate(2025, 3, 5), QTime(17, 42)));
    EXPECT_TRUE(p.contains(QStringLiteral("<title>RESUMEN DE DATOS ..:·:.. Código M1 ..:·:.. </title>")));
    EXPECT_TRUE(p.contains(QStringLiteral("Fecha: 05-03-2025  17:42")));
    // The sheet: escaped values, an empty one as four blanks, the rows abroad,
    // a placeholder without a column left as written.
    EXPECT_TRUE(p.contains(QStringLiteral("R&amp;D")));
    EXPECT_TRUE(p.contains(QStringLiteral("12345678Z")));
    EXPECT_TRUE(p.contains(QStringLiteral(">LEON<")));  // PoblacionExtranjero
    EXPECT_TRUE(p.contains(QStringLiteral(">") + nbsp(4) + QStringLiteral("<")));  // MovilExtranjero
    EXPECT_TRUE(p.contains(QStringLiteral("#FECHANACIMIENTO#")));
    EXPECT_FALSE(p.contains(QStringLiteral("#DOMICILIO#")));  // the rows at home are not there
    // The employment table: the label of each holder, the rows, the totals.
    EXPECT_TRUE(p.contains(QStringLiteral("Declarante") + nbsp(2) + nbsp(1) + nbsp(3) + QStringLiteral("1000,00") +
                           nbsp(1) + nbsp(6) + nbsp(1) + QStringLiteral("<br>")));
    EXPECT_TRUE(p.contains(QStringLiteral("Cónyuge") + nbsp(5) + nbsp(1) + nbsp(4) + QStringLiteral("234,50")));
    EXPECT_TRUE(p.contains(nbsp(12) + nbsp(1) + QStringLiteral("<span style=\"background-color: lightsteelblue\">") +
                           nbsp(3) + QStringLiteral("1234,50</span>")));
    EXPECT_FALSE(p.contains(QStringLiteral("Bloque 3")));
    for (const char* marca : {"//LMDEC", "//LMTRA", "//LMGYP", "//LMMUF"}) EXPECT_FALSE(p.contains(QLatin1String(marca))) << marca;
}

// The blocks the program ships, on the reference database the build made:
// the holder's label of "D-Declarante" and the address at home.
TEST(ListadoMaestro, BloquesDelPrograma) {
    Maestro m;
    db::BaseDatos legal;
    legal.abrir(prueba::carpetaPlantillas() + QStringLiteral("/_LEGAL25.MDB"), db::Modo::SoloLectura);
    if (legal.valorEscalar(QStringLiteral("SELECT count(*) FROM \"ListadosHTML\"")).toInt() == 0)
        GTEST_SKIP() << "la base de referencia no tiene los bloques";
    m.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"Domicilio\" = 'MAYOR'"));
    const QString p = ListadoMaestro(m.aplicacion, legal, QStringLiteral("M1"), QDateTime::currentDateTime());
    EXPECT_TRUE(p.contains(QStringLiteral("Declarante"))) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral(">MAYOR<")));
    EXPECT_TRUE(p.contains(QStringLiteral("Rendimientos del Trabajo")));
    EXPECT_FALSE(p.contains(QStringLiteral("Ganancias y Pérdidas Patrimoniales")));  // no gains: no block
    EXPECT_TRUE(m.mensajes.informes.empty());
}

// The file goes to the folder under the code, replaced on every run, and is
// handed to the desktop; a code that is not a taxpayer gives nothing.
TEST(ListadoMaestro, FicheroEscritoYAbierto) {
    Maestro m;
    m.bloque(1, QStringLiteral("//LMDEC"), QStringLiteral("010ANOM;x|"),
             QStringLiteral("SELECT \"Apellido1\" AS \"Nom\" FROM \"Contribuyentes\" WHERE \"Codigo\" = :codigo"));
    SepararVinculos(m.aplicacion);  // the listing links the taxpayers itself
    const QString carpeta = m.carpeta.ruta(QStringLiteral("tmp"));
    QDir().mkpath(carpeta);
    const QString ruta = GrabarListadoMaestro(m.general, m.aplicacion, m.legal, QStringLiteral("M1"), carpeta);
    EXPECT_EQ(ruta, carpeta + QStringLiteral("/M1.Htm"));
    EXPECT_TRUE(QString::fromUtf8(m.carpeta.leer(QStringLiteral("tmp/M1.Htm"))).contains(QStringLiteral("R&amp;D")));
    EXPECT_EQ(m.mensajes.abiertos, QStringList{ruta});
    m.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"Apellido1\" = 'OTRO'"));
    GrabarListadoMaestro(m.general, m.aplicacion, m.legal, QStringLiteral("M1"), carpeta);
    EXPECT_TRUE(QString::fromUtf8(m.carpeta.leer(QStringLiteral("tmp/M1.Htm"))).contains(QStringLiteral("OTRO")));

    EXPECT_EQ(GrabarListadoMaestro(m.general, m.aplicacion, m.legal, QStringLiteral("NADIE"), carpeta), QString());
    EXPECT_EQ(m.mensajes.abiertos.size(), 2);
}

}  // namespace vex::maestro
