// What the tests of the files the orders write start from: employees of
// community 07 filing individually, each due to file the modelo 100 (as
// the employees of Presentar_test), and a household whose code gets every
// order as far as writing its file.
#pragma once

#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"

#include <QDate>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <utility>

#include <sys/stat.h>

namespace vex::prueba {

inline void empleadoConNif(const HogarPrueba& h, const QString& codigo, const QString& nif, double ingresos) {
    h.fila("Contribuyentes", {{"Codigo", codigo}, {"NIF", nif}, {"Apl2", 1}, {"Apellido1", "GARCIA"},
                              {"Nombre", "ANA"}, {"Sexo", "M-Mujer"}, {"EstadoCivil", "S-Soltero"},
                              {"FechaNacimiento", "1980-05-10"}, {"ComunidadAutonoma", "07"},
                              {"TributacionIRPF", "I-Individual"}});
    h.fila("Rendimientos Trabajo", {{"Codigo", codigo}, {"Perceptor", "D-Declarante"},
                                    {"Ingresos", importe(ingresos)}, {"Calcular", QString::fromUtf8("Sí")}});
}

// E1 (NIF 00000000T, a salary of 30000) with a sale that has a report (its
// property detail filled as the screen keeps it) and an amount pending; the
// sale's row. Not calculated yet.
inline qint64 empleadoQueLlegaAEscribir(const HogarPrueba& h) {
    empleadoConNif(h, "E1", "00000000T", 30000);
    const qint64 venta = h.fila(
        "Ganancias Patrimoniales",
        {{"Codigo", "E1"}, {"Descripcion", "PISO"}, {"Clase", "2-Bienes inmuebles"}, {"Perceptor1", "D-Declarante"},
         {"ActualizaValor", QString::fromUtf8("Sí")}, {"NoReduccion", QString::fromUtf8("Sí")}, {"Exencion50", "No"},
         {"FechaAdquisicion", QDate(1990, 3, 15)}, {"FechaTransmision", QDate(2024, 6, 10)},
         {"ValorAdquisicion", importe(60000)}, {"ValorTransmision", importe(300000)},
         {"ImporteAdqViv", importe(60000)}, {"ImporteTransmisionViv", importe(300000)}});
    h.fila("Importes Pendientes", {{"Codigo", "E1"}, {"Perceptor1", "D-Declarante"}, {"Ejercicio", importe(2022)},
                                   {"PlanPension", importe(600)}, {"Calcular", QString::fromUtf8("Sí")}});
    return venta;
}

inline bool esFifo(const QString& ruta) {
    struct stat datos {};
    return ::lstat(QFile::encodeName(ruta).constData(), &datos) == 0 && S_ISFIFO(datos.st_mode);
}

// What an order says when its output is a FIFO `tubo`.
inline QString rechazoFifo(const QString& tubo) {
    return QStringLiteral("No se escribe en %1: es una tubería (FIFO), no un fichero ordinario.").arg(tubo);
}

using OrdenNombrada = std::pair<const char*, std::function<Ejecucion()>>;

// Each order, given the FIFO `tubo` as its output, refuses it (status 1 and
// the refusal), does not name it as written, and leaves it as it was.
inline void comprobarRechazoDeFifo(const QString& tubo, std::span<const OrdenNombrada> ordenes) {
    const QString rechazo = rechazoFifo(tubo);
    for (const auto& [nombre, orden] : ordenes) {
        SCOPED_TRACE(nombre);
        const Ejecucion r = orden();
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(r.err.contains(rechazo)) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(tubo)) << r.out.toStdString();
        EXPECT_TRUE(esFifo(tubo));
    }
}

}  // namespace vex::prueba
