// Extremadura: the rows of Autonomicas10 through the dispatcher and its final
// rules in the preliminary regional step. Expected values worked by hand from
// Extremadura's per-row and final rules with the 2024 amounts of Decreto
// Legislativo 1/2018; the family boxes are seeded here.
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

// Tests the rows through the dispatcher and the final rules through CalcularAutonomiasPrevio, the
// preliminary step, instead of the general one. The two are linked by the boxes of a slot, and the
// rent also by a total kept per person. Age and disability decide at the row stage who may deduct,
// so they must be set before repartir(); the final rules then read seeded bases and incomes and
// leave the deduction, at times beside its base.
class Extremadura : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Extremadura;
    }
    void repartir(const std::vector<calc::prueba::Columna>& columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
};

}  // namespace

// Every case is a joint return, so slots 0, 1 and 2 can be compared for one row. Fostering shows
// the split: two children of 200 days are 2 x 250 = 500 in the joint slot, and at share 0.5 each
// parent has 250.
TEST_F(Extremadura, Filas) {
    struct Caso {
        int edadD, edadC;
        std::vector<calc::prueba::Columna> fila;
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {30, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"ViviendaExtremadura", 1000}},
         {{1119, 0, 500}, {1119, 1, 500}, {1119, 2, 0}}, "dwelling 1000, joint 30 / 40: factor 0.5; the declarant's half whole"},
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AcogimientoExtremadura", 1}, {"DiasAcogimientoExtremadura", 183}},
         {{1108, 0, 250}}, "fostering of 183 days: 250, «igual o superior a 183 días» (Manual práctico de Renta 2024, Parte 2, p. 309)"},
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AcogimientoExtremadura", 1}, {"DiasAcogimientoExtremadura", 184}},
         {{1108, 0, 250}}, "fostering of 184 days: 250"},
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"AcogimientoExtremadura", 1}, {"DiasAcogimientoExtremadura", 89}},
         {{1108, 0, 0}}, "fostering of 89 days: nothing"},
        {40, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AcogimientoExtremadura", 2}, {"DiasAcogimientoExtremadura", 200}},
         {{1108, 1, 250}, {1108, 0, 500}}, "two children of 200 days at share 0.5: 250"},
        {30, 30, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"InteresesVivHabiJovenesExtremadura", 1000}},
         {{3195, 0, 500}, {3195, 1, 500}, {3195, 2, 500}}, "interest of both, both young: halves"},
        {30, 40, {{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"InteresesVivHabiJovenesExtremadura", 1000}},
         {{3195, 1, 1000}, {3195, 2, 0}}, "the spouse of 40: the declarant's return adds the whole"},
        {40, 40, {{"Contador", 3}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"GastosAlquilerNormalExtremadura", 3000}},
         {{440, 1, 0}, {1414, 1, 0}}, "a tenant of 40 without disability: no rent"},
    };
    comprobar(casos, [&](const Caso& k) {
        conjunta(k.edadD, k.edadC);
        repartir(k.fila);
    });
}

// A declarant of 40 with a disability of 65, alone: the rent is his.
TEST_F(Extremadura, AlquilerDeUnDiscapacitado) {
    // The disability opens the rent that the last case of Filas refuses to a tenant of the same
    // age; it has to be set before the row is sent.
    e.Contexto.DiscapacidadDeclarante = 65;
    repartir({{"Contador", 3}, {"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"GastosAlquilerNormalExtremadura", 3000}});
    // The person's total is under index 1 even though the boxes checked below are those of slot 0:
    // people and slots are numbered apart.
    EXPECT_EQ(e.TotalesPersona[1].AlquilerPersona, Moneda(3000));
    EXPECT_EQ(c(440), Moneda(3000));
    EXPECT_EQ(c(1610), Moneda(2));
    EXPECT_EQ(c(679), Moneda(2));
    EXPECT_EQ(c(2552), Moneda(1));
    EXPECT_EQ(c(1414), Moneda(3000));
}

TEST_F(Extremadura, UnImporteIlegibleParaElCodigo) {
    EXPECT_THROW(repartir({{"Perceptor1", kDeclarante}, {"ViviendaExtremadura", QStringLiteral("?")}}), ErrorCalculo);
}

// Most rent cases turn on the limit: 30 % of 6000 would be 1800, so 1000 applies, reached through
// a base of 1000 x 3.333333 and the rounding to cents. With the rent in box 442 the limit is 1500,
// and the result still lands in 440.
TEST_F(Extremadura, ReglasFinales) {
    struct Caso {
        // The values stand on both sides of each step: 32 / 33, 49 / 50 and 64 / 65 move box 221
        // from 500000 to 600000, 700000 and 800000.
        int discapacidad;
        std::vector<Esperado> antes;
        // Of two competing deductions one survives and the other is set to 0: the rural dwelling's
        // 10 % of 9040 = 904 beats the interest's 250, so 3194 and 3195 are emptied while 3191
        // keeps its base.
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {0, {{27, 0, 20000}, {1414, 0, 6000}, {440, 0, 6000}}, {{1136, 0, 1000}, {440, 0, 1000}, {2552, 0, 1}},
         "rent 6000: 30 % of 1000 x 3.333333 = 999.9999, 1000"},
        {0, {{27, 0, 20000}, {1414, 0, 6000}, {442, 0, 6000}}, {{1136, 0, 1500}, {440, 0, 1500}},
         "the same with box 440 at 0: 30 % of 1500 x 3.333333"},
        {0, {{27, 0, 30000}, {1414, 0, 6000}, {440, 0, 6000}}, {{440, 0, 0}, {1414, 0, 0}}, "income 30000: no rent"},
        {32, {}, {{221, 0, 500000}, {1150, 0, 0}}, "disability 32"},
        {33, {}, {{221, 0, 600000}, {1150, 0, 33}}, "disability 33"},
        {49, {}, {{221, 0, 600000}}, "disability 49"},
        {50, {}, {{221, 0, 700000}}, "disability 50"},
        {64, {}, {{221, 0, 700000}}, "disability 64"},
        {65, {}, {{221, 0, 800000}}, "disability 65"},
        {0, {{3191, 0, 9040}, {3195, 0, 1000}}, {{3190, 0, 904}, {3194, 0, 0}, {3195, 0, 0}, {3191, 0, 9040}},
         "rural dwelling 904 against interest 250"},
        {0, {{1119, 0, 10000}, {487, 0, 5000}, {27, 0, 10000}}, {{1119, 0, 250}, {2607, 0, 5000}},
         "both dwelling bases: 5 % of the rural one"},
        {0, {{1798, 0, 3000}, {17, 0, 1}}, {{1798, 0, 300}}, "child care: 10 %, limit 400"},
    };
    comprobar(casos, [&](const Caso& k) {
        conSalarios();
        // Cases with the value 0 set no disability, which leaves their other rules on their own.
        e.Contexto.DiscapacidadDeclarante = k.discapacidad;
        trabajador->CalcularAutonomiasPrevio(ctx, 0, Comunidad::Extremadura, Modalidad::Individual);
    });
}

// Members of the slot with work income up to 12000 and other income up to 300.
TEST_F(Extremadura, EmpleadosDeRentasBajas) {
    struct Caso {
        // Both limits include their own value: 12000 with 300 gives 75, and one cent more in
        // either gives nothing. The last case shows that a member without work income does not
        // count, although he is below both limits.
        double trabajo, otras, casilla1116;
    } casos[] = {{12000, 300, 75}, {12000.01, 300, 0}, {12000, 300.01, 0}, {0, 0, 0}};
    for (const Caso& k : casos) {
        nuevo();
        // The indexes are the member, 1, and the slot, 0, the same slot the step is run for.
        e.IngresosTrabajoMiembro(1, 0) = k.trabajo;
        e.OtrasRentasMiembro(1, 0) = k.otras;
        trabajador->CalcularAutonomiasPrevio(ctx, 0, Comunidad::Extremadura, Modalidad::Individual);
        // The two incomes are added to the failure message because this loop has no case text to
        // name the row that failed.
        EXPECT_EQ(c(1116), Moneda(k.casilla1116)) << k.trabajo << " / " << k.otras;
    }
}
