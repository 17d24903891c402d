#include "filing/FicherosPresentacion.h"

#include "base/Nif.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"

#include <algorithm>

namespace vex::presentacion {

namespace {

bool letraOCifraAscii(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

}  // namespace

QChar DigitoFichero(Modelo modelo) { return modelo == Modelo::Renta100 ? u'0' : u'1'; }

QString ExtensionFichero(Modelo modelo) {
    return modelo == Modelo::Renta100 ? QStringLiteral(".xml") : QStringLiteral(".714");
}

QString NifPresentacion(const QString& nif) {
    const QString n = nif.trimmed().toUpper();
    return n.size() == 9 && std::all_of(n.begin(), n.end(), letraOCifraAscii) ? n : QString();
}

QChar LetraNifIncorrecta(const QString& nif) {
    const QString n = NifPresentacion(nif);
    if (n.isEmpty()) return {};
    const QChar letra = LetraControlNif(n);
    return !letra.isNull() && n.at(8) != letra ? letra : QChar();
}

QString NombreBaseFichero(const QString& nif, Modelo modelo, QString* motivo, const QString& quien) {
    const QString n = NifPresentacion(nif);
    const QString deQuien = quien.isEmpty() ? QString() : u' ' + quien;
    if (n.isEmpty()) {
        if (motivo)
            *motivo = QStringLiteral("el NIF «%1»%2 no sirve para nombrar el fichero: ha de tener nueve letras o cifras.")
                          .arg(nif.trimmed(), deQuien);
        return {};
    }
    // The agency refuses a return whose filer's NIF has a wrong control letter.
    if (const QChar letra = LetraNifIncorrecta(n); !letra.isNull()) {
        if (motivo)
            *motivo = QStringLiteral("el NIF «%1»%2 no es correcto: su letra de control es «%3».").arg(n, deQuien, letra);
        return {};
    }
    return n + DigitoFichero(modelo);
}

bool GrabarFicheroPresentacion(const QString& ruta, const QByteArray& contenido, QString* motivo) {
    return GrabarFicheroEntero(ruta, contenido, motivo);
}

QChar LetraIdioma() {
    const QString v = LeerIniLargo(QString::fromLatin1(ini::SeccionGeneral), QStringLiteral("LenguajePDF"));
    if (v == u"1") return u'C';
    if (v == u"2") return u'G';
    if (v == u"3") return u'V';
    return u'E';
}

QString FicherosGenerados::codigoDe(const QString& nombreBase) const { return codigos_.value(nombreBase); }

QString FicherosGenerados::texto() const {
    if (lista_.empty()) return {};
    QString codigos, nombres;
    for (const FicheroGenerado& f : lista_) {
        codigos += u'|' + f.codigo;
        nombres += u'|' + f.nombreBase;
    }
    return codigos + QStringLiteral("_@_") + nombres;
}

QString HayPatrimonios(const QString& textoDriver) {
    const qsizetype corte = textoDriver.indexOf(QStringLiteral("_@_"));
    if (corte < 0) return {};
    const QStringList codigos = textoDriver.left(corte).split(u'|');
    const QStringList nombres = textoDriver.mid(corte + 3).split(u'|');
    QString r;
    // Both parts start with "|": entry 0 is empty.
    for (qsizetype i = 1; i < codigos.size() && i < nombres.size(); ++i)
        if (!nombres[i].trimmed().isEmpty()) r += codigos[i] + u',' + nombres[i] + u'|';
    return r;
}

}  // namespace vex::presentacion
