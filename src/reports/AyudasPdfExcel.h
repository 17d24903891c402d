// AyudasPdfExcel: the printing module's general helpers for PDF files and
// spreadsheets: the desktop's program for PDF files (ExisteVisorPDF), PDF
// files handed to the system's print service (ImprimirPDF, through CUPS's
// "lp"), and a table written as an .xlsx workbook (EscribirLibroExcel),
// which GridToExcel (reports/ui) fills from a grid's visible columns.
//
// Nothing in the program calls these yet: they are reached by their tests only.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace vex::informes {

// The program the desktop opens PDF files with (`ruta`, a PDF file, does not
// change it: the desktop associates programs with types). "" when there is
// none, after "No existe ninguna aplicación para poder visualizar ficheros
// PDF." when `avisar`.
QString ExisteVisorPDF(const QString& ruta, bool avisar);

// Hands one file to the printer; false with the reason when it was refused.
using EnviarAImpresora = std::function<bool(const QString& ruta, QString* motivo)>;
// The system's default printer through CUPS's "lp".
bool ImprimirConLp(const QString& ruta, QString* motivo);

// Prints the PDF files of `rutas` that exist (the others are passed over
// without a word), each entry emptied once its file was handed over. False
// when the desktop has no program for PDF files or the print service
// refused a file ("Se ha detectado un error al acceder al visor de PDF.").
bool ImprimirPDF(QStringList& rutas, const EnviarAImpresora& enviar = ImprimirConLp);

// A table for a spreadsheet: the title in row 1 (upper case, bold; none
// when empty), the captions in row 3 (bold, filled with `colorCabeceras`,
// a 0xBBGGRR colour), the values from row 4 down, column by column. Finite
// numbers are written as numbers, anything else (NaN and the infinities
// too) as its text; an empty value leaves its cell empty. A NUL, which a
// cell cannot hold, is left out of a text and what follows it kept. A text
// longer than a cell holds (32.767 characters) is cut to fit and ends with
// the note " [Texto recortado: tenía N caracteres y una celda admite
// 32.767]".
struct TablaExcel {
    QString titulo;
    QString hoja;  // the sheet's name; "" leaves the default
    quint32 colorCabeceras = 0;
    struct Columna {
        QString cabecera;
        std::vector<QVariant> valores;
    };
    std::vector<Columna> columnas;
};

// Writes the table as an .xlsx workbook at `ruta`, whole or not at all (its
// work files in the private temporary folder; the workbook itself is
// written as `ruta` + ".parcial" and renamed once whole), readable by its
// owner only from the moment that file is created.
// `progreso` is told every value written. False with the reason, which
// names the cell when the sheet refused one (beyond its last row or column).
bool EscribirLibroExcel(const QString& ruta, const TablaExcel& tabla,
                        const std::function<void(const QString& valor)>& progreso, QString* motivo);

}  // namespace vex::informes
