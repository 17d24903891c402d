#include "calc/income/ActividadesInt.h"

#include "calc/common/ParadasCalculo.h"

namespace vex::calc::actividades {

int codigoTitular(const EstadoCalculo& e, int slot, const PersonaFila& titular, const QString& tabla, const Fila& f) {
    const QString& letra = titular.letra();
    if (!e.personaSlot(slot).conjunta() || titular == Persona::Declarante) return 1;
    if (titular == Persona::Conyuge) return 2;
    // An activity's holder reaches here unchecked: any decimal digit the user
    // typed counts as the member of that number.
    if (letra.size() == 1 && letra[0].isDigit()) return letra[0].digitValue() + 2;
    DetenerCodigo(QStringLiteral("La fila de la tabla %1 (Contador %2) no tiene un perceptor válido («%3»): "
                                 "debe ser el declarante, el cónyuge o un miembro de la familia.")
                      .arg(tabla, f.texto(QStringLiteral("Contador")), f.texto(QStringLiteral("Perceptor"))));
}

}  // namespace vex::calc::actividades
