/*
 * Posts one row of the table to one return slot, as sums in numbered boxes, row counters and
 * figures kept for the liquidation. The entry function at the end drops a row without amounts,
 * then builds a FilaDeduccion with the row, the slot, the share and the class letter. It scales
 * the share and works out the common amounts before it switches on the letter. Simple classes add
 * their amount to a box there; the others get the same FilaDeduccion in a function of their own.
 * Boxes mostly accumulate over the rows of a slot, so what earlier rows left in them decides where
 * some later rows go.
 */
#include "calc/capital/DeduccionesCuota.h"

#include "calc/capital/DeduccionesCuotaInt.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/ParadasCalculo.h"
#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ValoresAdmitidos.h"

namespace vex::calc {

namespace cuota {

QString tabla() { return QStringLiteral("Deducciones Cuota"); }

// Goes through capital::importe, so a text that is no amount stops the code with the column named
// instead of counting as zero.
Moneda FilaDeduccion::columna(const char* nombre) const {
    return capital::importe(fila, QString::fromLatin1(nombre), tabla());
}

// Takes the share as it stands at the call, so it must not be used before PorcentajeParticipacion
// has been applied. Each column is rounded to cents by itself, before it is added to a box.
Moneda FilaDeduccion::parte(const char* nombre) const { return Redondear2(columna(nombre) * coeficiente); }

QString FilaDeduccion::texto(const char* nombre) const { return fila.texto(QString::fromLatin1(nombre)).trimmed(); }

// Returned as Moneda because the boxes that keep a row's counter hold that type.
Moneda FilaDeduccion::contador() const { return fila.entero(QStringLiteral("Contador")); }

void FilaDeduccion::fallar(const QString& motivo) const {
    DetenerCodigo(QStringLiteral("%1: %2").arg(PrimeraMayuscula(FilaDePantalla(fila, tabla())), motivo));
}

int FilaDeduccion::digito(const char* nombre) const {
    const QString t = texto(nombre);
    // The empty test comes first because t[0] needs a character. Only 0 to 9 pass, so a text
    // starting with "3" gives 3, whatever follows it.
    if (t.isEmpty() || t[0] < u'0' || t[0] > u'9')
        // "." is the list's blank choice.
        DetenerPorColumna(fila, tabla(), QString::fromLatin1(nombre),
                          t.isEmpty() || t == u"." ? QStringLiteral("está vacío")
                                                   : QStringLiteral("tiene «%1», que no es ninguno de los valores de "
                                                                    "su lista")
                                                         .arg(t),
                          QStringLiteral("elija uno en esa pantalla"));
    return t[0].digitValue();
}

QDate FilaDeduccion::fecha(const char* nombre) const { return FechaDeFila(fila, tabla(), QString::fromLatin1(nombre)); }

void FilaDeduccion::avisar(const QString& texto) const { AvisarEnFila(e, fila, tabla(), texto); }

QString campo(const char* columna) { return CampoEnPantalla(tabla(), QString::fromLatin1(columna)); }

}  // namespace cuota

namespace {

using cuota::FilaDeduccion;

// Every amount column that a class reads: a row with all of them at zero
// has nothing to deduct.
constexpr const char* kImportes[] = {
    "ImporteGasto", "Capital", "Intereses", "ImporteExtranjeroGeneral", "DotacionReservaCan",
    "Inver1ReservaCan", "RendimientoAhorro", "ImporteInversion", "ImporteObras", "ImporteRehabilitacion",
    "PrecioVentaVehiculo", "ImporteSatisfechoRecarga", "BaseAplicada",
    // Those that only some classes read.
    "CuotaIRNRRestoMiembros", "CuotaLiquidaUnidadFamiliar", "CuotaLiquidaConjunta", "DedParteEstatal",
    "DedParteAutonomica", "Inver2ReservaCan", "PendienteReservaCan", "RdtosNetosReservaCan",
    "InverAntici1ReservaCan", "InverAntici2ReservaCan", "RendimientoGeneral", "ImporteExtranjeroAhorro",
    "GastosVehiculo", "SubvencionesVehiculo", "EntregaCuentaVehiculo", "SubvencionesRecarga",
    "ExcesoEjerAnterior", "ImporteDeduccion", "DeduccionAplicada",
};

// The letter the rows are dispatched on: "." without class, "?" for a value
// that its list does not hold ("Z-Otra cosa" is of no class, whatever its
// letter).
QChar letraDeduccion(const QString& clase) {
    // Settled before the list is consulted, since at(0) below needs at least one character.
    if (clase.isEmpty()) return u'.';
    // Looked up at the first call and kept for all later rows.
    static const ColumnaDeLista* const campo =
        CampoDeLista(QStringLiteral("Deducciones Cuota"), QStringLiteral("ClaseDeduccion"));
    return EnSuLista(*campo, clase) ? clase.at(0) : QChar(u'?');
}

// Stops at the first amount that is not zero, and a negative one counts as an amount. A class that
// reads a new amount column needs it in kImportes, or a row with only that column filled is
// dropped.
bool sinImportes(const Fila& fila) {
    for (const char* c : kImportes)
        if (!capital::importe(fila, QString::fromLatin1(c), cuota::tabla()).esCero()) return false;
    return true;
}

// Rent of the habitual dwelling: the first row of the slot in one group of
// boxes, every later one in the other; box 736 the total.
void Alquiler(FilaDeduccion& f) {
    const Moneda g = f.gasto;
    if (!(g > 0)) return;
    // Box 735 is both the first row's counter and the mark that the first group is taken. Rows
    // with counters 1, 2 and 3 and amounts 600, 400 and 100 leave 600 in 505 and 2001, 500 in 513
    // and 2003, counter 3 in 504 and 2002, and 1100 in 736.
    if (f.c(735) == 0) {
        f.c(735) = f.contador();
        f.c(2000) = f.contador();
        f.c(505) += g;
        f.c(2001) += g;
    } else {
        f.c(504) = f.contador();
        f.c(2002) = f.contador();
        f.c(513) += g;
        f.c(2003) += g;
    }
    f.c(736) += g;
}

// Residents of the European Union taxed as non-residents: only their own
// returns.
void ResidenteUnionEuropea(FilaDeduccion& f) {
    if (f.e.esConjunta(f.slot)) return;
    // Posted ahead of the test below, so it stays even when the row has none of the other amounts.
    f.c(1910) += f.parte("CuotaIRNRRestoMiembros");
    // One of these three columns above 0 is enough to post all four boxes below. They are tested
    // as stored, before the share.
    if (!(f.columna("CuotaLiquidaUnidadFamiliar") > 0) && !(f.columna("CuotaLiquidaConjunta") > 0) &&
        !(f.columna("DedParteEstatal") > 0))
        return;
    f.c(1909) += f.parte("CuotaLiquidaUnidadFamiliar");
    f.c(1911) += f.parte("CuotaLiquidaConjunta");
    f.c(1914) += f.parte("DedParteEstatal");
    f.c(1915) += f.parte("DedParteAutonomica");
}

}  // namespace

void CalculoDeduccionesCuota(EstadoCalculo& e, const Fila& fila, int slot, double coeficiente,
                             Modalidad modalidad) {
    // Comes before the test for amounts, so a row that only carries this mark still sets the box.
    // It is set, not added, so several such rows leave 1.
    if (fila.si(QStringLiteral("ParadoCatalunya"))) e.Casillas(1801, slot) = 1;
    if (sinImportes(fila)) return;

    const QString clase = fila.texto(QStringLiteral("ClaseDeduccion")).trimmed();
    FilaDeduccion f{e, fila, slot, coeficiente, modalidad, letraDeduccion(clase)};

    f.discapacitado = fila.si(QStringLiteral("ContribuyenteMinusvalido"));
    const Moneda porcentaje = f.columna("PorcentajeParticipacion");
    // A percentage of zero or an empty one leaves the share whole. With a share of 0.5 and 40 per
    // cent the share becomes 0.2, and an ImporteGasto of 1000 gives 200. This has to precede the
    // amounts below, and the class functions rely on it too.
    if (porcentaje > 0) f.coeficiente = f.coeficiente * porcentaje.d() / 100;
    f.gasto = f.parte("ImporteGasto");
    f.capital = f.parte("Capital");
    f.intereses = f.parte("Intereses");
    const Moneda ejercicioMurcia = f.columna("EjercicioViviendaMurcia");
    // Stored as it is, without the share, and for a row of any class; a later row of the slot
    // replaces it.
    if (ejercicioMurcia > 0) f.c(1494) = ejercicioMurcia;

    switch (f.clase.unicode()) {
    case u'A': f.c(834) += f.gasto; break;
    case u'L': f.c(192) += f.gasto; break;
    case u'S': f.c(80) += f.gasto; break;
    case u'C': f.c(3037) += f.gasto; break;
    case u'U': f.c(564) += f.gasto; break;
    case u'Z': f.c(34) += f.gasto; break;
    // Rows with counters 3, 5 and 8 leave 3 in box 1247 and 8 in box 1248, while box 105 adds up
    // all three amounts.
    case u'H':
        // The first row of the slot keeps its counter; the latest other one
        // goes beside it.
        if (f.c(1247) == 0) f.c(1247) = f.contador();
        else f.c(1248) = f.contador();
        f.c(105) += f.gasto;
        break;
    case u'I': {
        // Box 3337 shows the latest row's rate; the liquidation takes each
        // row at its own, from the yields kept at the increased one.
        const DeduccionesFila& legal = f.legal();
        const bool plantilla = fila.si(QStringLiteral("IncrePlantillaBaleares"));
        f.c(3336) += f.gasto;
        f.c(3337) = plantilla ? legal.ventaBienesBalearesPlantilla : legal.ventaBienesBaleares;
        // This amount is already within box 3336, so the two must not be added together: rows of
        // 1000 at the normal rate and 500 at the increased one leave 1500 in the box and 500 here.
        if (plantilla) e.VentasBalearesPlantilla[slot] += f.gasto;
        break;
    }
    case u'Y': Alquiler(f); break;
    case u'X': ResidenteUnionEuropea(f); break;
    // Donativo chooses box, item and rate from the letter again, and its default branch is that of
    // B. Another letter added here needs its own case there.
    case u'B':
    case u'D':
    case u'P':
    case u'R': cuota::Donativo(f); break;
    case u'E':
    case u'W': cuota::ViviendaHabitual(f); break;
    case u'M':
    case u'N': cuota::CalculoInvEmpresariales(f); break;
    case u'K': cuota::ReservaCanarias(f); break;
    case u'T': cuota::DobleImposicion(f); break;
    case u'O':
    case u'Q': cuota::ObrasEnergeticas(f); break;
    case u'V': cuota::ObrasResidencial(f); break;
    case u'F': cuota::VehiculoElectrico(f); break;
    case u'G': cuota::PuntoRecarga(f); break;
    // A warning and not a stop: the run goes on, and boxes 1801 and 1494 keep what the row set
    // above.
    case u'.':
        AvisarPorColumna(e, fila, cuota::tabla(), QStringLiteral("ClaseDeduccion"),
                         QStringLiteral("está vacío: sus importes no se han calculado."));
        break;
    // Takes "?" and also a letter that the list holds but that has no case above.
    default:
        AvisarPorColumna(e, fila, cuota::tabla(), QStringLiteral("ClaseDeduccion"),
                         QStringLiteral("tiene «%1», que no es ninguna clase de deducción conocida: no se ha "
                                        "calculado.")
                             .arg(clase));
        break;
    }
}

}  // namespace vex::calc
