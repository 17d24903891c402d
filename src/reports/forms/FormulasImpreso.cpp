#include "reports/forms/FormulasImpreso.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "records/Calculadora.h"
#include "reports/forms/FuncionesImpreso.h"
#include "reports/forms/ImpresoInt.h"

namespace vex::impresos {

namespace {

// The program's year, as the defaults "E" write it.
constexpr char kEjercicio[] = "2025";
// The person expressions that a holder's family row answers.
const QStringList kExpresionesTitular = {QStringLiteral("Nif"), QStringLiteral("Apellido1"),
                                         QStringLiteral("Apellido2"), QStringLiteral("Nombre"),
                                         QStringLiteral("Apellido1+@ +Apellido2+@, +Nombre")};

bool enBlanco(const CasillaImpreso& c) { return Recortar(TextoCasilla(c)).isEmpty(); }

// The expression and the chain (without mark) of "expr|chain".
std::pair<QString, QString> partirExpresion(const QString& expresion) {
    const qsizetype barra = expresion.indexOf(u'|');
    if (barra < 0) return {expresion, QString()};
    return {expresion.left(barra), expresion.mid(barra + 1)};
}

QString cortar(const QString& texto, int numCar) { return numCar > 0 ? texto.left(numCar) : texto; }

// The value of a default (D=) at `momento`.
std::optional<QString> valorDefecto(const Impreso& im, const CasillaImpreso& c, const QString& cuerpo, Momento m) {
    const QChar clase = cuerpo.isEmpty() ? QChar() : cuerpo.at(0);
    const bool edicion = m == Momento::Edicion;
    const auto salvoEscrito = [&](const QString& valor) -> QString {
        return edicion && !enBlanco(c) ? TextoCasilla(c) : valor;
    };
    switch (clase.unicode()) {
    case u'T': return im.tipo;
    case u'M': return salvoEscrito(NombreMes(im.hoy.month()));
    case u'D': return salvoEscrito(QString::number(im.hoy.day()));
    case u'E': {
        const QString anio = TextoEjercicio(cuerpo.size() > 1 ? cuerpo.at(1) : QChar(), im.hoy);
        if (m == Momento::Pasada && !enBlanco(c)) return std::nullopt;
        return salvoEscrito(anio);
    }
    case u'X':
        if (m == Momento::Inicializacion) return std::nullopt;
        return EvaluarCondicionImpreso(im, cuerpo);
    case u'%': {
        if (m == Momento::Inicializacion) return std::nullopt;
        const Moneda p = PorcentajeCasilla(im, cuerpo, c);
        if (!edicion) return TextoCalculadora(p.d());
        // Shown as a whole number, nothing for zero.
        const QString entero = formatearImporte(p, 0, false);
        return entero == QLatin1String("0") || entero == QLatin1String("-0") ? QString() : entero;
    }
    default:
        if (m == Momento::Pasada && !enBlanco(c)) return std::nullopt;
        return salvoEscrito(cuerpo);
    }
}

std::optional<QString> valorPersona(const Impreso& im, const CasillaImpreso& c, const QString& expresion, Momento m,
                                    bool presentando) {
    const bool conCadena = expresion.contains(u'|');
    switch (m) {
    case Momento::Carga:
    case Momento::Inicializacion: return DatosTitularImpreso(im, c.numCar, expresion);
    case Momento::Pasada:
        if (!enBlanco(c) && !conCadena) return std::nullopt;
        return DatosTitularImpreso(im, c.numCar, expresion);
    case Momento::Edicion:
        if (presentando && (enBlanco(c) || conCadena)) return DatosTitularImpreso(im, c.numCar, expresion);
        return TextoCasilla(c);
    }
    return std::nullopt;
}

bool esFuncionTexto(const QString& cuerpo) {
    return cuerpo.startsWith(QLatin1String("000")) || cuerpo.startsWith(QLatin1String("099"));
}

template <typename F>
void recorrerCasillas(HojaImpreso& h, int desde, F&& f) {
    for (int t = desde; t < MaxTab; ++t) {
        CasillaImpreso& c = h.casillas[static_cast<std::size_t>(t)];
        if (!c.tipada()) break;
        f(c);
    }
}

}  // namespace

Formula LeerFormula(const QString& texto) {
    Formula f;
    if (texto.size() < 2) return f;
    switch (texto.at(0).unicode()) {
    case u'F': f.clase = ClaseFormula::Aritmetica; break;
    case u'E': f.clase = ClaseFormula::Funcion; break;
    case u'C': f.clase = ClaseFormula::Persona; break;
    case u'D': f.clase = ClaseFormula::Defecto; break;
    default: return f;
    }
    f.cuerpo = texto.mid(2);
    return f;
}

Formula FormulaDe(const Impreso& impreso, const CasillaImpreso& casilla) {
    return LeerFormula(impreso.formula(casilla));
}

double EvaluarFormulaImpreso(const Impreso& im, const QString& cuerpo) {
    const bool noNegativo = cuerpo.startsWith(u'N');
    double valor = 0;
    ClaseCasilla ultima = ClaseCasilla::Vacia;
    for (qsizetype i = noNegativo ? 1 : 0; i + 6 <= cuerpo.size(); i += 6) {
        const QString ref = cuerpo.mid(i + 1, 5);
        const CasillaImpreso* c = im.casilla(ref);
        const double n = c ? c->numero : 0.0;
        ultima = c ? c->clase() : ClaseCasilla::Vacia;
        switch (cuerpo.at(i).unicode()) {
        case u'+': valor += n; break;
        case u'-': valor -= n; break;
        case u'*': valor *= n; break;
        case u'%': valor = valor * n / 100; break;
        default: break;
        }
    }
    if (noNegativo && valor < 0) valor = 0;
    if (ultima == ClaseCasilla::Decimal || ultima == ClaseCasilla::Cuatro) return valor;
    return Redondear2(valor).d();
}

QString EvaluarCondicionImpreso(const Impreso& im, const QString& cadena) {
    if (cadena.isEmpty()) return QStringLiteral(" ");
    const QString marca = cadena.left(1);
    for (const QString& prueba : cadena.mid(1).split(u'|')) {
        const QString ref = prueba.left(5);
        const QChar letra = prueba.size() > 5 ? prueba.at(5) : QChar();
        bool cumple = false;
        switch (letra.unicode()) {
        case u'X': cumple = !Recortar(im.texto(ref)).isEmpty(); break;
        case u'B': cumple = Recortar(im.texto(ref)).isEmpty(); break;
        case u'P': cumple = im.numero(ref) > 0; break;
        case u'N': cumple = im.numero(ref) < 0; break;
        case u'0': cumple = im.numero(ref) == 0; break;
        case u'D': cumple = im.numero(ref) != 0; break;
        default: break;
        }
        if (!cumple) return QStringLiteral(" ");
    }
    return marca;
}

QString TextoEjercicio(QChar clase, const QDate& hoy) {
    if (clase == u'S') return QString::number(hoy.year());
    if (clase == u'0') return QString::fromLatin1(kEjercicio);
    if (clase < u'1' || clase > u'9') return {};
    const QString blancos(clase.unicode() - u'0', u' ');
    QStringList digitos;
    for (const char d : std::string_view(kEjercicio)) digitos << QString(QLatin1Char(d));
    return digitos.join(blancos);
}

Moneda PorcentajeCasilla(const Impreso& im, const QString& cuerpo, const CasillaImpreso& destino) {
    double factor = 0;
    if (!leerImporte(cuerpo.mid(7), &factor)) factor = 0;
    Moneda r(im.numero(cuerpo.mid(1, 5)) * factor);
    if (cuerpo.mid(6, 1) == QLatin1String("N") && r < 0) r = Moneda();
    return destino.clase() == ClaseCasilla::Cuatro ? r : Redondear2(r);
}

QString CasillaBanco(const Impreso& im, const QString& cuerpo) {
    const QStringList partes = cuerpo.split(u',');
    if (cuerpo.startsWith(QLatin1String("000"))) return im.texto(partes.value(1));
    if (EvaluarCondicionImpreso(im, QLatin1Char('*') + partes.value(1)) != QLatin1String("*")) return {};
    return im.texto(partes.value(2));
}

QString ValorDatosPersonaImpreso(const Impreso& im, int numCar, const QString& expresion) {
    const auto [expr, cadena] = partirExpresion(expresion);
    if (!cadena.isEmpty() && EvaluarCondicionImpreso(im, QLatin1Char('*') + cadena) != QLatin1String("*")) return {};
    QString valor;
    for (const QString& parte : expr.split(u'+'))
        valor += parte.startsWith(u'@') ? parte.mid(1) : TextoColumna(im.personas.contribuyente, parte);
    return cortar(valor, numCar);
}

QString DatosTitularImpreso(const Impreso& im, int numCar, const QString& expresion) {
    const QString declarante = ValorDatosPersonaImpreso(im, numCar, expresion);
    const int cual = static_cast<int>(kExpresionesTitular.indexOf(expresion));
    if (!im.tipoEsTitular() || im.titular() == calc::Persona::Declarante || cual < 0 || im.personas.titular.empty())
        return declarante;
    const db::FilaLeida& fila = im.personas.titular.back();
    if (cual < 4) return TextoColumna(fila, expresion);
    return TextoColumna(fila, QStringLiteral("Apellido1")) + QLatin1Char(' ') +
           TextoColumna(fila, QStringLiteral("Apellido2")) + QLatin1Char(' ') + TextoColumna(fila, QStringLiteral("Nombre"));
}

QString ExpresionPersonaCasilla(const Impreso& im, const CasillaImpreso& c) {
    const Formula f = FormulaDe(im, c);
    return f.clase == ClaseFormula::Persona ? f.cuerpo : QString();
}

std::optional<QString> ValorDato(const Impreso& im, const CasillaImpreso& c, Momento m, bool presentando) {
    const Formula f = FormulaDe(im, c);
    if (f.clase == ClaseFormula::Defecto) return valorDefecto(im, c, f.cuerpo, m);
    if (f.clase == ClaseFormula::Persona) return valorPersona(im, c, f.cuerpo, m, presentando);
    return std::nullopt;
}

void ValorInicialCasilla(const Impreso& im, CasillaImpreso& c) {
    c.numero = 0;
    c.texto.clear();
    const std::optional<QString> v = ValorDato(im, c, Momento::Carga);
    if (!v) return;
    if (EsTextual(c.clase())) {
        c.texto = *v;
        return;
    }
    double n = 0;
    c.numero = leerImporte(*v, &n) ? n : 0.0;
}

QString TextoEdicion(const Impreso& im, const CasillaImpreso& c, bool presentando) {
    const Formula f = FormulaDe(im, c);
    switch (f.clase) {
    case ClaseFormula::Ninguna: {
        const ClaseCasilla k = c.clase();
        if (k == ClaseCasilla::Importe || k == ClaseCasilla::Positivo) return formatearImporte(c.numero, 2, false);
        return TextoCasilla(c);
    }
    case ClaseFormula::Defecto:
    case ClaseFormula::Persona: return ValorDato(im, c, Momento::Edicion, presentando).value_or(TextoCasilla(c));
    case ClaseFormula::Aritmetica:
    case ClaseFormula::Funcion: break;
    }
    // Computed boxes show their own text.
    return TextoCasilla(c);
}

void RecalcularImpreso(Impreso& im, int hoja, int tab) {
    for (int h = std::max(hoja, 1); h <= im.numeroHojas(); ++h) {
        recorrerCasillas(*im.hoja(h), h == hoja ? std::max(tab, 0) : 0, [&](CasillaImpreso& c) {
            if (c.formula < 0) return;
            const Formula f = FormulaDe(im, c);
            switch (f.clase) {
            case ClaseFormula::Aritmetica: c.numero = EvaluarFormulaImpreso(im, f.cuerpo); break;
            case ClaseFormula::Funcion:
                if (esFuncionTexto(f.cuerpo)) {
                    c.texto = CasillaBanco(im, f.cuerpo);
                } else {
                    const double r = EvaluarFuncionImpreso(im, f.cuerpo);
                    c.numero = r;
                }
                break;
            case ClaseFormula::Persona:
            case ClaseFormula::Defecto:
                if (const std::optional<QString> v = ValorDato(im, c, Momento::Pasada)) AsignarValorCasilla(c, *v);
                break;
            case ClaseFormula::Ninguna: break;
            }
        });
    }
}

void PropagarDatoPersona(Impreso& im, const QString& expresion, const QString& valor) {
    if (expresion.isEmpty() || expresion.contains(u'+')) return;
    for (HojaImpreso& h : im.hojas)
        recorrerCasillas(h, 0, [&](CasillaImpreso& c) {
            if (ExpresionPersonaCasilla(im, c) == expresion) AsignarValorCasilla(c, valor);
        });
}

void InicializarHoja(Impreso& im, int hoja) {
    HojaImpreso* h = im.hoja(hoja);
    if (!h) return;
    recorrerCasillas(*h, 0, [&](CasillaImpreso& c) {
        c.numero = 0;
        c.texto.clear();
        if (const std::optional<QString> v = ValorDato(im, c, Momento::Inicializacion)) AsignarValorCasilla(c, *v);
    });
    RecalcularImpreso(im, hoja + 1, 0);
}

}  // namespace vex::impresos
