// ImportesFueraDeRango: an amount stored beyond what the program holds (an
// infinity, a number beyond ±922.337.203.685.477,5807), as another program
// or a damaged page may leave it, and any other stored value no screen would
// have saved where an amount or a date goes (a text of letters, binary
// data), told in the same words by every order that meets it: the row and
// the field as the screen shows them, and the value as it is stored.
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

// The words of every order that meets a stored value no screen would have
// saved (what the field has, for a `dato` "importe", "número entero"...):
// "tiene «abc», que no es un importe", "guarda el importe como un número con
// decimales («1.5»), que el programa no graba así", "guarda datos binarios
// donde va un importe" (`conArticulo` "un importe", "una fecha"), "tiene
// «31/02/2024», que no es una fecha"; and "escriba la fecha de nuevo en esa
// pantalla".
QString ProblemaNoEsImporte(const QString& escrito, const QString& dato);
QString ProblemaConDecimales(double guardado, const QString& dato);
QString ProblemaBinario(const QString& conArticulo);
QString ProblemaNoEsFecha(const QString& escrito);
QString EscribirFechaDeNuevo();

// The first stored value among `filas` (as MotivoFueraDeRango) that the
// program cannot read back as what its column holds: where an amount goes,
// one beyond the range, a real number, binary data or a text that is no
// Spanish amount; where a date goes, anything that is no date (a date kept
// as text "31-12-2024" is one). "En <the row>, <the field> tiene «abc», que
// no es un importe: escriba el importe de nuevo en esa pantalla."; "" when
// none.
QString MotivoValorIlegible(const QString& tabla, const std::vector<db::FilaLeida>& filas);

}  // namespace vex
