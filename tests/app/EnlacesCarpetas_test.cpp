// Links, special files and open folders where the program keeps its files:
// each is refused with a message that names it (or the folder is made
// private), and nothing is written where the link points.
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
#include <iostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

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

// A1, a single employee of community 07 whose taxation the calculation
// stores in the register ("I"), in the data folder `datos`.
void empleado(const QString& datos) {
    db::BaseDatos general, aplicacion;
    general.abrir(datos + q("GEN25.MDB"));
    aplicacion.abrir(datos + q("VEX25.MDB"));
    general.ejecutar(q("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", \"ComunidadAutonoma\") "
                       "VALUES ('A1', '1980-05-10', '07')"));
    aplicacion.ejecutar(q("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", \"Calcular\") "
                          "VALUES ('A1', 'D-Declarante', ?, 'Sí')"),
                        {QVariant::fromValue(Moneda(30000))});
}

// Gives `ruta` (the link itself, when it is one) to another user: only the
// superuser can; false otherwise.
bool deOtroUsuario(const QString& ruta) {
    constexpr uid_t kNadie = 65534;
    return ::geteuid() == 0 && ::lchown(QFile::encodeName(ruta).constData(), kNadie, kNadie) == 0;
}

int modo(const QString& ruta) {
    struct stat st {};
    return ::stat(QFile::encodeName(ruta).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

struct Orden {
    QStringList argumentos;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    std::function<void()> comprobar;  // what must be true afterwards
    bool preparada = true;            // false: the case cannot be made here (it needs the superuser)
};

// "vexcli calcular" of A1 with the temporary folder at `temporal`.
Orden calcularConTemporal(const prueba::CarpetaPrueba& c, const QString& temporal) {
    const QString datos = carpetaDatos(c);
    empleado(datos);
    Orden o{{q("calcular"), datos, q("A1")}, QProcessEnvironment::systemEnvironment(), [] {}};
    o.entorno.insert(q("VEX_TEMP"), temporal);
    return o;
}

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
        {"calcular con GEN25.MDB enlace a la de otra carpeta",
         [](const prueba::CarpetaPrueba& c) {
             const QString datos = carpetaDatos(c);
             empleado(datos);
             const QString fuera = carpetaPrivada(c, "fuera") + q("/GEN25.MDB");
             EXPECT_TRUE(QFile::rename(datos + q("GEN25.MDB"), fuera));
             EXPECT_TRUE(QFile::link(fuera, datos + q("GEN25.MDB")));
             return Orden{{q("calcular"), datos, q("A1")}, QProcessEnvironment::systemEnvironment(), [fuera] {
                              db::BaseDatos bd;
                              bd.abrir(fuera, db::Modo::SoloLectura);
                              EXPECT_TRUE(bd.valorEscalar(q("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\"")).isNull())
                                  << "la tributación se ha escrito a través del enlace";
                          }};
         },
         1, "GEN25.MDB es un enlace simbólico"},
        {"enlace donde va el diario de la base de resultados",
         [](const prueba::CarpetaPrueba& c) {
             const QString fuera = carpetaPrivada(c, "fuera") + q("/diario");
             EXPECT_TRUE(QFile::link(fuera, rutas::carpetaTemporal() + q("QDVTemp25.Mdb-journal")));
             Orden o = calcularConTemporal(c, rutas::carpetaTemporal());
             o.comprobar = [fuera] { EXPECT_FALSE(QFileInfo::exists(fuera)) << "escrito a través del enlace"; };
             return o;
         },
         1, "hay un enlace simbólico"},
        {"VEX_TEMP dentro de una carpeta que otros pueden cambiar",
         [](const prueba::CarpetaPrueba& c) {
             const QString abierta = carpetaPrivada(c, "abierta");
             ::chmod(QFile::encodeName(abierta).constData(), 0777);
             return calcularConTemporal(c, abierta + q("/qdv"));
         },
         1, "de su ruta la pueden cambiar otros usuarios"},
        {"VEX_CONFIG dentro de una carpeta de otro usuario",
         [](const prueba::CarpetaPrueba& c) {
             const QString ajena = carpetaPrivada(c, "ajena");
             Orden o{{q("init"), c.ruta(q("Datos"))}, QProcessEnvironment::systemEnvironment(), [] {}};
             o.entorno.insert(q("VEX_CONFIG"), ajena + q("/qdv"));
             o.preparada = QDir().mkpath(ajena + q("/qdv")) && deOtroUsuario(ajena);
             return o;
         },
         1, "de su ruta es de otro usuario"},
        {"VEX_TEMP tras un enlace de otro usuario",
         [](const prueba::CarpetaPrueba& c) {
             const QString enlace = c.ruta(q("enlace"));
             EXPECT_TRUE(QFile::link(carpetaPrivada(c, "real"), enlace));
             Orden o = calcularConTemporal(c, enlace + q("/qdv"));
             o.preparada = deOtroUsuario(enlace);
             return o;
         },
         1, "el enlace simbólico"},
        {"VEX_TEMP tras un enlace propio",
         [](const prueba::CarpetaPrueba& c) {
             const QString enlace = c.ruta(q("propio"));
             EXPECT_TRUE(QFile::link(carpetaPrivada(c, "real"), enlace));
             return calcularConTemporal(c, enlace + q("/qdv"));
         },
         0, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        prueba::CarpetaPrueba c;
        const Orden orden = caso.preparar(c);
        if (!orden.preparada) {
            std::cout << "[ OMITIDO  ] " << caso.nombre << ": sólo el superusuario puede prepararlo\n";
            continue;
        }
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

// An order that reports an error (calcular over a data folder whose
// GEN25.MDB keeps a FIFO where its journal goes) with Error.Txt of the
// temporary folder a link to another file of the user: that file keeps its
// content and the link stays, pointing to it; the error output shows the
// report and says that it was not written, naming Error.Txt. Without the
// link the report is written there as before, a file of its own.
TEST(EnlacesCarpetas, InformeDeErrorNoSeEscribeAtravesDeUnEnlace) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    for (const bool enlace : {true, false}) {
        SCOPED_TRACE(enlace ? "Error.Txt enlace" : "sin enlace");
        prueba::CarpetaPrueba c;
        const QString datos = carpetaDatos(c);
        ASSERT_EQ(::mkfifo(QFile::encodeName(datos + q("GEN25.MDB-journal")).constData(), 0600), 0);
        const QString informe = rutas::carpetaTemporal() + q("Error.Txt");
        const QString otro = c.escribir(q("fuera/notas.txt"), "notas del asesor\n");
        if (enlace) {
            ASSERT_TRUE(QFile::link(otro, informe));
        }
        const prueba::Ejecucion r = prueba::ejecutarVexcli({q("calcular"), datos, q("A1")});
        EXPECT_EQ(r.estado, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(q("Rutina .......  AbrirBDs%()"))) << r.err.toStdString();
        EXPECT_EQ(c.leer(q("fuera/notas.txt")), QByteArray("notas del asesor\n"));
        const QString dice = q("El informe de error no se ha grabado en %1: ahí hay un enlace simbólico a %2 y no un "
                               "fichero normal")
                                 .arg(informe, otro);
        if (enlace) {
            EXPECT_TRUE(r.err.contains(dice)) << r.err.toStdString();
            EXPECT_EQ(QFileInfo(informe).symLinkTarget(), otro);
        } else {
            EXPECT_FALSE(r.err.contains(q("El informe de error no se ha grabado"))) << r.err.toStdString();
            const QFileInfo escrito(informe);
            EXPECT_TRUE(escrito.isFile() && !escrito.isSymLink());
            QFile f(informe);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().contains("Rutina .......  AbrirBDs%()"));
        }
    }
}

// A folder or a FIFO where a database of the data folder goes (or where
// init takes last year's general database from, which it reads: a FIFO
// would keep it waiting for ever). init and calcular name what is there and
// where, and say to delete it; neither sends the adviser to the other
// («vexcli init», "ya tiene sus bases de datos"). Once it is deleted init
// prepares the folder.
TEST(EnlacesCarpetas, CarpetaOFifoEnLugarDeUnaBaseDeDatosSeNombra) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    enum class Clase { Carpeta, Fifo };
    const struct {
        const char* base;
        Clase clase;
        bool calcular;  // false: only init meets it
    } casos[] = {
        {"VEX25.MDB", Clase::Carpeta, true},
        {"GEN25.MDB", Clase::Carpeta, true},
        {"VEX25.MDB", Clase::Fifo, true},
        {"GEN25.MDB", Clase::Fifo, true},
        {"GEN24.MDB", Clase::Fifo, false},
    };
    for (const auto& k : casos) {
        const char* clase = k.clase == Clase::Carpeta ? "un directorio" : "una tubería con nombre (FIFO)";
        SCOPED_TRACE(std::string(k.base) + " " + clase);
        prueba::CarpetaPrueba c;
        const QString datos = carpetaPrivada(c, "Datos") + q("/");
        const QString lugar = datos + q(k.base);
        if (k.clase == Clase::Carpeta) {
            ASSERT_TRUE(QDir().mkpath(lugar + q("/dentro")));
        } else {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lugar).constData(), 0600), 0);
        }
        // What is there, and where, and what to do with it.
        const QString dice = q("Donde va la base de datos %1 hay %2 y no un fichero normal: %3. El programa no lo abre: "
                               "bórrelo y vuelva a intentarlo.")
                                 .arg(q(k.base), q(clase), lugar);
        QStringList ordenes{q("init")};
        if (k.calcular) ordenes << q("calcular");
        for (const QString& orden : ordenes) {
            SCOPED_TRACE(orden.toStdString());
            QStringList args{orden, datos};
            if (orden == q("calcular")) args << q("A1");
            const prueba::Ejecucion r = prueba::ejecutarVexcli(args);
            EXPECT_EQ(r.estado, 1) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(dice)) << r.err.toStdString();
            for (const char* vuelta : {"vexcli init", "ya tiene sus bases de datos"})
                EXPECT_FALSE((r.out + r.err).contains(q(vuelta))) << (r.out + r.err).toStdString();
        }
        // Nothing was written in the folder, and what stood there stays.
        const QStringList hay = QDir(datos).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(hay, QStringList{q(k.base)});
        if (k.clase == Clase::Carpeta) {
            ASSERT_TRUE(QDir(lugar).removeRecursively());
        } else {
            ASSERT_TRUE(QFile::remove(lugar));
        }
        const prueba::Ejecucion init = prueba::ejecutarVexcli({q("init"), datos});
        EXPECT_EQ(init.estado, 0) << init.err.toStdString();
        EXPECT_TRUE(QFileInfo(datos + q("GEN25.MDB")).isFile() && QFileInfo(datos + q("VEX25.MDB")).isFile());
    }
}

// A folder whose only content is a link named as one of its databases,
// pointing to a database elsewhere: "vexcli init" refuses it as every other
// order does, naming the link and where it points, before it makes
// anything: the other database is not made beside it, the link stays and
// the file it points to is not written.
TEST(EnlacesCarpetas, InitRechazaUnEnlaceEnLugarDeUnaBaseDeDatos) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    for (const char* base : {"VEX25.MDB", "GEN25.MDB"}) {
        SCOPED_TRACE(base);
        prueba::CarpetaPrueba c;
        const QString fuera = carpetaDatos(c) + q(base);  // a database of another folder
        const QByteArray antes = c.leer(q("Datos/") + q(base));
        const QString datos = carpetaPrivada(c, "Nueva") + q("/");
        ASSERT_TRUE(QFile::link(fuera, datos + q(base)));
        const prueba::Ejecucion r = prueba::ejecutarVexcli({q("init"), datos});
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(r.err, q("%1 es un enlace simbólico a %2: no se escribe a través de él. Ponga en su lugar la base de "
                           "datos misma y vuelva a intentarlo.\n")
                             .arg(datos + q(base), fuera));
        EXPECT_EQ(QDir(datos).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{q(base)});
        EXPECT_EQ(QFileInfo(datos + q(base)).symLinkTarget(), fuera);
        EXPECT_EQ(c.leer(q("Datos/") + q(base)), antes);
    }
}

// Every order that opens the data folder checks it as calcular does: a
// symbolic link in a database's place is refused and the file it points to
// is left untouched (never written through, never replaced by a plain file
// by a repair or a compaction), and a folder or a FIFO there is named with
// what to do, never with «vexcli init», which would refuse it too. Last
// year's folder of traspasar is checked the same way: a folder named
// GEN24.MDB is named as such, not said to be missing.
TEST(EnlacesCarpetas, CadaOrdenCompruebaLaCarpetaDeDatosIgual) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    enum class Lugar { Enlace, Carpeta, Fifo };
    const struct {
        const char* orden;
        std::function<QStringList(const prueba::CarpetaPrueba&, const QString& datos)> argumentos;
    } ordenes[] = {
        {"exportar", [](const prueba::CarpetaPrueba& c, const QString& d) {
             return QStringList{q("exportar"), d, q("A1"), q("--salida"), c.ruta(q("A1.VEX"))};
         }},
        {"importar", [](const prueba::CarpetaPrueba& c, const QString& d) {
             return QStringList{q("importar"), d, c.escribir(q("A1.VEX"), "")};
         }},
        {"traspasar", [](const prueba::CarpetaPrueba& c, const QString& d) {
             return QStringList{q("traspasar"), carpetaPrivada(c, "Anterior"), d};
         }},
        {"mantener --reparar", [](const prueba::CarpetaPrueba&, const QString& d) {
             return QStringList{q("mantener"), d, q("--reparar")};
         }},
        {"mantener --compactar", [](const prueba::CarpetaPrueba&, const QString& d) {
             return QStringList{q("mantener"), d, q("--compactar")};
         }},
        {"calcular", [](const prueba::CarpetaPrueba&, const QString& d) {
             return QStringList{q("calcular"), d, q("A1")};
         }},
    };
    const struct {
        const char* base;
        Lugar lugar;
        const char* dice;
    } lugares[] = {
        {"VEX25.MDB", Lugar::Enlace, "VEX25.MDB es un enlace simbólico a "},
        {"GEN25.MDB", Lugar::Enlace, "GEN25.MDB es un enlace simbólico a "},
        {"VEX25.MDB", Lugar::Carpeta, "Donde va la base de datos VEX25.MDB hay un directorio y no un fichero normal"},
        {"GEN25.MDB", Lugar::Fifo,
         "Donde va la base de datos GEN25.MDB hay una tubería con nombre (FIFO) y no un fichero normal"},
    };
    for (const auto& o : ordenes) {
        for (const auto& l : lugares) {
            SCOPED_TRACE(std::string(o.orden) + " " + l.dice);
            prueba::CarpetaPrueba c;
            const QString datos = carpetaDatos(c);
            empleado(datos);
            const QString lugar = datos + q(l.base);
            const QString fuera = carpetaPrivada(c, "fuera") + q("/") + q(l.base);
            QByteArray antes;
            if (l.lugar == Lugar::Enlace) {
                ASSERT_TRUE(QFile::rename(lugar, fuera));
                ASSERT_TRUE(QFile::link(fuera, lugar));
                antes = c.leer(q("fuera/") + q(l.base));
            } else {
                ASSERT_TRUE(QFile::remove(lugar));
                if (l.lugar == Lugar::Carpeta) {
                    ASSERT_TRUE(QDir().mkpath(lugar + q("/dentro")));
                } else {
                    ASSERT_EQ(::mkfifo(QFile::encodeName(lugar).constData(), 0600), 0);
                }
            }
            const prueba::Ejecucion r = prueba::ejecutarVexcli(o.argumentos(c, datos));
            EXPECT_EQ(r.estado, 1);
            EXPECT_TRUE(r.err.contains(q(l.dice))) << r.err.toStdString();
            EXPECT_FALSE(r.err.contains(q("vexcli init"))) << r.err.toStdString();
            if (l.lugar == Lugar::Enlace) {
                EXPECT_EQ(QFileInfo(lugar).symLinkTarget(), fuera) << "el enlace se ha sustituido";
                EXPECT_EQ(c.leer(q("fuera/") + q(l.base)), antes) << "escrito a través del enlace";
            }
        }
    }
    // Last year's folder with a folder named GEN24.MDB.
    prueba::CarpetaPrueba c;
    const QString datos = carpetaDatos(c);
    const QString anterior = carpetaPrivada(c, "Anterior");
    ASSERT_TRUE(QDir().mkpath(anterior + q("/GEN24.MDB/dentro")));
    const prueba::Ejecucion r = prueba::ejecutarVexcli({q("traspasar"), anterior, datos});
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(r.err.contains(q("Donde va la base de datos GEN24.MDB hay un directorio y no un fichero normal")))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(q("no está"))) << r.err.toStdString();
}
