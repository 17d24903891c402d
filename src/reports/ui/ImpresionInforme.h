// ImpresionInforme: a report on the desktop: printed (after the printer
// dialog) or previewed in a window from which the user prints it, saves it
// as PDF or exports it for a spreadsheet or a word processor.
//
// Nothing in the program calls ImprimirInforme yet: it is reached by its tests only.
#pragma once

#include "reports/Exportacion.h"
#include "reports/Informe.h"
#include "reports/Maquetacion.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QWidget;

namespace vex::informes {

// The printer dialog: false when the user cancels it. The program shows
// Qt's; tests put a scripted one in its place (an empty function puts Qt's
// back).
using DialogoImpresora = std::function<bool(QPrinter& impresora, QWidget* padre)>;
void ponerDialogoImpresora(DialogoImpresora dialogo);
// The dialog opens on the program's printer when one was chosen.
bool ElegirImpresora(QPrinter& impresora, QWidget* padre);
// The program's printer set-up (Ctrl+P): the printer dialog, whose printer
// becomes the one every later printer dialog of the program opens on.
void ElegirImpresoraPrograma(QWidget* padre);

// A printer ready for the report's pages (A4, its orientation, the whole
// sheet as the page).
void PrepararImpresora(const Informe& informe, QPrinter& impresora);
// Prints the pages as one document on `impresora`; false when it could not.
bool ImprimirPaginas(const std::vector<PaginaInforme>& paginas, QPrinter& impresora);
// The printer dialog, then the report printed: false when the user
// cancelled (nothing is printed) or the printer refused the document.
bool ImprimirInforme(const Informe& informe, const DatosInforme& datos, QWidget* padre = nullptr);

// The preview of a report: the pages as they will print, with "Imprimir",
// "PDF" and the two exports ("Documento Excel (*.xls)", "Documento Word
// (*.doc)") on its tool bar, the moves between pages and the zoom. Its
// caption is the report's title. Sized as every report window is: 13000
// twips wide (17500 when `ancha`), as high as the screen less 800 twips.
class VistaPreviaInforme : public QDialog {
    Q_OBJECT
public:
    VistaPreviaInforme(Informe informe, DatosInforme datos, QWidget* padre = nullptr, bool ancha = false);
    ~VistaPreviaInforme() override;

    const std::vector<PaginaInforme>& paginas() const { return paginas_; }
    // The printer dialog, then the report printed; false when cancelled.
    bool imprimir();
    // Ask where (through the message service) and write the file; false
    // when cancelled or the file could not be written (the user is told).
    bool guardarPdf();
    bool exportar(FormatoExportacion formato);
    // The tool bar's actions by name: "Imprimir", "Pdf", "Excel", "Word",
    // "Anterior", "Siguiente", "Ancho", "Pagina", "Ampliar", "Reducir", "Salir".
    QAction* accion(const QString& nombre) const;
    QPrintPreviewWidget* vista() const { return vista_; }

private:
    void mostrarPagina();

    Informe informe_;
    DatosInforme datos_;
    QDate fecha_;
    std::vector<PaginaInforme> paginas_;
    std::unique_ptr<QPrinter> impresora_;
    QPrintPreviewWidget* vista_ = nullptr;
    QLabel* lbPagina_ = nullptr;
};

// Shows the preview of a report modally.
void PrevisualizarInforme(const Informe& informe, const DatosInforme& datos, QWidget* padre = nullptr,
                          bool ancha = false);

}  // namespace vex::informes
