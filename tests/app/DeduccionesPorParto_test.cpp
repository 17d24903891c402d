// Regional deductions that go by birth, not by the newborns of the year: the
// amount depends on how many children each birth or adoption brought, and
// two births of one child each are two single births. Through the real run
// as "vexcli calcular" computes a data folder; every household is worked by
// hand from the agency's «Manual práctico de Renta 2024, Parte 2», citing its
// page, in the joint return "__" and each spouse's own, "A_" and "B_".
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

// Castilla-La Mancha, birth or adoption (box 146, from the family data):
// "100 euros en el caso de partos o adopciones de un hijo; 500 euros ... de
// dos hijos; 900 euros ... de tres o más hijos"; "Lo que genera el derecho a
// cada una de estas deducciones es el número de hijos en cada parto y no el
// número de nacimientos durante el ejercicio, de modo que ... si en el año se
// produce más de un parto corresponderá una deducción de 100 euros por cada
// uno si es de un solo hijo" (p. 222). Each parent of a child of both applies
// half, by "las normas para la aplicación del mínimo por descendientes" (p.
// 222). A husband earning 20000 (base 18000, apart and jointly, within 27000
// and 36000) and a wife without income.
TEST(DeduccionesPorParto, CastillaLaManchaPorCadaParto) {
    const struct {
        const char* codigo;
        std::vector<std::pair<const char*, const char*>> hijos;  // birth, adoption
        const char* conjunta;
        const char* cadaConyuge;
    } casos[] = {
        // One birth of one child: 100, 50 to each parent.
        {"UNO", {{"2024-02-10", nullptr}}, "100.00", "50.00"},
        // A birth in January and an adoption in October: two births of one
        // child, 100 + 100, 50 + 50 to each parent.
        {"DOS", {{"2024-01-15", nullptr}, {"2022-05-01", "2024-10-10"}}, "200.00", "100.00"},
        // Twins: one birth of two, 500; 250 to each.
        {"GEMELOS", {{"2024-03-10", nullptr}, {"2024-03-10", nullptr}}, "500.00", "250.00"},
        // Triplets: one birth of three, 900; 450 to each.
        {"TRILLIZOS", {{"2024-04-04", nullptr}, {"2024-04-04", nullptr}, {"2024-04-04", nullptr}}, "900.00",
         "450.00"},
        // Twins and then an adoption of one: 500 + 100; 300 to each.
        {"GEMYADOP", {{"2024-03-10", nullptr}, {"2024-03-10", nullptr}, {"2021-07-07", "2024-11-20"}}, "600.00",
         "300.00"},
        // Two children adopted the same day: one adoption of two, 500.
        {"ADOPDOS", {{"2020-01-01", "2024-06-01"}, {"2021-02-02", "2024-06-01"}}, "500.00", "250.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "07", "1980-03-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1981-04-04");
        h.salario(k.codigo, "D-Declarante", 20000);
        for (const auto& [nacimiento, adopcion] : k.hijos)
            h.hijo(k.codigo, nacimiento, ".",
                   adopcion ? prueba::Columnas{{q("FechaAdopcion"), q(adopcion)}} : prueba::Columnas{});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 146, k.conjunta}, {"A_", 146, k.cadaConyuge}, {"B_", 146, k.cadaConyuge}}),
                  "")
            << k.codigo;
}
