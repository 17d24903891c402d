// The values of a presentation document's elements at the places the
// agency's schema gives them, read as XML: a text that looks like one of
// them in a comment, a CDATA section or another element is none of them.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vex::aeat {

// A place of the schema: the element names from the root
// ({"Declaracion", "DatosIngresoDevolucion", "TIPODECLARACION"}).
using RutaXML = QStringList;

struct ElementosXML {
    // Per place asked, the text of each element found there, in order.
    std::vector<QStringList> valores;
    // Why the document cannot be read ("" when it can): not well formed,
    // at `linea`.
    QString error;
    qint64 linea = 0;

    // The one value at place `i`; "" when there is none.
    QString valor(std::size_t i) const { return valores[i].isEmpty() ? QString() : valores[i].front(); }
};

ElementosXML LeerElementosXML(const QString& texto, const std::vector<RutaXML>& rutas);

}  // namespace vex::aeat
