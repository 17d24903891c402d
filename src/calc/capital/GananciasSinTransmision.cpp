// The gains and losses of a row that come from no transmission: public
// aids and subsidies, forestry and other gains, other losses, other gains
// of the savings base, and prizes.
#include "calc/capital/GananciasPatrimonialesInt.h"

#include "calc/capital/RepartoTitulares.h"
#include "calc/common/EjercicioFiscal.h"

namespace vex::calc::ganancias {

namespace {

// An aid kind: its column and its boxes in the return.
struct Ayuda {
    int clase;
    const char* columna;
    int suma;
    int totalEjercicio;
    int parcial;
    int ano;
    int total;
};
constexpr Ayuda kAyudas[] = {
    {1, "SubvencionesProteccionOficial", 809, 2856, 2857, 2858, 2859},
    {2, "Subvenciones", 1317, 2861, 2862, 2863, 2864},
    {3, "AyudasPatriHistorico", 2853, 2866, 2867, 2868, 2869},
    {4, "AyudasAgricultores", 2854, 2871, 2872, 2873, 2874},
};

constexpr int HojaAyudas = 188;
constexpr int ContadorAyudas = 2876;
constexpr int PrimeraCasillaAyuda = 2877;
constexpr int UltimaCasillaAyuda = 2883;

// A line of sheet 188: the return's own while it is free, otherwise a line
// of its own, stored at once so that the next aid of the row finds the
// scratch line empty.
void lineaAyuda(Ganancia& g, int clase, Moneda importe) {
    if (g.P(PrimeraCasillaAyuda) > 0) {
        g.L(ContadorAyudas) += 1;
        g.L(1200) = HojaAyudas;
        g.L(1201) = HojaAyudas;
        g.detalle = SlotAnexo;
        g.t(1, SlotAnexo) = PrimeraCasillaAyuda;
        g.t(2, SlotAnexo) = UltimaCasillaAyuda;
    }
    g.P(2877) = g.codigoTitular;
    g.P(2878) = clase;
    g.P(2879) = g.fila.entero(QString::fromUtf8("AñoAyudaPublica"));
    g.P(2880) = g.R("ImporteTotalAyuda");
    g.P(2881) = importe;
    g.P(2882) = g.R("ImportePendienteAyuda");
    if (g.detalle == SlotAnexo) g.grabarLinea();
}

// The gambling losses of a row, computed up to the gambling gains of the
// year (art. 33.5.d LIRPF): the agency's design nets them in the block of
// the prizes ([0287] the losses, [0290] = [0288] - [0289]).
Moneda perdidasJuego(Ganancia& g) {
    const Moneda j = g.R("PerdidaJuego");
    g.L(793) += j;
    g.L(888) += j;
    return j;
}

// For the duty to file: gains from public aids (art. 96.2.c LIRPF), the
// other gains of the row (a kind the article does not list) and its losses.
void obligacionOtrasGanancias(Ganancia& g, Moneda ganancias, Moneda perdidas) {
    Moneda otras;
    for (const char* c : {"Forestales", "OtrasGanancias"}) otras += g.R(c);
    g.obligacion(ClaseRentaObligacion::LetrasYAyudas, ganancias - otras);
    g.obligacion(ClaseRentaObligacion::Otra, otras);
    g.obligacion(ClaseRentaObligacion::Perdida, perdidas);
}

// For the duty to file: a prize's gain bears withholding or a payment on
// account when the row has one (art. 96.2.b LIRPF); gambling winnings
// without it are a kind the article does not list.
void obligacionPremio(Ganancia& g, Moneda cuenta, Moneda ganancia) {
    if (!(ganancia > 0)) return;
    g.obligacion(cuenta > 0 ? ClaseRentaObligacion::CapitalConRetencion : ClaseRentaObligacion::Otra, ganancia);
}

}  // namespace

bool OtrasGananciasYAyudas(Ganancia& g) {
    const Moneda perdidas = g.R("OtrasPerdidas");
    Moneda s;
    for (const char* c : {"Subvenciones", "AyudasPublicasAlquiler", "Forestales", "OtrasGanancias",
                          "SubvencionesProteccionOficial", "AyudasPublicas", "BonoCulturalJoven", "Ayuda200",
                          "AyudasPatriHistorico", "AyudasAgricultores"})
        s += g.R(c);
    Moneda sumaG;  // G: the gains without the losses
    for (const char* c : {"SubvencionesProteccionOficial", "Subvenciones", "Forestales", "OtrasGanancias",
                          "AyudasPublicasAlquiler", "AyudasPublicas", "AyudasPatriHistorico", "AyudasAgricultores",
                          "BonoCulturalJoven", "Ayuda200"})
        sumaG += g.R(c);
    s -= perdidas;
    if (s.esCero()) return false;
    if (g.soloLimites) return true;

    g.repartir(s);
    obligacionOtrasGanancias(g, sumaG, perdidas);
    if (g.atribucion) {
        std::vector<Moneda> v(14);
        v[0] = g.retencionFondos;
        v[1] = sumaG;
        v[2] = perdidas;
        g.registrarEntidad(v);
        // Posted with the entity: no later stage of the row posts it again.
        g.retencionFondos = Moneda();
        return true;
    }

    g.L(794) = g.codigoTitular;
    const int ano = static_cast<int>(g.fila.entero(QString::fromUtf8("AñoAyudaPublica")));
    for (const Ayuda& a : kAyudas) {
        const Moneda columna = g.bruto(a.columna);
        if (!(columna > 0)) continue;
        const Moneda importe = g.R(a.columna);
        g.L(a.suma) += importe;
        if (ano == EjercicioFiscal) {
            g.L(a.totalEjercicio) += g.R("ImporteTotalAyuda");
            if (g.bruto("ImporteTotalAyuda") != columna) {
                g.L(a.parcial) = 1;
                lineaAyuda(g, a.clase, importe);
            }
        } else {
            g.L(a.ano) = ano;
            g.L(a.total) = g.R("ImporteTotalAyuda");
            lineaAyuda(g, a.clase, importe);
        }
    }

    g.L(1318) += g.R("Forestales");
    g.L(1319) += g.R("OtrasGanancias");
    g.L(1320) += g.R("AyudasPublicasAlquiler");
    g.L(795) += perdidas;
    g.L(1338) += g.R("AyudasPublicas");
    g.L(1743) += g.R("BonoCulturalJoven");
    g.L(3159) += g.R("Ayuda200");
    g.L(1099) += sumaG;
    g.L(1335) += perdidas;
    g.L(94) += g.retencionFondos;
    g.L(1554) += g.retencionFondos;
    g.retencionFondos = Moneda();

    if (g.bruto("OtrasPerdidas") > 0)
        AgregarFilaLista(g.e, g.declaracion, perdidas, QStringLiteral("*"), PersonaFila::deLetra(g.clave));
    g.registrarMiembro();
    AcumularImporteClave(g.e, g.declaracion, sumaG - perdidas, QStringLiteral("*"), PersonaFila::deLetra(g.clave),
                         g.fila);
    g.detalle = g.declaracion;
    return true;
}

bool OtrasGananciasAhorro(Ganancia& g) {
    Moneda a = g.R("OtrasGananciasAhorro");
    if (!(a > 0)) return false;
    if (g.soloLimites) return true;
    if (g.atribucion) {
        std::vector<Moneda> v(14);
        v[0] = g.retencionFondos;
        v[1] = a;
        g.registrarEntidad(v);
    } else {
        g.L(1591) = g.codigoTitular;
        g.L(1592) += a;
        g.L(139) += a;
        g.L(94) += g.retencionFondos;
    }
    g.L(754) += a;
    g.saldo(-a);
    g.repartir(a);
    g.obligacion(ClaseRentaObligacion::Otra, a);
    g.registrarMiembro();
    return true;
}

bool PremioMetalico(Ganancia& g) {
    const Moneda p = g.R("PremioMetalico");
    if (!(p > 0) || g.fila.si(QStringLiteral("AtribucionRentas"))) return false;
    if (g.soloLimites) return true;
    const Moneda cuenta = g.R("IngresoCuenta");
    g.L(94) += cuenta;
    Moneda n = p;
    if (g.fila.primeraLetra(QStringLiteral("TipoPremio")) == QLatin1String("1")) {
        g.L(798) = g.codigoTitular;
        g.L(766) += p;
        g.L(1556) += cuenta;
        g.L(887) += p;
        // The losses of the same row, as on a row of their own.
        n -= perdidasJuego(g);
        g.L(770) += n;
    } else {
        g.L(667) = g.codigoTitular;
        g.L(889) += p;
        g.L(1555) += cuenta;
        g.L(893) += p;
    }
    g.repartir(n);
    obligacionPremio(g, cuenta, n);
    return true;
}

bool PremiosYJuego(Ganancia& g) {
    const Moneda v = g.R("Valoracion");
    const Moneda c = g.R("IngresoCuenta");
    const Moneda p = g.R("PremioMetalico");
    const Moneda j = g.R("PerdidaJuego");
    if (!(v > 0 || c > 0 || p > 0 || j > 0)) return false;
    if (g.soloLimites) return true;
    const Moneda repercutido = g.R("IngresoRepercutido");
    Moneda n;
    if (g.atribucion) {
        std::vector<Moneda> vector(14);
        vector[0] = c;
        n = c + v - repercutido + p;
        vector[1] = n;
        vector[2] = j;
        g.registrarEntidad(vector);
        n -= j;
        g.repartir(n);
        obligacionPremio(g, c, n);
        return true;
    }
    // Payments on account above the prize never make a negative gain.
    n = c + v - repercutido;
    if (n < 0) n = Moneda();
    if (g.fila.primeraLetra(QStringLiteral("TipoPremio")) == QLatin1String("1")) {
        g.L(798) = g.codigoTitular;
        g.L(767) += v;
        g.L(768) += c;
        g.L(769) += repercutido;
        g.L(94) += c;
        g.L(1153) += n;
        g.L(887) += n;
        n = n + p - perdidasJuego(g);
        g.L(770) += n;
    } else {
        g.L(667) = g.codigoTitular;
        g.L(890) += v;
        g.L(891) += c;
        g.L(892) += repercutido;
        g.L(94) += c;
        g.L(668) += n;
        g.L(893) += n;
    }
    g.repartir(n);
    obligacionPremio(g, c, n);
    return true;
}

}  // namespace vex::calc::ganancias
