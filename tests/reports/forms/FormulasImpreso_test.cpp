// The formula language of the auxiliary forms: arithmetic, condition
// chains, defaults, person data, the moments of evaluation and the pass.
#include "reports/forms/AlmacenImpreso.h"
#include "reports/forms/FormulasImpreso.h"
#include "reports/forms/ImpresoMemoria.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresos {

namespace {

// Boxes 1 and 2 of kind N, 3 of kind D, 4 of kind X, 7 of kind N, 9 of kind A.
prueba::ImpresoMemoria operandos(double b1, double b2, double b3 = 0, double b4 = 0) {
    prueba::ImpresoMemoria m(1);
    m.poner(1, 0, 1, QStringLiteral("N"), {}, b1);
    m.poner(1, 1, 2, QStringLiteral("N"), {}, b2);
    m.poner(1, 2, 3, QStringLiteral("D"), {}, b3);
    m.poner(1, 3, 4, QStringLiteral("X"), {}, b4);
    return m;
}

}  // namespace

TEST(FormulasImpreso, AritmeticaDeIzquierdaADerecha) {
    struct Caso {
        const char* cuerpo;
        double b1, b2, b3, b4;
        double esperado;
    } casos[] = {
        {"+01001-01002", 10, 15, 0, 0, -5},            // 10 - 15
        {"N+01001-01002", 10, 15, 0, 0, 0},            // -5, never negative
        {"*01001+01002", 10, 15, 0, 0, 15},            // 0 x 10 + 15
        {"+01001%01002", 200, 21, 0, 0, 42},           // 200 x 21 / 100
        {"+01001+01003%01002", 10, 50, 5, 0, 7.5},     // (10 + 5) x 50 / 100, no precedence
        {"+01001", 10.004, 0, 0, 0, 10.00},            // cents rounded
        {"+01001", 10.006, 0, 0, 0, 10.01},
        {"+01003", 0, 0, 10.006, 0, 10.006},           // last box of kind D: unrounded
        {"+01004", 0, 0, 0, 10.004, 10.004},           // ... and of kind X
        {"+01002/01001", 10, 15, 0, 0, 15},            // an unknown operator counts nothing
        {"+01002+01099+0100A", 0, 15, 0, 0, 15},       // a missing box, a reference of no digits: 0
        {"", 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        const prueba::ImpresoMemoria m = operandos(c.b1, c.b2, c.b3, c.b4);
        EXPECT_DOUBLE_EQ(EvaluarFormulaImpreso(m.im, QString::fromLatin1(c.cuerpo)), c.esperado) << c.cuerpo;
    }
}

TEST(FormulasImpreso, CadenasDeCondiciones) {
    struct Caso {
        const char* cadena;
        const char* texto5;
        double numero7;
        const char* esperado;
    } casos[] = {
        {"X01005X|01007P", "ABC", 3, "X"},
        {"X01005X|01007P", "  ", 3, " "},  // blanks alone are blank
        {"X01005X|01007P", "A", 0, " "},
        {"*01005B|01007N", "", -1, "*"},
        {"*010070", "", 0, "*"},
        {"*01007D", "", 0, " "},
        {"*01007Z", "", 5, " "},   // an unknown test letter fails
        {"*01007", "", 5, " "},    // so does a missing one
    };
    for (const Caso& c : casos) {
        prueba::ImpresoMemoria m(1);
        m.poner(1, 0, 5, QStringLiteral("A"), {}, 0, QString::fromLatin1(c.texto5));
        m.poner(1, 1, 7, QStringLiteral("N"), {}, c.numero7);
        EXPECT_EQ(EvaluarCondicionImpreso(m.im, QString::fromLatin1(c.cadena)), QString::fromLatin1(c.esperado))
            << c.cadena << " / " << c.texto5;
    }
}

TEST(FormulasImpreso, TextoDelEjercicio) {
    const QDate hoy(2024, 7, 15);
    EXPECT_EQ(TextoEjercicio(u'0', hoy), QStringLiteral("2025"));
    EXPECT_EQ(TextoEjercicio(u'1', hoy), QStringLiteral("2 0 2 5"));        // seven characters
    EXPECT_EQ(TextoEjercicio(u'3', hoy), QStringLiteral("2   0   2   5"));  // thirteen
    EXPECT_EQ(TextoEjercicio(u'S', hoy), QStringLiteral("2024"));           // the system date's year
    EXPECT_EQ(TextoEjercicio(u'X', hoy), QString());
}

// The defaults and person data at each moment of evaluation, on a box blank
// and on a box the user wrote in. Today is 5 March 2025; the form is a
// quarter "1" of model 108, for GARCIA LOPEZ, ANA (12345678Z).
TEST(FormulasImpreso, ValoresPorMomento) {
    prueba::PersonasPrueba p;
    prueba::ImpresoMemoria m(1);
    m.im.personas.contribuyente = db::leerFilas(p.general, QStringLiteral("SELECT * FROM \"Contribuyentes\"")).front();
    m.poner(1, 9, 9, QStringLiteral("N"), {}, 33.33);
    m.poner(1, 10, 10, QStringLiteral("A"), {}, 0, QStringLiteral("X"));
    struct Caso {
        const char* formula;
        const char* escrito;  // the box's text; "" blank
        Momento momento;
        bool presentando;
        std::optional<QString> esperado;
    };
    const QString nada;
    const Caso casos[] = {
        {"D=T", "Z", Momento::Pasada, false, QStringLiteral("1")},
        {"D=M", "Z", Momento::Pasada, false, QStringLiteral("Marzo")},     // the month comes back over a typed text
        {"D=M", "Z", Momento::Edicion, false, QStringLiteral("Z")},
        {"D=D", "", Momento::Edicion, false, QStringLiteral("5")},
        {"D=E0", "1999", Momento::Pasada, false, std::nullopt},             // a written year stays
        {"D=E0", "", Momento::Pasada, false, QStringLiteral("2025")},
        {"D=E1", "1999", Momento::Inicializacion, false, QStringLiteral("2 0 2 5")},
        {"D=ABC", "XY", Momento::Pasada, false, std::nullopt},             // a literal only fills a blank box
        {"D=ABC", "", Momento::Pasada, false, QStringLiteral("ABC")},
        {"D=ABC", "XY", Momento::Carga, false, QStringLiteral("ABC")},
        {"D=X01010X", "", Momento::Pasada, false, QStringLiteral("X")},
        {"D=X01010X", "", Momento::Inicializacion, false, std::nullopt},    // left blank
        {"D=%01009 12,5", "", Momento::Pasada, false, QStringLiteral("416,63")},  // 33.33 x 12.5 = 416.625
        {"D=%01009 12,5", "", Momento::Edicion, false, QStringLiteral("417")},    // as a whole number
        {"D=%01009 12,5", "", Momento::Inicializacion, false, std::nullopt},
        {"C=Nif", "99", Momento::Pasada, false, std::nullopt},
        {"C=Nif", "", Momento::Pasada, false, QStringLiteral("12345678Z")},
        {"C=Nif|01010X", "99", Momento::Pasada, false, QStringLiteral("12345678Z")},  // a chain always re-reads
        {"C=Nif", "", Momento::Edicion, false, nada},
        {"C=Nif", "", Momento::Edicion, true, QStringLiteral("12345678Z")},
        {"C=Nif", "99", Momento::Edicion, true, QStringLiteral("99")},
    };
    int tab = 11;
    for (const Caso& c : casos) {
        const CasillaImpreso& casilla = m.poner(1, tab, 20 + tab, QStringLiteral("A"), QString::fromLatin1(c.formula), 0,
                                                QString::fromLatin1(c.escrito));
        EXPECT_EQ(ValorDato(m.im, casilla, c.momento, c.presentando), c.esperado)
            << c.formula << " '" << c.escrito << "' " << static_cast<int>(c.momento);
        ++tab;
    }
}

TEST(FormulasImpreso, ExpresionesDePersona) {
    prueba::PersonasPrueba p;
    prueba::ImpresoMemoria m(1);
    m.im.personas.contribuyente = db::leerFilas(p.general, QStringLiteral("SELECT * FROM \"Contribuyentes\"")).front();
    m.poner(1, 0, 5, QStringLiteral("N"), {}, 0);
    const QString nombre = QStringLiteral("Apellido1+@ +Apellido2+@, +Nombre");
    EXPECT_EQ(ValorDatosPersonaImpreso(m.im, 0, nombre), QStringLiteral("GARCIA LOPEZ, ANA"));
    EXPECT_EQ(ValorDatosPersonaImpreso(m.im, 10, nombre), QStringLiteral("GARCIA LOP"));
    EXPECT_EQ(ValorDatosPersonaImpreso(m.im, 0, QStringLiteral("Nif|01005P")), QString());  // box 5 is not above 0
    m.casilla(1, 5).numero = 1;
    EXPECT_EQ(ValorDatosPersonaImpreso(m.im, 0, QStringLiteral("Nif|01005P")), QStringLiteral("12345678Z"));
    EXPECT_EQ(ValorDatosPersonaImpreso(m.im, 0, QStringLiteral("Poblacion")), QString());  // Null reads empty
}

// The holder of a spouse's or member's form of model 102 gives its own NIF
// and name at every moment: loading, a pass over a blank box and the
// initialisation of the sheet. A quarter of model 108 is nobody's: the
// declarant's data stay.
TEST(FormulasImpreso, DatosDelTitularEnTodoMomento) {
    prueba::PersonasPrueba p;
    struct Caso {
        const char* modelo;
        const char* tipo;
        const char* nif;
        const char* nombre;
    } casos[] = {
        {"102", "C", "87654321X", "PEREZ RUIZ JUAN"},
        {"102", "1", "11111111H", "SOTO GARCIA LUIS"},
        {"102", "D", "12345678Z", "GARCIA LOPEZ, ANA"},
        {"108", "1", "12345678Z", "GARCIA LOPEZ, ANA"},
    };
    for (const Caso& c : casos) {
        prueba::ImpresoMemoria m(1, QString::fromLatin1(c.modelo), QString::fromLatin1(c.tipo));
        ASSERT_TRUE(CargarPersonas(p.bases(), m.im));
        CasillaImpreso& nif = m.poner(1, 0, 1, QStringLiteral("A"), QStringLiteral("C=Nif"));
        CasillaImpreso& nombre =
            m.poner(1, 1, 2, QStringLiteral("A"), QStringLiteral("C=Apellido1+@ +Apellido2+@, +Nombre"));
        ValorInicialCasilla(m.im, nif);
        EXPECT_EQ(nif.texto, QString::fromLatin1(c.nif)) << c.modelo << c.tipo;
        nif.texto.clear();
        RecalcularImpreso(m.im, 1, 0);
        EXPECT_EQ(nif.texto, QString::fromLatin1(c.nif)) << c.modelo << c.tipo;
        nif.texto = QStringLiteral("OTRO");
        InicializarHoja(m.im, 1);
        EXPECT_EQ(nif.texto, QString::fromLatin1(c.nif)) << c.modelo << c.tipo;
        EXPECT_EQ(nombre.texto, QString::fromUtf8(c.nombre)) << c.modelo << c.tipo;
    }
}

// Loading puts a default's text into a text box and its number into any
// other; person data that is no number counts 0.
TEST(FormulasImpreso, ValorAlCargar) {
    prueba::PersonasPrueba p;
    prueba::ImpresoMemoria m(1);
    ASSERT_TRUE(CargarPersonas(p.bases(), m.im));
    CasillaImpreso& anio = m.poner(1, 0, 1, QStringLiteral("n"), QStringLiteral("D=E0"), 7);
    CasillaImpreso& nif = m.poner(1, 1, 2, QStringLiteral("N"), QStringLiteral("C=Nif"), 7);
    CasillaImpreso& formula = m.poner(1, 2, 3, QStringLiteral("N"), QStringLiteral("F=+01001"), 7, QStringLiteral("x"));
    CasillaImpreso& texto = m.poner(1, 3, 4, QStringLiteral("A"), QStringLiteral("D=E0"));
    for (CasillaImpreso* c : {&anio, &nif, &formula, &texto}) ValorInicialCasilla(m.im, *c);
    EXPECT_EQ(anio.numero, 2025);
    EXPECT_EQ(nif.numero, 0);
    EXPECT_EQ(formula.numero, 0);  // not evaluated: empty and 0
    EXPECT_EQ(formula.texto, QString());
    EXPECT_EQ(texto.texto, QStringLiteral("2025"));
}

// One forward pass: a formula sees the new values of the boxes before it
// and the old ones of those after it; a pass from tab position 12 of sheet
// 2 leaves positions 0 to 11 of sheet 2 and all of sheet 1 alone.
TEST(FormulasImpreso, UnaPasadaHaciaDelante) {
    prueba::ImpresoMemoria m(2);
    m.poner(1, 0, 1, QStringLiteral("N"), QStringLiteral("F=+01003"));  // reads box 3, later in the pass
    m.poner(1, 1, 2, QStringLiteral("N"), {}, 5);
    m.poner(1, 2, 3, QStringLiteral("N"), QStringLiteral("F=+01002"));
    for (int t = 0; t < 14; ++t) m.poner(2, t, 10 + t, QStringLiteral("N"), QStringLiteral("F=+01002"));

    RecalcularImpreso(m.im, 2, 12);
    EXPECT_EQ(m.casilla(1, 3).numero, 0);
    for (int t = 0; t < 12; ++t) EXPECT_EQ(m.casilla(2, 10 + t).numero, 0) << t;
    EXPECT_EQ(m.casilla(2, 22).numero, 5);
    EXPECT_EQ(m.casilla(2, 23).numero, 5);

    RecalcularImpreso(m.im, 1, 0);
    EXPECT_EQ(m.casilla(1, 1).numero, 0);  // box 3 was still 0 when box 1 read it
    EXPECT_EQ(m.casilla(1, 3).numero, 5);
    EXPECT_EQ(m.casilla(2, 10).numero, 5);
    RecalcularImpreso(m.im, 1, 0);
    EXPECT_EQ(m.casilla(1, 1).numero, 5);
}

TEST(FormulasImpreso, FuncionesDeTextoEnLaPasada) {
    prueba::ImpresoMemoria m(1);
    m.poner(1, 0, 11, QStringLiteral("A"), {}, 0, QStringLiteral("ES91 2100"));
    m.poner(1, 1, 5, QStringLiteral("N"), {}, 0);
    m.poner(1, 2, 12, QStringLiteral("A"), QStringLiteral("E=000,01011"));
    m.poner(1, 3, 13, QStringLiteral("A"), QStringLiteral("E=099,01005P,01011"), 0, QStringLiteral("viejo"));
    RecalcularImpreso(m.im, 1, 0);
    EXPECT_EQ(m.casilla(1, 12).texto, QStringLiteral("ES91 2100"));
    EXPECT_EQ(m.casilla(1, 13).texto, QString());  // box 5 is not above 0
    m.casilla(1, 5).numero = 3;
    RecalcularImpreso(m.im, 1, 0);
    EXPECT_EQ(m.casilla(1, 13).texto, QStringLiteral("ES91 2100"));
}

// A typed NIF goes to every C=Nif box of every sheet, not to boxes whose
// expression differs (a chain, a "+").
TEST(FormulasImpreso, PropagarDatoPersona) {
    prueba::ImpresoMemoria m(2);
    m.poner(1, 0, 1, QStringLiteral("A"), QStringLiteral("C=Nif"));
    m.poner(1, 1, 2, QStringLiteral("A"), QStringLiteral("C=Nif|01005X"));
    m.poner(2, 0, 1, QStringLiteral("A"), QStringLiteral("C=Nif"));
    m.poner(2, 1, 3, QStringLiteral("A"), QStringLiteral("C=Nif+@x"));
    PropagarDatoPersona(m.im, QStringLiteral("Nif"), QStringLiteral("00000000T"));
    EXPECT_EQ(m.casilla(1, 1).texto, QStringLiteral("00000000T"));
    EXPECT_EQ(m.casilla(2, 1).texto, QStringLiteral("00000000T"));
    EXPECT_EQ(m.casilla(1, 2).texto, QString());
    EXPECT_EQ(m.casilla(2, 3).texto, QString());
    PropagarDatoPersona(m.im, QStringLiteral("Nif+@x"), QStringLiteral("Z"));
    EXPECT_EQ(m.casilla(2, 3).texto, QString());
}

// "Inicializar Campos" empties the sheet, gives the defaults back (not the
// chains and shares) without evaluating formulas, then runs a pass from the
// next sheet.
TEST(FormulasImpreso, InicializarHoja) {
    prueba::ImpresoMemoria m(2);
    m.poner(1, 0, 1, QStringLiteral("A"), QStringLiteral("D=T"), 0, QStringLiteral("z"));
    m.poner(1, 1, 2, QStringLiteral("A"), QStringLiteral("D=X01004P"), 0, QStringLiteral("X"));
    m.poner(1, 2, 3, QStringLiteral("N"), QStringLiteral("D=%01004 10"), 4);
    m.poner(1, 3, 4, QStringLiteral("N"), {}, 50);
    m.poner(1, 4, 5, QStringLiteral("N"), QStringLiteral("F=+01004"), 50);
    m.poner(2, 0, 1, QStringLiteral("N"), QStringLiteral("F=+01005"), 99);
    InicializarHoja(m.im, 1);
    EXPECT_EQ(m.casilla(1, 1).texto, QStringLiteral("1"));
    EXPECT_EQ(m.casilla(1, 2).texto, QString());
    EXPECT_EQ(m.casilla(1, 3).numero, 0);
    EXPECT_EQ(m.casilla(1, 4).numero, 0);
    EXPECT_EQ(m.casilla(1, 5).numero, 0);
    EXPECT_EQ(m.casilla(2, 1).numero, 0);  // recalculated from the emptied box 5
}

TEST(FormulasImpreso, TextoDelCuadroDeEdicion) {
    prueba::ImpresoMemoria m(1);
    const CasillaImpreso& cero = m.poner(1, 0, 1, QStringLiteral("N"));
    const CasillaImpreso& importe = m.poner(1, 1, 2, QStringLiteral("P"), {}, 1234.5);
    const CasillaImpreso& calculada = m.poner(1, 2, 3, QStringLiteral("N"), QStringLiteral("F=+01002"), 1234.5);
    EXPECT_EQ(TextoEdicion(m.im, cero, false), QStringLiteral("0,00"));
    EXPECT_EQ(TextoCasilla(cero), QString());  // and blank on the page
    EXPECT_EQ(TextoEdicion(m.im, importe, false), QStringLiteral("1234,50"));
    EXPECT_EQ(TextoEdicion(m.im, calculada, false), QStringLiteral("1.234,50"));
}

}  // namespace vex::impresos
