#include "calc/regional/balears/IllesBalears.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "calc/regional/FamiliaMonoparental.h"

#include "base/Textos.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>

namespace vex::calc::autonomicas {

namespace {

using Importes = DeduccionesIllesBalears;

bool solteroOViudo(const ContextoContribuyente& k) {
    return k.EstadoCivilDeclarante == EstadoCivil::Soltero || k.EstadoCivilDeclarante == EstadoCivil::Viudo;
}
bool parejaDeHecho(const ContextoContribuyente& k) { return k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho; }
bool periodoCorto(const ContextoContribuyente& k) { return k.PeriodoBaleares != 0; }

// The kind of person of a care row, 1 to 4, from the first character of its
// list value after any leading blanks; 0 for a blank one.
int clasePersona(const FilaAutonomica& f, const char* columna) {
    const QString l = LetraDeValor(f.texto(QString::fromLatin1(columna)));
    if (l.size() == 1 && l[0] >= QLatin1Char('1') && l[0] <= QLatin1Char('4')) return l[0].digitValue();
    return 0;
}

// Extra-curricular languages: the per-child cap (box 764) and the children
// counted for one parent (2513), both (2512) or a registered partner. Only
// the children who give the descendants' minimum count (art. 4 bis DLeg
// 1/2014): a row of one child, named by «NIF» or the only one of the family
// data, is that child's, gives nothing to a spouse to whom he gives none
// and, of a row of both, the whole to the one he gives it to. That child's
// 110 is one across his rows in both spouses' returns: the row notes what
// the slot paid for him (PagosDeAmbos) and counts him once; a row of the
// other spouse alone for a child of this one's is noted too.
void idiomas(FilaAutonomica& f, const Importes& b) {
    const ContextoContribuyente& k = f.contribuyente();
    const Moneda numero = f.importe(QStringLiteral("NumeroHijosIdiomasBaleares"));
    const bool pareja = parejaDeHecho(k);
    const int hijo = numero == 1 && !pareja ? HijoDeLaFila(f) : 0;
    const ParteDeAmbos parte(f, b.derechoIdiomas, hijo);
    const Moneda gasto = f.importe(QStringLiteral("IdiomasBaleares"));
    if (hijo > 0 && parte.nada()) {
        AnotarPagoDeAmbos(f, 2511, ObjetoHijo(hijo), parte.anotada(gasto), 0, b.maximaIdiomasHijo);
        return;
    }
    const Moneda n = hijo > 0 && PagoAnotado(f, 2511, ObjetoHijo(hijo)) ? Moneda() : numero;
    if (!k.ConyugeVivo && !pareja) {
        f.sumar(2513, n);
        f.poner(2514, 2);
        f.poner(764, b.maximaIdiomasHijo);
    } else {
        if (pareja || f.titulares().deAmbosONadie()) {
            if (pareja) {
                f.sumar(2513, n);
                f.poner(764, b.maximaIdiomasHijoMitad);
                f.poner(2514, 1);
            } else {
                f.sumar(2512, n);
                f.poner(764, b.maximaIdiomasHijo);
                if (!f.esConjunta() || k.CompensacionConyugesCalculo) f.poner(764, b.maximaIdiomasHijoMitad);
            }
        } else {
            f.poner(764, b.maximaIdiomasHijo);
            f.sumar(2513, n);
        }
    }
    if (pareja) {
        f.poner(2514, 1);
        f.poner(764, b.maximaIdiomasHijoMitad);
    }
    const Moneda importe = hijo > 0 ? parte.deLaFila(gasto) : f.compartido(gasto);
    f.sumar(2511, importe);
    f.sumar(711, n);
    if (hijo > 0)
        AnotarPagoDeAmbos(f, 2511, ObjetoHijo(hijo), importe, 0, f.esConjunta() ? f.c(764) : b.maximaIdiomasHijo);
}

// Studies of higher education away from the island: 1.800 "por cada
// descendiente" who gives the descendants' minimum, prorated "siempre que
// haya dos ascendientes (o más) con derecho a aplicar el mínimo por
// descendientes por él" (art. 4 ter DLeg 1/2014): a row of one child, named
// or the only one of the family data, gives nothing to a spouse to whom he
// gives none, and is noted as the child's, whose count the final stage
// shares between both spouses' returns.
void estudiosFuera(FilaAutonomica& f, const Importes& b, Moneda hijos) {
    const int hijo = hijos == 1 ? HijoDeLaFila(f) : 0;
    const Moneda parte = hijo > 0 ? ParteDeAmbos(f, b.derechoEstudios, hijo).deLaFila(hijos) : f.compartido(hijos);
    if (!(parte > 0)) return;
    f.sumar(1582, parte);
    f.sumar(2524, parte);
    f.poner(2525, 1);
    if (hijo > 0) AnotarPagoDeAmbos(f, 1582, ObjetoHijo(hijo), parte);
}

// Dwelling improvement: the total and two detail lines; a third row replaces
// the second line.
void mejoraVivienda(FilaAutonomica& f) {
    const Moneda r = f.compartido(f.importe(QStringLiteral("MejoraViviendaBaleares")));
    f.sumar(765, r);
    f.sumar(3424, r);
    const bool sinReferencia = f.texto(QStringLiteral("ReferenciaCatBaleares")).trimmed().isEmpty();
    const bool primera = f.c(3419) == 0;
    f.poner(primera ? 3419 : 3423, r);
    if (sinReferencia) f.poner(primera ? 3418 : 3422, 1);
    else f.ponerContador(primera ? 3417 : 3421);
}

// Rent of the dwelling: box 1679 marks the slot as entitled (2522 by a large
// family, 2523 by a psychic disability or an age over the limit: "mayores de
// 65 años y no ejerzan ninguna actividad laboral o profesional", who have
// turned 65 and neither hold a job nor carry on an activity, art. 3 bis
// DLeg 1/2014). The age over the limit counts only for a row without
// dwelling interest (`intereses`, the amount the interest steps of the row
// left). The rule in force since 26-11-2023 (Ley 11/2023) holds for the
// whole of 2024, so a tax period that ends early has no rule of its own
// here.
void alquilerVivienda(FilaAutonomica& f, const Importes& b, Moneda intereses) {
    const ContextoContribuyente& k = f.contribuyente();
    const TitularDeclaracion p = f.persona();
    auto marcar = [&] { f.poner(1679, 1); };
    auto prueba = [&](Persona persona, int edad, int discapacidad, bool conDiscapacidad, bool conMinimo) {
        if ((conDiscapacidad && discapacidad >= b.discapacidad) || edad < b.edadJoven || (conMinimo && f.c(1725) > 0))
            marcar();
        if (edad >= b.edadMayor && intereses == 0 && !EjerceActividadLaboral(f.estado(), persona)) {
            f.poner(2523, 1);
            marcar();
        }
    };
    if (p.conjunta() && k.ConyugeVivo) {
        prueba(Persona::Declarante, k.EdadDeclarante, k.DiscapacidadDeclarante, true, true);
        prueba(Persona::Conyuge, k.EdadConyuge, k.DiscapacidadConyuge, true, false);
    } else if (p.conjunta()) {
        prueba(Persona::Declarante, k.EdadDeclarante, k.DiscapacidadDeclarante, false, true);
    } else if (p == Persona::Declarante) {
        prueba(Persona::Declarante, k.EdadDeclarante, k.DiscapacidadDeclarante, true, true);
    } else if (p == Persona::Conyuge) {
        prueba(Persona::Conyuge, k.EdadConyuge, k.DiscapacidadConyuge, true, true);
    }
    if (k.CategoriaFamiliaNumerosaCalculo > 0) {
        marcar();
        f.poner(2522, 1);
    }
    // "Sean el padre o la madre que convivan con el hijo o los hijos ... y
    // que integren una familia monoparental con dos o más hijos" (art. 3 bis).
    if (FamiliaMonoparental(f.estado(), f.slot(), b.monoparentalDosHijos)) marcar();
    if (f.positivo(QStringLiteral("MinusvalidoBalearesPsiquico"))) {
        marcar();
        f.poner(2523, 1);
    }
    const Moneda paso = f.compartido(f.importe(QStringLiteral("AlquilerViviendaBaleares")));
    if (f.c(1679) != 1) {
        f.RegistrarArrendador(paso);
    } else {
        f.sumar(1863, paso);
        f.RegistrarAlquiler(paso);
    }
}

// Children born or adopted in the year, from the order of the first one:
// each child adds its amount by order and counts 1 in the box of its order.
struct Hijos {
    const char* numero;
    const char* orden;
    int primeraCasilla;  // count of the first order; the next orders every two boxes
    int marca;           // 1 a shared row, 2 a single holder
    int total;
    int numerosa;
    bool nacimientos;    // births halve a whole row of newborns shared with another person
};

// Whether the newborns of the row live with another person too, who shares
// their minimum (the other parent, under a code of his own): each newborn
// of the family data by his own «Convivencia», a child of both spouses
// never (ParteDeLosNacidos). When they differ, or none is known, the
// household's mark that some child is shared (box 3350).
bool nacidosConOtroDeFuera(FilaAutonomica& f) {
    const std::optional<double> parte = ParteDeLosNacidos(
        f.estado(), f.slot(), 1.0, [](const EstadoCalculo::DescendienteConMinimo& d) { return d.edad == 0; });
    return parte ? *parte < 1 : f.c(3350) == 1;
}

// The order of the first newborn for each spouse of a married couple, when
// it differs between them: one more than the children born before the year
// who live with that spouse and give her the descendants' minimum, "los
// hijos que convivan con el contribuyente y para los cuales se pueda aplicar
// el mínimo por descendientes" (art. 6 ter DLeg 1/2014): her son of an
// earlier union makes the couple's newborn her second and his first. None
// when a newborn of the family data is not of both spouses, when none is
// known, or when both count alike: the order typed on the row then holds.
struct OrdenesDeLosConyuges {
    int declarante = 0;
    int conyuge = 0;
};

std::optional<OrdenesDeLosConyuges> ordenesDeLosConyuges(const EstadoCalculo& e) {
    const ContextoContribuyente& k = e.Contexto;
    if (!k.ConyugeVivo || parejaDeHecho(k)) return std::nullopt;
    const int slotD = slotIndividualDe(e, Persona::Declarante);
    const int slotC = slotIndividualDe(e, Persona::Conyuge);
    if (slotD < 0 || slotC < 0) return std::nullopt;
    int nacidos = 0;
    bool todosDeAmbos = true;
    const auto anteriores = [&](int slot) {
        int n = 0;
        for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(slot)]) {
            if (!d.hijo) continue;
            if (d.edad > 0) {
                ++n;
            } else {
                ++nacidos;
                todosDeAmbos = todosDeAmbos && DeLosConyuges(e, d.miembro);
            }
        }
        return n;
    };
    const int declarante = anteriores(slotD);
    const int conyuge = anteriores(slotC);
    if (!todosDeAmbos || nacidos == 0 || declarante == conyuge) return std::nullopt;
    return OrdenesDeLosConyuges{declarante + 1, conyuge + 1};
}

// What `n` children give from the order `orden` on, each the amount of its
// order; `contar` is told the group of each (0 first, 1 second, 2 third, 3
// later).
Moneda porOrden(const Importes& b, int orden, double n, const std::function<void(int)>& contar = {}) {
    const Moneda porHijo[] = {b.nacimiento1, b.nacimiento2, b.nacimiento3, b.nacimientoMas};
    Moneda total;
    for (double porContar = n; porContar > 0; porContar -= 1, ++orden) {
        const int grupo = orden <= 1 ? 0 : std::min(orden, 4) - 1;
        if (contar) contar(grupo);
        total += porHijo[grupo];
    }
    return total;
}

// The newborns of the row by each spouse's own order, where the orders
// differ: "cada uno se aplicará la mitad de la deducción que le corresponda
// en función del número de hijos preexistente" and, jointly, "la suma de la
// que correspondería a cada uno si la declaración fuera individual" (art. 6
// ter DLeg 1/2014). A spouse's own return takes the amount of her order
// (the row's share halves it); the joint return the half of each for a row
// of both, the holder's for a row of one.
Moneda porOrdenDeCadaConyuge(const FilaAutonomica& f, const Importes& b, const OrdenesDeLosConyuges& o, double n) {
    const EstadoCalculo& e = f.estado();
    const Moneda el = porOrden(b, o.declarante, n);
    const Moneda ella = porOrden(b, o.conyuge, n);
    const TitularesFila t = f.titulares();
    if (e.esConjunta(f.slot())) {
        if (t.soloDe(QLatin1Char('D'))) return el;
        if (t.soloDe(QLatin1Char('C'))) return ella;
        return Moneda((el + ella) / 2.0);
    }
    return e.personaSlot(f.slot()) == Persona::Declarante ? el : ella;
}

void hijos(FilaAutonomica& f, const Importes& b, const Hijos& h) {
    const ContextoContribuyente& k = f.contribuyente();
    // Shared by both parents unless the row names one holder alone or the
    // declarant is single or widowed; births of newborns who live with
    // another person too are always shared, "Cuando concurran dos
    // contribuyentes con derecho" (art. 6 ter DLeg 1/2014).
    const TitularesFila t = f.titulares();
    bool compartida = t.deAmbosONadie() || t.letras().size() > 1;
    if (solteroOViudo(k)) compartida = false;
    const bool conOtroDeFuera = h.nacimientos && nacidosConOtroDeFuera(f);
    if (conOtroDeFuera) compartida = true;

    const int orden = static_cast<int>(f.importe(QString::fromLatin1(h.orden)).d());
    const double numero = f.importe(QString::fromLatin1(h.numero)).d();
    Moneda total = porOrden(b, orden, numero, [&](int grupo) { f.sumar(h.primeraCasilla + 2 * grupo, 1); });
    if (h.nacimientos) {
        const int slot = f.slot();
        const bool deUnConyuge = f.estado().esConjunta(slot) || f.estado().personaSlot(slot) == Persona::Declarante ||
                                 f.estado().personaSlot(slot) == Persona::Conyuge;
        if (const std::optional<OrdenesDeLosConyuges> o = ordenesDeLosConyuges(f.estado()); o && deUnConyuge)
            total = porOrdenDeCadaConyuge(f, b, *o, numero);
    }
    f.poner(h.marca, compartida ? 1 : 2);
    if (h.nacimientos) {
        if (parejaDeHecho(k)) f.poner(h.marca, 1);
        if (conOtroDeFuera && f.coeficiente() == 1) total = Moneda(total / 2.0);
    }
    f.poner(h.total, ParteDeAmbos(f, b.derechoNacimiento).deLaFila(total));
    if (k.CategoriaFamiliaNumerosaCalculo > 0) f.poner(h.numerosa, 1);
}

// The holders among whom a care item's limit is shared: 2 for a row of both
// spouses or of nobody in the household of a living couple, 1 otherwise.
int titularesCuidado(const FilaAutonomica& f) {
    return f.titulares().deAmbosONadie() && !solteroOViudo(f.contribuyente()) ? 2 : 1;
}

// A row of a care item is one person, whose limit goes by person (Manual
// práctico de Renta 2024, Parte 2, pp. 150 to 153): the slot keeps it apart
// with what it takes of the expense. The joint return keeps each spouse's
// part apart, whole for the holder's row and half each for a shared one, as
// each of them would in a return of their own.
void anotarPersona(FilaAutonomica& f, EstadoCalculo::CuidadoBaleares cuidado, Moneda gasto, int titulares) {
    std::vector<EstadoCalculo::PersonaCuidadaBaleares>& personas = f.estado().PersonasCuidadasBaleares[f.slot()];
    const PersonaFila titular = f.titularPerceptores();
    if (f.persona().conjunta() && titular != Persona::Declarante && titular != Persona::Conyuge) {
        const Moneda mitad = Redondear2(gasto.d() / 2);
        personas.push_back({cuidado, mitad, titulares});
        personas.push_back({cuidado, mitad, titulares});
    } else {
        personas.push_back({cuidado, f.compartido(gasto), titulares});
    }
}

// Care of persons over 65 or with a disability, by kind of person; the
// detail boxes add the kind's rows, the limits go by row.
void cuidadoMayores(FilaAutonomica& f) {
    const ContextoContribuyente& k = f.contribuyente();
    const Moneda gasto = f.importe(QStringLiteral("GastoMayores65Baleares"));
    if (periodoCorto(k)) {
        f.sumarCompartido(3405, gasto);
        f.ponerContador(3406);
        anotarPersona(f, EstadoCalculo::CuidadoBaleares::MayoresPeriodoCorto, gasto, 1);
        return;
    }
    const int clase = clasePersona(f, "PerceptorMayores65Baleares");
    const Moneda paso = f.compartido(gasto);
    int titulares = 1;
    switch (clase) {
    case 2:
        f.sumar(3399, paso);
        f.ponerContador(3400);
        break;
    case 3:
        f.sumar(3401, paso);
        f.ponerContador(3404);
        break;
    case 4:
        f.sumar(3402, paso);
        f.ponerContador(3404);
        if (f.titulares().deAmbosONadie()) f.poner(3403, 2);
        if (solteroOViudo(k)) f.poner(3403, 1);
        titulares = titularesCuidado(f);
        break;
    default:
        f.sumar(3398, paso);
        f.ponerContador(3400);
        break;
    }
    anotarPersona(f, EstadoCalculo::CuidadoBaleares::Mayores, gasto, titulares);
}

// Care of persons with a degenerative disease, by kind of person; the limit
// of an ascendant's or a descendant's is shared by the holders of the row.
void cuidadoEnfermedad(FilaAutonomica& f) {
    const Moneda gasto = f.importe(QStringLiteral("GastoELABaleares"));
    const int clase = clasePersona(f, "PerceptorELABaleares");
    const int marca = titularesCuidado(f);
    const Moneda paso = f.compartido(gasto);
    if (clase == 2 || clase == 3) {
        f.sumar(3414, paso);
        f.poner(3415, marca);
    } else if (clase == 4) {
        f.sumar(3412, paso);
        f.poner(3413, marca);
    } else {
        f.sumar(3411, paso);
    }
    anotarPersona(f, EstadoCalculo::CuidadoBaleares::Enfermedad, gasto, clase >= 2 ? marca : 1);
}

// The fields of a row of Autonomicas04, in this order.
void filaIllesBalears(FilaAutonomica& f) {
    const Importes& b = f.importes().illesBalears;
    const ContextoContribuyente& k = f.contribuyente();
    const bool corto = periodoCorto(k);
    auto F = [&](const char* columna) { return f.importe(QString::fromLatin1(columna)); };

    f.sumarCompartido(720, F("DonacionesLenguaCatalanaBaleares"));
    f.sumarCompartido(719, F("DonacionesDeportivasBaleares"));
    f.sumarCompartido(1443, F("DonacionesMecenazgoBaleares"));
    f.sumarCompartido(1477, F("DonacionesInvestigacionBaleares"));
    if (F("IdiomasBaleares") > 0) idiomas(f, b);
    if (F("MejoraViviendaBaleares") > 0) mejoraVivienda(f);
    // Disability: 88 or 165 for each disabled person, whole in each return
    // that has the person (Manual práctico de Renta 2024, Parte 2, p. 142:
    // "cada uno tendrá derecho a aplicarse íntegramente la deducción"), each
    // row adding its persons.
    if (const Moneda personas = F("MinusvalidoBaleares"); personas > 0)
        f.sumar(1478, Redondear2(b.importeDiscapacidad * personas));
    if (const Moneda personas = F("MinusvalidoBalearesPsiquico"); personas > 0) {
        f.sumar(1126, Redondear2(b.importeDiscapacidadPsiquica * personas));
        if (f.esConjunta()) {
            f.poner(2521, personas);
        } else {
            f.poner(2519, personas);
            if (f.slot() > 0 && f.estado().esConjunta(f.slot() - 1)) f.poner(2521, personas);
        }
    }
    if (const Moneda hijos = F("NumeroHijosEstudiosBaleares"); hijos > 0) estudiosFuera(f, b, hijos);
    f.sumarCompartido(1583, F("ImporteSeguroArrendamientoBaleares"));
    f.sumarCompartido(1071, F("Donaciones3SectorBaleares"));
    f.sumarCompartido(1461, F("SubvencionesEmergenciasBaleares"));

    // Dwelling-loan interest: what it leaves in `intereses` decides the rent
    // test of the older tenants below.
    const Moneda actual = F("InteresesEjerActualBaleares");
    const Moneda anterior = F("InteresesEjerAnteriorBaleares");
    Moneda intereses = anterior + actual;
    if (intereses > 0) {
        intereses = f.compartido(actual);
        const Moneda interesesAnterior = f.compartido(anterior);
        f.sumar(3187, intereses);
        f.sumar(3188, interesesAnterior);
        if (f.persona().conjunta()) f.RepartirPorClase(QLatin1Char('A'), intereses, interesesAnterior);
    }

    if (const Moneda acogidos = F("DescendientesAcogidosBaleares"); acogidos > 0) {
        f.sumarCompartido(1072, acogidos);
        f.sumar(1070, F("NumDiasDescendientesBaleares"));
        if (f.titulares().deUnConyuge()) f.poner(2531, 1);
    }
    // The rent after a move for work of spouses married under the community
    // of property is of both by halves, and only the one who moved has the
    // right: "Cuando se trate de matrimonios en régimen de gananciales y solo
    // uno de los cónyuges hubiera trasladado su residencia a otra isla ... la
    // deducción solo podrá aplicarla dicho cónyuge, aunque por la mitad de las
    // cantidades satisfechas" (Manual práctico de Renta 2024, Parte 2, p.
    // 136): half of a row of one spouse, in any return.
    if (const Moneda alquiler = F("AlquilerTrasladoBaleares"); alquiler > 0) {
        const bool gananciales = f.contribuyente().Gananciales && f.titulares().deUnConyuge();
        f.sumarCompartido(1584, alquiler, gananciales ? 0.5 : 1.0);
        f.ponerContador(1581);
        if (!f.texto(QStringLiteral("NifPaisResidencia")).trimmed().isEmpty()) {
            f.poner(1580, 1);
            f.ponerContador(2528);
        }
    }
    if (const Moneda acciones = F("AccionesNuevasBaleares"); acciones > 0) {
        const Moneda paso = f.compartido(acciones);
        f.sumar(1862, paso);
        f.ParInversion(2295, paso);
    }
    if (F("AlquilerViviendaBaleares") > 0) alquilerVivienda(f, b, intereses);
    f.sumarCompartido(3013, F("AbonoAnticipadoBaleares"));
    if (F("HijosNacidosEjercicioBaleares") > 0)
        hijos(f, b, {"HijosNacidosEjercicioBaleares", "OrdenHijosBaleares", 3261, 3268, 3012, 3269, true});
    if (F("HijosAdoptadosEjercicioBaleares") > 0 && !corto)
        hijos(f, b, {"HijosAdoptadosEjercicioBaleares", "OrdenAdoptadossBaleares", 3271, 3278, 3014, 3279, false});
    if (const Moneda alquiler = F("ImporteOtrosArrendamientoBaleares"); alquiler > 0 && !corto) {
        f.sumarCompartido(3395, alquiler);
        if (f.si(QStringLiteral("ArrendamientoAdmBaleares"))) f.poner(3396, 1);
    }
    if (F("GastoMayores65Baleares") > 0) cuidadoMayores(f);
    if (f.si(QStringLiteral("AutoEmpleoBaleares")) && !corto) {
        f.poner(3407, 1);
        f.sumar(3408, b.importeAutoempleo);
    }
    if (const Moneda gasto = F("DificilOcupacionBaleares"); gasto > 0 && !corto) f.sumarCompartido(3409, gasto);
    if (F("GastoELABaleares") > 0 && !corto) cuidadoEnfermedad(f);
}

// CalcularAutonomiaIllesBalears for code 04, after the clearing.
class FinalIllesBalears {
public:
    explicit FinalIllesBalears(LiquidacionAutonomica& l)
        : l_(l), b_(l.importes().illesBalears), k_(l.contribuyente()), corto_(periodoCorto(k_)) {}

    void calcular() {
        pruebaA(c(27) + c(186));
        // Disability.
        c(1444) = c(1478) > 0 || c(1126) > 0 ? c(1478) + c(1126) : c(1593);
        if (c(1121) > 0) pruebaA(renta());
        idiomas();
        mejoraVivienda();
        donaciones();
        // New shares: 6.000 for each taxpayer who invested (art. 7 DLeg
        // 1/2014), each on his own investment.
        c(1862) = PorcentajePorContribuyente(l_, 1862, b_.porcentajeAccionesNuevas, b_.maximaAccionesNuevas);
        c(2300) = c(1862);
        alquiler();
        abonoAnticipado();
        cuidadosYOtros();
        // Third-sector donations.
        c(2529) = c(1071);
        l_.limitar(1071, b_.baseMaximaTercerSector);
        c(1071) = Redondear2(c(1071) * b_.porcentajeTercerSector);
        acogimiento();
        librosMonoparental();
        // The descendants under six ask that "los contribuyentes desarrollen
        // actividades por cuenta ajena o por cuenta propia" (art. 6 bis DLeg
        // 1/2014), whatever they yield.
        if (!ConActividadEnLaDeclaracion(l_.estado(), l_.slot()).value_or(false)) c(1072) = Moneda();
        if (!l_.esConjunta()) c(221) = b_.minimoExentoPatrimonio;
    }

private:
    using Limites = DeduccionesIllesBalears::Limites;

    Moneda& c(int n) { return l_.c(n); }
    Moneda renta() { return c(185) + c(186); }
    bool numerosa() const { return k_.CategoriaFamiliaNumerosaCalculo > 0; }
    // A single-parent family of art. 7 Ley 8/2018: with one child or more it
    // has the income limits of a large family ("familias numerosas o
    // monoparentales"); "con dos o más hijos", its rates and caps too.
    bool monoparental() const { return FamiliaMonoparental(l_.estado(), l_.slot(), b_.monoparental); }
    bool monoparentalDosHijos() const {
        return FamiliaMonoparental(l_.estado(), l_.slot(), b_.monoparentalDosHijos);
    }
    bool porDebajo(Moneda i, const Limites& limites) const {
        return l_.RentaPorDebajo(i, limites.individual, limites.conjunta);
    }
    void cero(std::initializer_list<int> casillas) {
        for (int n : casillas) c(n) = Moneda();
    }

    // Test A: income strictly below 33000 individual, 52800 joint (a cent
    // more written in the limits). A failure clears its items.
    bool pruebaA(Moneda i) {
        if (porDebajo(i, b_.rentaA)) return true;
        cero({1478, 1444});
        if (!numerosa() && !monoparental()) c(1121) = Moneda();
        cero({764, 1593, 3408});
        return false;
    }
    // Test B: income not above 52800 individual, 84480 joint.
    bool pruebaB(Moneda i) {
        if (l_.RentaHasta(i, b_.rentaB.individual, b_.rentaB.conjunta)) return true;
        cero({1582, 1584, 1580, 1581, 2528, 1443});
        if (!k_.ConyugeVivo) cero({2508, 2509, 2510});
        cero({1583, 3397});
        return false;
    }

    // Languages: 15 % within the cap of each child the rows count; a child
    // they name is shared as the deduction says over what both spouses' own
    // returns paid for him, whoever paid (DeduccionDeAmbos: "la deducción se
    // prorrateará por partes iguales en la declaración de cada uno de ellos",
    // art. 4 bis DLeg 1/2014), his expenses and his 110; one only the other
    // spouse's rows paid for counts among the slot's children of both.
    void idiomas() {
        Moneda gasto = c(2511);
        Moneda tope = Moneda(c(711) * c(764));
        for (const PagoDeAmbos& p : PagosDeAmbos(l_, 2511, true)) {
            DeduccionDeAmbos(l_, b_.derechoIdiomas, p, [&](const PartesDeLoPagado& partes) {
                gasto += partes.de(p) - p.importe;
                tope += Redondear2(p.limite * partes.limite) - (p.importe > 0 ? c(764) : Moneda());
                if (!(p.importe > 0) && partes.de(p) > 0) {
                    const bool suyo = ParteDeAmbos(l_, b_.derechoIdiomas, HijoDelObjeto(p.objeto)).hijoSoloDeEste();
                    c(711) += 1;
                    c(suyo ? 2513 : 2512) += 1;
                }
                return Moneda();
            });
        }
        if (gasto <= 0) return;
        c(2511) = gasto;
        if (!pruebaA(renta())) tope = Moneda();
        c(764) = std::min(Redondear2(c(2511) * b_.porcentajeIdiomas), tope);
        if (c(60) == 0) cero({764, 2511, 2512, 2513, 2514});
    }

    // Dwelling improvement, under 33.000 individual and 52.800 joint (Manual
    // práctico de Renta 2024, Parte 2, p. 122).
    void mejoraVivienda() {
        if (c(765) <= 0) return;
        c(2516) = c(765);
        if (porDebajo(renta(), b_.rentaA)) {
            l_.limitar(765, b_.baseMaximaMejoraVivienda);
            c(765) = Redondear2(c(765) * b_.porcentajeMejoraVivienda);
            c(3420) = c(765);
        } else {
            c(765) = Moneda();
        }
    }

    // Cultural and sport patronage (15 %, limit 660) under the limits of test
    // A (Manual práctico de Renta 2024, Parte 2, pp. 139 and 140).
    void donaciones() {
        if (c(1443) > 0) {
            if (!pruebaA(renta())) c(1443) = Moneda();
            c(1443) = std::min(Redondear2(c(1443) * b_.porcentajeMecenazgo), b_.maximaMecenazgo);
        }
        if (c(719) > 0) {
            c(719) = porDebajo(renta(), b_.rentaA)
                         ? std::min(Redondear2(c(719) * b_.porcentajeDeportivas), b_.maximaDeportivas)
                         : Moneda();
        }
        if (c(1477) > 0) {
            c(2515) += c(1477);
            c(1477) = std::min(Redondear2(c(1477) * b_.porcentajeInvestigacion),
                               Redondear2(c(48) * b_.cuotaInvestigacion));
        }
        if (c(720) > 0) {
            c(2517) = c(720);
            c(720) = std::min(Redondear2(c(720) * b_.porcentajeLenguaCatalana),
                              Redondear2(c(48) * b_.cuotaLenguaCatalana));
        }
    }

    // Rent of the dwelling: the young under 30, a taxpayer with a disability of
    // 33 or more, one with the disability minimum of an ascendant or a
    // descendant (box 21) and a large family take the higher rate and cap;
    // only a large family has the higher income limits (Manual práctico de
    // Renta 2024, Parte 2, pp. 124 and 125). A tax period that ends early
    // takes the same (the manual gives it no rule of its own).
    void alquiler() {
        const Moneda i = renta();
        const bool otraDeduccion = c(827) != 0 || c(831) != 0 || c(493) != 0;
        if (c(1679) == 0) c(1863) = Moneda();
        const TitularDeclaracion p = l_.persona();
        const int edad = b_.edadAlquilerJoven;
        // No spouse's age (0) is no young spouse.
        const int edadConyuge = k_.EdadConyuge == 0 ? 99 : k_.EdadConyuge;
        auto propio = [&](int edadPersona, int discapacidad) {
            return edadPersona < edad || discapacidad >= b_.discapacidad;
        };
        const bool declarante = propio(k_.EdadDeclarante, k_.DiscapacidadDeclarante);
        const bool conyuge = k_.ConyugeVivo && propio(edadConyuge, k_.DiscapacidadConyuge);
        const bool joven = numerosa() || monoparentalDosHijos() || c(21) > 0 || (p.conjunta() && (declarante || conyuge)) ||
                           (p == Persona::Declarante && declarante) || (p == Persona::Conyuge && conyuge);
        // Above its limits the rent is lost; the other items keep their own
        // income tests.
        if (!porDebajo(i, numerosa() || monoparental() ? b_.rentaAlquilerNumerosa : b_.rentaA)) c(1863) = Moneda();
        const double porcentaje = joven ? b_.porcentajeAlquilerJoven : b_.porcentajeAlquiler;
        const Moneda maxima = joven ? b_.maximaAlquilerJoven : b_.maximaAlquiler;
        if (otraDeduccion) c(1863) = Moneda();
        if (c(1863) > 0) {
            if (l_.esConjunta()) l_.SumarAlquileresConyuges();
            c(1428) = c(1414);
            c(1136) = std::min(Redondear2(c(1428) * porcentaje), maxima);
            c(1863) = c(1136);
        }
        if (c(1863) <= 0) l_.LimpiarCasillasAutonomicas();
    }

    // Advance payments of the birth and adoption items: above the birth's
    // income limits half of the birth amount is kept, none by a taxpayer who
    // died before 13 December; the adoption has lower limits of its own and
    // nothing above them (Manual práctico de Renta 2024, Parte 2, pp. 145 to
    // 148).
    void abonoAnticipado() {
        // "familias numerosas o familias monoparentales con dos o más hijos"
        // (arts. 6 ter and 6 quater).
        const bool numerosa = this->numerosa() || monoparentalDosHijos();
        const Limites& limites = corto_ ? (numerosa ? b_.rentaAbonoPeriodoCortoNumerosa : b_.rentaAbonoPeriodoCorto)
                                        : (numerosa ? b_.rentaAbonoNumerosa : b_.rentaAbono);
        if (!porDebajo(renta(), limites))
            c(3012) = corto_ ? Moneda() : Redondear2(c(3012) * b_.porcentajeAbonoFueraRenta);
        if (!porDebajo(renta(), numerosa ? b_.rentaAdopcionNumerosa : b_.rentaAdopcion)) c(3014) = Moneda();
        if (c(3012) > 0 || c(3013) > 0) {
            const Moneda t = c(3012) - c(3013);
            if (t <= c(48)) {
                c(3010) = std::max(c(3013) - c(3012), Moneda());
            } else {
                c(3011) = t - c(48);
                c(3010) = c(3013) - c(3012);
                if (c(3010) < 0) {
                    c(3010) = Moneda();
                } else {
                    c(3010) = c(3013);
                    cero({3012, 3011});
                }
            }
        }
        if (c(3014) > 0) {
            const Moneda r = c(48) - c(3012) - c(3013);
            if (c(3014) > r) c(3280) = c(3014) - r;
        }
    }

    // Care of persons over 65 or disabled (box 3016, under test A), with a
    // degenerative disease (3416, under test B) and, for a tax period that
    // ends early, of ascendants over 65 (3015): each person with the limit
    // it has in the slot.
    void cuidados() {
        using Cuidado = EstadoCalculo::CuidadoBaleares;
        for (const EstadoCalculo::PersonaCuidadaBaleares& p : l_.estado().PersonasCuidadasBaleares[l_.slot()]) {
            Moneda x = p.gasto;
            switch (p.cuidado) {
            case Cuidado::Mayores:
                if (!pruebaA(renta())) x = Moneda();
                c(3016) += std::min(Redondear2(x * b_.porcentajeCuidado), Moneda(b_.maximaCuidado * parteLimite(p)));
                break;
            case Cuidado::Enfermedad:
                if (!pruebaB(renta())) x = Moneda();
                c(3416) += std::min(x, Moneda(b_.maximaEnfermedad / p.titulares));
                break;
            case Cuidado::MayoresPeriodoCorto:
                c(3015) += std::min(Redondear2(x * b_.porcentajeMayores65), b_.maximaMayores65);
                break;
            }
        }
    }

    // The part of a person's limit the slot takes: a descendant of both is
    // halved in the joint return (each spouse's half apart) and, in a
    // spouse's own, only when the other has the right too (p. 151).
    double parteLimite(const EstadoCalculo::PersonaCuidadaBaleares& p) const {
        if (p.titulares < 2 || l_.esConjunta() || !k_.ConyugeVivo) return 1.0 / p.titulares;
        return ParteDeAmbos(l_, b_.derechoCuidadoDescendienteComun).parte();
    }

    // A child the rows name counts once, across the rows of both spouses'
    // own returns, whoever typed them: each return takes the share of him
    // the module gives (half when both parents have his minimum), and of a
    // child who lives with another person too, who has his minimum as well,
    // that person's share is his, in the joint return as in an own one
    // ("no opten o no puedan optar por la tributación conjunta", art. 4 ter
    // DLeg 1/2014).
    void estudiosDeCadaHijo() {
        Moneda ajuste;
        for (const PagoDeAmbos& p : PagosDeAmbos(l_, 1582, true)) {
            const int hijo = HijoDelObjeto(p.objeto);
            const double parte =
                ParteDeAmbos(l_, b_.derechoEstudios, hijo).parte() * ParteConLosDeFuera(l_.estado(), hijo);
            ajuste += Moneda(std::min((p.importe + p.otro).d(), 1.0) * parte) - p.importe;
        }
        if (ajuste == 0) return;
        c(1582) += ajuste;
        c(2524) += ajuste;
        c(2525) = c(1582) > 0 ? Moneda(1) : Moneda();
    }

    // The items of the second half: studies, insurance, other rents, care,
    // employment, move for work, emergencies and the interest increase.
    void cuidadosYOtros() {
        const Moneda i = renta();
        // Studies away from the island, under test A (p. 131).
        estudiosDeCadaHijo();
        if (c(1582) > 0) {
            if (!pruebaA(i)) c(1582) = Moneda();
            c(1582) = std::min(Redondear2(c(1582) * b_.estudiosHijo), Redondear2(c(48) * b_.cuotaEstudios));
            if (c(1582) <= 0) cero({2524, 2525});
            if (c(60) == 0) c(1582) = Moneda();
        }
        if (c(1583) > 0) {
            c(2526) = c(1583);
            if (!corto_) pruebaB(i);
            c(1583) = std::min(Redondear2(c(1583) * b_.porcentajeSeguroAlquiler), b_.maximaSeguroAlquiler);
        }
        if (c(3395) > 0) {
            const Moneda tope = c(3396) == 1 ? b_.maximaOtrosAlquileresAdministrados : b_.maximaOtrosAlquileres;
            c(3397) = c(3395);
            pruebaB(i);
            c(3397) = std::min(Redondear2(c(3397) * b_.porcentajeOtrosAlquileres), tope);
        }
        cuidados();
        if (c(3016) == 0) cero({3400, 3404});
        if (c(3408) > 0) pruebaA(i);
        if (c(3409) > 0) {
            Moneda tope;
            if (porDebajo(i, b_.rentaDificilOcupacion)) tope = b_.maximaDificilOcupacion;
            if (porDebajo(i, b_.rentaA)) tope = b_.maximaDificilOcupacionRentaBaja;
            c(3410) = std::min(Redondear2(c(3409) * b_.porcentajeDificilOcupacion), tope);
        }
        // Rent after a move for work, under test A, 440 for each taxpayer who
        // moved (art. 4 quinquies DLeg 1/2014), each on his own rent.
        if (c(1584) > 0) {
            if (!pruebaA(i)) cero({1584, 1580, 1581, 2528});
            c(2527) = c(1584);
            c(1584) = PorcentajePorContribuyente(l_, 1584, b_.porcentajeTraslado, b_.maximaTraslado);
        }
        // Emergency subsidies: the part of the general base (box 32 of box
        // 27); nothing of it without a general base above 0.
        if (c(1461) > 0 && c(32) > 0) {
            const Moneda parte = c(27) > 0 ? Redondear2(c(32) / c(27) * c(1461).d()) : Moneda();
            const Moneda cuotas = c(173) + c(1132) + c(174) + c(1131);
            c(2532) = c(1461);
            c(1461) = Redondear2(parte * cuotas);
        } else {
            c(1461) = Moneda();
        }
        interesesVivienda(i);
    }

    // The increase of the dwelling-loan interest over the year before (box
    // 3189); the joint return or a joint taxation takes it person by person.
    void interesesVivienda(Moneda i) {
        const Moneda tope = b_.maximaIntereses;
        if (!(c(3187) > 0 && c(3188) > 0 && c(69) == 0 && porDebajo(i, b_.rentaA))) return;
        if (l_.persona().conjunta() || l_.modalidad() == Modalidad::Conjunta) {
            const Moneda d1 = l_.totales(1).ImporteAutonomico1 - l_.totales(1).ImporteAutonomico2;
            if (d1 > 0) c(3189) = std::min(d1, tope);
            const Moneda d2 = l_.totales(2).ImporteAutonomico1 - l_.totales(2).ImporteAutonomico2;
            if (d2 > 0) c(3189) += std::min(d2, tope);
        } else {
            c(3189) = std::min(std::max(c(3187) - c(3188), Moneda()), tope);
        }
    }

    // Foster descendants: the young, the disabled, box 21, a large family or
    // a single parent get the higher rate and cap; a spouse filing apart
    // shares the cap unless the other has none of the item or files no
    // return.
    void acogimiento() {
        if (c(1072) <= 0) return;
        c(2530) = c(1072);
        if (c(2531) == 0) c(2531) = 2;
        Limites limites = b_.rentaA;
        double porcentaje = b_.porcentajeAcogimiento;
        Moneda tope = b_.maximaAcogimiento;
        const TitularDeclaracion p = l_.persona();
        const int edad = b_.edadJoven;
        const int grado = b_.discapacidad;
        const bool declarante = k_.EdadDeclarante < edad || k_.DiscapacidadDeclarante >= grado;
        // No spouse's age (0) is no young spouse.
        const bool conyuge = k_.ConyugeVivo && (k_.EdadConyuge < edad || k_.DiscapacidadConyuge >= grado);
        const bool propio = p.conjunta() ? declarante || conyuge
                            : p == Persona::Declarante ? declarante
                            : p == Persona::Conyuge && conyuge;
        const bool conyuges = p.conjunta() || p == Persona::Declarante || p == Persona::Conyuge;
        auto elevar = [&] {
            porcentaje = b_.porcentajeAcogimientoJoven;
            tope = b_.maximaAcogimientoJoven;
        };
        if (conyuges && (propio || c(21) > 0)) elevar();
        if (numerosa()) {
            limites = b_.rentaAcogimientoNumerosa;
            elevar();
        }
        if (monoparental()) limites = b_.rentaAcogimientoNumerosa;
        if (monoparentalDosHijos()) {
            elevar();
            c(679) = 1;
        }
        if (!l_.esConjunta() && k_.ConyugeVivo) {
            const EstadoCalculo& e = l_.estado();
            const ParteDeAmbos parte =
                ParteDeAmbos::SegunElOtro(e, l_.slot(), TotalesDelOtroConyuge(e, l_.slot()).ImporteAutonomicoC > 0);
            tope = Moneda(tope * parte.parte());
            c(2531) = parte.mitad() ? 2 : 1;
        }
        if (c(1070) > 0) tope = Redondear2(c(1070) * tope / b_.diasAno);
        c(1072) = std::min(Redondear2(c(1072) * porcentaje), tope);
        if (!porDebajo(renta(), limites)) c(1072) = Moneda();
    }

    // Textbooks (box 1121) of a single-parent family that is no large one:
    // the family items took each child's limit by the general income test;
    // within those of a large family (art. 4 DLeg 1/2014) every child's limit
    // is the higher one where the family has "dos o más hijos", as a large
    // family's is, else by the parent's or a child's age and disability.
    void librosMonoparental() {
        if (numerosa() || !(c(1120) > 0) || !monoparental()) return;
        const PartidasBaleares& k = l_.estado().Constantes.importes->familia.baleares;
        const double limite = l_.esConjunta() ? k.baseMaterialConjuntaFamiliaNumerosa
                                              : k.baseMaterialIndividualFamiliaNumerosa;
        if (!(renta().d() < limite)) {
            c(1121) = Moneda();
            return;
        }
        const auto& hijos = l_.estado().CuotasMinimoDescendientes[static_cast<std::size_t>(l_.slot())];
        const bool conDiscapacidad = std::ranges::any_of(
            hijos, [](const EstadoCalculo::DescendienteConMinimo& d) { return d.discapacidad > 32; });
        const bool mayor = monoparentalDosHijos() || k_.DiscapacidadDeclarante > 32 || k_.EdadDeclarante < 30 ||
                           conDiscapacidad;
        c(1121) = std::min(c(2508), Moneda((mayor ? k.materialEscolar : k.materialEscolarGeneral) * c(1120)));
    }

    LiquidacionAutonomica& l_;
    const DeduccionesIllesBalears& b_;
    const ContextoContribuyente& k_;
    bool corto_;
};

void finalIllesBalears(LiquidacionAutonomica& l) { FinalIllesBalears(l).calcular(); }

}  // namespace

BloquesComunidad IllesBalears() {
    return BloquesComunidad(Comunidad::IllesBalears).conFila(&filaIllesBalears).conFinal(&finalIllesBalears);
}

}  // namespace vex::calc::autonomicas
