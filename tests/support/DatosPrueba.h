// DatosPrueba: the data a test works on, made inside its scratch folder: the
// databases built from the schema, and a program folder whose templates are
// the build's (or made once from the schema when the build has none).
#pragma once

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace vex::prueba {

class CarpetaPrueba;

// A text of the test's source (UTF-8).
inline QString q(const char* s) { return QString::fromUtf8(s); }

// Creates `nombre` in `carpeta` (or the file `ruta`) with the tables of
// `base`, open in `bd` as db::BaseDatos::crear leaves it. The file is a copy
// of one such database made once per test program (the templates of the
// build for the general and application databases, which the build makes the
// same way): making every table again for each test was most of the time of
// many tests. Where the file is there already, or cannot be written, the
// creation goes as db::BaseDatos::crear does, and fails as it fails.
bool crearBase(db::BaseDatos& bd, const CarpetaPrueba& carpeta, const QString& nombre, BaseEsquema base);
bool crearBase(db::BaseDatos& bd, const QString& ruta, BaseEsquema base);

// The four databases of a calculation run, each with its schema tables.
void crearBasesCalculo(const CarpetaPrueba& carpeta, db::BaseDatos& general, db::BaseDatos& aplicacion,
                       db::BaseDatos& temporal, db::BaseDatos& legal);

// Adds a row to `tabla` with the columns given (the others Null); answers
// its Contador.
using ColumnasFila = std::vector<std::pair<QString, QVariant>>;
qint64 insertarFila(db::BaseDatos& bd, const QString& tabla, const ColumnasFila& columnas);

// A column of a table a test makes of its own.
inline db::ColumnaInfo columna(const char* nombre, const char* tipo, int tamano = 0) {
    db::ColumnaInfo c;
    c.nombre = QString::fromLatin1(nombre);
    c.tipo = QString::fromLatin1(tipo);
    c.tamano = tamano;
    return c;
}

// The templates folder (".../2025"): the build's when the test runs with
// VEX_PROGRAMA, else made here once from the schema.
QString carpetaPlantillas();

}  // namespace vex::prueba
