// The printouts of the results screen as reports: the amounts right-aligned
// in their characters and underlined, the header of the tab, the summary
// and a window's picture.
#include "reports/ImpresionResultados.h"

#include "reports/Maquetacion.h"
#include "results/HojasResultados.h"
#include "results/ResumenTributacion.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresion {

namespace {

QStringList textos(const informes::Informe& i) {
    QStringList t;
    for (const informes::PaginaInforme& p : informes::Maquetar(i, {}, QDate(2025, 4, 15))) t << p.textos();
    return t;
}

int contarLineas(const informes::Informe& i) {
    int n = 0;
    for (const informes::PaginaInforme& p : informes::Maquetar(i, {}, QDate(2025, 4, 15)))
        for (const informes::Trazo& t : p.trazos) n += t.clase == informes::Trazo::Clase::Linea;
    return n;
}

}  // namespace

TEST(ImpresionResultados, CeldasAjustadasALaDerecha) {
    const struct {
        const char* texto;
        int w;
        const char* esperado;
    } casos[] = {
        {"1.234,50", 13, "     1.234,50"},
        {"-0,50", 13, "        -0,50"},
        {"0,00", 5, " 0,00"},
        {"123,45", 5, "23,45"},  // longer than its width: loses its first characters
        {",", 5, "    ,"},
    };
    for (const auto& c : casos) EXPECT_EQ(AjustarCelda(QString::fromUtf8(c.texto), c.w), QString::fromUtf8(c.esperado));
    EXPECT_EQ(AnchoCelda(true, 50), 5);
    EXPECT_EQ(AnchoCelda(true, 51), 5);
    EXPECT_EQ(AnchoCelda(true, 49), 13);
    EXPECT_EQ(AnchoCelda(false, 50), 13);
}

// One amount of the income-tax sheet: printed in 13 characters with its
// line; every zero prints nothing and has none, beside the footer's line.
// The header names the joint return as the "Renta" list does.
TEST(ImpresionResultados, HojaDeRentaConSuCabecera) {
    resultados::DeclaracionMostrada d;
    d.Renta[0] = Moneda(1234.5);
    Liquidacion l;
    l.tituloVentana = QStringLiteral("LIQUIDACION de I.R.P.F. -  Ejercicio 2024");
    l.codigo = QStringLiteral("H1");
    l.nombre = QStringLiteral("MARTINEZ SOLER JORDI");
    l.nif = QStringLiteral("12345678Z");
    l.entradaRenta = QStringLiteral("Conjunta");
    l.declaracion = &d;
    const informes::Informe i = InformeLiquidacion(l);
    const QStringList t = textos(i);
    EXPECT_EQ(t.count(QStringLiteral("     1.234,50")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("Retribuciones dinerarias")));
    EXPECT_TRUE(t.contains(QStringLiteral("Código:  H1   MARTINEZ SOLER JORDI")));
    EXPECT_TRUE(t.contains(QStringLiteral("Renta Conjunta")));
    // The last caption of the sheet, wherever the sheet ends, and the header on every page.
    EXPECT_TRUE(t.contains(QStringLiteral("RESULTADO DE LA REGULARIZACIÓN")));
    const auto paginas = informes::Maquetar(i, {}, QDate(2025, 4, 15));
    // Every page says whose return it is: code, name, NIF, year, taxation,
    // and which page of how many.
    const QString total = QString::number(paginas.size());
    for (std::size_t k = 0; k < paginas.size(); ++k) {
        const QStringList p = paginas[k].textos();
        EXPECT_EQ(p.first(), QStringLiteral("LIQUIDACION de I.R.P.F. -  Ejercicio 2024"));
        for (const QString& e : {QStringLiteral("Código:  H1   MARTINEZ SOLER JORDI"), QStringLiteral("NIF:  12345678Z"),
                                 QStringLiteral("Ejercicio 2024"), QStringLiteral("Renta Conjunta"), QStringLiteral("Página"),
                                 QString::number(k + 1), total, QStringLiteral("de")})
            EXPECT_TRUE(p.contains(e)) << k << " " << e.toStdString();
    }
    EXPECT_EQ(contarLineas(i), 1 + static_cast<int>(paginas.size()));  // the cell's and one footer line a page
}

// The wealth tab keeps "Renta" and the "Renta" list's entry; its rate
// cells take five characters, the average rate "," when zero.
TEST(ImpresionResultados, HojaDePatrimonio) {
    resultados::DeclaracionMostrada d;
    d.Patrimonio[50] = Moneda(1.7);
    Liquidacion l;
    l.pestana = Pestana::Patrimonio;
    l.entradaRenta = QStringLiteral("Declarante");
    l.declaracion = &d;
    const QStringList t = textos(InformeLiquidacion(l));
    EXPECT_TRUE(t.contains(QStringLiteral("Renta INDIVIDUAL")));
    EXPECT_TRUE(t.contains(QStringLiteral(" 1,70")));
    EXPECT_TRUE(t.contains(QStringLiteral("    ,")));
    EXPECT_TRUE(t.contains(QStringLiteral("al")));
}

// The wealth-tax sheet is one page: the amount to pay («9.- CUOTA A
// INGRESAR») prints with the rest of the liquidation, where it went alone
// with part 10 onto a second page. Neither sheet cuts a part that fits on a
// page: its heading and its last line are on the same page, where the
// income-tax sheet began «DEDUCCIONES» on one page and ended it on the next.
TEST(ImpresionResultados, NingunaHojaParteUnApartadoQueCabeEnUnaPagina) {
    for (const Pestana pestana : {Pestana::Renta, Pestana::Patrimonio}) {
        SCOPED_TRACE(static_cast<int>(pestana));
        Liquidacion l;
        l.pestana = pestana;
        l.tituloVentana = QStringLiteral("LIQUIDACION");
        l.entradaRenta = QStringLiteral("Declarante");
        const auto paginas = informes::Maquetar(InformeLiquidacion(l), {}, QDate(2025, 4, 15));
        // Every text of the sheet by its page, in reading order.
        std::vector<std::pair<std::size_t, QString>> leidos;
        for (std::size_t p = 0; p < paginas.size(); ++p)
            for (const QString& t : paginas[p].textos()) leidos.emplace_back(p, t);
        const auto despues = [&](std::size_t desde, const QString& t) {
            std::size_t i = desde;
            while (i < leidos.size() && leidos[i].second != t) ++i;
            return i;
        };
        std::size_t titulo = 0;
        const auto& secciones = pestana == Pestana::Renta ? resultados::HojaRenta() : resultados::HojaPatrimonio();
        for (const resultados::SeccionHoja& sec : secciones) {
            if (sec.titulo.isEmpty()) continue;
            titulo = despues(titulo, sec.titulo);
            ASSERT_LT(titulo, leidos.size()) << sec.titulo.toStdString();
            for (const resultados::LineaHoja& linea : sec.lineas) {
                if (linea.titulo.isEmpty()) continue;
                const std::size_t i = despues(titulo, linea.titulo);
                ASSERT_LT(i, leidos.size()) << linea.titulo.toStdString();
                EXPECT_EQ(leidos[i].first, leidos[titulo].first)
                    << sec.titulo.toStdString() << " / " << linea.titulo.toStdString();
            }
        }
        if (pestana == Pestana::Patrimonio) {
            EXPECT_EQ(paginas.size(), 1u);
        }
    }
}

TEST(ImpresionResultados, Resumen) {
    std::vector<resultados::ItemsResumen> filas(3);
    filas[0][16] = Moneda(150);
    filas[1][16] = Moneda(100);
    const Resumen r{resultados::CamposResumen(resultados::TextoResumen(filas)),
                    QStringLiteral("La tributación más aconsejable es la ..."), QStringLiteral("I N D I V I D U A L"),
                    QStringLiteral("H1 - MARTINEZ SOLER, JORDI  "), QStringLiteral("12345678Z")};
    const informes::Informe i = InformeResumen(r);
    EXPECT_FALSE(i.horizontal);
    const QStringList t = textos(i);
    for (const char* e : {"Resumen de Declaraciones - Ejercicio Fiscal 2024", "Código: H1 - MARTINEZ SOLER, JORDI  ",
                          "NIF: 12345678Z", "Página", "1",
                          "C O N J U N T A", "I N D I V I D U A L E S", "DECLARANTE", "HIJO 3", "RESULTADO DE LA DECLARACIÓN",
                          "       150,00", "       100,00", "La tributación más aconsejable es la ...",
                          "I N D I V I D U A L"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(e))) << e;
    EXPECT_EQ(contarLineas(i), 1);  // no line under the amounts

    // More returns than six lie across the sheet.
    std::vector<resultados::ItemsResumen> muchas(7);
    EXPECT_TRUE(InformeResumen({resultados::CamposResumen(resultados::TextoResumen(muchas)), {}, {}, {}}).horizontal);
}

}  // namespace vex::impresion
