// ImpresionImpreso: the printouts of an auxiliary form.
//
// - The sheets with their values over the page images (InformeBorrador): a
//   report of the report engine, one page per sheet, previewed, printed or
//   written as PDF like every other report of the program.
// - The official pre-printed paper in a dot-matrix printer (OpImprimir):
//   each sheet a page of 70 lines of 80 characters on which every box's
//   text stands where its place on the page image falls (255 twips a line,
//   150 a column), sent raw to the printer queue with pauses in which the
//   user lines the paper up.
// - Model 102 as the agency's own PDF (PDF102): the values written into the
//   model's XFDF guide ("#n#" placeholders), beside a copy of the blank PDF
//   in the private temporary folder, and opened on the desktop.
//
// Nothing in the program calls FValor or CReb yet, and InformeSoloTexto only
// ImpresosPan::opImprimir1 (reports/ui/ImpresosPan.h), which nothing calls:
// they are reached by their tests only.
#pragma once

#include "reports/Informe.h"
#include "reports/forms/Impreso.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vex::impresos {

// The page image of a sheet: 2025/<model>E<type><sheet, two digits>.JPG in
// the program folder, the common type "1"'s when the type has none of its own.
QString RutaImagenHoja(const Impreso& impreso, int hoja);
// "No se ha encontrado la hoja 03 del modelo 108E1."
QString MensajeHojaSinImagen(const Impreso& impreso, int hoja);
// The values on the page: Arial, 8 points on model 108, 9 on the others.
int PuntosValores(const Impreso& impreso);
// The size of a page without image, in twips.
inline constexpr int AnchoPaginaSinImagen = 8985;
inline constexpr int AltoPaginaSinImagen = 20700;

// --- Page images with values --------------------------------------------------

struct Borrador {
    informes::Informe informe;  // one page per sheet printed
    int hojas = 0;              // how many sheets it prints
    QStringList avisos;         // the sheets printed without their image
};
// Every sheet in order (of model 108, sheets 1 to 6 whose box 160 is 0 are
// left out), its image fitted to an A4 page and the values drawn on it as
// the window draws them, in blue (a negative amount of kind N or P in red).
Borrador InformeBorrador(const Impreso& impreso);

// --- Pre-printed paper --------------------------------------------------------

inline constexpr int LineasPapel = 70;
inline constexpr int ColumnasPapel = 80;

// Line and column (1-based) of a box on the paper, which may fall outside it.
struct LugarPapel {
    int linea = 0;
    int columna = 0;
};
LugarPapel LugarEnPapel(const CasillaImpreso& casilla);
// The box's text as the paper takes it: numbers right-aligned in `NumCar`
// characters (losing the leftmost), texts left-aligned (losing the rightmost).
QString TextoEnPapel(const CasillaImpreso& casilla);
// The 70 lines of a sheet; a box that falls outside the page is reported
// and left out.
QStringList PaginaPapel(const HojaImpreso& hoja);
// A text in the OEM code page of dot-matrix printers (code page 850); a
// character it lacks becomes "?".
QByteArray TextoOem(const QString& texto);

// A raw job of the printer: what is written goes to the printer as it is
// when the job is closed.
class TrabajoImpresora {
public:
    virtual ~TrabajoImpresora() = default;
    // False when the printer cannot take raw jobs.
    virtual bool abrir(const QString& documento) = 0;
    virtual void escribir(const QByteArray& datos) = 0;
    // False with the reason when the job could not be handed over.
    virtual bool cerrar(QString* error) = 0;
};
// The job on `cola` through the system's "lp -o raw" (the default
// destination when `cola` is empty).
std::unique_ptr<TrabajoImpresora> TrabajoLp(const QString& cola);

// The queue of the dot-matrix printer: [Impresion] ImpresoraMatricial of the
// settings; without it the user is asked whether to choose one with
// `elegir` (Yes: what it answers, nullopt when cancelled), to go on with
// the default printer `predeterminada` (No: "") or to stop (Cancel: nullopt).
std::optional<QString> ColaMatricial(const QString& predeterminada,
                                     const std::function<std::optional<QString>()>& elegir);

// Every sheet sent as 70 lines ending in CR LF, without form feeds. After
// each line that is not blank, while lining up, the job is handed over and
// the user is asked: Yes lines up again at the next line, No prints the
// rest straight on, Cancel ends the printout after a form feed. False when
// the printer could not be used or the printout failed (reported).
bool OpImprimir(const Impreso& impreso, TrabajoImpresora& trabajo, bool continuo = false);

// --- A text-only printer -------------------------------------------------------

// A printer installed on the system: its queue and its driver (make and model).
struct ImpresoraSistema {
    QString cola, driver;
};
// A driver of text-only printers: CUPS's "Generic text-only printer", "TTY".
bool EsDriverSoloTexto(const QString& driver);
// The queue the text-only printout goes to: `actual` when its driver is a
// text-only one, else the first installed one that is; with none the user
// is asked whether to print on `actual` anyway (No preselected), nullopt
// when not.
std::optional<QString> ColaSoloTexto(const std::vector<ImpresoraSistema>& instaladas, const QString& actual);
// The sheets for a text-only printer, one page each: every box on a grid of
// 80 columns across the page (a column is the page's width / 80, rounded,
// and starts box x \ 150) and lines of 240 twips (the paper's line of the
// box, as PaginaPapel places it), numbers right-aligned on the box's right
// edge and texts left-aligned, in Courier New.
informes::Informe InformeSoloTexto(const Impreso& impreso);

// --- Fixed-width values -----------------------------------------------------------

// A number as fixed-width text without separator: the absolute value's whole
// part in `enteros` digits (zeros in front; the last ones when longer) and
// its first `decimales` decimals (cut, zeros after). For `clase` "S" the
// first character is "N" for a negative value and a blank otherwise. A blank
// or non-numeric value (Spanish form, "-1.234,56") gives enteros + decimales
// blanks.
QString FValor(const QString& valor, const QString& clase, int enteros, int decimales);
// The first "Š" (138 of Windows-1252) made "š" (154); `texto` changes too.
QString CReb(QString& texto);

// --- Model 102 as PDF ---------------------------------------------------------

using ValoresPdf = std::array<QString, 51>;
// Values 1 to 10 from boxes 1 to 10 of sheet 1 (boxes 8 and 9 "Sí" or
// "Off"), 11 to 16 the bank account of box 11 in groups of four.
ValoresPdf ValoresPdf102(const Impreso& impreso);
// The guide with every "#n#" (n 0 to 49) replaced by value n, escaped for XML.
QString RellenarGuia(const QString& guia, const ValoresPdf& valores);
// Writes Mod<m>.xfdf from 2025/Guia<m>.xfdf and copies 2025/Mod<m>.pdf
// into the private temporary folder, then opens the XFDF on the desktop.
// False after telling why (a file missing, the folder not writable).
bool RellenarPDFModelo(const QString& modelo, const ValoresPdf& valores);
bool PDF102(const Impreso& impreso);

}  // namespace vex::impresos
