#include "calc/regional/AjustesComunidad.h"

#include "calc/common/ImportesEjercicio.h"
#include "calc/regional/AutonomicasInt.h"

namespace vex::calc::autonomicas {

namespace {

// The marks of the dwelling deduction before any individual return set them.
constexpr int kSinMarca = 99;

class Ajustes {
public:
    Ajustes(EstadoCalculo& e, int slot, Comunidad comunidad)
        : e_(e), slot_(slot), comunidad_(comunidad), v_(e.Constantes.importes->autonomicos.viviendaTransitoria) {}

    void ejecutar() {
        double regional = v_.porcentajeGeneral;
        bool incrementado = false;
        if (comunidad_ == Comunidad::Cataluna) regimenCataluna(regional, incrementado);

        // General group.
        const double estatal = v_.porcentajeGeneral;
        if (c(828) > 0) {
            if (c(828) > v_.tramoGeneral) {
                partida(QStringLiteral("B"), v_.tramoGeneral, estatal, regional);
                partida(QStringLiteral("D"), c(828) - v_.tramoGeneral, estatal, regional);
            } else {
                partida(QStringLiteral("B"), c(828), estatal, regional);
            }
        }
        if (c(829) > 0) partida(QStringLiteral("E"), c(829), estatal, regional);
        if (c(493) > 0) partida(QStringLiteral("H"), c(493), estatal, v_.porcentajeGeneral);
        // A dwelling bought too late deducts nothing, state or regional, and
        // comes last so as to take none of the cap from those that deduct;
        // what the cap leaves of it stays in the base of box 827, which the
        // communities' own dwelling deductions read.
        Moneda& sinDeduccion = e_.ViviendaSinDeduccionEstatal[slot_];
        if (sinDeduccion > 0) partida(QStringLiteral("E"), sinDeduccion, 0, 0);
        sinDeduccion = Moneda();
        const Moneda v = c(828) + c(829);
        for (int n : {827, 828, 829}) c(n) = Moneda();
        aplicar(v_.baseMaximaGeneral);

        // Disability group.
        const double estatalDiscapacidad = v_.porcentajeDiscapacidad;
        double regionalDiscapacidad = v_.porcentajeDiscapacidad;
        if (comunidad_ == Comunidad::Cataluna) regionalDiscapacidad = v_.porcentajeDiscapacidad09;
        if (c(155) > 0) {
            if (c(155) > v_.tramoDiscapacidad) {
                partida(QStringLiteral("N"), v_.tramoDiscapacidad, estatalDiscapacidad, regionalDiscapacidad);
                partida(QStringLiteral("P"), c(155) - v_.tramoDiscapacidad, estatalDiscapacidad, regionalDiscapacidad);
            } else {
                partida(QStringLiteral("N"), c(155), estatalDiscapacidad, regionalDiscapacidad);
            }
        }
        if (c(156) > 0) partida(QStringLiteral("Q"), c(156), estatalDiscapacidad, regionalDiscapacidad);
        for (int n : {154, 155}) c(n) = Moneda();
        aplicar(v_.baseMaximaDiscapacidad);

        // State and regional parts of the general group.
        c(68) = Redondear2(c(507) + c(508));
        c(1188) = Redondear2(c(1182) + c(1187));
        c(157) = Moneda();
        c(158) = Moneda();
        c(68) += c(1654);
        c(1188) += c(1655);

        if (e_.esConjunta(slot_) && comunidad_ == Comunidad::Cataluna) conjuntaCataluna(v, incrementado);

        c(67) = Redondear2(c(509) + c(510));
        c(1190) = Redondear2(c(1186) + c(1189));
        c(69) = c(68) + c(70) + c(494) + c(67);
        c(1183) = c(1188) + c(1181) + c(495) + c(1190);
    }

private:
    Moneda& c(int n) { return e_.Casillas(n, slot_); }

    void partida(const QString& clase, Moneda base, double estatal, double regional) {
        e_.PartidasDeduccion(fila_++, slot_) = PartidaDeduccion{clase, Moneda(estatal), Moneda(regional), base};
    }

    // The items written since the last group, capped together at `maxima`,
    // into the deduction's boxes; each item is spent.
    void aplicar(Moneda maxima) {
        if (fila_ == 1) return;
        Moneda total;
        for (int i = 1; i < fila_; ++i) {
            PartidaDeduccion& p = e_.PartidasDeduccion(i, slot_);
            total += p.ImportePartida;
            if (total > maxima) {
                p.ImportePartida -= total - maxima;
                total = maxima;
            }
            const Moneda estatal = Moneda(p.ImportePartida * p.PorcentajePartida);
            const Moneda regional = Moneda(p.ImportePartida * p.PorcentajeAutonomicoPartida);
            const QString& k = p.ClasePartida;
            if (k == QLatin1String("B") || k == QLatin1String("D")) {
                c(508) += estatal;
                c(1187) += regional;
                c(827) += p.ImportePartida;
            } else if (k == QLatin1String("E")) {
                c(1654) += Redondear2(estatal);
                c(1655) += Redondear2(regional);
                c(827) += p.ImportePartida;
            } else if (k == QLatin1String("H")) {
                c(494) = Redondear2(estatal);
                c(495) += Redondear2(regional);
                c(493) = p.ImportePartida;
            } else {
                c(510) += estatal;
                c(1189) += regional;
                c(154) += p.ImportePartida;
            }
            p.ClasePartida.clear();
        }
        fila_ = 1;
        for (int n : {507, 1182, 1654, 1655, 508, 1187, 509, 1186, 510, 1189}) c(n) = Redondear2(c(n));
    }

    // Cataluña's regime code of the slot (box 1300): 1 and 2 take the
    // increased regional rate, 3 (young) only while the base is high enough
    // to keep it from becoming 2, 0 none.
    void regimenCataluna(double& regional, bool& incrementado) {
        const ContextoContribuyente& k = e_.Contexto;
        const int a = !k.ConyugeVivo ? 0 : (k.EdadConyuge == 0 ? kEdadSinConyuge : k.EdadConyuge);
        const int joven = v_.edadJoven09;
        const int grave = v_.discapacidadGrave;
        const TitularDeclaracion persona = e_.personaSlot(slot_);
        auto codigo = [&]() -> Moneda& { return c(1300); };
        if (persona.conjunta()) {
            const bool declaranteJoven = k.EdadDeclarante < joven;
            const bool conyugeJoven = a < joven;
            if (declaranteJoven && conyugeJoven && codigo() != 2) codigo() = 3;
            if (declaranteJoven != conyugeJoven && codigo() != 1) codigo() = 3;
            if (k.DiscapacidadDeclarante >= grave && e_.ViviendaHabitual.Declarante == 1) codigo() = 1;
            if (k.DiscapacidadConyuge >= grave && e_.ViviendaHabitual.Conyuge == 1) codigo() = 1;
        } else if (persona == Persona::Declarante) {
            if (k.DiscapacidadDeclarante >= grave) codigo() = 1;
            if (k.EdadDeclarante < joven && codigo() != 1) codigo() = 3;
        } else if (persona == Persona::Conyuge) {
            if (k.DiscapacidadConyuge >= grave) codigo() = 1;
            if (a < joven && codigo() != 1) codigo() = 3;
        }
        if (c(2797) > 0 && codigo() != 1) codigo() = 2;
        if (c(1801) == 1) codigo() = 2;
        // A base less the minimums that "no exceda de 30.000 euros" keeps the
        // increased rate, 30000 itself as well; a couple's joint return
        // measures "de modo individual para cada uno de los contribuyentes"
        // (Manual práctico de Renta 2024, Parte 2, p. 306) the base of each
        // spouse's own return.
        auto renta = [&](int r) {
            const TotalPersona& t = e_.TotalesPersona[r];
            return t.Casilla190 - t.Casilla1726;
        };
        const Moneda d = c(190) - c(64);
        const bool jovenDentro = persona.conjunta() && k.ConyugeVivo
                                     ? (k.EdadDeclarante < joven && renta(1) <= v_.rentaMaxima09) ||
                                           (a < joven && renta(2) <= v_.rentaMaxima09)
                                     : d <= v_.rentaMaxima09;
        if (jovenDentro && codigo() == 3) codigo() = 2;

        if (persona.conjunta()) {
            if (renta(1) > v_.rentaMaxima09 && renta(2) > v_.rentaMaxima09) codigo() = 0;
        } else if (d > v_.rentaMaxima09) {
            codigo() = 0;
        }

        if (c(827) + c(828) + c(829) + c(831) + c(493) + e_.ViviendaSinDeduccionEstatal[slot_] > 0) {
            MarcasPersona& m = e_.MarcasPersonaRepeticion;
            const bool propio = codigo() != 1 && codigo() != 2;
            if (persona.conjunta()) {
                if (m.Declarante == 1 && m.Conyuge == 1) codigo() = 0;
            } else if (persona == Persona::Declarante) {
                if (propio) m.Declarante = 1;
            } else if (persona == Persona::Conyuge) {
                if (propio) m.Conyuge = 1;
            }
        }

        incrementado = codigo() == 1 || codigo() == 2;
        regional = incrementado ? v_.porcentajeIncrementado09 : v_.porcentajeGeneral;
        if (c(808) == 1) {
            regional = v_.porcentajeGeneral;
            incrementado = false;
        }
    }

    // The joint return of Cataluña takes the regional part from the spouses'
    // individual returns, or splits the capped base between the two rates.
    // A couple's base at the cap or above it stays one 9.040 "en idéntica
    // cuantía en tributación conjunta" (Manual práctico de Renta 2024, Parte
    // 1, p. 1284): without the increased rate the joint computation stands,
    // where the spouses' own parts could add up to more.
    void conjuntaCataluna(Moneda v, bool incrementado) {
        const MarcasPersona& m = e_.MarcasPersonaRepeticion;
        const bool conyugeVivo = e_.Contexto.ConyugeVivo;
        if (v < v_.baseMaximaGeneral || !conyugeVivo) {
            const Moneda declarante = e_.TotalesPersona[1].Casilla1188;
            const Moneda conyuge = e_.TotalesPersona[2].Casilla1188;
            if (declarante != conyuge) c(1188) = declarante + conyuge;
        } else if (incrementado && (m.Declarante != kSinMarca || m.Conyuge != kSinMarca)) {
            Moneda x = v_.baseMaximaGeneral - Redondear2(v.d() / 2);
            if (x < 0) x = Moneda();
            c(1188) = Redondear2(x * v_.porcentajeGeneral) +
                      Redondear2((v_.baseMaximaGeneral - x) * v_.porcentajeIncrementado09);
        }
    }

    EstadoCalculo& e_;
    int slot_;
    Comunidad comunidad_;
    const ViviendaTransitoria& v_;
    int fila_ = 1;  // next free item row
};

}  // namespace

void AjustesComunidad(EstadoCalculo& e, int slot, Comunidad comunidad) { Ajustes(e, slot, comunidad).ejecutar(); }

}  // namespace vex::calc::autonomicas
