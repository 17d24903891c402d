// Nif: the control characters that the tax agency checks on identity numbers
// and bank accounts, computed while the user types and by the consistency
// rules: the control letter of a Spanish NIF/DNI, the two control digits of a
// 20-digit bank account (entity, office, control digits, account number) and
// the IBAN check digits of that account. A wrong value is never refused: the
// correct one is offered with a yes/no question (through vex::mensajes()).
#pragma once

#include <QString>

namespace vex {

// The control letter of a DNI number: that of the eight digits `texto`
// begins with; a null QChar when it does not begin with eight digits (NIE,
// entity NIF, a short text).
QChar LetraControlNif(QStringView texto);

// Why `nif` (trimmed, any case) is not a NIF the tax agency takes, as the
// end of a sentence ("ha de tener nueve letras o cifras", "su letra de
// control es «J»", "le falta su letra de control, «J»"); "" when it is one: nine letters or digits, a DNI (eight
// digits), a NIE (X, Y or Z and seven digits) or a NIF of K, L or M with its
// control letter, an entity's (A-H, J, N, P-S, U-W and seven digits) with
// its control digit or letter.
QString MotivoNifNoValido(QStringView nif);

// What every NIF field says of a text that is no NIF, naming the field by
// its caption: "El campo «NIF» no tiene un NIF válido («12345678»): le
// falta su letra de control, «Z»."; "" when `nif` is a NIF or nothing.
QString AvisoNifNoValido(const QString& campo, QStringView nif);
// That message shown (title "Información"): false when it was.
bool ComprobarNifCampo(const QString& campo, QStringView nif);

// The NIF with its control letter. `texto` is upper-cased and trimmed in place.
// Eight leading digits get their letter (appended, or replacing the ninth and
// anything after it); a nine-character NIF with a wrong letter asks whether
// to change it, and No keeps the typed one. Texts beginning with a letter
// (NIE, entity NIF) and short texts come back only upper-cased and trimmed.
QString ValidarNif(QString& texto);
inline QString ValidarNif(const QString& texto) { QString t = texto; return ValidarNif(t); }

// The two control digits of a bank account. Entity, office and account are
// trimmed in place. Answers the given digits when a part is empty or not a
// number; the computed ones when the given are blank or equal; when they
// differ, "**" without `preguntar`, or the user's choice with it. A part that
// holds a point or a comma shows "La cuenta corriente ha de ser numérica." and
// answers "".
QString ValidarDCBanco(QString& entidad, QString& oficina, const QString& dc, QString& cuenta,
                       bool preguntar);
inline QString ValidarDCBanco(const QString& entidad, const QString& oficina, const QString& dc,
                              const QString& cuenta, bool preguntar) {
    QString e = entidad, o = oficina, c = cuenta;
    return ValidarDCBanco(e, o, dc, c, preguntar);
}

// A 20-character account (after trimming) with characters 9 and 10 checked by
// ValidarDCBanco (asking); any other text unchanged.
QString ValidarCuentaBancaria(const QString& cuenta);

// "ES" -> "142800": each letter as 10 (A) to 35 (Z), then "00"; "" for anything
// that is not two letters.
QString NumerosPaisIBAN(const QString& pais);

// The country code and the two IBAN check digits of the account (ISO 13616,
// MOD 97-10), e.g. "ES91"; "" when the code is not two letters or the account,
// blanks removed, has fewer than 20 digits or holds anything but digits.
QString ValidarIBAN(const QString& pais, const QString& cuenta);

}  // namespace vex
