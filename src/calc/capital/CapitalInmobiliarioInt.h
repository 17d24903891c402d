// The steps of a "Capital Inmobiliario" row for one return slot, shared by
// the files of the real-estate worker: the row as the worker reads it, its
// working amounts and the state that one call carries from step to step.
#pragma once

#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ContextoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "datamodel/PendientesInmueble.h"
#include "datamodel/TiposInmueble.h"

#include <QDate>
#include <QString>

#include <initializer_list>

namespace vex::calc::inmuebles {

inline const QString kTabla = QStringLiteral("Capital Inmobiliario");

// What is left to do for the row's income.
enum Estado {
    Ordinario = 0,  // computed here, with its property line
    Atribuido = 1,  // income attributed by an entity
    SinRenta = 5,   // nothing more for income
};

// The use of the property on its line.
enum Uso {
    SinUso = 0,
    Arrendado = 1,
    ADisposicion = 2,
    ArrendadoConUso = 3,      // rented, partly used by the owner
    AccesorioArrendado = 4,   // accessory of a rented property
    AccesorioImputado = 5,    // accessory with imputed income
    Separacion = 6,           // dwelling of the spouse or children after a separation
    ViviendaHabitual = 7,
    Actividad = 8,            // linked to an economic activity
};

enum class ModoImputacion { NoArrendado, Arrendado, Familiar };

struct Inmueble {
    Inmueble(ContextoCalculo& ctx, int slot, double coeficiente, const Fila& fila, Modalidad modalidad);

    ContextoCalculo& ctx;
    EstadoCalculo& e;
    const Fila& fila;
    const CapitalInmobiliarioEjercicio& ley;
    const Modalidad modalidad;
    const qint64 contador;

    const int slotDeclaracion;
    int slotLinea;
    const double coeficienteSlot;  // the row's share in the slot
    double coeficiente;            // the same times PorcentajeParticipacion

    QString tipo;     // kind code: "VH", "OV", "VA", ...
    ClaseInmueble clase = ClaseInmueble::Desconocida;  // how the return takes the kind
    QString titular;  // "P", "N", "U", "M", "A", "O"
    capital::Titulares perceptores;  // Perceptor1 and Perceptor2
    bool accesorio = false;
    Moneda porcentajeAtribucion;
    int estado = Ordinario;
    int uso = SinUso;
    int diasUso = 0;

    // Working amounts: each column times the share, rounded to cents.
    Moneda valorCatastral, valorAdquisicion, valorComprobado;
    Moneda ingresos, reduccion100, intereses, amortizacion, dudosoCobro, ibi, otrosGastos, retencion;
    Moneda reparaciones, aplicado, pendiente, pendienteEjercicio, serviciosPersonales, amortizacionMuebles;
    Moneda comunidad, formalizacion, defensaJuridica, suministros, seguros, amortizacionNormal;
    // The slot's part of the expenses of earlier years pending, applied and
    // left (PendientesDelSlot); `aplicado` and `pendiente` above are their
    // sums. The row's own are worked out from its income, pending amounts,
    // interest and repairs as the screen does, whoever wrote the row. This
    // year's excess (`pendienteEjercicio` above) is the line's: its interest
    // and repairs less what it deducts of them.
    PendientesInmueble pendientes;

    // Imputed income.
    Moneda valorSustitutivo;  // of a property without cadastral value
    double tipoImputacion = 0;
    bool mitadValor = false;
    Moneda baseImputada;
    Moneda rentaImputada;

    // The net income of a property rented to a relative was raised to its
    // imputed income.
    bool minimoFamiliar = false;

    // What an error of the row says after the worker's title; set from the
    // first tenant's contract date on.
    QString detalle;

    Moneda& L(int casilla) { return e.Casillas(casilla, slotLinea); }
    Moneda& R(int casilla) { return e.Casillas(casilla, slotDeclaracion); }

    // An amount column: empty is 0; a text that is no amount stops the code.
    Moneda columna(const QString& nombre) const;
    // The column times the share, rounded to cents.
    Moneda parte(const QString& nombre) const { return parte(columna(nombre)); }
    Moneda parte(Moneda importe) const { return e.ParteFila(coeficiente, importe); }
    // The column times the row's share in the slot alone, for what an entity
    // attributes: it is already the taxpayer's part of the entity's income,
    // which the row's holders share.
    Moneda parteAtribuida(const QString& nombre) const { return e.ParteFila(coeficienteSlot, columna(nombre)); }
    // Days, years and percentages kept as amounts, taken as whole numbers.
    int entero(const QString& nombre) const;
    // A date column: invalid when blank; a text that is no date stops the code.
    QDate fecha(const QString& nombre) const;
    bool vacia(const QString& nombre) const { return fila.enBlanco(nombre); }
    bool si(const QString& nombre) const { return fila.si(nombre); }

    bool esTipo(std::initializer_list<const char*> tipos) const;
    bool rustico() const { return tipo.startsWith(QLatin1Char('R')); }
    bool individual() const { return !e.personaSlot(slotDeclaracion).conjunta(); }
    // The holders of the line: the declarant alone in a household without a
    // living spouse in the joint return.
    capital::Titulares titulares() const;
};

// The part of the row's years of pending expenses `fila` (CalculoPendiente
// of the whole row) that a slot of share `coeficiente` takes, as `mitad` of
// a row of two holders or whole; `ingreso` is the row's income. Every amount
// is the slot's part of the running total up to it less that of the total
// before it, so that the years' applied add up to the slot's part of all
// applied, each year's pending is its applied and left, and the two halves
// add up to what they take together. The first half applies no more than
// its income and leaves the second no more than its own. Its
// `pendienteEjercicio` is 0: the line works out its own.
PendientesInmueble PendientesDelSlot(const PendientesInmueble& fila, double coeficiente, EstadoCalculo::Mitad mitad,
                                     Moneda ingreso);

// A date as the number yyyymmdd of a box.
Moneda numeroFecha(const QDate& d);
// The number of the first character of a situation code, 0 for a blank or
// a letter; -1 for "." (nothing to write).
int numeroSituacion(const QString& clave);

// The fallback value and the rate of the imputed income, fixed before the
// classification.
void PrepararImputacion(Inmueble& m);
// The imputed income of the property in the mode, into m.rentaImputada.
void CalcularImputacion(Inmueble& m, ModoImputacion modo);
// The imputed-income boxes of the line.
void CasillasImputacion(Inmueble& m);

// Placement of the property line, its identity, use and activity boxes.
void LineaInmueble(Inmueble& m);
// The supplier detail of the line.
void LineasDetalle(Inmueble& m);
// The line's expenses of earlier years pending, applied and left (annex
// C.1) and this year's excess, for a property of any kind that keeps any:
// art. 23.1.a LIRPF keeps them for the property whatever its use this year.
void LineaPendientes(Inmueble& m);

// Rental income, expenses and amortisation of the line.
void RendimientoArrendamiento(Inmueble& m);
// The year's amortisation of the rented property into boxes 2396 and 2397
// of the line, from the values just written into it.
void AmortizacionInmuebleArrendado(Inmueble& m, int& slotLinea, int casillaBase, double coeficiente);
// Reductions of the net rental income and the relative's minimum.
void ReduccionesArrendamiento(Inmueble& m);
// The 30 % reduction of the row's irregular net income `base` (art. 23.3
// LIRPF): a return's year takes at most 300000, whose reduction its rows
// share in proportion to their income; within them each row's 30 %.
Moneda ReduccionIrregular(Inmueble& m, Moneda base);

// A row whose income an entity under income attribution attributes.
void InmuebleAtribuido(Inmueble& m);

// The property's values for the wealth tax.
void PatrimonioInmueble(Inmueble& m);

}  // namespace vex::calc::inmuebles
