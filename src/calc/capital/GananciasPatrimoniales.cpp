/*
 * Takes one row, for one return slot and one person, from its stored columns to its posting, or
 * only as far as lowering the person's two limits. Both public functions end in calcularFila,
 * which fills a Ganancia with the share, the holders, the class, the values and the forced base,
 * tries the gains without a transmission, and then computes the transmission and hands it to one
 * of two posting functions. The Ganancia refers to the caller's slot and limits instead of copying
 * them, so changes made by the stages reach the caller. The share must be set before the first
 * R(), which multiplies by it.
 */
#include "calc/capital/GananciasPatrimoniales.h"

#include "calc/capital/EntidadesAtribucion.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/capital/GananciasPatrimonialesInt.h"
#include "calc/capital/RepartoTitulares.h"
#include "base/FormatoEs.h"
#include "calc/common/MiembrosSlot.h"
#include "calc/common/ParadasCalculo.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ValoresAdmitidos.h"

#include <cmath>

namespace vex::calc {

namespace ganancias {

namespace {

// By the first character of Clase: reduction type, element type, update
// coefficients, shares group and group number.
struct FilaClase {
    char letra;
    char tipoReduccion;
    char tipoElemento;
    bool coeficiente;
    char grupoAcciones;
    int grupo;
};
// Classes 9 and A have no entry because calcularFila ends their rows before it reads any attribute
// but the letter.
constexpr FilaClase kClasesGanancia[] = {
    {'1', 'A', '*', true, 'A', 0},  {'2', 'I', '*', true, '2', 1},  {'3', 'G', '*', true, 'A', 0},
    {'4', 'G', '*', true, '4', 5},  {'5', 'I', 'X', true, '5', 6},  {'6', 'G', 'T', true, '6', 7},
    {'7', 'I', 'X', true, '7', 7},  {'8', 'G', 'X', true, '8', 7},  {'B', 'I', '*', false, 'B', 2},
    {'C', 'G', '*', true, 'C', 3},  {'D', 'A', '*', true, 'A', 4},  {'E', 'G', '*', false, 'E', 5},
    {'F', 'F', 'X', false, 'F', 5}, {'H', 'A', '*', true, 'A', 0},  {'I', 'A', '*', true, 'A', 0},
    {'K', 'K', '*', true, 'K', 0},  {'V', 'A', '*', true, 'V', 0},
};

// The letter of a stored Clase: its first character when its list holds it,
// "?" (no class) for a value that another program wrote, whatever its first
// character ("3-Inmuebles" is no investment fund); none when empty.
QChar letraClase(const QString& clase) {
    if (clase.isEmpty()) return {};
    // Looked up on the first call and kept for the later ones.
    static const ColumnaDeLista* const campo =
        CampoDeLista(QStringLiteral("Ganancias Patrimoniales"), QStringLiteral("Clase"));
    // "?" equals no letter of the table, nor the 9 and A that calcularFila tests, so such a row
    // goes on as an unknown class.
    return EnSuLista(*campo, clase) ? clase.at(0) : QChar(u'?');
}

}  // namespace

// Searches the table for the letter. A letter without an entry still gets a usable class: ordinary
// asset, group 0, coefficients applied, marked as not known so that calcularFila can warn.
ClaseGanancia claseDe(QChar letra) {
    ClaseGanancia c;
    c.letra = letra;
    for (const FilaClase& k : kClasesGanancia) {
        if (letra != QLatin1Char(k.letra)) continue;
        c.tipoReduccion = QLatin1Char(k.tipoReduccion);
        c.tipoElemento = QLatin1Char(k.tipoElemento);
        c.coeficiente = k.coeficiente;
        c.grupoAcciones = QLatin1Char(k.grupoAcciones);
        c.grupo = k.grupo;
        c.fondo = k.letra == '3';
        return c;
    }
    // The letter stands for its own reduction type and shares group: "?" gives type "?", which is
    // none of the table's types.
    c.tipoReduccion = letra;
    c.tipoElemento = QLatin1Char('*');
    c.grupoAcciones = letra;
    c.conocida = false;
    return c;
}

// `slot` is bound by reference as the detail slot, so a stage that sends a line to the scratch
// line changes the caller's variable too; detalleInicial keeps the value it had on entry. The row
// must outlive the object, which holds only a reference to it.
Ganancia::Ganancia(ContextoCalculo& c, const Fila& f, int& slot, int slotDeclaracion, Moneda& dt9, Moneda& vitalicias,
                   const TitularDeclaracion& p, const QString& cod)
    : ctx(c),
      e(c.estado),
      t(c.estado.Casillas),
      fila(f),
      detalle(slot),
      declaracion(slotDeclaracion),
      detalleInicial(slot),
      limiteDT9(dt9),
      limiteVitalicias(vitalicias),
      persona(p),
      clave(LetraTitular(p)),
      codigo(cod) {}

Moneda Ganancia::bruto(const char* columna) const {
    return capital::importe(fila, QString::fromUtf8(columna), kTabla);
}

Moneda Ganancia::R(const char* columna) const { return e.ParteFila(coeficiente, bruto(columna)); }

// The caller passes the sign of the balance list: a gain of 500 comes as -500, a loss of 500 as
// 500. It goes to the return slot even while the detail goes to the scratch line.
void Ganancia::saldo(Moneda importe) {
    AcumularSaldo(e, fila, declaracion, importe, QStringLiteral("I"), QStringLiteral("*"), PersonaFila::deLetra(clave));
}

void Ganancia::repartir(Moneda importe) {
    Moneda cero;
    RepartirTitulares(e, declaracion, importe, cero, titulares.primero, titulares.segundo, QStringLiteral("G"), importe,
                      fila, kTabla);
}

// The amount comes as a positive number for losses too: repartirAsiento passes a loss of -300 as
// 300 and tells it apart by the kind.
void Ganancia::obligacion(ClaseRentaObligacion clase, Moneda importe) {
    RepartirRentaObligacion(e, declaracion, titulares.primero, titulares.segundo, clase, importe);
}

void Ganancia::registrarMiembro() {
    // An individual return is its filer's, whoever the dispatcher names.
    const PersonaFila quien = e.personaSlot(declaracion).conjunta() ? PersonaFila::deLetra(clave)
                                                                    : PersonaFila::de(e.personaSlot(declaracion));
    if (PosicionMiembro(e, declaracion, quien) > 0) return;
    DetenerCodigo(QStringLiteral("La declaración %1 ya tiene siete miembros y no admite a «%2» %3.")
                      .arg(declaracion)
                      .arg(quien.letra(), DeFila(FilaDePantalla(fila, kTabla))));
}

void Ganancia::registrarEntidad(std::vector<Moneda>& importes) {
    QString nif = fila.texto(QStringLiteral("NIF"));
    // The percentage is read as stored and not with R(), which would multiply it by the share.
    RegistrarEntidadAtribucion(e, detalle, detalleInicial, fila.texto(QStringLiteral("Perceptor1")), nif,
                               capital::importe(fila, QStringLiteral("PorcentajeParticipacion"), kTabla),
                               QStringLiteral("G"), importes, QStringLiteral("No"), fila);
    detalle = detalleInicial;
}

// The line must be stored before its boxes are cleared. Boxes 1 and 2 of the scratch slot hold the
// first and last box to clear: the deferral sets 1001 and 1002, so just those two are emptied. Box
// 1200 back at 0 leaves no line pending, and the detail returns to the return's own boxes.
void Ganancia::grabarLinea() {
    ctx.trabajadores.liquidacion->GrabarHojaAuxiliar(ctx, declaracion, codigo);
    t.limpiar(SlotAnexo, static_cast<int>(std::llround(t(1, SlotAnexo).d())),
              static_cast<int>(std::llround(t(2, SlotAnexo).d())));
    t(1200, declaracion) = Moneda();
    detalle = declaracion;
}

namespace {

// The declarant is 2, the spouse 3 and a member its digit plus 3, so digit 2 gives 5. The posting
// compares this code with the one already in a box to see whether the box belongs to another
// person.
int codigoDe(const TitularDeclaracion& persona) {
    if (persona == Persona::Conyuge) return 3;
    if (persona == Persona::Miembro) return persona.digito() + 3;
    return 2;
}

// Merger regime (class A): the values of every such row of the return and
// the gain or loss of each, with the Contador of the last one.
void fusion(Ganancia& g) {
    const Moneda adquisicion = g.R("ValAdqFusion");
    const Moneda transmision = g.R("ValorTransFusion");
    g.P(670) = g.fila.entero(QStringLiteral("Contador"));
    g.P(565) += adquisicion;
    g.P(566) += transmision;
    // Gains and losses add up apart and are not netted: rows of 100 to 150 and of 200 to 120 leave
    // 50 in box 567 and 80 in box 568.
    if (adquisicion < transmision) g.P(567) += transmision - adquisicion;
    else g.P(568) += adquisicion - transmision;
}

// A property whose sale is calculated from its detail: the row's own values,
// when they differ (the screens of these classes do not keep them equal), are
// not what is taxed, and the adviser is told so.
void avisarDetalleDistinto(Ganancia& g, Moneda transmision, Moneda adquisicion) {
    AvisarEnFila(g.e, g.fila, kTabla,
                 QStringLiteral("«%1» (%2) y %3 (%4) no coinciden con el detalle del inmueble: la ganancia se ha "
                                "calculado con el detalle (%5 y %6).")
                     .arg(TituloColumna(kTabla, QStringLiteral("ValorTransmision")), formatearImporte(g.TV, 2),
                          CampoEnGrupoDePantalla(kTabla, QStringLiteral("ValorAdquisicion")), formatearImporte(g.AV, 2),
                          formatearImporte(transmision, 2), formatearImporte(adquisicion, 2)));
}

}  // namespace

}  // namespace ganancias

namespace ganancias {

namespace {

// The row for one return slot and one person: posted, or computed only as
// far as the person's limits go (Ganancia::soloLimites).
void calcularFila(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente, Moneda& limiteDT9,
                  Moneda& limiteVitalicias, int slotDeclaracion, const TitularDeclaracion& persona,
                  const QString& codigo, bool soloLimites) {
    // From here on g.P() follows `slot` and g.L() stays on `slotDeclaracion`; they differ while a
    // line goes to the scratch line.
    Ganancia g(ctx, fila, slot, slotDeclaracion, limiteDT9, limiteVitalicias, persona, codigo);
    g.soloLimites = soloLimites;

    // The share in the entity: its percentage as a factor of four decimals.
    const Moneda porcentaje = capital::importe(fila, QStringLiteral("PorcentajeParticipacion"), kTabla);
    g.coeficiente = coeficiente;
    // The factor is rounded before it multiplies the share: 33.33 % gives 0.3333, and with a share
    // of 0.5 the row counts at 0.16665. Without a percentage the share stays as given.
    if (porcentaje > 0) g.coeficiente = coeficiente * Moneda(porcentaje / 100.0).d();
    // A row marked for attribution but with no percentage is treated as an ordinary one.
    g.atribucion = fila.si(QStringLiteral("AtribucionRentas")) && porcentaje > 0;
    g.retencionFondos = g.R("RetencionFondos");

    g.titulares = capital::titularesFila(fila);

    const QString clase = fila.texto(QStringLiteral("Clase")).trimmed();
    g.clase = claseDe(letraClase(clase));
    if (g.clase.letra == QLatin1Char('9')) {
        if (!soloLimites) g.P(813) = 1;
        return;
    }
    if (g.clase.letra == QLatin1Char('A')) {
        if (!soloLimites) fusion(g);
        return;
    }

    g.TV = g.R("ValorTransmision");
    g.AV = g.R("ValorAdquisicion");
    const std::pair<vg::Valor, const char*> vivienda[] = {{vg::TransmisionVivienda, "ImporteTransmisionViv"},
                                                          {vg::GastosTransmisionVivienda, "GastosTransmisionViv"},
                                                          {vg::AdquisicionVivienda, "ImporteAdqViv"},
                                                          {vg::GastosAdquisicionVivienda, "GastosAdqViv"},
                                                          {vg::AmortizacionVivienda, "AmortizaAdqViv"}};
    for (const auto& [valor, columna] : vivienda) g.v[valor] = g.R(columna);
    if (g.clase.tipoReduccion == QLatin1Char('I')) {
        const Moneda transmision = g.v[vg::TransmisionVivienda] - g.v[vg::GastosTransmisionVivienda];
        const Moneda adquisicion =
            g.v[vg::AdquisicionVivienda] + g.v[vg::GastosAdquisicionVivienda] - g.v[vg::AmortizacionVivienda];
        // The warning quotes the row's own values from g.TV and g.AV, so it has to come before
        // they are overwritten.
        if ((transmision != g.TV || adquisicion != g.AV) && !soloLimites)
            avisarDetalleDistinto(g, transmision, adquisicion);
        g.TV = transmision;
        g.AV = adquisicion;
    }
    // The marker is compared with the stored amount, since a share of 0.5 would turn it into
    // another number. It leaves the value at 0 with the base forced, whereas a typed 0 reads like
    // an empty column and forces nothing.
    if (g.bruto("BaseEspecial") == kSinImputacion) {
        g.base.forzada = true;
    } else {
        g.base.valor = g.R("BaseEspecial");
        g.base.forzada = !g.base.valor.esCero();
    }

    if (!soloLimites) g.P(1237) += g.R("PremiosExentos");
    g.codigoTitular = codigoDe(persona);

    // Called first and kept apart: when it applies, the next three stages still run, and only the
    // transmission is left out. Of those three, the first that applies ends the row.
    const bool otras = OtrasGananciasYAyudas(g);
    if (OtrasGananciasAhorro(g) || PremioMetalico(g) || PremiosYJuego(g)) return;
    Moneda columnas;
    // Summed as stored, without the share, so that a small share rounding to 0 does not make a
    // filled row look empty.
    for (const char* c : {"ValorTransmision", "ValorAdquisicion", "PremioMetalico", "AyudasPublicasAlquiler",
                          "PerdidaJuego", "OtrasGananciasAhorro", "AyudasPublicas", "PremiosExentos"})
        columnas += g.bruto(c);
    if (columnas.esCero() || otras) return;

    // Placed after the early returns, so a row that holds only a prize, for instance, gives no
    // warning about its class.
    if (!g.clase.conocida && !soloLimites)
        AvisarPorColumna(g.e, g.fila, kTabla, QStringLiteral("Clase"),
                         QStringLiteral("tiene «%1», que no es ninguna clase conocida: la transmisión se ha calculado "
                                        "como la de otros elementos, sin reducción.")
                             .arg(clase));
    // This call lowers the person's limits, so the limits-only run needs it too and stops right
    // after, before any posting.
    const bool transmision = CalcularTransmision(g);
    if (soloLimites) return;
    if (transmision) AsentarTransmision(g);
    else AsentarDiferimiento(g);
}

}  // namespace

}  // namespace ganancias

void CalculoGananciasPatrimoniales(ContextoCalculo& ctx, const Fila& fila, int& slot, double coeficiente,
                                   Moneda& limiteDT9, Moneda& limiteVitalicias, int slotDeclaracion,
                                   const TitularDeclaracion& persona, const QString& codigo) {
    ganancias::calcularFila(ctx, fila, slot, coeficiente, limiteDT9, limiteVitalicias, slotDeclaracion, persona,
                            codigo, false);
}

void LimitesGananciasPatrimoniales(ContextoCalculo& ctx, const Fila& fila, double coeficiente, Moneda& limiteDT9,
                                   Moneda& limiteVitalicias, int slotDeclaracion, const TitularDeclaracion& persona,
                                   const QString& codigo) {
    // A local copy, so that the measuring run has a slot to refer to without touching one of the
    // caller's.
    int slot = slotDeclaracion;
    ganancias::calcularFila(ctx, fila, slot, coeficiente, limiteDT9, limiteVitalicias, slotDeclaracion, persona,
                            codigo, true);
}

}  // namespace vex::calc
