// Cantabria: the rows of Autonomicas06, the preliminary step and the final
// stage of a slot. Expected values are the worked cases of Cantabria's rules
// (per row, preliminary and final), worked by hand at 15 % of the works,
// 10 % of the medical expenses and of the rent, 100 a relative.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::Casilla;

class Cantabria : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Cantabria;
    }
    void fila(std::initializer_list<calc::prueba::Columna> columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
    void previo(int slot) {
        trabajador->CalcularAutonomiasPrevio(ctx, slot, Comunidad::Cantabria, Modalidad::Individual);
    }
    void final(int slot) {
        trabajador->CalcularAutonomiasGeneral(ctx, slot, Comunidad::Cantabria, 0, Modalidad::Individual);
    }
};

}  // namespace

// Rent of a couple's joint return: kept whole when one of them qualifies
// (36 is no longer young, 64 is not yet old).
TEST_F(Cantabria, AlquilerSegunLaEdad) {
    struct Caso {
        int edadD, edadC;
        double alquiler, esperado;
        const char* fuente;
    } casos[] = {
        {30, 40, 6000, 6000, "30 / 40: only the declarant, whole"},
        {30, 34, 6000, 6000, "30 / 34: both, whole"},
        {40, 40, 6000, 0, "40 / 40: nobody"},
        {36, 40, 100.01, 0, "36 is no longer young"},
        {40, 35, 100.01, 100.01, "the spouse of 35 alone, whole"},
        {65, 40, 6000, 6000, "65 is old"},
        {64, 40, 6000, 0, "64 is not yet old"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta(k.edadD, k.edadC);
        fila({{"Contador", 4}, {"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AlquilerCantabria", k.alquiler}});
        EXPECT_EQ(c(1594), Moneda(k.esperado));
        EXPECT_EQ(c(1414), Moneda(k.esperado));
        EXPECT_EQ(c(713), Moneda(k.esperado > 0 ? 4 : 0));
    }
}

TEST_F(Cantabria, CampoPorCampo) {
    conjunta();
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
    fila({{"Contador", 7},
          {"Perceptor1", kDeclarante},
          {"Perceptor2", kConyuge},
          {"FamiliaresCantabria", 2},
          {"DonacionesCantabria", 300},
          {"AcogimientoCantabria", 1},
          {"AdquisicionAccionesCantabria", 1000},
          {"ObrasMejoraCantabria", 800},
          {"ObrasMejoraPendientesCantabria", 200},
          {"GastosEnfermedadCantabria", 100},
          {"AplicaMonoparentalCantabria", QStringLiteral("Sí")},
          {"GastosIdiomasCantabria", 400},
          {"AyudaDomesticaCantabria", 600},
          {"CodigoSSDomesticaCantabria", QStringLiteral("28123456789")}});
    // Joint slot: whole amounts; each spouse's slot: half of them.
    // Foster care 240 a child, single parent 200 (the agency's 2024 manual,
    // Parte 2, pp. 204 and 209).
    const std::vector<Casilla> conjunta{{1599, 2}, {1488, 300}, {2828, 300}, {1489, 240}, {718, 1000},
                                        {2295, 7},  {2296, 1000}, {2299, 1000}, {1596, 800}, {654, 200},
                                        {2575, 200}, {652, 100}, {780, 200}, {3459, 400}, {3461, 2},
                                        {3462, 600}, {3463, 7}};
    for (const Casilla& k : conjunta) EXPECT_EQ(c(k.casilla, 0), Moneda(k.valor)) << "casilla " << k.casilla;
    const std::vector<Casilla> mitad{{1599, 1}, {1488, 150}, {1489, 120}, {718, 500}, {1596, 400},
                                     {654, 100}, {652, 50},  {780, 200}, {3459, 200}, {3462, 300}};
    for (const Casilla& k : mitad) EXPECT_EQ(c(k.casilla, 1), Moneda(k.valor)) << "casilla " << k.casilla;
}

TEST_F(Cantabria, MarcasDeLaFila) {
    // Nine relatives stand for "none": the box is 9 in every slot.
    conjunta();
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Divorciado;
    fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"FamiliaresCantabria", 9},
          {"GastosIdiomasCantabria", 100}});
    EXPECT_EQ(c(1599, 0), Moneda(9));
    EXPECT_EQ(c(1599, 1), Moneda(9));
    EXPECT_EQ(c(3461, 0), Moneda(1));  // both spouses, but a divorced declarant
    // No domestic help: the code of the account is not read.
    EXPECT_EQ(c(3463, 0), Moneda(0));
}

TEST_F(Cantabria, UnImporteIlegible) {
    EXPECT_THROW(fila({{"Perceptor1", kDeclarante}, {"DonacionesCantabria", QStringLiteral("cien")}}), ErrorCalculo);
}

// Preliminary step. L and M: 1000 / 500 individual, 1500 / 700 joint, +500 /
// +100 for each spouse above 64 % of disability.
TEST_F(Cantabria, Previo) {
    struct Caso {
        bool conjunta;
        int slot, discD, discC;
        std::vector<Casilla> antes, despues;
        const char* fuente;
    } casos[] = {
        {false, 0, 0, 0, {{1596, 10000}},
         {{3457, 10000}, {2576, 1500}, {742, 500}, {1596, 1000}}, "works 10000: 15 % capped at 1000"},
        {true, 2, 0, 65, {{654, 1800}},
         {{654, 1500}, {782, 300}, {1596, 1500}}, "spouse at 65 %: L = 1500, the pending amounts first"},
        {true, 2, 0, 64, {{654, 1800}}, {{654, 1000}, {782, 800}, {1596, 1000}}, "64 % adds nothing"},
        {false, 0, 0, 0, {{654, 400}, {1596, 10000}}, {{654, 400}, {742, 900}, {1596, 1000}},
         "pending 400 leave 600 for the 1500 of the year"},
        {true, 0, 70, 70, {{1596, 30000}, {652, 20000}}, {{1596, 2500}, {652, 900}, {653, 20000}},
         "joint, both disabled: 2500 and 900"},
        {false, 0, 0, 0, {{652, 3000}}, {{652, 300}, {653, 3000}}, "medical: 10 %"},
        // Medical expenses only while box 167 less box 1726 stays below 22.946
        // individual, 31.485 joint (the agency's 2024 manual, Parte 2, p. 208).
        {false, 0, 0, 0, {{652, 3000}, {167, 28495.99}, {1726, 5550}}, {{652, 300}}, "22.945,99: below 22.946"},
        {false, 0, 0, 0, {{652, 3000}, {167, 28496}, {1726, 5550}}, {{652, 0}, {653, 3000}}, "22.946: not below"},
        {true, 0, 0, 0, {{652, 3000}, {167, 37034.99}, {1726, 5550}}, {{652, 300}}, "joint 31.484,99: below 31.485"},
        {true, 0, 0, 0, {{652, 3000}, {167, 37035}, {1726, 5550}}, {{652, 0}}, "joint 31.485: not below"},
        {false, 0, 0, 0, {{167, 10000}, {834, 900}, {1488, 1000}}, {{1472, 100}, {1488, 15}},
         "donations within what 1472 leaves: 15 % of 100"},
        {false, 0, 0, 0, {{167, 10000}, {834, 1200}, {1488, 1000}}, {{1472, 0}, {1488, 0}}, "1472 is never negative"},
        {false, 0, 0, 0, {{718, 10000}}, {{718, 1000}, {2300, 1000}}, "shares: 15 % capped at 1000"},
        {false, 0, 0, 0, {{2699, 123}}, {{2699, 0}}, "no works: the contractor goes"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.conjunta) conjunta();
        e.Contexto.DiscapacidadDeclarante = k.discD;
        e.Contexto.DiscapacidadConyuge = k.discC;
        for (const Casilla& a : k.antes) c(a.casilla, k.slot) = Moneda(a.valor);
        previo(k.slot);
        for (const Casilla& d : k.despues) EXPECT_EQ(c(d.casilla, k.slot), Moneda(d.valor)) << "casilla " << d.casilla;
    }
}

TEST_F(Cantabria, EtapaFinal) {
    struct Caso {
        bool conjunta;
        std::vector<Casilla> antes, despues;
        const char* fuente;
    } casos[] = {
        {false, {{185, 20000}, {1594, 5000}, {1414, 5000}, {713, 3}},
         {{1136, 300}, {1594, 300}, {1428, 5000}, {713, 3}}, "rent 5000 on 20000: 10 % of 3000"},
        {false, {{185, 30000}, {1594, 2500}, {1414, 2500}, {713, 3}}, {{1594, 0}, {1414, 0}, {713, 0}},
         "rent 2500 is not above a tenth of 30000"},
        {false, {{2577, 2}}, {{1159, 2800}}, "1400 a member"},
        {false, {{1595, 2}}, {{2574, 2}, {1595, 200}}, "family care of the family stage"},
        {false, {{1595, 2}, {1599, 3}}, {{2574, 3}, {1595, 300}}, "the rows' relatives replace it"},
        {false, {{1595, 2}, {1599, 9}}, {{2574, 0}, {1595, 0}}, "nine: no family-care amount"},
        {false, {{1489, 1440}}, {{1489, 1200}},
         "six foster children, 1440, capped at 1200 (the agency's 2024 manual, Parte 2, p. 204)"},
        // Single parent only while box 167 less box 1726 stays below 31.485
        // (the agency's 2024 manual, Parte 2, p. 210).
        {false, {{780, 200}, {167, 37034.99}, {1726, 5550}}, {{780, 200}}, "single parent at 31.484,99"},
        {false, {{780, 200}, {167, 37035}, {1726, 5550}}, {{780, 0}}, "single parent at 31.485: none"},
        {false, {{3459, 1000}, {3460, 80}, {3461, 2}}, {{3460, 100}}, "languages 80 + 150, capped at 100"},
        {false, {{3459, 1000}, {3460, 80}, {3461, 1}}, {{3460, 200}}, "one holder: capped at 200"},
        {false, {{3462, 1000}, {3463, 5}, {3, 1}}, {{3464, 200}, {3463, 5}}, "domestic help: 20 %"},
        {false, {{3462, 2000}, {3463, 5}, {3, 1}}, {{3464, 300}}, "domestic help capped at 300"},
        {false, {{3462, 1000}, {3463, 5}}, {{3464, 0}, {3463, 0}}, "domestic help without income"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta();
        // A return seeded with income of work (box 3): its person earns it.
        if (c(3) > 0) conSalarios();
        // The domestic help of a single parent with a son of 10 (Manual
        // práctico de Renta 2024, Parte 2, p. 220).
        if (c(3462) > 0) {
            EstadoCalculo::DescendienteConMinimo hijo;
            hijo.miembroUnidad = hijo.hijo = true;
            hijo.edad = 10;
            e.CuotasMinimoDescendientes[0].push_back(hijo);
        }
        final(0);
    });
}

// The joint rent comes from each spouse's individual return: what is above a
// tenth of the person's base counts, at most 6000 in all.
TEST_F(Cantabria, AlquilerConjunto) {
    struct Caso {
        double baseD, alquilerD, baseC, alquilerC, esperado;
        const char* fuente;
    } casos[] = {
        {20000, 7000, 20000, 1500, 600, "7000 counts, 1500 is not above 2000: 10 % of 6000"},
        {20000, 4000, 20000, 4000, 600, "8000 of both capped at 6000"},
        {20000, 2000, 20000, 2000, 0, "neither above a tenth"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta();
        e.TotalesPersona[1].BaseImponibleDeclaracion() = k.baseD;
        e.TotalesPersona[1].ImporteAutonomicoIndividual() = k.alquilerD;
        e.TotalesPersona[2].BaseImponibleDeclaracion() = k.baseC;
        e.TotalesPersona[2].ImporteAutonomicoIndividual() = k.alquilerC;
        c(1414) = 8000;
        final(0);
        EXPECT_EQ(c(1594), Moneda(k.esperado));
        EXPECT_EQ(c(1136), Moneda(k.esperado));
        EXPECT_EQ(c(1428), Moneda(k.esperado > 0 ? 8000 : 0));
    }
}
