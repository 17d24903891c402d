// Deferred prices of earlier years collected in the year, and the two
// per-return lists that the liquidation compensates: the net other gains by
// person (ListaImportesClave) and the other losses (ListaOtrasPerdidas).
#include "calc/capital/GananciasPatrimonialesInt.h"

#include "calc/capital/RepartoTitulares.h"
#include "calc/common/ParadasCalculo.h"

namespace vex::calc::ganancias {

namespace {

constexpr int FilasImportesClave = 30;

// The first of the three boxes that is free takes the amount, the fourth
// one accumulates the rest; the total takes all.
void anotar(TablaCasillas& t, int slot, const int (&casillas)[4], int total, Moneda importe) {
    int destino = casillas[3];
    for (int i = 0; i < 3; ++i)
        if (t(casillas[i], slot).esCero()) {
            destino = casillas[i];
            break;
        }
    if (destino == casillas[3]) t(destino, slot) += importe;
    else t(destino, slot) = importe;
    t(total, slot) += importe;
}

}  // namespace

void AjustarSignosGanancia(Ganancia& g, Moneda& aRepartir) {
    Moneda a = g.N;
    if (g.base.forzada) {
        g.I = Moneda();
        a = g.base.valor;
    }
    const bool ganancia = a > 0;
    const Moneda original = a;
    if (a < 0) g.I = -g.I;
    if (g.I != kSinImputacion && g.I != -kSinImputacion) a = g.I;
    if (original < 0 && a > 0) a = -a;
    if (g.base.forzada) a = g.base.valor;
    // The balance list holds a gain as a negative amount and a loss as a
    // positive one.
    if (a < 0) {
        aRepartir = a;
        a = -a;
        g.saldo(a);
    } else {
        g.saldo(-a);
    }
    static const int kGanancias[4] = {1065, 1066, 2829, 2830};
    static const int kPerdidas[4] = {1067, 1068, 2831, 2832};
    if (ganancia) anotar(g.t, g.detalle, kGanancias, 1083, a);
    else anotar(g.t, g.detalle, kPerdidas, 1084, a);
}

void AcumularImporteClave(EstadoCalculo& e, int slot, Moneda importe, const QString& texto, const PersonaFila& clave,
                          const Fila& filaGanancia) {
    for (int f = 1; f <= FilasImportesClave; ++f) {
        FilaImporteClave& fila = e.ListaImportesClave(f, slot);
        if (fila.Clave == clave || fila.Clave.vacia()) {
            fila.Clave = clave;
            fila.Importe += importe;
            fila.Texto = texto;
            return;
        }
    }
    DetenerCodigo(QStringLiteral("La lista de importes por persona de la declaración %1 admite %2 claves; "
                                 "la «%3» %4 sería una más.")
                      .arg(slot)
                      .arg(FilasImportesClave)
                      .arg(clave.letra(), DeFila(FilaDePantalla(filaGanancia, kTabla))));
}

void AgregarFilaLista(EstadoCalculo& e, int slot, Moneda importe, const QString& marca, const PersonaFila& titular) {
    auto& lista = e.ListaFilasGanancias;
    for (int f = 1;; ++f) {
        // There is always a row after the one examined.
        if (f >= lista.filas() - 2) lista.crecer(lista.filas());
        FilaGanancia& fila = lista(f, slot);
        if (fila.Marca == QLatin1String("*")) continue;
        fila.Clave = titular;
        fila.Importe = importe;
        fila.Marca = marca;
        return;
    }
}

}  // namespace vex::calc::ganancias
