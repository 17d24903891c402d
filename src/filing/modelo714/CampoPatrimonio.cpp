// The page field generator of the modelo 714 file: the value of one layout
// line (a box, a column of a person row or of a declaration table, a literal
// of the layout), shaped, formatted and written into the page record at the
// line's position and length. Values are texts with the decimal comma, as
// the formatters take them.
#include "filing/modelo714/CampoPatrimonioInt.h"

#include "base/FormatoEs.h"
#include "base/Normalizar.h"
#include "base/Textos.h"
#include "db/ReportarError.h"
#include "filing/FormatearCampo.h"
#include "filing/ValoresPresentacion.h"

#include <cmath>
#include <optional>

namespace vex::presentacion::patrimonio {

namespace {

// Amount texts are aligned to this width before formatting; a longer one makes AlinearDerecha
// throw ValorNoCabe instead of losing digits.
constexpr int kAnchoImporte = 13;
constexpr int kLineasSinDatos = 2;  // the first lines of a page never say it holds data

}  // namespace

// Pads on the left up to n characters. A longer text passes only if the surplus on its left is
// blank: with n = 5, "  12,50" becomes "12,50", while "123,45" throws ValorNoCabe because the "1"
// would be lost.
QString AlinearDerecha(const QString& texto, int n) {
    if (texto.size() <= n) return texto.rightJustified(n, u' ');
    if (!Recortar(texto.left(texto.size() - n)).isEmpty()) throw ValorNoCabe(texto, n);
    return texto.right(n);
}

// Columns count from 1. The value overwrites characters in place, so the record keeps its length:
// in a record of 10, "ABC" at column 9 writes just "AB". A value shorter than the field leaves the
// remaining characters as they were, and a column outside the record writes nothing.
void EscribirEn(QString& texto, int columna, const QString& valor, int longitud) {
    const qsizetype desde = columna - 1;
    if (desde < 0 || desde >= texto.size()) return;
    const qsizetype n = std::min<qsizetype>({longitud, valor.size(), texto.size() - desde});
    if (n > 0) texto.replace(desde, n, valor.left(n));
}

QString CifrasCasilla(Moneda importe) { return QString::number(std::llround(importe.d())); }

// Blank text counts as 0 and text that is no number throws ErrorPaso. Halves round away from zero,
// so "2,5" gives 3 and "-2,5" gives -3.
qint64 EnteroDe(const QString& texto) {
    const QString t = Recortar(texto);
    if (t.isEmpty()) return 0;
    double v = 0;
    if (!leerImporte(t, &v)) throw ErrorPaso(QStringLiteral("«%1» no es un número.").arg(t));
    return std::llround(v);
}

// Runs the step under conReintento and returns false with a reason in `motivo` when it does not
// complete. ValorNoCabe takes another way: it is held inside the step and thrown to the caller
// afterwards, so callers must expect both outcomes.
bool PasoConReintento(const QString& rutina, const QString& que, const std::function<void()>& paso, QString& motivo) {
    std::optional<ValorNoCabe> noCabe;
    QString causa;
    const bool hecho = conReintento(QString(), rutina, QString(), [&] {
        try {
            paso();
        } catch (const ValorNoCabe& e) {
            // Swallowed here so that conReintento sees a step that ended normally and does not
            // handle it as a failure.
            noCabe = e;
        } catch (const std::exception& e) {
            // The report goes to the error window and Error.Txt; the reason
            // the run gives must still say what was wrong.
            causa = QString::fromUtf8(e.what()).trimmed();
            throw;
        }
    });
    // Must come before the test of `hecho`, since a held ValorNoCabe let the step end normally.
    if (noCabe) throw *noCabe;
    if (hecho) return true;
    if (!causa.isEmpty() && !causa.endsWith(u'.')) causa += u'.';
    motivo = (causa.isEmpty() ? QString() : causa + u' ') + QStringLiteral("No se ha podido generar %1.").arg(que);
    return false;
}

// Handles one layout line, not a whole page. An ordinary failure sets `fallo` and `motivo` in the
// shared file state, while a ValorNoCabe passes through to the caller.
void GenerarPagina714(Fichero714& f, int pagina, int indice, QString& registro, bool& hayDatos) {
    const QString titulo = QStringLiteral("Rutina Generador de impresión pagina: %1,%2").arg(pagina).arg(indice);
    const QString que = QStringLiteral("el campo de la posición %1 de la página %2")
                            .arg(f.diseno.linea(pagina, indice).Posicion)
                            .arg(pagina);
    if (!PasoConReintento(titulo, que, [&] { CampoPatrimonio(f, pagina, indice, registro, hayDatos).generar(); }, f.motivo))
        f.fallo = true;
}

// The reference leads into the shared layout, so a change of letter made through it is seen by the
// later steps of the same field and stays in the layout.
LineaDiseno& CampoPatrimonio::linea() const {
    return f_.diseno.pagina(pagina_).at(static_cast<std::size_t>(indice_));
}

// A box number outside the table reads as a default Moneda, and ponerCasilla ignores a write to
// one, so callers need no range check.
Moneda CampoPatrimonio::casilla(int n) const {
    return n >= 0 && n < static_cast<int>(f_.casillas.size()) ? f_.casillas[static_cast<std::size_t>(n)] : Moneda();
}

void CampoPatrimonio::ponerCasilla(int n, Moneda valor) {
    if (n >= 0 && n < static_cast<int>(f_.casillas.size())) f_.casillas[static_cast<std::size_t>(n)] = valor;
}

db::Recordset& CampoPatrimonio::tabla(int numero) const { return f_.tablas[numero]; }

// False means there was no current row, and `valor` then keeps what the caller put in it; several
// callers rely on that for their default. With `sinNulo` a Null column throws ErrorPaso, and other
// database errors go on to the caller.
bool CampoPatrimonio::leer(const db::Recordset& rs, const QString& columna, QString& valor, bool sinNulo) const {
    try {
        if (sinNulo && rs.esNulo(columna))
            throw ErrorPaso(QStringLiteral("La columna %1 está vacía (Null).").arg(columna));
        valor = TextoCampo(rs, columna);
        return true;
    } catch (const db::ErrorBD& e) {
        if (e.codigo() == 3021) return false;  // no current row: the read is skipped
        throw;
    }
}

bool CampoPatrimonio::leerPersona(int slot, QString& valor, bool sinNulo) const {
    const db::Recordset* rs = f_.personas.fila(slot);
    return rs && leer(*rs, linea().Campo, valor, sinNulo);
}

// The key starts with the declaration's `codigo`, so callers pass just the key values that follow
// it.
bool CampoPatrimonio::buscar(const QVariantList& claves) {
    return tablaLinea().seek(QStringLiteral("="), QVariantList{f_.codigo} + claves);
}

QString CampoPatrimonio::textoImporte(Moneda importe) const { return AlinearDerecha(FormatoImportes(importe), kAnchoImporte); }

bool CampoPatrimonio::esNumerica() const { return letra() == FormatoLinea::Numero || letra() == FormatoLinea::Fecha; }

// The order of the tests decides: special code, regional table, literal, box amount, and last the
// format letter. A line with both an output literal and a box is therefore treated as a literal.
void CampoPatrimonio::generar() {
    LineaDiseno& l = linea();
    if (!l.CodigoEspecial.isEmpty()) {
        if (l.CodigoEspecial != u"C+-") {
            especial();
            return;
        }
        // "C+-" swaps the letter and goes on through the ordinary path: text becomes number, and
        // any other letter becomes text. The change is made in the layout line itself because
        // colocar and formatear read the letter from there.
        l.Formato = l.Formato == FormatoLinea::Texto ? FormatoLinea::Numero : FormatoLinea::Texto;
    }
    // The regional table is never read by this file.
    if (l.Tabla == slot::Autonomicas) {
        if (l.Formato == FormatoLinea::Numero) colocar(QStringLiteral("0"));
        return;
    }
    if (!l.ValorSalida.isEmpty()) return literal();
    if (l.Casilla > 0 && l.Formato == FormatoLinea::Numero) return importeCasilla();
    const FormatoLinea le = l.Formato;
    // Table numbers 0 and 1 are person slots; from 2 on they are declaration tables.
    if (le == FormatoLinea::Texto) return l.Tabla <= 1 ? textoPersona() : texto();
    if (le == FormatoLinea::PorcentajeCifras) return porcentaje();
    if (le == FormatoLinea::Decimal) return decimal();
    if (le == FormatoLinea::Mayusculas) return tresDecimales();
    if (le == FormatoLinea::Numero) return numero();
    // "F" and any other letter write nothing.
}

// No match, or no current row, still goes through colocar with an empty value, so a numeric field
// receives "0" instead of being skipped.
void CampoPatrimonio::literal() {
    const LineaDiseno& l = linea();
    QString leido;
    QString valor;
    if (leer(tablaLinea(), l.Campo, leido) && leido == l.ValorComparar)
        valor = l.Formato == FormatoLinea::Numero ? QStringLiteral("1") : l.ValorSalida;
    colocar(valor);
}

void CampoPatrimonio::importeCasilla() {
    const Moneda importe = c5();
    if (importe.esCero()) return colocarVacio();
    // Set here directly because marcarDatos ignores the first lines of a page; a nonzero box
    // amount counts as data on those too.
    datos_ = true;
    colocar(textoImporte(importe));
}

// A blank value or a lone comma writes nothing, so the record keeps its earlier content at that
// position.
void CampoPatrimonio::texto() {
    QString valor;
    leer(tablaLinea(), linea().Campo, valor);
    const QString t = Recortar(valor);
    if (!t.isEmpty() && t != u",") colocar(valor);
}

// An empty value is looked for in turn: the line's own slot, then slot 1 if the line is for slot 0
// and there is a couple, then the taxpayer table for the representative's columns. Without a row
// for the line's slot nothing is tried.
void CampoPatrimonio::textoPersona() {
    const LineaDiseno& l = linea();
    const int slot = l.Tabla;
    QString valor;
    if (!leerPersona(slot, valor)) return;
    valor = Recortar(valor);
    // A missing second surname leaves the field blank.
    if (l.Campo == u"Apellido2" && valor.isEmpty()) return;
    if (valor.isEmpty() && slot == 0 && f_.personas.pareja == 1) leerPersona(1, valor);
    if (Recortar(valor).isEmpty() && slot == 0) {
        db::Recordset& contribuyente = tabla(slot::Contribuyentes);
        if (l.Campo == u"RepresentanteApeNombre") {
            QString a1, a2, n;
            leer(contribuyente, QStringLiteral("RepresentanteApellido1"), a1);
            leer(contribuyente, QStringLiteral("RepresentanteApellido2"), a2);
            leer(contribuyente, QStringLiteral("RepresentanteNombre"), n);
            // Three empty parts still give two blanks, which is why the last test trims before
            // deciding whether to write.
            valor = a1 + u' ' + a2 + u' ' + n;
        } else if (l.Campo.startsWith(QStringLiteral("Represen"))) {
            leer(contribuyente, l.Campo, valor);
        }
    }
    valor = NormalizarTexto(valor);
    if (valor == u"0") valor.clear();
    const QString t = Recortar(valor);
    if (!t.isEmpty() && t != u",") colocar(valor);
}

void CampoPatrimonio::porcentaje() {
    // The box is read times 100 and keeps its value.
    const QString valor = textoImporte(Moneda::desdeRaw(c5().raw() * 100));
    if (Recortar(valor) != u"0,00") colocar(valor);
}

// With a maximum length of 7, whole amounts lose their decimals and zero becomes blank: 25 gives
// "25" and 25,50 gives "25,50". With another maximum length, 25 gives "25,00".
void CampoPatrimonio::decimal() {
    const Moneda importe = c5();
    const bool entero = importe.raw() % Moneda::Escala == 0;
    QString valor;
    if (entero && linea().LongitudMaxima == 7) valor = importe.esCero() ? QString() : CifrasCasilla(importe);
    else valor = FormatoImportes(importe);
    colocar(AlinearDerecha(valor, kAnchoImporte));
}

void CampoPatrimonio::tresDecimales() {
    // Five characters hold one integer digit, the comma and three decimals, as in "1,250"; a
    // longer text throws ValorNoCabe.
    QString valor = AlinearDerecha(formatearImporte(c5(), 3, false), 5);
    if (Recortar(valor) == u"0,000") {
        if (c9().esCero()) return;
        // Assigned after the alignment, since its six letters would not pass the width of 5.
        valor = QStringLiteral("VARIOS");
    }
    colocar(valor);
}

void CampoPatrimonio::numero() {
    const LineaDiseno& l = linea();
    // Stays in place when the search found no row or there is no current one.
    QString valor = QStringLiteral("0");
    if (l.Tabla >= 2) {
        db::Recordset& rs = tablaLinea();
        if (!rs.noEncontrado()) leer(rs, l.Campo, valor);
    } else if (leerPersona(l.Tabla, valor) && Recortar(valor).isEmpty() && l.Tabla == 0 && f_.personas.pareja == 1) {
        leerPersona(1, valor);
    }
    colocar(valor);
}

// Shapes, applies the B-code, marks data, formats and writes, in that order. The mark comes before
// formatting because it compares with a plain "0", which padding could hide. Returns the text
// written, or the unformatted value if the B-code refused the field.
QString CampoPatrimonio::colocar(QString valor, bool desdeCodigoB) {
    if (!desdeCodigoB) preformar(valor);
    // A refused field leaves both the record and the data mark untouched.
    if (!aplicarCodigoB(valor)) return valor;
    marcarDatos(valor);
    if (Recortar(valor).isEmpty() && esNumerica()) valor = QStringLiteral("0");
    const QString escrito = formatear(valor);
    const LineaDiseno& l = linea();
    EscribirEn(registro_, l.Posicion, escrito, l.Longitud);
    return escrito;
}

void CampoPatrimonio::preformar(QString& valor) const {
    const QString t = Recortar(valor);
    // A plain "0" skips the checks, so an empty date given as "0" is not parsed as a date.
    if (t.isEmpty() || valor == u"0") return;
    const LineaDiseno& l = linea();
    if (l.Formato == FormatoLinea::Numero || l.Formato == FormatoLinea::Decimal || l.Formato == FormatoLinea::PorcentajeCifras) {
        // Keeping the last digits would file another amount.
        if (l.LongitudMaxima > 0 && t.size() > l.LongitudMaxima) throw ValorNoCabe(t, l.LongitudMaxima);
    } else if (l.Formato == FormatoLinea::Fecha) {
        const QDate d = leerFecha(t);
        if (!d.isValid()) throw ErrorPaso(QStringLiteral("«%1» no es una fecha.").arg(t));
        // The eight-digit form: 5 March 2024 becomes "05032024".
        valor = d.toString(QStringLiteral("ddMMyyyy"));
    }
}

// Returns false when the field must not be written. Codes without a branch keep the value, and so
// do codes whose table read finds no current row.
bool CampoPatrimonio::aplicarCodigoB(QString& valor) {
    LineaDiseno& l = linea();
    const QString& b = l.CodigoB;
    if (b.isEmpty()) return true;
    if (b == u"B001") {
        valor = f_.titular == calc::Persona::Miembro ? QStringLiteral("1") : ClaveEstadoCivil(Recortar(valor));
    } else if (b == u"B002") {
        valor = f_.titular.conjunta() ? QStringLiteral("2") : QStringLiteral("1");
    } else if (b == u"B003") {
        // As text, the blank that stands for "no" survives; under a numeric letter colocar would
        // turn it into "0".
        l.Formato = FormatoLinea::Texto;
        QString v;
        if (leer(tablaLinea(), l.Campo, v)) valor = (v == u"-1" || v == u"Sí") ? QStringLiteral("X") : QStringLiteral(" ");
    } else if (b == u"B004") {
        if (const db::Recordset* rs = f_.personas.fila(l.Tabla)) {
            QString a1, a2, n;
            leer(*rs, QStringLiteral("Apellido1"), a1);
            leer(*rs, QStringLiteral("Apellido2"), a2);
            leer(*rs, QStringLiteral("Nombre"), n);
            QString nombre = n.leftJustified(15, u' ', true);
            while (nombre.startsWith(u' ')) nombre.remove(0, 1);
            // Surnames are padded or cut to exactly 30 characters, so the name starts at position
            // 31. The name is cut to 15 before its leading blanks go, so it can end up shorter.
            valor = (a1 + u' ' + a2).leftJustified(30, u' ', true) + nombre;
        }
    } else if (b == u"B006") {
        valor = valor == u"X" ? QStringLiteral("6") : QStringLiteral("7");
    } else if (b == u"B007") {
        valor = f_.fecha;
    } else if (b == u"B009") {
        QString v;
        if (leer(tablaLinea(), l.Campo, v)) {
            if (Recortar(v).isEmpty()) {
                valor.clear();
            } else {
                const QDate d = leerFecha(v);
                if (!d.isValid()) throw ErrorPaso(QStringLiteral("«%1» no es una fecha.").arg(v));
                valor = d.toString(QStringLiteral("ddMMyy"));
            }
        }
    } else if (b == u"B011") {
        const QString t = Recortar(valor);
        if (t.isEmpty() || t == u"0") return false;
    } else if (b == u"B012") {
        if (!auxiliar_.isEmpty()) {
            valor = auxiliar_;
        } else {
            const qint64 n = std::llround(c5().d());
            // 1 gives "2", 2 gives "3" and 10 gives "1"; other positive values lose 2, so 3 gives
            // "1" and 5 gives "3". The case of 10 must be tested before that rule, which would
            // give "8".
            valor = n <= 0 ? QStringLiteral("0") : n == 1 ? QStringLiteral("2") : n == 2 ? QStringLiteral("3")
                  : n == 10 ? QStringLiteral("1") : QString::number(n - 2);
        }
    } else if (b == u"B013") {
        const Moneda c = c5();
        // In an individual return any positive value marks the first position, so " X" and "XX"
        // arise just in joint returns.
        if (!f_.titular.conjunta() && c > 0) valor = QStringLiteral("X ");
        else if (c == 1) valor = QStringLiteral("X ");
        else if (c == 2) valor = QStringLiteral(" X");
        else if (c == 3) valor = QStringLiteral("XX");
        else valor = QStringLiteral(" ");
    } else if (b == u"B014") {
        valor = c5() > 0 ? TextoImporte(c5()) : QString();
    } else if (b == u"B015") {
        // When both are positive, c9() wins and the result is "2".
        valor = c9() > 0 ? QStringLiteral("2") : c5() > 0 ? QStringLiteral("1") : QString();
    } else if (b == u"B017") {
        if (f_.titular == calc::Persona::Miembro || f_.personas.pareja == 0) return false;
        QString v;
        if (leer(tablaLinea(), l.Campo, v)) {
            const QString c = LetraDeValor(v);
            valor = c == u"G" ? QStringLiteral("5") : c == u"S" ? QStringLiteral("6") : QStringLiteral("7");
        }
    } else if (b == u"B018") {
        // Neither filler counts as data in marcarDatos.
        valor = esNumerica() ? QStringLiteral("0") : QStringLiteral(" ");
    }
    return true;
}

// Can set the page's data flag but never clears it. A decimal "0,00" is emptied instead of
// counted, except on the first lines of a page other than 9, which return before that.
void CampoPatrimonio::marcarDatos(QString& valor) {
    const QString t = Recortar(valor);
    if ((indice_ < kLineasSinDatos && pagina_ != 9) || t.isEmpty()) return;
    if (letra() == FormatoLinea::Decimal && t == u"0,00") valor.clear();
    else if (valor != u"0") datos_ = true;
}

// For decimals of length 4, 5, 6 or 9 the value passed in is not used: the text is built again
// from c5().
QString CampoPatrimonio::formatear(const QString& valor) const {
    const LineaDiseno& l = linea();
    if (l.Formato == FormatoLinea::Decimal) {
        // A rate, rebuilt from its box.
        const auto desdeCasilla = [&](FormatoLinea porcentaje, int enteros, int decimales) {
            // The extra character is for the comma: at length 5, 12,5 becomes " 12,50", read as
            // three integer digits and two decimals.
            const QString v = AlinearDerecha(formatearImporte(c5(), 2, true), l.Longitud + 1);
            return FormatearCampoAEAT(v, porcentaje, enteros, decimales);
        };
        if (l.Longitud == 4 || l.Longitud == 5 || l.Longitud == 9) return desdeCasilla(FormatoLinea::PorcentajeDecimales, l.Longitud - 2, 2);
        if (l.Longitud == 6) return desdeCasilla(FormatoLinea::PorcentajeCifras, l.Longitud - 4, 4);
        return valor;
    }
    // Goes out as it is, whatever its letter; EscribirEn still limits it to the field's length.
    if (l.Campo.toUpper() == u"TIPONUMERACION") return valor;
    return FormatearCampoAEAT(valor, l.Formato, l.Longitud, 0);
}

}  // namespace vex::presentacion::patrimonio
