// The program without windows: batch work, scripting and tests.
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    err << "uso: vexcli <orden> [argumentos]\n";
    return 2;
}
