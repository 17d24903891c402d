// Principado de Asturias: the rows of Autonomicas03 through the dispatcher
// and the Asturias rules of the final stage. Expected values worked by hand
// from the Asturias per-row and final rules and the amounts of DL 2/2014; the
// family boxes are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

using namespace vex;
using namespace vex::calc;

using Asturias = calc::prueba::AutonomicasPrueba;

namespace {

using calc::prueba::kDeclarante;
using calc::prueba::kConyuge;
using calc::prueba::kNadie;
using calc::prueba::Esperado;

}  // namespace

// ---------------------------------------------------------------------------
// Rows.

// A single buyer keeps the whole limit of 5000 (Manual práctico de Renta
// 2024, Parte 2, p. 85: "Límite máximo: 5.000 euros").
TEST_F(Asturias, ViviendaProtegidaDeUnSoltero) {
    e.Contexto.ComunidadCalculo = Comunidad::Asturias;
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Soltero;
    trabajador->RepartirDeduccionesAutonomicas(ctx,
                                               calc::prueba::fila({{"Perceptor1", kDeclarante},
                                                             {"Perceptor2", kNadie},
                                                             {"ViviendaProtegidaAsturias", 3000},
                                                             {"ViviendaProtegidaPendienteAsturias", 700}}),
                                               Modalidad::Individual);
    EXPECT_EQ(c(1865), Moneda(1));
    EXPECT_EQ(c(2912), Moneda(3000));  // within 5000 x 1
    EXPECT_EQ(c(3086), Moneda(700));
}

// A couple's rows: the joint return (slot 0) at share 1, each spouse's
// return (slots 1 and 2) at 0.5 for a row of both.
TEST_F(Asturias, FilasDeUnMatrimonio) {
    struct Caso {
        std::vector<Fila> filas;
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"DiasAcogimientoAsturias", 90}})},
         {{1734, 0, 0}, {2490, 0, 0}, {2492, 0, 0}}, "fostering of adults, 90 days: nothing"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"DiasAcogimientoAsturias", 91}})},
         {{1734, 0, 250}, {1734, 1, 125}, {2490, 1, 0.5}, {2492, 0, 1}}, "91 days: 250 x share"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"DiasAcogimientoAsturias", 183}})},
         {{1734, 0, 500}, {1734, 2, 250}, {2491, 2, 0.5}}, "183 days: 500 x share"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"GastosTransporteAsturias", 60}}),
          calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"GastosTransporteAsturias", 70}})},
         {{778, 0, 130}, {778, 1, 100}},
         "transport 60 + 70, unshared: capped at 100, in a couple's joint return at 100 a spouse (Manual práctico de "
         "Renta 2024, Parte 2, p. 100; the final stage keeps what each spouse's return took)"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AlquilerViviendaAsturias", 6000}})},
         {{439, 0, 6000}, {439, 1, 3000}, {3084, 0, 0}, {3084, 1, 2}, {1610, 0, 2}, {1414, 0, 6000}, {1128, 0, 6000}},
         "rent of both: the joint return splits by spouse, each individual return takes code 2"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"GastosVitalesAsturias", 2500}})},
         {{3449, 0, 2000}, {3449, 1, 2000}}, "living expenses 2500 of a declarant of 26: 2000"},
        {{calc::prueba::fila({{"Perceptor1", kConyuge}, {"Perceptor2", kNadie}, {"GastosVitalesAsturias", 2500}})},
         {{3449, 0, 0}, {3450, 0, 0}, {3451, 0, 0}}, "the same of a spouse of 37: nothing"},
        {{calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kNadie}, {"ViviendaRuralDespoblaAsturias", 8000}})},
         {{2905, 0, 4000}, {2906, 0, 1}, {2915, 0, 0.1}, {2905, 1, 4000}, {2915, 1, 0.1}},
         "depopulated area, letter C, one young person at share 1: half, in the joint and the declarant's return"},
    };
    comprobar(casos, [&](const Caso& k) {
        conjunta(26, 37);
        e.Contexto.ComunidadCalculo = Comunidad::Asturias;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        for (const Fila& f : k.filas) trabajador->RepartirDeduccionesAutonomicas(ctx, f, Modalidad::Conjunta);
    });
}

TEST_F(Asturias, AlquilerDeAmbosEnLaConjunta) {
    conjunta();
    e.Contexto.ComunidadCalculo = Comunidad::Asturias;
    trabajador->RepartirDeduccionesAutonomicas(
        ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {"AlquilerViviendaAsturias", 6000}}),
        Modalidad::Conjunta);
    EXPECT_EQ(e.TotalesPersona[1].AlquilerPersona, Moneda(3000));
    EXPECT_EQ(e.TotalesPersona[2].AlquilerPersona, Moneda(3000));
    c(190) = 30000;
    trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Asturias, Modalidad::Conjunta);
    // Both spouses hold a base: 2500 each, 10 %.
    EXPECT_EQ(c(439), Moneda(500));
    EXPECT_EQ(c(3084), Moneda(2));
    EXPECT_EQ(c(1136), Moneda(500));
    EXPECT_EQ(c(1428), Moneda(6000));
}

// Joint taxation ("C"): the joint return takes each spouse's base with the
// per-person cap; the individual returns worked out beside it for comparison
// take their own share as under individual taxation (the agency's 2024
// manual: 10 % of the rent, at most 500 in individual and in joint
// taxation, deducted by its holders; the cap shared between two holders).
// A couple of 26 and 37, every row held by both; the rent of the one "de
// hasta 35 años" at 30 % (Manual práctico de Renta 2024, Parte 2, p. 86).
TEST_F(Asturias, IndividualesDeUnaTributacionConjunta) {
    struct Caso {
        const char* columna;
        double importe;
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {"AlquilerViviendaAsturias", 6000, {{439, 0, 1000}, {439, 1, 750}, {439, 2, 250}},
         "rent 6000: 30 % of the declarant's 2500 + 10 % of the spouse's 2500 jointly; each return its rate of its "
         "3000 capped at 2500 (code 2)"},
        {"AlquilerViviendaRuralAsturias", 1000, {{425, 0, 300}, {425, 1, 150}, {425, 2, 150}},
         "rural rent 1000: 30 % of 500 + 500 jointly; 30 % of each return's 500"},
        {"ViviendaRuralDespoblaAsturias", 8000, {{2908, 0, 600}, {2908, 1, 400}, {2908, 2, 200}},
         "depopulated area 8000: 4000 at 10 % for the young declarant and 4000 at 5 % for the spouse; "
         "each return its own 4000 at its own rate"},
    };
    comprobar(casos, [&](const Caso& k) {
        conjunta(26, 37);
        e.Contexto.ComunidadCalculo = Comunidad::Asturias;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        trabajador->RepartirDeduccionesAutonomicas(
            ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge}, {k.columna, k.importe}}),
            Modalidad::Conjunta);
        for (int slot = 0; slot < 3; ++slot)
            trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, slot, Comunidad::Asturias, Modalidad::Conjunta);
    });
}

// The row's category sets the pass's large family only when it is more than
// a letter.
TEST_F(Asturias, CategoriaDeFamiliaNumerosa) {
    struct Caso {
        const char* categoria;
        int grado;
    } casos[] = {{"G", 0}, {"G-General", 1}, {"E-Especial", 2}, {"X-Otra", 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.categoria);
        nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Asturias;
        trabajador->RepartirDeduccionesAutonomicas(
            ctx,
            calc::prueba::fila({{"Perceptor1", kDeclarante}, {"CategoriaFamiliaNumerosaAsturias", QString::fromLatin1(k.categoria)}}),
            Modalidad::Individual);
        EXPECT_EQ(e.Contexto.CategoriaFamiliaNumerosaCalculo, k.grado);
    }
}

// A failure stops the code: an unreadable amount throws, as for every worker.
TEST_F(Asturias, UnImporteIlegibleParaElCodigo) {
    e.Contexto.ComunidadCalculo = Comunidad::Asturias;
    EXPECT_THROW(trabajador->RepartirDeduccionesAutonomicas(
                     ctx, calc::prueba::fila({{"Perceptor1", kDeclarante}, {"GastosTransporteAsturias", QStringLiteral("x")}}),
                     Modalidad::Individual),
                 ErrorCalculo);
}

// ---------------------------------------------------------------------------
// Final stage of a single declarant's return.

TEST_F(Asturias, EtapaFinal) {
    struct Caso {
        std::vector<Esperado> antes;
        std::vector<Esperado> despues;
        const char* fuente;
        int edad = 50;  // the declarant's
    } casos[] = {
        {{{48, 0, 1000}, {3086, 0, 400}, {2912, 0, 900}}, {{438, 0, 1000}, {2914, 0, 300}, {3089, 0, 0}},
         "protected dwelling: Q = 1000, 400 pending then 600 of 900"},
        {{{48, 0, 300}, {3086, 0, 400}}, {{438, 0, 300}, {3089, 0, 100}, {3086, 0, 0}},
         "pending 400 against Q = 300"},
        {{{48, 0, 1000}, {3086, 0, 400}, {2912, 0, 900}, {1337, 0, 1000}}, {{1337, 0, 300}, {438, 0, 700}},
         "forest 30 % of 1000 charged first: Q = 700"},
        {{{185, 0, 28000}, {3449, 0, 2000}}, {{3452, 0, 2000}}, "185 + 186 = 28000: 3452 set"},
        {{{185, 0, 28000.01}, {3449, 0, 2000}}, {{3452, 0, 0}}, "28000.01: not set"},
        {{{190, 0, 20000}, {439, 0, 6000}, {425, 0, 1000}, {3084, 0, 1}},
         {{439, 0, 500}, {425, 0, 0}, {1136, 0, 500}}, "the plain rent excludes the rural one: 10 % of 5000"},
        {{{190, 0, 20000}, {425, 0, 1000}, {3084, 0, 2}}, {{439, 0, 300}, {425, 0, 300}},
         "rural rent: 30 % of 1000 into 425, and into 439"},
        {{{190, 0, 35000.01}, {439, 0, 6000}, {1414, 0, 6000}, {435, 0, 500}}, {{439, 0, 0}, {435, 0, 0}, {1414, 0, 0}},
         "rent above the limit"},
        {{{3351, 0, 1500}, {190, 0, 20000}}, {{3352, 0, 1000}}, "emancipation of a declarant of 30 capped at 1000", 30},
        {{{1337, 0, 5000}}, {{2493, 0, 5000}, {1337, 0, 1000}}, "forest: 30 % of 5000 capped at 1000"},
        {{{3092, 0, 20000}}, {{3090, 0, 3000}}, "electric vehicle: 15 %"},
        {{{60, 0, 1}, {1468, 0, 1}, {1445, 0, 1}, {185, 0, 30000}}, {{1706, 0, 500}}, "single parent"},
        {{{60, 0, 1}, {1468, 0, 1}, {185, 0, 30000}, {1706, 0, 500}}, {{1706, 0, 0}}, "single parent without the row"},
    };
    comprobar(casos, [&](const Caso& k) {
        e.Contexto.ComunidadCalculo = Comunidad::Asturias;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Soltero;
        e.Contexto.EdadDeclarante = k.edad;
        // Her son of 10 gives her the descendants' minimum, no one else
        // living with them.
        EstadoCalculo::DescendienteConMinimo hijo;
        hijo.miembroUnidad = true;
        hijo.edad = 10;
        e.CuotasMinimoDescendientes[0].push_back(hijo);
        trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, Comunidad::Asturias, Modalidad::Individual);
    });
}
