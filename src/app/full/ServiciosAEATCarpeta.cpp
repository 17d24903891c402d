#include "app/full/ServiciosAEATCarpeta.h"

#include "app/BasesPrograma.h"
#include "app/CarpetaAbierta.h"
#include "app/MensajesConsola.h"
#include "datamodel/CodigosContribuyente.h"
#include "datamodel/ConsultasContribuyente.h"
#include "online/Certificados.h"
#include "online/FicherosTelematicos.h"
#include "online/ServiciosAEAT.h"
#include "platform/Ficheros.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vex {

namespace {

QString noEsta(const QString& fichero) { return QStringLiteral("No se encuentra el fichero %1.").arg(fichero); }

// The signing certificate, opened with the passphrase of standard input.
bool abrirCertificado(const QString& fichero, https::IdentidadCliente& identidad, QTextStream& err) {
    std::optional<QByteArray> contrasena = aeat::PedirContrasena(QFileInfo(fichero).fileName());
    if (!contrasena) {
        FalloOrden(err, QStringLiteral("No se ha dado la contraseña del certificado en la entrada estándar."));
        return false;
    }
    QString motivo;
    const bool abierto = aeat::AbrirCertificado(fichero, *contrasena, identidad, &motivo);
    contrasena->fill('\0');
    if (!abierto) FalloOrden(err, motivo);
    return abierto;
}

}  // namespace

int ValidarFicheroAEAT(const PedidoValidacion& p, QTextStream& out, QTextStream& err) {
    MensajesConsola consola(err);
    if (!QFileInfo(p.fichero).isFile()) return FalloOrden(err, noEsta(p.fichero));
    const QString idioma = p.idioma.isEmpty() ? aeat::CodigoIdioma() : p.idioma.toUpper();
    if (!QStringList{"ES", "CA", "GL", "VA"}.contains(idioma))
        return FalloOrden(err, QStringLiteral("El idioma «%1» no es ninguno de ES, CA, GL o VA.").arg(p.idioma));
    // Without the host nothing is sent: the setting that is missing is the
    // whole answer.
    if (QString problema; aeat::DireccionServicio(aeat::Servidor::Validacion, QString::fromLatin1(aeat::kRutaValidacion),
                                                  &problema)
                              .isEmpty())
        return FalloOrden(err, problema);
    const QString carpeta = QDir(p.carpetaSalida).absolutePath() + u'/';
    if (!QDir().mkpath(carpeta)) return FalloOrden(err, QStringLiteral("No se puede crear la carpeta %1.").arg(carpeta));

    const aeat::ResultadoValidacion r =
        aeat::ValidarFichero(p.fichero, aeat::ModeloDeFichero(p.fichero), p.borrador, idioma, carpeta);
    if (!r.fichero.isEmpty()) out << r.fichero << '\n';
    out.flush();
    switch (r.tipo) {
    case aeat::TipoRespuesta::Pdf: return r.fichero.isEmpty() ? 1 : 0;
    case aeat::TipoRespuesta::Errores: return FalloOrden(err, QStringLiteral("La AEAT ha señalado errores en el fichero."));
    case aeat::TipoRespuesta::Vacia: break;
    }
    return FalloOrden(err, QStringLiteral("La AEAT no ha dado ninguna respuesta."));
}

int EnviarDeclaracion(const PedidoEnvio& p, QTextStream& out, QTextStream& err) {
    MensajesConsola consola(err);
    if (const QString motivo = ComprobarCodigo(p.codigo); !motivo.isEmpty()) return FalloOrden(err, motivo);
    for (const QString& f : {p.fichero, p.certificado})
        if (!QFileInfo(f).isFile()) return FalloOrden(err, noEsta(f));
    const aeat::Modelo modelo = aeat::ModeloDeFichero(p.fichero);
    // Read once: the checks, the agency's check and the filing take the same bytes.
    const QByteArray contenido = LeerFichero(p.fichero);
    if (const QString motivo = aeat::ComprobarResumen(contenido, modelo, p.fichero); !motivo.isEmpty())
        return FalloOrden(err, motivo);
    const aeat::ResumenPresentacion resumen = aeat::LeerResumen(contenido, modelo);
    if (const QString motivo = resumen.pedirNrc ? aeat::MotivoNrc(p.nrc) : QString(); !motivo.isEmpty())
        return FalloOrden(err, motivo);

    // Nothing goes out before the certificate opens.
    https::IdentidadCliente identidad;
    if (!abrirCertificado(p.certificado, identidad, err)) return 1;
    const CarpetaAbierta carpeta(p.carpetaDatos);
    if (!carpeta.abierta()) return FalloOrden(err, carpeta.problema());
    if (!SituarContribuyente(RsContribuyentes(), p.codigo.trimmed()))
        return FalloOrden(err, QStringLiteral("El código %1 no existe en %2.").arg(p.codigo.trimmed(), p.carpetaDatos));
    if (const QString motivo =
            aeat::ComprobarNifsFichero(contenido, p.fichero, modelo, p.codigo, BDGeneral(), BDAplicacion());
        !motivo.isEmpty())
        return FalloOrden(err, motivo);

    const aeat::ResultadoValidacion comprobacion = aeat::ValidacionModelos(modelo, contenido);
    if (comprobacion.tipo != aeat::TipoRespuesta::Pdf) {
        if (!comprobacion.fichero.isEmpty()) out << comprobacion.fichero << '\n';
        out.flush();
        return FalloOrden(err, QStringLiteral("El fichero no ha pasado la validación de la AEAT: no se ha presentado."));
    }

    const aeat::Titular titular = aeat::TrocearCertificado(aeat::NombreCertificado(identidad.certificado));
    aeat::PeticionPresentacion peticion{p.fichero, modelo, p.codigo.trimmed(), titular.nif, titular.nombre, contenido};
    aeat::AccionesPresentacion acciones;
    acciones.confirmar = [&p](const aeat::ResumenPresentacion&) { return std::optional<QString>(aeat::NrcNormalizado(p.nrc)); };
    acciones.certificado = [&identidad](https::IdentidadCliente& id) {
        id = identidad;
        return true;
    };
    acciones.enviar = [](aeat::EnvioJSON e) {
        e.abrir = false;
        return aeat::EnviarJSON(e);
    };
    const aeat::ResultadoPresentacion r = aeat::PresentacionDirecta(peticion, BDAplicacion(), acciones);
    if (r.envio.correcta) out << r.envio.respuesta << '\n';
    else if (!r.envio.fichero.isEmpty()) out << r.envio.fichero << '\n';
    out.flush();
    // The presentation has already said why it did not go through (the
    // agency's refusal, its status, the network...), once.
    if (!r.envio.correcta) return 1;
    if (!r.guardada)
        return FalloOrden(err, QStringLiteral("La presentación se ha aceptado, pero su respuesta no se ha podido guardar en "
                                         "ModelosPresentados; queda en %1.")
                              .arg(r.envio.fichero));
    return 0;
}

}  // namespace vex
