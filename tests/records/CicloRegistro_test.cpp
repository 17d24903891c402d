// The record cycle over an in-memory set of rows: first display, moves,
// new, duplicate, delete, the save with its transaction, locks and the
// unsaved-changes question.
#include "records/CicloRegistro.h"
#include "records/FilasMemoria.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "platform/ServicioMensajes.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <QDate>

#include <map>

using namespace vex;
using vex::prueba::FilasMemoria;

namespace {

struct Ganchos : GanchosPantalla {
    bool aceptar = true;
    int validaciones = 0;
    QString extra;  // written into "Extra" on save when not empty
    bool validacionesRegistro(ModeloPantalla&) override { ++validaciones; return aceptar; }
    void columnasExtra(ModeloPantalla&, const LectorFila& leer, const EscritorFila& escribir) override {
        // The fields are already in the row when the extra columns are worked out.
        if (!extra.isEmpty()) escribir("Extra", extra + leer("Descripcion")->toString());
    }
};

struct Focos : ObservadorPantalla {
    std::vector<int> pedidos;
    void focoPedido(int i) override { pedidos.push_back(i); }
};

class Ciclo : public ::testing::Test {
protected:
    void SetUp() override {
        m.ponerGanchos(&g);
        m.agregarObservador(&focos);
        m.definirCampo(0, 0, "Codigo", "A09  ", "@");
        m.definirCampo(1, 1, "Descripcion", "A40  ", "@");
        m.definirCampo(2, 2, "Importe", "D1102", "@");
        m.definirCampo(3, 3, "Fecha", "F10  ", "@");
        m.ponerTitulo("Prueba - Registros");
    }
    void tres() {
        rows.agregar("uno", 1);
        rows.agregar("dos", 2);
        rows.agregar("tres", 3);
    }
    // Types into a field as the user would: focus in, new text, focus out.
    void teclear(int i, const QString& t) {
        m.entrarCampo(i);
        m.ponerTexto(i, t);
        m.salirCampo(i);
    }

    MensajesGuionizados msg;
    FilasMemoria rows;
    Ganchos g;
    Focos focos;
    ModeloPantalla m{"Prueba"};
    CicloRegistro c{m, &rows, "ABC"};
};

}  // namespace

TEST_F(Ciclo, SinFilasOfreceCrearUna) {
    msg.respuestas = {Respuesta::No};
    EXPECT_FALSE(c.regMostrarInicial(""));
    EXPECT_TRUE(rows.filas.empty());
    EXPECT_EQ(msg.mostrados.at(0).texto, "No existen registros. ¿Crear un registro ahora?");
    EXPECT_EQ(msg.mostrados.at(0).titulo, "Nuevo");

    msg.respuestas = {Respuesta::Si};
    EXPECT_TRUE(c.regMostrarInicial(""));
    ASSERT_EQ(rows.filas.size(), 1u);
    EXPECT_EQ(rows.filas[0]["Codigo"].toString(), "ABC");
    EXPECT_EQ(rows.filas[0]["Descripcion"].toString(), " ");   // nulls filled
    EXPECT_TRUE(m.sinGrabar());                                 // leaving asks to save the defaults
    EXPECT_EQ(m.titulo(), "Prueba - Registros (1)");
    EXPECT_EQ(m.texto(0), "ABC");
    EXPECT_EQ(g.validaciones, 0);                               // nothing to save before the first row
}

TEST_F(Ciclo, MuestraLaFilaPedidaOLaPrimera) {
    tres();
    EXPECT_TRUE(c.regMostrarInicial("2"));
    EXPECT_EQ(m.texto(1), "dos");
    EXPECT_EQ(m.texto(2), "2,00");
    EXPECT_EQ(m.titulo(), "Prueba - Registros (3)");
    EXPECT_TRUE(c.regMostrarInicial("99"));                     // a row that no longer exists
    EXPECT_EQ(m.texto(1), "uno");
    EXPECT_FALSE(m.sinGrabar());
}

TEST_F(Ciclo, GrabarEscribeCamposYColumnasExtraEnUnaTransaccion) {
    tres();
    c.regMostrarInicial("");
    teclear(1, "UNO BIS");
    teclear(2, "1234,5");
    teclear(3, "1012024");
    g.extra = "x-";
    ASSERT_TRUE(m.sinGrabar());
    EXPECT_TRUE(c.regGrabar());
    EXPECT_FALSE(m.sinGrabar());
    EXPECT_EQ(rows.diario, QStringList({"BEGIN", "COMMIT"}));
    EXPECT_EQ(rows.filas[0]["Descripcion"].toString(), "UNO BIS");
    EXPECT_EQ(rows.filas[0]["Importe"].value<Moneda>(), Moneda(1234.5));
    EXPECT_EQ(rows.filas[0]["Fecha"].toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(rows.filas[0]["Extra"].toString(), "x-UNO BIS");
    EXPECT_EQ(focos.pedidos.back(), 3);                          // focus back on the last field
}

TEST_F(Ciclo, ReglasQueRechazanNoAbrenTransaccion) {
    tres();
    c.regMostrarInicial("");
    teclear(1, "cambio");
    g.aceptar = false;
    EXPECT_FALSE(c.regGrabar());
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_TRUE(rows.diario.isEmpty());
    // A move with a failing validation stays on the row.
    c.moverRegistro(3);
    EXPECT_EQ(m.texto(1), "cambio");
    EXPECT_EQ(rows.pos, 0);
}

TEST_F(Ciclo, BloqueoAlGrabar) {
    tres();
    c.regMostrarInicial("");
    teclear(1, "cambio");

    // Cancelled: everything rolled back, the edits and the mark kept.
    rows.bloqueos["actualizar"] = 1;
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(c.regGrabar());
    EXPECT_EQ(rows.diario, QStringList({"BEGIN", "ROLLBACK"}));
    EXPECT_EQ(rows.descripciones(), QStringList({"uno", "dos", "tres"}));
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_EQ(m.texto(1), "cambio");
    EXPECT_EQ(msg.mostrados.back().texto, "Fichero bloqueado(a) en estos momentos.");

    // Retried: the update is repeated and the save goes on.
    rows.diario.clear();
    rows.bloqueos["actualizar"] = 1;
    msg.respuestas = {Respuesta::Reintentar};
    EXPECT_TRUE(c.regGrabar());
    EXPECT_EQ(rows.diario, QStringList({"BEGIN", "COMMIT"}));
    EXPECT_EQ(rows.descripciones(), QStringList({"cambio", "dos", "tres"}));
    EXPECT_FALSE(m.sinGrabar());

    // A failing commit is a failed save as well.
    teclear(1, "otro");
    rows.diario.clear();
    rows.bloqueos["commit"] = 1;
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(c.regGrabar());
    EXPECT_EQ(rows.descripciones(), QStringList({"cambio", "dos", "tres"}));
    EXPECT_TRUE(m.sinGrabar());
}

// A read of the rows that fails is reported, never taken for "no rows": a
// lock met while looking for the row to show is asked about and retried.
TEST_F(Ciclo, BloqueoAlMostrarSeAvisaYSeReintenta) {
    tres();
    rows.bloqueos["mover"] = 1;
    msg.respuestas = {Respuesta::Reintentar};
    c.regMostrarInicial("3");
    EXPECT_EQ(msg.mostrados.front().texto, "Fichero bloqueado(a) en estos momentos.");
    EXPECT_EQ(m.texto(1), "tres");
}

TEST_F(Ciclo, MovimientosEnLosExtremos) {
    tres();
    c.regMostrarInicial("");
    c.moverRegistro(1);                                          // previous on the first
    EXPECT_EQ(m.texto(1), "uno");
    c.moverRegistro(4);
    EXPECT_EQ(m.texto(1), "tres");
    c.moverRegistro(3);                                          // next on the last
    EXPECT_EQ(m.texto(1), "tres");
    // A move saves first.
    teclear(1, "TRES");
    c.moverRegistro(0);
    EXPECT_EQ(m.texto(1), "uno");
    EXPECT_EQ(rows.descripciones(), QStringList({"uno", "dos", "TRES"}));
    // A disabled move does nothing.
    m.habilitarOperaciones(false);
    c.moverRegistro(4);
    EXPECT_EQ(m.texto(1), "uno");
    EXPECT_TRUE(m.operacionHabilitada(3));                       // "Nuevo" stays
}

TEST_F(Ciclo, EliminarSigueConLaSiguienteOCierra) {
    tres();
    c.regMostrarInicial("");
    c.moverRegistro(3);
    msg.respuestas = {Respuesta::Si};
    EXPECT_EQ(c.operacionRegistro(1), ResultadoOperacion::Nada);  // a middle row
    EXPECT_EQ(m.texto(1), "tres");
    EXPECT_EQ(m.titulo(), "Prueba - Registros (2)");
    msg.respuestas = {Respuesta::No};
    EXPECT_TRUE(c.regEliminar());
    EXPECT_EQ(rows.filas.size(), 2u);
    msg.respuestas = {Respuesta::Si};
    EXPECT_TRUE(c.regEliminar());                                 // the last of several
    EXPECT_EQ(m.texto(1), "uno");
    msg.respuestas = {Respuesta::Si};
    EXPECT_EQ(c.operacionRegistro(1), ResultadoOperacion::Cerrar);  // the only row
    EXPECT_EQ(msg.mostrados.back().texto, "Se han eliminado todos los registros.");
    EXPECT_EQ(m.texto(1), "");
    EXPECT_EQ(m.titulo(), "Prueba - Registros (0)");
}

TEST_F(Ciclo, DuplicarCopiaLaFilaGuardada) {
    tres();
    c.regMostrarInicial("2");
    m.ponerTexto(1, "sin grabar");
    msg.respuestas = {Respuesta::Si};
    c.regDuplicar();
    ASSERT_EQ(rows.filas.size(), 4u);
    EXPECT_EQ(rows.filas[3]["Descripcion"].toString(), "dos");   // the stored row
    EXPECT_EQ(rows.filas[3]["Contador"].toLongLong(), 4);         // numbered anew
    EXPECT_EQ(rows.filas[3]["Importe"].value<Moneda>(), Moneda(2));
    EXPECT_EQ(rows.pos, 1);                                       // still on the copied row
    EXPECT_EQ(m.titulo(), "Prueba - Registros (4)");
    EXPECT_EQ(msg.mostrados.back().texto, "El registro se ha duplicado correctamente.");
    msg.respuestas = {Respuesta::No};
    c.regDuplicar();
    EXPECT_EQ(rows.filas.size(), 4u);
}

TEST_F(Ciclo, NuevoGrabaAntesYNoAnadeSiFalla) {
    tres();
    c.regMostrarInicial("");
    teclear(1, "cambio");
    g.aceptar = false;
    EXPECT_FALSE(c.regNuevoD());
    EXPECT_EQ(rows.filas.size(), 3u);
    g.aceptar = true;
    EXPECT_TRUE(c.regNuevoD());
    EXPECT_EQ(rows.filas.size(), 4u);
    EXPECT_EQ(rows.filas[0]["Descripcion"].toString(), "cambio");
    // The new row is shown; the blank its text holds as a default shows as
    // nothing, and is what the save writes back.
    EXPECT_EQ(m.texto(1), "");
    EXPECT_EQ(m.titulo(), "Prueba - Registros (4)");
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_TRUE(c.regGrabar());
    EXPECT_EQ(rows.filas[3]["Descripcion"].toString(), " ");
}

TEST_F(Ciclo, PreguntaAlSalir) {
    tres();
    c.regMostrarInicial("");
    EXPECT_EQ(c.operacionRegistro(0), ResultadoOperacion::Cerrar);  // no mark: leaves at once
    EXPECT_TRUE(msg.mostrados.empty());
    teclear(1, "cambio");
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_EQ(c.operacionRegistro(0), ResultadoOperacion::Nada);
    EXPECT_EQ(msg.mostrados.back().texto, "¿ Grabar antes de Salir ?");
    EXPECT_TRUE(m.sinGrabar());
    msg.respuestas = {Respuesta::No};
    EXPECT_EQ(c.operacionRegistro(0), ResultadoOperacion::Cerrar);
    EXPECT_EQ(rows.descripciones(), QStringList({"uno", "dos", "tres"}));
    msg.respuestas = {Respuesta::Si};
    g.aceptar = false;                                              // the save fails: stay
    EXPECT_EQ(c.operacionRegistro(0), ResultadoOperacion::Nada);
    g.aceptar = true;
    msg.respuestas = {Respuesta::Si};
    EXPECT_EQ(c.operacionRegistro(0), ResultadoOperacion::Cerrar);
    EXPECT_EQ(rows.descripciones(), QStringList({"cambio", "dos", "tres"}));
}

TEST_F(Ciclo, CarpetasYBusqueda) {
    tres();
    c.ponerTextoPaso("1");
    QStringList buscadas;
    QString respuesta;
    c.ponerBuscador([&](const QString& p, const QString& cod) { buscadas << p + ":" + cod; return respuesta; });
    c.regMostrarInicial("");
    teclear(1, "cambio");

    EXPECT_FALSE(c.cambiarCarpeta(1, 1).cerrar);                    // the screen's own tab
    EXPECT_FALSE(c.cambiarCarpeta(2, 2).cerrar);                    // nothing chosen: no save
    EXPECT_EQ(buscadas, QStringList({"Inmobiliario:ABC"}));
    EXPECT_TRUE(rows.diario.isEmpty());
    EXPECT_TRUE(c.cambiarCarpeta(14, 1).menuDatosFiscales);
    auto r = c.cambiarCarpeta(3, 1);
    EXPECT_TRUE(r.cerrar);
    EXPECT_EQ(r.carpeta, 3);
    EXPECT_EQ(r.clave, "");
    EXPECT_EQ(rows.diario, QStringList({"BEGIN", "COMMIT"}));

    // Search: the chosen row becomes current; nothing chosen leaves it.
    respuesta = "3";
    c.moverRegistro(2);
    EXPECT_EQ(m.texto(1), "tres");
    respuesta = "";
    c.moverRegistro(2);
    EXPECT_EQ(m.texto(1), "tres");
    respuesta = "77";
    c.moverRegistro(2);
    EXPECT_EQ(m.texto(1), "tres");

    c.ponerDesdePrecalculo(true);
    c.modoPrecalculo();
    EXPECT_FALSE(m.carpetaHabilitada(3));
    EXPECT_FALSE(m.operacionHabilitada(5));
    EXPECT_EQ(c.operacionRegistro(5), ResultadoOperacion::Nada);
    EXPECT_EQ(c.operacionRegistro(7), ResultadoOperacion::Nada);
    EXPECT_EQ(NombreOperacion(1), "ANTERIOR ");
    EXPECT_EQ(PantallaDeCarpeta(13), "Pendientes");
    EXPECT_EQ(PantallaDeCarpeta(14), "");
}
