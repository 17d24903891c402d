// The degree of disability a regional deduction asks of the taxpayer, and of
// which kind (physical or sensory, psychic), through the real run as "vexcli
// calcular" computes a data folder. Every household is worked by hand from
// the agency's «Manual práctico de Renta 2024, Parte 2», citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

// Comunitat Valenciana, the habitual dwelling bought by a taxpayer with a
// disability (p. 496): 5 % of the year's payments by one with a "grado de
// discapacidad física o sensorial igual o superior al 65 por 100, o ... grado
// de discapacidad psíquica igual o superior al 33 por 100" (box 1147). A
// single taxpayer of 40 earning 21000 (a base of 19000, or less with the
// expenses of a worker with a disability of art. 19.2.f LIRPF; within 27000)
// pays 10000: 500.
TEST(DeduccionesRequisitoDiscapacidad, ValenciaViviendaFisica65OPsiquica33) {
    const struct {
        const char* codigo;
        int discapacidad;
        bool psiquica;
        const char* deduccion;
    } casos[] = {
        {"VF65", 65, false, "500.00"},
        {"VF40", 40, false, ""},
        {"VP33", 33, true, "500.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", "1984-01-01", "S-Soltero", "I-Individual",
                        {{q("Discapacidad"), importe(k.discapacidad)},
                         {q("MinusvaliaPsiquica"), k.psiquica ? kSi : q("No")}});
        h.salario(k.codigo, "D-Declarante", 21000);
        h.autonomica(k.codigo, "17", "D-Declarante", ".", {{q("ViviendaDiscapacitadosValencia"), importe(10000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1147, k.deduccion}}), "");
    }
}

// Comunitat Valenciana, the rent of the habitual dwelling (p. 500): 20 % of
// the rent, at most 800, or 25 %, at most 950, for a tenant with a
// "discapacidad física o sensorial igual o superior al 65 por 100, o
// psíquica" of 33 or more (box 1294). A tenant of 40 earning 21000 (a base
// within 27000) pays 6000: 1200 under 800, or 1500 under 950. A psychic
// degree of 20 is no disability: the couple filing jointly who pay 6000 of
// rent together, he with it, take 20 %, 1200 under 800.
TEST(DeduccionesRequisitoDiscapacidad, ValenciaArrendamientoFisica65OPsiquica33) {
    const struct {
        const char* codigo;
        const char* estadoCivil;  // "C-Casado": a joint return, the rent of both
        int discapacidad;
        bool psiquica;
        const char* declaracion;
        const char* deduccion;
    } casos[] = {
        {"AF65", "S-Soltero", 65, false, "A_", "950.00"},
        {"AF40", "S-Soltero", 40, false, "A_", "800.00"},
        {"AP40", "S-Soltero", 40, true, "A_", "950.00"},
        {"AP20C", "C-Casado", 20, true, "__", "800.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        const bool casado = QString::fromUtf8(k.estadoCivil) == q("C-Casado");
        h.contribuyente(k.codigo, "17", "1984-01-01", k.estadoCivil, casado ? "C-Conjunta" : "I-Individual",
                        {{q("Discapacidad"), importe(k.discapacidad)},
                         {q("MinusvaliaPsiquica"), k.psiquica ? kSi : q("No")}});
        if (casado) h.conyuge(k.codigo, "1984-06-01");
        h.salario(k.codigo, "D-Declarante", 21000);
        h.autonomica(k.codigo, "17", "D-Declarante", casado ? "C-Cónyuge" : ".",
                     {{q("ArrendamientoValencia"), importe(6000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{k.declaracion, 1294, k.deduccion}}), "");
    }
}

// La Rioja, works adapting the habitual dwelling (p. 457): 15 % of the
// works "siempre que se trate de contribuyentes que tengan la consideración
// de personas con discapacidad", a degree of 33 or more, within the base of
// 9040. Works of 2000 typed by a single taxpayer of 60: 300 with a degree of
// 33, nothing without one. A couple of 60 earning 30000 each, he with 33,
// the works of both: his half, 1000, gives 150 jointly and in his own
// return; she has no right.
TEST(DeduccionesRequisitoDiscapacidad, LaRiojaAdecuacionDeVivienda) {
    const struct {
        const char* codigo;
        bool matrimonio;
        int discapacidad;                  // the declarant's
        const char *conjunta, *el, *ella;  // box 1429
    } casos[] = {
        {"RIADE33", false, 33, "", "300.00", ""},
        {"RIADE0", false, 0, "", "", ""},
        {"RIADEC", true, 33, "150.00", "150.00", ""},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "16", "1964-01-01", k.matrimonio ? "C-Casado" : "S-Soltero",
                        k.matrimonio ? "." : "I-Individual", {{q("Discapacidad"), importe(k.discapacidad)}});
        h.salario(k.codigo, "D-Declarante", 30000);
        if (k.matrimonio) {
            h.conyuge(k.codigo, "1964-06-01");
            h.salario(k.codigo, "C-Cónyuge", 30000);
        }
        h.autonomica(k.codigo, "16", "D-Declarante", k.matrimonio ? "C-Cónyuge" : ".",
                     {{q("RehabilitacionDiscapacitadosRioja"), importe(2000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1429, k.conjunta}, {"A_", 1429, k.el}, {"B_", 1429, k.ella}}),
                  "")
            << k.codigo;
}

// Andalucía, taxpayers with a disability (Manual práctico de Renta 2024,
// Parte 2, p. 45): "150 euros por cada contribuyente que tenga la
// consideración de persona con discapacidad", a degree of 33 or more, with
// bases within 25.000 in an individual return (box 427). A son of 34 living
// with his widowed father files his own return on a salary of 15000 (a base
// within 25.000): 150 with a degree of 40 as with one of 70, none with 20.
// The father's own return has none: the son is no taxpayer of it.
TEST(DeduccionesRequisitoDiscapacidad, AndaluciaContribuyenteDesde33) {
    const struct {
        const char* codigo;
        int discapacidad;
        const char* suya;  // box 427 of the son's own return
    } casos[] = {
        {"ADH40", 40, "150.00"},  // p. 45: 33 or more
        {"ADH70", 70, "150.00"},  // p. 45: 150 whatever the degree above 33
        {"ADH20", 20, ""},        // p. 45: below 33 no disability
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "01", "1960-01-01", "V-Viudo", "I-Individual");
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q("1990-02-02")},
                                 {q("Discapacidad"), importe(k.discapacidad)},
                                 {q("RentasAnuales"), importe(15000)},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q("1-Hijo")},
                                 {q("Calcular"), kSi}});
        h.salario(k.codigo, "D-Declarante", 20000);
        h.salario(k.codigo, "1-Hijo", 15000);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"H1", 427, k.suya}, {"A_", 427, ""}}), "");
    }
}
