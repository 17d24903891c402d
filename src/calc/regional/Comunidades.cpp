#include "calc/regional/Comunidades.h"

#include "calc/regional/andalucia/Andalucia.h"
#include "calc/regional/aragon/Aragon.h"
#include "calc/regional/asturias/Asturias.h"
#include "calc/regional/balears/IllesBalears.h"
#include "calc/regional/canarias/Canarias.h"
#include "calc/regional/cantabria/Cantabria.h"
#include "calc/regional/castillalamancha/CastillaLaMancha.h"
#include "calc/regional/castillaleon/CastillaLeon.h"
#include "calc/regional/cataluna/Cataluna.h"
#include "calc/regional/extremadura/Extremadura.h"
#include "calc/regional/galicia/Galicia.h"
#include "calc/regional/madrid/Madrid.h"
#include "calc/regional/murcia/Murcia.h"
#include "calc/regional/rioja/Rioja.h"
#include "calc/regional/valencia/Valencia.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vex::calc::autonomicas {

const RegistroComunidades& ComunidadesRegistradas() {
    // One line per community, by code.
    static const RegistroComunidades registro{
        Andalucia(),         // 01
        Aragon(),            // 02
        Asturias(),          // 03
        IllesBalears(),      // 04
        Canarias(),          // 05
        Cantabria(),         // 06
        CastillaLaMancha(),  // 07
        CastillaLeon(),      // 08
        Cataluna(),          // 09
        Extremadura(),       // 10
        Galicia(),           // 11
        Madrid(),            // 12
        Murcia(),            // 13
        Rioja(),             // 16
        Valencia(),          // 17
    };
    return registro;
}

RegistroComunidades::RegistroComunidades(std::initializer_list<BloquesComunidad> comunidades) {
    for (const BloquesComunidad& c : comunidades) registrar(c);
}

void RegistroComunidades::registrar(BloquesComunidad bloques) {
    const int numero = NumeroComunidad(bloques.comunidad);
    const std::string codigo = std::to_string(numero);
    if (numero < 1 || numero > 20)
        throw std::logic_error("Comunidad " + codigo + " fuera de los códigos 1 a 20.");
    if (buscar(bloques.comunidad)) throw std::logic_error("Comunidad " + codigo + " registrada dos veces.");
    comunidades_.push_back(std::move(bloques));
}

void BloquesComunidad::dosBloquesPorFila() const {
    throw std::logic_error("Comunidad " + std::to_string(NumeroComunidad(comunidad)) +
                           " con dos bloques por registro.");
}

const BloquesComunidad* RegistroComunidades::buscar(Comunidad comunidad) const {
    auto it = std::find_if(comunidades_.begin(), comunidades_.end(),
                           [&](const BloquesComunidad& c) { return c.comunidad == comunidad; });
    return it == comunidades_.end() ? nullptr : &*it;
}

RutinaFinal RutinaFinalDe(Comunidad comunidad) {
    switch (comunidad) {
    case Comunidad::Andalucia: return RutinaFinal::Andalucia;
    case Comunidad::IllesBalears: return RutinaFinal::IllesBalears;
    case Comunidad::Aragon:
    case Comunidad::Asturias:
    case Comunidad::Canarias: return RutinaFinal::AragonAsturiasCanarias;
    default: return RutinaFinal::General;
    }
}

}  // namespace vex::calc::autonomicas
