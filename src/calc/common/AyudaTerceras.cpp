#include "calc/common/AyudaTerceras.h"

#include "calc/common/ContextoContribuyente.h"
#include "calc/common/Fila.h"
#include "calc/common/Persona.h"

namespace vex::calc {

namespace {

const QString kColumnaRegistro = QStringLiteral("AyudaTercerasPersonas");

}  // namespace

void PersonasConAyuda::anotar(const Fila& filaTrabajo) {
    if (!filaTrabajo.si(QStringLiteral("DesplazaTrabajo"))) return;
    personas_ |= bit(PersonaFila::deTexto(filaTrabajo.texto(QStringLiteral("Perceptor"))));
}

bool AyudaTerceras(bool registro, const PersonaFila& quien, const PersonasConAyuda& enEmpleo) {
    return registro || enEmpleo.contiene(quien);
}

bool AyudaTerceras(const Fila& registro, const PersonaFila& quien, const ContextoContribuyente& k) {
    return AyudaTerceras(registro.si(kColumnaRegistro), quien, k.AyudaTercerasEnEmpleo);
}

bool AyudaTercerasMiembro(const Fila& miembro, const ContextoContribuyente& k) {
    if (miembro.si(kColumnaRegistro)) return true;
    if (k.AyudaTercerasEnEmpleo.vacia()) return false;
    const PersonaFila quien = PersonaFila::deTexto(miembro.texto(QStringLiteral("ImprimeRenta")));
    return quien.digito() > 0 && k.AyudaTercerasEnEmpleo.contiene(quien);
}

}  // namespace vex::calc
