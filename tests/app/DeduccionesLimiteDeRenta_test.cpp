// Which income limit of the agency's «Manual práctico de Renta 2024, Parte
// 2» applies to which regional deduction, through the real run as "vexcli
// calcular" computes a data folder; every household is worked by hand from
// the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

// Asturias, fostering of persons over 65 without pay (p. 83): 500 each,
// within 26000 of bases apart (37000 jointly), not the 35000 of the rent. A
// single taxpayer fostering one: earning 28000 (base 26000) 500; earning
// 30000 (base 28000) nothing.
TEST(DeduccionesLimiteDeRenta, AsturiasAcogimientoDeMayores) {
    const struct {
        const char* codigo;
        double salario;
        const char *base, *deduccion;
    } casos[] = {{"ACOG26", 28000, "26000.00", "500.00"}, {"ACOG28", 30000, "28000.00", ""}};
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1970-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("AcogimientoAsturias"), importe(1)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("ACOG26"), q("ACOG28")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 190, k.base}, {"A_", 435, k.deduccion}}), "");
    }
}

// Comunitat Valenciana, works of 2014 and 2015 on the habitual dwelling paid
// in the year (pp. 529 to 531): its own limits, sums of bases "no supere
// ... 25.000 euros en declaración individual", its base of 4500 tapered
// "entre 23.00[0] y 25.000" by 1 - (base - 23000) / 2000, not the 30000 and
// 27000 of the other Valencian deductions. 6000 paid by a single taxpayer,
// at 25 % (box 659): earning 24000 (base 22000) 4500 x 25 % = 1125; earning
// 26000 (base 24000) 2250 x 25 % = 562.50; earning 28000 (base 26000)
// nothing.
TEST(DeduccionesLimiteDeRenta, ValenciaObrasDe2014Y2015) {
    const struct {
        const char* codigo;
        double salario;
        const char *base, *deduccion;
    } casos[] = {{"OBR22", 24000, "22000.00", "1125.00"},
                 {"OBR24", 26000, "24000.00", "562.50"},
                 {"OBR26", 28000, "26000.00", ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", "1970-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.autonomica(k.codigo, "17", "D-Declarante", ".", {{q("ObrasMejoraValencia"), importe(6000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 190, k.base}, {"A_", 659, k.deduccion}}), "");
    }
}

// Illes Balears, 33.000 of taxable bases in an individual return for the
// cultural (p. 139) and sport (p. 140) patronage, the dwelling improvement
// (p. 122), the rent after a move for work (p. 135), an adoption (p. 148)
// and the rent of the dwelling unless of a large family (p. 125); 52.800 for
// a birth (p. 146). Cantabria, the liquidable bases less the personal
// minimum of 5.550: medical expenses below 22.946 (p. 208), the single
// parent below 31.485 (p. 210). Single taxpayers born in 1970 (in 1996 for
// the rent), with bases of 40.000 (salary 42.000), 36.000, 31.500, 30.000
// and 26.000.
//
// Madrid, the unit's bases that "no supere la cantidad en euros resultante
// de multiplicar por 30.930 el número de miembros de dicha unidad familiar"
// (the increase of the financing costs, p. 376: 25 % of the excess
// interest, at most 300, box 3476; the move to a municipality at risk of
// depopulation, p. 377: 1.000, box 3481, under 35). A single taxpayer born
// in 1996, one member: a base of 30.930 (salary 32.930) passes, 30.931 not.
TEST(DeduccionesLimiteDeRenta, IllesBalearsCantabriaYMadrid) {
    const struct {
        const char* codigo;
        const char* comunidad;
        const char* nacimiento;
        double salario;
        prueba::Columnas fila;
        int casilla;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"BMEC40", "04", "1970-03-01", 42000, {{q("DonacionesMecenazgoBaleares"), importe(1000)}}, 1443, "",
         "cultural patronage at 40.000: above 33.000"},
        {"BMEC30", "04", "1970-03-01", 32000, {{q("DonacionesMecenazgoBaleares"), importe(1000)}}, 1443, "150.00",
         "at 30.000: 15 % of 1.000 (p. 137)"},
        {"BDEP30", "04", "1970-03-01", 32000, {{q("DonacionesDeportivasBaleares"), importe(1000)}}, 719, "150.00",
         "sport patronage at 30.000: 15 % of 1.000"},
        {"BDEP40", "04", "1970-03-01", 42000, {{q("DonacionesDeportivasBaleares"), importe(1000)}}, 719, "",
         "at 40.000: above 33.000"},
        {"BMEJ31", "04", "1970-03-01", 33500, {{q("MejoraViviendaBaleares"), importe(4000)}}, 765, "2000.00",
         "dwelling improvement at 31.500: 50 % of 4.000"},
        {"BTRA40", "04", "1970-03-01", 42000, {{q("AlquilerTrasladoBaleares"), importe(2000)}}, 1584, "",
         "rent after a move for work at 40.000: above 33.000"},
        {"BADO40", "04", "1970-03-01", 42000,
         {{q("HijosAdoptadosEjercicioBaleares"), importe(1)}, {q("OrdenAdoptadossBaleares"), importe(1)}}, 3014, "",
         "an adoption at 40.000: above 33.000"},
        {"BADO30", "04", "1970-03-01", 32000,
         {{q("HijosAdoptadosEjercicioBaleares"), importe(1)}, {q("OrdenAdoptadossBaleares"), importe(1)}}, 3014,
         "800.00", "at 30.000: 800 for the first child"},
        {"BNAC40", "04", "1970-03-01", 42000,
         {{q("HijosNacidosEjercicioBaleares"), importe(1)}, {q("OrdenHijosBaleares"), importe(1)}}, 3012, "800.00",
         "a birth at 40.000: below 52.800"},
        {"BALQ36", "04", "1996-03-01", 38000, {{q("AlquilerViviendaBaleares"), importe(6000)}}, 1863, "",
         "rent of a tenant of 28 at 36.000: the 39.600 is a large family's"},
        {"BALQ30", "04", "1996-03-01", 32000, {{q("AlquilerViviendaBaleares"), importe(6000)}}, 1863, "650.00",
         "at 30.000: 20 % of 6.000, limited to 650 (p. 124)"},
        {"CENF30", "06", "1970-03-01", 32000, {{q("GastosEnfermedadCantabria"), importe(2000)}}, 652, "",
         "medical expenses at 30.000 - 5.550 = 24.450: not below 22.946"},
        {"CENF26", "06", "1970-03-01", 28000, {{q("GastosEnfermedadCantabria"), importe(2000)}}, 652, "200.00",
         "at 26.000 - 5.550 = 20.450: 10 % of 2.000"},
        {"CMON38", "06", "1970-03-01", 40000, {{q("AplicaMonoparentalCantabria"), prueba::kSi}}, 780, "",
         "single parent at 38.000 - 5.550 = 32.450: not below 31.485"},
        {"MFIN0", "12", "1996-03-01", 32930, {{q("IncrementoCosteFinanMadrid"), importe(800)}}, 3476, "200.00",
         "Madrid, financing costs at 30.930: 25 % of 800"},
        {"MFIN1", "12", "1996-03-01", 32931, {{q("IncrementoCosteFinanMadrid"), importe(800)}}, 3476, "",
         "Madrid, financing costs at 30.931: above"},
        {"MDES0", "12", "1996-03-01", 32930, {{q("CambioResidenciaDespoblacionMadrid"), importe(1)}}, 3481,
         "1000.00", "Madrid, a move to a depopulated municipality at 30.930"},
        {"MDES1", "12", "1996-03-01", 32931, {{q("CambioResidenciaDespoblacionMadrid"), importe(1)}}, 3481, "",
         "Madrid, the move at 30.931: above"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.solteroConFila(k.codigo, k.comunidad, k.nacimiento, k.salario, k.fila);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.deduccion}}), "") << k.fuente;
}

// Región de Murcia, conciliation for the care of descendants (pp. 416 and
// 417): 20 % of the household employer's contributions, at most 400, when
// "la suma de las bases imponibles ... no debe superar la cantidad de 34.000
// euros, en la unidad familiar": for a married couple "las bases imponibles
// de ambos cónyuges". The husband pays 1.000 of contributions (200) and has a
// base of 5.957 (salary 15.000; Parte 1, p. 258, for the reduction of art. 20
// LIRPF); with a wife of 34.000 (salary 36.000) the unit has 39.957, and
// jointly 47.000: nothing; with a wife of 4.698 (salary 14.000) the unit has
// 10.655, and jointly 27.000: 200 in his return and in the joint one. A wife
// marked «Cónyuge no contribuyente» has no taxable base of this tax: with
// her 36.000 his return takes the 200 on his own 5.957 (the joint 47.000
// stays above).
TEST(DeduccionesLimiteDeRenta, MurciaConciliacionBasesDeLaUnidadFamiliar) {
    const struct {
        const char* codigo;
        double salarioElla;
        const char *conjunta, *el;
        const char* noContribuyente = "No";
    } casos[] = {{"MCON34", 36000, "", ""},
                 {"MCON04", 14000, "200.00", "200.00"},
                 {"MCONNC", 36000, "", "200.00", "Sí"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "13", "1980-03-01", "C-Casado", "", {{q("NIF"), q("11111111H")}});
        h.conyuge(k.codigo, "1981-05-01", {{q("ConyugeNoContribuyente"), q(k.noContribuyente)}});
        h.hijo(k.codigo, "2018-05-05");
        h.salario(k.codigo, "D-Declarante", 15000);
        h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
        h.autonomica(k.codigo, "13", "D-Declarante", ".",
                     {{q("ConciliacionMurcia"), importe(1000)}, {q("CuentaCotizacionMurcia"), q("30123456789")}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 2005, k.conjunta}, {"A_", 2005, k.el}, {"B_", 2005, ""}}), "");
    }
}

// Extremadura, rent of the habitual dwelling (pp. 318 to 321): 30 % up to
// 1500 in the rural medium (a municipality below 3.000 inhabitants), within
// bases of 28000 apart and 45000 jointly, a requirement that "no se
// observará ... cuando el contribuyente resida habitualmente en un municipio
// ... con población inferior a 3.000 habitantes y forme parte de una familia
// ... numerosa"; the limit is prorated only between the tenants with the
// right (p. 321). A large family of three children pays 6000 of rural rent.
// A widowed mother earning 50000 (base 48000): the whole 1500 in a small
// municipality, nothing elsewhere (being a widow lifts no limit). A couple
// earning 18000 and 36000 (bases 14007.85 and 34000, jointly 50000) in a
// small municipality: both have the right, so each keeps half the limit,
// 750 of the 900 of a half of the rent.
TEST(DeduccionesLimiteDeRenta, ExtremaduraAlquilerDeFamiliaNumerosaRural) {
    const struct {
        const char* codigo;
        double salarioEl, salarioElla;  // salarioEl of the widowed mother when she is alone
        const char* pequeno;
        const char *conjunta, *suya, *ella;  // ella: none for the widow
        const char* fuente;
    } casos[] = {
        {"EXV1", 50000, 0, "Sí", "1500.00", "1500.00", nullptr, "p. 320: no income limit"},
        {"EXV2", 50000, 0, "No", "", "", nullptr, "p. 320: base above 28000 and 45000"},
        {"EXM1", 18000, 36000, "Sí", "1500.00", "750.00", "750.00", "p. 321: both with the right, the limit halved"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        const bool casados = k.salarioElla > 0;
        h.contribuyente(k.codigo, "10", "1986-03-01", casados ? "C-Casado" : "V-Viudo", "C-Conjunta",
                        {{q("Sexo"), casados ? q("H-Hombre") : q("M-Mujer")},
                         {q("NumeroFamiliaNumerosa"), q("10/000123")},
                         {q("CategoriaFamiliaNumerosa"), q("G-General")}});
        h.salario(k.codigo, "D-Declarante", k.salarioEl);
        if (casados) {
            h.conyuge(k.codigo, "1988-05-01", {{q("Sexo"), q("M-Mujer")}});
            h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
        }
        for (const char* nacimiento : {"2012-03-01", "2014-05-01", "2016-09-01"}) h.hijo(k.codigo, nacimiento);
        h.autonomica(k.codigo, "10", "D-Declarante", casados ? "C-Cónyuge" : ".",
                     {{q("GastosAlquilerRuralExtremadura"), importe(6000)}, {q("ViveMuni3000HabiExtremadura"), q(k.pequeno)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 440, k.conjunta}, {"A_", 440, k.suya}}), "") << k.codigo;
        if (k.ella) {
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"B_", 440, k.ella}}), "") << k.codigo;
        }
    }
}

// Castilla-La Mancha, rent of the habitual dwelling after a dación en pago
// (pp. 237-238; Ley 8/2013, art. 9 bis): 15 % of the rent, at most 450 for
// all the contracts (a rent of 3000), when the general and savings bases less
// the descendants' minimum "no supere" 12500 apart or 25000 jointly; two
// tenants with the right share the limit, "no se efectuará el prorrateo si
// uno de los arrendatarios no puede aplicar la deducción por tener una base
// imponible superior". Nobody has children, so the base is the net salary:
// 12000 - 2000 - 7302 = 2698 and 14000 - 2000 - 7302 = 4698 (art. 20 LIRPF:
// the full 7302 up to 14852), 22000 - 2000 = 20000 (no reduction).
TEST(DeduccionesLimiteDeRenta, CastillaLaManchaAlquilerTrasDacionEnPago) {
    const struct {
        const char* codigo;
        double salarioEl, salarioElla;  // 0: a single tenant
        double alquiler;                // the rent of the year, of both when married
        const char* tributacion;
        const char *suya, *ella, *conjunta;  // box 2932 in each return ("" none; nullptr not looked at)
        const char* fuente;
    } casos[] = {
        {"CMD1", 14000, 0, 2000, "I-Individual", "300.00", nullptr, nullptr, "p. 237: 4698 within 12500, 15 % of 2000"},
        {"CMD2", 14000, 0, 4000, "I-Individual", "450.00", nullptr, nullptr, "p. 237: 15 % of 4000 = 600, at most 450"},
        {"CMD3", 22000, 0, 2000, "I-Individual", "", nullptr, nullptr, "p. 237: 20000 above 12500"},
        // Filing apart, each spouse pays half of 8000. She (20000) has no
        // right: his 4000 takes the whole 3000 (450).
        {"CMD4", 14000, 22000, 8000, "I-Individual", "450.00", "", nullptr, "p. 238: she above 12500, no prorating"},
        // Both within 12500: the 3000 halved, 15 % of 1500 = 225 each.
        {"CMD5", 14000, 12000, 8000, "I-Individual", "225.00", "225.00", nullptr,
         "p. 238: both with the right, the limit prorated"},
        // Jointly: 26000 - 2000 = 24000 within 25000, 15 % of 3000;
        // 36000 - 2000 = 34000 above it.
        {"CMD6", 14000, 12000, 8000, "C-Conjunta", nullptr, nullptr, "450.00", "p. 237: joint, within 25000"},
        {"CMD7", 14000, 22000, 8000, "C-Conjunta", nullptr, nullptr, "", "p. 237: joint, above 25000"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        const bool casados = k.salarioElla > 0;
        h.contribuyente(k.codigo, "07", "1980-03-01", casados ? "C-Casado" : "S-Soltero", k.tributacion);
        h.salario(k.codigo, "D-Declarante", k.salarioEl);
        if (casados) {
            h.conyuge(k.codigo, "1982-05-01");
            h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
        }
        h.autonomica(k.codigo, "07", "D-Declarante", casados ? "C-Cónyuge" : ".",
                     {{q("AlquilerRestoMancha"), importe(k.alquiler)}, {q("TipoAlquilerMancha"), importe(1)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        const std::pair<const char*, const char*> declaraciones[] = {{"A_", k.suya}, {"B_", k.ella}, {"__", k.conjunta}};
        for (const auto& [persona, esperado] : declaraciones) {
            if (esperado) {
                EXPECT_EQ(prueba::distintas(s, k.codigo, {{persona, 2932, esperado}}), "") << k.codigo;
            }
        }
    }
}

// Canarias, on the sum of the general and savings bases ([0435] + [0460]):
// the rent of the habitual dwelling counts only when it exceeds "el 10 por
// 100 de la suma de la base imponible general y la base imponible del
// ahorro" (p. 186): 24 % of it, at most 740 from 40 years (p. 185); above
// 45500 apart the illness expenses keep 12 % with "el límite de deducción
// ... de 150 euros por contribuyente" (p. 193), 500 below it. Single
// taxpayers born in 1980 (44): a salary of 22000 gives a general base of
// 20000, interest of 8000 a savings base of 8000.
TEST(DeduccionesLimiteDeRenta, CanariasSobreLasBasesGeneralYDelAhorro) {
    const struct {
        const char* codigo;
        double salario, intereses;
        prueba::Columnas fila;
        int casilla;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"CALQ1", 22000, 8000, {{q("AlquilerCanarias"), importe(2500)}}, 714, "",
         "rent 2500, not above 10 % of 20000 + 8000 (p. 186)"},
        {"CALQ2", 22000, 8000, {{q("AlquilerCanarias"), importe(3000)}}, 714, "720.00",
         "rent 3000, above 2800: 24 % of 3000 (p. 185)"},
        {"CALQ3", 22000, 0, {{q("AlquilerCanarias"), importe(2500)}}, 714, "600.00",
         "rent 2500, above 10 % of 20000: 24 % of 2500"},
        {"CENF1", 50000, 0, {{q("GastosEnfermedadCanarias"), importe(2000)}, {q("NIF"), q("B12345674")}}, 1578,
         "150.00", "fees 2000 at 48000: 12 % = 240, limited to 150 (p. 193)"},
        {"CENF2", 40000, 8000, {{q("GastosEnfermedadCanarias"), importe(2000)}, {q("NIF"), q("B12345674")}}, 1578,
         "150.00", "at 38000 + 8000 = 46000: above 45500 with the savings base"},
        {"CENF3", 40000, 0, {{q("GastosEnfermedadCanarias"), importe(2000)}, {q("NIF"), q("B12345674")}}, 1578,
         "240.00", "at 38000: 240 within 500 (p. 193)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.solteroConFila(k.codigo, "05", "1980-03-01", k.salario, k.fila);
        if (k.intereses > 0) h.intereses(k.codigo, "D-Declarante", k.intereses);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.deduccion}}), "") << k.fuente;
}

// Canarias, investment in the habitual dwelling (box 752, pp. 179-180): 5 %
// below 25500 of general and savings bases, 3,5 % below 45500, on at most
// 6000 a taxpayer; "cada contribuyente tomará la suma ... de su declaración
// en régimen de tributación individual" (p. 180), in the joint return too.
// A couple born in 1980 and 1982 filing jointly, paying 4000 of capital of a
// loan of both for a dwelling bought in 2005 (2000 each): he earns 22000
// (base 20000, 5 %: 100); she earns 50000 (48000, nothing) or 30000 (28000,
// 3,5 %: 70). The joint return adds each one's part at his own rate, though
// the joint bases (68000, 48000) are above 45500.
TEST(DeduccionesLimiteDeRenta, CanariasInversionEnViviendaPorLasBasesDeCadaConyuge) {
    const struct {
        const char* codigo;
        double salarioElla;
        const char *conjunta, *suya, *ella;
    } casos[] = {{"CIV48", 50000, "100.00", "100.00", ""}, {"CIV28", 30000, "170.00", "100.00", "70.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "05", 22000, k.salarioElla);
        h.fila(q("Deducciones Cuota"), {{q("Codigo"), q(k.codigo)},
                                        {q("ClaseDeduccion"), q("E-Vivienda habitual")},
                                        {q("Perceptor1"), q("D-Declarante")},
                                        {q("Perceptor2"), q("C-Cónyuge")},
                                        {q("Capital"), importe(4000)},
                                        {q("FechaCompra"), q("2005-06-01")},
                                        {q("Calcular"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 752, k.conjunta}, {"A_", 752, k.suya}, {"B_", 752, k.ella}}),
                  "");
}

// Cataluña, obligation to file for having more than one payer (box 1802,
// pp. 303-305): the regional gross quota less the state one for work income
// "entre 15.876 y 22.000 euros, de más de un pagador", but not "Si se
// perciben ... rendimientos de actividades económicas ... con independencia
// de su cuantía" (p. 305, c). A single taxpayer paid 15.000 and 3.000 by two
// payers has a general base between 12.450 and 17.707,20 with or without an
// activity yielding 600 (18.000 less the 2.000 of art. 19.2.f LIRPF and the
// reduction of art. 20), in the second bracket of both scales, 12 % each
// (Parte 1, pp. 1235 and 1241), and the state's minimum of 5.550 in both
// (Parte 1, p. 1204): 12.450 x (10,50 % - 9,50 %) - 5.550 x (10,50 % -
// 9,50 %) = 124,50 - 55,50 = 69. Without the activity 69; with it nothing.
// Paid 17.000 and 3.000, 20.000 in all, above the 19.747,50 of art. 20
// LIRPF (Parte 1, p. 258): a base of 18.000, in Cataluña's third bracket,
// 1.938,11 + 292,80 x 14 % = 1.979,10 less 5.550 x 10,50 % = 582,75, a
// regional quota of 1.396,35, and in the state's second, 1.182,75 + 5.550 x
// 12 % = 1.848,75 less 527,25, 1.321,50 (Parte 1, pp. 1235 and 1241): 74,85
// without the activity; with it nothing.
TEST(DeduccionesLimiteDeRenta, CatalunaVariosPagadoresSinActividad) {
    const struct {
        const char* codigo;
        double primerPagador, actividad;
        const char* deduccion;
    } casos[] = {{"CATPAG", 15000, 0, "69.00"},
                 {"CATACT", 15000, 600, ""},
                 {"CATPAG17", 17000, 0, "74.85"},
                 {"CATACT17", 17000, 600, ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "09", "1980-03-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.primerPagador);
        h.salario(k.codigo, "D-Declarante", 3000);
        if (k.actividad > 0)
            h.fila(q("Actividades Directas"), {{q("Codigo"), q(k.codigo)},
                                               {q("Perceptor"), q("D-Declarante")},
                                               {q("Modalidad"), q("N-Normal")},
                                               {q("IngresosExplotacion"), importe(k.actividad)},
                                               {q("Calcular"), prueba::kSi}});
        h.autonomica(k.codigo, "09", "D-Declarante", ".", {{q("MasDeUnPagadorCatalunya"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1802, k.deduccion}}), "") << k.codigo;
}

// Extremadura, residence in a municipality of under 3.000 inhabitants (box
// 3192, pp. 333-334): 15 % of the regional gross quota when the general and
// savings bases "no debe ser superior a: - 28.000 euros en tributación
// individual", a limit the page lifts for nobody; a large family lifts only
// the care of children's (p. 313). A divorced father of a large family living
// in such a municipality with his three children of 2012, 2014 and 2016:
// minimum 5.550 + 2.400 + 2.700 + 4.000 = 14.650 (Parte 1, pp. 1185 and
// 1190), whose quota on Extremadura's scale is 996 + 2.200 x 10 % = 1.216
// (Parte 1, p. 1242). A base of 28.000 gives 2.411 + 3.800 x 17,5 % = 3.076,
// a quota of 1.860 and 279; a base of 28.000,01 nothing, nor one of 60.000
// (a quota of 9.544 - 1.216 = 8.328).
TEST(DeduccionesLimiteDeRenta, ExtremaduraMunicipioPequenoSinExcepcionDeFamiliaNumerosa) {
    const struct {
        const char* codigo;
        double salario;
        const char* deduccion;
    } casos[] = {{"EXMP28", 30000, "279.00"}, {"EXMP28C", 30000.01, ""}, {"EXMP60", 62000, ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "10", "1980-03-01", "D-Divorciado", "I-Individual",
                        {{q("NumeroFamiliaNumerosa"), q("10/000123")}, {q("CategoriaFamiliaNumerosa"), q("G-General")}});
        h.salario(k.codigo, "D-Declarante", k.salario);
        for (const char* nacimiento : {"2012-03-01", "2014-05-01", "2016-09-01"})
            h.hijo(k.codigo, nacimiento, "D-Declarante");
        h.autonomica(k.codigo, "10", "D-Declarante", ".", {{q("ViveMuni3000HabiExtremadura"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 3192, k.deduccion}}), "") << k.codigo;
}
