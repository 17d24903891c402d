// CarpetasIntercambio: what the exchange window checks and lists before it
// writes or reads exchange files: the two folders, the room on their
// volume, the codes between two limits, and the exchange files of a folder;
// also the external return files of a folder (the agency's fixed-width
// files of last year's modelo 100), which only the chooser of external
// files reads (ui/VentanaSeleccionCodigos.h), reached by its tests only.
#pragma once

#include "maintenance/BasesCodigo.h"

#include <QString>

#include <optional>
#include <vector>

namespace vex {

namespace db { class BaseDatos; }

enum class OperacionIntercambio { Importar, Exportar };

// Free bytes a run needs above these in the folder it writes.
inline constexpr qint64 kEspacioImportar = 600000;
inline constexpr qint64 kEspacioExportar = 150000;

// The exchange files' default folder: "VEX/" in the user's home folder.
QString CarpetaIntercambioPorDefecto();

// Validaciones: the import reads exchange files from an existing `origen`
// into a `destino` that holds GEN25.MDB and VEX25.MDB; the export reads a
// data folder `origen` and writes into `destino`, which is created (after a
// question) when missing. Both folders end in "/". False after the message.
bool Validaciones(OperacionIntercambio operacion, const QString& origen, const QString& destino);

// UnidadPreparada: true when the folder's volume has more than `minimo`
// free bytes; otherwise "No hay suficiente espacio libre ..." and false.
bool UnidadPreparada(const QString& carpeta, qint64 minimo, const EspacioLibre& espacioLibre);

// BuscarLimites: the codes of this application (Apl2 = 1) from the first
// nine characters of `limites` to its last nine (each trimmed, both
// included), in code order, descending when "from" sorts after "to"; joined
// by "|". None: "No existen códigos entre los límites seleccionados." and "".
QString BuscarLimites(db::BaseDatos& general, const QString& limites);
// The limits of every code: nine blanks, "," and nine "Z".
QString LimitesTodos();

// An exchange file of this program and year found in a folder.
struct FicheroCodigo {
    QString codigo;  // the file name without its extension
    QString nombre;  // the taxpayer's name from the header
    QString ruta;
};
// CargarCodigosASC's listing: the visible files ending in ".VEX", ".DAT" or
// ".TXT" (any case) whose header carries this program's identifier, by name.
std::vector<FicheroCodigo> FicherosDeCarpeta(const QString& carpeta);
// The chooser's line: the code padded or cut to 13 characters, two blanks
// and the name; and the code a line hands back (its first 13 characters,
// trimmed, cut before their first ".").
QString LineaFicheroCodigo(const FicheroCodigo& fichero);
QString CodigoDeLineaFichero(const QString& linea);
// "En la partición origen: ... no se ha encontrado ningún código para traspasar ."
QString MensajeSinCodigos(const QString& carpeta);

// The external-file chooser's caption, under which an unreadable file is reported.
inline const QString kTituloSelecCodigosEx = QStringLiteral("Seleccionar Códigos Externos");

// An external return file: the kind of return and both persons, as the
// chooser shows them (names padded or cut to 32 characters; without a
// spouse, nine blanks and 32 blanks).
struct FicheroExterno {
    QString tipo;  // "Individual" or "Conjunta"
    QString nifDeclarante, nombreDeclarante, nifConyuge, nombreConyuge;
    QString ruta;
};
// EsFicheroExterno over a file's bytes: nullopt when they are not an
// external return file of 2023 (its first record and the page-1 record).
std::optional<FicheroExterno> LeerFicheroExterno(const QByteArray& contenido);
// CargarFicherosExternos' listing: the visible files of the folder that are
// external return files, by name. A file that cannot be read is reported
// and left out.
std::vector<FicheroExterno> FicherosExternosDeCarpeta(const QString& carpeta);
// The chooser's line (kind, the declarant's NIF and name, the spouse's, and
// from position 95 the file name), and the file name a line hands back.
QString LineaFicheroExterno(const FicheroExterno& fichero);
QString FicheroDeLineaExterna(const QString& linea);

}  // namespace vex
