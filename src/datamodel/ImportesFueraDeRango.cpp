#include "datamodel/ImportesFueraDeRango.h"

#include "base/Moneda.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ValoresAdmitidos.h"
#include "db/BaseDatos.h"

#include <cmath>

namespace vex {

namespace {

using Clase = db::FilaLeida::Almacenado::Clase;

// Beyond this a real number is no whole number of stored units (2^63 is
// 9,22e18): an amount stored so is beyond the range.
constexpr double kMayorEntero = 9.2e18;

}  // namespace

std::optional<ImporteFueraDeRango> FueraDeRangoEn(const db::FilaLeida& fila, int i) {
    const db::FilaLeida::Almacenado a = fila.almacenado(i);
    if (a.clase == Clase::Real && !(std::isfinite(a.real) && std::abs(a.real) < kMayorEntero))
        return ImporteFueraDeRango{QString::number(a.real, 'g', 17), false};
    if (a.clase == Clase::Texto) {
        // A text is read as the amount it says ("1.000.000.000.000.000,00").
        try {
            fila.valor(i);
        } catch (const FueraDeRango&) {
            return ImporteFueraDeRango{QString::fromUtf8(a.bytes), true};
        }
    }
    return std::nullopt;
}

QString ProblemaFueraDeRango(const QString& dato, const ImporteFueraDeRango& valor) {
    return QStringLiteral("tiene un %1 (%2) fuera del intervalo que admite el programa")
        .arg(dato, valor.citado());
}

QString EscribirDeNuevo(const QString& dato) {
    return QStringLiteral("escriba el %1 de nuevo en esa pantalla").arg(dato);
}

LectorFilaGuardada LectorDeFila(const db::FilaLeida& fila) {
    return {[&fila](const QString& columna) -> QString {
                const int i = fila.posicion(columna);
                if (i < 0) return {};
                const db::FilaLeida::Almacenado a = fila.almacenado(i);
                if (a.clase == Clase::Texto) return QString::fromUtf8(a.bytes);
                if (a.clase == Clase::Entero) return QString::number(a.entero);
                return {};
            },
            [&fila](const QString& columna) {
                const int i = fila.posicion(columna);
                return i < 0 ? QDate() : fila.fecha(i);
            }};
}

QString MotivoFueraDeRango(const QString& tabla, const std::vector<db::FilaLeida>& filas, const QString& ademas) {
    for (std::size_t propia = 0; propia < filas.size(); ++propia) {
        const db::FilaLeida& f = filas[propia];
        for (int i = 0; i < f.numeroColumnas(); ++i) {
            if (f.tipo(i) != QLatin1String("CURRENCY")) continue;
            const std::optional<ImporteFueraDeRango> valor = FueraDeRangoEn(f, i);
            if (!valor) continue;
            std::vector<LectorFilaGuardada> lectores;
            for (const db::FilaLeida& otra : filas) lectores.push_back(LectorDeFila(otra));
            const QString dato = DatoDeColumna(tabla, f.nombre(i));
            return EnCampoDeFila(FilaEnPantalla(tabla, lectores, propia),
                                 CampoEnGrupoDePantalla(tabla, f.nombre(i), lectores[propia]),
                                 ProblemaFueraDeRango(dato, *valor), EscribirDeNuevo(dato) + ademas);
        }
    }
    return {};
}

}  // namespace vex
