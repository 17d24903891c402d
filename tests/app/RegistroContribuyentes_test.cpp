// What the calculation stores in the taxpayer register (the taxation of a
// taxpayer who can only file individually) reaches Contribuyentes only for a
// code whose calculation succeeded, and never a register that cannot take it.
#include "db/BaseDatos.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

void contribuyenteConTributacion(const prueba::HogarPrueba& h, const char* codigo, const char* tributacion) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                 {q("FechaNacimiento"), q("1980-05-10")},
                                 {q("ComunidadAutonoma"), q("01")},
                                 {q("TributacionIRPF"), q(tributacion)}});
}

void trabajoRegistrado(const prueba::HogarPrueba& h, const char* codigo, const QVariant& ingresos) {
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), ingresos},
                                       {q("Calcular"), q("Sí")}});
}

// True when the run printed lines of a return of `codigo`.
bool conDeclaracion(const prueba::SalidaCalculo& s, const char* codigo) {
    for (const QString& l : s.lineas)
        if (l.startsWith(q(codigo) + QLatin1Char('\t'))) return true;
    return false;
}

QString tributacionGuardada(const QString& datos, const char* codigo) {
    db::BaseDatos general;
    general.abrir(datos + q("GEN25.MDB"), db::Modo::SoloLectura);
    return general
        .valorEscalar(q("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"), {q(codigo)})
        .toString();
}

// A path another user must reach, and how (the modes of access()).
struct AccesoUsuario {
    QString ruta;
    int modo;
    const char* para;  // what it is for, in the skip's reason
};

// Why the user `uid` cannot reach one of `accesos` ("" when it reaches them
// all), tried in a child that becomes that user.
QString usuarioNoAlcanza(uid_t uid, gid_t gid, const std::vector<AccesoUsuario>& accesos) {
    std::vector<QByteArray> rutas;
    for (const AccesoUsuario& a : accesos) rutas.push_back(QFile::encodeName(a.ruta));
    const pid_t hijo = ::fork();
    if (hijo < 0) return q("no se ha podido comprobar a qué llega (fork)");
    if (hijo == 0) {
        // Only calls a forked child of a threaded program may make.
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(255);
        for (std::size_t i = 0; i < rutas.size(); ++i)
            if (::access(rutas[i].constData(), accesos[i].modo) != 0) ::_exit(static_cast<int>(i + 1));
        ::_exit(0);
    }
    int estado = 0;
    if (::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return q("no ha terminado la comprobación de a qué llega");
    const int r = WEXITSTATUS(estado);
    if (r == 0) return {};
    if (r == 255) return q("no se puede pasar a ese usuario");
    const AccesoUsuario& a = accesos[static_cast<std::size_t>(r - 1)];
    return q("no llega a %1 para %2").arg(a.ruta, QString::fromUtf8(a.para));
}

}  // namespace

// The taxpayer reader settles the individual taxation of a taxpayer without a
// spouse or children and stores "I"; with a child under 18 a joint return is
// possible and nothing is stored. A code whose calculation stops (an income
// that is not an amount) stores nothing either.
TEST(RegistroContribuyentes, SoloUnCodigoCalculadoGuardaSuTributacion) {
    struct Caso {
        const char* codigo;
        const char* antes;
        bool hijoMenor;
        bool importeValido;
        bool calculado;
        const char* despues;
    };
    const Caso casos[] = {
        // Without spouse row or children the modality is "I" and "I" is written over
        // whatever was stored (one-parent rule, then the reader's write of "I").
        {"T1", ".", false, true, true, "I"},
        {"T2", "C-Conjunta", false, true, true, "I"},
        // A child born 2015 is under 18: the modality stays blank, nothing is written.
        {"T3", ".", true, true, true, "."},
        // Two incomes of 9×10^14 euros, whose sum no amount holds, stop the
        // code: the register keeps its value.
        {"F1", ".", false, false, false, "."},
        {"F2", "C-Conjunta", false, false, false, "C-Conjunta"},
    };
    prueba::HogarPrueba h;
    QStringList codigos;
    for (const Caso& c : casos) {
        contribuyenteConTributacion(h, c.codigo, c.antes);
        if (c.importeValido) {
            trabajoRegistrado(h, c.codigo, importe(30000));
        } else {
            trabajoRegistrado(h, c.codigo, importe(9e14));
            trabajoRegistrado(h, c.codigo, importe(9e14));
        }
        if (c.hijoMenor)
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(c.codigo)},
                                     {q("Parentesco"), q("Hijo/a")},
                                     {q("FechaNacimiento"), q("2015-06-10")},
                                     {q("RentasAnuales"), importe(0)},
                                     {q("Perceptor"), q(".")},
                                     {q("ImprimeRenta"), q(".")},
                                     {q("Calcular"), q("Sí")}});
        codigos << q(c.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    EXPECT_EQ(s.estado, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(conDeclaracion(s, c.codigo), c.calculado) << s.errores.toStdString();
        EXPECT_EQ(tributacionGuardada(h.datos(), c.codigo), q(c.despues));
    }
}

// A general database that fails its integrity check is read for the
// calculation but never written: the code is calculated and a warning says
// why its taxation was not stored.
TEST(RegistroContribuyentes, RegistroDanadoNoSeEscribe) {
    prueba::HogarPrueba h;
    contribuyenteConTributacion(h, "D1", ".");
    trabajoRegistrado(h, "D1", importe(30000));
    const QString general = h.datos() + q("GEN25.MDB");
    qint64 pagina = 0;
    {
        // Pages of a table of its own at the end of the file: damaging the last
        // one leaves Contribuyentes readable.
        db::BaseDatos bd;
        bd.abrir(general);
        bd.ejecutar(q("CREATE TABLE \"Relleno\" (\"Dato\" BLOB)"));
        for (int i = 0; i < 40; ++i) bd.ejecutar(q("INSERT INTO \"Relleno\" VALUES (zeroblob(1500))"));
        pagina = bd.valorEscalar(q("PRAGMA page_size")).toLongLong();
    }
    {
        QFile f(general);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(f.size() - pagina));
        f.write(QByteArray(64, '\x7f'));
    }
    const prueba::SalidaCalculo s = h.calcular({q("D1")});
    EXPECT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_TRUE(conDeclaracion(s, "D1"));
    EXPECT_TRUE(s.errores.contains(q("D1: ATENCIÓN - La tributación individual no se ha guardado")) &&
                s.errores.contains(q("dañada")))
        << s.errores.toStdString();
    EXPECT_EQ(tributacionGuardada(h.datos(), "D1"), q("."));
}

// A data folder the user may only read is calculated all the same: the
// results go to the temporary database, the register keeps its value and a
// warning says so. Run by root, whom permissions do not stop, the
// calculation runs as the user "nobody".
TEST(RegistroContribuyentes, CarpetaDeSoloLecturaSeCalcula) {
    const QString vexcli = qEnvironmentVariable("VEX_TEST_BIN") + q("/vexcli");
    ASSERT_TRUE(QFileInfo(vexcli).isExecutable()) << "falta " << vexcli.toStdString();
    const passwd* nadie = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (::geteuid() == 0 && !nadie) GTEST_SKIP() << "Como root sin el usuario nobody los permisos no impiden escribir.";

    prueba::HogarPrueba h;
    contribuyenteConTributacion(h, "L1", ".");
    trabajoRegistrado(h, "L1", importe(30000));
    const QString carpeta = h.datos();
    const QString raiz = QDir::cleanPath(carpeta + q("/.."));
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    if (nadie) {
        // Folders of its own for nobody, inside a scratch folder it may cross.
        ::chmod(QFile::encodeName(raiz).constData(), 0711);
        for (const char* v : {"VEX_CONFIG", "VEX_TEMP"}) {
            const QString c = raiz + q("/nadie-") + q(v);
            ASSERT_TRUE(QDir().mkpath(c));
            ASSERT_EQ(::chown(QFile::encodeName(c).constData(), nadie->pw_uid, nadie->pw_gid), 0);
            ::chmod(QFile::encodeName(c).constData(), 0700);
            entorno.insert(q(v), c);
        }
    }
    for (const char* f : {"GEN25.MDB", "VEX25.MDB"})
        ASSERT_EQ(::chmod(QFile::encodeName(carpeta + q(f)).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(carpeta).constData(), 0555), 0);
    if (nadie) {
        // The build or the scratch folder may lie where nobody cannot go:
        // then the test cannot be run as it, which is no fault of the program.
        const QString motivo = usuarioNoAlcanza(
            nadie->pw_uid, nadie->pw_gid,
            {{vexcli, X_OK, "ejecutar vexcli"},
             {qEnvironmentVariable("VEX_PROGRAMA"), R_OK | X_OK, "leer la carpeta del programa"},
             {carpeta, R_OK | X_OK, "leer la carpeta de datos"},
             {carpeta + q("GEN25.MDB"), R_OK, "leer los datos"},
             {carpeta + q("VEX25.MDB"), R_OK, "leer los datos"},
             {entorno.value(q("VEX_CONFIG")), W_OK | X_OK, "escribir su configuración"},
             {entorno.value(q("VEX_TEMP")), W_OK | X_OK, "escribir sus temporales"}});
        if (!motivo.isEmpty()) {
            ::chmod(QFile::encodeName(carpeta).constData(), 0700);
            GTEST_SKIP() << "El usuario nobody " << motivo.toStdString() << ".";
        }
    }

    QProcess p;
    p.setProcessEnvironment(entorno);
    if (nadie) {
        const uid_t uid = nadie->pw_uid;
        const gid_t gid = nadie->pw_gid;
        p.setChildProcessModifier([uid, gid] {
            if (::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0) return;
            const char motivo[] = "no se ha podido pasar al usuario nobody\n";
            [[maybe_unused]] const ssize_t escrito = ::write(STDERR_FILENO, motivo, sizeof motivo - 1);
            ::_exit(77);
        });
    }
    p.start(vexcli, {q("calcular"), carpeta, q("L1")});
    const bool terminado = p.waitForFinished(60000);
    ::chmod(QFile::encodeName(carpeta).constData(), 0700);
    ASSERT_TRUE(terminado) << "vexcli no ha terminado: error " << p.error() << " de QProcess, "
                           << p.errorString().toStdString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "error " << p.error() << " de QProcess, "
                                                    << p.errorString().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(out.contains(q("L1\t"))) << out.toStdString();
    EXPECT_TRUE(err.contains(q("L1: ATENCIÓN - La tributación individual no se ha guardado")) &&
                err.contains(q("solo lectura")))
        << err.toStdString();
    EXPECT_EQ(tributacionGuardada(carpeta, "L1"), q("."));
}
