#include "datamodel/ListadosHTML.h"

#include "support/CarpetaPrueba.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::listadoshtml {

// The blocks the program ships: one per marker of the page, in order.
TEST(ListadosHTML, FicheroDelPrograma) {
    std::vector<FilaListadoHTML> filas;
    QString error;
    ASSERT_TRUE(leerListadosHTML(prueba::carpetaFixtures() + QStringLiteral("/../../datos/listados/ListadosHTML.json"),
                                 &filas, &error))
        << error.toStdString();
    QStringList marcas;
    for (const FilaListadoHTML& f : filas) {
        EXPECT_EQ(f.apli, QStringLiteral("VEX"));
        EXPECT_EQ(f.titulo, QStringLiteral("LM"));
        EXPECT_TRUE(f.select.contains(QStringLiteral(":codigo"))) << f.marca.toStdString();
        EXPECT_TRUE(f.diseno.endsWith(QLatin1Char('|'))) << f.marca.toStdString();
        marcas << f.marca;
    }
    EXPECT_EQ(marcas, (QStringList{"//LMDEC", "//LMMUF", "//LMTRA", "//LMINM", "//LMMOB", "//LMDIR", "//LMMOD",
                                   "//LMAGR", "//LMTFI", "//LMGYP", "//LMPLP", "//LMDED", "//LMOPT", "//LMPEN"}));
}

TEST(ListadosHTML, FicheroMalFormado) {
    prueba::CarpetaPrueba c;
    std::vector<FilaListadoHTML> filas;
    QString error;
    EXPECT_FALSE(leerListadosHTML(c.escribir(QStringLiteral("a.json"), "{ no es json"), &filas, &error));
    EXPECT_FALSE(error.isEmpty());
    // A block without its query is not one.
    EXPECT_FALSE(leerListadosHTML(c.escribir(QStringLiteral("b.json"),
                                             R"({"filas": [{"Titulo": "LM", "SubTit": "x", "Diseño": "010AA;a|",
                                                 "Marca": "//LMTRA"}]})"),
                                  &filas, &error));
    EXPECT_FALSE(leerListadosHTML(c.ruta(QStringLiteral("no-existe.json")), &filas, &error));
}

}  // namespace vex::listadoshtml
