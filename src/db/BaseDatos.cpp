#include "db/BaseDatos.h"

#include "base/Textos.h"
#include "db/ConexionInt.h"
#include "db/ConversionInt.h"
#include "db/FicherosBD.h"
#include "db/ReportarError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QThread>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

namespace vex::db {

// ---------------------------------------------------------------------------
// Errors

ErrorBD::ErrorBD(Clase clase, int codigo, const QString& mensaje)
    : clase_(clase), codigo_(codigo), mensaje_(mensaje), utf8_(mensaje.toUtf8()) {}

ErrorBD ErrorBD::desdeCodigo(int codigo, const QString& mensaje) {
    switch (codigo & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return ErrorBD(Clase::Bloqueo, codigo, mensaje);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return ErrorBD(Clase::Danada, codigo, mensaje);
    default: return ErrorBD(Clase::Otro, codigo, mensaje);
    }
}

ErrorBD ErrorBD::danadaSinVolcado(int codigo, const QString& mensaje, const QString& fichero) {
    ErrorBD e(Clase::Danada, codigo, mensaje);
    e.ficheroARehacer_ = fichero;
    return e;
}

QString ErrorBD::avisoSinVolcado(const QString& fichero) {
    return QStringLiteral("La base de datos temporal de resultados %1 está dañada: se rehará vacía la próxima vez que se "
                          "inicie el programa o se dé una orden de vexcli sin otra sesión ni cálculo por lotes abiertos; "
                          "basta entonces con repetir la orden o volver a calcular los códigos.")
        .arg(fichero);
}

namespace {

using detalle::Conexion;
using detalle::Sentencia;

// How long a statement waits for a lock another connection holds before it
// fails as locked (the caller then retries a bounded number of times). The
// tests that hold a lock on purpose shorten it with the variable
// VEX_ESPERA_BLOQUEO (milliseconds).
constexpr int kEsperaBloqueoMs = 250;

int esperaBloqueoMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("VEX_ESPERA_BLOQUEO", &ok);
    return ok && ms > 0 ? ms : kEsperaBloqueoMs;
}

sqlite3* manejador(const std::shared_ptr<Conexion>& con) {
    if (!con || !con->db) detalle::fallar(QStringLiteral("La base de datos no está abierta."));
    return con->db;
}

// --- the Spanish case-insensitive collation --------------------------------

int compararVexes(void*, int n1, const void* p1, int n2, const void* p2) {
    // While both are plain ASCII (codes nearly always are) the folded
    // letters weigh as their lower-case bytes; only texts that differ past
    // their plain prefix are decoded and compared as Spanish text.
    const auto* x = static_cast<const unsigned char*>(p1);
    const auto* y = static_cast<const unsigned char*>(p2);
    const int comun = std::min(n1, n2);
    int i = 0;
    for (; i < comun && (x[i] | y[i]) < 0x80; ++i) {
        const int cx = x[i] >= 'A' && x[i] <= 'Z' ? x[i] + 32 : x[i];
        const int cy = y[i] >= 'A' && y[i] <= 'Z' ? y[i] + 32 : y[i];
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    if (i == comun) return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    return CompararTextosEs(QString::fromUtf8(static_cast<const char*>(p1), n1),
                            QString::fromUtf8(static_cast<const char*>(p2), n2));
}

// --- the letter of a list value -------------------------------------------

// letra_valor(x [, n]): the n characters (1 when not given) of a list value
// from its first one that is no white space, as LetraDeValor reads it
// (base/Textos.h): " U-Usufructuario" and "\tU-Usufructuario" give "U". A
// value of blanks alone gives its first n characters; Null gives Null.
void letraValor(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const int n = argc > 1 ? std::max(0, sqlite3_value_int(argv[1])) : 1;
    const auto* t = sqlite3_value_text(argv[0]);
    const int bytes = sqlite3_value_bytes(argv[0]);
    // A value that starts with its letter (nearly every one) is cut where it
    // is, counting characters of UTF-8 by their first bytes.
    if (bytes == 0 || (t[0] < 0x80 && t[0] != ' ' && (t[0] < '\t' || t[0] > '\r'))) {
        int fin = 0;
        for (int caracteres = 0; fin < bytes; ++fin)
            if ((t[fin] & 0xC0) != 0x80 && caracteres++ == n) break;
        sqlite3_result_text(ctx, reinterpret_cast<const char*>(t), fin, SQLITE_TRANSIENT);
        return;
    }
    const QString valor = QString::fromUtf8(reinterpret_cast<const char*>(t), bytes);
    const QString sinBlancos = SinBlancosIniciales(valor);
    const QByteArray r = (sinBlancos.isEmpty() ? valor : sinBlancos).left(n).toUtf8();
    sqlite3_result_text(ctx, r.constData(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

}  // namespace

void detalle::registrarTipos() {
    static std::once_flag una;
    std::call_once(una, [] {
        qRegisterMetaType<Moneda>("vex::Moneda");
        QMetaType::registerConverter<Moneda, double>(&Moneda::d);
    });
}

namespace {

using detalle::registrarTipos;

void ejecutarSimple(sqlite3* db, const QString& sql, const QString& contexto) {
    Sentencia s(db, sql);
    while (s.paso(contexto)) {
    }
}

void ejecutarSimple(const std::shared_ptr<Conexion>& con, const QString& sql, const QString& contexto) {
    Sentencia s(con, sql);
    while (s.paso(contexto)) {
    }
}

// A key of an index column as read in the index's order, compared as the
// engine compares under VEXES: Null first, then numbers, then texts by the
// collation, then blobs by their bytes.
struct ClaveIndice {
    int clase = 0;  // 0 Null, 1 number, 2 text, 3 blob
    double numero = 0;
    QByteArray bytes;

    static ClaveIndice leer(sqlite3_stmt* st) {
        ClaveIndice k;
        switch (sqlite3_column_type(st, 0)) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            k.clase = 1;
            k.numero = sqlite3_column_double(st, 0);
            break;
        default: {
            k.clase = sqlite3_column_type(st, 0) == SQLITE_TEXT ? 2 : 3;
            const void* p = k.clase == 2 ? static_cast<const void*>(sqlite3_column_text(st, 0)) : sqlite3_column_blob(st, 0);
            k.bytes = QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(st, 0));
        }
        }
        return k;
    }
    int comparar(const ClaveIndice& o) const {
        if (clase != o.clase) return clase < o.clase ? -1 : 1;
        switch (clase) {
        case 1: return numero < o.numero ? -1 : (numero > o.numero ? 1 : 0);
        case 2: return compararVexes(nullptr, bytes.size(), bytes.constData(), o.bytes.size(), o.bytes.constData());
        case 3: return std::clamp(bytes.compare(o.bytes), -1, 1);
        default: return 0;
        }
    }
};

// True when the index `indice` of `tabla`, whose first column `columna`
// compares as a code, does not give its keys in the order the collation
// gives them now.
bool fueraDeOrden(const std::shared_ptr<Conexion>& con, const QString& tabla, const QString& indice,
                  const QString& columna, bool descendente) {
    const QString c = BaseDatos::citar(columna);
    Sentencia s(con, QStringLiteral("SELECT %1 FROM %2 INDEXED BY %3 ORDER BY %1 COLLATE VEXES%4")
                         .arg(c, BaseDatos::citar(tabla), BaseDatos::citar(indice),
                              descendente ? QStringLiteral(" DESC") : QString()));
    std::optional<ClaveIndice> anterior;
    while (s.paso()) {
        ClaveIndice k = ClaveIndice::leer(s.st());
        if (anterior && anterior->comparar(k) * (descendente ? -1 : 1) > 0) return true;
        anterior = std::move(k);
    }
    return false;
}

// The main file's data version: it changes when another connection commits.
qint64 versionDelFichero(const std::shared_ptr<Conexion>& con) {
    Sentencia s(con, QStringLiteral("PRAGMA data_version"));
    return s.paso() ? sqlite3_column_int64(s.st(), 0) : 0;
}

QString nombreFichero(const QString& ruta) { return QFileInfo(ruta).fileName(); }

// Creates `ruta` empty and readable by its owner only; false when it exists.
bool crearFicheroPrivado(const QString& ruta, bool truncar) {
    const QByteArray r = QFile::encodeName(ruta);
    const int fd = ::open(r.constData(), O_WRONLY | O_CREAT | (truncar ? O_TRUNC : O_EXCL) | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

// The engine reads a journal left beside a database before it reads the
// database (to roll back what it holds) and opens it without a second look:
// a FIFO there would keep the opening waiting for ever, a link would take
// the rollback from another file. Something other than a plain file where a
// journal goes is refused before the engine sees the database.
void exigirDiariosNormales(const QString& ruta) {
    if (const QString rechazo = RechazoDiario(ruta); !rechazo.isEmpty())
        throw ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN, rechazo);
}

// Removes a database file and whatever the engine keeps beside it.
void borrarConDiario(const QString& ruta) {
    for (const char* sufijo : {"", "-journal", "-wal", "-shm"}) QFile::remove(ruta + QLatin1String(sufijo));
}

void sincronizar(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void prepararConexion(sqlite3* db, Modo modo, const QString& ruta) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, esperaBloqueoMs());
    sqlite3_create_collation_v2(db, "VEXES", SQLITE_UTF8, nullptr, &compararVexes, nullptr);
    for (int argumentos : {1, 2})
        sqlite3_create_function_v2(db, "letra_valor", argumentos, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   &letraValor, nullptr, nullptr, nullptr);
    const QString contexto = QStringLiteral("Error al abrir ") + nombreFichero(ruta);
    if (modo == Modo::Exclusiva) ejecutarSimple(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"), contexto);
    // Reading the schema finds a damaged file, one that is not a database, or
    // one held by another exclusive connection.
    ejecutarSimple(db, QStringLiteral("SELECT count(*) FROM sqlite_master"), contexto);
    if (modo != Modo::SoloLectura) {
        // Rollback journal: a transaction over attached files is atomic.
        ejecutarSimple(db, QStringLiteral("PRAGMA journal_mode=DELETE"), contexto);
    }
    if (modo == Modo::Exclusiva) {
        // Take the lock now and keep it until the connection closes.
        ejecutarSimple(db, QStringLiteral("BEGIN EXCLUSIVE"), contexto);
        ejecutarSimple(db, QStringLiteral("COMMIT"), contexto);
    }
}

sqlite3* abrirSqlite(const QString& ruta, Modo modo) {
    sqlite3* db = nullptr;
    // A connection is used by one thread at a time: the engine's own lock
    // around every call is not needed.
    const int flags = (modo == Modo::SoloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const int ext = db ? sqlite3_extended_errcode(db) : rc;
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        throw ErrorBD::desdeCodigo(ext, QStringLiteral("Error al abrir ") + nombreFichero(ruta) + QStringLiteral(": ") + msg);
    }
    try {
        prepararConexion(db, modo, ruta);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

// Index names are per database in SQLite and per table in the schema: the
// stored name carries the table (and a mark for the primary index).
const QString kMarcaPrimario = QStringLiteral("|P");

QString indiceAlmacenado(const QString& tabla, const IndiceInfo& indice) {
    return tabla + QLatin1Char('|') + indice.nombre + (indice.primario ? kMarcaPrimario : QString());
}

QString nombreVisibleIndice(const QString& tabla, const QString& almacenado, bool* primario = nullptr) {
    const QString prefijo = tabla + QLatin1Char('|');
    if (primario) *primario = false;
    if (!almacenado.startsWith(prefijo, Qt::CaseInsensitive)) return almacenado;
    QString n = almacenado.mid(prefijo.size());
    if (n.endsWith(kMarcaPrimario)) {
        n.chop(kMarcaPrimario.size());
        if (primario) *primario = true;
    }
    return n;
}

// The column's definition for CREATE TABLE / ADD COLUMN.
QString definicionColumna(const ColumnaInfo& c) {
    const QString tipo = conversion::tipoLogico(c.tipo);
    QString def = BaseDatos::citar(c.nombre) + QLatin1Char(' ');
    if (tipo == QLatin1String("COUNTER")) return def + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    def += conversion::tipoDeclarado(tipo, c.tamano);
    // The results' key is a taxpayer's code and compares as the code does.
    if (tipo == QLatin1String("TEXT") && (c.nombre.compare(QLatin1String("Codigo"), Qt::CaseInsensitive) == 0 ||
                                          c.nombre.compare(QLatin1String("ClaveRenta"), Qt::CaseInsensitive) == 0))
        def += QStringLiteral(" COLLATE VEXES");
    if (!c.admiteNulos) def += QStringLiteral(" NOT NULL");
    if (!c.porDefecto.isEmpty()) def += QStringLiteral(" DEFAULT ") + conversion::literalDefecto(c.porDefecto, tipo);
    return def;
}

}  // namespace

// ---------------------------------------------------------------------------
// BaseDatos

BaseDatos::BaseDatos() { registrarTipos(); }
BaseDatos::~BaseDatos() { cerrar(); }
BaseDatos::BaseDatos(BaseDatos&&) noexcept = default;
BaseDatos& BaseDatos::operator=(BaseDatos&& o) noexcept {
    if (this != &o) {
        cerrar();
        con_ = std::move(o.con_);
    }
    return *this;
}

QString BaseDatos::citar(const QString& id) {
    if (id.isEmpty() || id.contains(QLatin1Char('"')) || id.contains(QChar(0)))
        detalle::fallar(QStringLiteral("Nombre no válido en la base de datos: ") + QString(id).remove(QChar(0)));
    return QLatin1Char('"') + id + QLatin1Char('"');
}

bool BaseDatos::abrir(const QString& ruta, Modo modo) {
    cerrar();
    if (!QFileInfo(ruta).isFile())
        throw ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN,
                      QStringLiteral("No se encuentra el fichero ") + ruta);
    exigirDiariosNormales(ruta);
    auto con = std::make_shared<Conexion>();
    con->db = abrirSqlite(ruta, modo);
    // What was read of the schema inside a transaction that is undone is not kept.
    sqlite3_rollback_hook(con->db, [](void* p) { ++static_cast<Conexion*>(p)->deshechas; }, con.get());
    con->ruta = ruta;
    con->modo = modo;
    con_ = std::move(con);
    return true;
}

BaseDatos::Apertura BaseDatos::abrirSinVolcado(const QString& ruta, const AvisoEspera& aviso) {
    cerrar();
    std::unique_ptr<detalle::MarcaUso> marca = detalle::MarcaUso::poner(ruta, aviso);
    using Anterior = detalle::MarcaUso::Anterior;
    // Only a use alone checks the file or makes it anew: nobody else has it
    // open, and nobody opens it until this opening ends.
    const bool solo = !marca->otrosUsos();
    Apertura apertura = Apertura::Directa;
    bool rehacer = solo && marca->anterior() == Anterior::Danado;
    for (;;) {
        try {
            if (rehacer) {
                borrarConDiario(ruta);
                apertura = Apertura::Rehecha;
            }
            if (QFileInfo::exists(ruta)) abrir(ruta, Modo::Compartida);
            else crear(ruta);
            ejecutarSimple(con_, QStringLiteral("PRAGMA synchronous=OFF"), QStringLiteral("Error al abrir ") + ruta);
            if (solo && apertura == Apertura::Directa && marca->anterior() == Anterior::Interrumpido) {
                apertura = Apertura::Comprobada;
                comprobarIntegridad();
            }
            if (solo && apertura != Apertura::Rehecha) rehacerIndicesDesordenados();
            break;
        } catch (const ErrorBD& e) {
            cerrar();
            if (e.clase() != ErrorBD::Clase::Danada) {
                // Nothing was written: the mark goes.
                marca->terminar();
                throw;
            }
            if (solo && apertura != Apertura::Rehecha) {
                rehacer = true;
                continue;
            }
            marca->anotarDano();
            throw detalle::danadaSinVolcado(e, ruta);
        }
    }
    if (solo) marca->retirarAnteriores();
    marca->soltarApertura();
    detalle::registrarUsoSinVolcado(con_->db, marca.get());
    con_->marca = std::move(marca);
    return apertura;
}

void BaseDatos::comprobarIntegridad() {
    // Unlike a quick check, this one also finds an index one write older
    // than its table, as a stop of the machine may leave it.
    const QString estado = valorEscalar(QStringLiteral("PRAGMA integrity_check(1)")).toString();
    if (estado.compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0) return;
    throw ErrorBD(ErrorBD::Clase::Danada, SQLITE_CORRUPT, QStringLiteral("La base de datos %1 está dañada: %2").arg(ruta(), estado));
}

void BaseDatos::rehacerIndicesDesordenados() {
    std::vector<std::pair<QString, QString>> indices;  // (table, index)
    {
        Sentencia s(con_, QStringLiteral("SELECT tbl_name, name FROM sqlite_master WHERE type = 'index'"));
        while (s.paso()) indices.emplace_back(s.columna(0).toString(), s.columna(1).toString());
    }
    for (const auto& [tabla, indice] : indices) {
        QString columna;
        bool descendente = false;
        {
            Sentencia s(con_, QStringLiteral("PRAGMA index_xinfo(%1)").arg(citar(indice)));
            // Its first key column, when it is a column that compares as a code.
            if (!s.paso() || sqlite3_column_int(s.st(), 1) < 0 ||
                s.columna(4).toString().compare(QLatin1String("VEXES"), Qt::CaseInsensitive) != 0)
                continue;
            columna = s.columna(2).toString();
            descendente = sqlite3_column_int(s.st(), 3) != 0;
        }
        if (!fueraDeOrden(con_, tabla, indice, columna, descendente)) continue;
        // Every index that compares as a code was built by the same program.
        ejecutarSimple(con_, QStringLiteral("REINDEX VEXES"), QStringLiteral("Error al rehacer los índices de ") + ruta());
        return;
    }
}

bool BaseDatos::crear(const QString& ruta) {
    cerrar();
    if (QFileInfo::exists(ruta)) detalle::fallar(QStringLiteral("El fichero ya existe: ") + ruta);
    if (!crearFicheroPrivado(ruta, false)) detalle::fallar(QStringLiteral("No se puede crear el fichero ") + ruta);
    try {
        abrir(ruta, Modo::Compartida);
        // Write the header so that the file is a database from now on.
        ejecutarSimple(con_, QStringLiteral("PRAGMA user_version=0"), QStringLiteral("Error al crear ") + ruta);
        ejecutarSimple(con_, QStringLiteral("VACUUM"), QStringLiteral("Error al crear ") + ruta);
    } catch (...) {
        cerrar();
        QFile::remove(ruta);
        throw;
    }
    return true;
}

void BaseDatos::cerrar() {
    if (con_) {
        if (con_->db && !sqlite3_get_autocommit(con_->db))
            sqlite3_exec(con_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        con_->cerrar();
        con_.reset();
    }
}

bool BaseDatos::abierta() const { return con_ && con_->db; }
QString BaseDatos::ruta() const { return con_ ? con_->ruta : QString(); }
Modo BaseDatos::modo() const { return con_ ? con_->modo : Modo::Compartida; }

qint64 BaseDatos::ejecutar(const QString& sql, const QVariantList& params) {
    sqlite3* db = manejador(con_);
    Sentencia s(con_, sql);
    s.enlazar(params);
    while (s.paso()) {
    }
    return sqlite3_changes64(db);
}

QVariant BaseDatos::valorEscalar(const QString& sql, const QVariantList& params) {
    Sentencia s(con_, sql);
    s.enlazar(params);
    if (!s.paso()) return {};
    QVariant v = s.columna(0);
    const char* tipo = sqlite3_column_decltype(s.st(), 0);
    if (tipo) v = conversion::aLogico(v, conversion::tipoLogico(QString::fromUtf8(tipo)));
    return v;
}

qint64 BaseDatos::ultimoContador() const { return sqlite3_last_insert_rowid(manejador(con_)); }
qint64 BaseDatos::cambios() const { return sqlite3_total_changes64(manejador(con_)); }

qint64 BaseDatos::versionDatos() const {
    manejador(con_);
    return versionDelFichero(con_);
}

namespace {

// The files of the connection's databases, as the engine names them.
QStringList ficherosDeConexion(sqlite3* db) {
    QStringList r;
    for (int i = 0; const char* nombre = sqlite3_db_name(db, i); ++i)
        if (const char* fichero = sqlite3_db_filename(db, nombre); fichero && *fichero) r << QFile::decodeName(fichero);
    return r;
}

// True when the super-journal at `ruta` names journals, and only some of
// `propios`. Each name ends with a NUL; one cut short matches none.
bool nombraSoloDiariosPropios(const QString& ruta, const QSet<QByteArray>& propios) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> nombrados = f.read(64 * 1024).split('\0');
    if (nombrados.last().isEmpty()) nombrados.removeLast();
    return !nombrados.isEmpty() &&
           std::all_of(nombrados.cbegin(), nombrados.cend(), [&](const QByteArray& d) { return propios.contains(d); });
}

// Takes the write lock of every file of the connection, without waiting;
// false when another connection holds one.
bool bloquearSinEsperar(sqlite3* db) {
    sqlite3_busy_timeout(db, 0);
    const bool bloqueados = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(db, esperaBloqueoMs());
    return bloqueados;
}

// A commit over attached files writes a super-journal ("<main file>-mj"
// and a number) naming the journals of the files it changes, and deletes it
// once all of them are written. A process killed in between may leave it
// for good: the engine deletes it only while a journal it names still
// points to it. With the write lock of every file of the connection held
// (so that none of them has a journal left to roll back, and no other
// connection can be committing to them), a super-journal that names only
// journals of these files belongs to no commit, and goes. Without the lock
// at once nothing is done.
void borrarDiariosMaestrosHuerfanos(sqlite3* db) {
    const QStringList ficheros = ficherosDeConexion(db);
    if (ficheros.size() < 2 || !bloquearSinEsperar(db)) return;
    QSet<QByteArray> propios;
    for (const QString& f : ficheros) propios.insert(QFile::encodeName(f) + "-journal");
    for (const QString& f : ficheros) {
        const QFileInfo fichero(f);
        const QDir carpeta = fichero.absoluteDir();
        for (const QString& nombre : carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (nombre.startsWith(fichero.fileName() + QStringLiteral("-mj")) &&
                detalle::claseNoNormal(QFile::encodeName(carpeta.filePath(nombre))).isEmpty() &&
                nombraSoloDiariosPropios(carpeta.filePath(nombre), propios))
                QFile::remove(carpeta.filePath(nombre));
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace

void BaseDatos::adjuntar(const QString& ruta, const QString& alias) {
    manejador(con_);
    // ATTACH would create a missing file: refuse it instead.
    if (!QFileInfo(ruta).isFile())
        throw ErrorBD(ErrorBD::Clase::Otro, SQLITE_CANTOPEN, QStringLiteral("No se encuentra el fichero ") + ruta);
    exigirDiariosNormales(ruta);
    Sentencia s(con_, QStringLiteral("ATTACH DATABASE ? AS ") + citar(alias));
    s.enlazarValor(1, ruta);
    while (s.paso(QStringLiteral("Error al abrir ") + nombreFichero(ruta))) {
    }
    try {
        ejecutarSimple(con_, QStringLiteral("SELECT count(*) FROM ") + citar(alias) + QStringLiteral(".sqlite_master"),
                       QStringLiteral("Error al abrir ") + nombreFichero(ruta));
        if (con_->modo != Modo::SoloLectura)
            ejecutarSimple(con_, QStringLiteral("PRAGMA ") + citar(alias) + QStringLiteral(".journal_mode=DELETE"),
                           QStringLiteral("Error al abrir ") + nombreFichero(ruta));
    } catch (...) {
        separar(alias);
        throw;
    }
    if (con_->modo != Modo::SoloLectura) borrarDiariosMaestrosHuerfanos(con_->db);
}

void BaseDatos::separar(const QString& alias) {
    manejador(con_);
    ejecutarSimple(con_, QStringLiteral("DETACH DATABASE ") + citar(alias), QStringLiteral("Error al separar ") + alias);
}

bool BaseDatos::separarSiPuede(const QString& alias) noexcept {
    try {
        separar(alias);
        return true;
    } catch (const ErrorBD&) {
        return false;
    }
}

void BaseDatos::iniciarTransaccion() {
    sqlite3* db = manejador(con_);
    if (!sqlite3_get_autocommit(db)) detalle::fallar(QStringLiteral("Ya hay una transacción abierta."));
    ejecutarSimple(con_, QStringLiteral("BEGIN"), QStringLiteral("Error al iniciar la transacción"));
}

void BaseDatos::iniciarTransaccionEscritura() {
    sqlite3* db = manejador(con_);
    if (!sqlite3_get_autocommit(db)) detalle::fallar(QStringLiteral("Ya hay una transacción abierta."));
    ejecutarSimple(con_, QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("Error al iniciar la transacción"));
}

void BaseDatos::confirmarTransaccion() {
    sqlite3* db = manejador(con_);
    if (sqlite3_get_autocommit(db)) return;
    ejecutarSimple(con_, QStringLiteral("COMMIT"), QStringLiteral("Error al confirmar la transacción"));
}

void BaseDatos::deshacerTransaccion() {
    if (!abierta() || sqlite3_get_autocommit(con_->db)) return;
    sqlite3_exec(con_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool BaseDatos::enTransaccion() const { return abierta() && !sqlite3_get_autocommit(con_->db); }

bool BaseDatos::danadaEnEsteUso() const { return con_ && con_->marca && con_->marca->danoAnotado(); }

Transaccion::Transaccion(BaseDatos& bd, Toma toma, Anidada anidada) : bd_(bd) {
    if (anidada == Anidada::Incluida && bd.enTransaccion()) return;
    if (toma == Toma::Escritura)
        bd.iniciarTransaccionEscritura();
    else
        bd.iniciarTransaccion();
    propia_ = true;
}

Transaccion::~Transaccion() {
    if (propia_) bd_.deshacerTransaccion();
}

void Transaccion::confirmar() {
    if (!propia_) return;
    bd_.confirmarTransaccion();
    propia_ = false;
}

namespace {

using detalle::EsquemaGuardado;
using detalle::TablaGuardada;

// The tables of the main file, read once for the schema in force.
const QStringList& listaTablas(const std::shared_ptr<Conexion>& con, EsquemaGuardado& e) {
    if (!e.tablas) {
        Sentencia s(con, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                        "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
        QStringList r;
        while (s.paso()) r << s.columna(0).toString();
        e.tablas = r;
    }
    return *e.tablas;
}

QString nombreReal(const QStringList& tablas, const QString& tabla) {
    for (const QString& t : tablas)
        if (t.compare(tabla, Qt::CaseInsensitive) == 0) return t;
    detalle::fallar(QStringLiteral("No existe la tabla ") + tabla, 3078);
}

QString nombreRealTabla(const BaseDatos& bd, const QString& tabla) { return nombreReal(bd.tablas(), tabla); }

// What is kept of a table (its real name in `real`).
TablaGuardada& tablaGuardada(const std::shared_ptr<Conexion>& con, EsquemaGuardado& e, const QString& tabla,
                             QString* real) {
    *real = nombreReal(listaTablas(con, e), tabla);
    return e.porTabla[*real];
}

const std::vector<ColumnaInfo>& columnasDe(const std::shared_ptr<Conexion>& con, TablaGuardada& t, const QString& real) {
    if (!t.columnas) {
        Sentencia s(con, QStringLiteral(
            "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid"));
        s.enlazarValor(1, real);
        std::vector<ColumnaInfo> r;
        while (s.paso()) {
            ColumnaInfo c;
            c.nombre = s.columna(0).toString();
            const QString declarado = s.columna(1).toString();
            c.tipo = conversion::tipoLogico(declarado);
            if (s.columna(4).toInt() > 0 && declarado.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                c.tipo = QStringLiteral("COUNTER");
            c.tamano = conversion::tamanoDeclarado(declarado);
            c.admiteNulos = s.columna(2).toInt() == 0 && c.tipo != QLatin1String("COUNTER");
            c.porDefecto = conversion::textoDefecto(s.columna(3), c.tipo);
            r.push_back(c);
        }
        t.columnas = std::move(r);
    }
    return *t.columnas;
}

const std::vector<IndiceInfo>& indicesDe(const std::shared_ptr<Conexion>& con, TablaGuardada& t, const QString& real) {
    if (!t.indices) {
        Sentencia s(con, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?) ORDER BY seq"));
        s.enlazarValor(1, real);
        std::vector<IndiceInfo> r;
        std::vector<QString> almacenados;
        while (s.paso()) {
            const QString nombre = s.columna(0).toString();
            if (nombre.startsWith(QLatin1String("sqlite_"))) continue;
            IndiceInfo i;
            bool primario = false;
            i.nombre = nombreVisibleIndice(real, nombre, &primario);
            i.unico = s.columna(1).toInt() != 0;
            i.primario = primario || s.columna(2).toString() == QLatin1String("pk");
            r.push_back(i);
            almacenados.push_back(nombre);
        }
        // Oldest first, as they were created.
        std::reverse(r.begin(), r.end());
        std::reverse(almacenados.begin(), almacenados.end());
        for (size_t k = 0; k < r.size(); ++k) {
            Sentencia c(con, QStringLiteral("SELECT name, \"desc\" FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno"));
            c.enlazarValor(1, almacenados[k]);
            while (c.paso()) {
                r[k].columnas << c.columna(0).toString();
                r[k].descendente << (c.columna(1).toInt() != 0);
            }
        }
        t.indices = std::move(r);
    }
    return *t.indices;
}

}  // namespace

QStringList BaseDatos::tablas() const { return listaTablas(con_, detalle::esquemaVigente(con_)); }

bool BaseDatos::existeTabla(const QString& tabla) const {
    const QStringList t = tablas();
    return std::any_of(t.begin(), t.end(), [&](const QString& n) { return n.compare(tabla, Qt::CaseInsensitive) == 0; });
}

std::vector<ColumnaInfo> BaseDatos::columnas(const QString& tabla) const {
    QString real;
    TablaGuardada& t = tablaGuardada(con_, detalle::esquemaVigente(con_), tabla, &real);
    return columnasDe(con_, t, real);
}

bool BaseDatos::existeColumna(const QString& tabla, const QString& columna) const {
    for (const ColumnaInfo& c : columnas(tabla))
        if (c.nombre.compare(columna, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::vector<IndiceInfo> BaseDatos::indices(const QString& tabla) const {
    QString real;
    TablaGuardada& t = tablaGuardada(con_, detalle::esquemaVigente(con_), tabla, &real);
    return indicesDe(con_, t, real);
}

void BaseDatos::crearTabla(const QString& tabla, const std::vector<ColumnaInfo>& columnas) {
    if (columnas.empty()) detalle::fallar(QStringLiteral("Una tabla necesita alguna columna: ") + tabla);
    QStringList defs;
    for (const ColumnaInfo& c : columnas) defs << definicionColumna(c);
    ejecutar(QStringLiteral("CREATE TABLE ") + citar(tabla) + QStringLiteral(" (") + defs.join(QStringLiteral(", ")) +
             QLatin1Char(')'));
}

void BaseDatos::crearIndice(const QString& tabla, const IndiceInfo& indice) {
    if (indice.columnas.isEmpty()) detalle::fallar(QStringLiteral("Un índice necesita alguna columna: ") + indice.nombre);
    QStringList cols;
    for (qsizetype i = 0; i < indice.columnas.size(); ++i)
        cols << citar(indice.columnas[i]) + (indice.descendente.value(i) ? QStringLiteral(" DESC") : QString());
    ejecutar(QStringLiteral("CREATE ") + ((indice.unico || indice.primario) ? QStringLiteral("UNIQUE ") : QString()) +
             QStringLiteral("INDEX ") + citar(indiceAlmacenado(tabla, indice)) + QStringLiteral(" ON ") +
             citar(tabla) + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

void BaseDatos::eliminarTabla(const QString& tabla) {
    ejecutar(QStringLiteral("DROP TABLE ") + citar(nombreRealTabla(*this, tabla)));
}

void BaseDatos::eliminarIndice(const QString& tabla, const QString& indice) {
    const QString real = nombreRealTabla(*this, tabla);
    Sentencia s(con_, QStringLiteral("SELECT name FROM pragma_index_list(?)"));
    s.enlazarValor(1, real);
    QString almacenado;
    while (s.paso()) {
        const QString n = s.columna(0).toString();
        if (nombreVisibleIndice(real, n).compare(indice, Qt::CaseInsensitive) == 0) almacenado = n;
    }
    if (almacenado.isEmpty()) detalle::fallar(QStringLiteral("No existe el índice ") + indice, 3800);
    ejecutar(QStringLiteral("DROP INDEX ") + citar(almacenado));
}

void BaseDatos::agregarColumna(const QString& tabla, const ColumnaInfo& columna) {
    if (conversion::tipoLogico(columna.tipo) == QLatin1String("COUNTER"))
        detalle::fallar(QStringLiteral("No se puede añadir un contador a una tabla existente."));
    ejecutar(QStringLiteral("ALTER TABLE ") + citar(nombreRealTabla(*this, tabla)) + QStringLiteral(" ADD COLUMN ") +
             definicionColumna(columna));
}

void BaseDatos::renombrarColumna(const QString& tabla, const QString& viejo, const QString& nuevo) {
    ejecutar(QStringLiteral("ALTER TABLE ") + citar(nombreRealTabla(*this, tabla)) + QStringLiteral(" RENAME COLUMN ") +
             citar(viejo) + QStringLiteral(" TO ") + citar(nuevo));
}

void BaseDatos::cambiarTipoColumna(const QString& tabla, const QString& columna, const ColumnaInfo& nueva) {
    sqlite3* db = manejador(con_);
    const QString real = nombreRealTabla(*this, tabla);
    std::vector<ColumnaInfo> cols = columnas(real);
    const std::vector<IndiceInfo> idx = indices(real);
    int k = -1;
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].nombre.compare(columna, Qt::CaseInsensitive) == 0) k = static_cast<int>(i);
    if (k < 0) detalle::fallar(QStringLiteral("No existe la columna ") + columna, 3265);
    const ColumnaInfo vieja = cols[k];
    ColumnaInfo nuevaDef = nueva;
    if (nuevaDef.nombre.isEmpty()) nuevaDef.nombre = vieja.nombre;
    cols[k] = nuevaDef;
    const QString tipoViejo = conversion::tipoLogico(vieja.tipo);
    const QString tipoNuevo = conversion::tipoLogico(nuevaDef.tipo);

    Transaccion transaccion(*this, Transaccion::Toma::Diferida, Transaccion::Anidada::Incluida);
    const QString temporal = real + QStringLiteral("|reconstruir");
    crearTabla(temporal, cols);
    QStringList nombres;
    QStringList marcas;
    for (const ColumnaInfo& c : cols) {
        nombres << citar(c.nombre);
        marcas << QStringLiteral("?");
    }
    Sentencia lee(db, QStringLiteral("SELECT rowid, * FROM ") + citar(real));
    Sentencia escribe(db, QStringLiteral("INSERT INTO ") + citar(temporal) + QStringLiteral(" (rowid, ") +
                              nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ") +
                              marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    while (lee.paso()) {
        sqlite3_reset(escribe.st());
        escribe.enlazarValor(1, lee.columna(0));
        for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
            QVariant v = lee.columna(i + 1);
            if (i == k) v = conversion::almacen(conversion::aLogico(v, tipoViejo), tipoNuevo);
            escribe.enlazarValor(i + 2, v);
        }
        while (escribe.paso()) {
        }
    }
    // Keep the counter from reusing numbers of deleted rows.
    const bool haySecuencia =
        valorEscalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'")).toLongLong() > 0;
    const QVariant secuencia = haySecuencia
        ? valorEscalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {real})
        : QVariant();
    ejecutar(QStringLiteral("DROP TABLE ") + citar(real));
    ejecutar(QStringLiteral("ALTER TABLE ") + citar(temporal) + QStringLiteral(" RENAME TO ") + citar(real));
    if (secuencia.isValid())
        ejecutar(QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"), {secuencia, real});
    for (IndiceInfo i : idx) {
        for (QString& c : i.columnas)
            if (c.compare(vieja.nombre, Qt::CaseInsensitive) == 0) c = nuevaDef.nombre;
        crearIndice(real, i);
    }
    transaccion.confirmar();
}

void BaseDatos::compactarEn(const QString& destino) {
    sqlite3* db = manejador(con_);
    if (QFileInfo::exists(destino)) detalle::fallar(QStringLiteral("El fichero ya existe: ") + destino);
    // Created beforehand so that the copy is private from the start; the
    // engine accepts an empty target.
    if (!crearFicheroPrivado(destino, false)) detalle::fallar(QStringLiteral("No se puede crear el fichero ") + destino);
    try {
        Sentencia s(db, QStringLiteral("VACUUM INTO ?"));
        s.enlazarValor(1, destino);
        while (s.paso(QStringLiteral("Error al compactar ") + nombreFichero(con_->ruta))) {
        }
    } catch (...) {
        QFile::remove(destino);
        throw;
    }
    sincronizar(destino);
}

void BaseDatos::compactar(const QString& ruta) {
    const QString temporal = ruta + QStringLiteral(".compactando");
    // A copy left by an interrupted compaction, and its journal, go first.
    QFile::remove(temporal);
    QFile::remove(temporal + QStringLiteral("-journal"));
    BaseDatos bd;
    bd.abrir(ruta, Modo::Exclusiva);
    bd.compactarEn(temporal);
    // Replace while still holding the lock, so no write slips in between.
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) != 0) {
        QFile::remove(temporal);
        detalle::fallar(QStringLiteral("No se puede sustituir el fichero ") + ruta);
    }
    sincronizar(QFileInfo(ruta).absolutePath());
    bd.cerrar();
}

void BaseDatos::copiaEnLinea(const QString& destino) {
    sqlite3* origen = manejador(con_);
    const QString temporal = destino + QStringLiteral(".copiando");
    QFile::remove(temporal);
    if (!crearFicheroPrivado(temporal, true)) detalle::fallar(QStringLiteral("No se puede crear el fichero ") + destino);
    sqlite3* dst = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temporal).constData(), &dst, SQLITE_OPEN_READWRITE, nullptr);
    auto limpiar = [&] {
        sqlite3_close_v2(dst);
        QFile::remove(temporal);
    };
    if (rc != SQLITE_OK) {
        limpiar();
        detalle::fallar(QStringLiteral("No se puede crear el fichero ") + destino, rc);
    }
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", origen, "main");
    if (!b) {
        const int ext = sqlite3_extended_errcode(dst);
        const QString msg = QString::fromUtf8(sqlite3_errmsg(dst));
        limpiar();
        throw ErrorBD::desdeCodigo(ext, QStringLiteral("Error al copiar la base de datos: ") + msg);
    }
    // Writers of other connections may restart the copy; give up after a while.
    for (int intentos = 0; intentos < 200; ++intentos) {
        rc = sqlite3_backup_step(b, -1);
        if (rc == SQLITE_DONE || (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)) break;
        QThread::msleep(25);
    }
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        limpiar();
        throw ErrorBD::desdeCodigo(rc, QStringLiteral("Error al copiar la base de datos: ") +
                                           QString::fromUtf8(sqlite3_errstr(rc)));
    }
    sqlite3_close_v2(dst);
    sincronizar(temporal);
    if (::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
        QFile::remove(temporal);
        detalle::fallar(QStringLiteral("No se puede escribir el fichero ") + destino);
    }
}

// ---------------------------------------------------------------------------
// Recordset

namespace detalle {

struct Fila {
    qint64 id = 0;        // rowid, or a serial number when there is none
    FilaLeida valores;    // dynasets only, stored form
};

struct Conjunto {
    std::shared_ptr<Conexion> con;
    bool esTabla = false;
    QString base;        // "schema"."table" quoted; "" read-only
    QString tablaBase;   // plain name of the base table
    std::shared_ptr<const std::vector<ColumnaRs>> cols;
    std::shared_ptr<const ColumnasLeidas> leidas;  // names (looked up without regard to case) and types
    int colId = -1;                 // dynaset column holding the rowid
    QString sqlFila;                // a table's current row by rowid

    QString indice;                 // visible name; "" none
    QStringList colsIndice;
    QStringList tiposIndice;
    QHash<int, QString> sqlBusquedas;  // seek queries on the index, by comparison and number of keys

    QList<Fila> filas;
    qint64 pos = -1;                // -1 BOF, filas.size() EOF
    bool sinActual = false;         // current row deleted: next move lands on filas[pos]
    bool noEncontrado = false;
    bool sucio = false;             // table order to be read again
    qint64 siguienteSerie = 1;
    // What the table order was read at: the file's data version (changes by
    // other connections), this connection's change count and the index.
    qint64 ordenDatos = -1;
    qint64 ordenCambios = -1;
    QStringList ordenIndice;
    mutable QHash<qint64, qint64> posiciones;  // rowid -> first row holding it
    mutable bool conPosiciones = false;

    mutable qint64 idCache = -1;
    mutable sqlite3_int64 cambiosCache = -1;  // the connection's change count when read
    mutable FilaLeida cache;
    // A table's row as its user last saw it (releer), as the last actualizar
    // wrote it, or as it was when its first edit began: what a save compares
    // the stored row with. Kept while the recordset stays on the row, however
    // often the row is read again meanwhile (a dynaset keeps it in its rows).
    FilaLeida mostrada;
    qint64 idMostrada = -1;

    Recordset::Edicion edicion = Recordset::Edicion::Ninguna;
    // Being edited: the row as it was (Editando) and the values set since;
    // being added: every value, the defaults first.
    FilaLeida filaEdicion;
    std::vector<QVariant> buffer;
    std::vector<bool> cambiado;
    qint64 idEdicion = 0;
    bool hayUltimo = false;
    qint64 ultimo = 0;

    const ColumnaRs& col(std::size_t i) const { return (*cols)[i]; }
    std::size_t numCols() const { return cols->size(); }
};

}  // namespace detalle

namespace {

using detalle::ColumnaRs;
using detalle::Conjunto;
using detalle::Fila;

Conjunto& conj(const std::unique_ptr<Conjunto>& d) {
    if (!d) detalle::fallar(QStringLiteral("El conjunto de registros está cerrado."));
    return *d;
}

int posColumna(const Conjunto& c, const QString& nombre) {
    const int i = c.leidas->posicion(nombre);
    if (i < 0) detalle::fallar(QStringLiteral("No existe la columna ") + nombre, 3265);
    return i;
}

[[noreturn]] void sinRegistro() { detalle::fallar(QStringLiteral("No hay registro activo."), 3021); }

QByteArray codificarMarcador(qint64 id) {
    QByteArray b(8, '\0');
    for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((static_cast<quint64>(id) >> (8 * i)) & 0xff);
    return b;
}

qint64 decodificarMarcador(const QByteArray& b) {
    if (b.size() != 8) detalle::fallar(QStringLiteral("Marcador no válido."), 3159);
    quint64 v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[i]);
    return static_cast<qint64>(v);
}

QString ordenIndice(const Conjunto& c, bool inverso) {
    QStringList partes;
    const QString dir = inverso ? QStringLiteral(" DESC") : QString();
    for (const QString& col : c.colsIndice) partes << BaseDatos::citar(col) + dir;
    partes << QStringLiteral("rowid") + dir;
    return partes.join(QStringLiteral(", "));
}

void leerOrden(Conjunto& c) {
    const qint64 datos = versionDelFichero(c.con);
    Sentencia s(c.con, QStringLiteral("SELECT rowid FROM ") + c.base + QStringLiteral(" ORDER BY ") +
                           ordenIndice(c, false));
    QList<Fila> filas;
    while (s.paso()) {
        Fila f;
        f.id = sqlite3_column_int64(s.st(), 0);
        filas.push_back(std::move(f));
    }
    c.filas = std::move(filas);
    c.conPosiciones = false;
    c.sucio = false;
    c.idCache = -1;
    c.ordenDatos = datos;
    c.ordenCambios = sqlite3_total_changes64(c.con->db);
    c.ordenIndice = c.colsIndice;
}

// True when the order read is still the table's: nothing written since, here
// or by another connection, and the same index.
bool ordenVigente(const Conjunto& c) {
    return !c.sucio && c.ordenIndice == c.colsIndice && c.ordenCambios == sqlite3_total_changes64(c.con->db) &&
           c.ordenDatos == versionDelFichero(c.con);
}

qint64 buscarId(const Conjunto& c, qint64 id) {
    if (c.filas.size() <= 16) {
        for (qint64 i = 0; i < c.filas.size(); ++i)
            if (c.filas[i].id == id) return i;
        return -1;
    }
    if (!c.conPosiciones) {
        c.posiciones.clear();
        c.posiciones.reserve(c.filas.size());
        for (qint64 i = c.filas.size() - 1; i >= 0; --i) c.posiciones.insert(c.filas[i].id, i);
        c.conPosiciones = true;
    }
    const auto it = c.posiciones.constFind(id);
    return it == c.posiciones.constEnd() ? -1 : it.value();
}

// Reads the table's order again when rows were added or keys changed,
// keeping the current row (or, after a delete, the row that follows it).
void asegurarOrden(Conjunto& c) {
    if (!c.esTabla || !c.sucio) return;
    const bool dentro = c.pos >= 0 && c.pos < c.filas.size();
    const qint64 ancla = dentro ? c.filas[c.pos].id : 0;
    const bool eraFin = c.pos >= c.filas.size();
    leerOrden(c);
    if (dentro) {
        const qint64 p = buscarId(c, ancla);
        if (p >= 0) {
            c.pos = p;
        } else {
            c.pos = c.filas.size();
            c.sinActual = false;
        }
    } else if (eraFin) {
        c.pos = c.filas.size();
    }
}

bool hayActual(const Conjunto& c) { return !c.sinActual && c.pos >= 0 && c.pos < c.filas.size(); }

// Another row becomes the current one (or none): no edit goes on, and the
// row a save would compare with is read again when needed.
void nuevaPosicion(Conjunto& c) {
    c.edicion = Recordset::Edicion::Ninguna;
    c.idMostrada = -1;
}

// The row `id` of a table as stored now.
FilaLeida filaDeTabla(const Conjunto& c, qint64 id) {
    Sentencia s(c.con, c.sqlFila);
    s.enlazarValor(1, id);
    if (!s.paso()) detalle::fallar(QStringLiteral("El registro ha sido eliminado por otro usuario."), 3167);
    return detalle::leerFila(s.st(), c.leidas);
}

const FilaLeida& valoresActuales(const Conjunto& c) {
    if (!hayActual(c)) sinRegistro();
    const Fila& f = c.filas[c.pos];
    if (!c.esTabla) return f.valores;
    // Read again when anything was written on the connection since.
    const sqlite3_int64 cambios = sqlite3_total_changes64(manejador(c.con));
    if (c.idCache != f.id || c.cambiosCache != cambios) {
        c.cache = filaDeTabla(c, f.id);
        c.idCache = f.id;
        c.cambiosCache = cambios;
    }
    return c.cache;
}

// The row a save of the current row compares with: the row as shown or as
// last written; read now when there is none yet.
FilaLeida filaMostrada(Conjunto& c) {
    if (!hayActual(c)) sinRegistro();
    const Fila& f = c.filas[c.pos];
    if (!c.esTabla) return f.valores;
    if (c.idMostrada != f.id) {
        c.mostrada = valoresActuales(c);
        c.idMostrada = f.id;
    }
    return c.mostrada;
}

QVariant valorAlmacen(const Conjunto& c, int i) {
    const auto k = static_cast<std::size_t>(i);
    if (c.edicion == Recordset::Edicion::Agregando || (c.edicion == Recordset::Edicion::Editando && c.cambiado[k]))
        return c.buffer[k];
    return detalle::almacenDe(c.edicion == Recordset::Edicion::Editando ? c.filaEdicion : valoresActuales(c), i);
}

void fijarIndice(Conjunto& c, BaseDatos& bd, const QString& indice, bool obligatorio) {
    c.indice.clear();
    c.colsIndice.clear();
    c.tiposIndice.clear();
    c.sqlBusquedas.clear();
    if (indice.isEmpty()) return;
    for (const IndiceInfo& i : bd.indices(c.tablaBase)) {
        if (i.nombre.compare(indice, Qt::CaseInsensitive) != 0) continue;
        c.indice = i.nombre;
        c.colsIndice = i.columnas;
        for (const QString& col : i.columnas) {
            const int p = c.leidas->posicion(col);
            c.tiposIndice << (p < 0 ? QString() : c.col(static_cast<std::size_t>(p)).tipo);
        }
        return;
    }
    if (obligatorio) detalle::fallar(QStringLiteral("%1 no es un índice de la tabla %2.").arg(indice, c.tablaBase), 3800);
}

// Refreshes a dynaset row from its base table after a write.
void releerFilaDynaset(Conjunto& c, Fila& f) {
    QStringList cols;
    std::vector<int> posiciones;
    for (int i = 0; i < static_cast<int>(c.numCols()); ++i) {
        if (c.col(static_cast<std::size_t>(i)).destino.isEmpty()) continue;
        cols << BaseDatos::citar(c.col(static_cast<std::size_t>(i)).destino);
        posiciones.push_back(i);
    }
    std::vector<QVariant> valores = static_cast<std::size_t>(f.valores.numeroColumnas()) == c.numCols()
                                        ? detalle::almacenesDe(f.valores)
                                        : std::vector<QVariant>(c.numCols());
    if (!cols.isEmpty()) {
        Sentencia s(c.con, QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                               c.base + QStringLiteral(" WHERE rowid = ?"));
        s.enlazarValor(1, f.id);
        if (s.paso())
            for (size_t k = 0; k < posiciones.size(); ++k)
                valores[static_cast<std::size_t>(posiciones[k])] = s.columna(static_cast<int>(k));
    }
    f.valores = detalle::filaDeValores(valores, c.leidas);
}

// Inside the write's transaction: the row as stored must still be the row as
// this recordset read it, or another user changed it meanwhile and writing
// would silently undo that change. Throws 3197 naming the first column that
// differs (3167 when the row is gone).
void comprobarSinCambiosAjenos(Conjunto& c) {
    QStringList cols;
    std::vector<int> posiciones;
    for (int i = 0; i < static_cast<int>(c.numCols()); ++i) {
        if (c.col(static_cast<std::size_t>(i)).destino.isEmpty()) continue;
        cols << BaseDatos::citar(c.col(static_cast<std::size_t>(i)).destino);
        posiciones.push_back(i);
    }
    if (cols.isEmpty() || c.filaEdicion.numeroColumnas() != static_cast<int>(c.numCols())) return;
    Sentencia s(c.con, QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + c.base +
                           QStringLiteral(" WHERE rowid = ?"));
    s.enlazarValor(1, c.idEdicion);
    if (!s.paso(QStringLiteral("Error al grabar en ") + c.tablaBase))
        detalle::fallar(QStringLiteral("El registro ha sido eliminado por otro usuario."), 3167);
    for (size_t k = 0; k < posiciones.size(); ++k) {
        const QVariant leido = detalle::almacenDe(c.filaEdicion, posiciones[k]);
        const QVariant guardado = s.columna(static_cast<int>(k));
        if (leido.isNull() != guardado.isNull() || (!leido.isNull() && leido != guardado))
            detalle::fallar(c.col(static_cast<std::size_t>(posiciones[k])).destino, 3197);
    }
}

// A table's columns as a recordset uses them, kept with the table's description.
void columnasDeTabla(BaseDatos& bd, Conjunto& c) {
    detalle::EsquemaGuardado& e = detalle::esquemaVigente(c.con);
    QString real;
    TablaGuardada& t = tablaGuardada(c.con, e, c.tablaBase, &real);
    if (!t.colsRs) {
        auto cols = std::make_shared<std::vector<ColumnaRs>>();
        auto leidas = std::make_shared<detalle::ColumnasLeidas>();
        for (const ColumnaInfo& ci : columnasDe(c.con, t, real)) {
            ColumnaRs col;
            col.nombre = ci.nombre;
            col.tipo = ci.tipo;
            col.destino = ci.nombre;
            if (!ci.porDefecto.isEmpty()) col.defecto = conversion::almacen(ci.porDefecto, ci.tipo);
            leidas->nombres.push_back(col.nombre);
            leidas->tipos.push_back(col.tipo);
            cols->push_back(std::move(col));
        }
        leidas->indexar();
        t.colsRs = std::move(cols);
        t.leidas = std::move(leidas);
    }
    c.cols = t.colsRs;
    c.leidas = t.leidas;
}

}  // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Recordset::abrirTabla(BaseDatos& bd, const QString& tabla, const QString& indice) {
    registrarTipos();
    auto c = std::make_unique<Conjunto>();
    c->con = bd.con_;
    manejador(c->con);
    c->esTabla = true;
    c->tablaBase = nombreRealTabla(bd, tabla);
    c->base = BaseDatos::citar(c->tablaBase);
    c->sqlFila = QStringLiteral("SELECT * FROM ") + c->base + QStringLiteral(" WHERE rowid = ?");
    columnasDeTabla(bd, *c);
    fijarIndice(*c, bd, indice, indice.compare(QLatin1String("Principal"), Qt::CaseInsensitive) != 0);
    leerOrden(*c);
    c->pos = 0;
    Recordset r;
    r.d_ = std::move(c);
    return r;
}

Recordset Recordset::abrirDynaset(BaseDatos& bd, const QString& sql, const QVariantList& params) {
    registrarTipos();
    auto c = std::make_unique<Conjunto>();
    c->con = bd.con_;
    Sentencia s(c->con, sql);
    s.enlazar(params);
    bool hay = s.paso();
    const std::shared_ptr<const detalle::DescripcionConsulta> d = detalle::describir(s, true);
    c->cols = d->cols;
    c->leidas = d->leidas;
    c->colId = d->colId;
    c->tablaBase = d->tablaBase;
    c->base = d->base;
    while (hay) {
        Fila f;
        f.valores = detalle::leerFila(s.st(), c->leidas);
        f.id = c->colId >= 0 ? detalle::almacenDe(f.valores, c->colId).toLongLong() : c->siguienteSerie++;
        c->filas.push_back(std::move(f));
        hay = s.paso();
    }
    c->pos = 0;
    Recordset r;
    r.d_ = std::move(c);
    return r;
}

bool Recordset::abierto() const { return d_ != nullptr; }
void Recordset::cerrar() { d_.reset(); }

bool Recordset::eof() const {
    const Conjunto& c = conj(d_);
    return c.pos >= c.filas.size();
}

bool Recordset::bof() const {
    const Conjunto& c = conj(d_);
    return c.pos < 0 || c.filas.isEmpty();
}

void Recordset::moverPrimero() {
    Conjunto& c = conj(d_);
    asegurarOrden(c);
    c.pos = 0;
    c.sinActual = false;
    nuevaPosicion(c);
}

void Recordset::moverUltimo() {
    Conjunto& c = conj(d_);
    asegurarOrden(c);
    c.pos = c.filas.isEmpty() ? 0 : c.filas.size() - 1;
    c.sinActual = false;
    nuevaPosicion(c);
}

void Recordset::moverSiguiente() {
    Conjunto& c = conj(d_);
    asegurarOrden(c);
    if (c.pos >= c.filas.size() && !c.sinActual) detalle::fallar(QStringLiteral("No hay registro activo."), 3021);
    if (c.sinActual) {
        c.sinActual = false;
    } else {
        ++c.pos;
    }
    if (c.pos > c.filas.size()) c.pos = c.filas.size();
    nuevaPosicion(c);
}

void Recordset::moverAnterior() {
    Conjunto& c = conj(d_);
    asegurarOrden(c);
    if (c.pos < 0) detalle::fallar(QStringLiteral("No hay registro activo."), 3021);
    c.sinActual = false;
    --c.pos;
    if (c.pos < -1) c.pos = -1;
    nuevaPosicion(c);
}

qint64 Recordset::numeroRegistros() const {
    auto& c = const_cast<Conjunto&>(conj(d_));
    // A table counts its rows as stored now, also those that a clone, another
    // recordset or another connection added or deleted since it was read
    // (the shared taxpayer recordset, after codes were registered elsewhere).
    if (c.esTabla && !ordenVigente(c)) c.sucio = true;
    asegurarOrden(c);
    return c.filas.size();
}

void Recordset::establecerIndice(const QString& indice) {
    Conjunto& c = conj(d_);
    if (!c.esTabla) detalle::fallar(QStringLiteral("Sólo las tablas tienen índice."), 3251);
    BaseDatos bd;
    bd.con_ = c.con;
    fijarIndice(c, bd, indice, true);
    bd.con_.reset();
    // The same order as read before is not read again.
    if (ordenVigente(c)) c.idCache = -1;
    else leerOrden(c);
    c.pos = 0;
    c.sinActual = false;
    nuevaPosicion(c);
}

QString Recordset::indice() const { return conj(d_).indice; }

bool Recordset::seek(const QString& op, const QVariantList& claves) {
    Conjunto& c = conj(d_);
    if (!c.esTabla || c.colsIndice.isEmpty()) detalle::fallar(QStringLiteral("La tabla no tiene índice para buscar."), 3019);
    static const QStringList ops = {QStringLiteral("="), QStringLiteral(">="), QStringLiteral(">"),
                                    QStringLiteral("<="), QStringLiteral("<")};
    const QString o = op.trimmed();
    if (!ops.contains(o)) detalle::fallar(QStringLiteral("Comparación no válida: ") + op, 3001);
    if (claves.isEmpty() || claves.size() > c.colsIndice.size())
        detalle::fallar(QStringLiteral("Número de claves incorrecto para el índice ") + c.indice, 3001);
    asegurarOrden(c);
    nuevaPosicion(c);
    // The same comparison on as many keys is the same query: made once per index.
    QString& sql = c.sqlBusquedas[static_cast<int>(ops.indexOf(o)) * 1000 + static_cast<int>(claves.size())];
    if (sql.isEmpty()) {
        QStringList izquierda, marcas;
        for (int i = 0; i < claves.size(); ++i) {
            izquierda << BaseDatos::citar(c.colsIndice[i]);
            marcas << QStringLiteral("?");
        }
        const bool inverso = o.startsWith(QLatin1Char('<'));
        sql = QStringLiteral("SELECT rowid FROM ") + c.base + QStringLiteral(" WHERE (") +
              izquierda.join(QStringLiteral(", ")) + QStringLiteral(") ") + o + QStringLiteral(" (") +
              marcas.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY ") + ordenIndice(c, inverso) +
              QStringLiteral(" LIMIT 1");
    }
    Sentencia s(c.con, sql);
    for (int i = 0; i < claves.size(); ++i) s.enlazarValor(i + 1, conversion::almacen(claves[i], c.tiposIndice.value(i)));
    qint64 encontrada = -1;
    if (s.paso()) {
        const qint64 id = s.columna(0).toLongLong();
        encontrada = buscarId(c, id);
        if (encontrada < 0) {
            // Added by another connection since the table was read.
            leerOrden(c);
            encontrada = buscarId(c, id);
        }
    }
    c.sinActual = false;
    c.noEncontrado = encontrada < 0;
    c.pos = encontrada < 0 ? c.filas.size() : encontrada;
    return !c.noEncontrado;
}

bool Recordset::noEncontrado() const { return conj(d_).noEncontrado; }

QStringList Recordset::columnas() const {
    QStringList r;
    for (const auto& col : *conj(d_).cols) r << col.nombre;
    return r;
}

QString Recordset::tipoColumna(const QString& columna) const {
    const Conjunto& c = conj(d_);
    return c.col(static_cast<std::size_t>(posColumna(c, columna))).tipo;
}

QString Recordset::tabla() const { return conj(d_).base.isEmpty() ? QString() : conj(d_).tablaBase; }

QVariant Recordset::valor(int indice) const {
    const Conjunto& c = conj(d_);
    if (indice < 0 || indice >= static_cast<int>(c.numCols()))
        detalle::fallar(QStringLiteral("No existe la columna número %1").arg(indice), 3265);
    return conversion::aLogico(valorAlmacen(c, indice), c.col(static_cast<std::size_t>(indice)).tipo);
}

QVariant Recordset::valor(const QString& columna) const { return valor(posColumna(conj(d_), columna)); }

Moneda Recordset::moneda(const QString& columna) const {
    const Conjunto& c = conj(d_);
    const int i = posColumna(c, columna);
    const QVariant v = valor(i);
    if (!v.isValid() || v.isNull()) return Moneda();
    if (v.userType() == qMetaTypeId<Moneda>()) return v.value<Moneda>();
    if (c.col(static_cast<std::size_t>(i)).tipo.isEmpty()) {
        // An expression over stored amounts is in stored units.
        if (v.typeId() == QMetaType::LongLong) return Moneda::desdeRaw(v.toLongLong());
        if (v.typeId() == QMetaType::Double) return conversion::monedaDeUnidades(v.toDouble());
    }
    return Moneda(conversion::aDoble(v));
}

QString Recordset::texto(const QString& columna) const {
    const QVariant v = valor(columna);
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<Moneda>()) return QString::number(v.value<Moneda>().d(), 'f', 2);
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(QStringLiteral("dd-MM-yyyy"));
    return v.toString();
}

QDate Recordset::fecha(const QString& columna) const {
    const QVariant v = valor(columna);
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    if (v.typeId() == QMetaType::QString) return conversion::leerFecha(v.toString());
    return {};
}

qint64 Recordset::entero(const QString& columna) const {
    const QVariant v = valor(columna);
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong) return v.toLongLong();
    return std::llround(conversion::aDoble(v));
}

double Recordset::doble(const QString& columna) const { return conversion::aDoble(valor(columna)); }

bool Recordset::esNulo(const QString& columna) const {
    const QVariant v = valor(columna);
    return !v.isValid() || v.isNull();
}

void Recordset::establecer(const QString& columna, const QVariant& v) {
    Conjunto& c = conj(d_);
    const int i = posColumna(c, columna);
    if (c.edicion == Edicion::Ninguna)
        detalle::fallar(QStringLiteral("Actualizar sin AgregarNuevo o Editar."), 3020);
    const ColumnaRs& col = c.col(static_cast<std::size_t>(i));
    if (col.destino.isEmpty()) detalle::fallar(QStringLiteral("La columna no se puede modificar: ") + columna, 3164);
    if (col.tipo == QLatin1String("COUNTER") && c.edicion == Edicion::Editando)
        detalle::fallar(QStringLiteral("El contador no se puede modificar: ") + columna, 3164);
    c.buffer[static_cast<std::size_t>(i)] = conversion::almacen(v, col.tipo);
    c.cambiado[static_cast<std::size_t>(i)] = true;
}

void Recordset::agregarNuevo() {
    Conjunto& c = conj(d_);
    if (c.base.isEmpty()) detalle::fallar(QStringLiteral("El conjunto de registros no es actualizable."), 3027);
    c.buffer.assign(c.numCols(), QVariant());
    for (size_t i = 0; i < c.numCols(); ++i) c.buffer[i] = c.col(i).defecto;
    c.cambiado.assign(c.numCols(), false);
    c.edicion = Edicion::Agregando;
}

void Recordset::editar() {
    Conjunto& c = conj(d_);
    if (c.base.isEmpty()) detalle::fallar(QStringLiteral("El conjunto de registros no es actualizable."), 3027);
    c.filaEdicion = filaMostrada(c);
    c.buffer.assign(c.numCols(), QVariant());
    c.cambiado.assign(c.numCols(), false);
    c.idEdicion = c.filas[c.pos].id;
    c.edicion = Edicion::Editando;
}

void Recordset::releer() {
    Conjunto& c = conj(d_);
    if (!hayActual(c)) sinRegistro();
    c.edicion = Edicion::Ninguna;
    Fila& f = c.filas[c.pos];
    if (!c.esTabla) {
        if (!c.base.isEmpty()) releerFilaDynaset(c, f);
        return;
    }
    c.mostrada = filaDeTabla(c, f.id);
    c.idMostrada = f.id;
    c.cache = c.mostrada;
    c.idCache = f.id;
    c.cambiosCache = sqlite3_total_changes64(manejador(c.con));
}

void Recordset::enTransaccion(const std::function<void()>& paso) {
    const Conjunto& c = conj(d_);
    if (!sqlite3_get_autocommit(manejador(c.con))) {
        paso();
        return;
    }
    ejecutarSimple(c.con, QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("Error al iniciar la transacción"));
    try {
        paso();
        ejecutarSimple(c.con, QStringLiteral("COMMIT"), QStringLiteral("Error al confirmar la transacción"));
    } catch (...) {
        if (!sqlite3_get_autocommit(c.con->db)) sqlite3_exec(c.con->db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Recordset::cancelarEdicion() {
    Conjunto& c = conj(d_);
    c.edicion = Edicion::Ninguna;
}

Recordset::Edicion Recordset::edicion() const { return conj(d_).edicion; }

Edicion::Edicion(Recordset& rs, Clase clase) : rs_(rs) {
    if (clase == Clase::Nueva)
        rs.agregarNuevo();
    else
        rs.editar();
}

Edicion::~Edicion() {
    // A closed recordset has no edit left to cancel.
    if (pendiente_ && rs_.abierto()) rs_.cancelarEdicion();
}

void Edicion::actualizar() {
    rs_.actualizar();
    pendiente_ = false;
}

void Recordset::actualizar() {
    Conjunto& c = conj(d_);
    if (c.edicion == Edicion::Ninguna) detalle::fallar(QStringLiteral("Actualizar sin AgregarNuevo o Editar."), 3020);
    sqlite3* db = manejador(c.con);
    QStringList nombres;
    QVariantList valores;
    bool cambiaIndice = false;
    for (size_t i = 0; i < c.numCols(); ++i) {
        if (!c.cambiado[i]) continue;
        nombres << BaseDatos::citar(c.col(i).destino);
        valores << c.buffer[i];
        for (const QString& k : c.colsIndice)
            if (k.compare(c.col(i).destino, Qt::CaseInsensitive) == 0) cambiaIndice = true;
    }
    // The check against another user's change and the write are one step
    // only inside a transaction (its write lock taken): an edited row is
    // not written outside one.
    if (c.edicion == Edicion::Editando && sqlite3_get_autocommit(db))
        detalle::fallar(QStringLiteral("Un registro editado sólo se graba dentro de una transacción (%1).").arg(c.tablaBase),
               3034);
    qint64 id;
    if (c.edicion == Edicion::Editando) {
        id = c.idEdicion;
        comprobarSinCambiosAjenos(c);
        if (!nombres.isEmpty()) {
            QStringList asignaciones;
            for (const QString& n : nombres) asignaciones << n + QStringLiteral(" = ?");
            Sentencia s(c.con, QStringLiteral("UPDATE ") + c.base + QStringLiteral(" SET ") +
                                   asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"));
            valores << id;
            s.enlazar(valores);
            while (s.paso(QStringLiteral("Error al grabar en ") + c.tablaBase)) {
            }
            if (sqlite3_changes64(db) == 0)
                detalle::fallar(QStringLiteral("El registro ha sido eliminado por otro usuario."), 3167);
        }
    } else {
        QString sql = QStringLiteral("INSERT INTO ") + c.base;
        if (nombres.isEmpty()) {
            sql += QStringLiteral(" DEFAULT VALUES");
        } else {
            QStringList marcas;
            for (int i = 0; i < nombres.size(); ++i) marcas << QStringLiteral("?");
            sql += QStringLiteral(" (") + nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        Sentencia s(c.con, sql);
        s.enlazar(valores);
        while (s.paso(QStringLiteral("Error al grabar en ") + c.tablaBase)) {
        }
        id = sqlite3_last_insert_rowid(db);
    }
    if (c.esTabla) {
        c.idCache = -1;
        if (c.edicion == Edicion::Agregando || cambiaIndice) c.sucio = true;
        if (c.edicion == Edicion::Editando) {
            // What this save wrote is what the next one compares with.
            c.mostrada = filaDeTabla(c, id);
            c.idMostrada = id;
        }
    } else if (c.edicion == Edicion::Agregando) {
        Fila f;
        f.id = id;
        releerFilaDynaset(c, f);
        c.filas.push_back(std::move(f));
        c.conPosiciones = false;
    } else {
        for (auto& f : c.filas)
            if (f.id == id) releerFilaDynaset(c, f);
    }
    c.hayUltimo = true;
    c.ultimo = id;
    c.edicion = Edicion::Ninguna;
}

void Recordset::eliminar() {
    Conjunto& c = conj(d_);
    if (c.base.isEmpty()) detalle::fallar(QStringLiteral("El conjunto de registros no es actualizable."), 3027);
    if (!hayActual(c)) sinRegistro();
    nuevaPosicion(c);
    const qint64 id = c.filas[c.pos].id;
    Sentencia s(c.con, QStringLiteral("DELETE FROM ") + c.base + QStringLiteral(" WHERE rowid = ?"));
    s.enlazarValor(1, id);
    while (s.paso(QStringLiteral("Error al borrar en ") + c.tablaBase)) {
    }
    c.filas.removeAt(c.pos);
    c.conPosiciones = false;
    c.sinActual = true;
    c.idCache = -1;
}

QByteArray Recordset::marcador() const {
    const Conjunto& c = conj(d_);
    if (!hayActual(c)) sinRegistro();
    return codificarMarcador(c.filas[c.pos].id);
}

void Recordset::irAMarcador(const QByteArray& marcador) {
    Conjunto& c = conj(d_);
    const qint64 id = decodificarMarcador(marcador);
    asegurarOrden(c);
    qint64 p = buscarId(c, id);
    if (p < 0 && c.esTabla) {
        leerOrden(c);
        p = buscarId(c, id);
    }
    if (p < 0) detalle::fallar(QStringLiteral("Marcador no válido."), 3159);
    c.pos = p;
    c.sinActual = false;
    nuevaPosicion(c);
}

QByteArray Recordset::ultimoModificado() const {
    const Conjunto& c = conj(d_);
    if (!c.hayUltimo) detalle::fallar(QStringLiteral("No se ha grabado ningún registro."), 3021);
    return codificarMarcador(c.ultimo);
}

std::vector<FilaLeida> leerFilas(BaseDatos& bd, const QString& sql, const QVariantList& params) {
    registrarTipos();
    Sentencia s(bd.con_, sql);
    s.enlazar(params);
    bool hay = s.paso();
    const std::shared_ptr<const detalle::DescripcionConsulta> d = detalle::describir(s, false);
    std::vector<FilaLeida> filas;
    while (hay) {
        filas.push_back(detalle::leerFila(s.st(), d->leidas));
        hay = s.paso();
    }
    return filas;
}

FilaLeida Recordset::filaActual() const {
    const Conjunto& c = conj(d_);
    if (c.edicion == Edicion::Ninguna) return valoresActuales(c);
    std::vector<QVariant> valores(c.numCols());
    for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = valorAlmacen(c, static_cast<int>(i));
    return detalle::filaDeValores(valores, c.leidas);
}

Recordset Recordset::clonar() const {
    const Conjunto& c = conj(d_);
    auto n = std::make_unique<Conjunto>();
    n->con = c.con;
    n->esTabla = c.esTabla;
    n->base = c.base;
    n->tablaBase = c.tablaBase;
    n->cols = c.cols;
    n->leidas = c.leidas;
    n->sqlFila = c.sqlFila;
    n->colId = c.colId;
    n->indice = c.indice;
    n->colsIndice = c.colsIndice;
    n->tiposIndice = c.tiposIndice;
    n->sqlBusquedas = c.sqlBusquedas;
    n->filas = c.filas;
    n->sucio = c.sucio;
    n->siguienteSerie = c.siguienteSerie;
    n->pos = 0;  // a clone starts on its first row
    Recordset r;
    r.d_ = std::move(n);
    return r;
}

}  // namespace vex::db

namespace vex {

void QuitarNulos(db::Recordset& rs) {
    if (!rs.abierto() || rs.edicion() == db::Recordset::Edicion::Ninguna) return;
    for (const QString& col : rs.columnas()) {
        try {
            if (!rs.esNulo(col)) continue;
            const QString tipo = rs.tipoColumna(col);
            if (tipo == QLatin1String("CURRENCY")) {
                rs.establecer(col, QVariant::fromValue(Moneda()));
            } else if (tipo == QLatin1String("BYTE") || tipo == QLatin1String("SHORT") || tipo == QLatin1String("LONG") ||
                       tipo == QLatin1String("SINGLE") || tipo == QLatin1String("DOUBLE")) {
                rs.establecer(col, 0);
            } else if (tipo == QLatin1String("YESNO")) {
                rs.establecer(col, false);
            } else if (tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO")) {
                rs.establecer(col, QStringLiteral(" "));
            }
            // COUNTER is given by the database when the row is stored.
        } catch (const db::ErrorBD& e) {
            // A column that cannot take the value is left as it is; the others still are filled.
            ReportarError(QStringLiteral("Rutinas Generales"), QStringLiteral("QuitarNulos()"), col, e);
        }
    }
}

}  // namespace vex
