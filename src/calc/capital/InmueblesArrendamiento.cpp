// The rental part of a property line: tenants, income, the expenses with the
// limit of interest and repairs, the amortisation of the property and of its
// accessories, and the reductions of the net income.
#include "calc/capital/CapitalInmobiliarioInt.h"

#include "datamodel/AmortizacionDeducida.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vex::calc::inmuebles {

namespace {

// Kind of acquisition: 1 onerous, 2 lucrative, 3 both.
int tipoAdquisicion(const Inmueble& m, const QString& columna) {
    // Only the first letter counts, after trimming: L gives 2 and A gives 3. Anything else, an
    // empty column included, falls to 1.
    const QString t = m.fila.texto(columna).trimmed().left(1);
    if (t == QLatin1String("L")) return 2;
    if (t == QLatin1String("A")) return 3;
    return 1;
}

// A column without a valid date leaves the box as it was; it does not clear it.
void escribirFecha(Inmueble& m, int casilla, const QString& columna) {
    const QDate d = m.fecha(columna);
    if (d.isValid()) m.L(casilla) = numeroFecha(d);
}

// Days left in the year from the day (366 for 1 January, 1 for 31 December).
// A day before the year leaves the whole year, one after it none: never more
// than a year's amortisation, never a negative one.
int diasRestantes(const Inmueble& m, const QDate& d) {
    const qint64 dias = m.ley.diasEjercicio - QDate(EjercicioFiscal, 1, 1).daysTo(d);
    return static_cast<int>(std::clamp<qint64>(dias, 0, m.ley.diasEjercicio));
}

// What part of the row's cadastral value its construction is, in per cent:
// a fact of the property, the same for every holder. Taken from each
// holder's rounded half it would differ between the two (1581.69 of 2577.93
// and 1581.68 of 2577.92 give 61.36 and 61.35), and so would the halves'
// amortisation, no longer adding up to the whole row's.
double porcentajeDeLaFila(const Inmueble& m, const QString& construccion, const QString& catastral) {
    // This divides by the row's cadastral value, so it must not be zero. Both callers first check
    // that the holder's share of it, already in its box, is above zero.
    return m.columna(construccion).d() / m.columna(catastral).d() * 100;
}

// The boxes of accessory property n.
struct CasillasAccesorio {
    int tipo, fechaAdquisicion, fechaTransmision, dias, porcentaje, catastral, construccion,
        porcentajeConstruccion, adquisicion, gastos, mejorasAnteriores, mejorasEjercicio, base, normal, especial;
};
// The rows are filled by position, in the order of the fields above. In the first row `normal` is
// 2411, the box that also gathers the normal amortisation of all three accessories.
const CasillasAccesorio kAccesorios[] = {
    {2399, 2400, 2401, 2402, 2317, 2403, 2404, 2405, 2406, 2407, 2408, 2409, 2410, 2411, 2412},
    {2420, 2421, 2422, 2423, 2318, 2424, 2425, 2426, 2427, 2428, 2429, 2430, 2431, 2432, 2433},
    {2434, 2435, 2436, 2437, 2319, 2438, 2439, 2440, 2441, 2442, 2443, 2444, 2445, 2446, 2447},
};

// The accessory properties: their data are written for the line; their
// amortisations are taken as the entry screen computed them.
void accesorios(Inmueble& m) {
    double coeficiente = 0;  // the accessory share last taken in this call
    for (int n = 1; n <= 3; ++n) {
        const CasillasAccesorio& c = kAccesorios[n - 1];
        const QString d = QString::number(n);
        // Builds the column name around the accessory's number: for n = 2, col("ValorCatastral")
        // gives ValorCatastral2Acce and col("PorRen", "Acc") gives PorRen2Acc.
        auto col = [&](const char* antes, const char* despues = "Acce") {
            return QLatin1String(antes) + d + QLatin1String(despues);
        };
        auto tomarCoeficiente = [&] {
            coeficiente = ParteAccesorio(m.coeficiente, m.coeficienteSlot, m.columna(col("PorRen", "Acc")));
        };
        // Applies the share held at the moment of the call, so tomarCoeficiente has to run before
        // the accessory's amounts are taken.
        auto parte = [&](const QString& columna) { return m.e.ParteFila(coeficiente, m.columna(columna)); };
        // Looks at the percentage box as well as the column, so it must be called after that box
        // has been written.
        auto usufructoEntero = [&] {
            return m.titular == QLatin1String("U") &&
                   (m.columna(QStringLiteral("PorcentajeUsufructuario")) == 100 || m.L(c.porcentaje) == 100);
        };

        // An accessory with normal amortisation gets its full set of boxes. One with only a
        // cadastral value or an acquisition date gets just its share and kind of acquisition, in
        // the branch below.
        if (m.columna(col("AmortizacionNormal")) > 0) {
            if (n > 1) m.L(3250) = 1;
            m.L(c.tipo) = tipoAdquisicion(m, col("TipoAdquisicion"));
            escribirFecha(m, c.fechaAdquisicion, col("FechaAdquisicion"));
            escribirFecha(m, c.fechaTransmision, col("FechaTransmision"));
            // No days of its own means the accessory was let as long as the property. Box 2368
            // must therefore be filled before accesorios is called.
            const int dias = m.entero(col("DiasArrendamiento"));
            m.L(c.dias) = dias == 0 ? m.L(2368) : Moneda(dias);
            tomarCoeficiente();
            m.L(c.porcentaje) = Moneda(coeficiente * 100);
            m.L(c.catastral) = parte(col("ValorCatastral"));
            m.L(c.construccion) = parte(col("ValorCatastralConstruccion"));
            if (m.L(c.catastral) > 0)
                m.L(c.porcentajeConstruccion) =
                    Moneda(porcentajeDeLaFila(m, col("ValorCatastralConstruccion"), col("ValorCatastral")));
            m.L(c.adquisicion) = parte(col("ImporteAdquisicion"));
            m.L(c.gastos) = parte(col("GastosAdquisicion"));
            m.L(c.mejorasAnteriores) = parte(col("MejorasEjerAnteriores"));
            m.L(c.mejorasEjercicio) = parte(col("TotalMejorasEjercicio"));
            m.L(c.base) = parte(col("BaseAmor"));
        } else if (m.columna(col("ValorCatastral")) > 0 || !m.vacia(col("FechaAdquisicion"))) {
            if (n > 1) m.L(3250) = 1;
            tomarCoeficiente();
            m.L(c.porcentaje) = Moneda(coeficiente * 100);
            // A full usufruct leaves the percentage at zero and the kind of acquisition unwritten.
            if (usufructoEntero()) m.L(c.porcentaje) = Moneda();
            else m.L(c.tipo) = tipoAdquisicion(m, col("TipoAdquisicion"));
        }

        const Moneda normal = parte(col("AmortizacionNormal"));
        // The first accessory assigns 2411 and the others add to it, so the loop has to begin with
        // n = 1. Amortisations of 100, 50 and 25 leave 175 in 2411, 50 in 2432 and 25 in 2446.
        if (n == 1) {
            m.L(2411) = normal;
        } else {
            m.L(c.normal) = normal;
            m.L(2411) += normal;
        }
        const Moneda especial = parte(col("AmortizacionEspecial"));
        m.L(c.especial) = especial;
        if (especial > 0) {
            m.L(c.tipo) = tipoAdquisicion(m, col("TipoAdquisicion"));
            if (n > 1) {
                m.L(3250) = 1;
                tomarCoeficiente();
                m.L(c.porcentaje) = Moneda(coeficiente * 100);
                if (n == 3 && m.L(c.porcentaje) == 100 && m.titular == QLatin1String("U")) m.L(c.porcentaje) = Moneda();
            }
        }
    }
    // A total for the line only. The net income subtracts 2412, 2433 and 2447 one by one, so
    // subtracting 3376 too would count them twice.
    m.L(3376) = m.L(2412) + m.L(2433) + m.L(2447);
}

}  // namespace

// Fills the line from top to bottom, and later steps read boxes written by earlier ones: the days
// in 2368 feed both amortisations, and 2414 needs every expense in place. ReduccionesArrendamiento
// starts from 2414, so it has to run after this.
void RendimientoArrendamiento(Inmueble& m) {
    m.L(2418) += m.retencion;

    // Tenants.
    const struct {
        const char* nif;
        const char* noResidente;
        int casilla;
    } inquilinos[] = {
        {"Nif", "IdentificacionNoResidente", 2358},
        {"Nif2", "IdentificacionNoResidente2", 2361},
        {"Nif3", "IdentificacionNoResidente3", 2364},
    };
    for (const auto& q : inquilinos) {
        // A tenant counts when either identification is present. The box after the tenant's own is
        // marked only for a non-resident.
        const bool noResidente = !m.vacia(QLatin1String(q.noResidente));
        if (!m.vacia(QLatin1String(q.nif)) || noResidente) m.L(q.casilla) = m.contador;
        if (noResidente) m.L(q.casilla + 1) = 1;
        // Only the first tenant's contract date goes to the line. ReduccionesArrendamiento reads
        // the same column to choose between the old and the new reductions.
        if (q.casilla == 2358) {
            m.detalle = QStringLiteral("Fecha contrato erronea");
            escribirFecha(m, 2360, QStringLiteral("FechaContrato1"));
        }
    }

    m.L(2367) = EsViviendaArrendada(m.tipo) ? 1 : 2;
    // The row's own days come first, then the days of use, then the whole year, so 2368 is zero
    // only if all three are. The amortisation is prorated by this figure.
    int dias = m.entero(QStringLiteral("DiasArrendamiento"));
    if (dias == 0) dias = m.diasUso;
    if (dias == 0) dias = m.ley.diasEjercicio;
    m.L(2368) = dias;

    m.L(2369) = m.ingresos;
    m.L(2370) = m.pendiente;
    m.L(2372) = m.intereses;
    m.L(2373) = m.reparaciones;
    // Interest and repairs, with the pending expenses of earlier years first,
    // only up to the income.
    if (m.ingresos < m.intereses + m.reparaciones + m.aplicado) {
        // With income 1000, earlier expenses 300, interest 500 and repairs 400, 2371 takes 300 and
        // leaves 700. Interest takes 500 and repairs the last 200, so 2374 is 700 and 2375 becomes
        // 900 - 700 = 200. What does not fit of the earlier expenses is not part of 2375.
        Moneda resto = m.ingresos;
        m.L(2371) = std::min(m.aplicado, resto);
        resto -= m.L(2371);
        m.L(2374) = std::min(m.intereses, resto);
        resto -= m.L(2374);
        m.L(2374) += std::min(m.reparaciones, resto);
    } else {
        m.L(2371) = m.aplicado;
        m.L(2374) = m.intereses + m.reparaciones;
    }

    // What the income leaves of this year's interest and repairs waits for
    // the next four years: each return's own, so that the line keeps
    // 2372 + 2373 - 2374 = 2375 (and each half of a row of two holders its
    // own).
    m.pendienteEjercicio = m.intereses + m.reparaciones - m.L(2374);
    m.L(2375) = m.pendienteEjercicio;
    m.L(2376) = m.comunidad;
    m.L(2377) = m.formalizacion;
    m.L(2378) = m.defensaJuridica;
    m.L(2379) = m.serviciosPersonales;
    m.L(2380) = m.suministros;
    m.L(2381) = m.seguros;
    m.L(2382) = m.ibi;
    m.L(2383) = m.dudosoCobro;
    m.L(2384) = m.amortizacionMuebles;

    if (m.amortizacionNormal > 0) {
        m.L(2385) = tipoAdquisicion(m, QStringLiteral("TipoAdquisicionAmor"));
        escribirFecha(m, 2386, QStringLiteral("FechaAdquisicionAmor"));
        escribirFecha(m, 2387, QStringLiteral("FechaTransmisionAmor"));
        m.L(2388) = m.L(2368);
        m.L(2389) = m.parte(QStringLiteral("ValorCatastral"));
        m.L(2390) = m.parte(QStringLiteral("ValorCatastralConstruccionAmor"));
        // Kept to two decimals. AmortizacionInmuebleArrendado reads this box, not the row, to
        // split the cost between land and construction.
        if (m.L(2389) > 0)
            m.L(2391) = Redondear2(porcentajeDeLaFila(m, QStringLiteral("ValorCatastralConstruccionAmor"),
                                                      QStringLiteral("ValorCatastral")));
        m.L(2392) = m.parte(QStringLiteral("ValorAdquisicion"));
        m.L(2393) = m.parte(QStringLiteral("GastosAdquisicionAmor"));
        m.L(2394) = m.parte(QStringLiteral("MejorasEjerAnterioresAmor"));
        m.L(2395) = m.parte(QStringLiteral("TotalMejorasEjercicioAmor"));
        m.L(2396) = m.parte(QStringLiteral("BaseAmor"));
        // Reads boxes 2388 and 2390 to 2395, so they must be written first. It replaces the base
        // just put in 2396 with the one it works out, and writes the amortisation in 2397.
        AmortizacionInmuebleArrendado(m, m.slotLinea, 2396, m.coeficiente);
        m.L(3373) = Moneda(m.coeficiente * 100);
        // The whole row's values, without the holder's share that 2389 and 2390 carry.
        m.L(3374) = m.columna(QStringLiteral("ValorCatastral"));
        m.L(3375) = m.columna(QStringLiteral("ValorCatastralConstruccionAmor"));
    }
    // The special amortisation does not depend on the normal one, so the kind of acquisition is
    // written here too for a row that has only this.
    m.L(2398) = m.parte(QStringLiteral("AmortizacionEspecial"));
    if (m.L(2398) > 0) m.L(2385) = tipoAdquisicion(m, QStringLiteral("TipoAdquisicionAmor"));

    accesorios(m);

    m.L(2413) = m.otrosGastos;
    Moneda gastos;
    // Sums a run of consecutive boxes, from 2376 to 2384. A box given another use inside that
    // range would be subtracted as an expense.
    for (int c = 2376; c <= 2384; ++c) gastos += m.L(c);
    // 2411 already holds the normal amortisation of all the accessories, so 2432 and 2446 are not
    // subtracted again. The result can be negative.
    m.L(2414) = m.L(2369) - m.L(2371) - m.L(2374) - m.L(2397) - m.L(2398) - m.L(2411) - m.L(2412) - m.L(2413) -
                m.L(2433) - m.L(2447) - gastos;
}

// Works on the boxes of the slot it is given, which already hold the holder's share. `coeficiente`
// is applied only to the dated improvements, whose amounts are read whole from the row.
void AmortizacionInmuebleArrendado(Inmueble& m, int& slotLinea, int casillaBase, double coeficiente) {
    TablaCasillas& t = m.e.Casillas;
    auto L = [&](int c) -> Moneda& { return t(c, slotLinea); };
    const double tipo = m.ley.tipoAmortizacion;
    const int ano = m.ley.diasEjercicio;

    Moneda mejoras = L(2395);
    if (L(2394) > 0) mejoras += L(2394);
    const double construccion = L(2391).d() / 100;
    const Moneda coste = L(2393) + L(2392);
    const Moneda costeConstruccion = m.e.RedondearParte(coste * construccion);
    // A cost of 110000 with 60 % construction gives 66000; with 4000 of improvements the base is
    // 70000. A cadastral construction value of 80000 would take its place; one of 70000 or less
    // would not.
    const Moneda base = costeConstruccion + mejoras;

    Moneda amortizacion;
    Moneda mejorasDias;  // the year's improvements, from their dates
    if (base < L(2390)) {
        // The cadastral value of the construction when the cost is lower.
        L(casillaBase) = L(2390);
        amortizacion = m.e.RedondearParte(L(2390) * tipo);
    } else {
        L(casillaBase) = base;
        Moneda baseTipo = base;
        const Moneda importe1 = m.columna(QStringLiteral("ImporteMejora1Amor"));
        // The second improvement is looked at only when the first has both a date and an amount.
        if (!m.vacia(QStringLiteral("FechaMejora1Amor")) && importe1 > 0) {
            auto porDias = [&](const QString& fecha, Moneda importe) {
                const int dias = diasRestantes(m, m.fecha(fecha));
                // An improvement of 10000 held at 50 %, at a rate of 3 %, gives 150 a year. Dated
                // 1 July of a 366-day year it has 184 days left, so about 75.41.
                const Moneda k = Moneda(tipo * coeficiente * importe.d());
                return m.e.RedondearParte(k * dias / static_cast<double>(ano));
            };
            mejorasDias = porDias(QStringLiteral("FechaMejora1Amor"), importe1);
            const Moneda importe2 = m.columna(QStringLiteral("ImporteMejora2Amor"));
            if (!m.vacia(QStringLiteral("FechaMejora2Amor")) && importe2 > 0)
                mejorasDias += porDias(QStringLiteral("FechaMejora2Amor"), importe2);
            // The year's improvements in 2395 leave the yearly base, because they are amortised by
            // their own days; otherwise they would count twice. The base box still includes them.
            baseTipo = costeConstruccion + L(2394);
        }
        amortizacion = m.e.RedondearParte(baseTipo * tipo);
    }

    int dias = static_cast<int>(std::llround(L(2388).d()));
    // Days that are zero or more than the year's skip the proration, and the full year's
    // amortisation stands.
    if (dias > ano) dias = 0;
    if (dias > 0) amortizacion = m.e.RedondearParte(amortizacion * dias / static_cast<double>(ano));
    // `base` is still the cost with its improvements, even when the cadastral value set the
    // amortisation, so that amortisation cannot pass the cost. The dated improvements are added
    // after the cap and after the proration by days let.
    L(2397) = Redondear2(std::min(amortizacion, base) + mejorasDias);
}

Moneda ReduccionIrregular(Inmueble& m, Moneda base) {
    // Held per return, not per line: lines with the same declaration slot work on the same object.
    BaseIrregularCompartida& anual = m.e.IrregularInmobiliario[static_cast<std::size_t>(m.slotDeclaracion)];
    const LeyIrregular ley{m.ley.rendimientoIrregularMaximo, m.ley.reduccionIrregular, "del capital inmobiliario",
                           "23.3"};
    // An amount given by repartir is final. Without one, the rate is applied to what
    // dentroDelMaximo returns for the base.
    if (const std::optional<Moneda> parte = anual.repartir(base, ley)) return *parte;
    return m.e.RedondearParte(anual.dentroDelMaximo(base, ley) * ley.tasa);
}

void ReduccionesArrendamiento(Inmueble& m) {
    if (m.esTipo({"LA", "RA"})) m.L(3367) = 1;
    if (EsViviendaArrendada(m.tipo)) {
        m.L(3366) = 1;
        // A loss gets no reduction for housing, yet still reaches 2419 through `neto`.
        const Moneda x = std::max(m.L(2414), Moneda());
        if (m.reduccion100 > 0) {
            // reduccion100 is an amount, not a percentage, and is held to the positive net income.
            // This path marks neither 3368 nor 3369.
            m.L(2415) = std::min(m.reduccion100, x);
        } else {
            // Contracts before the day the new reductions started keep theirs.
            const int inicio = m.ley.inicioReduccionesNuevas;
            // The day is stored as year, month and day in one number: 20240115 gives 2024, 1 and
            // 15.
            const QDate nuevas(inicio / 10000, inicio / 100 % 100, inicio % 100);
            const QDate contrato = m.fecha(QStringLiteral("FechaContrato1"));
            // A missing or invalid contract date counts as one day before the new reductions, so
            // the earlier one applies. A contract signed on the starting day itself gives 0 and
            // takes the new ones.
            const qint64 antiguedad = contrato.isValid() ? contrato.daysTo(nuevas) : 1;
            if (antiguedad > 0) {
                m.L(2415) = m.e.RedondearParte(x * m.ley.reduccionContratoAnterior);
                m.L(3368) = 1;
            } else {
                m.L(3369) = 1;
                const int especial = m.entero(QStringLiteral("PorReduccionEspecialArr"));
                double reduccion = m.ley.reduccionGeneral;
                for (std::size_t i = 0; i < m.ley.reduccionesEspeciales.size(); ++i) {
                    const double r = m.ley.reduccionesEspeciales[i];
                    // Compared as whole per cents. Rounding is needed because a product such as
                    // 0.29 * 100 falls just below 29 and a plain cast would make it 28. A
                    // percentage that matches no entry keeps the general reduction.
                    if (especial == static_cast<int>(std::lround(r * 100))) {
                        reduccion = r;
                        // The box follows the position in the table, so reordering the rates moves
                        // the marks. A fourth entry would land on 3373, which holds the holder's
                        // share.
                        m.L(3370 + static_cast<int>(i)) = 1;
                    }
                }
                m.L(2415) = m.e.RedondearParte(x * reduccion);
            }
        }
    }
    // Not limited to housing: any rental with the column set gets it, on what the first reduction
    // leaves.
    if (m.si(QStringLiteral("Reduccion")))
        m.L(2416) = ReduccionIrregular(m, m.L(2414) - m.L(2415));
    Moneda neto = m.L(2414) - m.L(2415) - m.L(2416);
    m.L(2448) = 2;

    if (m.tipo == QLatin1String("AF")) {
        // Rented to a relative: at least the imputed income.
        CalcularImputacion(m, ModoImputacion::Familiar);
        m.L(2417) = m.rentaImputada;
        // With 1500 imputed, a net of 2000 clears 2417 and stays as it is. A net of 1200 is raised
        // to 1500, which is also added to R(9), and 2448 turns from 2 to 1. A tie counts as the
        // minimum applied.
        if (neto > m.L(2417)) {
            m.L(2417) = Moneda();
        } else {
            m.R(9) += m.L(2417);
            m.L(2448) = 1;
            neto = m.L(2417);
            m.minimoFamiliar = true;
        }
    }
    m.L(2419) = neto;
}

}  // namespace vex::calc::inmuebles
