// Madrid: the rows of Autonomicas12 through the dispatcher and the final stage
// of a slot. Expected values worked by hand from Madrid's per-row and final
// rules and the amounts of Decreto Legislativo 1/2010 for 2024 (raised 3.1 %
// since 2023: 1.546,50 a fostered person, 10.310 the cap on shares of the
// alternative market, 37.322,20 the joint limit of births); the family
// boxes are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

#include <utility>
#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::Esperado;

class Madrid : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Madrid;
    }
    void repartir(const std::vector<calc::prueba::Columna>& columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
    void etapaFinal(int slot, const char* modalidad = "C") {
        trabajador->CalcularAutonomiasGeneral(ctx, slot, Comunidad::Madrid, 0,
                                              ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
};

}  // namespace

TEST_F(Madrid, Filas) {
    struct Caso {
        std::vector<calc::prueba::Columna> fila;
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"HijosMadrid", 2}, {"PartoMultipleMadrid", QStringLiteral("Sí")}},
         {{2635, 0, 2}, {2637, 0, 2}, {2636, 0, 2}, {1506, 0, 1}, {2635, 1, 1}},
         "twins of both: the whole count jointly, half in each individual slot (\"se prorrateará por partes "
         "iguales\", Manual, Parte 2, p. 367), two holders"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AcogimientoMadrid", 1}},
         {{1460, 0, 1546.5}, {2542, 0, 1}, {2643, 0, 1}, {1460, 1, 773.25}, {2542, 1, 0.5}},
         "one person over 65 fostered by both: 1546.50, half in each individual slot"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AcogimientoMenoresMadrid", 3}},
         {{1466, 0, 2319.75}, {1466, 1, 1159.88}},
         "three minors fostered: 1391.85 + 927.90; half of it 1159.875 rounds to 1159.88"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AdopcionInternacionalMadrid", 1}},
         {{1507, 0, 1082.55}, {1507, 1, 541.28}, {2641, 0, 2}},
         "international adoption of a child of both: 721.70 raised by 50 % (Manual, Parte 2, p. 367), half of it "
         "541.275 in each individual slot"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"InteresesAdqJovenesMadrid", 1000}},
         {{2852, 0, 0}, {2852, 1, 0}}, "young-buyer interest held by the declarant of 45 alone: nothing"},
        {{{"Perceptor1", kConyuge}, {"Perceptor2", kNadie}, {"InteresesAdqJovenesMadrid", 1000}},
         {{2852, 0, 1000}, {2852, 2, 1000}}, "held by the spouse of 25 alone: whole"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"InteresesAdqJovenesMadrid", 1000}},
         {{2852, 0, 500}, {2852, 2, 500}, {2852, 1, 0}}, "held by both: the factor 0.5 of the young spouse"},
        {{{"Contador", 7}, {"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"RefCatArrVaciasMadrid", QStringLiteral("1234567AB")}},
         {{3475, 0, 1000}, {3469, 0, 100}, {3550, 0, 7}, {3475, 1, 500}, {3469, 1, 50}}, "a dwelling let"},
    };
    comprobar(casos, [&](const Caso& k) {
        conjunta(45, 25);
        repartir(k.fila);
    });
}

// Self-employment of the young (1031 under 35) in the joint return: the first
// holder, trimmed, says whose age counts; "." lets either spouse's do, and a
// lower-case or unknown holder is nobody's. Declarant 45, spouse 25.
TEST_F(Madrid, AutoempleoSegunElTitularTecleado) {
    const QString si = QStringLiteral("Sí");
    struct Caso {
        std::vector<calc::prueba::Columna> fila;
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {{{"Perceptor1", kDeclarante}, {"AutoEmpleoMadrid", si}}, {{1740, 0, 0}}, "the declarant of 45: nothing"},
        {{{"Perceptor1", QStringLiteral(" C-Cónyuge")}, {"AutoEmpleoMadrid", si}}, {{1740, 0, 1031}},
         "the spouse of 25, typed after a blank: 1031"},
        {{{"Perceptor1", QStringLiteral(".")}, {"AutoEmpleoMadrid", si}}, {{1740, 0, 1031}},
         "nobody named: the spouse of 25 is enough"},
        {{{"Perceptor1", QStringLiteral("c")}, {"AutoEmpleoMadrid", si}}, {{1740, 0, 0}},
         "a lower-case holder is no spouse: nothing"},
    };
    comprobar(casos, [&](const Caso& k) {
        conjunta(45, 25);
        repartir(k.fila);
    });
}

TEST_F(Madrid, UnImporteIlegibleParaElCodigo) {
    EXPECT_THROW(repartir({{"Perceptor1", kDeclarante}, {"DonativosClubsMadrid", QStringLiteral("cien")}}), ErrorCalculo);
}

TEST_F(Madrid, EtapaFinal) {
    struct Caso {
        bool conjunta;
        int slot;
        double base1, base2;  // BaseImponibleDeclaracion of the declarant and the spouse
        std::vector<Esperado> antes;
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {false, 0, 0, 0, {{190, 0, 20000}, {2577, 0, 2}, {2635, 0, 2}, {1506, 0, 1}},
         {{1459, 0, 2886.8}, {2637, 0, 2}, {2636, 0, 2}}, "twins: 2 x (721.7 + 721.7)"},
        {false, 0, 30000, 32000, {{190, 0, 30000}, {2577, 0, 1}}, {{1459, 0, 0}, {2635, 0, 0}},
         "one child, household bases 62000 above 61860"},
        {false, 0, 30000, 30000, {{190, 0, 30000}, {2577, 0, 1}}, {{1459, 0, 721.7}, {2635, 0, 1}},
         "one child, household bases 60000"},
        // Births: bases not above 30.930 (individual) or 37.322,20 (joint).
        {true, 0, 0, 0, {{190, 0, 37322.2}, {2577, 0, 1}}, {{1459, 0, 721.7}}, "joint exactly 37322.20 qualifies"},
        {true, 0, 0, 0, {{190, 0, 37322.21}, {2577, 0, 1}}, {{1459, 0, 0}}, "joint 37322.21 is above it"},
        {false, 0, 0, 0, {{190, 0, 30930}, {2577, 0, 1}}, {{1459, 0, 721.7}}, "individual exactly 30930 qualifies"},
        {false, 0, 0, 0, {{190, 0, 30930.01}, {2577, 0, 1}}, {{1459, 0, 0}}, "individual 30930.01 is above it"},
        {true, 0, 0, 0, {{185, 0, 30000}, {1508, 0, 8000}, {1508, 1, 4000}, {1508, 2, 4000}},
         {{1136, 0, 1237.2}, {1508, 0, 1237.2}, {1428, 0, 8000}}, "rent 8000 on bases 30000: 30 % of 4124"},
        {false, 0, 0, 0, {{185, 0, 30000}, {1508, 0, 8000}}, {{1136, 0, 0}, {1508, 0, 0}},
         "the same rent in an individual slot: bases not below 26414.23"},
        {false, 0, 0, 0, {{48, 0, 1500}, {3216, 0, 10000}}, {{3230, 0, 2000}, {3229, 0, 1500}, {3355, 0, 500}},
         "newcomers 10000: 20 % = 2000 against 1500 of quota"},
        {false, 0, 0, 0, {{48, 0, 5000}, {3216, 0, 10000}}, {{3229, 0, 2000}, {3355, 0, 0}}, "quota enough"},
        {false, 0, 0, 0, {{1741, 0, 1000}, {1739, 0, 1000}, {2295, 0, 3}},
         {{1741, 0, 200}, {1739, 0, 400}, {2295, 0, 3}, {2300, 0, 400}},
         "alternative market and new companies, investments of their own: 20 % and 40 % (Manual, Parte 2, p. 395)"},
        {false, 0, 0, 0, {{1741, 0, 60000}}, {{1741, 0, 10310}, {2306, 0, 10310}},
         "alternative market: 20 % of 60000 is 12000, capped at 10310"},
        {false, 0, 0, 0, {{1080, 0, 2000}, {167, 0, 10000}}, {{1080, 0, 150}, {2656, 0, 2000}},
         "donations 2000 limited to 1000: 15 %"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta();
        e.TotalesPersona[1].BaseImponibleDeclaracion() = k.base1;
        e.TotalesPersona[2].BaseImponibleDeclaracion() = k.base2;
        etapaFinal(k.slot);
    });
}

// Education expenses (art. 11 DLeg 1/2010; Manual práctico de Renta 2024,
// Parte 2, pp. 380-382): 15 % of schooling (types 1 and 4) and of languages
// (type 2), 5 % of uniforms (type 3); for each child at most 412,40, or
// 927,90 with schooling (1.031 in the first cycle), across its rows and
// kinds. The rows name the child by «NIF»; the only descendant takes the
// rows that name none. A single declarant, household bases 20000.
TEST_F(Madrid, EducacionPorHijo) {
    using Gasto = std::pair<double, const char*>;  // amount, type
    struct Caso {
        std::vector<std::pair<const char*, Gasto>> filas;  // «NIF», expense
        std::vector<const char*> hijos;                     // NIFs of the descendants with the minimum
        std::vector<Casilla> esperado;
        const char* fuente;
    } casos[] = {
        {{{"", {10000, "3"}}}, {"11111111H"}, {{1836, 412.40}, {1242, 412.40}, {2648, 10000}, {2649, 2}},
         "uniforms: 5 % of 10000 = 500, capped at 412.40"},
        {{{"", {2000, "2"}}}, {"11111111H"}, {{1835, 300}, {2647, 2000}}, "languages: 15 % of 2000"},
        {{{"", {8000, "4"}}}, {"11111111H"}, {{1834, 1031}, {2645, 8000}, {2646, 1}, {2649, 2}},
         "first cycle: 15 % of 8000 = 1200, capped at 1031"},
        {{{"", {6000, "1"}}, {"", {1000, "2"}}}, {"11111111H"}, {{1834, 900}, {1835, 27.90}, {1242, 927.90}},
         "the only child's schooling 900 and languages 150 within 927.90 together"},
        {{{"", {2000, "2"}}, {"", {3000, "3"}}}, {"11111111H"}, {{1835, 300}, {1836, 112.40}, {1242, 412.40}},
         "the only child's languages 300 and uniforms 150 within 412.40 together"},
        {{{"11111111H", {6000, "1"}}, {"22222222J", {1000, "2"}}}, {"11111111H", "22222222J"},
         {{1834, 900}, {1835, 150}, {1242, 1050}, {2645, 6000}, {2652, 1000}, {2654, 2}},
         "two children named by NIF: each within its own limit"},
        {{{"", {6000, "1"}}, {"", {1000, "2"}}}, {"11111111H", "22222222J"}, {{1242, 1050}},
         "two children and rows naming none: each row its own child's"},
    };
    comprobar(casos, [&](const Caso& k) {
        c(190) = 20000;
        int miembro = 0;
        for (const char* nif : k.hijos) {
            EstadoCalculo::DescendienteConMinimo d;
            d.nif = QString::fromLatin1(nif);
            d.hijo = true;
            d.miembro = ++miembro;  // the member row the family stage reads it from
            e.CuotasMinimoDescendientes[0].push_back(d);
        }
        int contador = 0;
        for (const auto& [nif, gasto] : k.filas)
            repartir({{"Contador", ++contador}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie},
                      {"Nif", QString::fromLatin1(nif)}, {"GastosEducativosMadrid", gasto.first},
                      {"TipoGastoEducativoMadrid", QString::fromLatin1(gasto.second)}});
        etapaFinal(0, "I");
    });
}

// The unit's bases may not pass 30.930 a member of the family unit (box
// 182): 4 members give 123.720, which a joint return's bases of 130.000 pass
// and of exactly 123.720 do not. Schooling of 6000: 900.
TEST_F(Madrid, EducacionDentroDelLimiteDeLaUnidad) {
    const struct {
        double bases;
        double deduccion;
        const char* fuente;
    } casos[] = {{130000, 0, "above 123720"}, {123720, 900, "exactly 123720 stays"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta();
        c(190) = k.bases;
        c(182) = 4;
        repartir({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"GastosEducativosMadrid", 6000},
                  {"TipoGastoEducativoMadrid", QStringLiteral("1")}});
        etapaFinal(0);
        EXPECT_EQ(c(1834), Moneda(k.deduccion));
        EXPECT_EQ(c(1242), Moneda(k.deduccion));
    }
}

// Child care of a large family: 40 % of 3000 capped at 618.6.
TEST_F(Madrid, CuidadoDeHijosDeFamiliaNumerosa) {
    e.Contexto.CategoriaFamiliaNumerosaCalculo = 1;
    c(182) = 4;
    c(1081) = 3000;
    etapaFinal(0);
    EXPECT_EQ(c(1081), Moneda(618.6));
    EXPECT_EQ(c(2826), Moneda(1));
}
