// The amounts the screens refuse below 0 (datamodel/ValoresAdmitidos.h,
// ImportesNoNegativos) and the agency's schema of the modelo 100 document,
// which is where that list comes from: every element the list names takes
// no value below 0 in the schema, and every amount field that the document's
// layout files from a column of a row, into an element of the schema that
// takes none, is in the list. An amount the schema takes below 0 (a net
// yield, a regularisation) is not the list's.
#include "datamodel/Catalogo.h"
#include "datamodel/ValoresAdmitidos.h"
#include "filing/DisenoImpreso.h"
#include "filing/TablasDeclaracion.h"
#include "support/CarpetaPrueba.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

using namespace vex;
using namespace vex::presentacion;

namespace {

QString datos(const char* relativa) {
    return prueba::carpetaFixtures() + QStringLiteral("/../../datos/") + QString::fromLatin1(relativa);
}

// The least value of each declaration of each element and attribute of the
// schema ("B1GD", "G2B_A/@valor"), by the minimum of its named type; a
// declaration whose type sets none counts as taking any value.
class MinimosEsquema {
public:
    explicit MinimosEsquema(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return;
        const QByteArray xml = f.readAll();
        leerTipos(xml);
        leerDeclaraciones(xml);
    }
    bool leido() const { return !declaraciones_.isEmpty(); }
    // The minima of the declarations of `nombre`; empty when none declares it.
    std::vector<double> de(const QString& nombre) const { return declaraciones_.value(nombre); }

private:
    static constexpr double kSinMinimo = -std::numeric_limits<double>::infinity();

    void leerTipos(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        QString tipo;
        while (!r.atEnd()) {
            r.readNext();
            if (!r.isStartElement()) continue;
            if (r.name() == u"simpleType") tipo = r.attributes().value(QStringLiteral("name")).toString();
            else if (r.name() == u"minInclusive" && !tipo.isEmpty())
                minimos_[tipo] = r.attributes().value(QStringLiteral("value")).toDouble();
        }
    }

    void leerDeclaraciones(const QByteArray& xml) {
        QXmlStreamReader r(xml);
        QStringList elementos;  // the elements open around the reader
        while (!r.atEnd()) {
            r.readNext();
            if (r.isEndElement() && r.name() == u"element" && !elementos.isEmpty()) elementos.removeLast();
            if (!r.isStartElement()) continue;
            const QString nombre = r.attributes().value(QStringLiteral("name")).toString();
            const QString tipo = r.attributes().value(QStringLiteral("type")).toString();
            if (r.name() == u"element") {
                if (!tipo.isEmpty()) declaraciones_[nombre].push_back(minimos_.value(tipo, kSinMinimo));
                elementos << nombre;
            } else if (r.name() == u"attribute" && !tipo.isEmpty() && !elementos.isEmpty()) {
                declaraciones_[elementos.last() + QStringLiteral("/@") + nombre].push_back(minimos_.value(tipo, kSinMinimo));
            }
        }
    }

    QHash<QString, double> minimos_;
    QHash<QString, std::vector<double>> declaraciones_;
};

// Whether every declaration of `elemento` takes no value below 0.
bool soloDesdeCero(const MinimosEsquema& esquema, const QString& elemento) {
    const std::vector<double> m = esquema.de(elemento);
    if (m.empty()) return false;
    for (double v : m)
        if (v < 0) return false;
    return true;
}

// The format of the field that edits `columna` of `tabla`; "" when none does.
QString formatoCampo(const QString& tabla, const QString& columna) {
    for (const PantallaCatalogo& p : catalogo())
        if (p.tabla == tabla)
            for (const EntradaCatalogo& e : p.entradas)
                if (e.columna == columna) return e.formato;
    return {};
}

}  // namespace

TEST(ImportesPositivosEsquema, CadaImporteDeLaListaLoLimitaElEsquema) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    ASSERT_TRUE(esquema.leido());
    int conElemento = 0;
    for (const ImporteNoNegativo& i : ImportesNoNegativosTodos()) {
        SCOPED_TRACE((i.tabla + "." + i.columna + " " + i.elemento).toStdString());
        // Every amount of the list is one a screen edits as an amount.
        const QString formato = formatoCampo(i.tabla, i.columna);
        EXPECT_TRUE(formato.startsWith(u'D') || formato.startsWith(u'S')) << formato.toStdString();
        if (i.elemento.isEmpty()) continue;
        ++conElemento;
        EXPECT_TRUE(soloDesdeCero(esquema, i.elemento));
    }
    // All but the five excesses of social welfare schemes still to reduce.
    EXPECT_EQ(conElemento, static_cast<int>(ImportesNoNegativosTodos().size()) - 5);
    // The schema's own words for the two kinds: an amount (tipo_ImpPositivo)
    // and a net yield that may be a loss (B1RN, tipo_ImpNegativo).
    EXPECT_TRUE(soloDesdeCero(esquema, QStringLiteral("GCS")));
    EXPECT_FALSE(soloDesdeCero(esquema, QStringLiteral("B1RN")));
}

TEST(ImportesPositivosEsquema, LoQueElDisenoLeeDeUnaFilaYElEsquemaLimitaEstaEnLaLista) {
    const MinimosEsquema esquema(datos("fuentes/Renta2024.xsd"));
    ASSERT_TRUE(esquema.leido());
    DisenoImpreso diseno;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(datos("2025/100_Mat"), PaginasDiseno100, Modelo::Renta100, diseno, &error))
        << error.toStdString();
    QStringList leidos;
    for (int p = 1; p <= diseno.paginas(); ++p)
        for (const LineaDiseno& l : diseno.pagina(p)) {
            // The rows of the data tables; the identification rows and the
            // family members hold no amount the document takes from 0.
            if (l.Tabla < slot::CapitalInmobiliario || l.Tabla > slot::RendimientosTrabajo) continue;
            const QString columna = l.Campo.trimmed(), tabla = TablasDeclaracion::Tabla(l.Tabla);
            const QString formato = formatoCampo(tabla, columna);
            if (columna.isEmpty() || !(formato.startsWith(u'D') || formato.startsWith(u'S'))) continue;
            if (!soloDesdeCero(esquema, l.EtiquetaXML.trimmed())) continue;
            SCOPED_TRACE((tabla + "." + columna + " " + l.EtiquetaXML).toStdString());
            EXPECT_TRUE(ImportesNoNegativos(tabla).contains(columna));
            if (!leidos.contains(columna)) leidos << columna;
        }
    // The amounts of an employment row the document files as typed: its
    // income, withholding, expenses, reduction, payments in kind and
    // contributions.
    EXPECT_EQ(leidos.size(), 14) << leidos.join(u' ').toStdString();
}
