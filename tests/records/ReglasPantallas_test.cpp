// The rules of the category screens, as tables of cases taken from the edge
// cases of each screen's rules.
#include "ReglasPrueba.h"

#include "records/ReglasInt.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::PantallaPrueba;

namespace {

using Campos = std::vector<std::pair<QString, QString>>;

// A row of each screen that passes every rule.
Campos base(const QString& pantalla) {
    // Built on the first call and kept for the rest of the run; callers get a copy, so a test can
    // alter its row without touching the next one's. Reducciones has an empty row because that
    // screen passes with nothing filled in. Each other row holds only what its screen needs to
    // pass, so a rule that starts to require one more field breaks the base before it breaks the
    // cases.
    static const std::map<QString, Campos> b = {
        {"Trabajo", {{"EntidadPagadora", "ACME"}, {"NifEmpleador", "B12345678"}, {"EntidadDecision", "PLAN"},
                     {"EntidadPlanPension", "PLAN"}}},
        {"Reducciones", {}},
        {"TransFis", {{"PrimeraCesionaria", "SOCIEDAD"}}},
        {"Mobiliario", {{"Entidad", "BANCO"}}},
        {"OtrosDatos", {{"Descripcion", "BIEN"}}},
        {"Directa", {{"DescripcionActividad", "TIENDA"}}},
        {"Modulos", {{"Epigrafe", "6714"}}},
        {"Agrarias", {{"DescripcionActividad", "OLIVAR"}}},
        {"Inmobiliario",
         {{"Domicilio", "MAYOR 1"}, {"TipoInmueble", "Vivienda habitual"},
          {"SituacionClave", "Inmueble con ref.catastral en Navarra"}}},
        {"IncrePat", {{"Descripcion", "ACCIONES"}}},
        {"DedCuota", {{"Descripcion", "DONATIVO"}, {"ClaseDeduccion", "Donaciones a entidades Ley 49/2002"}}},
        {"Pendientes", {{"Descripcion", "PENDIENTE"}, {"Ejercicio", "2022"}}},
        {"DedAuto", {{"Descripcion", "DEDUCCION"}}},
    };
    // at() throws std::out_of_range for a screen without a row instead of giving back an empty
    // one, so a misspelt name stops the test rather than checking a blank screen. The screens
    // EntradaDatos and MiembrosUF, whose tables are built in the first test, have no row here.
    return b.at(pantalla);
}

// One case: what is typed over the base row and what validating it must give. The tables fill it
// by position, so a new member has to go at the end with a default, or the existing cases change
// meaning or stop compiling.
struct Caso {
    const char* pantalla;
    const char* nombre;  // where the case comes from
    // Written after the base row, so a column named in both ends with the value given here. An
    // empty value therefore clears a base field, which is how "sin entidades" and "sin
    // descripción" are made.
    Campos campos;       // a column name, or "#n" for control index n
    // Being empty is also the expected verdict: comprobar() takes it to mean that validar()
    // returns true. A row that is refused without a line cannot be written as a case.
    QStringList lineas;  // the box's lines in order; empty: the row passes
    // The default cannot be -1, because that is a real result: the Pendientes test expects it when
    // a line marks no field.
    int foco = -2;       // -2: not checked
};

// Types the pairs in order, so the last value given for a control is the one left. Tests call it
// first with base() and then with their own fields; the other way round the base would overwrite
// the case.
void poner(PantallaPrueba& p, const Campos& campos) {
    for (const auto& [c, v] : campos) {
        // toInt() gives 0 for text that is not a number, so a mistyped "#" entry would write to
        // control 0 without an error.
        if (c.startsWith('#')) p.pon(c.mid(1).toInt(), v);
        else p.pon(c, v);
    }
}

// Runs a table of cases, each independent of the others. The checks are EXPECT and not ASSERT, so
// one failing case still lets the rest run, and each message carries the screen and the case name,
// since the line reported is the same for all of them.
void comprobar(const std::vector<Caso>& casos) {
    for (const Caso& c : casos) {
        // A new screen for each case: values, focus and painted fields left by one case would
        // otherwise leak into the next.
        PantallaPrueba p(c.pantalla);
        poner(p, base(c.pantalla));
        poner(p, c.campos);
        // Validated once, and before the box, its lines and the focus are read, since they are the
        // outcome of this call. It can also change fields, as the rental days test shows.
        const bool pasa = p.validar();
        EXPECT_EQ(pasa, c.lineas.isEmpty()) << c.pantalla << " / " << c.nombre << ": " << p.caja().toStdString();
        // The whole list is compared, order included, so a case also fails when a rule it does not
        // mention adds a line.
        EXPECT_EQ(p.lineas(), c.lineas) << c.pantalla << " / " << c.nombre;
        // A case that leaves the focus out says nothing about it. Give it where the control marked
        // is part of the rule, above all when several lines come out and only one control can take
        // the focus.
        if (c.foco != -2) {
            EXPECT_EQ(p.foco, c.foco) << c.pantalla << " / " << c.nombre;
        }
    }
}

// The fixed start of the worker limit message. Each case adds the limit as the screen formats it,
// directly after the full stop with no space between.
const QString kLimite = QStringLiteral(
    "La difencia entre las aportaciones del trabajador y las contribuciones de la empresa superan el máximo "
    "permitido.");

}  // namespace

// The list of unmatched columns is shared, so the order matters: empty it, build the tables, then
// read it. Without the first step, names left by earlier tests in the same run would count here.
TEST(ReglasPantallas, CadaTablaEncuentraSusCampos) {
    // Every column a table looks up by name is a field of its screen.
    reglas::columnasSinCampo().clear();
    // Goes through pointers to the functions that build the tables, calling each one. A new
    // screen's table has to be added to this list by hand, or its column names go unchecked here.
    for (auto fabrica : {&reglas::reglasEntradaDatos, &reglas::reglasMiembrosUF, &reglas::reglasTrabajo,
                         &reglas::reglasReducciones, &reglas::reglasTransFis, &reglas::reglasMobiliario,
                         &reglas::reglasOtrosDatos, &reglas::reglasDirecta, &reglas::reglasModulos,
                         &reglas::reglasAgrarias, &reglas::reglasInmobiliario, &reglas::reglasIncrePat,
                         &reglas::reglasDedCuota, &reglas::reglasPendientes, &reglas::reglasDedAuto})
        EXPECT_FALSE(fabrica().reglas.empty());
    // The names are joined into the failure message, so a renamed or misspelt column can be found
    // without a debugger.
    EXPECT_TRUE(reglas::columnasSinCampo().isEmpty()) << reglas::columnasSinCampo().join(", ").toStdString();
}

// The other tests rest on this one: if a base row were refused by itself, its line would turn up
// in each case built on it. When many cases of a screen fail together, look here first.
TEST(ReglasPantallas, BasesPasan) {
    // This list is kept apart from the map in base(), so a screen added there must be added here
    // too.
    for (const char* n : {"Trabajo", "Reducciones", "TransFis", "Mobiliario", "OtrosDatos", "Directa", "Modulos",
                          "Agrarias", "Inmobiliario", "IncrePat", "DedCuota", "Pendientes", "DedAuto"}) {
        PantallaPrueba p(n);
        poner(p, base(n));
        EXPECT_TRUE(p.validar()) << n << ": " << p.caja().toStdString();
    }
}

// Limits are tested in pairs, the largest amount that passes and one cent more, so that a change
// from "greater" to "greater or equal", or a lost decimal, makes one of the two fail.
TEST(ReglasPantallas, RentasYPatrimonio) {
    // The expected limits fit 1500 plus 2.5 times the company's amount up to 500, and a quarter of
    // what goes beyond it: 300 gives 750 + 1500 = 2250, and 1000 gives 1250 + 125 + 1500 = 2875.
    // At 1500 that reaches 3000. With 1600 the limit is the company's own amount, so 1700 is
    // refused, while 90000 against 90000 passes because the worker does not go above the company.
    comprobar({
        // worker limit: company 300 gives 2.250,00
        {"Trabajo", "empresa 300, trabajador 2250", {{"PlanesPensionEmpresarial", "300"}, {"DecisionTrabajador", "2250"}}, {}},
        {"Trabajo", "un céntimo más", {{"PlanesPensionEmpresarial", "300"}, {"DecisionTrabajador", "2250,01"}},
         {kLimite + "2.250,00"}, 25},
        {"Trabajo", "empresa 1000: 2875", {{"PlanesPensionEmpresarial", "1000"}, {"DecisionTrabajador", "2875"}}, {}},
        {"Trabajo", "empresa 1000 excedido", {{"PlanesPensionEmpresarial", "1000"}, {"DecisionTrabajador", "2875,01"}},
         {kLimite + "2.875,00"}},
        {"Trabajo", "empresa 1500: 3000", {{"PlanesPensionEmpresarial", "1500"}, {"DecisionTrabajador", "3000,01"}},
         {kLimite + "3.000,00"}},
        {"Trabajo", "empresa 1600: el límite es ella", {{"PlanesPensionEmpresarial", "1600"}, {"DecisionTrabajador", "1700"}},
         {kLimite + "1.600,00"}},
        {"Trabajo", "sin exceder a la empresa nunca", {{"PlanesPensionEmpresarial", "90000"}, {"DecisionTrabajador", "90000"}}, {}},
        {"Trabajo", "sin entidades",
         {{"EntidadPagadora", ""}, {"EntidadDecision", ""}, {"NifEmpleador", ""}, {"DecisionTrabajador", "10"}},
         {"Indicar el nombre de la entidad.", "Se ha de informar el nombre de la entidad ",
          "Se ha de informar el nif de la entidad empleadora."}, 0},
        {"Reducciones", "5750 pasa", {{"AportacionPromotor", "5.750,00"}}, {}},
        {"Reducciones", "un céntimo más", {{"AportacionPromotor", "5.750,01"}},
         {"Las aportaciones de empresarios individuales o profesionales a planes de pensiones de empleo o a "
          "mutualidades de previsión social, de los que sea promotor y partícipe o mutualista o realizadas a planes "
          "de previsión social empresarial o seguros colectivos de dependencia de los que sea tomador y asegurado "
          "exceden del máximo permitido (4250+1500=5750 euros)"}},
        {"TransFis", "100 pasa", {{"PorcentajeParticipacion", "100"}}, {}},
        // Messages name the field's caption on its screen (layout, else catalogue).
        {"TransFis", "100,01", {{"PorcentajeParticipacion", "100,01"}},
         {"El campo % Participación ha de tener un valor entre 0 y 99,99"}},
        {"Mobiliario", "exentas con dos titulares",
         {{"ClaseActivoRenta", "Rentas exentas (base general)"}, {"Perceptor1", "Declarante"}, {"Perceptor2", "Cónyuge"}},
         {"En rentas exentas solo se debe informar un perceptor"}, 6},
        {"Mobiliario", "exentas sin titular", {{"ClaseActivoRenta", "Rentas exentas (base ahorro)"}},
         {"En rentas exentas se debe informar un perceptor"}, 5},
        {"Mobiliario", "cuenta corriente con saldo sin número",
         {{"ClaseActivoPatrimonio", "E -CC.CC.,de ahorro,a plazo,..."}, {"Saldo3112", "1.000,00"}},
         {"Debe informar el numero de cuenta corriente."}, 25},
        {"Mobiliario", "otra clase con saldo",
         {{"ClaseActivoPatrimonio", "F1-Deuda pública,oblig.,bonos (negociados)"}, {"Saldo3112", "1.000,00"},
          {"NumeroTitulos", "3"}},
         {"Si ha informado saldo a 31-12 o saldo medio debe seleccionar la clave de patrimonio 'CC.CC.,de ahorro,a "
          "plazo,...'  "}, 4},
        {"Mobiliario", "G2 sin títulos, emisora ni ISIN",
         {{"ClaseActivoPatrimonio", "G2-Acciones y part.,fondos ent. jurídicas (neg.)"}},
         {"Debe informar el número de titulos para el tipo G2 - Acciones y participaciones (Patrimonio)",
          "Debe informar el NIF/NIE de la entidad emisora para el tipo G2 - Acciones y participaciones (Patrimonio)",
          "Debe informar el ISIN de la entidad emisora para el tipo G2 - Acciones y participaciones (Patrimonio)"}, 10},
        {"OtrosDatos", "inmueble afecto sin referencia ni situación", {{"Apartado", "Inmuebles afectos actividades"}},
         {"Debe informar la referencia catastral.", "Debe informar la situación de la referencia catastral."}},
        {"OtrosDatos", "otro apartado con referencia sin situación",
         {{"Apartado", "Otros bienes afectos actividad"}, {"ReferenciaCatastral", "1234567AB"}},
         {"Debe informar la situación de la referencia catastral."}, 21},
        {"OtrosDatos", "otro apartado sin referencia", {{"Apartado", "Otros bienes afectos actividad"}}, {}},
        {"OtrosDatos", "porcentaje familiar", {{"PorcentajeParticipacion", "100"}, {"PorcentajeFamiliar", "100,01"}},
         {"El campo % Familiar ha de tener un valor entre 0 y 99,99"}, 15},
    });
}

// Movable capital refuses at the save what the law does not allow: expenses
// on the yields that admit none (art. 26.1 LIRPF: only technical assistance
// and leases of movable goods, businesses or mines deduct them, so not
// intellectual property of another author, industrial property or the other
// yields of the general base, classes D, E and 5), and a reduction of
// irregular yields above 30 % of the row's net yield, itself of at most
// 300000 (art. 26.2).
TEST(ReglasPantallas, MobiliarioGastosYReduccionQueLaLeyAdmite) {
    // These are the full texts of the options, compared as text by the rules. The first three are
    // the classes the cases call D, E and 5, which admit no expenses; the last two admit them and
    // so also serve to test the reduction on a net yield.
    const QString propiedad = "Rdtos. p. intelectual (contribuyente no es el autor) (B. General)";
    const QString industrial = "Rdtos. p. industrial no afecta a act. económica (B. General)";
    const QString otros = "Otros rendimientos del capital mobiliario (B. General)";
    const QString asistencia = "Rdtos. prestación asistencia técnica (B. General)";
    const QString arrendamiento = "Rdtos. de arrendamiento de bienes muebles (B. General)";
    // Starts with a space because the field's caption goes before it. The caption is not the
    // column name: GastosAdministracion appears in the message as "Gastos custodia".
    const QString sinGastos = " no admite importes en esta clave de renta: sólo los rendimientos de asistencia "
                              "técnica y de arrendamiento de bienes muebles, negocios o minas deducen gastos (art. 26.1 "
                              "de la Ley 35/2006).";
    // Takes the maximum already written as the message shows it. Nothing is calculated here, so
    // the expected figure stays independent of the code being tested.
    const auto reduccion = [](const char* maxima) {
        // The QString around the argument is needed: the text before it is a plain literal, and
        // two character pointers cannot be added.
        return "El campo Reducción rdto. irregular no puede pasar del 30 % del rendimiento neto, de 300.000,00 como "
               "máximo (art. 26.2 de la Ley 35/2006); aquí, " + QString(maxima) + ".";
    };
    // Expense lines come in a fixed order, custody before other expenses, as the case with both
    // shows. In the last case no yield is typed, so the net counts as 0, 30 % of it is 0,00 and
    // even a reduction of one cent is refused.
    comprobar({
        {"Mobiliario", "D con otros gastos",
         {{"ClaseActivoRenta", propiedad}, {"IngresosIntegros", "5.000,00"}, {"OtrosGastos", "1.000,00"}},
         {"El campo Otros gastos" + sinGastos}, 17},
        {"Mobiliario", "E con gastos de custodia",
         {{"ClaseActivoRenta", industrial}, {"IngresosIntegros", "5.000,00"}, {"GastosAdministracion", "1.000,00"}},
         {"El campo Gastos custodia" + sinGastos}, 16},
        {"Mobiliario", "5 con los dos",
         {{"ClaseActivoRenta", otros}, {"IngresosIntegros", "5.000,00"}, {"GastosAdministracion", "1,00"},
          {"OtrosGastos", "1,00"}},
         {"El campo Gastos custodia" + sinGastos, "El campo Otros gastos" + sinGastos}},
        {"Mobiliario", "B los admite",
         {{"ClaseActivoRenta", arrendamiento}, {"IngresosIntegros", "5.000,00"}, {"GastosAdministracion", "100,00"},
          {"OtrosGastos", "1.000,00"}},
         {}},
        // 30 % of 10000: 3000.
        {"Mobiliario", "reducción de 5000 sobre 10000",
         {{"ClaseActivoRenta", propiedad}, {"IngresosIntegros", "10.000,00"}, {"ImporteReduccion", "5.000,00"}},
         {reduccion("3.000,00")}, 19},
        // 30 % of 10000 - 1000 of expenses: 2700, which passes; a cent more does not.
        {"Mobiliario", "el 30 % exacto del neto",
         {{"ClaseActivoRenta", asistencia}, {"IngresosIntegros", "10.000,00"}, {"OtrosGastos", "1.000,00"},
          {"ImporteReduccion", "2.700,00"}},
         {}},
        {"Mobiliario", "un céntimo más",
         {{"ClaseActivoRenta", asistencia}, {"IngresosIntegros", "10.000,00"}, {"OtrosGastos", "1.000,00"},
          {"ImporteReduccion", "2.700,01"}},
         {reduccion("2.700,00")}},
        // The expenses D does not admit do not lower its net: 30 % of 10000.
        {"Mobiliario", "D sin gastos en el neto",
         {{"ClaseActivoRenta", propiedad}, {"IngresosIntegros", "10.000,00"}, {"ImporteReduccion", "3.000,00"}},
         {}},
        // 30 % of at most 300000: 90000 on a net of 500000.
        {"Mobiliario", "de 300000 como máximo",
         {{"ClaseActivoRenta", asistencia}, {"IngresosIntegros", "500.000,00"}, {"ImporteReduccion", "90.000,01"}},
         {reduccion("90.000,00")}},
        {"Mobiliario", "sin rendimiento no hay reducción",
         {{"ClaseActivoRenta", asistencia}, {"ImporteReduccion", "0,01"}}, {reduccion("0,00")}},
    });
}

// Every screen whose rows have two holders refuses a second holder who is
// the first again, naming the second; two people, or one, pass.
TEST(ReglasPantallas, SegundoTitularQueRepiteElPrimero) {
    const QString repetido =
        "El 2º Titular es la misma persona que el 1r. Titular: una fila de una sola persona deja vacío el 2º Titular.";
    // Filled in a loop because the same four cases hold for six screens, 24 in all. Caso keeps
    // only the pointers to the names, which is fine here because they are string literals and
    // outlive the vector.
    std::vector<Caso> casos;
    // The number is the control index of the second holder on that screen, where the focus must
    // land. It differs from screen to screen, so it has to travel with the name.
    for (const auto& [pantalla, segundo] : {std::pair{"Mobiliario", 6}, std::pair{"Inmobiliario", 6},
                                            std::pair{"IncrePat", 3}, std::pair{"DedCuota", 2},
                                            std::pair{"DedAuto", 2}, std::pair{"OtrosDatos", 4}}) {
        // The two holders are the only fields added to the base, and exactly one line is expected,
        // so this also shows that no other holder rule of these screens fires on such a row.
        casos.push_back({pantalla, "el declarante dos veces", {{"Perceptor1", "Declarante"}, {"Perceptor2", "Declarante"}},
                         {repetido}, segundo});
        // The same with a child, so that a rule that only looked for the taxpayer repeated would
        // fail.
        casos.push_back({pantalla, "el hijo 1 dos veces", {{"Perceptor1", "Hijo 1"}, {"Perceptor2", "Hijo 1"}},
                         {repetido}, segundo});
        // The spouse goes first on purpose: two different people pass in either order.
        casos.push_back({pantalla, "los dos cónyuges", {{"Perceptor1", "Cónyuge"}, {"Perceptor2", "Declarante"}}, {}});
        // With the second holder empty there is nothing to compare, so the row must pass.
        casos.push_back({pantalla, "uno solo", {{"Perceptor1", "Cónyuge"}}, {}});
    }
    comprobar(casos);
}

TEST(ReglasPantallas, Actividades) {
    // These two lines are expected together, in this order, on Directa and Agrarias alike. Only
    // the control that takes the focus changes: 5 on one and 93 on the other.
    const QString neto = "El Rdto. neto no puede estar informado porque no existe % Participación";
    const QString ret = "Las retenciones no pueden estar informadas porque no existe % Participación";
    const QString atri = "Debe informar el NIF o el ID No residente de la atribución de rentas";
    // The highest share accepted depends on the screen although the message is the same: 100 is
    // refused on Directa, while Modulos and Agrarias take it and Modulos refuses 100,01. The
    // passing cases fill in share, NIF and net amount together, because the attribution rules
    // check them against each other. On Agrarias the index limit belongs to single products: 1,5
    // is refused for product 15 and accepted for product 16.
    comprobar({
        {"Directa", "99,99 pasa", {{"PorcentajeParticipacion", "99,99"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}}, {}},
        // Captions: "% Participación" of the attribution group, "Especial", the
        // agrarian table's line and column ("Producto 15 - Índice"), "Productos ajenos".
        {"Directa", "100 falla", {{"PorcentajeParticipacion", "100"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}},
         {"El campo % Participación ha de tener un valor entre 0 y 99,99"}},
        {"Directa", "otros ingresos en la atribución",
         {{"PorcentajeParticipacion", "50"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}, {"#11", "200,00"}},
         {"Si es una atribución de rentas no se deben informar los ingresos integros"}, 10},
        {"Directa", "retenciones de arrendamientos no son gasto",
         {{"PorcentajeParticipacion", "50"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}, {"RetencionesArrenda", "50"}}, {}},
        {"Directa", "un gasto en la atribución",
         {{"PorcentajeParticipacion", "50"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}, {"Perdidas", "5"}},
         {"Si es una atribución de rentas no se deben informar gastos"}, 13},
        {"Directa", "sin participación: neto y retenciones",
         {{"NetoAtribucion", "100"}, {"RetencionesAtribucion", "19"}}, {neto, ret}, 5},
        {"Modulos", "100 pasa", {{"PorcentajeParticipacion", "100"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}}, {}},
        {"Modulos", "100,01 falla", {{"PorcentajeParticipacion", "100,01"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}},
         {"El campo % Participación ha de tener un valor entre 0 y 99,99"}},
        {"Modulos", "índice especial", {{"Especial", "10,01"}}, {"El campo Especial ha de tener un valor entre 0 y 9,99."}},
        {"Modulos", "pagos de la atribución",
         {{"PagosFraccionadosAtri", "5"}},
         {"Los pagos fraccionados no pueden estar informados porque no existe % Participación"}, 54},
        {"Agrarias", "100 pasa", {{"PorcentajeParticipacion", "100"}, {"Nif", "B1"}, {"NetoAtribucion", "10"}}, {}},
        {"Agrarias", "sin identificación marca el porcentaje",
         {{"PorcentajeParticipacion", "20"}, {"NetoAtribucion", "10"}}, {atri}, 5},
        {"Agrarias", "P15 1,5", {{"P15_Indice", "1,5"}}, {"El campo Producto 15 - Índice ha de tener un valor entre 0 y 0,999."}, 86},
        {"Agrarias", "P16 1,5 sin regla", {{"P16_Indice", "1,5"}}, {}},
        {"Agrarias", "índice 1 pasa", {{"P1_Indice", "1"}}, {}},
        {"Agrarias", "producción de ajenos 10", {{"ProduccionAjenos", "10"}}, {}},
        {"Agrarias", "producción de ajenos 10,01", {{"ProduccionAjenos", "10,01"}},
         {"El campo Productos ajenos ha de tener un valor entre 0 y 9,99."}},
        {"Agrarias", "sin participación: neto y retenciones",
         {{"NetoAtribucion", "100"}, {"RetencionesAtribucion", "19"}}, {neto, ret}, 93},
    });
}

// Kept out of the tables because the rule depends on the screen's context, which a Caso cannot
// set. One screen goes through three states and keeps its values between them, so the steps cannot
// be reordered.
TEST(ReglasPantallas, ModulosMesasSoloSinParticipacion) {
    const QString mesas = "Debe informar el desglose de las mesas (Capacidad, numero de mesas y dias)";
    PantallaPrueba p("Modulos");
    poner(p, base("Modulos"));
    p.pon("NumeroUnidades4", "12");
    EXPECT_TRUE(p.validar());  // the image is hidden
    // The only change since the row passed: the units were already there, so the refusal that
    // follows comes from this flag.
    p.ctx.mesas = true;
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{mesas});
    // The flag and the units stay as they were; filling in the attribution share is what lifts the
    // rule. The NIF and the net amount go with it so that no attribution line appears in its
    // place.
    p.pon("PorcentajeParticipacion", "50").pon("Nif", "B1").pon("NetoAtribucion", "10");
    EXPECT_TRUE(p.validar());
}

TEST(ReglasPantallas, Inmobiliario) {
    // A rented home with its income and contract date but without the tenant's NIF. Used alone it
    // gives the missing NIF line; with the accessory mark added it passes.
    const Campos arrendada = {{"TipoInmueble", "Vivienda arrendada (con reducción)"}, {"IngresoIntegro", "6.000,00"},
                              {"FechaContrato1", "01-01-2020"}};
    // Takes the first list by value, so the shared rented row stays untouched. The second goes at
    // the end, and poner() writes in order, so its value wins for a column present in both.
    auto con = [](Campos a, const Campos& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The repair total is compared with its breakdown only once some of it is filled in: 500
    // against 300 + 100 = 400 is refused, while 500 with no breakdown passes. The amounts in the
    // message are reformatted, not copied from the field: "1.234,5" comes out as 1.234,50 and
    // "1.000" as 1.000,00. The Navarra case adds nothing, so it checks the base row as it stands.
    comprobar({
        {"Inmobiliario", "afecto con atribución: regla 7 y las de atribución",
         {{"TipoInmueble", "Afecto actividades económicas"}, {"Perceptor1", "Declarante"},
          {"ContribuyenteTitularAct", "A1"}, {"PorcentajeAtribucion", "50"}, {"NifAtribucion", "B1"}},
         {"Si es un inmueble afecto no debe informar rendimientos de atribucion de rentas."}, 53},
        {"Inmobiliario", "atribución 100", {{"PorcentajeAtribucion", "100"}, {"NifAtribucion", "B1"}, {"Perceptor1", "Declarante"}},
         {"El porcentaje de participación en atribución de rentas ha de ser inferior a 100%."}},
        {"Inmobiliario", "atribución 99,99", {{"PorcentajeAtribucion", "99,99"}, {"NifAtribucion", "B1"}, {"Perceptor1", "Declarante"}}, {}},
        {"Inmobiliario", "arrendada sin NIF del arrendatario", arrendada,
         {"Para este tipo de inmueble debe informar el NIF del arrendatario"}, 27},
        {"Inmobiliario", "accesorio sin NIF", con(arrendada, {{"InmuebleAccesorio", "Sí"}}), {}},
        {"Inmobiliario", "accesorio con NIF", con(arrendada, {{"InmuebleAccesorio", "Sí"}, {"Nif", "12345678Z"}}),
         {"Si el inmueble es accesorio no se debe informar el NIF del arrendatario"}},
        {"Inmobiliario", "neto sin porcentaje de atribución", {{"NetoAtribucion", "100"}},
         {"Falta informar el % de participación en la tribución de rentas."}, 53},
        {"Inmobiliario", "otros inmuebles con base de amortización",
         {{"TipoInmueble", "Otros inmuebles"}, {"BaseAmor", "1.000,00"}},
         {"Existen datos en amortización y el tipo de vivienda no es arrendada."}, 3},
        {"Inmobiliario", "Navarra sin referencia pasa", {}, {}},
        {"Inmobiliario", "España sin referencia",
         {{"SituacionClave", "Inmueble ref.catastral en España excepto P.Vasco o Navarra"}},
         {"Informar la referencia catastral."}, 17},
        {"Inmobiliario", "sin situación", {{"SituacionClave", ""}}, {"Informar la situación del inmueble."}, 29},
        {"Inmobiliario", "reparación 500 contra 300 + 100",
         {{"GastosReparacion", "500"}, {"GastosReparacionImporte1", "300"}, {"GastosReparacionResto", "100"}},
         {"Los gastos de Reparación (500,00) no coinciden con la suma de la Información adicional (400,00)."}, 33},
        {"Inmobiliario", "reparación sin detalle pasa", {{"GastosReparacion", "500"}}, {}},
        {"Inmobiliario", "servicios personales en singular",
         {{"ServiciosPersonales", "1.234,5"}, {"ServiciosPersonalesImporte1", "1.000"}},
         {"El importe de los Servicios Personales (1.234,50) no coincide con la suma de la Información adicional "
          "(1.000,00)."}},
    });
}

// Full ownership and usufruct both impute income (art. 85 LIRPF): between
// them no more than the whole property, an empty share being the whole.
TEST(ReglasPantallas, InmobiliarioUsufructoQueExcedeElInmueble) {
    // With the share left empty and 20 % of usufruct the sum is 100 + 20 = 120, hence the refusal
    // of a row where only 20 was typed.
    const QString excede = "El «% Participación» y el «% Usufructo» suman más del 100 % del inmueble (un "
                           "«% Participación» vacío es el inmueble entero).";
    // The limit itself passes: 80 + 20 = 100. The rule also depends on Titular: the same 100 and
    // 100 that an owner may not have are accepted for a usufructuary and for a bare owner. The
    // base row has no Titular, so each case sets its own.
    comprobar({
        {"Inmobiliario", "80 % y 20 % de usufructo pasa",
         {{"Titular", "Propietario"}, {"PorcentajeParticipacion", "80"}, {"PorcentajeUsufructuario", "20"}}, {}},
        {"Inmobiliario", "100 % y 100 % de usufructo",
         {{"Titular", "Propietario"}, {"PorcentajeParticipacion", "100"}, {"PorcentajeUsufructuario", "100"}}, {excede},
         38},
        {"Inmobiliario", "sin participación y 20 % de usufructo",
         {{"Titular", "Propietario"}, {"PorcentajeUsufructuario", "20"}}, {excede}, 38},
        {"Inmobiliario", "usufructuario del usufructo entero pasa",
         {{"Titular", "Usufructuario"}, {"PorcentajeParticipacion", "100"}, {"PorcentajeUsufructuario", "100"}}, {}},
        {"Inmobiliario", "nudo propietario pasa",
         {{"Titular", "Nudo propietario"}, {"PorcentajeParticipacion", "100"}, {"PorcentajeUsufructuario", "100"}}, {}},
    });
}

// The days are filled in by validar() itself, so what is checked is the field's text afterwards
// and not a message. The Caso declared inside hides the one at the top of the file.
TEST(ReglasPantallas, InmobiliarioDiasDeArrendamiento) {
    // 15-03-2024 is day 74 of the year: 366 - 74 = 292 days.
    struct Caso { const char* contrato; const char* dias; const char* esperado; };
    // The contract day counts as rented: 1 January gives 366 and 31 December gives 1, not 0. Empty
    // and "0" both mean not filled in and are replaced, a typed 100 is kept, and a contract from
    // 2023 leaves the field empty.
    for (const Caso& c : {Caso{"15-03-2024", "", "292"}, Caso{"01-01-2024", "0", "366"}, Caso{"31-12-2024", "", "1"},
                          Caso{"15-03-2024", "100", "100"}, Caso{"15-03-2023", "", ""}}) {
        PantallaPrueba p("Inmobiliario");
        poner(p, base("Inmobiliario"));
        // The tenant's NIF is needed for this type of property; without it the row would be
        // refused for a reason that has nothing to do with the days.
        p.pon("TipoInmueble", "Vivienda arrendada (con reducción)").pon("Nif", "12345678Z");
        p.pon("IngresoIntegro", "100").pon("FechaContrato1", c.contrato).pon("DiasArrendamiento", c.dias);
        EXPECT_TRUE(p.validar()) << p.caja().toStdString();
        // Must come after validar(), which writes the field; before it, this would only read back
        // what was typed.
        EXPECT_EQ(p.texto("DiasArrendamiento"), c.esperado) << c.contrato;
    }
}

TEST(ReglasPantallas, GananciasYDeducciones) {
    // Used after the table, in the check on the whole box, and not in a Caso.
    const QString reinversion = QStringLiteral(
        "La suma del importe reinvertido a efectos de la exención por reinversión en vivienda habitual no puede "
        "exceder de la diferencia entre el valor de transmisión y el préstamo pendiente de amortizar.");
    // The acquisition value must match to the cent: 100.000 + 1.000 of expenses - 500 of
    // depreciation = 100.500, so 100.500,01 is refused. The DT9 rule asks for the 2005 value of
    // shares bought in 1994, but not of those bought in 1995 or without a date. For the
    // renovation, a start on 31-12-2012 still passes and the next day does not. Two subsidies give
    // a single line, not one for each.
    comprobar({
        {"IncrePat", "DT9 sin valor de 2005",
         {{"Clase", "Acciones con cotización Ley 24/98"}, {"FechaAdquisicion", "10-05-1994"}, {"NoReduccion", "Sí"}},
         {"Si quiere aplicar la reducción DT9 debe informar el valor de las acciones en el IP de 2005."}, 33},
        {"IncrePat", "DT9 adquiridas en 1995",
         {{"Clase", "Acciones con cotización Ley 24/98"}, {"FechaAdquisicion", "10-05-1995"}, {"NoReduccion", "Sí"}}, {}},
        {"IncrePat", "DT9 sin fecha", {{"Clase", "Acciones con cotización Ley 24/98"}, {"NoReduccion", "Sí"}}, {}},
        {"IncrePat", "inmueble con valores que cuadran",
         {{"Clase", "Bienes inmuebles"}, {"SituacionClave", "Inmueble con ref.catastral en Navarra"},
          {"FechaAdquisicion", "01-01-2000"}, {"FechaTransmision", "01-06-2024"}, {"ValorAdquisicion", "100.500,00"},
          {"ImporteAdqViv", "100.000,00"}, {"GastosAdqViv", "1.000,00"}, {"AmortizaAdqViv", "500,00"}}, {}},
        {"IncrePat", "un céntimo de diferencia",
         {{"Clase", "Bienes inmuebles"}, {"SituacionClave", "Inmueble con ref.catastral en Navarra"},
          {"FechaAdquisicion", "01-01-2000"}, {"FechaTransmision", "01-06-2024"}, {"ValorAdquisicion", "100.500,01"},
          {"ImporteAdqViv", "100.000,00"}, {"GastosAdqViv", "1.000,00"}, {"AmortizaAdqViv", "500,00"}},
         {"El valor de adquisición es diferente a la suma de valores informados."}, 13},
        {"IncrePat", "otras ganancias negativas", {{"OtrasGanancias", "-100"}, {"OtrasPerdidas", "100"}},
         {"No se permiten importes negativos en este campo. Se deben informar en el campo  'Otras pérdidas'  "}, 34},
        {"IncrePat", "dos subvenciones: una línea",
         {{"AyudasPatriHistorico", "100"}, {"AyudasPublicas", "200"}},
         {"Sólo puede estar informado un importe de Subvenciones/Ayuda."}, 6},
        {"IncrePat", "lucrativa con reinversión", {{"TipoOperacion", "Lucrativa"}, {"ValorReinversion", "10"}, {"ValorTransmision", "1000"}},
         {"Si la transmisión es Lucrativa no se permite importe en el valor comprometido a reinvertir. "}},
        {"DedCuota", "rehabilitación en plazo",
         {{"ClaseDeduccion", "Rehabilitación/Ampliación viv.habitual"}, {"FechaIniRehabilitacion", "31-12-2012"},
          {"FechaFinRehabilitacion", "31-12-2015"}, {"ImporteRehabilitacion", "3.000,00"}}, {}},
        {"DedCuota", "rehabilitación empezada en 2013",
         {{"ClaseDeduccion", "Rehabilitación/Ampliación viv.habitual"}, {"FechaIniRehabilitacion", "01-01-2013"},
          {"FechaFinRehabilitacion", "31-12-2015"}, {"ImporteRehabilitacion", "3.000,00"}},
         {"La fecha de inicio de la rehabilitación ha de ser inferior al 31-12-2012."}, 58},
        {"DedCuota", "rehabilitación al revés y sin importe",
         {{"ClaseDeduccion", "Rehabilitación/Ampliación viv.habitual"}, {"FechaIniRehabilitacion", "01-01-2012"},
          {"FechaFinRehabilitacion", "01-01-2011"}},
         {"La fecha de inicio de la rehabilitación debe ser inferior a la fecha final.",
          "Se ha de informar el importe de la rehabilitación."}, 58},
        {"DedCuota", "residentes UE", {{"ClaseDeduccion", "Deducción residentes en la Unión Europea"}, {"PorcentajeParticipacion", "50"}},
         {"Para esta deducción no se debe informar porcentaje de renta.", "Para esta deducción se debe informar un titular."}, 3},
        // "Fecha del pago" under the vehicle panel's sub-caption of a payment on account.
        {"DedCuota", "fecha del vehículo de nueve caracteres", {{"FechaPagoVehiculo", "1-06-2024"}},
         {"El campo 'Adquisición mediante entrega de una cantidad a cuenta - Fecha del pago' es una fecha "
          "incorrecta."}, 65},
    });

    // Rule 20 is added without the prefix and without a line break.
    PantallaPrueba p("IncrePat");
    poner(p, base("IncrePat"));
    // The sale leaves 100000 - 60000 = 40000 that can be reinvested. The amounts reinvested and
    // committed are each below it, but together they make 30000 + 15000 = 45000, so the row is
    // only refused if the rule adds them.
    p.pon("ValorTransmision", "100000").pon("AmortizacionPendiente", "60000").pon("ValorReinversion", "30000");
    p.pon("ComprometidoReinvertir", "15000");
    EXPECT_FALSE(p.validar());
    // Compares the raw box, heading included, because lineas() would not show how the text was
    // joined to it.
    EXPECT_EQ(p.caja(), "Verificar los siguientes datos:\n\n" + reinversion);
    EXPECT_EQ(p.foco, 10);

    // The subsidy rule paints only the first positive amount.
    PantallaPrueba s("IncrePat");
    poner(s, base("IncrePat"));
    s.pon("AyudasPatriHistorico", "100").pon("AyudasPublicas", "200");
    // The result is left unused: the table above already checks the verdict and the line for these
    // same two amounts, and here only the painting matters.
    s.validar();
    // Control 6 is also where the table's case puts the focus, so the field painted and the field
    // focused are the same.
    EXPECT_TRUE(s.pintado(6));
    EXPECT_FALSE(s.pintado(48));
}

// Written out by hand because these rules depend on the taxpayer's data and on check boxes, which
// a Caso cannot carry. Each part uses its own screen, so the context set for one does not reach
// the next.
TEST(ReglasPantallas, Pendientes) {
    PantallaPrueba p("Pendientes");
    poner(p, base("Pendientes"));
    // Replaces the 2022 of the base. A year of 0 counts as not filled in, so it gets the line for
    // a missing year.
    p.pon("Ejercicio", "0");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"Informar el ejercicio."});
    EXPECT_EQ(p.texto("ResADevolver"), "0,00");  // tidied even when the row fails

    // Compensation and individual taxation: a line with no field marked.
    PantallaPrueba c("Pendientes");
    poner(c, base("Pendientes"));
    // The taxpayer's data is read from the context by index, not from the screen's fields. Here 35
    // holds the compensation between spouses and 31 the kind of taxation; both must be set before
    // validating.
    c.ctx.contribuyente[35] = "Sí";
    c.ctx.contribuyente[31] = "Individual";
    c.pon("ConjAIndResAIngresar", "500");
    EXPECT_FALSE(c.validar());
    EXPECT_EQ(c.lineas(), QStringList{"Si hay compensación entre cónyuges no se puede informar Rectificativas por "
                                      "cambio de Tributación."});
    EXPECT_EQ(c.foco, -1);
    // Goes through each control of the screen, since the focus alone would not reveal a field
    // painted by mistake. The index is printed to tell which one it was.
    for (int i : c.m.indices()) EXPECT_FALSE(c.pintado(i)) << i;

    // Without compensation a result needs its receipt number.
    PantallaPrueba s("Pendientes");
    poner(s, base("Pendientes"));
    // Set to "No" explicitly, so the row falls under the receipt number rule and not under the
    // compensation one above.
    s.ctx.contribuyente[35] = "No";
    s.pon("ResAIngresar", "100");
    EXPECT_FALSE(s.validar());
    EXPECT_EQ(s.lineas(), QStringList{"Se ha de informar el número de justificante de la autoliquidación."});
    EXPECT_EQ(s.foco, 11);

    // A wealth complementary amount needs its check box, which takes the focus.
    PantallaPrueba k("Pendientes");
    poner(k, base("Pendientes"));
    k.pon("ComplementariaPatrimonio", "10");
    EXPECT_FALSE(k.validar());
    EXPECT_EQ(k.lineas(), QStringList{"Debe marcar que es una declaración complementaria de patrimonio."});
    // The check box is not one of the screen's numbered controls, so it is reported through the
    // context: the focus as name and number joined, the error mark as a pair of the two.
    EXPECT_EQ(k.ctx.casillaEnfocada, "ChComple16");
    EXPECT_EQ(k.ctx.casillasError.count({"ChComple", 16}), 1u);
    // Stands for the user ticking the box. The amount is still there, so the row passing now shows
    // that the tick alone satisfies the rule.
    k.ctx.marcadas.insert({"ChComple", 16});
    EXPECT_TRUE(k.validar());
}

TEST(ReglasPantallas, DeduccionesAutonomicas) {
    // The space at the end belongs to the text: lines are compared exactly, and without it the
    // cases would fail.
    const QString alquiler = "Debe informar el NIF si ha informado importe por arrendamiento de vivienda habitual. ";
    // Most of these fields are given by control index. Rent typed in 85 is accepted with an
    // identification in 178 and refused without one, with the focus on 90. That same 178 does not
    // serve for the sports expense in 278, which still asks for the entity's NIF. Holders are
    // limited too: the start of activity takes one but not two, and the sports expense refuses
    // even one.
    comprobar({
        {"DedAuto", "Madrid con NIF del país de residencia", {{"#85", "600"}, {"#178", "X1234"}}, {}},
        {"DedAuto", "Madrid sin identificación", {{"#85", "600"}}, {alquiler}, 90},
        {"DedAuto", "Valencia pide el NIF del arrendador", {{"#45", "600"}}, {alquiler}, 90},
        {"DedAuto", "Asturias inicio con dos titulares",
         {{"#270", "Sí"}, {"Perceptor1", "Declarante"}, {"Perceptor2", "Cónyuge"}},
         {"Para la ded. por inicio de actividad debe estar informado un perceptor."}, 1},
        {"DedAuto", "Asturias inicio con un titular", {{"#270", "Sí"}, {"Perceptor1", "Declarante"}}, {}},
        {"DedAuto", "Rioja deporte con titular y sin NIF",
         {{"#278", "100"}, {"Perceptor1", "Declarante"}, {"#178", "X1"}},
         {"NO se debe informar ningún titular en los gastos de la práctica del deporte. ",
          "Debe informar el NIF de la entidad en la que práctiva el deporte."}, 1},
        {"DedAuto", "Galicia hijos sin orden", {{"#8", "1"}},
         {"Debe informar el número de orden para los hijos nacidos en el ejercicio. "}, 57},
        {"DedAuto", "sin descripción", {{"Descripcion", ""}}, {"Informar la descripción."}, 0},
    });
    // The Valencian rent's message asks for the landlord's NIF: that field is
    // coloured, not the rent typed.
    PantallaPrueba v("DedAuto");
    poner(v, base("DedAuto"));
    // The same row as the Valencian case in the table, which checks the focus; this one checks the
    // colour, which is recorded separately.
    poner(v, {{"#45", "600"}});
    EXPECT_FALSE(v.validar());
    EXPECT_TRUE(v.pintado(90));
    EXPECT_FALSE(v.pintado(45));
}

// An amount below 0 on a deduction screen is saved with a warning naming it:
// the calculation refuses it (a deduction never raises the tax) and stops
// the code until it is corrected.
TEST(ReglasPantallas, DeduccionesConImportesNegativos) {
    // Closes each warning, whether it names one amount or several, and starts with the space that
    // separates it from the list.
    const QString cola = " El cálculo de este contribuyente se detendrá mientras no se corrijan.";
    // Hides the Caso at the top of the file: these rows pass, so what they expect is a warning and
    // not lines in the box.
    struct Caso {
        const char* pantalla;
        Campos campos;
        QString aviso;  // "" none
    } casos[] = {
        {"DedAuto", {{"GastosArrendamientoMadrid", "-5000"}},
         "Una deducción no admite importes negativos: Importe gastos derivados de arrendamiento vivienda "
         "(-5.000,00)." + cola},
        {"DedCuota", {{"ImporteGasto", "-100"}, {"Capital", "-0,01"}},
         "Una deducción no admite importes negativos: Importe (-100,00), Capital (-0,01)." + cola},
        {"DedAuto", {{"GastosArrendamientoMadrid", "5000"}}, ""},
        {"DedCuota", {{"ImporteGasto", "0"}}, ""},
    };
    for (const Caso& c : casos) {
        PantallaPrueba p(c.pantalla);
        poner(p, base(c.pantalla));
        poner(p, c.campos);
        // A warning must not block the save, so the negative rows have to pass just like the
        // others.
        EXPECT_TRUE(p.validar()) << c.pantalla << ": " << p.caja().toStdString();
        // Several negative amounts share one warning, listed with their captions: -100 and -0,01
        // give a single text, not two. One cent below zero is enough to be named, while 0 gives no
        // warning, and then the list must be empty rather than hold an empty text.
        EXPECT_EQ(p.avisos(), c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso}) << c.pantalla;
    }
}
