// Personal situation of the declarant and the spouse: opens the return slots
// of the household, works out the person's age and adds the personal, age,
// disability and assistance minimums (state and regional) and the personal
// counters and marks into the person's own slot and the joint slot.
#pragma once

#include "calc/common/Comunidad.h"
#include "calc/common/Persona.h"

#include <QString>

namespace vex::calc {

struct EstadoCalculo;
class Fila;

struct DatosPersona {
    Persona persona = Persona::Declarante;  // the declarant or the spouse
    int anoNacimiento = 0;
    int discapacidad = 0;          // percent
    QString ayudaTercerasPersonas; // "Sí" counts
    QString marcaCumpleanos;       // "X": the tax period ended before the birthday
    Comunidad comunidad = Comunidad::Ninguna;
    QString normativaEstatal;      // wealth tax under the state rules: "Sí" / "No"
    QString caracterPatrimonio;    // "0" none, "1", "2", "4"
    QString minusvaliaPsiquica;    // "Sí" counts
};

// The rows the family deductions read: the taxpayer record and the spouse's
// row of MiembrosUF (none when the household has no spouse row).
struct FilasHogar {
    const Fila* contribuyente = nullptr;
    const Fila* conyuge = nullptr;
};

// What the family steps of one call share from slot visit to slot visit.
struct VisitaFamilia {
    FilasHogar filas;
    Modalidad modalidad;  // the call's modality
    int meses = 0;      // month count of the family deductions, 0 when the call starts
};

// Steps of the family deductions (large family, disabled spouse) that run
// inside the visit of an own or joint slot; they do nothing unless given.
class DeduccionesFamiliaPersona {
public:
    virtual ~DeduccionesFamiliaPersona() = default;
    virtual void FamiliaNumerosa(EstadoCalculo&, int /*slot*/, const DatosPersona&, int /*edad*/, VisitaFamilia&) {}
    virtual void ConyugeDiscapacitado(EstadoCalculo&, int /*slot*/, const DatosPersona&, int /*edad*/,
                                      VisitaFamilia&) {}
};

// `modalidad`: " " or "C" opens the joint slot and the declarant's; "I" the
// person's individual slot; "s" as "I" without counting the members in box
// 182, and comes back as "I"; anything else opens nothing.
// `tributacionConjunta`: the taxpayer record chose joint taxation; `filas` go
// to the family steps.
void CalculoPContribuyentes(EstadoCalculo& e, Modalidad& modalidad, const DatosPersona& datos,
                            bool tributacionConjunta, DeduccionesFamiliaPersona* familia = nullptr,
                            const FilasHogar& filas = {});

}  // namespace vex::calc
