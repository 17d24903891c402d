// ContextoCalculo: what every calculation routine is handed: the state of the
// run, the open databases and the shared table recordsets, and the workers of
// the other calculation subsystems reached through interfaces.
//
// The workers are seams: each interface has empty default bodies, so a
// subsystem whose worker a run is not given (the tests give only the workers
// they look at) adds nothing to the returns. A worker reports a
// failure by throwing (db::ErrorBD for the database, ErrorCalculo otherwise);
// the pass reports it, repeats the row on a lock the user retries, and
// otherwise stops the code's calculation and marks it not calculated.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/ValoresFila.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vex::db {
class Recordset;
}  // namespace vex::db

namespace vex::calc {

struct ContextoCalculo;
// The rows read for the code being calculated (calc/run).
struct LecturasCodigo;

// Personal situation, employment and business income, constant tables.
class TrabajadoresRenta {
public:
    virtual ~TrabajadoresRenta() = default;
    // Once per run, before the first code.
    virtual void CargarTablasConstantes(ContextoCalculo&) {}
    // Opens the person's return slots and fills its personal boxes. The
    // modality comes back changed when the worker settles it ("s" -> "I").
    virtual void CalculoPContribuyentes(ContextoCalculo&, Modalidad& /*modalidad*/, Persona /*persona*/,
                                        int /*anoNacimiento*/, int /*discapacidad*/,
                                        const QString& /*ayudaTercerasPersonas*/, const QString& /*marcaCumpleanos*/,
                                        Comunidad /*comunidad*/, const QString& /*normativa*/,
                                        const QString& /*caracterPatrimonio*/, const QString& /*minusvaliaPsiquica*/) {}
    virtual void CalculoMiembrosUnidadFamiliar(ContextoCalculo&, const Fila&, int /*edad*/, const QString& /*titular*/,
                                               int /*digitoMiembro*/, int /*slot*/, EstadoCivil /*estadoCivil*/,
                                               int /*fallecido*/, const QString& /*codigo*/, Modalidad /*modalidad*/) {}
    virtual void LeerOtrosMiembrosUF(ContextoCalculo&, const Fila&, Modalidad /*modalidad*/) {}
    // Employment income: may move a joint row to a scratch slot (4 to 6),
    // raising the joint-detail flag; gives the slot back unchanged.
    virtual void CalculoRendimientosTrabajo(ContextoCalculo&, int& /*slot*/, double /*coeficiente*/, const Fila&,
                                            int& /*detalleConjunta*/) {}
    virtual void CalculoTransparenciaFiscal(ContextoCalculo&, const Fila&, int& /*slot*/, double /*coeficiente*/) {}
    virtual void CalculoActDirectas(ContextoCalculo&, const Fila&, int& /*slot*/, double /*coeficiente*/,
                                    Modalidad /*modalidad*/) {}
    virtual void LeerActModulos(ContextoCalculo&, const Fila&, const QString& /*codigo*/, Modalidad /*modalidad*/) {}
    // Every agrarian row of the pass, before the first is computed: what
    // the rows of each holder add up to (the small-company index).
    virtual void SumarAgrarias(ContextoCalculo&, const Fila&) {}
    virtual void LeerAgrarias(ContextoCalculo&, const Fila&, const QString& /*codigo*/, Modalidad /*modalidad*/) {}
};

// The liquidation of a code and the row workers of the run's own subsystem.
class TrabajadoresLiquidacion {
public:
    virtual ~TrabajadoresLiquidacion() = default;
    // Liquidates every slot; stores the returns (GrabarResultados) unless it
    // asks for a further pass.
    virtual void AcumularImportes(ContextoCalculo&, const QString& /*codigo*/, Modalidad /*modalidad*/,
                                  int& /*estado*/) {}
    virtual void CalcularReduccionesBase(ContextoCalculo&, const Fila&, int /*slot*/, double /*coeficiente*/) {}
    virtual void CalcularPendientes(ContextoCalculo&, const Fila&, int /*slot*/, const PersonaFila& /*perceptor*/) {}
    // Stores the annex line that `slot` announces in its box 1200 (the
    // result store's GrabarHojaAuxiliar), for the row readers that walk the
    // slots themselves.
    virtual void GrabarHojaAuxiliar(ContextoCalculo&, int /*slot*/, const QString& /*codigo*/) {}
};

// Capital income, capital gains, quota deductions and wealth tax.
class TrabajadoresCapital {
public:
    virtual ~TrabajadoresCapital() = default;
    virtual void CalculoCapitalMobiliario(ContextoCalculo&, int& /*slotDestino*/, double /*coeficiente*/, const Fila&,
                                          int /*slotFila*/, int /*cero*/, const QString& /*titular*/) {}
    virtual void CalculoCapitalInmobiliario(ContextoCalculo&, int& /*slot*/, double /*coeficiente*/, const Fila&,
                                            Modalidad /*modalidad*/) {}
    // After the last row of the category queries of a pass.
    virtual void CerrarCapitalInmobiliario(ContextoCalculo&) {}
    virtual void CalculoGananciasPatrimoniales(ContextoCalculo&, const Fila&, int& /*slot*/, double /*coeficiente*/,
                                               Moneda& /*limiteDT9*/, Moneda& /*limiteVitalicias*/, int /*slot2*/,
                                               const TitularDeclaracion& /*titular*/, Modalidad /*modalidad*/,
                                               const QString& /*codigo*/) {}
    // What the same call of CalculoGananciasPatrimoniales uses of the two
    // limits, lowered in place, with nothing posted.
    virtual void LimitesGananciasPatrimoniales(ContextoCalculo&, const Fila&, double /*coeficiente*/,
                                               Moneda& /*limiteDT9*/, Moneda& /*limiteVitalicias*/, int /*slot2*/,
                                               const TitularDeclaracion& /*titular*/, const QString& /*codigo*/) {}
    virtual void CalculoDeduccionesCuota(ContextoCalculo&, const Fila&, int /*slot*/, double /*coeficiente*/,
                                         Modalidad /*modalidad*/) {}
    virtual void CalculoOtrosDatosPatrimonio(ContextoCalculo&, const Fila&, int /*slot*/, double /*coeficiente*/) {}
    virtual void LiquidacionPatrimonio(ContextoCalculo&, int& /*slot*/, int /*forzarPatrimonioDeclarante*/,
                                       int /*imprimePatrimonioConyuge*/, Moneda /*cuotaIntegra*/,
                                       QString& /*bandera*/, Modalidad /*modalidad*/, Comunidad& /*comunidad*/) {}
    // A row of an entity under income attribution (kind "M", "I", "G", "A",
    // "B", "DN" or "DS"): the entity is registered in the return of
    // `slotDeclaracion` and the row's `importes` posted to the return's entity
    // block, or to a line of sheet 17, for which `slot` comes back as 7 with
    // box 1200 of the return set. The routine changes some `importes` and may
    // replace a blank `nif` with the row's IdentificacionNoResidente.
    virtual void RegistrarEntidadAtribucion(ContextoCalculo&, int& /*slot*/, int /*slotDeclaracion*/,
                                            const QString& /*titular*/, QString& /*nif*/, Moneda /*porcentaje*/,
                                            const QString& /*tipo*/, std::vector<Moneda>& /*importes*/,
                                            const QString& /*inicioActividad*/, const Fila&) {}
};

// Regional deductions.
class TrabajadoresAutonomicos {
public:
    virtual ~TrabajadoresAutonomicos() = default;
    // One row of the community's Autonomicas table, for every slot it shares in.
    virtual void RepartirDeduccionesAutonomicas(ContextoCalculo&, const Fila&, Modalidad /*modalidad*/) {}
    virtual void AjustesComunidad(ContextoCalculo&, int& /*slot*/, Comunidad /*comunidad*/, Modalidad /*modalidad*/) {}
    virtual void CalcularAutonomiasPrevio(ContextoCalculo&, int /*slot*/, Comunidad /*comunidad*/,
                                          Modalidad /*modalidad*/) {}
    virtual void CalcularAutonomiaAndalucia(ContextoCalculo&, int /*slot*/, Comunidad /*comunidad*/, int /*estado*/,
                                            Modalidad /*modalidad*/) {}
    virtual void CalcularAutonomiaIllesBalears(ContextoCalculo&, int /*slot*/, Comunidad /*comunidad*/, int /*estado*/,
                                               Modalidad /*modalidad*/) {}
    virtual void CalcularAutonomiaAragonAsturiasCanarias(ContextoCalculo&, int /*slot*/, Comunidad /*comunidad*/,
                                                         Modalidad /*modalidad*/) {}
    virtual void CalcularAutonomiasGeneral(ContextoCalculo&, int /*slot*/, Comunidad /*comunidad*/, int /*estado*/,
                                           Modalidad /*modalidad*/) {}
};

// The workers of a run; any left empty is replaced by one that adds nothing.
struct Trabajadores {
    std::shared_ptr<TrabajadoresRenta> renta;
    std::shared_ptr<TrabajadoresLiquidacion> liquidacion;
    std::shared_ptr<TrabajadoresCapital> capital;
    std::shared_ptr<TrabajadoresAutonomicos> autonomicos;
    // Fills the empty ones with the do-nothing workers.
    void completar();
};

struct ContextoCalculo {
    ContextoCalculo(EstadoCalculo& e, BasesCalculo b, Trabajadores t);
    ~ContextoCalculo();
    ContextoCalculo(const ContextoCalculo&) = delete;
    ContextoCalculo& operator=(const ContextoCalculo&) = delete;

    EstadoCalculo& estado;
    BasesCalculo bases;
    Trabajadores trabajadores;

    // The shared table recordsets of the run (AbrirCerrarTablasCalculo):
    // MiembrosUF (index "CodigoPar"), Resultados and OtrosResultados
    // ("Principal"), LegalRenta ("Principal", read only) and Contribuyentes
    // ("Principal"), which stands on the taxpayer of the pass.
    std::unique_ptr<db::Recordset> RsMiembrosUF;
    std::unique_ptr<db::Recordset> RsResultados;
    std::unique_ptr<db::Recordset> RsOtrosResultados;
    std::unique_ptr<db::Recordset> RsLegalRenta;
    std::unique_ptr<db::Recordset> RsContribuyentes;

    // While a code is calculated in a read transaction of its own, the rows
    // its queries of the application database gave (nullptr otherwise).
    LecturasCodigo* lecturas = nullptr;

    // Called with a calculated code whose results are written and not yet
    // committed, so that what is read there is this run's (may be empty).
    std::function<void(const QString& codigo)> alGrabarCodigo;
    // Called with a calculated code once its results are committed.
    std::function<void(const QString& codigo)> alConfirmarCodigo;

    // The taxation ("I") that the taxpayer reader settled for the code being
    // calculated, when it differs from the stored one: the workers read it in
    // place of the stored value, and the run writes it into Contribuyentes
    // only once the code's results are committed (empty: nothing to write).
    QString TributacionPendiente;
    // The code's joint taxation was chosen while its spouse takes no part in
    // the calculation and no child makes a household with the declarant:
    // there is no joint return, and the pass is individual.
    bool ConjuntaSinConyuge = false;

    // The review of the values of the rows of `tabla` (one for the run).
    RevisionValores& revisionValores(const QString& tabla) {
        return revisiones.try_emplace(tabla, tabla).first->second;
    }
    std::map<QString, RevisionValores> revisiones;

    // Shorthands.
    TablaCasillas& casillas() { return estado.Casillas; }
    ContextoContribuyente& contribuyente() { return estado.Contexto; }
};

// The row share of a slot: 1, 0.5 or 0 (first and second holder letters;
// single-holder tables pass "." as the second; a second letter equal to the
// first counts as none).
double CoeficientePerceptor(const EstadoCalculo& e, const QString& letra1, const QString& letra2, int slot);

}  // namespace vex::calc
