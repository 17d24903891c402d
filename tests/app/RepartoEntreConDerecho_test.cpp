// A regional deduction that two spouses may share is divided only between
// those who have the right to it: a spouse whose own base (or age) leaves
// the other without the right takes the whole amount, or the whole limit, in
// his own return (Manual práctico de Renta 2024, Parte 2, each row's page).
// Each household is a married couple of the community, both with a salary
// (one of 0: none), the deduction's row, child or title of both; its twin with both spouses
// entitled keeps the halves. Every household is checked in its three
// returns: joint ("__"), his ("A_") and hers ("B_"). A wife marked as no
// taxpayer («No contribuyente» «Sí») leaves the unit no joint return, which
// needs "todos sus miembros ... contribuyentes" (Manual práctico de Renta
// 2024, Parte 1, p. 159): "__" of those households holds nothing.
//
// A salary S gives S - 2000 (art. 19.2.f LIRPF) less the reduction of art.
// 20 LIRPF on the yield S (Manual práctico de Renta 2024, Parte 1, p. 258:
// 7302 up to 14852, 7302 - 1.75 x the excess up to 17673.52, 2364.34 - 1.14 x
// the excess up to 19747.50, none above): 14000 gives a base of 4698, 15000
// gives 5957, 18000 gives 14007.85, 22000 gives 20000, 36000 gives 34000. A
// joint return takes the reduction once, on the spouses' yields together:
// 15000 and 14000 give 27000.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// A field of the deduction's row of both spouses.
struct Campo {
    const char* columna = nullptr;
    double valor = 0;
    const char* texto = nullptr;  // a field of the screen's lists ("4-Descendiente ...") in place of the amount
};

struct Matrimonio {
    const char* codigo;
    const char* comunidad;  // "01" Andalucía ...
    double salarioEl, salarioElla;
    const char* tabla;               // the community's row of both spouses ("" none) ...
    Campo campos[3];                 // ... and its fields
    const char* hijos[3];            // birth dates of the children of both
    const char* familiaNumerosa;     // the title's category ("" none) ...
    int ascendientes;                // ... and its number of ascendants (0: not typed)
    int casilla;
    const char* conjunta, *el, *ella;  // the box in each return ("" zero)
    const char* fuente;
    const char* nacidoEl = "1990-03-01";    // the spouses' birth dates
    const char* nacidaElla = "1991-05-01";
    const char* tributacion = ".";          // "I-Individual": the spouses file apart
    double guarderia = 0;  // the nursery paid for each child (Murcia)
    double discapacidadHijos = 0;  // the children's degree of disability
    const char* noContribuyente = "No";  // the spouse's row: "Sí" she is no taxpayer
    const char* comunidadElla = "";  // her member row's community ("" blank)
    double materialEscolar = 0;  // the school expenses paid for each child (Andalucía's educational expenses)
};

void anadir(const prueba::HogarPrueba& h, const Matrimonio& k) {
    const QString codigo = q(k.codigo);
    prueba::Columnas contribuyente = {{q("Codigo"), codigo},
                                      {q("FechaNacimiento"), q(k.nacidoEl)},
                                      {q("ComunidadAutonoma"), q(k.comunidad)},
                                      {q("EstadoCivil"), q("C-Casado")},
                                      {q("TributacionIRPF"), q(k.tributacion)},
                                      {q("NIF"), q("11111111H")}};
    if (*k.familiaNumerosa) {
        contribuyente.push_back({q("NumeroFamiliaNumerosa"), q("01/123456")});
        contribuyente.push_back({q("CategoriaFamiliaNumerosa"), q(k.familiaNumerosa)});
        if (k.ascendientes > 0) contribuyente.push_back({q("NumeroAscendientes"), importe(k.ascendientes)});
    }
    h.fila(q("Contribuyentes"), contribuyente);
    h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("FechaNacimiento"), q(k.nacidaElla)},
                             {q("NIF"), q("22222222J")},
                             {q("ConyugeNoContribuyente"), q(k.noContribuyente)},
                             {q("ComunidadAutonoma"), q(k.comunidadElla)},
                             {q("Calcular"), kSi}});
    for (const char* nacimiento : k.hijos) {
        if (!nacimiento) break;
        h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q(nacimiento)},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Guarderias"), importe(k.guarderia)},
                                 {q("MaterialEscolar"), importe(k.materialEscolar)},
                                 {q("Discapacidad"), importe(k.discapacidadHijos)},
                                 {q("Perceptor"), q(".")},
                                 {q("Calcular"), kSi}});
    }
    for (const auto& [perceptor, salario] : {std::pair{"D-Declarante", k.salarioEl}, std::pair{"C-Cónyuge", k.salarioElla}})
        if (salario > 0)
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                               {q("Perceptor"), q(perceptor)},
                                               {q("Ingresos"), importe(salario)},
                                               {q("Calcular"), kSi}});
    if (!*k.tabla) return;
    prueba::Columnas fila = {{q("Codigo"), codigo},
                             {q("Perceptor1"), q("D-Declarante")},
                             {q("Perceptor2"), q("C-Cónyuge")},
                             {q("Calcular"), kSi}};
    for (const Campo& c : k.campos)
        if (c.columna) fila.push_back({q(c.columna), c.texto ? q(c.texto) : importe(c.valor)});
    h.fila(q(k.tabla), fila);
}

// Madrid's row of his 2000 of contributions for a domestic employee who
// cares for their child under three (box 1081).
void empleadaDeHogarMadrid(const prueba::HogarPrueba& h, const char* codigo) {
    h.fila(q("Autonomicas12"), {{q("Codigo"), q(codigo)},
                                {q("Perceptor1"), q("D-Declarante")},
                                {q("Perceptor2"), q(".")},
                                {q("CuidadoHijosMenoresMadrid"), importe(2000)},
                                {q("Calcular"), kSi}});
}

void comprobar(const prueba::SalidaCalculo& s, const Matrimonio& k) {
    SCOPED_TRACE(k.fuente);
    const QString codigo = q(k.codigo);
    EXPECT_EQ(s.casilla(codigo, q("__"), k.casilla).toStdString(), k.conjunta) << "conjunta";
    EXPECT_EQ(s.casilla(codigo, q("A_"), k.casilla).toStdString(), k.el) << "él";
    EXPECT_EQ(s.casilla(codigo, q("B_"), k.casilla).toStdString(), k.ella) << "ella";
}

// The households of `casos`, calculated in one run, each checked in its
// three returns.
template <std::size_t N>
void calcularYComprobar(const Matrimonio (&casos)[N]) {
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, anadir);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
}

}  // namespace

// The other spouse has no right, so the one entitled takes the whole amount
// (or the whole limit) in his own return; the twin with both entitled keeps
// the halves.
TEST(RepartoEntreConDerecho, ElOtroConyugeSinDerecho) {
    const Matrimonio casos[] = {
        // Birth (p. 40): 200 a child, bases "no superior a" 25000 / 30000. He
        // 14007.85, she 34000, jointly above 30000: all 200 his.
        {"AN1", "01", 18000, 36000, "", {}, {"2024-03-10"}, "", 0, 784, "", "200.00", "",
         "Andalucía, nacimiento, ella por encima de 25000 (p. 40)"},
        // Both entitled (5957 and 4698; jointly 27000): 100 + 100, 200 jointly.
        {"AN2", "01", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 784, "200.00", "100.00", "100.00",
         "Andalucía, nacimiento, ambos con derecho (p. 40)"},
        // The same birth typed on the regional screen.
        {"AN3", "01", 18000, 36000, "Autonomicas01", {{"NumeroHijosAyudaAndalucia", 1}}, {}, "", 0, 784, "", "200.00", "",
         "Andalucía, nacimiento en la pantalla autonómica (p. 40)"},
        // International adoption (p. 41): 600 a child, bases up to 80000 /
        // 100000. He 48000, she 98000, jointly above 100000.
        {"AN4", "01", 50000, 100000, "Autonomicas01", {{"AdopcionInternacionalAndalucia", 1}}, {}, "", 0, 426, "",
         "600.00", "", "Andalucía, adopción internacional, ella por encima de 80000 (p. 41)"},
        // Both entitled (38000 and 48000; jointly within 100000).
        {"AN5", "01", 40000, 50000, "Autonomicas01", {{"AdopcionInternacionalAndalucia", 1}}, {}, "", 0, 426, "600.00",
         "300.00", "300.00", "Andalucía, adopción internacional, ambos con derecho (p. 41)"},
        // Large family of the general category (p. 43): 200, "íntegramente"
        // to the spouse whose partner's base is above 25000.
        {"AN6", "01", 18000, 36000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 775, "",
         "200.00", "", "Andalucía, familia numerosa, ella por encima de 25000 (p. 43)"},
        // Galicia, rent (pp. 344-345): 10 % of the rent, at most 300 a
        // contract, for a tenant of 35 or less with a base within 22000;
        // "cuando dos contribuyentes tengan derecho" it is prorated. A rent
        // of 4000 of both: his half 2000 gives 200 against his whole 300 when
        // her base 34000 leaves her without the right; jointly 54000.
        {"GA1", "11", 22000, 36000, "Autonomicas11", {{"AlquilerViviendaGalicia", 4000}}, {}, "", 0, 1505, "",
         "200.00", "", "Galicia, alquiler, ella por encima de 22000 (p. 345)"},
        // Both entitled (20000 and 14007.85): 200 each against half of 300;
        // jointly 38000, above 22000.
        {"GA2", "11", 22000, 18000, "Autonomicas11", {{"AlquilerViviendaGalicia", 4000}}, {}, "", 0, 1505, "",
         "150.00", "150.00", "Galicia, alquiler, ambos con derecho (p. 345)"},
        // Galicia, child care (p. 342): 30 % of a nursery of 3000 for a child
        // of 2023, at most 400, while the base less the minimums "no
        // sobrepase" 22000 (31000 jointly); "cuando más de un contribuyente
        // tenga derecho ... su importe se prorrateará entre ellos". Each
        // spouse's regional minimums: 5789 and half of 2503 + 2920, 8500.50.
        // He 20000 - 8500.50 = 11499.50; she 34000 - 8500.50 = 25499.50, no
        // right: his 900 limited to 400. Jointly 56000 - 11212 = 44788.
        {"GA3", "11", 22000, 36000, "Autonomicas11", {{"CuidadoHijosMenoresGalicia", 3000}}, {"2023-06-01"}, "", 0,
         1146, "", "400.00", "", "Galicia, cuidado de hijos, ella por encima de 22000 (p. 342)"},
        // Both entitled (hers 14007.85 - 8500.50 = 5507.35): 30 % of 1500 =
        // 450 each against half of 400; jointly 38000 - 11212 = 26788 within
        // 31000: 900 limited to 400.
        {"GA4", "11", 22000, 18000, "Autonomicas11", {{"CuidadoHijosMenoresGalicia", 3000}}, {"2023-06-01"}, "", 0,
         1146, "400.00", "200.00", "200.00", "Galicia, cuidado de hijos, ambos con derecho (p. 342)"},
        // Comunitat Valenciana: the birth, the nursery and the rent ask a
        // liquidable base (general and savings) "no superior a 30.000" apart
        // and 47.000 jointly, whole below 27.000 / 44.000, and those above it
        // "no se toman en consideración a efectos del prorrateo" (pp. 474,
        // 480, 481 and 501). He 14007.85; she 40000 - 2000 = 38000; jointly
        // 58000 - 4000 - 3400 (art. 84.2.3º LIRPF) = 50600, above 47000.
        // Birth (p. 474: 300 a child, "su importe se prorrateará entre
        // ellos"): all 300 his.
        {"VA1", "17", 18000, 40000, "", {}, {"2024-03-10"}, "", 0, 1453, "", "300.00", "",
         "Valencia, nacimiento, ella por encima de 30000 (p. 474)"},
        // Both entitled (5957 and 4698; jointly 27000 - 3400): 150 + 150.
        {"VA2", "17", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 1453, "300.00", "150.00", "150.00",
         "Valencia, nacimiento, ambos con derecho (p. 474)"},
        // The same birth typed on the regional screen.
        {"VA3", "17", 18000, 40000, "Autonomicas17", {{"HijosValencia", 1}}, {}, "", 0, 1453, "", "300.00", "",
         "Valencia, nacimiento en la pantalla autonómica (p. 474)"},
        // A child born in 2023, in the first of the two years after (p. 475).
        {"VA4", "17", 18000, 40000, "", {}, {"2023-05-01"}, "", 0, 1453, "", "300.00", "",
         "Valencia, nacimiento del año anterior, ella por encima de 30000 (p. 475)"},
        // Twins (p. 476: 246 a multiple birth, bases "no superior a" 30.000 /
        // 47.000, whole below 27.000, "su importe se prorrateará entre ellos
        // por partes iguales" when more than one has the right): all 246 his.
        {"VA19", "17", 18000, 40000, "", {}, {"2024-03-10", "2024-03-10"}, "", 0, 1510, "", "246.00", "",
         "Valencia, parto múltiple, ella por encima de 30000 (p. 476)"},
        {"VA20", "17", 15000, 14000, "", {}, {"2024-03-10", "2024-03-10"}, "", 0, 1510, "246.00", "123.00", "123.00",
         "Valencia, parto múltiple, ambos con derecho (p. 476)"},
        // A child born with a disability of 65 (pp. 477-478: 246 for the only
        // one, the same limits, "cuando ambos progenitores ... tengan
        // derecho ... se prorrateará por partes iguales"): all 246 his.
        {"VA21", "17", 18000, 40000, "", {}, {"2024-03-10"}, "", 0, 1511, "", "246.00", "",
         "Valencia, hijo con discapacidad, ella por encima de 30000 (p. 478)", "1990-03-01", "1991-05-01", ".", 0, 65},
        {"VA22", "17", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 1511, "246.00", "123.00", "123.00",
         "Valencia, hijo con discapacidad, ambos con derecho (p. 478)", "1990-03-01", "1991-05-01", ".", 0, 65},
        // The same child with a brother of 2018 with a disability of 65 (p.
        // 477: 303 "cuando el hijo ... tenga, al menos, un hermano" with a
        // disability): all 303 his.
        {"VA23", "17", 18000, 40000, "", {}, {"2024-03-10", "2018-01-01"}, "", 0, 1511, "", "303.00", "",
         "Valencia, hijo con discapacidad y hermano con discapacidad, ella por encima de 30000 (p. 477)", "1990-03-01",
         "1991-05-01", ".", 0, 65},
        // Nursery (pp. 480-481: 15 %, limit 297 a child, "su límite se
        // prorrateará"): his half of 3000 gives 225 under the whole 297.
        {"VA5", "17", 18000, 40000, "Autonomicas17", {{"GuarderiaValencia", 3000}}, {"2023-05-01"}, "", 0, 1608, "",
         "225.00", "", "Valencia, guardería, ella por encima de 30000 (p. 481)"},
        // Both entitled: 225 each under 148.50; jointly 450 under 297.
        {"VA6", "17", 15000, 14000, "Autonomicas17", {{"GuarderiaValencia", 3000}}, {"2023-05-01"}, "", 0, 1608,
         "297.00", "148.50", "148.50", "Valencia, guardería, ambos con derecho (p. 481)"},
        // The same two households filing apart.
        {"VA5I", "17", 18000, 40000, "Autonomicas17", {{"GuarderiaValencia", 3000}}, {"2023-05-01"}, "", 0, 1608, "",
         "225.00", "", "Valencia, guardería por separado, ella por encima de 30000 (p. 481)", "1990-03-01",
         "1991-05-01", "I-Individual"},
        {"VA6I", "17", 15000, 14000, "Autonomicas17", {{"GuarderiaValencia", 3000}}, {"2023-05-01"}, "", 0, 1608, "",
         "148.50", "148.50", "Valencia, guardería por separado, ambos con derecho (p. 481)", "1990-03-01",
         "1991-05-01", "I-Individual"},
        // Rent of the habitual dwelling of two spouses above 35 (pp. 499 and
        // 501: 20 %, limit 800, "el límite se prorrateará"): his half of
        // 6000 gives 600 under the whole 800.
        {"VA7", "17", 18000, 40000, "Autonomicas17", {{"ArrendamientoValencia", 6000}}, {}, "", 0, 1294, "",
         "600.00", "", "Valencia, arrendamiento, ella por encima de 30000 (p. 501)", "1970-03-01", "1971-05-01"},
        // Both entitled: 600 each under 400; jointly 1200 under 800.
        {"VA8", "17", 15000, 14000, "Autonomicas17", {{"ArrendamientoValencia", 6000}}, {}, "", 0, 1294, "800.00",
         "400.00", "400.00", "Valencia, arrendamiento, ambos con derecho (p. 501)", "1970-03-01", "1971-05-01"},
        // An ascendant over 75 living with both (pp. 487-488: 197 each, bases
        // "no superior a" 30.000, "cuando más de un contribuyente declarante
        // tenga derecho ... respecto de los mismos ascendientes, el importe de
        // la misma se prorrateará"): all 197 his.
        {"VA24", "17", 18000, 40000, "Autonomicas17", {{"AscendientesValencia", 1}}, {}, "", 0, 1417, "", "197.00",
         "", "Valencia, ascendientes, ella por encima de 30000 (p. 488)"},
        {"VA25", "17", 15000, 14000, "Autonomicas17", {{"AscendientesValencia", 1}}, {}, "", 0, 1417, "197.00",
         "98.50", "98.50", "Valencia, ascendientes, ambos con derecho (p. 488)"},
        // School material (pp. 521-522: 110 a child, "su importe se
        // prorrateará"): all 110 his.
        {"VA9", "17", 18000, 40000, "Autonomicas17", {{"HijosMaterialEscolarValencia", 1}}, {"2015-06-01"}, "", 0, 734,
         "", "110.00", "", "Valencia, material escolar, ella por encima de 30000 (p. 522)"},
        {"VA10", "17", 15000, 14000, "Autonomicas17", {{"HijosMaterialEscolarValencia", 1}}, {"2015-06-01"}, "", 0,
         734, "110.00", "55.00", "55.00", "Valencia, material escolar, ambos con derecho (p. 522)"},
        // Health expenses of a member, 30 % of the mouth's up to 150 a
        // taxpayer, bases "no superior a 32.000" (pp. 543-544: "su importe se
        // prorrateará"): his is the whole 800, 240 under 150; she 38000.
        {"VA11", "17", 18000, 40000, "Autonomicas17",
         {{"GastoSaludValencia", 800}, {"TipoGastoSaludValencia", 0, "3-Gastos vinculados con salud bucodental"}}, {}, "", 0, 3300, "", "150.00", "",
         "Valencia, gastos de salud, ella por encima de 32000 (p. 544)"},
        // Both entitled: 400 each, 120; jointly 120 + 120.
        {"VA12", "17", 15000, 14000, "Autonomicas17", {{"GastoSaludValencia", 800}, {"TipoGastoSaludValencia", 0, "3-Gastos vinculados con salud bucodental"}},
         {}, "", 0, 3300, "240.00", "120.00", "120.00", "Valencia, gastos de salud, ambos con derecho (p. 544)"},
        // Repairs after the DANA (pp. 550-551: 100 % of what each paid,
        // limit 2.000, bases up to 45.000 / 60.000, "el límite se
        // prorrateará"), the amount applied (box 3524): he 25000, whose
        // regional quota holds it; she 48000; jointly 77000 - 4000 - 3400 =
        // 69600. His half of 3000 under the whole 2000.
        {"VA13", "17", 27000, 50000, "Autonomicas17", {{"TemporalDANAValencia", 3000}}, {}, "", 0, 3524, "",
         "1500.00", "", "Valencia, DANA, ella por encima de 45000 (p. 551)"},
        // Both entitled (25000 each; jointly 46600): 1500 each under 1000;
        // jointly 3000 under 2000.
        {"VA14", "17", 27000, 27000, "Autonomicas17", {{"TemporalDANAValencia", 3000}}, {}, "", 0, 3524, "2000.00",
         "1000.00", "1000.00", "Valencia, DANA, ambos con derecho (p. 551)"},
        // An electric bicycle of both, 2000 (p. 533: 10 %, maximum base
        // 1.540 a taxpayer, "debería prorratearse entre ellos"): his 1000
        // under the whole 1540.
        {"VA17", "17", 18000, 40000, "Autonomicas17",
         {{"TipoVehiculoElectricoValencia", 1}, {"ElectrificacionBicisValencia", 2000}}, {}, "", 0, 1875, "",
         "100.00", "", "Valencia, bicicleta de ambos, ella por encima de 30000 (p. 533)"},
        // Both entitled: 1000 each under 770; jointly each 1000 under 1540.
        {"VA18", "17", 15000, 14000, "Autonomicas17",
         {{"TipoVehiculoElectricoValencia", 1}, {"ElectrificacionBicisValencia", 2000}}, {}, "", 0, 1875, "200.00",
         "77.00", "77.00", "Valencia, bicicleta de ambos, ambos con derecho (p. 533)"},
        // Murcia birth (pp. 414-415): 100 the first child, sum of bases "no
        // supere" 30000 / 50000. He 5957, she 34000, jointly 47000: "el
        // importe íntegro" his.
        {"MU1", "13", 15000, 36000, "", {}, {"2024-03-10"}, "", 0, 1824, "100.00", "100.00", "",
         "Murcia, nacimiento, ella por encima de 30000 (p. 415)"},
        // Both entitled (5957 and 4698; jointly 27000): "por mitad".
        {"MU2", "13", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 1824, "100.00", "50.00", "50.00",
         "Murcia, nacimiento, ambos con derecho (p. 415)"},
        // The same birth typed on the regional screen.
        {"MU3", "13", 15000, 36000, "Autonomicas13", {{"HijosNacidosEjerMurcia", 1}, {"OrdenHijosNacidosMurcia", 1}}, {},
         "", 0, 1824, "100.00", "100.00", "", "Murcia, nacimiento en la pantalla autonómica (p. 415)"},
        // Murcia rent (pp. 420-421): 10 % of 3600, at most 300 a contract; both
        // below 40, general base less the minimum (5550) below 40000. He 407,
        // she 48000 - 5550 = 42450, jointly 61000 - 5550: "No se efectuará el
        // prorrateo", all 300 his.
        {"MU4", "13", 15000, 50000, "Autonomicas13", {{"ArrendamientoMurcia", 3600}}, {}, "", 0, 3200, "", "300.00", "",
         "Murcia, alquiler, ella por encima de 40000 (p. 421)"},
        // Both entitled (jointly 27000 - 5550): 300 prorated, 150 + 150.
        {"MU5", "13", 15000, 14000, "Autonomicas13", {{"ArrendamientoMurcia", 3600}}, {}, "", 0, 3200, "300.00",
         "150.00", "150.00", "Murcia, alquiler, ambos con derecho (p. 421)"},
        // Murcia nursery (pp. 405-407): 20 % of 6000 for a child of 1, at
        // most 1000 a child, sum of bases within 30000 / 50000. Both entitled:
        // each his half, 3000, at 20 % under half the limit, 500 + 500; with
        // her above 30000 (her return takes no nursery) his 600 under the
        // whole limit ("si solo uno de ellos tuviera derecho ... con un límite
        // máximo de 1.000 euros").
        {"MU6", "13", 15000, 36000, "", {}, {"2023-03-10"}, "", 0, 1509, "1000.00", "600.00", "",
         "Murcia, guardería, ella por encima de 30000 (p. 406)", "1990-03-01", "1991-05-01", ".", 6000},
        {"MU7", "13", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 1509, "1000.00", "500.00", "500.00",
         "Murcia, guardería, ambos con derecho (p. 406)", "1990-03-01", "1991-05-01", ".", 6000},
        // Murcia school books (pp. 413-414): 120 a descendant, sum of bases
        // within 20000 / 40000, prorated "Cuando exista más de un
        // contribuyente con derecho": with her above 20000, all 120 his.
        {"MU8", "13", 15000, 36000, "Autonomicas13", {{"GastoLibrosMurcia", 200}}, {"2015-03-10"}, "", 0, 1605, "",
         "120.00", "", "Murcia, libros de texto, ella por encima de 20000 (p. 414)"},
        {"MU9", "13", 15000, 14000, "Autonomicas13", {{"GastoLibrosMurcia", 200}}, {"2015-03-10"}, "", 0, 1605,
         "120.00", "60.00", "60.00", "Murcia, libros de texto, ambos con derecho (p. 414)"},
        // La Rioja nursery in a small municipality (pp. 433-435): 30 % of 3000,
        // at most 600 a child, the limit prorated "entre los progenitores con
        // derecho"; general liquidable base within 18030 / 30050. He 5957,
        // she 34000, jointly 47000 - 3400: his half of the expense, 1500, at
        // 30 % gives 450 within the whole 600.
        {"RI1", "16", 15000, 36000, "Autonomicas16", {{"GastosEscuelasRioja", 3000}, {"CodigoMunicipioRioja", 12}},
         {"2023-03-10"}, "", 0, 1588, "", "450.00", "", "La Rioja, guardería en pequeño municipio, ella por encima (p. 433)"},
        // Both entitled (jointly 27000 - 3400 = 23600): 900 capped at 600;
        // 450 each capped at 300.
        {"RI2", "16", 15000, 14000, "Autonomicas16", {{"GastosEscuelasRioja", 3000}, {"CodigoMunicipioRioja", 12}},
         {"2023-03-10"}, "", 0, 1588, "600.00", "300.00", "300.00",
         "La Rioja, guardería en pequeño municipio, ambos con derecho (p. 433)"},
        // La Rioja nursery in any municipality (pp. 438-439): 20 % of 4000, at
        // most 600 a child; "el importe se prorrateará" only between parents
        // with the right: his return takes the whole, 800 capped at 600.
        {"RI3", "16", 15000, 36000, "Autonomicas16", {{"GastosEscuelasRestoMunicipiosRioja", 4000}}, {"2023-03-10"}, "",
         0, 1540, "", "600.00", "", "La Rioja, guardería en cualquier municipio, ella por encima (p. 439)"},
        // Both entitled: 600 jointly, prorated 300 + 300.
        {"RI4", "16", 15000, 14000, "Autonomicas16", {{"GastosEscuelasRestoMunicipiosRioja", 4000}}, {"2023-03-10"}, "",
         0, 1540, "600.00", "300.00", "300.00", "La Rioja, guardería en cualquier municipio, ambos con derecho (p. 439)"},
        // La Rioja rent of the young (pp. 449-450): 10 % of 3600, at most 300 a
        // contract "tanto en tributación individual como en conjunta"; below
        // 36, general liquidable base within 18030 / 30050. She is above it:
        // no proration, all 300 his.
        {"RI5", "16", 15000, 36000, "Autonomicas16", {{"AlquilerRioja", 3600}}, {}, "", 0, 1868, "", "300.00", "",
         "La Rioja, alquiler de jóvenes, ella por encima de 18030 (p. 450)"},
        // Both entitled: the contract's 300 "se prorrateará por partes iguales",
        // 150 + 150 (each took 10 % of his half, 180, beyond the contract's
        // limit together).
        {"RI6", "16", 15000, 14000, "Autonomicas16", {{"AlquilerRioja", 3600}}, {}, "", 0, 1868, "300.00", "150.00",
         "150.00", "La Rioja, alquiler de jóvenes, ambos con derecho (p. 450)"},
        // La Rioja Internet of the young (p. 443): 30 % of the fees of a
        // contract of both, below 36, the same bases; "más de un contribuyente
        // con derecho ... será prorrateada entre todos ellos". She is above
        // 18030: all 300 his (the joint 43600 is above 30050).
        {"RI7", "16", 15000, 36000, "Autonomicas16", {{"GastosInternetRioja", 1000}}, {}, "", 0, 1544, "", "300.00", "",
         "La Rioja, Internet de jóvenes, ella por encima de 18030 (p. 443)"},
        // Both entitled: 300 jointly, 150 + 150.
        {"RI8", "16", 15000, 14000, "Autonomicas16", {{"GastosInternetRioja", 1000}}, {}, "", 0, 1544, "300.00",
         "150.00", "150.00", "La Rioja, Internet de jóvenes, ambos con derecho (p. 443)"},
        // Electricity and gas (p. 445): 15 % of 1000; she is 44, he alone has
        // the right: 150 in the joint return (within 30050) and in his.
        {"RI9", "16", 15000, 14000, "Autonomicas16", {{"GastosSuministrosRioja", 1000}}, {}, "", 0, 1545, "150.00",
         "150.00", "", "La Rioja, luz y gas de jóvenes, ella de 44 años (p. 445)", "1990-03-01", "1980-05-01"},
        // Extremadura rent (pp. 320-321): 30 % of the rent, limit 1000,
        // "el prorrateo ... referido únicamente a su límite máximo", bases
        // "no ... superior a" 28000 / 45000. He 14007.85, she 34000, jointly
        // 50000: his half of 6000, 3000, gives 900 within the whole 1000.
        {"EX1", "10", 18000, 36000, "Autonomicas10", {{"GastosAlquilerNormalExtremadura", 6000}}, {}, "", 0, 440, "",
         "900.00", "", "Extremadura, alquiler, ella por encima de 28000 (p. 321)"},
        // Both entitled (5957 and 4698; jointly 27000): 1000 jointly (30 % of
        // 6000 is 1800), each half of the limit, 500 for 900.
        {"EX2", "10", 15000, 14000, "Autonomicas10", {{"GastosAlquilerNormalExtremadura", 6000}}, {}, "", 0, 440,
         "1000.00", "500.00", "500.00", "Extremadura, alquiler, ambos con derecho (p. 321)"},
        // Extremadura relative with a disability (pp. 310-311): 150 each,
        // bases "no supere" 19000 / 24000, "su importe se prorrateará" between
        // those with the right. He 14007.85, she 34000: all 150 his; jointly
        // 50000 gives nothing.
        {"EF1", "10", 18000, 36000, "Autonomicas10", {{"FamiliaresExtremadura", 1}}, {}, "", 0, 1109, "", "150.00", "",
         "Extremadura, familiar con discapacidad, ella por encima de 19000 (p. 311)"},
        // Both entitled (5957 and 4698; jointly 27000, above 24000): 75 each.
        {"EF2", "10", 15000, 14000, "Autonomicas10", {{"FamiliaresExtremadura", 1}}, {}, "", 0, 1109, "", "75.00", "75.00",
         "Extremadura, familiar con discapacidad, ambos con derecho (p. 311)"},
        // Cataluña rent of a large family (pp. 296-297): 10 % up to 600, each
        // spouse's base less the minimum (5550 and half of 2400 + 2700 + 4000)
        // "no supere" 20000, 30000 jointly; the 10 % "del gasto total" divided
        // "por el número de declarantes con derecho". He 14007.85 - 10100,
        // she 34000 - 10100 = 23900, jointly 50000 - 14650 = 35350: all the
        // 10 % of 6000 his.
        {"CT1", "09", 18000, 36000, "Autonomicas09", {{"AlquilerCatalunya", 6000}}, {"2010-01-01", "2012-01-01", "2014-01-01"},
         "G-General", 2, 1502, "", "600.00", "", "Cataluña, alquiler, ella por encima de 20000 (p. 297)"},
        // Both entitled (jointly 27000 - 14650): 600 jointly, 300 each.
        {"CT2", "09", 15000, 14000, "Autonomicas09", {{"AlquilerCatalunya", 6000}}, {"2010-01-01", "2012-01-01", "2014-01-01"},
         "G-General", 2, 1502, "600.00", "300.00", "300.00", "Cataluña, alquiler, ambos con derecho (p. 297)"},
        // "Una misma vivienda no puede dar lugar ... a una deducción superior
        // a 600 euros": 10000 of rent give 600 jointly and 300 to each, not
        // 10 % of each half (500).
        {"CT3", "09", 15000, 14000, "Autonomicas09", {{"AlquilerCatalunya", 10000}}, {"2010-01-01", "2012-01-01", "2014-01-01"},
         "G-General", 2, 1502, "600.00", "300.00", "300.00", "Cataluña, alquiler, 600 por vivienda (p. 297)"},
        // Cataluña rent of two spouses of 30 (p. 297: 10 %, at most 300 apart
        // and 600 jointly; p. 298: the rent must "exceder del 10 por 100 de
        // los rendimientos netos del contribuyente", the 10 % divided "por el
        // número de declarantes con derecho"). She earns 22000: net yields
        // of 20000 and a base less the minimum of 20000 - 5550 = 14450,
        // within 20000; her half of 2000 does not exceed 2000, so she has no
        // right and he, with a net yield of 13000 at most, takes 10 % of the
        // whole 2000. Jointly the yields of 33000 leave 2000 without it.
        {"CT4", "09", 15000, 22000, "Autonomicas09", {{"AlquilerCatalunya", 2000}}, {}, "", 0, 1502, "", "200.00", "",
         "Cataluña, alquiler, la mitad de ella no supera el 10 % de sus rendimientos (p. 298)", "1994-03-01",
         "1994-05-01"},
        // Both with net yields of 13000 and 12000 at most: each half of 4000
        // exceeds them, 10 % of 2000 each; jointly 10 % of 4000 under 600.
        {"CT5", "09", 15000, 14000, "Autonomicas09", {{"AlquilerCatalunya", 4000}}, {}, "", 0, 1502, "400.00", "200.00",
         "200.00", "Cataluña, alquiler, ambos superan el 10 % de sus rendimientos (p. 298)", "1994-03-01", "1994-05-01"},
        // Canarias, birth or adoption (pp. 173-174: 265 the first child,
        // general and savings bases of no more than 45500 apart and 60500
        // jointly; prorated "cuando ambos progenitores o adoptantes tengan
        // derecho"). He 20000; she 58000 - 2000 = 56000; jointly above 60500.
        {"CN1", "05", 22000, 58000, "", {}, {"2024-03-10"}, "", 0, 1474, "", "265.00", "",
         "Canarias, nacimiento, ella por encima de 45500 (p. 174)"},
        // Both entitled (28000 and 26000; jointly 54000), with quotas that
        // hold the amount: 132.50 each.
        {"CN2", "05", 30000, 28000, "", {}, {"2024-03-10"}, "", 0, 1474, "265.00", "132.50", "132.50",
         "Canarias, nacimiento, ambos con derecho (p. 174)"},
        // The same birth typed on the regional screen, a first child.
        {"CN3", "05", 22000, 58000, "Autonomicas05", {{"HijosCanarias", 1}, {"NumeroOrdenCanarias", 1}}, {}, "", 0,
         1474, "", "265.00", "", "Canarias, nacimiento en la pantalla autonómica (p. 174)"},
        {"CN4", "05", 30000, 28000, "Autonomicas05", {{"HijosCanarias", 1}, {"NumeroOrdenCanarias", 1}}, {}, "", 0,
         1474, "265.00", "132.50", "132.50", "Canarias, nacimiento en la pantalla autonómica, ambos con derecho (p. 174)"},
        // Canarias, higher studies of a child of both away from the island
        // (pp. 166-168: 1800 a child, 1920 with a liquidable base below
        // 36300; general and savings bases of no more than 45500 apart and
        // 60500 jointly; "cuando dos o más contribuyentes tengan derecho ...
        // se prorrateará entre ellos"; at most 40 % of the regional quota).
        // He 47000 - 2000 = 45000, within 45500 but not below 36300: 1800,
        // under 40 % of his quota (4113.73 + 18.5 % of 45000 - 35185, less
        // 9 % of the minimum 5606: 5424.97); she 56000; jointly above 60500.
        {"CN5", "05", 47000, 58000, "Autonomicas05", {{"EstudiosFueraCanarias", 1}}, {}, "", 0, 1173, "", "1800.00",
         "", "Canarias, estudios fuera de la isla, ella por encima de 45500 (p. 167)"},
        // Both entitled (30000 and 28000, below 36300): half of 1920 each,
        // under 40 % of 1850.91 + 14 % of the excess over 19022 less 504.54
        // (1153.32 and 1041.32); jointly 58000, its liquidable 58000 - 3400
        // not below 36300: 1800.
        {"CN6", "05", 32000, 30000, "Autonomicas05", {{"EstudiosFueraCanarias", 1}}, {}, "", 0, 1173, "1800.00",
         "960.00", "960.00", "Canarias, estudios fuera de la isla, ambos con derecho (p. 167)"},
        // Studies in the island away from home (p. 166: 900 a child, the
        // same limits and proration): all 900 his.
        {"CN7", "05", 47000, 58000, "Autonomicas05", {{"EstudiosEnCanarias", 1}}, {}, "", 0, 1173, "", "900.00", "",
         "Canarias, estudios en la misma isla, ella por encima de 45500 (p. 168)"},
        {"CN8", "05", 32000, 30000, "Autonomicas05", {{"EstudiosEnCanarias", 1}}, {}, "", 0, 1173, "900.00", "450.00",
         "450.00", "Canarias, estudios en la misma isla, ambos con derecho (p. 168)"},
        // Canarias, nursery custody of a child of both under three (p. 177:
        // 18 %, at most 530 a child; bases of no more than 45500 apart and
        // 60500 jointly; "cuando dos o más contribuyentes tengan derecho ...
        // su importe se prorrateará entre ellos por partes iguales"). 3000
        // paid: 540, limited to 530. He 20000, she 56000, jointly above
        // 60500: all 530 his.
        {"CN9", "05", 22000, 58000, "", {}, {"2023-06-01"}, "", 0, 1476, "", "530.00", "",
         "Canarias, guardería, ella por encima de 45500 (p. 177)", "1990-03-01", "1991-05-01", ".", 3000},
        // Both entitled (30000 and 28000; jointly 58000): 530 jointly, 18 %
        // of 1500 = 270 limited to 265 each.
        {"CN10", "05", 32000, 30000, "", {}, {"2023-06-01"}, "", 0, 1476, "530.00", "265.00", "265.00",
         "Canarias, guardería, ambos con derecho (p. 177)", "1990-03-01", "1991-05-01", ".", 3000},
        // Canarias, studies below higher education of a child of both (pp.
        // 169-170: 100 % of what was paid, at most 133 for the first child;
        // bases of no more than 45500 apart and 60500 jointly; "la deducción
        // (y el límite de la deducción) se prorrateará" between those with
        // the right). He 20000, she 56000, jointly above 60500: 300 paid give
        // him the whole 133; 100 paid, the whole 100.
        {"CN11", "05", 22000, 58000, "Autonomicas05", {{"GastosEducacionInfantilCanarias", 300}}, {"2016-03-01"}, "", 0,
         1574, "", "133.00", "", "Canarias, estudios no superiores, ella por encima de 45500 (p. 170)"},
        {"CN12", "05", 22000, 58000, "Autonomicas05", {{"GastosEducacionInfantilCanarias", 100}}, {"2016-03-01"}, "", 0,
         1574, "", "100.00", "", "Canarias, estudios no superiores, el gasto entero (p. 170)"},
        // Both entitled (30000 and 28000; jointly 58000): 133 jointly, 150
        // of each half limited to 66.50.
        {"CN13", "05", 32000, 30000, "Autonomicas05", {{"GastosEducacionInfantilCanarias", 300}}, {"2016-03-01"}, "", 0,
         1574, "133.00", "66.50", "66.50", "Canarias, estudios no superiores, ambos con derecho (p. 170)"},
        // Castilla-La Mancha, rent of a large family (pp. 238-239: 15 %, at
        // most 450, the general and savings bases less the descendants'
        // minimum "no supere" 12500 apart and 25000 jointly; "no se
        // efectuará el prorrateo si uno de los arrendatarios no puede aplicar
        // la deducción"). Three children of 14, 12 and 10: a minimum of 2400
        // + 2700 + 4000 = 9100, 4550 in each own return (art. 58 LIRPF). He
        // 17000 - 2000 - (7302 - 1.75 x 2148) = 11457, less 4550 = 6907; she
        // 38000 - 4550 = 33450; jointly above 25000. His half of 8000 under
        // the whole 3000: 450, above the 100 of the large family, which
        // gives way (p. 239).
        {"CM1", "07", 17000, 40000, "Autonomicas07", {{"AlquilerRestoMancha", 8000}, {"TipoAlquilerMancha", 2}},
         {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 2933, "", "450.00", "",
         "Castilla-La Mancha, alquiler de familia numerosa, ella por encima de 12500 (p. 239)"},
        // Both entitled (she 5957 - 4550 = 1407; jointly within 25000):
        // 15 % of 1500 each, 15 % of 3000 jointly.
        {"CM2", "07", 17000, 15000, "Autonomicas07", {{"AlquilerRestoMancha", 8000}, {"TipoAlquilerMancha", 2}},
         {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 2933, "450.00", "225.00", "225.00",
         "Castilla-La Mancha, alquiler de familia numerosa, ambos con derecho (p. 239)"},
        // Aragón, care of a dependant living with both (pp. 56-57: 150 a
        // person, the bases less the taxpayer's and the descendants' minimum
        // "no sea superior a" 21000 apart and 35000 jointly; "cuando dos o
        // más contribuyentes tengan derecho ... su importe se prorrateará").
        // He 20000 - 5550 = 14450; she 38000 - 5550 = 32450; jointly above
        // 35000: all 150 his.
        {"AR1", "02", 22000, 40000, "Autonomicas02", {{"CuidadoPersonasAragon", 1}}, {}, "", 0, 1123, "", "150.00", "",
         "Aragón, cuidado de dependientes, ella por encima de 21000 (p. 57)"},
        // Both entitled (he 18000 - 5550 = 12450, she 14007.85 - 5550 =
        // 8457.85; jointly within 35000): 75 each.
        {"AR2", "02", 20000, 18000, "Autonomicas02", {{"CuidadoPersonasAragon", 1}}, {}, "", 0, 1123, "150.00", "75.00",
         "75.00", "Aragón, cuidado de dependientes, ambos con derecho (p. 57)"},
        // Illes Balears, expenses for a disabled descendant of both (p. 151:
        // 40 %, 660 a person, bases of no more than 33000 apart and 52800
        // jointly; the 660 "se prorrateará" when "dos contribuyentes tengan
        // derecho"). He 18000, she 38000, jointly above 52800: his half of
        // 3000 gives 600 under the whole 660.
        {"BA1", "04", 20000, 40000, "Autonomicas04",
         {{"GastoMayores65Baleares", 3000}, {"PerceptorMayores65Baleares", 0, "4-Descendiente discapacitado"}}, {}, "",
         0, 3016, "", "600.00", "", "Illes Balears, descendiente común, ella por encima de 33000 (p. 151)"},
        // Both entitled (18000 and 28000; jointly 46000): 330 each.
        {"BA2", "04", 20000, 30000, "Autonomicas04",
         {{"GastoMayores65Baleares", 3000}, {"PerceptorMayores65Baleares", 0, "4-Descendiente discapacitado"}}, {}, "",
         0, 3016, "660.00", "330.00", "330.00", "Illes Balears, descendiente común, ambos con derecho (p. 151)"},
        // Illes Balears, expenses for a child under six of two working
        // spouses under 36 (pp. 143-144: 50 %, at most 900; "cuando dos
        // contribuyentes tengan derecho ... el límite máximo ... se tiene que
        // prorratear"): his half of 3000 gives 750 under the whole 900.
        {"BA3", "04", 20000, 40000, "Autonomicas04", {{"DescendientesAcogidosBaleares", 3000}}, {"2022-01-01"}, "", 0,
         1072, "", "750.00", "", "Illes Balears, conciliación, ella por encima de 33000 (p. 144)"},
        // Both entitled: 750 each under 450; jointly 1500 under 900.
        {"BA4", "04", 20000, 30000, "Autonomicas04", {{"DescendientesAcogidosBaleares", 3000}}, {"2022-01-01"}, "", 0,
         1072, "900.00", "450.00", "450.00", "Illes Balears, conciliación, ambos con derecho (p. 144)"},
    };
    calcularYComprobar(casos);
}

// A dwelling rented for an activity by one spouse alone is that spouse's:
// its limit of 224 is divided only between those entitled "por una misma
// vivienda" (p. 503), not because the couple also rents their habitual
// dwelling together. His 10 % of 3000 = 300, under the whole 224; the twin
// whose dwelling for the activity is of both takes 10 % of his 2000 under
// 112 (jointly 400 under 224).
TEST(RepartoEntreConDerecho, OtraViviendaNoSeComparte) {
    const Matrimonio casos[] = {
        {"VA15", "17", 15000, 14000, "Autonomicas17", {{"ArrendamientoValencia", 6000}}, {}, "", 0, 1138, "224.00",
         "224.00", "", "Valencia, vivienda por actividad de él solo (p. 503)", "1970-03-01", "1971-05-01"},
        {"VA16", "17", 15000, 14000, "Autonomicas17", {{"AlquilerViviendaActividadValencia", 4000}}, {}, "", 0, 1138,
         "224.00", "112.00", "112.00", "Valencia, vivienda por actividad de ambos (p. 503)", "1970-03-01",
         "1971-05-01"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Matrimonio& k) {
        anadir(h, k);
        if (QString::fromUtf8(k.codigo) == q("VA15"))
            h.fila(q("Autonomicas17"), {{q("Codigo"), q(k.codigo)},
                                        {q("Perceptor1"), q("D-Declarante")},
                                        {q("Perceptor2"), q(".")},
                                        {q("AlquilerViviendaActividadValencia"), importe(3000)},
                                        {q("Calcular"), kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
}

// The family stage's amounts of a child of both (Part of each child's row:
// birth, nursery, school expenses, a relative with a disability) are halved
// only between those with the right, as each page reads it; the other side
// of each, both entitled, keeps the halves. Couples earning 15000 and 14000
// (bases 5957 and 4698, jointly 27000) unless said otherwise.
// - Andalucía, educational expenses (pp. 43-44: 15 %, "con el límite
//   máximo de 150 euros anuales por cada descendiente" shared "cuando haya
//   más de un contribuyente con derecho"; bases "no superior a" 80000 apart,
//   100000 jointly; common money paid half by each): 2000 for a child of
//   2014. He 30000, she 90000: his 15 % of 1000 within the whole 150, she
//   and the joint 120000 none. He 30000, she 40000: 75 each, 150 jointly.
// - Canarias, relatives with a disability (pp. 194-195: 600 a descendant of
//   65 %, bases of no more than 45500 apart, 60500 jointly, prorated "cuando
//   varios contribuyentes tengan derecho"): a child born in 2024 at 65 %. He
//   28000, she 56000 (jointly 84000): 600 his. Both 28000 and 26000: 300
//   each, 600 jointly.
// - Cantabria, nursery (p. 209: 15 %, at most 300 a child, prorated "si hay
//   más de un contribuyente con derecho"): 3000 for a child of 2023, half
//   paid by each. She lives in Madrid (her return is Madrid's): his 15 % of
//   1500, 225, within the whole 300; the joint return (his, the larger base)
//   300. Both in Cantabria: 150 each.
// With the wife marked "Cónyuge no contribuyente" (the twin: both file):
// - Murcia, nursery (p. 406: 20 %, 1000 a child; "si solo uno de ellos
//   tuviera derecho a ella podría deducir el 20 por 100 de lo satisfecho por
//   él con un límite máximo de 1.000 euros"): 6000 for a child of 2023, his
//   20 % of 3000, 600; jointly 1000 (MU7: 500 each).
// - Aragón, birth of a child with a disability of 33 % (p. 55: 200, prorated
//   when the child lives "con más de un contribuyente"): 200 his, 100 each.
// - Aragón, third child (p. 53: 600 within 21000 of the base less the
//   minimums, prorated the same way): two children of 2010 and 2012 and one
//   born in 2024: 600 his, 300 each.
// - Aragón, nursery (pp. 72-73: 15 %, at most 250 a child, prorated the same
//   way): 3000 for a child of 2023, his 15 % of 1500, 225, within 250;
//   jointly 250, 125 each.
// - Castilla-La Mancha, nursery (p. 230: 30 %, 500 a child, prorated when
//   the child gives the minimum "a más de un contribuyente", even to one
//   above the bases or living elsewhere): 3000 for a child of 2023, his 30 %
//   of 1500, 450, within 500; jointly 500, 250 each.
// - Castilla-La Mancha, birth (pp. 222-223: 100, reduced "a la proporción
//   que resulte de la aplicación de las normas para el prorrateo del mínimo
//   por descendientes"): 100 his, 50 each.
// - Castilla-La Mancha, large family of the general category (p. 223: 200,
//   the same proration): 200 his, 100 each.
// - Castilla-La Mancha, a descendant with a disability of 65 % (pp. 231-232:
//   300, "reducido a la proporción que resulte de ... las normas para el
//   prorrateo del mínimo"): a son of 2015, 300 his, 150 each.
TEST(RepartoEntreConDerecho, PartidasDeUnHijoDeAmbos) {
    const char* const tres[] = {"2010-01-01", "2012-01-01", "2024-03-10"};
    const char* const numerosa[] = {"2010-01-01", "2012-01-01", "2014-01-01"};
    const Matrimonio casos[] = {
        {"AN13", "01", 32000, 92000, "", {}, {"2014-01-01"}, "", 0, 3186, "", "150.00", "",
         "Andalucía, gastos educativos, ella por encima de 80000 (p. 44)", "1990-03-01", "1991-05-01", ".", 0, 0, "No",
         "", 2000},
        {"AN14", "01", 32000, 42000, "", {}, {"2014-01-01"}, "", 0, 3186, "150.00", "75.00", "75.00",
         "Andalucía, gastos educativos, ambos con derecho (p. 44)", "1990-03-01", "1991-05-01", ".", 0, 0, "No", "",
         2000},
        {"CN16", "05", 30000, 58000, "", {}, {"2024-03-10"}, "", 0, 1579, "", "600.00", "",
         "Canarias, hijo con discapacidad, ella por encima de 45500 (p. 195)", "1990-03-01", "1991-05-01", ".", 0, 65},
        {"CN17", "05", 30000, 28000, "", {}, {"2024-03-10"}, "", 0, 1579, "600.00", "300.00", "300.00",
         "Canarias, hijo con discapacidad, ambos con derecho (p. 195)", "1990-03-01", "1991-05-01", ".", 0, 65},
        {"CB3", "06", 30000, 28000, "", {}, {"2023-03-10"}, "", 0, 783, "300.00", "225.00", "",
         "Cantabria, guardería, ella en Madrid (p. 209)", "1990-03-01", "1991-05-01", ".", 3000, 0, "No", "12"},
        {"CB4", "06", 30000, 28000, "", {}, {"2023-03-10"}, "", 0, 783, "300.00", "150.00", "150.00",
         "Cantabria, guardería, ambos en Cantabria (p. 209)", "1990-03-01", "1991-05-01", ".", 3000},
        {"MU12", "13", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 1509, "", "600.00", "",
         "Murcia, guardería, ella no contribuyente (p. 406)", "1990-03-01", "1991-05-01", ".", 6000, 0, "Sí"},
        {"AR1", "02", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 710, "", "200.00", "",
         "Aragón, nacimiento con discapacidad, ella no contribuyente (p. 55)", "1990-03-01", "1991-05-01", ".", 0, 33,
         "Sí"},
        {"AR2", "02", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 710, "200.00", "100.00", "100.00",
         "Aragón, nacimiento con discapacidad, ambos declaran (p. 55)", "1990-03-01", "1991-05-01", ".", 0, 33},
        {"AR3", "02", 15000, 14000, "", {}, {tres[0], tres[1], tres[2]}, "", 0, 1463, "", "600.00", "",
         "Aragón, tercer hijo, ella no contribuyente (p. 53)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"AR4", "02", 15000, 14000, "", {}, {tres[0], tres[1], tres[2]}, "", 0, 1463, "600.00", "300.00", "300.00",
         "Aragón, tercer hijo, ambos declaran (p. 53)"},
        {"AR5", "02", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 675, "", "225.00", "",
         "Aragón, guardería, ella no contribuyente (p. 73)", "1990-03-01", "1991-05-01", ".", 3000, 0, "Sí"},
        {"AR6", "02", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 675, "250.00", "125.00", "125.00",
         "Aragón, guardería, ambos declaran (p. 73)", "1990-03-01", "1991-05-01", ".", 3000},
        {"CM4", "07", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 2931, "", "450.00", "",
         "Castilla-La Mancha, guardería, ella no contribuyente (p. 230)", "1990-03-01", "1991-05-01", ".", 3000, 0, "Sí"},
        {"CM5", "07", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 2931, "500.00", "250.00", "250.00",
         "Castilla-La Mancha, guardería, ambos declaran (p. 230)", "1990-03-01", "1991-05-01", ".", 3000},
        {"CM6", "07", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 146, "", "100.00", "",
         "Castilla-La Mancha, nacimiento, ella no contribuyente (p. 223)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"CM7", "07", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 146, "100.00", "50.00", "50.00",
         "Castilla-La Mancha, nacimiento, ambos declaran (p. 223)"},
        {"CM8", "07", 15000, 14000, "", {}, {numerosa[0], numerosa[1], numerosa[2]}, "G-General", 2, 1715, "",
         "200.00", "", "Castilla-La Mancha, familia numerosa, ella no contribuyente (p. 223)", "1990-03-01",
         "1991-05-01", ".", 0, 0, "Sí"},
        {"CM9", "07", 15000, 14000, "", {}, {numerosa[0], numerosa[1], numerosa[2]}, "G-General", 2, 1715, "200.00",
         "100.00", "100.00", "Castilla-La Mancha, familia numerosa, ambos declaran (p. 223)"},
        {"CM10", "07", 15000, 14000, "", {}, {"2015-01-01"}, "", 0, 148, "", "300.00", "",
         "Castilla-La Mancha, descendiente con discapacidad, ella no contribuyente (p. 232)", "1990-03-01",
         "1991-05-01", ".", 0, 65, "Sí"},
        {"CM11", "07", 15000, 14000, "", {}, {"2015-01-01"}, "", 0, 148, "300.00", "150.00", "150.00",
         "Castilla-La Mancha, descendiente con discapacidad, ambos declaran (p. 232)", "1990-03-01", "1991-05-01", ".",
         0, 65},
    };
    calcularYComprobar(casos);
}

// Asturias shares a family member's deduction "cuando exista más de un
// contribuyente con derecho", counting those with the right "sin tener en
// consideración si sus bases imponibles son o no inferiores" (Parte 2, p.
// 90): only a spouse who is no taxpayer leaves the other the whole. A couple
// earning 15000 and 14000 (jointly 27000), she marked "Cónyuge no
// contribuyente"; the twin of both filing keeps the halves.
// - Large family of the general category (pp. 89-90: 1000): 1000 his, 500
//   each.
// - Care of a descendant up to 25 (pp. 113-114: 500 the first): a son of 2015,
//   500 his, 250 each.
// - A descendant in a centre of 0 to 3 (pp. 93-95: 15 % of the child's
//   expenses within 500, "el importe de la deducción se prorrateará"): 3000
//   for a child of 2023 give 450, his whole, 225 each.
// - International adoption on a row of both (pp. 88-89: 1500 a child): 1500
//   his, 750 each.
// La Rioja's children of 0 to 3 in a small municipality (pp. 436-437: 100 a
// month, prorated between "progenitores con derecho a deducción por el
// mismo descendiente"): a row of both of 12 months for a child of 2023, 1200
// his, 600 each.
// Aragón's child in a municipality under 10000 inhabitants is prorated the
// same way, "cuando los hijos ... convivan con más de un contribuyente" (p.
// 71): 100 the first, doubled within bases of 23000 apart and 35000
// jointly; a row of both for a first child born in 2024: 200 his, 100 each.
TEST(RepartoEntreConDerecho, EntreLosContribuyentesQueConviven) {
    const char* const tres[] = {"2010-01-01", "2012-01-01", "2014-01-01"};
    const Campo adopcion[3] = {{"AdopcionInternacionalAsturias", 1}};
    const Campo municipio[3] = {{"HijosMunicipiosPequenosAragon", 0, "1-Primer hijo"}};
    const Campo meses[3] = {{"MesesHijos03AnosRioja", 12}, {"CodigoMunicipioRioja", 12}};
    const Matrimonio casos[] = {
        {"AS1", "03", 15000, 14000, "", {}, {tres[0], tres[1], tres[2]}, "G-General", 2, 1705, "", "1000.00", "",
         "Asturias, familia numerosa, ella no contribuyente (p. 90)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"AS2", "03", 15000, 14000, "", {}, {tres[0], tres[1], tres[2]}, "G-General", 2, 1705, "1000.00", "500.00",
         "500.00", "Asturias, familia numerosa, ambos declaran (p. 90)"},
        {"AS3", "03", 15000, 14000, "", {}, {"2015-01-01"}, "", 0, 3091, "", "500.00", "",
         "Asturias, descendiente hasta 25 años, ella no contribuyente (p. 114)", "1990-03-01", "1991-05-01", ".", 0, 0,
         "Sí"},
        {"AS4", "03", 15000, 14000, "", {}, {"2015-01-01"}, "", 0, 3091, "500.00", "250.00", "250.00",
         "Asturias, descendiente hasta 25 años, ambos declaran (p. 114)"},
        {"AS5", "03", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 651, "", "450.00", "",
         "Asturias, centro de 0 a 3 años, ella no contribuyente (p. 95)", "1990-03-01", "1991-05-01", ".", 3000, 0,
         "Sí"},
        {"AS6", "03", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 651, "450.00", "225.00", "225.00",
         "Asturias, centro de 0 a 3 años, ambos declaran (p. 95)", "1990-03-01", "1991-05-01", ".", 3000},
        {"AS7", "03", 15000, 14000, "Autonomicas03", {adopcion[0]}, {}, "", 0, 1703, "", "1500.00", "",
         "Asturias, adopción internacional, ella no contribuyente (p. 89)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"AS8", "03", 15000, 14000, "Autonomicas03", {adopcion[0]}, {}, "", 0, 1703, "1500.00", "750.00", "750.00",
         "Asturias, adopción internacional, ambos declaran (p. 89)"},
        {"RI10", "16", 15000, 14000, "Autonomicas16", {meses[0], meses[1]}, {"2023-03-10"}, "", 0, 3258, "",
         "1200.00", "", "La Rioja, hijo de 0 a 3 años en pequeño municipio, ella no contribuyente (p. 437)",
         "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"RI11", "16", 15000, 14000, "Autonomicas16", {meses[0], meses[1]}, {"2023-03-10"}, "", 0, 3258, "1200.00",
         "600.00", "600.00", "La Rioja, hijo de 0 a 3 años en pequeño municipio, ambos declaran (p. 437)"},
        {"AR7", "02", 15000, 14000, "Autonomicas02", {municipio[0]}, {"2024-03-10"}, "", 0, 2020, "", "200.00",
         "", "Aragón, hijo en municipio pequeño, ella no contribuyente (p. 71)", "1990-03-01", "1991-05-01", ".", 0, 0,
         "Sí"},
        {"AR8", "02", 15000, 14000, "Autonomicas02", {municipio[0]}, {"2024-03-10"}, "", 0, 2020, "200.00", "100.00",
         "100.00", "Aragón, hijo en municipio pequeño, ambos declaran (p. 71)"},
    };
    calcularYComprobar(casos);
}

// A joint return is never divided: the large family of two spouses filing
// jointly takes the whole amount, each spouse's own return half of it
// (Andalucía, p. 43: "se distribuirán por partes iguales cuando ... se
// presenten declaraciones individuales").
TEST(RepartoEntreConDerecho, LaConjuntaNoSeDivide) {
    const Matrimonio casos[] = {
        {"AN7", "01", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 775, "200.00",
         "100.00", "100.00", "Andalucía, familia numerosa general de dos ascendientes (p. 43)"},
        {"AN8", "01", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "E-Especial", 2, 775, "400.00",
         "200.00", "200.00", "Andalucía, familia numerosa especial de dos ascendientes (p. 43)"},
        // The title without its number of ascendants: the spouses' own.
        {"AN9", "01", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 0, 775, "200.00",
         "100.00", "100.00", "Andalucía, familia numerosa sin número de ascendientes (p. 43)"},
    };
    calcularYComprobar(casos);
}

// "Que ambos padres realicen una actividad por cuenta propia o ajena": with
// the wife without income of any kind (no salary, no activity), no return
// of the couple takes the child care; with both working each takes what the
// page gives. Child care in Castilla y León (pp. 269-270: 100 % of the
// nursery up to 1320 "tanto en tributación individual como conjunta", base
// less the minimums within 18900 / 31500): 2000 paid for a child of 2022
// give 1320 jointly and each half, 1000, apart. Galicia (p. 342: 30 %, at
// most 400 for one child of three or less, prorated): 3000 give 400 and 200
// + 200 (the bases as in GA4). Extremadura's care of children up to 14 (pp.
// 312-313: 10 %, at most 400 a family unit, "es necesario que la actividad
// ejercida sea remunerada"): 3000 for a child of 2018 give 300 and 150 +
// 150. Madrid's domestic employee for a child under three (pp. 383-384: 25
// % of 2000 of contributions, at most 463.95; the employer "y, en su caso,
// el otro progenitor del hijo menor de 3 años ... deben realizar una
// actividad"), his row: 463.95 jointly and in his return.
TEST(RepartoEntreConDerecho, AmbosProgenitoresTrabajan) {
    const Matrimonio casos[] = {
        {"CL1", "08", 15000, 0, "Autonomicas08", {{"CuidadoHijosLeon", 2000}, {"EmpleadaHogarLeon", 0, "No"}},
         {"2022-06-01"}, "", 0, 1500, "", "", "", "Castilla y León, guardería, ella sin actividad (p. 270)"},
        {"CL2", "08", 15000, 14000, "Autonomicas08", {{"CuidadoHijosLeon", 2000}, {"EmpleadaHogarLeon", 0, "No"}},
         {"2022-06-01"}, "", 0, 1500, "1320.00", "1000.00", "1000.00", "Castilla y León, guardería, ambos trabajan (p. 270)"},
        {"GA5", "11", 22000, 0, "Autonomicas11", {{"CuidadoHijosMenoresGalicia", 3000}}, {"2022-06-01"}, "", 0, 1146, "",
         "", "", "Galicia, cuidado de hijos, ella sin actividad (p. 342)"},
        {"GA6", "11", 22000, 18000, "Autonomicas11", {{"CuidadoHijosMenoresGalicia", 3000}}, {"2022-06-01"}, "", 0, 1146,
         "400.00", "200.00", "200.00", "Galicia, cuidado de hijos, ambos trabajan (p. 342)"},
        {"EX3", "10", 15000, 0, "Autonomicas10", {{"CuidadoHjjosMenoresExtremadura", 3000}}, {"2018-06-01"}, "", 0, 1798,
         "", "", "", "Extremadura, cuidado de hijos, ella sin actividad (p. 312)"},
        {"EX4", "10", 15000, 14000, "Autonomicas10", {{"CuidadoHjjosMenoresExtremadura", 3000}}, {"2018-06-01"}, "", 0,
         1798, "300.00", "150.00", "150.00", "Extremadura, cuidado de hijos, ambos trabajan (p. 312)"},
        // Valencia's nursery (p. 481: "que los padres ... que convivan con el
        // menor desarrollen actividades por cuenta propia o ajena"): none in
        // any return, his own included (VA6: both work, 297 and 148.50 each).
        {"VA29", "17", 15000, 0, "Autonomicas17", {{"GuarderiaValencia", 3000}}, {"2023-05-01"}, "", 0, 1608, "", "",
         "", "Valencia, guardería, ella sin actividad (p. 481)"},
        {"MA1", "12", 15000, 0, "", {}, {"2022-06-01"}, "", 0, 1081, "", "", "",
         "Madrid, empleada de hogar, ella sin actividad (p. 384)"},
        {"MA2", "12", 15000, 14000, "", {}, {"2022-06-01"}, "", 0, 1081, "463.95", "463.95", "",
         "Madrid, empleada de hogar, ambos trabajan (p. 384)"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Matrimonio& k) {
        anadir(h, k);
        if (QString::fromUtf8(k.comunidad) == q("12")) empleadaDeHogarMadrid(h, k.codigo);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
}

// An activity at a loss is still an activity: "que ambos padres realicen una
// actividad por cuenta propia o ajena" (Castilla y León p. 270, Galicia p.
// 342, Madrid p. 384), "desarrollen actividades por cuenta propia o ajena"
// (Valencia p. 481), "sea remunerada" (Extremadura p. 312) ask for the
// activity, not for its yield. He earns a salary of 20000 (base 18000); she
// keeps a business in direct estimation with 6000 of income and 9000 of
// expenses (a net loss of 3000), alone or beside a part-time salary of 2500.
// Each return takes what the twins of both parents with a salary take
// (AmbosProgenitoresTrabajan, whose pages and figures these repeat): the
// bases stay within every limit (his 18000 less the minimums; hers 0).
// A single mother whose business loses 1000 (5000 of income, 6000 of
// expenses) takes Castilla y León's whole 1320 for 2000 paid (p. 270).
TEST(RepartoEntreConDerecho, UnaActividadConPerdidasEsUnaActividad) {
    const Campo leon[3] = {{"CuidadoHijosLeon", 2000}, {"EmpleadaHogarLeon", 0, "No"}};
    const Matrimonio casos[] = {
        {"CL10", "08", 20000, 0, "Autonomicas08", {leon[0], leon[1]}, {"2022-06-01"}, "", 0, 1500, "1320.00",
         "1000.00", "1000.00", "Castilla y León, guardería, ella con un negocio en pérdidas (p. 270)"},
        {"GA8", "11", 20000, 0, "Autonomicas11", {{"CuidadoHijosMenoresGalicia", 3000}}, {"2022-06-01"}, "", 0, 1146,
         "400.00", "200.00", "200.00", "Galicia, cuidado de hijos, ella con un negocio en pérdidas (p. 342)"},
        {"MA3", "12", 20000, 0, "", {}, {"2022-06-01"}, "", 0, 1081, "463.95", "463.95", "",
         "Madrid, empleada de hogar, ella con un negocio en pérdidas (p. 384)"},
        {"CL11", "08", 20000, 2500, "Autonomicas08", {leon[0], leon[1]}, {"2022-06-01"}, "", 0, 1500, "1320.00",
         "1000.00", "1000.00", "Castilla y León, guardería, ella con 2500 de salario y el negocio (p. 270)"},
        {"GA9", "11", 20000, 2500, "Autonomicas11", {{"CuidadoHijosMenoresGalicia", 3000}}, {"2022-06-01"}, "", 0,
         1146, "400.00", "200.00", "200.00", "Galicia, cuidado de hijos, ella con 2500 de salario y el negocio (p. 342)"},
        {"VA32", "17", 20000, 2500, "Autonomicas17", {{"GuarderiaValencia", 3000}}, {"2023-05-01"}, "", 0, 1608,
         "297.00", "148.50", "148.50", "Valencia, guardería, ella con 2500 de salario y el negocio (p. 481)"},
        {"EX7", "10", 20000, 2500, "Autonomicas10", {{"CuidadoHjjosMenoresExtremadura", 3000}}, {"2018-06-01"}, "", 0,
         1798, "300.00", "150.00", "150.00",
         "Extremadura, cuidado de hijos, ella con 2500 de salario y el negocio (p. 312)"},
    };
    using prueba::negocio;
    prueba::HogarPrueba h;
    QStringList codigos;
    for (const Matrimonio& k : casos) {
        anadir(h, k);
        negocio(h, k.codigo, "C-Cónyuge", 6000, 9000);
        if (QString::fromUtf8(k.comunidad) == q("12")) empleadaDeHogarMadrid(h, k.codigo);
        codigos << q(k.codigo);
    }
    h.fila(q("Contribuyentes"), {{q("Codigo"), q("CL12")},
                                 {q("FechaNacimiento"), q("1990-03-01")},
                                 {q("ComunidadAutonoma"), q("08")},
                                 {q("EstadoCivil"), q("S-Soltero")},
                                 {q("TributacionIRPF"), q("I-Individual")}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("CL12")},
                             {q("Parentesco"), q("Hijo/a")},
                             {q("FechaNacimiento"), q("2022-06-01")},
                             {q("RentasAnuales"), importe(0)},
                             {q("Perceptor"), q("D-Declarante")},
                             {q("Calcular"), kSi}});
    negocio(h, "CL12", "D-Declarante", 5000, 6000);
    h.fila(q("Autonomicas08"), {{q("Codigo"), q("CL12")},
                                {q("Perceptor1"), q("D-Declarante")},
                                {q("Perceptor2"), q(".")},
                                {q("CuidadoHijosLeon"), importe(2000)},
                                {q("EmpleadaHogarLeon"), q("No")},
                                {q("Calcular"), kSi}});
    codigos << q("CL12");
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
    EXPECT_EQ(s.casilla(q("CL12"), q("A_"), 1500).toStdString(), "1320.00")
        << "Castilla y León, guardería, madre sola con un negocio en pérdidas (p. 270)";
}

// A spouse who files no return takes no share of what a page divides among
// declarants: marked as no taxpayer, she leaves the husband the whole, her
// own return nothing; the twins of both filing are VA2 and MU9. Valencia's
// birth (p. 475: "cuando más de un contribuyente declarante tenga derecho
// ... se prorrateará"; p. 480: "no se toman en consideración a efectos del
// prorrateo las personas que no presenten declaración"): 300 his. The large
// family of the general category (pp. 478-479: 330, bases within 27000 /
// 44000, prorated when its members "convivan con más de un contribuyente
// declarante"): 330 his, 165 + 165 when both file. Murcia's school books
// (p. 414: "en el caso de que uno de los contribuyentes con derecho ... no
// presente declaración por no estar obligado el otro ... puede aplicarla en
// su totalidad"): a wife with no income files none, so his return takes the
// whole 120.
TEST(RepartoEntreConDerecho, ConyugeQueNoDeclara) {
    const Matrimonio casos[] = {
        {"VA26", "17", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 1453, "", "300.00", "",
         "Valencia, nacimiento, ella no contribuyente (p. 480)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"VA27", "17", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 1441, "",
         "330.00", "", "Valencia, familia numerosa, ella no contribuyente (p. 479)", "1990-03-01", "1991-05-01", ".", 0,
         0, "Sí"},
        {"VA28", "17", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 1441, "330.00",
         "165.00", "165.00", "Valencia, familia numerosa, ambos declaran (p. 479)"},
        // Murcia's birth (p. 415: "por mitad" when the parents "sean
        // declarantes con derecho"): 100 his, 50 + 50 in MU2.
        {"MU11", "13", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 1824, "", "100.00", "",
         "Murcia, nacimiento, ella no contribuyente (p. 415)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"MU10", "13", 15000, 0, "Autonomicas13", {{"GastoLibrosMurcia", 200}}, {"2015-03-10"}, "", 0, 1605, "120.00",
         "120.00", "", "Murcia, libros de texto, ella sin rentas (p. 414)"},
        // Illes Balears, a child under six of two working spouses under 36
        // (pp. 143-144: 50 %, at most 900; "cuando dos contribuyentes tengan
        // derecho ... el límite máximo ... se tiene que prorratear"): his
        // half of 3000 gives 750 under the whole 900 (BA4: 450 each when
        // both file).
        {"BA5", "04", 20000, 30000, "Autonomicas04", {{"DescendientesAcogidosBaleares", 3000}}, {"2022-01-01"}, "", 0,
         1072, "", "750.00", "", "Illes Balears, conciliación, ella no contribuyente (p. 144)", "1990-03-01",
         "1991-05-01", ".", 0, 0, "Sí"},
        // Canarias, large family of the general category (pp. 177-178: 597;
        // "cuando estos convivan con más de un contribuyente, el importe ...
        // se prorrateará por partes iguales"): 597 his, 298.50 each when
        // both file.
        {"CN14", "05", 30000, 28000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 712, "",
         "597.00", "", "Canarias, familia numerosa, ella no contribuyente (p. 178)", "1990-03-01", "1991-05-01", ".", 0,
         0, "Sí"},
        {"CN15", "05", 30000, 28000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 712, "597.00",
         "298.50", "298.50", "Canarias, familia numerosa, ambos declaran (p. 178)"},
        // Extremadura, care of children up to 14 (pp. 312-314: 10 %, at most
        // 400 a family unit, prorated "cuando ambos padres satisfagan los
        // gastos y tengan derecho a ella"): 6000 paid for a child of 2018
        // give 600 under 400 jointly; apart each 10 % of 3000, 300, the two
        // passing 400, which each takes by what he paid, 200. She files none:
        // his 300 under the whole 400.
        {"EX5", "10", 15000, 14000, "Autonomicas10", {{"CuidadoHjjosMenoresExtremadura", 6000}}, {"2018-06-01"}, "", 0,
         1798, "", "300.00", "", "Extremadura, cuidado de hijos, ella no contribuyente (p. 314)", "1990-03-01",
         "1991-05-01", ".", 0, 0, "Sí"},
        {"EX6", "10", 15000, 14000, "Autonomicas10", {{"CuidadoHjjosMenoresExtremadura", 6000}}, {"2018-06-01"}, "", 0,
         1798, "400.00", "200.00", "200.00", "Extremadura, cuidado de hijos, ambos declaran (p. 314)"},
        // Galicia, two children of both (pp. 338-339: 250, "cuando más de un
        // contribuyente tenga derecho ... prorrateado entre ellos"): 250 his,
        // 125 each when both file (GH1 of the descendants' tests).
        {"GA7", "11", 22000, 18000, "", {}, {"2012-01-01", "2014-01-01"}, "", 0, 3007, "", "250.00", "",
         "Galicia, dos hijos, ella no contribuyente (p. 339)", "1970-03-01", "1972-05-01", ".", 0, 0, "Sí"},
        // Canarias, fostering of a minor the whole year on a row of both (p.
        // 175: 330, prorated "cuando dos o más contribuyentes tengan
        // derecho"): 330 his, 165 each when both file.
        {"CN18", "05", 30000, 28000, "Autonomicas05", {{"NumeroDiasAcogimientoCanarias", 366}}, {}, "", 0, 1575,
         "", "330.00", "", "Canarias, acogimiento, ella no contribuyente (p. 175)", "1990-03-01", "1991-05-01",
         ".", 0, 0, "Sí"},
        {"CN19", "05", 30000, 28000, "Autonomicas05", {{"NumeroDiasAcogimientoCanarias", 366}}, {}, "", 0, 1575,
         "330.00", "165.00", "165.00", "Canarias, acogimiento, ambos declaran (p. 175)"},
        // Illes Balears, a birth on a row of both (pp. 145-147: 800 the first
        // child; "cuando concurran dos contribuyentes con derecho ... se
        // prorrateará"): 800 his, 400 each when both file.
        {"BA6", "04", 15000, 14000, "Autonomicas04", {{"HijosNacidosEjercicioBaleares", 1}, {"OrdenHijosBaleares", 1}},
         {"2024-03-10"}, "", 0, 3012, "", "800.00", "", "Illes Balears, nacimiento, ella no contribuyente (p. 147)",
         "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"BA7", "04", 15000, 14000, "Autonomicas04", {{"HijosNacidosEjercicioBaleares", 1}, {"OrdenHijosBaleares", 1}},
         {"2024-03-10"}, "", 0, 3012, "800.00", "400.00", "400.00", "Illes Balears, nacimiento, ambos declaran (p. 147)"},
        // Galicia, large family of three children of the general category
        // (pp. 339-340: 250 and 250 more for the third child, "prorrateado
        // entre ellos por partes iguales" when more than one taxpayer has
        // the right): 500 his, 250 each when both file.
        {"GA10", "11", 22000, 18000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 1295,
         "", "500.00", "", "Galicia, familia numerosa, ella no contribuyente (p. 340)", "1970-03-01", "1972-05-01",
         ".", 0, 0, "Sí"},
        {"GA11", "11", 22000, 18000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 1295,
         "500.00", "250.00", "250.00", "Galicia, familia numerosa, ambos declaran (p. 340)", "1970-03-01",
         "1972-05-01"},
        // Cantabria, a birth of 2024 (p. 210: 1400, "por mitad a cada
        // progenitor", the one with the right keeping his half): 700 his,
        // none hers; 700 each when both file.
        {"CB1", "06", 30000, 28000, "", {}, {"2024-03-10"}, "", 0, 1159, "", "700.00", "",
         "Cantabria, nacimiento, ella no contribuyente (p. 210)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"CB2", "06", 30000, 28000, "", {}, {"2024-03-10"}, "", 0, 1159, "1400.00", "700.00", "700.00",
         "Cantabria, nacimiento, ambos declaran (p. 210)"},
    };
    calcularYComprobar(casos);
}

// Castilla y León gives the one spouse with the right only half of its
// family deductions ("Si solo uno de los cónyuges tuviera derecho a la
// deducción, la deducción aplicable por aquel será la mitad de su importe
// total", pp. 264, 266, 268 and 271): a wife marked as no taxpayer takes
// none of them, the husband keeps his half. A couple earning 15000 and 14000
// (these deductions have no income limit):
// - a first child born in 2024 (p. 265: 1010): 1010 jointly, 505 each;
// - twins born in 2024 (pp. 265 and 267: 1010 + 1475, and half of that for
//   a multiple birth of two): 1242.50 jointly, 621.25 each (box 746);
// - a large family of three children on the row of both (p. 262: 600): 600
//   jointly, 300 each;
// - an adoption on the row of both (p. 271: 784): 784 jointly, 392 each.
TEST(RepartoEntreConDerecho, CastillaLeonMitadDeQuienTieneDerecho) {
    const Matrimonio casos[] = {
        {"CL3", "08", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 153, "", "505.00", "",
         "Castilla y León, nacimiento, ella no contribuyente (p. 266)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"CL4", "08", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 153, "1010.00", "505.00", "505.00",
         "Castilla y León, nacimiento, ambos declaran (p. 266)"},
        {"CL5", "08", 15000, 14000, "", {}, {"2024-03-10", "2024-03-10"}, "", 0, 746, "", "621.25", "",
         "Castilla y León, parto múltiple, ella no contribuyente (p. 268)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"CL6", "08", 15000, 14000, "", {}, {"2024-03-10", "2024-03-10"}, "", 0, 746, "1242.50", "621.25", "621.25",
         "Castilla y León, parto múltiple, ambos declaran (p. 268)"},
        {"CL7", "08", 15000, 14000, "Autonomicas08", {{"FamiliaLeon", 3}}, {}, "", 0, 1440, "", "300.00", "",
         "Castilla y León, familia numerosa, ella no contribuyente (p. 264)", "1990-03-01", "1991-05-01", ".", 0, 0,
         "Sí"},
        {"CL8", "08", 15000, 14000, "Autonomicas08", {{"FamiliaLeon", 3}}, {}, "", 0, 1440, "600.00", "300.00", "300.00",
         "Castilla y León, familia numerosa, ambos declaran (p. 264)"},
        {"CL9", "08", 15000, 14000, "Autonomicas08", {{"AdopcionNacionalLeon", 1}}, {}, "", 0, 1243, "", "392.00",
         "", "Castilla y León, adopción, ella no contribuyente (p. 271)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
    };
    calcularYComprobar(casos);
}

// Valencia's carer of a child under five (pp. 489-491: 50 % of the
// contributions, at most 660 for one child; "cuando dos contribuyentes
// tengan derecho ... su límite se prorrateará", which "solo procederá si dos
// contribuyentes han contratado"): he and she each employ one and pay 1000.
// Both filing, each 500 under 330, 1000 under 660 jointly; she marked as no
// taxpayer, his 500 under the whole 660.
TEST(RepartoEntreConDerecho, ValenciaCuidadorDeQuienDeclara) {
    const Matrimonio casos[] = {
        {"VA30", "17", 15000, 14000, "", {}, {"2022-06-01"}, "", 0, 3344, "660.00", "330.00", "330.00",
         "Valencia, cuidador, ambos declaran (p. 490)"},
        {"VA31", "17", 15000, 14000, "", {}, {"2022-06-01"}, "", 0, 3344, "", "500.00", "",
         "Valencia, cuidador, ella no contribuyente (p. 490)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Matrimonio& k) {
        anadir(h, k);
        for (const char* perceptor : {"D-Declarante", "C-Cónyuge"})
            h.fila(q("Autonomicas17"), {{q("Codigo"), q(k.codigo)},
                                        {q("Perceptor1"), q(perceptor)},
                                        {q("Perceptor2"), q(".")},
                                        {q("ImporteSSValencia"), importe(1000)},
                                        {q("Calcular"), kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
}

// A spouse who lives in another community (the one her member row names)
// has no right to this community's deductions, so the one who lives here
// takes what a page shares among those with the right; her own return is of
// her community, without this one's boxes. Her row blank or naming the
// declarant's community keeps the halves.
TEST(RepartoEntreConDerecho, ElOtroConyugeEnOtraComunidad) {
    const char* const hijos[] = {"2010-01-01", "2012-01-01", "2014-01-01"};
    const Matrimonio casos[] = {
        // Andalucía, large family of the general category (p. 43: 200, "por
        // residir en otra Comunidad Autónoma, el otro se podrá deducir
        // íntegramente el importe"). Both bases 20000, within 25000; jointly
        // 44000 - 2000 = 42000, above 30000.
        {"AN10", "01", 22000, 22000, "", {}, {hijos[0], hijos[1], hijos[2]}, "G-General", 2, 775, "", "200.00", "",
         "Andalucía, familia numerosa, ella en Madrid (p. 43)", "1990-03-01", "1991-05-01", ".", 0, 0, "No", "12"},
        {"AN11", "01", 22000, 22000, "", {}, {hijos[0], hijos[1], hijos[2]}, "G-General", 2, 775, "", "100.00",
         "100.00", "Andalucía, familia numerosa, ella en Andalucía (p. 43)", "1990-03-01", "1991-05-01", ".", 0, 0, "No",
         "01"},
        {"AN12", "01", 22000, 22000, "", {}, {hijos[0], hijos[1], hijos[2]}, "G-General", 2, 775, "", "100.00",
         "100.00", "Andalucía, familia numerosa, ella sin comunidad en su ficha (p. 43)"},
        // Castilla-La Mancha, rent of a large family (p. 239: "No se
        // efectuará el prorrateo si uno de los arrendatarios no puede aplicar
        // la deducción por ... residir en otra Comunidad Autónoma"): the
        // household CM2 with her in Madrid. His half of 8000 under the whole
        // 3000: 450; jointly his (11457 against her 5957), 450 as before.
        {"CM3", "07", 17000, 15000, "Autonomicas07", {{"AlquilerRestoMancha", 8000}, {"TipoAlquilerMancha", 2}},
         {hijos[0], hijos[1], hijos[2]}, "G-General", 2, 2933, "450.00", "450.00", "",
         "Castilla-La Mancha, alquiler de familia numerosa, ella en Madrid (p. 239)", "1990-03-01", "1991-05-01", ".",
         0, 0, "No", "12"},
        // Principado de Asturias: what is prorated "Cuando exista más de un
        // contribuyente con derecho a la aplicación de la deducción" (pp. 89
        // and 90, the bases left aside) is shared with a spouse who lives
        // here only. Large family of the general category (p. 89: 1000):
        // he earning 30000 in Asturias, she 50000 living in Madrid, whose
        // larger base makes the joint return Madrid's: his 1000 (was 500).
        {"AS9", "03", 30000, 50000, "", {}, {hijos[0], hijos[1], hijos[2]}, "G-General", 2, 1705, "", "1000.00", "",
         "Asturias, familia numerosa, ella en Madrid (pp. 89-90; was 500)", "1990-03-01", "1991-05-01", ".", 0, 0, "No",
         "12"},
        // The households AS4, AS6 and AS8 of EntreLosContribuyentesQueConviven
        // with her in Madrid; his larger base keeps the joint return
        // Asturias'. A descendant up to 25 (p. 114: 500), his 500 (was 250);
        // the centre of 0 to 3 of a child of 2023 (p. 95: 15 % of 3000, 450),
        // his 450 (was 225); an international adoption (p. 89: 1500), his
        // 1500 (was 750).
        {"AS10", "03", 15000, 14000, "", {}, {"2015-01-01"}, "", 0, 3091, "500.00", "500.00", "",
         "Asturias, descendiente hasta 25 años, ella en Madrid (p. 114; was 250)", "1990-03-01", "1991-05-01", ".", 0, 0,
         "No", "12"},
        {"AS11", "03", 15000, 14000, "", {}, {"2023-03-10"}, "", 0, 651, "450.00", "450.00", "",
         "Asturias, centro de 0 a 3 años, ella en Madrid (p. 95; was 225)", "1990-03-01", "1991-05-01", ".", 3000, 0,
         "No", "12"},
        {"AS12", "03", 15000, 14000, "Autonomicas03", {{"AdopcionInternacionalAsturias", 1}}, {}, "", 0, 1703,
         "1500.00", "1500.00", "", "Asturias, adopción internacional, ella en Madrid (p. 89; was 750)", "1990-03-01",
         "1991-05-01", ".", 0, 0, "No", "12"},
    };
    calcularYComprobar(casos);
}

// La Rioja's sports (box 1074, Parte 2, p. 464): 30 % of the expenses of the
// taxpayer, the spouse and those who give the minimum, at most 300; "cuando
// varios contribuyentes tengan derecho a la aplicación de esta deducción,
// las cantidades satisfechas y el límite de la misma se prorratearán por
// partes iguales". The page sets no limit of base. A couple of 34 and 33
// without a disability spends 800 (each spouse's half, 400, at 30 %): 240
// jointly, within 300; both entitled, 30 % of 400 within 150 each, 120 + 120,
// whatever her base (58000) or their taxation. She marked "Cónyuge no
// contribuyente" (no joint return, art. 82.1 LIRPF) or living in Madrid (her
// return is Madrid's) leaves him the only one with the right: the whole 800
// and the whole limit, 240 his; 2000 spent give 600, limited to 300.
TEST(RepartoEntreConDerecho, LaRiojaDeporteEntreQuienesTienenDerecho) {
    struct Deporte {
        Matrimonio matrimonio;
        double gasto;
    };
    const Deporte casos[] = {
        {{"RD1", "16", 15000, 14000, "", {}, {}, "", 0, 1074, "240.00", "120.00", "120.00",
          "La Rioja, deporte, ambos con derecho (p. 464)"}, 800},
        {{"RD2", "16", 15000, 60000, "", {}, {}, "", 0, 1074, "240.00", "120.00", "120.00",
          "La Rioja, deporte, la base de ella no cuenta (p. 464)"}, 800},
        {{"RD3", "16", 15000, 14000, "", {}, {}, "", 0, 1074, "", "120.00", "120.00",
          "La Rioja, deporte, ambos por separado (p. 464)", "1990-03-01", "1991-05-01", "I-Individual"}, 800},
        {{"RD4", "16", 15000, 14000, "", {}, {}, "", 0, 1074, "", "240.00", "",
          "La Rioja, deporte, ella no contribuyente (p. 464)", "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"}, 800},
        {{"RD5", "16", 15000, 14000, "", {}, {}, "", 0, 1074, "", "300.00", "",
          "La Rioja, deporte, ella no contribuyente, el límite entero (p. 464)", "1990-03-01", "1991-05-01", ".", 0, 0,
          "Sí"}, 2000},
        {{"RD6", "16", 15000, 14000, "", {}, {}, "", 0, 1074, "240.00", "240.00", "",
          "La Rioja, deporte, ella en Madrid (p. 464)", "1990-03-01", "1991-05-01", ".", 0, 0, "No", "12"}, 800},
    };
    prueba::HogarPrueba h;
    QStringList codigos;
    for (const Deporte& k : casos) {
        anadir(h, k.matrimonio);
        h.fila(q("Autonomicas16"), {{q("Codigo"), q(k.matrimonio.codigo)},
                                    {q("Perceptor1"), q(".")},
                                    {q("Perceptor2"), q(".")},
                                    {q("Nif"), q("B26000000")},
                                    {q("PracticaDeporteRioja"), importe(k.gasto)},
                                    {q("Calcular"), kSi}});
        codigos << q(k.matrimonio.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Deporte& k : casos) comprobar(s, k.matrimonio);
}

// Castilla-La Mancha's rows of both spouses follow the proration of the
// member's minimum, as the family data do (PartidasDeUnHijoDeAmbos): a
// spouse marked "Cónyuge no contribuyente" (no joint return, art. 82.1
// LIRPF) shares no minimum, so the husband takes the whole, her return none;
// both filing keep the halves. A couple earning 15000 and 14000 (bases 5957
// and 4698, jointly 27000: within 27000 apart and 36000 jointly).
// - Care of an ascendant over 75 (pp. 232-233: 150 each, "cuando dos o más
//   contribuyentes tengan derecho ... y alguno de ellos no cumpla el
//   requisito anterior, el importe ... quedará reducido a la proporción que
//   resulte de la aplicación de las normas para el prorrateo del mínimo por
//   ascendientes"): one on the row, 150 his, 75 each. With her base above
//   27000 (40000 of salary: 38000; jointly above 36000) his share stays 75.
// - Birth of one child (pp. 222-223: 100, the same proration of the
//   descendants' minimum): 100 his, 50 each.
// - A descendant with a disability of 65 % (pp. 230-231: 300): 300 his,
//   150 each.
TEST(RepartoEntreConDerecho, CastillaLaManchaFilasDeAmbos) {
    const Campo ascendiente[3] = {{"AscendientesMancha", 1}};
    const Campo hijo[3] = {{"HijosMancha", 1}};
    const Campo discapacitado[3] = {{"DiscapacitadosMancha", 1}};
    const Matrimonio casos[] = {
        {"CM12", "07", 15000, 14000, "Autonomicas07", {ascendiente[0]}, {}, "", 0, 1412, "", "150.00", "",
         "Castilla-La Mancha, ascendiente mayor de 75, ella no contribuyente (p. 233)", "1990-03-01", "1991-05-01", ".",
         0, 0, "Sí"},
        {"CM13", "07", 15000, 14000, "Autonomicas07", {ascendiente[0]}, {}, "", 0, 1412, "150.00", "75.00", "75.00",
         "Castilla-La Mancha, ascendiente mayor de 75, ambos declaran (p. 233)"},
        {"CM14", "07", 15000, 40000, "Autonomicas07", {ascendiente[0]}, {}, "", 0, 1412, "", "75.00", "",
         "Castilla-La Mancha, ascendiente mayor de 75, ella por encima de 27000 (p. 233)"},
        {"CM15", "07", 15000, 14000, "Autonomicas07", {hijo[0]}, {}, "", 0, 146, "", "100.00", "",
         "Castilla-La Mancha, nacimiento en la pantalla autonómica, ella no contribuyente (p. 223)", "1990-03-01",
         "1991-05-01", ".", 0, 0, "Sí"},
        {"CM16", "07", 15000, 14000, "Autonomicas07", {hijo[0]}, {}, "", 0, 146, "100.00", "50.00", "50.00",
         "Castilla-La Mancha, nacimiento en la pantalla autonómica, ambos declaran (p. 223)"},
        {"CM17", "07", 15000, 14000, "Autonomicas07", {discapacitado[0]}, {}, "", 0, 148, "", "300.00", "",
         "Castilla-La Mancha, descendiente con discapacidad en la pantalla autonómica, ella no contribuyente (p. 231)",
         "1990-03-01", "1991-05-01", ".", 0, 0, "Sí"},
        {"CM18", "07", 15000, 14000, "Autonomicas07", {discapacitado[0]}, {}, "", 0, 148, "300.00", "150.00", "150.00",
         "Castilla-La Mancha, descendiente con discapacidad en la pantalla autonómica, ambos declaran (p. 231)"},
    };
    calcularYComprobar(casos);
}

// Canarias' birth of a child with a disability of 65 % (box 1474, Parte 2,
// pp. 172-173): 265 the first child and, "además de la deducción
// correspondiente al nacimiento", 600 the first or second child with that
// disability; general and savings bases of no more than 45500 apart and
// 60500 jointly; prorated "cuando ambos progenitores ... tengan derecho". A
// child of both born in 2024 at 65 %, typed on the family screen only:
// 865 jointly, 432.50 each (bases 28000 and 26000, jointly 54000); with her
// base above 45500 (56000; jointly above 60500) all 865 his. The same child
// with its birth typed on the regional screen gives the same (the amount of
// the disability comes from the family screen either way).
TEST(RepartoEntreConDerecho, CanariasNacidoConDiscapacidad) {
    const Campo nacimiento[3] = {{"HijosCanarias", 1}, {"NumeroOrdenCanarias", 1}};
    const Matrimonio casos[] = {
        {"CN20", "05", 30000, 28000, "", {}, {"2024-03-10"}, "", 0, 1474, "865.00", "432.50", "432.50",
         "Canarias, nacido con discapacidad, ambos con derecho (p. 173)", "1990-03-01", "1991-05-01", ".", 0, 65},
        {"CN21", "05", 40000, 58000, "", {}, {"2024-03-10"}, "", 0, 1474, "", "865.00", "",
         "Canarias, nacido con discapacidad, ella por encima de 45500 (p. 173)", "1990-03-01", "1991-05-01", ".", 0, 65},
        {"CN22", "05", 30000, 28000, "Autonomicas05", {nacimiento[0], nacimiento[1]}, {"2024-03-10"}, "", 0, 1474,
         "865.00", "432.50", "432.50", "Canarias, nacido con discapacidad en la pantalla autonómica (p. 173)",
         "1990-03-01", "1991-05-01", ".", 0, 65},
    };
    calcularYComprobar(casos);
}
