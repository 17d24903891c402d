// The auxiliary sheet lines that repeat a page of the modelo 100 document,
// line by line and holder by holder, and the numbers of the signs of the
// modules.
#include "DeclaracionesPrueba.h"

#include "calc/run/ResultadosCalculo.h"
#include "filing/HojasAuxiliares.h"
#include "filing/TablasDeclaracion.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

struct Hojas : prueba::Declaraciones {
    std::unique_ptr<TablasDeclaracion> tablas;
    FilasConsumidas consumidas;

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
    void situar(const QString& persona) {
        tablas = std::make_unique<TablasDeclaracion>(calc::BasesCalculo{&general, &aplicacion, &temporal, &legal});
        ASSERT_TRUE(tablas->abrir());
        ASSERT_TRUE((*tablas)[slot::Resultados].seek(QStringLiteral("="), {QStringLiteral("E1"), persona}));
    }
    // The block's return and the lines' holder by their stored keys ("A" the
    // declarant's, "  " the joint return's; no holder: none).
    bool cargar(int& pagina, std::vector<Moneda>& casillas, const QString& persona, const QString& titular = {}) {
        return CargarOtrosResultados(*tablas, consumidas, EstadoCivil::Casado, pagina, casillas,
                                     calc::TitularDeCodigoPersona(persona),
                                     titular.isEmpty() ? std::nullopt : calc::TitularDeCodigoPersona(titular));
    }
};

TEST(CargarOtrosResultados, LineasDeUnaPaginaUnaTrasOtra) {
    Hojas h;
    h.linea(QStringLiteral("A "), 13, 2, {{20, 200}});
    h.linea(QStringLiteral("A "), 13, 1, {{20, 100}, {21, 7}});
    h.linea(QStringLiteral("A "), 12, 1, {{20, 999}});  // another page
    h.linea(QStringLiteral("B "), 13, 1, {{20, 888}});  // another person
    h.situar(QStringLiteral("A "));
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

TEST(CargarOtrosResultados, ParesDeUnaLinea) {
    Hojas h;
    // An empty box number ends the pairs, even with later pairs filled; a
    // number past the last box is passed over.
    h.linea(QStringLiteral("A "), 13, 1, {{30, 1}, {3900, 2}, {31, 3}, {QVariant(), 4}, {32, 5}});
    h.situar(QStringLiteral("A "));
    std::vector<Moneda> casillas(3801);
    int pagina = 13;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("A")));
    EXPECT_EQ(casillas[30], Moneda(1));
    EXPECT_EQ(casillas[31], Moneda(3));
    EXPECT_EQ(casillas[32], Moneda());
}

TEST(CargarOtrosResultados, ActividadesDeLaDeclaracionConjunta) {
    Hojas h;
    // The spouse's activity (holder box 260 = 2) comes before the declarant's (1).
    h.linea(QStringLiteral("  "), 14, 1, {{260, 2}, {261, 500}});
    h.linea(QStringLiteral("  "), 14, 2, {{260, 1}, {261, 700}});
    h.situar(QStringLiteral("  "));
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
    h.consumidas.clear();
    pagina = 14;
    ASSERT_TRUE(h.cargar(pagina, casillas, QStringLiteral("  "), QStringLiteral("B")));
    EXPECT_EQ(casillas[261], Moneda(500));
}

// A block named after no stored return (a member the joint row carries as
// "3") takes no sheet line, not even its member's: nothing loaded, nothing
// used up, the page as it was.
TEST(CargarOtrosResultados, BloqueSinDeclaracionNoTomaLineas) {
    Hojas h;
    h.declaracion(QStringLiteral("E1"), QStringLiteral("H3"), {});
    h.linea(QStringLiteral("H3"), 13, 1, {{20, 100}});
    h.situar(QStringLiteral("  "));
    std::vector<Moneda> casillas(3801);
    int pagina = 13;
    EXPECT_FALSE(CargarOtrosResultados(*h.tablas, h.consumidas, EstadoCivil::Casado, pagina, casillas, std::nullopt,
                                       std::nullopt));
    EXPECT_EQ(pagina, 13);
    EXPECT_EQ(casillas[20], Moneda());
    EXPECT_TRUE(h.consumidas.empty());
    // The member's own return takes it.
    EXPECT_TRUE(h.cargar(pagina, casillas, QStringLiteral("H3")));
    EXPECT_EQ(casillas[20], Moneda(100));
}

// A sheet line that cannot be read stops the document instead of dropping
// out of the filed return.
TEST(CargarOtrosResultados, LecturaFallidaNoSePasaPorAlto) {
    Hojas h;
    h.linea(QStringLiteral("A "), 13, 1, {{20, 100}});
    std::vector<Moneda> casillas(3801);
    int pagina = 13;
    // The table lost a column (a damaged results database).
    h.temporal.ejecutar(QStringLiteral("ALTER TABLE \"OtrosResultados\" DROP COLUMN \"Cantidad1\""));
    h.situar(QStringLiteral("A "));
    EXPECT_THROW(h.cargar(pagina, casillas, QStringLiteral("A")), db::ErrorBD);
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
