// The per-row frames and their shared steps: the forms of a step, the rent
// and landlord lines, the young-age factor, the split into the per-person
// totals by holders and the investment pair. Expected values worked by hand
// from the per-row worker's rules and their edge cases.
#include "support/DeclaracionesPrueba.h"
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"
#include "calc/regional/FilaAutonomica.h"

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace vex::calc::autonomicas {

using FilaAutonomicaPrueba = calc::prueba::AutonomicasPrueba;

namespace {

Fila alquiler(int contador, const char* extranjero = "") {
    return calc::prueba::fila({{"Contador", contador},
                         {"Perceptor1", QStringLiteral("D-Declarante")},
                         {"NifPaisResidencia", QString::fromUtf8(extranjero)},
                         {"Importe", 100.01},
                         {"Texto", QStringLiteral("12,5")},
                         {"Malo", QStringLiteral("doce")}});
}

}  // namespace

// Share 0.5 of 100.01 is 50.005: 50.01 rounded to cents, 50.005 unrounded;
// k multiplies before rounding; a Spanish text is read as the amount it says.
TEST_F(FilaAutonomicaPrueba, FormasDeUnPaso) {
    const Fila f = alquiler(3);
    FilaAutonomica fa(ctx, 0, f, 0.5, Comunidad::Andalucia, Modalidad::SinDefinir);
    fa.sumarCompartido(10, fa.importe(QStringLiteral("Importe")));
    fa.sumarSinRedondear(11, fa.importe(QStringLiteral("Importe")));
    fa.sumarCompartido(12, fa.importe(QStringLiteral("Texto")), 200);
    fa.sumar(13, fa.importe(QStringLiteral("Importe")));
    fa.ponerCoeficiente(14);
    fa.ponerContador(15);
    EXPECT_EQ(c(10), Moneda(50.01));
    EXPECT_EQ(c(11), Moneda(50.005));
    EXPECT_EQ(c(12), Moneda(1250));  // 0.5 x 200 x 12.5
    EXPECT_EQ(c(13), Moneda(100.01));
    EXPECT_EQ(c(14), Moneda(0.5));
    EXPECT_EQ(c(15), Moneda(3));
    EXPECT_EQ(fa.importe(QStringLiteral("NoEsta")), Moneda(0));
    try {
        fa.importe(QStringLiteral("Malo"));
        FAIL() << "un texto que no es un importe debe parar el código";
    } catch (const ErrorCalculo& ex) {
        // The row has no description; a column no field edits is named as it is.
        EXPECT_EQ(ex.motivo().toStdString(), "En la deducción autonómica sin descripción, «Malo» tiene «doce», que no "
                                             "es un importe: escriba el importe de nuevo en esa pantalla.");
    }
}

// Three rent rows: the first fills line 1, the second line 2, the third adds
// to line 2 and replaces its counter; box 1414 holds them all. Community 11
// keeps each line's amount and counter in boxes 3554 to 3557.
TEST_F(FilaAutonomicaPrueba, TresAlquileresEnDosLineas) {
    for (Comunidad comunidad : {Comunidad::Andalucia, Comunidad::Galicia}) {
        SCOPED_TRACE(NumeroComunidad(comunidad));
        nuevo();
        const Fila f1 = alquiler(21), f2 = alquiler(22, "FR123"), f3 = alquiler(23);
        FilaAutonomica(ctx, 0, f1, 1, comunidad, Modalidad::SinDefinir).RegistrarAlquiler(100);
        FilaAutonomica(ctx, 0, f2, 1, comunidad, Modalidad::SinDefinir).RegistrarAlquiler(200);
        FilaAutonomica(ctx, 0, f3, 1, comunidad, Modalidad::SinDefinir).RegistrarAlquiler(300);
        const struct {
            int casilla;
            double valor;
        } esperado[] = {
            {713, 21}, {1994, 21}, {1128, 100}, {1996, 100}, {1433, 0}, {1995, 0},  // line 1
            {1598, 23}, {1997, 23}, {1434, 500}, {1999, 500}, {665, 1}, {1998, 1},  // line 2
            {1414, 600},
        };
        for (const auto& k : esperado) EXPECT_EQ(c(k.casilla), Moneda(k.valor)) << k.casilla;
        const bool galicia = comunidad == Comunidad::Galicia;
        EXPECT_EQ(c(3554), Moneda(galicia ? 100 : 0));
        EXPECT_EQ(c(3555), Moneda(galicia ? 21 : 0));
        EXPECT_EQ(c(3556), Moneda(galicia ? 300 : 0));
        EXPECT_EQ(c(3557), Moneda(galicia ? 23 : 0));
    }
}

// A landlord line without a deduction takes boxes 1994 to 1999 only, and a
// rent registered after it finds the first line taken (box 1994).
TEST_F(FilaAutonomicaPrueba, ArrendadorYLuegoAlquiler) {
    const Fila f1 = alquiler(31, "PT9"), f2 = alquiler(32);
    FilaAutonomica(ctx, 0, f1, 1, Comunidad::Andalucia, Modalidad::SinDefinir).RegistrarArrendador(400);
    EXPECT_EQ(c(1994), Moneda(31));
    EXPECT_EQ(c(1996), Moneda(400));
    EXPECT_EQ(c(1995), Moneda(1));
    EXPECT_EQ(c(713), Moneda(0));
    EXPECT_EQ(c(1414), Moneda(0));
    FilaAutonomica(ctx, 0, f2, 1, Comunidad::Andalucia, Modalidad::SinDefinir).RegistrarAlquiler(250);
    EXPECT_EQ(c(1598), Moneda(32));
    EXPECT_EQ(c(1997), Moneda(32));
    EXPECT_EQ(c(1434), Moneda(250));
    EXPECT_EQ(c(1414), Moneda(250));
    EXPECT_EQ(c(713), Moneda(0));
}

TEST_F(FilaAutonomicaPrueba, FactorEdadAlquiler) {
    struct Caso {
        int slot;  // 0 joint, 1 declarant, 2 spouse, 3 a member
        bool conyuge;
        int edadD, edadC, discD;
        bool alternativa;
        double factor;
        const char* fuente;
    } casos[] = {
        {0, true, 40, 30, 0, false, 0.5, "joint 40 / 30: the spouse's half"},
        {0, true, 40, 40, 0, false, 0, "joint 40 / 40: nobody"},
        {0, true, 30, 30, 0, false, 1, "joint 30 / 30: both halves"},
        {0, false, 30, 0, 0, false, 0.5, "joint without spouse: a spouse's age 0 never counts"},
        {1, true, 30, 40, 0, false, 1, "the declarant's return"},
        {2, true, 30, 40, 0, false, 0, "the spouse's return, 40"},
        {3, true, 30, 30, 0, false, 0, "a member's return"},
        {0, true, 70, 40, 0, true, 0.5, "community 1: a declarant of 65 or more counts"},
        {1, true, 65, 40, 0, true, 1, "community 1: 65 itself counts"},
        {1, true, 64, 40, 0, true, 0, "community 1: 64 does not"},
        {1, true, 40, 40, 33, true, 0, "community 1: a disability alone does not (Manual práctico de Renta 2024, "
                                       "Parte 2, pp. 36-37)"},
        {1, true, 70, 40, 0, false, 0, "without the alternative 70 does not"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.conyuge) conjunta(k.edadD, k.edadC);
        else {
            e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
            e.PersonasDeclaracion[0] = TitularDeclaracion();
            e.Contexto.EdadDeclarante = k.edadD;
        }
        individual(3, "1");
        e.Contexto.DiscapacidadDeclarante = k.discD;
        const Fila f;
        FilaAutonomica fa(ctx, k.slot, f, 1, Comunidad::Andalucia, Modalidad::SinDefinir);
        const auto alt = k.alternativa ? std::optional<int>(65) : std::nullopt;
        EXPECT_EQ(fa.FactorEdadAlquiler(35, alt), k.factor);
    }
}

// RepartirPorClase gives the row's amounts to the holder's record, or half
// of each amount to each record for a shared row.
TEST_F(FilaAutonomicaPrueba, RepartirPorClase) {
    struct Caso {
        bool conyugeVivo;
        const char* p1;
        const char* p2;
        double declarante, conyuge;  // ImporteAutonomico1 of records 1 and 2
        const char* fuente;
    } casos[] = {
        {true, "D-Declarante", "C-Cónyuge", 50, 50, "both spouses: 100 gives 50 / 50"},
        {false, "D-Declarante", "C-Cónyuge", 100, 0, "no living spouse: the declarant's whole"},
        {true, "D-Declarante", ".", 100, 0, "the declarant alone"},
        {true, ".", "C-Cónyuge", 0, 100, "the spouse alone, named second"},
        {true, ".", ".", 50, 50, "nobody named: shared"},
        {true, "1-Hijo", ".", 50, 50, "a member: shared"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        e.Contexto.ConyugeVivo = k.conyugeVivo;
        const Fila f = calc::prueba::fila({{"Contador", 9},
                                     {"Perceptor1", QString::fromUtf8(k.p1)},
                                     {"Perceptor2", QString::fromUtf8(k.p2)}});
        FilaAutonomica(ctx, 0, f, 1, Comunidad::Rioja, Modalidad::SinDefinir)
            .RepartirPorClase(QLatin1Char('A'), 100, 60.01);
        EXPECT_EQ(e.TotalesPersona[1].ImporteAutonomico1, Moneda(k.declarante));
        EXPECT_EQ(e.TotalesPersona[2].ImporteAutonomico1, Moneda(k.conyuge));
        // 60.01 / 2 = 30.005, 30.01 rounded to cents.
        const double mitad = 30.01;
        EXPECT_EQ(e.TotalesPersona[1].ImporteAutonomico2,
                  Moneda(k.declarante == 50 ? mitad : k.declarante == 100 ? 60.01 : 0));
    }
}

TEST_F(FilaAutonomicaPrueba, RepartirPorClaseListasYContador) {
    e.Contexto.ConyugeVivo = true;
    const Fila f = calc::prueba::fila({{"Contador", 9}, {"Perceptor1", QStringLiteral("D-Declarante")},
                                 {"Perceptor2", QStringLiteral("C-Cónyuge")}});
    FilaAutonomica fa(ctx, 0, f, 1, Comunidad::IllesBalears, Modalidad::SinDefinir);
    fa.RepartirPorClase(QLatin1Char('O'), 300, {}, 3);
    fa.RepartirPorClase(QLatin1Char('R'), 80, {}, 2);
    fa.RepartirPorClase(QLatin1Char('Q'), 40);
    fa.RepartirPorClase(QLatin1Char('Z'), 999);
    for (int r : {1, 2}) {
        const TotalPersona& t = e.TotalesPersona[r];
        EXPECT_EQ(t.ListaAutonomica1[3], Moneda(150));
        EXPECT_EQ(t.ContadorAutonomico, Moneda(9));  // the row's number, whole
        EXPECT_EQ(t.ListaAutonomica2[2], Moneda(40));
        EXPECT_EQ(t.ImporteAutonomico2, Moneda(20));
        EXPECT_EQ(t.ImporteAutonomico1, Moneda(0));
    }
}

// Each field holds the sum of the rows given to it, whatever their order: a
// second row of the same class and element adds to the first (an amount the
// adviser typed is never dropped by the rows after it), and a row given
// again, as the dispatcher does slot after slot and the repeated pass does
// once more, counts once. Rows of the declarant alone.
TEST_F(FilaAutonomicaPrueba, RepartirPorClaseSumaLasFilas) {
    struct Entrega {
        int contador;
        char clase;
        double importe, importe2;
        int indice;
    };
    const struct Caso {
        std::vector<Entrega> entregas;
        double importe1, importe2, lista1, lista2;  // ImporteAutonomico1/2, ListaAutonomica1[2], ListaAutonomica2[2]
        const char* fuente;
    } casos[] = {
        {{{7, 'O', 1500, 0, 2}, {8, 'O', 1000, 0, 2}}, 0, 0, 2500, 0, "two persons of one kind: 1500 + 1000"},
        {{{8, 'O', 1000, 0, 2}, {7, 'O', 1500, 0, 2}}, 0, 0, 2500, 0, "the same in the other order"},
        {{{7, 'O', 1500, 0, 2}, {7, 'O', 1500, 0, 2}, {8, 'R', 300, 0, 2}, {8, 'R', 300, 0, 2}}, 0, 0, 1500, 300,
         "each row given twice counts once"},
        {{{7, 'O', 1500, 0, 2}, {8, 'O', 900, 0, 3}}, 0, 0, 1500, 0, "another element keeps its own sum"},
        {{{7, 'A', 1000, 400, 0}, {8, 'A', 600, 300, 0}, {7, 'A', 1000, 400, 0}}, 1600, 700, 0, 0,
         "two loans: 1000 + 600 and 400 + 300"},
        {{{7, 'P', 200, 0, 0}, {8, 'P', 50, 0, 0}, {9, 'Q', 40, 0, 0}, {10, 'Q', 60, 0, 0}}, 250, 100, 0, 0,
         "classes P and Q: 200 + 50, 40 + 60"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        e.Contexto.ConyugeVivo = true;
        for (const Entrega& x : k.entregas) {
            const Fila f = calc::prueba::fila({{"Contador", x.contador}, {"Perceptor1", QStringLiteral("D-Declarante")}});
            FilaAutonomica(ctx, 0, f, 1, Comunidad::IllesBalears, Modalidad::SinDefinir)
                .RepartirPorClase(QChar::fromLatin1(x.clase), x.importe, x.importe2, x.indice);
        }
        const TotalPersona& t = e.TotalesPersona[1];
        EXPECT_EQ(t.ImporteAutonomico1, Moneda(k.importe1));
        EXPECT_EQ(t.ImporteAutonomico2, Moneda(k.importe2));
        EXPECT_EQ(t.ListaAutonomica1[2], Moneda(k.lista1));
        EXPECT_EQ(t.ListaAutonomica2[2], Moneda(k.lista2));
        EXPECT_EQ(e.TotalesPersona[2].ListaAutonomica1[2], Moneda(0));
    }
}

// Two rows fill the first and the second pair; a third adds to the second
// amount and replaces its counter; the fifth box totals them.
TEST_F(FilaAutonomicaPrueba, ParDeInversion) {
    const Fila f1 = alquiler(41), f2 = alquiler(42), f3 = alquiler(43);
    FilaAutonomica(ctx, 0, f1, 1, Comunidad::Andalucia, Modalidad::SinDefinir).ParInversion(2295, 1000);
    FilaAutonomica(ctx, 0, f2, 1, Comunidad::Andalucia, Modalidad::SinDefinir).ParInversion(2295, 200);
    FilaAutonomica(ctx, 0, f3, 1, Comunidad::Andalucia, Modalidad::SinDefinir).ParInversion(2295, 30);
    EXPECT_EQ(c(2295), Moneda(41));
    EXPECT_EQ(c(2296), Moneda(1000));
    EXPECT_EQ(c(2297), Moneda(43));
    EXPECT_EQ(c(2298), Moneda(230));
    EXPECT_EQ(c(2299), Moneda(1230));
}

// The frame of the second per-row worker: the spouse's age that its items
// use, and the joint-slot split by ClasePerceptores.
TEST_F(FilaAutonomicaPrueba, MarcoDelSegundoTrabajador) {
    struct Caso {
        int conyugeVivo, edadConyuge, efectiva;
    } edades[] = {{-1, 45, 45}, {-1, 0, 88}, {0, 45, 0}, {0, 0, 0}};
    for (const auto& k : edades) {
        e.Contexto.ConyugeVivo = k.conyugeVivo;
        e.Contexto.EdadConyuge = k.edadConyuge;
        const Fila f;
        EXPECT_EQ(FilaAutonomica2(ctx, 0, f, 1, Comunidad::Cataluna, Modalidad::SinDefinir).EdadConyugeEfectiva(),
                  k.efectiva);
    }

    struct Reparto {
        int conyugeVivo;
        const char* p1;
        const char* p2;
        const char* codigo;
        const char* clase;
        double declarante, conyuge;
    } repartos[] = {
        {-1, "D-Declarante", ".", "D.", "D", 7000, 0},
        {-1, ".", "C-Cónyuge", ".C", "C", 0, 7000},
        {-1, "D-Declarante", "C-Cónyuge", "DC", "DC", 3500, 3500},
        {-1, ".", ".", "..", "10", 3500, 3500},
        {0, "C-Cónyuge", ".", "C.", "D", 7000, 0},
    };
    for (const auto& k : repartos) {
        SCOPED_TRACE(k.codigo);
        nuevo();
        e.Contexto.ConyugeVivo = k.conyugeVivo;
        const Fila f = calc::prueba::fila({{"Perceptor1", QString::fromUtf8(k.p1)}, {"Perceptor2", QString::fromUtf8(k.p2)}});
        FilaAutonomica2 fa(ctx, 0, f, 1, Comunidad::Valencia, Modalidad::Conjunta);
        EXPECT_EQ(fa.CodigoPerceptores(), QString::fromUtf8(k.codigo));
        EXPECT_EQ(fa.ClasePerceptores(), QString::fromUtf8(k.clase));
        fa.RepartirMitades(7000, [](TotalPersona& t) -> Moneda& { return t.ViviendaDiscapacidadPersona; });
        EXPECT_EQ(e.TotalesPersona[1].ViviendaDiscapacidadPersona, Moneda(k.declarante));
        EXPECT_EQ(e.TotalesPersona[2].ViviendaDiscapacidadPersona, Moneda(k.conyuge));
        int llamadas = 0;
        fa.RepartirSegunPerceptores({{}, {}, [&] { ++llamadas; }});
        EXPECT_EQ(llamadas, QString::fromUtf8(k.clase).size() > 1 ? 1 : 0);
    }
}

// Holders as users type them: only the letters "D" and "C" name one spouse
// alone, each read after any leading blanks (" D" is "D"). A lower-case
// letter, a member's digit or a holder written twice is a shared row, each
// spouse taking half of 7000 (3500).
TEST_F(FilaAutonomicaPrueba, TitularesTecleados) {
    struct Caso {
        const char* p1;
        const char* p2;
        double declarante, conyuge;
        std::optional<Persona> primero;
    } casos[] = {
        {"d", ".", 3500, 3500, std::nullopt},
        {"1-Hijo", "", 3500, 3500, Persona::Miembro},
        {"D", "D", 3500, 3500, Persona::Declarante},
        {" D", ".", 7000, 0, Persona::Declarante},
        {" C-Cónyuge", " ", 0, 7000, Persona::Conyuge},
        {"C.", "", 0, 7000, Persona::Conyuge},
        {"", "D-Declarante", 7000, 0, std::nullopt},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.p1) + "|" + k.p2);
        nuevo();
        e.Contexto.ConyugeVivo = true;
        const Fila f = calc::prueba::fila({{"Perceptor1", QString::fromUtf8(k.p1)}, {"Perceptor2", QString::fromUtf8(k.p2)}});
        FilaAutonomica2 fa(ctx, 0, f, 1, Comunidad::Valencia, Modalidad::Conjunta);
        fa.RepartirMitades(7000, [](TotalPersona& t) -> Moneda& { return t.ViviendaDiscapacidadPersona; });
        EXPECT_EQ(e.TotalesPersona[1].ViviendaDiscapacidadPersona, Moneda(k.declarante));
        EXPECT_EQ(e.TotalesPersona[2].ViviendaDiscapacidadPersona, Moneda(k.conyuge));
        EXPECT_EQ(fa.primerPerceptor().persona(), k.primero);
    }
}

// Who holds a row is a set: the regional rules read the same holders
// whatever the order of the two columns ("C-Cónyuge" then "D-Declarante" is
// the row of both spouses, "." then "D-Declarante" the declarant's alone); a
// holder named twice is one, read after any leading blanks; a blank or "."
// names nobody.
TEST(TitularesFila, ConjuntoSinOrden) {
    struct Caso {
        const char* p1;
        const char* p2;
        const char* letras;
        bool ambos, nadie, declarante, conyuge;
    } casos[] = {
        {"D-Declarante", "C-Cónyuge", "DC", true, false, false, false},
        {"C-Cónyuge", "D-Declarante", "CD", true, false, false, false},
        {"D-Declarante", ".", "D", false, false, true, false},
        {".", "D-Declarante", "D", false, false, true, false},
        {"", "C-Cónyuge", "C", false, false, false, true},
        {"D-Declarante", "D-Declarante", "D", false, false, true, false},
        {".", ".", "", false, true, false, false},
        {"", " ", "", false, true, false, false},
        {"1-Hijo", "D-Declarante", "1D", false, false, false, false},
        {" D-Declarante", " C-Cónyuge", "DC", true, false, false, false},
        {" C-Cónyuge", "C-Cónyuge", "C", false, false, false, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.p1) + "|" + k.p2);
        const TitularesFila t(QString::fromUtf8(k.p1), QString::fromUtf8(k.p2));
        EXPECT_EQ(t.letras(), QString::fromUtf8(k.letras));
        EXPECT_EQ(t.ambosConyuges(), k.ambos);
        EXPECT_EQ(t.ninguno(), k.nadie);
        EXPECT_EQ(t.deAmbosONadie(), k.ambos || k.nadie);
        EXPECT_EQ(t.soloDe(QLatin1Char('D')), k.declarante);
        EXPECT_EQ(t.soloDe(QLatin1Char('C')), k.conyuge);
        EXPECT_EQ(t.deUnConyuge(), k.declarante || k.conyuge);
    }
}

}  // namespace vex::calc::autonomicas
