// The desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vex2025"));
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Renta y Patrimonio 2024"));
    ventana.show();
    return app.exec();
}
