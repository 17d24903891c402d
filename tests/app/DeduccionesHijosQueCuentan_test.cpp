// Which descendants a regional deduction counts where its law says "hijos",
// through the real run as "vexcli calcular" computes a data folder: a
// grandchild or a fostered minor gives the descendant minimum (art. 58.1
// LIRPF assimilates the fostered) without being a son or daughter, a
// spouse's son of an earlier marriage is no child of the other spouse, and an
// adult child with a disability is no "hijo menor de edad". Households worked
// by hand from the agency's «Manual práctico de Renta 2024, Parte 2,
// Deducciones autonómicas», each case citing its page; every return filed is
// looked at: the joint one ("__"), his ("A_") and hers ("B_").
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

struct Descendiente {
    const char* parentesco;  // as the family screen stores it
    const char* nacimiento;
    prueba::Columnas mas;    // more columns of the member row
    const char* perceptor = ".";  // "." a child of both spouses
};

struct Caso {
    const char* codigo;
    std::vector<Descendiente> descendientes;
    const char* conjunta, *el, *ella;  // the box in each return ("" zero)
    const char* fuente;
};

// The box of each case in its joint return and in each spouse's.
template <std::size_t N>
void comprobar(const prueba::SalidaCalculo& s, const Caso (&casos)[N], int casilla) {
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", casilla, k.conjunta}, {"A_", casilla, k.el}, {"B_", casilla, k.ella}}),
                  "")
            << k.codigo << ": " << k.fuente;
}

void descendientes(const prueba::HogarRegional& h, const Caso& k) {
    for (const Descendiente& d : k.descendientes) h.pariente(k.codigo, d.parentesco, d.nacimiento, d.perceptor, d.mas);
}

// Galicia's two children (box 3007) of each case: a married couple filing
// jointly and apart, he earning 30000 and she 20000, and the descendants.
template <std::size_t N>
void comprobarDosHijosDeGalicia(const Caso (&casos)[N]) {
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) {
        h.contribuyente(k.codigo, "11", "1970-03-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1972-05-01");
        descendientes(h, k);
        h.salario(k.codigo, "D-Declarante", 30000);
        h.salario(k.codigo, "C-Cónyuge", 20000);
    });
    comprobar(s, casos, 3007);
}

const prueba::Columnas kAcogido = {{q("OtrasFiliaciones"), q("1-Por razón de tutela o acogimiento")}};

}  // namespace

// Galicia, families with two children (Decreto Legislativo 1/2011, art.
// 5.Tres.1; p. 338): 250 to those who "tengan dos hijos que generen a su favor
// el derecho a la aplicación del correspondiente mínimo por descendientes ...
// solo es aplicable en caso de hijos" (box 3007), "prorrateado entre ellos por
// partes iguales" between the parents of the same children (p. 339): 125 in
// each spouse's own return. A married couple of Galicia, he earning 30000 and
// she 20000 (no income limit applies, no large-family title), with two
// descendants living with both, each giving the minimum. An adopted child is
// a child; a grandchild and a minor in foster care are not.
TEST(DeduccionesHijosQueCuentan, GaliciaDosHijosSinNietosNiAcogidos) {
    const Caso casos[] = {
        {"GH1", {{"Hijo/a", "2012-01-01", {}}, {"Hijo/a", "2014-01-01", {}}}, "250.00", "125.00", "125.00",
         "two children of both (pp. 338-339)"},
        {"GH2", {{"Hijo/a", "2012-01-01", {}}, {"Hijo/a", "2016-01-01", {{q("FechaAdopcion"), q("2019-05-01")}}}},
         "250.00", "125.00", "125.00", "a child and an adopted child (p. 338)"},
        {"GH3", {{"Hijo/a", "2012-01-01", {}}, {"Otros", "2014-01-01", {}}}, "", "", "",
         "a child and a grandchild: one child (p. 338, solo hijos)"},
        {"GH4", {{"Hijo/a", "2012-01-01", {}}, {"Otros", "2014-01-01", kAcogido}}, "", "", "",
         "a child and a minor in foster care: one child (p. 338, solo hijos)"},
    };
    comprobarDosHijosDeGalicia(casos);
}

// The same deduction in the spouses' own returns (p. 339): "Cuando más de un
// contribuyente tenga derecho a la aplicación de la deducción respecto de los
// mismos descendientes, su importe será prorrateado entre ellos por partes
// iguales". His son of an earlier marriage and their daughter: he has two
// children with the minimum, she one (his son gives her no minimum), so he
// takes the whole 250 and she nothing; jointly 250. With her own daughter too,
// each spouse has two children, one of them common: 125 each, 250 jointly.
TEST(DeduccionesHijosQueCuentan, GaliciaDosHijosProrrateadosEntreLosQueTienenDerecho) {
    const Caso casos[] = {
        {"GD1", {{"Hijo/a", "2010-01-01", {}, "D-Declarante"}, {"Hijo/a", "2016-01-01", {}}}, "250.00", "250.00", "",
         "his son and a daughter of both: she has one child (p. 339)"},
        {"GD2",
         {{"Hijo/a", "2010-01-01", {}, "D-Declarante"}, {"Hijo/a", "2012-01-01", {}, "C-Cónyuge"},
          {"Hijo/a", "2016-01-01", {}}},
         "250.00", "125.00", "125.00", "his son, her daughter and a daughter of both: both have the right (p. 339)"},
    };
    comprobarDosHijosDeGalicia(casos);
}

// Galicia, rent of the habitual dwelling (Decreto Legislativo 1/2011, art.
// 5.Siete; p. 344): 10 % of the rent, at most 300 a contract; "si se tienen
// dos o más hijos menores de edad", 20 % and at most 600 (box 1505), for a
// tenant of 35 or less with bases of at most 22000 (p. 345). A single mother
// born on 01-03-1989 (35 on 31-12-2024) earning 22000 (base 20000) who rents
// her home for 4000 and files jointly with her children (her own return "A_"
// too): with a daughter of 5 and a son of 10, 20 % of 4000 = 800, capped at
// 600; with a daughter of 5 and a son of 18 with a disability of 40 (he gives
// the minimum, but is no minor), 10 % = 400, capped at 300.
TEST(DeduccionesHijosQueCuentan, GaliciaAlquilerConDosHijosMenoresDeEdad) {
    const Caso casos[] = {
        {"GA1", {{"Hijo/a", "2019-01-01", {}}, {"Hijo/a", "2014-01-01", {}}}, "600.00", "600.00", "",
         "two children under 18 (p. 344)"},
        {"GA2", {{"Hijo/a", "2019-01-01", {}}, {"Hijo/a", "2006-02-01", {{q("Discapacidad"), importe(40)}}}}, "300.00",
         "300.00", "", "a child under 18 and one of 18 with a disability (p. 344, hijos menores de edad)"},
    };
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) {
        h.contribuyente(k.codigo, "11", "1989-03-01", "S-Soltero", "C-Conjunta");
        descendientes(h, k);
        h.salario(k.codigo, "D-Declarante", 22000);
        h.autonomica(k.codigo, "11", "D-Declarante", ".", {{q("AlquilerViviendaGalicia"), importe(4000)}});
    });
    comprobar(s, casos, 1505);
}
