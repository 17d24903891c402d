// A regional deduction that two spouses may share is divided only between
// those who have the right to it: a spouse whose own base (or age) leaves
// the other without the right takes the whole amount, or the whole limit, in
// his own return (Manual práctico de Renta 2024, Parte 2, each row's page).
// Each household is a married couple of the community, both with a salary,
// the deduction's row, child or title of both; its twin with both spouses
// entitled keeps the halves. Every household is checked in its three
// returns: joint ("__"), his ("A_") and hers ("B_").
//
// A salary S gives S - 2000 (art. 19.2.f LIRPF) less the reduction of art.
// 20 LIRPF on the yield S (Manual práctico de Renta 2024, Parte 1, p. 258:
// 7302 up to 14852, 7302 - 1.75 x the excess up to 17673.52, 2364.34 - 1.14 x
// the excess up to 19747.50, none above): 14000 gives a base of 4698, 15000
// gives 5957, 18000 gives 14007.85, 22000 gives 20000, 36000 gives 34000. A
// joint return takes the reduction once, on the spouses' yields together:
// 15000 and 14000 give 27000.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// A field of the deduction's row of both spouses.
struct Campo {
    const char* columna = nullptr;
    double valor = 0;
};

struct Matrimonio {
    const char* codigo;
    const char* comunidad;  // "01" Andalucía ...
    double salarioEl, salarioElla;
    const char* tabla;               // the community's row of both spouses ("" none) ...
    Campo campos[3];                 // ... and its fields
    const char* hijos[3];            // birth dates of the children of both
    const char* familiaNumerosa;     // the title's category ("" none) ...
    int ascendientes;                // ... and its number of ascendants (0: not typed)
    int casilla;
    const char* conjunta, *el, *ella;  // the box in each return ("" zero)
    const char* fuente;
};

void anadir(const prueba::HogarPrueba& h, const Matrimonio& k) {
    const QString codigo = q(k.codigo);
    prueba::Columnas contribuyente = {{q("Codigo"), codigo},
                                      {q("FechaNacimiento"), q("1990-03-01")},
                                      {q("ComunidadAutonoma"), q(k.comunidad)},
                                      {q("EstadoCivil"), q("C-Casado")},
                                      {q("NIF"), q("11111111H")}};
    if (*k.familiaNumerosa) {
        contribuyente.push_back({q("NumeroFamiliaNumerosa"), q("01/123456")});
        contribuyente.push_back({q("CategoriaFamiliaNumerosa"), q(k.familiaNumerosa)});
        if (k.ascendientes > 0) contribuyente.push_back({q("NumeroAscendientes"), importe(k.ascendientes)});
    }
    h.fila(q("Contribuyentes"), contribuyente);
    h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("FechaNacimiento"), q("1991-05-01")},
                             {q("NIF"), q("22222222J")},
                             {q("Calcular"), kSi}});
    for (const char* nacimiento : k.hijos) {
        if (!nacimiento) break;
        h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q(nacimiento)},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")},
                                 {q("Calcular"), kSi}});
    }
    for (const auto& [perceptor, salario] : {std::pair{"D-Declarante", k.salarioEl}, std::pair{"C-Cónyuge", k.salarioElla}})
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                           {q("Perceptor"), q(perceptor)},
                                           {q("Ingresos"), importe(salario)},
                                           {q("Calcular"), kSi}});
    if (!*k.tabla) return;
    prueba::Columnas fila = {{q("Codigo"), codigo},
                             {q("Perceptor1"), q("D-Declarante")},
                             {q("Perceptor2"), q("C-Cónyuge")},
                             {q("Calcular"), kSi}};
    for (const Campo& c : k.campos)
        if (c.columna) fila.push_back({q(c.columna), importe(c.valor)});
    h.fila(q(k.tabla), fila);
}

void comprobar(const prueba::SalidaCalculo& s, const Matrimonio& k) {
    SCOPED_TRACE(k.fuente);
    const QString codigo = q(k.codigo);
    EXPECT_EQ(s.casilla(codigo, q("__"), k.casilla).toStdString(), k.conjunta) << "conjunta";
    EXPECT_EQ(s.casilla(codigo, q("A_"), k.casilla).toStdString(), k.el) << "él";
    EXPECT_EQ(s.casilla(codigo, q("B_"), k.casilla).toStdString(), k.ella) << "ella";
}

}  // namespace

// The other spouse has no right, so the one entitled takes the whole amount
// (or the whole limit) in his own return; the twin with both entitled keeps
// the halves.
TEST(RepartoEntreConDerecho, ElOtroConyugeSinDerecho) {
    const Matrimonio casos[] = {
        // Birth (p. 40): 200 a child, bases "no superior a" 25000 / 30000. He
        // 14007.85, she 34000, jointly above 30000: all 200 his.
        {"AN1", "01", 18000, 36000, "", {}, {"2024-03-10"}, "", 0, 784, "", "200.00", "",
         "Andalucía, nacimiento, ella por encima de 25000 (p. 40)"},
        // Both entitled (5957 and 4698; jointly 27000): 100 + 100, 200 jointly.
        {"AN2", "01", 15000, 14000, "", {}, {"2024-03-10"}, "", 0, 784, "200.00", "100.00", "100.00",
         "Andalucía, nacimiento, ambos con derecho (p. 40)"},
        // The same birth typed on the regional screen.
        {"AN3", "01", 18000, 36000, "Autonomicas01", {{"NumeroHijosAyudaAndalucia", 1}}, {}, "", 0, 784, "", "200.00", "",
         "Andalucía, nacimiento en la pantalla autonómica (p. 40)"},
        // International adoption (p. 41): 600 a child, bases up to 80000 /
        // 100000. He 48000, she 98000, jointly above 100000.
        {"AN4", "01", 50000, 100000, "Autonomicas01", {{"AdopcionInternacionalAndalucia", 1}}, {}, "", 0, 426, "",
         "600.00", "", "Andalucía, adopción internacional, ella por encima de 80000 (p. 41)"},
        // Both entitled (38000 and 48000; jointly within 100000).
        {"AN5", "01", 40000, 50000, "Autonomicas01", {{"AdopcionInternacionalAndalucia", 1}}, {}, "", 0, 426, "600.00",
         "300.00", "300.00", "Andalucía, adopción internacional, ambos con derecho (p. 41)"},
        // Large family of the general category (p. 43): 200, "íntegramente"
        // to the spouse whose partner's base is above 25000.
        {"AN6", "01", 18000, 36000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 775, "",
         "200.00", "", "Andalucía, familia numerosa, ella por encima de 25000 (p. 43)"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, anadir);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
}

// A joint return is never divided: the large family of two spouses filing
// jointly takes the whole amount, each spouse's own return half of it
// (Andalucía, p. 43: "se distribuirán por partes iguales cuando ... se
// presenten declaraciones individuales").
TEST(RepartoEntreConDerecho, LaConjuntaNoSeDivide) {
    const Matrimonio casos[] = {
        {"AN7", "01", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 2, 775, "200.00",
         "100.00", "100.00", "Andalucía, familia numerosa general de dos ascendientes (p. 43)"},
        {"AN8", "01", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "E-Especial", 2, 775, "400.00",
         "200.00", "200.00", "Andalucía, familia numerosa especial de dos ascendientes (p. 43)"},
        // The title without its number of ascendants: the spouses' own.
        {"AN9", "01", 15000, 14000, "", {}, {"2010-01-01", "2012-01-01", "2014-01-01"}, "G-General", 0, 775, "200.00",
         "100.00", "100.00", "Andalucía, familia numerosa sin número de ascendientes (p. 43)"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, anadir);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Matrimonio& k : casos) comprobar(s, k);
}
