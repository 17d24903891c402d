// A code's returns are its own: calculated alone, first or last in a batch,
// after any other code, it stores the same boxes and says the same warnings.
// Nothing the readers set for one taxpayer may reach the next.
#include "app/BasesPrograma.h"
#include "app/CalculoCarpeta.h"
#include "app/CarpetaAbierta.h"
#include "bench/Generador.h"
#include "calc/run/CalculoCompleto.h"
#include "db/BaseDatos.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// What a run left of each code: its stored lines, then its warnings (or why
// it was not calculated).
using PorCodigo = std::map<QString, QStringList>;

void anotar(PorCodigo& r, const calc::ResultadoCodigo& x) {
    if (!x.calculado) r[x.codigo] << QStringLiteral("no calculado: ") + x.motivo;
    r[x.codigo] += calc::LineasAvisos(x);
}

PorCodigo enLote(const CarpetaAbierta& carpeta, const QStringList& codigos) {
    PorCodigo r;
    int ok = -1;
    for (const calc::ResultadoCodigo& x : calc::CalcularCodigos(
             carpeta.bases(), codigos, ok, QString(),
             [&](const QString& c) { r[c] = calc::LineasResultados(BDTemporal(), c); }))
        anotar(r, x);
    return r;
}

PorCodigo unoAUno(const CarpetaAbierta& carpeta, const QStringList& codigos) {
    PorCodigo r;
    for (const QString& c : codigos) {
        const PorCodigo solo = enLote(carpeta, {c});
        r.insert(solo.begin(), solo.end());
    }
    return r;
}

QStringList alReves(QStringList l) {
    std::reverse(l.begin(), l.end());
    return l;
}

// Each code the same alone as in both batches; the codes that differ are named.
void comprobarIndependientes(const QString& datos, const QStringList& codigos) {
    const CarpetaAbierta carpeta(datos);
    ASSERT_TRUE(carpeta.abierta()) << carpeta.problema().toStdString();
    const PorCodigo solos = unoAUno(carpeta, codigos);
    for (const QStringList& orden : {codigos, alReves(codigos)}) {
        SCOPED_TRACE(orden.first().toStdString() + " primero");
        const PorCodigo lote = enLote(carpeta, orden);
        ASSERT_EQ(lote.size(), solos.size());
        for (const auto& [codigo, lineas] : solos) {
            EXPECT_FALSE(lineas.isEmpty()) << codigo.toStdString();
            EXPECT_EQ(lote.at(codigo).join(u'\n').toStdString(), lineas.join(u'\n').toStdString())
                << codigo.toStdString();
        }
    }
}

// A taxpayer of Murcia (13) with a child under 18 and a joint return.
void contribuyenteIndependiente(const prueba::HogarPrueba& h, const char* codigo, const char* sexo,
                                const char* estadoCivil) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                 {q("FechaNacimiento"), q("1980-05-10")},
                                 {q("ComunidadAutonoma"), q("13")},
                                 {q("EstadoCivil"), q(estadoCivil)},
                                 {q("Sexo"), q(sexo)},
                                 {q("NIF"), q("11111111H")},
                                 {q("TributacionIRPF"), q("C-Conjunta")}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(30000)},
                                       {q("Calcular"), prueba::kSi}});
}

void miembro(const prueba::HogarPrueba& h, const char* codigo, const char* parentesco, const char* nacimiento,
             prueba::Columnas mas = {}) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},           {q("Parentesco"), q(parentesco)},
                          {q("FechaNacimiento"), q(nacimiento)}, {q("RentasAnuales"), importe(0)},
                          {q("Perceptor"), q(".")},           {q("ImprimeRenta"), q(".")},
                          {q("Calcular"), prueba::kSi}};
    for (const auto& [columna, valor] : mas) {
        auto igual = [&](const auto& par) { return par.first == columna; };
        if (auto it = std::find_if(c.begin(), c.end(), igual); it != c.end()) it->second = valor;
        else c.emplace_back(columna, valor);
    }
    h.fila(q("MiembrosUF"), c);
}

}  // namespace

// Two leaks of the spouse from one code to the next. A father of Murcia
// alone with his son (S2) has no spouse, so the mother's deduction for a
// child (boxes 3240 and 3201) is not his, whoever's return came before (S1's
// spouse is a woman). A spouse who takes no part (D2: Calcular "No"; her
// former husband, divorced, files jointly with their son) has no disability
// in the return, whatever the spouse of D1 had (65 %), and her employment
// row is not raised for one.
TEST(CodigosIndependientes, ElConyugeDeUnCodigoNoPasaAlSiguiente) {
    prueba::HogarPrueba h;
    contribuyenteIndependiente(h, "S1", "H-Hombre", "C-Casado");
    miembro(h, "S1", "Cónyuge", "1982-03-03", {{q("NIF"), q("22222222J")}, {q("Sexo"), q("M-Mujer")}});
    miembro(h, "S1", "Hijo/a", "2015-06-10");
    contribuyenteIndependiente(h, "S2", "H-Hombre", "S-Soltero");
    miembro(h, "S2", "Hijo/a", "2016-09-01");

    contribuyenteIndependiente(h, "D1", "H-Hombre", "C-Casado");
    miembro(h, "D1", "Cónyuge", "1982-03-03", {{q("NIF"), q("22222222J")}, {q("Discapacidad"), importe(65)}});
    contribuyenteIndependiente(h, "D2", "H-Hombre", "D-Divorciado");
    miembro(h, "D2", "Cónyuge", "1982-03-03", {{q("NIF"), q("33333333P")}, {q("Calcular"), q("No")}});
    miembro(h, "D2", "Hijo/a", "2016-09-01");
    for (const char* c : {"D1", "D2"})
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(c)},
                                           {q("Perceptor"), q("C-Cónyuge")},
                                           {q("Ingresos"), importe(20000)},
                                           {q("Calcular"), prueba::kSi}});
    comprobarIndependientes(h.datos(), {q("S1"), q("S2"), q("D1"), q("D2")});
}

// The benchmark's households (single employees, pensioners, couples, single
// parents, activities, capital, regional deductions...): each the same alone
// as after every other, in either order.
//
// A leak shows on a code calculated after one that has what it lacks, so
// what counts is that every sort of household, member and row is there,
// each both before and after the others; not how many copies of each. The
// first hundred of the generator's sequence (the same households as the
// first hundred of any longer run of seed 1) already hold all of them,
// which the table below checks; three hundred only repeated them at three
// times the cost.
TEST(CodigosIndependientes, CadaHogarGeneradoIgualSoloQueEnLote) {
    prueba::HogarPrueba h;
    const bench::Generados g = bench::generar(h.datos(), 100, 1, bench::Mezcla::Todos);
    ASSERT_EQ(g.codigos.size(), 100);
    db::BaseDatos general, aplicacion;
    general.abrir(h.datos() + q("GEN25.MDB"), db::Modo::SoloLectura);
    aplicacion.abrir(h.datos() + q("VEX25.MDB"), db::Modo::SoloLectura);
    const struct {
        const char* que;
        db::BaseDatos& base;
        const char* sql;
        int esperado;  // counted in the generator's kinds (bench/Generador.cpp)
    } variedad[] = {
        {"estados civiles: soltero, casado, divorciado, viudo", general,
         "SELECT count(DISTINCT \"EstadoCivil\") FROM \"Contribuyentes\"", 4},
        {"comunidades del régimen común", general,
         "SELECT count(DISTINCT \"ComunidadAutonoma\") FROM \"Contribuyentes\"", 17},
        {"declarantes con discapacidad", general,
         "SELECT min(count(*), 1) FROM \"Contribuyentes\" WHERE \"Discapacidad\" > 0", 1},
        {"parentescos: cónyuge, hijo, madre, padre", aplicacion,
         "SELECT count(DISTINCT \"Parentesco\") FROM \"MiembrosUF\"", 4},
        {"grados de discapacidad de los miembros: 33 y 65", aplicacion,
         "SELECT count(DISTINCT \"Discapacidad\") FROM \"MiembrosUF\" WHERE \"Discapacidad\" > 0", 2},
        {"ascendientes propios y compartidos", aplicacion,
         "SELECT count(DISTINCT \"Convivencia\") FROM \"MiembrosUF\" WHERE \"Parentesco\" IN ('Madre', 'Padre')", 2},
        {"hogares de cero a tres hijos", aplicacion,
         "SELECT count(DISTINCT n) FROM (SELECT c.\"Codigo\", (SELECT count(*) FROM \"MiembrosUF\" m WHERE "
         "m.\"Codigo\" = c.\"Codigo\" AND m.\"Parentesco\" = 'Hijo/a') AS n FROM (SELECT DISTINCT \"Codigo\" "
         "FROM \"Rendimientos Trabajo\") c)",
         4},
        {"sueldos y pensiones de cada perceptor", aplicacion,
         "SELECT count(DISTINCT \"Perceptor\" || (\"EntidadPagadora\" = 'PENSIONES PUBLICAS')) FROM "
         "\"Rendimientos Trabajo\"",
         4},
        {"clases pasivas, cuota sindical y planes de empresa", aplicacion,
         "SELECT min(count(CASE WHEN \"ClasesPasivas\" LIKE '0%' THEN 1 END), 1) + "
         "min(count(CASE WHEN \"CuotaSindical\" > 0 THEN 1 END), 1) + "
         "min(count(CASE WHEN \"PlanesPensionEmpresarial\" > 0 THEN 1 END), 1) FROM \"Rendimientos Trabajo\"",
         3},
    };
    for (const auto& v : variedad)
        EXPECT_EQ(v.base.valorEscalar(q(v.sql)).toInt(), v.esperado) << v.que;
    general.cerrar();
    aplicacion.cerrar();
    comprobarIndependientes(h.datos(), g.codigos);
}
