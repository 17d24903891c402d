// Castilla y León: the rows of Autonomicas08 through the dispatcher and the
// final stage of a slot. Expected values worked by hand from Castilla y León's
// per-row and final rules with the 2024 amounts of Decreto Legislativo 1/2013;
// the family boxes are seeded here.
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

// Runs the region's rows through the dispatcher and, apart from them, the final stage on seeded
// boxes. Both meet in the numbered boxes of a slot: a row leaves bases, counts and markers there,
// and the final stage replaces bases with limited deductions, often keeping the original base in
// another box. The family boxes that some rows depend on must be filled before the row is sent. In
// a joint return slot 0 is the joint one, and slots 1 and 2 are the declarant and the spouse.
class CastillaLeon : public calc::prueba::AutonomicasPrueba {
protected:
    void nuevo() override {
        AutonomicasPrueba::nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::CastillaLeon;
    }
    // Takes a vector rather than a braced list because FilasDeUnDeclarante puts its rows together
    // at run time.
    void repartir(const std::vector<calc::prueba::Columna>& columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila(columnas), Modalidad::SinDefinir);
    }
};

}  // namespace

// Rows of a declarant without spouse (individual slot 0, share 1).
TEST_F(CastillaLeon, FilasDeUnDeclarante) {
    struct Caso {
        // Seeded by the lambda itself before the row, since the row stage reads these boxes: with
        // 2050 at 2 the large family's 1500 becomes 750, and with 1469 at 2 both children of the
        // row are counted.
        std::vector<Esperado> familia;  // boxes of the family stages
        std::vector<calc::prueba::Columna> fila;
        // Each entry is box, slot and value, in that order.
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {{{1140, 0, 1}}, {{"FamiliaLeon", 4}}, {{1440, 0, 2100}, {2590, 0, 1}, {2591, 0, 1}},
         "large family of 4 with a member of 65 %: 600 + 1500"},
        {{}, {{"FamiliaLeon", 4}}, {{1440, 0, 1500}}, "large family of 4: 1500"},
        {{}, {{"FamiliaLeon", 7}}, {{1440, 0, 4500}}, "large family of 7: 2500 + 2 x 1000"},
        {{{2050, 0, 2}}, {{"FamiliaLeon", 4}, {"DonacionesLeon", 1000}, {"MovilidadSostenibleLeon", 100}},
         {{1440, 0, 750}, {1482, 0, 500}, {2591, 0, 2}, {1409, 0, 15}},
         "two ascendants: the share 0.5 for the rest of the row; the mobility untouched, 15 % of 100 (Manual "
         "práctico de Renta 2024, Parte 2, p. 289)"},
        {{{1469, 0, 2}}, {{"HijosLeon", 2}, {"NumeroOrdenLeon", 1}, {"Municipio5000Leon", kSi}},
         {{153, 0, 3490}, {2593, 0, 2}, {2592, 0, 2}, {3341, 0, 2}}, "two children in a small municipality: 1420 + 2070"},
        {{{1469, 0, 2}}, {{"HijosLeon", 2}, {"NumeroOrdenLeon", 1}, {"Municipio5000Leon", kSi}, {"HijosNacidosMinusvalidosLeon", kSi}},
         {{153, 0, 6980}}, "the same children with a disability: doubled"},
        {{{1469, 0, 2}}, {{"HijosLeon", 0.5}, {"NumeroOrdenLeon", 2}, {"Municipio5000Leon", QStringLiteral("No")}},
         {{153, 0, 737.5}, {2592, 0, 1}}, "half a child of order 2: 1475 x 0.5"},
        {{}, {{"HijosLeon", 1}, {"NumeroOrdenLeon", 2}}, {{2593, 0, 0}, {2827, 0, 2}},
         "the family counts fewer children than the order: 2827"},
        {{}, {{"Alquiler20CastillaLeon", 1000}, {"Alquiler25CastillaLeon", 2000}},
         {{1416, 0, 2000}, {1413, 0, 0}, {2581, 0, 2}, {1414, 0, 2000}}, "both rent columns: only the 25 % one"},
        {{}, {{"AdquisicionVivNuevaLeon", 1000}, {"FechaProyectoViviendaLeon", QStringLiteral("2011-08-31")}},
         {{1383, 0, 0}}, "project of 31-8-2011: too early"},
        {{}, {{"Contador", 6}, {"AdquisicionVivNuevaLeon", 1000}, {"FechaProyectoViviendaLeon", QStringLiteral("01/09/2011")}},
         {{1383, 0, 1000}, {1382, 0, 6}}, "project of 1-9-2011 qualifies"},
        {{}, {{"AdquisicionVivNuevaLeon", 1000}, {"FechaProyectoViviendaLeon", QStringLiteral("2012-12-31")}},
         {{1383, 0, 1000}}, "project of 31-12-2012 qualifies"},
        {{}, {{"AdquisicionVivNuevaLeon", 1000}, {"FechaProyectoViviendaLeon", QStringLiteral("2013-01-01")}},
         {{1383, 0, 0}}, "project of 1-1-2013: too late"},
    };
    comprobar(casos, [&](const Caso& k) {
        // An age of 30 lets the rent cases count as young; the spouse of 40 in the next test gets
        // nothing in box 1413.
        e.Contexto.EdadDeclarante = 30;
        for (const Esperado& x : k.familia) c(x.casilla, x.slot) = x.valor;
        // The case is const, so its columns are copied before the two Perceptor columns are added.
        // Every row of the table thus belongs to the declarant alone, and the cases need not
        // repeat it.
        std::vector<calc::prueba::Columna> fila = k.fila;
        fila.push_back({"Perceptor1", kDeclarante});
        fila.push_back({"Perceptor2", kNadie});
        repartir(fila);
    });
}

// Rows held by both spouses of a joint return.
TEST_F(CastillaLeon, FilasDeLosDosConyuges) {
    // One spouse on each side of the age limit, so that the joint rent and the two individual ones
    // differ.
    conjunta(30, 40);
    repartir({{"Contador", 2}, {"Perceptor1", kDeclarante}, {"Perceptor2", kConyuge},
              {"Alquiler20CastillaLeon", 1000}, {"MovilidadSostenibleLeon", 30000}});
    // 1000 x 0.5 in the joint slot.
    EXPECT_EQ(c(1413, 0), Moneda(500));  // one young spouse: K halved
    EXPECT_EQ(c(1413, 1), Moneda(500));  // the declarant of 30, share 0.5
    EXPECT_EQ(c(1413, 2), Moneda(0));    // the spouse of 40
    // A vehicle of 30000 of both: 15 % up to 4000 per vehicle jointly; the
    // declarant's half, 2250, up to his half of the limit (Manual práctico de
    // Renta 2024, Parte 2, p. 289).
    EXPECT_EQ(c(1409, 0), Moneda(4000));
    // 15 % of 30000 is 4500, cut to 4000 in the joint slot. The declarant's half is 15000, whose
    // 15 % is 2250, cut to 2000.
    EXPECT_EQ(c(1409, 1), Moneda(2000));
    EXPECT_EQ(c(2918, 0), Moneda(2));
}

// Text that is neither an amount nor a date stops the code.
TEST_F(CastillaLeon, TextoIlegibleParaElCodigo) {
    // A word in a numeric column must raise ErrorCalculo rather than count as 0. The second row
    // has a readable amount, so the date is the only text that can fail.
    EXPECT_THROW(repartir({{"Perceptor1", kDeclarante}, {"HijosLeon", QStringLiteral("dos")}}), ErrorCalculo);
    EXPECT_THROW(repartir({{"Perceptor1", kDeclarante}, {"AdquisicionVivNuevaLeon", 1000},
                           {"FechaProyectoViviendaLeon", QStringLiteral("septiembre")}}),
                 ErrorCalculo);
}

// Each case seeds the boxes a row would have left, runs the final stage once on slot 0 and
// compares the listed boxes. Limits used up in order are the delicate part: box 1482 takes 1500 of
// the 2000 allowed, so only 500 of the 800 in box 1483 remains, and 15 % of each gives 225 and 75.
TEST_F(CastillaLeon, EtapaFinal) {
    struct Caso {
        bool conjunta;
        // Matters for the nursery cases, which expect the same 820 for a woman's individual slot
        // and for a joint slot with a male declarant.
        const char* sexo;
        std::vector<Esperado> antes;
        // Where a deduction replaces its base, the base is checked too: 1244 ends at 150 while
        // 2586 keeps the 1000. In the last case the quota of 1000 is spent on box 1710, which
        // leaves 500; with the 300 pending that makes the 800 of box 1788.
        std::vector<Esperado> despues;
        const char* fuente;
    } casos[] = {
        {false, "M", {{167, 0, 20000}, {1482, 0, 1500}, {1483, 0, 800}}, {{1482, 0, 225}, {1483, 0, 75}},
         "donations 1500 / 800 within 2000: 15 % of 1500 and of 500"},
        {false, "M", {{190, 0, 18900}, {1244, 0, 1000}}, {{1244, 0, 150}, {2586, 0, 1000}}, "18900 passes"},
        {false, "M", {{190, 0, 18900.01}, {1244, 0, 1000}, {1482, 0, 100}, {1500, 0, 400}, {746, 0, 1}, {153, 0, 1010}},
         {{1244, 0, 0}, {1482, 0, 0}, {1500, 0, 0}, {746, 0, 505}, {2594, 0, 400}},
         "18900.01 clears, but for the multiple birth, which has no income limit (Manual práctico de Renta 2024, "
         "Parte 2, pp. 267 and 268)"},
        {false, "M", {{418, 0, 1}, {1500, 0, 2000}, {1552, 0, 500}}, {{1500, 0, 820}, {1571, 0, 820}},
         "nursery 2000 less 500 of the state part: 1320 - 500"},
        {true, "H", {{418, 0, 1}, {1500, 0, 2000}, {1552, 0, 500}}, {{1500, 0, 820}, {1571, 0, 820}},
         "the same in a joint slot of a male declarant: the limit less the state part the return has (Manual "
         "práctico de Renta 2024, Parte 2, p. 269)"},
        {false, "M", {{1500, 0, 2000}}, {{1500, 0, 322}, {2594, 0, 2000}}, "child care: 30 % capped at 322"},
        {true, "M", {{1409, 0, 8000}, {2918, 0, 1}}, {{1409, 0, 8000}},
         "two vehicles of 4000 each: 4000 per vehicle, not per return (Manual práctico de Renta 2024, Parte 2, p. 289)"},
        {false, "M", {{746, 0, 2}, {153, 0, 1010}, {48, 0, 5000}}, {{746, 0, 505}}, "multiple birth of two: half"},
        {false, "M", {{1243, 0, 1}}, {{1243, 0, 3625}}, "international adoption"},
        {false, "M", {{48, 0, 1000}, {1710, 0, 1500}, {1800, 0, 300}},
         {{1788, 0, 800}, {1872, 0, 0}, {1785, 0, 1500}},
         "quota of 1000: 500 of box 1710 and the 300 pending kept in box 1788"},
    };
    comprobar(casos, [&](const Caso& k) {
        // Must come before the calculation, as it alone makes the case joint: the call below
        // passes Modalidad::Individual every time.
        if (k.conjunta) conjunta();
        conSalarios();
        // Set for each case, after comprobar has prepared it and before the final stage reads it.
        e.Contexto.SexoDeclarante = QString::fromLatin1(k.sexo);
        trabajador->CalcularAutonomiasGeneral(ctx, 0, Comunidad::CastillaLeon, 0, Modalidad::Individual);
    });
}
