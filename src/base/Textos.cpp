#include "base/Textos.h"

#include <algorithm>
#include <array>

namespace vex {

namespace {
// Primary weight of a folded character: accented letters sort with their base
// letter, "ñ" between "n" and "o".
int pesoPrimario(QChar c) {
    if (c.unicode() == 0x00F1) return 'n' * 2 + 1;
    if (c.decompositionTag() == QChar::Canonical) {
        const QString d = c.decomposition();
        if (!d.isEmpty()) return d.at(0).unicode() * 2;
    }
    return c.unicode() * 2;
}
}  // namespace

int CompararTextosEs(const QString& textoA, const QString& textoB) {
    const QString a = textoA.toCaseFolded();
    const QString b = textoB.toCaseFolded();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int pa = pesoPrimario(a.at(i)), pb = pesoPrimario(b.at(i));
        if (pa != pb) return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters but different accents: equal only when the folded texts are.
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

// Windows-1252 0x80..0x9F. The five bytes the code page leaves undefined map to
// the control character of the same number, so that every byte reads as a
// character and is written back as the same byte.
constexpr std::array<char16_t, 32> kAlto = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char aAnsi(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kAlto.size(); ++i)
        if (kAlto[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

bool esAlfanumericoAscii(unsigned char b) {
    return (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

}  // namespace

QString Recortar(const QString& texto) {
    qsizetype ini = 0, fin = texto.size();
    while (ini < fin && texto.at(ini) == u' ') ++ini;
    while (fin > ini && texto.at(fin - 1) == u' ') --fin;
    return texto.mid(ini, fin - ini);
}

QString SinAcelerador(const QString& titulo) {
    QString r;
    r.reserve(titulo.size());
    for (qsizetype i = 0; i < titulo.size(); ++i) {
        if (titulo.at(i) == u'&' && i + 1 < titulo.size()) ++i;
        r += titulo.at(i);
    }
    return r;
}

QString SinBlancosIniciales(const QString& valor) {
    qsizetype ini = 0;
    while (ini < valor.size() && valor.at(ini).isSpace()) ++ini;
    return ini == 0 ? valor : valor.mid(ini);
}

QString LetraDeValor(const QString& valor) {
    for (const QChar c : valor)
        if (!c.isSpace()) return QString(c);
    return valor.left(1);
}

QString PrimeraMayuscula(const QString& texto) {
    return texto.isEmpty() ? texto : texto.at(0).toUpper() + texto.mid(1);
}

QString CitaDeTexto(const QString& texto, qsizetype maximo) {
    if (texto.size() <= maximo) return QStringLiteral("«%1»").arg(texto);
    return QStringLiteral("«%1…» (de %2 caracteres)").arg(texto.left(maximo)).arg(texto.size());
}

QByteArray TextoAAnsi(const QString& texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (QChar c : texto) bytes.append(aAnsi(c.unicode()));
    return bytes;
}

QString AnsiATexto(const QByteArray& bytes) {
    QString texto;
    texto.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        texto.append(u >= 0x80 && u <= 0x9F ? QChar(kAlto[u - 0x80]) : QChar(u));
    }
    return texto;
}

int SepararCadena(const QString& texto, QChar separador, QStringList& partes) {
    if (texto.isEmpty()) {
        partes = QStringList(100, QString());
        return 0;
    }
    partes = texto.split(separador, Qt::KeepEmptyParts, Qt::CaseSensitive);
    return static_cast<int>(partes.size());
}

QStringList CamposSeparados(const QString& linea, QChar separador) {
    QStringList r;
    QString campo;
    bool entreComillas = false;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QChar c = linea[i];
        if (entreComillas) {
            if (c != u'"') campo += c;
            else if (i + 1 < linea.size() && linea[i + 1] == u'"') campo += linea[++i];
            else entreComillas = false;
        } else if (c == u'"' && campo.isEmpty()) {
            entreComillas = true;
        } else if (c == separador) {
            r << campo;
            campo.clear();
        } else {
            campo += c;
        }
    }
    r << campo;
    return r;
}

QString ReemplazarTexto(const QString& texto, const QString& buscar, const QString& reemplazo) {
    if (buscar.isEmpty()) return texto;
    QString resultado;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype p = texto.indexOf(buscar, desde, Qt::CaseInsensitive);
        if (p < 0) break;
        resultado += QStringView(texto).mid(desde, p - desde);
        resultado += reemplazo;
        desde = p + buscar.size();
    }
    resultado += QStringView(texto).mid(desde);
    return resultado;
}

QString QuitarCaracter(QString& texto, const QString& caracter) {
    if (!caracter.isEmpty()) texto.remove(caracter, Qt::CaseSensitive);
    return texto;
}

QString ExtraerValor(const QString& texto, const QString& inicio, const QString& fin) {
    const qsizetype p = texto.indexOf(inicio);
    if (p < 0) return {};
    const qsizetype desde = p + inicio.size();
    const qsizetype q = fin.isEmpty() ? -1 : texto.indexOf(fin, desde);
    return Recortar(q < 0 ? texto.mid(desde) : texto.mid(desde, q - desde));
}

QString CodificarURL(const QString& texto) {
    static const char kHex[] = "0123456789ABCDEF";
    QString url;
    const QByteArray bytes = TextoAAnsi(texto);
    url.reserve(bytes.size() * 3);
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u == ' ') {
            url += u'+';
        } else if (esAlfanumericoAscii(u)) {
            url += QLatin1Char(b);
        } else {
            url += u'%';
            url += QLatin1Char(kHex[u >> 4]);
            url += QLatin1Char(kHex[u & 0x0F]);
        }
    }
    return url;
}

void TextoABytesPost(QByteArray& bytes, const QString& texto) {
    if (texto.isEmpty()) return;
    bytes = TextoAAnsi(texto);
    bytes.replace(' ', '+');
}

QString NombreMes(int mes) {
    static const char* const kMeses[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio",
                                         "Julio", "Agosto", "Septiembre", "Octubre", "Noviembre",
                                         "Diciembre"};
    if (mes < 1 || mes > 12) return {};
    return QString::fromLatin1(kMeses[mes - 1]);
}

QString SepararDigitoControl(const QString& texto) {
    if (texto.size() != 9) return texto;
    return texto.left(8) + u'.' + texto.mid(8);
}

QString UnirDigitoControl(const QString& texto) {
    const QString t = Recortar(texto);
    if (!t.contains(u'.')) return t;
    return t.left(8) + t.mid(9);
}

int BuscarEnLista(const QStringList& lista, const QString& texto) {
    const QString buscado = Recortar(texto);
    for (qsizetype i = 0; i < lista.size(); ++i)
        if (Recortar(lista.at(i)).compare(buscado, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

void TeclaImporteConSigno(CampoTexto& campo, QChar& tecla) {
    const char16_t c = tecla.unicode();
    if (c == 8 || c == 27 || (c >= u'0' && c <= u'9')) return;
    if (c == u'-') {
        if (campo.texto.contains(u'-')) {
            // The sign toggles off; the caret keeps its place among the digits.
            const int n = static_cast<int>(campo.texto.size());
            campo.cursor = qBound(0, campo.cursor, n);
            const int antes = static_cast<int>(QStringView(campo.texto).left(campo.cursor).count(u'-'));
            campo.texto.remove(u'-');
            campo.cursor = qBound(0, campo.cursor - antes, static_cast<int>(campo.texto.size()));
            tecla = QChar();
        } else if (!campo.texto.isEmpty()) {
            campo.cursor = 0;
        } else {
            tecla = QChar();
        }
        return;
    }
    if (c == u',' && !campo.texto.isEmpty() && !campo.texto.contains(u',')) return;
    tecla = QChar();
}

}  // namespace vex
