// ValoresAdmitidos: the values the entry screens let a column of a taxpayer
// table hold, by the field catalogue, for readers of rows that other
// programs may have written (imports, tools, older versions): what a screen
// would refuse, they refuse too.
//
// - A whole-number field ("N", "n") takes only digits: never below 0, and
//   no more of them than its width.
// - A percentage field (a number whose column is named "Porcentaje..." or
//   "Por" and a capital, as "PorRen1Acc", and the degree of disability) lies
//   between 0 and 100.
// - An amount field ("D", "S") takes either sign and no more whole digits
//   than its format gives.
// - A list field holds one of the stored values of its list.
#pragma once

#include "base/Moneda.h"
#include "datamodel/ListasValores.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vex {

// What a numeric field of a format ("D1102", "n03  ") can hold, as the
// screens check what the user types into it: a whole part, shown rounded at
// the field's decimals, of no more digits than the format gives ("D1102" up
// to 99.999.999.999,99, "n03" up to 999). A percentage field holds up to
// 100 whatever its format ("D0202" takes 100,00, "D0302" no more than it).
struct CapacidadCampo {
    int cifras = 0;     // whole digits; 0 when the format sets no limit
    qint64 limite = 0;  // it holds the stored amounts below this in absolute value

    static CapacidadCampo de(const QString& formato);
    // The capacity of the field of `columna` (a percentage's, or its format's).
    static CapacidadCampo de(const QString& formato, const QString& columna);
    bool cabe(Moneda valor) const { return limite == 0 || (valor.raw() < limite && valor.raw() > -limite); }
};

enum class ReglaValor {
    NoNegativo,  // 0 or more, within its capacity
    Porcentaje,  // 0 to 100
    Cifras,      // either sign, within its capacity
};

struct ValorAdmitido {
    QString columna;
    ReglaValor regla;
    CapacidadCampo capacidad{};  // NoNegativo and Cifras
};

// What a number column holds, as the messages about its value name it: a
// whole-number field a number ("número entero"; «Convivencia», the persons
// who share a member's minimum, "número de personas"), a percentage field a
// percentage ("porcentaje"; the degree of disability "grado de
// discapacidad"), «Nº títulos» a number of shares ("número de títulos"),
// any other column, or none (`regla` nullptr), an amount ("importe").
QString DatoDeRegla(const ValorAdmitido* regla);
// The same for `columna` of `tabla`, by its rule among ValoresAdmitidos.
QString DatoDeColumna(const QString& tabla, const QString& columna);

// A percentage column, by its name as the header says.
bool EsColumnaPorcentaje(const QString& columna);

// The columns of `tabla` with a rule ("Autonomicas01" to "Autonomicas20"
// share the regional screen's); empty for a table no screen edits.
const std::vector<ValorAdmitido>& ValoresAdmitidos(const QString& tabla);

// An amount column that its screen refuses below 0 although its field takes
// a sign, and why: the element of the agency's modelo 100 document that
// files it, whose schema takes it from 0 only ("Grupo/@atributo" for an
// attribute), or "" for the program's own rule (the excesses of social
// welfare schemes still to reduce, which a negative amount would turn into
// another year's reduction) and for a count of the modelo 714 file («Nº
// títulos», which it files unsigned).
struct ImporteNoNegativo {
    QString tabla;
    QString columna;
    QString elemento;
};
// Every such column of every table.
const std::vector<ImporteNoNegativo>& ImportesNoNegativosTodos();
// The columns of `tabla` among them; empty for a table without any. An
// amount that may be negative by its nature (a net yield typed, a
// regularisation, a difference) is none of them, nor one whose sign says
// what it is (a dependant's forced deduction below 0 is an advance), nor a
// deduction's (a quota or regional deduction's amount below 0 stops the
// calculation by a rule of its own, and its screen warns of it).
const QStringList& ImportesNoNegativos(const QString& tabla);

// A bound that the agency's documents set on an amount or count, narrower
// than its field's, on every row of its table or on the rows of some kinds:
// the screens refuse the value at the save and the calculation stops at it,
// as at the field's own bounds, for the document would be refused.
struct LimiteDocumento {
    QString tabla;
    QString columna;
    QString clase;         // the list column that gives the row's kind; "" any row
    QStringList claves;    // the kinds it bounds, by the key of their stored value ("F", "H1")
    bool desdeCero = false;       // takes no value below 0
    CapacidadCampo capacidad{};   // the whole digits it takes (cifras 0: the field's)
    QString donde;         // the element or field of the document that takes it
};
// The bounds of `tabla`'s columns; empty for a table without any.
const std::vector<LimiteDocumento>& LimitesDocumento(const QString& tabla);
// Whether `limite` bounds a row whose kind column holds `clase` (a stored
// value, "F-Dividendos y demás..."; its key is what comes before the "-").
bool LimiteDeLaFila(const LimiteDocumento& limite, const QString& clase);
// Whether `valor` is beyond `limite`.
bool FueraDelLimite(const LimiteDocumento& limite, Moneda valor);
// "una cifra entera", "9 cifras enteras": a capacity as the messages name it.
QString CifrasEnteras(int cifras);

// A property ("Capital Inmobiliario") whose full ownership and usufruct add
// up to more than the whole of it, which the real-estate screen refuses and
// the calculation, which imputes income on both, does not take: its share
// (`participacion`, the whole property when 0) and its usufruct above 100.
// `titular` is the first letter of the kind of holding: a usufructuary ("U")
// of the whole usufruct holds nothing in full ownership, and a bare owner
// ("N") imputes nothing.
bool UsufructoExcedeInmueble(QChar titular, Moneda participacion, Moneda usufructo);

// Whether `columna` of `tabla` is edited by a list field: it holds a holder,
// a person or a kind as its pick list stores them ("D-Declarante",
// "Cónyuge", "C-Conjunta"), read by its first letter. Names compare without
// regard to case; "Autonomicas01" to "Autonomicas20" share the regional
// screen's fields.
bool EsColumnaDeLista(const QString& tabla, const QString& columna);

// The list of the list field that edits `columna` of `tabla` ("CLASEMO");
// "" when no list field does.
QString ListaDeColumna(const QString& tabla, const QString& columna);

// A list field: its column, its list and its key length (the format's
// "LA1": a stored value's first characters that the screens match against
// the list's, so that "D" and "D-Declarante" show the same choice).
struct ColumnaDeLista {
    QString columna;  // in lower case
    QString lista;
    int clave = 1;
    LecturaLista lectura = LecturaLista::PorClave;  // its list's (ComoSeLeeLista)
    // The stored values of its list, and those of an earlier edition (a few
    // dozen at most).
    QStringList valores;
};
// The list field that edits `columna` of `tabla`; nullptr when no list
// field does. What it answers lives as long as the program.
const ColumnaDeLista* CampoDeLista(const QString& tabla, const QString& columna);
// The list fields of `tabla` that the calculation reads: every one of its
// screen but those only the screens and the presentation files read (the
// church assignment, the matrimonial regime...), in the order of their
// names. A value outside its list (EnSuLista) stops the calculation of the
// code, and an exchange file that carries one is refused: it would be
// calculated as some other value, or as none, without a word.
const std::vector<ColumnaDeLista>& ListasLeidas(const QString& tabla);
// Whether list field `campo` takes `valor`, the one test every reader of a
// list field asks: empty, blank or "." (none chosen), or a value of its list
// as its list is read (LecturaLista): by its key, the key alone (the
// program's own new rows keep some so: "1", "D", "E ") or a stored value
// whole, the blanks around it aside; a yes or no and the class of a gain or
// of a deduction exactly as the list stores them; the taxation as
// EsTributacionAdmitida, a property's kind as LeerClaseInmueble knows it.
// The digit of a holder is a member's only as its list names one (D, C, 1
// and 2: "3-Hijo" and "9" are none).
bool EnSuLista(const ColumnaDeLista& campo, const QString& valor);
// "tiene «Z-Otra», que no es ninguno de los valores de su lista", and
// "elija uno de los de su lista en esa pantalla".
QString ProblemaFueraDeLista(const QString& valor);
QString ElegirDeLaLista();

// «Tributación renta» of «Entrada de Datos» (TributacionIRPF, list
// TRIBUTACION) as every reader takes it: after the white space before it,
// empty (none chosen), one of the list's stored values (".", "C-Conjunta",
// "I-Individual") or the key of a choice alone ("C", "I"), which the
// calculation stores when it sets the taxation itself. Any other value
// ("c-conjunta", "X-Otra") is no taxation, and no reader may take it for
// none chosen: a joint or individual return would be lost without a word.
bool EsTributacionAdmitida(const QString& valor);
// The admitted spelling of `valor` (without the white space before it) when
// it differs from one only in letter case ("c-conjunta" -> "C-Conjunta");
// nullopt when it is none.
std::optional<QString> TributacionAdmitida(const QString& valor);

}  // namespace vex
