// Build tool: writes the empty template databases and the reference database
// of the program's "2025/" folder from the schema, the reference database
// with the module parameters of the data file given.
//
//   vexgen DIR [--modulos FILE]
#include "datamodel/Plantillas.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    const bool conModulos = args.size() == 4 && args.at(2) == QLatin1String("--modulos");
    if (args.size() != 2 && !conModulos) {
        err << "uso: vexgen CARPETA [--modulos FICHERO]\n";
        return 2;
    }
    QStringList escritos;
    QString error;
    if (!vex::plantillas::generarPlantillas(args.at(1), &escritos, &error, conModulos ? args.at(3) : QString())) {
        err << error << '\n';
        return 1;
    }
    for (const QString& f : escritos)
        out << f << '\n';
    return 0;
}
