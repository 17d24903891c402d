// The family minimums and the state family deductions as the agency's 2024
// manual (Manual práctico de Renta 2024, Parte 1) words their limits, through
// the real run: the annuities to a child whose minimum the payer takes.
// Every household is worked out by hand from the manual's words, as each
// case says.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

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
    h.fila(q("MiembrosUF"), prueba::con({{q("Codigo"), q(codigo)},
                                         {q("Parentesco"), q(parentesco)},
                                         {q("FechaNacimiento"), q(nacimiento)},
                                         {q("RentasAnuales"), importe(0)},
                                         {q("Perceptor"), q(".")},
                                         {q("ImprimeRenta"), q(".")},
                                         {q("Calcular"), kSi}},
                                        mas));
}

// The boxes of `codigo` that differ from `esperadas`, one a line ("" none).
std::string distintas(const prueba::SalidaCalculo& s, const char* codigo,
                      std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas) {
    return s.distintas(q(codigo), esperadas).join(u'\n').toStdString();
}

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
