// The stages of the liquidation of one return slot, for the driver and the
// tests. Box n means box n of the slot being liquidated.
#pragma once

#include "calc/common/ContextoCalculo.h"
#include "calc/common/Escalas.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/run/LiquidacionEstado.h"

#include <initializer_list>
#include <utility>

namespace vex::calc {

// Average rates with four decimals: T4 cuts the single-precision quotient
// times 10000; T4S reads the product back from its single-precision text
// (seven significant digits, first four characters), so 1564.99988 gives
// 0.1565 where T4 gives 0.1564.
Moneda TipoT4(double cociente);
Moneda TipoT4S(double cociente);

// One half (state or regional) of the savings scale applied to an amount.
Moneda CuotaAhorro(const EscalaAhorro& escala, Moneda importe);

// Negative amounts of earlier years: rows of `tipo` of the year (2020..2023,
// or 2025 for the four in turn) applied against `importe`, proportionally
// when it does not cover them; what is applied goes to `casilla`.
void AplicarImportesPendientes(EstadoCalculo& e, int slot, Moneda importe, int casilla, const QString& tipo,
                               int ejercicio);
// Earlier general losses (box 25) and this year's listed losses (box 258)
// against the compensable share of box 65.
void CompensarPerdidasPendientes(EstadoCalculo& e, int slot);

// Netting of the spouses' balances of one kind in the joint return; answers
// the declarant's and the spouse's sums as they were before any change.
std::pair<Moneda, Moneda> NetearSaldosConyuges(EstadoCalculo& e, int slot, const QString& clave);

class LiquidacionSlot {
public:
    LiquidacionSlot(ContextoCalculo& ctx, EtapasLiquidacion& etapas, int slot, const QString& codigo,
                    Modalidad modalidad, int& estadoPasada);

    void Bases();             // bases, reductions and minimums
    void Cuotas();            // scales, full quotas of both bases, total quotas
    void DeduccionesCuota();  // deductions of the quota and regional total (box 188)
    // Net quota, result and the figures kept for the next pass. The joint
    // quota of the EU-residents deduction travels from slot to slot.
    void CuotaLiquida(Moneda& cuotaConjuntaClaseX);

    Moneda& c(int casilla) { return ctx_.estado.Casillas(casilla, slot_); }
    // TotalesPersona record of this slot's person for the bases stage:
    // 0 joint return, 1 declarant, 2 anybody else.
    int personaTotales() const;

    Escalas escalas;
    Moneda cuotaIntegra;               // box 49 once the quotas are known
    int saldosConjuntaRepartidos = 0;  // SaldosConjuntaRepartidos

private:
    // Quota of an amount under the state ("E") or regional ("A") scale,
    // leaving the bracket in boxes 178, 176, 177 and 175.
    Moneda cuotaEscala(const QString& clase, Moneda importe, bool excesoNoNegativo = false);
    // The steps of Bases(), in their order.
    void marcaPatrimonio();
    void saldoRendimientosAhorro();
    void miembrosSlot(Moneda& otrasRentas, int& discapacidad, bool& asistencia, bool& movilidad);
    void gastosTrabajo(bool movilidad, int discapacidad, bool asistencia);
    Moneda sumaMiembros(const TablaMiembroMoneda& tabla) const;
    void reduccionTrabajo(Moneda otrasRentas);
    void actividades();
    void saldosGeneralYAhorro();
    void compensacionAhorro();
    void pendientesAhorro();
    void gananciasGenerales();
    void saldosConyugesConjunta();
    void basesImponibles();
    void reduccionConjunta();
    void baseLiquidableAhorro();
    void minimoPersonalFamiliar();
    Moneda suma(std::initializer_list<int> casillas);
    void inicioActividad();
    void compensarConLista(Moneda importe, bool soloSaldosI);
    void cuotaGeneral();
    void cuotasAhorro();
    // The steps of DeduccionesCuota(), in their order.
    void ceutaMelilla();
    // The liquidable base the limits of donations and heritage works take.
    Moneda baseLiquidableGravada();
    void patrimonioHistorico();
    void donativos();
    void sumasDonativos(Moneda& p, Moneda& o);
    void limiteDonativosAB(Moneda p);
    void basesDonativos();
    void limiteDonativosResto(Moneda o);
    void deduccionesDonativos();
    void mitadesDonativos();
    void ajustesAutonomicos();
    void alquilerTransitorio();
    void empresasNuevas();
    void vehiculoElectrico();
    void etapaAutonomicaFinal();
    void inversionesEmpresariales();
    void deduccionesCanarias();
    void reservaCanarias(const DeduccionesCanarias& canarias);
    void activosFijosNuevos(const DeduccionesCanarias& canarias);
    Moneda parteBaseActividades();
    void bienesCorporales(const DeduccionesCanarias& canarias, double mitad);
    void totalesAutonomicos();
    // The steps of CuotaLiquida(), in their order.
    void bonificacionVentasBaleares();
    void cuotasLiquidas();
    void residentesUnionEuropea(Moneda cuotaConjuntaClaseX);
    void cuotaDiferencial();
    void obligacionDeclarar();
    void deduccionesFamiliaAnticipadas();
    void ascendienteSeparadoYFamiliaNumerosa();
    void resultado(Moneda& cuotaConjuntaClaseX);
    void patrimonioIndividual();
    void guardarConjunta(Moneda& cuotaConjuntaClaseX);
    void guardarIndividual();
    // The steps of guardarIndividual(), in their order.
    void repeticionValenciana();
    void rentasDelMiembro();
    void arrastresDelConyuge(int p);
    void totalesDeLaPersona(TotalPersona& t);
    void totalesRegionales(TotalPersona& t);
    void importesDeComunidad(TotalPersona& t);
    void totalesDeActividades(TotalPersona& t);
    Moneda rendimientosActividadPositivos();

    ContextoCalculo& ctx_;
    EstadoCalculo& e_;
    EtapasLiquidacion& etapas_;
    int slot_;
    QString codigo_;
    Modalidad modalidad_;
    int& estadoPasada_;
    Comunidad comunidad_;
};

}  // namespace vex::calc
