// The working state of one "Ganancias Patrimoniales" row computed for one
// return slot and one person, and the steps of the worker that live in files
// of their own: the gains without a transmission, the computation of a
// transmission, its posting, OperacionesAPlazos with the line writers, and
// the two per-return lists of the liquidation.
#pragma once

#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ContextoCalculo.h"
#include "calc/common/RentasObligacion.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace vex::calc::ganancias {

inline const QString kTabla = QStringLiteral("Ganancias Patrimoniales");

// I of a transmission with no amount imputed to the year (and, negated, of a
// loss); in BaseEspecial, a base forced to zero.
inline constexpr Moneda kSinImputacion{999999999};

// The five attributes of an asset class.
struct ClaseGanancia {
    QChar letra;
    QChar tipoReduccion;  // 'G', 'A', 'I', 'K', 'F' (another class: its own letter)
    QChar tipoElemento;   // '*' ordinary asset, 'X' asset of an activity, 'T' taxi licence
    bool coeficiente = true;  // update coefficients and taxi percentages apply
    QChar grupoAcciones;  // 'A': the gain before 2006 is measured with the 2005 value
    int grupo = 0;        // 0 to 7, stored in the lines of OperacionesAPlazos
    bool fondo = false;   // investment fund (class 3)
    bool conocida = true;
};

// The class of a row by the first character of Clase.
ClaseGanancia claseDe(QChar letra);

// A base typed in BaseEspecial: it replaces the computed gain. The marker
// 999999999 forces it to 0.
struct BaseForzada {
    bool forzada = false;
    Moneda valor;  // 0 for the marker
};

// The elements of a row's working vector (ValoresGanancia): the computation
// of a transmission fills them and the posting stages read them.
namespace vg {
enum Valor : std::size_t {
    SinUso = 0,                    // not used by the row: the entity's own vector has its first element
    Transmision = 1,               // transmission value
    ReinversionVitalicias = 2,     // earlier and current reinvestment in life annuities and their retention
    TransmisionAmortizada = 3,     // transmission value less the pending amortisation, when any of the three counts
    TransmisionLimiteDT9 = 4,      // transmission value counted against the transitional-reduction limit
    Adquisicion = 5,               // acquisition value, after the update coefficient
    Perdida = 6,                   // the loss, as a positive amount
    PerdidaCopia = 7,              // the loss again, for the lines that read it here
    GananciaBruta = 8,             // transmission value less acquisition value
    ExencionMitad = 9,             // part exempt by the 50% exemption
    ExencionVitalicias = 10,       // exemption by reinvestment in life annuities
    ExencionVivienda = 11,         // exemption by reinvestment in the dwelling
    GananciaExenta = 12,           // gain after the exemptions, at least 0
    GananciaAnterior1995 = 13,     // part of the gain with a right to the transitional reduction
    AniosReducibles = 14,          // years of holding above two, for the reduction
    ReduccionDT9 = 15,             // transitional reduction
    GananciaReducida = 16,         // gain after the reduction
    GananciaReducidaCopia = 17,    // the same, for the lines that read it here
    ParteReducidaAfecta = 18,      // business asset or taxi licence: the reduced part
    ReduccionTaxi = 19,            // reduction of a taxi licence
    GananciaNetaAfecta = 20,       // business asset or taxi licence: the net gain
    GananciaNetaAfectaCopia = 21,  // the same, for the lines that read it here
    ExencionEmpresasNuevas = 22,   // exemption by reinvestment in new companies
    VitaliciasAnterior = 23,       // earlier reinvestment in life annuities
    VitaliciasActual = 24,         // current reinvestment in life annuities
    RetencionVitalicias = 25,      // retention of the life annuities
    Valor2005 = 26,                // wealth value of 2005
    Cobrado = 27,                  // amount collected
    AmortizacionPendiente = 28,    // pending amortisation
    ComprometidoReinvertir = 29,   // reinvestment committed
    ValorReinversion = 30,         // reinvestment value
    TransmisionVivienda = 31,      // ImporteTransmisionViv times the share
    GastosTransmisionVivienda = 32,  // GastosTransmisionViv times the share
    AdquisicionVivienda = 33,      // ImporteAdqViv times the share
    GastosAdquisicionVivienda = 34,  // GastosAdqViv times the share
    AmortizacionVivienda = 35,     // AmortizaAdqViv times the share
    NumeroValores = 36
};
}  // namespace vg

struct Ganancia {
    Ganancia(ContextoCalculo& ctx, const Fila& fila, int& detalle, int declaracion, Moneda& limiteDT9,
             Moneda& limiteVitalicias, const TitularDeclaracion& persona, const QString& codigo);

    ContextoCalculo& ctx;
    EstadoCalculo& e;
    TablaCasillas& t;
    const Fila& fila;
    int& detalle;            // detail slot: the return, or 7 while a line goes to the scratch line
    const int declaracion;   // return slot
    const int detalleInicial;
    Moneda& limiteDT9;
    Moneda& limiteVitalicias;
    const TitularDeclaracion persona;  // the declarant, the spouse or a member
    const QString clave;     // the person's letter, the key of its lines in the lists
    const QString codigo;
    // The row computed only for what it uses of the person's limits, in the
    // order of the sales' dates: nothing is posted, no warning given, and the
    // stages 1 to 4 only answer whether they apply.
    bool soloLimites = false;

    double coeficiente = 0;  // the share after the participation factor
    int codigoTitular = 0;
    capital::Titulares titulares;  // Perceptor1 and Perceptor2, normalised by the split
    ClaseGanancia clase;
    bool atribucion = false;  // under income attribution
    Moneda retencionFondos;

    std::array<Moneda, vg::NumeroValores> v{};  // ValoresGanancia, by vg::Valor
    Moneda TV, AV;
    BaseForzada base;

    // The computation of a transmission.
    QDate A, T;
    int Y = 0, Y96 = 0;
    QString origen;  // "" a transmission of the year, "P" or "Z" a deferred price of an earlier one
    bool exencionMitad = false;
    bool masDeUnAno = false;
    bool sinReduccion = false;
    bool limiteAgotado = false;
    bool perdidasNoAplicadas = false;
    double tipo = 0;  // reduction per year
    Moneda D, N, I = kSinImputacion;
    Moneda CR, X1, X2, X3, PA, PC, RV, PN, CN;  // RV: the committed withholding counted

    // R(column): the column times the share, rounded to cents.
    Moneda R(const char* columna) const;
    // The column as stored.
    Moneda bruto(const char* columna) const;
    Moneda& P(int casilla) { return t(casilla, detalle); }
    Moneda& L(int casilla) { return t(casilla, declaracion); }

    // AcumularSaldo of the row into the return's balance list, kind "I".
    void saldo(Moneda importe);
    // RepartirTitulares of the amount between the row's holders, kind "G".
    void repartir(Moneda importe);
    // The holders' income of kind `clase` for the duty to file.
    void obligacion(ClaseRentaObligacion clase, Moneda importe);
    // The person becomes a member of the return (the first free position).
    void registrarMiembro();
    // RegistrarEntidadAtribucion of kind "G" with the row's entity; the
    // detail slot comes back to what it was when the row started.
    void registrarEntidad(std::vector<Moneda>& importes);
    // Stores the line pending in the scratch line at once and clears it:
    // a row may make more than one line in one call.
    void grabarLinea();
};

// Years of holding from `desde` to `hasta` counted on the numbers yyyymmdd:
// whole years rounded up, 1 for the same day, 0 when `hasta` comes first.
int AniosTenencia(const QDate& desde, const QDate& hasta);
int NumeroFecha(const QDate& fecha);
QDate FechaDeNumero(int yyyymmdd);

// Stages 1 to 4 of a row: each answers whether it applied.
bool OtrasGananciasYAyudas(Ganancia& g);
bool OtrasGananciasAhorro(Ganancia& g);
bool PremioMetalico(Ganancia& g);
bool PremiosYJuego(Ganancia& g);

// The gain or loss of a transmission (dates, years, update, exemptions, the
// transitional reduction, taxi licences, deferred price); false for a class
// of the deferral of business assets, whose posting is its own.
bool CalcularTransmision(Ganancia& g);
void AsentarDiferimiento(Ganancia& g);
void AsentarTransmision(Ganancia& g);
void OperacionesAPlazos(Ganancia& g);

// The line writers of sheets 25, 26, 27 and 31: the line goes to the return's
// own boxes of `slot`, or to the scratch line when they are taken.
void PrepararLineaHoja25(TablaCasillas& t, int slot, const std::vector<Moneda>& v);
void LineaAnexoAPlazos(TablaCasillas& t, int slot, const std::vector<Moneda>& v);
void RegistroOperacionGanancia(TablaCasillas& t, int slot, const std::vector<Moneda>& v);
void LineaAnexoGanancia(TablaCasillas& t, int slot, const std::vector<Moneda>& v, QChar clase);

// A deferred price of an earlier year into the balance list and the short
// lists of gains and losses of the return; `aRepartir` takes the loss.
void AjustarSignosGanancia(Ganancia& g, Moneda& aRepartir);
// Adds `importe` under `clave` in ListaImportesClave of the slot (rows 1 to
// 30); a 31st key stops the code's calculation naming the gain `fila`.
void AcumularImporteClave(EstadoCalculo& e, int slot, Moneda importe, const QString& texto, const PersonaFila& clave,
                          const Fila& fila);
// Appends a row to ListaOtrasPerdidas of the slot, which grows as needed.
void AgregarFilaLista(EstadoCalculo& e, int slot, Moneda importe, const QString& marca, const PersonaFila& titular);

}  // namespace vex::calc::ganancias
