// Dispatchers: every row of a category table goes to the worker of each
// return slot it has a share in, and the annex line a worker leaves in the
// scratch line is stored at once. Before them, the one review of a row that
// every table gets: its holders and, on a deduction row, its amounts.
#include "calc/run/CalculoInt.h"
#include "calc/run/CalculoRentas.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "calc/run/PasadaInt.h"
#include "calc/run/ResultadosCalculo.h"

#include "base/FormatoEs.h"
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/FilaMiembro.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "datamodel/ConsultasContribuyente.h"
#include "datamodel/Disposicion.h"
#include "datamodel/ListasValores.h"
#include "datamodel/ValoresAdmitidos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>

namespace vex::calc {

namespace {

QString letra(const Fila& f, const QString& columna) { return LetraPerceptor(f.texto(columna)); }

// Whom a holder letter names in the household of the pass.
enum class Titular {
    Nadie,        // "." or blank: the row belongs to declarant and spouse alike
    Presente,     // the declarant, the living spouse, a family member read by the pass
    Ausente,      // "C" without a living spouse, a member digit no member of the pass has
    Desconocido,  // any other letter
};

Titular titularDe(const EstadoCalculo& e, const PersonaFila& p) {
    if (p.letra() == QLatin1String(".")) return Titular::Nadie;
    if (p == Persona::Declarante) return Titular::Presente;
    if (p == Persona::Conyuge) return e.Contexto.ConyugeVivo ? Titular::Presente : Titular::Ausente;
    if (p != Persona::Miembro || p.digito() == 0) return Titular::Desconocido;
    for (int i = 1; i < e.ListaMiembrosFamilia.tamano(); ++i)
        if (e.ListaMiembrosFamilia[i].Marcador == p.letra()) return Titular::Presente;
    return Titular::Ausente;
}

// Whose a row of a member digit is when no member the pass reads has it.
enum class TitularSinMiembro {
    Ausente,         // told as absent: no member digit, a digit «Presentar renta» offers no choice for, or one
                     // a member of the unit the pass does not read files under
    HijoDeLaUnidad,  // a child of the family unit who files no return of her own
};

// A child who could hold such a row and whom the family screen lets file no
// return under the code, which «Presentar renta» would take: of age by the
// year without a disability of 33 or more.
bool sinDeclaracionEnElCodigo(const Fila& m) {
    const QDate nacimiento = FechaMiembro(m, QStringLiteral("FechaNacimiento"));
    const int discapacidad = static_cast<int>(std::llround(
        ImporteFila(m, QStringLiteral("MiembrosUF"), QStringLiteral("Discapacidad")).d()));
    return nacimiento.isValid() && HijoSinDeclaracionEnElCodigo(EjercicioFiscal - nacimiento.year(), discapacidad);
}

// What the adviser does with a row of such children («Leo», or «Leo» and
// «Eva»), where «Presentar renta» is refused them.
QString queHacerSinDeclaracion() {
    return QStringLiteral("escriba sus rentas en «%1» de esa pantalla (cuentan para su mínimo por descendientes) y "
                          "quite la fila, o presente su declaración en un código propio y lleve allí la fila")
        .arg(TituloColumna(QStringLiteral("MiembrosUF"), QStringLiteral("RentasAnuales")));
}

// "del miembro ... «Leo» o del miembro ... «Eva»".
QString deCadaUno(const QStringList& filas) {
    QStringList de;
    for (const QString& f : filas) de << DeFila(f);
    return de.join(QStringLiteral(" o "));
}

// The stop for a row of a child's digit that no member files under, when
// the calculation cannot know whose it is: `hijos` the children who could
// hold it (some outside the family unit), none when there is none. Those
// whom the screen refuses «Presentar renta» are told what works instead.
[[noreturn]] void detenerSinTitular(const Fila& fila, const QString& tabla, const QString& columna,
                                    const QString& eleccion, const std::vector<Fila>& hijos) {
    const QString presentar = CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("ImprimeRenta"));
    const QString tecleado = fila.texto(columna).trimmed();
    if (hijos.empty())
        DetenerPorColumna(fila, tabla, columna,
                          QStringLiteral("es «%1», pero ningún miembro de la unidad familiar tiene «%2» en %3 ni hay "
                                         "en esa pantalla un hijo sin declaración propia de quien pueda ser, y sin él "
                                         "no se sabe de quién es la fila ni si la declaración conjunta ha de contarla")
                              .arg(tecleado, eleccion, presentar),
                          QStringLiteral("dé de alta en esa pantalla al hijo de quien es la fila (con «%1» en «%2» si "
                                         "presenta declaración propia), o corrija el titular de la fila")
                              .arg(eleccion, TituloColumna(QStringLiteral("MiembrosUF"), QStringLiteral("ImprimeRenta"))));
    QStringList mayores;
    for (const Fila& m : hijos)
        if (sinDeclaracionEnElCodigo(m)) mayores << FilaComoEnPantalla(m, QStringLiteral("MiembrosUF"));
    const bool varios = mayores.size() > 1;
    if (mayores.size() == static_cast<qsizetype>(hijos.size()))
        DetenerPorColumna(
            fila, tabla, columna,
            QStringLiteral("es «%1», pero ningún miembro de la unidad familiar tiene «%2» en %3, y %4 %5 mayor%6 de "
                           "edad sin la medida judicial del art. 82 LIRPF: no forma%7 parte de la unidad familiar, la "
                           "declaración conjunta no puede contar la fila y esa pantalla no %8 deja presentar su "
                           "declaración en este código")
                .arg(tecleado, eleccion, presentar,
                     (varios ? QStringLiteral("los hijos de quienes puede ser, %1,") : QStringLiteral("el hijo de quien "
                                                                                                      "puede ser, %1,"))
                         .arg(mayores.join(QStringLiteral(" y "))),
                     varios ? QStringLiteral("son") : QStringLiteral("es"), varios ? QStringLiteral("es") : QString(),
                     varios ? QStringLiteral("n") : QString(), varios ? QStringLiteral("les") : QStringLiteral("le")),
            queHacerSinDeclaracion() + QStringLiteral("; o corrija el titular de la fila"));
    const QString elegir = QStringLiteral("elija «%1» en %2 del hijo de quien es la fila (cuenta en su declaración "
                                          "propia y, si forma parte de la unidad familiar, en la conjunta)")
                               .arg(eleccion, presentar);
    const QString deLosMayores =
        mayores.isEmpty()
            ? QString()
            : QStringLiteral("; si es %1, mayor%2 de edad sin la medida judicial del art. 82 LIRPF, a quien%2 esa "
                             "pantalla no deja presentar su declaración en este código, %3")
                  .arg(deCadaUno(mayores), varios ? QStringLiteral("es") : QString(),
                       queHacerSinDeclaracion());
    DetenerPorColumna(fila, tabla, columna,
                      QStringLiteral("es «%1», pero ningún miembro de la unidad familiar tiene «%2» en %3, y sin él "
                                     "no se sabe de quién es la fila ni si la declaración conjunta ha de contarla")
                          .arg(tecleado, eleccion, presentar),
                      elegir + deLosMayores + (mayores.isEmpty() ? QStringLiteral(", o") : QStringLiteral("; o")) +
                          QStringLiteral(" corrija el titular de la fila"));
}

// A row of the member who files under its digit, when the pass does not
// read her («Interviene en cálculo» «No») and she is none of the family
// unit: the joint return may not count it (art. 82 LIRPF) and her own
// return is not calculated, so the code stops.
[[noreturn]] void detenerFueraSinCalcular(const Fila& fila, const QString& tabla, const QString& columna,
                                          const QString& letra) {
    DetenerPorColumna(fila, tabla, columna,
                      QStringLiteral("es «%1», %2, que no se calcula y no forma parte de la unidad familiar, así "
                                     "que la declaración conjunta no puede contar la fila y la suya no se calcula")
                          .arg(fila.texto(columna).trimmed(), PersonaEnPantalla(PersonaFila::deLetra(letra))),
                      QStringLiteral("elija «Sí» en %1 de ese miembro, o corrija el titular de la fila")
                          .arg(CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("Calcular"))));
}

// A row of a child's digit that «Presentar renta» offers and no member the
// pass reads files under (TitularDeUnDigito). It is the family unit's when
// every child who could hold it is of the unit (art. 82 LIRPF), as the only
// child under age: the joint return counts it whole. When one of them is
// not (an adult without the court measure, a fostered child, a child of an
// unmarried partner alone), or no child could hold it, the calculation
// cannot know whether the joint return is to tax it, nor whose minimum it
// tests (art. 58 LIRPF): the code stops, as it does when the member who
// files under it is left out of the calculation and is none of the unit.
TitularSinMiembro titularSinMiembro(const ContextoContribuyente& k, const Fila& fila, const QString& tabla,
                                    const QString& columna, const QString& letra) {
    const QString eleccion = EleccionPresentarRenta(letra);
    if (PersonaFila::deLetra(letra) != Persona::Miembro || eleccion.isEmpty()) return TitularSinMiembro::Ausente;
    std::vector<Fila> hijos;
    switch (TitularDeUnDigito(FilasDeLaPantallaDelCodigo(QStringLiteral("MiembrosUF")), letra, k, &hijos)) {
    case TitularDeUnHijo::SinEleccion:
    case TitularDeUnHijo::MiembroDeLaUnidad: return TitularSinMiembro::Ausente;
    case TitularDeUnHijo::HijoDeLaUnidad: return TitularSinMiembro::HijoDeLaUnidad;
    case TitularDeUnHijo::MiembroFuera: detenerFueraSinCalcular(fila, tabla, columna, letra);
    case TitularDeUnHijo::SinHijoPosible:
    case TitularDeUnHijo::HijoFueraDeLaUnidad: break;
    }
    detenerSinTitular(fila, tabla, columna, eleccion, hijos);
}

// A row taken as a child's of the family unit who files no return of her
// own (TitularSinMiembro::HijoDeLaUnidad): the adviser is told where it
// counts, and that her descendant minimum tests her typed income, which the
// row, of no member, does not reach.
void avisarHijoSinDeclaracion(EstadoCalculo& e, const Fila& fila, const QString& tabla, const QString& columna,
                              const QString& letra, const QString& efecto) {
    AvisarPorColumna(e, fila, tabla, columna,
                     QStringLiteral("es «%1» y ningún miembro tiene «%2» en %3: se toma como de un hijo de la unidad "
                                    "familiar sin declaración propia, y %4 Para su mínimo por descendientes cuentan "
                                    "sus «%5» de esa pantalla.")
                         .arg(fila.texto(columna).trimmed(), EleccionPresentarRenta(letra),
                              CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("ImprimeRenta")), efecto,
                              TituloColumna(QStringLiteral("MiembrosUF"), QStringLiteral("RentasAnuales"))));
}

// A row of a member who is no part of the family unit, in a code with a
// joint return: the adviser is told once which member's rows it leaves out.
void avisarFueraDeLaUnidad(EstadoCalculo& e, const Fila& fila, const QString& columna, const QString& letra) {
    if (!e.esConjunta(0) || letra.size() != 1 || !e.MiembrosFueraDeLaUnidad.contains(letra) ||
        e.MiembrosFueraDeLaUnidadAvisados.contains(letra))
        return;
    e.MiembrosFueraDeLaUnidadAvisados += letra;
    e.avisar(QStringLiteral("ATENCIÓN - Las filas %1 («%2») no cuentan en la declaración conjunta, sólo en la suya: no "
                            "es hijo menor de edad ni hijo mayor de edad incapacitado judicialmente («2-Hijo incapacitado "
                            "mayor de edad» en %3), los únicos que forman con los cónyuges la unidad familiar (art. 82 "
                            "LIRPF; Manual práctico de Renta 2024, Parte 1, pp. 157-158); una discapacidad sin esa medida "
                            "judicial no basta. Su mínimo se aplica en la conjunta con los requisitos de las individuales.")
                 .arg(DeFila(PersonaEnPantalla(PersonaFila::deLetra(letra))), fila.texto(columna).trimmed(),
                      CampoEnPantalla(QStringLiteral("MiembrosUF"), QStringLiteral("OtrasFiliaciones"))));
}

// The holder columns of each table of the pass. The rows of an employment,
// a base reduction or a pending amount whose holder is no known letter are
// left out; any other row goes on to its dispatcher, which gives a holder
// that names nobody no share of an individual return.
struct ColumnasTitular {
    const char* tabla;
    const char* primera;
    const char* segunda;  // nullptr: one holder
    bool omitirDesconocido;
};
const ColumnasTitular kColumnasTitular[] = {
    {"Rendimientos Trabajo", "Perceptor", nullptr, true},
    {"Capital Mobiliario", "Perceptor1", "Perceptor2", false},
    {"Capital Inmobiliario", "Perceptor1", "Perceptor2", false},
    {"Transparencia Fiscal", "Perceptor", nullptr, false},
    {"Actividades Agrarias", "Perceptor", nullptr, false},
    {"Actividades Directas", "Perceptor", nullptr, false},
    {"Actividades Estimacion Objetiva", "Perceptor", nullptr, false},
    {"Ganancias Patrimoniales", "Perceptor1", "Perceptor2", false},
    {"Reducciones Base", "Perceptor", nullptr, true},
    {"Importes Pendientes", "Perceptor1", nullptr, true},
    {"Datos Patrimoniales", "Perceptor1", "Perceptor2", false},
    {"Deducciones Cuota", "Perceptor1", "Perceptor2", false},
};
const ColumnasTitular kColumnasAutonomicas = {"", "Perceptor1", "Perceptor2", false};

bool esTablaAutonomica(const QString& tabla) {
    return tabla.startsWith(QLatin1String("Autonomicas"), Qt::CaseInsensitive);
}

const ColumnasTitular* columnasTitular(const QString& tabla) {
    if (esTablaAutonomica(tabla)) return &kColumnasAutonomicas;
    for (const ColumnasTitular& c : kColumnasTitular)
        if (tabla == QLatin1String(c.tabla)) return &c;
    return nullptr;
}

bool conjuntaPosible(Modalidad modalidad) {
    return modalidad == Modalidad::Conjunta || modalidad == Modalidad::SinDefinir;
}

// Which half of a row split between two holders each slot takes, slot
// after slot: of the individual returns with half the row, the first takes
// the first half and the next one the second (EstadoCalculo::RedondearParte).
class MitadesFila {
public:
    EstadoCalculo::Mitad de(const EstadoCalculo& e, double k, int s) {
        if (k != 0.5 || e.esConjunta(s)) return EstadoCalculo::Mitad::Entera;
        return vistas_++ == 0 ? EstadoCalculo::Mitad::Primera : EstadoCalculo::Mitad::Segunda;
    }

private:
    int vistas_ = 0;
};

// Every slot from 0 while the slot list goes on.
template <class F>
void porSlot(ContextoCalculo& ctx, F&& f) {
    for (int s = 0; s < NumeroSlots && ctx.estado.hayDeclaracion(s); ++s) f(s);
}

}  // namespace

namespace pasada {

RevisionFilas::RevisionFilas(const QString& tabla)
    : tabla_(tabla),
      deduccion_(tabla == QLatin1String("Deducciones Cuota") || esTablaAutonomica(tabla)) {
    if (const ColumnasTitular* c = columnasTitular(tabla)) {
        columnas_ << QString::fromLatin1(c->primera);
        if (c->segunda) columnas_ << QString::fromLatin1(c->segunda);
        omitirDesconocido_ = c->omitirDesconocido;
    }
}

const Fila* RevisionFilas::operator()(ContextoCalculo& ctx, const Fila& fila) {
    if (!valores_) valores_ = &ctx.revisionValores(tabla_);
    (*valores_)(fila, ctx.estado.CodigoEnCurso);
    if (deduccion_) revisarDeduccion(fila);
    const Fila* repartir = &fila;
    if (columnas_.size() == 2 && MismoTitular(fila.texto(columnas_[0]), fila.texto(columnas_[1]))) {
        unTitular_ = fila;
        unTitular_.poner(columnas_[1], QStringLiteral("."));
        repartir = &unTitular_;
    }
    return revisarTitulares(ctx.estado, *repartir) ? repartir : nullptr;
}

void RevisionFilas::revisarDeduccion(const Fila& fila) const {
    for (const QString& columna : fila.columnasImporte()) {
        const Moneda m = ImporteFila(fila, tabla_, columna);
        if (m < 0)
            DetenerPorColumna(fila, tabla_, columna,
                              QStringLiteral("tiene un importe negativo (%1), que una deducción no admite")
                                  .arg(formatearImporteTecleado(m)),
                              QStringLiteral("escriba 0 o un importe positivo en esa pantalla"));
    }
}

bool RevisionFilas::revisarTitulares(EstadoCalculo& e, const Fila& fila) const {
    std::array<QString, 2> letras;
    std::array<Titular, 2> titulares{};
    for (qsizetype i = 0; i < columnas_.size(); ++i) {
        letras[i] = letra(fila, columnas_[i]);
        titulares[i] = titularDe(e, PersonaFila::deLetra(letras[i]));
        if (omitirDesconocido_ && titulares[i] == Titular::Desconocido) {
            AvisarPorColumna(e, fila, tabla_, columnas_[i],
                             QStringLiteral("tiene «%1», que no es ningún titular conocido: la fila no se calcula.")
                                 .arg(fila.texto(columnas_[i]).trimmed()));
            return false;
        }
    }
    std::array<TitularSinMiembro, 2> sinMiembro{};
    for (qsizetype i = 0; i < columnas_.size(); ++i)
        if (titulares[i] == Titular::Ausente) sinMiembro[i] = titularSinMiembro(e.Contexto, fila, tabla_, columnas_[i], letras[i]);
    for (qsizetype i = 0; i < columnas_.size(); ++i) {
        if (titulares[i] == Titular::Presente) avisarFueraDeLaUnidad(e, fila, columnas_[i], letras[i]);
        if (titulares[i] != Titular::Ausente && titulares[i] != Titular::Desconocido) continue;
        // What becomes of its share: the joint return takes every row whole,
        // but for the share of a spouse who died in the year, which goes in
        // the deceased's own return (Manual práctico de Renta 2024, Parte 1,
        // p. 182).
        const bool fallecido = e.Contexto.FallecimientoConyuge.isValid() &&
                               PersonaFila::deLetra(letras[i]) == Persona::Conyuge;
        const bool conjunta = e.ClasesDeclaracion[0] == ClaseDeclaracion::Conjunta && !fallecido;
        const bool otro = columnas_.size() == 2 && letras[1 - i] != QLatin1String(".");
        const QString efecto = otro ? (conjunta ? QStringLiteral("su parte sólo cuenta en la declaración conjunta.")
                                                : QStringLiteral("su parte no se calcula."))
                                    : (conjunta ? QStringLiteral("la fila sólo cuenta en la declaración conjunta.")
                                                : QStringLiteral("la fila no se calcula."));
        if (sinMiembro[i] == TitularSinMiembro::HijoDeLaUnidad) {
            avisarHijoSinDeclaracion(e, fila, tabla_, columnas_[i], letras[i], efecto);
            continue;
        }
        AvisarPorColumna(e, fila, tabla_, columnas_[i],
                         QStringLiteral("es «%1», que no está en la unidad familiar calculada: %2%3")
                             .arg(fila.texto(columnas_[i]).trimmed(), efecto,
                                  fallecido ? QStringLiteral(" Va en la declaración individual del cónyuge "
                                                             "fallecido en el ejercicio.")
                                            : QString()));
    }
    return true;
}

void vaciarAnexo(ContextoCalculo& ctx, int slot, const QString& codigo) {
    TablaCasillas& t = ctx.casillas();
    if (t(1200, slot) > 0) {
        GrabarHojaAuxiliar(ctx, slot, codigo);
        t.limpiar(SlotAnexo, entero(t(1, SlotAnexo)), entero(t(2, SlotAnexo)));
        t(1200, slot) = 0;
    }
}

void vaciarAnexoCondicional(ContextoCalculo& ctx, int slot, const QString& codigo, Modalidad modalidad) {
    TablaCasillas& t = ctx.casillas();
    const TitularDeclaracion persona = ctx.estado.personaSlot(slot);
    const bool grabar = (persona.conjunta() && conjuntaPosible(modalidad)) ||
                        (modalidad != Modalidad::Conjunta && !persona.conjunta());
    if (grabar && t(1200, slot) > 0) GrabarHojaAuxiliar(ctx, slot, codigo);
    t.limpiar(SlotAnexo, entero(t(1, SlotAnexo)), entero(t(2, SlotAnexo)));
    t(1200, slot) = 0;
}

}  // namespace pasada

void RepartirRendimientosTrabajo(ContextoCalculo& ctx, const Fila& fila, int& detalleConjunta) {
    const QString a = letra(fila, QStringLiteral("Perceptor"));
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, QStringLiteral("."), s);
        if (k <= 0) return;
        int slot = s;
        ctx.trabajadores.renta->CalculoRendimientosTrabajo(ctx, slot, k, fila, detalleConjunta);
    });
}

void RepartirReduccionesBase(ContextoCalculo& ctx, const Fila& fila) {
    const QString a = letra(fila, QStringLiteral("Perceptor"));
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, QStringLiteral("."), s);
        if (k > 0) ctx.trabajadores.liquidacion->CalcularReduccionesBase(ctx, fila, s, k);
    });
}

void RepartirDatosPatrimoniales(ContextoCalculo& ctx, const Fila& fila) {
    const QString a = letra(fila, QStringLiteral("Perceptor1"));
    const QString b = letra(fila, QStringLiteral("Perceptor2"));
    MitadesFila mitades;
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, b, s);
        if (k <= 0) return;
        const MitadFila mitad(ctx.estado, mitades.de(ctx.estado, k, s));
        ctx.trabajadores.capital->CalculoOtrosDatosPatrimonio(ctx, fila, s, k);
    });
}

void RepartirActividadesDirectas(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad) {
    const QString a = letra(fila, QStringLiteral("Perceptor"));
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, QStringLiteral("."), s);
        if (k <= 0) return;
        int copia = s;
        ctx.trabajadores.renta->CalculoActDirectas(ctx, fila, copia, k, modalidad);
        pasada::vaciarAnexo(ctx, s, codigo);
    });
}

void RepartirTransparenciaFiscal(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad) {
    const QString a = letra(fila, QStringLiteral("Perceptor"));
    MitadesFila mitades;
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, QStringLiteral("."), s);
        if (k <= 0) return;
        int copia = s;
        const MitadFila mitad(ctx.estado, mitades.de(ctx.estado, k, s));
        ctx.trabajadores.renta->CalculoTransparenciaFiscal(ctx, fila, copia, k);
        pasada::vaciarAnexo(ctx, s, codigo);
    });
}

void RepartirCapitalInmobiliario(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad) {
    const QString a = letra(fila, QStringLiteral("Perceptor1"));
    const QString b = letra(fila, QStringLiteral("Perceptor2"));
    MitadesFila mitades;
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, b, s);
        if (k <= 0) return;
        int copia = s;
        const MitadFila mitad(ctx.estado, mitades.de(ctx.estado, k, s));
        ctx.trabajadores.capital->CalculoCapitalInmobiliario(ctx, copia, k, fila, modalidad);
        pasada::vaciarAnexo(ctx, s, codigo);
    });
}

void RepartirDeduccionesCuota(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad) {
    const QString a = letra(fila, QStringLiteral("Perceptor1"));
    const QString b = letra(fila, QStringLiteral("Perceptor2"));
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, b, s);
        if (k > 0) ctx.trabajadores.capital->CalculoDeduccionesCuota(ctx, fila, s, k, modalidad);
        pasada::vaciarAnexo(ctx, s, codigo);
    });
}

void RepartirImportesPendientes(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad) {
    const QString a = letra(fila, QStringLiteral("Perceptor1"));
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(ctx.estado, a, QStringLiteral("."), s);
        if (k > 0)
            ctx.trabajadores.liquidacion->CalcularPendientes(
                ctx, fila, s, PersonaFila::deTexto(fila.texto(QStringLiteral("Perceptor1"))));
        pasada::vaciarAnexoCondicional(ctx, s, codigo, modalidad);
    });
}

void RepartirCapitalMobiliario(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad,
                               int& detalleConjunta) {
    EstadoCalculo& e = ctx.estado;
    TrabajadoresCapital& w = *ctx.trabajadores.capital;
    const QString a = letra(fila, QStringLiteral("Perceptor1"));
    const QString b = letra(fila, QStringLiteral("Perceptor2"));
    const QString clave = a + b;
    const bool entidad = fila.moneda(QStringLiteral("PorcentajeParticipacion")) > 0 &&
                         (!fila.enBlanco(QStringLiteral("NIF")) || !fila.enBlanco(QStringLiteral("IdentificacionNoResidente")));
    MitadesFila mitades;
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(e, a, b, s);
        if (k <= 0) return;
        auto trabajador = [&](int slot, double coef, int slotFila, const PersonaFila& titular,
                              EstadoCalculo::Mitad mitad = EstadoCalculo::Mitad::Entera) {
            int destino = slot;
            const MitadFila enCurso(e, mitad);
            w.CalculoCapitalMobiliario(ctx, destino, coef, fila, slotFila, 0, titular.letra());
        };
        if (!entidad && s == 0 && e.personaSlot(0).conjunta() && conjuntaPosible(modalidad)) {
            // Joint return: the detail of holders other than the declarant
            // goes to the scratch slots.
            if (clave == QLatin1String("D.") || clave == QLatin1String(".D")) {
                trabajador(0, k, 0, PersonaFila::declarante());
            } else if (clave == QLatin1String("C.") || clave == QLatin1String(".C")) {
                detalleConjunta = 4;
                trabajador(e.SlotDetalleConjunta(4), k, 0, PersonaFila::conyuge());
            } else if (clave.size() == 2 && clave[1] == QLatin1Char('.') && clave[0] >= QLatin1Char('1') &&
                       clave[0] <= QLatin1Char('4')) {
                detalleConjunta = std::min(clave[0].digitValue() + 4, 6);
                trabajador(e.SlotDetalleConjunta(detalleConjunta), k, 0, PersonaFila::miembro(detalleConjunta));
            } else if (e.Contexto.conyugeEnLaConjunta()) {
                trabajador(0, k / 2, 0, PersonaFila::declarante(), EstadoCalculo::Mitad::Primera);
                detalleConjunta = 4;
                trabajador(e.SlotDetalleConjunta(4), k / 2, 0, PersonaFila::conyuge(), EstadoCalculo::Mitad::Segunda);
            } else {
                trabajador(0, k, 0, PersonaFila::declarante());
            }
        } else if (s <= 3) {
            trabajador(s, k, s, PersonaFila::declarante(), mitades.de(e, k, s));
        }
        pasada::vaciarAnexo(ctx, s, codigo);
    });
}

void RepartirGanancias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad) {
    RepartirGanancias(ctx, fila, codigo, modalidad, nullptr);
}

void RepartirGanancias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad,
                       pasada::LimitesEnFecha* enFecha) {
    const bool midiendo = enFecha && enFecha->midiendo;
    const qint64 contador = fila.entero(QStringLiteral("Contador"));
    EstadoCalculo& e = ctx.estado;
    TrabajadoresCapital& w = *ctx.trabajadores.capital;
    const QString a = letra(fila, QStringLiteral("Perceptor1"));
    const QString b = letra(fila, QStringLiteral("Perceptor2"));
    const QString clave = a + b;
    constexpr TitularDeclaracion declarante = TitularDeclaracion::declarante();
    constexpr TitularDeclaracion conyuge = TitularDeclaracion::conyuge();
    MitadesFila mitades;
    porSlot(ctx, [&](int s) {
        const double k = CoeficientePerceptor(e, a, b, s);
        if (k <= 0) return;
        const EstadoCalculo::Mitad mitadSlot = mitades.de(e, k, s);
        int llamada = 0;
        auto trabajador = [&](double coef, Moneda& dt9, Moneda& vitalicias, const TitularDeclaracion& titular,
                              EstadoCalculo::Mitad mitad) {
            int slot = s;
            const MitadFila enCurso(e, mitad);
            if (enFecha) enFecha->antes(contador, s, llamada++, dt9, vitalicias);
            if (midiendo) w.LimitesGananciasPatrimoniales(ctx, fila, coef, dt9, vitalicias, s, titular, codigo);
            else w.CalculoGananciasPatrimoniales(ctx, fila, slot, coef, dt9, vitalicias, s, titular, modalidad, codigo);
        };
        auto nuevos = [&](const TitularDeclaracion& titular) {
            const LimitesGanancias& limites = e.Constantes.importes->limitesGanancias;
            Moneda dt9 = limites.reduccionTransitoria, vitalicias = limites.reinversionVitalicias;
            trabajador(k, dt9, vitalicias, titular, mitadSlot);
        };
        const TitularDeclaracion persona = e.personaSlot(s);
        const bool conjuntaViva =
            s == 0 && persona.conjunta() && conjuntaPosible(modalidad) && e.Contexto.conyugeEnLaConjunta();
        bool hecho = false;
        if (!conjuntaViva) {
            if (persona == Persona::Declarante) {
                trabajador(k, e.LimitesPersona[1].DT9B, e.LimitesPersona[1].VitaliciasB, declarante, mitadSlot);
                hecho = true;
            } else if (persona == Persona::Conyuge) {
                trabajador(k, e.LimitesPersona[2].DT9B, e.LimitesPersona[2].VitaliciasB, declarante, mitadSlot);
                if (modalidad == Modalidad::Conjunta && e.Casillas(1151, s) == 2 && !midiendo) e.Casillas(1151, s) = 3;
                hecho = true;
            } else if (a == QLatin1String(".") || b != QLatin1String(".")) {
                nuevos(declarante);
                hecho = true;
            }
        }
        if (!hecho) {
            if (clave == QLatin1String("D.") || clave == QLatin1String(".D")) {
                trabajador(k, e.LimitesPersona[1].DT9A, e.LimitesPersona[1].VitaliciasA, declarante, mitadSlot);
            } else if (clave == QLatin1String("C.") || clave == QLatin1String(".C")) {
                trabajador(k, e.LimitesPersona[2].DT9A, e.LimitesPersona[2].VitaliciasA, conyuge, mitadSlot);
            } else if (clave == QLatin1String("1.") || clave == QLatin1String(".1") || clave == QLatin1String("2.") ||
                       clave == QLatin1String(".2") || clave == QLatin1String("3.") || clave == QLatin1String(".3")) {
                nuevos(TitularDeclaracion::miembro(clave.at(clave[0] == QLatin1Char('.') ? 1 : 0).digitValue()));
            } else {
                // Split between declarant and spouse, on copies of their limits.
                for (int p = 1; p <= 2; ++p) {
                    Moneda dt9 = e.LimitesPersona[p].DT9A;
                    Moneda vitalicias = e.LimitesPersona[p].VitaliciasA;
                    trabajador(k / 2, dt9, vitalicias, p == 1 ? declarante : conyuge,
                               p == 1 ? EstadoCalculo::Mitad::Primera : EstadoCalculo::Mitad::Segunda);
                    if (modalidad == Modalidad::Conjunta) {
                        e.LimitesPersona[p].DT9A = dt9;
                        e.LimitesPersona[p].VitaliciasA = vitalicias;
                    }
                    if (p == 1 && !midiendo) pasada::vaciarAnexoCondicional(ctx, s, codigo, modalidad);
                }
            }
        }
        if (!midiendo) pasada::vaciarAnexo(ctx, s, codigo);
    });
}

}  // namespace vex::calc
