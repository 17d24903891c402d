#include "platform/Ini.h"

#include "platform/Ficheros.h"
#include "platform/Rutas.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace vex {

namespace {

// The readers' sizes, each counting the mark that ends the value: a value is
// cut to one character fewer (349, 9999, 10239) and the list of a section's
// key names to two fewer.
constexpr int kCorto = 350;
constexpr int kLargo = 10000;
constexpr int kValor = 10240;
constexpr int kNombres = 10240;

// Windows-1252 in 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t k1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

struct FicheroIni {
    QStringList lineas;
    bool crlf = false;
    bool bom = false;
};

QString rutaIni(const QString& fichero) {
    if (fichero.isEmpty()) return rutas::ficheroIniGeneral();
    if (fichero.contains(QLatin1Char('/'))) return fichero;
    // Never a file of the working folder when the configuration one is unusable.
    const QString carpeta = rutas::carpetaConfiguracion();
    return carpeta.isEmpty() ? QString() : carpeta + fichero;
}

bool cargar(const QString& ruta, FicheroIni* f) {
    QFile q(ruta);
    if (!q.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = q.readAll();
    f->bom = bytes.startsWith("\xEF\xBB\xBF");
    f->crlf = bytes.contains("\r\n");
    QString texto = textoDeFichero(bytes);
    texto.remove(QLatin1Char('\r'));
    f->lineas = texto.split(QLatin1Char('\n'));
    if (!f->lineas.isEmpty() && f->lineas.last().isEmpty()) f->lineas.removeLast();
    return true;
}

bool esBlanco(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString sinBlancosIzquierda(const QString& s) {
    int i = 0;
    while (i < s.size() && esBlanco(s[i])) ++i;
    return s.mid(i);
}

// The padding of a value is blanks, so only blanks are trimmed from its
// ends: any other character there, a tab included, is part of the value and
// reads back as it was written.
QString sinBlancosDerecha(const QString& s) {
    int n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
    return s.left(n);
}
QString sinBlancos(const QString& s) {
    int i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    return sinBlancosDerecha(s.mid(i));
}

// The section name when `linea` is a section header.
bool cabecera(const QString& linea, QString* nombre) {
    const QString t = linea.trimmed();
    if (!t.startsWith(QLatin1Char('['))) return false;
    int fin = t.indexOf(QLatin1Char(']'));
    if (fin < 0) fin = t.size();
    *nombre = t.mid(1, fin - 1).trimmed();
    return true;
}

// Key and raw value when `linea` is a key line.
bool lineaClave(const QString& linea, QString* clave, QString* valor) {
    const QString t = sinBlancosIzquierda(linea);
    if (t.startsWith(QLatin1Char(';'))) return false;
    const int igual = t.indexOf(QLatin1Char('='));
    if (igual < 0) return false;
    *clave = t.left(igual).trimmed();
    if (valor) *valor = sinBlancosIzquierda(t.mid(igual + 1));
    return true;
}

bool mismoNombre(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString sinComillas(const QString& v) {
    if (v.size() >= 2) {
        const QChar c = v.front();
        if ((c == QLatin1Char('"') || c == QLatin1Char('\'')) && v.back() == c) return v.mid(1, v.size() - 2);
    }
    return v;
}

// Index of the first header of `seccion`, -1 when missing.
int buscarSeccion(const FicheroIni& f, const QString& seccion) {
    QString nombre;
    for (int i = 0; i < f.lineas.size(); ++i)
        if (cabecera(f.lineas[i], &nombre) && mismoNombre(nombre, seccion)) return i;
    return -1;
}

// The value of the first matching key of the first matching section (its
// quotes dropped), cut to `buffer` - 1 characters. False when the key or the file is missing.
bool leer(const QString& seccion, const QString& clave, const QString& fichero, int buffer, QString* valor) {
    FicheroIni f;
    if (!cargar(rutaIni(fichero), &f)) return false;
    const int s = buscarSeccion(f, seccion);
    if (s < 0) return false;
    QString nombre, k, v;
    for (int i = s + 1; i < f.lineas.size(); ++i) {
        if (cabecera(f.lineas[i], &nombre)) break;
        if (lineaClave(f.lineas[i], &k, &v) && mismoNombre(k, clave)) {
            *valor = sinComillas(v).left(buffer - 1);
            return true;
        }
    }
    return false;
}

bool nombreValido(const QString& n) {
    if (n.trimmed().isEmpty()) return false;
    for (QChar c : n)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.unicode() == 0) return false;
    return true;
}

bool grabar(const QString& ruta, const FicheroIni& f) {
    if (ruta.isEmpty()) return false;
    const bool nuevo = !QFileInfo::exists(ruta);
    const QString fin = f.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QByteArray bytes;
    if (f.bom) bytes += "\xEF\xBB\xBF";
    for (const QString& l : f.lineas) bytes += (l + fin).toUtf8();
    return GrabarFicheroEntero(ruta, bytes, nullptr, nuevo);
}

}  // namespace

QString textoDeFichero(const QByteArray& bytes) {
    QByteArrayView datos(bytes);
    if (datos.startsWith("\xEF\xBB\xBF")) datos = datos.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString texto = utf8(datos);
    if (!utf8.hasError()) return texto;
    texto.resize(datos.size());
    for (qsizetype i = 0; i < datos.size(); ++i) {
        const auto b = static_cast<unsigned char>(datos[i]);
        texto[i] = QChar(b >= 0x80 && b < 0xA0 ? k1252[b - 0x80] : char16_t(b));
    }
    return texto;
}

QString LeerIni(const QString& seccion, const QString& clave, const QString& porDefecto, const QString& fichero) {
    QString v;
    if (!leer(seccion, clave, fichero, kCorto, &v)) return porDefecto;
    return sinBlancosDerecha(v);
}

QString LeerIniLargo(const QString& seccion, const QString& clave, const QString& porDefecto,
                     const QString& fichero) {
    QString v;
    if (!leer(seccion, clave, fichero, kLargo, &v)) return porDefecto;
    return sinBlancosDerecha(v);
}

QString LeerValorIni(const QString& seccion, const QString& clave, const QString& porDefecto,
                     const QString& fichero) {
    QString v;
    if (!leer(seccion, clave, fichero, kValor, &v) || v.isEmpty()) return porDefecto;
    return v;
}

bool GrabarIni(const QString& seccion, const QString& clave, const QString& valor, const QString& fichero) {
    const QString v = sinBlancos(valor);
    // A name that would read back as another line kind is refused, as is any
    // line break: written as it is it would add lines of its own to the file.
    if (!nombreValido(seccion) || seccion.contains(QLatin1Char(']'))) return false;
    if (!nombreValido(clave) || clave.contains(QLatin1Char('=')) ||
        clave.trimmed().startsWith(QLatin1Char('[')) || clave.trimmed().startsWith(QLatin1Char(';')))
        return false;
    if (v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n')) || v.contains(QChar(0))) return false;

    const QString ruta = rutaIni(fichero);
    FicheroIni f;
    if (!cargar(ruta, &f) && QFileInfo::exists(ruta)) return false;

    const QString nueva = clave.trimmed() + QLatin1Char('=') + v;
    const int s = buscarSeccion(f, seccion);
    if (s < 0) {
        f.lineas << QLatin1Char('[') + seccion.trimmed() + QLatin1Char(']') << nueva;
        return grabar(ruta, f);
    }
    int ultimaClave = s;
    QString nombre, k;
    for (int i = s + 1; i < f.lineas.size(); ++i) {
        if (cabecera(f.lineas[i], &nombre)) break;
        if (!lineaClave(f.lineas[i], &k, nullptr)) continue;
        if (mismoNombre(k, clave.trimmed())) {
            f.lineas[i] = k + QLatin1Char('=') + v;
            return grabar(ruta, f);
        }
        ultimaClave = i;
    }
    f.lineas.insert(ultimaClave + 1, nueva);
    return grabar(ruta, f);
}

ParesIni LeerClavesSeccion(const QString& seccion, const QString& fichero) {
    FicheroIni f;
    if (!cargar(rutaIni(fichero), &f)) return {};
    const int s = buscarSeccion(f, seccion);
    if (s < 0) return {};
    // The names come NUL-separated in a buffer of 10240 characters ending in
    // two NULs; a list that does not fit is cut there, its last name too.
    QString lista;
    QString nombre, k;
    for (int i = s + 1; i < f.lineas.size(); ++i) {
        if (cabecera(f.lineas[i], &nombre)) break;
        if (lineaClave(f.lineas[i], &k, nullptr) && !k.isEmpty()) lista += k + QChar(0);
    }
    lista = lista.left(kNombres - 2);
    QStringList claves = lista.split(QChar(0), Qt::SkipEmptyParts);
    return CargarClavesSeccion(claves, seccion, fichero);
}

ParesIni CargarClavesSeccion(const QStringList& claves, const QString& seccion, const QString& fichero) {
    ParesIni pares;
    pares.reserve(claves.size());
    for (const QString& k : claves) pares.emplace_back(k, LeerValorIni(seccion, k, {}, fichero));
    return pares;
}

}  // namespace vex
