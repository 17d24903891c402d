// Whose return a slot holds, what kind of return it is and the taxation a
// pass calculates. The run's state and its workers hold these kinds; the
// one-letter codes ("D", "C", a member's digit; "C" joint, "S" individual;
// the record's taxation letter) live only where rows are read and results
// written, through the conversions below.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vex::calc {

enum class Persona : std::uint8_t {
    Declarante,  // "D"
    Conyuge,     // "C"
    Miembro,     // another member of the household, named by its digit "1".."8"
};

enum class ClaseDeclaracion : std::uint8_t {
    Conjunta,    // "C"
    Individual,  // "S"
};

// The taxation a pass calculates, as the taxpayer's record and the pass's
// readers settle it; its letter is only read from the record.
enum class Modalidad : std::uint8_t {
    SinDefinir,   // " ": the record names none (blank or ".") and nothing set it yet
    Conjunta,     // "C"
    Individual,   // "I"
    HijosMayores, // "s": no spouse and only adult children without disability; individual once counted
    Otra,         // any other letter the record holds: none of the above
};

// The person a return slot belongs to: nobody for the joint return (the
// default); a member's return keeps the member's digit, as its rows name it.
class TitularDeclaracion {
public:
    constexpr TitularDeclaracion() = default;
    static constexpr TitularDeclaracion declarante() { return TitularDeclaracion(Persona::Declarante, 0); }
    static constexpr TitularDeclaracion conyuge() { return TitularDeclaracion(Persona::Conyuge, 0); }
    static constexpr TitularDeclaracion miembro(int digito) { return TitularDeclaracion(Persona::Miembro, digito); }

    // The joint return: no single person's own.
    constexpr bool conjunta() const { return !persona_.has_value(); }
    constexpr std::optional<Persona> persona() const { return persona_; }
    // The member's digit (1..8); 0 for anyone else.
    constexpr int digito() const { return digito_; }

    constexpr bool operator==(Persona p) const { return persona_ == p; }
    constexpr bool operator==(const TitularDeclaracion&) const = default;

private:
    constexpr TitularDeclaracion(Persona p, int digito) : persona_(p), digito_(digito) {}
    std::optional<Persona> persona_;
    int digito_ = 0;
};

// A person as a row or the run's state names one: the declarant "D", the
// spouse "C", a member's digit, nobody (blank), or a mark the program does
// not know. The letter is kept exactly as read, so two marks are the same
// person exactly when their letters are equal (an unknown mark still tells
// rows apart, as it always did); the kind is what the workers ask.
class PersonaFila {
public:
    PersonaFila() = default;  // nobody
    // The letter as the row holds it, never trimmed nor refused.
    static PersonaFila deLetra(const QString& letra);
    // A holder column's stored text ("D-Declarante", "C-Cónyuge", a member's
    // "3-..."; "." or blank for nobody) by its first letter after any leading
    // blanks (LetraDeValor), as deLetra.
    static PersonaFila deTexto(const QString& texto);
    static PersonaFila declarante();
    static PersonaFila conyuge();
    static PersonaFila miembro(int digito);
    static PersonaFila de(const TitularDeclaracion& t);
    static PersonaFila de(Persona p);  // Declarante or Conyuge

    bool vacia() const { return letra_.isEmpty(); }
    // Declarante, Conyuge, or Miembro for a single digit "0".."9"; none for a
    // blank or unknown mark.
    std::optional<Persona> persona() const { return persona_; }
    bool operator==(Persona p) const { return persona_ == p; }
    // The member's digit; -1 for anyone else.
    int digito() const;
    // The letter to write back, as it was read.
    const QString& letra() const { return letra_; }
    bool operator==(const PersonaFila& o) const { return letra_ == o.letra_; }

private:
    QString letra_;
    std::optional<Persona> persona_;
};

// The own return of the declarant or of the spouse.
constexpr TitularDeclaracion TitularDePersona(Persona p) {
    return p == Persona::Conyuge ? TitularDeclaracion::conyuge() : TitularDeclaracion::declarante();
}

// The slot's person as the rows name it: "D", "C", the member's digit, and ""
// for the joint return.
QString LetraTitular(const TitularDeclaracion& t);
// The person of a row's letter ("D", "C" or a member's digit 1..8, blanks
// around it ignored; blank is the joint return). Any other letter stops the
// code's calculation naming it.
TitularDeclaracion TitularDeLetra(const QString& letra);

// Whether `t`'s own return is outside the family unit, which the joint return
// holds none of and which is filed whatever the couple chose: the spouse's,
// when she is the declarant's registered partner (`parejaDeHecho`), and a
// member's who is no part of the unit, her digit among `miembrosFuera` (art.
// 82 LIRPF).
bool FueraDeLaUnidad(const TitularDeclaracion& t, bool parejaDeHecho, const QString& miembrosFuera);

// The letter a holder field gives the row-share rule: its first character
// after any leading blanks, "." (nobody) when it is blank.
QString LetraPerceptor(const QString& titular);

// Whether a row's two holder fields (their texts or first letters) name the
// same person, "D-Declarante" twice: such a row is that person's alone. A
// blank or "." names nobody.
bool MismoTitular(const QString& titular1, const QString& titular2);

// The modality of the taxpayer record's letter ("C", "I"; " " and "s" as the
// pass's own letters; any other is Otra).
Modalidad ModalidadDeLetra(const QString& letra);
// The modality a stored taxation names by its first letter after any leading
// blanks ("C-Conjunta", "I-Individual"); blank is SinDefinir.
Modalidad ModalidadDeTributacion(const QString& tributacion);

}  // namespace vex::calc
