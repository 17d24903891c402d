#include "screens/InformeGanancia.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/TablasConstantes.h"
#include "datamodel/ValoresAdmitidos.h"
#include "db/BaseDatos.h"
#include "platform/Ficheros.h"
#include "platform/Rutas.h"

#include <QFile>
#include <QRegularExpression>

namespace vex {

namespace {

constexpr int kEjercicio = 2024;
const Moneda kLimite = 400000;
const QDate kFinal1996(1996, 12, 31);
const QDate kCorte2006(2006, 1, 20);

// What the first character of the class decides.
struct ClaseGanancia {
    QChar tipo;             // A shares, I real estate, G other elements (or the character itself)
    QChar marca = u'*';     // '*' ordinary, 'X' used in an activity, 'T' taxi licence
    bool acciones = false;  // the shares group (template 2)
    bool sinActualizar = false;  // ActualizaValor taken as "No"
};

ClaseGanancia claseDe(QChar c) {
    switch (c.unicode()) {
    case u'1': return {u'A', u'*', true};
    case u'2': return {u'I'};
    case u'3': return {u'G', u'*', true};
    case u'4': return {u'G'};
    case u'5': return {u'I', u'X'};
    case u'6': return {u'G', u'T'};
    case u'7': return {u'I', u'X'};
    case u'8': return {u'G', u'X'};
    case u'9': return {u'I'};
    case u'B': return {u'I', u'*', false, true};
    case u'C': return {u'G'};
    case u'D': return {u'A', u'*', true};
    case u'E': return {u'G', u'*', false, true};
    default: return {c};
    }
}

// The yearly reduction rate of the kind.
double tasa(QChar tipo, int anoTransmision) {
    const bool despues = anoTransmision > 1995;
    if (tipo == u'G') return despues ? 0.1428 : 0.0714;
    if (tipo == u'A' || tipo == u'K') return despues ? 0.25 : 0.1111;
    if (tipo == u'I') return despues ? 0.1111 : 0.0526;
    return 0;
}

Moneda centimos(double v) { return Redondear2(v); }

QString importe(Moneda v) { return formatearImporte(v, 2); }
// Right-aligned in `ancho` characters; a longer text keeps its last ones.
QString alineado(const QString& t, int ancho) { return t.size() > ancho ? t.right(ancho) : t.rightJustified(ancho); }
QString importe13(Moneda v) { return alineado(importe(v), 13); }
QString dias6(qint64 d) { return alineado(QString::number(d), 6); }
QString porcentaje6(double r) { return alineado(formatearImporte(r * 100, 2), 6); }

QString fechaTexto(const QDate& f) { return f.isValid() ? f.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

int aaaammdd(const QDate& f) { return f.year() * 10000 + f.month() * 100 + f.day(); }

// Whole years held from `a` to `b`: the same day counts one, a year and a
// day two.
int anosTenencia(const QDate& a, const QDate& b) {
    const int d = aaaammdd(b) - aaaammdd(a) + 1;
    if (d < 0) return 0;
    if (d == 1) return 1;
    return (d + 9998) / 10000;
}

// The update coefficient of a table, 1 when the row is not updated.
Moneda actualizado(Moneda valor, std::optional<Moneda> coeficiente, bool aplica) {
    return aplica && coeficiente ? centimos(valor * *coeficiente) : centimos(valor.d());
}

class Calculo {
public:
    Calculo(const FilaGanancia& f, const QString& titulo) : f_(f) {
        r_.celdas[10] = titulo;
        calc::CargarTablasConstantes(tablas_);
    }

    InformeGanancia calcular() {
        const double s = f_.porcentaje > 0 ? f_.porcentaje.d() / 100 : 1;
        const QString clase = f_.clase.trimmed();
        // A class that its list does not hold is of no class, as in the calculation.
        static const ColumnaDeLista* const campo =
            CampoDeLista(QStringLiteral("Ganancias Patrimoniales"), QStringLiteral("Clase"));
        const QChar letra = clase.isEmpty() ? QChar(u' ') : EnSuLista(*campo, clase) ? clase.at(0) : QChar(u'?');
        if (letra == u'A') return r_;
        clase_ = claseDe(letra);
        actualiza_ = clase_.sinActualizar ? QStringLiteral("No") : f_.actualizaValor;
        const auto parte = [s](Moneda v) { return Moneda(v * s); };
        va_ = parte(f_.valorAdquisicion);
        vt_ = parte(f_.valorTransmision);
        const Moneda cr = parte(f_.comprometidoReinvertir), ic = parte(f_.importeCobrado),
                     vr = parte(f_.valorReinversion), ie = parte(f_.incrementoExento), pc = parte(f_.pendienteCobro),
                     val = parte(f_.valoracion), ing = parte(f_.ingresoCuenta), pm = parte(f_.premioMetalico),
                     ap = parte(f_.amortizacionPendiente);
        p2005_ = parte(f_.patrimonio2005);
        // Prizes have no report.
        if (pm > 0 || val > 0 || ing > 0) return r_;
        fa_ = f_.fechaAdquisicion;
        ft_ = f_.fechaTransmision;
        // The 50 % exemption of what was acquired from 12-05-2012 to the end of 2012.
        const bool exencion = f_.exencion50 == QLatin1String("No") && fa_.isValid() && fa_ >= QDate(2012, 5, 12) &&
                              fa_.year() <= 2012;
        if (!ft_.isValid() || !fa_.isValid()) return r_;

        actualizar();
        g_ = vt_ - va_;
        r_.celdas[0] = QString::number(kEjercicio);
        r_.celdas[1] = f_.descripcion;
        r_.celdas[2] = f_.clase;
        r_.celdas[3] = fechaTexto(fa_);
        r_.celdas[4] = importe13(f_.valorAdquisicion);
        r_.celdas[5] = fechaTexto(ft_);
        r_.celdas[6] = importe13(f_.valorTransmision);

        Moneda ganancia;
        if (g_ > 0 && anos_ > 2 && clase_.marca == u'*') {
            r_.celdas[9] = QStringLiteral("Ganancia patrimonial de ") + importe13(g_);
            if (f_.noReduccion == QLatin1String("No") || anosTotales_ < 2) return r_;
            if (!reducir(ganancia)) return r_;  // the limited reduction ends the report
        } else {
            r_.plantilla = QStringLiteral("InfCalGP1");
            ganancia = g_;
            if (g_ > 0) {
                r_.celdas[9] = QStringLiteral("Ganancia patrimonial de ") + importe13(g_);
                r_.celdas[25] = importe13(g_);
            } else {
                r_.celdas[9] = QStringLiteral("Pérdida patrimonial de ") + importe13(-g_);
            }
        }

        // Taxi licences: the percentage by years held.
        if (clase_.marca == u'T' && actualiza_ == QStringLiteral("Sí") && ganancia > 0)
            ganancia -= centimos(ganancia * calc::PorcentajePorAnos(tablas_, anosTotales_ - 1));
        if (clase_.tipo == u'I' && exencion && ganancia > 0) {
            ganancia = Moneda(ganancia.d() / 2);
            r_.celdas[31] = importe13(ganancia);
            r_.celdas[25] = importe13(ganancia);
        }
        // The part of the gain reinvested is exempt.
        const Moneda base = noNegativo(vt_ - ap);
        Moneda exenta;
        if (base > 0) exenta = Moneda(centimos((cr + vr).d()) * (ganancia / base));
        if (ganancia < 0) exenta = Moneda();
        if (ganancia > 0 && ganancia < exenta) exenta = ganancia;
        if (clase_.marca != u'*') exenta = Moneda();
        const Moneda gravable = ganancia - exenta;
        // A deferred collection: the part collected this year.
        Moneda delEjercicio;
        if (ic + pc > 0) delEjercicio = centimos((gravable - ie) / (ic + pc) * ic);
        if (delEjercicio.esCero()) delEjercicio = gravable;
        r_.celdas[26] = importe13(delEjercicio);
        return r_;
    }

private:
    // The update of the acquisition value and the years held that count
    // for the reduction (those up to the end of 1996).
    void actualizar() {
        const int anoTransmision = ft_.year();
        anos_ = anosTenencia(fa_, ft_);
        anosTotales_ = anos_;
        const bool aplica = clase_.tipo == u'I' && actualiza_ != QLatin1String("No");
        if (anoTransmision >= kEjercicio - 14 && anoTransmision <= kEjercicio && anos_ > 1) {
            if (clase_.marca == u'X') {
                tablaB(anoTransmision, aplica);
                return;
            }
            if (anoTransmision <= 2014) {
                const int anoAdquisicion = fa_ == QDate(1994, 12, 31) ? 1995 : fa_.year();
                va_ = actualizado(va_, calc::CoeficienteActualizacionA(tablas_, anoTransmision, anoAdquisicion), aplica);
            }
            anos_ = fa_ > kFinal1996 ? 0 : anosTenencia(fa_, kFinal1996);
        }
        if (anoTransmision == 1996 && clase_.marca == u'X') tablaB(anoTransmision, aplica);
    }

    void tablaB(int anoTransmision, bool aplica) {
        if (anoTransmision > 2014) return;
        va_ = actualizado(va_, calc::CoeficienteActualizacionB(tablas_, anoTransmision, fa_.year()), aplica);
    }

    // The transitional reduction of the gain; false when the report ends
    // with it (transmissions above the limit).
    bool reducir(Moneda& ganancia) {
        const double r = tasa(clase_.tipo, ft_.year());
        const int mas = anos_ - 2;
        r_.celdas[12] = porcentaje6(r);
        p_ = r * mas;
        if (p_ >= 0.9944) p_ = 1;
        r_.celdas[11] = QString::number(mas);
        r_.celdas[13] = porcentaje6(p_) + QStringLiteral(" %");
        if (clase_.acciones) {
            r_.plantilla = QStringLiteral("InfCalGP2");
            ganancia = acciones();
            return true;
        }
        if (vt_ > kLimite) {
            r_.plantilla = QStringLiteral("InfCalGP4");
            limitada();
            return false;
        }
        r_.plantilla = QStringLiteral("InfCalGP3");
        ganancia = otrosElementos();
        return true;
    }

    // The days held, those before 20-01-2006 (reducible) and those after.
    struct Dias {
        qint64 antes, total, despues;
        bool totalValido, despuesValido;
    };
    Dias dias() const {
        Dias d;
        d.antes = fa_.daysTo(kCorte2006);
        d.total = fa_.daysTo(ft_);
        d.totalValido = d.total >= 1;
        if (d.total < 1) d.total = 1;
        d.despues = kCorte2006.daysTo(ft_);
        d.despuesValido = d.despues >= 0;
        if (d.despues < 0) {
            d.despues = 0;
            d.antes = d.total;
        }
        return d;
    }

    Moneda otrosElementos() {
        const Dias d = dias();
        if (d.totalValido) r_.celdas[27] = dias6(d.total);
        if (d.despuesValido) r_.celdas[29] = dias6(d.despues);
        r_.celdas[28] = dias6(d.antes);
        const Moneda noReducible = centimos(g_ * static_cast<double>(d.despues) / static_cast<double>(d.total));
        const Moneda reducible = centimos(g_ * static_cast<double>(d.antes) / static_cast<double>(d.total));
        if (reducible < 0) p_ = 0;
        const Moneda reduccion = centimos(p_ * reducible);
        const Moneda ganancia = centimos((reducible - reduccion).d()) + noReducible;
        r_.celdas[14] = importe13(reducible);
        r_.celdas[15] = importe13(reduccion);
        r_.celdas[16] = importe13(reducible - reduccion);
        r_.celdas[24] = importe13(noReducible);
        r_.celdas[25] = importe13(ganancia);
        return ganancia;
    }

    void limitada() {
        const Dias d = dias();
        r_.celdas[27] = dias6(d.total);
        r_.celdas[29] = dias6(d.despues);
        r_.celdas[28] = dias6(d.antes);
        Moneda noReducible = centimos(g_ * static_cast<double>(d.despues) / static_cast<double>(d.total));
        Moneda reducible = centimos(g_ * static_cast<double>(d.antes) / static_cast<double>(d.total));
        if (reducible < 0) p_ = 0;
        const Moneda limitada = centimos(reducible * kLimite.d() / vt_.d());
        r_.celdas[7] = QStringLiteral("400.000 x (") + importe(reducible) + QStringLiteral(" / ") + importe(vt_) +
                       QStringLiteral(") = ") + importe(limitada);
        r_.celdas[14] = importe(g_) + QStringLiteral(" x ( ") + QString::number(d.antes) + QStringLiteral(" / ") +
                        QString::number(d.total) + QStringLiteral(" ) = ") + importe(reducible);
        r_.celdas[15] = importe(limitada);
        noReducible = noReducible + reducible - limitada;
        reducible = limitada;
        const Moneda reduccion = centimos(p_ * reducible);
        r_.celdas[16] = importe(reduccion);
        r_.celdas[24] = importe(g_);
        r_.celdas[26] = importe(centimos((reducible - reduccion).d()) + noReducible);
    }

    // The shares group: what the value of 2005 exceeds the acquisition
    // value is reducible when the transmission came after 19-01-2006.
    Moneda acciones() {
        r_.celdas[27] = importe13(p2005_);
        qint64 t = QDate(2006, 1, 1).daysTo(ft_) + 1;
        if (vt_ < p2005_) t = 0;
        if (t > 19) {
            const Moneda reducible = noNegativo(p2005_ - va_);
            const Moneda noReducible = g_ - reducible;
            const Moneda reduccion = centimos(p_ * reducible);
            const Moneda ganancia = centimos((reducible - reduccion).d()) + noReducible;
            r_.celdas[18] = importe13(va_);
            r_.celdas[19] = importe13(reducible);
            r_.celdas[20] = importe13(reduccion);
            r_.celdas[21] = importe13(reducible - reduccion);
            r_.celdas[22] = importe13(g_);
            r_.celdas[23] = importe13(reducible);
            r_.celdas[24] = importe13(noReducible);
            r_.celdas[25] = importe13(ganancia);
            r_.celdas[26] = importe13(ganancia);
            return ganancia;
        }
        const Moneda reduccion = centimos(p_ * g_);
        const Moneda ganancia = centimos((g_ - reduccion).d());
        r_.celdas[14] = importe13(g_);
        r_.celdas[15] = importe13(reduccion);
        r_.celdas[16] = importe13(ganancia);
        r_.celdas[26] = importe13(ganancia);
        return ganancia;
    }

    const FilaGanancia& f_;
    InformeGanancia r_;
    calc::TablasConstantes tablas_;
    ClaseGanancia clase_;
    QString actualiza_;
    QDate fa_, ft_;
    Moneda va_, vt_, p2005_, g_;
    int anos_ = 0, anosTotales_ = 0;
    double p_ = 0;
};

Moneda moneda(const LectorFila& leer, const char* columna) {
    const auto v = leer(QString::fromLatin1(columna));
    if (!v || v->isNull()) return {};
    if (v->metaType() == QMetaType::fromType<Moneda>()) return v->value<Moneda>();
    Moneda m;
    if (leerMoneda(v->toString(), &m)) return m;
    return Moneda(v->toDouble());
}

QString texto(const LectorFila& leer, const char* columna) {
    const auto v = leer(QString::fromUtf8(columna));
    return v && !v->isNull() ? v->toString().trimmed() : QString();
}

QDate fecha(const LectorFila& leer, const char* columna) {
    const auto v = leer(QString::fromLatin1(columna));
    if (!v || v->isNull()) return {};
    if (v->metaType() == QMetaType::fromType<QDate>()) return v->toDate();
    const QString t = v->toString().trimmed();
    const QDate iso = QDate::fromString(t, Qt::ISODate);
    return iso.isValid() ? iso : leerFecha(t);
}

}  // namespace

FilaGanancia LeerFilaGanancia(const LectorFila& leer) {
    FilaGanancia f;
    f.descripcion = texto(leer, "Descripcion");
    f.clase = texto(leer, "Clase");
    f.porcentaje = moneda(leer, "PorcentajeParticipacion");
    f.actualizaValor = texto(leer, "ActualizaValor");
    f.noReduccion = texto(leer, "NoReduccion");
    f.exencion50 = texto(leer, "Exencion50");
    f.fechaAdquisicion = fecha(leer, "FechaAdquisicion");
    f.fechaTransmision = fecha(leer, "FechaTransmision");
    f.valorAdquisicion = moneda(leer, "ValorAdquisicion");
    f.valorTransmision = moneda(leer, "ValorTransmision");
    f.comprometidoReinvertir = moneda(leer, "ComprometidoReinvertir");
    f.importeCobrado = moneda(leer, "ImporteCobrado");
    f.valorReinversion = moneda(leer, "ValorReinversion");
    f.incrementoExento = moneda(leer, "IncrementoExento");
    f.pendienteCobro = moneda(leer, "PendienteCobro");
    f.valoracion = moneda(leer, "Valoracion");
    f.ingresoCuenta = moneda(leer, "IngresoCuenta");
    f.premioMetalico = moneda(leer, "PremioMetalico");
    f.amortizacionPendiente = moneda(leer, "AmortizacionPendiente");
    f.patrimonio2005 = moneda(leer, "Patrimonio2005");
    return f;
}

InformeGanancia CalcularInformeGanancia(const FilaGanancia& fila, const QString& titulo) {
    return Calculo(fila, titulo).calcular();
}

QByteArray TextoRtf(const QString& texto) {
    QByteArray r;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            r += '\\';
            r += static_cast<char>(u);
        } else if (u >= 0x20 && u < 0x80) {
            r += static_cast<char>(u);
        } else if (u < 0x20) {
            r += ' ';  // a control character would end the document's line
        } else if (const QByteArray b = TextoAAnsi(QString(c)); b != "?") {
            r += QStringLiteral("\\'%1").arg(static_cast<unsigned char>(b.at(0)), 2, 16, QLatin1Char('0')).toLatin1();
        } else {
            r += QStringLiteral("\\u%1?").arg(static_cast<qint16>(u)).toLatin1();
        }
    }
    return r;
}

QByteArray RellenarPlantillaRtf(const QByteArray& plantilla, const std::array<QString, 32>& celdas) {
    static const QRegularExpression marca(QStringLiteral("\\[[Cc]([0-9]{1,2})\\]"));
    const QString texto = QString::fromLatin1(plantilla);
    QByteArray r;
    qsizetype desde = 0;
    for (auto it = marca.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int i = m.captured(1).toInt();
        if (i >= static_cast<int>(celdas.size())) continue;
        r += texto.mid(desde, m.capturedStart() - desde).toLatin1();
        r += TextoRtf(celdas[static_cast<size_t>(i)]);
        desde = m.capturedEnd();
    }
    r += texto.mid(desde).toLatin1();
    return r;
}

QString SinInformeGanancia() {
    return QStringLiteral("Para esta ganancia/pérdida patrimonial no se presenta informe del cálculo.");
}

bool EscribirInformeGanancia(const InformeGanancia& informe, const QString& salida, QString* error) {
    const QString plantilla = rutas::carpetaPrograma() + QStringLiteral("2025/") + informe.plantilla + QStringLiteral(".rtf");
    QFile f(plantilla);
    if (informe.plantilla.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("No existe el fichero ") + plantilla;
        return false;
    }
    const QByteArray texto = RellenarPlantillaRtf(f.readAll(), informe.celdas);
    return GrabarFicheroEntero(salida, texto, error);
}

}  // namespace vex
