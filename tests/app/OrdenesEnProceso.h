// The orders of vexcli run inside the test program: the entry function of
// app/ that the program calls once it has read its arguments, with what it
// prints caught as a run of the program gives it. A run of the program costs
// a tenth of a second to start, and "presentar" reads the agency's schema
// again in every run; the tests that check what an order does with a data
// folder call it here, and each order keeps tests that start the program
// itself for its arguments, its exit status and its output.
#pragma once

#include "app/CalculoCarpeta.h"
#include "app/InformeGananciaCarpeta.h"
#include "app/IntercambioCarpeta.h"
#include "app/PresentacionCarpeta.h"
#include "support/VexcliPrueba.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vex::prueba {

// "vexcli calcular DATOS CODIGO...".
inline Ejecucion calcularEnProceso(const QString& datos, const QStringList& codigos) {
    return ejecutarAqui([&](QTextStream& out, QTextStream& err) { return calc::CalcularCarpeta(datos, codigos, out, err); });
}

// "vexcli presentar DATOS CODIGO... --modelo 100 --salida SALIDA".
inline Ejecucion presentar100EnProceso(const QString& datos, const QStringList& codigos, const QString& salida) {
    PedidoPresentacion p;
    p.carpetaDatos = datos;
    p.codigos = codigos;
    p.modelo = presentacion::Modelo::Renta100;
    p.carpetaSalida = salida;
    return ejecutarAqui([&](QTextStream& out, QTextStream& err) { return PresentarCarpeta(p, out, err); });
}

// "vexcli exportar DATOS CODIGO... --salida SALIDA".
inline Ejecucion exportarEnProceso(const QString& datos, const QStringList& codigos, const QString& salida) {
    return ejecutarAqui([&](QTextStream& out, QTextStream& err) { return ExportarCarpeta(datos, codigos, salida, out, err); });
}

// "vexcli importar DATOS FICHERO".
inline Ejecucion importarEnProceso(const QString& datos, const QString& fichero) {
    return ejecutarAqui([&](QTextStream& out, QTextStream& err) { return ImportarCarpeta(datos, fichero, out, err); });
}

// "vexcli informeganancia DATOS CODIGO CONTADOR --salida SALIDA".
inline Ejecucion informeGananciaEnProceso(const QString& datos, const QString& codigo, const QString& contador,
                                          const QString& salida) {
    return ejecutarAqui([&](QTextStream& out, QTextStream& err) {
        return InformeGananciaCarpeta(datos, codigo, contador, salida, out, err);
    });
}

}  // namespace vex::prueba
