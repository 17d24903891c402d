// The family items that a descendant brings to a return besides its minimum:
// counters, birth and young-child items, the nursery and school-material
// deductions of the communities, and the state maternity deduction. Some are
// written whatever the community; the final regional stage of the slot
// clears those of the other communities.
#include "calc/common/EjercicioFiscal.h"
#include "calc/common/FilaMiembro.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/income/IngresosInt.h"
#include "calc/income/MiembrosFamiliaInt.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vex::calc {

namespace {

class Partidas {
public:
    Partidas(EstadoCalculo& e, const Fila& f, int slot, const DatosPartidas& d)
        : e_(e),
          t_(e.Casillas),
          f_(f),
          s_(slot),
          d_(d),
          fam_(e.Constantes.importes->familia),
          aut_(e.Constantes.importes->autonomicos) {
        conv_ = familia::convivencia(f);
        compartido_ = familia::convivenciaCompartida(conv_);
        conyugeVivo_ = e.Contexto.ConyugeVivo;
        conjunta_ = e.esConjunta(slot);
        persona_ = e.personaSlot(slot);
        personaFamiliar_ = e.personaFamiliar(slot);
        mitadDeLaPareja_ = !e.familiaConjunta(slot) && conyugeVivo_;
        familiaNumerosa_ = e.Contexto.CategoriaFamiliaNumerosaCalculo > 0;
    }

    void calcular() {
        const int edad = d_.edad;
        const int disc = d_.discapacidad;
        const Comunidad c = d_.comunidad;
        const double cuota = d_.cuota;

        // 1. Counters.
        t_(1469, s_) += 1;
        if (disc >= (c == Comunidad::Canarias ? 65 : 66)) t_(1656, s_) += 1;
        // 2. Community 08: a descendant without income in the joint return.
        if (conjunta_ && familia::importe(f_, QStringLiteral("RentasAnuales")).esCero() && !familia::esOtros(f_)) castillaLeon();
        // 3.
        if (const int meses = c == Comunidad::Valencia ? mesesCuidadorValencia() : 0; meses != 0) {
            e_.MesesCuidadorValencia[static_cast<std::size_t>(s_)] |= meses;
            t_(3345, s_) += 1;
            t_(3347, s_) = compartido_ || d_.estadoCivil == EstadoCivil::Casado || d_.estadoCivil == EstadoCivil::ParejaDeHecho ? 2 : 1;
        }
        // 4.
        if (disc > 32 || edad < 18) t_(1468, s_) += 1;
        // 5. A member recorded as "Otros" that is not fostered ends here.
        if (familia::esOtros(f_) && !EnTutelaOAcogimiento(f_)) return;
        // 6, 7. Newborns.
        if (edad == 0) nacimiento();
        // 8. Ages 1 and 2.
        if ((edad == 1 || edad == 2) && (c == Comunidad::Madrid || c == Comunidad::Valencia)) {
            const Moneda q(familia::parteDeConvivencia(conv_));
            if (c == Comunidad::Madrid) t_(edad == 1 ? 1542 : 1536, s_) += parteNacimiento();
            if (c == Comunidad::Valencia) {
                t_(1536, s_) += q;
                if (compartido_) {
                    t_(2704, s_) = cuota;
                    t_(2703, s_) += q;
                } else {
                    t_(2704, s_) = 1;
                    t_(2703, s_) += mitadDeLaPareja_ ? Moneda(q * 0.5) : q;
                }
            }
        }
        const Moneda guarderias = familia::importe(f_, QStringLiteral("Guarderias"));
        // 9, 10. Nursery of 02, 07 and 13.
        if (guarderias > 0 && edad < 4) {
            if (c == Comunidad::Aragon || c == Comunidad::CastillaLaMancha) guarderiaAragonCastillaLaMancha(guarderias);
            if (c == Comunidad::Murcia) guarderiaMurcia(guarderias);
        }
        // 11.
        if (c == Comunidad::Murcia) descendienteMurcia();
        // 12, 13, 14.
        if (c == Comunidad::Cantabria && guarderias > 0 && edad <= fam_.cantabria.edadGuarderia)
            guarderiaCantabria(guarderias, edad);
        if (c == Comunidad::Asturias && guarderias > 0 && edad < 4) guarderiaAsturias(guarderias);
        if (c == Comunidad::Asturias && guarderias.esCero() && edad <= fam_.asturias.edadDescendienteMeses)
            descendienteAsturias();
        // 15. School material.
        const Moneda material = familia::importe(f_, QStringLiteral("MaterialEscolar"));
        if (material > 0) materialEscolar(material);
        // 16. The state maternity deduction.
        MaternidadGuarderia(e_, f_, s_);
        // 17, 18.
        if (c == Comunidad::Galicia) galicia();
        if (c == Comunidad::Canarias && guarderias > 0 && edad < 4) guarderiaCanarias(guarderias);
    }

private:
    // The months on whose last day the descendant is born and younger than
    // the Valencian carer's age (bit m - 1 for month m), as its date says
    // (RequisitosDerecho::fecha): "se aplicará sobre el importe de las
    // cuotas satisfechas en los meses en cuyo último día se cumplan los
    // siguientes requisitos" (art. 4.Uno.i Ley 13/1997). Without a birth
    // date, the age at 31 December, every month.
    int mesesCuidadorValencia() const {
        const int edad = aut_.valencia.edadCuidador;
        if (d_.edad > edad) return 0;
        const QDate nacimiento = FechaMiembro(f_, QStringLiteral("FechaNacimiento"));
        if (!nacimiento.isValid() || aut_.valencia.derechoCuidador.fecha == RequisitosDerecho::Fecha::Devengo)
            return d_.edad < edad ? 0xFFF : 0;
        // From the month of the birth to the one before the birthday of
        // that age: the last day of the birthday's month finds him older.
        const QDate mayor = nacimiento.addYears(edad);
        const int desde = nacimiento.year() < EjercicioFiscal ? 1 : nacimiento.month();
        const int hasta = mayor.year() > EjercicioFiscal ? 12 : mayor.year() < EjercicioFiscal ? 0 : mayor.month() - 1;
        int meses = 0;
        for (int m = desde; m <= hasta; ++m) meses |= 1 << (m - 1);
        return meses;
    }
    // A child of both spouses in a spouse's own return, which takes half.
    bool deAmbos() const { return !compartido_ && d_.cuota == 0.5; }
    // A child of the two spouses of the household, whose own returns halve it.
    bool deLosConyuges() const { return d_.titular.vacia() && conyugeVivo_; }
    // The part of a birth the slot takes: a child of one parent who lives
    // with another person too, the other parent under a code of his own,
    // gives each of them half, as it does his minimum (art. 61.1ª LIRPF).
    double parteNacimiento() const { return compartido_ && !deLosConyuges() ? d_.cuota / 2 : d_.cuota; }
    // Adds `importe` to box `casilla`, of the deduction whose right is
    // `derecho`; of a child of both, notes `entero`, what the box takes when
    // this spouse alone has the right (twice the half when omitted), which
    // the regional stage asks the shared-right module.
    void sumarDeAmbos(int casilla, const RequisitosDerecho& derecho, Moneda importe,
                      std::optional<Moneda> entero = {}) {
        t_(casilla, s_) += importe;
        if (deAmbos()) e_.anotarMitadDeAmbos(s_, casilla, importe, &derecho, entero);
    }
    // e / C: an amount divided among those who share the descendant.
    Moneda entreConvivientes(Moneda importe) const {
        return compartido_ ? Moneda(importe / static_cast<double>(conv_)) : importe;
    }
    // The place of a pair: the first box while it is 0, else the second.
    int plaza(int a, int b) const { return t_(a, s_).esCero() ? a : b; }
    // The base of the slot that the liquidation of the pass before left.
    Moneda base() const {
        const int r = registroSlot();
        return r >= 0 ? e_.TotalesPersona[r].Casilla190 : Moneda();
    }
    // The per-person record of the slot: 0 joint, 1 declarant, 2 spouse; -1 a member's.
    int registroSlot() const {
        if (conjunta_) return 0;
        if (persona_ == Persona::Declarante) return 1;
        if (persona_ == Persona::Conyuge) return 2;
        return -1;
    }
    bool sexoMujer(const QString& sexo) const { return sexo == QLatin1String("M"); }

    // Castilla-La Mancha pays by birth: 100 for a birth or adoption of one
    // child, 500 of two, 900 of three or more; "Lo que genera el derecho ...
    // es el número de hijos en cada parto y no el número de nacimientos
    // durante el ejercicio" (Ley 8/2013, art. 1; the agency's 2024 manual,
    // Parte 2, p. 222). The children that came on one date (their adoption's,
    // else their birth's) are one birth: each adds to box 1864 what its birth
    // gains by it, times the slot's share.
    void partoCastillaLaMancha(double cuota) {
        const QDate adopcion = FechaMiembro(f_, QStringLiteral("FechaAdopcion"));
        const QDate fecha = adopcion.isValid() ? adopcion : FechaMiembro(f_, QStringLiteral("FechaNacimiento"));
        const auto& porHijos = fam_.castillaLaMancha.nacimiento;
        auto importe = [&](int hijos) {
            return hijos == 0 ? Moneda() : porHijos[static_cast<std::size_t>(std::min(hijos, 3) - 1)];
        };
        int& hijos = e_.PartosCastillaLaMancha[static_cast<std::size_t>(s_)][fecha];
        ++hijos;
        const Moneda gana = importe(hijos) - importe(hijos - 1);
        sumarDeAmbos(1864, aut_.castillaLaMancha.derechoNacimiento, Redondear2(gana * cuota), gana);
    }

    void castillaLeon() {
        const PartidasCastillaLeon& k = fam_.castillaLeon;
        const int edad = d_.edad;
        const int disc = d_.discapacidad;
        auto en = [&](int casilla, int slot) -> Moneda& { return t_(casilla, slot); };
        // The declarant's and the spouse's individual returns, when they are.
        const bool slot1 = e_.PersonasDeclaracion[1] == Persona::Declarante;
        const bool slot2 = e_.PersonasDeclaracion[2] == Persona::Conyuge;
        if (edad > 64 && disc > 64) {
            t_(1530, s_) += k.mayor65DiscapacidadGrave;
            t_(2585, s_) += 1;
            t_(2583, s_) = 1;
            if (slot1) en(conyugeVivo_ ? 2584 : 2585, 1) += 1;
        } else if (edad > 64 && disc > 32) {
            t_(1530, s_) += k.mayor65Discapacidad;
            t_(2585, s_) += 1;
            t_(2583, s_) = 1;
            if (conyugeVivo_) {
                if (slot1) en(2584, 1) += 1;
                if (slot2) en(2584, 2) += 1;
            } else if (slot1) {
                en(2585, 1) += 1;
            }
        } else if (edad <= 64 && (edad < 18 || disc == 99) && disc > 64) {
            // A member of the unit under 65 counts only "afectado por un
            // grado de discapacidad igual o superior al 65 por 100" (Manual
            // práctico de Renta 2024, Parte 2, p. 274).
            t_(1530, s_) += k.menor;
            t_(2585, s_) += 1;
            t_(2583, s_) = 1;
            if (slot1) {
                en(2583, 1) = 1;
                en(2584, 1) += 1;
            }
            if (slot2) en(2584, 2) += 1;
        }
    }

    void nacimiento() {
        const Comunidad c = d_.comunidad;
        const int disc = d_.discapacidad;
        const double cuota = d_.cuota;
        const bool partoMultiple = e_.Contexto.PartoMultiple;
        // 6. A deceased newborn of 11 counts for nothing here.
        if (!(d_.fallecido && c == Comunidad::Galicia)) {
            if (c == Comunidad::Valencia) {
                const Moneda q(familia::parteDeConvivencia(conv_));
                if (partoMultiple && compartido_) t_(2708, s_) = conv_;
                t_(2704, s_) = 1;
                const Moneda parte = mitadDeLaPareja_ ? Moneda(q * 0.5) : q;
                t_(2702, s_) += parte;
                t_(1467, s_) += parte;
            } else {
                if (compartido_) t_(2813, s_) = 0.5;
                t_(1467, s_) += 1;
            }
            if (disc > 32) {
                t_(1613, s_) += 1;
                // Aragón: prorated between the taxpayers the child lives with
                // (Manual práctico de Renta 2024, Parte 2, p. 54).
                const Moneda porHijo = d_.altoRiesgoAragon ? fam_.aragon.nacimientoDiscapacidadAltoRiesgo
                                                           : fam_.aragon.nacimientoDiscapacidad;
                if (d_.altoRiesgoAragon) t_(3023, s_) = 1;
                const Moneda aragon = Redondear2(entreConvivientes(porHijo) * cuota);
                sumarDeAmbos(710, aut_.aragon.derechoNacimiento, aragon, porHijo);
                e_.NacidosConDiscapacidad[static_cast<std::size_t>(s_)].push_back(
                    {static_cast<int>(std::ceil(t_(1467, s_).d())), aragon, deAmbos() ? porHijo : aragon});
            }
        }
        // 7. Newborn items by community.
        if (c == Comunidad::Valencia && (disc > 64 || (disc > 32 && f_.si(QStringLiteral("MinusvaliaPsiquica")))))
            t_(1511, s_) += 1;
        if (c == Comunidad::Canarias && disc > 64 && t_(1656, s_) > 0) {
            const bool primeros = t_(1656, s_) == 1 || t_(1656, s_) == 2;
            const Moneda porHijo =
                primeros ? fam_.canarias.nacimientoDiscapacidad : fam_.canarias.nacimientoDiscapacidadOtros;
            sumarDeAmbos(715, aut_.canarias.derechoNacimiento, Redondear2(porHijo * cuota), porHijo);
            t_(primeros ? 2550 : 2551, s_) += cuota;
            t_(2552, s_) = 1;
        }
        if (c == Comunidad::CastillaLaMancha) partoCastillaLaMancha(parteNacimiento());
        if (c == Comunidad::Andalucia) nacimientoAndalucia(partoMultiple, cuota);
        if (c == Comunidad::Madrid || c == Comunidad::Cantabria) {
            t_(2577, s_) += parteNacimiento();
            t_(2578, s_) = c == Comunidad::Madrid ? 2 : 1;
            // Cantabria's half of a child of both, which the regional stage
            // takes from a spouse who files no return.
            if (c == Comunidad::Cantabria && deAmbos())
                e_.anotarMitadDeAmbos(s_, 2577, Moneda(cuota), &aut_.cantabria.derechoNacimiento);
        }
    }

    // Andalucía's birth or adoption is its parents', whether the child lives
    // with them or not (art. 11 Ley 5/2021): a child of both spouses gives
    // each spouse's own return half whatever its «Convivencia», which the
    // regional stage makes whole when the other has no right; a child of
    // one parent whose row says that another shares it (the other parent,
    // whom the household does not hold) gives half.
    void nacimientoAndalucia(bool partoMultiple, double cuota) {
        const double parte = parteNacimiento();
        auto sumar784 = [&](Moneda importe) {
            t_(784, s_) += importe;
            if (deLosConyuges() && cuota == 0.5)
                e_.anotarMitadDeAmbos(s_, 784, importe, &aut_.andalucia.derechoNacimiento);
        };
        Moneda importe = fam_.andalucia.nacimiento;
        if (partoMultiple) {
            t_(2796, s_) = 2;
            importe = fam_.andalucia.partoMultiple;
            // The first child of the birth took the single amount.
            const Moneda previo = t_(784, s_);
            if (previo == fam_.andalucia.nacimiento || previo == Moneda(fam_.andalucia.nacimiento * 0.5))
                sumar784(previo);
        }
        sumar784(Redondear2(importe * parte));
    }

    void guarderiaAragonCastillaLaMancha(Moneda guarderias) {
        const double cuota = d_.cuota;
        // What the taxpayer paid for a child who lives with another person
        // too is his own where only the limit is shared between them.
        const bool soloElLimite = d_.comunidad == Comunidad::CastillaLaMancha &&
                                  aut_.castillaLaMancha.derechoGuarderia.reparto ==
                                      RequisitosDerecho::Reparto::MitadDelLimite;
        const Moneda gasto = soloElLimite ? guarderias : entreConvivientes(guarderias);
        const int p = d_.comunidad == Comunidad::Aragon ? plaza(2475, 2478) : plaza(2938, 2942);
        t_(p, s_) = Redondear2(gasto * cuota);
        if (d_.comunidad == Comunidad::CastillaLaMancha) {
            const PartidasCastillaLaMancha& k = fam_.castillaLaMancha;
            t_(p + 1, s_) = conyugeVivo_ ? 1 : 2;
            t_(p + 3, s_) = f_.entero(QStringLiteral("Contador"));
            if (t_(2930, s_).esCero() && !(conyugeVivo_ && d_.modalidad != Modalidad::Individual))
                t_(2930, s_) = f_.entero(QStringLiteral("Contador"));
            // The child's limit, halved with the child of both; its own half
            // of the expense within the whole limit when it is the one
            // taxpayer sharing the child.
            const Moneda importe = Redondear2(t_(p, s_) * k.guarderia.porcentaje);
            Moneda limite = d_.edad == 3 ? k.limiteGuarderiaTresAnos : k.guarderia.limite;
            if (soloElLimite) limite = entreConvivientes(limite);
            if (d_.edad == 3) t_(p + 2, s_) = 1;
            sumarDeAmbos(2931, aut_.castillaLaMancha.derechoGuarderia, std::min(importe, Moneda(limite * cuota)),
                         std::min(importe, limite));
        } else {
            const PartidasAragon& k = fam_.aragon;
            const EstadoCivil ec = d_.estadoCivil;
            if (ec == EstadoCivil::Viudo || ec == EstadoCivil::Soltero || (conyugeVivo_ && cuota == 1)) t_(p + 1, s_) = 1;
            const Moneda importe = Redondear2(t_(p, s_) * k.porcentajeGuarderia);
            Moneda limite;
            if (d_.edad == 3) {
                limite = d_.altoRiesgoAragon ? k.limiteGuarderiaTresAnosAltoRiesgo : k.limiteGuarderiaTresAnos;
                t_(p + 2, s_) = 1;
            } else {
                limite = d_.altoRiesgoAragon ? k.limiteGuarderiaAltoRiesgo : k.limiteGuarderia;
            }
            if (d_.altoRiesgoAragon) t_(3019, s_) = 1;
            sumarDeAmbos(675, aut_.aragon.derechoGuarderia, std::min(importe, Moneda(limite * cuota)),
                         std::min(importe, limite));
        }
    }

    // The limit of 1.000 a child is halved with a child of both; the
    // parent who alone has the right takes his half of the expense within
    // the whole limit (the regional stage asks the shared-right module).
    void guarderiaMurcia(Moneda guarderias) {
        const GastoLimitado& k = fam_.murcia.guarderia;
        const double cuota = d_.cuota;
        const Moneda valor = Redondear2(entreConvivientes(guarderias) * cuota);
        // A fourth child in nursery has no place of its own; its amount still counts.
        for (int p : {2658, 2659, 2660})
            if (t_(p, s_).esCero()) {
                t_(p, s_) = valor;
                break;
            }
        const Moneda importe = Redondear2(valor * k.porcentaje);
        sumarDeAmbos(1509, aut_.murcia.derechoGuarderia, std::min(importe, Moneda(k.limite * cuota)),
                     std::min(importe, k.limite));
    }

    void descendienteMurcia() {
        const PartidasMurcia& k = fam_.murcia;
        const ContextoContribuyente& cx = e_.Contexto;
        // A descendant of 18 or more still takes his place in the order; with
        // a disability of 65 he is a dependent person of the working mother.
        const bool adulto = d_.edad > 17;
        if (adulto && d_.discapacidad < k.discapacidadDependiente) {
            t_(3240, s_) += 1;
            return;
        }
        const bool mujerD = sexoMujer(cx.SexoDeclarante);
        const bool mujerC = sexoMujer(cx.SexoConyuge);
        bool cuenta = false;
        if (e_.familiaConjunta(s_)) {
            if (mujerD || mujerC) {
                const PersonaFila perceptor = PersonaFila::deLetra(f_.primeraLetra(QStringLiteral("Perceptor")));
                if (perceptor == Persona::Declarante) cuenta = e_.PersonasDeclaracion[1] == Persona::Declarante && mujerD;
                else if (perceptor == Persona::Conyuge) cuenta = e_.PersonasDeclaracion[2] == Persona::Conyuge && mujerC;
                else cuenta = true;
            }
        } else {
            cuenta = (personaFamiliar_ == Persona::Declarante && mujerD) ||
                     (personaFamiliar_ == Persona::Conyuge && mujerC);
        }
        if (!cuenta) {
            if (adulto) t_(3240, s_) += 1;
            return;
        }
        t_(3240, s_) += 1;
        const Moneda n = t_(3240, s_);
        const bool grave = d_.discapacidad >= k.discapacidadDependiente;
        if (adulto) {
            t_(3201, s_) += k.dependiente;
            t_(3207, s_) += 1;
        } else if (n == 1) {
            t_(3202, s_) = 1;
            t_(3203, s_) = grave ? 1 : 2;
            t_(3201, s_) += grave ? k.hijoDiscapacidadGrave : k.primerHijo;
        } else if (n == 2) {
            t_(3204, s_) = 1;
            t_(3205, s_) = grave ? 1 : 2;
            t_(3201, s_) += grave ? k.hijoDiscapacidadGrave : k.segundoHijo;
        } else {
            t_(3206, s_) += 1;
            t_(3201, s_) += k.tercerHijo;
        }
    }

    // Nursery of a child under 3; the general one also of a child who turns 3
    // in the year, for what was paid until the birthday (Manual práctico de
    // Renta 2024, Parte 2, p. 208: "la deducción puede aplicarse hasta el día
    // en que cumpla esa edad").
    void guarderiaCantabria(Moneda guarderias, int edad) {
        const PartidasCantabria& k = fam_.cantabria;
        const double cuota = d_.cuota;
        const bool riesgo = f_.si(QStringLiteral("RiesgoDespoblamiento"));
        if (riesgo && edad >= k.edadGuarderia) return;
        const GastoLimitado& g = riesgo ? k.guarderiaRiesgo : k.guarderia;
        const Moneda gasto = entreConvivientes(Redondear2(guarderias * cuota));
        const int p = plaza(2961, 2964);
        t_(p, s_) = gasto;
        t_(p + 1, s_) = conyugeVivo_ && d_.titular.vacia() ? 1 : 2;
        if (t_(p + 1, s_) == 1) t_(p + 2, s_) += gasto;
        if (riesgo) t_(656, s_) = 1;
        // The child's limit is shared only among those with the right: the
        // one alone takes his half of the expense within the whole limit.
        const Moneda importe = Redondear2(gasto * g.porcentaje);
        sumarDeAmbos(riesgo ? 669 : 783, aut_.cantabria.derechoGuarderia, std::min(importe, Moneda(g.limite * cuota)),
                     std::min(importe, g.limite));
    }

    void guarderiaAsturias(Moneda guarderias) {
        const PartidasAsturias& k = fam_.asturias;
        const double cuota = d_.cuota;
        const bool riesgo = f_.si(QStringLiteral("RiesgoDespoblamiento"));
        const GastoLimitado& g = riesgo ? k.guarderiaRiesgo : k.guarderia;
        Moneda limite = Moneda(g.limite * cuota);
        Moneda gasto = Redondear2(guarderias * cuota);
        const int p = plaza(2495, 2498);
        if (compartido_) {
            gasto = Moneda(gasto / static_cast<double>(conv_));
            t_(p + 1, s_) = 2;
        }
        t_(p, s_) = gasto;
        if (!conyugeVivo_ || !d_.titular.vacia()) t_(p + 1, s_) = 2;
        else if (t_(p + 1, s_).esCero()) t_(p + 1, s_) = 1;
        if (riesgo) t_(2913, s_) = 1;
        const Moneda importe = Redondear2(gasto * g.porcentaje);
        Moneda limiteEntero = g.limite;
        if (d_.edad == 3) {
            const int mesNacimiento = FechaMiembro(f_, QStringLiteral("FechaNacimiento")).month();
            t_(p + 2, s_) = mesNacimiento;
            limite = Redondear2(limite * mesNacimiento / 12.0);
            limiteEntero = Redondear2(limiteEntero * mesNacimiento / 12.0);
        }
        // The deduction of the child's whole expense, which a child of both
        // halves between the taxpayers who share it.
        const Moneda entero = std::min(Redondear2(Redondear2(guarderias) * g.porcentaje), limiteEntero);
        sumarDeAmbos(651, aut_.asturias.derechoFamiliar, std::min(importe, limite), entero);
    }

    // Asturias' descendant "se prorrateará por partes iguales" among the
    // taxpayers with the right (art. 14 duodecies DLeg 2/2014): a child of
    // one parent who lives with the other parent too, under a code of his
    // own, gives each of those who live with him his share, each child by
    // his own «Convivencia».
    Moneda descendienteDeFuera(Moneda importe) const {
        return compartido_ && !deLosConyuges() ? Redondear2(importe.d() / conv_) : importe;
    }

    void descendienteAsturias() {
        const PartidasAsturias& k = fam_.asturias;
        const double cuota = d_.cuota;
        const bool propio = !d_.titular.vacia() || !conyugeVivo_;
        if (d_.edad == k.edadDescendienteMeses) {
            // The months of the year before its 26th birthday.
            const int meses = FechaMiembro(f_, QStringLiteral("FechaNacimiento")).month() - 1;
            if (meses < 1) return;
            t_(3321, s_) += meses;
            // Of its own amount: 500 as the first descendant, 600 after.
            Moneda anual = k.descendiente;
            if (t_(3094, s_).esCero()) {
                t_(3094, s_) = 1;
                anual = k.primerDescendiente;
            }
            const Moneda importe = descendienteDeFuera(Redondear2(anual * cuota * meses / 12.0));
            if (t_(3322, s_).esCero()) t_(3322, s_) = propio ? 1 : 2;
            if (compartido_) t_(3322, s_) = 2;
            sumarDeAmbos(3091, aut_.asturias.derechoFamiliar, importe,
                         descendienteDeFuera(Redondear2(anual * meses / 12.0)));
            return;
        }
        Moneda anual = k.descendiente;
        if (t_(3094, s_).esCero()) {
            t_(3094, s_) = 1;
            anual = k.primerDescendiente;
        } else {
            t_(437, s_) += 1;
        }
        if (t_(3096, s_).esCero()) t_(3096, s_) = propio ? 1 : 2;
        if (compartido_) t_(3096, s_) = 2;
        sumarDeAmbos(3091, aut_.asturias.derechoFamiliar, descendienteDeFuera(Moneda(anual * cuota)),
                     descendienteDeFuera(anual));
    }

    void materialEscolar(Moneda m) {
        switch (d_.comunidad) {
        case Comunidad::Asturias: materialAsturias(m); break;
        case Comunidad::IllesBalears: materialBaleares(m); break;
        case Comunidad::Cantabria: {
            const PartidasCantabria& k = fam_.cantabria;
            Moneda importe = Redondear2(m * d_.cuota);
            if (compartido_) {
                importe = Moneda(importe / static_cast<double>(conv_));
                t_(3461, s_) = conv_;
            } else {
                t_(3461, s_) = d_.cuota == 1 ? 1 : 2;
            }
            t_(3458, s_) += importe;
            t_(3460, s_) += std::min(importe, conjunta_ ? k.materialEscolarConjunta : k.materialEscolar);
            break;
        }
        case Comunidad::CastillaLaMancha:
            t_(1446, s_) += d_.cuota;
            if (conjunta_) t_(2579, s_) += 1;
            else if (d_.cuota == 1 || (d_.modalidad == Modalidad::Individual && !e_.Contexto.CompensacionConyugesCalculo))
                t_(2580, s_) += 1;
            else t_(2579, s_) += 1;
            t_(749, s_) += Redondear2(entreConvivientes(m) * d_.cuota);
            break;
        case Comunidad::Extremadura: {
            // Only a child of compulsory school age, 6 to 15 at the end of
            // the year (Manual práctico de Renta 2024, Parte 2, p. 327).
            const PartidasExtremadura& k = fam_.extremadura;
            if (d_.edad < k.edadMaterialDesde || d_.edad > k.edadMaterialHasta) break;
            t_(2609, s_) += d_.cuota;
            Moneda importe = Moneda(k.materialEscolar * d_.cuota);
            if (compartido_) {
                t_(2569, s_) = conv_;
                importe = Moneda(importe / static_cast<double>(conv_));
            } else {
                t_(2569, s_) = 1;
            }
            t_(124, s_) += importe;
            break;
        }
        case Comunidad::Andalucia: {
            const PartidasAndalucia& k = fam_.andalucia;
            int p = 3184;
            for (int c : {3178, 3180, 3182})
                if (t_(c, s_).esCero()) {
                    p = c;
                    break;
                }
            Moneda limite = k.materialEscolar.limite;
            t_(p + 1, s_) = 1;
            if (d_.cuota == 0.5) {
                t_(p + 1, s_) = 2;
                limite = k.limiteMaterialEscolarMitad;
            }
            if (compartido_) {
                m = Moneda(m / static_cast<double>(conv_));
                t_(p + 1, s_) = conv_;
                limite = k.limiteMaterialEscolarMitad;
            }
            t_(p, s_) = Moneda(m * d_.cuota);
            // Each pays his half of a child of both; the one with the right
            // alone takes it within the child's whole limit.
            const Moneda importe = Redondear2(t_(p, s_) * k.materialEscolar.porcentaje);
            sumarDeAmbos(3186, aut_.andalucia.derechoGastosEducativos, std::min(importe, limite),
                         std::min(importe, k.materialEscolar.limite));
            break;
        }
        case Comunidad::Murcia: {
            const PartidasMurcia& k = fam_.murcia;
            const int f = plaza(3495, 3497);
            Moneda limite = k.materialEscolar.limite;
            t_(f, s_) = 1;
            if (d_.cuota == 0.5) {
                t_(f, s_) = 2;
                limite = k.limiteMaterialEscolarMitad;
            }
            if (compartido_) {
                m = Moneda(m / static_cast<double>(conv_));
                t_(f, s_) = conv_;
                limite = k.limiteMaterialEscolarMitad;
            }
            t_(f - 1, s_) = Moneda(m * d_.cuota);
            t_(3498, s_) += std::min(Redondear2(t_(f - 1, s_) * k.materialEscolar.porcentaje), limite);
            break;
        }
        default: break;
        }
    }

    void materialAsturias(Moneda m) {
        const PartidasAsturias& k = fam_.asturias;
        t_(416, s_) += d_.cuota;
        const double b = base().d();
        Moneda limite;
        if (conjunta_ && b < k.baseMaterialConjunta) {
            limite = b < k.baseMaterialConjuntaBaja ? k.materialConjunta[0]
                     : b > k.baseMaterialConjuntaAlta ? k.materialConjunta[2]
                                                      : k.materialConjunta[1];
            if (familiaNumerosa_) {
                limite = k.materialFamiliaNumerosaConjunta;
                t_(2505, s_) = 1;
            }
        } else if ((persona_ == Persona::Declarante || persona_ == Persona::Conyuge) && b < k.baseMaterialIndividual) {
            limite = b < k.baseMaterialIndividualBaja ? k.materialIndividual[0]
                     : b > k.baseMaterialIndividualAlta ? k.materialIndividual[2]
                                                        : k.materialIndividual[1];
            if (familiaNumerosa_) {
                limite = k.materialFamiliaNumerosaIndividual;
                t_(2505, s_) = 1;
            }
        }
        const int p = plaza(2501, 2503);
        const Moneda enteroSinLimite = Redondear2(m);
        Moneda importe = Redondear2(m * d_.cuota);
        if (compartido_) {
            importe = Moneda(importe / static_cast<double>(conv_));
            t_(p + 1, s_) = 2;
        }
        t_(p, s_) = importe;
        if (!conyugeVivo_ || !d_.titular.vacia()) t_(p + 1, s_) = 2;
        else if (t_(p + 1, s_).esCero()) t_(p + 1, s_) = 1;
        if (d_.modalidad == Modalidad::Individual || !conyugeVivo_) t_(p + 1, s_) = 0;
        // The amount (not the limit) is halved between the taxpayers who
        // share the child.
        sumarDeAmbos(417, aut_.asturias.derechoFamiliar, std::min(importe, limite), std::min(enteroSinLimite, limite));
    }

    void materialBaleares(Moneda m) {
        const PartidasBaleares& k = fam_.baleares;
        const ContextoContribuyente& cx = e_.Contexto;
        if (familiaNumerosa_) t_(3353, s_) = 1;
        const double b = base().d();
        // A spouse's age of 0 (no spouse) never counts as young.
        const int edadConyuge = cx.EdadConyuge == 0 ? 99 : cx.EdadConyuge;
        const bool discMiembro = d_.discapacidad > 32;
        Moneda limite;
        auto porPersona = [&](bool favorable) { return favorable ? k.materialEscolar : k.materialEscolarGeneral; };
        if (conjunta_) {
            if (!familiaNumerosa_ && b < k.baseMaterialConjunta)
                limite = porPersona(cx.DiscapacidadDeclarante > 32 || cx.DiscapacidadConyuge > 32 ||
                                    cx.EdadDeclarante < 30 || edadConyuge < 30 || discMiembro);
            else if (familiaNumerosa_ && b < k.baseMaterialConjuntaFamiliaNumerosa)
                limite = k.materialEscolar;
        } else if (persona_ == Persona::Declarante || persona_ == Persona::Conyuge) {
            const bool declarante = persona_ == Persona::Declarante;
            const int disc = declarante ? cx.DiscapacidadDeclarante : cx.DiscapacidadConyuge;
            const int edad = declarante ? cx.EdadDeclarante : edadConyuge;
            if (!familiaNumerosa_ && b < k.baseMaterialIndividual)
                limite = porPersona(disc > 32 || edad < 30 || discMiembro);
            else if (familiaNumerosa_ && b < k.baseMaterialIndividualFamiliaNumerosa)
                limite = k.materialEscolar;
        }
        limite = Moneda(std::nearbyint(limite * d_.cuota));
        if (compartido_) limite = Moneda(limite / static_cast<double>(conv_));

        // Counters of the descendants by who applies the deduction.
        const EstadoCivil ec = d_.estadoCivil;
        const bool pareja = ec == EstadoCivil::Casado || ec == EstadoCivil::ParejaDeHecho;
        if (pareja && (compartido_ || conyugeVivo_)) {
            if (cx.CompensacionConyugesCalculo || conjunta_ || d_.modalidad == Modalidad::Conjunta) {
                if (d_.titular.vacia() && ec != EstadoCivil::Soltero && ec != EstadoCivil::Divorciado) {
                    t_(2509, s_) += 1;
                } else {
                    t_(2510, s_) += 1;
                    if (compartido_) t_(3130, s_) = 1;
                    if (ec == EstadoCivil::Casado) t_(3130, s_) = 2;
                }
            } else {
                t_(2510, s_) += 1;
                t_(3130, s_) = 1;
                if (d_.modalidad == Modalidad::Individual && !d_.titular.vacia() && !conjunta_) t_(3130, s_) = 2;
                if (ec == EstadoCivil::ParejaDeHecho) t_(3130, s_) = 1;
            }
        } else {
            t_(2510, s_) += 1;
            if (SolteroViudoODivorciado(ec)) t_(3130, s_) = 2;
            if (compartido_) t_(3130, s_) = 1;
        }

        t_(1120, s_) += 1;
        t_(2508, s_) += Redondear2(entreConvivientes(m) * d_.cuota);
        t_(1121, s_) = std::min(t_(2508, s_), Moneda(limite * t_(1120, s_)));
        const Moneda r0 = e_.TotalesPersona[0].Casilla1121;
        const Moneda r1 = e_.TotalesPersona[1].Casilla1121;
        const Moneda r2 = e_.TotalesPersona[2].Casilla1121;
        if (d_.modalidad != Modalidad::Individual && conjunta_ && r1 + r2 > 0) {
            t_(1121, s_) = r1 + r2;
            if ((r1.esCero() || r2.esCero()) && t_(1121, s_) < r0) t_(1121, s_) = r0;
        }
    }

    void galicia() {
        const PartidasGalicia& k = fam_.galicia;
        const int r = registroSlot();
        const double base = r >= 0 ? (e_.TotalesPersona[r].Casilla190 - e_.TotalesPersona[r].Casilla1726).d() : 0.0;
        if (!(base < k.baseMaxima)) return;
        // The children are numbered "con los mismos criterios que para la
        // aplicación del mínimo por descendientes" (art. 5.Dos DLeg 1/2011):
        // one of 25 or more without a disability takes no place.
        if (d_.edad > 24 && d_.discapacidad < 33) return;
        t_(1296, s_) += 1;
        if (d_.edad != 1 && d_.edad != 2) return;
        const int n = static_cast<int>(t_(1296, s_).d());
        const bool solo = !compartido_ && !conyugeVivo_;
        const Moneda w = !mitadDeLaPareja_ || familia::nombraA(d_.titular, personaFamiliar_) ? Moneda(1) : Moneda(0.5);
        const bool disc = d_.discapacidad > 32;
        if (n == 1) {
            t_(2619, s_) += solo ? Moneda(1) : Moneda(0.5);
            t_(2620, s_) = disc ? 1 : 2;
        } else if (n == 2) {
            t_(2621, s_) += solo ? Moneda(1) : w;
            t_(2622, s_) = disc ? 1 : 2;
        } else {
            t_(disc ? 2624 : 2623, s_) += w;
        }
        Moneda importe = k.hijoBaseAlta;
        if (base < k.baseReducida) importe = k.hijo[static_cast<std::size_t>(std::min(n, 3) - 1)];
        if (disc) importe = importe + importe;
        t_(1617, s_) += entreConvivientes(importe);
    }

    // The child's limit is the return's share of it: the parents filing apart
    // share the deduction "por partes iguales" when both have the right
    // (Manual práctico de Renta 2024, Parte 2, p. 177), where the joint
    // return takes it whole.
    void guarderiaCanarias(Moneda guarderias) {
        const GastoLimitado& k = fam_.canarias.guarderia;
        double limite = k.limite.d() * d_.cuota;
        const int p = plaza(2542, 2544);
        t_(2545, s_) = compartido_ ? 2 : 1;
        Moneda importe = Redondear2(entreConvivientes(guarderias) * d_.cuota);
        t_(p, s_) = importe;
        if (!f_.enBlanco(QStringLiteral("NifGuarderia"))) t_(2683, s_) = f_.entero(QStringLiteral("Contador"));
        t_(2684, s_) += importe;
        importe = Redondear2(importe * k.porcentaje);
        if (d_.edad == 3) {
            const int mesNacimiento = FechaMiembro(f_, QStringLiteral("FechaNacimiento")).month();
            t_(p - 1, s_) = mesNacimiento;
            limite = limite * mesNacimiento / 12.0;
        }
        // A child of both gives each spouse's own return half, which the
        // regional stage makes whole when the other has no right.
        sumarDeAmbos(1476, aut_.canarias.derechoGuarderia, std::min(importe, Redondear2(limite)));
    }

    EstadoCalculo& e_;
    TablaCasillas& t_;
    const Fila& f_;
    int s_;
    const DatosPartidas& d_;
    const ImportesFamilia& fam_;
    const ImportesAutonomicos& aut_;
    int conv_ = 0;
    bool compartido_ = false;
    bool conyugeVivo_ = false;
    bool conjunta_ = false;
    TitularDeclaracion persona_;
    // Whose share of a member the slot takes (EstadoCalculo::personaFamiliar),
    // and whether it takes half of a member of both with the other parent:
    // a spouse's own return, and the joint return of a registered couple.
    TitularDeclaracion personaFamiliar_;
    bool mitadDeLaPareja_ = false;
    bool familiaNumerosa_ = false;
};

}  // namespace

void PartidasFamiliaDescendiente(EstadoCalculo& e, const Fila& miembro, int slot, const DatosPartidas& d) {
    Partidas(e, miembro, slot, d).calcular();
}

void PartidaCantabria(EstadoCalculo& e, const Fila& miembro, int slot, bool descendiente, int edad, int discapacidad,
                      double peso) {
    if (miembro.si(QStringLiteral("PresentaPatrimonio"))) return;
    const PartidasCantabria& k = e.Constantes.importes->familia.cantabria;
    // The relative's income, up to 6.000, or 1,5 IPREM with the disability
    // (Manual práctico de Renta 2024, Parte 2, p. 200).
    const bool grave = discapacidad > 64;
    if (familia::importe(miembro, QStringLiteral("RentasAnuales")) > (grave ? k.rentasCuidadoDiscapacidad : k.rentasCuidado))
        return;
    Moneda& casilla = e.Casillas(1595, slot);
    // A child born or adopted in the year takes the birth amount instead,
    // unless of a disability of 65 or more (pp. 200 and 211).
    if (descendiente && edad < 3 && (edad > 0 || grave)) casilla += peso;
    if (!descendiente && edad > 70) casilla += peso;
    if (grave) casilla += peso;
}

}  // namespace vex::calc
