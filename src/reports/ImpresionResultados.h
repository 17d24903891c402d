// ImpresionResultados: what the results screen and its summary print, as
// reports: the sheet of the tab shown ("Renta" or "Patrimonio") under a
// header with the window's title, the code and the holder, above a footer
// with the long date and the firm; the summary of the household; and a
// window printed as a picture (the comparison tab).
//
// The sheets are those of the screen (results/HojasResultados.h): every
// caption and amount at its place, the amounts in Courier New 8 bold,
// right-aligned in 13 characters (the wealth cells 50 and 51 in 5) and
// underlined; an amount of zero prints nothing and has no line. A sheet
// longer than a page goes on over the next, under the same header, a part
// that fits on one page never parted (the wealth-tax sheet fits one).
#pragma once

#include "reports/Informe.h"
#include "results/CargaResultados.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace vex::impresion {

// The text of an amount cell `w` characters wide: the last `w` of `w`
// blanks followed by the caption (a longer value loses its first
// characters).
QString AjustarCelda(const QString& texto, int w);

// The print width of an amount cell: 5 for the wealth cells 50 and 51, 13
// for every other.
int AnchoCelda(bool patrimonio, int valor);

enum class Pestana { Renta, Patrimonio };

// The taxation printed for an entry of the results' lists: "Renta " and the
// entry unchanged for the joint return ("Conjunta"), "Renta INDIVIDUAL" for
// any other.
QString TextoTributacion(const QString& entrada);

struct Liquidacion {
    Pestana pestana = Pestana::Renta;
    QString tituloVentana;  // the window's caption
    QString codigo;
    QString nombre;         // NombreRenta or NombrePatrimonio of the entry shown
    QString nif;            // that holder's NIF
    QString entradaRenta;   // the entry chosen in the "Renta" list ("Conjunta", "Declarante"...)
    const resultados::DeclaracionMostrada* declaracion = nullptr;  // the entry shown; none prints no amount
};
// ImprimirLiquidacion: the tab's sheet as a report. Every page says whose
// return it is: the code and the holder's name and NIF, the fiscal year and
// the taxation ("Renta Conjunta" or "Renta INDIVIDUAL"), and its number of
// the pages.
informes::Informe InformeLiquidacion(const Liquidacion& l);

struct Resumen {
    QStringList campos;           // the summary's hand-over fields
    QString aconsejable;          // the line under the grid, as the window shows it
    QString opcion;               // the caption of the option selected; "" none
    QString tituloContribuyente;  // code, surnames and name
    QString nif = {};             // the declarant's
};
// ImprimirResumen: the summary as a report: the title "Resumen de
// Declaraciones - Ejercicio Fiscal 2024", the taxpayer and NIF, the framed
// grid and the line under it with the option selected (the recommendation,
// or which taxation was not calculated), the page's number. More than six
// returns print across the sheet.
informes::Informe InformeResumen(const Resumen& r);

// ImprimirPantalla: a picture of a window under its title (an empty one
// takes `titulo`'s place from the window) and the date, and the subtitle
// when given (whose return a results window shows), above the page's number.
informes::Informe InformePantalla(const QImage& imagen, const QString& titulo, const QString& subtitulo,
                                  bool horizontal);

}  // namespace vex::impresion
