// Fixture of the regional workers' tests: a calculation state with the
// individual return of a declarant without spouse in slot 0 (or a couple's
// joint return and the two individual ones), a context with the program's
// regional worker, and rows made by column name (numbers become amounts, as
// the databases hand them). The family boxes that the regional rules read are
// seeded by the tests themselves.
#pragma once

#include "support/DeclaracionesPrueba.h"
#include "calc/common/ContextoCalculo.h"
#include "calc/common/FilasPrueba.h"
#include "calc/regional/TrabajadoresAutonomicos.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace vex::calc::prueba {

// Values of the holder columns, as the entry screens store them (the yes/no
// ones and fila() are calc/common/FilasPrueba.h's).
inline const QString kDeclarante = QStringLiteral("D-Declarante");
inline const QString kConyuge = QStringLiteral("C-Cónyuge");
inline const QString kNadie = QStringLiteral(".");

// A box of a given slot and its amount.
struct Esperado {
    int casilla;
    int slot;
    double valor;
};

// A box and its amount, the slot given apart.
struct Casilla {
    int casilla;
    double valor;
};

// A row from a table of cases.
inline Fila fila(const std::vector<Columna>& columnas) {
    Fila f;
    for (const Columna& c : columnas) f.poner(QString::fromUtf8(c.first), fila({c}).valor(QString::fromUtf8(c.first)));
    return f;
}

class AutonomicasPrueba : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with: a table of cases takes one
    // for each row. A community's fixture adds its number.
    virtual void nuevo() {
        e = EstadoCalculo{};
        e.DimensionarTablasCalculo();
        e.vaciarTotalesPersona();
        e.Contexto.ConyugeVivo = false;
        e.Contexto.ComunidadCalculo = Comunidad::Andalucia;
        e.Contexto.EdadDeclarante = 40;
        individual(0, "D");
    }
    void individual(int s, const char* persona) {
        e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[s] = vex::titularPrueba(QString::fromLatin1(persona));
        e.MiembrosDeclaracion(1, s) = PersonaFila::deLetra(QString::fromLatin1(persona));
    }
    // A couple: the joint return in slot 0, then the declarant's and the
    // spouse's.
    void conjunta(int edadDeclarante = 40, int edadConyuge = 40) {
        e.Contexto.ConyugeVivo = true;
        e.Contexto.EdadDeclarante = edadDeclarante;
        e.Contexto.EdadConyuge = edadConyuge;
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
        e.PersonasDeclaracion[0] = TitularDeclaracion();
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        e.MiembrosDeclaracion(2, 0) = PersonaFila::conyuge();
        individual(1, "D");
        individual(2, "C");
    }
    // The declarant and the spouse of the returns made so far earn a salary
    // (of 12000, 10000 net) in each, as the employment worker notes it: the
    // work a deduction asks of the parents, and the income a declarant files.
    void conSalarios() {
        for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
            for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, s).vacia(); ++m)
                if (e.MiembrosDeclaracion(m, s) == Persona::Declarante || e.MiembrosDeclaracion(m, s) == Persona::Conyuge) {
                    e.IngresosTrabajoMiembro(m, s) = 12000;
                    e.RendimientoTrabajoMiembro(m, s) = 10000;
                    e.RentasObligacionMiembro(m, s).TrabajoPorPagador.push_back({QString(), Moneda(12000)});
                }
    }
    Moneda& c(int casilla, int s = 0) { return e.Casillas(casilla, s); }

    // Runs a table of cases, each on a fresh state: its "antes" boxes written
    // (when it has them), then `etapa(caso)`, which makes the household and
    // runs the step, then its "despues" (or "esperado") boxes checked, a
    // failure naming the case by its `fuente`.
    template <typename Casos, typename Etapa>
    void comprobar(const Casos& casos, Etapa&& etapa) {
        for (const auto& k : casos) {
            SCOPED_TRACE(k.fuente);
            nuevo();
            if constexpr (requires { k.antes; })
                for (const auto& x : k.antes) poner(x);
            etapa(k);
            if constexpr (requires { k.despues; })
                for (const auto& x : k.despues) esperar(x);
            else
                for (const auto& x : k.esperado) esperar(x);
        }
    }
    void poner(const Esperado& x) { c(x.casilla, x.slot) = x.valor; }
    void poner(const Casilla& x) { c(x.casilla) = x.valor; }
    void esperar(const Esperado& x) { EXPECT_EQ(c(x.casilla, x.slot), Moneda(x.valor)) << x.casilla << "/" << x.slot; }
    void esperar(const Casilla& x) { EXPECT_EQ(c(x.casilla), Moneda(x.valor)) << x.casilla; }

    EstadoCalculo e;
    ContextoCalculo ctx{e, BasesCalculo{}, Trabajadores{}};
    std::shared_ptr<TrabajadoresAutonomicos> trabajador = crearTrabajadoresAutonomicos();
};

}  // namespace vex::calc::prueba
