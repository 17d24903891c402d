// The wealth side of a movable-capital row. Expected values from the edge
// cases of the wealth-side rules, worked by hand; a usufruct is worth 89
// less the usufructuary's age in 2024, in percent, between 10 and 70.
#include "calc/capital/CapitalMobiliarioInt.h"
#include "calc/common/ErrorCalculo.h"

#include "CapitalPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;

using PatrimonioMobiliario = CapitalPrueba;

TEST_F(PatrimonioMobiliario, ValorPorClaseYTitular) {
    struct Caso {
        const char* clase;
        const char* titular;
        int nacimiento;
        double saldo3112, saldoMedio, nominal, valorMedio;
        int casilla;
        double valor;  // into `casilla`; box 218 takes it too unless it is box 213 alone
        const char* fuente;
    } casos[] = {
        {"E -CC.CC.,de ahorro,a plazo,...", "P", 0, 12000, 15000, 99999, 88888, 204, 15000,
         "a deposit: the greater balance, whatever the values"},
        {"F1-Deuda pública", "P", 0, 0, 0, 10000, 9800, 205, 9800, "listed bond: its average value"},
        {"F1-Deuda pública", "P", 0, 11000, 0, 10000, 0, 205, 11000, "no average value: the largest of the four"},
        {"F2-Cert.depósito", "P", 0, 9000, 9500, 5000, 7000, 206, 5000, "unlisted bond: its nominal value"},
        {"F2-Cert.depósito", "P", 0, 9000, 9500, 0, 0, 206, 9500, "no nominal value: the largest"},
        {"G1-Acciones y part.,fondos inver.(negociados)", "U", 1979, 0, 0, 20000, 0, 213, 8800,
         "usufructuary aged 45: 44 % of 20000"},
        {"G1-Acciones y part.,fondos inver.(negociados)", "N", 1979, 0, 0, 20000, 0, 207, 11200,
         "its bare owner: 20000 - 8800"},
        {"E -CC.CC.", "N", 1979, 20000, 0, 0, 0, 204, 11200, "bare owner of a deposit"},
        {"G1-Acciones", "U", 2005, 0, 0, 10000, 0, 213, 7000, "aged 19: 70 %"},
        {"G1-Acciones", "U", 2010, 0, 0, 10000, 0, 213, 7000, "aged 14: 75 capped at 70 %"},
        {"G1-Acciones", "U", 1945, 0, 0, 10000, 0, 213, 1000, "aged 79: 10 %"},
        {"G1-Acciones", "U", 1930, 0, 0, 10000, 0, 213, 1000, "aged 94: at least 10 %"},
        {"G1-Acciones", "U", 0, 0, 0, 0, 0, 213, 0, "a usufructuary without birth year nor value: nothing"},
        {"G2-Acciones", "P", 0, 0, 0, 4000, 3900, 208, 3900, "average value"},
        {"G3-Acciones", "P", 0, 0, 0, 4000, 0, 249, 4000, "nominal, the largest"},
        {"G4-Acciones", "P", 0, 1000, 3000, 2000, 2500, 250, 3000, "unlisted entity: the largest"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        const Fila f = calc::prueba::fila({{"ClaseActivoPatrimonio", QString::fromUtf8(k.clase)},
                                     {"Titular", QString::fromLatin1(k.titular)},
                                     {"AñoNacimiento", k.nacimiento},
                                     {"Saldo3112", k.saldo3112},
                                     {"SaldoMedio", k.saldoMedio},
                                     {"ValorNominal", k.nominal},
                                     {"ValorMedio", k.valorMedio}});
        capital::PatrimonioCapitalMobiliario(e, 0, 1, f);
        EXPECT_EQ(c(k.casilla), Moneda(k.valor));
        EXPECT_EQ(c(218), Moneda(k.valor));
    }
}

// PorcentajePatrimonio 25 on a share of 0.5: an eighth of each amount.
TEST_F(PatrimonioMobiliario, PorcentajeDePatrimonio) {
    const Fila f = calc::prueba::fila({{"ClaseActivoPatrimonio", QStringLiteral("G1-Acciones")},
                                 {"Titular", QStringLiteral("P-Propietario")},
                                 {"PorcentajePatrimonio", 25},
                                 {"ValorNominal", 12000},
                                 {"ValorMedio", 10000}});
    capital::PatrimonioCapitalMobiliario(e, 0, 0.5, f);
    EXPECT_EQ(c(207), Moneda(1250));
}

TEST_F(PatrimonioMobiliario, ClaveDesconocida) {
    const Fila f = calc::prueba::fila({{"Contador", QVariant(qlonglong(4))},
                                 {"ClaseActivoPatrimonio", QStringLiteral("Z9-Otra")},
                                 {"Titular", QStringLiteral("P")},
                                 {"ValorNominal", 12000}});
    capital::PatrimonioCapitalMobiliario(e, 0, 1, f);
    EXPECT_EQ(c(218), Moneda(0));
    EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - En el capital mobiliario sin entidad, «Clave patrimonio» del "
                                             "grupo «Clasificación del activo» de la pantalla «Rendimientos del Capital "
                                             "Mobiliario» tiene «Z9-Otra», que no es ninguna clave de patrimonio "
                                             "conocida: el activo no se ha valorado en el patrimonio."));
}

// A value the wealth side cannot take stops the code naming the column; a
// row without wealth class is named, and nothing of it is posted.
TEST_F(PatrimonioMobiliario, ValoresQueNoSePuedenValorar) {
    const struct {
        const char* nombre;
        const char* clase;
        const char* titular;
        double saldo3112, saldoMedio, valorMedio;
        const char* parada;  // the field named by the stop, and why, or nullptr
        const char* aviso;   // the warning, or nullptr
    } casos[] = {
        // An account in debit would lower the wealth by 2000 (the larger balance).
        {"cuenta en descubierto", "E -CC.CC.,de ahorro,a plazo,...", "P", -5000, -2000, 0,
         "«Saldo a 31-12» del grupo «Valoración del activo (Patrimonio)» de la pantalla «Rendimientos del Capital "
         "Mobiliario» tiene un valor negativo (-5.000,00), que un bien del patrimonio no admite: un saldo deudor se "
         "declara como deuda.",
         nullptr},
        {"valor medio negativo", "G1-Acciones", "P", 0, 0, -100,
         "«Valor medio» del grupo «Valoración del activo (Patrimonio)» de la pantalla «Rendimientos del Capital "
         "Mobiliario» tiene un valor negativo (-100,00), que un bien del patrimonio no admite: un saldo deudor se "
         "declara como deuda.",
         nullptr},
        // A usufruct is valued by the usufructuary's age.
        {"usufructo sin año de nacimiento", "G1-Acciones", "U", 0, 0, 200000,
         "«Año de nacimiento» del grupo «Titularidad» de la pantalla «Rendimientos del Capital Mobiliario» está "
         "vacío, y sin el año de nacimiento del usufructuario no se puede valorar el usufructo: escríbalo en esa "
         "pantalla.",
         nullptr},
        {"sin clave de patrimonio", "", "P", 3000000, 0, 0, nullptr,
         "En el capital mobiliario sin entidad, «Clave patrimonio» del grupo «Clasificación del activo» de la "
         "pantalla «Rendimientos del Capital Mobiliario» está vacío: el activo no se ha valorado en el patrimonio."},
        {"clave en blanco, como la deja un fichero de intercambio", " ", "P", 3000000, 0, 0, nullptr,
         "En el capital mobiliario sin entidad, «Clave patrimonio» del grupo «Clasificación del activo» de la "
         "pantalla «Rendimientos del Capital Mobiliario» está vacío: el activo no se ha valorado en el patrimonio."},
        {"sin clave ni valores: nada que decir", "", "P", 0, 0, 0, nullptr, nullptr},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        nuevo();
        const Fila f = calc::prueba::fila({{"Contador", QVariant(qlonglong(4))},
                                     {"ClaseActivoPatrimonio", QString::fromUtf8(k.clase)},
                                     {"Titular", QString::fromLatin1(k.titular)},
                                     {"Saldo3112", k.saldo3112},
                                     {"SaldoMedio", k.saldoMedio},
                                     {"ValorMedio", k.valorMedio}});
        try {
            capital::PatrimonioCapitalMobiliario(e, 0, 1, f);
            EXPECT_FALSE(k.parada) << "no se detuvo";
        } catch (const ParadaCalculo& ex) {
            ASSERT_TRUE(k.parada) << ex.what();
            // The row has no «Entidad».
            EXPECT_EQ(ex.motivo().toStdString(),
                      "En el capital mobiliario sin entidad, " + std::string(k.parada));
        }
        EXPECT_EQ(c(218), Moneda(0));
        if (k.aviso) EXPECT_TRUE(e.AvisoCalculo.contains(QString::fromUtf8(k.aviso))) << e.AvisoCalculo.toStdString();
        else EXPECT_TRUE(e.AvisoCalculo.isEmpty()) << e.AvisoCalculo.toStdString();
    }
}
