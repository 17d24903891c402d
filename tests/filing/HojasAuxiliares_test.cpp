// The auxiliary sheet lines that repeat a page of the modelo 100 document,
// line by line and holder by holder, and the numbers of the signs of the
// modules.
#include "DeclaracionesPrueba.h"

#include "calc/common/CodigoPersona.h"
#include "filing/HojasAuxiliares.h"
#include "results/LecturaResultados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

struct Hojas : prueba::Declaraciones {
    std::optional<HojasCodigo> hojas;

    Hojas() {
        contribuyente(QStringLiteral("E1"));
        for (const char* p : {"  ", "A "}) declaracion(QStringLiteral("E1"), QString::fromLatin1(p), {});
    }
    // A sheet line: its pairs of box and amount, in order.
    void linea(const QString& persona, int pagina, int numero, const std::vector<std::pair<QVariant, double>>& pares,
               const QString& codigo = QStringLiteral("E1")) {
        QStringList nombres = {QStringLiteral("\"ClaveRenta\""), QStringLiteral("\"Persona\""),
                               QStringLiteral("\"Campo1\""), QStringLiteral("\"Campo2\"")};
        QVariantList valores = {codigo, persona, pagina, numero};
        for (std::size_t i = 0; i < pares.size(); ++i) {
            nombres << QStringLiteral("\"Casilla%1\"").arg(i + 1) << QStringLiteral("\"Cantidad%1\"").arg(i + 1);
            valores << pares[i].first << prueba::cantidad(pares[i].second);
        }
        QStringList marcas;
        for (qsizetype i = 0; i < valores.size(); ++i) marcas << QStringLiteral("?");
        temporal.ejecutar(QStringLiteral("INSERT INTO \"OtrosResultados\" (%1) VALUES (%2)").arg(nombres.join(u','), marcas.join(u',')),
                          valores);
    }
    // The lines of E1 as its first document finds them.
    void leer() { hojas.emplace(temporal, QStringLiteral("E1")); }
    // The block's return and the lines' holder by their stored keys ("A" the
    // declarant's, "  " the joint return's; no holder: none).
    bool cargar(int& pagina, std::vector<Moneda>& casillas, const QString& persona, const QString& titular = {}) {
        return CargarLineaHoja(*hojas, EstadoCivil::Casado, pagina, casillas, calc::TitularDeCodigoPersona(persona),
                               titular.isEmpty() ? std::nullopt : calc::TitularDeCodigoPersona(titular));
    }
};

TEST(CargarLineaHoja, LineasDeUnaPaginaUnaTrasOtra) {
    Hojas h;
    h.linea(QStringLiteral("A "), 13, 2, {{20, 200}});
    h.linea(QStringLiteral("A "), 13, 1, {{20, 100}, {21, 7}});
    h.linea(QStringLiteral("A "), 12, 1, {{20, 999}});  // another page
    h.linea(QStringLiteral("B "), 13, 1, {{20, 888}});  // another person
    h.leer();
    std::vector<Moneda> casillas(3801);
    casillas[5] = Moneda(55);

    // Line 1 first (the index orders by line), its boxes replacing all
    // others; the page is lowered so the caller visits it again.
    int pagina = 13;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(pagina, 12);
    EXPECT_EQ(casillas[20], Moneda(100));
    EXPECT_EQ(casillas[21], Moneda(7));
    EXPECT_EQ(casillas[5], Moneda());
    pagina = 13;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(casillas[20], Moneda(200));
    EXPECT_EQ(casillas[21], Moneda());
    // No third line: nothing changes.
    pagina = 13;
    EXPECT_FALSE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(pagina, 13);
    EXPECT_EQ(casillas[20], Moneda(200));
    // A page without lines for the person.
    pagina = 40;
    EXPECT_FALSE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(pagina, 40);
}

TEST(CargarLineaHoja, ParesDeUnaLinea) {
    Hojas h;
    // An empty box number ends the pairs, even with later pairs filled, and
    // so does a negative one.
    h.linea(QStringLiteral("A "), 13, 1, {{30, 1}, {31, 3}, {QVariant(), 4}, {32, 5}});
    h.linea(QStringLiteral("A "), 14, 1, {{40, 1}, {-2, 3}, {41, 5}});
    h.leer();
    std::vector<Moneda> casillas(3801);
    int pagina = 13;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(casillas[30], Moneda(1));
    EXPECT_EQ(casillas[31], Moneda(3));
    EXPECT_EQ(casillas[32], Moneda());
    pagina = 14;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(casillas[40], Moneda(1));
    EXPECT_EQ(casillas[41], Moneda());
    EXPECT_EQ(casillas[30], Moneda());
}

TEST(CargarLineaHoja, ActividadesDeLaDeclaracionConjunta) {
    Hojas h;
    // The spouse's activity (holder box 260 = 2) comes before the declarant's (1).
    h.linea(QStringLiteral("  "), 14, 1, {{260, 2}, {261, 500}});
    h.linea(QStringLiteral("  "), 14, 2, {{260, 1}, {261, 700}});
    h.leer();
    std::vector<Moneda> casillas(3801);

    // The declarant's block passes the spouse's line over and takes its own.
    int pagina = 14;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("A")));
    EXPECT_EQ(pagina, 13);
    EXPECT_EQ(casillas[261], Moneda(700));
    // The spouse's block finds its line still there.
    pagina = 14;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("B")));
    EXPECT_EQ(pagina, 13);
    EXPECT_EQ(casillas[261], Moneda(500));
    pagina = 14;
    EXPECT_FALSE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("B")));

    // The lines used while writing one code's documents are used up; a new
    // code starts with all of them.
    h.hojas->reponer();
    pagina = 14;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("B")));
    EXPECT_EQ(casillas[261], Moneda(500));
}

// When the page's joint lines end with another holder's line, the block
// that has taken its own is not sent to the page again with the other's
// boxes, whether or not another code's lines follow in the table.
TEST(CargarLineaHoja, ActividadesQueTerminanEnOtroTitular) {
    for (const bool otroCodigo : {false, true}) {
        Hojas h;
        h.linea(QStringLiteral("  "), 14, 1, {{260, 1}, {261, 700}});  // the declarant's
        h.linea(QStringLiteral("  "), 14, 2, {{260, 2}, {261, 500}});  // the spouse's
        if (otroCodigo) h.linea(QStringLiteral("  "), 14, 1, {{260, 1}, {261, 900}}, QStringLiteral("E2"));
        h.leer();
        std::vector<Moneda> casillas(3801);
        int pagina = 14;
        ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("A")));
        EXPECT_EQ(pagina, 13);
        EXPECT_EQ(casillas[261], Moneda(700));
        // Asked again, it finds only the spouse's line.
        pagina = 14;
        EXPECT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("A")));
        EXPECT_EQ(pagina, 14) << otroCodigo;
        // The spouse's block still takes it.
        pagina = 14;
        EXPECT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("B")));
        EXPECT_EQ(pagina, 13);
        EXPECT_EQ(casillas[261], Moneda(500));
    }
}

// A block named after no stored return (a member the joint row carries as
// "3") takes no sheet line, not even its member's: nothing loaded, nothing
// used up, the page as it was.
TEST(CargarLineaHoja, BloqueSinDeclaracionNoTomaLineas) {
    Hojas h;
    h.declaracion(QStringLiteral("E1"), QStringLiteral("H3"), {});
    h.linea(QStringLiteral("H3"), 13, 1, {{20, 100}});
    h.leer();
    std::vector<Moneda> casillas(3801);
    int pagina = 13;
    EXPECT_FALSE(CargarLineaHoja(*h.hojas, EstadoCivil::Casado, pagina, casillas, std::nullopt, std::nullopt));
    EXPECT_EQ(pagina, 13);
    EXPECT_EQ(casillas[20], Moneda());
    // The member's own return takes it: it was not used up.
    EXPECT_TRUE(h.cargar(pagina, casillas, QStringLiteral("H3")));
    EXPECT_EQ(casillas[20], Moneda(100));
}

// A sheet line that cannot be read stops the document, with the one message
// of a damaged return, instead of dropping out of the filed return.
TEST(CargarLineaHoja, LineaDanadaNoSePasaPorAlto) {
    const struct {
        const char* caso;
        std::vector<std::pair<QVariant, double>> pares;
        bool sinColumna;  // the table lost a column (a damaged results database)
        std::string mensaje;
    } casos[] = {
        {"sin columna", {{20, 100}}, true,
         "La declaración del declarante del código E1 está dañada: la línea 1 de su hoja auxiliar 13 no tiene importe "
         "en la casilla 20. Calcule el código de nuevo."},
        {"casilla fuera del modelo", {{20, 100}, {3900, 2}}, false,
         "La declaración del declarante del código E1 está dañada: la línea 1 de su hoja auxiliar 13 tiene la casilla "
         "3900, que no existe en el modelo. Calcule el código de nuevo."},
    };
    for (const auto& c : casos) {
        Hojas h;
        h.linea(QStringLiteral("A "), 13, 1, c.pares);
        if (c.sinColumna) h.temporal.ejecutar(QStringLiteral("ALTER TABLE \"OtrosResultados\" DROP COLUMN \"Cantidad1\""));
        h.leer();
        std::vector<Moneda> casillas(3801);
        int pagina = 13;
        try {
            h.cargar(pagina, casillas, QStringLiteral("A"));
            ADD_FAILURE() << c.caso;
        } catch (const resultados::DeclaracionDanada& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje) << c.caso;
        }
    }
}

TEST(IndiceSignoModulos, NombresDeLosSignos) {
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("PERSONAL ASALARIADO")), QStringLiteral("1"));
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("MESAS")), QStringLiteral("4"));
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("NUMERO DE  ASIENTOS")), QStringLiteral("21"));
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("NUMERO DE ASIENTOS")), QString());  // one blank: not the sign
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("CARGA VEHICULOS (TM)")), QStringLiteral("23"));
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("BATEAS")), QStringLiteral("61"));
    EXPECT_EQ(IndiceSignoModulos(QStringLiteral("mesas")), QString());  // compared exactly
}

}  // namespace

}  // namespace vex::presentacion
