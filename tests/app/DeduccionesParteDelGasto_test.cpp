// Regional deductions where each spouse filing apart takes a share of the
// couple's expense against a share of the limit, and the joint return the
// whole expense against the whole limit: joint "__", his "A_" and hers
// "B_". Households worked by hand from the agency's «Manual práctico de
// Renta 2024, Parte 2, Deducciones autonómicas»; each case cites its page.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A row of the couple's regional table: its holders and its columns.
struct FilaDeLaPareja {
    const char* titular1;  // "D-Declarante", "C-Cónyuge"
    const char* titular2;  // "." for none
    prueba::Columnas columnas;
};

// A married couple of `comunidad` born in 1980 and 1982, he with a salary of
// 20000 and she of 18000 (both earn, each base well below every limit),
// with the rows of `tabla` and, when `hijo` names a birth date, a son of
// both without income; the joint taxation chosen, so that the joint return
// is kept with the two individual ones.
void pareja(const prueba::HogarPrueba& h, const char* codigo, const char* comunidad, const char* tabla,
            const std::vector<FilaDeLaPareja>& filas, const char* hijo = nullptr) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                 {q("FechaNacimiento"), q("1980-03-01")},
                                 {q("ComunidadAutonoma"), q(comunidad)},
                                 {q("EstadoCivil"), q("C-Casado")},
                                 {q("TributacionIRPF"), q("C-Conjunta")}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("FechaNacimiento"), q("1982-03-01")},
                             {q("NIF"), q("12345678Z")},
                             {q("Calcular"), kSi}});
    if (hijo)
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q(hijo)},
                                 {q("Perceptor"), q(".")},
                                 {q("Calcular"), kSi}});
    for (const auto& [perceptor, salario] : {std::pair{"D-Declarante", 20000.0}, std::pair{"C-Cónyuge", 18000.0}})
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                           {q("Perceptor"), q(perceptor)},
                                           {q("Ingresos"), importe(salario)},
                                           {q("Calcular"), kSi}});
    for (const FilaDeLaPareja& f : filas) {
        prueba::Columnas c = f.columnas;
        c.push_back({q("Codigo"), q(codigo)});
        c.push_back({q("Perceptor1"), q(f.titular1)});
        c.push_back({q("Perceptor2"), q(f.titular2)});
        c.push_back({q("Calcular"), kSi});
        h.fila(q(tabla), c);
    }
}

prueba::Columnas ayudaDomestica(double cotizaciones) {
    return {{q("AyudaDomesticaCantabria"), importe(cotizaciones)},
            {q("CodigoSSDomesticaCantabria"), q("39123456789")}};
}

// A couple's household and what each of its returns gives in the boxes
// looked at: jointly, his and hers ("" zero).
struct CasoPareja {
    const char* codigo;
    std::vector<FilaDeLaPareja> filas;
    const char* conjunta;
    const char* suya;
    const char* de_ella;
};

// Calculates the couples of `casos` of `comunidad` (rows of its table
// "Autonomicas" + comunidad; each with a son born on `hijo` when it names
// a date) in one run and checks each box of `casillas` in their three
// returns.
template <std::size_t N>
void comprobarParejas(const CasoPareja (&casos)[N], const char* comunidad, std::initializer_list<int> casillas,
                      const char* hijo = nullptr) {
    const std::string tabla = std::string("Autonomicas") + comunidad;
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s =
        prueba::calcularCasos(h, casos, [&](const prueba::HogarPrueba& g, const CasoPareja& k) {
            pareja(g, k.codigo, comunidad, tabla.c_str(), k.filas, hijo);
        });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const CasoPareja& k : casos)
        for (int casilla : casillas) {
            const auto distintas = s.distintas(
                q(k.codigo), {{"__", casilla, k.conjunta}, {"A_", casilla, k.suya}, {"B_", casilla, k.de_ella}});
            EXPECT_TRUE(distintas.isEmpty()) << k.codigo << ": " << distintas.join(q("; ")).toStdString();
        }
}

}  // namespace

namespace {

prueba::Columnas honorarios(double cantidad) {
    return {{q("GastosEnfermedadCanarias"), importe(cantidad)}, {q("NIF"), q("B12345674")}};
}

}  // namespace

// Canarias, illness expenses (box 1578): "El 12 por 100 de los gastos y
// honorarios profesionales abonados ... por la prestación de servicios
// realizada por quienes tengan la condición de profesionales médicos o
// sanitarios", limited to "500 euros en tributación individual y 700 euros en
// tributación conjunta" (p. 193); "si se trata de matrimonios en régimen de
// gananciales las cantidades satisfechas se atribuirán a ambos cónyuges por
// partes iguales, por lo que ambos padres podrían aplicar la deducción sobre
// la mitad de las cantidades satisfechas" (p. 194): a row of both spouses is
// such a couple's expense. The couple's bases are below 45500 apart and
// 60500 jointly. Fees of 4000 for their son in one row of both: 12 % of 4000
// = 480 jointly, 12 % of each half = 240 apart; typed as a row of each, 2000
// and 2000, the same; paid by him alone, 480 in his return; 10000 of both:
// 1200 limited to 700 jointly, 12 % of 5000 = 600 limited to 500 apart.
TEST(DeduccionesParteDelGasto, EnfermedadDeUnMatrimonioCanarioEnGananciales) {
    const CasoPareja casos[] = {
        {"E1", {{"D-Declarante", "C-Cónyuge", honorarios(4000)}}, "480.00", "240.00", "240.00"},
        {"E2", {{"D-Declarante", ".", honorarios(2000)}, {"C-Cónyuge", ".", honorarios(2000)}}, "480.00", "240.00",
         "240.00"},
        {"E3", {{"D-Declarante", ".", honorarios(4000)}}, "480.00", "480.00", ""},
        {"E4", {{"D-Declarante", "C-Cónyuge", honorarios(10000)}}, "700.00", "500.00", "500.00"},
    };
    comprobarParejas(casos, "05", {1578});
}

// Cantabria, domestic help: 20 % of the contributions, limit 300, for a
// couple with a minor child who both earn (p. 220): theirs is a son of 10.
// When both spouses were employers of the same person, or of others one
// after the other, "se prorrateará por mitades la suma de los pagos
// realizados por ambos y el límite de 300 euros anuales" (p. 221): 3000 of
// both give each spouse 20 % of 1500 = 300, limited to 150; the same 3000
// paid 2000 by him and 1000 by her is still 1500 each. The joint return
// takes 20 % of 3000 = 600, limited to 300. A husband who alone employs her
// keeps his 300 (only "quien figure como empleador", p. 220). Box 3464 and
// the community's total 1597.
TEST(DeduccionesParteDelGasto, AyudaDomesticaDeCantabria) {
    const CasoPareja casos[] = {
        {"A1", {{"D-Declarante", "C-Cónyuge", ayudaDomestica(3000)}}, "300.00", "150.00", "150.00"},
        {"A2", {{"D-Declarante", ".", ayudaDomestica(2000)}, {"C-Cónyuge", ".", ayudaDomestica(1000)}},
         "300.00", "150.00", "150.00"},
        {"A3", {{"D-Declarante", ".", ayudaDomestica(3000)}}, "300.00", "300.00", ""},
    };
    comprobarParejas(casos, "06", {3464, 1597}, "2014-03-01");
}

// Galicia, new technologies: 30 % of the fees of a high-speed line, at most
// 100 "tanto en tributación individual como en conjunta" (p. 345); a line of
// a married couple gives each spouse at most 50, "con independencia de que
// el contrato esté a nombre de uno solo de ellos", while "si cada uno de los
// cónyuges es titular de una línea, cada uno de ellos podrá aplicar la
// totalidad" (p. 346). Fees of 200 of both: each return 30 % of its 100 =
// 30, the joint one 60; 400 of both: 60 each, limited to 50, the joint 120
// limited to 100; 200 of his line alone: 60 his, 60 jointly. Box 1602.
TEST(DeduccionesParteDelGasto, NuevasTecnologiasDeGalicia) {
    const auto cuotas = [](double pagado) { return prueba::Columnas{{q("NuevasTecnologiasGalicia"), importe(pagado)}}; };
    const CasoPareja casos[] = {
        {"N1", {{"D-Declarante", "C-Cónyuge", cuotas(200)}}, "60.00", "30.00", "30.00"},
        {"N2", {{"D-Declarante", "C-Cónyuge", cuotas(400)}}, "100.00", "50.00", "50.00"},
        {"N3", {{"D-Declarante", ".", cuotas(200)}}, "60.00", "60.00", ""},
    };
    comprobarParejas(casos, "11", {1602});
}
