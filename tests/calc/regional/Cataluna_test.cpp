// Cataluña: the rows of Autonomicas09 through the dispatcher and the final
// stage of a slot. Expected values worked by hand from Cataluña's per-row and
// final rules with the 2024 amounts of Decreto Legislativo 1/2024; the family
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
using calc::prueba::kSi;
using calc::prueba::Esperado;

// Covers the row stage, reached through the dispatcher, and the final stage of slot 0, each called
// directly by its test. Rows write amounts, counts and markers into the boxes of the joint slot
// and of each spouse; the final stage then works on boxes seeded by hand, on the declarant's age
// and civil status, and on the list of descendants. That list and its count in box 1467 are
// separate pieces of state, so a case with children must fill both.
class Cataluna : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Cataluna;
    }
};

}  // namespace

// All cases run in a joint return, even those of the declarant alone, where Perceptor2 is kNadie
// and slot 0 takes just his part: 300 for the two children instead of 600.
TEST_F(Cataluna, Filas) {
    struct Caso {
        int edadD, edadC;
        std::vector<calc::prueba::Columna> fila;
        // Amounts are halved between spouses but counts and row numbers are not: slot 1 gets 500
        // of the 1000 in box 1184, yet the whole Contador 4 in box 2295. The count of children is
        // in 2600 when the joint slot covers both parents, and in 2601 for one parent.
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"HijosCatalunya", 2}},
         {{1442, 0, 600}, {2600, 0, 2}, {1442, 1, 300}, {2601, 1, 2}, {1442, 2, 300}, {2601, 2, 2}},
         "two children of both: 300 each parent, counts not halved"},
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"HijosCatalunya", 2}},
         {{1442, 0, 300}, {2601, 0, 2}, {2600, 0, 0}}, "two children of the declarant alone"},
        {40, 40, {{"Contador", 4}, {"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AngelInversorUniversidadCatalunya", 1000}},
         {{1184, 1, 500}, {2299, 1, 500}, {1736, 1, 0}, {2295, 1, 4}, {1184, 0, 1000}}, "business angel of a university, half"},
        {32, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"DonacionLenguaCatalana", 100}},
         {{1501, 0, 1}, {1144, 0, 100}, {1144, 1, 50}}, "joint 32 / 40: young marker"},
        {33, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}}, {{1501, 0, 0}}, "joint 33 / 40: no marker"},
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"ContribuyenteViudoCatalunya", kSi},
                  {"EjercicioViudedadCatalunya", 2023}},
         {{1528, 0, 1}, {1117, 0, 2023}}, "widowhood"},
    };
    comprobar(casos, [&](const Caso& k) {
        // One spouse below 33 is enough for the marker in box 1501: 32 / 40 sets it and 33 / 40
        // does not.
        conjunta(k.edadD, k.edadC);
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(k.fila), Modalidad::SinDefinir);
    });
}

TEST_F(Cataluna, UnImporteIlegibleParaElCodigo) {
    // The braces stand inside the parentheses of the call, so the macro does not take their commas
    // for argument separators.
    EXPECT_THROW(trabajador->RepartirDeduccionesAutonomicas(
                     ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"AlquilerCatalunya", QStringLiteral("x")}}),
                     Modalidad::SinDefinir),
                 ErrorCalculo);
}

// The pairs of cases sit on both sides of a rule. Pensions of 15876 give nothing and 16000 gives
// the 1000 - 600 between boxes 48 and 43; the same rent of 4000 is cleared without the large
// family and gives 400 with it.
TEST_F(Cataluna, EtapaFinal) {
    struct Caso {
        // Decides box 221 as well: 0 in a joint return, 500000 in an individual one.
        bool conjunta;
        int edad;  // of both spouses in a joint case, of the declarant otherwise
        int familiaNumerosa;
        const char* estadoCivil;
        std::vector<Esperado> antes;
        // Deductions overwrite their base, which moves to another box: 1091 ends at 1.5 % of 9040
        // = 135.6 while 2605 keeps the 10000. For the angels, 40 % of 30000 is 12000 and 50 % of
        // 1000 is 500, together 12500 in box 1736.
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {false, 40, 0, "C", {{48, 0, 800}, {1144, 0, 1000}}, {{1144, 0, 80}, {2602, 0, 1000}},
         "language donations 1000: 150 limited to 10 % of 800"},
        {false, 40, 0, "C", {{65, 0, 18000}, {190, 0, 15000}, {1414, 0, 4000}, {1502, 0, 4000}},
         {{1502, 0, 0}, {1414, 0, 0}}, "rent without the conditions: cleared"},
        {false, 40, 1, "C", {{65, 0, 18000}, {190, 0, 15000}, {1414, 0, 4000}, {1502, 0, 4000}},
         {{1136, 0, 400}, {1502, 0, 400}, {1428, 0, 4000}}, "rent 4000 of a large family: 10 %"},
        {true, 30, 0, "C", {{190, 0, 40000}}, {{1300, 0, 2}, {221, 0, 0}}, "joint under 33, base 40000"},
        {true, 30, 0, "C", {{190, 0, 25000}}, {{1300, 0, 1}}, "joint under 33, base 25000 below 30000"},
        {false, 40, 0, "C", {}, {{221, 0, 500000}}, "individual: exempt 500000"},
        {false, 40, 0, "C", {{1528, 0, 1}, {1117, 0, 2023}, {184, 0, 1}}, {{1528, 0, 300}, {2604, 0, 1}},
         "widowed in 2023, with descendants"},
        {false, 40, 0, "C", {{1528, 0, 1}, {1117, 0, 2024}}, {{1528, 0, 150}}, "widowed in 2024, without"},
        {false, 40, 0, "C", {{1528, 0, 1}}, {{1528, 0, 0}},
         "no year of widowhood: nothing (Manual práctico de Renta 2024, Parte 2, pp. 296-297)"},
        {false, 40, 0, "C", {{1802, 0, 1}, {1620, 0, 15876}, {48, 0, 1000}, {43, 0, 600}}, {{1802, 0, 0}},
         "pensions of 15876 exactly: nothing"},
        {false, 40, 0, "C", {{1802, 0, 1}, {1620, 0, 16000}, {48, 0, 1000}, {43, 0, 600}}, {{1802, 0, 400}},
         "pensions of 16000: 1000 - 600"},
        {false, 40, 0, "V", {{1467, 0, 2}}, {{1442, 0, 600}, {1551, 0, 1}, {2601, 0, 2}},
         "a widowed declarant with two children born: 300 each (Manual práctico de Renta 2024, Parte 2, p. 295)"},
        {false, 40, 0, "C", {{1091, 0, 10000}}, {{1091, 0, 135.6}, {2605, 0, 10000}}, "rehabilitation: 1.5 % of 9040"},
        {false, 40, 0, "C", {{1736, 0, 30000}, {1184, 0, 1000}}, {{1736, 0, 12500}, {2300, 0, 12500}},
         "angels: 40 % capped at 12000 plus 50 % of 1000 (Manual práctico de Renta 2024, Parte 2, p. 302)"},
        {false, 40, 0, "C", {{1528, 0, 1}, {1117, 0, 2021}}, {{1528, 0, 0}},
         "widowed in 2021: out of the year and the two following (Manual práctico de Renta 2024, Parte 2, p. 296)"},
    };
    comprobar(casos, [&](const Caso& k) {
        if (k.conjunta) conjunta(k.edad, k.edad);
        else e.Contexto.EdadDeclarante = k.edad;
        e.Contexto.CategoriaFamiliaNumerosaCalculo = k.familiaNumerosa;
        // The table holds one-letter codes; the context needs the parsed value.
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(k.estadoCivil));
        // The children born that the family data count (box 1467), of the
        // unit, living with the declarant alone.
        for (int i = 0; i < static_cast<int>(c(1467).d()); ++i) {
            EstadoCalculo::DescendienteConMinimo hijo;
            // Both flags are set, so the entry is a child and also a member of the unit; its other
            // fields keep their defaults.
            hijo.miembroUnidad = hijo.hijo = true;
            e.CuotasMinimoDescendientes[0].push_back(hijo);
        }
        // Modalidad::Conjunta is passed in individual cases too, so the argument does not make a
        // case joint; the call to conjunta() above does.
        trabajador->CalcularAutonomiasGeneral(ctx, 0, Comunidad::Cataluna, 0, Modalidad::Conjunta);
    });
}
