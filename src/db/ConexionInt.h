// Internals shared by the sources of the data layer: the connection and what
// it keeps between calls (prepared statements, the description of each query
// it has run, the description of the main file's tables), the statement
// handle, and the compact rows behind FilaLeida. Private to the data layer.
//
// What is kept stays right when the schema changes, whoever changes it: the
// engine prepares a kept statement again when its tables changed (the
// description of a query is read again then), and the tables' descriptions
// hold for one schema version of the main file and no rollback.
#pragma once

#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/MarcaUsoInt.h"

#include <QHash>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <vector>

namespace vex::db::detalle {

[[noreturn]] void fallar(const QString& mensaje, int codigo = 0);
// Throws the engine's error; a damaged file met by a scratch use is noted in
// its mark.
[[noreturn]] void fallarSqlite(sqlite3* db, int rc, const QString& contexto);
// The scratch uses open now (BaseDatos::abrirSinVolcado), by their engine
// connection: a damaged file met on one is noted in its mark.
void registrarUsoSinVolcado(sqlite3* db, MarcaUso* marca);
void retirarUsoSinVolcado(sqlite3* db);
// The damage `e` of the scratch file `fichero`, its message saying that the
// next opening makes the file anew.
ErrorBD danadaSinVolcado(const ErrorBD& e, const QString& fichero);
// True the first time the damage of the scratch file `fichero` is told to
// the user while it is open (and whenever it is not open): until the next
// opening makes it anew, telling it again says nothing new.
bool primerAvisoDano(const QString& fichero);
// The amount type known to QVariant (and convertible to double), once.
void registrarTipos();

// --- compact rows ------------------------------------------------------------

// The names and logical types of the columns shared by the rows of a query or
// table, with a lookup by name that folds case without building a string.
class ColumnasLeidas {
public:
    std::vector<QString> nombres;
    std::vector<QString> tipos;  // as ColumnaInfo::tipo; "" for expressions

    // Call once the names are in.
    void indexar();
    // The first column of that name (compared without regard to case); -1 when none.
    int posicion(QStringView nombre) const;

private:
    std::vector<int> huecos_;  // open addressing: column + 1, 0 when empty
};

struct Celda {
    qint64 numero = 0;  // the integer, or the bits of the double
    qint32 desde = 0;   // text and blob: their bytes in the row's buffer
    qint32 largo = 0;
    FilaLeida::Almacenado::Clase clase = FilaLeida::Almacenado::Clase::Nulo;
};

struct DatosFila {
    std::shared_ptr<const ColumnasLeidas> columnas;
    std::vector<Celda> celdas;
    QByteArray bytes;
};

struct AccesoFila {
    static FilaLeida crear(std::shared_ptr<const DatosFila> d) { return FilaLeida(std::move(d)); }
    static const DatosFila* datos(const FilaLeida& f) { return f.d_.get(); }
};

// The current row of a statement: its first columnas->nombres.size() columns
// (any the statement lacks are Null).
FilaLeida leerFila(sqlite3_stmt* st, const std::shared_ptr<const ColumnasLeidas>& columnas);
// A row from stored forms (qlonglong, double, QString, QByteArray or Null).
FilaLeida filaDeValores(const std::vector<QVariant>& valores, const std::shared_ptr<const ColumnasLeidas>& columnas);
// The stored form of column i (Null past the row's end), and of every column.
QVariant almacenDe(const FilaLeida& f, int i);
std::vector<QVariant> almacenesDe(const FilaLeida& f);

// --- what a connection keeps -------------------------------------------------------

struct ColumnaRs {
    QString nombre;
    QString tipo;        // logical type ("" for expressions)
    QString destino;     // column written in the base table ("" read-only)
    QVariant defecto;    // stored form, for new rows
};

// What a query's statement says of its columns: names, types, the base table
// whose Contador it selects (edits go there) and, read when first needed, the
// defaults of that table's columns.
struct DescripcionConsulta {
    std::shared_ptr<const std::vector<ColumnaRs>> cols;
    std::shared_ptr<const ColumnasLeidas> leidas;
    int colId = -1;       // column holding the base table's rowid
    QString tablaBase;    // plain name
    QString esquemaBase;  // "main" or the alias of an attached file
    QString base;         // "schema"."table" quoted; "" read-only
    bool conDefectos = false;
};

// A statement kept by its connection between uses.
struct Preparada {
    sqlite3_stmt* st = nullptr;
    bool enUso = false;
    bool fuera = false;  // no longer kept: whoever uses it finalizes it
    quint64 ultimoUso = 0;
    int preparaciones = -1;  // the engine's count of re-preparations when described
    std::shared_ptr<DescripcionConsulta> descripcion;
};

// A table of the main file as BaseDatos::columnas and indices give it, and
// as a table recordset uses it.
struct TablaGuardada {
    std::optional<std::vector<ColumnaInfo>> columnas;
    std::optional<std::vector<IndiceInfo>> indices;
    std::shared_ptr<const std::vector<ColumnaRs>> colsRs;
    std::shared_ptr<const ColumnasLeidas> leidas;
};

struct EsquemaGuardado {
    qint64 version = -1;
    quint64 deshechas = 0;
    std::optional<QStringList> tablas;
    QHash<QString, TablaGuardada> porTabla;  // by the table's real name
};

struct Conexion {
    sqlite3* db = nullptr;
    QString ruta;
    Modo modo = Modo::Compartida;

    QHash<QString, std::shared_ptr<Preparada>> sentencias;
    quint64 reloj = 0;
    // Rollbacks seen on the connection: a description read inside a
    // transaction that was undone is not kept.
    quint64 deshechas = 0;
    EsquemaGuardado esquema;
    // The mark of a use written without flushing to the disk
    // (BaseDatos::abrirSinVolcado); taken away when the connection closes,
    // unless it is to stay (a damaged file met).
    std::unique_ptr<MarcaUso> marca;

    ~Conexion() { cerrar(); }
    void cerrar();
};

// The tables' descriptions, emptied when the main file's schema changed.
EsquemaGuardado& esquemaVigente(const std::shared_ptr<Conexion>& con);

// A statement: one kept by the connection (prepared once, reset and its
// values unbound when released) or, when that one is in use, or for the
// opening of a connection, its own.
class Sentencia {
public:
    Sentencia(const std::shared_ptr<Conexion>& con, const QString& sql);
    Sentencia(sqlite3* db, const QString& sql);  // own, finalized at the end
    ~Sentencia();
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;

    sqlite3_stmt* st() const { return st_; }
    // The connection of a statement made from one (else nullptr).
    const std::shared_ptr<Conexion>& conexion() const { return con_; }
    // The kept statement, for what is described of it; nullptr for an own one.
    Preparada* guardada() const { return p_.get(); }

    void enlazar(const QVariantList& params);
    // Binds a value already in its stored form (or a natural value).
    void enlazarValor(int i, const QVariant& v);
    // True while there is a row.
    bool paso(const QString& contexto = QStringLiteral("Error de la base de datos"));
    int numColumnas() const { return sqlite3_column_count(st_); }
    QVariant columna(int i) const;

private:
    sqlite3* db_;
    std::shared_ptr<Conexion> con_;
    QString sql_;
    std::shared_ptr<Preparada> p_;
    sqlite3_stmt* st_ = nullptr;
    bool reusada_ = false;
    bool pasada_ = false;
};

// The description of the query of `s` after its first step (when the
// engine prepares it again, at that step). With `conDefectos`, also the
// base table's defaults.
std::shared_ptr<const DescripcionConsulta> describir(Sentencia& s, bool conDefectos);

}  // namespace vex::db::detalle
