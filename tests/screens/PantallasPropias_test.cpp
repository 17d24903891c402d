// What the category screens do beyond the shell, through their sessions over
// a real application database: enabling, defaults, lookups, NIF checks and
// the sub-screens they ask their window to open, or refuse to.
#include "screens/PantallaCategoria.h"

#include "records/ListasSeleccion.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "screens/ModeloPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::kControlL;
using vex::prueba::kDigito;
using vex::prueba::kIntro;
using vex::prueba::kShiftIntro;
using vex::prueba::teclear;

namespace {


class Propias : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // The taxpayer screen beneath: a woman or a man of `comunidad`.
    static CampoContribuyente contribuyente(const QString& sexo = "Mujer", const QString& comunidad = "12") {
        return [=](int i) -> std::optional<QString> {
            switch (i) {
            case 0: return QString("ABC");
            case 29: return comunidad;
            case 55: return sexo;
            default: return QString();
            }
        };
    }
    void miembro(const QString& parentesco, const QString& nif = {}, const QString& sexo = "M-Mujer",
                 const QString& nacimiento = "2024-03-10") {
        bd.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, NIF, Sexo, FechaNacimiento, Apellido1, Nombre, Perceptor, "
                    "Calcular) VALUES ('ABC', ?, ?, ?, ?, 'PEREZ', 'EVA', 'D-Declarante', 'Sí')",
                    {parentesco, nif, sexo, nacimiento});
    }
    static const ImagenPantalla* imagen(const SesionCategoria& s, const QString& nombre) {
        for (const ImagenPantalla& im : s.imagenes())
            if (im.nombre == nombre) return &im;
        return nullptr;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
};

}  // namespace

TEST(TipoActividad, SeccionDelFicheroDeEpigrafes) {
    struct Caso { const char* tipo; int seccion; } casos[] = {
        {"A01-Arrendadores de bienes inmuebles", 6}, {"A02-Ganadería independiente", 7},
        {"A03-Resto actividades empresariales no incluidas en otros apartados", 1},
        {"a04-Actividades profesionales", 3}, {"A05-Resto de actividades profesionales", 2},
        {"B01-Actividad agrícola", 0}, {"", 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(TipoActividad(QString::fromUtf8(c.tipo)), c.seccion) << c.tipo;
}

// The epigraph picker follows the activity type; a total only opens its
// sub-screen, marked while it is open; Enter moves on.
TEST_F(Propias, DirectaEpigrafesYTotales) {
    bd.ejecutar("INSERT INTO \"Actividades Directas\" (Codigo, TipoActividad) VALUES ('ABC', "
                "'A04-Actividades profesionales de carácter artistico o deportivo')");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 4, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    s.focoCampo(3);
    EXPECT_EQ(imagen(s, "ImBrw")->campo, 3);
    const PeticionPantalla p = s.pulsarImagen("ImBrw");
    EXPECT_EQ(p.tipo, PeticionPantalla::Tipo::Lista);
    EXPECT_EQ(p.lista, TipoListaSeleccion::Epigrafe);
    EXPECT_EQ(p.textoPaso, "3");
    EXPECT_EQ(p.tag, "Directa");
    EXPECT_TRUE(s.tecla(3, kControlL).consumida);
    s.focoCampo(7);
    EXPECT_EQ(imagen(s, "ImBrw")->campo, -1);
    EXPECT_FALSE(s.tecla(7, kControlL).consumida);

    struct Caso { int campo; const char* subpantalla; } casos[] = {
        {46, "MasDatosAD_GastosPersonal"}, {11, "MasDatosAD_OtrosIngresos"}, {45, "MasDatosAD_OtrosGastos"}};
    for (const Caso& c : casos) {
        const RespuestaTecla r = s.tecla(c.campo, kDigito);
        EXPECT_TRUE(r.consumida);
        EXPECT_EQ(r.peticion.nombre, c.subpantalla);
        EXPECT_EQ(r.peticion.marcado, c.campo);
        EXPECT_FALSE(s.tecla(c.campo, kIntro).consumida);
    }
    EXPECT_EQ(s.pulsarImagen("ImSel1").nombre, "MasDatosAD_OtrosIngresos");
}

// "% Renta" and the NIF together leave no second holder; either one alone,
// or a percentage that is no number, leaves it to choose (as it stands).
TEST_F(Propias, MobiliarioSegundoTitular) {
    bd.ejecutar("INSERT INTO \"Capital Mobiliario\" (Codigo, Entidad, Perceptor1, PorcentajeParticipacion, Nif, Perceptor2) "
                "VALUES ('ABC', 'BANCO', 'D-Declarante', ?, 'A12345678', 'C-Cónyuge')",
                {QVariant::fromValue(Moneda(50))});
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 3, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    EXPECT_FALSE(m.campo(6)->habilitado);
    EXPECT_EQ(m.texto(6), " ");
    struct Caso { const char* porcentaje; const char* nif; bool habilitado; } casos[] = {
        {"50,00", "", true}, {"50,00", "A12345678", false}, {"0,00", "A12345678", true}, {"", "A12345678", true},
        {"-", "A12345678", true},
    };
    for (const Caso& c : casos) {
        m.ponerTexto(2, c.porcentaje);
        m.ponerTexto(27, c.nif);
        EXPECT_EQ(m.campo(6)->habilitado, c.habilitado) << c.porcentaje << " " << c.nif;
    }
    // Saved without a holder ("." is the blank label's value).
    teclear(m, 2, "50,00");
    ASSERT_TRUE(s.ciclo().regGrabar()) << msg.mostrados.back().texto.toStdString();
    auto t = db::abrirDynaset(bd, "SELECT Perceptor2 FROM \"Capital Mobiliario\"");
    EXPECT_EQ(t.texto("Perceptor2"), ".");
}

// The country list hangs on field 34 of both screens, with each one's mode.
TEST_F(Propias, ListaDePaisesEnElCampo34) {
    struct Caso { int numero; const char* tabla; const char* modo; } casos[] = {
        {3, "Capital Mobiliario", "M"}, {12, "Datos Patrimoniales", "O"}};
    for (const Caso& c : casos) {
        bd.ejecutar(QString("INSERT INTO \"%1\" (Codigo) VALUES ('ABC')").arg(c.tabla));
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(bd, c.numero, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        s.focoCampo(33);
        EXPECT_EQ(imagen(s, "ImBrw")->campo, -1);
        EXPECT_FALSE(s.tecla(33, kControlL).consumida);
        EXPECT_EQ(s.pulsarImagen("ImBrw").tipo, PeticionPantalla::Tipo::Nada);
        s.focoCampo(34);
        const RespuestaTecla r = s.tecla(34, kControlL);
        EXPECT_TRUE(r.consumida);
        EXPECT_EQ(r.peticion.lista, TipoListaSeleccion::Pais);
        EXPECT_EQ(r.peticion.tag, c.modo);
        // A pick writes "Z" and the country's letters, and the row is unsaved.
        s.escribirEleccion(r.peticion, ElegirEnLista({TipoListaSeleccion::Pais, {}, {}, {}}, c.modo, "FR FRANCIA"));
        EXPECT_EQ(s.modelo().texto(34), "ZFR");
        EXPECT_TRUE(s.modelo().sinGrabar());
    }
}

TEST_F(Propias, ReduccionesNifConIntro) {
    bd.ejecutar("INSERT INTO \"Reducciones Base\" (Codigo) VALUES ('ABC')");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 9, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    struct Caso { int campo; PulsacionTecla tecla; const char* queda; } casos[] = {
        {7, kIntro, "12345678Z"},    // 12345678 mod 23 = 14: "Z"
        {3, kIntro, "12345678Z"},
        {18, kIntro, "12345678Z"},
        {3, kShiftIntro, "12345678"},
        {20, kIntro, "12345678"},    // the employer's NIF is not checked
    };
    for (const Caso& c : casos) {
        m.ponerTexto(c.campo, "12345678");
        EXPECT_FALSE(s.tecla(c.campo, c.tecla).consumida);  // Enter then moves on
        EXPECT_EQ(m.texto(c.campo), c.queda) << c.campo;
    }
}

// Choosing the relationship: the spouse has no annual income of its own,
// only a child carries the maternity block and its images.
TEST_F(Propias, MiembrosParentescoHabilita) {
    miembro("Hijo/a");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente()));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    EXPECT_EQ(imagen(s, "ImCot")->campo, 51);
    m.ponerTexto(34, "100,00");
    m.ponerTexto(4, "Cónyuge");
    EXPECT_FALSE(m.campo(34)->habilitado);
    EXPECT_EQ(m.texto(34), "0,00");
    for (int i : {46, 47, 48, 49, 51, 52, 96}) EXPECT_FALSE(m.campo(i)->habilitado) << i;
    EXPECT_EQ(m.texto(47), "0");
    EXPECT_EQ(m.texto(52), "Declarante");
    EXPECT_EQ(imagen(s, "ImCot")->campo, -1);
    EXPECT_EQ(imagen(s, "ImGuar")->campo, -1);
    m.ponerTexto(4, "Hijo/a");
    for (int i : {46, 47, 48, 49, 51, 52, 96}) EXPECT_TRUE(m.campo(i)->habilitado) << i;
    EXPECT_EQ(imagen(s, "ImGuar")->campo, 96);
    m.ponerTexto(4, "Padre");
    EXPECT_TRUE(m.campo(34)->habilitado);
    EXPECT_FALSE(m.campo(51)->habilitado);
}

// The regional nursery expenses and the school material are a
// descendant's: a row of the spouse or of a parent takes none (1.200 typed
// on the spouse's row was stored and never counted), a child's or another
// member's (a minor in care) does; in Castilla-La Mancha the nursery's
// window opens only where they go.
TEST_F(Propias, MiembrosGastosDeDescendiente) {
    miembro("Hijo/a");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente("Mujer", "07")));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    const struct Caso { const char* parentesco; bool admite; } casos[] = {
        {"Cónyuge", false}, {"Hijo/a", true}, {"Padre", false}, {"Otros", true}, {"Madre", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parentesco);
        m.ponerTexto(43, "1.200,00");
        m.ponerTexto(37, "100,00");
        m.ponerTexto(4, QString::fromUtf8(c.parentesco));
        for (int i : {43, 37}) {
            EXPECT_EQ(m.campo(i)->habilitado, c.admite) << i;
            EXPECT_EQ(m.texto(i), c.admite ? (i == 43 ? "1.200,00" : "100,00") : "0,00") << i;
        }
        EXPECT_EQ(imagen(s, "ImSel2")->campo, c.admite ? 43 : -1);
    }
}

// The spouse's own «Comunidad autónoma» (the calculation reads it for her
// returns and her modelo 714): shown on her row only, with the communities'
// list (Ctrl+L or its image, "09" chosen), the taxpayer's checks of a code
// ("9" too short, "21" none of the twenty) and saved as typed ("12"); a row
// that is no longer the spouse's loses it.
TEST_F(Propias, MiembrosComunidadDelConyuge) {
    miembro("Cónyuge", "00000000T", "M-Mujer", "1980-01-01");
    bd.ejecutar("UPDATE MiembrosUF SET ComunidadAutonoma = '12'");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente()));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    constexpr int kComunidad = 113;
    EXPECT_TRUE(m.campo(kComunidad)->visible);
    EXPECT_EQ(m.texto(kComunidad), "12");
    EXPECT_EQ(m.tituloCampo(kComunidad), "Comunidad autónoma");

    const PeticionPantalla p = s.tecla(kComunidad, kControlL).peticion;
    ASSERT_EQ(p.tipo, PeticionPantalla::Tipo::Lista);
    EXPECT_EQ(p.lista, TipoListaSeleccion::Autonomia);
    ListaSeleccion comunidades;
    comunidades.tipo = TipoListaSeleccion::Autonomia;
    s.escribirEleccion(p, ElegirEnLista(comunidades, p.tag, "09  CATALUÑA"));
    EXPECT_EQ(m.texto(kComunidad), "09");

    struct Caso { const char* tecleado; const char* lineas; } casos[] = {
        {"9", "=> La longitud del código de la Autonomía debe ser de dos dígitos.\n"},
        {"21", "=> El código de la Autonomía es incorrecto.\n"},
        {"AB", "=> El código de la Autonomía es incorrecto.\n"},
        {"12", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        teclear(m, kComunidad, c.tecleado);
        msg.mostrados.clear();
        EXPECT_EQ(s.ciclo().regGrabar(), QString(c.lineas).isEmpty());
        EXPECT_EQ(prueba::lineasValidacion(msg), c.lineas);
    }
    EXPECT_EQ(bd.valorEscalar("SELECT ComunidadAutonoma FROM MiembrosUF").toString(), "12");

    teclear(m, 4, "Hijo/a");
    EXPECT_FALSE(m.campo(kComunidad)->visible);
    EXPECT_EQ(m.texto(kComunidad), "");
}

// Who applies a child's maternity deduction when the row leaves it blank:
// of a child of both, the declarant when she is a woman or both have the
// same sex, the spouse when she is the woman; nothing when a man declares
// alone. A child of one spouse alone («Filiación») is never presumed the
// other's, who has no minimum for it and so no right: the mother with
// "hijos ... con derecho a la aplicación del mínimo por descendientes", or
// the father where she died or he has the sole custody (Manual práctico de
// Renta 2024, Parte 1, pp. 1494-1495). The husband's son was presumed his
// wife's. A sex not chosen (" ", blank) is never presumed: where it would
// change the answer the field stays blank, where it would not («Hombre»
// beside a spouse of either sex) the answer stands.
TEST_F(Propias, MiembrosQuienAplicaMaternidad) {
    struct Caso {
        const char* declarante;
        const char* conyuge;
        const char* filiacion;
        const char* aplica;
    } casos[] = {
        {"Mujer", "", ".", "Declarante"},          {"Hombre", "M-Mujer", ".", "Cónyuge"},
        {"Hombre", "H-Hombre", ".", "Declarante"},
        {"", "", ".", ""},  // a declarant alone whose sex is not chosen (was «Declarante»)
        {"", "H-Hombre", ".", "Declarante"},  // she or he, the declarant: beside a man, of either sex
        {"", "M-Mujer", ".", ""},             // the declarant if a woman, the spouse if a man
        {"Hombre", " ", ".", ""},             // the spouse if a woman, the declarant if a man
        {"Mujer", " ", ".", "Declarante"},
        {"Hombre", "", ".", ""},
        {"Hombre", "M-Mujer", "D-Declarante", ""},  // his son: she is not his mother (was «Cónyuge»)
        {"Mujer", "H-Hombre", "D-Declarante", "Declarante"},
        {"Mujer", "H-Hombre", "C-Cónyuge", ""},     // his son: she is not his mother
        {"Hombre", "M-Mujer", "C-Cónyuge", "Cónyuge"},
        {"Mujer", "M-Mujer", "C-Cónyuge", "Cónyuge"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.declarante) + "/" + c.conyuge + "/" + c.filiacion);
        bd.ejecutar("DELETE FROM MiembrosUF");
        miembro("Hijo/a");
        bd.ejecutar("UPDATE MiembrosUF SET Perceptor = ?", {QString::fromUtf8(c.filiacion)});
        if (*c.conyuge) miembro("Cónyuge", "00000000T", c.conyuge, "1980-01-01");
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente(c.declarante)));
        // The child's row (the spouse's comes first in the family's order).
        const QString hijo = bd.valorEscalar("SELECT Contador FROM MiembrosUF WHERE Parentesco = 'Hijo/a'").toString();
        ASSERT_TRUE(s.ciclo().regMostrarInicial(hijo));
        ASSERT_EQ(s.modelo().texto(4), "Hijo/a");
        EXPECT_EQ(s.modelo().texto(52), QString::fromUtf8(c.aplica));
        EXPECT_FALSE(s.modelo().sinGrabar());  // leaving asks nothing
    }
}

// The child's «Filiación» chosen anew on a row (the new row of a child of
// both, whose deduction was presumed the wife's): a spouse who is then no
// parent of the child no longer applies it, and the presumption is made
// again among the parents (pp. 1494-1495); a parent chosen stays.
TEST_F(Propias, MiembrosFiliacionElegidaDeNuevo) {
    miembro("Hijo/a");
    bd.ejecutar("UPDATE MiembrosUF SET Perceptor = '.'");
    miembro("Cónyuge", "00000000T", "M-Mujer", "1980-01-01");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente("Hombre")));
    const QString hijo = bd.valorEscalar("SELECT Contador FROM MiembrosUF WHERE Parentesco = 'Hijo/a'").toString();
    ASSERT_TRUE(s.ciclo().regMostrarInicial(hijo));
    ModeloPantalla& m = s.modelo();
    ASSERT_EQ(m.texto(52), "Cónyuge");
    const struct Paso { const char* filiacion; const char* aplicaAntes; const char* aplica; } pasos[] = {
        {"Declarante", "Cónyuge", ""},          // his son alone: the father is not presumed (was «Cónyuge»)
        {" ", "", "Cónyuge"},                   // of both again: the mother
        {"Declarante", "Declarante", "Declarante"},  // the father chosen, a parent of his son
        {"Cónyuge", "Declarante", "Cónyuge"},   // her son alone: the mother
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.filiacion);
        m.ponerTexto(52, QString::fromUtf8(p.aplicaAntes));
        m.ponerTexto(8, QString::fromUtf8(p.filiacion));
        EXPECT_EQ(m.texto(52), QString::fromUtf8(p.aplica));
    }
}

TEST_F(Propias, MiembrosConyugeNoSeDuplica) {
    miembro("Cónyuge", "00000000T", "H-Hombre", "1980-01-01");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente()));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    s.duplicar();
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "El Cónyuge no se permite duplicar.");
    EXPECT_EQ(db::abrirDynaset(bd, "SELECT COUNT(*) AS n FROM MiembrosUF").entero("n"), 1);
}

// The openers of the sub-screens and their refusals.
TEST_F(Propias, MiembrosAbridoresYNegativas) {
    miembro("Hijo/a", "", "M-Mujer", "2020-06-01");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente("Mujer", "07")));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    EXPECT_EQ(imagen(s, "ImSel2")->campo, 43);  // Castilla-La Mancha: the regional nursery

    // No NIF: no disability data.
    EXPECT_EQ(s.pulsarImagen("ImSel").tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "Para rellenar los datos adicionales es obligatorio tener el NIF informado.");
    m.ponerTexto(0, "11111111H");
    EXPECT_EQ(s.pulsarImagen("ImSel").nombre, "MasDatosGradoMin");

    // A child born in 2020 is past the nursery age: its nursery months and expenses go.
    m.ponerTexto(46, "3");
    EXPECT_EQ(s.tecla(49, kDigito).peticion.tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "Si el hijo es mayor de 4 años no se puede aplicar esta deducción.");
    EXPECT_EQ(m.texto(46), "0");
    EXPECT_EQ(m.texto(49), "0");

    // The spouse's deduction needs a spouse.
    m.ponerTexto(52, "Cónyuge");
    EXPECT_EQ(s.pulsarImagen("ImCot").tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "No existe Cónyuge pada poder aplicar esta deducción.");

    // Nobody to apply it: the row is saved, then the question is refused.
    teclear(m, 52, "");
    m.ponerTexto(52, "");
    EXPECT_EQ(s.pulsarImagen("ImCot").tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "Se ha de informar a quién se le aplica la deducción por maternidad.");

    m.ponerTexto(52, "Declarante");
    m.marcarSinGrabar();
    const PeticionPantalla p = s.pulsarImagen("ImCot");
    EXPECT_EQ(p.nombre, "CotizacionesMat");
    EXPECT_EQ(p.etiqueta, "Declarante");
    EXPECT_EQ(p.marcado, 51);
    EXPECT_FALSE(m.sinGrabar());  // saved before it opens
    EXPECT_EQ(db::abrirDynaset(bd, "SELECT AplicaMaternidad FROM MiembrosUF").texto("AplicaMaternidad"), "D-Declarante");
    EXPECT_EQ(s.tecla(43, kDigito).peticion.nombre, "MasDatosUF_Guarderias");
}

// Without a spouse or a child in the family unit there are no maternity months.
TEST_F(Propias, MiembrosSinConyugeNiHijos) {
    miembro("Padre", "", "H-Hombre", "1950-01-01");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 0, "ABC", contribuyente()));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    s.modelo().habilitar(51, true);  // as a child's row being changed into a parent's
    s.modelo().ponerTexto(52, "Declarante");
    EXPECT_EQ(s.pulsarImagen("ImCot").tipo, PeticionPantalla::Tipo::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "No se permite informar Cotizaciones porque no existe ningún miembro de\r\n"
                                          "la Unidad Familiar que su parentesco sea 'Cónyuge' o 'Hijo/a'.");
}
