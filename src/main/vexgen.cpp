// Build tool: writes the empty template databases and the reference database
// of the program's "2025/" folder from the schema.
//
//   vexgen DIR
#include "datamodel/Plantillas.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "uso: vexgen CARPETA\n";
        return 2;
    }
    QStringList escritos;
    QString error;
    if (!vex::plantillas::generarPlantillas(args.at(1), &escritos, &error)) {
        err << error << '\n';
        return 1;
    }
    for (const QString& f : escritos)
        out << f << '\n';
    return 0;
}
