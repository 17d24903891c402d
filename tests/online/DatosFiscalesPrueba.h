// Fixtures of the fiscal-data tests: record lines built field by field at
// their positions, files of such lines, and the scratch and user databases
// an import works on, made from the program's templates.
#pragma once

#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "online/MapeoDF.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>
#include <QStringList>

#include <utility>
#include <vector>

namespace vex::prueba {

// Appends a row of the named columns to `tabla`.
using ColumnasDF = std::vector<std::pair<const char*, QVariant>>;
inline void insertar(db::BaseDatos& bd, const char* tabla, const ColumnasDF& columnas) {
    ColumnasFila fila;
    for (const auto& [c, v] : columnas) fila.emplace_back(QString::fromUtf8(c), v);
    insertarFila(bd, QString::fromUtf8(tabla), fila);
}

// A record line: fields written at their 1-based positions, blanks between.
class Registro {
public:
    explicit Registro(const QString& inicio) : t_(inicio) {}
    Registro& en(int p, const QString& valor) {
        if (t_.size() < p - 1 + valor.size()) t_ = t_.leftJustified(p - 1 + valor.size(), u' ');
        t_.replace(p - 1, valor.size(), valor);
        return *this;
    }
    // An amount of positions p-q with two implied decimals ("0000000012345" for 123.45).
    Registro& importe(int p, int q, qint64 centimos) {
        const QString digitos = QString::number(centimos < 0 ? -centimos : centimos).rightJustified(q - p + 1, u'0');
        return en(p, centimos < 0 ? QStringLiteral("N") + digitos.mid(1) : digitos);
    }
    operator QString() const { return t_; }

private:
    QString t_;
};

// The lines as a Windows-1252 file, each ended by `fin`.
inline QByteArray fichero(const QStringList& lineas, const char* fin = "\r\n") {
    QByteArray b;
    for (const QString& l : lineas) b += TextoAAnsi(l) + fin;
    return b;
}

// The databases of one import: the scratch copies of the templates and the
// user's application database, with the records of both persons' files.
struct Importacion {
    CarpetaPrueba carpeta;
    db::BaseDatos aplicacionDF, generalDF, aplicacion, general;
    datosfiscales::ValoresImportacion valores;
    datosfiscales::CargaDF carga;
    datosfiscales::ResultadoMapeo resultado;

    Importacion() {
        const auto copia = [&](const char* plantilla, const char* nombre, db::BaseDatos& bd) {
            const QString destino = carpeta.ruta(QString::fromLatin1(nombre));
            QFile::copy(carpetaPlantillas() + u'/' + QString::fromLatin1(plantilla), destino);
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            bd.abrir(destino);
        };
        copia("_VEX25.MDB", "VEX25DF.MDB", aplicacionDF);
        copia("_GEN25.MDB", "GEN25DF.MDB", generalDF);
        copia("_VEX25.MDB", "VEX25.MDB", aplicacion);
        copia("_GEN25.MDB", "GEN25.MDB", general);
        valores.codigo = QStringLiteral("C1");
    }

    // Loads the two persons' files (no file when a list is empty).
    bool cargar(const QStringList& declarante, const QStringList& conyuge = {}) {
        datosfiscales::FicherosDF f;
        if (!declarante.isEmpty()) f.declarante = carpeta.escribir(QStringLiteral("C1_D.VEX"), fichero(declarante));
        if (!conyuge.isEmpty()) f.conyuge = carpeta.escribir(QStringLiteral("C1_C.VEX"), fichero(conyuge));
        return datosfiscales::DF_Cargar(f, valores.desdePrincipal, &carga);
    }
    bool presentar() {
        return datosfiscales::DF_Presentar({aplicacionDF, generalDF, aplicacion}, valores, carga, &resultado);
    }
    bool mapear(const QStringList& declarante, const QStringList& conyuge = {}) {
        return cargar(declarante, conyuge) && presentar();
    }

    // The scratch rows of a table, in Contador order; with `reales` the user's.
    std::vector<db::FilaLeida> filas(const QString& tabla, bool reales = false) {
        const bool contribuyentes = tabla == QLatin1String("Contribuyentes");
        db::BaseDatos& bd = reales ? (contribuyentes ? general : aplicacion) : (contribuyentes ? generalDF : aplicacionDF);
        return db::leerFilas(bd, QStringLiteral("SELECT * FROM %1 ORDER BY Contador").arg(db::BaseDatos::citar(tabla)));
    }
    // The lines of the window's list as "D|category|description".
    QStringList lineas() const {
        QStringList l;
        for (const auto& x : resultado.lineas)
            l << datosfiscales::letraPersona(x.persona) + u'|' + x.categoria + u'|' + x.descripcion;
        return l;
    }
};

// A column of a row read back, for comparisons.
inline QVariant columna(const db::FilaLeida& f, const char* nombre) { return f.valor(f.posicion(QString::fromUtf8(nombre))); }
inline QString texto(const db::FilaLeida& f, const char* nombre) { return columna(f, nombre).toString(); }
inline double importe(const db::FilaLeida& f, const char* nombre) {
    const QVariant v = columna(f, nombre);
    return v.isValid() && !v.isNull() ? v.value<Moneda>().d() : 0.0;
}

// A program folder whose browser companion records what it is given and
// writes the file of its /F= switch: the arguments of the last call in
// "args.txt", every call's in "llamadas.txt", the standard input in
// "entrada.txt" (after `pausa` seconds, and once the test lets it go when it
// holds it); the file copied from "respuesta_D.txt" or "respuesta_C.txt" by
// its /C= switch, else from "respuesta.txt", when the test wrote one.
struct CompaneroFalso {
    CarpetaPrueba carpeta;
    QString programa = carpeta.ruta(QStringLiteral("programa/"));

    // The script starts as few programs as it can (the shell's own reading
    // and path cutting): many tests call it, and each program it starts
    // costs more than the rest of the script.
    // `nombre` the program it stands for, `fichero` the switch of the file it writes.
    explicit CompaneroFalso(const char* pausa = "0", const char* nombre = "VisorWebN2025.Exe", const char* fichero = "F") {
        const QString guion =
            QStringLiteral("#!/bin/sh\n"
                           "d=${0%/*}\n"
                           "echo \"$*\" >> \"$d/llamadas.txt\"\n"
                           "i=0; while [ -f \"$d/retenido\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done\n"
                           "%1"
                           "printf '%s\\n' \"$@\" > \"$d/args.tmp\"\n"
                           "while IFS= read -r l || [ -n \"$l\" ]; do printf '%s\\n' \"$l\"; done > \"$d/entrada.tmp\"\n"
                           "for a in \"$@\"; do case \"$a\" in /%2=*) f=\"${a#/%2=}\";; /C=*) c=\"${a#/C=}\";; esac; done\n"
                           "r=\"$d/respuesta_$c.txt\"; [ -f \"$r\" ] || r=\"$d/respuesta.txt\"\n"
                           "if [ -n \"$f\" ] && [ -f \"$r\" ]; then cp \"$r\" \"$f\"; fi\n"
                           "mv \"$d/entrada.tmp\" \"$d/entrada.txt\"; mv \"$d/args.tmp\" \"$d/args.txt\"\n"
                           "[ -f \"$d/error.txt\" ] && cat \"$d/error.txt\" >&2\n"
                           "[ -f \"$d/fin.txt\" ] && { read x < \"$d/fin.txt\"; [ \"$x\" = KILL ] && kill -9 $$; exit \"$x\"; }\n"
                           "exit 0\n")
                .arg(qstrcmp(pausa, "0") == 0 ? QString() : QStringLiteral("sleep %1\n").arg(QLatin1String(pausa)),
                     QLatin1String(fichero));
        const QString ruta = carpeta.escribir(QStringLiteral("programa/") + QLatin1String(nombre), guion.toUtf8());
        QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // How it ends: an exit code, or "KILL" (killed by a signal), after
    // writing `error` on its standard error.
    void terminar(const char* fin, const QByteArray& error = {}) const {
        carpeta.escribir(QStringLiteral("programa/fin.txt"), QByteArray(fin) + '\n');
        if (!error.isEmpty()) carpeta.escribir(QStringLiteral("programa/error.txt"), error);
    }
    void respuesta(const QByteArray& contenido, const QString& persona = {}) const {
        carpeta.escribir(QStringLiteral("programa/respuesta%1.txt").arg(persona.isEmpty() ? QString() : u'_' + persona),
                         contenido);
    }
    // Held, the companion does nothing until soltar(), or for ten seconds at
    // most: a call that returns while it is held has left it running.
    void retener() const { carpeta.escribir(QStringLiteral("programa/retenido"), {}); }
    void soltar() const { QFile::remove(programa + QStringLiteral("retenido")); }
    // What it wrote, once it is whole (a companion that goes on by itself is
    // waited for a few seconds); "" when it was never called. Its arguments
    // and its input are renamed into place whole; the list of calls grows a
    // line at a time, and is whole when it ends in a line break.
    QStringList leido(const char* nombre, int esperaMs = 10000) const {
        const QString relativa = QStringLiteral("programa/") + QString::fromLatin1(nombre);
        const bool porLineas = qstrcmp(nombre, "llamadas.txt") == 0;
        const auto entero = [&] {
            return QFile::exists(carpeta.ruta(relativa)) && (!porLineas || carpeta.leer(relativa).endsWith('\n'));
        };
        QDeadlineTimer plazo(esperaMs);
        while (!entero() && !plazo.hasExpired()) QThread::msleep(20);
        return QString::fromUtf8(carpeta.leer(relativa)).split(u'\n', Qt::SkipEmptyParts);
    }
};

}  // namespace vex::prueba
