#include "maintenance/Actualizacion.h"

#include "db/ReportarError.h"
#include "platform/Programa.h"
#include "platform/ServicioMensajes.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace vex {

namespace {

const QString kTablaActualizada = QStringLiteral("Contribuyentes");

// One step of the upgrade: what a data version up to `limite` (any version
// when there is none) still lacks.
struct BloqueActualizacion {
    std::optional<double> limite;
    std::vector<FilaCampo> campos;           // added to Contribuyentes
    bool longitudCero = false;               // Contribuyentes' texts take empty values
    std::vector<const char*> enGeneral;      // statements on the general database
    std::vector<const char*> enAplicacion;   // statements on the application database
};

FilaCampo columnaTexto(const char* nombre, int tamano) { return {QString::fromUtf8(nombre), TipoCampoTexto, tamano}; }
FilaCampo columnaDe(const char* nombre, int tipo) { return {QString::fromUtf8(nombre), tipo, 0}; }

// The blocks in the order they run: the updates of version 2 come after the
// columns of versions 4 and 1 they read.
const std::vector<BloqueActualizacion>& bloquesActualizacion() {
    static const std::vector<BloqueActualizacion> b = {
        {std::nullopt, {columnaTexto("CambioDomicilio", 2), columnaDe("CodigoPaisResidencia", TipoCampoEntero)}, false, {}, {}},
        {6.0,
         {columnaTexto("CompensacionConyuges", 2), columnaTexto("TributacionIRPF", 15), columnaTexto("EstadoDeclaracionIRPF", 15)},
         false,
         {},
         {}},
        {5.0, {columnaDe("NotasFac", TipoCampoMemo)}, false, {}, {}},
        {4.0,
         {columnaTexto("NombreEnvio", 50), columnaTexto("DireccionEnvio", 50), columnaTexto("PoblacionEnvio", 50), columnaTexto("ProvinciaEnvio", 50),
          columnaTexto("CodigoPostalEnvio", 5), columnaDe("PorcentajeRetencion", TipoCampoMoneda), columnaDe("PorcentajeIva", TipoCampoMoneda),
          columnaDe("PorcentajeDescuento", TipoCampoMoneda), columnaDe("BancoAsesorRemesa", TipoCampoByte), columnaTexto("CodigoSeleccion1", 2),
          columnaTexto("CodigoSeleccion2", 2), columnaTexto("CodigoSeleccion3", 2), columnaTexto("CodigoSeleccion4", 2),
          columnaTexto("CodigoSeleccion5", 2)},
         false,
         {},
         {}},
        {1.0,
         {columnaDe("AñoNacimiento", TipoCampoEntero),
          columnaDe("Discapacidad", TipoCampoByte),
          columnaTexto("ComunidadAutonoma", 2),
          columnaTexto("Tributacion", 15),
          columnaDe("PeriodoImpositivo", TipoCampoFecha),
          columnaTexto("FraccionaPago", 50),
          columnaTexto("EstadoCivil", 25),
          columnaTexto("RegimenEconomico", 15),
          columnaTexto("ForzarImprimirPatrimonio", 2),
          columnaTexto("EstadoDeclaracion", 15),
          columnaTexto("Iglesia", 50),
          columnaTexto("RepresentanteNif", 9),
          columnaTexto("RepresentanteApellido1", 20),
          columnaTexto("RepresentanteApellido2", 20),
          columnaTexto("RepresentanteNombre", 20),
          columnaTexto("RepresentanteSiglas", 2),
          columnaTexto("RepresentanteDomicilio", 40),
          columnaTexto("RepresentanteNumero", 4),
          columnaTexto("RepresentanteEscalera", 2),
          columnaTexto("RepresentantePiso", 2),
          columnaTexto("RepresentantePuerta", 2),
          columnaTexto("RepresentanteCodigoPostal", 5),
          columnaTexto("RepresentanteCodigoPoblacion", 5),
          columnaTexto("RepresentantePoblacion", 40),
          columnaTexto("RepresentanteProvincia", 40),
          columnaTexto("RepresentanteTelefono", 15)},
         false,
         {},
         {}},
        {2.0,
         {},
         false,
         {"UPDATE \"Contribuyentes\" SET \"Apl1\" = 1 WHERE \"AñoNacimiento\" = 0",
          "UPDATE \"Contribuyentes\" SET \"Apl2\" = 1 WHERE \"AñoNacimiento\" <> 0"},
         {}},
        {3.0,
         {},
         true,
         {"UPDATE \"Contribuyentes\" SET \"ForzarImprimirPatrimonio\" = 'Sí'"},
         {"UPDATE \"MiembrosUF\" SET \"ImprimePatrimonio\" = 'Sí'"}},
    };
    return b;
}

}  // namespace

QString LineaAccion(const QString& texto, NivelAccion nivel) {
    const int n = static_cast<int>(nivel);
    return QString(5 * n, QLatin1Char(' ')) + (nivel == NivelAccion::Tabla ? QStringLiteral("• ") : QString()) + texto;
}

std::optional<double> VersionDatos(const QString& etiqueta) {
    // Digits alone: the number readers also take "nan", "inf" and "1e1",
    // and a NaN passes every block's limit.
    static const QRegularExpression version(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    const QString t = etiqueta.trimmed();
    if (!version.match(t).hasMatch()) return std::nullopt;
    return t.toDouble();
}

Actualizacion::Actualizacion(QString carpetaDatos, std::function<void(const QString&)> linea, EspacioLibre espacio)
    : carpeta_(std::move(carpetaDatos)), linea_(std::move(linea)), espacio_(std::move(espacio)) {}

void Actualizacion::informarAccion(const QString& texto, NivelAccion nivel) {
    lineas_ << LineaAccion(texto, nivel);
    if (linea_) linea_(lineas_.last());
}

InformeCampos Actualizacion::informe() {
    const auto detalle = [this](const QString& campo) { informarAccion(campo, NivelAccion::Detalle); };
    return {kTituloActualizar, detalle, detalle};
}

bool Actualizacion::opActualizar(double version) {
    // What is no version runs no block (VersionDatos never gives one).
    if (!std::isfinite(version) || version < 0) return false;
    if (!abrirBD()) return false;
    bool ok = true;
    try {
        informarAccion(QStringLiteral("AÑADIR CAMPOS"), NivelAccion::Titulo);
        aplicarBloques(version);
    } catch (const std::exception& e) {
        ReportarError(kTituloActualizar, QStringLiteral("OpActualizar()"), QString(), e);
        ok = false;
    }
    cerrarBD();
    return ok;
}

bool Actualizacion::abrirBD() {
    const std::pair<db::BaseDatos*, QString> bases[] = {
        {&general_, carpeta_ + QLatin1String(FicheroBDGeneral)},
        {&aplicacion_, carpeta_ + QLatin1String(FicheroBDAplicacion)},
    };
    for (const auto& [bd, ruta] : bases) {
        if (!conReintento(kTituloActualizar, QStringLiteral("AbrirBD%()"), ruta,
                          [&] { bd->abrir(ruta, db::Modo::Exclusiva); })) {
            cerrarBD();
            return false;
        }
    }
    return true;
}

void Actualizacion::cerrarBD() {
    general_.cerrar();
    aplicacion_.cerrar();
}

void Actualizacion::aplicarBloques(double version) {
    for (const BloqueActualizacion& b : bloquesActualizacion()) {
        if (b.limite && version > *b.limite) continue;
        if (!b.campos.empty()) {
            informarAccion(kTablaActualizada, NivelAccion::Tabla);
            campoAnadir(general_, kTablaActualizada, b.campos);
            IniCamposFichero(general_, kTablaActualizada);
        }
        if (b.longitudCero) PermitirLongitudCero(general_, kTablaActualizada);
        for (const char* s : b.enGeneral) campoActualizar0(general_, QString::fromUtf8(s));
        for (const char* s : b.enAplicacion) campoActualizar0(aplicacion_, QString::fromUtf8(s));
    }
}

bool Actualizacion::campoAnadir(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    return CampoAnadir(bd, tabla, campos, informe());
}

bool Actualizacion::campoEliminar(db::BaseDatos& bd, const QString& tabla, const QStringList& campos) {
    return CampoEliminar(bd, tabla, campos, informe());
}

bool Actualizacion::campoRenombrar(db::BaseDatos& bd, const QString& tabla,
                                   const std::vector<std::pair<QString, QString>>& campos) {
    return CampoRenombrar(bd, tabla, campos, informe());
}

bool Actualizacion::campoCambiarTipo(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    if (!CampoCompatible(bd, tabla, campos, kTituloActualizar)) return false;
    return CampoCambiarTipo(bd, tabla, campos, informe());
}

bool Actualizacion::campoActualizar0(db::BaseDatos& bd, const QString& sentencia) {
    informarAccion(QStringLiteral("Actualizar campos"), NivelAccion::Detalle);
    return conReintento(kTituloActualizar, QStringLiteral("CampoActualizar0%()"), sentencia,
                        [&] { bd.ejecutar(sentencia); });
}

bool Actualizacion::ficheroAnadir(db::BaseDatos& bd, const QString& tabla, const QString& creacion,
                                  const QStringList& otras) {
    bool existe = true;
    try {
        existe = bd.existeTabla(tabla);
    } catch (const std::exception&) {
        // Taken as there: nothing is made over what may be the user's table.
    }
    if (existe) return true;
    informarAccion(tabla, NivelAccion::Tabla);
    return conReintento(kTituloActualizar, QStringLiteral("FicheroAñadir%()"), tabla, [&] {
        db::Transaccion transaccion(bd);
        bd.ejecutar(creacion);
        for (const QString& s : otras) bd.ejecutar(s);
        transaccion.confirmar();
    });
}

QString Actualizacion::nombreTipo(int tipo) { return TipoCampoSQL(tipo); }

bool Actualizacion::compactarBD(const QString& ruta) {
    if (!HayEspacioCompactacion(ruta, espacio_)) {
        avisar(QStringLiteral("No hay espacio en la unidad '") + VolumenDe(ruta) +
                   QStringLiteral("' para realizar la compactación de la base de datos:\n\n") + ruta,
               QStringLiteral("Información"));
        return false;
    }
    informarAccion(QStringLiteral("COMPACTANDO ...") + QFileInfo(ruta).fileName(), NivelAccion::Titulo);
    bool compactada = false;
    conReintento(kTituloActualizar, QStringLiteral("CompactarBD%()"), ruta, [&] {
        // Damaged data are told by the repair and never compacted.
        if (RepararBD(ruta) == EstadoReparacion::DatosDanados) return;
        CompactarBD(ruta);
        compactada = true;
    });
    return compactada;
}

}  // namespace vex
