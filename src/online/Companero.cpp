#include "online/Companero.h"

#include "base/Textos.h"
#include "calc/common/Persona.h"
#include "online/DatosFiscalesInt.h"
#include "platform/Ficheros.h"
#include "platform/ServicioMensajes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace vex::companero {

namespace {

// The switches of each mode, in the order they are given.
struct Interruptores {
    const char* modo;
    const char* letras;
    bool esperar;
};
Interruptores interruptores(Modo m) {
    switch (m) {
    case Modo::Presentacion100: return {"0", "ENDR", false};
    case Modo::VerDatosFiscales: return {"1", "ENRC", false};
    case Modo::DatosFiscales: return {"2", "ENRFVC", true};
    case Modo::NumeroReferencia: return {"3", "ECNDXI", false};
    case Modo::Consulta: return {"4", "ECNR", false};
    case Modo::Presentacion714: return {"6", "ENR", false};
    case Modo::PaginaLocal: return {"7", "F", false};
    case Modo::EnvioSoporte: return {"EXP", "FS", true};
    }
    return {"", "", false};
}

constexpr Modo kModos[] = {Modo::Presentacion100, Modo::VerDatosFiscales, Modo::DatosFiscales,
                           Modo::NumeroReferencia, Modo::Consulta, Modo::Presentacion714,
                           Modo::PaginaLocal, Modo::EnvioSoporte};

// The values that identify the person or release its data.
bool secreto(QChar letra) { return QStringLiteral("NRDXI").contains(letra); }

bool esInterruptor(QChar letra) { return QStringLiteral("ENRDFVCXIS").contains(letra); }

// Where the value of a switch is kept; null for V, always empty, and for a
// letter that is no switch.
QString* campo(QChar letra, Valores& v) {
    switch (letra.unicode()) {
    case u'E': return &v.ejercicio;
    case u'N': return &v.nif;
    case u'R': return &v.referencia;
    case u'D': return &v.fecha;
    case u'F': return &v.fichero;
    case u'C': return &v.persona;
    case u'X': return &v.importe;
    case u'I': return &v.iban;
    case u'S': return &v.nombreServidor;
    default: return nullptr;
    }
}

QString valorDe(QChar letra, Valores v) {
    const QString* c = campo(letra, v);
    return c ? *c : QString();
}

// "/L=" at `i` of `texto`, L a letter.
bool empiezaInterruptor(const QString& texto, qsizetype i = 0) {
    return texto.size() >= i + 3 && texto[i] == u'/' && texto[i + 1].isLetter() && texto[i + 2] == u'=';
}

// The switches of the arguments as "L=value" texts, in order.
QStringList interruptoresDe(const QStringList& argumentos) {
    QStringList r;
    for (const QString& argumento : argumentos) {
        qsizetype desde = 0;
        for (qsizetype i = 0; i <= argumento.size(); ++i) {
            const bool corte = i == argumento.size() || (argumento[i] == u',' && empiezaInterruptor(argumento, i + 1));
            if (!corte) continue;
            QString trozo = argumento.mid(desde, i - desde);
            desde = i + 1;
            if (empiezaInterruptor(trozo))
                r << trozo.mid(1);
            else if (!r.isEmpty())
                r.last() += u' ' + trozo;  // a value split at a blank
            else if (!trozo.isEmpty())
                r << trozo;
        }
    }
    return r;
}

// Waits for the companion to end, repainting the program's windows but
// taking no input meanwhile; `esperaMs` at most when it is not negative.
// True when it ended.
bool esperarFin(QProcess& p, int esperaMs = -1) {
    if (p.state() == QProcess::NotRunning) return true;
    QEventLoop bucle;
    QObject::connect(&p, &QProcess::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &bucle, [&bucle, &p](QProcess::ProcessError) {
        if (p.state() == QProcess::NotRunning) bucle.quit();
    });
    QTimer plazo;
    plazo.setSingleShot(true);
    QObject::connect(&plazo, &QTimer::timeout, &bucle, &QEventLoop::quit);
    if (esperaMs >= 0) plazo.start(esperaMs);
    if (p.state() != QProcess::NotRunning) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    return p.state() == QProcess::NotRunning;
}

// The end of what a waiting companion said on its standard error: enough
// to tell the user why it stopped.
QString ultimasLineas(const QByteArray& salida) {
    constexpr qsizetype kMaximo = 1500;
    QString t = QString::fromUtf8(salida).trimmed();
    return t.size() > kMaximo ? QStringLiteral("...") + t.right(kMaximo) : t;
}

// How a companion that has ended finished: normally or not, its exit code
// and the end of what it said on standard error.
FinCompanero finDelCompanero(QProcess& p) {
    FinCompanero fin;
    fin.salidaError = ultimasLineas(p.readAllStandardError());
    fin.codigo = p.exitCode();
    fin.estado = p.exitStatus() == QProcess::NormalExit ? FinCompanero::Estado::Terminado : FinCompanero::Estado::Anomalo;
    return fin;
}

// Starts a waiting mode and waits for its end.
FinCompanero esperarCompanero(const QString& programa, const Arranque& a) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    p.start(programa, a.argumentos);
    if (!p.waitForStarted(-1)) return {};
    p.write(a.entrada);
    p.closeWriteChannel();
    esperarFin(p);
    return finDelCompanero(p);
}

// A mode that shows a page ends once it has handed the page to the
// desktop's browser, or said why it could not: it is waited for that long
// at most, so that a failure reaches the user; one that takes longer goes
// on by itself. Its input comes from a private file, gone as soon as it
// has started.
FinCompanero iniciarCompanero(const QString& programa, const Arranque& a, int esperaMs) {
    FinCompanero fin;
    QTemporaryFile entrada(DirectorioTemporal() + QStringLiteral("companero-XXXXXX"));
    if (!entrada.open() || entrada.write(a.entrada) != a.entrada.size() || !entrada.flush()) {
        fin.salidaError = QStringLiteral("No se puede escribir en la carpeta temporal ") + DirectorioTemporal() +
                          QLatin1Char('.');
        return fin;
    }
    auto* p = new QProcess(QCoreApplication::instance());
    p->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    p->setStandardInputFile(entrada.fileName());
    p->start(programa, a.argumentos);
    const bool iniciado = p->waitForStarted(-1);
    entrada.remove();
    if (!iniciado) {
        delete p;
        return fin;
    }
    if (!esperarFin(*p, esperaMs)) {
        // Owned by nobody from here on: the application's end would delete
        // it, and a QProcess deleted kills its program.
        p->setParent(nullptr);
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        fin.estado = FinCompanero::Estado::Terminado;
        return fin;
    }
    fin = finDelCompanero(*p);
    delete p;
    return fin;
}

}  // namespace

QString ProgramaCompanero(const QString& carpetaPrograma) {
    return carpetaPrograma + QStringLiteral("VisorWebN2025.Exe");
}

Arranque PrepararArranque(Modo modo, const Valores& valores) {
    const Interruptores i = interruptores(modo);
    Arranque a;
    a.esperar = i.esperar;
    a.argumentos << QStringLiteral("/Z=") + QLatin1String(i.modo);
    for (const char* l = i.letras; *l; ++l) {
        const QChar letra = QLatin1Char(*l);
        // A line break would make one value two lines.
        QString valor = valorDe(letra, valores);
        valor.remove(u'\r').remove(u'\n');
        if (secreto(letra))
            a.entrada += (QString(letra) + u'=' + valor + u'\n').toUtf8();
        else
            a.argumentos << QStringLiteral("/") + letra + u'=' + valor;
    }
    return a;
}

std::optional<Orden> LeerArgumentos(const QStringList& argumentos, QString* error) {
    const QStringList lista = interruptoresDe(argumentos);
    Orden orden;
    const QString primero = lista.value(0);
    const auto modo = std::find_if(std::begin(kModos), std::end(kModos), [&primero](Modo m) {
        return primero.compare(QStringLiteral("Z=") + QLatin1String(interruptores(m).modo), Qt::CaseInsensitive) == 0;
    });
    if (modo == std::end(kModos)) {
        *error = QStringLiteral("El primer argumento ha de ser el modo: /Z=0, 1, 2, 3, 4, 6, 7 o EXP.");
        return std::nullopt;
    }
    orden.modo = *modo;
    for (const QString& i : lista.mid(1)) {
        const QChar letra = i.isEmpty() ? QChar() : i[0].toUpper();
        if (i.size() < 2 || i[1] != u'=' || !esInterruptor(letra)) {
            *error = QStringLiteral("Argumento desconocido: %1").arg(i);
            return std::nullopt;
        }
        if (QString* c = campo(letra, orden.valores)) *c = i.mid(2);
    }
    return orden;
}

bool TomaEntrada(Modo modo) {
    for (const char* l = interruptores(modo).letras; *l; ++l)
        if (secreto(QLatin1Char(*l))) return true;
    return false;
}

void LeerEntrada(const QByteArray& entrada, Valores& valores) {
    for (const QByteArray& linea : entrada.split('\n')) {
        const QString t = QString::fromUtf8(linea).remove(u'\r');
        if (t.size() < 2 || t[1] != u'=' || !secreto(t[0])) continue;
        *campo(t[0], valores) = t.mid(2);
    }
}

void AvisoFicheroNoEncontrado(const QString& ruta) {
    avisar(QStringLiteral("No se encuentra en la partición de programas el fichero ") + ruta +
               QStringLiteral("\n\nIntente reinstalar la aplicación o contacte con QDV Informática."),
           datosfiscales::kInformacion);
}

QString TareaCompanero(Modo modo) {
    switch (modo) {
    case Modo::Presentacion100: return QStringLiteral("presenta la declaración de la renta con el número de referencia");
    case Modo::VerDatosFiscales: return QStringLiteral("muestra los datos fiscales de la AEAT");
    case Modo::DatosFiscales: return QStringLiteral("descarga los datos fiscales de la AEAT");
    case Modo::NumeroReferencia: return QStringLiteral("solicita el número de referencia");
    case Modo::Consulta: return QStringLiteral("muestra las consultas de la AEAT");
    case Modo::Presentacion714: return QStringLiteral("presenta la declaración del patrimonio con el número de referencia");
    case Modo::PaginaLocal: return QStringLiteral("muestra la página");
    case Modo::EnvioSoporte: return QStringLiteral("envía el fichero al soporte técnico");
    }
    return {};
}

FinCompanero LanzarPrograma(const QString& programa, const Arranque& a, int esperaMs) {
    if (!QFileInfo(programa).isFile()) {
        AvisoFicheroNoEncontrado(programa);
        return {FinCompanero::Estado::NoEncontrado, 0, {}};
    }
    return a.esperar ? esperarCompanero(programa, a) : iniciarCompanero(programa, a, esperaMs);
}

FinCompanero LanzarCompanero(const QString& carpetaPrograma, Modo modo, const Valores& valores, int esperaMs) {
    return LanzarPrograma(ProgramaCompanero(carpetaPrograma), PrepararArranque(modo, valores), esperaMs);
}

QString FalloCompanero(const QString& programa, Modo modo, const FinCompanero& fin) {
    const QString quien = QStringLiteral("El programa %1, que %2,").arg(programa, TareaCompanero(modo));
    QString motivo;
    switch (fin.estado) {
    case FinCompanero::Estado::NoEncontrado:
        motivo = QStringLiteral("No se encuentra el programa %1, que %2.").arg(programa, TareaCompanero(modo));
        break;
    case FinCompanero::Estado::NoIniciado:
        motivo = QStringLiteral("No se ha podido iniciar el programa %1, que %2: compruebe que se puede ejecutar o "
                                "reinstale la aplicación.")
                     .arg(programa, TareaCompanero(modo));
        break;
    case FinCompanero::Estado::Anomalo:
        motivo = quien + QStringLiteral(" se ha cerrado de forma anómala antes de terminar.");
        break;
    case FinCompanero::Estado::Terminado:
        if (fin.codigo == 0) return {};
        motivo = quien + QStringLiteral(" ha terminado con el código de error %1.").arg(fin.codigo);
        break;
    }
    return fin.salidaError.isEmpty() ? motivo : motivo + QStringLiteral("\n\n") + fin.salidaError;
}

bool EjecutarCompanero(const QString& carpetaPrograma, Modo modo, const Valores& valores, int esperaMs) {
    const FinCompanero fin = LanzarCompanero(carpetaPrograma, modo, valores, esperaMs);
    if (fin.estado == FinCompanero::Estado::NoEncontrado) return false;
    const QString fallo = FalloCompanero(ProgramaCompanero(carpetaPrograma), modo, fin);
    if (fallo.isEmpty()) return true;
    avisar(fallo, datosfiscales::kInformacion);
    return false;
}

bool DF_LeerDatosFiscalesWV2(const QString& carpetaPrograma, const QString& fichero, const QString& nif,
                             const QString& referencia, datosfiscales::PersonaDF persona,
                             const std::function<void(const QString&)>& aviso) {
    const bool declarante = persona == datosfiscales::PersonaDF::Declarante;
    const QString titulo = QStringLiteral("Datos fiscales del ") + (declarante ? QStringLiteral("Declarante")
                                                                             : QStringLiteral("Cónyuge"));
    const QString programa = ProgramaCompanero(carpetaPrograma);
    if (!QFileInfo(programa).isFile()) {
        AvisoFicheroNoEncontrado(programa);
        return false;
    }
    if (Recortar(nif).isEmpty() || Recortar(referencia).isEmpty()) {
        avisar(QStringLiteral("Han de estar informados el NIF y el número de referencia\ndel borrador para poder "
                              "acceder a los datos fiscales."),
               titulo);
        return false;
    }
    const auto mostrar = [&aviso](const QString& t) {
        if (aviso) aviso(t);
    };
    mostrar(titulo + QStringLiteral(". Iniciando la lectura ..."));
    Valores v;
    v.nif = Recortar(nif);
    v.referencia = Recortar(referencia);
    v.fichero = fichero;
    v.persona = QString(datosfiscales::letraPersona(persona));
    const FinCompanero fin = LanzarCompanero(carpetaPrograma, Modo::DatosFiscales, v);
    mostrar({});
    if (fin.estado == FinCompanero::Estado::NoEncontrado) return false;
    // The file decides, whatever the companion's exit code: the agency's
    // records, or its explanation after "#errores#".
    if (fin.estado != FinCompanero::Estado::Terminado || !QFileInfo(fichero).isFile() || QFileInfo(fichero).size() == 0) {
        QString motivo = FalloCompanero(programa, Modo::DatosFiscales, fin);
        if (motivo.isEmpty())
            motivo = QStringLiteral("El programa %1 ha terminado sin dejar los datos en el fichero %2.").arg(programa, fichero);
        avisar(QStringLiteral("No se han podido descargar los datos fiscales del ") +
                   (declarante ? QStringLiteral("Declarante") : QStringLiteral("Cónyuge")) + QStringLiteral(".\n\n") +
                   motivo,
               titulo);
        return false;
    }
    QString texto = AnsiATexto(LeerFichero(fichero));
    if (!texto.contains(QLatin1String("#errores#"))) return true;
    // The agency's explanation, without its marker.
    texto.remove(QStringLiteral("#errores#"));
    avisar(texto, QStringLiteral("Información sobre el ") +
                      (declarante ? QStringLiteral("Contribuyente") : QStringLiteral("Cónyuge")));
    return false;
}

void VerDatosFiscalesWV(const QString& carpetaPrograma, const QString& nif, const QString& apellido,
                        const QString& referencia, const QString& persona) {
    const calc::PersonaFila quien = calc::PersonaFila::deLetra(persona);
    const QString final = quien == calc::Persona::Declarante ? QStringLiteral(" del Declarante.")
                          : quien == calc::Persona::Conyuge  ? QStringLiteral(" del Cónyuge.")
                                                             : QStringLiteral(".");
    if (Recortar(nif).isEmpty() || Recortar(apellido).isEmpty() || Recortar(referencia).isEmpty()) {
        avisar(QStringLiteral("Han de estar informados el NIF, el Primer Apellido y\nel Nº Referencia del borrador para "
                              "poder acceder a\nlos Datos Fiscales") +
                   final,
               datosfiscales::kInformacion);
        return;
    }
    Valores v;
    v.nif = Recortar(nif);
    v.referencia = Recortar(referencia);
    v.persona = persona;
    EjecutarCompanero(carpetaPrograma, Modo::VerDatosFiscales, v);
}

}  // namespace vex::companero
