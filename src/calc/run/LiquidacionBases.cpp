// Liquidation, first stage: reduced employment and activity yields, balances
// of yields and of gains and losses, their compensation with each other and
// with amounts of earlier years, the general and the savings base, the base
// reductions and the part of the personal and family minimum each base takes.
#include "calc/common/ImportesEjercicio.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/LiquidacionInt.h"

#include <algorithm>

namespace vex::calc {

namespace {

// Walks the slot's listed losses of the year (rows from 1 while the mark is
// not empty; only "*" rows take part), offsetting `importe`; answers what
// was used.
Moneda compensarFilasGanancias(EstadoCalculo& e, int slot, Moneda importe) {
    // With `importe` 600 and listed losses of 300 and 500, the first row drops to zero, the second
    // to 200, and 600 is answered. Rows adding up to only 400 would all be emptied and 400
    // answered, so the caller learns how much of its amount found a loss to meet.
    Moneda resto = importe;
    auto& lista = e.ListaFilasGanancias;
    for (int f = 1; f < lista.filas(); ++f) {
        FilaGanancia& fila = lista(f, slot);
        if (fila.Marca.isEmpty()) break;
        if (fila.Marca != kAsterisco) continue;
        if (fila.Importe < resto) {
            resto -= fila.Importe;
            fila.Importe = Moneda();
        } else {
            fila.Importe -= resto;
            resto = Moneda();
        }
    }
    return importe - resto;
}

}  // namespace

// ---------------------------------------------------------------------------
// Amounts of earlier years.

void AplicarImportesPendientes(EstadoCalculo& e, int slot, Moneda importe, int casilla, const QString& tipo,
                               int ejercicio) {
    std::vector<int> ejercicios;
    // A single year from 2020 to 2023 works on that year's table alone; 2025 stands for the four
    // of them, taken oldest first. With any other number the call changes nothing, without a
    // warning.
    if (ejercicio >= 2020 && ejercicio <= 2023) ejercicios = {ejercicio};
    else if (ejercicio == 2025) ejercicios = {2020, 2021, 2022, 2023};
    else return;

    // Callers pass differences that may fall below zero once earlier steps have used up the
    // balance; such an amount counts as nothing to apply.
    Moneda resto = noNegativo(importe);
    if (resto.esCero()) return;  // nothing to apply: rows and box stay as they are
    for (int anyo : ejercicios) {
        auto& tabla = e.pendientes(anyo);
        // Rows start at 1 and the walk ends at the first one without the asterisk, so a row placed
        // after a gap is not seen. The helper is walked twice, first to add up and then to apply,
        // and both walks must pick the same rows.
        auto filas = [&](auto&& hacer) {
            for (int f = 1; f < tabla.filas(); ++f) {
                FilaPendiente& fila = tabla(f, slot);
                if (fila.Marca != kAsterisco) break;
                if (fila.Tipo == tipo) hacer(fila);
            }
        };
        Moneda total;
        filas([&](FilaPendiente& f) { total += f.Pendiente; });
        if (!(total > 0)) continue;
        // Within a year the amount is shared in proportion to what each row has pending. Given 300
        // against rows of 400 and 200, the ratio is 0.5 and the rows give 200 and 100. The ratio
        // is fixed before the second walk, because both the rows and `resto` change during it.
        const double ratio = resto < total ? resto / total : 1.0;
        filas([&](FilaPendiente& f) {
            const Moneda parte = Redondear2(f.Pendiente * ratio);
            // Each share is rounded to cents by itself, so the shares can add up to slightly more
            // than the amount; the last rows are held to what is left.
            Moneda aplicado = parte > resto ? resto : parte;
            e.Casillas(casilla, slot) += aplicado;
            f.Pendiente -= aplicado;
            resto -= aplicado;
            // The last two years never leave the box above the amount given.
            if ((anyo == 2022 || anyo == 2023) && e.Casillas(casilla, slot) > importe)
                e.Casillas(casilla, slot) = importe;
        });
    }
}

// The year's negative balance of the gains and losses of the general base
// takes the 25 % of the yields' balance first, and what it leaves goes to
// those of 2020 to 2023, the oldest first (art. 48.b LIRPF; the agency's
// Manual práctico de Renta 2024, Parte 1, pp. 1119-1120: the earlier ones
// with the yields' balance "una vez minorado dicho saldo por la
// compensación del saldo negativo ... obtenidas en el ejercicio"), so that
// what cannot be offset is the earlier years' first to expire.
void CompensarPerdidasPendientes(EstadoCalculo& e, int slot) {
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    // With a yields' balance of 10,000 and a share of 0.25 the limit is 2,500. If the year's own
    // losses use 1,000, the earlier years may take 1,500 more: a 2020 row of 900 goes whole, and a
    // 2021 row of 1,200 gives the remaining 600, leaving 1,500 in box 25 and 600 pending in the
    // row.
    const Moneda cuarto = Redondear2(c(65) * e.Constantes.importes->compensacion.general);
    c(258) += compensarFilasGanancias(e, slot, cuarto);
    // Box 258 is added to, not set, so it may already hold an amount. The cap keeps `limite` from
    // turning negative in the loop below.
    if (c(258) > cuarto) c(258) = cuarto;
    Moneda limite = cuarto - c(258);
    for (int anyo = 2020; anyo <= 2023; ++anyo) {
        auto& tabla = e.pendientes(anyo);
        auto filas = [&](auto&& hacer) {
            for (int f = 1; f < tabla.filas(); ++f) {
                FilaPendiente& fila = tabla(f, slot);
                if (fila.Marca != kAsterisco) break;
                if (fila.Tipo == QLatin1String("DP1")) hacer(fila);
            }
        };
        Moneda total;
        filas([&](FilaPendiente& f) { total += f.Pendiente; });
        if (!(total > 0)) continue;
        const double ratio = limite < total ? limite / total : 1.0;
        filas([&](FilaPendiente& f) {
            const Moneda parte = Redondear2(f.Pendiente * ratio);
            // A share that reaches the limit goes to the other branch, which takes exactly what is
            // left and brings the limit to zero. Later rows and years then get a ratio of zero and
            // stay as they are.
            if (parte < limite) {
                limite -= parte;
                c(25) += parte;
                f.Pendiente -= parte;
            } else {
                f.Pendiente -= limite;
                c(25) += limite;
                limite = Moneda();
            }
        });
    }
}

// Sets one spouse's loss against the other's gain, in place, among the slot's rows whose type is
// `clave`. It acts only when the two sums have opposite signs. With one row each, a declarant's
// -300 and a spouse's 1,000 become 0 and 700. The pair answered holds the sums from before the
// netting, here -300 and 1,000.
std::pair<Moneda, Moneda> NetearSaldosConyuges(EstadoCalculo& e, int slot, const QString& clave) {
    auto& lista = e.ListaSaldos;
    auto filas = [&](auto&& hacer) {
        for (int f = 1; f < lista.filas(); ++f) {
            FilaSaldo& fila = lista(f, slot);
            if (fila.Marca != kAsterisco) break;
            if (fila.Tipo == clave) hacer(fila);
        }
    };
    Moneda d;
    Moneda cy;
    // Both sums are complete before a row is touched, since the netting below overwrites the
    // amounts they come from.
    filas([&](FilaSaldo& f) {
        if (f.Clave == Persona::Declarante) d += f.Importe;
        else if (f.Clave == Persona::Conyuge) cy += f.Importe;
    });
    if (d < 0 && cy > 0) {
        filas([&](FilaSaldo& f) {
            if (f.Clave == Persona::Declarante) f.Importe = Moneda();
            else if (f.Clave == Persona::Conyuge) f.Importe += d;
        });
    } else if (cy < 0 && d > 0) {
        filas([&](FilaSaldo& f) {
            if (f.Clave == Persona::Conyuge) {
                if (cy + Moneda::desdeRaw(100) < d) f.Importe = Moneda();
            } else if (f.Clave == Persona::Declarante) {
                f.Importe += cy;
            }
        });
    }
    return {d, cy};
}

// ---------------------------------------------------------------------------

int LiquidacionSlot::personaTotales() const {
    // Index into TotalesPersona: 0 is the record that guardarConjunta fills and 1 the one of the
    // declarant's own return. Through it `actividades` finds the figures stored by an earlier
    // pass.
    const TitularDeclaracion p = e_.personaSlot(slot_);
    if (p.conjunta()) return 0;
    return p == Persona::Declarante ? 1 : 2;
}

void LiquidacionSlot::inicioActividad() {
    // A joint return leaves the whole reduction to the stage. The code below, with its
    // per-activity sums and its caps, serves the individual returns only.
    if (e_.esConjunta(slot_)) {
        etapas_.ReduccionInicioActividad(ctx_, slot_, e_.PasadaRedGeneral);
        return;
    }
    const TitularDeclaracion persona = e_.personaSlot(slot_);
    // A holder who is neither declarant nor spouse has no record here: the loop is skipped and
    // only the cap on box 678 applies.
    const int registro = persona == Persona::Declarante ? 3 : persona == Persona::Conyuge ? 4 : -1;
    const InicioActividad& inicio = e_.Constantes.importes->inicioActividad;
    if (registro > 0) {
        TotalPersona& t = e_.TotalesPersona[registro];
        for (int i = 1; i <= 10; ++i) {
            const Moneda y = t.RendimientosInicioActividad[i];
            if (!(y > 0)) continue;
            Moneda neto = y;
            // The expenses of box 1629 and the reduction of box 554 belong to all the
            // direct-estimation activities together, so each starting activity bears its share of
            // them. With a yield of 10,000 out of 40,000 the share is 0.25; expenses of 2,000 and
            // a reduction of 4,000 leave 10,000 - 500 - 1,000 = 8,500. The test also avoids
            // dividing by zero.
            if (t.RendimientosDirectaPositivos > 0) {
                const Moneda parte = y / t.RendimientosDirectaPositivos;  // kept to four decimals
                neto = y - Redondear2(parte * c(1629)) - Redondear2(parte * c(554));
            }
            Moneda importe = noNegativo(neto);
            // Two limits apply at different levels: this one to the yield of each activity, before
            // the percentage, and `reduccionMaxima` further down to the sum of the reductions in
            // box 678.
            if (importe > inicio.rendimientoMaximo) importe = inicio.rendimientoMaximo;
            c(678) += Redondear2(importe * inicio.porcentaje);
        }
    }
    if (c(678) > inicio.reduccionMaxima) c(678) = inicio.reduccionMaxima;
    // `actividades` has already taken box 554 from box 17 but takes box 678 only after this call,
    // so the subtraction is made here to record the net yield.
    if (e_.PasadaRedGeneral > 0)
        e_.SumasRedGeneral.RendimientoNeto(e_.PasadaRedGeneral, 1, slot_) = c(17) - c(678);
}

void LiquidacionSlot::Bases() {
    // The order of the steps carries data. Employment and activities must come before the general
    // balance that adds them up, the compensation inside the savings base before the earlier
    // years' amounts that share its limit, and both balances before the bases. The reductions
    // follow, and the minimum comes last because it is split over the reduced bases.
    marcaPatrimonio();
    saldoRendimientosAhorro();
    // What the members' employment gives the expenses and the reduction.
    Moneda otrasRentas;
    int discapacidad = 0;
    bool asistencia = false;
    bool movilidad = false;
    miembrosSlot(otrasRentas, discapacidad, asistencia, movilidad);
    gastosTrabajo(movilidad, discapacidad, asistencia);
    reduccionTrabajo(otrasRentas);
    actividades();
    saldosGeneralYAhorro();
    compensacionAhorro();
    pendientesAhorro();
    gananciasGenerales();
    saldosConyugesConjunta();
    // What is left of the year's general loss once CompensarPerdidasPendientes, called from
    // `gananciasGenerales`, has offset part of it. A loss of 300 with 200 offset leaves 100.
    c(129) = noNegativo(c(1087) - c(258));
    basesImponibles();
    reduccionConjunta();
    baseLiquidableAhorro();
    minimoPersonalFamiliar();
}

Moneda LiquidacionSlot::suma(std::initializer_list<int> casillas) {
    Moneda s;
    for (int n : casillas) s += c(n);
    return s;
}

// Wealth-tax mark.
void LiquidacionSlot::marcaPatrimonio() {
    const ContextoContribuyente& cx = e_.Contexto;
    const TitularDeclaracion persona = e_.personaSlot(slot_);
    // A mark already set is kept unless the holder pays wealth tax. A joint return follows the
    // declarant's flag alone; the spouse's is looked at only in the spouse's own return.
    if (c(135) == 0) c(135) = 1;
    if ((persona == Persona::Conyuge && cx.TributaPatrimonioConyuge) ||
        ((persona == Persona::Declarante || persona.conjunta()) && cx.TributaPatrimonioDeclarante))
        c(135) = 2;
}

// Savings yields balance.
void LiquidacionSlot::saldoRendimientosAhorro() {
    // The balance ends up in two boxes that hold no negative number: a sum of -400 leaves box 700
    // at zero and puts 400 in box 131. The later steps rely on this and compare both with zero.
    c(700) = c(13) + c(130) + c(411);
    if (c(700) < 0) {
        c(131) = -c(700);
        c(700) = Moneda();
    }
}

// Members of the slot.
void LiquidacionSlot::miembrosSlot(Moneda& otrasRentas, int& discapacidad, bool& asistencia, bool& movilidad) {
    const TitularDeclaracion persona = e_.personaSlot(slot_);
    const PersonaFila propia = PersonaFila::de(persona);
    // Members must be stored without gaps, since the first empty entry ends the walk.
    for (int m = 1; m <= 7; ++m) {
        const PersonaFila& miembro = e_.MiembrosDeclaracion(m, slot_);
        if (miembro.vacia()) break;
        // The contributions are added into the member's table itself, so a second call over the
        // same figures would count them twice. The total must be complete before the test further
        // down that asks whether the member has employment income.
        e_.RendimientoTrabajoMiembro(m, slot_) += e_.PlanesPensionMiembro(m, slot_) +
                                                  e_.ContribucionesSegurosMiembro(m, slot_) +
                                                  e_.DecisionTrabajadorMiembro(m, slot_);
        // In an individual return one member with exempt income clears both boxes. In a joint one
        // each such member takes one unit off, and only while the box is above zero, so the other
        // members keep theirs.
        if (e_.RentasExentasMiembro(m, slot_) > 0) {
            if (!persona.conjunta()) {
                c(355) = Moneda();
                c(187) = Moneda();
            } else {
                if (c(355) > 0) c(355) -= 1;
                if (c(187) > 0) c(187) -= 1;
            }
        }
        // An individual return counts only its holder's other income, while a joint one adds up
        // that of all its members. `reduccionTrabajo` tests this sum against its limit.
        if (persona.conjunta() || miembro == propia)
            otrasRentas += e_.RendimientoReducidoMiembro(m, slot_) + e_.ReduccionActividadMiembro(m, slot_);
        // Disability, assistance and mobility raise the expenses of employment, so a member
        // without employment income gives none of them. Among the rest the highest degree counts,
        // leaving out those with ClasesPasivas set, who can still give assistance or mobility.
        if (e_.RendimientoTrabajoMiembro(m, slot_) != 0) {
            if (e_.DiscapacidadesDeclaracion(m, slot_) > discapacidad && e_.ClasesPasivasMiembro(m, slot_) == 0)
                discapacidad = e_.DiscapacidadesDeclaracion(m, slot_);
            if (e_.DesplazaTrabajoMiembro(m, slot_) == -1) asistencia = true;
            if (e_.MovilidadGeograficaMiembro(m, slot_) == -1) movilidad = true;
        }
    }
}

// Other deductible expenses of employment, each within what is left. The
// increases for mobility and for an active disabled worker belong to the
// jobs that give them (art. 19.2.f LIRPF): mobility's to the net yields of
// its rows, and the two together to those of the rows that give one or the
// other, as the agency's manual works don J.F.T.'s example (the disability
// increase is already within its rows').
void LiquidacionSlot::gastosTrabajo(bool movilidad, int discapacidad, bool asistencia) {
    const GastosTrabajo& gastos = e_.Constantes.importes->gastosTrabajo;
    // Box 516 is the running rest of the yields in box 3, and each expense takes its part in turn.
    // With yields of 3,000 and general expenses of 2,000, mobility can take at most 1,000 and
    // nothing remains for disability. The three together therefore never turn a positive yield
    // into a loss.
    c(516) = noNegativo(c(3));
    c(164) = minimo(gastos.otrosGastos, c(516));
    c(516) -= c(164);
    if (movilidad) {
        c(165) = minimo(gastos.otrosGastosMovilidad, sumaMiembros(e_.RendimientoMovilidadMiembro));
        c(2802) = c(3);
    }
    c(165) = minimo(c(165), c(516));
    c(516) -= c(165);
    // The legal amounts act as ceilings on what box 166 already holds and never raise it. Between
    // 33 and 64 the need for assistance gives the higher ceiling; from 65 on it applies by itself.
    if (discapacidad >= 33 && discapacidad <= 64)
        c(166) = minimo(c(166), asistencia ? gastos.incrementoDiscapacidadGrave : gastos.incrementoDiscapacidad);
    else if (discapacidad >= 65)
        c(166) = minimo(c(166), gastos.incrementoDiscapacidadGrave);
    // If the rows that give one increase or the other yield 5,000 and mobility took 2,000, the
    // disability increase is held to 3,000.
    if (movilidad) c(166) = minimo(c(166), noNegativo(sumaMiembros(e_.RendimientoIncrementosMiembro) - c(165)));
    c(166) = minimo(c(166), c(516));
    c(516) -= c(166);
}

// The sum of a member table over the slot's members.
Moneda LiquidacionSlot::sumaMiembros(const TablaMiembroMoneda& tabla) const {
    Moneda total;
    for (int m = 1; m <= 7 && !e_.MiembrosDeclaracion(m, slot_).vacia(); ++m) total += tabla(m, slot_);
    return total;
}

// Reduction for obtaining employment income.
void LiquidacionSlot::reduccionTrabajo(Moneda otrasRentas) {
    const ReduccionTrabajo& rt = e_.Constantes.importes->reduccionTrabajo;
    c(123) = c(3);
    // Both tests look at box 3, the yields before the expenses of `gastosTrabajo`. The expenses
    // only matter afterwards, when the reduction is held to the net yield.
    if (c(3) <= rt.rendimientoMaximo && otrasRentas < rt.otrasRentasMaximo) {
        Moneda r;
        // Three stretches: the full reduction, a first decrease and, from `inicioSegundoTramo`, a
        // second one. If the maximum were 7,000, the first decrease started at 15,000 and its
        // coefficient were 1.5, yields of 16,000 would give 7,000 - 1.5 x 1,000 = 5,500. The
        // formulas can go below zero at the upper end, hence the floor that follows.
        if (c(3) < rt.rendimientoReduccionMaxima)
            r = rt.maxima;
        else if (c(3) >= rt.inicioSegundoTramo)
            r = Redondear2(rt.reduccionSegundoTramo - rt.coeficienteSegundoTramo * (c(3) - rt.inicioSegundoTramo));
        else
            r = Redondear2(rt.maxima - rt.coeficientePrimerTramo * (c(3) - rt.inicioPrimerTramo));
        c(103) = noNegativo(r);
    }
    c(123) = c(3) - c(164) - c(165) - c(166);
    // The reduction can bring the yield to zero but not below it. A net yield of 4,000 with a
    // reduction of 5,500 leaves 4,000 in box 103 and zero in box 5; without a positive net yield
    // there is no reduction at all.
    if (c(123) <= 0) c(103) = Moneda();
    c(5) = c(123);
    if (c(5) > 0 && c(5) < c(103)) c(103) = c(5);
    c(5) -= c(103);
    if (c(5) > 0) c(2068) += c(5);
}

// Economic activities.
void LiquidacionSlot::actividades() {
    const int p = personaTotales();
    TotalPersona& tp = e_.TotalesPersona[p];
    Moneda marcador;
    // The stage that works out the reductions runs when PasadaRedGeneral is 0 or 2. With another
    // value, boxes 554, 558 and 556 keep what they held.
    const bool reducir = e_.PasadaRedGeneral == 0 || e_.PasadaRedGeneral == 2;
    if (reducir && c(1628) > 0) etapas_.ReduccionRendimientosActividades(ctx_, marcador, slot_, 554);
    c(17) = c(1628) - c(1629);
    c(557) = c(22);
    if (reducir && c(557) > 0) etapas_.ReduccionRendimientosActividades(ctx_, marcador, slot_, 558);
    c(555) = c(121);
    if (reducir && c(555) > 0) etapas_.ReduccionRendimientosActividades(ctx_, marcador, slot_, 556);
    c(779) += c(554) + c(558) + c(556);
    // The final pass runs twice: its reductions are shared out with the
    // figures of the pass before.
    const Moneda positivos = tp.RendimientosActividadPositivos;
    // Nothing is shared out until a pass has stored positive yields, which also keeps the
    // divisions below from a zero divisor. With stored yields of 50,000 and reductions of 10,000,
    // yields of 30,000 in box 1628 and 20,000 in box 557 get 6,000 and 4,000.
    if (positivos > 0) {
        const Moneda r = tp.Casilla554 + tp.Casilla558 + tp.Casilla556;
        if (r > 0 && c(1628) > 0 && c(1628) != r) {
            // Sharing makes sense only beside another kind of activity. When box 1628 stands alone
            // the stage's figure remains, except that the next line holds it to the yields if
            // these are smaller than the stored reductions.
            if (c(375) != 0 || c(557) != 0 || c(555) != 0) c(554) = Redondear2(c(1628) / positivos * r);
            if (c(557) == 0 && c(555) == 0 && c(40) == 0 && c(1628) < r) c(554) = c(1628);
        }
        if (r > 0 && c(557) > 0) c(558) = Redondear2(c(557) / positivos * r);
        if (r > 0 && c(555) > 0 && c(555) < positivos) c(556) = Redondear2(c(555) / positivos * r);
    }
    c(17) -= c(554);

    // This must come before `inicioActividad`, which in an individual return adds to box 678
    // instead of setting it.
    if (c(1628) > 0 && c(1628) < c(678)) c(678) = Moneda();
    inicioActividad();
    c(17) -= c(678);
    c(22) -= c(558);
    if (c(121) > 0 && c(121) < c(556)) {
        if (c(1628) > 0 && c(554) == 0) c(554) = c(556) - c(121);
        if (positivos > 0) c(556) = c(121);
    }
    c(121) -= c(556);
    for (int n : {17, 22, 121})
        if (c(n) > 0) c(2068) += c(n);
    // Stored under the same index that is read at the start of this method, so that the next pass
    // can share these reductions out.
    if (e_.CalcularEntidades == 1) {
        tp.Casilla554 = c(554);
        tp.Casilla558 = c(558);
        tp.Casilla556 = c(556);
    }
    // Without yields in box 1628 the start reduction has nothing to reduce. Left in place, it
    // would enter the general balance as a negative yield through box 17.
    if (c(678) > 0 && c(1628) == 0) {
        c(678) = Moneda();
        c(17) = Moneda();
    }
}

// General yields balance and savings gains balance.
void LiquidacionSlot::saldosGeneralYAhorro() {
    // Boxes 5, 17, 22 and 121 are read here after their reductions, so employment and activities
    // must be finished. The balance may be negative, and then `gananciasGenerales` offsets no
    // losses against it.
    c(65) = Redondear2(c(5) + c(12) + c(6) + c(8) + c(17) + c(22));
    c(65) = Redondear2(c(65) + c(121) + c(19) + c(35) + c(40) + c(23));
    c(65) = Redondear2(c(65) + c(119) + c(497) + c(7));
    c(1088) = Moneda();
    for (int n : {800, 791, 1919, 2126, 1063, 1064, 139, 1083, 1316, 3056, 3124, 3125}) c(1088) += c(n);
    c(1089) = Moneda();
    for (int n : {801, 792, 1920, 2127, 1082, 1084, 3057, 3123}) c(1089) += c(n);
    c(31) = c(1088) - c(1089);
    c(2069) += c(1088);
}

// Cross-compensation inside the savings base, within a share of the
// positive balance.
void LiquidacionSlot::compensacionAhorro() {
    const double compensable = e_.Constantes.importes->compensacion.ahorro;
    // Box 31 is not negative after this, as box 700 already was not. With a loss of 800, yields of
    // 2,000 and a share of 0.25, box 1090 holds 800 and box 1807 takes 500; the other 300 ends in
    // box 894 as pending. When both balances are negative nothing is offset.
    if (c(31) < 0) {
        c(1090) = -c(31);
        c(31) = Moneda();
        if (c(700) > 0) c(1807) = minimo(c(1090), Redondear2(c(700) * compensable));
    } else if (c(131) > 0) {
        c(1804) = minimo(c(131), Redondear2(c(31) * compensable));
    }
}

// Negative amounts of earlier years against the savings base: losses
// against gains, negative yields against yields, then each against the
// other balance within what is left of the compensable share.
void LiquidacionSlot::pendientesAhorro() {
    const double compensable = e_.Constantes.importes->compensacion.ahorro;
    const QString dp2 = QStringLiteral("DP2");
    const QString mor = QStringLiteral("MOR");
    if (c(31) > 0 && c(163) > 0) {
        // Each limit subtracts the boxes filled by the calls before it, so these lines can't be
        // reordered. With gains of 1,000, 200 of them already used by box 1804, and pending losses
        // of 500 for 2020 and 600 for 2021, box 1504 takes 500 and box 1819 the remaining 300; 300
        // of 2021 stay pending and the later years get nothing.
        AplicarImportesPendientes(e_, slot_, c(31) - c(1804), 1504, dp2, 2020);
        AplicarImportesPendientes(e_, slot_, c(31) - suma({1804, 1504}), 1819, dp2, 2021);
        AplicarImportesPendientes(e_, slot_, c(31) - suma({1804, 1504, 1819}), 352, dp2, 2022);
        AplicarImportesPendientes(e_, slot_, c(31) - suma({1804, 1504, 1819, 352}), 245, dp2, 2023);
    }
    if (c(700) > 0 && c(163) > 0) {
        AplicarImportesPendientes(e_, slot_, c(700) - c(1807), 1808, mor, 2020);
        AplicarImportesPendientes(e_, slot_, c(700) - suma({1807, 1808}), 1820, mor, 2021);
        AplicarImportesPendientes(e_, slot_, c(700) - suma({1807, 1808, 1820}), 351, mor, 2022);
        AplicarImportesPendientes(e_, slot_, c(700) - suma({1807, 1808, 1820, 351}), 424, mor, 2023);
    }
    const Moneda g = c(31) - suma({1804, 1504, 1819, 352, 245});
    if (g > 0.01 && c(163) > 0 && c(31) > 0) {
        // The year's own negative yields and those of earlier years share one limit. Gains of
        // 1,000 with a share of 0.25 and 100 already in box 1804 leave 150; if 2020 uses 100 of
        // it, 2021 can use at most 50.
        const Moneda l = Redondear2(c(31) * compensable) - c(1804);
        const Moneda cc = c(31) - suma({1504, 1819, 352, 245});
        auto paso = [&](Moneda usado, int casilla, int anyo) {
            AplicarImportesPendientes(e_, slot_, minimo(noNegativo(l - usado), cc - usado), casilla, mor, anyo);
        };
        paso(Moneda(), 1803, 2020);
        paso(c(1803), 1512, 2021);
        paso(suma({1803, 1512}), 1827, 2022);
        paso(suma({1803, 1512, 1827}), 349, 2023);
    }
    const Moneda y = c(700) - suma({1807, 1808, 1820, 351, 424});
    if (y > 0 && c(163) > 0 && c(700) > 0) {
        // The mirror case: earlier losses against yields, under a limit that box 1807 has already
        // drawn on.
        const Moneda m = Redondear2(c(700) * compensable) - c(1807);
        const Moneda d = c(700) - suma({1808, 1820, 351, 424});
        auto paso = [&](Moneda usado, int casilla, int anyo) {
            AplicarImportesPendientes(e_, slot_, minimo(noNegativo(m - usado), d - usado), casilla, dp2, anyo);
        };
        paso(Moneda(), 1806, 2020);
        paso(c(1806), 1744, 2021);
        paso(suma({1806, 1744}), 1828, 2022);
        paso(suma({1806, 1744, 1828}), 350, 2023);
    }
    c(186) = c(31) - suma({1804, 1504, 1819, 352, 245, 1803, 1512, 1827, 349}) + c(700) -
             suma({1807, 1808, 1820, 351, 424, 1806, 1744, 1828, 350});
    // A leftover of exactly 100 raw units, of either sign, is taken as rounding residue and
    // cleared, so that it does not become a savings base.
    if (c(186) == Moneda::desdeRaw(100) || c(186) == Moneda::desdeRaw(-100)) c(186) = Moneda();
}

// General gains and losses.
void LiquidacionSlot::gananciasGenerales() {
    if (c(770) < 0) c(770) = Moneda();
    c(1085) = suma({413, 770, 893, 1099, 1004});
    c(1086) = c(799) + c(1335);
    c(26) = c(1085) - c(1086);
    // Cleared first because AplicarImportesPendientes adds to the box it is given. The year 2025
    // passed below makes a single call go through all four earlier years, and it lowers the same
    // "DP1" rows that CompensarPerdidasPendientes reads afterwards.
    c(797) = Moneda();
    if (c(26) < 0) {
        c(1087) = -c(26);
        c(26) = Moneda();
    } else {
        AplicarImportesPendientes(e_, slot_, c(26), 797, QStringLiteral("DP1"), 2025);
    }
    // The year's gains absorb the listed losses before the yields do. With gains of 200 and a
    // listed loss of 500, the row falls to 300, and only that is left for
    // CompensarPerdidasPendientes to set against the yields. Swapping the two calls would let the
    // yields take losses that the gains already cover.
    if (c(1085) > 0) compensarFilasGanancias(e_, slot_, c(1085));
    if (c(1085) == 0 && c(1086) == 0 && c(1088) == 0 && c(1089) == 0) {
        c(1815) = Moneda();
        c(1816) = Moneda();
    }
    if (c(65) > 0) CompensarPerdidasPendientes(e_, slot_);
    c(2068) += c(1085) - c(413);
    // The parts of the year's negative savings balances that `compensacionAhorro` could not
    // offset. `totalesDeLaPersona` keeps both with the person's totals.
    c(1809) = c(131) - c(1804);
    c(894) = c(1090) - c(1807);
}

// The spouses' own savings balances in the joint return.
void LiquidacionSlot::saldosConyugesConjunta() {
    // Becomes 1 once a positive row has been lowered; `resultado` hands it on to
    // DetallarSaldosNegativos.
    saldosConjuntaRepartidos = 0;
    if (e_.esConjunta(slot_)) {
        auto repartirSaldos = [&](const QString& tipo, Moneda usado, Moneda total, bool limpiar1809) {
            // Each positive row loses the same fraction. With 500 of 800 used the fraction is
            // 0.625, and rows of 600 and 200 keep 225 and 75, together the 300 still pending. The
            // total can't be zero, because both calls are made only when the used amount, itself
            // capped by that total, is positive.
            const float r = static_cast<float>(usado.d() / total.d());
            for (int f = 1; f < e_.ListaSaldos.filas(); ++f) {
                FilaSaldo& fila = e_.ListaSaldos(f, slot_);
                if (fila.Marca != kAsterisco) break;
                if (fila.Tipo != tipo || !(fila.Importe > 0)) continue;
                saldosConjuntaRepartidos = 1;
                fila.Importe -= Redondear2(fila.Importe * static_cast<double>(r));
                if (limpiar1809) {
                    e_.TotalesPersona[1].Casilla1809 = Moneda();
                    e_.TotalesPersona[2].Casilla1809 = Moneda();
                }
            }
        };
        if (c(1807) > 0) {
            // The spouses are netted first, so the fraction falls on what each still has after
            // setting one's loss against the other's gain.
            NetearSaldosConyuges(e_, slot_, QStringLiteral("I"));
            repartirSaldos(QStringLiteral("I"), c(1807), c(1090), false);
        }
        if (c(1804) > 0) {
            NetearSaldosConyuges(e_, slot_, QStringLiteral("M"));
            repartirSaldos(QStringLiteral("M"), c(1804), c(131), true);
        }
        if (c(1807) > 0 && saldosConjuntaRepartidos == 0) {
            Moneda resto = c(1807);
            for (int f = 1; f < e_.ListaSaldos.filas(); ++f) {
                FilaSaldo& fila = e_.ListaSaldos(f, slot_);
                if (fila.Marca != kAsterisco) break;
                if (fila.Tipo != QLatin1String("I")) continue;
                if (fila.Importe < resto) {
                    resto -= fila.Importe;
                    fila.Importe = Moneda();
                } else {
                    fila.Importe -= resto;
                    resto = Moneda();
                }
            }
        }
    }
}

// Bases.
void LiquidacionSlot::basesImponibles() {
    // Continuing the example of the 2,500 limit: yields of 10,000, no gains, 1,000 in box 258 and
    // 1,500 in box 25 give a general base of 7,500. The result may be negative, and
    // `reduccionConjunta` handles that case.
    c(185) = c(26) - c(797) + c(65) - c(25) - c(258);
    c(27) = c(185);
    c(246) = c(186);
    c(190) = c(27) + c(246);
}

// Joint-taxation reduction: what the general base cannot take passes to
// the savings base.
void LiquidacionSlot::reduccionConjunta() {
    c(681) = c(62);
    c(695) = c(246);
    c(132) = c(27);
    if (c(62) < c(132)) {
        c(132) -= c(62);
    } else {
        // Box 132 briefly holds the part of the reduction that the general base could not take.
        // With a reduction of 3,400, a general base of 2,000 and a savings base of 5,000 that part
        // is 1,400, so box 695 becomes 3,600 and box 132 ends at zero. Both are ready before
        // CalcularPensiones is called.
        c(132) = c(62) - c(132);
        if (c(62) < c(695)) c(695) -= c(132);
        else c(695) = Moneda();
        c(132) = Moneda();
    }
    etapas_.CalcularPensiones(ctx_, slot_, modalidad_, codigo_);

    // Now the reduction itself is split: box 681 keeps what the general base takes and box 688 the
    // rest. The 3,400 above become 2,000 and 1,400. A negative general base takes none, and the
    // whole amount moves to box 688.
    c(125) = c(27);
    if (c(125) >= c(681)) {
        c(125) -= c(681);
    } else if (c(125) < 0) {
        c(688) = c(681);
        c(681) = Moneda();
        c(125) = Moneda();
    } else {
        c(688) = c(681) - c(125);
        c(681) = c(125);
        c(125) = Moneda();
    }
    // The order of the list decides which reductions fit. Each is cut to what is left of the base,
    // but box 685 stays whole, with its applied part in box 29 and its excess in box 692 for the
    // savings base. With 1,000 left, 800 in box 28 and 500 in box 685, box 29 gets 200 and box 692
    // gets 300.
    for (int n : {28, 195, 42, 694, 685, 686}) {
        if (c(125) >= c(n)) {
            if (n == 685) c(29) = c(685);
            c(125) -= c(n);
        } else {
            if (n == 685) {
                c(692) = c(685) - c(125);
                c(29) = c(125);
            } else {
                c(n) = c(125);
            }
            c(125) = Moneda();
        }
    }
    // Worked out again from box 27 because the steps above had replaced a negative base with zero.
    // A base of -500 comes back here as -500 in boxes 125 and 32 and as 500 in box 200.
    c(125) = c(27) - suma({681, 28, 195, 42, 694, 29, 686});
    if (c(125) < 0) {
        c(200) = -c(125);
        c(32) = c(125);
        etapas_.CompensarBases(ctx_, slot_, modalidad_, codigo_);
    } else {
        // Box 511 is read only after the stage has run, so whatever the stage leaves there counts
        // in box 32. In the negative case box 32 is set before the call instead.
        etapas_.CompensarBases(ctx_, slot_, modalidad_, codigo_);
        c(32) = c(125) - c(511);
    }
}

// Savings liquidable base: the rests of the reductions.
void LiquidacionSlot::baseLiquidableAhorro() {
    c(38) = c(246);
    // Boxes 688 and 692 end up holding what the savings base really took. A base of 5,000 with
    // 1,400 and 300 leaves 3,300; a base of 1,000 cuts the first to 1,000 and the second to zero.
    for (int n : {688, 692}) {
        if (c(38) >= c(n)) {
            c(38) -= c(n);
        } else {
            c(n) = c(38);
            if (n == 688 && c(n) < 0) c(n) = Moneda();
            c(38) = Moneda();
        }
    }
}

// Personal and family minimum, general base first.
void LiquidacionSlot::minimoPersonalFamiliar() {
    c(1726) = suma({1722, 1723, 1724, 1725});
    c(64) = suma({61, 60, 63, 21});
    auto repartir = [&](int total, int general, int ahorro) {
        // With a general base of 4,000, nothing in box 189 and a minimum of 5,550, box 20 takes
        // 4,000 and box 18 the other 1,550 if the savings base reaches that far. With a savings
        // base of only 1,000, the last 550 of the minimum have no effect.
        if (c(32) + c(189) > c(total)) {
            c(general) = c(total);
        } else {
            c(general) = noNegativo(c(32));
            if (c(38) > 0) c(ahorro) = minimo(c(total) - c(general), c(38));
        }
    };
    repartir(64, 20, 18);
    repartir(1726, 1727, 1728);
    // Uses box 125 and not box 32, so the amount of box 511 is not taken off here.
    // `arrastresDelConyuge` keeps this figure as the person's own liquidable base.
    c(167) = c(125) + c(38);
}

}  // namespace vex::calc
