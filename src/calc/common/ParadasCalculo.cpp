#include "calc/common/ParadasCalculo.h"

#include "base/FormatoEs.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "datamodel/Disposicion.h"
#include "datamodel/FilaEnPantalla.h"
#include "db/ReportarError.h"

#include <exception>

namespace vex::calc {

void DetenerCodigo(const QString& motivo) { throw ParadaCalculo(motivo); }

QString FilaComoEnPantalla(const Fila& fila, const QString& tabla) {
    return FilaEnPantalla(tabla, {[&](const QString& c) { return fila.texto(c); },
                                  [&](const QString& c) { return fila.fecha(c); }});
}

QString FilaDePantalla(const Fila& fila, const QString& tabla) {
    const QString pantalla = PantallaDeTabla(tabla);
    const QString nombre = FilaComoEnPantalla(fila, tabla);
    return pantalla.isEmpty() ? nombre : QStringLiteral("%1 de la pantalla «%2»").arg(nombre, pantalla);
}

QString DeFila(const QString& fila) {
    return fila.startsWith(QLatin1String("el ")) ? QStringLiteral("del ") + fila.mid(3) : QStringLiteral("de ") + fila;
}

void DetenerPorColumna(const Fila& fila, const QString& tabla, const QString& columna, const QString& problema,
                       const QString& queHacer) {
    DetenerCodigo(QStringLiteral("En %1, %2 %3: %4.")
                      .arg(FilaComoEnPantalla(fila, tabla), CampoEnGrupoDePantalla(tabla, columna), problema,
                           queHacer.isEmpty() ? QStringLiteral("corríjalo en esa pantalla") : queHacer));
}

QDate FechaDeFila(const Fila& fila, const QString& tabla, const QString& columna) {
    if (fila.enBlanco(columna)) return {};
    const QVariant v = fila.valor(columna);
    if (v.metaType().id() == QMetaType::QDate && v.toDate().isValid()) return v.toDate();
    // A date kept as text ("31-02-2024", "2024-02-31") is read as typed.
    const QString texto = (v.metaType().id() == QMetaType::QString ? v.toString() : fila.texto(columna)).trimmed();
    const QDate d = leerFecha(texto);
    if (!d.isValid())
        DetenerPorColumna(fila, tabla, columna, QStringLiteral("tiene «%1», que no es una fecha").arg(texto),
                          QStringLiteral("escriba la fecha de nuevo en esa pantalla"));
    return d;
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
