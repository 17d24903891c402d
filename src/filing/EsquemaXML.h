// EsquemaXML: the tax agency's XML schema of a presentation document, read
// once for a generation run (and kept for the next run of the process while
// its file is unchanged), and the check of each document against it
// before the document is written: a value the schema's types cannot hold
// (length, pattern, decimals), a group without a value it requires, is
// reported and no file the agency would refuse leaves the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace vex::presentacion {

class EsquemaXML {
public:
    // The schema of the file `ruta`; nullptr, with `error` saying why, when
    // it is missing or is no schema.
    static std::unique_ptr<EsquemaXML> Cargar(const QString& ruta, QString* error);
    ~EsquemaXML();

    // What the schema refused, for a reason that says what to change.
    struct Fallo {
        QString elemento;     // the element whose value was refused ("Grupo/@valor" for an attribute)
        QString falta;        // the element the schema required and did not find ("" for a value refused)
        QStringList esperados;  // the elements it expected where it met `elemento` or the group's end
        QString valor;        // the value refused, whole
        QString detalle;      // why, in Spanish words ("tiene 7 caracteres y ha de tener 9")
        QString noAdmitidos;  // the characters of the value that a pattern of admitted characters refuses
        QString grupo;        // the group of the element refused or missing ("Ascendiente")
        QString nombreGrupo;  // the name the group holds (its APENOM element), "" when none
    };

    // The first thing of `documento` (the bytes of the file) that the schema
    // refuses, naming the element, its value and the line, or the element
    // missing and the group it is missing from (with the group's name
    // element, such as a person's name); "" when the schema takes the
    // document. `fallo` receives the element refused or missing.
    QString Comprobar(const QByteArray& documento, Fallo* fallo = nullptr) const;

private:
    struct Datos;
    explicit EsquemaXML(std::unique_ptr<Datos> datos);
    std::unique_ptr<Datos> datos_;
};

}  // namespace vex::presentacion
