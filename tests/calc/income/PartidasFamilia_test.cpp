// The family items of a descendant: the state maternity deduction and its
// nursery increment (art. 81 of the income-tax law: 100 a month under 3,
// up to 1000 a year in an authorised nursery), and the communities' items.
#include "calc/income/Maternidad.h"

#include "FamiliaPrueba.h"

#include <cstddef>
#include <utility>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::FamiliaPrueba;
using vex::calc::prueba::miembro;

namespace {

class PartidasFamilia : public FamiliaPrueba {
protected:
    void partidas(const Fila& f, int edad, int slot = 0, double cuota = 1, int discapacidad = 0) {
        DatosPartidas d;
        d.edad = edad;
        d.discapacidad = discapacidad;
        d.cuota = cuota;
        d.titular = PersonaFila();  // nobody named: a child of both
        d.comunidad = e.Contexto.ComunidadCalculo;
        d.estadoCivil = e.Contexto.EstadoCivilDeclarante;
        d.modalidad = Modalidad::SinDefinir;
        PartidasFamiliaDescendiente(e, f, slot, d);
    }
};

MesesMarcados todos(bool v) {
    MesesMarcados m;
    m.fill(v);
    return m;
}

}  // namespace

TEST_F(PartidasFamilia, Maternidad) {
    struct Caso {
        const char* nacimiento;
        int edad;
        int meses;
        double maternidad;  // box 496 of the joint return
        double periodo;     // box 2800
        const char* fuente;
    } casos[] = {
        {"2024-04-15", 0, 9, 900, 1, "born in April: 13 - 4 = 9 months of 100"},
        {"2021-04-15", 3, 12, 300, 2, "turns 3 in April: the 3 months before"},
        {"2023-01-10", 1, 12, 1200, 0, "aged 1, twelve months"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        // The mother declares; the row leaves «Aplica deducción al» blank.
        e.Contexto.SexoDeclarante = QStringLiteral("M");
        partidas(miembro({{"FechaNacimiento", QString::fromLatin1(k.nacimiento)}, {"MesesMaternidad", k.meses}}), k.edad);
        EXPECT_EQ(c(496, 0), Moneda(k.maternidad));
        EXPECT_EQ(c(2800, 0), Moneda(k.periodo));
        EXPECT_EQ(c(2006, 0), Moneda(k.meses));
        EXPECT_EQ(c(2007, 0), Moneda(k.meses));  // a living spouse
        EXPECT_EQ(e.AvisoMaternidad, QStringLiteral("Atención : Revise si tiene derecho a la deducción por maternidad"));
    }
}

// The joint return always applies the deduction; an individual return only
// when the child's row names its person.
TEST_F(PartidasFamilia, MaternidadDelConyuge) {
    const Fila f = miembro({{"FechaNacimiento", QStringLiteral("2023-01-10")},
                            {"MesesMaternidad", 12},
                            {"AplicaMaternidad", QStringLiteral("C-Cónyuge")}});
    for (int s : {0, 1, 2}) partidas(f, 1, s, s == 0 ? 1 : 0.5);
    EXPECT_EQ(c(496, 0), Moneda(1200));
    EXPECT_EQ(c(496, 1), Moneda());
    EXPECT_EQ(c(496, 2), Moneda(1200));
}

// Nursery increment: 1000 a year, 83.33333 a month, at most the expenses;
// the increment the user typed goes first.
TEST_F(PartidasFamilia, IncrementoPorGuarderia) {
    struct Caso {
        const char* nacimiento;
        int edad;
        int mesesGuarderia;
        double gastos;
        double tecleado;
        double incremento;  // box 1552
        const char* fuente;
    } casos[] = {
        {"2021-05-05", 3, 11, 2000, 0, 666.67, "aged 3: at most 8 months, 8 x 83.33333"},
        {"2024-10-05", 0, 6, 2000, 0, 250, "born in October: 3 months"},
        {"2022-05-05", 2, 12, 600, 0, 600, "at most the expenses"},
        {"2022-05-05", 2, 12, 600, 500, 500, "typed by the user"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        e.Contexto.SexoDeclarante = QStringLiteral("M");
        partidas(miembro({{"FechaNacimiento", QString::fromLatin1(k.nacimiento)},
                          {"GuarderiasMaternidad", k.gastos},
                          {"MesesGuarderia", k.mesesGuarderia},
                          {"DeduccionGuarderia", k.tecleado}}),
                 k.edad);
        EXPECT_EQ(c(1552, 0), Moneda(k.incremento));
    }
}

// The calculator of the entry screen: the expenses spread over the months
// counted, at most 83.3333 a month.
TEST(IncrementoGuarderia, PorMeses) {
    MesesMarcados excluidos = todos(false);
    excluidos[10] = excluidos[11] = true;
    int cuenta = 10;
    // 1200 / 10 = 120, capped at 83.3333; ten months count: 833.333.
    EXPECT_EQ(IncrementoGuarderia(1200, todos(true), cuenta, todos(true), excluidos), Moneda(833.333));
    EXPECT_EQ(cuenta, 8);
    cuenta = 12;
    // 300 / 12 = 25 a month, twelve months: the whole 300.
    EXPECT_EQ(IncrementoGuarderia(300, todos(true), cuenta, todos(true), todos(false)), Moneda(300));
    EXPECT_EQ(cuenta, 12);
    cuenta = 1;
    EXPECT_EQ(IncrementoGuarderia(300, todos(true), cuenta, todos(true), todos(true)), Moneda());
    EXPECT_EQ(cuenta, 0);
}

// Twins born in the year in 01: the first takes 200; the second doubles it
// and adds 400.
TEST_F(PartidasFamilia, PartoMultipleEnAndalucia) {
    reiniciar(Comunidad::Andalucia);
    const Fila primero = miembro({{"FechaNacimiento", QStringLiteral("2024-03-03")}}, 1);
    const Fila segundo = miembro({{"FechaNacimiento", QStringLiteral("2024-03-03")}}, 2);
    partidas(primero, 0);
    EXPECT_EQ(c(784, 0), Moneda(200));
    e.Contexto.PartoMultiple = true;
    partidas(segundo, 0);
    EXPECT_EQ(c(784, 0), Moneda(800));
    EXPECT_EQ(c(2796, 0), Moneda(2));
}

// Community items, each as the community sets it.
TEST_F(PartidasFamilia, PartidasDeLasComunidades) {
    // 07: the third birth of the year, 900.
    reiniciar(Comunidad::CastillaLaMancha);
    for (int i = 1; i <= 3; ++i) partidas(miembro({{"FechaNacimiento", QStringLiteral("2024-02-02")}}, i), 0);
    EXPECT_EQ(c(1864, 0), Moneda(900));

    // 02: 15 % of a nursery of 3000 for a child of 2, 450, within 250.
    reiniciar(Comunidad::Aragon);
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2022-02-02")}, {"Guarderias", 3000.0}}), 2);
    EXPECT_EQ(c(675, 0), Moneda(250));

    // 05: 18 % of a nursery of 4000 for a child who turns 3 in March, 720,
    // within 530 x 3 / 12 = 132.5.
    reiniciar(Comunidad::Canarias);
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2021-03-03")}, {"Guarderias", 4000.0}}), 3);
    EXPECT_EQ(c(1476, 0), Moneda(132.5));
    EXPECT_EQ(c(2541, 0), Moneda(3));
    EXPECT_EQ(c(2545, 0), Moneda(1));

    // 11: base 20000, the second child aged 2 with a disability: 1200 doubled.
    reiniciar(Comunidad::Galicia);
    e.TotalesPersona[0].Casilla190 = 20000;
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2019-02-02")}}, 1), 5);
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2022-02-02")}}, 2), 2, 0, 1, 40);
    EXPECT_EQ(c(1617, 0), Moneda(2400));
    EXPECT_EQ(c(1296, 0), Moneda(2));

    // 13: school material of 2500, one spouse's half: 15 % of 1250, 187.5, within 150.
    reiniciar(Comunidad::Murcia);
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2014-02-02")}, {"MaterialEscolar", 2500.0}}), 10, 1, 0.5);
    EXPECT_EQ(c(3495, 1), Moneda(2));
    EXPECT_EQ(c(3494, 1), Moneda(1250));
    EXPECT_EQ(c(3498, 1), Moneda(150));

    // 13: a fourth child in nursery has no place, yet its 20 % counts.
    reiniciar(Comunidad::Murcia);
    for (int i = 1; i <= 4; ++i)
        partidas(miembro({{"FechaNacimiento", QStringLiteral("2022-02-02")}, {"Guarderias", 1000.0}}, i), 2);
    for (int p : {2658, 2659, 2660}) EXPECT_EQ(c(p, 0), Moneda(1000)) << p;
    EXPECT_EQ(c(1509, 0), Moneda(4 * 200));

    // 04: joint return, base 40000, a declarant of 28: 350 a child; two
    // children with 1000 of school material each keep 700.
    reiniciar(Comunidad::IllesBalears);
    e.TotalesPersona[0].Casilla190 = 40000;
    e.Contexto.EdadDeclarante = 28;
    e.Contexto.EdadConyuge = 35;
    for (int i = 1; i <= 2; ++i)
        partidas(miembro({{"FechaNacimiento", QStringLiteral("2014-02-02")}, {"MaterialEscolar", 1000.0}}, i), 10);
    EXPECT_EQ(c(2508, 0), Moneda(2000));
    EXPECT_EQ(c(1121, 0), Moneda(700));

    // 08: a child without income in the joint return, with a disability of
    // 65: 300 (Manual práctico de Renta 2024, Parte 2, p. 274).
    reiniciar(Comunidad::CastillaLeon);
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2014-02-02")}}), 10, 0, 1, 65);
    EXPECT_EQ(c(1530, 0), Moneda(300));
    EXPECT_EQ(c(2584, 1), Moneda(1));
    EXPECT_EQ(c(2584, 2), Moneda(1));

    // 08: the same child without a disability of 65 gives nothing (p. 274:
    // "300 euros por cada contribuyente menor de 65 años afectado por un
    // grado de discapacidad igual o superior al 65 por 100").
    reiniciar(Comunidad::CastillaLeon);
    partidas(miembro({{"FechaNacimiento", QStringLiteral("2014-02-02")}}), 10, 0, 1, 40);
    EXPECT_EQ(c(1530, 0), Moneda());
    EXPECT_EQ(c(2584, 1), Moneda());
}

// A member recorded as "Otros" that is not fostered brings only the counters.
TEST_F(PartidasFamilia, OtrosSinAcogimiento) {
    partidas(miembro({{"Parentesco", QStringLiteral("Otros")},
                      {"FechaNacimiento", QStringLiteral("2023-02-02")},
                      {"MesesMaternidad", 12}}),
             1);
    EXPECT_EQ(c(1469, 0), Moneda(1));
    EXPECT_EQ(c(1468, 0), Moneda(1));
    EXPECT_EQ(c(496, 0), Moneda());
}

// The Cantabria item: a descendant under 3, unless it files a wealth-tax return.
TEST_F(PartidasFamilia, PartidaDeCantabria) {
    PartidaCantabria(e, miembro({{"PresentaPatrimonio", QStringLiteral("Sí")}}), 0, true, 2, 0, 1);
    EXPECT_EQ(c(1595, 0), Moneda());
    PartidaCantabria(e, miembro({}), 0, true, 2, 70, 0.5);
    EXPECT_EQ(c(1595, 0), Moneda(1));  // 0.5 under 3 and 0.5 with a disability over 64
}

namespace {

// A child's months of 2024 from its dates, up to `ultimoMes`.
struct CasoMeses {
    const char* que;
    FechasHijo hijo;
    int ultimoMes;
    int primero, ultimo, cuantos;
};

template <std::size_t N>
void comprobarMeses(const CasoMeses (&casos)[N], MesesDelAno (*meses)(const FechasHijo&, int)) {
    for (const CasoMeses& k : casos) {
        SCOPED_TRACE(k.que);
        const MesesDelAno m = meses(k.hijo, k.ultimoMes);
        EXPECT_EQ(m.cuantos(), k.cuantos);
        if (k.cuantos > 0) {
            EXPECT_EQ(std::pair(m.primero, m.ultimo), std::pair(k.primero, k.ultimo));
        }
    }
}

}  // namespace

// The months a nursery counts in, the rule the calculation and the
// maternity window share (art. 81 LIRPF; Manual práctico de Renta 2024,
// Parte 1): in the year of the birth from its month (p. 1496); the months
// of the year while the child is under three on their last day (p. 1500,
// "situación el último día de cada mes"), and in the year it turns three
// up to August too, the month before the second cycle of infant education
// may begin (pp. 1500-1501); none from the fourth year on (p. 1495). An
// adopted child gives the right during the three years after the
// registration (p. 1496) and its nursery expenses are those "del hijo menor
// de tres años" (p. 1499): a child adopted in the month of its birth counts
// the same months as one born then.
TEST(MesesConGuarderia, PorLaFechaDelHijo) {
    const CasoMeses casos[] = {
        {"born 10-03-2024: March to December (p. 1496)", {QDate(2024, 3, 10), {}}, 12, 3, 12, 10},
        {"born 10-03-2024, the month of the death in February: none", {QDate(2024, 3, 10), {}}, 2, 3, 2, 0},
        {"born 15-06-2022: the whole year", {QDate(2022, 6, 15), {}}, 12, 1, 12, 12},
        {"born 20-04-2021: under three to March, extended to August (pp. 1500-1501)", {QDate(2021, 4, 20), {}}, 12, 1,
         8, 8},
        {"born 15-11-2021: under three on 31 October, not on 30 November (p. 1500)", {QDate(2021, 11, 15), {}}, 12, 1,
         10, 10},
        {"born 20-12-2021: under three to November", {QDate(2021, 12, 20), {}}, 12, 1, 11, 11},
        {"born 20-12-2021, dying in October: to September", {QDate(2021, 12, 20), {}}, 9, 1, 9, 9},
        {"born 10-03-2020: four years, none (p. 1495)", {QDate(2020, 3, 10), {}}, 12, 1, 0, 0},
        {"born 02-11-2021, adopted 25-11-2021: under three and within the adoption's three years on 31 October, "
         "January to October (pp. 1496, 1499-1501)",
         {QDate(2021, 11, 2), QDate(2021, 11, 25)}, 12, 1, 10, 10},
        {"born 10-06-2023, adopted 16-09-2024: September to December (p. 1496)", {QDate(2023, 6, 10), QDate(2024, 9, 16)},
         12, 9, 12, 4},
        {"born 10-06-2020, adopted 20-01-2022: within the three years of the adoption, the whole year (p. 1496)",
         {QDate(2020, 6, 10), QDate(2022, 1, 20)}, 12, 1, 12, 12},
    };
    comprobarMeses(casos, MesesConGuarderia);
}

// The months of the maternity deduction itself, which the calculation caps
// and the maternity window counts: "desde el mes de su nacimiento hasta el
// mes anterior a aquel en que cumplan los tres años de edad, ambos
// inclusive" (Manual práctico de Renta 2024, Parte 1, p. 1495); an adopted
// child "con independencia de la edad del menor, durante los tres años
// siguientes a la fecha de la inscripción" (p. 1496); each month by the
// child's situation on its last day (p. 1497).
TEST(MesesConMaternidad, PorLaFechaDelHijo) {
    const CasoMeses casos[] = {
        {"born 10-03-2024: March to December", {QDate(2024, 3, 10), {}}, 12, 3, 12, 10},
        {"born 15-06-2022: the whole year", {QDate(2022, 6, 15), {}}, 12, 1, 12, 12},
        {"born 20-04-2021: three on 20 April, January to March", {QDate(2021, 4, 20), {}}, 12, 1, 3, 3},
        {"born 10-01-2021: three in January, none", {QDate(2021, 1, 10), {}}, 12, 1, 0, 0},
        {"born 10-12-2020: three in December 2023, none in 2024", {QDate(2020, 12, 10), {}}, 12, 1, 0, 0},
        {"born 15-06-2022, the last month July: January to July", {QDate(2022, 6, 15), {}}, 7, 1, 7, 7},
        {"born 10-05-2019, adopted 15-11-2021: January to October, whatever its age",
         {QDate(2019, 5, 10), QDate(2021, 11, 15)}, 12, 1, 10, 10},
        {"born 10-05-2019, adopted 15-11-2020: the three years ended in 2023, none",
         {QDate(2019, 5, 10), QDate(2020, 11, 15)}, 12, 1, 0, 0},
    };
    comprobarMeses(casos, MesesConMaternidad);
}
