// Fixture of the real-estate worker's tests: the capital fixture's state, a
// context whose annex store records the lines it is handed, and the row
// dispatcher's store of the pending sheet line after each call.
#pragma once

#include "calc/capital/CapitalInmobiliario.h"

#include "CapitalPrueba.h"

#include <map>
#include <memory>
#include <vector>

namespace vex::calc::prueba {

// The annex store of the run: every line it is handed, with the non-zero
// boxes of the scratch slot within the line's range.
struct AnexosInmuebles : TrabajadoresLiquidacion {
    struct Linea {
        int slot;
        int hoja;    // box 1201 of the slot
        int numero;  // the sheet's counter box
        int desde;
        int hasta;
        std::map<int, Moneda> casillas;
    };
    std::vector<Linea> grabadas;
    void GrabarHojaAuxiliar(ContextoCalculo& ctx, int slot, const QString&) override {
        const TablaCasillas& t = ctx.estado.Casillas;
        auto n = [](Moneda m) { return static_cast<int>(m.d()); };
        Linea l{slot, n(t(1201, slot)), 0, n(t(1, SlotAnexo)), n(t(2, SlotAnexo)), {}};
        const int hoja = n(t(1200, slot));
        l.numero = n(t(hoja == 13 ? 1104 : 1115, slot));
        for (int c = l.desde; c <= l.hasta; ++c)
            if (!t(c, SlotAnexo).esCero()) l.casillas[c] = t(c, SlotAnexo);
        grabadas.push_back(l);
    }
};

class InmueblePrueba : public CapitalPrueba {
protected:
    // A property of `tipo` ("VA", "OV", ...) of the declarant in full
    // ownership, row 7 of code E1, with `mas` columns.
    static Fila inmueble(const char* tipo, std::initializer_list<Columna> mas = {}) {
        Fila f = calc::prueba::fila(mas);
        f.poner(QStringLiteral("Codigo"), QStringLiteral("E1"));
        if (!f.tiene(QStringLiteral("Contador"))) f.poner(QStringLiteral("Contador"), qlonglong(7));
        f.poner(QStringLiteral("TipoInmueble"), QString::fromUtf8(tipo) + QStringLiteral("-Inmueble"));
        if (!f.tiene(QStringLiteral("Perceptor1"))) f.poner(QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante"));
        if (!f.tiene(QStringLiteral("Perceptor2"))) f.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
        if (!f.tiene(QStringLiteral("Titular"))) f.poner(QStringLiteral("Titular"), QStringLiteral("P-Propietario"));
        return f;
    }

    // Adds columns to the row (numbers become amounts).
    static void anadir(Fila& f, const std::vector<Columna>& mas) {
        for (const Columna& c : mas) {
            const QString n = QString::fromUtf8(c.first);
            f.poner(n, calc::prueba::fila({c}).valor(n));
        }
    }

    // The worker for one slot, then the dispatcher's store of the pending
    // line (the boxes of its range in slot 7 and box 1200 cleared).
    void calcular(const Fila& f, double coeficiente = 1, int slot = 0, const char* modalidad = "I") {
        int s = slot;
        double k = coeficiente;
        CalculoCapitalInmobiliario(ctx, s, k, f, ModalidadDeLetra(QString::fromLatin1(modalidad)));
        if (c(1200, slot) > 0) {
            // What the line held before the store clears it.
            pendiente.clear();
            for (int n = static_cast<int>(c(1, SlotAnexo).d()); n <= static_cast<int>(c(2, SlotAnexo).d()); ++n)
                if (!c(n, SlotAnexo).esCero()) pendiente[n] = c(n, SlotAnexo);
            anexos->GrabarHojaAuxiliar(ctx, slot, QStringLiteral("E1"));
            e.Casillas.limpiar(SlotAnexo, static_cast<int>(c(1, SlotAnexo).d()), static_cast<int>(c(2, SlotAnexo).d()));
            c(1200, slot) = Moneda();
        }
    }
    // A box of the last sheet line that the dispatcher stored.
    Moneda linea(int casilla) const {
        const auto i = pendiente.find(casilla);
        return i == pendiente.end() ? Moneda() : i->second;
    }

    std::shared_ptr<AnexosInmuebles> anexos = std::make_shared<AnexosInmuebles>();
    ContextoCalculo ctx{e, BasesCalculo{}, Trabajadores{nullptr, anexos, nullptr, nullptr}};
    std::map<int, Moneda> pendiente;
};

}  // namespace vex::calc::prueba
