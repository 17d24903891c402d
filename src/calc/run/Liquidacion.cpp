// Liquidation of a code: the walk over the return slots, the net quota and
// the result of each slot, the figures kept for the next pass, the requests
// for a further pass and the storing of the returns.
#include "calc/run/Liquidacion.h"

#include "calc/common/ParadasCalculo.h"

#include "calc/common/ImportesEjercicio.h"
#include "calc/common/RentasObligacion.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/LiquidacionInt.h"
#include "calc/run/ResultadosCalculo.h"
#include "db/ReportarError.h"

#include <cmath>
#include <functional>
#include <utility>

namespace vex::calc {

namespace {

const QString kProcedimiento = QStringLiteral("Procedimiento Acumular Importes");

// A stage failed and the user did not retry it: the liquidation ends and
// nothing of the code is stored in this pass.
struct AbandonoLiquidacion {};

// Runs a stage of another part; a failure is reported once, repeated while
// the user retries and otherwise ends the liquidation. A stop of the code
// goes on to the pass.
void llamar(EstadoCalculo& e, const std::function<void()>& paso) {
    int respuesta = -1;
    const bool ok = ConReintentoCalculo(QString(), kProcedimiento, QString(), paso, &respuesta);
    if (respuesta != -1) e.UltimaRespuestaError = respuesta;
    if (!ok) throw AbandonoLiquidacion{};
}

// The stages of a liquidation given none: they change nothing.
EtapasLiquidacion& etapasVacias() {
    static EtapasLiquidacion v;
    return v;
}

// The stages provided from outside, each run through `llamar`.
class EtapasProtegidas : public EtapasLiquidacion {
public:
    EtapasProtegidas(EstadoCalculo& e, EtapasLiquidacion& base) : e_(e), base_(base) {}
    void ReduccionRendimientosActividades(ContextoCalculo& c, Moneda& m, int s, int casilla) override {
        llamar(e_, [&] { base_.ReduccionRendimientosActividades(c, m, s, casilla); });
    }
    void ReduccionInicioActividad(ContextoCalculo& c, int s, int p) override {
        llamar(e_, [&] { base_.ReduccionInicioActividad(c, s, p); });
    }
    void CalcularPensiones(ContextoCalculo& c, int s, Modalidad m, const QString& k) override {
        llamar(e_, [&] { base_.CalcularPensiones(c, s, m, k); });
    }
    void CompensarBases(ContextoCalculo& c, int s, Modalidad m, const QString& k) override {
        llamar(e_, [&] { base_.CompensarBases(c, s, m, k); });
    }
    void DeduccionEstatalArrastre(ContextoCalculo& c, int s, Modalidad m, const QString& k) override {
        llamar(e_, [&] { base_.DeduccionEstatalArrastre(c, s, m, k); });
    }
    void AplicarDeduccionInversion(ContextoCalculo& c, int s, Moneda q, int f, Moneda& a, int t) override {
        llamar(e_, [&] { base_.AplicarDeduccionInversion(c, s, q, f, a, t); });
    }
    void LimiteTipoMedio(ContextoCalculo& c, int s) override {
        llamar(e_, [&] { base_.LimiteTipoMedio(c, s); });
    }
    void CalcularResultadoDeclaracion(ContextoCalculo& c, int s, Modalidad m) override {
        llamar(e_, [&] { base_.CalcularResultadoDeclaracion(c, s, m); });
    }
    void DetallarSaldosNegativos(ContextoCalculo& c, int s, Modalidad m, const QString& k, int r) override {
        llamar(e_, [&] { base_.DetallarSaldosNegativos(c, s, m, k, r); });
    }

private:
    EstadoCalculo& e_;
    EtapasLiquidacion& base_;
};

// The workers of the regional and wealth subsystems, run through `llamar`.
class AutonomicosProtegidos : public TrabajadoresAutonomicos {
public:
    AutonomicosProtegidos(EstadoCalculo& e, TrabajadoresAutonomicos& base) : e_(e), base_(base) {}
    void RepartirDeduccionesAutonomicas(ContextoCalculo& c, const Fila& f, Modalidad m) override {
        base_.RepartirDeduccionesAutonomicas(c, f, m);
    }
    void AjustesComunidad(ContextoCalculo& c, int& s, Comunidad k, Modalidad m) override {
        llamar(e_, [&] { base_.AjustesComunidad(c, s, k, m); });
    }
    void CalcularAutonomiasPrevio(ContextoCalculo& c, int s, Comunidad k, Modalidad m) override {
        llamar(e_, [&] { base_.CalcularAutonomiasPrevio(c, s, k, m); });
    }
    void CalcularAutonomiaAndalucia(ContextoCalculo& c, int s, Comunidad k, int p, Modalidad m) override {
        llamar(e_, [&] { base_.CalcularAutonomiaAndalucia(c, s, k, p, m); });
    }
    void CalcularAutonomiaIllesBalears(ContextoCalculo& c, int s, Comunidad k, int p, Modalidad m) override {
        llamar(e_, [&] { base_.CalcularAutonomiaIllesBalears(c, s, k, p, m); });
    }
    void CalcularAutonomiaAragonAsturiasCanarias(ContextoCalculo& c, int s, Comunidad k, Modalidad m) override {
        llamar(e_, [&] { base_.CalcularAutonomiaAragonAsturiasCanarias(c, s, k, m); });
    }
    void CalcularAutonomiasGeneral(ContextoCalculo& c, int s, Comunidad k, int p, Modalidad m) override {
        llamar(e_, [&] { base_.CalcularAutonomiasGeneral(c, s, k, p, m); });
    }

private:
    EstadoCalculo& e_;
    TrabajadoresAutonomicos& base_;
};

class Liquidacion : public TrabajadoresLiquidacion {
public:
    explicit Liquidacion(std::shared_ptr<EtapasLiquidacion> etapas) : etapas_(std::move(etapas)) {}
    void AcumularImportes(ContextoCalculo& ctx, const QString& codigo, Modalidad modalidad, int& estado) override {
        const FinLiquidacion fin =
            calc::AcumularImportes(ctx, etapas_ ? *etapas_ : etapasVacias(), codigo, modalidad, estado);
        if (fin == FinLiquidacion::Abandonada)
            ctx.estado.fallarCodigo(QStringLiteral("No se ha completado la liquidación del código %1.").arg(codigo));
    }
    void CalcularReduccionesBase(ContextoCalculo& ctx, const Fila& fila, int slot, double coeficiente) override {
        calc::CalcularReduccionesBase(ctx.estado, fila, slot, coeficiente);
    }
    void CalcularPendientes(ContextoCalculo& ctx, const Fila& fila, int slot, const PersonaFila& titular) override {
        calc::CalcularPendientes(ctx.estado, fila, slot, titular);
    }
    void GrabarHojaAuxiliar(ContextoCalculo& ctx, int slot, const QString& codigo) override {
        calc::GrabarHojaAuxiliar(ctx, slot, codigo);
    }

private:
    std::shared_ptr<EtapasLiquidacion> etapas_;
};

bool enLista(Comunidad comunidad, std::initializer_list<Comunidad> lista) {
    for (Comunidad c : lista)
        if (c == comunidad) return true;
    return false;
}

}  // namespace

LiquidacionSlot::LiquidacionSlot(ContextoCalculo& ctx, EtapasLiquidacion& etapas, int slot,
                                 const QString& codigo, Modalidad modalidad, int& estadoPasada)
    : ctx_(ctx),
      e_(ctx.estado),
      etapas_(etapas),
      slot_(slot),
      codigo_(codigo),
      modalidad_(modalidad),
      estadoPasada_(estadoPasada),
      comunidad_(ctx.estado.ComunidadDeclaracion(slot)) {}

void LiquidacionSlot::CuotaLiquida(Moneda& cuotaConjuntaClaseX) {
    bonificacionVentasBaleares();
    cuotasLiquidas();
    residentesUnionEuropea(cuotaConjuntaClaseX);
    cuotaDiferencial();
    obligacionDeclarar();
    deduccionesFamiliaAnticipadas();
    ascendienteSeparadoYFamiliaNumerosa();
    resultado(cuotaConjuntaClaseX);
    if (e_.esConjunta(slot_)) {
        c(136) = 2;
        guardarConjunta(cuotaConjuntaClaseX);
        return;
    }
    patrimonioIndividual();
    guardarIndividual();
}

// The bonus on the sales of corporal goods produced in the Illes Balears, in
// halves: each rate on the part of the quota of the general base that its
// sales' yields stand for among the return's yields. The parts at the
// increased rate go first, as the couple may choose, and no part goes beyond
// what the ones before left of the quota.
void LiquidacionSlot::bonificacionVentasBaleares() {
    const double mitad = e_.Constantes.importes->deducciones.partePorTramo;
    const DeduccionesFila& legal = e_.Constantes.importes->deduccionesFila;
    const Moneda rendimientos = suma({5, 17, 22, 121, 40, 6, 8, 26, 12});
    if (!(c(3336) > 0 && rendimientos > 0)) return;
    const Moneda cuota = c(705) + c(706);
    const Moneda plantilla = e_.VentasBalearesPlantilla[slot_];
    const std::pair<Moneda, double> ventasPorTipo[] = {{plantilla, legal.ventaBienesBalearesPlantilla},
                                                       {c(3336) - plantilla, legal.ventaBienesBaleares}};
    Moneda restante = cuota;
    Moneda bonificacion;
    for (const auto& [ventas, tipo] : ventasPorTipo) {
        if (!(ventas > 0)) continue;
        const Moneda parte = minimo(Redondear2(cuota / rendimientos * ventas), restante);
        restante -= parte;
        bonificacion += Redondear2(parte * tipo);
    }
    // In cents, the state half rounded and the regional half the rest: the
    // document files each half as it files every amount, and the two it
    // files add up to the bonus, as the net quotas [0585] and [0586] add up
    // to [0587].
    c(3338) = Redondear2(bonificacion * mitad);
    c(3339) = bonificacion - c(3338);
}

// Net quotas, state and regional.
void LiquidacionSlot::cuotasLiquidas() {
    c(83) = suma({69, 1191, 1193, 1112, 75, 73, 1197, 737, 502});
    c(83) += suma({1183, 1192, 1195, 1113, 76, 74, 1198, 3338, 3339, 3309, 3316});

    c(44) = c(43) - suma({1191, 1193, 68, 70, 494, 67, 1112, 73, 75, 1197, 737, 71, 2899, 3309, 3316, 3338});
    c(46) = c(48) - suma({1192, 1195, 1188, 1181, 495, 1190, 1113, 74, 76, 1198, 502, 188, 3339});
    c(44) = noNegativo(c(44));
    c(46) = noNegativo(c(46));
}

// Deduction of residents of the European Union.
void LiquidacionSlot::residentesUnionEuropea(Moneda cuotaConjuntaClaseX) {
    const double mitad = e_.Constantes.importes->deducciones.partePorTramo;
    if (!e_.esConjunta(slot_)) {
        if (cuotaConjuntaClaseX > 0) {
            c(1909) = c(44) + c(46);
            c(1911) = cuotaConjuntaClaseX;
        }
        const Moneda propias = c(44) + c(46);
        c(1912) = c(1909) + c(1910) - c(1911);
        if (c(1912) > 0) {
            // The difference is shared among the unit's resident taxpayers
            // by their net quotas (the agency's manual, Parte 1, chapter 16,
            // don A and his son C): a return whose own fall short of the
            // residents' quotas typed takes its share.
            c(1913) = propias < c(1909) ? Redondear2(c(1912) * propias / c(1909)) : c(1912);
            if (c(1909) + c(1910) > 0) {
                const double parte = c(1910) / (c(1909) + c(1910));
                const Moneda propia = Redondear2(parte * c(1913));
                c(1914) = Redondear2((c(1913) - propia) * mitad) + propia;
                c(1915) = Redondear2((c(1913) - propia) * mitad);
            }
        } else {
            for (int n : {1912, 1913, 1914, 1915, 1557, 1558}) c(n) = Moneda();
        }
        c(44) -= c(1914);
        c(46) -= c(1915);
    }
}

// Increased net quota, average-rate limit, differential quota.
void LiquidacionSlot::cuotaDiferencial() {
    c(1228) = c(44) + suma({1222, 1223, 86, 87});
    c(1229) = c(46) + suma({1224, 1225, 1226, 1227, 3010});
    c(84) = c(1228) + c(1229);
    etapas_.LimiteTipoMedio(ctx_, slot_);
    if (c(84) < c(85)) c(85) = c(84);
    c(88) = noNegativo(c(84) - c(85) - c(1230) - c(498) - c(1213));
    c(97) = suma({89, 91, 47, 92, 802, 680, 406, 407, 93, 449, 94, 96, 564, 34});
    c(11) = c(88) - c(97);
}

// Filing obligation: the adviser's mark of a return not due (box 1158)
// stays only while each person of the return, in a joint one each member
// apart, keeps within the limits of art. 96 LIRPF, and while the return
// neither takes the transitional deduction for the habitual dwelling (DT
// 18ª.3 LIRPF) nor lowers its base by a reduction of art. 51, 53 or 54
// (art. 96.4 LIRPF, art. 61.1 RIRPF), which oblige to file in any case.
void LiquidacionSlot::obligacionDeclarar() {
    const ObligacionDeclarar& limites = e_.Constantes.importes->obligacionDeclarar;
    for (int m = 1; m <= 7 && !e_.MiembrosDeclaracion(m, slot_).vacia(); ++m)
        if (!DentroDeLimitesObligacion(e_.RentasObligacionMiembro(m, slot_), limites)) c(1158) = Moneda();
    // The dwelling deduction's state and regional parts; the reductions of
    // the schemes and the insurance, of the spouse's scheme, of the schemes
    // of persons with a disability and of protected estates.
    if (suma({69, 1183}) > 0 || suma({28, 195, 42, 694}) > 0) c(1158) = Moneda();
    if (c(1158) == 1 && c(11) > 0) c(11) = Moneda();
}

// Family deductions paid in advance.
void LiquidacionSlot::deduccionesFamiliaAnticipadas() {
    const ContextoContribuyente& cx = e_.Contexto;
    if (c(2012) > 0) {
        const TitularDeclaracion persona = e_.personaSlot(slot_);
        auto quitar = [&] {
            if (c(2327) == 0)
                for (int n : {2008, 2009, 2010, 2011, 2012, 2326}) c(n) = Moneda();
            else
                for (int n : {2012, 2326}) c(n) = Moneda();
        };
        const Moneda rentasMaximas = e_.Constantes.importes->rentasMaximas.conyugeDiscapacidad;
        if (persona == Persona::Declarante && cx.DiscapacidadConyuge > 32 &&
            e_.TotalesPersona[2].RentasAnuales > rentasMaximas)
            quitar();
        else if (persona == Persona::Conyuge && cx.DiscapacidadDeclarante > 32 &&
                 e_.TotalesPersona[1].RentasAnuales > rentasMaximas)
            quitar();
        if (c(2012) == 0) {
            c(2326) = Moneda();
            if (c(2013) == 0)
                for (int n : {2008, 2009, 2010, 2011, 2327}) c(n) = Moneda();
        }
    }
}

// The deduction of an ascendant separated or without marriage with two
// children and the large family's "son incompatibles entre sí" (art. 81 bis
// LIRPF; Manual práctico de Renta 2024, Parte 1, p. 1513): which one to
// keep is the taxpayer's choice, so the adviser is told.
void LiquidacionSlot::ascendienteSeparadoYFamiliaNumerosa() {
    if (c(414) > 0 && c(397) > 0)
        e_.avisar(QStringLiteral("ATENCIÓN - La deducción por ascendiente separado legalmente o sin vínculo "
                                 "matrimonial con dos hijos y la deducción por familia numerosa son incompatibles "
                                 "entre sí (art. 81 bis de la Ley 35/2006): aplique solo una de ellas."));
}

// Result.
void LiquidacionSlot::resultado(Moneda& cuotaConjuntaClaseX) {
    const double mitad = e_.Constantes.importes->deducciones.partePorTramo;
    c(98) = c(11) - c(496) + c(630) - c(1552) - c(393) + c(394) - c(395) + c(396) - c(2012) + c(2013) - c(397) +
            c(398) - c(414) + c(415) + c(1646) + c(1648);
    c(90) = c(98);
    if (c(1837) > 0 || c(3559) > 0) etapas_.CalcularResultadoDeclaracion(ctx_, slot_, modalidad_);
    c(199) = 1;
    if (comunidad_ >= Comunidad::Andalucia && comunidad_ <= Comunidad::Valencia) {
        c(1680) = c(1229);
        c(1681) = Redondear2((c(85) + c(1230) + c(498)) * mitad);
        c(1684) = noNegativo(c(1229) - c(1681) - c(1683));
    }
    etapas_.DetallarSaldosNegativos(ctx_, slot_, modalidad_, codigo_, saldosConjuntaRepartidos);
    if (e_.PendienteClaseX.isEmpty()) cuotaConjuntaClaseX = Moneda();
}

// Wealth tax of an individual return.
void LiquidacionSlot::patrimonioIndividual() {
    const ContextoContribuyente& cx = e_.Contexto;
    QString bandera = QStringLiteral("N");
    Comunidad comunidadPatrimonio = e_.ComunidadPatrimonio(slot_);
    int slot = slot_;
    TrabajadoresCapital& capital = *ctx_.trabajadores.capital;
    llamar(e_, [&] {
        capital.LiquidacionPatrimonio(ctx_, slot, cx.ForzarPatrimonioDeclarante, cx.ImprimePatrimonioConyuge,
                                      cuotaIntegra, bandera, modalidad_, comunidadPatrimonio);
    });
}

void LiquidacionSlot::guardarConjunta(Moneda& cuotaConjuntaClaseX) {
    TotalPersona& t = e_.TotalesPersona[0];
    t.Casilla190 = c(190);
    if (enLista(comunidad_, {Comunidad::Valencia, Comunidad::CastillaLeon, Comunidad::Asturias, Comunidad::Galicia,
                             Comunidad::Madrid}) &&
        e_.PeticionesRepeticion.Bandera1 == 0) {
        t.Casilla1726 = c(1726);
        t.Casilla184 = c(184);
        if (comunidad_ == Comunidad::CastillaLeon) t.ImporteAutonomicoA = c(2592);
    }
    cuotaConjuntaClaseX = e_.PendienteClaseX.isEmpty() ? Moneda() : c(44) + c(46);
    t.Casilla684 = c(684);
    t.Casilla42 = c(42);
    t.Casilla694 = c(694);
    t.Casilla682 = c(682);
    t.Casilla1441 = c(1441);
    e_.RendimientoActividadPrevio[0] = c(2805);
    t.RendimientosActividadPositivos = rendimientosActividadPositivos();
    if (e_.PersonasDeclaracion[1] == Persona::Declarante) e_.Casillas(182, 1) = c(182);
    if (e_.PersonasDeclaracion[2] == Persona::Conyuge) e_.Casillas(182, 2) = c(182);
    t.Casilla1121 = c(1121);
}

void LiquidacionSlot::guardarIndividual() {
    const TitularDeclaracion persona = e_.personaSlot(slot_);
    const int p = persona == Persona::Declarante ? 1 : persona == Persona::Conyuge ? 2 : 3;
    const bool primeraVez = e_.PeticionesRepeticion.Bandera1 == 0;
    if (p == 2 && comunidad_ == Comunidad::Valencia) repeticionValenciana();
    e_.RendimientoActividadPrevio[p] = c(2805);
    if (persona == Persona::Miembro) rentasDelMiembro();
    if (p <= 2) arrastresDelConyuge(p);
    TotalPersona& t = e_.TotalesPersona[p];
    totalesDeLaPersona(t);
    if (primeraVez) {
        totalesRegionales(t);
        importesDeComunidad(t);
    }
    totalesDeActividades(t);
}

// The spouse's Valencian income, and the further pass its box 1537 asks
// for when it changed from the declarant's.
void LiquidacionSlot::repeticionValenciana() {
    e_.TotalesPersona[2].RentasValencia = suma({10, 1626, 19, 130});
    const Moneda anterior = e_.Casillas(1537, slot_ - 1);
    if (c(1537) > 0 && anterior < 10) e_.PeticionesRepeticion.Contador = 2;
    if (c(1537) < 10 && anterior > 0) e_.PeticionesRepeticion.Contador = 1;
}

// A member's income for the tests of arts. 58 to 61 LIRPF: her net yields
// before their reductions but art. 18's, so the bases with art. 20's
// reduction given back.
void LiquidacionSlot::rentasDelMiembro() {
    e_.RentasDeclaracionMiembro[std::llround(c(1000).d())] = c(190) + c(103);
}

// What the declarant's (1) or the spouse's (2) own return carries into the
// next pass, and its liquidable base. Only they carry amounts.
void LiquidacionSlot::arrastresDelConyuge(int p) {
    if (modalidad_ != Modalidad::Individual) {
        if (c(32) <= 0 && suma({604, 613, 1630, 1513}) > 0) {
            e_.ArrastresPasada[0][p] = c(132);
            e_.ArrastresPasada[1][p] = c(695);
        }
        if (c(125) < 0) e_.ArrastresPasada[2][p] = -c(125);
    }
    e_.BaseLiquidableIndividual[p] = c(167);
}

// The person's totals that every pass keeps.
void LiquidacionSlot::totalesDeLaPersona(TotalPersona& t) {
    if (c(32) > 0) t.Casilla32 = c(32);
    t.Casilla246 = c(246);
    t.Casilla3193 = static_cast<int>(c(3193).d());
    t.Casilla1121 = c(1121);
    t.Casilla167 = c(167);
    t.Casilla38 = c(38);
    t.Casilla18 = c(18);
    t.Casilla129 = c(129);
    t.Casilla894 = c(894);
    t.Casilla1809 = c(1809);
    t.RendimientosTotales = suma({123, 1628, 557, 555, 40, 2818});
    t.RendimientosNetos = c(65) + c(700);
    t.Casilla190 = c(190);
    if (c(1414) > 0) {
        t.Casilla1128 = c(1128);
        t.Casilla1434 = c(1434);
        t.Casilla1414 = c(1414);
        t.Casilla1428 = c(1428);
    }
    t.Casilla1780 = c(1780);
}

// The figures of the first pass that the regional stages of the next one
// read, in the communities that read them or with family deductions paid
// in advance.
void LiquidacionSlot::totalesRegionales(TotalPersona& t) {
    const bool adelantoFamilia =
        e_.Casillas(2012, 0) > 0 || e_.Casillas(2012, 1) > 0 || e_.Casillas(2012, 2) > 0;
    const bool guardaRegional =
        enLista(comunidad_, {Comunidad::Valencia, Comunidad::Asturias, Comunidad::CastillaLeon, Comunidad::Cataluna,
                             Comunidad::Extremadura, Comunidad::Galicia, Comunidad::Madrid});
    if (!guardaRegional && !adelantoFamilia) return;
    t.Casilla1441 = c(1441);
    t.Casilla1726 = c(1726);
    t.Casilla184 = c(184);
    t.ImporteAutonomicoB = c(659);
    t.ImporteObrasEjercicioIndividual = c(1567);
    t.RendimientosBase = suma({123, 1628, 557, 555, 40});
    t.ImporteAutonomicoC = c(1798);
    t.RentasAnuales = suma({13, 779, 103, 65, 1085, 1088}) - c(1086) - c(1089);
    t.ImporteAutonomicoA = comunidad_ == Comunidad::Extremadura ? c(440) : c(1294) > 0 ? c(1294) : c(1138);
    if (t.Casilla1188 == 0) t.Casilla1188 = c(1188);
}

// The amounts of the first pass that one community's stage reads.
void LiquidacionSlot::importesDeComunidad(TotalPersona& t) {
    if (comunidad_ == Comunidad::CastillaLeon && c(1644) > 0) {
        if (e_.TotalesPersona[0].ImporteAutonomicoA == 0) e_.TotalesPersona[0].ImporteAutonomicoA = c(2592);
        t.ImporteAutonomicoA = c(2592) != 0 ? c(2592) : Moneda(1);
    }
    if (comunidad_ == Comunidad::Aragon && c(2018) > 0) t.ImporteAutonomicoC = c(2018);
    if (comunidad_ == Comunidad::Canarias && suma({1476, 1574, 712}) > 0) {
        t.RendimientosBase = c(1476);
        t.ImporteAutonomicoB = c(1574);
        t.ImporteAutonomicoC = c(712);
    }
    if (comunidad_ == Comunidad::Canarias && c(827) > 0) t.Casilla827 = c(827);
    if (comunidad_ == Comunidad::IllesBalears && c(1072) > 0) t.ImporteAutonomicoC = c(1072);
    if (comunidad_ == Comunidad::Cantabria && c(1414) > 0) {
        t.ImporteAutonomicoC = c(1414);
        t.Casilla190 = c(190);
    }
}

// The activities' yields and reductions of the return.
void LiquidacionSlot::totalesDeActividades(TotalPersona& t) {
    t.RendimientosActividadPositivos = rendimientosActividadPositivos();
    t.Casilla558 = c(558);
    t.Casilla556 = c(556);
    t.Casilla554 = c(554);
    t.RendimientosDirectaOtros = c(1628) + c(40);
}

// The sum of the activities' yields that are positive.
Moneda LiquidacionSlot::rendimientosActividadPositivos() {
    Moneda positivos;
    for (int n : {1301, 557, 555, 40})
        if (c(n) > 0) positivos += c(n);
    return positivos;
}

// ---------------------------------------------------------------------------

FinLiquidacion AcumularImportes(ContextoCalculo& ctx, EtapasLiquidacion& etapas, const QString& codigo,
                                Modalidad modalidad, int& estadoPasada) {
    EstadoCalculo& e = ctx.estado;
    EtapasProtegidas protegidas(e, etapas);
    // The regional stages are run through the same handler for the length of
    // the liquidation.
    std::shared_ptr<TrabajadoresAutonomicos> autonomicos = ctx.trabajadores.autonomicos;
    ctx.trabajadores.autonomicos = std::make_shared<AutonomicosProtegidos>(e, *autonomicos);
    struct Restaurar {
        ContextoCalculo& ctx;
        std::shared_ptr<TrabajadoresAutonomicos> original;
        ~Restaurar() { ctx.trabajadores.autonomicos = original; }
    } restaurar{ctx, autonomicos};

    QString bandera = QStringLiteral("N");
    Moneda cuotaIntegra;
    Moneda cuotaConjuntaClaseX;
    try {
        for (int slot = 0; slot < NumeroSlots && e.hayDeclaracion(slot); ++slot) {
            LiquidacionSlot liq(ctx, protegidas, slot, codigo, modalidad, estadoPasada);
            liq.Bases();
            liq.Cuotas();
            liq.DeduccionesCuota();
            liq.CuotaLiquida(cuotaConjuntaClaseX);
            cuotaIntegra = liq.cuotaIntegra;
        }
    } catch (const AbandonoLiquidacion&) {
        return FinLiquidacion::Abandonada;
    }

    if (e.RecalculoFinal == 0) {
        PeticionRepeticion& pr = e.PeticionesRepeticion;
        auto conValor = [&](int lista) {
            return e.ArrastresPasada[lista][1] != SinValorArrastre || e.ArrastresPasada[lista][2] != SinValorArrastre;
        };
        bool comunidadConRepeticion = false;
        for (int slot = 0; slot < NumeroSlots && e.hayDeclaracion(slot); ++slot) {
            const Comunidad comunidad = e.ComunidadDeclaracion(slot);
            if ((comunidad >= Comunidad::Andalucia && comunidad <= Comunidad::Murcia) || comunidad == Comunidad::Valencia)
                comunidadConRepeticion = true;
        }
        const bool adelantoFamilia =
            e.Casillas(2012, 0) > 0 || e.Casillas(2012, 1) > 0 || e.Casillas(2012, 2) > 0;
        bool repetir = false;
        if (pr.Bandera2 == 0 && conValor(0)) repetir = true;
        else if (pr.Bandera2 == 0 && conValor(2)) repetir = true;
        else if (pr.Bandera1 == 0 &&
                 (comunidadConRepeticion || e.TotalesPersona[2].RentasValencia > 0 || adelantoFamilia))
            repetir = true;
        if (repetir) {
            pr.Bandera1 = -1;
            pr.Bandera2 = -1;
            return FinLiquidacion::Repeticion;
        }
    }

    if (!GrabarResultados(ctx, codigo, modalidad, bandera, cuotaIntegra, e.Contexto.ComunidadCalculo))
        return FinLiquidacion::Abandonada;
    return FinLiquidacion::Grabada;
}

std::shared_ptr<TrabajadoresLiquidacion> crearLiquidacion(std::shared_ptr<EtapasLiquidacion> etapas) {
    return std::make_shared<Liquidacion>(std::move(etapas));
}

}  // namespace vex::calc
