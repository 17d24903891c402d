// The template databases made from the schema, their copy into a data folder
// (as the start-up and `vexcli init` do) and the result tables of the
// temporary database.
#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "datamodel/EsquemaResultados.h"
#include "datamodel/Plantillas.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace vex;
using prueba::CarpetaPrueba;

namespace {

// Templates are made once per test folder, as the build makes them.
QString hacerPlantillas(const CarpetaPrueba& c) {
    const QString carpeta = c.ruta(QStringLiteral("programa/2025"));
    QStringList escritos;
    QString error;
    EXPECT_TRUE(plantillas::generarPlantillas(carpeta, &escritos, &error)) << qPrintable(error);
    EXPECT_EQ(escritos.size(), 3);
    return rutas::conBarra(carpeta);
}

// Every table of `base` exists with its declared columns and indexes, and is empty.
void comprobarBase(db::BaseDatos& bd, BaseEsquema base) {
    for (const TablaEsquema& t : tablasEsquema(base)) {
        ASSERT_TRUE(bd.existeTabla(t.nombre)) << qPrintable(t.nombre);
        EXPECT_EQ(bd.valorEscalar(QStringLiteral("SELECT COUNT(*) FROM ") + db::BaseDatos::citar(t.nombre)).toInt(), 0)
            << qPrintable(t.nombre);
        const std::vector<db::ColumnaInfo> cols = bd.columnas(t.nombre);
        ASSERT_EQ(cols.size(), t.columnas.size()) << qPrintable(t.nombre);
        for (size_t i = 0; i < cols.size(); ++i) {
            EXPECT_EQ(cols[i].nombre, t.columnas[i].nombre) << qPrintable(t.nombre);
            EXPECT_EQ(cols[i].tipo, t.columnas[i].tipo) << qPrintable(t.nombre) << "." << qPrintable(cols[i].nombre);
            EXPECT_EQ(cols[i].tamano, t.columnas[i].tamano) << qPrintable(t.nombre) << "." << qPrintable(cols[i].nombre);
        }
        const std::vector<db::IndiceInfo> indices = bd.indices(t.nombre);
        for (const IndiceEsquema& ie : t.indices) {
            bool visto = false;
            for (const db::IndiceInfo& ii : indices)
                if (ii.nombre == ie.nombre) {
                    visto = true;
                    EXPECT_EQ(ii.columnas, ie.columnas) << qPrintable(t.nombre) << " " << qPrintable(ie.nombre);
                    EXPECT_EQ(ii.unico, ie.unico) << qPrintable(t.nombre) << " " << qPrintable(ie.nombre);
                }
            EXPECT_TRUE(visto) << qPrintable(t.nombre) << " " << qPrintable(ie.nombre);
        }
    }
}

}  // namespace

TEST(Plantillas, InitEnCarpetaVaciaDejaLasDosBasesVaciasYCompletas) {
    CarpetaPrueba c;
    const QString programa = hacerPlantillas(c);
    const QString datos = c.ruta(QStringLiteral("datos/nueva/"));

    QStringList escritos;
    QString error;
    ASSERT_TRUE(plantillas::copiarPlantillas(datos, programa, &escritos, &error)) << qPrintable(error);
    EXPECT_EQ(escritos, (QStringList{datos + "GEN25.MDB", datos + "VEX25.MDB"}));
    for (const QString& f : escritos)
        EXPECT_EQ(QFileInfo(f).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                 QFileDevice::WriteGroup | QFileDevice::WriteOther),
                  QFileDevice::Permissions()) << qPrintable(f);

    db::BaseDatos general;
    ASSERT_TRUE(general.abrir(datos + "GEN25.MDB", db::Modo::Compartida));
    comprobarBase(general, BaseEsquema::General);
    EXPECT_EQ(general.tablas().size(), 1);
    db::BaseDatos aplicacion;
    ASSERT_TRUE(aplicacion.abrir(datos + "VEX25.MDB", db::Modo::Compartida));
    comprobarBase(aplicacion, BaseEsquema::Aplicacion);

    // Nothing to do the second time: the files are kept.
    escritos.clear();
    ASSERT_TRUE(plantillas::copiarPlantillas(datos, programa, &escritos, &error));
    EXPECT_TRUE(escritos.isEmpty());
}

TEST(Plantillas, LaBaseDeReferenciaSeAbreSoloLectura) {
    CarpetaPrueba c;
    const QString programa = hacerPlantillas(c);
    db::BaseDatos legal;
    ASSERT_TRUE(legal.abrir(programa + "_LEGAL25.MDB", db::Modo::SoloLectura));
    comprobarBase(legal, BaseEsquema::Legal);
    EXPECT_THROW(legal.ejecutar(QStringLiteral("INSERT INTO \"Escalas\" (\"Modelo\") VALUES ('102E')")),
                 db::ErrorBD);
}

TEST(Plantillas, ElCodigoSeComparaSinMayusculas) {
    CarpetaPrueba c;
    const QString programa = hacerPlantillas(c);
    db::BaseDatos general;
    ASSERT_TRUE(general.abrir(programa + "_GEN25.MDB", db::Modo::Compartida));
    general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES (?)"), {QStringLiteral("peña-1")});
    EXPECT_EQ(general.valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                   {QStringLiteral("PEÑA-1")})
                  .toInt(),
              1);
}

TEST(Plantillas, LaBaseGeneralDelAnoAnteriorContinuaSalvoConLaMarca) {
    CarpetaPrueba c;
    const QString programa = hacerPlantillas(c);
    const QByteArray anterior = "registro del año anterior";
    const QString marca = rutas::carpetaConfiguracion() + QString::fromLatin1(plantillas::kMarcaPlantilla);
    struct Caso {
        bool conMarca;
        bool esAnterior;
    } casos[] = {{false, true}, {true, false}};
    int n = 0;
    for (const Caso& caso : casos) {
        const QString datos = c.ruta(QStringLiteral("datos%1/").arg(n++));
        c.escribir(datos.mid(c.ruta().size()) + "GEN24.MDB", anterior);
        if (caso.conMarca) {
            QFile m(marca);
            ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        }
        QStringList escritos;
        QString error;
        ASSERT_TRUE(plantillas::copiarPlantillas(datos, programa, &escritos, &error)) << qPrintable(error);
        QFile f(datos + "GEN25.MDB");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll() == anterior, caso.esAnterior) << "marca " << caso.conMarca;
        EXPECT_TRUE(QFileInfo::exists(datos + "VEX25.MDB"));
        QFile::remove(marca);
    }
}

TEST(Plantillas, SinCarpetaDePlantillasPideReinstalar) {
    CarpetaPrueba c;
    QStringList escritos;
    QString error;
    EXPECT_FALSE(plantillas::copiarPlantillas(c.ruta("datos/"), c.ruta("no-existe/2025/"), &escritos, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Se recomienda reinstalar la Aplicación."))) << qPrintable(error);
    EXPECT_TRUE(escritos.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(c.ruta("datos/GEN25.MDB")));
}

TEST(Plantillas, TablasDeResultadosYSuCopiaDeVersion) {
    CarpetaPrueba c;
    MensajesGuionizados mensajes;
    db::BaseDatos temporal;
    ASSERT_TRUE(temporal.crear(c.ruta("QDVTemp25.Mdb")));

    // Only DupOtrosResultados is missing: only it is made.
    crearTabla(temporal, *tablaEsquema(QStringLiteral("OtrosResultados")));
    temporal.ejecutar(QStringLiteral("INSERT INTO \"OtrosResultados\" (\"ClaveRenta\", \"Persona\", \"Campo1\", "
                                     "\"Campo2\") VALUES ('A1', 'A ', 9, 1)"));
    ASSERT_TRUE(CrearOtrosResultados(temporal));
    EXPECT_TRUE(temporal.existeTabla(QStringLiteral("DupOtrosResultados")));
    EXPECT_EQ(temporal.valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"OtrosResultados\"")).toInt(), 1);

    // The version copy takes the results as they stand the first time only.
    crearTabla(temporal, *tablaEsquema(QStringLiteral("Resultados")));
    temporal.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") "
                                     "VALUES ('A1', 'A ', ?)"),
                      {QByteArray(30408, '\0')});
    ASSERT_TRUE(CrearResultados(temporal));
    temporal.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\") VALUES ('A2', '  ')"));
    ASSERT_TRUE(CrearResultados(temporal));
    EXPECT_EQ(temporal.valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Resultados102\"")).toInt(), 1);
    EXPECT_EQ(temporal.valorEscalar(QStringLiteral("SELECT length(\"Cantidad\") FROM \"Resultados102\"")).toInt(),
              30408);

    ASSERT_TRUE(CrearResultadosDeclaraciones(temporal));
    EXPECT_TRUE(crearTablas(temporal, BaseEsquema::Temporal));  // everything present: nothing changes
    EXPECT_EQ(temporal.tablas().size(), 5);
    EXPECT_TRUE(mensajes.mostrados.empty());
}

TEST(Plantillas, CrearTablasTemporalesEnBaseNueva) {
    CarpetaPrueba c;
    db::BaseDatos temporal;
    ASSERT_TRUE(temporal.crear(c.ruta("QDVTemp25.Mdb")));
    ASSERT_TRUE(crearTablas(temporal, BaseEsquema::Temporal));
    comprobarBase(temporal, BaseEsquema::Temporal);
}

// The build tool takes a folder first: an option in its place ("--help")
// names no folder. It prints its usage, as for any wrong arguments, exits 2
// and creates nothing where it was run, where it made a folder "--help"
// with the three databases.
TEST(Plantillas, VexgenConUnaOpcionEnLugarDeLaCarpetaNoCreaNada) {
    const QString vexgen = qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexgen");
    ASSERT_TRUE(QFileInfo(vexgen).isExecutable()) << "falta " << vexgen.toStdString();
    const QStringList casos[] = {
        {QStringLiteral("--help")},
        {QStringLiteral("-h")},
        {QStringLiteral("--help"), QStringLiteral("--modulos"), QStringLiteral("modulos.csv")},
        {QStringLiteral("--modulos"), QStringLiteral("modulos.csv"), QStringLiteral("--listados")},
    };
    for (const QStringList& args : casos) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        CarpetaPrueba c;
        const QString trabajo = c.ruta(QStringLiteral("trabajo"));
        ASSERT_TRUE(QDir().mkpath(trabajo));
        QProcess p;
        p.setWorkingDirectory(trabajo);
        p.start(vexgen, args);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_EQ(p.readAllStandardOutput(), QByteArray());
        EXPECT_EQ(p.readAllStandardError(), QByteArray("uso: vexgen CARPETA [--modulos FICHERO] [--listados FICHERO]\n"));
        EXPECT_TRUE(QDir(trabajo).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }
}
