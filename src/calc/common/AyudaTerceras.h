// Whether a person needs the help of others or has reduced mobility: one
// fact of the person, which her record («Ayuda a 3ª personas» of the
// taxpayer's row or of her member row) or any of her employment rows
// («Desplaza») may say. The increase of art. 19.2.f LIRPF for an active
// worker with a disability, the assistance of art. 60.3 and 61 LIRPF and the
// document's degree key all read it here, once.
#pragma once

#include <QString>

namespace vex::calc {

class Fila;
class PersonaFila;
struct ContextoContribuyente;

// Adds the holder of an employment row that says so (ContextoContribuyente::
// AyudaTercerasEnEmpleo).
void AnotarAyudaTercerasEmpleo(QString& enEmpleo, const Fila& filaTrabajo);

// The fact of `quien`, whose record says «Sí» when `registro` is true;
// `enEmpleo` the holders of the employment rows that say so.
bool AyudaTerceras(bool registro, const PersonaFila& quien, const QString& enEmpleo);
// The same, `registro` being the person's record.
bool AyudaTerceras(const Fila& registro, const PersonaFila& quien, const ContextoContribuyente& k);
// The same of a member row, whose person in the rows is her «Presentar
// renta» digit (none without one).
bool AyudaTercerasMiembro(const Fila& miembro, const ContextoContribuyente& k);

}  // namespace vex::calc
