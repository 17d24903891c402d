#include "calc/income/RendimientosTrabajo.h"

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/MiembrosSlot.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/common/RentasObligacion.h"
#include "datamodel/FilaEnPantalla.h"

#include <algorithm>

namespace vex::calc {

QString AvisoMasDeCincoRendimientos(const QString& persona) {
    return QStringLiteral("La AEAT no permite tener más de 5 rendimientos de trabajo diferentes por contribuyente: en "
                          "la pantalla «%1» hay más %2. Deberá agruparlos.")
        .arg(PantallaDeTabla(QStringLiteral("Rendimientos Trabajo")), DeFila(persona));
}

namespace {

// An amount of the row: a text that is not a Spanish amount stops the code.
Moneda importeTrabajo(const Fila& fila, const QString& columna) {
    return ImporteFila(fila, QStringLiteral("Rendimientos Trabajo"), columna);
}

// One employment row into the earner's column of the slot, in the order of
// its steps.
class TrabajoFila {
public:
    TrabajoFila(EstadoCalculo& estado, int slotFila, const Fila& filaTrabajo, int& detalle)
        : e(estado),
          cx(estado.Contexto),
          topes(estado.Constantes.importes->gastosTrabajo),
          fila(filaTrabajo),
          detalleConjunta(detalle),
          real(slotFila),
          trabajo(slotFila) {}

    void calcular() {
        if (!importesPrincipales()) return;
        perceptor();
        codigoPerceptor();
        rendimientosEspecie();
        aportacionesMiembro();
        entidadesAportaciones();
        importesColumna();
        obligacionDeclarar();
        defensaJuridica();
        colegiosProfesionales();
        reduccionIrregular();
        datosMiembro();
        empleadorPrevision();
        incrementoDiscapacidad();
        rendimientosConIncremento();
        R(89) += ingresoCuenta + importeTrabajo(fila, QStringLiteral("Retencion"));
        otrosGastos();
        if (fila.si(QStringLiteral("DerechosAutor"))) W(1643) = 1;
        totales();
        if (ingresos < 0) {
            R(3340) += -ingresos;
            return;
        }
        rendimientosDistintos();
    }

private:
    Moneda& W(int casilla) { return e.Casillas(casilla, trabajo); }
    Moneda& R(int casilla) { return e.Casillas(casilla, real); }

    // The row's main amounts; false when they are all 0 (the row adds nothing).
    bool importesPrincipales() {
        ingresos = importeTrabajo(fila, QStringLiteral("Ingresos"));
        valoracion = importeTrabajo(fila, QStringLiteral("Valoracion"));
        ingresoCuenta = importeTrabajo(fila, QStringLiteral("IngresoCuenta"));
        repercutido = importeTrabajo(fila, QStringLiteral("IngresoRepercutido"));
        seguridadSocial = importeTrabajo(fila, QStringLiteral("SeguridadSocial"));
        planesPension = importeTrabajo(fila, QStringLiteral("PlanesPensionEmpresarial"));
        return !(ingresos + valoracion + ingresoCuenta + seguridadSocial + planesPension).esCero();
    }

    // The earner: their column (in the joint return the spouse's and the
    // members' have their own) and their disability.
    void perceptor() {
        conjunta = e.esConjunta(real);
        titular = PersonaFila::deLetra(fila.primeraLetra(QStringLiteral("Perceptor")));
        if (titular == Persona::Declarante) {
            discapacidad = cx.DiscapacidadDeclarante;
        } else if (titular == Persona::Conyuge) {
            discapacidad = cx.DiscapacidadConyuge;
            if (conjunta) {
                trabajo = e.SlotDetalleConjunta(4);
                detalleConjunta = 4;
            }
        } else {
            if (conjunta) {
                trabajo = e.SlotDetalleConjunta(5);
                detalleConjunta = 5;
            }
            int fm = 30;
            for (int i = 1; i <= 30; ++i) {
                if (e.ListaMiembrosFamilia[i].Marcador == titular.letra()) {
                    fm = i;
                    break;
                }
            }
            discapacidad = e.ListaMiembrosFamilia[fm].Discapacidad;
        }
    }

    // Earner code: 1 the declarant (and anyone in an individual return), 2
    // the spouse, a member's digit plus 2; a holder the row review let
    // through as no one (blank, ".") counts as 2.
    void codigoPerceptor() {
        if (!conjunta || titular == Persona::Declarante) W(45) = 1;
        else if (titular == Persona::Conyuge) W(45) = 2;
        else W(45) = (titular == Persona::Miembro ? titular.digito() : 0) + 2;
    }

    // Income in kind, and that of shares of start-up companies.
    void rendimientosEspecie() {
        especie = valoracion + ingresoCuenta - repercutido;
        W(1435) += valoracion;
        W(1436) += ingresoCuenta;
        W(1437) += repercutido;
        W(2) += especie;
        const Moneda valoracionA = importeTrabajo(fila, QStringLiteral("ValoracionA"));
        const Moneda cuentaA = importeTrabajo(fila, QStringLiteral("IngresoCuentaA"));
        const Moneda repercutidoA = importeTrabajo(fila, QStringLiteral("IngresoRepercutidoA"));
        const Moneda especieA = valoracionA + cuentaA - repercutidoA;
        if (valoracionA != 0 || especieA != 0) {
            W(3329) = EjercicioFiscal;
            W(3330) += valoracionA;
            W(3331) += cuentaA;
            W(3332) += repercutidoA;
            W(3333) += especieA;
        }
    }

    // The earner's entry among the slot's members: exempt income and
    // contributions to pension schemes and insurance.
    void aportacionesMiembro() {
        contribuciones = importeTrabajo(fila, QStringLiteral("ContribucionesSeguros"));
        decision = importeTrabajo(fila, QStringLiteral("DecisionTrabajador"));
        m = PosicionMiembro(e, real, titular);
        if (m > 0) {
            e.RentasExentasMiembro(m, real) += importeTrabajo(fila, QStringLiteral("RentasExentas"));
            e.PlanesPensionMiembro(m, real) += planesPension;
            e.ContribucionesSegurosMiembro(m, real) += contribuciones;
            e.DecisionTrabajadorMiembro(m, real) += decision;
        }
    }

    // Employer and entity of the contributions, for the presentation file.
    void entidadesAportaciones() {
        if (planesPension > 0 || contribuciones > 0 || decision > 0) {
            const bool declarante = titular == Persona::Declarante;
            const bool conyuge = titular == Persona::Conyuge;
            if (declarante || conyuge) {
                const QString nif = fila.texto(QStringLiteral("NifEmpleador")).trimmed();
                if (!nif.isEmpty()) (declarante ? cx.NifEmpleadorDeclarante : cx.NifEmpleadorConyuge) = nif;
                for (const char* col : {"EntidadPlanPension", "EntidadDecision", "EntidadSeguros"}) {
                    const QString entidad = fila.texto(QString::fromLatin1(col)).trimmed();
                    if (!entidad.isEmpty()) (declarante ? cx.EntidadDeclarante : cx.EntidadConyuge) = entidad;
                }
            }
        }
    }

    // The income, the contributions and the expenses without a cap into the
    // earner's column.
    void importesColumna() {
        W(4) += planesPension;
        W(898) += decision;
        W(16) += contribuciones;
        patrimonioProtegido = importeTrabajo(fila, QStringLiteral("PatrimonioProtegido"));
        W(122) += patrimonioProtegido;
        W(1) += ingresos;
        W(101) += seguridadSocial;
        cuotaSindical = importeTrabajo(fila, QStringLiteral("CuotaSindical"));
        W(104) += cuotaSindical;
    }

    // The row's gross income under its payer's NIF, for the duty to file
    // (art. 96.2.a and 96.3 LIRPF); an individual return's is its filer's.
    void obligacionDeclarar() {
        PersonaFila persona = conjunta ? titular : PersonaFila::de(e.personaSlot(real));
        if (persona.vacia()) persona = PersonaFila::declarante();
        AnotarTrabajoObligacion(e, real, persona, fila.texto(QStringLiteral("NifEmpleador")),
                                ingresos + especie + planesPension + contribuciones + decision + patrimonioProtegido);
    }

    // What the earners of the joint return leave of `maximo` in box
    // `casilla`, which holds for them together: the joint return "no supone
    // la ampliación de ninguno de los límites que afectan a determinadas
    // partidas deducibles" (art. 84 LIRPF; the agency's Manual práctico de
    // Renta 2024, Parte 1, p. 161).
    Moneda restoConjunta(int casilla, Moneda maximo) const {
        const Moneda usado = e.Casillas(casilla, 0) + e.Casillas(casilla, e.SlotDetalleConjunta(4)) +
                             e.Casillas(casilla, e.SlotDetalleConjunta(5));
        return noNegativo(maximo - usado);
    }

    // Legal defence, capped in all (and apart in box 1856); in the joint
    // return for all the earner columns together.
    void defensaJuridica() {
        defensa = importeTrabajo(fila, QStringLiteral("DefensaJuridica"));
        if (conjunta) defensa = minimo(defensa, restoConjunta(1211, topes.defensaJuridica));
        W(1211) += defensa;
        W(1856) += defensa;
        if (W(1856) > topes.defensaJuridica01) W(1856) = topes.defensaJuridica01;
        if (W(1211) > topes.defensaJuridica) {
            defensa -= W(1211) - topes.defensaJuridica;
            W(1211) = topes.defensaJuridica;
        }
    }

    // Professional associations, capped in all; in the joint return for all
    // the earner columns together.
    void colegiosProfesionales() {
        const Moneda maximoColegios = topes.colegiosProfesionales;
        colegios = importeTrabajo(fila, QStringLiteral("ColegiosProfesionales"));
        if (conjunta) colegios = minimo(colegios, restoConjunta(1212, maximoColegios));
        W(1212) += colegios;
        if (W(1212) > maximoColegios) {
            colegios -= W(1212) - maximoColegios;
            W(1212) = maximoColegios;
        }
    }

    // Irregular-income reduction: of the row's gross income, in kind as well
    // as in money (art. 18.2 LIRPF: "del importe de los rendimientos
    // íntegros"; the agency's Manual práctico de Renta 2024, Parte 1, pp.
    // 234-235), so never above the two together.
    void reduccionIrregular() {
        Moneda reduccion = importeTrabajo(fila, QStringLiteral("Reduccion"));
        if (ingresos < 0) reduccion = Moneda();
        const Moneda integros = ingresos + especie;
        if (reduccion > 0 && integros < reduccion) reduccion = noNegativo(integros);
        reduccion = reduccionAnual(reduccion, integros);
        W(515) += reduccion;
        monetario = ingresos - reduccion;
    }

    // Art. 18.2 LIRPF: the reduction falls on at most 300000 a year of the
    // return's irregular gross income, and above them "la reducción máxima
    // se distribuirá proporcionalmente" among the rows; a row's irregular
    // income is the part of its gross income its reduction is 30 % of. The
    // first pass of a code, which does not know the whole yet, gives what is
    // left.
    Moneda reduccionAnual(Moneda reduccion, Moneda integros) {
        if (!(reduccion > 0)) return reduccion;
        const IrregularTrabajo& k = e.Constantes.importes->irregularTrabajo;
        const LeyIrregular ley{k.rendimientoMaximo, k.reduccion, "del trabajo", "18.2"};
        const Moneda base = std::min(integros, Redondear2(reduccion / ley.tasa));
        BaseIrregularCompartida& anual = e.IrregularTrabajo[static_cast<std::size_t>(real)];
        const BaseIrregularCompartida::Reduccion r = anual.reducir(base, reduccion, ley);
        if (r.repartida)
            AvisarReduccionRepartida(e, fila, QStringLiteral("Rendimientos Trabajo"), QStringLiteral("Reduccion"), ley,
                                     reduccion, r.importe);
        return r.importe;
    }

    // What the member's entry keeps of the earner: disability, passive
    // classes, travel and mobility, income and net yield.
    void datosMiembro() {
        const Moneda gastos = defensa + colegios + cuotaSindical + seguridadSocial;
        clasesPasivas = fila.texto(QStringLiteral("ClasesPasivas")).trimmed().left(1).toInt();
        // The help of others or reduced mobility of an earner with a
        // disability is hers, whichever of her places says so: this row,
        // another of hers or her record.
        desplaza = fila.si(QStringLiteral("DesplazaTrabajo")) || (discapacidad > 32 && e.ayudaTerceras(titular));
        movilidad = fila.si(QStringLiteral("MovilidadGeografica"));
        if (m > 0) {
            e.DiscapacidadesDeclaracion(m, real) = discapacidad;
            if (e.ClasesPasivasMiembro(m, real) == 0) e.ClasesPasivasMiembro(m, real) = clasesPasivas;
            if (desplaza && e.DesplazaTrabajoMiembro(m, real) == 0) e.DesplazaTrabajoMiembro(m, real) = -1;
            if (movilidad && e.MovilidadGeograficaMiembro(m, real) == 0) e.MovilidadGeograficaMiembro(m, real) = -1;
            e.IngresosTrabajoMiembro(m, real) += monetario + especie;
            if (seguridadSocial > 0) e.TrabajoCotizadoMiembro(m, real) = true;
            e.RendimientoTrabajoMiembro(m, real) += especie + monetario - gastos;
        }
        rendimiento = noNegativo(especie + monetario - gastos);
    }

    // The row's payer with the gross income it pays and its contributions to
    // the worker's schemes, for the limit of the pension schemes.
    void empleadorPrevision() {
        if (m == 0) return;
        EmpleadorPrevision& x = e.EmpleadorMiembro(m, real, fila.texto(QStringLiteral("NifEmpleador")));
        x.integros += monetario + especie + planesPension + contribuciones + patrimonioProtegido + decision;
        x.empresarial += planesPension;
        x.decision += decision;
    }

    // Whether the row is an active disabled worker's, whose other expenses
    // are increased.
    bool conIncrementoDiscapacidad() const { return discapacidad > 32 && clasesPasivas != 1; }

    // Increase of the other expenses for disabled workers. Several active
    // workers with a disability in a joint return give the amount of the
    // greatest degree, within the sum of their rows' net yields (art.
    // 19.2.f LIRPF), whichever row comes last.
    void incrementoDiscapacidad() {
        if (conIncrementoDiscapacidad()) {
            W(772) = 1;
            tope = topes.incrementoDiscapacidad;
            if (discapacidad > 64 || desplaza) {
                W(772) = 2;
                tope = topes.incrementoDiscapacidadGrave;
            }
            Moneda& mayor = e.MayorIncrementoDiscapacidad[static_cast<std::size_t>(real)];
            mayor = std::max(mayor, tope);
            R(2817) += rendimiento;
            const Moneda acumulado = R(2817);
            R(166) = minimo(mayor, acumulado);
            tope = minimo(tope, acumulado);
        }
    }

    // The row's net yield beside the member's, when the row raises the
    // other expenses: the increases are deducted only from the yields of the
    // jobs that give them (art. 19.2.f LIRPF).
    void rendimientosConIncremento() {
        if (m == 0) return;
        if (movilidad) e.RendimientoMovilidadMiembro(m, real) += rendimiento;
        if (movilidad || conIncrementoDiscapacidad()) e.RendimientoIncrementosMiembro(m, real) += rendimiento;
    }

    // The person's first row in the slot fixes the other expenses.
    void otrosGastos() {
        if (m > 0 && e.GastosTrabajoMiembro(m, real) == 0)
            e.GastosTrabajoMiembro(m, real) =
                tope + topes.otrosGastos + (movilidad ? topes.otrosGastosMovilidad : Moneda());
    }

    // The earner's totals and the return's.
    void totales() {
        W(1620) = W(1) + W(2) + W(4) + W(16) + W(122) + W(898) - W(515);
        W(183) = W(1620) - W(101) - W(104) - W(1212) - W(1211);
        R(3) = W(183);
        R(2082) = W(1) + W(122) + W(16);
        R(2083) = W(2);
        R(2084) = W(101) + W(104) + W(1212) + W(1211);
        R(2085) = W(515);
        R(2086) = W(4) + W(898);
    }

    // Up to five different employment incomes per person.
    void rendimientosDistintos() {
        const Moneda contador = fila.moneda(QStringLiteral("Contador"));
        for (int b = 2119; b <= 2123; ++b) {
            if (W(b) == 0) {
                W(b) = contador;
                return;
            }
        }
        // Beside the other warnings of the code, not over them.
        e.avisar(AvisoMasDeCincoRendimientos(PersonaEnPantalla(titular)));
        if (W(2791) == 0) W(2791) = contador;
        else W(2792) = contador;
    }

    EstadoCalculo& e;
    ContextoContribuyente& cx;
    const GastosTrabajo& topes;
    const Fila& fila;
    int& detalleConjunta;
    const int real;   // the return's slot
    int trabajo;      // the earner's column
    bool conjunta = false;
    PersonaFila titular;
    int discapacidad = 0;
    int m = 0;  // the earner's entry among the slot's members (0: none)
    Moneda ingresos;
    Moneda valoracion;
    Moneda ingresoCuenta;
    Moneda repercutido;
    Moneda seguridadSocial;
    Moneda planesPension;
    Moneda especie;
    Moneda contribuciones;
    Moneda decision;
    Moneda patrimonioProtegido;
    Moneda cuotaSindical;
    Moneda defensa;
    Moneda colegios;
    Moneda monetario;
    Moneda rendimiento;
    int clasesPasivas = 0;
    bool desplaza = false;  // the earner needs the help of others or has reduced mobility
    bool movilidad = false;
    Moneda tope;  // the increase for disability
};

}  // namespace

void CalculoRendimientosTrabajo(EstadoCalculo& e, int& slot, double /*coeficiente*/, const Fila& fila,
                                int& detalleConjunta) {
    TrabajoFila(e, slot, fila, detalleConjunta).calcular();
}

}  // namespace vex::calc
