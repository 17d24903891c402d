// The program without windows: batch work, scripting and tests.
//
//   vexcli [--programa DIR] ORDEN [argumentos]
//
// Each order is one entry of the table below; its work lives in the
// libraries, this file only reads the arguments and prints.
#include "app/CalculoCarpeta.h"
#include "app/DatosFiscalesCarpeta.h"
#include "app/IntercambioCarpeta.h"
#include "app/PresentacionCarpeta.h"
#include "datamodel/Plantillas.h"
#include "platform/Memoria.h"
#include "platform/Rutas.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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

int ordenDatosFiscales(const QStringList& args, Salidas& s) {
    vex::PeticionDatosFiscales p;
    QStringList posicionales;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--conyuge") && i + 1 < args.size())
            p.ficheroConyuge = args.at(++i);
        else if (args.at(i) == QLatin1String("--solo-aeat"))
            p.soloAeat = true;
        else
            posicionales << args.at(i);
    }
    if (posicionales.size() != 3) {
        s.err << "uso: vexcli datosfiscales CARPETA CODIGO FICHERO [--conyuge FICHERO] [--solo-aeat]\n";
        return 2;
    }
    p.carpetaDatos = posicionales.at(0);
    p.codigo = posicionales.at(1);
    p.ficheroDeclarante = posicionales.at(2);
    return vex::ImportarDatosFiscalesCarpeta(p, s.out, s.err);
}

int ordenExportar(const QStringList& args, Salidas& s) {
    QStringList resto = args;
    const qsizetype i = resto.indexOf(QStringLiteral("--salida"));
    if (i < 0 || i + 1 >= resto.size() || resto.size() < 4) {
        s.err << "uso: vexcli exportar CARPETA CODIGO... --salida DESTINO\n";
        return 2;
    }
    const QString salida = resto.at(i + 1);
    resto.remove(i, 2);
    return vex::ExportarCarpeta(resto.at(0), resto.mid(1), salida, s.out, s.err);
}

int ordenImportar(const QStringList& args, Salidas& s) {
    if (args.size() != 2) {
        s.err << "uso: vexcli importar CARPETA FICHERO\n";
        return 2;
    }
    return vex::ImportarCarpeta(args.at(0), args.at(1), s.out, s.err);
}

int ordenPresentar(const QStringList& args, Salidas& s) {
    const auto uso = [&] {
        s.err << "uso: vexcli presentar CARPETA CODIGO... --modelo 100|714 --salida CARPETA [--fecha DD/MM/AAAA]\n";
        return 2;
    };
    vex::PedidoPresentacion pedido;
    QString modelo;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        QString* opcion = a == u"--modelo" ? &modelo
                          : a == u"--salida" ? &pedido.carpetaSalida
                          : a == u"--fecha"  ? &pedido.fechaDeclaracion
                                             : nullptr;
        if (!opcion) {
            if (pedido.carpetaDatos.isEmpty()) pedido.carpetaDatos = a;
            else pedido.codigos << a;
            continue;
        }
        if (++i >= args.size()) return uso();
        *opcion = args.at(i);
    }
    if (pedido.carpetaDatos.isEmpty() || pedido.codigos.isEmpty() || modelo.isEmpty() || pedido.carpetaSalida.isEmpty())
        return uso();
    if (modelo == u"100") pedido.modelo = vex::presentacion::Modelo::Renta100;
    else if (modelo == u"714") pedido.modelo = vex::presentacion::Modelo::Patrimonio714;
    else {
        s.err << QStringLiteral("El modelo «%1» no se presenta con este programa: ha de ser 100 o 714.").arg(modelo) << '\n';
        return 1;
    }
    if (const QString problema = vex::rutas::problemaCarpetaTemporal(); !problema.isEmpty()) {
        s.err << problema << '\n';
        return 1;
    }
    return vex::PresentarCarpeta(pedido, s.out, s.err);
}

struct Orden {
    const char* nombre;
    const char* uso;
    int (*ejecutar)(const QStringList& args, Salidas& s);
};

const Orden kOrdenes[] = {
    {"init", "init CARPETA                  prepara CARPETA como carpeta de datos", ordenInit},
    {"calcular", "calcular CARPETA CODIGO...    calcula los códigos y escribe sus casillas", ordenCalcular},
    {"datosfiscales", "datosfiscales CARPETA CODIGO FICHERO [--conyuge FICHERO] [--solo-aeat]\n"
                      "                                importa los datos fiscales de la AEAT del código",
     ordenDatosFiscales},
    {"exportar", "exportar CARPETA CODIGO... --salida DESTINO\n"
                 "                                escribe el fichero de intercambio de cada código", ordenExportar},
    {"importar", "importar CARPETA FICHERO      importa el código que lleva el fichero de intercambio", ordenImportar},
    {"presentar", "presentar CARPETA CODIGO... --modelo 100|714 --salida CARPETA [--fecha DD/MM/AAAA]\n"
                  "                                escribe los ficheros de presentación debidos", ordenPresentar},
};

// A standard output that was closed when the program started: /dev/null
// takes its place, so that no file the program opens (a database) becomes
// the output, and the run ends saying that nothing could be written.
bool salidaCerrada() {
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
    const int nulo = ::open("/dev/null", O_WRONLY);
    if (nulo >= 0 && nulo != STDOUT_FILENO) {
        ::dup2(nulo, STDOUT_FILENO);
        ::close(nulo);
    }
    return true;
}

// The exit status once the output is written out: a write that failed (a
// full disk, a closed output) is said on standard error and is no success.
int conSalidaEscrita(int estado, bool cerrada, QTextStream& out, QTextStream& err) {
    errno = 0;
    out.flush();
    const bool flujo = out.status() == QTextStream::Ok;
    const bool escrita = std::fflush(stdout) == 0 && flujo && !std::ferror(stdout);
    if (escrita && !cerrada) return estado;
    QString motivo = cerrada ? QStringLiteral("la salida estándar está cerrada")
                     : errno ? QString::fromLocal8Bit(std::strerror(errno))
                             : QString();
    if (motivo.isEmpty() && out.device()) motivo = out.device()->errorString();
    err << "No se ha podido escribir la salida del programa: " << motivo << ".\n";
    err.flush();
    return estado == 0 ? 1 : estado;
}

int uso(QTextStream& err) {
    err << "uso: vexcli [--programa CARPETA] <orden> [argumentos]\n";
    for (const Orden& o : kOrdenes)
        err << "  " << o.uso << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const bool cerrada = salidaCerrada();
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
            return conSalidaEscrita(o.ejecutar(args, salidas), cerrada, out, err);
        }
    err << "Orden desconocida: " << nombre << '\n';
    return uso(err);
}
