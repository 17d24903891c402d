// The reductions of employment, real-estate and activity income at the
// edges of their limits, and the offsetting of the general base's balances
// (art. 48 LIRPF), as the agency's Manual práctico de Renta 2024, Parte 1,
// words them. Each household is a declarant of community 07 filing
// alone; the expected amounts are worked out by hand from the pages cited.
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

void contribuyente(const prueba::HogarPrueba& h, const char* codigo) {
    h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, "63636363D", {}));
}

void trabajo(const prueba::HogarPrueba& h, const char* codigo, const prueba::Columnas& columnas) {
    h.fila(q("Rendimientos Trabajo"), prueba::con({{q("Codigo"), q(codigo)},
                                                   {q("Perceptor"), q("D-Declarante")},
                                                   {q("Calcular"), prueba::kSi}},
                                                  columnas));
}

// Premises let for `renta` with no expenses: a net real-estate yield of
// `renta`, which no reduction of art. 23.2 LIRPF touches.
void alquilerLocal(const prueba::HogarPrueba& h, const char* codigo, double renta) {
    h.fila(q("Capital Inmobiliario"), {{q("Codigo"), q(codigo)},
                                       {q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                       {q("Perceptor1"), q("D-Declarante")},
                                       {q("Perceptor2"), q(".")},
                                       {q("Titular"), q("P-Propietario")},
                                       {q("IngresoIntegro"), importe(renta)},
                                       {q("Calcular"), prueba::kSi}});
}

}  // namespace

// The 30 % reduction of employment income generated over more than two
// years is "del importe de los rendimientos íntegros" (art. 18.2 LIRPF; p.
// 235), and income in kind is gross income as money is (p. 234, Fase 1ª:
// "Valoración fiscal más ingreso a cuenta no repercutido"). A salary of
// 40000 with 2500 of social security, and a second row with the reduction
// typed: box 515 the reduction, box 3 the net employment income (40000 +
// the row's gross - the reduction - 2500).
TEST(ReduccionesRendimientos, IrregularDelTrabajoEnEspecie) {
    const struct Caso {
        const char* codigo;
        double ingresos, valoracion, reduccion;
        const char *c515, *c3;
    } casos[] = {
        // Shares delivered after a vesting of three years, valued 20000, no
        // money: 30 % of 20000; 40000 + 20000 - 6000 - 2500.
        {"T1", 0, 20000, 6000, "6000.00", "51500.00"},
        // 1000 of money beside them: 30 % of 21000; 40000 + 21000 - 6300 - 2500.
        {"T2", 1000, 20000, 6300, "6300.00", "52200.00"},
        // Money alone, as before: 40000 + 5000 - 1500 - 2500.
        {"T3", 5000, 0, 1500, "1500.00", "41000.00"},
        // A reduction typed above the row's gross income takes the row's
        // gross income at most: 40000 + 20000 - 20000 - 2500.
        {"T4", 0, 20000, 25000, "20000.00", "37500.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        trabajo(h, k.codigo, {{q("Ingresos"), importe(40000)}, {q("SeguridadSocial"), importe(2500)}});
        trabajo(h, k.codigo, {{q("Ingresos"), importe(k.ingresos)},
                              {q("Valoracion"), importe(k.valoracion)},
                              {q("Reduccion"), importe(k.reduccion)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 515, k.c515}, {"A_", 3, k.c3}}).join(u'\n').toStdString(),
                  "") << k.codigo;
}

// The employment income reduced by 30 % "no podrá superar el importe de
// 300.000 euros anuales", and when several irregular incomes pass it "la
// reducción máxima se distribuirá proporcionalmente entre todos los
// rendimientos de esa naturaleza" (p. 239). Rows with 30 % of their gross
// income typed as the reduction: box 515 the reduction, box 3 the net
// employment income, and the adviser told on each row cut down:
// - one row of 500000 (150000): 30 % of 300000, 90000, net 410000;
// - two rows of 200000 (60000 each): 90000, 45000 each, net 310000;
// - 200000 and 100000 (60000 and 30000): 300000, not above, net 210000.
TEST(ReduccionesRendimientos, IrregularDelTrabajoHasta300000Anuales) {
    const struct Caso {
        const char* codigo;
        std::vector<double> ingresos;
        const char *c515, *c3;
        int avisos;
    } casos[] = {
        {"TA", {500000}, "90000.00", "410000.00", 1},
        {"TB", {200000, 200000}, "90000.00", "310000.00", 2},
        {"TC", {200000, 100000}, "90000.00", "210000.00", 0},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        for (double ingresos : k.ingresos)
            trabajo(h, k.codigo, {{q("Ingresos"), importe(ingresos)}, {q("Reduccion"), importe(ingresos * 0.3)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 515, k.c515}, {"A_", 3, k.c3}}).join(u'\n').toStdString(), "");
        EXPECT_EQ(s.errores.count(q(k.codigo) + q(": ATENCIÓN - En el trabajo")), k.avisos) << s.errores.toStdString();
    }
}

// What the owner of business premises receives for the «traspaso» of their
// lease is real-estate income "obtenido de forma notoriamente irregular"
// and is reduced by 30 %, on "no ... más de 300.000 euros anuales" of net
// income (art. 23.3 LIRPF; p. 286). A «Participación del propietario en
// traspaso» with no expenses: box 128 the reduction, box 8 the net income
// after it.
TEST(ReduccionesRendimientos, IrregularInmobiliarioHasta300000) {
    const struct Caso {
        const char* codigo;
        std::vector<double> traspasos;
        const char *c128, *c8;
    } casos[] = {
        {"I1", {500000}, "90000.00", "410000.00"},      // 30 % of 300000
        {"I2", {300000}, "90000.00", "210000.00"},      // the whole 300000
        {"I3", {300000.01}, "90000.00", "210000.01"},   // one cent above: still 90000
        {"I4", {299999.99}, "90000.00", "209999.99"},   // 89999.997 rounded
        {"I5", {200000, 200000}, "90000.00", "310000.00"},  // 45000 each, in proportion (p. 287)
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        for (double traspaso : k.traspasos)
            h.fila(q("Capital Inmobiliario"), {{q("Codigo"), q(k.codigo)},
                                               {q("TipoInmueble"), q("PP-Participación del propietario en traspaso")},
                                               {q("Perceptor1"), q("D-Declarante")},
                                               {q("Perceptor2"), q(".")},
                                               {q("Titular"), q("P-Propietario")},
                                               {q("IngresoIntegro"), importe(traspaso)},
                                               {q("Reduccion"), prueba::kSi},
                                               {q("Calcular"), prueba::kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 128, k.c128}, {"A_", 8, k.c8}}).join(u'\n').toStdString(),
                  "") << k.codigo;
}

// An economically dependent professional in simplified direct estimation
// («Reducción general» ticked), 16000 of income and 4000 of expenses (12000
// before the allowance), who also drew unemployment benefits. The reduction
// of art. 32.2.1º LIRPF allows benefits "no superior a 4.000 euros anuales"
// (p. 477, e): 2000 + 6498 for a net yield of 14047,5 or less (p. 478); the
// benefits net 2000 less, with no employment reduction (other income above
// 6500). Above 4000 it does not apply, and then the simplified mode's 5 %
// allowance for provisions and expenses hard to justify does (pp. 447-448:
// incompatible only "cuando el contribuyente opte por aplicar la citada
// reducción"): 12000 - 600. Box 1628 the activity's net yield, 1629 the
// reduction, 27 the general base.
TEST(ReduccionesRendimientos, AutonomoDependienteConPrestacionesPorDesempleo) {
    const struct Caso {
        const char* codigo;
        double desempleo;
        const char *c1628, *c1629, *c27;
    } casos[] = {
        {"D1", 4000, "12000.00", "8498.00", "5502.00"},        // 12000 - 8498 + 2000
        {"D2", 3999.99, "12000.00", "8498.00", "5501.99"},     // 12000 - 8498 + 1999.99
        {"D3", 4000.01, "11400.00", "", "13400.01"},           // 11400 + 2000.01
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        trabajo(h, k.codigo, {{q("Ingresos"), importe(k.desempleo)}});
        h.fila(q("Actividades Directas"), {{q("Codigo"), q(k.codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Modalidad"), q("S-Simplificada")},
                                           {q("RedGeneral"), prueba::kSi},
                                           {q("IngresosExplotacion"), importe(16000)},
                                           {q("ConsumosExplotacion"), importe(4000)},
                                           {q("Calcular"), prueba::kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 1628, k.c1628}, {"A_", 1629, k.c1629}, {"A_", 27, k.c27}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
}

// An economically dependent professional in normal direct estimation
// («Reducción general» ticked) and no employment income. The reduction of
// art. 32.2.1º LIRPF is 2000, plus 6498 for a net yield of 14047,5 or less
// while other income stays within 6500 (p. 478), plus, "adicionalmente",
// 3500 for a disability, 7750 with 65 % or more or the help of others
// (p. 479), whatever the yield; and it never leaves the activity's net
// yield negative (p. 480: "el saldo resultante ... no podrá ser negativo").
// Box 1629 the reduction, 17 the activity's net yield after it.
TEST(ReduccionesRendimientos, AutonomoDependienteConDiscapacidad) {
    const struct Caso {
        const char* codigo;
        double rendimiento, discapacidad, alquiler;
        bool ayuda;
        const char *c1629, *c17;
    } casos[] = {
        {"DD1", 25000, 40, 0, false, "5500.00", "19500.00"},   // 2000 + 3500
        {"DD2", 25000, 65, 0, false, "9750.00", "15250.00"},   // 2000 + 7750
        {"DD3", 25000, 40, 0, true, "9750.00", "15250.00"},    // 2000 + 7750: help of others
        {"DD4", 25000, 0, 0, false, "2000.00", "23000.00"},    // 2000 alone
        {"DD5", 12000, 40, 0, false, "11998.00", "2.00"},      // 2000 + 6498 + 3500
        {"DD6", 12000, 65, 0, false, "12000.00", ""},          // 16248, held to the 12000
        {"DD7", 1500, 0, 7000, false, "1500.00", ""},          // other income 7000: 2000, held to 1500
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        h.fila(q("Contribuyentes"),
               prueba::contribuyente(k.codigo, "66666666Q",
                                     {{q("Discapacidad"), importe(k.discapacidad)},
                                      {q("AyudaTercerasPersonas"), k.ayuda ? prueba::kSi : q("No")}}));
        h.fila(q("Actividades Directas"), {{q("Codigo"), q(k.codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Modalidad"), q("N-Normal")},
                                           {q("RedGeneral"), prueba::kSi},
                                           {q("IngresosExplotacion"), importe(k.rendimiento)},
                                           {q("Calcular"), prueba::kSi}});
        if (k.alquiler > 0) alquilerLocal(h, k.codigo, k.alquiler);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 1629, k.c1629}, {"A_", 17, k.c17}}).join(u'\n').toStdString(),
                  "")
            << k.codigo;
}

// The negative balance of the gains and losses of the general base offsets
// the yields' balance within 25 % of it (art. 48.b LIRPF; p. 1119), and the
// negative balances of 2020 to 2023 take the yields' balance "una vez
// minorado dicho saldo por la compensación del saldo negativo ... obtenidas
// en el ejercicio", within the same 25 % together (p. 1120). Premises let
// for 4000 (the yields' balance; 25 % = 1000), other losses of the year and
// a negative balance of 2020: box 258 the year's offset, 25 the earlier
// years', 27 the general base.
TEST(ReduccionesRendimientos, PerdidasGeneralesDelAnoAntesQueLasAnteriores) {
    const struct Caso {
        const char* codigo;
        double perdidasAno, perdidas2020;
        const char *c258, *c25, *c27;
    } casos[] = {
        {"C1", 900, 800, "900.00", "100.00", "3000.00"},   // 900 of the year, then 100 of 2020
        {"C2", 900, 0, "900.00", "", "3100.00"},
        {"C3", 1200, 800, "1000.00", "", "3000.00"},       // the year's take the whole 1000
        {"C4", 0, 800, "", "800.00", "3200.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        alquilerLocal(h, k.codigo, 4000);
        if (k.perdidasAno > 0)
            h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), q(k.codigo)},
                                                  {q("Perceptor1"), q("D-Declarante")},
                                                  {q("Perceptor2"), q(".")},
                                                  {q("AplicaPerdidas"), prueba::kSi},
                                                  {q("OtrasPerdidas"), importe(k.perdidasAno)},
                                                  {q("Calcular"), prueba::kSi}});
        if (k.perdidas2020 > 0)
            h.fila(q("Importes Pendientes"), {{q("Codigo"), q(k.codigo)},
                                              {q("Perceptor1"), q("D-Declarante")},
                                              {q("Ejercicio"), importe(2020)},
                                              {q("PerdidasInferior"), importe(k.perdidas2020)},
                                              {q("Calcular"), prueba::kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 258, k.c258}, {"A_", 25, k.c25}, {"A_", 27, k.c27}})
                      .join(u'\n')
                      .toStdString(),
                  "")
            << k.codigo;
}

// The employment reduction asks for no income "distintas de las del trabajo
// superiores a 6.500 euros", the yields net of their expenses "pero sin
// aplicación de las reducciones correspondientes", imputed income included
// (art. 20 LIRPF; p. 258); the sliding part of the dependent reduction the
// same of the income other than the activities' (pp. 478-479). A salary of
// 14000 (net 14000: 7302, box 103), or a dependent professional's 12000
// (2000 + 6498 = 8498 with other income of 6500 or less, 2000 above it; box
// 1629), beside one more income.
TEST(ReduccionesRendimientos, OtrasRentasSinSusReducciones) {
    enum class Otra { Local, Vivienda, Inmueble, Intereses };
    const struct Caso {
        const char* codigo;
        bool profesional;
        Otra otra;
        double importe;
        const char *c103, *c1629;
    } casos[] = {
        {"O1", false, Otra::Local, 6500, "7302.00", ""},
        {"O2", false, Otra::Local, 6500.01, "", ""},
        // A dwelling let since 2022: 60 % of 10000 reduced (p. 285), 10000 count.
        {"O3", false, Otra::Vivienda, 10000, "", ""},
        // A second home of cadastral value 700000, revised: 1,1 % = 7700 imputed (p. 287).
        {"O4", false, Otra::Inmueble, 700000, "", ""},
        {"O5", false, Otra::Inmueble, 500000, "7302.00", ""},  // 5500 imputed
        {"O6", false, Otra::Intereses, 6600, "", ""},
        {"O7", true, Otra::Vivienda, 10000, "", "2000.00"},
        {"O8", true, Otra::Local, 6500, "", "8498.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        if (k.profesional)
            h.fila(q("Actividades Directas"), {{q("Codigo"), q(k.codigo)},
                                               {q("Perceptor"), q("D-Declarante")},
                                               {q("Modalidad"), q("N-Normal")},
                                               {q("RedGeneral"), prueba::kSi},
                                               {q("IngresosExplotacion"), importe(12000)},
                                               {q("Calcular"), prueba::kSi}});
        else
            trabajo(h, k.codigo, {{q("Ingresos"), importe(14000)}});
        const prueba::Columnas inmueble = {{q("Codigo"), q(k.codigo)},
                                           {q("Perceptor1"), q("D-Declarante")},
                                           {q("Perceptor2"), q(".")},
                                           {q("Titular"), q("P-Propietario")},
                                           {q("Calcular"), prueba::kSi}};
        switch (k.otra) {
        case Otra::Local: alquilerLocal(h, k.codigo, k.importe); break;
        case Otra::Vivienda:
            h.fila(q("Capital Inmobiliario"),
                   prueba::con(inmueble, {{q("TipoInmueble"), q("VA-Vivienda arrendada (con reducción)")},
                                          {q("IngresoIntegro"), importe(k.importe)},
                                          {q("FechaContrato1"), q("2022-03-01")}}));
            break;
        case Otra::Inmueble:
            h.fila(q("Capital Inmobiliario"), prueba::con(inmueble, {{q("TipoInmueble"), q("OV-Otros inmuebles")},
                                                                     {q("ValorCatastral"), importe(k.importe)},
                                                                     {q("CatastroRevisado"), prueba::kSi}}));
            break;
        case Otra::Intereses:
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), q(k.codigo)},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("IngresosIntegros"), importe(k.importe)},
                                             {q("Calcular"), prueba::kSi}});
            break;
        }
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 103, k.c103}, {"A_", 1629, k.c1629}}).join(u'\n').toStdString(),
                  "")
            << k.codigo;
}

// "En el caso de que existan rendimientos irregulares positivos y negativos
// la base máxima de la reducción será su suma algebraica" (p. 286), at most
// 300000: a «traspaso» of 400000 beside premises whose indemnity of 10000
// for damages bore 110000 of expenses (-100000, irregular too) reduce 30 %
// of 300000 whatever the order of the rows, 90000 (box 128), and leave
// 400000 - 100000 - 90000 = 210000 (box 8); with 160000 of expenses (-150000)
// the sum of 250000 reduces 75000 and leaves 175000.
TEST(ReduccionesRendimientos, IrregularInmobiliarioSumaAlgebraica) {
    const struct Caso {
        const char* codigo;
        bool negativaPrimero;
        double gastos;
        const char *c128, *c8;
    } casos[] = {
        {"A1", false, 110000, "90000.00", "210000.00"},
        {"A2", true, 110000, "90000.00", "210000.00"},
        {"A3", false, 160000, "75000.00", "175000.00"},
        {"A4", true, 160000, "75000.00", "175000.00"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        contribuyente(h, k.codigo);
        const prueba::Columnas fila = {{q("Codigo"), q(k.codigo)},
                                       {q("Perceptor1"), q("D-Declarante")},
                                       {q("Perceptor2"), q(".")},
                                       {q("Titular"), q("P-Propietario")},
                                       {q("Reduccion"), prueba::kSi},
                                       {q("Calcular"), prueba::kSi}};
        auto traspaso = [&] {
            h.fila(q("Capital Inmobiliario"),
                   prueba::con(fila, {{q("TipoInmueble"), q("PP-Participación del propietario en traspaso")},
                                      {q("IngresoIntegro"), importe(400000)}}));
        };
        auto danos = [&] {
            h.fila(q("Capital Inmobiliario"),
                   prueba::con(fila, {{q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                      {q("IngresoIntegro"), importe(10000)},
                                      {q("OtrosGastos"), importe(k.gastos)}}));
        };
        if (k.negativaPrimero) danos();
        traspaso();
        if (!k.negativaPrimero) danos();
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 128, k.c128}, {"A_", 8, k.c8}}).join(u'\n').toStdString(), "")
            << k.codigo;
}
