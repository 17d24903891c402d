// The lines of the modelo 714 layout with a special code (layout column 3):
// values that a plain box or column does not give, such as the holder of an
// item, parts of the declaration date, result letters, amounts combined from
// several boxes and identification fields with their fallbacks. Each works
// out a value and hands it to the placing steps; some write nothing.
#include "datamodel/Disposicion.h"
#include "datamodel/EstadoCivil.h"
#include "filing/modelo714/CampoPatrimonioInt.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/CodigoNif.h"
#include "filing/FormatearCampo.h"
#include "filing/ValoresPresentacion.h"

#include <cmath>
#include <functional>
#include <map>

namespace vex::presentacion::patrimonio {

namespace {

// Epigraphs whose last digit the agency's list leaves out.
bool epigrafeLargo(const QString& e) { return e == u"4531" || e == u"65941" || e == u"69191"; }

// The first character after any leading blanks, "." read as none.
QString primeraLetra(const QString& texto) {
    const QString c = LetraDeValor(texto);
    return c == u"." ? QString() : c;
}

// The digits of `n`, zero-filled on the left to `ancho`, or its last `ancho`.
QString cifrasConCeros(Moneda n, int ancho) { return CifrasCasilla(n).rightJustified(ancho, u'0').right(ancho); }

// The eight digits of a date stored as year, month and day, as day, month, year.
QString fechaDeCasilla(Moneda c) {
    // A box at zero or below gives eight zeros. 20240315 is cut from the right end of its digits,
    // as "15", "03" and "2024", and gives "15032024".
    if (c <= 0) return QStringLiteral("00000000");
    const QString d = cifrasConCeros(c, 8);
    return d.mid(6, 2) + d.mid(4, 2) + d.left(4);
}

// The band of a degree of disability: up to 32 none, up to 64 the first
// (the second with help of third persons), 99 the fourth, else the third.
QString bandaDiscapacidad(const QString& grado, bool ayuda) {
    // The comparisons are between texts, so they rank like numbers for two-digit grades, and the
    // size test takes shorter ones out first. "64" with help gives "2" and "65" gives "3", where
    // help no longer counts.
    if (grado.size() < 2 || grado <= u"32") return QStringLiteral("0");
    if (grado <= u"64") return ayuda ? QStringLiteral("2") : QStringLiteral("1");
    return grado == u"99" ? QStringLiteral("4") : QStringLiteral("3");
}

// Kept in calendar order: parteFecha takes the name at the month number less one.
const QStringList kMesesPatrimonio = {QStringLiteral("ENERO"),  QStringLiteral("FEBRERO"),    QStringLiteral("MARZO"),
                            QStringLiteral("ABRIL"),  QStringLiteral("MAYO"),       QStringLiteral("JUNIO"),
                            QStringLiteral("JULIO"),  QStringLiteral("AGOSTO"),     QStringLiteral("SEPTIEMBRE"),
                            QStringLiteral("OCTUBRE"), QStringLiteral("NOVIEMBRE"), QStringLiteral("DICIEMBRE")};

}  // namespace

// Picks the handler in two stages: the table of methods first, then the chain below for codes
// settled in a line or two or needing an argument. A code found in the table never reaches the
// chain, so one entered in both places would follow the table.
void CampoPatrimonio::especial() {
    using Codigo = void (CampoPatrimonio::*)();
    // Built once, on the first call, and shared by the later ones. An entry must be a method
    // without arguments, which is why E005 and E006, told apart by a flag, are in the chain
    // instead.
    static const std::map<QString, Codigo> kCodigos = {
        {QStringLiteral("E001"), &CampoPatrimonio::fechaDigitos},
        {QStringLiteral("E007"), &CampoPatrimonio::textoIdentificacion},
        {QStringLiteral("E008"), &CampoPatrimonio::elementoBuscado},
        {QStringLiteral("E009"), &CampoPatrimonio::parentescoCasilla},
        {QStringLiteral("E013"), &CampoPatrimonio::parteFecha},
        {QStringLiteral("E014"), &CampoPatrimonio::indicadorBuscado},
        {QStringLiteral("E015"), &CampoPatrimonio::importesResultado},
        {QStringLiteral("E016"), &CampoPatrimonio::marcaIgualdad},
        {QStringLiteral("E017"), &CampoPatrimonio::cuotaRenta},
        {QStringLiteral("E018"), &CampoPatrimonio::letraResultado},
        {QStringLiteral("E020"), &CampoPatrimonio::datosPersona},
        {QStringLiteral("E021"), &CampoPatrimonio::textoPersonaIglesia},
        {QStringLiteral("E023"), &CampoPatrimonio::comunidadEstadoCivil},
        {QStringLiteral("E024"), &CampoPatrimonio::cuentaDomiciliacion},
        {QStringLiteral("E026"), &CampoPatrimonio::epigrafe},
        {QStringLiteral("E027"), &CampoPatrimonio::sumaCasillas},
        {QStringLiteral("E029"), &CampoPatrimonio::identificacion},
        {QStringLiteral("E030"), &CampoPatrimonio::diferencia},
        {QStringLiteral("E031"), &CampoPatrimonio::paisResidencia},
        {QStringLiteral("E032"), &CampoPatrimonio::textoResultado},
        {QStringLiteral("E057"), &CampoPatrimonio::nifBuscado},
        {QStringLiteral("E058"), &CampoPatrimonio::cuentaCasilla},
        {QStringLiteral("E580"), &CampoPatrimonio::cuentaCompleta},
    };
    const LineaDiseno& l = linea();
    const QString& codigo = l.CodigoEspecial;
    if (const auto i = kCodigos.find(codigo); i != kCodigos.end()) return (this->*(i->second))();
    const Moneda c = c5();
    // Some codes use Casilla as a plain number, not as a box. For E000 it is how many blanks or
    // zeros to write, with a negative count taken as none; for E019 it is which mark this is, 1
    // for an individual return and 2 for a joint one.
    if (codigo == u"E000") colocar(QString(qMax(0, l.Casilla), letra() == FormatoLinea::Texto ? u' ' : u'0'));
    else if (codigo == u"E005") titularBuscado(false);
    else if (codigo == u"E006") titularBuscado(true);
    else if (codigo == u"E019")
        colocar((f_.titular.conjunta() ? l.Casilla == 2 : l.Casilla == 1) ? QStringLiteral("X") : QString());
    else if (codigo == u"E022" || codigo == u"E028") colocar(c > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    else if (codigo == u"E025") colocar(QString::number(EjercicioFiscal) + QStringLiteral("0A"));
    else if (codigo == u"E033") colocar(textoImporte(c9().esCero() ? c : c9()));
    else if (codigo == u"E050") colocar(calc::ClaveANif(c));
    else if (codigo == u"E053") colocar(c > 0 ? l.ValorComparar : QString());
    else if (codigo == u"E054" || codigo == u"Fech") colocar(fechaDeCasilla(c));
    else if (codigo == u"E055") colocar(c == 216400 ? QStringLiteral("1") : QStringLiteral("0"));
    else if (codigo == u"E056") {
        // Stays "0" unless box 90 or box 171 is negative; then box 253 decides, 3 giving "2" and 4
        // giving "1".
        QString v = QStringLiteral("0");
        if (casilla(90) < 0 || casilla(171) < 0) {
            if (casilla(253) == 3) v = QStringLiteral("2");
            else if (casilla(253) == 4) v = QStringLiteral("1");
        }
        colocar(v);
    } else if (codigo == u"E060") {
        // The taxpayer's column is read when at least one of the line's two boxes is not zero;
        // with both at zero a blank value still goes through the placing steps.
        QString v;
        if (!c.esCero() || !c9().esCero()) leer(tabla(slot::Contribuyentes), l.Campo, v);
        colocar(v);
    }
    // "bbbb", "0000" and any other code write nothing.
}

// Takes day and month from the stored date but the year from EjercicioFiscal, so a date of 15
// March gives "1503" and then the fiscal year, whatever year was stored.
void CampoPatrimonio::fechaDigitos() {
    const db::Recordset& rs = f_.titular == calc::Persona::Conyuge ? tabla(slot::ConyugeMiembros) : tablaLinea();
    QString v;
    leer(rs, linea().Campo, v);
    // Tested before the member case: a member with no date still gets "0", while one with a date
    // leaves the field unwritten.
    if (f_.titular.conjunta() || Recortar(v).isEmpty()) {
        v = QStringLiteral("0");
    } else if (f_.titular == calc::Persona::Miembro) {
        return;
    } else {
        const QDate d = leerFecha(v);
        if (!d.isValid()) throw ErrorPaso(QStringLiteral("«%1» no es una fecha.").arg(v));
        v = d.toString(QStringLiteral("ddMM")) + QString::number(EjercicioFiscal);
    }
    colocar(v);
}

void CampoPatrimonio::textoIdentificacion() {
    // Without rows for the person, v stays empty and is placed as a blank.
    QString v;
    leerPersona(linea().Tabla, v);
    v = Recortar(v);
    // A lone "," is a name whose surnames and given name are all empty.
    if (v != u",") colocar(v);
}

// Answers the label and leaves a number beside it in auxiliar_: "2" for the declarant, "3" for the
// partner, and for a child its letter plus 3, so "1" gives "4". In an individual return `valor` is
// not looked at. A letter that is no number makes EnteroDe throw.
QString CampoPatrimonio::etiquetaTitular(const QString& valor) {
    auxiliar_.clear();
    // The filer of an individual return is its declarant.
    const calc::PersonaFila titular =
        f_.titular.conjunta() ? calc::PersonaFila::deTexto(valor) : calc::PersonaFila::declarante();
    if (titular == calc::Persona::Declarante) {
        auxiliar_ = QStringLiteral("2");
        return QStringLiteral("DECLARANTE");
    }
    if (titular == calc::Persona::Conyuge) {
        auxiliar_ = QStringLiteral("3");
        return QStringLiteral("CONYUGE");
    }
    auxiliar_ = QString::number(EnteroDe(titular.letra()) + 3);
    return QStringLiteral("HIJO ");
}

// Turns an item counter held in a box into the label of the item's holder. An empty box places a
// blank; an item that is not found writes nothing for E005, while E006 falls back to the line's
// comparison value.
void CampoPatrimonio::titularBuscado(bool conComparacion) {
    const LineaDiseno& l = linea();
    const Moneda c = c5();
    if (c <= 0) return colocarVacio();
    // The box is an amount, but the search key is a whole number, hence the rounding. With E006
    // and a comparison value, that value goes before the counter in the key.
    const qint64 contador = std::llround(c.d());
    const bool hallado = conComparacion && !l.ValorComparar.isEmpty() ? buscar({l.ValorComparar, contador})
                                                                       : buscar({contador});
    if (!hallado) {
        if (!conComparacion) return;
        // The box is cleared before placing, so whatever reads it from here on finds no item. The
        // fallback then enters at the B-code step and skips the placing steps before it.
        ponerCasilla(l.Casilla, Moneda());
        colocar(l.ValorComparar, true);
        return;
    }
    QString v;
    leer(tablaLinea(), l.Campo, v);
    colocar(etiquetaTitular(v));
}

// Finds the item whose counter is in the box and writes one of its columns. ValorComparar serves
// here as the kind of value: "Nif", "Inc", "Epi" and "EpD" have their own rules, and any other
// text takes the general branch at the end.
void CampoPatrimonio::elementoBuscado() {
    LineaDiseno& l = linea();
    const Moneda c = c5();
    if (c <= 0) return colocarVacio();
    if (!buscar({std::llround(c.d())})) return;
    db::Recordset& rs = tablaLinea();
    QString v;
    const QString& tipo = l.ValorComparar;
    if (tipo == u"Nif") {
        leer(rs, l.Campo, v);
        // Three columns are tried in turn, each only when the one before is blank: the line's own,
        // NIF, then NifAtribucion.
        v = Recortar(v);
        if (v.isEmpty()) {
            leer(rs, QStringLiteral("NIF"), v);
            v = Recortar(v);
        }
        if (v.isEmpty()) leer(rs, QStringLiteral("NifAtribucion"), v);
        colocar(v);
    } else if (tipo == u"Inc") {
        leer(rs, l.Campo, v);
        colocar(v);
    } else if (tipo == u"Epi") {
        leer(rs, l.Campo, v);
        // One rule at most applies to a value: "4531" gives "453", "42" gives "042", "0" gives
        // dashes, and "65941" gives "6594".
        if (v == u"4531") v = QStringLiteral("453");
        else if (v.size() == 2) v = u'0' + v;
        else if (v == u"0") v = QStringLiteral("  ---");
        else if (epigrafeLargo(v)) v.chop(1);
        colocar(v);
    } else if (tipo == u"EpD") {
        leer(rs, l.Campo, v);
        v = Recortar(v);
        if (epigrafeLargo(v)) v.chop(1);
        // linea() answers a reference, so these changes reach the layout line itself. The old
        // letter and length are kept to be put back once the value has been formatted.
        const FormatoLinea letraAntes = l.Formato;
        const int longitudAntes = l.Longitud;
        if (v.size() == 2) {
            l.Formato = FormatoLinea::Numero;
            l.Longitud = 3;
        }
        // Placed twice on purpose. The first call formats a two-digit epigraph as a number of
        // width 3 and answers the text as written; the second places that text under the line's
        // own letter and length, so these must be restored in between.
        v = colocar(v);
        l.Formato = letraAntes;
        l.Longitud = longitudAntes;
        colocar(v);
    } else {
        leer(rs, l.Campo, v);
        // An epigraph of "0" means the field is left unwritten, not blanked. Otherwise a line
        // without ValorSalida writes the column as it is, and one with it writes ValorSalida on a
        // match and a blank if not.
        if (l.Campo == u"Epigrafe" && v == u"0") return;
        if (l.ValorSalida.isEmpty()) colocar(v);
        else colocar(v == l.ValorComparar ? l.ValorSalida : QString());
    }
}

void CampoPatrimonio::parentescoCasilla() {
    const Moneda c = c5();
    QString v;
    if (c <= 0) v.clear();
    else if (c == 2) v = QStringLiteral("DECLARANTE");
    else if (c == 3) v = QStringLiteral("CONYUGE");
    else if (c == 10) v = QStringLiteral("COMUN");
    else {
        // Any other positive number is taken as a child and the box itself is raised by 4 before
        // the label is placed: 4 becomes 8. Later reads of the box get the raised number.
        ponerCasilla(linea().Casilla, c + 4);
        v = QStringLiteral("HIJO ");
    }
    colocar(v);
}

// Writes one part of the declaration date. Casilla is the number of the part, not a box: day,
// month name, year, last two digits or last digit of the year. For 2024 the last three are "2024",
// "24" and "4"; another number places a blank.
void CampoPatrimonio::parteFecha() {
    const QDate d = leerFecha(f_.fecha);
    // Must come before the switch: an invalid QDate has month 0, which would index the month list
    // at -1.
    if (!d.isValid()) throw ErrorPaso(QStringLiteral("La fecha de la declaración «%1» no es una fecha.").arg(f_.fecha));
    const QString ano = QString::number(d.year());
    QString v;
    switch (linea().Casilla) {
    case 1: v = QString::number(d.day()); break;
    case 2: v = kMesesPatrimonio.at(d.month() - 1); break;
    case 3: v = ano; break;
    case 4: v = ano.size() == 4 ? ano.right(2) : ano; break;
    case 5: v = ano.size() == 4 ? ano.right(1) : ano; break;
    default: break;
    }
    colocar(v);
}

// Works in two ways, chosen by Casilla2. With 2 it writes "1" or "0" for whether the item's column
// is filled; otherwise it writes the column's text, and nothing when that is blank. An item that
// is not found writes nothing either way.
void CampoPatrimonio::indicadorBuscado() {
    const bool indicador = linea().Casilla2 == 2;
    const Moneda c = c5();
    if (c <= 0) {
        if (indicador) colocar(QStringLiteral("0"));
        return;
    }
    if (!buscar({std::llround(c.d())})) return;
    QString v;
    leer(tablaLinea(), linea().Campo, v);
    v = Recortar(v);
    if (indicador) colocar(v.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    else if (!v.isEmpty()) colocar(v);
}

// Casilla is a case number here: 1 and 2 write the amounts to pay and to return, 6 an amount from
// boxes 171 and 90, and 3, 4, 7 and 8 a person's text when the result calls for it. Case 5 and
// unlisted numbers write a zero amount.
void CampoPatrimonio::importesResultado() {
    const LineaDiseno& l = linea();
    // For a member's return this is the last resort of textoPersonaOAuxiliar, so it has to be read
    // before the cases run. A Null here is a failure, not a blank.
    if (f_.titular == calc::Persona::Miembro && !l.Campo.isEmpty()) leerPersona(l.Tabla, auxiliar_, true);
    // Takes the first of boxes 171, 251 and 90 that is not zero. Box 169 then forces 171, even at
    // zero, and with conFraccion a box 253 above 0 and below 4 forces 251, so the last test wins.
    // With only box 90 at 500 the answer is 500; filling box 169 as well makes it 0.
    const auto caso1 = [&](bool conFraccion) {
        Moneda a = casilla(171);
        if (a.esCero()) a = casilla(251);
        if (a.esCero()) a = casilla(90);
        if (!casilla(169).esCero()) a = casilla(171);
        if (conFraccion && casilla(253) > 0 && casilla(253) < 4) a = casilla(251);
        return a;
    };
    const auto caso2 = [&] {
        // The sign is turned round so that an amount to return comes out positive: box 171 at -300
        // gives 300. Box 99 is used when 171 is zero, unless box 169 is filled.
        Moneda a = -casilla(171);
        if (a.esCero()) a = casilla(99);
        if (!casilla(169).esCero()) a = -casilla(171);
        return a;
    };
    const auto escribirImporte = [&](Moneda a) { colocar(Recortar(FormatoImportes(noNegativo(a)))); };
    // Column 6 of the person row; the partner's when empty, then the
    // auxiliary value.
    const auto textoPersonaOAuxiliar = [&](bool conPareja) {
        QString v;
        leerPersona(l.Tabla, v);
        v = Recortar(v);
        // The partner's row stands in only for person row 0, and only when there is a partner.
        if (v.isEmpty() && conPareja && l.Tabla == 0 && f_.personas.pareja == 1) leerPersona(1, v);
        if (Recortar(v).isEmpty()) v = auxiliar_;
        return v;
    };
    const bool conFilas = f_.personas.fila(l.Tabla) != nullptr;
    switch (l.Casilla) {
    case 1: return escribirImporte(caso1(true));
    case 2: return escribirImporte(caso2());
    case 3: {
        if (casilla(171) < 0) return colocarVacio();
        // Asked without conFraccion, so box 253 does not change whether there is something to pay.
        const Moneda a = caso1(false);
        if (a <= 0 || casilla(254) == 2) return colocarVacio();
        colocar(textoPersonaOAuxiliar(true));
        return;
    }
    case 4: {
        // The counterpart of case 3: a positive box 171 or nothing to return leaves the field
        // blank.
        if (casilla(171) > 0) return colocarVacio();
        if (caso2().esCero()) return colocarVacio();
        colocar(textoPersonaOAuxiliar(true));
        return;
    }
    case 6: {
        Moneda a = casilla(171);
        if (a.esCero()) a = casilla(90);
        if (!casilla(169).esCero()) a = casilla(171);
        if (a <= 0) return colocarVacio();
        colocar(textoImporte(a));
        return;
    }
    case 7:
        // Blank without a person row, when box 253 is 3 with box 98 negative, or when boxes 90 and
        // 171 are both zero. Past these tests the partner's text may stand in only if box 90 is
        // negative.
        if (!conFilas || (casilla(253) == 3 && casilla(98) < 0) || (casilla(90).esCero() && casilla(171).esCero()))
            return colocarVacio();
        colocar(textoPersonaOAuxiliar(casilla(90) < 0));
        return;
    case 8: {
        if (!conFilas) return colocarVacio();
        const QString v = textoPersonaOAuxiliar(true);
        // An individual return leaves the field unwritten, unlike the case without rows, which
        // places a blank.
        if (f_.titular.conjunta()) colocar(v);
        return;
    }
    default: return escribirImporte(Moneda());
    }
}

// Casilla2 is the number the box is compared with, not a second box. A match counts as "1" only
// when the line's comparison value is "X".
void CampoPatrimonio::marcaIgualdad() {
    const LineaDiseno& l = linea();
    QString v;
    if (c5() == l.Casilla2) v = l.ValorComparar;
    v = v == u"X" ? QStringLiteral("1") : QStringLiteral("0");
    // Boxes 2385 and 2399 also give "1" when they hold 3, whatever number the line compares with.
    if ((l.Casilla == 2385 || l.Casilla == 2399) && c5() == 3) v = QStringLiteral("1");
    colocar(v);
}

void CampoPatrimonio::cuotaRenta() {
    QString v;
    // Both boxes must be positive, or a blank is placed. ValorSalida "1" asks for the caption; any
    // other value asks for the amount in the second box.
    if (c9() > 0 && c5() > 0)
        v = linea().ValorSalida == u"1" ? QStringLiteral("Importe Cuota I.R.P.F.") : textoImporte(c9());
    colocar(v);
}

void CampoPatrimonio::letraResultado() {
    QString v;
    if (linea().Casilla == 90) {
        const Moneda b90 = casilla(90);
        // Box 171 is looked at first, and a positive one settles the letter whatever box 90 holds.
        // Otherwise the sign of box 90 decides: with 171 at zero and 90 at -120, box 253 at 3
        // gives "R" and any other number "D".
        if (casilla(171) > 0) v = QStringLiteral("I");
        else if (b90 > 0) v = casilla(254) == 3 ? QStringLiteral("U") : QStringLiteral("I");
        else if (b90.esCero()) v = QStringLiteral("N");
        else v = casilla(253) == 3 ? QStringLiteral("R") : QStringLiteral("D");
    } else {
        // Lines on another box know no negative letter: zero and below both give "N", and above
        // zero box 1210 chooses between "U" and "I".
        v = c5() > 0 ? (casilla(1210) == 3 ? QStringLiteral("U") : QStringLiteral("I")) : QStringLiteral("N");
    }
    colocar(v);
}

// Writes one datum of a person whose counter is in the box, with ValorComparar as the kind of
// datum. Kind "1" is the one that looks up the row; the others read whatever row is current in
// that table, so a line of kind "1" has to run before the lines that describe the same person.
void CampoPatrimonio::datosPersona() {
    LineaDiseno& l = linea();
    const Moneda c = c5();
    if (c <= 0) {
        if (letra() == FormatoLinea::Numero) colocar(QStringLiteral("0"));
        return;
    }
    // Box 2008 holding 999 names the taxpayer's own row.
    const bool propia = l.Casilla == 2008 && c == 999;
    db::Recordset& rs = tabla(propia ? slot::Contribuyentes : l.Tabla);
    const bool conyuge = f_.titular == calc::Persona::Conyuge;
    const auto texto = [&](const QString& columna, bool sinNulo = false) {
        QString v;
        leer(rs, columna, v, sinNulo);
        return v;
    };
    const auto nombreCompleto = [&] {
        return Recortar(texto(QStringLiteral("Apellido1"))) + u' ' + Recortar(texto(QStringLiteral("Apellido2"))) + u' ' +
               Recortar(texto(QStringLiteral("Nombre")));
    };
    const QString& tipo = l.ValorComparar;
    QString v;
    if (tipo == u"1") {
        // The taxpayer's table is searched by the code alone; the others need the person's counter
        // as well.
        const bool hallado = propia ? rs.seek(QStringLiteral("="), {f_.codigo})
                                    : rs.seek(QStringLiteral("="), {f_.codigo, std::llround(c.d())});
        // Clearing the box makes later lines on it stop at the test for an empty box above, so
        // they do not describe a person who was not found.
        if (!hallado) return ponerCasilla(l.Casilla, Moneda());
        v = texto(l.Campo);
    } else if (tipo == u"3" || tipo == u"11") {
        // Nobody's row is the declarant's when there is no partner.
        const QString s = texto(l.Campo);
        // Without this rule a "." would go through deTexto like any other holder.
        const calc::PersonaFila titular = f_.personas.pareja == 0 && s == u"." ? calc::PersonaFila::declarante()
                                                                               : calc::PersonaFila::deTexto(s);
        const qint64 convivencia = EnteroDe(texto(QStringLiteral("Convivencia")));
        v = QStringLiteral("A");
        if (titular == calc::Persona::Declarante || titular == calc::Persona::Conyuge) {
            // True for the declarant's child in the declarant's return and for the partner's child
            // in the partner's. Own children get "B", or "D" when Convivencia is above 1; the
            // other's get "C", or "E". A child of neither one alone keeps "A".
            const bool propio = (titular == calc::Persona::Declarante) != conyuge;  // the filer's own child
            v = propio ? QStringLiteral("B") : QStringLiteral("C");
            if (convivencia > 1) v = propio ? QStringLiteral("D") : QStringLiteral("E");
        }
        auxiliar_ = primeraLetra(texto(QStringLiteral("OtrasFiliaciones"), true));
        // Comes after the letters above because it overrides them all: a "3" in OtrasFiliaciones
        // gives "D".
        if (auxiliar_ == u"3") v = QStringLiteral("D");
        // Kind "11" reduces the letter to a digit: "A" and "D" give "2"; "B", "C" and "E" give
        // "1".
        if (tipo == u"11") v = (v == u"A" || v == u"D") ? QStringLiteral("2") : QStringLiteral("1");
    } else if (tipo == u"4") {
        v = Recortar(texto(l.Campo));
        // A blank date is placed as a blank; a filled one that cannot be read stops the line with
        // an error.
        if (!v.isEmpty()) {
            const QDate d = leerFecha(v);
            if (!d.isValid()) throw ErrorPaso(QStringLiteral("«%1» no es una fecha.").arg(v));
            v = d.toString(QStringLiteral("dd/MM/yyyy"));
        }
    } else if (tipo == u"5") {
        v = bandaDiscapacidad(Recortar(texto(l.Campo)), texto(QStringLiteral("AyudaTercerasPersonas")) == u"Sí");
    } else if (tipo == u"6") {
        v = primeraLetra(texto(l.Campo));
    } else if (tipo == u"7") {
        const qint64 n = EnteroDe(texto(l.Campo));
        // Zero and negative numbers are placed as a blank, not as "0".
        if (n > 0) v = QString::number(n);
    } else if (tipo == u"8") {
        const QString s = primeraLetra(texto(l.Campo));
        auxiliar_ = s;
        const calc::PersonaFila titular = calc::PersonaFila::deLetra(s);
        // "D" stands for the person filing and "C" for the other one, so the two letters swap in
        // the partner's return. Any other holder gives a blank, with the letter read left in
        // auxiliar_.
        if (titular == calc::Persona::Declarante) v = conyuge ? QStringLiteral("C") : QStringLiteral("D");
        else if (titular == calc::Persona::Conyuge) v = conyuge ? QStringLiteral("D") : QStringLiteral("C");
    } else if (tipo == u"9") {
        // Padded with blanks or cut to exactly 15 characters.
        v = nombreCompleto().leftJustified(15, u' ', true);
    } else if (tipo == u"10") {
        v = QStringLiteral("1");
    } else if (l.Campo == u"ApeNombre") {
        v = texto(QStringLiteral("Apellido1")) + u' ' + texto(QStringLiteral("Apellido2")) + u' ' + texto(QStringLiteral("Nombre"));
    } else {
        v = texto(l.Campo);
    }
    colocar(v);
}

void CampoPatrimonio::textoPersonaIglesia() {
    const LineaDiseno& l = linea();
    const int slot = l.Tabla;
    QString v;
    // For a member's return only person row 0 is read; other slots go on with an empty value and
    // end in the line's own table below.
    if (!(f_.titular == calc::Persona::Miembro && slot != 0)) leerPersona(slot, v);
    if (Recortar(v).isEmpty() && slot == 0 && f_.personas.pareja == 1) leerPersona(1, v);
    if (l.Campo == u"Iglesia") {
        v = LetraDeValor(v);
        // "3" is accepted beside the line's own comparison value, so lines with different
        // comparison values are all marked by it.
        if (v != l.ValorComparar && v != u"3") return colocarVacio();
        v = l.ValorSalida;
    }
    const QString t = Recortar(v);
    // A "0" counts as missing too. If the table has no current row, leer leaves v as it was.
    if (t.isEmpty() || t == u"0") leer(tablaLinea(), l.Campo, v);
    if (l.Campo.startsWith(QStringLiteral("Telefono")) || l.Campo.startsWith(QStringLiteral("Movil")))
        v = FormatearCampoAEAT(v, FormatoLinea::Telefono, l.Longitud, 0);
    colocar(v);
}

// Writes the region, the civil status or the property regime. The line's table is read first, the
// person rows may then replace the value, and the partner's civil status is settled last, so the
// order of the steps decides which source wins.
void CampoPatrimonio::comunidadEstadoCivil() {
    const LineaDiseno& l = linea();
    const int slot = l.Tabla;
    // The matrimonial property regime is a married declarant's: the others
    // file none, and need not have chosen one.
    if (l.Campo == u"RegimenEconomico" &&
        LeerEstadoCivil(tabla(slot::Contribuyentes).texto(QStringLiteral("EstadoCivil"))) != EstadoCivil::Casado)
        return;
    QString v;
    leer(tablaLinea(), l.Campo, v, true);
    if (l.Campo == u"ComunidadAutonoma") {
        leerPersona(slot, v);
        // With a ValorSalida the line is a yes or no mark on one region and ends here; without it
        // the region itself goes on to the steps below.
        if (!l.ValorSalida.isEmpty()) {
            colocar(v == l.ValorComparar ? QStringLiteral("1") : QStringLiteral("0"));
            return;
        }
    } else {
        // A blank counts as "S"; otherwise the value is cut to its letter.
        v = v.isEmpty() ? QStringLiteral("S") : LetraDeValor(v);
    }
    if (f_.titular == calc::Persona::Miembro) {
        if (!f_.personas.fila(slot) || l.Campo == u"RegimenEconomico") return;
        leerPersona(slot, auxiliar_);
        // The person row overrides the table when it is filled; the partner's row is used only if
        // the value is still blank.
        if (!Recortar(auxiliar_).isEmpty()) v = auxiliar_;
        if (Recortar(v).isEmpty() && slot == 0 && f_.personas.pareja == 1) leerPersona(1, v);
    }
    if (l.Campo == u"EstadoCivil" && f_.titular == calc::Persona::Conyuge) {
        QString periodo;
        // In the partner's return a filled PeriodoImpositivo gives "C" as civil status, whatever
        // was read before.
        if (leer(tabla(slot::ConyugeMiembros), QStringLiteral("PeriodoImpositivo"), periodo) && !Recortar(periodo).isEmpty())
            v = QStringLiteral("C");
    }
    // The civil status is written as it is; the other columns change the comparison value into
    // ValorSalida.
    colocar(l.Campo == u"EstadoCivil" || v != l.ValorComparar ? v : l.ValorSalida);
}

void CampoPatrimonio::cuentaDomiciliacion() {
    const LineaDiseno& l = linea();
    // A charge to an account (2) names the account as a direct debit (3) does.
    const Moneda pago = casilla(1210);
    // With 0 or 1 in box 1210 no account is named, and the field is blanked.
    if (pago == 0 || pago == 1) return colocarVacio();
    QString v;
    // Above 1, Tabla is read as the line's table; 0 and 1 are passed on as person slots.
    if (l.Tabla > 1) {
        leer(tablaLinea(), l.Campo, v);
    } else {
        // Every part from one row: parts of two accounts make none.
        const db::Recordset* rs = f_.personas.filaCuenta(l.Tabla);
        if (!rs) return;
        leer(*rs, l.Campo, v);
    }
    if (!Recortar(v).isEmpty()) colocar(v);
}

// Writes the epigraph held as a number in a box, which has lost any leading zero. The order
// matters: the last digit is dropped first, then the zero is restored, and the point is put in
// last, by the length reached so far.
void CampoPatrimonio::epigrafe() {
    LineaDiseno& l = linea();
    const Moneda c = c5();
    if (c <= 0) return;
    const FormatoLinea letraAntes = l.Formato;
    const int longitudAntes = l.Longitud;
    QString v = CifrasCasilla(c);
    if (epigrafeLargo(v)) v.chop(1);
    // These are text comparisons, so "4215" would also fall in the range; the size test keeps it
    // out. "421" becomes "0421" unless the box two numbers lower holds 5.
    if (v >= u"421" && v <= u"425" && v.size() == 3 && casilla(l.Casilla - 2) != 5) v = u'0' + v;
    if (v.size() == 2) {
        l.Formato = FormatoLinea::Numero;
        l.Longitud = 3;
    }
    // On page 8 "0421" is written "042.1" and "6594" is written "659.4".
    if (pagina_ == 8 && v.size() == 4) v = v.left(3) + u'.' + v.right(1);
    colocar(v);
    // Restored after placing, since the placing steps read the letter and length from the line.
    // The layout line must not keep this value's settings.
    l.Formato = letraAntes;
    l.Longitud = longitudAntes;
}

void CampoPatrimonio::sumaCasillas() {
    const Moneda suma = c5() + c9();
    const QString v = textoImporte(suma);
    // The "D" formatting reads box c5: it is to write the sum.
    if (letra() == FormatoLinea::Decimal) ponerCasilla(linea().Casilla, suma);
    colocar(v);
}

// Writes an identification field of a person. It reads the person's row, fills a missing value
// from another row or table, turns mark lines into "1" or "0", and then applies the rules of
// particular columns. Each step works on what the one before left in v.
void CampoPatrimonio::identificacion() {
    const LineaDiseno& l = linea();
    const int slot = l.Tabla;
    const QString& campo = l.Campo;
    // What is written when the person has no rows: "0" for a numeric line, else a blank.
    QString v = esNumerica() ? QStringLiteral("0") : QString();
    if (!f_.personas.fila(slot)) return (void)colocar(v);
    leerPersona(slot, v);
    const auto vacio = [](const QString& t) { return Recortar(t).isEmpty() || Recortar(t) == u"0"; };
    // Another person's value stands in for a missing one, but for the sex: a
    // person's own choice.
    if (l.Casilla2 == 0 && vacio(v) && campo != u"Sexo") {
        // Address columns that are not looked for in a member's own table: when they are missing
        // from the person rows they stay missing.
        static const QStringList kDirecciones = {
            QStringLiteral("DomicilioX"),          QStringLiteral("OtrosDatosHabitualX"), QStringLiteral("MunicipioX"),
            QStringLiteral("PoblacionX"),          QStringLiteral("ProvinciaX"),          QStringLiteral("DomicilioExtranjero"),
            QStringLiteral("OtrosDatosExtranjero"), QStringLiteral("PoblacionExtranjero"), QStringLiteral("CodigoPostalExtranjero"),
            QStringLiteral("ProvinciaExtranjero"), QStringLiteral("PaisExtranjero")};
        // Slot 1 falls back to slot 0, and any other slot to the next one, so the first two stand
        // in for each other. The member's table is tried only when there is no next slot.
        if (slot == 1) {
            leerPersona(0, v);
        } else if (f_.personas.tiene(slot + 1)) {
            leerPersona(slot + 1, v);
        } else if (f_.titular == calc::Persona::Miembro) {
            // A member's own row lacks what the taxpayer's record gives.
            db::Recordset& rs = tablaLinea();
            if (campo == u"CodigoProvincia") {
                QString cp;
                // The province is the first two characters of the postcode: "28013" gives "28". A
                // text of one or two characters is used whole.
                if (leer(rs, QStringLiteral("CodigoPostal"), cp)) v = cp.size() >= 3 ? cp.left(2) : cp;
            } else if (campo == u"Nacionalidad1") {
                QString n;
                if (leer(rs, QStringLiteral("Nacionalidad"), n)) v = n.isEmpty() ? QStringLiteral("0") : LetraDeValor(n);
            } else if (!kDirecciones.contains(campo)) {
                leer(rs, campo, v);
            }
        }
    }
    // Runs after the fallbacks, so box 137 decides only when no source gave a nationality.
    if (campo == u"Nacionalidad1" && vacio(v)) v = casilla(137) == 1 ? QStringLiteral("1") : QStringLiteral("0");
    if (!l.ValorSalida.isEmpty()) {
        if (campo == u"Sexo") {
            // What the adviser chose: never presumed.
            if (LetraDeValor(v).isEmpty()) {
                const db::Recordset* fila = f_.personas.fila(slot);
                // The row's table is recognised by its columns: one with Parentesco holds members,
                // which tells the message which screen to name.
                const bool miembro = fila && fila->columnas().contains(QStringLiteral("Parentesco"), Qt::CaseInsensitive);
                throw ErrorPaso(QStringLiteral("El sexo está en blanco y no se presume: elija «Hombre» o «Mujer» en %1.")
                                    .arg(CampoEnPantalla(miembro ? QStringLiteral("MiembrosUF")
                                                                 : QStringLiteral("Contribuyentes"),
                                                         QStringLiteral("Sexo"))));
            }
            return (void)colocar(LetraDeValor(v));
        }
        // An empty Solicitud is not settled here and goes on to the general comparison below.
        if (campo == u"Solicitud" && !v.isEmpty())
            return (void)colocar(LetraDeValor(v) == u"2" && l.ValorComparar == u"2" ? QStringLiteral("1") : QStringLiteral("0"));
        // "1" needs both a match with the comparison value and "X" as ValorSalida; a match with
        // another ValorSalida gives "0".
        v = v == l.ValorComparar && l.ValorSalida == u"X" ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (campo.startsWith(QStringLiteral("Telefono")) || campo.startsWith(QStringLiteral("Movil")))
        v = FormatearCampoAEAT(v, FormatoLinea::Telefono, l.Longitud, 0);
    if (campo.toUpper() == u"EMAIL" && (l.Casilla == 0 || l.Casilla == 1)) {
        // The address goes in one of two places; the second stays empty
        // when the first was written.
        const int desde = l.Casilla == 0 ? 86 : 76;
        // `desde` counts positions from 1 and mid from 0, hence the -1. The line with Casilla 0
        // looks at the 50 characters from 86 and the other at those from 76, in the record as
        // filled so far.
        if (!Recortar(registro_.mid(desde - 1, 50)).isEmpty()) v.clear();
    }
    if (campo == u"Discapacidad") {
        const QString grado = v;
        if (grado.size() < 2 || grado <= u"32") {
            v = QStringLiteral("0");
        } else if (l.Longitud == 1) {
            // A field one character long takes the band; a longer one keeps the degree itself. In
            // both, up to "32" is "0".
            QString ayuda;
            leer(*f_.personas.fila(slot), QStringLiteral("AyudaTercerasPersonas"), ayuda);
            v = bandaDiscapacidad(grado, ayuda == u"Sí");
        }
    }
    colocar(v);
}

// Subtracts the first box from the second: 500 less 200 places 300. A zero difference writes
// nothing and does not mark the page as having data.
void CampoPatrimonio::diferencia() {
    const Moneda importe = c9() - c5();
    if (importe.esCero()) return;
    // datos_ refers to the caller's flag, so setting it here reports data for a difference of
    // either sign.
    datos_ = true;
    colocar(textoImporte(importe));
}

// Only the declarant's and the partner's returns read the table; the rest place a blank. Casilla
// chooses the form: 1 a mark, 2 the country code, 3 a mark for Spain.
void CampoPatrimonio::paisResidencia() {
    const LineaDiseno& l = linea();
    QString v;
    if (f_.titular == calc::Persona::Declarante || f_.titular == calc::Persona::Conyuge) {
        db::Recordset& rs = tablaLinea();
        leer(rs, l.Campo, v);
        v = Recortar(v);
        switch (l.Casilla) {
        case 1: {
            QString pais;
            leer(rs, QStringLiteral("PaisResidencia"), pais);
            // "1" needs a country of residence together with "0" or "00" in the line's own column.
            v = !Recortar(pais).isEmpty() && (v == u"0" || v == u"00") ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
        // Spain is left blank here and marked in case 3 instead, in upper or lower case alike.
        case 2: v = v.toUpper() == u"ES" ? QString() : v.toUpper(); break;
        case 3: v = v.toUpper() == u"ES" ? QStringLiteral("1") : QStringLiteral("0"); break;
        default: break;
        }
    }
    colocar(v);
}

void CampoPatrimonio::textoResultado() {
    const Moneda b90 = casilla(90);
    QString v;
    // Blank when box 90 is negative with box 253 at 3, or when boxes 90 and 1793 are both zero. In
    // the other cases the person's text is written.
    if (!((b90 < 0 && casilla(253) == 3) || (b90.esCero() && casilla(1793).esCero()))) {
        leerPersona(linea().Tabla, v, true);
        v = Recortar(v);
        // The line's own table stands in only for a negative box 90.
        if (v.isEmpty() && b90 < 0) leer(tablaLinea(), linea().Campo, v, true);
    }
    colocar(v);
}

void CampoPatrimonio::nifBuscado() {
    const Moneda c = c5();
    if (c <= 0) return;
    // The second box holds the number of the table to search, so one layout line can serve items
    // of several tables.
    const int numero = static_cast<int>(std::llround(c9().d()));
    db::Recordset& rs = tabla(numero);
    if (!rs.seek(QStringLiteral("="), {f_.codigo, std::llround(c.d())})) return;
    QString v;
    leer(rs, QStringLiteral("Nif"), v);
    v = Recortar(v);
    // NifAtribucion is tried only for CapitalInmobiliario; the non-resident's identification comes
    // last for every table. If all are blank nothing is written.
    if (v.isEmpty() && numero == slot::CapitalInmobiliario) {
        leer(rs, QStringLiteral("NifAtribucion"), v);
        v = Recortar(v);
    }
    if (v.isEmpty()) leer(rs, QStringLiteral("IdentificacionNoResidente"), v);
    if (!v.isEmpty()) colocar(v);
}

void CampoPatrimonio::cuentaCasilla() {
    const Moneda c = c5();
    // Either box is enough to go on: with box 1793 positive, an empty account box is written as
    // zeros, "ES00" for part 1.
    if (c <= 0 && casilla(1793) <= 0) return;
    QString v;
    // Casilla2 is the part of the account, each with its fixed width. The zeros restore what a
    // number cannot keep: 49 gives "ES49" in part 1 and "0049" in part 2.
    switch (linea().Casilla2) {
    case 1: v = QStringLiteral("ES") + cifrasConCeros(c, 2); break;
    case 2: v = cifrasConCeros(c, 4); break;
    case 3: v = cifrasConCeros(c, 2); break;
    case 4: v = cifrasConCeros(c, 10); break;
    default: break;
    }
    colocar(v);
}

void CampoPatrimonio::cuentaCompleta() {
    const Moneda c = c5();
    if (c <= 0) return;
    // Joins the parts into the 24 characters of a Spanish IBAN: "ES", two check digits, then 4, 4,
    // 2 and 10 digits. The fixed widths keep every part in its place when its box has lost leading
    // zeros.
    colocar(QStringLiteral("ES") + cifrasConCeros(c, 2) + cifrasConCeros(casilla(1853), 4) + cifrasConCeros(casilla(1854), 4) +
            cifrasConCeros(casilla(1855), 2) + cifrasConCeros(casilla(1858), 10));
}

}  // namespace vex::presentacion::patrimonio
