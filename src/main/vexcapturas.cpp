// Pictures of the program's windows: vexcapturas CARPETA [ANCHOxALTO]
//
// Renders every window that has a renderer (app/ui/Capturas) on the
// offscreen platform with sample data, at 1366x768 unless told otherwise,
// into CARPETA, and prints the files it wrote. The data folder the windows
// were shown and typed into stays as CARPETA/datos/ (calculable with
// vexcli); the settings and the temporary folder live in a scratch folder.
#include "app/ui/Capturas.h"
#include "app/ui/Idioma.h"

#include <QApplication>

#include <cstdio>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The offscreen platform's chatter about what it cannot do is no news here.
void mensajesQt(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (tipo < QtCriticalMsg && (texto.contains(QLatin1String("propagateSizeHints")) ||
                                 texto.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(&mensajesQt);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir trabajo;
    if (!trabajo.isValid()) return 1;
    // Nothing of the user's own settings or data is read or written.
    qputenv("VEX_CONFIG", QDir(trabajo.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("VEX_TEMP", QDir(trabajo.path()).filePath(QStringLiteral("temp")).toLocal8Bit());
    QApplication app(argc, argv);
    vex::InstalarIdioma(app);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        err << "uso: vexcapturas CARPETA [ANCHOxALTO]\n";
        return 2;
    }
    QSize tamano(1366, 768);
    if (args.size() == 2) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(args.at(1));
        if (!m.hasMatch()) {
            err << "tamaño no válido: " << args.at(1) << '\n';
            return 2;
        }
        tamano = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }
    QStringList escritas;
    QString error;
    if (!vex::CapturarVentanas(QDir(args.at(0)).filePath(QStringLiteral("datos")), args.at(0), tamano, &escritas,
                               &error)) {
        err << error << '\n';
        return 1;
    }
    for (const QString& f : escritas) out << f << '\n';
    return 0;
}
