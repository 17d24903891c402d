// Ficheros: whole-file reads and writes, free space, and the messages for
// file errors.
//
// Nothing in the program calls TipoUnidad, UnidadesLogicas, DirectorioWindows,
// CopiarSinSaltos, MensajeErrorFichero, DisquetePreparado or DirectorioSistema
// yet: they are reached by their tests only.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace vex {

// The whole file as bytes; empty on any failure (a missing file included).
// textoDeFichero() (platform/Ini.h) turns them into text.
QByteArray LeerFichero(const QString& ruta);

// Replaces the file with `contenido`, no line end added. The old file stays
// whole until the new one is complete.
bool GrabarFicheroBinario(const QString& ruta, const QByteArray& contenido);

// A file written whole or not at all, for every output the program writes:
// the bytes go to a temporary file beside `ruta`, which takes the name only
// once all of them are on the disk; a failure leaves nothing behind and its
// reason (the system's text, "No space left on device"...) in motivo(). A
// path that is there and is no ordinary file (a folder, a device, a FIFO) is
// refused and left as it is.
class FicheroEntero {
public:
    explicit FicheroEntero(const QString& ruta);
    // `privado`: readable by its owner alone.
    bool abrir(bool privado = false);
    // Where a writer that streams (a PDF) puts its bytes between abrir() and
    // terminar().
    QIODevice& dispositivo() { return fichero_; }
    bool escribir(const QByteArray& datos);
    bool terminar();
    const QString& motivo() const { return motivo_; }

private:
    bool fallar(int errorSistema);

    QString ruta_;
    QSaveFile fichero_;
    QString motivo_;
};

// FicheroEntero in one step.
bool GrabarFicheroEntero(const QString& ruta, const QByteArray& contenido, QString* motivo = nullptr,
                         bool privado = false);

// "" when `ruta` may be written; else why not: it is there and is a folder,
// a device or a FIFO, which a file put in its place would destroy.
QString MotivoSalidaNoOrdinaria(const QString& ruta);

// `texto`, or when it is empty the content of `origen`, with every CR, LF
// and tab removed, written to `destino` as one line (replacing it).
bool CopiarSinSaltos(const QString& origen, const QByteArray& texto, const QString& destino);

// Free bytes for an ordinary user on the volume that holds `carpeta` (or its
// nearest existing parent); at most 2147483647, as the callers' thresholds
// expect; -1 when there is no such volume.
qint64 EspacioLibreEnDisco(const QString& carpeta);

// Codes of MensajeErrorFichero.
inline constexpr int ErrorUnidadNoPreparada = 21;
inline constexpr int ErrorFicheroYaAbierto = 45601;
inline constexpr int ErrorAbriendoFichero = 45602;
inline constexpr int ErrorNoSePuedeAbrir = 45603;
inline constexpr int ErrorPosicionamiento = 45604;

// Shows the message for `codigo` (OK button, the program's title). When
// `errorSistema` (errno of the failed call) is not 0 the message ends with
// "Error " + that number and the system's text for it.
void MensajeErrorFichero(int codigo, const QString& fichero, int errorSistema = 0);
// The text MensajeErrorFichero shows.
QString TextoMensajeErrorFichero(int codigo, const QString& fichero, int errorSistema = 0);

// Whether a file is there (one we may not read still is).
bool ExisteFichero(const QString& ruta);
// Creates every missing level of `ruta` up to its last "/" (a last level
// without a final "/" is a file name and is not created). New levels are
// private to their owner. False after the message.
bool CrearDirectorio(const QString& ruta);
// "" when CrearDirectorio may make `ruta` (every level of it that is there
// is a folder, or a link to one); else why not, naming the first level that
// is there and is no folder and what it is ("un fichero"...), so that the
// user knows what is in the way.
QString MotivoCarpetaNoCreable(const QString& ruta);
// True when a test file can be written and removed in `carpeta`.
bool DisquetePreparado(const QString& carpeta);
// The private temporary folder ("" when there is none) and the configuration
// folder, which stands for both the folder of the general settings file
// (DirectorioWindows) and the system folder of the marker file.
QString DirectorioTemporal();
QString DirectorioSistema();
QString DirectorioWindows();

// The kinds of volume TipoUnidad tells apart.
inline constexpr qint16 UnidadExtraible = 2;
inline constexpr qint16 UnidadFija = 3;
inline constexpr qint16 UnidadRed = 4;
inline constexpr qint16 UnidadDesconocida = -1;
// The kind of the mounted volume whose root is `raiz`: a network file
// system, a disk the system marks removable, any other disk, or
// UnidadDesconocida (no such volume, or one in memory or of the system's own).
qint16 TipoUnidad(const QString& raiz);
// The rule above on a volume's file-system type, device and removable mark.
qint16 TipoUnidadDe(const QByteArray& sistemaFicheros, const QByteArray& dispositivo, bool extraible);
// The roots of the mounted volumes the system can read, each ending in "/"
// and followed by a NUL character ("" when there is none).
QString UnidadesLogicas();

// UnidadPreparada: kind "2" is ready at once. For any other kind the root of
// [General] UnidadA ("A:\" when unset or empty, which names no volume here) must be
// a mounted volume the system can read; while it is not, "La unidad no
// está preparada." is asked with Retry and Cancel (title "71"), and Cancel
// answers false.
bool UnidadPreparada(const QString& tipo);
// Writes `texto` and a line end to `ruta`, replacing it.
bool GrabarFichero(const QString& ruta, const QString& texto);

}  // namespace vex
