// MarcaUso: the mark of one program's use of a database file written without
// flushing to the disk (a scratch file). A stop of the machine while such a
// file is written may leave it damaged, and only a check of the whole file
// finds that; the mark says, at the next opening, whether that check is
// needed.
//
// Each use has a mark of its own beside the file ("QDVTemp25.Mdb-uso-" and
// the process and a random number), holding the process number and locked
// (flock) while the use lasts. A use that ends cleanly flushes the file to
// the disk and then takes its mark away; one that stops (the program killed,
// the machine stopped) leaves it, and its lock goes with the process. A use
// that met a damaged file writes so into its mark, which then stays. A mark
// whose lock is free is therefore the trace of a use that did not end
// cleanly; a locked one is that of a program still running (another
// session, a batch), which is no stop and is left alone.
//
// A program opens the file through a lock beside it ("QDVTemp25.Mdb-apertura"),
// which one program at a time holds from before its mark is made until its
// opening ends: the marks are read, and the file checked or made anew, while
// no other program starts to use it, and a program that comes meanwhile
// waits. Only a program that finds no other mark locked (no other program
// uses the file) checks or remakes it. The first program after a stop of the
// machine is always such a one, as every program stopped with it; one that
// finds others running may leave the old marks for later, as those programs
// ran through the stop, which was then no stop of the machine.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vex::db {
class ErrorBD;
}

namespace vex::db::detalle {

// What stands at `ruta` (a link not followed) when something other than a
// plain file is there, as a message names it ("una tubería con nombre
// (FIFO)", "un enlace simbólico"...); "" for a plain file or for nothing.
// Opening a FIFO would wait for ever for a writer.
QString claseNoNormal(const QByteArray& ruta);
// What is said of `ruta`, where `dondeVa` goes ("la base de datos
// VEX25.MDB") and which holds `clase` instead: it names it and says to
// delete it.
QString textoNoNormal(const QString& dondeVa, const QString& clase, const QByteArray& ruta);
// The refusal of `ruta`, where `que` of `fichero` goes ("el diario de
// cambios") and which holds `clase` instead: it names the file and says to
// delete it.
ErrorBD rechazoNoNormal(const QByteArray& ruta, const QString& clase, const QString& que, const QString& fichero);

class MarcaUso {
public:
    // What the marks of earlier uses, left beside the file, say of it.
    enum class Anterior {
        Terminado,     // none: every earlier use ended cleanly
        Interrumpido,  // a use stopped: the file is to be checked
        Danado,        // a use met the file damaged: it is to be made anew
    };

    // Waits until no other program is opening the file, then puts this use's
    // mark beside `fichero`, on the disk (the mark and its folder flushed)
    // before anything is written, and reads the marks of the other uses.
    // Until soltarApertura no other program starts to use the file. Throws
    // ErrorBD when the mark or the lock cannot be made, and when something
    // other than a plain file stands where the lock or a mark goes (nothing
    // of it is opened). While it waits, `aviso` is told as
    // BaseDatos::AvisoEspera says.
    static std::unique_ptr<MarcaUso> poner(const QString& fichero, const std::function<void(bool)>& aviso = {});
    // Lets the locks go and leaves the mark: a use that did not end cleanly.
    ~MarcaUso();
    MarcaUso(const MarcaUso&) = delete;
    MarcaUso& operator=(const MarcaUso&) = delete;

    Anterior anterior() const { return anterior_; }
    // True when another program uses the file now.
    bool otrosUsos() const { return otrosUsos_; }
    // Takes away the marks of the earlier uses, once the file has been
    // checked or made anew.
    void retirarAnteriores();
    // The opening is over: other programs may open the file.
    void soltarApertura();

    // This use met the file damaged: its mark says so, on the disk at once,
    // and stays after the use.
    void anotarDano();
    bool danoAnotado() const { return danada_; }
    // This use met damage that may be of another file it reached: its mark
    // stays, as that of a use that stopped, for the next opening to check.
    void conservar() { conservada_ = true; }
    bool conservada() const { return conservada_; }
    // True the first time it is asked: the damage met by this use has not
    // been told to the user yet.
    bool primerAvisoDano() { return !std::exchange(avisada_, true); }
    const QString& fichero() const { return fichero_; }

    // A clean end, once the file is closed: its writes flushed to the disk,
    // then the mark taken away. When the flush fails the mark stays.
    void terminar();

private:
    MarcaUso(QString fichero, QString ruta, int fd, int apertura);
    // Reads the marks beside the file other than this use's own (`propia`);
    // the first entry named as a mark that is no plain file is kept in
    // `especial_` and not opened.
    void leerOtrasMarcas(const QByteArray& carpeta, const QByteArray& prefijo, const QByteArray& propia);

    QString fichero_;
    QString ruta_;
    int fd_;
    int apertura_;  // the lock of the opening, held until soltarApertura
    Anterior anterior_ = Anterior::Terminado;
    bool otrosUsos_ = false;
    bool conservada_ = false;
    bool danada_ = false;  // already written into the mark
    bool avisada_ = false;
    std::vector<QByteArray> anteriores_;  // the marks of uses that did not end cleanly
    QByteArray especial_;                 // an entry named as a mark that is no plain file
    QString claseEspecial_;
};

}  // namespace vex::db::detalle
