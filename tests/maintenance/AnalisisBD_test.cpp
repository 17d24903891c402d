// The analysis of the user's databases against the reference copies.
#include "maintenance/AnalisisBD.h"

#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;
using prueba::columna;
using prueba::q;

namespace {

qint64 mucho(const QString&) { return qint64(1) << 40; }

// The user's two databases copied from the program's templates, which are
// also the references.
struct Carpeta {
    Carpeta() {
        const QString plantillas = prueba::carpetaPlantillas() + QLatin1Char('/');
        bases.referenciaGeneral = plantillas + QStringLiteral("_GEN25.MDB");
        bases.referenciaAplicacion = plantillas + QStringLiteral("_VEX25.MDB");
        bases.general = carpeta.ruta(QStringLiteral("GEN25.MDB"));
        bases.aplicacion = carpeta.ruta(QStringLiteral("VEX25.MDB"));
        QFile::copy(bases.referenciaGeneral, bases.general);
        QFile::copy(bases.referenciaAplicacion, bases.aplicacion);
        QFile::setPermissions(bases.general, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(bases.aplicacion, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Changes the user's application database.
    void cambiar(const std::function<void(db::BaseDatos&)>& cambio) const {
        db::BaseDatos bd;
        bd.abrir(bases.aplicacion);
        cambio(bd);
    }
    QString informe() const { return carpeta.ruta(QStringLiteral("temp/ANALISIS.TXT")); }

    prueba::CarpetaPrueba carpeta;
    BasesAnalisis bases;
};

// The lines of one database's block when nothing was found in it.
QStringList sinAnomalias(const QString& ruta) {
    return {QStringLiteral("Base de Datos: ") + ruta, QString(),
            q("- No se ha detectado ninguna anomalía en esta base de datos."), QString()};
}

TEST(AnalisisBD, BasesIgualesASusReferencias) {
    Carpeta c;
    MensajesGuionizados guion;
    QStringList progreso;
    AnalisisBD a(nullptr, [&](const QString& l) { progreso << l; }, mucho);
    ASSERT_TRUE(a.analizar(c.bases, true));
    EXPECT_TRUE(a.limpio());
    EXPECT_EQ(a.lineas(), sinAnomalias(c.bases.general) + sinAnomalias(c.bases.aplicacion));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, q("Final del análisis."));
    EXPECT_EQ(guion.mostrados[0].titulo, q("Información"));
    EXPECT_TRUE(guion.informes.empty());
    // No report; both files repaired and compacted, in that order.
    EXPECT_FALSE(QFileInfo::exists(c.informe()));
    EXPECT_TRUE(progreso.contains(QStringLiteral("Reparando ... ") + c.bases.general));
    EXPECT_LT(progreso.indexOf(QStringLiteral("Compactando ... ") + c.bases.general),
              progreso.indexOf(QStringLiteral("Reparando ... ") + c.bases.aplicacion));
    EXPECT_TRUE(progreso.contains(q("Contribuyentes - Apl2")));
}

// Each change of the user's application database and the one line it gives
// (after the block's two heading lines); the second run finds what was left.
TEST(AnalisisBD, HallazgosEnLaBaseDeAplicacion) {
    const struct {
        const char* caso;
        std::function<void(db::BaseDatos&)> cambio;
        const char* linea;
        bool queda;  // the finding is left as it is
    } casos[] = {
        {"tabla que falta", [](db::BaseDatos& bd) { bd.eliminarTabla(QStringLiteral("CodigosTraspasados")); },
         "- Se ha añadido la tabla 'CodigosTraspasados'.", false},
        {"columna que falta",
         [](db::BaseDatos& bd) {
             bd.ejecutar(QStringLiteral("ALTER TABLE \"Representantes\" DROP COLUMN \"Telefono\""));
         },
         "- Se ha añadido el campo 'Telefono' en la tabla 'Representantes'.", false},
        {"un índice de más",
         [](db::BaseDatos& bd) {
             bd.crearIndice(QStringLiteral("Representantes"), {QStringLiteral("Sobra"), {QStringLiteral("Nombre")}});
         },
         "- Se han restaurado los índices de la tabla 'Representantes'.", false},
        {"índice de otras columnas",
         [](db::BaseDatos& bd) {
             bd.eliminarIndice(QStringLiteral("CodigosTraspasados"), QStringLiteral("Principal"));
             bd.crearIndice(QStringLiteral("CodigosTraspasados"),
                            {QStringLiteral("principal"), {QStringLiteral("DiaHora")}, true, true});
         },
         "- Se han restaurado los índices de la tabla 'CodigosTraspasados'.", false},
        {"otro tipo",
         [](db::BaseDatos& bd) {
             bd.cambiarTipoColumna(QStringLiteral("Liquidaciones"), QStringLiteral("ValorAlfa"), columna("ValorAlfa", "MEMO"));
         },
         "- El tipo del campo 'ValorAlfa' de la tabla 'Liquidaciones' NO es el correcto (tipo=12).", true},
        {"otro tamaño",
         [](db::BaseDatos& bd) {
             bd.cambiarTipoColumna(QStringLiteral("Representantes"), QStringLiteral("Nombre"), columna("Nombre", "TEXT", 20));
         },
         "- El tamaño del campo 'Nombre' de la tabla 'Representantes' NO es el correcto (tamaño=20).", true},
        {"nombres en otras mayúsculas",
         [](db::BaseDatos& bd) {
             bd.ejecutar(QStringLiteral("ALTER TABLE \"Representantes\" RENAME TO \"x\""));
             bd.ejecutar(QStringLiteral("ALTER TABLE \"x\" RENAME TO \"REPRESENTANTES\""));
             bd.renombrarColumna(QStringLiteral("REPRESENTANTES"), QStringLiteral("Nombre"), QStringLiteral("NOMBRE"));
         },
         nullptr, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Carpeta c;
        c.cambiar(caso.cambio);
        MensajesGuionizados guion;
        AnalisisBD a(nullptr, nullptr, mucho);
        ASSERT_TRUE(a.analizar(c.bases, false));
        EXPECT_TRUE(guion.mostrados.empty());  // not interactive
        EXPECT_TRUE(guion.informes.empty());
        QStringList aplicacion = sinAnomalias(c.bases.aplicacion);
        if (caso.linea) aplicacion[2] = q(caso.linea);
        EXPECT_EQ(a.lineas(), sinAnomalias(c.bases.general) + aplicacion);
        EXPECT_EQ(a.limpio(), caso.linea == nullptr);
        EXPECT_EQ(QFileInfo::exists(c.informe()), caso.linea != nullptr);

        AnalisisBD otra(nullptr, nullptr, mucho);
        ASSERT_TRUE(otra.analizar(c.bases, false));
        EXPECT_EQ(otra.limpio(), !caso.queda);
    }
}

// Small databases of the test's own for the indexes: one table, two rows of
// code A in the user's application database.
struct ParIndices {
    ParIndices() {
        bases.general = carpeta.ruta(QStringLiteral("GEN25.MDB"));
        bases.referenciaGeneral = carpeta.ruta(QStringLiteral("_GEN25.MDB"));
        bases.aplicacion = carpeta.ruta(QStringLiteral("VEX25.MDB"));
        bases.referenciaAplicacion = carpeta.ruta(QStringLiteral("_VEX25.MDB"));
        for (const QString& r : {bases.general, bases.referenciaGeneral, bases.aplicacion, bases.referenciaAplicacion}) {
            db::BaseDatos bd;
            bd.crear(r);
            bd.crearTabla(QStringLiteral("Datos"), {columna("Codigo", "TEXT", 9), columna("Contador", "COUNTER"),
                                                    columna("Fecha", "DATE")});
            if (r == bases.aplicacion)
                bd.ejecutar(QStringLiteral("INSERT INTO \"Datos\" (\"Codigo\", \"Fecha\") VALUES ('A', "
                                           "'2024-01-01'), ('A', '2024-02-01')"));
        }
    }
    void indice(const QString& ruta, const db::IndiceInfo& i) const {
        db::BaseDatos bd;
        bd.abrir(ruta);
        bd.crearIndice(QStringLiteral("Datos"), i);
    }
    std::vector<db::IndiceInfo> indices(const QString& ruta) const {
        db::BaseDatos bd;
        bd.abrir(ruta);
        return bd.indices(QStringLiteral("Datos"));
    }

    prueba::CarpetaPrueba carpeta;
    BasesAnalisis bases;
};

TEST(AnalisisBD, IndiceDescendenteSeRehaceComoEsYNoVuelveADiferir) {
    ParIndices p;
    const db::IndiceInfo ultimas{QStringLiteral("Ultimas"), {QStringLiteral("Codigo"), QStringLiteral("Fecha")},
                                 false, false, {false, true}};
    p.indice(p.bases.referenciaAplicacion, ultimas);
    p.indice(p.bases.aplicacion, {QStringLiteral("Ultimas"), {QStringLiteral("Codigo"), QStringLiteral("Fecha")}});
    MensajesGuionizados guion;
    AnalisisBD a(nullptr, nullptr, mucho);
    ASSERT_TRUE(a.analizar(p.bases, false));
    EXPECT_EQ(a.lineas().at(6), q("- Se han restaurado los índices de la tabla 'Datos'."));
    EXPECT_EQ(p.indices(p.bases.aplicacion).at(0).descendente, QList<bool>({false, true}));
    AnalisisBD otra(nullptr, nullptr, mucho);
    ASSERT_TRUE(otra.analizar(p.bases, false));
    EXPECT_TRUE(otra.limpio());
}

TEST(AnalisisBD, IndicesQueNoSePuedenRehacerQuedanComoEstaban) {
    ParIndices p;
    // The reference's unique index cannot hold the user's two rows of code A.
    p.indice(p.bases.referenciaAplicacion, {QStringLiteral("Unico"), {QStringLiteral("Codigo")}, true, false});
    p.indice(p.bases.aplicacion, {QStringLiteral("Fechas"), {QStringLiteral("Fecha")}});
    MensajesGuionizados guion;
    AnalisisBD a(nullptr, nullptr, mucho);
    ASSERT_TRUE(a.analizar(p.bases, false));
    EXPECT_EQ(a.lineas().at(6), q("- NO se han podido restaurar los índices de la tabla 'Datos'."));
    EXPECT_EQ(guion.informes.size(), 1u);  // the failure, reported
    const std::vector<db::IndiceInfo> quedan = p.indices(p.bases.aplicacion);
    ASSERT_EQ(quedan.size(), 1u);
    EXPECT_EQ(quedan[0].nombre, QStringLiteral("Fechas"));
}

TEST(AnalisisBD, InformeEnLaCarpetaTemporal) {
    Carpeta c;
    c.cambiar([](db::BaseDatos& bd) { bd.eliminarTabla(QStringLiteral("Liquidaciones")); });
    MensajesGuionizados guion;
    AnalisisBD a(nullptr, nullptr, mucho);
    c.carpeta.escribir(QStringLiteral("temp/ANALISIS.TXT"), "de otra vez");
    ASSERT_TRUE(a.analizar(c.bases, true));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].titulo, q("Observación"));
    EXPECT_EQ(a.informe(), c.informe());
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    QStringList esperado = {QStringLiteral("Fichero: ") + c.informe(),
                            QStringLiteral("Fecha:   ") + hoy,
                            QStringLiteral(" "),
                            QStringLiteral(" "),
                            QStringLiteral("RESULTADO DEL ANALISIS DE LAS BASES DE DATOS"),
                            QStringLiteral("--------------------------------------------")};
    esperado << QStringLiteral(" ") << sinAnomalias(c.bases.general)
             << QStringLiteral("Base de Datos: ") + c.bases.aplicacion << QString()
             << q("- Se ha añadido la tabla 'Liquidaciones'.") << QString() << QString();
    EXPECT_EQ(QString::fromUtf8(c.carpeta.leer(QStringLiteral("temp/ANALISIS.TXT"))), esperado.join(QStringLiteral("\r\n")));
    EXPECT_EQ(QFileInfo(c.informe()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // "Guardar" before any run: the heading and an empty list.
    AnalisisBD nueva(nullptr, nullptr, mucho);
    ASSERT_TRUE(nueva.guardar(QDate(2025, 3, 7)));
    EXPECT_TRUE(QString::fromUtf8(c.carpeta.leer(QStringLiteral("temp/ANALISIS.TXT")))
                    .endsWith(QStringLiteral("Fecha:   07-03-2025\r\n \r\n \r\nRESULTADO DEL ANALISIS DE LAS BASES DE "
                                             "DATOS\r\n--------------------------------------------\r\n \r\n")));
}

// Without room on the volume the findings are still listed; only the repair
// and compaction are left out, each database on its own.
TEST(AnalisisBD, SinEspacioSoloSeDejaLaCompactacion) {
    Carpeta c;
    c.cambiar([](db::BaseDatos& bd) { bd.eliminarTabla(QStringLiteral("Liquidaciones")); });
    MensajesGuionizados guion;
    QStringList progreso;
    AnalisisBD a(nullptr, [&](const QString& l) { progreso << l; }, [](const QString&) { return qint64(0); });
    ASSERT_TRUE(a.analizar(c.bases, false));
    EXPECT_EQ(a.lineas().at(6), q("- Se ha añadido la tabla 'Liquidaciones'."));
    EXPECT_EQ(guion.mostrados.size(), 2u);  // one message per database
    EXPECT_FALSE(progreso.join(QLatin1Char('|')).contains(QStringLiteral("Compactando")));
}

TEST(AnalisisBD, BaseEnUsoNoEmpiezaElAnalisis) {
    Carpeta c;
    db::BaseDatos otro;
    otro.abrir(c.bases.aplicacion, db::Modo::Exclusiva);
    const prueba::EsperaBloqueoCorta corta;  // the lock is told after one short wait
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Cancelar};
    AnalisisBD a(nullptr, nullptr, mucho);
    EXPECT_FALSE(a.analizar(c.bases, true));
    EXPECT_TRUE(a.lineas().isEmpty());
    // The lock is told with the file; no closing message.
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.contains(c.bases.aplicacion));
}

}  // namespace
