// Amounts of earlier years: one row of `Importes Pendientes` into a return
// slot. The carry-forward amounts of 2019 to 2023 go to PendientesEjercicio,
// one row per holder and kind in each slot and year, which the liquidation
// consumes; the rest of the row goes into boxes.
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"

#include "calc/common/CodigoNif.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "base/FormatoEs.h"

#include <algorithm>
#include <cmath>

namespace vex::calc {

namespace {

const QString kTablaPendientes = QStringLiteral("Importes Pendientes");

// The kinds of carry-forward amounts, in the order they are placed, and the
// column of each. Two kinds are never carried (no column feeds them).
struct ClaseArrastre {
    const char* tipo;
    const char* columnas[2];
};
constexpr ClaseArrastre kClases[] = {
    {"PLA", {"PlanPension", "PlanPensionPromotor"}},
    {"DP1", {"PerdidasInferior", nullptr}},
    {"DP2", {"PerdidasSuperior", nullptr}},
    {"BLR", {"BasesNegativa", nullptr}},
    {"PLB", {"PlanPensionParientes", nullptr}},
    {"PLM", {"PlanPensionMinusvalidos", nullptr}},
    {"PLP", {"PlanPensionPatrimonioProtegido", nullptr}},
    {"PLD", {"PlanPensionDeportistas", nullptr}},
    {"DP3", {nullptr, nullptr}},
    {"MOP", {nullptr, nullptr}},
    {"MOR", {"MobiliarioResto", nullptr}},
    {"PLS", {"PlanPensionDependencia", nullptr}},
};

// The causes of a complementary return after cause 122, in order, with their boxes.
struct Causa {
    const char* columna;
    int casilla;
};
constexpr Causa kCausas[] = {
    {"ComplementariaC108", 432},  {"ComplementariaC109", 488},
    {"ComplementariaC110", CasillaComplementariaCambioResidencia},  {"ComplementariaC111", 553},
    {"ComplementariaC112", 559},  {"ComplementariaC113", 560},  {"ComplementariaC114", 660},
    {"ComplementariaC115", 1850}, {"ComplementariaC116", 1851}, {"ComplementariaC117", 1852},
    {"ComplementariaC118", 1857}, {"ComplementariaC119", 1866}, {"ComplementariaC120", 2313},
    {"ComplementariaC121", 2314},
};

// A regularisation line: the advance of the deduction for a descendant or
// an ascendant with a disability given back, its sum in the return, and
// the person it was for, whose NIF the line keeps as its key (NifAClave),
// for the document to give back, never as an amount.
struct LineaRegularizacion {
    const char* columna;  // the row's amount
    int abono;            // the line's amount
    int nif;              // the line's key of the person's NIF
    int total;            // the return's sum of the amounts
};
constexpr LineaRegularizacion kRegularizacionDescendiente{"RegularizacionDescendiente", 1646, 1647, 401};
constexpr LineaRegularizacion kRegularizacionAscendiente{"RegularizacionAscendiente", 1648, 1649, 402};

QString col(const char* nombre) { return QString::fromLatin1(nombre); }

// A date as the number yyyymmdd; nothing for an empty date or one that is
// not a date (its box is then left alone).
bool fechaNumero(const Fila& f, const QString& columna, Moneda* numero) {
    const QDate d = f.fecha(columna);
    if (!d.isValid()) return false;
    *numero = d.year() * 10000 + d.month() * 100 + d.day();
    return true;
}

// The year of origin; an empty one is no year. A value that is no year (not
// a whole number of at most four figures) stops the code: the amounts of
// the row cannot be placed.
int ejercicioDe(const Fila& f) {
    const QString c = QStringLiteral("Ejercicio");
    if (f.enBlanco(c)) return 0;
    const QVariant v = f.valor(c);
    double anyo = 0;
    bool ok = true;
    if (v.metaType().id() == QMetaType::QString) ok = leerImporte(v.toString(), &anyo);
    else anyo = f.doble(c);
    if (!ok || anyo != std::floor(anyo) || anyo < 0 || anyo > 9999)
        DetenerPorColumna(f, kTablaPendientes, c, QStringLiteral("tiene «%1», que no es un año").arg(f.texto(c).trimmed()),
                          QStringLiteral("escriba el año del que viene el importe en esa pantalla"));
    return static_cast<int>(anyo);
}

// Adds `importe` of `tipo` to the holder's row of the year's table in the
// slot, taking the first free row when there is none; the table grows so
// that a free row always follows the rows in use.
void acumular(TablaCreciente<FilaPendiente, 8>& tabla, int slot, const PersonaFila& titular, const QString& tipo,
              Moneda importe) {
    int f = 1;
    while (f < tabla.filas()) {
        const FilaPendiente& fila = tabla(f, slot);
        if (fila.Marca != kAsterisco || (fila.Perceptor == titular && fila.Tipo == tipo)) break;
        ++f;
    }
    if (f + 1 >= tabla.filas()) tabla.crecer(f + 10);
    FilaPendiente& fila = tabla(f, slot);
    fila.Perceptor = titular;
    fila.Tipo = tipo;
    fila.Pendiente += importe;
    fila.Importe += importe;
    fila.Marca = kAsterisco;
}

// The carry-forward tables of the earlier years.
void arrastres(EstadoCalculo& e, const Fila& f, int slot, const PersonaFila& titular, int anyo) {
    auto& tabla = e.pendientes(anyo);
    bool pensiones = false;
    for (const ClaseArrastre& k : kClases) {
        Moneda importe;
        for (const char* c : k.columnas)
            if (c) importe += f.moneda(col(c));
        if (importe.esCero()) continue;
        const QString tipo = col(k.tipo);
        if (tipo == QLatin1String("DP1")) e.Casillas(797, slot) += importe;
        if (tipo.startsWith(QLatin1String("PL"))) pensiones = true;
        acumular(tabla, slot, titular, tipo, importe);
    }
    // The pension-scheme excesses belong to a person: without one nobody
    // would ever apply them.
    if (pensiones && titular.letra().trimmed().isEmpty())
        AvisarPorColumna(e, f, kTablaPendientes, QStringLiteral("Perceptor1"),
                         QStringLiteral("está vacío: sus excesos de planes de pensiones no se aplican."));
}

bool hayArrastres(const Fila& f) {
    for (const ClaseArrastre& k : kClases)
        for (const char* c : k.columnas)
            if (c && !f.moneda(col(c)).esCero()) return true;
    return false;
}

// One row of amounts pending into its slot, in the order of its steps.
class PendientesFila {
public:
    PendientesFila(EstadoCalculo& estado, const Fila& fila, int slotFila, const PersonaFila& titularFila)
        : e(estado),
          f(fila),
          slot(slotFila),
          titular(titularFila),
          legal(*e.Constantes.importes),
          anyo(ejercicioDe(f)),
          primero(EstadoCalculo::PrimerEjercicioPendiente),
          conTabla(anyo >= primero && anyo < EjercicioFiscal) {}

    void calcular() {
        arrastresAnteriores();
        reduccionTransitoriaAplicada();
        clausulasSuelo();
        deduccionesIndebidas();
        marcaYPatrimonioComplementaria();
        complementaria();
        rectificacionTributacion();
        ascendienteSeparado();
        noObligadoDeclarar();
        regularizacionDescendientes();
    }

private:
    Moneda& c(int n) { return e.Casillas(n, slot); }

    // 1. Carry-forward amounts.
    void arrastresAnteriores() {
        if (conTabla) {
            arrastres(e, f, slot, titular, anyo);
        } else if (hayArrastres(f)) {
            AvisarPorColumna(e, f, kTablaPendientes, QStringLiteral("Ejercicio"),
                             QStringLiteral("es %1: sus importes no se aplican, pues solo se compensan los de %2 a %3.")
                                 .arg(anyo)
                                 .arg(primero)
                                 .arg(EjercicioFiscal - 1));
        }
    }

    // 2. Transitional reduction already used.
    void reduccionTransitoriaAplicada() {
        const Moneda dt9 = f.moneda(QStringLiteral("ValorDT9Aplicado"));
        if (conTabla && dt9 > 0) {
            // A row without holder, and any row of an individual return, is the declarant's.
            const bool declarante = titular.letra().trimmed().isEmpty() || !e.personaSlot(slot).conjunta();
            const PersonaFila quien = declarante ? PersonaFila::declarante() : titular;
            if (quien == Persona::Declarante) c(1815) = 2;
            else if (quien == Persona::Conyuge) c(1815) = 3;
            else if (quien == Persona::Miembro) c(1815) = quien.digito();
            c(1816) += dt9;
        }
    }

    // 3. Improperly obtained deductions from refunds of floor clauses.
    void clausulasSuelo() {
        indebidas = f.moneda(QStringLiteral("DeduccionesIndebidasEstatal"));
        intereses = f.moneda(QStringLiteral("InteresesDemoraEstatal"));
        indebidasAut = f.moneda(QStringLiteral("DeduccionesIndebidasAut"));
        if (indebidas > 0 && f.si(QStringLiteral("ClausulaSueloGeneral"))) c(895) = 1;
        if (indebidasAut > 0 && f.si(QStringLiteral("ClausulaSueloAutonomica"))) c(896) = 1;
    }

    // 4. Improperly obtained deductions: the state's share by the year of
    // origin, the rest regional, so that both parts add up to the amount.
    void deduccionesIndebidas() {
        const RepartoDeduccionesIndebidas* reparto = nullptr;
        for (const RepartoDeduccionesIndebidas& r : legal.deduccionesIndebidas)
            if (anyo >= r.desde && anyo <= r.hasta) reparto = &r;
        if (reparto) {
            const Moneda estatal = Redondear2(indebidas * reparto->parteEstatal);
            c(86) += estatal;
            c(1224) += indebidas - estatal;
            if (estatal > 0) {
                const Moneda interesesEstatal = Redondear2(intereses * reparto->parteEstatal);
                c(87) += interesesEstatal;
                c(1225) += intereses - interesesEstatal;
            }
            c(1226) += indebidasAut;
            c(1227) += f.moneda(QStringLiteral("InteresesDemoraAut"));
            interesesDemora(*reparto);
        } else {
            c(1222) += indebidas;
            c(1223) += intereses;
        }
    }

    // 5. Late-payment interest of the deductions since 2009.
    void interesesDemora(const RepartoDeduccionesIndebidas& reparto) {
        if (&reparto == &legal.deduccionesIndebidas.back() && intereses > 0 &&
            !f.enBlanco(QStringLiteral("FechaCalculoDemora"))) {
            Moneda fecha;
            if (fechaNumero(f, QStringLiteral("FechaCalculoDemora"), &fecha)) c(1231) = fecha;
            c(1732) = anyo;
            const QString ingreso = f.texto(QStringLiteral("IngresoDevDemora")).trimmed();
            if (ingreso == QLatin1String("0")) c(1747) = 1;
            else if (ingreso == QLatin1String("1")) c(1747) = 2;
            if (fechaNumero(f, QStringLiteral("FechaIngDevDemora"), &fecha)) c(1748) = fecha;
            c(1791) = Redondear2(indebidas * reparto.parteEstatal);
            c(2014) = c(1791);
        }
    }

    // 6. The mark of a row of amounts pending (box 163) and the wealth tax of a
    // complementary return.
    void marcaYPatrimonioComplementaria() {
        c(163) = 1;
        c(170) += f.moneda(QStringLiteral("ComplementariaPatrimonio"));
        if (f.si(QStringLiteral("IComplementariaPatrimonio"))) c(441) = 1;
    }

    // 7. Complementary return and its causes.
    void complementaria() {
        if (!f.enBlanco(QStringLiteral("JustificanteSustitutiva"))) {
            c(562) = 1;
            c(1837) = f.entero(QStringLiteral("Contador"));
            c(2481) += f.moneda(QStringLiteral("ResAIngresar"));
            c(2015) += f.moneda(QStringLiteral("ResEfectivamenteIngresado"));
            c(2016) += f.moneda(QStringLiteral("DeudaPendiente"));
            c(2482) += f.moneda(QStringLiteral("ResADevolver"));
            if (f.si(QStringLiteral("ComplementariaC122"))) {
                c(2315) = 1;
                c(169) = 1;
            } else {
                for (const Causa& k : kCausas) {
                    if (!f.si(col(k.columna))) continue;
                    c(k.casilla) = 1;
                    c(169) = 1;
                    Moneda fecha;
                    if (k.casilla == 432 && fechaNumero(f, QStringLiteral("FechaCobroAtrasos"), &fecha)) c(3334) = fecha;
                }
            }
        }
    }

    // 8. Rectification for a change of taxation.
    void rectificacionTributacion() {
        if (c(562) == 0) {
            const auto m = [&](const char* columna) { return f.moneda(col(columna)); };
            const Moneda contador = f.entero(QStringLiteral("Contador"));
            if (!f.enBlanco(QStringLiteral("ConjAIndJustificante"))) {
                c(3559) = 1;
                c(3560) = contador;
                c(3561) += m("ConjAIndResAIngresar");
                c(3562) += m("ConjAIndResEfectivamenteIngresado");
                c(3563) += m("ConjAIndDeudaPendiente");
                c(3564) += m("ConjAIndResADevolver");
                c(169) = 1;
            }
            if (!f.enBlanco(QStringLiteral("IndAConjJustificanteDec")) && c(3559) == 0) {
                c(3559) = 1;
                c(3565) = contador;
                c(3566) += m("IndAConjResAIngresarDec");
                c(3567) += m("IndAConjResEfectivamenteIngresadoDec");
                c(3568) += m("IndAConjDeudaPendienteDec");
                c(3569) += m("IndAConjResADevolverDec");
                c(3575) += m("IndAConjResEfectivamenteIngresadoDec");
                c(3576) += m("IndAConjResADevolverDec");
                c(169) = 1;
            }
            if (!f.enBlanco(QStringLiteral("IndAConjJustificanteCon"))) {
                c(3559) = 1;
                c(3570) = contador;
                c(3571) += m("IndAConjResAIngresarCon");
                c(3572) += m("IndAConjResEfectivamenteIngresadoCon");
                c(3573) += m("IndAConjDeudaPendienteCon");
                c(3574) += m("IndAConjResADevolverCon");
                c(3575) += m("IndAConjResEfectivamenteIngresadoCon");
                c(3576) += m("IndAConjResADevolverCon");
                c(169) = 1;
            }
        }
    }

    // 9. Ascendant separated with two children, declared by months, at most
    // 1.200 a year (Manual práctico de Renta 2024, Parte 1, p. 1511).
    void ascendienteSeparado() {
        const AscendientesSeparados& as = legal.ascendientesSeparados;
        const Moneda separados = f.moneda(QStringLiteral("DedAscendientesSeparados"));
        c(414) = std::min(c(414) + separados, Moneda(as.importeMensual * static_cast<double>(as.meses)));
        c(415) += f.moneda(QStringLiteral("AbonoAscendientesSeparados"));
        if (c(414) > 0) c(1876) = 1;
        if (separados > 0) {
            int meses = as.meses;
            c(1877) = 1;
            bool mensual = false;
            for (int n = 1; n < as.meses; ++n)
                if (separados == as.importeMensual * n) {
                    c(1878) = n;
                    meses = n;
                    mensual = true;
                }
            if (!mensual) {
                c(1877) = Moneda();
                c(1878) = Moneda();
            }
            if (c(2006) < meses) c(2006) = meses;
            if (e.Contexto.ConyugeVivo && c(2007) < meses) c(2007) = meses;
        }
    }

    // 10. Not obliged to file.
    void noObligadoDeclarar() {
        if (f.texto(QStringLiteral("ObligadoDeclarar")) == QLatin1String("No")) c(1158) = 1;
    }

    // 11. Regularisation of descendant or ascendant deductions; a slot whose
    // line is taken opens an annex line.
    void regularizacionDescendientes() {
        const Moneda descendiente = f.moneda(col(kRegularizacionDescendiente.columna));
        const Moneda ascendiente = f.moneda(col(kRegularizacionAscendiente.columna));
        if (descendiente > 0 || ascendiente > 0) {
            int destino = slot;
            if (c(kRegularizacionDescendiente.abono) > 0) {
                c(2316) += 1;
                c(1200) = 33;
                c(1201) = 23;
                destino = SlotAnexo;
                e.Casillas(1, SlotAnexo) = kRegularizacionDescendiente.abono;
                e.Casillas(2, SlotAnexo) = kRegularizacionAscendiente.nif;
            }
            const bool deDescendiente = descendiente > 0;
            const LineaRegularizacion& l = deDescendiente ? kRegularizacionDescendiente : kRegularizacionAscendiente;
            const Moneda abono = deDescendiente ? descendiente : ascendiente;
            e.Casillas(l.abono, destino) += abono;
            c(l.total) += abono;
            const QString nif = f.texto(QStringLiteral("NifMinusvalidos")).trimmed();
            if (!nif.isEmpty()) e.Casillas(l.nif, destino) = NifAClave(nif);
        }
    }

    EstadoCalculo& e;
    const Fila& f;
    const int slot;
    const PersonaFila& titular;
    const ImportesEjercicio& legal;
    const int anyo;
    const int primero;
    const bool conTabla;
    // The improperly obtained deductions and their interest (step 3 reads them).
    Moneda indebidas;
    Moneda intereses;
    Moneda indebidasAut;
};

}  // namespace

void CalcularPendientes(EstadoCalculo& e, const Fila& f, int slot, const PersonaFila& titular) {
    PendientesFila(e, f, slot, titular).calcular();
}

}  // namespace vex::calc
