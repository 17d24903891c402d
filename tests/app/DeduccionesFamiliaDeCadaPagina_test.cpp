// The family facts each page of the agency's «Manual práctico de Renta
// 2024, Parte 2, Deducciones autonómicas» reads in its own words, through
// the real run as "vexcli calcular" computes a data folder: a birth told on
// a row of the community beside its member row is one birth; a single-parent
// family as each page defines it; whose base, whose partner and which child
// a deduction counts. Every household is worked by hand from the page it
// cites, in each of its returns: the joint one ("__"), his or the single
// parent's ("A_") and hers ("B_").
//
// A salary S of 19747.50 or more is a base of S less 2000 (art. 19.2.f
// LIRPF), below it less the reduction of art. 20 LIRPF too.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A member row: `parentesco` as the screen keeps it ("Hijo/a", "Madre"), of
// `perceptor` ("." of both spouses), with `mas`.
struct Miembro {
    const char* parentesco;
    const char* nacimiento;
    const char* perceptor;
    prueba::Columnas mas;
};

// A row of the community's table held by `perceptor1` and `perceptor2`.
struct FilaAutonomica {
    const char* perceptor1;
    const char* perceptor2;
    prueba::Columnas columnas;
};

// The declarant (born on `nacimiento`, of `estadoCivil`, with `salarioEl`)
// of `comunidad`, joint taxation chosen so that every return is kept; a
// spouse born in 1982 with `salarioElla` where it is not negative. Box
// `casilla` of the joint return, his and hers ("" zero).
struct Caso {
    const char* codigo;
    const char* comunidad;
    const char* estadoCivil;
    const char* nacimiento;
    double salarioEl;
    double salarioElla;
    std::vector<Miembro> miembros;
    std::vector<FilaAutonomica> filas;
    int casilla;
    const char* conjunta, *el, *ella;
    const char* fuente;
    prueba::Columnas contribuyente = {};
    prueba::Columnas conyuge = {};
};

constexpr double kSinConyuge = -1;

void anadir(const prueba::HogarRegional& h, const Caso& k) {
    h.contribuyente(k.codigo, k.comunidad, k.nacimiento, k.estadoCivil, "C-Conjunta", k.contribuyente);
    h.salario(k.codigo, "D-Declarante", k.salarioEl);
    if (k.salarioElla >= 0) {
        h.conyuge(k.codigo, "1982-05-01", k.conyuge);
        if (k.salarioElla > 0) h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
    }
    for (const Miembro& m : k.miembros) {
        // The member's own columns go first: «Rentas anuales» 0 unless typed.
        prueba::Columnas c = m.mas;
        c.insert(c.end(), {{q("Codigo"), q(k.codigo)},
                           {q("Parentesco"), q(m.parentesco)},
                           {q("FechaNacimiento"), q(m.nacimiento)},
                           {q("Perceptor"), q(m.perceptor)},
                           {q("ImprimeRenta"), q(".")},
                           {q("Calcular"), prueba::kSi}});
        if (std::ranges::none_of(m.mas, [](const auto& x) { return x.first == q("RentasAnuales"); }))
            c.push_back({q("RentasAnuales"), importe(0)});
        h.fila(q("MiembrosUF"), c);
    }
    for (const FilaAutonomica& f : k.filas) h.autonomica(k.codigo, k.comunidad, f.perceptor1, f.perceptor2, f.columnas);
}

template <std::size_t N>
void comprobar(const Caso (&casos)[N]) {
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s =
        prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) { anadir(h, k); });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, k.ella), "")
            << k.codigo << ": " << k.fuente;
}

const char* const kHijo = "Hijo/a";

}  // namespace

// A birth typed on the community's row beside the child's member row is one
// birth: the family data count it, shared as they share the child.
//
// Madrid (box 1459, pp. 366-367): 721,70 a child, "En el caso de partos o
// adopciones múltiples ... se incrementará en 721,70 euros por cada hijo",
// and "Cuando los hijos nacidos o adoptados convivan con ambos padres y estos
// tributen de forma individual, el importe de la deducción se prorrateará
// por partes iguales"; bases within 30.930 apart (his 18.000) and 37.322,20
// jointly, the unit's within 61.860. Twins: 2 x (721,70 + 721,70) =
// 2.886,80, half 1.443,40.
// Región de Murcia (box 1824, p. 415): 100 the first child, "por mitad en la
// declaración de cada uno de los progenitores ... salvo que estos tributen
// presentando una única declaración conjunta"; bases within 30.000 apart and
// 50.000 jointly.
TEST(DeduccionesFamiliaDeCadaPagina, UnNacimientoSeCuentaUnaVez) {
    const Miembro nacido = {kHijo, "2024-03-01", ".", {}};
    const FilaAutonomica madridSuya = {"D-Declarante", ".", {{q("HijosMadrid"), importe(1)}}};
    const FilaAutonomica gemelos = {"D-Declarante", "C-Cónyuge",
                                    {{q("HijosMadrid"), importe(2)}, {q("PartoMultipleMadrid"), prueba::kSi}}};
    const FilaAutonomica murciaSuya = {
        "D-Declarante", ".", {{q("HijosNacidosEjerMurcia"), importe(1)}, {q("OrdenHijosNacidosMurcia"), importe(1)}}};
    const Caso casos[] = {
        {"MN1", "12", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {madridSuya}, 1459, "721.70", "360.85",
         "360.85", "Madrid, the child on his member row and on a row of his: halves (was 721,70 in his)"},
        {"MN2", "12", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {}, 1459, "721.70", "360.85", "360.85",
         "Madrid, the member row alone: halves, as before"},
        {"MN3", "12", "C-Casado", "1980-03-01", 20000, 15000, {nacido, nacido}, {gemelos}, 1459, "2886.80",
         "1443.40", "1443.40", "Madrid, twins on their member rows and a row of both: halves (was 2.886,80 in each)"},
        {"MN4", "12", "C-Casado", "1980-03-01", 20000, 15000, {}, {gemelos}, 1459, "2886.80", "1443.40", "1443.40",
         "Madrid, twins on a row of both alone: halves (was 2.886,80 in each)"},
        {"MN5", "12", "C-Casado", "1980-03-01", 20000, 15000, {}, {madridSuya}, 1459, "721.70", "721.70", "",
         "Madrid, a row of his alone, no member row: his, as before"},
        {"UN1", "13", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {murciaSuya}, 1824, "100.00", "50.00", "50.00",
         "Murcia, the child on his member row and on a row of his: halves (was 100 in his)"},
        {"UN2", "13", "C-Casado", "1980-03-01", 20000, 15000, {nacido}, {}, 1824, "100.00", "50.00", "50.00",
         "Murcia, the member row alone: halves, as before"},
    };
    comprobar(casos);
}
