// The year's limit of the reductions for contributions to the general social
// welfare schemes (art. 52.1.b LIRPF), as the agency's Manual práctico de
// Renta 2024, Parte 1, pp. 1141-1146 words it: 1500 for all the person's
// contributions, raised by the employer's contributions and the worker's own
// to the employer's scheme within the table of p. 1145, and by at most 4250
// of a self-employed person's own contributions to the scheme he promotes and
// joins. Each household files alone in community 07 with net yields well
// above those the 30 % of art. 52.1.a asks (at most 10000 of reduction) and
// an ample base, so box 28, the reduction, shows the year's limit alone.
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

constexpr const char* kEmpresaA = "B12345674";
constexpr const char* kEmpresaB = "A23456783";
constexpr const char* kNifEsposa = "70707070G";

void salario(const prueba::HogarPrueba& h, const char* codigo, const char* empleador, double ingresos,
             double empresarial) {
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(ingresos)},
                                       {q("PlanesPensionEmpresarial"), importe(empresarial)},
                                       {q("NifEmpleador"), q(empleador)},
                                       {q("Calcular"), prueba::kSi}});
}

void aportacion(const prueba::HogarPrueba& h, const char* codigo, const prueba::Columnas& columnas) {
    h.fila(q("Reducciones Base"), prueba::con({{q("Codigo"), q(codigo)},
                                               {q("DescripcionEntidad"), q("PLAN")},
                                               {q("Perceptor"), q("D-Declarante")},
                                               {q("Calcular"), prueba::kSi}},
                                              columnas));
}

// An excess of the contributions of `perceptor` of `ejercicio` still to
// reduce, in the column of its kind.
void excesoAnterior(const prueba::HogarPrueba& h, const char* codigo, int ejercicio, const char* columna,
                    double cantidad, const char* perceptor = "D-Declarante") {
    h.fila(q("Importes Pendientes"), {{q("Codigo"), q(codigo)},
                                      {q("Perceptor1"), q(perceptor)},
                                      {q("Ejercicio"), importe(ejercicio)},
                                      {q(columna), importe(cantidad)},
                                      {q("Calcular"), prueba::kSi}});
}

// A married couple: the declarant and his wife (born in 1971, with
// `esposa`'s columns too), filing jointly and each alone, or only each
// alone when `individual` ("I-Individual").
void matrimonio(const prueba::HogarPrueba& h, const char* codigo, bool individual,
                const prueba::Columnas& esposa = {}) {
    h.fila(q("Contribuyentes"),
           prueba::contribuyente(codigo, "69696969A",
                                 {{q("EstadoCivil"), q("C-Casado")},
                                  {q("TributacionIRPF"), individual ? q("I-Individual") : QVariant()}}));
    h.fila(q("MiembrosUF"), prueba::con({{q("Codigo"), q(codigo)},
                                         {q("Parentesco"), q("Cónyuge")},
                                         {q("FechaNacimiento"), q("1971-03-03")},
                                         {q("NIF"), q(kNifEsposa)},
                                         {q("Calcular"), prueba::kSi}},
                                        esposa));
}

constexpr const char* kNifHijo = "64646464L";

// Their son, 65 %, with a return of his own ("1-Hijo") and in the joint one:
// of age, he is of the family unit under the court measure that «Otra
// filiación» «2-Hijo incapacitado mayor de edad» marks (Manual práctico de
// Renta 2024, Parte 1, pp. 157-158).
void hijoConDiscapacidad(const prueba::HogarPrueba& h, const char* codigo) {
    h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                             {q("Parentesco"), q("Hijo/a")},
                             {q("FechaNacimiento"), q("1995-02-02")},
                             {q("NIF"), q(kNifHijo)},
                             {q("OtrasFiliaciones"), q("2-Hijo incapacitado mayor de edad")},
                             {q("Discapacidad"), importe(65)},
                             {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q("1-Hijo")},
                             {q("Calcular"), prueba::kSi}});
}

}  // namespace

// The worker's own contributions of 3000 to the scheme of employer A, which
// contributed 400 to it (its employment row). While the gross employment
// income from A, 400 of its contribution included (p. 234, Fase 1ª), is
// "igual o inferior a 60.000 euros", the worker adds up to 2,5 x 400 = 1000
// (p. 1145, the table's first row): 1500 + 400 + 1000 = 2900. Above it, 1 x
// 400: 1500 + 400 + 400 = 2300. The 60000 is the income "que procedan de
// cada empleador que efectúa la contribución" (p. 1142, note (*)): 30000
// from employer B, who contributes nothing, does not count.
TEST(LimitesPrevisionSocial, TablaDelEmpleadorQueContribuye) {
    const struct Caso {
        const char* codigo;
        double ingresosA;  // with A's 400: the gross income from A
        bool conB;
        const char* c28;
    } casos[] = {
        {"E1", 59600, false, "2900.00"},     // exactly 60000 from A
        {"E2", 59599.99, false, "2900.00"},  // 59999.99
        {"E3", 59600.01, false, "2300.00"},  // 60000.01
        {"E4", 39600, true, "2900.00"},      // 40000 from A, 30000 from B: 70000 in all
        {"E5", 59600, true, "2900.00"},      // 60000 from A beside B
        {"E6", 59599.99, true, "2900.00"},   // 59999.99 from A beside B
        {"E7", 59600.01, true, "2300.00"},   // 60000.01 from A beside B
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "61616161N", {}));
        salario(h, k.codigo, kEmpresaA, k.ingresosA, 400);
        if (k.conB) salario(h, k.codigo, kEmpresaB, 30000, 0);
        aportacion(h, k.codigo, {{q("AportacionPersonalEmpresa"), importe(3000)}, {q("NifEmpleador"), q(kEmpresaA)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 28, k.c28}}).join(u'\n').toStdString(),
                  "") << k.codigo;
}

// A self-employed person with a net yield of 30000 (30 % = 9000) and his own
// contributions as promoter and member of an employment scheme
// («Empresario»): the 1500 of the general limit takes every contribution of
// his, to an individual plan as well (p. 1141: "por el total de
// aportaciones"), and the promoter's own raise it by 4250 at most (p. 1145,
// 2º; p. 1146), so the year's limit is 1500 + the lesser of the promoter's
// contributions and 4250.
TEST(LimitesPrevisionSocial, AportacionesDelPromotorAutonomo) {
    const struct Caso {
        const char* codigo;
        double individual, promotor;
        const char* c28;
    } casos[] = {
        {"A1", 1500, 5750, "5750.00"},  // 7250 given, 1500 + 4250 reduced
        {"A2", 0, 5750, "5750.00"},     // the promoter's alone: 1500 + 4250
        {"A3", 1500, 4000, "5500.00"},  // within: 1500 + 4000
        {"A4", 1000, 5750, "5750.00"},  // 6750 given, 1500 + 4250 reduced
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "62626262E", {}));
        h.fila(q("Actividades Directas"), {{q("Codigo"), q(k.codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Modalidad"), q("N-Normal")},
                                           {q("IngresosExplotacion"), importe(40000)},
                                           {q("ConsumosExplotacion"), importe(10000)},
                                           {q("Calcular"), prueba::kSi}});
        if (k.individual > 0) aportacion(h, k.codigo, {{q("AportacionPersonal"), importe(k.individual)}});
        aportacion(h, k.codigo, {{q("AportacionPromotor"), importe(k.promotor)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 28, k.c28}}).join(u'\n').toStdString(),
                  "") << k.codigo;
}

// A father with a salary of 60000 contributes to the protected patrimony of
// his son with a disability. Each contributor reduces at most 10000 a year
// (art. 54.1 LIRPF; p. 1166), an excess of earlier years "con prioridad a
// la que corresponda a las aportaciones efectuadas en el ejercicio" (p.
// 1167), and what he gives this year beyond them "darán derecho a reducir
// la base imponible de los cuatro períodos impositivos siguientes" (p.
// 1168): box 694 the reduction, box 2263 this year's part carried to the
// following years and boxes 2257 and 2258 the excess of 2022 and its part
// applied (annex C.4). The 10000 are "para cada aportante y por el conjunto
// de patrimonios protegidos" (p. 1166 a), however many rows carry them: the
// rows in their order, the first person's on the first line, the others'
// summed on the second (the return keeps two of each contributor), each
// line with its year's excess; a second line's excess, when the first has
// one, is a line of the annex's sheet (183).
TEST(LimitesPrevisionSocial, ExcesoDelPatrimonioProtegido) {
    constexpr const char* kSobrino = "65656565Y";
    const struct Caso {
        const char* codigo;
        double aportacion, exceso2022;
        const char *c694, *c2263, *c2258;
        std::initializer_list<std::pair<const char*, double>> otrasFilas = {};  // NIF, amount
        const char* hoja = "";  // the sheet line's box 2263
    } casos[] = {
        {"PP1", 15000, 0, "10000.00", "5000.00", ""},
        {"PP11", 16000, 0, "10000.00", "6000.00", ""},  // in one row the 16000 of PP6 to PP8
        {"PP2", 10000, 0, "10000.00", "", ""},
        {"PP3", 10000.01, 0, "10000.00", "0.01", ""},
        {"PP4", 9999.99, 0, "9999.99", "", ""},
        // 3000 of 2022 first, then 7000 of the year's 10000; 3000 carried.
        {"PP5", 10000, 3000, "10000.00", "3000.00", "3000.00"},
        // Two rows to the same patrimony, 16000: 6000 carried (were 0, 0, 2000).
        {"PP6", 8000, 0, "10000.00", "6000.00", "", {{kSobrino, 8000}}},
        {"PP7", 4000, 0, "10000.00", "6000.00", "", {{kSobrino, 12000}}},
        {"PP8", 12000, 0, "10000.00", "6000.00", "", {{kSobrino, 4000}}},
        // 8000 to each of three persons' patrimonies: the first's 8000 and
        // 2000 of the second's reduce, 6000 + 8000 = 14000 carried on the
        // second line (was 0).
        {"PP9", 8000, 0, "10000.00", "14000.00", "", {{"12345678Z", 8000}, {"87654321X", 8000}}},
        // 12000 to one and 4000 to another: 2000 of the first's carried on
        // its line, the second's 4000 on the sheet's.
        {"PP10", 12000, 0, "10000.00", "2000.00", "", {{"12345678Z", 4000}}, "4000.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "64646464L", {}));
        salario(h, k.codigo, kEmpresaA, 60000, 0);
        aportacion(h, k.codigo, {{q("NifMinusvalido"), q(kSobrino)},
                                 {q("AportacionPatrimonioProtegido"), importe(k.aportacion)}});
        for (const auto& [nif, cantidad] : k.otrasFilas)
            aportacion(h, k.codigo, {{q("NifMinusvalido"), q(nif)},
                                     {q("AportacionPatrimonioProtegido"), importe(cantidad)}});
        if (k.exceso2022 > 0) excesoAnterior(h, k.codigo, 2022, "PlanPensionPatrimonioProtegido", k.exceso2022);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 694, k.c694}, {"A_", 2263, k.c2263}, {"A_", 2258, k.c2258}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
        const auto lineas = prueba::LineasHoja(q(k.codigo), 183);
        if (!*k.hoja) {
            EXPECT_TRUE(lineas.empty()) << k.codigo;
            continue;
        }
        ASSERT_EQ(lineas.size(), 1u) << k.codigo;
        EXPECT_EQ(lineas[0].second.at(2263), q(k.hoja)) << k.codigo;
    }
}

// The excesses of earlier years to a protected patrimony are those "no
// reducidas en los ejercicios 2020 a 2023" (art. 54.2 LIRPF: the four
// following years; p. 1166, and p. 1167 "no hubieran podido reducirse en los
// ejercicios 2020 a 2023"): one of 2019 has run out and reduces nothing. The
// father of the household above contributes 8000 this year beside an excess
// of 3000: one of 2020 goes first (p. 1167, "con prioridad"), then 7000 of
// the year's, 1000 carried (box 2263), and boxes 2252 and 2253 show 2020's
// amount and its part applied; one of 2019 leaves the year's 8000 alone.
TEST(LimitesPrevisionSocial, ExcesosDelPatrimonioProtegidoDeCuatroAnos) {
    const struct Caso {
        const char* codigo;
        double aportacion;
        int ejercicio;
        const char *c694, *c2263, *c2252, *c2253;
    } casos[] = {
        {"PV1", 8000, 2020, "10000.00", "1000.00", "3000.00", "3000.00"},
        {"PV2", 8000, 2019, "8000.00", "", "", ""},
        {"PV3", 0, 2020, "3000.00", "", "3000.00", "3000.00"},
        {"PV4", 0, 2019, "", "", "", ""},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "64646464L", {}));
        salario(h, k.codigo, kEmpresaA, 60000, 0);
        if (k.aportacion > 0)
            aportacion(h, k.codigo, {{q("NifMinusvalido"), q("65656565Y")},
                                     {q("AportacionPatrimonioProtegido"), importe(k.aportacion)}});
        excesoAnterior(h, k.codigo, k.ejercicio, "PlanPensionPatrimonioProtegido", 3000);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 694, k.c694},
                                            {"A_", 2263, k.c2263},
                                            {"A_", 2252, k.c2252},
                                            {"A_", 2253, k.c2253}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
}

// Contributions of 1500 to the schemes of the contributor's spouse reduce
// the contributor's base by 1000 at most when the spouse, the scheme's
// holder, "no obtenga rendimientos netos del trabajo ni de actividades
// económicas, o los obtenga en cuantía inferior a 8.000 euros anuales"
// (art. 51.7 LIRPF; p. 1158). A married couple of community 07 with
// salaries only, whose net yields are the salary less the 2000 of other
// expenses (art. 19.2.f; p. 254), and the employer's contribution to the
// holder's scheme, income in kind (art. 17.1.e). Box 195, the reduction, in
// the joint return and in the contributor's own; the holder's yields are
// his wherever they are calculated, the joint return or his own.
TEST(LimitesPrevisionSocial, AportacionesAlPlanDelConyuge) {
    const struct Caso {
        const char* codigo;
        const char* aportante;  // the row's holder; the scheme is the other spouse's
        double salarioD, salarioC, empresarialC;
        bool individual;  // "I-Individual": no joint return
        const char *conjunta, *propia;
    } casos[] = {
        {"SC1", "D-Declarante", 40000, 5000, 0, false, "1000.00", "1000.00"},    // holder's 3000
        {"SC2", "D-Declarante", 40000, 40000, 0, false, "", ""},                 // holder's 38000
        {"SC3", "C-Cónyuge", 5000, 40000, 0, false, "1000.00", "1000.00"},       // holder, the declarant: 3000
        {"SC4", "D-Declarante", 40000, 10000, 0, false, "", ""},                 // 8000, not below it
        {"SC5", "D-Declarante", 40000, 9999.99, 0, false, "1000.00", "1000.00"}, // 7999.99
        {"SC6", "D-Declarante", 40000, 9000, 1000, true, "", ""},                // 9000 + 1000 in kind - 2000
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"),
               prueba::contribuyente(k.codigo, "66666666Q",
                                     {{q("EstadoCivil"), q("C-Casado")},
                                      {q("TributacionIRPF"), k.individual ? q("I-Individual") : QVariant()}}));
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1971-03-03")},
                                 {q("NIF"), q("67676767S")},
                                 {q("Calcular"), prueba::kSi}});
        prueba::trabajo(h, k.codigo, "D-Declarante", k.salarioD, 0);
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(k.codigo)},
                                           {q("Perceptor"), q("C-Cónyuge")},
                                           {q("Ingresos"), importe(k.salarioC)},
                                           {q("PlanesPensionEmpresarial"), importe(k.empresarialC)},
                                           {q("NifEmpleador"), q(kEmpresaA)},
                                           {q("Calcular"), prueba::kSi}});
        h.fila(q("Reducciones Base"), {{q("Codigo"), q(k.codigo)},
                                       {q("DescripcionEntidad"), q("PLAN")},
                                       {q("Perceptor"), q(k.aportante)},
                                       {q("AportacionesConyuge"), importe(1500)},
                                       {q("Calcular"), prueba::kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        const char* propia = k.aportante[0] == 'D' ? "A_" : "B_";
        EXPECT_EQ(s.distintas(q(k.codigo), {{"__", 195, k.individual ? "" : k.conjunta}, {propia, 195, k.propia}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
    }
}

// A father with a salary of 60000 contributes to the scheme of his son with
// a disability (art. 53 LIRPF): each relative reduces at most 10000 a year
// (p. 1162, B.b), the excess of earlier years "con sujeción a los límites
// máximos de reducción" and "con prioridad" to the year's contributions (p.
// 1163, C). The year's part beyond the 10000 is not carried (art. 53.3: only
// what the base cannot take). The 10000 hold for all the contributions of
// the relative to the same person, in one row or in several (B.b: "para las
// aportaciones realizadas por cada uno"), and apart for each person, whose
// own 24250 holds all the contributions to her (B.c). Box 42, the reduction.
TEST(LimitesPrevisionSocial, AportacionesAParientesConDiscapacidad) {
    const struct Caso {
        const char* codigo;
        double aportacion, exceso2022;
        double otraFila;  // a second row to the same scheme
        const char* c42;
        std::initializer_list<std::pair<const char*, double>> otrasPersonas = {};  // rows to others' schemes
    } casos[] = {
        {"PD1", 10000, 0, 0, "10000.00"},
        {"PD2", 12000, 0, 0, "10000.00"},
        {"PD3", 10000, 3000, 0, "10000.00"},   // 3000 of 2022, then 7000 of the year's
        {"PD4", 5000, 3000, 0, "8000.00"},     // both within the 10000
        {"PD5", 10000, 10000, 0, "10000.00"},  // 2022's fills the year's 10000
        {"PD6", 8000, 0, 8000, "10000.00"},    // 16000 in two rows
        {"PD7", 6000, 0, 3000, "9000.00"},     // within the 10000
        {"PD8", 5000, 3000, 5000, "10000.00"}, // 3000 of 2022, then 7000 of the year's 10000
        // 8000 to each of three persons' schemes: his 10000 for each (B.b),
        // each person's 24250 untouched: 24000 (was 18000, the third added
        // onto the second).
        {"PD9", 8000, 0, 0, "24000.00", {{"12345678Z", 8000}, {"87654321X", 8000}}},
        {"PD10", 8000, 0, 0, "16000.00", {{"12345678Z", 8000}}},  // two persons
        // 12000 to each of three: 10000 each, no 24250 of his own binds him.
        {"PD11", 12000, 0, 0, "30000.00", {{"12345678Z", 12000}, {"87654321X", 12000}}},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "68686868Y", {}));
        salario(h, k.codigo, kEmpresaA, 60000, 0);
        aportacion(h, k.codigo, {{q("NifMinusvalido"), q("65656565Y")},
                                 {q("AportacionMinusvalido"), importe(k.aportacion)}});
        if (k.otraFila > 0)
            aportacion(h, k.codigo, {{q("NifMinusvalido"), q("65656565Y")},
                                     {q("AportacionMinusvalido"), importe(k.otraFila)}});
        for (const auto& [nif, cantidad] : k.otrasPersonas)
            aportacion(h, k.codigo, {{q("NifMinusvalido"), q(nif)}, {q("AportacionMinusvalido"), importe(cantidad)}});
        if (k.exceso2022 > 0) excesoAnterior(h, k.codigo, 2022, "PlanPensionParientes", k.exceso2022);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 42, k.c42}}).join(u'\n').toStdString(), "") << k.codigo;
}

// A married couple of professional sportspeople, each with a salary of
// 60000, contributes to the mutual scheme of sportspeople (DA 11ª LIRPF):
// each reduces the lesser of his net yields and 24250 (p. 1173), and in the
// joint return the limits are "aplicados individualmente por cada ...
// mutualista" (p. 162). Box 686, the reduction, in the joint return and in
// each one's own.
TEST(LimitesPrevisionSocial, DeportistasEnLaDeclaracionConjunta) {
    const struct Caso {
        const char* codigo;
        double declarante, conyuge;
        const char *conjunta, *propiaD, *propiaC;
    } casos[] = {
        {"DP1", 20000, 20000, "40000.00", "20000.00", "20000.00"},
        {"DP2", 30000, 20000, "44250.00", "24250.00", "20000.00"},  // his 30000 within his 24250
        {"DP3", 20000, 0, "20000.00", "20000.00", ""},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        matrimonio(h, k.codigo, false);
        const std::pair<const char*, double> miembros[] = {{"D-Declarante", k.declarante}, {"C-Cónyuge", k.conyuge}};
        for (const auto& [perceptor, cantidad] : miembros) {
            prueba::trabajo(h, k.codigo, perceptor, 60000, 0);
            if (cantidad > 0)
                aportacion(h, k.codigo,
                           {{q("Perceptor"), q(perceptor)}, {q("AportacionDeportistas"), importe(cantidad)}});
        }
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"__", 686, k.conjunta}, {"A_", 686, k.propiaD}, {"B_", 686, k.propiaC}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
}

// A married couple, he with a salary of 60000, she of 40000, contributing to
// schemes of persons with a disability (art. 53 LIRPF). Each relative
// reduces at most 10000 (p. 1162, B.b), the person with a disability 24250
// of her own (B.a), and all the contributions to the same person 24250 (B.c:
// "a favor de una misma persona con discapacidad, incluidas las de la propia
// persona"). In the joint return each limit is the participant's or
// contributor's (p. 162: "aplicados individualmente por cada partícipe,
// aportante"), so the 24250 is each disabled person's, not the return's.
// A person with a disability (65 %; p. 1160) who contributes to her own
// scheme and to a relative's: "se consideran incompatibles" (p. 1162); the
// page does not say which goes, so the larger stays and the adviser is told.
// Box 42, the reduction, in the joint return and in each one's own.
TEST(LimitesPrevisionSocial, DiscapacidadPorPersonaEnLaDeclaracionConjunta) {
    constexpr const char* kHermano = "65656565Y";
    const struct Caso {
        const char* codigo;
        int discapacidadEsposa;
        double propiaEsposa;  // to her own scheme
        const char* beneficiarioEsposa;
        double aParienteEsposa;  // to a relative's scheme
        const char* beneficiarioMarido;
        double aParienteMarido;
        const char *conjunta, *propiaD, *propiaC;
    } casos[] = {
        // Her 24250 (B.a) and his 10000 to his brother (B.b): two persons.
        {"DX1", 65, 24250, "", 0, kHermano, 10000, "34250.00", "10000.00", "24250.00"},
        // 15000 each to their son: 10000 each (B.b), 20000 within the son's 24250.
        {"DX2", 0, 0, kNifHijo, 15000, kNifHijo, 15000, "20000.00", "10000.00", "10000.00"},
        // Her 20000 and his 10000 to her scheme: 24250 for her (B.c), hers
        // first, so in his own return his share is what her 20000 leave:
        // 24250 - 20000 = 4250 (p. 1163), though his 10000 fit his own (B.b).
        {"DX3", 65, 20000, "", 0, kNifEsposa, 10000, "24250.00", "4250.00", "20000.00"},
        // Her own 5000 and 3000 to their son's scheme: her own stay; with
        // his 10000 to the son's, 15000 (were 18000 and 8000).
        {"DX4", 65, 5000, kNifHijo, 3000, kNifHijo, 10000, "15000.00", "10000.00", "5000.00"},
        // Her own 2000 and 3000 to the son's: the 3000 stay.
        {"DX5", 65, 2000, kNifHijo, 3000, kNifHijo, 10000, "13000.00", "10000.00", "3000.00"},
        // At 40 % she is no person with a disability for these schemes: her
        // own 5000 go to the general ones (box 28), her 3000 to the son's
        // are a relative's.
        {"DX6", 40, 5000, kNifHijo, 3000, kNifHijo, 10000, "13000.00", "10000.00", "3000.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&](const prueba::HogarPrueba& h, const Caso& k) {
        matrimonio(h, k.codigo, false, {{q("Discapacidad"), importe(k.discapacidadEsposa)}});
        prueba::trabajo(h, k.codigo, "D-Declarante", 60000, 0);
        prueba::trabajo(h, k.codigo, "C-Cónyuge", 40000, 0);
        if (k.propiaEsposa > 0)
            aportacion(h, k.codigo,
                       {{q("Perceptor"), q("C-Cónyuge")}, {q("AportacionPersonal"), importe(k.propiaEsposa)}});
        if (k.aParienteEsposa > 0)
            aportacion(h, k.codigo, {{q("Perceptor"), q("C-Cónyuge")},
                                     {q("NifMinusvalido"), q(k.beneficiarioEsposa)},
                                     {q("AportacionMinusvalido"), importe(k.aParienteEsposa)}});
        aportacion(h, k.codigo, {{q("NifMinusvalido"), q(k.beneficiarioMarido)},
                                 {q("AportacionMinusvalido"), importe(k.aParienteMarido)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        EXPECT_EQ(s.distintas(q(k.codigo), {{"__", 42, k.conjunta}, {"B_", 42, k.propiaC}}).join(u'\n').toStdString(),
                  "")
            << k.codigo;
        if (k.propiaD) {
            EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 42, k.propiaD}}).join(u'\n').toStdString(), "") << k.codigo;
        }
    }
    // Once for each wife who contributes to both, naming what stays.
    EXPECT_EQ(s.errores.count(QStringLiteral("son incompatibles")), 2) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QStringLiteral("DX4: ATENCIÓN - Las aportaciones de una persona con discapacidad "
                                                  "a su propio sistema de previsión social y a los de parientes con "
                                                  "discapacidad son incompatibles (Manual práctico de Renta 2024, "
                                                  "Parte 1, p. 1162): el miembro de la unidad familiar sin nombre reduce "
                                                  "sólo las que hace a su propio sistema (5.000,00), las mayores, y no "
                                                  "las que hace a los de sus parientes (3.000,00).")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QStringLiteral("reduce sólo las que hace a los de sus parientes (3.000,00), las "
                                                  "mayores, y no las que hace a su propio sistema (2.000,00).")))
        << s.errores.toStdString();
}

// A married couple, he with a salary of 60000, she of 40000, and their son,
// a member of the household with a disability of 65 % and a salary of
// 40000 who files his own return, contribute to the son's scheme (art. 53
// LIRPF). The son's 24250 go first to his own contributions; what they leave
// to his parents' "de forma proporcional a la cuantía de dichas
// aportaciones", each parent's within his 10000 (the agency's Manual
// práctico de Renta 2024, Parte 1, pp. 1162-1163, B.b and B.c; the
// proportion rounded to cents as in the example of p. 1183). The share is
// the same whether the parents file jointly or each alone: each one's own
// return reads the other's contributions and the son's. Box 42, the
// reduction, in the joint return, each parent's and the son's. What passes a
// parent's share is lost: the following years take only what the base could
// not (p. 1163, D: "por insuficiencia de base imponible del ejercicio"), so
// no return carries any of the year's contributions forward (boxes 2230 of
// the son's own, 2248 of the relatives'). Excesses of earlier years still to
// reduce go within the same limits and before the year's (p. 1163, C: "con
// sujeción a los límites máximos", "con prioridad"): the son's own count
// first with his own, a parent's within his 10000. The joint return has one
// detail line of the son (the form's boxes [0471] to [0475]): his own amounts
// and his parents' summed, each as its contributor's line holds it, and the
// adviser is told of no line lost.
TEST(LimitesPrevisionSocial, DiscapacidadRepartoEntreParientes) {
    const struct Caso {
        const char* codigo;
        bool individual;  // "I-Individual": no joint return
        double propiaHijo, padre, madre;
        double hijo2022, padre2022;  // excesses of 2022 still to reduce
        const char *conjunta, *padreSuya, *madreSuya, *hijoSuya;
    } casos[] = {
        // 24250 - 10000 = 14250 shared by halves: 7125 each; jointly the
        // son's 10000 and the parents' 14250.
        {"RP1", false, 10000, 10000, 10000, 0, 0, "24250.00", "7125.00", "7125.00", "10000.00"},
        // 20000 within the 24250: nothing to share.
        {"RP2", false, 0, 10000, 10000, 0, 0, "20000.00", "10000.00", "10000.00", ""},
        // 24250 - 20000 = 4250: 4250 x 10000 / 15000 = 2833.33 and
        // 4250 x 5000 / 15000 = 1416.67.
        {"RP3", false, 20000, 10000, 5000, 0, 0, "24250.00", "2833.33", "1416.67", "20000.00"},
        {"RP4", true, 20000, 10000, 5000, 0, 0, "", "2833.33", "1416.67", "20000.00"},
        // His 12000 count as 10000 (B.b): 24250 - 14250 = 10000 shared as
        // 10000 x 10000 / 14000 = 7142.86 and 10000 x 4000 / 14000 = 2857.14.
        {"RP5", false, 14250, 12000, 4000, 0, 0, "24250.00", "7142.86", "2857.14", "14250.00"},
        // The son's 4250 of 2022 and 10000 of the year: 24250 - 14250 =
        // 10000, 5000 each.
        {"RP6", false, 10000, 10000, 10000, 4250, 0, "24250.00", "5000.00", "5000.00", "14250.00"},
        {"RP7", true, 10000, 10000, 10000, 4250, 0, "", "5000.00", "5000.00", "14250.00"},
        // The father's 3000 of 2022 and 7000 of the year, 10000 in all, as
        // the mother's: 24250 - 14250 = 10000, 5000 each.
        {"RP8", false, 14250, 7000, 10000, 0, 3000, "24250.00", "5000.00", "5000.00", "14250.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&](const prueba::HogarPrueba& h, const Caso& k) {
        matrimonio(h, k.codigo, k.individual);
        hijoConDiscapacidad(h, k.codigo);
        prueba::trabajo(h, k.codigo, "D-Declarante", 60000, 0);
        prueba::trabajo(h, k.codigo, "C-Cónyuge", 40000, 0);
        prueba::trabajo(h, k.codigo, "1-Hijo", 40000, 0);
        if (k.propiaHijo > 0)
            aportacion(h, k.codigo, {{q("Perceptor"), q("1-Hijo")}, {q("AportacionPersonal"), importe(k.propiaHijo)}});
        aportacion(h, k.codigo, {{q("NifMinusvalido"), q(kNifHijo)}, {q("AportacionMinusvalido"), importe(k.padre)}});
        if (k.hijo2022 > 0) excesoAnterior(h, k.codigo, 2022, "PlanPensionMinusvalidos", k.hijo2022, "1-Hijo");
        if (k.padre2022 > 0) excesoAnterior(h, k.codigo, 2022, "PlanPensionParientes", k.padre2022);
        aportacion(h, k.codigo, {{q("Perceptor"), q("C-Cónyuge")},
                                 {q("NifMinusvalido"), q(kNifHijo)},
                                 {q("AportacionMinusvalido"), importe(k.madre)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"__", 42, k.conjunta},
                                            {"A_", 42, k.padreSuya},
                                            {"B_", 42, k.madreSuya},
                                            {"H1", 42, k.hijoSuya},
                                            {"__", 2230, ""},
                                            {"__", 2248, ""},
                                            {"A_", 2248, ""},
                                            {"B_", 2248, ""}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
    // The joint return's line of the son: boxes 1515 and 1516 the earlier
    // years' (his own, his parents'), 1517 and 1518 the year's; his own
    // within 24250 (p. 1162, B.a), each parent's within his 10000 less his
    // earlier years' (B.b and C); the second line (1214) left empty.
    const struct {
        const char* codigo;
        const char *propiasAnteriores, *parientesAnteriores, *propias, *parientes;
    } lineas[] = {
        {"RP1", "", "", "10000.00", "20000.00"},        // 10000 + 10000
        {"RP2", "", "", "", "20000.00"},                // no own line: the parents' two join
        {"RP3", "", "", "20000.00", "15000.00"},        // 10000 + 5000
        {"RP5", "", "", "14250.00", "14000.00"},        // 12000 within 10000, + 4000
        {"RP6", "4250.00", "", "10000.00", "20000.00"}, // his 4250 of 2022
        {"RP8", "", "3000.00", "14250.00", "17000.00"}, // 3000 of 2022 + 7000, + 10000
    };
    for (const auto& l : lineas)
        EXPECT_EQ(s.distintas(q(l.codigo), {{"__", 1515, l.propiasAnteriores},
                                            {"__", 1516, l.parientesAnteriores},
                                            {"__", 1517, l.propias},
                                            {"__", 1518, l.parientes},
                                            {"__", 1214, ""},
                                            {"__", 1218, ""},
                                            {"__", 1219, ""}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << l.codigo;
    EXPECT_FALSE(s.errores.contains(QStringLiteral("ATENCIÓN - Las aportaciones a sistemas de previsión social de "
                                                   "personas con discapacidad")))
        << s.errores.toStdString();
}

// A joint return whose detail lines of the disability schemes name three
// persons keeps two of them in its boxes and tells the adviser (its document
// takes each person's lines from her own block); the reductions count all. The father pays 5000 to his son's scheme and 3000
// to his brother's; the son, 65 %, 10000 to his own: the son's 24250 hold
// his 10000 and the 5000 (Manual práctico de Renta 2024, Parte 1, p. 1162,
// B.a to B.c), the brother's 3000 are within the father's 10000 for him
// (B.b): 18000 in box 42.
TEST(LimitesPrevisionSocial, DiscapacidadTresPersonasEnLaDeclaracionConjunta) {
    const prueba::HogarPrueba h;
    matrimonio(h, "RL1", false);
    hijoConDiscapacidad(h, "RL1");
    prueba::trabajo(h, "RL1", "D-Declarante", 60000, 0);
    prueba::trabajo(h, "RL1", "1-Hijo", 40000, 0);
    aportacion(h, "RL1", {{q("NifMinusvalido"), q(kNifHijo)}, {q("AportacionMinusvalido"), importe(5000)}});
    aportacion(h, "RL1", {{q("NifMinusvalido"), q("65656565Y")}, {q("AportacionMinusvalido"), importe(3000)}});
    aportacion(h, "RL1", {{q("Perceptor"), q("1-Hijo")}, {q("AportacionPersonal"), importe(10000)}});
    const prueba::SalidaCalculo s = h.calcular({q("RL1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("RL1"), q("__"), 42), q("18000.00"));
    EXPECT_TRUE(s.errores.contains(QStringLiteral("RL1: ATENCIÓN - Las aportaciones a sistemas de previsión social "
                                                  "de personas con discapacidad de la declaración necesitan más de "
                                                  "las dos líneas que guardan sus casillas: la última ocupa el lugar "
                                                  "de la segunda (el fichero presenta las de cada persona en su "
                                                  "bloque")))
        << s.errores.toStdString();
}
