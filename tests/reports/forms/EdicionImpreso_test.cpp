// Moving over a sheet of an auxiliary form without its window: the search
// for accessible boxes, the box under a click, the sheet keys, the typing
// filters, the scroll bar's steps and the caption.
#include "reports/forms/EdicionImpreso.h"
#include "reports/forms/ImpresoMemoria.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresos {

namespace {

// Sheet 1: boxes at tab positions 0 to 4, of which 0 and 4 are locked;
// each 1500 twips wide and 255 high, one line apart from y = 510.
struct HojaPrueba : prueba::ImpresoMemoria {
    HojaPrueba() : ImpresoMemoria(1) {
        for (int t = 0; t < 5; ++t) {
            CasillaImpreso& c = poner(1, t, t + 1, QStringLiteral("N"));
            c.accesible = t != 0 && t != 4;
            c.x = 1500;
            c.y = 510 + 255 * t;
            c.ancho = 1500;
            c.alto = 255;
        }
    }
    const HojaImpreso& hoja() { return *im.hoja(1); }
};

}  // namespace

// Enter and Up stop at the ends of the sheet: past the last accessible box
// the search beeps and stays on it; before the first, on the first.
TEST(EdicionImpreso, BusquedaDeCasillasAccesibles) {
    HojaPrueba p;
    struct Caso {
        bool siguiente;
        int desde, posicion;
        bool tope;
    };
    const Caso casos[] = {
        {true, 0, 1, false},   // the locked box 0 is passed over
        {true, 2, 2, false},   // "at or after"
        {true, 4, 3, true},    // past the last accessible box (3): back to it
        {true, 200, 3, true},  // position 200 is never a box
        {false, 4, 3, false},
        {false, 0, 1, true},   // before the first accessible box (1)
        {false, -1, 1, true},
    };
    for (const Caso& c : casos) {
        const Busqueda b = c.siguiente ? CasillaAccesibleSiguiente(p.hoja(), c.desde) : CasillaAccesibleAnterior(p.hoja(), c.desde);
        EXPECT_EQ(b.posicion, c.posicion) << c.siguiente << ' ' << c.desde;
        EXPECT_EQ(b.tope, c.tope) << c.siguiente << ' ' << c.desde;
    }
}

// A sheet without any accessible box ends both searches with no box.
TEST(EdicionImpreso, HojaSinCasillasAccesibles) {
    HojaPrueba p;
    for (int t = 0; t < 5; ++t) p.im.hoja(1)->casillas[static_cast<std::size_t>(t)].accesible = false;
    EXPECT_EQ(CasillaAccesibleSiguiente(p.hoja(), 0).posicion, -1);
    EXPECT_EQ(CasillaAccesibleAnterior(p.hoja(), 199).posicion, -1);
}

// A click takes the first accessible box whose rectangle holds the point,
// edges included; the locked boxes it meets on the way each beep.
TEST(EdicionImpreso, CasillaBajoElRaton) {
    HojaPrueba p;
    struct Caso {
        QPoint punto;
        int posicion, pitidos;
    };
    const Caso casos[] = {
        {{1500, 766}, 1, 0},  // just inside box 1 (y 765 to 1020)
        {{1500, 765}, 1, 1},  // the edge box 1 shares with the locked box 0, met first
        {{3000, 1020}, 1, 0}, // bottom-right corner of box 1, which is also box 2's top edge: 1 comes first
        {{2000, 600}, -1, 1}, // inside the locked box 0
        {{2000, 1600}, -1, 1},  // inside the locked box 4 (y 1530 to 1785)
        {{1499, 800}, -1, 0}, // left of every box
    };
    for (const Caso& c : casos) {
        int pitidos = 0;
        EXPECT_EQ(CasillaEnPunto(p.hoja(), c.punto, &pitidos), c.posicion) << c.punto.x() << ',' << c.punto.y();
        EXPECT_EQ(pitidos, c.pitidos) << c.punto.x() << ',' << c.punto.y();
    }
}

// F5 first, F6 previous, F7 next, F8 last; F6 on the first sheet and F7 on
// the last beep and stay; a form of one sheet never moves nor beeps.
TEST(EdicionImpreso, TeclasDeHoja) {
    struct Caso {
        TeclaHoja tecla;
        int actual, hojas, destino;
        bool pitido;
    };
    const Caso casos[] = {
        {TeclaHoja::Primera, 3, 4, 1, false},   {TeclaHoja::Anterior, 3, 4, 2, false},
        {TeclaHoja::Anterior, 1, 4, 1, true},   {TeclaHoja::Siguiente, 3, 4, 4, false},
        {TeclaHoja::Siguiente, 4, 4, 4, true},  {TeclaHoja::Ultima, 1, 4, 4, false},
        {TeclaHoja::Siguiente, 1, 1, 1, false}, {TeclaHoja::Anterior, 1, 1, 1, false},
    };
    for (const Caso& c : casos) {
        bool pitido = !c.pitido;
        EXPECT_EQ(HojaDestino(c.tecla, c.actual, c.hojas, &pitido), c.destino) << int(c.tecla) << ' ' << c.actual;
        EXPECT_EQ(pitido, c.pitido) << int(c.tecla) << ' ' << c.actual;
    }
}

// What each kind of box lets a key type: n digits only; P, D and X digits
// and one comma ("." typed as ","); N a signed amount whose "-" toggles the
// sign; L nothing; texts anything. Enter is never typed.
TEST(EdicionImpreso, FiltroDeTeclas) {
    struct Caso {
        ClaseCasilla clase;
        const char* texto;
        char tecla;
        int pasa;
        const char* queda;
    };
    const Caso casos[] = {
        {ClaseCasilla::Entero, "12", '3', '3', "12"},
        {ClaseCasilla::Entero, "12", ',', 0, "12"},
        {ClaseCasilla::Positivo, "12", ',', ',', "12"},
        {ClaseCasilla::Positivo, "12", '.', ',', "12"},
        {ClaseCasilla::Decimal, "12,5", ',', 0, "12,5"},
        {ClaseCasilla::Cuatro, "1", '-', 0, "1"},
        {ClaseCasilla::Importe, "12", '-', 0, "-12"},
        {ClaseCasilla::Importe, "-12", '-', 0, "12"},
        {ClaseCasilla::Importe, "12", 'a', 0, "12"},
        {ClaseCasilla::Linea, "", '1', 0, ""},
        {ClaseCasilla::Texto, "AB", 'c', 'c', "AB"},
        {ClaseCasilla::Fecha, "", '-', '-', ""},
        {ClaseCasilla::Texto, "AB", '\r', 0, "AB"},
    };
    for (const Caso& c : casos) {
        Tecleo t{QString::fromLatin1(c.texto), static_cast<int>(qstrlen(c.texto))};
        EXPECT_EQ(FiltrarTeclaCasilla(c.clase, t, c.tecla), c.pasa) << int(c.clase) << ' ' << c.tecla;
        EXPECT_EQ(t.texto, QString::fromLatin1(c.queda)) << int(c.clase) << ' ' << c.tecla;
    }
}

// The scroll bar over a page taller than its frame: d = page - frame, the
// large step d \ 5 and the small (d + 30) \ 20, in twips.
TEST(EdicionImpreso, PasosDeLaBarra) {
    // 12750 - 7500 = 5250: 5250 \ 5 = 1050; 5280 \ 20 = 264.
    const PasosDesplazamiento p = PasosBarra(12750, 7500);
    EXPECT_TRUE(p.visible());
    EXPECT_EQ(p.maximo, 5250);
    EXPECT_EQ(p.grande, 1050);
    EXPECT_EQ(p.pequeno, 264);
    EXPECT_FALSE(PasosBarra(7500, 7500).visible());
}

// Bringing the edit box into view moves a small step at a time until its
// bottom lies 250 twips below the frame's top and 100 above its bottom.
TEST(EdicionImpreso, AjusteDelDesplazamiento) {
    const PasosDesplazamiento p = PasosBarra(12750, 7500);  // small step 264, most 5250
    // A box ending at 9000 in a frame of 7500 must come up to 9000 + 100 -
    // 7500 = 1600 at least: 7 steps of 264 give 1848 (6 give 1584, short).
    EXPECT_EQ(AjustarDesplazamiento(0, p, 9000, 7500), 1848);
    // A box ending at 1000 with the page scrolled to 1000 lies at the
    // frame's top: one step back gives 736, where it ends 264 below it.
    EXPECT_EQ(AjustarDesplazamiento(1000, p, 1000, 7500), 736);
    // Already in view: the value stays.
    EXPECT_EQ(AjustarDesplazamiento(500, p, 3000, 7500), 500);
    // The last box of the page: up to the end and no further.
    EXPECT_EQ(AjustarDesplazamiento(0, p, 12750, 7500), 5250);
}

TEST(EdicionImpreso, TituloDeLaHoja) {
    EXPECT_EQ(TituloHoja(QStringLiteral("Modelo 102"), QStringLiteral("C"), 1),
              QStringLiteral("Modelo 102 - U.Familiar Conyuge, hoja 1"));
    EXPECT_EQ(TituloHoja(QStringLiteral("Modelo 102"), QStringLiteral("D"), 2),
              QStringLiteral("Modelo 102 - U.Familiar Declarante, hoja 2"));
    EXPECT_EQ(TituloHoja(QStringLiteral("Modelo 102"), QStringLiteral("3"), 1),
              QStringLiteral("Modelo 102 - U.Familiar Hijo 3, hoja 1"));
}

}  // namespace vex::impresos
