// ErrorCalculo: a failure of the calculation that is not the database's. The
// run reports it and marks the code not calculated; nothing of that code is
// stored as valid.
//
// ParadaCalculo is the one kind that is no fault of the program: a value of
// the taxpayer's data that the calculation cannot take (ParadasCalculo.h).
// The code stops all the same, but its reason goes to the adviser with the
// code instead of to the error report.
//
// VEX_INVARIANTE(condición, detalle) states what the calculation relies on;
// when it does not hold the code's calculation stops with an ErrorCalculo
// naming the condition and where it is written, instead of going on with a
// wrong figure. A write outside the bounds of a table of the run's state is
// one such failure (see Tablas.h).
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vex::calc {

class ErrorCalculo : public std::exception {
public:
    explicit ErrorCalculo(const QString& motivo) : motivo_(motivo), utf8_(motivo.toUtf8()) {}
    const QString& motivo() const { return motivo_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString motivo_;
    QByteArray utf8_;
};

class ParadaCalculo : public ErrorCalculo {
public:
    using ErrorCalculo::ErrorCalculo;
};

// Throws the ErrorCalculo of an invariant that does not hold.
[[noreturn]] void FalloInvariante(const char* condicion, const char* fichero, int linea, const QString& detalle = {});

// Throws the ErrorCalculo of a write at `indices` ("3801, 2") outside a table
// of `dimensiones` ("0..3800, 0..10").
[[noreturn]] void EscrituraFueraDeTabla(const QString& indices, const QString& dimensiones);

}  // namespace vex::calc

#define VEX_INVARIANTE(condicion, ...)                                                        \
    do {                                                                                      \
        if (!(condicion)) ::vex::calc::FalloInvariante(#condicion, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__); \
    } while (0)
