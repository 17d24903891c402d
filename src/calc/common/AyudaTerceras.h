// Whether a person needs the help of others or has reduced mobility: one
// fact of the person, which her record («Ayuda a 3ª personas» of the
// taxpayer's row or of her member row) or any of her employment rows
// («Desplaza») may say. The increase of art. 19.2.f LIRPF for an active
// worker with a disability, the assistance of art. 60.3 and 61 LIRPF and the
// document's degree key all read it here, once.
#pragma once

#include "calc/common/Persona.h"

#include <cstdint>

namespace vex::calc {

class Fila;
struct ContextoContribuyente;

// The persons whose employment rows say they need the help of others or
// have reduced mobility: the declarant, the spouse and the members by their
// digit. A blank or unknown holder is none of them.
class PersonasConAyuda {
public:
    // Adds the holder of an employment row that says so.
    void anotar(const Fila& filaTrabajo);
    bool contiene(const PersonaFila& quien) const { return (personas_ & bit(quien)) != 0; }
    bool vacia() const { return personas_ == 0; }
    void vaciar() { personas_ = 0; }

private:
    // A member's digit (0..9) is its bit, the declarant's 10, the spouse's 11.
    static std::uint16_t bit(const PersonaFila& quien) {
        const std::optional<Persona> p = quien.persona();
        if (!p) return 0;
        if (*p == Persona::Declarante) return std::uint16_t(1U << 10);
        if (*p == Persona::Conyuge) return std::uint16_t(1U << 11);
        return std::uint16_t(1U << quien.digito());
    }

    std::uint16_t personas_ = 0;
};

// The fact of `quien`, whose record says «Sí» when `registro` is true;
// `enEmpleo` the holders of the employment rows that say so.
bool AyudaTerceras(bool registro, const PersonaFila& quien, const PersonasConAyuda& enEmpleo);
// The same, `registro` being the person's record.
bool AyudaTerceras(const Fila& registro, const PersonaFila& quien, const ContextoContribuyente& k);
// The same of a member row, whose person in the rows is her «Presentar
// renta» digit (none without one).
bool AyudaTercerasMiembro(const Fila& miembro, const ContextoContribuyente& k);

}  // namespace vex::calc
