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

// A holder whose share the joint return leaves out: a spouse who died in
// the year (arts. 13 and 14.4 LIRPF), the declarant's registered partner and
// a member with a return of her own who is no part of the family unit (art.
// 82 LIRPF).
bool fueraDeLaConjunta(const EstadoCalculo& e, const QString& letra) {
    if (letra == LetraTitular(TitularDeclaracion::conyuge()))
        return e.Contexto.FallecimientoConyuge.isValid() || e.Contexto.parejaDeHecho();
    return letra.size() == 1 && letra.at(0).isDigit() && e.MiembrosFueraDeLaUnidad.contains(letra);
}

// The joint return's part of a row: a row of one of them and somebody of the
// unit is half the other's; a row of nobody ("." twice) stays whole, as in
// the individual returns, but the declarant's half of a registered couple's.
double parteDeLaUnidad(const EstadoCalculo& e, const QString& a, const QString& b) {
    const bool fueraA = fueraDeLaConjunta(e, a);
    const bool fueraB = fueraDeLaConjunta(e, b);
    const QString nadie = QStringLiteral(".");
    if (a == nadie && b == nadie && e.Contexto.parejaDeHecho()) return 0.5;
    if (!fueraA && !fueraB) return 1.0;
    if (fueraA && fueraB) return 0.0;
    return (fueraA ? b : a) == QLatin1String(".") ? 0.0 : 0.5;
}

}  // namespace

double CoeficientePerceptor(const EstadoCalculo& e, const QString& letra1, const QString& letra2, int slot) {
    const bool conjunta = e.ClasesDeclaracion[slot] == ClaseDeclaracion::Conjunta;
    if (conjunta && !e.Contexto.FallecimientoConyuge.isValid() && !e.Contexto.parejaDeHecho() &&
        e.MiembrosFueraDeLaUnidad.isEmpty())
        return 1.0;
    const QString a = LetraPerceptor(letra1);
    // A second holder who is the first again holds nothing more: the row is
    // the first's alone.
    const QString b = MismoTitular(letra1, letra2) ? QStringLiteral(".") : LetraPerceptor(letra2);
    if (conjunta) return parteDeLaUnidad(e, a, b);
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
