#include "online/ServiciosAEAT.h"

#include "platform/Escritorio.h"
#include "platform/network/ClienteHttps.h"
#include "platform/Ini.h"
#include "platform/ServicioMensajes.h"

namespace vex::aeat {

namespace {

const char* claveDe(Servidor s) {
    switch (s) {
    case Servidor::Validacion: return kClaveServidorValidacion;
    case Servidor::Autenticacion: return kClaveServidorAutenticacion;
    case Servidor::DatosFiscales: return kClaveServidorDatosFiscales;
    case Servidor::Servicios: break;
    }
    return kClaveServidorServicios;
}

QString leer(Servidor s) { return LeerIni(QString::fromLatin1(kSeccion), QString::fromLatin1(claveDe(s))).trimmed(); }

// The hosts of the fiscal-data download are the services host until they
// are set apart.
Servidor efectivo(Servidor s) {
    if ((s == Servidor::Autenticacion || s == Servidor::DatosFiscales) && leer(s).isEmpty()) return Servidor::Servicios;
    return s;
}

const char* clave(Servidor s) { return claveDe(efectivo(s)); }

QString valorServidor(Servidor s) { return leer(efectivo(s)); }

// The host's address when the setting is "https://host[:port]" with
// nothing else ("/" at the end allowed).
QUrl servidor(const QString& v) {
    QString t = v;
    if (t.endsWith(u'/')) t.chop(1);
    const QUrl u(t, QUrl::StrictMode);
    if (!u.isValid() || u.scheme() != QLatin1String("https") || u.host().isEmpty() || !u.path().isEmpty() ||
        u.hasQuery() || u.hasFragment() || !u.userInfo().isEmpty())
        return {};
    return u;
}

QUrl unir(const QUrl& base, const QString& ruta) {
    return QUrl(base.toString(QUrl::FullyEncoded) + ruta, QUrl::StrictMode);
}

}  // namespace

QString ProblemaServidor(Servidor s, const QString& v) {
    const QString donde = QStringLiteral("clave %1 de la sección [%2] de QDV.INI").arg(QLatin1String(clave(s)),
                                                                                      QLatin1String(kSeccion));
    if (v.trimmed().isEmpty())
        return QStringLiteral("No se ha configurado la dirección del servicio de la AEAT (%1).").arg(donde);
    if (!v.trimmed().startsWith(QLatin1String("https://")))
        return QStringLiteral("La dirección del servicio de la AEAT ha de empezar por https://\n\n(%1: %2)")
            .arg(donde, v.trimmed());
    if (servidor(v.trimmed()).isEmpty())
        return QStringLiteral("La dirección del servicio de la AEAT ha de ser https://servidor[:puerto]\n\n(%1: %2)")
            .arg(donde, v.trimmed());
    return {};
}

QUrl DireccionServicio(Servidor s, const QString& ruta) {
    QString problema;
    const QUrl u = DireccionServicio(s, ruta, &problema);
    if (u.isEmpty()) avisar(problema, kInformacion);
    return u;
}

QUrl DireccionServicio(Servidor s, const QString& ruta, QString* problema) {
    const QString v = valorServidor(s);
    *problema = ProblemaServidor(s, v);
    return problema->isEmpty() ? unir(servidor(v), ruta) : QUrl();
}

QString TextoDireccion(Servidor s, const QString& ruta) {
    const QUrl base = servidor(valorServidor(s));
    return base.isEmpty() ? QString() : unir(base, ruta).toString();
}

bool DeServidorServicios(const QString& direccion) {
    const QUrl base = servidor(valorServidor(Servidor::Servicios));
    const QUrl u(direccion.trimmed(), QUrl::StrictMode);
    return !base.isEmpty() && u.isValid() && u.scheme() == QLatin1String("https") && u.userInfo().isEmpty() &&
           u.host().compare(base.host(), Qt::CaseInsensitive) == 0 && u.port(443) == base.port(443);
}

QString SinRespuesta(const QUrl& direccion, const https::RespuestaHttps& r) {
    const bool llego = r.fallo == https::Fallo::Estado || r.fallo == https::Fallo::Cortada || r.fallo == https::Fallo::Tamano;
    return (llego ? QStringLiteral("No se ha tomado la respuesta de ") : QStringLiteral("No se ha podido acceder a ")) +
           direccion.toString() + QStringLiteral("\n\n") + r.error;
}

bool AbrirPagina(const QString& ruta) {
    const QUrl u = DireccionServicio(Servidor::Servicios, ruta);
    return !u.isEmpty() && AbrirEnlace(u.toString(QUrl::FullyEncoded));
}

}  // namespace vex::aeat
