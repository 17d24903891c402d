// The descendant minimum by order and community (art. 58 of the income-tax
// law: 2400, 2700, 4000, 4500 and 2800 more under 3; the communities' own
// amounts), the birth deduction of community 08, and the places that list a
// return's descendants and ascendants.
#include "FamiliaPrueba.h"
#include "calc/common/EjercicioFiscal.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::FamiliaPrueba;
using vex::calc::prueba::miembro;

namespace {

class Descendientes : public FamiliaPrueba {
protected:
    void minimo(const Fila& f, int edad, int slot = 0, int modo = 2, int discapacidad = 0) {
        MinimoDescendiente(e, f, slot, edad, e.Contexto.ComunidadCalculo, discapacidad, modo,
                           familia::claseParentesco(f).hijo);
    }
};

}  // namespace

// Three children born in 2010, 2015 and 2023 in the joint return of community
// 12: 2400 + 2700 + 4000 + 2800 = 11900 state; 2575.85 + 2897.83 + 4400 +
// 3005.16 = 12878.84 regional.
TEST_F(Descendientes, TresHijosEnMadrid) {
    reiniciar(Comunidad::Madrid);
    minimo(miembro({{"FechaNacimiento", QStringLiteral("2010-01-01")}}, 1), 14);
    minimo(miembro({{"FechaNacimiento", QStringLiteral("2015-01-01")}}, 2), 9);
    minimo(miembro({{"FechaNacimiento", QStringLiteral("2023-01-01")}}, 3), 1);
    EXPECT_EQ(c(60, 0), Moneda(11900));
    EXPECT_EQ(c(1723, 0), Moneda(12878.84));
    EXPECT_EQ(c(1092, 0), Moneda(3));
    EXPECT_EQ(c(1093, 0), Moneda(3));
    EXPECT_EQ(c(673, 0), Moneda(1));
    EXPECT_EQ(c(1157, 0), Moneda(1));
    // The places, in the order the members came.
    EXPECT_EQ(c(141, 0), Moneda(1));
    EXPECT_EQ(c(143, 0), Moneda(3));
}

// One parent's half: the state amounts halved, the regional one halved and
// rounded to cents (2575.85 / 2 = 1287.925 -> 1287.93); a registered
// partner's half too, "cuando varios contribuyentes (por ejemplo, ambos
// padres) tengan derecho" (Manual práctico de Renta 2024, Parte 1, p. 1193
// b), married or not.
TEST_F(Descendientes, MitadDeUnConyuge) {
    for (const EstadoCivil estado : {EstadoCivil::Casado, EstadoCivil::ParejaDeHecho}) {
        reiniciar(Comunidad::Madrid);
        e.Contexto.EstadoCivilDeclarante = estado;
        minimo(miembro({{"FechaNacimiento", QStringLiteral("2023-01-01")}}), 1, 1, 1);
        EXPECT_EQ(c(60, 1), Moneda(1200 + 1400));
        EXPECT_EQ(c(1723, 1), Moneda(1287.93 + 1502.58));
    }
}

// A child deceased in the year takes 2400 whatever its order, and the next
// one keeps the order it would have had.
TEST_F(Descendientes, HijoFallecidoEnElAno) {
    minimo(miembro({{"FechaNacimiento", QStringLiteral("2010-01-01")}}, 1), 14);
    minimo(miembro({{"FechaNacimiento", QStringLiteral("2012-01-01")}, {"FechaFallecimiento", QStringLiteral("2024-02-02")}}, 2), 12);
    minimo(miembro({{"FechaNacimiento", QStringLiteral("2014-01-01")}}, 3), 10);
    EXPECT_EQ(c(60, 0), Moneda(2400 + 2400 + 2700));
    EXPECT_EQ(c(1092, 0), Moneda(3));
    EXPECT_EQ(c(1093, 0), Moneda(2));
}

TEST_F(Descendientes, RentasEdadYDiscapacidad) {
    struct Caso {
        double rentas;
        int edad;
        int discapacidad;
        double minimo;    // box 60
        double contados;  // box 1092
        const char* fuente;
    } casos[] = {
        {8000, 10, 0, 2400, 1, "an income of 8000 keeps the minimum"},
        {8000.01, 10, 0, 0, 1, "above 8000: counted, without amount"},
        {0, 26, 32, 2400, 1, "aged 26 with a disability of 32: counted"},
        {0, 26, 31, 0, 0, "aged 26 with 31: neither counted nor any amount"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        minimo(miembro({{"FechaNacimiento", QStringLiteral("%1-01-01").arg(EjercicioFiscal - k.edad)},
                        {"RentasAnuales", k.rentas}}),
               k.edad, 0, 2, k.discapacidad);
        EXPECT_EQ(c(60, 0), Moneda(k.minimo));
        EXPECT_EQ(c(1092, 0), Moneda(k.contados));
    }
}

// Living with others who share the minimum: each takes its part, rounded to
// cents; box 161 counts the young child by its share, 1 / Convivencia to
// four decimals. An empty Convivencia means not shared.
TEST_F(Descendientes, MinimoCompartido) {
    struct Caso {
        QVariant convivencia;
        double parte;   // box 161
        double minimo;  // box 60 of a first child aged 2
    } casos[] = {
        {QVariant(), 1, 2400 + 2800},
        {0, 1, 2400 + 2800},
        {2, 0.5, 1200 + 1400},
        {3, 0.3333, 800 + 933.33},
        {4, 0.25, 600 + 700},
        {5, 0.2, 480 + 560},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.convivencia.toString().toStdString());
        reiniciar();
        minimo(miembro({{"FechaNacimiento", QStringLiteral("2022-01-01")}, {"Convivencia", k.convivencia}}), 2);
        EXPECT_EQ(c(161, 0), Moneda(k.parte));
        EXPECT_EQ(c(60, 0), Moneda(k.minimo));
    }
}

// Community 04: the second child takes 2970 (Decreto Legislativo 1/2014 de
// Illes Balears, art. 2, the agency's 2024 manual), also for a taxpayer who
// died in the year, whose short tax period the flag marks.
TEST_F(Descendientes, SegundoHijoConPeriodoCortoEnBaleares) {
    for (int periodo : {0, -1}) {
        SCOPED_TRACE(periodo);
        reiniciar(Comunidad::IllesBalears);
        e.Contexto.PeriodoBaleares = periodo;
        minimo(miembro({{"FechaNacimiento", QStringLiteral("2010-01-01")}}, 1), 14);
        minimo(miembro({{"FechaNacimiento", QStringLiteral("2012-01-01")}}, 2), 12);
        EXPECT_EQ(c(1723, 0), Moneda(2400 + 2970));
    }
}

// Birth deduction of 08 by order: 1010, 1475, 2351; 1420, 2070, 3300 in a
// small municipality. The indicator is that of the slot's own person; a
// member's own return reads none.
TEST_F(Descendientes, NacimientoEnCastillaYLeon) {
    struct Caso {
        bool individuales;
        int slot;
        int modo;
        int discapacidad;
        double importe;  // box 1644 of the second child born in the year
        const char* fuente;
    } casos[] = {
        {false, 1, 1, 0, 1035, "declarant's return, small municipality, half: 2070 / 2"},
        {false, 1, 1, 40, 2070, "the same with a disability: doubled"},
        {false, 0, 2, 0, 1475, "joint return, the joint indicator: not small"},
        {true, 0, 1, 0, 1035, "individual returns only: slot 0 is the declarant's"},
        {false, 3, 2, 0, 1475, "a member's own return: no indicator"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar(Comunidad::CastillaLeon);
        if (k.individuales) soloIndividuales();
        abrir(3, "S", "1");
        e.TotalesPersona[0].ImporteAutonomicoA = 1;
        e.TotalesPersona[1].ImporteAutonomicoA = 2;
        e.TotalesPersona[3].ImporteAutonomicoA = 2;
        minimo(miembro({{"FechaNacimiento", QStringLiteral("2015-01-01")}}, 1), 9, k.slot, k.modo);
        minimo(miembro({{"FechaNacimiento", QStringLiteral("2024-03-03")}}, 2), 0, k.slot, k.modo, k.discapacidad);
        EXPECT_EQ(c(1644, k.slot), Moneda(k.importe));
        EXPECT_EQ(c(2593, k.slot), Moneda(2));
        EXPECT_EQ(c(3341, k.slot), Moneda(2));
    }
}

// Ten descendant places, then the overflow box with the last one; three
// ascendant places, then theirs.
TEST_F(Descendientes, PlazasDeLaDeclaracion) {
    for (int i = 1; i <= 12; ++i) AsignarDescendiente(e, miembro({}, i), 0, 10, 0);
    const int plazas[] = {141, 142, 143, 144, 145, 1385, 1386, 1387, 1388, 1389};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(c(plazas[i], 0), Moneda(i + 1)) << plazas[i];
    EXPECT_EQ(c(3241, 0), Moneda(12));

    for (int i = 1; i <= 5; ++i) AsignarAscendiente(e, miembro({}, 20 + i), 0, PersonaFila());
    EXPECT_EQ(c(1233, 0), Moneda(21));
    EXPECT_EQ(c(1390, 0), Moneda(23));
    EXPECT_EQ(c(1391, 0), Moneda(25));

    // An ascendant of the spouse is not placed in the declarant's return.
    AsignarAscendiente(e, miembro({}, 30), 1, PersonaFila::conyuge());
    EXPECT_EQ(c(1233, 1), Moneda());

    // Aged 25 with a disability of 32: not placed, yet counted.
    RegistrarMiembro(e, miembro({}, 40), 2, 25, 32);
    EXPECT_EQ(c(141, 2), Moneda());
    EXPECT_EQ(c(1092, 2), Moneda(1));
    EXPECT_EQ(c(1093, 2), Moneda(1));
}
