#include "base/Nif.h"

#include "base/Textos.h"
#include "platform/ServicioMensajes.h"

#include <algorithm>
#include <optional>

namespace vex {

namespace {

const QString kTitulo = QStringLiteral("Información");
const QString kLetrasNif = QStringLiteral("TRWAGMYFPDXBNJZSQVHLCKE");

bool todoDigitos(QStringView t) {
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// What the user may type as a number: a sign, digits with points or commas
// among them, and an exponent. Blanks at the ends are already gone.
bool pareceNumero(QStringView t) {
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    bool digito = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') digito = true;
        else if (c != u'.' && c != u',') break;
    }
    if (!digito) return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
        if (i == t.size()) return false;
        for (; i < t.size(); ++i)
            if (t[i] < u'0' || t[i] > u'9') return false;
    }
    return i == t.size();
}

// One control digit over `digitos` with `pesos`; nothing when a character is
// not a digit.
template <std::size_t N>
std::optional<int> digitoControl(const QString& digitos, const int (&pesos)[N]) {
    int suma = 0;
    for (std::size_t i = 0; i < N; ++i) {
        const QChar c = digitos.at(static_cast<qsizetype>(i));
        if (c < u'0' || c > u'9') return std::nullopt;
        suma += (c.unicode() - u'0') * pesos[i];
    }
    const int r = suma % 11;
    return r <= 1 ? r : 11 - r;
}

bool letraOCifra(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'); }

// The control digit of an entity's seven digits: the digits in even places
// added, those in odd places doubled and their digits added; 10 less the
// last digit of the total.
int digitoEntidad(QStringView siete) {
    int suma = 0;
    for (int i = 0; i < 7; ++i) {
        const int d = siete[i].unicode() - u'0';
        if (i % 2 == 1) suma += d;
        else suma += (2 * d) / 10 + (2 * d) % 10;
    }
    return (10 - suma % 10) % 10;
}

}  // namespace

QChar LetraControlNif(QStringView texto) {
    // Only eight plain digits make a DNI number; anything else (NIE, entity
    // NIF, a sign or a decimal point) has no letter to check here.
    if (texto.size() < 8 || !todoDigitos(texto.left(8))) return {};
    return kLetrasNif.at(texto.left(8).toInt() % 23);
}

QString MotivoNifNoValido(QStringView nif) {
    const QString n = Recortar(nif.toString().toUpper());
    if (n.size() == 8 && todoDigitos(n)) return QStringLiteral("le falta su letra de control, «%1»").arg(LetraControlNif(n));
    if (n.size() != 9 || !std::all_of(n.begin(), n.end(), letraOCifra))
        return QStringLiteral("ha de tener nueve letras o cifras");
    const QChar primera = n.at(0);
    const QStringView resto = QStringView(n).mid(1, 7);
    const QChar control = n.at(8);
    if (primera.isDigit()) {
        const QChar letra = LetraControlNif(n);
        if (letra.isNull()) return QStringLiteral("un DNI ha de tener ocho cifras y su letra de control");
        return control == letra ? QString() : QStringLiteral("su letra de control es «%1»").arg(letra);
    }
    if (!todoDigitos(resto)) return QStringLiteral("tras su primera letra ha de tener siete cifras");
    if (QStringView(u"XYZKLM").contains(primera)) {
        // A NIE counts its X, Y or Z as the digit 0, 1 or 2 in front of the
        // seven; K, L and M stand for nothing.
        const int delante = std::max<int>(0, static_cast<int>(QStringView(u"XYZ").indexOf(primera)));
        const int numero = delante * 10000000 + resto.toInt();
        const QChar letra = kLetrasNif.at(numero % 23);
        return control == letra ? QString() : QStringLiteral("su letra de control es «%1»").arg(letra);
    }
    if (QStringView(u"ABCDEFGHJNPQRSUVW").contains(primera)) {
        const int d = digitoEntidad(resto);
        const QChar cifra(u'0' + d), letra = QStringLiteral("JABCDEFGHI").at(d);
        return control == cifra || control == letra
                   ? QString()
                   : QStringLiteral("su carácter de control es «%1» o «%2»").arg(cifra, letra);
    }
    return QStringLiteral("no empieza como un NIF (una cifra, o una de las letras A-H, J-N, P-S o U-Z)");
}

QString AvisoNifNoValido(const QString& campo, QStringView nif) {
    const QString n = Recortar(nif.toString()).toUpper();
    const QString motivo = n.isEmpty() ? QString() : MotivoNifNoValido(n);
    if (motivo.isEmpty()) return {};
    return QStringLiteral("El campo «%1» no tiene un NIF válido («%2»): %3.").arg(campo, n, motivo);
}

bool ComprobarNifCampo(const QString& campo, QStringView nif) {
    const QString aviso = AvisoNifNoValido(campo, nif);
    if (aviso.isEmpty()) return true;
    avisar(aviso, kTitulo, Icono::Exclamacion);
    return false;
}

QString ValidarNif(QString& texto) {
    texto = Recortar(texto.toUpper());
    QChar letra = LetraControlNif(texto);
    if (letra.isNull()) return texto;
    if (texto.size() == 9 && texto.at(8) != letra) {
        const QString pregunta = QStringLiteral("El dígito de control  '") + texto.at(8)
                                 + QStringLiteral("'  de este Dni es erróneo, el correcto es  '") + letra
                                 + QStringLiteral("'. ¿Desea cambiarlo?");
        if (mensajes().mensaje(pregunta, Botones::SiNo, Icono::Informacion, kTitulo) != Respuesta::Si)
            letra = texto.at(8);
    }
    return texto.left(8) + letra;
}

QString ValidarDCBanco(QString& entidad, QString& oficina, const QString& dc, QString& cuenta,
                       bool preguntar) {
    static const int kPesos1[] = {4, 8, 5, 10, 9, 7, 3, 6};
    static const int kPesos2[] = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
    entidad = Recortar(entidad);
    oficina = Recortar(oficina);
    cuenta = Recortar(cuenta);
    if (!pareceNumero(entidad) || !pareceNumero(oficina) || !pareceNumero(cuenta)) return dc;

    // Short parts are completed with zeros on the right, long ones cut.
    const auto d1 = digitoControl((entidad + QStringLiteral("0000")).left(4) + (oficina + QStringLiteral("0000")).left(4), kPesos1);
    const auto d2 = digitoControl((cuenta + QString(10, u'0')).left(10), kPesos2);
    if (!d1 || !d2) {
        avisar(QStringLiteral("La cuenta corriente ha de ser numérica."), kTitulo);
        return {};
    }
    const QString calculado = QString::number(*d1) + QString::number(*d2);

    if (Recortar(dc).isEmpty() || dc == calculado) return calculado;
    if (!preguntar) return QStringLiteral("**");
    const QString pregunta = QStringLiteral("El dígito de control ") + dc
                             + QStringLiteral(" de la cuenta bancaria no es correcto.\n¿Desea reemplazarlo por ")
                             + calculado + u'?';
    return mensajes().mensaje(pregunta, Botones::SiNo, Icono::Informacion, kTitulo) == Respuesta::Si
               ? calculado
               : dc;
}

QString ValidarCuentaBancaria(const QString& cuenta) {
    QString t = Recortar(cuenta);
    if (t.size() != 20) return cuenta;
    const QString dc = ValidarDCBanco(t.mid(0, 4), t.mid(4, 4), t.mid(8, 2), t.mid(10, 10), true);
    if (!dc.isEmpty()) t.replace(8, 2, dc.left(2));
    return t;
}

QString NumerosPaisIBAN(const QString& pais) {
    if (pais.size() != 2) return {};
    QString numeros;
    for (QChar c : pais) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z') u = static_cast<char16_t>(u - u'a' + u'A');
        if (u < u'A' || u > u'Z') return {};
        numeros += QString::number(u - u'A' + 10);
    }
    return numeros + QStringLiteral("00");
}

QString ValidarIBAN(const QString& pais, const QString& cuenta) {
    const QString codigo = pais.toUpper();
    const QString numerosPais = NumerosPaisIBAN(codigo);
    if (numerosPais.isEmpty()) return {};
    QString digitos = cuenta;
    digitos.remove(u' ');
    if (digitos.size() < 20 || !todoDigitos(digitos)) return {};
    digitos += numerosPais;

    // Remainder by pieces of seven digits, so no step exceeds nine digits.
    int resto = 0;
    for (qsizetype i = 0; i < digitos.size(); i += 7) {
        const QString paso = QString::number(resto).rightJustified(2, u'0') + digitos.mid(i, 7);
        resto = static_cast<int>(paso.toLongLong() % 97);
    }
    return codigo + QString::number(98 - resto).rightJustified(2, u'0');
}

}  // namespace vex
