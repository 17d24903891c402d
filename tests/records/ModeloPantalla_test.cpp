// The screen model: display order, focus rules and the unsaved mark.
#include "records/ModeloPantalla.h"
#include "records/CamposCatalogo.h"
#include "records/FormatoCampo.h"
#include "records/FilasMemoria.h"

#include "datamodel/Catalogo.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "support/MensajesGuionizados.h"
#include "db/BaseDatos.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

using namespace vex;
using vex::prueba::lector;

namespace {

const QString kTitularPareja = QStringLiteral("****05 |.|Declarante|D-Declarante|Cónyuge|C-Cónyuge");

// A small screen of our own: one field of every kind, one computed field.
void definirFixture(ModeloPantalla& m) {
    m.definirCampo(0, 0, "Codigo", "A09  ", "@");
    m.definirCampo(1, 1, "Descripcion", "A40  ", "@");
    m.definirCampo(2, 2, "Importe", "D1102", "@");
    m.definirCampo(3, 3, "Perceptor", "LA1  ", kTitularPareja);
    m.definirCampo(4, 4, "Fecha", "F10  ", "@");
    m.definirCampo(5, 5, "Meses", "n02  ", "@");
    m.definirCampo(6, 6, "6", "D1102", "@");  // computed: no column
}

std::map<QString, QVariant> filaFixture() {
    return {{"Codigo", "ABC"}, {"Descripcion", "Casa"},
            {"Importe", QVariant::fromValue(Moneda(1234.5))}, {"Perceptor", "D-Declarante"},
            {"Fecha", QDate(2024, 5, 1)}, {"Meses", QVariant::fromValue(Moneda(12))},
            {"AEAT", 1}};
}

// Records every hook call as text, in order.
struct Espia : GanchosPantalla, ObservadorPantalla {
    QStringList llamadas;
    QStringList vistos;  // what the observer saw
    void cmpChange(ModeloPantalla& m, int i) override {
        llamadas << QStringLiteral("Cmp_Change(%1)%2").arg(i).arg(m.mostrando() ? "m" : "");
    }
    void total(ModeloPantalla&, TotalPantalla t) override { llamadas << QStringLiteral("Total%1").arg(int(t)); }
    void marcaDe(ModeloPantalla&, MarcaPantalla t) override { llamadas << QStringLiteral("Marca%1").arg(int(t)); }
    void quienAplicaMaternidad(ModeloPantalla&) override { llamadas << "Maternidad"; }
    void despuesDeMostrar(ModeloPantalla& m, const LectorFila& leer) override {
        llamadas << QStringLiteral("despues:%1:%2").arg(m.texto(2), leer("Codigo").value_or(QVariant()).toString());
    }
    void textoCambiado(int i) override { vistos << QString::number(i); }
};

}  // namespace

TEST(ModeloPantalla, MostrarFilaRellenaEnOrdenYAvisaCadaCambio) {
    ModeloPantalla m("Inmobiliario");
    Espia espia;
    m.ponerGanchos(&espia);
    m.agregarObservador(&espia);
    definirFixture(m);
    m.mostrarFila(lector(filaFixture()));

    EXPECT_EQ(m.texto(2), "1.234,50");
    EXPECT_EQ(m.texto(3), "Declarante");    // the label of the stored value
    EXPECT_EQ(m.texto(4), "01-05-2024");
    EXPECT_EQ(m.texto(5), "12");
    EXPECT_EQ(m.texto(6), "");               // computed field left alone
    EXPECT_TRUE(m.marcaAeat());
    EXPECT_FALSE(m.mostrando());
    EXPECT_FALSE(m.sinGrabar());             // showing never marks the row
    // Changes in index order while showing, then the screen's own calls in
    // the order the real-estate screen needs them.
    EXPECT_EQ(espia.llamadas, QStringList({"Cmp_Change(0)m", "Cmp_Change(1)m", "Cmp_Change(2)m",
                                           "Cmp_Change(3)m", "Cmp_Change(4)m", "Cmp_Change(5)m",
                                           "despues:1.234,50:ABC", "Cmp_Change(34)", "Cmp_Change(3)",
                                           "Total4"}));
    EXPECT_EQ(espia.vistos, QStringList({"0", "1", "2", "3", "4", "5"}));

    // Showing the same row again changes nothing, so nothing is signalled.
    espia.llamadas.clear();
    espia.vistos.clear();
    auto fila = filaFixture();
    fila.erase("Descripcion");              // a column the row lacks leaves its field
    fila["AEAT"] = 0;
    m.mostrarFila(lector(fila));
    EXPECT_TRUE(espia.vistos.isEmpty());
    EXPECT_EQ(m.texto(1), "Casa");
    EXPECT_FALSE(m.marcaAeat());
}

TEST(ModeloPantalla, LlamadasDespuesDeMostrarPorPantalla) {
    struct Caso { const char* pantalla; QStringList esperadas; } casos[] = {
        {"MiembrosUF", {"Maternidad"}},
        {"Pendientes", {"Marca0", "Marca1"}},
        {"Directa", {"Total0", "Total1", "Total2"}},
        {"Mobiliario", {"Cmp_Change(2)"}},
        {"Modulos", {"Cmp_Change(47)"}},
        {"Agrarias", {"Cmp_Change(4)"}},
        {"IncrePat", {"Cmp_Change(4)", "Cmp_Change(1)", "Total3"}},
        {"Trabajo", {}},
    };
    for (const auto& c : casos) {
        ModeloPantalla m(c.pantalla);
        Espia espia;
        m.ponerGanchos(&espia);
        m.mostrarFila(lector({}));
        QStringList esperadas = QStringList{"despues::"} + c.esperadas;
        espia.llamadas.replaceInStrings(QRegularExpression("^despues:.*"), "despues::");
        EXPECT_EQ(espia.llamadas, esperadas) << c.pantalla;
    }
}

TEST(ModeloPantalla, FocoYMarcaSinGrabar) {
    ModeloPantalla m("Trabajo");
    definirFixture(m);
    m.mostrarFila(lector(filaFixture()));

    // Entering and leaving a D field without typing: edit form and back, no mark.
    ASSERT_TRUE(m.entrarCampo(2));
    EXPECT_EQ(m.texto(2), "1234,50");
    EXPECT_EQ(m.lineaBase(), "1234,50");
    EXPECT_EQ(m.ultimoCampo(), 2);
    m.salirCampo(2);
    EXPECT_EQ(m.texto(2), "1.234,50");
    EXPECT_FALSE(m.sinGrabar());

    // An A field whose text changes only by normalising does not mark the row.
    m.ponerTexto(1, "Casa  grande");
    m.entrarCampo(1);
    m.salirCampo(1);
    EXPECT_EQ(m.texto(1), "Casa grande");
    EXPECT_FALSE(m.sinGrabar());

    // Emptying a D field leaves "0,00" and marks the row.
    m.entrarCampo(2);
    m.ponerTexto(2, "");
    m.salirCampo(2);
    EXPECT_EQ(m.texto(2), "0,00");
    EXPECT_TRUE(m.sinGrabar());

    // Once marked, focus entries no longer take a baseline.
    m.entrarCampo(1);
    EXPECT_EQ(m.lineaBase(), "1234,50");
    m.salirCampo(1);
    m.limpiarMarca();
    EXPECT_FALSE(m.sinGrabar());
}

TEST(ModeloPantalla, TecleoYListaDesplegable) {
    ModeloPantalla m("Trabajo");
    definirFixture(m);

    // "," on an empty D field gives "0,00".
    m.entrarCampo(2);
    m.ponerTexto(2, "");
    Tecleo t{m.texto(2), 0};
    EXPECT_EQ(m.teclear(2, t, ','), 0);
    EXPECT_EQ(t.texto, "0,00");
    m.salirCampo(2);
    EXPECT_TRUE(m.sinGrabar());  // the field was emptied by hand
    m.limpiarMarca();

    // The focus entering a list field opens no list; opened, it shows the
    // field's label selected.
    m.ponerTexto(3, "Cónyuge");
    m.entrarCampo(3);
    EXPECT_EQ(m.listaCampo(), -1);
    EXPECT_TRUE(m.tieneLista(3));
    EXPECT_FALSE(m.tieneLista(2));
    EXPECT_FALSE(m.abrirLista(2));  // no list
    ASSERT_TRUE(m.abrirLista(3));
    EXPECT_EQ(m.listaCampo(), 3);
    EXPECT_EQ(m.listaElementos(), QStringList({" ", "Declarante", "Cónyuge"}));
    EXPECT_EQ(m.listaSeleccion(), 2);
    EXPECT_FALSE(m.sinGrabar());
    // Picking the label already shown still marks the row, and closes the list.
    m.listaSeleccionar();
    EXPECT_EQ(m.texto(3), "Cónyuge");
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_EQ(m.listaCampo(), -1);
    // Entering another field closes an open list.
    ASSERT_TRUE(m.abrirLista(3));
    m.entrarCampo(1);
    EXPECT_EQ(m.listaCampo(), -1);
    EXPECT_FALSE(m.abrirLista(3));  // only the field with the focus opens its list

    // Picking another label writes its stored value.
    m.entrarCampo(3);
    ASSERT_TRUE(m.abrirLista(3));
    m.seleccionarEnLista(1);
    m.listaSeleccionar();
    std::map<QString, QVariant> escrito;
    QStringList orden;
    m.escribirCampos([&](const QString& col, const QVariant& v) { escrito[col] = v; orden << col; return true; });
    EXPECT_EQ(escrito["Perceptor"].toString(), "D-Declarante");
    EXPECT_EQ(orden, QStringList({"Codigo", "Descripcion", "Importe", "Perceptor", "Fecha", "Meses"}));
    EXPECT_TRUE(escrito["Fecha"].isNull());
    EXPECT_EQ(escrito["Importe"].value<Moneda>(), Moneda(0));
}

TEST(ModeloPantalla, MarcoCamposTituloYAyuda) {
    ModeloPantalla m("EntradaDatos");
    definirFixture(m);
    m.habilitarCampos(false);
    EXPECT_TRUE(m.campo(0)->habilitado);       // the code stays usable
    EXPECT_FALSE(m.campo(1)->habilitado);
    m.habilitarCampos(true);
    EXPECT_TRUE(m.campo(1)->habilitado);

    m.ponerTitulo("Rendimientos del Trabajo - Registros");
    m.numeroRegistros(3);
    EXPECT_EQ(m.titulo(), "Rendimientos del Trabajo - Registros (3)");
    m.numeroRegistros(12);
    EXPECT_EQ(m.titulo(), "Rendimientos del Trabajo - Registros (12)");

    m.ponerTexto(1, "x");
    m.ponerTexto(2, " ");
    m.limpiarCampos();
    EXPECT_EQ(m.texto(1), "");
    EXPECT_EQ(m.texto(2), " ");                // blank texts are left

    m.ponerProveedorAyuda([](const QString& p, int i) { return p + "|" + QString::number(i); });
    m.entrarCampo(1);
    EXPECT_EQ(m.textoAyuda(), "       EntradaDatos\n1");
    EXPECT_EQ(TextoAyuda(""), "");

    EXPECT_TRUE(SaltarCampoCalculado("Modulos", 7));
    EXPECT_FALSE(SaltarCampoCalculado("Modulos", 14));
    EXPECT_TRUE(SaltarCampoCalculado("Inmobiliario", 49));
    EXPECT_FALSE(SaltarCampoCalculado("Trabajo", 7));
    ModeloPantalla mod("Modulos");
    definirFixture(mod);
    mod.definirCampo(7, 7, "7", "D1102", "@");
    EXPECT_FALSE(mod.entrarCampo(7));
    EXPECT_EQ(mod.ultimoCampo(), -1);
}

TEST(ModeloPantalla, CamposDesdeUnCatalogo) {
    // A two-field catalogue of our own.
    PantallaCatalogo p;
    p.nombre = "Prueba";
    p.entradas.push_back({0, 10, "Codigo", "A09  ", "@", "Código", false, false, "", "", 0});
    p.entradas.push_back({1, 11, "Perceptor", "LA1  ", kTitularPareja, "Perceptor", true, false, "", "", 0});
    ModeloPantalla m("Prueba");
    DefinirCamposDesdeCatalogo(m, p);
    ASSERT_EQ(m.indices(), std::vector<int>({0, 1}));
    EXPECT_EQ(m.campo(0)->maxLength, 9);
    EXPECT_EQ(m.campo(0)->ayuda, 10);
    EXPECT_EQ(m.campo(1)->tag, "LA1  " + kTitularPareja);
    EXPECT_FALSE(m.campo(1)->visible);
    m.mostrarFila(lector({{"Perceptor", "C-Cónyuge"}}));
    EXPECT_EQ(m.texto(1), "Cónyuge");
}

TEST(ModeloPantalla, CampoConFocoAlMostrarOtraFilaOAlGrabar) {
    ModeloPantalla m("Trabajo");
    definirFixture(m);
    m.mostrarFila(lector(filaFixture()));
    m.entrarCampo(2);
    // Another row is shown while the amount keeps the focus (a move by key):
    // it stays in edit form and leaving it unchanged marks nothing.
    auto otra = filaFixture();
    otra["Importe"] = QVariant::fromValue(Moneda(7));
    m.mostrarFila(lector(otra));
    EXPECT_EQ(m.texto(2), "7,00");
    m.salirCampo(2);
    EXPECT_EQ(m.texto(2), "7,00");
    EXPECT_FALSE(m.sinGrabar());

    // Typed and saved before the focus left (Ctrl+G): leaving afterwards
    // does not ask again for what was saved.
    m.entrarCampo(1);
    m.ponerTexto(1, "Otra");
    m.limpiarMarca();  // what a successful save does
    m.salirCampo(1);
    EXPECT_FALSE(m.sinGrabar());
}

// Before a save, the field that has the focus is completed as leaving it
// completes it, whatever its kind, and keeps the focus in its edit form: a
// text normalised (trimmed, accents and double blanks gone), an amount
// through its display form 1.234,50 back to 1234,50, a date of eight digits
// completed to dd-mm-yyyy, a whole number as it is. The row is marked when
// the text changed, the screen's own leaving runs once; a NIF typed there
// is still checked by the save, an untouched field marks nothing.
TEST(ModeloPantalla, CampoConFocoCompletadoAntesDeGrabar) {
    struct Salidas : GanchosPantalla {
        QList<int> salidas;
        void salirCampo(ModeloPantalla&, int i) override { salidas << i; }
    } g;
    MensajesGuionizados msg;
    const struct Caso {
        int campo;
        const char* tecleado;
        const char* queda;
    } casos[] = {
        {1, "  Camión  grande ", "Camion grande"},
        {2, "1234,5", "1234,50"},
        {4, "31122030", "31-12-2030"},
        {5, "7", "7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        ModeloPantalla m("Prueba");
        definirFixture(m);
        m.ponerGanchos(&g);
        g.salidas.clear();
        m.mostrarFila(lector(filaFixture()));
        ASSERT_TRUE(m.entrarCampo(c.campo));
        m.ponerTexto(c.campo, QString::fromUtf8(c.tecleado));
        m.completarCampoConFoco();
        EXPECT_EQ(m.texto(c.campo), c.queda);
        EXPECT_EQ(m.campoConFoco(), c.campo);
        EXPECT_TRUE(m.sinGrabar());
        EXPECT_EQ(g.salidas, QList<int>({c.campo}));
    }
    ModeloPantalla m("Prueba");
    definirFixture(m);
    m.definirCampo(7, 7, "Nif", "A09  ", "@");
    m.mostrarFila(lector(filaFixture()));
    ASSERT_TRUE(m.entrarCampo(2));
    m.completarCampoConFoco();
    EXPECT_EQ(m.texto(2), "1234,50");
    EXPECT_FALSE(m.sinGrabar());
    ASSERT_TRUE(m.entrarCampo(7));
    m.ponerTexto(7, "22222222");  // 22222222 = 23 × 966183 + 13: its letter is J
    m.completarCampoConFoco();
    EXPECT_TRUE(msg.mostrados.empty());
    EXPECT_FALSE(m.nifsAdmitidos());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_TRUE(msg.mostrados[0].texto.contains("le falta su letra de control, «J»"));
}

// A user's change whose reaction finds a value out of range is refused with
// the message, naming the field that cannot hold it by its caption (field 6,
// captioned «Producto»; field 2 has none and goes by its column, «Importe»):
// typing brings every field back as it was; Enter brings the field back to
// its text when the focus entered it and reacts to it again. The reaction
// here: field 6 := field 2 × 1.000, as an amount of field 6.
TEST(ModeloPantalla, ValorFueraDeIntervaloRehusado) {
    struct Producto : GanchosPantalla {
        void cmpChange(ModeloPantalla& m, int i) override {
            if (i == 2 && reaccionar) calcular(m);
        }
        static void calcular(ModeloPantalla& m) {
            double v = 0;
            leerImporte(m.texto(2), &v);
            m.ponerTexto(6, formatearImporte(m.importeQueCabe(6, Moneda(v * 1000)), 2));
        }
        bool reaccionar = true;
    } g;
    MensajesGuionizados msg;
    ModeloPantalla m("Prueba");
    definirFixture(m);
    m.ponerTituloCampo(6, QStringLiteral("Producto"));
    m.ponerGanchos(&g);
    m.ponerTexto(2, "1000");
    ASSERT_EQ(m.texto(6), "1.000.000,00");
    // 99.999.999 × 1.000 takes 11 digits; 100.000.000 × 1.000 does not.
    EXPECT_TRUE(m.cambiarTexto(2, "99999999"));
    EXPECT_EQ(m.texto(6), "99.999.999.000,00");
    EXPECT_FALSE(m.cambiarTexto(2, "100000000"));
    EXPECT_EQ(m.texto(2), "99999999");
    EXPECT_EQ(m.texto(6), "99.999.999.000,00");
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "El valor numérico para «Producto» es demasiado grande.");
    // A number its own field cannot hold (12 whole digits, as a calculator
    // may answer; 10^18, beyond the currency too), whatever the reaction.
    g.reaccionar = false;
    EXPECT_FALSE(m.cambiarTexto(2, "100000000000"));
    EXPECT_FALSE(m.cambiarTexto(2, "1000000000000000000"));
    EXPECT_EQ(m.texto(2), "99999999");
    ASSERT_EQ(msg.mostrados.size(), 3u);
    EXPECT_EQ(msg.mostrados[1].texto, "El valor numérico para «Importe» es demasiado grande.");
    EXPECT_EQ(msg.mostrados[2].texto, msg.mostrados[1].texto);
    g.reaccionar = true;

    // Enter: the field entered with 5, then a value typed that the reaction
    // sees only on Enter.
    m.ponerTexto(2, "5");
    m.entrarCampo(2);
    g.reaccionar = false;
    m.ponerTexto(2, "200000000");
    EXPECT_FALSE(m.reaccionar(2, [&m] { Producto::calcular(m); }));
    EXPECT_EQ(m.texto(2), "5,00");  // the edit form it entered with
    EXPECT_EQ(m.texto(6), "5.000,00");
    ASSERT_EQ(msg.mostrados.size(), 4u);
    EXPECT_EQ(msg.mostrados[3].texto, msg.mostrados[0].texto);
    EXPECT_TRUE(m.reaccionar(2, [&m] { Producto::calcular(m); }));
}

// A minus typed into an amount: into an emptied field it begins a negative
// amount where the field takes one («Ingresos» of movable capital, which
// may be a loss), and where the field's amount is one the screen keeps from
// 0 up (its withholding, «Retención»; «Cuota sindicatos» of an employment,
// filed as GCS, which the agency's schema takes from 0) it is refused
// whatever the field holds, naming the field, the text and the caret as
// they were. A minus that takes the sign off an amount stored below 0 by
// another program passes. A whole number takes no sign either.
TEST(ModeloPantalla, MenosDelanteSoloDondeElCampoAdmiteNegativos) {
    MensajesGuionizados msg;
    const QString rehusado = QStringLiteral("«%1» no admite un importe negativo: escriba 0 o un importe positivo.");
    const struct Caso {
        const char* pantalla;
        int campo;
        const char* antes;
        int cursor;
        bool reemplaza;  // the whole text selected, as entering the field leaves it
        const char* queda;
        const char* titulo;  // the field the refusal names; nullptr: taken
    } casos[] = {
        {"Mobiliario", 11, "", 0, false, "-", nullptr},  // IngresosIntegros
        {"Mobiliario", 11, "150,00", 0, true, "-", nullptr},
        {"Mobiliario", 11, "150", 0, false, "-150", nullptr},
        {"Mobiliario", 12, "", 0, false, "", "Retención"},  // Retencion
        {"Mobiliario", 12, "125,00", 0, true, "125,00", "Retención"},
        {"Mobiliario", 12, "125", 3, false, "125", "Retención"},
        {"Mobiliario", 12, "-5,00", 0, false, "5,00", nullptr},
        {"Trabajo", 8, "", 0, false, "", "Cuota sindicatos"},  // CuotaSindical
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pantalla) + " " + std::to_string(c.campo) + " " + c.antes);
        ModeloPantalla m(QString::fromLatin1(c.pantalla));
        DefinirCamposDesdeCatalogo(m, *pantallaCatalogo(QString::fromLatin1(c.pantalla)));
        EXPECT_EQ(m.admiteNegativo(c.campo), c.campo == 11);  // only «Ingresos» may be a loss
        Tecleo t{QString::fromUtf8(c.antes), c.cursor, c.reemplaza};
        msg.mostrados.clear();
        EXPECT_EQ(m.teclear(c.campo, t, '-'), 0);
        EXPECT_EQ(t.texto, QString::fromUtf8(c.queda));
        if (c.titulo) {
            EXPECT_EQ(t.cursor, c.cursor);
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].texto, rehusado.arg(QString::fromUtf8(c.titulo)));
        } else {
            EXPECT_TRUE(msg.mostrados.empty());
        }
    }
    ModeloPantalla m("Mobiliario");
    DefinirCamposDesdeCatalogo(m, *pantallaCatalogo(QStringLiteral("Mobiliario")));
    EXPECT_FALSE(m.admiteNegativo(9));  // AñoNacimiento, "n04"
    Tecleo t{QStringLiteral("19"), 2};
    msg.mostrados.clear();
    EXPECT_EQ(m.teclear(9, t, '-'), 0);
    EXPECT_EQ(t.texto, "19");
    EXPECT_TRUE(msg.mostrados.empty());  // dropped as every key but a digit
}

// The employment screen has five amount fields called «Valor», one in each
// of five groups of its layout: a refusal of a value one of them cannot hold
// names the group too, as the calculation's stops name it; a field whose
// caption no other field shares («Retención», «Aportaciones al patrimonio
// protegido», both «Valor» in the catalogue, the latter captioned by the
// layout) needs no group.
TEST(ModeloPantalla, UnRechazoNombraElGrupoDeUnCampoDeTituloRepetido) {
    MensajesGuionizados msg;
    const QString mensaje = QStringLiteral("El valor numérico para %1 es demasiado grande.");
    const struct {
        int campo;
        const char* nombrado;
    } casos[] = {
        {12, "«Valor» del grupo «Retribuciones en especie»"},
        {16, "«Valor» del grupo «Contribuciones empresariales a planes de pensión»"},
        {22, "«Valor» del grupo «Contribuciones empresariales a seguros colectivos de dependencia»"},
        {25, "«Valor» del grupo «Cantidades aportadas por la empresa que deriven de una decisión del trabajador»"},
        {27, "«Valor» del grupo «Retribuciones en especie derivadas de la entrega de acciones de empresas emergentes»"},
        {6, "«Retención»"},
        {21, "«Aportaciones al patrimonio protegido»"},
    };
    ModeloPantalla m(QStringLiteral("Trabajo"));
    DefinirCamposDesdeCatalogo(m, *pantallaCatalogo(QStringLiteral("Trabajo")));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        msg.mostrados.clear();
        EXPECT_FALSE(m.cambiarTexto(c.campo, QStringLiteral("1000000000000000")));
        EXPECT_EQ(m.texto(c.campo), QString());
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, mensaje.arg(QString::fromUtf8(c.nombrado)));
        EXPECT_EQ(m.campoEnMensaje(c.campo), QString::fromUtf8(c.nombrado));
    }
}

// Every NIF field of the catalogue (a nine-character text whose column names
// a NIF) refuses, when the user leaves it, a NIF typed without its control
// letter, naming the field (by the caption tests/screens/SubPantallas_test.cpp
// checks); it takes a NIF whole, upper-cased, and nothing. 22222222 = 23 × 966183 + 13, the fourteenth letter of
// "TRWAGMYFPDXBNJZSQVHLCKE" being J. A text the row brought is not checked
// until the user types into the field. The longer texts that may hold a
// foreign identifier are no NIF fields.
TEST(CamposNif, CadaCampoNifDelCatalogoRehusaUnNifSinLetra) {
    MensajesGuionizados msg;
    int campos = 0;
    for (const PantallaCatalogo& p : catalogo()) {
        ModeloPantalla m(p.nombre);
        DefinirCamposDesdeCatalogo(m, p);
        for (const EntradaCatalogo& e : p.entradas) {
            if (!EsCampoNif(e.formato, e.columna)) continue;
            SCOPED_TRACE((p.nombre + "." + e.columna).toStdString());
            ++campos;
            m.ponerTexto(e.indice, "12345678");  // brought by the row: left alone
            ASSERT_TRUE(m.entrarCampo(e.indice));
            EXPECT_TRUE(m.nifAdmitido(e.indice));
            m.ponerTexto(e.indice, "22222222");
            msg.mostrados.clear();
            EXPECT_FALSE(m.nifAdmitido(e.indice));
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].texto, "El campo «" + m.tituloCampo(e.indice) +
                                                  "» no tiene un NIF válido («22222222»): le falta su letra de "
                                                  "control, «J».");
            m.salirCampo(e.indice);
            EXPECT_FALSE(m.nifAdmitido(e.indice));  // refused until mended, the focus elsewhere too
            ASSERT_TRUE(m.entrarCampo(e.indice));
            m.ponerTexto(e.indice, "22222222j");
            EXPECT_TRUE(m.nifAdmitido(e.indice));
            EXPECT_EQ(m.texto(e.indice), "22222222J");
            m.ponerTexto(e.indice, "");
            EXPECT_TRUE(m.nifAdmitido(e.indice));
            m.salirCampo(e.indice);
        }
    }
    // The catalogue's NIF fields counted by hand: EntradaDatos 6, MiembrosUF
    // 7, Trabajo 1, Inmobiliario 27, Mobiliario 1, Directa 1, Modulos 1,
    // Agrarias 1, TransFis 1, IncrePat 3, Reducciones 4, DedCuota 5, DedAuto 2,
    // OtrosDatos 0 (its NifEmisora takes 20 characters), Pendientes 1.
    EXPECT_EQ(campos, 61);
    const struct Caso { const char* pantalla; const char* columna; bool nif; } casos[] = {
        {"MiembrosUF", "Nif", true},          {"EntradaDatos", "RepresentanteNif", true},
        {"DedCuota", "DniArrendador", true},  {"DedCuota", "NIF1Obras", true},
        {"Mobiliario", "NifEmisora", false},  {"DedAuto", "NifPaisResidencia", false},
        {"MiembrosUF", "FechaValidezNIF", false}, {"MiembrosUF", "PermanenteNIF", false},
    };
    for (const Caso& c : casos) {
        int vistos = 0;
        for (const PantallaCatalogo& p : catalogo())
            for (const EntradaCatalogo& e : p.entradas) {
                if (p.nombre != c.pantalla || e.columna != c.columna) continue;
                ++vistos;
                EXPECT_EQ(EsCampoNif(e.formato, e.columna), c.nif) << c.pantalla << "." << c.columna;
            }
        EXPECT_EQ(vistos, 1) << c.pantalla << "." << c.columna;
    }
}
