#include "filing/SesionImprimir.h"

#include "base/FormatoEs.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/run/CalculoCompleto.h"
#include "db/ReportarError.h"
#include "filing/GenerarFicheros.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "results/SesionResultados.h"

#include <QDate>
#include <QDir>

namespace vex::presentacion {

namespace {

const QString kInformacion = QStringLiteral("Información");
const QString kClavePathInternet = QStringLiteral("PathInternet");

QString seccionGeneral() { return QString::fromLatin1(ini::SeccionGeneral); }

// The files of the list "code,name|..." as the validation window names
// them: a name ending in "0" is a modelo 100 document.
QString mensajeFicheros(const QString& carpeta, const QString& lista) {
    QString m = QStringLiteral("Ficheros generados en %1:\n").arg(carpeta);
    for (const QString& pieza : lista.split(u'|', Qt::SkipEmptyParts)) {
        const QString nombre = pieza.section(u',', 1);
        m += u'\n' + nombre + (nombre.endsWith(u'0') ? QStringLiteral(".xml") : QStringLiteral(".714"));
    }
    return m;
}

}  // namespace

QString LeerFechaDeclaracion(const QString& texto) {
    const QDate d = leerFecha(texto.trimmed());
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString MotivoFechaDeclaracion(const QString& tecleada, const QString& donde, const QDate& hoy) {
    const QString t = tecleada.trimmed();
    const QDate fin(calc::EjercicioFiscal, 12, 31);
    const QString textoHoy = hoy.toString(QStringLiteral("dd/MM/yyyy"));
    QString que;
    if (t.isEmpty()) que = QStringLiteral("no se ha escrito ninguna");
    else if (LeerFechaDeclaracion(t).isEmpty()) que = QStringLiteral("«%1» no es una fecha").arg(t);
    else if (leerFecha(t) <= fin)
        que = QStringLiteral("«%1» no es posterior al %2, y las declaraciones que se presentan son las del ejercicio %3")
                  .arg(t, fin.toString(QStringLiteral("dd/MM/yyyy")))
                  .arg(calc::EjercicioFiscal);
    // A declaration is dated the day it is signed: never a day still to come.
    else if (leerFecha(t) > hoy)
        que = QStringLiteral("«%1» es posterior a hoy, %2, y la declaración lleva la fecha del día en que se firma")
                  .arg(t, textoHoy);
    else return {};
    // The example is today's date, which is always taken.
    return QString::fromUtf8(kFechaIncorrecta) +
           QStringLiteral(": %1. Escríbala %2 como día/mes/año, DD/MM/AAAA (por ejemplo la de hoy, %3); no se ha "
                          "generado ningún fichero.")
               .arg(que, donde, textoHoy);
}

SesionImprimir::SesionImprimir(OpcionesImprimir opciones, const QString& codigos) : opciones_(std::move(opciones)) {
    for (const QString& c : codigos.split(u'|'))
        if (!c.trimmed().isEmpty()) codigos_ << c.trimmed();
}

QStringList HojasModelo(int modelo) {
    const auto hojas = [](int n) {
        QStringList r{QStringLiteral("Todas")};
        for (int i = 1; i <= n; ++i) r << QStringLiteral("Hoja %1").arg(i);
        return r;
    };
    switch (modelo) {
    case 0:
        return hojas(12) << QStringLiteral("Anexo A") << QStringLiteral("Anexo B") << QStringLiteral("Anexo C")
                         << QStringLiteral("D.ingreso") << QStringLiteral("2º plazo");
    case 1:
        return hojas(5) << QStringLiteral("Anexo A") << QStringLiteral("Anexo C") << QStringLiteral("D.ingreso")
                        << QStringLiteral("2º plazo");
    case 2: return hojas(10) << QStringLiteral("D.ingreso");
    default: return {};
    }
}

QString SesionImprimir::carpetaInicial() const {
    const QString carpeta = LeerIniLargo(seccionGeneral(), kClavePathInternet).trimmed();
    return carpeta.isEmpty() ? DirectorioTemporal() : carpeta;
}

QString SesionImprimir::fechaInicial() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

bool SesionImprimir::calcular() {
    int ok = -1;
    calculados_ = calc::CalcularCodigos(opciones_.bases, codigos_, ok);
    if (ok != -1) return false;
    QStringList avisos;
    for (const calc::ResultadoCodigo& r : calculados_)
        if (const QString aviso = resultados::AvisoAMostrar(r); r.calculado && !aviso.isEmpty())
            avisos << (codigos_.size() > 1 ? r.codigo + QStringLiteral(": ") + aviso : aviso);
    if (!avisos.isEmpty()) avisar(avisos.join(u'\n'), QStringLiteral("Aviso"));
    return true;
}

bool SesionImprimir::comprobarCarpeta(QString& carpeta) const {
    carpeta = carpeta.trimmed();
    if (carpeta.isEmpty()) {
        avisar(QStringLiteral("Se ha de informar el directorio."), kInformacion);
        return false;
    }
    carpeta = rutas::conBarra(carpeta);
    if (const QString motivo = MotivoCarpetaNoCreable(carpeta); !motivo.isEmpty()) {
        avisar(motivo, kInformacion);
        return false;
    }
    if (!QDir(carpeta).exists() &&
        !preguntarSiNo(QStringLiteral("El nuevo directorio no existe. ¿Desea crearlo ahora?"), kInformacion))
        return false;
    if (!CrearDirectorio(carpeta)) return false;
    if (!GrabarIni(seccionGeneral(), kClavePathInternet, carpeta)) {
        ReportarError(QStringLiteral("Rutinas Generales"), QStringLiteral("CrearPathDatos%()"), carpeta, 0,
                      QStringLiteral("No se ha podido guardar la carpeta en la configuración."));
        return false;
    }
    return true;
}

SesionImprimir::Aceptacion SesionImprimir::aceptar(QString& carpeta, const QString& fecha) {
    if (const QString motivo = MotivoFechaDeclaracion(fecha, QStringLiteral("en «Fecha»")); !motivo.isEmpty()) {
        avisar(motivo, kInformacion);
        return Aceptacion::FechaIncorrecta;
    }
    const QString leida = LeerFechaDeclaracion(fecha);
    if (!comprobarCarpeta(carpeta)) return Aceptacion::CarpetaRechazada;

    OpcionesGeneracion o;
    o.carpetaPrograma = opciones_.carpetaPrograma;
    o.carpetaSalida = carpeta;
    o.fechaDeclaracion = leida;
    o.preguntar = true;
    o.pantalla = opciones_.pantalla;
    o.escritores = opciones_.escritores;
    const ResultadoGeneracion r = GenerarFicheros(opciones_.bases, calculados_, o);
    if (!r.problemas.isEmpty())
        mensajes().mensaje(QStringLiteral("No se han generado todos los ficheros:\n\n") + r.problemas.join(u'\n'),
                           Botones::Aceptar, Icono::Exclamacion, kInformacion);
    if (!r.avisos.isEmpty())
        mensajes().mensaje(QStringLiteral("Los ficheros generados no recogen:\n\n") + r.avisos.join(u'\n'), Botones::Aceptar,
                           Icono::Informacion, kInformacion);
    if (!r.notas.isEmpty()) avisar(r.notas.join(u'\n'), kInformacion);
    // A return left without its file because its taxpayer is not obliged to
    // file it, in the words of presentar.
    if (!r.noObligadas.isEmpty()) avisar(r.noObligadas.join(u'\n'), kInformacion);
    lista_ = HayPatrimonios(r.ficheros.texto());
    validarPatrimonio(carpeta);
    return Aceptacion::Generado;
}

void SesionImprimir::validarPatrimonio(const QString& carpeta) const {
    if (lista_.isEmpty()) return;
    if (opciones_.validar) opciones_.validar(carpeta.trimmed(), lista_);
    else avisar(mensajeFicheros(carpeta.trimmed(), lista_), kInformacion);
}

}  // namespace vex::presentacion
