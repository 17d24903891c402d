// MarcaUso: the mark of one program's use of a database file written without
// flushing to the disk (a scratch file). A stop of the machine while such a
// file is written may leave it damaged, and only a check of every page
// finds that; the mark says, at the next opening, whether that check is
// needed.
//
// Each use has a mark of its own beside the file ("QDVTemp25.Mdb-uso-" and
// the process and a random number), holding the process number and locked
// (flock) while the use lasts. A use that ends cleanly flushes the file to
// the disk and then takes its mark away; one that stops (the program killed,
// the machine stopped) leaves it, and its lock goes with the process. A mark
// whose lock is free is therefore the trace of a use that did not end
// cleanly; a locked one is that of a program still running (another
// session, a batch), which is no stop and is left alone.
#pragma once

#include <QString>

#include <memory>

namespace vex::db::detalle {

class MarcaUso {
public:
    // Puts this use's mark beside `fichero`, on the disk (the mark and its
    // folder flushed) before anything is written, and takes away the marks
    // of uses that ended without taking theirs away, telling in
    // `interrumpida` whether there was one. Throws ErrorBD when the mark
    // cannot be made.
    static std::unique_ptr<MarcaUso> poner(const QString& fichero, bool* interrumpida);
    // Lets the lock go and leaves the mark: a use that did not end cleanly.
    ~MarcaUso();
    MarcaUso(const MarcaUso&) = delete;
    MarcaUso& operator=(const MarcaUso&) = delete;

    // A clean end, once the file is closed: its writes flushed to the disk,
    // then the mark taken away. When the flush fails the mark stays.
    void terminar();

private:
    MarcaUso(QString fichero, QString ruta, int fd);

    QString fichero_;
    QString ruta_;
    int fd_;
};

}  // namespace vex::db::detalle
