// The family minimums and the state family deductions as the agency's 2024
// manual (Manual práctico de Renta 2024, Parte 1) words their limits, through
// the real run: the annuities to a child whose minimum the payer takes, and
// a taxpayer, a spouse or a member who dies in the year.
// Every household is worked out by hand from the manual's words, as each
// case says.
#include "HogarRegional.h"
#include "Modelo100Prueba.h"

#include "platform/Programa.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <initializer_list>
#include <string>

using namespace vex;
using prueba::Columnas;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A member of `codigo`'s household, of both spouses ("." in Perceptor),
// without income nor a return of its own unless `mas` says otherwise.
void miembro(const prueba::HogarPrueba& h, const char* codigo, const char* parentesco, const char* nacimiento,
             const Columnas& mas = {}) {
    prueba::miembroUF(h, codigo, parentesco, nacimiento, mas);
}

using prueba::discapacidadDesde2015;

}  // namespace

// The parent with custody, exclusive or shared, who pays maintenance to the
// child by court order "tiene derecho al mínimo por descendientes pero no a
// las especialidades de los artículos 64 y 75 de la Ley del IRPF"; the one
// without custody "aplicará el régimen previsto para las anualidades por
// alimentos, pero no el mínimo por descendientes" (Manual práctico de Renta
// 2024, Parte 1, p. 1188). A divorced father of community 07 with 40.000 of
// salary and 2.500 of social security: net yield 40.000 - 2.500 - 2.000 =
// 35.500 (no reduction above 19.747,50), general base 35.500; he pays 6.000
// a year to a son typed with his NIF in «Anualidades a los hijos». The state
// scale: 35.500 gives 1.182,75 + 930 + 2.250 + 300 x 18,5 % = 4.418,25. Box
// 41 holds the annuities that take the scale apart, box 54 their own state
// quota, box 705 the state quota of the general base.
TEST(MinimosYAnualidades, AnualidadesAUnHijoCuyoMinimoSeAplica) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* nifHijo;    // the son of the household ("" none)
        double rentasHijo;
        const char* nifAnualidad;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } casos[] = {
        // Shared custody (Convivencia 2): the son's 2.400 halved, minimum
        // 5.550 + 1.200 = 6.750, taxed 641,25; the 6.000 to him take the
        // ordinary scale: 4.418,25 - 641,25 = 3.777.
        {"AH", "33333333P", 0, "33333333P",
         {{"A_", 60, "1200.00"}, {"A_", 41, ""}, {"A_", 54, ""}, {"A_", 705, "3777.00"}}},
        // The 6.000 go to a child of another union, who is not of the
        // household: the annuities' scale (arts. 64 and 75 LIRPF), 570 on
        // the 6.000 and 3.507,75 on the other 29.500, less the minimum of
        // 6.750 + 1.980 taxed 829,35: 3.248,40.
        {"AO", "33333333P", 0, "44444444A",
         {{"A_", 60, "1200.00"}, {"A_", 41, "6000.00"}, {"A_", 54, "570.00"}, {"A_", 705, "3248.40"}}},
        // The son earns more than 8.000 (art. 58 LIRPF): no minimum for him,
        // so the 6.000 to him keep the annuities' scale; the minimum 5.550 +
        // 1.980 taxed 715,35: 570 + 3.507,75 - 715,35 = 3.362,40.
        {"AR", "33333333P", 9000, "33333333P",
         {{"A_", 60, ""}, {"A_", 41, "6000.00"}, {"A_", 54, "570.00"}, {"A_", 705, "3362.40"}}},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        codigos << q(k.codigo);
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("Sexo"), q("H-Hombre")},
                                                           {q("FechaNacimiento"), q("1980-05-10")},
                                                           {q("EstadoCivil"), q("D-Divorciado")}}));
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(k.codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(40000)},
                                           {q("SeguridadSocial"), importe(2500)},
                                           {q("Calcular"), kSi}});
        miembro(h, k.codigo, "Hijo/a", "2012-03-03",
                {{q("Nif"), q(k.nifHijo)}, {q("Convivencia"), importe(2)}, {q("RentasAnuales"), importe(k.rentasHijo)}});
        h.fila(q("Reducciones Base"), {{q("Codigo"), q(k.codigo)},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("NifAnualidad"), q(k.nifAnualidad)},
                                       {q("ImporteAnualidadHijos"), importe(6000)},
                                       {q("Calcular"), kSi}});
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, k.casillas), "") << k.codigo;
    // The adviser is told why the annuity typed takes no scale of its own.
    EXPECT_TRUE(s.errores.contains(QStringLiteral("AH: ATENCIÓN - En ")) &&
                s.errores.contains(QStringLiteral("no lleva la escala aparte de las anualidades por alimentos")))
        << s.errores.toStdString();
    EXPECT_FALSE(s.errores.contains(QStringLiteral("AO: ATENCIÓN"))) << s.errores.toStdString();
}

// A taxpayer who dies in the year: the family circumstances are those on the
// date of accrual, "normalmente, el 31 de diciembre o la fecha de
// fallecimiento del contribuyente si este fallece en un día distinto del 31
// de diciembre" (Manual práctico de Renta 2024, Parte 1, pp. 1187, 1193 and
// 1194). A widowed taxpayer of community 07 with a salary of 20.000 and one
// member in her care, her own return, her tax period ending on the day of
// her death (PeriodoImpositivo); box 60 holds the state descendant minimum,
// box 63 the ascendant one.
TEST(MinimosYAnualidades, CircunstanciasFamiliaresALaFechaDeFallecimiento) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* periodo;  // day and month of the death
        const char* parentesco;
        const char* nacimiento;
        int casilla;
        const char* minimo;
        const char* fuente;
    } casos[] = {
        {"F1", "30-04", "Hijo/a", "1999-06-15", 60, "2400.00",
         "24 on 30 April: «menor de 25 años a la fecha de devengo» (p. 1187), the first child's 2.400 (p. 1190)"},
        {"F2", "31-12", "Hijo/a", "1999-06-15", 60, "", "25 on 31 December: no minimum (p. 1187)"},
        {"F3", "15-06", "Hijo/a", "1999-06-15", 60, "", "25 on the very day of the death (p. 1187)"},
        {"F4", "30-06", "Hijo/a", "2021-09-10", 60, "5200.00",
         "2 on 30 June: 2.400 + the 2.800 of a descendant under three (p. 1190)"},
        {"F5", "31-12", "Hijo/a", "2021-09-10", 60, "2400.00", "3 on 31 December: no increase (p. 1190)"},
        {"F6", "30-04", "Madre", "1959-06-15", 63, "",
         "64 on 30 April: not «mayor de 65 años a la fecha de devengo» (pp. 1193, 1194)"},
        {"F7", "31-12", "Madre", "1959-06-15", 63, "1150.00", "65 on 31 December: 1.150 (p. 1194)"},
        {"F8", "30-04", "Madre", "1949-06-15", 63, "1150.00", "74 on 30 April: 1.150 without the 1.400 (p. 1194)"},
        {"F9", "31-12", "Madre", "1949-06-15", 63, "2550.00", "75 on 31 December: 1.150 + 1.400 (p. 1194)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("FechaNacimiento"), q("1960-01-20")},
                                                           {q("EstadoCivil"), q("V-Viudo")},
                                                           {q("PeriodoImpositivo"), q(k.periodo)}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        miembro(g, k.codigo, k.parentesco, k.nacimiento);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", k.casilla, k.minimo}}), "") << k.fuente;
}

// The deductions of art. 81 bis LIRPF go month by month by the situation on
// each month's last day: "en el caso de que se produzca el fallecimiento de
// la persona que origina el derecho a la deducción, o el fallecimiento del
// contribuyente, ... no se tendrá derecho a la aplicación de la deducción
// por ese mes" (Manual práctico de Renta 2024, Parte 1, p. 1512), 100 a
// month of the 1.200 a year (p. 1511). A widowed mother of community 07
// with a salary of 20.000: a son born in 2010 with a disability of 40 since
// 2015 (box 393), or a large family of the general category with three
// children (box 397).
TEST(MinimosYAnualidades, DeduccionesFamiliaresHastaElMesDelFallecimiento) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* periodo;      // her death ("" alive)
        const char* muerteHijo;   // the disabled son's ("" alive; none: no disabled son)
        bool numerosa;
        int casilla;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"M1", "15-04", "", false, 393, "300.00", "she died in April: January to March"},
        {"M2", "30-04", "", false, 393, "300.00", "on April's last day too: April is the month of the death"},
        {"M3", "01-05", "", false, 393, "400.00", "died on 1 May: January to April"},
        {"M4", "31-12", "", false, 393, "1100.00", "died on 31 December: December is the month of the death"},
        {"M5", "", "", false, 393, "1200.00", "alive the whole year: twelve months"},
        {"M6", "", "2024-04-15", false, 393, "300.00", "the son died on 15 April: January to March"},
        {"N1", "15-04", nullptr, true, 397, "300.00", "large family, she died in April: January to March"},
        {"N2", "31-12", nullptr, true, 397, "1100.00", "large family, she died on 31 December: eleven months"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        prueba::Columnas c = {{q("EstadoCivil"), q("V-Viudo")}};
        if (*k.periodo) c.push_back({q("PeriodoImpositivo"), q(k.periodo)});
        if (k.numerosa) {
            c.push_back({q("NumeroFamiliaNumerosa"), q("07/123456")});
            c.push_back({q("CategoriaFamiliaNumerosa"), q("G-General")});
        }
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", c));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        if (k.muerteHijo) {
            prueba::Columnas hijo = discapacidadDesde2015(40);
            if (*k.muerteHijo) hijo.push_back({q("FechaFallecimiento"), q(k.muerteHijo)});
            miembro(g, k.codigo, "Hijo/a", "2010-03-03", hijo);
        }
        if (k.numerosa)
            for (const char* n : {"2008-01-01", "2010-01-01", "2012-01-01"}) miembro(g, k.codigo, "Hijo/a", n);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", k.casilla, k.deduccion}}), "") << k.fuente;
}

// When one spouse dies in the year, "el mínimo por descendientes se
// prorrateará por partes iguales entre ambos cónyuges si, a la fecha de
// devengo del IRPF, ambos tuviesen derecho a su aplicación, con
// independencia de que el cónyuge supérstite presente declaración conjunta
// con los hijos" (Manual práctico de Renta 2024, Parte 1, p. 184; p. 1189:
// "siempre que el progenitor fallecido a la fecha de su fallecimiento
// tuviese derecho al mínimo"; p. 1190). A widow of community 07 with a
// salary of 20.000, her husband (a member of the household with his date of
// death) and one child of both; her joint return with the child ("__") and
// her own ("A_"). Art. 81 bis is shared the same way month by month while
// both had the right to it (pp. 1511, 1512): for a son with a disability of
// 40, January to March by halves (3 x 50) and April to December whole
// (9 x 100), 1.050. A son typed with «Convivencia» 2, the way such a
// household was typed before the death's halves: the two who share him are
// his parents, "el mínimo se prorrateará al 50 por 100 entre los dos
// progenitores" (p. 1189), so the minimum is halved once and the adviser is
// told; the year after the death the typed 2 is another person's half.
TEST(MinimosYAnualidades, MinimoPorDescendientesAlFallecerUnConyuge) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* muerteMarido;
        const char* nacimiento;  // of the child
        int discapacidad;
        const char* minimo;      // box 60 of both returns
        const char* deduccion;   // box 393 of both returns
        const char* fuente;
        int convivencia = 0;     // the son's «Convivencia» (0 blank)
    } casos[] = {
        {"V1", "2024-04-15", "2015-06-10", 0, "1200.00", "", "both had the right: 2.400 by halves (p. 184)"},
        {"V2", "2024-12-31", "2015-06-10", 0, "1200.00", "", "he died on 31 December: the same halves"},
        {"V3", "2023-11-20", "2015-06-10", 0, "2400.00", "", "he died the year before: hers whole"},
        {"V4", "2024-04-30", "1999-06-15", 0, "", "",
         "the son, 24 at his father's death, 25 on her 31 December: she has no right to it (p. 1187)"},
        {"V5", "2024-04-15", "2024-08-01", 0, "5200.00", "",
         "born after his father's death, who had no right to him: hers whole, 2.400 + 2.800 (p. 1190)"},
        {"V6", "2024-04-15", "2010-03-03", 40, "1200.00", "1050.00", "halves, and art. 81 bis month by month"},
        {"V7", "2024-04-15", "2015-06-10", 0, "1200.00", "", "Convivencia 2: the same halves, once (was 600)", 2},
        {"V8", "2023-11-20", "2015-06-10", 0, "1200.00", "", "he died the year before: 2.400 / 2", 2},
        {"V9", "2024-04-15", "2010-03-03", 40, "1200.00", "1050.00",
         "Convivencia 2 with a disability: the halves and art. 81 bis as V6 (were 600 and 525)", 2},
        {"V10", "2024-04-15", "2014-06-10", 0, "1200.00", "", "a son of 10, Convivencia 2: halved once (was 600)", 2},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("EstadoCivil"), q("V-Viudo")},
                                                           {q("TributacionIRPF"), QVariant()}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        miembro(g, k.codigo, "Cónyuge", "1968-02-02",
                {{q("Nif"), q("22222222J")}, {q("FechaFallecimiento"), q(k.muerteMarido)}});
        Columnas hijo = discapacidadDesde2015(k.discapacidad);
        if (k.convivencia > 0) hijo.push_back({q("Convivencia"), importe(k.convivencia)});
        miembro(g, k.codigo, "Hijo/a", k.nacimiento, hijo);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distintas(s, k.codigo, {{"__", 60, k.minimo}, {"A_", 60, k.minimo},
                                          {"__", 393, k.deduccion}, {"A_", 393, k.deduccion}}), "")
            << k.fuente;
    // Once for each son whose typed 2 names his deceased father, none else.
    const QString aviso = q("ya comparte el mínimo por mitades");
    EXPECT_EQ(s.errores.count(aviso), 3) << s.errores.toStdString();
    for (const char* codigo : {"V7", "V9", "V10"})
        EXPECT_TRUE(s.errores.contains(
            QRegularExpression(q(codigo) + q(": ATENCIÓN - En [^\\n]*«Convivencia»[^\\n]*") + aviso)))
            << codigo << "\n"
            << s.errores.toStdString();
}

// The order of the descendants leaves out only those "que, en su caso,
// hubieran fallecido en el ejercicio con anterioridad a la fecha de devengo
// del impuesto", and 2.400 is the minimum of a descendant who died (Manual
// práctico de Renta 2024, Parte 1, p. 1190). A widowed father of community
// 07 with a salary of 20.000 and two sons born in 2010 and 2012; the elder
// dies in the year. Box 60 of his own return.
TEST(MinimosYAnualidades, OrdenDeLosDescendientesAlFallecerElContribuyente) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* periodo;      // the father's death ("" alive)
        const char* muerteHijo;   // the elder son's
        const char* minimo;
        const char* fuente;
    } casos[] = {
        {"O1", "30-04", "2024-10-01", "5100.00", "the son died after his father: both alive on 30 April, 2.400 + 2.700"},
        {"O2", "30-04", "2024-03-01", "4800.00", "the son died before his father: 2.400, and the younger is the first, 2.400"},
        {"O3", "", "2024-10-01", "4800.00", "the father alive on 31 December: the same 2.400 + 2.400"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        prueba::Columnas c = {{q("Sexo"), q("H-Hombre")}, {q("EstadoCivil"), q("V-Viudo")}};
        if (*k.periodo) c.push_back({q("PeriodoImpositivo"), q(k.periodo)});
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", c));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        miembro(g, k.codigo, "Hijo/a", "2010-03-03", {{q("FechaFallecimiento"), q(k.muerteHijo)}});
        miembro(g, k.codigo, "Hijo/a", "2012-03-03");
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", 60, k.minimo}}), "") << k.fuente;
}

// The other side: the declarant dies and his wife survives. Each return is
// read on its own date of accrual, his death for his, 31 December for hers,
// and a son of both is shared by halves when both had the right to him on
// their dates (Manual práctico de Renta 2024, Parte 1, pp. 1187, 1193;
// p. 184). A husband of community 07 dying on 15 April with a salary of
// 20.000, his wife with 15.000, their individual returns ("A_" his, "B_"
// hers). Art. 81 bis for a son with a disability of 40: his return January
// to March by halves, 3 x 50 = 150; hers the same halves and April to
// December whole, 150 + 9 x 100 = 1.050 (pp. 1511, 1512).
TEST(MinimosYAnualidades, MinimoPorDescendientesAlFallecerElDeclarante) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* nacimiento;  // of the son
        int discapacidad;
        const char *suyo, *suyo393, *deElla, *deElla393;  // boxes 60 and 393 of "A_" and "B_"
        const char* fuente;
    } casos[] = {
        {"E1", "2015-06-10", 0, "1200.00", "", "1200.00", "", "both had the right: halves (p. 184)"},
        {"E2", "1999-06-15", 0, "2400.00", "", "", "",
         "24 on his death, 25 on her 31 December: his whole, none hers (p. 1187)"},
        {"E3", "2010-03-03", 40, "1200.00", "150.00", "1200.00", "1050.00", "halves, art. 81 bis month by month"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("Sexo"), q("H-Hombre")},
                                                           {q("EstadoCivil"), q("C-Casado")},
                                                           {q("PeriodoImpositivo"), q("15-04")}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        prueba::trabajo(g, k.codigo, "C-Cónyuge", 15000, 0);
        miembro(g, k.codigo, "Cónyuge", "1972-02-02", {{q("Nif"), q("22222222J")}});
        miembro(g, k.codigo, "Hijo/a", k.nacimiento, discapacidadDesde2015(k.discapacidad));
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distintas(s, k.codigo, {{"A_", 60, k.suyo}, {"A_", 393, k.suyo393},
                                          {"B_", 60, k.deElla}, {"B_", 393, k.deElla393}}), "")
            << k.fuente;
}

// A descendant who dies in the year keeps the age of his death: the
// minimum of a deceased descendant "que genere derecho" to it is 2.400, and
// "el incremento por descendientes menores de tres años resulta aplicable en
// los casos en que el descendiente haya fallecido durante el período
// impositivo" (Manual práctico de Renta 2024, Parte 1, pp. 1190, 1191). A
// widowed mother of community 07 with a salary of 20.000, alive the whole
// year, and one child who died on 1 October 2024; box 60 of her return.
TEST(MinimosYAnualidades, EdadDelDescendienteFallecido) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* nacimiento;
        const char* minimo;
        const char* fuente;
    } casos[] = {
        {"D1", "2021-11-10", "5200.00", "2 at the death, 3 on 31 December: 2.400 + 2.800 (pp. 1190, 1191)"},
        {"D2", "2021-09-10", "2400.00", "3 at the death: 2.400 without the increase"},
        {"D3", "1999-11-10", "2400.00", "24 at the death, 25 on 31 December: the deceased's 2.400 (p. 1190)"},
        {"D4", "1999-09-10", "", "25 at the death: no minimum (p. 1187)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", {{q("EstadoCivil"), q("V-Viudo")}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        miembro(g, k.codigo, "Hijo/a", k.nacimiento, {{q("FechaFallecimiento"), q("2024-10-01")}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", 60, k.minimo}}), "") << k.fuente;
}

// The deduction for a disabled spouse (art. 81 bis.1.c LIRPF, 1.200 a
// year) is due month by month as well: "la disolución del matrimonio ...
// con efectos desde el último día del mes, no se tendrá derecho a aplicar la
// deducción correspondiente por ese mes" (Manual práctico de Renta 2024,
// Parte 1, p. 1512), the marriage ending with the spouse's death. A wife of
// community 07 with a salary of 20.000 and a husband without income and
// with a disability of 45; box 2012 of her return.
TEST(MinimosYAnualidades, ConyugeDiscapacitadoFallecido) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* muerte;  // the husband's ("" alive)
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"C1", "2024-04-15", "300.00", "he died in April: January to March"},
        {"C2", "2024-12-31", "1100.00", "he died on 31 December: December is the month of the death"},
        {"C3", "", "1200.00", "alive: the twelve months"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("EstadoCivil"), q(*k.muerte ? "V-Viudo" : "C-Casado")}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        prueba::Columnas marido = {{q("Nif"), q("22222222J")},
                                   {q("Discapacidad"), importe(45)},
                                   {q("AplicaDedConyugeDiscapa"), kSi}};
        if (*k.muerte) marido.push_back({q("FechaFallecimiento"), q(k.muerte)});
        miembro(g, k.codigo, "Cónyuge", "1968-02-02", marido);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", 2012, k.deduccion}}), "") << k.fuente;
}

// The large family counts by its situation on each month's last day: "si se
// produce ... la caducidad del título de familia numerosa ... con efectos
// desde el último día del mes, no se tendrá derecho a aplicar la deducción
// correspondiente por ese mes" (Manual práctico de Renta 2024, Parte 1,
// p. 1512), 100 a month of the 1.200 of the general category (p. 1511). A
// widowed mother of community 07 with a salary of 20.000 and three
// children, her title's start and expiry dates; box 397 of her return.
TEST(MinimosYAnualidades, FamiliaNumerosaPorLosMesesDelTitulo) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* inicio;     // "" an earlier title
        const char* caducidad;  // "" a later expiry
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"T1", "", "2024-01-15", "", "expired in January: no month"},
        {"T2", "", "2024-06-30", "500.00", "expired on 30 June: January to May"},
        {"T3", "2024-03-10", "2024-10-20", "700.00", "granted in March, expired in October: March to September"},
        {"T4", "2024-03-10", "", "1000.00", "granted in March: March to December"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        prueba::Columnas c = {{q("EstadoCivil"), q("V-Viudo")},
                              {q("NumeroFamiliaNumerosa"), q("07/123456")},
                              {q("CategoriaFamiliaNumerosa"), q("G-General")}};
        if (*k.inicio) c.push_back({q("FechaInicioFamiliaNumerosa"), q(k.inicio)});
        if (*k.caducidad) c.push_back({q("FechaCaducidadFamiliaNumerosa"), q(k.caducidad)});
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", c));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        for (const char* n : {"2008-01-01", "2010-01-01", "2012-01-01"}) miembro(g, k.codigo, "Hijo/a", n);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", 397, k.deduccion}}), "") << k.fuente;
}

// The deduction of an ascendant separated or without marriage with two
// children is "hasta 1.200 euros anuales" (Manual práctico de Renta 2024,
// Parte 1, p. 1511), typed by the adviser (box 414), and "la deducción por
// familia numerosa y la deducción por ascendiente, separado legalmente o sin
// vínculo matrimonial, con dos hijos ... son incompatibles entre sí"
// (p. 1513): the adviser is told. A divorced father of community 07 with a
// salary of 20.000 and his children.
TEST(MinimosYAnualidades, AscendienteSeparadoConDosHijos) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        double tecleada;
        bool numerosa;  // a large family of three children, else two children
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"S1", 1500, false, "1200.00", "1.500 typed: at most 1.200 (p. 1511)"},
        {"S2", 600, false, "600.00", "six months: 600 (p. 1512)"},
        {"S3", 1200, true, "1200.00", "beside a large family: kept, with the warning (p. 1513)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        prueba::Columnas c = {{q("Sexo"), q("H-Hombre")}, {q("EstadoCivil"), q("D-Divorciado")}};
        if (k.numerosa) {
            c.push_back({q("NumeroFamiliaNumerosa"), q("07/123456")});
            c.push_back({q("CategoriaFamiliaNumerosa"), q("G-General")});
        }
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", c));
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
        for (const char* n : {"2012-01-01", "2014-01-01", "2016-01-01"})
            if (k.numerosa || n[3] != '6') miembro(g, k.codigo, "Hijo/a", n);
        g.fila(q("Importes Pendientes"), {{q("Codigo"), q(k.codigo)},
                                          {q("Perceptor1"), q("D-Declarante")},
                                          {q("Ejercicio"), importe(2024)},
                                          {q("DedAscendientesSeparados"), importe(k.tecleada)},
                                          {q("Calcular"), kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(distintas(s, k.codigo, {{"A_", 414, k.deduccion}}), "") << k.fuente;
    const QString aviso = QStringLiteral("ATENCIÓN - La deducción por ascendiente separado");
    EXPECT_TRUE(s.errores.contains(QStringLiteral("S3: ") + aviso)) << s.errores.toStdString();
    EXPECT_FALSE(s.errores.contains(QStringLiteral("S1: ") + aviso)) << s.errores.toStdString();
}

// "En el supuesto de fallecimiento de un contribuyente integrado en una
// unidad familiar, los restantes miembros podrán optar por la tributación
// conjunta, pero sin incluir las rentas del fallecido en dicha declaración"
// (Manual práctico de Renta 2024, Parte 1, p. 182; art. 14.4 LIRPF, p. 183:
// his income up to his death goes in his own return). A widow of community
// 07 with a salary of 30.000, her husband (a member with his date of death
// in 2024) and a son born in 2015, her joint return with the son ("__") and
// her own ("A_"). Her net employment yield 30.000 - 2.000 = 28.000 (art.
// 19.2.f LIRPF), above 19.747,50 so without the art. 20 reduction: the
// general base (box 27) of both returns. A savings account of 2.000 of hers
// and his is half hers: 1.000 of savings base (box 186) in both.
TEST(MinimosYAnualidades, ConjuntaDelSupervivienteSinLasRentasDelFallecido) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* perceptor;  // of the 10.000 of salary ("" none)
        const char* segundo;    // Perceptor2 of the account
        const char *general, *ahorro;  // boxes 27 and 186 of both returns
        const char* fuente;
    } casos[] = {
        {"F1", "C-Cónyuge", ".", "28000.00", "", "his salary stays out of her joint return (p. 182)"},
        {"F2", "", "C-Cónyuge", "28000.00", "1000.00", "the account of both: her half only (p. 182)"},
        {"F3", "D-Declarante", ".", "38000.00", "", "her own 10.000: 40.000 - 2.000, once a taxpayer (art. 19.2.f)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("EstadoCivil"), q("V-Viudo")},
                                                           {q("TributacionIRPF"), QVariant()}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        if (*k.perceptor) prueba::trabajo(g, k.codigo, k.perceptor, 10000, 0);
        if (*k.segundo != '.')
            g.fila(q("Capital Mobiliario"), {{q("Codigo"), q(k.codigo)},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(k.segundo)},
                                             {q("IngresosIntegros"), importe(2000)},
                                             {q("Calcular"), kSi}});
        miembro(g, k.codigo, "Cónyuge", "1968-02-02",
                {{q("Nif"), q("22222222J")}, {q("FechaFallecimiento"), q("2024-04-15")}});
        miembro(g, k.codigo, "Hijo/a", "2015-06-10");
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distintas(s, k.codigo, {{"__", 27, k.general}, {"A_", 27, k.general},
                                          {"__", 186, k.ahorro}, {"A_", 186, k.ahorro}}), "")
            << k.fuente;
    // The adviser is told where the deceased's rows go.
    EXPECT_TRUE(s.errores.contains(QStringLiteral("F1: ATENCIÓN - En ")) &&
                s.errores.contains(QStringLiteral("la fila no se calcula. Va en la declaración individual del "
                                                  "cónyuge fallecido en el ejercicio.")))
        << s.errores.toStdString();
}


// A death in the year leaves the survivor a family unit only with the
// children of art. 82 LIRPF (under age, or of age under the court measure of
// pp. 157-158, «Otra filiación» «2-Hijo incapacitado mayor de edad», whatever
// a disability without it): "los
// restantes miembros podrán optar por la tributación conjunta" (Manual
// práctico de Renta 2024, Parte 1, p. 182), the unit read on 31 December
// (p. 159). A woman of community 07 with a salary of 30.000 and her husband
// with 10.000; he dies on 15 June 2024 (or, in V7, she does and he
// survives). "A_" is her return. By hand: net yield 30.000 - 2.000 =
// 28.000 (art. 19.2.f LIRPF, p. 254; above 19.747,50, no art. 20
// reduction, p. 258), the state scale (art. 63.1, p. 1235) 1.182,75 +
// 7.750 x 12 % + 7.800 x 15 % = 3.282,75, less the personal minimum 5.550 x
// 9,5 % = 527,25 (p. 1185): box 705 2.755,50, the minimums whole whatever
// the period (p. 183). A son of 10 keeps the joint return: the single
// parent's reduction 2.150 (box 62, p. 1131) leaves 25.850, taxed 2.960,25;
// the son's 2.400 halved with his late father (p. 184) makes the minimums
// 6.750, taxed 641,25: joint box 705 2.319,00, hers 3.282,75 - 641,25 =
// 2.641,50. Without such a child there are individual returns only, "I" is
// stored over the choice, and a warning says why. When she is the one who
// died (V7-V9) her code holds her own return and her husband's, never a
// joint one, son or not: the joint return of father and son, without her
// income, is made in his own code (p. 182); her son's 2.400 halved (p. 184)
// gives her the same 2.641,50 and box 60 1.200 in both returns. A widow
// before the year who dies with a son of 10 (V10) files alone too, the son
// living with her alone: his 2.400 whole (pp. 1187, 1189), box 705
// 3.282,75 - (5.550 + 2.400) x 9,5 % = 2.527,50.
TEST(MinimosYAnualidades, SinUnidadFamiliarTrasElFallecimientoDelConyuge) {
    prueba::HogarPrueba h;
    enum class Conjunta { No, Si, NoSeMira };  // the joint return "__"
    const struct Caso {
        const char* codigo;
        const char* muerte;       // of the husband ("" alive; nullptr: no husband in the code)
        const char* periodo;      // the declarant's own death ("" alive)
        const char* hijo;         // the son's birth ("" none)
        double discapacidad;      // the son's
        const char* tributacion;  // as chosen ("" blank)
        Conjunta conjunta;
        const char *suya705, *conjunta705, *conjunta62;
        const char* guardada;  // TributacionIRPF after the run (nullptr: not this case)
        const char* fuente;
        const char* otras = ".";  // the son's «Otra filiación»
    } casos[] = {
        {"V1", "2024-06-15", "", "", 0, "C-Conjunta", Conjunta::No, "2755.50", "", "", "I",
         "no child: no unit, only her own return (art. 82 LIRPF, p. 182)"},
        {"V2", "2024-06-15", "", "", 0, "", Conjunta::No, "2755.50", "", "", "I", "the same with no taxation chosen"},
        {"V3", "2024-06-15", "", "2014-03-01", 0, "C-Conjunta", Conjunta::Si, "2641.50", "2319.00", "2150.00", "C-Conjunta",
         "a son of 10: she and he file jointly (p. 182's example)"},
        {"V4", "2024-06-15", "", "1994-03-01", 0, "C-Conjunta", Conjunta::No, "2755.50", "", "", "I",
         "only a son of 30: of age, no unit (p. 159); no minimum for him (p. 1187)"},
        {"V5", "2024-06-15", "", "1994-03-01", 65, "C-Conjunta", Conjunta::No, nullptr, "", "", "I",
         "a son of 30 with a disability of 65 without the court measure: no unit (pp. 157-158, 1131)"},
        {"V11", "2024-06-15", "", "1994-03-01", 65, "C-Conjunta", Conjunta::Si, nullptr, nullptr, "2150.00", "C-Conjunta",
         "a son of 30 with a disability of 65 under the court measure: in the unit, the single parent's reduction "
         "(p. 1131)", "2-Hijo incapacitado mayor de edad"},
        {"V6", "2023-06-15", "", "", 0, "C-Conjunta", Conjunta::NoSeMira, "2755.50", nullptr, nullptr, nullptr,
         "the husband died in 2023: not a death in the year, no warning"},
        {"V7", "", "15-06", "", 0, "C-Conjunta", Conjunta::No, "2755.50", "", "", "I",
         "she dies, her husband survives without children: no unit (p. 182)"},
        {"V8", "", "15-06", "2014-03-01", 0, "C-Conjunta", Conjunta::No, "2641.50", "", "", "I",
         "she dies, her husband survives with a son of 10: the survivors' joint return is his code's (p. 182)"},
        {"V9", "", "15-06", "2014-03-01", 0, "", Conjunta::No, "2641.50", "", "", "I",
         "the same with no taxation chosen"},
        {"V10", nullptr, "15-06", "2014-03-01", 0, "C-Conjunta", Conjunta::No, "2527.50", "", "", "I",
         "a widow dies with a son of 10: her return is individual whatever the family (p. 182)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        prueba::Columnas c = {{q("EstadoCivil"), q(*k.periodo && k.muerte ? "C-Casado" : "V-Viudo")},
                              {q("TributacionIRPF"), *k.tributacion ? QVariant(q(k.tributacion)) : QVariant()}};
        if (*k.periodo) c.push_back({q("PeriodoImpositivo"), q(k.periodo)});
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H", c));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        if (k.muerte) {
            prueba::trabajo(g, k.codigo, "C-Cónyuge", 10000, 0);
            prueba::Columnas marido = {{q("Nif"), q("22222222J")}, {q("Sexo"), q("H-Hombre")}};
            if (*k.muerte) marido.push_back({q("FechaFallecimiento"), q(k.muerte)});
            miembro(g, k.codigo, "Cónyuge", "1968-02-02", marido);
        }
        if (*k.hijo) {
            prueba::Columnas hijo = discapacidadDesde2015(k.discapacidad);
            hijo.push_back({q("OtrasFiliaciones"), q(k.otras)});
            miembro(g, k.codigo, "Hijo/a", k.hijo, hijo);
        }
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    db::BaseDatos general;
    general.abrir(h.datos() + QLatin1String(FicheroBDGeneral));
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        if (k.conjunta != Conjunta::NoSeMira) {
            EXPECT_EQ(!s.declaracion(codigo, q("__")).isEmpty(), k.conjunta == Conjunta::Si) << k.fuente;
        }
        if (k.suya705) {
            EXPECT_EQ(distintas(s, k.codigo, {{"A_", 705, k.suya705}}), "") << k.fuente;
        }
        if (k.conjunta705) {
            EXPECT_EQ(distintas(s, k.codigo, {{"__", 705, k.conjunta705}}), "") << k.fuente;
        }
        if (k.conjunta62) {
            EXPECT_EQ(distintas(s, k.codigo, {{"__", 62, k.conjunta62}}), "") << k.fuente;
        }
        const bool aviso = s.errores.contains(codigo + q(": ATENCIÓN - El cónyuge falleció el 15-06-2024 y no hay hijos")) ||
                           s.errores.contains(codigo + q(": ATENCIÓN - El contribuyente falleció el 15-06-2024 y no hay "
                                                         "hijos")) ||
                           s.errores.contains(codigo + q(": ATENCIÓN - El contribuyente falleció el 15-06-2024 ("));
        EXPECT_EQ(aviso, k.guardada && QLatin1String(k.guardada) == QLatin1String("I")) << k.fuente;
        if (k.guardada) {
            EXPECT_EQ(general.valorEscalar(q("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                           {codigo})
                          .toString(),
                      q(k.guardada))
                << k.fuente;
        }
    }
    // The surviving husband keeps his own return beside hers.
    EXPECT_EQ(distintas(s, "V7", {{"B_", 3, "10000.00"}}), "");
    EXPECT_EQ(distintas(s, "V8", {{"B_", 3, "10000.00"}, {"A_", 60, "1200.00"}, {"B_", 60, "1200.00"}}), "");
    EXPECT_EQ(distintas(s, "V10", {{"A_", 60, "2400.00"}}), "");
    // The warnings in full: the widow's, the deceased declarant's with a
    // living husband and a son (saying where the joint return goes), and the
    // deceased widow's.
    for (const char* aviso : {
             "V1: ATENCIÓN - El cónyuge falleció el 15-06-2024 y no hay hijos menores de edad ni hijos mayores de edad "
             "incapacitados judicialmente que formen unidad familiar con el contribuyente: sin unidad familiar no hay "
             "declaración conjunta (art. 82 LIRPF; Manual práctico de Renta 2024, Parte 1, p. 182), así que se calcula "
             "la declaración individual y «Tributación renta» de la pantalla «Entrada de Datos» queda en "
             "«I-Individual».\n",
             "V8: ATENCIÓN - El contribuyente falleció el 15-06-2024 («Periodo impositivo» de la pantalla «Entrada de "
             "Datos») y, si existe Periodo Impositivo, la renta ha de ser individual: la declaración conjunta del "
             "cónyuge con los hijos se hace sin las rentas del fallecido (Manual práctico de Renta 2024, Parte 1, p. "
             "182), en el código del cónyuge, donde este es el contribuyente y el fallecido su cónyuge con la fecha de "
             "fallecimiento. Aquí se calculan las declaraciones individuales de ambos y «Tributación renta» de la "
             "pantalla «Entrada de Datos» queda en «I-Individual».\n",
             "V10: ATENCIÓN - El contribuyente falleció el 15-06-2024 («Periodo impositivo» de la pantalla «Entrada de "
             "Datos») y, si existe Periodo Impositivo, la renta ha de ser individual: los restantes miembros de la "
             "unidad familiar pueden optar por la tributación conjunta, pero sin incluir las rentas del fallecido "
             "(Manual práctico de Renta 2024, Parte 1, p. 182). Aquí se calcula la declaración individual y "
             "«Tributación renta» de la pantalla «Entrada de Datos» queda en «I-Individual».\n",
         })
        EXPECT_TRUE(s.errores.contains(q(aviso))) << s.errores.toStdString();
    general.cerrar();

    // Her modelo 100 is the individual one, and it passes the agency's schema.
    const QString salida = QDir::cleanPath(h.datos() + q("../salida")) + u'/';
    const prueba::Ejecucion p = prueba::presentar100(h.datos(), {q("V1")}, salida);
    EXPECT_EQ(p.estado, 0) << p.err.toStdString();
    EXPECT_EQ(QDir(salida).entryList(QDir::Files), QStringList{q("11111111H0.xml")});
    EXPECT_EQ(prueba::errorEsquema(salida + q("11111111H0.xml")), QString());
}

// A married declarant whose spouse dies in the year is a widow on 31
// December, whatever «Estado civil» still says: her joint return is the
// survivor's unit with the children, "formadas ... cuando no exista vínculo
// matrimonial, por el padre o la madre y todos los hijos", which reduces the
// base by 2.150 (Manual práctico de Renta 2024, Parte 1, pp. 182, 1131), and
// holds nothing of the deceased: "sin incluir las rentas del fallecido" (p.
// 182), nor his minimums, for he is no member of the unit on 31 December (p.
// 159). A wife of community 07 born in 1972 with a salary of 30.000 and a
// son of 10, joint taxation chosen; her husband, born in 1954 and at 40 %,
// earned 8.000 until he died on 10 March 2024. Her joint return: box 3
// 30.000, box 62 2.150, box 61 her 5.550 alone (p. 1185), box 21 nothing
// (no disability of hers nor of the son), box 60 1.200, half of the son's
// 2.400 as both parents had the right (pp. 184, 1190).
TEST(MinimosYAnualidades, CasadaCuyoConyugeFalleceEnElAno) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* estadoCivil;
        const char* fuente;
    } casos[] = {
        // Was box 62 3.400 and box 21 3.000, his.
        {"VC", "C-Casado", "typed married: a widow on 31 December"},
        {"VV", "V-Viudo", "typed widowed (as before)"},
    };
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("FechaNacimiento"), q("1972-05-10")},
                                                           {q("EstadoCivil"), q(k.estadoCivil)},
                                                           {q("TributacionIRPF"), q("C-Conjunta")}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        miembro(g, k.codigo, "Cónyuge", "1954-01-15",
                {{q("Nif"), q("22222222J")},
                 {q("Nombre"), q("Luis")},
                 {q("Apellido1"), q("Sanz")},
                 {q("Sexo"), q("H-Hombre")},
                 {q("Discapacidad"), importe(40)},
                 {q("FechaFallecimiento"), q("2024-03-10")}});
        prueba::trabajo(g, k.codigo, "C-Cónyuge", 8000, 0);
        miembro(g, k.codigo, "Hijo/a", "2014-06-10",
                {{q("Nombre"), q("Pablo")}, {q("Apellido1"), q("Sanz")}, {q("Sexo"), q("H-Hombre")}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(distintas(s, k.codigo,
                            {{"__", 3, "30000.00"}, {"__", 62, "2150.00"}, {"__", 61, "5550.00"}, {"__", 21, ""},
                             {"__", 60, "1200.00"}}),
                  "")
            << k.codigo << ": " << k.fuente;
    // Typed married, the adviser is told which civil status counts and why.
    EXPECT_TRUE(s.errores.contains(
        q("VC: ATENCIÓN - El estado civil es «C-Casado», pero el cónyuge falleció el 10-03-2024")))
        << s.errores.toStdString();
    // Her joint document files her civil status «a 31/12/2024» (the agency's
    // schema): widowed, 3, either way (was 2 typed married).
    for (const char* codigo : {"VC", "VV"}) {
        SCOPED_TRACE(codigo);
        const QString salida = QDir::cleanPath(h.datos() + q("../salida-") + q(codigo)) + u'/';
        const prueba::Ejecucion p = prueba::presentar100(h.datos(), {q(codigo)}, salida);
        ASSERT_EQ(p.estado, 0) << p.err.toStdString();
        const QString xml = prueba::documento100(salida, "11111111H");
        EXPECT_EQ(prueba::errorEsquema(salida + q("11111111H0.xml")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("ECIVIL")).toStdString(), "3");
    }
}
