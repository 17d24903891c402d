#include "online/PresentacionDirecta.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/ImportesEjercicio.h"
#include "filing/TextoXML.h"
#include "online/ElementosXMLInt.h"
#include "online/ModelosPresentados.h"
#include "online/ServiciosAEAT.h"
#include "platform/Escritorio.h"
#include "platform/Ficheros.h"
#include "platform/ServicioMensajes.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace vex::aeat {

namespace {

using Json = nlohmann::ordered_json;

const QString kTituloRespuesta = QStringLiteral("Información - Respuesta JSON");
const QString kErroresGuardados = QStringLiteral("Se han detectado errores y se han guardado en el fichero:");

// A long answer shown in a message: its start, the rest in its file.
QString recorte(const QString& texto) {
    constexpr qsizetype kMaximo = 2000;
    return texto.size() > kMaximo ? texto.left(kMaximo) + QStringLiteral(" ...") : texto;
}

// An amount written with a decimal point or comma, as leerImporte reads it
// once the point is a comma ("-7854,09").
QString textoImporte(const QString& texto) { return Recortar(texto).replace(u'.', u','); }

// The bound of every amount of the summary in the agency's schema, either
// way (tipo_ImpNegativo and tipo_ImpPositivo of Renta2024.xsd), in cents:
// 9.999.999.999.999,99.
constexpr qint64 kCentimosMaximosEsquema = 999'999'999'999'999;

// The two amount types of the summary's elements in the agency's schema
// (Renta2024.xsd): tipo_ImpNegativo from -9999999999999.99, tipo_ImpPositivo
// from 0.00, both up to 9999999999999.99 with two decimals at most.
enum class TipoImporte { Negativo, Positivo };

QString limitesEsquema(TipoImporte tipo) {
    const Moneda maximo = Moneda::desdeRaw(kCentimosMaximosEsquema * (Moneda::Escala / 100));
    return QStringLiteral("de %1 a %2").arg(formatearImporte(tipo == TipoImporte::Negativo ? -maximo : Moneda(), 2),
                                            formatearImporte(maximo, 2));
}

// A value as a refusal quotes it, between «»: a very long one by its start
// and its length, so that a message never carries a whole document.
constexpr qsizetype kMaximoCitado = 40;
QString citado(const QString& valor) { return CitaDeTexto(valor, kMaximoCitado); }
// The same, unquoted: "RESINGDEV 0000…0001.00".
QString citadoSinComillas(const QString& valor) {
    if (valor.size() <= kMaximoCitado) return valor;
    return QStringLiteral("%1… (de %2 caracteres)").arg(valor.left(kMaximoCitado)).arg(valor.size());
}

// The text of an element without the white space XML collapses around a
// decimal (space, TAB, CR, LF); a no-break space stays.
QString sinEspaciosXML(const QString& texto) {
    const auto espacio = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    qsizetype i = 0, f = texto.size();
    while (i < f && espacio(texto.at(i))) ++i;
    while (f > i && espacio(texto.at(f - 1))) --f;
    return texto.mid(i, f - i);
}

// An xs:decimal as written: a sign, digits, a point and digits, at least one
// digit; no decimal comma, no thousands separator, no exponent.
struct DecimalEscrito {
    bool negativo = false;
    QString entero, decimales;
};
std::optional<DecimalEscrito> decimalEscrito(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch m = forma.match(texto);
    if (!m.hasMatch() || m.capturedLength(2) + m.capturedLength(3) == 0) return std::nullopt;
    return DecimalEscrito{m.captured(1) == u"-", m.captured(2), m.captured(3)};
}

// Whether a decimal lies beyond the schema's bounds of its type, told on its
// digits: no double rounds a hair beyond it down to it, nor anything the
// program cannot hold into an end. Minus zero is zero.
bool fueraDelEsquema(DecimalEscrito d, TipoImporte tipo) {
    while (d.entero.startsWith(u'0')) d.entero.remove(0, 1);
    while (d.decimales.endsWith(u'0')) d.decimales.chop(1);
    if (d.entero.size() > 13) return true;
    const qint64 centimos = d.entero.toLongLong() * 100 + d.decimales.left(2).leftJustified(2, u'0').toLongLong();
    const bool cero = d.entero.isEmpty() && d.decimales.isEmpty();
    return centimos > kCentimosMaximosEsquema || (centimos == kCentimosMaximosEsquema && d.decimales.size() > 2) ||
           (tipo == TipoImporte::Positivo && d.negativo && !cero);
}

// Why the text of the amount element `elemento` is not an amount of its
// schema type ("" when it is): empty, no xs:decimal (a decimal comma, "NaN",
// an exponent), beyond its type's bounds, or with more than two decimals as
// written ("0.000"), none of which the schema admits.
QString motivoImporteEsquema(const QString& texto, TipoImporte tipo, const QString& elemento) {
    const QString t = sinEspaciosXML(texto);
    if (t.isEmpty()) return QStringLiteral("tiene vacío el elemento %1, que ha de tener un importe").arg(elemento);
    const QString tiene = QStringLiteral("tiene %1 en el elemento %2, ").arg(citado(t), elemento);
    const std::optional<DecimalEscrito> d = decimalEscrito(t);
    if (!d) return tiene + QStringLiteral("que no es un importe");
    if (fueraDelEsquema(*d, tipo))
        return tiene + QStringLiteral("un importe fuera de los que admite el esquema de la AEAT (%1)").arg(limitesEsquema(tipo));
    if (d->decimales.size() > 2)
        return tiene + QStringLiteral("un importe con más de dos decimales, que el esquema de la AEAT no admite");
    return {};
}

// Whether an amount of that form lies beyond the schema's bound either way.
bool fueraDelEsquema(const QString& importe) {
    const std::optional<DecimalEscrito> d = decimalEscrito(QString(importe).replace(u',', u'.'));
    return !d || fueraDelEsquema(*d, TipoImporte::Negativo);
}

// An amount written with a decimal point or comma; none for a text that is
// no amount or one beyond the schema's bound.
std::optional<Moneda> importeEscrito(const QString& texto) {
    const QString t = textoImporte(texto);
    Moneda m;
    // The bound first: what lies beyond it may lie beyond what a Moneda holds.
    if (t.isEmpty() || fueraDelEsquema(t) || !leerMoneda(t, &m)) return std::nullopt;
    return m;
}

// An amount as "#,##0.00"; a text that is no amount stays as it is.
QString importeMostrado(const QString& texto) {
    const std::optional<Moneda> m = importeEscrito(texto);
    return m ? formatearImporte(*m, 2) : textoImporte(texto);
}

QString letra(const QString& texto, qsizetype posicion) { return texto.mid(posicion - 1, 1); }

// A JSON text value with its quotes and backslashes (and any control
// character) escaped.
QString cadenaJSON(const QString& valor) {
    QString r = QStringLiteral("\"");
    for (const QChar c : valor) {
        if (c == u'"' || c == u'\\') r += u'\\' + QString(c);
        else if (c.unicode() < 0x20) r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else r += c;
    }
    return r + u'"';
}

QString utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A member's value as a line of the answer text: numbers with a decimal
// comma, null as nothing; an object or array as its JSON text, so that an
// accepted return is never lost for a member of an unexpected kind.
QString valorTexto(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null: return {};
    case Json::value_t::string: return utf8(v.get<std::string>());
    case Json::value_t::number_integer: return QString::number(v.get<qint64>());
    case Json::value_t::number_unsigned: return QString::number(v.get<quint64>());
    case Json::value_t::number_float: return QString::number(v.get<double>(), 'g', 15).replace(u'.', u',');
    default: return utf8(v.dump());
    }
}

// The lists of the agency's observations: each kept as its name, "=" and
// every element followed by "||".
bool esLista(const QString& nombre) {
    return nombre == QLatin1String("avisos") || nombre == QLatin1String("advertencias") ||
           nombre == QLatin1String("errores");
}

// The answer text of an accepted return, built member by member.
struct TextoRespuesta {
    QStringList lineas;
    QStringList observaciones;  // the lines of lists that hold something
    QString urlPdf;

    // Every member of `objeto` but `salvo`, in order.
    void anadir(const Json& objeto, bool conUrl, const char* salvo = nullptr) {
        for (const auto& [nombre, valor] : objeto.items()) {
            if (salvo && nombre == salvo) continue;
            const QString n = utf8(nombre);
            if (conUrl && n.toLower() == QLatin1String("urlpdf")) urlPdf = valorTexto(valor);
            if (!esLista(n)) {
                lineas << n + u'=' + valorTexto(valor);
                continue;
            }
            QString l = n + u'=';
            if (valor.is_array())
                for (const Json& e : valor) l += valorTexto(e) + QStringLiteral("||");
            else
                l += valorTexto(valor);
            lineas << l;
            if (l.size() > n.size() + 1) observaciones << l;
        }
    }
    QString texto() const { return Recortar(lineas.join(QStringLiteral("\r\n"))); }
};

QString listadoErrores(const Json& respuesta) {
    QString l;
    for (const auto& [nombre, valor] : respuesta.items()) {
        l += QStringLiteral("\r\n***  ") + utf8(nombre).toUpper() + QStringLiteral("  ***\r\n");
        if (nombre != "errores") continue;
        if (valor.is_array())
            for (const Json& e : valor) l += valorTexto(e) + QStringLiteral("\r\n");
        else
            l += valorTexto(valor) + QStringLiteral("\r\n");
        l += QStringLiteral("\r\n");
    }
    return l.trimmed();
}

// The receipt opens in the browser only when it is the agency's own.
void abrirJustificante(const QString& url) {
    if (url.isEmpty()) return;
    if (DeServidorServicios(url)) {
        AbrirEnlace(url);
        return;
    }
    avisar(QStringLiteral("No se abre el justificante de la presentación: su dirección no es https:// del servidor de "
                          "servicios de la AEAT.\n\n") +
               url,
           kInformacion);
}

// The result a kind of payment files.
enum class SignoResultado { AIngresar, Cero, ADevolver, DeLaAgencia };

struct TipoDeclaracionEsquema {
    char letra;
    SignoResultado signo;
    const char* titulo;  // as the schema names it; none for the agency's
};

// The kinds of payment of the agency's schema (tipo_TIA of Renta2024.xsd, in
// the order of its pattern, named as its documentation names them): income
// and direct debit for a result to pay, nil for a result of 0, refund,
// refund renounced and refund to a foreign account for a result to refund;
// "M, A, P, H, F, E, Z, J, 1, 2" it keeps for the agency itself.
constexpr TipoDeclaracionEsquema kTiposDeclaracion[] = {
    {'I', SignoResultado::AIngresar, "Ingreso"},
    {'1', SignoResultado::DeLaAgencia, nullptr},
    {'2', SignoResultado::DeLaAgencia, nullptr},
    {'U', SignoResultado::AIngresar, "Domiciliación"},
    {'M', SignoResultado::DeLaAgencia, nullptr},
    {'A', SignoResultado::DeLaAgencia, nullptr},
    {'P', SignoResultado::DeLaAgencia, nullptr},
    {'H', SignoResultado::DeLaAgencia, nullptr},
    {'F', SignoResultado::DeLaAgencia, nullptr},
    {'E', SignoResultado::DeLaAgencia, nullptr},
    {'Z', SignoResultado::DeLaAgencia, nullptr},
    {'J', SignoResultado::DeLaAgencia, nullptr},
    {'N', SignoResultado::Cero, "Negativa/Resultado cero"},
    {'D', SignoResultado::ADevolver, "Solicitud de devolución"},
    {'R', SignoResultado::ADevolver, "Renuncia a la devolución"},
    {'X', SignoResultado::ADevolver, "Devolución en cuenta extranjera"},
};

// The schema's kind of `tipo`; none for a text that is none of its letters.
const TipoDeclaracionEsquema* tipoDeclaracion(const QString& tipo) {
    if (tipo.size() != 1) return nullptr;
    for (const TipoDeclaracionEsquema& t : kTiposDeclaracion)
        if (tipo.at(0) == QLatin1Char(t.letra)) return &t;
    return nullptr;
}

// "I, 1 o 2"; with the captions, "I (Ingreso) o U (Domiciliación)".
QString enumeracion(QStringList partes) {
    const QString ultima = partes.takeLast();
    return partes.isEmpty() ? ultima : partes.join(QStringLiteral(", ")) + QStringLiteral(" o ") + ultima;
}

// Every letter of the schema: "I, 1, 2, ... R o X".
QString letrasTiposDeclaracion() {
    QStringList letras;
    for (const TipoDeclaracionEsquema& t : kTiposDeclaracion) letras << QString(QLatin1Char(t.letra));
    return enumeracion(letras);
}

// The letters of the kinds that file a result of sign `signo`, with their captions.
QString tiposDeSigno(SignoResultado signo) {
    QStringList tipos;
    for (const TipoDeclaracionEsquema& t : kTiposDeclaracion)
        if (t.signo == signo) tipos << QStringLiteral("%1 (%2)").arg(QLatin1Char(t.letra)).arg(QString::fromUtf8(t.titulo));
    return enumeracion(tipos);
}

// The elements of a modelo 100 document that the summary shows and its
// checks read: whether it is individual, the amounts and the kind of
// payment, which decides whether the NRC is asked; the amounts they come
// from, what is paid or refunded, and how and from which account it is paid.
enum ElementoResumen {
    Individual,
    ResultadoDeclaracion,
    PrimerPlazo,
    Regularizacion,
    TipoDeclaracion,
    RestoAIngresar,
    RestoADevolver,
    ResultadoLiquidacion,
    Suspendido,
    Renunciado,
    IngresadoAntes,
    DevueltoAntes,
    Ingreso,
    SegundoPlazo,
    Devolucion,
    DomiciliaSegundoPlazo,
    CuentaIngreso,
    CuentaPrimerPlazo,
    CuentaSegundoPlazo,
    Elementos
};

struct ElementoDelResumen {
    ElementoResumen elemento;
    const char* ruta;  // where the agency's schema places it, under Declaracion
    std::optional<TipoImporte> importe;  // the schema type of an amount
    bool mostrado;     // read for the summary shown
};
constexpr ElementoDelResumen kElementosResumen[] = {
    {Individual, "DatosIdentificativos/Declarante/INDV", std::nullopt, true},
    {ResultadoDeclaracion, "DatosEconomicos/Resultados/IngresoDevolucionRes/RESINGDEV", TipoImporte::Negativo, true},
    {PrimerPlazo, "DatosIngresoDevolucion/AINGRESAR/PAGOFRACC/ING_IMPORTE_PF1", TipoImporte::Positivo, true},
    {Regularizacion, "DatosEconomicos/Resultados/RegularizacionRes/REAUTORE", TipoImporte::Negativo, true},
    {TipoDeclaracion, "DatosIngresoDevolucion/TIPODECLARACION", std::nullopt, true},
    {RestoAIngresar, "DatosEconomicos/Resultados/CompensacionConyugesRes/TCPP112", TipoImporte::Positivo, true},
    {RestoADevolver, "DatosEconomicos/Resultados/CompensacionConyugesRes/TCNN112", TipoImporte::Negativo, true},
    {ResultadoLiquidacion, "DatosEconomicos/Resultados/CalculoImpuestoRes/RESULTADO", TipoImporte::Negativo, false},
    {Suspendido, "DatosEconomicos/Resultados/CompensacionConyugesRes/TCPP110", TipoImporte::Positivo, false},
    {Renunciado, "DatosEconomicos/Resultados/CompensacionConyugesRes/TCNN110", TipoImporte::Positivo, false},
    {IngresadoAntes, "DatosEconomicos/Resultados/RegularizacionRes/REINGRE", TipoImporte::Positivo, false},
    {DevueltoAntes, "DatosEconomicos/Resultados/RegularizacionRes/REDEACO", TipoImporte::Positivo, false},
    {Ingreso, "DatosIngresoDevolucion/AINGRESAR/PAGONOFRACC/ING_IMPORTE", TipoImporte::Positivo, false},
    {SegundoPlazo, "DatosIngresoDevolucion/AINGRESAR/PAGOFRACC/ING_IMPORTE_PF2", TipoImporte::Positivo, false},
    {Devolucion, "DatosIngresoDevolucion/ADEVOLVER/DEV_IMPORTE", TipoImporte::Positivo, false},
    {DomiciliaSegundoPlazo, "DatosIngresoDevolucion/AINGRESAR/PAGOFRACC/ING_DOMICILIA_PF2", std::nullopt, false},
    {CuentaIngreso, "DatosIngresoDevolucion/AINGRESAR/PAGONOFRACC/ING_CUENTACORRIENTE", std::nullopt, false},
    {CuentaPrimerPlazo, "DatosIngresoDevolucion/AINGRESAR/PAGOFRACC/ING_CUENTACORRIENTE_PF1", std::nullopt, false},
    {CuentaSegundoPlazo, "DatosIngresoDevolucion/AINGRESAR/PAGOFRACC/ING_CUENTACORRIENTE_PF2", std::nullopt, false},
};
// Each element's row is where its name points: the rows' order is checked
// here, not kept by hand.
constexpr bool elementosEnSuSitio() {
    for (std::size_t i = 0; i < std::size(kElementosResumen); ++i)
        if (kElementosResumen[i].elemento != static_cast<ElementoResumen>(i)) return false;
    return std::size(kElementosResumen) == Elementos;
}
static_assert(elementosEnSuSitio(), "kElementosResumen holds each element at its own position");

const std::vector<RutaXML>& rutasResumen() {
    static const std::vector<RutaXML> r = [] {
        std::vector<RutaXML> rutas;
        for (const ElementoDelResumen& e : kElementosResumen)
            rutas.push_back(RutaXML{QStringLiteral("Declaracion")} + QString::fromLatin1(e.ruta).split(u'/'));
        return rutas;
    }();
    return r;
}

// The result that the kind of payment follows: that of a complementary or
// rectifying return ([0685] REAUTORE), else what is left of it to pay or to
// refund once a spouse's payment is set against the other's refund ([0695]
// TCPP112 or TCNN112: the agency's dictionary has RESINGDEV hold [0670] or
// [0695]), else the return's result (RESINGDEV). None when the document has
// no such amount.
struct ResultadoDeclarado {
    QString elemento;
    Moneda importe;
};

std::optional<ResultadoDeclarado> resultadoDeclarado(const ElementosXML& e) {
    for (const ElementoResumen i : {Regularizacion, RestoAIngresar, RestoADevolver, ResultadoDeclaracion}) {
        if (e.valores[i].isEmpty()) continue;
        const std::optional<Moneda> m = importeEscrito(e.valor(i));
        if (!m) return std::nullopt;
        return ResultadoDeclarado{rutasResumen()[i].last(), *m};
    }
    return std::nullopt;
}

// "RESINGDEV (Declaracion/DatosEconomicos/Resultados/IngresoDevolucionRes)".
QString elementoEnEsquema(ElementoResumen i) {
    const RutaXML& ruta = rutasResumen()[i];
    return QStringLiteral("%1 (%2)").arg(ruta.last(), ruta.mid(0, ruta.size() - 1).join(u'/'));
}

// Why an amount element that the document has is no amount of its type in
// the agency's schema ("" when each is). Unread, the kind of payment could
// not be checked against the result, and a payment could go as a refund
// without its NRC; nor does the agency's check take it.
QString motivoImportes(const ElementosXML& e) {
    for (const ElementoDelResumen& k : kElementosResumen) {
        if (!k.importe || e.valores[k.elemento].isEmpty()) continue;
        if (QString motivo = motivoImporteEsquema(e.valor(k.elemento), *k.importe, elementoEnEsquema(k.elemento));
            !motivo.isEmpty())
            return motivo;
    }
    return {};
}

// The amount of element `i`; none when the document has none (an amount
// that is none was refused before: motivoImportes).
std::optional<Moneda> importeDe(const ElementosXML& e, ElementoResumen i) {
    if (e.valores[i].isEmpty()) return std::nullopt;
    return importeEscrito(e.valor(i));
}

// "tiene «2613.46» en el elemento RESINGDEV (Declaracion/...)".
QString tieneEn(const ElementosXML& e, ElementoResumen i) {
    return QStringLiteral("tiene %1 en el elemento %2").arg(citado(sinEspaciosXML(e.valor(i))), elementoEnEsquema(i));
}

// Why the rest of the spouses' compensation ([0695], TCPP112 or TCNN112) is
// not what the return's result ([0670], RESULTADO) leaves once the payment
// suspended ([0693], TCPP110) is taken off it, or the refund renounced
// ([0694], TCNN110) added to it, as the agency's dictionary defines it ("" when
// it is, or when the document has no such rest or no RESULTADO): any other
// rest would file another payment or refund (a hundred times the refund due).
QString motivoCompensacion(const ElementosXML& e) {
    const bool pago = !e.valores[RestoAIngresar].isEmpty();
    if ((!pago && e.valores[RestoADevolver].isEmpty()) || e.valores[ResultadoLiquidacion].isEmpty()) return {};
    const auto importe = [&](ElementoResumen i) { return importeDe(e, i).value_or(Moneda()); };
    const ElementoResumen resto = pago ? RestoAIngresar : RestoADevolver;
    const ElementoResumen parte = pago ? Suspendido : Renunciado;
    const Moneda resultado = importe(ResultadoLiquidacion);
    const Moneda debido = pago ? resultado - importe(parte) : resultado + importe(parte);
    if (importe(resto) == debido) return {};
    return tieneEn(e, resto) +
           QStringLiteral(", y lo que queda del resultado de %1 del elemento RESULTADO %2 %3 del elemento %4 es %5")
               .arg(formatearImporte(resultado, 2),
                    pago ? QStringLiteral("una vez suspendido el ingreso de") : QStringLiteral("con la renuncia a cobrar"),
                    formatearImporte(importe(parte), 2), rutasResumen()[parte].last(), formatearImporte(debido, 2));
}

// Why RESINGDEV ([0700]) is neither the return's result ([0670], RESULTADO)
// nor what is left of it once the spouses' payment and refund are set
// against each other ([0695], TCPP112 or TCNN112), which the agency's
// dictionary has it hold ("" when it is one of them, or when the document
// has no RESULTADO): 2613.46 to pay beside a RESULTADO of -2613.46 to
// refund would file one result and ask for the other.
QString motivoResultadoIngresoDevolucion(const ElementosXML& e) {
    const std::optional<Moneda> resingdev = importeDe(e, ResultadoDeclaracion);
    const std::optional<Moneda> resultado = importeDe(e, ResultadoLiquidacion);
    if (!resingdev || !resultado) return {};
    const ElementoResumen resto = e.valores[RestoAIngresar].isEmpty() ? RestoADevolver : RestoAIngresar;
    const std::optional<Moneda> queda = importeDe(e, resto);
    if (*resingdev == *resultado || (queda && *resingdev == *queda)) return {};
    QString debido = QStringLiteral("el resultado de la declaración, %1 en el elemento RESULTADO").arg(formatearImporte(*resultado, 2));
    if (queda)
        debido += QStringLiteral(", o lo que queda de él tras la compensación entre cónyuges, %1 en el elemento %2")
                      .arg(formatearImporte(*queda, 2), rutasResumen()[resto].last());
    return tieneEn(e, ResultadoDeclaracion) + QStringLiteral(", que ha de ser ") + debido;
}

// Why the result of a complementary or rectifying return ([0685], REAUTORE)
// is not the return's result ([0670]) less what was paid with the earlier
// return ([0676], REINGRE) plus what it refunded ([0677], REDEACO) ("" when
// it is, or when the document has no RESULTADO).
QString motivoRegularizacion(const ElementosXML& e) {
    const std::optional<Moneda> reautore = importeDe(e, Regularizacion);
    const std::optional<Moneda> resultado = importeDe(e, ResultadoLiquidacion);
    if (!reautore || !resultado) return {};
    const Moneda ingresado = importeDe(e, IngresadoAntes).value_or(Moneda());
    const Moneda devuelto = importeDe(e, DevueltoAntes).value_or(Moneda());
    const Moneda debido = *resultado - ingresado + devuelto;
    if (*reautore == debido) return {};
    return tieneEn(e, Regularizacion) +
           QStringLiteral(", y el resultado de %1 del elemento RESULTADO menos lo ingresado antes (%2, elemento REINGRE) "
                          "más lo devuelto antes (%3, elemento REDEACO) es %4")
               .arg(formatearImporte(*resultado, 2), formatearImporte(ingresado, 2), formatearImporte(devuelto, 2),
                    formatearImporte(debido, 2));
}

// What the document files as due, as a refusal names it: "el importe a
// ingresar es de 11,64 según el elemento TCPP112".
QString resultadoDebido(const std::optional<ResultadoDeclarado>& r) {
    if (!r) return QStringLiteral("el documento no tiene resultado");
    const Moneda m = r->importe;
    const QString que = m > 0   ? QStringLiteral("el importe a ingresar es de ") + formatearImporte(m, 2)
                        : m < 0 ? QStringLiteral("la devolución que se pide es de ") + formatearImporte(-m, 2)
                                : QStringLiteral("el resultado es de ") + formatearImporte(m, 2);
    return que + QStringLiteral(" según el elemento ") + r->elemento;
}

// Why what is paid (ING_IMPORTE, or the instalments ING_IMPORTE_PF1 and
// ING_IMPORTE_PF2) or refunded (DEV_IMPORTE) is not the result the document
// files as due (resultadoDeclarado) ("" when it is): a refund of 158335
// beside a rest of -1.583,35 would ask for a hundred times the refund due.
// The instalments add up to it; a first one alone (the second is not
// direct-debited) is no more than it.
QString motivoPagoODevolucion(const ElementosXML& e) {
    const std::optional<ResultadoDeclarado> debido = resultadoDeclarado(e);
    const Moneda m = debido ? debido->importe : Moneda();
    const auto rechazo = [&](const QString& tiene) { return tiene + QStringLiteral(", y ") + resultadoDebido(debido); };
    if (const std::optional<Moneda> ingreso = importeDe(e, Ingreso); ingreso && (!debido || *ingreso != m || m <= 0))
        return rechazo(tieneEn(e, Ingreso));
    if (const std::optional<Moneda> primero = importeDe(e, PrimerPlazo)) {
        const Moneda segundo = importeDe(e, SegundoPlazo).value_or(Moneda());
        const bool cuadra = debido && m > 0 && (segundo > 0 ? *primero + segundo == m : *primero <= m);
        if (!cuadra)
            return rechazo(segundo > 0 ? tieneEn(e, PrimerPlazo) + QStringLiteral(" y %1 en el elemento %2, que suman %3")
                                             .arg(citado(sinEspaciosXML(e.valor(SegundoPlazo))),
                                                  rutasResumen()[SegundoPlazo].last(),
                                                  formatearImporte(*primero + segundo, 2))
                                       : tieneEn(e, PrimerPlazo));
    }
    if (const std::optional<Moneda> devolucion = importeDe(e, Devolucion);
        devolucion && (!debido || *devolucion != -m || m >= 0))
        return rechazo(tieneEn(e, Devolucion));
    return {};
}

// Why the amounts of the result block do not agree with one another ("" when
// they do), which the agency would take as filed: the result to pay or to
// refund, that of a complementary return, and what is paid or refunded.
QString motivoCoherencia(const ElementosXML& e) {
    for (const QString& motivo : {motivoResultadoIngresoDevolucion(e), motivoRegularizacion(e), motivoPagoODevolucion(e)})
        if (!motivo.isEmpty()) return motivo;
    return {};
}

// Why the kind of payment `tipo` cannot go with the document's result ("" when
// it can): the agency's own letters never, the others only with a result of
// their sign, where a kind of refund or of no result on an amount to pay
// would file it without its NRC.
// "tiene «U» (Domiciliación) en el elemento TIPODECLARACION (Declaracion/DatosIngresoDevolucion)".
QString tieneTipo(const TipoDeclaracionEsquema& tipo) {
    return QStringLiteral("tiene «%1» (%2) en el elemento TIPODECLARACION (Declaracion/DatosIngresoDevolucion)")
        .arg(QLatin1Char(tipo.letra))
        .arg(tipo.titulo ? QString::fromUtf8(tipo.titulo) : QStringLiteral("reservada para la AEAT"));
}

QString motivoTipoYResultado(const TipoDeclaracionEsquema& tipo, const std::optional<ResultadoDeclarado>& resultado) {
    const QString elemento = tieneTipo(tipo) + QStringLiteral(", que dice la forma de pago");
    if (!resultado) {
        if (tipo.signo != SignoResultado::DeLaAgencia) return {};
        return elemento + QStringLiteral(", y el esquema de la AEAT reserva esa letra para la propia AEAT");
    }
    const Moneda m = resultado->importe;
    const SignoResultado signo = m > 0 ? SignoResultado::AIngresar : m < 0 ? SignoResultado::ADevolver : SignoResultado::Cero;
    if (tipo.signo == signo) return {};
    const QString importe = signo == SignoResultado::AIngresar ? QStringLiteral("a ingresar de ") + formatearImporte(m, 2)
                            : signo == SignoResultado::ADevolver ? QStringLiteral("a devolver de ") + formatearImporte(-m, 2)
                                                                  : QStringLiteral("de ") + formatearImporte(m, 2);
    return elemento + QStringLiteral(", y un resultado %1 en el elemento %2, con el que el esquema de la AEAT solo admite %3")
                          .arg(importe, resultado->elemento, tiposDeSigno(signo));
}

// "no tiene el elemento ING_CUENTACORRIENTE (Declaracion/...)", or "tiene
// vacío" it.
QString sinElemento(const ElementosXML& e, ElementoResumen i) {
    return (e.valores[i].isEmpty() ? QStringLiteral("no tiene el elemento %1") : QStringLiteral("tiene vacío el elemento %1"))
        .arg(elementoEnEsquema(i));
}

// Why the instalments or the account of a payment are not what the
// document asks of them ("" when they are): the first of two instalments is
// 60 % of the amount to pay (art. 62.2 RIRPF); a second instalment debited
// (ING_DOMICILIA_PF2 "SI") carries its amount, the 40 % left, and an account
// of its own unless the first is debited too, whose account it takes; a
// payment debited (kind "U") carries the account it is charged to. The
// agency would take a split the other way round, or a debit without an
// account, as filed.
QString motivoPlazosYCuentas(const ElementosXML& e, const TipoDeclaracionEsquema& tipo,
                             const std::optional<ResultadoDeclarado>& debido) {
    const auto falta = [&](ElementoResumen i) { return sinEspaciosXML(e.valor(i)).isEmpty(); };
    const bool domiciliado = tipo.letra == 'U';
    if (e.valores[PrimerPlazo].isEmpty()) {
        if (domiciliado && !e.valores[Ingreso].isEmpty() && falta(CuentaIngreso))
            return tieneTipo(tipo) + QStringLiteral(", que carga el pago en una cuenta, y ") + sinElemento(e, CuentaIngreso) +
                   QStringLiteral(" con la cuenta en que se carga");
        return {};
    }
    const std::optional<Moneda> primero = importeDe(e, PrimerPlazo);
    if (!debido || !primero) return {};  // what is paid was refused against the result before
    const Moneda sesenta = Redondear2(debido->importe.d() * calc::ImportesDelEjercicio().primerPlazo);
    if (*primero != sesenta)
        return tieneEn(e, PrimerPlazo) +
               QStringLiteral(", y el primero de los dos plazos es el 60 % de lo que se ingresa, %1 de los %2 del "
                              "elemento %3")
                   .arg(formatearImporte(sesenta, 2), formatearImporte(debido->importe, 2), debido->elemento);
    const bool segundo = Recortar(e.valor(DomiciliaSegundoPlazo)) == QLatin1String("SI");
    const QString domiciliaSegundo = tieneEn(e, DomiciliaSegundoPlazo) + QStringLiteral(", que domicilia el segundo plazo, y ");
    if (segundo && e.valores[SegundoPlazo].isEmpty())
        return domiciliaSegundo + sinElemento(e, SegundoPlazo) +
               QStringLiteral(" con su importe, el 40 % restante: %1").arg(formatearImporte(debido->importe - sesenta, 2));
    if (domiciliado && falta(CuentaPrimerPlazo))
        return tieneTipo(tipo) + QStringLiteral(", que carga el primer plazo en una cuenta, y ") +
               sinElemento(e, CuentaPrimerPlazo) + QStringLiteral(" con la cuenta en que se carga");
    if (segundo && !domiciliado && falta(CuentaSegundoPlazo))
        return domiciliaSegundo + sinElemento(e, CuentaSegundoPlazo) + QStringLiteral(" con la cuenta en que se carga");
    return {};
}

// Why the summary's elements cannot be read ("" when they can): a document
// not well formed, an element twice, an amount its schema type does not take.
QString motivoLectura(const ElementosXML& e) {
    if (!e.error.isEmpty()) return e.error;
    for (std::size_t i = 0; i < Elementos; ++i)
        if (e.valores[i].size() > 1) return QStringLiteral("tiene más de un elemento %1").arg(rutasResumen()[i].last());
    if (QString motivo = motivoImportes(e); !motivo.isEmpty()) return motivo;
    if (QString motivo = motivoCompensacion(e); !motivo.isEmpty()) return motivo;
    return motivoCoherencia(e);
}

// The summary of a modelo 100 document read as XML: a value only where the
// schema places it, never a text that looks like it in a comment or another
// element. A document that is not well formed, or that holds one of them
// twice, gives the reason instead.
void leerResumen100(const QString& texto, ResumenPresentacion& r) {
    const ElementosXML e = LeerElementosXML(texto, rutasResumen());
    r.error = motivoLectura(e);
    // Without its kind the way of paying is unknown, and with it whether the
    // NRC is due: the program's own documents always carry it.
    const QString tipo = Recortar(e.valor(TipoDeclaracion));
    if (r.error.isEmpty() && tipo.isEmpty())
        r.error = QStringLiteral("%1 el elemento TIPODECLARACION (Declaracion/DatosIngresoDevolucion), que dice la forma "
                                 "de pago")
                      .arg(e.valores[TipoDeclaracion].isEmpty() ? QStringLiteral("no tiene") : QStringLiteral("tiene vacío"));
    // A letter of no kind would be filed as some way of paying, without its NRC.
    const TipoDeclaracionEsquema* clase = tipoDeclaracion(tipo);
    if (r.error.isEmpty() && !clase)
        r.error = QStringLiteral("tiene %1 en el elemento TIPODECLARACION (Declaracion/DatosIngresoDevolucion), que "
                                 "dice la forma de pago y solo admite una de las letras del esquema de la AEAT (%2)")
                      .arg(citado(tipo), letrasTiposDeclaracion());
    const std::optional<ResultadoDeclarado> resultado = resultadoDeclarado(e);
    if (r.error.isEmpty()) r.error = motivoTipoYResultado(*clase, resultado);
    if (r.error.isEmpty()) r.error = motivoPlazosYCuentas(e, *clase, resultado);
    if (!r.error.isEmpty()) return;
    for (const ElementoDelResumen& k : kElementosResumen)
        if (k.mostrado && !e.valores[k.elemento].isEmpty())
            r.lecturas << rutasResumen()[k.elemento].last() + u' ' + e.valor(k.elemento).trimmed();
    r.declaracion = Recortar(e.valor(Individual)) == QLatin1String("1") ? QStringLiteral("Individual")
                                                                         : QStringLiteral("Conjunta");
    // The regularisation's result, else the first instalment, else the return's.
    QString importe = e.valor(ResultadoDeclaracion);
    if (!e.valores[PrimerPlazo].isEmpty()) importe = e.valor(PrimerPlazo);
    if (!e.valores[Regularizacion].isEmpty()) importe = e.valor(Regularizacion);
    r.importe = importeMostrado(importe);
    r.tipoPago = Recortar(e.valor(TipoDeclaracion));
}

}  // namespace

QByteArray TextoPresentado(const QByteArray& fichero) {
    QByteArray f = fichero;
    f.replace('\t', "").replace('\r', "").replace('\n', "");
    return f;
}

QString NoPresentada(const QString& motivo, const QString& fichero, const QString& guardado) {
    QString t = QStringLiteral("La declaración no se ha presentado.\r\n\r\n") + motivo;
    if (!fichero.isEmpty())
        t += QStringLiteral("\r\n\r\n") +
             (guardado.isEmpty() ? QStringLiteral("La respuesta se ha guardado en el fichero:") : guardado) +
             QStringLiteral("\r\n\r\n") + fichero;
    return t;
}

QString FormaPago(const QString& tipo, bool* pedirNrc) {
    const QString t = Recortar(tipo);
    if (pedirNrc) *pedirNrc = t == QLatin1String("I");
    if (t.isEmpty() || t == QLatin1String("U")) return QStringLiteral("Domiciliación");
    if (t == QLatin1String("I")) return QStringLiteral("Ingreso en cuenta");
    if (t == QLatin1String("N")) return QStringLiteral("(Negativa/Resultado cero)");
    if (t == QLatin1String("D")) return QStringLiteral("Solicitud de devolución");
    if (t == QLatin1String("R")) return QStringLiteral("Renuncia a la devolución");
    return t;
}

namespace {

// The summary of `texto` read as it stands.
ResumenPresentacion leerResumen(const QString& texto, Modelo modelo) {
    ResumenPresentacion r;
    r.modelo = modelo;
    if (modelo == Modelo::Renta100) {
        leerResumen100(texto, r);
    } else {
        // Positions count from the "<" of the first page record as 1.
        const qsizetype p = texto.indexOf(QLatin1String("<T71411000>"));
        const QString registro = p < 0 ? QString() : texto.mid(p);
        const QString cifras = registro.mid(90, 13);
        r.importe = cifras.size() == 13 ? importeMostrado(cifras.left(11) + u',' + cifras.mid(11)) : QString();
        r.declaracion = QStringLiteral("Individual");
        r.tipoPago = letra(registro, 104) == QLatin1String("2") ? QStringLiteral("I") : QStringLiteral("U");
        if (letra(registro, 139) == QLatin1String("1")) r.tipoPago = QStringLiteral("N");
        r.lecturas << QStringLiteral("importe ") + r.importe << QStringLiteral("pago ") + r.tipoPago;
    }
    r.formaPago = FormaPago(r.tipoPago, &r.pedirNrc);
    return r;
}

bool mismoResumen(const ResumenPresentacion& a, const ResumenPresentacion& b) {
    return a.error == b.error && a.lecturas == b.lecturas;
}

QString resumenLeido(const ResumenPresentacion& r) {
    if (!r.error.isEmpty()) return r.error;
    if (r.lecturas.isEmpty()) return QStringLiteral("ningún valor");
    QStringList l;
    for (const QString& lectura : r.lecturas)
        l << lectura.section(u' ', 0, 0) + u' ' + citadoSinComillas(lectura.section(u' ', 1));
    return l.join(QStringLiteral(", "));
}

}  // namespace

ResumenPresentacion LeerResumen(const QByteArray& fichero, Modelo modelo) {
    return leerResumen(AnsiATexto(TextoPresentado(fichero)), modelo);
}

QString MotivoResumen(const ResumenPresentacion& resumen, const QString& ruta) {
    if (resumen.error.isEmpty()) return {};
    return QStringLiteral("El fichero %1 %2: no se ha enviado.").arg(QFileInfo(ruta).fileName(), resumen.error);
}

QString ComprobarResumen(const QByteArray& fichero, Modelo modelo, const QString& ruta) {
    const ResumenPresentacion escrito = leerResumen(AnsiATexto(fichero), modelo);
    const ResumenPresentacion validado = leerResumen(AnsiATexto(PrepararFichero(fichero, modelo, true)), modelo);
    const ResumenPresentacion presentado = LeerResumen(fichero, modelo);
    // A line break or a TAB that splits a CDATA section or a record would
    // otherwise have one return confirmed and checked and another filed.
    if (!mismoResumen(escrito, validado) || !mismoResumen(escrito, presentado))
        return QStringLiteral("El fichero %1 no da el mismo resumen según se lea con o sin sus saltos de línea y "
                              "tabuladores (tal como está escrito: %2; tal como lo valida la AEAT: %3; tal como se "
                              "presenta: %4): no se ha enviado.")
            .arg(QFileInfo(ruta).fileName(), resumenLeido(escrito), resumenLeido(validado), resumenLeido(presentado));
    return MotivoResumen(presentado, ruta);
}

QString ComprobarResultado(const QByteArray& fichero, Modelo modelo, const QString& ruta) {
    if (modelo != Modelo::Renta100) return {};
    for (const QByteArray& texto : {fichero, PrepararFichero(fichero, modelo, true), TextoPresentado(fichero)})
        if (const QString motivo = motivoLectura(LeerElementosXML(AnsiATexto(texto), rutasResumen())); !motivo.isEmpty())
            return QStringLiteral("El fichero %1 %2: no se ha enviado.").arg(QFileInfo(ruta).fileName(), motivo);
    return {};
}

QString TextoResumen(const ResumenPresentacion& r) {
    return QStringList{QString::fromLatin1(kEjercicio), TextoModelo(r.modelo), r.declaracion, r.importe, r.formaPago,
                       r.pedirNrc ? QStringLiteral("?") : QString()}
        .join(QStringLiteral("\r\n"));
}

QString NrcNormalizado(const QString& nrc) { return nrc.trimmed().toUpper(); }

QString MotivoNrc(const QString& nrc) {
    const QString n = NrcNormalizado(nrc);
    if (n.isEmpty()) return QStringLiteral("Se ha de informar el valor del NRC.");
    static const QRegularExpression forma(QStringLiteral("^[A-Z0-9]{22}$"));
    if (forma.match(n).hasMatch()) return {};
    return QStringLiteral("El valor del NRC «%1» no es válido: el NRC tiene 22 caracteres, letras de la A a la Z o cifras.")
        .arg(nrc.trimmed());
}

QString CodificarF01(const QByteArray& fichero) {
    QString r;
    const QByteArray f = TextoPresentado(fichero);
    r.reserve(f.size() * 6);
    for (const char b : f)
        r += QStringLiteral("\\u00%1").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0'));
    return r;
}

QString CuerpoJSON(Modelo modelo, const QString& nrc, const QString& f01, const QString& nif, const QString& nombre) {
    const std::pair<const char*, QString> miembros[] = {
        {"MODELO", cadenaJSON(TextoModelo(modelo))},
        {"EJERCICIO", cadenaJSON(QString::fromLatin1(kEjercicio))},
        {"PERIODO", cadenaJSON(QString::fromLatin1(kPeriodo))},
        {"NRC", cadenaJSON(nrc)},
        {"IDI", cadenaJSON(QStringLiteral("ES"))},
        // Already escaped, byte by byte.
        {"F01", u'"' + f01 + u'"'},
        {"FIR", cadenaJSON(QStringLiteral("FirmaBasica"))},
        {"FIRNIF", cadenaJSON(Recortar(nif))},
        {"FIRNOMBRE", cadenaJSON(Recortar(nombre))},
    };
    QStringList partes;
    for (const auto& [nombreMiembro, valor] : miembros)
        partes << u'"' + QLatin1String(nombreMiembro) + QStringLiteral("\":") + valor;
    return u'{' + partes.join(u',') + u'}';
}

bool AeatAvisoError(const QByteArray& respuesta) { return respuesta.toLower().contains("<!doctype html"); }

RespuestaJSON TratarRespuestaJSON(const QByteArray& respuesta) {
    RespuestaJSON r;
    Json j;
    try {
        j = Json::parse(respuesta.begin(), respuesta.end());
    } catch (const Json::exception& e) {
        r.error = QString::fromUtf8(e.what());
        return r;
    }
    r.clase = ClaseRespuesta::Otra;
    if (!j.is_object() || !j.contains("respuesta") || !j["respuesta"].is_object()) return r;
    const Json& contenido = j["respuesta"];
    // The parsed answer decides: an accepted return is never taken for a
    // rejected one because a text somewhere says "errores".
    if (contenido.contains("correcta") && contenido["correcta"].is_object()) {
        TextoRespuesta t;
        t.anadir(contenido["correcta"], true);
        if (t.texto().isEmpty()) return r;
        // What the agency says beside an accepted return (its errors or
        // warnings) is kept with it and shown, never dropped.
        t.anadir(contenido, false, "correcta");
        r.clase = ClaseRespuesta::Correcta;
        r.texto = t.texto();
        r.urlPdf = t.urlPdf;
        r.observaciones = t.observaciones.join(QStringLiteral("\r\n"));
        return r;
    }
    if (contenido.contains("errores")) {
        r.clase = ClaseRespuesta::Rechazada;
        r.texto = listadoErrores(contenido);
    }
    return r;
}

ResultadoEnvio EnviarJSON(const EnvioJSON& e) {
    ResultadoEnvio r;
    const QString listado = e.fichero + QStringLiteral(".VexErrores.txt");
    QFile::remove(e.fichero);
    QFile::remove(listado);

    https::Peticion p;
    p.direccion = e.direccion;
    p.cuerpo = e.cuerpo.toUtf8();
    p.tipoContenido = e.utf8 ? "application/json;charset=UTF-8" : "application/json";
    p.identidad = e.identidad;
    p.limiteSegundos = e.limiteSegundos;
    const https::RespuestaHttps h = https::Enviar(p);
    // Whatever came that is not an accepted return stays for the user to see.
    const QString errorBruto = DirectorioTemporal() + QStringLiteral("ErrorRespuestaJSON.html");
    const auto guardarBruto = [&] {
        if (!h.cuerpo.trimmed().isEmpty() && GrabarFicheroBinario(errorBruto, h.cuerpo)) r.fichero = errorBruto;
        return r.fichero;
    };
    // An error status is shown below as the agency's; any other failure is the transfer's.
    if (!h.respondio()) {
        avisar(NoPresentada(SinRespuesta(e.direccion, h)), kTituloRespuesta);
        return r;
    }
    if (h.estado != 200) {
        avisar(NoPresentada(QStringLiteral("El servicio de presentación de la AEAT ha respondido con el estado HTTP %1.")
                                .arg(h.estado),
                            guardarBruto()),
               kTituloRespuesta);
        return r;
    }
    if (Recortar(QString::fromUtf8(h.cuerpo)).isEmpty()) {
        avisar(NoPresentada(QStringLiteral("La AEAT no ha dado ninguna respuesta.\r\nEl fichero de respuesta está vacio.")),
               kTituloRespuesta);
        return r;
    }

    // Shown only: an accepted return is still kept and logged, whatever is pressed.
    if (e.verRespuesta) avisar(QString::fromUtf8(h.cuerpo), QStringLiteral("Ver Respuesta JSON"));
    const RespuestaJSON t = TratarRespuestaJSON(h.cuerpo);
    switch (t.clase) {
    case ClaseRespuesta::Correcta:
        if (!GrabarFichero(e.fichero, t.texto))
            avisar(QStringLiteral("No se ha podido grabar la respuesta en el fichero ") + e.fichero, kInformacion);
        r.correcta = true;
        r.respuesta = t.texto;
        r.urlPdf = t.urlPdf;
        r.fichero = e.fichero;
        if (!t.observaciones.isEmpty())
            avisar(QStringLiteral("La AEAT ha aceptado la presentación con estas observaciones:\r\n\r\n") + t.observaciones,
                   kTituloRespuesta);
        if (e.abrir) abrirJustificante(t.urlPdf);
        break;
    case ClaseRespuesta::Rechazada:
        if (GrabarFichero(listado, t.texto)) r.fichero = listado;
        avisar(NoPresentada(QStringLiteral("La AEAT la ha rechazado:\r\n\r\n") + recorte(t.texto), r.fichero,
                            kErroresGuardados),
               kTituloRespuesta);
        if (e.abrir && !r.fichero.isEmpty()) AbrirFicheroTexto(listado);
        break;
    case ClaseRespuesta::Otra:
        avisar(NoPresentada(QStringLiteral("Respuesta del Servicio de la AEAT:\r\n\r\n") +
                            recorte(QString::fromUtf8(h.cuerpo))),
               kTituloRespuesta);
        break;
    case ClaseRespuesta::NoJSON:
        // The library's own words (in English) are no reason to give the user.
        if (AeatAvisoError(h.cuerpo)) {
            avisar(NoPresentada(QStringLiteral("La AEAT ha respondido con una página de error."), guardarBruto(),
                                kErroresGuardados),
                   kTituloRespuesta);
            if (e.abrir && !r.fichero.isEmpty()) AbrirFicheroTexto(errorBruto);
        } else {
            avisar(NoPresentada(QStringLiteral("La respuesta de la AEAT no se puede leer: no es un texto JSON."),
                                guardarBruto()),
                   kTituloRespuesta);
        }
        break;
    }
    return r;
}

ResultadoPresentacion PresentacionDirecta(const PeticionPresentacion& p, db::BaseDatos& aplicacion,
                                          const AccionesPresentacion& acciones) {
    ResultadoPresentacion r;
    const QByteArray fichero = p.contenido ? *p.contenido : LeerFichero(p.ruta);
    if (fichero.isEmpty()) {
        avisar(QStringLiteral("No se puede leer el fichero ") + p.ruta, kInformacion);
        return r;
    }
    const ResumenPresentacion resumen = LeerResumen(fichero, p.modelo);
    // Unread, the way of paying is unknown, and with it whether the NRC is due.
    if (const QString motivo = ComprobarResumen(fichero, p.modelo, p.ruta); !motivo.isEmpty()) {
        avisar(motivo, kInformacion);
        return r;
    }
    const std::optional<QString> nrc = acciones.confirmar(resumen);
    if (!nrc) return r;
    // The last guard before anything is sent: the callers have refused it already.
    if (const QString motivo = resumen.pedirNrc ? MotivoNrc(*nrc) : QString(); !motivo.isEmpty()) {
        avisar(motivo, kInformacion);
        return r;
    }
    https::IdentidadCliente identidad;
    if (!acciones.certificado(identidad)) return r;

    EnvioJSON envio;
    envio.direccion = DireccionServicio(Servidor::Servicios, QString::fromLatin1(kRutaPresentacion));
    if (envio.direccion.isEmpty()) return r;
    envio.cuerpo = CuerpoJSON(p.modelo, resumen.pedirNrc ? NrcNormalizado(*nrc) : QString(), CodificarF01(fichero), p.nifFirmante,
                              p.nombreFirmante);
    envio.utf8 = p.modelo == Modelo::Renta100;
    envio.fichero = DirectorioTemporal() + QStringLiteral("RespuestaJSON.Vex");
    envio.identidad = &identidad;
    r.envio = acciones.enviar ? acciones.enviar(envio) : EnviarJSON(envio);
    r.enviada = true;
    if (r.envio.correcta)
        r.guardada = GuardarModeloPresentado(aplicacion, p.codigo, TextoModelo(p.modelo), QString::fromLatin1(kPeriodo),
                                             r.envio.respuesta);
    return r;
}

}  // namespace vex::aeat
