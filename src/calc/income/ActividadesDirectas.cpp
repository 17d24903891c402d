#include "calc/income/ActividadesDirectas.h"

#include "calc/common/ContextoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/income/ActividadesInt.h"

#include "base/FormatoEs.h"
#include "datamodel/Disposicion.h"

namespace vex::calc {

using actividades::Importes;
using actividades::contador;
using actividades::titular;

namespace {

const QString kTablaDirectas = QStringLiteral("Actividades Directas");
// Sheet 14: the direct estimation's detail from the activity's holder (box
// 260), which tells the slot's own line is taken, to box 778.
constexpr actividades::HojaActividades kHojaDirectas{14, 260, 778, 1102, 260};
constexpr int kMutualidad = 17;  // the element of MutuaAlternativas

// Income items (elements 1 to 9) and expense items (11 to 35) in the order
// of their positions; 36 and 37 are set apart.
const char* const kIngresos[] = {"IngresosExplotacion", "IngresosFinancieros", "SubvencionesCorrientes",
                                 "SubvencionesCapital", "Autoconsumo", "IVADevengado",
                                 "VariacionExistenciasIncremento", "OtrosIngresos", "TransmisionElementos"};
const char* const kGastos[] = {"ConsumosExplotacion", "VariacionExistenciasDisminucion", "OtrosConsumosExplotacion",
                               "Sueldos", "SeguridadSocial", "SeguridadSocialTitular", "MutuaAlternativas",
                               "Indemnizaciones", "Dietas", "AportacionesPrevisionSocial", "OtrosGastosPersonal",
                               "Manutencion", "Arrendamientos", "Reparacion", "SuministrosVarios", "Suministros",
                               "ServiciosProfesionales", "PrimasSeguros", "OtrosServicios", "GastosFinancieros",
                               "IVASoportado", "TributosDeducibles", "AmortizacionMaterial",
                               "AmortizacionInmaterial", "Perdidas"};

// One row of direct estimation into its slot and elements, in the order of
// its steps.
class DirectaFila {
public:
    DirectaFila(ContextoCalculo& contexto, const Fila& filaActividad, int& slotFila, double coeficienteFila)
        : ctx(contexto),
          e(contexto.estado),
          t(contexto.estado.Casillas),
          fila(filaActividad),
          slot(slotFila),
          coeficiente(coeficienteFila),
          importe(filaActividad, kTablaDirectas),
          a(ElementosActividad) {}

    std::vector<Moneda> calcular() {
        c(199) = 1;
        participacionEntidad();
        pagosYRetenciones();
        ingresos();
        gastos();
        rendimientoNeto();
        if (!reduccionYTotales()) return std::move(a);
        m = PosicionMiembro(e, slot, perceptor);
        figurasPersona();
        sumasMiembro();
        if (entidad && e.CalcularEntidades == 0) {
            entidadAtribucion();
            return std::move(a);
        }
        c(96) += pagos;
        c(92) += retenciones;
        c(1628) += a[56];
        c(1301) += a[56];
        detalle();
        return std::move(a);
    }

private:
    Moneda& c(int casilla) { return t(casilla, slot); }
    Moneda parte(const char* columna) const { return importe.parte(columna, coeficiente); }

    // An entity's share: the row's amounts are the holder's part of it.
    void participacionEntidad() {
        participacion = importe("PorcentajeParticipacion");
        entidad = participacion > 0;
        if (entidad) coeficiente = coeficiente * participacion / 100;
    }

    // Instalments and withholdings.
    void pagosYRetenciones() {
        if (!entidad) {
            pagos = parte("PagosFraccionados");
            retenciones = parte("Retencion") + parte("RetencionesArrenda");
        } else {
            pagos = importe("PagosFraccionados");
            retenciones = importe("Retencion") + importe("RetencionesArrenda");
        }
    }

    // Income.
    void ingresos() {
        for (int i = 0; i < 9; ++i) a[1 + i] = parte(kIngresos[i]);
        for (int i = 1; i <= 9; ++i) a[10] += a[i];
        if (entidad) {
            a[1] = importe("NetoAtribucion");
            a[10] = a[1];
            retenciones = importe("RetencionesAtribucion");
            pagos = importe("PagosFraccionadosAtri");
        }
    }

    // Expenses.
    void gastos() {
        for (int i = 0; i < 25; ++i) a[11 + i] = parte(kGastos[i]);
        mutualidadAlternativa();
        a[36] = parte("GastosActividades") + parte("ConvenioColaboracion");
        a[37] = parte("OtrosGastos");
        for (int i = 11; i <= 37; ++i) a[48] += a[i];
    }

    // A mutual society standing in for the self-employed scheme is an
    // expense up to that scheme's highest quota for common contingencies
    // (art. 30.2.1ª LIRPF), once for the return's rows as the other limits
    // of its deductible items (art. 84.2.1º). The excess may reduce the base
    // in the part that covers the pension plans' contingencies, which the
    // adviser types as the holder's own contribution.
    void mutualidadAlternativa() {
        Moneda& aportada = a[kMutualidad];
        if (!(aportada > 0)) return;
        const Moneda maxima = e.Constantes.importes->actividades.mutualidadAlternativaMaxima;
        Moneda& deducida = e.MutualidadesAlternativas[static_cast<std::size_t>(slot)];
        const Moneda queda = noNegativo(maxima - deducida);
        if (aportada > queda) {
            const QString columna = QString::fromLatin1(kGastos[kMutualidad - 11]);
            AvisarPorColumna(
                e, fila, kTablaDirectas, columna,
                QStringLiteral("(%1)%2 pasa de %3, la cuota máxima por contingencias comunes de 2024, lo más que "
                               "la declaración deduce como gasto (art. 30.2.1ª de la Ley 35/2006): no se han "
                               "deducido %4. En la parte que cubra las contingencias de los planes de pensiones, ese "
                               "exceso puede reducir la base si se anota en %5.")
                    .arg(formatearImporte(importe(columna), 2),
                         deducida > 0 ? QStringLiteral(" con las demás aportaciones de la declaración") : QString(),
                         formatearImporte(maxima, 2), formatearImporte(aportada - queda, 2),
                         CampoEnPantalla(QStringLiteral("Reducciones Base"), QStringLiteral("AportacionPersonal"))));
            aportada = queda;
        }
        deducida += aportada;
    }

    // The net yield of the normal mode (with its provisions) or of the
    // simplified one (with its hard-to-justify expenses).
    void rendimientoNeto() {
        simplificada = fila.primeraLetra(QStringLiteral("Modalidad")) == QLatin1String("S");
        redGeneral = fila.si(QStringLiteral("RedGeneral"));
        perceptor = titular(fila);
        persona = e.personaSlot(slot);
        if (!simplificada) {
            a[49] = parte("Provisiones");
            a[50] = a[48] + a[49];
            a[54] = a[10] - a[50];
        } else {
            a[51] = a[10] - a[48];
            if (a[51] > 0) dificilJustificacion();
            m = PosicionMiembro(e, slot, perceptor);
            // The reduction test: a row that asks for it loses the allowance in
            // its second preliminary pass and wherever its holder qualified.
            if (redGeneral && (e.PasadaRedGeneral == 2 || (m > 0 && e.AptoRedGeneral(m, slot))))
                a[52] = Moneda();
            a[53] = a[48] + a[52];
            a[54] = a[10] - a[53];
        }
    }

    // Hard-to-justify expenses: 5 percent, or the maximum shared out by the
    // return's yields of the pass before when they pass the threshold. The
    // maximum is the return's: a joint return takes it once for both spouses
    // (art. 84.2.1ª LIRPF, the limits of individual taxation in the same
    // amount).
    void dificilJustificacion() {
        const DificilJustificacion& dj = e.Constantes.importes->actividades.dificilJustificacion;
        c(2805) += a[51];
        Moneda base;
        if (e.esConjunta(slot)) base = e.RendimientoActividadPrevio[0];
        else if (persona == Persona::Declarante) base = e.RendimientoActividadPrevio[1];
        else if (persona == Persona::Conyuge) base = e.RendimientoActividadPrevio[2];
        if (base.esCero()) base = dj.baseSinPasada;
        if (base > dj.umbralReparto) a[52] = Redondear2(Redondear2(dj.maxima * a[51]) / base);
        else a[52] = Redondear2(a[51] * dj.porcentaje);
        if (a[52] > base) a[52] = base;
        c(194) += a[52];
        if (c(194) > dj.maxima) {
            a[52] -= c(194) - dj.maxima;
            c(194) = dj.maxima;
        }
    }

    // The irregular-yield reduction and the slot's income and expenses; false
    // when the row has neither.
    bool reduccionYTotales() {
        const Moneda reduccion = importe("ImporteReduccion");
        a[55] = reduccion > 0 ? Redondear2(reduccion * coeficiente) : Moneda();
        a[56] = a[54] - a[55];
        c(14) += a[10];
        c(259) += a[50] + a[53];
        if (a[10].esCero() && (a[50] + a[53]).esCero()) return false;
        actividades::limitarReduccionIrregular(e, slot, fila, kTablaDirectas, QStringLiteral("ImporteReduccion"), a[55],
                                               a[56]);
        return true;
    }

    // Person figures. Only the spouse's own return feeds record 4: a
    // member's yields must not divide the spouse's start-of-activity reduction.
    void figurasPersona() {
        if (a[56] > 0) {
            if (e.esConjunta(slot)) e.TotalesPersona[1].RendimientosDirectaPositivos += a[56];
            else if (persona == Persona::Declarante) e.TotalesPersona[3].RendimientosDirectaPositivos += a[56];
            else if (persona == Persona::Conyuge) e.TotalesPersona[4].RendimientosDirectaPositivos += a[56];
        }
        if (fila.si(QStringLiteral("InicioActividad"))) {
            int p = 0;
            if (e.esConjunta(slot)) p = perceptor == Persona::Declarante ? 1 : perceptor == Persona::Conyuge ? 2 : 0;
            else if (persona == Persona::Declarante) p = 3;
            else if (persona == Persona::Conyuge) p = 4;
            if (p > 0) e.TotalesPersona[p].RendimientosInicioActividad[1] += a[56];
        }
        if (redGeneral && !entidad && e.PasadaRedGeneral > 0 && m > 0) {
            e.SumasRedGeneral.IngresosIntegros(e.PasadaRedGeneral, m, slot) += a[10];
            e.SumasRedGeneral.GastosDeducibles(e.PasadaRedGeneral, m, slot) += a[50] + a[53];
        }
    }

    // Member sums; the gross income, a kind art. 96 LIRPF does not list,
    // for the duty to file.
    void sumasMiembro() {
        c(2818) += a[55];
        AnotarRentaObligacion(e, slot, perceptor, ClaseRentaObligacion::Otra, a[10]);
        if (m > 0) {
            e.ConActividadMiembro(m, slot) = true;
            e.RendimientoActividadMiembro(m, slot) += a[54];
            if (!entidad) e.RendimientoDirectaPropiaMiembro(m, slot) += a[54];
            if (e.PasadaRedGeneral == 0) e.RendimientoReducidoMiembro(m, slot) += a[56];
            e.ReduccionActividadMiembro(m, slot) += a[55];
            e.RendimientoActividadTotalMiembro(m, slot) += a[54];
        }
    }

    // An entity's row goes to the entity's block or line.
    void entidadAtribucion() {
        a[0] = retenciones;
        c(96) += pagos;
        const int p = e.esConjunta(slot) ? 0 : persona == Persona::Declarante ? 1 : 2;
        const TotalPersona& tp = e.TotalesPersona[p];
        const Moneda r = tp.Casilla554 + tp.Casilla558 + tp.Casilla556;
        const Moneda total = tp.RendimientosActividadPositivos;
        // Its part of the reductions the last liquidation gave the person.
        if (a[56] > 0 && r > 0 && total > 0) {
            a[57] = a[56] > total ? r : Redondear2(r * a[56] / total);
            if (r == tp.RendimientosDirectaOtros && a[56] < r) a[57] = a[56];
            a[56] = a[54] - a[55] - a[57];
        }
        int linea = slot;
        QString nif = fila.texto(QStringLiteral("NIF"));
        ctx.trabajadores.capital->RegistrarEntidadAtribucion(
            ctx, linea, slot, fila.texto(QStringLiteral("Perceptor")), nif,
            participacion, simplificada ? QStringLiteral("DS") : QStringLiteral("DN"), a,
            fila.texto(QStringLiteral("InicioActividad")), fila);
        slot = linea;
    }

    // The detail: the slot's first activity in its own boxes, any further
    // one as an annex line.
    void detalle() {
        const int destino = actividades::lineaActividad(t, slot, kHojaDirectas);
        auto d = [&](int casilla) -> Moneda& { return t(casilla, destino); };
        d(323) += retenciones;
        if (fila.si(QStringLiteral("InicioActividad"))) d(777) = 1;
        d(260) = actividades::codigoTitular(e, slot, perceptor, kTablaDirectas, fila);
        d(261) = 0;
        d(262) = simplificada ? 2 : 1;
        d(263) = contador(fila);
        if (fila.si(QStringLiteral("CriterioCobrosPagos"))) d(264) = 1;
        if (fila.si(QStringLiteral("DerechosAutor"))) d(265) = 1;
        for (int i = 1; i <= 37; ++i) d(265 + i) = a[i];
        for (int i = 48; i <= 56; ++i) d(265 + i) = a[i];
    }

    ContextoCalculo& ctx;
    EstadoCalculo& e;
    TablaCasillas& t;
    const Fila& fila;
    int& slot;
    double coeficiente;
    const Importes importe;
    std::vector<Moneda> a;  // the elements of the activity
    Moneda participacion;
    bool entidad = false;
    Moneda pagos;
    Moneda retenciones;
    bool simplificada = false;
    bool redGeneral = false;
    PersonaFila perceptor;  // the holder
    TitularDeclaracion persona;  // the slot's person
    int m = 0;        // the holder's entry among the slot's members
};

}  // namespace

std::vector<Moneda> CalculoActDirectas(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente) {
    return DirectaFila(ctx, fila, slot, coeficiente).calcular();
}

void ReduccionInicioActividad(EstadoCalculo& e, int slot, int pasadaRedGeneral) {
    TablaCasillas& t = e.Casillas;
    const InicioActividad& inicio = e.Constantes.importes->inicioActividad;
    // The joint return's total of positive yields divides both persons' yields.
    const Moneda total = e.TotalesPersona[1].RendimientosDirectaPositivos;
    for (int p = 1; p <= 2; ++p) {
        for (int j = 1; j <= 10; ++j) {
            const Moneda y = e.TotalesPersona[p].RendimientosInicioActividad[j];
            if (!(y > 0)) continue;
            Moneda neto = y;
            if (total > 0) {
                const Moneda q = y / total;  // kept to four decimals
                neto = y - Redondear2(q * t(1629, slot)) - Redondear2(q * t(554, slot));
            }
            Moneda importe = neto > 0 ? neto : Moneda();
            if (importe > inicio.rendimientoMaximo) importe = inicio.rendimientoMaximo;
            t(678, slot) += Redondear2(importe * inicio.porcentaje);
        }
    }
    if (t(678, slot) > inicio.reduccionMaxima) t(678, slot) = inicio.reduccionMaxima;
    if (pasadaRedGeneral > 0) e.SumasRedGeneral.RendimientoNeto(pasadaRedGeneral, 1, slot) = t(17, slot) - t(678, slot);
}

}  // namespace vex::calc
