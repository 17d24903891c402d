// Links and open folders where the program keeps its files: each is refused
// with a message that names it (or the folder is made private), and nothing
// is written where the link points.
#include "db/BaseDatos.h"
#include "datamodel/Plantillas.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"
#include "CalculoPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using namespace vex;
using prueba::q;
using prueba::vexcli;

namespace {

// A data folder with its databases, as "vexcli init" leaves it.
QString carpetaDatos(const prueba::CarpetaPrueba& c) {
    const QString datos = c.ruta(q("Datos/"));
    QString error;
    EXPECT_TRUE(plantillas::copiarPlantillas(datos, rutas::carpetaPrograma() + q("2025/"), nullptr, &error))
        << error.toStdString();
    return datos;
}

QString carpetaPrivada(const prueba::CarpetaPrueba& c, const char* nombre) {
    const QString r = c.ruta(q(nombre));
    EXPECT_TRUE(QDir().mkpath(r));
    ::chmod(QFile::encodeName(r).constData(), 0700);
    return r;
}

int modo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

struct Orden {
    QStringList argumentos;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    std::function<void()> comprobar;  // what must be true afterwards
};

}  // namespace

TEST(EnlacesCarpetas, SeRechazanOCierran) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    struct Caso {
        const char* nombre;
        std::function<Orden(const prueba::CarpetaPrueba&)> preparar;
        int salida;
        const char* mensaje;  // part of standard error ("" none required)
    };
    const Caso casos[] = {
        {"GEN25.MDB enlace que no apunta a nada",
         [](const prueba::CarpetaPrueba& c) {
             const QString datos = carpetaPrivada(c, "Datos");
             const QString fuera = carpetaPrivada(c, "fuera") + q("/GEN25.MDB");
             EXPECT_TRUE(QFile::link(fuera, datos + q("/GEN25.MDB")));
             return Orden{{q("init"), datos}, QProcessEnvironment::systemEnvironment(),
                          [fuera] { EXPECT_FALSE(QFileInfo::exists(fuera)) << "escrito fuera de la carpeta"; }};
         },
         1, "es un enlace simbólico"},
        {"init en una carpeta abierta a todos (0777)",
         [](const prueba::CarpetaPrueba& c) {
             const QString datos = carpetaPrivada(c, "Datos");
             ::chmod(QFile::encodeName(datos).constData(), 0777);
             return Orden{{q("init"), datos}, QProcessEnvironment::systemEnvironment(),
                          [datos] { EXPECT_EQ(modo(datos), 0700); }};
         },
         0, ""},
        {"QDVTemp25.Mdb enlace a otra base de datos",
         [](const prueba::CarpetaPrueba& c) {
             const QString datos = carpetaDatos(c);
             const QString otra = carpetaPrivada(c, "fuera") + q("/otra.db");
             {
                 db::BaseDatos bd;
                 bd.crear(otra);
             }
             EXPECT_TRUE(QFile::link(otra, rutas::carpetaTemporal() + q("QDVTemp25.Mdb")));
             return Orden{{q("calcular"), datos, q("A1")}, QProcessEnvironment::systemEnvironment(), [otra] {
                              db::BaseDatos bd;
                              bd.abrir(otra, db::Modo::SoloLectura);
                              EXPECT_TRUE(bd.tablas().isEmpty()) << "resultados escritos en otro fichero";
                          }};
         },
         1, "es un enlace simbólico"},
        {"VEX_TEMP enlace con barra final",
         [](const prueba::CarpetaPrueba& c) {
             const QString datos = carpetaDatos(c);
             const QString real = carpetaPrivada(c, "tempreal");
             const QString enlace = c.ruta(q("templink"));
             EXPECT_TRUE(QFile::link(real, enlace));
             Orden o{{q("calcular"), datos, q("A1")}, QProcessEnvironment::systemEnvironment(), {}};
             o.entorno.insert(q("VEX_TEMP"), enlace + q("/"));
             o.comprobar = [real] { EXPECT_TRUE(QDir(real).isEmpty()) << "usada la carpeta del enlace"; };
             return o;
         },
         1, "carpeta temporal"},
        {"VEX_CONFIG enlace",
         [](const prueba::CarpetaPrueba& c) {
             const QString real = carpetaPrivada(c, "configreal");
             const QString enlace = c.ruta(q("configlink"));
             EXPECT_TRUE(QFile::link(real, enlace));
             const QString datos = c.ruta(q("Datos"));
             Orden o{{q("init"), datos}, QProcessEnvironment::systemEnvironment(), {}};
             o.entorno.insert(q("VEX_CONFIG"), enlace);
             o.comprobar = [datos] { EXPECT_FALSE(QFileInfo::exists(datos)) << "siguió sin carpeta de configuración"; };
             return o;
         },
         1, "carpeta de configuración"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prueba::CarpetaPrueba c;
        const Orden orden = caso.preparar(c);
        QProcess p;
        p.setProcessEnvironment(orden.entorno);
        p.start(vexcli(), orden.argumentos);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), caso.salida) << err.toStdString();
        EXPECT_TRUE(err.contains(q(caso.mensaje))) << err.toStdString();
        orden.comprobar();
    }
}
