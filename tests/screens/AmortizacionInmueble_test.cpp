// The amortisation window of the real-estate screen over a property's row:
// Enter, leaving a value changed and "&Aceptar" recompute a block on the
// window's copy, the improvements window
// feeds a block's total, an accessory is imported from another row, the
// rules refuse what cannot be accepted, and only "&Aceptar" changes the row.
#include "screens/AmortizacionInmueble.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "screens/ModeloPrueba.h"
#include "screens/PantallaCategoria.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::lineasValidacion;
using vex::prueba::teclear;

namespace {

// Every value a property's row starts with in these tests: let as a
// dwelling, acquired on 15-03-2010 for 100.000, cadastral value 80.000
// (48.000 the building), let the whole year.
struct FilaInmueble {
    QString tipo = QStringLiteral("VA-Vivienda arrendada (con reducción)");
    QString titular = QStringLiteral("P-Propietario");
    QString tipoAdquisicion;
    QString transmision;
};

class MasDatosAmortizacion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    void abrir(const FilaInmueble& f = {}) {
        bd.ejecutar("INSERT INTO \"Capital Inmobiliario\" (Codigo, TipoInmueble, Titular, TipoAdquisicionAmor, "
                    "FechaTransmisionAmor, ValorAdquisicion, ValorCatastral, ValorCatastralConstruccionAmor, "
                    "DiasArrendamiento, FechaAdquisicionAmor, FechaMejora1Amor, ImporteMejora1Amor, Perceptor1, "
                    "Calcular) VALUES ('ABC', ?, ?, ?, ?, ?, ?, ?, 366, '2010-03-15', '2024-03-01', ?, "
                    "'D-Declarante', 'Sí')",
                    {f.tipo, f.titular, f.tipoAdquisicion, f.transmision.isEmpty() ? QVariant() : QVariant(f.transmision),
                     QVariant::fromValue(Moneda(100000)), QVariant::fromValue(Moneda(80000)),
                     QVariant::fromValue(Moneda(48000)), QVariant::fromValue(Moneda(0))});
        ASSERT_TRUE(s.abrir(bd, 2, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        ASSERT_FALSE(padre().sinGrabar());
        amortizacion = std::make_unique<SesionAmortizacion>(padre(), buscador, "ABC");
        amortizacion->activar();
    }
    ModeloPantalla& padre() { return s.modelo(); }
    ModeloPantalla& m() { return amortizacion->modelo(); }
    // A value typed into the window and confirmed with Enter.
    void intro(int campo, const QString& texto) {
        teclear(m(), campo, texto);
        amortizacion->intro(campo);
    }
    // A value typed into the window and left with a click elsewhere.
    void dejar(int campo, const QString& texto) {
        teclear(m(), campo, texto);
        amortizacion->salir(campo);
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    SesionCategoria s;
    Buscador buscador;
    std::unique_ptr<SesionAmortizacion> amortizacion;
};

}  // namespace

// Expenses of 10.000 typed with Enter: 110.000 x 48.000 / 80.000 = 66.000,
// 3 % = 1.980,00. An improvement of 12.000 on 01-07-2024 through its window:
// base 78.000, 1.980,00 + 184 x 360 / 366 = 2.160,98. The row changes only
// when the window is accepted.
TEST_F(MasDatosAmortizacion, IntroRecalculaSobreLaCopiaYAceptarDevuelve) {
    abrir();
    const QString normal = padre().texto(102), base = padre().texto(135), total = padre().texto(22);
    intro(6, "10000");
    EXPECT_EQ(m().texto(9), "66.000,00");
    EXPECT_EQ(m().texto(10), "1.980,00");

    SesionSubPantalla mejoras(*DefinicionMejorasAmortizacion(amortizacion->etiquetaMejoras(0)), m());
    mejoras.activar();
    mejoras.modelo().ponerTexto(0, "01-07-2024");
    mejoras.modelo().ponerTexto(2, "12.000,00");
    ASSERT_TRUE(mejoras.aceptar());
    EXPECT_EQ(m().texto(8), "12.000,00");
    EXPECT_EQ(m().texto(25), "01-07-2024");
    amortizacion->trasMejoras(0);
    EXPECT_EQ(m().texto(9), "78.000,00");
    EXPECT_EQ(m().texto(10), "2.160,98");

    // Nothing of it reached the row yet: leaving now (Esc, "&Cancelar") keeps it.
    EXPECT_EQ(padre().texto(102), normal);
    EXPECT_EQ(padre().texto(135), base);
    EXPECT_EQ(padre().texto(22), total);
    EXPECT_FALSE(padre().sinGrabar());

    ASSERT_TRUE(amortizacion->aceptar());
    EXPECT_EQ(padre().texto(98), "10.000,00");
    EXPECT_EQ(padre().texto(135), "78.000,00");
    EXPECT_EQ(padre().texto(102), "2.160,98");
    EXPECT_EQ(padre().texto(117), "12.000,00");
    EXPECT_EQ(padre().texto(22), "2.160,98");  // Total_Amortizacion
    EXPECT_TRUE(padre().sinGrabar());
}

// What Enter works out, the mouse reaches too: a value changed and left
// with a click, or still being typed when "&Aceptar" is clicked, works its
// block out as Enter on it does (the building: 110.000 x 48.000 / 80.000 =
// 66.000, 3 % = 1.980,00; accessory 1, cadastral 20.000 of which 12.000
// the building, 30.000 paid, let 183 days: 18.000, 540 x 183 / 366 =
// 270,00; 5.000 of expenses more: 21.000, 630 x 183 / 366 = 315,00). A value
// left as it was works nothing out: the row's stored amount stays.
TEST_F(MasDatosAmortizacion, ElRatonCalculaComoIntro) {
    abrir();
    padre().ponerTexto(60, "366");
    amortizacion = std::make_unique<SesionAmortizacion>(padre(), buscador, "ABC");
    amortizacion->activar();
    m().ponerTexto(10, "5,00");  // as the row stored it
    dejar(5, "100000");
    EXPECT_EQ(m().texto(10), "5,00");
    dejar(6, "10000");
    EXPECT_EQ(m().texto(9), "66.000,00");
    EXPECT_EQ(m().texto(10), "1.980,00");

    dejar(13, "15-03-2010");
    dejar(16, "20000");
    dejar(17, "12000");
    dejar(18, "30000");
    dejar(15, "183");
    EXPECT_EQ(m().texto(22), "18.000,00");
    EXPECT_EQ(m().texto(23), "270,00");

    // Typed, not left: "&Aceptar" works the block out first.
    ASSERT_TRUE(m().entrarCampo(19));
    m().ponerTexto(19, "5000");
    ASSERT_TRUE(amortizacion->aceptar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(padre().texto(136), "21.000,00");
    EXPECT_EQ(padre().texto(101), "315,00");
    EXPECT_EQ(padre().texto(135), "66.000,00");
    EXPECT_EQ(padre().texto(102), "1.980,00");
    EXPECT_EQ(padre().texto(22), "2.295,00");  // Total_Amortizacion: 1.980 + 315
}

// A value whose block would need a base no field holds is refused as Enter
// refuses it, also when it is left with a click: the field gets back what
// it had and the block what it showed.
TEST_F(MasDatosAmortizacion, SalirConUnValorFueraDeRango) {
    abrir();
    dejar(6, "10000");
    msg.mostrados.clear();
    dejar(7, "99999999999");
    EXPECT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(m().texto(7), "0,00");
    EXPECT_EQ(m().texto(9), "66.000,00");
    EXPECT_EQ(m().texto(10), "1.980,00");
}

// Acquired with a usufructuary ("Ambas"): the building's values are not its
// own, so neither Enter nor leaving its dates works a normal amount out of
// them, which would clear its special one (the special 750 typed stays).
TEST_F(MasDatosAmortizacion, AmbasConservaLaAmortizacionEspecial) {
    FilaInmueble f;
    f.tipoAdquisicion = "A-Ambas";
    abrir(f);
    intro(11, "750");
    dejar(2, "30-06-2024");
    intro(1, "01-02-2010");
    EXPECT_EQ(m().texto(11), "750,00");
    EXPECT_EQ(m().texto(10), "0,00");
}

// A type that is not let zeroes the bases and amounts of the four blocks
// and leaves the special amounts; a special amount clears the normal one.
TEST_F(MasDatosAmortizacion, TipoNoArrendadoYAmortizacionEspecial) {
    FilaInmueble f;
    f.tipo = "VH-Vivienda habitual";
    abrir(f);
    m().ponerTexto(64, "300,00");
    m().ponerTexto(23, "12,00");
    intro(6, "10000");
    for (int i : {9, 10, 22, 23, 62, 63, 88, 89}) EXPECT_EQ(m().texto(i), "0,00") << i;
    EXPECT_EQ(m().texto(64), "300,00");

    m().ponerTexto(10, "1.980,00");
    intro(11, "500");
    EXPECT_EQ(m().texto(10), "0,00");
}

// Accessory 2 with a special amount and no usufruct: Enter on its rental
// days works no normal amount out for it and keeps the special one typed
// (was cleared, and with it both amounts); emptied, the special amount
// gives way to the normal one: 30.000 x 12.000 / 20.000 = 18.000, 3 % = 540,
// 183 / 366 = 270,00.
TEST_F(MasDatosAmortizacion, AccesorioConAmortizacionEspecial) {
    abrir();
    m().ponerTexto(56, "20.000,00");
    m().ponerTexto(57, "12.000,00");
    m().ponerTexto(58, "30.000,00");
    m().ponerTexto(64, "300,00");
    intro(55, "183");
    EXPECT_EQ(m().texto(63), "0,00");
    EXPECT_EQ(m().texto(62), "0,00");
    EXPECT_EQ(m().texto(64), "300,00");
    intro(64, "0");
    EXPECT_EQ(m().texto(62), "18.000,00");
    EXPECT_EQ(m().texto(63), "270,00");
}

// A figure worked out never clears one typed, however the value that leads
// to it is left (Enter, a click elsewhere, the pick of a list): the special
// amortisation typed stands, the normal one is 0 beside it, and the bases
// and normal amounts, worked out, take no typing.
TEST_F(MasDatosAmortizacion, LoCalculadoNoBorraLoTecleado) {
    abrir();
    padre().ponerTexto(60, "366");
    amortizacion = std::make_unique<SesionAmortizacion>(padre(), buscador, "ABC");
    amortizacion->activar();
    for (int i : {9, 10, 22, 23, 62, 63, 88, 89}) EXPECT_FALSE(m().campo(i)->habilitado) << i;
    // The building: 500 typed, then 10.000 of expenses left with a click
    // (110.000 x 48.000 / 80.000 = 66.000, 3 % = 1.980,00 stands in no more).
    intro(11, "500");
    dejar(6, "10000");
    EXPECT_EQ(m().texto(9), "66.000,00");
    EXPECT_EQ(m().texto(10), "0,00");
    EXPECT_EQ(m().texto(11), "500,00");  // was 0,00, the normal 1.980,00
    intro(11, "0");
    EXPECT_EQ(m().texto(10), "1.980,00");
    // Accessory 1 without a usufruct share: its special amount stays too.
    intro(24, "120");
    dejar(15, "183");
    EXPECT_EQ(m().texto(24), "120,00");  // was 0
    EXPECT_EQ(m().texto(23), "0,00");
    ASSERT_TRUE(amortizacion->aceptar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(padre().texto(114), "120,00");
    EXPECT_EQ(padre().texto(102), "1.980,00");
}

// The building held in usufruct: the acquisition type picked from its list
// after the special amount was typed keeps that amount (1.000, was put back
// to the row's 0,00), and the focus goes where the pick sends it, not to
// the normal amount.
TEST_F(MasDatosAmortizacion, TipoDeAdquisicionElegidoConservaLoTecleado) {
    FilaInmueble f;
    f.titular = "U-Usufructuario";
    abrir(f);
    dejar(11, "1000");
    prueba::FocosPedidos focos;
    m().agregarObservador(&focos);
    ASSERT_TRUE(m().entrarCampo(0));
    ASSERT_TRUE(m().abrirLista(0));
    m().seleccionarEnLista(1);  // «Lucrativa»
    m().listaSeleccionar();
    m().quitarObservador(&focos);
    EXPECT_EQ(m().texto(0), "Lucrativa");
    EXPECT_EQ(m().texto(11), "1.000,00");
    EXPECT_EQ(focos.pedidos, std::vector<int>{0});  // the pick gives its field the focus back, only
    ASSERT_TRUE(amortizacion->aceptar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(padre().texto(103), "1.000,00");
}

// The import of an accessory held in usufruct: its identification and
// shares, no acquisition amount, its values locked and nothing amortised.
TEST_F(MasDatosAmortizacion, ImportarAccesorioEnUsufructo) {
    QStringList pedidos;
    buscador = [&](const PeticionBusqueda& p) {
        pedidos << p.caso + " " + p.codigo;
        return QStringLiteral("Inmueble ref.catastral en España excepto P.Vasco o Navarra|9876543CD1234E0001ZZ|"
                              "CALLE MAYOR 1 MADRID|100|50|25000|20000|12000");
    };
    abrir();
    amortizacion->importarAccesorio(1);
    EXPECT_EQ(pedidos, QStringList{"InmobiliarioAc ABC"});
    EXPECT_EQ(m().texto(47), "9876543CD1234E0001ZZ");
    EXPECT_EQ(m().texto(48), "CALLE MAYOR 1 MADRID");
    EXPECT_EQ(m().texto(101), "100");
    EXPECT_EQ(m().texto(102), "50");
    EXPECT_EQ(m().texto(18), "0,00");
    EXPECT_EQ(m().texto(16), "20.000,00");
    for (int i = 16; i <= 23; ++i) EXPECT_FALSE(m().campo(i)->habilitado) << i;
    EXPECT_EQ(m().texto(22), "0,00");
    EXPECT_EQ(m().texto(23), "0,00");
    // Its identification takes the focus where the user puts it.
    EXPECT_EQ(amortizacion->desviarFoco(101), -1);
}

// A holder in usufruct: only the special amount of the building counts;
// accepting writes the special amounts and 0 into every normal one.
TEST_F(MasDatosAmortizacion, TitularUsufructuario) {
    FilaInmueble f;
    f.titular = "U-Usufructuario";
    f.transmision = "2024-06-30";
    abrir(f);
    for (int i = 3; i <= 10; ++i) EXPECT_FALSE(m().campo(i)->habilitado) << i;
    EXPECT_TRUE(m().campo(11)->habilitado);
    EXPECT_EQ(m().texto(10), "0");
    EXPECT_EQ(amortizacion->etiquetaMejoras(0), "");  // its improvements are locked
    padre().ponerTexto(101, "40,00");
    intro(11, "750");
    m().ponerTexto(2, "");
    ASSERT_TRUE(amortizacion->aceptar());
    EXPECT_EQ(padre().texto(103), "750,00");
    for (int i : {102, 101, 157, 183}) EXPECT_EQ(padre().texto(i), "0") << i;
    EXPECT_EQ(padre().texto(22), "750,00");
    EXPECT_EQ(padre().texto(96), "30-06-2024");  // not written in usufruct
}

// An acquisition shared with a usufructuary ("Ambas"): the window opens as
// in usufruct, but the transmission date and the improvements, copied in,
// go back as they were.
TEST_F(MasDatosAmortizacion, AmbasDevuelveFechaYMejoras) {
    FilaInmueble f;
    f.tipoAdquisicion = "A-Ambas";
    f.transmision = "2024-06-30";
    abrir(f);
    EXPECT_FALSE(m().campo(5)->habilitado);
    ASSERT_TRUE(amortizacion->aceptar()) << lineasValidacion(msg).toStdString();
    EXPECT_EQ(padre().texto(96), "30-06-2024");
    EXPECT_EQ(padre().texto(115), "01-03-2024");
}

// The rules of "&Aceptar", each from its own wording.
TEST_F(MasDatosAmortizacion, Reglas) {
    struct Caso {
        std::vector<std::pair<int, const char*>> textos;
        const char* lineas;
        int foco;
    } casos[] = {
        {{{4, "0"}}, "=> Debe informar el valor catastral de la construcción.\n", 4},
        {{{2, "15-06-2023"}}, "=> La fecha de transmisión ha de ser del ejercicio 2024\n", 2},
        {{{2, "30-06-2024"}}, "", -1},
        {{{2, "31-02-2024"}}, "=> El campo 'Fecha transmisión del inmueble.' es una fecha incorrecta.\n", 2},
        {{{5, "0"}}, "=> Se ha de informar el importe de adquisición.\n", 5},
        {{{1, ""}}, "=> Se ha de informar la fecha de adquisición.\n", 1},
        {{{15, "200"}}, "=> Los días de arrendamiento del inmueble accesorio 1 no pueden superar a los del inmueble "
                        "arrendado.\n", 15},
        {{{16, "1000"}, {18, "500"}}, "=> Se ha de informar la fecha de adquisición del inmueble accesorio 1.\n", 13},
        {{{84, "500"}}, "=> Se ha de informar la fecha de adquisición del inmueble accesorio 3.\n", 79},
    };
    abrir();
    padre().ponerTexto(60, "180");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lineas);
        SesionAmortizacion a(padre(), {}, "ABC");
        a.activar();
        ModeloPantalla& w = a.modelo();
        for (const auto& [i, t] : c.textos) w.ponerTexto(i, t);
        prueba::FocosPedidos focos;
        w.agregarObservador(&focos);
        msg.mostrados.clear();
        EXPECT_EQ(a.aceptar(), QString(c.lineas).isEmpty());
        EXPECT_EQ(lineasValidacion(msg), c.lineas);
        EXPECT_EQ(focos.pedidos, c.foco < 0 ? std::vector<int>{} : std::vector<int>{c.foco});
        w.quitarObservador(&focos);
    }
}

// An accessory with nothing to amortise loses its identification on the row.
TEST_F(MasDatosAmortizacion, AccesorioVacioPierdeSuIdentificacion) {
    abrir();
    m().ponerTexto(75, "Inmueble ref.catastral en España excepto P.Vasco o Navarra");
    m().ponerTexto(76, "9876543CD1234E0001ZZ");
    m().ponerTexto(77, "CALLE MAYOR 1");
    m().ponerTexto(49, "Inmueble ref.catastral en España excepto P.Vasco o Navarra");
    m().ponerTexto(57, "5.000,00");
    ASSERT_TRUE(amortizacion->aceptar()) << lineasValidacion(msg).toStdString();
    for (int i : {169, 170, 171}) EXPECT_EQ(padre().texto(i), "") << i;
    EXPECT_FALSE(padre().texto(143).trimmed().isEmpty());
}

// The improvements of accessory 2: 1.000 + 500 + 0 and a rest of 250 make
// its improvements of 2024 1.750,00; the dates must be of 2024.
TEST_F(MasDatosAmortizacion, MejorasDeUnAccesorio) {
    abrir();
    auto d = DefinicionMejorasAmortizacion(amortizacion->etiquetaMejoras(2));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->titulo, "Mejoras realizadas en el inmueble accesorio 2");
    SesionSubPantalla mejoras(*d, m());
    mejoras.activar();
    ModeloPantalla& w = mejoras.modelo();
    for (auto [i, t] : {std::pair{0, "10-02-2024"}, {2, "1000"}, {3, "11-03-2024"}, {5, "500"}, {9, "250"}})
        w.ponerTexto(i, t);
    ASSERT_TRUE(mejoras.aceptar());
    EXPECT_EQ(m().texto(61), "1.750,00");
    EXPECT_EQ(m().texto(65), "10-02-2024");
    EXPECT_FALSE(padre().sinGrabar());

    struct Caso { int campo; const char* fecha; const char* lineas; } casos[] = {
        {0, "10-02-2023", "=> La mejora ha de ser del ejercicio 2024\n"},
        {3, "10-02-2023", "=> La mejora ha de ser del ejercicio 2024\n"},
        {3, "31-02-2024", "=> El campo 'Fecha de la realización de la mejora (2)' es una fecha incorrecta.\n"},
        {6, "31-02-2024", "=> El campo 'Fecha de la realización de la mejora (3)' es una fecha incorrecta.\n"},
        {6, "10-02-2023", ""},
        {0, "", "=> Es obligatorio informar la fecha de la mejora.\n"},
    };
    for (const Caso& c : casos) {
        SesionSubPantalla otra(*d, m());
        otra.activar();
        otra.modelo().ponerTexto(c.campo, c.fecha);
        msg.mostrados.clear();
        EXPECT_EQ(otra.aceptar(), QString(c.lineas).isEmpty()) << c.campo << " " << c.fecha;
        EXPECT_EQ(lineasValidacion(msg), c.lineas) << c.campo << " " << c.fecha;
    }
}
