// ModelosPresentados: the log of the returns the tax agency accepted through
// a direct presentation, one row per answer in the application database's
// table ModelosPresentados. Rows are only appended. An answer is kept as
// the agency sent it, lines of "name=value"; the log window shows the
// receipt data found in them.
#pragma once

#include <QString>

#include <vector>

namespace vex::db { class BaseDatos; }

namespace vex::aeat {

// Appends the answer of a presented return. False after a reported failure.
bool GuardarModeloPresentado(db::BaseDatos& aplicacion, const QString& codigo, const QString& modelo,
                             const QString& periodo, const QString& respuesta);

// The value of `nombre` ("Fecha=") in an answer: the rest of the first line
// that begins with it, without regard to case; "" when no line does.
QString ValorIdRespuesta(const QString& nombre, const QString& respuesta);

// A row of the log window.
struct ModeloPresentado {
    QString modelo;
    QString periodo;
    QString fechaHora;     // "dd-mm-yyyy" (or the date as sent when it is no date), two blanks, the time
    QString justificante;
    QString nrc;
    QString importe;
    qint64 contador = 0;
    QString urlPdf;
};
// The presented returns of `codigo` whose answer is not blank, by model,
// period and row number. `ok` false after a reported failure.
std::vector<ModeloPresentado> CargarModelosPresentados(db::BaseDatos& aplicacion, const QString& codigo,
                                                       bool* ok = nullptr);

}  // namespace vex::aeat
