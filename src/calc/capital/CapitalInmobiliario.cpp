// The frame of a "Capital Inmobiliario" row: the share and the working
// amounts, the classification by kind and holding, the order of the steps,
// the return totals and the division of the net income between the holders.
#include "calc/capital/CapitalInmobiliario.h"

#include "calc/capital/CapitalInmobiliarioInt.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/capital/RepartoTitulares.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "base/FormatoEs.h"

#include <cmath>
#include <optional>

namespace vex::calc {

namespace inmuebles {

Inmueble::Inmueble(ContextoCalculo& c, int slot, double k, const Fila& f, Modalidad modo)
    : ctx(c),
      e(c.estado),
      fila(f),
      ley(c.estado.Constantes.importes->capitalInmobiliario),
      modalidad(modo),
      contador(f.entero(QStringLiteral("Contador"))),
      slotDeclaracion(slot),
      slotLinea(slot),
      coeficienteSlot(k),
      coeficiente(k) {
    tipo = fila.texto(QStringLiteral("TipoInmueble")).trimmed().left(2).trimmed();
    clase = LeerClaseInmueble(tipo);
    titular = fila.primeraLetra(QStringLiteral("Titular"));
    perceptores = capital::titularesFila(fila);
    accesorio = fila.si(QStringLiteral("InmuebleAccesorio"));
}

Moneda Inmueble::columna(const QString& nombre) const { return capital::importe(fila, nombre, kTabla); }

int Inmueble::entero(const QString& nombre) const { return static_cast<int>(std::llround(columna(nombre).d())); }

QDate Inmueble::fecha(const QString& nombre) const { return FechaDeFila(fila, kTabla, nombre); }

bool Inmueble::esTipo(std::initializer_list<const char*> tipos) const {
    for (const char* t : tipos)
        if (tipo == QLatin1String(t)) return true;
    return false;
}

capital::Titulares Inmueble::titulares() const {
    if (e.Contexto.conyugeEnLaConjunta()) return perceptores;
    return capital::Titulares{PersonaFila::declarante(), PersonaFila()};
}

Moneda numeroFecha(const QDate& d) { return Moneda(d.year() * 10000 + d.month() * 100 + d.day()); }

int numeroSituacion(const QString& clave) {
    const QString c = clave.trimmed().left(1);
    if (c == QLatin1String(".")) return -1;
    return c.isEmpty() || !c[0].isDigit() ? 0 : c[0].digitValue();
}

namespace {

// The expenses of earlier years applied and pending of the slot. The
// stored applied and left columns are the screen's: a row it never saved
// (carried over, imported) would hold none.
void pendientesAnteriores(Inmueble& m) {
    std::array<Moneda, 4> pendiente;
    for (std::size_t i = 0; i < pendiente.size(); ++i) pendiente[i] = m.columna(QLatin1String(kColumnasPendiente[i]));
    const Moneda ingreso = m.columna(QStringLiteral("IngresoIntegro"));
    const PendientesInmueble fila =
        CalculoPendiente(m.fila.texto(QStringLiteral("TipoInmueble")), ingreso, pendiente,
                         m.columna(QStringLiteral("Intereses")), m.columna(QStringLiteral("GastosReparacion")));
    m.pendientes = PendientesDelSlot(fila, m.coeficiente, m.e.MitadEnCurso, ingreso);
    m.aplicado = Moneda();
    m.pendiente = Moneda();
    for (std::size_t i = 0; i < pendiente.size(); ++i) {
        m.aplicado += m.pendientes.aplicado[i];
        m.pendiente += m.pendientes.pendiente[i];
    }
    m.pendienteEjercicio = Moneda();
}

// The working amounts of the row for the share, and the days of use.
void derivar(Inmueble& m) {
    m.valorCatastral = m.parte(QStringLiteral("ValorCatastral"));
    m.valorAdquisicion = m.parte(QStringLiteral("ValorAdquisicion"));
    m.valorComprobado = m.parte(QStringLiteral("ValorComprobado"));
    m.ingresos = m.parte(QStringLiteral("IngresoIntegro"));
    m.reduccion100 = m.parte(QStringLiteral("RedArrendamiento100"));
    m.intereses = m.parte(QStringLiteral("Intereses"));
    m.amortizacion = m.parte(QStringLiteral("Amortizacion"));
    m.dudosoCobro = m.parte(QStringLiteral("SaldosDudosoCobro"));
    m.ibi = m.parte(QStringLiteral("IBI"));
    m.otrosGastos = m.parte(QStringLiteral("OtrosGastos"));
    m.retencion = m.parte(QStringLiteral("Retencion"));
    m.reparaciones = m.parte(QStringLiteral("GastosReparacion"));
    pendientesAnteriores(m);
    m.serviciosPersonales = m.parte(QStringLiteral("ServiciosPersonales"));
    m.amortizacionMuebles = m.parte(QStringLiteral("AmortizacionMuebles"));
    m.comunidad = m.parte(QStringLiteral("GastosComunidad"));
    m.formalizacion = m.parte(QStringLiteral("GastosFormalizacionContrato"));
    m.defensaJuridica = m.parte(QStringLiteral("GastosDefensaJuridica"));
    m.suministros = m.parte(QStringLiteral("Suministros"));
    m.seguros = m.parte(QStringLiteral("PrimasSeguros"));
    m.amortizacionNormal = m.parte(QStringLiteral("AmortizacionNormal"));

    // The whole year when blank; a count beyond the year counts as none; never
    // beyond the tax period.
    int dias = m.entero(QStringLiteral("DiasUsoInmueble"));
    if (dias == 0) dias = m.ley.diasEjercicio;
    else if (dias > m.ley.diasEjercicio) dias = 0;
    const int periodo = m.e.Contexto.DiasPeriodo;
    if (periodo > 0 && periodo < dias) dias = periodo;
    m.diasUso = dias;
}

// The expenses of a kind that deducts no interest or repairs: a property
// not let, or an owner's share in a transfer of premises
// (DeduceInteresesYReparaciones, which the screen and the carry-over
// follow too, so that such a row leaves nothing of its year for later
// years).
void sinGastos(Inmueble& m) {
    for (Moneda* x : {&m.intereses, &m.dudosoCobro, &m.ibi, &m.otrosGastos, &m.reparaciones,
                      &m.serviciosPersonales, &m.amortizacionMuebles})
        *x = Moneda();
}

// Nothing of a rental: its income, reductions, expenses and withholding.
// The expenses of earlier years stay pending: art. 23.1.a LIRPF keeps them
// for the property whatever its use this year.
void sinArrendamiento(Inmueble& m) {
    sinGastos(m);
    for (Moneda* x : {&m.ingresos, &m.reduccion100, &m.retencion}) *x = Moneda();
}

// An accessory of a property declares no expenses of earlier years of its
// own on its line.
void sinPendientes(Inmueble& m) {
    m.aplicado = Moneda();
    m.pendiente = Moneda();
    m.pendientes = PendientesInmueble{};
}

// The return totals of the line.
void totales(Inmueble& m) {
    m.R(6) += m.L(2356);
    m.R(8) += m.L(2419);
    if (!m.minimoFamiliar) {
        m.R(133) += m.L(2369);
        m.R(134) += m.L(2369) - m.L(2414);
    }
    m.R(15) += m.L(2415);
    m.R(128) += m.L(2416);
    m.R(514) += m.L(2414);
}

// The net income of the line between its holders.
void repartir(Inmueble& m) {
    Moneda neto = m.L(2419) + m.L(2356);
    if (neto > 0) m.R(2068) += neto;
    const Moneda rendimiento = m.L(2414) + m.L(2356);
    Moneda tercero = rendimiento;
    if (m.e.esConjunta(m.slotDeclaracion)) {
        switch (m.titulares().par()) {
        case capital::Titulares::Par::Ambos: tercero = Redondear2(rendimiento / 2.0); break;
        case capital::Titulares::Par::Declarante:
        case capital::Titulares::Par::Conyuge: break;
        case capital::Titulares::Par::Otro: tercero = Moneda(); break;
        }
    }
    if (m.clase == ClaseInmueble::ArrendadoFamiliar && tercero < neto) tercero = neto;
    // The reductions of a net income that the relative's minimum replaced
    // are not the holders'.
    Moneda reducciones = m.minimoFamiliar ? Moneda() : m.L(2415) + m.L(2416);
    m.R(779) += m.L(2415) + m.L(2416);
    capital::Titulares reparto = m.perceptores;
    RepartirTitulares(m.e, m.slotDeclaracion, neto, reducciones, reparto.primero, reparto.segundo, QStringLiteral("I"),
                      tercero, m.fila, kTabla);
    // For the duty to file, the imputed income (art. 96.2.c LIRPF) and the
    // rent, a kind the article does not list.
    RepartirRentaObligacion(m.e, m.slotDeclaracion, m.perceptores.primero, m.perceptores.segundo,
                            ClaseRentaObligacion::InmobiliariaImputada, m.L(2356));
    RepartirRentaObligacion(m.e, m.slotDeclaracion, m.perceptores.primero, m.perceptores.segundo,
                            ClaseRentaObligacion::Otra, m.L(2369));
}

// The holder's share and the entity's attribution of the row.
void participacionInmueble(Inmueble& m) {
    const Moneda participacion = m.columna(QStringLiteral("PorcentajeParticipacion"));
    if (participacion > 0) m.coeficiente = m.coeficiente * participacion.d() / 100;
    m.porcentajeAtribucion = m.columna(QStringLiteral("PorcentajeAtribucion"));
    derivar(m);
}

// The entity gives its net income whole, which the row's holders share; its
// expenses are its own.
void rentaEntidad(Inmueble& m) {
    m.ingresos = m.parteAtribuida(QStringLiteral("NetoAtribucion"));
    for (Moneda* x : {&m.intereses, &m.amortizacion, &m.dudosoCobro, &m.ibi, &m.otrosGastos, &m.retencion,
                      &m.reparaciones, &m.aplicado, &m.pendiente, &m.serviciosPersonales,
                      &m.amortizacionMuebles, &m.comunidad, &m.formalizacion, &m.defensaJuridica,
                      &m.suministros, &m.seguros, &m.amortizacionNormal})
        *x = Moneda();
    m.pendientes = PendientesInmueble{};
    m.estado = Atribuido;
}

// A property rented out, whole or for part of the year or of its use; the
// part not rented is imputed.
void usoArrendado(Inmueble& m, bool& imputada, bool& arrendada) {
    if (m.diasUso == m.ley.diasEjercicio) m.diasUso = 0;
    const bool conEntidad =
        !m.vacia(QStringLiteral("NifAtribucion")) || !m.vacia(QStringLiteral("IdentificacionNoResidente"));
    if (m.porcentajeAtribucion > 0 && conEntidad) {
        m.estado = Atribuido;
    } else {
        m.estado = Ordinario;
        m.R(47) += m.retencion;
    }
    if (m.columna(QStringLiteral("PorcentajeUso")) > 0 || m.diasUso > 0) {
        m.uso = ArrendadoConUso;
        CalcularImputacion(m, ModoImputacion::Arrendado);
        imputada = arrendada = true;
    } else {
        m.uso = Arrendado;
        if (m.accesorio) {
            m.uso = AccesorioArrendado;
            sinArrendamiento(m);
            sinPendientes(m);
        }
    }
}

// The use of the property by its kind. A value when the row ends there (the
// answer of renta()), nothing when it goes on to its liquidation.
std::optional<bool> usoDelTipo(Inmueble& m, bool& imputada, bool& arrendada) {
    if (!DeduceInteresesYReparaciones(m.clase)) sinGastos(m);
    switch (m.clase) {
    case ClaseInmueble::Arrendado:
        usoArrendado(m, imputada, arrendada);
        break;
    case ClaseInmueble::ArrendadoFamiliar:
    case ClaseInmueble::Traspaso:
        m.R(47) += m.retencion;
        m.uso = Arrendado;
        break;
    case ClaseInmueble::ViviendaHabitual:
        if (m.titular == QLatin1String("O") || m.titular == QLatin1String("A")) return false;
        m.uso = ViviendaHabitual;
        break;
    case ClaseInmueble::NoArrendado:
        m.ingresos = Moneda();
        CalcularImputacion(m, ModoImputacion::NoArrendado);
        imputada = true;
        break;
    case ClaseInmueble::Solar:
    case ClaseInmueble::Rustico:
        // No income, and a line only for the expenses of earlier years it
        // keeps, in its place among the return's lines.
        m.ingresos = Moneda();
        if (m.pendiente.esCero()) {
            m.estado = SinRenta;
            break;
        }
        LineaInmueble(m);
        LineaPendientes(m);
        return true;
    case ClaseInmueble::Actividad:
        m.uso = Actividad;
        LineaInmueble(m);
        LineaPendientes(m);
        return true;
    case ClaseInmueble::Separacion:
        sinArrendamiento(m);
        m.uso = Separacion;
        LineaInmueble(m);
        LineaPendientes(m);
        return true;
    case ClaseInmueble::Desconocida:
        break;  // stopped by calcular
    }
    return std::nullopt;
}

// A kind outside the table of kinds (empty, "ov-otros inmuebles" as another
// program wrote it) stops the code: the rent, the expenses and what stays
// pending all depend on it.
void tipoConocido(const Inmueble& m) {
    if (m.clase != ClaseInmueble::Desconocida) return;
    const QString tipo = m.fila.texto(QStringLiteral("TipoInmueble")).trimmed();
    DetenerPorColumna(m.fila, kTabla, QStringLiteral("TipoInmueble"),
                      tipo.isEmpty() ? QStringLiteral("está vacío")
                                     : QStringLiteral("tiene «%1», que no es ninguno de los tipos de inmueble de su lista")
                                           .arg(tipo),
                      QStringLiteral("elija uno en esa pantalla"));
}

// An imputed income: the use it leaves, an accessory's apart.
void usoImputado(Inmueble& m, bool arrendada) {
    if (m.accesorio) {
        m.uso = AccesorioImputado;
        if (arrendada) {
            sinArrendamiento(m);
            sinPendientes(m);
        }
    } else {
        m.uso = arrendada ? ArrendadoConUso : ADisposicion;
    }
}

// The liquidation of the row by its state: its line, boxes and holders, or
// the entity's.
void liquidarInmueble(Inmueble& m) {
    switch (m.estado) {
    case Ordinario:
        LineaInmueble(m);
        if (m.uso >= Arrendado && m.uso <= AccesorioImputado) {
            CasillasImputacion(m);
            if (m.uso == Arrendado || m.uso == ArrendadoConUso) {
                RendimientoArrendamiento(m);
                ReduccionesArrendamiento(m);
            }
            totales(m);
            LineasDetalle(m);
        }
        LineaPendientes(m);
        repartir(m);
        break;
    case Atribuido:
        InmuebleAtribuido(m);
        break;
    default:
        break;
    }
}

// Steps 2 to 11 of the row: its income. False when the row adds nothing at
// all for the slot, not even its wealth.
bool renta(Inmueble& m) {
    participacionInmueble(m);

    // A bare owner has no income of a property of his own.
    if (!(m.porcentajeAtribucion > 0) && m.titular == QLatin1String("N")) return true;

    PrepararImputacion(m);
    m.estado = Ordinario;
    if (m.porcentajeAtribucion > 0) rentaEntidad(m);

    // The expenses of earlier years still pending count too: the line
    // declares them.
    const Moneda prueba = m.ingresos + m.valorCatastral + m.valorAdquisicion + m.valorComprobado + m.intereses +
                          m.amortizacion + m.comunidad + m.aplicado + m.pendiente;
    if (m.clase != ClaseInmueble::ViviendaHabitual && prueba.esCero()) return false;

    // An accessory rented to a relative is an ordinary rental.
    if (m.accesorio && m.clase == ClaseInmueble::ArrendadoFamiliar) {
        m.tipo = QStringLiteral("LA");
        m.clase = ClaseInmueble::Arrendado;
    }

    bool imputada = false;
    bool arrendada = false;
    if (const std::optional<bool> fin = usoDelTipo(m, imputada, arrendada)) return *fin;
    if (imputada) usoImputado(m, arrendada);
    liquidarInmueble(m);
    return true;
}

void calcular(Inmueble& m) {
    tipoConocido(m);
    if (m.fila.texto(QStringLiteral("CalculaRenta")).trimmed() != QLatin1String("No") && !renta(m)) return;
    m.slotLinea = m.slotDeclaracion;
    if (m.fila.texto(QStringLiteral("CalculaPatrimonio")).trimmed() != QLatin1String("No")) PatrimonioInmueble(m);
}

}  // namespace

}  // namespace inmuebles

namespace {

const QString kTitulo = QStringLiteral("Procedimiento de Capital Inmobiliario");

}  // namespace

void CalculoCapitalInmobiliario(ContextoCalculo& ctx, int& slot, double& coeficiente, const Fila& fila,
                                Modalidad modalidad) {
    inmuebles::Inmueble m(ctx, slot, coeficiente, fila, modalidad);
    try {
        inmuebles::calcular(m);
    } catch (const ParadaCalculo&) {
        // A stop by the row's data names the property and the field itself.
        throw;
    } catch (const ErrorCalculo& ex) {
        // The worker's title, the detail of the step and the row, so that the
        // fault can be traced.
        QString motivo = ex.motivo();
        motivo += QStringLiteral(" (%1)").arg(FilaDePantalla(m.fila, inmuebles::kTabla));
        motivo = m.detalle.isEmpty() ? QStringLiteral("%1: %2").arg(kTitulo, motivo)
                                     : QStringLiteral("%1: %2. %3").arg(kTitulo, m.detalle, motivo);
        throw ErrorCalculo(motivo);
    }
    coeficiente = m.coeficiente;
}

}  // namespace vex::calc
