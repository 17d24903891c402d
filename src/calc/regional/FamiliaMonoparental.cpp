#include "calc/regional/FamiliaMonoparental.h"

#include "calc/common/EjercicioFiscal.h"
#include "calc/regional/DerechoCompartido.h"

#include <QDate>

#include <cmath>

namespace vex::calc::autonomicas {

namespace {

using Clase = DefinicionMonoparental::Clase;

// A child of the family: under 18 or with a disability (a member of the
// unit, art. 82 LIRPF) who gives the slot the descendants' minimum; for the
// pages that ask it of the parent alone, one who lives with him alone and
// gives him the whole of it. A child of both spouses whose minimum of the
// year the spouse who died in it shares (art. 61.1ª LIRPF) depends on the
// survivor alone where the page asks only that ("constituida por una persona
// viuda ... con hijos o hijas que dependan económicamente de ella").
bool hijoDeLaFamilia(const EstadoCalculo& e, const EstadoCalculo::DescendienteConMinimo& d, Clase clase) {
    if (!d.miembroUnidad) return false;
    if (clase == Clase::SinOtrosConvivientes) return true;
    if (d.compartido()) return false;
    return d.cuota == 1 || (clase == Clase::DeUnSoloProgenitor && e.Contexto.FallecimientoConyuge.isValid());
}

// Whether the family the spouse's death in the year left counts, by the
// definition's date (ParteDelAnio): at the date of accrual, or for the days
// after the death, at least diasMinimos of them.
bool tiempoSinConyuge(const EstadoCalculo& e, const DefinicionMonoparental& definicion) {
    const QDate muerte = e.Contexto.FallecimientoConyuge;
    if (!muerte.isValid()) return true;
    RequisitosDerecho fecha;
    fecha.fecha = definicion.fecha;
    const double parte = ParteDelAnio(e, fecha, muerte.addDays(1));
    if (definicion.fecha == RequisitosDerecho::Fecha::Devengo) return parte == 1;
    const double diasDelAnio = static_cast<double>(QDate(EjercicioFiscal, 1, 1).daysInYear());
    return std::lround(parte * diasDelAnio) >= definicion.diasMinimos;
}

}  // namespace

bool FamiliaMonoparental(const EstadoCalculo& e, int slot, const DefinicionMonoparental& definicion) {
    const ContextoContribuyente& k = e.Contexto;
    if (k.ConyugeVivo || !SolteroViudoODivorciado(k.EstadoCivilDeclarante)) return false;
    const TitularDeclaracion persona = e.personaSlot(slot);
    if (!persona.conjunta() && persona != Persona::Declarante) return false;
    int hijos = 0;
    bool compartido = false;
    for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)]) {
        compartido = compartido || d.compartido();
        if (hijoDeLaFamilia(e, d, definicion.clase)) ++hijos;
    }
    if (hijos < definicion.hijos) return false;
    if (definicion.sinCustodiaCompartida && compartido) return false;
    if (definicion.clase == Clase::SinOtrosConvivientes && e.ConvivientesSinMinimo[static_cast<std::size_t>(slot)] > 0)
        return false;
    return tiempoSinConyuge(e, definicion);
}

}  // namespace vex::calc::autonomicas
