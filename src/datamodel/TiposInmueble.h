// TiposInmueble: the kinds of property of a «Capital Inmobiliario» row
// (TipoInmueble holds an entry of the pick list TIPOIN, "OV-Otros
// inmuebles", its code in the first two characters), held in one table: the
// pick list, the class by which the calculation takes each kind, what each
// deducts and which income pays its earlier years' expenses all come from
// it.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vex {

// How the return takes a property of the kind.
enum class ClaseInmueble {
    Desconocida,        // a code the table does not hold
    Arrendado,          // "RA", "LA", "VA", "RB": let, whole or in part
    ArrendadoFamiliar,  // "AF": let to a relative
    ViviendaHabitual,   // "VH"
    NoArrendado,        // "OV", "LO", "RN": at the owner's disposal, an imputed income
    Traspaso,           // "PP": the owner's share in a transfer of premises
    Solar,              // "SO": a plot or a building under construction, no income
    Rustico,            // "RU": a rustic property, no income
    Actividad,          // "AA", "AE", "AI": linked to an economic activity
    Separacion,         // "VS": the dwelling of the spouse or children after a separation
};

// The class of a stored TipoInmueble by its code (blanks around it aside).
ClaseInmueble LeerClaseInmueble(QStringView tipoInmueble);

// Whether a property of the class deducts the interest and repairs of its
// rent (art. 23.1.a LIRPF): the properties let do; those not let, a
// habitual dwelling, a plot, a property linked to an activity, a dwelling
// left after a separation and an owner's share in a transfer of premises
// take them as 0. A code the table does not hold deducts none: such a row
// stops the calculation and is refused by the screen and the import, and
// nothing is made up for it meanwhile (the carry-over).
bool DeduceInteresesYReparaciones(ClaseInmueble clase);

// Whether the year's income of a property of the class pays the interest and
// repairs pending from earlier years, which art. 23.1.a LIRPF lets deduct
// within the income of each year, property by property: only a kind whose
// rent the return takes (let, and a share in a transfer of premises); the
// others have no income in the return, so their pending amounts wait whole,
// and so do those of a code the table does not hold.
bool IngresoPagaPendientes(ClaseInmueble clase);

// Whether a property of the kind is let (whole, in part or to a relative):
// the kinds whose amortisation the real-estate screen works out.
bool EsTipoArrendado(QStringView tipoInmueble);

// Whether the rent of a property of the kind is that of a dwelling, which
// takes the reduction of art. 23.2 LIRPF: "VA", "RB" and "AF".
bool EsViviendaArrendada(QStringView tipoInmueble);

// The list of the modelo 714 file a property of the kind goes to when it is
// held otherwise than in usufruct: the habitual dwelling, an urban or a
// rustic property (a code beginning with "R"), or one linked to an
// activity.
enum class BienPatrimonio { ViviendaHabitual, Urbano, Rustico, Afecto };
// The codes of the table's kinds of the list, in the table's order ("AE" too).
QStringList CodigosTipoInmueble(BienPatrimonio bien);
// The letter of an urban property's kind in that list: "V" a dwelling
// ("OV", "VA", "AF"), "L" premises ("LO", "LA"), "O" any other.
QString ClaveUrbana(QStringView tipoInmueble);

// The pick list TIPOIN ("label|CODE-label|..."): every kind of the table but
// "AE", which is taken as "AA" and not offered.
QString ListaTiposInmueble();

}  // namespace vex
