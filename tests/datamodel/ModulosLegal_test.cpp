// The module parameters of the reference database: the rows the build
// writes from the data file kept in datos/modulos/, checked against the file
// and against the figures of the Order of modules for 2024 (BOE-A-2023-25882).
#include "datamodel/ModulosLegal.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace vex;

namespace {

QString ficheroModulos() { return qEnvironmentVariable("VEX_TEST_FIXTURES") + QStringLiteral("/../../datos/modulos/2024.csv"); }

TEST(ModulosLegal, LaBaseDeReferenciaTieneLasFilasDelFichero) {
    std::vector<modulos::FilaModulos> filas;
    QString error;
    ASSERT_TRUE(modulos::leerModulos(ficheroModulos(), &filas, &error)) << qPrintable(error);
    ASSERT_FALSE(filas.empty());
    db::BaseDatos bd;
    ASSERT_TRUE(bd.abrir(qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/_LEGAL25.MDB"),
                         db::Modo::SoloLectura));
    db::Recordset rs = db::abrirTabla(bd, QStringLiteral("LegalRenta"));
    EXPECT_EQ(rs.numeroRegistros(), static_cast<qint64>(filas.size()));
    for (const modulos::FilaModulos& f : filas) {
        ASSERT_TRUE(rs.seek(QStringLiteral("="), {QStringLiteral("P"), QStringLiteral("R"), QStringLiteral("E"), f.epigrafe}))
            << qPrintable(f.epigrafe);
        EXPECT_EQ(rs.texto(QStringLiteral("Descripcion")), f.descripcion);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(rs.texto(QStringLiteral("Descrip%1l").arg(i + 1)), f.definiciones[i]) << qPrintable(f.epigrafe);
            EXPECT_EQ(rs.moneda(QStringLiteral("Precio%1").arg(i + 1)), f.precios[i]) << qPrintable(f.epigrafe);
        }
        EXPECT_EQ(rs.moneda(QStringLiteral("Exceso")), f.exceso);
    }
}

TEST(ModulosLegal, CifrasDeLaOrdenDeModulos) {
    std::vector<modulos::FilaModulos> filas;
    QString error;
    ASSERT_TRUE(modulos::leerModulos(ficheroModulos(), &filas, &error)) << qPrintable(error);
    auto fila = [&](const char* epigrafe) -> const modulos::FilaModulos* {
        for (const auto& f : filas)
            if (f.epigrafe == QLatin1String(epigrafe)) return &f;
        return nullptr;
    };
    // 643.1 and 643.2, BOE page 168583: module 2, 13.296,36.
    for (const char* e : {"6431", "6432"}) {
        const auto* f = fila(e);
        ASSERT_TRUE(f) << e;
        EXPECT_EQ(f->definiciones[1], QStringLiteral("Personal no asalariado"));
        EXPECT_EQ(f->precios[1], Moneda(13296.36));
        EXPECT_EQ(f->pagina, 168583);
    }
    // 644.1, the same page: seven modules, the seventh 629,86.
    const auto* pan = fila("6441");
    ASSERT_TRUE(pan);
    for (const QString& d : pan->definiciones) EXPECT_FALSE(d.isEmpty());
    EXPECT_EQ(pan->precios[6], Moneda(629.86));
    // 683, BOE page 168598: module 3, "Número de plazas", 132,27.
    const auto* hospedaje = fila("683");
    ASSERT_TRUE(hospedaje);
    EXPECT_EQ(hospedaje->definiciones[2], QStringLiteral("Número de plazas"));
    EXPECT_EQ(hospedaje->precios[2], Moneda(132.27));
    EXPECT_EQ(hospedaje->pagina, 168598);
}

TEST(ModulosLegal, UnaLineaMalEscritaSeRechazaConSuNumero) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = carpeta.ruta(QStringLiteral("modulos.csv"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# comentario\nEpigrafe;Pagina;...\n"
            "683;168598;Hospedaje;Personal;mucho;;;;;;;;;;;;;\n");
    f.close();
    std::vector<modulos::FilaModulos> filas;
    QString error;
    EXPECT_FALSE(modulos::leerModulos(ruta, &filas, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("línea 3"))) << qPrintable(error);
    EXPECT_TRUE(error.contains(QStringLiteral("mucho"))) << qPrintable(error);
}

}  // namespace
