#include "calc/income/TransparenciaFiscal.h"

#include "calc/income/ActividadesInt.h"

namespace vex::calc {

using actividades::Importes;
using actividades::contador;
using actividades::titular;

namespace {

const QString kTablaTransparencia = QStringLiteral("Transparencia Fiscal");
constexpr int kHojaAgrupaciones = 18;

// One row of fiscal transparency into its slot, in the order of its steps.
class TransparenciaFila {
public:
    TransparenciaFila(EstadoCalculo& estado, const Fila& filaTransparencia, int slotFila, double coeficienteFila)
        : e(estado),
          t(estado.Casillas),
          fila(filaTransparencia),
          slot(slotFila),
          coeficiente(coeficienteFila),
          importe(filaTransparencia, kTablaTransparencia) {}

    void calcular() {
        t(199, slot) = 1;
        const Moneda participacion = importe("PorcentajeParticipacion");
        if (participacion > 0) coeficiente = participacion * coeficiente / 100;
        titularYPeriodo();
        transparenciaInternacional();
        derechosImagen();
        paraisosFiscales();
        agrupaciones();
        bienesPatrimonio();
    }

private:
    // A column times the row's share; of a row without holder split between
    // the spouses' own returns, the second half is what the first leaves of
    // the whole, so that the halves add up to the joint return's amount.
    Moneda parte(const char* columna) const { return e.ParteFila(coeficiente, importe(columna)); }
    Moneda codigo() const {
        return sinTitular ? 1 : actividades::codigoTitular(e, slot, persona, kTablaTransparencia, fila);
    }

    // The holder and the tax period of the row.
    void titularYPeriodo() {
        persona = titular(fila);
        const QString periodo = fila.texto(QStringLiteral("PeriodoImpositivo")).trimmed().left(1);
        digitoPeriodo = periodo.size() == 1 && periodo[0].isDigit() ? periodo[0].digitValue() : 0;
        // A row without holder is the declarant's and the living spouse's alike
        // (the dispatcher gives each individual return its half): on a detail
        // line it stands as the declarant's, and in the joint return each
        // spouse's member entry takes half of it.
        sinTitular = persona.vacia() || persona.letra() == QLatin1String(".");
    }

    void sumarMiembro(const PersonaFila& quien, Moneda importeMiembro) {
        const int m = PosicionMiembro(e, slot, quien);
        if (m == 0) return;
        // For the duty to file, a kind art. 96 LIRPF does not list.
        AnotarRentaObligacion(e, slot, quien, ClaseRentaObligacion::Otra, importeMiembro);
        e.RendimientoReducidoMiembro(m, slot) += importeMiembro;
        e.RendimientoActividadTotalMiembro(m, slot) += importeMiembro;
    }

    void miembro(Moneda importeMiembro) {
        if (!sinTitular) {
            sumarMiembro(persona, importeMiembro);
        } else if (!e.personaSlot(slot).conjunta()) {
            sumarMiembro(PersonaFila::de(e.personaSlot(slot)), importeMiembro);
        } else if (e.Contexto.conyugeEnLaConjunta()) {
            const Moneda mitad = Redondear2(importeMiembro / 2.0);
            sumarMiembro(PersonaFila::declarante(), mitad);
            sumarMiembro(PersonaFila::conyuge(), importeMiembro - mitad);
        } else {
            sumarMiembro(PersonaFila::declarante(), importeMiembro);
        }
    }

    // International fiscal transparency.
    void transparenciaInternacional() {
        const Moneda rentas = parte("RentasPositivas");
        const Moneda impuestos = parte("ImpuestosAnalogos");
        if (rentas != 0 || impuestos != 0) {
            const Moneda neto = rentas - impuestos;
            t(1419, slot) = codigo();
            t(805, slot) = contador(fila);
            t(1420, slot) = digitoPeriodo;
            t(119, slot) += neto;
            t(1421, slot) += neto;
            miembro(neto);
            t(1230, slot) += parte("DobleInternacional");
        }
    }

    // Image rights.
    void derechosImagen() {
        const Moneda imagen = parte("ImporteDerechosImagen");
        const Moneda dobleImagen = parte("DobleDerechosImagen");
        const Moneda acuenta = parte("AcuentaDerechos");
        if (imagen != 0 || acuenta != 0) {
            t(497, slot) += imagen;
            t(498, slot) += dobleImagen;
            t(499, slot) += acuenta;
            t(449, slot) += acuenta;
            t(500, slot) = contador(fila);
            miembro(imagen);
        }
    }

    // Collective investment in tax havens.
    void paraisosFiscales() {
        const Moneda liquidativo = parte("ValorLiquidativo");
        const Moneda adquisicion = parte("ValorAdquisicion");
        if (liquidativo != 0 || adquisicion != 0) {
            const Moneda neto = liquidativo - adquisicion;
            t(661, slot) = codigo();
            t(662, slot) = contador(fila);
            t(7, slot) += neto;
            t(663, slot) += neto;
        }
    }

    // Economic interest groupings and temporary joint ventures: the slot's
    // first line in its own boxes, any further one as an annex line.
    void agrupaciones() {
        const Moneda base = parte("BaseImponible");
        const Moneda retencion = parte("Retencion");
        if (base != 0 || retencion != 0) {
            const Moneda importes[] = {base, parte("InversionEmpresarial"), parte("CreacionEmpleo"),
                                       parte("CeutaMelilla"), parte("Internacional"), retencion};
            int linea = slot;
            if (t(631, slot) != 0) {
                t(1200, slot) = kHojaAgrupaciones;
                t(1201, slot) = kHojaAgrupaciones;
                t(1137, slot) += 1;
                linea = SlotAnexo;
                t(1, SlotAnexo) = 631;
                t(2, SlotAnexo) = 639;
            }
            t(631, linea) = codigo();
            t(632, linea) = contador(fila);
            t(633, linea) = digitoPeriodo;
            for (int i = 0; i < 6; ++i) t(634 + i, linea) += importes[i];
            t(23, slot) += base;
            miembro(base);
            t(93, slot) += retencion;
        }
    }

    // Wealth tax.
    void bienesPatrimonio() {
        static const struct {
            const char* clase;
            int casilla;
        } clases[] = {{"F1", 205}, {"F2", 206}, {"G1", 207}, {"G2", 208}, {"G3", 249}, {"G4", 250}};
        const QString clase = fila.texto(QStringLiteral("ClaseActivoPatrimonio")).trimmed().left(2);
        for (const auto& c : clases) {
            if (clase != QLatin1String(c.clase)) continue;
            const Moneda patrimonio = parte("ImportePatrimonio");
            t(c.casilla, slot) += patrimonio;
            t(218, slot) += patrimonio;
        }
    }

    EstadoCalculo& e;
    TablaCasillas& t;
    const Fila& fila;
    const int slot;
    double coeficiente;
    const Importes importe;
    PersonaFila persona;  // the holder
    Moneda digitoPeriodo;
    bool sinTitular = false;
};

}  // namespace

void CalculoTransparenciaFiscal(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente) {
    TransparenciaFila(e, fila, slot, coeficiente).calcular();
}

}  // namespace vex::calc
