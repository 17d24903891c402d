// CarpetaAbierta: the databases of a data folder opened as the start-up
// opens them, for the orders of the command-line program: GEN25.MDB and
// VEX25.MDB of the folder, _LEGAL25.MDB of the program's "2025/" (read
// only) and QDVTemp25.Mdb of the private temporary folder, its result tables
// made when missing. Everything is closed again when it goes.
//
// Questions asked meanwhile go to the installed message service; without a
// window that is the silent one, which answers Retry to a lock (every retry
// is bounded). Their texts are kept, so that a failure of the opening
// without windows can still say what went wrong.
#pragma once

#include "calc/common/BasesCalculo.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vex {

class RegistroMensajes;

class CarpetaAbierta {
public:
    explicit CarpetaAbierta(const QString& carpetaDatos);
    ~CarpetaAbierta();
    CarpetaAbierta(const CarpetaAbierta&) = delete;
    CarpetaAbierta& operator=(const CarpetaAbierta&) = delete;

    bool abierta() const { return problema_.isEmpty(); }
    // Why the folder could not be opened, with what the messages said, one
    // line each; "" when it is open.
    const QString& problema() const { return problema_; }
    calc::BasesCalculo bases() const;

private:
    QString abrir(const QString& carpetaDatos);

    std::unique_ptr<RegistroMensajes> registro_;
    QString problema_;
};

}  // namespace vex
