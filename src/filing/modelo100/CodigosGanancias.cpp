// The special codes of the modelo 100 page fields for capital gains: each
// line of a gain's page takes the value that fits the gain's kind. The line
// with the kind's own element name finds the gain's row; the lines after it
// read that row.
#include "base/FormatoEs.h"
#include "filing/ValoresPresentacion.h"
#include "filing/modelo100/Modelo100Int.h"

namespace vex::presentacion::m100 {

namespace {

constexpr int kCasillaClaseGanancia = 1010;
constexpr int kCasillaClaseAplazada = 3099;

bool en(const QString& nombre, std::initializer_list<const char*> nombres) {
    for (const char* n : nombres)
        if (nombre == QLatin1String(n)) return true;
    return false;
}

bool fechasPrimera(const QString& e) { return en(e, {"FENAJ1", "FEADQ1"}); }
bool fechasSegunda(const QString& e) { return en(e, {"FENAJ2", "FEADQ2"}); }
bool importesPrimera(const QString& e) {
    return en(e, {"VALENAJ1", "VALADQ1", "REINOVA1", "COMNOVA1", "IMPCOB1", "NUMANOS1", "ULTANO1", "ANO1", "COBRADO1",
                  "ANO2", "COBRADO2", "ANO3", "COBRADO3", "ANO4", "COBRADO4", "RESTO5"});
}
bool importesSegunda(const QString& e) { return en(e, {"VALENAJ2", "VALADQ2"}); }
bool marcasPrimera(const QString& e) { return en(e, {"HAYPLAZOS1", "APLIDT9", "ABATIMI"}); }

// The values a gain's line may take.
class Ganancia {
public:
    explicit Ganancia(CampoEspecial& c) : c_(c), l_(c.l()) {}

    // The gain's date column, as a date when its name says it is one.
    QString fecha() const {
        QString v = c_.campo().trimmed();
        if (!v.isEmpty() && l_.Campo.startsWith(u"Fecha")) {
            const QDate f = leerFecha(v);
            if (!f.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(v));
            v = f.toString(QStringLiteral("dd/MM/yyyy"));
        }
        return v;
    }
    QString importe() const { return c_.caja9() > 0 ? FormatoImportes(c_.caja9()) : QString(); }
    const QString& etiqueta() const { return l_.EtiquetaXML; }
    const QString& tipo() const { return l_.ValorComparar; }
    bool buscar() const { return c_.buscar(c_.caja5()); }

private:
    CampoEspecial& c_;
    const LineaDiseno& l_;
};

// Kinds 1, 2 and 6 of box 1010, by column 11 (kind 6 writes its digits
// twice, "3" standing for itself too); false when the row is not found.
bool porTipo(CampoEspecial& c, const Ganancia& g, bool doble, QString& v) {
    const QString& t = g.tipo();
    const auto es = [&](char16_t cifra) { return t == QString(doble ? 2 : 1, QChar(cifra)); };
    if (t == u"1") {
        v = QStringLiteral("1");
    } else if (es(u'2')) {
        v = TextoImporte(c.caja9());
    } else if (es(u'3') || t == u"3") {
        if (!g.buscar()) return false;
        v = c.campo().trimmed();
    } else if (es(u'4')) {
        v = g.importe();
    } else if (es(u'5')) {
        v = g.fecha();
    } else if (es(u'6')) {
        v = c.caja5() == c.l().Casilla2 ? QStringLiteral("1") : QString();
    }
    return true;
}

}  // namespace

// E068: the gains of the kinds of box 1010.
void gananciaPorClase(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    const Ganancia g(c);
    const QString& e = g.etiqueta();
    const Moneda clase = c.caja(kCasillaClaseGanancia);
    QString v;
    if (clase == 1 || clase == 2 || clase == 6) {
        if (!porTipo(c, g, clase == 6, v)) return;
    } else if (clase == 3) {
        if (e == u"TIPO3") {
            if (!g.buscar()) return;
            v = QStringLiteral("1");
        } else if (fechasPrimera(e)) v = g.fecha();
        else if (importesPrimera(e)) v = g.importe();
        else if (marcasPrimera(e)) v = QStringLiteral("1");
    } else if (clase == 4) {
        if (e == u"TIPO4") {
            if (!g.buscar()) return;
            v = QStringLiteral("1");
        } else if (fechasPrimera(e)) v = g.fecha();
        else if (e == u"VALENAJ1" || e == u"VALADQ1") v = g.importe();
    } else if (clase == 5) {
        if (e == u"HAYPLAZOS1" || e == u"APLIDT9") v = QStringLiteral("1");
        else if (e == u"TIPO5") {
            if (!g.buscar()) return;
            v = QStringLiteral("1");
        } else if (fechasPrimera(e)) v = g.fecha();
        else if (importesPrimera(e)) v = g.importe();
    } else if (clase == 7) {
        if (e == u"TIPO7") {
            if (!g.buscar()) return;
            v = QStringLiteral("1");
        }
        const QString& t = g.tipo();
        if (t == u"44") v = g.importe();
        else if (t == u"55") v = g.fecha();
        else if (t == u"66") v = QStringLiteral("1");
    }
    c.escribir(v);
}

// E078: the gains with deferred price, by the kind of box 3099.
void gananciaAplazada(CampoEspecial& c) {
    if (c.caja5() <= 0) {
        c.escribir(QString());
        return;
    }
    const Ganancia g(c);
    const QString& e = g.etiqueta();
    const QString& t = g.tipo();
    const Moneda clase = c.caja(kCasillaClaseAplazada);
    QString v;
    if (clase >= 2 && clase <= 4) {
        if (e == QStringLiteral("TIPO%1").arg(CampoEspecial::entero(clase))) {
            if (!g.buscar()) return;
            v = QStringLiteral("1");
        } else if (fechasPrimera(e)) v = g.fecha();
        else if (importesPrimera(e)) v = g.importe();
        else if (marcasPrimera(e)) v = QStringLiteral("1");
        else if (t == u"1") v = QStringLiteral("1");
        else if (t == u"4") v = g.importe();
        else if (t.isEmpty()) v = g.fecha();
    } else if (clase == 5) {
        if (e == u"HAYPLAZOS2" || e == u"APLIDT9") v = QStringLiteral("1");
        else if (e == u"TIPO5") {
            if (!g.buscar()) return;
            v = QStringLiteral("1");
        } else if (fechasSegunda(e)) v = g.fecha();
        else if (importesSegunda(e)) v = g.importe();
        else if (t == u"11") v = QStringLiteral("1");
        else if (t == u"44") v = g.importe();
        else if (t == u"55") v = g.fecha();
    }
    c.escribir(v);
}

// E067: the code of the year an asset was bought.
void claveAnoAdquisicion(CampoEspecial& c) {
    QString v;
    if (c.caja5() > 0 && c.caja9() > 0) {
        v = c.campo().trimmed();
        if (!v.isEmpty() && (c.pagina == 24 || c.pagina == 25)) {
            const QDate f = leerFecha(v);
            if (!f.isValid()) throw ErrorDocumento(QStringLiteral("«%1» no es una fecha.").arg(v));
            const int ano = f.year();
            if (c.pagina == 24) v = ano >= 1989 && ano <= 1994 ? QStringLiteral("F%1").arg(1995 - ano) : QStringLiteral("F7");
            else v = ano >= 1992 && ano <= 1994 ? QStringLiteral("G%1").arg(2016 - ano) : QStringLiteral("G25");
        }
    }
    c.escribir(v);
}

// E069: the marks of losses not applied and of exempt gains.
void marcasPerdidasYExentas(CampoEspecial& c) {
    const QString& e = c.l().EtiquetaXML;
    const int j = c.pagina;
    bool marca = false;
    if (c.caja5() > 0 && c.caja9().esCero()) {
        marca = (j == 28 && e == u"NOPERAPLI" && c.caja(1549) == 1) || (j == 28 && e == u"NOPERAPLIA" && c.caja(1549) == 2) ||
                ((j == 29 || j == 27) && e == u"NOPERAPLIA") || j == 29 || ((j == 24 || j == 25) && e == u"NOPERDI");
    }
    c.escribir(marca ? QStringLiteral("1") : QString());
}

}  // namespace vex::presentacion::m100
