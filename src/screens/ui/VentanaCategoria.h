// VentanaCategoria: opens a category screen (0 to 13) as the taxpayer screen
// does, modally, and answers what the screen asked for next.
//
// The taxpayer screen's LlamarPantalla1 loop reaches it through
// AbridorCategorias (its AbridorPantallas): every category screen is the
// generic shell over the catalogue, the record cycle and the rules.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "screens/ContribuyentesPantallas.h"
#include "records/Busqueda.h"
#include "screens/PantallaCategoria.h"

#include <QString>

#include <functional>

class QWidget;

namespace vex {

namespace db { class BaseDatos; }
namespace resultados { class ContribuyenteResultados; }
class MenuIconos;
class VentanaEntrada;

using FichaPantalla = std::function<void(const QString& pantalla, const QString& codigo, const QString& titulo,
                                         const QString& comunidad)>;

struct OpcionesCategoria {
    QString clave;                       // Tag: the Contador of the row to show; "" the first row
    bool desdePrecalculo = false;        // LbDesde "PC": no tabs, no "Calcular", no " V.Previa "
    CampoContribuyente contribuyente;    // fields of the taxpayer screen beneath (0 to 3, 29, 30, 31, 35)
    QWidget* padre = nullptr;
    // The icon pop-up menu of " V.Previa " (none: the operation only saves).
    MenuIconos* menu = nullptr;
    // The databases of the browse windows (the search move, a tab's right
    // button) and of the preview; none: they open nothing.
    BasesBusqueda bases;
    // Called once the first activation has shown a row, while the window is
    // modal (the taxpayer screen does nothing here; tests drive the window).
    std::function<void(VentanaEntrada&, SesionCategoria&)> trasActivar;
    // The screen's "Ficha", once the row is saved: the record card of its
    // section (screen name, code, the screen's code label and, on the
    // regional screen, its community). None: the operation is not offered.
    FichaPantalla ficha;
};

// What the screen left in the taxpayer screen's mailbox when it closed.
struct SalidaCategoria {
    int pantalla = kSinPantalla;  // -1 none, 0..13 a tab, 99 the results
    QString clave;                // the Contador chosen through a tab's browse window
};

// Loads, activates and shows screen `numero` for `codigo` on the application
// database; returns when it closes (at once when it cannot be loaded or the
// user declines a first row).
SalidaCategoria abrirPantallaCategoria(int numero, const QString& codigo, db::BaseDatos& aplicacion,
                                       const OpcionesCategoria& opciones = {});

// The category screens for LlamarPantalla1, and the results screen once it
// is given its databases. The code is field 0 of the taxpayer screen, read
// at every opening. The tab refresh is the taxpayer screen's: override it
// (or leave the default).
class AbridorCategorias : public AbridorPantallas {
public:
    AbridorCategorias(db::BaseDatos& aplicacion, CampoContribuyente contribuyente, QWidget* padre = nullptr)
        : aplicacion_(aplicacion), contribuyente_(std::move(contribuyente)), padre_(padre) {}
    void abrirCategoria(int n, const QString& clave, BuzonPantallas& buzon) override;
    // The results screen of the code; the section screens it jumps to open
    // in their mode for calls from it. Nothing opens until ponerResultados.
    void abrirResultados(const QString& codigo, BuzonPantallas& buzon) override;
    // What the results screen needs: the databases of the calculation, the
    // taxpayer screen (not owned) and the private temporary folder.
    void ponerResultados(const calc::BasesCalculo& bases, resultados::ContribuyenteResultados* contribuyente,
                         const QString& carpetaTemporal);
    void ponerMenu(MenuIconos* menu) { menu_ = menu; }
    void ponerBases(const BasesBusqueda& b) { bases_ = b; }
    // As OpcionesCategoria::trasActivar, for every screen opened.
    void ponerTrasActivar(std::function<void(VentanaEntrada&, SesionCategoria&)> f) { trasActivar_ = std::move(f); }
    // As OpcionesCategoria::ficha, for every screen opened.
    void ponerFicha(FichaPantalla f) { ficha_ = std::move(f); }
    // "&Imprimir" of the results screen and its summary.
    void ponerImpresionResultados(std::function<void(QWidget&)> f) { imprimirResultados_ = std::move(f); }

private:
    db::BaseDatos& aplicacion_;
    CampoContribuyente contribuyente_;
    QWidget* padre_;
    MenuIconos* menu_ = nullptr;
    BasesBusqueda bases_;
    std::function<void(VentanaEntrada&, SesionCategoria&)> trasActivar_;
    FichaPantalla ficha_;
    std::function<void(QWidget&)> imprimirResultados_;
    calc::BasesCalculo basesCalculo_;
    resultados::ContribuyenteResultados* resultados_ = nullptr;
    QString carpetaTemporal_;
};

}  // namespace vex
