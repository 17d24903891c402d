// Compensation of negative general bases of earlier years against this
// year's general base after the reductions, with the return's detail line of
// negative bases; in a joint return the second spouse's line goes to sheet 186.
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/PasadaInt.h"

namespace vex::calc {

namespace {

constexpr int kPrimera = 2281;  // this year's negative base of the line's person
constexpr int kPersona = 2282;
constexpr int kUltima = 2293;
constexpr int kHoja = 186;

// Boxes of one year in the line: amount of origin, part applied, part
// still pending (0: none).
struct CasillasBase {
    int anyo;
    int origen;
    int aplicado;
    int pendiente;
};
constexpr CasillasBase kAnos[] = {
    {2020, 2283, 2284, 0},
    {2021, 2285, 2286, 2287},
    {2022, 2288, 2289, 2290},
    {2023, 2291, 2292, 2293},
};

class CompensacionBasesNegativas {
public:
    CompensacionBasesNegativas(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo)
        : ctx_(ctx), e_(ctx.estado), t_(ctx.estado.Casillas), slot_(slot), modalidad_(modalidad), codigo_(codigo) {}

    void calcular();

private:
    // The slot while its line is free or the person's, else the scratch line.
    int linea(int persona) const {
        const Moneda v = t_(kPersona, slot_);
        return v.esCero() || v == persona ? slot_ : static_cast<int>(SlotAnexo);
    }
    void colocar(int persona, Moneda importe);
    void volcar();

    ContextoCalculo& ctx_;
    EstadoCalculo& e_;
    TablaCasillas& t_;
    int slot_;
    Modalidad modalidad_;
    QString codigo_;
};

void CompensacionBasesNegativas::colocar(int persona, Moneda importe) {
    const int l = linea(persona);
    t_(kPersona, l) = persona;
    t_(kPrimera, l) = importe;
    volcar();
}

void CompensacionBasesNegativas::volcar() {
    if (!(t_(kPersona, SlotAnexo) > 0)) return;
    t_(2323, slot_) = 1;
    t_(1200, slot_) = kHoja;
    t_(1201, slot_) = kHoja;
    t_(1, SlotAnexo) = kPrimera;
    t_(2, SlotAnexo) = kUltima;
    pasada::vaciarAnexoCondicional(ctx_, slot_, codigo_, modalidad_);
    t_.limpiar(SlotAnexo, kPrimera, kUltima);
    t_(1200, SlotAnexo) = Moneda();
    t_(1201, slot_) = Moneda();
}

void CompensacionBasesNegativas::calcular() {
    const bool conjuntaPosible = modalidad_ == Modalidad::Conjunta || modalidad_ == Modalidad::SinDefinir;
    const bool conjuntaPareja =
        slot_ == 0 && conjuntaPosible && e_.personaSlot(slot_).conjunta() && e_.Contexto.conyugeEnLaConjunta();
    Moneda base = t_(125, slot_) < 0 ? Moneda() : t_(125, slot_);
    int persona = 2;

    // Earlier years, oldest first, proportionally within a year.
    for (const CasillasBase& k : kAnos) {
        auto& tabla = e_.pendientes(k.anyo);
        auto filas = [&](auto&& hacer) {
            for (int f = 1; f < tabla.filas(); ++f) {
                FilaPendiente& fila = tabla(f, slot_);
                if (fila.Marca != kAsterisco) break;
                if (fila.Tipo == QLatin1String("BLR")) hacer(fila);
            }
        };
        Moneda total;
        filas([&](FilaPendiente& f) { total += f.Pendiente; });
        if (!(total > 0)) continue;
        const double ratio = base < total ? base / total : 1.0;
        filas([&](FilaPendiente& f) {
            if (conjuntaPareja) {
                if (f.Perceptor == Persona::Declarante) persona = 2;
                else if (f.Perceptor == Persona::Conyuge) persona = 3;
            }
            // Each row on its own person's line, whatever the order of the rows.
            const int l = linea(persona);
            t_(kPersona, l) = persona;
            t_(k.origen, l) = f.Importe;
            const Moneda parte = Redondear2(f.Pendiente * ratio);
            const Moneda aplicado = base < parte ? base : parte;
            base -= aplicado;
            t_(511, slot_) += aplicado;
            t_(k.aplicado, l) += aplicado;
            f.Pendiente -= aplicado;
            if (k.pendiente) t_(k.pendiente, l) += f.Pendiente;
        });
    }
    volcar();

    // This year's negative base, of whoever it belongs to.
    if (t_(200, slot_) > 0) {
        const Moneda negativa = t_(200, slot_);
        if (slot_ == 0 && modalidad_ != Modalidad::Individual) {
            const Moneda d = e_.ArrastresPasada[2][1];
            const Moneda c = e_.ArrastresPasada[2][2];
            const bool hayD = d != SinValorArrastre;
            const bool hayC = c != SinValorArrastre;
            if (hayD && hayC) {
                const Moneda declarante = d + c > 0 ? Redondear2(negativa * d / (d + c)) : Moneda();
                colocar(2, declarante);
                colocar(3, negativa - declarante);
                return;
            }
            if (hayD) persona = 2;
            else if (hayC) persona = 3;
        }
        colocar(persona, negativa);
    }
}

}  // namespace

void CompensarBases(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo) {
    CompensacionBasesNegativas(ctx, slot, modalidad, codigo).calcular();
}

}  // namespace vex::calc
