// The printout of the information viewer laid out in pages.
#include "reports/InformeTexto.h"

#include "reports/Maquetacion.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::informes {

// The caption in Arial 11 bold behind five blanks, the lines in Arial 9 as
// they stand (their own leading blanks kept), one row per line: a final line
// end adds no row, CRLF ends a line as LF does.
TEST(InformeTexto, TituloYLineasComoEstan) {
    const TextoImprimible t = InformeTexto(QStringLiteral("Ficheros generados"),
                                           QStringLiteral("     uno\r\n     dos  tres\n"));
    ASSERT_EQ(t.datos.filas.size(), 2u);
    const std::vector<PaginaInforme> paginas = Maquetar(t.informe, t.datos, QDate(2025, 5, 12));
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].textos(), (QStringList{QStringLiteral("     Ficheros generados"), QStringLiteral("     uno"),
                                                QStringLiteral("     dos  tres")}));
    const Trazo& titulo = paginas[0].trazos.front();
    EXPECT_EQ(titulo.fuente.familia, QStringLiteral("Arial"));
    EXPECT_EQ(titulo.fuente.puntos, 11);
    EXPECT_TRUE(titulo.fuente.negrita);
    const Trazo& linea = paginas[0].trazos.back();
    EXPECT_EQ(linea.fuente.puntos, 9);
    EXPECT_FALSE(linea.fuente.negrita);
    // An empty line before the caption and two after it: the first line
    // starts four lines of 11 points below the top margin.
    EXPECT_EQ(paginas[0].trazos[1].caja.top() - titulo.caja.top(), 3 * 260);
}

// A long text goes on over the pages with no line lost or repeated: on A4
// with 300-twip margins the first page holds (16838 - 600 - 4 x 260) / 215 =
// 70 lines under the caption, the next ones (16838 - 600) / 215 = 75.
TEST(InformeTexto, TextoLargoSigueEnLasPaginas) {
    QString texto;
    for (int i = 1; i <= 100; ++i) texto += QStringLiteral("     línea %1\n").arg(i);
    const TextoImprimible t = InformeTexto(QStringLiteral("Largo"), texto);
    const std::vector<PaginaInforme> paginas = Maquetar(t.informe, t.datos, QDate(2025, 5, 12));
    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].textos().size(), 1 + 70);
    EXPECT_EQ(paginas[1].textos().size(), 30);
    QStringList todas = paginas[0].textos().mid(1) + paginas[1].textos();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(todas[i], QStringLiteral("     línea %1").arg(i + 1));
}

}  // namespace vex::informes
