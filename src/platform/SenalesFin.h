// SenalesFin: the signals that end a program from outside (SIGTERM, SIGHUP
// when the user's session ends, SIGINT from its terminal's Ctrl+C) turned
// into a call on the program's event loop, where the program may close its
// files as it does on its own exit. The handler only writes the signal's number into a pipe; a notifier
// on the other end calls `alTerminar` from the event loop (also from a
// modal window's). While the object lives the signals no longer end the
// program by themselves; its end puts the former handling back.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace vex {

class SenalesFin : public QObject {
public:
    explicit SenalesFin(std::function<void(int senal)> alTerminar, QObject* padre = nullptr);
    ~SenalesFin() override;
    SenalesFin(const SenalesFin&) = delete;
    SenalesFin& operator=(const SenalesFin&) = delete;

    // False when the pipe or the handlers could not be set: the signals end
    // the program as before.
    bool instaladas() const { return notificador_ != nullptr; }

private:
    void leer();

    std::function<void(int)> alTerminar_;
    QSocketNotifier* notificador_ = nullptr;
};

}  // namespace vex
