// Deductions of the quota carried over the years: the state deduction for
// improvement works in residential buildings (a yearly and a total base
// limit, the rest to later years) and the business-investment items (the
// part applied in this return within the quota left and the group's limit,
// the rest pending).
#include "calc/common/ImportesEjercicio.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/PasadaInt.h"

namespace vex::calc {

namespace {

// Range of the spouse's line of sheet 187; it reaches box 3228, the
// spouse's works carried forward, past the sheet's count (box 3227).
constexpr int kPrimeraLinea = 2893;
constexpr int kUltimaLinea = 3228;
constexpr int kHojaObras = 187;

// The state deduction for improvement works of one slot: the base of the
// year within the yearly and the total limit, what does not fit kept for
// later years.
class ObrasSlot {
public:
    ObrasSlot(EstadoCalculo& estado, int slotObras)
        : e(estado), slot(slotObras), legal(e.Constantes.importes->obrasResidencial) {}

    // A return of one spouse: their own figures. The base applied in
    // earlier years counts whole against the 15.000 over the years, never
    // the 5.000 of one year: 12.000 applied leave 3.000 (Manual práctico de
    // Renta 2024, Parte 1, p. 1434).
    void individual(const TotalPersona& p) {
        const Moneda usada = minimo(p.BaseObrasPersona, legal.baseAcumuladaMaxima);
        const Moneda exceso = p.ExcesoObrasPersona;
        Moneda queda = legal.baseAcumuladaMaxima - usada;
        if (exceso > 0) {
            queda = minimo(queda, legal.baseAnualMaxima);
            c(3223) = 2;
            c(3224) = exceso;
            if (queda < exceso) {
                c(3225) = queda;
                c(3226) = exceso - queda;
                base = queda;
                queda = Moneda();
            } else {
                c(3225) = exceso;
                base = exceso;
                queda -= exceso;
            }
        }
        const Moneda resto = legal.baseAcumuladaMaxima - usada - exceso;
        if (resto > 0) {
            const Moneda obras = minimo(resto, p.ImporteObrasPersona);
            c(3222) = obras;
            queda = minimo(queda, legal.baseAnualMaxima);
            if (obras < queda) {
                base += obras;
            } else {
                base += queda;
                c(3223) = 2;
                c(3228) = obras - queda;
                c(2898) = c(3228);
            }
        }
        c(2896) = base;
        c(2897) = Redondear2(base * legal.porcentaje);
    }

    // Joint return: both spouses' figures; the spouse's detail goes to a
    // line of sheet 187.
    void conjunta(ContextoCalculo& ctx, Modalidad modalidad, const QString& codigo) {
        const TotalPersona& d = e.TotalesPersona[1];
        const TotalPersona& y = e.TotalesPersona[2];
        const Moneda usada = minimo(d.BaseObrasPersona + y.BaseObrasPersona, legal.baseAcumuladaMaxima);
        const Moneda exceso = d.ExcesoObrasPersona + y.ExcesoObrasPersona;
        Moneda queda = legal.baseAcumuladaMaxima - usada;
        if (exceso > 0) excesoConjunta(d, y, exceso, queda);
        obrasConjunta(d, y, usada, queda);
        if (c(1200) > 0) {
            c(3227) += 1;
            anexo(1) = kPrimeraLinea;
            anexo(2) = kUltimaLinea;
            // Stored by the joint return only; cleared in any case.
            pasada::vaciarAnexoCondicional(ctx, slot, codigo, modalidad);
        }
        c(2896) = base;
        c(2897) = Redondear2(base * legal.porcentaje);
    }

private:
    Moneda& c(int n) { return e.Casillas(n, slot); }
    Moneda& anexo(int n) { return e.Casillas(n, SlotAnexo); }

    // The excess of earlier years, within what the year allows; what does
    // not fit stays pending, split between the spouses.
    void excesoConjunta(const TotalPersona& d, const TotalPersona& y, Moneda exceso, Moneda& queda) {
        queda = minimo(queda, legal.baseAnualMaxima);
        if (exceso < queda) {
            queda -= exceso;
            base = exceso;
            c(3223) = 2;
            c(3224) = d.ExcesoObrasPersona;
            c(3225) = d.ExcesoObrasPersona;
        } else {
            const Moneda pendiente = exceso - queda;
            if (pendiente > 0) {
                c(3223) = 2;
                c(3224) = d.ExcesoObrasPersona;
                c(3226) = Redondear2(d.ExcesoObrasPersona * pendiente / exceso);
                c(3225) = c(3224) - c(3226);
                c(1200) = kHojaObras;
                c(1201) = kHojaObras;
                anexo(3223) = 3;
                anexo(3224) = y.ExcesoObrasPersona;
                anexo(3226) = Redondear2(y.ExcesoObrasPersona * pendiente / exceso);
                anexo(3225) = anexo(3224) - anexo(3226);
            }
            base = queda;
            queda = Moneda();
        }
    }

    // The works of the year, within the joint limit; what does not fit goes
    // to later years, split between the spouses by their works.
    void obrasConjunta(const TotalPersona& d, const TotalPersona& y, Moneda usada, Moneda& queda) {
        const Moneda obrasD = d.ImporteObrasPersona;
        const Moneda obrasC = y.ImporteObrasPersona;
        if (legal.baseAcumuladaMaxima - usada > 0 && obrasD + obrasC > 0) {
            const Moneda obras = minimo(obrasD + obrasC, legal.obrasConjuntaMaxima);
            c(3222) = obras;
            queda = minimo(queda, legal.baseAnualMaxima);
            if (obras < queda) {
                base += obras;
            } else {
                base += queda;
                c(3223) = 2;
                const Moneda sobra = obras - queda;
                c(3228) = Redondear2(obrasD * sobra / (obrasD + obrasC));
                c(2898) = c(3228);
                if (c(3228).esCero()) c(3223) = Moneda();
                c(1200) = kHojaObras;
                c(1201) = kHojaObras;
                anexo(3223) = 3;
                anexo(3228) = Redondear2(obrasC * sobra / (obrasD + obrasC));
                if (anexo(3228).esCero()) anexo(3223) = Moneda();
                c(2898) += anexo(3228);
            }
        }
    }

    EstadoCalculo& e;
    const int slot;
    const ObrasResidencial& legal;
    Moneda base;
};

}  // namespace

void DeduccionEstatalArrastre(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    const TitularDeclaracion persona = e.PersonasDeclaracion[slot];
    ObrasSlot obras(e, slot);
    if (persona == Persona::Declarante || persona == Persona::Conyuge)
        obras.individual(e.TotalesPersona[persona == Persona::Declarante ? 1 : 2]);
    else if (persona.conjunta())
        obras.conjunta(ctx, modalidad, codigo);
    e.Casillas(2899, slot) += e.Casillas(2897, slot);
}

void AplicarDeduccionInversion(EstadoCalculo& e, int slot, Moneda cuotaIntegra, int fila, Moneda& acumuladoGrupo,
                               int casillaTotal) {
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    InversionEmpresarial& item = e.ListaInversionesEmpresariales(fila, slot);
    const int f = item.Casilla;

    Moneda otras;
    for (int n : {68, 70, 494, 67, 1188, 1181, 495, 1190, 72}) otras += c(n);
    const Moneda g = noNegativo(cuotaIntegra - otras);
    const Moneda h = Redondear2(g);

    Moneda s = item.ImportePendiente;
    Moneda t;
    if (item.ImporteSolicitado > 0) {
        s = item.ImporteSolicitado;
        t = item.ImportePendiente - item.ImporteSolicitado;
    }
    c(f) += item.ImportePendiente;

    // What the triple's amounts leave above the quota, not yet pending, comes
    // out of the part asked for (between nothing and that part, so that
    // applied and pending add up to the item).
    Moneda z;
    if (c(f) > h) {
        z = noNegativo(minimo(c(f) - h - c(f + 2), s));
        s = noNegativo(s - z);
    }
    // The percentage falls on the state and regional full quotas less the
    // deductions for investing in new companies and for the Historical
    // Heritage only (arts. 68.2 and 69.2 LIRPF, 39 LIS): the others leave
    // the quota the items may take, not the limit's base.
    const Moneda baseLimite = noNegativo(cuotaIntegra - c(71) - c(72));
    const Moneda u = noNegativo(Redondear2(item.LimiteCuota * baseLimite) - acumuladoGrupo);
    if (u < s) {
        z = s + z - u;
        s = u;
    }
    acumuladoGrupo += s;
    c(f + 1) += s;
    c(f + 2) += z + t;
    c(casillaTotal) += s;
    item.ImportePendiente = z + t;
    item.ImporteResultado = s + z + t;
}

}  // namespace vex::calc
