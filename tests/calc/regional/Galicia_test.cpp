// Galicia: the rows of Autonomicas11 through the dispatcher and the final
// stage of a slot. Expected values worked by hand from Galicia's per-row and
// final rules and the amounts of art. 5 of its Decreto Legislativo 1/2011
// (births 360 / 1200 / 2400 by order up to 22000, 300 or 360 above it; child
// care 30 % up to 400; rent 10 % up to 300, doubled with a disability; large
// family 250 + 250 a child beyond two; listed shares 15 % up to 4000, a
// quarter a year). The family boxes are seeded here.
#include "AutonomicasPrueba.h"

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::kSi;
using calc::prueba::Casilla;

class Galicia : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        calc::prueba::AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Galicia;
    }
    void filas(std::initializer_list<Fila> fs, const char* modalidad = " ") {
        for (const Fila& f : fs)
            trabajador->RepartirDeduccionesAutonomicas(ctx, f, ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
    void final(int slot, const char* modalidad = "C") {
        trabajador->CalcularAutonomiasGeneral(ctx, slot, Comunidad::Galicia, 0,
                                              ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// Rows.

// Box 676: 3 a small municipality, 1 a multiple birth, 2 both on one row.
TEST_F(Galicia, MarcaDeMunicipioYPartoMultiple) {
    struct Caso {
        bool municipio, parto;
        double b676, b1465;
    } casos[] = {
        {true, false, 3, 0},  // only the municipality: 0 becomes 3
        {false, true, 1, 1},  // only the multiple birth: 0 becomes 1
        {true, true, 2, 1},   // 0, then 3, then 2
    };
    for (const Caso& k : casos) {
        nuevo();
        filas({calc::prueba::fila({{"Perceptor1", kDeclarante},
                             {"MunicipioPequenoGalicia", k.municipio ? kSi : QStringLiteral("No")},
                             {"HijosGalicia", k.parto ? 1 : 0},
                             {"PartoMultipleGalicia", k.parto ? kSi : QStringLiteral("No")}})});
        EXPECT_EQ(c(676), Moneda(k.b676)) << k.municipio << k.parto;
        EXPECT_EQ(c(1465), Moneda(k.b1465));
    }
}

// Child care of a row held by the declarant alone, two children under four:
// the limit 600 in every slot the row reaches; a row of both spouses sets no
// limit in the declarant's return.
TEST_F(Galicia, CuidadoDeHijosSegunTitulares) {
    conjunta();
    for (int s : {0, 1}) {
        c(161, s) = 2;
        c(673, s) = 2;
    }
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"CuidadoHijosMenoresGalicia", 1000}})});
    EXPECT_EQ(c(1146, 0), Moneda(1000));
    EXPECT_EQ(c(1719, 0), Moneda(600));
    EXPECT_EQ(c(2591, 0), Moneda(1));
    EXPECT_EQ(c(1719, 1), Moneda(600));

    nuevo();
    conjunta();
    c(161, 1) = 1;
    filas({calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"CuidadoHijosMenoresGalicia", 2000}})});
    EXPECT_EQ(c(1146, 1), Moneda(1000));  // half of the row
    EXPECT_EQ(c(1719, 1), Moneda(0));
    EXPECT_EQ(c(2591, 1), Moneda(0));
}

// Rent in the joint return of a married couple taxed jointly: one holder
// marks 2629 and one holder in 2552, both spouses 2628 and two; the rent
// reaches box 1505 only when someone is below 36.
TEST_F(Galicia, AlquilerSegunTitularesYEdad) {
    struct Caso {
        int edadD;
        QString perceptor2;
        double b2628, b2629, b2552, b1505;
    } casos[] = {
        {40, kNadie, 0, 1, 1, 0},       // declarant alone, both 40: detail only
        {30, kNadie, 0, 1, 1, 5000},    // a declarant of 30 passes
        {40, kConyuge, 1, 0, 2, 0},     // both spouses, letter "C", married
    };
    for (const Caso& k : casos) {
        nuevo();
        conjunta(k.edadD, 40);
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        filas({calc::prueba::fila({{"Contador", 7},
                             {"Perceptor1", kDeclarante},
                             {"Perceptor2", k.perceptor2},
                             {"AlquilerViviendaGalicia", 5000}})},
              "C");
        EXPECT_EQ(c(2628), Moneda(k.b2628)) << k.edadD;
        EXPECT_EQ(c(2629), Moneda(k.b2629));
        EXPECT_EQ(c(2552), Moneda(k.b2552));
        EXPECT_EQ(c(1505), Moneda(k.b1505));
        EXPECT_EQ(c(1414), Moneda(5000));
        EXPECT_EQ(c(3554), Moneda(5000));
        EXPECT_EQ(c(3555), Moneda(7));
    }
}

// Energy efficiency: the holders' percentage.
TEST_F(Galicia, PorcentajeDeEficienciaEnergetica) {
    struct Caso {
        bool conyuge;
        QString perceptor2;
        double b2633;
    } casos[] = {
        {true, kConyuge, 50},  // both spouses
        {true, kNadie, 100},   // the declarant alone
        {false, kNadie, 100},  // no living spouse: share 1 x 100
    };
    for (const Caso& k : casos) {
        nuevo();
        if (k.conyuge) conjunta();
        filas({calc::prueba::fila({{"Contador", 3},
                             {"Perceptor1", kDeclarante},
                             {"Perceptor2", k.perceptor2},
                             {"EficienciaEnergeticaGalicia", 4000}})});
        EXPECT_EQ(c(2633), Moneda(k.b2633)) << k.conyuge;
        EXPECT_EQ(c(1869), Moneda(3));
    }
}

// ---------------------------------------------------------------------------
// Final stage.

namespace {

struct HogarGalicia {
    bool conjunta = false;
    int slot = 0;
    const char* modalidad = "C";
    int discD = 0;
    int categoriaFamiliaNumerosa = 0;
    const char* caducidad = "";
    bool partoMultiple = false;      // two newborns of one date
    int nacidoConDiscapacidad = 0;   // the place among the newborns of one with a disability (0 none)
    int hijos = 0;                   // sons and daughters of 10 who give the descendant minimum
};

}  // namespace

TEST_F(Galicia, EtapaFinal) {
    struct Caso {
        HogarGalicia hogar;
        std::vector<Casilla> antes;
        std::vector<Casilla> despues;
        const char* fuente;
        std::vector<Esperado> individuales = {};  // the spouses' own returns, as the rows left them
    } casos[] = {
        // Births from the family data: the newborns (box 1467) last in the
        // order of the descendants' minimum (box 1093).
        {{true}, {{190, 15000}, {1467, 1}, {1093, 1}}, {{1465, 360}, {2610, 1}, {2611, 2}, {2514, 2}},
         "one child of order 1, W = 15000, joint: 360"},
        {{true}, {{190, 15000}, {1467, 1}, {1093, 1}, {676, 3}}, {{1465, 432}, {2618, 1}},
         "small municipality: 360 + 20 % = 432"},
        {{true, 0, "C", 0, 0, "", false, 1}, {{190, 15000}, {1467, 1}, {1093, 2}, {1613, 1}},
         {{1465, 2400}, {2612, 1}, {2613, 1}}, "order 2 with a disability: 1200 doubled"},
        {{true, 0, "C", 0, 0, "", true, 2}, {{190, 15000}, {1467, 2}, {1093, 2}, {1613, 1}}, {{1465, 2760}},
         "twins, the second with a disability: 360 + 1200 doubled (Manual, Parte 2, p. 337)"},
        {{true}, {{190, 25000}, {1467, 1}, {1093, 1}}, {{1465, 300}}, "W = 25000: 300"},
        {{true}, {{190, 25000}, {1467, 1}, {1093, 1}, {1613, 1}}, {{1465, 600}}, "W = 25000, multiple birth: 600"},
        {{true, 0, "C", 0, 0, "", true}, {{190, 25000}, {1467, 2}, {1093, 2}}, {{1465, 720}},
         "twins above 22000: 360 each"},
        {{true}, {{190, 25000}, {1467, 2}, {1093, 2}}, {{1465, 600}},
         "two births of the year above 22000: 300 each (Manual, Parte 2, p. 336)"},
        {{true, 1, "I"}, {{190, 15000}, {1467, 1}, {1093, 1}}, {{1465, 180}, {2610, 0.5}},
         "the declarant's return of a couple: halved, and the counter"},
        // Births from the rows.
        {{false}, {{190, 15000}, {1465, 2}, {1619, 2}}, {{1465, 3600}}, "rows: orders 2 and 3, 1200 + 2400"},
        {{false}, {{190, 15000}, {1465, 0.5}, {1619, 1}}, {{1465, 180}}, "rows: half a child, 360 x 0.5"},
        // Child care and dependants.
        {{true, 1, "I"}, {{190, 20000}, {1146, 2000}, {161, 1}, {673, 1}},
         {{1146, 200}, {1719, 200}, {2625, 2000}, {2591, 2}},
         "2000 of both, married, declarant's return: 30 % = 600, limit 400 / 2"},
        {{false}, {{190, 20000}, {1146, 2000}, {161, 1}, {673, 2}}, {{1146, 600}, {2591, 1}},
         "a single with two children under four: limit 600"},
        {{false}, {{190, 22000.01}, {1146, 2000}, {161, 1}, {1601, 500}}, {{1146, 0}, {1601, 0}, {2625, 0}},
         "child care at 22000.01: not below the limit"},
        {{false}, {{190, 20000}, {1601, 7000}}, {{1601, 600}, {2626, 7000}}, "dependants: 10 % capped at 600"},
        // Children deduction.
        {{false}, {{190, 15000}, {1245, 1}, {1296, 1}, {1618, 1}}, {{1245, 360}, {1465, 360}, {2502, 2}},
         "children deduction, first child, low band"},
        {{false}, {{190, 25000}, {1245, 2}, {1296, 2}, {1618, 1}}, {{1245, 600}, {1465, 600}},
         "middle band: 300 a child"},
        {{false}, {{190, 32000}, {1245, 2}, {1296, 2}, {1618, 1}}, {{1245, 0}, {1465, 0}}, "above 31000.01: nothing"},
        // Rent.
        {{true, 1, "I", 33}, {{190, 18000}, {1505, 4000}, {1468, 1}, {2552, 1}},
         {{1505, 600}, {1136, 600}, {1428, 4000}},
         "declarant disabled 33: 600 and 20 %, base limit 3000"},
        {{false}, {{190, 18000}, {1505, 4000}, {1468, 0}, {713, 5}, {1414, 4000}},
         {{1505, 300}, {1136, 300}, {713, 5}}, "10 % up to 300"},
        {{false}, {{190, 22000.01}, {1505, 4000}, {713, 5}, {1414, 4000}}, {{1505, 0}, {713, 0}, {1414, 0}},
         "rent at 22000.01: none, the rental boxes cleared"},
        // New technologies, energy, investments, donations.
        {{true, 1, "I"}, {{1602, 1000}, {1614, 2}}, {{1602, 50}}, "30 % of 1000 capped at 100 / 2"},
        {{false}, {{2631, 200}, {2632, 10000}, {2633, 100}}, {{1870, 1500}, {2632, 9000}},
         "energy: fees 150, 15 % of 9000"},
        {{false}, {{1832, 40000}}, {{1832, 1000}, {2306, 1000}}, "listed shares: 6000 capped at 4000, a quarter"},
        {{false}, {{1831, 80000}, {716, 10000}}, {{1831, 20000}, {2312, 20000}, {716, 3000}, {2300, 3000}},
         "shares and their financing 30 % capped at 20000 (Manual, Parte 2, p. 349); new company 30 %"},
        {{false}, {{1717, 1000}, {48, 2000}}, {{1717, 200}}, "research: 25 % = 250, at most 10 % of 2000"},
        {{true}, {{1718, 20000}, {2630, 2}}, {{1718, 560}, {2630, 20000}},
         "air conditioning of a row of both: 280 for each spouse's 10000",
         {{1718, 1, 10000}, {1718, 2, 10000}}},
        {{false}, {{1077, 150000}, {1076, 10000}, {1297, 10000}},
         {{1077, 20000}, {1564, 20000}, {1076, 1500}, {1297, 9000}, {2598, 1350}},
         "agrarian 20 % of 150000 capped at 20000 (Manual, Parte 2, p. 357); rehabilitation 15 %; villages 15 % "
         "of 9000"},
        {{false}, {{1078, 1000}, {32, 0}, {27, 5000}}, {{1078, 0}}, "fires without activity income"},
        {{false}, {{1078, 100}, {32, 5000}, {27, 0}}, {{1078, 0}}, "fires with no total income: 0"},
        {{false}, {{1078, 100}, {32, 5000}, {27, 10000}, {173, 2000}}, {{1078, 100000}},
         "fires: (5000 / 10000 x 100 = 50) x 2000"},
        // Large family and two descendants.
        {{true, 0, "C", 0, 1}, {{1093, 4}, {1381, 1}}, {{1295, 1500}, {2845, 4}, {2846, 2}},
         "general, 4 children, a disabled descendant: (250 + 500) x 2"},
        {{true, 0, "C", 0, 1, "2023-05-31", false, 0, 4}, {{1093, 4}, {1381, 1}}, {{1295, 0}, {3007, 500}},
         "an expired title: only the two descendants, doubled"},
        {{false, 0, "I", 0, 2}, {{1093, 2}}, {{1295, 400}, {2845, 2}}, "special category, two children"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.hogar.conjunta) conjunta();
        conSalarios();
        e.Contexto.DiscapacidadDeclarante = k.hogar.discD;
        e.Contexto.CategoriaFamiliaNumerosaCalculo = k.hogar.categoriaFamiliaNumerosa;
        e.Contexto.FechaCaducidadFamiliaNumerosa = QString::fromLatin1(k.hogar.caducidad);
        e.Contexto.FamiliaNumerosaAlDevengo = e.Contexto.FechaCaducidadFamiliaNumerosa.isEmpty() ||
                                              e.Contexto.FechaCaducidadFamiliaNumerosa >= QLatin1String("2024-12-31");
        e.Contexto.PartoMultiple = k.hogar.partoMultiple;
        if (k.hogar.nacidoConDiscapacidad > 0)
            e.NacidosConDiscapacidad[static_cast<std::size_t>(k.hogar.slot)] = {{k.hogar.nacidoConDiscapacidad, {}, {}}};
        EstadoCalculo::DescendienteConMinimo hijo;
        hijo.hijo = true;
        hijo.edad = 10;
        e.CuotasMinimoDescendientes[static_cast<std::size_t>(k.hogar.slot)].assign(
            static_cast<std::size_t>(k.hogar.hijos), hijo);
        for (const Casilla& x : k.antes) c(x.casilla, k.hogar.slot) = x.valor;
        for (const Esperado& x : k.individuales) poner(x);
        final(k.hogar.slot, k.hogar.modalidad);
        for (const Casilla& x : k.despues) EXPECT_EQ(c(x.casilla, k.hogar.slot), Moneda(x.valor)) << x.casilla;
    }
}
