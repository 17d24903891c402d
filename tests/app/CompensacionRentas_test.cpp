// The integration and offsetting of the general base's balances (art. 48
// LIRPF), as the agency's Manual práctico de Renta 2024, Parte 1, pp.
// 1119-1120, words them. Each household is a declarant of community 07
// filing alone; the expected amounts are worked out by hand from the pages
// cited.
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

void contribuyente(const prueba::HogarPrueba& h, const char* codigo) {
    h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, "63636363D", {}));
}

}  // namespace

// The negative balance of the gains and losses of the general base offsets
// the yields' balance within 25 % of it (art. 48.b LIRPF; p. 1119), and the
// negative balances of 2020 to 2023 take the yields' balance "una vez
// minorado dicho saldo por la compensación del saldo negativo ... obtenidas
// en el ejercicio", within the same 25 % together (p. 1120). Premises let
// for 4000 (the yields' balance; 25 % = 1000), other losses of the year and
// a negative balance of 2020: box 258 the year's offset, 25 the earlier
// years', 27 the general base.
TEST(CompensacionRentas, PerdidasGeneralesDelAnoAntesQueLasAnteriores) {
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
        h.fila(q("Capital Inmobiliario"), {{q("Codigo"), q(k.codigo)},
                                           {q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                           {q("Perceptor1"), q("D-Declarante")},
                                           {q("Perceptor2"), q(".")},
                                           {q("Titular"), q("P-Propietario")},
                                           {q("IngresoIntegro"), importe(4000)},
                                           {q("Calcular"), prueba::kSi}});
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
