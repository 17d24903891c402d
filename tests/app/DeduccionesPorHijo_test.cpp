// Regional deductions of Castilla y León, Cataluña and Extremadura through
// the real run as "vexcli calcular" computes a data folder, one rule a test:
// who counts in a birth's order, what a single parent takes per child, what
// a multiple birth adds, which amounts have no income limit, how a nursery
// limit is reduced by the state maternity increase, the days, ages and
// situations a deduction asks, and which deductions exclude each other. Expected values worked by hand
// from the agency's Manual práctico de Renta 2024, Parte 2 (Deducciones
// autonómicas), page by page. Each household is looked at in every return it
// files: the joint one ("__", only with a family unit), his ("A_") and hers
// ("B_").
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const char* const kCodigo = "H1";

struct Hogar : prueba::HogarRegional {
    // A declarant born on `nacimiento` of `comunidad` with `salarioD` and of
    // sex `sexo`; married to a spouse of the other sex born in 1988 with
    // `salarioC` when it is above 0, of `estadoCivil` alone otherwise; any
    // further columns of the taxpayer's row in `mas`. Both file jointly and
    // apart.
    Hogar(const char* comunidad, double salarioD, double salarioC, const char* sexo = "H-Hombre",
          const char* estadoCivil = "S-Soltero", prueba::Columnas mas = {}, const char* nacimiento = "1986-03-01")
        : comunidad_(comunidad) {
        const bool casado = salarioC > 0;
        const bool hombre = QString::fromLatin1(sexo).startsWith(QLatin1Char('H'));
        mas.push_back({q("Sexo"), q(sexo)});
        contribuyente(kCodigo, comunidad, nacimiento, casado ? "C-Casado" : estadoCivil, "C-Conjunta", mas);
        if (casado) conyuge(kCodigo, "1988-05-01", {{q("Sexo"), hombre ? q("M-Mujer") : q("H-Hombre")}});
        salario(kCodigo, "D-Declarante", salarioD);
        if (casado) salario(kCodigo, "C-Cónyuge", salarioC);
    }
    // A child without income of `perceptor` ("." both spouses), with any
    // further columns of its row.
    void hijo(const char* nacimiento, const char* perceptor = ".", const prueba::Columnas& mas = {}) const {
        HogarRegional::hijo(kCodigo, nacimiento, perceptor, mas);
    }
    // A row of the community's table held by both spouses (no holder named).
    void autonomica(const prueba::Columnas& columnas) const {
        HogarRegional::autonomica(kCodigo, comunidad_, ".", ".", columnas);
    }
    // The boxes of its returns that differ from `esperadas`, or why it was
    // not calculated; "" when every one agrees.
    std::string distintas(std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas) const {
        const prueba::SalidaCalculo s = calcular({q(kCodigo)});
        if (s.estado != 0) return s.errores.toStdString();
        return prueba::distintas(s, kCodigo, esperadas);
    }

private:
    const char* comunidad_;
};

}  // namespace

// Cataluña's birth (Decreto Legislativo 1/2024, art. 612-1; Manual práctico
// de Renta 2024, Parte 2, p. 295): 150 in each parent's individual return,
// 300 in the joint return of both, and "300 euros en caso de declaración del
// progenitor o progenitora de una familia monoparental", all per child born.
// A single mother of twins born on 10-05-2024 takes 600 (box 1442) in her
// individual return and in her joint return with the children, whether the
// twins are typed as family members or as a row of the regional table; one
// child, 300. A married couple's twins stay 300 per child jointly, 150 per
// child apart.
TEST(DeduccionesPorHijo, PorHijoAlProgenitorDeFamiliaMonoparental) {
    const struct {
        bool casados;
        int hijos;
        bool enFila;  // typed as HijosCatalunya rather than as members
        const char* conjunta;
        const char* suya;
        const char* fuente;
    } casos[] = {
        {false, 2, false, "600.00", "600.00", "p. 295: single parent, 2 x 300"},
        {false, 2, true, "600.00", "600.00", "p. 295: single parent, 2 x 300, typed in the table"},
        {false, 1, false, "300.00", "300.00", "p. 295: single parent, 1 x 300"},
        {true, 2, false, "600.00", "300.00", "p. 295: both parents, 2 x 300 jointly, 2 x 150 each"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("09", 20000, k.casados ? 20000 : 0, "M-Mujer");
        if (k.enFila) {
            h.autonomica({{q("HijosCatalunya"), importe(k.hijos)}});
            for (int i = 0; i < k.hijos; ++i) h.hijo("2024-05-10");
        } else {
            for (int i = 0; i < k.hijos; ++i) h.hijo("2024-05-10");
        }
        EXPECT_EQ(k.casados ? h.distintas({{"__", 1442, k.conjunta}, {"A_", 1442, k.suya}, {"B_", 1442, k.suya}})
                            : h.distintas({{"__", 1442, k.conjunta}, {"A_", 1442, k.suya}}),
                  "");
    }
}

// Castilla y León's birth (Decreto Legislativo 1/2013, art. 4; Manual
// práctico de Renta 2024, Parte 2, pp. 265 and 266): 1010 for the first
// child, 1475 for the second; the order counts "al hijo nacido y a los
// restantes hijos, de cualquiera de los dos progenitores, que convivan con el
// contribuyente", and each parent's individual return takes half. A daughter
// of both born on 15-03-2024 is the second child of the couple whoever's
// their son of 12 is: 1475 jointly, 737.50 in each individual return (box
// 1644).
TEST(DeduccionesPorHijo, OrdenDelNacimientoConLosHijosDeCualquieraDeLosProgenitores) {
    const struct {
        const char* padreDelHijo;
        const char* fuente;
    } casos[] = {
        {"D-Declarante", "p. 266: his son counts in her return"},
        {"C-Cónyuge", "p. 266: her son counts in his return"},
        {".", "p. 266: a son of both counts in both returns"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("08", 16000, 16000);
        h.hijo("2012-01-20", k.padreDelHijo);
        h.hijo("2024-03-15");
        EXPECT_EQ(h.distintas({{"__", 1644, "1475.00"}, {"A_", 1644, "737.50"}, {"B_", 1644, "737.50"}}), "");
    }
}

// Castilla y León's multiple birth (Manual práctico de Renta 2024, Parte 2,
// pp. 267 and 268): "El 50 por 100 de la cantidad que corresponda por la
// aplicación de la deducción por nacimiento" for two children, the whole of
// it for three. Twins of both born on 01-06-2024, typed as family members
// only: births 1010 + 1475 = 2485 jointly (box 1644), 1242.50 in each
// individual return; the multiple birth half of them, 1242.50 jointly and
// 621.25 each (box 746). Triplets: 1010 + 1475 + 2351 = 4836, all of it
// again jointly, 2418 each. The manual prints no limit of the taxable base
// for births, multiple births or the international adoption (3625, p. 271,
// box 1243, half to each adopter apart): a couple well above 31500 jointly
// and 18900 apart keeps them all.
TEST(DeduccionesPorHijo, PartoMultipleDeLosMiembrosYSinLimiteDeBase) {
    const struct {
        int hijos;
        double salario;
        bool adopcion;
        const char* nacimientoConjunta;
        const char* nacimientoCada;
        const char* multipleConjunta;
        const char* multipleCada;
        const char* fuente;
    } casos[] = {
        {2, 16000, false, "2485.00", "1242.50", "1242.50", "621.25", "pp. 265, 267: twins, 50 %"},
        {3, 16000, false, "4836.00", "2418.00", "4836.00", "2418.00", "pp. 265, 267: triplets, 100 %"},
        {2, 40000, true, "2485.00", "1242.50", "1242.50", "621.25", "pp. 265, 267, 271: no base limit"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("08", k.salario, k.salario);
        for (int i = 0; i < k.hijos; ++i) h.hijo("2024-06-01");
        if (k.adopcion)
            h.autonomica({{q("AdopcionInternacionalCastillaLeon"), importe(1)}});
        const char* adopcionConjunta = k.adopcion ? "3625.00" : "";
        const char* adopcionCada = k.adopcion ? "1812.50" : "";
        EXPECT_EQ(h.distintas({{"__", 1644, k.nacimientoConjunta},
                               {"A_", 1644, k.nacimientoCada},
                               {"B_", 1644, k.nacimientoCada},
                               {"__", 746, k.multipleConjunta},
                               {"A_", 746, k.multipleCada},
                               {"B_", 746, k.multipleCada},
                               {"__", 1243, adopcionConjunta},
                               {"A_", 1243, adopcionCada},
                               {"B_", 1243, adopcionCada}}),
                  "");
    }
}

// Castilla y León's nursery (Manual práctico de Renta 2024, Parte 2, p. 269):
// 100 % of the expense up to 1320, but "el límite de 1.320 euros se verá
// reducido en la cantidad a que el contribuyente tuviera derecho por la
// deducción estatal" of the maternity increase. A couple pays 3000 for the
// nursery of their son of 1; the mother has 1000 of the state increase. The
// joint return takes 1320 - 1000 = 320 whoever is the declarant; apart, each
// has 1500 of the expense, the mother's limit is 320 and the father's 1320
// (box 1500).
TEST(DeduccionesPorHijo, GuarderiaMenosElIncrementoEstatalDeMaternidad) {
    const struct {
        const char* sexoDeclarante;
        const char* madre;  // who applies the maternity deduction
        const char* suya;   // A_
        const char* deElla; // B_
        const char* fuente;
    } casos[] = {
        {"H-Hombre", "C-Cónyuge", "1320.00", "320.00", "p. 269: the mother is the spouse"},
        {"M-Mujer", "D-Declarante", "320.00", "1320.00", "p. 269: the mother is the declarant"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("08", 16000, 16000, k.sexoDeclarante);
        h.hijo("2023-02-10", ".",
               {{q("AplicaMaternidad"), q(k.madre)},
                {q("AltaSegSoc"), importe(1)},
                {q("MesesMaternidad"), importe(12)},
                {q("GuarderiasMaternidad"), importe(3000)},
                {q("MesesGuarderia"), importe(12)},
                {q("DeduccionGuarderia"), importe(1000)}});
        h.autonomica({{q("CuidadoHijosLeon"), importe(3000)}, {q("EmpleadaHogarLeon"), q("No")}});
        EXPECT_EQ(h.distintas({{"__", 1500, "320.00"}, {"A_", 1500, k.suya}, {"B_", 1500, k.deElla}}), "");
    }
}

// Extremadura's fostering (Decreto Legislativo 1/2018, art. 4; Manual
// práctico de Renta 2024, Parte 2, p. 309): 250 per child when the taxpayer
// lives with it "por tiempo igual o superior a 183 días", 125 when it is
// "inferior a 183 días y superior a 90 días". A fostering of both spouses:
// the joint return takes it whole (box 1108), each individual return half.
TEST(DeduccionesPorHijo, AcogimientoPorDiasDeConvivencia) {
    const struct {
        int dias;
        const char* conjunta;
        const char* cada;
        const char* fuente;
    } casos[] = {
        {183, "250.00", "125.00", "p. 309: 183 days or more"},
        {182, "125.00", "62.50", "p. 309: below 183 days, above 90"},
        {91, "125.00", "62.50", "p. 309: above 90 days"},
        {90, "", "", "p. 309: 90 days are not above 90"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", 16000, 16000);
        h.autonomica({{q("AcogimientoExtremadura"), importe(1)}, {q("DiasAcogimientoExtremadura"), importe(k.dias)}});
        EXPECT_EQ(h.distintas({{"__", 1108, k.conjunta}, {"A_", 1108, k.cada}, {"B_", 1108, k.cada}}), "");
    }
}

// Extremadura's care of a relative with a disability (Manual práctico de
// Renta 2024, Parte 2, pp. 309 to 311): 150 for a descendant of 65 %, within
// bases of 19000 apart and 24000 jointly; "cuando dos o más contribuyentes
// con el mismo grado de parentesco tengan derecho ... su importe se
// prorrateará entre ellos por partes iguales". The couple's son of 10 with
// a disability of 65 %, typed on the family screen only: earning 18000 and
// 36000 (bases 14007.85 and 34000, jointly 50000) the father alone has the
// right and takes 150; earning 15000 and 14000 (5957 and 4698, jointly
// 27000) both have it, 75 each.
TEST(DeduccionesPorHijo, FamiliarConDiscapacidadDeAmbosExtremadura) {
    const struct {
        double salarioEl, salarioElla;
        const char *el, *ella;
        const char* fuente;
    } casos[] = {
        {18000, 36000, "150.00", "", "p. 311: only he has the right"},
        {15000, 14000, "75.00", "75.00", "p. 311: both have it"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", k.salarioEl, k.salarioElla);
        h.hijo("2014-02-02", ".", {{q("Discapacidad"), importe(65)}, {q("FechaInicioDiscapacidad"), q("2019-01-01")}});
        EXPECT_EQ(h.distintas({{"__", 1109, ""}, {"A_", 1109, k.el}, {"B_", 1109, k.ella}}), "");
    }
}

// Extremadura's care of a relative with a disability (Manual práctico de
// Renta 2024, Parte 2, pp. 310-311): the relative's "renta general y del
// ahorro" may be no more than "el doble del indicador público de renta de
// efectos múltiples (IPREM) ... 16.800 euros", not the 8.000 of the minimum
// for ascendants. A single son earning 18000 (base 16000, within 19000)
// lives with his mother of 80 with a disability of 65 % and her annual
// income: 10000 and 16800 give 150 (box 1109), 16800.01 nothing. A couple
// earning 15000 and 14000 (bases 5957 and 4698, within 19000 each; jointly
// 27000, above 24000) with their son of 30 with the same disability and
// 10000 of income: 75 each, "se prorrateará entre ellos por partes
// iguales".
TEST(DeduccionesPorHijo, FamiliarConDiscapacidadRentasDelFamiliarExtremadura) {
    const struct {
        double salarioEl, salarioElla, rentas;
        const char *el, *ella;
        const char* fuente;
    } casos[] = {
        {18000, 0, 10000, "150.00", "", "p. 311: above the 8000 of the minimum, within 16800"},
        {18000, 0, 16800, "150.00", "", "p. 311: 16800 is not above it"},
        {18000, 0, 16800.01, "", "", "p. 311: above 16800"},
        {15000, 14000, 10000, "75.00", "75.00", "p. 311: a son of both, halves"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", k.salarioEl, k.salarioElla);
        const bool hijo = k.salarioElla > 0;
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(kCodigo)},
                                 {q("Parentesco"), q(hijo ? "Hijo/a" : "Madre")},
                                 {q("FechaNacimiento"), q(hijo ? "1994-05-05" : "1944-05-05")},
                                 {q("Discapacidad"), importe(65)},
                                 {q("FechaInicioDiscapacidad"), q("2019-01-01")},
                                 {q("RentasAnuales"), importe(k.rentas)},
                                 {q("Perceptor"), q(hijo ? "." : "D-Declarante")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}});
        EXPECT_EQ(h.distintas({{"__", 1109, ""}, {"A_", 1109, k.el}, {"B_", 1109, k.ella}}), "");
    }
}

// Extremadura's widowed taxpayers (Manual práctico de Renta 2024, Parte 2,
// pp. 315 and 316): 100, or 200 "si el contribuyente viudo tiene a su cargo
// uno o más descendientes" giving the minimum without income, wherever he
// lives (the municipality only moves the income limit, here 19000 and 24000
// and not reached). The deduction for dependent work, 75 to a taxpayer with
// work income up to 12000 (p. 307), is incompatible with it for the same
// person, who keeps the larger (box 1799; box 1116). Her individual return,
// and her joint one with the child.
TEST(DeduccionesPorHijo, ViudedadConOSinDescendientes) {
    const struct {
        double salario;
        bool hijo;
        const char* viudedad;
        const char* fuente;
    } casos[] = {
        {15000, true, "200.00", "p. 315: a child of 10 without income"},
        {15000, false, "100.00", "p. 315: no descendant"},
        {10000, true, "200.00", "pp. 307, 316: 200 rather than 75 for work"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", k.salario, 0, "M-Mujer", "V-Viudo");
        if (k.hijo) h.hijo("2014-09-01");
        EXPECT_EQ(k.hijo ? h.distintas({{"__", 1799, k.viudedad}, {"A_", 1799, k.viudedad}, {"__", 1116, ""}, {"A_", 1116, ""}})
                         : h.distintas({{"A_", 1799, k.viudedad}, {"A_", 1116, ""}}),
                  "");
    }
}

// Extremadura's school material (Manual práctico de Renta 2024, Parte 2,
// p. 327): 15 per child "en edad escolar obligatoria", that is "una edad
// comprendida entre los 6 y 15 años en la fecha de devengo" (box 124), to a
// single mother in her joint and her individual return.
TEST(DeduccionesPorHijo, MaterialEscolarEnEdadEscolar) {
    const struct {
        const char* nacimiento;
        const char* material;
        const char* fuente;
    } casos[] = {
        {"2019-03-01", "", "p. 327: 5 at the end of 2024"},
        {"2018-12-31", "15.00", "p. 327: 6"},
        {"2009-01-01", "15.00", "p. 327: 15"},
        {"2008-06-01", "", "p. 327: 16"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", 16000, 0, "M-Mujer");
        h.hijo(k.nacimiento, ".", {{q("MaterialEscolar"), importe(60)}});
        EXPECT_EQ(h.distintas({{"__", 124, k.material}, {"A_", 124, k.material}}), "");
    }
}

// Extremadura's child care (Manual práctico de Renta 2024, Parte 2,
// pp. 312 and 313): 10 % of the expense up to 400, within bases of 28000
// apart, a limit that "no se observará ... cuando el contribuyente resida
// habitualmente en un municipio ... con población inferior a 3.000
// habitantes y forme parte de una familia que tenga la consideración legal
// de numerosa". A widowed mother of three with a base of 48000, above 28000
// and 45000, pays 3000 for their care: 300 in a small municipality (box
// 1798), nothing elsewhere.
TEST(DeduccionesPorHijo, CuidadoDeHijosDeFamiliaNumerosaRural) {
    const struct {
        const char* pequeno;
        const char* cuidado;
        const char* fuente;
    } casos[] = {
        {"Sí", "300.00", "p. 313: no income limit"},
        {"No", "", "p. 313: base above 28000 and 45000"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", 50000, 0, "M-Mujer", "V-Viudo",
                {{q("NumeroFamiliaNumerosa"), q("10/000123")}, {q("CategoriaFamiliaNumerosa"), q("G-General")}});
        for (const char* nacimiento : {"2012-03-01", "2014-05-01", "2016-09-01"}) h.hijo(nacimiento);
        h.autonomica({{q("CuidadoHjjosMenoresExtremadura"), importe(3000)}, {q("ViveMuni3000HabiExtremadura"), q(k.pequeno)}});
        EXPECT_EQ(h.distintas({{"__", 1798, k.cuidado}, {"A_", 1798, k.cuidado}}), "");
    }
}

// Castilla y León's taxpayers with a disability (Manual práctico de Renta
// 2024, Parte 2, p. 274): "300 euros por cada contribuyente menor de 65 años
// afectado por un grado de discapacidad igual o superior al 65 por 100". In
// the joint return the couple's son of 10 without income is such a taxpayer
// only with that disability (box 1529); their own returns do not take him.
TEST(DeduccionesPorHijo, DiscapacidadDelHijoEnLaConjunta) {
    const struct {
        int discapacidad;
        const char* conjunta;
        const char* fuente;
    } casos[] = {
        {0, "", "p. 274: a minor without disability"},
        {40, "", "p. 274: a minor of 40 %"},
        {65, "300.00", "p. 274: a minor of 65 %"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("08", 16000, 16000);
        prueba::Columnas discapacidad;
        if (k.discapacidad > 0)
            discapacidad = {{q("Discapacidad"), importe(k.discapacidad)}, {q("FechaInicioDiscapacidad"), q("2019-01-01")}};
        h.hijo("2014-02-02", ".", discapacidad);
        EXPECT_EQ(h.distintas({{"__", 1529, k.conjunta}, {"A_", 1529, ""}, {"B_", 1529, ""}}), "");
    }
}

// Cataluña's rent of the habitual dwelling (Decreto Legislativo 1/2024, art.
// 612-3; Manual práctico de Renta 2024, Parte 2, pp. 296 and 297): 10 % up to
// 300 for a tenant who is 32 or younger, has been unemployed 183 days, "Tener
// un grado de discapacidad igual o superior al 65 por 100" or "Ser viudo o
// viuda y tener 65 años o más", with bases less the minimum of 20000 or less
// and a rent above a tenth of the net yields. A single tenant of 38 paying
// 4000 with a salary of 16000 (box 1502).
TEST(DeduccionesPorHijo, AlquilerCatalunyaPorDiscapacidadOViudedad) {
    const struct {
        const char* nacimiento;
        const char* estadoCivil;
        int discapacidad;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"1986-03-01", "S-Soltero", 65, "300.00", "p. 296: disability of 65 %"},
        {"1958-03-01", "V-Viudo", 0, "300.00", "p. 296: widowed at 66"},
        {"1986-03-01", "V-Viudo", 0, "", "p. 296: widowed at 38, no situation"},
        {"1986-03-01", "S-Soltero", 40, "", "p. 296: disability of 40 %, no situation"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        prueba::Columnas persona;
        if (k.discapacidad > 0) persona.push_back({q("Discapacidad"), importe(k.discapacidad)});
        Hogar h("09", 16000, 0, "H-Hombre", k.estadoCivil, persona, k.nacimiento);
        h.autonomica({{q("AlquilerCatalunya"), importe(4000)}});
        EXPECT_EQ(h.distintas({{"A_", 1502, k.deduccion}}), "");
    }
}

// Cataluña's rent of the habitual dwelling (Manual práctico de Renta 2024,
// Parte 2, pp. 296-298): 10 % of the rent paid by a tenant of 32 or less,
// when "las cantidades satisfechas en concepto de alquiler excedan del 10 por
// 100 de los rendimientos netos del contribuyente", and for one dwelling
// each of those with the right takes "el importe que se obtenga de dividir la
// cantidad resultante de la aplicación del 10 por 100 del gasto total ...
// por el número de declarantes con derecho". A couple of 30 and 29 filing
// apart pays a row of both of 3.000 and a row of 408,16 that names nobody:
// each pays 1.500 + 204,08 = 1.704,08. He earns 15.000 (net yields 5.957,
// p. 298's tenth 595,70), she 9.000 (no net yield): both have the right,
// 10 % of 3.408,16 / 2 = 170,41 each. Earning 22.000 (net yields 20.000) his
// 1.704,08 is within 2.000: she alone has it, 10 % of 3.408,16 = 340,82,
// at most 300 (box 1502).
TEST(DeduccionesPorHijo, AlquilerCatalunyaEntreLosDeclarantesConDerecho) {
    const struct {
        const char* codigo;
        double salarioEl;
        const char *el, *ella;
    } casos[] = {{"CATALQ1", 15000, "170.41", "170.41"}, {"CATALQ2", 22000, "", "300.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "09", "1994-03-01", "C-Casado", "I-Individual");
        h.conyuge(k.codigo, "1995-05-01");
        h.salario(k.codigo, "D-Declarante", k.salarioEl);
        h.salario(k.codigo, "C-Cónyuge", 9000);
        h.autonomica(k.codigo, "09", "D-Declarante", "C-Cónyuge", {{q("AlquilerCatalunya"), importe(3000)}});
        h.autonomica(k.codigo, "09", ".", ".", {{q("AlquilerCatalunya"), importe(408.16)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1502, k.el}, {"B_", 1502, k.ella}}), "") << k.codigo;
}

// Castilla y León's donations to foundations and for research (Manual
// práctico de Renta 2024, Parte 2, pp. 287 to 289): 15 % of each, and "La
// suma de las bases de las tres deducciones autonómicas no podrá exceder del
// 10 por 100 de la suma de la base liquidable general y de la base liquidable
// del ahorro". A single taxpayer with a salary of 24000 (base 22000, below
// 18900 once the minimum of 5550 is taken): a tenth is 2200; 2000 to a
// foundation take 300 (box 1482), what is left of the tenth, 200, of 5000
// for research takes 30 (box 1415); research alone takes 15 % of 2200, 330.
// Without a family unit he has no joint return.
TEST(DeduccionesPorHijo, DonativosCastillaLeonDentroDelDiezPorCiento) {
    const struct {
        double fundacion;
        const char* fundacionDeduccion;
        const char* investigacion;
        const char* fuente;
    } casos[] = {
        {2000, "300.00", "30.00", "pp. 287-289: 2000 + 200 of the tenth"},
        {0, "", "330.00", "p. 289: research alone within 2200"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("08", 24000, 0);
        prueba::Columnas fila = {{q("FomentoInvestigacionLeon"), importe(5000)}};
        if (k.fundacion > 0) fila.push_back({q("DonacionesLeon"), importe(k.fundacion)});
        h.autonomica(fila);
        EXPECT_EQ(h.distintas({{"A_", 1482, k.fundacionDeduccion}, {"A_", 1415, k.investigacion}}), "");
    }
}

// Extremadura's dwelling of the young (3 %, p. 316) and in rural areas (10 %,
// p. 330) "no podrá simultanearse, para un mismo contribuyente" (Manual
// práctico de Renta 2024, Parte 2, pp. 319 and 333): a single taxpayer of 30
// who pays 5000 for his first dwelling in a small village keeps the larger,
// the rural 500 (box 3190), and loses the young 150 (box 1119); with the
// young dwelling alone, 150.
TEST(DeduccionesPorHijo, ViviendaRuralExcluyeLaDeJovenes) {
    const struct {
        bool rural;
        const char* jovenes;
        const char* rustica;
        const char* fuente;
    } casos[] = {
        {true, "", "500.00", "pp. 319, 333: the larger stays"},
        {false, "150.00", "", "p. 316: 3 % of 5000"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", 16000, 0, "H-Hombre", "S-Soltero", {}, "1994-03-01");
        prueba::Columnas fila = {{q("ViviendaExtremadura"), importe(5000)}};
        if (k.rural) fila.push_back({q("AdquisicionRuralExtremadura"), importe(5000)});
        h.autonomica(fila);
        EXPECT_EQ(h.distintas({{"A_", 1119, k.jovenes}, {"A_", 3190, k.rustica}}), "");
    }
}

// Extremadura's multiple births (Decreto Legislativo 1/2018, art. 3; Manual
// práctico de Renta 2024, Parte 2, pp. 307 and 308): "300 euros por cada
// hijo nacido en el período impositivo ... y se trate de partos múltiples",
// halved between parents who file apart. Twins of both born on 01-06-2024,
// typed as family members only, to parents with salaries of 10000, whose
// bases (box 27) stay below 19000 apart and 24000 jointly: 600 jointly, 300
// each (box 1826); a single child born that day gives nothing.
TEST(DeduccionesPorHijo, PartoMultipleExtremaduraDeLosMiembros) {
    const struct {
        int hijos;
        const char* conjunta;
        const char* cada;
        const char* fuente;
    } casos[] = {
        {2, "600.00", "300.00", "p. 307: twins, 2 x 300"},
        {1, "", "", "p. 307: no multiple birth"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        Hogar h("10", 10000, 10000);
        for (int i = 0; i < k.hijos; ++i) h.hijo("2024-06-01");
        EXPECT_EQ(h.distintas({{"__", 1826, k.conjunta}, {"A_", 1826, k.cada}, {"B_", 1826, k.cada}}), "");
    }
}
