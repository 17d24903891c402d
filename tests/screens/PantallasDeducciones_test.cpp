// The two deduction screens through their sessions over a real application
// database: the class panels of the general deductions and the fields each
// class or community needs; the frame of the taxpayer's community, its
// lookups and the Valencian months of the regional deductions.
#include "screens/DeduccionesAutonomicas.h"
#include "datamodel/Disposicion.h"
#include "screens/CategoriaPrueba.h"
#include "screens/ModeloPrueba.h"

using namespace vex;

namespace vex::prueba {

namespace {

class Deducciones : public PruebaCategoria {};

// One field of each class panel, by the panel's number (from the panels'
// own captions: "Capital", "Tipo de inversión", "Situación", the general
// base's "Rendimiento", "Cuotas líquidas U.F.", "Rdtos. Netos",
// "Minusválido", "Categoría", the charging point's "Situación").
const int kCampoDelPanel[] = {6, 18, 9, 38, 42, 48, 17, 72, 64};

}  // namespace

// Choosing a class shows its panel alone; the amount is typed or forced to
// 0,00; the two year fields go into the panel that needs them, or hide (at 0
// unless the class keeps them).
TEST_F(Deducciones, DedCuotaPanelDeCadaClase) {
    bd.ejecutar("INSERT INTO \"Deducciones Cuota\" (Codigo, Descripcion, ClaseDeduccion) VALUES ('ABC', 'X', '.')");
    SesionCategoria s;
    abrir(s, 10);
    ModeloPantalla& m = s.modelo();
    using P = PanelDeduccion;
    struct Caso {
        const char* clase;
        P panel;
        bool importe;
        const char* ejercicio;  // the year fields' text afterwards; "" hidden
        const char* grupo;      // where they show
        const char* titulo;     // the investment year's caption
        const char* dotacion = "";  // where the allocation year shows, when not in `grupo`
    } casos[] = {
        {"Vivienda habitual", P::Vivienda, true, "0", "", ""},
        {"Venta de bienes corporales Illes Balears", P::Vivienda, true, "0", "", ""},
        {"Adquisición de vehículos eléctricos enchufables", P::Vehiculos, false, "0", "", ""},
        {"Instalación de puntos de recarga de vehículos eléctricos", P::PuntosRecarga, false, "0", "", ""},
        {"Doble imposición internacional", P::DobleImposicion, true, "0", "", ""},
        {"Deducción residentes en la Unión Europea", P::ResidentesUE, false, "0", "", ""},
        {"Obras de mejora (consumo energia primaria no renovable)", P::Obras, false, "0", "", ""},
        {"Reserva para Inversiones en Canarias", P::ReservaCanarias, false, "2020",
         "Reserva para Inversiones en Canarias", "Ejercicio inversión"},
        {"Inversión empresarial", P::Empresariales, true, "2020", "Inversiones empresariales ejercicios anteriores",
         "Ejercicio", "Inversiones empresariales del ejercicio"},
        {"Inv. empresarial Canarias", P::Empresariales, true, "2020", "Inversiones empresariales ejercicios anteriores",
         "Ejercicio", "Inversiones empresariales del ejercicio"},
        // Hidden and 0 as for the other panel classes.
        {"Rehabilitación/Ampliación viv.habitual", P::Rehabilitacion, false, "0", "", ""},
        // No panel; the years are kept as they are.
        {"Alquiler vivienda habitual", P::Ninguno, true, "2020", "", ""},
        {" ", P::Ninguno, true, "0", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase);
        m.ponerTexto(5, "1.000,00");
        m.ponerTexto(22, "2020");
        m.ponerTexto(46, "2020");
        m.ponerTexto(4, QString::fromUtf8(c.clase));
        for (int p = 0; p < 9; ++p)
            EXPECT_EQ(m.campo(kCampoDelPanel[p])->visible, static_cast<int>(c.panel) == p) << "panel " << p;
        // The works' rating letters and carry-over go with their panel.
        if (c.panel != P::Obras) {
            for (int i : {56, 57, 60, 63}) EXPECT_FALSE(m.campo(i)->visible) << i;
        }
        EXPECT_EQ(m.campo(5)->habilitado, c.importe);
        EXPECT_EQ(m.texto(5), c.importe ? "1.000,00" : "0,00");
        const bool ejercicios = *c.grupo != '\0';
        for (int i : {22, 46}) {
            EXPECT_EQ(m.campo(i)->visible, ejercicios) << i;
            EXPECT_EQ(m.texto(i), c.ejercicio) << i;
        }
        if (ejercicios) {
            ASSERT_NE(lugar(s, 22), nullptr);
            EXPECT_EQ(lugar(s, 22)->grupo, c.grupo);
            EXPECT_EQ(lugar(s, 22)->titulo, QString::fromUtf8(c.titulo));
            EXPECT_EQ(lugar(s, 46)->grupo, *c.dotacion ? c.dotacion : c.grupo);
        }
    }
}

// The works: "O" has no rating letters (emptied) and no carry-over; "Q"
// shows the letters; "V" the letters and last year's carry-over. "T" keeps
// the donations question, the landlord and the non-resident out; "I" alone
// asks about the Balearic staff.
TEST_F(Deducciones, DedCuotaVariantesDeClase) {
    bd.ejecutar("INSERT INTO \"Deducciones Cuota\" (Codigo, Descripcion, ClaseDeduccion) VALUES ('ABC', 'X', '.')");
    SesionCategoria s;
    abrir(s, 10);
    ModeloPantalla& m = s.modelo();
    const std::vector<std::pair<int, const char*>> antes = {
        {56, "A"}, {57, "B"}, {60, "Conjunta"}, {61, "100,00"}, {62, "No"}, {63, "5,00"}};
    for (const auto& [i, t] : antes) m.ponerTexto(i, t);
    m.ponerTexto(4, "Obras de mejora (reducción demanda de calefacción/refrigeración)");
    EXPECT_EQ(lugar(s, 27)->titulo, "Demanda energética:");
    for (int i : {56, 57, 60, 61, 62, 63}) EXPECT_FALSE(m.campo(i)->visible) << i;
    EXPECT_EQ(m.texto(56), "");
    EXPECT_EQ(m.texto(57), "");
    // No taxation (the blank label of "."), no base, the same spouses, no excess.
    EXPECT_EQ(m.texto(60), " ");
    EXPECT_EQ(m.texto(61), "0,00");
    EXPECT_EQ(m.texto(62), "Sí");
    EXPECT_EQ(m.texto(63), "0,00");

    m.ponerTexto(4, "Obras de mejora (consumo energia primaria no renovable)");
    EXPECT_EQ(lugar(s, 27)->titulo, "Consumo de energía:");
    EXPECT_TRUE(m.campo(56)->visible);
    EXPECT_FALSE(m.campo(60)->visible);
    m.ponerTexto(4, "Obras de mejora (edificios de uso predominantemente residencial)");
    for (int i : {56, 57, 60, 61, 62, 63}) EXPECT_TRUE(m.campo(i)->visible) << i;

    m.ponerTexto(36, "Sí");
    m.ponerTexto(29, "12345678Z");
    m.ponerTexto(33, "X123");
    m.ponerTexto(4, "Doble imposición internacional");
    for (int i : {36, 29, 33}) EXPECT_FALSE(m.campo(i)->habilitado) << i;
    EXPECT_EQ(m.texto(36), "No");
    EXPECT_EQ(m.texto(29), "");
    EXPECT_EQ(m.texto(33), "");
    m.ponerTexto(4, "Vivienda habitual");
    for (int i : {36, 29, 33}) EXPECT_TRUE(m.campo(i)->habilitado) << i;

    EXPECT_FALSE(m.campo(71)->visible);
    m.ponerTexto(4, "Venta de bienes corporales Illes Balears");
    EXPECT_TRUE(m.campo(71)->visible);
    m.ponerTexto(71, "Sí");
    m.ponerTexto(4, "Vivienda habitual");
    EXPECT_FALSE(m.campo(71)->visible);
    EXPECT_EQ(m.texto(71), "No");
}

// A shown row keeps what it stored, also where its class would reset a
// field when chosen by hand: the amount of a vehicle, the year of a panel
// without years, the donations of a double taxation.
TEST_F(Deducciones, DedCuotaFilaMostradaConservaLoGuardado) {
    bd.ejecutar("INSERT INTO \"Deducciones Cuota\" (Codigo, Descripcion, ClaseDeduccion, ImporteGasto, EjercicioInversion) "
                "VALUES ('ABC', 'COCHE', 'F-Adquisición de vehículos eléctricos enchufables', ?, ?)",
                {QVariant::fromValue(Moneda(1000)), QVariant::fromValue(Moneda(2020))});
    bd.ejecutar("INSERT INTO \"Deducciones Cuota\" (Codigo, Descripcion, ClaseDeduccion, DonacionesEjerAnterior, DniArrendador) "
                "VALUES ('ABC', 'RENTA', 'T-Doble imposición internacional', 'Sí', '12345678Z')");
    SesionCategoria s;
    abrir(s, 10);
    ModeloPantalla& m = s.modelo();
    EXPECT_TRUE(m.campo(72)->visible);
    EXPECT_FALSE(m.campo(5)->habilitado);
    EXPECT_EQ(m.texto(5), "1.000,00");
    EXPECT_EQ(m.texto(22), "2020");
    s.ciclo().moverRegistro(3);
    EXPECT_EQ(m.texto(0), "RENTA");
    EXPECT_TRUE(m.campo(38)->visible);
    EXPECT_FALSE(m.campo(36)->habilitado);
    EXPECT_EQ(m.texto(36), "Sí");
    EXPECT_EQ(m.texto(29), "12345678Z");
    EXPECT_FALSE(m.sinGrabar());
}

// "Parado" is Catalonia's and "Ejercicio" Murcia's; elsewhere they hide and
// take "No" and 0, which the next save stores.
TEST_F(Deducciones, DedCuotaCamposDeUnaComunidad) {
    struct Caso { const char* comunidad; bool parado; bool ejercicio; } casos[] = {
        {"9", true, false}, {"13", false, true}, {"12", false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comunidad);
        bd.ejecutar("DELETE FROM \"Deducciones Cuota\"");
        bd.ejecutar("INSERT INTO \"Deducciones Cuota\" (Codigo, Descripcion, ClaseDeduccion, ParadoCatalunya, "
                    "EjercicioViviendaMurcia) VALUES ('ABC', 'X', '.', 'Sí', ?)",
                    {QVariant::fromValue(Moneda(2020))});
        SesionCategoria s;
        abrir(s, 10, c.comunidad);
        ModeloPantalla& m = s.modelo();
        EXPECT_EQ(m.campo(30)->visible, c.parado);
        EXPECT_EQ(m.texto(30), c.parado ? "Sí" : "No");
        EXPECT_EQ(m.campo(31)->visible, c.ejercicio);
        EXPECT_EQ(m.texto(31), c.ejercicio ? "2020" : "0");
    }
}

// A car ("1-Turismos") has a type; no other vehicle has. Enter, with or
// without Shift, gives the landlord's, the seller's and the installer's NIF
// their letter; the NIFs of the works are left as typed.
TEST_F(Deducciones, DedCuotaVehiculoYNifs) {
    bd.ejecutar("INSERT INTO \"Deducciones Cuota\" (Codigo, Descripcion, ClaseDeduccion) VALUES ('ABC', 'X', "
                "'F-Adquisición de vehículos eléctricos enchufables')");
    SesionCategoria s;
    abrir(s, 10);
    ModeloPantalla& m = s.modelo();
    m.ponerTexto(72, "1-Turismos");
    EXPECT_TRUE(m.campo(73)->habilitado);
    m.ponerTexto(72, "4-Motocicletas");
    EXPECT_FALSE(m.campo(73)->habilitado);

    struct Caso { int campo; PulsacionTecla tecla; const char* queda; } casos[] = {
        {74, kTeclaIntro, "12345678Z"},  // 12345678 mod 23 = 14: "Z"
        {29, kTeclaShiftIntro, "12345678Z"},
        {80, kTeclaIntro, "12345678Z"},
        {11, kTeclaIntro, "12345678"},
    };
    for (const Caso& c : casos) {
        m.ponerTexto(c.campo, "12345678");
        EXPECT_FALSE(s.tecla(c.campo, c.tecla).consumida);  // Enter then moves on
        EXPECT_EQ(m.texto(c.campo), c.queda) << c.campo;
    }
}

// The frame of the community typed on the taxpayer screen ("9" is 09, with
// the rows of Autonomicas09); the communities without deductions of their
// own share one saying so; the note about forced fields is Aragón's and
// Illes Balears' only.
TEST_F(Deducciones, DedAutoMarcoDeLaComunidad) {
    bd.ejecutar("INSERT INTO Autonomicas09 (Codigo, Descripcion) VALUES ('ABC', 'DONATIVO')");
    struct Caso { const char* comunidad; const char* tabla; QStringList rotulos; } casos[] = {
        {"9", "09", {" C A T A L U N Y A "}},
        {"15", "15", {" P A I S   V A S C O ", "En esta Comunidad no se aplican deducciones autónomicas."}},
        {"14", "14", {" N A V A R R A ", "En esta Comunidad no se aplican deducciones autónomicas."}},
        {"02", "02", {" A R A G O N ", kNotaForzar}},
        {"4", "04", {" I L L E S   B A L E A R S ", kNotaForzar}},
        {"17", "17", {" C O M U N I T A T   V A L E N C I A N A "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comunidad);
        SesionCategoria s;
        abrir(s, 11, c.comunidad);
        EXPECT_EQ(s.comunidad(), c.tabla);
        QStringList rotulos;
        for (const RotuloPantalla& r : s.rotulos()) rotulos << r.texto;
        EXPECT_EQ(rotulos, c.rotulos);
        EXPECT_TRUE(s.rotulos().front().destacado);
    }
    SesionCategoria s;
    abrir(s, 11, "9");
    EXPECT_EQ(s.modelo().texto(0), "DONATIVO");
}

// La Rioja's municipality list on Ctrl+L or the image beside field 152 only;
// the NIF's letter on Enter; Enter in the Valencian months or their image
// opens the months.
TEST_F(Deducciones, DedAutoListaNifYMeses) {
    {
        SesionCategoria s;
        abrir(s, 11, "16");
        ModeloPantalla& m = s.modelo();
        m.ponerTexto(152, "26001");
        const RespuestaTecla r = s.tecla(152, kTeclaControlL);
        EXPECT_TRUE(r.consumida);
        EXPECT_EQ(r.peticion.lista, TipoListaSeleccion::MunicipioRioja);
        EXPECT_EQ(r.peticion.tag, "DEDAUTO");
        EXPECT_EQ(r.peticion.textoPaso, "26001");
        EXPECT_FALSE(s.tecla(90, kTeclaControlL).consumida);
        EXPECT_EQ(s.pulsarImagen("ImBrw").tipo, PeticionPantalla::Tipo::Nada);
        s.focoCampo(152);
        EXPECT_EQ(s.pulsarImagen("ImBrw").lista, TipoListaSeleccion::MunicipioRioja);
        m.ponerTexto(90, "12345678");
        EXPECT_FALSE(s.tecla(90, kTeclaIntro).consumida);
        EXPECT_EQ(m.texto(90), "12345678Z");
        EXPECT_EQ(imagen(s, "ImSel1"), nullptr);
    }
    SesionCategoria s;
    abrir(s, 11, "17");
    const RespuestaTecla r = s.tecla(281, kTeclaIntro);
    EXPECT_FALSE(r.consumida);
    EXPECT_EQ(r.peticion.nombre, "MesesCotizacionesValencia");
    EXPECT_EQ(r.peticion.marcado, 281);
    EXPECT_EQ(s.pulsarImagen("ImSel1").nombre, "MesesCotizacionesValencia");
}

// Madrid's «Tipo de gasto educativo» offers the kinds the calculation reads,
// in the manual's words (Manual práctico de Renta 2024, Parte 2, pp.
// 380-382), and keeps them as the numbers the rows always held: a row of
// kind 2 shows «Enseñanza de idiomas»; the first cycle of infant education
// chosen stores 4; none chosen stores 0.
TEST_F(Deducciones, DedAutoMadridTipoDeGastoEducativo) {
    bd.ejecutar("INSERT INTO Autonomicas12 (Codigo, Descripcion, GastosEducativosMadrid, TipoGastoEducativoMadrid) "
                "VALUES ('ABC', 'COLEGIO', ?, ?)",
                {QVariant::fromValue(Moneda(3000)), QVariant::fromValue(Moneda(2))});
    SesionCategoria s;
    abrir(s, 11, "12");
    ModeloPantalla& m = s.modelo();
    constexpr int kTipo = 186;
    EXPECT_EQ(m.texto(kTipo), "Enseñanza de idiomas");
    ASSERT_TRUE(m.entrarCampo(kTipo));
    ASSERT_TRUE(m.abrirLista(kTipo));
    EXPECT_EQ(m.listaElementos(),
              QStringList({" ", "Escolaridad", "Enseñanza de idiomas", "Adquisición de vestuario de uso exclusivo escolar",
                           "Escolaridad en el primer ciclo de Educación Infantil"}));
    const auto guardado = [&] {
        return bd.valorEscalar("SELECT TipoGastoEducativoMadrid FROM Autonomicas12").value<Moneda>();
    };
    for (const auto& [fila, numero] : {std::pair{4, 4}, std::pair{0, 0}}) {
        ASSERT_TRUE(m.entrarCampo(kTipo));
        ASSERT_TRUE(m.abrirLista(kTipo));
        m.seleccionarEnLista(fila);
        m.listaSeleccionar();
        m.salirCampo(kTipo);
        ASSERT_TRUE(s.ciclo().regGrabar());
        EXPECT_EQ(guardado(), Moneda(numero)) << fila;
    }
}

// January, February and December ticked (March untaken) give 1 in fields
// 307, 308 and 318, 0 in the others and 3 months in 281; the row is then
// unsaved, so that its save stores them.
TEST_F(Deducciones, MesesValencianosVuelvenALaFila) {
    SesionCategoria s;
    abrir(s, 11, "17");
    ModeloPantalla& m = s.modelo();
    m.ponerTexto(309, "1");
    teclear(m, 0, "CONCILIACION");
    ASSERT_TRUE(s.ciclo().regGrabar());
    SesionMesesValencia meses(m);
    meses.activar();
    EXPECT_TRUE(meses.marcado(3));
    EXPECT_FALSE(meses.marcado(1));
    meses.marcar(1, true);
    meses.marcar(2, true);
    meses.marcar(12, true);
    meses.marcar(3, false);
    meses.aceptar();
    for (int i = 307; i <= 318; ++i) EXPECT_EQ(m.texto(i), i == 307 || i == 308 || i == 318 ? "1" : "0") << i;
    EXPECT_EQ(m.texto(281), "3");
    EXPECT_TRUE(m.sinGrabar());
    ASSERT_TRUE(s.ciclo().regGrabar());
    auto t = db::abrirDynaset(bd, "SELECT * FROM Autonomicas17");
    EXPECT_EQ(t.moneda("MesesConciliTrabaValencia"), Moneda(3));
    EXPECT_EQ(t.moneda("MesesConciliTrabaValencia01"), Moneda(1));
    EXPECT_EQ(t.moneda("MesesConciliTrabaValencia03"), Moneda(0));
    EXPECT_EQ(t.moneda("MesesConciliTrabaValencia12"), Moneda(1));
}

}  // namespace vex::prueba
