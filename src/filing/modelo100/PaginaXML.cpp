// The page fields of the modelo 100 document: the value of one layout line
// from a box, a column of a database row, a literal of the layout or a
// special code, handed to the element writer.
#include "base/FormatoEs.h"
#include "base/Normalizar.h"
#include "filing/FormatearCampo.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"

namespace vex::presentacion::m100 {

namespace {

constexpr int kSinRegistroActual = 3021;
constexpr int kSlotAutonomicas = slot::Autonomicas;

// The line's value from the filer's or the partner's identification row
// (letter "A", slot 0 or 1); false when the line ends without writing.
bool valorPersona(Documento& d, const LineaDiseno& l, QString& v) {
    const int s = l.Tabla;
    if (!d.hayIdentificacion(s)) return false;
    leerCampo(d.identificacion[static_cast<std::size_t>(s)], l.Campo, v);
    v = v.trimmed();
    // A missing second surname is not written, so its element is not removed either.
    if (l.Campo == u"Apellido2" && v.isEmpty()) return false;
    if (v.isEmpty() && s == 0 && d.conyugeParticipa && d.hayIdentificacion(1)) leerCampo(d.identificacion[1], l.Campo, v);
    db::Recordset& contribuyente = d.tablas[slot::Contribuyentes];
    if (v.isEmpty() && s == 0 && l.Campo == u"RepresentanteApeNombre") {
        QString a1, a2, n;
        leerCampo(contribuyente, QStringLiteral("RepresentanteApellido1"), a1);
        leerCampo(contribuyente, QStringLiteral("RepresentanteApellido2"), a2);
        leerCampo(contribuyente, QStringLiteral("RepresentanteNombre"), n);
        v = a1 + u' ' + a2 + u' ' + n;
    } else if (v.isEmpty() && s == 0 && l.Campo.startsWith(u"Represen")) {
        leerCampo(contribuyente, l.Campo, v);
    }
    v = NormalizarTexto(v);
    if (v == u"0") v.clear();
    return true;
}

// Letter "N" on an identification row: "0" without one; an empty value of
// the filer's row taken from the partner's when a spouse takes part.
QString numeroPersona(Documento& d, const LineaDiseno& l) {
    const int s = l.Tabla;
    if (!d.hayIdentificacion(s)) return QStringLiteral("0");
    QString v;
    leerCampo(d.identificacion[static_cast<std::size_t>(s)], l.Campo, v);
    if (v.trimmed().isEmpty() && s == 0 && d.conyugeParticipa && d.hayIdentificacion(1))
        leerCampo(d.identificacion[1], l.Campo, v);
    return v;
}

// A box shown with its decimals, or as a whole number where column 7 asks
// for seven digits and the amount has no cents.
QString decimalCasilla(Moneda m, int longitudMaxima) {
    if (longitudMaxima == 7 && m.raw() % Moneda::Escala == 0)
        return (m.esCero() ? QString() : QString::number(m.raw() / Moneda::Escala)).rightJustified(13, u' ');
    return importeAlineado(m);
}

// The ordinary path of a line (layout column 3 empty, or "C+-").
void lineaOrdinaria(Documento& d, Bloque& b, int pagina, int linea) {
    LineaDiseno& l = d.linea(pagina, linea);
    const int tabla = l.Tabla;
    // The regional deductions are never read by an ordinary line.
    if (tabla == kSlotAutonomicas) {
        if (l.Formato == FormatoLinea::Numero) EscribirValor(d, b, pagina, linea, QStringLiteral("0"));
        return;
    }
    if (!l.ValorSalida.isEmpty()) {
        QString columna;
        leerCampoNoNulo(d.tablas[tabla], l.Campo, columna);
        QString v;
        if (columna == l.ValorComparar) v = l.Formato == FormatoLinea::Numero ? QStringLiteral("1") : l.ValorSalida;
        EscribirValor(d, b, pagina, linea, v);
        return;
    }
    if (l.Casilla > 0 && l.Formato == FormatoLinea::Numero) {
        const Moneda m = casilla(b.casillas, l.Casilla);
        EscribirValor(d, b, pagina, linea, m.esCero() ? QString() : importeAlineado(m));
        return;
    }
    QString v;
    const FormatoLinea letra = l.Formato;
    if (letra == FormatoLinea::Texto) {
        if (tabla <= 1) {
            if (!valorPersona(d, l, v)) return;
        } else {
            leerCampo(d.tablas[tabla], l.Campo, v);
        }
    } else if (letra == FormatoLinea::PorcentajeCifras) {
        v = importeAlineado(Moneda(casilla(b.casillas, l.Casilla) * 100.0));
        if (v.trimmed() == u"0,00") return;
    } else if (letra == FormatoLinea::Decimal) {
        v = decimalCasilla(casilla(b.casillas, l.Casilla), l.LongitudMaxima);
    } else if (letra == FormatoLinea::Mayusculas) {
        v = TextoImporte(casilla(b.casillas, l.Casilla));
        l.Longitud = 13;
        l.Formato = FormatoLinea::Numero;
        if (v == u"99") {
            v = QStringLiteral("VARIOS");
            l.Formato = FormatoLinea::Texto;
        }
    } else if (letra == FormatoLinea::Numero) {
        if (tabla <= 1) {
            v = numeroPersona(d, l);
        } else {
            v = QStringLiteral("0");
            db::Recordset& rs = d.tablas[tabla];
            if (!rs.noEncontrado()) leerCampoNoNulo(rs, l.Campo, v);
        }
    } else {
        return;  // "F" and the letters of no field
    }
    EscribirValor(d, b, pagina, linea, v);
}

void procesarLinea(Documento& d, Bloque& b, int pagina, int linea) {
    LineaDiseno& l = d.linea(pagina, linea);
    if (!l.CodigoEspecial.isEmpty()) {
        if (l.CodigoEspecial != u"C+-") {
            // A code the table does not hold ("bbbb", "0000" among them) writes nothing.
            const auto accion = TablaCodigosEspeciales().find(l.CodigoEspecial);
            if (accion != TablaCodigosEspeciales().end()) {
                CampoEspecial c{d, b, pagina, linea};
                accion->second(c);
            }
            return;
        }
        l.Formato = l.Formato == FormatoLinea::Texto ? FormatoLinea::Numero : FormatoLinea::Texto;
    }
    lineaOrdinaria(d, b, pagina, linea);
}

}  // namespace

void GenerarPaginaXML(Documento& d, Bloque& b, int pagina, int linea) {
    const auto titulo = [&] { return QStringLiteral("Rutina Generador de impresión pagina: %1,%2").arg(pagina).arg(linea); };
    QString motivo;
    const bool hecho = PasoReintentable(titulo, QString(), [&] {
        try {
            procesarLinea(d, b, pagina, linea);
        } catch (const db::ErrorBD& e) {
            // No current row inside a routine called for the line: the rest
            // of that call is abandoned and the line writes nothing.
            if (e.codigo() != kSinRegistroActual) throw;
        }
    }, motivo);
    if (!hecho) {
        d.fallo = true;
        d.motivoFallo = QStringLiteral("página %1, línea %2 del diseño: %3").arg(pagina).arg(linea + 1).arg(motivo);
        // A value read from a column is the adviser's to correct.
        if (const QString campo = CampoDeLinea(d, d.linea(pagina, linea)); !campo.isEmpty()) {
            if (!d.motivoFallo.endsWith(u'.')) d.motivoFallo += u'.';
            d.motivoFallo += QStringLiteral(" Corrija %1.").arg(campo);
        }
    }
}

void EscribirValor(Documento& d, Bloque& b, int pagina, int linea, QString valor) {
    const LineaDiseno& l = d.linea(pagina, linea);
    const QString v = valor.trimmed();
    if (!v.isEmpty() && valor != u"0") {
        if (l.Formato == FormatoLinea::Numero || l.Formato == FormatoLinea::Decimal || l.Formato == FormatoLinea::PorcentajeCifras) {
            // Keeping only the last digits would file another amount.
            if (l.LongitudMaxima > 0 && v.size() > l.LongitudMaxima) throw ValorNoCabe(v, l.LongitudMaxima);
        } else if (l.Formato == FormatoLinea::Fecha) {
            const QDate fecha = leerFecha(v);
            if (!fecha.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(v));
            valor = fecha.toString(QStringLiteral("dd/MM/yyyy"));
        }
    }
    ValorCodigoB(d, b, valor, pagina, linea);
}

}  // namespace vex::presentacion::m100
