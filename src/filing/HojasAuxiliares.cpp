#include "filing/HojasAuxiliares.h"

#include "calc/common/CodigoPersona.h"
#include "results/LecturaResultados.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace vex::presentacion {

namespace {

// The line number that marks a joint activity line taken by its holder.
constexpr int kLineaTomada = 99;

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

// A stored line into `casillas`: its pairs until the first box number
// below 1.
void cargarLinea(const std::vector<std::pair<int, Moneda>>& pares, std::vector<Moneda>& casillas) {
    std::fill(casillas.begin(), casillas.end(), Moneda());
    for (const auto& [casilla, importe] : pares) {
        if (casilla < 1) break;
        if (casilla < static_cast<int>(casillas.size())) casillas[static_cast<std::size_t>(casilla)] = importe;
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

void HojasCodigo::reponer() {
    if (!lineas_) return;
    for (Linea& l : *lineas_) l.usada = false;
}

std::vector<HojasCodigo::Linea>& HojasCodigo::lineas() {
    if (lineas_) return *lineas_;
    std::vector<Linea> v;
    for (resultados::HojasDeclaracion& h : resultados::HojasAuxiliaresCodigo(*temporal_, codigo_)) {
        const QString clave = calc::CodigoPersona(h.titular);
        for (resultados::LineaHojaAuxiliar& l : h.lineas)
            v.push_back({clave, h.titular, l.hoja, l.linea, std::move(l.pares)});
    }
    // Within a holder, lines of one sheet and number keep the order they were stored in.
    std::stable_sort(v.begin(), v.end(), [](const Linea& a, const Linea& b) {
        return std::tie(a.clave, a.hoja, a.numero) < std::tie(b.clave, b.hoja, b.numero);
    });
    lineas_ = std::move(v);
    return *lineas_;
}

bool CargarLineaHoja(HojasCodigo& hojas, EstadoCivil estadoCivil, int& pagina, std::vector<Moneda>& casillas,
                     const std::optional<TitularDeclaracion>& persona, const std::optional<TitularDeclaracion>& titular) {
    if (!persona) return false;
    std::vector<HojasCodigo::Linea>& lineas = hojas.lineas();
    const QString clave = calc::CodigoPersona(*persona);
    auto i = std::find_if(lineas.begin(), lineas.end(), [&](const HojasCodigo::Linea& l) {
        return std::tie(l.clave, l.hoja) >= std::tie(clave, pagina);
    });

    const bool conjuntaActividades = persona->conjunta() && esPaginaActividades(pagina);
    bool finDelCodigo = true;  // no unused line of the code after those of the page
    bool cargada = false;
    int linea = 0;
    for (; i != lineas.end(); ++i) {
        if (i->usada) continue;
        if (i->clave != clave || i->hoja != pagina) {
            finDelCodigo = false;
            break;
        }
        if (linea == 0) linea = i->numero;
        if (i->numero != linea) {
            finDelCodigo = false;
            break;
        }
        cargarLinea(i->pares, casillas);
        cargada = true;
        if (!conjuntaActividades) {
            i->usada = true;
            continue;
        }
        // Another holder's line stays for its block; the next line starts one of its own.
        linea = 0;
        if (esDelTitular(pagina, casillas[static_cast<std::size_t>(casillaTitular(pagina))], titular, estadoCivil)) {
            i->usada = true;
            linea = kLineaTomada;
        }
    }
    // The code's lines ended on a line of another holder: the page is not
    // visited again for it.
    if (finDelCodigo && conjuntaActividades && linea != kLineaTomada) return cargada;
    if (cargada) --pagina;
    return cargada;
}

std::vector<std::vector<Moneda>> LineasHojasDeclaracion(HojasCodigo& hojas, const TitularDeclaracion& declaracion,
                                                        int pagina) {
    std::vector<std::vector<Moneda>> lineas;
    for (const HojasCodigo::Linea& l : hojas.lineas()) {
        if (l.titular != declaracion || (pagina != 0 && l.hoja != pagina)) continue;
        lineas.emplace_back(static_cast<std::size_t>(CasillasBloque));
        cargarLinea(l.pares, lineas.back());
    }
    return lineas;
}

QString IndiceSignoModulos(const QString& nombre) {
    for (std::size_t i = 1; i < kSignos.size(); ++i)
        if (*kSignos[i] && nombre == QString::fromLatin1(kSignos[i])) return QString::number(i);
    return {};
}

}  // namespace vex::presentacion
