// What the rules of each class of "Deducciones Cuota" share: the row being
// applied to one return slot, with its share and its working amounts.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/ImportesEjercicio.h"

#include <QDate>
#include <QString>

namespace vex::calc::cuota {

QString tabla();  // "Deducciones Cuota"

struct FilaDeduccion {
    FilaDeduccion(EstadoCalculo& estado, const Fila& f, int s, double k, Modalidad m, QChar letra)
        : e(estado), fila(f), slot(s), coeficiente(k), modalidad(m), clase(letra) {}

    EstadoCalculo& e;
    const Fila& fila;
    int slot = 0;
    double coeficiente = 0;  // the share, scaled by PorcentajeParticipacion
    Modalidad modalidad;
    QChar clase;
    bool discapacitado = false;  // ContribuyenteMinusvalido
    Moneda gasto;                // the row amount: share x ImporteGasto
    Moneda capital;              // share x Capital
    Moneda intereses;            // share x Intereses

    Moneda& c(int casilla) const { return e.Casillas(casilla, slot); }
    // A column as stored, and its share rounded to cents.
    Moneda columna(const char* nombre) const;
    Moneda parte(const char* nombre) const;
    QString texto(const char* nombre) const;
    Moneda contador() const;
    const DeduccionesFila& legal() const { return e.Constantes.importes->deduccionesFila; }
    // Stops the code's calculation with the reason, naming the row as its
    // screen shows it.
    [[noreturn]] void fallar(const QString& motivo) const;
    // The number the first character of a list column stands for; stops the
    // code, naming the field, when it is no digit.
    int digito(const char* nombre) const;
    // A date of the row: invalid when empty; a text that is no date stops the
    // code, naming the field (FechaDeFila).
    QDate fecha(const char* nombre) const;
    // A warning of the run naming the row as its screen shows it
    // ("ATENCIÓN - En la deducción «COCHE», ...", AvisarEnFila).
    void avisar(const QString& texto) const;
};

// Where the adviser types a column of the row: "«Fecha de matriculación» de
// la pantalla «Deducciones Generales de la Cuota»".
QString campo(const char* columna);

// The classes with rules of their own.
void Donativo(FilaDeduccion& f);             // B, D, P, R
void ObrasEnergeticas(FilaDeduccion& f);     // O, Q
void ObrasResidencial(FilaDeduccion& f);     // V
void VehiculoElectrico(FilaDeduccion& f);    // F
void PuntoRecarga(FilaDeduccion& f);         // G
void ReservaCanarias(FilaDeduccion& f);      // K
void DobleImposicion(FilaDeduccion& f);      // T
void ViviendaHabitual(FilaDeduccion& f);     // E, W
void CalculoInvEmpresariales(FilaDeduccion& f);  // M, N

// The bases of the transitional dwelling deduction: by the kind of works,
// the disability and the purchase date (invalid when there is none).
void DeduccionViviendaAutonomica(FilaDeduccion& f, const QDate& compra, Moneda importe1, Moneda importe2);

}  // namespace vex::calc::cuota
