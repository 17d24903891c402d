// What the capital workers share to read their rows and to speak of them.
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/Persona.h"

#include <QString>

namespace vex::calc::capital {

// An amount of the row: empty counts as 0; a text is read as a Spanish
// amount ("1.234,50"); a text that is no amount stops the code's calculation
// naming the row and the field as its screen shows them.
Moneda importe(const Fila& fila, const QString& columna, const QString& tabla);

// The holder a holder column names: its first character, blanks around it
// ignored; blank or "." is nobody (an empty person).
PersonaFila titularFila(const Fila& fila, const QString& columna);
// The same of a holder column's text already read.
PersonaFila titularDeTexto(const QString& texto);

// The row's two holders, Perceptor1 and Perceptor2.
struct Titulares {
    PersonaFila primero;
    PersonaFila segundo;

    // The two read as one holder: the declarant and the spouse in either
    // order, or nobody in both, are the couple; one spouse beside nobody, in
    // either column, is that spouse alone; anything else is another pair.
    enum class Par { Ambos, Declarante, Conyuge, Otro };
    Par par() const;
};
Titulares titularesFila(const Fila& fila);

}  // namespace vex::calc::capital
