// The values of the results screen as data: which boxes make each amount of
// the sheets, the summary and the comparison, and the regional map. Blocks
// whose box n holds the amount n make every expected value the plain sum of
// the box numbers the tables give.
#include "results/CargaResultados.h"
#include "results/ValoresResultados.h"

#include "support/BloquesPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::resultados {

namespace {

Casillas numeradas(EjercicioBloque e = EjercicioBloque::Actual) {
    return DecodificarBloque(prueba::bloqueNumerado(e == EjercicioBloque::Actual ? CasillasBloque : CasillasBloqueAnterior), e);
}

struct CasoValor {
    int valor;
    double esperado;
    const char* origen;
};

}  // namespace

TEST(ValoresResultados, ImportesDeLaHojaDeRenta) {
    const ImportesRenta r = CalcularImportesRenta(numeradas());
    const CasoValor casos[] = {
        {0, 2082, "box 2082"},
        {9, 5, "box 5: net employment yield"},
        {10, 142, "133 + 9"},
        {16, 49, "6 + 8 + 35"},
        {24, 3975, "1629 + 554 + 558 + 556 + 678"},
        {25, 200, "17 + 22 + 121 + 40"},
        {29, 646, "23 + 119 + 7 + 497"},
        {33, 0, "hidden, always 0"},
        {45, 32, "box 32: general base"},
        {51, 32, "box 32 again, as the base of the general quota"},
        {52, 110, "52 + 58"},
        {62, 19193, "the fifteen boxes of earlier years' losses"},
        {66, 38, "box 38"},
        {67, 38, "box 38 again"},
        {68, 37, "box 37"},
        {69, 36, "box 36"},
        {70, 705, "box 705: state general quota"},
        {71, 37, "box 37 again"},
        {74, 36, "box 36 again"},
        {81, -1, "414 - 415: a difference may be negative"},
        {98, -403, "395 - 396 - 402"},
        {99, 0, "hidden, always 0"},
        {100, -1, "397 - 398"},
        {103, 0, "hidden, always 0"},
        {115, 11, "box 11: differential quota"},
        {119, 1418, "496 - 630 + 1552"},
        {120, -403, "393 - 394 - 401 + 2012 - 2013"},
        {121, 98, "box 98: result"},
        {126, 1726, "box 1726: regional minimum"},
        {127, 6625, "3309 + 3316"},
    };
    for (const CasoValor& c : casos) EXPECT_EQ(r[static_cast<std::size_t>(c.valor)], Moneda(c.esperado)) << c.origen;
}

TEST(ValoresResultados, UnImporteNegativoSeLeeComoTal) {
    // -1234.56 is -12345600 ten-thousandths: 0xFFFFFFFFFF439F00, little-endian,
    // the top bit of its last byte set.
    QByteArray b = prueba::bloque(CasillasBloque);
    const char bytes[] = {'\x00', '\x9F', '\x43', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};
    b.replace(98 * 8, 8, QByteArray(bytes, 8));
    const Casillas c = DecodificarBloque(b);
    EXPECT_EQ(c[98], Moneda(-1234.56));
    EXPECT_EQ(CalcularImportesRenta(c)[121], Moneda(-1234.56));
}

TEST(ValoresResultados, ImportesDePatrimonio) {
    const Casillas c = numeradas();
    ImportesRenta primera{};
    primera[37] = Moneda(1000);
    primera[66] = Moneda(250.5);
    const ImportesPatrimonio p = CalcularImportesPatrimonio(c, &primera);
    const CasoValor casos[] = {
        {0, 243, "box 243: exempt main home"},
        {19, 997, "216 + 781"},
        {29, 222, "box 222 again"},
        {36, 256, "box 256 when box 199 is not 0"},
        {50, 241, "box 241: rate of the bracket"},
        {51, 993, "box 993: average effective rate"},
        {54, 4436, "627 + 1904 + 1905"},
        {58, 756, "box 756"},
    };
    for (const CasoValor& k : casos) EXPECT_EQ(p[static_cast<std::size_t>(k.valor)], Moneda(k.esperado)) << k.origen;

    // Without an income-tax calculation, amount 36 is the first income-tax
    // return's general base (37) plus savings base (66): 1000 + 250.50.
    Casillas sin = c;
    sin[199] = Moneda();
    EXPECT_EQ(CalcularImportesPatrimonio(sin, &primera)[36], Moneda(1250.5));
    EXPECT_EQ(CalcularImportesPatrimonio(sin, nullptr)[36], Moneda());
}

TEST(ValoresResultados, ResumenAnteriorYComparacion) {
    const Casillas c = numeradas();
    const ItemsResumen s = CalcularItemsResumen(c);
    const CasoValor resumen[] = {
        {0, 5, "box 5"},
        {1, 49, "8 + 6 + 35"},
        {2, -266, "12 + 130 + 26 - 797 - 258 - 25 + 23 + 119 + 497 + 7"},
        {6, -214, "31 - 245"},
        {8, 3537, "682 + 683 + 684 + 116 + 685 + 687"},
        {16, 98, "box 98: the result"},
        {17, 199, "box 199: the modality"},
    };
    for (const CasoValor& k : resumen) EXPECT_EQ(s[static_cast<std::size_t>(k.valor)], Moneda(k.esperado)) << k.origen;

    // Last year's block has 3401 boxes in last year's numbering.
    const ImportesAnterior a = CalcularImportesAnterior(numeradas(EjercicioBloque::Anterior));
    const CasoValor anterior[] = {
        {0, 5, "L5"},
        {5, 6491, "770 + 889 + 893 + 1317 + 1318 + 1320 + 1319 - 1335"},
        {8, -1059, "31 - 1090"},
        {18, -134, "496 - 630"},
        {19, 98, "L98"},
    };
    for (const CasoValor& k : anterior) EXPECT_EQ(a[static_cast<std::size_t>(k.valor)], Moneda(k.esperado)) << k.origen;

    const ComparacionEjercicio cmp = CalcularComparacion(CalcularImportesRenta(c), c, a);
    const CasoValor comparacion[] = {
        {0, 5, "R9 = box 5"},
        {1, 31, "R19 = 12 + 19"},
        {5, -1, "R31 - R32 = 1085 - 1086"},
        {6, 65, "box 65"},
        {8, -1, "R59 - R60 = 1088 - 1089"},
        {18, -87, "11 - 98"},
        {19, 98, "box 98"},
        {25, 6491, "last year's amount 5"},
        {39, 98, "last year's amount 19"},
    };
    for (const CasoValor& k : comparacion) EXPECT_EQ(cmp[static_cast<std::size_t>(k.valor)], Moneda(k.esperado)) << k.origen;
}

TEST(ValoresResultados, MapaAutonomico) {
    const Casillas c = numeradas();

    // Catalonia fills only its own range, 199 to 210; "Otras deducciones" stays 0.
    const ComunidadAutonoma* cat = ComunidadDeCodigo(CodigoComunidad(QStringLiteral("9")));
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(cat->codigo, QStringLiteral("09"));
    const ImportesAutonomicos a = CalcularImportesAutonomicos(c, cat);
    for (int i = 0; i < NumeroImportesAutonomicos; ++i) {
        if (i < 199 || i > 210) {
            EXPECT_EQ(a[static_cast<std::size_t>(i)], Moneda()) << i;
        }
    }
    EXPECT_EQ(a[199], Moneda(1442));  // first deduction: box 1442
    EXPECT_EQ(a[209], Moneda());      // "Otras deducciones"
    EXPECT_EQ(a[210], Moneda(1145));  // the page's sum: box 1145

    // Canarias' value 110 is the sum of two boxes.
    EXPECT_EQ(CalcularImportesAutonomicos(c, ComunidadDeCodigo(QStringLiteral("05")))[110], Moneda(3007));  // 1475 + 1532

    // Communities without rules of their own, and no community at all.
    for (const char* sin : {"14", "15", "18", "19", "20", ""})
        EXPECT_EQ(ComunidadDeCodigo(CodigoComunidad(QString::fromLatin1(sin))), nullptr) << sin;
    EXPECT_EQ(CalcularImportesAutonomicos(c, nullptr), ImportesAutonomicos{});

    // Pages: "02" first, then "01", "03" to "13" one less than the code, "16" and "17" last.
    struct {
        const char* codigo;
        int pagina;
    } paginas[] = {{"02", 0}, {"01", 1}, {"03", 2}, {"13", 12}, {"16", 13}, {"17", 14}};
    for (const auto& p : paginas) {
        ASSERT_NE(ComunidadDeCodigo(QString::fromLatin1(p.codigo)), nullptr) << p.codigo;
        EXPECT_EQ(ComunidadDeCodigo(QString::fromLatin1(p.codigo))->pagina, p.pagina) << p.codigo;
        EXPECT_EQ(ComunidadDePagina(p.pagina)->codigo, QString::fromLatin1(p.codigo));
    }
}

// The fifteen pages share the 364 values out without gap or overlap, and
// every page ends in its sum; "Otras deducciones" always shows 0.
TEST(ValoresResultados, LasPaginasCubrenLos364ValoresUnaVez) {
    const Casillas c = numeradas();
    std::vector<int> vistos(NumeroImportesAutonomicos, 0);
    ASSERT_EQ(ComunidadesAutonomas().size(), static_cast<std::size_t>(NumeroPaginasAutonomicas));
    for (const ComunidadAutonoma& com : ComunidadesAutonomas()) {
        const std::vector<LineaAutonomica> lineas = LineasAutonomicas(com);
        ASSERT_EQ(static_cast<int>(lineas.size()), com.ultimo - com.primero + 1) << com.codigo.toStdString();
        const ImportesAutonomicos a = CalcularImportesAutonomicos(c, &com);
        bool suma = false;
        for (const LineaAutonomica& l : lineas) {
            ++vistos[static_cast<std::size_t>(l.valor)];
            if (l.titulo == QStringLiteral("Otras deducciones")) {
                EXPECT_EQ(a[static_cast<std::size_t>(l.valor)], Moneda());
            }
            suma = l.titulo == QStringLiteral("Suma de deducciones autonómicas");
        }
        // Asturias' lines for the coming years come after its sum.
        if (com.codigo != QStringLiteral("03")) {
            EXPECT_TRUE(suma) << com.codigo.toStdString();
        }
    }
    for (int i = 0; i < NumeroImportesAutonomicos; ++i) EXPECT_EQ(vistos[static_cast<std::size_t>(i)], 1) << i;
}

}  // namespace vex::resultados
