// The program without windows: batch work, scripting and tests.
//
//   vexcli [--programa DIR] ORDEN [argumentos]
//
// Each order is one entry of the table below; its work lives in the
// libraries, this file only reads the arguments and prints.
#include "app/CalculoCarpeta.h"
#include "datamodel/Plantillas.h"
#include "maintenance/OrdenesMantenimiento.h"
#include "platform/Memoria.h"
#include "platform/Rutas.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

struct Salidas {
    QTextStream& out;
    QTextStream& err;
};

int ordenInit(const QStringList& args, Salidas& s) {
    if (args.size() != 1) {
        s.err << "uso: vexcli init CARPETA\n";
        return 2;
    }
    const QString carpeta = vex::rutas::conBarra(args.at(0));
    QStringList escritos;
    QString error;
    if (!vex::plantillas::copiarPlantillas(carpeta, vex::rutas::carpetaPrograma() + QStringLiteral("2025/"),
                                           &escritos, &error)) {
        s.err << error << '\n';
        return 1;
    }
    for (const QString& f : escritos)
        s.out << f << '\n';
    if (escritos.isEmpty())
        s.out << "La carpeta " << carpeta << " ya tiene sus bases de datos.\n";
    return 0;
}

int ordenCalcular(const QStringList& args, Salidas& s) {
    if (args.size() < 2) {
        s.err << "uso: vexcli calcular CARPETA CODIGO...\n";
        return 2;
    }
    if (const QString problema = vex::rutas::problemaCarpetaTemporal(); !problema.isEmpty()) {
        s.err << problema << '\n';
        return 1;
    }
    return vex::calc::CalcularCarpeta(args.at(0), args.mid(1), s.out, s.err);
}

int ordenTraspasar(const QStringList& args, Salidas& s) {
    QStringList posicionales;
    vex::ModoTraspaso modo = vex::ModoTraspaso::TodoExceptoImportes;
    bool noRepetir = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--solo-identificativos")) modo = vex::ModoTraspaso::SoloIdentificativos;
        else if (a == QLatin1String("--no-repetir")) noRepetir = true;
        else posicionales << a;
    }
    if (posicionales.size() < 2) {
        s.err << "uso: vexcli traspasar ANTERIOR CARPETA [CODIGO...] [--solo-identificativos] [--no-repetir]\n";
        return 2;
    }
    return vex::TraspasarCarpeta(posicionales.at(0), posicionales.at(1), posicionales.mid(2), modo, noRepetir, s.out,
                                 s.err);
}

int ordenMantener(const QStringList& args, Salidas& s) {
    const std::pair<const char*, vex::Mantenimiento> opciones[] = {{"--analizar", vex::Mantenimiento::Analizar},
                                                                   {"--reparar", vex::Mantenimiento::Reparar},
                                                                   {"--compactar", vex::Mantenimiento::Compactar}};
    if (args.size() == 2)
        for (const auto& [opcion, que] : opciones)
            if (args.at(1) == QLatin1String(opcion)) return vex::MantenerCarpeta(args.at(0), que, s.out, s.err);
    s.err << "uso: vexcli mantener CARPETA --analizar|--reparar|--compactar\n";
    return 2;
}

struct Orden {
    const char* nombre;
    const char* uso;
    int (*ejecutar)(const QStringList& args, Salidas& s);
};

const Orden kOrdenes[] = {
    {"init", "init CARPETA                  prepara CARPETA como carpeta de datos", ordenInit},
    {"calcular", "calcular CARPETA CODIGO...    calcula los códigos y escribe sus casillas", ordenCalcular},
    {"traspasar", "traspasar ANTERIOR CARPETA [CODIGO...] [--solo-identificativos] [--no-repetir]\n"
                  "                                traspasa los contribuyentes del ejercicio anterior", ordenTraspasar},
    {"mantener", "mantener CARPETA --analizar|--reparar|--compactar\n"
                 "                                analiza, repara o compacta las bases de datos", ordenMantener},
};

int uso(QTextStream& err) {
    err << "uso: vexcli [--programa CARPETA] <orden> [argumentos]\n";
    for (const Orden& o : kOrdenes)
        err << "  " << o.uso << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    vex::ConservarMemoriaLiberada();
    QTextStream out(stdout);
    QTextStream err(stderr);
    Salidas salidas{out, err};

    QStringList args = app.arguments().mid(1);
    if (args.size() >= 2 && args.at(0) == QLatin1String("--programa")) {
        vex::rutas::establecerCarpetaPrograma(args.at(1));
        args = args.mid(2);
    }
    if (args.isEmpty())
        return uso(err);
    const QString nombre = args.takeFirst();
    for (const Orden& o : kOrdenes)
        if (nombre == QLatin1String(o.nombre)) {
            // Every order reads the settings and marker files of the configuration folder.
            if (const QString problema = vex::rutas::problemaCarpetaConfiguracion(); !problema.isEmpty()) {
                err << problema << '\n';
                return 1;
            }
            return o.ejecutar(args, salidas);
        }
    err << "Orden desconocida: " << nombre << '\n';
    return uso(err);
}
