// CotizacionesMat: the maternity and nursery months of a child of the family
// unit ("Cotizaciones Maternidad/Guarderías"), without its window.
//
// From the child's dates, whether the person who applies the deduction was
// working or on benefit at the birth (or else the month in which 30 days of
// contributions were reached), the months with the child-support complement
// and the nursery months and expenses, it works out the maternity deduction
// (100 a month with right, 150 more in the month the contributions were
// reached) and its nursery increment, and writes them with their data into
// the child's row of the family-unit screen, whose next save stores them.
//
// Nothing in the program calls CamposEscritosCotizacionesMat yet: it is reached by its tests only.
#pragma once

#include "base/Moneda.h"
#include "calc/income/Maternidad.h"
#include "screens/PantallaCategoria.h"
#include "screens/SubPantalla.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace vex {

// What Totales reads.
struct DatosMaternidad {
    calc::FechasHijo hijo;     // the child's birth and adoption
    QDate fallecimiento;       // null while the child lives
    Moneda guarderias;         // the nursery expenses of the year
    bool prestacion = false;   // at the birth: unemployment benefit, or registered with the social security
    int mes = 0;               // otherwise the month and year in which 30 days of contributions were reached
    int ano = 0;
    calc::MesesMarcados complemento{};  // months with the child-support complement
    calc::MesesMarcados guarderia{};    // months in a nursery
};

// What Totales works out.
struct TotalesMaternidad {
    Moneda deduccion;                  // the maternity deduction
    int meses = 0;                     // the months that gave 100
    Moneda incremento;                 // the nursery increment
    int mesesGuarderia = 0;            // the nursery months counted
    calc::MesesMarcados derecho{};     // months with right to the nursery increment
    QString mensaje;                   // why the contribution month was refused ("" none)
    bool focoMes = false;              // the message is about the month field
};

// Totales: the maternity deduction and its nursery increment.
TotalesMaternidad CalcularTotalesMaternidad(const DatosMaternidad& d);

// The window's fields and layout (NIF and name of who applies it, month,
// year, nursery expenses).
DefinicionSubPantalla DefinicionCotizacionesMat();
// The fields of the child's row that "&Aceptar" writes.
std::vector<int> CamposEscritosCotizacionesMat();

// The sub-screen while it is open over a child's row of the family-unit
// screen (`padre`, not owned). `etiqueta` is the row's "Aplica deducción al"
// ("Declarante" or "Cónyuge"); `contribuyente` the taxpayer screen beneath;
// `aplicacion` finds the spouse.
class SesionCotizacionesMat {
public:
    SesionCotizacionesMat(ModeloPantalla& padre, QString etiqueta, CampoContribuyente contribuyente,
                          db::BaseDatos* aplicacion, QString codigo);
    ~SesionCotizacionesMat();

    const DefinicionSubPantalla& definicion() const { return definicion_; }
    ModeloPantalla& modelo() { return *modelo_; }
    // The window's caption with the person it is for (" - DECLARANTE").
    QString titulo() const { return titulo_; }

    // PresentarCot: the window filled from the parent's row, the totals computed.
    void presentar();

    bool prestacion() const { return datos_.prestacion; }
    // A click on the benefit box: the month and year are for the other case.
    void marcarPrestacion(bool si);
    bool complemento(int mes) const { return datos_.complemento[static_cast<size_t>(mes - 1)]; }
    void marcarComplemento(int mes, bool si);
    bool guarderia(int mes) const { return datos_.guarderia[static_cast<size_t>(mes - 1)]; }
    // A nursery month before the birth of a child born in the year cannot be marked.
    bool guarderiaHabilitada(int mes) const { return guarderiaHabilitada_[static_cast<size_t>(mes - 1)]; }
    void marcarGuarderia(int mes, bool si);

    // Totales: recomputes from the window (its message shown, when there is one).
    void recalcular();
    const TotalesMaternidad& totales() const { return totales_; }
    QString textoDeduccion() const;   // LbTotMat
    QString textoIncremento() const;  // LbTotGuar

    // Enter in the month, the year or the nursery expenses; and leaving one
    // of them changed, which does the same.
    void intro(int indice);
    void salir(int indice);
    // "&Aceptar": the rules; then the parent's row takes the data and the
    // totals, and is marked unsaved. True: the window closes.
    bool aceptar();

    // Called when the boxes or the totals change (the window mirrors them).
    void ponerAviso(std::function<void()> f) { aviso_ = std::move(f); }

private:
    void leerCampos();
    void avisar() const;

    ModeloPantalla& padre_;
    QString etiqueta_;
    CampoContribuyente contribuyente_;
    db::BaseDatos* aplicacion_;
    QString codigo_;
    DefinicionSubPantalla definicion_;
    std::unique_ptr<ModeloPantalla> modelo_;
    QString titulo_;
    DatosMaternidad datos_;
    std::array<bool, 12> guarderiaHabilitada_{};
    TotalesMaternidad totales_;
    std::function<void()> aviso_;
};

}  // namespace vex
