// Rules of the employment, reduction, transparency, movable-capital and
// other-wealth screens.
#include "records/ReglasInt.h"

#include "base/Nif.h"

#include <algorithm>

namespace vex::reglas {

namespace {

// The most a worker may contribute to a company plan above the company's own
// contribution `c` (employment rule 2).
Moneda limiteTrabajador(Moneda c) {
    // The bounds end in .01 so that 500 and 1500 themselves stay in the lower band. A company
    // contribution of 0 allows 1500, and one of 400 allows 400 * 2.5 + 1500 = 2500.
    if (c < Moneda(500.01)) return Redondear2(c * 2.5) + 1500;
    // Only the part above 500 is multiplied by 0.25: for 1000 this gives 1250 + 125 + 1500 = 2875.
    // At 500 both formulas give 2750, so the limit does not jump between these two bands.
    if (c < Moneda(1500.01)) return Moneda(1250) + Redondear2(0.25 * (c - 500).d()) + 1500;
    return c;
}

// Art. 26.2 LIRPF: the net yield of movable capital generated over more than
// two years, or notoriously irregular, is reduced by 30 percent, on at most
// 300000 of it.
constexpr double kReduccionIrregular = 0.3;
// This caps the yield on which the percentage is taken, not the reduction itself, which can thus
// reach 90000 at most.
constexpr int kRendimientoMaximoReduccion = 300000;

}  // namespace

// The names of the entities and the employer's NIF are demanded only once a related amount is
// above 0; the name in `entidad` is required in each row.
ReglasPantalla reglasTrabajo() {
    const QString p = QStringLiteral("Trabajo");
    const int entidad = 0, decision = 25, entDecision = 24, entPlan = 15, nifEmpleador = 30;
    // The column is looked up while the table is built and the index is copied into the rules, so
    // the catalogue is not searched again for each row.
    const int planes = campoDe(p, "PlanesPensionEmpresarial");
    ReglasPantalla t;
    t.reglas = {
        R(entidad, [=](Fila& f) { return f.vacio(entidad); }, "Indicar el nombre de la entidad."),
        R(decision,
          [=](Fila& f) {
              // `c` is the company's contribution and `d` the worker's. With c = 1000 the limit is
              // 2875, so d = 2875 passes and d = 2875.01 fails. A blank amount reads as 0.
              const Moneda d = f.importe(decision), c = f.importe(planes);
              return d > c && d > limiteTrabajador(c);
          },
          [=](Fila& f) {
              // The limit depends on the row, so the message is a function and not a fixed text.
              // It calls limiteTrabajador with the same field as the test, which keeps the figure
              // shown equal to the one applied.
              return QStringLiteral("La difencia entre las aportaciones del trabajador y las contribuciones de la "
                                    "empresa superan el máximo permitido.") +
                     importeTexto(limiteTrabajador(f.importe(planes)));
          }),
        R(entDecision, [=](Fila& f) { return f.vacio(entDecision) && f.importe(decision) > 0; },
          "Se ha de informar el nombre de la entidad "),
        R(entPlan, [=](Fila& f) { return f.vacio(entPlan) && f.importe(planes) > 0; },
          "Se ha de informar el nombre de la entidad "),
        R(nifEmpleador,
          [=](Fila& f) { return f.vacio(nifEmpleador) && (f.importe(planes) > 0 || f.importe(decision) > 0); },
          "Se ha de informar el nif de la entidad empleadora."),
    };
    return t;
}

// An amount makes its identification compulsory, while a row without amounts may leave the
// identifications blank.
ReglasPantalla reglasReducciones() {
    const QString p = QStringLiteral("Reducciones");
    // The limit on `promotor` is inclusive: 5750 passes and 5750.01 fails. The figure also appears
    // in the message, so the two must be changed together.
    const int nifAnualidad = 7, promotor = 17, nifEmpleador = 20;
    // This identification can stand in for either NIF, the one of the person receiving the annuity
    // or the one of the employer. As both rules read the same field, filling it in satisfies both
    // at once.
    const int noResidente = campoDe(p, "IdentificacionNoResidente");
    const int anualidad = campoDe(p, "ImporteAnualidadConyuge");
    const int personalEmpresa = campoDe(p, "AportacionPersonalEmpresa");
    ReglasPantalla t;
    t.reglas = {
        R(nifAnualidad,
          [=](Fila& f) { return f.vacio(nifAnualidad) && f.vacio(noResidente) && f.importe(anualidad) > 0; },
          "Debe informar el NIF de la persona que recibe la pensión o anualidad."),
        R(promotor, [=](Fila& f) { return f.importe(promotor) > 5750; },
          "Las aportaciones de empresarios individuales o profesionales a planes de pensiones de empleo o a "
          "mutualidades de previsión social, de los que sea promotor y partícipe o mutualista o realizadas a planes "
          "de previsión social empresarial o seguros colectivos de dependencia de los que sea tomador y asegurado "
          "exceden del máximo permitido (4250+1500=5750 euros)"),
        R(nifEmpleador,
          [=](Fila& f) { return f.importe(personalEmpresa) > 0 && f.vacio(nifEmpleador) && f.vacio(noResidente); },
          "Debe informar el nif del empleador o el número de identificación en el pais de residencia. "),
    };
    return t;
}

ReglasPantalla reglasTransFis() {
    // A blank percentage reads as 0 and passes; 100 is the highest value accepted.
    const int cesionaria = 0, porcentaje = 2;
    ReglasPantalla t;
    t.reglas = {
        R(cesionaria, [=](Fila& f) { return f.vacio(cesionaria); }, "Indicar el nombre de la entidad."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
    };
    return t;
}

// The rules hang on two separate choices in the row: `claseRenta`, the class of income, governs
// holders, expenses and the reduction, while `clasePat`, the class of wealth, governs securities,
// issuer, account and balances. The lambdas defined before the table hold conditions that several
// rules share, and each rule keeps its own copy of them.
ReglasPantalla reglasMobiliario() {
    const QString p = QStringLiteral("Mobiliario");
    const int entidad = 0, porcentaje = 2, patrimonio = 7, perceptor1 = 5, perceptor2 = 6, clasePat = 4;
    // `cuenta` serves two purposes: for class G2 it must hold the ISIN, and for the class of bank
    // accounts the account number.
    const int titulos = 10, nifEmisora = 32, cuenta = 25, anioNac = 9;
    const int nif = campoDe(p, "Nif"), claseRenta = campoDe(p, "ClaseActivoRenta"), titular = campoDe(p, "Titular");
    const int saldo = campoDe(p, "Saldo3112"), saldoMedio = campoDe(p, "SaldoMedio");
    const int nominal = campoDe(p, "ValorNominal"), valorMedio = campoDe(p, "ValorMedio");
    // Three rules use this label: an account with amounts needs its number, balances require this
    // class, and nominal or mean values exclude it. It must equal the label in the list exactly,
    // or the first and last would stop firing and the second would fail rows with balances.
    const QString cuentas = QStringLiteral("E -CC.CC.,de ahorro,a plazo,...");

    auto exentas = [=](Fila& f) {
        return f.muestra(claseRenta, "Rentas exentas (base general)") ||
               f.muestra(claseRenta, "Rentas exentas (base ahorro)");
    };
    // Returns a test for one class of wealth, to be placed in a rule. Only the pointer `clase` is
    // copied, so it must point to text that lives as long as the table, as the string literals
    // passed here do.
    auto sinTitulos = [=](const char* clase) {
        return [=](Fila& f) { return f.muestra(clasePat, clase) && f.importe(titulos).esCero(); };
    };
    // Built like sinTitulos, but it looks for a blank field and not for a zero amount, since an
    // issuer's NIF is text.
    auto sinEmisora = [=](const char* clase) {
        return [=](Fila& f) { return f.muestra(clasePat, clase) && f.vacio(nifEmisora); };
    };
    // G2 and G4 are named because several rules share them: both need the number of securities and
    // the issuer's NIF, and G2 the ISIN as well.
    const char* g2 = "G2-Acciones y part.,fondos ent. jurídicas (neg.)";
    const char* g4 = "G4-Acciones y part.,fondos ent. jur. (NO neg.)";

    // Art. 26.1 LIRPF deducts expenses only from the yields of technical
    // assistance, of leases of movable goods, businesses or mines and of
    // subleases: intellectual property of another author, industrial
    // property and the other yields of the general base (D, E, 5) take none.
    const int ingresos = campoDe(p, "IngresosIntegros"), especie = campoDe(p, "RdtoEspecie");
    const int custodia = campoDe(p, "GastosAdministracion"), otrosGastos = campoDe(p, "OtrosGastos");
    const int reduccion = campoDe(p, "ImporteReduccion");
    auto sinGastos = [=](Fila& f) {
        // The class is recognised by the first character of its stored value, not by the label
        // shown, so a reworded label does not affect this test.
        const QString c = f.clave(claseRenta, 1);
        return c == QLatin1String("D") || c == QLatin1String("E") || c == QLatin1String("5");
    };
    auto gastoNoAdmitido = [=](int campo) {
        // Makes a whole rule for one expense field, with test and message tied to the same
        // `campo`. Zero or blank passes, so a row of these classes need not be cleared of a 0.
        return R(campo, [=](Fila& f) { return sinGastos(f) && f.importe(campo) > 0; }, [=](Fila& f) {
            return QStringLiteral("El campo %1 no admite importes en esta clave de renta: sólo los rendimientos de "
                                  "asistencia técnica y de arrendamiento de bienes muebles, negocios o minas deducen "
                                  "gastos (art. 26.1 de la Ley 35/2006).")
                .arg(f.pantalla().tituloCampo(campo));
        });
    };
    // The most the reduction of irregular yields takes: 30 % of the row's
    // net yield (its income, with the yield in kind where the class counts
    // it, less the expenses it admits), of at most 300000.
    auto reduccionMaxima = [=](Fila& f) {
        const QString c = f.clave(claseRenta, 1);
        // Worked through for income 1000, yield in kind 200 and expenses 100 + 50: class "1" gives
        // 1050 and a limit of 315, class "5" leaves the expenses out and gives 1200 and 360, and
        // class "D" counts the income alone, 1000 and 300.
        Moneda neto = f.importe(ingresos);
        if (c == QLatin1String("1") || c == QLatin1String("5")) neto += f.importe(especie);
        if (!sinGastos(f)) neto -= f.importe(custodia) + f.importe(otrosGastos);
        // Expenses above the income would make the yield negative; raised to 0, it leaves no room
        // for a reduction and any positive one fails. At the other end, a yield of 400000 counts
        // as 300000. The bounds must be applied before the percentage, since the upper one limits
        // the yield.
        neto = std::clamp(neto, Moneda(), Moneda(kRendimientoMaximoReduccion));
        return Redondear2(neto * kReduccionIrregular);
    };

    ReglasPantalla t;
    t.reglas = {
        R(entidad, [=](Fila& f) { return f.vacio(entidad); }, "Indicar el nombre de la entidad."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
        R(patrimonio, [=](Fila& f) { return f.importe(patrimonio) > 100; }, RangoPorcentaje(patrimonio)),
        R(perceptor1, [=](Fila& f) { return f.importe(porcentaje) > 0 && f.dado(nif) && f.vacio(perceptor1); },
          "En atribución de rentas se ha de informar un titular."),
        R(perceptor2, [=](Fila& f) { return exentas(f) && f.dado(perceptor1) && f.dado(perceptor2); },
          "En rentas exentas solo se debe informar un perceptor"),
        R(perceptor1, [=](Fila& f) { return exentas(f) && f.vacio(perceptor1) && f.vacio(perceptor2); },
          "En rentas exentas se debe informar un perceptor"),
        R(titulos, sinTitulos("F1-Deuda pública,oblig.,bonos (negociados)"),
          "Debe informar el número de titulos para el tipo F1 - Deuda pública (Patrimonio)"),
        R(titulos, sinTitulos("F2-Cert.depósito,pagarés,oblig.,bonos (NO neg.)"),
          "Debe informar el número de titulos para el tipo F2 - Cert. depósito.(Patrimonio)"),
        R(titulos, sinTitulos("G1-Acciones y part.,fondos inver.(negociados)"),
          "Debe informar el número de titulos para el tipo G1 - Acciones y participaciones (Patrimonio)"),
        R(titulos, sinTitulos(g2),
          "Debe informar el número de titulos para el tipo G2 - Acciones y participaciones (Patrimonio)"),
        R(nifEmisora, sinEmisora(g2),
          "Debe informar el NIF/NIE de la entidad emisora para el tipo G2 - Acciones y participaciones (Patrimonio)"),
        R(cuenta, [=](Fila& f) { return f.muestra(clasePat, g2) && f.vacio(cuenta); },
          "Debe informar el ISIN de la entidad emisora para el tipo G2 - Acciones y participaciones (Patrimonio)"),
        R(titulos, sinTitulos("G3-Acciones y part.,fondos inv. (NO neg.)"),
          "Debe informar el número de titulos para el tipo G3 - Acciones y participaciones (Patrimonio)"),
        R(titulos, sinTitulos(g4),
          "Debe informar el número de titulos para el tipo G4 - Acciones y participaciones (Patrimonio)"),
        R(nifEmisora, sinEmisora(g4),
          "Debe informar el NIF/NIE de la entidad emisora para el tipo G4 - Acciones y participaciones (Patrimonio)"),
        R(perceptor1, [=](Fila& f) { return f.muestra(claseRenta, "Seguros de vida o invalidez") && f.vacio(perceptor1); },
          "En seguros de vida se ha de informar un titular."),
        R(anioNac,
          [=](Fila& f) {
              // A year left blank reads as 0, so one comparison covers both a blank field and a
              // typed 0. Other kinds of holder are not asked for the year.
              return (f.muestra(titular, "Usufructuario") || f.muestra(titular, "Nudo propietario")) &&
                     f.entero(anioNac) == 0;
          },
          "Si es un usufructo o nudo propietario debe informar el año de nacimiento. "),
        Ordenar([=](Fila& f) { f.poner(cuenta, ValidarCuentaBancaria(f.texto(cuenta))); }),
        R(cuenta,
          [=](Fila& f) {
              // The tidying step placed just before this rule rewrites the field with the result
              // of ValidarCuentaBancaria, so the blank test here sees the tidied text. Moving that
              // step below would test the text as typed.
              Moneda suma;
              for (int i : {saldo, saldoMedio, nominal, valorMedio})
                  if (f.dado(i)) suma += f.importe(i);
              return f.muestra(clasePat, cuentas) && !suma.esCero() && f.vacio(cuenta);
          },
          "Debe informar el numero de cuenta corriente."),
        R(clasePat, [=](Fila& f) { return !f.muestra(clasePat, cuentas) && f.importe(saldo) + f.importe(saldoMedio) > 0; },
          "Si ha informado saldo a 31-12 o saldo medio debe seleccionar la clave de patrimonio 'CC.CC.,de ahorro,a "
          "plazo,...'  "),
        R(clasePat,
          [=](Fila& f) { return f.muestra(clasePat, cuentas) && f.importe(nominal) + f.importe(valorMedio) > 0; },
          "Si ha informado valor nominal o valor medio la clave de patrimonio seleccionada no puede ser 'CC.CC.,de "
          "ahorro,a plazo,...'  "),
        gastoNoAdmitido(custodia),
        gastoNoAdmitido(otrosGastos),
        R(reduccion, [=](Fila& f) { return f.importe(reduccion) > reduccionMaxima(f); },
          [=](Fila& f) {
              // The four texts go into a single arg call, which replaces the markers in one pass;
              // with chained calls, a caption containing "%2" would itself be filled in. The
              // percentage and the cap come from the constants used in reduccionMaxima, so a
              // change to them reaches the message.
              return QStringLiteral("El campo %1 no puede pasar del %2 % del rendimiento neto, de %3 como máximo "
                                    "(art. 26.2 de la Ley 35/2006); aquí, %4.")
                  .arg(f.pantalla().tituloCampo(reduccion), QString::number(kReduccionIrregular * 100),
                       importeTexto(Moneda(kRendimientoMaximoReduccion)), importeTexto(reduccionMaxima(f)));
          }),
        SegundoTitularRepetido(p),
    };
    return t;
}

// The section chosen in `apartado` decides which further fields the row needs, while the
// description, the percentages and the check on the two holders apply to any section.
ReglasPantalla reglasOtrosDatos() {
    const QString p = QStringLiteral("OtrosDatos");
    // `titulos` holds the number of securities for shares and the number of units for virtual
    // currencies; in both cases zero counts as not given.
    const int descripcion = 0, porcentaje = 2, familiar = 15, titulos = 19, isin = 18, nifEmisora = 32;
    const int referencia = 10, situacion = 21, renta = 12, valorUtilizado = 16;
    const int apartado = campoDe(p, "Apartado");
    // The sections are recognised by the full label shown, so these texts must match the screen's
    // list letter for letter; a label that differs would leave its rules without effect.
    const char* negociadas = "Acciones exentas negociadas";
    const char* noNegociadas = "Acciones exentas no negociadas";
    const char* afectos = "Inmuebles afectos actividades";
    const QString msgTitulos = QStringLiteral("Para este apartado de patrimonio debe informar el número de titulos.");
    const QString msgNif = QStringLiteral("Para este apartado de patrimonio debe informar el NIF/NIE.");

    ReglasPantalla t;
    t.reglas = {
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Informar la descripción."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
        R(familiar, [=](Fila& f) { return f.importe(familiar) > 100; }, RangoPorcentaje(familiar)),
        R(titulos, [=](Fila& f) { return f.muestra(apartado, negociadas) && f.importe(titulos).esCero(); }, msgTitulos),
        R(isin, [=](Fila& f) { return f.muestra(apartado, negociadas) && f.vacio(isin); },
          "Para este apartado de patrimonio debe informar el código ISIN."),
        R(nifEmisora, [=](Fila& f) { return f.muestra(apartado, negociadas) && f.vacio(nifEmisora); }, msgNif),
        R(titulos, [=](Fila& f) { return f.muestra(apartado, noNegociadas) && f.importe(titulos).esCero(); }, msgTitulos),
        R(nifEmisora, [=](Fila& f) { return f.muestra(apartado, noNegociadas) && f.vacio(nifEmisora); }, msgNif),
        R(referencia,
          [=](Fila& f) {
              // Choosing "Inmueble sin referencia catastral" lifts the need for a reference. With
              // both fields blank this rule and the next one fail together. The next rule also
              // works the other way round: a reference given in any section requires its
              // situation.
              return f.muestra(apartado, afectos) && f.vacio(referencia) &&
                     !f.muestra(situacion, "Inmueble sin referencia catastral");
          },
          "Debe informar la referencia catastral."),
        R(situacion, [=](Fila& f) { return f.vacio(situacion) && (f.muestra(apartado, afectos) || f.dado(referencia)); },
          "Debe informar la situación de la referencia catastral."),
        R(renta, [=](Fila& f) { return f.muestra(apartado, "Rentas temporales o vitalicias") && f.importe(renta).esCero(); },
          "Debe informar el importe la anualidad."),
        R(valorUtilizado, [=](Fila& f) { return f.muestra(apartado, "Seguros de vida") && f.vacio(valorUtilizado); },
          "Debe informar el tipo de valor utilizado."),
        R(titulos, [=](Fila& f) { return f.muestra(apartado, "Monedas virtuales") && f.importe(titulos).esCero(); },
          "Para este apartado de patrimonio debe informar el número de unidades."),
        R(nifEmisora, [=](Fila& f) { return f.muestra(apartado, "Deudas") && f.vacio(nifEmisora); }, msgNif),
        SegundoTitularRepetido(p),
    };
    return t;
}

}  // namespace vex::reglas
