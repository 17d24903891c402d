// The real-estate screen beyond the shell, through its session over a real
// application database: the pending expenses of earlier years applied as the
// user types, the special-reduction date rule, the second holder and the
// accessory link, the openers of the detail sub-screens with their totals,
// and what every save derives.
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
using vex::prueba::kControlL;
using vex::prueba::kIntro;
using vex::prueba::lineasValidacion;
using vex::prueba::teclear;

namespace {

const QString kVA = QStringLiteral("VA-Vivienda arrendada (con reducción)");

class Inmobiliario : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // One property of `tipo` (stored value) and the screen showing it.
    void abrir(const QString& tipo = kVA, const QString& accesorio = "No") {
        bd.ejecutar("INSERT INTO \"Capital Inmobiliario\" (Codigo, TipoInmueble, Domicilio, Perceptor1, "
                    "InmuebleAccesorio, Calcular, SituacionClave, ReferenciaCatastral) VALUES ('ABC', ?, "
                    "'MAYOR 1', 'D-Declarante', ?, 'Sí', "
                    "'1-Inmueble ref.catastral en España excepto P.Vasco o Navarra', '1234567AB1234C0001XY')",
                    {tipo, accesorio});
        ASSERT_TRUE(s.abrir(bd, 2, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    }
    ModeloPantalla& m() { return s.modelo(); }
    const ImagenPantalla* imagen(const QString& nombre) const {
        for (const ImagenPantalla& im : s.imagenes())
            if (im.nombre == nombre) return &im;
        return nullptr;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
    SesionCategoria s;
};

}  // namespace

// The year's income pays the interest and repairs pending from 2020 to 2023
// oldest first; this year's interest and repairs beyond what is left wait.
TEST_F(Inmobiliario, PendientesDeEjerciciosAnteriores) {
    struct Caso {
        const char* que;
        const char* ingreso;
        const char* pendiente[4];  // 2020 to 2023 (fields 31, 16, 7, 41)
        const char* aplicado[4];   // fields 45, 44, 43, 42
        const char* resto[3];      // 2021 to 2023 (fields 49, 48, 47)
        const char* ejercicio;     // 2024 (field 46)
    } casos[] = {
        // 1.000 pays 300 and 500, then 200 of 400: 200 left of 2022; interest
        // 200 and repairs 100 wait whole.
        {"ingreso 1.000", "1000", {"300", "500", "400", "0"}, {"300,00", "500,00", "200,00", "0,00"},
         {"0,00", "200,00", "0,00"}, "300,00"},
        // Everything pending paid, 3.700 left covers this year's 300.
        {"ingreso mayor", "5000", {"300", "500", "400", "100"}, {"300,00", "500,00", "400,00", "100,00"},
         {"0,00", "0,00", "0,00"}, "0,00"},
        {"sin ingreso", "0", {"300", "500", "400", "100"}, {"0,00", "0,00", "0,00", "0,00"},
         {"500,00", "400,00", "100,00"}, "300,00"},
    };
    abrir();
    teclear(m(), 21, "200");
    teclear(m(), 33, "100");
    const int pendientes[] = {31, 16, 7, 41}, aplicados[] = {45, 44, 43, 42}, restos[] = {49, 48, 47};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        for (int k = 0; k < 4; ++k) teclear(m(), pendientes[k], c.pendiente[k]);
        teclear(m(), 18, c.ingreso);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(m().texto(aplicados[k]), c.aplicado[k]) << k;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(m().texto(restos[k]), c.resto[k]) << k;
        EXPECT_EQ(m().texto(46), c.ejercicio);
    }
}

// This year's interest and repairs beyond the income wait for later years
// only on a kind that deducts them (art. 23.1.a LIRPF): with no income, 200
// + 100 wait on let premises; an owner's share in a transfer of premises
// deducts none and leaves nothing. A change of kind works it out again.
TEST_F(Inmobiliario, ElExcesoDelAnyoSegunElTipo) {
    abrir(QStringLiteral("PP-Participación del propietario en traspaso"));
    teclear(m(), 18, "0");
    teclear(m(), 21, "200");
    teclear(m(), 33, "100");
    EXPECT_EQ(m().texto(46), "0,00");
    m().ponerTexto(3, "Local / Vivienda arrendada sin reducción");
    EXPECT_EQ(m().texto(46), "300,00");
    m().ponerTexto(3, "Participación del propietario en traspaso");
    EXPECT_EQ(m().texto(46), "0,00");
}

// Earlier years' interest and repairs are deducted within the income the
// return takes from the property (art. 23.1.a LIRPF). Premises at the
// owner's disposal have no rent in the return: the 10.000 typed pays none of
// the 600 of 2021 and the 1.000 of 2023, which are left whole. Let, the same
// 10.000 pays both and leaves nothing; at the owner's disposal again, both
// are left again.
TEST_F(Inmobiliario, SoloLaRentaDeUnInmuebleArrendadoPagaLosPendientes) {
    abrir(QStringLiteral("LO-Local a disposición del propietario"));
    teclear(m(), 16, "600");
    teclear(m(), 41, "1000");
    teclear(m(), 18, "10000");
    const struct {
        const char* tipo;
        const char *aplicado2021, *resto2021, *aplicado2023, *resto2023;  // fields 44, 49, 42, 47
    } casos[] = {
        {"Local a disposición del propietario", "0,00", "600,00", "0,00", "1.000,00"},
        {"Local / Vivienda arrendada sin reducción", "600,00", "0,00", "1.000,00", "0,00"},
        {"Otros inmuebles", "0,00", "600,00", "0,00", "1.000,00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        m().ponerTexto(3, QString::fromUtf8(k.tipo));
        EXPECT_EQ(m().texto(44), k.aplicado2021);
        EXPECT_EQ(m().texto(49), k.resto2021);
        EXPECT_EQ(m().texto(42), k.aplicado2023);
        EXPECT_EQ(m().texto(47), k.resto2023);
        EXPECT_EQ(m().texto(46), "0,00");
    }
}

// The special reduction goes with contracts from 26-05-2023 to 2024: with
// another contract date the field is 0 and refuses the focus.
TEST_F(Inmobiliario, ReduccionEspecialPorFechaDeContrato) {
    struct Caso { const char* contrato; bool admite; } casos[] = {
        {"25-05-2023", false}, {"26-05-2023", true}, {"15-11-2023", true}, {"10-03-2024", true},
        {"31-12-2024", true},  {"02-01-2025", false}, {"", true},         {"31-02-2024", true},
    };
    abrir();
    for (const Caso& c : casos) {
        m().ponerTexto(201, "50");
        m().ponerTexto(57, c.contrato);
        EXPECT_EQ(s.admiteFoco(201), c.admite) << c.contrato;
        EXPECT_EQ(m().texto(201), c.admite ? "50" : "0") << c.contrato;
    }
}

// A property held through an entity has no second holder; an accessory
// names its main property, which the lookup fills.
TEST_F(Inmobiliario, SegundoTitularYAccesorio) {
    abrir();
    EXPECT_FALSE(m().campo(61)->habilitado);
    EXPECT_EQ(imagen("Im0")->campo, -1);
    m().ponerTexto(6, "Cónyuge");
    m().ponerTexto(52, "B12345678");
    m().ponerTexto(53, "50,00");
    EXPECT_FALSE(m().campo(6)->habilitado);
    EXPECT_EQ(m().texto(6), " ");
    m().ponerTexto(53, "");
    EXPECT_TRUE(m().campo(6)->habilitado);
    EXPECT_EQ(m().texto(6), " ");

    m().ponerTexto(34, "Sí");
    EXPECT_TRUE(m().campo(61)->habilitado);
    EXPECT_EQ(imagen("Im0")->campo, 61);
    QStringList pedidos;
    s.ponerBuscador([&](const PeticionBusqueda& p) {
        pedidos << p.caso + " " + p.codigo;
        return QStringLiteral("9876543CD1234E0001ZZ");
    });
    EXPECT_EQ(s.pulsarImagen("Im0").tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(pedidos, QStringList{"InmobiliarioAcN ABC"});
    EXPECT_EQ(m().texto(61), "9876543CD1234E0001ZZ");
    EXPECT_TRUE(m().sinGrabar());

    // An accessory's expenses go on its main property.
    for (const char* i : {"ImSel0", "ImSel1", "ImSel3", "ImSel5"}) EXPECT_EQ(s.pulsarImagen(i).tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "En un inmueble accesorio los gastos se deben informar en el inmueble principal.");

    m().ponerTexto(34, "No");
    EXPECT_FALSE(m().campo(61)->habilitado);
    EXPECT_EQ(m().texto(61), " ");
    EXPECT_EQ(imagen("Im0")->campo, -1);
}

// The six images open their sub-screens (with the kind of the other
// expenses); the amortisation of a property that is not let is warned of.
TEST_F(Inmobiliario, AbridoresDeLasSubpantallas) {
    abrir("VH-Vivienda habitual");
    struct Caso { const char* imagen; const char* nombre; const char* etiqueta; int marcado; } casos[] = {
        {"ImSel0", "MasDatosInm_Arrendatarios", "", 27}, {"ImSel1", "MasDatosInm_Reparacion", "", 33},
        {"ImSel2", "MasDatosInm_Otros", "P", 40},         {"ImSel3", "MasDatosInm_Amortizacion", "", 22},
        {"ImSel4", "MasDatosInm_Otros", "C", 50},         {"ImSel5", "MasDatosInm_Otros", "J", 51},
    };
    for (const Caso& c : casos) {
        msg.mostrados.clear();
        const PeticionPantalla p = s.pulsarImagen(c.imagen);
        EXPECT_EQ(p.nombre, c.nombre);
        EXPECT_EQ(p.etiqueta, c.etiqueta);
        EXPECT_EQ(p.marcado, c.marcado);
        if (c.marcado != 22) {
            EXPECT_TRUE(msg.mostrados.empty()) << c.imagen;
            continue;
        }
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, "ATENCIÓN!!!. La amortización solo se debe informar en inmuebles arrendados.");
    }
    m().ponerTexto(3, "Local / Vivienda arrendada sin reducción");
    msg.mostrados.clear();
    s.pulsarImagen("ImSel3");
    EXPECT_TRUE(msg.mostrados.empty());
}

// The country list on field 203 writes the country's code; the NIF fields
// of tenant and entity get their letter on Enter.
TEST_F(Inmobiliario, PaisYNif) {
    abrir();
    s.focoCampo(203);
    EXPECT_EQ(imagen("ImBrw")->campo, 203);
    const PeticionPantalla p = s.pulsarImagen("ImBrw");
    EXPECT_EQ(p.lista, TipoListaSeleccion::Pais);
    EXPECT_EQ(p.tag, "I");
    EXPECT_TRUE(s.tecla(203, kControlL).consumida);
    s.escribirEleccion(p, ElegirEnLista({TipoListaSeleccion::Pais, {}, {}, {}}, "I", "FR FRANCIA"));
    EXPECT_EQ(m().texto(203), "FR");
    s.focoCampo(18);
    EXPECT_EQ(s.pulsarImagen("ImBrw").tipo, PeticionPantalla::Tipo::Nada);
    for (int campo : {27, 52}) {
        m().ponerTexto(campo, "12345678");
        EXPECT_FALSE(s.tecla(campo, kIntro).consumida);
        EXPECT_EQ(m().texto(campo), "12345678Z") << campo;  // 12345678 mod 23 = 14: "Z"
    }
}

// Repairs of 100,00 and 50,00 with their NIFs and a rest of 25,00 make
// "Gastos reparación" 175,00 and apply the pending expenses again; the
// legal defence of 120,00 + 30,00 + 10,00 makes 160,00; the tenants only mark.
TEST_F(Inmobiliario, TotalesDeLasSubpantallas) {
    abrir();
    teclear(m(), 18, "0");
    m().limpiarMarca();
    auto rep = abrirSubpantalla(s.pulsarImagen("ImSel1"), m());
    ASSERT_TRUE(rep);
    ModeloPantalla& r = rep->modelo();
    r.ponerTexto(0, "12345678Z");
    r.ponerTexto(5, "100,00");
    r.ponerTexto(1, "00000000T");
    r.ponerTexto(6, "50,00");
    r.ponerTexto(10, "25,00");
    EXPECT_FALSE(m().sinGrabar());
    ASSERT_TRUE(rep->aceptar());
    EXPECT_EQ(m().texto(33), "175,00");
    EXPECT_EQ(m().texto(46), "175,00");  // nothing of it paid by an income of 0
    EXPECT_EQ(m().texto(73), "100,00");
    EXPECT_TRUE(m().sinGrabar());

    auto otros = abrirSubpantalla(s.pulsarImagen("ImSel5"), m());
    ASSERT_TRUE(otros);
    EXPECT_EQ(otros->definicion().titulo, "Gastos de defensa jurídica");
    for (auto [i, t] : {std::pair{0, "12345678Z"}, {1, "00000000T"}, {2, "120"}, {3, "30"}, {4, "10"}})
        otros->modelo().ponerTexto(i, t);
    ASSERT_TRUE(otros->aceptar());
    EXPECT_EQ(m().texto(51), "160,00");
    EXPECT_EQ(m().texto(91), "120");

    m().limpiarMarca();
    auto inq = abrirSubpantalla(s.pulsarImagen("ImSel0"), m());
    inq->modelo().ponerTexto(0, "12345678");
    inq->intro(0);
    EXPECT_EQ(inq->modelo().texto(0), "12345678Z");
    ASSERT_TRUE(inq->aceptar());
    EXPECT_TRUE(m().sinGrabar());
    EXPECT_EQ(m().texto(62), "12345678Z");
    EXPECT_EQ(m().texto(27), "");
}

// Each provider is a NIF with an amount; the rest needs the first NIF.
TEST_F(Inmobiliario, ReglasDeLosProveedores) {
    abrir();
    struct Caso {
        const char* subpantalla;
        const char* etiqueta;
        std::vector<std::pair<int, const char*>> textos;
        const char* lineas;
        int foco;
    } casos[] = {
        {"MasDatosInm_Reparacion", "", {{0, "12345678Z"}}, "=> Se ha de informar el primer Importe del gasto.\n", 5},
        {"MasDatosInm_Reparacion", "", {{5, "100"}, {10, "50"}},
         "=> Se ha de informar el primer NIF del gasto.\n=> Se ha de informar el primer NIF del gasto.\n", 0},
        {"MasDatosInm_Reparacion", "", {{10, "80"}}, "=> Se ha de informar el primer NIF del gasto.\n", 0},
        {"MasDatosInm_Reparacion", "", {{0, "12345678Z"}, {5, "1"}, {10, "80"}}, "", -1},
        {"MasDatosInm_Reparacion", "", {{0, "12345678Z"}, {5, "1"}, {3, "00000000T"}, {9, "5"}},
         "=> Se ha de informar el cuarto Importe del gasto.\n=> Se ha de informar el quinto NIF del gasto.\n", 8},
        {"MasDatosInm_Otros", "P", {{4, "10"}}, "=> Se ha de informar el primer NIF del gasto.\n", 0},
        {"MasDatosInm_Otros", "C", {{0, "12345678Z"}, {2, "1"}, {3, "5"}},
         "=> Se ha de informar el segundo NIF del gasto.\n", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lineas);
        SesionSubPantalla sub(*DefinicionSubpantalla(c.subpantalla, c.etiqueta), m());
        sub.activar();
        for (const auto& [i, t] : c.textos) sub.modelo().ponerTexto(i, t);
        prueba::FocosPedidos focos;
        sub.modelo().agregarObservador(&focos);
        msg.mostrados.clear();
        EXPECT_EQ(sub.aceptar(), QString(c.lineas).isEmpty());
        EXPECT_EQ(lineasValidacion(msg), c.lineas);
        EXPECT_EQ(focos.pedidos, c.foco < 0 ? std::vector<int>{} : std::vector<int>{c.foco});
        sub.modelo().quitarObservador(&focos);
    }
}

// The save derives the value used and gives a repair total typed on the
// screen its first detail amount.
TEST_F(Inmobiliario, ColumnasDerivadasAlGrabar) {
    abrir("LA-Local / Vivienda arrendada sin reducción");
    teclear(m(), 11, "200000");
    teclear(m(), 12, "120000");
    teclear(m(), 14, "150000");
    teclear(m(), 33, "90");
    ASSERT_TRUE(s.ciclo().regGrabar()) << (msg.mostrados.empty() ? "" : msg.mostrados.back().texto.toStdString());
    auto t = db::abrirDynaset(bd, "SELECT ValorUtilizado, GastosReparacionImporte1 FROM \"Capital Inmobiliario\"");
    EXPECT_EQ(t.texto("ValorUtilizado"), "P");  // 200.000 above 120.000 and 150.000
    EXPECT_EQ(t.valor("GastosReparacionImporte1").value<Moneda>(), Moneda(90));
}

// «Amortización inmuebles» is the sum of the blocks of its window (the
// building's 3.204 here), as the return takes the building's data (Manual
// práctico de Renta 2024, Parte 1, pp. 276-278): it takes no typing (the
// window shows it read-only), Enter moves on. A row stored with another
// figure (3.500 typed over it where the screen took typing, 1.500 on a row
// without detail) shows the sum, and showing it with the focus in the
// field neither marks the row nor asks to save it on leaving.
TEST_F(Inmobiliario, AmortizacionSoloDesdeSuVentana) {
    for (const auto& [amortizacion, normal] : {std::pair{3500.0, 3204.0}, std::pair{1500.0, 0.0}})
        bd.ejecutar("INSERT INTO \"Capital Inmobiliario\" (Codigo, TipoInmueble, Perceptor1, Calcular, Domicilio, "
                    "SituacionClave, ReferenciaCatastral, Nif, FechaContrato1, IngresoIntegro, ValorAdquisicion, "
                    "ValorCatastral, Amortizacion, AmortizacionNormal) VALUES ('ABC', ?, 'D-Declarante', 'Sí', "
                    "'MAYOR 1', '1-Inmueble ref.catastral en España excepto P.Vasco o Navarra', "
                    "'1234567AB1234C0001XY', '12345678Z', '2020-01-01', ?, ?, ?, ?, ?)",
                    {kVA, QVariant::fromValue(Moneda(6000)), QVariant::fromValue(Moneda(100000)),
                     QVariant::fromValue(Moneda(80000)), QVariant::fromValue(Moneda(amortizacion)),
                     QVariant::fromValue(Moneda(normal))});
    ASSERT_TRUE(s.abrir(bd, 2, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    EXPECT_EQ(s.camposBloqueados(), std::vector<int>{22});
    EXPECT_FALSE(s.tecla(22, kIntro).consumida);

    m().entrarCampo(22);
    EXPECT_EQ(m().texto(22), "3204,00");
    for (const char* esperado : {"0,00", "3204,00"}) {
        SCOPED_TRACE(esperado);
        s.ciclo().moverRegistro(esperado == std::string("0,00") ? 3 : 1);
        EXPECT_EQ(m().texto(22), esperado);
        EXPECT_FALSE(m().cambiada());
        EXPECT_FALSE(s.ciclo().grabarAntesDeSalir());
        EXPECT_TRUE(msg.mostrados.empty());
    }
}
