// Negative amounts of earlier years in the return: the compensation of the
// negative general bases with their detail line (sheet 186 for a second
// holder) and the detail of the negative balances pending (sheets 169, 171,
// 173). Expected values from the worked examples of both rules or worked
// out by hand from them.
#include "EtapasPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::EtapasPrueba;

namespace {

class SaldosAnteriores : public EtapasPrueba {
protected:
    FilaPendiente& anterior(int anyo, const QString& titular, const QString& tipo, double importe, double pendiente,
                            int s = 0) {
        auto& t = e.pendientes(anyo);
        int f = 1;
        while (t(f, s).Marca == QLatin1String("*")) ++f;
        t(f, s) = FilaPendiente{PersonaFila::deLetra(titular), tipo, Moneda(importe), Moneda(pendiente),
                                QStringLiteral("*")};
        return t(f, s);
    }
    void compensar(int s = 0, Modalidad modalidad = Modalidad::Individual) {
        CompensarBases(ctx, s, modalidad, QStringLiteral("X1"));
    }
    void detallar(int s = 0, Modalidad modalidad = Modalidad::Individual, int repartidos = 0) {
        DetallarSaldosNegativos(ctx, s, modalidad, QStringLiteral("X1"), repartidos);
    }
};

using CompensarBasesNegativas = SaldosAnteriores;
using SaldosNegativosPendientes = SaldosAnteriores;

}  // namespace

TEST_F(CompensarBasesNegativas, DelMasAntiguoYProporcionalEnCadaAno) {
    // Box 125 = 5000 against 3000 of 2020 and 4000 of 2022: 2020 whole, 2022
    // with a ratio of 2000 / 4000 (the rule's example).
    c(125) = 5000;
    FilaPendiente& r2020 = anterior(2020, QStringLiteral("D"), QStringLiteral("BLR"), 3000, 3000);
    FilaPendiente& r2022 = anterior(2022, QStringLiteral("D"), QStringLiteral("BLR"), 4000, 4000);
    compensar();
    const std::pair<int, double> esperadas[] = {{2282, 2},    {2283, 3000}, {2284, 3000}, {2288, 4000},
                                                {2289, 2000}, {2290, 2000}, {511, 5000}};
    for (auto [casilla, valor] : esperadas) EXPECT_EQ(c(casilla), Moneda(valor)) << casilla;
    EXPECT_EQ(r2020.Pendiente, Moneda(0));
    EXPECT_EQ(r2022.Pendiente, Moneda(2000));

    // A negative box 125 applies nothing but lists every year.
    nuevo();
    c(125) = -100;
    anterior(2020, QStringLiteral("D"), QStringLiteral("BLR"), 3000, 3000);
    anterior(2022, QStringLiteral("D"), QStringLiteral("BLR"), 4000, 4000);
    compensar();
    EXPECT_EQ(c(511), Moneda(0));
    EXPECT_EQ(c(2283), Moneda(3000));
    EXPECT_EQ(c(2284), Moneda(0));
    EXPECT_EQ(c(2288), Moneda(4000));
    EXPECT_EQ(c(2290), Moneda(4000));

    // A family member's return uses code 2 and never splits this year's
    // negative base.
    nuevo();
    individual(3, QStringLiteral("1"));
    c(200, 3) = 500;
    e.ArrastresPasada[2][1] = 300;
    e.ArrastresPasada[2][2] = 200;
    compensar(3, Modalidad::SinDefinir);
    EXPECT_EQ(c(2281, 3), Moneda(500));
    EXPECT_EQ(c(2282, 3), Moneda(2));
}

TEST_F(CompensarBasesNegativas, SegundoConyugeEnLaHoja186) {
    // Joint return of a couple: the declarant's 2020 row takes the slot's
    // line; in 2021 the spouse's row, met first, goes to the second line and
    // the declarant's still to the slot's. Box 125 = 10000 covers them all.
    pareja();
    c(125) = 10000;
    anterior(2020, QStringLiteral("D"), QStringLiteral("BLR"), 1000, 1000);
    anterior(2021, QStringLiteral("C"), QStringLiteral("BLR"), 700, 700);
    anterior(2021, QStringLiteral("D"), QStringLiteral("BLR"), 500, 500);
    compensar(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(511), Moneda(2200));
    EXPECT_EQ(c(2282), Moneda(2));
    EXPECT_EQ(c(2283), Moneda(1000));
    EXPECT_EQ(c(2285), Moneda(500));
    EXPECT_EQ(c(2286), Moneda(500));
    EXPECT_EQ(c(2323), Moneda(1));
    EXPECT_EQ(c(1200), Moneda(0));
    const auto lineas = anexos(186);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].linea, 1);
    const std::map<int, Moneda> esperada = {{2282, 3}, {2285, 700}, {2286, 700}};
    EXPECT_EQ(lineas[0].casillas, esperada);
    EXPECT_EQ(c(2285, SlotAnexo), Moneda(0));
}

// In the joint return of a couple only "D" and "C" change the line's person
// code (2 and 3); a row of any other holder keeps the code of the row before
// it, exactly as its letter reads ("d", a blank, "."). Box 125 = 1000 covers
// the 2020 rows C 100 and then X 50 (ratio 1): on the spouse's line, 2283
// takes X's 50 and 2284 adds both to 150; "D" opens the declarant's line on
// sheet 186 instead, with 50 of origin and 50 applied.
TEST_F(CompensarBasesNegativas, TitularDeOtraLetraSigueEnLaLineaAnterior) {
    const struct {
        const char* letra;
        double origen;    // 2283 of the slot's line
        double aplicado;  // 2284 of the slot's line
        bool hoja;        // a line of sheet 186 for the second row
    } casos[] = {
        {"1", 50, 150, false}, {"d", 50, 150, false}, {" ", 50, 150, false},
        {".", 50, 150, false}, {"D", 100, 100, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.letra);
        nuevo();
        pareja();
        c(125) = 1000;
        anterior(2020, QStringLiteral("C"), QStringLiteral("BLR"), 100, 100);
        anterior(2020, QString::fromLatin1(k.letra), QStringLiteral("BLR"), 50, 50);
        compensar(0, Modalidad::SinDefinir);
        EXPECT_EQ(c(511), Moneda(150));
        EXPECT_EQ(c(2282), Moneda(3));
        EXPECT_EQ(c(2283), Moneda(k.origen));
        EXPECT_EQ(c(2284), Moneda(k.aplicado));
        const auto lineas = anexos(186);
        ASSERT_EQ(lineas.size(), k.hoja ? 1u : 0u);
        if (k.hoja) {
            const std::map<int, Moneda> esperada = {{2282, 2}, {2283, 50}, {2284, 50}};
            EXPECT_EQ(lineas[0].casillas, esperada);
        }
    }
}

TEST_F(CompensarBasesNegativas, NegativaDelAnoRepartidaEntreConyuges) {
    // This year's negative base of 900 in the joint return, the individual
    // ones 600 and 300: 600 with code 2 on the slot's line, 300 with code 3
    // on a line of sheet 186.
    pareja();
    c(125) = -900;
    c(200) = 900;
    e.ArrastresPasada[2][1] = 600;
    e.ArrastresPasada[2][2] = 300;
    compensar(0, Modalidad::Conjunta);
    EXPECT_EQ(c(2281), Moneda(600));
    EXPECT_EQ(c(2282), Moneda(2));
    const auto lineas = anexos(186);
    ASSERT_EQ(lineas.size(), 1u);
    const std::map<int, Moneda> esperada = {{2281, 300}, {2282, 3}};
    EXPECT_EQ(lineas[0].casillas, esperada);

    // Only the spouse's individual base: all of it with code 3.
    nuevo();
    pareja();
    c(200) = 400;
    e.ArrastresPasada[2][2] = 400;
    compensar(0, Modalidad::Conjunta);
    EXPECT_EQ(c(2281), Moneda(400));
    EXPECT_EQ(c(2282), Moneda(3));
    EXPECT_TRUE(anexos(186).empty());
}

// ---------------------------------------------------------------------------

TEST_F(SaldosNegativosPendientes, LineaDeUnTitular) {
    // DP1 of 2021: 900 of origin, 300 still pending after this year: box
    // 2144 = 2, 2147 = 900, 2148 = 600, 2149 = 300 (the rule's example).
    anterior(2021, QStringLiteral("D"), QStringLiteral("DP1"), 900, 300);
    detallar();
    for (int n = 2143; n <= 2155; ++n) {
        const double esperado = n == 2144 ? 2 : n == 2147 ? 900 : n == 2148 ? 600 : n == 2149 ? 300 : 0;
        EXPECT_EQ(c(n), Moneda(esperado)) << n;
    }
    // Nothing else: no line of the other groups, the counts untouched.
    for (int n : {2157, 2170, 2320, 2321, 2322}) EXPECT_EQ(c(n), Moneda(0)) << n;

    // This year's negative movable-capital yields of an individual return.
    nuevo();
    c(1809) = 250;
    detallar();
    EXPECT_EQ(c(2169), Moneda(250));
    EXPECT_EQ(c(2170), Moneda(2));
}

TEST_F(SaldosNegativosPendientes, ConyugesEnLineasDistintas) {
    // Joint return with DP2 rows of 2022 of both spouses: the first met fills
    // the slot's line, the other one sheet 171 (box 2321 = 1).
    pareja();
    anterior(2022, QStringLiteral("C"), QStringLiteral("DP2"), 800, 800);
    anterior(2022, QStringLiteral("D"), QStringLiteral("DP2"), 500, 200);
    detallar(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2157), Moneda(3));
    EXPECT_EQ(c(2163), Moneda(800));
    EXPECT_EQ(c(2165), Moneda(800));
    EXPECT_EQ(c(2321), Moneda(1));
    const auto lineas = anexos(171);
    ASSERT_EQ(lineas.size(), 1u);
    const std::map<int, Moneda> esperada = {{2157, 2}, {2163, 500}, {2164, 300}, {2165, 200}};
    EXPECT_EQ(lineas[0].casillas, esperada);

    // A third holder's line does not overwrite the second's: each is a line
    // of the sheet.
    nuevo();
    pareja();
    for (const char* t : {"D", "C", "1"})
        anterior(2021, QString::fromLatin1(t), QStringLiteral("DP1"), 100, 100);
    detallar(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2144), Moneda(2));
    EXPECT_EQ(c(2320), Moneda(2));
    const auto dos = anexos(169);
    ASSERT_EQ(dos.size(), 2u);
    EXPECT_EQ(dos[0].casillas.at(2144), Moneda(3));
    EXPECT_EQ(dos[1].casillas.at(2144), Moneda(4));
}

// The holder code of a line from a pending row's letter as the row gives it
// (the first character of Perceptor1, untrimmed), in the joint return of a
// couple: 2 declarant "D", 3 spouse "C", 4 for "1", 5 for "2", and 2 for any
// other letter: another member, a lower-case letter, a blank or "." (box
// b + 1 of the DP1 group, 2144).
TEST_F(SaldosNegativosPendientes, CodigoDelTitularSegunSuLetra) {
    const struct {
        const char* letra;
        double codigo;
    } casos[] = {
        {"D", 2}, {"C", 3}, {"1", 4}, {"2", 5}, {"3", 2}, {"c", 2}, {" ", 2}, {".", 2}, {"", 2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.letra);
        nuevo();
        pareja();
        anterior(2021, QString::fromLatin1(k.letra), QStringLiteral("DP1"), 100, 100);
        detallar(0, Modalidad::SinDefinir);
        EXPECT_EQ(c(2144), Moneda(k.codigo));
        EXPECT_EQ(c(2147), Moneda(100));
    }
}

TEST_F(SaldosNegativosPendientes, SaldoDelAnoEnLaConjunta) {
    // Group 2, summed by person: D = 1000 and C = -200 give the declarant's
    // line 800 and no spouse's line.
    pareja();
    c(894) = 800;
    e.ListaSaldos(1, 0) = FilaSaldo{PersonaFila::declarante(), Moneda(1000), QStringLiteral("I"), QStringLiteral("*")};
    e.ListaSaldos(2, 0) = FilaSaldo{PersonaFila::conyuge(), Moneda(-200), QStringLiteral("I"), QStringLiteral("*")};
    detallar(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2156), Moneda(800));
    EXPECT_EQ(c(2157), Moneda(2));
    EXPECT_TRUE(anexos(171).empty());

    // Group 1 with the holders of the year's gains 3000 and 1000 and box 129
    // = 2000: the first holder 1500, the second 500.
    nuevo();
    pareja();
    c(129) = 2000;
    e.ListaImportesClave(1, 0) = FilaImporteClave{PersonaFila::declarante(), Moneda(3000), {}};
    e.ListaImportesClave(2, 0) = FilaImporteClave{PersonaFila::conyuge(), Moneda(1000), {}};
    detallar(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2143), Moneda(1500));
    EXPECT_EQ(c(2144), Moneda(2));
    const auto lineas = anexos(169);
    ASSERT_EQ(lineas.size(), 1u);
    const std::map<int, Moneda> esperada = {{2143, 500}, {2144, 3}};
    EXPECT_EQ(lineas[0].casillas, esperada);

    // Group 3 in proportion, both spouses with their own negative yields:
    // 1804 / 131 = 300 / 1200 of each row is compensated.
    nuevo();
    pareja();
    c(1809) = 900;
    c(131) = 1200;
    c(1804) = 300;
    e.TotalesPersona[1].Casilla1809 = 1;
    e.TotalesPersona[2].Casilla1809 = 1;
    e.ListaSaldos(1, 0) = FilaSaldo{PersonaFila::declarante(), Moneda(800), QStringLiteral("M"), QStringLiteral("*")};
    e.ListaSaldos(2, 0) = FilaSaldo{PersonaFila::conyuge(), Moneda(400), QStringLiteral("M"), QStringLiteral("*")};
    detallar(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2169), Moneda(600));  // 800 - 200
    const auto mor = anexos(173);
    ASSERT_EQ(mor.size(), 1u);
    EXPECT_EQ(mor[0].casillas.at(2169), Moneda(300));  // 400 - 100
}
