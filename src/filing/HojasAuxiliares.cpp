#include "filing/HojasAuxiliares.h"

#include "calc/common/EstadoCalculo.h"
#include "calc/run/ResultadosCalculo.h"
#include "db/BaseDatos.h"
#include "filing/TablasDeclaracion.h"

#include <array>

namespace vex::presentacion {

namespace {

constexpr int kParesPorLinea = 100;
// The line number that marks a joint activity line taken by its holder.
constexpr qint64 kLineaTomada = 99;

bool esPaginaActividades(int pagina) { return pagina >= 14 && pagina <= 17; }

using calc::TitularDeclaracion;

// Whether the joint return's activity line whose holder box reads `titularLinea`
// belongs to the block of `titular` (none: a block named after no stored return).
bool esDelTitular(int pagina, Moneda titularLinea, const std::optional<TitularDeclaracion>& titular,
                  EstadoCivil estadoCivil) {
    const auto es = [&](const TitularDeclaracion& t) { return titular == t; };
    if (pagina == 17)
        return (titularLinea == 2 && es(TitularDeclaracion::declarante())) ||
               (titularLinea == 3 && es(TitularDeclaracion::conyuge())) ||
               (titularLinea == 4 && es(TitularDeclaracion::miembro(1))) ||
               (titularLinea == 5 && es(TitularDeclaracion::miembro(2)));
    return (titularLinea == 1 && (es(TitularDeclaracion()) || es(TitularDeclaracion::declarante()) ||
                                  estadoCivil == EstadoCivil::ParejaDeHecho)) ||
           (titularLinea == 2 && es(TitularDeclaracion::conyuge())) ||
           (titularLinea == 3 && es(TitularDeclaracion::miembro(1))) ||
           (titularLinea == 4 && es(TitularDeclaracion::miembro(2)));
}

// The box that holds the holder of a joint activity line, by page.
int casillaTitular(int pagina) {
    switch (pagina) {
    case 14: return 260;
    case 15: return 517;
    case 16: return 905;
    default: return 762;
    }
}

// The line of the current row into `casillas`: box numbers until the first
// one below 1; a number past the last box is passed over.
void cargarLinea(const db::Recordset& rs, std::vector<Moneda>& casillas) {
    std::fill(casillas.begin(), casillas.end(), Moneda());
    for (int n = 1; n <= kParesPorLinea; ++n) {
        const QVariant v = rs.valor(QStringLiteral("Casilla%1").arg(n));
        const qint64 casilla = v.isValid() && !v.isNull() ? v.toLongLong() : 0;
        if (casilla < 1) break;
        if (casilla > calc::UltimaCasilla || casilla >= static_cast<qint64>(casillas.size())) continue;
        casillas[static_cast<std::size_t>(casilla)] = rs.moneda(QStringLiteral("Cantidad%1").arg(n));
    }
}

// Names of the signs of the modules by number; numbers without a sign are
// left empty.
const std::array<const char*, 62> kSignos = [] {
    std::array<const char*, 62> s{};
    s.fill("");
    s[1] = "PERSONAL ASALARIADO";
    s[2] = "PERSONAL NO ASALARIADO";
    s[3] = "CONSUMO ENERG. ELECTRICA";
    s[4] = "MESAS";
    s[5] = "LONGITUD BARRA";
    s[6] = "MAQUINAS TIPO A";
    s[7] = "MAQUINAS TIPO B";
    s[8] = "POTENCIA ELECTRICA";
    s[9] = "SUPERFICIE DEL LOCAL";
    s[10] = "SUP. LOCAL INDEPENDIENTE";
    s[11] = "SUP. LOCAL NO INDEPENDI.";
    s[12] = "DISTANCIA RECORRIDA";
    s[13] = "CARGA ELEMENT.TRANSPORTE";
    s[14] = "SUPERFICIE DEL HORNO";
    s[15] = "P.ASALARIADO FABRICACION";
    s[16] = "RESTO P. ASALARIADO";
    s[17] = "SUP.LOCAL DE FABRICACION";
    s[18] = "RESTO SUP.LOCAL INDEPEN.";
    s[19] = "RESTO SUP.LOCAL NO INDE.";
    s[20] = "NUMERO DE PLAZAS";
    s[21] = "NUMERO DE  ASIENTOS";  // two blanks, as the sign is named
    s[23] = "CARGA VEHICULOS (TM)";
    s[24] = "POTENCIA FISCAL VEHICULO";
    s[25] = "NUMERO DE VEHICULOS";
    s[61] = "BATEAS";
    return s;
}();

}  // namespace

bool CargarOtrosResultados(TablasDeclaracion& tablas, FilasConsumidas& consumidas, EstadoCivil estadoCivil,
                           int& pagina, std::vector<Moneda>& casillas, const std::optional<TitularDeclaracion>& persona,
                           const std::optional<TitularDeclaracion>& titular) {
    if (!persona) return false;
    db::Recordset& resultados = tablas[slot::Resultados];
    db::Recordset& hojas = tablas[slot::OtrosResultados];
    const QString codigo = resultados.texto(QStringLiteral("ClaveRenta"));
    const QString clave = calc::CodigoPersona(*persona);
    if (!hojas.seek(QStringLiteral(">"), {codigo, clave, pagina, 0, 0})) return false;

    const bool conjuntaActividades = persona->conjunta() && esPaginaActividades(pagina);
    enum class Fin { Tabla, Codigo, Otro } fin = Fin::Tabla;
    bool cargada = false;
    qint64 linea = 0;
    for (; !hojas.eof(); hojas.moverSiguiente()) {
        const qint64 contador = hojas.entero(QStringLiteral("Contador"));
        if (consumidas.count(contador)) continue;
        if (hojas.texto(QStringLiteral("ClaveRenta")) != codigo) {
            fin = Fin::Codigo;
            break;
        }
        if (hojas.texto(QStringLiteral("Persona")).trimmed() != clave.trimmed() ||
            hojas.entero(QStringLiteral("Campo1")) != pagina) {
            fin = Fin::Otro;
            break;
        }
        const qint64 numero = hojas.entero(QStringLiteral("Campo2"));
        if (linea == 0) linea = numero;
        if (numero != linea) {
            fin = Fin::Otro;
            break;
        }
        cargarLinea(hojas, casillas);
        cargada = true;
        if (!conjuntaActividades) {
            consumidas.insert(contador);
            continue;
        }
        // Another holder's line stays for its block; the next row starts a line of its own.
        linea = 0;
        if (esDelTitular(pagina, casillas[static_cast<std::size_t>(casillaTitular(pagina))], titular, estadoCivil)) {
            consumidas.insert(contador);
            linea = kLineaTomada;
        }
    }
    // The code's lines ended on a line of another holder: the page is not
    // visited again for it.
    const std::optional<TitularDeclaracion> deLaFila = calc::TitularDeCodigoPersona(resultados.texto(QStringLiteral("Persona")));
    if (fin == Fin::Codigo && conjuntaActividades && deLaFila && deLaFila->conjunta() && linea != kLineaTomada)
        return cargada;
    if (cargada) --pagina;
    return cargada;
}

std::vector<std::vector<Moneda>> LineasHojasDeclaracion(TablasDeclaracion& tablas, int pagina) {
    db::Recordset& resultados = tablas[slot::Resultados];
    db::Recordset& hojas = tablas[slot::OtrosResultados];
    const QString codigo = resultados.texto(QStringLiteral("ClaveRenta"));
    const QString persona = resultados.texto(QStringLiteral("Persona"));
    std::vector<std::vector<Moneda>> lineas;
    if (!hojas.seek(QStringLiteral(">"), {codigo, persona.leftJustified(2, u' '), 0, 0, 0})) return lineas;
    for (; !hojas.eof(); hojas.moverSiguiente()) {
        if (hojas.texto(QStringLiteral("ClaveRenta")) != codigo ||
            hojas.texto(QStringLiteral("Persona")).trimmed() != persona.trimmed())
            break;
        if (pagina != 0 && hojas.entero(QStringLiteral("Campo1")) != pagina) continue;
        lineas.emplace_back(static_cast<std::size_t>(calc::UltimaCasilla) + 1);
        cargarLinea(hojas, lineas.back());
    }
    return lineas;
}

QString IndiceSignoModulos(const QString& nombre) {
    for (std::size_t i = 1; i < kSignos.size(); ++i)
        if (*kSignos[i] && nombre == QString::fromLatin1(kSignos[i])) return QString::number(i);
    return {};
}

}  // namespace vex::presentacion
