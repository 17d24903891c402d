#include "calc/regional/canarias/Canarias.h"

#include "calc/common/ImportesEjercicio.h"
#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FamiliaMonoparental.h"
#include "calc/regional/FilaAutonomica3.h"

#include <algorithm>
#include <initializer_list>

namespace vex::calc::autonomicas {

namespace {

// The rows of PartidasDeduccion that hold the donation items.
constexpr int kPrimeraDonativo = 80;
constexpr int kPrimeraRecurrente = 81;
constexpr int kPrimeraPrimeraVez = 86;
constexpr int kUltimaDonativo = 90;
const QString kRecurrente = QStringLiteral("Y");
const QString kPrimeraVez = QStringLiteral("Z");

// The row's holders, with a couple's row read as nobody's: "10" for both
// spouses or nobody, else the letters named.
QString titularAjustado(const FilaAutonomica3& f) {
    const TitularesFila t = f.titulares();
    return t.deAmbosONadie() ? QStringLiteral("10") : t.letras();
}

// The holders of the household's items, 1 or 2: a household flagged in box
// 3350 has two, a single or widowed declarant one, any other row as many as
// its adjusted holder letters (titularesDeLaFila).
int titularesDeLaFila(FilaAutonomica3& f) {
    const EstadoCivil ec = f.contribuyente().EstadoCivilDeclarante;
    if (ec == EstadoCivil::Soltero || ec == EstadoCivil::Viudo) return 1;
    return titularAjustado(f).size() == 2 ? 2 : 1;
}
int titularesHogar(FilaAutonomica3& f) { return f.c(3350) == 1 ? 2 : titularesDeLaFila(f); }

// The holder for the rent items: the declarant without a living spouse.
PersonaFila titularAlquiler(const FilaAutonomica3& f) {
    return !f.contribuyente().ConyugeVivo ? PersonaFila::declarante() : PersonaFila::deLetra(titularAjustado(f));
}

bool referencia(const FilaAutonomica3& f, const char* columna) { return !f.texto(q(columna)).trimmed().isEmpty(); }

// The person code of a detail entry: `codigo` under joint taxation, else 2.
int codigoPersona(const FilaAutonomica3& f, int codigo) { return f.modalidad() == Modalidad::Conjunta ? codigo : 2; }

// A donation to a non-profit entity as an item of PartidasDeduccion: "Y" in
// the first free row from 81, "Z" from 86 and then the highest free row
// below 86. With no row free the amount joins the last item of its kind, or
// row 90 when there is none, so that no donation leaves the deduction.
void partidaDonativo(EstadoCalculo& e, int slot, const QString& clase, Moneda porcentaje, Moneda importe) {
    auto& lista = e.PartidasDeduccion;
    if (lista.filas() <= kUltimaDonativo) lista.crecer(kUltimaDonativo);
    auto libre = [&](int n) { return lista(n, slot).ClasePartida.isEmpty(); };
    const int primera = clase == kPrimeraVez ? kPrimeraPrimeraVez : kPrimeraRecurrente;
    int fila = 0;
    for (int n = primera; n < kUltimaDonativo && !fila; ++n)
        if (libre(n)) fila = n;
    for (int n = primera - 1; n >= kPrimeraRecurrente && !fila; --n)
        if (libre(n)) fila = n;
    if (!fila) {
        for (int n = kUltimaDonativo; n >= kPrimeraRecurrente && !fila; --n)
            if (lista(n, slot).ClasePartida == clase) fila = n;
        if (fila) {
            lista(fila, slot).ImportePartida += importe;
            return;
        }
        fila = kUltimaDonativo;
    }
    lista(fila, slot) = PartidaDeduccion{clase, porcentaje, Moneda(), importe};
}

// A person's entry in the detail pairs of boxes `codigo` .. `codigo` + 9:
// the first group while its code is 0 or the same, the other after it.
void entradaPersona(FilaAutonomica3& f, int codigoCasilla, int c, Moneda w) {
    const int k = codigoCasilla;
    if (f.c(k) == 0 || f.c(k) == c) {
        f.poner(k, c);
        if (f.c(k + 1) == 0) {
            f.ponerContador(k + 1);
            f.poner(k + 2, w);
        } else {
            f.ponerContador(k + 3);
            f.poner(k + 4, w);
        }
    } else {
        f.poner(k + 5, c);
        if (f.c(k + 6) == 0) {
            f.ponerContador(k + 6);
            f.poner(k + 7, w);
        } else {
            f.ponerContador(k + 8);
            f.poner(k + 9, w);
        }
    }
}

// The plain items of a row: the donations to the region, to ecology and to
// heritage, the heritage expenses, and the counts of taxpayers and of
// disabled people (whole, not shared).
const Traspaso kTraspasosCanarias[] = {
    {"Donaciones50000Canarias", 1572},
    {"Donaciones3000Canarias", 1569},
    {"DonacionEcologicaCanarias", 1170},
    {"DonacionPatrimonioCanarias", 1171},
    {"GastosInmueblesCanarias", 1172},
    {"ContribuyenteCanarias", 1475, 0, true},
    {"MinusvalidoCanarias", 1532, 0, true},
};

// The items of one row of Autonomicas05 for one slot, in the order of the
// rules; the last ends the call.
class FilaCanarias {
public:
    explicit FilaCanarias(FilaAutonomica3& fila)
        : f(fila), a(f.importes().canarias), share(f.coeficiente()), persona(f.persona()) {}

    void aplicar() {
        enfermedad();
        obrasVivienda();
        traspasar(f, kTraspasosCanarias);
        educacionInfantil();
        segurosCredito();
        dacionEnPago();
        acogimiento();
        donativo();
        estudios();
        trasladoIsla();
        donacionDescendientes();
        nacimientos();
        alquiler();
        desempleo();
        if (f.si(q("AplicaMonoParentalCanarias"))) f.poner(1445, 1);
        cuotasSeguridadSocial();
        puestaEnAlquiler();
        adecuacion();
    }

private:
    // Illness expenses: the row's share of them. A row of both spouses is a
    // couple's expense in gananciales, "ambos padres podrían aplicar la
    // deducción sobre la mitad de las cantidades satisfechas" (the agency's
    // 2024 manual, Parte 2, p. 194): each individual return takes its half,
    // the joint return the whole.
    void enfermedad() {
        const Moneda enfermedad = f.compartido(f.importe(q("GastosEnfermedadCanarias")));
        const Moneda gafas = f.compartido(f.importe(q("EnfermedadGafasCanarias")));
        if (!(enfermedad > 0 || gafas > 0)) return;
        f.sumar(3431, gafas);
        f.sumar(3558, gafas);
        f.sumar(1578, enfermedad + gafas);
        f.sumar(3443, enfermedad + gafas);
        if (enfermedad > 0) {
            const int cp = codigoPersona(f, codigoPersonaDetalle(f.primerPerceptor()));
            if (f.c(3433) == 0 || f.c(3433) == cp) {
                f.poner(3433, cp);
                if (f.c(3434) == 0) {
                    f.ponerContador(3434);
                    f.poner(3435, enfermedad);
                } else {
                    f.ponerContador(3436);
                    f.sumar(3437, enfermedad);
                }
            } else {
                f.poner(3438, cp);
                if (f.c(3439) == 0) {
                    f.ponerContador(3439);
                    f.poner(3440, enfermedad);
                } else {
                    f.ponerContador(3441);
                    f.sumar(3442, enfermedad);
                }
            }
        }
    }

    // Works in the dwelling.
    void obrasVivienda() {
        const Moneda obras = f.compartido(f.importe(q("ObrasReformaViviendaCanarias")));
        if (!(obras > 0)) return;
        const bool ref = referencia(f, "RefCatastralEnergeticaCanarias");
        f.sumar(1577, obras);
        if (ref) f.ponerContador(3527);
        else f.poner(3528, 1);
        f.sumar(3424, obras);
        if (f.c(3419) == 0) {
            f.poner(3419, obras);
            if (!ref) f.poner(3418, 1);
            else f.ponerContador(3417);
        } else {
            f.poner(3423, obras);
            if (!ref) f.poner(3422, 1);
            else f.ponerContador(3421);
        }
    }

    // Studies below higher education, a row for each child: the row's share
    // of the expenses into box 1574; each child's limit, 133 for the first
    // row's (boxes 2823 and 2562) and 66 for each later one's, or its
    // holders' part of it in an individual return, adds to the slot's limit;
    // in the joint return half of it for a child who lives with a parent
    // outside the household too (his «Convivencia», or box 3350 for a row
    // that names none), who has the right as well. "la
    // deducción (y el límite de la deducción) se prorrateará" only between
    // those with the right (Manual práctico de Renta 2024, Parte 2, p. 170):
    // a row of both is whole, expense and limit, in the return of the spouse
    // who alone has it. The expenses are those "originados por los
    // descendientes ... que den lugar a la aplicación del mínimo" (art. 7 bis
    // DLeg 1/2009): a row of one child, named by «NIF» or the only one of the
    // family data, gives nothing to a spouse to whom he gives none; to the
    // one he gives it to, her half of what the couple paid ("las cantidades
    // satisfechas se atribuirán a ambos cónyuges por partes iguales", p.
    // 169) within his whole limit. Such a child's limit is registered once in
    // the slot, noted with what each row paid for him and the holders it was
    // divided among, for the final stage to share it with the other spouse's
    // rows.
    void educacionInfantil() {
        if (!f.positivo(q("GastosEducacionInfantilCanarias"))) return;
        const Moneda gasto = f.importe(q("GastosEducacionInfantilCanarias"));
        const int hijo = HijoDeLaFila(f);
        const ParteDeAmbos parte(f, a.derechoEstudios, hijo);
        if (hijo > 0 && parte.nada()) return;
        const bool soloConDerecho = parte.hijoSoloDeEste() || parte.deLaFila() > f.coeficiente();
        const bool conOtroDeFuera = hijo > 0 ? ConvivenciaCompartida(f.estado(), hijo) : f.c(3350) == 1;
        const int t = soloConDerecho ? 1 : conOtroDeFuera ? 2 : titularesDeLaFila(f);
        const Moneda importe = parte.hijoSoloDeEste() ? f.compartido(gasto) : parte.deLaFila(gasto);
        f.sumar(1574, importe);
        if (hijo > 0) {
            const QString objeto = ObjetoHijo(hijo);
            if (const EstadoCalculo::PagoDeAmbos* anotado = PagoAnotado(f, 1574, objeto)) {
                AnotarPagoDeAmbos(f, 1574, objeto, importe, anotado->clase);
                return;
            }
            AnotarPagoDeAmbos(f, 1574, objeto, importe, t, f.c(2823) == 0 ? a.guarderia : a.guarderiaSegundo);
        }
        const Moneda limite = f.c(2823) == 0 ? a.guarderia : a.guarderiaSegundo;
        if (f.c(2823) == 0) {
            f.poner(2823, gasto);
            f.poner(2562, t);
        } else {
            f.poner(2563, gasto);
            f.poner(2564, t);
        }
        const int entre = f.esConjunta() ? (conOtroDeFuera ? 2 : 1) : t;
        f.estado().LimiteEstudiosCanarias[f.slot()] += entre == 1 ? limite : Redondear2(limite / entre);
    }

    // Credit insurance, in the first free detail group.
    void segurosCredito() {
        const Moneda seguro = f.compartido(f.importe(q("SegurosCreditoCanarias")));
        if (!(seguro > 0)) return;
        f.sumar(1075, seguro);
        const int g = f.c(2100) == 0 ? 2100 : f.c(2104) == 0 ? 2104 : 2108;
        f.ponerContador(g);
        if (referencia(f, "NifPaisResidencia")) f.poner(g + 1, 1);
        if (!referencia(f, "RefCatastralCanarias")) f.poner(g + 2, 1);
        f.sumar(g + 3, seguro);
        f.sumar(2112, seguro);
    }

    // Rent in payment in kind.
    void dacionEnPago() {
        const Moneda dacion = f.compartido(f.importe(q("AlquilerDacionPagoCanarias")));
        if (!(dacion > 0)) return;
        f.sumar(1073, dacion);
        f.sumar(2570, dacion);
        f.ponerContador(1900);
        if (referencia(f, "NifPaisResidencia")) f.poner(1901, 1);
        f.sumar(1902, dacion);
    }

    // Fostering of minors, by the days of the year: the row's share, noted
    // for the final rules to share it between the spouses (derechoAcogimiento).
    void acogimiento() {
        if (!f.positivo(q("NumeroDiasAcogimientoCanarias"))) return;
        const double dias = std::min(f.importe(q("NumeroDiasAcogimientoCanarias")).d(), double(a.diasAnio));
        const Moneda importe = f.compartido(Redondear2(a.acogimiento * dias / a.diasAnio));
        f.sumar(1575, importe);
        AnotarPagoDeAmbos(f, 1575, QString(), importe);
        f.poner(2565, Moneda(f.coeficiente()));
        f.poner(2566, 1);
    }

    // Donations to non-profit entities, each an item of PartidasDeduccion.
    void donativo() {
        const Moneda donativo = f.compartido(f.importe(q("DonacionesSinLucroCanarias")));
        if (!(donativo > 0)) return;
        f.sumar(1573, donativo);
        const bool primeraVez = f.si(q("PrimeraVezSinLucroCanarias"));
        f.sumar(primeraVez ? 2559 : 2560, donativo);
        partidaDonativo(f.estado(), f.slot(), primeraVez ? kPrimeraVez : kRecurrente,
                        primeraVez ? a.porcentajeDonativoPrimero : a.porcentajeDonativoRecurrente, donativo);
    }

    // Students away from the island and in the islands: a row of both parents
    // is whole in the return of the one who alone has the right. They are the
    // taxpayer's "descendiente o adoptado" (art. 7 DLeg 1/2009): a row of one
    // child, named or the only one of the family data, gives nothing to a
    // spouse to whom he gives no descendants' minimum.
    void estudios() {
        const bool fuera = f.positivo(q("EstudiosFueraCanarias"));
        const bool enCanarias = f.positivo(q("EstudiosEnCanarias"));
        if (!fuera && !enCanarias) return;
        const int hijo = HijoDeLaFila(f);
        const ParteDeAmbos parte(f, a.derechoEstudiosSuperiores, hijo);
        // A child who lives with another person too, who has his minimum as
        // well, is prorated with that person in any return: "no opten o no
        // puedan optar por la tributación conjunta" (art. 7 DLeg 1/2009).
        // The students are noted by the child with the row's share, for the
        // final rules to share them between the spouses whoever's row counts
        // them.
        const double conLosDeFuera = hijo > 0 ? ParteConLosDeFuera(f.estado(), hijo) : 1.0;
        auto estudiantes = [&](const char* columna, int casilla) {
            const Moneda n = f.importe(q(columna));
            const double k = n == 1 ? conLosDeFuera : 1.0;
            AnotarPagoDeAmbos(f, casilla, ObjetoHijo(hijo), f.compartido(n, k));
            if (!(hijo > 0 && parte.nada())) f.sumar(casilla, parte.deLaFila(n, k));
        };
        if (hijo > 0 && parte.nada()) {
            if (fuera) estudiantes("EstudiosFueraCanarias", 1173);
            if (enCanarias) estudiantes("EstudiosEnCanarias", 3425);
            return;
        }
        if (fuera) estudiantes("EstudiosFueraCanarias", 1173);
        if (!enCanarias) return;
        estudiantes("EstudiosEnCanarias", 3425);
        f.poner(3426, titularesHogar(f));
        if (f.texto(q("NIF")).trimmed().isEmpty()) f.poner(3428, 1);
        else f.ponerContador(3427);
        if (!referencia(f, "RefCatastralEstudiosCanarias")) f.poner(3430, 1);
        else f.ponerContador(3429);
    }

    // Moving to another island: 300 "por cada uno de los contribuyentes que
    // traslade su residencia" (Manual práctico de Renta 2024, Parte 2,
    // p. 171): a row of the couple counts both spouses in the joint return,
    // each spouse once in his own.
    void trasladoIsla() {
        if (!f.si(q("TrasladoIslasCanarias"))) return;
        const bool ambos = f.esConjunta() && f.contribuyente().ConyugeVivo && f.titulares().deAmbosONadie();
        f.sumar(1175, ambos ? 2 : 1);
    }

    // Money donated to descendants: the rate sets the limit per donee.
    void donacionDescendientes() {
        const Moneda tasa = f.importe(q("PorcentajeDonacionCanarias"));
        if (!(tasa > 0)) return;
        Moneda porDonatario = a.donacionDescendiente1;
        if (tasa == 3) {
            porDonatario = a.donacionDescendiente3;
            f.poner(2553, 2);
        } else if (tasa == 2) {
            porDonatario = a.donacionDescendiente2;
            f.poner(2553, 1);
        }
        const Moneda limite(porDonatario * f.importe(q("NumeroDonatariosCanarias")));
        const Moneda donado = f.compartido(f.importe(q("DonacionMetalicoCanarias")));
        f.sumar(2554, donado);
        f.sumar(1473, std::min(limite, Redondear2(donado * tasa.d() / 100)));
    }

    // Birth or adoption: each child by its order; a row of both parents is
    // whole in the return of the one who alone has the right. A birth the
    // family data hold already (box 1467) is one birth: the final rules count
    // it from them, whatever rows tell it again.
    void nacimientos() {
        if (!f.positivo(q("HijosCanarias")) || f.c(1467) > 0) return;
        const double parte = ParteDeAmbos(f, a.derechoNacimiento).deLaFila();
        int orden = static_cast<int>(f.importe(q("NumeroOrdenCanarias")).d());
        double hijos = f.importe(q("HijosCanarias")).d();
        Moneda suma;
        while (hijos > 0) {
            if (orden <= 2) {
                suma += a.nacimiento1;
                f.sumar(2546, Moneda(parte));
            } else if (orden == 3) {
                suma += a.nacimiento3;
                f.sumar(2547, Moneda(parte));
            } else if (orden == 4) {
                suma += a.nacimiento4;
                f.sumar(2548, Moneda(parte));
            } else {
                suma += a.nacimiento5;
            }
            ++orden;
            hijos -= 1;
        }
        f.poner(1474, Redondear2(suma * parte));
        f.ponerCoeficiente(2549);
    }

    // Rent of the habitual dwelling: per spouse in the joint return.
    void alquiler() {
        const Moneda alquiler = f.compartido(f.importe(q("AlquilerCanarias")));
        if (!(alquiler > 0)) return;
        f.sumar(714, alquiler);
        f.RegistrarAlquiler(alquiler);
        if (f.estado().ClasesDeclaracion[f.slot()] == ClaseDeclaracion::Conjunta) {
            const PersonaFila titular = titularAlquiler(f);
            TotalPersona& d = f.estado().TotalesPersona[1];
            TotalPersona& c = f.estado().TotalesPersona[2];
            if (titular == Persona::Declarante) d.AlquilerPersona = alquiler;
            else if (titular == Persona::Conyuge) c.AlquilerPersona = alquiler;
            else d.AlquilerPersona = c.AlquilerPersona = Redondear2(alquiler / 2);
        }
        const bool ref = referencia(f, "RefCatastralCanarias");
        if (f.c(1149) == 0 && f.c(490) == 0) {
            if (ref) f.ponerContador(1149);
            else {
                f.poner(490, 1);
                f.poner(2117, 1);
            }
        } else if (ref) {
            f.ponerContador(739);
        } else {
            f.poner(740, 1);
            f.poner(2118, 1);
        }
    }

    // Unemployment of the declarant or the spouse.
    void desempleo() {
        const PersonaFila parado = PersonaFila::deTexto(f.texto(q("DesempleadosCanarias")));
        if ((parado == Persona::Declarante || parado == Persona::Conyuge) &&
            (persona.conjunta() || persona.persona() == parado.persona()))
            f.sumar(1713, a.desempleo);
    }

    // Social security contributions for domestic employment.
    void cuotasSeguridadSocial() {
        if (f.positivo(q("CuotasSSCanarias"))) {
            f.sumarCompartido(3444, f.importe(q("CuotasSSCanarias")));
            AnotarPagoDeAmbos(f, 3444, QString(), f.compartido(f.importe(q("CuotasSSCanarias"))));
            f.ponerContador(3445);
        }
    }

    // Dwelling put up for rent.
    void puestaEnAlquiler() {
        const Moneda puesta = f.importe(q("PorVivArrPuestaCanarias"));
        if (!(puesta > 0)) return;
        f.sumar(3529, Redondear2(a.viviendaPuestaEnAlquiler * puesta / 100 * share));
        const bool ref = referencia(f, "RefCatastralPuestaCanarias");
        if (f.c(3469) == 0) {
            f.poner(3469, Moneda(puesta * share));
            if (ref) f.ponerContador(3550);
            else f.poner(3551, 1);
        } else {
            f.poner(3472, Moneda(puesta * share));
            if (ref) f.ponerContador(3552);
            else f.poner(3553, 1);
        }
    }

    // Adaptation of a dwelling for rent.
    void adecuacion() {
        if (!f.positivo(q("GastosAdecuacionArreCanarias"))) return;
        const Moneda adecuacion = f.compartido(f.importe(q("GastosAdecuacionArreCanarias")));
        Moneda w = adecuacion;
        f.sumar(3543, w);
        f.poner(3544, Moneda(share * 100));
        f.poner(3545, f.importe(q("PorAdecuacionArrCanarias")));
        if (persona.conjunta()) {
            const PersonaFila titular = titularAlquiler(f);
            if (titular == Persona::Declarante) {
                entradaPersona(f, 3530, codigoPersona(f, 2), w);
            } else if (titular == Persona::Conyuge) {
                entradaPersona(f, 3530, codigoPersona(f, 3), w);
            } else {
                w = Redondear2(w / 2);
                entradaPersona(f, 3530, codigoPersona(f, 2), w);
                entradaPersona(f, 3530, codigoPersona(f, 3), w);
            }
        } else if (persona == Persona::Declarante) {
            entradaPersona(f, 3530, codigoPersona(f, 2), w);
        } else if (persona == Persona::Conyuge) {
            entradaPersona(f, 3530, codigoPersona(f, 3), w);
        }
        if (f.c(3546) == 0) {
            f.ponerContador(3546);
            f.poner(3547, adecuacion);
        } else {
            f.ponerContador(3548);
            f.sumar(3549, adecuacion);
        }
        f.sumar(3541, adecuacion);
    }

    FilaAutonomica3& f;
    const DeduccionesAutonomicasCanarias& a;
    const double share;
    const TitularDeclaracion persona;
};

void filaCanarias(FilaAutonomica3& f) { FilaCanarias(f).aplicar(); }

// Charges deductions one after the other against the regional gross quota:
// what the quota no longer covers is lost.
class Cuota {
public:
    explicit Cuota(Moneda inicial) : resto_(inicial) {}
    void cargar(Moneda& casilla) {
        if (casilla < resto_) {
            resto_ -= casilla;
        } else {
            casilla = resto_;
            resto_ = Moneda();
        }
    }

private:
    Moneda resto_;
};

// The final stage of Canarias (community 05), after the clearing: each
// deduction in turn, most of them charged against the regional gross quota.
class FinalCanarias : EtapaComunidad {
public:
    explicit FinalCanarias(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          a(l.importes().canarias),
          k(l.contribuyente()),
          e(l.estado()),
          conyugeVivo(k.ConyugeVivo),
          persona(l.persona()),
          individual(e.ClasesDeclaracion[l.slot()] == ClaseDeclaracion::Individual),
          renta(c(185) + c(186)),
          pasa(l.RentaPorDebajo(renta, a.renta.individual, a.renta.conjunta)),
          declarante(l.totales(1)),
          conyuge(l.totales(2)),
          cuota(c(48)) {}

    void calcular() {
        acogimiento();
        donacionesRegion();
        donacionesEcologiaYPatrimonio();
        estudios();
        trasladoIsla();
        nacimientos();
        discapacidadYMayores();
        familiaNumerosa();
        guarderia();
        limiteRentaNacimientoGuarderia();
        alquiler();
        cargar(1473);
        inversionVivienda();
        adecuacionPorDiscapacidad();
        desempleo();
        reforma();
        empleoDomestico();
        limiteComunObrasYVivienda();
        enfermedad();
        dacionEnPago();
        // The donations to non-profit entities are worked out before the credit
        // insurance, whose limit is what the deductions leave of the quota: the
        // donated amounts themselves are no deduction.
        if (c(1573) > 0) DeduccionDonativosAutonomica(e, l.slot());
        segurosCredito();
        adecuacion();
        if (c(1573) > 0) cargar(1573);
        for (int n : {1574, 1575, 1576, 1577, 1578}) cargar(n);
        detalleEnfermedad();
        ultimasCargas();
    }

private:
    void menor(int casilla, Moneda x) {
        if (x < c(casilla)) c(casilla) = x;
    }
    Moneda porcentajeCuota(double p) { return Redondear2(c(48) * p); }
    void cargar(int casilla) { cuota.cargar(c(casilla)); }

    // Donations to the region, with a joint limit on the quota.
    void donacionesRegion() {
        c(2557) = c(1572);
        l.limitar(1572, a.baseMaximaDonacionesRegion);
        c(1572) = Redondear2(c(1572) * a.porcentajeDonacionesRegion);
        Moneda limite = porcentajeCuota(a.cuotaDonacionesRegion);
        if (limite < c(1572)) {
            c(1572) = limite;
            limite = Moneda();
        } else {
            limite -= c(1572);
        }
        c(2558) = c(1569);
        l.limitar(1569, a.baseMaximaDonacionesOtras);
        c(1569) = Redondear2(c(1569) * a.porcentajeDonacionesRegion);
        menor(1569, limite);
        c(1572) += c(1569);
        cargar(1572);
        if (c(1572) == 0) cero({2557, 2558});
    }

    void donacion(int casilla, int copia, double porcentaje, bool conMaxima) {
        if (c(casilla) <= 0) return;
        c(copia) = c(casilla);
        c(casilla) = Redondear2(c(casilla) * porcentaje);
        menor(casilla, porcentajeCuota(a.cuotaDonaciones));
        if (conMaxima) l.limitar(casilla, a.maximaDonacionEcologica);
        cargar(casilla);
    }

    void donacionesEcologiaYPatrimonio() {
        donacion(1170, 2533, a.porcentajeDonacionEcologica, true);
        donacion(1171, 2534, a.porcentajeDonacionPatrimonio, true);
        donacion(1172, 2535, a.porcentajeGastosPatrimonio, false);
    }

    // Fostering: the minors of both spouses' rows shared as the deduction
    // shares them (derechoAcogimiento), and the share in box 2565.
    void acogimiento() {
        PagadoSegunElReparto(l, 1575, a.derechoAcogimiento, {2566});
        if (c(1575) > 0)
            c(2565) = SlotQueComparte(e, l.slot()) >= 0 ? Moneda(ParteDeAmbos(l, a.derechoAcogimiento).parte())
                                                        : Moneda(1);
    }

    // Studies: the students of both spouses' rows shared as the deduction
    // shares them (derechoEstudiosSuperiores).
    void estudios() {
        PagadoSegunElReparto(l, 1173, a.derechoEstudiosSuperiores);
        PagadoSegunElReparto(l, 3425, a.derechoEstudiosSuperiores, {3426});
        if (c(1173) > 0 || c(3425) > 0) {
            if (c(1173) > 0) {
                c(2555) = c(1173);
                c(2556) = 1;
                const Moneda porEstudiante =
                    c(125) + c(38) < a.rentaEstudios ? a.estudiosFueraRentaBaja : a.estudiosFuera;
                c(1173) = Redondear2(porEstudiante * c(1173));
            }
            c(1173) += Redondear2(a.estudiosEnCanarias * c(3425));
            if (pasa) menor(1173, porcentajeCuota(a.cuotaEstudios));
            else c(1173) = Moneda();
            cargar(1173);
        }
    }

    // Moving to another island, limited by the yields of the work.
    void trasladoIsla() {
        if (c(1175) > 0) {
            c(1175) = Moneda(a.trasladoIsla * c(1175));
            Moneda h = c(5) + c(17) + c(22) + c(121);
            if (c(185) > 0) h = Redondear2(h * (c(53) + c(59)) / c(185));
            menor(1175, h);
        }
    }

    // Births from the family data when no row gave them. A newborn with a
    // disability of 65 % or more gives its amount (box 715) "además de la
    // deducción correspondiente al nacimiento" (art. 10 Decreto Legislativo
    // 1/2009), whether the birth comes from a row or from the family data;
    // a child of both gives it whole to the parent who alone has the right.
    void nacimientos() {
        if (c(1474) == 0 && c(1467) > 0) {
            const int hijos = static_cast<int>(c(1467).d());
            int orden = static_cast<int>(c(1469).d());
            if (hijos == 2) orden -= 1;
            if (hijos == 3) orden -= 2;
            Moneda suma;
            for (int i = 0; i < hijos; ++i, ++orden) {
                if (orden == 1 || orden == 2) {
                    suma += a.nacimiento1;
                    c(2546) += 1;
                } else if (orden == 3) {
                    suma += a.nacimiento3;
                    c(2547) += 1;
                } else if (orden == 4) {
                    suma += a.nacimiento4;
                    c(2548) += 1;
                } else {
                    suma += a.nacimiento5;
                }
            }
            c(1474) = suma;
            c(2549) = 1;
            // Shared equally only when both parents have the right and file
            // individually (Decreto Legislativo 1/2009, art. 10); a parent
            // alone, or the only one with the right, keeps it whole; a
            // parent whose newborn lives with the other parent too, under a
            // code of his own, takes half, in the joint return as in his
            // own; a spouse whose newborn is not the other spouse's, the
            // whole (ParteDeLosNacidos). Box 2813 marks such a newborn of a
            // parent without a spouse.
            const double deAmbos = ParteDeAmbos(l, a.derechoNacimiento).parte();
            const double parte =
                ParteDeLosNacidos(l, deAmbos, [](const EstadoCalculo::DescendienteConMinimo& d) { return d.edad == 0; })
                    .value_or(!k.ConyugeVivo && c(2813) == 0.5 ? 0.5 : deAmbos);
            if (parte < 1) {
                c(1474) = Redondear2(c(1474) * parte);
                for (int n : {2546, 2547, 2548}) c(n) = Moneda(c(n) * parte);
            }
        }
        if (pasa) {
            c(1474) += c(715);
            cargar(1474);
        } else {
            cero({1474, 715});
        }
    }

    // Taxpayers with a disability and of 65 or more, from the family data
    // when no row gave them.
    void discapacidadYMayores() {
        if (c(1532) == 0) c(1532) = c(127);
        if (c(1475) == 0) c(1475) = c(150);
        c(1532) = Redondear2(a.discapacidad * c(1532));
        cargar(1532);
        c(1475) = Redondear2(a.mayor65 * c(1475));
        cargar(1475);
    }

    // Large family.
    void familiaNumerosa() {
        const bool discapacidad = k.DiscapacidadDeclarante >= a.discapacidadFamiliaNumerosa ||
                                  k.DiscapacidadConyuge >= a.discapacidadFamiliaNumerosa || c(1656) > 0;
        Moneda importe;
        if (k.CategoriaFamiliaNumerosaCalculo == 1) {
            importe = discapacidad ? a.familiaNumerosaGeneralDiscapacidad : a.familiaNumerosaGeneral;
            c(2538) = 1;
        } else if (k.CategoriaFamiliaNumerosaCalculo == 2) {
            importe = discapacidad ? a.familiaNumerosaEspecialDiscapacidad : a.familiaNumerosaEspecial;
            c(2539) = 1;
        }
        double factor = 1;
        c(2540) = 2;
        // A spouse's own return shares it with the other when she took it
        // too and files a return.
        if (individual && (conyugeVivo || c(1839) == 1)) {
            factor = 0.5;
            bool mitad = true;
            if (conyugeVivo && (persona == Persona::Declarante || persona == Persona::Conyuge)) {
                const ParteDeAmbos parte = ParteDeAmbos::SegunElOtro(
                    e, l.slot(), TotalesDelOtroConyuge(e, l.slot()).ImporteAutonomicoC > 0);
                factor = parte.parte();
                mitad = parte.mitad();
            } else if ((persona == Persona::Declarante && conyuge.ImporteAutonomicoIndividual() == 0) ||
                       (persona == Persona::Conyuge && declarante.ImporteAutonomicoIndividual() == 0)) {
                factor = 1;
                mitad = false;
            }
            if (!mitad) c(2540) = 1;
        }
        if (!conyugeVivo) c(2540) = 1;
        c(712) += Redondear2(importe * factor);
        if (c(1380) == 1) c(712) = Moneda();
        cargar(712);
        if (c(712) == 0) cero({2538, 2539, 2540});
    }

    // Nursery: each return keeps its own amount, worked out per child by the
    // family items; the joint return's is tested on the household's income.
    // Nursery custody: the half of a child of both is whole in the return of
    // the parent who alone has the right.
    void guarderia() {
        if (c(1476) > 0) {
            if (pasa) {
                if (l.esConjunta()) cargar(1476);
            } else {
                c(1476) = Moneda();
            }
            if (c(1476) == 0) cero({2541, 2542, 2543, 2544, 2545, 2683, 2684});
        }
    }

    void limiteRentaNacimientoGuarderia() {
        if (pasa) {
            estudiosDeGananciales();
            if (c(60) == 0) c(1574) = Moneda();
            // Studies below higher education: "El 100 por 100 de las
            // cantidades satisfechas" within "133 euros, por el primer
            // descendiente" and "66 euros adicionales por cada uno de los
            // restantes", the limit shared as the deduction (Manual práctico
            // de Renta 2024, Parte 2, pp. 169-170).
            if (c(1574) > 0) {
                menor(1574, e.LimiteEstudiosCanarias[l.slot()] - limiteEstudiosDelOtro());
            }
            // The single-parent amount only for a family of art. 11 ter.
            if (c(1445) == 0 || !FamiliaMonoparental(e, l.slot(), a.monoparental)) c(1576) = Moneda();
        } else {
            cero({1532, 1475, 1175, 1574, 1576, 1579});
        }
    }

    // Studies below higher education of spouses married under the community
    // of property: what either paid for a child is of both by halves,
    // "aunque la factura esté a nombre de uno solo de ellos" (Manual práctico
    // de Renta 2024, Parte 2, p. 170), so both paid, and each takes half of
    // the child's limit that a row of one of them registered whole. Each
    // known child's expenses become the slot's share of both spouses'
    // (DeduccionDeAmbos); a return whose rows paid none names the other's
    // first row.
    void estudiosDeGananciales() {
        if (!(a.derechoEstudios.ganancialesPorMitades && k.Gananciales) || SlotQueComparte(e, l.slot()) < 0) return;
        Moneda gasto;
        Moneda limite;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 1574, true)) {
            gasto += DeduccionDeAmbos(l, a.derechoEstudios, p, [](Moneda pagado, double) { return pagado; }) - p.importe;
            if (p.clase != 1) continue;
            if (!(p.otro > 0)) limite -= Redondear2(p.limite / 2.0);
            else if (!(p.importe > 0)) limite += Redondear2(p.limite / 2.0);
        }
        if (c(1574) == 0 && gasto > 0)
            for (int n : {2823, 2562}) c(n) = CasillaDelOtroConyuge(e, l.slot(), n);
        c(1574) += gasto;
        e.LimiteEstudiosCanarias[l.slot()] += limite;
    }

    // The part of the limits of studies below higher education that the
    // other spouse's own return takes: half of each child's limit that this
    // slot registered whole (on rows of this spouse alone) when the other,
    // who shares his minimum, paid for him too on rows of hers.
    Moneda limiteEstudiosDelOtro() const {
        Moneda otro;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 1574))
            if (p.otro > 0 && p.clase == 1 && ParteDeAmbos(l, a.derechoEstudios, HijoDelObjeto(p.objeto)).mitad())
                otro += Redondear2(p.limite / 2.0);
        return otro;
    }

    // Rent of the habitual dwelling.
    Moneda topeAlquiler(int edad) const {
        return edad < a.edadAlquiler || edad > a.edadAlquilerMayor ? a.baseMaximaAlquilerEdad : a.baseMaximaAlquiler;
    }

    // The rent must exceed a tenth "de la suma de la base imponible general y
    // la base imponible del ahorro" (Manual práctico de Renta 2024, Parte 2,
    // p. 186), not of the general base alone.
    void alquiler() {
        if (pasa && Redondear2(renta * a.baseMinimaAlquiler) < c(714)) {
            c(1428) = c(1414);
            if (persona.conjunta()) {
                auto deducir = [&](Moneda& parte, Moneda tope) {
                    if (parte > tope) parte = tope;
                    parte = Redondear2(parte * a.porcentajeAlquiler);
                };
                deducir(declarante.AlquilerPersona, topeAlquiler(k.EdadDeclarante));
                deducir(conyuge.AlquilerPersona,
                        conyugeVivo ? topeAlquiler(k.EdadConyuge) : a.baseMaximaAlquiler);
                c(714) = declarante.AlquilerPersona + conyuge.AlquilerPersona;
                c(1428) = c(1414);
            } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                const int edad = persona == Persona::Declarante ? k.EdadDeclarante : k.EdadConyuge;
                l.limitar(1428, topeAlquiler(edad));
                c(1136) = Redondear2(c(1428) * a.porcentajeAlquiler);
                c(1428) = c(1414);
                c(714) = c(1136);
            }
            cargar(714);
            c(1136) = c(714);
        } else {
            c(714) = Moneda();
        }
        if (c(714) == 0) {
            cero({1149, 490, 740});
            l.LimpiarCasillasAutonomicas();
        }
    }

    // Investment in the habitual dwelling (box 752, on the base of box 827):
    // 5 % below 25500 of general and savings bases, 3.5 % below 45500, half a
    // point more under 40, on at most 6000 by taxpayer; "cada contribuyente
    // tomará la suma ... de su declaración en régimen de tributación
    // individual" (Manual práctico de Renta 2024, Parte 2, p. 180): the joint
    // return takes each spouse's part at the rate of his own bases.
    void inversionVivienda() {
        if (!(c(827) > 0)) return;
        auto porcentaje = [&](Moneda base, bool joven) {
            if (!(base < a.rentaObras)) return 0.0;
            return (base < a.rentaObrasBaja ? a.porcentajeObras : a.porcentajeObrasReducido) +
                   (joven ? a.incrementoObrasJoven : 0.0);
        };
        auto deduccion = [&](Moneda base, double p) { return Redondear2(std::min(base, a.baseMaximaObras) * p); };
        if (persona.conjunta()) {
            c(752) = deduccion(declarante.BaseDeduccionPersona(Comunidad::Canarias),
                               porcentaje(declarante.BaseImponibleDeclaracion(), k.EdadDeclarante < a.edadObrasJoven));
            c(752) += deduccion(conyuge.BaseDeduccionPersona(Comunidad::Canarias),
                                porcentaje(conyuge.BaseImponibleDeclaracion(),
                                           conyugeVivo && k.EdadConyuge < a.edadObrasJoven));
        } else {
            const bool joven = (persona == Persona::Declarante && k.EdadDeclarante < a.edadObrasJoven) ||
                               (persona == Persona::Conyuge && k.EdadConyuge < a.edadObrasJoven);
            c(752) = deduccion(c(827), porcentaje(renta, joven));
        }
        if (c(752) > 0) {
            c(2537) = c(827);
            c(2536) = c(154);
        }
    }

    // Adaptation of the dwelling for a disability (box 753): a base of at most 15.000
    // for each taxpayer (art. 14 ter DLeg 1/2009), what each paid, before
    // the state deduction's own cap of the same works. "Mayor de 65 años"
    // is one who has turned 65, as for the community's 160 of box 1475 and
    // the state minimum (art. 57 LIRPF).
    void adecuacionPorDiscapacidad() {
        const int edad = a.edadInversionVivienda;
        const bool mayor =
            (persona.conjunta() && (k.EdadDeclarante >= edad || (conyugeVivo && k.EdadConyuge >= edad))) ||
            (persona == Persona::Declarante && k.EdadDeclarante >= edad) ||
            (persona == Persona::Conyuge && k.EdadConyuge >= edad);
        const double porcentaje = mayor ? a.porcentajeInversionViviendaMayor : a.porcentajeInversionVivienda;
        Moneda base;
        for (const Moneda parte :
             PartesPorContribuyente(e, l.slot(), [&](int s) { return e.ViviendaDiscapacidadSinLimite[s]; }))
            base += minimo(parte, a.baseMaximaInversionVivienda);
        c(753) = Redondear2(base * porcentaje);
    }

    void desempleo() {
        if (c(1620) > a.desempleoRentaMinima && c(1620) <= a.desempleoRentaMaxima) {
            if (c(190) - c(5) > a.desempleoOtrasRentas) c(1713) = Moneda();
            cargar(1713);
        } else {
            c(1713) = Moneda();
        }
    }

    // Energy rehabilitation works: 12 % of a base whose "base máxima anual
    // ... será de 7.000 euros por contribuyente" (Manual práctico de Renta
    // 2024, Parte 2, p. 181): the joint return caps each spouse's part as his
    // own return holds it (box 3424), whoever paid.
    void reforma() {
        if (c(1577) > 0) {
            c(179) = c(1577);
            menor(1577, BasePorContribuyente(l, 3424, a.baseMaximaReforma));
            c(1577) = Redondear2(c(1577) * a.porcentajeReforma);
            menor(1577, porcentajeCuota(a.cuotaReforma));
            c(3420) = c(1577);
        }
    }

    // Social security of domestic employment: 500 a year for each taxpayer
    // (art. 16 quinquies DLeg 1/2009), on his own contributions, while he
    // is in one of the law's circumstances.
    void empleoDomestico() {
        PagadoSegunElReparto(l, 3444, a.derechoEmpleoDomestico, {3445});
        if (c(3444) > 0)
            c(3446) = PorcentajePorContribuyente(l, 3444, a.porcentajeEmpleoDomestico, a.maximaEmpleoDomestico,
                                                 [&](Persona p) { return empleadorConCircunstancia(p); });
    }

    // The employer has the descendant minimum (in his own return, else this
    // one) and income from work or an activity, is 75 or more, or is 65 or
    // more with a disability of 65 % (33 % a psychic one). What a joint
    // return keeps of rows of neither spouse asks it of either.
    bool empleadorConCircunstancia(Persona p) const {
        if (p == Persona::Miembro)
            return empleadorConCircunstancia(Persona::Declarante) ||
                   (conyugeVivo && empleadorConCircunstancia(Persona::Conyuge));
        const bool esDeclarante = p == Persona::Declarante;
        const int edad = esDeclarante ? k.EdadDeclarante : k.EdadConyuge;
        const int grado = esDeclarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
        const bool psiquica = esDeclarante ? k.MinusvaliaPsiquicaDeclarante : k.MinusvaliaPsiquicaConyuge;
        const int propio = slotIndividualDe(e, p);
        const bool minimoDescendientes = e.Casillas(60, propio >= 0 ? propio : l.slot()) > 0;
        const bool discapacidad =
            grado >= a.discapacidadEmpleoDomestico || (psiquica && grado >= a.discapacidadPsiquicaEmpleoDomestico);
        return (minimoDescendientes && ConActividad(e, p)) || edad >= a.edadEmpleoDomestico ||
               (edad >= a.edadEmpleoDomesticoDiscapacidad && discapacidad);
    }

    // Common limit of works and dwelling.
    void limiteComunObrasYVivienda() {
        Moneda h = porcentajeCuota(a.cuotaLimiteComun);
        if (h < c(1172) + c(752) + c(753) + c(1577)) {
            auto dentro = [&](int casilla) {
                if (h < c(casilla)) {
                    c(casilla) = h;
                    h = Moneda();
                } else {
                    h -= c(casilla);
                }
            };
            dentro(1172);
            dentro(752);
            cargar(752);
            dentro(753);
            menor(1577, h);
            c(3420) = c(1577);
            cargar(753);
        } else {
            cargar(752);
        }
    }

    // Illness: 12 % of the expenses, at most 500 apart (or 600) and 700
    // jointly; above the income limits "el límite de deducción será de 150
    // euros por contribuyente" (art. 16 ter DLeg 1/2009): a limit of the
    // deduction, each spouse's on his own expenses in the joint return.
    void enfermedad() {
        if (c(1578) > 0 && !pasa) {
            c(1578) = PorcentajePorContribuyente(l, 1578, a.porcentajeEnfermedad, a.maximaEnfermedadSinRenta);
        } else if (c(1578) > 0) {
            c(1578) = Redondear2(c(1578) * a.porcentajeEnfermedad);
            Moneda tope = a.maximaEnfermedadConjunta;
            if (individual) {
                tope = a.maximaEnfermedad;
                const bool mayor =
                    (persona == Persona::Declarante &&
                     (k.DiscapacidadDeclarante > a.edadEnfermedad || k.EdadDeclarante > a.edadEnfermedad)) ||
                    (persona == Persona::Conyuge &&
                     (k.DiscapacidadConyuge > a.edadEnfermedad || k.EdadConyuge > a.edadEnfermedad));
                if (mayor) tope += a.incrementoEnfermedad;
            }
            menor(1578, tope);
        }
    }

    void dacionEnPago() {
        if (c(1073) > 0) {
            if (pasa) {
                c(1073) = Redondear2(c(1073) * a.porcentajeDacionPago);
                l.limitar(1073, a.maximaDacionPago);
                c(1903) = c(1073);
                cargar(1073);
            } else {
                cero({1073, 1900, 1901, 1902, 1903});
            }
        }
    }

    void segurosCredito() {
        if (c(1075) > 0) {
            c(1075) = Redondear2(c(1075) * a.porcentajeSegurosCredito);
            l.limitar(1075, a.maximaSegurosCredito);
            Moneda r = c(48);
            for (int n : {1170, 1171, 1172, 1173, 1175, 1473, 1474, 1532, 1475, 1476, 712, 752, 753, 714, 1713, 1572, 1573,
                          1574, 1575, 1576, 1577, 1578, 1579, 1073})
                r -= c(n);
            if (r < 0) r = Moneda();
            menor(1075, r);
            c(2113) = c(1075);
            c(2571) = c(2100);
            c(2572) = c(2102);
            c(2573) = c(2103);
            if (c(1075) == 0)
                for (int n = 2100; n <= 2113; ++n) c(n) = Moneda();
        }
    }

    void adecuacion() {
        if (c(3541) > 0) {
            if (c(3545) == 0) c(3545) = 100;
            const Moneda tope = Redondear2(c(3544) / c(3545) * a.maximaAdecuacion.d());
            c(3542) = Redondear2(c(3541) * a.porcentajeAdecuacion);
            menor(3542, tope);
        }
    }

    // Illness detail of the joint return kept only for the person who keeps
    // the deduction.
    void detalleEnfermedad() {
        const bool letraC = l.modalidad() == Modalidad::Conjunta;
        if (c(1578) == 0 && l.modalidad() == Modalidad::Individual) {
            cero({3558, 3443, 3433, 3434, 3435, 3436, 3437});
        } else if (c(1578) == 0 && letraC) {
            auto c0 = [&](int n) -> Moneda& { return e.Casillas(n, 0); };
            const Moneda codigo1 = c0(3433);
            if ((persona == Persona::Conyuge && codigo1 == 3) || (persona == Persona::Declarante && codigo1 == 2) ||
                (persona.conjunta() && codigo1 == 2))
                for (int n = 3433; n <= 3437; ++n) c0(n) = Moneda();
            const Moneda codigo2 = c0(3438);
            if ((persona == Persona::Conyuge && codigo2 == 3) || (persona == Persona::Declarante && codigo2 == 2))
                for (int n = 3438; n <= 3442; ++n) c0(n) = Moneda();
            cero({3558, 3443});
        }
        if (letraC && c(3438) > 0 && c(3439) == 0 && c(3433) > 0 && c(3434) > 0) c(3438) = Moneda();
    }

    void ultimasCargas() {
        cargar(1579);
        cargar(3542);
        if (c(3542) == 0)
            for (int n = 3530; n <= 3541; ++n) c(n) = Moneda();
        cargar(3529);
        if (c(3529) == 0) cero({3470, 3471, 3473, 3474});
        cargar(3446);
    }

    const DeduccionesAutonomicasCanarias& a;
    const ContextoContribuyente& k;
    EstadoCalculo& e;
    const bool conyugeVivo;
    const TitularDeclaracion persona;
    const bool individual;
    const Moneda renta;
    const bool pasa;
    TotalPersona& declarante;
    TotalPersona& conyuge;
    Cuota cuota;
};

void finalCanarias(LiquidacionAutonomica& l) { FinalCanarias(l).calcular(); }

}  // namespace

void DeduccionDonativosAutonomica(EstadoCalculo& e, int slot) {
    const DeduccionesAutonomicasCanarias& a = e.Constantes.importes->autonomicos.canarias;
    auto& lista = e.PartidasDeduccion;
    if (lista.filas() <= kUltimaDonativo) lista.crecer(kUltimaDonativo);
    auto donativo = [](const PartidaDeduccion& p) { return p.ClasePartida == kRecurrente || p.ClasePartida == kPrimeraVez; };
    Moneda& deduccion = e.Casillas(1573, slot);
    deduccion = Moneda();

    Moneda total;
    for (int n = kPrimeraDonativo; n <= kUltimaDonativo; ++n)
        if (donativo(lista(n, slot))) total += lista(n, slot).ImportePartida;

    // Above the limit on the liquidable base the excess comes off the last
    // items first.
    Moneda maximo = Redondear2(e.Casillas(167, slot) * a.limiteDonativos);
    if (maximo < 0) maximo = Moneda();
    if (total > maximo) {
        Moneda exceso = total - maximo;
        for (int n = kUltimaDonativo; n >= 1 && exceso >= 1; --n) {
            PartidaDeduccion& p = lista(n, slot);
            if (!donativo(p)) continue;
            if (p.ImportePartida < exceso) {
                exceso -= p.ImportePartida;
                p.ImportePartida = Moneda();
            } else {
                p.ImportePartida -= exceso;
                exceso = Moneda();
            }
        }
    }

    // The first band at the higher rate, the rest at the item's own.
    Moneda tramo = a.tramoDonativos;
    for (int n = kUltimaDonativo; n >= kPrimeraDonativo; --n) {
        PartidaDeduccion& p = lista(n, slot);
        if (p.ClasePartida.isEmpty() || p.ImportePartida <= 0) continue;
        if (donativo(p)) {
            const double porcentaje =
                p.ClasePartida == kRecurrente ? a.porcentajeDonativoRecurrente : a.porcentajeDonativoPrimero;
            if (p.ImportePartida > tramo)
                deduccion += Redondear2((p.ImportePartida - tramo) * porcentaje) +
                             Redondear2(tramo * a.porcentajeTramoDonativos);
            else
                deduccion += Redondear2(p.ImportePartida * a.porcentajeTramoDonativos);
            tramo -= p.ImportePartida;
            if (tramo < 0) tramo = Moneda();
        }
        p = PartidaDeduccion{};
    }
}

BloquesComunidad Canarias() {
    return BloquesComunidad(Comunidad::Canarias)
        .conFilaEnMarco<FilaAutonomica3>(&filaCanarias)
        .conFinal(&finalCanarias);
}

}  // namespace vex::calc::autonomicas
