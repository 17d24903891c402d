#include "datamodel/ImportesFueraDeRango.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "base/Textos.h"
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

namespace {

// A stored value that the program cannot read back as what its column
// holds, and what to do.
struct ValorIlegible {
    QString problema;  // "tiene «abc», que no es un importe"
    QString queHacer;  // "escriba el importe de nuevo en esa pantalla"
};

// The first problem `problemaEn` finds among `filas` (column by column,
// row by row), named as every message names it.
template <typename ProblemaEn>
QString primerMotivo(const QString& tabla, const std::vector<db::FilaLeida>& filas, const QString& ademas,
                     ProblemaEn problemaEn) {
    for (std::size_t propia = 0; propia < filas.size(); ++propia) {
        const db::FilaLeida& f = filas[propia];
        for (int i = 0; i < f.numeroColumnas(); ++i) {
            const std::optional<ValorIlegible> valor = problemaEn(f, i);
            if (!valor) continue;
            std::vector<LectorFilaGuardada> lectores;
            for (const db::FilaLeida& otra : filas) lectores.push_back(LectorDeFila(otra));
            return EnCampoDeFila(FilaEnPantalla(tabla, lectores, propia),
                                 CampoEnGrupoDePantalla(tabla, f.nombre(i), lectores[propia]), valor->problema,
                                 valor->queHacer + ademas);
        }
    }
    return {};
}

}  // namespace

QString MotivoFueraDeRango(const QString& tabla, const std::vector<db::FilaLeida>& filas, const QString& ademas) {
    return primerMotivo(tabla, filas, ademas, [&](const db::FilaLeida& f, int i) -> std::optional<ValorIlegible> {
        if (f.tipo(i) != QLatin1String("CURRENCY")) return std::nullopt;
        const std::optional<ImporteFueraDeRango> valor = FueraDeRangoEn(f, i);
        if (!valor) return std::nullopt;
        const QString dato = DatoDeColumna(tabla, f.nombre(i));
        return ValorIlegible{ProblemaFueraDeRango(dato, *valor), EscribirDeNuevo(dato)};
    });
}

QString ProblemaNoEsImporte(const QString& escrito, const QString& dato) {
    return QStringLiteral("tiene %1, que no es un %2").arg(CitaDeTexto(escrito), dato);
}

QString ProblemaConDecimales(double guardado, const QString& dato) {
    return QStringLiteral("guarda el %1 como un número con decimales («%2»), que el programa no graba así")
        .arg(dato)
        .arg(guardado, 0, 'g', 17);
}

QString ProblemaBinario(const QString& conArticulo) {
    return QStringLiteral("guarda datos binarios donde va %1").arg(conArticulo);
}

QString ProblemaNoEsFecha(const QString& escrito) {
    return QStringLiteral("tiene %1, que no es una fecha").arg(CitaDeTexto(escrito));
}

QString EscribirFechaDeNuevo() { return QStringLiteral("escriba la fecha de nuevo en esa pantalla"); }

namespace {

std::optional<ValorIlegible> importeIlegible(const QString& tabla, const db::FilaLeida& fila, int i) {
    const db::FilaLeida::Almacenado a = fila.almacenado(i);
    if (a.clase == Clase::Nulo || a.clase == Clase::Entero) return std::nullopt;
    const QString dato = DatoDeColumna(tabla, fila.nombre(i));
    if (const std::optional<ImporteFueraDeRango> fuera = FueraDeRangoEn(fila, i))
        return ValorIlegible{ProblemaFueraDeRango(dato, *fuera), EscribirDeNuevo(dato)};
    if (a.clase == Clase::Real) return ValorIlegible{ProblemaConDecimales(a.real, dato), EscribirDeNuevo(dato)};
    if (a.clase == Clase::Binario) return ValorIlegible{ProblemaBinario(QStringLiteral("un ") + dato), EscribirDeNuevo(dato)};
    // A text is read as the amount a person would type.
    const QString texto = QString::fromUtf8(a.bytes);
    Moneda m;
    try {
        if (texto.trimmed().isEmpty() || leerMoneda(texto, &m)) return std::nullopt;
    } catch (const FueraDeRango&) {
        return ValorIlegible{ProblemaFueraDeRango(dato, {texto, true}), EscribirDeNuevo(dato)};
    }
    return ValorIlegible{ProblemaNoEsImporte(texto, dato), EscribirDeNuevo(dato)};
}

std::optional<ValorIlegible> fechaIlegible(const db::FilaLeida& fila, int i) {
    const db::FilaLeida::Almacenado a = fila.almacenado(i);
    if (a.clase == Clase::Nulo || fila.fecha(i).isValid()) return std::nullopt;
    QString escrito;
    switch (a.clase) {
    case Clase::Binario: return ValorIlegible{ProblemaBinario(QStringLiteral("una fecha")), EscribirFechaDeNuevo()};
    case Clase::Entero: escrito = QString::number(a.entero); break;
    case Clase::Real: escrito = QString::number(a.real, 'g', 17); break;
    default:
        // A date kept as text is read as typed ("31-12-2024").
        escrito = QString::fromUtf8(a.bytes);
        if (escrito.trimmed().isEmpty() || leerFecha(escrito.trimmed()).isValid()) return std::nullopt;
        break;
    }
    return ValorIlegible{ProblemaNoEsFecha(escrito), EscribirFechaDeNuevo()};
}

// Column `i` of `fila`, a row of `tabla`, as MotivoValorIlegible tells it;
// nullopt for what the program reads (none, an amount, a date) and for a
// column of another kind.
std::optional<ValorIlegible> valorIlegibleEn(const QString& tabla, const db::FilaLeida& fila, int i) {
    const QString tipo = fila.tipo(i);
    if (tipo == QLatin1String("CURRENCY")) return importeIlegible(tabla, fila, i);
    if (tipo == QLatin1String("DATE")) return fechaIlegible(fila, i);
    return std::nullopt;
}

}  // namespace

QString MotivoValorIlegible(const QString& tabla, const std::vector<db::FilaLeida>& filas) {
    return primerMotivo(tabla, filas, {}, [&](const db::FilaLeida& f, int i) { return valorIlegibleEn(tabla, f, i); });
}

}  // namespace vex
