#include "records/Busqueda.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "platform/Programa.h"
#include "platform/ServicioMensajes.h"

#include <algorithm>

namespace vex {

namespace {

bool esMoneda(const QVariant& v) { return v.metaType() == QMetaType::fromType<Moneda>(); }

// Every term of an order compares text as the databases compare codes;
// the row number breaks ties.
QString conIntercalacion(const QString& orden) {
    QStringList terminos;
    for (const QString& t : orden.split(QStringLiteral(", ")))
        terminos << t + QStringLiteral(" COLLATE VEXES");
    return terminos.join(QStringLiteral(", "));
}

int indiceCampo(const QStringList& campos, const QString& campo) {
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].compare(campo, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

}  // namespace

QString OrdenConsulta(const CasoBusqueda& caso) { return conIntercalacion(caso.orden) + QStringLiteral(", rowid"); }

QString TextoClave(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (esMoneda(v)) {
        QString t = formatearImporte(v.value<Moneda>(), 4, false);
        if (t.contains(u',')) {
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u',')) t.chop(1);
        }
        return t;
    }
    if (v.metaType() == QMetaType::fromType<QDate>()) return formatearFecha(v.toDate());
    if (v.metaType() == QMetaType::fromType<double>()) return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
    return v.toString();
}

Busqueda::Busqueda() = default;
Busqueda::~Busqueda() = default;

const CasoBusqueda& Busqueda::caso() const { return *caso_; }
int Busqueda::filas() const { return static_cast<int>(filas_.size()); }
int Busqueda::columnas() const { return caso_ ? static_cast<int>(caso_->columnas.size()) : 0; }

Busqueda::Estado Busqueda::preparar(const BasesBusqueda& bases, const PeticionBusqueda& p) {
    const CasoBusqueda* caso = casoBusqueda(p.caso);
    if (!caso) {
        mensajes().mensaje(p.caso + QStringLiteral(" no tiene definido el Brw"), Botones::Aceptar, Icono::Ninguno,
                           QString::fromUtf8(TituloAplicacion));
        return Estado::SinCaso;
    }
    db::BaseDatos* bd = caso->base == BaseBusqueda::General  ? bases.general
                        : caso->base == BaseBusqueda::Legal ? bases.legal
                                                            : bases.aplicacion;
    if (!bd || !bd->abierta()) return Estado::Fallo;

    CasoBusqueda propio = *caso;
    if (propio.tabla.isEmpty()) {
        // The regional rows live in the table of the taxpayer's community.
        QString comunidad;
        if (bases.general)
            conReintento(caso->titulo, QStringLiteral("AbrirBusqueda$()"), QStringLiteral("Contribuyentes"), [&] {
                comunidad = bases.general
                                ->valorEscalar(QStringLiteral("SELECT ComunidadAutonoma FROM Contribuyentes WHERE Codigo = ?"),
                                               {p.codigo})
                                .toString();
            });
        bool ok = false;
        const int n = Recortar(comunidad).toInt(&ok);
        propio.tabla = ok ? TablaAutonomica(n) : QString();
        if (propio.tabla.isEmpty()) {
            avisar(QStringLiteral("No se ha seleccionado ninguna Autonomía en la pantalla del Contribuyente."),
                   QStringLiteral("Información"));
            return Estado::SinAutonomia;
        }
    }
    QVariantList valores;
    for (const QString& nombre : propio.parametros)
        valores << (nombre == QLatin1String("tipo")     ? p.tipo
                    : nombre == QLatin1String("moneda") ? p.moneda
                                                        : p.codigo);
    if (!propio.ordenConCodigo.isEmpty() && !p.codigo.isEmpty()) propio.orden = propio.ordenConCodigo;
    const QString inicio = propio.base == BaseBusqueda::Legal ? p.inicio : p.codigo;
    return preparar(*bd, propio, valores, inicio);
}

Busqueda::Estado Busqueda::preparar(db::BaseDatos& bd, const CasoBusqueda& caso, const QVariantList& valores,
                                    const QString& inicio) {
    bd_ = &bd;
    caso_ = std::make_unique<CasoBusqueda>(caso);
    tabla_ = caso.tabla;
    valores_ = valores;
    orden_ = OrdenConsulta(caso);
    columnaOrden_ = 0;
    descendente_ = false;
    const bool ok = conReintento(caso.titulo, QStringLiteral("AbrirBusqueda$()"), consulta(), [this] {
        if (!leer()) throw db::ErrorBD(db::ErrorBD::Clase::Otro, 0, QStringLiteral("Consulta no válida."));
    });
    if (!ok) return Estado::Fallo;
    if (filas_.empty()) {
        avisar(QStringLiteral("No existe información a presentar."), QStringLiteral("Buscar"));
        return Estado::SinFilas;
    }
    situarInicio(inicio);
    return Estado::Lista;
}

QString Busqueda::consulta() const {
    QString sql = QStringLiteral("SELECT ") + caso_->campos + QStringLiteral(" FROM ") + db::BaseDatos::citar(tabla_);
    if (!caso_->filtro.isEmpty()) sql += QStringLiteral(" WHERE ") + caso_->filtro;
    return sql + QStringLiteral(" ORDER BY ") + orden_;
}

bool Busqueda::leer() {
    const QString sql = consulta();
    db::Recordset rs = db::abrirDynaset(*bd_, sql, valores_);
    QStringList campos = rs.columnas();
    std::vector<QString> tipos;
    for (const QString& c : campos) tipos.push_back(rs.tipoColumna(c));
    std::vector<std::vector<QVariant>> filas;
    for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) {
        std::vector<QVariant> f;
        f.reserve(campos.size());
        for (int i = 0; i < campos.size(); ++i) f.push_back(rs.valor(i));
        filas.push_back(std::move(f));
    }
    sql_ = sql;
    campos_ = std::move(campos);
    tipos_ = std::move(tipos);
    filas_ = std::move(filas);
    actual_ = filas_.empty() ? -1 : 0;
    return true;
}

void Busqueda::situarInicio(const QString& inicio) {
    if (caso_->campoInicio.isEmpty() || inicio.isEmpty() || filas_.empty()) return;
    const int c = indiceCampo(campos_, caso_->campoInicio);
    if (c < 0) return;
    for (int f = 0; f < filas(); ++f)
        if (CompararTextosEs(filas_[f][c].toString(), inicio) >= 0) {
            actual_ = f;
            return;
        }
    actual_ = filas() - 1;
}

Busqueda::Tipo Busqueda::tipoColumna(int c) const {
    const int i = indiceCampo(campos_, caso_->columnas[c].campo);
    const QString tipo = i >= 0 ? tipos_[i] : QString();
    if (tipo == QLatin1String("DATE")) return Tipo::Fecha;
    if (tipo == QLatin1String("TEXT") || tipo == QLatin1String("MEMO") || tipo == QLatin1String("YESNO"))
        return Tipo::Texto;
    if (tipo.isEmpty()) return caso_->columnas[c].formato.isEmpty() ? Tipo::Texto : Tipo::Numero;
    return Tipo::Numero;
}

QVariant Busqueda::valor(int fila, const QString& campo) const {
    const int i = indiceCampo(campos_, campo);
    if (fila < 0 || fila >= filas() || i < 0) return {};
    return filas_[fila][i];
}

namespace {
// The value of a numeric cell; amounts computed in the query come as their
// stored integer (the amount times 10000).
double numero(const QVariant& v, bool importeCalculado) {
    if (esMoneda(v)) return v.value<Moneda>().d();
    if (importeCalculado) return Moneda::desdeRaw(v.toLongLong()).d();
    return v.toDouble();
}
}  // namespace

QString Busqueda::texto(int fila, int columna) const {
    if (fila < 0 || fila >= filas() || columna < 0 || columna >= columnas()) return {};
    const ColumnaBusqueda& c = caso_->columnas[columna];
    const QVariant v = valor(fila, c.campo);
    if (!v.isValid() || v.isNull()) return {};
    if (!c.formato.isEmpty() && (esMoneda(v) || v.metaType() == QMetaType::fromType<qlonglong>() ||
                                 v.metaType() == QMetaType::fromType<double>())) {
        const Moneda m = esMoneda(v) ? v.value<Moneda>()
                         : v.metaType() == QMetaType::fromType<double>() ? Moneda(v.toDouble())
                                                                         : Moneda::desdeRaw(v.toLongLong());
        return formatearImporte(m, 2, c.formato == QLatin1String("#,##0.00"));
    }
    return TextoClave(v);
}

void Busqueda::irA(int fila) {
    if (filas_.empty()) return;
    actual_ = std::clamp(fila, 0, filas() - 1);
}

void Busqueda::moverData(const QString& direccion) {
    if (filas_.empty()) return;
    if (direccion == QLatin1String("SIG")) irA(actual_ + 1);
    else if (direccion == QLatin1String("ANT")) irA(actual_ - 1);
}

bool Busqueda::ordenarPor(int columna) {
    if (!caso_ || columna < 0 || columna >= columnas()) return false;
    const int columnaAntes = columnaOrden_;
    const bool descAntes = descendente_;
    const QString ordenAntes = orden_;
    if (columna == columnaOrden_) descendente_ = !descendente_;
    else columnaOrden_ = columna;
    const ColumnaBusqueda& c = caso_->columnas[columna];
    const QString clave = c.orden.isEmpty() ? c.campo : c.orden;
    orden_ = clave + QStringLiteral(" COLLATE VEXES") + (descendente_ ? QStringLiteral(" DESC") : QStringLiteral(" ASC")) +
             QStringLiteral(", rowid");
    try {
        leer();
        return true;
    } catch (const std::exception&) {
        // The window goes on with the order it had.
        columnaOrden_ = columnaAntes;
        descendente_ = descAntes;
        orden_ = ordenAntes;
        return false;
    }
}

bool Busqueda::busquedaHabilitada() const {
    return caso_ && columnaOrden_ < columnas() && !caso_->columnas[columnaOrden_].marca;
}

bool Busqueda::buscar(const QString& textoBuscado) {
    if (filas_.empty()) return false;
    if (textoBuscado.isEmpty()) {
        irA(0);
        return true;
    }
    const ColumnaBusqueda& col = caso_->columnas[columnaOrden_];
    const int i = indiceCampo(campos_, col.campo);
    if (i < 0) return false;
    std::function<bool(const QVariant&)> cumple;
    switch (tipoColumna(columnaOrden_)) {
    case Tipo::Fecha: {
        const QDate fecha = leerFecha(textoBuscado);
        if (!fecha.isValid()) return false;
        cumple = [fecha](const QVariant& v) { return v.toDate().isValid() && v.toDate() >= fecha; };
        break;
    }
    case Tipo::Numero: {
        double x = 0;
        if (!leerImporte(textoBuscado, &x)) return false;
        const bool calculado = tipos_[i].isEmpty();
        cumple = [x, calculado](const QVariant& v) { return numero(v, calculado) >= x - 1e-9; };
        break;
    }
    case Tipo::Texto:
        cumple = [&textoBuscado](const QVariant& v) { return CompararTextosEs(v.toString(), textoBuscado) >= 0; };
        break;
    }
    int hallada = -1;
    for (int f = 0; f < filas(); ++f) {
        const QVariant& v = filas_[f][i];
        if (!v.isValid() || v.isNull() || !cumple(v)) continue;
        hallada = f;
        if (!descendente_) break;  // descending: the last row that meets it
    }
    if (hallada < 0) return false;
    actual_ = hallada;
    return true;
}

QString Busqueda::clave() const {
    if (actual_ < 0 || !caso_) return {};
    switch (caso_->devuelve) {
    case ClaveBusqueda::PrimeraColumna: return Recortar(texto(actual_, 0));
    case ClaveBusqueda::Campo: return Recortar(TextoClave(valor(actual_, caso_->campoClave)));
    case ClaveBusqueda::Inmueble: {
        QStringList partes{Recortar(valor(actual_, QStringLiteral("vSC")).toString()),
                           Recortar(valor(actual_, QStringLiteral("ReferenciaCatastral")).toString()),
                           Recortar(valor(actual_, QStringLiteral("vDIR")).toString()).toUpper()};
        for (const char* c : {"PorcentajeParticipacion", "PorcentajeUsufructuario", "ValorAdquisicion", "ValorCatastral",
                              "ValorCatastralConstruccionAmor"})
            partes << TextoClave(valor(actual_, QString::fromLatin1(c)));
        return partes.join(u'|');
    }
    }
    return {};
}

QString Busqueda::tituloBarra() const {
    if (!caso_ || columnaOrden_ >= columnas()) return {};
    return caso_->columnas[columnaOrden_].titulo + u' ' + QString(100, u'.');
}

QString Busqueda::ayudaBusqueda() const {
    if (!caso_ || columnaOrden_ >= columnas()) return {};
    return QStringLiteral(" Buscar un valor por ") + caso_->columnas[columnaOrden_].titulo + u' ';
}

int Busqueda::filasVisibles() const { return std::clamp(filas(), 5, 23); }

int Busqueda::anchoRejilla() const {
    int suma = 0;
    if (caso_)
        for (const ColumnaBusqueda& c : caso_->columnas) suma += c.ancho;
    return kAnchoInicial + suma + 360;
}

int Busqueda::anchoVentana() const { return anchoRejilla() + 100; }
int Busqueda::altoRejilla() const { return kAltoInicial + kAltoFila * filasVisibles() + 60; }

}  // namespace vex
