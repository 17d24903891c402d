// The descendant minimum by order and community, and the places that list a
// return's descendants and ascendants by the Contador of their rows.
#include "calc/common/ImportesEjercicio.h"
#include "calc/income/MiembrosFamiliaInt.h"

#include <algorithm>

namespace vex::calc {

namespace {

// Descendants of 25 or more without this disability are neither placed nor counted.
bool sinMinimoPorEdad(int edad, int discapacidad, int gradoMinimo) { return edad >= 25 && discapacidad < gradoMinimo; }

Moneda contadorMiembro(const Fila& f) { return Moneda(f.entero(QStringLiteral("Contador"))); }

}  // namespace

void AsignarDescendiente(EstadoCalculo& e, const Fila& miembro, int slot, int edad, int discapacidad) {
    // Placed from 33 (a degree above 32).
    if (sinMinimoPorEdad(edad, discapacidad, 33)) return;
    TablaCasillas& t = e.Casillas;
    auto libre = [&](std::initializer_list<int> casillas, int ultima) {
        for (int c : casillas)
            if (t(c, slot).esCero()) return c;
        return ultima;
    };
    int casilla = libre({141, 142, 143, 144, 145}, 145);
    if (!t(casilla, slot).esCero()) {
        casilla = libre({1385, 1386, 1387, 1388, 1389}, 1389);
        // Past the ten places the overflow box keeps the last one.
        if (t(1389, slot) > 0) casilla = 3241;
    }
    t(casilla, slot) = contadorMiembro(miembro);
}

void AsignarAscendiente(EstadoCalculo& e, const Fila& miembro, int slot, const PersonaFila& titular) {
    if (!titular.vacia() && titular != PersonaFila::de(e.PersonasDeclaracion[slot])) return;
    TablaCasillas& t = e.Casillas;
    int casilla = 1391;
    for (int c : {1233, 1234, 1390})
        if (t(c, slot).esCero()) {
            casilla = c;
            break;
        }
    t(casilla, slot) = contadorMiembro(miembro);
}

void RegistrarMiembro(EstadoCalculo& e, const Fila& miembro, int slot, int edad, int discapacidad) {
    AsignarDescendiente(e, miembro, slot, edad, discapacidad);
    // Counted from 32.
    if (sinMinimoPorEdad(edad, discapacidad, 32)) return;
    e.Casillas(1093, slot) += 1;
    e.Casillas(1092, slot) += 1;
}

void RegistrarOtroProgenitor(int, const QString&, qint64, const QString&) {}

namespace {

// The minimum of one descendant in one slot, as its numbered steps.
class EtapaMinimoDescendiente {
public:
    EtapaMinimoDescendiente(EstadoCalculo& estado, const Fila& fila, int s, int edadMiembro, Comunidad comunidadSlot,
                            int discapacidadMiembro, int modoMiembro, bool hijoMiembro,
                            const QDate& nacimientoMiembro)
        : e(estado),
          f(fila),
          slot(s),
          edad(edadMiembro),
          comunidad(comunidadSlot),
          discapacidad(discapacidadMiembro),
          modo(modoMiembro),
          hijo(hijoMiembro),
          nacimiento(nacimientoMiembro),
          t(e.Casillas),
          cx(e.Contexto),
          importes(e.Constantes.importes->familia),
          convivencia(familia::convivenciaEnElSlot(estado, f, s, familia::convivenciaParaElMinimo(estado, f))),
          conyugeVivo(cx.ConyugeVivo) {}

    void calcular() {
        menoresDeCuatro();
        // 2. Place.
        if (conyugeVivo) AsignarDescendiente(e, f, slot, edad, discapacidad);
        // 3. Count and order.
        if (sinMinimoPorEdad(edad, discapacidad, 32)) return;
        t(1092, slot) += 1;
        t(1093, slot) += 1;
        importesPorOrden();
        fallecimientoYMenores();
        // 6. Income, the row's or her own return's: still counted, without amount.
        if (familia::rentasPropias(e, f) > e.Constantes.importes->rentasMaximas.descendientesAscendientes) return;
        mitadDeUnConyuge();
        // 8.
        if (discapacidad > 64) t(1840, slot) += 1;
        repartoConvivencia();
        sumarMinimos();
        e.CuotasMinimoDescendientes[slot].push_back(
            {cuotaMinimo(), familia::nacimientoReciente(f, edad), familia::rentasPropias(e, f),
             edad < 18 || discapacidad > 32, f.texto(QStringLiteral("NIF")).trimmed().toUpper(), nacimiento,
             hijo && !fallecido, edad, modo == 1, static_cast<int>(f.entero(QStringLiteral("Contador"))), convivencia,
             discapacidad});
        otroProgenitor();
        if (edad == 0 && comunidad == Comunidad::CastillaLeon && !EnTutelaOAcogimiento(f)) nacimientoCastillaLeon();
    }

private:
    // 1. Young children, each by its share among those who live with it.
    void menoresDeCuatro() {
        if (edad < 4) {
            t(673, slot) += 1;
            t(161, slot) += Moneda(familia::parteDeConvivencia(convivencia));
        }
    }

    // 4. Amounts by order and community.
    void importesPorOrden() {
        const int orden = static_cast<int>(t(1093, slot).d());
        const MinimoDescendientes& estatal = importes.descendientes.estatal;
        const MinimoDescendientes& regional = importes.descendientes.deComunidad(comunidad);
        const std::size_t i = static_cast<std::size_t>(std::clamp(orden, 1, 4) - 1);
        importeEstatal = estatal.porOrden[i];
        importeRegional = regional.porOrden[i];
        menor3Estatal = estatal.menor3;
        menor3Regional = regional.menor3;
    }

    // 5. Death and minors.
    void fallecimientoYMenores() {
        fallecido = familia::fallecidoAlDevengo(e, f, slot);
        if (fallecido) {
            // A descendant deceased in the year before the return's date of
            // accrual does not use up an order number; one who died after it
            // counts as the living do (Manual práctico de Renta 2024, Parte
            // 1, p. 1190).
            t(1093, slot) -= 1;
            importeEstatal = importes.descendientes.fallecido;
            importeRegional = importes.descendientes.fallecido;
        } else if (FechaMiembro(f, QStringLiteral("FechaAdopcion")).isValid()) {
            const QDate nacimiento = FechaMiembro(f, QStringLiteral("FechaNacimiento"));
            if (!EnTutelaOAcogimiento(f) && (EjercicioFiscal - nacimiento.year() < 18 || discapacidad == 99))
                t(1157, slot) = 1;
        } else if (edad < 18 || discapacidad == 99) {
            t(1157, slot) = 1;
        }
    }

    // 7. One parent's half.
    void mitadDeUnConyuge() {
        if (modo == 1) {
            importeEstatal = Moneda(importeEstatal * 0.5);
            menor3Estatal = Moneda(menor3Estatal * 0.5);
            menor3Regional = Moneda(menor3Regional * 0.5);
            importeRegional = Redondear2(importeRegional * 0.5);
        }
    }

    // 9. Shared among those who live with it. A child shared with another
    // person is no child with a severe disability of the taxpayer's alone
    // (box 1840); a Convivencia of 1 is the taxpayer alone.
    void repartoConvivencia() {
        if (familia::convivenciaCompartida(convivencia) && t(1840, slot) > 0) t(1840, slot) -= 1;
        if (convivencia > 0) {
            importeEstatal = Redondear2(importeEstatal / convivencia);
            importeRegional = Redondear2(importeRegional / convivencia);
            menor3Estatal = Redondear2(menor3Estatal / convivencia);
            menor3Regional = Redondear2(menor3Regional / convivencia);
        }
    }

    // The share of the descendant's minimum the slot takes, as steps 7 and 9
    // divide it.
    double cuotaMinimo() const {
        double cuota = modo == 1 ? 0.5 : 1.0;
        if (convivencia > 0) cuota /= convivencia;
        return cuota;
    }

    // 10, 11.
    void sumarMinimos() {
        if (edad < 3) {
            t(60, slot) += menor3Estatal;
            t(1723, slot) += menor3Regional;
        }
        t(60, slot) += importeEstatal;
        t(1723, slot) += importeRegional;
    }

    // 12.
    void otroProgenitor() {
        if (conyugeVivo &&
            (!f.enBlanco(QStringLiteral("NifOtroPadre")) || !f.enBlanco(QStringLiteral("ApeNomOtroPadre"))))
            RegistrarOtroProgenitor(slot, f.texto(QStringLiteral("NifOtroPadre")), f.entero(QStringLiteral("Contador")),
                                    f.texto(QStringLiteral("ApeNomOtroPadre")).trimmed());
    }

    // 13. Birth deduction of community 08.
    void nacimientoCastillaLeon() {
        // The municipality indicator of the slot's person, as the liquidation
        // of the pass before left it: joint, declarant or spouse. A member's
        // own return has none.
        const TitularDeclaracion persona = e.personaSlot(slot);
        int registro = -1;
        if (e.esConjunta(slot)) registro = 0;
        else if (persona == Persona::Declarante) registro = 1;
        else if (persona == Persona::Conyuge) registro = 2;
        t(2592, slot) = registro >= 0 ? e.TotalesPersona[registro].ImporteAutonomicoA : Moneda();
        const PartidasCastillaLeon& cyl = importes.castillaLeon;
        const auto& tabla = t(2592, slot) == 2 ? cyl.nacimientoMunicipioPequeno : cyl.nacimiento;
        // The order counts the children of either parent who live with the
        // taxpayer; a child deceased in the year takes no order and gives the
        // first child's amount (Manual práctico de Renta 2024, Parte 2, p. 266).
        const int ordenNacimiento =
            static_cast<int>(t(1093, slot).d()) + e.DescendientesOtroConyuge[static_cast<std::size_t>(slot)];
        const bool fallecido = !f.enBlanco(QStringLiteral("FechaFallecimiento"));
        Moneda importe = tabla[fallecido ? 0 : static_cast<std::size_t>(std::clamp(ordenNacimiento, 1, 3) - 1)];
        t(2593, slot) = fallecido ? 1 : ordenNacimiento;
        // A child of both spouses gives each spouse's own return half, which
        // the regional stage takes away from a spouse who files no return:
        // also where the declarant takes the state minimum whole, the spouse
        // being no taxpayer (the community's own rule).
        const bool deAmbosSinElOtro = modo == 2 && !e.esConjunta(slot) && cx.conyugeNoContribuyente() &&
                                      LetraPerceptor(f.texto(QStringLiteral("Perceptor"))) == QLatin1String(".");
        const bool compartido = familia::convivenciaCompartida(convivencia);
        const bool mitadDeAmbos = !compartido && (modo == 1 || deAmbosSinElOtro);
        if (compartido || mitadDeAmbos) importe = Moneda(importe * 0.5);
        if (discapacidad > 32) importe = importe + importe;
        t(1644, slot) += importe;
        if (mitadDeAmbos)
            e.anotarMitadDeAmbos(slot, 1644, importe, &e.Constantes.importes->autonomicos.castillaLeon.derechoFamilia);
        t(3341, slot) = 2;
        if (t(2592, slot).esCero()) t(2592, slot) = 1;
    }

    EstadoCalculo& e;
    const Fila& f;
    const int slot;
    const int edad;
    const Comunidad comunidad;
    const int discapacidad;
    const int modo;
    const bool hijo;
    const QDate nacimiento;
    TablaCasillas& t;
    const ContextoContribuyente& cx;
    const ImportesFamilia& importes;
    const int convivencia;
    const bool conyugeVivo;

    Moneda importeEstatal, importeRegional, menor3Estatal, menor3Regional;
    bool fallecido = false;  // before the slot's date of accrual (step 5)
};

}  // namespace

void MinimoDescendiente(EstadoCalculo& e, const Fila& f, int slot, int edad, Comunidad comunidad,
                        int discapacidad, int modo, bool hijo, const QDate& nacimiento) {
    EtapaMinimoDescendiente(e, f, slot, edad, comunidad, discapacidad, modo, hijo, nacimiento).calcular();
}

}  // namespace vex::calc
