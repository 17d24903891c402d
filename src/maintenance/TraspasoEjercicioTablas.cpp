#include "maintenance/TraspasoEjercicioTablas.h"

#include "base/Textos.h"
#include "datamodel/ColumnasDerivadas.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "datamodel/PendientesInmueble.h"
#include "datamodel/ValoresAdmitidos.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "maintenance/PendientesAnteriores.h"
#include "maintenance/TraspasoEjercicioInt.h"
#include "platform/ServicioMensajes.h"

#include <QHash>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vex {

namespace {

using traspasoejercicio::kAliasGeneral;
using traspasoejercicio::kTituloTraspasoEjercicio;

const QString kContribuyentes = QStringLiteral("Contribuyentes");

// Never carried: the tables of this year's own work (the presentations'
// log is only appended to), the year's calculation and amounts, and tables
// of older layouts.
constexpr const char* kNuncaTraspasadas[] = {"CODIGOSTRASPASADOS",        "LIQUIDACIONES",
                                             "GANANCIAS PATRIMONIALES",   "IMPORTES PENDIENTES",
                                             "ERRORES DE CONVERSIÓN",     "COTIZACIONES",
                                             "MODELOSPRESENTADOS"};
constexpr const char* kAntiguas[] = {"CAPITAL INMOBILIARIO_OLD", "ACTIVIDADES AGRARIAS", "DEDUCCIONES AUTONOMICAS"};

struct CamposAceptados {
    const char* tabla;
    std::vector<const char*> campos;
};
const CamposAceptados kAceptados[] = {
    {"MIEMBROSUF", {"AÑONACIMIENTO", "DISCAPACIDAD", "CONVIVENCIA"}},
    {"CAPITAL INMOBILIARIO",
     {"PORCENTAJEPARTICIPACION", "PORCENTAJEUSUFRUCTUARIO", "AÑONACIMIENTO", "PORCENTAJEPATRIMONIO",
      "VALORADQUISICION", "VALORCOMPROBADO", "GASTOSADQUISICIONAMOR", "VALORCATASTRAL",
      "VALORCATASTRALCONSTRUCCIONAMOR", "PORREN1ACC", "PORUSU1ACC", "PORREN2ACC", "PORUSU2ACC", "PORREN3ACC",
      "PORUSU3ACC", "GASTOSADQUISICION1ACCE", "GASTOSADQUISICION2ACCE", "GASTOSADQUISICION3ACCE",
      "IMPORTEADQUISICION1ACCE", "IMPORTEADQUISICION2ACCE", "IMPORTEADQUISICION3ACCE", "PORCENTAJEATRIBUCION",
      "FECHACONTRATO1"}},
    {"CAPITAL MOBILIARIO", {"PORCENTAJEPARTICIPACION", "AÑONACIMIENTO", "PORCENTAJEPATRIMONIO", "NUMEROTITULOS"}},
    {"ACTIVIDADES DIRECTAS", {"PORCENTAJEPARTICIPACION", "EPIGRAFE"}},
    {"TRANSPARENCIA FISCAL", {"PORCENTAJEPARTICIPACION"}},
    {"DEDUCCIONES CUOTA", {"PORCENTAJEPARTICIPACION", "PORCENTAJEDEDUCCION", "EJERCICIOINVERSION"}},
    {"DATOS PATRIMONIALES", {"PORCENTAJEPARTICIPACION"}},
};

// The modules' activities carry their identity only.
constexpr const char* kIdentidadModulos[] = {"Codigo",    "NIF",       "Epigrafe", "Perceptor", "DescripcionActividad",
                                             "DomicilioActividad",     "PorcentajeParticipacion", "Reduccion", "Calcular"};

// Real estate moves its per-year columns one year on (anyoSiguienteInmuebles);
// these are cleared.
constexpr const char* kInmueblesACero[] = {"DiasUsoInmueble"};
constexpr const char* kInmueblesEnBlanco[] = {
    "ServiciosPersonalesNIF1", "ServiciosPersonalesNIF2", "GastosFContratoNIF1", "GastosFContratoNIF2",
    "GastosDefensaJuridicaNIF1", "GastosDefensaJuridicaNIF2", "GastosReparacionNIF1", "GastosReparacionNIF2",
    "GastosReparacionNIF3", "GastosReparacionNIF4", "GastosReparacionNIF5", "NIFMejora1Amor", "NIFMejora2Amor",
    "NIFMejora3Amor", "NIFMejora11Acce", "NIFMejora12Acce", "NIFMejora13Acce", "NIFMejora21Acce", "NIFMejora22Acce",
    "NIFMejora23Acce", "NIFMejora31Acce", "NIFMejora32Acce", "NIFMejora33Acce", "FechaMejora1Amor",
    "FechaMejora2Amor", "FechaMejora3Amor", "FechaMejora12Acce", "FechaMejora13Acce", "FechaMejora21Acce",
    "FechaMejora22Acce", "FechaMejora23Acce"};

// The taxpayer's per-year fields, cleared on the carried row.
enum class Limpieza { EnBlanco, Punto, SinListar, Nulo, Cero };
constexpr std::pair<const char*, Limpieza> kLimpiezaContribuyente[] = {
    {"BorradorDeclarante", Limpieza::EnBlanco},
    {"BorradorConyuge", Limpieza::EnBlanco},
    {"TributacionIRPF", Limpieza::Punto},
    {"Solicitud", Limpieza::Punto},
    {"EstadoDeclaracionIRPF", Limpieza::SinListar},
    {"PeriodoImpositivo", Limpieza::Nulo},
    {"AEAT", Limpieza::Cero},
    {"ImporteDeduccion", Limpieza::Cero},
    {"ImporteAnticipado", Limpieza::Cero},
    {"ForzarDedDeclarante", Limpieza::Cero},
    {"ForzarDedConyuge", Limpieza::Cero},
    {"ExcesoFamiliaNumerosa", Limpieza::Cero},
    {"MesInicioMatrimonio", Limpieza::Cero},
    {"MesFinalMatrimonio", Limpieza::Cero},
    {"ImporteDeduccionDiscapa", Limpieza::Cero},
    {"ImporteAnticipadoDiscapa", Limpieza::Cero},
    {"ForzarDedAnticipadaDeclarante", Limpieza::Cero},
    {"ForzarDedAnticipadaConyuge", Limpieza::Cero},
    {"HijosExcedenFamNum", Limpieza::Cero},
    {"FechaInicioDiscapacidad", Limpieza::EnBlanco},
    {"FechaFinDiscapacidad", Limpieza::EnBlanco},
    {"FechaInicioFamiliaNumerosa", Limpieza::EnBlanco},
    {"FechaCaducidadFamiliaNumerosa", Limpieza::EnBlanco},
};

QVariant valorLimpieza(Limpieza l) {
    switch (l) {
    case Limpieza::EnBlanco: return QString();
    case Limpieza::Punto: return QStringLiteral(".");
    case Limpieza::SinListar: return QStringLiteral("0-Sin Listar");
    case Limpieza::Nulo: return QVariant();
    case Limpieza::Cero: break;
    }
    return 0;
}

bool esNumerico(const QString& tipo) {
    for (const char* t : {"YESNO", "BYTE", "SHORT", "LONG", "CURRENCY", "SINGLE", "DOUBLE"})
        if (tipo == QLatin1String(t)) return true;
    return false;
}

bool esColumnaTexto(const QString& tipo) { return tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO"); }

template <std::size_t N>
bool enLista(const QString& mayusculas, const char* const (&lista)[N]) {
    for (const char* n : lista)
        if (mayusculas == QString::fromUtf8(n)) return true;
    return false;
}

bool esNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

// The row being written, by column name without regard to case. An
// assignment the column's type cannot take (an empty text into a date) is
// passed over and the column keeps what it had.
class Destino {
public:
    explicit Destino(db::Recordset& rs) : rs_(rs) {
        for (const QString& c : rs.columnas()) tipos_.insert(c.toUpper(), {c, rs.tipoColumna(c)});
    }
    // The column's own spelling; "" when the table lacks it.
    QString columna(const QString& nombre) const { return tipos_.value(nombre.toUpper()).first; }
    QString tipo(const QString& nombre) const { return tipos_.value(nombre.toUpper()).second; }
    // What the row holds so far; nothing when the table lacks the column.
    std::optional<QVariant> leer(const QString& nombre) const {
        const QString c = columna(nombre);
        if (c.isEmpty()) return std::nullopt;
        return rs_.valor(c);
    }
    void establecer(const QString& nombre, const QVariant& v) {
        const QString c = columna(nombre);
        if (c.isEmpty()) return;
        // An empty text is no value for a number or date column.
        if (v.typeId() == QMetaType::QString && v.toString().isEmpty() && !esColumnaTexto(tipo(nombre))) return;
        try {
            rs_.establecer(c, v);
        } catch (const db::ErrorBD& e) {
            if (e.codigo() != 3421) throw;
        }
    }

private:
    db::Recordset& rs_;
    QHash<QString, std::pair<QString, QString>> tipos_;
};

QVariant valorDe(const db::FilaLeida& f, const char* columna) {
    const int p = f.posicion(QString::fromLatin1(columna));
    return p < 0 ? QVariant() : f.valor(p);
}

// Every value of the source row that the target table has, but Contador.
void copiarFila(const db::FilaLeida& f, Destino& d, const QString& tabla, ModoTraspasoEjercicio modo) {
    for (int i = 0; i < f.numeroColumnas(); ++i) {
        const QString nombre = f.nombre(i);
        if (nombre.compare(QLatin1String("Contador"), Qt::CaseInsensitive) == 0 || d.columna(nombre).isEmpty())
            continue;
        QVariant v = f.valor(i);
        if (esNulo(v)) continue;
        if (modo == ModoTraspasoEjercicio::TodoExceptoImportes && esNumerico(d.tipo(nombre)) && !CampoAceptadoTE(tabla, nombre))
            v = 0;
        d.establecer(nombre, v);
    }
}

void copiarModulos(const db::FilaLeida& f, Destino& d) {
    for (const char* c : kIdentidadModulos) {
        QVariant v = valorDe(f, c);
        if (esNulo(v) && esColumnaTexto(d.tipo(QString::fromLatin1(c)))) v = QString();
        if (!esNulo(v)) d.establecer(QString::fromLatin1(c), v);
    }
}

// An amount of last year's row; a text that is no amount (a row no screen
// wrote) counts as none.
Moneda importeDe(const db::FilaLeida& f, const char* columna) {
    const QVariant v = valorDe(f, columna);
    return v.userType() == qMetaTypeId<Moneda>() ? v.value<Moneda>() : Moneda();
}

// The row carried one year on. What last year's row left pending of each
// earlier year and of its own interest and repairs is worked out from its
// kind, income, pending amounts, interest and repairs as last year's
// calculation did (CalculoPendiente), whoever wrote the row and whatever
// applied and left columns it stored: the oldest year's four years end, each
// later year's rest moves one year back, and last year's own excess is the
// newest. A kind whose income pays none leaves each year whole, and one that
// deducts no interest or repairs has no excess of its own. The applied and
// left columns of the carried row are worked out anew from it
// (ColumnasInmobiliario, as every writer), so that it carries them into the
// next year even when no screen saves it this year.
void anyoSiguienteInmuebles(const db::FilaLeida& f, Destino& d) {
    std::array<Moneda, 4> pendiente;
    for (std::size_t i = 0; i < pendiente.size(); ++i) pendiente[i] = importeDe(f, kColumnasPendiente[i]);
    const PendientesInmueble anterior =
        CalculoPendiente(valorDe(f, "TipoInmueble").toString(), importeDe(f, "IngresoIntegro"), pendiente,
                         importeDe(f, "Intereses"), importeDe(f, "GastosReparacion"));
    for (std::size_t i = 0; i < anterior.resto.size(); ++i)
        d.establecer(QString::fromLatin1(kColumnasPendiente[i]), QVariant::fromValue(anterior.resto[i]));
    d.establecer(QString::fromLatin1(kColumnasPendiente.back()), QVariant::fromValue(anterior.pendienteEjercicio));
    for (const char* c : kInmueblesACero) d.establecer(QString::fromLatin1(c), 0);
    for (const char* c : kInmueblesEnBlanco) d.establecer(QString::fromLatin1(c), QString());
    const ColumnasCalculadas pendientes = ColumnasInmobiliario([&d](const QString& c) { return d.leer(c); });
    for (const auto& [columna, valor] : pendientes.columnas) d.establecer(columna, valor);
}

// Runs the steps of one code, each reported with its table ("TraspasarFicheros()").
class TraspasoEjercicioCodigo {
public:
    TraspasoEjercicioCodigo(const BasesTraspasoEjercicio& b, const QString& codigo, ModoTraspasoEjercicio modo)
        : b_(b), codigo_(codigo), modo_(modo) {}

    bool traspasar() {
        QStringList tablas;
        if (!paso(QString(), [&] { tablas = b_.aplicacionAnterior->tablas(); })) return false;
        for (const QString& tabla : tablas)
            if (!tablaAnterior(tabla)) return fueraDeRango();
        QString tributacion;
        if (!paso(kContribuyentes, [&] { tributacion = contribuyente(); }) || !motivo_.isEmpty()) return fueraDeRango();
        if (!b_.temporalAnterior) return true;
        // A taxation outside its list names no return to rebuild from: this
        // year's pending amounts stay as they are, and the adviser is told.
        if (!EsTributacionAdmitida(tributacion)) {
            avisar(QStringLiteral("El código %1 tenía en el ejercicio anterior «%2» en %3, que no es ninguna de sus "
                                  "tributaciones («C-Conjunta», «I-Individual» o en blanco): no se han reconstruido sus "
                                  "importes pendientes de ejercicios anteriores, y los de este ejercicio quedan como "
                                  "estaban.")
                       .arg(codigo_, tributacion,
                            CampoEnPantalla(kContribuyentes, QStringLiteral("TributacionIRPF"))),
                   QStringLiteral("Información"));
            return true;
        }
        const QString letra = LetraDeValor(tributacion);
        return PendientesDT9(*b_.temporalAnterior, *b_.actual, codigo_, letra.isEmpty() ? QChar() : letra.at(0));
    }

private:
    bool paso(const QString& tabla, const std::function<void()>& f) {
        return conReintento(kTituloTraspasoEjercicio, QStringLiteral("TraspasarFicheros()"), tabla, f);
    }

    // `copiar` over last year's `filas` of `tabla`. An amount of them that
    // the program cannot hold (another program's, a damaged page's) stops
    // the code, named as the calculation names it (motivo_), and nothing of
    // the code is carried.
    void copiarFilas(const QString& tabla, const std::vector<db::FilaLeida>& filas, const std::function<void()>& copiar) {
        const auto motivo = [&] {
            motivo_ = MotivoFueraDeRango(tabla, filas, QStringLiteral(" del ejercicio anterior y traspase de nuevo el código"));
            return !motivo_.isEmpty();
        };
        try {
            copiar();
        } catch (const db::ErrorBD&) {
            if (!motivo()) throw;
        } catch (const FueraDeRango&) {
            if (!motivo()) throw;
        }
    }

    // False, after telling why when an amount stopped the code.
    bool fueraDeRango() const {
        if (!motivo_.isEmpty())
            avisar(QStringLiteral("No se traspasa el código %1:\n\n%2").arg(codigo_, motivo_), QStringLiteral("Información"));
        return false;
    }

    bool tablaAnterior(const QString& tabla) {
        const DestinoTabla destino = TablaTraspasable(tabla, modo_);
        if (destino == DestinoTabla::Dejar) return true;
        QString propia;
        if (!paso(tabla, [&] { propia = tablaActual(tabla); })) return false;
        if (propia.isEmpty()) {
            const QString m = tabla.toUpper();
            if (destino == DestinoTabla::Traspasar && !m.startsWith(QLatin1String("ERROR")) &&
                !m.endsWith(QLatin1String("OLD")))
                avisar(QStringLiteral("No existe la tabla '") + tabla + QStringLiteral("' en la base de datos ") +
                           b_.rutaAplicacion,
                       QStringLiteral("Información"));
            return true;
        }
        if (destino == DestinoTabla::Vaciar) return paso(tabla, [&] { borrarCodigo(propia); });
        if (propia.compare(QLatin1String("Representantes"), Qt::CaseInsensitive) == 0)
            return paso(tabla, [&] { representantes(tabla, propia); }) && motivo_.isEmpty();
        return paso(tabla, [&] { traspasarTabla(tabla, propia); }) && motivo_.isEmpty();
    }

    // This year's table of that name, as it is spelt there; "" when none.
    QString tablaActual(const QString& tabla) const {
        for (const QString& t : b_.actual->tablas())
            if (t.compare(tabla, Qt::CaseInsensitive) == 0) return t;
        return {};
    }

    void borrarCodigo(const QString& tabla) {
        if (!b_.actual->existeColumna(tabla, QStringLiteral("Codigo"))) return;
        b_.actual->ejecutar(QStringLiteral("DELETE FROM ") + db::BaseDatos::citar(tabla) + QStringLiteral(" WHERE \"Codigo\" = ?"),
                            {codigo_});
    }

    db::Recordset nuevasFilas(const QString& tabla) {
        return db::abrirDynaset(*b_.actual, QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla) +
                                                 QStringLiteral(" WHERE 0"));
    }

    void traspasarTabla(const QString& tabla, const QString& propia) {
        const std::vector<db::FilaLeida> filas = db::leerFilas(
            *b_.aplicacionAnterior,
            QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla) +
                QStringLiteral(" WHERE \"Codigo\" = ? ORDER BY \"Contador\""),
            {codigo_});
        if (propia.compare(kContribuyentes, Qt::CaseInsensitive) != 0) borrarCodigo(propia);
        db::Recordset rs = nuevasFilas(propia);
        Destino d(rs);
        const QString m = propia.toUpper();
        copiarFilas(tabla, filas, [&] {
            for (const db::FilaLeida& f : filas) {
                rs.agregarNuevo();
                if (m == QLatin1String("ACTIVIDADES ESTIMACION OBJETIVA")) {
                    copiarModulos(f, d);
                } else {
                    copiarFila(f, d, propia, modo_);
                    if (m == QLatin1String("CAPITAL INMOBILIARIO")) anyoSiguienteInmuebles(f, d);
                }
                QuitarNulos(rs);
                rs.actualizar();
            }
        });
    }

    // Last year's representatives that this year lacks are added; those
    // entered this year stay.
    void representantes(const QString& tabla, const QString& propia) {
        // Keyed by NIF, without a row number: written through the table itself.
        db::Recordset rs = db::abrirTabla(*b_.actual, propia);
        Destino d(rs);
        const QString nif = d.columna(QStringLiteral("NIF"));
        const std::vector<db::FilaLeida> filas =
            db::leerFilas(*b_.aplicacionAnterior, QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(tabla));
        copiarFilas(tabla, filas, [&] {
            for (const db::FilaLeida& f : filas) {
                const QVariant v = valorDe(f, "NIF");
                if (nif.isEmpty() || esNulo(v) ||
                    b_.actual->valorEscalar(QStringLiteral("SELECT count(*) FROM ") + db::BaseDatos::citar(propia) +
                                                QStringLiteral(" WHERE ") + db::BaseDatos::citar(nif) + QStringLiteral(" = ?"),
                                            {v})
                            .toLongLong() > 0)
                    continue;
                rs.agregarNuevo();
                copiarFila(f, d, propia, modo_);
                QuitarNulos(rs);
                rs.actualizar();
            }
        });
    }

    // The taxpayer's row: this year's when there is one (it keeps its data),
    // else a new one with last year's values; then the per-year fields are
    // cleared. Answers last year's taxation.
    QString contribuyente() {
        const std::vector<db::FilaLeida> anterior = db::leerFilas(
            *b_.generalAnterior, QStringLiteral("SELECT * FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"), {codigo_});
        if (anterior.empty())
            throw db::ErrorBD(db::ErrorBD::Clase::Otro, 3021,
                              QStringLiteral("El código %1 no está en el fichero de contribuyentes del ejercicio "
                                             "anterior.")
                                  .arg(codigo_));
        const db::FilaLeida& f = anterior.front();
        db::Recordset rs = db::abrirDynaset(*b_.actual,
                                            QStringLiteral("SELECT * FROM ") + db::BaseDatos::citar(kAliasGeneral) +
                                                QStringLiteral(".\"Contribuyentes\" WHERE \"Codigo\" = ?"),
                                            {codigo_});
        Destino d(rs);
        if (!rs.eof()) {
            rs.editar();
        } else {
            rs.agregarNuevo();
            copiarFilas(kContribuyentes, anterior,
                        [&] { copiarFila(f, d, kContribuyentes, ModoTraspasoEjercicio::SoloIdentificativos); });
            if (!motivo_.isEmpty()) return {};
        }
        for (const auto& [campo, limpieza] : kLimpiezaContribuyente)
            d.establecer(QString::fromLatin1(campo), valorLimpieza(limpieza));
        // The code is carried for this application, whichever registered it this year.
        d.establecer(QStringLiteral("Apl2"), 1);
        QuitarNulos(rs);
        rs.actualizar();
        const QVariant t = valorDe(f, "TributacionIRPF");
        return esNulo(t) ? QString() : t.toString();
    }

    const BasesTraspasoEjercicio& b_;
    QString codigo_;
    ModoTraspasoEjercicio modo_;
    QString motivo_;  // why the code is not carried: an amount beyond the range
};

}  // namespace

DestinoTabla TablaTraspasable(const QString& tabla, ModoTraspasoEjercicio modo) {
    const QString m = tabla.toUpper();
    if (m.startsWith(QLatin1String("ERR")) || enLista(m, kNuncaTraspasadas)) return DestinoTabla::Dejar;
    if (m == QLatin1String("CONTRIBUYENTES")) return DestinoTabla::Traspasar;
    if (enLista(m, kAntiguas)) return DestinoTabla::Dejar;
    if (modo == ModoTraspasoEjercicio::TodoExceptoImportes || m == QLatin1String("MIEMBROSUF")) return DestinoTabla::Traspasar;
    // The representatives have no code: they stay.
    if (m == QLatin1String("REPRESENTANTES")) return DestinoTabla::Dejar;
    return DestinoTabla::Vaciar;
}

bool CampoAceptadoTE(const QString& tabla, const QString& campo) {
    const QString t = tabla.toUpper();
    const QString c = campo.toUpper();
    for (const CamposAceptados& a : kAceptados)
        if (t == QString::fromUtf8(a.tabla))
            for (const char* n : a.campos)
                if (c == QString::fromUtf8(n)) return true;
    return false;
}

bool TieneDatosDelEjercicio(db::BaseDatos& actual, const QString& codigo, bool rehacePendientes) {
    auto hayFilas = [&](const QString& tabla, const QString& condicion) {
        const QVariant v = actual.valorEscalar(QStringLiteral("SELECT 1 FROM ") + tabla +
                                                   QStringLiteral(" WHERE \"Codigo\" = ?") + condicion +
                                                   QStringLiteral(" LIMIT 1"),
                                               {codigo});
        return v.isValid() && !v.isNull();
    };
    if (hayFilas(db::BaseDatos::citar(kAliasGeneral) + QStringLiteral(".\"Contribuyentes\""),
                 QStringLiteral(" AND \"Apl2\" = 1")))
        return true;
    // Every table that either mode replaces or empties (the representatives
    // belong to no code), and the pending amounts when they are rebuilt.
    for (const QString& tabla : actual.tablas()) {
        const bool reescrita = (rehacePendientes &&
                                tabla.compare(QLatin1String("Importes Pendientes"), Qt::CaseInsensitive) == 0) ||
                               (TablaTraspasable(tabla, ModoTraspasoEjercicio::TodoExceptoImportes) == DestinoTabla::Traspasar &&
                                tabla.compare(kContribuyentes, Qt::CaseInsensitive) != 0 &&
                                tabla.compare(QLatin1String("Representantes"), Qt::CaseInsensitive) != 0);
        if (reescrita && actual.existeColumna(tabla, QStringLiteral("Codigo")) &&
            hayFilas(db::BaseDatos::citar(tabla), QString()))
            return true;
    }
    return false;
}

QStringList TablasQueFaltan(db::BaseDatos& aplicacionAnterior, db::BaseDatos& actual, ModoTraspasoEjercicio modo) {
    QStringList faltan;
    for (const QString& tabla : actual.tablas()) {
        // Tables of old layouts and of errors are passed over as when this year lacks them.
        const QString m = tabla.toUpper();
        if (TablaTraspasable(tabla, modo) == DestinoTabla::Dejar || m.startsWith(QLatin1String("ERROR")) ||
            m.endsWith(QLatin1String("OLD")) || !actual.existeColumna(tabla, QStringLiteral("Codigo")))
            continue;
        if (!aplicacionAnterior.existeTabla(tabla)) faltan << tabla;
    }
    return faltan;
}

bool TraspasarFicheros(const BasesTraspasoEjercicio& bases, const QString& codigo, ModoTraspasoEjercicio modo) {
    return TraspasoEjercicioCodigo(bases, codigo, modo).traspasar();
}

}  // namespace vex
