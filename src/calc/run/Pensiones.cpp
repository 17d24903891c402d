// Reductions of the general base for contributions to social-welfare schemes
// and the lines of their excesses of earlier years.
//
// Each kind of contribution has one line in the return; when another member
// of the same return already holds that line, the member's line is built in
// the scratch line and stored as a line of the kind's auxiliary sheet, so no
// member's line is ever written over another's.
#include "base/FormatoEs.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/PasadaInt.h"
#include "datamodel/FilaEnPantalla.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vex::calc {

namespace {

const QString PLA = QStringLiteral("PLA");
const QString PLS = QStringLiteral("PLS");
const QString PLB = QStringLiteral("PLB");
const QString PLM = QStringLiteral("PLM");
const QString PLMA = QStringLiteral("PLMA");
const QString PLP = QStringLiteral("PLP");
const QString PLPA = QStringLiteral("PLPA");
const QString PLD = QStringLiteral("PLD");

constexpr int kAnosAnteriores = 5;  // 2019..2023

// The boxes of one year in a line: amount, part applied, part left (0: none).
struct CasillasAno {
    int importe;
    int aplicado;
    int pendiente;
};

// The line of a kind in the return and as a line of its auxiliary sheet.
struct LineaPension {
    int persona;   // box of the person code
    int contador;  // count of the sheet's lines
    int hoja;      // sheet kind and number
    int desde;     // range stored with the sheet's line
    int hasta;
    std::array<CasillasAno, kAnosAnteriores> anos;
};

constexpr LineaPension lineaPensionDesde(int f, int persona, int contador, int hoja, int desde, int hasta) {
    return {persona, contador, hoja, desde, hasta,
            {{{f + 1, f + 2, 0}, {f + 3, f + 4, f + 5}, {f + 6, f + 7, f + 8}, {f + 9, f + 10, f + 11},
              {f + 12, f + 13, f + 14}}}};
}

constexpr LineaPension kGeneral = lineaPensionDesde(2183, 2183, 2182, 174, 2183, 2198);
constexpr LineaPension kDependencia = lineaPensionDesde(2200, 2200, 2199, 178, 2200, 2214);
constexpr LineaPension kDiscapacidad = lineaPensionDesde(2215, 2215, 2214, 179, 2214, 2230);
constexpr LineaPension kParientes = lineaPensionDesde(2233, 2232, 2231, 181, 2231, 2248);
// The protected estate's line has its own layout: its excesses reduce the
// bases of four years, so the earliest of its years is 2020, whose excess
// ends this year and has no box for what is left (2019 is never listed).
constexpr LineaPension kPatrimonio = {2250, 2249, 183, 2250, 2263,
                                      {{{2252, 2253, 0}, {2252, 2253, 0}, {2254, 2255, 2256}, {2257, 2258, 2259},
                                        {2260, 2261, 2262}}}};
constexpr LineaPension kDeportistas = lineaPensionDesde(2265, 2265, 2264, 185, 2265, 2280);

const LineaPension& lineaDe(const QString& tipo) {
    if (tipo == PLA) return kGeneral;
    if (tipo == PLS) return kDependencia;
    if (tipo == PLM || tipo == PLMA) return kDiscapacidad;
    if (tipo == PLB) return kParientes;
    if (tipo == PLP || tipo == PLPA) return kPatrimonio;
    VEX_INVARIANTE(tipo == PLD, QStringLiteral("Clase de aportación «%1» sin línea.").arg(tipo));
    return kDeportistas;
}

// A line of a contributor's protected patrimonies in the return (boxes 1630
// to 1635; a second one, the later persons' summed, 1636 to 1641).
struct LineaPatrimonioProtegido {
    int codigo;      // the contributor's person code
    int fila;        // the row of the last person it names
    int anteriores;  // the earlier years' excesses to reduce
    int delAno;      // the year's contributions within the 10000
    int titular;     // whose the year's excess is: the code, on a second line the row
    int exceso;      // the year's part left for the following four years
};

constexpr LineaPatrimonioProtegido lineaPatrimonioDesde(int k) { return {k, k + 1, k + 2, k + 3, k + 4, k + 5}; }

constexpr LineaPatrimonioProtegido kPrimeraLineaPatrimonio = lineaPatrimonioDesde(1630);
constexpr LineaPatrimonioProtegido kSegundaLineaPatrimonio = lineaPatrimonioDesde(1636);

// The protected patrimonies' line that holds box `casilla`.
const LineaPatrimonioProtegido& lineaPatrimonioDe(int casilla) {
    return casilla >= kSegundaLineaPatrimonio.codigo ? kSegundaLineaPatrimonio : kPrimeraLineaPatrimonio;
}

// The box of this year's part carried forward of a general-scheme or
// dependency-insurance line.
int casillaEjercicio(const QString& tipo) { return tipo == PLA ? 2198 : CasillaSegurosDependenciaEjercicio; }

// The line of slot `slot` belongs to somebody else.
bool lineaAjena(const TablaCasillas& t, const LineaPension& l, int slot, Moneda codigo) {
    const Moneda v = t(l.persona, slot);
    return !v.esCero() && v != codigo;
}

// Person code of a general-scheme or dependency line: by the member in the
// joint return of a couple, 2 in any other return.
Moneda codigoLineaGeneral(const EstadoCalculo& e, int slot, Modalidad modalidad, const PersonaFila& miembro) {
    const bool conjuntaPareja = slot == 0 && e.Contexto.conyugeEnLaConjunta() && e.personaSlot(slot).conjunta() &&
                                (modalidad == Modalidad::Conjunta || modalidad == Modalidad::SinDefinir);
    if (!conjuntaPareja) return 2;
    if (miembro == Persona::Conyuge) return 3;
    if (miembro.digito() == 1) return 4;
    if (miembro.digito() == 2) return 5;
    return 2;
}

// Person code of a member's detail line: 2 in an individual return; in the
// joint return 2 the declarant, 3 the spouse, a member's digit plus 3 (plus
// `masMiembro` more on the sportspeople's line).
Moneda codigoDetalle(const EstadoCalculo& e, int slot, const PersonaFila& miembro, int masMiembro = 0) {
    if (!e.personaSlot(slot).conjunta()) return 2;
    if (miembro == Persona::Conyuge) return 3;
    // A capital row's holder reaches the list unchecked: any decimal digit
    // the user typed counts as the member of that number.
    const QString& letra = miembro.letra();
    if (letra.size() == 1 && letra[0].isDigit()) return letra[0].digitValue() + 3 + masMiembro;
    return 2;
}

// The row of the first protected patrimony of the member's rows (0 none).
Moneda primerPatrimonio(const EstadoCalculo& e, int miembro, int slot) {
    for (const AportacionDiscapacidad& a : e.PersonasDiscapacidadMiembro(miembro, slot))
        if (a.patrimonio > 0) return Moneda(a.contador);
    return Moneda();
}

// The member's rows of `tipo` of one earlier year, in row order.
template <class F>
void filasMiembro(EstadoCalculo& e, int indiceAno, int slot, const PersonaFila& miembro, const QString& tipo,
                  F&& hacer) {
    auto& tabla = e.PendientesEjercicio[static_cast<std::size_t>(indiceAno)];
    for (int f = 1; f < tabla.filas(); ++f) {
        FilaPendiente& fila = tabla(f, slot);
        if (fila.Marca != kAsterisco) break;
        if (fila.Perceptor == miembro && fila.Tipo == tipo) hacer(fila);
    }
}

Moneda maximoReduccion(const ReduccionesPrevision& p, int casilla) {
    switch (casilla) {
    case 42: return p.discapacidadMaxima;
    case 694: return p.patrimonioProtegidoReduccionMaxima;
    case 686: return p.deportistasMaxima;
    default: break;
    }
    VEX_INVARIANTE(false, QStringLiteral("Casilla de reducción %1 sin límite.").arg(casilla));
    return Moneda();
}

bool conLineaAnterior(const QString& tipo) {
    return tipo == PLM || tipo == PLMA || tipo == PLB || tipo == PLP || tipo == PLPA || tipo == PLD || tipo == PLS;
}

// Whether the excess of the earlier year of index `y` (0 the oldest) is
// still applied this year: a protected estate's only in the four years that
// follow its own (art. 54.2 LIRPF; the agency's Manual práctico de Renta
// 2024, Parte 1, pp. 1166-1167: "ejercicios 2020 a 2023"), the schemes' in
// all five.
bool excesoVigente(const ReduccionesPrevision& p, const QString& tipo, int y) {
    if (tipo != PLP) return true;
    return EjercicioFiscal - kAnosAnteriores + y >= EjercicioFiscal - p.patrimonioProtegidoAnosExceso;
}

// The detail line's pointer as the kind's line reads it: a protected
// patrimony's is the box of its line's excess.
int punteroDe(const QString& tipo, int puntero) {
    if (tipo == PLP || tipo == PLPA) return lineaPatrimonioDe(puntero).exceso;
    if (tipo == PLD) return puntero + 3;
    return puntero;
}

// The earlier years' excesses (1..5) and this year's amount (6) within
// `limite`, the earlier years first, the oldest first; what is left out
// leaves `total` too.
void dentroDeLimite(AportacionesPorAno& a, Moneda& total, Moneda limite) {
    Moneda queda = limite;
    for (std::size_t y = 1; y <= 6; ++y) {
        const Moneda cabe = minimo(a[y], queda);
        total -= a[y] - cabe;
        a[y] = cabe;
        queda -= cabe;
    }
}

// What box 42 of a slot holds of each person with a disability, by her key.
using ReducidoPorPersona = std::map<ClaveDiscapacidad, Moneda>;

// The contributions to the schemes of the persons with a disability that
// meet in a slot: what the box holds of each person, and what the box may
// gain at most for each contribution of a member to a relative's scheme.
struct ConcurrenciaDiscapacidad {
    ReducidoPorPersona reducido;
    std::map<std::pair<int, std::size_t>, Moneda> cupos;  // (member, her person); none: no share
    std::map<int, ClaveDiscapacidad> personaDeLinea;      // detail line (1513, 1214): the person it names
    bool segundaPisada = false;                           // a third line took the second's boxes
};

// What one contribution to the schemes of a person with a disability may
// reduce: her key, her place among the member's persons (none: the member's
// own, or earlier years' alone), at most how much (the relative's 10000, his
// earlier years' excesses within the first person's), the year's part of
// it, and the row first naming her.
struct ParteDiscapacidad {
    ClaveDiscapacidad clave;
    std::optional<std::size_t> persona;
    Moneda importe;
    Moneda delAno;
    qint64 contador = 0;
};
using PartesDiscapacidad = std::vector<ParteDiscapacidad>;

// The sum of one amount (`campo`) of each of `filas`, entries or pointers
// to them.
template <class Filas, class Campo>
Moneda suma(const Filas& filas, Campo campo) {
    Moneda s;
    for (const auto& f : filas) s += std::invoke(campo, f);
    return s;
}

// The member's own key: the declarant's and the spouse's NIF from the
// household, another member's from the return of her own.
ClaveDiscapacidad clavePropia(const EstadoCalculo& e, const PersonaFila& p) {
    QString nif;
    if (p == Persona::Declarante) {
        nif = e.Contexto.NifDeclaranteCalculo;
    } else if (p == Persona::Conyuge) {
        nif = e.Contexto.NifConyugeCalculo;
    } else {
        for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
            if (e.PersonasDeclaracion[s] == TitularDeclaracion::miembro(p.digito())) nif = e.NifsDeclaracion[s];
    }
    return nif.trimmed().isEmpty() ? ClaveDiscapacidad::sinNif(p, 0) : ClaveDiscapacidad::deNif(nif);
}

// Whether member `m` of slot `s` has the disability of art. 53.1.a LIRPF:
// 65 % or, psychic, 33 %.
bool conDiscapacidadGrave(const EstadoCalculo& e, int m, int s) {
    const ReduccionesPrevision& p = e.Constantes.importes->prevision;
    const PersonaFila& miembro = e.MiembrosDeclaracion(m, s);
    int d = e.DiscapacidadesDeclaracion(m, s);
    if ((miembro == Persona::Declarante && d > 32 && e.Contexto.MinusvaliaPsiquicaDeclarante) ||
        (miembro == Persona::Conyuge && d > 32 && e.Contexto.MinusvaliaPsiquicaConyuge))
        d = p.discapacidadGrave;
    return d >= p.discapacidadGrave;
}

// What the earlier years' excesses of `quien` of kind `tipo` in slot `s`
// had to reduce at the start of the year (what a liquidation spends is
// their part still to apply, never their amount).
Moneda anterioresDe(const EstadoCalculo& e, int s, const PersonaFila& quien, const QString& tipo) {
    Moneda suma;
    for (const auto& tabla : e.PendientesEjercicio)
        for (int f = 1; f < tabla.filas(); ++f) {
            const FilaPendiente& fila = tabla(f, s);
            if (fila.Marca != kAsterisco) break;
            if (fila.Perceptor == quien && fila.Tipo == tipo) suma += fila.Importe;
        }
    return suma;
}

// The person's own contributions to her schemes as her return sums them
// within her 24250: her earlier years' excesses, her own and her
// employer's of the year (art. 53.4 LIRPF); a slot already liquidated
// (before `slot`) holds the year's summed.
Moneda propiasDiscapacidad(const EstadoCalculo& e, int m, int s, int slot) {
    const PersonaFila& quien = e.MiembrosDeclaracion(m, s);
    Moneda propias = e.AportacionPersonalMiembro(m, s) + anterioresDe(e, s, quien, PLM) + anterioresDe(e, s, quien, PLS);
    if (s >= slot)
        propias += e.AportacionPersonalEmpresaMiembro(m, s) + e.PlanesPensionMiembro(m, s) +
                   e.AportacionPromotorMiembro(m, s) + e.DecisionTrabajadorMiembro(m, s) +
                   e.ContribucionesSegurosMiembro(m, s);
    return minimo(propias, e.Constantes.importes->prevision.discapacidadMaxima);
}

// Whether some member of the slot contributes to the scheme of a relative
// she names by NIF.
bool aportaAPariente(const EstadoCalculo& e, int slot) {
    for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, slot).vacia(); ++m)
        for (const AportacionDiscapacidad& a : e.PersonasDiscapacidadMiembro(m, slot))
            if (a.clave.conNif() && a.plan > 0) return true;
    return false;
}

// When several contribute to the schemes of the same person with a
// disability, her 24250 go first to her own contributions and what they
// leave to the others' "de forma proporcional a la cuantía" of each (the
// agency's Manual práctico de Renta 2024, Parte 1, pp. 1162-1163, B.c; each
// relative's within his 10000, B.b). A return sees the household's other
// persons too: each from the first slot holding her rows (the joint one, or
// else her own return). Her own contributions made outside the slot count as
// already in its box 42; each member's contribution to a relative takes at
// most its share of what her own leave.
ConcurrenciaDiscapacidad concurrenciaDiscapacidad(const EstadoCalculo& e, int slot) {
    ConcurrenciaDiscapacidad r;
    if (!aportaAPariente(e, slot)) return r;
    const ReduccionesPrevision& p = e.Constantes.importes->prevision;
    struct AportadoAPersona {
        Moneda propias;    // hers, within her 24250
        Moneda parientes;  // the relatives', each within his 10000
    };
    std::map<ClaveDiscapacidad, AportadoAPersona> personas;
    struct Aportacion {
        int miembro;
        std::size_t persona;
        ClaveDiscapacidad clave;
        Moneda importe;
    };
    std::vector<Aportacion> delSlot;
    std::vector<PersonaFila> vistas;
    const auto leer = [&](int s, int m) {
        const PersonaFila& quien = e.MiembrosDeclaracion(m, s);
        if (std::find(vistas.begin(), vistas.end(), quien) != vistas.end()) return;
        vistas.push_back(quien);
        if (conDiscapacidadGrave(e, m, s)) {
            const ClaveDiscapacidad clave = clavePropia(e, quien);
            personas[clave].propias = propiasDiscapacidad(e, m, s, slot);
            if (s != slot) r.reducido[clave] = personas[clave].propias;
        }
        // Each relative's contributions to one person within his 10000;
        // his earlier years' excesses go with the first person's (as his
        // return takes them).
        const std::vector<AportacionDiscapacidad>& suyas = e.PersonasDiscapacidadMiembro(m, s);
        bool primera = true;
        for (std::size_t i = 0; i < suyas.size(); ++i) {
            const AportacionDiscapacidad& a = suyas[i];
            if (!(a.plan > 0)) continue;
            const Moneda aportado = a.plan + (primera ? anterioresDe(e, s, quien, PLB) : Moneda());
            primera = false;
            const Moneda importe = minimo(aportado, p.discapacidadParientesMaximo);
            if (!a.clave.conNif()) continue;
            personas[a.clave].parientes += importe;
            if (s == slot) delSlot.push_back({m, i, a.clave, importe});
        }
    };
    // A slot holds the rows of its holder, the joint one those of all.
    const auto deSusFilas = [&](int s, int m) {
        if (e.esConjunta(s) || PersonaFila::de(e.PersonasDeclaracion[s]) == e.MiembrosDeclaracion(m, s)) leer(s, m);
    };
    for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, slot).vacia(); ++m) deSusFilas(slot, m);
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
        for (int m = 1; s != slot && m <= 7 && !e.MiembrosDeclaracion(m, s).vacia(); ++m) deSusFilas(s, m);

    for (const Aportacion& a : delSlot) {
        const AportadoAPersona& de = personas[a.clave];
        if (de.propias + de.parientes <= p.discapacidadMaxima) continue;
        r.cupos[{a.miembro, a.persona}] =
            Redondear2(noNegativo(p.discapacidadMaxima - de.propias) * a.importe / de.parientes);
    }
    return r;
}

// A person with a disability who contributes both to her own schemes and to
// those of relatives with a disability: the two are incompatible (DA 10ª.2
// and art. 53.1.b LIRPF let only the relatives join them). Which goes is
// not said: the larger of the year's two stays, her own when they are
// equal, and the adviser is told. Done for every slot not yet liquidated, so
// that each return reads the others' contributions as they count.
void incompatiblesConDiscapacidad(EstadoCalculo& e, int desde) {
    for (int s = desde; s < NumeroSlots && e.hayDeclaracion(s); ++s)
        for (int m = 1; m <= 7 && !e.MiembrosDeclaracion(m, s).vacia(); ++m) {
            if (!conDiscapacidadGrave(e, m, s)) continue;
            Moneda& propia = e.AportacionPersonalMiembro(m, s);
            Moneda& empresa = e.AportacionPersonalEmpresaMiembro(m, s);
            std::vector<AportacionDiscapacidad>& personas = e.PersonasDiscapacidadMiembro(m, s);
            const Moneda propias = propia + empresa;
            const Moneda aParientes = suma(personas, &AportacionDiscapacidad::plan);
            if (!(propias > 0) || !(aParientes > 0)) continue;
            const bool quedanPropias = !(aParientes > propias);
            if (quedanPropias)
                for (AportacionDiscapacidad& a : personas) a.plan = Moneda();
            else
                propia = empresa = Moneda();
            const QString suyas = QStringLiteral("las que hace a su propio sistema (%1)").arg(formatearImporte(propias, 2));
            const QString deParientes =
                QStringLiteral("las que hace a los de sus parientes (%1)").arg(formatearImporte(aParientes, 2));
            e.avisar(QStringLiteral("ATENCIÓN - Las aportaciones de una persona con discapacidad a su propio sistema "
                                    "de previsión social y a los de parientes con discapacidad son incompatibles "
                                    "(Manual práctico de Renta 2024, Parte 1, p. 1162): %1 reduce sólo %2, las "
                                    "mayores, y no %3.")
                         .arg(PersonaEnPantalla(e.MiembrosDeclaracion(m, s)), quedanPropias ? suyas : deParientes,
                              quedanPropias ? deParientes : suyas));
        }
}

// One line of each person with a disability (the agency's form, boxes
// [0471] to [0475]: her NIF, her own contributions and her relatives', of
// earlier years and of 2024; Manual práctico de Renta 2024, Parte 1, pp.
// 1161-1163): the slot's second detail line, when it names the first's
// person, joins the first and frees its boxes. A member's own work is done
// on a line of her own (its code and pointer carry her excesses), so lines
// join once their members are done. Whether they joined.
bool juntarLineasDeUnaPersona(EstadoCalculo& e, int slot, ConcurrenciaDiscapacidad& lineas) {
    constexpr int kPrimera = 1513, kSegunda = 1214, kCajas = 7;  // code, row, 4 amounts, the year's excess
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    const ClaveDiscapacidad persona = lineas.personaDeLinea[kSegunda];
    if (lineas.segundaPisada || c(kPrimera).esCero() || c(kSegunda).esCero() || persona.vacia() ||
        persona != lineas.personaDeLinea[kPrimera])
        return false;
    // The row naming her gives the line's NIF when the first is her own.
    if (c(kPrimera + 1).esCero()) c(kPrimera + 1) = c(kSegunda + 1);
    for (int i = 2; i < kCajas; ++i) c(kPrimera + i) += c(kSegunda + i);
    for (int i = 0; i < kCajas; ++i) c(kSegunda + i) = Moneda();
    lineas.personaDeLinea.erase(kSegunda);
    return true;
}

// The whole of one member of one slot.
class PensionesMiembro {
public:
    PensionesMiembro(ContextoCalculo& ctx, int slot, int j, Modalidad modalidad, const QString& codigo,
                     ConcurrenciaDiscapacidad& concurrencia)
        : ctx_(ctx),
          e_(ctx.estado),
          p_(ctx.estado.Constantes.importes->prevision),
          slot_(slot),
          j_(j),
          miembro_(ctx.estado.MiembrosDeclaracion(j, slot)),
          modalidad_(modalidad),
          codigo_(codigo),
          concurrencia_(concurrencia) {}

    void calcular();

private:
    Moneda& c(int casilla) { return e_.Casillas(casilla, slot_); }
    void cerrar(const QString& tipo) { CerrarLineaPension(ctx_, slot_, tipo, modalidad_, codigo_); }
    void aplicar(Moneda& importe, int casilla, const QString& tipo, int puntero, int& bandera,
                 Moneda previo = Moneda()) {
        AplicarAportacionPension(ctx_, slot_, j_, L_, importe, casilla, tipo, puntero, bandera, previo);
    }
    void aplicarDiscapacidad(Moneda& importe, const QString& tipo, int puntero, int& bandera,
                             const PartesDiscapacidad& partes);
    Moneda libreDe(const ClaveDiscapacidad& clave, std::optional<std::size_t> persona);
    PartesDiscapacidad partesParientes();
    void excesos(int puntero, Moneda importe, const QString& tipo) {
        AplicarExcesosPensiones(ctx_, slot_, j_, puntero, importe, tipo, L_);
    }
    Moneda coeficienteEmpresarial(Moneda empresarial) const;
    struct LadoEmpresarial {
        Moneda admitido;           // the worker's contributions the employers' allow
        Moneda incremento;         // what raises the year's own limit
        bool coeficiente = false;  // some employer's contributions take the table's coefficient
        bool hasta60000 = false;   // some contributing employer pays 60000 or less
        bool conEmpleador = false; // some employer of his rows contributes, or he to its scheme
    };
    LadoEmpresarial ladoEmpresarial() const;
    void dentroDelLimiteDelAno(Moneda incremento);
    void dentroDelLimiteDeRendimientos();
    void anteriores();
    void regimenesGenerales();
    void conyuge();
    Moneda rendimientosTitular(Persona titular) const;
    int lineaParientes(Moneda codigo, int k, const PartesDiscapacidad& partes);
    void parientesDiscapacitados(Moneda codigo);
    void patrimonioProtegido(Moneda codigo);
    void lineaPatrimonio(Moneda codigo, std::span<const AportacionDiscapacidad* const> personas, bool primera,
                         Moneda& queda);
    void deportistas();
    void conDiscapacidad(Moneda codigo);
    void avisarParientesJuntos(const PartesDiscapacidad& partes);
    int lineaDetalle(int k, const ClaveDiscapacidad& persona);

    ContextoCalculo& ctx_;
    EstadoCalculo& e_;
    const ReduccionesPrevision& p_;
    int slot_;
    int j_;
    PersonaFila miembro_;
    Modalidad modalidad_;
    QString codigo_;
    ConcurrenciaDiscapacidad& concurrencia_;

    Moneda L_;   // base still free for these reductions
    Moneda K_;   // yield limit
    Moneda K0_;  // the same before the cap at L
    AportacionesPorAno A_{};  // 1..5 earlier years, 6 this year, 7 this year before the cut
    AportacionesPorAno S_{};  // the same of the employer's dependency insurance
    Moneda M_, Ms_, Pb_, Pm_, Pp_;
};

Moneda PensionesMiembro::coeficienteEmpresarial(Moneda empresarial) const {
    if (empresarial < p_.empresarialPrimerTramo) return Redondear2(empresarial * p_.coeficientePrimerTramo);
    return p_.importeSegundoTramo + Redondear2(p_.coeficienteSegundoTramo * (empresarial - p_.inicioSegundoTramo));
}

// The employers' side of the year's limit (art. 52.1.b.1º LIRPF): each
// employer apart, its contributions and the worker's own to its scheme
// within what the table allows by those contributions while the gross
// employment income it pays him is 60000 or less, and within as much as
// its contributions above that (the agency's Manual práctico de Renta 2024,
// Parte 1, pp. 1142 and 1145: "igual o inferior a 60.000 euros", the income
// "que procedan de cada empleador que efectúa la contribución"). The
// worker's contributions to a scheme of an employer none of his employment
// rows names take what the employers' leave unused.
PensionesMiembro::LadoEmpresarial PensionesMiembro::ladoEmpresarial() const {
    LadoEmpresarial l;
    Moneda sinEmpleador;
    Moneda holgura;
    Moneda integros;
    for (const EmpleadorPrevision& x : e_.EmpleadoresMiembro(j_, slot_)) {
        integros += x.integros;
        if (x.integros.esCero() && x.empresarial.esCero() && x.decision.esCero()) {
            sinEmpleador += x.trabajador;
            continue;
        }
        const Moneda propias = x.trabajador + x.decision;
        if (!(x.empresarial > 0) && !(propias > 0)) continue;
        l.conEmpleador = true;
        const bool hasta = x.integros <= p_.rendimientoIntegroCoeficiente;
        l.hasta60000 = l.hasta60000 || hasta;
        const bool coeficiente = hasta && x.empresarial < p_.empresarialCoeficienteMaximo;
        l.coeficiente = l.coeficiente || coeficiente;
        const Moneda admitido = coeficiente ? coeficienteEmpresarial(x.empresarial) : x.empresarial;
        l.admitido += admitido;
        l.incremento += x.empresarial + minimo(noNegativo(propias), admitido);
        holgura += noNegativo(admitido - noNegativo(propias));
    }
    // Without a contributing employer the test looks at all his employment.
    if (!l.conEmpleador) l.hasta60000 = integros <= p_.rendimientoIntegroCoeficiente;
    l.incremento += minimo(noNegativo(sinEmpleador), holgura);
    return l;
}

// This year's contributions within their own limit (1500, raised by
// `incremento` up to 10000 in all: art. 52.1.b LIRPF); then the earlier
// years' excesses and this year's contributions within the 10000 they share,
// the earlier years first, the oldest first (art. 52.2 LIRPF, art. 51
// RIRPF), as the agency's manual works its example of don S.M.G.: the
// earlier excesses never use the year's own room. An earlier year's part
// left out stays pending on the line for its remaining years; this year's
// part beyond either limit is no excess and is not carried forward (art.
// 52.2 carries only what the base or the 30 % leave), so it goes before the
// yield limit cuts what is carried.
void PensionesMiembro::dentroDelLimiteDelAno(Moneda incremento) {
    Moneda& ano = A_[6];
    const Moneda propio = minimo(p_.aportacionPropiaMaxima + incremento, p_.limiteConjunto);
    if (ano > propio) {
        M_ -= ano - propio;
        ano = propio;
    }
    dentroDeLimite(A_, M_, p_.limiteConjunto);
}

void PensionesMiembro::anteriores() {
    for (int y = 0; y < kAnosAnteriores; ++y) {
        auto& tabla = e_.PendientesEjercicio[static_cast<std::size_t>(y)];
        for (int f = 1; f < tabla.filas(); ++f) {
            FilaPendiente& fila = tabla(f, slot_);
            if (fila.Marca != kAsterisco) break;
            if (fila.Perceptor != miembro_ || !excesoVigente(p_, fila.Tipo, y)) continue;
            if (fila.Tipo == PLA) {
                Moneda& a = A_[static_cast<std::size_t>(y + 1)];
                a += fila.Pendiente;
                if (a + M_ > p_.limiteConjunto) {
                    // What does not fit stays pending in the row.
                    a = p_.limiteConjunto - M_;
                    M_ = p_.limiteConjunto;
                } else {
                    M_ += fila.Pendiente;
                    fila.Pendiente = Moneda();
                }
            } else if (fila.Tipo == PLS) {
                S_[static_cast<std::size_t>(y + 1)] += fila.Pendiente;
                Ms_ += fila.Pendiente;
                fila.Pendiente = Moneda();
            } else if (fila.Tipo == PLB || fila.Tipo == PLM || fila.Tipo == PLP) {
                Moneda& acumulado = fila.Tipo == PLB ? Pb_ : fila.Tipo == PLM ? Pm_ : Pp_;
                acumulado += fila.Pendiente;
                fila.Pendiente = Moneda();
            }
        }
    }
}

void PensionesMiembro::calcular() {
    // Base free for the reductions.
    L_ = c(132);
    if (e_.ClasesDeclaracion[slot_] != ClaseDeclaracion::Individual && c(132) == c(28)) L_ = Moneda();
    L_ = noNegativo(L_);

    const bool discapacitado = conDiscapacidadGrave(e_, j_, slot_);
    Moneda& propia = e_.AportacionPersonalMiembro(j_, slot_);
    if (!discapacitado) propia = minimo(propia, p_.aportacionPropiaMaxima);

    // Yield limit.
    const Moneda trabajo = e_.RendimientoTrabajoMiembro(j_, slot_);
    const Moneda actividad = e_.RendimientoActividadMiembro(j_, slot_);
    const Moneda gastos = e_.GastosTrabajoMiembro(j_, slot_);
    Moneda k;
    if (e_.ClasesDeclaracion[slot_] != ClaseDeclaracion::Conjunta && modalidad_ != Modalidad::Conjunta) {
        k = trabajo + actividad - c(164) - c(165) - c(166);
    } else {
        k = trabajo < gastos ? actividad : trabajo + actividad - gastos;
        if (modalidad_ == Modalidad::Conjunta) {
            if (miembro_ == Persona::Declarante && e_.TotalesPersona[1].RendimientosTotales > 0)
                k = e_.TotalesPersona[1].RendimientosTotales;
            if (miembro_ == Persona::Conyuge && e_.TotalesPersona[2].RendimientosTotales > 0)
                k = e_.TotalesPersona[2].RendimientosTotales;
        }
    }
    // The 30 % holds the general schemes and the dependency insurance
    // together; the 10000 only the schemes, the 5000 only the insurance
    // (art. 52.1 LIRPF).
    K0_ = Redondear2(noNegativo(k) * p_.porcentajeRendimientos);
    K_ = minimo(K0_, L_);

    anteriores();

    if (discapacitado) {
        conyuge();
        conDiscapacidad(codigoDetalle(e_, slot_, miembro_));
        return;
    }
    regimenesGenerales();
    conyuge();
    const Moneda codigo = codigoDetalle(e_, slot_, miembro_);
    parientesDiscapacitados(codigo);
    patrimonioProtegido(codigo);
    deportistas();
}

void PensionesMiembro::regimenesGenerales() {
    Moneda dw = e_.DecisionTrabajadorMiembro(j_, slot_);
    const Moneda propia = e_.AportacionPersonalMiembro(j_, slot_);
    const Moneda seguros = e_.ContribucionesSegurosMiembro(j_, slot_);
    Moneda& empresarial = e_.PlanesPensionMiembro(j_, slot_);
    Moneda& trabajadorEmpresa = e_.AportacionPersonalEmpresaMiembro(j_, slot_);
    const Moneda promotor = e_.AportacionPromotorMiembro(j_, slot_);
    const bool empresa = dw > 0 || empresarial > 0 || trabajadorEmpresa > 0;

    // The worker's contributions beyond the own limit, by the employers'.
    const LadoEmpresarial lado = ladoEmpresarial();
    if (empresa) {
        if (lado.hasta60000) {
            c(3335) = 1;
            c(3582) = 1;
        } else {
            c(3335) = 2;
        }
    }
    const Moneda margenTrabajador = lado.coeficiente
                                        ? lado.admitido + p_.aportacionPropiaMaxima - empresarial
                                        : p_.aportacionPropiaMaxima - propia;
    if (dw > 0 && dw > empresarial && dw - empresarial > margenTrabajador) dw = empresarial + margenTrabajador;
    if (trabajadorEmpresa > 0 && trabajadorEmpresa > empresarial && trabajadorEmpresa - empresarial > margenTrabajador)
        trabajadorEmpresa = empresarial + margenTrabajador;

    // A self-employed person's own contributions to the employment scheme he
    // promotes and joins raise the limit by 4250 at most, on top of the 1500
    // that all his contributions share (art. 52.1.b.2º LIRPF; the agency's
    // manual, Parte 1, pp. 1141 and 1145-1146); both raises together reach
    // no further than the 10000.
    const Moneda incremento = minimo(promotor, p_.promotorIncrementoMaximo) + lado.incremento;

    // This year's contributions.
    Moneda& a6 = A_[6];
    if (empresa) {
        empresarial += promotor;
        c(2994) = dw;
        c(2995) = trabajadorEmpresa;
        c(2996) = empresarial;
        c(603) += propia;
        a6 = propia + empresarial + trabajadorEmpresa;
    } else {
        c(603) += propia;
        empresarial += promotor;
        a6 = propia + empresarial;
    }
    c(607) += promotor;
    a6 += dw;
    M_ += a6;
    dentroDelLimiteDelAno(incremento);

    // The insurance has a limit of its own, with its earlier years' excesses
    // (art. 51.5 LIRPF): what passes it is lost before the yield limit is
    // shared, so it is neither reduced nor carried forward.
    S_[6] = seguros;
    Ms_ += seguros;
    dentroDeLimite(S_, Ms_, p_.seguroDependenciaMaximo);

    // Within the yield limit, oldest year first.
    if (M_ > 0 || Ms_ > 0) {
        const Moneda z = minimo(M_, p_.limiteConjunto) + Ms_;
        c(609) = z > 0 && K0_ > 0 ? minimo(z, K0_) : Moneda();
        c(682) += c(609);
        for (int y = 1; y <= 6; ++y) A_[static_cast<std::size_t>(y)] = minimo(A_[static_cast<std::size_t>(y)], p_.limiteConjunto);
        dentroDelLimiteDeRendimientos();
        if (M_ > 0) {
            Moneda total = M_;
            CalcularExcesosPensiones(ctx_, slot_, j_, A_, modalidad_, total, PLA, 605, L_);
            cerrar(PLA);
        }
        if (Ms_ > 0) {
            Moneda total = Ms_;
            CalcularExcesosPensiones(ctx_, slot_, j_, S_, modalidad_, total, PLS, 606, L_);
            cerrar(PLS);
        }
    }
}

// The schemes and the dependency insurance share the yield limit (30 % of
// the yields, within the base), the schemes within their 10000: each year,
// the oldest first, takes what is left, and the two share it in proportion
// to their amounts when it does not reach both. This year's part left out
// is carried forward (A(7), S(7) keep it whole).
void PensionesMiembro::dentroDelLimiteDeRendimientos() {
    Moneda queda = K_;
    Moneda quedaPlanes = minimo(K_, p_.limiteConjunto);
    for (std::size_t y = 1; y <= 6; ++y) {
        Moneda& a = A_[y];
        Moneda& s = S_[y];
        const Moneda planes = noNegativo(a);
        const Moneda seguro = noNegativo(s);
        Moneda parte = planes;
        if (planes + seguro > queda) parte = seguro > 0 ? Redondear2(queda * planes / (planes + seguro)) : queda;
        parte = minimo(parte, quedaPlanes);
        const Moneda parteSeguro = minimo(seguro, queda - parte);
        if (y == 6) {
            if (parte < planes) A_[7] = a;
            if (parteSeguro < seguro) S_[7] = s;
        }
        if (a > 0) a = parte;
        if (s > 0) s = parteSeguro;
        queda -= parte + parteSeguro;
        quedaPlanes -= parte;
    }
}

// Contributions to the schemes of the contributor's spouse (art. 51.7
// LIRPF): 1000 a year at most, of the contributors whose spouse, the
// scheme's holder, has net employment and activity yields below 8000 (the
// agency's Manual práctico de Renta 2024, Parte 1, p. 1158). Worked once a
// slot, by its first member: the joint return holds both spouses'
// contributions, each one's own return only that person's.
void PensionesMiembro::conyuge() {
    if (!(c(512) + c(3024) > 0) || j_ != 1) return;
    // By contributor (0 the declarant, 1 the spouse); boxes that no row
    // filled are the declarant's.
    std::array<Moneda, 2> porAportante = e_.AportacionesPlanesConyuge[static_cast<std::size_t>(slot_)];
    if (porAportante[0].esCero() && porAportante[1].esCero()) {
        if (!(miembro_ == Persona::Declarante)) return;
        porAportante[0] = c(512) + c(3024);
    }
    Moneda conDerecho;
    if (porAportante[0] > 0 && rendimientosTitular(Persona::Conyuge) < p_.rendimientosConyugeMaximo)
        conDerecho += porAportante[0];
    if (porAportante[1] > 0 && rendimientosTitular(Persona::Declarante) < p_.rendimientosConyugeMaximo)
        conDerecho += porAportante[1];
    Moneda s;
    if (conDerecho > 0) {
        s = minimo(conDerecho, p_.conyugeMaximo);
        if (c(604) == 0) c(604) = 2;
    } else {
        c(512) = Moneda();
        c(3024) = Moneda();
    }
    c(683) = s;
    c(195) = s;
}

// The net employment and activity yields of the spouse `titular`, as the
// return that holds his rows has them: the joint one, or else his own (the
// other spouse's own return lists him with none). A return liquidated after
// this one has not yet added the employer's contributions, income in kind,
// to his employment yield (its bases add them), so they are added here.
Moneda PensionesMiembro::rendimientosTitular(Persona titular) const {
    for (int s = 0; s < NumeroSlots && e_.hayDeclaracion(s); ++s) {
        if (!e_.esConjunta(s) && !(e_.PersonasDeclaracion[s] == titular)) continue;
        for (int m = 1; m <= 7 && !e_.MiembrosDeclaracion(m, s).vacia(); ++m) {
            if (!(e_.MiembrosDeclaracion(m, s) == titular)) continue;
            Moneda r = e_.RendimientoTrabajoMiembro(m, s) + e_.RendimientoActividadMiembro(m, s) -
                       e_.GastosTrabajoMiembro(m, s);
            if (s > slot_)
                r += e_.PlanesPensionMiembro(m, s) + e_.ContribucionesSegurosMiembro(m, s) +
                     e_.DecisionTrabajadorMiembro(m, s);
            return r;
        }
    }
    return Moneda();
}

// The member's contributions to the schemes of relatives with a disability,
// person by person in row order: each within his 10000 for her (art. 53.1.a
// LIRPF), his earlier years' excesses first, within the same limits, and
// with the first person's; the year's part beyond them is lost (art. 53.3
// LIRPF carries only what the base cannot take).
PartesDiscapacidad PensionesMiembro::partesParientes() {
    const Moneda maximo = p_.discapacidadParientesMaximo;
    Pb_ = minimo(Pb_, maximo);
    PartesDiscapacidad partes;
    const std::vector<AportacionDiscapacidad>& personas = e_.PersonasDiscapacidadMiembro(j_, slot_);
    for (std::size_t i = 0; i < personas.size(); ++i) {
        const AportacionDiscapacidad& a = personas[i];
        if (!(a.plan > 0)) continue;
        const Moneda anteriores = partes.empty() ? Pb_ : Moneda();
        const Moneda delAno = minimo(a.plan, maximo - anteriores);
        partes.push_back({a.clave, i, anteriores + delAno, delAno, a.contador});
    }
    if (partes.empty() && Pb_ > 0) partes.push_back({ClaveDiscapacidad::sinNif(miembro_, 1), {}, Pb_, {}, 0});
    return partes;
}

// The member's lines of her contributions to the schemes of relatives with
// a disability, from box `k`: the first person's (whose row the line's
// second box names) with the earlier years' still to reduce, and the later
// ones' summed in the line at 1214, which names the last one's row (a return
// keeps two such lines of each contributor; the reductions count every
// person). Answers the last line's pointer.
int PensionesMiembro::lineaParientes(Moneda codigo, int k, const PartesDiscapacidad& partes) {
    k = lineaDetalle(k, partes.front().clave);
    c(k) = codigo;
    c(k + 1) = partes.front().contador;
    c(k + 2) = Moneda();
    c(k + 3) = Pb_;
    c(k + 5) += partes.front().delAno;
    if (partes.size() == 1) return k + 5;
    // A line of one person may join another of hers, one of several never.
    concurrencia_.personaDeLinea[1214] = partes.size() == 2 ? partes.back().clave : ClaveDiscapacidad();
    c(1214) = codigo;
    c(1215) = partes.back().contador;
    for (std::size_t i = 1; i < partes.size(); ++i) c(1219) += partes[i].delAno;
    return 1219;
}

// Box 42's 24250 hold for each person with a disability, her own
// contributions and all the others' to her schemes together (art. 53.1.c
// LIRPF; the agency's Manual práctico de Renta 2024, Parte 1, p. 1162, B.c),
// and each participant's in a joint return (p. 162: "aplicados
// individualmente por cada partícipe, aportante"): the box's limit counts
// above what it holds of other persons, each part within its person's room
// (a relative's within its share of what her own contributions leave), and
// what the box gains goes to the parts in turn.
void PensionesMiembro::aplicarDiscapacidad(Moneda& importe, const QString& tipo, int puntero, int& bandera,
                                           const PartesDiscapacidad& partes) {
    const bool pariente = tipo == PLB;
    std::vector<Moneda> maximas;
    Moneda limite;
    for (const ParteDiscapacidad& p : partes) {
        const Moneda libre = libreDe(p.clave, pariente ? p.persona : std::nullopt);
        maximas.push_back(partes.size() == 1 ? libre : minimo(p.importe, libre));
        limite += maximas.back();
    }
    // A relative's contribution beyond its room is lost, never carried: the
    // following years take only what the base could not (p. 1163, D: "por
    // insuficiencia de base imponible del ejercicio").
    if (pariente) importe = minimo(importe, limite);
    const Moneda antes = c(42);
    aplicar(importe, 42, tipo, puntero, bandera, antes + limite - p_.discapacidadMaxima);
    Moneda ganado = c(42) - antes;
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const Moneda suya = i + 1 == partes.size() ? ganado : minimo(ganado, maximas[i]);
        concurrencia_.reducido[partes[i].clave] += suya;
        ganado -= suya;
    }
}

// What box 42 may still gain for person `clave`: what it does not hold of
// her 24250 and, for the member's contribution to her person `persona`
// (none: her own), its share.
Moneda PensionesMiembro::libreDe(const ClaveDiscapacidad& clave, std::optional<std::size_t> persona) {
    Moneda libre = noNegativo(p_.discapacidadMaxima - concurrencia_.reducido[clave]);
    if (persona)
        if (const auto cupo = concurrencia_.cupos.find({j_, *persona}); cupo != concurrencia_.cupos.end())
            libre = minimo(libre, cupo->second);
    return libre;
}

// The relatives' contributions of a member without a disability: each
// person's within her own 24250 (art. 53.1.c LIRPF), so three persons' 8000
// each reduce 24000.
void PensionesMiembro::parientesDiscapacitados(Moneda codigo) {
    const PartesDiscapacidad partes = partesParientes();
    if (partes.empty()) return;
    const int puntero = lineaParientes(codigo, (c(1513) != 0 && c(1513) != codigo) ? 1214 : 1513, partes);
    Moneda n = suma(partes, &ParteDiscapacidad::importe);
    c(684) += n;
    if (n > 0) {
        int bandera = -1;
        aplicarDiscapacidad(n, PLB, puntero, bandera, partes);
        if (const Moneda delAno = suma(partes, &ParteDiscapacidad::delAno); n > 0 && delAno > 0) {
            n = minimo(n, delAno);
            c(puntero + 1) += n;
        }
        excesos(puntero, n, PLB);
    }
    cerrar(PLB);
}

// The contributor's 10000 of the year hold "para cada aportante y por el
// conjunto de patrimonios protegidos" (art. 54.1 LIRPF): the earlier years'
// excesses first (art. 54.2: "con prioridad"), then the year's contributions
// person by person in row order, however many rows carry them; what they
// leave out, or the base cannot take, is reduced in the four following years
// (art. 54.2). A return keeps two lines of each contributor: the first
// person's, and the others' summed.
void PensionesMiembro::patrimonioProtegido(Moneda codigo) {
    std::vector<const AportacionDiscapacidad*> personas;
    for (const AportacionDiscapacidad& a : e_.PersonasDiscapacidadMiembro(j_, slot_))
        if (a.patrimonio > 0) personas.push_back(&a);
    if (personas.empty() && !(Pp_ > 0)) return;
    Moneda queda = p_.patrimonioProtegidoMaximo;
    const std::span<const AportacionDiscapacidad* const> todas(personas);
    lineaPatrimonio(codigo, todas.first(std::min<std::size_t>(todas.size(), 1)), true, queda);
    if (todas.size() > 1) lineaPatrimonio(codigo, todas.subspan(1), false, queda);
    cerrar(PLP);
}

// One line of the protected patrimonies of `personas`, the first one with
// the earlier years' excesses, within what is left of the contributor's
// 10000, naming the last person's row.
void PensionesMiembro::lineaPatrimonio(Moneda codigo, std::span<const AportacionDiscapacidad* const> personas,
                                       bool primera, Moneda& queda) {
    int bandera = primera ? 0 : -1;
    const LineaPatrimonioProtegido& l =
        c(kPrimeraLineaPatrimonio.codigo) != 0 ? kSegundaLineaPatrimonio : kPrimeraLineaPatrimonio;
    c(l.codigo) = codigo;
    c(l.fila) = personas.empty() ? Moneda() : Moneda(personas.back()->contador);
    Moneda anteriores;
    if (primera) {
        c(l.anteriores) = Pp_;
        anteriores = minimo(Pp_, queda);
        queda -= anteriores;
    } else {
        c(l.anteriores) = Moneda();
    }
    const Moneda delAno = suma(personas, &AportacionDiscapacidad::patrimonio);
    Moneda n = minimo(delAno, queda);
    const Moneda sobrante = delAno - n;
    queda -= n;
    c(l.delAno) += n;
    c(116) += n + anteriores;
    if (primera && e_.esConjunta(slot_) && n + anteriores > 0 && e_.RecalculoFinal == -1 &&
        e_.TotalesPersona[0].Casilla694 < L_)
        L_ = e_.TotalesPersona[0].Casilla694;
    if (primera) aplicar(anteriores, 694, PLP, l.delAno, bandera);
    aplicar(n, 694, PLPA, l.delAno, bandera);
    n += sobrante;
    if (n > 0) {
        c(l.titular) = primera ? c(l.codigo) : c(l.fila);
        c(l.exceso) += n;
        excesos(l.exceso, n, PLPA);
    }
}

void PensionesMiembro::deportistas() {
    Moneda& aportacion = e_.AportacionDeportistasMiembro(j_, slot_);
    if (!(aportacion > 0)) return;
    const int k = c(757) != 0 ? 1321 : 757;
    c(k) = codigoDetalle(e_, slot_, miembro_, 1);
    c(k + 2) += aportacion;
    const Moneda rendimientos = noNegativo(e_.RendimientoTrabajoMiembro(j_, slot_) +
                                           e_.RendimientoActividadMiembro(j_, slot_) -
                                           e_.GastosTrabajoMiembro(j_, slot_));
    aportacion = minimo(minimo(aportacion, rendimientos), p_.deportistasMaxima);
    c(687) += aportacion;
    // The reduction takes the contribution within the net yields and the
    // legal limit, as box 687 shows it.
    // Its 24250 are each mutualist's, in a joint return too (art. 84.2.1º
    // LIRPF; the agency's Manual práctico de Renta 2024, Parte 1, p. 162):
    // the box holds what the members before this one reduced.
    Moneda importe = aportacion;
    int bandera = -1;
    aplicar(importe, 686, PLD, k + 2, bandera, c(686));
    cerrar(PLD);
}

// A return keeps two lines of each person with a disability: with her own
// taken, the contributions to the schemes of two or more relatives (rows of
// the base reductions) go together on the last one's, and the adviser is
// told.
void PensionesMiembro::avisarParientesJuntos(const PartesDiscapacidad& partes) {
    const QString tabla = QStringLiteral("Reducciones Base");
    const bool dos = partes.size() == 2;
    e_.avisar(QStringLiteral("ATENCIÓN - Las aportaciones a los planes de %1 parientes con discapacidad de una persona "
                             "que también aporta al suyo (%2 y %3 de la pantalla «%4») se presentan juntas con el NIF "
                             "de la %5 (la declaración guarda dos líneas de cada persona).")
                  .arg(dos ? QStringLiteral("dos") : QString::number(partes.size()),
                       FilaComoEnPantalla(tabla, partes.front().contador), FilaComoEnPantalla(tabla, partes.back().contador),
                       PantallaDeTabla(tabla), dos ? QStringLiteral("segunda") : QStringLiteral("última")));
}

// The detail line at `k` of the disability schemes for `persona`: a slot
// keeps two (1513, 1214). A second line naming the first's person joins it
// and leaves its boxes to the new one; else the new one takes them, and the
// adviser is told (the reductions count them all, and the document of a
// joint return takes each person's lines from her own block).
int PensionesMiembro::lineaDetalle(int k, const ClaveDiscapacidad& persona) {
    if (k == 1214 && !c(1214).esCero() && !juntarLineasDeUnaPersona(e_, slot_, concurrencia_)) {
        concurrencia_.segundaPisada = true;
        const QString fichero =
            e_.esConjunta(slot_) ? QStringLiteral("el fichero presenta las de cada persona en su bloque y ") : QString();
        e_.avisar(QStringLiteral("ATENCIÓN - Las aportaciones a sistemas de previsión social de personas con "
                                 "discapacidad de la declaración necesitan más de las dos líneas que guardan sus "
                                 "casillas: la última ocupa el lugar de la segunda (%1las reducciones las cuentan "
                                 "todas).")
                      .arg(fichero));
    }
    concurrencia_.personaDeLinea[k] = persona;
    return k;
}

void PensionesMiembro::conDiscapacidad(Moneda codigo) {
    Moneda& propia = e_.AportacionPersonalMiembro(j_, slot_);
    Moneda& empresarial = e_.PlanesPensionMiembro(j_, slot_);
    const Moneda dw = e_.DecisionTrabajadorMiembro(j_, slot_);
    const PartesDiscapacidad parientes = partesParientes();
    // His contributions to the employer's scheme and the employer's to
    // collective dependency insurance, with the insurance's earlier excesses,
    // join his own within the 24250 (art. 53.4 LIRPF).
    propia += e_.AportacionPersonalEmpresaMiembro(j_, slot_);
    empresarial = empresarial + e_.AportacionPromotorMiembro(j_, slot_) + dw +
                  e_.ContribucionesSegurosMiembro(j_, slot_);
    Moneda segurosAnteriores = Ms_;
    // A member without any contribution has no detail line.
    if (!(propia > 0) && !(empresarial > 0) && parientes.empty() && !(Pm_ > 0) && !(segurosAnteriores > 0)) return;
    c(1821) = propia;
    c(1524) = empresarial - dw;
    c(3235) = dw;
    propia = propia + empresarial;
    empresarial = Moneda();
    propia = minimo(propia, p_.discapacidadMaxima);

    // Each person with a disability has a line of her own: the member's own
    // contributions go on hers, which names no row (the person's own NIF),
    // and those she made to relatives' schemes on the line that names them.
    const auto lineaLibre = [&] { return c(1513) != 0 ? 1214 : 1513; };
    const ClaveDiscapacidad propiaClave = clavePropia(e_, miembro_);
    const PartesDiscapacidad suyas = {{propiaClave, {}, {}, {}, 0}};
    int punteroPropio = 0;
    if (propia > 0 || Pm_ > 0 || segurosAnteriores > 0) {
        const int k = lineaDetalle(lineaLibre(), propiaClave);
        c(k) = codigo;
        c(k + 1) = Moneda();
        c(k + 2) = Pm_ + segurosAnteriores;
        c(k + 3) = Moneda();
        c(k + 4) += propia;
        punteroPropio = k + 5;
    }
    const int punteroParientes = parientes.empty() ? 0 : lineaParientes(codigo, lineaLibre(), parientes);
    // A return keeps two such lines of each person: with her own taken, the
    // relatives' contributions go together on the last one's.
    if (punteroPropio != 0 && parientes.size() > 1) avisarParientesJuntos(parientes);

    // The person's own schemes: earlier years first, then this year's. The
    // insurance's earlier excesses go first, their line closed before that
    // of his own schemes, which shares box 2214 with it.
    Moneda n = minimo(propia + Pm_ + segurosAnteriores, p_.discapacidadMaxima);
    c(684) += n;
    int bandera = 0;
    if (n > 0) {
        if (segurosAnteriores > 0) {
            aplicarDiscapacidad(segurosAnteriores, PLS, punteroPropio, bandera, suyas);
            cerrar(PLS);
        }
        Moneda anteriores = Pm_;
        aplicarDiscapacidad(anteriores, PLM, punteroPropio, bandera, suyas);
        n = propia;
        if (L_.esCero()) bandera = -1;
        aplicarDiscapacidad(n, PLMA, punteroPropio, bandera, suyas);
        if (n > 0) {
            c(punteroPropio + 1) += n;
            excesos(punteroPropio, n, PLMA);
        }
    }
    cerrar(PLM);

    // The member's contributions to relatives' schemes, each person's within
    // her own 24250.
    n = suma(parientes, &ParteDiscapacidad::importe);
    c(684) += n;
    if (n > 0) {
        bandera = 0;
        aplicarDiscapacidad(n, PLB, punteroParientes, bandera, parientes);
        if (const Moneda delAno = suma(parientes, &ParteDiscapacidad::delAno); n > 0 && delAno > 0) {
            if (modalidad_ == Modalidad::Conjunta && e_.TotalesPersona[0].Casilla684 > 0) n = c(684);
            n = minimo(n, delAno);
            c(punteroParientes + 1) += n;
        }
        excesos(punteroParientes, n, PLB);
    }
    cerrar(PLB);
}

}  // namespace

// ---------------------------------------------------------------------------

void CalcularPensiones(ContextoCalculo& ctx, int slot, Modalidad modalidad, const QString& codigo) {
    incompatiblesConDiscapacidad(ctx.estado, slot);
    ConcurrenciaDiscapacidad concurrencia = concurrenciaDiscapacidad(ctx.estado, slot);
    for (int j = 1; j <= 7 && !ctx.estado.MiembrosDeclaracion(j, slot).vacia(); ++j)
        PensionesMiembro(ctx, slot, j, modalidad, codigo, concurrencia).calcular();
    juntarLineasDeUnaPersona(ctx.estado, slot, concurrencia);
}

void AplicarAportacionPension(ContextoCalculo& ctx, int slot, int miembro, Moneda& margen, Moneda& importe,
                              int casillaReduccion, const QString& tipo, int puntero, int& bandera, Moneda previo) {
    EstadoCalculo& e = ctx.estado;
    auto c = [&](int n) -> Moneda& { return e.Casillas(n, slot); };
    const Moneda maximo = previo + maximoReduccion(e.Constantes.importes->prevision, casillaReduccion);
    const int linea = punteroDe(tipo, puntero);

    if (importe < margen) {
        // The whole amount fits in what is left of the base.
        bandera = 0;
        margen -= importe;
        Moneda aplicado = importe;
        if (conLineaAnterior(tipo)) AplicarExcesosPensiones(ctx, slot, miembro, linea, aplicado, tipo, margen);
        c(casillaReduccion) += importe;
        if (c(casillaReduccion) > maximo) {
            importe = c(casillaReduccion) - maximo;
            c(casillaReduccion) = maximo;
        } else {
            importe = Moneda();
        }
        return;
    }

    // The amount takes what is left of the base; the rest is carried forward.
    const TotalPersona& conjunta = e.TotalesPersona[0];
    bool conExceso = false;
    Moneda exceso;
    Moneda entregado = margen;
    if (e.esConjunta(slot) && conjunta.Casilla684 > 0 && margen > 0 && tipo != PLP) {
        conExceso = true;
        if (bandera != 0 || (!(c(1515) > 0) && !(c(1516) > 0)))
            exceso = importe - Redondear2(importe * conjunta.Casilla42 / conjunta.Casilla684);
        else if (tipo == PLMA)
            exceso = importe - (conjunta.Casilla42 - c(1515) - c(1516));
        else
            exceso = importe;
        entregado = exceso;
    }
    c(casillaReduccion) += margen;
    if (conLineaAnterior(tipo)) AplicarExcesosPensiones(ctx, slot, miembro, linea, entregado, tipo, margen);
    importe -= margen;
    margen = Moneda();
    if (conExceso && exceso > 0) importe = exceso;
}

void AplicarExcesosPensiones(ContextoCalculo& ctx, int slot, int miembro, int puntero, Moneda& aplicado,
                             const QString& tipo, Moneda margen) {
    EstadoCalculo& e = ctx.estado;
    TablaCasillas& t = e.Casillas;
    const LineaPension& l = lineaDe(tipo);
    const Moneda codigo = t(puntero - 5, slot);
    const int s = lineaAjena(t, l, slot, codigo) ? static_cast<int>(SlotAnexo) : slot;
    const PersonaFila persona = e.MiembrosDeclaracion(miembro, slot);

    // Earlier years, oldest first (no rows of this year's kinds exist).
    if (tipo != PLMA && tipo != PLPA) {
        int primero = 0;  // the earliest year whose excess still applies
        while (!excesoVigente(e.Constantes.importes->prevision, tipo, primero)) ++primero;
        for (int y = primero; y < kAnosAnteriores; ++y) {
            const CasillasAno& b = l.anos[static_cast<std::size_t>(y)];
            filasMiembro(e, y, slot, persona, tipo, [&](const FilaPendiente& fila) {
                if (t(b.importe, s) == fila.Importe) return;  // listed by an earlier call
                t(l.persona, s) = codigo;
                t(b.importe, s) = fila.Importe;
                if (y == primero) {
                    const Moneda parte = minimo(aplicado, fila.Importe);
                    t(b.aplicado, s) = parte;
                    aplicado -= parte;
                } else if (margen.esCero() || aplicado.esCero()) {
                    t(b.aplicado, s) = Moneda();
                    t(b.pendiente, s) = fila.Importe;
                } else if (aplicado < fila.Importe) {
                    t(b.aplicado, s) = aplicado;
                    t(b.pendiente, s) = fila.Importe - aplicado;
                    aplicado = Moneda();
                } else {
                    t(b.aplicado, s) = fila.Importe;
                    aplicado -= fila.Importe;
                }
                if (tipo == PLP && y == kAnosAnteriores - 1) t(2251, s) = primerPatrimonio(e, miembro, slot);
            });
        }
    }

    // This year's part carried forward, from the member's detail line.
    if (tipo == PLMA) {
        if (aplicado > 0 && t(puntero + 1, slot) > 0) {
            t(2215, s) = codigo;
            t(2230, s) = t(puntero + 1, slot);
        }
    } else if (tipo == PLB) {
        if (codigo > 0 && t(puntero + 1, slot) > 0) {
            t(2232, s) = codigo;
            t(2233, s) = t(puntero - 4, slot);
            t(2248, s) = aplicado;
        }
    } else if (tipo == PLPA) {
        const LineaPatrimonioProtegido& lp = lineaPatrimonioDe(puntero);
        if (codigo > 0 && t(lp.exceso, slot) > 0) {
            // The year's excess of a second line of the same contributor (the
            // return's line holds the first one's): a line of the sheet.
            const int d = s == slot && t(2263, slot) > 0 && t(2251, slot) != t(lp.fila, slot)
                              ? static_cast<int>(SlotAnexo)
                              : s;
            t(2250, d) = codigo;
            t(2251, d) = t(lp.fila, slot);
            t(2263, d) = t(lp.exceso, slot);
        }
    } else if (tipo == PLD) {
        // Box 2280 comes from the box just past the detail line, which no
        // step fills (see the report on the form's layout).
        if (aplicado > 0 && t(puntero - 2, s) > 0) {
            t(2265, s) = codigo;
            t(2280, s) = t(puntero - 2, s);
        }
    }
}

void CalcularExcesosPensiones(ContextoCalculo& ctx, int slot, int miembro, AportacionesPorAno& a,
                              Modalidad modalidad, Moneda& total, const QString& tipo, int casillaListado,
                              Moneda& margen) {
    EstadoCalculo& e = ctx.estado;
    TablaCasillas& t = e.Casillas;
    const LineaPension& l = lineaDe(tipo);
    const PersonaFila persona = e.MiembrosDeclaracion(miembro, slot);
    const Moneda codigo = codigoLineaGeneral(e, slot, modalidad, persona);
    int s = lineaAjena(t, l, slot, codigo) ? static_cast<int>(SlotAnexo) : slot;
    t(604, slot) = codigo;

    for (int y = 0; y < kAnosAnteriores; ++y) {
        const CasillasAno& b = l.anos[static_cast<std::size_t>(y)];
        Moneda& ay = a[static_cast<std::size_t>(y + 1)];
        filasMiembro(e, y, slot, persona, tipo, [&](const FilaPendiente& fila) {
            if (!(fila.Importe > 0)) return;
            t(casillaListado, slot) += fila.Importe;
            if (margen < ay) {
                ay = margen;
                margen = Moneda();
            } else {
                margen -= ay;
            }
            t(l.persona, s) = codigo;
            t(b.importe, s) = fila.Importe;
            t(b.aplicado, s) = ay;
            if (b.pendiente) t(b.pendiente, s) = fila.Importe - ay;
            total -= ay;
        });
    }
    Moneda reduccion;
    for (int y = 1; y <= 6; ++y) reduccion += a[static_cast<std::size_t>(y)];
    t(28, slot) += reduccion;

    // This year's part above the yield limit passes to later years.
    s = lineaAjena(t, l, slot, codigo) ? static_cast<int>(SlotAnexo) : slot;
    if (a[7] > 0) {
        if (margen < a[6]) {
            a[6] = margen;
            margen = Moneda();
        } else {
            margen -= a[6];
        }
        if (total != a[6]) {
            t(l.persona, s) = codigo;
            t(casillaEjercicio(tipo), s) = a[7] - a[6];
        }
    }
    if (tipo == PLS) {
        const Moneda seguros = e.ContribucionesSegurosMiembro(miembro, slot);
        if (seguros > 0) t(608, slot) += seguros;
    }
}

void CerrarLineaPension(ContextoCalculo& ctx, int slot, const QString& tipo, Modalidad modalidad,
                        const QString& codigo) {
    TablaCasillas& t = ctx.casillas();
    const LineaPension& l = lineaDe(tipo);
    if (t(l.persona, SlotAnexo).esCero()) return;
    // Box 2214 is also the 2023 amount left of the dependency line: while
    // that line stands in the slot it keeps its amount.
    const bool compartida = l.contador == 2214 && !t(kDependencia.persona, slot).esCero();
    const Moneda antes = t(l.contador, slot);
    t(l.contador, slot) = compartida ? Moneda(1) : antes + 1;
    t(1200, slot) = l.hoja;
    t(1201, slot) = l.hoja;
    t(1, SlotAnexo) = l.desde;
    t(2, SlotAnexo) = l.hasta;
    pasada::vaciarAnexoCondicional(ctx, slot, codigo, modalidad);
    if (tipo == PLS) t(CasillaSegurosDependenciaEjercicio, SlotAnexo) = Moneda();
    if (compartida) t(l.contador, slot) = antes;
}

}  // namespace vex::calc
