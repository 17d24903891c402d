#include "maintenance/FicheroIntercambio.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "base/Textos.h"
#include "datamodel/CodigosContribuyente.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

namespace vex::intercambio {

namespace {

// The substitution: an affine permutation of the 224 byte values 32 to 255
// (139 is prime to 224, so every value has one image), its reverse derived.
struct Sustitucion {
    std::array<unsigned char, 256> directa{};
    std::array<unsigned char, 256> inversa{};
    Sustitucion() {
        for (int b = 0; b < 256; ++b) directa[b] = inversa[b] = static_cast<unsigned char>(b);
        for (int b = 32; b < 256; ++b) {
            const int imagen = 32 + (139 * (b - 32) + 75) % 224;
            directa[b] = static_cast<unsigned char>(imagen);
            inversa[imagen] = static_cast<unsigned char>(b);
        }
    }
};

const Sustitucion& sustitucion() {
    static const Sustitucion s;
    return s;
}

QByteArray aplicar(const QByteArray& linea, const std::array<unsigned char, 256>& tabla) {
    QByteArray r(linea.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < linea.size(); ++i) r[i] = static_cast<char>(tabla[static_cast<unsigned char>(linea[i])]);
    return r;
}

const QString kControl = QStringLiteral("[Control]");
const QString kClaveIdentificador = QStringLiteral("Identificador=");
const QString kClaveNombre = QStringLiteral("Nombre=");
const QString kClaveIncidencia = QStringLiteral("Incidencia=");
constexpr QChar kSaltoIncidencia = u'¬';
constexpr int kLineasCabecera = 5;

bool esTipo(const QString& t, std::initializer_list<const char*> tipos) {
    for (const char* n : tipos)
        if (t == QLatin1String(n)) return true;
    return false;
}
bool esEntero(const QString& t) { return esTipo(t, {"BYTE", "SHORT", "LONG", "COUNTER"}); }

QString prefijo(int tabla) { return QStringLiteral("%1-").arg(tabla, 2, 10, QLatin1Char('0')); }

// What a text, memo or date that is no date is written as: "\" "\\", "|"
// "\b", CR "\r", LF "\n" and a character Windows-1252 cannot hold "\u" and
// four hexadecimal digits, so that the value splits at "|" and comes back
// whole.
QString conEscapes(const QString& texto) {
    const QString ida = AnsiATexto(TextoAAnsi(texto));
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\\') r += QStringLiteral("\\\\");
        else if (c == u'|') r += QStringLiteral("\\b");
        else if (c == u'\r') r += QStringLiteral("\\r");
        else if (c == u'\n') r += QStringLiteral("\\n");
        else if (ida[i] != c) r += QStringLiteral("\\u") + QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
        else r += c;
    }
    return r;
}

// The amount the number text says, exactly when it has up to four decimals.
std::optional<Moneda> monedaDelTexto(const QString& t) {
    const bool negativo = t.startsWith(u'-');
    const QString sinSigno = negativo ? t.mid(1) : t;
    const qsizetype coma = sinSigno.indexOf(u',');
    const QString entero = coma < 0 ? sinSigno : sinSigno.left(coma);
    const QString decimales = coma < 0 ? QString() : sinSigno.mid(coma + 1);
    try {
        if (entero.size() <= 14 && decimales.size() <= 4) {
            const qint64 raw = entero.toLongLong() * Moneda::Escala +
                               (decimales + QString(4 - decimales.size(), u'0')).toLongLong();
            return Moneda::desdeRaw(negativo ? -raw : raw);
        }
        return Moneda(QString(t).replace(u',', u'.').toDouble());
    } catch (const FueraDeRango&) {
        return std::nullopt;
    }
}

double dobleDelTexto(const QString& t) { return QString(t).replace(u',', u'.').toDouble(); }

bool cortarLineas(const QByteArray& bytes, QList<QByteArray>* lineas) {
    qsizetype desde = 0;
    while (desde < bytes.size()) {
        const qsizetype fin = bytes.indexOf('\n', desde);
        // A last line without its CR LF: the file was cut short.
        if (fin < 0 || fin == desde || bytes[fin - 1] != '\r') return false;
        lineas->append(bytes.mid(desde, fin - 1 - desde));
        desde = fin + 1;
    }
    return true;
}

// "NN-" at the start of a line: the table number, or -1.
int numeroDeLinea(const QString& linea) {
    if (linea.size() < 3 || linea[2] != u'-' || !linea[0].isDigit() || !linea[1].isDigit()) return -1;
    return linea.left(2).toInt();
}

}  // namespace

const QStringList& Extensiones() {
    static const QStringList e{QStringLiteral(".VEX"), QStringLiteral(".DAT"), QStringLiteral(".TXT")};
    return e;
}

QByteArray EncriptarASC(const QByteArray& linea) { return aplicar(linea, sustitucion().directa); }
QByteArray DesencriptarASC(const QByteArray& linea) { return aplicar(linea, sustitucion().inversa); }

TipoCampo TipoDeColumna(const QString& t) {
    if (t == QLatin1String("DATE")) return TipoCampo::Fecha;
    if (t == QLatin1String("MEMO")) return TipoCampo::Memo;
    if (t == QLatin1String("CURRENCY") || esEntero(t) || esTipo(t, {"DOUBLE", "SINGLE", "YESNO"}))
        return TipoCampo::Numero;
    return TipoCampo::Texto;  // TEXT, and BLOB as the long binary it stands for
}

QString Etiqueta(TipoCampo tipo) {
    switch (tipo) {
    case TipoCampo::Numero: return QStringLiteral("N·");
    case TipoCampo::Fecha: return QStringLiteral("F·");
    case TipoCampo::Memo: return QStringLiteral("M·");
    case TipoCampo::Texto: return QStringLiteral("A·");
    case TipoCampo::Otro: break;
    }
    return {};
}

TipoCampo TipoDeEtiqueta(const QString& etiqueta) {
    for (TipoCampo t : {TipoCampo::Numero, TipoCampo::Fecha, TipoCampo::Texto, TipoCampo::Memo})
        if (Etiqueta(t) == etiqueta) return t;
    return TipoCampo::Otro;
}

QString TextoDelValor(const QVariant& valor, const QString& tipoColumna) {
    const bool nulo = !valor.isValid() || valor.isNull();
    switch (TipoDeColumna(tipoColumna)) {
    case TipoCampo::Numero: {
        if (nulo) return tipoColumna == QLatin1String("YESNO") ? QStringLiteral("No") : QStringLiteral("0");
        if (valor.userType() == qMetaTypeId<Moneda>()) {
            QString t = formatearImporte(valor.value<Moneda>(), 4, false);
            while (t.endsWith(u'0')) t.chop(1);
            if (t.endsWith(u',')) t.chop(1);
            return t;
        }
        if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
            return QString::number(valor.toDouble(), 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
        if (valor.typeId() == QMetaType::QString) return conEscapes(valor.toString());  // yes/no
        return QString::number(valor.toLongLong());
    }
    case TipoCampo::Fecha:
        if (nulo) return {};
        if (valor.typeId() == QMetaType::QDate) return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        return conEscapes(valor.toString());  // a stored text that is no date
    case TipoCampo::Texto:
    case TipoCampo::Memo:
    case TipoCampo::Otro: break;
    }
    const QString t = nulo ? QString() : valor.toString();
    return t.isEmpty() ? QStringLiteral(" ") : conEscapes(t);
}

QString TextoSinEscapes(const QString& valor) {
    if (!valor.contains(u'\\')) return valor;
    QString r;
    r.reserve(valor.size());
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const QChar c = valor[i];
        const QChar s = i + 1 < valor.size() ? valor[i + 1] : QChar();
        if (c != u'\\') {
            r += c;
            continue;
        }
        if (s == u'\\' || s == u'b' || s == u'r' || s == u'n') {
            r += s == u'\\' ? QChar(u'\\') : s == u'b' ? QChar(u'|') : s == u'r' ? QChar(u'\r') : QChar(u'\n');
            ++i;
            continue;
        }
        bool hex = false;
        const ushort unidad = s == u'u' && i + 6 <= valor.size() ? valor.mid(i + 2, 4).toUShort(&hex, 16) : 0;
        if (hex) {
            r += QChar(unidad);
            i += 5;
        } else {
            r += c;  // not one of ours: the backslash stands for itself
        }
    }
    return r;
}

bool EsNumero(const QString& texto) {
    static const QRegularExpression numero(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    return numero.match(texto).hasMatch();
}

std::optional<QVariant> ValorDelTexto(TipoCampo tipo, const QString& texto, const QString& tipoColumna,
                                      bool* legible) {
    *legible = true;
    switch (tipo) {
    case TipoCampo::Numero: {
        const QString t = texto.isEmpty() ? QStringLiteral("0") : texto;
        if (tipoColumna == QLatin1String("DATE")) return std::nullopt;
        if (tipoColumna == QLatin1String("YESNO") || tipoColumna == QLatin1String("TEXT") ||
            tipoColumna == QLatin1String("MEMO"))
            return QVariant(TextoSinEscapes(t));
        if (!EsNumero(t)) {
            *legible = false;
            return std::nullopt;
        }
        if (tipoColumna == QLatin1String("CURRENCY")) {
            const std::optional<Moneda> m = monedaDelTexto(t);
            if (!m) *legible = false;
            return m ? std::optional<QVariant>(QVariant::fromValue(*m)) : std::nullopt;
        }
        const double d = dobleDelTexto(t);
        if (esEntero(tipoColumna)) {
            if (!t.contains(u',')) {
                bool ok = false;
                const qlonglong n = t.toLongLong(&ok);
                if (ok) return QVariant(n);
            }
            if (std::fabs(d) >= 9.2e18) {
                *legible = false;
                return std::nullopt;
            }
            return QVariant(static_cast<qlonglong>(std::llround(d)));
        }
        return QVariant(d);
    }
    case TipoCampo::Fecha: {
        // Empty is no date; anything else must be one.
        if (texto.trimmed().isEmpty()) return std::nullopt;
        const QDate f = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (!f.isValid()) {
            *legible = false;
            return std::nullopt;
        }
        return QVariant(f);
    }
    case TipoCampo::Texto:
    case TipoCampo::Memo: return QVariant(texto.isEmpty() ? QStringLiteral(" ") : TextoSinEscapes(texto));
    case TipoCampo::Otro: break;
    }
    return std::nullopt;
}

QByteArray EscribirCabecera(const QString& nombre, const QString& incidencia, int tablas) {
    QString nota = incidencia;
    nota.replace(QStringLiteral("\r\n"), QString(kSaltoIncidencia));
    nota.replace(u'\r', kSaltoIncidencia).replace(u'\n', kSaltoIncidencia);
    QString n = nombre;
    n.replace(u'\r', u' ').replace(u'\n', u' ');
    const QStringList lineas{kControl, kClaveIdentificador + QLatin1String(kIdentificador), kClaveNombre + n,
                             kClaveIncidencia + nota, QString::number(tablas)};
    return TextoAAnsi(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

namespace {

// The five header lines, already cut: false when they are not a header.
bool leerCabeceraDe(const QList<QByteArray>& lineas, Cabecera* c) {
    if (lineas.size() < kLineasCabecera) return false;
    QStringList t;
    for (int i = 0; i < kLineasCabecera; ++i) t << AnsiATexto(lineas[i]);
    if (t[0] != kControl || !t[1].startsWith(kClaveIdentificador) || !t[2].startsWith(kClaveNombre) ||
        !t[3].startsWith(kClaveIncidencia))
        return false;
    static const QRegularExpression cifras(QStringLiteral("^[0-9]{1,3}$"));
    if (!cifras.match(t[4]).hasMatch()) return false;
    c->identificador = t[1].mid(kClaveIdentificador.size());
    c->nombre = t[2].mid(kClaveNombre.size());
    c->incidencia = t[3].mid(kClaveIncidencia.size()).replace(kSaltoIncidencia, QStringLiteral("\r\n"));
    c->tablas = t[4].toInt();
    return true;
}

}  // namespace

bool LeerCabecera(const QString& ruta, Cabecera* cabecera) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QList<QByteArray> lineas;
    for (int i = 0; i < kLineasCabecera; ++i) {
        QByteArray l = f.readLine(64 * 1024);
        if (!l.endsWith("\r\n")) return false;
        l.chop(2);
        lineas << l;
    }
    return leerCabeceraDe(lineas, cabecera);
}

QByteArray LineaCampos(int tabla, const std::vector<Campo>& campos) {
    QStringList entradas;
    for (const Campo& c : campos) entradas << Etiqueta(c.tipo) + c.nombre;
    return EncriptarASC(TextoAAnsi(prefijo(tabla) + entradas.join(u'|'))) + "\r\n";
}

QByteArray LineaFila(int tabla, const QStringList& valores) {
    return EncriptarASC(TextoAAnsi(prefijo(tabla) + valores.join(u'|'))) + "\r\n";
}

namespace {

// The value of a row's field as written; nullopt when its list has no such
// field, "" when the row falls short of it.
std::optional<QString> valorDeFila(const Fila& f, const std::vector<Campo>& campos, const char* campo) {
    for (std::size_t k = 0; k < campos.size(); ++k)
        if (campos[k].nombre.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
            return k < static_cast<std::size_t>(f.valores.size()) ? f.valores[k] : QString();
    return std::nullopt;
}

// The code a row names ("" none).
QString codigoDeFila(const Fila& f, const std::vector<Campo>& campos) {
    return Recortar(TextoSinEscapes(valorDeFila(f, campos, "Codigo").value_or(QString())));
}


QString nombreTabla(int tabla) { return ListaTablasCodigo().value(tabla); }

// The file's one code is that of its one taxpayer row, and every other row
// names it: a row of another code, or a second taxpayer (another Contador;
// the same one is the row given twice), would change what the file does
// not speak of. Sets the code; "" or why the file is refused.
QString comprobarCodigo(Contenido* c) {
    std::vector<const Fila*> contribuyentes;
    for (const Fila& f : c->filas)
        if (f.tabla == 0) contribuyentes.push_back(&f);
    if (contribuyentes.empty()) return QStringLiteral("El fichero no contiene los datos del contribuyente.");
    const QString identidad = IdentidadFila(*contribuyentes[0], c->campos[0]);
    for (const Fila* otro : contribuyentes)
        if (IdentidadFila(*otro, c->campos[0]) != identidad)
            return QStringLiteral("El fichero tiene más de una fila de datos del contribuyente (líneas %1 y %2).")
                .arg(contribuyentes[0]->linea)
                .arg(otro->linea);
    c->codigo = codigoDeFila(*contribuyentes[0], c->campos[0]);
    if (c->codigo.isEmpty())
        return QStringLiteral("La fila de datos del contribuyente (línea %1) no tiene código.").arg(contribuyentes[0]->linea);
    for (const Fila& f : c->filas) {
        const QString codigo = codigoDeFila(f, c->campos[f.tabla]);
        if (CompararTextosEs(codigo, c->codigo) == 0) continue;
        const QString fila = QStringLiteral("La fila de %1 de la línea %2").arg(nombreTabla(f.tabla)).arg(f.linea);
        return codigo.isEmpty() ? fila + QStringLiteral(" no tiene código; el fichero es del código %1.").arg(c->codigo)
                                : fila + QStringLiteral(" es del código %1 y el fichero es del código %2.").arg(codigo, c->codigo);
    }
    return {};
}

}  // namespace

QString IdentidadFila(const Fila& f, const std::vector<Campo>& campos) {
    return valorDeFila(f, campos, "Contador").value_or(f.valores.join(u'|'));
}

bool LeerContenido(const QByteArray& bytes, Contenido* c, QString* error) {
    *c = Contenido();
    QList<QByteArray> lineas;
    const bool entero = cortarLineas(bytes, &lineas);
    if (!leerCabeceraDe(lineas, &c->cabecera) || c->cabecera.identificador != QLatin1String(kIdentificador)) {
        *error = QStringLiteral("El fichero no es un fichero de intercambio de este programa y ejercicio.");
        return false;
    }
    if (!entero) {
        *error = QStringLiteral("El fichero está incompleto: su última línea está cortada.");
        return false;
    }
    const int tablas = c->cabecera.tablas;
    if (tablas < 1 || tablas > kTablas) {
        *error = QStringLiteral("El fichero indica %1 tablas; este programa lee de 1 a %2.").arg(tablas).arg(kTablas);
        return false;
    }
    if (lineas.size() < kLineasCabecera + tablas) {
        *error = QStringLiteral("El fichero está incompleto: termina dentro de las listas de campos.");
        return false;
    }
    for (int i = 0; i < tablas; ++i) {
        const QString linea = AnsiATexto(DesencriptarASC(lineas[kLineasCabecera + i]));
        if (numeroDeLinea(linea) != i) {
            *error = QStringLiteral("El fichero está dañado: la línea %1 no es la lista de campos de la tabla %2.")
                         .arg(kLineasCabecera + i + 1)
                         .arg(i);
            return false;
        }
        std::vector<Campo> campos;
        for (const QString& e : linea.mid(3).split(u'|'))
            campos.push_back({TipoDeEtiqueta(e.left(2)), e.mid(2)});
        c->campos.push_back(std::move(campos));
    }
    for (qsizetype i = kLineasCabecera + tablas; i < lineas.size(); ++i) {
        if (lineas[i].isEmpty()) continue;
        const QString linea = AnsiATexto(DesencriptarASC(lineas[i]));
        const int tabla = numeroDeLinea(linea);
        if (tabla < 0 || tabla >= tablas) {
            *error = QStringLiteral("El fichero está dañado en la línea %1.").arg(i + 1);
            return false;
        }
        c->filas.push_back({tabla, static_cast<int>(i + 1), linea.mid(3).split(u'|')});
    }
    *error = comprobarCodigo(c);
    return error->isEmpty();
}

}  // namespace vex::intercambio
