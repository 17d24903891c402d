// The main window on the offscreen platform, answers scripted.
#include "app/full/Arranque.h"
#include "platform/Dialogos.h"
#include "app/Instalacion.h"
#include "app/Opciones.h"
#include "app/CarpetasPrograma.h"
#include "app/BasesPrograma.h"
#include "base/Colores.h"
#include "db/BaseDatos.h"
#include "app/ui/AcercaDe.h"
#include "app/ui/EnProceso.h"
#include "app/ui/EtiquetaPulsableInt.h"
#include "app/ui/Principal.h"
#include "app/ui/QdvSalir.h"
#include "app/ui/VentanaColores.h"
#include "datamodel/Plantillas.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/CertificadosPrueba.h"
#include "support/ServidorHttpsPrueba.h"
#include "support/DatosPrueba.h"
#include "support/ProgramaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace vex;

namespace {

// Runs `accion` on the modal window that the next call opens.
void enElModal(std::function<void(QWidget*)> accion) {
    QTimer::singleShot(0, [accion] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        accion(w);
    });
}

// A program of the test: started, it writes its arguments into `marca`.
QString programaQueDejaMarca(const QString& ruta, const QString& marca) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) f.write("#!/bin/sh\necho \"$@\" > '" + marca.toUtf8() + "'\n");
    f.close();
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ruta;
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PrincipalTest : public ::testing::Test {
protected:
    void SetUp() override { programa = programaPrueba.preparar(carpeta); }
    void TearDown() override { programaPrueba.restaurar(); }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    QString programa;
    prueba::ProgramaPrueba programaPrueba;
};

TEST_F(PrincipalTest, ArrancaMuestraLaCarpetaYLasOpcionesSinVentanaEstanDesactivadas) {
    Principal v(QDate(2025, 3, 3));
    ASSERT_TRUE(v.iniciar());
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Vex - Ejercicio 2024"));
    EXPECT_EQ(v.textoPathDatos(), QStringLiteral("Directorio de Datos en  ") + PathDatos());
    EXPECT_FALSE(v.avisoVersionVisible());
    // Visible and disabled until their windows exist.
    for (int i : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 20, 24, 26, 51, 111}) {
        ASSERT_NE(v.opcion(i), nullptr) << i;
        EXPECT_FALSE(v.opcion(i)->isEnabled()) << i;
        EXPECT_FALSE(v.opcion(i)->isHidden()) << i;
    }
    for (int i : {6, 17, 18, 22, 23, 110, 112, 113}) EXPECT_TRUE(v.opcion(i)->isEnabled()) << i;
    // No manual installed, no other applications, no maker's addresses.
    for (int i : {19, 100, 101, 102, 103, 120, 121}) EXPECT_TRUE(v.opcion(i)->isHidden()) << i;
    EXPECT_EQ(v.opcion(8), nullptr);
    // A disabled option does nothing when clicked.
    v.LbOp_Click(0);
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST_F(PrincipalTest, AvisoDeVersionSeOcultaAlPulsarUnaOpcion) {
    Principal v(QDate(2025, 5, 12));
    EXPECT_TRUE(v.avisoVersionVisible());
    ASSERT_TRUE(v.iniciar());
    v.LbOp_Click(22);  // help page: missing here, which only gives a message
    EXPECT_FALSE(v.avisoVersionVisible());
}

TEST_F(PrincipalTest, SinContribuyentesLasOpcionesQueLosNecesitanAvisan) {
    int listados = 0, tomas = 0;
    pantallas().opciones[9] = [&] { ++listados; };
    pantallas().opciones[14] = [&] { ++tomas; };
    Principal v;
    ASSERT_TRUE(v.iniciar());
    ASSERT_TRUE(v.opcion(9)->isEnabled());
    v.LbOp_Click(9);
    v.LbOp_Click(17);
    EXPECT_EQ(listados, 0);
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(QStringLiteral("No hay ningún registro en la dase de datos.")));
    v.LbOp_Click(14);
    EXPECT_EQ(tomas, 1);

    // With one taxpayer the option runs.
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('UNO')"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));
    v.LbOp_Click(9);
    EXPECT_EQ(listados, 1);
}

TEST_F(PrincipalTest, SalirPreguntaYCierraTodasLasBases) {
    Principal v;
    ASSERT_TRUE(v.iniciar());
    v.show();
    int preguntas = 0;
    bool respuesta = false;
    v.establecerConfirmacionSalida([&] {
        ++preguntas;
        return respuesta;
    });
    // "No": the program goes on with every database open.
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(BDGeneral().abierta());
    GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE"), QStringLiteral("x"));

    respuesta = true;
    EXPECT_TRUE(v.close());
    EXPECT_TRUE(v.terminado());
    EXPECT_FALSE(BDGeneral().abierta());
    EXPECT_FALSE(BDAplicacion().abierta());
    EXPECT_FALSE(BDLegal().abierta());
    EXPECT_FALSE(BDTemporal().abierta());
    EXPECT_EQ(LeerIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE"), QStringLiteral("?")), QString());
    db::BaseDatos bd;
    EXPECT_NO_THROW(bd.abrir(PathDatos() + QStringLiteral("GEN25.MDB"), db::Modo::Exclusiva));
}

TEST_F(PrincipalTest, DialogoDeSalida) {
    // "No" cancels the exit; "Sí" and closing the dialog let it go on.
    enElModal([](QWidget* w) { static_cast<QdvSalir*>(w)->boton(1)->click(); });
    EXPECT_FALSE(QdvSalir::confirmar(nullptr));
    enElModal([](QWidget* w) { static_cast<QdvSalir*>(w)->boton(0)->click(); });
    EXPECT_TRUE(QdvSalir::confirmar(nullptr));
    enElModal([](QWidget* w) { w->close(); });
    EXPECT_TRUE(QdvSalir::confirmar(nullptr));
    EXPECT_TRUE(RetornoDialogo().isEmpty());
}

TEST_F(PrincipalTest, OtraAplicacionDeLaSuite) {
    GrabarIni(QStringLiteral("Instalacion"), QStringLiteral("CodigoAplicacion2"), QStringLiteral("ABC"));
    GrabarIni(QStringLiteral("Instalacion"), QStringLiteral("NombreAplicacion2"), QStringLiteral("Sociedades"));
    Principal v;
    ASSERT_TRUE(v.iniciar());
    v.show();
    int preguntas = 0;
    v.establecerConfirmacionSalida([&] {
        ++preguntas;
        return true;
    });
    ASSERT_FALSE(v.opcion(101)->isHidden());
    EXPECT_TRUE(v.opcion(101)->text().endsWith(QStringLiteral("Sociedades")));
    // Its program is not there yet: a message, and the program stays open.
    v.LbOp_Click(101);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("El aplicativo no se encuentra disponible hasta la publicación "
                                                       "de los modelos oficiales."));
    EXPECT_TRUE(v.isVisible());
    // With the program there the window closes without the exit question.
    QFile f(programa + QStringLiteral("ABC2025.EXE"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    v.LbOp_Click(101);
    EXPECT_TRUE(v.terminado());
    EXPECT_EQ(preguntas, 0);
    EXPECT_FALSE(BDGeneral().abierta());
}

TEST_F(PrincipalTest, LineaDeComandosAbreLaEntradaDeDatos) {
    std::vector<int> pedidas;
    pantallas().entradaDatos = [&](int n) { pedidas.push_back(n); };
    {
        Principal v;
        ASSERT_TRUE(v.iniciar(QStringLiteral("ED99")));
        EXPECT_TRUE(v.opcion(0)->isEnabled());
        v.LbOp_Click(0);
    }
    CerrarTodasBDs();
    {
        Principal v;
        ASSERT_TRUE(v.iniciar(QStringLiteral("EDxx")));
    }
    EXPECT_EQ(pedidas, (std::vector<int>{99, -1}));
}

TEST_F(PrincipalTest, CambiarDeCarpetaDeDatosConF3) {
    Principal v;
    ASSERT_TRUE(v.iniciar());
    const QString antes = PathDatos();
    // Cancelled: nothing changes.
    QTest::keyClick(&v, Qt::Key_F3);
    EXPECT_EQ(PathDatos(), antes);
    EXPECT_TRUE(BDGeneral().abierta());
    // A new folder: prepared, opened and shown.
    const QString nueva = carpeta.ruta(QStringLiteral("nueva"));
    guion.rutas.push_back(nueva);
    QTest::keyClick(&v, Qt::Key_F3);
    EXPECT_EQ(PathDatos(), nueva + QLatin1Char('/'));
    EXPECT_TRUE(BDGeneral().abierta());
    EXPECT_EQ(BDGeneral().ruta(), nueva + QStringLiteral("/GEN25.MDB"));
    EXPECT_EQ(v.textoPathDatos(), QStringLiteral("Directorio de Datos en  ") + nueva + QLatin1Char('/'));
    EXPECT_FALSE(v.terminado());
}

TEST_F(PrincipalTest, ElegirColor) {
    Principal v;
    ASSERT_TRUE(v.iniciar());
    ASSERT_EQ(NumeroColor(), 1);
    // "Salir" stores nothing.
    enElModal([](QWidget* w) { static_cast<VentanaColores*>(w)->botonSalir()->click(); });
    v.LbOp_Click(6);
    EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("Color2025"), QStringLiteral("?")), QStringLiteral("?"));
    // A click on a swatch stores it at once and the window takes it.
    enElModal([](QWidget* w) {
        auto* c = static_cast<VentanaColores*>(w);
        EXPECT_EQ(c->seleccionado(), 1);
        EXPECT_EQ(c->windowTitle(), QStringLiteral("Selección de colores - Ejercicio 2025"));
        c->muestra(2)->pulsar();
    });
    v.LbOp_Click(6);
    EXPECT_EQ(LeerIni(QStringLiteral("General"), QStringLiteral("Color2025")), QStringLiteral("2"));
    EXPECT_EQ(NumeroColor(), 2);
    EXPECT_EQ(Colores().titulo, 34047u);
    AsignaColorAPL(1);
}

TEST_F(PrincipalTest, ResaltadoAlPasarElRaton) {
    Principal v;
    v.opcion(23)->alEntrar();
    EXPECT_TRUE(v.opcion(23)->font().bold());
    EXPECT_FALSE(v.opcion(22)->font().bold());
    v.opcion(22)->alEntrar();
    EXPECT_FALSE(v.opcion(23)->font().bold());
    v.opcion(22)->alSalir();
    EXPECT_FALSE(v.opcion(22)->font().bold());
}

TEST_F(PrincipalTest, MenusEmergentes) {
    Principal v;
    ASSERT_TRUE(v.iniciar());
    // Codes and database utilities: every entry waits for its window.
    for (int m : {15, 20}) {
        ASSERT_NE(v.menuEmergente(m), nullptr);
        for (QAction* a : v.menuEmergente(m)->actions()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    }
    EXPECT_EQ(v.menuEmergente(15)->actions().size(), 4);
    EXPECT_EQ(v.menuEmergente(19)->actions()[1]->text(), QStringLiteral("Tomo 2. Ded. Autonómicas"));
}

TEST_F(PrincipalTest, GestionDeCodigos) {
    QStringList pedidos;
    pantallas().cambiarDuplicarCodigo = [&](QChar modo, const QString& codigo) { pedidos << QString(modo) + codigo; };
    pantallas().intercambioCodigos = [&](QChar operacion) { pedidos << QString(operacion); };
    Principal v;
    ASSERT_TRUE(v.iniciar());
    EXPECT_TRUE(v.opcion(15)->isEnabled());
    const QList<QAction*> menu = v.menuEmergente(15)->actions();
    for (QAction* a : menu) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    // "Duplicar" and "Cambiar" need a taxpayer; the exchange window checks for itself.
    for (QAction* a : menu) a->trigger();
    EXPECT_EQ(pedidos, (QStringList{"I", "E"}));
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(QStringLiteral("No hay ningún registro en la dase de datos.")));
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('UNO')"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));
    pedidos.clear();
    for (QAction* a : menu) a->trigger();
    EXPECT_EQ(pedidos, (QStringList{"D", "C", "I", "E"}));
}

TEST_F(PrincipalTest, AcercaDeYEnProceso) {
    GrabarIni(QStringLiteral("Instalacion"), QStringLiteral("TelefonoFabricante"), QStringLiteral("900 000 000"));
    AcercaDe a;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Acerca de Vex"));
    EXPECT_EQ(a.lineaVersion(), QStringLiteral("Ejercicio 2025, versión 1.02"));
    EXPECT_TRUE(a.lineasContacto().startsWith(QStringLiteral("Teléfono  900 000 000\n")));
    EXPECT_TRUE(a.informacionSistema().contains(QStringLiteral("Versión de Qt = ") + QString::fromLatin1(qVersion())));
    EXPECT_TRUE(a.informacionSistema().contains(QStringLiteral("Sistema operativo = ")));

    Principal v;
    EnProceso* p = VerEnProceso(QString(), &v);
    EXPECT_EQ(p->mensaje(), QStringLiteral("Actualizando ..."));
    EXPECT_EQ(p->windowTitle(), v.windowTitle());
    p->establecerMensaje(QStringLiteral("Copiando ..."));
    EXPECT_EQ(p->mensaje(), QStringLiteral("Copiando ..."));
    delete p;
}

}  // namespace

// A start while another program is in the middle of opening the results
// database (here the test holds the lock of that opening, as a batch
// stopped with Ctrl+Z halfway through its own opening would): the start
// waits for it and, while it waits, a window says that it waits for another
// program to finish opening that file; the window goes when the wait ends
// and the start goes on.
TEST_F(PrincipalTest, ArranqueQueEsperaAOtroProgramaLoDiceEnUnaVentana) {
    const QString temporal = rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb");
    const int fd = ::open(QFile::encodeName(temporal + QStringLiteral("-apertura")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The window is looked for while the start waits; the lock goes once
    // it is seen, or after a minute at most (the test then fails rather
    // than hang).
    QString dicho;
    std::atomic<bool> visto{false};
    QTimer mirar;
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<EnProceso*>(w); e && e->isVisible() && dicho.isEmpty()) {
                dicho = e->mensaje();
                visto = true;
            }
    });
    mirar.start(50);
    std::thread soltar([&] {
        for (int i = 0; i < 1200 && !visto; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::close(fd);
    });
    Principal v;
    EXPECT_TRUE(v.iniciar());
    soltar.join();
    mirar.stop();
    EXPECT_EQ(dicho, QStringLiteral("Esperando a que otro programa (otra sesión de este programa o un cálculo por "
                                    "lotes) termine de abrir el fichero temporal de resultados %1. Si ha detenido un "
                                    "cálculo por lotes (por ejemplo con Ctrl+Z), reanúdelo o termínelo para que este "
                                    "siga.")
                         .arg(temporal));
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(dynamic_cast<EnProceso*>(w) && w->isVisible());
    EXPECT_TRUE(BDTemporal().abierta());
}

// The letters program gets the general database's file name; when it is not
// installed the message names its path under the program's title.
TEST_F(PrincipalTest, EdicionDeCartas) {
    Principal v;
    ASSERT_TRUE(v.iniciar());
    BDGeneral().ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\") VALUES ('UNO')"));
    RsContribuyentes() = db::Recordset::abrirTabla(BDGeneral(), QStringLiteral("Contribuyentes"));
    v.LbOp_Click(17);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(QStringLiteral("No se encuentra el fichero: ") + programa +
                                                    QStringLiteral("QdvEdit.exe\n\n")));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("QDV - Edición de Cartas"));

    const QString marca = carpeta.ruta(QStringLiteral("cartas"));
    programaQueDejaMarca(programa + QStringLiteral("QdvEdit.exe"), marca);
    v.LbOp_Click(17);
    EXPECT_TRUE(QTest::qWaitFor([&] { return leer(marca).endsWith('\n'); }, 10000));
    EXPECT_EQ(leer(marca), QStringLiteral("2,%1GEN25.MDB\n").arg(PathDatos()).toUtf8());
    EXPECT_EQ(guion.mostrados.size(), 1u);
}

// Closing for another application of the suite starts its program.
TEST_F(PrincipalTest, OtraAplicacionSeIniciaAlSalir) {
    GrabarIni(QStringLiteral("Instalacion"), QStringLiteral("CodigoAplicacion1"), QStringLiteral("SOC"));
    GrabarIni(QStringLiteral("Instalacion"), QStringLiteral("NombreAplicacion1"), QStringLiteral("Sociedades"));
    const QString marca = carpeta.ruta(QStringLiteral("sociedades"));
    programaQueDejaMarca(programa + QStringLiteral("SOC2025.EXE"), marca);
    Principal v;
    ASSERT_TRUE(v.iniciar());
    v.show();
    v.LbOp_Click(100);
    EXPECT_TRUE(v.terminado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marca); }, 10000));
}

// Option 112: the earlier years' programs in a menu made anew each time, or
// the message that there are none.
TEST_F(PrincipalTest, EjerciciosAnteriores) {
    Principal v(QDate(2025, 6, 1));
    ASSERT_TRUE(v.iniciar());
    const QString bin = carpeta.ruta(QStringLiteral("bin/"));
    QDir().mkpath(bin);
    v.establecerCarpetaProgramas(bin);
    v.LbOp_Click(112);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("No existen programas de ejercicios anteriores."));
    EXPECT_EQ(v.menuEmergente(112), nullptr);

    const QString marca = carpeta.ruta(QStringLiteral("vex2024-iniciado"));
    programaQueDejaMarca(bin + QStringLiteral("vex2024"), marca);
    programaQueDejaMarca(bin + QStringLiteral("vex2022"), carpeta.ruta(QStringLiteral("otro")));
    const auto titulos = [&] {
        QStringList t;
        for (QAction* a : v.menuEmergente(112)->actions()) t << a->text();
        return t;
    };
    v.LbOp_Click(112);
    ASSERT_NE(v.menuEmergente(112), nullptr);
    EXPECT_EQ(titulos(), (QStringList{QStringLiteral("Vex y Patrimonio 2023"), QStringLiteral("Vex y Patrimonio 2021")}));
    v.menuEmergente(112)->close();
    // The chosen one is started, as it is not running.
    v.menuEmergente(112)->actions()[0]->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marca); }, 10000));

    QFile::remove(bin + QStringLiteral("vex2024"));
    v.LbOp_Click(112);
    EXPECT_EQ(titulos(), QStringList{QStringLiteral("Vex y Patrimonio 2021")});
    v.menuEmergente(112)->close();
    EXPECT_EQ(guion.mostrados.size(), 1u);
}

// Option 113 with the maker's package checked: handed to the desktop, and
// the program closes without the exit question, keeping the update key.
TEST_F(PrincipalTest, ActualizacionEntregadaCierraSinPreguntar) {
    const prueba::CertificadosPrueba& c = prueba::certificadosPrueba();
    ASSERT_EQ(c.error, QString());
    prueba::AutoridadPrueba autoridad;
    prueba::ServidorHttpsPrueba servidor({c.servidor, c.claveServidor});
    servidor.servirFicheros();
    const QByteArray paquete = "paquete 1.03";
    servidor.ponerFichero("/vex/qdvvex.deb", paquete);
    servidor.ponerFichero("/vex/qdvvex.deb.sig", prueba::Firmar(c.firma, paquete));
    GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("Instalador"), servidor.direccion() + "/vex/qdvvex.deb");
    GrabarIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE"), QStringLiteral("x"));

    Principal v;
    ASSERT_TRUE(v.iniciar());
    v.show();
    // The maker's public key, in a program folder of its own.
    const QString clave = carpeta.ruta(QStringLiteral("instalado/2025/actualizacion.pem"));
    QDir().mkpath(QFileInfo(clave).path());
    ASSERT_TRUE(QFile::copy(c.firmaPublica, clave));
    EstablecerPathAplicacion(carpeta.ruta(QStringLiteral("instalado/")));
    int preguntas = 0;
    v.establecerConfirmacionSalida([&] {
        ++preguntas;
        return true;
    });
    v.LbOp_Click(113);
    EXPECT_TRUE(guion.mostrados.empty());
    ASSERT_EQ(guion.abiertos.size(), 1);
    EXPECT_TRUE(guion.abiertos[0].endsWith(QStringLiteral(".deb")));
    EXPECT_EQ(leer(guion.abiertos[0]), paquete);
    EXPECT_TRUE(v.terminado());
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(LeerIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE")), QStringLiteral("x"));
}

// The hand-overs to an outside updater close the window without the exit
// question; only ActualizarVersion keeps the program to run afterwards in
// [Actualizaciones] EjecutarEXE, which any other exit empties.
TEST_F(PrincipalTest, ActualizacionesPorUnActualizadorExterno) {
    int preguntas = 0;
    const auto abrir = [&](Principal& v) {
        ASSERT_TRUE(v.iniciar());
        v.show();
        v.establecerConfirmacionSalida([&] {
            ++preguntas;
            return true;
        });
    };
    {
        Principal v;
        abrir(v);
        v.ActualizarVersion(carpeta.ruta(QStringLiteral("vex103.zip")));
        EXPECT_TRUE(v.terminado());
        EXPECT_EQ(LeerIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE")),
                  programa + QStringLiteral("Vex2025.Exe"));
    }
    const prueba::CertificadosPrueba& c = prueba::certificadosPrueba();
    ASSERT_EQ(c.error, QString());
    Principal v;
    abrir(v);
    // No archive: nothing leaves QdvAct.ini, which is told; the window stays.
    v.ActualizarVersion_OLD(carpeta.ruta(QStringLiteral("no-esta.exe")));
    EXPECT_FALSE(v.terminado());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(QStringLiteral("No existe el fichero QdvAct.Ini")));

    // The maker's archive: the updater of the program folder takes over.
    const QString instalado = carpeta.ruta(QStringLiteral("instalado/"));
    QDir().mkpath(instalado + QStringLiteral("2025"));
    ASSERT_TRUE(QFile::copy(c.firmaPublica, instalado + QStringLiteral("2025/actualizacion.pem")));
    programaQueDejaMarca(instalado + QStringLiteral("QdvAct.exe"), carpeta.ruta(QStringLiteral("actualizador")));
    EstablecerPathAplicacion(instalado);
    const QByteArray archivo = "#!/bin/sh\necho hecho > QdvAct.ini\n";
    const QString ruta = carpeta.escribir(QStringLiteral("vexact.exe"), archivo);
    QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    carpeta.escribir(QStringLiteral("vexact.exe.sig"), prueba::Firmar(c.firma, archivo));
    v.ActualizarVersion_OLD(ruta);
    EXPECT_TRUE(v.terminado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return leer(carpeta.ruta(QStringLiteral("actualizador"))) == "Vex2025.Exe\n"; }, 10000));
    EXPECT_EQ(preguntas, 0);
    EXPECT_EQ(LeerIni(QStringLiteral("Actualizaciones"), QStringLiteral("EjecutarEXE")), QString());
}

// Puntas: strokes 6 pixels wide at 1140, 1220 and 1240 twips down and a band
// from 1160 to 1205, from 1700 twips to the right edge (15 twips a pixel),
// following the window's width; a second call adds nothing.
TEST_F(PrincipalTest, PuntasSobreLaCabecera) {
    Principal v;
    v.show();
    v.resize(1004, 720);
    v.Puntas();
    v.Puntas();
    const QList<QWidget*> trazos = v.findChildren<QWidget*>(QStringLiteral("Puntas"));
    ASSERT_EQ(trazos.size(), 1);
    QWidget* p = trazos[0];
    // 1700 / 15 = 113 from the left; 1140 / 15 - 3 = 73 down; to 1240 / 15 + 3 = 85.
    EXPECT_EQ(p->geometry(), QRect(113, 73, 1004 - 113, 12));
    const QImage imagen = p->grab().toImage();
    EXPECT_EQ(imagen.pixelColor(10, 1), QColor(99, 104, 154));    // 10119267: red is its low byte
    EXPECT_EQ(imagen.pixelColor(10, 4), QColor(160, 173, 214));   // the band, at 1160 = 77 pixels
    EXPECT_EQ(imagen.pixelColor(10, 11), QColor(200, 208, 232));  // the strokes at 1220 and 1240
    v.resize(1200, 720);
    EXPECT_EQ(p->width(), 1200 - 113);
}
