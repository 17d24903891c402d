// Donations and dues to political parties: the row amount into the total
// box of its kind and into the slot's item of that kind in the list of
// deduction items, whose rate the liquidation applies within its limits.
#include "calc/capital/DeduccionesCuotaInt.h"

namespace vex::calc::cuota {

namespace {

// The items of donations take rows 1 to 80 of the list; each kind starts its
// search at a row of its own.
constexpr int kUltimaPartida = 80;

struct Linea {
    int casilla;   // total box
    QChar clase;   // kind of the item
    int primera;   // first row searched
    double tipo;
};

Linea lineaDonativo(const FilaDeduccion& f) {
    const TiposDonativo& t = f.legal().donativos;
    const bool anteriores = f.fila.si(QStringLiteral("DonacionesEjerAnterior"));
    switch (f.clase.unicode()) {
    case u'R': return anteriores ? Linea{1155, u'A', 1, t.prioritariasRecurrente} : Linea{1156, u'B', 10, t.prioritarias};
    case u'D': return anteriores ? Linea{1538, u'C', 30, t.entidadesRecurrente} : Linea{1539, u'D', 40, t.entidades};
    case u'P': return {2770, u'E', 50, t.partidosPoliticos};
    default: return {2769, u'F', 60, t.fundaciones};
    }
}

}  // namespace

void Donativo(FilaDeduccion& f) {
    const Linea l = lineaDonativo(f);
    const QString clase(l.clase);
    auto& lista = f.e.PartidasDeduccion;
    if (lista.filas() <= kUltimaPartida) lista.crecer(kUltimaPartida);

    // All the rows of one kind end in one item: the first row from the
    // kind's own that holds it or is free.
    int n = l.primera;
    while (n < kUltimaPartida && lista(n, f.slot).ClasePartida != clase && !lista(n, f.slot).ClasePartida.isEmpty())
        ++n;
    PartidaDeduccion& p = lista(n, f.slot);
    // The last row is no catch-all: it would mix two kinds and two rates.
    if (!p.ClasePartida.isEmpty() && p.ClasePartida != clase)
        f.fallar(QStringLiteral("no queda sitio para el donativo de la clase de partida «%1» en la declaración "
                                "(las filas %2 a %3 de la lista de partidas tienen otras clases).")
                     .arg(clase)
                     .arg(l.primera)
                     .arg(kUltimaPartida));
    p.ImportePartida += f.gasto;
    p.ClasePartida = clase;
    p.PorcentajePartida = l.tipo;
    f.c(l.casilla) += f.gasto;
}

}  // namespace vex::calc::cuota
