#include "online/Validacion.h"

#include "base/Textos.h"
#include "online/ServiciosAEAT.h"
#include "platform/network/ClienteHttps.h"
#include "platform/Ficheros.h"
#include "platform/ServicioMensajes.h"

namespace vex::aeat {

namespace {

QByteArray recortarBlancos(const QByteArray& b) {
    qsizetype i = 0, f = b.size();
    while (i < f && b.at(i) == ' ') ++i;
    while (f > i && b.at(f - 1) == ' ') --f;
    return b.mid(i, f - i);
}

QByteArray codificar(const QByteArray& bytes) { return CodificarURL(AnsiATexto(bytes)).toLatin1(); }

}  // namespace

Modelo ModeloDeFichero(const QString& ruta) {
    return ruta.endsWith(QLatin1String("xml"), Qt::CaseInsensitive) ? Modelo::Renta100 : Modelo::Patrimonio714;
}

QString TextoModelo(Modelo m) { return m == Modelo::Renta100 ? QStringLiteral("100") : QStringLiteral("714"); }

QByteArray PrepararFichero(const QByteArray& fichero, Modelo modelo, bool comprobacionPrevia) {
    QByteArray f = fichero;
    if (modelo == Modelo::Renta100 || comprobacionPrevia) f.replace('\t', "");
    return f.replace("\r\n", "");
}

QByteArray CuerpoValidacion(Modelo modelo, const QByteArray& fic, const QString& idioma, bool borrador) {
    QByteArray c = "MOD=" + codificar(TextoModelo(modelo).toLatin1()) + "&EJF=" + codificar(kEjercicio) +
                   "&FIC=" + codificar(fic) + "&IDI=" + codificar(idioma.toLatin1());
    if (borrador) c += "&SINVL=";
    return c;
}

RespuestaValidacion ClasificarRespuesta(const QByteArray& respuesta) {
    RespuestaValidacion r;
    r.contenido = recortarBlancos(respuesta);
    if (r.contenido.isEmpty()) r.tipo = TipoRespuesta::Vacia;
    else r.tipo = r.contenido.startsWith("%PDF") ? TipoRespuesta::Pdf : TipoRespuesta::Errores;
    return r;
}

RespuestaValidacion PostInfo(const QByteArray& cuerpo) {
    https::Peticion p;
    p.direccion = DireccionServicio(Servidor::Validacion, QString::fromLatin1(kRutaValidacion));
    if (p.direccion.isEmpty()) return {};
    p.cuerpo = cuerpo;
    p.tipoContenido = "application/x-www-form-urlencoded";
    p.intentos = https::MaximoIntentos;
    const https::RespuestaHttps r = https::Enviar(p);
    if (!r.correcta()) {
        avisar(SinRespuesta(p.direccion, r), kInformacion);
        return {};
    }
    return ClasificarRespuesta(r.cuerpo);
}

QString GrabarRespuesta(const RespuestaValidacion& r, Modelo modelo, const QString& carpeta) {
    if (r.tipo == TipoRespuesta::Vacia) return {};
    const QString nombre = r.tipo == TipoRespuesta::Errores ? QStringLiteral("Errores.htm")
                           : modelo == Modelo::Renta100    ? QStringLiteral("Renta.pdf")
                                                           : QStringLiteral("Patrimonio.pdf");
    const QString ruta = carpeta + nombre;
    if (!GrabarFicheroBinario(ruta, r.contenido)) {
        // Most often the viewer still holds the previous answer open.
        avisar(QStringLiteral("No se puede visualizar el PDF porque ya tiene abierto uno anteriormente.  \r") + ruta,
               modelo == Modelo::Renta100 ? QStringLiteral("ValidacionAEAT (renta)")
                                          : QStringLiteral("ValidacionAEAT (Patrimonio) "));
        return {};
    }
    return ruta;
}

ResultadoValidacion ValidarFichero(const QString& ruta, Modelo modelo, bool borrador, const QString& idioma,
                                   const QString& carpeta) {
    const QByteArray fic = PrepararFichero(LeerFichero(ruta), modelo, false);
    const RespuestaValidacion r = PostInfo(CuerpoValidacion(modelo, fic, idioma, borrador));
    return {r.tipo, GrabarRespuesta(r, modelo, carpeta)};
}

void MostrarRespuesta(const ResultadoValidacion& r, bool borrador) {
    if (r.fichero.isEmpty() || mensajes().abrirEnEscritorio(r.fichero)) return;
    const QString respuesta = r.tipo == TipoRespuesta::Errores
                                  ? QStringLiteral("La AEAT ha encontrado errores en la declaración; su respuesta")
                              : borrador ? QStringLiteral("La AEAT ha devuelto el borrador de la declaración en PDF, que")
                                         : QStringLiteral("La AEAT ha validado la declaración y ha devuelto su PDF, que");
    avisar(respuesta + QStringLiteral(" se ha guardado en el fichero:\n\n") + r.fichero +
               QStringLiteral("\n\nNo hay ningún programa que pueda abrirlo: ábralo desde esa carpeta."),
           kInformacion);
}

ResultadoValidacion ValidacionModelos(Modelo modelo, const QByteArray& fichero) {
    const QByteArray fic = PrepararFichero(fichero, modelo, true);
    const RespuestaValidacion r = PostInfo(CuerpoValidacion(modelo, fic, QStringLiteral("ES"), false));
    if (r.tipo != TipoRespuesta::Errores) return {r.tipo, {}};
    return {r.tipo, GrabarRespuesta(r, modelo, DirectorioTemporal())};
}

}  // namespace vex::aeat
