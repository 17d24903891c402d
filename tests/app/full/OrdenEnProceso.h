// An order of vexcli-completo run in the test's own process: the function
// the program's order calls once it has read its arguments, given the same
// request, with its two output channels kept (ejecutarAqui) and a standard
// input of its own for the time of the call. A launch costs the program's
// start and, against the test agency, the reading of the system's
// authorities; the tests launch the program for its argument handling and
// end-to-end cases and call the order's function for the rest.
#pragma once

#include "support/VexcliPrueba.h"

#include <QByteArray>
#include <QTextStream>

#include <cstdio>

#include <stdio_ext.h>
#include <unistd.h>

namespace vex::prueba {

// `entrada` as standard input while it lives (then the end of input, as a
// launched program whose input was closed), the test's own put back after.
class EntradaEstandar {
public:
    explicit EntradaEstandar(const QByteArray& entrada) : guardada_(::dup(STDIN_FILENO)) {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        // A pipe takes 64 KB before a writer waits: a passphrase line fits.
        [[maybe_unused]] const ssize_t escritos = ::write(tubo[1], entrada.constData(), static_cast<size_t>(entrada.size()));
        ::close(tubo[1]);
        ::dup2(tubo[0], STDIN_FILENO);
        ::close(tubo[0]);
        __fpurge(stdin);
        std::clearerr(stdin);
    }
    ~EntradaEstandar() {
        __fpurge(stdin);
        std::clearerr(stdin);
        if (guardada_ < 0) return;
        ::dup2(guardada_, STDIN_FILENO);
        ::close(guardada_);
    }
    EntradaEstandar(const EntradaEstandar&) = delete;
    EntradaEstandar& operator=(const EntradaEstandar&) = delete;

private:
    int guardada_;
};

// The order's function `orden` run on `pedido` (ejecutarAqui), with
// `entrada` as its standard input.
template <class Pedido>
Ejecucion ordenEnProceso(int (*orden)(const Pedido&, QTextStream&, QTextStream&), const Pedido& pedido,
                         const QByteArray& entrada = {}) {
    const EntradaEstandar paraLaOrden(entrada);
    return ejecutarAqui([&](QTextStream& out, QTextStream& err) { return orden(pedido, out, err); });
}

}  // namespace vex::prueba
