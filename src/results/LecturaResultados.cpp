#include "results/LecturaResultados.h"

#include "calc/common/CodigoPersona.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

namespace vex::resultados {

namespace {

QString mensajeDano(const QString& declaracion, const QString& codigo, EjercicioBloque ejercicio, const QString& motivo) {
    if (ejercicio == EjercicioBloque::Anterior)
        return QStringLiteral("La declaración %1 del código %2 del ejercicio anterior está dañada: %3.")
            .arg(declaracion, codigo, motivo);
    return QStringLiteral("La declaración %1 del código %2 está dañada: %3. Calcule el código de nuevo.")
        .arg(declaracion, codigo, motivo);
}

// The message of a stored key that names no holder the calculation stores.
QString mensajeClaveDesconocida(const QString& clave, const QString& codigo, EjercicioBloque ejercicio) {
    return mensajeDano(QStringLiteral("«%1»").arg(clave), codigo, ejercicio,
                       QStringLiteral("su persona no es la de ninguna declaración que guarde el cálculo"));
}

}  // namespace

// What a row holds in place of its block.
struct BloqueLeido {
    enum class Clase { Nulo, Bloque, Otro } clase;
    QByteArrayView bytes;
};

// A row of `Resultados` (code, key, block) turned into a return: the key by
// the inverse of the writer's, the block by the one decoder; whatever does
// not read makes the return damaged, with its message.
struct LecturaFila {
    static DeclaracionGuardada leer(const QString& codigo, const QString& clave, const BloqueLeido& bloque,
                                    EjercicioBloque ejercicio) {
        DeclaracionGuardada d;
        d.codigo_ = codigo;
        const std::optional<calc::TitularDeclaracion> titular = calc::TitularDeCodigoPersona(clave);
        if (!titular) {
            d.dano_ = mensajeClaveDesconocida(clave, codigo, ejercicio);
            return d;
        }
        d.titular_ = *titular;
        try {
            if (bloque.clase == BloqueLeido::Clase::Nulo) throw BloqueDanado("no tiene casillas guardadas");
            if (bloque.clase == BloqueLeido::Clase::Otro)
                throw BloqueDanado("lo guardado en lugar de sus casillas no es un bloque");
            d.casillas_ = DecodificarBloque(bloque.bytes, ejercicio);
        } catch (const BloqueDanado& e) {
            d.dano_ = mensajeDano(NombreDeclaracion(d.titular_), codigo, ejercicio, QString::fromUtf8(e.what()));
        }
        return d;
    }

    static DeclaracionGuardada leer(const db::FilaLeida& f, EjercicioBloque ejercicio) {
        return leer(texto(f.valor(0)), texto(f.valor(1)), bloqueDe(f, 2), ejercicio);
    }

    // What a block column of the row holds.
    static BloqueLeido bloqueDe(const db::FilaLeida& f, int columna) {
        const db::FilaLeida::Almacenado b = f.almacenado(columna);
        using Clase = db::FilaLeida::Almacenado::Clase;
        return {b.clase == Clase::Nulo                                ? BloqueLeido::Clase::Nulo
                : b.clase == Clase::Binario || b.clase == Clase::Texto ? BloqueLeido::Clase::Bloque
                                                                        : BloqueLeido::Clase::Otro,
                b.bytes};
    }

    static QString texto(const QVariant& v) { return v.isValid() && !v.isNull() ? v.toString() : QString(); }

    // The row of LeerFilaDeclaracion: its key and own block read as any
    // return's, then the blocks and members kept beside them.
    static FilaDeclaracion leerFila(const db::FilaLeida& f) {
        const DeclaracionGuardada d = leer(f, EjercicioBloque::Actual);
        FilaDeclaracion r;
        r.codigo_ = d.codigo_;
        r.titular_ = d.titular();
        r.bloques_[0] = d.casillas();
        for (std::size_t i = 1; i < FilaDeclaracion::kBloques; ++i) leerBloqueAdjunto(f, static_cast<int>(i) + 2, r, i);
        for (std::size_t n = 0; n < r.miembros_.size(); ++n) {
            const int columna = 7 + 2 * static_cast<int>(n);
            r.miembros_[n] = {texto(f.valor(columna)), texto(f.valor(columna + 1))};
        }
        return r;
    }

    // A block kept beside the return's own: none (Null, or no bytes) reads
    // as zeros; one that does not decode is kept as its message.
    static void leerBloqueAdjunto(const db::FilaLeida& f, int columna, FilaDeclaracion& r, std::size_t i) {
        const BloqueLeido b = bloqueDe(f, columna);
        if (b.clase == BloqueLeido::Clase::Nulo || (b.clase == BloqueLeido::Clase::Bloque && b.bytes.isEmpty())) return;
        const QString nombre = f.nombre(columna);
        QString motivo;
        if (b.clase == BloqueLeido::Clase::Otro) {
            motivo = QStringLiteral("lo guardado en la columna %1 no es un bloque de casillas").arg(nombre);
        } else {
            try {
                r.bloques_[i] = DecodificarBloque(b.bytes);
                return;
            } catch (const BloqueDanado& e) {
                motivo = QStringLiteral("%1 (columna %2)").arg(QString::fromUtf8(e.what()), nombre);
            }
        }
        r.danos_[i] = mensajeDano(NombreDeclaracion(r.titular_), r.codigo_, EjercicioBloque::Actual, motivo);
    }
};

namespace {

std::vector<DeclaracionGuardada> leer(db::BaseDatos& bd, const QString& sql, const QVariantList& params,
                                      EjercicioBloque ejercicio) {
    std::vector<DeclaracionGuardada> v;
    for (const db::FilaLeida& f : db::leerFilas(bd, sql, params)) v.push_back(LecturaFila::leer(f, ejercicio));
    return v;
}

const QString kColumnas = QStringLiteral("SELECT \"ClaveRenta\", \"Persona\", \"Cantidad\" FROM ");

// LecturaFila::leerFila reads the columns in this order.
const QString kColumnasFila = QStringLiteral(
    "SELECT \"ClaveRenta\", \"Persona\", \"Cantidad\", \"Cantidad2\", \"Cantidad3\", \"CantidadH1\", "
    "\"CantidadH2\", \"NumHijo1\", \"NifHijo1\", \"NumHijo2\", \"NifHijo2\" FROM \"Resultados\" "
    "WHERE \"ClaveRenta\" = ? AND \"Persona\" = ? LIMIT 1");

}  // namespace

const Casillas& FilaDeclaracion::bloque(BloqueFila bloque) const {
    const auto i = static_cast<std::size_t>(bloque);
    if (!danos_[i].isEmpty()) throw DeclaracionDanada(danos_[i].toStdString());
    if (bloques_[i].empty()) {
        static const Casillas ceros(CasillasBloque);
        return ceros;
    }
    return bloques_[i];
}

const MiembroFila& FilaDeclaracion::miembro(int n) const { return miembros_.at(static_cast<std::size_t>(n - 1)); }

std::optional<FilaDeclaracion> LeerFilaDeclaracion(db::BaseDatos& bd, const QString& codigo,
                                                   const calc::TitularDeclaracion& titular) {
    const std::vector<db::FilaLeida> filas = db::leerFilas(bd, kColumnasFila, {codigo, calc::CodigoPersona(titular)});
    if (filas.empty()) return std::nullopt;
    return LecturaFila::leerFila(filas.front());
}

const calc::TitularDeclaracion& DeclaracionGuardada::titular() const {
    if (danada()) throw DeclaracionDanada(dano_.toStdString());
    return titular_;
}

const Casillas& DeclaracionGuardada::casillas() const {
    if (danada()) throw DeclaracionDanada(dano_.toStdString());
    return casillas_;
}

std::optional<Casillas> CasillasDeclaracion(db::BaseDatos& bd, const QString& codigo,
                                            const calc::TitularDeclaracion& titular, EjercicioBloque ejercicio) {
    const std::vector<DeclaracionGuardada> v =
        leer(bd, kColumnas + QStringLiteral("\"Resultados\" WHERE \"ClaveRenta\" = ? AND \"Persona\" = ? LIMIT 1"),
             {codigo, calc::CodigoPersona(titular)}, ejercicio);
    if (v.empty()) return std::nullopt;
    return v.front().casillas();
}

std::vector<DeclaracionGuardada> DeclaracionesCodigo(db::BaseDatos& bd, const QString& codigo, EjercicioBloque ejercicio) {
    return leer(bd, kColumnas + QStringLiteral("\"Resultados\" WHERE \"ClaveRenta\" = ? ORDER BY \"Persona\", rowid"),
                {codigo}, ejercicio);
}

std::vector<DeclaracionGuardada> DeclaracionesRango(db::BaseDatos& bd, const std::optional<RangoCodigos>& rango,
                                                    const QString& tabla) {
    QString sql = kColumnas + db::BaseDatos::citar(tabla);
    QVariantList params;
    if (rango) {
        sql += QStringLiteral(" WHERE (\"ClaveRenta\" COLLATE VEXES BETWEEN ?1 AND ?2 OR "
                              "\"ClaveRenta\" COLLATE VEXES BETWEEN ?2 AND ?1)");
        params = {rango->desde, rango->hasta};
    }
    sql += QStringLiteral(" ORDER BY \"ClaveRenta\" COLLATE VEXES, \"Persona\", rowid");
    return leer(bd, sql, params, EjercicioBloque::Actual);
}

namespace {

// The pairs of one stored sheet line, Casilla n / Cantidad n from n = 1,
// up to the first without a box number. A damaged pair throws BloqueDanado
// saying what the line has ("tiene la casilla 5000, ...").
std::vector<std::pair<int, Moneda>> paresDeLinea(const db::FilaLeida& f, EjercicioBloque ejercicio) {
    const qlonglong ultima = (ejercicio == EjercicioBloque::Anterior ? CasillasBloqueAnterior : CasillasBloque) - 1;
    std::vector<std::pair<int, Moneda>> pares;
    for (int n = 1;; ++n) {
        const int pc = f.posicion(QStringLiteral("Casilla%1").arg(n));
        if (pc < 0) break;
        const QVariant casilla = f.valor(pc);
        const qlonglong caja = casilla.isValid() && !casilla.isNull() ? casilla.toLongLong() : 0;
        if (caja == 0) break;
        if (caja > ultima)
            throw BloqueDanado(QStringLiteral("tiene la casilla %1, que no existe en el modelo").arg(caja).toStdString());
        const int pi = f.posicion(QStringLiteral("Cantidad%1").arg(n));
        // An amount beyond what the program holds (another program's, a
        // damaged page's) is no amount of the box.
        if (const std::optional<ImporteFueraDeRango> fuera = pi < 0 ? std::nullopt : FueraDeRangoEn(f, pi))
            throw BloqueDanado(QStringLiteral("tiene en la casilla %1 un importe (%2) fuera del intervalo que admite el "
                                              "programa")
                                   .arg(caja)
                                   .arg(fuera->citado())
                                   .toStdString());
        const QVariant importe = f.valor(pi);
        if (importe.metaType() != QMetaType::fromType<Moneda>())
            throw BloqueDanado(QStringLiteral("no tiene importe en la casilla %1").arg(caja).toStdString());
        pares.emplace_back(static_cast<int>(caja), importe.value<Moneda>());
    }
    return pares;
}

// One stored sheet line of `titular`'s return; a damaged one throws
// DeclaracionDanada.
LineaHojaAuxiliar lineaDeHoja(const db::FilaLeida& f, const QString& codigo, const calc::TitularDeclaracion& titular,
                              EjercicioBloque ejercicio) {
    LineaHojaAuxiliar l;
    l.hoja = f.valor(f.posicion(QStringLiteral("Campo1"))).toInt();
    l.linea = f.valor(f.posicion(QStringLiteral("Campo2"))).toInt();
    try {
        l.pares = paresDeLinea(f, ejercicio);
    } catch (const BloqueDanado& e) {
        throw DeclaracionDanada(mensajeDano(NombreDeclaracion(titular), codigo, ejercicio,
                                            QStringLiteral("la línea %1 de su hoja auxiliar %2 %3")
                                                .arg(l.linea)
                                                .arg(l.hoja)
                                                .arg(QString::fromUtf8(e.what())))
                                    .toStdString());
    }
    return l;
}

}  // namespace

std::vector<LineaHojaAuxiliar> LineasHojasAuxiliares(db::BaseDatos& bd, const QString& codigo,
                                                     const calc::TitularDeclaracion& titular,
                                                     EjercicioBloque ejercicio) {
    std::vector<LineaHojaAuxiliar> v;
    for (const db::FilaLeida& f :
         db::leerFilas(bd,
                       QStringLiteral("SELECT * FROM \"OtrosResultados\" WHERE \"ClaveRenta\" = ? AND \"Persona\" = ? "
                                      "ORDER BY \"Contador\""),
                       {codigo, calc::CodigoPersona(titular)}))
        v.push_back(lineaDeHoja(f, codigo, titular, ejercicio));
    return v;
}

std::vector<HojasDeclaracion> HojasAuxiliaresCodigo(db::BaseDatos& bd, const QString& codigo) {
    std::vector<HojasDeclaracion> v;
    for (const db::FilaLeida& f :
         db::leerFilas(bd,
                       QStringLiteral("SELECT * FROM \"OtrosResultados\" WHERE \"ClaveRenta\" = ? "
                                      "ORDER BY \"Persona\", \"Contador\""),
                       {codigo})) {
        const QString clave = LecturaFila::texto(f.valor(f.posicion(QStringLiteral("Persona"))));
        const std::optional<calc::TitularDeclaracion> titular = calc::TitularDeCodigoPersona(clave);
        if (!titular)
            throw DeclaracionDanada(mensajeClaveDesconocida(clave, codigo, EjercicioBloque::Actual).toStdString());
        if (v.empty() || v.back().titular != *titular) v.push_back({*titular, {}});
        v.back().lineas.push_back(lineaDeHoja(f, codigo, *titular, EjercicioBloque::Actual));
    }
    return v;
}

QString NombreDeclaracion(const calc::TitularDeclaracion& titular) {
    if (titular.conjunta()) return QStringLiteral("conjunta");
    switch (*titular.persona()) {
    case calc::Persona::Declarante: return QStringLiteral("del declarante");
    case calc::Persona::Conyuge: return QStringLiteral("del cónyuge");
    case calc::Persona::Miembro: return QStringLiteral("del hijo %1").arg(titular.digito());
    }
    return {};
}

}  // namespace vex::resultados
