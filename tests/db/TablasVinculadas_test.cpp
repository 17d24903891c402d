#include "db/TablasVinculadas.h"

#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::db {

namespace {

// Two general databases, each with one taxpayer of its own, and the
// connection that links them (a results database).
struct Vinculos {
    prueba::CarpetaPrueba carpeta;
    QString genA = carpeta.ruta(QStringLiteral("A/GEN25.MDB"));
    QString genB = carpeta.ruta(QStringLiteral("B/GEN25.MDB"));
    BaseDatos temporal;

    Vinculos() {
        for (const auto& [ruta, codigo] : {std::pair{genA, "DEA"}, std::pair{genB, "DEB"}}) {
            QDir().mkpath(QFileInfo(ruta).path());
            BaseDatos g;
            g.crear(ruta);
            g.ejecutar(QStringLiteral("CREATE TABLE \"Contribuyentes\" (\"Codigo\" TEXT(9), \"Nombre\" TEXT(50))"));
            g.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" VALUES (?, 'ANA')"), {QString::fromLatin1(codigo)});
        }
        temporal.crear(carpeta.ruta(QStringLiteral("QDVTemp25.Mdb")));
        temporal.ejecutar(QStringLiteral("CREATE TABLE \"Resultados\" (\"ClaveRenta\" TEXT(9))"));
    }
    QString codigoVisto() {
        return temporal.valorEscalar(QStringLiteral("SELECT \"Codigo\" FROM \"Contribuyentes\"")).toString();
    }
};

}  // namespace

// A link is asked for, made, found again, and made anew when it points at
// another file (a data folder changed under a connection that stays open).
TEST(TablasVinculadas, VincularEncontrarYCambiarDeFichero) {
    Vinculos v;
    MensajesGuionizados mensajes;

    EXPECT_FALSE(FicheroAtachado(QStringLiteral("Contribuyentes"), v.genA, v.temporal));
    ASSERT_TRUE(AtacharFichero(QStringLiteral("Contribuyentes"), {}, v.genA, v.temporal));
    EXPECT_EQ(v.codigoVisto(), QStringLiteral("DEA"));
    EXPECT_TRUE(FicheroAtachado(QStringLiteral("contribuyentes"), v.genA, v.temporal));

    // Asked about the other file, the old link goes and the answer is false...
    EXPECT_FALSE(FicheroAtachado(QStringLiteral("Contribuyentes"), v.genB, v.temporal));
    EXPECT_THROW(v.codigoVisto(), ErrorBD);
    // ...and the caller links the right file.
    ASSERT_TRUE(AtacharFichero(QStringLiteral("Contribuyentes"), {}, v.genB, v.temporal));
    EXPECT_EQ(v.codigoVisto(), QStringLiteral("DEB"));
    EXPECT_TRUE(FicheroAtachado(QStringLiteral("Contribuyentes"), v.genB, v.temporal));
    EXPECT_TRUE(mensajes.mostrados.empty());
    EXPECT_TRUE(mensajes.informes.empty());

    // Another connection does not see the link.
    BaseDatos otra;
    otra.abrir(v.temporal.ruta());
    EXPECT_FALSE(FicheroAtachado(QStringLiteral("Contribuyentes"), v.genB, otra));

    SepararVinculos(v.temporal);
    EXPECT_FALSE(FicheroAtachado(QStringLiteral("Contribuyentes"), v.genB, v.temporal));
    EXPECT_THROW(v.codigoVisto(), ErrorBD);
}

// A link never hides a table of the connection's own, and a file is not
// attached inside a transaction: both are refused and reported.
TEST(TablasVinculadas, NegativasInformadas) {
    Vinculos v;
    MensajesGuionizados mensajes;

    EXPECT_FALSE(FicheroAtachado(QStringLiteral("Resultados"), v.genA, v.temporal));
    EXPECT_TRUE(mensajes.informes.empty());  // a table of its own is no failure to tell
    EXPECT_FALSE(AtacharFichero(QStringLiteral("Resultados"), QStringLiteral("Contribuyentes"), v.genA, v.temporal));
    ASSERT_EQ(mensajes.informes.size(), 1u);
    EXPECT_TRUE(mensajes.informes[0].texto.contains(QStringLiteral("AtacharFichero()")));
    EXPECT_EQ(v.temporal.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Resultados\"")).toInt(), 0);

    v.temporal.iniciarTransaccion();
    EXPECT_FALSE(AtacharFichero(QStringLiteral("Contribuyentes"), {}, v.genA, v.temporal));
    v.temporal.deshacerTransaccion();
    EXPECT_EQ(mensajes.informes.size(), 2u);

    // A file without the table links nothing and leaves nothing attached.
    EXPECT_FALSE(AtacharFichero(QStringLiteral("Miembros"), QStringLiteral("MiembrosUF"), v.genA, v.temporal));
    EXPECT_EQ(mensajes.informes.size(), 3u);
    EXPECT_TRUE(AtacharFichero(QStringLiteral("Miembros"), QStringLiteral("Contribuyentes"), v.genA, v.temporal));
}

}  // namespace vex::db
