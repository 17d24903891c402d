// Activacion: bringing a program that is already running to the front
// instead of starting a second copy, and starting it when it is not running.
//
// A window of this program is found among its own by its title. Another
// program (the desktop program of this or an earlier year) is asked through
// a local socket on which it listens (EscuchaActivacion), kept in the user's
// private temporary folder and named after the title of its main window:
// only the same user reaches it, and it answers one request, to come to the
// front.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;

namespace vex {

// Listens, while it lives, for requests to bring the program titled
// `titulo` to the front, and runs `activar` on each. When another program
// of the user already listens under that title, this one does not.
class EscuchaActivacion : public QObject {
public:
    EscuchaActivacion(const QString& titulo, std::function<void()> activar, QObject* padre = nullptr);
    // Stops listening: its socket goes from the temporary folder.
    ~EscuchaActivacion() override;
    bool escuchando() const;
    // The same now, for an end that does not wait for the destructor.
    void cerrar();

private:
    void atender();

    QString titulo_;
    std::function<void()> activar_;
    QLocalServer* servidor_ = nullptr;
};

// Brings the window titled `titulo` to the front: one of this program's own,
// or the main window of another program of the user that listens under that
// title. False when there is none.
bool ActivarAplicacion(const QString& titulo);

// The program titled `titulo` brought to the front when it is running;
// otherwise `programa` started with `argumentos` (never through a shell),
// going on at once; when it is not there, "No se encuentra el fichero: ",
// its path and the advice to reinstall, under `titulo`. True when the
// program was brought forward or started.
bool EjecutarAplicacion(const QString& titulo, const QString& programa, const QStringList& argumentos = {});

}  // namespace vex
