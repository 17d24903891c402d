// FilaEnPantalla: a stored row of a per-taxpayer table named as its entry
// screen shows it, for the messages that ask the adviser to mend it: by what
// was typed to tell it from the other rows of the screen (the payer of an
// employment, the address of a property, the description and date of sale of
// a gain, a member's name), never by its table or its Contador.
#pragma once

#include <QDate>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace vex {

// What a message reads of the row: the stored text of a column ("" when
// empty), and a date column as a date (invalid when empty or no date).
struct LectorFilaGuardada {
    std::function<QString(const QString& columna)> texto;
    std::function<QDate(const QString& columna)> fecha;
};

// The row as a noun phrase: "el trabajo pagado por «ACME SA»", "la
// transmisión «ACCIONES BANCO SOL» del 10-04-2024", "el inmueble sin
// domicilio", "el miembro de la unidad familiar «ANA GARCIA»"; "la fila" for
// a table no screen edits. The regional tables ("Autonomicas01"...) are one.
QString FilaEnPantalla(const QString& tabla, const LectorFilaGuardada& leer);

// The row among the rows of its screen for the same code (`filas`, in the
// order the screen pages through them, the row itself at `propia`): when
// others share its name, it also says which of them it is, "el trabajo
// pagado por «EMPRESA» (el segundo de los 3 que se nombran así, en el orden
// de la pantalla)", and, when they are not all of one person, whose it is:
// "el trabajo pagado por «EMPRESA» del cónyuge (el segundo de los 2 ...)".
QString FilaEnPantalla(const QString& tabla, const std::vector<LectorFilaGuardada>& filas, std::size_t propia);

// Whose the row is, as a message says it after the row: " del declarante",
// " del cónyuge y del hijo 1" (its «Perceptor», or its first and second
// holders); "" for a row of nobody or of a table without holders.
QString TitularesDeFila(const LectorFilaGuardada& leer);

// A field of a row that the adviser must mend, as every message says it:
// "En <fila>, <campo> <problema>: <queHacer>.", <queHacer> "corríjalo en
// esa pantalla" when not given.
QString EnCampoDeFila(const QString& fila, const QString& campo, const QString& problema, const QString& queHacer = {});

// The caption of the screen that edits `tabla` ("Rendimientos del Trabajo");
// "" when none does.
QString PantallaDeTabla(const QString& tabla);

// The largest own number (Contador) of a row that the program takes: the
// calculation keeps the number of the rows of its detail lines in boxes,
// which hold whole numbers up to 922.337.203.685.477. No screen gives a row
// a higher one; another program or a damaged page may have.
qint64 ContadorMayorAdmitido();
// "<fila> tiene como número interno de fila («Contador») <contador>, mayor
// que el que admite el programa (922.337.203.685.477), como puede dejarlo
// otro programa o una página dañada de la base de datos, y que ninguna
// pantalla cambia", `fila` as a sentence begins it.
QString ContadorFueraDelPrograma(const QString& fila, qint64 contador);
// What mends it: "recupere la copia de seguridad semanal de la carpeta
// 'Seguridad' de su directorio de datos".
QString RecuperarCopiaSemanal();

}  // namespace vex
