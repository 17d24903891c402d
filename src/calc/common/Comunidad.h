// The autonomous community of a taxpayer. Each value is the community's
// two-digit code as the taxpayer row stores it (ComunidadAutonoma), the
// agency's files carry it and the regional tables are named by it
// (Autonomicas01 to Autonomicas20), so that the community turns into its
// number and back without a table.
#pragma once

class QString;

namespace vex::calc {

enum class Comunidad : int {
    Ninguna = 0,  // the taxpayer row names none
    Andalucia = 1,
    Aragon = 2,
    Asturias = 3,
    IllesBalears = 4,
    Canarias = 5,
    Cantabria = 6,
    CastillaLaMancha = 7,
    CastillaLeon = 8,
    Cataluna = 9,
    Extremadura = 10,
    Galicia = 11,
    Madrid = 12,
    Murcia = 13,
    Navarra = 14,
    PaisVasco = 15,
    Rioja = 16,
    Valencia = 17,
    Ceuta = 18,
    Melilla = 19,
    NoResidente = 20,
};

// The community of a stored code: the number its leading digits make, so
// that "09" and "9" are Cataluña; a blank or a text that does not start with
// a digit is Ninguna, and a number that names no community is kept as it is
// and matches none of them.
Comunidad ComunidadDeTexto(const QString& texto);

constexpr Comunidad ComunidadDeNumero(int numero) { return static_cast<Comunidad>(numero); }
constexpr int NumeroComunidad(Comunidad comunidad) { return static_cast<int>(comunidad); }

}  // namespace vex::calc
