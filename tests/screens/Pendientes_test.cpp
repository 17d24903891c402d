// The pending-amounts screen beyond the shell, through its session over a
// real application database: the debt, the check boxes of a supplementary
// return, the marks of the sub-screens, the rectification windows and the
// late-payment interest calculator.
#include "screens/InteresesDemora.h"
#include "screens/PantallaCategoria.h"
#include "screens/SubPantalla.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "screens/ModeloPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::abrirSubpantalla;
using vex::prueba::kIntro;
using vex::prueba::lineasValidacion;
using vex::prueba::teclear;

namespace {

class Pendientes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // A row of 2023 and the screen showing it, the taxpayer's taxation and
    // compensation as the taxpayer screen shows them.
    void abrir(const QString& tributacion = QStringLiteral("Conjunta"), const QString& compensacion = QStringLiteral("No"),
               const QString& columnas = {}) {
        bd.ejecutar("INSERT INTO \"Importes Pendientes\" (Codigo, Descripcion, Ejercicio, Perceptor1, Calcular) "
                    "VALUES ('ABC', 'PENDIENTES', 20230000, 'D-Declarante', 'Sí')");
        if (!columnas.isEmpty()) bd.ejecutar("UPDATE \"Importes Pendientes\" SET " + columnas);
        ASSERT_TRUE(s.abrir(bd, 13, "ABC", [=](int i) -> std::optional<QString> {
            if (i == 31) return tributacion;
            if (i == 35) return compensacion;
            return QString();
        }));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    }
    ModeloPantalla& m() { return s.modelo(); }
    QString nota(const QString& imagen) const {
        for (const ImagenPantalla& im : s.imagenes())
            if (im.nombre == imagen) return im.nota;
        return QStringLiteral("?");
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    SesionCategoria s;
};

}  // namespace

// Result to pay 1.000,00 and paid 400,00 leave 600,00; paid 1.200,00 leaves
// nothing, never a negative debt; a minus sign goes when the field is left.
TEST_F(Pendientes, DeudaPendiente) {
    abrir();
    struct Caso { const char* resultado; const char* ingresado; const char* deuda; const char* queda; } casos[] = {
        {"1000", "400", "600,00", "400,00"},
        {"1000", "1200", "0,00", "1.200,00"},
        {"1000", "-400", "600,00", "400,00"},
        {"-1000", "", "1.000,00", "0,00"},
    };
    for (const Caso& c : casos) {
        teclear(m(), 33, c.resultado);
        s.salirCampo(33);
        teclear(m(), 12, c.ingresado);
        s.salirCampo(12);
        EXPECT_EQ(m().texto(13), c.deuda) << c.ingresado;
        EXPECT_EQ(m().texto(12), c.queda) << c.ingresado;
        EXPECT_FALSE(m().texto(33).contains('-'));
    }
    EXPECT_FALSE(m().entrarCampo(13));  // the focus passes over the debt
    m().ponerTexto(22, "12345678");
    EXPECT_FALSE(s.tecla(22, kIntro).consumida);
    EXPECT_EQ(m().texto(22), "12345678Z");
}

// The boxes show the row's columns; ticking one leaves the row to be saved,
// which stores every box; the wealth-tax box answers its rule.
TEST_F(Pendientes, CasillasDeComplementaria) {
    abrir("Conjunta", "No", QString::fromUtf8("ComplementariaC108 = 'Sí'"));
    ASSERT_EQ(s.casillas().size(), 17u);
    EXPECT_EQ(s.casillas()[0].titulo, "107 - La AEAT no devolvió la declaración anterior");
    EXPECT_EQ(s.casillas()[16].titulo, "123 - Complementaria de Patrimonio");
    EXPECT_TRUE(s.casillas()[1].marcada);
    EXPECT_FALSE(m().sinGrabar());
    s.marcarCasilla(0, true);
    EXPECT_TRUE(m().sinGrabar());
    teclear(m(), 28, "100");
    EXPECT_FALSE(s.ciclo().regGrabar());
    EXPECT_TRUE(lineasValidacion(msg).contains("Debe marcar que es una declaración complementaria de patrimonio.")) << lineasValidacion(msg).toStdString();
    s.marcarCasilla(16, true);
    ASSERT_TRUE(s.ciclo().regGrabar()) << lineasValidacion(msg).toStdString();
    auto t = db::abrirDynaset(bd, "SELECT ComplementariaC107, ComplementariaC108, ComplementariaC109, "
                                  "IComplementariaPatrimonio FROM \"Importes Pendientes\"");
    EXPECT_EQ(t.texto("ComplementariaC107"), QString::fromUtf8("Sí"));
    EXPECT_EQ(t.texto("ComplementariaC108"), QString::fromUtf8("Sí"));
    EXPECT_EQ(t.texto("ComplementariaC109"), "No");
    EXPECT_EQ(t.texto("IComplementariaPatrimonio"), QString::fromUtf8("Sí"));
}

// The further amounts: 300,00 to relatives' plans shows the mark, and the row
// is unsaved; a rectification by the joint taxation opens its window and
// its mark says so.
TEST_F(Pendientes, MasImportesYRectificativa) {
    abrir("Conjunta");
    EXPECT_EQ(nota("ImSel"), "");
    auto mas = abrirSubpantalla(s.pulsarImagen("ImSel"), m());
    ASSERT_TRUE(mas);
    mas->modelo().ponerTexto(0, "300,00");
    ASSERT_TRUE(mas->aceptar());
    EXPECT_EQ(m().texto(19), "300,00");
    EXPECT_EQ(nota("ImSel"), "(existen importes)");
    EXPECT_TRUE(m().sinGrabar());

    const PeticionPantalla p = s.pulsarImagen("ImSel2");
    EXPECT_EQ(p.nombre, "MasDatosPendientesIndAConj");
    EXPECT_EQ(p.etiqueta, "N");
    auto rect = abrirSubpantalla(p, m());
    ModeloPantalla& r = rect->modelo();
    r.ponerTexto(0, "1001234567890");
    teclear(r, 1, "500");
    rect->salir(1);
    teclear(r, 2, "200");
    rect->salir(2);
    EXPECT_EQ(r.texto(3), "300,00");
    ASSERT_TRUE(rect->aceptar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(m().texto(49), "300,00");
    EXPECT_EQ(nota("ImSel2"), "(Por cambio de Individual a Conjunta)");
}

// A save, or a rectification window's «Aceptar», while the focus is still
// in an amount typed with a minus (the screen's buttons take no focus): the
// amount goes as leaving the field leaves it, without its minus, and the
// debt follows, so the window's rule against negative amounts passes. A
// result of 1.000 with nothing paid leaves 1.000 to pay; 500 with 200 paid
// leaves 300.
TEST_F(Pendientes, ElCampoConElFocoSeDejaAntesDeGrabar) {
    abrir();
    m().ponerTexto(11, "1001234567890");  // the receipt of the return
    m().entrarCampo(33);
    m().cambiarTexto(33, "-1000");
    ASSERT_TRUE(s.ciclo().regGrabar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(m().campoConFoco(), 33);
    EXPECT_EQ(m().texto(33), "1000,00");  // the focus is still there: its edit form
    auto t = db::abrirDynaset(bd, "SELECT ResAIngresar, DeudaPendiente FROM \"Importes Pendientes\"");
    EXPECT_EQ(t.moneda("ResAIngresar"), Moneda(1000));
    EXPECT_EQ(t.moneda("DeudaPendiente"), Moneda(1000));

    auto rect = abrirSubpantalla(s.pulsarImagen("ImSel2"), m());
    ASSERT_TRUE(rect);
    ModeloPantalla& r = rect->modelo();
    r.ponerTexto(0, "1001234567890");
    teclear(r, 1, "500");
    rect->salir(1);
    r.entrarCampo(2);
    r.cambiarTexto(2, "-200");
    ASSERT_TRUE(rect->aceptar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(m().texto(48), "200,00");
    EXPECT_EQ(m().texto(49), "300,00");
}

TEST_F(Pendientes, RectificativaSinTributacion) {
    abrir("");
    EXPECT_EQ(s.pulsarImagen("ImSel2").tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "Se ha de informar el tipo de Tributación en la pantalla del Contribuyente.");
    EXPECT_EQ(nota("ImSel2"), "");
    SesionCategoria individual;
    ASSERT_TRUE(individual.abrir(bd, 13, "ABC", [](int i) -> std::optional<QString> {
        return i == 31 ? QString("Individual") : QString();
    }));
    EXPECT_EQ(individual.pulsarImagen("ImSel2").nombre, "MasDatosPendientesConjAInd");
}

// The rules of the two rectification windows, each from its wording.
TEST_F(Pendientes, ReglasDeLasRectificativas) {
    abrir();
    struct Caso {
        const char* subpantalla;
        const char* compensacion;
        std::vector<std::pair<int, const char*>> textos;
        const char* lineas;
    } casos[] = {
        {"MasDatosPendientesConjAInd", "N", {{1, "500"}},
         "=> Se ha de informar el número de justificante de la autoliquidación.\n"},
        {"MasDatosPendientesConjAInd", "N", {{0, "1001234567890"}}, ""},
        // Another number than the one the case before took back: a window
        // left as it was is accepted without its rules.
        {"MasDatosPendientesConjAInd", "S", {{0, "1001234567891"}},
         "=> Si hay compensación entre cónyuges no se puede informar Rectificativas por cambio de Tributación.\n"},
        {"MasDatosPendientesConjAInd", "N", {{0, "1"}, {4, "-5"}}, "=> El importe de la devolución a de ser positivo.\n"},
        {"MasDatosPendientesIndAConj", "S", {{1, "5"}, {6, "5"}},
         "=> Si hay compensación entre cónyuges no se puede informar Rectificativas del declarante por cambio de "
         "Tributación.\n"},
        {"MasDatosPendientesIndAConj", "N", {{1, "5"}, {7, "5"}},
         "=> Se ha de informar el número de justificante de la autoliquidación del declarante.\n"
         "=> Se ha de informar el número de justificante de la autoliquidación del cónyuge.\n"},
        {"MasDatosPendientesIndAConj", "N", {{5, "1"}, {9, "-1"}},
         "=> El importe de la devolución del cónyuge a de ser positivo.\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lineas);
        SesionSubPantalla sub(*DefinicionSubpantalla(c.subpantalla, c.compensacion), m());
        sub.activar();
        sub.modelo().ponerTexto(2, "");
        for (const auto& [i, t] : c.textos) sub.modelo().ponerTexto(i, t);
        msg.mostrados.clear();
        EXPECT_EQ(sub.aceptar(), QString(c.lineas).isEmpty());
        EXPECT_EQ(lineasValidacion(msg), c.lineas);
        EXPECT_EQ(sub.modelo().texto(2), "0,00");  // a blank amount reads 0,00 after the rules, passed or not
    }
}

// The calculator opens for the years 2019 to 2023 of the row, over the field
// it fills.
TEST_F(Pendientes, CalculadoraDeInteresesPorEjercicio) {
    abrir();
    struct Caso { const char* ano; bool abre; } casos[] = {{"2018", false}, {"2019", true}, {"2023", true}, {"2024", false}};
    for (const Caso& c : casos) {
        m().ponerTexto(2, c.ano);
        msg.mostrados.clear();
        const PeticionPantalla p = s.pulsarImagen("ImDemora0");
        EXPECT_EQ(p.tipo == PeticionPantalla::Tipo::SubPantalla, c.abre) << c.ano;
        if (c.abre) {
            EXPECT_EQ(p.nombre, "InteresesDemora");
            EXPECT_EQ(p.etiqueta, c.ano);
            EXPECT_EQ(p.marcado, 10);
        } else {
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].texto, "El ejercicio para calcular los intereses ha de estar entre el 2019 y el 2023.");
        }
    }
    m().ponerTexto(2, "2023");
    EXPECT_EQ(s.pulsarImagen("ImDemora1").marcado, 9);
}

// The due date of each year's return, moved to a working day.
TEST(InteresesDemora, FechasDeVencimiento) {
    const char* const esperadas[] = {"30-06-2020", "30-06-2021", "30-06-2022",
                                     "03-07-2023",  // 01-07-2023 a Saturday
                                     "01-07-2024",  // 30-06-2024 a Sunday
                                     "30-06-2025"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FechaVencimiento(i), esperadas[i]) << i;
    EXPECT_EQ(FechaVencimiento(6), "");
}

// The interest of 1.000 by the years it runs through, at the tax
// late-payment rate of each year's State budget law: 3,75 % for 2018 to 2022
// (Leyes 3/2017 and 6/2018, 11/2020, 22/2021), 4,0625 % from 2023 (Ley
// 31/2022, prorogued for 2024 and 2025).
TEST(InteresesDemora, InteresPorAnos) {
    struct Caso {
        const char* que;
        QDate inicio, fin;
        TipoDemora tipo;
        qint64 dias;
        double interes;
    } casos[] = {
        // 2023's return, from 02-07-2024: 1.000 x 0,040625 x 183 / 366 (to
        // 31-12-2024, 2024 of 366 days) = 20,3125 + 1.000 x 0,040625 x 212 /
        // 365 (to 31-07-2025) = 23,5959: 43,9084, shown 43,91.
        {"2023", QDate(2024, 7, 2), QDate(2025, 7, 31), TipoDemora::Ingresar, 395, 43.9084},
        // 2019's, from 01-07-2020 to 30-06-2025: 1.000 x 0,0375 x 184 / 366 =
        // 18,8525; whole years 2021 and 2022 at 0,0375 (37,50 each), 2023 and
        // 2024 at 0,040625 (40,625 each): 156,25; 1.000 x 0,040625 x 181 /
        // 365 = 20,1455.
        {"2019", QDate(2020, 7, 1), QDate(2025, 6, 30), TipoDemora::Ingresar, 1826, 195.2480},
        // From 01-06-2010: 2010 to 2017 have no rate; 2018 to 2022 at 0,0375 =
        // 187,50, 2023 and 2024 at 0,040625 = 81,25, and 20,1455 of 2025.
        {"desde 2010", QDate(2010, 6, 1), QDate(2025, 6, 30), TipoDemora::Devolver, 5508, 288.8955},
        // Within 2025: 1.000 x 0,040625 x 91 / 365 = 10,1284.
        {"en 2025", QDate(2025, 5, 1), QDate(2025, 7, 31), TipoDemora::Devolver, 91, 10.1284},
    };
    for (const Caso& c : casos) {
        const InteresDemora r = CalcularInteresDemora(1000, c.inicio, c.fin, c.tipo);
        EXPECT_EQ(r.dias, c.dias) << c.que;
        EXPECT_EQ(r.interes, Moneda(c.interes)) << c.que;
    }
}

// The calculator over the row: the end date must fall from 07-04-2025 to the
// end of 2025; a start to refund from 23-05-2010 on; "&Aplicar" writes the
// totals and leaves the row to be saved.
TEST_F(Pendientes, Calculadora) {
    abrir();
    SesionInteresesDemora c(m(), 2023);
    c.activar();
    ModeloPantalla& w = c.modelo();
    EXPECT_EQ(w.texto(3), "01-07-2024");
    EXPECT_EQ(w.texto(8), "01-07-2024");
    EXPECT_FALSE(w.campo(3)->habilitado);

    // "Devolver" before an end date changes nothing.
    c.elegirTipo(1, TipoDemora::Devolver);
    EXPECT_EQ(w.texto(8), "01-07-2024");

    teclear(w, 1, "1000");
    c.salir(1);
    for (const char* fin : {"06-04-2025", "01-01-2026"}) {
        msg.mostrados.clear();
        teclear(w, 0, fin);
        c.salir(0);
        ASSERT_EQ(msg.mostrados.size(), 1u) << fin;
        EXPECT_EQ(msg.mostrados[0].texto, "La fecha final debe estar comprendida entre 07-04-2025 y 31-12-2025");
        EXPECT_EQ(w.texto(0), "");
        EXPECT_EQ(w.texto(4), "0,00");
    }
    teclear(w, 0, "31072025");  // completed to 31-07-2025
    c.salir(0);
    EXPECT_EQ(w.texto(0), "31-07-2025");
    EXPECT_EQ(c.dias(0), "395");
    EXPECT_EQ(w.texto(4), "43,91");  // 20,3125 + 23,5959, as in InteresPorAnos

    c.elegirTipo(1, TipoDemora::Devolver);
    EXPECT_EQ(w.texto(8), "");
    EXPECT_TRUE(w.campo(8)->habilitado);
    EXPECT_EQ(w.texto(9), "0,00");
    msg.mostrados.clear();
    EXPECT_FALSE(c.aceptar());
    EXPECT_EQ(msg.mostrados.back().texto, "Se ha de informar la fecha de inicio.");
    teclear(w, 8, "01-03-2010");
    c.salir(8);
    EXPECT_EQ(msg.mostrados.back().texto, "La Fecha inicial no puede ser inferior a '23-05-2010'.");
    teclear(w, 7, "1500,5");
    EXPECT_EQ(w.texto(7), "1.500,50");
    teclear(w, 8, "01-05-2025");
    c.salir(8);
    EXPECT_EQ(c.dias(1), "91");

    ASSERT_FALSE(m().sinGrabar());
    ASSERT_TRUE(c.aceptar());
    EXPECT_EQ(m().texto(9), "2.500,50");  // 1.000 + 1.500,50
    // The interests as shown: 43,91 + 1.500,50 x 0,040625 x 91 / 365 =
    // 15,1977, shown 15,20 (01-05-2025 to 31-07-2025).
    EXPECT_EQ(m().texto(10), "59,11");
    EXPECT_TRUE(m().sinGrabar());
}
