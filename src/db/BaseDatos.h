// BaseDatos: the data-access layer over SQLite 3 (the only place that knows
// SQLite). It gives the rest of the program what it needs of a database:
// connections opened shared, read-only or exclusive; table recordsets
// positioned with Seek on an index (normally "Principal"); dynasets from SQL
// with bound parameters; AddNew/Edit/Update/Delete; clones and bookmarks;
// transactions (also across attached files); schema inspection and DDL;
// compaction and online copies.
//
// Values are converted by the declared type of their column:
//   CURRENCY          vex::Moneda (stored as INTEGER, the amount x 10000)
//   DATE              QDate (stored as TEXT 'YYYY-MM-DD'; Null when empty)
//   TEXT(n), MEMO     QString
//   BYTE SHORT LONG   qlonglong      DOUBLE SINGLE  double
//   YESNO             QString "Sí"/"No" (a bool may be given when writing)
//   BLOB              QByteArray     COUNTER        the INTEGER PRIMARY KEY (Contador)
// A Null column reads as an invalid QVariant. Columns of a dynaset that are
// expressions come back as stored (a sum of amounts is the raw integer;
// moneda() reads any integer as raw).
//
// Besides the engine's own, the SQL of the program may use the collation
// VEXES (codes and names in Spanish order, without regard to case) and the
// function letra_valor(x [, n]): the first n characters (1 when not given)
// of a list value after the white space before it, as LetraDeValor reads a
// holder, kind or class letter (base/Textos.h). A server database behind
// this layer would define both.
//
// Every failure throws ErrorBD; callers trap it and call ReportarError.
#pragma once

#include "base/Moneda.h"

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(vex::Moneda)

namespace vex::db {

class ErrorBD : public std::exception {
public:
    enum class Clase { Bloqueo, Danada, Otro };

    // `codigo` is the database engine's (extended) result code or, for a
    // failure found by the layer itself, the number such a failure always had
    // (3021 no current row, 3265 no such column, 3020 update without edit,
    // 3421 value of the wrong type...); 0 when there is none.
    ErrorBD(Clase clase, int codigo, const QString& mensaje);
    // Classifies an engine result code: busy/locked -> Bloqueo, corrupt/not a
    // database -> Danada, anything else -> Otro.
    static ErrorBD desdeCodigo(int codigo, const QString& mensaje);
    // Damage of the scratch file `fichero` (BaseDatos::abrirSinVolcado),
    // which the next opening that finds no other program using it makes
    // anew: there is nothing to restore, and the message says so.
    static ErrorBD danadaSinVolcado(int codigo, const QString& mensaje, const QString& fichero);
    // What such damage of `fichero` means for the user: "La base de datos
    // temporal de resultados ... está dañada: se rehará vacía la próxima vez
    // que ...; basta entonces con repetir la orden o volver a calcular los
    // códigos."
    static QString avisoSinVolcado(const QString& fichero);

    Clase clase() const { return clase_; }
    bool seRehaceAlAbrir() const { return !ficheroARehacer_.isEmpty(); }
    // The scratch file of such damage ("" for any other error).
    const QString& ficheroARehacer() const { return ficheroARehacer_; }
    int codigo() const { return codigo_; }
    const QString& mensaje() const { return mensaje_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    Clase clase_;
    int codigo_;
    QString ficheroARehacer_;
    QString mensaje_;
    QByteArray utf8_;
};

enum class Modo { Compartida, SoloLectura, Exclusiva };

struct ColumnaInfo {
    QString nombre;
    QString tipo;            // CURRENCY, DATE, TEXT, MEMO, BYTE, SHORT, LONG, DOUBLE, SINGLE, YESNO, BLOB, COUNTER
    int tamano = 0;          // TEXT(n): n; otherwise 0
    bool admiteNulos = true;
    QString porDefecto;      // the default value as text ("" none)
};

struct IndiceInfo {
    QString nombre;          // e.g. "Principal" (per table: two tables may both have "Principal")
    QStringList columnas;
    bool unico = false;
    bool primario = false;
    QList<bool> descendente{};  // per column; a column without an entry is ascending
};

namespace detalle { struct Conexion; struct Conjunto; }

class FilaLeida;

class BaseDatos {
public:
    BaseDatos();
    ~BaseDatos();
    BaseDatos(const BaseDatos&) = delete;
    BaseDatos& operator=(const BaseDatos&) = delete;
    BaseDatos(BaseDatos&&) noexcept;
    BaseDatos& operator=(BaseDatos&&) noexcept;

    // Opens an existing file (true), throwing ErrorBD when it is missing,
    // locked, damaged or not a database, or when something other than a plain
    // file stands where its journal goes. Exclusiva keeps other connections
    // out until it is closed.
    bool abrir(const QString& ruta, Modo modo = Modo::Compartida);
    // What abrirSinVolcado did before opening the file.
    enum class Apertura {
        Directa,     // opened as it was (or made, when missing)
        Comprobada,  // an earlier use did not end cleanly: checked whole, sound
        Rehecha,     // found damaged, or so left by an earlier use: made anew, empty
    };
    // Opens shared, as abrir, a scratch file (made when missing) for a use
    // that writes it without flushing to the disk at every commit (scratch
    // results: a stopped program leaves its journal, which the next opening
    // rolls back, but a stopped machine may leave the file damaged). A mark
    // of this use is on the disk before the file is opened and goes when it
    // is closed, once its writes have reached the disk, unless a damaged
    // file was met meanwhile. When an earlier use left its mark (it did not
    // end cleanly) and no other program uses the file, every page and every
    // index of the file is checked, and a damaged file is made anew, empty;
    // one that an earlier use met damaged is made anew unchecked; whenever no
    // other program uses the file, the indexes whose keys compare as a code
    // are read in their order and built again when a key is out of it.
    // Programs opening the file meanwhile wait for that. The marks of
    // programs still using the file are no trace of a stop. While this
    // opening waits for another program's (one stopped halfway through it
    // waits for ever), `aviso` is called with true now and then, a tenth of
    // a second apart, once the wait has lasted a few seconds, and with false
    // when a wait so told ends.
    using AvisoEspera = std::function<void(bool esperando)>;
    Apertura abrirSinVolcado(const QString& ruta, const AvisoEspera& aviso = {});
    // A scratch file so opened that this use has met damaged: it is made
    // anew at the next opening, and the damage was told (ReportarError) the
    // first time it was met.
    bool danadaEnEsteUso() const;
    // Creates a new empty database (readable by its owner only) and opens it
    // shared. Fails when the file already exists.
    bool crear(const QString& ruta);
    void cerrar();  // never fails; safe when not open
    bool abierta() const;
    QString ruta() const;
    Modo modo() const;

    // Runs one statement with its values bound in order ("?" placeholders);
    // answers the rows changed.
    qint64 ejecutar(const QString& sql, const QVariantList& params = {});
    // The first column of the first row (invalid when no row).
    QVariant valorEscalar(const QString& sql, const QVariantList& params = {});
    qint64 ultimoContador() const;  // rowid of the last insert
    // Rows inserted, changed or deleted on this connection since it opened.
    qint64 cambios() const;
    // The main file's data version: it changes whenever another connection
    // commits a change to the file. Throws ErrorBD (a lock) like any read.
    qint64 versionDatos() const;

    // Another file on this connection, reached as "alias"."table". On a
    // connection that writes, the super-journals that a commit over these
    // files killed half-way left behind, and that no journal needs, go.
    void adjuntar(const QString& ruta, const QString& alias);
    void separar(const QString& alias);
    // The same for clean-up paths, never failing: false when the file could
    // not be detached (it stays attached until the connection closes).
    bool separarSiPuede(const QString& alias) noexcept;

    // One level; deshacerTransaccion is harmless when none is open.
    void iniciarTransaccion();
    // The same, taking the write lock at once: a lock held by another
    // connection is met here, not when the transaction first writes.
    void iniciarTransaccionEscritura();
    void confirmarTransaccion();
    void deshacerTransaccion();
    bool enTransaccion() const;

    // Schema of the main file (names compared without regard to case).
    bool existeTabla(const QString& tabla) const;
    QStringList tablas() const;
    std::vector<ColumnaInfo> columnas(const QString& tabla) const;
    bool existeColumna(const QString& tabla, const QString& columna) const;
    std::vector<IndiceInfo> indices(const QString& tabla) const;

    // DDL. Types as in ColumnaInfo; a COUNTER column becomes the row's
    // INTEGER PRIMARY KEY; a column named Codigo compares with the Spanish
    // case-insensitive collation.
    void crearTabla(const QString& tabla, const std::vector<ColumnaInfo>& columnas);
    void crearIndice(const QString& tabla, const IndiceInfo& indice);
    void eliminarTabla(const QString& tabla);
    void eliminarIndice(const QString& tabla, const QString& indice);
    void agregarColumna(const QString& tabla, const ColumnaInfo& columna);
    void renombrarColumna(const QString& tabla, const QString& viejo, const QString& nuevo);
    // Rebuilds the table with the column's new type, converting every value.
    void cambiarTipoColumna(const QString& tabla, const QString& columna, const ColumnaInfo& nueva);

    // Writes a compacted copy to `destino` (which must not exist).
    void compactarEn(const QString& destino);
    // Compacts the closed file `ruta` in place: copy, then atomic rename.
    static void compactar(const QString& ruta);
    // A consistent copy of the open database while it stays in use.
    void copiaEnLinea(const QString& destino);

    // "name" quoted for SQL; throws for names holding a double quote or NUL.
    static QString citar(const QString& identificador);

private:
    // Reads every page and every index of the main file; throws ErrorBD
    // (Danada) saying what is wrong when the file is damaged.
    void comprobarIntegridad();
    // Builds again the indexes that compare as a code when one of them does
    // not give its keys in the order this program compares codes (it was
    // built by a program that compared them otherwise): such an index finds
    // neither the rows it holds nor a repeated key, so that a code's old
    // results would stay beside its new ones, or its new ones be refused as
    // repeated.
    void rehacerIndicesDesordenados();

    friend class Recordset;
    friend std::vector<FilaLeida> leerFilas(BaseDatos&, const QString&, const QVariantList&);
    std::shared_ptr<detalle::Conexion> con_;
};

class Recordset {
public:
    enum class Edicion { Ninguna, Editando, Agregando };

    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Every row of the table ordered by the index (then Contador). A missing
    // "Principal" leaves the table in Contador order (Seek then fails); any
    // other missing index throws.
    static Recordset abrirTabla(BaseDatos& bd, const QString& tabla,
                                const QString& indice = QStringLiteral("Principal"));
    // The rows of a query. Updatable when it selects the Contador of a table:
    // edits go to that table.
    static Recordset abrirDynaset(BaseDatos& bd, const QString& sql, const QVariantList& params = {});

    bool abierto() const;
    void cerrar();

    bool eof() const;
    bool bof() const;
    void moverPrimero();
    void moverUltimo();
    void moverSiguiente();
    void moverAnterior();
    // A table's rows as stored now (whoever wrote them); a query's as read.
    qint64 numeroRegistros() const;

    void establecerIndice(const QString& indice);  // moves to the first row
    QString indice() const;
    // op: "=", ">=", ">", "<=", "<". Keys are given for the first columns of
    // the index. False (noEncontrado) leaves no current row.
    bool seek(const QString& op, const QVariantList& claves);
    bool noEncontrado() const;

    QStringList columnas() const;
    QString tipoColumna(const QString& columna) const;  // as ColumnaInfo::tipo; "" for expressions
    QString tabla() const;                              // the table edits go to ("" read-only)

    QVariant valor(const QString& columna) const;
    QVariant valor(int indice) const;
    Moneda moneda(const QString& columna) const;
    QString texto(const QString& columna) const;
    QDate fecha(const QString& columna) const;
    qint64 entero(const QString& columna) const;
    double doble(const QString& columna) const;
    bool esNulo(const QString& columna) const;

    // The current row read again from the database: it becomes the row as
    // shown, which a save compares the stored row with (optimistic locking:
    // a column that another user changed since refuses the save with 3197).
    // A save's own write becomes the row as shown too; a move forgets it, and
    // an edit without one compares with the row as it was when it began.
    void releer();
    // Runs `paso` inside a write transaction of this recordset's connection
    // (BEGIN IMMEDIATE): committed when `paso` returns, rolled back when it
    // throws. Inside a transaction already open, `paso` is simply part of it.
    void enTransaccion(const std::function<void()>& paso);

    // Between agregarNuevo/editar and actualizar/cancelarEdicion. An edited
    // row is written only inside a transaction of its connection (3034
    // otherwise), so that the comparison and the write are one step.
    void establecer(const QString& columna, const QVariant& valor);
    void agregarNuevo();
    void editar();
    void actualizar();
    void cancelarEdicion();
    Edicion edicion() const;
    // Deletes the current row; there is no current row until the next move.
    void eliminar();

    QByteArray marcador() const;
    void irAMarcador(const QByteArray& marcador);
    // The row written by the last actualizar (as after AddNew the current row
    // stays where it was).
    QByteArray ultimoModificado() const;

    // Same rows, own current row.
    Recordset clonar() const;

    // The current row (as being edited, when it is) for readers that only
    // read it: a copy that outlives the recordset (see FilaLeida.h).
    FilaLeida filaActual() const;

private:
    std::unique_ptr<detalle::Conjunto> d_;
};

// A transaction for one scope: begun by the constructor (Toma::Escritura
// takes the write lock at once), rolled back by the destructor unless
// confirmar() committed it, so a step that throws leaves nothing half
// written. With Anidada::Incluida, a transaction the connection already has
// open is joined instead: the guard then neither commits nor rolls back.
class Transaccion {
public:
    enum class Toma { Diferida, Escritura };
    enum class Anidada { Error, Incluida };

    explicit Transaccion(BaseDatos& bd, Toma toma = Toma::Diferida, Anidada anidada = Anidada::Error);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    // Commits (throws ErrorBD as confirmarTransaccion does: the transaction
    // is then still open, and may be confirmed again or left to roll back).
    void confirmar();
    // False when it joined a transaction of the caller's.
    bool propia() const { return propia_; }

private:
    BaseDatos& bd_;
    bool propia_ = false;
};

// The row being added (Clase::Nueva) or edited (Clase::Existente) in a
// recordset for one scope: the destructor cancels it unless actualizar()
// stored it, so a failure halfway leaves the recordset ready for the next.
class Edicion {
public:
    enum class Clase { Nueva, Existente };

    Edicion(Recordset& rs, Clase clase);
    ~Edicion();
    Edicion(const Edicion&) = delete;
    Edicion& operator=(const Edicion&) = delete;

    void actualizar();

private:
    Recordset& rs_;
    bool pendiente_ = true;
};

inline Recordset abrirTabla(BaseDatos& bd, const QString& tabla, const QString& indice = QStringLiteral("Principal")) {
    return Recordset::abrirTabla(bd, tabla, indice);
}
inline Recordset abrirDynaset(BaseDatos& bd, const QString& sql, const QVariantList& params = {}) {
    return Recordset::abrirDynaset(bd, sql, params);
}

}  // namespace vex::db

namespace vex {
// In the row being edited, every Null column gets a value by its type:
// numbers and amounts 0, yes/no "No", text and memo one blank; dates and
// the rest stay Null. Called before a row is stored.
void QuitarNulos(db::Recordset& rs);
}  // namespace vex
