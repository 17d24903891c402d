#include "screens/Amortizacion.h"

#include "base/FormatoEs.h"
#include "datamodel/TiposInmueble.h"

namespace vex {

namespace {

constexpr double kPorcentaje = 0.03;
constexpr int kDiasAno = 366;

// The share as its display text "#,##0.0000" reads back.
double cuatroDecimales(double v) {
    double r = 0;
    return leerImporte(formatearImporte(v, 4, false), &r) ? r : 0;
}

// Rental days prorate the amount; over 366 they count as none.
Moneda prorrateo(Moneda importe, int dias, bool diasPrimero) {
    if (dias > kDiasAno || dias <= 0) return importe;
    return diasPrimero ? Redondear2(static_cast<double>(dias) / kDiasAno * importe)
                       : Redondear2(importe * dias / kDiasAno);
}

// The days an improvement of the year stood: 366 on 1 January, 1 on 31 December.
int diasMejora(const QDate& fecha) { return kDiasAno - static_cast<int>(QDate(2024, 1, 1).daysTo(fecha)); }

ResultadoAmortizacion inmueble(const DatosAmortizacion& d) {
    ResultadoAmortizacion r;
    const Moneda coste = d.adquisicion + d.gastos;
    const Moneda mejoras = d.mejorasAnteriores + d.mejorasEjercicio;
    const Moneda denominador = d.catastral > d.comprobado ? d.catastral : d.comprobado;
    if (denominador > 0)
        r.cuota = cuatroDecimales(static_cast<double>(static_cast<float>(d.construccion / denominador)));
    const Moneda parteAdquisicion = Redondear2(coste * r.cuota);
    const Moneda propia = parteAdquisicion + mejoras;

    Moneda terminosMejoras;
    if (propia < d.construccion) {
        r.base = d.construccion;
        r.importe = Redondear2(d.construccion * kPorcentaje);
    } else {
        r.base = propia;
        if (d.mejora1 > 0 && d.fechaMejora1.isValid()) {
            terminosMejoras = Redondear2(diasMejora(d.fechaMejora1) * Moneda(d.mejora1 * kPorcentaje) / kDiasAno);
            if (d.mejora2 > 0 && d.fechaMejora2.isValid())
                terminosMejoras += Redondear2(d.mejora2 * kPorcentaje * diasMejora(d.fechaMejora2) / kDiasAno);
            // The 3 % of the year's dated improvements is their own terms: the
            // amount takes the acquisition part alone.
            r.importe = Redondear2(parteAdquisicion * kPorcentaje);
        } else {
            r.importe = Redondear2(propia * kPorcentaje);
        }
    }
    r.importe = minimo(prorrateo(r.importe, d.dias, false), propia);
    r.normal = r.importe + terminosMejoras;
    return r;
}

ResultadoAmortizacion accesorio(const DatosAmortizacion& d) {
    ResultadoAmortizacion r;
    if (d.omitido) return r;
    const Moneda coste = d.adquisicion + d.gastos;
    const Moneda mejoras = d.mejorasAnteriores + d.mejorasEjercicio;
    if (d.catastral > 0) r.cuota = cuatroDecimales(d.construccion / d.catastral);
    const Moneda propia = Redondear2(coste * r.cuota) + mejoras;
    r.base = propia < d.construccion ? d.construccion : propia;
    r.importe = minimo(prorrateo(Redondear2(r.base * kPorcentaje), d.dias, true), propia);
    r.normal = r.importe;
    return r;
}

}  // namespace

ResultadoAmortizacion CalcularAmortizacion(BloqueAmortizacion bloque, const DatosAmortizacion& datos) {
    return bloque == BloqueAmortizacion::Inmueble ? inmueble(datos) : accesorio(datos);
}

bool TipoAmortizable(const QString& codigo) { return EsTipoArrendado(codigo); }

}  // namespace vex
