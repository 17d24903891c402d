// Energy-efficiency works of the dwelling (classes O, Q and V) and electric
// vehicles and their charging points (classes F and G).
#include "calc/capital/DeduccionesCuotaInt.h"

#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ImportesEjercicio.h"

namespace vex::calc::cuota {

namespace {

// The cadastral situation of a works row: its first digit, 0 for none (".").
int situacion(const FilaDeduccion& f) {
    const QString t = f.texto("SituacionClaveObras");
    return !t.isEmpty() && t[0] >= u'0' && t[0] <= u'9' ? t[0].digitValue() : 0;
}

}  // namespace

void ObrasEnergeticas(FilaDeduccion& f) {
    const bool demanda = f.clase == u'O';
    const ObrasEficiencia& legal = demanda ? f.legal().obrasDemanda : f.legal().obrasConsumo;
    // A later row of the class in the slot replaces the detail; box 2899
    // keeps the sum of the deductions.
    const int b = demanda ? 2883 : 2888;
    f.c(b) = situacion(f);
    f.c(b + 1) = f.contador();
    f.c(b + 2) = f.parte("ImporteObras");
    f.c(b + 3) = f.c(b + 2) < legal.baseMaxima ? f.c(b + 2) : legal.baseMaxima;
    f.c(b + 4) = Redondear2(f.c(b + 3) * legal.porcentaje);
    f.c(2899) += f.c(b + 4);
}

void ObrasResidencial(FilaDeduccion& f) {
    EstadoCalculo& e = f.e;
    const bool conyugeVivo = e.Contexto.ConyugeVivo;
    const capital::Titulares titulares = capital::titularesFila(f.fila);
    PersonaFila titular = titulares.primero;
    if (!titulares.primero.vacia() && !titulares.segundo.vacia()) titular = PersonaFila();  // both spouses
    if (!conyugeVivo) titular = PersonaFila::declarante();

    // The person's bases for the carry-forward deduction, the columns whole.
    const Moneda obras = f.columna("ImporteObras");
    const Moneda base = f.columna("BaseAplicada");
    const Moneda exceso = f.columna("ExcesoEjerAnterior");
    auto poner = [&](int persona, Moneda o, Moneda b, Moneda x) {
        TotalPersona& p = e.TotalesPersona[persona];
        p.ImporteObrasPersona = o;
        p.BaseObrasPersona = b;
        p.ExcesoObrasPersona = x;
    };
    if (titular == Persona::Declarante) {
        poner(1, obras, base, exceso);
    } else if (titular == Persona::Conyuge) {
        poner(2, obras, base, exceso);
    } else {
        const Moneda o(obras.d() / 2), b(base.d() / 2), x(exceso.d() / 2);
        poner(1, o, b, x);
        poner(2, o, b, x);
    }

    if (base > 0 && exceso > 0) {
        const Moneda baseAnual = e.Constantes.importes->obrasResidencial.baseAnualMaxima;
        f.c(3217) += f.parte("BaseAplicada");
        if (ModalidadDeTributacion(f.texto("TipoTributacion")) != Modalidad::Conjunta) {
            f.c(3218) = 1;
        } else {
            f.c(3219) = 1;
            // Both spouses filed the same joint return: each takes half.
            if (f.fila.si(QStringLiteral("MismosConyugesConjunta")) && f.modalidad == Modalidad::Conjunta && conyugeVivo)
                f.c(3217) = Redondear2(base.d() / 2);
        }
        if (f.c(3217) > baseAnual && f.modalidad == Modalidad::Individual) f.c(3217) = baseAnual;
        if (f.texto("MismosConyugesConjunta") == QLatin1String("No")) f.c(3220) = 1;
        f.c(3221) += f.parte("ExcesoEjerAnterior");
    }
    if (obras > 0) {
        f.c(2893) = situacion(f);
        f.c(2894) = f.contador();
        f.c(2895) = f.parte("ImporteObras");
    }
}

void VehiculoElectrico(FilaDeduccion& f) {
    const int categoria = f.digito("CategoriaVehiculo", QStringLiteral("La categoría del vehículo"));
    f.c(3310) = categoria;
    // Only a car (category 1) has a type: another vehicle's is not read, so
    // one left blank does not stop the code.
    f.c(3311) = categoria == 1 ? f.digito("TipoVehiculo", QStringLiteral("El tipo de vehículo")) : 0;
    f.c(3304) += f.parte("PrecioVentaVehiculo");
    f.c(3305) += f.parte("GastosVehiculo");
    f.c(3303) = f.c(3304) + f.c(3305);
    f.c(3306) += f.parte("SubvencionesVehiculo");
    f.c(3307) += f.parte("EntregaCuentaVehiculo");
    f.c(2697) = f.contador();
}

void PuntoRecarga(FilaDeduccion& f) {
    const int situacionRecarga = f.digito("SituacionClaveRecarga", QStringLiteral("La situación del punto de recarga"));
    // The first row of the slot in one group, the latest later one in the other.
    const bool primero = f.c(2698) == 0;
    f.c(primero ? 3312 : 3317) = situacionRecarga;
    f.c(primero ? 3313 : 3318) = f.parte("ImporteSatisfechoRecarga");
    f.c(primero ? 3314 : 3319) = f.parte("SubvencionesRecarga");
    f.c(primero ? 2698 : 3320) = f.contador();
}

}  // namespace vex::calc::cuota
