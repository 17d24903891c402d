#include "calc/capital/CapitalMobiliario.h"

#include "calc/capital/CapitalMobiliarioInt.h"
#include "calc/capital/EntidadesAtribucion.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/capital/RepartoTitulares.h"
#include "base/FormatoEs.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace vex::calc {

namespace {

using capital::kTablaMobiliario;

struct ClaseRenta {
    char letra;
    bool ahorro;
    int casillaBruto;
};

// By the first character of ClaseActivoRenta; 7 and 9 are the exempt classes.
const ClaseRenta kClasesRenta[] = {
    {'1', true, 112},   {'A', true, 120},   {'F', true, 111},   {'3', true, 106},   {'4', true, 113},
    {'8', true, 114},   {'6', true, 115},   {'H', true, 159},   {'G', true, 489},   {'B', false, 1621},
    {'C', false, 1622}, {'D', false, 1623}, {'E', false, 1624}, {'5', false, 1625},
};

// The working amounts of the row, each its column times the share.
struct Importes {
    Moneda bruto;
    Moneda retencion;
    Moneda gastosAdministracion;
    Moneda otrosGastos;
    Moneda reduccion;            // irregular-yield reduction
    Moneda reduccionSeguro;      // transitional reduction of life insurance
    Moneda capitalAnterior;      // capital of earlier years under that reduction
    Moneda capitalEjercicio;     // capital of the year
    Moneda retencionNoPracticada;
    Moneda deduccionBruto;       // class 3: its expenses, taken from the gross
};

// The scratch column of a joint return that the amount slot stands for (4 to
// 6, its stand-ins 8 to 10 included); 0 for the return's own slot.
int columnaConjunta(int slot, int slotDeclaracion) {
    if (slot == slotDeclaracion) return 0;
    if (slot >= 8 && slot <= 10) return slot - 4;
    return slot >= 4 && slot <= 6 ? slot : 0;
}

// Boxes 100 and 198: who the detail of the slot belongs to.
int marcaDetalle(int columna) { return columna == 0 ? 2 : columna - 1; }

// Holder code of the insured capital: 2 the declarant, 3 the spouse, 5 both
// or nobody named, 4 anyone else; an individual return's is its filer's, and
// the column of a joint return's stand-in decides over the row.
int titularSeguro(const EstadoCalculo& e, int slotDeclaracion, int columna, const capital::Titulares& titulares) {
    int titular = 4;
    switch (titulares.par()) {
    case capital::Titulares::Par::Ambos: titular = 5; break;
    case capital::Titulares::Par::Declarante: titular = 2; break;
    case capital::Titulares::Par::Conyuge: titular = 3; break;
    case capital::Titulares::Par::Otro:
        // Member 1 beside a "0" reads as the couple's code, as the two
        // letters side by side ("10") always did.
        if (titulares.primero.digito() == 1 && titulares.segundo.digito() == 0) titular = 5;
        break;
    }
    if (!e.personaSlot(slotDeclaracion).conjunta()) titular = 2;
    if (columna == 4) titular = 3;
    else if (columna == 5 || columna == 6) titular = 4;
    return titular;
}

// The capital of earlier years of the row's person (CapitalAnteriorPersona),
// the largest that any of her rows typed; a row that types a smaller one is
// told of.
Moneda capitalAnteriorPersona(EstadoCalculo& e, int slotDeclaracion, int columna, Moneda tecleado, const Fila& fila) {
    CapitalAnteriorPersona& persona = e.CapitalAnteriorSeguros[static_cast<std::size_t>(slotDeclaracion)][columna];
    const Moneda figura = persona.leer(tecleado);
    if (tecleado > 0 && tecleado < figura)
        AvisarPorColumna(e, fila, kTablaMobiliario, QStringLiteral("ImporteDT4Anterior"),
                         QStringLiteral("(%1) no es el de otra fila de la misma persona (%2): el capital obtenido desde "
                                        "2015 es uno de la persona y cuenta una vez, el mayor de sus filas "
                                        "(disposición transitoria cuarta de la Ley 35/2006).")
                             .arg(formatearImporte(tecleado, 2), formatearImporte(figura, 2)));
    return figura;
}

// Life insurance under the transitional regime (class 8): the reduction
// scaled to the part of the year's capital that still fits under the
// ceiling, never above the yield it reduces, and the capital of the holder
// in one of the two detail groups. The ceiling counts every capital of the
// person under the regime obtained since 2015 up to the row's (DT 4ª.3
// LIRPF): the earlier years' of the person, whichever row types them, and
// the year's of the person's rows before it, each contract in row order.
void reduccionSeguroTransitoria(EstadoCalculo& e, int slot, int slotDeclaracion, int columna,
                                const capital::Titulares& titulares, Importes& im, const Fila& fila) {
    TablaCasillas& t = e.Casillas;
    const Moneda limite = e.Constantes.importes->capitalMobiliario.limiteSegurosTransitorio;
    Moneda& anterior = im.capitalAnterior;
    Moneda& ejercicio = im.capitalEjercicio;
    anterior = capitalAnteriorPersona(e, slotDeclaracion, columna, anterior, fila);
    if (anterior > limite) anterior = limite;
    Moneda& delAno = e.CapitalSegurosTransitorio[static_cast<std::size_t>(slotDeclaracion)][columna];
    const Moneda obtenido = minimo(anterior + delAno, limite);
    delAno += ejercicio;
    if (obtenido + ejercicio > limite && ejercicio > 0) {
        im.reduccionSeguro = Redondear2((limite - obtenido) * im.reduccionSeguro / ejercicio);
        ejercicio = limite - obtenido;
    }
    // The reduction of the transitional provision 4 applies to the yield:
    // it takes it to 0 at most, so nothing negative is booked or carried.
    const Moneda rendimiento = noNegativo(im.bruto - im.gastosAdministracion);
    if (im.reduccionSeguro > rendimiento) {
        AvisarPorColumna(e, fila, kTablaMobiliario, QStringLiteral("ReduccionSeguro"),
                         QStringLiteral("(%1) pasa del rendimiento del seguro (%2), que reduce hasta 0 (disposición "
                                        "transitoria cuarta de la Ley 35/2006): se ha reducido %2.")
                             .arg(formatearImporte(im.reduccionSeguro, 2), formatearImporte(rendimiento, 2)));
        im.reduccionSeguro = rendimiento;
    }
    t(109, slot) += im.reduccionSeguro;
    if (ejercicio.esCero() && anterior.esCero()) return;

    const int titular = titularSeguro(e, slotDeclaracion, columna, titulares);
    int grupo = 1484;
    if (!(t(1484, slotDeclaracion).esCero() || t(1484, slotDeclaracion) == titular)) {
        grupo = 1916;
        t(1642, slotDeclaracion) = 1;
    }
    t(grupo, slotDeclaracion) = titular;
    t(grupo + 1, slotDeclaracion) +=
        e.CapitalAnteriorSeguros[static_cast<std::size_t>(slotDeclaracion)][columna].porMostrar(anterior);
    t(grupo + 2, slotDeclaracion) += ejercicio;
}

// A row of an entity under income attribution: the net goes to the entity's
// block or line and nowhere else, whole as the return holds it (a joint
// return taxes both spouses' income together, art. 84 LIRPF), and each
// holder's part to the holder's member tables.
void filaEntidad(EstadoCalculo& e, int slot, const Fila& fila, bool ahorro, char clase, capital::Titulares titulares,
                 const Importes& im, Moneda porcentaje) {
    std::vector<Moneda> v(7);
    v[1] = im.bruto - im.gastosAdministracion - im.otrosGastos - im.deduccionBruto;
    v[3] = im.reduccion;
    v[4] = v[1] - v[3];
    Moneda parteNeto = v[4], parteReduccion = v[3];
    RepartirTitulares(e, slot, parteNeto, parteReduccion, titulares.primero, titulares.segundo, QStringLiteral("M"),
                      parteNeto, fila, kTablaMobiliario);
    v[0] = im.retencion;
    if (ahorro) {
        v[clase == 'G' ? 6 : 5] = v[4];
        for (int i = 1; i <= 4; ++i) v[static_cast<std::size_t>(i)] = Moneda();
    }
    QString nif = fila.texto(QStringLiteral("NIF"));
    int destino = slot;
    RegistrarEntidadAtribucion(e, destino, slot, fila.texto(QStringLiteral("Perceptor1")), nif, porcentaje,
                               QStringLiteral("M"), v, QStringLiteral("No"), fila);
}

// One row of movable capital into its slot and the return's boxes, in the
// order of its steps.
class MobiliarioFila {
public:
    MobiliarioFila(EstadoCalculo& estado, int& slotFila, double& coeficienteFila, const Fila& filaCapital,
                   int slotDeclaracionFila, const QString& titularFila)
        : e(estado),
          t(estado.Casillas),
          slot(slotFila),
          coeficiente(coeficienteFila),
          fila(filaCapital),
          slotDeclaracion(slotDeclaracionFila),
          titular(titularFila),
          coeficientePatrimonio(coeficiente) {}

    void calcular() {
        participacion();
        if (!conRenta()) {
            patrimonio();
            return;
        }
        importesFila();
        if (!ajustesClase()) return;
        obligacionDeclarar();
        gastosAdmitidos();
        limitarReduccion();
        reduccionAnual();
        if (!entidad) casillasClase();
        claseRenta();
        if (conNif && porcentaje > 0 && !im.bruto.esCero()) {
            filaEntidad(e, slot, fila, ahorro, clase, titulares, im, porcentaje);
            patrimonio();
            return;
        }
        Moneda neto = rendimientoNeto();
        totalesSlot();
        capital::Titulares reparto = titulares;
        Moneda reducida = reduccionAplicada();
        RepartirTitulares(e, slotDeclaracion, neto, reducida, reparto.primero, reparto.segundo, QStringLiteral("M"),
                          neto, fila, kTablaMobiliario);
        patrimonio();
    }

private:
    Moneda& A(int casilla) { return t(casilla, slot); }
    Moneda& R(int casilla) { return t(casilla, slotDeclaracion); }
    Moneda columnaFila(const char* columna) const {
        return capital::importe(fila, QString::fromLatin1(columna), kTablaMobiliario);
    }
    Moneda parte(const char* columna) { return e.ParteFila(coeficiente, columnaFila(columna)); }
    // The wealth side takes the share as it came.
    void patrimonio() { capital::PatrimonioCapitalMobiliario(e, slot, coeficientePatrimonio, fila); }

    // The holder's share of the row.
    void participacion() {
        porcentaje = capital::importe(fila, QStringLiteral("PorcentajeParticipacion"), kTablaMobiliario);
        if (porcentaje > 0) coeficiente = coeficiente * porcentaje.d() / 100;
    }

    // A bare owner has no income. Without an income class the income has no
    // base to go to; the wealth value of the asset still counts.
    bool conRenta() {
        if (fila.primeraLetra(QStringLiteral("Titular")) == QLatin1String("N")) return false;
        if (fila.enBlanco(QStringLiteral("ClaseActivoRenta"))) {
            AvisarPorColumna(e, fila, kTablaMobiliario, QStringLiteral("ClaseActivoRenta"),
                             QStringLiteral("está vacío: sólo se ha calculado el valor del activo en el patrimonio."));
            return false;
        }
        return true;
    }

    // The row's amounts in the share, its class and whether it is an entity's.
    void importesFila() {
        titulares = capital::titularesFila(fila);
        im.bruto = parte("IngresosIntegros");
        im.retencion = parte("Retencion");
        im.gastosAdministracion = parte("GastosAdministracion");
        im.otrosGastos = parte("OtrosGastos");
        im.reduccion = parte("ImporteReduccion");
        im.reduccionSeguro = parte("ReduccionSeguro");
        im.capitalAnterior = parte("ImporteDT4Anterior");
        im.capitalEjercicio = parte("ImporteDT4Actual");

        const QString letraClase = fila.primeraLetra(QStringLiteral("ClaseActivoRenta"));
        clase = letraClase.isEmpty() ? ' ' : letraClase[0].toLatin1();
        conNif = !fila.enBlanco(QStringLiteral("NIF")) || !fila.enBlanco(QStringLiteral("IdentificacionNoResidente"));
        entidad = conNif && !porcentaje.esCero();
    }

    // Adjustments of every row of the class; false for exempt income, which
    // ends with its amount and its row.
    bool ajustesClase() {
        if (clase == '1' || clase == '5') {
            im.bruto += parte("RdtoEspecie");
            im.retencion += parte("RetencionEspecie");
        } else if (clase == '3') {
            im.deduccionBruto = im.gastosAdministracion + im.otrosGastos;
            A(3082) += im.bruto;
            A(3083) += im.deduccionBruto;
            im.gastosAdministracion = Moneda();
            im.otrosGastos = Moneda();
        } else if (clase == 'A') {
            im.retencionNoPracticada = parte("RetencionNoPracticada");
        } else if (clase == '7' || clase == '9') {
            // Exempt income: only its amount and its row; no wealth side.
            R(clase == '7' ? 189 : 1326) += im.bruto;
            R(clase == '7' ? 491 : 492) = fila.entero(QStringLiteral("Contador"));
            return false;
        }
        return true;
    }

    // The gross income of the holders for the duty to file: the yields of
    // Letras del Tesoro bear no withholding (art. 96.2.c LIRPF), those of
    // every other class do (96.2.b).
    void obligacionDeclarar() {
        const ClaseRentaObligacion renta =
            clase == '3' ? ClaseRentaObligacion::LetrasYAyudas : ClaseRentaObligacion::CapitalConRetencion;
        RepartirRentaObligacion(e, slotDeclaracion, titulares.primero, titulares.segundo, renta, im.bruto);
    }

    // Art. 26.1 LIRPF deducts expenses only from the yields of technical
    // assistance and of leases of movable goods, businesses or mines
    // (classes B and C): intellectual property of another author, industrial
    // property and the other yields of the general base (D, E, 5) take none,
    // whatever the row types.
    bool sinGastos() const { return clase == 'D' || clase == 'E' || clase == '5'; }
    void gastosAdmitidos() {
        if (!sinGastos()) return;
        const std::pair<const char*, Moneda*> gastos[] = {{"GastosAdministracion", &im.gastosAdministracion},
                                                          {"OtrosGastos", &im.otrosGastos}};
        for (const auto& [columna, importe] : gastos) {
            const Moneda tecleado = columnaFila(columna);
            if (!(tecleado > 0)) continue;
            *importe = Moneda();
            AvisarPorColumna(e, fila, kTablaMobiliario, QString::fromLatin1(columna),
                             QStringLiteral("(%1) no se ha restado: sólo los rendimientos de asistencia técnica y de "
                                            "arrendamiento de bienes muebles, negocios o minas deducen gastos (art. "
                                            "26.1 de la Ley 35/2006).")
                                 .arg(formatearImporte(tecleado, 2)));
        }
    }

    // Art. 26.2 LIRPF: the reduction of irregular yields is 30 % of the
    // row's net yield (its income, with the yield in kind where the class
    // counts it, less the expenses it admits), of at most 300000; one typed
    // above it is cut there.
    void limitarReduccion() {
        const Moneda tecleada = columnaFila("ImporteReduccion");
        if (!(tecleada > 0)) return;
        const CapitalMobiliarioEjercicio& k = e.Constantes.importes->capitalMobiliario;
        Moneda neto = columnaFila("IngresosIntegros");
        if (clase == '1' || clase == '5') neto += columnaFila("RdtoEspecie");
        if (!sinGastos()) neto -= columnaFila("GastosAdministracion") + columnaFila("OtrosGastos");
        neto = std::clamp(neto, Moneda(), k.rendimientoMaximoReduccion);
        const Moneda limite = Redondear2(neto * k.reduccionIrregular);
        if (!(tecleada > limite)) return;
        im.reduccion = e.ParteFila(coeficiente, limite);
        AvisarPorColumna(e, fila, kTablaMobiliario, QStringLiteral("ImporteReduccion"),
                         QStringLiteral("(%1) pasa del %2 % del rendimiento neto de la fila, de %3 como máximo (art. "
                                        "26.2 de la Ley 35/2006): se ha reducido %4.")
                             .arg(formatearImporte(tecleada, 2), QString::number(k.reduccionIrregular * 100),
                                  formatearImporte(k.rendimientoMaximoReduccion, 2), formatearImporte(limite, 2)));
    }

    // Art. 26.2 LIRPF: the reduction falls on at most 300000 a year of the
    // return's irregular net yields; above them the reduction of the 300000
    // "se distribuirá proporcionalmente" among them. A row's irregular yield
    // is the part of its net yield that its reduction is 30 % of; the first
    // pass of a code, which does not know the whole yet, gives what is left.
    void reduccionAnual() {
        if (!(im.reduccion > 0) || !claseGeneral()) return;
        const CapitalMobiliarioEjercicio& k = e.Constantes.importes->capitalMobiliario;
        const LeyIrregular ley{k.rendimientoMaximoReduccion, k.reduccionIrregular, "del capital mobiliario", "26.2"};
        const Moneda neto = noNegativo(im.bruto - im.gastosAdministracion - im.otrosGastos);
        const Moneda base = std::min(neto, Redondear2(im.reduccion / ley.tasa));
        const BaseIrregularCompartida::Reduccion r =
            e.IrregularMobiliario[static_cast<std::size_t>(slotDeclaracion)].reducir(base, im.reduccion, ley);
        im.reduccion = r.importe;
        if (r.repartida)
            AvisarReduccionRepartida(e, fila, kTablaMobiliario, QStringLiteral("ImporteReduccion"), ley,
                                     columnaFila("ImporteReduccion"), r.importe);
    }
    bool claseGeneral() const { return clase == 'B' || clase == 'C' || sinGastos(); }

    // What the net took off as a reduction, which the tests of other income
    // count back: arts. 20 and 32.2 LIRPF look at the other income's net
    // yields before their reductions. A savings row's is the transitional
    // one of life insurance (DT 4ª); the irregular one of art. 26.2 only
    // reduces the general base's.
    Moneda reduccionAplicada() const { return ahorro ? im.reduccionSeguro : im.reduccion; }

    // The boxes of the class, for rows of no entity.
    void casillasClase() {
        const Moneda& ret = im.retencion;
        const Moneda& admin = im.gastosAdministracion;
        const Moneda gastos = im.gastosAdministracion + im.otrosGastos;
        switch (clase) {
        case '1': A(574) += ret; A(575) += admin; break;
        case 'A':
            R(1213) += im.retencionNoPracticada;
            A(576) += ret;
            A(577) += im.retencionNoPracticada + ret;
            A(578) += admin;
            break;
        case 'F': A(579) += ret; A(580) += admin; break;
        case '4': A(581) += ret; A(582) += admin; break;
        case '8': A(583) += ret; break;
        case '6': A(586) += ret; break;
        case 'H': A(588) += ret; break;
        case 'G': A(587) += ret; break;
        case '5': A(595) += gastos; A(596) += ret; A(597) += im.reduccion; A(599) = 1; break;
        case 'B': A(601) += ret; A(600) += gastos; A(602) += im.reduccion; break;
        case 'C': A(590) += ret; A(589) += gastos; A(591) += im.reduccion; break;
        case 'D': A(598) += ret; A(592) += im.reduccion; break;
        case 'E': A(593) += ret; A(594) += im.reduccion; break;
        default: break;
        }
    }

    // The class in the list: its base and its gross box; an unknown one is
    // named and goes to the general base.
    void claseRenta() {
        for (const ClaseRenta& k : kClasesRenta)
            if (k.letra == clase) c = &k;
        if (!c)
            AvisarPorColumna(e, fila, kTablaMobiliario, QStringLiteral("ClaseActivoRenta"),
                             QStringLiteral("tiene «%1», que no es ninguna clave de renta conocida: se calcula en la "
                                            "base general.")
                                 .arg(fila.texto(QStringLiteral("ClaseActivoRenta")).trimmed()));
        ahorro = c && c->ahorro;
    }

    // The net yield into the savings or the general base.
    Moneda rendimientoNeto() {
        // An unknown class has no detail box of its own (box 0 is none).
        if (c) A(c->casillaBruto) += im.bruto - im.deduccionBruto;
        R(91) += im.retencion;
        const int columna = columnaConjunta(slot, slotDeclaracion);
        return ahorro ? netoAhorro(columna) : netoGeneral(columna);
    }

    Moneda netoAhorro(int columna) {
        A(117) += im.gastosAdministracion;
        R(13) -= im.gastosAdministracion + im.deduccionBruto;
        const Moneda segundaDeduccion = im.gastosAdministracion + im.deduccionBruto;
        im.otrosGastos = Moneda();
        if (clase == '8') {
            if (im.reduccionSeguro > 0)
                reduccionSeguroTransitoria(e, slot, slotDeclaracion, columna, titulares, im, fila);
            else  // a row that reduces nothing may still type the person's earlier capital
                capitalAnteriorPersona(e, slotDeclaracion, columna, im.capitalAnterior, fila);
        } else {
            im.reduccionSeguro = Moneda();
        }
        if (!im.bruto.esCero() || !im.gastosAdministracion.esCero()) A(100) = marcaDetalle(columna);
        im.gastosAdministracion = Moneda();
        Moneda neto = im.bruto - im.reduccionSeguro;
        R(13) += neto;
        neto -= segundaDeduccion;
        if (neto > 0) R(2114) += neto;
        // Every savings row leaves its negated net in the holder's balance.
        AcumularSaldo(e, fila, slotDeclaracion, -neto, QStringLiteral("M"), QStringLiteral("*"),
                      PersonaFila::deLetra(titular));
        return neto;
    }

    Moneda netoGeneral(int columna) {
        im.reduccionSeguro = Moneda();
        A(118) += im.otrosGastos;
        A(108) += im.reduccion;
        if (fila.si(QStringLiteral("DerechosAutor"))) A(1565) = 1;
        if (!im.bruto.esCero() || !im.otrosGastos.esCero()) A(198) = marcaDetalle(columna);
        const Moneda neto = im.bruto - im.gastosAdministracion - im.otrosGastos;
        // The base takes the net less the reduction of irregular yields, as
        // the reduced net of each line (box 412) and an entity's (box 363)
        // do; the holders' split keeps the two apart.
        R(12) += neto - im.reduccion;
        R(2068) += neto - im.reduccion;
        return neto;
    }

    // Totals of the slot, made again after every row.
    void totalesSlot() {
        A(10) = A(112) + A(120) + A(111) + A(106) + A(113) + A(114) + A(115) + A(489) + A(159);
        A(107) = A(10) - A(117);
        A(162) = A(107) - A(109);
        A(1626) = A(1621) + A(1622) + A(1623) + A(1624) + A(1625);
        R(1526) = A(1626);
        R(1525) = A(118) + A(108);
        A(1627) = A(1626) - A(118);
        A(412) = A(1627) - A(108);
    }

    EstadoCalculo& e;
    TablaCasillas& t;
    int& slot;
    double& coeficiente;
    const Fila& fila;
    const int slotDeclaracion;
    const QString& titular;
    const double coeficientePatrimonio;
    Moneda porcentaje;
    capital::Titulares titulares;  // Perceptor1 and Perceptor2
    Importes im;
    char clase = ' ';
    bool conNif = false;
    bool entidad = false;
    const ClaseRenta* c = nullptr;  // the row's class in the list
    bool ahorro = false;
};

}  // namespace

void CalculoCapitalMobiliario(EstadoCalculo& e, int& slot, double& coeficiente, const Fila& fila,
                              int slotDeclaracion, const QString& titular) {
    MobiliarioFila(e, slot, coeficiente, fila, slotDeclaracion, titular).calcular();
}

}  // namespace vex::calc
