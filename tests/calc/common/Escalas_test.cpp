#include "calc/common/Escalas.h"
#include "calc/common/EstadoCalculo.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

namespace {

const QString E = QStringLiteral("E");
const QString A = QStringLiteral("A");

Escalas escalasCargadas(Comunidad comunidad, Comunidad patrimonio = Comunidad::Ninguna) {
    Escalas e;
    CargarEscalas(e, comunidad, patrimonio);
    return e;
}

}  // namespace

TEST(Escalas, TramoYCuotaDeImportes) {
    using enum Comunidad;
    struct Caso {
        Comunidad comunidad;
        QString clase;
        double importe;
        double base;
        double cuotaBase;
        double tipo;
        double cuota;
        const char* fuente;
    } casos[] = {
        // An amount equal to a bracket base falls in that bracket.
        {CastillaLaMancha, E, 12450, 12450, 1182.75, 12, 1182.75, "state scale, 12450 on the limit"},
        {CastillaLaMancha, E, 12449.99, 0, 0, 9.5, 1182.75, "one cent below: 12449.99 x 9.5 % = 1182.749 rounded"},
        {CastillaLaMancha, E, 0, 0, 0, 9.5, 0, "0 falls in the last bracket"},
        {CastillaLaMancha, E, 30000, 20200, 2112.75, 15, 3582.75, "worked quota example: 2112.75 + 9800 x 15 %"},
        {CastillaLaMancha, E, 300000, 300000, 62950.75, 24.5, 62950.75, "top state bracket on its limit"},
        {Madrid, A, 57320.4, 57320.4, 7651.1, 20.5, 7651.1, "Madrid, top bracket limit"},
        {Valencia, A, 5000, 0, 0, 9, 450, "Comunitat Valenciana uses row 11 (base 0, 9 %)"},
        {Valencia, A, 200000, 200000, 47700, 29.5, 47700, "Comunitat Valenciana top bracket"},
        {Navarra, A, 35200, 35200, 4362.75, 18.5, 4362.75, "14 keeps the default scale"},
        {Cataluna, A, 21000, 21000, 2399.1, 15, 2399.1, "Cataluna, a bracket between two close limits"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fuente);
        const Escalas e = escalasCargadas(c.comunidad);
        const auto t = BuscarTramoEscala(e, c.clase, Moneda(c.importe));
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(t->Base, Moneda(c.base));
        EXPECT_EQ(t->Cuota, Moneda(c.cuotaBase));
        EXPECT_EQ(t->Tipo, Moneda(c.tipo));
        EXPECT_EQ(CuotaTramo(*t, Moneda(c.importe)), Moneda(c.cuota));
    }
}

TEST(Escalas, ImporteNegativoNoEncuentraTramoNiEscribeCasillas) {
    const Escalas e = escalasCargadas(Comunidad::CastillaLaMancha);
    EXPECT_FALSE(BuscarTramoEscala(e, E, Moneda(-0.01)).has_value());
    EstadoCalculo estado;
    estado.Casillas(178, 2) = 11;
    estado.Casillas(176, 2) = 22;
    estado.Casillas(177, 2) = 33;
    BuscarTramoEscala(e, estado, E, 2, Moneda(-5), 178, 176, 177);
    EXPECT_EQ(estado.Casillas(178, 2), Moneda(11));
    EXPECT_EQ(estado.Casillas(176, 2), Moneda(22));
    EXPECT_EQ(estado.Casillas(177, 2), Moneda(33));
    BuscarTramoEscala(e, estado, E, 2, Moneda(40000), 178, 176, 177);
    EXPECT_EQ(estado.Casillas(178, 2), Moneda(35200));
    EXPECT_EQ(estado.Casillas(176, 2), Moneda(4362.75));
    EXPECT_EQ(estado.Casillas(177, 2), Moneda(18.5));
}

TEST(Escalas, UnaCargaSoloEscribeSusFilas) {
    Escalas e;
    CargarEscalas(e, Comunidad::Valencia, Comunidad::Ninguna);
    CargarEscalas(e, Comunidad::Andalucia, Comunidad::Ninguna);
    // Andalucia: five brackets and the zero row 6; rows 7 to 11 keep the
    // Valencian rows of the earlier load.
    EXPECT_EQ(e.EscalaAutonomica[1].Base, Moneda(60000));
    EXPECT_EQ(e.EscalaAutonomica[5].Tipo, Moneda(9.5));
    EXPECT_EQ(e.EscalaAutonomica[6].Tipo, Moneda(0));
    EXPECT_EQ(e.EscalaAutonomica[7].Base, Moneda(42000));
    EXPECT_EQ(e.EscalaAutonomica[11].Tipo, Moneda(9));
    // ... which a lookup of 0 or more never reaches.
    const auto t = BuscarTramoEscala(e, A, Moneda(0));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Tipo, Moneda(9.5));
}

TEST(Escalas, TipoMedio) {
    const Escalas e = escalasCargadas(Comunidad::CastillaLaMancha);
    // (2112.75 + 9800 x 15 %) / 30000 = 0.119425, cut to 0.1194.
    EXPECT_EQ(TipoMedioEscala(e, E, Moneda(30000)), Moneda(0.1194));
    EXPECT_EQ(TipoMedioEscala(e, E, Moneda(0)), Moneda(0));
}

TEST(Escalas, PatrimonioPorComunidad) {
    struct Caso {
        Comunidad patrimonio;
        double base1;
        double tipoUltima;
        int filaUltima;
        const char* fuente;
    } casos[] = {
        {Comunidad::Ninguna, 10695996.06, 0.002, 8, "common scale"},
        {Comunidad::Andalucia, 10695996.06, 0.002, 8, "01 writes the common scale again"},
        {Comunidad::Cataluna, 20000000, 0.0021, 9, "Cataluna: nine rows"},
        {Comunidad::IllesBalears, 10909915.99, 0.0028, 8, "Illes Balears"},
        {ComunidadDeNumero(99), 10695996.06, 0.002, 8, "state rules: common scale"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fuente);
        const Escalas e = escalasCargadas(Comunidad::CastillaLaMancha, c.patrimonio);
        EXPECT_DOUBLE_EQ(e.EscalaPatrimonio[1].Base, c.base1);
        EXPECT_DOUBLE_EQ(e.EscalaPatrimonio[c.filaUltima].Tipo, c.tipoUltima);
        EXPECT_DOUBLE_EQ(e.EscalaPatrimonio[c.filaUltima].Base, 0.0);
    }
    // Cataluna's fifth bracket starts at 1336999.75.
    EXPECT_DOUBLE_EQ(escalasCargadas(Comunidad::CastillaLaMancha, Comunidad::Cataluna).EscalaPatrimonio[5].Base,
                     1336999.75);
}
