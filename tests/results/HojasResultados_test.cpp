// The layout of the results sheets as data: every amount has its one cell,
// the cells' texts, and the entry screen behind each heading.
#include "results/HojasResultados.h"

#include "results/ValoresResultados.h"

#include <gtest/gtest.h>

#include <QHash>

#include <algorithm>

using namespace vex;

namespace vex::resultados {

namespace {

std::vector<int> veces(const std::vector<SeccionHoja>& hoja, int numero) {
    std::vector<int> v(static_cast<std::size_t>(numero), 0);
    for (const SeccionHoja& s : hoja) {
        if (s.valorTitulo >= 0) ++v[static_cast<std::size_t>(s.valorTitulo)];
        for (const LineaHoja& l : s.lineas)
            for (const CeldaHoja& c : l.celdas)
                if (c.valor >= 0) ++v[static_cast<std::size_t>(c.valor)];
    }
    return v;
}

}  // namespace

TEST(HojasResultados, CadaImporteTieneSuCelda) {
    // The income-tax sheet: every amount once; 33 and 99 have no line (their
    // cells exist hidden), 103 stands hidden beside "Vehi.eléctricos".
    const std::vector<int> renta = veces(HojaRenta(), NumeroImportesRenta);
    for (int k = 0; k < NumeroImportesRenta; ++k)
        EXPECT_EQ(renta[static_cast<std::size_t>(k)], k == 33 || k == 99 ? 0 : 1) << k;
    EXPECT_EQ(ValoresOcultosRenta(), (std::vector<int>{33, 99, 103}));
    const std::vector<int> patrimonio = veces(HojaPatrimonio(), NumeroImportesPatrimonio);
    for (int a = 0; a < NumeroImportesPatrimonio; ++a) EXPECT_EQ(patrimonio[static_cast<std::size_t>(a)], 1) << a;
    EXPECT_EQ(FilasComparacion().size(), static_cast<std::size_t>(NumeroFilasComparacion));
    EXPECT_EQ(TitulosResumen().size(), NumeroItemsResumen - 1);
}

// Each caption names the figure it shows: the sheet's «CUOTA DIFERENCIAL»
// is box 11 (1.435 here), the result of the return is box 98 (-765, after
// the family deductions), and the summary and the comparison call the result
// what the sheet calls it, never «CUOTA DIFERENCIAL».
TEST(HojasResultados, CadaRotuloNombraSuImporte) {
    Casillas c(CasillasBloque);
    c[11] = Moneda(1435);
    c[98] = Moneda(-765);
    const ImportesRenta renta = CalcularImportesRenta(c);
    QHash<QString, Moneda> hoja;
    for (const SeccionHoja& s : HojaRenta())
        for (const LineaHoja& l : s.lineas)
            if (l.celdas.size() == 1 && l.celdas.front().valor >= 0)
                hoja.insert(l.titulo, renta[static_cast<std::size_t>(l.celdas.front().valor)]);
    EXPECT_EQ(hoja.value(QStringLiteral("CUOTA DIFERENCIAL")), Moneda(1435));
    const QString resultado = QStringLiteral("RESULTADO DE LA DECLARACIÓN");
    EXPECT_EQ(hoja.value(resultado), Moneda(-765));

    EXPECT_EQ(CalcularItemsResumen(c)[16], Moneda(-765));
    EXPECT_EQ(TitulosResumen().at(16), resultado);
    EXPECT_EQ(CalcularComparacion(renta, c, {})[19], Moneda(-765));
    EXPECT_EQ(FilasComparacion().at(19).titulo, resultado);
    EXPECT_FALSE(TitulosResumen().contains(QStringLiteral("CUOTA DIFERENCIAL")));
}

TEST(HojasResultados, TextoDeLasCeldas) {
    struct Caso {
        int valor;  // -1 any cell of the income-tax sheet
        double importe;
        const char* texto;
    } casos[] = {
        {-1, 1234.5, "1.234,50"},  {-1, -0.5, "-0,50"},   {-1, 0, ""},  {-1, 1234567.891, "1.234.567,89"},
        {50, 0, "0,00"},           {50, 0.75, "0,75"},     // the rate of the scale: always two decimals
        {51, 0, ","},              {51, 1234.5, "1234,50"}, // the average rate: only "," for 0, no thousands
        {25, 1234.5, "1.234,50"},  {25, 0, ""},
    };
    for (const Caso& c : casos) {
        const QString t = c.valor < 0 ? TextoCelda(Moneda(c.importe)) : TextoCeldaPatrimonio(c.valor, Moneda(c.importe));
        EXPECT_EQ(t, QString::fromUtf8(c.texto)) << c.valor << " " << c.importe;
    }
}

TEST(HojasResultados, PantallasDeLosApartados) {
    // Headings, activity entries and the wealth sheet's click areas.
    const struct {
        int apartado;
        int pantalla;  // -1 none
    } casos[] = {{0, 1},  {1, 2},   {2, 3},   {3, -1},  {4, 7},  {5, 8},  {6, 0},  {7, 9},   {8, 8},  {9, 10},
                 {10, 11}, {11, 2}, {12, -1}, {14, 12}, {15, 3}, {16, 2}, {30, 4}, {31, 5}, {32, 6}, {33, -1}};
    for (const auto& c : casos)
        EXPECT_EQ(PantallaDeApartado(c.apartado).value_or(-1), c.pantalla) << c.apartado;
    const QStringList menu = TitulosApartados();
    ASSERT_EQ(menu.size(), 11);
    EXPECT_EQ(menu.at(0), QStringLiteral("· RENDIMIENTOS DEL TRABAJO"));
    EXPECT_EQ(menu.at(6), QStringLiteral("· MINIMO PERSONAL Y FAMILIAR"));
    EXPECT_EQ(menu.at(10), QStringLiteral("· DEDUCCIONES AUTONOMICAS"));
}

}  // namespace vex::resultados
