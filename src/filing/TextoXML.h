// TextoXML: the modelo 100 document is built as text, not through an XML
// library: element templates are cut out of the XML skeleton, values are put
// in by replacement and empty elements are taken out of the finished text.
// These routines do it on plain texts: an element is found by its literal
// start and end tags, lines end in CR LF and indentation is made of tabs.
//
// Tags: for a tag T and an attribute text A the start tag is "<T>" when A is
// empty and "<T A>" otherwise; the end tag is "</T>". Elements are found by
// the first start tag and the first end tag after it, so callers use element
// names that are unique in the text they search.
//
// Nothing in the program calls QuitarSubelementoXML, QuitarElementoVacioXML or
// AbrirDocumento yet: they are reached by their tests only.
#pragma once

#include "platform/Escritorio.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>

namespace vex::presentacion {

inline constexpr char FinLinea[] = "\r\n";

// The XML skeleton a run's documents are cut from: its element templates,
// each cut (ExtraerElementoXML) once, the first time it is asked for.
class EsqueletoXML {
public:
    EsqueletoXML() = default;
    explicit EsqueletoXML(QString texto) : texto_(std::move(texto)) {}
    const QString& texto() const { return texto_; }
    QString elemento(const QString& etiqueta, const QString& atributos = {}) const;

private:
    QString texto_;
    mutable QHash<QString, QString> elementos_;  // by tag, "\n" and attribute text
};

// True when the text holds nothing but tabs, blanks and line breaks, so that
// QuitarLineasVaciasXML leaves nothing of it.
bool SoloBlancos(QStringView texto);

// The element from its start tag to its end tag, with the tabs that stand
// right before it in the text; "" when either tag is missing.
QString ExtraerElementoXML(const QString& texto, const QString& etiqueta, const QString& atributos = {});

// The element's content: the element without every occurrence of its start
// and end tags (nested elements stay in it as text); "" when a tag is missing.
QString LeerValorXML(const QString& texto, const QString& etiqueta, const QString& atributos = {});

// The text without the element `elemento` ("T" or "T+attributes"), every
// occurrence of it, each with the CR LF that follows it when `conSalto`;
// "" when the text is that element; unchanged when it is not there.
QString QuitarElementoXML(const QString& texto, const QString& elemento, bool conSalto);

// The element of `etiqueta` (the first, without attributes) with the element
// `elemento` ("T" or "T+attributes") and its CR LF taken out of it, put in
// place of every occurrence of the element as it was; the text unchanged
// when either is missing.
QString QuitarSubelementoXML(const QString& texto, const QString& etiqueta, const QString& elemento);

// The text without every "<T></T>", then without blank lines.
QString QuitarElementoVacioXML(const QString& texto, const QString& etiqueta);

// The lines that hold something besides tabs and blanks, each followed by
// CR LF; "" for an empty text.
QString QuitarLineasVaciasXML(const QString& texto);

// Removes every start-tag line directly followed by its end-tag line
// (letter case aside), pass after pass, inner groups first, until a pass
// removes nothing. An empty "modulo1" group stays: the agency wants it.
QString QuitarElementosVaciosXML(const QString& texto);

// Splits `texto` at `separador` into `partes` from index `primero` on and
// answers the index after the last part; `partes` ends at that index (an
// entry that is no part). An empty text has no part; a text ending in the
// separator has a last empty part.
int DividirCadena(const QString& texto, QChar separador, QStringList& partes, int primero);

// Opens a document with the desktop's program of its kind; nothing for an
// empty path, "No se ha podido acceder a " and the path when nothing opens it.
inline void AbrirDocumento(const QString& ruta) { AbrirEnlace(ruta); }

}  // namespace vex::presentacion
