#include "calc/common/FilaMiembro.h"

#include "calc/common/ContextoContribuyente.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/Fila.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/common/Persona.h"

namespace vex::calc {

namespace {

constexpr int kMayoriaDeEdad = 18;
// OtrasFiliaciones of "2-Hijo incapacitado mayor de edad" and of "1-Por
// razón de tutela o acogimiento".
constexpr char kLetraHijoIncapacitado[] = "2";
constexpr char kLetraTutelaOAcogimiento[] = "1";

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

}  // namespace vex::calc
