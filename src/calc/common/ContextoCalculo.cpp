#include "calc/common/ContextoCalculo.h"

#include "db/BaseDatos.h"

namespace vex::calc {

void Trabajadores::completar() {
    if (!renta) renta = std::make_shared<TrabajadoresRenta>();
    if (!liquidacion) liquidacion = std::make_shared<TrabajadoresLiquidacion>();
    if (!capital) capital = std::make_shared<TrabajadoresCapital>();
    if (!autonomicos) autonomicos = std::make_shared<TrabajadoresAutonomicos>();
}

ContextoCalculo::ContextoCalculo(EstadoCalculo& e, BasesCalculo b, Trabajadores t)
    : estado(e), bases(b), trabajadores(std::move(t)) {
    trabajadores.completar();
}

ContextoCalculo::~ContextoCalculo() = default;

namespace {

// The joint return of the survivors of a spouse who died in the year leaves
// out the deceased's share: "los restantes miembros podrán optar por la
// tributación conjunta, pero sin incluir las rentas del fallecido" (Manual
// práctico de Renta 2024, Parte 1, p. 182; arts. 13 and 14.4 LIRPF). A row
// of hers and his is half hers; a row of both spouses ("." twice) stays
// hers whole, as in her own return.
double parteSinConyugeFallecido(const QString& a, const QString& b) {
    const QString c = LetraTitular(TitularDeclaracion::conyuge());
    if (a != c && b != c) return 1.0;
    const QString otro = a == c ? b : a;
    return otro == QLatin1String(".") ? 0.0 : 0.5;
}

}  // namespace

double CoeficientePerceptor(const EstadoCalculo& e, const QString& letra1, const QString& letra2, int slot) {
    const bool conjunta = e.ClasesDeclaracion[slot] == ClaseDeclaracion::Conjunta;
    if (conjunta && !e.Contexto.FallecimientoConyuge.isValid()) return 1.0;
    const QString a = LetraPerceptor(letra1);
    // A second holder who is the first again holds nothing more: the row is
    // the first's alone.
    const QString b = MismoTitular(letra1, letra2) ? QStringLiteral(".") : LetraPerceptor(letra2);
    if (conjunta) return parteSinConyugeFallecido(a, b);
    const TitularDeclaracion persona = e.PersonasDeclaracion[slot];
    if (a == QLatin1String(".") && b == QLatin1String(".")) {
        if (!e.Contexto.ConyugeVivo && persona == Persona::Declarante) return 1.0;
        if (e.Contexto.ConyugeVivo && (persona == Persona::Declarante || persona == Persona::Conyuge))
            return 0.5;
        return 0.0;
    }
    if (LetraTitular(persona) == a || LetraTitular(persona) == b) {
        const bool unoSolo = (a == QLatin1String(".")) != (b == QLatin1String("."));
        return unoSolo ? 1.0 : 0.5;
    }
    return 0.0;
}

}  // namespace vex::calc
