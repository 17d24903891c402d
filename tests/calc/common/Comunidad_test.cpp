#include "calc/common/Comunidad.h"
#include "calc/common/EstadoCalculo.h"

#include <gtest/gtest.h>

#include <QString>

using namespace vex;
using namespace vex::calc;

// Each community is the two-digit code that the taxpayer row stores: the
// taxpayer screen's pick list (datos/2025/AUTONOMIAS.TAB, 01 to 13, 16 and
// 17), the agency's tipo_CCAA of the 2024 return schema
// (datos/fuentes/Renta2024.xsd: also 18 Ceuta, 19 Melilla and 20 non
// resident) and the record card's regional blocks (14 Navarra, 15 País
// Vasco, src/reports/FichaDatos.cpp).
TEST(Comunidad, CadaComunidadEsSuCodigoGuardado) {
    const struct {
        Comunidad comunidad;
        const char* codigo;
    } casos[] = {
        {Comunidad::Andalucia, "01"},        {Comunidad::Aragon, "02"},       {Comunidad::Asturias, "03"},
        {Comunidad::IllesBalears, "04"},     {Comunidad::Canarias, "05"},     {Comunidad::Cantabria, "06"},
        {Comunidad::CastillaLaMancha, "07"}, {Comunidad::CastillaLeon, "08"}, {Comunidad::Cataluna, "09"},
        {Comunidad::Extremadura, "10"},      {Comunidad::Galicia, "11"},      {Comunidad::Madrid, "12"},
        {Comunidad::Murcia, "13"},           {Comunidad::Navarra, "14"},      {Comunidad::PaisVasco, "15"},
        {Comunidad::Rioja, "16"},            {Comunidad::Valencia, "17"},     {Comunidad::Ceuta, "18"},
        {Comunidad::Melilla, "19"},          {Comunidad::NoResidente, "20"},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(ComunidadDeTexto(QString::fromLatin1(k.codigo)), k.comunidad) << k.codigo;
        EXPECT_EQ(NumeroComunidad(k.comunidad), QString::fromLatin1(k.codigo).toInt()) << k.codigo;
    }
}

// The stored text is read by its leading digits, as the taxpayer row has
// always been read: nothing is refused, a text without leading digits is no
// community, and a number that names none is kept as it is.
TEST(Comunidad, TextoGuardadoPorSusPrimerasCifras) {
    const struct {
        const char* texto;
        int numero;
        const char* fuente;
    } casos[] = {
        {"9", 9, "one digit, as a hand-typed row may hold it: Cataluña"},
        {" 17 ", 17, "blanks around the code are dropped"},
        {"07-CASTILLA", 7, "digits followed by other text: the digits"},
        {"", 0, "blank: no community"},
        {"   ", 0, "only blanks: no community"},
        {"AB", 0, "letters: no community"},
        {"-3", 0, "a sign is no digit: no community"},
        {"00", 0, "zero: no community"},
        {"99", 99, "99 names no community and is kept"},
        {"21", 21, "one past the last code is kept"},
        {"12345678901", 123456789, "digits after the ninth are dropped, so the number never overflows"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(NumeroComunidad(ComunidadDeTexto(QString::fromLatin1(k.texto))), k.numero);
    }
    EXPECT_EQ(ComunidadDeTexto(QString()), Comunidad::Ninguna);
    EXPECT_EQ(ComunidadDeNumero(99), ComunidadDeTexto(QStringLiteral("99")));
}

// The wealth-tax community of a slot: box 655 when above 0, else box 409;
// the 99 that box 655 holds for the state's rules is handed on as it is.
TEST(Comunidad, ComunidadDelPatrimonioDeUnSlot) {
    const struct {
        double c655;
        double c409;
        int esperada;
        const char* fuente;
    } casos[] = {
        {0, 17, 17, "box 655 empty: box 409, Comunitat Valenciana"},
        {9, 20, 9, "a non-resident's slot (409 = 20) taxed in Cataluña by box 655"},
        {99, 0, 99, "state rules: 99 reaches the wealth tax"},
        {0, 0, 0, "neither box: no community"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EstadoCalculo e;
        e.DimensionarTablasCalculo();
        e.Casillas(655, 2) = k.c655;
        e.Casillas(409, 2) = k.c409;
        EXPECT_EQ(NumeroComunidad(e.ComunidadPatrimonio(2)), k.esperada);
    }
}
