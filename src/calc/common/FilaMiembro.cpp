#include "calc/common/FilaMiembro.h"

#include "calc/common/ContextoContribuyente.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/Fila.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/common/Persona.h"

#include "datamodel/ListasValores.h"
#include "datamodel/ValoresAdmitidos.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <optional>

namespace vex::calc {

namespace {

constexpr int kMayoriaDeEdad = 18;
// OtrasFiliaciones of "2-Hijo incapacitado mayor de edad" and of "1-Por
// razón de tutela o acogimiento".
constexpr char kLetraHijoIncapacitado[] = "2";
constexpr char kLetraTutelaOAcogimiento[] = "1";

// A member row that could hold a row of a child's digit that no member files
// under: a son or daughter (the digit's choice names a child, «Hijo 2»; an
// ascendant or «Otros» is none) living in the year who files under no digit
// of her own, which her rows would carry.
bool puedeSerTitular(const Fila& m) {
    if (m.primeraLetra(QStringLiteral("Parentesco")) != QLatin1String("H")) return false;
    const QString digito = m.primeraLetra(QStringLiteral("ImprimeRenta"));
    if (digito > QLatin1String("0") && digito < QLatin1String("9")) return false;
    const QDate muerte = FechaMiembro(m, QStringLiteral("FechaFallecimiento"));
    return !muerte.isValid() || muerte.year() >= EjercicioFiscal;
}

}  // namespace

bool EnTutelaOAcogimiento(const Fila& f) {
    return f.primeraLetra(QStringLiteral("OtrasFiliaciones")) == QLatin1String(kLetraTutelaOAcogimiento);
}

QDate FechaMiembro(const Fila& f, const QString& columna) {
    return FechaDeFila(f, QStringLiteral("MiembrosUF"), columna);
}

bool HijoDeLaUnidadFamiliar(const Fila& f) {
    if (f.primeraLetra(QStringLiteral("Parentesco")) != QLatin1String("H")) return false;
    if (EnTutelaOAcogimiento(f)) return false;
    // "La determinación de los miembros de la unidad familiar se realizará
    // atendiendo a la situación existente el día 31 de diciembre".
    QDate dia(EjercicioFiscal, 12, 31);
    if (const QDate muerte = FechaMiembro(f, QStringLiteral("FechaFallecimiento")); muerte.isValid() && muerte < dia)
        dia = muerte;
    const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
    int edad = 0;
    if (nacimiento.isValid()) {
        const bool antesDelCumpleanos = nacimiento.month() > dia.month() ||
                                        (nacimiento.month() == dia.month() && nacimiento.day() > dia.day());
        edad = dia.year() - nacimiento.year() - (antesDelCumpleanos ? 1 : 0);
    }
    return edad < kMayoriaDeEdad || f.primeraLetra(QStringLiteral("OtrasFiliaciones")) == QLatin1String(kLetraHijoIncapacitado);
}

bool HijoDeLaUnidadFamiliar(const Fila& f, const ContextoContribuyente& k) {
    // Every member row is tested here: the filiation is read only for a partner's.
    if (k.parejaDeHecho() && PersonaFila::deTexto(f.texto(QStringLiteral("Perceptor"))) == Persona::Conyuge) return false;
    return HijoDeLaUnidadFamiliar(f);
}

QString EleccionPresentarRenta(const QString& letra) {
    const QStringList lista =
        ListaValores(ListaDeColumna(QStringLiteral("MiembrosUF"), QStringLiteral("ImprimeRenta"))).split(u'|');
    for (qsizetype i = 1; i < lista.size(); i += 2)
        if (LetraDeValor(lista[i]) == letra) return lista[i - 1];
    return {};
}

TitularDeUnHijo TitularDeUnDigito(const std::vector<Fila>& miembros, const QString& letra,
                                  const ContextoContribuyente& k, std::vector<Fila>* hijos) {
    if (PersonaFila::deLetra(letra) != Persona::Miembro || EleccionPresentarRenta(letra).isEmpty())
        return TitularDeUnHijo::SinEleccion;
    const auto presenta = [&](const Fila& m) { return m.primeraLetra(QStringLiteral("ImprimeRenta")) == letra; };
    if (const auto suya = std::find_if(miembros.begin(), miembros.end(), presenta); suya != miembros.end())
        return HijoDeLaUnidadFamiliar(*suya, k) ? TitularDeUnHijo::MiembroDeLaUnidad : TitularDeUnHijo::MiembroFuera;
    std::vector<Fila> posibles;
    std::copy_if(miembros.begin(), miembros.end(), std::back_inserter(posibles), puedeSerTitular);
    const auto deLaUnidad = [&](const Fila& m) { return HijoDeLaUnidadFamiliar(m, k); };
    const TitularDeUnHijo t = posibles.empty() ? TitularDeUnHijo::SinHijoPosible
                              : std::all_of(posibles.begin(), posibles.end(), deLaUnidad)
                                  ? TitularDeUnHijo::HijoDeLaUnidad
                                  : TitularDeUnHijo::HijoFueraDeLaUnidad;
    if (hijos) *hijos = std::move(posibles);
    return t;
}

bool DetieneElCalculo(TitularDeUnHijo t) {
    return t == TitularDeUnHijo::MiembroFuera || t == TitularDeUnHijo::SinHijoPosible ||
           t == TitularDeUnHijo::HijoFueraDeLaUnidad;
}

std::optional<PersonaFila> AplicaMaternidadPorSexo(const QString& sexoDeclarante, bool hayConyuge,
                                                   const QString& sexoConyuge, const PersonaFila& filiacion) {
    const bool delDeclarante = !(filiacion == Persona::Conyuge);
    const bool delConyuge = !(filiacion == Persona::Declarante);
    // The answer for sexes all known ("" the spouse there is none of).
    const auto regla = [&](const QString& d, const QString& c) {
        const bool mismoSexo = d == c;
        if (delDeclarante && (mismoSexo || d == QLatin1String("M"))) return PersonaFila::declarante();
        if (delConyuge && (c == QLatin1String("M") || (mismoSexo && !c.isEmpty()))) return PersonaFila::conyuge();
        return PersonaFila();
    };
    const QStringList ambos = {QStringLiteral("H"), QStringLiteral("M")};
    const QStringList declarante = sexoDeclarante.isEmpty() ? ambos : QStringList{sexoDeclarante};
    const QStringList conyuge = !hayConyuge ? QStringList{QString()} : sexoConyuge.isEmpty() ? ambos : QStringList{sexoConyuge};
    // What the sexes not chosen could be must not change it.
    std::optional<PersonaFila> unica;
    for (const QString& d : declarante)
        for (const QString& c : conyuge) {
            const PersonaFila r = regla(d, c);
            if (unica && !(*unica == r)) return std::nullopt;
            unica = r;
        }
    return unica;
}

}  // namespace vex::calc
