// ListasValores: the named value lists of the list fields.
//
// A list is "label|stored|label|stored|...": even items are what a field
// shows, odd items what its column holds.
#pragma once

#include <QString>
#include <QStringList>

namespace vex {

// The text of a named list; the name is compared without regard to case.
// An unknown name tells the user and gives an empty text.
QString ListaValores(const QString& nombre);

// The names of every list, as written (for checks and tools).
QStringList nombresListasValores();

// How the readers of a list take a stored value, and so which values are of
// the list (ValoresAdmitidos.h, EnSuLista, asks it for every reader):
enum class LecturaLista {
    // By its key, the first characters of a stored value (as many as the
    // field's format gives: "LA1" one): the key alone, as the program's new
    // rows keep some ("D", "1", "E "), or a stored value whole, the key
    // with its own words ("D-Declarante"); never a key with other words
    // ("9-Dividendos" is no «9-Rentas exentas (base ahorro)», "3-Hijo" no
    // holder of a list of D, C, 1 and 2).
    PorClave,
    // Whole, as the list spells it: a yes or no ("Sí" alone is yes), whose
    // readers compare the whole text, and the class of a gain or of a quota
    // deduction.
    Entera,
    // The taxation: its values whole and the key of a choice alone, which
    // the calculation stores (EsTributacionAdmitida).
    Tributacion,
    // A property's kind, read by its code as LeerClaseInmueble knows it
    // ("AE" is one, though no longer offered).
    TipoInmueble,
};
struct LecturaDeLista {
    LecturaLista lectura = LecturaLista::PorClave;
    // Stored values its readers take besides those it offers, as an
    // earlier edition of the program stored them.
    QStringList anteriores;
};
// The way of reading of list `nombre` (compared without regard to case); a
// list by its key for an unknown name.
LecturaDeLista ComoSeLeeLista(const QString& nombre);

}  // namespace vex
