#include "app/full/Arranque.h"

#include "platform/Programa.h"
#include "app/CarpetasPrograma.h"
#include "app/BasesPrograma.h"
#include "app/CarpetaDatos.h"
#include "app/Instalacion.h"
#include "app/Opciones.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "base/Colores.h"
#include "app/CopiaSeguridad.h"
#include "app/Reformatear.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "db/FicherosBD.h"
#include "datamodel/EsquemaResultados.h"
#include "platform/Ini.h"
#include "platform/network/Activacion.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "app/MensajesInt.h"

#include <QFileInfo>

namespace vex {

namespace {

// Repairs or folder changes that keep failing end the start-up in the end.
constexpr int kMaxIntentosApertura = 20;

QString general() { return QLatin1String(ini::SeccionGeneral); }

// True when the opening of a permanent database of the data folder will be
// refused for what stands where its journal goes.
bool aperturaRechazada() {
    for (const char* f : {FicheroBDGeneral, FicheroBDAplicacion})
        if (!RechazoDiario(PathDatos() + QLatin1String(f)).isEmpty()) return true;
    return false;
}

}  // namespace

Arranque::Arranque(const QDate& hoy) : hoy_(hoy) {}

void Arranque::cargar() {
    AsignaColorAPL(RetornaColorAPL());
    avisoVersion_ = AvisoVersionPendiente(QStringLiteral("10-05-2025"), QStringLiteral("19-06-2025"), 2, hoy_);
    if (avisoVersion_)
        GrabarIni(general(), QLatin1String(ini::ClaveFechaUltimaVEX), hoy_.toString(QStringLiteral("dd-MM-yyyy")));
}

Arranque::Fin Arranque::primeraActivacion(const QString& lineaComandos) {
    try {
        // Settings are never read from or written into a folder open to others.
        if (const QString problema = rutas::problemaCarpetaConfiguracion(); !problema.isEmpty()) {
            mensajes().mensaje(problema, Botones::Aceptar, Icono::Informacion, kInformacion);
            return Fin::TerminarYa;
        }
        // Program folder: beside the executable; else the one chosen before;
        // else the user is asked, and giving none ends the program.
        QString programa = rutas::carpetaPrograma();
        if (!QFileInfo(programa + QLatin1String(CarpetaEjercicio)).isDir()) {
            const QString guardada = rutas::conBarra(LeerIni(general(), QLatin1String(ini::ClavePathAplicacion)));
            if (!guardada.isEmpty() && QFileInfo(guardada + QLatin1String(CarpetaEjercicio)).isDir()) {
                programa = guardada;
            } else {
                ValorIntercambio().clear();
                const QString elegida = mensajes().elegirCarpeta(
                    QStringLiteral("Seleccionar la Partición del Programa: Vex2025.Exe"), programa);
                if (elegida.isEmpty()) return Fin::TerminarYa;
                programa = rutas::conBarra(elegida);
                GrabarIni(general(), QLatin1String(ini::ClavePathAplicacion), programa);
            }
            rutas::establecerCarpetaPrograma(programa);
        }
        EstablecerPathAplicacion(programa);

        // Data folder: the one of the settings while it exists, else the default.
        QString datos = LeerIni(general(), QLatin1String(ini::ClavePathDatos));
        if (!datos.isEmpty()) datos = rutas::conBarra(datos);
        if (datos.isEmpty() || !QFileInfo(datos).isDir()) datos = rutas::carpetaDatosPorDefecto();
        if (!CrearPathDatos(datos)) return Fin::TerminarYa;

        const QString temporal = DirectorioTemporal();
        if (temporal.isEmpty()) {
            mensajes().mensaje(QStringLiteral("No se ha podido preparar la carpeta temporal privada del usuario.\n\n") +
                                   rutas::problemaCarpetaTemporal(),
                               Botones::Aceptar, Icono::Informacion, kInformacion);
            return Fin::TerminarYa;
        }
        if (!AbrirBDTemp(temporal + QLatin1String(FicheroBDTemporal), BDTemporal())) return Fin::TerminarYa;
        CrearResultados(BDTemporal());
        CrearOtrosResultados(BDTemporal());
        CrearResultadosDeclaraciones(BDTemporal());

        // A database whose opening is refused is refused before anything of
        // the folder is copied: the week's copy waits for a start that opens
        // the databases.
        if (!aperturaRechazada()) copiaSemanal();

        if (const Fin f = abrirBasesDatos(); f != Fin::Seguir) return f;
        traspaso_ = true;

        if (ReformatearBD() && !ReformatearDbApl(BDAplicacion())) {
            ReportarError(QLatin1String(TituloAplicacion), QStringLiteral("Form_Activate()"),
                          PathDatos() + QLatin1String(FicheroBDAplicacion), 3265,
                          QStringLiteral("Falta alguna tabla de la aplicación en la base de datos."));
            return Fin::Cerrar;
        }
        manual_ = QFileInfo::exists(PathAplicacion() + QLatin1String(CarpetaEjercicio) + QStringLiteral("/Manual1.Pdf"));
        ProcesarLineaComandos(lineaComandos);
        return Fin::Seguir;
    } catch (const std::exception& e) {
        ReportarError(QLatin1String(TituloAplicacion), QStringLiteral("Form_Activate()"), QString(), e);
        return Fin::Cerrar;
    }
}

void Arranque::copiaSemanal() const {
    QStringList otras;
    for (const AplicacionSuite& a : AplicacionesSuite())
        if (!a.codigo.isEmpty()) otras << a.codigo;
    CopiaSeguridadBD(PathDatos(), hoy_, otras);
}

Arranque::Fin Arranque::abrirBasesDatos() {
    for (int intento = 0; intento < kMaxIntentosApertura; ++intento) {
        const int r = AbrirBDs();
        if (r == BDsAbiertas) return Fin::Seguir;
        if (r == respuesta_error::Danada && pantallas().repararBD) {
            if (preguntarSiNo(QStringLiteral("Se ha detectado que alguna tabla o base de datos está defectuosa, "
                                             "¿desea repararla ahora?"),
                              kInformacion)) {
                CerrarBDs();
                pantallas().repararBD();
                continue;
            }
        }
        // Without the repair window only another data folder can be offered.
        if (!PedirNuevoDirectorioDatos()) return Fin::Cerrar;
    }
    return Fin::Cerrar;
}

void Arranque::terminar(const AplicacionSuite& alSalir, bool actualizacionPendiente) {
    CerrarTodasBDs();
    if (!alSalir.codigo.isEmpty() && rutas::nombreFicheroSeguro(alSalir.codigo))
        EjecutarAplicacion(alSalir.nombre, PathAplicacion() + alSalir.codigo + QStringLiteral("2025.EXE"));
    if (!actualizacionPendiente)
        GrabarIni(QLatin1String(ini::SeccionActualizaciones), QLatin1String(ini::ClaveEjecutarEXE), QString());
}

}  // namespace vex
