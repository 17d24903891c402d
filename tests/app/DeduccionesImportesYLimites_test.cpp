// Regional deductions at the amounts, caps and income limits the agency's
// «Manual práctico de Renta 2024, Parte 2, Deducciones autonómicas» prints
// for each of them: which limit of the taxable bases goes with which item,
// and what the item gives below it. A single taxpayer each, whose taxable
// base is the salary less the 2000 of other expenses (from 19.747,50 of net
// income on there is no reduction, art. 20 LIRPF); expected values worked by
// hand from the pages cited.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A single taxpayer of `comunidad` born on `nacimiento`, with `salario` of
// salary and `discapacidad` (0 none), and one row of the community's table.
struct SolteroConFila {
    const char* comunidad;
    const char* nacimiento;
    double salario;
    int discapacidad;
    prueba::Columnas fila;

    void anadir(const prueba::HogarPrueba& h, const char* codigo) const {
        prueba::Columnas c = {{q("Codigo"), q(codigo)},
                              {q("FechaNacimiento"), q(nacimiento)},
                              {q("ComunidadAutonoma"), q(comunidad)},
                              {q("EstadoCivil"), q("S-Soltero")},
                              {q("TributacionIRPF"), q("I-Individual")}};
        if (discapacidad > 0) {
            c.push_back({q("Discapacidad"), importe(discapacidad)});
            c.push_back({q("FechaInicioDiscapacidad"), q("2010-01-01")});
        }
        h.fila(q("Contribuyentes"), c);
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(salario)},
                                           {q("Calcular"), kSi}});
        prueba::Columnas d = fila;
        d.push_back({q("Codigo"), q(codigo)});
        d.push_back({q("Perceptor1"), q("D-Declarante")});
        d.push_back({q("Perceptor2"), q(".")});
        d.push_back({q("Calcular"), kSi});
        h.fila(q(comunidad == QLatin1String("04") ? "Autonomicas04" : "Autonomicas06"), d);
    }
};

struct CasoDelManual {
    const char* codigo;
    SolteroConFila hogar;
    int casilla;
    const char* importe;  // "" none
    const char* fuente;
};

template <std::size_t N>
void comprobarDelManual(const CasoDelManual (&casos)[N]) {
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(
        h, casos, [](const prueba::HogarPrueba& g, const CasoDelManual& k) { k.hogar.anadir(g, k.codigo); });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const CasoDelManual& k : casos)
        EXPECT_EQ(s.casilla(q(k.codigo), q("A_"), k.casilla), q(k.importe)) << k.codigo << ": " << k.fuente;
}

const char* const kBalears = "04";
const char* const kCantabr = "06";
const char* const kDe1970 = "1970-03-01";  // 54 in 2024
const char* const kDe1996 = "1996-03-01";  // 28

}  // namespace

// The limit of the taxable bases each item has. Bases of 40.000 (salary
// 42.000), 36.000, 31.500 and 30.000.
TEST(DeduccionesImportesYLimites, LimitesDeRenta) {
    const CasoDelManual casos[] = {
        // Illes Balears: 33.000 in an individual return.
        {"L1", {kBalears, kDe1970, 42000, 0, {{q("DonacionesMecenazgoBaleares"), importe(1000)}}}, 1443, "",
         "cultural patronage at 40.000: above 33.000 (p. 139)"},
        {"L2", {kBalears, kDe1970, 32000, 0, {{q("DonacionesMecenazgoBaleares"), importe(1000)}}}, 1443, "150.00",
         "at 30.000: 15 % of 1.000 (p. 137)"},
        {"L3", {kBalears, kDe1970, 32000, 0, {{q("DonacionesDeportivasBaleares"), importe(1000)}}}, 719, "150.00",
         "sport patronage at 30.000: 15 % of 1.000 (p. 140)"},
        {"L4", {kBalears, kDe1970, 42000, 0, {{q("DonacionesDeportivasBaleares"), importe(1000)}}}, 719, "",
         "at 40.000: above 33.000 (p. 140)"},
        {"L5", {kBalears, kDe1970, 33500, 0, {{q("MejoraViviendaBaleares"), importe(4000)}}}, 765, "2000.00",
         "dwelling improvement at 31.500: 50 % of 4.000 (p. 122)"},
        {"L6", {kBalears, kDe1970, 42000, 0, {{q("AlquilerTrasladoBaleares"), importe(2000)}}}, 1584, "",
         "rent after a move for work at 40.000: above 33.000 (p. 135)"},
        {"L7", {kBalears, kDe1970, 42000, 0,
          {{q("HijosAdoptadosEjercicioBaleares"), importe(1)}, {q("OrdenAdoptadossBaleares"), importe(1)}}},
         3014, "", "an adoption at 40.000: above 33.000 (p. 148)"},
        {"L8", {kBalears, kDe1970, 32000, 0,
          {{q("HijosAdoptadosEjercicioBaleares"), importe(1)}, {q("OrdenAdoptadossBaleares"), importe(1)}}},
         3014, "800.00", "at 30.000: 800 for the first child (p. 148)"},
        {"L9", {kBalears, kDe1970, 42000, 0,
          {{q("HijosNacidosEjercicioBaleares"), importe(1)}, {q("OrdenHijosBaleares"), importe(1)}}},
         3012, "800.00", "a birth at 40.000: below 52.800 (p. 146)"},
        {"L10", {kBalears, kDe1996, 38000, 0, {{q("AlquilerViviendaBaleares"), importe(6000)}}}, 1863, "",
         "rent of a tenant of 28 at 36.000: the 39.600 is a large family's (p. 125)"},
        {"L11", {kBalears, kDe1996, 32000, 0, {{q("AlquilerViviendaBaleares"), importe(6000)}}}, 1863, "650.00",
         "at 30.000: 20 % of 6.000, limited to 650 (p. 124)"},
        // Cantabria: the liquidable bases less the personal minimum (5.550).
        {"L12", {kCantabr, kDe1970, 32000, 0, {{q("GastosEnfermedadCantabria"), importe(2000)}}}, 652, "",
         "medical expenses at 30.000 - 5.550 = 24.450: not below 22.946 (p. 208)"},
        {"L13", {kCantabr, kDe1970, 28000, 0, {{q("GastosEnfermedadCantabria"), importe(2000)}}}, 652, "200.00",
         "at 26.000 - 5.550 = 20.450: 10 % of 2.000 (p. 208)"},
        {"L14", {kCantabr, kDe1970, 40000, 0, {{q("AplicaMonoparentalCantabria"), kSi}}}, 780, "",
         "single parent at 38.000 - 5.550 = 32.450: not below 31.485 (p. 210)"},
    };
    comprobarDelManual(casos);
}

// The amounts and caps each item has.
TEST(DeduccionesImportesYLimites, ImportesDelManual) {
    const CasoDelManual casos[] = {
        {"I1", {kBalears, kDe1970, 20000, 0, {{q("DonacionesDeportivasBaleares"), importe(5000)}}}, 719, "660.00",
         "sport patronage: 15 % of 5.000, limited to 660 (p. 140)"},
        {"I2", {kBalears, kDe1970, 20000, 0, {{q("AccionesNuevasBaleares"), importe(25000)}}}, 1862, "6000.00",
         "new shares: 30 % of 25.000, limited to 6.000 (p. 154)"},
        {"I3", {kBalears, kDe1970, 20000, 40, {{q("AlquilerViviendaBaleares"), importe(6000)}}}, 1863, "650.00",
         "rent of a tenant with a disability of 40: 20 % of 6.000, limited to 650 (p. 124)"},
        {"I4", {kCantabr, kDe1970, 20000, 0, {{q("AcogimientoCantabria"), importe(1)}}}, 1489, "240.00",
         "one foster child: 240 (p. 204)"},
        {"I5", {kCantabr, kDe1970, 20000, 0, {{q("AcogimientoCantabria"), importe(6)}}}, 1489, "1200.00",
         "six at once: 1.440, limited to 1.200 (p. 204)"},
        {"I6", {kCantabr, kDe1970, 20000, 0, {{q("AplicaMonoparentalCantabria"), kSi}}}, 780, "200.00",
         "single parent: 200 (p. 209)"},
    };
    comprobarDelManual(casos);
}
