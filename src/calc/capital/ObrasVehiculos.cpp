// Energy-efficiency works of the dwelling (classes O, Q and V) and electric
// vehicles and their charging points (classes F and G).
#include "calc/capital/DeduccionesCuotaInt.h"

#include "base/FormatoEs.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/ImportesEjercicio.h"

#include <algorithm>
#include <vector>

namespace vex::calc::cuota {

namespace {

// The cadastral situation of a works row: its first digit, 0 for none (".").
int situacion(const FilaDeduccion& f) {
    const QString t = f.texto("SituacionClaveObras");
    return !t.isEmpty() && t[0] >= u'0' && t[0] <= u'9' ? t[0].digitValue() : 0;
}

bool delEjercicio(const QDate& fecha) { return fecha.isValid() && fecha.year() == EjercicioFiscal; }

const QString kLeyObras = QStringLiteral("disposición adicional quincuagésima de la Ley 35/2006");
const QString kLeyVehiculos = QStringLiteral("disposición adicional quincuagésima octava de la Ley 35/2006");

// The works of the year (classes O, Q and V) are deducted in the year of
// the energy certificate issued after them, never in a tax period that ends
// before it: a certificate of a later year leaves them out of this one.
// Without its date they are deducted as ever, with a warning.
bool obrasDelEjercicio(const FilaDeduccion& f) {
    if (f.columna("ImporteObras").esCero()) return true;
    const QDate certificado = f.fecha("FechaCertificadoObrasPos");
    if (!certificado.isValid()) {
        f.avisar(QStringLiteral("falta %1: las obras se deducen en el ejercicio del certificado de eficiencia "
                                "energética expedido tras ellas (%2); se han deducido en 2024 sin esa fecha.")
                     .arg(campo("FechaCertificadoObrasPos"), kLeyObras));
        return true;
    }
    if (certificado.year() <= EjercicioFiscal) return true;
    f.avisar(QStringLiteral("%1 es %2: las obras se deducen en el ejercicio de ese certificado (%3) y no dan deducción "
                            "en 2024.")
                 .arg(campo("FechaCertificadoObrasPos"), formatearFecha(certificado), kLeyObras));
    return false;
}

// An electric vehicle is deducted in the year it is registered, or in the
// year of a payment on account of at least a quarter of its value (box
// 3303). Without the date that says which, it is deducted as ever, with a
// warning.
bool vehiculoDelEjercicio(const FilaDeduccion& f) {
    const QDate matricula = f.fecha("FechaMatriculaVehiculo");
    const QDate pago = f.fecha("FechaPagoVehiculo");
    const Moneda entrega = f.columna("EntregaCuentaVehiculo");
    const Moneda valor = f.columna("PrecioVentaVehiculo") + f.columna("GastosVehiculo");
    const bool entregaSuficiente = entrega > 0 && !(entrega < Moneda(valor.d() * f.legal().entregaCuentaVehiculo));
    if (delEjercicio(matricula) || (entregaSuficiente && delEjercicio(pago))) return true;

    const QString regla = QStringLiteral("la deducción del vehículo es la del ejercicio de su matriculación, o la del "
                                         "pago a cuenta de al menos el 25 % de su valor (%1)")
                              .arg(kLeyVehiculos);
    if (matricula.isValid()) {
        f.avisar(QStringLiteral("%1 es %2: %3, y no se aplica en 2024.")
                     .arg(campo("FechaMatriculaVehiculo"), formatearFecha(matricula), regla));
        return false;
    }
    if (pago.isValid()) {
        // Not registered yet: a payment on account too small or of another
        // year leaves the deduction to the year of registration.
        f.avisar(QStringLiteral("falta %1, y la entrega a cuenta de %2 pagada el %3 no es de 2024 con al menos el "
                                "25 % del valor del vehículo (%4): %5, y no se aplica en 2024.")
                     .arg(campo("FechaMatriculaVehiculo"), formatearImporte(entrega, 2), formatearFecha(pago),
                          formatearImporte(valor, 2), regla));
        return false;
    }
    f.avisar(QStringLiteral("falta %1: %2; se ha aplicado en 2024 sin esa fecha.")
                 .arg(campo(entregaSuficiente ? "FechaPagoVehiculo" : "FechaMatriculaVehiculo"), regla));
    return true;
}

// A charging point is deducted in the year its installation ends. Without
// that date it is deducted as ever, with a warning.
bool recargaDelEjercicio(const FilaDeduccion& f) {
    const QDate fin = f.fecha("FechaFinalizacionRecarga");
    if (delEjercicio(fin)) return true;
    const QString regla = QStringLiteral("el punto de recarga se deduce en el ejercicio en que termina su "
                                         "instalación (%1)")
                              .arg(kLeyVehiculos);
    if (!fin.isValid()) {
        f.avisar(QStringLiteral("falta %1: %2; se ha aplicado en 2024 sin esa fecha.")
                     .arg(campo("FechaFinalizacionRecarga"), regla));
        return true;
    }
    f.avisar(QStringLiteral("%1 es %2: %3, y no se aplica en 2024.")
                 .arg(campo("FechaFinalizacionRecarga"), formatearFecha(fin), regla));
    return false;
}

// Each taxpayer deducts the purchase of "un único vehículo eléctrico nuevo"
// (Manual práctico de Renta 2024, Parte 1, pp. 1443-1444: "una única
// compra"), with a base of at most 20.000 a return, individual or joint
// (p. 1444). The slot keeps each holder's vehicle, the one that deducts most
// (the first of those that deduct as much); the joint return one a spouse,
// a row of both spouses half each, as in their own returns.
struct ParteDeTitular {
    QString titular;
    double parte = 1;  // of the slot's share of the row
};

std::vector<ParteDeTitular> partesDeTitulares(const FilaDeduccion& f) {
    const TitularDeclaracion propio = f.e.personaSlot(f.slot);
    if (!propio.conjunta()) return {{PersonaFila::de(propio).letra()}};
    const capital::Titulares t = capital::titularesFila(f.fila);
    const QString declarante = PersonaFila::declarante().letra();
    switch (t.par()) {
    case capital::Titulares::Par::Declarante: return {{declarante}};
    case capital::Titulares::Par::Conyuge: return {{PersonaFila::conyuge().letra()}};
    case capital::Titulares::Par::Ambos:
        if (!f.e.Contexto.conyugeEnLaConjunta()) return {{declarante}};
        return {{declarante, 0.5}, {PersonaFila::conyuge().letra(), 0.5}};
    case capital::Titulares::Par::Otro: break;
    }
    return {{t.primero.letra() + u'/' + t.segundo.letra()}};
}

Moneda baseVehiculo(const FilaDeduccion& f, const EstadoCalculo::VehiculoElectrico& v) {
    return minimo(noNegativo(v.precio + v.gastos - v.subvenciones), f.e.Constantes.importes->deducciones.vehiculoElectrico.baseMaxima);
}

// The row's vehicle for one holder: kept when the holder has none yet or it
// deducts more than the one kept; answers whether it was kept.
bool conservarVehiculo(FilaDeduccion& f, const ParteDeTitular& p) {
    auto importe = [&](const char* columna) { return Redondear2(f.columna(columna) * (f.coeficiente * p.parte)); };
    const EstadoCalculo::VehiculoElectrico nuevo{p.titular,
                                                 importe("PrecioVentaVehiculo"),
                                                 importe("GastosVehiculo"),
                                                 importe("SubvencionesVehiculo"),
                                                 importe("EntregaCuentaVehiculo"),
                                                 f.texto("MatriculaVehiculo"),
                                                 f.fecha("FechaMatriculaVehiculo")};
    std::vector<EstadoCalculo::VehiculoElectrico>& vehiculos = f.e.VehiculosElectricos[f.slot];
    auto anterior = std::find_if(vehiculos.begin(), vehiculos.end(),
                                 [&](const auto& v) { return v.titular == p.titular; });
    if (anterior == vehiculos.end()) {
        vehiculos.push_back(nuevo);
        return true;
    }
    const bool mejor = baseVehiculo(f, *anterior) < baseVehiculo(f, nuevo);
    const Moneda base = baseVehiculo(f, mejor ? nuevo : *anterior);
    f.avisar(QStringLiteral("su titular deduce también otro vehículo eléctrico: la deducción es por la compra de un "
                            "único vehículo nuevo de cada contribuyente (%1), y se ha aplicado solo el que más deduce, "
                            "el de base %2.")
                 .arg(kLeyVehiculos, formatearImporte(base, 2)));
    if (mejor) *anterior = nuevo;
    return mejor;
}

// The slot's boxes 3303-3307: the amounts of the vehicles kept.
void sumarVehiculos(FilaDeduccion& f) {
    Moneda precio, gastos, subvenciones, entrega;
    for (const EstadoCalculo::VehiculoElectrico& v : f.e.VehiculosElectricos[f.slot]) {
        precio += v.precio;
        gastos += v.gastos;
        subvenciones += v.subvenciones;
        entrega += v.entrega;
    }
    f.c(3304) = precio;
    f.c(3305) = gastos;
    f.c(3303) = precio + gastos;
    f.c(3306) = subvenciones;
    f.c(3307) = entrega;
}

}  // namespace

void ObrasEnergeticas(FilaDeduccion& f) {
    if (!obrasDelEjercicio(f)) return;
    const bool demanda = f.clase == u'O';
    const ObrasEficiencia& legal = demanda ? f.legal().obrasDemanda : f.legal().obrasConsumo;
    // The class's base is at most so much a return, whatever the dwellings
    // of its rows ("base anual máxima por declaración", Manual práctico de
    // Renta 2024, Parte 1, p. 1441): the amounts of the class's rows add up
    // in the slot, and box 2899 takes the change of the class's deduction.
    // A later row names the dwelling of the detail.
    const int b = demanda ? 2883 : 2888;
    const Moneda anterior = f.c(b + 4);
    f.c(b) = situacion(f);
    f.c(b + 1) = f.contador();
    f.c(b + 2) += f.parte("ImporteObras");
    f.c(b + 3) = f.c(b + 2) < legal.baseMaxima ? f.c(b + 2) : legal.baseMaxima;
    f.c(b + 4) = Redondear2(f.c(b + 3) * legal.porcentaje);
    f.c(2899) += f.c(b + 4) - anterior;
}

void ObrasResidencial(FilaDeduccion& f) {
    EstadoCalculo& e = f.e;
    const bool conyugeVivo = e.Contexto.ConyugeVivo;
    const capital::Titulares titulares = capital::titularesFila(f.fila);
    PersonaFila titular = titulares.primero;
    if (!titulares.primero.vacia() && !titulares.segundo.vacia()) titular = PersonaFila();  // both spouses
    if (!conyugeVivo) titular = PersonaFila::declarante();

    // The person's bases for the carry-forward deduction, the columns whole;
    // the works of the year only when their certificate is not of a later
    // year, the base and excess of earlier years whatever its date.
    const Moneda obras = obrasDelEjercicio(f) ? f.columna("ImporteObras") : Moneda();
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
    if (!vehiculoDelEjercicio(f)) return;
    bool conservada = false;
    for (const ParteDeTitular& p : partesDeTitulares(f)) conservada = conservarVehiculo(f, p) || conservada;
    sumarVehiculos(f);
    if (!conservada) return;
    const int categoria = f.digito("CategoriaVehiculo");
    f.c(3310) = categoria;
    // Only a car (category 1) has a type: another vehicle's is not read, so
    // one left blank does not stop the code.
    f.c(3311) = categoria == 1 ? f.digito("TipoVehiculo") : 0;
    f.c(2697) = f.contador();
}

void PuntoRecarga(FilaDeduccion& f) {
    if (!recargaDelEjercicio(f)) return;
    const int situacionRecarga = f.digito("SituacionClaveRecarga");
    // The first row of the slot in one group, the latest later one in the other.
    const bool primero = f.c(2698) == 0;
    f.c(primero ? 3312 : 3317) = situacionRecarga;
    f.c(primero ? 3313 : 3318) = f.parte("ImporteSatisfechoRecarga");
    f.c(primero ? 3314 : 3319) = f.parte("SubvencionesRecarga");
    f.c(primero ? 2698 : 3320) = f.contador();
}

}  // namespace vex::calc::cuota
