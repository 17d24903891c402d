// The taxpayer screen without widgets, over real general and application
// files: new codes through the code field, moves that pass over codes of
// other applications, deletion, the representative, the recent codes and
// the mailbox loop started from a tab.
#include "screens/ContribuyentesSesion.h"

#include "screens/AbridorGuion.h"
#include "screens/ModeloPrueba.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "platform/Ini.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::AbridorGuion;

namespace {

class Sesion : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    void alta(const char* codigo, int apl2, const char* apellido = "") {
        general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apl2, Apellido1) VALUES (?, ?, ?)", {codigo, apl2, apellido});
    }
    void abrir() {
        ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
        s.ponerValidacion([](ModeloPantalla&) { return true; });
        s.ponerAbridor(&abridor);
    }
    QString codigo() { return s.modelo().texto(0); }
    // Eva Ruiz Gil, 12345678Z, in the representatives' directory.
    void representanteEnElDirectorio() {
        aplicacion.ejecutar("INSERT INTO Representantes (NIF, Apellido1, Apellido2, Nombre, Telefono) "
                            "VALUES ('12345678Z', 'Ruiz', 'Gil', 'Eva', '600')");
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion;
    AbridorGuion abridor;
    SesionContribuyente s;
};

}  // namespace

TEST_F(Sesion, SinContribuyentesSeOfreceUnoNuevo) {
    abrir();
    msg.respuestas = {Respuesta::No};
    EXPECT_FALSE(s.primeraActivacion());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "No existen registros. ¿Crear un registro ahora?");
    EXPECT_EQ(msg.mostrados[0].titulo, "Nuevo");

    msg.respuestas = {Respuesta::Si};
    EXPECT_TRUE(s.primeraActivacion());
    ModeloPantalla& m = s.modelo();
    EXPECT_TRUE(s.escribiendoCodigo());
    EXPECT_TRUE(m.campo(0)->visible && m.campo(0)->habilitado);
    EXPECT_FALSE(m.campo(1)->habilitado);
    EXPECT_TRUE(m.operacionHabilitada(0));
    for (int op : {1, 2, 3, 4, 5, 6, 7, 8}) EXPECT_FALSE(m.operacionHabilitada(op)) << op;
    EXPECT_FALSE(m.movimientoHabilitado(2));
    EXPECT_FALSE(m.carpetaHabilitada(1));

    // Enter on an empty code field: the window beeps, nothing else.
    EXPECT_EQ(s.introCodigo(), ResultadoCodigo::Vacio);
    m.ponerTexto(0, "nuevo-1");
    EXPECT_EQ(s.introCodigo(), ResultadoCodigo::Creado);
    EXPECT_FALSE(s.escribiendoCodigo());
    EXPECT_EQ(s.codigoMostrado(), "nuevo-1");
    EXPECT_FALSE(m.campo(0)->visible);
    EXPECT_TRUE(m.campo(1)->habilitado);
    EXPECT_TRUE(m.operacionHabilitada(1));
    EXPECT_EQ(m.texto(30), "Soltero");  // the label of the stored "S-Soltero"
    // This application's check box is ticked for the new code.
    EXPECT_EQ(s.casillas()[1], 1);
    EXPECT_EQ(s.casillas()[0], 0);
}

TEST_F(Sesion, CodigoExistenteSeRechazaYElCampoConservaElTexto) {
    alta("ABC", 1);
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    s.operacion(3);
    ASSERT_TRUE(s.escribiendoCodigo());
    s.modelo().ponerTexto(0, "abc");
    EXPECT_EQ(s.introCodigo(), ResultadoCodigo::Existe);
    EXPECT_EQ(msg.mostrados.back().texto, "El código ya existe.");
    EXPECT_TRUE(s.escribiendoCodigo());
    EXPECT_EQ(s.modelo().texto(0), "abc");
    // Esc goes back to the last code used.
    EXPECT_TRUE(s.ofrecerNuevoContribuyente());
    EXPECT_EQ(s.codigoMostrado(), "ABC");
}

TEST_F(Sesion, SiguienteYAnteriorSaltanCodigosDeOtrasAplicaciones) {
    alta("A", 1);
    alta("B", 0);
    alta("C", 1);
    alta("D", 0);
    alta("E", 0);
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    EXPECT_EQ(codigo(), "A");
    s.mover(3);
    EXPECT_EQ(codigo(), "C");
    // Every row after C belongs to other applications: the last one is shown.
    s.mover(3);
    EXPECT_EQ(codigo(), "E");
    s.mover(1);
    EXPECT_EQ(codigo(), "C");
    s.mover(1);
    EXPECT_EQ(codigo(), "A");
    s.mover(4);
    EXPECT_EQ(codigo(), "E");  // "Ultimo" shows any row
    s.mover(0);
    EXPECT_EQ(codigo(), "A");
    EXPECT_EQ(s.codigoMostrado(), "A");
}

TEST_F(Sesion, UltimoCodigoGuardadoAlDescargar) {
    alta("A", 1);
    alta("B", 1);
    GrabarIni("General", "UltimoCodigoVEX", "B");
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    EXPECT_EQ(codigo(), "B");
    s.mover(0);
    s.descargar();
    EXPECT_EQ(LeerIni("General", "UltimoCodigoVEX"), "A");
    // A code that no longer exists opens the first taxpayer.
    GrabarIni("General", "UltimoCodigoVEX", "BORRADO");
    SesionContribuyente otra;
    ASSERT_TRUE(otra.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
    ASSERT_TRUE(otra.primeraActivacion());
    EXPECT_EQ(otra.modelo().texto(0), "A");
}

TEST_F(Sesion, EliminarCodigo) {
    alta("A", 1);
    alta("B", 1);
    alta("C", 0);
    aplicacion.ejecutar("INSERT INTO MiembrosUF (Codigo) VALUES ('B')");
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    s.mover(3);
    ASSERT_EQ(codigo(), "B");
    // "No" (also the default button) keeps everything.
    msg.respuestas = {Respuesta::No};
    EXPECT_EQ(s.operacion(1), AccionContribuyente::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "¿ Desea eliminar el contribuyente 'B' ?");
    EXPECT_EQ(general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes").toInt(), 3);

    // The next row belongs to another application only: the last row is shown.
    msg.respuestas = {Respuesta::Si};
    EXPECT_EQ(s.operacion(1), AccionContribuyente::Nada);
    EXPECT_EQ(codigo(), "C");
    EXPECT_EQ(aplicacion.valorEscalar("SELECT COUNT(*) FROM MiembrosUF").toInt(), 0);
    EXPECT_EQ(general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes WHERE Codigo = 'B'").toInt(), 0);
}

TEST_F(Sesion, EliminarElUnicoCierraLaPantalla) {
    alta("A", 1);
    general.ejecutar("UPDATE Contribuyentes SET Apl1 = 1");
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    msg.respuestas = {Respuesta::Si};
    EXPECT_EQ(s.operacion(1), AccionContribuyente::Cerrar);
    ASSERT_EQ(msg.mostrados.size(), 2u);
    EXPECT_TRUE(msg.mostrados[0].texto.startsWith("Este código se utiliza en otras aplicaciones de QDV."));
    EXPECT_EQ(msg.mostrados[1].texto, "Se han eliminado todos los registros.");
}

TEST_F(Sesion, PestanaAbreEmpleoLuegoInmueblesLuegoCalcular) {
    alta("A", 1, "Pérez");
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    // Employment leaves through the real-estate tab, real estate through
    // "Calcular": one loop, ended by the request for the results screen.
    abridor.peticiones = {2, kPantallaResultados};
    EXPECT_FALSE(s.pulsarCarpeta(1, 1));
    EXPECT_EQ(abridor.abiertas, QStringList({"1:", "2:"}));
    EXPECT_EQ(s.buzon().pantalla, kSinPantalla);
    // The tabs are underlined again afterwards.
    EXPECT_EQ(s.pestanasConFilas()[1], std::optional<bool>(false));
    aplicacion.ejecutar("INSERT INTO \"Rendimientos Trabajo\" (Codigo) VALUES ('A')");
    abridor.peticiones = {};
    s.pulsarCarpeta(1, 1);
    EXPECT_EQ(s.pestanasConFilas()[1], std::optional<bool>(true));
    EXPECT_EQ(s.pestanasConFilas()[2], std::optional<bool>(false));
    abridor.abiertas.clear();
    // The tab put the code at the top of the recent list.
    EXPECT_EQ(s.recientes().entrada(0), "A         Pérez , ");

    // Right button: the browse window's key goes to the screen; nothing chosen, nothing opens.
    QString respuesta;
    s.ponerBuscador([&](const QString&, const QString&) { return respuesta; });
    s.pulsarCarpeta(3, 2);
    EXPECT_TRUE(abridor.abiertas.isEmpty());
    respuesta = "12";
    s.pulsarCarpeta(3, 2);
    EXPECT_EQ(abridor.abiertas, QStringList({"3:12"}));
    // Tab 14 with the left button asks for the fiscal-data import.
    EXPECT_TRUE(s.pulsarCarpeta(14, 1));
}

TEST_F(Sesion, RepresentanteDesdeElDirectorioYAlGrabar) {
    alta("A", 1);
    representanteEnElDirectorio();
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    ModeloPantalla& m = s.modelo();
    m.ponerTexto(41, "Propio");
    s.presentarRepre("12345678Z", true);  // Enter: a surname already typed is kept
    EXPECT_EQ(m.texto(41), "Propio");
    s.presentarRepre("12345678Z", false);  // chosen in the browse window: always filled
    EXPECT_EQ(m.texto(41), "Ruiz");
    EXPECT_EQ(m.texto(39), "Eva");
    EXPECT_EQ(m.texto(52), "600");
    EXPECT_TRUE(m.sinGrabar());

    m.ponerTexto(38, "87654321X");
    m.ponerTexto(52, "699");
    EXPECT_EQ(s.operacion(2), AccionContribuyente::AvisoActualizando);
    EXPECT_FALSE(m.sinGrabar());
    EXPECT_EQ(aplicacion.valorEscalar("SELECT Telefono FROM Representantes WHERE NIF = '87654321X'").toString(), "699");
    EXPECT_EQ(general.valorEscalar("SELECT RepresentanteNif FROM Contribuyentes").toString(), "87654321X");

    // Leaving with "Sí" to the save question stores the directory too.
    m.ponerTexto(52, "611");
    m.marcarSinGrabar();
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_EQ(s.operacion(0), AccionContribuyente::Nada);
    msg.respuestas = {Respuesta::Si};
    EXPECT_EQ(s.operacion(0), AccionContribuyente::Cerrar);
    EXPECT_EQ(msg.mostrados.back().texto, "¿ Grabar antes de Salir ?");
    EXPECT_EQ(aplicacion.valorEscalar("SELECT Telefono FROM Representantes WHERE NIF = '87654321X'").toString(), "611");
}

// A representative's NIF typed and left with a click fills in the
// representative from the directory, as Enter does; left as it was, it
// fills in nothing.
TEST_F(Sesion, RepresentanteAlDejarSuNif) {
    alta("A", 1);
    representanteEnElDirectorio();
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    ModeloPantalla& m = s.modelo();
    ASSERT_TRUE(m.entrarCampo(38));
    m.salirCampo(38);
    s.salirCampo(38);
    EXPECT_EQ(m.texto(41), "");
    prueba::teclear(m, 38, "12345678Z");
    s.salirCampo(38);
    EXPECT_EQ(m.texto(41), "Ruiz");
    EXPECT_EQ(m.texto(39), "Eva");
    EXPECT_EQ(m.texto(52), "600");
    EXPECT_TRUE(m.sinGrabar());
}

TEST_F(Sesion, ImpresionYFamiliaNumerosa) {
    alta("A", 1);
    general.ejecutar("UPDATE Contribuyentes SET EstadoCivil = 'C-Casado', CategoriaFamiliaNumerosa = ' '");
    abrir();
    ASSERT_TRUE(s.primeraActivacion());
    ModeloPantalla& m = s.modelo();
    // Married without a spouse among the family members: no print, no save.
    m.ponerTexto(1, "Cambiado");
    m.marcarSinGrabar();
    EXPECT_FALSE(s.prepararImpresion());
    EXPECT_EQ(msg.mostrados.back().texto, "Verificar - El estado civil es 'Casado' y no existe cónyuge.");
    EXPECT_TRUE(m.sinGrabar());
    aplicacion.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, Calcular) VALUES ('A', 'C-Cónyuge', 'Sí')");
    EXPECT_TRUE(s.prepararImpresion());
    EXPECT_FALSE(m.sinGrabar());
    // A failing rule stops it before the check.
    s.ponerValidacion([](ModeloPantalla&) { return false; });
    msg.mostrados.clear();
    EXPECT_FALSE(s.prepararImpresion());
    EXPECT_TRUE(msg.mostrados.empty());

    EXPECT_FALSE(s.puedeAbrirFamiliaNumerosa());
    EXPECT_EQ(msg.mostrados.back().texto,
              "Para informar datos adicionales se ha de informar una categoría de Familia Numerosa.");
    m.ponerTexto(61, "General");
    EXPECT_TRUE(s.puedeAbrirFamiliaNumerosa());
}

// Two staff on one taxpayer, the other on a connection of their own. This
// user saves; the other changes the telephone; this user edits the surname
// and saves again. The second save is refused with the data-conflict advice
// naming the column the other changed, the edit stays on screen unsaved,
// and the other's telephone stays. Shown again, the row carries the other's
// telephone and this user's next save keeps it.
TEST_F(Sesion, OtraGrabacionTrasElCambioDeOtroUsuarioNoLoPisa) {
    alta("ABC", 1, "PRIMERO");
    db::Recordset compartido = db::abrirTabla(general, "Contribuyentes");  // as RsContribuyentes
    ASSERT_TRUE(s.abrir(general, compartido.clonar(), aplicacion));
    s.ponerValidacion([](ModeloPantalla&) { return true; });
    ASSERT_TRUE(s.primeraActivacion());
    ModeloPantalla& m = s.modelo();
    m.ponerTexto(1, "SEGUNDO");
    m.marcarSinGrabar();
    ASSERT_EQ(s.operacion(2), AccionContribuyente::AvisoActualizando);

    db::BaseDatos otra;
    ASSERT_TRUE(otra.abrir(general.ruta()));
    otra.ejecutar("UPDATE Contribuyentes SET Telefono = '600111222' WHERE Codigo = 'ABC'");

    m.ponerTexto(1, "TERCERO");
    m.marcarSinGrabar();
    msg.mostrados.clear();
    EXPECT_EQ(s.operacion(2), AccionContribuyente::Nada);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].titulo, "Incidencia 3197 en el campo:  Telefono");
    EXPECT_EQ(m.texto(1), "TERCERO");
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_FALSE(general.enTransaccion());
    EXPECT_EQ(otra.valorEscalar("SELECT Apellido1 || '/' || Telefono FROM Contribuyentes").toString(),
              "SEGUNDO/600111222");

    s.mostrarContribuyente("ABC");
    EXPECT_EQ(m.texto(4), "600111222");
    m.ponerTexto(1, "CUARTO");
    m.marcarSinGrabar();
    EXPECT_EQ(s.operacion(2), AccionContribuyente::AvisoActualizando);
    EXPECT_EQ(otra.valorEscalar("SELECT Apellido1 || '/' || Telefono FROM Contribuyentes").toString(),
              "CUARTO/600111222");
}
