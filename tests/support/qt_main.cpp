// Test entry point: a QApplication on the offscreen platform (set by CTest's
// environment, forced here too) so that widget tests and logic tests share it.
#include <QApplication>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VEX_PROGRAMA", VEX_TEST_PROGRAMA, 0);
    setenv("VEX_TEST_FIXTURES", VEX_TEST_FIXTURES_DIR, 0);
    setenv("VEX_TEST_BIN", VEX_TEST_BIN_DIR, 0);
    QApplication app(argc, argv);
    std::setlocale(LC_ALL, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
