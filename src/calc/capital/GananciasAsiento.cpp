// The posting of a transmission: by the origin of its price, the line of an
// investment fund, the reinvestment boxes, the deferral of business assets,
// and the split of the posted amount between the row's holders.
#include "calc/capital/GananciasPatrimonialesInt.h"

#include <cmath>

namespace vex::calc::ganancias {

namespace {

constexpr int HojaFondos = 24;
constexpr int HojaDiferimiento = 30;
constexpr int ContadorDiferimiento = 732;

// A detail box written into the scratch line belongs to the pending line:
// its range grows to take it, so that the box is stored with the line and
// cleared with it.
void enLinea(Ganancia& g, int casilla) {
    if (g.detalle != SlotAnexo) return;
    Moneda& desde = g.t(1, SlotAnexo);
    Moneda& hasta = g.t(2, SlotAnexo);
    if (desde > casilla) desde = casilla;
    if (hasta < casilla) hasta = casilla;
}

// The posted amount to the holders: the gains of assets held more than a
// year, the person as a member of the return, and the split, which a
// lucrative transmission with a loss or nothing to split does not make.
void repartirAsiento(Ganancia& g, Moneda importe) {
    if (importe.esCero()) importe = g.N;
    if (g.masDeUnAno) g.L(754) += importe;
    g.registrarMiembro();
    if (g.clase.fondo || !g.origen.isEmpty() || importe > 0 ||
        g.fila.primeraLetra(QStringLiteral("TipoOperacion")) != QLatin1String("L")) {
        g.repartir(importe);
        // For the duty to file: the gain of a fund's redemption bears
        // withholding (art. 96.2.b LIRPF), any other does not; a loss apart.
        if (importe > 0)
            g.obligacion(g.clase.fondo ? ClaseRentaObligacion::CapitalConRetencion : ClaseRentaObligacion::Otra, importe);
        else if (importe < 0)
            g.obligacion(ClaseRentaObligacion::Perdida, -importe);
    }
}

void lineaFondo(Ganancia& g) {
    if (g.atribucion) {
        std::vector<Moneda> v(14);
        v[0] = g.retencionFondos;
        const vg::Valor elementos[] = {vg::GananciaBruta,        vg::ReinversionVitalicias, vg::TransmisionLimiteDT9,
                                       vg::ExencionMitad,        vg::ExencionVitalicias,    vg::ExencionEmpresasNuevas,
                                       vg::GananciaAnterior1995, vg::ReduccionDT9,          vg::GananciaReducida};
        for (int i = 0; i < 9; ++i) v[static_cast<std::size_t>(3 + i)] = g.v[elementos[i]];
        if (g.D >= 0) {
            v[12] = g.I != kSinImputacion ? g.I : g.v[vg::GananciaReducidaCopia];
            g.saldo(-v[12]);
        } else {
            g.I = -g.I;
            v[13] = g.I != kSinImputacion && g.I != -kSinImputacion ? g.I : g.v[vg::PerdidaCopia];
            g.saldo(v[13]);
        }
        g.registrarEntidad(v);
        return;
    }
    if (g.P(1976) > 0) {
        g.P(1114) += 1;
        g.P(1200) = HojaFondos;
        g.P(1201) = HojaFondos;
        g.detalle = SlotAnexo;
        g.t(1, SlotAnexo) = 1745;
        g.t(2, SlotAnexo) = 1991;
    }
    g.P(1976) = g.codigoTitular;
    g.P(1977) = g.fila.entero(QStringLiteral("Contador"));
    g.P(1978) = g.v[vg::Transmision];
    g.P(1979) = g.v[vg::ReinversionVitalicias];
    g.P(1980) = g.v[vg::TransmisionLimiteDT9];
    g.P(1981) = g.v[vg::Adquisicion];
    g.L(94) += g.retencionFondos;
    g.P(1989) = g.retencionFondos;
    if (g.L(1746).esCero() && g.limiteAgotado) {
        g.P(1745) = 1;
        g.L(1746) = 1;
    }
    if (g.v[vg::GananciaBruta] > 0) {
        g.P(1982) = g.v[vg::GananciaBruta];
        g.P(1983) = g.v[vg::ExencionVitalicias];
        g.P(1984) = g.v[vg::GananciaAnterior1995];
        g.P(1985) = g.v[vg::ReduccionDT9];
        g.P(1986) = g.v[vg::GananciaReducidaCopia];
        g.L(791) += g.v[vg::GananciaReducidaCopia];
        g.saldo(-g.v[vg::GananciaReducidaCopia]);
    } else {
        g.P(1987) = g.v[vg::Perdida];
        g.P(1988) = g.v[vg::PerdidaCopia];
        g.L(792) += g.v[vg::PerdidaCopia];
        g.saldo(g.v[vg::PerdidaCopia]);
    }
    g.P(1990) = g.v[vg::VitaliciasAnterior];
    g.P(1991) = g.v[vg::VitaliciasActual];
    g.P(1975) = g.v[vg::RetencionVitalicias];
    if (!g.v[vg::TransmisionLimiteDT9].esCero()) g.P(1974) = g.v[vg::Valor2005];
}

}  // namespace

void AsentarDiferimiento(Ganancia& g) {
    if (g.D < 0) return;
    g.P(199) = 1;
    if (g.P(1001) > 0 && g.P(1001) != g.codigoTitular) g.detalle = SlotAnexo;
    g.P(1001) = g.codigoTitular;
    // A forced base replaces the gain; the marker forces it to 0.
    Moneda asentado = g.D;
    if (g.base.forzada && !(g.base.valor < 0)) asentado = g.base.valor;
    g.P(1002) += asentado;
    g.L(1004) += asentado;
    repartirAsiento(g, g.D.esCero() ? asentado : g.D);
    if (g.detalle == SlotAnexo) {
        // The line of another person is stored at once, numbered by the
        // sheet's own counter.
        g.L(1200) = HojaDiferimiento;
        g.L(1201) = HojaDiferimiento;
        g.t(1, SlotAnexo) = 1001;
        g.t(2, SlotAnexo) = 1002;
        g.L(1003) = 1;
        g.L(ContadorDiferimiento) += 1;
        g.grabarLinea();
    }
}

void AsentarTransmision(Ganancia& g) {
    if (g.perdidasNoAplicadas) {
        g.I = Moneda();
        g.v[vg::PerdidaCopia] = Moneda();
    }
    Moneda aRepartir;
    if (!g.origen.isEmpty()) {
        AjustarSignosGanancia(g, aRepartir);
        g.PA = g.PC = Moneda();
        g.L(199) = 1;
    } else if (g.clase.fondo) {
        lineaFondo(g);
    } else {
        OperacionesAPlazos(g);
        g.L(199) = 1;
    }

    const Moneda amortizacion = g.R("AmortizacionPendiente");
    const Moneda reinversion = g.R("ValorReinversion");
    const int codigo = g.codigoTitular;

    // Reinvestment in the dwelling: into the return's boxes of the person,
    // or with the row's line when the return's are another person's.
    if ((g.CR > 0 || reinversion > 0) && g.clase.tipoReduccion == QLatin1Char('I') &&
        g.clase.tipoElemento == QLatin1Char('*') && g.D >= 0) {
        const int destino = g.L(1151) != codigo ? g.detalle : g.declaracion;
        auto K = [&](int casilla) -> Moneda& { return g.t(casilla, destino); };
        K(1151) = codigo;
        K(814) += g.TV - amortizacion;
        if (g.v[vg::GananciaBruta] > 0 && g.v[vg::ExencionMitad] > 0)
            K(815) += g.v[vg::ExencionMitad];
        else if (g.v[vg::GananciaBruta] > 0)
            K(815) += g.v[vg::GananciaBruta];
        else K(815) += g.N;
        if (K(814) < g.CR) g.CR = K(814);
        K(816) += g.CR;
        g.P(774) = g.CR;
        K(817) += reinversion;
        g.P(1235) = reinversion;
        K(818) += g.X1;
        if (g.detalle == SlotAnexo) g.t(2, SlotAnexo) = 3001;
    }

    // Reinvestment in life annuities: two sellers in the return's boxes.
    if (g.PA > 0 || g.PC > 0) {
        int f = 1327;
        int quien = 1236;
        if (g.L(1236) > 0 && g.L(1236) != codigo) {
            f = 2763;
            quien = 2762;
        }
        g.L(quien) = codigo;
        g.L(f) += g.TV - amortizacion;
        g.L(f + 1) += g.v[vg::GananciaBruta] > 0 ? g.v[vg::GananciaBruta] : g.N;
        g.L(f + 2) += g.PA;
        g.L(f + 3) += g.PC;
        g.L(f + 4) += g.RV;
        g.L(f + 5) += g.X2;
        g.P(486) = g.PA;
        g.P(552) = g.PC;
        g.P(573) = g.RV;
        for (int c : {486, 552, 573}) enLinea(g, c);
    }

    // Reinvestment in new companies, the same way.
    if ((g.PN > 0 || g.CN > 0) && g.clase.tipoElemento == QLatin1Char('*')) {
        int f = 1810;
        int quien = 1152;
        if (g.L(1152) > 0 && g.L(1152) != codigo) {
            f = 2757;
            quien = 2756;
        }
        g.L(quien) = codigo;
        g.L(f) += g.TV;
        g.L(f + 1) += g.v[vg::GananciaBruta] > 0 ? g.v[vg::GananciaBruta] : g.N;
        g.L(f + 2) += g.PN;
        g.L(f + 3) += g.CN;
        g.L(f + 4) += g.X3;
        g.P(1037) = g.PN;
        g.P(1038) = g.CN;
        for (int c : {1037, 1038}) enLinea(g, c);
    }

    if (g.perdidasNoAplicadas) g.N = Moneda();
    repartirAsiento(g, aRepartir);
}

}  // namespace vex::calc::ganancias
