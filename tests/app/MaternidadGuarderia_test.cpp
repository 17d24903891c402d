// The maternity deduction of art. 81 LIRPF and its increment for the
// expenses of an authorised nursery, through the real run, within the
// months and limits the agency's 2024 manual (Manual práctico de Renta 2024,
// Parte 1, pp. 1495-1506) words. Every household is worked out by hand from
// the manual's words, as each case says.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

#include <cstddef>

using namespace vex;
using prueba::Columnas;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A single mother of community 07 with a salary of 20.000, her own columns
// of `madre`, and one child of hers born on `nacimiento` (or the member the
// columns of `hijo` make of it, with its maternity and nursery columns),
// whose deduction she applies in her own return ("A_").
struct Caso {
    const char* codigo;
    const char* nacimiento;
    Columnas hijo;
    int casilla;  // 496 the deduction, 1552 the nursery increment
    const char* esperado;
    const char* fuente;
    Columnas madre = {};
};

void madreConHijo(const prueba::HogarPrueba& h, const Caso& k) {
    h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", k.madre));
    prueba::trabajo(h, k.codigo, "D-Declarante", 20000, 0);
    h.fila(q("MiembrosUF"), prueba::con({{q("Codigo"), q(k.codigo)},
                                         {q("Parentesco"), q("Hijo/a")},
                                         {q("OtrasFiliaciones"), q(".")},
                                         {q("FechaNacimiento"), q(k.nacimiento)},
                                         {q("RentasAnuales"), importe(0)},
                                         {q("Perceptor"), q("D-Declarante")},
                                         {q("ImprimeRenta"), q(".")},
                                         {q("AplicaMaternidad"), q("D-Declarante")},
                                         {q("Calcular"), kSi}},
                                        k.hijo));
}

// Calculates the household of every case in one run and checks its box.
template <std::size_t N>
void comprobar(const Caso (&casos)[N]) {
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s =
        prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) { madreConHijo(g, k); });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", k.casilla, k.esperado}}).join(u'\n').toStdString(), "")
            << k.fuente;
}

// The nursery expenses of the year, the nursery months typed and, when
// above 0, the increment typed.
Columnas guarderia(double gastos, int meses, double tecleado = 0) {
    Columnas c = {{q("GuarderiasMaternidad"), importe(gastos)}, {q("MesesGuarderia"), importe(meses)}};
    if (tecleado > 0) c.push_back({q("DeduccionGuarderia"), importe(tecleado)});
    return c;
}

// The maternity deduction typed for the child, with its months.
Columnas tecleada(double importeMaternidad, int meses, const Columnas& mas = {}) {
    return prueba::con({{q("ImporteMaternidad"), importe(importeMaternidad)}, {q("MesesMaternidad"), importe(meses)}},
                       mas);
}

// The month and year in which the 30 days of contributions after the birth
// were reached.
Columnas treintaDias(int mes, int ano) { return {{q("MesCotiza"), importe(mes)}, {q("AnoCotiza"), importe(ano)}}; }

}  // namespace

// The increment is "hasta 83,33 euros por cada mes" (p. 1500), the months
// judged by the child's situation on their last day; "en el período
// impositivo en que el hijo menor cumpla tres años, el número de meses de
// dicho ejercicio se ampliará ... a los meses posteriores al cumplimiento de
// dicha edad hasta el mes anterior a aquel en el que pueda comenzar el
// segundo ciclo de educación infantil" (p. 1501), September; an adopted
// child gives the right from the adoption (p. 1496). It reaches neither
// 1.000 a year nor "el importe anual total del gasto efectivo no
// subvencionado" (p. 1501), whatever is typed. Box 1552 holds it.
TEST(MaternidadGuarderia, MesesYLimitesDelIncremento) {
    const Caso casos[] = {
        {"G1", "2021-09-02", guarderia(2290, 6), 1552, "500.00",
         "the manual's example, case b: January to June, 1.000 / 12 x 6 (pp. 1502, 1506)"},
        {"G2", "2021-09-02", guarderia(2290, 2), 1552, "166.67",
         "the manual's example, case a: May and June, 1.000 / 12 x 2 (pp. 1503, 1504)"},
        {"G3", "2021-11-15", guarderia(2000, 10), 1552, "833.33",
         "three on 15 November: under three on 31 October, January to October, 10 x 83,33333 (pp. 1495, 1501)"},
        {"G4", "2021-12-20", guarderia(2000, 12), 1552, "916.67",
         "three on 20 December: January to November, 11 x 83,33333 (pp. 1495, 1501)"},
        {"G5", "2021-03-15", guarderia(2000, 11), 1552, "666.67",
         "three in March: extended up to August, 8 x 83,33333 (pp. 1500, 1501)"},
        {"G6", "2023-02-10", prueba::con(guarderia(2000, 6), {{q("FechaAdopcion"), q("2024-09-16")}}), 1552, "333.33",
         "adopted on 16 September: September to December, 4 x 83,33333 (pp. 1496, 1499)"},
        {"G7", "2023-05-05", guarderia(2000, 12, 1200), 1552, "1000.00", "1.200 typed: at most 1.000 a year (p. 1501)"},
        {"G8", "2023-05-05", guarderia(600, 12, 900), 1552, "600.00",
         "900 typed on expenses of 600: at most the expenses (p. 1501)"},
        {"G9", "2021-11-02", prueba::con(guarderia(2000, 10), {{q("FechaAdopcion"), q("2021-11-25")}}), 1552, "833.33",
         "born 2 and adopted 25 November 2021: under three and within the three years of the adoption on the last "
         "day of January to October, 10 x 83,33333 (pp. 1496, 1499-1501)"},
    };
    comprobar(casos);
}

// "El importe de la deducción por maternidad por cada hijo que otorgue
// derecho a la misma no podrá superar 1.200 euros anuales, salvo en el
// supuesto en que resulte de aplicación el incremento de 150 euros, en cuyo
// caso, dicho límite se eleva en dicho ejercicio hasta 1.350 euros anuales"
// (p. 1498); the 150 go with the month in which a mother who was neither
// registered nor receiving unemployment benefits at the birth reaches 30
// days of contributions after it (p. 1497). An amount typed for the child
// (box 496) keeps within it.
TEST(MaternidadGuarderia, LimiteAnualDeLaDeduccion) {
    const Caso casos[] = {
        {"T1", "2023-05-05", tecleada(1500, 12, {{q("AltaSegSoc"), importe(1)}}), 496, "1200.00",
         "registered at the birth: at most 1.200 (p. 1498)"},
        {"T2", "2024-01-10", tecleada(1500, 8, treintaDias(5, 2024)), 496, "1350.00",
         "30 days reached in May 2024: at most 1.350 (p. 1498)"},
        {"T3", "2024-01-10", tecleada(950, 8, treintaDias(5, 2024)), 496, "950.00",
         "the manual's twins: 8 x 100 + 150 (p. 1503)"},
        {"T4", "2023-05-05", tecleada(1350, 12, treintaDias(3, 2023)), 496, "1200.00",
         "30 days reached in 2023: the 150 are not of 2024, at most 1.200 (p. 1498)"},
    };
    comprobar(casos);
}

// "Los hijos por naturaleza" and "los hijos adoptados y los menores
// vinculados al contribuyente por razón de tutela o acogimiento" give the
// right; "la deducción no resulta aplicable en el caso de nietos y demás
// descendientes por consanguinidad distintos de los hijos" (pp. 1495-1496).
// A minor born in 2023 in her care, its maternity deduction typed, 1.200
// (box 496).
TEST(MaternidadGuarderia, HijosQueDanDerecho) {
    const char* const tutela = "1-Por razón de tutela o acogimiento";
    const Caso casos[] = {
        {"H1", "2023-05-05", tecleada(1200, 12), 496, "1200.00", "her child (p. 1495)"},
        {"H2", "2023-05-05", tecleada(1200, 12, {{q("Parentesco"), q("Otros")}, {q("OtrasFiliaciones"), q(tutela)}}),
         496, "1200.00", "a minor in her guardianship (p. 1496)"},
        {"H3", "2023-05-05", tecleada(1200, 12, {{q("Parentesco"), q("Otros")}}), 496, "",
         "a grandchild: no deduction (p. 1496)"},
    };
    comprobar(casos);
}

// The deduction goes "de forma proporcional al número de meses" in which
// its requirements are met (p. 1496), judged on each month's last day
// (p. 1497); when the mother dies, the father or guardian "tendrá derecho a
// la práctica de la deducción pendiente" (p. 1495). The mother's own return,
// her tax period ending on her death (PeriodoImpositivo), takes the months
// before the one of her death; an amount typed for the whole year too.
TEST(MaternidadGuarderia, MesesHastaElFallecimientoDeLaMadre) {
    const Columnas muerta = {{q("PeriodoImpositivo"), q("15-04")}};
    const Caso casos[] = {
        {"D1", "2023-05-05", {{q("MesesMaternidad"), importe(12)}}, 496, "300.00",
         "she died on 15 April: January to March, 3 x 100", muerta},
        {"D2", "2023-05-05", tecleada(1200, 12), 496, "300.00", "the 1.200 typed: the same three months", muerta},
        {"D3", "2024-02-10", {{q("MesesMaternidad"), importe(11)}}, 496, "200.00",
         "born in February: February and March", muerta},
        {"D4", "2023-05-05", prueba::con(guarderia(2000, 12), {{q("MesesMaternidad"), importe(12)}}), 1552, "250.00",
         "the nursery: January to March, 3 x 83,33333", muerta},
        {"D5", "2024-10-10", tecleada(1200, 3), 496, "300.00",
         "alive, a child born in October: the 1.200 typed are October to December, 3 x 100"},
        {"D6", "2023-05-05", tecleada(1200, 12), 496, "1200.00", "alive: the twelve months"},
    };
    comprobar(casos);
}

// The deduction "corresponde íntegra y exclusivamente a la madre", or to the
// father or guardian where she died or he has the sole custody (p. 1495),
// of a child with "derecho a la aplicación del mínimo por descendientes"
// (p. 1494), which a child of one spouse alone gives the other none of. A
// married couple of community 07 (he 30.000 of salary, she 20.000) and a
// child born on 5 May 2023: 1.000 of maternity typed for 10 months, within
// the 1.200 of a year (p. 1498), and the nursery of one month on 1.500 of
// expenses, 1.000 / 12 = 83,33 (p. 1500). His son alone applied to her, as
// the window presumed it, gives it in no return (the joint return took it
// whole) and the calculation says why; a child of both applied to her, or
// his son applied to him, is given as before.
TEST(MaternidadGuarderia, SoloAUnPadreDelHijo) {
    struct Caso {
        const char* codigo;
        const char* tributacion;
        const char* filiacion;
        const char* aplica;
        const char* persona;  // the return that takes it, or the one that took it
        const char* maternidad;
        const char* guarderia;
        bool aviso;
        const char* fuente;
    } casos[] = {
        {"P1", "I-Individual", "D-Declarante", "C-Cónyuge", "B_", "", "", true, "his son, to her: none (p. 1495)"},
        {"P2", "I-Individual", "D-Declarante", "C-Cónyuge", "A_", "", "", true, "his son, to her: none in his (p. 1495)"},
        {"P3", "C-Conjunta", "D-Declarante", "C-Cónyuge", "__", "", "", true,
         "his son, to her: none jointly either (p. 1495)"},
        {"P4", "I-Individual", ".", "C-Cónyuge", "B_", "1000.00", "83.33", false, "their son, to the mother"},
        {"P5", "I-Individual", "D-Declarante", "D-Declarante", "A_", "1000.00", "83.33", false,
         "his son, to him (p. 1495: the mother dead or his sole custody)"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("Sexo"), q("H-Hombre")},
                                                           {q("Nombre"), q("Juan")},
                                                           {q("EstadoCivil"), q("C-Casado")},
                                                           {q("TributacionIRPF"), q(k.tributacion)}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        prueba::trabajo(g, k.codigo, "C-Cónyuge", 20000, 0);
        const Columnas miembro = {{q("Codigo"), q(k.codigo)}, {q("RentasAnuales"), importe(0)},
                                  {q("OtrasFiliaciones"), q(".")}, {q("ImprimeRenta"), q(".")},
                                  {q("Calcular"), kSi}};
        g.fila(q("MiembrosUF"), prueba::con(miembro, {{q("Parentesco"), q("Cónyuge")},
                                                      {q("NIF"), q("22222222J")},
                                                      {q("Sexo"), q("M-Mujer")},
                                                      {q("FechaNacimiento"), q("1982-03-03")},
                                                      {q("Perceptor"), q(".")}}));
        g.fila(q("MiembrosUF"), prueba::con(miembro, {{q("Parentesco"), q("Hijo/a")},
                                                      {q("Nombre"), q("Leo")},
                                                      {q("FechaNacimiento"), q("2023-05-05")},
                                                      {q("Perceptor"), q(k.filiacion)},
                                                      {q("AplicaMaternidad"), q(k.aplica)},
                                                      {q("ImporteMaternidad"), importe(1000)},
                                                      {q("MesesMaternidad"), importe(10)},
                                                      {q("GuarderiasMaternidad"), importe(1500)},
                                                      {q("MesesGuarderia"), importe(1)}}));
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(s.casilla(q(k.codigo), q(k.persona), 496), k.maternidad);
        EXPECT_EQ(s.casilla(q(k.codigo), q(k.persona), 1552), k.guarderia);
        const QString aviso = q(k.codigo) + q(": ATENCIÓN - En el miembro de la unidad familiar «Leo», «Aplica deducción al»");
        EXPECT_EQ(s.errores.contains(aviso), k.aviso) << s.errores.toStdString();
    }
    EXPECT_TRUE(s.errores.contains(q("nombra al cónyuge, y el hijo es solo del declarante («Filiación»): la deducción "
                                     "por maternidad y su incremento por guardería, de la madre, o del padre si ella ha "
                                     "fallecido o él tiene la guarda y custodia exclusiva, no se han aplicado.")))
        << s.errores.toStdString();
}

// A wife who declares, married and filing apart (30.000 and his 20.000), and
// their daughter born on 01-05-2024 with the 8 months typed: "la deducción
// por maternidad corresponde íntegra y exclusivamente a la madre", 100 a
// month from the month of the birth, counted whole (Manual práctico de Renta
// 2024, Parte 1, pp. 1495-1497): 8 x 100 = 800 in her return ([0611], box
// 496), none in his. As the family screen now fills «Aplica deducción al»
// (M1), and left blank by a row saved before the sexes were chosen (M2,
// which went to the joint return alone). Without her sex nor his chosen
// (M3) the calculation stops naming the fields (was the joint return alone;
// where a new code was given «Hombre» and a new member «Mujer», the family
// screen gave her 800 to his return).
TEST(MaternidadGuarderia, DeUnaMadreQueDeclara) {
    struct Caso {
        const char* codigo;
        const char* nif;
        const char* ella;
        const char* el;
        const char* aplica;
        const char* suya;   // box 496 of her return (A_)
        const char* de_el;  // of his (B_)
    } casos[] = {
        {"M1", "61616161N", "M-Mujer", "H-Hombre", "D-Declarante", "800.00", ""},
        {"M2", "62626262E", "M-Mujer", "H-Hombre", "", "800.00", ""},
        {"M3", "63636363D", "", "", "", nullptr, nullptr},
    };
    prueba::HogaresPresentados c;
    const prueba::SalidaCalculo s = prueba::calcularCasos(c.h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, k.nif,
                                                          {{q("Sexo"), q(k.ella)},
                                                           {q("EstadoCivil"), q("C-Casado")},
                                                           {q("TributacionIRPF"), q("I-Individual")}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        prueba::trabajo(g, k.codigo, "C-Cónyuge", 20000, 0);
        prueba::miembroUF(g, k.codigo, "Cónyuge", "1980-02-02",
                          {{q("Nif"), q("22222222J")}, {q("Nombre"), q("Pablo")}, {q("Sexo"), q(k.el)}});
        prueba::miembroUF(g, k.codigo, "Hijo/a", "2024-05-01",
                          {{q("Nombre"), q("Lucía")}, {q("AplicaMaternidad"), q(k.aplica)},
                           {q("MesesMaternidad"), importe(8)}});
    });
    EXPECT_EQ(s.estado, 1);
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        if (!k.suya) {
            EXPECT_TRUE(s.errores.contains(
                q("M3: En el miembro de la unidad familiar «Lucía Sanz», «Aplica deducción al» del grupo «Deducción "
                  "maternidad / guarderías» de la pantalla «Miembros de la Unidad Familiar» está en blanco, y sin "
                  "«Sexo» de la pantalla «Entrada de Datos» ni «Sexo» de la pantalla «Miembros de la Unidad "
                  "Familiar» del cónyuge no se sabe quién es la madre")))
                << s.errores.toStdString();
            EXPECT_TRUE(s.declaracion(q(k.codigo), q("A_")).isEmpty());
            continue;
        }
        EXPECT_EQ(s.casilla(q(k.codigo), q("A_"), 496), k.suya);
        EXPECT_EQ(s.casilla(q(k.codigo), q("B_"), 496), k.de_el);
    }
    // Her document files the deduction and her sex as chosen.
    c.calculo = s;
    const prueba::Ejecucion p = prueba::presentar100(c.h.datos(), {q("M2")}, c.salida);
    ASSERT_EQ(p.estado, 0) << p.err.toStdString();
    prueba::comprobarElementos(c, "M2", "62626262E", {{"MATER", 496, "800.00"}});
    EXPECT_EQ(presentacion::LeerValorXML(c.documento("62626262E"), q("SEXO_D")), q("M"));
}
