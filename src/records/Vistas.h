// Vistas: the overview browser (VistaGeneral: every taxpayer code of this
// application with the number of rows it has in each of the fourteen
// categories) and the preview browser (VistaPrevia: every row of one
// taxpayer, one list per category), without their windows.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vex {

namespace db { class BaseDatos; }

// The short titles of the categories 0 to 13 ("Unidad Familiar" ... "C.Pendientes").
QString TituloCortoCategoria(int categoria);

struct FilaVistaGeneral {
    QString codigo;
    QString nif;
    QString nombre;               // "Surname1 Surname2, Name"
    std::array<int, 14> cuentas{};  // rows per category (11: all the regional tables)
};

class VistaGeneral {
public:
    // ConsultaVistaGeneral: the codes with Apl2 = 1 of the general file,
    // ordered by the grid column `columna` (0 code, 1 NIF, 2 first surname),
    // with their row counts in the application database. False after a
    // reported failure.
    bool cargar(db::BaseDatos& general, db::BaseDatos& aplicacion, int columna = 0);
    const std::vector<FilaVistaGeneral>& filas() const { return filas_; }
    int columnaOrden() const { return columna_; }

    // "Vista General (ordenado por Código)" and the search image's tool tip.
    QString titulo() const;
    QString ayudaBuscar() const;
    // The grid's caption of a column 0 to 16.
    static QString tituloColumna(int columna);
    // The text of a cell: a count of 0 shows empty.
    QString texto(int fila, int columna) const;

    // The first row whose code is not below `codigo`, the last when none
    // is; 0 for an empty code.
    int situar(const QString& codigo) const;
    // The search of the sorted column (Codigo, Nif or the name): the first
    // row not below `valor`, the last row when none is; -1 for a blank value
    // or no rows.
    int buscar(const QString& valor) const;

    // SeleccionarCodigo: "E" (the taxpayer alone) or the category of the
    // current grid column, the code and the chosen row's Contador.
    static QString respuesta(int columnaGrid, const QString& codigo, const QString& contador = QStringLiteral("0"));
    // LbMsg(0) and LbMsg(1) for the current cell.
    QStringList mensajes(int fila, int columnaGrid) const;

private:
    std::vector<FilaVistaGeneral> filas_;
    int columna_ = 0;
};

// One line of a preview list: the mark ("× " when the row takes no part in
// the calculation, three blanks otherwise), the description padded or cut
// to 150 characters ("<< en blanco >>" when blank) and the Contador.
QString LineaVistaPrevia(const QString& descripcion, const QString& calcular, const QString& contador);
// The visible text of a line (its first 149 characters, trimmed).
QString TextoVisibleVistaPrevia(const QString& linea);
// Height in twips of a list of `lineas` lines (at most nine show).
int AltoListaVistaPrevia(int lineas);

struct ListaVistaPrevia {
    QStringList lineas;
    QStringList contadores;  // the Contador of each line
};

// PresentaReg for every category: the rows of `codigo` in each table, in
// the table's own order; category 11 reads the table of `comunidad` ("" none).
// A category whose query fails is reported ("PresentaReg()") and left empty.
std::array<ListaVistaPrevia, 14> CargarVistaPrevia(db::BaseDatos& aplicacion, const QString& codigo,
                                                   const QString& comunidad);

}  // namespace vex
