#include "calc/regional/castillaleon/CastillaLeon.h"

#include "calc/common/CodigoNif.h"
#include "calc/common/Fila.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"
#include "datamodel/ImportesFueraDeRango.h"

#include <QDate>

#include <algorithm>

namespace vex::calc::autonomicas {

namespace {

const QString kFechaProyecto = QStringLiteral("FechaProyectoViviendaLeon");

// Whether the slot's people pass the age test of the young people's dwelling
// (letter "I") or rent (letter "K"); a shared joint row of one young spouse
// halves the amount `k`.
bool jovenes(FilaAutonomica2& f, const DeduccionesCastillaLeon& x, Moneda& k, bool alquiler) {
    const ContextoContribuyente& c = f.contribuyente();
    TitularDeclaracion persona = f.persona();
    int edadConyuge = c.EdadConyuge;
    if (!c.ConyugeVivo) {
        edadConyuge = 0;
        persona = TitularDeclaracion::declarante();
    }
    const bool declarante = c.EdadDeclarante < x.edadJoven;
    const bool conyuge = edadConyuge < x.edadJoven;
    if (persona == Persona::Declarante) return declarante;
    if (persona == Persona::Conyuge) return conyuge;
    if (!persona.conjunta()) return false;
    bool elegible = false;
    f.RepartirSegunPerceptores({[&] { elegible = declarante; },
                                [&] { elegible = alquiler ? conyuge : c.EdadConyuge < x.edadJoven; },
                                [&] {
                                    if (declarante && conyuge) {
                                        elegible = true;
                                    } else if (declarante != conyuge) {
                                        elegible = true;
                                        k = Redondear2(k.d() / 2);
                                    }
                                }});
    return elegible;
}

// The project date of a new dwelling; text that is no date stops the code.
QDate fechaProyecto(const FilaAutonomica& f) {
    QDate fecha = f.fila().fecha(kFechaProyecto);
    const QString texto = f.texto(kFechaProyecto).trimmed();
    if (!fecha.isValid()) fecha = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!fecha.isValid()) fecha = QDate::fromString(texto, QStringLiteral("dd-MM-yyyy"));
    if (!fecha.isValid())
        DetenerPorColumna(f.fila(), f.tabla(), kFechaProyecto, ProblemaNoEsFecha(texto), EscribirFechaDeNuevo());
    return fecha;
}

Moneda familia(const FilaAutonomica& f, const DeduccionesCastillaLeon& x, Moneda miembros) {
    Moneda importe;
    if (f.estado().Casillas(1140, f.slot()) > 0 || f.estado().Casillas(1381, f.slot()) > 0)
        importe = x.familiaDiscapacidad;
    if (miembros == 1 || miembros == 2 || miembros == 3) importe += x.familia3;
    else if (miembros == 4) importe += x.familia4;
    else if (miembros == 5) importe += x.familia5;
    else importe += x.familia5 + Redondear2(x.familiaMas * (miembros - 5));
    return importe;
}

// Donations and restoration; the amounts pending of family deductions and
// the rehabilitation for rent.
const Traspaso kDonacionesLeon[] = {{"DonacionesLeon", 1482, 2806}, {"RestauracionLeon", 1483}};
const Traspaso kPendientesLeon[] = {
    {"RehabilitacionAlquilerLeon", 1784},
    {"DedFamiliaresPendientes2Leon", 1783},
    {"DedFamiliaresPendientes3Leon", 1800},
};

// The fields of a row of Autonomicas08, in this order.
class EtapaFilaCastillaLeon : EtapaFila<FilaAutonomica2> {
public:
    explicit EtapaFilaCastillaLeon(FilaAutonomica2& fila)
        : EtapaFila(fila),
          x(f.importes().castillaLeon),
          k(f.contribuyente()),
          conyugeVivo(k.ConyugeVivo),
          deUnConyuge(f.titulares().deUnConyuge()),
          parteTitulares(f.coeficiente()) {}

    void calcular() {
        familiaNumerosa();
        municipioPequeno();
        nacimientos();
        adopcionesYPartosMultiples();
        viviendaJovenes();
        alquiler();
        traspasar(f, kDonacionesLeon);
        cuidadoHijos();
        residenciasPublicas();
        f.sumarCompartido(1735, F("EnergeticosCastillaLeon"));
        viviendaNueva();
        pendientesEInvestigacion();
        movilidadSostenible();
    }

private:
    Moneda F(const char* columna) const { return f.importe(QString::fromLatin1(columna)); }

    // 1. Large family; two ascendants halve the share of the rest of the row.
    void familiaNumerosa() {
        const Moneda miembros = F("FamiliaLeon");
        if (!(miembros > 0)) return;
        const Moneda importe = familia(f, x, miembros);
        if (f.esConjunta() && k.conyugeEnLaConjunta()) {
            f.poner(2589, 1);
        } else {
            f.poner(2590, 1);
            f.poner(2591, conyugeVivo || k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho ? 2 : 1);
            if (f.c(2050) > 0) {
                f.poner(2591, f.c(2050));
                if (f.coeficiente() == 1 && f.c(2050) == 2) f.cambiarCoeficiente(0.5);
            }
        }
        f.sumar(1440, ParteDeAmbos(f, x.derechoFamilia).deLaFila(importe));
    }

    void municipioPequeno() {
        pequeno = f.si(QStringLiteral("Municipio5000Leon"));
        if (pequeno) f.poner(2592, 2);
        else if (f.texto(QStringLiteral("Municipio5000Leon")).trimmed() == QLatin1String("No")) f.poner(2592, 1);
    }

    // 3. Births and adoptions by order.
    void nacimientos() {
        const Moneda hijosFila = F("HijosLeon");
        if (!(hijosFila > 0)) return;
        f.poner(3341, f.si(QStringLiteral("BonoNacimientoHijosLeon")) ? 1 : 2);
        f.poner(1644, 0);
        int orden = static_cast<int>(F("NumeroOrdenLeon").d());
        double hijos = hijosFila.d();
        Moneda total;
        const bool discapacidad = f.si(QStringLiteral("HijosNacidosMinusvalidosLeon"));
        while (hijos > 0) {
            Moneda p = orden <= 1 ? (pequeno ? x.hijo1Pequeno : x.hijo1)
                       : orden == 2 ? (pequeno ? x.hijo2Pequeno : x.hijo2)
                                    : (pequeno ? x.hijo3Pequeno : x.hijo3);
            if (hijos < 1) p = Redondear2(p * hijos);
            f.poner(2593, orden <= 1 ? 1 : orden);
            if (discapacidad) p = Redondear2(2 * p);
            total += p;
            ++orden;
            hijos -= 1;
        }
        if (k.PartoMultiple && f.c(2593) == 3) f.poner(2593, 2);
        f.sumar(153, ParteDeAmbos(f, x.derechoFamilia).deLaFila(total));
        if (f.c(1469) < f.c(2593)) {
            f.poner(2827, f.c(2593));
            f.poner(2593, 0);
        }
    }

    void adopcionesYPartosMultiples() {
        if (const Moneda adopciones = F("AdopcionNacionalLeon"); adopciones > 0) {
            const Moneda parte = ParteDeAmbos(f, x.derechoFamilia).deLaFila(adopciones);
            f.sumar(745, ParteDeAmbos(f, x.derechoFamilia).deLaFila(adopciones, x.adopcionNacional.d()));
            if (deUnConyuge || !conyugeVivo) {
                f.poner(3363, parte);
                f.poner(3364, 1);
            } else {
                f.poner(3362, parte);
            }
        }
        if (const Moneda adopciones = F("AdopcionInternacionalCastillaLeon"); adopciones > 0)
            f.sumar(1243, ParteDeAmbos(f, x.derechoFamilia).deLaFila(adopciones));
        if (const Moneda hijos = F("NumeroHijosPartoMultipleLeon"); hijos > 0) f.sumar(746, Redondear2(hijos));
        if (const Moneda cuotas = F("CuotasSSLeon"); cuotas > 0 && f.c(1789) > 0) {
            f.sumarCompartido(1779, cuotas);
            f.sumarCompartido(2599, cuotas);
            f.ponerClaveNif(1778);
            AnotarPagoDeAmbos(f, 1779, QString(), f.compartido(cuotas));
        }
    }

    // 8. Dwelling of young people.
    void viviendaJovenes() {
        if (Moneda vivienda = F("ViviendaCastillaLeon"); vivienda > 0) {
            if (jovenes(f, x, vivienda, false)) f.sumar(1244, Redondear2(vivienda * f.coeficiente()));
        }
    }

    // 9. Rent: only the 25 % column when it has an amount.
    void alquiler() {
        const Moneda alquiler20 = F("Alquiler20CastillaLeon");
        const Moneda alquiler25 = F("Alquiler25CastillaLeon");
        if (!(f.compartido(alquiler20) + f.compartido(alquiler25) > 0)) return;
        const bool veinticinco = alquiler25 != 0;
        Moneda alquiler = veinticinco ? alquiler25 : alquiler20;
        if (jovenes(f, x, alquiler, true)) {
            const Moneda importe = Redondear2(alquiler * f.coeficiente());
            f.sumar(veinticinco ? 1416 : 1413, importe);
            f.poner(f.c(2581) == 0 ? 2581 : 2582, veinticinco ? 2 : 1);
            f.RegistrarAlquiler(importe);
        }
    }

    // 11. Child care, of "los hijos a los que sea de aplicación el mínimo por
    // descendientes" under four (art. 5.1 DLeg 1/2013): a row of one child,
    // named by «NIF» or the only one under four of the family data, gives
    // nothing to a spouse to whom he gives none; each parent deducts what he
    // paid (PagosDeAmbos).
    void cuidadoHijos() {
        const Moneda cuidado = F("CuidadoHijosLeon");
        if (!(cuidado > 0 && f.c(1789) > 0)) return;
        const int hijo = HijoDeLaFila(f, [&](const EstadoCalculo::DescendienteConMinimo& d) {
            return d.edad < x.derechoCuidado.hijosMenoresDe;
        });
        if (hijo > 0 && ParteDeAmbos(f, x.derechoCuidado, hijo).nada()) return;
        f.poner(2597, 0);
        if (f.texto(QStringLiteral("EmpleadaHogarLeon")).trimmed() == QLatin1String("No")) {
            f.poner(418, 1);
            f.ponerContador(2597);
            f.poner(2595, 0);
        } else {
            f.ponerContador(2595);
        }
        f.sumarCompartido(1500, cuidado);
        if (f.c(743) == 0) f.ponerClaveNif(743);
        AnotarPagoDeAmbos(f, 1500, ObjetoHijo(hijo), f.compartido(cuidado));
    }

    // 12. Taxpayers living in public residences lose their age amounts.
    void residenciasPublicas() {
        if (!(f.c(1529) > 0 || f.c(744) > 0)) return;
        const bool residencia = f.si(QStringLiteral("ResidenciasPublicasContribuyenteLeon"));
        const TitularDeclaracion persona = f.persona();
        if (persona.conjunta()) {
            f.RepartirSegunPerceptores({[&] {
                                            if (residencia) f.poner(1529, 0);
                                        },
                                        [&] {
                                            if (residencia) f.poner(744, 0);
                                        },
                                        [&] {
                                            if (residencia) {
                                                f.poner(744, Moneda(f.c(744).d() / 2));
                                                f.poner(1529, Moneda(f.c(1529).d() / 2));
                                            }
                                        }});
            f.sumar(1529, f.c(744));
            f.poner(744, 0);
        } else if (persona == Persona::Declarante) {
            if (residencia) f.poner(1529, 0);
        } else if (persona == Persona::Conyuge) {
            if (residencia) f.poner(744, 0);
        }
        if (f.c(1529) == 0 && f.c(744) == 0) f.poner(2583, 0);
    }

    // 14. New dwelling of a project from 1-9-2011 to the end of 2012.
    void viviendaNueva() {
        if (f.texto(kFechaProyecto).trimmed().isEmpty()) return;
        const QDate fecha = fechaProyecto(f);
        if (const Moneda compra = F("AdquisicionVivNuevaLeon");
            compra > 0 && fecha >= QDate(2011, 9, 1) && fecha.year() < 2013) {
            f.ponerContador(1382);
            f.sumarCompartido(1383, compra);
            f.sumarCompartido(3325, compra);
            f.poner(3326, F("EjercicioVHabitualLeon"));
        }
    }

    // Earlier years' multiple births and family deductions pending, rehabilitation
    // for rent, entrepreneurship and research.
    void pendientesEInvestigacion() {
        if (f.si(QStringLiteral("PartoMultipleEjerAnteriorLeon")))
            f.sumar(1710, Redondear2(x.partoMultipleAnterior * f.coeficiente()));
        traspasar(f, kPendientesLeon);
        if (const Moneda fomento = F("FomentoEmprendimientoLeon"); fomento > 0) {
            const Moneda importe = f.compartido(fomento);
            f.sumar(1867, importe);
            f.ParInversion(2295, importe);
        }
        f.sumarCompartido(1415, F("FomentoInvestigacionLeon"));
    }

    // 19. Sustainable mobility: 15 % of each vehicle (a row) up to 4.000 "por
    // cada vehículo, tanto en tributación individual como en conjunta", for
    // the holders of the invoice, each his share of both (Manual práctico de
    // Renta 2024, Parte 2, p. 289).
    // The vehicle is kept for the final stage, where the state deduction of
    // the same vehicle lowers its limit.
    void movilidadSostenible() {
        const Moneda movilidad = Redondear2(F("MovilidadSostenibleLeon").d() * parteTitulares);
        if (!(movilidad > 0)) return;
        const Moneda limite = Redondear2(x.maximaMovilidad.d() * parteTitulares);
        const Moneda deduccion = Redondear2(movilidad * x.porcentajeMovilidad);
        f.sumar(1409, std::min(deduccion, limite));
        f.sumar(2917, movilidad);
        f.ponerContador(2916);
        f.poner(2918, deUnConyuge || !conyugeVivo ? 1 : 2);
        f.estado().VehiculosCastillaLeon[static_cast<std::size_t>(f.slot())].push_back(
            {f.texto(QStringLiteral("MovilidadMatriculaLeon")), deduccion, limite, !titularesFallecidos()});
    }

    // Every holder of the row died in the year: the state deduction does not
    // lower the limit of his vehicle.
    bool titularesFallecidos() const {
        const bool declarante = k.FinPeriodoDeclarante.isValid();
        const bool conyuge = k.FallecimientoConyuge.isValid();
        const TitularesFila t = f.titulares();
        if (t.soloDe(QLatin1Char('D')) || !conyugeVivo) return declarante;
        if (t.soloDe(QLatin1Char('C'))) return conyuge;
        return declarante && conyuge;
    }

    const DeduccionesCastillaLeon& x;
    const ContextoContribuyente& k;
    const bool conyugeVivo;
    const bool deUnConyuge;  // the row belongs to one spouse alone
    // The slot's share of the row by its holders, before a large family of
    // two ascendants halves the rest of the row.
    const double parteTitulares;
    bool pequeno = false;
};

void filaCastillaLeon(FilaAutonomica2& f) { EtapaFilaCastillaLeon(f).calcular(); }

// CalcularAutonomiasGeneral for code 08, after the clearing.
class FinalCastillaLeon : EtapaComunidad {
public:
    explicit FinalCastillaLeon(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          x(l.importes().castillaLeon),
          k(l.contribuyente()),
          conyugeVivo(k.ConyugeVivo),
          w(l.ImporteTrabajo) {}

    void calcular() {
        donativos();
        cuidadoYViviendaJovenes();
        adopcionYFamilia();
        nacimientosYPartosMultiples();
        alquilerYEmpleadosHogar();
        energiaInvestigacionYVivienda();
        movilidadSostenible();
        deduccionesFamiliaCuota();
    }

private:
    // 1. Donations to foundations, heritage and research: their bases
    // together within a tenth of the liquidable bases (Manual práctico de
    // Renta 2024, Parte 2, pp. 287 to 289), in this order.
    void donativos() {
        Moneda r = std::max(Redondear2(c(167) * x.donativosBase), Moneda());
        for (int n : {1482, 1483, 1415}) {
            c(n) = std::min(c(n), r);
            r -= c(n);
        }
        c(1482) = Redondear2(c(1482) * x.porcentajeDonativos);
        c(1483) = Redondear2(c(1483) * x.porcentajeDonativos);
    }

    // 3. Child care and young people's dwelling under the income limits;
    // the child care only while both parents work.
    void cuidadoYViviendaJovenes() {
        PagadoSegunElReparto(l, 1500, x.derechoCuidado, {743, 418, 2595, 2597});
        if (!CumplenAmbosProgenitores(l.estado(), l.slot(), x.derechoCuidado)) c(1500) = c(743) = Moneda();
        pasa = l.RentaPorDebajo(c(190) - c(1726), x.rentaIndividual, x.rentaConjunta);
        if (pasa) {
            if (c(418) == 1) {
                if (k.EstadoCivilDeclarante != EstadoCivil::ParejaDeHecho && conyugeVivo) {
                    c(3026) = c(1552);
                    c(2596) = c(1500);
                } else {
                    c(3360) = c(1500);
                    c(3365) = c(1552);
                    c(3361) = c(2597);
                    c(2597) = Moneda();
                }
                if (c(1552) < c(1500)) {
                    if (c(1500) > x.maximaGuarderia) {
                        // The limit less the state maternity increase the
                        // return has (p. 269), whoever declares it.
                        w = x.maximaGuarderia - c(1552);
                        if (w < 0) {
                            w = Moneda();
                            c(743) = Moneda();
                            c(2597) = Moneda();
                        }
                    } else {
                        w = c(1500) - c(1552);
                    }
                    c(1500) = w;
                    c(1571) = c(1500);
                } else {
                    c(1500) = Moneda();
                    c(743) = Moneda();
                }
                if (l.modalidad() == Modalidad::Conjunta && conyugeVivo && c(1500) > 0) {
                    const TitularDeclaracion persona = l.persona();
                    if (persona == Persona::Declarante) c(3327) = NifAClave(k.NifConyugeCalculo);
                    else if (persona == Persona::Conyuge) c(3327) = NifAClave(k.NifDeclaranteCalculo);
                    c(3328) = c(2596);
                }
            } else {
                c(2594) = c(1500);
                c(1500) = std::min(Redondear2(c(1500) * x.porcentajeCuidado), x.maximaCuidado);
                c(3030) = c(1500);
            }
            c(2586) = c(1244);
            c(1244) = Redondear2(std::min(c(1244), x.baseMaximaVivienda) * x.porcentajeVivienda);
        } else {
            // Births, multiple births and adoptions have no income limit
            // (pp. 265 to 268, 271).
            for (int n : {1244, 743, 1482, 1483}) c(n) = Moneda();
            c(c(418) == 1 ? 2596 : 2594) = c(1500);
            c(1500) = Moneda();
        }
    }

    // Disability under the income limits (p. 274); adoptions, national and
    // international, without them (p. 271).
    void adopcionYFamilia() {
        c(1529) += c(744) + c(1530);
        if (!pasa) c(1529) = Moneda();
        c(1243) = Redondear2(c(1243) * x.importeAdopcion) + c(745);
    }

    // Births of the rows or, without them, of the family members, whose
    // halves of a child of both a spouse who files no return does not take;
    // the birth bonus of the Junta takes them away. A multiple birth, or two
    // births of the year, adds half the birth amount for two children and
    // the whole of it for three or more (art. 4 DLeg 1/2013); the family
    // members give the count of the year's births when no row does.
    void nacimientosYPartosMultiples() {
        if (c(153) == 0) c(153) = c(1644);
        if (c(3341) == 1) c(153) = Moneda();
        if (c(746) == 0 && c(1467) > 1) c(746) = c(1467);
        if (c(746) > 0) c(746) = c(746) < 3 ? Moneda(c(153).d() / 2) : c(153);
    }

    // 7. Rent and the social security of domestic employees.
    void alquilerYEmpleadosHogar() {
        PagadoSegunElReparto(l, 1779, x.derechoEmpleados, {1778});
        if (c(2599) > 0 || c(1779) > 0) c(2599) = c(1779);
        if (pasa) {
            if (c(1413) > 0) {
                c(1428) = c(1413);
                c(1136) = std::min(Redondear2(c(1428) * x.porcentajeAlquiler20), x.maximaAlquiler20);
                c(1413) = c(1136);
            }
            if (c(1416) > 0) {
                c(1428) = c(1416);
                c(1136) = std::min(Redondear2(c(1428) * x.porcentajeAlquiler25), x.maximaAlquiler25);
                c(1413) = c(1136);
            }
            c(1779) = std::min(Redondear2(c(1779) * x.porcentajeEmpleada), x.maximaEmpleada);
        } else {
            l.LimpiarCasillasAutonomicas();
            c(1413) = Moneda();
            c(1779) = Moneda();
        }
    }

    void energiaInvestigacionYVivienda() {
        l.limitar(1735, x.baseMaximaEnergia);
        c(2587) = c(1735);
        c(1735) = Redondear2(c(1735) * x.porcentajeEnergia);
        c(1415) = Redondear2(c(1415) * x.porcentajeInvestigacion);
        c(1867) = std::min(Redondear2(c(1867) * x.porcentajeEmprendimiento), x.maximaEmprendimiento);
        c(2300) = c(1867);
        l.limitar(1784, x.baseMaximaRehabilitacion);
        c(2588) = c(1784);
        c(1784) = Redondear2(c(1784) * x.porcentajeRehabilitacion);
        c(1383) = Redondear2(std::min(c(1383), x.baseMaximaViviendaNueva) * x.porcentajeViviendaNueva);
    }

    // 19. Sustainable mobility: the state deduction for the electric
    // vehicle lowers the 4.000 of the same vehicle (art. 10 DLeg 1/2013),
    // one registered from the date the law names on.
    void movilidadSostenible() {
        const EstadoCalculo& e = l.estado();
        const auto& vehiculos = e.VehiculosCastillaLeon[static_cast<std::size_t>(l.slot())];
        if (vehiculos.empty()) return;
        Moneda total;
        for (const EstadoCalculo::MovilidadCastillaLeon& v : vehiculos) {
            const Moneda limite = v.minorable ? noNegativo(v.limite - deduccionEstatal(v.matricula)) : v.limite;
            total += minimo(v.deduccion, limite);
        }
        c(1409) = total;
    }

    // The state deduction the slot takes for the vehicle registered as
    // `matricula` (none when it names no vehicle); a vehicle registered
    // before the date of the law lowers nothing.
    Moneda deduccionEstatal(const QString& matricula) {
        const QString buscada = normalizada(matricula);
        if (buscada.isEmpty()) return {};
        const BaseYPorcentaje& estatal = l.estado().Constantes.importes->deducciones.vehiculoElectrico;
        const QDate desde = QDate::fromString(QString::number(x.matriculacionMinoraMovilidad), QStringLiteral("yyyyMMdd"));
        Moneda base;
        for (const EstadoCalculo::VehiculoElectrico& v : l.estado().VehiculosElectricos[static_cast<std::size_t>(l.slot())])
            if (normalizada(v.matricula) == buscada && !(v.matriculacion.isValid() && v.matriculacion < desde))
                base += noNegativo(v.precio + v.gastos - v.subvenciones);
        return minimo(Redondear2(minimo(base, estatal.baseMaxima) * estatal.porcentaje), c(3309));
    }

    // A registration number without blanks, hyphens or case.
    static QString normalizada(const QString& matricula) {
        QString m;
        for (const QChar ch : matricula.toUpper())
            if (ch.isLetterOrNumber()) m += ch;
        return m;
    }

    // 14-15. The family deductions against the quota left; what they cannot
    // take of box 1710 and of the amounts pending from earlier years is kept
    // in box 1788, both parts.
    void deduccionesFamiliaCuota() {
        w = l.c(48);
        for (int n : {1183, 1192, 1195, 1113, 76, 74, 1198, 502, 1529, 1244, 1482, 1415, 1483, 1413, 1735, 1383, 1867,
                      1784, 1409})
            w -= c(n);
        if (w < 0) w = Moneda();
        if (c(1710) < w) {
            w -= c(1710);
        } else {
            c(1788) += c(1710) - w;
            w = Moneda();
        }
        for (int n : {1440, 153, 746, 1500, 1243, 1779}) {
            if (c(n) < w) w -= c(n);
            else w = Moneda();
        }
        if (c(1783) < w) {
            w -= c(1783);
            c(1872) += c(1783);
        } else {
            c(1872) += w;
            w = Moneda();
        }
        if (c(1800) < w) {
            w -= c(1800);
            c(1872) += c(1800);
        } else {
            c(1872) += w;
            c(1788) += c(1800) - w;
            w = Moneda();
        }
        c(1785) = c(1440) + c(153) + c(746) + c(1710) + c(1500) + c(1243) + c(1779);
    }

    const DeduccionesCastillaLeon& x;
    const ContextoContribuyente& k;
    const bool conyugeVivo;
    // The liquidation's ImporteTrabajo, which the steps reuse.
    Moneda& w;
    // Under the income limits of child care and young people's dwelling.
    bool pasa = false;
};

void finalCastillaLeon(LiquidacionAutonomica& l) { FinalCastillaLeon(l).calcular(); }

}  // namespace

BloquesComunidad CastillaLeon() {
    return BloquesComunidad(Comunidad::CastillaLeon).conFila2(&filaCastillaLeon).conFinal(&finalCastillaLeon);
}

}  // namespace vex::calc::autonomicas
