// The state of one calculation run: the box array of the returns of the code
// being computed, the return slots, the per-member tables, the per-person
// totals that carry figures from one pass of a code into the next, the limits,
// the per-code lists and the flags that steer the passes.
//
// The run (CalcularRentas) owns one EstadoCalculo and hands it, inside the
// calculation context, to every routine: there is no global state. Indexes
// follow the tax forms: TablaCasillas(box, slot); member tables (member, slot).
// Every table is guarded (see Tablas.h).
#pragma once

#include "calc/common/BaseIrregular.h"
#include "calc/common/ContextoContribuyente.h"
#include "calc/common/MarcasDescendiente.h"
#include "calc/common/Persona.h"
#include "calc/common/Tablas.h"
#include "calc/common/TablasConstantes.h"
#include "base/Moneda.h"

#include <QDate>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace vex::calc {

inline constexpr int UltimaCasilla = 3800;   // boxes 0..3800
inline constexpr int NumeroSlots = 8;        // slots 0..7
inline constexpr int SlotAnexo = 7;          // scratch line of the auxiliary sheets
inline constexpr int UltimoSlotDeclaracion = 6;  // returns use slots 0..6
inline constexpr int SinValorArrastre = 999999;  // "no value" of ArrastresPasada
// The box array has three more columns, 8 to 10, that stand in for the
// scratch slots 4 to 6 of the joint-return detail when a family member's own
// return takes one of them (see SlotDetalleConjunta).
inline constexpr int SlotsCasillas = 11;

// Who has the right to a regional deduction of both spouses
// (ImportesAutonomicos.h): its requirements, or Extremadura's, which follow
// the other spouse's municipality.
struct RequisitosDerecho;
struct DerechoPorMunicipio;
using DerechoDeAmbos = std::variant<const RequisitosDerecho*, const DerechoPorMunicipio*>;

// ---------------------------------------------------------------------------
// The box array: Moneda by box 0..3800 and slot 0..7 while a run is on.
// At the end of a run it shrinks to 2 x 2 zeros, releasing the memory.
class TablaCasillas {
public:
    TablaCasillas() { dimensionar(); }

    // Boxes 0..3800 by slots 0..10, all zero.
    void dimensionar() { redimensionar(UltimaCasilla + 1, SlotsCasillas); }
    // Boxes 0..1 by slots 0..1, all zero (end of a run).
    void liberar() { redimensionar(2, 2); }
    int casillas() const { return casillas_; }
    int numeroSlots() const { return slots_; }

    Moneda operator()(int casilla, int slot) const {
        return dentro(casilla, slot) ? v_[pos(casilla, slot)] : Moneda();
    }
    // Out of range: the code's calculation stops (EscrituraFueraDeTabla).
    Moneda& operator()(int casilla, int slot) {
        if (!dentro(casilla, slot)) fueraDeTabla(casilla, slot);
        if (slot >= usados_) usados_ = slot + 1;
        return v_[pos(casilla, slot)];
    }
    bool dentro(int casilla, int slot) const {
        return casilla >= 0 && casilla < casillas_ && slot >= 0 && slot < slots_;
    }

    // Boxes desde..hasta (both included) of the slot set to 0.
    void limpiar(int slot, int desde, int hasta);
    // Boxes desde..hasta of slot `origen` copied into slot `destino`.
    void copiar(int origen, int destino, int desde, int hasta);
    // Whole slot set to 0.
    void limpiarSlot(int slot) { limpiar(slot, 0, casillas_ - 1); }
    // The boxes 0.. of a slot, one after the other; nullptr for a slot out of range.
    const Moneda* slot(int s) const { return s >= 0 && s < slots_ ? v_.data() + pos(0, s) : nullptr; }

private:
    void redimensionar(int casillas, int nSlots);
    std::size_t pos(int c, int s) const { return static_cast<std::size_t>(s) * casillas_ + static_cast<std::size_t>(c); }
    [[noreturn]] void fueraDeTabla(int casilla, int slot) const;
    std::vector<Moneda> v_;
    int casillas_ = 0;
    int slots_ = 0;
    int usados_ = 0;  // the slots below it may hold something; the rest are zero
};

// ---------------------------------------------------------------------------
// Records of the per-code lists.

// The capital of earlier years under the transitional reduction of life
// insurance (DT 4ª.3 LIRPF: the capitals "obtenidos desde 1 de enero de
// 2015 hasta el momento de la imputación") is one figure of the person,
// which any of her contracts' rows may type: it counts once, the largest
// typed, before the first of her contracts of the year. The rows are read
// one by one, so each pass keeps what its rows typed for the next pass,
// whose first row knows it (every code has more than one pass, the stored
// results are the last one's).
class CapitalAnteriorPersona {
public:
    void nuevaPasada() {
        conocido_ = leido_;
        leido_ = Moneda();
        contado_ = Moneda();
    }
    // The person's figure once a row typed `tecleado`.
    Moneda leer(Moneda tecleado) {
        if (tecleado > leido_) leido_ = tecleado;
        return conocido_ > leido_ ? conocido_ : leido_;
    }
    // What the detail of the person's rows has yet to show of `figura`, and
    // from now on shows.
    Moneda porMostrar(Moneda figura) {
        const Moneda resto = figura > contado_ ? figura - contado_ : Moneda();
        contado_ += resto;
        return resto;
    }

private:
    Moneda conocido_;  // the previous pass's
    Moneda leido_;     // the largest this pass's rows typed so far
    Moneda contado_;   // what the detail boxes of the pass show
};

// One family member read in query 0 of a pass.
struct MiembroFamilia {
    QString Marcador;        // ImprimeRenta digit when above "0", else empty
    int Discapacidad = 0;
    bool AyudaTerceras = false;  // AyudaTercerasPersonas "Sí"
    int Fraccionamiento = 0; // key of FraccionaPago, 0 when blank or 3
    int FormaPago = 4;       // 4; 3 when FraccionaPago renounces the refund
    int Domiciliacion = 0;   // 2; 3 with DomiciliaPago "Sí"; 1 with a blank BancoEntidad
    int Domiciliacion2 = 0;  // 2; 1 with Domicilia2Pago "Sí" and an account
    DomiciliacionSinCuenta SinCuenta;
};

// ListaSaldos row (AcumularSaldo).
struct FilaSaldo {
    PersonaFila Clave;  // the holder, for kinds "I" and "M"; nobody on a free row
    Moneda Importe;
    QString Tipo;    // "I" gains-and-losses balance, "M" movable-capital yields, ...
    QString Marca;   // "*" in use
};

// ListaFilasGanancias row (alias ListaOtrasPerdidas; AgregarFilaLista).
struct FilaGanancia {
    PersonaFila Clave;  // the holder
    Moneda Importe;
    QString Texto;
    QString Marca;   // "*" in use
};

// ListaImportesClave row.
struct FilaImporteClave {
    PersonaFila Clave;  // the holder; nobody on a free row
    Moneda Importe;
    QString Texto;
};

// ListaInversionesEmpresariales item (aliases of the worker's own names beside).
struct InversionEmpresarial {
    PersonaFila Titular;        // TitularInversion: the first letter of the row's Perceptor1
    int Ejercicio = 0;          // AnoInversion
    QString Clave;              // ClaveInversion; empty for a free row
    int Casilla = 0;            // CasillaInversion: first box of the triple
    Moneda LimiteCuota;         // LimiteCuotaInversion
    Moneda ImportePendiente;    // DeduccionInversion
    Moneda ImporteSolicitado;   // ImporteAplicableInversion
    Moneda ImporteResultado;    // applied plus pending
};

// PartidasDeduccion item.
struct PartidaDeduccion {
    QString ClasePartida;                 // kind letter; empty for a free row
    Moneda PorcentajePartida;             // rate
    Moneda PorcentajeAutonomicoPartida;   // regional rate (regional items only)
    Moneda ImportePartida;                // base amount
};

// EntidadesAtribucion entry (alias ListaEntidadesAtribucion).
struct EntidadAtribucion {
    PersonaFila Titular;  // the rows' holder; empty for nobody
    QString Nif;
    int Marca = 0;  // 0 while the entry is free
};

// PendientesEjercicio row.
struct FilaPendiente {
    PersonaFila Perceptor;  // the first letter of the row's Perceptor1, as read
    QString Tipo;       // "PLA", "DP1", "DP2", "BLR", ...
    Moneda Importe;     // only ever increased
    Moneda Pendiente;   // still to apply
    QString Marca;      // "*" in use
};

// ---------------------------------------------------------------------------
// Per-person totals: records 0..4 (0 joint return and household, 1 declarant,
// 2 spouse, 3 and 4 the individual activity figures of declarant and spouse).
// Each field has one name; the other names the regional and capital rules use
// are given beside it and offered as accessors.
struct TotalPersona {
    // Kept by the liquidation (net quota, result and storing).
    Moneda Casilla190;      // BaseImponibleDeclaracion
    Moneda Casilla1726;     // MinimoPersonalFamiliarDeclaracion
    Moneda Casilla184;
    Moneda Casilla167;
    Moneda Casilla38;       // savings liquidable base ...
    Moneda Casilla18;       // ... and the minimum it takes
    Moneda Casilla129;
    Moneda Casilla894;
    Moneda Casilla1809;
    Moneda Casilla246;      // CopiaCasilla246
    Moneda Casilla1780;     // CopiaCasilla1780
    Moneda Casilla32;       // CopiaCasilla32 (box 32 when above 0)
    int Casilla3193 = 0;    // CopiaCasilla3193 (the record's one integer)
    Moneda Casilla1121;
    Moneda Casilla1441;     // CopiaCasilla1441
    Moneda Casilla684;
    Moneda Casilla42;
    Moneda Casilla694;
    Moneda Casilla682;
    Moneda Casilla1128;     // CopiaCasilla1128
    Moneda Casilla1434;     // CopiaCasilla1434
    Moneda Casilla1414;     // CopiaCasilla1414
    Moneda Casilla1428;     // CopiaCasilla1428
    Moneda Casilla1188;     // ViviendaAutonomicaDeclaracion
    Moneda Casilla827;      // BaseDeduccionPersona of Canarias (community 05)
    Moneda Casilla554;      // ReduccionActividad1
    Moneda Casilla556;      // ReduccionActividad2
    Moneda Casilla558;      // ReduccionActividad3
    Moneda RendimientosTotales;
    Moneda RendimientosNetos;               // net yields of the general part and savings capital (boxes 65 and 700)
    Moneda RendimientosBase;                // SegundoImporteAutonomicoIndividual
    Moneda RendimientosActividadPositivos;  // RendimientosActividadesPositivos
    Moneda RendimientosDirectaOtros;
    Moneda RentasAnuales;
    Moneda RentasValencia;
    Moneda ImporteAutonomicoA;  // ImporteViviendaIndividual
    Moneda ImporteAutonomicoB;  // ImporteMejoraViviendaIndividual
    Moneda ImporteAutonomicoC;  // ImporteAutonomicoIndividual

    // Direct-estimation activities: total of positive yields and the start-up
    // yields (elements 1..10 used).
    Moneda RendimientosDirectaPositivos;
    Lista<Moneda, 11> RendimientosInicioActividad;

    // Activity reductions received through entities and stored as annex lines.
    Moneda ReduccionEntidadesAnexo;

    // Energy-efficiency works of the quota-deduction worker (class V rows).
    Moneda ImporteObrasPersona;  // ObrasResidencialImporte
    Moneda BaseObrasPersona;     // ObrasResidencialBaseAplicada
    Moneda ExcesoObrasPersona;   // ObrasResidencialExceso

    // Left by the per-row regional workers for their final stage.
    Moneda ImporteAutonomico1;   // BaseDeduccionPersona of La Rioja and Illes Balears (and of the others but 05)
    Moneda ImporteAutonomico2;   // AlquilerActividadPersona
    Lista<Moneda, 6> ListaAutonomica1;  // GastosMayoresPersona
    Lista<Moneda, 6> ListaAutonomica2;  // GastosELAPersona
    Moneda ContadorAutonomico;
    // The rows RepartirPorClase gave the five fields above, each with its
    // class, index and Contador and what this person took of it: each field
    // is the sum of its rows, and a row given again (in another slot, or in
    // the repeated pass) replaces its own amounts and no other row's.
    struct FilaRepartida {
        char16_t clase = 0;
        int indice = 0;
        qint64 contador = 0;
        Moneda importe;
        Moneda importe2;
    };
    std::vector<FilaRepartida> FilasRepartidas;
    Moneda AlquilerPersona;
    // The rent the person paid for the habitual dwelling (Cataluña), each
    // row by its holders' share, whoever takes its deduction: for the other
    // spouse's test of 10 % of the net yields.
    Moneda AlquilerPagado;
    Moneda PorcentajePersona;
    Moneda LimiteAlquilerPersona;
    Moneda ViviendaDiscapacidadPersona;
    Lista<Moneda, 6> GastosSaludPersona;  // by expense type 1..5
    Moneda GastosDeportePersona;
    Moneda ImporteObrasEjercicioIndividual;  // box 1567 of the person's own return
    double CoeficienteRentaValencia = 0.0;   // the record's one double

    // Aliases.
    Moneda& BaseImponibleDeclaracion() { return Casilla190; }
    Moneda& MinimoPersonalFamiliarDeclaracion() { return Casilla1726; }
    Moneda& ImporteViviendaIndividual() { return ImporteAutonomicoA; }
    Moneda& ImporteMejoraViviendaIndividual() { return ImporteAutonomicoB; }
    Moneda& ImporteAutonomicoIndividual() { return ImporteAutonomicoC; }
    Moneda& SegundoImporteAutonomicoIndividual() { return RendimientosBase; }
    Moneda& ViviendaAutonomicaDeclaracion() { return Casilla1188; }
    Moneda& CopiaCasilla32() { return Casilla32; }
    Moneda& CopiaCasilla246() { return Casilla246; }
    int& CopiaCasilla3193() { return Casilla3193; }
    Moneda& CopiaCasilla1128() { return Casilla1128; }
    Moneda& CopiaCasilla1414() { return Casilla1414; }
    Moneda& CopiaCasilla1428() { return Casilla1428; }
    Moneda& CopiaCasilla1434() { return Casilla1434; }
    Moneda& CopiaCasilla1441() { return Casilla1441; }
    Moneda& CopiaCasilla1780() { return Casilla1780; }
    Moneda& ReduccionActividad1() { return Casilla554; }
    Moneda& ReduccionActividad2() { return Casilla556; }
    Moneda& ReduccionActividad3() { return Casilla558; }
    Moneda& RendimientosActividadesPositivos() { return RendimientosActividadPositivos; }
    Moneda& AlquilerActividadPersona() { return ImporteAutonomico2; }
    Lista<Moneda, 6>& GastosMayoresPersona() { return ListaAutonomica1; }
    Lista<Moneda, 6>& GastosELAPersona() { return ListaAutonomica2; }
    Moneda& ObrasResidencialImporte() { return ImporteObrasPersona; }
    Moneda& ObrasResidencialBaseAplicada() { return BaseObrasPersona; }
    Moneda& ObrasResidencialExceso() { return ExcesoObrasPersona; }
    // BaseDeduccionPersona: Casilla827 for Canarias, ImporteAutonomico1 otherwise.
    Moneda& BaseDeduccionPersona(Comunidad comunidad) {
        return comunidad == Comunidad::Canarias ? Casilla827 : ImporteAutonomico1;
    }
};

using TotalesPersonaTabla = Lista<TotalPersona, 5>;

// Remaining limits of a person: life-annuity reinvestment and transitional
// reduction (DT9); copy A for the joint return, copy B for the individual one.
struct LimitePersona {
    Moneda VitaliciasA;
    Moneda VitaliciasB;
    Moneda DT9A;
    Moneda DT9B;
};

// Requests for another pass (aliases RepeticionSolicitada = Bandera1,
// RepeticionPersona = Contador).
struct PeticionRepeticion {
    int Bandera1 = 0;   // -1 = set; the flag the regional rules test
    int Bandera2 = 0;   // -1 = set
    int Contador = 0;   // >= 1 = set
    bool solicitada() const { return Contador > 0 || Bandera1 == -1 || Bandera2 == -1; }
};

// Two marks, declarant and spouse.
struct MarcasPersona {
    int Declarante = 0;
    int Conyuge = 0;
};

// Three tables of the activities reduction test: pass 0..3 by member 0..7 by slot 0..7.
struct SumasRedGeneralTabla {
    Tabla3<Moneda, 4, 8, 8> RendimientoNeto;
    Tabla3<Moneda, 4, 8, 8> IngresosIntegros;
    Tabla3<Moneda, 4, 8, 8> GastosDeducibles;
    void vaciar() { RendimientoNeto.vaciar(); IngresosIntegros.vaciar(); GastosDeducibles.vaciar(); }
};

// A person's income in a return as art. 96 LIRPF reads it for the duty to
// file: gross amounts by the kinds the article lists (RentasObligacion.h).
struct RentasObligacion {
    // Gross employment income by the payer's NIF (as typed, trimmed and in
    // capitals; each row without one is a payer of its own).
    std::vector<std::pair<QString, Moneda>> TrabajoPorPagador;
    Moneda CapitalConRetencion;     // gross capital income and gains under withholding
    Moneda InmobiliariasImputadas;  // imputed income of real estate (art. 85)
    Moneda LetrasYAyudas;           // Letras del Tesoro and gains from public aids
    Moneda OtrasRentas;             // income of any kind the article does not list
    Moneda Perdidas;                // capital losses
};

// One payer of a member's employment income as the limit of the general
// pension schemes reads it (art. 52.1.b.1º LIRPF): the worker's own
// contributions to its scheme count within what its own contributions allow,
// by the gross income it pays him, each payer apart (the agency's Manual
// práctico de Renta 2024, Parte 1, p. 1142).
struct EmpleadorPrevision {
    QString nif;         // as typed, trimmed and in capitals; "" a payer of its own
    Moneda integros;     // the gross employment income it pays (as box 1620 counts it)
    Moneda empresarial;  // its contributions to the worker's schemes
    Moneda decision;     // those it makes by the worker's decision (the worker's own)
    Moneda trabajador;   // the worker's own contributions to its scheme
};

// The key of a person with a disability in the reductions of the schemes
// and protected patrimonies made for her: her NIF as typed (trimmed, in
// capitals) or, for a person named without one, a key no NIF is.
class ClaveDiscapacidad {
public:
    ClaveDiscapacidad() = default;  // nobody
    static ClaveDiscapacidad deNif(const QString& nif);
    // The person without NIF whom `quien` names `orden` (0: `quien` herself).
    static ClaveDiscapacidad sinNif(const PersonaFila& quien, int orden);
    bool vacia() const { return texto_.isEmpty(); }
    bool conNif() const;
    bool operator==(const ClaveDiscapacidad& o) const { return texto_ == o.texto_; }
    bool operator<(const ClaveDiscapacidad& o) const { return texto_ < o.texto_; }

private:
    explicit ClaveDiscapacidad(QString texto) : texto_(std::move(texto)) {}
    QString texto_;
};

// What a member gives one person with a disability in a return: the
// person's key, the first row naming her, and the year's contributions to
// her schemes and to her protected patrimony in the slot's share.
struct AportacionDiscapacidad {
    ClaveDiscapacidad clave;
    qint64 contador = 0;
    Moneda plan;
    Moneda patrimonio;
};

// Per-member tables: member 0..7 by slot 0..7.
using TablaMiembroMoneda = Tabla2<Moneda, 8, 8>;
using TablaMiembroEntero = Tabla2<int, 8, 8>;
using TablaMiembroPersona = Tabla2<PersonaFila, 8, 8>;
using TablaMiembroMarca = Tabla2<bool, 8, 8>;

// ---------------------------------------------------------------------------
struct EstadoCalculo {
    // Comes with the year's constant tables loaded.
    EstadoCalculo();

    // The year's constant tables of the run; the run loads them again before
    // its first code.
    TablasConstantes Constantes;

    // Box array and return slots.
    TablaCasillas Casillas;                    // TablaCasillas
    Lista<std::optional<ClaseDeclaracion>, 10> ClasesDeclaracion;  // an empty slot ends the list
    Lista<TitularDeclaracion, 8> PersonasDeclaracion;
    Lista<QString, 8> NifsDeclaracion;
    TablaMiembroPersona MiembrosDeclaracion;   // (member, slot); member 1 is the slot's own person
    TablaMiembroEntero DiscapacidadesDeclaracion;

    // Per-member tables (member, slot).
    TablaMiembroMoneda RendimientoTrabajoMiembro;
    TablaMiembroMoneda IngresosTrabajoMiembro;
    TablaMiembroMoneda GastosTrabajoMiembro;
    TablaMiembroMoneda RentasExentasMiembro;
    TablaMiembroMoneda ContribucionesSegurosMiembro;
    TablaMiembroMoneda PlanesPensionMiembro;
    TablaMiembroMoneda DecisionTrabajadorMiembro;
    TablaMiembroMoneda AportacionPromotorMiembro;
    TablaMiembroMoneda AportacionPersonalMiembro;
    TablaMiembroMoneda AportacionPersonalEmpresaMiembro;
    TablaMiembroMoneda AportacionDeportistasMiembro;
    TablaMiembroMoneda RendimientoActividadMiembro;
    TablaMiembroMoneda RendimientoDirectaPropiaMiembro;
    TablaMiembroMoneda RendimientoReducidoMiembro;   // RendimientoNetoMiembro
    TablaMiembroMoneda RendimientoActividadTotalMiembro;
    TablaMiembroMoneda ReduccionActividadMiembro;    // ReduccionMiembro
    TablaMiembroMoneda OtrasRentasMiembro;
    // The member holds a row of an economic activity (direct estimation,
    // modules or agrarian, his own or an entity's), whatever its yield.
    TablaMiembroMarca ConActividadMiembro;
    // The member's employment income bears the worker's own Social Security
    // contributions (art. 19.2.a LIRPF): a job, which a pension is not.
    TablaMiembroMarca TrabajoCotizadoMiembro;
    Tabla2<RentasObligacion, 8, 8> RentasObligacionMiembro;
    // The member's payers of employment income and of contributions to their
    // schemes (employment rows and base reductions), in the order met.
    Tabla2<std::vector<EmpleadorPrevision>, 8, 8> EmpleadoresMiembro;
    // The member's entry of the payer `nif` (trimmed, in capitals), made when
    // missing; a payer without NIF is one of its own each time.
    EmpleadorPrevision& EmpleadorMiembro(int miembro, int slot, const QString& nif);
    // The capital workers' names of the member's other income and its
    // reductions: the same two tables, so that the employment reduction's
    // test on the other income sees capital income as well.
    TablaMiembroMoneda& RendimientoNetoMiembro() { return RendimientoReducidoMiembro; }
    TablaMiembroMoneda& ReduccionMiembro() { return ReduccionActividadMiembro; }
    TablaMiembroEntero ClasesPasivasMiembro;
    TablaMiembroEntero DesplazaTrabajoMiembro;
    TablaMiembroEntero MovilidadGeograficaMiembro;
    // The net yields of the member's employment rows that raise the other
    // expenses: for geographical mobility, and for mobility or an active
    // worker's disability (art. 19.2.f LIRPF caps the increases by them).
    TablaMiembroMoneda RendimientoMovilidadMiembro;
    TablaMiembroMoneda RendimientoIncrementosMiembro;
    // The persons with a disability to whose schemes or protected
    // patrimonies the member contributes, in the order of the rows first
    // naming each: every row naming a person joins her entry.
    Tabla2<std::vector<AportacionDiscapacidad>, 8, 8> PersonasDiscapacidadMiembro;

    // Family members of query 0 (rows 1..30).
    Lista<MiembroFamilia, 31> ListaMiembrosFamilia;

    // Per-code lists.
    TablaCreciente<EntidadAtribucion, 9> EntidadesAtribucion{50};        // ListaEntidadesAtribucion
    TablaCreciente<InversionEmpresarial, 8> ListaInversionesEmpresariales{80};
    TablaCreciente<FilaSaldo, 8> ListaSaldos{30};
    TablaCreciente<FilaGanancia, 8> ListaFilasGanancias{30};           // ListaOtrasPerdidas
    TablaCreciente<FilaImporteClave, 8> ListaImportesClave{30};
    TablaCreciente<PartidaDeduccion, 8> PartidasDeduccion{90};
    // La Rioja's nursery rows, by slot: [0] the small municipalities, [1]
    // the others. Each counts under its own cap: the return's, or the whole
    // one for a child who gives only this spouse of the two the minimum
    // (`entero`). The boxes of the first and the later line show the first
    // and the last row.
    struct GuarderiaRioja {
        Moneda importe;
        bool entero = false;
        int hijo = 0;  // the child the row is for (its member row), 0 none known
    };
    std::array<std::array<std::vector<GuarderiaRioja>, SlotsCasillas>, 2> GuarderiasRioja;
    // La Rioja's fosterings of 90 days or less, by slot: they count together,
    // by the sum of their days; the days weighted by each row's share give
    // the slot's part of the amount.
    struct AcogimientosCortos {
        double dias = 0;
        double diasPorParte = 0;
    };
    std::array<AcogimientosCortos, SlotsCasillas> AcogimientosCortosRioja;
    // La Rioja's rent of the young, by slot: the kinds of contract that gave
    // a deduction (a dwelling in a small municipality, one in another).
    struct ContratosAlquiler {
        bool pequenoMunicipio = false;
        bool otroMunicipio = false;
    };
    std::array<ContratosAlquiler, SlotsCasillas> ContratosAlquilerRioja;
    // La Rioja's bicycles, by slot, one a row (one vehicle): the row's
    // Contador and what the slot deducts for it; only the unit's two that
    // deduct most count, in the spouses' individual returns as well.
    struct BicicletaRioja {
        Moneda fila;
        Moneda deduccion;
    };
    std::array<std::vector<BicicletaRioja>, SlotsCasillas> BicicletasRioja;
    // The new electric vehicle each holder deducts, by slot: one a taxpayer,
    // the one that deducts most (in the joint return, one a spouse); the
    // slot's share of its amounts.
    struct VehiculoElectrico {
        QString titular;  // the holder's letter, or the row's two for another pair
        Moneda precio, gastos, subvenciones, entrega;
        QString matricula;   // the registration number as typed
        QDate matriculacion; // invalid when not typed
    };
    std::array<std::vector<VehiculoElectrico>, SlotsCasillas> VehiculosElectricos;
    // Castilla y León's sustainable mobility, by slot, one a row (a vehicle):
    // its registration number, the slot's share of 15 % of its price and of
    // its limit, and whether the state deduction of the same vehicle lowers
    // that limit (not for a holder who died in the year).
    struct MovilidadCastillaLeon {
        QString matricula;
        Moneda deduccion, limite;
        bool minorable = true;
    };
    std::array<std::vector<MovilidadCastillaLeon>, SlotsCasillas> VehiculosCastillaLeon;
    // What the slot paid for a habitual dwelling of the transitional regime
    // bought too late for the state deduction: no part of the deduction,
    // yet the base the communities' own dwelling deductions read (box 827).
    std::array<Moneda, SlotsCasillas> ViviendaSinDeduccionEstatal;
    // What the slot paid for the dwelling of a taxpayer with a disability
    // (boxes 155 and 156 as the rows leave them), before the state's cap:
    // the base of a community's own deduction for adapting the dwelling.
    std::array<Moneda, SlotsCasillas> ViviendaDiscapacidadSinLimite;
    // What the rows of a regional deduction pay for one thing of both
    // spouses whose limit its payers share (a dwelling, a child), by slot:
    // the deduction's box, the thing (a dwelling's cadastral reference, ""
    // for the household's; a child's member row), a kind of the
    // deduction's own, the slot's share of the row's amount and the limit of
    // the thing the rows name (the largest).
    struct PagoDeAmbos {
        int casilla = 0;
        QString objeto;
        int clase = 0;
        Moneda importe;
        Moneda limite;
    };
    std::array<std::vector<PagoDeAmbos>, SlotsCasillas> PagosDeAmbos;
    // The leases the rows of a regional rent deduction pay, by slot, one a
    // row: the deduction's box, the contract (PagoDeAmbos::objeto) and a
    // kind of the deduction's own, the row's counter (its landlord), the
    // slot's share of what it paid, the days it was in force in the year
    // (0 unknown), a landlord abroad and the row's holder (the declarant,
    // the spouse, or nobody for a row of both). A spouse married under the
    // community of property reads the other spouse's too.
    struct Arrendamiento {
        int casilla = 0;
        QString objeto;
        int clase = 0;
        Moneda contador;
        Moneda importe;
        int dias = 0;
        bool extranjero = false;
        PersonaFila titular;
    };
    std::array<std::vector<Arrendamiento>, SlotsCasillas> Arrendamientos;
    // The months (bit m - 1 for month m) on whose last day a descendant of
    // the slot is young enough for the Valencian carer (box 3345), by slot.
    std::array<int, SlotsCasillas> MesesCuidadorValencia{};
    // The persons of the Illes Balears care items, by slot, one a row: their
    // limits go by person, and each row of them is one person. The item, what
    // the slot takes of the row's expense (in the joint return, each spouse's
    // part of it apart) and among how many holders the person's limit is
    // shared.
    enum class CuidadoBaleares { Mayores, MayoresPeriodoCorto, Enfermedad };
    struct PersonaCuidadaBaleares {
        CuidadoBaleares cuidado = CuidadoBaleares::Mayores;
        Moneda gasto;
        int titulares = 1;
    };
    std::array<std::vector<PersonaCuidadaBaleares>, SlotsCasillas> PersonasCuidadasBaleares;
    // Each descendant that gives a slot the descendant minimum, by slot, in
    // the order the minimum counts them: the share the slot takes (1 whole,
    // 0.5 between spouses, divided among those who live with it), whether
    // it is in the year of its birth, adoption or fostering or the two after,
    // those for which the birth items of the communities count, its own
    // income (the one typed or the base of the return this program prepares
    // for it, whichever is higher), whether it belongs to the family unit
    // (under 18 or with a disability, as box 182 counts the joint return's),
    // its NIF, trimmed and in capitals (empty when none is typed), its birth
    // date, whether it is a son or daughter of the person (adopted ones too;
    // neither a grandchild nor a minor in foster care or guardianship) alive
    // on the date of accrual, its age on that date, and its member row
    // (Contador), which names the same child in every slot.
    struct DescendienteConMinimo {
        double cuota = 1;
        bool nacimientoReciente = false;
        Moneda rentasPropias;
        bool miembroUnidad = false;
        QString nif;
        QDate nacimiento;
        bool hijo = false;
        int edad = 0;
        bool deAmbos = false;  // in a spouse's own return, a descendant of both spouses
        int miembro = 0;
        int convivencia = 0;  // the persons who share it, as its minimum divides by them (0 or 1: none)
        int discapacidad = 0;  // its degree
        // More than one person lives with him and shares his minimum.
        bool compartido() const { return convivencia > 1; }
    };
    std::array<std::vector<DescendienteConMinimo>, SlotsCasillas> CuotasMinimoDescendientes;
    // The members who live with the slot's taxpayer and are neither a
    // descendant with income of at most 8.000 nor an ascendant who gives the
    // ascendants' minimum, by slot: a single-parent family "siempre que no
    // conviva con cualquier otra persona" has none of them.
    std::array<int, SlotsCasillas> ConvivientesSinMinimo{};
    // The other spouse's own descendants read so far, by the individual
    // return of a spouse: they live with the person without giving her the
    // minimum. Castilla y León numbers a birth among "los restantes hijos, de
    // cualquiera de los dos progenitores, que convivan con el contribuyente"
    // (Manual práctico de Renta 2024, Parte 2, p. 266).
    std::array<int, SlotsCasillas> DescendientesOtroConyuge{};
    // The halves of amounts of both spouses (a child of both) that the family
    // stage adds to a box of a spouse's own return, by slot, each with what
    // the box takes instead when this spouse alone has the right (the whole
    // amount, or the own half of an expense within the whole limit) and who
    // has the right to the deduction the box is of. The regional stage of
    // the slot makes every one whole when the other spouse has no right, and
    // takes it away when this spouse files no return, before any rule of
    // the community reads the box (calc/regional/DerechoCompartido.h).
    struct MitadDeAmbos {
        int casilla = 0;
        Moneda importe;
        Moneda entero;
        DerechoDeAmbos derecho;
    };
    std::array<std::vector<MitadDeAmbos>, SlotsCasillas> MitadesDeAmbos;
    // Notes that box `casilla` of the slot took `mitad` of an amount of both
    // spouses, of the deduction whose right is `derecho`, and `entero` when
    // it is whole (twice the half when omitted).
    void anotarMitadDeAmbos(int slot, int casilla, Moneda mitad, DerechoDeAmbos derecho,
                            std::optional<Moneda> entero = {}) {
        MitadesDeAmbos[static_cast<std::size_t>(slot)].push_back(
            {casilla, mitad, entero.value_or(mitad + mitad), derecho});
    }
    // Castilla-La Mancha's births and adoptions of the year, by slot: the
    // children that came on each date. Its amount goes by the children of
    // each birth, not by the newborns of the year.
    std::array<std::map<QDate, int>, SlotsCasillas> PartosCastillaLaMancha;
    // Castilla-La Mancha's rent after a dación en pago, by slot: some row of
    // it is of both spouses, whose limit the two tenants share only when both
    // have the right (Manual práctico de Renta 2024, Parte 2, p. 238).
    std::array<bool, SlotsCasillas> AlquilerDacionDeAmbos{};
    // Castilla-La Mancha's rents of kinds 2 to 4 (a large family, a single
    // parent, a tenant with a disability), by slot and kind: each deduction is
    // worked out on the rent of its own kind only, not on every rent of the
    // return (Manual práctico de Renta 2024, Parte 2, pp. 239-243).
    std::array<std::array<Moneda, 3>, SlotsCasillas> AlquileresClaseCastillaLaMancha{};
    // Box 1139's part, by slot, of the members who live with another person
    // too, who shares their minimum («Convivencia» above 1), as the family
    // stage counts them whole in a return: Castilla-La Mancha's descendant or
    // ascendant with a disability of a registered partner whose partner is no
    // part of the code is halved for the others only (art. 5 Ley 8/2013 de
    // Castilla-La Mancha).
    std::array<Moneda, SlotsCasillas> DiscapacidadGraveConOtros{};
    // Canarias' studies below higher education, by slot: the limit of its
    // children, 133 the first and 66 each after (its holders' part of it in
    // an individual return, half of it for a child shared with a parent
    // outside the household); the later child's boxes 2563 and 2564 show only
    // the last (Manual práctico de Renta 2024, Parte 2, p. 169).
    std::array<Moneda, SlotsCasillas> LimiteEstudiosCanarias{};
    // The slot's newborns of the year with a disability of 33 or more: each
    // one's place among the slot's newborns (1 the first read) and what
    // Aragón's deduction for its birth (box 710) gave. Galicia doubles the
    // birth amount of "el nacido" with it, not of the first by order (Manual
    // práctico de Renta 2024, Parte 2, p. 337); Aragón's deduction excludes
    // the one for a first or second child in a small municipality for the
    // same child only.
    // A newborn of both spouses in a spouse's own return also keeps what
    // Aragón's deduction gives the parent who alone has the right.
    struct NacidoConDiscapacidad {
        int lugar = 0;
        Moneda deduccionAragon;
        Moneda deduccionAragonEntera;
    };
    std::array<std::vector<NacidoConDiscapacidad>, SlotsCasillas> NacidosConDiscapacidad;
    // Cataluña's rent of the habitual dwelling paid by the slot's person in
    // this pass (TotalPersona::AlquilerPagado).
    std::array<Moneda, SlotsCasillas> AlquilerPagadoCataluna{};
    // Aragón's birth of the first and of the second child in a municipality
    // of under 10.000 inhabitants, by slot: what the rows gave each (box 2020
    // holds both).
    std::array<std::array<Moneda, 2>, SlotsCasillas> HijosMunicipiosPequenosAragon{};
    // Madrid's education expenses of the slot's rows, by child: the limits
    // are each child's, whatever rows of either spouse and kinds carry its
    // expenses (art. 11 DLeg 1/2010). The child is named by its member row,
    // or stands for one row alone; `parte` holds the slot's share of the
    // rows' expenses of each kind: the slot's share of the child's limit
    // follows what it takes of them beside the other spouse's return.
    struct GastosEducativosMadrid {
        Moneda escolaridad, idiomas, vestuario;
    };
    struct EducacionHijoMadrid {
        QString hijo;
        GastosEducativosMadrid parte;
        bool primerCiclo = false;  // schooling of the first cycle of infant education
    };
    std::array<std::vector<EducacionHijoMadrid>, SlotsCasillas> EducacionMadrid;
    // The yields of the sales of corporal goods produced in the Illes
    // Balears that go at the increased rate (an increase of staff), by slot;
    // box 3336 holds those of both rates. Each sale keeps its own rate.
    std::array<Moneda, SlotsCasillas> VentasBalearesPlantilla{};
    // The contributions to the other spouse's social-welfare schemes (boxes
    // 512 and 3024), by slot and by who made them (0 the declarant, 1 the
    // spouse): the reduction of art. 51.7 LIRPF asks the yields of each
    // scheme's holder, the contributor's spouse.
    std::array<std::array<Moneda, 2>, SlotsCasillas> AportacionesPlanesConyuge{};
    // The rendimientos netos minorados of the agrarian and livestock
    // activities each holder runs himself, by slot and the holder's letter,
    // summed before the rows are computed (forestry activities and rows held
    // through an entity left out): the small-company index looks at the sum.
    std::map<std::pair<int, QString>, Moneda> MinoradosAgrarios;
    // The contributions to mutual societies standing in for the
    // self-employed scheme that the direct-estimation rows of a pass took as
    // expenses, by slot: the return's are capped together.
    std::array<Moneda, SlotsCasillas> MutualidadesAlternativas{};
    // The irregular income of a return by slot: the gross employment income
    // (art. 18.2 LIRPF), the net real-estate income (art. 23.3), the net
    // movable-capital yields (art. 26.2) and the activities' net yields (art.
    // 32.1).
    std::array<BaseIrregularCompartida, SlotsCasillas> IrregularTrabajo{};
    std::array<BaseIrregularCompartida, SlotsCasillas> IrregularInmobiliario{};
    std::array<BaseIrregularCompartida, SlotsCasillas> IrregularMobiliario{};
    std::array<BaseIrregularCompartida, SlotsCasillas> IrregularActividades{};
    // The digits of the members filing a return of their own who are no part
    // of the family unit (art. 82 LIRPF: an adult child without the court
    // measure, an ascendant): the joint return takes none of their rows, and
    // their own returns stand whatever the couple chose.
    QString MiembrosFueraDeLaUnidad;
    // Those of them whose rows the adviser was told of in the pass.
    QString MiembrosFueraDeLaUnidadAvisados;
    // What each descendant's income says of him in the returns that list him.
    MarcasDescendientes MarcasHijos;
    // The increase of the other expenses for an active worker with a
    // disability of the slot's rows, the largest read so far: in a joint
    // return the amount is that of the greatest degree (art. 19.2.f LIRPF).
    std::array<Moneda, SlotsCasillas> MayorIncrementoDiscapacidad{};
    // The capital of the year under the transitional reduction of life
    // insurance that the pass's rows read so far gave each person, by slot
    // and by the person's column of a joint return (0 the slot's own): the
    // 400000 of a row count every capital of the person since 2015 (DT 4ª.3
    // LIRPF), those of her earlier rows of the year too.
    std::array<std::map<int, Moneda>, SlotsCasillas> CapitalSegurosTransitorio{};
    // The capital of earlier years under the same reduction, by slot and
    // column as the year's: one figure of the person whichever of her rows
    // types it (CapitalAnteriorPersona).
    std::array<std::map<int, CapitalAnteriorPersona>, SlotsCasillas> CapitalAnteriorSeguros{};
    // The persons whose employment rows say they need the help of others or
    // have reduced mobility, read once for the code before its passes, which
    // hand it to their context (ContextoContribuyente::AyudaTercerasEnEmpleo).
    PersonasConAyuda AyudaTercerasEnEmpleo;
    // Years 2019..2023 (index 0 = 2019).
    std::array<TablaCreciente<FilaPendiente, 8>, 5> PendientesEjercicio{
        TablaCreciente<FilaPendiente, 8>{5}, TablaCreciente<FilaPendiente, 8>{5},
        TablaCreciente<FilaPendiente, 8>{5}, TablaCreciente<FilaPendiente, 8>{5},
        TablaCreciente<FilaPendiente, 8>{5}};
    static constexpr int PrimerEjercicioPendiente = 2019;
    // The table of a year 2019..2023; any other year stops the calculation.
    TablaCreciente<FilaPendiente, 8>& pendientes(int ejercicio) {
        const int i = ejercicio - PrimerEjercicioPendiente;
        VEX_INVARIANTE(i >= 0 && i < 5, QStringLiteral("Ejercicio %1 sin tabla de pendientes.").arg(ejercicio));
        return PendientesEjercicio[static_cast<std::size_t>(i)];
    }

    // Per-person totals and limits.
    TotalesPersonaTabla TotalesPersona;
    Lista<LimitePersona, 3> LimitesPersona;    // 1 declarant, 2 spouse

    // Pass control.
    int CalculoCorrecto = -1;       // 0 once any step gives up
    int UltimaRespuestaError = 0;   // RespuestaError
    // Why the run could not open its tables (the error met), for the codes
    // it then leaves uncalculated; "" when it did open them.
    QString MotivoTablas;
    // The code being computed failed (a worker error that is not a lock, a
    // store that gave up): none of its results count as valid.
    bool CodigoFallido = false;
    QString MotivoFallo;
    void fallarCodigo(const QString& motivo) {
        if (!CodigoFallido) MotivoFallo = motivo;
        CodigoFallido = true;
        CalculoCorrecto = 0;
    }
    // The code was stopped by a value of its data (ParadasCalculo.h): it
    // failed, but the run went through, and nobody has told the user yet.
    bool CodigoDetenido = false;
    void detenerCodigo(const QString& motivo) {
        if (!CodigoFallido) {
            MotivoFallo = motivo;
            CodigoDetenido = true;
        }
        CodigoFallido = true;
    }
    // The code was passed over (no birth date, a spouse's blank "00" date,
    // no chosen taxation in a listing): reported as not calculated, its old
    // results removed, the run itself not failed.
    // `correccion` says what the adviser corrects, and where, for the code to
    // be calculated ("Rellene «Fecha de nacimiento» de la pantalla «Entrada
    // de Datos»"); "" when nothing of a screen does.
    bool CodigoOmitido = false;
    QString CorreccionOmision;
    void omitirCodigo(const QString& motivo, const QString& correccion = {}) {
        if (!CodigoFallido && !CodigoOmitido) {
            MotivoFallo = motivo;
            CorreccionOmision = correccion;
        }
        CodigoOmitido = true;
    }
    // A listing passes over a code without its chosen taxation, but only
    // once the code has been through as an adviser's run takes it (nothing
    // of it kept), so that a value of its data that stops it is told rather
    // than hidden behind the taxation: the omission waits here meanwhile.
    QString OmisionAlFinal, CorreccionAlFinal;
    void omitirAlFinal(const QString& motivo, const QString& correccion) {
        OmisionAlFinal = motivo;
        CorreccionAlFinal = correccion;
    }
    int PasadaRedGeneral = 0;
    int CalcularEntidades = 0;
    int RecalculoFinal = 0;
    PeticionRepeticion PeticionesRepeticion;
    MarcasPersona MarcasPersonaRepeticion;      // MarcaViviendaDeclarante / MarcaViviendaConyuge
    MarcasPersona ViviendaHabitual;             // ViviendaHabitualDeclarante / ViviendaHabitualConyuge
    Lista<Lista<Moneda, 3>, 3> ArrastresPasada;
    TablaMiembroMarca AptoRedGeneral;           // (member, slot): eligible for the activities reduction
    SumasRedGeneralTabla SumasRedGeneral;
    QString PendienteClaseX;
    QString AvisoCalculo;
    QString AvisoMaternidad;
    // Adds a warning for the user to AvisoCalculo: one a line, each once.
    void avisar(const QString& aviso);
    // Box 2805 of the pass before, kept through the passes of a code: 0 the
    // joint return, 1 the declarant's, 2 the spouse's, 3 a member's.
    Lista<Moneda, 4> RendimientoActividadPrevio;
    // The income of each family member's own return as the pass before left
    // it (its general and savings bases with the reduction of art. 20 given
    // back), by the member row's Contador, kept through the passes of a code:
    // a member who files with more than the limit gives no minimum in the
    // others' returns.
    std::map<qint64, Moneda> RentasDeclaracionMiembro;
    // The liquidable base (box 167) of the declarant's [1] and the spouse's
    // [2] own returns as the pass before left it, kept through the passes of
    // a code: the joint return of spouses living in two communities is of
    // the community of the one whose base is larger (art. 72.2 LIRPF).
    Lista<Moneda, 3> BaseLiquidableIndividual;

    ContextoContribuyente Contexto;

    // Start of every pass: empties the per-pass tables and lists.
    void DimensionarTablasCalculo();
    // Start of every pass: every field of the taxpayer context back to its
    // empty value, so that nothing read for one taxpayer (or one pass)
    // reaches the next, whichever fields the readers leave unset.
    void reiniciarContribuyente() { Contexto = ContextoContribuyente{}; }
    // Before every preliminary pass and the first final pass.
    void vaciarArrastres();
    void vaciarTotalesPersona();
    // Per code, before its first pass; it gives the code a new CodigoEnCurso.
    void reiniciarCodigo();
    // A number of its own for each code of the run, for what a pass keeps
    // for the code it calculates.
    quint64 CodigoEnCurso = 0;
    // Limits of a pass: both copies of each person at the year's maximum.
    void iniciarLimites();
    // End of a run.
    void liberar() { Casillas.liberar(); }

    // The slot that holds the joint return's detail of scratch slot 4, 5 or 6:
    // that slot itself while no return takes it, else its stand-in 8, 9 or 10,
    // so that the detail never mixes with, nor wipes, a member's own return.
    // Any other slot number is returned unchanged.
    int SlotDetalleConjunta(int slot) const {
        if (slot < 4 || slot > 6) return slot;
        return hayDeclaracion(slot) ? slot + 4 : slot;
    }

    // Whether a return takes the slot: the slots in use come first.
    bool hayDeclaracion(int slot) const { return ClasesDeclaracion[slot].has_value(); }
    // The slot's person (nobody's own for the joint return).
    const TitularDeclaracion& personaSlot(int slot) const { return PersonasDeclaracion[slot]; }
    bool esConjunta(int slot) const { return ClasesDeclaracion[slot] == ClaseDeclaracion::Conjunta; }
    // Whether the slot is the own return of a member who is no part of the
    // family unit (MiembrosFueraDeLaUnidad), or of the declarant's registered
    // partner (ContextoContribuyente::parejaDeHecho): FueraDeLaUnidad.
    bool fueraDeLaUnidad(int slot) const {
        return FueraDeLaUnidad(personaSlot(slot), Contexto.parejaDeHecho(), MiembrosFueraDeLaUnidad);
    }
    // The joint return of a declarant whose registered partner is typed as
    // the spouse (ContextoContribuyente::parejaDeHecho): of the couple it
    // holds him alone, and of a member of both it takes what his own return
    // takes, the other half being hers (art. 61.1ª LIRPF).
    bool conjuntaDeLaPareja(int slot) const { return esConjunta(slot) && Contexto.parejaDeHecho(); }
    // Whose share of the family data (the minimums of arts. 58 to 61, the
    // deductions of art. 81 bis LIRPF and the communities') the slot takes:
    // its person's, the declarant's in the joint return of a registered
    // couple; and whether it takes them as a joint return of a married
    // couple or a parent alone does, every member of the unit whole.
    TitularDeclaracion personaFamiliar(int slot) const {
        return conjuntaDeLaPareja(slot) ? TitularDeclaracion::declarante() : personaSlot(slot);
    }
    bool familiaConjunta(int slot) const { return esConjunta(slot) && !Contexto.parejaDeHecho(); }
    // Whether the person of a row needs the help of others or has reduced
    // mobility, as the readers left it (AyudaTerceras): the declarant's, the
    // spouse's, a member's of the household's list.
    bool ayudaTerceras(const PersonaFila& quien) const;
    // The community of the slot's wealth-tax scale: box 655 when above 0,
    // else box 409 (the personal situation leaves 99 in box 655, which is no
    // community, to ask for the state's rules).
    Comunidad ComunidadPatrimonio(int slot) const;
    // The community whose scale, minimums and deductions the slot's return
    // takes: the spouse's own return her community of residence, the joint
    // return the household's (ContextoContribuyente::ComunidadConjunta),
    // any other the declarant's.
    Comunidad ComunidadDeclaracion(int slot) const;
    // The date of accrual of the slot's return when it is not 31 December:
    // the death in the year of its taxpayer (the declarant's for the joint
    // return); invalid otherwise.
    QDate devengo(int slot) const;
    // The last month whose last day finds the slot's taxpayer alive, for the
    // deductions due month by month (art. 81 bis LIRPF): 12, or the month
    // before the one of the death.
    int ultimoMesDeduccion(int slot) const;

    // The halves of a row split between two holders: two individual returns
    // with half the row each, or the declarant's and the spouse's detail of a
    // joint return. The first half keeps every amount of the row it rounds;
    // the second half rounds each of its amounts together with the first's
    // and takes that whole less the first's rounding, so that the two halves
    // add up to what the whole row gives (1000.01 gives 500.01 and 500.00;
    // a reduction of 60 % of them, 300.01 and 300.00). See MitadFila.
    enum class Mitad { Entera, Primera, Segunda };
    Mitad MitadEnCurso = Mitad::Entera;
    std::vector<double> ImportesPrimeraMitad;  // the first half's, before rounding, in order
    std::size_t SiguienteDePrimeraMitad = 0;    // the next of them the second half pairs
    // An amount of the row for the slot (a column, or what the row's worker
    // derives from them, times the row's share) rounded to cents, as the
    // half being calculated takes it. A second half that rounds more amounts
    // than the first took its own as equal to the first's.
    Moneda RedondearParte(double importe);
    // The amount of a column times the share `coeficiente` of the slot.
    Moneda ParteFila(double coeficiente, Moneda importe) { return RedondearParte(importe.d() * coeficiente); }
};

// Marks the half of a split row that the workers calculate, for as long as
// it lives: the first half starts the amounts kept afresh, the second pairs
// them from the first.
class MitadFila {
public:
    MitadFila(EstadoCalculo& e, EstadoCalculo::Mitad mitad);
    ~MitadFila() { e_.MitadEnCurso = EstadoCalculo::Mitad::Entera; }
    MitadFila(const MitadFila&) = delete;
    MitadFila& operator=(const MitadFila&) = delete;

private:
    EstadoCalculo& e_;
};

}  // namespace vex::calc
