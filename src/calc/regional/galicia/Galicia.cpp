#include "calc/regional/galicia/Galicia.h"

#include "calc/regional/AutonomicasInt.h"
#include "calc/regional/DerechoCompartido.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vex::calc::autonomicas {

namespace {

// Forest fires and the pyrotechnics of Tui.
const Traspaso kIncendiosGalicia[] = {{"IncendiosGalicia", 1078}, {"PirotecnicoTuiGalicia", 1079}};

// The fields of a row of Autonomicas11, in this order.
class EtapaFilaGalicia : EtapaFila<FilaAutonomica2> {
public:
    explicit EtapaFilaGalicia(FilaAutonomica2& fila)
        : EtapaFila(fila),
          g(f.importes().galicia),
          k(f.contribuyente()),
          titulares(f.titulares()),
          unTitular(titulares.deUnConyuge()) {}

    void calcular() {
        cuidadoHijos();
        nacimientos();
        hijosYOrden();
        alquiler();
        if (c(1603) > 0) f.sumarCompartido(1601, f.importe(QStringLiteral("Ayuda3PersonasGalicia")));
        nuevasTecnologias();
        inversion("AccionesGalicia", 1831, 2307);
        inversion("CreacionNuevaEmpresaGalicia", 716, 2295);
        inversion("AccionesCotizanGalicia", 1832, 2301);
        acogimiento();
        donacionesInvestigacion();
        climatizacion();
        inversion("EmpresasAgrariasGalicia", 1077, 1559);
        rehabilitacion();
        traspasar(f, kIncendiosGalicia);
        eficienciaEnergetica();
        f.sumarCompartido(2634, f.importe(QStringLiteral("DeportistasGalicia")));
        aldeas();
        f.sumar(3285, f.importe(QStringLiteral("HijosFamiliaNumerosaGalicia")));
    }

private:
    // Child care: "sus hijos menores", so a row for a child who gives this
    // spouse no minimum gives nothing, and a row of both goes whole to the
    // only spouse with the right. A row of one holder sets the holder's
    // limit in every slot; what each spouse's return takes is noted for the
    // share of it, the limit being the household's (p. 341).
    void cuidadoHijos() {
        if (f.positivo(QStringLiteral("CuidadoHijosMenoresGalicia")) && c(161) > 0) {
            const int hijo = HijoDeLaFila(f, [&](const EstadoCalculo::DescendienteConMinimo& d) {
                return d.edad < g.edadCuidado;
            });
            const Moneda importe = ParteDeAmbos(f, g.derechoCuidado, hijo)
                                       .deLaFila(f.importe(QStringLiteral("CuidadoHijosMenoresGalicia")));
            f.sumar(1146, importe);
            AnotarPagoDeAmbos(f, 1146, QString(), importe);
            auto deUno = [&] {
                c(1719) = c(673) > 1 ? g.limiteCuidadoVarios : g.limiteCuidado;
                c(2591) = 1;
            };
            f.RepartirSegunPerceptores({deUno, deUno, {}});
        }
    }

    // Box 676: 1 a multiple birth, 3 a small municipality, 2 both.
    void nacimientos() {
        if (f.si(QStringLiteral("MunicipioPequenoGalicia"))) {
            if (c(676) == 0) c(676) = 3;
            else if (c(676) == 1) c(676) = 2;
        }
        if (f.positivo(QStringLiteral("HijosGalicia"))) {
            f.sumar(1465, f.importe(QStringLiteral("HijosGalicia")));
            if (f.si(QStringLiteral("PartoMultipleGalicia"))) {
                if (c(676) == 0) c(676) = 1;
                else if (c(676) == 3) c(676) = 2;
            }
        }
    }

    // The children of the children deduction and the order of the first.
    void hijosYOrden() {
        if (f.positivo(QStringLiteral("Hijos12Galicia"))) {
            c(1245) = f.importe(QStringLiteral("Hijos12Galicia"));
            c(1296) = c(1245);
        }
        if (f.positivo(QStringLiteral("NumeroOrdenGalicia"))) c(1619) = f.importe(QStringLiteral("NumeroOrdenGalicia"));
        if (f.positivo(QStringLiteral("NumeroOrden2Galicia"))) c(1618) = f.importe(QStringLiteral("NumeroOrden2Galicia"));
    }

    void alquiler() {
        if (!f.positivo(QStringLiteral("AlquilerViviendaGalicia"))) return;
        const Moneda alquiler = f.compartido(f.importe(QStringLiteral("AlquilerViviendaGalicia")));
        f.RegistrarAlquiler(alquiler);
        // Spouses who live together have one habitual dwelling, which a
        // spouse without the right pays too.
        AnotarPagoDeAmbos(f, 1505, QString(), alquiler);
        AnotarArrendamiento(f, 1505, alquiler);
        int titulares = 2;
        c(2628) = 1;
        if (unTitular) {
            c(2629) = 1;
            c(2628) = 0;
            titulares = 1;
        }
        if (!k.ConyugeVivo || f.modalidad() == Modalidad::Individual) {
            c(2629) = 1;
            c(2628) = 0;
        }
        const EstadoCivil ec = k.EstadoCivilDeclarante;
        if (SolteroViudoODivorciado(ec)) titulares = 1;
        if (c(2552) == 0) c(2552) = titulares;
        else c(2562) = titulares;
        // The age only decides whether the rent counts; it does not scale it.
        if (f.FactorEdadAlquiler(g.edadJovenAlquiler) == 0) return;
        f.sumar(1505, alquiler);
    }

    // New technologies: a line of both spouses gives each return its half of
    // the fees against its half of the limit (Manual práctico de Renta 2024,
    // Parte 2, p. 346: "el importe máximo que puede deducir cada uno de los
    // cónyuges es de 50 euros").
    void nuevasTecnologias() {
        if (!f.positivo(QStringLiteral("NuevasTecnologiasGalicia"))) return;
        const Moneda gasto = f.compartido(f.importe(QStringLiteral("NuevasTecnologiasGalicia")));
        f.sumar(1602, gasto);
        f.sumar(2627, gasto);
        c(1614) = unTitular || !k.ConyugeVivo ? 1 : 2;
    }

    void inversion(const char* columna, int casilla, int par) {
        const QString col = QString::fromLatin1(columna);
        if (!f.positivo(col)) return;
        const Moneda importe = f.compartido(f.importe(col));
        f.sumar(casilla, importe);
        f.ParInversion(par, importe);
    }

    void acogimiento() {
        if (!f.positivo(QStringLiteral("HijosAcogimientoGalicia"))) return;
        const Moneda hijos = f.importe(QStringLiteral("HijosAcogimientoGalicia"));
        f.sumarCompartido(1833, hijos, g.importeAcogimiento.d());
        c(3354) = f.compartido(hijos);
        c(3356) = 1;
    }

    void donacionesInvestigacion() {
        if (!f.positivo(QStringLiteral("DonacionesInvestigacionGalicia"))) return;
        const Moneda donacion = f.compartido(f.importe(QStringLiteral("DonacionesInvestigacionGalicia")));
        f.sumar(1717, donacion);
        f.sumar(2819, donacion);
    }

    void climatizacion() {
        if (!f.positivo(QStringLiteral("InversionClimatizacionGalicia"))) return;
        f.sumarCompartido(1718, f.importe(QStringLiteral("InversionClimatizacionGalicia")));
        if (titulares.deAmbosONadie()) c(2630) = 2;
        if (!k.ConyugeVivo) c(2630) = 1;
        if (!f.texto(QStringLiteral("CodigoInstalacionGalicia")).trimmed().isEmpty()) f.ponerContador(1709);
    }

    void rehabilitacion() {
        if (!f.positivo(QStringLiteral("RehabilitacionInmueblesGalicia"))) return;
        const Moneda obra = f.compartido(f.importe(QStringLiteral("RehabilitacionInmueblesGalicia")));
        f.sumar(1076, obra);
        f.sumar(2820, obra);
    }

    void eficienciaEnergetica() {
        if (!f.positivo(QStringLiteral("EficienciaEnergeticaGalicia")) &&
            !f.positivo(QStringLiteral("HonorariosEnergeticaGalicia")))
            return;
        f.sumarCompartido(2632, f.importe(QStringLiteral("EficienciaEnergeticaGalicia")));
        f.sumarCompartido(2631, f.importe(QStringLiteral("HonorariosEnergeticaGalicia")));
        f.ponerContador(1869);
        // Percentage of the holders: 50 a shared row, 100 a single holder.
        c(2633) = titulares.deAmbosONadie() ? 50 : 100;
        if (!k.ConyugeVivo) c(2633) = Moneda(f.coeficiente() * 100);
    }

    void aldeas() {
        if (!f.positivo(QStringLiteral("ProyectoAldeasGalicia"))) return;
        f.sumarCompartido(1297, f.importe(QStringLiteral("ProyectoAldeasGalicia")));
        c(776) = 1;
    }

    const DeduccionesGalicia& g;
    const ContextoContribuyente& k;
    const TitularesFila titulares;
    const bool unTitular;
};

void filaGalicia(FilaAutonomica2& f) { EtapaFilaGalicia(f).calcular(); }

Moneda mitad(Moneda m) { return Redondear2(m.d() / 2); }

// CalcularAutonomiasGeneral for community 11, after the clearing: the
// deductions in the order the rules chain them (the births before the
// children deduction that adds to them).
class FinalGalicia : EtapaComunidad {
public:
    explicit FinalGalicia(LiquidacionAutonomica& liquidacion)
        : EtapaComunidad(liquidacion),
          g(l.importes().galicia),
          k(l.contribuyente()),
          e(l.estado()),
          persona(l.persona()),
          conjunta(l.esConjunta()),
          conyugeVivo(k.ConyugeVivo),
          individualConConyuge(!conjunta && conyugeVivo),
          pareja(k.EstadoCivilDeclarante == EstadoCivil::ParejaDeHecho),
          modalidad(l.modalidad()),
          categoria(k.CategoriaFamiliaNumerosaCalculo),
          w(c(190) - c(1726)),
          deFamilia(c(1467) > 0 && c(1465) == 0) {}

    void calcular() {
        marcasNacimientos();
        importeNacimientos();
        cuidadoYDependientes();
        deduccionHijos();
        alquiler();
        nuevasTecnologias();
        actividades();
        eficienciaEnergetica();
        familiaNumerosa();
        dosDescendientes();
        inversionesYDonaciones();
        climatizacion();
        agrariasRehabilitacionYAldeas();
    }

private:
    bool municipioPequeno() { return c(676) == 2 || c(676) == 3; }
    // Births and adoptions (box 1465): from the family data when the rows
    // give none, else from the rows; the order of the first child and the
    // number of them. The family data number the children "con los mismos
    // criterios que para la aplicación del mínimo por descendientes" (art.
    // 5.Dos DLeg 1/2011): by the minimum's order (box 1093), the newborns
    // last, which a descendant of 25 or more without a disability takes no
    // place of.
    void origen(double& orden, double& hijos) {
        if (deFamilia) {
            orden = (c(1093) - c(1467)).d() + 1;
            hijos = c(1467).d();
        } else {
            orden = c(1619).d();
            hijos = c(1465).d();
        }
    }
    // The newborns of the family data of a parent without a spouse live
    // with the other parent too, under a code of his own (box 2813): "la
    // deducción que corresponda se practicará por mitad en la declaración de
    // cada uno de ellos" (art. 5.Dos DLeg 1/2011).
    bool conAmbosProgenitores() { return deFamilia && !conyugeVivo && c(2813) == 0.5; }
    // The half the family data's newborns give the return: in a spouse's own
    // return those of both spouses, and any that lives with the other parent
    // too (ParteDeLosNacidos); a newborn of this spouse alone who lives with
    // no other parent is whole.
    bool porMitad() {
        if (deFamilia && !pareja)
            if (const std::optional<double> parte = ParteDeLosNacidos(
                    l, 0.5, [](const EstadoCalculo::DescendienteConMinimo& d) { return d.nacimientoReciente; }))
                return *parte == 0.5;
        return individualConConyuge || (deFamilia && pareja) || conAmbosProgenitores();
    }
    static void siguiente(double& orden, double& hijos) {
        orden += 1;
        hijos = std::max(hijos - 1, 0.0);
    }
    Moneda porOrden(double orden) const {
        return orden < 2 ? g.importeHijoPrimero : orden == 2 ? g.importeHijoSegundo : g.importeHijoTercero;
    }
    // Whether the newborn in place `i` (1 the first) has a disability of 33
    // or more: its own amount is doubled (p. 337). The rows do not say
    // which of their children has it: the first ones.
    bool nacidoConDiscapacidad(int i) {
        if (!deFamilia) return i <= c(1613);
        const auto& nacidos = e.NacidosConDiscapacidad[static_cast<std::size_t>(l.slot())];
        return std::any_of(nacidos.begin(), nacidos.end(), [i](const auto& n) { return n.lugar == i; });
    }

    void marcasNacimientos() {
        double orden = 0, hijos = 0;
        origen(orden, hijos);
        const bool marca676 = c(676) == 1 || c(676) == 2;
        for (int i = 1; hijos != 0; ++i) {
            const bool discapacidad = nacidoConDiscapacidad(i);
            c(2514) = hijos == 0.5 ? 1 : 2;
            if (orden == 1 || orden == 2) {
                c(orden == 1 ? 2610 : 2612) += 1;
                c(orden == 1 ? 2611 : 2613) = discapacidad ? 1 : 2;
                if (marca676) {
                    c(discapacidad ? 2617 : 2616) = 2;
                    c(2514) = 1;
                }
            } else {
                c(discapacidad ? 2615 : 2614) += 1;
                if (marca676) c(2514) = 1;
            }
            siguiente(orden, hijos);
        }
        if (pareja && c(2514) > 0) c(2514) = 1;
        if (individualConConyuge && c(2514) == 2)
            for (int n : {2610, 2612, 2615, 2614}) c(n) = Moneda(c(n).d() / 2);
        if (municipioPequeno()) c(2618) = 1;
    }

    // The amount of the births: by child above the income limit, else by
    // order; each newborn with a disability doubles its own (p. 337). Above
    // the limit the higher amount goes to the children of one multiple birth
    // (p. 336), not to two births of the year.
    void importeNacimientos() {
        if (w > g.rentaNacimientos) {
            const Moneda numero = deFamilia ? c(1467) : c(1465);
            const bool multiple = deFamilia ? c(1467) > 1 && k.PartoMultiple : c(676) == 1 || c(676) == 2;
            const double porHijo = (multiple ? g.importeHijoRentaAltaVarios : g.importeHijoRentaAlta).d();
            const double doblados = std::min(c(1613).d(), numero.d());
            c(1465) = Redondear2((numero.d() + doblados) * porHijo);
            if (municipioPequeno()) c(1465) += Redondear2(c(1465) * g.porcentajeMunicipioPequeno);
            if (porMitad()) c(1465) = mitad(c(1465));
        } else {
            double orden = 0, hijos = 0;
            origen(orden, hijos);
            double suma = 0;
            for (int i = 1; hijos != 0; ++i) {
                // From the family data an order below 1 takes the amount of the third.
                double importe = (deFamilia && orden < 1 ? g.importeHijoTercero : porOrden(orden)).d();
                if (nacidoConDiscapacidad(i)) importe *= 2;
                if (!deFamilia && hijos < 1) importe *= hijos;
                suma += importe;
                siguiente(orden, hijos);
            }
            c(1465) = Moneda(suma);
            if (municipioPequeno()) c(1465) += Redondear2(c(1465) * g.porcentajeMunicipioPequeno);
            if (porMitad()) c(1465) = mitad(c(1465));
        }
    }

    // Child care and dependants.
    void cuidadoYDependientes() {
        // The child care only while both parents work.
        if (!CumplenAmbosProgenitores(l.estado(), l.slot(), g.derechoCuidado)) c(1146) = Moneda();
        c(2626) = c(1601);
        c(2625) = c(1146);
        if (l.RentaPorDebajo(w, g.rentaIndividualCuidado, g.rentaConjuntaCuidado)) {
            if (c(1146) > 0) {
                c(2625) = c(1146);
                if (conyugeVivo && c(2591) == 0) c(2591) = 2;
                if (c(2591) == 0) c(2591) = 1;
                c(1146) = Redondear2(c(1146) * g.porcentajeCuidado);
                Moneda limite = c(673) > 1 ? g.limiteCuidadoVarios : g.limiteCuidado;
                if (pareja && c(161) < 1) limite = Moneda(limite.d() / 2);
                if (individualConConyuge) {
                    c(1719) = Redondear2(limite * parteDelLimiteCuidado());
                    c(1146) = minimo(c(1146), c(1719));
                } else {
                    c(1146) = minimo(c(1146), limite);
                }
                if (modalidad == Modalidad::Conjunta && conyugeVivo) {
                    c(2833) = 1;
                    c(673) = Moneda();
                }
            }
            c(1601) = minimo(Redondear2(c(1601) * g.porcentajeDependientes), g.maximaDependientes);
        } else {
            for (int n : {1146, 1601, 673, 2625}) c(n) = Moneda();
        }
    }

    // The household's limit of the child care, "Cuando más de un
    // contribuyente tenga derecho ... su importe se prorrateará entre ellos"
    // (p. 341): a spouse's own return takes the share of it that it paid of
    // what both spouses' returns paid, the whole where the other has no
    // right, nothing where this spouse files none.
    double parteDelLimiteCuidado() const {
        const ParteDeAmbos parte(l, g.derechoCuidado);
        if (parte.nada() || parte.tomaElTodo()) return parte.parte();
        const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, 1146);
        return pagos.empty() ? parte.parte() : pagos.front().parteDelLimite;
    }

    // Children deduction (box 1245), added to the births.
    void deduccionHijos() {
        if (c(1245) > 0) {
            if (c(1618) == 0) c(1618) = c(1469) - c(1467) - c(1245) + 1;
            const bool baja = !(w > g.rentaNacimientos);
            if (w > g.rentaMaximaHijos) {
                c(1245) = Moneda();
            } else {
                for (int n = 2619; n <= 2624; ++n) c(n) = Moneda();
                double orden = c(1618).d();
                double hijos = c(1245).d();
                if (!conjunta) c(1245) = Moneda();
                const double paso = conyugeVivo || pareja ? 0.5 : 1;
                while (hijos != 0) {
                    if (orden == 0 || orden == 1 || orden == 2) {
                        c(orden == 2 ? 2621 : 2619) += paso;
                        c(orden == 2 ? 2622 : 2620) = 2;
                        if (!conjunta) c(1245) += paso;
                    } else {
                        c(2623) += 0.5;
                        if (!conjunta) c(1245) += 0.5;
                    }
                    siguiente(orden, hijos);
                }
                if (baja) {
                    orden = c(1618).d();
                    hijos = c(1296).d();
                    double suma = 0;
                    while (hijos != 0) {
                        double importe = (orden == 0 || orden == 1 ? g.importeHijoPrimero
                                          : orden == 2            ? g.importeHijoSegundo
                                                                  : g.importeHijoTercero)
                                             .d();
                        if (hijos < 1) importe *= hijos;
                        suma += importe;
                        siguiente(orden, hijos);
                    }
                    c(1245) = individualConConyuge ? Redondear2(suma / 2) : Moneda(suma);
                } else {
                    c(1245) = Redondear2(c(1245) * g.importeHijoRentaAlta);
                }
            }
            c(1465) += c(1245);
            if (c(1245) > 0) c(2502) = c(3350) == 1 ? 1 : 2;
        } else {
            if (c(1617) > 0) c(2502) = c(3350) == 1 ? 1 : 2;
            if (individualConConyuge) c(1617) = mitad(c(1617));
            c(1465) += c(1617);
        }
    }

    // Rent of the habitual dwelling.
    void alquiler() {
        // "Tratándose de matrimonios en régimen de gananciales, la deducción
        // corresponderá a los cónyuges por partes iguales, aunque el contrato
        // esté solo a nombre de uno de ellos": a spouse's own return takes
        // half of the deduction of what both paid, whoever paid it.
        const bool gananciales = AlquilerDeGananciales(l, g.derechoAlquiler);
        if ((c(1505) > 0 || gananciales) && c(190) < g.rentaAlquiler) {
            double limite = g.limiteAlquiler.d();
            double tipo = g.porcentajeAlquiler;
            // "Si se tienen dos o más hijos menores de edad" (Manual práctico
            // de Renta 2024, Parte 2, p. 344): sons and daughters under 18,
            // not every descendant under 18 or with a disability.
            const int hijosMenores = HijosConMinimo(e, l.slot(), g.edadHijosAlquiler);
            if (hijosMenores > 1) {
                limite = g.limiteAlquilerHijos.d();
                tipo = g.porcentajeAlquilerHijos;
            }
            if (c(2628) == 1) c(2628) = hijosMenores;
            if (c(2629) == 1) c(2629) = hijosMenores;
            const bool discD = k.DiscapacidadDeclarante > g.discapacidadAlquiler;
            const bool discC = k.DiscapacidadConyuge > g.discapacidadAlquiler;
            auto doblar = [&] {
                limite *= 2;
                tipo *= 2;
            };
            std::optional<Moneda> mitad;
            if (persona.conjunta()) {
                if (discD || discC) doblar();
            } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                const bool declarante = persona == Persona::Declarante;
                if (declarante ? discD : discC) doblar();
                // The other spouse's own return pays the dwelling's rent too,
                // or the row has two holders, and the other has the right:
                // "Cuando dos contribuyentes tengan derecho a esta deducción,
                // el importe total de la misma, sin exceder del límite
                // establecido por contrato de arrendamiento, se prorrateará
                // por partes iguales en la declaración de cada uno de ellos"
                // (art. 5.Siete DLeg 1/2011): half the deduction of what both
                // paid, whatever each paid of it.
                const Moneda otro = PagadoPorElOtro(l, 1505, gananciales);
                if (gananciales)
                    mitad = deduccionDeAmbos(tipo, limite);
                else if ((otro > 0 || c(2552) > 1) && OtroConyugeTieneDerecho(e, l.slot(), g.derechoAlquiler)) {
                    if (otro > 0)
                        mitad = MitadDeLoPagadoPorAmbos(c(1505) + otro, tipo, Moneda(limite));
                    else
                        limite = Moneda(limite / 2).d();
                }
            }
            if (gananciales) ArrendadoresDeGananciales(l, 1505);
            c(1428) = minimo(c(1505), Redondear2(limite / tipo));
            c(1136) = mitad ? *mitad : Redondear2(c(1428) * tipo);
            c(1428) = gananciales ? c(1414) : c(1505);
            c(1505) = c(1136);
        } else {
            c(1505) = Moneda();
        }
        if (c(1505) == 0) l.LimpiarCasillasAutonomicas();
    }

    // The deduction at `tipo` within `limite` that the slot takes of what
    // both spouses' rows paid for their dwelling (DeduccionDeAmbos).
    Moneda deduccionDeAmbos(double tipo, double limite) {
        const std::vector<PagoDeAmbos> pagos = PagosDeAmbos(l, 1505, true);
        if (pagos.empty()) return {};
        return DeduccionDeAmbos(l, g.derechoAlquiler, pagos.front(), [&](Moneda pagado, double parteDelLimite) {
            return minimo(Redondear2(pagado * tipo), Moneda(limite * parteDelLimite));
        });
    }

    // New technologies: the limit is shared among the holders.
    void nuevasTecnologias() {
        if (c(1602) > 0) {
            const double titulares = c(1614) > 0 ? c(1614).d() : 1;
            const Moneda limite = conjunta ? g.limiteNuevasTecnologias : Moneda(g.limiteNuevasTecnologias.d() / titulares);
            c(1602) = minimo(Redondear2(c(1602) * g.porcentajeNuevasTecnologias), limite);
        }
    }

    // Activity deductions: the activity's part of the quota. A return
    // without a positive total income (box 27) takes nothing.
    Moneda actividad(Moneda importe) {
        if (!(importe > 0 && c(32) > 0 && c(27) > 0)) return Moneda();
        return Redondear2(Redondear2(c(32) / c(27) * importe.d()) * (c(173) + c(1132) + c(174) + c(1131)).d());
    }

    void actividades() {
        c(1078) = actividad(c(1078));
        c(1079) = actividad(c(1079));
        if (c(2634) > 0 && c(32) > 0) c(1334) = actividad(c(2634));
    }

    // Energy certificate and efficiency works; the works on a base of at
    // most 9.000 for each taxpayer (art. 5.Dieciocho DLeg 1/2011).
    void eficienciaEnergetica() {
        Moneda limiteCertificado = g.limiteCertificadoEnergetico;
        if ((conjunta && conyugeVivo) || c(2633) == 100) limiteCertificado = 2 * g.limiteCertificadoEnergetico;
        c(1870) = minimo(limiteCertificado, c(2631));
        if (c(2632) > 0 || c(2631) > 0) {
            c(2632) = BasePorContribuyente(l, 2632, g.baseMaximaEficiencia);
            c(1870) += Redondear2(c(2632) * g.porcentajeEficiencia);
        }
    }

    // Large family, with the title held at the date of accrual, 31 December
    // (p. 340), whatever expiry date is typed after it.
    void familiaNumerosa() {
        if (categoria > 0 && k.FamiliaNumerosaAlDevengo) {
            // A spouse's own return shares it with the other spouse who has
            // the right; two ascendants of the title, not spouses, halve it.
            double factor = 1;
            if (individualConConyuge) factor = ParteDeAmbos(l, g.derechoFamiliaNumerosa).deLaPareja();
            else if (pareja || (modalidad == Modalidad::Individual && c(2050) == 2)) factor = 0.5;
            const bool unoSolo = individualConConyuge && factor == 1;
            const Moneda hijos = c(3285) > 0 ? c(3285) : c(1093);
            int cuenta = 2845;
            if (c(2050) != 2) {
                c(2846) = 2;
            } else {
                c(2846) = 1;
                if (k.EstadoCivilDeclarante == EstadoCivil::Soltero) c(2846) = 2;
                if (unoSolo) c(2846) = 2;
                if (c(3350) == 1) c(2846) = 1;
                if (modalidad != Modalidad::Individual && conyugeVivo) cuenta = 2844;
            }
            c(cuenta) = hijos;
            const Moneda base = categoria > 1 ? g.familiaNumerosaEspecial : g.familiaNumerosaGeneral;
            double importe = base.d();
            if (hijos > 2) importe += g.familiaNumerosaHijoAdicional.d() * (hijos.d() - 2);
            const bool casados = k.EstadoCivilDeclarante == EstadoCivil::Casado;
            const bool especial = categoria == 2;
            if (persona.conjunta()) {
                const bool discD = k.DiscapacidadDeclarante > g.discapacidadGrave;
                const bool discC = k.DiscapacidadConyuge > g.discapacidadGrave;
                if (discD || c(1381) > 0 || discC) {
                    // A descendant's disability doubles the whole amount; a
                    // spouse's the half of that spouse's own return, "en
                    // idéntica cuantía en la tributación conjunta" (p. 340).
                    if (c(1381) > 0 || !conyugeVivo) importe *= 2;
                    else importe += importe / 2 * ((discD ? 1 : 0) + (discC ? 1 : 0));
                    c(3284) = 1;
                    if (casados) {
                        c(3283) = 1;
                        c(3284) = Moneda();
                    }
                }
                if (especial) c(3281) = 1;
            } else if (persona == Persona::Declarante || persona == Persona::Conyuge) {
                const int grado = persona == Persona::Declarante ? k.DiscapacidadDeclarante : k.DiscapacidadConyuge;
                const bool conjuntaCasados = modalidad == Modalidad::Conjunta && casados;
                if (c(1381) > 0 || grado > g.discapacidadGrave) {
                    importe *= 2;
                    if (c(2050) != 2) {
                        c(3284) = 1;
                        if (especial) c(3282) = 1;
                    } else {
                        int marca = 3282;
                        if (!conjuntaCasados) {
                            c(3284) = 1;
                        } else {
                            c(3283) = 1;
                            marca = 3281;
                        }
                        if (especial) c(marca) = 1;
                    }
                } else {
                    const int marca = c(2050) == 2 && conjuntaCasados ? 3281 : 3282;
                    if (especial) c(marca) = 1;
                }
            } else {
                importe = 0;
            }
            c(1295) += Redondear2(importe * factor);
        }
    }

    // Two children without the large-family amount: "solo es aplicable en
    // caso de hijos" that give the descendant minimum (Manual práctico de
    // Renta 2024, Parte 2, p. 338), not a grandchild nor a fostered minor.
    void dosDescendientes() {
        if (HijosConMinimo(e, l.slot()) > 1 && c(1295) == 0) {
            const bool discD = k.DiscapacidadDeclarante > g.discapacidadGrave;
            const bool discC = k.DiscapacidadConyuge > g.discapacidadGrave;
            const bool descendiente = c(1381) > 0;
            const bool doble = (persona.conjunta() && (discD || descendiente || discC)) ||
                               (persona == Persona::Declarante && (descendiente || discD)) ||
                               (persona == Persona::Conyuge && (descendiente || discC));
            Moneda importe = doble ? 2 * g.importeDosDescendientes : g.importeDosDescendientes;
            if (!conyugeVivo) c(3006) = 2;
            const bool conOtroDeFuera = hijosConOtroDeFuera();
            if ((!conjunta || conOtroDeFuera) && (c(3006) != 2 || conOtroDeFuera)) {
                const EstadoCivil ec = k.EstadoCivilDeclarante;
                const bool conConyuge = ec == EstadoCivil::Casado || pareja || k.CompensacionConyugesCalculo;
                const double parte = conConyuge ? parteDeDosDescendientes() : 1;
                if (conOtroDeFuera || parte == 0.5) {
                    importe = Moneda(importe.d() / 2);
                    c(3006) = 1;
                } else if (conConyuge) {
                    c(3006) = 2;
                }
                if (parte == 0) importe = Moneda();
            }
            c(3007) = importe;
        } else {
            c(3006) = Moneda();
        }
    }

    // Every child the amount counts lives with another person too, who
    // shares his minimum (the other parent, under a code of his own): that
    // parent has the right "respecto de los mismos descendientes" (art. 5
    // DLeg 1/2011). A child living with this taxpayer alone leaves him none,
    // nor does a child of both spouses.
    bool hijosConOtroDeFuera() const {
        return HijosConOtroDeFuera(e, l.slot(), [](const EstadoCalculo::DescendienteConMinimo& d) { return d.hijo; })
            .todos();
    }

    // The amount is prorated "cuando más de un contribuyente tenga derecho a
    // la aplicación de la deducción respecto de los mismos descendientes"
    // (art. 5 DLeg 1/2011): the other spouse, a declarant, has two children
    // with the minimum in his own return too; a spouse who files no return
    // takes none. A spouse without an individual return of the code counts
    // as entitled.
    double parteDeDosDescendientes() const {
        if (persona != Persona::Declarante && persona != Persona::Conyuge) return 0.5;
        const int otro = SlotDelOtroConyuge(e, l.slot());
        if (otro < 0) return 0.5;
        return ParteDeAmbos::SegunElOtro(e, l.slot(), HijosConMinimo(e, otro) > 1).parte();
    }

    // Investments and donations.
    void inversionesYDonaciones() {
        c(1831) = minimo(Redondear2(c(1831) * g.porcentajeAcciones), g.maximaAcciones);
        c(2312) = c(1831);
        c(716) = minimo(Redondear2(c(716) * g.porcentajeNuevaEmpresa), g.maximaNuevaEmpresa);
        c(2300) = c(716);
        if (c(1832) > 0) {
            c(1832) = minimo(Redondear2(c(1832) * g.porcentajeCotizadas), g.maximaCotizadas);
            c(1832) = Redondear2(c(1832) * g.fraccionCotizadas);
        }
        c(2306) = c(1832);

        c(1717) = minimo(Redondear2(c(1717) * g.porcentajeInvestigacion), Redondear2(c(48) * g.limiteCuotaInvestigacion));
    }

    // Renewable air conditioning: 280 for each taxpayer, on his own
    // investment (art. 5.Trece DLeg 1/2011).
    void climatizacion() {
        if (c(1718) > 0) {
            c(2630) = c(1718);
            c(1718) = PorcentajePorContribuyente(l, 1718, g.porcentajeClimatizacion, g.maximaClimatizacion);
        } else {
            c(1709) = Moneda();
            c(2630) = Moneda();
        }
    }

    void agrariasRehabilitacionYAldeas() {
        c(1077) = minimo(Redondear2(c(1077) * g.porcentajeAgrarias), g.maximaAgrarias);
        c(1564) = c(1077);
        c(1076) = minimo(Redondear2(c(1076) * g.porcentajeRehabilitacion), g.maximaRehabilitacion);
        c(1297) = minimo(c(1297), g.baseMaximaAldeas);
        c(2598) = Redondear2(c(1297) * g.porcentajeAldeas);
    }

    const DeduccionesGalicia& g;
    const ContextoContribuyente& k;
    EstadoCalculo& e;
    const TitularDeclaracion persona;
    const bool conjunta;
    const bool conyugeVivo;
    const bool individualConConyuge;
    const bool pareja;
    Modalidad modalidad;
    const int categoria;
    const Moneda w;
    const bool deFamilia;
};

void finalGalicia(LiquidacionAutonomica& l) { FinalGalicia(l).calcular(); }

}  // namespace

BloquesComunidad Galicia() {
    return BloquesComunidad(Comunidad::Galicia).conFila2(&filaGalicia).conFinal(&finalGalicia);
}

}  // namespace vex::calc::autonomicas
