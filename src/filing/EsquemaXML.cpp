#include "filing/EsquemaXML.h"

#include "filing/UltimoLeidoInt.h"

#include <QFile>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

namespace vex::presentacion {

namespace {

#if LIBXML_VERSION >= 21200
using ErrorXml = const xmlError*;
#else
using ErrorXml = xmlErrorPtr;
#endif

// A value is cut in the messages beyond this many characters.
constexpr int kValorMostrado = 60;

QString deXml(const xmlChar* texto) { return texto ? QString::fromUtf8(reinterpret_cast<const char*>(texto)) : QString(); }

// The element (or "element/@attribute", which libxml2 names in its
// message) an error is about, and its value when it holds one (whole).
QString queElemento(xmlNodePtr nodo, const QString& mensaje, QString& valor) {
    if (!nodo || nodo->type != XML_ELEMENT_NODE) return {};
    QString nombre = deXml(nodo->name);
    xmlChar* contenido = nullptr;
    static const QRegularExpression atributo(QStringLiteral("attribute '([^']+)'"));
    if (const QRegularExpressionMatch m = atributo.match(mensaje); m.hasMatch()) {
        nombre += QStringLiteral("/@") + m.captured(1);
        contenido = xmlGetProp(nodo, reinterpret_cast<const xmlChar*>(m.captured(1).toUtf8().constData()));
    } else {
        bool soloTexto = true;
        for (xmlNodePtr h = nodo->children; h; h = h->next)
            if (h->type == XML_ELEMENT_NODE) soloTexto = false;
        if (soloTexto) contenido = xmlNodeGetContent(nodo);
    }
    valor = deXml(contenido);
    xmlFree(contenido);
    return nombre;
}

// A value as the messages show it: cut beyond kValorMostrado characters.
QString valorMostrado(const QString& valor) {
    return valor.size() > kValorMostrado ? valor.left(kValorMostrado) + QStringLiteral("...") : valor;
}

// The characters of `valor` that a pattern made of a run of admitted
// characters ("([A-Z]|Ñ|\s|\.)+") refuses, each once in order; "" for a
// value it takes or a pattern of another shape.
QString caracteresNoAdmitidos(const QString& detalle, const QString& valor) {
    static const QRegularExpression patron(QStringLiteral("is not accepted by the pattern '\\((.*)\\)[+*]'"));
    const QRegularExpressionMatch m = patron.match(detalle);
    if (!m.hasMatch()) return {};
    const QRegularExpression uno(QStringLiteral("^(?:%1)$").arg(m.captured(1)));
    if (!uno.isValid()) return {};
    QString r;
    for (const QChar c : valor)
        if (!r.contains(c) && !uno.match(QString(c)).hasMatch()) r += c;
    return r;
}

// The elements the schema expected where it met another or none ("Expected
// is ( NIF )", "Expected is one of ( A, B )"); none when the message is
// about a value.
QStringList elementosEsperados(const QString& mensaje) {
    static const QRegularExpression esperado(QStringLiteral("Expected is (?:one of )?\\( ([^)]+) \\)"));
    const QRegularExpressionMatch m = esperado.match(mensaje);
    if (!m.hasMatch()) return {};
    QStringList r = m.captured(1).split(u',');
    for (QString& e : r) e = e.trimmed();
    return r;
}

// libxml2's words on a refused value, in Spanish; the text as it came when
// it is none of the usual ones.
QString detalleEnEspanol(const QString& detalle) {
    static const struct {
        QRegularExpression patron;
        const char* texto;
    } kTraducciones[] = {
        {QRegularExpression(QStringLiteral("has a length of '(\\d+)'; this differs from the allowed length of '(\\d+)'")),
         "tiene %1 caracteres y ha de tener %2"},
        {QRegularExpression(QStringLiteral("has a length of '(\\d+)'; this exceeds the allowed maximum length of '(\\d+)'")),
         "tiene %1 caracteres y admite %2 como máximo"},
        {QRegularExpression(QStringLiteral("has a length of '(\\d+)'; this underruns the allowed minimum length of '(\\d+)'")),
         "tiene %1 caracteres y ha de tener %2 como mínimo"},
        {QRegularExpression(QStringLiteral("is not accepted by the pattern '(.*)'")), "no tiene la forma que admite (%1)"},
        {QRegularExpression(QStringLiteral("has more fractional digits than are allowed \\('(\\d+)'\\)")),
         "tiene más de %1 decimales"},
        {QRegularExpression(QStringLiteral("has more digits than are allowed \\('(\\d+)'\\)")), "tiene más de %1 cifras"},
        {QRegularExpression(QStringLiteral("is not an element of the set \\{(.*)\\}")),
         "no es ninguno de los valores admitidos (%1)"},
        {QRegularExpression(QStringLiteral("is greater than the maximum value allowed \\('(.*)'\\)")),
         "es mayor que %1, el máximo admitido"},
        {QRegularExpression(QStringLiteral("is less than the minimum value allowed \\('(.*)'\\)")),
         "es menor que %1, el mínimo admitido"},
        {QRegularExpression(QStringLiteral("is not a valid value of the (?:atomic|list|union) type '(.*)'")),
         "no es un valor del tipo %1"},
    };
    for (const auto& t : kTraducciones) {
        const QRegularExpressionMatch m = t.patron.match(detalle);
        if (!m.hasMatch()) continue;
        QString r = QString::fromUtf8(t.texto);
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) r = r.arg(m.captured(i));
        return r;
    }
    return detalle;
}

// The value of a group's name element (APENOM...), so that a person or a
// row is recognised; "" when it has none.
QString nombreDelGrupo(xmlNodePtr grupo) {
    if (!grupo || grupo->type != XML_ELEMENT_NODE) return {};
    for (xmlNodePtr h = grupo->children; h; h = h->next) {
        if (h->type != XML_ELEMENT_NODE || !deXml(h->name).contains(QLatin1String("APENOM"))) continue;
        xmlChar* contenido = xmlNodeGetContent(h);
        const QString valor = deXml(contenido).trimmed();
        xmlFree(contenido);
        return valor;
    }
    return {};
}

// A group as the reason names it: its element and, when it holds one, its
// name ("Ascendiente «GARCIA ROSA»").
QString nombreGrupo(xmlNodePtr grupo) {
    if (!grupo || grupo->type != XML_ELEMENT_NODE) return {};
    const QString nombre = nombreDelGrupo(grupo);
    return deXml(grupo->name) + (nombre.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(nombre));
}

// The first error libxml2 reports, in Spanish words around its own text.
struct PrimerError {
    QString texto;
    EsquemaXML::Fallo fallo;

    static void recoger(void* datos, ErrorXml e) {
        auto* p = static_cast<PrimerError*>(datos);
        if (!p->texto.isEmpty() || !e || e->level == XML_ERR_WARNING) return;
        const QString detalle = QString::fromUtf8(e->message ? e->message : "").trimmed();
        auto* nodo = static_cast<xmlNodePtr>(e->node);
        // An element missing or out of place: libxml2 names the element it
        // met next (or the group, when nothing follows). One element
        // required there is named as missing; among several, the one met.
        if (const QStringList esperados = elementosEsperados(detalle);
            !esperados.isEmpty() && nodo && nodo->type == XML_ELEMENT_NODE) {
            const bool alFinal = detalle.contains(QLatin1String("Missing child"));
            const xmlNodePtr padre = alFinal ? nodo : nodo->parent;
            const QString grupo = nombreGrupo(padre);
            p->fallo.grupo = padre ? deXml(padre->name) : QString();
            p->fallo.nombreGrupo = nombreDelGrupo(padre);
            p->fallo.esperados = esperados;
            if (esperados.size() == 1 || alFinal) {
                p->fallo.falta = esperados.front();
                p->texto = QStringLiteral("falta el elemento %1 en %2, que el esquema de la Agencia exige (línea %3)")
                               .arg(esperados.join(QStringLiteral(" o ")), grupo)
                               .arg(e->line);
            } else {
                p->fallo.elemento = deXml(nodo->name);
                p->texto = QStringLiteral("el elemento %1 no cabe en ese lugar de %2 según el esquema de la Agencia, "
                                          "que espera uno de estos: %3 (línea %4)")
                               .arg(p->fallo.elemento, grupo, esperados.join(QStringLiteral(", ")))
                               .arg(e->line);
            }
            return;
        }
        QString valor;
        const QString elemento = queElemento(nodo, detalle, valor);
        p->fallo.elemento = elemento;
        p->fallo.valor = valor;
        p->fallo.detalle = detalleEnEspanol(detalle);
        p->fallo.noAdmitidos = caracteresNoAdmitidos(detalle, valor);
        if (nodo && nodo->type == XML_ELEMENT_NODE && nodo->parent && nodo->parent->type == XML_ELEMENT_NODE) {
            // An attribute's group is its own element.
            const xmlNodePtr grupo = elemento.contains(QLatin1String("/@")) ? nodo : nodo->parent;
            p->fallo.grupo = deXml(grupo->name);
            p->fallo.nombreGrupo = nombreDelGrupo(grupo);
        }
        if (elemento.isEmpty()) {
            p->texto = QStringLiteral("línea %1: %2").arg(e->line).arg(detalle);
        } else {
            p->texto = QStringLiteral("el elemento %1%2 no cumple el esquema de la Agencia (línea %3: %4)")
                           .arg(elemento,
                                valor.isEmpty() ? QString()
                                                : QStringLiteral(", con el valor «%1»,").arg(valorMostrado(valor)))
                           .arg(e->line)
                           .arg(p->fallo.detalle);
        }
    }
};

}  // namespace

// A schema as libxml2 compiled it, freed when neither a run nor the copy
// kept for the next one holds it.
struct EsquemaCompilado {
    xmlSchemaPtr esquema = nullptr;
    ~EsquemaCompilado() {
        if (esquema) xmlSchemaFree(esquema);
    }
};

namespace {

// Reading the agency's schema costs a quarter of a second, more than writing
// a document: the one read last stays for the next run of the process while
// its file is unchanged (the agency's includes no other file). libxml2 only
// reads a compiled schema while it validates, so runs share it, each with
// its own validator.
UltimoLeido<FicheroLeido, std::shared_ptr<const EsquemaCompilado>>& esquemaGuardado() {
    static UltimoLeido<FicheroLeido, std::shared_ptr<const EsquemaCompilado>> g;
    return g;
}

// The schema's file as it is now; no bytes when it cannot be read.
FicheroLeido ficheroDe(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return LeerFichero(ruta, f.readAll());
}

}  // namespace

struct EsquemaXML::Datos {
    std::shared_ptr<const EsquemaCompilado> compilado;
    // The reader and the validator of the documents, made once for all of them.
    xmlParserCtxtPtr lector = nullptr;
    xmlSchemaValidCtxtPtr validador = nullptr;
    ~Datos() {
        if (validador) xmlSchemaFreeValidCtxt(validador);
        if (lector) xmlFreeParserCtxt(lector);
    }
};

EsquemaXML::EsquemaXML(std::unique_ptr<Datos> datos) : datos_(std::move(datos)) {}

EsquemaXML::~EsquemaXML() = default;

std::unique_ptr<EsquemaXML> EsquemaXML::Cargar(const QString& ruta, QString* error) {
    xmlInitParser();
    if (!QFile::exists(ruta)) {
        if (error) *error = QStringLiteral("No existe.");
        return nullptr;
    }
    auto datos = std::make_unique<Datos>();
    FicheroLeido fichero = ficheroDe(ruta);
    if (!fichero.contenido.isEmpty())
        datos->compilado = esquemaGuardado().buscar(fichero).value_or(nullptr);
    if (datos->compilado) return std::unique_ptr<EsquemaXML>(new EsquemaXML(std::move(datos)));

    PrimerError primero;
    const QByteArray nombre = QFile::encodeName(ruta);
    xmlSchemaParserCtxtPtr lector = xmlSchemaNewParserCtxt(nombre.constData());
    if (!lector) {
        if (error) *error = QStringLiteral("No se puede leer.");
        return nullptr;
    }
    xmlSchemaSetParserStructuredErrors(lector, &PrimerError::recoger, &primero);
    // The reading of the file itself reports to the thread's handler.
    xmlSetStructuredErrorFunc(&primero, &PrimerError::recoger);
    auto compilado = std::make_shared<EsquemaCompilado>();
    compilado->esquema = xmlSchemaParse(lector);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlSchemaFreeParserCtxt(lector);
    if (!compilado->esquema) {
        if (error) *error = QStringLiteral("No es un esquema XML válido: %1").arg(primero.texto);
        return nullptr;
    }
    datos->compilado = compilado;
    esquemaGuardado().guardar(std::move(fichero), std::move(compilado));
    return std::unique_ptr<EsquemaXML>(new EsquemaXML(std::move(datos)));
}

QString EsquemaXML::Comprobar(const QByteArray& documento, Fallo* fallo) const {
    PrimerError primero;
    if (!datos_->lector) datos_->lector = xmlNewParserCtxt();
    // Errors of the parser go to the global handler of the thread while it reads.
    xmlSetStructuredErrorFunc(&primero, &PrimerError::recoger);
    const int opciones = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    xmlDocPtr doc = datos_->lector ? xmlCtxtReadMemory(datos_->lector, documento.constData(), static_cast<int>(documento.size()),
                                                        "documento.xml", nullptr, opciones)
                                   : xmlReadMemory(documento.constData(), static_cast<int>(documento.size()),
                                                   "documento.xml", nullptr, opciones);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!doc) return primero.texto.isEmpty() ? QStringLiteral("el documento no es XML.") : primero.texto;
    if (!datos_->validador) datos_->validador = xmlSchemaNewValidCtxt(datos_->compilado->esquema);
    int resultado = -1;
    if (datos_->validador) {
        xmlSchemaSetValidStructuredErrors(datos_->validador, &PrimerError::recoger, &primero);
        resultado = xmlSchemaValidateDoc(datos_->validador, doc);
        xmlSchemaSetValidStructuredErrors(datos_->validador, nullptr, nullptr);
    }
    xmlFreeDoc(doc);
    if (resultado == 0) return {};
    if (fallo) *fallo = primero.fallo;
    return primero.texto.isEmpty() ? QStringLiteral("el documento no se ha podido comprobar con el esquema de la Agencia.")
                                   : primero.texto;
}

}  // namespace vex::presentacion
