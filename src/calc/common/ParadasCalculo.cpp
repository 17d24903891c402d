#include "calc/common/ParadasCalculo.h"

#include "calc/common/ErrorCalculo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "db/ReportarError.h"

#include <exception>

namespace vex::calc {

void DetenerCodigo(const QString& motivo) { throw ParadaCalculo(motivo); }

void DetenerPorColumna(const Fila& fila, const QString& tabla, const QString& columna, const QString& problema) {
    DetenerCodigo(QStringLiteral("La columna %1 de la tabla %2 (Contador %3) %4.")
                      .arg(columna, tabla, fila.texto(QStringLiteral("Contador")), problema));
}

void AvisarFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto) {
    e.avisar(QStringLiteral("ATENCIÓN - La fila %1 de %2 %3")
                 .arg(fila.texto(QStringLiteral("Contador")), tabla, texto));
}

bool ConReintentoCalculo(const QString& modulo, const QString& procedimiento, const QString& detalle,
                         const std::function<void()>& paso, int* respuesta) {
    std::exception_ptr parada;
    const bool ok = conReintento(modulo, procedimiento, detalle, [&] {
        try {
            paso();
        } catch (const ParadaCalculo&) {
            parada = std::current_exception();
        }
    }, respuesta);
    if (parada) std::rethrow_exception(parada);
    return ok;
}

}  // namespace vex::calc
