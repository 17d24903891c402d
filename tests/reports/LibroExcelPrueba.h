// The cells of an .xlsx workbook read back from its XML (an .xlsx is a zip
// archive of XML parts): each cell's value, whether it is a string or a
// number, and its bold font and solid fill.
#pragma once

#include "platform/Zip.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <utility>
#include <vector>

namespace vex::prueba {

struct CeldaExcel {
    QString valor;
    bool texto = false;  // a string, not a number
    bool negrita = false;
    QString relleno;     // the solid fill's ARGB colour, "" without one
};

// The cells of the first sheet by reference ("A1") and the sheet's name.
struct LibroLeido {
    QString hoja;
    std::map<QString, CeldaExcel> celdas;
};

inline QString leerParte(const QString& carpeta, const QString& parte) {
    QFile f(carpeta + parte);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

inline LibroLeido leerLibro(const QString& xlsx, const QString& carpeta) {
    LibroLeido libro;
    if (QDVUnZip(xlsx, carpeta) != ZipCorrecto) return libro;
    QStringList compartidos;
    for (QXmlStreamReader x(leerParte(carpeta, QStringLiteral("xl/sharedStrings.xml"))); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"t") compartidos << x.readElementText();
    // Styles: bold fonts, solid fills, and each cell format's font and fill.
    std::vector<bool> fuentes;
    QStringList rellenos;
    std::vector<std::pair<int, int>> formatos;
    QString grupo;
    for (QXmlStreamReader x(leerParte(carpeta, QStringLiteral("xl/styles.xml"))); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement) continue;
        const auto n = x.name();
        if (n == u"fonts" || n == u"fills" || n == u"cellXfs" || n == u"cellStyleXfs") grupo = n.toString();
        else if (n == u"font") fuentes.push_back(false);
        else if (n == u"b" && grupo == u"fonts") fuentes.back() = true;
        else if (n == u"fill") rellenos << QString();
        else if (n == u"fgColor" && grupo == u"fills") rellenos.back() = x.attributes().value(QLatin1String("rgb")).toString();
        else if (n == u"xf" && grupo == u"cellXfs")
            formatos.emplace_back(x.attributes().value(QLatin1String("fontId")).toInt(), x.attributes().value(QLatin1String("fillId")).toInt());
    }
    for (QXmlStreamReader x(leerParte(carpeta, QStringLiteral("xl/workbook.xml"))); !x.atEnd();)
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == u"sheet" && libro.hoja.isEmpty())
            libro.hoja = x.attributes().value(QLatin1String("name")).toString();
    QXmlStreamReader x(leerParte(carpeta, QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != u"c") continue;
        const QString ref = x.attributes().value(QLatin1String("r")).toString();
        CeldaExcel c;
        c.texto = x.attributes().value(QLatin1String("t")) == u"s";
        const int s = x.attributes().value(QLatin1String("s")).toInt();
        if (s > 0 && s < static_cast<int>(formatos.size())) {
            c.negrita = fuentes.at(static_cast<std::size_t>(formatos[static_cast<std::size_t>(s)].first));
            c.relleno = rellenos.value(formatos[static_cast<std::size_t>(s)].second);
        }
        while (!(x.readNext() == QXmlStreamReader::EndElement && x.name() == u"c") && !x.atEnd())
            if (x.isStartElement() && x.name() == u"v") c.valor = x.readElementText();
        if (c.texto) c.valor = compartidos.value(c.valor.toInt());
        libro.celdas[ref] = c;
    }
    return libro;
}

}  // namespace vex::prueba
