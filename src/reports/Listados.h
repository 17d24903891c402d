// Listados: what the listings of the main window share: the codes of a
// range, the calculation of those codes for a listing, the scratch table in
// which a listing writes its lines (ResultadosDeclaraciones of the results
// database), and the look of a listing report (the title band, the column
// captions, the footer band with the date, the firm and the page).
#pragma once

#include "base/Moneda.h"
#include "calc/common/BasesCalculo.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/run/ResultadoCodigo.h"
#include "reports/Informe.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace vex::db { class BaseDatos; }

namespace vex::listados {

// The fiscal year the listings print ("Ejercicio 2024").
inline constexpr int EjercicioListados = calc::EjercicioFiscal;
// Module title of the listings' error reports.
inline const QString kRutinasImpreso = QStringLiteral("Rutinas Impreso");

// The name of the firm printed in the footers: the licensee of the
// installation ([Instalacion] NombreCliente); empty when not set.
QString NombreUsuario();

// The order of a listing's lines.
enum class OrdenListado { Nif, Nombre, Codigo };

// A range of codes as the range dialogs answer it: the limits trimmed, the
// order from the dialog's column ("Nif", "Apellido1" or "Codigo").
struct LimitesListado {
    QString desde;
    QString hasta;
    OrdenListado orden = OrdenListado::Codigo;
};
// "desde(9),hasta(9),column" (LimitesCod); the order is Codigo when the
// column is missing or unknown.
LimitesListado LeerLimites(const QString& respuesta);

// True when `desde` sorts after `hasta` as codes compare (a range given the
// other way round lists in descending order).
bool LimitesDescendentes(db::BaseDatos& bd, const QString& desde, const QString& hasta);

// BuscarLimites: the codes of this application (Apl2 = 1) between the two
// limits, both included whichever is the smaller, ascending (descending when
// `desde` sorts after `hasta`). Empty after a reported failure.
QStringList BuscarLimites(db::BaseDatos& general, const QString& desde, const QString& hasta);

// The calculation of a listing's codes; the program's runs them in batch
// mode ("E": codes without a chosen taxation are passed over). Tests give
// their own.
using CalculoListado = std::function<std::vector<calc::ResultadoCodigo>(const QStringList& codigos)>;
CalculoListado CalculoEnLote(const calc::BasesCalculo& bases);

// The codes of a listing's calculation that will have no line: "CODE:
// reason" of every code the calculation gave up, and apart the codes it
// passed over on purpose for want of a chosen taxation (those of them that a
// value of their data stopped, or a failure, among the first too).
struct CodigosSinLinea {
    QStringList noCalculados;
    QStringList sinTributacion;
    // Of noCalculados, the lines that only say that a code is left out: it
    // was not calculated once the results database was found damaged, which
    // was told once.
    QStringList soloFuera;
};
CodigosSinLinea CodigosNoCalculados(db::BaseDatos& general, const std::vector<calc::ResultadoCodigo>& resultados);

// One line of a listing: every column set, " " the texts and 0 the amounts
// a listing does not use.
struct LineaListado {
    QString codigo;
    QString nif = QStringLiteral(" ");
    QString nombre = QStringLiteral(" ");
    QString tributacion = QStringLiteral(" ");
    Moneda renta, plazo2, patrimonio, cuotaIntegra;
    std::array<QString, 5> alfa{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                                QStringLiteral(" ")};
    std::array<Moneda, 5> importe{};
};

// The scratch table of a listing: made when missing and emptied on opening,
// the lines written in order, read back (ordered as asked, ties in the order
// written), and emptied again when it goes, whatever way the listing ends.
class TablaListado {
public:
    // Throws db::ErrorBD when the table cannot be made or emptied.
    explicit TablaListado(db::BaseDatos& temporal);
    ~TablaListado();
    TablaListado(const TablaListado&) = delete;
    TablaListado& operator=(const TablaListado&) = delete;

    void escribir(const LineaListado& linea);
    // Every line, by `orden`; `nullptr` the order written.
    informes::DatosInforme leer(const OrdenListado* orden = nullptr);

private:
    db::BaseDatos& temporal_;
};

// Surnames and name as the listings join them: "Apellido1 Apellido2 Nombre",
// each part as stored (a missing one leaves its blank), cut to 50.
QString NombreListado(const QString& apellido1, const QString& apellido2, const QString& nombre);

// A column of a listing report: its caption over a field of the detail line.
struct ColumnaListado {
    QString rotulo;
    QString columna;
    int izquierda = 0;
    int ancho = 0;
    bool importe = false;  // right-aligned, "#,##0.00;-#,##0.00;#"
};

// The report of a listing: the page header framed (title LbTitulo at 1380,
// year LbEjer "Ejercicio 2024" at `izquierdaEjercicio`, none when negative,
// the captions Label0... on a band Forma4), one detail line per row, and the
// footer band Forma1 with the date, the firm (LbEmpresa) and "Página n de m".
// Captions written with "\n" take two lines, centred. Colours of the scheme
// by role.
informes::Informe InformeListado(const QString& titulo, int izquierdaEjercicio,
                                 const std::vector<ColumnaListado>& columnas);

}  // namespace vex::listados
