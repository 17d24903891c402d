// A shorter lock wait for the tests that wait for a lock on purpose. A
// connection waits 250 ms for a lock before it fails and the caller retries
// (the first try and MaxReintentos retries: over five seconds in all); these
// tests give their connections 50 ms through VEX_ESPERA_BLOQUEO, so that the
// bounded wait they reach lasts about a second.
//
//   prueba::EsperaBloqueoCorta corta;   // connections opened from here on
//   ejecutarVexcli(orden, vexcli(), prueba::entornoEsperaCorta());  // a run
#pragma once

#include "db/ReportarError.h"
#include "support/EntornoPrueba.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace vex::prueba {

inline constexpr int kEsperaBloqueoMs = 50;
// The whole bounded wait of a step retried while the lock stays.
inline constexpr int kEsperaAcotadaMs = (respuesta_error::MaxReintentos + 1) * kEsperaBloqueoMs;

inline const char kVariableEsperaBloqueo[] = "VEX_ESPERA_BLOQUEO";

// This process's environment with the short wait, for a program it starts.
inline QProcessEnvironment entornoEsperaCorta() {
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QString::fromLatin1(kVariableEsperaBloqueo), QString::number(kEsperaBloqueoMs));
    return entorno;
}

// The short wait for the connections this process opens while it lives.
class EsperaBloqueoCorta {
public:
    EsperaBloqueoCorta() : variable_(kVariableEsperaBloqueo, QByteArray::number(kEsperaBloqueoMs)) {}

private:
    VariableEntorno variable_;
};

}  // namespace vex::prueba
