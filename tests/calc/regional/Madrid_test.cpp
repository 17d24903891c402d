// Madrid: the rows of Autonomicas12 through the dispatcher and the final stage
// of a slot. Expected values worked by hand from Madrid's per-row and final
// rules and the amounts of Decreto Legislativo 1/2010 for 2024 (raised 3.1 %
// since 2023: 1.546,50 a fostered person, 10.310 the cap on shares of the
// alternative market, 37.322,20 the joint limit of births); the family
// boxes are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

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
         {{2635, 0, 2}, {2637, 0, 2}, {2636, 0, 2}, {1506, 0, 1}, {2635, 1, 2}},
         "twins of both: the whole count in every slot, two holders"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AcogimientoMadrid", 1}},
         {{1460, 0, 1546.5}, {2542, 0, 1}, {2643, 0, 1}, {1460, 1, 773.25}, {2542, 1, 0.5}},
         "one person over 65 fostered by both: 1546.50, half in each individual slot"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AcogimientoMenoresMadrid", 3}},
         {{1466, 0, 2319.75}, {1466, 1, 1159.88}},
         "three minors fostered: 1391.85 + 927.90; half of it 1159.875 rounds to 1159.88"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"GastosEducativosMadrid", 10000}, {"TipoGastoEducativoMadrid", QStringLiteral("3")}},
         {{1836, 0, 412.40}, {2648, 0, 10000}, {2649, 0, 2}}, "languages: 5 % of 10000 capped at 412.40"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"GastosEducativosMadrid", 2000}, {"TipoGastoEducativoMadrid", QStringLiteral("2")}},
         {{1835, 0, 300}, {2647, 0, 2000}}, "uniforms: 15 % of 2000"},
        {{{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"GastosEducativosMadrid", 8000}, {"TipoGastoEducativoMadrid", QStringLiteral("4")}},
         {{1834, 0, 1031}, {2645, 0, 8000}, {2646, 0, 1}, {2649, 0, 2}}, "schooling of type 4: 15 % of 8000 capped at 1031"},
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
        // Education: the members of the family unit are box 182's.
        {true, 0, 0, 0, {{190, 0, 130000}, {182, 0, 4}, {1834, 0, 900}}, {{1834, 0, 0}, {1242, 0, 0}},
         "education: 4 members x 30930 = 123720 below 130000"},
        {true, 0, 0, 0, {{190, 0, 123720}, {182, 0, 4}, {1834, 0, 900}}, {{1834, 0, 900}, {1242, 0, 900}},
         "education: exactly 123720 stays"},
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

// Child care of a large family: 40 % of 3000 capped at 618.6.
TEST_F(Madrid, CuidadoDeHijosDeFamiliaNumerosa) {
    e.Contexto.CategoriaFamiliaNumerosaCalculo = 1;
    c(182) = 4;
    c(1081) = 3000;
    etapaFinal(0);
    EXPECT_EQ(c(1081), Moneda(618.6));
    EXPECT_EQ(c(2826), Moneda(1));
}
