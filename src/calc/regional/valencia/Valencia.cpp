#include "calc/regional/valencia/Valencia.h"

#include "base/Textos.h"

#include "calc/common/Fila.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "datamodel/ImportesFueraDeRango.h"

#include <QDate>

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace vex::calc::autonomicas {

namespace {

// Markers the rows leave for the final stage: a row that claims no multiple
// birth (box 1510) and a taxpayer count that is no count (box 355).
constexpr int kMarcaSinParto = 9999;
constexpr double kContribuyentesMaximo = 9.99;
constexpr int kMarcaContribuyentes = 9999;

const QString kFechaPrestamo = QStringLiteral("FechaPrestamoValencia");

// The loan date of the row; text that is no date stops the code.
QDate fechaPrestamo(const FilaAutonomica& f) {
    QDate fecha = f.fila().fecha(kFechaPrestamo);
    const QString texto = f.texto(kFechaPrestamo).trimmed();
    if (!fecha.isValid()) fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) fecha = QDate::fromString(texto, QStringLiteral("dd-MM-yyyy"));
    if (!fecha.isValid())
        DetenerPorColumna(f.fila(), f.tabla(), kFechaPrestamo, ProblemaNoEsFecha(texto), EscribirFechaDeNuevo());
    return fecha;
}

// Rate, limit and detail code (2, 1 or 3) of a tenant's rent deduction.
struct TipoAlquiler {
    double tipo;
    Moneda limite;
    int codigo;
};

// The disability of the dwelling bought by a disabled taxpayer and of the
// tenant's higher rate: physical or sensory of 65 or more, or psychic of 33
// or more (Manual práctico de Renta 2024, Parte 2, pp. 496 and 500).
bool discapacidadVivienda(const DeduccionesValencia& v, int grado, bool psiquica) {
    return grado >= v.discapacidadVivienda || (psiquica && grado >= v.discapacidadPsiquicaVivienda);
}

// An amount of a child of both parents: the couple's share of it
// (ParteDeAmbos::deLaPareja), whole in a joint return or to a parent alone.
Moneda deLaPareja(Moneda importe, const EstadoCalculo& e, int slot, const RequisitosDerecho& derecho) {
    return Redondear2(importe.d() * ParteDeAmbos(e, slot, derecho).deLaPareja());
}

TipoAlquiler tipoAlquiler(const DeduccionesValencia& v, bool joven, bool discapacidad) {
    if (joven && discapacidad) return {v.porcentajeAlquilerDos, v.limiteAlquilerDos, 3};
    if (joven || discapacidad) return {v.porcentajeAlquilerUno, v.limiteAlquilerUno, 1};
    return {v.porcentajeAlquiler, v.limiteAlquiler, 2};
}

// A part of the year in which a tenant's circumstances, and so the rate and
// the limit of the rent, stay the same: its days and its rate and limit.
struct TramoAlquiler {
    TipoAlquiler tipo;
    int dias;
};

// The parts of the year by the circumstances of the tenant, the declarant or
// the spouse: "El importe máximo de deducción se prorrateará por el número
// de días ... en que se cumplan las circunstancias personales requeridas
// para la aplicación de los distintos porcentajes de deducción" (art.
// 4.Uno.n Ley 13/1997): young while 35 or less, to the day before the 36th
// birthday, and with the disability from its first day to its last where
// the record gives them. Without a birth date, the age at 31 December.
std::vector<TramoAlquiler> tramosDelInquilino(const DeduccionesValencia& v, const ContextoContribuyente& k,
                                              bool declarante) {
    const QDate nacimiento = declarante ? k.NacimientoDeclarante : k.NacimientoConyuge;
    const int edad = declarante ? k.EdadDeclarante : k.EdadConyuge;
    const bool grado = discapacidadVivienda(v, declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge,
                                            declarante ? k.MinusvaliaPsiquicaDeclarante : k.MinusvaliaPsiquicaConyuge);
    const QDate inicio = declarante ? k.InicioDiscapacidadDeclarante : k.InicioDiscapacidadConyuge;
    const QDate fin = declarante ? k.FinDiscapacidadDeclarante : k.FinDiscapacidadConyuge;
    const QDate mayor = nacimiento.isValid() ? nacimiento.addYears(v.edadJoven + 1) : QDate();
    if (v.derechoAlquiler.fecha == RequisitosDerecho::Fecha::Devengo)
        return {{tipoAlquiler(v, edad <= v.edadJoven, grado), v.diasEjercicio}};
    auto tipoDelDia = [&](const QDate& dia) {
        const bool joven = mayor.isValid() ? dia < mayor : edad <= v.edadJoven;
        const bool discapacidad =
            grado && (!inicio.isValid() || dia >= inicio) && (!fin.isValid() || dia <= fin);
        return tipoAlquiler(v, joven, discapacidad);
    };
    const QDate primero(EjercicioFiscal, 1, 1);
    const QDate siguiente(EjercicioFiscal + 1, 1, 1);
    std::vector<QDate> cortes{primero, siguiente};
    for (const QDate& d : {mayor, inicio, fin.isValid() ? fin.addDays(1) : QDate()})
        if (d.isValid() && d > primero && d < siguiente) cortes.push_back(d);
    std::ranges::sort(cortes);
    std::vector<TramoAlquiler> tramos;
    for (std::size_t i = 0; i + 1 < cortes.size(); ++i) {
        const int dias = static_cast<int>(cortes[i].daysTo(cortes[i + 1]));
        if (dias == 0) continue;
        const TipoAlquiler t = tipoDelDia(cortes[i]);
        if (!tramos.empty() && tramos.back().tipo.codigo == t.codigo) tramos.back().dias += dias;
        else tramos.push_back({t, dias});
    }
    return tramos;
}

// The plain items of a row: aids, donations, the cultural subscription, the
// landlord's rents and the furlough aid.
const Traspaso kTraspasosValencia[] = {
    {"AyudasValencia", 1456},
    {"EcologicaValencia", 1457, 2751},
    {"BienesValencia", 1458},
    {"ConservarValencia", 1238},
    {"DonacionLenguaValencia", 1531, 2849},
    {"ConservarSinLimiteValencia", 1239},
    {"AbonoCulturalValencia", 1568},
    {"DonacionesUsoComodatoValencia", 1547},
    {"DedRentasArrendamientoValencia", 1410, 2750},
    {"AyudasERTEValencia", 2700},
};

// The items of one row of Autonomicas17 for one slot, in the order of the
// rules: the family, the dwelling and the rents, then the works, the energy,
// the childcare and the rest; the last ends the call.
class FilaValencia {
public:
    explicit FilaValencia(FilaAutonomica2& fila)
        : f(fila),
          v(f.importes().valencia),
          k(f.contribuyente()),
          e(f.estado()),
          conyugeVivo(k.ConyugeVivo),
          persona(f.persona()),
          conjunta(f.esConjunta()),
          individual(f.modalidad() == Modalidad::Individual),
          share(f.coeficiente()),
          dias(v.diasEjercicio) {}

    void aplicar() {
        hijos();
        partoMultiple();
        contribuyentes();
        ascendientes();
        vivienda();
        viviendaDiscapacidad();
        traspasar(f, kTraspasosValencia);
        conciliacion();
        arrendamiento();
        alquilerActividad();
        obrasMejora();
        renovables();
        guarderia();
        if (no("Aplica2oMasHijosValencia")) c(1742) = 0.5;
        materialEscolar();
        if (si("AplicaMonoParentalValencia")) c(1445) = 1;
        vehiculos();
        despoblamiento();
        intereses();
        if (si("FertilidadValencia")) c(3209) = 1;
        salud();
        deporte();
        cuidador();
        ayudaTemporal();
    }

private:
    Moneda& c(int n) { return f.c(n); }
    Moneda F(const char* columna) const { return f.importe(QString::fromLatin1(columna)); }
    bool positivo(const char* columna) const { return F(columna) > 0; }
    bool si(const char* columna) const { return f.si(QString::fromLatin1(columna)); }
    bool no(const char* columna) const { return f.texto(QString::fromLatin1(columna)) == QLatin1String("No"); }

    // Children and children born.
    void hijos() {
        if (positivo("HijosValencia")) {
            f.sumar(354, F("HijosValencia"));
            c(2702) = f.compartido(F("HijosValencia"));
        }
        if (positivo("HijosNacidos12Valencia")) {
            const Moneda n = ParteDeAmbos(f, v.derechoNacimiento).deLaFila(F("HijosNacidos12Valencia"));
            f.sumar(1537, n);
            c(2703) = n;
        }
    }

    // Multiple birth: shared only between the parents who both have the
    // right; a parent alone keeps it whole (p. 476).
    void partoMultiple() {
        if (si("NacimientoMultipleValencia"))
            c(1510) = deLaPareja(v.partoMultiple, e, f.slot(), v.derechoPartoMultiple);
        else if (c(1510) == 0)
            c(1510) = kMarcaSinParto;
    }

    // Taxpayers aged and disabled.
    void contribuyentes() {
        if (positivo("ContribuyenteValencia")) {
            const Moneda n = F("ContribuyenteValencia");
            f.sumar(355, n > c(187) ? c(187) : n);
            if (n > kContribuyentesMaximo) c(355) = kMarcaContribuyentes;
        }
    }

    // Ascendants (letter "M"), in every slot; those of both spouses are
    // shared only between the spouses who both have the right (p. 488).
    void ascendientes() {
        if (positivo("AscendientesValencia")) {
            const Moneda n = F("AscendientesValencia");
            auto deUno = [&] {
                f.sumar(1417, n);
                c(2705) = 1;
            };
            f.RepartirSegunPerceptores({deUno, deUno, [&] {
                                            c(2705) = 2;
                                            f.sumar(1417, deLaPareja(n, e, f.slot(), v.derechoAscendientes));
                                        }});
        }
    }

    // Habitual dwelling (letter "A"): the joint return leaves it per person.
    void vivienda() {
        if (positivo("ViviendaValencia")) {
            Moneda base = F("ViviendaValencia");
            if (conjunta) {
                f.RepartirMitades(base, [](TotalPersona& t) -> Moneda& {
                    return t.BaseDeduccionPersona(Comunidad::Valencia);
                });
            } else if ((persona == Persona::Declarante && k.EdadDeclarante <= v.edadJoven) ||
                       (persona == Persona::Conyuge && f.EdadConyugeEfectiva() <= v.edadJoven)) {
                if (conyugeVivo) base = f.compartido(base);
                f.sumar(1455, base);
                f.sumar(2739, base);
            }
        }
    }

    // Dwelling adapted for a disability (letter "B").
    void viviendaDiscapacidad() {
        if (positivo("ViviendaDiscapacitadosValencia")) {
            Moneda base = F("ViviendaDiscapacitadosValencia");
            if (conjunta) {
                f.RepartirMitades(base, [](TotalPersona& t) -> Moneda& { return t.ViviendaDiscapacidadPersona; });
                c(2741) = Moneda();
            } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                const bool declarante = persona == Persona::Declarante;
                const int grado = declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
                const bool psiquica = declarante ? k.MinusvaliaPsiquicaDeclarante : k.MinusvaliaPsiquicaConyuge;
                if (conyugeVivo) base = f.compartido(base);
                if (psiquica) c(2741) = 1;
                if (discapacidadVivienda(v, grado, psiquica)) {
                    f.sumar(1147, base);
                    f.sumar(2740, base);
                } else {
                    c(2741) = Moneda();
                }
            } else {
                c(2741) = Moneda();
            }
        }
    }

    // Work-life balance: months of the row, 12 when none are given. It is the
    // mother's; two spouses of one sex who both have the right share a row
    // of both (Manual práctico de Renta 2024, Parte 2, p. 483).
    void conciliacion() {
        if (si("AplicaConciliTrabaValencia")) {
            c(2720) = F("MesesConciliTrabaValencia");
            if (c(2720) == 0) c(2720) = 12;
            const double parte = mismoSexo() ? ParteDeAmbos(f, v.derechoConciliacion).deLaFila() : 1;
            const Moneda importe = Redondear2(c(2720) * v.conciliacionMes * parte);
            c(751) += importe;
            const int b = c(2733) > 0 ? 2736 : 2733;
            if (individual) {
                c(b) = c(2720);
                c(b + 1) = Moneda();
                c(b + 2) = importe;
            }
            for (int m = 1; m <= 12; ++m) {
                if (!(f.importe(QStringLiteral("MesesConciliTrabaValencia%1").arg(m, 2, 10, QLatin1Char('0'))) > 0))
                    continue;
                c(2720 + m) = 100;
                if (individual) c(b + 1) += 100;
            }
        }
    }

    bool mismoSexo() const {
        return conyugeVivo && !k.SexoDeclarante.isEmpty() && k.SexoDeclarante == k.SexoConyuge;
    }

    // Rent of the habitual dwelling.
    void arrendamiento() {
        if (!positivo("ArrendamientoValencia")) return;
        const Moneda renta = f.compartido(F("ArrendamientoValencia"));
        f.sumar(1294, renta);
        f.RegistrarAlquiler(renta);
        // Spouses who live together have one habitual dwelling.
        AnotarPagoDeAmbos(f, 1294, QString(), renta);
        c(1720) = v.porcentajeAlquiler;
        c(1721) = v.limiteAlquiler;
        const bool casados = (k.EstadoCivilDeclarante == EstadoCivil::Casado || k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho) && f.modalidad() == Modalidad::Conjunta;
        int b = 2742;
        if (c(2742) == 0) {
            c(2745) = casados || k.CompensacionConyugesCalculo ? 2 : 0;
        } else {
            b = 2808;
            c(2807) = casados ? 2 : 0;
        }
        c(b) = 2;
        int d = static_cast<int>(F("DiasArrendamientoValencia").d());
        if (d == 0) d = dias;
        c(b + 1) = d;
        AnotarArrendamiento(f, 1294, renta, QString(), 0, d);

        auto propio = [&](int grado, bool psiquica, int edad) {
            const TipoAlquiler t = tipoAlquiler(v, edad <= v.edadJoven, discapacidadVivienda(v, grado, psiquica));
            if (t.codigo == 2) return;
            c(1720) = t.tipo;
            c(1721) = t.limite;
            c(b) = t.codigo;
        };
        // Joint return (letter "C"): rate and limit of each holder, the
        // limit prorated by the days rented and, where the holder's
        // circumstances change in the year, each part's by its days, the
        // rate weighted by them.
        auto dePersona = [&](bool declarante, int diasPersona) {
            std::vector<TramoAlquiler> tramos{{{v.porcentajeAlquiler, v.limiteAlquiler, 2}, dias}};
            if (declarante || k.EdadConyuge > 0) tramos = tramosDelInquilino(v, k, declarante);
            TotalPersona& p = e.TotalesPersona[declarante ? 1 : 2];
            if (tramos.size() == 1) {
                const TipoAlquiler& t = tramos.front().tipo;
                p.PorcentajePersona = t.tipo;
                p.LimiteAlquilerPersona =
                    diasPersona == dias ? t.limite : Redondear2(t.limite * diasPersona / dias);
            } else {
                double tipo = 0;
                Moneda limite;
                for (const TramoAlquiler& t : tramos) {
                    tipo += t.tipo.tipo * t.dias / dias;
                    limite += Redondear2(t.tipo.limite * (static_cast<double>(diasPersona) * t.dias / dias / dias));
                }
                p.PorcentajePersona = Moneda(tipo);
                p.LimiteAlquilerPersona = limite;
            }
            return tramos.back().tipo.codigo;
        };
        if (persona == Persona::Declarante) {
            propio(k.DiscapacidadDeclarante, k.MinusvaliaPsiquicaDeclarante != 0, k.EdadDeclarante);
        } else if (persona == Persona::Conyuge) {
            propio(k.DiscapacidadConyuge, k.MinusvaliaPsiquicaConyuge != 0, k.EdadConyuge);
        } else if (conjunta) {
            alquileresDeLaConjunta(dePersona, b);
        }

        if (f.modalidad() == Modalidad::Conjunta && conyugeVivo && share != 1) {
            c(b + 2) = 2;
        } else {
            c(b + 2) = (k.EstadoCivilDeclarante == EstadoCivil::Soltero || k.EstadoCivilDeclarante == EstadoCivil::Divorciado) || share == 1 ? 1 : 2;
            if (c(b + 2) == 2 && !conjunta && conyugeVivo &&
                ParteDeAmbos(e, f.slot(), v.derechoAlquiler).tomaElTodo())
                c(b + 2) = 1;
            c(1721) = Moneda(c(1721) / c(b + 2));
        }
    }

    // The joint return's rent of each spouse (letter "C"), over every row of
    // it the pass has read so far: his rows, hers and half of each row of
    // both, and the days of each one's rows, at most the year's; so a second
    // row adds to the first instead of taking its place. `dePersona` sets a
    // spouse's rate and limit by those days and answers its detail code.
    template <class DePersona>
    void alquileresDeLaConjunta(const DePersona& dePersona, int b) {
        Moneda alquiler[2];
        int diasDe[2] = {0, 0};
        for (const EstadoCalculo::Arrendamiento& a : e.Arrendamientos[static_cast<std::size_t>(f.slot())]) {
            if (a.casilla != 1294) continue;
            const bool suyo = a.titular == Persona::Declarante, deElla = a.titular == Persona::Conyuge;
            for (int i : {0, 1}) {
                if ((i == 0 && deElla) || (i == 1 && suyo)) continue;
                alquiler[i] += suyo || deElla ? a.importe : Redondear2(a.importe.d() / 2);
                diasDe[i] = std::min(dias, diasDe[i] + a.dias);
            }
        }
        for (int i : {0, 1}) {
            if (diasDe[i] == 0) continue;
            e.TotalesPersona[i + 1].AlquilerPersona = alquiler[i];
            c(b) = dePersona(i == 0, diasDe[i]);
        }
    }

    // Rent of a dwelling tied to an activity (letter "D").
    void alquilerActividad() {
        if (!positivo("AlquilerViviendaActividadValencia")) return;
        const Moneda renta = f.compartido(F("AlquilerViviendaActividadValencia"));
        f.ponerContador(1302);
        int d = static_cast<int>(F("DiasArrendamientoActValencia").d());
        if (d == 0) d = dias;
        if (!f.texto(QStringLiteral("NifPaisResidencia")).trimmed().isEmpty()) c(657) = 1;
        f.sumar(1138, renta);
        f.sumar(2746, renta);
        c(2747) = d;
        c(2748) = conyugeVivo && f.titulares().deAmbosONadie() ? 2 : 1;
        f.ponerContador(2749);
        if (conjunta)
            f.RepartirSegunPerceptores({[&] {
                                            e.TotalesPersona[1].AlquilerActividadPersona() = renta;
                                            c(2748) = 1;
                                        },
                                        [&] {
                                            e.TotalesPersona[2].AlquilerActividadPersona() = renta;
                                            c(2748) = 1;
                                        },
                                        [&] {
                                            e.TotalesPersona[1].AlquilerActividadPersona() = Redondear2(renta.d() / 2);
                                            e.TotalesPersona[2].AlquilerActividadPersona() = Redondear2(renta.d() / 2);
                                        }});
    }

    // Improvement works of the dwelling, and those of the year.
    void obrasMejora() {
        if (positivo("ObrasMejoraValencia")) {
            f.ponerClaveNif(658);
            f.sumarCompartido(659, F("ObrasMejoraValencia"));
        }
        if (positivo("ObrasMejoraEjercicioValencia")) {
            f.ponerClaveNif(1566);
            const Moneda x = f.compartido(F("ObrasMejoraEjercicioValencia"));
            f.sumar(1567, x);
            f.sumar(2821, x);
            c(3249) = c(2821);
            c(2822) = Moneda(share * 100);
        }
    }

    // Renewable energy, by the year of the installation.
    void renovables() {
        if (!positivo("RecursosRenovablesValencia")) return;
        const int anio = static_cast<int>(F("RenovablesEjercicioValencia").d());
        const Moneda x = f.compartido(F("RecursosRenovablesValencia"));
        const bool noHabitual = no("EsHabitualRecursosRenovablesValencia");
        const int p = anio == v.ejercicio ? 2978 : 2814;
        c(p) = 100;
        if (f.titulares().deAmbosONadie()) c(p) = 50;
        if (SolteroViudoODivorciado(k.EstadoCivilDeclarante)) c(p) = 100;
        if (anio == v.ejercicio || anio == 0) {
            const QString referencia = f.texto(QStringLiteral("RefCatastralValencia"));
            const bool catastro = !referencia.trimmed().isEmpty();
            f.sumar(2976, x);
            f.sumar(2974, x);
            c(2977) = noHabitual ? 2 : 1;
            AnotarPagoDeAmbos(f, 2974, referencia, x, noHabitual ? 2 : 1);
            if (catastro) f.ponerContador(2979);
            else c(2969) = 1;
            f.sumar(3424, x);
            const int primera = c(3419) == 0 ? 3417 : 3421;
            c(primera + 2) = x;
            if (catastro) f.ponerContador(primera);
            else c(primera + 1) = 1;
        } else if (anio == v.ejercicio - 1) {
            f.sumar(2980, x);
            c(2814) = Moneda();
        } else if (anio == v.ejercicio - 2 || anio == v.ejercicio - 3) {
            c(anio == v.ejercicio - 2 ? 2815 : 2982) = x;
            f.sumar(2970, x);
            c(2983) = noHabitual ? 2 : 1;
        } else if (anio == v.ejercicio - 4) {
            c(2981) = x;
            f.sumar(2967, x);
        }
    }

    // Nursery: the limit of each child the row names (one when it names
    // none), by the days and by the income factor that an earlier pass left
    // for the slot's person, noted with what the slot paid for the child
    // (the preliminary step meets the child's limit over both spouses'
    // rows). A row that names one child, by «NIF» or as the only child under
    // three of the family data, is that child's; "hijos" is the parent's
    // own, so a child who gives this spouse no minimum gives nothing.
    void guarderia() {
        if (!positivo("GuarderiaValencia")) return;
        const int b = c(2713) != 0 ? 2716 : 2712;
        c(b) = 2;
        if (!conyugeVivo || (individual && !k.CompensacionConyugesCalculo)) c(b) = Moneda();
        const double hijos = std::max(F("NumeroHijosGuarderiaValencia").d(), 1.0);
        double limite = v.limiteGuarderia.d() * hijos;
        const int hijo = hijos == 1 ? HijoDeLaFila(f, [&](const EstadoCalculo::DescendienteConMinimo& d) {
            return d.edad < v.edadGuarderia;
        })
                                    : 0;
        const Moneda diasGuarderia = F("DiasGuarderiaValencia");
        if (diasGuarderia > 0) {
            c(b + 1) = diasGuarderia;
            const double proporcion = Moneda(diasGuarderia / dias).d();
            limite = Redondear2(limite * proporcion).d();
        } else {
            // "Si a lo largo del año el hijo o acogido deja de ser menor de
            // tres años el límite de esta deducción se prorrateará por el
            // número de días del período impositivo en que este haya sido
            // menor de tres años", and so for a child born in the year (art.
            // 4.Uno.e Ley 13/1997): the days of the row's child.
            const double parte = hijo > 0 ? ParteDelAnioMenorDe(e, v.derechoGuarderia, hijo, v.menorGuarderia) : 1;
            c(b + 1) = Redondear2(parte * dias);
            if (parte != 1) limite = Redondear2(limite * parte).d();
        }
        const int registro = conjunta ? 0 : persona == Persona::Declarante ? 1 : persona == Persona::Conyuge ? 2 : -1;
        if (registro >= 0 && e.TotalesPersona[registro].CoeficienteRentaValencia != 0)
            limite = Redondear2(e.TotalesPersona[registro].CoeficienteRentaValencia * limite).d();
        const bool sinMinimo = ParteDeAmbos(f, v.derechoGuarderia, hijo).nada();
        Moneda gasto = sinMinimo ? Moneda() : f.compartido(F("GuarderiaValencia"));
        c(b + 2) = gasto;
        c(b + 3) = share == 0.5 ? 2 : 1;
        gasto = Redondear2(gasto * v.porcentajeGuarderia);
        const QString objeto =
            hijo > 0 ? ObjetoHijo(hijo) : QStringLiteral("FILA%1").arg(f.contador().d(), 0, 'f', 0);
        AnotarPagoDeAmbos(f, 1608, objeto, gasto, 0, Moneda(limite));
    }

    // School material: the row's children and the days its holders were
    // unemployed (the whole year when it types none), noted by its holders
    // and the child it names (MaterialEscolarValencia), for the final rules
    // to count the children once and the days of both parents. "Que los
    // hijos o acogidos den derecho a la aplicación del correspondiente mínimo
    // por descendientes": a row of one child, the only one of the family
    // data, gives a spouse to whom he gives none nothing.
    void materialEscolar() {
        if (!positivo("HijosMaterialEscolarValencia")) return;
        const Moneda hijos = F("HijosMaterialEscolarValencia");
        const int hijo = hijos == 1 ? HijoDeLaFila(f) : 0;
        if (ParteDeAmbos(f, v.derechoMaterialEscolar, hijo).nada()) return;
        const int d = static_cast<int>(F("DiasParoMaterialEscolarValencia").d());
        const TitularesFila t = f.titulares();
        const QString titulares = t.deUnConyuge() ? t.letras() : QStringLiteral("DC");
        AnotarPagoDeAmbos(f, 734, titulares + QLatin1Char('|') + ObjetoHijo(hijo), hijos, 0, Moneda(d == 0 ? dias : d));
    }

    // Electric vehicles, by kind.
    void vehiculos() {
        if (!positivo("TipoVehiculoElectricoValencia")) return;
        const Moneda importe = f.compartido(F("ElectrificacionBicisValencia"));
        c(2922) = conyugeVivo && f.titulares().deAmbosONadie() ? 2 : 1;
        const int casillas[] = {2701, 2918, 2919, 2920, 2921};
        const int tipo = static_cast<int>(F("TipoVehiculoElectricoValencia").d());
        if (tipo >= 1 && tipo <= 5) c(casillas[tipo - 1]) += importe;
    }

    // Depopulated municipality; the final stage raises it by the slot's
    // descendants.
    void despoblamiento() {
        if (si("DespoblamientoValencia")) {
            c(3027) = 1;
            c(3028) = v.despoblamiento;
        }
    }

    // Loan interest: the days from a loan of the year before to its end.
    void intereses() {
        if (!(positivo("InteresesEjercicioValencia") && positivo("InteresesAnteriorValencia"))) return;
        c(3187) = f.compartido(F("InteresesEjercicioValencia"));
        c(3188) = f.compartido(F("InteresesAnteriorValencia"));
        if (!f.texto(kFechaPrestamo).trimmed().isEmpty()) {
            const QDate fecha = fechaPrestamo(f);
            if (fecha.year() == v.ejercicioPrestamo) {
                c(3211) = static_cast<int>(fecha.daysTo(QDate(v.ejercicioPrestamo, 12, 31)));
                f.ponerContador(3212);
            }
        }
    }

    // Health expenses by type (letter "O"); a type outside 1 to 5 stores
    // nothing. The expense of a row of both spouses goes whole to the one
    // who has the right when the other has not (p. 544).
    void salud() {
        if (!positivo("GastoSaludValencia")) return;
        c(3299) = si("AplicaMonoParentalValencia") || k.CategoriaFamiliaNumerosaCalculo > 0 ? 1 : 2;
        const QString tipoTexto = LetraDeValor(f.texto(QStringLiteral("TipoGastoSaludValencia")));
        const int tipo = tipoTexto.isEmpty() ? 0 : tipoTexto[0].digitValue();
        if (tipo >= 1 && tipo <= 5) {
            if (conjunta)
                f.RepartirMitades(F("GastoSaludValencia"),
                                  [tipo](TotalPersona& t) -> Moneda& { return t.GastosSaludPersona[tipo]; });
            else
                f.sumar(3293 + tipo, ParteDeAmbos(f, v.derechoSalud).deLaFila(F("GastoSaludValencia")));
        }
    }

    // Sport (letter "P") and its two detail pairs.
    void deporte() {
        if (!positivo("DeporteValencia")) return;
        const Moneda s = f.compartido(F("DeporteValencia"));
        const Moneda w = F("DeporteValencia");
        f.sumar(3301, s);
        if (conjunta) f.RepartirMitades(w, [](TotalPersona& t) -> Moneda& { return t.GastosDeportePersona; });
        if (c(3518) == 0) {
            f.ponerContador(3518);
            c(3519) = s;
        } else {
            f.ponerContador(3520);
            c(3521) += s;
        }
        c(3516) += s;
        int h = codigoPersonaDetalle(f.primerPerceptor());
        if (f.modalidad() != Modalidad::Conjunta) h = 2;
        const int primera = c(3506) == 0 || c(3506) == h ? 3506 : 3511;
        c(primera) = h;
        if (c(primera + 1) == 0) {
            f.ponerContador(primera + 1);
            c(primera + 2) = w;
        } else {
            f.ponerContador(primera + 3);
            c(primera + 4) = w;
        }
    }

    // Carer's social security.
    void cuidador() {
        if (positivo("ImporteSSValencia")) {
            f.sumarCompartido(3342, F("ImporteSSValencia"));
            f.ponerClaveNif(3343);
        }
    }

    // Repairs after the DANA: each holder's share of what was paid, and the
    // number of holders.
    void ayudaTemporal() {
        if (!positivo("TemporalDANAValencia")) return;
        if (conyugeVivo || k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho) c(3523) = 2;
        if (SolteroViudoODivorciado(k.EstadoCivilDeclarante) || f.titulares().deUnConyuge())
            c(3523) = 1;
        if (e.esConjunta(f.slot())) c(3523) = 1;
        if (c(3523) == 0) c(3523) = 2;
        f.sumarCompartido(3522, F("TemporalDANAValencia"));
    }

    FilaAutonomica2& f;
    const DeduccionesValencia& v;
    const ContextoContribuyente& k;
    EstadoCalculo& e;
    const bool conyugeVivo;
    const TitularDeclaracion persona;
    const bool conjunta;
    const bool individual;  // the modality of the calculation is "I"
    const double share;
    const int dias;
};

void filaValencia(FilaAutonomica2& f) { FilaValencia(f).aplicar(); }

// ---------------------------------------------------------------------------
// Preliminary step and final stage.

// An income factor: 1 below `desde`, tapered over `tramo` from a cent below
// it, 0 from `hasta`. A slot that is neither individual nor joint gets 0.
double factorRenta(const LiquidacionAutonomica& l, Moneda renta, const DeduccionesValencia::Renta& hasta,
                   const DeduccionesValencia::Renta& desde, Moneda tramo) {
    if (!l.RentaPorDebajo(renta, hasta.individual, hasta.conjunta)) return 0;
    if (l.RentaPorDebajo(renta, desde.individual, desde.conjunta)) return 1;
    const Moneda inicio = (l.esConjunta() ? desde.conjunta : desde.individual) - Moneda(0.01);
    return 1 - (renta - inicio).d() / tramo.d();
}

bool individualOConjunta(const LiquidacionAutonomica& l, bool& conjunta) {
    conjunta = l.esConjunta();
    return l.estado().hayDeclaracion(l.slot());
}

// Scale Q of the ecological and heritage items and of the language donations.
Moneda escala(const DeduccionesValencia& v, Moneda x) {
    if (x > v.escalaTramo) return v.escalaCuota + Redondear2((x - v.escalaTramo) * v.escalaPorcentajeResto);
    return Redondear2(x * v.escalaPorcentaje);
}

// School material (Ley 13/1997, art. 4.Uno.v): 110 a child "por el número de
// días del periodo impositivo en los que se cumpla el requisito de que el
// contribuyente se encuentre en situación de desempleo", and "cuando los
// padres o acogedores, que vivan juntos, cumplan dicho requisito, se tendrá
// en cuenta la suma de los días de ambos, con el límite del periodo
// impositivo". The rows of the slot and, in a spouse's own return, those of
// the other spouse's (a child they name giving this one the minimum): each
// holder's rows count his children and his days (the most of them), the
// parents' children once (the most either counts) and their days added.
struct MaterialEscolarValencia {
    Moneda hijos;
    double dias = 0;
    int hijo = 0;  // the one child the rows name, 0 none or several
};

MaterialEscolarValencia materialEscolarDeLosPadres(const LiquidacionAutonomica& l, double diasPeriodo) {
    const EstadoCalculo& e = l.estado();
    const Persona persona = e.personaSlot(l.slot()) == Persona::Conyuge ? Persona::Conyuge : Persona::Declarante;
    // Each holder's children and days, the most either return noted: a row
    // of both spouses is in both.
    std::map<QString, MaterialEscolarValencia> porTitulares;
    std::set<int> nombrados;
    auto leer = [&](int slot) {
        std::map<QString, MaterialEscolarValencia> delSlot;
        for (const EstadoCalculo::PagoDeAmbos& p : e.PagosDeAmbos[static_cast<std::size_t>(slot)]) {
            if (p.casilla != 734) continue;
            const int hijo = HijoDelObjeto(p.objeto.section(QLatin1Char('|'), 1));
            if (slot != l.slot() && hijo > 0 && !DaMinimo(e, persona, hijo)) continue;
            nombrados.insert(hijo);
            MaterialEscolarValencia& m = delSlot[p.objeto.section(QLatin1Char('|'), 0, 0)];
            m.hijos += p.importe;
            m.dias = std::max(m.dias, p.limite.d());
        }
        for (const auto& [titulares, m] : delSlot) {
            MaterialEscolarValencia& x = porTitulares[titulares];
            x.hijos = std::max(x.hijos, m.hijos);
            x.dias = std::max(x.dias, m.dias);
        }
    };
    leer(l.slot());
    if (const int otro = SlotQueComparte(e, l.slot()); otro >= 0) leer(otro);
    MaterialEscolarValencia padres;
    for (const auto& [titulares, m] : porTitulares) {
        padres.hijos = std::max(padres.hijos, m.hijos);
        padres.dias += m.dias;
    }
    padres.dias = std::min(padres.dias, diasPeriodo);
    if (nombrados.size() == 1) padres.hijo = *nombrados.begin();
    return padres;
}

// CalcularAutonomiasPrevio for community 17: the income limits and tapers of
// the return, the shared limit of the donations, the caps of the family,
// health and sport items.
class PrevioValencia : EtapaComunidad {
public:
    explicit PrevioValencia(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          v(l.importes().valencia),
          k(l.contribuyente()),
          e(l.estado()),
          persona(l.persona()),
          conyugeVivo(k.ConyugeVivo),
          d(e.TotalesPersona[1]),
          s(e.TotalesPersona[2]),
          renta(c(125) + c(38)) {
        const bool conocida = individualOConjunta(l, conjunta);
        f1 = conocida ? factorRenta(l, renta, v.hastaF1, v.desdeF1, v.tramo) : 0;
        f2 = conocida ? factorRenta(l, renta, v.hastaF2, v.desdeF2, v.tramo) : 0;
    }

    void calcular() {
        guarderia();
        vivienda();
        escalasYArrendamiento();
        donativos();
        materialEscolar();
        if (c(2700) > 0 && c(32) > 0) c(1379) = Redondear2(c(2700) * (c(173) + c(1132)).d());
        cuidador();
        vehiculos();
        fertilidad();
        intereses();
        salud();
        deporte();
    }

private:
    // School material: 110 a child by the parents' days, the whole in the
    // joint return; "Cuando dos contribuyentes declarantes tengan derecho a
    // la aplicación de esta deducción, su importe se prorrateará entre ellos
    // por partes iguales", whoever's rows tell it; a child the rows name
    // gives the right only to a parent he gives the minimum to.
    void materialEscolar() {
        const MaterialEscolarValencia padres = materialEscolarDeLosPadres(l, static_cast<double>(v.diasEjercicio));
        if (!(padres.hijos > 0)) return;
        const double parte = ParteDeAmbos(l, v.derechoMaterialEscolar, padres.hijo).parte();
        c(733) = Moneda(padres.dias);
        c(734) = Redondear2(v.materialEscolar.d() * padres.hijos.d() * padres.dias /
                            static_cast<double>(v.diasEjercicio) * parte);
        c(conyugeVivo ? 2752 : 2754) = padres.hijos;
        if (conyugeVivo) c(2753) = parte == 1 ? 1 : 2;
    }

    void porcentaje(int n, double p) { c(n) = Redondear2(c(n) * p); }

    // Nursery (box 1608): 15 % of what the slot paid for each child, within
    // the child's limit, which "Cuando dos contribuyentes declarantes tengan
    // derecho a la aplicación de esta deducción por un mismo hijo" is
    // prorated "entre ellos por partes iguales" (art. 4.Uno.e Ley 13/1997):
    // a spouse's own return whose spouse has the right and paid for the same
    // child takes half of it; the joint return the child's limit once.
    void guarderia() {
        const ParteDeAmbos parte(l, v.derechoGuarderia);
        Moneda deduccion;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 1608))
            deduccion += minimo(p.importe, p.otro > 0 ? Redondear2(p.limite * parte.parte()) : p.limite);
        c(1608) = deduccion;
    }

    // Dwelling: the joint return from the amounts the rows left per person.
    void vivienda() {
        if (!conjunta) {
            l.limitar(1456, v.ayudasVivienda);
            if (renta <= v.rentaVivienda.individual) {
                porcentaje(1455, v.porcentajeVivienda);
                porcentaje(1147, v.porcentajeVivienda);
            } else {
                c(1455) = c(1147) = Moneda();
            }
        } else {
            // 112 for each taxpayer who put an aid of his own into the
            // dwelling (Manual práctico de Renta 2024, Parte 2, p. 498).
            Moneda ayudas;
            for (const Moneda parte : PartesPorContribuyente(e, l.slot(), 1456)) ayudas += minimo(parte, v.ayudasVivienda);
            c(1456) = ayudas;
            c(1455) = c(1147) = Moneda();
            if (renta <= v.rentaVivienda.conjunta) {
                if (k.EdadDeclarante < v.edadViviendaJoven) {
                    c(2739) = d.BaseDeduccionPersona(Comunidad::Valencia);
                    c(1455) = Redondear2(d.BaseDeduccionPersona(Comunidad::Valencia) * v.porcentajeVivienda);
                }
                if (discapacidadVivienda(v, k.DiscapacidadDeclarante, k.MinusvaliaPsiquicaDeclarante))
                    c(1147) = Redondear2(d.ViviendaDiscapacidadPersona * v.porcentajeVivienda);
                const int edadConyuge = k.EdadConyuge == 0 || !conyugeVivo ? kEdadSinConyuge : k.EdadConyuge;
                if (edadConyuge < v.edadViviendaJoven) {
                    c(2739) += s.BaseDeduccionPersona(Comunidad::Valencia);
                    c(1455) += Redondear2(s.BaseDeduccionPersona(Comunidad::Valencia) * v.porcentajeVivienda);
                }
                if (discapacidadVivienda(v, k.DiscapacidadConyuge, k.MinusvaliaPsiquicaConyuge))
                    c(1147) += Redondear2(s.ViviendaDiscapacidadPersona * v.porcentajeVivienda);
            }
        }
        if (c(1456) > 0) c(2847) = 1;
    }

    // The ecological and heritage items on scale Q; the landlord's rents.
    void escalasYArrendamiento() {
        c(1457) = escala(v, c(1457));
        c(1458) = escala(v, c(1458));
        l.limitar(1410, v.maximaArrendamiento);
        porcentaje(1410, v.porcentajeArrendamiento);
    }

    // The donation items share one limit, taken in this order. The language,
    // the conservation donations and the owners' conservation take 20 % of
    // their first 150 and 25 % of the rest; the other cultural ends 25 %, or
    // the same scale for a taxpayer with the state deduction for donations
    // to the entities of Ley 49/2002 (boxes 257 and 835; not the 10 % of the
    // other foundations, box 832: art. 4.Uno.s Ley 13/1997)
    // (Manual práctico de Renta 2024, Parte 2, pp. 511 to 514 and 519).
    void donativos() {
        Moneda limite = std::max(Redondear2(c(167) * v.limiteDonativos), Moneda());
        for (int n : {1531, 1238, 1239}) {
            l.limitar(n, limite);
            limite -= c(n);
            c(n) = escala(v, c(n));
        }
        l.limitar(1547, limite);
        if (c(257) > 0 || c(835) > 0) c(1547) = escala(v, c(1547));
        else porcentaje(1547, v.porcentajeDonativos);
    }

    // Carer's social security, capped by the members it cares for. The
    // limits of a person cared for by both spouses are halved only when both
    // employ a carer and file a return ("el prorrateo del límite solo
    // procederá si dos contribuyentes han contratado"), and the joint return
    // keeps them whole ("se aplicarán en idéntica cuantía en la tributación
    // conjunta"):
    // Manual práctico de Renta 2024, Parte 2, pp. 490 and 491.
    void cuidador() {
        if (c(3342) > 0) {
            double a = 0, b = 0;
            if (c(3345) > 0) {
                a = (c(3345) == 1 ? v.cuidadorA1 : v.cuidadorAVarios).d();
                c(3348) = 2;
                if (SolteroViudoODivorciado(k.EstadoCivilDeclarante)) {
                    c(3348) = 1;
                    a = v.cuidadorAVarios.d();
                }
            }
            if (c(3346) > 0) b = (c(3346) == 1 ? v.cuidadorB1 : v.cuidadorBVarios).d();
            c(3344) = Redondear2(cuotasDeLosMeses() * v.porcentajeCuidador);
            const double parte = parteDelLimiteCuidador();
            if (c(3347) > 1) a = Redondear2(a * parte).d();
            if (c(3349) > 1) b = Redondear2(b * parte).d();
            l.limitar(3344, Redondear2((a + b) * f1));
        } else {
            for (int n = 3345; n <= 3349; ++n) c(n) = Moneda();
        }
    }

    // The contributions of the months on whose last day the carer cares for
    // a person who gives the right: "El porcentaje del 50 por 100 se
    // aplicará sobre el importe de las cuotas satisfechas en los meses en
    // cuyo último día se cumplan los siguientes requisitos" (art. 4.Uno.i
    // Ley 13/1997), a descendant younger than five in each month's
    // (EstadoCalculo::MesesCuidadorValencia), the year's contributions
    // spread evenly over its months; an ascendant, read at 31 December, every
    // month.
    Moneda cuotasDeLosMeses() {
        if (c(3346) > 0) return c(3342);
        const int meses = std::popcount(static_cast<unsigned>(e.MesesCuidadorValencia[static_cast<std::size_t>(l.slot())]));
        return meses >= 12 ? c(3342) : Redondear2(c(3342) * meses / 12);
    }

    // The part of a limit of a person cared for by both that a spouse's own
    // return takes: half when the other spouse's own return holds a carer's
    // contributions too, none when this spouse files no return.
    double parteDelLimiteCuidador() const {
        const int otro = SlotDelOtroConyuge(e, l.slot());
        return ParteDeAmbos::SegunElOtro(e, l.slot(), otro >= 0 && e.Casillas(3342, otro) > 0).parte();
    }

    // Electric vehicles into box 1875. The maximum base of a vehicle of both
    // spouses is divided between them in their own returns when both have
    // the right (Manual práctico de Renta 2024, Parte 2, p. 533).
    void vehiculos() {
        const double parte = c(2922) == 2 ? ParteDeAmbos(l, v.derechoVehiculo).deLaPareja() : 1;
        const std::pair<int, Moneda> bases[] = {{2701, v.vehiculo2701},
                                                {2918, v.vehiculo2918},
                                                {2919, v.vehiculo2919},
                                                {2920, v.vehiculo2920},
                                                {2921, v.vehiculo2921}};
        for (const auto& [casilla, base] : bases) {
            if (!(c(casilla) > 0)) continue;
            const Moneda maxima = Redondear2(base * f1 * parte);
            for (const Moneda parte : PartesPorContribuyente(e, l.slot(), casilla))
                c(1875) += Redondear2(minimo(maxima, parte) * v.porcentajeVehiculo);
        }
        if (c(1875) == 0) c(2922) = Moneda();
    }

    // Fertility treatment of a woman of the slot.
    void fertilidad() {
        const bool mujerD = k.SexoDeclarante == QLatin1String("M");
        const bool mujerC = k.SexoConyuge == QLatin1String("M");
        const bool slot = (persona.conjunta() && (mujerD || mujerC)) || (persona == Persona::Declarante && mujerD) ||
                          (persona == Persona::Conyuge && mujerC);
        auto enEdad = [&](int edad) { return edad >= v.edadFertilidadDesde && edad <= v.edadFertilidadHasta; };
        const bool edad = (mujerD && enEdad(k.EdadDeclarante)) || (mujerC && enEdad(k.EdadConyuge));
        c(3209) = c(3209) > 0 && slot && edad ? v.fertilidad : Moneda();
    }

    // Loan interest, prorated by the days of a loan of the year before; the
    // income taper falls on its limit of 100 (Manual práctico de Renta 2024,
    // Parte 2, pp. 521 and 522).
    void intereses() {
        if (c(3187) > 0 && c(827) == 0) {
            Moneda p = c(3187);
            if (c(3211) > 0) p = minimo(c(3187), Redondear2(c(3187) * c(3211).d() / v.diasInteres));
            p = std::max(p - c(3188), Moneda());
            c(3210) = minimo(Redondear2(p * v.porcentajeInteres), Redondear2(v.maximaInteres * f1));
        }
    }

    // Health expenses into box 3300.
    void salud() {
        const Moneda maximaTipo12 = Redondear2((c(3299) == 1 ? v.maximaSaludMonoparental : v.maximaSalud) * f2);
        const Moneda maximaTipo34 = Redondear2(v.maximaSaludPorcentual * f2);
        const Moneda maximaTipo5 = Redondear2(v.maximaSaludOtros * f2);
        auto porcentual = [&](Moneda g) { return Redondear2(g * v.porcentajeSalud); };
        auto gasto = [&](int tipo, Moneda g) {
            if (!(g > 0)) return;
            if (tipo <= 2) c(3300) += minimo(g, maximaTipo12);
            else c(3300) += minimo(porcentual(g), tipo == 5 ? maximaTipo5 : maximaTipo34);
        };
        if (persona.conjunta()) {
            for (TotalPersona* t : {&d, &s})
                for (int tipo = 1; tipo <= 5; ++tipo) {
                    const Moneda g = t->GastosSaludPersona[tipo];
                    if (!(g > 0)) continue;
                    c(3293 + tipo) += g;
                    gasto(tipo, g);
                }
        } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
            for (int tipo = 1; tipo <= 5; ++tipo) gasto(tipo, c(3293 + tipo));
        }
    }

    // Sport into box 3302.
    void deporte() {
        if (c(3301) > 0) {
            d.BaseDeduccionPersona(Comunidad::Valencia) = c(3508) + c(3510);
            s.BaseDeduccionPersona(Comunidad::Valencia) = c(3513) + c(3515);
            auto tipo = [&](int edad, int grado) {
                if (edad > v.edadDeporteMuyMayor || grado > v.discapacidadDeporteGrave)
                    return v.porcentajeDeporteMuyMayor;
                if (edad > v.edadDeporteMayor || grado > v.discapacidadDeporte) return v.porcentajeDeporteMayor;
                return v.porcentajeDeporte;
            };
            const double tipoD = tipo(k.EdadDeclarante, k.DiscapacidadDeclarante);
            const double tipoC = tipo(k.EdadConyuge, k.DiscapacidadConyuge);
            const Moneda maxima = Redondear2(v.maximaDeporte * f2);
            if (persona.conjunta()) {
                c(3302) += minimo(maxima, Redondear2(d.GastosDeportePersona * tipoD));
                c(3302) += minimo(maxima, Redondear2(s.GastosDeportePersona * tipoC));
            } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                c(3302) += minimo(maxima, Redondear2(c(3301) * (persona == Persona::Declarante ? tipoD : tipoC)));
            }
            c(3517) = c(3302);
        }
        if (c(3302) == 0)
            for (int n = 3506; n <= 3516; ++n) c(n) = Moneda();
    }

    const DeduccionesValencia& v;
    const ContextoContribuyente& k;
    EstadoCalculo& e;
    const TitularDeclaracion persona;
    const bool conyugeVivo;
    TotalPersona& d;
    TotalPersona& s;
    const Moneda renta;
    bool conjunta = false;
    double f1 = 0, f2 = 0;  // the income factors F1 and F2
};

void previoValencia(LiquidacionAutonomica& l) { PrevioValencia(l).calcular(); }

// The quota left for an item: box 48 less what the state and the earlier
// regional items took, every Valencian deduction among them (the landlord's,
// the furlough aid's and the carer's too: Manual práctico de Renta 2024,
// Parte 2, p. 520), 0 when negative.
Moneda cuotaRestanteValencia(LiquidacionAutonomica& l, std::initializer_list<int> ademas = {}) {
    static const int kTomadas[] = {1183, 1192, 1195, 1113, 76,   74,   1198, 502,  1453, 1510, 1511, 1441,
                                   1608, 751,  1454, 1417, 734,  1455, 1147, 1456, 1294, 1138, 1457, 1458,
                                   1238, 1239, 1531, 1742, 659,  1567, 1547, 1568, 1607, 1875, 3028, 3209,
                                   3210, 3300, 3302, 1410, 1379, 3344};
    Moneda q = l.c(48);
    for (int n : kTomadas) q -= l.c(n);
    for (int n : ademas) q -= l.c(n);
    return std::max(q, Moneda());
}

// CalcularAutonomiasGeneral for community 17, after the clearing: first the
// family items, the income factor and the rents; then the income-limited
// items, the wealth exemption and the items limited by the quota.
class FinalValencia : EtapaComunidad {
public:
    explicit FinalValencia(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          v(l.importes().valencia),
          k(l.contribuyente()),
          e(l.estado()),
          persona(l.persona()),
          conjunta(l.esConjunta()),
          individual(!conjunta),
          conyugeVivo(k.ConyugeVivo),
          casados(k.EstadoCivilDeclarante == EstadoCivil::Casado || k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho),
          repetida((e.PeticionesRepeticion.Contador == 1 && persona == Persona::Declarante) ||
                   (e.PeticionesRepeticion.Contador == 2 && persona == Persona::Conyuge)),
          renta(c(125) + c(38)),
          dias(v.diasEjercicio),
          r1(e.TotalesPersona[1]),
          r2(e.TotalesPersona[2]) {}

    void calcular() {
        nacimientos();
        partoMultiple();
        adopciones();
        contribuyentesDiscapacidad();
        familiaNumerosa();
        conciliacion();
        calcularFI();
        alquileres();

        if (pasaFI()) {
            mejoraVivienda();
            obrasEjercicio();
            guarderia();
            ascendientes();
            segundoNacimiento();
        } else {
            sinLimiteDeRenta();
        }
        aplicarFI();
        cuidadorOIncompatibles();
        despoblamiento();
        limpiarDetalle();
        exentoPatrimonio();
        renovablesAnteriores();
        viviendaOAyudas();
        abonoCultural();
        rentaReducida();
        renovablesRecientes();
        ayudaTemporal();
    }

private:
    bool pasaFI() const { return l.RentaPorDebajo(renta, v.hastaFI.individual, v.hastaFI.conjunta); }
    double parteNacimiento() const { return ParteDeAmbos(l, v.derechoNacimiento).deLaPareja(); }
    Moneda porFI(Moneda m) const { return fi != 1 ? Redondear2(m * fi) : m; }
    Moneda prorrata(Moneda m, Moneda d) const { return d != dias ? Redondear2(m * d.d() / dias) : m; }
    // An individual limit: half the joint one, whole when the other
    // spouse's return has none of it.
    Moneda limiteIndividual(Moneda conjunto, Moneda delDeclarante, Moneda delConyuge) const {
        if (conjunta) return conjunto;
        if ((persona == Persona::Declarante && delConyuge == 0) || (persona == Persona::Conyuge && delDeclarante == 0))
            return conjunto;
        return Moneda(conjunto.d() / 2);
    }

    // Births of the year: from the rows, else from the family data. The
    // amount is shared equally only when more than one taxpayer has the right
    // (Ley 13/1997, art. 4.Uno.a; Manual práctico de Renta 2024, Parte 2,
    // p. 474): halved in a spouse's individual return unless the other
    // spouse's base leaves the deduction to this one, never for a parent
    // alone.
    void nacimientos() {
        if (c(354) > 0) {
            c(2704) = 1;
            c(1453) = Redondear2(v.nacimiento * c(354));
            if (c(354) != 0.5) c(1453) = Redondear2(c(1453) * parteNacimiento());
            if (k.PartoMultiple) {
                c(2702) = c(354);
                if (casados) c(2704) = 2;
            }
        } else if (c(1467) > 0) {
            if (c(2702) == 0) c(2702) = c(1467);
            Moneda a = Redondear2(v.nacimiento * c(1467));
            if (repetida) {
                a = 2 * a;
                if (individual && conyugeVivo) c(2702) = 2 * c(1467);
            } else if (individual && conyugeVivo) {
                // The family stage counted half of each child of the couple.
                a = Redondear2(2 * parteNacimiento() * a.d());
            }
            c(1453) += a;
            if ((conjunta || !conyugeVivo) && c(2704) == 0) c(2704) = 1;
        }
    }

    // Multiple birth: the rows' marker of none becomes 0; twins of the family
    // data give it shared as the rows do (p. 476).
    void partoMultiple() {
        if (c(1510) == kMarcaSinParto) {
            c(1510) = Moneda();
        } else if (c(1510) == 0 && k.PartoMultiple) {
            c(1510) = deLaPareja(v.partoMultiple, e, l.slot(), v.derechoPartoMultiple);
        }
        if (c(1510) > 0) {
            c(2707) = 1;
            if (c(2708) == 0) c(2708) = conyugeVivo ? 2 : 1;
        } else {
            c(2708) = Moneda();
        }
    }

    // Children born or adopted with a disability (p. 477): 246 for the only
    // one, 303 for each who has a brother or sister with a disability, the
    // others of the year among them; "cuando ambos progenitores o adoptantes
    // tengan derecho ... su importe se prorrateará por partes iguales" (p.
    // 478): whole to the only parent with the right.
    void adopciones() {
        if (c(1511) > 0) {
            c(2711) = 2;
            const Moneda n = c(1511);
            const Moneda cuenta = casados ? Moneda(n.d() / 2) : n;
            if (casados) c(2711) = 1;
            Moneda importe;
            if (c(1299) - n != 0) {
                c(2710) = cuenta;
                importe = Redondear2(v.adopcion * n);
            } else {
                c(2709) = cuenta;
                importe = n > 1 ? Redondear2(v.adopcion * n) : v.adopcionPrimera;
            }
            c(1511) = deLaPareja(importe, e, l.slot(), v.derechoHijoDiscapacidad);
        }
    }

    // Taxpayers aged or disabled.
    void contribuyentesDiscapacidad() {
        if (c(355) > 999) c(355) = Moneda();
        c(1454) = Moneda(v.discapacidadContribuyente * c(355));
        if (c(1454) > 0) c(2816) = 1;
    }

    // Large family and single parent (box 1441): the large-family title of
    // the taxpayer's screen held on 31 December gives it by itself, a
    // single-parent family the rows' mark (Ley 13/1997, art. 4.Uno.d; Manual
    // práctico de Renta 2024, Parte 2, p. 479).
    void familiaNumerosa() {
        const int grado = k.FamiliaNumerosaAlDevengo ? k.CategoriaFamiliaNumerosaCalculo : 0;
        const bool unoAlEntrar = c(1441) == 1;
        int categoria = grado;
        if (!conyugeVivo && c(184) > 0 && grado == 0) categoria = c(184) > 2 || c(1143) > 0 ? 2 : 1;
        double importe = 0;
        if (grado == 1) {
            importe = v.familiaGeneral.d();
        } else if (grado == 2) {
            importe = v.familiaEspecial.d();
            familiaEspecial = true;
        } else if (c(1445) > 0) {
            if (categoria == 1) {
                importe = v.familiaGeneral.d();
                c(2487) = 1;
            } else if (categoria == 2) {
                importe = v.familiaEspecial.d();
                c(2488) = 1;
                familiaEspecial = true;
            }
        }
        // The special category has its own limits and taper (p. 480): FL
        // takes the place of the income factor.
        if (familiaEspecial) {
            if (!l.RentaPorDebajo(renta, v.hastaEspecial.individual, v.hastaEspecial.conjunta)) {
                importe = 0;
            } else if (!l.RentaPorDebajo(renta, v.desdeEspecial.individual, v.desdeEspecial.conjunta)) {
                const Moneda inicio = (conjunta ? v.desdeEspecial.conjunta : v.desdeEspecial.individual) - Moneda(0.01);
                fl = 1 - (renta - inicio).d() / v.tramoEspecial.d();
            }
        }
        const Moneda copia0 = e.TotalesPersona[0].CopiaCasilla1441();
        const Moneda copia1 = r1.CopiaCasilla1441();
        const Moneda copia2 = r2.CopiaCasilla1441();
        double p = 1;
        if (individual && conyugeVivo) {
            // Prorated among the declarants it lives with (art. 4.Uno.d Ley
            // 13/1997).
            const ParteDeAmbos parte(l, v.derechoFamiliaNumerosa);
            p = parte.mitad() && TotalesDelOtroConyuge(e, l.slot()).Casilla1441 == 0 ? 1 : parte.parte();
        } else if (l.modalidad() == Modalidad::Conjunta) {
            p = 0.5;
            if (copia1 != 0 || copia2 != 0 || (!conyugeVivo && copia0 > 0)) p = 1;
        }
        if (unoAlEntrar && !conyugeVivo) p = 0.5;
        c(1441) = Redondear2(importe * p);
        if (c(1441) > 0 && (grado > 0 || c(1445) > 0)) {
            if (grado == 1) c(2487) = 1;
            if (grado == 2) c(2488) = 1;
            // Half the general amount only comes from a share of 0.5, which
            // gives 2 by itself; the rules test it all the same.
            const bool mitadGeneral = c(1441) == v.mitadFamiliaGeneralAnterior || c(1441) == v.mitadFamiliaGeneral;
            const bool dos = l.modalidad() != Modalidad::Conjunta ? (mitadGeneral && conyugeVivo) || p == 0.5
                                                        : conyugeVivo || p == 0.5;
            c(2489) = dos ? 2 : 1;
        }
    }

    // Work-life balance: only while the mother works.
    void conciliacion() {
        if (padreConMadre()) c(751) = Moneda();
        if (c(751) > 0 && c(2720) > 0 && !madreConActividad()) c(751) = Moneda();
        if (!(c(751) > 0) || !(c(2720) > 0)) {
            c(751) = Moneda();
            for (int n = 2733; n <= 2738; ++n) c(n) = Moneda();
        }
        if (c(2735) == 0) c(2733) = Moneda();
        if (c(101) == 0 && c(17) == 0 && c(22) == 0 && c(121) == 0 && c(40) == 0) c(751) = Moneda();
    }

    // "Que la madre ... realice una actividad por cuenta propia o ajena"
    // (art. 4.Uno.f Ley 13/1997): her own work or activity, whatever it
    // yields, not the net sum of her yields nor, in a joint return, the
    // father's. A spouse is the mother unless he is the man of a man and a
    // woman; a single parent's joint return, the declarant's.
    bool madreConActividad() const {
        if (persona == Persona::Declarante || persona == Persona::Conyuge) return ConActividad(e, *persona.persona());
        if (!conjunta) return false;
        const QLatin1String hombre("H"), mujer("M");
        const bool padreD = conyugeVivo && k.SexoDeclarante == hombre && k.SexoConyuge == mujer;
        const bool padreC = k.SexoConyuge == hombre && k.SexoDeclarante == mujer;
        return (!padreD && ConActividad(e, Persona::Declarante)) ||
               (conyugeVivo && !padreC && ConActividad(e, Persona::Conyuge));
    }

    // "Esta deducción corresponderá exclusivamente a la madre" (Manual
    // práctico de Renta 2024, Parte 2, p. 483): a father's own return while
    // his wife lives takes none of it; two fathers or two mothers each may.
    bool padreConMadre() const {
        if (!conyugeVivo) return false;
        const QLatin1String hombre("H"), mujer("M");
        if (persona == Persona::Declarante) return k.SexoDeclarante == hombre && k.SexoConyuge == mujer;
        if (persona == Persona::Conyuge) return k.SexoConyuge == hombre && k.SexoDeclarante == mujer;
        return false;
    }

    // Income factor of the return, kept for the nursery of the next pass.
    void calcularFI() {
        if (pasaFI() && !l.RentaPorDebajo(renta, v.desdeFI.individual, v.desdeFI.conjunta)) {
            const Moneda inicio = (conjunta ? v.desdeFI.conjunta : v.desdeFI.individual) - Moneda(0.01);
            fi = 1 - (renta - inicio).d() / v.tramo.d();
            const int registro = persona.conjunta() ? 0 : persona == Persona::Declarante ? 1 : persona == Persona::Conyuge ? 2 : -1;
            if (registro >= 0) e.TotalesPersona[registro].CoeficienteRentaValencia = fi;
        }
    }

    // Rent of the habitual dwelling and of a dwelling tied to an activity.
    void alquileres() {
        if (pasaFI()) {
            if (individual || c(68) + c(70) + c(494) != 0) alquilerPropio();
            else alquilerConjunto();
            c(1294) = conDeduccionVivienda() ? Moneda() : c(1136);
            c(1428) = c(1414);
            viviendaActividad();
        } else {
            c(1294) = c(1138) = Moneda();
        }
        if (c(1294) == 0) l.LimpiarCasillasAutonomicas();
    }

    // The rent asks "que el contribuyente no tenga derecho en el mismo período
    // impositivo a deducción alguna por inversión en vivienda habitual" (Manual
    // práctico de Renta 2024, Parte 2, p. 501): the transitional regime's
    // deduction (its state part, box 69, set by the community adjustments
    // before this stage) leaves none.
    bool conDeduccionVivienda() { return c(69) > 0; }

    // The rent read on the slot's leases, each row one lease with its days
    // in the year: its rate within the limit "prorrateará por el número de
    // días en que permanezca vigente el arrendamiento/cesión en uso dentro
    // del período impositivo y en que se cumplan las circunstancias
    // personales requeridas para la aplicación de los distintos porcentajes
    // de deducción" (art. 4.Uno.n Ley 13/1997), each part of the year with
    // its rate and its limit; and one dwelling one limit for the year:
    // leases whose days together pass the year's (one dwelling let by two
    // co-owners on two rows) take no more than it. Leases whose days do not
    // pass it (a move) take each its own days.
    void alquilerPropio() {
        const bool gananciales = !conjunta && AlquilerDeGananciales(l, v.derechoAlquiler);
        std::vector<EstadoCalculo::Arrendamiento> arrendamientos = ArrendamientosDe(l, 1294, gananciales);
        if (gananciales) {
            for (EstadoCalculo::Arrendamiento& a : arrendamientos) a.importe = Redondear2(a.importe.d() / 2);
            ArrendadoresDeGananciales(l, 1294);
        }
        const std::vector<TramoAlquiler> tramos = tramosDeLaDeclaracion();
        const double parte = parteDelLimite(gananciales);
        Moneda deduccion, limite;
        int diasArrendados = 0;
        for (const EstadoCalculo::Arrendamiento& a : arrendamientos) {
            Moneda limiteArrendamiento;
            for (const TramoAlquiler& t : tramos)
                limiteArrendamiento += porFI(prorrata(prorrata(Moneda(t.tipo.limite * parte), a.dias), t.dias));
            deduccion += alPorcentajeDeLosTramos(a.importe, tramos, limiteArrendamiento);
            limite += limiteArrendamiento;
            diasArrendados += a.dias;
        }
        if (diasArrendados > dias) {
            limite = Moneda();
            for (const TramoAlquiler& t : tramos) limite += porFI(prorrata(Moneda(t.tipo.limite * parte), t.dias));
            deduccion = minimo(deduccion, limite);
        }
        c(1721) = limite;
        c(1720) = c(1136) = deduccion;
    }

    // A rent at the rates of the tenant's parts of the year, each on the
    // rent of its days, within `limite`, the sum of their limits: "El
    // importe máximo de deducción se prorrateará por el número de días ... en
    // que se cumplan las circunstancias personales requeridas para la
    // aplicación de los distintos porcentajes de deducción" (art. 4.Uno.n Ley
    // 13/1997), one maximum for the year's parts.
    Moneda alPorcentajeDeLosTramos(Moneda alquiler, const std::vector<TramoAlquiler>& tramos, Moneda limite) const {
        Moneda deduccion;
        for (const TramoAlquiler& t : tramos) deduccion += Redondear2(prorrata(alquiler, t.dias) * t.tipo.tipo);
        return Redondear2(minimo(deduccion, limite).d());
    }

    // The parts of the year of the slot's tenant (tramosDelInquilino): the
    // declarant's or the spouse's own return; any other return (a joint one
    // with the transitional dwelling's boxes) the rate and limit the rows
    // left, the whole year.
    std::vector<TramoAlquiler> tramosDeLaDeclaracion() {
        if (persona == Persona::Declarante || persona == Persona::Conyuge)
            return tramosDelInquilino(v, k, persona == Persona::Declarante);
        return {{{c(1720).d(), c(1721), 2}, dias}};
    }

    // The part of the limit a spouse's own return takes: "Cuando dos o más
    // contribuyentes declarantes del IRPF tengan derecho a la aplicación de
    // esta deducción por una misma vivienda, el límite se prorrateará entre
    // ellos por partes iguales" (art. 4.Uno.n Ley 13/1997), whatever
    // taxation was chosen: half when the other spouse, who has the right,
    // pays the dwelling's rent too (on a row of both or on rows of hers) or
    // pays half of it by the community of property, "en particular, en el
    // supuesto de cónyuges sujetos al régimen económico matrimonial de
    // gananciales que hayan satisfecho las rentas con cargo a bienes
    // comunes, con independencia de quien figure en el contrato"; the whole
    // otherwise, as "no se toman en consideración a efectos del prorrateo las
    // personas que no presenten declaración ni las que tengan una base
    // liquidable superior a la exigida". Halved once.
    double parteDelLimite(bool gananciales) const {
        if (conjunta || ParteDeAmbos(l, v.derechoAlquiler).tomaElTodo()) return 1;
        return gananciales || PagadoPorElOtro(l, 1294) > 0 ? 0.5 : 1;
    }

    // The joint return's rent read on the spouses' own rates and limits; a
    // spouse whose circumstances change in the year takes each part's rate
    // on the rent of its days within the limit of the parts, as her own
    // return does (alPorcentajeDeLosTramos).
    void alquilerConjunto() {
        if (r1.PorcentajePersona == r2.PorcentajePersona) {
            r1.AlquilerPersona += r2.AlquilerPersona;
            r2.AlquilerPersona = Moneda();
            r2.PorcentajePersona = Moneda();
        }
        auto limiteDe = [&](const TotalPersona& t, const TotalPersona& otro) {
            Moneda limite = t.LimiteAlquilerPersona;
            if (otro.PorcentajePersona > 0) limite = Moneda(limite.d() / 2);
            return porFI(limite);
        };
        auto limiteBase = [&](const TotalPersona& t, Moneda limite, Moneda anterior) {
            return t.PorcentajePersona > 0 ? Redondear2(limite / t.PorcentajePersona) : anterior;
        };
        auto deduccion = [&](bool declarante, const TotalPersona& t, Moneda base, Moneda limite) {
            std::vector<TramoAlquiler> tramos;
            if (declarante || k.EdadConyuge > 0) tramos = tramosDelInquilino(v, k, declarante);
            if (tramos.size() < 2) return Redondear2(minimo(t.AlquilerPersona, base) * t.PorcentajePersona);
            return alPorcentajeDeLosTramos(t.AlquilerPersona, tramos, limite);
        };
        const Moneda limite1 = limiteDe(r1, r2);
        const Moneda base1 = limiteBase(r1, limite1, Moneda());
        c(1428) = minimo(r1.AlquilerPersona, base1);
        c(1136) = deduccion(true, r1, base1, limite1);
        const Moneda limite2 = limiteDe(r2, r1);
        const Moneda base2 = limiteBase(r2, limite2, base1);
        c(1428) += r2.AlquilerPersona;
        c(1136) += deduccion(false, r2, base2, limite2);
        r2.AlquilerPersona = minimo(r2.AlquilerPersona, base2);
    }

    // The dwelling tied to an activity (box 1138): the income factor falls on
    // its limit, which is divided only between the holders of one dwelling
    // who both have the right (Manual práctico de Renta 2024, Parte 2, pp.
    // 503 and 504): a dwelling of one spouse is that spouse's whole, whatever
    // the other rents.
    void viviendaActividad() {
        if (individual) {
            const double parte = c(2748) == 2 ? ParteDeAmbos(l, v.derechoAlquilerActividad).deLaPareja() : 1;
            const Moneda limite = Redondear2(2 * v.ayudasVivienda * parte);
            c(1138) = Redondear2(c(1138) * v.porcentajeAlquilerActividad);
            c(1138) = minimo(c(1138), porFI(prorrata(limite, c(2747))));
        } else {
            r1.AlquilerActividadPersona() += r2.AlquilerActividadPersona();
            r2.AlquilerActividadPersona() = Moneda();
            c(1138) = Redondear2(r1.AlquilerActividadPersona() * v.porcentajeAlquilerActividad);
            c(1138) = minimo(c(1138), porFI(prorrata(2 * v.ayudasVivienda, c(2747))));
        }
    }

    // Dwelling improvement of 2014 and 2015, under its own income limits:
    // 25000 apart and 40000 jointly, its base of 4500 tapered from 23000 over
    // 2000 and from 37000 over 3000 (Manual práctico de Renta 2024, Parte 2,
    // pp. 530 and 531).
    void mejoraVivienda() {
        if (!l.RentaHasta(renta, v.hastaMejora.individual, v.hastaMejora.conjunta)) {
            c(659) = Moneda();
            return;
        }
        const Moneda desde = conjunta ? v.desdeMejora.conjunta : v.desdeMejora.individual;
        const Moneda tramo = conjunta ? v.tramoMejora.conjunta : v.tramoMejora.individual;
        const double factor = renta > desde ? 1 - (renta - desde).d() / tramo.d() : 1;
        const Moneda limite = limiteIndividual(v.maximaMejora, r1.ImporteMejoraViviendaIndividual(),
                                               r2.ImporteMejoraViviendaIndividual());
        c(659) = Redondear2(minimo(c(659), Redondear2(limite * factor)) * v.porcentajeMejora);
    }

    // Works of the year: the higher rate for a disabled spouse.
    void obrasEjercicio() {
        const Moneda limite =
            limiteIndividual(v.maximaObras, r1.ImporteObrasEjercicioIndividual, r2.ImporteObrasEjercicioIndividual);
        c(1567) = minimo(c(1567), Redondear2(limite * fi));
        if (k.DiscapacidadDeclarante < v.discapacidadObras && k.DiscapacidadConyuge < v.discapacidadObras) {
            c(1567) = Redondear2(c(1567) * v.porcentajeObras);
            c(3249) = Moneda();
        } else {
            c(2821) = Moneda();
            c(1567) = Redondear2(c(1567) * v.porcentajeObrasDiscapacidad);
        }
    }

    // The nursery needs income from work or an activity of the parents who
    // live with the child, in every return.
    void guarderia() {
        if (!CumplenAmbosProgenitores(e, l.slot(), v.derechoGuarderia)) c(1608) = Moneda();
    }

    void ascendientes() {
        if (c(1417) == 0) c(1417) = c(1418);
        else c(1418) = c(1417);
        c(1417) = Redondear2(v.discapacidadContribuyente * c(1417));
    }

    // The carer's deduction is incompatible with the nursery, the work-life
    // balance and the ascendants (Manual práctico de Renta 2024, Parte 2,
    // pp. 483, 485, 489 and 492): the larger side stays.
    void cuidadorOIncompatibles() {
        if (!(c(3344) > 0)) return;
        if (c(3344) < c(1608) + c(751) + c(1417)) {
            c(3344) = Moneda();
        } else {
            cero({1608, 751, 1417, 1418, 2705});
            for (int n = 2733; n <= 2738; ++n) c(n) = Moneda();
        }
    }

    // Second birth item.
    void segundoNacimiento() {
        if (c(1537) > 0 || c(1536) > 0) {
            Moneda a;
            if (c(1537) > 0) {
                a = Redondear2(v.nacimiento * c(1537));
                if (repetida) {
                    a = 2 * a;
                    c(2703) = 1;
                }
            } else {
                a = Redondear2(v.nacimiento * c(1536));
                // A repeated pass doubles the half of a spouse whose partner
                // took none.
                if (individual && conyugeVivo) a = Redondear2(a * (repetida ? 0.5 : parteNacimiento()));
                if (repetida) {
                    a = 2 * a;
                    if (individual && conyugeVivo) c(2703) = c(1536);
                }
            }
            c(1537) = a;
            c(1453) += a;
        }
    }

    // Above the income limit the limited items go; box 1441 stays for the
    // special category, which its own limit has settled.
    void sinLimiteDeRenta() {
        for (int n : {1453, 1608, 1417, 1510, 1511, 751, 1454, 734, 1607, 659, 1567, 1418, 1875, 2705})
            c(n) = Moneda();
        if (!familiaEspecial) c(1441) = Moneda();
        c(3209) = c(3210) = Moneda();
    }

    // The income factor on the family amounts.
    void aplicarFI() {
        c(1441) = Truncar2(c(1441) * (familiaEspecial ? fl : fi));
        if (fi != 1) {
            c(1453) = Redondear2(c(1453) * fi);
            for (int n : {1417, 1510, 1511, 751, 1454, 734, 1455, 1147, 3209}) c(n) = Truncar2(c(n) * fi);
        }
    }

    // Depopulated municipality, raised by the descendants that give the slot
    // the minimum, save those for which it gives the birth, multiple-birth or
    // disabled-child deduction (Ley 13/1997, art. 4.Uno.aa, and the agency's
    // manual: "no dan derecho a las deducciones 'Por nacimiento, adopción o
    // acogimiento familiar', ..."). Each of the first three counted brings
    // its step (the first 132, the next ones 66) by the share of its minimum
    // the slot takes: two taxpayers with the minimum of a descendant share it.
    void despoblamiento() {
        if (c(3027) != 1) return;
        const bool nacimientos = c(1453) > 0 || c(1510) > 0 || c(1511) > 0;
        Moneda incremento, anterior;
        std::size_t i = 0;
        for (const EstadoCalculo::DescendienteConMinimo& d : e.CuotasMinimoDescendientes[l.slot()]) {
            if (i == v.despoblamientoDescendientes.size()) break;
            if (nacimientos && d.nacimientoReciente) continue;
            const Moneda escalon = v.despoblamientoDescendientes[i] - anterior;
            incremento += Redondear2(escalon * d.cuota);
            anterior = v.despoblamientoDescendientes[i++];
        }
        c(3028) = v.despoblamiento + incremento;
    }

    void limpiarDetalle() {
        if (c(1138) == 0) c(1302) = c(657) = Moneda();
        if (c(659) == 0) c(658) = Moneda();
        if (c(1567) == 0) c(1566) = Moneda();
    }

    // Wealth-tax exempt amount of an individual return.
    void exentoPatrimonio() {
        if (individual) {
            c(221) = v.exentoPatrimonio;
            if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                const int grado = persona == Persona::Declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
                if (grado > v.discapacidadPatrimonio || c(408) == 2) c(221) = v.exentoPatrimonioDiscapacidad;
                if (grado > v.discapacidadMarca) c(1150) = grado;
            }
        }
    }

    // Renewable installations of 2020 to 2022, under one limit.
    void renovablesAnteriores() {
        if (c(2967) > 0 || c(2970) > 0) {
            const double p = c(2814) == 100 || conjunta || (individual && c(3252) > 0) ? 1 : 0.5;
            Moneda limite = Redondear2(v.maximaRenovables * p);
            if (limite < c(2967)) {
                c(2968) = limite;
                limite = Moneda();
            } else {
                c(2968) = c(2967);
                limite -= c(2967);
            }
            if (limite < c(2970)) {
                c(2972) = c(2970) - limite;
                c(2971) = limite;
            } else {
                c(2971) = c(2970);
            }
            c(1607) = Redondear2((c(2968) + c(2971)) *
                                 (c(2983) == 1 ? v.porcentajeRenovablesHabitual : v.porcentajeRenovables));
        }
    }

    // The dwelling items and the dwelling aids compete: the larger stays.
    void viviendaOAyudas() {
        if (c(1455) + c(1147) < c(1456)) c(1455) = c(1147) = Moneda();
        else c(1456) = Moneda();
    }

    void abonoCultural() {
        if (c(1568) > 0) {
            if (!(renta < v.rentaAbonoCultural)) c(1568) = Moneda();
            l.limitar(1568, conjunta && conyugeVivo ? 2 * v.maximaAbonoCultural : v.maximaAbonoCultural);
            c(1568) = Redondear2(c(1568) * v.porcentajeAbonoCultural);
        }
    }

    // Reduced income of a family with two or more descendants: the bases of
    // "los contribuyentes que tengan derecho, por los mismos descendientes, a
    // la aplicación del mínimo" (the joint return's, of every member of the
    // unit; in a spouse's own return hers, and the other spouse's only for
    // descendants of both) and of the descendants that give the minimum
    // themselves (Ley 13/1997, art. 4.Uno.t).
    Moneda basesDeLosProgenitores() {
        if (conjunta) return c(190);
        if (persona != Persona::Declarante && persona != Persona::Conyuge)
            return r1.BaseImponibleDeclaracion() + r2.BaseImponibleDeclaracion();
        const bool conyuge = persona == Persona::Conyuge;
        TotalPersona& propia = conyuge ? r2 : r1;
        TotalPersona& otra = conyuge ? r1 : r2;
        const auto& hijos = e.CuotasMinimoDescendientes[static_cast<std::size_t>(l.slot())];
        const bool deAmbos = std::ranges::any_of(hijos, &EstadoCalculo::DescendienteConMinimo::deAmbos);
        return propia.BaseImponibleDeclaracion() + (deAmbos ? otra.BaseImponibleDeclaracion() : Moneda());
    }
    void rentaReducida() {
        Moneda hogar = basesDeLosProgenitores() + RentasDescendientesConMinimo(e, l.slot(), conjunta);
        if (c(1742) == 0.5) hogar = v.rentaReducidaSinHijos;
        if (c(1092) > 1 && hogar < v.rentaReducida) {
            c(1742) = Redondear2(cuotaRestanteValencia(l) * v.porcentajeRentaReducida);
            c(3038) = 1;
        } else {
            c(1742) = Moneda();
        }
    }

    // Renewable installations of 2023 and 2024, limited by the quota.
    void renovablesRecientes() {
        if (c(2974) > 0 || c(2980) > 0) {
            Moneda r = cuotaRestanteValencia(l);
            l.limitar(2980, v.maximaRenovables2023);
            if (r < c(2980)) {
                c(3039) = c(2980) - r;
                c(2973) = r;
                r = Moneda();
            } else {
                c(2973) = c(2980);
                r -= c(2980);
            }
            c(2974) = renovablesPorVivienda();
            if (r < c(2974)) {
                c(2975) = c(2974) - r;
                c(2973) += r;
            } else {
                c(2973) += c(2974);
            }
            if (c(2974) > 0) c(3420) = c(2973);
        }
    }

    // The installations of 2024: a base of at most 8.800 for each dwelling,
    // shared among its payers by what each paid (art. 4.Uno.o Ley 13/1997),
    // at the rate of the habitual dwelling or of another.
    Moneda renovablesPorVivienda() {
        Moneda deduccion;
        for (const PagoDeAmbos& p : PagosDeAmbos(l, 2974)) {
            const Moneda base = minimo(p.importe, Redondear2(v.maximaRenovables * p.parteDelLimite));
            deduccion += Redondear2(base * (p.clase == 1 ? v.porcentajeRenovablesHabitual : v.porcentajeRenovables));
        }
        return deduccion;
    }

    // Temporary aid, shared among its holders and limited by the quota.
    void ayudaTemporal() {
        if (c(3522) > 0 && l.RentaPorDebajo(renta, v.hastaDANA.individual, v.hastaDANA.conjunta)) {
            double f = 1;
            if (!l.RentaPorDebajo(renta, v.desdeDANA.individual, v.desdeDANA.conjunta)) {
                const Moneda inicio = (conjunta ? v.desdeDANA.conjunta : v.desdeDANA.individual) - Moneda(0.01);
                f = 1 - (renta - inicio).d() / v.tramoDANA.d();
            }
            c(3526) = c(3522);
            // The limit is divided only between holders who have the right
            // (Manual práctico de Renta 2024, Parte 2, p. 551).
            double titulares = c(3523) > 0 ? c(3523).d() : 1;
            if (titulares == 2 && ParteDeAmbos(l, v.derechoDANA).tomaElTodo()) titulares = 1;
            l.limitar(3522, Redondear2(f * (v.maximaDANA.d() / titulares)));
            const Moneda q = cuotaRestanteValencia(l, {2973});
            if (q < c(3522)) {
                c(3524) = q;
                c(3525) = c(3522) - q;
            } else {
                c(3524) = c(3522);
            }
        }
    }

    const DeduccionesValencia& v;
    const ContextoContribuyente& k;
    EstadoCalculo& e;
    const TitularDeclaracion persona;
    const bool conjunta;
    const bool individual;
    const bool conyugeVivo;
    const bool casados;  // the declarant married or in a couple ("C" or "P")
    const bool repetida;  // this return is the one the repetition asked for
    const Moneda renta;
    const int dias;
    TotalPersona& r1;
    TotalPersona& r2;
    // What the first half leaves for the second.
    double fl = 1;                 // FL, the special large family's taper
    bool familiaEspecial = false;  // box 1441 of the special category, tapered by FL
    double fi = 1;                 // FI, the income factor
};

void finalValencia(LiquidacionAutonomica& l) { FinalValencia(l).calcular(); }

}  // namespace

BloquesComunidad Valencia() {
    return BloquesComunidad(Comunidad::Valencia)
        .conFila2(&filaValencia)
        .conPrevio(&previoValencia)
        .conFinal(&finalValencia);
}

}  // namespace vex::calc::autonomicas
