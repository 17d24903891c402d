// The program without windows: batch work, scripting and tests.
//
//   vexcli [--programa DIR] ORDEN [argumentos]
//
// Each order is one entry of the table below; its work lives in the
// libraries, this file only reads the arguments and prints.
//
// This source makes two programs. vexcli loads neither Qt Gui nor Qt
// Network: their libraries and those they bring (X11, GL, fonts, D-Bus,
// Kerberos...) would take the dynamic loader longer at every start than a
// whole calculation of one code. The orders that paint a document or talk to
// the agency are marked in the table with the library they need, and vexcli
// becomes (exec) vexcli-completo for them: this same source built with
// VEXCLI_COMPLETO, installed beside vexcli, which runs every order. Their
// code is in app/full, which only vexcli-completo links.
#include "app/BasesPrograma.h"
#include "app/CalculoCarpeta.h"
#include "app/InformeGananciaCarpeta.h"
#include "app/IntercambioCarpeta.h"
#include "app/PresentacionCarpeta.h"
#include "datamodel/Plantillas.h"
#include "maintenance/OrdenesMantenimiento.h"
#include "platform/Memoria.h"
#include "platform/Procesos.h"
#include "platform/Rutas.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

#ifdef VEXCLI_COMPLETO
#include "app/full/DatosFiscalesCarpeta.h"
#include "app/full/ImpresoCarpeta.h"
#include "app/full/ListadosCarpeta.h"
#include "app/full/ServiciosAEATCarpeta.h"
#include "app/full/TomaDatosCarpeta.h"

#include <QGuiApplication>
#else
#include <filesystem>
#endif

namespace {

struct Salidas {
    QTextStream& out;
    QTextStream& err;
    // Only read the arguments: an order that paints stops once they are
    // accepted (status 0), before its work; the program asks so before it
    // starts Qt Gui, which a refused order does not need.
    bool soloArgumentos = false;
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

#ifdef VEXCLI_COMPLETO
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
#endif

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

#ifdef VEXCLI_COMPLETO
int ordenValidar(const QStringList& args, Salidas& s) {
    vex::PedidoValidacion p;
    QStringList posicionales;
    bool bien = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"--borrador") p.borrador = true;
        else if (a == u"--salida" && i + 1 < args.size()) p.carpetaSalida = args.at(++i);
        else if (a == u"--idioma" && i + 1 < args.size()) p.idioma = args.at(++i);
        else if (a.startsWith(u"--")) bien = false;
        else posicionales << a;
    }
    if (!bien || posicionales.size() != 1 || p.carpetaSalida.isEmpty()) {
        s.err << "uso: vexcli validar FICHERO --salida CARPETA [--borrador] [--idioma ES|CA|GL|VA]\n";
        return 2;
    }
    p.fichero = posicionales.at(0);
    return vex::ValidarFicheroAEAT(p, s.out, s.err);
}

int ordenEnviar(const QStringList& args, Salidas& s) {
    vex::PedidoEnvio p;
    QStringList posicionales;
    bool bien = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == u"--certificado" && i + 1 < args.size()) p.certificado = args.at(++i);
        else if (a == u"--nrc" && i + 1 < args.size()) p.nrc = args.at(++i);
        else if (a.startsWith(u"--")) bien = false;
        else posicionales << a;
    }
    if (!bien || posicionales.size() != 3 || p.certificado.isEmpty()) {
        s.err << "uso: vexcli enviar CARPETA CODIGO FICHERO --certificado FICHERO.p12 [--nrc NRC]\n"
                 "     (la contraseña del certificado, en la primera línea de la entrada estándar)\n";
        return 2;
    }
    p.carpetaDatos = posicionales.at(0);
    p.codigo = posicionales.at(1);
    p.fichero = posicionales.at(2);
    if (const QString problema = vex::rutas::problemaCarpetaTemporal(); !problema.isEmpty()) {
        s.err << problema << '\n';
        return 1;
    }
    return vex::EnviarDeclaracion(p, s.out, s.err);
}
#endif

int ordenTraspasar(const QStringList& args, Salidas& s) {
    QStringList posicionales;
    vex::ModoTraspasoEjercicio modo = vex::ModoTraspasoEjercicio::TodoExceptoImportes;
    bool reemplazar = false;
    bool opcionDesconocida = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--solo-identificativos")) modo = vex::ModoTraspasoEjercicio::SoloIdentificativos;
        else if (a == QLatin1String("--reemplazar")) reemplazar = true;
        else if (a.startsWith(QLatin1String("--"))) opcionDesconocida = true;
        else posicionales << a;
    }
    if (posicionales.size() < 2 || opcionDesconocida) {
        s.err << "uso: vexcli traspasar ANTERIOR CARPETA [CODIGO...] [--solo-identificativos] [--reemplazar]\n";
        return 2;
    }
    return vex::TraspasarCarpeta(posicionales.at(0), posicionales.at(1), posicionales.mid(2), modo, reemplazar, s.out,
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

// The options "--nombre valor" of an order after its fixed arguments; false
// when one is unknown or lacks its value.
bool leerOpciones(const QStringList& args, int fijos, const QStringList& nombres, QMap<QString, QString>& valores) {
    for (int i = fijos; i < args.size(); i += 2) {
        if (!nombres.contains(args.at(i)) || i + 1 >= args.size()) return false;
        valores.insert(args.at(i), args.at(i + 1));
    }
    return true;
}

#ifdef VEXCLI_COMPLETO
int ordenListado(const QStringList& args, Salidas& s) {
    QMap<QString, QString> o;
    if (args.size() < 3 ||
        !leerOpciones(args, 1, {QStringLiteral("--desde"), QStringLiteral("--hasta"), QStringLiteral("--salida")}, o) ||
        o.value(QStringLiteral("--salida")).isEmpty()) {
        s.err << "uso: vexcli listado CARPETA [--desde CODIGO] [--hasta CODIGO] --salida FICHERO.pdf\n";
        return 2;
    }
    if (s.soloArgumentos) return 0;
    return vex::ListadoCarpeta(args.at(0), o.value(QStringLiteral("--desde")), o.value(QStringLiteral("--hasta")),
                               o.value(QStringLiteral("--salida")), s.out, s.err);
}

int ordenPendientes(const QStringList& args, Salidas& s) {
    QMap<QString, QString> o;
    if (args.size() != 3 || !leerOpciones(args, 1, {QStringLiteral("--salida")}, o)) {
        s.err << "uso: vexcli pendientes CARPETA --salida FICHERO.pdf\n";
        return 2;
    }
    if (s.soloArgumentos) return 0;
    return vex::PendientesCarpeta(args.at(0), o.value(QStringLiteral("--salida")), s.out, s.err);
}

int ordenFicha(const QStringList& args, Salidas& s) {
    QMap<QString, QString> o;
    if (args.size() != 4 || !leerOpciones(args, 2, {QStringLiteral("--salida")}, o)) {
        s.err << "uso: vexcli ficha CARPETA CODIGO --salida FICHERO.pdf\n";
        return 2;
    }
    if (s.soloArgumentos) return 0;
    return vex::FichaCarpeta(args.at(0), args.at(1), o.value(QStringLiteral("--salida")), s.out, s.err);
}

int ordenImpreso(const QStringList& argumentos, Salidas& s) {
    vex::PeticionImpreso p;
    QStringList args = argumentos;
    p.importar = args.removeAll(QStringLiteral("--importar")) > 0;
    QMap<QString, QString> o;
    if (args.size() != 8 ||
        !leerOpciones(args, 2, {QStringLiteral("--modelo"), QStringLiteral("--tipo"), QStringLiteral("--salida")}, o)) {
        s.err << "uso: vexcli impreso CARPETA CODIGO --modelo 102|108 --tipo T [--importar] --salida FICHERO.pdf\n";
        return 2;
    }
    if (s.soloArgumentos) return 0;
    p.carpetaDatos = args.at(0);
    p.codigo = args.at(1);
    p.modelo = o.value(QStringLiteral("--modelo"));
    p.tipo = o.value(QStringLiteral("--tipo"));
    p.salida = o.value(QStringLiteral("--salida"));
    return vex::ImpresoCarpeta(p, s.out, s.err);
}
#endif

int ordenInformeGanancia(const QStringList& args, Salidas& s) {
    QMap<QString, QString> o;
    if (args.size() != 5 || !leerOpciones(args, 3, {QStringLiteral("--salida")}, o)) {
        s.err << "uso: vexcli informeganancia CARPETA CODIGO CONTADOR --salida FICHERO.rtf\n";
        return 2;
    }
    return vex::InformeGananciaCarpeta(args.at(0), args.at(1), args.at(2), o.value(QStringLiteral("--salida")), s.out,
                                       s.err);
}

#ifdef VEXCLI_COMPLETO
int ordenTomaDatos(const QStringList& args, Salidas& s) {
    vex::PedidoTomaDatos p;
    if (const int estado = vex::LeerPedidoTomaDatos(args, p, s.err)) return estado;
    if (s.soloArgumentos) return 0;
    return vex::TomaDatosCarpeta(p, s.out, s.err);
}
#endif

// What an order needs beyond Qt Core; the orders that need Qt Gui or Qt
// Network run in vexcli-completo.
enum class Bibliotecas { SoloCore, Gui, Red };

struct Orden {
    const char* nombre;
    const char* uso;
    int (*ejecutar)(const QStringList& args, Salidas& s);  // null in vexcli for an order it hands over
    Bibliotecas bibliotecas = Bibliotecas::SoloCore;
};

// Marks an order of the table as one of vexcli-completo: CON_GUI for those
// that paint a document (on the offscreen platform), CON_RED for those that
// use the agency's services.
#ifdef VEXCLI_COMPLETO
#define CON_GUI(ejecutar) ejecutar, Bibliotecas::Gui
#define CON_RED(ejecutar) ejecutar, Bibliotecas::Red
#else
#define CON_GUI(ejecutar) nullptr, Bibliotecas::Gui
#define CON_RED(ejecutar) nullptr, Bibliotecas::Red
#endif

const Orden kOrdenes[] = {
    {"init", "init CARPETA                  prepara CARPETA como carpeta de datos", ordenInit},
    {"calcular", "calcular CARPETA CODIGO...    calcula los códigos y escribe sus casillas", ordenCalcular},
    {"datosfiscales", "datosfiscales CARPETA CODIGO FICHERO [--conyuge FICHERO] [--solo-aeat]\n"
                      "                                importa los datos fiscales de la AEAT del código",
     CON_RED(ordenDatosFiscales)},
    {"exportar", "exportar CARPETA CODIGO... --salida DESTINO\n"
                 "                                escribe el fichero de intercambio de cada código", ordenExportar},
    {"importar", "importar CARPETA FICHERO      importa el código que lleva el fichero de intercambio", ordenImportar},
    {"presentar", "presentar CARPETA CODIGO... --modelo 100|714 --salida CARPETA [--fecha DD/MM/AAAA]\n"
                  "                                escribe los ficheros de presentación debidos", ordenPresentar},
    {"validar", "validar FICHERO --salida CARPETA [--borrador] [--idioma ES|CA|GL|VA]\n"
                "                                valida el fichero en la AEAT y guarda su respuesta",
     CON_RED(ordenValidar)},
    {"enviar", "enviar CARPETA CODIGO FICHERO --certificado FICHERO.p12 [--nrc NRC]\n"
               "                                presenta el fichero en la AEAT (contraseña por la entrada estándar)",
     CON_RED(ordenEnviar)},
    {"traspasar", "traspasar ANTERIOR CARPETA [CODIGO...] [--solo-identificativos] [--reemplazar]\n"
                  "                                traspasa los contribuyentes del ejercicio anterior; un código con\n"
                  "                                datos de este ejercicio sólo se sustituye con --reemplazar",
     ordenTraspasar},
    {"mantener", "mantener CARPETA --analizar|--reparar|--compactar\n"
                 "                                analiza, repara o compacta las bases de datos", ordenMantener},
    {"listado", "listado CARPETA [--desde C] [--hasta C] --salida F.pdf   resultado de las declaraciones",
     CON_GUI(ordenListado)},
    {"pendientes", "pendientes CARPETA --salida F.pdf   importes pendientes de compensar", CON_GUI(ordenPendientes)},
    {"ficha", "ficha CARPETA CODIGO --salida F.pdf   ficha del contribuyente", CON_GUI(ordenFicha)},
    {"impreso", "impreso CARPETA CODIGO --modelo 102|108 --tipo T [--importar] --salida F.pdf\n"
                "                                las hojas del modelo con sus importes", CON_GUI(ordenImpreso)},
    {"informeganancia", "informeganancia CARPETA CODIGO CONTADOR --salida FICHERO.rtf\n"
                        "                                escribe el informe del cálculo de una ganancia patrimonial",
     ordenInformeGanancia},
    {"tomadatos", "tomadatos --pantallas LISTA [--autonomia N] [--copias N] --salida F.pdf\n"
                  "                                hojas en blanco de toma previa de datos", CON_GUI(ordenTomaDatos)},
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

// Where the order's name is on the command line (after "--programa DIR").
int posicionOrden(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == "--programa" ? 3 : 1;
}

// The order named on the command line (null when none or unknown).
const Orden* ordenPedida(int argc, char** argv) {
    const int i = posicionOrden(argc, argv);
    if (i >= argc) return nullptr;
    for (const Orden& o : kOrdenes)
        if (argv[i] == std::string_view(o.nombre)) return &o;
    return nullptr;
}

#ifdef VEXCLI_COMPLETO
// Whether Qt Gui could take `arg` for one of its own options (-platform,
// --reverse...), which it removes before the order reads its arguments: any
// word after one or two dashes that is no option of the painting orders.
bool opcionDeQt(std::string_view arg) {
    static constexpr std::string_view kDeLasOrdenes[] = {"--desde",  "--hasta",  "--salida", "--pantallas", "--autonomia",
                                                         "--copias", "--modelo", "--tipo",   "--importar"};
    if (!arg.starts_with('-')) return false;
    const std::string_view palabra = arg.substr(arg.starts_with("--") ? 2 : 1);
    return !palabra.empty() && std::isalpha(static_cast<unsigned char>(palabra.front())) &&
           std::find(std::begin(kDeLasOrdenes), std::end(kDeLasOrdenes), arg) == std::end(kDeLasOrdenes);
}

// Whether `orden` takes the arguments that follow its name; what it would
// say of them is left for its run. Arguments Qt Gui may read for itself are
// left for it to read first, as always.
bool argumentosAceptados(const Orden& orden, int argc, char** argv) {
    QStringList args;
    for (int i = posicionOrden(argc, argv) + 1; i < argc; ++i) {
        if (opcionDeQt(argv[i])) return true;
        args << QString::fromLocal8Bit(argv[i]);
    }
    QString nada;
    QTextStream out(&nada), err(&nada);
    Salidas soloLeer{out, err, true};
    return orden.ejecutar(args, soloLeer) == 0;
}

// The orders that paint a document run on Qt Gui's offscreen platform,
// without a display; one whose arguments are refused needs no more than Qt
// Core to say so, which starts in a fraction of the time.
std::unique_ptr<QCoreApplication> crearAplicacion(int& argc, char** argv) {
    if (const Orden* o = ordenPedida(argc, argv);
        o && o->bibliotecas == Bibliotecas::Gui && argumentosAceptados(*o, argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
#else
std::unique_ptr<QCoreApplication> crearAplicacion(int& argc, char** argv) {
    return std::make_unique<QCoreApplication>(argc, argv);
}

// vexcli becomes vexcli-completo for an order it does not run: the program
// beside this executable (its real path, so a link to vexcli elsewhere still
// finds it; never through PATH), with the same arguments and the same
// process, so that standard input (the passphrase of "enviar"), the output
// and the exit status are that program's own. Returns only when it cannot.
int delegar(const Orden& orden, char** argv) {
    std::error_code error;
    const std::filesystem::path completo =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / VEXCLI_PROGRAMA_COMPLETO;
    if (!error) {
        execv(completo.c_str(), argv);
        error.assign(errno, std::generic_category());
    }
    const QString programa = QString::fromStdString(completo.string());
    const QString nombre = QLatin1String(orden.nombre);
    QTextStream err(stderr);
    if (error == std::errc::no_such_file_or_directory)
        err << QStringLiteral("Falta el programa %1, que hace la orden «%2»: instálelo junto a vexcli.")
                   .arg(programa, nombre);
    else
        err << QStringLiteral("No se puede ejecutar el programa %1, que hace la orden «%2»: %3.")
                   .arg(programa, nombre, QString::fromLocal8Bit(std::strerror(error.value())));
    err << '\n';
    return 1;
}
#endif

int uso(QTextStream& err) {
    err << "uso: vexcli [--programa CARPETA] <orden> [argumentos]\n";
    for (const Orden& o : kOrdenes)
        err << "  " << o.uso << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // What Qt says of itself is no output of an order.
    vex::SoloMensajesGravesDeQt();
#ifndef VEXCLI_COMPLETO
    if (const Orden* o = ordenPedida(argc, argv); o && o->bibliotecas != Bibliotecas::SoloCore)
        return delegar(*o, argv);
#endif
    const bool cerrada = salidaCerrada();
    const std::unique_ptr<QCoreApplication> app = crearAplicacion(argc, argv);
    vex::ConservarMemoriaLiberada();
    QTextStream out(stdout);
    QTextStream err(stderr);
    Salidas salidas{out, err};
    // An order that waits for another program's opening of the temporary
    // database says so, once each time it waits.
    vex::InstalarAvisoEsperaBDTemp([&err, dicho = false](const QString& texto) mutable {
        if (texto.isEmpty() || dicho) {
            dicho = !texto.isEmpty();
            return;
        }
        dicho = true;
        err << texto << '\n';
        err.flush();
    });

    QStringList args = QCoreApplication::arguments().mid(1);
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
