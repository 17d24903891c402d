#include "results/ResumenTributacion.h"

#include "base/FormatoEs.h"
#include "datamodel/EstadoCivil.h"
#include "platform/ServicioMensajes.h"
#include "results/ContribuyenteResultados.h"

#include <algorithm>
#include <array>

namespace vex::resultados {

namespace {

constexpr int kResultado = 16;  // item of the return's result
constexpr int kModalidad = 17;

}  // namespace

QString ImportePlano(Moneda importe) {
    const qint64 raw = importe.raw();
    const quint64 a = raw < 0 ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    QString texto = (raw < 0 ? QStringLiteral("-") : QString()) + QString::number(a / Moneda::Escala);
    QString decimales = QStringLiteral("%1").arg(a % Moneda::Escala, 4, 10, QLatin1Char('0'));
    while (decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
    if (!decimales.isEmpty()) texto += QLatin1Char(',') + decimales;
    return texto;
}

QString TextoResumen(const std::vector<ItemsResumen>& filas) {
    const int n = std::max(FilasResumenMinimas, static_cast<int>(filas.size()));
    QString texto;
    for (int f = 0; f < n; ++f) {
        const ItemsResumen items = f < static_cast<int>(filas.size()) ? filas[static_cast<std::size_t>(f)] : ItemsResumen{};
        for (int i = 0; i < kModalidad; ++i) texto += ImportePlano(items[static_cast<std::size_t>(i)]) + QLatin1Char('|');
        const Moneda modalidad = items[kModalidad];
        if (modalidad == 1)
            texto += QStringLiteral("Ordinaria");
        else if (modalidad > 1)
            texto += QStringLiteral("Simplificada");
        texto += QLatin1Char('|');
    }
    return texto;
}

QStringList CamposResumen(const QString& texto) {
    QStringList campos = texto.split(QLatin1Char('|'));
    campos.removeLast();
    return campos;
}

Moneda ImporteCampo(const QStringList& campos, int i) {
    Moneda m;
    if (i < 0 || i >= campos.size() || !leerMoneda(campos.at(i), &m)) return Moneda();
    return m;
}

int FilasTexto(const QStringList& campos) { return static_cast<int>(campos.size()) / NumeroItemsResumen; }

bool PreseleccionConjunta(const QStringList& campos) {
    Moneda individuales;
    for (int f = 1; f < FilasTexto(campos); ++f) individuales += ImporteCampo(campos, NumeroItemsResumen * f + kResultado);
    const Moneda conjunta = ImporteCampo(campos, kResultado);
    // The declarant's yields balance (item 4), savings yield (5) and savings base (10).
    if (individuales.esCero() && ImporteCampo(campos, 22).esCero() && ImporteCampo(campos, 23).esCero() &&
        ImporteCampo(campos, 28).esCero())
        return true;
    if (conjunta.esCero() && ImporteCampo(campos, 4).esCero()) return false;
    return conjunta <= individuales;
}

std::optional<Tributacion> TributacionSinCalcular(const QStringList& campos) {
    // A calculated return carries its modality ("Ordinaria", "Simplificada").
    const auto calculada = [&](int fila) {
        const int i = NumeroItemsResumen * fila + kModalidad;
        return i < campos.size() && !campos.at(i).isEmpty();
    };
    bool individual = false;
    for (int f = 1; f < FilasTexto(campos); ++f) individual = individual || calculada(f);
    const bool conjunta = calculada(0);
    if (conjunta && !individual) return Tributacion::Individual;
    if (individual && !conjunta) return Tributacion::Conjunta;
    return std::nullopt;
}

QString AvisoSinCalcular(Tributacion falta) {
    return QStringLiteral("No se ha calculado la tributación ") +
           (falta == Tributacion::Individual ? QStringLiteral("individual") : QStringLiteral("conjunta"));
}

bool AceptarTributacion(ContribuyenteResultados& c, bool conjunta, const QStringList& campos) {
    const std::array<int, 3> tocados = {campo::EstadoDeclaracion, campo::Tributacion, campo::Compensacion};
    std::array<QString, 3> antes;
    for (std::size_t i = 0; i < tocados.size(); ++i) antes[i] = c.texto(tocados[i]);
    const auto deshacer = [&] {
        for (std::size_t i = 0; i < tocados.size(); ++i) c.ponerTexto(tocados[i], antes[i]);
    };

    c.ponerTexto(campo::EstadoDeclaracion, QStringLiteral("Pendiente"));
    c.ponerTexto(campo::Tributacion, conjunta ? QStringLiteral("Conjunta") : QStringLiteral("Individual"));
    if (!preguntarSiNo(QStringLiteral("La opción de tributación elegida es ") +
                           (conjunta ? QStringLiteral("CONJUNTA") : QStringLiteral("INDIVIDUAL")),
                       QStringLiteral("Información"))) {
        // A declined taxation must not reach the record with a later save.
        deshacer();
        return false;
    }
    c.ponerTexto(campo::Compensacion, QStringLiteral("No"));
    if (!conjunta && LeerEstadoCivil(c.texto(campo::EstadoCivil)) == EstadoCivil::Casado) {
        const Moneda declarante = ImporteCampo(campos, NumeroItemsResumen + kResultado);
        const Moneda conyuge = ImporteCampo(campos, 2 * NumeroItemsResumen + kResultado);
        if ((declarante < 0 && conyuge > 0) || (declarante > 0 && conyuge < 0)) {
            if (preguntarSiNo(QStringLiteral("¿Desea aplicar compensación entre Cónyuges?"), QStringLiteral("Información")))
                c.ponerTexto(campo::Compensacion, QStringLiteral("Sí"));
        }
    }
    if (!c.grabar()) {
        // The save has told the user why; the screen keeps what it had.
        deshacer();
        return false;
    }
    return true;
}

}  // namespace vex::resultados
