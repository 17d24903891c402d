// GridToExcel: the visible columns of a grid copied into a new spreadsheet
// (reports/AyudasPdfExcel.h): written as an .xlsx workbook in the private
// temporary folder and opened with the desktop's program for it, where it
// stays for the user.
//
// Nothing in the program calls GridToExcel yet: it is reached by its tests only.
#pragma once

#include <QString>

class QLabel;
class QTableView;

namespace vex::informes {

// Every row of the grid's data, its hidden columns left out; the captions
// filled with colour 1 of the colour scheme. A grid without rows: "No hay
// datos para exportar a excel."; a failure goes to the error reporter.
// `progreso`, when given, shows " Traspasando ... " and each value copied.
void GridToExcel(const QTableView& grid, const QString& titulo, const QString& hoja, QLabel* progreso = nullptr);

}  // namespace vex::informes
