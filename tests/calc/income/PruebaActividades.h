// Fixture of the tests of the activity workers: a calculation state with the
// return slots of a household and a context whose entity register and annex
// store record what they are handed.
#pragma once

#include "support/DeclaracionesPrueba.h"
#include "calc/common/ContextoCalculo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace vex::calc::prueba {

// The entity register and the annex store of the run, recording their calls.
struct Registro : TrabajadoresCapital {
    struct Llamada {
        int slot;
        QString clase;
        std::vector<Moneda> importes;
        QString inicio;
    };
    std::vector<Llamada> llamadas;
    void RegistrarEntidadAtribucion(ContextoCalculo&, int&, int slot, const QString&, QString&, Moneda,
                                    const QString& clase, std::vector<Moneda>& importes, const QString& inicio,
                                    const Fila&) override {
        llamadas.push_back({slot, clase, importes, inicio});
    }
};
struct Anexos : TrabajadoresLiquidacion {
    // (slot, sheet kind, the scratch line's first and last box)
    std::vector<std::vector<int>> grabadas;
    void GrabarHojaAuxiliar(ContextoCalculo& ctx, int slot, const QString&) override {
        const TablaCasillas& t = ctx.estado.Casillas;
        grabadas.push_back({slot, static_cast<int>(t(1200, slot).d()), static_cast<int>(t(1, SlotAnexo).d()),
                            static_cast<int>(t(2, SlotAnexo).d())});
    }
};

class PruebaActividades : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with; a table of cases takes one
    // for each row.
    virtual void nuevo() {
        e.DimensionarTablasCalculo();
        e.vaciarTotalesPersona();
        individual(0, QStringLiteral("D"));
        e.Contexto.ConyugeVivo = false;
    }
    void individual(int s, const QString& persona) {
        e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[s] = vex::titularPrueba(persona);
        e.MiembrosDeclaracion(1, s) = PersonaFila::deLetra(persona);
    }
    // Joint return in 0, the declarant's in 1 and the spouse's in 2.
    void conjunta() {
        e.Contexto.ConyugeVivo = true;
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
        e.PersonasDeclaracion[0] = TitularDeclaracion();
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        e.MiembrosDeclaracion(2, 0) = PersonaFila::conyuge();
        individual(1, QStringLiteral("D"));
        individual(2, QStringLiteral("C"));
    }
    static Fila fila(const char* perceptor, std::initializer_list<std::pair<const char*, QVariant>> columnas) {
        Fila f;
        f.poner(QStringLiteral("Perceptor"), QString::fromLatin1(perceptor));
        f.poner(QStringLiteral("Contador"), 7);
        for (const auto& [n, v] : columnas) f.poner(QString::fromUtf8(n), v);
        return f;
    }
    static QVariant m(double v) { return QVariant::fromValue(Moneda(v)); }
    Moneda& c(int casilla, int s = 0) { return e.Casillas(casilla, s); }

    EstadoCalculo e;
    std::shared_ptr<Registro> registro = std::make_shared<Registro>();
    std::shared_ptr<Anexos> anexos = std::make_shared<Anexos>();
    ContextoCalculo ctx{e, BasesCalculo{}, Trabajadores{nullptr, anexos, registro, nullptr}};
};

}  // namespace vex::calc::prueba
