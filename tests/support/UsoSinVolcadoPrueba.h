// A database file written without flushing to the disk, as a test sees it:
// the marks of its uses, a mark left as a stopped program leaves it, and a
// page damaged as a machine stopped in the middle of a write may leave it.
#pragma once

#include "db/BaseDatos.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace vex::prueba {

// The marks of the uses of `fichero` now beside it.
inline QStringList marcasDeUso(const QString& fichero) {
    const QFileInfo f(fichero);
    return QDir(f.absolutePath())
        .entryList({f.fileName() + QStringLiteral("-uso-*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A mark as a program killed while it used the file leaves it: there, and
// locked by nobody (the lock went with the process).
inline void marcaDeUsoInterrumpido(const QString& fichero) {
    QFile f(fichero + QStringLiteral("-uso-99999-5eaf"));
    if (f.open(QIODevice::WriteOnly)) f.write("99999\n");
}

// The root page of `tabla` (or of an index, by its stored name) in
// `fichero`, and the file's page size.
inline std::pair<qint64, qint64> paginaRaiz(const QString& fichero, const QString& tabla) {
    db::BaseDatos bd;
    bd.abrir(fichero, db::Modo::SoloLectura);
    return {bd.valorEscalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {tabla}).toLongLong(),
            bd.valorEscalar(QStringLiteral("PRAGMA page_size")).toLongLong()};
}

// Garbage over the first page of `tabla` (or of an index, by its stored
// name): the file still opens (its schema is whole), but a read of the
// table, or a check of every page, finds the damage.
inline void danarTabla(const QString& fichero, const QString& tabla) {
    const auto [pagina, tamano] = paginaRaiz(fichero, tabla);
    QFile f(fichero);
    if (pagina > 1 && f.open(QIODevice::ReadWrite) && f.seek((pagina - 1) * tamano))
        f.write(QByteArray(static_cast<qsizetype>(tamano), '\xa5'));
}

// Garbage over the last leaf page of `tabla` (from its root, the right-most
// child of each interior page), where the rows added last were written and
// the next are added: a page a stopped machine may leave half-written. The
// file opens, and reading the first rows still works; adding a row meets the
// damage.
inline void danarUltimaHoja(const QString& fichero, const QString& tabla) {
    auto [pagina, tamano] = paginaRaiz(fichero, tabla);
    QFile f(fichero);
    if (pagina <= 1 || !f.open(QIODevice::ReadWrite)) return;
    // An interior page of a table (kind 5) keeps its right-most child in
    // bytes 8 to 11 of its header, big-endian.
    for (;;) {
        if (!f.seek((pagina - 1) * tamano)) return;
        const QByteArray cabecera = f.read(12);
        if (cabecera.size() < 12 || cabecera.at(0) != 5) break;
        pagina = (qint64(quint8(cabecera[8])) << 24) | (quint8(cabecera[9]) << 16) | (quint8(cabecera[10]) << 8) |
                 quint8(cabecera[11]);
    }
    if (f.seek((pagina - 1) * tamano)) f.write(QByteArray(static_cast<qsizetype>(tamano), '\xa5'));
}

// Garbage over the first leaf page of `tabla` (from its root, the left-most
// child of each interior page), where its first rows stand: the rest of the
// table can still be reached from the root, each row by its key, but a walk
// over every row meets the damage.
inline void danarPrimeraHoja(const QString& fichero, const QString& tabla) {
    auto [pagina, tamano] = paginaRaiz(fichero, tabla);
    QFile f(fichero);
    if (pagina <= 1 || !f.open(QIODevice::ReadWrite)) return;
    const auto entero = [](const QByteArray& b, int i, int bytes) {
        qint64 v = 0;
        for (int k = 0; k < bytes; ++k) v = (v << 8) | quint8(b[i + k]);
        return v;
    };
    // An interior page of a table (kind 5) keeps its first cell's offset at
    // bytes 12 and 13 of its header, and a cell begins with its left child,
    // big-endian.
    for (;;) {
        if (!f.seek((pagina - 1) * tamano)) return;
        const QByteArray pag = f.read(tamano);
        if (pag.size() < tamano || pag.at(0) != 5) break;
        const qint64 celda = entero(pag, 12, 2);
        if (celda + 4 > tamano) return;
        pagina = entero(pag, static_cast<int>(celda), 4);
    }
    if (f.seek((pagina - 1) * tamano)) f.write(QByteArray(static_cast<qsizetype>(tamano), '\xa5'));
}

// The first page of each index of `tabla` taken back from `copia`, an earlier
// copy of `fichero`: an index one write older than its table, as a machine
// stopped before the file's writes reached the disk may leave it. A check
// of every page finds nothing wrong; a check of the indexes against their
// table does, and so does a use of the index.
inline void indiceAnterior(const QString& fichero, const QString& copia, const QString& tabla) {
    std::vector<qint64> paginas;
    qint64 tamano = 0;
    {
        db::BaseDatos bd;
        bd.abrir(fichero, db::Modo::SoloLectura);
        db::Recordset indices = db::abrirDynaset(
            bd, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = ?"), {tabla});
        for (; !indices.eof(); indices.moverSiguiente()) paginas.push_back(indices.entero(QStringLiteral("rootpage")));
        tamano = bd.valorEscalar(QStringLiteral("PRAGMA page_size")).toLongLong();
    }
    QFile origen(copia), destino(fichero);
    if (!origen.open(QIODevice::ReadOnly) || !destino.open(QIODevice::ReadWrite)) return;
    for (const qint64 pagina : paginas)
        if (pagina > 1 && origen.seek((pagina - 1) * tamano) && destino.seek((pagina - 1) * tamano))
            destino.write(origen.read(tamano));
}

// The index `indice` of `fichero` built again with its keys in `orden` (its
// columns as CREATE INDEX writes them), its definition then put back as it
// was: an index built by a program that compared its keys otherwise. A check
// of every page finds nothing wrong; a check of the indexes against their
// table does.
inline void indiceEnOtroOrden(const QString& fichero, const QString& indice, const QString& orden) {
    const auto definir = [&](const QString& sql) {
        db::BaseDatos bd;
        bd.abrir(fichero);
        bd.ejecutar(QStringLiteral("PRAGMA writable_schema = ON"));
        bd.ejecutar(QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE name = ?"), {sql, indice});
        bd.ejecutar(QStringLiteral("PRAGMA writable_schema = OFF"));
    };
    QString original;
    {
        db::BaseDatos bd;
        bd.abrir(fichero, db::Modo::SoloLectura);
        original = bd.valorEscalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {indice}).toString();
    }
    definir(original.left(original.indexOf(u'(') + 1) + orden + u')');
    {
        db::BaseDatos bd;
        bd.abrir(fichero);
        bd.ejecutar(QStringLiteral("REINDEX ") + db::BaseDatos::citar(indice));
    }
    definir(original);
}

}  // namespace vex::prueba
