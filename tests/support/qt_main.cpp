// Test entry point. The tests of windows get a QApplication on the offscreen
// platform (set by CTest's environment, forced here too); the tests of logic
// a QCoreApplication, which starts in a third of the time and proves that
// the logic needs no window system.
#ifdef VEX_PRUEBAS_VENTANAS
#include <QApplication>
#include <QWidget>
#else
#include <QCoreApplication>
#endif
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>

namespace {

// The tests' scratch folders (QTemporaryDir, under TMPDIR) go to the
// system's memory file system when it has room and lets programs run from
// it: the databases the tests make are written through to the disk at every
// commit, and on a disk other work shares those waits were most of the
// suite's time. A TMPDIR of the caller is kept.
void carpetasDePruebaEnMemoria() {
    constexpr const char* kMemoria = "/dev/shm";
    constexpr unsigned long long kHuecoMinimo = 2ULL << 30;
    if (std::getenv("TMPDIR") || ::access(kMemoria, W_OK | X_OK) != 0) return;
    struct statvfs fs {};
    if (::statvfs(kMemoria, &fs) != 0 || (fs.f_flag & (ST_RDONLY | ST_NOEXEC)) != 0) return;
    if (static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < kHuecoMinimo) return;
    setenv("TMPDIR", kMemoria, 0);
}

// The program keeps its settings (QDV.INI) and Qt its own under the user's
// configuration folder: each test program gets one of its own, so that no
// test reads what another left there, nor writes the user's.
void configuracionPropia(const QTemporaryDir& carpeta) {
    if (carpeta.isValid()) setenv("XDG_CONFIG_HOME", carpeta.path().toLocal8Bit().constData(), 1);
}

#ifdef VEX_PRUEBAS_VENTANAS
// The tests of windows look at what windows hold and where their widgets
// stand, never at their pixels; painting every window into its offscreen
// buffer at each show and change was up to a third of their time. Windows
// are still painted where a test asks for a picture (grab, render), and all
// of them when VEX_CAPTURAS asks for pictures to look at.
class SinPintarVentanas : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        return (e->type() == QEvent::Expose || e->type() == QEvent::UpdateRequest) && esVentana(o);
    }

private:
    static bool esVentana(const QObject* o) {
        return o->isWindowType() || (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow());
    }
};
#endif

}  // namespace

int main(int argc, char** argv) {
    carpetasDePruebaEnMemoria();
    const QTemporaryDir configuracion;
    configuracionPropia(configuracion);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VEX_PROGRAMA", VEX_TEST_PROGRAMA, 0);
    setenv("VEX_TEST_FIXTURES", VEX_TEST_FIXTURES_DIR, 0);
    setenv("VEX_TEST_BIN", VEX_TEST_BIN_DIR, 0);
#ifdef VEX_PRUEBAS_VENTANAS
    QApplication app(argc, argv);
    SinPintarVentanas sinPintar;
    if (qEnvironmentVariableIsEmpty("VEX_CAPTURAS")) app.installEventFilter(&sinPintar);
#else
    QCoreApplication app(argc, argv);
#endif
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
