#include "records/Vistas.h"

#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"
#include "records/Marco.h"

#include <QHash>

namespace vex {

namespace {

const char* const kTitulos[] = {"Unidad Familiar", "Rdtos. Trabajo", "Inmobiliario", "Mobiliario",
                                "Activ.Directas", "M.Empresariales", "Agrícolas-Gan.", "A.T.E.-U.T.E.",
                                "Ganancias-Pér.", "Reducciones", "Ded.Generales", "D.Autonómicas",
                                "O.D.Patrimonio", "C.Pendientes"};

// The description read by the preview of each category.
const char* const kDescripciones[] = {
    "ifnull(Apellido1,'') || ' ' || ifnull(Apellido2,'') || ', ' || ifnull(Nombre,'')",
    "EntidadPagadora", "Domicilio", "Entidad", "DescripcionActividad", "DescripcionActividad",
    "DescripcionActividad", "PrimeraCesionaria", "Descripcion", "DescripcionEntidad", "Descripcion",
    "Descripcion", "Descripcion", "Descripcion"};

const QString kModuloVistas = QStringLiteral("VistaGeneral");

}  // namespace

QString TituloCortoCategoria(int categoria) {
    return categoria >= 0 && categoria < 14 ? QString::fromUtf8(kTitulos[categoria]) : QString();
}

QString VistaGeneral::tituloColumna(int columna) {
    if (columna == 0) return QStringLiteral("Código");
    if (columna == 1) return QStringLiteral("N.I.F.");
    if (columna == 2) return QStringLiteral("Apellidos y Nombre");
    return columna >= 3 && columna <= 16 ? QString::number(columna - 3) : QString();
}

bool VistaGeneral::cargar(db::BaseDatos& general, db::BaseDatos& aplicacion, int columna) {
    columna_ = columna >= 0 && columna <= 2 ? columna : 0;
    const QString orden = columna_ == 0 ? QStringLiteral("Codigo") : columna_ == 1 ? QStringLiteral("Nif")
                                                                                   : QStringLiteral("Apellido1");
    std::vector<FilaVistaGeneral> filas;
    const bool ok = conReintento(kModuloVistas, QStringLiteral("ConsultaVistaGeneral()"), QString(), [&] {
        filas.clear();
        db::Recordset rs = db::abrirDynaset(
            general, QStringLiteral("SELECT Codigo, Nif, ifnull(Apellido1,'') || ' ' || ifnull(Apellido2,'') || ', ' || "
                                    "ifnull(Nombre,'') AS Nombre FROM Contribuyentes WHERE Apl2 = 1 ORDER BY %1 "
                                    "COLLATE VEXES, rowid")
                         .arg(orden));
        for (; !rs.eof(); rs.moverSiguiente())
            filas.push_back({rs.texto(QStringLiteral("Codigo")), rs.texto(QStringLiteral("Nif")),
                             rs.texto(QStringLiteral("Nombre")), {}});
        // The rows of each category counted by code, the regional tables together.
        QHash<QString, int> indice;
        for (size_t i = 0; i < filas.size(); ++i) indice.insert(filas[i].codigo.toCaseFolded(), static_cast<int>(i));
        for (int k = 0; k < 14; ++k) {
            QStringList tablas;
            if (k == 11)
                for (int n = 1; n <= 20; ++n) tablas << TablaCarpeta(11, QString::number(n));
            else
                tablas << TablaCarpeta(k);
            for (const QString& t : tablas) {
                if (!aplicacion.existeTabla(t)) continue;
                db::Recordset c = db::abrirDynaset(
                    aplicacion, QStringLiteral("SELECT Codigo, COUNT(*) AS n FROM %1 GROUP BY Codigo").arg(db::BaseDatos::citar(t)));
                for (; !c.eof(); c.moverSiguiente()) {
                    const auto it = indice.constFind(c.texto(QStringLiteral("Codigo")).toCaseFolded());
                    if (it != indice.constEnd()) filas[*it].cuentas[k] += static_cast<int>(c.entero(QStringLiteral("n")));
                }
            }
        }
    });
    if (!ok) return false;
    filas_ = std::move(filas);
    return true;
}

QString VistaGeneral::titulo() const {
    return QStringLiteral("Vista General (ordenado por ") + tituloColumna(columna_) + QLatin1Char(')');
}

QString VistaGeneral::ayudaBuscar() const {
    return QStringLiteral(" Buscar registro por  '") + tituloColumna(columna_) + QStringLiteral("' ");
}

QString VistaGeneral::texto(int fila, int columna) const {
    if (fila < 0 || fila >= static_cast<int>(filas_.size())) return {};
    const FilaVistaGeneral& f = filas_[fila];
    if (columna == 0) return f.codigo;
    if (columna == 1) return f.nif;
    if (columna == 2) return f.nombre;
    if (columna < 3 || columna > 16) return {};
    const int n = f.cuentas[columna - 3];
    return n == 0 ? QString() : QString::number(n);
}

int VistaGeneral::situar(const QString& codigo) const {
    if (codigo.isEmpty() || filas_.empty()) return 0;
    for (size_t i = 0; i < filas_.size(); ++i)
        if (CompararTextosEs(filas_[i].codigo, codigo) >= 0) return static_cast<int>(i);
    return static_cast<int>(filas_.size()) - 1;
}

int VistaGeneral::buscar(const QString& valor) const {
    if (filas_.empty() || Recortar(valor).isEmpty()) return -1;
    for (size_t i = 0; i < filas_.size(); ++i)
        if (CompararTextosEs(texto(static_cast<int>(i), columna_), valor) >= 0) return static_cast<int>(i);
    return static_cast<int>(filas_.size()) - 1;
}

QString VistaGeneral::respuesta(int columnaGrid, const QString& codigo, const QString& contador) {
    const int categoria = columnaGrid - 3;
    return (categoria < 0 ? QStringLiteral("E") : QString::number(categoria)) + u',' + codigo + u',' + contador;
}

QStringList VistaGeneral::mensajes(int fila, int columnaGrid) const {
    if (columnaGrid <= 2)
        return {QStringLiteral(" Return o Doble-Click para seleccionar el código"),
                QStringLiteral(" Seleccione con el ratón la cabecera de esta columna para ordenarla.")};
    const QString titulo = TituloCortoCategoria(columnaGrid - 3);
    const QString n = texto(fila, columnaGrid);
    QStringList r{QStringLiteral(" Return para ir a ") + titulo, QString()};
    if (!n.isEmpty())
        r[1] = QStringLiteral(" Hay ") + n + QStringLiteral(" registro(s) de ") + titulo +
               QStringLiteral(" (pulse F4 para verlos ...)");
    return r;
}

QString LineaVistaPrevia(const QString& descripcion, const QString& calcular, const QString& contador) {
    const QString marca = calcular.compare(QLatin1String("No"), Qt::CaseInsensitive) == 0 ? QStringLiteral("× ")
                                                                                          : QStringLiteral("   ");
    const QString texto = Recortar(descripcion).isEmpty() ? QStringLiteral("<< en blanco >>") : descripcion;
    return marca + texto.leftJustified(150, u' ', true) + Recortar(contador);
}

QString TextoVisibleVistaPrevia(const QString& linea) { return Recortar(linea.left(149)); }

int AltoListaVistaPrevia(int lineas) { return 195 * std::min(lineas, 9) + 30; }

std::array<ListaVistaPrevia, 14> CargarVistaPrevia(db::BaseDatos& aplicacion, const QString& codigo,
                                                   const QString& comunidad) {
    std::array<ListaVistaPrevia, 14> r;
    for (int k = 0; k < 14; ++k) {
        const QString tabla = TablaCarpeta(k, comunidad);
        if (tabla.isEmpty()) continue;
        try {
            db::Recordset rs = db::abrirDynaset(
                aplicacion, QStringLiteral("SELECT Contador, %1 AS vDescripcion, Calcular FROM %2 WHERE Codigo = ? "
                                           "ORDER BY rowid")
                                .arg(QString::fromLatin1(kDescripciones[k]), db::BaseDatos::citar(tabla)),
                {codigo});
            for (; !rs.eof(); rs.moverSiguiente()) {
                QString descripcion = rs.texto(QStringLiteral("vDescripcion"));
                // A member without names reads " , ": nothing to show either.
                if (k == 0 && Recortar(descripcion) == QLatin1String(",")) descripcion.clear();
                const QString contador = QString::number(rs.entero(QStringLiteral("Contador")));
                r[k].lineas << LineaVistaPrevia(descripcion, rs.texto(QStringLiteral("Calcular")), contador);
                r[k].contadores << contador;
            }
        } catch (const std::exception& e) {
            r[k] = {};
            ReportarError(QStringLiteral("VistaPrevia"), QStringLiteral("PresentaReg()"), QString(), e);
        }
    }
    return r;
}

}  // namespace vex
