#include "calc/common/AyudaTerceras.h"

#include "calc/common/ContextoContribuyente.h"
#include "calc/common/Fila.h"
#include "calc/common/Persona.h"

namespace vex::calc {

namespace {

const QString kColumnaRegistro = QStringLiteral("AyudaTercerasPersonas");

}  // namespace

void AnotarAyudaTercerasEmpleo(QString& enEmpleo, const Fila& filaTrabajo) {
    if (!filaTrabajo.si(QStringLiteral("DesplazaTrabajo"))) return;
    const PersonaFila quien = PersonaFila::deTexto(filaTrabajo.texto(QStringLiteral("Perceptor")));
    if (!quien.persona() || enEmpleo.contains(quien.letra())) return;
    enEmpleo += quien.letra();
}

bool AyudaTerceras(bool registro, const PersonaFila& quien, const QString& enEmpleo) {
    return registro || (!enEmpleo.isEmpty() && quien.persona() && enEmpleo.contains(quien.letra()));
}

bool AyudaTerceras(const Fila& registro, const PersonaFila& quien, const ContextoContribuyente& k) {
    return AyudaTerceras(registro.si(kColumnaRegistro), quien, k.AyudaTercerasEnEmpleo);
}

bool AyudaTercerasMiembro(const Fila& miembro, const ContextoContribuyente& k) {
    if (miembro.si(kColumnaRegistro)) return true;
    if (k.AyudaTercerasEnEmpleo.isEmpty()) return false;
    const PersonaFila quien = PersonaFila::deTexto(miembro.texto(QStringLiteral("ImprimeRenta")));
    return quien.digito() > 0 && AyudaTerceras(false, quien, k.AyudaTercerasEnEmpleo);
}

}  // namespace vex::calc
