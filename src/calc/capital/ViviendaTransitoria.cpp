// The habitual dwelling under the transitional regime (class E) and its
// rehabilitation or enlargement (class W): the amounts paid sorted into the
// base boxes that the community adjustments of the liquidation deduct, with
// the loan and date facts they need, and the marks of whose dwelling it is.
// A dwelling bought after 19-3-2021 is set apart: no state deduction, only
// the base of the communities' own (Manual práctico de Renta 2024, Parte 1,
// pp. 1272 and 1279).
#include "calc/capital/DeduccionesCuotaInt.h"

#include "calc/capital/FilaCapitalInt.h"

namespace vex::calc::cuota {

namespace {

QDate fechaDe(int aaaammdd) { return QDate(aaaammdd / 10000, aaaammdd / 100 % 100, aaaammdd % 100); }

}  // namespace

void ViviendaHabitual(FilaDeduccion& f) {
    if (f.clase == u'W') {
        DeduccionViviendaAutonomica(f, QDate(), f.parte("ImporteRehabilitacion"), Moneda());
        return;
    }
    // The purchase date decides the box: one that is no date stops the code.
    const QDate compra = f.fecha("FechaCompra");
    // Whose dwelling it is, for every pass of the code.
    EstadoCalculo& e = f.e;
    MarcasPersona& marcas = e.ViviendaHabitual;
    if (e.esConjunta(f.slot)) {
        const capital::Titulares t = capital::titularesFila(f.fila);
        if (t.primero == Persona::Declarante || t.segundo == Persona::Declarante) marcas.Declarante = 1;
        if (t.primero == Persona::Conyuge || t.segundo == Persona::Conyuge) marcas.Conyuge = 1;
        if (t.primero.vacia()) marcas = MarcasPersona{1, 1};
    } else {
        const TitularDeclaracion persona = e.personaSlot(f.slot);
        if (persona == Persona::Declarante) marcas.Declarante = 1;
        if (persona == Persona::Conyuge) marcas.Conyuge = 1;
    }
    DeduccionViviendaAutonomica(f, compra, f.capital, f.intereses);
}

void DeduccionViviendaAutonomica(FilaDeduccion& f, const QDate& compra, Moneda importe1, Moneda importe2) {
    const DeduccionesFila& legal = f.legal();
    if (f.fila.si(QStringLiteral("ParadoCatalunya"))) f.c(1801) = 1;

    int temprana = 828;
    int tardia = 829;
    if (f.discapacitado) {
        temprana = 155;
        tardia = 156;
        if (!f.fila.enBlanco(QStringLiteral("FechaIniRehabilitacion"))) f.c(1168) = f.contador();
    } else if (f.clase == u'W') {
        tardia = 493;
        f.c(1169) = f.contador();
    }

    const Moneda prestamo = f.columna("PorcentajePrestamo");
    const bool conPrestamo = !f.fila.enBlanco(QStringLiteral("IdentificacionPrestamo"));
    if (prestamo > 0) f.c(1148) = prestamo;
    if (conPrestamo && prestamo == 0 && f.c(1148) == 0) f.c(1148) = 100;  // the whole loan

    bool esTardia = false;
    bool sinDeduccionEstatal = false;
    if (compra.isValid()) {
        if (conPrestamo) f.c(506) = f.contador();
        esTardia = compra >= fechaDe(legal.compraViviendaTardia);
        sinDeduccionEstatal = !f.discapacitado && compra > fechaDe(legal.compraViviendaUltima);
        if (compra >= fechaDe(legal.compraViviendaJulio2011)) f.c(808) = 1;
        if (compra >= fechaDe(legal.compraVivienda2011)) f.c(810) = 1;
    }

    if (sinDeduccionEstatal) f.e.ViviendaSinDeduccionEstatal[f.slot] += importe1 + importe2;
    else if (f.clase == u'W' || esTardia) f.c(tardia) += importe1 + importe2;
    else f.c(temprana) += importe1 + importe2;
    if (f.discapacitado) f.e.ViviendaDiscapacidadSinLimite[f.slot] += importe1 + importe2;
}

}  // namespace vex::calc::cuota
