// The maternity deduction and its nursery increment worked out from the
// months of a child, and what the sub-screen writes into the child's row.
// Every expected amount comes from the rule: 100 a month with right, 150 more
// in the month 30 days of contributions were reached, nothing in a month
// with the child-support complement; the nursery expenses spread over the
// nursery months, at most 83,3333 a month.
#include "screens/CotizacionesMat.h"

#include "base/FormatoEs.h"
#include "datamodel/Catalogo.h"
#include "records/CamposCatalogo.h"
#include "screens/ModeloPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::teclear;

namespace {

calc::MesesMarcados meses(std::initializer_list<int> marcados) {
    calc::MesesMarcados r{};
    for (int m : marcados) r[static_cast<size_t>(m - 1)] = true;
    return r;
}
calc::MesesMarcados deA(int desde, int hasta) {
    calc::MesesMarcados r{};
    for (int m = desde; m <= hasta; ++m) r[static_cast<size_t>(m - 1)] = true;
    return r;
}

}  // namespace

TEST(CotizacionesMat, Totales) {
    struct Caso {
        const char* que;
        QDate nacimiento, fallecimiento;
        bool prestacion;
        int mes, ano;
        calc::MesesMarcados complemento;
        double deduccion;
        int meses;
        calc::MesesMarcados derecho;
        const char* mensaje;
    } casos[] = {
        {"born 10-03-2024, contributions reached in May: 150 + 8 x 100", QDate(2024, 3, 10), {}, false, 5, 2024, {},
         950, 8, deA(5, 12), ""},
        {"the same child with the benefit box: March to December, 10 x 100", QDate(2024, 3, 10), {}, true, 0, 0, {},
         1000, 10, deA(3, 12), ""},
        {"born 15-06-2022, benefit box: 12 x 100", QDate(2022, 6, 15), {}, true, 0, 0, {}, 1200, 12, deA(1, 12), ""},
        {"... with the complement in January to June: 6 x 100", QDate(2022, 6, 15), {}, true, 0, 0, deA(1, 6), 600, 6,
         deA(1, 12), ""},
        {"born 20-04-2021, benefit box: January to March; right to nursery to August", QDate(2021, 4, 20), {}, true, 0,
         0, {}, 300, 3, deA(1, 8), ""},
        {"born 20-04-2021, contributions in February 2024: 150 + 2 x 100; nursery to August, the month before the "
         "second cycle of infant education (Manual práctico de Renta 2024, Parte 1, pp. 1500-1501)",
         QDate(2021, 4, 20), {}, false, 2, 2024, {}, 350, 2, deA(2, 8), ""},
        {"born 15-11-2021, benefit box: January to October, under three on their last days (p. 1500), 10 x 100; "
         "nursery to October, past August", QDate(2021, 11, 15), {}, true, 0, 0, {}, 1000, 10, deA(1, 10), ""},
        {"born 15-11-2021, contributions in February 2024: 150 + 9 x 100; nursery February to October",
         QDate(2021, 11, 15), {}, false, 2, 2024, {}, 1050, 9, deA(2, 10), ""},
        {"born 10-03-2021, died 15-11-2024: January and February, 2 x 100; nursery to August, not to October "
         "(pp. 1500-1501)", QDate(2021, 3, 10), QDate(2024, 11, 15), true, 0, 0, {}, 200, 2, deA(1, 8), ""},
        {"the 150 alone, every month with the complement, is no deduction", QDate(2024, 3, 10), {}, false, 5, 2024,
         deA(5, 12), 0, 0, deA(5, 12), ""},
        {"born 01-05-2023, died 15-08-2024: January to July", QDate(2023, 5, 1), QDate(2024, 8, 15), true, 0, 0, {}, 700,
         7, deA(1, 7), ""},
        {"born 01-05-2023, contributions in February 2024, died 15-08-2024: 150 + February to July, 6 x 100, by "
         "the child's situation on each month's last day (p. 1497)",
         QDate(2023, 5, 1), QDate(2024, 8, 15), false, 2, 2024, {}, 750, 6, deA(2, 7), ""},
        {"born 10-03-2020, contributions reached in May 2022: three in March 2023, no month of 2024 (Manual "
         "práctico de Renta 2024, Parte 1, p. 1495)", QDate(2020, 3, 10), {}, false, 5, 2022, {}, 0, 0, {}, ""},
        {"born 10-03-2020, contributions reached in May 2024: no month of right, nor the 150 (pp. 1495, 1497)",
         QDate(2020, 3, 10), {}, false, 5, 2024, {}, 0, 0, {}, ""},
        {"a year before 2021", QDate(2024, 3, 10), {}, false, 5, 2020, {}, 0, 0, {}, "El año ha de ser superior al 2021\r"},
        {"a year after 2024", QDate(2024, 3, 10), {}, false, 5, 2025, {}, 0, 0, {},
         "El año en que se cumplieron los 30 dias cotizados no puede ser mayor que el ejercico 2024\r"},
        {"a month before the birth", QDate(2024, 3, 10), {}, false, 2, 2024, {}, 0, 0, {},
         "La fecha en que se cumplieron los 30 dias cotizados debe ser posterior a la fecha de nacimiento \r"},
        {"a month without a year: nothing yet, and no message", QDate(2024, 3, 10), {}, false, 5, 0, {}, 0, 0, {}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        DatosMaternidad d;
        d.hijo.nacimiento = c.nacimiento;
        d.fallecimiento = c.fallecimiento;
        d.prestacion = c.prestacion;
        d.mes = c.mes;
        d.ano = c.ano;
        d.complemento = c.complemento;
        const TotalesMaternidad t = CalcularTotalesMaternidad(d);
        EXPECT_EQ(t.deduccion, Moneda(c.deduccion));
        EXPECT_EQ(t.meses, c.meses);
        EXPECT_EQ(t.derecho, c.derecho);
        EXPECT_EQ(t.mensaje, QString::fromUtf8(c.mensaje));
        EXPECT_TRUE(t.incremento.esCero());
    }
}

// A child born in 2023 with the benefit box, 1.500,00 of nursery in
// September to December: 1.500 / 4 = 375 a month, at most 83,3333: 4 x
// 83,3333 = 333,3332, shown 333,33. With the complement in September and
// October those two months drop: 166,6666 (166,67) over 2 months.
TEST(CotizacionesMat, IncrementoGuarderia) {
    struct Caso { calc::MesesMarcados complemento; const char* incremento; int meses; } casos[] = {
        {{}, "333,33", 4},
        {meses({9, 10}), "166,67", 2},
    };
    for (const Caso& c : casos) {
        DatosMaternidad d;
        d.hijo.nacimiento = QDate(2023, 5, 1);
        d.prestacion = true;
        d.guarderias = Moneda(1500);
        d.guarderia = deA(9, 12);
        d.complemento = c.complemento;
        const TotalesMaternidad t = CalcularTotalesMaternidad(d);
        EXPECT_EQ(formatearImporte(t.incremento, 2), c.incremento);
        EXPECT_EQ(t.mesesGuarderia, c.meses);
    }
}

// The increment is at most 83,33 a month with right and at most the
// expenses of the year (Manual práctico de Renta 2024, Parte 1, pp. 1500-1501).
// A child born in 2023, its mother reaching the 30 days of contributions in
// July 2024, 600,00 of nursery all the year: July to December give the right,
// 600 / 6 = 100 a month, at most 83,3333: 6 x 83,3333 = 499,9998, shown 500,00.
TEST(CotizacionesMat, IncrementoDesdeElMesDeLosTreintaDias) {
    DatosMaternidad d;
    d.hijo.nacimiento = QDate(2023, 5, 1);
    d.mes = 7;
    d.ano = 2024;
    d.guarderias = Moneda(600);
    d.guarderia = deA(1, 12);
    const TotalesMaternidad t = CalcularTotalesMaternidad(d);
    EXPECT_EQ(t.derecho, deA(7, 12));
    EXPECT_EQ(t.mesesGuarderia, 6);
    EXPECT_EQ(formatearImporte(t.incremento, 2), "500,00");
}

namespace {

// A child's row on the family-unit screen.
struct Hijo {
    Hijo() : padre("MiembrosUF") {
        DefinirCamposDesdeCatalogo(padre, *pantallaCatalogo("MiembrosUF"));
        padre.ponerTexto(4, "Hijo/a");
        padre.ponerTexto(5, "10-03-2024");
        padre.ponerTexto(49, "0,00");
    }
    std::unique_ptr<SesionCotizacionesMat> abrir() {
        auto s = std::make_unique<SesionCotizacionesMat>(padre, "Declarante", [](int i) -> std::optional<QString> {
            switch (i) {
            case 1: return QString("GARCIA");
            case 2: return QString("LOPEZ");
            case 3: return QString("ANA");
            case 19: return QString("12345678Z");
            default: return QString();
            }
        }, nullptr, "ABC");
        s->presentar();
        return s;
    }
    ModeloPantalla padre;
};

}  // namespace

// Opened for the declarant over a child born in March 2024: who it is, the
// nursery months before the birth closed; accepted, the row takes the months
// and amounts (950,00 over 8 months, as in the table above), and is marked
// unsaved so that leaving the screen asks to store them.
TEST(CotizacionesMat, AceptarEscribeEnLaFilaDelHijoYLaMarca) {
    MensajesGuionizados msg;
    Hijo h;
    h.padre.ponerTexto(84, "1");  // January in nursery, before the birth
    auto s = h.abrir();
    EXPECT_EQ(s->titulo(), "Cotizaciones Maternidad/Guarderías - DECLARANTE");
    EXPECT_EQ(s->modelo().texto(0), "12345678Z");
    EXPECT_EQ(s->modelo().texto(30), "GARCIA LOPEZ, ANA");
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(s->guarderiaHabilitada(m), m >= 3) << m;
    EXPECT_FALSE(s->guarderia(1));

    // A month without its year is refused on "&Aceptar".
    teclear(s->modelo(), 1, "5");
    EXPECT_FALSE(s->aceptar());
    EXPECT_EQ(msg.mostrados.back().texto, "Verificar los siguientes datos:\n\n=> El año ha de ser: 2021, 2022, 2023 o 2024\n");
    EXPECT_FALSE(h.padre.sinGrabar());

    teclear(s->modelo(), 28, "2024");
    s->intro(28);
    EXPECT_EQ(s->textoDeduccion(), "950,00");
    s->marcarGuarderia(10, true);  // no nursery expenses: no nursery month counts
    ASSERT_TRUE(s->aceptar());
    EXPECT_EQ(h.padre.texto(51), "950,00");
    EXPECT_EQ(h.padre.texto(47), "8");
    EXPECT_EQ(h.padre.texto(110), "0");
    EXPECT_EQ(h.padre.texto(111), "5");
    EXPECT_EQ(h.padre.texto(112), "2024");
    EXPECT_EQ(h.padre.texto(96), "0,00");
    EXPECT_EQ(h.padre.texto(46), "0");
    for (int i = 84; i <= 95; ++i) EXPECT_EQ(h.padre.texto(i), "0") << i;
    EXPECT_TRUE(h.padre.sinGrabar());
}

// The month and year typed and left with a click show the totals Enter
// shows (950,00, as above), not those of the window's opening.
TEST(CotizacionesMat, DejarElAnoRecalculaComoIntro) {
    MensajesGuionizados msg;
    Hijo h;
    auto s = h.abrir();
    const QString alAbrir = s->textoDeduccion();
    teclear(s->modelo(), 1, "5");
    s->salir(1);
    teclear(s->modelo(), 28, "2024");
    s->salir(28);
    EXPECT_EQ(s->textoDeduccion(), "950,00");
    EXPECT_NE(alAbrir, "950,00");
}

// The benefit box empties and closes the month and year; opened again the
// window shows what the row now holds.
TEST(CotizacionesMat, LaPrestacionCierraMesYAno) {
    MensajesGuionizados msg;
    Hijo h;
    h.padre.ponerTexto(111, "5");
    h.padre.ponerTexto(112, "2024");
    h.padre.ponerTexto(98, "1");
    auto s = h.abrir();
    EXPECT_EQ(s->modelo().texto(1), "5");
    EXPECT_TRUE(s->complemento(1));
    s->marcarPrestacion(true);
    EXPECT_FALSE(s->modelo().campo(1)->habilitado);
    EXPECT_TRUE(s->modelo().texto(28).isEmpty());
    EXPECT_EQ(s->textoDeduccion(), "1.000,00");  // March to December
    ASSERT_TRUE(s->aceptar());
    EXPECT_EQ(h.padre.texto(110), "1");
    EXPECT_EQ(h.padre.texto(98), "1");
    auto otra = h.abrir();
    EXPECT_TRUE(otra->prestacion());
    EXPECT_TRUE(otra->modelo().texto(1).isEmpty());
}
