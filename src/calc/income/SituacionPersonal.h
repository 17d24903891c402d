// Personal situation of the declarant and the spouse: opens the return slots
// of the household, works out the person's age and adds the personal, age,
// disability and assistance minimums (state and regional) and the personal
// counters and marks into the person's own slot and the joint slot.
#pragma once

#include <QString>

namespace vex::calc {

struct EstadoCalculo;

struct DatosPersona {
    QString persona;               // "D" declarant, "C" spouse
    int anoNacimiento = 0;
    int discapacidad = 0;          // percent
    QString ayudaTercerasPersonas; // "Sí" counts
    QString marcaCumpleanos;       // "X": the tax period ended before the birthday
    int comunidad = 0;             // 1..20
    QString normativaEstatal;      // wealth tax under the state rules: "Sí" / "No"
    QString caracterPatrimonio;    // "0" none, "1", "2", "4"
    QString minusvaliaPsiquica;    // "Sí" counts
};

// Steps of the family deductions (large family, disabled spouse) that run
// inside the visit of an own or joint slot; they do nothing until built.
class DeduccionesFamiliaPersona {
public:
    virtual ~DeduccionesFamiliaPersona() = default;
    virtual void FamiliaNumerosa(EstadoCalculo&, int /*slot*/, const DatosPersona&, int /*edad*/) {}
    virtual void ConyugeDiscapacitado(EstadoCalculo&, int /*slot*/, const DatosPersona&, int /*edad*/) {}
};

// `modalidad`: " " or "C" opens the joint slot and the declarant's; "I" the
// person's individual slot; "s" as "I" without counting the members in box
// 182, and comes back as "I"; anything else opens nothing.
// `tributacionIRPF` is the taxpayer record's chosen taxation.
void CalculoPContribuyentes(EstadoCalculo& e, QString& modalidad, const DatosPersona& datos,
                            const QString& tributacionIRPF, DeduccionesFamiliaPersona* familia = nullptr);

}  // namespace vex::calc
