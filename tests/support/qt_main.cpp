// Test entry point. The tests of windows get a QApplication on the offscreen
// platform (set by CTest's environment, forced here too); the tests of logic
// a QCoreApplication, which starts in a third of the time and proves that
// the logic needs no window system.
#ifdef VEX_PRUEBAS_VENTANAS
#include <QApplication>
#else
#include <QCoreApplication>
#endif
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VEX_PROGRAMA", VEX_TEST_PROGRAMA, 0);
    setenv("VEX_TEST_FIXTURES", VEX_TEST_FIXTURES_DIR, 0);
    setenv("VEX_TEST_BIN", VEX_TEST_BIN_DIR, 0);
#ifdef VEX_PRUEBAS_VENTANAS
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
