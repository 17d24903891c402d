// ValoresCalculo: what the calculation of a taxpayer code leaves for its
// presentation files, under the names the writers use. The calculation run
// keeps it per code (calc::ResultadoCodigo), so a run over many codes
// writes each code's files with that code's own values.
#pragma once

#include "calc/common/AyudaTerceras.h"
#include "calc/common/MarcasDescendiente.h"
#include "calc/common/Persona.h"
#include "calc/run/ResultadoCodigo.h"
#include "datamodel/EstadoCivil.h"

#include <QDate>
#include <QString>

namespace vex::presentacion {

// The pension-scheme entity of a person, as the base reductions left it.
struct EntidadPersona {
    QString NifEmpleador;
    QString Entidad;                    // DescripcionEntidad, EntidadDecision or EntidadPlanPension
    QString IdentificacionNoResidente;
};

struct ValoresCalculo {
    QString PendienteClaseX;            // "X" while a class-X deduction waits for its quota
    int HayConyuge = 0;                 // -1 a living spouse takes part
    int ConyugeRegistrado = 0;          // -1 a spouse row takes part, also a deceased one's
    int HayCompensacionConyuges = 0;    // -1 CompensacionConyuges "Sí"
    // The declarant's on 31 December (calc::ContextoContribuyente::EstadoCivilDeclarante).
    EstadoCivil LetraEstadoCivil = EstadoCivil::Desconocido;
    QString NifCalculoDeclarante;
    QString NifCalculoConyuge;
    QString SexoCalculoDeclarante;
    QString SexoCalculoConyuge;
    int DiscapacidadCalculoDeclarante = 0;
    int DiscapacidadCalculoConyuge = 0;
    EntidadPersona EntidadDeclarante;
    EntidadPersona EntidadConyuge;
    QString MiembrosFueraDeLaUnidad;    // digits of members filing alone, no part of the joint return
    bool ConyugeNoContribuyente = false;  // a living spouse marked «No contribuyente» «Sí»
    // The declarant's registered partner typed as the spouse: she files her
    // own return, no part of the declarant's unit (art. 82.1.2ª LIRPF).
    bool ParejaDeHecho = false;
    // The persons whose employment rows say they need the help of others or
    // have reduced mobility (calc::ContextoContribuyente::AyudaTercerasEnEmpleo).
    calc::PersonasConAyuda AyudaTercerasEnEmpleo;
    // A death in the year: the spouse's (her row's date) or the declarant's
    // (the end of his tax period); invalid without one.
    QDate FallecimientoConyuge;
    QDate FallecimientoDeclarante;
    // What each descendant's income says of him, by his row's Contador.
    calc::MarcasDescendientes MarcasHijos;

    // Whether `t` is the own return of a member who is no part of the unit,
    // or of the registered partner (calc::FueraDeLaUnidad).
    bool fueraDeLaUnidad(const calc::TitularDeclaracion& t) const;
    // Whether `quien`, whose record's «Ayuda a 3ª personas» is `registro`,
    // needs the help of others or has reduced mobility: the fact the
    // calculation read (calc::AyudaTerceras).
    bool ayudaTerceras(const QString& registro, const calc::PersonaFila& quien) const;
    // The marks of the descendant of the row whose Contador is `contador`.
    calc::MarcasDescendiente marcasHijo(qint64 contador) const;
    // The values a document of `t`'s return is written with: the joint
    // return of a registered couple has no spouse in it.
    ValoresCalculo paraLaDeclaracion(const calc::TitularDeclaracion& t) const;

    static ValoresCalculo desde(const calc::ResultadoCodigo& codigo);
};

}  // namespace vex::presentacion
