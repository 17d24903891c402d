#include "platform/Ficheros.h"

#include "platform/ServicioMensajes.h"
#include "platform/Versiones.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <limits>

namespace vex {

QByteArray LeerFichero(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray datos = f.readAll();
    if (f.error() != QFileDevice::NoError) return {};
    return datos;
}

bool GrabarFicheroBinario(const QString& ruta, const QByteArray& contenido) {
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(contenido) != contenido.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool CopiarSinSaltos(const QString& origen, const QByteArray& texto, const QString& destino) {
    QByteArray datos = texto.isEmpty() ? LeerFichero(origen) : texto;
    datos.replace('\r', QByteArray()).replace('\n', QByteArray()).replace('\t', QByteArray());
    return GrabarFicheroBinario(destino, datos + '\n');
}

qint64 EspacioLibreEnDisco(const QString& carpeta) {
    QFileInfo fi(carpeta.isEmpty() ? QDir::currentPath() : carpeta);
    QString ruta = fi.absoluteFilePath();
    while (!QFileInfo::exists(ruta)) {
        const QString padre = QFileInfo(ruta).path();
        if (padre == ruta) return -1;
        ruta = padre;
    }
    QStorageInfo volumen(ruta);
    if (!volumen.isValid()) return -1;
    return std::min<qint64>(volumen.bytesAvailable(), std::numeric_limits<qint32>::max());
}

QString TextoMensajeErrorFichero(int codigo, const QString& fichero, int errorSistema) {
    QString texto;
    switch (codigo) {
    case ErrorUnidadNoPreparada: texto = QStringLiteral("La unidad no esta preparada."); break;
    case ErrorFicheroYaAbierto: texto = QStringLiteral("El fichero '") + fichero + QStringLiteral("' ya está abierto."); break;
    case ErrorAbriendoFichero: texto = QStringLiteral("Error abriendo '") + fichero + QStringLiteral("'."); break;
    case ErrorNoSePuedeAbrir: texto = QStringLiteral("No se puede abrir el fichero."); break;
    case ErrorPosicionamiento: texto = QStringLiteral("Error de posicionamiento."); break;
    default: texto = QStringLiteral("Unknown error."); break;
    }
    if (errorSistema != 0)
        texto += QStringLiteral("\nError %1\n").arg(errorSistema) + TextoErrorSistema(errorSistema);
    return texto;
}

void MensajeErrorFichero(int codigo, const QString& fichero, int errorSistema) {
    mensajes().mensaje(TextoMensajeErrorFichero(codigo, fichero, errorSistema), Botones::Aceptar, Icono::Ninguno,
                       QStringLiteral("Vex - Ejercicio 2024"));
}

}  // namespace vex
