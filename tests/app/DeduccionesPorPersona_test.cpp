// Regional deductions whose limit goes by person cared for: each row of
// expenses is one person, capped on its own, and no row's amount is lost
// because another row of the same kind came after it, whatever the return
// (joint "__", his "A_", hers "B_"). Households worked by hand from the
// agency's «Manual práctico de Renta 2024, Parte 2, Deducciones
// autonómicas»; each case cites its page.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// One row for a person: the amount, the kind of person as the screen lists
// it (nullptr for an item without kinds) and the row's holders.
struct GastoPersona {
    double importe;
    const char* clase;      // "2-Ascendiente", "4-Descendiente discapacitado"...
    const char* titular1;   // "D-Declarante", "C-Cónyuge"
    const char* titular2;   // "." for none
};

// A Balearic household: a declarant born in 1970 with a salary of 20000
// (every base below 33000), single or married to a spouse born in 1972
// without income; `periodo` ends the tax period early ("15-06": died on 15
// June). The rows' amounts go into `columna`, with their kind in
// `columnaClase` when the item has one.
struct HogarPersonas {
    const char* codigo;
    bool casado;
    const char* periodo;
    const char* columna;        // GastoMayores65Baleares, GastoELABaleares...
    const char* columnaClase;   // PerceptorMayores65Baleares, PerceptorELABaleares or nullptr
    std::vector<GastoPersona> filas;

    void anadir(const prueba::HogarPrueba& h) const {
        h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                     {q("FechaNacimiento"), q("1970-03-01")},
                                     {q("ComunidadAutonoma"), q("04")},
                                     {q("EstadoCivil"), casado ? q("C-Casado") : q("S-Soltero")},
                                     {q("TributacionIRPF"), casado ? q("C-Conjunta") : q("I-Individual")},
                                     {q("PeriodoImpositivo"), q(periodo)}});
        if (casado)
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                                     {q("Parentesco"), q("Cónyuge")},
                                     {q("FechaNacimiento"), q("1972-03-01")},
                                     {q("NIF"), q("12345678Z")},
                                     {q("Calcular"), kSi}});
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(20000)},
                                           {q("Calcular"), kSi}});
        for (const GastoPersona& g : filas) {
            prueba::Columnas c = {{q("Codigo"), q(codigo)},
                                  {q(columna), importe(g.importe)},
                                  {q("Perceptor1"), q(g.titular1)},
                                  {q("Perceptor2"), q(g.titular2)},
                                  {q("Calcular"), kSi}};
            if (columnaClase) c.push_back({q(columnaClase), q(g.clase)});
            h.fila(q("Autonomicas04"), c);
        }
    }
};

const char* const kMayores = "GastoMayores65Baleares";
const char* const kClaseMayores = "PerceptorMayores65Baleares";
const char* const kEla = "GastoELABaleares";
const char* const kClaseEla = "PerceptorELABaleares";

}  // namespace

// Castilla-La Mancha, care of ascendants (box 1412): "150 euros por el
// cuidado de cada ascendiente mayor de 75 años, siempre que cause derecho a
// la aplicación del mínimo por ascendientes"; one with a disability "igual o
// superior al 65 por 100" gives the deduction for the disability of ascendants
// (box 148, 300) instead, that one alone; shared "por las normas para el
// prorrateo del mínimo por ascendientes" (pp. 230-233). The declarant's
// parents live with him, earning 20000 (base 18000, apart and jointly, within
// 27000 and 36000), and his wife without income: the joint return and his own
// take them, hers none.
TEST(DeduccionesPorPersona, CuidadoDeAscendientesDeCastillaLaMancha) {
    struct Ascendiente {
        const char* nacimiento;
        int discapacidad;
        int convivencia;  // 0: only with the taxpayer
    };
    const struct {
        const char* codigo;
        std::vector<Ascendiente> ascendientes;
        const char* cuidado;       // box 1412, joint and his
        const char* discapacidad;  // box 148, joint and his
    } casos[] = {
        // A mother of 80: 150.
        {"M80", {{"1944-02-02", 0, 0}}, "150.00", ""},
        // A mother of 70: not above 75, nothing.
        {"M70", {{"1954-02-02", 0, 0}}, "", ""},
        // A mother of 80 with a disability of 70: 300 for the disability, no
        // 150 for her care.
        {"M80D", {{"1944-02-02", 70, 0}}, "", "300.00"},
        // She and a father of 80 without one: 150 for him, 300 for her.
        {"P80M80D", {{"1944-02-02", 70, 0}, {"1944-05-05", 0, 0}}, "150.00", "300.00"},
        // A mother of 80 who lives with a brother of the declarant as well,
        // her minimum shared by two: 75.
        {"M80C2", {{"1944-02-02", 0, 2}}, "75.00", ""},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "07", "1980-03-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1981-04-04");
        h.salario(k.codigo, "D-Declarante", 20000);
        for (const Ascendiente& a : k.ascendientes)
            h.pariente(k.codigo, "Madre", a.nacimiento, "D-Declarante",
                       {{q("Discapacidad"), importe(a.discapacidad)}, {q("Convivencia"), importe(a.convivencia)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 1412, k.cuidado},
                                     {"A_", 1412, k.cuidado},
                                     {"B_", 1412, ""},
                                     {"__", 148, k.discapacidad},
                                     {"A_", 148, k.discapacidad},
                                     {"B_", 148, ""}}),
                  "")
            << k.codigo;
}

// Illes Balears, expenses for persons over 65 or with a disability: 40 %,
// "660 euros anuales por cada persona que genere el derecho" (p. 152), in
// each return that takes the row. Two parents of one taxpayer are two
// persons, whatever the order of their rows; a descendant of both spouses is
// one person whose 660 the spouses filing apart share ("se prorrateará entre
// los contribuyentes por partes iguales", p. 152); an ascendant each spouse
// pays for counts whole for each ("cada uno de los contribuyentes se podrá
// aplicar la deducción íntegramente", p. 152). Box 3016, and the
// community's total 1479.
TEST(DeduccionesPorPersona, GastosDeMayoresODiscapacitadosDeIllesBalears) {
    const struct Caso {
        const char* codigo;
        HogarPersonas hogar;
        const char* conjunta;  // box 3016 of "__" ("" none)
        const char* suya;      // of "A_"
        const char* de_ella;   // of "B_"
    } casos[] = {
        // A single woman paying 2000 of day centre for each of her parents:
        // 800 each, capped at 660 each: 1320.
        {"P1", {"P1", false, "0", kMayores, kClaseMayores,
                {{2000, "2-Ascendiente", "D-Declarante", "."}, {2000, "2-Ascendiente", "D-Declarante", "."}}},
         "", "1320.00", ""},
        // A married man paying 1500 and 1000 for his parents: 600 + 400 =
        // 1000 in his return and in the joint one, in either order.
        {"P2", {"P2", true, "0", kMayores, kClaseMayores,
                {{1500, "2-Ascendiente", "D-Declarante", "."}, {1000, "2-Ascendiente", "D-Declarante", "."}}},
         "1000.00", "1000.00", ""},
        {"P3", {"P3", true, "0", kMayores, kClaseMayores,
                {{1000, "2-Ascendiente", "D-Declarante", "."}, {1500, "2-Ascendiente", "D-Declarante", "."}}},
         "1000.00", "1000.00", ""},
        // Both spouses entitled, as before: a disabled son of both, 3000:
        // each spouse's half, 1500, gives 600, capped at half of 660, 330;
        // the joint return 330 + 330.
        {"P4", {"P4", true, "0", kMayores, kClaseMayores,
                {{3000, "4-Descendiente discapacitado", "D-Declarante", "C-Cónyuge"}}},
         "660.00", "330.00", "330.00"},
        // ... and a mother of both, 3000: each half 1500 gives 600, under
        // each one's own 660; the joint return 1200.
        {"P5", {"P5", true, "0", kMayores, kClaseMayores,
                {{3000, "2-Ascendiente", "D-Declarante", "C-Cónyuge"}}},
         "1200.00", "600.00", "600.00"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        k.hogar.anadir(g);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        // A single taxpayer has his own return only.
        const auto distintas =
            k.hogar.casado ? s.distintas(q(k.codigo), {{"A_", 3016, k.suya}, {"A_", 1479, k.suya},
                                                       {"__", 3016, k.conjunta}, {"__", 1479, k.conjunta},
                                                       {"B_", 3016, k.de_ella}, {"B_", 1479, k.de_ella}})
                           : s.distintas(q(k.codigo), {{"A_", 3016, k.suya}, {"A_", 1479, k.suya}});
        EXPECT_TRUE(distintas.isEmpty()) << k.codigo << ": " << distintas.join(q("; ")).toStdString();
    }
}

// Illes Balears, the other items capped by person: the expenses of ELA,
// 100 % with "un límite conjunto ... respecto de un mismo sujeto" of 3500
// (p. 153; box 3416); and, for a taxpayer who died before 13 December
// 2024, the care of ascendants over 65, 40 % with "El límite de la deducción
// es por contribuyente y por persona que da derecho a su aplicación" of
// 3600 (pp. 150-151; box 3015). A single man paying 3000 for each of his
// two parents with ELA: 3000 + 3000 = 6000; one who died on 15 June paying
// 10000 for each parent's day centre: 4000 capped at 3600, twice, 7200.
TEST(DeduccionesPorPersona, OtrosLimitesPorPersonaDeIllesBalears) {
    const struct Caso {
        const char* codigo;
        HogarPersonas hogar;
        int casilla;
        const char* importe;
    } casos[] = {
        {"E1", {"E1", false, "0", kEla, kClaseEla,
                {{3000, "2-Ascendiente", "D-Declarante", "."}, {3000, "2-Ascendiente", "D-Declarante", "."}}},
         3416, "6000.00"},
        {"E2", {"E2", false, "15-06", kMayores, kClaseMayores,
                {{10000, "2-Ascendiente", "D-Declarante", "."}, {10000, "2-Ascendiente", "D-Declarante", "."}}},
         3015, "7200.00"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        k.hogar.anadir(g);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(s.casilla(q(k.codigo), q("A_"), k.casilla), q(k.importe)) << k.codigo;
}

// Illes Balears, the limits by taxpayer in the joint return and the amounts
// by person in every return: new shares, "6.000 euros por cada contribuyente
// de la unidad familiar que haya efectuado la inversión" (p. 154; box 1862);
// rent after a move for work, "440 euros anuales por contribuyente que cumpla
// los requisitos" (p. 135; box 1584); disability, 88 for each disabled
// person, which "cada uno tendrá derecho a aplicarse íntegramente" (p. 142;
// box 1478). A married man with a salary of 20.000, his wife without income.
// Each spouse's limit is his own: one's unused limit is not lent to the
// other.
TEST(DeduccionesPorPersona, LimitesPorContribuyenteDeIllesBalears) {
    const struct Caso {
        const char* codigo;
        HogarPersonas hogar;
        int casilla;
        const char* conjunta;
        const char* suya;
        const char* de_ella;
    } casos[] = {
        // Shares of 25.000 each: 30 % is 7.500 each, 6.000 each; the joint
        // return 15.000 against 12.000. His alone: 6.000 in the joint return.
        {"C1", {"C1", true, "0", "AccionesNuevasBaleares", nullptr,
                {{25000, nullptr, "D-Declarante", "."}, {25000, nullptr, "C-Cónyuge", "."}}},
         1862, "12000.00", "6000.00", "6000.00"},
        {"C2", {"C2", true, "0", "AccionesNuevasBaleares", nullptr, {{25000, nullptr, "D-Declarante", "."}}},
         1862, "6000.00", "6000.00", ""},
        // His 40.000 and her 5.000: 30 % is 12.000, capped at his 6.000, and
        // 1.500; the joint return 7.500, not 13.500 against 12.000.
        {"C6", {"C6", true, "0", "AccionesNuevasBaleares", nullptr,
                {{40000, nullptr, "D-Declarante", "."}, {5000, nullptr, "C-Cónyuge", "."}}},
         1862, "7500.00", "6000.00", "1500.00"},
        // Rents of 4.000 each: 15 % is 600 each, 440 each; the joint return
        // 1.200 against 880. His alone: 600 against 440.
        {"C3", {"C3", true, "0", "AlquilerTrasladoBaleares", nullptr,
                {{4000, nullptr, "D-Declarante", "."}, {4000, nullptr, "C-Cónyuge", "."}}},
         1584, "880.00", "440.00", "440.00"},
        {"C4", {"C4", true, "0", "AlquilerTrasladoBaleares", nullptr, {{4000, nullptr, "D-Declarante", "."}}},
         1584, "440.00", "440.00", ""},
        // His 4.000 and her 1.000: 600 capped at 440, and 150; jointly 590.
        {"C7", {"C7", true, "0", "AlquilerTrasladoBaleares", nullptr,
                {{4000, nullptr, "D-Declarante", "."}, {1000, nullptr, "C-Cónyuge", "."}}},
         1584, "590.00", "440.00", "150.00"},
        // A disabled son of both: 88 in each return.
        {"C5", {"C5", true, "0", "MinusvalidoBaleares", nullptr, {{1, nullptr, "D-Declarante", "C-Cónyuge"}}},
         1478, "88.00", "88.00", "88.00"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        k.hogar.anadir(g);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        const auto distintas = s.distintas(q(k.codigo), {{"__", k.casilla, k.conjunta}, {"A_", k.casilla, k.suya},
                                                         {"B_", k.casilla, k.de_ella}});
        EXPECT_TRUE(distintas.isEmpty()) << k.codigo << ": " << distintas.join(q("; ")).toStdString();
    }
}
