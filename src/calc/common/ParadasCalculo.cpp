#include "calc/common/ParadasCalculo.h"

#include "base/FormatoEs.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/Persona.h"
#include "base/Textos.h"
#include "datamodel/Disposicion.h"
#include "datamodel/FilaEnPantalla.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "db/ReportarError.h"

#include <exception>
#include <optional>

namespace vex::calc {

namespace {

// The run's calculation is single-threaded; another thread's has its own.
thread_local FilasDePantalla filasDePantalla;

LectorFilaGuardada lector(const Fila& fila) {
    return {[&](const QString& c) { return fila.texto(c); }, [&](const QString& c) { return fila.fecha(c); }};
}

// The row of the screen that `cumple`, named as it shows it among the others.
std::optional<QString> nombreEntre(const QString& tabla, const std::function<bool(const Fila&)>& cumple) {
    const std::vector<Fila> filas = FilasDeLaPantallaDelCodigo(tabla);
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (!cumple(filas[i])) continue;
        std::vector<LectorFilaGuardada> lectores;
        for (const Fila& f : filas) lectores.push_back(lector(f));
        return FilaEnPantalla(tabla, lectores, i);
    }
    return std::nullopt;
}

std::optional<QString> nombrePorContador(const QString& tabla, qint64 contador) {
    return nombreEntre(tabla, [&](const Fila& f) { return f.entero(QStringLiteral("Contador")) == contador; });
}

}  // namespace

std::vector<Fila> FilasDeLaPantallaDelCodigo(const QString& tabla) {
    std::vector<Fila> filas;
    if (filasDePantalla)
        for (db::FilaLeida& f : filasDePantalla(tabla)) filas.push_back(Fila::desde(std::move(f)));
    return filas;
}

PantallasDelCodigo::PantallasDelCodigo(FilasDePantalla filas) : anteriores_(std::move(filasDePantalla)) {
    filasDePantalla = std::move(filas);
}

PantallasDelCodigo::~PantallasDelCodigo() { filasDePantalla = std::move(anteriores_); }

void DetenerCodigo(const QString& motivo) { throw ParadaCalculo(motivo); }

QString FilaComoEnPantalla(const Fila& fila, const QString& tabla) {
    if (fila.tiene(QStringLiteral("Contador")))
        if (auto nombre = nombrePorContador(tabla, fila.entero(QStringLiteral("Contador")))) return *nombre;
    return FilaEnPantalla(tabla, lector(fila));
}

QString FilaComoEnPantalla(const QString& tabla, qint64 contador) {
    if (auto nombre = nombrePorContador(tabla, contador)) return *nombre;
    return FilaEnPantalla(tabla, lector(Fila()));
}

QString PersonaEnPantalla(const PersonaFila& titular) {
    std::optional<QString> nombre;
    if (titular == Persona::Declarante) {
        nombre = nombreEntre(QStringLiteral("Contribuyentes"), [](const Fila&) { return true; });
    } else if (titular == Persona::Conyuge) {
        nombre = nombreEntre(QStringLiteral("MiembrosUF"), [](const Fila& f) {
            return f.texto(QStringLiteral("Parentesco")).trimmed() == u"Cónyuge";
        });
    } else if (titular.digito() >= 0) {
        nombre = nombreEntre(QStringLiteral("MiembrosUF"), [&](const Fila& f) {
            return f.primeraLetra(QStringLiteral("ImprimeRenta")) == titular.letra();
        });
    }
    if (nombre) return *nombre;
    if (titular == Persona::Declarante) return QStringLiteral("el declarante");
    if (titular == Persona::Conyuge) return QStringLiteral("el cónyuge");
    return titular.letra().trimmed().isEmpty() ? QStringLiteral("el titular en blanco")
                                               : QStringLiteral("el titular «%1»").arg(titular.letra());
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
    DetenerCodigo(EnCampoDeFila(FilaComoEnPantalla(fila, tabla), CampoEnGrupoDePantalla(tabla, columna, lector(fila)),
                                problema, queHacer));
}

QDate FechaDeFila(const Fila& fila, const QString& tabla, const QString& columna) {
    if (fila.enBlanco(columna)) return {};
    const QVariant v = fila.valor(columna);
    if (v.metaType().id() == QMetaType::QDate && v.toDate().isValid()) return v.toDate();
    // A date kept as text ("31-02-2024", "2024-02-31") is read as typed.
    const QString texto = (v.metaType().id() == QMetaType::QString ? v.toString() : fila.texto(columna)).trimmed();
    const QDate d = leerFecha(texto);
    if (!d.isValid())
        DetenerPorColumna(fila, tabla, columna, ProblemaNoEsFecha(texto), EscribirFechaDeNuevo());
    return d;
}

void AvisarFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto) {
    e.avisar(QStringLiteral("ATENCIÓN - %1 %2").arg(PrimeraMayuscula(FilaDePantalla(fila, tabla)), texto));
}

void AvisarEnFila(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& texto) {
    e.avisar(QStringLiteral("ATENCIÓN - En %1, %2").arg(FilaComoEnPantalla(fila, tabla), texto));
}

void AvisarPorColumna(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& columna,
                      const QString& problema) {
    AvisarEnFila(e, fila, tabla,
                 QStringLiteral("%1 %2").arg(CampoEnGrupoDePantalla(tabla, columna, lector(fila)), problema));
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
