/*
 * Keeps the working state of a calculation at three lifetimes: what a pass starts afresh, what
 * passes of one code hand to the next, and what belongs to the whole run. A new code goes through
 * reiniciarCodigo; each pass then empties its tables with DimensionarTablasCalculo, which leaves
 * carried figures such as TotalesPersona alone. Around those resets sit the box array's bulk
 * operations, the slot lookups of community and date of accrual, and the rounding that makes the
 * two halves of a split row add up. Moving a reset from one lifetime to another changes what later
 * passes see.
 */
#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesEjercicio.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace vex::calc {

void TablaCasillas::redimensionar(int casillas, int nSlots) {
    const std::size_t n = static_cast<std::size_t>(casillas) * static_cast<std::size_t>(nSlots);
    // Every pass starts from a zeroed table of the same size: cleared in
    // place, as far as the last slot written, beyond which all is zero.
    static_assert(std::is_trivially_copyable_v<Moneda> && sizeof(Moneda) == sizeof(std::int64_t));
    // Uses the old casillas_ and usados_, so it must come before both are reassigned below. With
    // 3801 boxes by 11 slots and slot 2 the highest written, usados_ is 3 and 11403 of the 41811
    // amounts are cleared.
    const std::size_t escritas = static_cast<std::size_t>(usados_) * static_cast<std::size_t>(casillas_);
    if (v_.size() == n) std::memset(static_cast<void*>(v_.data()), 0, std::min(escritas, n) * sizeof(Moneda));
    else v_.assign(n, Moneda());
    casillas_ = casillas;
    slots_ = nSlots;
    usados_ = 0;
}

// Declared noreturn: the writing operator() goes on to index the vector straight after this call,
// so it must not come back.
void TablaCasillas::fueraDeTabla(int casilla, int slot) const {
    EscrituraFueraDeTabla(QStringLiteral("casilla %1, declaración %2").arg(casilla).arg(slot),
                          QStringLiteral("casillas 0..%1, declaraciones 0..%2").arg(casillas_ - 1).arg(slots_ - 1));
}

// Limits are clipped to the table and a slot out of range is ignored, unlike a write through
// operator(), which stops the calculation. usados_ need not change, since only zeros are written.
void TablaCasillas::limpiar(int slot, int desde, int hasta) {
    if (slot < 0 || slot >= slots_) return;
    desde = std::max(desde, 0);
    hasta = std::min(hasta, casillas_ - 1);
    for (int c = desde; c <= hasta; ++c) v_[pos(c, slot)] = Moneda();
}

void TablaCasillas::copiar(int origen, int destino, int desde, int hasta) {
    if (origen < 0 || origen >= slots_ || destino < 0 || destino >= slots_) return;
    // The loop writes to v_ directly, bypassing the operator() that normally raises usados_.
    // Without this line the next redimensionar could leave the copied amounts standing in a table
    // taken to be zero.
    usados_ = std::max(usados_, destino + 1);
    desde = std::max(desde, 0);
    hasta = std::min(hasta, casillas_ - 1);
    for (int c = desde; c <= hasta; ++c) v_[pos(c, destino)] = v_[pos(c, origen)];
}

EstadoCalculo::EstadoCalculo() { CargarTablasConstantes(Constantes); }

Comunidad EstadoCalculo::ComunidadPatrimonio(int slot) const {
    // In a const method these reads take the const operator(), which gives 0 outside the table and
    // does not raise usados_.
    const Moneda codigo = Casillas(655, slot) > 0 ? Casillas(655, slot) : Casillas(409, slot);
    return ComunidadDeNumero(static_cast<int>(std::llround(codigo.d())));
}

Comunidad EstadoCalculo::ComunidadDeclaracion(int slot) const {
    Comunidad propia = Comunidad::Ninguna;  // not read: the declarant's
    if (esConjunta(slot)) propia = Contexto.ComunidadConjunta;
    else if (personaSlot(slot) == Persona::Conyuge) propia = Contexto.ComunidadConyuge;
    // A community left at Ninguna falls back to the declarant's, so a spouse or joint return
    // without one of its own still gets a scale.
    return propia != Comunidad::Ninguna ? propia : Contexto.ComunidadCalculo;
}

bool EstadoCalculo::ayudaTerceras(const PersonaFila& quien) const {
    if (quien == Persona::Declarante) return Contexto.AyudaTercerasDeclarante;
    if (quien == Persona::Conyuge) return Contexto.AyudaTercerasConyuge;
    // The other members are matched by the digit of their row; the first match decides, and a
    // person not in the list counts as needing no help.
    for (int i = 1; i <= 30; ++i)
        if (ListaMiembrosFamilia[i].Marcador == quien.letra()) return ListaMiembrosFamilia[i].AyudaTerceras;
    return false;
}

QDate EstadoCalculo::devengo(int slot) const {
    if (esConjunta(slot) || personaSlot(slot) == Persona::Declarante) return Contexto.FinPeriodoDeclarante;
    if (personaSlot(slot) == Persona::Conyuge) return Contexto.FallecimientoConyuge;
    return {};
}

int EstadoCalculo::ultimoMesDeduccion(int slot) const {
    const QDate d = devengo(slot);
    // A death in March gives 2 and one in January gives 0, that is, no month at all; an invalid
    // date means the full 12.
    return d.isValid() ? d.month() - 1 : 12;
}

void EstadoCalculo::DimensionarTablasCalculo() {
    Contexto.TributaPatrimonioHogar = false;
    Contexto.TributaPatrimonioDeclarante = false;
    Contexto.TributaPatrimonioConyuge = false;
    ListaMiembrosFamilia.vaciar();
    ListaSaldos.dimensionar(30);
    ListaFilasGanancias.dimensionar(30);
    ListaImportesClave.dimensionar(30);
    for (auto& t : PendientesEjercicio) t.dimensionar(5);
    ListaInversionesEmpresariales.dimensionar(80);
    // Also brings the array back to full size if liberar had shrunk it to 2 x 2.
    Casillas.dimensionar();
    MiembrosDeclaracion.vaciar();
    ClasesDeclaracion.vaciar();
    PersonasDeclaracion.vaciar();
    NifsDeclaracion.vaciar();
    DiscapacidadesDeclaracion.vaciar();
    // RendimientoNetoMiembro() and ReduccionMiembro() are other names of two tables in this list,
    // so emptying them here covers both names.
    for (TablaMiembroMoneda* t : {&RendimientoTrabajoMiembro, &IngresosTrabajoMiembro, &GastosTrabajoMiembro,
                                  &RentasExentasMiembro, &ContribucionesSegurosMiembro, &PlanesPensionMiembro,
                                  &DecisionTrabajadorMiembro, &AportacionPromotorMiembro,
                                  &AportacionPersonalMiembro, &AportacionPersonalEmpresaMiembro,
                                  &AportacionDeportistasMiembro, &RendimientoActividadMiembro,
                                  &RendimientoDirectaPropiaMiembro, &RendimientoReducidoMiembro,
                                  &RendimientoActividadTotalMiembro, &ReduccionActividadMiembro,
                                  &OtrasRentasMiembro, &RendimientoMovilidadMiembro, &RendimientoIncrementosMiembro})
        t->vaciar();
    ConActividadMiembro.vaciar();
    TrabajoCotizadoMiembro.vaciar();
    RentasObligacionMiembro.vaciar();
    EmpleadoresMiembro.vaciar();
    ClasesPasivasMiembro.vaciar();
    DesplazaTrabajoMiembro.vaciar();
    MovilidadGeograficaMiembro.vaciar();
    PersonasDiscapacidadMiembro.vaciar();
    PartidasDeduccion.dimensionar(90);
    for (auto& porSlot : GuarderiasRioja)
        for (auto& filas : porSlot) filas.clear();
    AcogimientosCortosRioja.fill({});
    ContratosAlquilerRioja.fill({});
    for (auto& vehiculos : BicicletasRioja) vehiculos.clear();
    for (auto& vehiculos : VehiculosElectricos) vehiculos.clear();
    for (auto& vehiculos : VehiculosCastillaLeon) vehiculos.clear();
    ViviendaSinDeduccionEstatal.fill({});
    ViviendaDiscapacidadSinLimite.fill({});
    for (auto& pagos : PagosDeAmbos) pagos.clear();
    for (auto& arrendamientos : Arrendamientos) arrendamientos.clear();
    MesesCuidadorValencia.fill(0);
    for (auto& personas : PersonasCuidadasBaleares) personas.clear();
    for (auto& cuotas : CuotasMinimoDescendientes) cuotas.clear();
    ConvivientesSinMinimo.fill(0);
    DescendientesOtroConyuge.fill(0);
    for (auto& mitades : MitadesDeAmbos) mitades.clear();
    for (auto& partos : PartosCastillaLaMancha) partos.clear();
    AlquilerDacionDeAmbos.fill(false);
    AlquileresClaseCastillaLaMancha.fill({});
    DiscapacidadGraveConOtros.fill({});
    LimiteEstudiosCanarias.fill({});
    for (auto& nacidos : NacidosConDiscapacidad) nacidos.clear();
    HijosMunicipiosPequenosAragon.fill({});
    for (auto& hijos : EducacionMadrid) hijos.clear();
    AlquilerPagadoCataluna.fill({});
    VentasBalearesPlantilla.fill({});
    AportacionesPlanesConyuge.fill({});
    MinoradosAgrarios.clear();
    MutualidadesAlternativas.fill({});
    MayorIncrementoDiscapacidad.fill({});
    for (auto& capitales : CapitalSegurosTransitorio) capitales.clear();
    // The entries are kept and only moved on a pass. If a person's second contract typed 5000 in
    // the last pass, her first row of this one already reads 5000; clearing the map would lose it.
    for (auto& capitales : CapitalAnteriorSeguros)
        for (auto& [columna, persona] : capitales) persona.nuevaPasada();
    MiembrosFueraDeLaUnidad.clear();
    MiembrosFueraDeLaUnidadAvisados.clear();
    MarcasHijos.clear();
    for (auto* bases : {&IrregularTrabajo, &IrregularInmobiliario, &IrregularMobiliario, &IrregularActividades})
        for (BaseIrregularCompartida& b : *bases) b.nuevaPasada();
}

namespace {

// A NIF never begins so: the keys of the persons named without one.
constexpr char16_t kSinNif = u'#';

}  // namespace

// A blank NIF gives the empty key, equal to the one that stands for nobody; "x1 " and "X1" give
// the same key.
ClaveDiscapacidad ClaveDiscapacidad::deNif(const QString& nif) { return ClaveDiscapacidad(nif.trimmed().toUpper()); }

// For letter L and orden 2 the key is "#L/2": the mark keeps it apart from typed NIFs, the letter
// and number from other persons without one.
ClaveDiscapacidad ClaveDiscapacidad::sinNif(const PersonaFila& quien, int orden) {
    return ClaveDiscapacidad(QString(QChar(kSinNif)) + quien.letra() + QLatin1Char('/') + QString::number(orden));
}

// The empty test comes first because at(0) needs at least one character.
bool ClaveDiscapacidad::conNif() const { return !texto_.isEmpty() && texto_.at(0) != QChar(kSinNif); }

// The reference points into a vector that grows here: a later call for the same member and slot
// may move the entries, so don't hold it across calls.
EmpleadorPrevision& EstadoCalculo::EmpleadorMiembro(int miembro, int slot, const QString& nif) {
    std::vector<EmpleadorPrevision>& lista = EmpleadoresMiembro(miembro, slot);
    const QString clave = nif.trimmed().toUpper();
    // A blank NIF skips the search, so two rows without one never merge into a single payer.
    if (!clave.isEmpty())
        for (EmpleadorPrevision& x : lista)
            if (x.nif == clave) return x;
    lista.push_back(EmpleadorPrevision{clave, {}, {}, {}, {}});
    return lista.back();
}

void EstadoCalculo::vaciarArrastres() {
    for (int i = 0; i < 3; ++i) {
        ArrastresPasada[i].vaciar();
        // Elements 1 and 2 get the "no value" mark after the emptying, so that a carried 0 can be
        // told from nothing carried.
        ArrastresPasada[i][1] = SinValorArrastre;
        ArrastresPasada[i][2] = SinValorArrastre;
    }
}

void EstadoCalculo::vaciarTotalesPersona() {
    for (int p = 0; p < TotalesPersona.tamano(); ++p) TotalesPersona[p] = TotalPersona{};
}

// Drops what the passes of the previous code handed on, so no figure of one taxpayer reaches
// another. LimitesPersona is left empty until iniciarLimites fills it.
void EstadoCalculo::reiniciarCodigo() {
    ++CodigoEnCurso;
    AptoRedGeneral.vaciar();
    SumasRedGeneral.vaciar();
    PasadaRedGeneral = 0;
    CalcularEntidades = 0;
    LimitesPersona.vaciar();
    RendimientoActividadPrevio.vaciar();
    RentasDeclaracionMiembro.clear();
    for (auto* bases : {&IrregularTrabajo, &IrregularInmobiliario, &IrregularMobiliario, &IrregularActividades})
        for (BaseIrregularCompartida& b : *bases) b.nuevoCodigo();
    BaseLiquidableIndividual.vaciar();
    // Cleared outright here, where the start of a pass only calls nuevaPasada: the persons of
    // another code must not inherit these capitals.
    for (auto& capitales : CapitalAnteriorSeguros) capitales.clear();
    AyudaTercerasEnEmpleo.vaciar();
}

void EstadoCalculo::iniciarLimites() {
    const LimitesGanancias& limites = Constantes.importes->limitesGanancias;
    // Copies A and B start equal and are separate fields, so what the joint return uses up does
    // not reduce the individual one.
    for (int p = 1; p <= 2; ++p) {
        LimitesPersona[p].VitaliciasA = limites.reinversionVitalicias;
        LimitesPersona[p].VitaliciasB = limites.reinversionVitalicias;
        LimitesPersona[p].DT9A = limites.reduccionTransitoria;
        LimitesPersona[p].DT9B = limites.reduccionTransitoria;
    }
}

void EstadoCalculo::avisar(const QString& aviso) {
    // Compares whole lines, so a warning that is merely part of a longer one is still added. Each
    // warning should be a single line, as one with a line break matches none of the split pieces.
    if (aviso.isEmpty() || AvisoCalculo.split(QLatin1Char('\n')).contains(aviso)) return;
    if (!AvisoCalculo.isEmpty()) AvisoCalculo += QLatin1Char('\n');
    AvisoCalculo += aviso;
}

Moneda EstadoCalculo::RedondearParte(double importe) {
    switch (MitadEnCurso) {
    case Mitad::Entera: break;
    // Kept before rounding, then rounded like a whole row's amount by the return at the end.
    case Mitad::Primera: ImportesPrimeraMitad.push_back(importe); break;
    case Mitad::Segunda: {
        // Pairing goes by order alone, so both halves must round the same amounts in the same
        // sequence. For a row of 0.25, each half is 0.125: the first takes 0.13, the second 0.25 -
        // 0.13 = 0.12.
        const double primera = SiguienteDePrimeraMitad < ImportesPrimeraMitad.size()
                                   ? ImportesPrimeraMitad[SiguienteDePrimeraMitad++]
                                   : importe;
        return Redondear2(primera + importe) - Redondear2(primera);
    }
    }
    return Redondear2(importe);
}

// The list is emptied only for the first half, because the second reads it after the first marker
// is gone. Markers must not be nested: the destructor returns to Entera, not to the earlier half.
MitadFila::MitadFila(EstadoCalculo& e, EstadoCalculo::Mitad mitad) : e_(e) {
    e_.MitadEnCurso = mitad;
    if (mitad == EstadoCalculo::Mitad::Primera) e_.ImportesPrimeraMitad.clear();
    e_.SiguienteDePrimeraMitad = 0;
}

}  // namespace vex::calc
