// The family members of the household other than the spouse, slot by slot:
// member class, shares, minimums, counters and places, and the extra member
// pass of a household without a living spouse.
#include "calc/income/MiembrosFamilia.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/AyudaTerceras.h"
#include "calc/common/CodigoNif.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/ContextoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/income/IngresosInt.h"
#include "calc/income/MiembrosFamiliaInt.h"
#include "db/BaseDatos.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vex::calc {

namespace familia {

namespace {

bool letraDeDescendiente(const QString& letra) {
    return letra == QLatin1String("H") || letra == QLatin1String("N") || letra == QLatin1String("O");
}

bool textoOtros(const QString& parentesco) { return parentesco.trimmed().toUpper() == QLatin1String("OTROS"); }

}  // namespace

bool esDescendiente(const Fila& f) { return letraDeDescendiente(f.primeraLetra(QStringLiteral("Parentesco"))); }

bool esOtros(const Fila& f) { return textoOtros(f.texto(QStringLiteral("Parentesco"))); }

ClaseParentesco claseParentesco(const Fila& f) {
    const QString parentesco = f.texto(QStringLiteral("Parentesco"));
    const QString letra = LetraDeValor(parentesco);
    return {letraDeDescendiente(letra), textoOtros(parentesco), letra == QLatin1String("H") && !EnTutelaOAcogimiento(f)};
}

bool nacimientoReciente(const Fila& f, int edad) { return edad < 3 && !(esOtros(f) && !EnTutelaOAcogimiento(f)); }

int convivencia(const Fila& f) { return entero(f, QStringLiteral("Convivencia")); }

// "Si fallece uno de los progenitores ... el mínimo se prorrateará al 50
// por 100 entre los dos progenitores, siempre que el progenitor fallecido a
// la fecha de su fallecimiento tuviese derecho al mínimo" (art. 61.1.ª
// LIRPF): a household typed with Convivencia 2 for the same two parents
// would halve twice.
bool convivenciaConElFallecido(const EstadoCalculo& e, const Fila& f) {
    if (convivencia(f) != 2 || !esDescendiente(f)) return false;
    if (LetraPerceptor(f.texto(QStringLiteral("Perceptor"))) != QLatin1String(".")) return false;
    const ContextoContribuyente& k = e.Contexto;
    const QDate muerte = k.FallecimientoConyuge.isValid() ? k.FallecimientoConyuge : k.FinPeriodoDeclarante;
    if (!muerte.isValid()) return false;
    const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
    if (!nacimiento.isValid() || nacimiento > muerte) return false;
    const int edad = edadAlDevengo(f, EjercicioFiscal - nacimiento.year(), muerte);
    return !(entero(f, QStringLiteral("Discapacidad")) < 33 && edad > 24);
}

bool conjuntaConUnProgenitor(const EstadoCalculo& e, const Fila& f, int s) {
    if (!e.esConjunta(s) || e.Contexto.conyugeEnLaConjunta() || !esDescendiente(f)) return false;
    return HijoDeLaUnidadFamiliar(f, e.Contexto) &&
           rentasPropias(e, f) > e.Constantes.importes->familia.rentasDeclaracionPropia;
}

int convivenciaParaElMinimo(const EstadoCalculo& e, const Fila& f) {
    return convivenciaConElFallecido(e, f) ? 0 : convivencia(f);
}

int convivenciaEnElSlot(const EstadoCalculo& e, const Fila& f, int s, int convivencia) {
    return convivencia > 0 && conjuntaConUnProgenitor(e, f, s) ? 0 : convivencia;
}

Moneda importe(const Fila& f, const QString& columna) { return ImporteFila(f, QStringLiteral("MiembrosUF"), columna); }

Moneda rentasPropias(const EstadoCalculo& e, const Fila& f) {
    const Moneda tecleadas = importe(f, QStringLiteral("RentasAnuales"));
    const auto declaradas = e.RentasDeclaracionMiembro.find(f.entero(QStringLiteral("Contador")));
    return declaradas != e.RentasDeclaracionMiembro.end() ? std::max(tecleadas, declaradas->second) : tecleadas;
}

int entero(const Fila& f, const QString& columna) { return static_cast<int>(std::llround(importe(f, columna).d())); }

int edadAlDevengo(const Fila& f, int edad, const QDate& devengo) {
    // A member who died before that date never reached the birthdays after
    // his death: a child dead at two "genera derecho" to the increase of
    // the under-threes (Manual práctico de Renta 2024, Parte 1, pp. 1190,
    // 1191), a son dead at 24 to the minimum.
    QDate fecha = devengo;
    const QDate muerte = FechaMiembro(f, QStringLiteral("FechaFallecimiento"));
    if (muerte.isValid() && muerte.year() == EjercicioFiscal && (!fecha.isValid() || muerte < fecha)) fecha = muerte;
    if (!fecha.isValid()) return edad;
    const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
    if (!nacimiento.isValid() || edad != EjercicioFiscal - nacimiento.year()) return edad;
    const bool antesDelCumpleanos = nacimiento.month() > fecha.month() ||
                                    (nacimiento.month() == fecha.month() && nacimiento.day() > fecha.day());
    return antesDelCumpleanos ? edad - 1 : edad;
}

bool fallecidoAlDevengo(const EstadoCalculo& e, const Fila& f, int slot) {
    const QDate muerte = FechaMiembro(f, QStringLiteral("FechaFallecimiento"));
    if (!muerte.isValid()) return false;
    const QDate devengo = e.devengo(slot);
    return !devengo.isValid() || muerte <= devengo;
}

}  // namespace familia

namespace {

// The per-slot accumulators of a member.
struct Acumuladores {
    Moneda estatal;              // ascendant minimum
    Moneda regional;
    Moneda discapacidadEstatal;
    Moneda asistenciaEstatal;
    Moneda discapacidadRegional;
    Moneda asistenciaRegional;
    Moneda canarias;             // community 05 amount of a member with a severe disability
    bool canariasDeAmbos = false;  // ... half of it, of a member of both spouses
    Moneda cuotaDiscapacidad;    // share in the deduction for dependants with disability
    Moneda segundaCuota;         // the same for a disability that ended in the year
    int modoSolicitante = 0;
    int mesesCompartidos = 0;    // months shared with a spouse who died after them
};

// Stores the key of a descendant's NIF in the first free of boxes 823 to 825,
// else in 826.
void guardarNif(TablaCasillas& t, const Fila& f, int slot) {
    int casilla = 826;
    for (int c : {823, 824, 825})
        if (t(c, slot).esCero()) {
            casilla = c;
            break;
        }
    t(casilla, slot) = NifAClave(f.texto(QStringLiteral("NIF")).trimmed());
}

class Miembro {
public:
    Miembro(EstadoCalculo& e, const Fila& f, int edad, const PersonaFila& titular, int digito, EstadoCivil estadoCivil,
            int fallecido, const EntornoMiembro& entorno)
        : e_(e), t_(e.Casillas), f_(f), fam_(e.Constantes.importes->familia), entorno_(entorno), edad_(edad),
          edadAnual_(edad), titular_(titular), digito_(digito), estadoCivil_(estadoCivil), fallecido_(fallecido != 0) {
        disc_ = familia::entero(f, QStringLiteral("Discapacidad"));
        ayuda_ = AyudaTercerasMiembro(f, e.Contexto);
        const familia::ClaseParentesco parentesco = familia::claseParentesco(f);
        descendiente_ = parentesco.descendiente;
        otros_ = parentesco.otros;
        hijo_ = parentesco.hijo;
        rentas_ = familia::importe(f, QStringLiteral("RentasAnuales"));
        const Moneda rentasMaximas = e.Constantes.importes->rentasMaximas.descendientesAscendientes;
        // Arts. 58 to 60 and 81 bis LIRPF leave out only a member with
        // "rentas anuales ... superiores a 8.000 euros": at 8000 the
        // disability minimum and the deduction for the dependant are due.
        // Her income is her own return's where she files one: the rows of
        // her own count as her typed figure does, in the joint return too.
        const Moneda rentas = familia::rentasPropias(e, f);
        conRentasBajas_ = !(rentas > rentasMaximas);
        const bool declaracionPropia = presentaConMasDelLimite();
        excluido_ = declaracionPropia || !conRentasBajas_;
        deLaUnidad_ = HijoDeLaUnidadFamiliar(f, e.Contexto);
        convMiembro_ = familia::convivenciaParaElMinimo(e, f);
        conyugeVivo_ = e.Contexto.ConyugeVivo;
        conyugeFallecido_ = e.Contexto.FallecimientoConyuge.isValid();
        nacimiento_ = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
        for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
            if (e.esConjunta(s)) hayConjunta_ = true;
        if (descendiente_ && (rentas > 0 || declaracionPropia)) anotarMarcas(declaracionPropia);
    }

    void calcular() {
        if (familia::convivenciaConElFallecido(e_, f_))
            AvisarPorColumna(e_, f_, QStringLiteral("MiembrosUF"), QStringLiteral("Convivencia"),
                             QStringLiteral("es 2, y el otro progenitor, fallecido en el ejercicio, ya comparte el "
                                            "mínimo por mitades (Manual práctico de Renta 2024, Parte 1, pp. 184 y "
                                            "1189): se divide una sola vez. Déjelo vacío si nadie más con derecho "
                                            "al mínimo convive con él."));
        for (int s = 0; s < NumeroSlots && e_.hayDeclaracion(s); ++s) {
            // The family of each return as it stood on its date of accrual
            // (Manual práctico de Renta 2024, Parte 1, pp. 1187, 1193, 1194):
            // a member born after it is none of it, and one who died after
            // it was alive.
            if (!nacidoAl(e_.devengo(s))) continue;
            edad_ = familia::edadAlDevengo(f_, edadAnual_, e_.devengo(s));
            fallecido_ = familia::fallecidoAlDevengo(e_, f_, s);
            a_ = Acumuladores{};
            aplica_ = false;
            conv_ = familia::convivenciaEnElSlot(e_, f_, s, convMiembro_);
            compartido_ = familia::convivenciaCompartida(conv_);
            if (conviveSinMinimo()) ++e_.ConvivientesSinMinimo[static_cast<std::size_t>(s)];
            comunidad_ = e_.ComunidadDeclaracion(s);
            if (comunidad_ == Comunidad::Ninguna) t_(137, s) = 1;
            const bool conjunta = e_.esConjunta(s);
            if (e_.conjuntaDeLaPareja(s)) conjuntaDeLaPareja(s);
            else if (conjunta) conjuntaSlot(s);
            else individual(s, e_.PersonasDeclaracion[s]);
            cola(s, conjunta);
        }
    }

private:
    // Who has the right to the regional deductions, which the notes of the
    // halves of a member of both name.
    const ImportesAutonomicos& autonomicos() const { return e_.Constantes.importes->autonomicos; }

    // Art. 61.2ª LIRPF: a member who files a return of his own "con rentas
    // superiores a 1.800 euros" gives no minimum in the others' individual
    // returns.
    bool presentaConMasDelLimite() const {
        if (!(f_.primeraLetra(QStringLiteral("ImprimeRenta")) > QLatin1String("0"))) return false;
        return familia::rentasPropias(e_, f_) > fam_.rentasDeclaracionPropia;
    }

    // A member who lives with the taxpayer on the date of accrual and is
    // neither a descendant with income of at most 8.000 nor an ascendant who
    // gives the ascendants' minimum (art. 59 LIRPF): a single-parent family
    // that lives with no other person has none (DefinicionMonoparental).
    bool conviveSinMinimo() const {
        if (fallecido_) return false;
        if (descendiente_) return !conRentasBajas_;
        return excluido_ || !(edad_ >= 65 || disc_ > 32);
    }

    // The member's share for each of those who live with it: the regional
    // items that follow the proration of its minimum count it so.
    double porConvivencia() const { return familia::parteDeConvivencia(conv_); }
    // Box 1139 counts the member whole in the slot by `parte`, its share
    // among those who live with it; the part of those who live with another
    // person too is kept apart (DiscapacidadGraveConOtros).
    void contarDiscapacidadGrave(int s, double parte) {
        t_(1139, s) += Moneda(parte);
        if (compartido_) e_.DiscapacidadGraveConOtros[static_cast<std::size_t>(s)] += Moneda(parte);
    }

    // A'. The joint return of a declarant whose registered partner is typed
    // as the spouse holds him and his children alone (art. 82.1.2ª LIRPF): a
    // member of hers alone gives it nothing; of a member of both it takes
    // what his own return takes, both parents having the right to the
    // minimum, prorated "por partes iguales" (art. 61.1ª LIRPF) though he
    // files jointly with the children, with what a member of the unit counts
    // as one of its taxpayers; a member of his alone, and a child of the unit
    // filing with him with income above 1.800, it takes whole.
    void conjuntaDeLaPareja(int s) {
        if (titular_ == PersonaFila::conyuge()) return;
        if (!titular_.vacia() || minimoEnteroDeLaPareja()) {
            conjuntaSlot(s);
            return;
        }
        individual(s, TitularDeclaracion::declarante());
        if (!deLaUnidad_ || !descendiente_ || (disc_ < 33 && edad_ > 24)) return;
        contribuyenteConDiscapacidad(s);
        nifConRentas(s);
    }

    // A descendant who files a return "con rentas superiores a 1.800 euros"
    // gives the minimum to nobody else (art. 61.2ª LIRPF): a child of a
    // registered couple's unit whose income is above it gives it whole to
    // the joint return of the parent he files with, and none to the other
    // parent's own when that joint return is the one chosen.
    bool minimoEnteroDeLaPareja() const {
        return e_.Contexto.parejaDeHecho() && titular_.vacia() && familia::conjuntaConUnProgenitor(e_, f_, 0);
    }

    // A member of the unit with a disability is one of the joint return's
    // taxpayers with a disability.
    void contribuyenteConDiscapacidad(int s) {
        if (disc_ < 33 || !(edad_ < 18 || disc_ == 99)) return;
        if (!fallecido_ && f_.primeraLetra(QStringLiteral("Parentesco")) == QLatin1String("H")) t_(427, s) += 1;
        t_(127, s) += 1;
    }

    // The NIF of a minor of the unit with income, in the joint return of a couple.
    void nifConRentas(int s) {
        if (conyugeVivo_ && !f_.enBlanco(QStringLiteral("NIF")) && rentas_ > 0 && edad_ < 18) guardarNif(t_, f_, s);
    }

    // What the income of a descendant who has some says of him wherever he
    // is listed (one without any has no marks).
    void anotarMarcas(bool declaracionPropia) {
        MarcasDescendiente& m = e_.MarcasHijos[f_.entero(QStringLiteral("Contador"))];
        m.rentasMasDe8000 = !conRentasBajas_;
        m.declaracionPropia = declaracionPropia;
        m.deLaUnidad = deLaUnidad_;
        m.conRentas = true;
    }

    // A descendant who gives no minimum for his income or his own return
    // is still listed among the children of the returns of the parents he
    // lives with, whose form marks why ("Marque la casilla si el hijo ha
    // percibido rentas en cuantía superior a 8.000 euros", "... si el hijo
    // presenta declaración individual con rentas superiores a 1.800 euros",
    // the agency's design of the 2024 return). Without a living spouse the
    // members' second reading places every descendant already.
    void listarSinMinimo(int s) {
        if (descendiente_ && conyugeVivo_) AsignarDescendiente(e_, f_, s, edad_, disc_);
    }

    // A. The joint return takes every member of the family unit whole; one
    // who is none of it (an adult child without the court measure of art.
    // 82 LIRPF, an ascendant) on the tests of arts. 58 to 61 LIRPF, as the
    // individual returns do: her income is hers, not the unit's.
    void conjuntaSlot(int s) {
        if (!deLaUnidad_ && excluido_) {
            listarSinMinimo(s);
            return;
        }
        aplica_ = true;
        if (descendiente_) {
            if (!(disc_ < 33 && edad_ > 24)) {
                if (f_.si(QStringLiteral("ResidenteUE"))) t_(1557, s) = 1;
                if (edad_ < 18) e_.Contexto.HayMenorEdad = 1;
                if (disc_ > 32 || edad_ < 18) t_(182, s) += 1;
                if (rentas_.esCero()) t_(1799, s) = 99999;
                if (compartido_ && t_(3350, s).esCero()) t_(3350, s) = 1;
                if (disc_ > 32) {
                    contarDiscapacidad(s, true);
                    contribuyenteConDiscapacidad(s);
                }
                // Filing jointly a member of the unit meets every test of
                // art. 58 LIRPF but the own return's 1.800 of art. 61.2ª.
                if (conRentasBajas_) {
                    t_(184, s) += 1;
                    MinimoDescendiente(e_, f_, s, edad_, comunidad_, disc_,
                                       mitadConConyugeFallecido() ? 1 : 2, hijo_, nacimiento_);
                } else {
                    listarSinMinimo(s);
                }
                nifConRentas(s);
            }
            partidas(s, 1);
            if (comunidad_ == Comunidad::Cataluna) {
                aplica_ = titular_.vacia();
                if (aplica_ && !otros_ && (edad_ < 18 || disc_ == 99)) t_(2797, s) += 1;
            }
            if (edad_ < 4) t_(1142, s) += 1;
            if (recienLlegado()) t_(1789, s) += 1;
        } else if (edad_ >= 65 || disc_ > 32) {
            AsignarAscendiente(e_, f_, s, PersonaFila());
            ascendiente(s, false);
        }
        // A3. Disability of either class.
        a_.segundaCuota = 1;
        if (disc_ > 32) {
            a_.cuotaDiscapacidad = 1;
            t_(1143, s) += compartido_ ? Moneda(0.5) : Moneda(1);
            if (descendiente_) t_(1299, s) += 1;
            if (disc_ > 64) {
                contarDiscapacidadGrave(s, porConvivencia());
                if (descendiente_) t_(1381, s) += 1;
                if (comunidad_ == Comunidad::Canarias) a_.canarias = fam_.canarias.discapacidad;
            }
            discapacidad(mitadConConyugeFallecido());
            if (mitadConConyugeFallecido()) compartidoHastaLaMuerte(e_.Contexto.FallecimientoConyuge);
        }
        // A4.
        if (comunidad_ == Comunidad::Cantabria) PartidaCantabria(e_, f_, s, descendiente_, edad_, disc_, 1);
        if (disc_ > 64) t_(181, s) += 1;
        if (disc_ > 64 || edad_ > 74) t_(1125, s) += compartido_ ? 1 : 2;
    }

    // B. An individual return takes a member by its holder (the return of
    // `persona`).
    void individual(int s, const TitularDeclaracion& persona) {
        const double cuota = cuotaIndividual(persona);
        if (descendiente_ && !excluido_) descendienteIndividual(s, persona, cuota);
        else if (descendiente_ && cuota > 0) listarSinMinimo(s);
        else if (!descendiente_ && !excluido_ && (edad_ >= 65 || disc_ > 32)) {
            ascendienteIndividual(s, persona);
            if (porAfinidad(persona)) ascendientePorAfinidad(s);
        }

        // B3. The member's own return: its own personal minimums.
        if (digito_ > 0 && persona == TitularDeclaracion::miembro(digito_)) propia(s);

        if ((persona == Persona::Declarante || persona == Persona::Conyuge) && disc_ > 32) {
            discapacidadIndividual(s, cuota, cuotaMinimos(persona, cuota));
            if (cuota == 0.5) {
                const QDate muerteDelOtro = muerteDelOtroProgenitor(persona);
                if (muerteDelOtro.isValid()) compartidoHastaLaMuerte(muerteDelOtro);
            }
        }

        // B5. Cantabria's care of relatives counts them "ya sea el
        // parentesco por consanguinidad o por afinidad", each whole.
        if (comunidad_ == Comunidad::Cantabria && (persona == Persona::Declarante || persona == Persona::Conyuge)) {
            const double peso = padreOMadreDeLaPareja() ? 1 : cuota;
            if (peso > 0) PartidaCantabria(e_, f_, s, descendiente_, edad_, disc_, peso);
        }
    }

    // The share of the member the person's return takes: whole when the row
    // names the person (or names nobody and there is no spouse), half when it
    // names nobody; a member's own return takes none.
    double cuotaIndividual(const TitularDeclaracion& persona) const {
        if (persona == Persona::Miembro) return 0;
        if (persona == Persona::Conyuge && minimoEnteroDeLaPareja() && entorno_.modalidad == Modalidad::Conjunta)
            return 0;
        if (familia::nombraA(titular_, persona)) return 1;
        if (!titular_.vacia()) return 0;
        return compartidoConElConyuge(persona) ? 0.5 : 1;
    }

    // The share of the state minimums of a member (and of the deduction
    // for dependants with a disability) that the return of `persona` takes
    // where the holders give it `cuota`: arts. 61.1ª, 61.3ª and 81 bis.3
    // LIRPF prorate them among "varios contribuyentes" with the right, so a
    // spouse who is no taxpayer leaves the whole of a member of both to the
    // declarant and takes none. The regional items keep the holders' share.
    double cuotaMinimos(const TitularDeclaracion& persona, double cuota) const {
        if (cuota != 0.5 || !e_.Contexto.conyugeNoContribuyente()) return cuota;
        return persona == Persona::Declarante ? 1 : 0;
    }

    // A member of both spouses is shared by halves while both have the right
    // to it. A descendant is so also when the spouse died in the year: "el
    // mínimo por descendientes se prorrateará por partes iguales entre ambos
    // cónyuges si, a la fecha de devengo del IRPF, ambos tuviesen derecho a
    // su aplicación, con independencia de que el cónyuge supérstite presente
    // declaración conjunta con los hijos" (Manual práctico de Renta 2024,
    // Parte 1, p. 184; p. 1190); not when the other parent had no right to
    // it on his own date of accrual (art. 61.1.ª LIRPF). Without a death in
    // the year both dates are 31 December and the halves stay as they were.
    bool compartidoConElConyuge(const TitularDeclaracion& persona) const {
        const bool hayMuerte = conyugeFallecido_ || e_.Contexto.FinPeriodoDeclarante.isValid();
        if (!descendiente_ || !hayMuerte) return conyugeVivo_;
        return (conyugeVivo_ || conyugeFallecido_) && otroProgenitorConDerecho(persona);
    }

    // The other parent of a descendant of both, for the return of `persona`
    // (the joint return is the declarant's), had the right to its minimum on
    // the date of accrual of his own return.
    bool otroProgenitorConDerecho(const TitularDeclaracion& persona) const {
        const ContextoContribuyente& k = e_.Contexto;
        const QDate devengo = persona == Persona::Conyuge ? k.FinPeriodoDeclarante : k.FallecimientoConyuge;
        return nacidoAl(devengo) && !(disc_ < 33 && familia::edadAlDevengo(f_, edadAnual_, devengo) > 24);
    }

    // The joint return of the survivor takes half of a descendant of both
    // whose other parent died in the year with the right to it.
    bool mitadConConyugeFallecido() const {
        return descendiente_ && titular_.vacia() && conyugeFallecido_ && otroProgenitorConDerecho(TitularDeclaracion());
    }

    // The death in the year of the other parent of a descendant of both, for
    // the return of `persona` that survives him (invalid: none).
    QDate muerteDelOtroProgenitor(const TitularDeclaracion& persona) const {
        if (!descendiente_ || !titular_.vacia()) return {};
        const ContextoContribuyente& k = e_.Contexto;
        if (persona == Persona::Declarante && !k.FinPeriodoDeclarante.isValid()) return k.FallecimientoConyuge;
        if (persona == Persona::Conyuge && !k.FallecimientoConyuge.isValid()) return k.FinPeriodoDeclarante;
        return {};
    }

    // The deduction of art. 81 bis is due month by month (art. 60.1 RIRPF):
    // the survivor's return shares it by halves with the other parent's
    // only in the months before his death, and takes it whole from then.
    void compartidoHastaLaMuerte(const QDate& muerte) {
        a_.cuotaDiscapacidad = a_.segundaCuota = 1;
        a_.mesesCompartidos = muerte.month() - 1;
    }

    // Born by `devengo` (invalid: 31 December).
    bool nacidoAl(const QDate& devengo) const {
        return !devengo.isValid() || !nacimiento_.isValid() || nacimiento_ <= devengo;
    }

    // The member's row names the other spouse of the return's person.
    bool deLaOtraPersona(const TitularDeclaracion& persona) const {
        if (persona == Persona::Declarante) return titular_ == PersonaFila::conyuge();
        if (persona == Persona::Conyuge) return titular_ == PersonaFila::declarante();
        return false;
    }

    // B1. A descendant, by the share the return takes of it.
    void descendienteIndividual(int s, const TitularDeclaracion& persona, double cuota) {
        if (comunidad_ == Comunidad::Cataluna) {
            partidas(s, hayConjunta_ ? 1 : 0);
            if (cuota > 0) {
                aplica_ = true;
                if (!otros_ && (edad_ < 18 || disc_ == 99)) t_(2797, s) += 1;
            }
        } else if (cuota == 1) {
            if (edad_ < 4) t_(1142, s) += 1;
            if (recienLlegado()) t_(1789, s) += 1;
            partidas(s, 1);
            aplica_ = true;
            if (t_(3006, s) != 1) t_(3006, s) = 2;
        } else if (cuota == 0.5) {
            t_(3006, s) = 1;
            partidas(s, 0.5);
            aplica_ = true;
            if (edad_ < 4) t_(1142, s) += 0.5;
            if (recienLlegado()) t_(1789, s) += 1;
        }
        a_.segundaCuota = comunidad_ == Comunidad::Cataluna ? Moneda(hayConjunta_ ? 1 : 0) : Moneda(cuota);
        if (!(disc_ < 33 && edad_ > 24)) {
            if (rentas_.esCero()) t_(1799, s) = 99999;
            if (compartido_ && t_(3350, s).esCero()) t_(3350, s) = 1;
            if (cuota == 1) {
                if (f_.si(QStringLiteral("ResidenteUE"))) t_(1557, s) = 1;
                MinimoDescendiente(e_, f_, s, edad_, comunidad_, disc_, 2, hijo_, nacimiento_);
                t_(184, s) += 1;
                if (disc_ >= 65) t_(1125, s) += 2;
            } else if (cuota == 0.5) {
                if (f_.si(QStringLiteral("ResidenteUE"))) t_(1557, s) = 1;
                if (const double minimo = cuotaMinimos(persona, cuota); minimo > 0)
                    MinimoDescendiente(e_, f_, s, edad_, comunidad_, disc_, minimo == 1 ? 2 : 1, hijo_,
                                       nacimiento_);
                t_(184, s) += 1;
                if (disc_ >= 65) t_(1125, s) += 1;
            } else if (e_.Contexto.CompensacionConyugesCalculo && persona != TitularDeclaracion::miembro(1) &&
                       persona != TitularDeclaracion::miembro(2)) {
                AsignarDescendiente(e_, f_, s, edad_, disc_);
            }
            if (cuota == 0 && conyugeVivo_ && !fallecido_ && deLaOtraPersona(persona))
                e_.DescendientesOtroConyuge[static_cast<std::size_t>(s)] += 1;
            if (cuota > 0 && (disc_ > 32 || edad_ < 18)) t_(182, s) += 1;
        }
    }

    // A father or mother in a married couple's unit is one spouse's by
    // blood and the other's by marriage: the regional deductions that count
    // ascendants "por consanguinidad, afinidad o adopción" (Ley 13/1997 de la
    // Comunitat Valenciana, art. 4.Uno.h) or "por consanguinidad o por
    // afinidad" (Decreto Legislativo 62/2008 de Cantabria, art. 2.2) count
    // them for both spouses.
    bool padreOMadreDeLaPareja() const {
        if (!conyugeVivo_ || descendiente_) return false;
        const QString letra = LetraDeValor(f_.texto(QStringLiteral("Parentesco")));
        return letra == QLatin1String("P") || letra == QLatin1String("M");
    }

    // The spouse's own return that does not hold such an ascendant's row.
    bool porAfinidad(const TitularDeclaracion& persona) const {
        return padreOMadreDeLaPareja() && (persona == Persona::Declarante || persona == Persona::Conyuge) &&
               !familia::nombraA(titular_, persona);
    }

    // B2'. The ascendant of the other spouse, or of both, in a spouse's own
    // return: the Valencian deduction for ascendants and the limit of its
    // carer's deduction (Ley 13/1997, art. 4.Uno.h and ae).
    void ascendientePorAfinidad(int s) {
        if (comunidad_ != Comunidad::Valencia || !ascendienteValenciano()) return;
        t_(3346, s) += 1;
        t_(3349, s) = 2;
        mitadValenciana(s);
    }

    // Each spouse's half of a Valencian ascendant of the couple: the
    // deduction "se prorrateará entre ellos por partes iguales" when both
    // have the right, and the one with it takes the whole (the regional
    // stage asks the shared-right module).
    void mitadValenciana(int s) {
        const Moneda mitad(0.5 / std::max(conv_, 1));
        t_(2705, s) = 2;
        t_(1418, s) += mitad;
        e_.anotarMitadDeAmbos(s, 1418, mitad, &autonomicos().valencia.derechoAscendientes);
    }

    // B2. An ascendant (or a member with a disability): whole in the holder's
    // return, or in any return when there is no spouse.
    void ascendienteIndividual(int s, const TitularDeclaracion& persona) {
        if (familia::nombraA(titular_, persona) || !conyugeVivo_) {
            a_.segundaCuota = 1;
            aplica_ = true;
            // The return lists the ascendant whose minimum it applies,
            // whoever the row names as its holder.
            AsignarAscendiente(e_, f_, s, PersonaFila());
            ascendiente(s, true);
        } else if (e_.Contexto.CompensacionConyugesCalculo) {
            AsignarAscendiente(e_, f_, s, PersonaFila());
        }
    }

    // B4. Disability in the declarant's or the spouse's return, by its share
    // (`minimo` that of its minimums, cuotaMinimos).
    void discapacidadIndividual(int s, double cuota, double minimo) {
        if (!otros_ && (edad_ < 18 || disc_ == 99)) t_(2797, s) += 1;
        if (cuota == 1) {
            if (disc_ > 64) {
                a_.canarias = fam_.canarias.discapacidad;
                t_(181, s) += 1;
                contarDiscapacidadGrave(s, porConvivencia());
                if (f_.si(QStringLiteral("PresentaPatrimonio")) &&
                    (comunidad_ == Comunidad::CastillaLaMancha || comunidad_ == Comunidad::Extremadura))
                    contarDiscapacidadGrave(s, -porConvivencia());
                if (descendiente_) {
                    t_(1299, s) += 1;
                    t_(1381, s) += 1;
                }
            }
            discapacidad(false);
            t_(1143, s) += comunidad_ == Comunidad::Andalucia && compartido_ ? Moneda(0.5) : Moneda(1);
            if (descendiente_) contarDiscapacidad(s, false);
            a_.cuotaDiscapacidad = 1;
        } else if (cuota == 0.5) {
            a_.cuotaDiscapacidad = minimo;
            if (disc_ > 64) {
                if (comunidad_ == Comunidad::Canarias) {
                    a_.canarias = Moneda(fam_.canarias.discapacidad * 0.5);
                    a_.canariasDeAmbos = true;
                }
                t_(181, s) += 0.5;
                t_(1139, s) += Moneda(0.5 * porConvivencia());
                // Extremadura gives the whole to the only parent with the
                // right, Castilla-La Mancha to the only taxpayer sharing the
                // member's minimum.
                if (comunidad_ == Comunidad::Extremadura)
                    e_.anotarMitadDeAmbos(s, 1139, Moneda(0.5 * porConvivencia()),
                                          &autonomicos().extremadura.derechoFamiliar);
                if (comunidad_ == Comunidad::CastillaLaMancha)
                    e_.anotarMitadDeAmbos(s, 1139, Moneda(0.5 * porConvivencia()),
                                          &autonomicos().castillaLaMancha.derechoDiscapacidad);
                if (descendiente_) t_(1381, s) += 0.5;
            }
            if (minimo > 0) discapacidad(minimo == 0.5);
            if (descendiente_) t_(1299, s) += 1;
            t_(1143, s) += 0.5;
            if (descendiente_) contarDiscapacidad(s, false);
        }
    }

    // An ascendant of the Valencian deduction (Ley 13/1997, art. 4.Uno.h, as
    // the agency's manual gives it, Parte 2, pp. 487 and 488): over 75, or
    // over 65 with a physical or sensory disability of 65 or more or a
    // psychic one of 33 or more, and no income above 8000 (nor a return of
    // his own above 1800), also in a joint return.
    bool ascendienteValenciano() const {
        const bool discapacidad = disc_ > 64 || (disc_ > 32 && f_.si(QStringLiteral("MinusvaliaPsiquica")));
        return !excluido_ && (edad_ > 74 || (edad_ > 64 && discapacidad));
    }

    // Steps 2 to 7 of an ascendant that the slot takes (A2, B2.1).
    void ascendiente(int s, bool individual) {
        const MinimoAscendientes& estatal = fam_.ascendientes.estatal;
        const MinimoAscendientes& regional = fam_.ascendientes.deComunidad(comunidad_);
        const bool muerto = fallecido_;
        a_.estatal = estatal.base;
        a_.regional = regional.base;
        if (comunidad_ == Comunidad::Madrid)
            t_(3002, s) += conv_ > 0 ? Redondear2(fam_.madrid.ascendiente / static_cast<double>(conv_))
                                     : fam_.madrid.ascendiente;
        // The Valencian carer's limit counts the same ascendants (p. 490).
        const bool deLaPareja = individual && padreOMadreDeLaPareja();
        if (comunidad_ == Comunidad::Valencia && ascendienteValenciano()) {
            t_(3346, s) += 1;
            t_(3349, s) = compartido_ || deLaPareja ? 2 : 1;
        }
        // In an individual return a deceased ascendant goes straight to its row.
        if (edad_ > 74 && !(individual && muerto)) {
            if (t_(708, s) > 0) {
                const Moneda andalucia = fam_.andalucia.ascendienteMayor75;
                t_(708, s) += compartido_ ? Moneda(andalucia / static_cast<double>(conv_)) : andalucia;
                t_(2455, s) += 1;
            }
            a_.estatal = estatal.mayor75;
            a_.regional = regional.mayor75;
        }
        if (muerto) {
            a_.estatal = estatal.fallecido;
            a_.regional = regional.fallecido;
        }
        cuidadoCastillaLaMancha(s);
        if (ascendienteValenciano() && deLaPareja && comunidad_ == Comunidad::Valencia) {
            mitadValenciana(s);
        } else if (ascendienteValenciano()) {
            if (compartido_) {
                t_(2705, s) = conv_;
                t_(1418, s) += Moneda(1.0 / conv_);
            } else {
                t_(2705, s) = 1;
                t_(1418, s) += 1;
            }
        }
        if (individual && (disc_ > 64 || edad_ > 74)) t_(1125, s) += compartido_ ? 1 : 2;
        const PartidasMurcia& murcia = fam_.murcia;
        if (comunidad_ == Comunidad::Murcia &&
            (edad_ >= murcia.edadDependiente || disc_ >= murcia.discapacidadDependiente)) {
            t_(3201, s) += murcia.dependiente;
            t_(3207, s) += 1;
        }
    }

    // Castilla-La Mancha's care of ascendants (box 1141, 150 each in the
    // final stage): "150 euros por el cuidado de cada ascendiente mayor de 75
    // años", shared as the ascendant minimum is; one with a disability of 65
    // per 100 or more gives the deduction for the disability of ascendants
    // instead, that one alone (Ley 8/2013, arts. 5 and 6.2; the agency's 2024
    // manual, Parte 2, pp. 231-233).
    void cuidadoCastillaLaMancha(int s) {
        if (edad_ < 75 || disc_ >= 65) return;
        t_(1141, s) += Moneda(porConvivencia());
        t_(2799, s) = f_.entero(QStringLiteral("Contador"));
    }

    // The disability and assistance minimums of the member, whole or one
    // spouse's half. In a half an ascendant in La Rioja takes the state
    // amounts; one in Illes Balears takes the halves of its community's
    // amounts, which are every ascendant's (Decreto Legislativo 1/2014 de
    // Illes Balears, art. 2).
    void discapacidad(bool mitad) {
        const MinimosEjercicio& minimos = e_.Constantes.importes->minimos;
        const MinimosPersona& me = minimos.estatal;
        Comunidad comunidad = comunidad_;
        if (mitad && !descendiente_ && comunidad == Comunidad::Rioja) comunidad = Comunidad::Ninguna;
        const bool grave = disc_ > 64;
        const bool asistencia = grave || ayuda_;
        a_.discapacidadEstatal = grave ? me.discapacidadGrave : me.discapacidad;
        a_.asistenciaEstatal = asistencia ? me.asistencia : Moneda();
        if (comunidad == Comunidad::Rioja) {
            // A descendant, or a degree of 99, has amounts of its own.
            if (grave)
                a_.discapacidadRegional = descendiente_ || disc_ == 99 ? fam_.discapacidadGraveDescendiente16
                                                                       : me.discapacidadGrave;
            else
                a_.discapacidadRegional = descendiente_ ? fam_.discapacidadDescendiente16 : me.discapacidad;
            a_.asistenciaRegional = asistencia ? me.asistencia : Moneda();
        } else {
            const MinimosPersona& ma = minimos.deComunidad(comunidad);
            a_.discapacidadRegional = grave ? ma.discapacidadGrave : ma.discapacidad;
            a_.asistenciaRegional = asistencia ? ma.asistencia : Moneda();
        }
        if (mitad)
            for (Moneda* m : {&a_.discapacidadEstatal, &a_.asistenciaEstatal, &a_.discapacidadRegional,
                              &a_.asistenciaRegional})
                *m = Redondear2(*m * 0.5);
    }

    // B3.
    void propia(int s) {
        const MinimosEjercicio& minimos = e_.Constantes.importes->minimos;
        const MinimosPersona& me = minimos.estatal;
        // La Rioja takes the state disability amounts here; Illes Balears its
        // own, which are every taxpayer's (Decreto Legislativo 1/2014 de Illes
        // Balears, art. 2).
        const MinimosPersona& ma =
            minimos.deComunidad(comunidad_ == Comunidad::Rioja ? Comunidad::Ninguna : comunidad_);
        const Moneda personalEstatal = me.personal;
        const Moneda personalRegional = minimos.deComunidad(comunidad_).personal;
        a_.discapacidadEstatal = a_.asistenciaEstatal = a_.discapacidadRegional = a_.asistenciaRegional = Moneda();
        if (disc_ > 64) {
            a_.discapacidadEstatal = me.discapacidadGrave;
            a_.asistenciaEstatal = me.asistencia;
            a_.discapacidadRegional = ma.discapacidadGrave;
            a_.asistenciaRegional = ma.asistencia;
        } else if (disc_ > 32) {
            a_.discapacidadEstatal = me.discapacidad;
            a_.discapacidadRegional = ma.discapacidad;
            if (ayuda_) {
                a_.asistenciaEstatal = me.asistencia;
                a_.asistenciaRegional = ma.asistencia;
            }
        }
        // Andalucía's 150 of a taxpayer with a disability asks a degree of 33
        // or more (Manual práctico de Renta 2024, Parte 2, p. 45), in the
        // member's own return as in the spouses'.
        if (comunidad_ == Comunidad::Andalucia && disc_ > 32) t_(427, s) += 1;
        t_(61, s) += personalEstatal;
        t_(1722, s) += personalRegional;
        t_(21, s) += a_.discapacidadEstatal + a_.asistenciaEstatal;
        t_(1725, s) += a_.discapacidadRegional + a_.asistenciaRegional;
        a_ = Acumuladores{};
    }

    // C. Tail of every slot.
    void cola(int s, bool conjunta) {
        if (conv_ > 0) {
            const double n = conv_;
            a_.canarias = Moneda(a_.canarias / n);
            for (Moneda* m : {&a_.estatal, &a_.regional, &a_.discapacidadEstatal, &a_.asistenciaEstatal,
                              &a_.discapacidadRegional, &a_.asistenciaRegional})
                *m = Redondear2(*m / n);
            if (descendiente_ && compartido_) {
                t_(1839, s) = 1;
                if (comunidad_ == Comunidad::Valencia && t_(1441, s).esCero()) t_(1441, s) = 1;
            }
            a_.modoSolicitante = conv_;
            if (a_.cuotaDiscapacidad == 1) a_.cuotaDiscapacidad = Moneda(1.0 / n);
            if (a_.segundaCuota == 1) a_.segundaCuota = Moneda(1.0 / n);
        }
        // The joint return never excludes a member of the family unit.
        if ((conjunta && deLaUnidad_) || !excluido_) {
            const Moneda canarias = fam_.canarias.discapacidad;
            if (comunidad_ == Comunidad::Canarias && a_.canarias > 0) {
                t_(1579, s) += a_.canarias;
                // Shared only among those with the right to it (art. 16
                // quater DLeg 1/2009): the regional stage asks.
                if (a_.canariasDeAmbos && !compartido_)
                    e_.anotarMitadDeAmbos(s, 1579, a_.canarias, &autonomicos().canarias.derechoFamiliaresDiscapacidad);
                const Moneda parte = a_.canarias == canarias ? Moneda(1)
                                     : a_.canarias == Moneda(canarias * 0.5) ? Moneda(0.5)
                                                                              : Moneda(0.25);
                t_(descendiente_ ? 2568 : 3323, s) += parte;
                t_(descendiente_ ? 2569 : 3324, s) = 1;
            }
            t_(63, s) += a_.estatal;
            t_(1724, s) += a_.regional;
            if (conRentasBajas_) {
                t_(21, s) += a_.discapacidadEstatal + a_.asistenciaEstatal;
                t_(1725, s) += a_.discapacidadRegional + a_.asistenciaRegional;
                if (aplica_) {
                    DatosDependiente d;
                    d.descendiente = descendiente_;
                    d.titular = titular_;
                    d.cuota = a_.cuotaDiscapacidad;
                    d.segundaCuota = a_.segundaCuota;
                    d.modoSolicitante = a_.modoSolicitante;
                    d.estadoCivil = estadoCivil_;
                    d.modalidad = entorno_.modalidad;
                    d.mesesCompartidos = a_.mesesCompartidos;
                    DeduccionDependienteDiscapacidad(e_, f_, s, d);
                }
            }
        }
        // An annex line of the slot is stored for the returns the modality
        // files; it is cleared in any case.
        if (t_(1200, s) > 0) {
            const Modalidad m = entorno_.modalidad;
            const bool conjuntaPosible = m == Modalidad::Conjunta || m == Modalidad::SinDefinir;
            const bool deConjunta = e_.personaSlot(s).conjunta();
            if (((deConjunta && conjuntaPosible) || (!deConjunta && m != Modalidad::Conjunta)) && entorno_.grabarAnexo)
                entorno_.grabarAnexo(s);
            t_.limpiar(SlotAnexo, static_cast<int>(t_(1, SlotAnexo).d()), static_cast<int>(t_(2, SlotAnexo).d()));
            t_(1200, s) = 0;
        }
    }

    // C9. Disability counts of a descendant with a disability.
    void contarDiscapacidad(int s, bool conjunta) {
        const ImportesPersonalesAutonomicos& pa = e_.Constantes.importes->personalesAutonomicos;
        const bool grave = disc_ > 64 || (disc_ > 32 && f_.si(QStringLiteral("MinusvaliaPsiquica")));
        const bool conjuntaEnCero = e_.esConjunta(0);
        if (grave) {
            t_(1593, s) += pa.discapacidadGrave;
            if (conjunta) {
                t_(2521, s) += 1;
            } else {
                t_(2519, s) += 1;
                if ((s == 1 || s == 2) && conjuntaEnCero) t_(2521, s) += 1;
            }
        } else {
            t_(1593, s) += pa.discapacidad;
            t_(2518, s) += 1;
            if (conjunta) t_(2520, s) += 1;
            if ((s == 1 || s == 2) && conjuntaEnCero) {
                t_(2520, s) += 1;
                if (s == 2 && (t_(2520, 0) > t_(2520, 2) || !(t_(2520, 0) > 0))) t_(2520, 2) = t_(2520, 0);
            }
        }
    }

    void partidas(int s, double cuota) {
        DatosPartidas d;
        d.edad = edad_;
        d.discapacidad = disc_;
        d.cuota = cuota;
        d.titular = titular_;
        d.comunidad = comunidad_;
        d.estadoCivil = estadoCivil_;
        d.modalidad = entorno_.modalidad;
        d.altoRiesgoAragon = entorno_.altoRiesgoAragon;
        d.fallecido = fallecido_;
        PartidasFamiliaDescendiente(e_, f_, s, d);
    }

    // A child under 4 born or adopted recently (not fostered).
    bool recienLlegado() const {
        if (EnTutelaOAcogimiento(f_)) return false;
        if (FechaMiembro(f_, QStringLiteral("FechaAdopcion")).isValid())
            return EjercicioFiscal - FechaMiembro(f_, QStringLiteral("FechaNacimiento")).year() < 4;
        return edad_ < 4;
    }

    EstadoCalculo& e_;
    TablaCasillas& t_;
    const Fila& f_;
    const ImportesFamilia& fam_;
    const EntornoMiembro& entorno_;
    int edad_;        // on the date of accrual of the slot being walked
    int edadAnual_;   // on 31 December
    QDate nacimiento_;
    PersonaFila titular_;
    int digito_;
    EstadoCivil estadoCivil_ = EstadoCivil::Desconocido;
    bool fallecido_;
    int disc_ = 0;
    bool ayuda_ = false;  // needs the help of third persons (AyudaTercerasMiembro)
    bool descendiente_ = false;
    bool otros_ = false;
    bool hijo_ = false;
    Moneda rentas_;
    bool excluido_ = false;
    bool conRentasBajas_ = false;
    int convMiembro_ = 0;      // familia::convivenciaParaElMinimo
    int conv_ = 0;             // in the slot being walked (familia::convivenciaEnElSlot)
    bool compartido_ = false;  // more than one person lives with it there (convivenciaCompartida)
    bool deLaUnidad_ = false;  // a child of the family unit (HijoDeLaUnidadFamiliar)
    Comunidad comunidad_ = Comunidad::Ninguna;
    bool conyugeVivo_ = false;
    bool conyugeFallecido_ = false;  // the spouse takes part and died in the year
    bool hayConjunta_ = false;
    Acumuladores a_;
    bool aplica_ = false;
};

// The holder of a member: the first letter of its column after any leading
// blanks; blank or "." names nobody, a member of both spouses.
PersonaFila titularMiembro(const QString& perceptor) {
    const PersonaFila t = PersonaFila::deTexto(perceptor);
    return t.letra().trimmed().isEmpty() || t.letra() == QLatin1String(".") ? PersonaFila() : t;
}

}  // namespace

void CalculoMiembrosUnidadFamiliar(EstadoCalculo& e, const Fila& miembro, int edad, const QString& titular,
                                   int digitoMiembro, EstadoCivil estadoCivil, int fallecido,
                                   const EntornoMiembro& entorno) {
    const PersonaFila deQuien = titularMiembro(titular);
    const QString parentesco = miembro.texto(QStringLiteral("Parentesco")).trimmed();
    const QString clase = parentesco.left(1);
    const QString tabla = QStringLiteral("MiembrosUF");
    if (parentesco.isEmpty() || !QStringLiteral("HNOPM").contains(clase))
        AvisarPorColumna(e, miembro, tabla, QStringLiteral("Parentesco"),
                         (parentesco.isEmpty() ? QStringLiteral("está vacío")
                                               : QStringLiteral("tiene «%1», que no es ningún parentesco conocido")
                                                     .arg(parentesco)) +
                             QStringLiteral(": se ha calculado como ascendiente."));
    if (deQuien != Persona::Declarante && deQuien != Persona::Conyuge && !deQuien.vacia())
        AvisarPorColumna(e, miembro, tabla, QStringLiteral("Perceptor"),
                         QStringLiteral("tiene «%1», que no es ninguna filiación conocida.")
                             .arg(miembro.texto(QStringLiteral("Perceptor")).trimmed()));
    AvisarGastosDeDescendiente(e, miembro);
    Miembro(e, miembro, edad, deQuien, digitoMiembro, estadoCivil, fallecido, entorno).calcular();
}

void AvisarGastosDeDescendiente(EstadoCalculo& e, const Fila& miembro) {
    if (familia::esDescendiente(miembro) && !(familia::esOtros(miembro) && !EnTutelaOAcogimiento(miembro))) return;
    for (const QString& columna : {QStringLiteral("Guarderias"), QStringLiteral("MaterialEscolar")}) {
        const Moneda gastos = familia::importe(miembro, columna);
        if (gastos > 0)
            AvisarPorColumna(e, miembro, QStringLiteral("MiembrosUF"), columna,
                             QStringLiteral("tiene %1, gastos de un hijo o de un menor en tutela o acogimiento, que "
                                            "este miembro no es: no se han tenido en cuenta.")
                                 .arg(formatearImporte(gastos, 2)));
    }
}

void CalculoMiembrosUnidadFamiliar(ContextoCalculo& ctx, const Fila& miembro, int edad, const QString& titular,
                                   int digitoMiembro, EstadoCivil estadoCivil, int fallecido, const QString& codigo,
                                   Modalidad modalidad) {
    const db::Recordset* rs = ctx.RsContribuyentes.get();
    EntornoMiembro entorno;
    entorno.modalidad = modalidad;
    entorno.altoRiesgoAragon = rs && rs->abierto() && !rs->eof() && !rs->bof() &&
                               rs->texto(QStringLiteral("AltoRiesgoAragon")) == QStringLiteral("Sí");
    entorno.grabarAnexo = [&ctx, &codigo](int slot) { ctx.trabajadores.liquidacion->GrabarHojaAuxiliar(ctx, slot, codigo); };
    CalculoMiembrosUnidadFamiliar(ctx.estado, miembro, edad, titular, digitoMiembro, estadoCivil, fallecido, entorno);
}

void ContarMiembroUnidadFamiliar(EstadoCalculo& e, const Fila& f, int edadAnual, const PersonaFila& titular) {
    const int disc = familia::entero(f, QStringLiteral("Discapacidad"));
    if (!familia::esDescendiente(f)) return;
    const bool conyugeVivo = e.Contexto.ConyugeVivo;
    const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
    TablaCasillas& t = e.Casillas;
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        // As the member's minimum: its age on the return's date of accrual.
        const QDate devengo = e.devengo(s);
        if (devengo.isValid() && nacimiento.isValid() && nacimiento > devengo) continue;
        const int edad = familia::edadAlDevengo(f, edadAnual, devengo);
        if (edad > 24 && disc <= 32) continue;
        if (e.esConjunta(s)) {
            RegistrarMiembro(e, f, s, edad, disc);
            if (!f.enBlanco(QStringLiteral("NIF")) && familia::importe(f, QStringLiteral("RentasAnuales")) > 0 &&
                (edad < 18 || disc > 32))
                guardarNif(t, f, s);
            continue;
        }
        const TitularDeclaracion persona = e.PersonasDeclaracion[s];
        if (persona == Persona::Miembro) continue;
        if (familia::nombraA(titular, persona) || (titular.vacia() && !conyugeVivo)) RegistrarMiembro(e, f, s, edad, disc);
    }
}

namespace {

// The member's age in the year as the family pass counts it (from the year
// of an adoption), when the row has a birth date and the member lived in
// the year (a descendant who died in it counts).
std::optional<int> edadDelMiembroEnElAno(const Fila& f) {
    // A member without a birth date was already reported by the member reader.
    if (f.enBlanco(QStringLiteral("AñoNacimiento")) || f.enBlanco(QStringLiteral("FechaNacimiento")) ||
        f.texto(QStringLiteral("FechaNacimiento")).startsWith(QStringLiteral("00")))
        return std::nullopt;
    int edad = EjercicioFiscal - static_cast<int>(f.entero(QStringLiteral("AñoNacimiento")));
    const QDate adopcion = FechaMiembro(f, QStringLiteral("FechaAdopcion"));
    if (adopcion.isValid()) edad = EjercicioFiscal - adopcion.year();
    const QDate muerte = FechaMiembro(f, QStringLiteral("FechaFallecimiento"));
    if (muerte.isValid() && (muerte.year() != EjercicioFiscal || !familia::esDescendiente(f))) return std::nullopt;
    return edad;
}

}  // namespace

void LeerOtrosMiembrosUF(EstadoCalculo& e, const Fila& f) {
    if (const std::optional<int> edad = edadDelMiembroEnElAno(f))
        ContarMiembroUnidadFamiliar(e, f, *edad, titularMiembro(f.texto(QStringLiteral("Perceptor"))));
}

void ListarDescendienteConRentas(EstadoCalculo& e, const Fila& f) {
    const std::optional<int> edadAnual = edadDelMiembroEnElAno(f);
    if (!edadAnual || !familia::esDescendiente(f)) return;
    MarcasDescendiente& m = e.MarcasHijos[f.entero(QStringLiteral("Contador"))];
    m.rentasMasDe8000 = m.conRentas = true;
    m.deLaUnidad = HijoDeLaUnidadFamiliar(f, e.Contexto);
    const PersonaFila titular = titularMiembro(f.texto(QStringLiteral("Perceptor")));
    const int disc = familia::entero(f, QStringLiteral("Discapacidad"));
    const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        const QDate devengo = e.devengo(s);
        if (devengo.isValid() && nacimiento.isValid() && nacimiento > devengo) continue;
        const TitularDeclaracion persona = e.PersonasDeclaracion[s];
        if (e.esConjunta(s) || (persona != Persona::Miembro && (titular.vacia() || familia::nombraA(titular, persona))))
            AsignarDescendiente(e, f, s, familia::edadAlDevengo(f, *edadAnual, devengo), disc);
    }
}

namespace {

// The part of a member of the family data that slot `s` takes: whole in the
// joint return and in the own return of the person its row names, half in
// each spouse's own return for a member of both, whole in the only parent's.
double parteDelMiembro(const EstadoCalculo& e, int s, const PersonaFila& titular) {
    const TitularDeclaracion persona = e.PersonasDeclaracion[s];
    if (e.esConjunta(s) || familia::nombraA(titular, persona)) return 1;
    if (persona == Persona::Miembro || !titular.vacia()) return 0;
    return e.Contexto.ConyugeVivo ? 0.5 : 1;
}

}  // namespace

void PartidasMiembroConRentas(EstadoCalculo& e, const Fila& f) {
    const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
    const QDate muerte = FechaMiembro(f, QStringLiteral("FechaFallecimiento"));
    if (!nacimiento.isValid() || nacimiento.year() > EjercicioFiscal || (muerte.isValid() && muerte.year() != EjercicioFiscal))
        return;
    // With income above 8.000 the member lives with the taxpayer giving no
    // minimum (EstadoCalculo::ConvivientesSinMinimo).
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s)
        if (!familia::fallecidoAlDevengo(e, f, s)) ++e.ConvivientesSinMinimo[static_cast<std::size_t>(s)];
    const int discapacidad = familia::entero(f, QStringLiteral("Discapacidad"));
    const Moneda rentas = familia::importe(f, QStringLiteral("RentasAnuales"));
    const ImportesFamilia& fam = e.Constantes.importes->familia;
    const bool cantabria = e.Contexto.ComunidadCalculo == Comunidad::Cantabria;
    const bool extremadura = e.Contexto.ComunidadCalculo == Comunidad::Extremadura && discapacidad > 64 &&
                             !f.si(QStringLiteral("PresentaPatrimonio")) &&
                             !(rentas > fam.extremadura.rentasFamiliarDiscapacidad);
    // Asturias' dwelling of a relative with a disability of 65 or more
    // living with the taxpayer asks of him no more than 35.000 a year (art.
    // 4 DLeg 2/2014), not the 8.000 of the minimums.
    const bool asturias = e.Contexto.ComunidadCalculo == Comunidad::Asturias && discapacidad > 64 &&
                          !familia::esOtros(f) && !(rentas > fam.asturias.rentasFamiliarDiscapacidad);
    if (!extremadura && !cantabria && !asturias) return;
    const PersonaFila titular = titularMiembro(f.texto(QStringLiteral("Perceptor")));
    const double porConvivencia = familia::parteDeConvivencia(familia::convivenciaParaElMinimo(e, f));
    for (int s = 0; s < NumeroSlots && e.hayDeclaracion(s); ++s) {
        const double parte = parteDelMiembro(e, s, titular);
        if (parte == 0) continue;
        if (cantabria) PartidaCantabria(e, f, s, familia::esDescendiente(f), EjercicioFiscal - nacimiento.year(),
                                        discapacidad, parte);
        if (!extremadura && !asturias) continue;
        // Each of those who live with it counts his share of it.
        const Moneda cuenta(parte * porConvivencia);
        e.Casillas(1139, s) += cuenta;
        if (!extremadura) continue;
        // A member of both counts whole for the only parent with the right,
        // in a return of this community.
        if (parte == 0.5 && e.ComunidadDeclaracion(s) == Comunidad::Extremadura)
            e.anotarMitadDeAmbos(s, 1139, cuenta, &e.Constantes.importes->autonomicos.extremadura.derechoFamiliar);
    }
}

}  // namespace vex::calc
