// Comunitat Valenciana: one home, one limit for the year, and a circumstance
// that changes in the year counted by its days. Through the real run as
// "vexcli calcular" computes a data folder; every figure worked by hand from
// the «Manual práctico de Renta 2024, Parte 2», citing its page. A salary of
// 22000 gives a liquidable base of 20000 (the 2000 of art. 19.2.f LIRPF, no
// reduction of art. 20 above 19747.50), within 27000 apart (44000 jointly
// for two: 40000 less the 3400 of the joint return).
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

constexpr const char* kEl = "D-Declarante";
constexpr const char* kElla = "C-Cónyuge";
constexpr const char* kNadie = ".";

// A rent row: its holders, what it paid, its landlord and the days it was
// in force (0 blank).
struct Alquiler {
    const char* perceptor1;
    const char* perceptor2;
    double importe;
    const char* arrendador;
    int dias = 0;
};

// A household of the community: single (no spouse) or a married couple
// (born in 1980 and 1982, earning 22000 each, the joint return chosen),
// with its rent rows; box 1294 in the joint return, his and hers ("" zero;
// nullptr not asked).
struct Hogar {
    const char* codigo;
    const char* nacimiento;
    const char* estadoCivil;  // "S-Soltero", "C-Casado"
    const char* regimen;      // «Régimen económico»
    std::vector<Alquiler> filas;
    const char* conjunta;
    const char* el;
    const char* ella;
    const char* fuente;
};

// The households of `casos`, calculated in one run, box 1294 checked in each
// return they ask.
template <std::size_t N>
void calcularYComprobar(const Hogar (&casos)[N]) {
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Hogar& k : casos) {
        const bool casado = *k.estadoCivil == 'C';
        h.contribuyente(k.codigo, "17", k.nacimiento, k.estadoCivil, casado ? "C-Conjunta" : "I-Individual",
                        {{q("RegimenEconomico"), q(k.regimen)}});
        h.salario(k.codigo, kEl, 22000);
        if (casado) {
            h.conyuge(k.codigo, "1982-05-01");
            h.salario(k.codigo, kElla, 22000);
        }
        for (const Alquiler& f : k.filas)
            h.autonomica(k.codigo, "17", f.perceptor1, f.perceptor2,
                         {{q("ArrendamientoValencia"), importe(f.importe)},
                          {q("Nif"), q(f.arrendador)},
                          {q("DiasArrendamientoValencia"), importe(f.dias)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Hogar& k : casos) {
        SCOPED_TRACE(k.fuente);
        if (k.conjunta)
            EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, 1294, k.conjunta, k.el, k.ella), "");
        else
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1294, k.el}}), "");
    }
}

}  // namespace

// "El 20 por 100 de las cantidades satisfechas en el período impositivo, con
// el límite de 800 euros" (25 % and 950 for a tenant of 35 or less), and "El
// importe máximo de deducción se prorrateará por el número de días en que
// permanezca vigente el arrendamiento/cesión en uso dentro del período
// impositivo" (box 1294, p. 500): one dwelling let by two co-owners, typed
// on two rows each with its landlord's NIF and no days, is one lease of the
// whole year and takes the limit once, not once a row. Rows whose days do
// not overlap (a move on 1 July: 182 days and 184) are two leases of the
// year, each within its own days' limit, as before.
TEST(DeduccionesValencianasPorDias, UnaViviendaUnLimite) {
    const char* a = "71717171C";
    const char* b = "72727272K";
    const Hogar casos[] = {
        // A single tenant of 40: 20 % of 3000 + 1800, 960, within 800 (was
        // 960).
        {"VUL40", "1984-03-01", "S-Soltero", ".", {{kEl, kNadie, 3000, a}, {kEl, kNadie, 1800, b}}, nullptr, "800.00",
         nullptr, "p. 500, soltero de 40 (was 960)"},
        // Of 30: 25 % of 2400 + 2400, 1200, within 950 (was 1200).
        {"VUL30", "1994-03-01", "S-Soltero", ".", {{kEl, kNadie, 2400, a}, {kEl, kNadie, 2400, b}}, nullptr, "950.00",
         nullptr, "p. 500, soltero de 30 (was 1200)"},
        // Married, the two rows his: his 800 (was 960), hers none; jointly
        // 800 as before.
        {"VULSUY", "1980-03-01", "C-Casado", ".", {{kEl, kNadie, 3000, a}, {kEl, kNadie, 1800, b}}, "800.00", "800.00",
         "", "p. 500, casados, dos filas de él (was 800 / 960 / 0)"},
        // Two rows of both: each 20 % of 1500 + 900, 480, within half of 800,
        // 400 (p. 502: "el límite se prorrateará entre ellos por partes
        // iguales") (was 480 / 480).
        {"VULAMB", "1980-03-01", "C-Casado", ".", {{kEl, kElla, 3000, a}, {kEl, kElla, 1800, b}}, "800.00", "400.00",
         "400.00", "pp. 500 and 502, dos filas de ambos (was 800 / 480 / 480)"},
        // The community of property, the two rows his: each 20 % of half of
        // 4800, 480, within 400 (p. 502) (was 960 / 300).
        {"VULGAN", "1980-03-01", "C-Casado", "G-Gananciales", {{kEl, kNadie, 3000, a}, {kEl, kNadie, 1800, b}},
         "800.00", "400.00", "400.00", "pp. 500 and 502, gananciales, dos filas de él (was 800 / 960 / 300)"},
        // A move on 1 July: 1000 for 182 days, 20 % = 200 within 800 x 182 /
        // 366 = 397.81, and 2400 for 184 days, 480 within 402.19: 602.19
        // (as before).
        {"VULMUD", "1984-03-01", "S-Soltero", ".", {{kEl, kNadie, 1000, a, 182}, {kEl, kNadie, 2400, b, 184}}, nullptr,
         "602.19", nullptr, "p. 500, mudanza el 1 de julio (as before)"},
    };
    calcularYComprobar(casos);
}

// A circumstance that changes in the year counts by the days in which it
// holds, as each page says, single taxpayers earning 22000:
// - the rent (box 1294, p. 500): "El importe máximo de deducción se
//   prorrateará por el número de días ... en que se cumplan las
//   circunstancias personales requeridas para la aplicación de los distintos
//   porcentajes de deducción". A tenant born on 1 July 1988 is 35 until 30
//   June (182 days: 25 % within 950) and 36 from 1 July (184 days: 20 %
//   within 800); 4800 of rent: 25 % of 4800 x 182 / 366 = 2386.89 is 596.72,
//   within 950 x 182 / 366 = 472.40; 20 % of 2413.11 is 482.62, within 800
//   x 184 / 366 = 402.19; 874.59 (was 800, the age at 31 December). A
//   tenant of 40 whose disability of 65 % is recognised on 1 July: 397.81 +
//   477.60 = 875.41 (was 950).
// - the nursery (box 1608, p. 482): "Si a lo largo del año el hijo o acogido
//   deja de ser menor de tres años el límite de esta deducción se
//   prorrateará por el número de días del período impositivo en que este
//   haya sido menor de tres años. El mismo tratamiento también es aplicable
//   cuando el hijo haya nacido ... durante el ejercicio", the row's days
//   blank, the child's birth date on its member row: a son born on 1 July
//   2021, 2000 paid: 15 % is 300, within 297 x 182 / 366 = 147.69 (was
//   297); a son born on 1 July 2024, 1500: 225 within 297 x 184 / 366 =
//   149.31 (was 225).
// - the carer employed at home (box 3344, p. 489): "El porcentaje del 50 por
//   100 se aplicará sobre el importe de las cuotas satisfechas en los meses
//   en cuyo último día se cumplan los siguientes requisitos", a child
//   "menor de 5 años": a son born on 15 June 2019 is under five on the last
//   day of January to May; 2400 of contributions in the year, 200 a month:
//   50 % of 1000 is 500, within 1100 (p. 491) (was none, five on 31
//   December).
TEST(DeduccionesValencianasPorDias, CircunstanciasQueCambianEnElAno) {
    struct Caso {
        const char* codigo;
        const char* nacimiento;
        prueba::Columnas mas;    // of the taxpayer's record
        const char* hijo;        // his son's birth date, "" none
        prueba::Columnas fila;   // the community's row
        int casilla;
        const char* importe;
        const char* fuente;
    };
    const Caso casos[] = {
        {"VD36", "1988-07-01", {}, "", {{q("ArrendamientoValencia"), importe(4800)}}, 1294, "874.59",
         "p. 500, cumple 36 el 1 de julio (was 800)"},
        {"VDDISC", "1984-03-01", {{q("Discapacidad"), importe(65)}, {q("FechaInicioDiscapacidad"), q("2024-07-01")}},
         "", {{q("ArrendamientoValencia"), importe(4800)}}, 1294, "875.41",
         "p. 500, discapacidad desde el 1 de julio (was 950)"},
        {"VDGU3", "1990-03-01", {}, "2021-07-01", {{q("GuarderiaValencia"), importe(2000)}}, 1608, "147.69",
         "p. 482, cumple 3 el 1 de julio (was 297)"},
        {"VDGUN", "1990-03-01", {}, "2024-07-01", {{q("GuarderiaValencia"), importe(1500)}}, 1608, "149.31",
         "p. 482, nacido el 1 de julio (was 225)"},
        {"VDCUI", "1990-03-01", {}, "2019-06-15", {{q("ImporteSSValencia"), importe(2400)}, {q("Nif"), q("73737373V")}},
         3344, "500.00", "p. 489, cumple 5 en junio (was 0)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Caso& k : casos) {
        h.solteroConFila(k.codigo, "17", k.nacimiento, 22000, k.fila, k.mas);
        if (*k.hijo) h.hijo(k.codigo, k.hijo, kEl);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.importe}}), "");
    }
}

// A tenant whose rate changes in the year takes "El importe máximo de
// deducción se prorrateará por el número de días ... en que se cumplan las
// circunstancias personales requeridas para la aplicación de los distintos
// porcentajes de deducción" (box 1294, p. 500): one maximum, the parts'
// limits added, over each part's rate on the rent of its days, alike in his
// own return and in the joint one. Born on 1 July 1988, he is 35 until 30
// June (182 days: 25 %, 950 x 182 / 366 = 472.40) and 36 from 1 July (184
// days: 20 %, 800 x 184 / 366 = 402.19): a maximum of 874.59.
// - 3900: 25 % of 3900 x 182 / 366 = 1939.34 is 484.84, 20 % of 1960.66 is
//   392.13, 876.97 within 874.59 (was 864.53 in his own return, each part
//   within its own limit: 472.40 + 392.13).
// - 3000: 25 % of 1491.80 is 372.95, 20 % of 1508.20 is 301.64, 674.59 (was
//   674.70 jointly, 3000 at the rate weighted by the days and kept to four
//   decimals, 22.49 %).
// The couple's wife (born in 1982) pays no rent.
TEST(DeduccionesValencianasPorDias, UnMaximoParaLasPartesDelAno) {
    const char* a = "71717171C";
    const Hogar casos[] = {
        {"VPSOL", "1988-07-01", "S-Soltero", ".", {{kEl, kNadie, 3900, a}}, nullptr, "874.59", nullptr,
         "p. 500, soltero, 3.900 (was 864.53)"},
        {"VPCAS", "1988-07-01", "C-Casado", ".", {{kEl, kNadie, 3900, a}}, "874.59", "874.59", "",
         "p. 500, casado, 3.900 (was 874.59 / 864.53)"},
        {"VPMEN", "1988-07-01", "C-Casado", ".", {{kEl, kNadie, 3000, a}}, "674.59", "674.59", "",
         "p. 500, casado, 3.000 (was 674.70 / 674.59)"},
    };
    calcularYComprobar(casos);
}
