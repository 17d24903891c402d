// EsquemaPrueba: what libxml2 says of an XML file, read as "xmllint
// --noout" reads it and checked against a schema as "xmllint --noout
// --schema" checks it, in the test program: starting xmllint cost more than
// the check, and it compiled the schema again for every run. The schema is
// compiled once per test program and path; this is the tests' own check,
// apart from the one the program makes before it writes a document.
#pragma once

#include <QFile>
#include <QString>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>

namespace vex::prueba {

namespace detalle_esquema {

// Every message libxml2 reports while it lives, one a line, in xmllint's
// form: "<file>:<line>: <message>".
class Mensajes {
public:
    Mensajes() { xmlSetStructuredErrorFunc(this, &Mensajes::recoger); }
    ~Mensajes() { xmlSetStructuredErrorFunc(nullptr, nullptr); }
    Mensajes(const Mensajes&) = delete;
    Mensajes& operator=(const Mensajes&) = delete;

    static void recoger(void* yo, xmlErrorPtr e) {
        if (!e) return;
        auto& texto = static_cast<Mensajes*>(yo)->texto;
        texto += QString::fromUtf8(e->file ? e->file : "") + u':' + QString::number(e->line) + QStringLiteral(": ") +
                 QString::fromUtf8(e->message ? e->message : "").trimmed() + u'\n';
    }

    QString texto;
};

struct Documento {
    xmlDocPtr doc = nullptr;
    ~Documento() {
        if (doc) xmlFreeDoc(doc);
    }
};

struct Esquema {
    xmlSchemaPtr esquema = nullptr;
    QString error;  // why it could not be compiled
    ~Esquema() {
        if (esquema) xmlSchemaFree(esquema);
    }
};

// The schema of the file `ruta`, compiled the first time it is asked for.
inline const Esquema& esquema(const QString& ruta) {
    static std::map<QString, std::unique_ptr<Esquema>> compilados;
    auto& e = compilados[ruta];
    if (e) return *e;
    xmlInitParser();
    e = std::make_unique<Esquema>();
    Mensajes mensajes;
    const QByteArray nombre = QFile::encodeName(ruta);
    if (xmlSchemaParserCtxtPtr lector = xmlSchemaNewParserCtxt(nombre.constData())) {
        xmlSchemaSetParserStructuredErrors(lector, &Mensajes::recoger, &mensajes);
        e->esquema = xmlSchemaParse(lector);
        xmlSchemaFreeParserCtxt(lector);
    }
    if (!e->esquema) e->error = ruta + QStringLiteral(" no se puede compilar como esquema\n") + mensajes.texto;
    return *e;
}

// The file `ruta` read with xmllint's options; its messages go to the
// Mensajes alive.
inline Documento leer(const QString& ruta) {
    xmlInitParser();
    const QByteArray nombre = QFile::encodeName(ruta);
    return {xmlReadFile(nombre.constData(), nullptr, XML_PARSE_COMPACT | XML_PARSE_BIG_LINES)};
}

}  // namespace detalle_esquema

// "" when the file `documento` is well formed; libxml2's messages otherwise.
inline QString errorXML(const QString& documento) {
    detalle_esquema::Mensajes mensajes;
    const detalle_esquema::Documento d = detalle_esquema::leer(documento);
    if (d.doc) return {};
    return mensajes.texto.isEmpty() ? documento + QStringLiteral(" no se puede leer") : mensajes.texto;
}

// "" when the file `documento` is well formed and the schema of the file
// `esquema` takes it; libxml2's messages otherwise.
inline QString errorEsquemaXML(const QString& esquema, const QString& documento) {
    const detalle_esquema::Esquema& e = detalle_esquema::esquema(esquema);
    if (!e.esquema) return e.error;
    detalle_esquema::Mensajes mensajes;
    const detalle_esquema::Documento d = detalle_esquema::leer(documento);
    if (!d.doc) return mensajes.texto.isEmpty() ? documento + QStringLiteral(" no se puede leer") : mensajes.texto;
    xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(e.esquema);
    if (!validador) return QStringLiteral("libxml2 no da un validador");
    xmlSchemaSetValidStructuredErrors(validador, &detalle_esquema::Mensajes::recoger, &mensajes);
    const int resultado = xmlSchemaValidateDoc(validador, d.doc);
    xmlSchemaFreeValidCtxt(validador);
    if (resultado == 0) return {};
    return mensajes.texto.isEmpty() ? documento + QStringLiteral(" no es válido (%1)").arg(resultado) : mensajes.texto;
}

}  // namespace vex::prueba
