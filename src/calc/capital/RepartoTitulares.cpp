#include "calc/capital/RepartoTitulares.h"

#include "calc/common/MiembrosSlot.h"
#include "calc/common/ParadasCalculo.h"

namespace vex::calc {

namespace {

const QString kNadie = QStringLiteral(".");

// The holder's position among members 1 to 7 of the slot; a holder who is not
// yet a member of the return takes the first empty position.
int posicionMiembro(EstadoCalculo& e, int slot, const QString& letra, const QString& registro) {
    if (const int m = PosicionMiembro(e, slot, PersonaFila::deLetra(letra))) return m;
    DetenerCodigo(QStringLiteral("La declaración %1 ya tiene siete miembros y no admite al titular «%2» (%3).")
                      .arg(slot)
                      .arg(letra, registro));
}

}  // namespace

void RepartirTitulares(EstadoCalculo& e, int slot, Moneda& primero, Moneda& segundo, QString& letra1,
                       QString& letra2, const QString& tipo, Moneda& tercero, const QString& registro) {
    if (letra1 == kNadie && letra2 == kNadie) {
        letra1 = QStringLiteral("D");
        if (e.Contexto.ConyugeVivo) letra2 = QStringLiteral("C");
    }
    const TitularDeclaracion persona = e.personaSlot(slot);
    if (!persona.conjunta()) {
        letra1 = LetraTitular(persona);
        letra2 = kNadie;
    }
    if (letra1 == kNadie && letra2 != kNadie) {
        letra1 = letra2;
        letra2 = kNadie;
    }
    const int titulares = (letra1 != kNadie) + (letra2 != kNadie);
    if (titulares == 0) return;
    // Each part rounded on its own: the two halves are not balanced against the whole.
    primero = Redondear2(primero / static_cast<double>(titulares));
    segundo = Redondear2(segundo / static_cast<double>(titulares));
    const bool otrasRentas = tipo == QLatin1String("I") || tipo == QLatin1String("M") || tipo == QLatin1String("G");
    for (const QString* letra : {&letra1, &letra2}) {
        if (*letra == kNadie) break;
        const int m = posicionMiembro(e, slot, *letra, registro);
        e.RendimientoNetoMiembro()(m, slot) += primero;
        e.ReduccionMiembro()(m, slot) += segundo;
        if (otrasRentas) e.OtrasRentasMiembro(m, slot) += tercero;
    }
}

void AcumularSaldo(EstadoCalculo& e, const Fila& /*fila*/, int slot, Moneda importe, const QString& tipo,
                   const QString& marca, const PersonaFila& titular) {
    int f = 8;
    for (int i = 1; i <= 7; ++i) {
        const FilaSaldo& s = e.ListaSaldos(i, slot);
        if (s.Clave.vacia() || (s.Clave == titular && s.Tipo == tipo)) {
            f = i;
            break;
        }
    }
    FilaSaldo& s = e.ListaSaldos(f, slot);
    s.Marca = marca;
    s.Importe += importe;
    s.Tipo = tipo;
    s.Clave = titular;
}

}  // namespace vex::calc
