// What the household must be for a regional deduction (who works, whose
// children give the minimum, who of the couple applies an amount of the
// home), through the real run as "vexcli calcular" computes a data folder.
// Every household is worked by hand from the agency's «Manual práctico de
// Renta 2024, Parte 2», citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

// Andalucía, domestic help (Parte 2, pp. 47-48): 20 % of the employer's
// social security contributions, at most 500, when the holder of the home
// or the spouse are parents of children who give the minimum for
// descendants and "ambos cónyuges ... perciban rendimientos del trabajo o de
// actividades económicas", or one of them is 75 or more; "podrá aplicar la
// deducción indistintamente el titular del hogar familiar o su cónyuge".
// Contributions of 3000 (20 % is 600); salaries of 20000:
// - both work, a child of 2015: 500 jointly and in the return of the
//   holder of the row, the declarant;
// - only the declarant works: nothing;
// - both work, no child: nothing;
// - a spouse of 76 without income, no child: 500;
// - both work, a child, the row of both: 500 jointly; apart each takes 20 %
//   of his half, 1500, that is 300.
TEST(DeduccionesRequisitosHogar, AndaluciaAyudaDomestica) {
    const struct {
        const char* codigo;
        const char* nacimientoConyuge;
        bool trabajaConyuge, hijo, deAmbos;
        const char *conjunta, *declarante, *conyuge;
    } casos[] = {
        {"AMBOS", "1985-01-01", true, true, false, "500.00", "500.00", ""},
        {"UNO", "1985-01-01", false, true, false, "", "", ""},
        {"SINHIJO", "1985-01-01", true, false, false, "", "", ""},
        {"MAYOR", "1948-01-01", false, false, false, "500.00", "500.00", ""},
        {"MITADES", "1985-01-01", true, true, true, "500.00", "300.00", "300.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "01", "1984-01-01", "C-Casado", ".");
        h.conyuge(k.codigo, k.nacimientoConyuge);
        h.salario(k.codigo, "D-Declarante", 20000);
        if (k.trabajaConyuge) h.salario(k.codigo, "C-Cónyuge", 20000);
        if (k.hijo) h.hijo(k.codigo, "2015-05-05");
        h.autonomica(k.codigo, "01", "D-Declarante", k.deAmbos ? "C-Cónyuge" : ".",
                     {{q("AyudaDomesticaAndalucia"), importe(3000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 419, k.conjunta}, {"A_", 419, k.declarante}, {"B_", 419, k.conyuge}}), "");
    }
}

// Canarias, social security of domestic employees (Parte 2, p. 195): 20 % of
// the employer's contributions, at most 500 "por contribuyente", for one who
// "a la fecha de devengo del impuesto tengan derecho a la aplicación del
// mínimo por descendientes, siempre que perciban rendimientos del trabajo o
// de actividades económicas", is of "una edad igual o superior a 75 años", or
// of "una edad superior a 65 años" with a physical disability of 65 % or a
// cognitive one of 33 %. His row of 2000 (20 % is 400):
// - a couple earning 20000 each with a child of 2015: 400 jointly and in his
//   return;
// - the same couple without the child: nothing;
// - the child, he only interest of 20000 and she the salary: his row asks
//   his work, so nothing, the joint return too;
// - a single taxpayer earning 40000, born in 1948 (76): 400; born in 1954
//   (70): nothing; at 70 with a physical disability of 65: 400; of 33 and
//   psychic: 400; of 33 and not psychic: nothing;
// - "superior a 65 años" as the agency reads it for the state minimum,
//   «edad igual o superior a 65 años» (Parte 1, p. 1186): born in 1959 (65
//   on 31 December) with a physical disability of 65: 400; born in 1960
//   (64): nothing.
TEST(DeduccionesRequisitosHogar, CanariasCotizacionesDeEmpleadosDelHogar) {
    const struct {
        const char* codigo;
        bool pareja, hijo, trabajaEl;
        const char* nacimiento;  // of a single taxpayer
        int discapacidad;
        bool psiquica;
        const char *conjunta, *el;
    } casos[] = {
        {"SSHIJO", true, true, true, nullptr, 0, false, "400.00", "400.00"},
        {"SSSINHIJO", true, false, true, nullptr, 0, false, "", ""},
        {"SSNOTRAB", true, true, false, nullptr, 0, false, "", ""},
        {"SS76", false, false, true, "1948-03-01", 0, false, "", "400.00"},
        {"SS70", false, false, true, "1954-03-01", 0, false, "", ""},
        {"SS70F65", false, false, true, "1954-03-01", 65, false, "", "400.00"},
        {"SS70P33", false, false, true, "1954-03-01", 33, true, "", "400.00"},
        {"SS70F33", false, false, true, "1954-03-01", 33, false, "", ""},
        {"SS65F65", false, false, true, "1959-03-01", 65, false, "", "400.00"},
        {"SS64F65", false, false, true, "1960-03-01", 65, false, "", ""},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        if (k.pareja) {
            h.contribuyente(k.codigo, "05", "1984-01-01", "C-Casado", ".");
            h.conyuge(k.codigo, "1985-01-01");
            if (k.trabajaEl) h.salario(k.codigo, "D-Declarante", 20000);
            else h.intereses(k.codigo, "D-Declarante", 20000);
            h.salario(k.codigo, "C-Cónyuge", 20000);
            if (k.hijo) h.hijo(k.codigo, "2015-05-05");
        } else {
            h.contribuyente(k.codigo, "05", k.nacimiento, "S-Soltero", "I-Individual",
                            {{q("Discapacidad"), importe(k.discapacidad)},
                             {q("MinusvaliaPsiquica"), k.psiquica ? prueba::kSi : q("No")}});
            h.salario(k.codigo, "D-Declarante", 40000);
        }
        h.autonomica(k.codigo, "05", "D-Declarante", ".", {{q("CuotasSSCanarias"), importe(2000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 3446, k.conjunta}, {"A_", 3446, k.el}, {"B_", 3446, ""}}), "")
            << k.codigo;
}

// Asturias, single-parent family (Parte 2, pp. 89-90): 500 to a parent with
// descendants in his care, within 45000 of bases and exempt maintenance;
// "no resultará aplicable a los supuestos de custodia compartida". A single
// mother with a child of 2015 and the row's mark:
// - earning 30000 (base 28000): 500;
// - the same child in shared custody: nothing;
// - in shared custody and earning 50000 (base 48000): nothing.
TEST(DeduccionesRequisitosHogar, AsturiasMonoparental) {
    const struct {
        const char* codigo;
        double salario;
        int convivencia;
        const char* deduccion;
    } casos[] = {
        {"MONO", 30000, 0, "500.00"},
        {"MONOCC", 30000, 2, ""},
        {"MONOCCALT", 50000, 2, ""},
    };
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1980-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        h.hijo(k.codigo, "2015-05-05", ".", {{q("Convivencia"), importe(k.convivencia)}});
        h.autonomica(k.codigo, "03", "D-Declarante", ".", {{q("AplicaMonoParenAsturias"), prueba::kSi}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("MONO"), q("MONOCC"), q("MONOCCALT")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1706, k.deduccion}}), "");
    }
}

// Asturias, large families (Parte 2, p. 89): "Se equiparan a familia
// numerosa de categoría general ... las familias que ... estén constituidas
// por uno o dos ascendientes con dos hijos ... sólo tendrá derecho a esta
// deducción el contribuyente cuya base imponible no resulte superior a
// 35.000 euros en tributación individual ni a 45.000 euros en tributación
// conjunta"; apart, prorated "sin tener en consideración si sus bases
// imponibles son o no inferiores". A couple with two children of 2015 and
// 2017 and no title:
// - earning 20000 each (bases 18000, jointly 36000): 1000 jointly, 500 each;
// - he earning 40000 (base 38000), she 20000: jointly 56000, nothing; he,
//   above 35000, nothing; she her half, 500.
TEST(DeduccionesRequisitosHogar, AsturiasFamiliaDeDosHijos) {
    const struct {
        const char* codigo;
        double salarioD;
        const char *conjunta, *declarante, *conyuge;
    } casos[] = {
        {"DOSHIJOS", 20000, "1000.00", "500.00", "500.00"},
        {"DOSHIJALT", 40000, "", "", "500.00"},
    };
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "03", "1980-01-01", "C-Casado", ".");
        h.conyuge(k.codigo, "1981-01-01");
        h.salario(k.codigo, "D-Declarante", k.salarioD);
        h.salario(k.codigo, "C-Cónyuge", 20000);
        h.hijo(k.codigo, "2015-05-05");
        h.hijo(k.codigo, "2017-05-05");
    }
    const prueba::SalidaCalculo s = h.calcular({q("DOSHIJOS"), q("DOSHIJALT")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 1705, k.conjunta}, {"A_", 1705, k.declarante}, {"B_", 1705, k.conyuge}}),
                  "");
    }
}

// Asturias, dwelling acquired or adapted (Parte 2, pp. 83-84): 3 % of at most
// 15000 "cuando este, su cónyuge, ascendientes o descendientes acrediten un
// grado de discapacidad igual o superior al 65 por 100"; "si el contribuyente
// con discapacidad aplica la deducción, los familiares no podrán aplicarla".
// A husband earning 30000 pays 10000:
// - for a son of 65 %: 300 jointly and in his return;
// - for his wife of 65 %, who pays none of it: 300 in his return; the joint
//   return, as before, takes the disabled spouse's half, 150; hers, holding
//   none of it, nothing.
TEST(DeduccionesRequisitosHogar, AsturiasViviendaDeUnFamiliarConDiscapacidad) {
    prueba::HogarRegional h;
    h.contribuyente("VIVHIJO", "03", "1980-01-01", "C-Casado", ".");
    h.conyuge("VIVHIJO", "1981-01-01");
    h.hijo("VIVHIJO", "2010-05-05", ".", {{q("Discapacidad"), importe(65)}});
    h.contribuyente("VIVCONY", "03", "1980-01-01", "C-Casado", ".");
    h.conyuge("VIVCONY", "1981-01-01", {{q("Discapacidad"), importe(65)}});
    for (const char* codigo : {"VIVHIJO", "VIVCONY"}) {
        h.salario(codigo, "D-Declarante", 30000);
        h.autonomica(codigo, "03", "D-Declarante", ".", {{q("ViviendaContribuyenteAsturias"), importe(10000)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("VIVHIJO"), q("VIVCONY")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "VIVHIJO", {{"__", 436, "300.00"}, {"A_", 436, "300.00"}, {"B_", 436, ""}}), "");
    EXPECT_EQ(prueba::distintas(s, "VIVCONY", {{"__", 436, "150.00"}, {"A_", 436, "300.00"}, {"B_", 436, ""}}), "");
}

// Comunitat Valenciana, work and family life (Parte 2, pp. 483-485): 460 a
// year for a child of 3 or 4, which "corresponderá exclusivamente a la
// madre", registered with the social security (box 751). A couple of 40
// earning 23000 each with 1000 of contributions (bases 20000, jointly 38600:
// no taper) with a son of 2020, the row of both marked for the whole year:
// the joint return and the mother's 460, the father's nothing. Two mothers
// who both have the right share it, "su importe se prorrateará entre ellos"
// (p. 483): 230 each; one whose base is above 30.000 (40000 - 1000 - 2000 =
// 37000) or who earns nothing leaves the whole 460 to the other, whose base
// is 20000 (jointly 63000 - 2000 - 4000 - 3400 = 53600, above 47.000).
TEST(DeduccionesRequisitosHogar, ValenciaConciliacionDeLaMadre) {
    const struct {
        const char* codigo;
        const char *sexoDeclarante, *sexoConyuge;
        double ingresosConyuge;
        const char *conjunta, *declarante, *conyuge;
    } casos[] = {
        {"CONCM", "H-Hombre", "M-Mujer", 23000, "460.00", "", "460.00"},
        {"CONMM", "M-Mujer", "M-Mujer", 23000, "460.00", "230.00", "230.00"},
        {"CONMM2", "M-Mujer", "M-Mujer", 40000, "", "460.00", ""},
        {"CONMM3", "M-Mujer", "M-Mujer", 0, "460.00", "460.00", ""},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", "1984-01-01", "C-Casado", "C-Conjunta", {{q("Sexo"), q(k.sexoDeclarante)}});
        h.conyuge(k.codigo, "1984-02-01", {{q("Sexo"), q(k.sexoConyuge)}});
        for (const auto& [perceptor, ingresos] : {std::pair{"D-Declarante", 23000.0}, std::pair{"C-Cónyuge", k.ingresosConyuge}})
            if (ingresos > 0)
                h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(k.codigo)},
                                                   {q("Perceptor"), q(perceptor)},
                                                   {q("Ingresos"), importe(ingresos)},
                                                   {q("SeguridadSocial"), importe(1000)},
                                                   {q("Calcular"), prueba::kSi}});
        h.hijo(k.codigo, "2020-04-01");
        h.autonomica(k.codigo, "17", "D-Declarante", "C-Cónyuge", {{q("AplicaConciliTrabaValencia"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 751, k.conjunta}, {"A_", 751, k.declarante}, {"B_", 751, k.conyuge}}),
                  "");
    }
}

// Cantabria, family care: 100 for an ascendant over 70 whose "rentas brutas
// anuales" are not above 6.000, or 1,5 IPREM (12.600) with a disability of
// 65 or more, which adds another 100 (pp. 199 and 200). A single mother
// earning 20.000 living with her mother of 75: 100 with 5.000 of income,
// none with 7.000, 200 with 7.000 and a disability of 70 (box 1595); with
// that disability 10.000 and 12.600, above the 8.000 of the minimum for
// ascendants, still give 200, 12.600,01 nothing.
TEST(DeduccionesRequisitosHogar, CantabriaCuidadoDeFamiliaresConRentas) {
    const struct {
        const char* codigo;
        double rentas;
        int discapacidad;
        const char* cuidado;
    } casos[] = {{"CCUI5", 5000, 0, "100.00"},     {"CCUI7", 7000, 0, ""},         {"CCUI7D", 7000, 70, "200.00"},
                 {"CCUI10D", 10000, 70, "200.00"}, {"CCUI12D", 12600, 70, "200.00"}, {"CCUI13D", 12600.01, 70, ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "06", "1980-03-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
        h.salario(k.codigo, "D-Declarante", 20000);
        prueba::Columnas c = {{q("Codigo"), q(k.codigo)},          {q("Parentesco"), q("Madre")},
                              {q("FechaNacimiento"), q("1949-01-01")}, {q("RentasAnuales"), importe(k.rentas)},
                              {q("Perceptor"), q(".")},            {q("ImprimeRenta"), q(".")},
                              {q("Calcular"), prueba::kSi}};
        if (k.discapacidad > 0) {
            c.push_back({q("Discapacidad"), importe(k.discapacidad)});
            c.push_back({q("FechaInicioDiscapacidad"), q("2010-01-01")});
        }
        h.fila(q("MiembrosUF"), c);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1595, k.cuidado}}), "") << k.codigo;
}

// Región de Murcia, care of descendants (Parte 2, pp. 416-418): 20 % of the
// contributions for a domestic employee, at most 400 (box 2005), when the
// taxpayer has "al menos, un hijo menor de 12 años" who gives the minimum
// for descendants (the contributions "de los meses ... en los que el
// contribuyente tenga, al menos, un hijo ... menor de 12 años" count: a
// child who turns 12 on 1 June 2024 still counts for those typed), the
// family unit's bases within 34.000 and income from work or an activity:
// married, "que ambos obtengan rendimientos del trabajo o de actividades
// económicas" (p. 417, letter a); a parent alone, his or her own (p. 418,
// letter e), "con independencia de que tribute de forma individual o
// conjunta". Contributions of 1000 in a row of the declarant (200); his
// salary 15000 (base 5957), hers 14000 (4698); a single mother earning 15000
// or with 6000 of interest only.
TEST(DeduccionesRequisitosHogar, MurciaConciliacionConHijoMenorDe12YRendimientos) {
    const struct {
        const char* codigo;
        const char* estadoCivil;
        double salarioEl, salarioElla;  // salarioElla < 0: no spouse
        double intereses;
        const char* hijo;
        const char *conjunta, *el;  // box 2005
        const char* fuente;
    } casos[] = {
        {"MCH6", "C-Casado", 15000, 14000, 0, "2018-05-05", "200.00", "200.00", "p. 416: a child of 6, both earn"},
        {"MCH14", "C-Casado", 15000, 14000, 0, "2010-05-05", "", "", "p. 416: a child of 14"},
        {"MCH12", "C-Casado", 15000, 14000, 0, "2012-06-01", "200.00", "200.00", "p. 416: below 12 until June"},
        {"MCHSR", "C-Casado", 15000, 0, 0, "2018-05-05", "", "", "p. 417, a: she earns nothing"},
        {"MCHM", "S-Soltero", 15000, -1, 0, "2018-05-05", "200.00", "200.00", "p. 418, e: a mother alone who works"},
        {"MCHMI", "S-Soltero", 0, -1, 6000, "2018-05-05", "", "", "p. 418, e: a mother alone with interest only"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "13", "1980-03-01", k.estadoCivil, "", {{q("NIF"), q("11111111H")}});
        if (k.salarioElla >= 0) h.conyuge(k.codigo, "1981-05-01");
        h.hijo(k.codigo, k.hijo);
        if (k.salarioEl > 0) h.salario(k.codigo, "D-Declarante", k.salarioEl);
        if (k.salarioElla > 0) h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
        if (k.intereses > 0) h.intereses(k.codigo, "D-Declarante", k.intereses);
        h.autonomica(k.codigo, "13", "D-Declarante", ".",
                     {{q("ConciliacionMurcia"), importe(1000)}, {q("CuentaCotizacionMurcia"), q("30123456789")}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 2005, k.conjunta}, {"A_", 2005, k.el}}), "") << k.codigo;
    }
}

// Castilla-La Mancha, residence in a rural area (box 747, Parte 2, pp.
// 248-250): a part of the regional gross quota by the zone of the
// municipality, every zone the page names: intense depopulation 20 % and 15
// %, extreme 25 % and 20 %, at risk of depopulation 15 % and 10 % (below
// 2.000 inhabitants, and from 2.000 to 5.000), an intermediate farming area
// 15 %. A single taxpayer of 40 earning 20000 (liquidable base 18000):
// regional gross quota 1182,75 + 12 % of 5550 less 9,5 % of the minimum
// 5550 (Parte 1, p. 1240), 1321,50. Kind 1: 264,30; kind 5: 198,23
// (198,225); kind 6: 132,15; kind 7: 198,23; a kind the page does not name
// (8): nothing.
TEST(DeduccionesRequisitosHogar, CastillaLaManchaZonasRurales) {
    const struct {
        const char* codigo;
        int zona;
        const char* deduccion;
    } casos[] = {{"ZONA1", 1, "264.30"}, {"ZONA5", 5, "198.23"}, {"ZONA6", 6, "132.15"}, {"ZONA7", 7, "198.23"},
                 {"ZONA8", 8, ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.solteroConFila(k.codigo, "07", "1984-03-01", 20000,
                         {{q("TipoMunicipioHabitualMancha"), importe(k.zona)}, {q("CMuniHabitualMancha"), importe(45001)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 48, "1321.50"}, {"A_", 747, k.deduccion}}), "") << k.codigo;
}
