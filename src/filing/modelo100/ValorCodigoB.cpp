// The element writer of the modelo 100 document: the last step of every
// field. It applies the line's B-code (layout column 14), formats the value,
// decides whether the line counts as written, puts the person blocks of
// pages 1 to 4 into their slots and replaces the line's placeholder, or
// removes the element that holds it when the value is empty.
#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/CodigoNif.h"
#include "filing/FormatearCampo.h"
#include "filing/TextoXML.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"


namespace vex::presentacion::m100 {

namespace {

const QString kFinLineaB = QString::fromLatin1(FinLinea);
// The first day of the fiscal year, from which B022 counts.
const QDate kInicioEjercicio(2024, 1, 1);
constexpr int kDiasEjercicio = 366;

// A value that must be present (B011, B017) is missing.
[[noreturn]] void faltaValor(const LineaDiseno& l) {
    throw ErrorDocumento(QStringLiteral("Falta un dato obligatorio del documento (%1).")
                             .arg(l.EtiquetaXML.isEmpty() ? QStringLiteral("casilla %1").arg(l.Casilla) : l.EtiquetaXML),
                         3);
}

// "B001" to "B032" (layout column 14) as their number; 0 for any other text.
int numeroCodigoB(const QString& codigo) {
    if (codigo.size() != 4 || codigo.at(0) != u'B') return 0;
    int n = 0;
    for (qsizetype i = 1; i < 4; ++i) {
        const char16_t c = codigo.at(i).unicode();
        if (c < u'0' || c > u'9') return 0;
        n = n * 10 + (c - u'0');
    }
    return n;
}

class CodigoB {
public:
    CodigoB(Documento& d, Bloque& b, LineaDiseno& l) : d_(d), b_(b), l_(l) {}

    // Applies the line's B-code to `v`; B003, B023, B024 and B029 change the
    // line's letter or mark in the layout, until it is next reloaded.
    void aplicar(QString& v) {
        switch (numeroCodigoB(l_.CodigoB)) {
        case 1: v = estadoCivil(v); break;
        case 2: v = d_.esConjunta() ? QStringLiteral("2") : QStringLiteral("1"); break;
        case 3: {
            l_.Formato = FormatoLinea::Texto;
            const QString f = campo();
            v = f == u"-1" || f == u"Sí" ? QStringLiteral("X") : QStringLiteral(" ");
            break;
        }
        case 4: v = nombrePersona(); break;
        case 6: v = v == u"X" ? QStringLiteral("6") : QStringLiteral("7"); break;
        case 9: v = fechaCorta(); break;
        case 11:
            if (v.trimmed().isEmpty() || v.trimmed() == u"0") faltaValor(l_);
            break;
        case 12: v = caja() > 0 ? b_.titular : QStringLiteral("0"); break;
        case 13: v = marcasTitulares(); break;
        case 14: v = caja() > 0 ? TextoImporte(caja()) : QString(); break;
        case 15:
            v.clear();
            if (caja() > 0) v = QStringLiteral("1");
            if (casilla(b_.casillas, l_.Casilla2) > 0) v = QStringLiteral("2");
            break;
        case 17: v = regimenEconomico(); break;
        case 18: v = cesion(); break;
        case 19: partePerceptor(v); break;
        case 20: v = calc::ClaveANif(casilla(b_.companeras, l_.Casilla)); break;
        case 21: {
            const Moneda m = casilla(b_.companeras, l_.Casilla);
            v = m.esCero() ? QStringLiteral("0") : importeAlineado(m);
            break;
        }
        case 22: v = diasDesde(v); break;
        case 23:
            if (casilla(b_.casillas, 1101) > 0 && (caja() > 0 || casilla(b_.casillas, l_.Casilla2) > 0))
                l_.Marca = QStringLiteral("1");
            break;
        case 24:
            if (!casilla(b_.casillas, l_.Casilla2).esCero()) l_.Marca = QStringLiteral("X");
            break;
        case 25: v = caja() > 0 ? QStringLiteral("NO") : QStringLiteral("SI"); break;
        case 26:
            if (!v.trimmed().isEmpty() && v.trimmed() != u".") v = QStringLiteral("1");
            if (!d_.esConjunta()) v.clear();
            break;
        case 27:
            if (casilla(b_.casillas, 2421) > 0 || casilla(b_.casillas, 2424) > 0 || casilla(b_.casillas, 2433) > 0 ||
                casilla(b_.casillas, 3250) == 1)
                v.clear();
            break;
        case 29:
            if (!caja().esCero()) {
                v = FormatearCampoXML(TextoImporte(caja()), l_.Formato, l_.Longitud, 0).rightJustified(2, u'0');
                l_.Formato = FormatoLinea::Texto;
            }
            break;
        case 30: {
            const Moneda m = caja();
            if (m > 0) v = m == 2 || m == 10 ? QStringLiteral("2") : m == 3 ? QStringLiteral("3") : TextoImporte(m - 2);
            break;
        }
        case 31:
            if (casilla(b_.casillas, l_.Casilla2).esCero()) v.clear();
            break;
        case 32: v = entidad(); break;
        default: break;  // B010, B028 and any other code leave the value as it is
        }
    }

private:
    Moneda caja() const { return casilla(b_.casillas, l_.Casilla); }
    // Column 6 of the row of TablasDeclaracion named by column 2, Null as "".
    QString campo() const {
        QString f;
        leerCampo(d_.tablas[l_.Tabla], l_.Campo, f);
        return f;
    }

    QString estadoCivil(const QString& v) const {
        return d_.esMiembro() ? QStringLiteral("1") : ClaveEstadoCivil(v);
    }

    QString nombrePersona() const {
        const db::Recordset& rs = d_.identificacion.at(static_cast<std::size_t>(l_.Tabla));
        QString a1, a2, n;
        leerCampo(rs, QStringLiteral("Apellido1"), a1);
        leerCampo(rs, QStringLiteral("Apellido2"), a2);
        leerCampo(rs, QStringLiteral("Nombre"), n);
        QString nombre = n.leftJustified(15, u' ', true);
        while (nombre.startsWith(u' ')) nombre.remove(0, 1);
        return (a1 + u' ' + a2).leftJustified(30, u' ', true) + nombre;
    }

    QString fechaCorta() const {
        QString f;
        leerCampo(d_.tablas[l_.Tabla], l_.Campo, f);
        if (f.trimmed().isEmpty()) return {};
        const QDate fecha = leerFecha(f.trimmed());
        if (!fecha.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(f.trimmed()));
        return fecha.toString(QStringLiteral("ddMMyy"));
    }

    QString marcasTitulares() const {
        const Moneda m = caja();
        if (!d_.esConjunta() && m > 0) return QStringLiteral("X ");
        if (m == 1) return QStringLiteral("X ");
        if (m == 2) return QStringLiteral(" X");
        if (m == 3) return QStringLiteral("XX");
        return QStringLiteral(" ");
    }

    QString regimenEconomico() const {
        if (d_.esMiembro() || !d_.conyugeParticipa) faltaValor(l_);
        const QString c = LetraDeValor(campo());
        if (c == u"G") return QStringLiteral("5");
        if (c == u"S") return QStringLiteral("6");
        return QStringLiteral("7");
    }

    QString cesion() const {
        if (casilla(b_.companeras, l_.Casilla).esCero() && casilla(b_.companeras, l_.Casilla2).esCero())
            return QStringLiteral("0");
        const int caja = l_.ValorComparar == u"1"   ? 2035
                         : l_.ValorComparar == u"2" ? 2036
                         : l_.ValorComparar == u"3" ? 2045
                         : l_.ValorComparar == u"4" ? 2055
                                                    : -1;
        return caja > 0 && !casilla(b_.companeras, caja).esCero() ? QStringLiteral("1") : QStringLiteral("0");
    }

    // The holder's share of an amount of the data row named by column 2.
    void partePerceptor(QString& v) const {
        if (caja() <= 0) return;
        const db::Recordset& rs = d_.tablas[l_.Tabla];
        QString p1, p2;
        leerCampo(rs, QStringLiteral("Perceptor1"), p1);
        leerCampo(rs, QStringLiteral("Perceptor2"), p2);
        const QString par = LetraDeValor(p1) + LetraDeValor(p2);
        double parte = par == u".." || par == u"DC" || par == u"CD" ? 0.5 : 1.0;
        if (d_.valores.HayConyuge == 0) parte = 1.0;
        const Moneda pct = leerNumero(rs, QStringLiteral("PorcentajeParticipacion"));
        if (pct > 0) parte = Redondear2(pct * parte).d() / 100.0;
        const Moneda cantidad = leerNumero(rs, l_.Campo);
        if (l_.Campo != u"Pendiente2017" && cantidad > 0) v = TextoImporte(Redondear2(parte * cantidad));
    }

    QString diasDesde(const QString& v) const {
        if (!v.trimmed().isEmpty()) {
            const QDate fecha = leerFecha(v.trimmed());
            if (!fecha.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(v.trimmed()));
            return QString::number(kDiasEjercicio - kInicioEjercicio.daysTo(fecha));
        }
        if (casilla(b_.casillas, l_.Casilla2) > 0 && l_.EtiquetaXML != u"DIASMEJ2")
            return TextoImporte(casilla(b_.casillas, 2368));
        return {};
    }

    QString entidad() const {
        if (!(casilla(b_.casillas, 2994) > 0 || casilla(b_.casillas, 2995) > 0 || casilla(b_.casillas, 2996) > 0))
            return {};
        const EntidadPersona& e = b_.titular == u"2" ? d_.valores.EntidadDeclarante : d_.valores.EntidadConyuge;
        switch (l_.Casilla) {
        case 1: return e.NifEmpleador;
        case 2: return e.Entidad;
        case 3: return e.NifEmpleador.isEmpty() ? e.IdentificacionNoResidente : QString();
        case 4: return e.IdentificacionNoResidente.isEmpty() ? e.NifEmpleador : e.IdentificacionNoResidente;
        case 5: return e.NifEmpleador.isEmpty() ? QStringLiteral("1") : QString();
        default: return {};
        }
    }

    Documento& d_;
    Bloque& b_;
    LineaDiseno& l_;
};

// Pages 1 to 4: the element of the declarant, the spouse, a child or an
// ascendant opens at the first of its lines that has a value.
void bloquePersona(Documento& d, Bloque& b, const LineaDiseno& l, int pagina) {
    SeccionesXML& s = d.secciones;
    const int bloque = b.numero;
    const Moneda caja = casilla(b.casillas, l.Casilla);
    if (pagina == 1) {
        s.poner(pagina, bloque, l.Linea, d.plantilla(QStringLiteral("Declarante")));
    } else if (pagina == 2) {
        QString conyuge = d.plantilla(QStringLiteral("Conyuge"), QStringLiteral("NORESIDENTE=\"#1110#\""));
        // Without the attribute, the blank that parts it from the name goes too.
        if (casilla(b.casillas, 1110).esCero()) conyuge.remove(QStringLiteral(" NORESIDENTE=\"#1110#\""));
        s.poner(pagina, bloque, l.Linea, conyuge);
    } else if (pagina == 3 && !caja.esCero()) {
        if (l.Casilla == 141) {
            const QString ph18 = casilla(b.casillas, 1157) == 1 ? QStringLiteral("SI") : QStringLiteral("NO");
            s.poner(pagina, bloque, l.Linea,
                    QStringLiteral("\t\t<Hijos PH18=\"") + ph18 + QStringLiteral("\">") + kFinLineaB +
                        d.plantilla(QStringLiteral("Hijo")));
            // After the children, the mark of a descendant resident in another
            // state of the European Union whose family deduction the return
            // applies (box 1557).
            const QString residenteUE = casilla(b.casillas, 1557) == 1
                                            ? QStringLiteral("\t\t\t<HIJOSUE>1</HIJOSUE>") + kFinLineaB
                                            : QString();
            s.slot(pagina, bloque, 12) = residenteUE + QStringLiteral("\t\t</Hijos>");
        } else {
            s.poner(pagina, bloque, l.Linea, d.plantilla(QStringLiteral("Hijo")));
        }
    } else if (pagina == 4 && !caja.esCero()) {
        const QString apertura = l.Casilla == 1233 ? QStringLiteral("\t\t<Ascendientes>") + kFinLineaB : QString();
        s.poner(pagina, bloque, l.Linea, apertura + d.plantilla(QStringLiteral("Ascendiente")));
        if (l.Casilla == 1233) s.slot(pagina, bloque, 5) = QStringLiteral("\t\t</Ascendientes>");
    }
}

// The placeholder the line fills: "#" + element name + "#", or "#" + the
// box number in four digits + "#".
QString marcadorLinea(const LineaDiseno& l) {
    if (l.EtiquetaXML.isEmpty()) return QStringLiteral("#%1#").arg(l.Casilla, 4, 10, QLatin1Char('0'));
    QString m;
    m.reserve(l.EtiquetaXML.size() + 2);
    m += u'#';
    m += l.EtiquetaXML;
    m += u'#';
    return m;
}

}  // namespace

void ValorCodigoB(Documento& d, Bloque& b, QString& v, int pagina, int linea) {
    LineaDiseno& l = d.linea(pagina, linea);
    // 1. The B-code.
    CodigoB(d, b, l).aplicar(v);
    // 2 and 3. Zero and empty amounts.
    if ((linea > 1 || pagina == 9) && l.Formato == FormatoLinea::Decimal && v.trimmed() == u"0,00") v.clear();
    if (v.trimmed().isEmpty() && (l.Formato == FormatoLinea::Numero || l.Formato == FormatoLinea::Fecha || l.Formato == FormatoLinea::Decimal)) v = QStringLiteral("0");
    // 4. Format.
    v = FormatearCampoXML(v, l.Formato, l.Longitud, 0).trimmed().toUpper();
    // 5. Written or not.
    if (l.Marca.isEmpty() && (v == u"0" || v.isEmpty())) {
        v.clear();
    } else {
        if (l.Marca == u"X") l.Marca.clear();
        d.secciones.marcar(pagina, b.numero);
    }
    // 6. The person blocks.
    if (pagina >= 1 && pagina <= 4 && !v.isEmpty() && d.secciones.texto(pagina, b.numero, l.Linea).isEmpty())
        bloquePersona(d, b, l, pagina);
    // 7. The placeholder, and the values that leave their element out.
    const QString marcador = marcadorLinea(l);
    if (l.EtiquetaXML == u"REDVIVI" && v == u"2") v.clear();
    if (l.EtiquetaXML == u"NETOPOSI" && casilla(b.casillas, l.Casilla) < 0) v.clear();
    if (l.EtiquetaXML == u"NETONEGA" && casilla(b.casillas, l.Casilla) > 0) v.clear();
    // 8. Into the slot.
    d.secciones.ponerValor(pagina, b.numero, l.Linea, marcador, v);
    // 9.
    if (pagina == 16 && v == u"VARIOS") l.Formato = FormatoLinea::Numero;
}

}  // namespace vex::presentacion::m100
