#include "reports/AyudasPdfExcel.h"

#include "base/Colores.h"
#include "base/FormatoEs.h"
#include "platform/Escritorio.h"
#include "platform/Ficheros.h"
#include "platform/ServicioMensajes.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vex::informes {

namespace {

const QString kInformacionPdf = QStringLiteral("Información");

// A number a sheet can hold: NaN and the infinities, which no spreadsheet
// reads as numbers, are written as their text.
bool esValorNumerico(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort:
        return true;
    case QMetaType::Double: case QMetaType::Float: return std::isfinite(v.toDouble());
    default: return false;
    }
}

// A cell cannot hold a NUL, and the library takes C strings, which would
// end at it: it is left out, and what follows it kept.
QString sinNulos(const QString& texto) {
    return texto.contains(QChar(u'\0')) ? QString(texto).remove(QChar(u'\0')) : texto;
}

// The most characters a cell of a sheet holds, and the widest a column is.
constexpr qsizetype kMaxCelda = 32767;
constexpr double kMaxAncho = 255;

// The text a cell takes: one longer than a cell holds is cut and ends with a
// note that says so and how long it was, so that no value is lost in silence.
QString textoCelda(const QString& texto) {
    if (texto.size() <= kMaxCelda) return texto;
    const QString nota = QStringLiteral(" [Texto recortado: tenía %1 caracteres y una celda admite %2]")
                             .arg(formatearEntero(texto.size()), formatearEntero(kMaxCelda));
    qsizetype corte = kMaxCelda - nota.size();
    if (texto[corte - 1].isHighSurrogate()) --corte;  // never half a character
    return texto.left(corte) + nota;
}

// The width of a column as the spreadsheet's fit would give it: its
// longest text, caption included, and a little margin.
double anchoColumna(const TablaExcel::Columna& c) {
    qsizetype mas = c.cabecera.size();
    for (const QVariant& v : c.valores) mas = std::max(mas, v.toString().size());
    return std::clamp(static_cast<double>(mas) + 2, 8.43, kMaxAncho);
}

// The workbook of libxlsxwriter, closed (and so written) once.
class LibroXlsx {
public:
    LibroXlsx(const QString& ruta, const QString& temporal)
        : ruta_(QFile::encodeName(ruta)), temporal_(QFile::encodeName(temporal)) {
        lxw_workbook_options opciones{};
        opciones.tmpdir = temporal_.isEmpty() ? nullptr : temporal_.data();
        libro_ = workbook_new_opt(ruta_.constData(), &opciones);
    }
    ~LibroXlsx() {
        if (libro_) workbook_close(libro_);
    }
    LibroXlsx(const LibroXlsx&) = delete;
    LibroXlsx& operator=(const LibroXlsx&) = delete;

    lxw_workbook* libro() const { return libro_; }
    lxw_error cerrar() {
        const lxw_error e = workbook_close(libro_);
        libro_ = nullptr;
        return e;
    }

private:
    QByteArray ruta_, temporal_;
    lxw_workbook* libro_ = nullptr;
};

// A new empty file of mode 0600 (never one that was there, nor through a link).
bool crearPrivado(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

bool fallo(QString* motivo, const QString& texto) {
    if (motivo) *motivo = texto;
    return false;
}

// A cell the sheet refused ("B5" and the library's reason): the whole
// workbook fails rather than open without it.
bool celdaFallida(QString* motivo, lxw_row_t fila, lxw_col_t columna, lxw_error e) {
    char nombre[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(nombre, fila, columna);
    return fallo(motivo, QStringLiteral("No se ha podido escribir la celda %1 de la hoja: %2")
                             .arg(QString::fromLatin1(nombre), QString::fromUtf8(lxw_strerror(e))));
}

bool escribirHoja(lxw_workbook* libro, const TablaExcel& t, const std::function<void(const QString&)>& progreso,
                  QString* motivo) {
    const QString nombreHoja = sinNulos(t.hoja);
    const QByteArray nombre = nombreHoja.toUtf8();
    if (!nombreHoja.isEmpty() && workbook_validate_sheet_name(libro, nombre.constData()) != LXW_NO_ERROR)
        return fallo(motivo, QStringLiteral("El nombre de hoja «%1» no es válido.").arg(nombreHoja));
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nombreHoja.isEmpty() ? nullptr : nombre.constData());
    lxw_format* negrita = workbook_add_format(libro);
    lxw_format* cabecera = workbook_add_format(libro);
    if (!hoja || !negrita || !cabecera) return fallo(motivo, QStringLiteral("No hay memoria para el libro."));
    format_set_bold(negrita);
    format_set_bold(cabecera);
    format_set_pattern(cabecera, LXW_PATTERN_SOLID);
    format_set_bg_color(cabecera, colorRgb(t.colorCabeceras));
    const auto texto = [hoja](lxw_row_t fila, lxw_col_t columna, const QString& valor, lxw_format* formato) {
        return worksheet_write_string(hoja, fila, columna, textoCelda(sinNulos(valor)).toUtf8().constData(), formato);
    };
    lxw_col_t columna = 0;
    for (const TablaExcel::Columna& c : t.columnas) {
        if (const lxw_error e = texto(2, columna, c.cabecera, cabecera); e != LXW_NO_ERROR)
            return celdaFallida(motivo, 2, columna, e);
        lxw_row_t fila = 3;
        for (const QVariant& v : c.valores) {
            const QString valor = v.toString();
            lxw_error e = LXW_NO_ERROR;
            if (esValorNumerico(v)) e = worksheet_write_number(hoja, fila, columna, v.toDouble(), nullptr);
            else if (!valor.isEmpty()) e = texto(fila, columna, valor, nullptr);
            if (e != LXW_NO_ERROR) return celdaFallida(motivo, fila, columna, e);
            ++fila;
            if (progreso) progreso(valor);
        }
        // The fit of the columns A to Z.
        if (columna < 26) worksheet_set_column(hoja, columna, columna, anchoColumna(c), nullptr);
        ++columna;
    }
    if (!t.titulo.isEmpty())
        if (const lxw_error e = texto(0, 0, t.titulo.toUpper(), negrita); e != LXW_NO_ERROR) return celdaFallida(motivo, 0, 0, e);
    return true;
}

}  // namespace

QString ExisteVisorPDF(const QString&, bool avisar) {
    // The desktop associates programs with types, not with files.
    const QString programa = AplicacionAsociada(QStringLiteral("application/pdf"));
    if (programa.isEmpty() && avisar)
        vex::avisar(QStringLiteral("No existe ninguna aplicación para poder visualizar ficheros PDF."), kInformacionPdf);
    return programa;
}

bool ImprimirConLp(const QString& ruta, QString* motivo) {
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) return fallo(motivo, QStringLiteral("No se encuentra la orden lp del sistema de impresión."));
    QProcess p;
    // An absolute path never reads as one of lp's options.
    p.start(lp, {QFileInfo(ruta).absoluteFilePath()});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        const QString error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
        if (p.state() != QProcess::NotRunning) p.kill();
        return fallo(motivo, error.isEmpty() ? QStringLiteral("La impresora no ha aceptado el trabajo.") : error);
    }
    return true;
}

bool ImprimirPDF(QStringList& rutas, const EnviarAImpresora& enviar) {
    if (ExisteVisorPDF(rutas.value(0), true).isEmpty()) return false;
    for (QString& ruta : rutas) {
        if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) continue;
        QString motivo;
        if (!enviar(ruta, &motivo)) {
            vex::avisar(QStringLiteral("Se ha detectado un error al acceder al visor de PDF.") +
                            (motivo.isEmpty() ? QString() : QStringLiteral("\n\n") + motivo),
                        kInformacionPdf);
            return false;
        }
        ruta.clear();
    }
    return true;
}

bool EscribirLibroExcel(const QString& ruta, const TablaExcel& tabla,
                        const std::function<void(const QString& valor)>& progreso, QString* motivo) {
    // Written beside its name and renamed once whole; readable by its owner
    // alone from the start, so that a write cut short shows nobody else the
    // data (the library truncates the file it finds and keeps its mode).
    const QString parcial = ruta + QStringLiteral(".parcial");
    QFile::remove(parcial);
    if (!crearPrivado(parcial)) return fallo(motivo, QStringLiteral("No se puede crear el fichero ") + ruta);
    bool hecho = false;
    {
        LibroXlsx libro(parcial, DirectorioTemporal());
        if (!libro.libro()) {
            QFile::remove(parcial);
            return fallo(motivo, QStringLiteral("No se puede crear el fichero ") + ruta);
        }
        if (!escribirHoja(libro.libro(), tabla, progreso, motivo)) {
            libro.cerrar();
            QFile::remove(parcial);
            return false;
        }
        const lxw_error e = libro.cerrar();
        hecho = e == LXW_NO_ERROR;
        if (!hecho) fallo(motivo, QStringLiteral("No se ha podido escribir el fichero %1: %2").arg(ruta, QString::fromUtf8(lxw_strerror(e))));
    }
    if (hecho && std::rename(QFile::encodeName(parcial).constData(), QFile::encodeName(ruta).constData()) != 0)
        hecho = fallo(motivo, QStringLiteral("No se ha podido escribir el fichero ") + ruta);
    if (!hecho) QFile::remove(parcial);
    return hecho;
}

}  // namespace vex::informes
