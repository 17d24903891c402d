// The page fields of the modelo 714 file: special codes on one-line layouts,
// the data of a family person read after its keyed search, and values that
// do not fit their field.
#include "Patrimonio714Prueba.h"

#include "filing/FormatearCampo.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::Linea714;

namespace vex::presentacion::patrimonio {

namespace {

TEST(CampoPatrimonio, CodigosEspeciales) {
    const struct {
        int pagina;
        Linea714 linea;
        prueba::Casillas casillas;
        const char* escrito;  // from position 1
        int casillaDespues = 0;
        double valorDespues = 0;
    } casos[] = {
        // A member's number raises its box by 4 for the lines after.
        {2, {.especial = "E009", .letra = "A", .casilla = 2040, .posicion = 1, .longitud = 5}, {{2040, Moneda(4)}}, "HIJO ", 2040, 8},
        {2, {.especial = "E009", .letra = "A", .casilla = 2040, .posicion = 1, .longitud = 10}, {{2040, Moneda(2)}}, "DECLARANTE", 2040, 2},
        // Parts of the declaration date 30/06/2025.
        {1, {.especial = "E013", .letra = "A", .casilla = 2, .posicion = 1, .longitud = 10}, {}, "JUNIO     "},
        {1, {.especial = "E013", .letra = "N", .casilla = 4, .posicion = 1, .longitud = 2}, {}, "25"},
        {1, {.especial = "E013", .letra = "N", .casilla = 1, .posicion = 1, .longitud = 2}, {}, "30"},
        // An epigraph on page 8: 65941 loses its last digit, and four digits read 659.4.
        {8, {.especial = "E026", .letra = "A", .casilla = 2041, .posicion = 1, .longitud = 5}, {{2041, Moneda(65941)}}, "659.4"},
        // Exactly 216400, or not.
        {1, {.especial = "E055", .letra = "N", .casilla = 2042, .posicion = 1, .longitud = 1}, {{2042, Moneda(216400.5)}}, "0"},
        {1, {.especial = "E055", .letra = "N", .casilla = 2042, .posicion = 1, .longitud = 1}, {{2042, Moneda(216400)}}, "1"},
        // The amount to pay of type 1 is box 171; a negative one counts 0.
        {10, {.especial = "E015", .letra = "N", .casilla = 1, .posicion = 1, .longitud = 13}, {{171, Moneda(-300)}}, "0000000000000"},
        {10, {.especial = "E015", .letra = "N", .casilla = 1, .posicion = 1, .longitud = 13}, {{171, Moneda(1234.56)}}, "0000000123456"},
        // The kind of return: to pay (U by direct debit) or nothing.
        {1, {.especial = "E018", .letra = "A", .casilla = 628, .posicion = 1, .longitud = 1}, {{628, Moneda(100)}}, "I"},
        {1, {.especial = "E018", .letra = "A", .casilla = 628, .posicion = 1, .longitud = 1}, {{628, Moneda(100)}, {1210, Moneda(3)}}, "U"},
        {1, {.especial = "E018", .letra = "A", .casilla = 628, .posicion = 1, .longitud = 1}, {}, "N"},
        // A negative return: box 628 equal to column 9 (0) gives column 11, "X" writes 1.
        {11, {.especial = "E016", .letra = "N", .casilla = 628, .comparar = "X", .posicion = 1, .longitud = 1}, {}, "1"},
        {11, {.especial = "E016", .letra = "N", .casilla = 628, .comparar = "X", .posicion = 1, .longitud = 1}, {{628, Moneda(5)}}, "0"},
        // Fiscal year and period.
        {1, {.especial = "E025", .letra = "A", .posicion = 1, .longitud = 6}, {}, "20240A"},
        // A code the writer does not know writes nothing.
        {1, {.especial = "E999", .letra = "N", .casilla = 628, .posicion = 1, .longitud = 3}, {{628, Moneda(1)}}, "   "},
    };
    for (const auto& c : casos) {
        prueba::Patrimonio714 p;
        p.titular();
        prueba::Fichero714Prueba f(p, QStringLiteral("A "), c.casillas, p.cargarDiseno({{c.pagina, {c.linea}}}));
        const QString registro = f.campo(c.pagina, 0);
        const QString esperado = QString::fromUtf8(c.escrito);
        EXPECT_EQ(registro.left(esperado.size()), esperado) << c.linea.especial << " " << c.escrito;
        EXPECT_EQ(Recortar(registro.mid(esperado.size())), QString()) << c.linea.especial;
        if (c.casillaDespues) {
            EXPECT_EQ(f.casillas[static_cast<std::size_t>(c.casillaDespues)], Moneda(c.valorDespues)) << c.linea.especial;
        }
    }
}

// E007: the column of the filer's person row without surrounding blanks; a
// lone "," is not written, an empty value is (zeros on a line of letter N).
TEST(CampoPatrimonio, TextoDeLaPersona) {
    const struct {
        const char* nombre;  // the filer's Nombre
        const char* letra;
        const char* escrito;
    } casos[] = {{"  ANA ", "A", "ANA  "}, {",", "A", "     "}, {"", "N", "00000"}, {"", "A", "     "}};
    for (const auto& c : casos) {
        prueba::Patrimonio714 p;
        p.titular({{"Nombre", QString::fromUtf8(c.nombre)}});
        const Linea714 l{.especial = "E007", .letra = c.letra, .campo = "Nombre", .posicion = 1, .longitud = 5};
        prueba::Fichero714Prueba f(p, QStringLiteral("A "), {}, p.cargarDiseno({{1, {l}}}));
        EXPECT_EQ(f.campo(1, 0).toStdString(), QString::fromLatin1(c.escrito).leftJustified(30).toStdString()) << "«" << c.nombre << "» " << c.letra;
    }
}

// E020: the line of type "1" finds the member's row by the Contador in its
// box; the line of type "5" then reads its degree of disability: up to 32
// none, up to 64 band 1 (2 with the help of third persons), 99 band 4.
TEST(CampoPatrimonio, DatosDeUnaPersonaDeLaFamilia) {
    const struct {
        double grado;
        const char* ayuda;
        const char* banda;
    } casos[] = {{45, "Sí", "2"}, {45, "No", "1"}, {99, "No", "4"}, {70, "No", "3"}, {5, "Sí", "0"}, {32, "No", "0"}};
    for (const auto& c : casos) {
        prueba::Patrimonio714 p;
        p.titular();
        const qint64 hijo = p.familiar({{"Parentesco", "Hijo/a"}, {"Nombre", "EVA"}, {"Discapacidad", prueba::cantidad(c.grado)},
                                        {"AyudaTercerasPersonas", c.ayuda}});
        const Linea714 clave{.tabla = slot::Miembros, .especial = "E020", .letra = "A", .casilla = 2050, .campo = "Nombre",
                             .comparar = "1", .posicion = 1, .longitud = 5};
        const Linea714 grado{.tabla = slot::Miembros, .especial = "E020", .letra = "N", .casilla = 2050,
                             .campo = "Discapacidad", .comparar = "5", .posicion = 10, .longitud = 1};
        prueba::Fichero714Prueba f(p, QStringLiteral("A "), {{2050, Moneda(hijo)}}, p.cargarDiseno({{3, {clave, grado}}}));
        QString registro(30, u' ');
        bool datos = false;
        GenerarPagina714(f.f, 3, 0, registro, datos);
        GenerarPagina714(f.f, 3, 1, registro, datos);
        EXPECT_EQ(registro.left(5), QStringLiteral("EVA  ")) << c.grado;
        EXPECT_EQ(registro.mid(9, 1), QString::fromLatin1(c.banda)) << c.grado << c.ayuda;
    }
}

// A value longer than its field is not cut to its last characters (which
// would file another amount): the file stops with the reason.
TEST(CampoPatrimonio, ValorQueNoCabe) {
    const struct {
        Linea714 linea;
        prueba::Casillas casillas;
    } casos[] = {
        // A three-decimal value of 12.5 is "12,500", six places for five.
        {{.letra = "I", .casilla = 2060, .posicion = 1, .longitud = 5}, {{2060, Moneda(12.5)}}},
        // An amount of 123456 for a field of at most 5 characters.
        {{.letra = "N", .casilla = 2060, .maxima = 5, .posicion = 1, .longitud = 13}, {{2060, Moneda(123456)}}},
        // 10000000000 euros do not fit 11 whole digits.
        {{.letra = "N", .casilla = 2060, .posicion = 1, .longitud = 13}, {{2060, Moneda(100000000000.0)}}},
    };
    for (const auto& c : casos) {
        prueba::Patrimonio714 p;
        p.titular();
        prueba::Fichero714Prueba f(p, QStringLiteral("A "), c.casillas, p.cargarDiseno({{10, {c.linea}}}));
        EXPECT_THROW(f.campo(10, 0), ValorNoCabe) << c.linea.letra;
    }
}

}  // namespace

}  // namespace vex::presentacion::patrimonio
