// No row of a taxpayer is lost in silence: each whole household below goes
// through the calculation of its data folder as "vexcli calcular" runs it,
// and every row it writes either counts, stops its code with the reason, or
// is named in a warning on standard error.
#include "support/HogarPrueba.h"

#include "db/BaseDatos.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vex;
using prueba::Columnas;
using prueba::importe;
using prueba::q;

namespace {

const QString kCodigoFilas = QStringLiteral("H1");

// The household of one case: its taxpayer and the rows of its tables, all
// under kCodigoFilas and marked to compute.
struct HogarFilas {
    prueba::HogarPrueba h;

    void contribuyente(const char* estadoCivil, const char* comunidad = "07", Columnas mas = {}) {
        Columnas c = {{q("Codigo"), kCodigoFilas},
                      {q("FechaNacimiento"), q("1980-05-10")},
                      {q("ComunidadAutonoma"), q(comunidad)},
                      {q("EstadoCivil"), q(estadoCivil)},
                      {q("NIF"), q("11111111H")}};
        c.insert(c.end(), mas.begin(), mas.end());
        h.fila(q("Contribuyentes"), c);
    }
    qint64 fila(const char* tabla, Columnas c) {
        c.insert(c.begin(), {{q("Codigo"), kCodigoFilas}, {q("Calcular"), prueba::kSi}});
        return h.fila(q(tabla), c);
    }
    void salario(double ingresos) {
        fila("Rendimientos Trabajo", {{q("Perceptor"), q("D-Declarante")}, {q("Ingresos"), importe(ingresos)}});
    }
    // A married couple with salaries of 40.000 and 20.000 (or a couple of
    // `estadoCivil`, the partner typed as «Cónyuge»).
    void parejaConSalarios(const char* estadoCivil = "C-Casado") {
        contribuyente(estadoCivil);
        conyuge();
        salario(40000);
        fila("Rendimientos Trabajo", {{q("Perceptor"), q("C-Cónyuge")}, {q("Ingresos"), importe(20000)}});
    }
    // A member who files no return of her own, but as `mas` says.
    void miembro(const char* parentesco, const char* nacimiento, const Columnas& mas = {}) {
        Columnas c = {{q("Parentesco"), q(parentesco)},
                      {q("FechaNacimiento"), q(nacimiento)},
                      {q("Perceptor"), q(".")},
                      {q("ImprimeRenta"), q(".")}};
        for (const auto& [columna, valor] : mas) {
            auto igual = std::find_if(c.begin(), c.end(), [&](const auto& par) { return par.first == columna; });
            if (igual != c.end()) igual->second = valor;
            else c.emplace_back(columna, valor);
        }
        fila("MiembrosUF", c);
    }
    void hijo(const char* nacimiento, const Columnas& mas = {}) { miembro("Hijo/a", nacimiento, mas); }
    // A child «Eva» filing as `presentar`, left out of the calculation.
    void sinCalcular(const char* nacimiento, const char* presentar) {
        h.fila(q("MiembrosUF"), {{q("Codigo"), kCodigoFilas},
                                 {q("Calcular"), q("No")},
                                 {q("Nombre"), q("Eva")},
                                 {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q(nacimiento)},
                                 {q("ImprimeRenta"), q(presentar)}});
    }
    // 5.000 of salary held by `titular`.
    void salarioDe(const char* titular) {
        fila("Rendimientos Trabajo", {{q("Perceptor"), q(titular)}, {q("Ingresos"), importe(5000)}});
    }
    void conyuge() {
        fila("MiembrosUF", {{q("Parentesco"), q("Cónyuge")},
                            {q("FechaNacimiento"), q("1982-03-03")},
                            {q("NIF"), q("22222222J")},
                            {q("ImprimeRenta"), q(".")}});
    }
    // A movable-capital row held whole by the declarant.
    void mobiliario(Columnas c) {
        c.insert(c.begin(), {{q("Perceptor1"), q("D-Declarante")}, {q("Perceptor2"), q(".")}});
        fila("Capital Mobiliario", c);
    }
    // A property held whole by the declarant, empty at the owner's disposal:
    // it only imputes income.
    void inmueble() {
        fila("Capital Inmobiliario", {{q("TipoInmueble"), q("OV-Inmueble")},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("Titular"), q("P-Propietario")},
                                      {q("ValorCatastral"), importe(10000)}});
    }
};

struct CasillaFilas {
    const char* persona;
    int numero;
    const char* importe;  // as vexcli prints it; "" zero or absent
};

struct CasoFilas {
    const char* nombre;
    std::function<void(HogarFilas&)> filas;
    int estado;
    QStringList errores;  // every line of standard error, without the code in front
    std::vector<CasillaFilas> casillas;
};

}  // namespace

TEST(FilasQueCuentan, CadaFilaCuentaDetieneSuCodigoOSeNombra) {
    // A row of nobody of the household among two rows of its screen that
    // nothing typed names: told by its place among them (its Contador order).
    const QString titularAusente =
        q("ATENCIÓN - En %1 (%2 de %3 2 que se nombran así, en el orden de la pantalla), %4 es «%5», que no está en la "
          "unidad familiar calculada: la fila no se calcula.");
    // A row of a child's digit that no member files under, the third salary
    // of the couple's screen: the unit's, or a stop.
    const QString filaDelHijo =
        q("En el trabajo sin entidad pagadora del hijo %1 (el tercero de los 3 que se nombran así, en el orden de la "
          "pantalla), «Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» es «%1-Hijo»");
    const QString hijoSinDeclaracion =
        q("ATENCIÓN - ") + filaDelHijo +
        q(" y ningún miembro tiene «Hijo %1» en «Presentar renta» de la pantalla «Miembros de la Unidad Familiar»: se "
          "toma como de un hijo de la unidad familiar sin declaración propia, y la fila sólo cuenta en la declaración "
          "conjunta. Para su mínimo por descendientes cuentan sus «Rentas anuales» de esa pantalla.");
    const QString paradaHijoFuera =
        filaDelHijo +
        q(", pero ningún miembro de la unidad familiar tiene «Hijo %1» en «Presentar renta» de la pantalla «Miembros de "
          "la Unidad Familiar», y sin él no se sabe de quién es la fila ni si la declaración conjunta ha de contarla: "
          "elija «Hijo %1» en «Presentar renta» de la pantalla «Miembros de la Unidad Familiar» del hijo de quien es "
          "la fila (cuenta en su declaración propia y, si forma parte de la unidad familiar, en la conjunta), o "
          "corrija el titular de la fila.");
    const CasoFilas casos[] = {
        // Members read by the values rule: an empty income is 0 and one kept
        // as Spanish text is that amount, both within the limit of 8000. A
        // single parent's two children: 2400 and 2700 (state descendant
        // minimum, first and second child), in the one-parent joint return
        // and in the declarant's.
        {"hijos de rentas vacías o en texto",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero");
             for (const auto& [nacimiento, rentas] : {std::pair{"2015-03-01", QVariant()},
                                                     std::pair{"2015-09-01", QVariant(q("1.000,00"))}})
                 x.fila("MiembrosUF", {{q("Parentesco"), q("Hijo/a")},
                                       {q("FechaNacimiento"), q(nacimiento)},
                                       {q("RentasAnuales"), rentas},
                                       {q("Perceptor"), q(".")},
                                       {q("ImprimeRenta"), q(".")}});
             x.salario(20000);
         },
         0,
         {},
         {{"__", 60, "5100.00"}, {"A_", 60, "5100.00"}}},

        // A usufruct without income class: the usufructuary born in 1979 is
        // 45, so the usufruct is 89 - 45 = 44 % of the nominal 20000 (wealth
        // tax, usufruct between 10 and 70 %): 8800 in boxes 213 and 218.
        {"mobiliario sin clave de renta",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             x.fila("Capital Mobiliario", {{q("Perceptor1"), q("D-Declarante")},
                                           {q("Perceptor2"), q(".")},
                                           {q("Titular"), q("U-Usufructuario")},
                                           {q("AñoNacimiento"), importe(1979)},
                                           {q("ValorNominal"), importe(20000)}});
         },
         0,
         {q("ATENCIÓN - En el capital mobiliario sin entidad, «Clave renta» del grupo «Clasificación del activo» de la "
            "pantalla «Rendimientos del Capital Mobiliario» está vacío: sólo se ha calculado el valor del activo en el "
            "patrimonio.")},
         {{"A_", 213, "8800.00"}, {"A_", 218, "8800.00"}}},

        // Rows of a spouse a single declarant does not have, held by the
        // list's value and by its key alone: each named; the salary alone is
        // the income and no wealth counts. (A holder its list does not have,
        // "9", stops the code: ValoresRechazados.)
        {"titulares que no están en la unidad familiar",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             x.salario(30000);
             for (const char* titular : {"C-Cónyuge", "C"}) {
                 x.fila("Capital Mobiliario", {{q("Perceptor1"), q(titular)},
                                               {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                               {q("IngresosIntegros"), importe(1000)}});
                 x.fila("Capital Inmobiliario", {{q("Perceptor1"), q(titular)},
                                                 {q("TipoInmueble"), q("OV-Inmueble")},
                                                 {q("Titular"), q("P-Propietario")},
                                                 {q("ValorCatastral"), importe(100000)}});
                 x.fila("Ganancias Patrimoniales", {{q("Perceptor1"), q(titular)},
                                                    {q("ValorTransmision"), importe(5000)}});
                 x.fila("Datos Patrimoniales", {{q("Perceptor1"), q(titular)},
                                                {q("ValorPatrimonial"), importe(10000)}});
             }
         },
         0,
         [&] {
             const struct {
                 const char* fila;
                 bool femenina;
                 const char* campo;
             } tablas[] = {
                 {"el capital mobiliario sin entidad", false,
                  "«1r.Titular» del grupo «Titularidad» de la pantalla «Rendimientos del Capital Mobiliario»"},
                 {"el inmueble sin domicilio", false,
                  "«1r. Titular» del grupo «Titularidad» de la pantalla «Rendimientos del Capital Inmobiliario»"},
                 {"la transmisión sin descripción", true,
                  "«1r. Titular» del grupo «Elemento patrimonial» de la pantalla «Ganancias y Pérdidas Patrimoniales»"},
                 {"el bien sin descripción", false,
                  "«1r.Titular» del grupo «Apartados del Patrimonio» de la pantalla «Otros Datos del Patrimonio»"},
             };
             // Two rows of one name and of one holder: each told by its place.
             const struct {
                 const char* orden;
                 const char* titular;
                 const char* quien;
             } filas[] = {{"primer", "C-Cónyuge", ""}, {"segund", "C", ""}};
             QStringList l;
             for (const auto& t : tablas)
                 for (const auto& f : filas)
                     l << titularAusente.arg(q(t.fila) + q(f.quien), (t.femenina ? q("la %1a") : q("el %1o")).arg(q(f.orden)),
                                             t.femenina ? q("las") : q("los"), q(t.campo), q(f.titular));
             return l;
         }(),
         {{"A_", 3, "30000.00"}, {"A_", 218, ""}}},

        // Rows of a child's digit that no member files under («Presentar
        // renta»). Whose a row is decides whether the joint return taxes it:
        // the family unit is the spouses with the minor children and the
        // adult ones under the court measure, «Otra filiación» «2-Hijo
        // incapacitado mayor de edad» (Manual práctico de Renta 2024, Parte
        // 1, pp. 157-158), whose income the joint return takes whole (p.
        // 161). When every child who could hold the row is of the unit, the
        // row is the unit's, counted in the joint return with a warning;
        // when a child outside it could hold it (the daughter of 22 without
        // the measure, a fostered child, p. 1189) or no child could (a
        // mother is none: the choice names a child, «Hijo 1»), the code
        // stops naming the row and the field that places it.
        //
        // The couple of community 07 (its scale, p. 1240, is the state's of
        // p. 1235, so each half takes the same) with salaries of 40.000 and
        // 20.000, and 5.000 of salary on the child's row: box 3 65.000 (was
        // a stop, and before that the same count with a warning that called
        // the holder none of the unit). Its joint
        // return: 65.000 less the 2.000 of art. 19.2.f once for the unit (p.
        // 254), no art. 20 reduction above 19.747,50 (p. 258), less the
        // 3.400 of the joint return (p. 1131): 59.600, 4.362,75 + 18,5 % of
        // 24.400 = 8.876,75 each half, less the same scale on the minimum
        // (p. 1235), 5.550 once for the unit (p. 162) and 2.400 and 2.700
        // for the first and second child (p. 1190), 9,5 % up to 12.450:
        // - one son of 10: 7.950 x 9,5 % = 755,25; 2 x 8.121,50 = 16.243;
        // - two minors: 10.650 x 9,5 % = 1.011,75; 2 x 7.865 = 15.730;
        // - the son and the daughter of 22 under the measure, at 65 % (a
        //   court measure counts as 65 %, p. 256): her 9.000 and 3.000 of
        //   assistance (p. 1196), box 21 12.000. A row of no member gives
        //   nothing that hangs on its holder (a worker's disability, p. 255).
        {"fila del único hijo, menor, que no presenta",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04");
             x.salarioDe("1-Hijo");
         },
         0,
         {hijoSinDeclaracion.arg(q("1"))},
         {{"__", 3, "65000.00"}, {"__", 60, "2400.00"}, {"__", 98, "16243.00"}, {"A_", 3, "40000.00"},
          {"B_", 3, "20000.00"}}},
        {"fila de uno de dos hijos menores que no presentan",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04");
             x.hijo("2012-06-06");
             x.salarioDe("1-Hijo");
         },
         0,
         {hijoSinDeclaracion.arg(q("1"))},
         {{"__", 3, "65000.00"}, {"__", 60, "5100.00"}, {"__", 98, "15730.00"}}},
        // Beside the son, a member of «Otros» of 30 (no child, never of the
        // unit) leaves the row the son's.
        {"fila del hijo menor junto a otro miembro",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04");
             x.miembro("Otros", "1994-01-01");
             x.salarioDe("1-Hijo");
         },
         0,
         {hijoSinDeclaracion.arg(q("1"))},
         {{"__", 3, "65000.00"}, {"__", 98, "16243.00"}}},
        {"fila de un hijo que no presenta, con la hija de 22 bajo la medida judicial",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04");
             x.hijo("2002-02-02", {{q("OtrasFiliaciones"), q("2-Hijo incapacitado mayor de edad")},
                                   {q("Discapacidad"), importe(65)},
                                   {q("FechaInicioDiscapacidad"), q("2015-01-01")}});
             x.salarioDe("2-Hijo");
         },
         0,
         {hijoSinDeclaracion.arg(q("2"))},
         {{"__", 3, "65000.00"}, {"__", 60, "5100.00"}, {"__", 21, "12000.00"}}},
        // A son of 10 and a daughter of 22 without the measure, neither
        // filing: the row may be hers. The joint return used to count her
        // 5.000 with a warning (box 3 65.000 for the couple's 60.000). The
        // family screen refuses her «Presentar renta»: the stop says what
        // works if the row is hers (it said only to choose «Hijo 2»).
        {"fila de un hijo que no presenta, con la hija de 22 fuera de la unidad",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04");
             x.hijo("2002-02-02", {{q("Nombre"), q("Eva")}});
             x.salarioDe("2-Hijo");
         },
         1,
         {paradaHijoFuera.arg(q("2")).chopped(q(", o corrija el titular de la fila.").size()) +
          q("; si es del miembro de la unidad familiar «Eva», mayor de edad sin la medida judicial del art. 82 LIRPF, a "
            "quien esa pantalla no deja presentar su declaración en este código, escriba sus rentas en «Rentas anuales» "
            "de esa pantalla (cuentan para su mínimo por descendientes) y quite la fila, o presente su declaración en "
            "un código propio y lleve allí la fila; o corrija el titular de la fila.")},
         {{"__", 3, ""}}},
        // The only child, a son of 22 without the measure, files nothing:
        // the family screen refuses him «Presentar renta» («El hijo es mayor
        // de edad y no puede realizar la renta en esta unidad familiar»), so
        // the stop says what the adviser can do instead (it advised choosing
        // «Hijo 1» there).
        {"fila del único hijo, mayor de edad sin la medida judicial",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2002-02-02", {{q("Nombre"), q("Leo")}});
             x.salarioDe("1-Hijo");
         },
         1,
         {filaDelHijo.arg(q("1")) +
          q(", pero ningún miembro de la unidad familiar tiene «Hijo 1» en «Presentar renta» de la pantalla «Miembros de "
            "la Unidad Familiar», y el hijo de quien puede ser, el miembro de la unidad familiar «Leo», es mayor de edad "
            "sin la medida judicial del art. 82 LIRPF: no forma parte de la unidad familiar, la declaración conjunta no "
            "puede contar la fila y esa pantalla no le deja presentar su declaración en este código: escriba sus "
            "rentas en «Rentas anuales» de esa pantalla (cuentan para su mínimo por descendientes) y quite la fila, o "
            "presente su declaración en un código propio y lleve allí la fila; o corrija el titular de la fila.")},
         {{"__", 3, ""}}},
        // A declarant of «P-Pareja de hecho» forms the unit with his own
        // children alone (p. 159): the only son, his partner's («Filiación»
        // «C-Cónyuge»), is outside it, so the row may not be the unit's.
        {"fila del único hijo, solo de la pareja de hecho",
         [](HogarFilas& x) {
             x.parejaConSalarios("P-Pareja de hecho");
             x.hijo("2014-04-04", {{q("Perceptor"), q("C-Cónyuge")}});
             x.salarioDe("1-Hijo");
         },
         1,
         {paradaHijoFuera.arg(q("1"))},
         {{"__", 3, ""}}},
        {"fila del único hijo, en acogimiento",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2019-04-04", {{q("OtrasFiliaciones"), q("1-Por razón de tutela o acogimiento")}});
             x.salarioDe("1-Hijo");
         },
         1,
         {paradaHijoFuera.arg(q("1"))},
         {{"__", 3, ""}}},
        // The daughter of 22 without the measure files as «Hijo 2» but is
        // left out of the calculation («Interviene en cálculo» «No»): the
        // joint return counted her row (box 3 65.000 for 60.000), which is
        // not the unit's (p. 161), and her own return is not calculated.
        // A son of 10 so left out is of the unit: his row counts there.
        {"fila de una hija fuera de la unidad que no interviene en el cálculo",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04");
             x.sinCalcular("2002-02-02", "2-Hijo");
             x.salarioDe("2-Hijo");
         },
         1,
         {filaDelHijo.arg(q("2")) +
          q(", el miembro de la unidad familiar «Eva», que no se calcula y no forma parte de la unidad familiar, así que "
            "la declaración conjunta no puede contar la fila y la suya no se calcula: elija «Sí» en «Interviene en "
            "cálculo» de la pantalla «Miembros de la Unidad Familiar» de ese miembro, o corrija el titular de la "
            "fila.")},
         {{"__", 3, ""}}},
        {"fila de un hijo menor que no interviene en el cálculo",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.sinCalcular("2014-04-04", "1-Hijo");
             x.salarioDe("1-Hijo");
         },
         0,
         {q("ATENCIÓN - ") + filaDelHijo.arg(q("1")) +
          q(", que no está en la unidad familiar calculada: la fila sólo cuenta en la declaración conjunta.")},
         {{"__", 3, "65000.00"}}},
        {"fila de un hijo en un código sin hijos",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.miembro("Madre", "1950-01-01", {{q("Perceptor"), q("D-Declarante")}});
             x.salarioDe("1-Hijo");
         },
         1,
         {q("En el trabajo sin entidad pagadora del hijo 1 (el tercero de los 3 que se nombran así, en el orden de la "
            "pantalla), «Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» es «1-Hijo», pero "
            "ningún miembro de la unidad familiar tiene «Hijo 1» en «Presentar renta» de la pantalla «Miembros de la "
            "Unidad Familiar» ni hay en esa pantalla un hijo sin declaración propia de quien pueda ser, y sin él no se "
            "sabe de quién es la fila ni si la declaración conjunta ha de contarla: dé de alta en esa pantalla al hijo "
            "de quien es la fila (con «Hijo 1» en «Presentar renta» si presenta declaración propia), o corrija el "
            "titular de la fila.")},
         {{"__", 3, ""}}},
        // The row «1-Hijo» of the only child, a minor son who files as «Hijo
        // 1», is his: in the joint return (60.000 + 5.000) and in his own.
        {"fila de un hijo menor que presenta",
         [](HogarFilas& x) {
             x.parejaConSalarios();
             x.hijo("2014-04-04", {{q("ImprimeRenta"), q("1-Hijo")}, {q("Sexo"), q("H-Hombre")}});
             x.salarioDe("1-Hijo");
         },
         0,
         {},
         {{"__", 3, "65000.00"}, {"H1", 3, "5000.00"}, {"A_", 3, "40000.00"}}},

        // An imputed-income row without holder in a couple's household, base
        // 1000 of a grouping held at 40 %: the joint return takes 40 % of it,
        // each spouse's return half of that, 20 % (the imputed-income rule's
        // first edge case). Its detail line stands as the declarant's (1).
        {"transparencia sin titular en un matrimonio",
         [](HogarFilas& x) {
             x.contribuyente("C-Casado");
             x.conyuge();
             x.salario(30000);
             x.fila("Transparencia Fiscal", {{q("Perceptor"), q(".")},
                                             {q("PorcentajeParticipacion"), importe(40)},
                                             {q("BaseImponible"), importe(1000)}});
         },
         0,
         {},
         {{"__", 23, "400.00"}, {"A_", 23, "200.00"}, {"B_", 23, "200.00"}, {"__", 631, "1.00"},
          {"__", 634, "400.00"}, {"B_", 634, "200.00"}}},

        // A deduction never raises the tax: a negative amount in a regional
        // or a quota-deduction row stops the code and nothing is stored.
        {"deducción de Cantabria negativa",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "06", {{q("TributacionIRPF"), q("I-Individual")}});
             x.salario(30000);
             x.fila("Autonomicas06", {{q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("AlquilerCantabria"), importe(-5000)}});
         },
         1,
         {q("En la deducción autonómica sin descripción, «Alquiler de vivienda habitual» del grupo «Cantabria» de "
            "la pantalla «Deducciones Autonómicas» tiene un importe negativo (-5.000,00), que una deducción no admite: "
            "escriba 0 o un importe positivo en esa pantalla.")},
         {{"A_", 3, ""}}},
        {"deducción de la cuota negativa",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             x.salario(30000);
             x.fila("Deducciones Cuota", {{q("Perceptor1"), q("D-Declarante")},
                                          {q("Perceptor2"), q(".")},
                                          {q("ClaseDeduccion"), q("D-Donaciones a entidades Ley 49/2002")},
                                          {q("ImporteGasto"), importe(-100)}});
         },
         1,
         {q("En la deducción sin descripción, «Importe» del grupo «Deducción» de la pantalla «Deducciones Generales "
            "de la Cuota» tiene un importe negativo (-100,00), que una deducción no admite: escriba 0 o un importe "
            "positivo en esa pantalla.")},
         {{"A_", 3, ""}}},

        // The wealth side of movable capital. A row without wealth class
        // (as an exchange file leaves it) is named; its value reaches no box.
        {"mobiliario sin clave de patrimonio",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             x.mobiliario({{q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                           {q("Titular"), q("P-Propietario")},
                           {q("IngresosIntegros"), importe(700)},
                           {q("Saldo3112"), importe(3000000)}});
         },
         0,
         {q("ATENCIÓN - En el capital mobiliario sin entidad, «Clave patrimonio» del grupo «Clasificación del activo» "
            "de la pantalla «Rendimientos del Capital Mobiliario» está vacío: el activo no se ha valorado en el "
            "patrimonio.")},
         {{"A_", 204, ""}, {"A_", 218, ""}}},
        // An account in debit beside an asset of 2000000: as an asset it
        // would lower box 218 by the larger balance, -2000. Neither row names
        // an entity: the one in debit is told as the second of the two.
        {"cuenta en descubierto",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             for (double saldo : {2000000.0, -5000.0})
                 x.mobiliario({{q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                               {q("ClaseActivoPatrimonio"), q("E -CC.CC.,de ahorro,a plazo,...")},
                               {q("Titular"), q("P-Propietario")},
                               {q("Saldo3112"), importe(saldo)},
                               {q("SaldoMedio"), importe(saldo < 0 ? -2000 : saldo)}});
         },
         1,
         {q("En el capital mobiliario sin entidad (el segundo de los 2 que se nombran así, en el orden de la "
            "pantalla), «Saldo a 31-12» del grupo «Valoración del activo (Patrimonio)» de la pantalla «Rendimientos del "
            "Capital Mobiliario» tiene un valor negativo (-5.000,00), que un bien del patrimonio no admite: un saldo "
            "deudor se declara como deuda.")},
         {{"A_", 218, ""}}},
        // A usufruct is a share of the asset by the usufructuary's age: without
        // the birth year it has no value to post, nor to list in the 714 file.
        {"usufructo sin año de nacimiento",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             x.mobiliario({{q("ClaseActivoRenta"), q("F-Dividendos y demás rdtos. por la partipación en fondos propios")},
                           {q("ClaseActivoPatrimonio"), q("G1-Acciones y part.,fondos inver.(negociados)")},
                           {q("Titular"), q("U-Usufructuario")},
                           {q("ValorMedio"), importe(200000)}});
         },
         1,
         {q("En el capital mobiliario sin entidad, «Año de nacimiento» del grupo «Titularidad» de la pantalla "
            "«Rendimientos del Capital Mobiliario» está vacío, y sin el año de nacimiento del usufructuario no se puede "
            "valorar el usufructo: escríbalo en esa pantalla.")},
         {{"A_", 213, ""}}},

        // The presentation file holds a return's own property and 90 lines
        // of the properties sheet: 91 properties are calculated, with the
        // sheet's counter at 90; 95 stop the code naming the count.
        {"91 inmuebles",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             for (int i = 0; i < 91; ++i) x.inmueble();
         },
         0,
         {},
         {{"A_", 1104, "90.00"}}},
        {"95 inmuebles",
         [](HogarFilas& x) {
             x.contribuyente("S-Soltero", "07", {{q("TributacionIRPF"), q("I-Individual")}});
             for (int i = 0; i < 95; ++i) x.inmueble();
         },
         1,
         {q("La declaración tiene 95 inmuebles y su fichero de presentación admite 91: el de la propia declaración y "
            "90 líneas de la hoja de inmuebles.")},
         {{"A_", 1104, ""}}},
    };
    for (const CasoFilas& k : casos) {
        SCOPED_TRACE(k.nombre);
        HogarFilas x;
        k.filas(x);
        const prueba::SalidaCalculo s = x.h.calcular({kCodigoFilas});
        EXPECT_EQ(s.estado, k.estado) << s.errores.toStdString();
        QStringList esperados;
        for (const QString& l : k.errores) esperados << kCodigoFilas + QStringLiteral(": ") + l;
        EXPECT_EQ(s.errores.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(u'\n').toStdString(),
                  esperados.join(u'\n').toStdString());
        if (k.estado != 0) {
            EXPECT_TRUE(s.lineas.isEmpty());
        }
        for (const CasillaFilas& c : k.casillas)
            EXPECT_EQ(s.casilla(kCodigoFilas, q(c.persona), c.numero), q(c.importe)) << c.persona << " " << c.numero;
    }
}

// An activity in modules whose epigraph the year's table lacks (652.1, which
// the Order of modules does not list), through the calculation of "vexcli
// calcular" (the program's exit status is what it returns; the Vexcli and
// CalculoBloqueado tests run the program itself): exit status 1, the reason
// names the epigraph, nothing of that code is stored, and the next code of
// the list is calculated.
TEST(FilasQueCuentan, UnEpigrafeSinModulosDetieneSoloSuCodigo) {
    prueba::HogarPrueba h;
    for (const char* codigo : {"M1", "M2"}) {
        h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("TributacionIRPF"), q("I-Individual")}});
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(30000)},
                                           {q("Calcular"), prueba::kSi}});
    }
    h.fila(q("Actividades Estimacion Objetiva"), {{q("Codigo"), q("M1")},
                                                  {q("Perceptor"), q("D-Declarante")},
                                                  {q("Epigrafe"), q("6521")},
                                                  {q("NumeroUnidades1"), importe(1)},
                                                  {q("NetoModulo1"), importe(9000)},
                                                  {q("Calcular"), prueba::kSi}});
    const prueba::SalidaCalculo s = h.calcular({q("M1"), q("M2")});
    const QString out = s.lineas.join(u'\n') + u'\n';  // as the program prints them
    const QString& err = s.errores;
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(err.toStdString(), "M1: En la actividad sin descripción, «Epígrafe» del grupo «Actividad» de la "
                                 "pantalla «Módulos Empresariales» tiene «6521», que no está en la tabla de módulos de "
                                 "2024: escriba el epígrafe de la actividad en esa pantalla.\n");
    EXPECT_FALSE(out.contains(q("M1\t"))) << out.toStdString();
    EXPECT_TRUE(out.contains(q("M2\tA_\t3\t30000.00\n"))) << out.toStdString();
    const auto guardados = prueba::resultadosBDTemporal();
    EXPECT_EQ(guardados.count(q("M1")), 0u);
    EXPECT_EQ(guardados.count(q("M2")), 1u);
}
