// What a connection keeps between calls, the statement handle and the
// compact rows of FilaLeida.
#include "db/ConexionInt.h"

#include "db/ConversionInt.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <map>
#include <mutex>

namespace vex::db {

namespace detalle {

// Does not return, so callers go on after it as if the condition they tested held; preparar relies
// on this to return a non-null statement.
void fallar(const QString& mensaje, int codigo) { throw ErrorBD(ErrorBD::Clase::Otro, codigo, mensaje); }

namespace {

// A symbolic link where the engine keeps the journal of a file of the
// connection: the engine refuses to write through it and says only that it
// cannot open a file. The link in the way, named; "" when there is none.
QString enlaceEnDiario(sqlite3* db) {
    // The engine numbers its databases main 0, temp 1 and attached ones from 2, and gives null
    // past the last, which ends the loop.
    for (int i = 0; const char* nombre = sqlite3_db_name(db, i); ++i) {
        const char* fichero = sqlite3_db_filename(db, nombre);
        // In-memory and temporary databases have no file name, so there is no path beside which a
        // journal link could lie.
        if (!fichero || !*fichero) continue;
        for (const char* sufijo : {"-journal", "-wal"}) {
            const QString ruta = QFile::decodeName(fichero) + QLatin1String(sufijo);
            const QFileInfo enlace(ruta);
            if (enlace.isSymLink())
                return QStringLiteral("no se puede escribir en %1 porque donde va su diario de cambios hay un enlace "
                                      "simbólico (%2, a %3). Bórrelo y vuelva a intentarlo.")
                    .arg(QFile::decodeName(fichero), ruta, enlace.symLinkTarget());
        }
    }
    return {};
}

}  // namespace

namespace {

// One lock covers the map and the calls made on the marks it points to. It is not recursive: a
// function that holds it must not call another that takes it.
std::mutex& mutexUsos() {
    static std::mutex m;
    return m;
}
// Keyed by connection handle. The map does not own the marks, so an entry has to be withdrawn
// before its mark is destroyed, as Conexion::cerrar does.
std::map<sqlite3*, MarcaUso*>& usosSinVolcado() {
    static std::map<sqlite3*, MarcaUso*> m;
    return m;
}

// The damage `e` met on `db`, noted in the mark of a scratch use. With other
// files attached to the connection the damage may be theirs: the mark then
// only stays, for the next opening to check the scratch file.
ErrorBD notarDano(sqlite3* db, ErrorBD e) {
    const std::lock_guard<std::mutex> l(mutexUsos());
    const auto uso = usosSinVolcado().find(db);
    if (uso == usosSinVolcado().end()) return e;
    MarcaUso& marca = *uso->second;
    // Index 2 is the first attached database, after main and temp. If it exists the error cannot
    // be pinned on the scratch file, and it goes back unchanged.
    if (sqlite3_db_name(db, 2)) {
        marca.conservar();
        return e;
    }
    marca.anotarDano();
    return danadaSinVolcado(e, marca.fichero());
}

}  // namespace

// Call it straight after the failing engine call: the code and message are those of the latest
// call on the connection. With no connection, the text comes from `rc` alone.
void fallarSqlite(sqlite3* db, int rc, const QString& contexto) {
    const int extendido = db ? sqlite3_extended_errcode(db) : rc;
    QString texto = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // The low byte of an extended code is its primary code: 526 & 0xff is 14, SQLITE_CANTOPEN. An
    // extended code of 0 says nothing, so `rc` takes its place.
    if (db && ((extendido ? extendido : rc) & 0xff) == SQLITE_CANTOPEN)
        if (const QString enlace = enlaceEnDiario(db); !enlace.isEmpty()) texto = enlace;
    ErrorBD e = ErrorBD::desdeCodigo(extendido ? extendido : rc, contexto + QStringLiteral(": ") + texto);
    // Damage passes through the mark first, which may turn the error into the one that names the
    // scratch file. Other errors leave as they are.
    if (db && e.clase() == ErrorBD::Clase::Danada) throw notarDano(db, std::move(e));
    throw e;
}

// Registering the same handle again replaces its mark. The caller keeps `marca` alive until
// retirarUsoSinVolcado is called.
void registrarUsoSinVolcado(sqlite3* db, MarcaUso* marca) {
    const std::lock_guard<std::mutex> l(mutexUsos());
    usosSinVolcado()[db] = marca;
}

// Erasing a handle that was not registered does nothing, so cerrar can call this for connections
// without a mark.
void retirarUsoSinVolcado(sqlite3* db) {
    const std::lock_guard<std::mutex> l(mutexUsos());
    usosSinVolcado().erase(db);
}

ErrorBD danadaSinVolcado(const ErrorBD& e, const QString& fichero) {
    return ErrorBD::danadaSinVolcado(e.codigo(), e.mensaje() + QStringLiteral(". ") + ErrorBD::avisoSinVolcado(fichero),
                                     fichero);
}

// Looks the mark up by file, not by connection, and lets it answer whether this is the first
// warning. A file with no registered mark gets true on each call.
bool primerAvisoDano(const QString& fichero) {
    const std::lock_guard<std::mutex> l(mutexUsos());
    for (const auto& [db, marca] : usosSinVolcado())
        if (marca->fichero() == fichero) return marca->primerAvisoDano();
    return true;
}

// --- compact rows ------------------------------------------------------------

namespace {

using Clase = FilaLeida::Almacenado::Clase;

// Hash of the case-folded name; false when the name holds a surrogate (the
// lookup then compares one by one, as case folding of a pair is not per unit).
bool hashPlegado(QStringView s, std::size_t* h) {
    // Multiply-and-xor over UTF-16 units, wrapping on overflow. What matters is that two names
    // equal but for case give the same value, since posicion looks in the slots that follow from
    // it.
    std::size_t r = 1469598103934665603ull;
    for (const QChar c : s) {
        char16_t u = c.unicode();
        if (u < 0x80) {
            // ASCII letters are folded by hand to avoid the Unicode lookup: 'A' is 0x41, and
            // adding 32 gives 0x61, 'a'.
            if (u >= u'A' && u <= u'Z') u += 32;
        } else if (c.isSurrogate()) {
            return false;
        } else {
            u = c.toCaseFolded().unicode();
        }
        r = (r ^ u) * 1099511628211ull;
    }
    *h = r;
    return true;
}

}  // namespace

void ColumnasLeidas::indexar() {
    // The size is a power of two, so that `tam - 1` works as a mask, and at least twice the number
    // of names, so that free slots remain and probing ends. With 20 names it goes 16, 32, 64 and
    // stops, as 64 is not below 40.
    std::size_t tam = 16;
    while (tam < nombres.size() * 2) tam *= 2;
    huecos_.assign(tam, 0);
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        std::size_t h = 0;
        if (!hashPlegado(nombres[i], &h)) {
            huecos_.clear();  // a name with a surrogate: every lookup goes one by one
            return;
        }
        // Linear probing: a taken slot sends the name to the next one, and the mask wraps from the
        // last slot back to 0.
        for (std::size_t k = h & (tam - 1);; k = (k + 1) & (tam - 1)) {
            if (huecos_[k] == 0) {
                // Positions are stored plus one because 0 marks a free slot: column 0 is kept as
                // 1, and posicion subtracts the one again.
                huecos_[k] = static_cast<int>(i) + 1;
                break;
            }
            // The first column of a name wins.
            if (QStringView(nombres[huecos_[k] - 1]).compare(nombres[i], Qt::CaseInsensitive) == 0) break;
        }
    }
}

// Gives the position of the first column with that name, ignoring case, or -1. It has to probe in
// the same order as indexar filled the table, so a change to the hash or the step belongs in both.
int ColumnasLeidas::posicion(QStringView nombre) const {
    std::size_t h = 0;
    // Without a table, or with a surrogate in the name asked for, it scans in column order, which
    // also lets the first column of a repeated name win.
    if (huecos_.empty() || !hashPlegado(nombre, &h)) {
        for (std::size_t i = 0; i < nombres.size(); ++i)
            if (QStringView(nombres[i]).compare(nombre, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
        return -1;
    }
    const std::size_t mascara = huecos_.size() - 1;
    for (std::size_t k = h & mascara;; k = (k + 1) & mascara) {
        const int p = huecos_[k];
        // A free slot proves the name absent: indexar would have put it there, and entries are not
        // removed one by one.
        if (p == 0) return -1;
        // Names come as the schema spells them: the exact comparison first.
        const QString& n = nombres[static_cast<std::size_t>(p - 1)];
        if (n.size() == nombre.size() &&
            (QStringView(n) == nombre || QStringView(n).compare(nombre, Qt::CaseInsensitive) == 0))
            return p - 1;
    }
}

// Copies the statement's current row into memory of its own, so the result outlives the next step,
// the reset and the statement itself. The statement must be standing on a row.
FilaLeida leerFila(sqlite3_stmt* st, const std::shared_ptr<const ColumnasLeidas>& columnas) {
    auto d = std::make_shared<DatosFila>();
    d->columnas = columnas;
    const int n = static_cast<int>(columnas->nombres.size());
    // The statement may have a different number of columns from `columnas`. With 5 names and 4
    // statement columns, four cells are filled and the fifth stays as resize made it; surplus
    // statement columns are not read.
    const int enSentencia = std::min(n, sqlite3_column_count(st));
    d->celdas.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < enSentencia; ++i) {
        Celda& c = d->celdas[static_cast<std::size_t>(i)];
        switch (sqlite3_column_type(st, i)) {
        case SQLITE_INTEGER:
            c.clase = Clase::Entero;
            c.numero = sqlite3_column_int64(st, i);
            break;
        case SQLITE_FLOAT:
            c.clase = Clase::Real;
            // The double's bit pattern is kept in the integer field, with no rounding; almacenDe
            // and almacenado turn it back with the opposite cast.
            c.numero = std::bit_cast<qint64>(sqlite3_column_double(st, i));
            break;
        case SQLITE_TEXT: {
            // The text is asked for before its length: sqlite3_column_text may convert the value
            // to UTF-8, and sqlite3_column_bytes then counts those bytes.
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            c.clase = Clase::Texto;
            // Cells hold offsets, not pointers, because `bytes` may move as it grows. A text of 3
            // bytes followed by a blob of 2 gives offsets 0 and 3 with lengths 3 and 2.
            c.desde = static_cast<qint32>(d->bytes.size());
            c.largo = sqlite3_column_bytes(st, i);
            d->bytes.append(t, c.largo);
            break;
        }
        case SQLITE_BLOB: {
            const auto* b = static_cast<const char*>(sqlite3_column_blob(st, i));
            c.clase = Clase::Binario;
            c.desde = static_cast<qint32>(d->bytes.size());
            c.largo = sqlite3_column_bytes(st, i);
            d->bytes.append(b, c.largo);
            break;
        }
        default: break;
        }
    }
    return AccesoFila::crear(std::move(d));
}

// Builds the same compact row from values in memory instead of a statement. Surplus values are
// dropped, and cells without a value stay as resize made them.
FilaLeida filaDeValores(const std::vector<QVariant>& valores, const std::shared_ptr<const ColumnasLeidas>& columnas) {
    auto d = std::make_shared<DatosFila>();
    d->columnas = columnas;
    d->celdas.resize(columnas->nombres.size());
    const std::size_t n = std::min(valores.size(), d->celdas.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QVariant& v = valores[i];
        Celda& c = d->celdas[i];
        if (!v.isValid() || v.isNull()) continue;
        switch (v.typeId()) {
        case QMetaType::LongLong:
            c.clase = Clase::Entero;
            c.numero = v.toLongLong();
            break;
        case QMetaType::Double:
            c.clase = Clase::Real;
            c.numero = std::bit_cast<qint64>(v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            c.clase = Clase::Binario;
            c.desde = static_cast<qint32>(d->bytes.size());
            c.largo = static_cast<qint32>(b.size());
            d->bytes.append(b);
            break;
        }
        // Types not listed above are kept as their text, so a whole number has to arrive as
        // LongLong to be stored as Entero; an `int` of 5 becomes the text "5".
        default: {
            const QByteArray t = v.toString().toUtf8();
            c.clase = Clase::Texto;
            c.desde = static_cast<qint32>(d->bytes.size());
            c.largo = static_cast<qint32>(t.size());
            d->bytes.append(t);
        }
        }
    }
    return AccesoFila::crear(std::move(d));
}

// Rebuilds the stored value of a cell with no logical type applied; FilaLeida::valor adds that. A
// row without data, an index out of range and a null cell all give an invalid QVariant.
QVariant almacenDe(const FilaLeida& f, int i) {
    const DatosFila* d = AccesoFila::datos(f);
    if (!d || i < 0 || i >= static_cast<int>(d->celdas.size())) return {};
    const Celda& c = d->celdas[static_cast<std::size_t>(i)];
    switch (c.clase) {
    case Clase::Entero: return QVariant(static_cast<qlonglong>(c.numero));
    case Clase::Real: return QVariant(std::bit_cast<double>(c.numero));
    case Clase::Texto: return QVariant(QString::fromUtf8(d->bytes.constData() + c.desde, c.largo));
    // An empty blob reads as a null byte array, as the engine hands it.
    case Clase::Binario: return QVariant(c.largo ? QByteArray(d->bytes.constData() + c.desde, c.largo) : QByteArray());
    case Clase::Nulo: break;
    }
    return {};
}

std::vector<QVariant> almacenesDe(const FilaLeida& f) {
    std::vector<QVariant> r(static_cast<std::size_t>(f.numeroColumnas()));
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = almacenDe(f, static_cast<int>(i));
    return r;
}

// --- the connection -------------------------------------------------------------

void Conexion::cerrar() {
    // A statement still held by a Sentencia cannot be finalized under it. It is marked `fuera`,
    // and the Sentencia's destructor finalizes it; its shared pointer keeps the Preparada alive
    // after the map is cleared.
    for (const std::shared_ptr<Preparada>& p : std::as_const(sentencias)) {
        if (p->enUso) {
            p->fuera = true;
        } else {
            sqlite3_finalize(p->st);
            p->st = nullptr;
        }
    }
    sentencias.clear();
    esquema = EsquemaGuardado{};
    if (db) {
        // Withdrawn before closing, while the handle is still this connection's: once freed, its
        // address may be given to a new connection, which would then find the old mark.
        retirarUsoSinVolcado(db);
        // The v2 form accepts statements not yet finalized: the engine holds the connection's
        // memory until the last of them goes.
        sqlite3_close_v2(db);
        db = nullptr;
    }
    // A use that met a damaged file leaves its mark, for the next opening
    // to check the file or make it anew.
    if (marca && !marca->conservada()) marca->terminar();
    marca.reset();
}

// Returns the connection's saved schema data, emptied first if it is out of date. The reference
// points into the connection, and a later call or cerrar may replace what it holds.
EsquemaGuardado& esquemaVigente(const std::shared_ptr<Conexion>& con) {
    qint64 version = 0;
    {
        Sentencia s(con, QStringLiteral("PRAGMA schema_version"));
        if (s.paso()) version = sqlite3_column_int64(s.st(), 0);
    }
    EsquemaGuardado& e = con->esquema;
    // Both marks must match. The version alone can repeat: a change from 7 to 8 that is rolled
    // back returns to 7, and a different change then makes it 8 again.
    if (e.version != version || e.deshechas != con->deshechas) {
        e = EsquemaGuardado{};
        e.version = version;
        e.deshechas = con->deshechas;
    }
    return e;
}

// --- statements ---------------------------------------------------------------------

namespace {

constexpr int kSentenciasGuardadas = 128;

// Prepares `sql`, refusing anything after its first statement.
sqlite3_stmt* preparar(sqlite3* db, const QString& sql) {
    const QByteArray u = sql.toUtf8();
    const char* resto = nullptr;
    sqlite3_stmt* st = nullptr;
    // `resto` points into `u`, so the byte array has to live until the scan of the tail is over.
    const int rc = sqlite3_prepare_v2(db, u.constData(), static_cast<int>(u.size()), &st, &resto);
    if (rc != SQLITE_OK) fallarSqlite(db, rc, QStringLiteral("Error en la sentencia"));
    if (resto) {
        // Blanks and semicolons may follow the statement; anything else is refused, even a
        // comment: "SELECT 1; " passes and "SELECT 1; -- x" does not.
        for (const char* p = resto; *p; ++p)
            if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
                sqlite3_finalize(st);
                fallar(QStringLiteral("Sólo se admite una sentencia cada vez."));
            }
    }
    // The engine reports success with a null statement when the text is blank or holds just
    // comments.
    if (!st) fallar(QStringLiteral("Sentencia vacía."));
    return st;
}

// Makes room for one more kept statement: the least recently used one not in use goes.
void hacerSitio(Conexion& con) {
    if (con.sentencias.size() < kSentenciasGuardadas) return;
    auto viejo = con.sentencias.end();
    for (auto it = con.sentencias.begin(); it != con.sentencias.end(); ++it)
        if (!it.value()->enUso && (viejo == con.sentencias.end() || it.value()->ultimoUso < viejo.value()->ultimoUso))
            viejo = it;
    // With all the kept statements in use nothing can go, so the map grows past
    // kSentenciasGuardadas rather than finalize one that is being read.
    if (viejo == con.sentencias.end()) return;
    sqlite3_finalize(viejo.value()->st);
    viejo.value()->st = nullptr;
    con.sentencias.erase(viejo);
}

}  // namespace

// Three outcomes: a kept statement that is free is taken over, a new text is prepared and kept,
// and a text whose kept statement is busy gets a private one. The last lets nested loops run the
// same SQL without resetting each other.
Sentencia::Sentencia(const std::shared_ptr<Conexion>& con, const QString& sql)
    : db_(con ? con->db : nullptr), con_(con), sql_(sql) {
    if (!db_) fallar(QStringLiteral("La base de datos no está abierta."));
    const auto it = con->sentencias.constFind(sql);
    if (it != con->sentencias.constEnd() && !it.value()->enUso) {
        p_ = it.value();
        reusada_ = true;
    } else {
        // Prepared before hacerSitio, so SQL that fails to prepare does not push out a good
        // statement. `it` is not used after that call, which may erase from the map.
        sqlite3_stmt* st = preparar(db_, sql);
        if (it == con->sentencias.constEnd()) {
            hacerSitio(*con);
            p_ = std::make_shared<Preparada>();
            p_->st = st;
            con->sentencias.insert(sql, p_);
        } else {
            st_ = st;  // the kept one is in use further up: this one is its own
            return;
        }
    }
    // From here until the destructor, `enUso` keeps hacerSitio and cerrar from finalizing the
    // statement. The rising `reloj` gives the order of use that hacerSitio compares.
    p_->enUso = true;
    p_->ultimoUso = ++con->reloj;
    st_ = p_->st;
}

// Works on a bare handle, with no map of kept statements: the destructor finalizes what is
// prepared here.
Sentencia::Sentencia(sqlite3* db, const QString& sql) : db_(db), sql_(sql) { st_ = preparar(db, sql); }

Sentencia::~Sentencia() {
    if (!p_) {
        sqlite3_finalize(st_);
        return;
    }
    // The connection was closed while this statement was in use, so finalizing it was left to this
    // destructor.
    if (p_->fuera) {
        sqlite3_finalize(p_->st);
        p_->st = nullptr;
    } else if (p_->st) {
        // Ready for the next use: no row held, no value left bound.
        sqlite3_reset(p_->st);
        sqlite3_clear_bindings(p_->st);
    }
    p_->enUso = false;
}

// The count must match exactly, so a missing value is reported instead of being read as NULL. The
// list counts from 0 and the engine from 1: params[0] goes to parameter 1.
void Sentencia::enlazar(const QVariantList& params) {
    const int esperados = sqlite3_bind_parameter_count(st_);
    if (esperados != params.size())
        fallar(QStringLiteral("La sentencia espera %1 valores y se han dado %2.").arg(esperados).arg(params.size()));
    for (int i = 0; i < params.size(); ++i) enlazarValor(i + 1, params[i]);
}

void Sentencia::enlazarValor(int i, const QVariant& v) {
    int rc;
    // The values bound most: text and whole numbers as they are.
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QByteArray t = v.toString().toUtf8();
        // SQLITE_TRANSIENT makes the engine copy the bytes at once, as `t` is gone when this block
        // ends. A null QString is bound as empty text, not NULL, because this case comes before
        // the null test.
        rc = sqlite3_bind_text64(st_, i, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT,
                                 SQLITE_UTF8);
        if (rc != SQLITE_OK) fallarSqlite(db_, rc, QStringLiteral("Error al pasar un valor"));
        return;
    }
    case QMetaType::LongLong:
        rc = sqlite3_bind_int64(st_, i, v.toLongLong());
        if (rc != SQLITE_OK) fallarSqlite(db_, rc, QStringLiteral("Error al pasar un valor"));
        return;
    default: break;
    }
    // Other types are first turned into a storable value; what comes back invalid or null is bound
    // as NULL, and types not listed below as text.
    const QVariant a = conversion::almacenNatural(v);
    if (!a.isValid() || a.isNull()) {
        rc = sqlite3_bind_null(st_, i);
    } else {
        switch (a.typeId()) {
        case QMetaType::LongLong: rc = sqlite3_bind_int64(st_, i, a.toLongLong()); break;
        case QMetaType::Double: rc = sqlite3_bind_double(st_, i, a.toDouble()); break;
        case QMetaType::QByteArray: {
            const QByteArray b = a.toByteArray();
            rc = sqlite3_bind_blob64(st_, i, b.constData(), static_cast<sqlite3_uint64>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray t = a.toString().toUtf8();
            rc = sqlite3_bind_text64(st_, i, t.constData(), static_cast<sqlite3_uint64>(t.size()), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        }
        }
    }
    if (rc != SQLITE_OK) fallarSqlite(db_, rc, QStringLiteral("Error al pasar un valor"));
}

// True when standing on a row, false when the statement has finished; anything else throws, with
// `contexto` opening the message.
bool Sentencia::paso(const QString& contexto) {
    const int rc = sqlite3_step(st_);
    const bool primero = !pasada_;
    pasada_ = true;
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Just the first step of a reused statement qualifies: one prepared by this object cannot be
    // stale from an earlier use, and after a first step the statement has already been accepted.
    if (primero && reusada_ && ((rc & 0xff) == SQLITE_ERROR || (rc & 0xff) == SQLITE_SCHEMA)) {
        // A kept statement whose tables changed since it was kept: the
        // engine could not prepare it again. Prepared anew, it fails as a
        // new statement would, where it is prepared; and when it does
        // prepare, the failure was the statement's own.
        const int extendido = sqlite3_extended_errcode(db_);
        // Code and message are copied before preparar runs, since that call replaces the
        // connection's last error.
        const QString texto = QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(preparar(db_, sql_));
        throw ErrorBD::desdeCodigo(extendido ? extendido : rc, contexto + QStringLiteral(": ") + texto);
    }
    fallarSqlite(db_, rc, contexto);
}

// Reads the live row, so it is valid between a paso that gave true and the next one. The value
// returned is a copy; NULL gives an invalid QVariant.
QVariant Sentencia::columna(int i) const {
    switch (sqlite3_column_type(st_, i)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(st_, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st_, i));
    case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st_, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(st_, i)));
    }
    case SQLITE_BLOB: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(st_, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(st_, i)));
    }
    default: return QVariant();
    }
}

// --- the description of a query ---------------------------------------------------------

namespace {

// Defaults of the base table for new rows.
void leerDefectos(Sentencia& s, DescripcionConsulta& d) {
    // Set before the early return, so a query with no base table is not asked for its defaults
    // again.
    d.conDefectos = true;
    if (d.colId < 0) return;
    // Works on a copy and swaps it in at the end: whoever already holds the old column list keeps
    // it unchanged.
    auto cols = std::make_shared<std::vector<ColumnaRs>>(*d.cols);
    const QString sql = QStringLiteral("SELECT name, dflt_value FROM ") + BaseDatos::citar(d.esquemaBase) +
                        QStringLiteral(".pragma_table_info(?)");
    auto leer = [&](Sentencia& p) {
        p.enlazarValor(1, d.tablaBase);
        while (p.paso()) {
            const QString nombre = p.columna(0).toString();
            const QVariant defecto = conversion::defectoAlmacen(p.columna(1));
            if (!defecto.isValid()) continue;
            // No break on a match, because a query may select the same table column more than once
            // and each occurrence takes the default.
            for (auto& col : *cols)
                if (col.destino.compare(nombre, Qt::CaseInsensitive) == 0) col.defecto = defecto;
        }
    };
    // With a connection the lookup goes through its kept statements; on a bare handle it is
    // prepared just for this call.
    if (s.conexion()) {
        Sentencia p(s.conexion(), sql);
        leer(p);
    } else {
        Sentencia p(sqlite3_db_handle(s.st()), sql);
        leer(p);
    }
    d.cols = std::move(cols);
}

std::shared_ptr<DescripcionConsulta> describirDeNuevo(Sentencia& s) {
    sqlite3_stmt* st = s.st();
    sqlite3* db = sqlite3_db_handle(st);
    auto d = std::make_shared<DescripcionConsulta>();
    const int n = sqlite3_column_count(st);
    // The base table is the one whose row number (Contador) the query selects.
    for (int i = 0; i < n && d->colId < 0; ++i) {
        const char* tabla = sqlite3_column_table_name(st, i);
        const char* origen = sqlite3_column_origin_name(st, i);
        const char* esquema = sqlite3_column_database_name(st, i);
        // Expressions and literals come from no table column, and the engine gives null for their
        // origin.
        if (!tabla || !origen || !esquema) continue;
        const char* tipo = nullptr;
        int pk = 0;
        if (sqlite3_table_column_metadata(db, esquema, tabla, origen, &tipo, nullptr, nullptr, &pk, nullptr) != SQLITE_OK)
            continue;
        // In SQLite a lone primary key declared INTEGER is the row number itself. For "SELECT Id,
        // Nombre FROM T" with such an Id, colId becomes 0 and T the base table.
        if (pk && tipo && QString::fromUtf8(tipo).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0) {
            d->colId = i;
            d->tablaBase = QString::fromUtf8(tabla);
            d->esquemaBase = QString::fromUtf8(esquema);
        }
    }
    if (d->colId >= 0) d->base = BaseDatos::citar(d->esquemaBase) + QLatin1Char('.') + BaseDatos::citar(d->tablaBase);
    auto cols = std::make_shared<std::vector<ColumnaRs>>();
    auto leidas = std::make_shared<ColumnasLeidas>();
    for (int i = 0; i < n; ++i) {
        ColumnaRs col;
        col.nombre = QString::fromUtf8(sqlite3_column_name(st, i));
        const char* decl = sqlite3_column_decltype(st, i);
        col.tipo = decl ? conversion::tipoLogico(QString::fromUtf8(decl)) : QString();
        const char* tabla = sqlite3_column_table_name(st, i);
        const char* esquema = sqlite3_column_database_name(st, i);
        // `destino` is filled for columns of the base table alone; those of joined tables and
        // expressions keep it empty, and leerDefectos then finds no match for them.
        if (d->colId >= 0 && tabla && esquema && QString::fromUtf8(tabla) == d->tablaBase &&
            QString::fromUtf8(esquema) == d->esquemaBase) {
            col.destino = QString::fromUtf8(sqlite3_column_origin_name(st, i));
            if (i == d->colId) col.tipo = QStringLiteral("COUNTER");
        }
        leidas->nombres.push_back(col.nombre);
        leidas->tipos.push_back(col.tipo);
        cols->push_back(std::move(col));
    }
    // Indexed once all the names are in, because the table is built from the complete list and
    // sized by it.
    leidas->indexar();
    d->cols = std::move(cols);
    d->leidas = std::move(leidas);
    return d;
}

}  // namespace

// The description is kept with the prepared statement and reused while the engine's count of
// re-preparations stands still. A schema change can make the engine prepare the statement again,
// taking the count from 0 to 1, and the columns are then described anew.
std::shared_ptr<const DescripcionConsulta> describir(Sentencia& s, bool conDefectos) {
    Preparada* p = s.guardada();
    // The final 0 reads the counter without resetting it; a reset would break the comparison with
    // the count kept earlier.
    const int preparaciones = sqlite3_stmt_status(s.st(), SQLITE_STMTSTATUS_REPREPARE, 0);
    if (p && p->descripcion && p->preparaciones == preparaciones) {
        // Defaults are read when first asked for and added to the kept description in place, so
        // later calls find them there.
        if (conDefectos && !p->descripcion->conDefectos) leerDefectos(s, *p->descripcion);
        return p->descripcion;
    }
    std::shared_ptr<DescripcionConsulta> d = describirDeNuevo(s);
    if (conDefectos) leerDefectos(s, *d);
    if (p) {
        p->descripcion = d;
        p->preparaciones = preparaciones;
    }
    return d;
}

}  // namespace detalle

// ---------------------------------------------------------------------------
// FilaLeida

using detalle::AccesoFila;
using detalle::DatosFila;

FilaLeida::FilaLeida() = default;
// Copies of a row share the same constant data, so copying is cheap. A default-built row has no
// data and behaves as one with no columns.
FilaLeida::FilaLeida(std::shared_ptr<const DatosFila> d) : d_(std::move(d)) {}

int FilaLeida::numeroColumnas() const { return d_ ? static_cast<int>(d_->celdas.size()) : 0; }

QString FilaLeida::nombre(int i) const {
    // Checking against the number of cells is enough for the names too: leerFila and filaDeValores
    // make one cell per name.
    return i >= 0 && i < numeroColumnas() ? d_->columnas->nombres[static_cast<std::size_t>(i)] : QString();
}

QString FilaLeida::tipo(int i) const {
    return i >= 0 && i < numeroColumnas() ? d_->columnas->tipos[static_cast<std::size_t>(i)] : QString();
}

int FilaLeida::posicion(const QString& columna) const { return d_ ? d_->columnas->posicion(columna) : -1; }

QVariant FilaLeida::valor(int i) const { return conversion::aLogico(detalle::almacenDe(*this, i), tipo(i)); }

// Gives the stored value without building a QVariant. For text and blobs `bytes` is a view into
// the row's buffer, so it must not outlive the last row that shares the data.
FilaLeida::Almacenado FilaLeida::almacenado(int i) const {
    Almacenado a;
    if (i < 0 || i >= numeroColumnas()) return a;
    const detalle::Celda& c = d_->celdas[static_cast<std::size_t>(i)];
    a.clase = c.clase;
    if (c.clase == Almacenado::Clase::Entero) a.entero = c.numero;
    if (c.clase == Almacenado::Clase::Real) a.real = std::bit_cast<double>(c.numero);
    if (c.clase == Almacenado::Clase::Texto || c.clase == Almacenado::Clase::Binario)
        a.bytes = QByteArrayView(d_->bytes.constData() + c.desde, c.largo);
    return a;
}

// Gives an invalid date for a column of another type or a null. Stored text is parsed directly,
// without the QVariant that valor would build; other storage classes go through valor.
QDate FilaLeida::fecha(int i) const {
    if (tipo(i) != QLatin1String("DATE")) return {};
    const Almacenado a = almacenado(i);
    if (a.clase == Almacenado::Clase::Nulo) return {};
    if (a.clase == Almacenado::Clase::Texto) return conversion::leerFecha(QString::fromUtf8(a.bytes));
    return valor(i).toDate();
}

}  // namespace vex::db
