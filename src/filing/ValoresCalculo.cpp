#include "filing/ValoresCalculo.h"

#include "calc/common/AyudaTerceras.h"

namespace vex::presentacion {

ValoresCalculo ValoresCalculo::desde(const calc::ResultadoCodigo& codigo) {
    const calc::ContextoContribuyente& k = codigo.contexto;
    ValoresCalculo v;
    v.PendienteClaseX = codigo.pendienteClaseX;
    v.HayConyuge = k.ConyugeVivo ? -1 : 0;
    v.ConyugeRegistrado = k.ConyugeInformado ? -1 : 0;
    v.HayCompensacionConyuges = k.CompensacionConyugesCalculo ? -1 : 0;
    v.LetraEstadoCivil = k.EstadoCivilDeclarante;
    v.NifCalculoDeclarante = k.NifDeclaranteCalculo;
    v.NifCalculoConyuge = k.NifConyugeCalculo;
    v.SexoCalculoDeclarante = k.SexoDeclarante;
    v.SexoCalculoConyuge = k.SexoConyuge;
    v.DiscapacidadCalculoDeclarante = k.DiscapacidadDeclarante;
    v.DiscapacidadCalculoConyuge = k.DiscapacidadConyuge;
    v.EntidadDeclarante = {k.NifEmpleadorDeclarante, k.EntidadDeclarante, k.NoResidenteDeclarante};
    v.EntidadConyuge = {k.NifEmpleadorConyuge, k.EntidadConyuge, k.NoResidenteConyuge};
    v.MiembrosFueraDeLaUnidad = codigo.miembrosFueraDeLaUnidad;
    v.ConyugeNoContribuyente = k.conyugeNoContribuyente();
    v.ParejaDeHecho = k.parejaDeHecho();
    v.AyudaTercerasEnEmpleo = k.AyudaTercerasEnEmpleo;
    v.FallecimientoConyuge = k.FallecimientoConyuge;
    v.FallecimientoDeclarante = k.FinPeriodoDeclarante;
    v.MarcasHijos = codigo.marcasHijos;
    return v;
}

bool ValoresCalculo::fueraDeLaUnidad(const calc::TitularDeclaracion& t) const {
    return calc::FueraDeLaUnidad(t, ParejaDeHecho, MiembrosFueraDeLaUnidad);
}

bool ValoresCalculo::ayudaTerceras(const QString& registro, const calc::PersonaFila& quien) const {
    return calc::AyudaTerceras(registro == u"Sí", quien, AyudaTercerasEnEmpleo);
}

calc::MarcasDescendiente ValoresCalculo::marcasHijo(qint64 contador) const {
    const auto i = MarcasHijos.find(contador);
    return i != MarcasHijos.end() ? i->second : calc::MarcasDescendiente{};
}

ValoresCalculo ValoresCalculo::paraLaDeclaracion(const calc::TitularDeclaracion& t) const {
    ValoresCalculo v = *this;
    if (t.conjunta() && ParejaDeHecho) v.HayConyuge = v.ConyugeRegistrado = 0;
    return v;
}

}  // namespace vex::presentacion
