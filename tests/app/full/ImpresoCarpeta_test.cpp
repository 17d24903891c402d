// "vexcli impreso" end to end: a copy of the program folder given the test
// form of tests/support/ImpresoPrueba.h as model 102 (no official layout
// is shipped), a data folder made and calculated by vexcli, the sheets
// written as PDF and their text read back. The calculation before and the
// cases refused before anything is painted call the orders' functions in
// this process; the program writes every file and reads the arguments.
#include "app/CalculoCarpeta.h"
#include "app/CalculoPrueba.h"
#include "app/full/ImpresoCarpeta.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/ImpresoPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace {

// GARCIA LOPEZ, ANA (code C1), married and filing jointly, with a second
// bank account and her spouse's row; her form 102 of holder "D" keeps 200
// and 21 in boxes 30 and 31 and 1500 in box 40.
// The program folder with the test form, made once for the test program:
// the orders only read it.
QString programaConImpreso() {
    static QTemporaryDir carpeta;
    static const QString programa = [] {
        const QString p = carpeta.filePath(QStringLiteral("programa/"));
        const QString anio = p + QStringLiteral("2025/");
        QDir().mkpath(anio);
        const QDir origen(qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025"));
        for (const QString& f : origen.entryList(QDir::Files)) QFile::copy(origen.filePath(f), anio + f);
        {
            db::BaseDatos legal;
            legal.abrir(anio + QStringLiteral("_LEGAL25.MDB"));
            prueba::EscribirImpresoPrueba(legal, QStringLiteral("102E"));
            prueba::EscribirEscalaPrueba(legal, QStringLiteral("102E"));
        }
        prueba::ImagenPrueba(anio, QStringLiteral("102E101.JPG"));
        prueba::ImagenPrueba(anio, QStringLiteral("102E102.JPG"));
        return p;
    }();
    return programa;
}

struct CarpetaImpresos {
    prueba::CarpetaPrueba carpeta;
    QString programa = programaConImpreso();
    QString datos = carpeta.ruta(QStringLiteral("Datos/"));

    CarpetaImpresos() {
        EXPECT_EQ(prueba::iniciarCarpeta(datos), 0);
        db::BaseDatos general, aplicacion;
        general.abrir(datos + QStringLiteral("GEN25.MDB"));
        aplicacion.abrir(datos + QStringLiteral("VEX25.MDB"));
        prueba::insertarFila(
            general, QStringLiteral("Contribuyentes"),
            {{QStringLiteral("Codigo"), QStringLiteral("C1")}, {QStringLiteral("Nif"), QStringLiteral("12345678Z")},
             {QStringLiteral("Apellido1"), QStringLiteral("GARCIA")}, {QStringLiteral("Apellido2"), QStringLiteral("LOPEZ")},
             {QStringLiteral("Nombre"), QStringLiteral("ANA")}, {QStringLiteral("FechaNacimiento"), QDate(1980, 5, 10)},
             {QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")}, {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
             {QStringLiteral("TributacionIRPF"), QStringLiteral("C-Conjunta")}, {QStringLiteral("Apl2"), 1},
             {QStringLiteral("BancoIBAN2"), QStringLiteral("ES91")}, {QStringLiteral("BancoEntidad2"), QStringLiteral("2100")},
             {QStringLiteral("BancoOficina2"), QStringLiteral("0418")}, {QStringLiteral("BancoDC2"), QStringLiteral("45")},
             {QStringLiteral("BancoCuenta2"), QStringLiteral("0200051332")}});
        prueba::insertarFila(aplicacion, QStringLiteral("MiembrosUF"),
                             {{QStringLiteral("Codigo"), QStringLiteral("C1")}, {QStringLiteral("Parentesco"), QStringLiteral("Cónyuge")},
                              {QStringLiteral("Nif"), QStringLiteral("87654321X")}, {QStringLiteral("Apellido1"), QStringLiteral("PEREZ")},
                              {QStringLiteral("Apellido2"), QStringLiteral("RUIZ")}, {QStringLiteral("Nombre"), QStringLiteral("JUAN")},
                              {QStringLiteral("FechaNacimiento"), QDate(1979, 1, 2)}});
        prueba::insertarFila(aplicacion, QStringLiteral("Rendimientos Trabajo"),
                             {{QStringLiteral("Codigo"), QStringLiteral("C1")}, {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                              {QStringLiteral("Ingresos"), QVariant::fromValue(Moneda(30000))},
                              {QStringLiteral("Retencion"), QVariant::fromValue(Moneda(4000))},
                              {QStringLiteral("Calcular"), QStringLiteral("Sí")}});
        for (const auto& [indice, valor] : {std::pair{30, 200.0}, {31, 21.0}, {40, 1500.0}})
            prueba::insertarFila(aplicacion, QStringLiteral("Liquidaciones"),
                                 {{QStringLiteral("Codigo"), QStringLiteral("EC1")}, {QStringLiteral("Modelo"), QStringLiteral("102E")},
                                  {QStringLiteral("Tipo"), QStringLiteral("D")}, {QStringLiteral("Hoja"), 1},
                                  {QStringLiteral("IndexCampo"), indice}, {QStringLiteral("TipoCampo"), QStringLiteral("N")},
                                  {QStringLiteral("ValorNume"), valor}});
    }
    prueba::Ejecucion vexcli(QStringList args) const {
        return prueba::ejecutarVexcli(QStringList{QStringLiteral("--programa"), programa} + args);
    }
    // An order's function in this process, on the program folder "--programa"
    // names (`propio`) or else the one of the environment.
    template <class Orden>
    prueba::Ejecucion aqui(Orden&& orden, bool propio = true) const {
        if (propio) rutas::establecerCarpetaPrograma(programa);
        const prueba::Ejecucion e = prueba::ejecutarAqui(orden);
        rutas::establecerCarpetaPrograma(QString());
        return e;
    }
    // "vexcli --programa ... calcular" of C1.
    int calcular() const {
        return aqui([&](QTextStream& out, QTextStream& err) {
                   return calc::CalcularCarpeta(datos, {QStringLiteral("C1")}, out, err);
               }).estado;
    }
    prueba::Ejecucion impreso(const QString& pdf, const QStringList& mas = {}) const {
        return vexcli(QStringList{QStringLiteral("impreso"), datos, QStringLiteral("C1"), QStringLiteral("--modelo"),
                                  QStringLiteral("102"), QStringLiteral("--tipo"), QStringLiteral("D"), QStringLiteral("--salida"),
                                  pdf} +
                      mas);
    }
};

}  // namespace

// The person boxes, the percentage 200 x 21 % = 42 and the scale lookup of
// 1500: base 1000, quota 150, rest 500, rate 20 %, 500 x 20 % = 100.
TEST(VexcliImpreso, HojasConSusImportes) {
    CarpetaImpresos c;
    ASSERT_EQ(c.calcular(), 0);
    const QString pdf = c.carpeta.ruta(QStringLiteral("102.pdf"));
    const prueba::Ejecucion e = c.impreso(pdf);
    ASSERT_EQ(e.estado, 0) << e.err.toStdString();
    EXPECT_EQ(e.out.trimmed(), pdf);
    const QString texto = prueba::TextoPdf(pdf);
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
    for (const char* t : {"12345678Z", "GARCIA LOPEZ, ANA", "42,00", "1.500,00", "1.000,00", "150,00", "500,00", "20,00",
                          "100,00", "2025"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << " en " << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("ES91"))) << texto.toStdString();

    // Nothing was stored: the three typed values are still the only rows.
    db::BaseDatos aplicacion;
    aplicacion.abrir(c.datos + QStringLiteral("VEX25.MDB"));
    EXPECT_EQ(aplicacion.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Liquidaciones\"")).toInt(), 3);
}

TEST(VexcliImpreso, ConImportacion) {
    CarpetaImpresos c;
    ASSERT_EQ(c.calcular(), 0);
    const QString pdf = c.carpeta.ruta(QStringLiteral("102i.pdf"));
    const prueba::Ejecucion e = c.impreso(pdf, {QStringLiteral("--importar")});
    ASSERT_EQ(e.estado, 0) << e.err.toStdString();
    const QString texto = prueba::TextoPdf(pdf);
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
    EXPECT_TRUE(texto.contains(QStringLiteral("ES91 2100 0418 45 0200051332"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("87654321X"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PEREZ RUIZ JUAN"))) << texto.toStdString();
}

TEST(VexcliImpreso, SinFormularioNoHayFichero) {
    CarpetaImpresos c;
    const QString pdf = c.carpeta.ruta(QStringLiteral("no.pdf"));
    // "impreso DATOS CODIGO --modelo M --tipo T --salida PDF", each refused
    // before anything is painted.
    struct Caso {
        const char* codigo;
        const char* modelo;
        const char* tipo;
        bool programaPropio;
        const char* motivo;
    } casos[] = {
        // The program folder as shipped has no layout of any form.
        {"C1", "102", "D", false, "No hay posiciones para el modelo 102E"},
        // A model the form window does not print gets the window's own
        // message (neither the return itself nor a model that does not
        // exist); of those it prints, the main window's menu opens 102 and
        // 108 only.
        {"C1", "100", "D", true, "En esta versión no está disponible la impresión de los modelos en euros."},
        {"C1", "999", "1", true, "En esta versión no está disponible la impresión de los modelos en euros."},
        {"C1", "105", "1", true, "El modelo «105» no es uno de los impresos de este programa: ha de ser 102 o 108."},
        {"NADIE", "102", "D", true, "- No existe el código NADIE."},
        {"C1", "108", "5", true, "- El valor del trimestre ha de ser  1,2,3 ó 4."},
    };
    for (const Caso& k : casos) {
        const PeticionImpreso p{c.datos, QString::fromUtf8(k.codigo), QString::fromUtf8(k.modelo), QString::fromUtf8(k.tipo),
                                false, pdf};
        const prueba::Ejecucion e =
            c.aqui([&](QTextStream& out, QTextStream& err) { return ImpresoCarpeta(p, out, err); }, k.programaPropio);
        EXPECT_EQ(e.estado, 1) << k.motivo;
        EXPECT_TRUE(e.err.contains(QString::fromUtf8(k.motivo))) << k.motivo << "\n" << e.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf)) << k.motivo;
    }
    EXPECT_EQ(c.vexcli({QStringLiteral("impreso"), c.datos, QStringLiteral("C1")}).estado, 2);
}
