#include "calc/income/SituacionPersonal.h"
#include "calc/common/EstadoCalculo.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

namespace {

class SituacionPersonal : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with; a table of cases takes one
    // for each row.
    virtual void nuevo() {
        e.DimensionarTablasCalculo();
        e.Contexto.SiguienteDeclaracion = 0;
        e.Contexto.ConyugeVivo = true;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
    }
    DatosPersona persona(Persona quien, int nacimiento, Comunidad comunidad, int discapacidad = 0) {
        DatosPersona d;
        d.persona = quien;
        d.anoNacimiento = nacimiento;
        d.discapacidad = discapacidad;
        d.comunidad = comunidad;
        d.normativaEstatal = QStringLiteral("Sí");
        d.caracterPatrimonio = QStringLiteral("0");
        return d;
    }
    // The declarant with a joint return possible, then the spouse.
    void pareja(const DatosPersona& declarante, const DatosPersona& conyuge) {
        Modalidad modalidad = Modalidad::SinDefinir;
        CalculoPContribuyentes(e, modalidad, declarante, false);
        Modalidad individual = Modalidad::Individual;
        CalculoPContribuyentes(e, individual, conyuge, false);
    }
    Moneda c(int casilla, int s) { return e.Casillas(casilla, s); }

    EstadoCalculo e;
};

}  // namespace

TEST_F(SituacionPersonal, ParejaDe80Y78EnLaComunitatValenciana) {
    pareja(persona(Persona::Declarante, 1944, Comunidad::Valencia),
           persona(Persona::Conyuge, 1946, Comunidad::Valencia));
    EXPECT_EQ(e.ClasesDeclaracion[0], ClaseDeclaracion::Conjunta);
    EXPECT_EQ(e.PersonasDeclaracion[1], Persona::Declarante);
    EXPECT_EQ(e.PersonasDeclaracion[2], Persona::Conyuge);
    EXPECT_EQ(e.MiembrosDeclaracion(2, 0), Persona::Conyuge);
    EXPECT_EQ(e.Contexto.EdadDeclarante, 80);
    EXPECT_EQ(e.Contexto.EdadConyuge, 78);
    // Joint slot: one personal minimum and both persons' age increments.
    EXPECT_EQ(c(61, 0), Moneda(5550 + 2 * 2550));
    EXPECT_EQ(c(1722, 0), Moneda(6105 + 2 * 2805));
    EXPECT_EQ(c(150, 0), Moneda(2));
    EXPECT_EQ(c(1411, 0), Moneda(300));
    EXPECT_EQ(c(62, 0), Moneda(3400));
    EXPECT_EQ(c(182, 0), Moneda(2));
    // Each individual slot holds its own person's figures only.
    for (int s : {1, 2}) {
        EXPECT_EQ(c(61, s), Moneda(5550 + 2550)) << s;
        EXPECT_EQ(c(1722, s), Moneda(6105 + 2805)) << s;
        EXPECT_EQ(c(150, s), Moneda(1)) << s;
        EXPECT_EQ(c(2018, s), Moneda(75)) << s;
    }
    EXPECT_EQ(c(182, 2), Moneda(2));
}

TEST_F(SituacionPersonal, IllesBalearsEnLaConjunta) {
    // Illes Balears (Decreto Legislativo 1/2014 art. 2): 6105, and 1265 from
    // 65, in the joint return and in each individual one alike. Spouse aged 66.
    pareja(persona(Persona::Declarante, 1974, Comunidad::IllesBalears),
           persona(Persona::Conyuge, 1958, Comunidad::IllesBalears));
    EXPECT_EQ(c(1722, 0), Moneda(6105 + 1265));
    EXPECT_EQ(c(1722, 2), Moneda(6105 + 1265));
    EXPECT_EQ(c(61, 0), Moneda(5550 + 1150));
    EXPECT_EQ(c(1722, 1), Moneda(6105));  // the declarant, 50, on his own
}

TEST_F(SituacionPersonal, CumpleanosTrasElFinDelPeriodo) {
    DatosPersona d = persona(Persona::Declarante, 1959, Comunidad::CastillaLaMancha);
    d.marcaCumpleanos = QStringLiteral("X");
    Modalidad modalidad = Modalidad::Individual;
    e.Contexto.ConyugeVivo = false;
    CalculoPContribuyentes(e, modalidad, d, false);
    EXPECT_EQ(e.Contexto.EdadDeclarante, 64);
    EXPECT_EQ(c(61, 0), Moneda(5550));
    EXPECT_EQ(c(150, 0), Moneda(0));
}

TEST_F(SituacionPersonal, MinimosPorDiscapacidad) {
    struct Caso {
        int grado;
        const char* ayuda;
        double estatal;
        const char* fuente;
    } casos[] = {
        {70, "No", 12000, "65 or more: 9000 and 3000 of assistance whatever the column says"},
        {40, "No", 3000, "33 to 64 without assistance"},
        {40, "Sí", 6000, "33 to 64 with assistance"},
        {32, "Sí", 0, "below 33"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        DatosPersona d = persona(Persona::Declarante, 1980, Comunidad::CastillaLaMancha, k.grado);
        d.ayudaTercerasPersonas = QString::fromUtf8(k.ayuda);
        Modalidad modalidad = Modalidad::Individual;
        CalculoPContribuyentes(e, modalidad, d, false);
        EXPECT_EQ(c(21, 0), Moneda(k.estatal));
        EXPECT_EQ(c(1725, 0), Moneda(k.estatal));
    }
}

TEST_F(SituacionPersonal, DeclaranteSinConyugeConHijoMenor) {
    // A partner's 2.150 is lost only while he lives with the other parent of
    // a child of his unit (art. 84.2.4º LIRPF; Manual práctico de Renta 2024,
    // Parte 1, pp. 159, 1131).
    struct Caso {
        const char* estadoCivil;
        bool conviveConOtroProgenitor;
        double reduccion;
        double casilla708;
    } casos[] = {{"S", false, 2150, 100}, {"P", true, 0, 0}, {"P", false, 2150, 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.estadoCivil);
        nuevo();
        e.Contexto.ConyugeVivo = false;
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(k.estadoCivil));
        e.Contexto.ConviveConOtroProgenitor = k.conviveConOtroProgenitor;
        Modalidad modalidad = Modalidad::SinDefinir;
        CalculoPContribuyentes(e, modalidad, persona(Persona::Declarante, 1980, Comunidad::CastillaLaMancha), false);
        EXPECT_EQ(c(62, 0), Moneda(k.reduccion));
        EXPECT_EQ(c(708, 0), Moneda(k.casilla708));
        EXPECT_EQ(c(1576, 0), Moneda(k.casilla708 > 0 ? 133 : 0));
    }
}

TEST_F(SituacionPersonal, ViudoDe70SinConyuge) {
    e.Contexto.ConyugeVivo = false;
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Viudo;
    Modalidad modalidad = Modalidad::Individual;
    CalculoPContribuyentes(e, modalidad, persona(Persona::Declarante, 1954, Comunidad::CastillaLaMancha), false);
    EXPECT_EQ(c(1501, 0), Moneda(2));
    EXPECT_EQ(c(2018, 0), Moneda(75));
    EXPECT_EQ(c(2583, 0), Moneda(1));
}

TEST_F(SituacionPersonal, ModalidadSoloHijosMayores) {
    e.Contexto.ConyugeVivo = false;
    Modalidad modalidad = Modalidad::HijosMayores;
    CalculoPContribuyentes(e, modalidad, persona(Persona::Declarante, 1970, Comunidad::CastillaLaMancha), false);
    EXPECT_EQ(modalidad, Modalidad::Individual);
    EXPECT_EQ(e.ClasesDeclaracion[0], ClaseDeclaracion::Individual);
    EXPECT_EQ(c(182, 0), Moneda(0));
}

TEST_F(SituacionPersonal, ComunidadDelPatrimonio) {
    struct Caso {
        const char* caracter;
        const char* normativa;
        double c409;
        double c655;
        double c138;
    } casos[] = {
        {"0", "Sí", 7, 0, 0},
        {"1", "Sí", 0, 99, 0},
        {"2", "No", 20, 7, 0},
        {"4", "No", 7, 0, 1},
        {"4", "Sí", 7, 99, 0},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caracter);
        nuevo();
        DatosPersona d = persona(Persona::Declarante, 1980, Comunidad::CastillaLaMancha);
        d.caracterPatrimonio = QString::fromLatin1(k.caracter);
        d.normativaEstatal = QString::fromUtf8(k.normativa);
        Modalidad modalidad = Modalidad::Individual;
        CalculoPContribuyentes(e, modalidad, d, false);
        EXPECT_EQ(c(409, 0), Moneda(k.c409));
        EXPECT_EQ(c(655, 0), Moneda(k.c655));
        EXPECT_EQ(c(138, 0), Moneda(k.c138));
    }
}
