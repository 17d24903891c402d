#include "calc/income/RendimientosTrabajo.h"

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/ImporteFila.h"

namespace vex::calc {

namespace {

// An amount of the row: a text that is not a Spanish amount stops the code.
Moneda importeTrabajo(const Fila& fila, const QString& columna) {
    return ImporteFila(fila, QStringLiteral("Rendimientos Trabajo"), columna);
}

// The holder's entry among members 1..7 of the slot, taking the first empty
// one for a new holder; 0 when all seven belong to other people.
int entradaMiembro(EstadoCalculo& e, int slot, const QString& titular) {
    for (int m = 1; m <= 7; ++m)
        if (e.MiembrosDeclaracion(m, slot) == titular) return m;
    for (int m = 1; m <= 7; ++m) {
        if (e.MiembrosDeclaracion(m, slot).isEmpty()) {
            e.MiembrosDeclaracion(m, slot) = titular;
            return m;
        }
    }
    return 0;
}

}  // namespace

void CalculoRendimientosTrabajo(EstadoCalculo& e, int& slot, double /*coeficiente*/, const Fila& fila,
                                int& detalleConjunta) {
    const Moneda ingresos = importeTrabajo(fila, QStringLiteral("Ingresos"));
    const Moneda valoracion = importeTrabajo(fila, QStringLiteral("Valoracion"));
    const Moneda ingresoCuenta = importeTrabajo(fila, QStringLiteral("IngresoCuenta"));
    const Moneda repercutido = importeTrabajo(fila, QStringLiteral("IngresoRepercutido"));
    const Moneda seguridadSocial = importeTrabajo(fila, QStringLiteral("SeguridadSocial"));
    const Moneda planesPension = importeTrabajo(fila, QStringLiteral("PlanesPensionEmpresarial"));
    if ((ingresos + valoracion + ingresoCuenta + seguridadSocial + planesPension).esCero()) return;

    const int real = slot;
    int trabajo = slot;
    const bool conjunta = e.esConjunta(real);
    const QString titular = fila.primeraLetra(QStringLiteral("Perceptor"));
    ContextoContribuyente& cx = e.Contexto;
    int discapacidad = 0;
    if (titular == QLatin1String("D")) {
        discapacidad = cx.DiscapacidadDeclarante;
    } else if (titular == QLatin1String("C")) {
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
            if (e.ListaMiembrosFamilia[i].Marcador == titular) {
                fm = i;
                break;
            }
        }
        discapacidad = e.ListaMiembrosFamilia[fm].Discapacidad;
    }
    const GastosTrabajo& topes = e.Constantes.importes.gastosTrabajo;
    auto W = [&](int casilla) -> Moneda& { return e.Casillas(casilla, trabajo); };
    auto R = [&](int casilla) -> Moneda& { return e.Casillas(casilla, real); };

    // Earner code.
    if (!conjunta) W(45) = 1;
    else if (titular == QLatin1String("D")) W(45) = 1;
    else if (titular == QLatin1String("C")) W(45) = 2;
    else W(45) = titular.toInt() + 2;

    // Income in kind, and that of shares of start-up companies.
    const Moneda especie = valoracion + ingresoCuenta - repercutido;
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

    const Moneda contribuciones = importeTrabajo(fila, QStringLiteral("ContribucionesSeguros"));
    const Moneda decision = importeTrabajo(fila, QStringLiteral("DecisionTrabajador"));
    const int m = entradaMiembro(e, real, titular);
    if (m > 0) {
        e.RentasExentasMiembro(m, real) += importeTrabajo(fila, QStringLiteral("RentasExentas"));
        e.PlanesPensionMiembro(m, real) += planesPension;
        e.ContribucionesSegurosMiembro(m, real) += contribuciones;
        e.DecisionTrabajadorMiembro(m, real) += decision;
    }

    // Employer and entity of the contributions, for the presentation file.
    if (planesPension > 0 || contribuciones > 0 || decision > 0) {
        const bool declarante = titular == QLatin1String("D");
        const bool conyuge = titular == QLatin1String("C");
        if (declarante || conyuge) {
            const QString nif = fila.texto(QStringLiteral("NifEmpleador")).trimmed();
            if (!nif.isEmpty()) (declarante ? cx.NifEmpleadorDeclarante : cx.NifEmpleadorConyuge) = nif;
            for (const char* col : {"EntidadPlanPension", "EntidadDecision", "EntidadSeguros"}) {
                const QString entidad = fila.texto(QString::fromLatin1(col)).trimmed();
                if (!entidad.isEmpty()) (declarante ? cx.EntidadDeclarante : cx.EntidadConyuge) = entidad;
            }
        }
    }

    W(4) += planesPension;
    W(898) += decision;
    W(16) += contribuciones;
    W(122) += importeTrabajo(fila, QStringLiteral("PatrimonioProtegido"));
    W(1) += ingresos;
    W(101) += seguridadSocial;
    const Moneda cuotaSindical = importeTrabajo(fila, QStringLiteral("CuotaSindical"));
    W(104) += cuotaSindical;

    // Legal defence, capped in all (and apart in box 1856).
    Moneda defensa = importeTrabajo(fila, QStringLiteral("DefensaJuridica"));
    W(1211) += defensa;
    W(1856) += defensa;
    if (W(1856) > topes.defensaJuridica01) W(1856) = topes.defensaJuridica01;
    if (W(1211) > topes.defensaJuridica) {
        defensa -= W(1211) - topes.defensaJuridica;
        W(1211) = topes.defensaJuridica;
    }

    // Professional associations, capped in all; in the joint return for all
    // the earner columns together.
    const Moneda maximoColegios = topes.colegiosProfesionales;
    Moneda colegios = importeTrabajo(fila, QStringLiteral("ColegiosProfesionales"));
    if (conjunta) {
        if (colegios > maximoColegios) colegios = maximoColegios;
        const Moneda usado = e.Casillas(1212, 0) + e.Casillas(1212, e.SlotDetalleConjunta(4)) +
                             e.Casillas(1212, e.SlotDetalleConjunta(5));
        const Moneda queda = noNegativo(maximoColegios - usado);
        if (colegios > queda) colegios = queda;
    }
    W(1212) += colegios;
    if (W(1212) > maximoColegios) {
        colegios -= W(1212) - maximoColegios;
        W(1212) = maximoColegios;
    }

    const Moneda gastos = defensa + colegios + cuotaSindical + seguridadSocial;

    // Irregular-income reduction.
    Moneda reduccion = importeTrabajo(fila, QStringLiteral("Reduccion"));
    if (ingresos < 0) reduccion = Moneda();
    if (reduccion > 0 && ingresos < reduccion) reduccion = ingresos;
    W(515) += reduccion;
    const Moneda monetario = ingresos - reduccion;

    const int clasesPasivas = fila.texto(QStringLiteral("ClasesPasivas")).trimmed().left(1).toInt();
    const bool desplaza = fila.si(QStringLiteral("DesplazaTrabajo"));
    const bool movilidad = fila.si(QStringLiteral("MovilidadGeografica"));
    if (m > 0) {
        e.DiscapacidadesDeclaracion(m, real) = discapacidad;
        if (e.ClasesPasivasMiembro(m, real) == 0) e.ClasesPasivasMiembro(m, real) = clasesPasivas;
        if (desplaza && e.DesplazaTrabajoMiembro(m, real) == 0) e.DesplazaTrabajoMiembro(m, real) = -1;
        if (movilidad && e.MovilidadGeograficaMiembro(m, real) == 0) e.MovilidadGeograficaMiembro(m, real) = -1;
        e.IngresosTrabajoMiembro(m, real) += monetario + especie;
        e.RendimientoTrabajoMiembro(m, real) += especie + monetario - gastos;
    }
    const Moneda rendimiento = noNegativo(especie + monetario - gastos);

    // Increase of the other expenses for disabled workers.
    Moneda tope;
    if (discapacidad > 32 && clasesPasivas != 1) {
        W(772) = 1;
        tope = topes.incrementoDiscapacidad;
        if (discapacidad > 64 || desplaza) {
            W(772) = 2;
            tope = topes.incrementoDiscapacidadGrave;
        }
        R(2817) += rendimiento;
        const Moneda acumulado = R(2817);
        if (acumulado < tope) {
            if (R(166) < acumulado) {
                R(166) = acumulado;
                tope = acumulado;
            }
        } else {
            R(166) = tope;
        }
    }

    R(89) += ingresoCuenta + importeTrabajo(fila, QStringLiteral("Retencion"));

    // The person's first row in the slot fixes the other expenses.
    if (m > 0 && e.GastosTrabajoMiembro(m, real) == 0)
        e.GastosTrabajoMiembro(m, real) =
            tope + topes.otrosGastos + (movilidad ? topes.otrosGastosMovilidad : Moneda());

    if (fila.si(QStringLiteral("DerechosAutor"))) W(1643) = 1;

    W(1620) = W(1) + W(2) + W(4) + W(16) + W(122) + W(898) - W(515);
    W(183) = W(1620) - W(101) - W(104) - W(1212) - W(1211);
    R(3) = W(183);
    R(2082) = W(1) + W(122) + W(16);
    R(2083) = W(2);
    R(2084) = W(101) + W(104) + W(1212) + W(1211);
    R(2085) = W(515);
    R(2086) = W(4) + W(898);

    if (ingresos < 0) {
        R(3340) += -ingresos;
        return;
    }

    // Up to five different employment incomes per person.
    const Moneda contador = fila.moneda(QStringLiteral("Contador"));
    for (int b = 2119; b <= 2123; ++b) {
        if (W(b) == 0) {
            W(b) = contador;
            return;
        }
    }
    e.avisar(AvisoMasDeCincoRendimientos);  // beside the other warnings of the code, not over them
    if (W(2791) == 0) W(2791) = contador;
    else W(2792) = contador;
}

}  // namespace vex::calc
