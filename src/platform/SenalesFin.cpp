#include "platform/SenalesFin.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace vex {

namespace {

constexpr int kSenales[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe of the handler: [0] read by the notifier, [1] written by the
// handler. One per process, as the handlers are.
int tuberia[2] = {-1, -1};
struct sigaction anteriores[std::size(kSenales)];

// Runs inside the signal: only what is safe there (write, errno).
extern "C" void alRecibir(int senal) {
    const int guardado = errno;
    const unsigned char n = static_cast<unsigned char>(senal);
    [[maybe_unused]] const ssize_t escrito = ::write(tuberia[1], &n, 1);
    errno = guardado;
}

}  // namespace

SenalesFin::SenalesFin(std::function<void(int senal)> alTerminar, QObject* padre)
    : QObject(padre), alTerminar_(std::move(alTerminar)) {
    if (tuberia[0] >= 0 || ::pipe2(tuberia, O_CLOEXEC | O_NONBLOCK) != 0) return;
    struct sigaction accion {};
    accion.sa_handler = &alRecibir;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSenales); ++i) ::sigaction(kSenales[i], &accion, &anteriores[i]);
    notificador_ = new QSocketNotifier(tuberia[0], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] { leer(); });
}

SenalesFin::~SenalesFin() {
    if (!notificador_) return;
    for (std::size_t i = 0; i < std::size(kSenales); ++i) ::sigaction(kSenales[i], &anteriores[i], nullptr);
    delete notificador_;
    ::close(tuberia[0]);
    ::close(tuberia[1]);
    tuberia[0] = tuberia[1] = -1;
}

void SenalesFin::leer() {
    unsigned char n = 0;
    int senal = 0;
    while (::read(tuberia[0], &n, 1) == 1) senal = n;
    if (senal != 0 && alTerminar_) alTerminar_(senal);
}

}  // namespace vex
