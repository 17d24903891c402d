// The taxpayer context of a calculation pass: the personal data of the
// taxpayer and the spouse that every routine reads, read at the start of
// every pass. The run hands what the last pass left of it back with each
// calculated code (ResultadoCodigo), for the presentation files.
#pragma once

#include "calc/common/AyudaTerceras.h"
#include "calc/common/Comunidad.h"
#include "datamodel/EstadoCivil.h"

#include <QDate>
#include <QString>

namespace vex::calc {

// The direct debits a person's row asks for («Domicilia el 1r.Pago» and
// «Domicilia el 2º Pago» «Sí») that the return cannot make: the row has no
// account, and a tax debt is debited only from an account whose holder is
// the taxpayer (art. 38 RGR).
struct DomiciliacionSinCuenta {
    bool primerPago = false;
    bool segundoPago = false;
};

struct ContextoContribuyente {
    Comunidad ComunidadCalculo = Comunidad::Ninguna;  // CodigoComunidad
    bool ConyugeVivo = false;                   // a living spouse takes part
    bool ConyugeInformado = false;              // a spouse row takes part
    QString NifDeclaranteCalculo;           // NifDeclarante
    QString NifConyugeCalculo;              // NifConyuge
    QString ConyugeSinNif;                  // "N" when the spouse has no NIF
    // The spouse row's ConyugeNoContribuyente is "Sí": a spouse not resident
    // in Spain, no taxpayer of the tax (art. 8 LIRPF).
    bool ConyugeNoContribuyente = false;    // ConyugeNoContribuyenteMarca "0"
    int DiscapacidadDeclarante = 0;
    int DiscapacidadConyuge = 0;
    // The persons whose employment rows say they need the help of others or
    // have reduced mobility («Desplaza» "Sí").
    PersonasConAyuda AyudaTercerasEnEmpleo;
    // The declarant needs the help of others or has reduced mobility: her
    // record or one of her employment rows says so (AyudaTerceras).
    bool AyudaTercerasDeclarante = false;
    bool AyudaTercerasConyuge = false;
    bool MinusvaliaPsiquicaDeclarante = false;  // "Sí"
    bool MinusvaliaPsiquicaConyuge = false;
    QString DedConyugeDiscapaDeclarante;
    QString DedConyugeDiscapaConyuge;
    QString ResidenteUEConyuge;
    // The declarant's civil status on 31 December, the day the family unit
    // is fixed (art. 82.2 LIRPF), which every rule reads (LetraEstadoCivil):
    // the record's «Estado civil», but widowed when it says married and the
    // spouse's row, taking part in the calculation or not, has a date of
    // death, which the record may not have caught up with. The reader of the
    // taxpayer sets it once (EstadoCivilAlDevengo).
    EstadoCivil EstadoCivilDeclarante = EstadoCivil::Desconocido;
    // A married declarant whose record's «Régimen económico» is the community
    // of property («G-Gananciales»): what the spouses pay from it is of both
    // (art. 1347 and 1362 of the Civil Code).
    bool Gananciales = false;
    // The declarant, not married, lives on 31 December with the other parent
    // of a child of his family unit: his partner typed as the spouse, alive,
    // or none typed, and a child whose «Filiación» names both. His joint
    // return takes no reduction (art. 84.2.4º LIRPF).
    bool ConviveConOtroProgenitor = false;
    QString SexoDeclarante;
    QString SexoConyuge;
    int CategoriaFamiliaNumerosaCalculo = 0;  // GradoFamiliaNumerosa: 0, 1 "G", 2 "E"
    int FraccionaPagoDeclarante = 0;
    int FraccionaPagoConyuge = 0;
    int FormaPagoDeclarante = 0;
    int FormaPagoConyuge = 0;
    int DomiciliacionDeclarante = 0;
    int DomiciliacionConyuge = 0;
    int Domiciliacion2Declarante = 0;
    int Domiciliacion2Conyuge = 0;
    DomiciliacionSinCuenta SinCuentaDeclarante;
    DomiciliacionSinCuenta SinCuentaConyuge;
    // The person's row has an account of her own (its entity typed).
    bool ConCuentaDeclarante = false;
    bool ConCuentaConyuge = false;
    int ForzarPatrimonioDeclarante = 0;
    int ImprimePatrimonioConyuge = 0;       // ForzarPatrimonioConyuge
    bool TributaPatrimonioHogar = false;
    bool TributaPatrimonioDeclarante = false;
    bool TributaPatrimonioConyuge = false;
    bool CompensacionConyugesCalculo = false;   // HayCompensacionConyuges
    int DiasPeriodo = 0;                    // DiasPeriodoImpositivo
    // The end of the tax period of a declarant who died in the year (his
    // PeriodoImpositivo) and the date of death of a spouse who takes part
    // and died in it; invalid when the period is the whole year.
    QDate FinPeriodoDeclarante;
    QDate FallecimientoConyuge;
    int PeriodoBaleares = 0;                // PeriodoCortoBaleares
    // The spouse's community of residence: the one her member row names
    // (the fiscal-data import fills it), else the declarant's; and the joint
    // return's, the community of the spouse with the larger liquidable base
    // in the pass before (the declarant's on a tie or until it is known).
    Comunidad ComunidadConyuge = Comunidad::Ninguna;
    Comunidad ComunidadConjunta = Comunidad::Ninguna;
    bool PartoMultiple = false;                 // PartoMultipleEjercicio
    QString FechaUltimoHijo;
    int HayMenorEdad = 0;
    QString NifEmpleadorDeclarante;
    QString NifEmpleadorConyuge;
    QString NoResidenteDeclarante;
    QString NoResidenteConyuge;
    QString EntidadDeclarante;
    QString EntidadConyuge;
    int EdadDeclarante = 0;
    int EdadConyuge = 0;
    // The declarant's and the spouse's birth dates, and the first and the
    // last day of the disability their records give (invalid when none is
    // typed): a rule that prorates by the days in which a personal
    // circumstance holds reads them.
    QDate NacimientoDeclarante;
    QDate NacimientoConyuge;
    QDate InicioDiscapacidadDeclarante;
    QDate FinDiscapacidadDeclarante;
    QDate InicioDiscapacidadConyuge;
    QDate FinDiscapacidadConyuge;
    int SiguienteDeclaracion = 0;           // next free return slot (personal situation)
    bool AltoRiesgoAragon = false;              // the taxpayer record's AltoRiesgoAragon is "Sí"
    QString FechaCaducidadFamiliaNumerosa;  // the taxpayer record's, trimmed
    // The large-family title is held on 31 December, the date of accrual the
    // regional deductions look at: no expiry typed, or one not before that day.
    bool FamiliaNumerosaAlDevengo = true;

    // A living spouse takes part who is no taxpayer: the unit files no joint
    // return (art. 82.1 LIRPF), and what the law shares among the taxpayers
    // with the right is the declarant's alone.
    bool conyugeNoContribuyente() const { return ConyugeVivo && ConyugeNoContribuyente; }
    // The declarant's registered partner («P-Pareja de hecho») typed as the
    // spouse: only one of the two may form a family unit with the children
    // (art. 82.1.2ª LIRPF), the declarant; she files her own return, and the
    // joint return holds the declarant and the children alone.
    bool parejaDeHecho() const { return ConyugeVivo && EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho; }
    // A living spouse who is a member of the joint return (art. 82.1.1ª LIRPF).
    bool conyugeEnLaConjunta() const { return ConyugeVivo && !parejaDeHecho(); }
};

}  // namespace vex::calc
