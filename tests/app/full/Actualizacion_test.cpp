// Option 113 against an update server of the test on 127.0.0.1 (its
// certificate by the test authority, the maker's key made at test time):
// the checked package handed to the desktop, the failures that ask for the
// maker's page by their number, and the servers that are not reached.
#include "app/full/Actualizacion.h"

#include "app/CarpetasPrograma.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"
#include "support/CertificadosPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/ServidorHttpsPrueba.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

using namespace vex;
using prueba::ServidorHttpsPrueba;

namespace {

const QByteArray kRuta = "/version/2025/qdvvex.exe";
const QByteArray kPaquete = "instalador de la versión 1.03";
const QDateTime kAhora(QDate(2025, 5, 12), QTime(9, 30, 5));
// The question after a failed download, as the option words it.
const QString kPregunta = QStringLiteral("No se ha podido descargar el fichero de actualización:  \"QDVVEX.EXE\"\n\n"
                                         "¿Desea descargar la actualización desde nuestra página Web?\n\n");
const QString kSinConexion = QStringLiteral("Para acceder a esta opción el ordenador ha de estar conectado a Internet.");

class ActualizacionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(certificados.error, QString());
        anterior = PathAplicacion();
        programa = carpeta.ruta(QStringLiteral("programa/"));
        QDir().mkpath(programa + QStringLiteral("2025"));
        QFile::copy(certificados.firmaPublica, programa + QStringLiteral("2025/actualizacion.pem"));
        EstablecerPathAplicacion(programa);
        GrabarIni(QStringLiteral("Instalacion"), QStringLiteral("WebFabricante"), QStringLiteral("www.fabricante.es"));
        temporal = rutas::carpetaTemporal();
        // An earlier download, which a new one replaces.
        carpeta.escribir(QStringLiteral("temp/qdvvex_20240601_101010.exe"), "viejo");
    }
    void TearDown() override { EstablecerPathAplicacion(anterior); }

    void instalador(const QString& servidor) {
        GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("Instalador"),
                  servidor + QString::fromLatin1(kRuta));
    }
    QStringList descargas() const { return QDir(temporal).entryList({QStringLiteral("qdvvex*")}, QDir::Files); }
    FinActualizacion actualizar() {
        return ActualizarAutomatica([this](bool ver) { progreso << ver; }, kAhora);
    }

    const prueba::CertificadosPrueba& certificados = prueba::certificadosPrueba();
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    prueba::AutoridadPrueba autoridad;
    QString anterior, programa, temporal;
    QList<bool> progreso;
};

}  // namespace

TEST_F(ActualizacionTest, PaqueteFirmadoSeEntregaAlEscritorio) {
    ServidorHttpsPrueba servidor({certificados.servidor, certificados.claveServidor});
    servidor.servirFicheros();
    servidor.ponerFichero(kRuta, kPaquete);
    servidor.ponerFichero(kRuta + ".sig", prueba::Firmar(certificados.firma, kPaquete));
    instalador(servidor.direccion());

    EXPECT_EQ(actualizar(), FinActualizacion::Cerrar);
    EXPECT_TRUE(mensajes.mostrados.empty());
    // Named by the date and time of the download, with the package's extension.
    const QString fichero = temporal + QStringLiteral("qdvvex_20250512_093005.exe");
    EXPECT_EQ(mensajes.abiertos, QStringList{fichero});
    EXPECT_EQ(descargas(), QStringList{QStringLiteral("qdvvex_20250512_093005.exe")});
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kPaquete);
    EXPECT_EQ(progreso, (QList<bool>{true, false}));
}

// Every failed download asks for the maker's page under its number and
// leaves no file: the server's status, 888 for an empty file, 777 for a
// signature that is missing or not the maker's.
TEST_F(ActualizacionTest, DescargaFallidaPreguntaPorLaPaginaConSuNumero) {
    struct Caso {
        const char* nombre;
        std::optional<QByteArray> paquete;
        std::optional<QString> firmante;  // the key that signs what is served
        int id;
        bool si;  // "Sí" opens the maker's page, and the program closes
    };
    const Caso casos[] = {
        {"sin paquete en el servidor", std::nullopt, certificados.firma, 404, false},
        {"paquete vacío", QByteArray(), certificados.firma, 888, true},
        {"firmado por otro", kPaquete, certificados.firmaAjena, 777, false},
        {"sin firma", kPaquete, std::nullopt, 777, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ServidorHttpsPrueba servidor({certificados.servidor, certificados.claveServidor});
        servidor.servirFicheros();
        if (c.paquete) servidor.ponerFichero(kRuta, *c.paquete);
        if (c.firmante) servidor.ponerFichero(kRuta + ".sig", prueba::Firmar(*c.firmante, c.paquete.value_or("")));
        instalador(servidor.direccion());
        mensajes.mostrados.clear();
        mensajes.abiertos.clear();
        mensajes.respuestas = {c.si ? Respuesta::Si : Respuesta::No};

        EXPECT_EQ(actualizar(), c.si ? FinActualizacion::Cerrar : FinActualizacion::Seguir);
        ASSERT_EQ(mensajes.mostrados.size(), 1u);
        EXPECT_EQ(mensajes.mostrados[0].texto, kPregunta);
        EXPECT_EQ(mensajes.mostrados[0].titulo, QStringLiteral("Actualizar versión  (ID %1)").arg(c.id));
        EXPECT_EQ(mensajes.mostrados[0].botones, Botones::SiNo);
        EXPECT_EQ(mensajes.abiertos,
                  c.si ? QStringList{QStringLiteral("https://www.fabricante.es/clientes.html")} : QStringList());
        EXPECT_TRUE(descargas().isEmpty());
    }
}

// A server that is not there, or whose certificate the test authority did
// not sign: one message, no progress window, nothing deleted or downloaded.
TEST_F(ActualizacionTest, ServidorInalcanzableOAjeno) {
    QTcpServer libre;
    ASSERT_TRUE(libre.listen(QHostAddress::LocalHost, 0));
    const QString parado = QStringLiteral("https://127.0.0.1:%1").arg(libre.serverPort());
    libre.close();
    instalador(parado);
    EXPECT_EQ(actualizar(), FinActualizacion::Seguir);
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_EQ(mensajes.mostrados[0].texto, kSinConexion);

    ServidorHttpsPrueba ajeno({certificados.servidorAjeno, certificados.claveAjeno});
    ajeno.servirFicheros();
    ajeno.ponerFichero(kRuta, kPaquete);
    instalador(ajeno.direccion());
    EXPECT_EQ(actualizar(), FinActualizacion::Seguir);
    ASSERT_EQ(mensajes.mostrados.size(), 2u);
    EXPECT_TRUE(mensajes.mostrados[1].texto.startsWith(QStringLiteral("No se ha podido comprobar la identidad")))
        << mensajes.mostrados[1].texto.toStdString();
    EXPECT_TRUE(ajeno.peticiones().empty());

    EXPECT_TRUE(progreso.isEmpty());
    EXPECT_TRUE(mensajes.abiertos.isEmpty());
    EXPECT_EQ(descargas(), QStringList{QStringLiteral("qdvvex_20240601_101010.exe")});
}

// Only an https address is used; a missing or other one is told with its key.
TEST_F(ActualizacionTest, DireccionQueNoSeUsa) {
    for (const QString& valor : {QString(), QStringLiteral("http://127.0.0.1:1/qdvvex.exe")}) {
        SCOPED_TRACE(valor.toStdString());
        GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("Instalador"), valor);
        mensajes.mostrados.clear();
        EXPECT_EQ(actualizar(), FinActualizacion::Seguir);
        ASSERT_EQ(mensajes.mostrados.size(), 1u);
        EXPECT_TRUE(mensajes.mostrados[0].texto.contains(QStringLiteral("clave Instalador de la sección [Actualizaciones]")));
    }
    EXPECT_TRUE(progreso.isEmpty());
}

// The hand-over to an outside updater: the program to run afterwards left
// for it, the window then closing (the caller's part).
TEST_F(ActualizacionTest, ActualizarVersionDejaElProgramaParaElActualizador) {
    GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE"), QString());
    EXPECT_EQ(ActualizarVersion(carpeta.ruta(QStringLiteral("vex103.zip"))), FinActualizacion::Cerrar);
    EXPECT_EQ(LeerIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE")), programa + "Vex2025.Exe");
    EXPECT_TRUE(mensajes.mostrados.empty());
}

namespace {

// An executable script of the test at `ruta`.
QString guion(const prueba::CarpetaPrueba& carpeta, const QString& ruta, const QByteArray& cuerpo) {
    const QString f = carpeta.escribir(ruta, "#!/bin/sh\n" + cuerpo);
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return f;
}

// The line a program started on its own writes into a file, once it is
// whole: its shell makes the file before it writes the line, so a file that
// exists may still be empty. Waited for ten seconds at most.
QByteArray esperarMarca(const prueba::CarpetaPrueba& carpeta, const QString& ruta) {
    QDeadlineTimer plazo(10000);
    QByteArray marca = carpeta.leer(ruta);
    while (!marca.endsWith('\n') && !plazo.hasExpired()) {
        QThread::msleep(20);
        marca = carpeta.leer(ruta);
    }
    return marca;
}

}  // namespace

// The earlier way: the maker's archive, run in the temporary folder, leaves
// QdvAct.ini there and the program folder's updater takes over with the
// program's name; an archive not signed by the maker is deleted unrun and
// reported; an archive that leaves no QdvAct.ini is told.
TEST_F(ActualizacionTest, ActualizarVersionAntiguaSoloConElArchivoDelFabricante) {
    guion(carpeta, QStringLiteral("programa/QdvAct.exe"), "echo \"$@\" > \"${0%/*}/actualizador.txt\"\n");
    const QByteArray archivo = "echo hecho > QdvAct.ini\n";
    const QString bueno = guion(carpeta, QStringLiteral("descargas/vexact.exe"), archivo);
    carpeta.escribir(QStringLiteral("descargas/vexact.exe.sig"), prueba::Firmar(certificados.firma, "#!/bin/sh\n" + archivo));

    EXPECT_EQ(ActualizarVersion_OLD(bueno, 10000), FinActualizacion::Cerrar);
    EXPECT_EQ(esperarMarca(carpeta, QStringLiteral("programa/actualizador.txt")), "Vex2025.Exe\n");
    EXPECT_TRUE(QFile::exists(temporal + QStringLiteral("QdvAct.ini"))) << "made by the archive in the temporary folder";
    EXPECT_TRUE(QFile::exists(temporal + QStringLiteral("vexact.exe")));
    EXPECT_TRUE(mensajes.mostrados.empty());
    EXPECT_TRUE(mensajes.informes.empty());

    // Signed by another: deleted, never run, reported under its step.
    QFile::remove(carpeta.ruta(QStringLiteral("programa/actualizador.txt")));
    const QString ajeno = guion(carpeta, QStringLiteral("otras/vexact.exe"), archivo);
    carpeta.escribir(QStringLiteral("otras/vexact.exe.sig"), prueba::Firmar(certificados.firmaAjena, "#!/bin/sh\n" + archivo));
    EXPECT_EQ(ActualizarVersion_OLD(ajeno, 10000), FinActualizacion::Seguir);
    EXPECT_FALSE(QFile::exists(temporal + QStringLiteral("vexact.exe")));
    EXPECT_FALSE(QFile::exists(temporal + QStringLiteral("QdvAct.ini")));
    ASSERT_EQ(mensajes.informes.size(), 1u);
    EXPECT_TRUE(mensajes.informes[0].texto.contains(QStringLiteral("ActualizarVersion()")));
    EXPECT_TRUE(mensajes.informes[0].texto.contains(QStringLiteral("Control número 2")));
    EXPECT_TRUE(mensajes.informes[0].texto.contains(QStringLiteral("777")));

    // Signed, but leaving nothing behind within the wait.
    const QString mudo = guion(carpeta, QStringLiteral("mudo/vexact.exe"), "exit 0\n");
    carpeta.escribir(QStringLiteral("mudo/vexact.exe.sig"), prueba::Firmar(certificados.firma, "#!/bin/sh\nexit 0\n"));
    EXPECT_EQ(ActualizarVersion_OLD(mudo, 300), FinActualizacion::Seguir);
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_EQ(mensajes.mostrados[0].texto, QStringLiteral("No existe el fichero QdvAct.Ini en el directorio:\n\n") + temporal +
                                               QStringLiteral("\n\nEste fichero es necesario para la actualización."));
    EXPECT_FALSE(QFile::exists(carpeta.ruta(QStringLiteral("programa/actualizador.txt"))));
}
