// Registro: the few values the program keeps "in the registry". There is no
// registry here: each key is a section of the general settings file named
// "Registro\" + root + "\" + key path, and each value a line of it. Values
// keep their type: text ("sz:" + text) or 32-bit number ("dword:" + 8 hex
// digits). Answers are codes: 0 on success, a non-zero code
// otherwise (RegistroSinAcceso when the file cannot be written).
//
// Nothing in the program calls these yet: they are reached by their tests only.
#pragma once

#include <QString>
#include <QVariant>

namespace vex {

enum class RaizRegistro { ClasesRaiz, UsuarioActual, EquipoLocal, Usuarios };

inline constexpr int TipoRegistroTexto = 1;   // text
inline constexpr int TipoRegistroNumero = 4;  // 32-bit number

inline constexpr qint32 RegistroCorrecto = 0;
inline constexpr qint32 RegistroNoEncontrado = 2;
inline constexpr qint32 RegistroSinAcceso = 5;

// Creates the key when missing.
void CrearClaveRegistro(RaizRegistro raiz, const QString& clave);
// Stores `valor` with `tipo` (1 text, 4 number); any other type stores
// nothing and answers 0.
qint32 GrabarValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre,
                           const QVariant& valor, int tipo);
qint32 GrabarValorRegistroUsuario(const QString& clave, const QString& nombre, const QVariant& valor, int tipo);
// The value as text; "" when there is none.
QString LeerValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre);
// Fills `valor` (QString for text, qint32 for a number). Answers 0, -1 for a
// value of another type (nothing filled) or RegistroNoEncontrado.
qint32 ConsultarValorRegistro(RaizRegistro raiz, const QString& clave, const QString& nombre, QVariant* valor);

}  // namespace vex
