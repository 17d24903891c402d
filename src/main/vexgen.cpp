// Build tool: writes the empty template databases and the reference database
// of the program's "2025/" folder from the schema, the reference database
// with the module parameters and the master listing's blocks of the data
// files given.
//
//   vexgen DIR [--modulos FILE] [--listados FILE]
#include "datamodel/Plantillas.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    QString modulos, listados;
    // "--help" or any other option in the folder's place names no folder:
    // nothing is created.
    bool bien = args.size() >= 2 && args.size() % 2 == 0 && !args.at(1).startsWith(u'-');
    for (int i = 2; bien && i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--modulos")) modulos = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--listados")) listados = args.at(i + 1);
        else bien = false;
    }
    if (!bien) {
        err << "uso: vexgen CARPETA [--modulos FICHERO] [--listados FICHERO]\n";
        return 2;
    }
    QStringList escritos;
    QString error;
    if (!vex::plantillas::generarPlantillas(args.at(1), &escritos, &error, modulos, listados)) {
        err << error << '\n';
        return 1;
    }
    for (const QString& f : escritos)
        out << f << '\n';
    return 0;
}
