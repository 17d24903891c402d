// Accepting the programs and data folders: what is refused and where the
// focus goes, what is stored, and that an accepted folder is prepared, the
// databases closed and an "Imagenes/" subfolder made.
#include "maintenance/Directorios.h"

#include "platform/Dialogos.h"
#include "platform/Ini.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace {

class Directorios : public ::testing::Test {
protected:
    void SetUp() override {
        acciones.crearPathDatos = [this](const QString& c) {
            preparadas << c;
            return prepararFunciona && QDir().mkpath(c);
        };
        acciones.cerrarBDs = [this] { ++cierres; };
        ValorIntercambio().clear();
    }
    QString programas() const { return LeerIni(ini::SeccionGeneral, ini::ClavePathAplicacion); }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    AccionesDirectorios acciones;
    QStringList preparadas;
    int cierres = 0;
    bool prepararFunciona = true;
};

}  // namespace

TEST_F(Directorios, CamposEnBlancoOCarpetaQueNoSeCrea) {
    struct Caso { const char* que; QString datos, programas; std::deque<Respuesta> respuestas; const char* mensaje; CampoDirectorio foco; };
    const Caso casos[] = {
        {"sin programas", carpeta.ruta("D"), " ", {}, "Se ha de informar un directorio de programas.", CampoDirectorio::Programas},
        {"sin datos", "", carpeta.ruta("P"), {}, "Se ha de informar el directorio de datos.", CampoDirectorio::Datos},
        {"no se crea", carpeta.ruta("Nueva"), carpeta.ruta("P"), {Respuesta::No},
         "El directorio de datos no existe. ¿Desea crearlo ahora?", CampoDirectorio::Datos},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        msg.mostrados.clear();
        msg.respuestas = k.respuestas;
        const ResultadoDirectorios r = AceptarDirectorios(k.datos, k.programas, acciones);
        EXPECT_FALSE(r.aceptado);
        EXPECT_EQ(r.foco, k.foco);
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, QString::fromUtf8(k.mensaje));
        EXPECT_EQ(msg.mostrados[0].titulo, "Información");
    }
    EXPECT_TRUE(preparadas.isEmpty());
    EXPECT_EQ(cierres, 0);
    EXPECT_TRUE(ValorIntercambio().toString().isEmpty());
    // The programs folder is stored (with its "/") once it is given, even
    // when the data folder is then refused.
    EXPECT_EQ(programas(), carpeta.ruta("P") + "/");
}

TEST_F(Directorios, CarpetaNuevaAceptada) {
    const QString nueva = carpeta.ruta("Nueva");
    msg.respuestas = {Respuesta::Si};
    const ResultadoDirectorios r = AceptarDirectorios(nueva, carpeta.ruta("P"), acciones);
    ASSERT_TRUE(r.aceptado);
    // Typed without the final "/", stored with it.
    EXPECT_EQ(r.datos, nueva + "/");
    EXPECT_EQ(preparadas, QStringList{nueva + "/"});
    EXPECT_EQ(cierres, 1);
    EXPECT_EQ(ValorIntercambio().toString(), nueva + "/");
    EXPECT_TRUE(QFileInfo(nueva + "/Imagenes").isDir());
}

TEST_F(Directorios, SinCambiosTambienCierraLasBases) {
    const QString datos = carpeta.ruta("Datos/");
    QDir().mkpath(datos);
    const ResultadoDirectorios r = AceptarDirectorios(datos, carpeta.ruta("P/"), acciones);
    EXPECT_TRUE(r.aceptado);
    EXPECT_TRUE(msg.mostrados.empty()) << "una carpeta que existe no pregunta";
    EXPECT_EQ(cierres, 1);
    // A folder that cannot be prepared keeps the databases open.
    prepararFunciona = false;
    EXPECT_FALSE(AceptarDirectorios(datos, carpeta.ruta("P/"), acciones).aceptado);
    EXPECT_EQ(cierres, 1);
}
