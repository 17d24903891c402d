// Actualizacion: the upgrade of the taxpayer table Contribuyentes of a data
// folder's general database from an older data version, block by block
// (each block adds the columns its version lacks, or fills values), every
// action written as a line of a log that the window "Componentes" shows.
// Nothing in the program calls it yet: it is reached by its tests only. The start-up's own
// upgrade is app/Reformatear.h.
#pragma once

#include "db/BaseDatos.h"
#include "maintenance/CamposEsquema.h"
#include "maintenance/ReparacionBD.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vex {

// The window's caption, under which every failure of the upgrade is reported.
inline const QString kTituloActualizar = QStringLiteral("Componentes");

// The depth of a log line: a heading, a table, a column or statement.
enum class NivelAccion { Titulo = 0, Tabla = 1, Detalle = 2 };
// The line: five blanks a level, "• " before a table's name.
QString LineaAccion(const QString& texto, NivelAccion nivel);

// The data version of the window's tag: digits with an optional decimal
// part after a point ("7", "6.5"), blanks around them ignored; nullopt for
// anything else ("nan", "inf", "1e1", "-1", "7,5", "").
std::optional<double> VersionDatos(const QString& etiqueta);

class Actualizacion {
public:
    // `carpetaDatos` ends in "/"; `linea` gets every line of the log as it
    // is written.
    Actualizacion(QString carpetaDatos, std::function<void(const QString&)> linea,
                  EspacioLibre espacio = EspacioLibreVolumen);

    // OpActualizar: opens both databases exclusively, applies every block
    // whose limit `version` does not exceed, and closes them. A block that
    // fails has been reported and the next one still runs. False when the
    // databases could not be opened or the run itself failed (reported),
    // and, with nothing run, for a version that is no version (not finite
    // or below 0).
    bool opActualizar(double version);

    // InformarAccion
    void informarAccion(const QString& texto, NivelAccion nivel);
    const QStringList& lineas() const { return lineas_; }

    // The column kit reported as "Componentes", each column added or dropped
    // written as a line; a change of type is first checked by CampoCompatible
    // and refused as a whole.
    bool campoAnadir(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos);
    bool campoEliminar(db::BaseDatos& bd, const QString& tabla, const QStringList& campos);
    bool campoRenombrar(db::BaseDatos& bd, const QString& tabla,
                        const std::vector<std::pair<QString, QString>>& campos);
    bool campoCambiarTipo(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos);
    // CampoActualizar0: the line "Actualizar campos", then the statement.
    bool campoActualizar0(db::BaseDatos& bd, const QString& sentencia);
    // FicheroAñadir: a table missing from `bd` is made by `creacion` and
    // `otras` in order, in one transaction, with a line of its name. One
    // already there (its name in any case) is left alone, and so is one whose
    // presence cannot be looked up: it is taken as there, so that nothing is
    // made over what may be the user's table.
    bool ficheroAnadir(db::BaseDatos& bd, const QString& tabla, const QString& creacion, const QStringList& otras);
    // The declared type of a column of a type number; a long is never a
    // counter here.
    static QString nombreTipo(int tipo);
    // The compaction of a closed file: without room on its volume (twice
    // its length and 1.000.000 bytes more) the user is told and nothing is
    // done; otherwise a line, the repair and the compaction beside the file.
    // True when compacted; a failure is reported.
    bool compactarBD(const QString& ruta);

private:
    bool abrirBD();
    void cerrarBD();
    void aplicarBloques(double version);
    InformeCampos informe();

    QString carpeta_;
    std::function<void(const QString&)> linea_;
    EspacioLibre espacio_;
    QStringList lineas_;
    db::BaseDatos general_;
    db::BaseDatos aplicacion_;
};

}  // namespace vex
