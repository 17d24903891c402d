#include "calc/common/Persona.h"

#include "base/Textos.h"
#include "calc/common/ParadasCalculo.h"

namespace vex::calc {

bool FueraDeLaUnidad(const TitularDeclaracion& t, bool parejaDeHecho, const QString& miembrosFuera) {
    if (t == Persona::Conyuge) return parejaDeHecho;
    return t == Persona::Miembro && miembrosFuera.contains(QString::number(t.digito()));
}

QString LetraTitular(const TitularDeclaracion& t) {
    if (t.conjunta()) return QString();
    switch (*t.persona()) {
    case Persona::Declarante: return QStringLiteral("D");
    case Persona::Conyuge: return QStringLiteral("C");
    case Persona::Miembro: return QString::number(t.digito());
    }
    return QString();
}

TitularDeclaracion TitularDeLetra(const QString& letra) {
    const QString l = letra.trimmed();
    if (l.isEmpty()) return TitularDeclaracion();
    if (l == QLatin1String("D")) return TitularDeclaracion::declarante();
    if (l == QLatin1String("C")) return TitularDeclaracion::conyuge();
    if (l.size() == 1 && l[0] >= QLatin1Char('1') && l[0] <= QLatin1Char('8'))
        return TitularDeclaracion::miembro(l[0].digitValue());
    DetenerCodigo(QStringLiteral("La persona \"%1\" no es el declarante, el cónyuge ni un miembro de la unidad familiar.")
                      .arg(letra));
}

PersonaFila PersonaFila::deLetra(const QString& letra) {
    PersonaFila p;
    p.letra_ = letra;
    if (letra == QLatin1String("D")) p.persona_ = Persona::Declarante;
    else if (letra == QLatin1String("C")) p.persona_ = Persona::Conyuge;
    else if (letra.size() == 1 && letra[0] >= QLatin1Char('0') && letra[0] <= QLatin1Char('9'))
        p.persona_ = Persona::Miembro;
    return p;
}

PersonaFila PersonaFila::deTexto(const QString& texto) { return deLetra(LetraDeValor(texto)); }

PersonaFila PersonaFila::declarante() { return deLetra(QStringLiteral("D")); }
PersonaFila PersonaFila::conyuge() { return deLetra(QStringLiteral("C")); }
PersonaFila PersonaFila::miembro(int digito) { return deLetra(QString::number(digito)); }
PersonaFila PersonaFila::de(const TitularDeclaracion& t) { return deLetra(LetraTitular(t)); }
PersonaFila PersonaFila::de(Persona p) { return p == Persona::Conyuge ? conyuge() : declarante(); }

int PersonaFila::digito() const { return persona_ == Persona::Miembro ? letra_[0].digitValue() : -1; }

QString LetraPerceptor(const QString& titular) {
    const QString l = LetraDeValor(titular);
    return l.trimmed().isEmpty() ? QStringLiteral(".") : l;
}

bool MismoTitular(const QString& titular1, const QString& titular2) {
    const QString a = LetraPerceptor(titular1);
    return a != QLatin1String(".") && a == LetraPerceptor(titular2);
}

Modalidad ModalidadDeLetra(const QString& letra) {
    if (letra == QLatin1String(" ")) return Modalidad::SinDefinir;
    if (letra == QLatin1String("C")) return Modalidad::Conjunta;
    if (letra == QLatin1String("I")) return Modalidad::Individual;
    if (letra == QLatin1String("s")) return Modalidad::HijosMayores;
    return Modalidad::Otra;
}

Modalidad ModalidadDeTributacion(const QString& tributacion) {
    const QString letra = LetraDeValor(tributacion);
    return letra.isEmpty() ? Modalidad::SinDefinir : ModalidadDeLetra(letra);
}

}  // namespace vex::calc
