// Repair and compaction of a database file. One suite, so that its few
// quick tests share one start of the test program.
#include "maintenance/ReparacionBD.h"

#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;
using prueba::columna;

namespace {

// A database of `filas` rows in one table; with `indiceIncompleto` its index
// on Codigo holds only the first two rows, as an index left behind by an
// interrupted write would.
QString crearBaseConFilas(const prueba::CarpetaPrueba& carpeta, int filas, bool indiceIncompleto = false) {
    const QString ruta = carpeta.ruta(QStringLiteral("VEX25.MDB"));
    db::BaseDatos bd;
    bd.crear(ruta);
    bd.crearTabla(QStringLiteral("Datos"), {columna("Codigo", "TEXT", 9), columna("Contador", "COUNTER"), columna("Texto", "MEMO")});
    // The codes run from C1 to C followed by `filas`, so every one of them passes the filter in
    // filasEn. The 200 characters of text give the rows bulk: 200 rows hold at least 40000 bytes,
    // enough for a stretch in the middle of the file to be overwritten.
    for (int i = 1; i <= filas; ++i)
        bd.ejecutar(QStringLiteral("INSERT INTO \"Datos\" (\"Codigo\", \"Texto\") VALUES (?, ?)"),
                    {QStringLiteral("C%1").arg(i), QString(200, QLatin1Char('x'))});
    if (indiceIncompleto) {
        // A partial index is built first, so only the rows with Contador 1 and 2 get an entry. Its
        // stored definition is then replaced by one without the WHERE. From the next opening
        // SQLite takes it for a full index, and with 5 rows three entries are missing.
        bd.ejecutar(QStringLiteral("CREATE INDEX \"Datos|Codigo\" ON \"Datos\" (\"Codigo\") WHERE \"Contador\" <= 2"));
        // SQLite refuses an UPDATE of sqlite_master unless this is on, so it has to come before
        // the change of the definition.
        bd.ejecutar(QStringLiteral("PRAGMA writable_schema = ON"));
        bd.ejecutar(QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX \"Datos|Codigo\" ON \"Datos\" "
                                   "(\"Codigo\")' WHERE name = 'Datos|Codigo'"));
        bd.ejecutar(QStringLiteral("PRAGMA writable_schema = OFF"));
    }
    // Closed before the path is handed out: the tests reopen the file, read its raw bytes or lock
    // it, and a new connection reads the changed index definition from the file.
    bd.cerrar();
    return ruta;
}

// SQLite answers the single row "ok" for a sound file and descriptions of the problems otherwise,
// so callers compare with "ok". Opened read-only, the check cannot mend what it measures.
QString integridad(const QString& ruta) {
    db::BaseDatos bd;
    bd.abrir(ruta, db::Modo::SoloLectura);
    return bd.valorEscalar(QStringLiteral("PRAGMA integrity_check")).toString();
}

qint64 filasEn(const QString& ruta) {
    db::BaseDatos bd;
    bd.abrir(ruta, db::Modo::SoloLectura);
    // The condition on Codigo lets SQLite count through the index. With a plain count of the
    // table, an index that lacks rows could go unnoticed.
    return bd.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Datos\" WHERE \"Codigo\" >= 'C'")).toLongLong();
}

TEST(ReparacionBD, RepararIndiceQueNoTieneTodasLasFilas) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    const QString ruta = crearBaseConFilas(carpeta, 5, true);
    ASSERT_NE(integridad(ruta), QStringLiteral("ok"));
    // The index read rows 1 and 2 only; after the repair it has all five.
    EXPECT_EQ(RepararBD(ruta), EstadoReparacion::Reparada);
    EXPECT_EQ(integridad(ruta), QStringLiteral("ok"));
    EXPECT_EQ(filasEn(ruta), 5);
    // A second run finds nothing to do, which shows that the first one left its repair in the
    // file.
    EXPECT_EQ(RepararBD(ruta), EstadoReparacion::Correcta);
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(ReparacionBD, RepararDatosDanadosNoSeAdivinan) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    const QString ruta = crearBaseConFilas(carpeta, 200);
    // The pages of the table's rows overwritten in the middle of the file.
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray antes = f.readAll();
    // readAll left the position at the end, so without this seek the bytes would be appended and
    // no page damaged.
    f.seek(antes.size() / 2);
    f.write(QByteArray(8192, '\xA5'));
    f.close();
    // Read after the damage and before the first repair, so that the comparison at the end covers
    // both calls.
    const QByteArray danado = carpeta.leer(QStringLiteral("VEX25.MDB"));

    EXPECT_EQ(RepararBD(ruta), EstadoReparacion::DatosDanados);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, MensajeDatosDanados(ruta));
    EXPECT_TRUE(guion.mostrados[0].texto.contains(ruta));
    // Neither repaired on a guess nor compacted: the file is as it was.
    EXPECT_FALSE(RepararCompactarBD(ruta, [](const QString&) {}, [](const QString&) { return qint64(1) << 40; }));
    // The free space given above is 2^40 bytes, so lack of space cannot be the reason for the
    // refusal.
    EXPECT_EQ(carpeta.leer(QStringLiteral("VEX25.MDB")), danado);
}

// The free space must exceed twice the file's length plus 1000000 bytes (an
// unknown free space is none); refused, the damaged index stays as it was.
TEST(ReparacionBD, RepararCompactarEspacioLibreJusto) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = crearBaseConFilas(carpeta, 5, true);
    const qint64 largo = QFileInfo(ruta).size();
    // Both sides of the limit: for a file of 20480 bytes, 1040960 free bytes are refused and
    // 1040961 are enough.
    const struct {
        qint64 libre;
        bool corre;
    } casos[] = {{2 * largo + 1000000, false}, {-1, false}, {2 * largo + 1000001, true}};
    // The cases share one file and their order matters: the refused ones leave the index damaged
    // for the next, and the one that runs comes last because it repairs it. `largo` also holds
    // only while the file is unchanged.
    for (const auto& c : casos) {
        MensajesGuionizados guion;
        QStringList progreso;
        const bool hecho = RepararCompactarBD(ruta, [&](const QString& l) { progreso << l; },
                                              [&](const QString&) { return c.libre; });
        EXPECT_EQ(hecho, c.corre) << c.libre;
        if (c.corre) {
            EXPECT_EQ(progreso, QStringList({QStringLiteral("Reparando ... ") + ruta,
                                             QStringLiteral("Compactando ... ") + ruta}));
            EXPECT_TRUE(guion.mostrados.empty());
            EXPECT_EQ(integridad(ruta), QStringLiteral("ok"));
        } else {
            // A refusal still makes one progress call, with an empty text.
            EXPECT_EQ(progreso, QStringList({QString()}));
            ASSERT_EQ(guion.mostrados.size(), 1u);
            EXPECT_TRUE(guion.mostrados[0].texto.endsWith(
                QString::fromUtf8("' no hay espacio suficiente para realizar los procesos de reparación y "
                                  "compactación de las bases de datos. Estos dos procesos no se realizarán.")));
            EXPECT_NE(integridad(ruta), QStringLiteral("ok"));
        }
    }
}

TEST(ReparacionBD, CompactarCopiaDejadaPorUnaCompactacionInterrumpida) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = crearBaseConFilas(carpeta, 50);
    const QString resto = ruta + QStringLiteral(".compactando");
    // The leftover has the name held in `resto` and is no database, so the compaction has to get
    // past it instead of using it.
    carpeta.escribir(QStringLiteral("VEX25.MDB.compactando"), "restos de otra vez");
    CompactarBD(ruta);
    EXPECT_FALSE(QFileInfo::exists(resto));
    EXPECT_EQ(filasEn(ruta), 50);
    // The mask gives 0 only if neither the group nor others may read the compacted file.
    EXPECT_EQ(QFileInfo(ruta).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST(ReparacionBD, RepararElegidaFicheroQueNoExisteOQueOtroTieneAbierto) {
    prueba::CarpetaPrueba carpeta;
    const QString titulo = QString::fromUtf8("QDV Informática - Reparar Bases de Datos");
    {
        MensajesGuionizados guion;
        QStringList progreso;
        EXPECT_FALSE(RepararBDElegida(carpeta.ruta(QStringLiteral("NO.MDB")), titulo,
                                      [&](const QString& l) { progreso << l; }));
        // The missing file is told before any progress line is sent.
        EXPECT_TRUE(progreso.isEmpty());
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_EQ(guion.mostrados[0].texto, QString::fromUtf8("No existe la base de datos en la partición informada."));
        EXPECT_EQ(guion.mostrados[0].titulo, titulo);
    }
    const QString ruta = crearBaseConFilas(carpeta, 5, true);
    {
        // Another program holds the file: told, and nothing changes.
        db::BaseDatos otro;
        // `otro` keeps its lock until the end of this block, and the next block needs the file
        // free again.
        otro.abrir(ruta, db::Modo::Exclusiva);
        const prueba::EsperaBloqueoCorta corta;  // the lock is told after one short wait
        MensajesGuionizados guion;
        EXPECT_FALSE(RepararBDElegida(ruta, titulo, [](const QString&) {}));
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_EQ(guion.mostrados[0].titulo, titulo);
    }
    {
        MensajesGuionizados guion;
        QStringList progreso;
        // The index is still the damaged one, since the attempt under the lock changed nothing.
        // This success therefore includes a real repair.
        EXPECT_TRUE(RepararBDElegida(ruta, titulo, [&](const QString& l) { progreso << l; }));
        EXPECT_EQ(progreso, QStringList({QStringLiteral("Analizando ..."), QStringLiteral("Compactando ..."), QString()}));
        // Unlike RepararCompactarBD, which shows nothing when it succeeds, this call ends with a
        // message.
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_EQ(guion.mostrados[0].texto, QString::fromUtf8("Final del proceso de reparacón."));
        EXPECT_EQ(integridad(ruta), QStringLiteral("ok"));
        EXPECT_EQ(filasEn(ruta), 5);
    }
}

}  // namespace
