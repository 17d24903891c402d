// ImportesFueraDeRango: an amount stored beyond what the program holds (an
// infinity, a number beyond ±922.337.203.685.477,5807), as another program
// or a damaged page may leave it, told in the same words by every order that
// meets it: the row and the field as the screen shows them, and the value as
// it is stored.
#pragma once

#include "datamodel/FilaEnPantalla.h"
#include "db/FilaLeida.h"

#include <QString>

#include <optional>
#include <vector>

namespace vex {

// An amount as it is stored, when the program cannot hold it.
struct ImporteFueraDeRango {
    QString escrito;         // "inf", "1e+300", "1.000.000.000.000.000,00"
    bool comoTexto = false;  // kept as text

    // As a message quotes it: «inf», a text as it is.
    QString citado() const { return comoTexto ? escrito : u'«' + escrito + u'»'; }
};

// Column `i` of `fila`, an amount column; nullopt when the program holds
// what it stores (an amount, none, or something that is no amount, which
// whoever reads it names).
std::optional<ImporteFueraDeRango> FueraDeRangoEn(const db::FilaLeida& fila, int i);

// What the field has, for a `dato` ("importe", "porcentaje"...): "tiene un
// importe («inf») fuera del intervalo que admite el programa" (a text as
// it is: "(1.000.000.000.000.000,00)").
QString ProblemaFueraDeRango(const QString& dato, const ImporteFueraDeRango& valor);
// "escriba el importe de nuevo en esa pantalla".
QString EscribirDeNuevo(const QString& dato);

// What a message reads of a row as the database gave it: its texts as
// stored, its dates as dates.
LectorFilaGuardada LectorDeFila(const db::FilaLeida& fila);

// The first amount beyond the range among `filas`, the rows of one code of
// `tabla` in the order its screen pages through them: "En <the row>, <the
// field> tiene un importe («inf») fuera del intervalo que admite el
// programa: escriba el importe de nuevo en esa pantalla<ademas>."; "" when
// none.
QString MotivoFueraDeRango(const QString& tabla, const std::vector<db::FilaLeida>& filas, const QString& ademas = {});

}  // namespace vex
