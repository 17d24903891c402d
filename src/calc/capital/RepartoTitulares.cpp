#include "calc/capital/RepartoTitulares.h"

#include "calc/common/MiembrosSlot.h"
#include "calc/common/ParadasCalculo.h"

#include <utility>

namespace vex::calc {

namespace {

// The holder's position among members 1 to 7 of the slot; a holder who is not
// yet a member of the return takes the first empty position.
int posicionMiembro(EstadoCalculo& e, int slot, const PersonaFila& titular, const Fila& fila, const QString& tabla) {
    if (const int m = PosicionMiembro(e, slot, titular)) return m;
    DetenerCodigo(QStringLiteral("La declaración %1 ya tiene siete miembros y no admite al titular «%2» %3.")
                      .arg(slot)
                      .arg(titular.letra(), DeFila(FilaDePantalla(fila, tabla))));
}

// Nobody named is the declarant, and the spouse beside him while alive; an
// individual return takes the whole row for its filer, and the joint return
// of a registered couple the declarant's part of it (his partner is none of
// it); a single holder is the first. Answers how many holders there are.
int normalizarTitulares(const EstadoCalculo& e, int slot, PersonaFila& titular1, PersonaFila& titular2) {
    if (titular1.vacia() && titular2.vacia()) {
        titular1 = PersonaFila::declarante();
        if (e.Contexto.ConyugeVivo) titular2 = PersonaFila::conyuge();
    }
    const TitularDeclaracion persona = e.personaSlot(slot);
    if (!persona.conjunta()) {
        titular1 = PersonaFila::de(persona);
        titular2 = PersonaFila();
    } else if (e.Contexto.parejaDeHecho()) {
        for (PersonaFila* t : {&titular1, &titular2})
            if (*t == Persona::Conyuge) *t = PersonaFila();
    }
    if (titular1.vacia() && !titular2.vacia()) std::swap(titular1, titular2);
    return !titular1.vacia() + !titular2.vacia();
}

}  // namespace

void RepartirTitulares(EstadoCalculo& e, int slot, Moneda& primero, Moneda& segundo, PersonaFila& titular1,
                       PersonaFila& titular2, const QString& tipo, Moneda& tercero, const Fila& fila,
                       const QString& tabla) {
    const int titulares = normalizarTitulares(e, slot, titular1, titular2);
    if (titulares == 0) return;
    // The first holder's part rounded, the second's the whole less it, so
    // that the parts add up to the row; a third amount that is the first
    // itself is divided with it.
    const bool terceroDividido = &tercero == &primero;
    const Moneda primeroEntero = primero, segundoEntero = segundo;
    primero = Redondear2(primero / static_cast<double>(titulares));
    segundo = Redondear2(segundo / static_cast<double>(titulares));
    const bool otrasRentas = tipo == QLatin1String("I") || tipo == QLatin1String("M") || tipo == QLatin1String("G");
    for (const PersonaFila* titular : {&titular1, &titular2}) {
        if (titular->vacia()) break;
        const bool segundoTitular = titular == &titular2;
        const Moneda neto = segundoTitular ? primeroEntero - primero : primero;
        const int m = posicionMiembro(e, slot, *titular, fila, tabla);
        e.RendimientoNetoMiembro()(m, slot) += neto;
        e.ReduccionMiembro()(m, slot) += segundoTitular ? segundoEntero - segundo : segundo;
        if (otrasRentas) e.OtrasRentasMiembro(m, slot) += terceroDividido ? neto : tercero;
    }
}

void RepartirRentaObligacion(EstadoCalculo& e, int slot, PersonaFila titular1, PersonaFila titular2,
                             ClaseRentaObligacion clase, Moneda importe) {
    const int titulares = normalizarTitulares(e, slot, titular1, titular2);
    if (titulares == 0 || importe.esCero()) return;
    const Moneda primero = Redondear2(importe / static_cast<double>(titulares));
    AnotarRentaObligacion(e, slot, titular1, clase, primero);
    if (titulares == 2) AnotarRentaObligacion(e, slot, titular2, clase, importe - primero);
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
