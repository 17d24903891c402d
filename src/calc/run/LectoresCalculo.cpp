// Readers of the taxpayer record, the spouse row and the family members at
// the start of a pass.
#include "calc/common/AyudaTerceras.h"
#include "calc/common/FilaMiembro.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/run/CalculoInt.h"
#include "calc/run/PasadaInt.h"
#include "calc/run/ResultadosCalculo.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"

#include "datamodel/Disposicion.h"
#include "datamodel/Esquema.h"
#include "datamodel/FilaEnPantalla.h"
#include "datamodel/ValoresAdmitidos.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

#include <QRegularExpression>

namespace vex::calc::pasada {

namespace {

const QString kMiembros = QStringLiteral("MiembrosUF");

// A fact of a person as the personal-situation worker takes it, the way a
// yes/no column holds it.
QString textoSiNo(bool si) { return si ? kSi : QStringLiteral("No"); }

// What a person's row asks of the payment of her result («Pago
// fraccionado»), by its key whatever text follows it: 1 or 2 pays it in two
// instalments (art. 62.2 RIRPF; "1" as earlier rows keep the list's 2), 3
// renounces the refund (the payment form 3) and pays at once, 0 or blank
// neither. `forma` is left as it is unless the refund is renounced.
void fraccionamiento(const Fila& f, int& fracciona, int& forma) {
    fracciona = f.primeraLetra(QStringLiteral("FraccionaPago")).toInt();
    if (fracciona == 3) {
        forma = 3;
        fracciona = 0;
    }
}

// The direct debits a person's row asks for and whether it has an account
// (`entidad`, the account's entity column, not blank) to debit them from.
struct DomiciliacionPedida {
    bool primerPago = false;   // DomiciliaPago "Sí": the payment, or its first instalment
    bool segundoPago = false;  // Domicilia2Pago "Sí"
    bool conCuenta = false;

    DomiciliacionPedida(const Fila& f, const QString& entidad)
        : primerPago(f.si(QStringLiteral("DomiciliaPago"))), segundoPago(f.si(QStringLiteral("Domicilia2Pago"))),
          conCuenta(!f.enBlanco(entidad)) {}
    // The first payment's direct-debit code: 3 debited, 2 not, `sinCuenta`
    // for a row without an account.
    int codigo(int sinCuenta) const { return !conCuenta ? sinCuenta : primerPago ? 3 : 2; }
    // The second instalment's: 1 debited, 2 not. Without an account of the
    // row's own it is not, as the first payment is not (art. 38 RGR).
    int codigoSegundo() const { return segundoPago && conCuenta ? 1 : 2; }
    DomiciliacionSinCuenta sinCuenta() const { return {primerPago && !conCuenta, segundoPago && !conCuenta}; }
};

// Day and month of a period end written "dd-mm" (any separator).
bool diaMes(const QString& texto, int* dia, int* mes) {
    static const QRegularExpression separador(QStringLiteral("[^0-9]+"));
    const QStringList p = texto.trimmed().split(separador, Qt::SkipEmptyParts);
    if (p.size() < 2) return false;
    *dia = p[0].toInt();
    *mes = p[1].toInt();
    return QDate::isValid(EjercicioFiscal, *mes, *dia);
}

// A birth date that counts as missing: blank, or not a date.
bool fechaEnBlanco(const Fila& f, const QString& col) {
    if (f.enBlanco(col)) return true;
    return !f.fecha(col).isValid() || f.texto(col).startsWith(QStringLiteral("00"));
}

}  // namespace

bool miembroLeido(const EstadoCalculo& e, const Fila& miembro) {
    if (miembro.texto(QStringLiteral("ImprimeRenta")) != QLatin1String(".")) return true;
    const Moneda limite = e.Constantes.importes->rentasMaximas.descendientesAscendientes + Moneda(1);
    return ImporteFila(miembro, QStringLiteral("MiembrosUF"), QStringLiteral("RentasAnuales")) < limite;
}

namespace {

// The stages of LeerContribuyente, in its order. Each that can stop the code
// answers false, and the reader clears the code.

// The taxpayer's row, or the code passed over when there is none.
bool situarContribuyente(ContextoCalculo& ctx, Lectura& l, const QString& codigo, const QString& titulo) {
    EstadoCalculo& e = ctx.estado;
    bool encontrado = false;
    if (!paso(ctx, titulo, QStringLiteral("Contribuyentes"), [&] {
            if (!ctx.RsContribuyentes) throw ErrorCalculo(QStringLiteral("La tabla Contribuyentes no está abierta."));
            encontrado = situar(*ctx.RsContribuyentes, QStringLiteral("Principal"), {codigo});
            if (encontrado) l.contribuyente = Fila::desde(*ctx.RsContribuyentes);
        }))
        return false;
    if (!encontrado) {
        // A code that does not exist: nothing is computed nor stored.
        e.omitirCodigo(QStringLiteral("El contribuyente %1 no existe.").arg(codigo),
                       QStringLiteral("Compruebe el código, o dé de alta al contribuyente escribiéndolo en %1")
                           .arg(CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("Codigo"))));
        e.CalculoCorrecto = 0;
        return false;
    }
    return true;
}

// A code without a birth date of the year is passed over; so is one whose
// taxation is no value of its list, which would otherwise be read as none
// chosen and lose a return. A listing passes over one without its chosen
// taxation once it has been through (EstadoCalculo::omitirAlFinal).
bool contribuyenteCalculable(EstadoCalculo& e, const Fila& c, const QString& codigo, const QString& modo) {
    const auto campo = [](const char* columna) { return CampoEnPantalla(QStringLiteral("Contribuyentes"), QLatin1String(columna)); };
    if (const QString valor = c.texto(QStringLiteral("TributacionIRPF")); !EsTributacionAdmitida(valor)) {
        e.omitirCodigo(QStringLiteral("El contribuyente %1 tiene «%2» en %3, que no es ninguna de sus tributaciones "
                                      "(«C-Conjunta», «I-Individual» o en blanco).")
                           .arg(codigo, valor, campo("TributacionIRPF")),
                       QStringLiteral("Elija la tributación en %1").arg(campo("TributacionIRPF")));
        return false;
    }
    const QString tributacion = c.primeraLetra(QStringLiteral("TributacionIRPF"));
    if (modo == QLatin1String("E") && (tributacion.isEmpty() || tributacion == QLatin1String(".") ||
                                       tributacion == QLatin1String(" "))) {
        e.omitirAlFinal(QStringLiteral("El contribuyente %1 no tiene elegida la tributación.").arg(codigo),
                        QStringLiteral("Elija %1").arg(campo("TributacionIRPF")));
    }
    if (fechaEnBlanco(c, QStringLiteral("FechaNacimiento"))) {
        const bool vacia = c.enBlanco(QStringLiteral("FechaNacimiento"));
        e.omitirCodigo((vacia ? QStringLiteral("El contribuyente %1 no tiene fecha de nacimiento.")
                              : QStringLiteral("La fecha de nacimiento del contribuyente %1 no es válida."))
                           .arg(codigo),
                       (vacia ? QStringLiteral("Rellene %1") : QStringLiteral("Corrija %1")).arg(campo("FechaNacimiento")));
        return false;
    }
    // Somebody born after the year has no return of that year: the date is a slip.
    if (c.fecha(QStringLiteral("FechaNacimiento")).year() > EjercicioFiscal) {
        e.omitirCodigo(QStringLiteral("La fecha de nacimiento del contribuyente %1 (%2) es posterior al ejercicio %3.")
                           .arg(codigo, formatearFecha(c.fecha(QStringLiteral("FechaNacimiento"))))
                           .arg(EjercicioFiscal),
                       QStringLiteral("Corrija %1").arg(campo("FechaNacimiento")));
        return false;
    }
    return true;
}

// The declarant's identification, payment and community.
void identificacionDeclarante(ContextoContribuyente& k, const Fila& c) {
    k.NifEmpleadorDeclarante.clear();
    k.NifEmpleadorConyuge.clear();
    k.NoResidenteDeclarante.clear();
    k.NoResidenteConyuge.clear();
    k.EntidadDeclarante.clear();
    k.EntidadConyuge.clear();
    k.NifDeclaranteCalculo = c.texto(QStringLiteral("NIF"));
    k.DedConyugeDiscapaDeclarante = c.texto(QStringLiteral("AplicaDedConyugeDiscapa"));
    k.FormaPagoDeclarante = 4;
    fraccionamiento(c, k.FraccionaPagoDeclarante, k.FormaPagoDeclarante);
    k.ComunidadCalculo = ComunidadDeTexto(c.texto(QStringLiteral("ComunidadAutonoma")));
}

// The record says married, the spouse's row that she died: the calculation
// takes the declarant as widowed and says so.
void avisarViudedad(EstadoCalculo& e, const QString& estadoCivil, const Fila& conyuge) {
    const QDate muerte = conyuge.fecha(QStringLiteral("FechaFallecimiento"));
    e.avisar(QStringLiteral("ATENCIÓN - El estado civil es «%1», pero el cónyuge falleció el %2 (%3): a 31 de "
                            "diciembre el contribuyente es viudo y se calcula como «V-Viudo»: la declaración conjunta "
                            "es la del viudo con los hijos, con la reducción de 2.150 y sin las rentas ni los mínimos "
                            "del fallecido (art. 84.2.4º LIRPF; Manual práctico de Renta 2024, Parte 1, pp. 182, "
                            "1131).")
                 .arg(estadoCivil.trimmed(),
                      muerte.isValid() ? formatearFecha(muerte)
                                       : conyuge.texto(QStringLiteral("FechaFallecimiento")).trimmed(),
                      CampoEnPantalla(kMiembros, QStringLiteral("FechaFallecimiento"))));
}

// The declarant's civil status on 31 December, which every rule of the
// calculation reads (ContextoContribuyente::EstadoCivilDeclarante): the
// record's, but widowed where it says married and the spouse's row has a date
// of death, whether the spouse takes part in the calculation or not (art.
// 82.2 LIRPF: the unit as it stands on 31 December). Known before the
// household's unit and communities are settled.
// Whether the spouse's (or partner's) row has a date of death, whether she
// takes part in the calculation or not.
bool conyugeConFechaDeMuerte(const Lectura& l) {
    return l.hayConyuge && !l.conyuge.enBlanco(QStringLiteral("FechaFallecimiento"));
}

EstadoCivil EstadoCivilAlDevengo(EstadoCalculo& e, const Lectura& l) {
    const QString registro = l.contribuyente.texto(QStringLiteral("EstadoCivil"));
    const EstadoCivil estado = LeerEstadoCivil(registro);
    if (estado != EstadoCivil::Casado || !conyugeConFechaDeMuerte(l)) return estado;
    avisarViudedad(e, registro, l.conyuge);
    return EstadoCivil::Viudo;
}

// The spouse's community of residence and the joint return's (art. 72.2
// LIRPF). The spouse's member row keeps the community the fiscal-data import
// brings; a blank one, or one that names no community, is the declarant's.
void comunidadesDelHogar(EstadoCalculo& e, const Lectura& l) {
    ContextoContribuyente& k = e.Contexto;
    k.ComunidadConyuge = k.ComunidadCalculo;
    if (l.hayConyuge && (k.ConyugeVivo || k.ConyugeInformado)) {
        const int n = NumeroComunidad(ComunidadDeTexto(l.conyuge.texto(QStringLiteral("ComunidadAutonoma"))));
        if (n >= 1 && n <= kComunidades) k.ComunidadConyuge = ComunidadDeNumero(n);
    }
    // A registered partner is no member of the joint return.
    const bool mayorBaseElla = e.BaseLiquidableIndividual[2] > e.BaseLiquidableIndividual[1] && !k.parejaDeHecho();
    k.ComunidadConjunta = mayorBaseElla ? k.ComunidadConyuge : k.ComunidadCalculo;
    if (k.ComunidadConyuge == k.ComunidadCalculo) return;
    const auto dos = [](Comunidad c) { return QStringLiteral("%1").arg(NumeroComunidad(c), 2, 10, QLatin1Char('0')); };
    e.avisar(QStringLiteral("ATENCIÓN - El cónyuge reside en la comunidad %1 (la de su ficha en la unidad familiar): "
                            "su declaración individual se calcula con la escala, los mínimos y las deducciones de "
                            "esa comunidad, sin las filas de deducciones autonómicas de la comunidad %2%3.")
                 .arg(dos(k.ComunidadConyuge), dos(k.ComunidadCalculo),
                      mayorBaseElla ? QStringLiteral(", y también la conjunta, por ser suya la mayor base liquidable")
                                    : QString()));
}

// What the children of the code make of a parent alone (art. 82.1.2ª LIRPF):
// `modalidad` Individual without children, HijosMayores with none of the
// family unit (adults without the court measure of art. 82.1.1ª.b, a
// fostered child), SinDefinir (a household that may file jointly) with a
// minor or one under that measure; `deAmbos`, a child of the unit whose
// «Filiación» names no parent alone, sought only for a declarant «P-Pareja
// de hecho». Any end but a retried lock or a stop of the code keeps what was
// reached.
struct HijosDelCodigo {
    Modalidad modalidad = Modalidad::Individual;
    bool deAmbos = false;
};

HijosDelCodigo hijosDelCodigo(ContextoCalculo& ctx, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    HijosDelCodigo h;
    const QString sql = QStringLiteral(
        "SELECT \"FechaNacimiento\", CAST(substr(\"FechaNacimiento\", 1, 4) AS INTEGER) AS \"AñoNacimiento\", "
        "\"Discapacidad\", \"FechaFallecimiento\", \"NifOtroPadre\", \"ApeNomOtroPadre\", \"NifGuarderia\", "
        "\"RentasAnuales\", \"ImprimeRenta\", \"Contador\", \"Parentesco\", \"OtrasFiliaciones\", \"Perceptor\" "
        "FROM \"MiembrosUF\" WHERE \"Codigo\" = ? AND letra_valor(\"Parentesco\") = 'H' ORDER BY \"Contador\"");
    ConReintentoCalculo(QString(), QStringLiteral("Procedimiento de hijos sin cónyuge"), QString(), [&] {
        h = HijosDelCodigo{};
        std::vector<Fila> hijos;
        for (const db::FilaLeida& leida : leerFilasCodigo(ctx, sql, {codigo}))
            if (Fila f = Fila::desde(leida); miembroLeido(e, f)) hijos.push_back(std::move(f));
        if (hijos.empty()) return;
        h.modalidad = Modalidad::SinDefinir;
        bool deLaUnidad = false;
        for (const Fila& f : hijos) {
            const QString fecha = f.texto(QStringLiteral("FechaNacimiento"));
            if (f.enBlanco(QStringLiteral("FechaNacimiento")) || fecha.startsWith(QStringLiteral("00"))) continue;
            if (f.entero(QStringLiteral("AñoNacimiento")) > EjercicioFiscal) continue;  // not yet born in the year
            if (!HijoDeLaUnidadFamiliar(f, e.Contexto)) {
                if (!deLaUnidad) h.modalidad = Modalidad::HijosMayores;
                continue;
            }
            deLaUnidad = true;
            h.modalidad = Modalidad::SinDefinir;
            if (LetraPerceptor(f.texto(QStringLiteral("Perceptor"))) == QLatin1String(".")) h.deAmbos = true;
            if (h.deAmbos || e.Contexto.EstadoCivilDeclarante != EstadoCivil::ParejaDeHecho) break;
        }
    });
    return h;
}

// The day a deceased declarant's tax period ends (PeriodoImpositivo, the day
// and month of the death); none when blank or no date.
QDate finPeriodoImpositivo(const Fila& c) {
    int dia = 0, mes = 0;
    if (c.enBlanco(QStringLiteral("PeriodoImpositivo")) || !diaMes(c.texto(QStringLiteral("PeriodoImpositivo")), &dia, &mes))
        return {};
    return QDate(EjercicioFiscal, mes, dia);
}

// Why a code has no family unit to file a joint return (art. 82 LIRPF).
enum class SinUnidad {
    No,                      // it has one
    MuereElContribuyente,    // the declarant died (his tax period): his own return, whatever the family
    MuereElConyuge,          // the spouse died in the year, and no child forms a unit with the survivor
    ConyugeNoContribuyente,  // a living spouse who is no taxpayer of the tax
    ParejaSinHijos,          // a registered partner typed as the spouse, and no child of the declarant's unit
    // The spouse's row left out of the calculation («Interviene en cálculo»
    // "No"): a living wife of a married declarant, a member of his unit that
    // the joint return cannot leave out; or, beside another civil status, no
    // child of the unit either.
    ConyugeSinCalcular,
    SinConyugeNiHijos,       // no spouse, and no child of the unit
};

// The family unit of the code, as the pass reads it before the declarant's
// personal situation.
struct UnidadFamiliar {
    SinUnidad sin = SinUnidad::No;
    // No spouse alive nor one who died in the year: the children say what
    // the household files (`hijos`).
    bool sinConyuge = false;
    Modalidad hijos = Modalidad::SinDefinir;
    bool conOtroProgenitor = false;  // ContextoContribuyente::ConviveConOtroProgenitor
    QDate muerte;                    // of the declarant or the spouse, in the year
    // Children of the unit, or none read (a married couple alive).
    bool hijosDeLaUnidad() const { return hijos == Modalidad::SinDefinir; }
};

// Whether the code has a family unit and, if not, why. The unit is the
// married spouses, with their minor children and the adult ones under the
// court measure (art. 82.1.1ª LIRPF), or without a marriage one parent with
// those children (82.1.2ª), all its members taxpayers (82.1), as it stands
// on 31 December (82.2). A spouse's death in the year leaves the survivor a
// unit only with such a child; the declarant's own death leaves his code his
// own return, the survivors' joint one being made in the survivor's code
// ("los restantes miembros podrán optar por la tributación conjunta, pero sin
// incluir las rentas del fallecido"). The children are read only where they
// decide it: a married couple alive is a unit with or without them.
UnidadFamiliar leerUnidadFamiliar(ContextoCalculo& ctx, const Lectura& l, const QString& codigo) {
    const ContextoContribuyente& k = ctx.estado.Contexto;
    UnidadFamiliar u;
    const QDate finPeriodo = finPeriodoImpositivo(l.contribuyente);
    const bool muereElContribuyente = finPeriodo.isValid();
    u.muerte = muereElContribuyente ? finPeriodo : k.FallecimientoConyuge;
    const bool pareja = k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho;
    const bool conConyuge = k.ConyugeVivo && !pareja;
    HijosDelCodigo hijos;
    if (!conConyuge || muereElContribuyente) hijos = hijosDelCodigo(ctx, codigo);
    u.sinConyuge = !k.ConyugeVivo && !k.FallecimientoConyuge.isValid();
    u.hijos = hijos.modalidad;
    // A partner who died, in the year or before, lives with him no longer;
    // one who is typed, or none typed, does.
    u.conOtroProgenitor = pareja && !conyugeConFechaDeMuerte(l) && hijos.deAmbos;
    // The married declarant's unit is the spouses and the children; without
    // the wife there is none to file jointly ("abarca obligatoriamente a todos
    // los miembros de la unidad familiar", art. 83.2 LIRPF).
    const bool conyugeSinCalcular = l.hayConyuge && l.conyuge.texto(QStringLiteral("Calcular")) == QLatin1String("No");
    const bool casadoSinElConyuge = conyugeSinCalcular && k.EstadoCivilDeclarante == EstadoCivil::Casado;
    if (muereElContribuyente) u.sin = SinUnidad::MuereElContribuyente;
    else if (k.conyugeNoContribuyente()) u.sin = SinUnidad::ConyugeNoContribuyente;
    else if (conConyuge || (u.hijosDeLaUnidad() && !casadoSinElConyuge)) u.sin = SinUnidad::No;
    else if (k.parejaDeHecho()) u.sin = SinUnidad::ParejaSinHijos;
    else if (k.FallecimientoConyuge.isValid()) u.sin = SinUnidad::MuereElConyuge;
    else if (conyugeSinCalcular) u.sin = SinUnidad::ConyugeSinCalcular;
    else u.sin = SinUnidad::SinConyugeNiHijos;
    return u;
}

// The warning of a code without a family unit whose choice becomes the
// individual return, by the reason.
QString avisoSinUnidad(const Lectura& l, const UnidadFamiliar& u, const ContextoContribuyente& k) {
    const QString tributacion = CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("TributacionIRPF"));
    const QString elegida = l.contribuyente.texto(QStringLiteral("TributacionIRPF")).trimmed();
    switch (u.sin) {
    case SinUnidad::MuereElContribuyente:
        if (u.hijosDeLaUnidad() || !k.ConyugeVivo) {
            const QString motivo =
                k.ConyugeVivo
                    ? QStringLiteral("la declaración conjunta del cónyuge con los hijos se hace sin las rentas del "
                                     "fallecido (Manual práctico de Renta 2024, Parte 1, p. 182), en el código del "
                                     "cónyuge, donde este es el contribuyente y el fallecido su cónyuge con la fecha "
                                     "de fallecimiento. Aquí se calculan las declaraciones individuales de ambos")
                    : QStringLiteral("los restantes miembros de la unidad familiar pueden optar por la tributación "
                                     "conjunta, pero sin incluir las rentas del fallecido (Manual práctico de Renta "
                                     "2024, Parte 1, p. 182). Aquí se calcula la declaración individual");
            return QStringLiteral("ATENCIÓN - El contribuyente falleció el %1 (%2) y, si existe Periodo Impositivo, la "
                                  "renta ha de ser individual: %3 y %4 queda en «I-Individual».")
                .arg(formatearFecha(u.muerte),
                     CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("PeriodoImpositivo")), motivo,
                     tributacion);
        }
        [[fallthrough]];
    case SinUnidad::MuereElConyuge: {
        const bool elContribuyente = u.sin == SinUnidad::MuereElContribuyente;
        return QStringLiteral("ATENCIÓN - %1 falleció el %2 y no hay hijos menores de edad ni hijos mayores de edad "
                              "incapacitados judicialmente que formen unidad familiar con %3: sin unidad familiar no "
                              "hay declaración conjunta (art. 82 LIRPF; Manual práctico de Renta 2024, Parte 1, p. "
                              "182), así que se %4 y %5 queda en «I-Individual».")
            .arg(elContribuyente ? QStringLiteral("El contribuyente") : QStringLiteral("El cónyuge"),
                 formatearFecha(u.muerte), elContribuyente ? QStringLiteral("el cónyuge") : QStringLiteral("el contribuyente"),
                 elContribuyente ? QStringLiteral("calculan las declaraciones individuales de ambos")
                                 : QStringLiteral("calcula la declaración individual"),
                 tributacion);
    }
    case SinUnidad::ConyugeNoContribuyente: {
        const QString eleccion = ModalidadDeTributacion(elegida) == Modalidad::Conjunta
                                     ? QStringLiteral("%1 es «%2», pero").arg(tributacion, elegida)
                                     : QStringLiteral("%1 no está elegida y").arg(tributacion);
        return QStringLiteral("ATENCIÓN - %1 el cónyuge tiene «Sí» en %2: no es contribuyente del IRPF, y la "
                              "declaración conjunta exige que todos los miembros de la unidad familiar lo sean (art. "
                              "82.1 LIRPF; Manual práctico de Renta 2024, Parte 1, p. 159). Se calcula la declaración "
                              "individual, el mínimo por los hijos de ambos entero para el contribuyente, y la "
                              "tributación queda en «I-Individual».")
            .arg(eleccion, CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("ConyugeNoContribuyente")));
    }
    case SinUnidad::ParejaSinHijos:
        return QStringLiteral("ATENCIÓN - El estado civil es «%1» y la pareja figura como cónyuge: solo uno de los dos "
                              "forma unidad familiar con los hijos (art. 82.1.2ª LIRPF; Manual práctico de Renta 2024, "
                              "Parte 1, p. 159), y no hay hijos menores de edad ni hijos mayores de edad incapacitados "
                              "judicialmente que la formen con el contribuyente: sin unidad familiar no hay declaración "
                              "conjunta, así que se calculan las declaraciones individuales de ambos y %2 queda en "
                              "«I-Individual».")
            .arg(l.contribuyente.texto(QStringLiteral("EstadoCivil")).trimmed(), tributacion);
    case SinUnidad::ConyugeSinCalcular: {
        const QString eleccion = ModalidadDeTributacion(elegida) == Modalidad::Conjunta
                                     ? QStringLiteral("%1 es «C-Conjunta», pero").arg(tributacion)
                                     : QStringLiteral("%1 no está elegida y").arg(tributacion);
        const QString porque =
            u.hijosDeLaUnidad()
                ? QStringLiteral(": la unidad familiar del matrimonio la forman los cónyuges no separados legalmente "
                                 "con sus hijos menores de edad o mayores incapacitados judicialmente (art. 82.1.1ª "
                                 "LIRPF; Manual práctico de Renta 2024, Parte 1, p. 157), y la declaración conjunta "
                                 "abarca obligatoriamente a todos sus miembros (p. 160)")
                : QStringLiteral(" y no hay hijos en la unidad familiar");
        return QStringLiteral("ATENCIÓN - %1 el cónyuge tiene «No» en %2%3: sin el cónyuge no hay declaración "
                              "conjunta, así que se calcula la individual y la tributación queda en «I-Individual». "
                              "Para la conjunta, ponga «Sí» en %2, elija de nuevo «C-Conjunta» en %4 y calcule de "
                              "nuevo.")
            .arg(eleccion, CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Calcular")), porque,
                 tributacion);
    }
    case SinUnidad::SinConyugeNiHijos:
        return QStringLiteral("ATENCIÓN - %1 es «C-Conjunta», pero no hay cónyuge ni hijos menores de edad ni hijos "
                              "mayores de edad incapacitados judicialmente que formen unidad familiar con el "
                              "contribuyente el 31 de diciembre (un hijo que ya es mayor de edad, aunque tenga una "
                              "discapacidad, sin esa medida judicial, o uno en acogimiento no la forman; art. 82 LIRPF; "
                              "Manual práctico de Renta 2024, Parte 1, pp. 157-159 y 1189): sin unidad familiar no hay "
                              "declaración conjunta, así que se calcula la declaración individual y %1 queda en "
                              "«I-Individual».")
            .arg(tributacion);
    case SinUnidad::No: break;
    }
    return {};
}

// A code without a family unit files no joint return, whatever «Tributación
// renta» says: a joint choice becomes the individual return, "I" stored over
// it, with the reason's warning (true then). So does a blank one where the
// household has or had a spouse; without one, nothing chosen leaves the
// parent her own return as the children give it, unsaid. A choice of "I" is
// left as it is.
bool individualSinUnidad(ContextoCalculo& ctx, const Lectura& l, Modalidad& modalidad, const UnidadFamiliar& u) {
    if (u.sin == SinUnidad::No) return false;
    const Modalidad elegida = ModalidadDeTributacion(l.contribuyente.texto(QStringLiteral("TributacionIRPF")));
    if (elegida == Modalidad::Individual) return false;
    // Nothing chosen where only a joint choice would give a joint return:
    // the children already leave the individual one, unsaid.
    const bool soloConjunta = u.sin == SinUnidad::SinConyugeNiHijos ||
                              (u.sin == SinUnidad::ConyugeSinCalcular && !u.hijosDeLaUnidad());
    if (soloConjunta && elegida != Modalidad::Conjunta) return false;
    if (u.sin == SinUnidad::MuereElContribuyente || u.sin == SinUnidad::MuereElConyuge)
        ctx.estado.PendienteClaseX.clear();
    if (u.sin == SinUnidad::ConyugeSinCalcular) ctx.ConjuntaSinConyuge = true;
    modalidad = Modalidad::Individual;
    ctx.estado.avisar(avisoSinUnidad(l, u, ctx.estado.Contexto));
    return true;
}

// What the law gives married spouses alone: the deduction for a spouse with
// a disability (art. 81 bis.1.d LIRPF, "cónyuge no separado legalmente") and
// the compensation of the spouses' results (art. 97.6 LIRPF, "contribuyente
// casado y no separado legalmente"). A registered partner typed as the spouse
// has neither: the marks are left out, which the warning says.
void sinDerechosDeCasados(EstadoCalculo& e) {
    ContextoContribuyente& k = e.Contexto;
    if (!k.parejaDeHecho()) return;
    QStringList omitidos;
    if (k.DedConyugeDiscapaDeclarante == kSi || k.DedConyugeDiscapaConyuge == kSi)
        omitidos << QStringLiteral("la deducción por cónyuge con discapacidad (art. 81 bis.1.d LIRPF)");
    if (k.CompensacionConyugesCalculo)
        omitidos << QStringLiteral("%1 (art. 97.6 LIRPF)")
                        .arg(CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("CompensacionConyuges")));
    k.DedConyugeDiscapaDeclarante.clear();
    k.DedConyugeDiscapaConyuge.clear();
    k.CompensacionConyugesCalculo = false;
    if (omitidos.isEmpty()) return;
    e.avisar(QStringLiteral("ATENCIÓN - El estado civil es «P-Pareja de hecho»: %1 %2 de los cónyuges casados y no "
                            "separados legalmente, y no se aplica%3 a la pareja.")
                 .arg(omitidos.join(QStringLiteral(" y ")),
                      omitidos.size() > 1 ? QStringLiteral("son") : QStringLiteral("es"),
                      omitidos.size() > 1 ? QStringLiteral("n") : QString()));
}

// The compensation of art. 97.6 LIRPF joins two returns that "deberán
// presentarse de forma simultánea y conjuntamente": where the code files no
// return of the other spouse (none typed, left out of the calculation,
// deceased, no taxpayer of the tax), the mark is left out and each return
// keeps its whole result, which the warning says naming the field.
void compensacionSinElOtroConyuge(EstadoCalculo& e, const Lectura& l) {
    ContextoContribuyente& k = e.Contexto;
    if (!k.CompensacionConyugesCalculo) return;
    const auto campo = [](const char* columna) { return CampoEnPantalla(kMiembros, QLatin1String(columna)); };
    QString motivo;
    if (!l.hayConyuge)
        motivo = QStringLiteral("no hay cónyuge en la pantalla «%1»").arg(PantallaDeTabla(kMiembros));
    else if (l.conyuge.texto(QStringLiteral("Calcular")) == QLatin1String("No"))
        motivo = QStringLiteral("el cónyuge tiene «No» en %1").arg(campo("Calcular"));
    else if (!k.ConyugeVivo)
        motivo = QStringLiteral("el cónyuge tiene fecha en %1").arg(campo("FechaFallecimiento"));
    else if (k.conyugeNoContribuyente())
        motivo = QStringLiteral("el cónyuge tiene «Sí» en %1").arg(campo("ConyugeNoContribuyente"));
    else
        return;
    k.CompensacionConyugesCalculo = false;
    e.avisar(QStringLiteral("ATENCIÓN - %1 es «Sí», pero %2: aquí no se presenta declaración del cónyuge, y la "
                            "compensación exige que ambas declaraciones, la del que solicita la suspensión del ingreso "
                            "y la del cónyuge que renuncia a la devolución, se presenten de forma simultánea y "
                            "conjuntamente (art. 97.6 LIRPF; Manual práctico de Renta 2024, Parte 1, pp. 63-64). No se "
                            "aplica, y la declaración del contribuyente queda con su resultado entero.")
                 .arg(CampoEnPantalla(QStringLiteral("Contribuyentes"), QStringLiteral("CompensacionConyuges")), motivo));
}

// The taxation the record chose becomes the pass's modality; an individual
// pass stores "I".
void modalidadDelRegistro(ContextoCalculo& ctx, Lectura& l, Modalidad& modalidad) {
    if (modalidad == Modalidad::Individual) {
        // Stored only once the code's results are (PasadaCalculo): a code that
        // stops leaves the register as it was.
        if (l.contribuyente.texto(QStringLiteral("TributacionIRPF")) != QLatin1String("I"))
            ctx.TributacionPendiente = QStringLiteral("I");
        l.contribuyente.poner(QStringLiteral("TributacionIRPF"), QStringLiteral("I"));
    }
    const QString letra = l.contribuyente.primeraLetra(QStringLiteral("TributacionIRPF"));
    if (!letra.trimmed().isEmpty() && letra != QLatin1String(".")) modalidad = ModalidadDeLetra(letra);
}

// The tax period of a deceased taxpayer: its days, and "X" when the birthday
// falls after its end. Illes Balears flags a period that ends before
// `finPeriodoCorto`.
QString periodoImpositivo(ContextoContribuyente& k, const Fila& c, const QDate& finPeriodoCorto) {
    k.DiasPeriodo = 0;
    k.PeriodoBaleares = 0;
    k.FinPeriodoDeclarante = QDate();
    QString cumpleanos;
    const QDate nacimiento = c.fecha(QStringLiteral("FechaNacimiento"));
    if (const QDate fin = finPeriodoImpositivo(c); fin.isValid()) {
        if (nacimiento.month() > fin.month() || (nacimiento.month() == fin.month() && nacimiento.day() > fin.day()))
            cumpleanos = QStringLiteral("X");
        k.FinPeriodoDeclarante = fin;
        k.DiasPeriodo = static_cast<int>(QDate(EjercicioFiscal, 1, 1).daysTo(fin)) + 1;
        if (k.ComunidadCalculo == Comunidad::IllesBalears && fin < finPeriodoCorto) k.PeriodoBaleares = -1;
    }
    return cumpleanos;
}

// The wealth-tax choice of the record.
void patrimonioDeclarante(ContextoContribuyente& k, const Fila& c, QString& normativa, QString& caracter) {
    if (!c.enBlanco(QStringLiteral("TributaPatrimonio"))) {
        normativa = c.texto(QStringLiteral("NormativaEstatal"));
        caracter = c.primeraLetra(QStringLiteral("TributaPatrimonio"));
        if (caracter == QLatin1String("1") || caracter == QLatin1String("2") || caracter == QLatin1String("4")) {
            k.TributaPatrimonioDeclarante = true;
            k.TributaPatrimonioConyuge = true;
            k.TributaPatrimonioHogar = true;
        }
    }
}

// The first and the last day of a person's disability as the person's row
// gives them: read only with a degree typed, where a date that is no date
// stops the code.
void fechasDiscapacidad(const Fila& f, const QString& tabla, int grado, QDate& inicio, QDate& fin) {
    inicio = fin = QDate();
    if (grado <= 0) return;
    inicio = FechaDeFila(f, tabla, QStringLiteral("FechaInicioDiscapacidad"));
    fin = FechaDeFila(f, tabla, QStringLiteral("FechaFinDiscapacidad"));
}

// The return names each of its persons by the sex the adviser chose, which
// is never presumed: one left blank (`sexo`, as read of the person's row) is
// told, for the return's document is not written without it, though the
// amounts go on.
void avisarSexoEnBlanco(EstadoCalculo& e, const QString& sexo, const Fila& persona, const QString& tabla) {
    if (!sexo.trimmed().isEmpty()) return;
    AvisarPorColumna(e, persona, tabla, QStringLiteral("Sexo"),
                     QStringLiteral("está en blanco: la declaración lleva el sexo de cada persona que nombra, elegido y "
                                    "no presumido, y su fichero de presentación no se genera sin él. Elija «Hombre» o "
                                    "«Mujer» en ese campo."));
}

// Disability, direct debit, large family and sex of the declarant.
void datosPersonalesDeclarante(ContextoContribuyente& k, const Fila& c) {
    k.DiscapacidadDeclarante = static_cast<int>(c.entero(QStringLiteral("Discapacidad")));
    fechasDiscapacidad(c, QStringLiteral("Contribuyentes"), k.DiscapacidadDeclarante, k.InicioDiscapacidadDeclarante,
                       k.FinDiscapacidadDeclarante);
    k.NacimientoConyuge = k.InicioDiscapacidadConyuge = k.FinDiscapacidadConyuge = QDate();
    k.AyudaTercerasDeclarante = AyudaTerceras(c, PersonaFila::declarante(), k);
    k.MinusvaliaPsiquicaDeclarante = c.si(QStringLiteral("MinusvaliaPsiquica"));
    const DomiciliacionPedida domiciliacion(c, QStringLiteral("BancoEntidad2"));
    k.DomiciliacionDeclarante = domiciliacion.codigo(1);
    k.Domiciliacion2Declarante = domiciliacion.codigoSegundo();
    k.SinCuentaDeclarante = domiciliacion.sinCuenta();
    k.ConCuentaDeclarante = domiciliacion.conCuenta;
    k.AltoRiesgoAragon = c.si(QStringLiteral("AltoRiesgoAragon"));
    k.FechaCaducidadFamiliaNumerosa = c.texto(QStringLiteral("FechaCaducidadFamiliaNumerosa")).trimmed();
    const QDate caducidad = FechaDeFila(c, QStringLiteral("Contribuyentes"), QStringLiteral("FechaCaducidadFamiliaNumerosa"));
    k.FamiliaNumerosaAlDevengo = !caducidad.isValid() || caducidad >= QDate(EjercicioFiscal, 12, 31);
    k.CategoriaFamiliaNumerosaCalculo = 0;
    const QString fn = SinBlancosIniciales(c.texto(QStringLiteral("CategoriaFamiliaNumerosa")));
    if (fn.size() > 1) {
        if (fn.startsWith(QLatin1Char('G'))) k.CategoriaFamiliaNumerosaCalculo = 1;
        if (fn.startsWith(QLatin1Char('E'))) k.CategoriaFamiliaNumerosaCalculo = 2;
    }
    const QString sexo = c.primeraLetra(QStringLiteral("Sexo"));
    k.SexoDeclarante = sexo.trimmed().isEmpty() ? QString() : sexo;
}

}  // namespace

void LeerContribuyente(ContextoCalculo& ctx, Lectura& l, Modalidad& modalidad, QString& codigo, const QString& modo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    const QString titulo = QStringLiteral("Procedimiento de lectura de Contribuyentes");
    k.SiguienteDeclaracion = 0;
    const Fila& c = l.contribuyente;
    if (!situarContribuyente(ctx, l, codigo, titulo) || !contribuyenteCalculable(e, c, codigo, modo) ||
        !paso(ctx, titulo, QStringLiteral("Contribuyentes"),
              [&] { ctx.revisionValores(QStringLiteral("Contribuyentes"))(c, e.CodigoEnCurso); })) {
        codigo.clear();
        return;
    }
    identificacionDeclarante(k, c);
    k.EstadoCivilDeclarante = EstadoCivilAlDevengo(e, l);
    k.Gananciales = k.EstadoCivilDeclarante == EstadoCivil::Casado &&
                    c.primeraLetra(QStringLiteral("RegimenEconomico")) == QLatin1String("G");
    comunidadesDelHogar(e, l);
    const UnidadFamiliar unidad = leerUnidadFamiliar(ctx, l, codigo);
    k.ConviveConOtroProgenitor = unidad.conOtroProgenitor;
    if (unidad.sinConyuge) {
        e.PendienteClaseX.clear();
        modalidad = unidad.hijos;
    }
    individualSinUnidad(ctx, l, modalidad, unidad);
    modalidadDelRegistro(ctx, l, modalidad);
    k.EdadConyuge = 0;
    if (!paso(ctx, titulo, QStringLiteral("Resultados"), [&] { BorrarResultadosCodigo(ctx, codigo); })) {
        codigo.clear();
        return;
    }
    k.ForzarPatrimonioDeclarante = c.si(QStringLiteral("ForzarImprimirPatrimonio")) ? 1 : 0;
    k.CompensacionConyugesCalculo = c.si(QStringLiteral("CompensacionConyuges"));
    sinDerechosDeCasados(e);
    compensacionSinElOtroConyuge(e, l);
    const QString cumpleanos = periodoImpositivo(k, c, e.Constantes.importes->autonomicos.illesBalears.finPeriodoCorto);
    const QDate nacimiento = c.fecha(QStringLiteral("FechaNacimiento"));
    k.NacimientoDeclarante = nacimiento;
    QString normativa = kSi;
    QString caracter = QStringLiteral("0");
    patrimonioDeclarante(k, c, normativa, caracter);
    datosPersonalesDeclarante(k, c);
    avisarSexoEnBlanco(e, k.SexoDeclarante, c, QStringLiteral("Contribuyentes"));

    // The worker settles the pass's modality ("s" comes back as "I"); the
    // blank that stands in while a class-X row is pending is not the pass's.
    Modalidad enBlanco = Modalidad::SinDefinir;
    Modalidad& mod = e.PendienteClaseX.isEmpty() ? modalidad : enBlanco;
    // A failure of the worker stops the code, as one of the reader's own steps does.
    if (!paso(ctx, QStringLiteral("Procedimiento de P_contribuyentes"), QString(), [&] {
            ctx.trabajadores.renta->CalculoPContribuyentes(
                ctx, mod, Persona::Declarante, nacimiento.year(), k.DiscapacidadDeclarante,
                textoSiNo(k.AyudaTercerasDeclarante), cumpleanos, k.ComunidadCalculo, normativa, caracter,
                c.texto(QStringLiteral("MinusvaliaPsiquica")));
        }))
        codigo.clear();
}

void LeerConyuge(ContextoCalculo& ctx, Lectura& l, const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    const Fila& y = l.conyuge;
    QString cumpleanos;
    const QDate nacimiento = y.fecha(QStringLiteral("FechaNacimiento"));
    const bool fallecido = !y.enBlanco(QStringLiteral("FechaFallecimiento"));
    if (fallecido) {
        k.ConyugeVivo = false;
        // The age at the date of death, the day of the month counting as the
        // declarant's does: born on 20 April, dead on 10 April, one year less.
        const QDate muerte = y.fecha(QStringLiteral("FechaFallecimiento"));
        if (muerte.isValid() && (nacimiento.month() > muerte.month() ||
                                 (nacimiento.month() == muerte.month() && nacimiento.day() > muerte.day())))
            cumpleanos = QStringLiteral("X");
    }
    k.FormaPagoConyuge = 4;
    const DomiciliacionPedida domiciliacion(y, QStringLiteral("BancoEntidad"));
    k.DomiciliacionConyuge = domiciliacion.codigo(2);
    k.Domiciliacion2Conyuge = domiciliacion.codigoSegundo();
    k.SinCuentaConyuge = domiciliacion.sinCuenta();
    k.ConCuentaConyuge = domiciliacion.conCuenta;
    k.ImprimePatrimonioConyuge = y.si(QStringLiteral("ImprimePatrimonio")) ? 1 : 0;
    fraccionamiento(y, k.FraccionaPagoConyuge, k.FormaPagoConyuge);

    QString normativa = QStringLiteral("Sí");
    QString caracter = QStringLiteral("0");
    if (!y.enBlanco(QStringLiteral("TributaPatrimonio"))) {
        normativa = y.texto(QStringLiteral("NormativaEstatal"));
        caracter = y.primeraLetra(QStringLiteral("TributaPatrimonio"));
        if (caracter == QLatin1String("1") || caracter == QLatin1String("2") || caracter == QLatin1String("4"))
            k.TributaPatrimonioHogar = true;
    }
    const int discapacidad = static_cast<int>(y.entero(QStringLiteral("Discapacidad")));
    k.DiscapacidadConyuge = discapacidad;
    k.NacimientoConyuge = nacimiento;
    fechasDiscapacidad(y, QStringLiteral("MiembrosUF"), discapacidad, k.InicioDiscapacidadConyuge,
                       k.FinDiscapacidadConyuge);
    k.AyudaTercerasConyuge = AyudaTerceras(y, PersonaFila::conyuge(), k);
    k.MinusvaliaPsiquicaConyuge = y.si(QStringLiteral("MinusvaliaPsiquica"));

    // A spouse beside a single, divorced or widowed declarant, unless the
    // spouse died in the year; the warnings before it stay.
    const QString estadoCivil = l.contribuyente.texto(QStringLiteral("EstadoCivil"));
    if (!fallecido && SolteroViudoODivorciado(LeerEstadoCivil(estadoCivil)))
        e.avisar(QStringLiteral("ATENCIÓN - Ha informado un conyuge cuando el estado civil es ") + estadoCivil);

    Modalidad individual = Modalidad::Individual;
    ctx.trabajadores.renta->CalculoPContribuyentes(ctx, individual, Persona::Conyuge, nacimiento.year(),
                                                   discapacidad, textoSiNo(k.AyudaTercerasConyuge),
                                                   cumpleanos, k.ComunidadConyuge, normativa, caracter,
                                                   y.texto(QStringLiteral("MinusvaliaPsiquica")));
    k.SexoConyuge.clear();
    const QString sexo = y.primeraLetra(QStringLiteral("Sexo"));
    if (!sexo.trimmed().isEmpty()) k.SexoConyuge = sexo;
    avisarSexoEnBlanco(e, k.SexoConyuge, y, kMiembros);

    TablaCasillas& t = e.Casillas;
    if (!t(2008, SlotAnexo).esCero()) {
        // A second line of the deduction for a disabled spouse.
        t(2325, 0) = 1;
        t(1200, 0) = 143;
        t(1201, 0) = 143;
        t(1, SlotAnexo) = 1992;
        t(2, SlotAnexo) = 2327;
        GrabarHojaAuxiliar(ctx, 0, codigo);
        t.limpiar(SlotAnexo, 1992, 2327);
        t(1200, 0) = 0;
    }
}

namespace {

// The steps of LeerMiembroFamiliar, in its order.

// A member without a birth date, or born after the year (not yet a member
// of the household in it), counts for nothing in the returns: the user is
// told which.
bool conFechaDeNacimiento(EstadoCalculo& e, const Fila& f) {
    if (f.enBlanco(QStringLiteral("AñoNacimiento")) || f.enBlanco(QStringLiteral("FechaNacimiento")) ||
        f.texto(QStringLiteral("FechaNacimiento")).startsWith(QStringLiteral("00"))) {
        AvisarPorColumna(e, f, kMiembros, QStringLiteral("FechaNacimiento"),
                         QStringLiteral("está vacío: el miembro no se ha tenido en cuenta."));
        return false;
    }
    if (const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento")); nacimiento.year() > EjercicioFiscal) {
        AvisarPorColumna(e, f, kMiembros, QStringLiteral("FechaNacimiento"),
                         QStringLiteral("es %1, posterior a %2: el miembro no se ha tenido en cuenta.")
                             .arg(formatearFecha(nacimiento))
                             .arg(EjercicioFiscal));
        return false;
    }
    return true;
}

// The member's age in whole years of the year; a minor adopted counts from
// the adoption.
int edadDelMiembro(const Fila& f) {
    int edad = EjercicioFiscal - static_cast<int>(f.entero(QStringLiteral("AñoNacimiento")));
    if (const QDate adopcion = FechaMiembro(f, QStringLiteral("FechaAdopcion")); edad < 19 && adopcion.isValid())
        edad = EjercicioFiscal - adopcion.year();
    return edad;
}

// A child born or adopted in the year on the same day as the one before: a
// multiple birth.
void anotarParto(ContextoContribuyente& k, const Fila& f, int edad) {
    if (f.primeraLetra(QStringLiteral("Parentesco")) != QLatin1String("H") || edad != 0) return;
    const QString fecha = f.enBlanco(QStringLiteral("FechaAdopcion")) ? f.texto(QStringLiteral("FechaNacimiento"))
                                                                      : f.texto(QStringLiteral("FechaAdopcion"));
    if (!k.FechaUltimoHijo.isEmpty() && k.FechaUltimoHijo == fecha) k.PartoMultiple = true;
    k.FechaUltimoHijo = fecha;
}

// The deceased flag (-1) of a member who died in the year; a member who
// died in another year counts for nothing, which the user is told (false).
bool fallecimientoDelMiembro(EstadoCalculo& e, const Fila& f, int& fallecido) {
    fallecido = 0;
    const QDate fallecimiento = FechaMiembro(f, QStringLiteral("FechaFallecimiento"));
    if (!fallecimiento.isValid()) return true;
    if (fallecimiento.year() != EjercicioFiscal) {
        AvisarPorColumna(e, f, kMiembros, QStringLiteral("FechaFallecimiento"),
                         QStringLiteral("es %1, de otro año que %2: el miembro no se ha tenido en cuenta.")
                             .arg(formatearFecha(fallecimiento))
                             .arg(EjercicioFiscal));
        return false;
    }
    fallecido = -1;
    return true;
}

// A member of the family unit is a member of its joint return; one who is
// none of it is not, and her rows and reductions are her own return's alone.
void anotarEnLaConjunta(EstadoCalculo& e, const Fila& f, const QString& marcador, int digito, int discapacidad) {
    const bool deLaUnidad = HijoDeLaUnidadFamiliar(f, e.Contexto);
    if (!deLaUnidad) e.MiembrosFueraDeLaUnidad += marcador;
    for (int m = 1; m <= 7 && (deLaUnidad || !e.esConjunta(0)); ++m)
        if (e.MiembrosDeclaracion(m, 0).vacia()) {
            e.MiembrosDeclaracion(m, 0) = PersonaFila::miembro(digito);
            e.DiscapacidadesDeclaracion(m, 0) = discapacidad;
            break;
        }
}

// The return of a member who files one of her own: the first free slot,
// slot 7 being the scratch line (a household has at most seven returns).
void abrirDeclaracionPropia(EstadoCalculo& e, const Lectura& l, const Fila& f, int digito, int discapacidad) {
    int slot = -1;
    for (int s = 0; s <= UltimoSlotDeclaracion; ++s)
        if (!e.hayDeclaracion(s)) {
            slot = s;
            break;
        }
    if (slot < 0) {
        e.avisar(QStringLiteral("ATENCIÓN - No hay sitio para la declaración %1.").arg(DeFila(FilaDePantalla(f, kMiembros))));
        return;
    }
    TablaCasillas& t = e.Casillas;
    e.ClasesDeclaracion[slot] = ClaseDeclaracion::Individual;
    e.PersonasDeclaracion[slot] = TitularDeclaracion::miembro(digito);
    e.NifsDeclaracion[slot] = f.texto(QStringLiteral("Nif")).trimmed().toUpper();
    t(1000, slot) = f.entero(QStringLiteral("Contador"));
    e.MiembrosDeclaracion(1, slot) = PersonaFila::miembro(digito);
    e.DiscapacidadesDeclaracion(1, slot) = discapacidad;
    if (f.si(QStringLiteral("ImprimePatrimonio"))) t(136, slot) = 1;
    const QString comunidad = l.contribuyente.texto(QStringLiteral("ComunidadAutonoma"));
    if (!comunidad.trimmed().isEmpty()) t(409, slot) = NumeroComunidad(ComunidadDeTexto(comunidad));
}

// The member's line of the household's list: the first free one (the last
// when none is). A member with an empty marker therefore takes the same
// line as the next such member.
void anotarEnLaLista(EstadoCalculo& e, const Fila& f, const QString& marcador) {
    int fila = 30;
    for (int i = 1; i <= 30; ++i)
        if (e.ListaMiembrosFamilia[i].Marcador.isEmpty()) {
            fila = i;
            break;
        }
    MiembroFamilia& m = e.ListaMiembrosFamilia[fila];
    m.Marcador = marcador > QLatin1String("0") ? marcador : QString();
    m.Discapacidad = static_cast<int>(f.entero(QStringLiteral("Discapacidad")));
    m.AyudaTerceras = AyudaTercerasMiembro(f, e.Contexto);
    m.FormaPago = 4;
    fraccionamiento(f, m.Fraccionamiento, m.FormaPago);
    const DomiciliacionPedida domiciliacion(f, QStringLiteral("BancoEntidad"));
    m.Domiciliacion = domiciliacion.codigo(1);
    m.Domiciliacion2 = domiciliacion.codigoSegundo();
    m.SinCuenta = domiciliacion.sinCuenta();
}

}  // namespace

void LeerMiembroFamiliar(ContextoCalculo& ctx, const Lectura& l, const Fila& f, Modalidad modalidad,
                         const QString& codigo) {
    EstadoCalculo& e = ctx.estado;
    ContextoContribuyente& k = e.Contexto;
    QString marcador = QStringLiteral("0");
    if (const QString imprime = f.primeraLetra(QStringLiteral("ImprimeRenta")); !imprime.isEmpty()) marcador = imprime;
    if (!conFechaDeNacimiento(e, f)) return;
    const int edad = edadDelMiembro(f);
    anotarParto(k, f, edad);
    int fallecido = 0;
    if (!fallecimientoDelMiembro(e, f, fallecido)) return;
    QString titular = f.primeraLetra(QStringLiteral("Perceptor"));
    if (titular == QLatin1String(".")) titular = QStringLiteral(" ");

    int digito = 0;
    if (marcador > QLatin1String("0") && marcador < QLatin1String("9")) {
        digito = marcador.toInt();
        const int discapacidad = static_cast<int>(f.entero(QStringLiteral("Discapacidad")));
        anotarEnLaConjunta(e, f, marcador, digito, discapacidad);
        abrirDeclaracionPropia(e, l, f, digito, discapacidad);
        avisarSexoEnBlanco(e, f.primeraLetra(QStringLiteral("Sexo")), f, kMiembros);
    }
    anotarEnLaLista(e, f, marcador);
    ctx.trabajadores.renta->CalculoMiembrosUnidadFamiliar(ctx, f, edad, titular, digito, -1, k.EstadoCivilDeclarante,
                                                          fallecido, codigo, modalidad);
}

}  // namespace vex::calc::pasada
