// Who may apply a regional deduction, where the law names the taxpayers it
// is for: a tenant of 65 who does not work, the employer of a household in
// one of three cases, a taxpayer widowed this year or in the two before. As
// the agency's «Manual práctico de Renta 2024, Parte 2» gives them, through
// the real run as "vexcli calcular" computes a data folder; every household
// is worked by hand from the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

// Illes Balears, rent of the habitual dwelling (box 1863, p. 123): 15 % of
// the rent, at most 530, for tenants who "Sean mayores de 65 años y no
// ejerzan ninguna actividad laboral o profesional", within 33.000 of bases
// (p. 125). A single tenant paying 6.000 (15 % is 900): of 65 or of 69 with a
// salary of 25.000 that bears his Social Security contributions of 1.587,50
// (base 21.412,50), nothing; of 67 whose only income is his professional
// activity, nothing; of 70 living on a pension of 20.000, which bears none,
// 530.
TEST(DeduccionesQuienPuedeAplicar, AlquilerBalearDeMayoresQueNoTrabajan) {
    enum class Renta { Salario, Actividad, Pension };
    const struct {
        const char* codigo;
        const char* nacimiento;
        Renta renta;
        const char* deduccion;
        const char* fuente;
    } casos[] = {
        {"BT65", "1959-03-01", Renta::Salario, "", "65, a salary: he works"},
        {"BT69", "1955-03-01", Renta::Salario, "", "69, a salary: he works"},
        {"BA67", "1957-03-01", Renta::Actividad, "", "67, a professional activity: he works"},
        {"BP70", "1954-03-01", Renta::Pension, "530.00", "70, a pension: 15 % of 6.000 within 530"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "04", k.nacimiento, "S-Soltero", "I-Individual");
        switch (k.renta) {
        case Renta::Salario:
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(k.codigo)},
                                               {q("Perceptor"), q("D-Declarante")},
                                               {q("Ingresos"), importe(25000)},
                                               {q("SeguridadSocial"), importe(1587.50)},
                                               {q("Calcular"), kSi}});
            break;
        case Renta::Actividad: prueba::negocio(h, k.codigo, "D-Declarante", 30000, 8000); break;
        case Renta::Pension: h.salario(k.codigo, "D-Declarante", 20000); break;
        }
        h.autonomica(k.codigo, "04", "D-Declarante", ".", {{q("AlquilerViviendaBaleares"), importe(6000)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1863, k.deduccion}}), "");
    }
}

// Cantabria, domestic help (box 3464, p. 220): 20 % of the employer's
// contributions, at most 300, for the holder of the household in one of
// three cases: "uno o más hijos menores de edad y los dos perciban rentas del
// trabajo o rendimientos de actividades económicas"; "una familia
// monoparental con uno o más hijos en la que el progenitor perciba rentas del
// trabajo ..."; or he or his spouse "sea de edad igual o superior a 75 años".
// He pays 1.500 of contributions (20 % is 300), joint taxation chosen.
TEST(DeduccionesQuienPuedeAplicar, AyudaDomesticaCantabraEnSusTresSupuestos) {
    const struct {
        const char* codigo;
        const char* estadoCivil;
        const char* nacimientoEl;
        const char* nacimientoElla;  // nullptr: no spouse
        double salarioEl, salarioElla, interesesEl;
        const char* hijo;  // the birth of a son of both, nullptr none
        const char *conjunta, *el;
        const char* fuente;
    } casos[] = {
        {"CAD50", "C-Casado", "1974-03-01", "1974-06-01", 30000, 0, 0, nullptr, "", "",
         "a couple of 50 without children, only he earns: none of the three"},
        {"CADH2", "C-Casado", "1984-03-01", "1984-06-01", 30000, 20000, 0, "2014-03-01", "300.00", "300.00",
         "a son of 10 and both earn: 300"},
        {"CADH1", "C-Casado", "1984-03-01", "1984-06-01", 30000, 0, 0, "2014-03-01", "", "",
         "a son of 10, only he earns: none"},
        {"CADM", "D-Divorciado", "1984-03-01", nullptr, 30000, 0, 0, "2014-03-01", "300.00", "300.00",
         "a single-parent family whose father earns: 300"},
        {"CADS", "S-Soltero", "1974-03-01", nullptr, 30000, 0, 0, nullptr, "", "",
         "a single man of 50 without children: none"},
        {"CAD76", "C-Casado", "1948-03-01", "1954-06-01", 0, 0, 20000, nullptr, "300.00", "300.00",
         "he of 76 on his interest: 300, whatever the income"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "06", k.nacimientoEl, k.estadoCivil, "C-Conjunta");
        if (k.nacimientoElla) h.conyuge(k.codigo, k.nacimientoElla);
        if (k.salarioEl > 0) h.salario(k.codigo, "D-Declarante", k.salarioEl);
        if (k.salarioElla > 0) h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
        if (k.interesesEl > 0) h.intereses(k.codigo, "D-Declarante", k.interesesEl);
        if (k.hijo) h.hijo(k.codigo, k.hijo);
        h.autonomica(k.codigo, "06", "D-Declarante", ".",
                     {{q("AyudaDomesticaCantabria"), importe(1500)},
                      {q("CodigoSSDomesticaCantabria"), q("39123456789")}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 3464, k.conjunta}, {"A_", 3464, k.el}}), "");
    }
}

// Cataluña, widowhood (box 1528, p. 296): 150, or 300 with a descendant
// giving the minimum, "en el ejercicio en el que el contribuyente haya
// quedado viudo y a los dos ejercicios siguientes", whose year the return
// states (p. 297): widowed in 2022 or 2024, 150; in 2023 with a son of 10,
// 300; in 2021 or 2015, or with the year left blank, nothing, and the blank
// year is told.
TEST(DeduccionesQuienPuedeAplicar, ViudedadCatalanaEnSuAnoYLosDosSiguientes) {
    const struct {
        const char* codigo;
        int ejercicio;  // 0 left blank
        bool hijo;
        const char* deduccion;
    } casos[] = {{"CV22", 2022, false, "150.00"}, {"CV24", 2024, false, "150.00"}, {"CVH23", 2023, true, "300.00"},
                 {"CV21", 2021, false, ""},       {"CV15", 2015, false, ""},       {"CV0", 0, false, ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "09", "1970-03-01", "V-Viudo", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 25000);
        if (k.hijo) h.hijo(k.codigo, "2014-03-01", "D-Declarante");
        h.autonomica(k.codigo, "09", "D-Declarante", ".",
                     {{q("ContribuyenteViudoCatalunya"), kSi},
                      {q("EjercicioViudedadCatalunya"), importe(k.ejercicio)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1528, k.deduccion}}), "") << k.codigo;
    EXPECT_TRUE(s.errores.contains(q("CV0: ATENCIÓN")) &&
                s.errores.contains(q("está vacío: la deducción de quien ha quedado viudo")))
        << s.errores.toStdString();
    EXPECT_FALSE(s.errores.contains(q("CV22: ATENCIÓN"))) << s.errores.toStdString();
}
