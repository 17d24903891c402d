// The increases of the other deductible expenses of employment (art. 19.2.f
// LIRPF) through the real run, as "vexcli calcular" computes a data folder:
// the 2000 for geographical mobility and the increase for an active worker
// with a disability belong only to the net yields of the jobs that give
// them, and when both concur "los rendimientos que limitan la cuantía a
// deducir por ambos conceptos es la resultante de la suma de los
// rendimientos que generan el derecho a deducir por uno o ambos conceptos"
// (the agency's 2024 manual, Tomo 1, chapter 3, don J.F.T.: «Límite de los
// gastos incrementados (1.000 + 800) = 1.800»).
//
// Singles born in 1980 of community 07, no social security: each row's net
// yield is its income. The 2000 of box 164 come off the whole yield, not off
// the rows that give the increases. The mobility increase goes first, within
// its rows; the disability increase takes what the rows of either leave.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

struct Empleo {
    double ingresos;
    bool movilidad;     // «Movilidad geográfica» Sí
    bool discapacidad;  // «Reducción por discapacidad» «Sí aplica»
};

struct Caso {
    const char* codigo;
    int discapacidad;  // the declarant's degree
    std::vector<Empleo> empleos;
    const char* c3;    // net yields
    const char* c165;  // mobility
    const char* c166;  // disability
    const char* c185;  // general base
    const char* fuente;
};

void anadir(const prueba::HogarPrueba& h, const Caso& k) {
    const QString codigo = q(k.codigo);
    h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1980-05-10")},
                                 {q("ComunidadAutonoma"), q("07")},
                                 {q("EstadoCivil"), q("S-Soltero")},
                                 {q("TributacionIRPF"), q("I-Individual")},
                                 {q("Discapacidad"), importe(k.discapacidad)}});
    for (const Empleo& t : k.empleos)
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                           {q("Calcular"), kSi},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(t.ingresos)},
                                           {q("MovilidadGeografica"), t.movilidad ? kSi : q("No")},
                                           {q("ClasesPasivas"), t.discapacidad ? q("0-Sí aplica") : q("1-No aplica")}});
}

}  // namespace

TEST(IncrementosGastosTrabajo, DentroDeLosRendimientosQueLosGeneran) {
    const Caso casos[] = {
        // Don J.F.T.: disability of 34 %, a job of 1000 and a new one of 800
        // with mobility, both with the disability increase, and 6000 of
        // unemployment benefit: 7800 - 2000 = 5800 left, of which the
        // increases take 1000 + 800 = 1800 (800 of mobility, 1000 of
        // disability); the 4000 left go in the reduction of art. 20 (7302).
        {"JFT", 34, {{1000, false, true}, {800, true, true}, {6000, false, false}}, "7800.00", "800.00", "1000.00",
         "", "manual, don J.F.T."},
        // The same with 22000 of benefit: 23800 - 2000 - 1800 = 20000, no
        // reduction of art. 20 above 19747.5.
        {"JFT22", 34, {{1000, false, true}, {800, true, true}, {22000, false, false}}, "23800.00", "800.00",
         "1000.00", "20000.00", "both increases, a benefit of 22000"},
        // Mobility alone: 23800 - 2000 - 800 of the new job = 21000.
        {"MOV22", 0, {{1000, false, false}, {800, true, false}, {22000, false, false}}, "23800.00", "800.00", "",
         "21000.00", "mobility alone, capped at the new job's 800"},
        // A new job that yields more than the 2000: 25000 - 2000 - 2000.
        {"MOV25", 0, {{25000, true, false}}, "25000.00", "2000.00", "", "21000.00", "mobility of a job above 2000"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, anadir);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        const QString codigo = q(k.codigo);
        EXPECT_EQ(s.casilla(codigo, q("A_"), 3), q(k.c3));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 164), q("2000.00"));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 165), q(k.c165));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 166), q(k.c166));
        EXPECT_EQ(s.casilla(codigo, q("A_"), 185), q(k.c185));
    }
}

// In a joint return "el importe total del gasto deducible por ese concepto
// será la cuantía que corresponda al contribuyente con mayor grado de
// discapacidad, con el límite de la suma de los rendimientos netos del
// trabajo" of the periods in which those with the right are active workers
// with a disability (the agency's Manual práctico de Renta 2024, Parte 1, p.
// 256); 3.500 from 33 % and 7.750 from 65 % (p. 255); the 2.000 of box 164
// once for the unit (p. 254). A married couple of community 07 born in
// 1980 and 1982, the joint taxation chosen, no social security: each row's
// net yield is its income, listed in row order (his row or hers first).
TEST(IncrementosGastosTrabajo, ElMayorGradoEnLaDeclaracionConjunta) {
    struct Empleo {
        const char* perceptor;
        double ingresos;
        bool incremento;  // «Reducción por discapacidad» «Sí aplica»
    };
    const struct Caso {
        const char* codigo;
        int suyo, deElla;  // degrees of the declarant and of the spouse
        std::vector<Empleo> empleos;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        // 30.000 - 2.000 - 7.750 = 20.250; his own 15.000 - 2.000 - 7.750,
        // hers 15.000 - 2.000 - 3.500.
        {"JM1", 70, 40, {{"D-Declarante", 15000, true}, {"C-Cónyuge", 15000, true}},
         {{"__", 166, "7750.00"}, {"__", 123, "20250.00"}, {"A_", 166, "7750.00"}, {"A_", 123, "5250.00"},
          {"B_", 166, "3500.00"}, {"B_", 123, "9500.00"}},
         "he 70 %, she 40 %, his row first: the 7.750 of the greater degree"},
        {"JM2", 70, 40, {{"C-Cónyuge", 15000, true}, {"D-Declarante", 15000, true}},
         {{"__", 166, "7750.00"}, {"__", 123, "20250.00"}},
         "the same with her row first"},
        {"JM3", 40, 40, {{"D-Declarante", 15000, true}, {"C-Cónyuge", 15000, true}},
         {{"__", 166, "3500.00"}, {"__", 123, "24500.00"}},
         "both 40 %: 3.500 once, 30.000 - 2.000 - 3.500"},
        // The rows with the increase yield 3.000 + 2.000 = 5.000, under the
        // 7.750; her 20.000 of a job without it add nothing to the limit:
        // 25.000 - 2.000 - 5.000 = 18.000.
        {"JM4", 70, 40,
         {{"D-Declarante", 3000, true}, {"C-Cónyuge", 2000, true}, {"C-Cónyuge", 20000, false}},
         {{"__", 166, "5000.00"}, {"__", 123, "18000.00"}},
         "within the sum of the net yields of the rows that give it"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        const QString codigo = q(k.codigo);
        g.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("EstadoCivil"), q("C-Casado")},
                                     {q("TributacionIRPF"), q("C-Conjunta")},
                                     {q("Discapacidad"), importe(k.suyo)}});
        g.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1982-03-03")},
                                 {q("NIF"), q("22222222J")},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Discapacidad"), importe(k.deElla)},
                                 {q("Calcular"), kSi}});
        for (const Empleo& t : k.empleos)
            g.fila(q("Rendimientos Trabajo"),
                   {{q("Codigo"), codigo},
                    {q("Calcular"), kSi},
                    {q("Perceptor"), q(t.perceptor)},
                    {q("Ingresos"), importe(t.ingresos)},
                    {q("ClasesPasivas"), t.incremento ? q("0-Sí aplica") : q("1-No aplica")}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(QLatin1Char('\n')).toStdString(), "") << k.fuente;
}
