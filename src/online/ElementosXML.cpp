#include "online/ElementosXMLInt.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace vex::aeat {

ElementosXML LeerElementosXML(const QString& texto, const std::vector<RutaXML>& rutas) {
    ElementosXML r;
    r.valores.resize(rutas.size());
    QStringList ruta;
    QXmlStreamReader xml(texto);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        if (t == QXmlStreamReader::EndElement) ruta.removeLast();
        if (t != QXmlStreamReader::StartElement) continue;
        // The agency's documents use no namespace: an element of one is none of them.
        ruta << (xml.namespaceUri().isEmpty() ? xml.name().toString() : QString());
        const auto i = std::find(rutas.begin(), rutas.end(), ruta);
        if (i == rutas.end()) continue;
        r.valores[static_cast<std::size_t>(i - rutas.begin())] << xml.readElementText();
        ruta.removeLast();  // its end was read with its text
    }
    if (xml.hasError()) {
        r.error = QStringLiteral("no es un documento XML bien formado");
        r.linea = xml.lineNumber();
        for (QStringList& v : r.valores) v.clear();
    }
    return r;
}

}  // namespace vex::aeat
