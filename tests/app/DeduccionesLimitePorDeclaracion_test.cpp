// The limit of a regional deduction as the agency's «Manual práctico de Renta
// 2024, Parte 2» sets it: per return, per taxpayer, per child or per
// dwelling, in the joint return as in the individual ones, and the bounds
// of its tables ("hasta" passes itself). Through the real run as "vexcli
// calcular" computes a data folder; every household is worked by hand from
// the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

// Castilla-La Mancha, donations for development cooperation and against
// poverty (box 151): "El 15 por 100 de las donaciones dinerarias"; "La base
// de la deducción no podrá exceder del 10 por 100 de la base liquidable del
// contribuyente" (p. 243). A husband earning 30000 makes his liquidable base
// 28000 and the joint one 28000 - 3400 = 24600; his wife has no income and
// gives nothing. He gives 5000: bases of 2460 jointly and 2800 apart, 369
// and 420; he gives 1000, within both: 150.
TEST(DeduccionesLimitePorDeclaracion, CastillaLaManchaDonacionesHastaUnDecimoDeLaBaseLiquidable) {
    const struct {
        const char* codigo;
        double donacion;
        const char* conjunta;
        const char* suya;
    } casos[] = {
        {"D5000", 5000, "369.00", "420.00"},
        {"D1000", 1000, "150.00", "150.00"},
    };
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "07", "1980-03-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1981-04-04");
        h.salario(k.codigo, "D-Declarante", 30000);
        h.autonomica(k.codigo, "07", "D-Declarante", ".", {{q("Donaciones15Mancha"), importe(k.donacion)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("D5000"), q("D1000")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 151, k.conjunta}, {"A_", 151, k.suya}, {"B_", 151, ""}}), "")
            << k.codigo;
}

// Aragón, social economy (p. 73): "El importe máximo de esta deducción es de
// 4.000 euros, tanto en tributación individual como en tributación
// conjunta". A couple earning 60000 each who put 30000 each into entities
// of the social economy: 20 % is 6000 each; 4000 jointly and 4000 in each
// return.
//
// Aragón, textbooks (pp. 64-65): the joint return's limit per child is that
// of its own table. A couple, he earning 14000 (net 14000 - 2000 - 7302 of
// art. 20 LIRPF = 4698), she nothing, two children, 500 of books paid by
// him: jointly 100 a child (bases up to 12000), 200; his return 50 a child
// (up to 6500), 100; hers nothing.
TEST(DeduccionesLimitePorDeclaracion, AragonEconomiaSocialYLibros) {
    prueba::HogarRegional h;
    h.contribuyente("ECOSOC", "02", "1980-01-01", "C-Casado", ".");
    h.conyuge("ECOSOC", "1981-01-01");
    h.salario("ECOSOC", "D-Declarante", 60000);
    h.salario("ECOSOC", "C-Cónyuge", 60000);
    h.autonomica("ECOSOC", "02", "D-Declarante", ".", {{q("EconomiaSocialAragon"), importe(30000)}});
    h.autonomica("ECOSOC", "02", "C-Cónyuge", ".", {{q("EconomiaSocialAragon"), importe(30000)}});
    h.contribuyente("LIBROS", "02", "1980-01-01", "C-Casado", ".");
    h.conyuge("LIBROS", "1981-01-01");
    h.salario("LIBROS", "D-Declarante", 14000);
    h.hijo("LIBROS", "2012-05-05");
    h.hijo("LIBROS", "2014-05-05");
    h.autonomica("LIBROS", "02", "D-Declarante", ".",
                 {{q("LibrosTextoAragon"), importe(500)}, {q("NumeroHijosLibrosAragon"), importe(2)}});
    const prueba::SalidaCalculo s = h.calcular({q("ECOSOC"), q("LIBROS")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "ECOSOC", {{"__", 2019, "4000.00"}, {"A_", 2019, "4000.00"}, {"B_", 2019, "4000.00"}}),
              "");
    EXPECT_EQ(prueba::distintas(s, "LIBROS", {{"__", 185, "4698.00"},
                                               {"__", 1780, "200.00"},
                                               {"A_", 1780, "100.00"},
                                               {"B_", 1780, ""}}),
              "");
}

// Aragón, support lessons (pp. 75-76) and training of a child with a
// disability (pp. 77-78): 25 % of the payments, at most per child "Hasta
// 6.500 euros" 100, "Entre 6.500,01 y 10.000,00" 80, "Entre 10.000,01 y
// 12.500,00" 50 apart; jointly "Hasta 12.000 euros" 200. Lessons of 1000
// (25 % is 250) for a child of 2015, the bases being interest alone:
// - a single mother with 6500: 100;
// - a single mother with 12500: 50;
// - a couple with 12000, his, the support lessons his: jointly 200; his
//   return, 12000 apart, 50;
// - the same couple with training lessons of a child of 65 % paid by both:
//   jointly 200 (the joint table, whoever paid); each return 25 % of its
//   500, 125, at most 50 for him and 100 for her (no base).
TEST(DeduccionesLimitePorDeclaracion, AragonClasesEnLosLimitesDeLasTablas) {
    const struct {
        const char* codigo;
        bool pareja;
        double intereses;
        const char* columna;
        bool deAmbos;
        int discapacidad;
        const char *conjunta, *declarante, *conyuge;
        int casilla;
    } casos[] = {
        {"AP6500", false, 6500, "ImporteClasesApoyoAragon", false, 0, "", "100.00", "", 3385},
        {"AP12500", false, 12500, "ImporteClasesApoyoAragon", false, 0, "", "50.00", "", 3385},
        {"AP12000", true, 12000, "ImporteClasesApoyoAragon", false, 0, "200.00", "50.00", "", 3385},
        {"FO12000", true, 12000, "ImporteClasesFormacionAragon", true, 65, "200.00", "50.00", "100.00", 3386},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "02", "1980-01-01", k.pareja ? "C-Casado" : "S-Soltero", k.pareja ? "." : "I-Individual");
        if (k.pareja) h.conyuge(k.codigo, "1981-01-01");
        h.intereses(k.codigo, "D-Declarante", k.intereses);
        h.hijo(k.codigo, "2015-05-05", ".", {{q("Discapacidad"), importe(k.discapacidad)}});
        h.autonomica(k.codigo, "02", "D-Declarante", k.deAmbos ? "C-Cónyuge" : ".", {{q(k.columna), importe(1000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        if (k.pareja)
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", k.casilla, k.conjunta},
                                                      {"A_", k.casilla, k.declarante},
                                                      {"B_", k.casilla, k.conyuge}}),
                      "");
        else
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.declarante}}), "");
    }
}

// Asturias, dwellings let to others (p. 115): at most 500 a year, "un límite
// de deducción global, independiente del número de inmuebles arrendados". A
// landlord paying 400 of repairs on each of two dwellings: 500.
//
// Asturias, dwelling in a depopulated council (p. 110): 5 % of at most 10000,
// which two holders of the same dwelling share. A couple of 40 earning
// 20000 each who pay 16000 together: jointly 5 % of 10000 = 500; apart each
// 5 % of its 8000 capped at 5000, 250.
//
// Asturias, protected dwelling (p. 85): the whole 5000 of a single buyer;
// 3000 paid by one earning 60000, whose regional quota holds it: 3000.
TEST(DeduccionesLimitePorDeclaracion, AsturiasLimitesDeLaVivienda) {
    prueba::HogarRegional h;
    h.contribuyente("ARRVIV", "03", "1980-01-01", "S-Soltero", "I-Individual");
    h.salario("ARRVIV", "D-Declarante", 20000);
    for (int i = 0; i < 2; ++i)
        h.autonomica("ARRVIV", "03", "D-Declarante", ".", {{q("GastosArrViviendasAsturias"), importe(400)}});
    h.contribuyente("DESPAMB", "03", "1984-01-01", "C-Casado", ".");
    h.conyuge("DESPAMB", "1984-02-01");
    h.salario("DESPAMB", "D-Declarante", 20000);
    h.salario("DESPAMB", "C-Cónyuge", 20000);
    h.autonomica("DESPAMB", "03", "D-Declarante", "C-Cónyuge", {{q("ViviendaRuralDespoblaAsturias"), importe(16000)}});
    h.contribuyente("PROTSOL", "03", "1980-01-01", "S-Soltero", "I-Individual");
    h.salario("PROTSOL", "D-Declarante", 60000);
    h.autonomica("PROTSOL", "03", "D-Declarante", ".", {{q("ViviendaProtegidaAsturias"), importe(3000)}});
    const prueba::SalidaCalculo s = h.calcular({q("ARRVIV"), q("DESPAMB"), q("PROTSOL")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "ARRVIV", {{"A_", 3455, "800.00"}, {"A_", 3456, "500.00"}}), "");
    EXPECT_EQ(prueba::distintas(s, "DESPAMB", {{"__", 2908, "500.00"}, {"A_", 2908, "250.00"}, {"B_", 2908, "250.00"}}),
              "");
    EXPECT_EQ(prueba::distintas(s, "PROTSOL", {{"A_", 438, "3000.00"}}), "");
}

// Asturias, self-employed in a council at risk (pp. 98-100): "1.000 euros por
// contribuyente"; "en los supuestos de declaración conjunta el importe de la
// deducción se multiplicará por el número de miembros de la unidad con
// derecho". A couple earning 20000 each (jointly 36000, within 45000), both
// starting an activity: 2000 jointly, 1000 each apart.
TEST(DeduccionesLimitePorDeclaracion, AsturiasAutonomosPorContribuyente) {
    prueba::HogarRegional h;
    h.contribuyente("AUTONOMOS", "03", "1984-01-01", "C-Casado", ".");
    h.conyuge("AUTONOMOS", "1984-02-01");
    h.salario("AUTONOMOS", "D-Declarante", 20000);
    h.salario("AUTONOMOS", "C-Cónyuge", 20000);
    h.autonomica("AUTONOMOS", "03", "D-Declarante", ".", {{q("InicioActividadAsturias"), prueba::kSi}});
    h.autonomica("AUTONOMOS", "03", "C-Cónyuge", ".", {{q("InicioActividadAsturias"), prueba::kSi}});
    const prueba::SalidaCalculo s = h.calcular({q("AUTONOMOS")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "AUTONOMOS", {{"__", 771, "2000.00"}, {"A_", 771, "1000.00"}, {"B_", 771, "1000.00"}}),
              "");
}

// Asturias, public transport in a council at risk (p. 100): at most 100, "Se
// trata de un importe máximo por contribuyente por lo que cuando se opte por
// la declaración conjunta dicho límite se multiplicará por el número de
// miembros con derecho ... siempre con el límite de los gastos efectivos". A
// couple earning 20000 each: passes of 80 each, 160 jointly and 80 apart;
// a pass of 300 of his alone, 100 jointly and in his return.
TEST(DeduccionesLimitePorDeclaracion, AsturiasTransportePorContribuyente) {
    const struct {
        const char* codigo;
        double suyo, deElla;
        const char *conjunta, *declarante, *conyuge;
    } casos[] = {
        {"TRANSDOS", 80, 80, "160.00", "80.00", "80.00"},
        {"TRANSUNO", 300, 0, "100.00", "100.00", ""},
    };
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1984-01-01", "C-Casado", ".");
        h.conyuge(k.codigo, "1984-02-01");
        h.salario(k.codigo, "D-Declarante", 20000);
        h.salario(k.codigo, "C-Cónyuge", 20000);
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("GastosTransporteAsturias"), importe(k.suyo)}});
        if (k.deElla > 0)
            h.autonomica(k.codigo, "03", "C-Cónyuge", ".", {{q("GastosTransporteAsturias"), importe(k.deElla)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("TRANSDOS"), q("TRANSUNO")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 778, k.conjunta}, {"A_", 778, k.declarante}, {"B_", 778, k.conyuge}}),
                  "");
    }
}

// Comunitat Valenciana, public aids for the habitual dwelling (p. 498): "112
// euros por contribuyente" who put an aid of the Generalitat into it (box
// 1456), in the joint return as apart. A couple of 40 earning 21000 each
// receives 5000: his alone, 112 jointly and in his return; of both, 112 each
// apart and 224 jointly.
TEST(DeduccionesLimitePorDeclaracion, ValenciaAyudasViviendaPorContribuyente) {
    const struct {
        const char* codigo;
        const char* perceptor2;
        std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas;
    } casos[] = {
        {"AYUDAD", ".", {{"__", 1456, "112.00"}, {"A_", 1456, "112.00"}, {"B_", 1456, ""}}},
        {"AYUDADC", "C-Cónyuge", {{"__", 1456, "224.00"}, {"A_", 1456, "112.00"}, {"B_", 1456, "112.00"}}},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", "1984-01-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1984-02-01");
        h.salario(k.codigo, "D-Declarante", 21000);
        h.salario(k.codigo, "C-Cónyuge", 21000);
        h.autonomica(k.codigo, "17", "D-Declarante", k.perceptor2, {{q("AyudasValencia"), importe(5000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, k.esperadas), "");
    }
}

// Asturias, living expenses of taxpayers up to 35 (pp. 116-117): at most
// 2000 up to 25 years; "En el supuesto de tributación conjunta, cuando varios
// miembros de la unidad familiar cumplan los requisitos para la aplicación de
// la deducción el límite anterior se aplicará para cada uno de ellos y no por
// declaración". A couple both born in 1999, earning 15000 each (bases far
// below 28000), each paying 2000: 4000 jointly, 2000 apart; one of them with
// two rows of 1500: 2000, his limit.
TEST(DeduccionesLimitePorDeclaracion, AsturiasGastosVitalesPorContribuyente) {
    prueba::HogarRegional h;
    for (const char* codigo : {"VITALES", "VITALUNO"}) {
        h.contribuyente(codigo, "03", "1999-01-01", "C-Casado", ".");
        h.conyuge(codigo, "1999-02-01");
        h.salario(codigo, "D-Declarante", 15000);
        h.salario(codigo, "C-Cónyuge", 15000);
    }
    h.autonomica("VITALES", "03", "D-Declarante", ".", {{q("GastosVitalesAsturias"), importe(2000)}});
    h.autonomica("VITALES", "03", "C-Cónyuge", ".", {{q("GastosVitalesAsturias"), importe(2000)}});
    for (int i = 0; i < 2; ++i)
        h.autonomica("VITALUNO", "03", "D-Declarante", ".", {{q("GastosVitalesAsturias"), importe(1500)}});
    const prueba::SalidaCalculo s = h.calcular({q("VITALES"), q("VITALUNO")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "VITALES", {{"__", 3452, "4000.00"}, {"A_", 3452, "2000.00"}, {"B_", 3452, "2000.00"}}),
              "");
    EXPECT_EQ(prueba::distintas(s, "VITALUNO", {{"__", 3452, "2000.00"}, {"A_", 3452, "2000.00"}, {"B_", 3452, ""}}), "");
}

// The amounts and caps of Illes Balears and Cantabria, for single taxpayers
// born in 1970 earning 20.000: the Balearic sport patronage, 15 % limited to
// 660 (p. 140); new shares, 30 % limited to 6.000 (p. 154); the rent of a
// tenant with a disability of 40, 20 % limited to 650 (p. 124). Cantabria's
// foster care, 240 a child and 1.200 at most (p. 204); its single parent, 200
// (p. 209).
//
// Cantabria, the works on the dwelling (p. 202): the joint return's 1.500
// rises by 500 for each member of the family unit with a disability of 65
// or more, "con independencia de que tengan o no rentas". A couple earning
// 20.000, she nothing, with a son of 14 with a disability of 70, paying
// 20.000 of works together (15 %, 3.000): 2.000 jointly; each spouse's half,
// 1.500, limited to 1.000.
//
// Galicia's investments: the shares of new or recent companies and their
// financing (p. 349) take 30 % "con un límite conjunto de 20.000 euros" (box
// 1831); the agrarian companies (p. 357) 20 %, "el límite máximo conjunto de
// la deducción es de 20.000 euros": a limit of the deduction, not of the
// investment (box 1077).
TEST(DeduccionesLimitePorDeclaracion, IllesBalearsCantabriaYGaliciaImportes) {
    const struct {
        const char* codigo;
        const char* comunidad;
        int discapacidad;
        prueba::Columnas fila;
        int casilla;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"BDEP5", "04", 0, {{q("DonacionesDeportivasBaleares"), importe(5000)}}, 719, "660.00",
         "sport patronage of 5.000"},
        {"BACC25", "04", 0, {{q("AccionesNuevasBaleares"), importe(25000)}}, 1862, "6000.00", "new shares of 25.000"},
        {"BALQD", "04", 40, {{q("AlquilerViviendaBaleares"), importe(6000)}}, 1863, "650.00",
         "rent of 6.000 of a tenant with a disability of 40"},
        {"CACO1", "06", 0, {{q("AcogimientoCantabria"), importe(1)}}, 1489, "240.00", "one foster child"},
        {"CACO6", "06", 0, {{q("AcogimientoCantabria"), importe(6)}}, 1489, "1200.00", "six at once: 1.440"},
        {"CMONO", "06", 0, {{q("AplicaMonoparentalCantabria"), prueba::kSi}}, 780, "200.00", "single parent"},
        {"GACC50", "11", 0, {{q("AccionesGalicia"), importe(50000)}}, 1831, "15000.00", "Galicia, shares of 50.000"},
        {"GACC80", "11", 0, {{q("AccionesGalicia"), importe(80000)}}, 1831, "20000.00",
         "Galicia, shares of 80.000: 24.000"},
        {"GAGR50", "11", 0, {{q("EmpresasAgrariasGalicia"), importe(50000)}}, 1077, "10000.00",
         "Galicia, agrarian companies, 50.000"},
        {"GAGR150", "11", 0, {{q("EmpresasAgrariasGalicia"), importe(150000)}}, 1077, "20000.00",
         "Galicia, agrarian companies, 150.000: 30.000"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        prueba::Columnas discapacidad;
        if (k.discapacidad > 0)
            discapacidad = {{q("Discapacidad"), importe(k.discapacidad)},
                            {q("FechaInicioDiscapacidad"), q("2010-01-01")}};
        h.solteroConFila(k.codigo, k.comunidad, "1970-03-01", 20000, k.fila, discapacidad);
        codigos << q(k.codigo);
    }
    h.contribuyente("COBRAS", "06", "1980-03-01", "C-Casado", "C-Conjunta");
    h.conyuge("COBRAS", "1982-03-01");
    h.salario("COBRAS", "D-Declarante", 20000);
    h.hijo("COBRAS", "2010-01-01", ".",
           {{q("Discapacidad"), importe(70)}, {q("FechaInicioDiscapacidad"), q("2010-01-01")}});
    h.autonomica("COBRAS", "06", "D-Declarante", "C-Cónyuge", {{q("ObrasMejoraCantabria"), importe(20000)}});
    codigos << q("COBRAS");
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.deduccion}}), "") << k.fuente;
    EXPECT_EQ(prueba::distintas(s, "COBRAS",
                                {{"__", 1596, "2000.00"}, {"A_", 1596, "1000.00"}, {"B_", 1596, "1000.00"}}),
              "");
}

// Extremadura, rent of the habitual dwelling (pp. 318 and 321): 30 % up to
// 1000, up to 1500 in the rural medium, and "en el caso de que solo una parte
// de las cantidades satisfechas ... lo sea por arrendamiento en el medio
// rural la deducción aplicable por cada uno de los tipos de arrendamiento no
// podrá exceder de 1.500 euros conjuntamente". A tenant of 28 earning 22000
// (base 20000, within 28000) moves in the year: 3000 of rent in a town and
// 3000 in the rural medium give 900 + 900, 1500; 4000 and 1000 give 1000
// (the town's own limit) + 300, 1300.
TEST(DeduccionesLimitePorDeclaracion, ExtremaduraAlquilerNormalYRural) {
    const struct {
        const char* codigo;
        double normal, rural;
        const char* deduccion;
    } casos[] = {{"EXMIX1", 3000, 3000, "1500.00"}, {"EXMIX2", 4000, 1000, "1300.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "10", "1996-03-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 22000);
        h.autonomica(k.codigo, "10", "D-Declarante", ".", {{q("GastosAlquilerNormalExtremadura"), importe(k.normal)}});
        h.autonomica(k.codigo, "10", "D-Declarante", ".", {{q("GastosAlquilerRuralExtremadura"), importe(k.rural)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 440, k.deduccion}}), "") << k.codigo;
}

// Canarias, moving the habitual residence to another island for work (box
// 1175, pp. 170-171): 300, within the regional quota of the work and
// business yields; "En el supuesto de tributación conjunta, la deducción de
// 300 euros se aplicará ... por cada uno de los contribuyentes que traslade
// su residencia" (p. 171). A couple filing jointly (salaries 22000 and
// 20000, bases 20000 and 18000, quotas well above 600): both moved, a row of
// both: 600 jointly and 300 in each return; he alone moved: 300 jointly and
// in his return.
TEST(DeduccionesLimitePorDeclaracion, CanariasTrasladoAOtraIslaPorContribuyente) {
    const struct {
        const char* codigo;
        const char* titular2;  // "C-Cónyuge" when both moved
        const char *conjunta, *el, *ella;
    } casos[] = {{"CTR2", "C-Cónyuge", "600.00", "300.00", "300.00"}, {"CTR1", ".", "300.00", "300.00", ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "05", 22000, 20000);
        h.autonomica(k.codigo, "05", "D-Declarante", k.titular2, {{q("TrasladoIslasCanarias"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1175, k.conjunta}, {"A_", 1175, k.el}, {"B_", 1175, k.ella}}),
                  "");
}

// Canarias, energy rehabilitation of the habitual dwelling (box 1577, pp.
// 180-181): 12 % of the works paid, "La base máxima anual de esta deducción
// será de 7.000 euros por contribuyente", the deduction within 10 % of the
// regional quota (and 15 % with the other dwelling items). Salaries of
// 100000 (base 98000) keep 10 % of every quota above the amounts. A single
// taxpayer paying 10000: 12 % of 7000 = 840. A couple filing jointly: works
// of 20000 of both give each half 10000, capped at 7000 each: 840 apart, 1680
// jointly; 10000 his and 4000 hers give 840 and 480 apart, and jointly 7000 +
// 4000 at 12 %, 1320.
TEST(DeduccionesLimitePorDeclaracion, CanariasRehabilitacionEnergeticaPorContribuyente) {
    const struct {
        const char* codigo;
        bool casados;
        double obrasDeAmbos, obrasSuyas, obrasDeElla;
        const char *conjunta, *el, *ella;  // conjunta, ella: nullptr for the single taxpayer
    } casos[] = {{"CRE1", false, 0, 10000, 0, nullptr, "840.00", nullptr},
                 {"CRE2", true, 20000, 0, 0, "1680.00", "840.00", "840.00"},
                 {"CRE3", true, 0, 10000, 4000, "1320.00", "840.00", "480.00"}};
    const auto obras = [](double importeObras) {
        return prueba::Columnas{{q("ObrasReformaViviendaCanarias"), importe(importeObras)}};
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        if (k.casados) {
            h.matrimonio(k.codigo, "05", 100000, 100000);
        } else {
            h.contribuyente(k.codigo, "05", "1980-03-01", "S-Soltero", "I-Individual");
            h.salario(k.codigo, "D-Declarante", 100000);
        }
        if (k.obrasDeAmbos > 0) h.autonomica(k.codigo, "05", "D-Declarante", "C-Cónyuge", obras(k.obrasDeAmbos));
        if (k.obrasSuyas > 0) h.autonomica(k.codigo, "05", "D-Declarante", ".", obras(k.obrasSuyas));
        if (k.obrasDeElla > 0) h.autonomica(k.codigo, "05", "C-Cónyuge", ".", obras(k.obrasDeElla));
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1577, k.el}}), "") << k.codigo;
        if (k.casados) {
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1577, k.conjunta}, {"B_", 1577, k.ella}}), "")
                << k.codigo;
        }
    }
}

// Castilla y León, sustainable mobility (p. 289): 15 % of a new electric
// car, "El importe máximo de la deducción será de 4.000 euros por cada
// vehículo, tanto en tributación individual como en conjunta", for "aquel a
// cuyo nombre se emita la factura". A couple earning 60000 each. One car of
// 20000 of both: 3000 jointly, 1500 each of his half. A car of 30000 each:
// 4500 capped at 4000 a car, 8000 jointly and 4000 in each return.
TEST(DeduccionesLimitePorDeclaracion, CastillaLeonMovilidadPorVehiculo) {
    const struct {
        const char* codigo;
        const char* titular1;   // the holders of the first car
        const char* titular2;
        double precio;
        bool otroDeElla;        // a second car, hers
        const char *conjunta, *el, *ella;
    } casos[] = {{"MOVAMB", "D-Declarante", "C-Cónyuge", 20000, false, "3000.00", "1500.00", "1500.00"},
                 {"MOVDOS", "D-Declarante", ".", 30000, true, "8000.00", "4000.00", "4000.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "08", "1980-01-01", "C-Casado", ".");
        h.conyuge(k.codigo, "1981-01-01");
        h.salario(k.codigo, "D-Declarante", 60000);
        h.salario(k.codigo, "C-Cónyuge", 60000);
        h.autonomica(k.codigo, "08", k.titular1, k.titular2, {{q("MovilidadSostenibleLeon"), importe(k.precio)}});
        if (k.otroDeElla) h.autonomica(k.codigo, "08", "C-Cónyuge", ".", {{q("MovilidadSostenibleLeon"), importe(k.precio)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1409, k.conjunta}, {"A_", 1409, k.el}, {"B_", 1409, k.ella}}), "")
            << k.codigo;
}

// Cataluña, business angels (pp. 301-302): 40 % of the shares bought, "con
// el límite máximo de deducción de 12.000 euros", 50 % in a company of a
// university, 12.000 too; "en caso de declaración conjunta estos límites se
// aplican en cada una de las personas contribuyentes" (p. 302). A couple
// earning 100000 each (quotas far above the deductions), box 1736 holding
// both kinds:
// - 40000 each: 16000 each capped, 12000 + 12000 = 24000 jointly, 12000 apart;
// - he 10000, she 40000: 4000 + 12000 = 16000 jointly, 4000 and 12000;
// - he 40000 alone: 12000 jointly and in his return, nothing in hers;
// - 40000 in one row of both: 20000 each, 8000 + 8000 jointly, 8000 apart;
// - 30000 each in a university's company: 15000 each capped, 24000 jointly.
TEST(DeduccionesLimitePorDeclaracion, CatalunaAngelInversorPorContribuyente) {
    const struct {
        const char* codigo;
        const char* columna;
        double suyo, deElla, deAmbos;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"ANG4040", "AngelInversorCatalunya", 40000, 40000, 0, "24000.00", "12000.00", "12000.00"},
        {"ANG1040", "AngelInversorCatalunya", 10000, 40000, 0, "16000.00", "4000.00", "12000.00"},
        {"ANG40", "AngelInversorCatalunya", 40000, 0, 0, "12000.00", "12000.00", ""},
        {"ANGAMB", "AngelInversorCatalunya", 0, 0, 40000, "16000.00", "8000.00", "8000.00"},
        {"ANGUNI", "AngelInversorUniversidadCatalunya", 30000, 30000, 0, "24000.00", "12000.00", "12000.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "09", "1980-01-01", "C-Casado", ".");
        h.conyuge(k.codigo, "1981-01-01");
        h.salario(k.codigo, "D-Declarante", 100000);
        h.salario(k.codigo, "C-Cónyuge", 100000);
        if (k.suyo > 0) h.autonomica(k.codigo, "09", "D-Declarante", ".", {{q(k.columna), importe(k.suyo)}});
        if (k.deElla > 0) h.autonomica(k.codigo, "09", "C-Cónyuge", ".", {{q(k.columna), importe(k.deElla)}});
        if (k.deAmbos > 0)
            h.autonomica(k.codigo, "09", "D-Declarante", "C-Cónyuge", {{q(k.columna), importe(k.deAmbos)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1736, k.conjunta}, {"A_", 1736, k.el}, {"B_", 1736, k.ella}}), "")
            << k.codigo;
}

// La Rioja, rent of the young under 36 (p. 449): 10 % with at most 300 a
// contract, 20 % with at most 400 a contract for a dwelling in a small
// municipality (Abalos, code 12, p. 468); "si hay contratos relativos a
// viviendas situadas en los pequeños municipios y otros ..., a las
// deducciones relativas a cada uno de los tipos de contrato se les aplicará
// su respectivo límite (400 o 300 euros), y la deducción total aplicada no
// podrá exceder de 400 euros, tanto en tributación individual como en la
// conjunta"; the deduction of a contract of two tenants with the right is
// prorated equally (p. 450). Tenants born in 1990-1995 earning 15000 (base
// 5957, within 18030) or a couple earning 15000 and 14000 (4698; jointly
// 23600, within 30050). Single: 3000 in Abalos (600, 400) and 3000 elsewhere
// (300) give 700, 400; 1000 (200) and 1500 (150) give 350. The couple, both
// contracts of both: 400 jointly, and 200 + 150 = 350 in each return.
TEST(DeduccionesLimitePorDeclaracion, LaRiojaAlquilerDeJovenesDeDosClases) {
    const struct {
        const char* codigo;
        bool matrimonio;
        double pequeno, otro;  // the rent of each contract
        const char *conjunta, *el, *ella;
    } casos[] = {{"RIMIX1", false, 3000, 3000, "", "400.00", ""},
                 {"RIMIX2", false, 1000, 1500, "", "350.00", ""},
                 {"RIMIX3", true, 3000, 3000, "400.00", "350.00", "350.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        const char* conyuge = ".";
        if (k.matrimonio) {
            h.contribuyente(k.codigo, "16", "1990-03-01", "C-Casado", ".");
            h.conyuge(k.codigo, "1991-05-01");
            h.salario(k.codigo, "C-Cónyuge", 14000);
            conyuge = "C-Cónyuge";
        } else {
            h.contribuyente(k.codigo, "16", "1995-03-01", "S-Soltero", "I-Individual");
        }
        h.salario(k.codigo, "D-Declarante", 15000);
        h.autonomica(k.codigo, "16", "D-Declarante", conyuge,
                     {{q("AlquilerRioja"), importe(k.pequeno)}, {q("CodigoMunicipioRioja"), importe(12)}});
        h.autonomica(k.codigo, "16", "D-Declarante", conyuge, {{q("AlquilerRioja"), importe(k.otro)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1868, k.conjunta}, {"A_", 1868, k.el}, {"B_", 1868, k.ella}}),
                  "")
            << k.codigo;
}

// La Rioja, bicycles (p. 451): "El 15 por 100 del importe de las
// adquisiciones de bicicletas de pedaleo no asistido", at most "50 euros por
// vehículo y, a su vez, 2 vehículos por unidad familiar"; "Cuando haya más
// de un titular de la factura, el importe satisfecho y el límite máximo de
// deducción por vehículo se prorrateará entre ellos". Each row is one
// bicycle. A couple earning 30000 each:
// - one of 1000 of both: 150, 50 jointly; each return 15 % of 500 = 75 within
//   half the limit, 25;
// - one of 1000 each: 50 + 50 = 100 jointly, 50 in each return;
// - his 1000 and 200: 50 + 30 = 80;
// - his 200, 1000 and 600 (30, 50 and 50): the two that deduct most, 100;
// - his 1000 and 200 (50 and 30), hers 300 (45): the unit's two are his 50
//   and her 45, jointly 95; his return takes 50, not 80;
// - one of 300 of both (45; 15 % of 150 = 22.50 in each return), his 1000
//   (50), hers 200 (30): the unit's two are his and the one of both, 95
//   jointly, 50 + 22.50 = 72.50 to him, 22.50 to her, not 52.50.
TEST(DeduccionesLimitePorDeclaracion, LaRiojaBicicletasPorVehiculo) {
    struct Bicicleta {
        const char* titular1 = nullptr;
        const char* titular2 = ".";
        double precio = 0;
    };
    const struct {
        const char* codigo;
        Bicicleta bicicletas[3];
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"BIAMB", {{"D-Declarante", "C-Cónyuge", 1000}}, "50.00", "25.00", "25.00"},
        {"BIUNO", {{"D-Declarante", ".", 1000}, {"C-Cónyuge", ".", 1000}}, "100.00", "50.00", "50.00"},
        {"BISUM", {{"D-Declarante", ".", 1000}, {"D-Declarante", ".", 200}}, "80.00", "80.00", ""},
        {"BITRES",
         {{"D-Declarante", ".", 200}, {"D-Declarante", ".", 1000}, {"D-Declarante", ".", 600}},
         "100.00",
         "100.00",
         ""},
        {"BIUNI1",
         {{"D-Declarante", ".", 1000}, {"D-Declarante", ".", 200}, {"C-Cónyuge", ".", 300}},
         "95.00",
         "50.00",
         "45.00"},
        {"BIUNI2",
         {{"D-Declarante", "C-Cónyuge", 300}, {"D-Declarante", ".", 1000}, {"C-Cónyuge", ".", 200}},
         "95.00",
         "72.50",
         "22.50"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "16", "1980-01-01", "C-Casado", ".");
        h.conyuge(k.codigo, "1981-01-01");
        h.salario(k.codigo, "D-Declarante", 30000);
        h.salario(k.codigo, "C-Cónyuge", 30000);
        for (const Bicicleta& b : k.bicicletas)
            if (b.titular1)
                h.autonomica(k.codigo, "16", b.titular1, b.titular2, {{q("BicicletasNormalesrRioja"), importe(b.precio)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1543, k.conjunta}, {"A_", 1543, k.el}, {"B_", 1543, k.ella}}), "")
            << k.codigo;
}

// Asturias, limits per taxpayer that a couple's joint return takes once for
// each spouse, each spouse's own amount against his own limit, a row of both
// half each. A couple earning 100000 each (quotas far above the deductions).
// Sustainable forest management (p. 92): "El 30 por 100 de las cantidades
// invertidas ... el importe máximo será de 1.000 euros por contribuyente",
// each owner of woodland his own (box 1337):
// - 4000 each: 1200 each capped, 1000 + 1000 = 2000 jointly, 1000 apart;
// - he 2000, she 5000: 600 + 1000 = 1600 jointly, 600 and 1000;
// - he 5000 alone: 1000 jointly and in his return, nothing in hers;
// - 6000 in one row of both: 3000 each, 900 + 900 jointly, 900 apart;
// - he 3000 and 2000 in two rows: 1500 of his, 1000 jointly and apart.
// Electric vehicles (pp. 111-112): 15 %, "Cada contribuyente tendrá derecho a
// aplicar la deducción por un solo vehículo", "La base máxima de esta
// deducción será de 50.000 euros por vehículo, con independencia de que se
// opte por la tributación individual o conjunta", prorated among its buyers
// (box 3090):
// - his car of 40000 and hers of 40000: 80000 jointly, 12000; 6000 apart;
// - one car of both of 60000: 50000 jointly, 7500; 25000 each apart, 3750;
// - his car of 60000 alone: 50000, 7500 jointly and in his return;
// - his car of 30000, hers of 10000: 6000 jointly, 4500 and 1500.
TEST(DeduccionesLimitePorDeclaracion, AsturiasLimitesPorContribuyenteEnConjunta) {
    const char* forestal = "GestionForestalAsturias";
    const char* vehiculo = "ImporteVehiculoElecAsturias";
    const struct {
        const char* codigo;
        const char* columna;
        int casilla;
        double suyo, suyoOtro, deElla, deAmbos;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"FOR4040", forestal, 1337, 4000, 0, 4000, 0, "2000.00", "1000.00", "1000.00"},
        {"FOR2050", forestal, 1337, 2000, 0, 5000, 0, "1600.00", "600.00", "1000.00"},
        {"FOR50", forestal, 1337, 5000, 0, 0, 0, "1000.00", "1000.00", ""},
        {"FORAMB", forestal, 1337, 0, 0, 0, 6000, "1800.00", "900.00", "900.00"},
        {"FORDOS", forestal, 1337, 3000, 2000, 0, 0, "1000.00", "1000.00", ""},
        {"VEH4040", vehiculo, 3090, 40000, 0, 40000, 0, "12000.00", "6000.00", "6000.00"},
        {"VEHAMB", vehiculo, 3090, 0, 0, 0, 60000, "7500.00", "3750.00", "3750.00"},
        {"VEH60", vehiculo, 3090, 60000, 0, 0, 0, "7500.00", "7500.00", ""},
        {"VEH3010", vehiculo, 3090, 30000, 0, 10000, 0, "6000.00", "4500.00", "1500.00"},
    };
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const auto& k) {
        h.matrimonio(k.codigo, "03", 100000, 100000);
        auto fila = [&](const char* perceptor1, const char* perceptor2, double v) {
            if (v > 0) h.autonomica(k.codigo, "03", perceptor1, perceptor2, {{q(k.columna), importe(v)}});
        };
        fila("D-Declarante", ".", k.suyo);
        fila("D-Declarante", ".", k.suyoOtro);
        fila("C-Cónyuge", ".", k.deElla);
        fila("D-Declarante", "C-Cónyuge", k.deAmbos);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, k.ella), "") << k.codigo;
}

// Asturias, emancipation of the young (pp. 113-114): "100 por 100 de los
// gastos", "El importe máximo de la deducción será de 1.000 euros por
// contribuyente", who "debe tener menos de 36 años" (or turns 36 in the year,
// p. 113). A couple filing jointly earning 22000 each (bases 20000, 40000
// jointly, within 35000 and 45000), she born in 1996, he in 1995 (or in
// 1985, 39 at the end of 2024), box 3352:
// - 1500 each: 1000 + 1000 = 2000 jointly, 1000 apart;
// - he 1800 alone: 1000 jointly and in his return, nothing in hers;
// - he 800, she 1800: 800 + 1000 = 1800 jointly, 800 and 1000;
// - he 39 years old, 1500 each: hers alone, 1000 jointly and in her return.
TEST(DeduccionesLimitePorDeclaracion, AsturiasEmancipacionPorContribuyente) {
    const struct {
        const char* codigo;
        const char* nacimiento;
        double suyo, deElla;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"EMA1515", "1995-02-02", 1500, 1500, "2000.00", "1000.00", "1000.00"},
        {"EMA18", "1995-02-02", 1800, 0, "1000.00", "1000.00", ""},
        {"EMA0818", "1995-02-02", 800, 1800, "1800.00", "800.00", "1000.00"},
        {"EMAEDAD", "1985-02-02", 1500, 1500, "1000.00", "", "1000.00"},
    };
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const auto& k) {
        h.contribuyente(k.codigo, "03", k.nacimiento, "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1996-05-01");
        h.salario(k.codigo, "D-Declarante", 22000);
        h.salario(k.codigo, "C-Cónyuge", 22000);
        const char* gastos = "GastosEmancipacionAsturias";
        if (k.suyo > 0) h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q(gastos), importe(k.suyo)}});
        if (k.deElla > 0) h.autonomica(k.codigo, "03", "C-Cónyuge", ".", {{q(gastos), importe(k.deElla)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 3352, k.conjunta}, {"A_", 3352, k.el}, {"B_", 3352, k.ella}}), "")
            << k.codigo;
}

// La Rioja, donations to cultural companies (p. 461): "El 20 por 100 de las
// cantidades donadas" with "Límite de la deducción aplicable por
// contribuyente: 500 euros anuales", each donor his own. A couple earning
// 60000 each (30 % of the regional quota far above), box 3239:
// - 4000 each: 800 each capped, 500 + 500 = 1000 jointly, 500 apart;
// - he 1000, she 3000: 200 + 500 = 700 jointly, 200 and 500;
// - he 4000 alone: 500 jointly and in his return, nothing in hers;
// - 6000 in one row of both: 3000 each, 500 + 500 jointly, 500 apart.
TEST(DeduccionesLimitePorDeclaracion, LaRiojaEmpresasCulturalesPorContribuyente) {
    const struct {
        const char* codigo;
        double suyo, deElla, deAmbos;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"CUL4040", 4000, 4000, 0, "1000.00", "500.00", "500.00"},
        {"CUL1030", 1000, 3000, 0, "700.00", "200.00", "500.00"},
        {"CUL40", 4000, 0, 0, "500.00", "500.00", ""},
        {"CULAMB", 0, 0, 6000, "1000.00", "500.00", "500.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "16", 60000, 60000);
        const char* cultural = "DonacionECulturalesRioja";
        if (k.suyo > 0) h.autonomica(k.codigo, "16", "D-Declarante", ".", {{q(cultural), importe(k.suyo)}});
        if (k.deElla > 0) h.autonomica(k.codigo, "16", "C-Cónyuge", ".", {{q(cultural), importe(k.deElla)}});
        if (k.deAmbos > 0) h.autonomica(k.codigo, "16", "D-Declarante", "C-Cónyuge", {{q(cultural), importe(k.deAmbos)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 3239, k.conjunta}, {"A_", 3239, k.el}, {"B_", 3239, k.ella}}), "")
            << k.codigo;
}

// La Rioja: donations for the heritage (15 %, box 3237) and to cultural
// companies (20 %, box 3239) are incompatible for one taxpayer; in a joint
// return both stay only when each is a different spouse's, and a spouse's
// half of a row of both counts as his own (Manual práctico de Renta 2024,
// Parte 2, p. 459, «Incompatibilidad» and «Precisiones»). The spouse who
// made both keeps the larger, as an individual return does. Couple earning
// 60000 each (30 % of the regional quota far above):
// - he 2000 heritage and 1000 cultural: 300 against 200, the heritage stays;
// - he 1000 heritage and 2000 cultural: 150 against 400, the cultural stays;
// - he 2000 heritage, she 2000 cultural: each different, 300 and 400 stay;
// - he as the first, she 1500 cultural: his 300 and her 300;
// - 4000 heritage in a row of both, she 2000 cultural: his half 2000 gives
//   300; her half 300 against her 400, the cultural stays; jointly 15 % of
//   his 2000 alone, 300, and 400.
TEST(DeduccionesLimitePorDeclaracion, LaRiojaPatrimonioYEmpresasCulturalesPorConyuge) {
    const struct {
        const char* codigo;
        double suyoPatrimonio, suyoCulturales, deEllaCulturales, patrimonioDeAmbos;
        const char *conjunta3237, *conjunta3239, *el3237, *el3239, *ella3237, *ella3239;
    } casos[] = {
        {"PYC2010", 2000, 1000, 0, 0, "300.00", "", "300.00", "", "", ""},
        {"PYC1020", 1000, 2000, 0, 0, "", "400.00", "", "400.00", "", ""},
        {"PYC2002", 2000, 0, 2000, 0, "300.00", "400.00", "300.00", "", "", "400.00"},
        {"PYC2015", 2000, 1000, 1500, 0, "300.00", "300.00", "300.00", "", "", "300.00"},
        {"PYCGAN", 0, 0, 2000, 4000, "300.00", "400.00", "300.00", "", "", "400.00"},
    };
    const char* patrimonio = "DonacionPHistoricoRioja";
    const char* cultural = "DonacionECulturalesRioja";
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "16", 60000, 60000);
        if (k.suyoPatrimonio > 0)
            h.autonomica(k.codigo, "16", "D-Declarante", ".", {{q(patrimonio), importe(k.suyoPatrimonio)}});
        if (k.suyoCulturales > 0)
            h.autonomica(k.codigo, "16", "D-Declarante", ".", {{q(cultural), importe(k.suyoCulturales)}});
        if (k.deEllaCulturales > 0)
            h.autonomica(k.codigo, "16", "C-Cónyuge", ".", {{q(cultural), importe(k.deEllaCulturales)}});
        if (k.patrimonioDeAmbos > 0)
            h.autonomica(k.codigo, "16", "D-Declarante", "C-Cónyuge", {{q(patrimonio), importe(k.patrimonioDeAmbos)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 3237, k.conjunta3237},
                                     {"__", 3239, k.conjunta3239},
                                     {"A_", 3237, k.el3237},
                                     {"A_", 3239, k.el3239},
                                     {"B_", 3237, k.ella3237},
                                     {"B_", 3239, k.ella3239}}),
                  "")
            << k.codigo;
}

// Asturias, self-employed in a council at risk (p. 99): "1.000 euros por
// contribuyente" who starts the activity, the joint return's amount times
// the members with the right (p. 100), each spouse once however many rows
// name him. A couple earning 20000 each (jointly 36000, within 45000), box 771:
// - he in two rows: one taxpayer, 1000 jointly and in his return, none in hers;
// - he and she in a row each: two taxpayers, 2000 jointly, 1000 each apart.
TEST(DeduccionesLimitePorDeclaracion, AsturiasAutonomosUnaVezPorConyuge) {
    const struct {
        const char* codigo;
        int filasEl, filasElla;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"AUTDOS", 2, 0, "1000.00", "1000.00", ""},
        {"AUTCADA", 1, 1, "2000.00", "1000.00", "1000.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "03", 20000, 20000);
        for (int i = 0; i < k.filasEl; ++i)
            h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("InicioActividadAsturias"), prueba::kSi}});
        for (int i = 0; i < k.filasElla; ++i)
            h.autonomica(k.codigo, "03", "C-Cónyuge", ".", {{q("InicioActividadAsturias"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 771, k.conjunta}, {"A_", 771, k.el}, {"B_", 771, k.ella}}), "")
            << k.codigo;
}

namespace {

// A row of a couple's household: its holders and its amount.
struct FilaPareja {
    const char* titular1;
    const char* titular2;
    double importe;
};

}  // namespace

// Limits "por contribuyente" in a couple's joint return: each spouse's part
// meets its own limit, and the joint return adds them. Couples earning 30000
// each.
// - Galicia, renewable air conditioning (box 1718, p. 353): 5 %, "El límite
//   máximo de la deducción es de 280 euros por contribuyente. En declaración
//   conjunta el límite será aplicable respecto a cada uno de los
//   contribuyentes". 6000 each: 300 capped at 280, 560 jointly; his 6000 and
//   her 2000: 280 and 100, 380 jointly; 12000 of both, 6000 each: 280 each,
//   560 jointly.
// - Galicia, energy-efficiency works (box 1870, p. 359): 15 % "con una base
//   máxima de la deducción de 9.000 euros por contribuyente". His 20000 and
//   her 4000: 1350 and 600, 1950 jointly; 20000 of both: 9000 of each half,
//   1350 each, 2700 jointly.
// - Canarias, social security of domestic employees (box 3446, p. 195): 20 %
//   "con sujeción al límite de 500 euros anuales por contribuyente", for
//   employers with the descendant minimum and income from work (a child of
//   both, born in 2015). 5000 of both: 500 of each 2500's 500, 1000
//   jointly; 5000 of his: 500 jointly and in his return.
// - Canarias, illness (box 1578, p. 193): 12 %; above 60.500 of joint bases
//   "el límite de deducción será de 150 euros por contribuyente". A couple
//   earning 40000 each (bases 38000, 76000 jointly) paying 2000 each: 240
//   each apart (within 500), 150 + 150 jointly (was one 150).
TEST(DeduccionesLimitePorDeclaracion, LimitesPorContribuyenteEnConjunta) {
    const struct {
        const char* codigo;
        const char* comunidad;
        const char* columna;
        std::vector<FilaPareja> filas;
        int casilla;
        const char *conjunta, *el, *ella;
        double salario = 30000;  // each
        const char* hijo = nullptr;  // the birth date of a child of both
    } casos[] = {
        {"CLICADA", "11", "InversionClimatizacionGalicia", {{"D-Declarante", ".", 6000}, {"C-Cónyuge", ".", 6000}},
         1718, "560.00", "280.00", "280.00"},
        {"CLIDESIG", "11", "InversionClimatizacionGalicia", {{"D-Declarante", ".", 6000}, {"C-Cónyuge", ".", 2000}},
         1718, "380.00", "280.00", "100.00"},
        {"CLIAMBOS", "11", "InversionClimatizacionGalicia", {{"D-Declarante", "C-Cónyuge", 12000}}, 1718, "560.00",
         "280.00", "280.00"},
        {"EFIDESIG", "11", "EficienciaEnergeticaGalicia", {{"D-Declarante", ".", 20000}, {"C-Cónyuge", ".", 4000}},
         1870, "1950.00", "1350.00", "600.00"},
        {"EFIAMBOS", "11", "EficienciaEnergeticaGalicia", {{"D-Declarante", "C-Cónyuge", 20000}}, 1870, "2700.00",
         "1350.00", "1350.00"},
        {"SSAMBOS", "05", "CuotasSSCanarias", {{"D-Declarante", "C-Cónyuge", 5000}}, 3446, "1000.00", "500.00",
         "500.00", 30000, "2015-05-05"},
        {"SSEL", "05", "CuotasSSCanarias", {{"D-Declarante", ".", 5000}}, 3446, "500.00", "500.00", "", 30000,
         "2015-05-05"},
        {"ENFCADA", "05", "GastosEnfermedadCanarias", {{"D-Declarante", ".", 2000}, {"C-Cónyuge", ".", 2000}}, 1578,
         "300.00", "240.00", "240.00", 40000},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, k.comunidad, k.salario, k.salario);
        if (k.hijo) h.hijo(k.codigo, k.hijo);
        for (const FilaPareja& f : k.filas)
            h.autonomica(k.codigo, k.comunidad, f.titular1, f.titular2, {{q(k.columna), importe(f.importe)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, k.ella), "") << k.codigo;
}

// Canarias, works adapting the habitual dwelling for a disability (box 753,
// pp. 183-184): 14 % of what was paid for them (under 65), "La base máxima
// de la deducción será de 15.000 euros por contribuyente"; the state
// deduction of the same works keeps its own 12.080 a return. Taxpayers born
// in 1980 earning 150000 each, whose 15 % of the regional gross quota leaves
// these amounts whole:
// - a single one paying 15000: 14 % of 15000, 2100;
// - a couple paying 15000 each: 2100 each apart, 4200 jointly;
// - a couple paying 40000 together: each half capped at 15000, 2100 each,
//   4200 jointly.
TEST(DeduccionesLimitePorDeclaracion, CanariasAdecuacionPorDiscapacidadPorContribuyente) {
    const struct {
        const char* codigo;
        bool pareja;
        std::vector<FilaPareja> obras;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"ADSOLO", false, {{"D-Declarante", ".", 15000}}, "", "2100.00", ""},
        {"ADCADA", true, {{"D-Declarante", ".", 15000}, {"C-Cónyuge", ".", 15000}}, "4200.00", "2100.00", "2100.00"},
        {"ADAMBOS", true, {{"D-Declarante", "C-Cónyuge", 40000}}, "4200.00", "2100.00", "2100.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        if (k.pareja) {
            h.matrimonio(k.codigo, "05", 150000, 150000);
        } else {
            h.contribuyente(k.codigo, "05", "1980-03-01", "S-Soltero", "I-Individual");
            h.salario(k.codigo, "D-Declarante", 150000);
        }
        for (const FilaPareja& f : k.obras)
            h.deduccionCuota(k.codigo, "W-Rehabilitación/Ampliación viv.habitual", f.titular1,
                             {{q("ImporteRehabilitacion"), importe(f.importe)}, {q("ContribuyenteMinusvalido"), prueba::kSi}},
                             f.titular2);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, 753, k.conjunta, k.el, k.ella), "") << k.codigo;
}

// The limit of one dwelling that its payers share by what each paid.
// - Región de Murcia, renewable installations (pp. 408-409): 50 % below a
//   base of 50.000, "En ningún caso el importe de la deducción podrá superar
//   los 7.000 euros"; "El prorrateo, del importe y del límite máximo de la
//   deducción, en proporción a la cantidad invertida, procederá cuando haya
//   más de un contribuyente con derecho a practicar la deducción por una
//   misma vivienda"; what the regional quota cannot take is carried (box
//   3505). He earns 45000 (base 43000, regional gross quota 3886,15 + 17,9 %
//   of 9000 less 9,5 % of 5550, 4969,90: Parte 1, p. 1244), she nothing.
//   Paying 30000 together, each return takes 50 % of its 15000, 7500, capped
//   at its half of the 7000: 3500; hers, without quota, carries it whole;
//   the joint return keeps the one 7000. Paid by him alone: 7000 in his
//   return, 4969,90 of it deducted and 2030,10 carried. Both earning 32000
//   (bases 30000, within 50000 apart and, jointly 60000, in the 37,5 % of
//   up to 75000), 30000 paid half each, in one row of both or in a row each
//   of 15000 for one dwelling: each return 3500; its regional quota 2050,75
//   + 13,3 % of 9800 less 527,25, 2826,90, is deducted and 673,10 carried;
//   the joint return's 7000 within its quota (56600 after the 3400 of art.
//   84.2.3º LIRPF: 7404,30).
// - Comunitat Valenciana, renewable installations (pp. 504-506): 40 % in the
//   habitual dwelling and 20 % in another, on "8.800 euros por vivienda",
//   which "se distribuirá según la proporción de cantidades efectivamente
//   satisfechas por cada uno". A couple earning 30000 each, box 2974: a row
//   each of 6000 for one habitual dwelling (one cadastral reference): 4400 of
//   each 6000, 1760 each, 8800 jointly, 3520; the same in one row of both;
//   his 6000 in the habitual dwelling and hers in a second residence: each
//   its whole limit, 2400 and 1200, 3600 jointly.
TEST(DeduccionesLimitePorDeclaracion, LimiteDeUnaViviendaSegunLoPagado) {
    prueba::HogarRegional h;
    for (const char* codigo : {"MURAMB", "MURSOLO"}) {
        h.contribuyente(codigo, "13", "1980-03-01", "C-Casado", "C-Conjunta");
        h.conyuge(codigo, "1982-05-01");
        h.salario(codigo, "D-Declarante", 45000);
    }
    h.autonomica("MURAMB", "13", "D-Declarante", "C-Cónyuge", {{q("RecursosRenovablesMurcia"), importe(30000)}});
    h.autonomica("MURSOLO", "13", "D-Declarante", ".", {{q("RecursosRenovablesMurcia"), importe(30000)}});
    h.matrimonio("MURMIT", "13", 32000, 32000);
    h.autonomica("MURMIT", "13", "D-Declarante", "C-Cónyuge", {{q("RecursosRenovablesMurcia"), importe(30000)}});
    h.matrimonio("MURCAD", "13", 32000, 32000);
    for (const char* titular : {"D-Declarante", "C-Cónyuge"})
        h.autonomica("MURCAD", "13", titular, ".",
                     {{q("RecursosRenovablesMurcia"), importe(15000)}, {q("RefCatastralMurcia"), q("9872023VH5797S0001WX")}});
    const struct {
        const char* codigo;
        std::vector<FilaPareja> filas;
        const char* referenciaElla;
        const char* habitualElla;
        const char *conjunta, *el, *ella;
    } casos[] = {
        {"VALCADA", {{"D-Declarante", ".", 6000}, {"C-Cónyuge", ".", 6000}}, "9872023VH5797S0001WX", "Sí", "3520.00",
         "1760.00", "1760.00"},
        {"VALAMBAS", {{"D-Declarante", "C-Cónyuge", 12000}}, "", "Sí", "3520.00", "1760.00", "1760.00"},
        {"VALDOS", {{"D-Declarante", ".", 6000}, {"C-Cónyuge", ".", 6000}}, "1234567AB1234C0001XY", "No", "3600.00",
         "2400.00", "1200.00"},
    };
    QStringList codigos = {q("MURAMB"), q("MURSOLO"), q("MURMIT"), q("MURCAD")};
    for (const auto& k : casos) {
        h.matrimonio(k.codigo, "17", 30000, 30000);
        for (const FilaPareja& f : k.filas) {
            const bool suya = QByteArray(f.titular1).startsWith('C');
            h.autonomica(k.codigo, "17", f.titular1, f.titular2,
                         {{q("RecursosRenovablesValencia"), importe(f.importe)},
                          {q("RenovablesEjercicioValencia"), importe(2024)},
                          {q("RefCatastralValencia"), q(suya ? k.referenciaElla : "9872023VH5797S0001WX")},
                          {q("EsHabitualRecursosRenovablesValencia"), suya ? q(k.habitualElla) : prueba::kSi}});
        }
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "MURAMB", {{"__", 3504, "7000.00"},
                                              {"A_", 3504, "3500.00"},
                                              {"A_", 1606, "3500.00"},
                                              {"A_", 3505, ""},
                                              {"B_", 3504, "3500.00"},
                                              {"B_", 1606, ""},
                                              {"B_", 3505, "3500.00"}}),
              "");
    EXPECT_EQ(prueba::distintas(s, "MURSOLO", {{"A_", 3504, "7000.00"}, {"A_", 1606, "4969.90"}, {"A_", 3505, "2030.10"}}),
              "");
    for (const char* codigo : {"MURMIT", "MURCAD"})
        EXPECT_EQ(prueba::distintas(s, codigo, {{"__", 3504, "7000.00"},
                                                {"__", 3505, ""},
                                                {"A_", 3504, "3500.00"},
                                                {"A_", 1606, "2826.90"},
                                                {"A_", 3505, "673.10"},
                                                {"B_", 3504, "3500.00"},
                                                {"B_", 1606, "2826.90"},
                                                {"B_", 3505, "673.10"}}),
                  "")
            << codigo;
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, 2974, k.conjunta, k.el, k.ella), "") << k.codigo;
}

// A regional deduction whose cap is shared with, or lowered by, the state
// deduction of the same expense.
// - Cataluña, donations for research (box 1707, p. 300): 30 %, and "La suma
//   de dicha deducción junto con la deducción por donativos a favor de
//   entidades sin ánimo de lucro establecida por la normativa del Estado no
//   puede superar en ningún caso el porcentaje de deducción del 100 por
//   100". A single taxpayer earning 100000 (a tenth of the regional quota far
//   above these amounts) gives 250, deducted by the state at 80 % (Parte 1,
//   p. 1392), 200: 75 becomes 50. Gives 1000: the state 80 % of 250 and 40 %
//   of 750, 500, leaves 500 and the 300 stays. With no state deduction of
//   it: 75.
// - Castilla y León, sustainable mobility (box 1409, pp. 289-290): 15 % of
//   the car, at most 4.000; the state deduction for the same vehicle
//   "minorará el importe máximo de deducción de 4.000 euros", but not for
//   "los vehículos matriculados antes del 15 de mayo de 2024". A single
//   taxpayer earning 60000 buys a car of 30000: the state deduction 15 % of
//   20000, 3000 (box 3309), leaves 1000 of the 4000; registered on 14 May,
//   or another car (another registration), 4000.
TEST(DeduccionesLimitePorDeclaracion, TopeConLaDeduccionEstatalDelMismoGasto) {
    const struct {
        const char* codigo;
        double catalana, estatal;
        const char* deduccion;
    } donaciones[] = {{"CAT250", 250, 250, "50.00"}, {"CAT1000", 1000, 1000, "300.00"}, {"CATSOLA", 250, 0, "75.00"}};
    const struct {
        const char* codigo;
        const char* matriculaLeon;
        const char* fecha;
        const char* deduccion;
    } vehiculos[] = {{"CYLMISMO", "1234 BCD", "2024-06-01", "1000.00"},
                     {"CYLANTES", "1234 BCD", "2024-05-14", "4000.00"},
                     {"CYLOTRO", "5678 FGH", "2024-06-01", "4000.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : donaciones) {
        h.solteroConFila(k.codigo, "09", "1980-03-01", 100000, {{q("InvestigacionCatalunya"), importe(k.catalana)}});
        if (k.estatal > 0)
            h.deduccionCuota(k.codigo, "D-Donaciones a entidades Ley 49/2002", "D-Declarante",
                             {{q("ImporteGasto"), importe(k.estatal)}, {q("DonacionesEjerAnterior"), q("No")}});
        codigos << q(k.codigo);
    }
    for (const auto& k : vehiculos) {
        h.solteroConFila(k.codigo, "08", "1980-03-01", 60000,
                         {{q("MovilidadSostenibleLeon"), importe(30000)}, {q("MovilidadMatriculaLeon"), q(k.matriculaLeon)}});
        h.deduccionCuota(k.codigo, "F-Adquisición de vehículos eléctricos enchufables", "D-Declarante",
                         {{q("CategoriaVehiculo"), q("1-Turismos")},
                          {q("TipoVehiculo"), q("1-Vehículos eléctricos")},
                          {q("PrecioVentaVehiculo"), importe(30000)},
                          {q("FechaMatriculaVehiculo"), q(k.fecha)},
                          {q("MatriculaVehiculo"), q("1234-BCD")}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : donaciones) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1707, k.deduccion}}), "") << k.codigo;
    for (const auto& k : vehiculos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 3309, "3000.00"}, {"A_", 1409, k.deduccion}}), "") << k.codigo;
}
