// Rules of the three economic-activity screens. A row with a participation
// percentage attributes the income of an entity: only the attribution fields
// may then hold amounts; without it they must stay at 0.
#include "records/ReglasInt.h"

namespace vex::reglas {

namespace {

// These texts are shared by the three screens, so a change of wording here reaches all of them.
const QString kSinIdentificacion =
    QStringLiteral("Debe informar el NIF o el ID No residente de la atribución de rentas");
const QString kSinNeto = QStringLiteral("Debe informar el Rdto. neto de la atribución de rentas");
const QString kIngresosACuenta =
    QStringLiteral("Los ingresos a cuenta se deben informar en el apartado de Atribuciones de rentas");
const QString kNetoSinPorcentaje =
    QStringLiteral("El Rdto. neto no puede estar informado porque no existe % Participación");
const QString kRetencionesSinPorcentaje =
    QStringLiteral("Las retenciones no pueden estar informadas porque no existe % Participación");

}  // namespace

// The order of the rules is the order of the lines in the box, and the first failing one decides
// the focus. The lambdas capture by value because the table outlives this call: tablaDe keeps it,
// and a reference to these locals would dangle.
ReglasPantalla reglasDirecta() {
    const QString p = QStringLiteral("Directa");
    const int descripcion = 7, porcentaje = 2, nif = 6, neto = 5, ingresos = 10, otrosIngresos = 11;
    const int consumos = 13, pagos = 27, retAtri = 35, pagosAtri = 43, epigrafe = 3;
    // Looked up by column instead of by a fixed index; a column missing from the catalogue comes
    // back as SinCampo and is noted in columnasSinCampo.
    const int noResidente = campoDe(p, "IdentificacionNoResidente"), autoconsumo = campoDe(p, "Autoconsumo");
    const int retencion = campoDe(p, "Retencion"), tipo = campoDe(p, "TipoActividad");
    // 18 (RetencionesArrenda) is not an expense.
    const std::vector<int> gastos = {29, 30, 40, 41, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 25, 26};

    // Splits the attribution rules into two opposite sets. With 50 % a net income of 0 fails and
    // gross income is refused; with an empty percentage a net income of 1200 fails instead. A
    // negative percentage counts as no attribution.
    auto atribucion = [=](Fila& f) { return f.importe(porcentaje) > 0; };
    ReglasPantalla t;
    t.reglas = {
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Informar la descripción de la actividad"),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > Moneda(99.99); },
          RangoPorcentaje(porcentaje)),
        R(nif, [=](Fila& f) { return atribucion(f) && f.vacio(nif) && f.vacio(noResidente); }, kSinIdentificacion),
        R(neto, [=](Fila& f) { return atribucion(f) && f.importe(neto).esCero(); }, kSinNeto),
        R(ingresos,
          [=](Fila& f) {
              // The three income fields are tested as one sum, and the mark goes to `ingresos`
              // even when the amount was typed in one of the other two.
              return atribucion(f) &&
                     !(f.importe(ingresos) + f.importe(otrosIngresos) + f.importe(autoconsumo)).esCero();
          },
          "Si es una atribución de rentas no se deben informar los ingresos integros"),
        R(consumos,
          [=](Fila& f) {
              // Without attribution expenses are normal, so the sum is not even started. With it,
              // 300 in field 14 alone makes the sum 300 and fails, and the field painted is
              // `consumos`, which stands for the whole group.
              if (!atribucion(f)) return false;
              Moneda suma;
              for (int i : gastos) suma += f.importe(i);
              return !suma.esCero();
          },
          "Si es una atribución de rentas no se deben informar gastos"),
        R(pagos, [=](Fila& f) { return atribucion(f) && f.importe(pagos) + f.importe(retencion) > 0; }, kIngresosACuenta),
        R(neto, [=](Fila& f) { return !atribucion(f) && !f.importe(neto).esCero(); }, kNetoSinPorcentaje),
        R(retAtri, [=](Fila& f) { return !atribucion(f) && !f.importe(retAtri).esCero(); }, kRetencionesSinPorcentaje),
        R(pagosAtri, [=](Fila& f) { return !atribucion(f) && !f.importe(pagosAtri).esCero(); },
          "Los pagos fraccionados no pueden estar informadas porque no existe % Participación"),
        R(epigrafe,
          [=](Fila& f) {
              // The activity is recognised by the full label shown, compared after trimming. If
              // the wording of either label changes in the list, this rule stops firing without
              // notice, so both must change together.
              return !atribucion(f) &&
                     (f.muestra(tipo, "B01-Actividad agrícola") ||
                      f.muestra(tipo, "B05-Actividad pesquera, excepto bateas")) &&
                     f.dado(epigrafe);
          },
          "Para este tipo de actividad no se ha de informar el epigrafe."),
    };
    return t;
}

// Follows the same attribution scheme as reglasDirecta, but control numbers belong to their
// screen: the NIF is 6 there and 3 here, the net income 5 there and 52 here. Rules cannot be
// copied between the screens without remapping them.
ReglasPantalla reglasModulos() {
    const QString p = QStringLiteral("Modulos");
    const int epigrafe = 0, porcentaje = 2, especial = 35, pequena = 36, temporada = 37, nif = 3, neto = 52;
    const int pagos = 44, retAtri = 53, pagosAtri = 54, unidades4 = 17;
    const int noResidente = campoDe(p, "IdentificacionNoResidente"), retencion = campoDe(p, "Retencion");
    const int capacidad = campoDe(p, "CapacidadMesas");

    auto atribucion = [=](Fila& f) { return f.importe(porcentaje) > 0; };
    ReglasPantalla t;
    t.reglas = {
        R(epigrafe, [=](Fila& f) { return f.vacio(epigrafe); }, "Informar el epígrafe."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
        R(especial, [=](Fila& f) { return f.importe(especial) > 10; }, RangoIndice(especial)),
        R(pequena, [=](Fila& f) { return f.importe(pequena) > 10; }, RangoIndice(pequena)),
        R(temporada, [=](Fila& f) { return f.importe(temporada) > 10; }, RangoIndice(temporada)),
        R(nif, [=](Fila& f) { return atribucion(f) && f.vacio(nif) && f.vacio(noResidente); }, kSinIdentificacion),
        R(neto, [=](Fila& f) { return atribucion(f) && f.importe(neto).esCero(); }, kSinNeto),
        R(pagos, [=](Fila& f) { return atribucion(f) && f.importe(pagos) + f.importe(retencion) > 0; }, kIngresosACuenta),
        R(neto, [=](Fila& f) { return !atribucion(f) && !f.importe(neto).esCero(); }, kNetoSinPorcentaje),
        R(retAtri, [=](Fila& f) { return !atribucion(f) && !f.importe(retAtri).esCero(); }, kRetencionesSinPorcentaje),
        R(pagosAtri, [=](Fila& f) { return !atribucion(f) && !f.importe(pagosAtri).esCero(); },
          "Los pagos fraccionados no pueden estar informados porque no existe % Participación"),
        R(unidades4,
          [=](Fila& f) {
              // The breakdown is demanded only while the "Mesas" image is visible, which the
              // context reports; with the default context the rule does not fire. Four units with
              // an empty capacity fail. Since `entero` rounds, a capacity of 0.4 also counts as 0.
              return !atribucion(f) && f.contexto().imagenVisible(QStringLiteral("Mesas")) &&
                     f.importe(unidades4) > 0 && f.entero(capacidad) == 0;
          },
          "Debe informar el desglose de las mesas (Capacidad, numero de mesas y dias)"),
    };
    return t;
}

// The table is put together in three steps, general ranges, product indices and attribution rules,
// so that the box lists the failures in that order.
ReglasPantalla reglasAgrarias() {
    const QString p = QStringLiteral("Agrarias");
    const int descripcion = 1, porcentaje = 5, ajenos = 9, asalariado = 13, arrendadas = 11, piensos = 15;
    const int neto = 93, pagos = 21, retAtri = 94;
    const int nif = campoDe(p, "Nif"), noResidente = campoDe(p, "IdentificacionNoResidente");
    const int retencion = campoDe(p, "Retencion");
    // The index of each product (P1_Indice ... P15_Indice, own and rented land apart).
    const int indices[] = {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 84, 85, 86};

    auto atribucion = [=](Fila& f) { return f.importe(porcentaje) > 0; };
    // Makes one rule per product index. `campo` is captured by value, so each rule keeps its own
    // control, and the caption in its message is looked up when it fails.
    auto indice = [](int campo) {
        return R(campo, [=](Fila& f) { return f.importe(campo) > 1; }, RangoCoeficiente(campo));
    };
    ReglasPantalla t;
    t.reglas = {
        R(descripcion, [=](Fila& f) { return f.vacio(descripcion); }, "Informar una descripción."),
        R(porcentaje, [=](Fila& f) { return f.importe(porcentaje) > 100; },
          RangoPorcentaje(porcentaje)),
        R(ajenos, [=](Fila& f) { return f.importe(ajenos) > 10; }, RangoIndice(ajenos)),
        R(asalariado, [=](Fila& f) { return f.importe(asalariado) > 10; }, RangoIndice(asalariado)),
        R(arrendadas, [=](Fila& f) { return f.importe(arrendadas) > 10; }, RangoIndice(arrendadas)),
        R(piensos, [=](Fila& f) { return f.importe(piensos) > 10; }, RangoIndice(piensos)),
    };
    // Adds twenty rules, one per index, and a row with several wrong indices gets a line for each
    // of them.
    for (int campo : indices) t.reglas.push_back(indice(campo));
    const std::vector<Regla> resto = {
        // The percentage field is marked here, not the NIF.
        R(porcentaje, [=](Fila& f) { return atribucion(f) && f.vacio(nif) && f.vacio(noResidente); },
          kSinIdentificacion),
        R(neto, [=](Fila& f) { return atribucion(f) && f.importe(neto).esCero(); }, kSinNeto),
        R(pagos, [=](Fila& f) { return atribucion(f) && f.importe(pagos) + f.importe(retencion) > 0; }, kIngresosACuenta),
        R(neto, [=](Fila& f) { return !atribucion(f) && !f.importe(neto).esCero(); }, kNetoSinPorcentaje),
        R(retAtri, [=](Fila& f) { return !atribucion(f) && !f.importe(retAtri).esCero(); }, kRetencionesSinPorcentaje),
    };
    // Appended after the index rules, so a wrong index takes the focus before a missing
    // identification does. tablaDe later adds the generated amount rules behind these.
    t.reglas.insert(t.reglas.end(), resto.begin(), resto.end());
    return t;
}

}  // namespace vex::reglas
