#include "calc/regional/madrid/Madrid.h"

#include "base/Textos.h"

#include "calc/common/EjercicioFiscal.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"

#include <algorithm>
#include <array>

namespace vex::calc::autonomicas {

namespace {

// The holders of rows 4 and 24: one when a spouse holds the row alone or
// there is no living spouse, else two.
int numeroTitulares(const FilaAutonomica& f) {
    return !f.contribuyente().ConyugeVivo || f.ClasePerceptores().size() == 1 ? 1 : 2;
}

// The kinds of education expense a row types in TipoGastoEducativoMadrid
// (art. 11 DLeg 1/2010): schooling (1, and any other value), languages (2),
// school uniforms (3), schooling of the first cycle of infant education (4).
enum class GastoEducativo { Escolaridad, Idiomas, Vestuario, PrimerCiclo };

GastoEducativo claseGastoEducativo(const QString& tipo) {
    const QString t = LetraDeValor(tipo);
    if (t == QLatin1String("2")) return GastoEducativo::Idiomas;
    if (t == QLatin1String("3")) return GastoEducativo::Vestuario;
    if (t == QLatin1String("4")) return GastoEducativo::PrimerCiclo;
    return GastoEducativo::Escolaridad;
}

// The child a row of education expenses is for (HijoDeLaFila): the
// descendant of the household whose NIF the row's «NIF» gives, else the
// only one. With several (or none) and no NIF of theirs the row stands for
// a child of its own, and the adviser is told that the child's limit then
// goes by the row.
QString claveHijo(FilaAutonomica& f, int hijo) {
    if (hijo > 0) return ObjetoHijo(hijo);
    AvisarPorColumna(f.estado(), f.fila(), f.tabla(), q("Nif"),
                     QStringLiteral("no es el NIF de ninguno de los hijos o descendientes que dan el mínimo por "
                                    "descendientes: los límites de los gastos educativos de cada hijo (412,40 y "
                                    "927,90 euros) se aplican a esta fila sola."));
    return QStringLiteral("fila %1").arg(f.contador().d(), 0, 'f', 0);
}

// Education expenses, kept by the child they are for and by kind: the
// deduction is worked out in the final stage, the limits being the child's
// over the rows of both spouses. Only a parent to whom the child gives the
// minimum takes the expenses, the whole of a row of both when the other
// parent has no right; a row of one spouse for a child who gives him no
// minimum is noted for the other, the child's parent, who takes it whole
// (art. 11 DLeg 1/2010: "solo tendrán derecho a practicar la deducción los
// padres o ascendientes que convivan con sus hijos").
void educacion(FilaAutonomica& f, const DeduccionesMadrid& m) {
    const int delHijo = HijoDeLaFila(f);
    const Moneda parte =
        ParteDeAmbos(f, m.derechoEducacion, delHijo).anotada(f.importe(q("GastosEducativosMadrid")));
    const QString clave = claveHijo(f, delHijo);
    std::vector<EstadoCalculo::EducacionHijoMadrid>& hijos =
        f.estado().EducacionMadrid[static_cast<std::size_t>(f.slot())];
    auto hijo = std::ranges::find(hijos, clave, &EstadoCalculo::EducacionHijoMadrid::hijo);
    if (hijo == hijos.end()) {
        hijos.push_back({clave, {}});
        hijo = std::prev(hijos.end());
    }
    auto sumar = [&](Moneda EstadoCalculo::GastosEducativosMadrid::*gasto) { hijo->parte.*gasto += parte; };
    switch (claseGastoEducativo(f.texto(q("TipoGastoEducativoMadrid")))) {
    case GastoEducativo::Idiomas: sumar(&EstadoCalculo::GastosEducativosMadrid::idiomas); break;
    case GastoEducativo::Vestuario: sumar(&EstadoCalculo::GastosEducativosMadrid::vestuario); break;
    case GastoEducativo::PrimerCiclo: hijo->primerCiclo = true; [[fallthrough]];
    case GastoEducativo::Escolaridad: sumar(&EstadoCalculo::GastosEducativosMadrid::escolaridad); break;
    }
}

bool pasaAutoempleo(const FilaAutonomica& f, const DeduccionesMadrid& m) {
    const ContextoContribuyente& k = f.contribuyente();
    const QString titular = f.texto(QStringLiteral("Perceptor1")).trimmed();
    if (f.esConjunta() && !titular.isEmpty()) {
        const bool declarante = k.EdadDeclarante < m.edadAutoempleo;
        const bool conyuge = k.EdadConyuge > 0 && k.EdadConyuge < m.edadAutoempleo;
        // The holder's first letter once trimmed; "." names nobody: either spouse's age.
        const PersonaFila primero = PersonaFila::deLetra(titular.left(1));
        if (primero == Persona::Declarante) return declarante;
        if (primero == Persona::Conyuge) return conyuge;
        return titular.startsWith(QLatin1Char('.')) && (declarante || conyuge);
    }
    return f.FactorEdadAlquiler(m.edadAutoempleo) != 0;
}

// The part of the year whose interest a young buyer, the declarant or the
// spouse, deducts: "hasta el mes anterior a aquel en el que el contribuyente
// cumpla los 30 años de edad" (art. 12 DLeg 1/2010), the months before the
// one of that birthday by the deduction's date (ParteDelAnio); the whole
// year when his date of birth is not known.
double parteDelAnioJoven(const FilaAutonomica& f, const DeduccionesMadrid& m, Persona persona) {
    const ContextoContribuyente& k = f.contribuyente();
    const QDate nacimiento = persona == Persona::Declarante ? k.NacimientoDeclarante : k.NacimientoConyuge;
    if (!nacimiento.isValid()) return 1;
    const QDate cumple = nacimiento.addYears(m.edadFinInteresesJovenes);
    return ParteDelAnio(f.estado(), m.derechoInteresesJovenes, {},
                        QDate(cumple.year(), cumple.month(), 1).addDays(-1));
}

// Interest of young buyers: in the joint return the holders' own ages decide.
// A row held by one spouse alone counts whole when that spouse passes the age
// test and not at all when not; each holder's part only for his months.
void interesesJovenes(FilaAutonomica& f, const DeduccionesMadrid& m) {
    const Moneda intereses = f.importe(QStringLiteral("InteresesAdqJovenesMadrid"));
    double factor = f.FactorEdadAlquiler(m.edadInteresesJovenes);
    if (factor == 0) return;
    const TitularDeclaracion p = f.persona();
    if (!f.esConjunta()) {
        const bool propia = p == Persona::Declarante || p == Persona::Conyuge;
        f.sumarCompartido(2852, intereses, propia ? parteDelAnioJoven(f, m, *p.persona()) : 1.0);
        return;
    }
    const ContextoContribuyente& k = f.contribuyente();
    const PersonaFila titular = f.titularPerceptores();
    const bool declarante = k.EdadDeclarante < m.edadInteresesJovenes;
    const bool conyuge = k.EdadConyuge > 0 && k.EdadConyuge < m.edadInteresesJovenes;
    if (!k.ConyugeVivo || titular == Persona::Declarante)
        factor = declarante ? parteDelAnioJoven(f, m, Persona::Declarante) : 0;
    else if (titular == Persona::Conyuge)
        factor = conyuge ? parteDelAnioJoven(f, m, Persona::Conyuge) : 0;
    else if (titular.letra().size() == 1)  // a member alone, or one mark the program does not know
        factor = 1;
    else  // a row of both: each young holder's half
        factor = (declarante ? parteDelAnioJoven(f, m, Persona::Declarante) / 2 : 0) +
                 (conyuge ? parteDelAnioJoven(f, m, Persona::Conyuge) / 2 : 0);
    f.sumar(2852, Redondear2(intereses * factor));
}

void viviendaVacia(FilaAutonomica& f, const DeduccionesMadrid& m) {
    const QString referencia = f.texto(QStringLiteral("RefCatArrVaciasMadrid")).trimmed();
    f.sumarCompartido(3475, m.importeViviendaVacia);
    const bool primera = f.c(3469) == 0;
    f.poner(primera ? 3469 : 3472, Moneda(f.coeficiente() * m.porcentajeViviendaVaciaMarca));
    if (referencia.size() > 4) f.ponerContador(primera ? 3550 : 3552);
    else f.poner(primera ? 3551 : 3553, 1);
}

// Plain items of a row: the row's share of the column into its box.
const Traspaso kTraspasosMadrid[] = {
    {"DonativosClubsMadrid", 1080},          {"GastosArrendamientoMadrid", 2851},
    {"InteresesEstudiosMasterMadrid", 3005}, {"AdqViviendaNacimientoMadrid", 3134},
    {"InversionExtranjerosMadrid", 3216},
};

// The fields of a row of Autonomicas12, in this order.
class EtapaFilaMadrid : EtapaFila<FilaAutonomica> {
public:
    explicit EtapaFilaMadrid(FilaAutonomica& fila)
        : EtapaFila(fila), m(f.importes().madrid), partoMultiple(f.si(q("PartoMultipleMadrid"))) {}

    void calcular() {
        nacimientos();
        acogimientos();
        if (f.positivo(q("GastosEducativosMadrid"))) educacion(f, m);
        adopcionInternacional();
        alquiler();
        acciones();
        if (f.si(q("AutoEmpleoMadrid")) && pasaAutoempleo(f, m)) f.sumar(1740, m.importeAutoempleo);
        if (f.texto(q("IngresosReducidosMadrid")).trimmed() == QLatin1String("No")) f.poner(677, 1);
        cuidadoHijos();
        traspasar(f, kTraspasosMadrid);
        if (f.positivo(q("InteresesAdqJovenesMadrid"))) interesesJovenes(f, m);
        if (!f.texto(q("RefCatArrVaciasMadrid")).trimmed().isEmpty()) viviendaVacia(f, m);
        costeFinanciacion();
        despoblacion();
    }

private:
    Moneda F(const char* columna) const { return f.importe(q(columna)); }

    // Children born in the year, in 2023 and in 2022, by the row's share: a
    // multiple birth's too, "Cuando los hijos nacidos o adoptados convivan
    // con ambos padres y estos tributen de forma individual, el importe de la
    // deducción se prorrateará por partes iguales" (art. 4 DLeg 1/2010).
    void nacimientos() {
        if (const Moneda hijos = F("HijosMadrid"); hijos > 0) {
            f.poner(2636, 2);
            if (partoMultiple) f.poner(2637, hijos);
            f.poner(2635, f.compartido(hijos));
        }
        if (const Moneda hijos = F("HijosEjerAnterioresMadrid"); hijos > 0) {
            f.poner(2638, f.compartido(hijos));
            f.poner(2639, 2);
        }
        if (const Moneda hijos = F("HijosEjerAnteriores1Madrid"); hijos > 0) {
            f.poner(2661, f.compartido(hijos));
            f.poner(2639, 2);
        }
        if (partoMultiple) {
            f.poner(2636, numeroTitulares(f));
            f.poner(1506, 1);
        }
    }

    // Fostering of persons over 65 or with a disability, and of minors.
    void acogimientos() {
        if (const Moneda personas = F("AcogimientoMadrid"); personas > 0) {
            f.sumarCompartido(1460, personas, m.acogimientoMayores.d());
            f.sumarCompartido(2542, personas);
            f.poner(2643, 1);
        }
        if (const Moneda menores = F("AcogimientoMenoresMadrid"); menores > 0) {
            Moneda importe;
            if (menores == 1) importe = m.acogimientoMenor1;
            else if (menores == 2) importe = m.acogimientoMenor2;
            else if (menores > 2) importe = m.acogimientoMenor2 + Redondear2(m.acogimientoMenorMas * (menores - 2));
            f.sumarCompartido(1466, importe);
        }
    }

    // A row of both spouses is a child living with both adoptive parents.
    void adopcionInternacional() {
        const Moneda adopciones = F("AdopcionInternacionalMadrid");
        if (!(adopciones > 0)) return;
        const bool deAmbos = f.contribuyente().ConyugeVivo && f.titulares().deAmbosONadie();
        const double porHijo = m.importeHijo * (deAmbos ? 1 + m.incrementoAdopcionAmbos : 1.0);
        f.sumarCompartido(1507, adopciones, porHijo);
        f.sumarCompartido(2640, adopciones);
        f.poner(2641, 2);
    }

    // The rent of a tenant under 40 (art. 8 DLeg 1/2010): in a joint return
    // the age of the spouse on the contract.
    void alquiler() {
        const Moneda alquiler = F("AlquilerViviendaMadrid");
        if (!(alquiler > 0)) return;
        const Moneda paso = f.compartido(alquiler);
        if (const double joven = FactorEdadTitulares(f, m.edadAlquiler); joven != 0) {
            const Moneda deducible = Redondear2(paso * joven);
            f.sumar(1508, deducible);
            f.RegistrarAlquiler(deducible);
        } else {
            f.poner(2644, 0);
            f.RegistrarArrendador(paso);
        }
    }

    // The alternative market's deduction excludes the new companies' only
    // "para las mismas inversiones" (art. 17 DLeg 1/2010): investments of
    // rows of their own take both, and a row that types one investment in
    // both columns keeps the alternative market's.
    void acciones() {
        const Moneda cotizadas = F("AccionesCotizanMadrid");
        if (const Moneda nuevas = F("AccionesNuevasMadrid"); nuevas > 0 && !(cotizadas > 0)) {
            const Moneda paso = f.compartido(nuevas);
            f.sumar(1739, paso);
            f.ParInversion(2295, paso);
        }
        if (cotizadas > 0) {
            const Moneda paso = f.compartido(cotizadas);
            f.sumar(1741, paso);
            f.ParInversion(2301, paso);
        }
    }

    void cuidadoHijos() {
        const Moneda cuidado = F("CuidadoHijosMenoresMadrid");
        if (!(cuidado > 0)) return;
        f.sumarCompartido(1081, cuidado);
        f.sumarCompartido(2824, cuidado);
        if (!f.texto(q("CCCotizacionMadrid")).trimmed().isEmpty()) f.ponerContador(3583);
    }

    void costeFinanciacion() {
        const Moneda coste = F("IncrementoCosteFinanMadrid");
        if (!(coste > 0)) return;
        f.sumarCompartido(3477, coste);
        f.poner(3478, f.c(182));
    }

    // Moving to, and buying a dwelling in, an area at risk of depopulation.
    void despoblacion() {
        if (const Moneda miembros = F("CambioResidenciaDespoblacionMadrid"); miembros > 0) {
            f.poner(3480, miembros);
            f.poner(3479, 1);
        }
        if (const Moneda compra = F("AdqVivDespoblacionMadrid"); compra > 0) {
            f.sumarCompartido(3482, compra);
            f.poner(3484, numeroTitulares(f));
        }
    }

    const DeduccionesMadrid& m;
    const bool partoMultiple;
};

void filaMadrid(FilaAutonomica& f) { EtapaFilaMadrid(f).calcular(); }

// The first boxes of the education groups of the first, second and third
// child.
constexpr std::array<int, 3> kGruposEducacion{2645, 2650, 3244};

// The expenses of one child a return deducts: the parts (PartesDeLoPagado)
// of those of the slot's rows and of those the other spouse's own return
// took of hers (none: no expenses), each kind rounded to cents.
EstadoCalculo::GastosEducativosMadrid gastosDeducidos(const EstadoCalculo::EducacionHijoMadrid* propio,
                                                      const EstadoCalculo::EducacionHijoMadrid* otro,
                                                      const PartesDeLoPagado& partes) {
    auto de = [&](Moneda EstadoCalculo::GastosEducativosMadrid::*gasto) {
        return Redondear2((propio ? (propio->parte.*gasto).d() : 0.0) * partes.propio +
                          (otro ? (otro->parte.*gasto).d() : 0.0) * partes.otro);
    };
    return {de(&EstadoCalculo::GastosEducativosMadrid::escolaridad),
            de(&EstadoCalculo::GastosEducativosMadrid::idiomas),
            de(&EstadoCalculo::GastosEducativosMadrid::vestuario)};
}

Moneda sumaDeGastos(const EstadoCalculo::EducacionHijoMadrid* hijo) {
    return hijo ? hijo->parte.escolaridad + hijo->parte.idiomas + hijo->parte.vestuario : Moneda();
}

// One child's education deduction of the expenses `gastos`, by kind
// (schooling, languages, uniforms): 15 % of schooling and of languages and
// 5 % of uniforms, together at most 412,40 a child, or 927,90 when the child
// has schooling expenses too (`escolaridad`; 1.031 in the first cycle of
// infant education, `primerCiclo`), whatever rows of either spouse carry
// them (art. 11 DLeg 1/2010), and of that limit the part `parteDelLimite`;
// the limit is met by schooling first, then languages, then uniforms.
std::array<Moneda, 3> deduccionEducacion(const EstadoCalculo::GastosEducativosMadrid& gastos, bool escolaridad,
                                         bool primerCiclo, double parteDelLimite, const DeduccionesMadrid& m) {
    std::array<Moneda, 3> parte{Redondear2(gastos.escolaridad * m.porcentajeEscolaridad),
                                Redondear2(gastos.idiomas * m.porcentajeIdiomas),
                                Redondear2(gastos.vestuario * m.porcentajeVestuario)};
    const Moneda limite = !escolaridad ? m.maximaIdiomasVestuario
                          : primerCiclo ? m.maximaPrimerCiclo
                                        : m.maximaEscolaridad;
    Moneda resto = Redondear2(limite * parteDelLimite);
    for (Moneda& x : parte) {
        x = std::min(x, resto);
        resto -= x;
    }
    return parte;
}

// The quota left after the deductions of `casillas`, not below 0.
Moneda cuotaRestanteMadrid(LiquidacionAutonomica& l, std::initializer_list<int> casillas) {
    Moneda q = l.c(48);
    for (int n : casillas) q -= l.c(n);
    return std::max(q, Moneda());
}

// CalcularAutonomiasGeneral for code 12, after the clearing.
class FinalMadrid : EtapaComunidad {
public:
    explicit FinalMadrid(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          m(l.importes().madrid),
          k(l.contribuyente()),
          conjunta(l.persona().conjunta()),
          soltero(k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho && !k.parejaDeHecho()),
          basesHogar(basesDeLaUnidad()),
          hogar(conjunta ? c(190) : basesHogar),
          miembros(c(182).d()),
          y(c(190)) {}

    void calcular() {
        nacimientos();
        hijosPrimerAnoAnterior();
        hijosOtrosAnos();
        marcasSinHijos();
        alquiler();
        educacion();
        cuidadoHijos();
        acciones();
        ingresosReducidos();
        donativos();
        arrendadorEInteresesJovenes();
        viviendaNacimiento();
        familiaNumerosa();
        costeFinanciacion();
        despoblacion();
        inversionExtranjeros();
    }

private:
    // The bases of the family unit an individual return belongs to: both
    // spouses' and the children's of the unit; of a couple not married, the
    // unit each of them would form with the children (art. 82.1.2ª LIRPF):
    // the taxpayer's own and the children's.
    Moneda basesDeLaUnidad() const {
        const Moneda declarante = l.totales(1).BaseImponibleDeclaracion();
        const Moneda conyuge = l.totales(2).BaseImponibleDeclaracion();
        const Moneda hijos = RentasDescendientesDeLaUnidad(l.estado(), l.slot());
        if (!k.parejaDeHecho()) return declarante + conyuge + hijos;
        return (l.persona() == Persona::Conyuge ? conyuge : declarante) + hijos;
    }
    Moneda limiteHogar(double n) const { return Moneda(m.rentaPorMiembro * n); }
    bool soloPorMenorDeTres() {
        return HijosConMinimo(l.estado(), l.slot(), m.derechoCuidado.hijosMenoresDe) > 0 && !otrasCircunstancias();
    }
    // The circumstances of the domestic help but a child under three: a
    // relative or a spouse with a disability or of 65 or more, the
    // taxpayer's own disability.
    bool otrasCircunstancias() {
        const int discapacidad = m.discapacidadCuidado;
        const bool conyuge = k.ConyugeVivo && (k.DiscapacidadConyuge >= discapacidad || k.EdadConyuge >= m.edadCuidado);
        return c(3002) != 0 || c(1143) != 0 || k.DiscapacidadDeclarante >= discapacidad || conyuge;
    }
    // The part of the year's contributions a child who turns three in the
    // year gives, when he is all the household shows (no child under three at
    // its end, no other circumstance): "se computarán como base de deducción
    // las cotizaciones efectuadas por el mes en que el hijo cumpla los tres
    // años ... pero no los siguientes" (art. 11 bis DLeg 1/2010), the months
    // until his birthday's by the deduction's date (ParteDelAnio). The whole
    // in any other household.
    double parteDelAnioDelCuidado() {
        const EstadoCalculo& e = l.estado();
        if (otrasCircunstancias() || HijosConMinimo(e, l.slot(), m.derechoCuidado.hijosMenoresDe) > 0) return 1;
        double parte = 0;
        bool cumpleTres = false;
        for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[static_cast<std::size_t>(l.slot())]) {
            if (!d.hijo || !d.nacimiento.isValid()) continue;
            const QDate tres = d.nacimiento.addYears(m.derechoCuidado.hijosMenoresDe);
            if (tres.year() != EjercicioFiscal) continue;
            cumpleTres = true;
            parte = std::max(parte, ParteDelAnio(e, m.derechoCuidado, {}, tres));
        }
        return cumpleTres ? parte : 1;
    }
    // A spouse's own return whose only child under three is the other
    // spouse's, who gives this one no descendants' minimum: "al menos, un
    // hijo menor de 3 años por el que se aplique el mínimo por descendientes"
    // (art. 11 bis DLeg 1/2010) it has not.
    bool menorDeTresSoloDelOtro() {
        const EstadoCalculo& e = l.estado();
        const int otro = SlotQueComparte(e, l.slot());
        const int menoresDe = m.derechoCuidado.hijosMenoresDe;
        return otro >= 0 && HijosConMinimo(e, l.slot(), menoresDe) == 0 && HijosConMinimo(e, otro, menoresDe) > 0 &&
               !otrasCircunstancias();
    }
    // The unit's bases "no supere" 30.930 times its `n` members: the limit
    // itself passes (Manual práctico de Renta 2024, Parte 2, pp. 376 to 389).
    bool fueraDelLimiteDeMiembros(double n) const { return hogar > limiteHogar(n); }
    // An individual return whose family unit has bases above the unit's
    // limit (the joint return's own limits are lower).
    bool fueraUnidadFamiliar() const { return !l.esConjunta() && basesHogar > m.rentaUnidadFamiliar; }
    bool fueraNacimiento() const {
        return !l.RentaHasta(y, m.rentaNacimientoIndividual, m.rentaNacimientoConjunta) || fueraUnidadFamiliar();
    }

    // The children of a year of birth the slot counts: those of the family
    // data (box `familia`) where they hold any, whatever the rows typed (box
    // `filas`), for a birth told on a row beside its member row is one birth;
    // else the rows'. Box `filas` is left holding the count; true when it
    // is the family data's.
    bool deLaFamiliaONoTecleados(int familia, int filas) {
        if (!(c(familia) > 0) && c(filas) != 0) return false;
        c(filas) = c(familia);
        return true;
    }

    // 1. Births and adoptions of the year.
    void nacimientos() {
        if (c(2577) > 0 || c(2635) > 0) {
            Moneda porHijo = m.importeHijo;
            if (c(1506) == 1) {
                porHijo = m.importeHijo + m.importeHijo;
                if (c(2637) == 0) c(2637) = c(2577);
            }
            const bool deLaFamilia = deLaFamiliaONoTecleados(2577, 2635);
            if (c(2636) == 0) c(2636) = 2;
            if (soltero) c(2636) = 1;
            c(1459) += importeDeLosHijos(c(2635), deLaFamilia, 0, porHijo, Moneda(porHijo / 2.0));
            if (fueraNacimiento()) c(1459) = Moneda();
            if (c(1459) == 0)
                for (int n : {2635, 2636, 2637}) c(n) = Moneda();
        }
    }

    // 2. Children of the first earlier year.
    void hijosPrimerAnoAnterior() {
        if (c(1542) > 0 || c(2661) > 0) {
            c(2639) = soltero ? 1 : 2;
            const bool deLaFamilia = deLaFamiliaONoTecleados(1542, 2661);
            Moneda importe = importeDeLosHijos(c(2661), deLaFamilia, 1, m.importeHijo, Moneda(m.importeHijo / 2.0));
            if (fueraNacimiento()) importe = Moneda();
            c(1459) += importe;
        }
    }

    // The halves the family data counted for the children of `edad` who
    // live with another person too, who shares their minimum (none of them
    // a child of both spouses, whose slot share is whole).
    Moneda mitadesConOtroDeFuera(int edad) const {
        const HijosConOtro hijos = HijosConOtroDeFuera(
            l.estado(), l.slot(), [&](const EstadoCalculo::DescendienteConMinimo& d) { return d.edad == edad; });
        return Moneda(0.5 * hijos.conOtroDeFuera);
    }

    // What `hijos` children give at `porHijo` each. The registered partner
    // not typed as the spouse lives with the other parent of his children,
    // and the two file apart: each child's amount, of the year's birth as of
    // an earlier one, is prorated between them in equal parts (art. 4 DLeg
    // 1/2010), `porHijoPareja`; halved once, by the family data for a child
    // of age `edad` whose «Convivencia» already halved its count
    // (`deLaFamilia`), here for any other.
    Moneda importeDeLosHijos(Moneda hijos, bool deLaFamilia, int edad, Moneda porHijo, Moneda porHijoPareja) const {
        if (!soltero) return Redondear2(hijos * porHijo);
        const Moneda mitades = deLaFamilia ? mitadesConOtroDeFuera(edad) : Moneda();
        return Redondear2(mitades * porHijo + (hijos - mitades) * porHijoPareja);
    }

    // 3. Children of the other earlier years.
    void hijosOtrosAnos() {
        if (c(1536) > 0 || c(2638) > 0) {
            c(2639) = soltero ? 1 : 2;
            const bool deLaFamilia = deLaFamiliaONoTecleados(1536, 2638);
            Moneda importe =
                importeDeLosHijos(c(2638), deLaFamilia, 2, m.importeHijoAnterior, m.importeHijoAnteriorSoltero);
            if (!l.RentaPorDebajo(y, m.rentaAnteriorIndividual, m.rentaAnteriorConjunta) ||
                (!l.esConjunta() && basesHogar > m.rentaAnteriorHogar))
                importe = Moneda();
            c(1459) += importe;
        }
    }

    // 4.
    void marcasSinHijos() {
        if (l.modalidad() == Modalidad::Individual && c(1459) == 0)
            for (int n : {2635, 2636, 2637, 2638, 2639, 2661}) c(n) = Moneda();
    }

    // 5. Rent: what exceeds a fifth of the taxable bases.
    void alquiler() {
        const Moneda bases = c(185) + c(186);
        if (Redondear2(bases * m.porcentajeAlquilerBases) < c(1508)) {
            c(1428) = std::min(c(1508), m.baseMaximaAlquiler);
            c(1136) = Redondear2(c(1428) * m.porcentajeAlquiler);
            EstadoCalculo& e = l.estado();
            c(1428) = l.esConjunta() ? e.Casillas(1508, l.slot() + 1) + e.Casillas(1508, l.slot() + 2) : c(1508);
            c(1508) = c(1136);
        } else {
            c(1508) = Moneda();
        }
        if (!l.RentaPorDebajo(bases, m.rentaAlquilerIndividual, m.rentaAlquilerConjunta))
            for (int n : {1460, 1466, 1508}) c(n) = Moneda();
        if (fueraUnidadFamiliar()) c(1508) = Moneda();
        if (c(1508) == 0) l.LimpiarCasillasAutonomicas();
    }

    // 6. Education: each child's deduction within the child's limit, over
    // the rows of both spouses' own returns, shared as its law says
    // (DeduccionDeAmbos: "Cuando un hijo o descendiente conviva con ambos
    // padres ... el importe de la deducción se prorrateará por partes
    // iguales en la declaración de cada uno de ellos", art. 11 DLeg
    // 1/2010), while the unit's bases are within 30.930 a member. Boxes
    // 1834, 1835 and 1836 hold what schooling, languages and uniforms give
    // of it; each child's group of boxes the expenses it deducts (a fourth
    // child's add to the third's).
    void educacion() {
        const EstadoCalculo& e = l.estado();
        const auto& propios = e.EducacionMadrid[static_cast<std::size_t>(l.slot())];
        const int otro = SlotQueComparte(e, l.slot());
        const std::vector<EstadoCalculo::EducacionHijoMadrid> vacia;
        const auto& suyos = otro >= 0 ? e.EducacionMadrid[static_cast<std::size_t>(otro)] : vacia;
        auto de = [](const auto& hijos, const QString& clave) -> const EstadoCalculo::EducacionHijoMadrid* {
            const auto it = std::ranges::find(hijos, clave, &EstadoCalculo::EducacionHijoMadrid::hijo);
            return it == hijos.end() ? nullptr : &*it;
        };
        std::vector<QString> claves;
        for (const auto* hijos : {&propios, &suyos})
            for (const EstadoCalculo::EducacionHijoMadrid& h : *hijos)
                if (std::ranges::find(claves, h.hijo) == claves.end()) claves.push_back(h.hijo);
        if (claves.empty()) return;
        std::array<Moneda, 3> porClase{};
        std::size_t grupo = 0;
        for (const QString& clave : claves) {
            const EstadoCalculo::EducacionHijoMadrid* propio = de(propios, clave);
            const EstadoCalculo::EducacionHijoMadrid* delOtro = de(suyos, clave);
            const bool escolaridad = (propio && propio->parte.escolaridad > 0) ||
                                     (delOtro && delOtro->parte.escolaridad > 0);
            const bool primerCiclo = (propio && propio->primerCiclo) || (delOtro && delOtro->primerCiclo);
            EstadoCalculo::GastosEducativosMadrid gastos;
            std::array<Moneda, 3> hijo{};
            const PagoDeAmbos pago{clave, 0, sumaDeGastos(propio), sumaDeGastos(delOtro), 1, {}};
            DeduccionDeAmbos(l, m.derechoEducacion, pago, [&](const PartesDeLoPagado& partes) {
                gastos = gastosDeducidos(propio, delOtro, partes);
                hijo = deduccionEducacion(gastos, escolaridad, primerCiclo, partes.limite, m);
                return hijo[0] + hijo[1] + hijo[2];
            });
            if (!propio && hijo == std::array<Moneda, 3>{}) continue;
            grupoEducacion(kGruposEducacion[std::min(grupo++, kGruposEducacion.size() - 1)], gastos, primerCiclo);
            for (std::size_t n = 0; n < porClase.size(); ++n) porClase[n] += hijo[n];
        }
        if (grupo == 0) return;
        if (k.EstadoCivilDeclarante == EstadoCivil::Casado || !k.ConyugeVivo) c(2655) = c(182);
        if (hogar > limiteHogar(miembros)) porClase = {};
        c(1834) = porClase[0];
        c(1835) = porClase[1];
        c(1836) = porClase[2];
        c(1242) = porClase[0] + porClase[1] + porClase[2];
    }
    // A child's group: schooling, first cycle (1), languages, uniforms, 2.
    void grupoEducacion(int g, const EstadoCalculo::GastosEducativosMadrid& gastos, bool primerCiclo) {
        c(g) += gastos.escolaridad;
        if (primerCiclo) c(g + 1) = 1;
        c(g + 2) += gastos.idiomas;
        c(g + 3) += gastos.vestuario;
        c(g + 4) = 2;
    }

    // 7. Child care. Where a child under three is all the household shows
    // (no relative or taxpayer of its other circumstances: an ascendant, a
    // person with a disability, a spouse of 65), the employer and the other
    // parent work.
    void cuidadoHijos() {
        if ((soloPorMenorDeTres() && !CumplenAmbosProgenitores(l.estado(), l.slot(), m.derechoCuidado)) ||
            menorDeTresSoloDelOtro())
            c(1081) = Moneda();
        if (c(1081) > 0) c(1081) = Redondear2(c(1081) * parteDelAnioDelCuidado());
        if (c(1081) > 0) {
            c(2825) = c(182);
            if (hogar > limiteHogar(c(2825).d())) c(1081) = Moneda();
            double porcentaje = m.porcentajeCuidado;
            Moneda limite = m.maximaCuidado;
            if (k.CategoriaFamiliaNumerosaCalculo > 0) {
                porcentaje = m.porcentajeCuidadoNumerosa;
                limite = m.maximaCuidadoNumerosa;
                c(2826) = 1;
            }
            c(1081) = std::min(Redondear2(c(1081) * porcentaje), limite);
            if (c(2825) == 1) c(2825) = Moneda();
        }
    }

    // 8. Shares: each deduction of its own investments (the rows left a
    // row's one investment to the alternative market's).
    void acciones() {
        c(1741) = std::min(Redondear2(c(1741) * m.porcentajeCotizadas), m.maximaCotizadas);
        c(2306) = c(1741);
        c(1739) = std::min(Redondear2(c(1739) * m.porcentajeNuevas), m.maximaNuevas);
        c(2300) = c(1739);
        if (c(2300) == 0)
            for (int n = 2295; n <= 2299; ++n) c(n) = Moneda();
    }

    // 9. Reduced household income: a part of the quota left. The bases are
    // the parents' and those of the descendants who give the minimum (art. 14
    // of Decreto Legislativo 1/2010; Manual práctico de Renta 2024, Parte 2,
    // p. 391, letters a and b): the unit's, and the own income of those who
    // are no members of it.
    void ingresosReducidos() {
        const Moneda bases = basesHogar + RentasDescendientesConMinimo(l.estado(), l.slot(), true);
        if (c(1092) > 1 && bases < m.rentaIngresosReducidos && c(677) == 0) {
            const Moneda q = cuotaRestanteMadrid(l, {1183, 1192, 1195, 1113, 76, 74, 1198, 502, 1459, 1507, 1466,
                                                     1460, 1508, 1242, 1739, 1740, 1741, 3002, 3003, 3004, 3005, 3132,
                                                     3133, 3475, 3229});
            c(1738) = Redondear2(q * m.porcentajeIngresosReducidos);
            c(677) = 1;
        } else {
            c(677) = Moneda();
        }
    }

    // 10. Donations.
    void donativos() {
        if (c(1080) > 0) {
            const Moneda limite = std::max(Redondear2(c(167) * m.donativosBase), Moneda());
            c(2656) = c(1080);
            c(1080) = Redondear2(std::min(c(1080), limite) * m.porcentajeDonativos);
        }
    }

    // 11, 12.
    void arrendadorEInteresesJovenes() {
        if (c(2851) > 0)
            c(3003) = std::min(Redondear2(c(2851) * m.porcentajeGastosArrendador), m.maximaGastosArrendador);
        if (c(2852) > 0)
            c(3004) = std::min(Redondear2(c(2852) * m.porcentajeInteresesJovenes), m.maximaInteresesJovenes);
    }

    // 13. Dwelling bought on a birth: a tenth a year.
    void viviendaNacimiento() {
        if (c(3134) > 0) {
            c(3135) = miembros;
            if (hogar > limiteHogar(miembros)) {
                c(3134) = Moneda();
                c(3135) = Moneda();
            } else {
                c(3132) = std::min(Redondear2(Redondear2(c(3134) * m.porcentajeViviendaNacimiento) / 10),
                                   m.maximaViviendaNacimiento);
            }
        }
    }

    // 14. Large family.
    void familiaNumerosa() {
        if (c(3290) > 0) {
            c(3290) = miembros;
            if (hogar > limiteHogar(miembros)) {
                for (int n = 3286; n <= 3290; ++n) c(n) = Moneda();
            } else if (k.CategoriaFamiliaNumerosaCalculo == 1) {
                c(3133) = std::min(Redondear2(c(48) * m.porcentajeNumerosaGeneral),
                                   conjunta ? m.maximaNumerosaGeneralConjunta : m.maximaNumerosaGeneralIndividual);
            } else {
                c(3133) = std::min(c(48), conjunta ? m.maximaNumerosaEspecialConjunta : m.maximaNumerosaEspecialIndividual);
            }
        }
    }

    // 15. Financing cost.
    void costeFinanciacion() {
        if (c(3477) > 0 && c(3004) == 0) {
            if (k.EstadoCivilDeclarante == EstadoCivil::Casado) c(3478) = c(182);
            if (!fueraDelLimiteDeMiembros(miembros))
                c(3476) = std::min(Redondear2(c(3477) * m.porcentajeFinanciacion), m.maximaFinanciacion);
        }
    }

    // 16. Depopulated areas.
    void despoblacion() {
        double g = 0;
        const TitularDeclaracion persona = l.persona();
        if (conjunta) {
            if (k.EdadDeclarante < m.edadDespoblacion) g += 0.5;
            if (k.EdadConyuge > 0 && k.EdadConyuge < m.edadDespoblacion) g += 0.5;
        } else if (persona == Persona::Declarante) {
            g = k.EdadDeclarante < m.edadDespoblacion ? 1 : 0;
        } else if (persona == Persona::Conyuge) {
            g = k.EdadConyuge < m.edadDespoblacion ? 1 : 0;
        }
        if (c(3479) > 0) {
            if (!fueraDelLimiteDeMiembros(c(3480).d()) && g > 0) {
                c(3481) = m.importeCambioResidencia;
            } else {
                c(3479) = Moneda();
                c(3480) = Moneda();
            }
        }
        if (c(3482) > 0) {
            if (!fueraDelLimiteDeMiembros(c(3484).d()) && g > 0) {
                c(3486) = m.ejercicio;
                if (l.modalidad() == Modalidad::Conjunta && g == 0.5) {
                    c(3482) = Moneda(c(3482) / 2);
                    c(3486) = Moneda();
                }
                c(3485) = std::min(Moneda(Redondear2(c(3482) * m.porcentajeViviendaDespoblacion) / 10),
                                   m.maximaViviendaDespoblacion);
                c(3483) = m.ejercicio;
            } else {
                for (int n : {3482, 3483, 3484}) c(n) = Moneda();
            }
        }
    }

    // 17. Newcomers' investment, limited by the quota left.
    void inversionExtranjeros() {
        if (c(3216) > 0) {
            c(3230) = Redondear2(c(3216) * m.porcentajeInversionExtranjeros);
            const Moneda q = cuotaRestanteMadrid(l, {1183, 1192, 1195, 1113, 76, 74, 1198, 502, 1459, 1507, 1466,
                                                     1460, 1508, 1242, 1739, 1740, 1741, 3002, 3003, 3004, 3005, 3132,
                                                     3133, 3475, 3476, 3481, 3485});
            if (q < c(3230)) {
                c(3355) = c(3230) - q;
                c(3229) = q;
            } else {
                c(3229) = c(3230);
            }
        }
    }

    const DeduccionesMadrid& m;
    const ContextoContribuyente& k;
    const bool conjunta;
    // A registered partner whose other parent is outside the code: the
    // children's amounts are shared with him (his half is not in the family
    // data, as a partner typed as the spouse's is).
    const bool soltero;
    // The bases of the family unit: the spouses' own returns' and the
    // unit's children's own, whether they file or not (p. 366).
    const Moneda basesHogar;
    const Moneda hogar;
    const double miembros;  // members of the family unit (art. 82 LIRPF), box 182
    const Moneda y;
};

void finalMadrid(LiquidacionAutonomica& l) { FinalMadrid(l).calcular(); }

}  // namespace

BloquesComunidad Madrid() { return BloquesComunidad(Comunidad::Madrid).conFila(&filaMadrid).conFinal(&finalMadrid); }

}  // namespace vex::calc::autonomicas
