// Rows that the entry screens would have refused, written by some other
// program into a taxpayer's tables, through "vexcli calcular": each value the
// calculation cannot take stops the code naming the row as its screen shows
// it (the declarant or member by name, an employment by its payer, a property
// by its address, a sale by its description and date), the field by its
// caption, group and screen, and what to do, never a table, a column or a
// Contador; nothing of the code is printed. A row of a kind the calculation
// does not know is named in a warning and changes nothing else of the
// return.
#include "db/BaseDatos.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "OrdenesEnProceso.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

const QString kCodigo = QStringLiteral("V1");

// V1: LUIS MARTIN, single, community 07, individual return, born 1980, one
// employment of 30000 paid by ACME SA.
void base(const prueba::HogarPrueba& h) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), kCodigo},
                                 {q("Nombre"), q("LUIS")},
                                 {q("Apellido1"), q("MARTIN")},
                                 {q("FechaNacimiento"), q("1980-05-10")},
                                 {q("ComunidadAutonoma"), q("07")},
                                 {q("TributacionIRPF"), q("I-Individual")}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), kCodigo},
                                       {q("EntidadPagadora"), q("ACME SA")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(30000)},
                                       {q("Calcular"), prueba::kSi}});
}

// Writes `sql` into the database of `fichero` as another program would.
void escribir(const prueba::HogarPrueba& h, const char* fichero, const char* sql) {
    db::BaseDatos bd;
    bd.abrir(h.datos() + q(fichero));
    bd.ejecutar(q(sql));
}

// A quota deduction of 1000 of the declarant, of class `clase`.
void deduccion(const prueba::HogarPrueba& h, const char* clase) {
    h.fila(q("Deducciones Cuota"), {{q("Codigo"), kCodigo},
                                   {q("Perceptor1"), q("D-Declarante")},
                                   {q("Perceptor2"), q(".")},
                                   {q("ClaseDeduccion"), q(clase)},
                                   {q("ImporteGasto"), importe(1000)},
                                   {q("Calcular"), prueba::kSi}});
}

// `columna` of the rows of `tabla` in the database of `fichero` at `unidades`
// (stored units), as another program writes it.
std::function<void(const prueba::HogarPrueba&)> conValor(const char* fichero, const char* tabla, const char* columna,
                                                         qint64 unidades) {
    return [=](const prueba::HogarPrueba& h) {
        db::BaseDatos bd;
        bd.abrir(h.datos() + q(fichero));
        bd.ejecutar(q("UPDATE \"%1\" SET \"%2\" = ?").arg(q(tabla), q(columna)), {unidades});
    };
}

// A flat of V1 rented out for 6000 at CALLE MAYOR 5, PALMA, with `columna` at `importe`.
std::function<void(const prueba::HogarPrueba&)> piso(const char* columna, double importe) {
    return [=](const prueba::HogarPrueba& h) {
        h.fila(q("Capital Inmobiliario"), {{q("Codigo"), kCodigo},
                                           {q("Domicilio"), q("CALLE MAYOR 5")},
                                           {q("Municipio"), q("PALMA")},
                                           {q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                           {q("Titular"), q("P-Propietario")},
                                           {q("Perceptor1"), q("D-Declarante")},
                                           {q("Perceptor2"), q(".")},
                                           {q("ValorCatastral"), prueba::importe(100000)},
                                           {q("IngresoIntegro"), prueba::importe(6000)},
                                           {q(columna), prueba::importe(importe)},
                                           {q("Calcular"), prueba::kSi}});
    };
}

struct Caso {
    const char* nombre;
    std::function<void(const prueba::HogarPrueba&)> absurdo;
    int estado;
    const char* error;  // the line of standard error after "V1: "
};

// "vexcli calcular" of V1, in the test program: the reference run below
// starts the program itself and gets the same output.
prueba::Ejecucion calcularRechazos(const prueba::HogarPrueba& h) {
    return prueba::calcularEnProceso(h.datos(), {kCodigo});
}

// "vexcli calcular" of V1 with `absurdo` written, by the program itself when
// `programa`: it stops the code with `error` on standard error and prints
// nothing, or, with `error` empty, calculates it with no word of a negative.
void comprobarCalculo(const std::function<void(const prueba::HogarPrueba&)>& absurdo, const QString& error,
                      bool programa) {
    prueba::HogarPrueba h;
    base(h);
    absurdo(h);
    const prueba::Ejecucion e =
        programa ? prueba::ejecutarVexcli({q("calcular"), h.datos(), kCodigo}) : calcularRechazos(h);
    if (error.isEmpty()) {
        EXPECT_EQ(e.estado, 0) << e.err.toStdString();
        EXPECT_FALSE(e.err.contains(q("negativo"))) << e.err.toStdString();
        return;
    }
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.err.toStdString(), (kCodigo + q(": ") + error + q("\n")).toStdString());
    EXPECT_EQ(e.out, QString());
}

}  // namespace

TEST(ValoresRechazados, SeDetieneElCodigoOSeAvisaDeLaFila) {
    ASSERT_TRUE(QFileInfo(prueba::vexcli()).isExecutable()) << "falta " << prueba::vexcli().toStdString();
    prueba::HogarPrueba sano;
    base(sano);
    const prueba::Ejecucion referencia = prueba::ejecutarVexcli({q("calcular"), sano.datos(), kCodigo});
    ASSERT_EQ(referencia.estado, 0) << referencia.err.toStdString();
    ASSERT_TRUE(referencia.out.contains(q("V1\tA_\t3\t30000.00\n"))) << referencia.out.toStdString();
    const prueba::Ejecucion dentro = calcularRechazos(sano);
    EXPECT_EQ(dentro.estado, referencia.estado);
    EXPECT_EQ(dentro.out, referencia.out);
    EXPECT_EQ(dentro.err, referencia.err);

    const Caso casos[] = {
        // "n" fields take only digits (the degree of disability, the days of a property's use).
        {"grado de discapacidad negativo",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "GEN25.MDB", "UPDATE \"Contribuyentes\" SET \"Discapacidad\" = -50000");
         },
         1, "En el declarante «LUIS MARTIN», «Grado de minusvalía» del grupo «Situación personal y familiar» de la "
            "pantalla «Entrada de Datos» tiene un grado de discapacidad fuera de 0 a 100 (-5,00): corríjalo en esa "
            "pantalla."},
        // A degree of disability is a percentage: 150 % would count as 65 % or more.
        {"grado de discapacidad del 150 %",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "GEN25.MDB", "UPDATE \"Contribuyentes\" SET \"Discapacidad\" = 1500000");
         },
         1, "En el declarante «LUIS MARTIN», «Grado de minusvalía» del grupo «Situación personal y familiar» de la "
            "pantalla «Entrada de Datos» tiene un grado de discapacidad fuera de 0 a 100 (150,00): corríjalo en esa "
            "pantalla."},
        {"hijo con un grado de discapacidad del 101 %",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("MiembrosUF"), {{q("Codigo"), kCodigo},
                                     {q("Parentesco"), q("Hijo/a")},
                                     {q("Apellido1"), q("GARCIA")},
                                     {q("Nombre"), q("ANA")},
                                     {q("FechaNacimiento"), q("2015-03-01")},
                                     {q("Perceptor"), q("D-Declarante")},
                                     {q("Discapacidad"), importe(101)},
                                     {q("Calcular"), prueba::kSi}});
         },
         1, "En el miembro de la unidad familiar «ANA GARCIA», «Grado de minusvalía» del grupo «Situación» de la "
            "pantalla «Miembros de la Unidad Familiar» tiene un grado de discapacidad fuera de 0 a 100 (101,00): "
            "corríjalo en esa pantalla."},
        // "D1102" fields hold 11 whole digits: 99.999.999.999,99 is the most.
        {"seguridad social de 10^14",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB",
                      "UPDATE \"Rendimientos Trabajo\" SET \"SeguridadSocial\" = 1000000000000000000");
         },
         1, "En el trabajo pagado por «ACME SA», «Seguridad Social» del grupo «Gastos deducibles» de la pantalla "
            "«Rendimientos del Trabajo» tiene un importe de más de 11 cifras enteras (100.000.000.000.000,00), que ese "
            "campo no admite: corríjalo en esa pantalla."},
        {"retención de -10^11",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"Retencion\" = -1000000000000000");
         },
         1, "En el trabajo pagado por «ACME SA», «Retención» del grupo «Retribuciones dinerarias» de la pantalla "
            "«Rendimientos del Trabajo» tiene un importe de más de 11 cifras enteras (-100.000.000.000,00), que ese "
            "campo no admite: corríjalo en esa pantalla."},
        // Kept as text, as an exchange file of another program may leave it.
        {"retención de 10^14 guardada como texto",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"Retencion\" = '100.000.000.000.000,00'");
         },
         1, "En el trabajo pagado por «ACME SA», «Retención» del grupo «Retribuciones dinerarias» de la pantalla "
            "«Rendimientos del Trabajo» tiene un importe de más de 11 cifras enteras (100.000.000.000.000,00), que ese "
            "campo no admite: corríjalo en esa pantalla."},
        // Where the agency's documents take fewer digits than the field: «Nº
        // títulos» goes to «Nº Valores» of the modelo 714 file, 9 whole and 4
        // decimal digits (DR714_2024, page 5), where 12.345.678.901 shares
        // would not fit; «Convivencia» to CONVASDLG of the modelo 100, which
        // takes 0 to 9.
        {"número de títulos de 12.345.678.901",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Mobiliario"), {{q("Codigo"), kCodigo},
                                             {q("Entidad"), q("BANCO SOL")},
                                             {q("ClaseActivoRenta"), q("F-Dividendos y demás rdtos. por la partipación en fondos propios")},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("NumeroTitulos"), importe(12345678901.0)},
                                             {q("Calcular"), prueba::kSi}});
         },
         1, "En el capital mobiliario de la entidad «BANCO SOL», «Nº títulos» del grupo «Clasificación del activo» de "
            "la pantalla «Rendimientos del Capital Mobiliario» tiene un número de títulos de más de 9 cifras enteras "
            "(12.345.678.901,00), que ese campo no admite: corríjalo en esa pantalla."},
        {"convivencia de 10 personas",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("MiembrosUF"), {{q("Codigo"), kCodigo},
                                     {q("Parentesco"), q("Madre")},
                                     {q("Apellido1"), q("GARCIA")},
                                     {q("Nombre"), q("ROSA")},
                                     {q("FechaNacimiento"), q("1940-03-01")},
                                     {q("Perceptor"), q("D-Declarante")},
                                     {q("Convivencia"), importe(10)},
                                     {q("Calcular"), prueba::kSi}});
         },
         1, "En el miembro de la unidad familiar «ROSA GARCIA», «Convivencia» del grupo «Situación» de la pantalla "
            "«Miembros de la Unidad Familiar» tiene un número de personas de más de una cifra entera (10,00), que ese "
            "campo no admite: corríjalo en esa pantalla."},
        // "n03": a property used 1000 days.
        {"días de uso de un inmueble de cuatro cifras",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Inmobiliario"), {{q("Codigo"), kCodigo},
                                               {q("Perceptor1"), q("D-Declarante")},
                                               {q("Perceptor2"), q(".")},
                                               {q("TipoInmueble"), q("OV-Otros inmuebles")},
                                               {q("ValorCatastral"), importe(100000)},
                                               {q("DiasUsoInmueble"), importe(1000)},
                                               {q("Calcular"), prueba::kSi}});
         },
         1, "En el inmueble sin domicilio, «Días a disposición del titular» del grupo «Uso y arrendamiento» de la "
            "pantalla «Rendimientos del Capital Inmobiliario» tiene un número entero de más de 3 cifras enteras "
            "(1.000,00), que ese campo no admite: corríjalo en esa pantalla."},
        {"días de uso de un inmueble negativos",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Inmobiliario"), {{q("Codigo"), kCodigo},
                                               {q("Perceptor1"), q("D-Declarante")},
                                               {q("Perceptor2"), q(".")},
                                               {q("TipoInmueble"), q("OV-Otros inmuebles")},
                                               {q("ValorCatastral"), importe(100000)},
                                               {q("DiasUsoInmueble"), importe(-10)},
                                               {q("Calcular"), prueba::kSi}});
         },
         1, "En el inmueble sin domicilio, «Días a disposición del titular» del grupo «Uso y arrendamiento» de la "
            "pantalla «Rendimientos del Capital Inmobiliario» tiene un valor negativo (-10,00), que ese campo no admite: "
            "corríjalo en esa pantalla."},
        // A property held whole in full ownership and whole in usufruct: it
        // would impute income on twice its value, which its screen refuses.
        // Named as the screen shows it: its address (Domicilio, Municipio,
        // Provincia), its holder and the two fields to correct.
        {"inmueble en pleno dominio y usufructo enteros",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Inmobiliario"), {{q("Codigo"), kCodigo},
                                               {q("Domicilio"), q("CALLE MAYOR 5")},
                                               {q("Municipio"), q("PALMA")},
                                               {q("Provincia"), q("BALEARES")},
                                               {q("Perceptor1"), q("D-Declarante")},
                                               {q("Perceptor2"), q(".")},
                                               {q("TipoInmueble"), q("OV-Otros inmuebles")},
                                               {q("Titular"), q("P-Propietario")},
                                               {q("PorcentajeParticipacion"), importe(100)},
                                               {q("PorcentajeUsufructuario"), importe(100)},
                                               {q("ValorCatastral"), importe(100000)},
                                               {q("Calcular"), prueba::kSi}});
         },
         1, "El inmueble «CALLE MAYOR 5 PALMA BALEARES» del declarante tiene un «% Usufructo» del 100,00 % que con el "
            "100,00 % de «% Participación» suma más del 100 % del inmueble, que su pantalla no admite: corrija «% "
            "Usufructo» o «% Participación» de la pantalla «Rendimientos del Capital Inmobiliario»."},
        // An empty share is the whole property: 20 % of usufruct is too much.
        {"inmueble sin domicilio ni participación con usufructo",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Inmobiliario"), {{q("Codigo"), kCodigo},
                                               {q("Perceptor1"), q("D-Declarante")},
                                               {q("Perceptor2"), q(".")},
                                               {q("TipoInmueble"), q("OV-Otros inmuebles")},
                                               {q("Titular"), q("P-Propietario")},
                                               {q("PorcentajeUsufructuario"), importe(20)},
                                               {q("ValorCatastral"), importe(100000)},
                                               {q("Calcular"), prueba::kSi}});
         },
         1, "El inmueble sin domicilio del declarante tiene un «% Usufructo» del 20,00 % que con «% Participación» "
            "vacío, que es el inmueble entero, suma más del 100 % del inmueble, que su pantalla no admite: corrija «% "
            "Usufructo» o «% Participación» de la pantalla «Rendimientos del Capital Inmobiliario»."},
        // A share of a deposit of 1.000.000 %.
        {"porcentaje de un millón",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Mobiliario"), {{q("Codigo"), kCodigo},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("IngresosIntegros"), importe(1000)},
                                             {q("PorcentajeParticipacion"), importe(1000000)},
                                             {q("Calcular"), prueba::kSi}});
         },
         1, "En el capital mobiliario sin entidad, «% Participación» del grupo «Entidad en atribución de rentas» de "
            "la pantalla «Rendimientos del Capital Mobiliario» tiene un porcentaje fuera de 0 a 100 (1.000.000,00): "
            "corríjalo en esa pantalla."},
        // The sale of the year's return dated 2100 (named by it: it is a date).
        {"venta fechada en 2100",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), kCodigo},
                                                  {q("Perceptor1"), q("D-Declarante")},
                                                  {q("Perceptor2"), q(".")},
                                                  {q("Clase"), q("1-Acciones con cotización Ley 24/98")},
                                                  {q("FechaAdquisicion"), q("2010-01-01")},
                                                  {q("FechaTransmision"), q("2100-01-01")},
                                                  {q("ValorAdquisicion"), importe(5000)},
                                                  {q("ValorTransmision"), importe(8000)},
                                                  {q("Calcular"), prueba::kSi}});
         },
         1, "En la transmisión sin descripción del 01-01-2100, «Fecha transmisión» del grupo «Adquisición y "
            "transmisión» de la pantalla «Ganancias y Pérdidas Patrimoniales» tiene una fecha posterior al ejercicio "
            "2024 (01-01-2100): una venta de 2025 o después va en la declaración de su año."},
        {"declarante nacido en 1800",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "GEN25.MDB", "UPDATE \"Contribuyentes\" SET \"FechaNacimiento\" = '1800-01-01'");
         },
         1, "En el declarante «LUIS MARTIN», «Fecha de nacimiento» del grupo «Identificación» de la pantalla «Entrada "
            "de Datos» tiene una fecha anterior a 1900 (01-01-1800): corríjalo en esa pantalla."},
        // Amounts are whole numbers of ten-thousandths: 30000.5 would read as 3,0001 euros.
        {"importe guardado con decimales",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = 30000.5");
         },
         1, "En el trabajo pagado por «ACME SA», «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la "
            "pantalla «Rendimientos del Trabajo» guarda el importe como un número con decimales («30000.5»), que el "
            "programa no graba así: escriba el importe de nuevo en esa pantalla."},
        {"importe guardado como datos binarios",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = x'00ff'");
         },
         1, "En el trabajo pagado por «ACME SA», «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la "
            "pantalla «Rendimientos del Trabajo» guarda datos binarios donde va un importe: escriba el importe de nuevo "
            "en esa pantalla."},
        // A class of quota deduction no list holds, as another program may
        // leave it: the code stops naming the row, the field and the value.
        {"clase de deducción desconocida", [](const prueba::HogarPrueba& h) { deduccion(h, "J-Desconocida"); },
         1, "En la deducción sin descripción, «Clase» del grupo «Deducción» de la pantalla «Deducciones Generales de la "
            "Cuota» tiene «J-Desconocida», que no es ninguno de los valores de su lista: elija uno de los de su lista "
            "en esa pantalla."},
        // The letter of a class (Z, box 34) with a text the list does not
        // hold: no class of the list either.
        {"clase de deducción con la letra de otra",
         [](const prueba::HogarPrueba& h) { deduccion(h, "Z-Retenciones de otra directiva"); },
         1, "En la deducción sin descripción, «Clase» del grupo «Deducción» de la pantalla «Deducciones Generales de la "
            "Cuota» tiene «Z-Retenciones de otra directiva», que no es ninguno de los valores de su lista: elija uno de "
            "los de su lista en esa pantalla."},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        base(h);
        k.absurdo(h);
        // The first case also through the program: a stopped code ends it with 1.
        const prueba::Ejecucion e = &k == casos ? prueba::ejecutarVexcli({q("calcular"), h.datos(), kCodigo})
                                                : calcularRechazos(h);
        EXPECT_EQ(e.estado, k.estado);
        EXPECT_EQ(e.err.toStdString(), (kCodigo + q(": ") + q(k.error) + q("\n")).toStdString());
        // Stopped, nothing of the code; warned, the return as without the row.
        EXPECT_EQ(e.out, k.estado == 0 ? referencia.out : QString());
    }

    // The largest values the fields take are calculated: a degree of 100 %
    // (as the agency's data bring it) and 99.999.999.999,99 in a "D1102" field.
    const std::pair<const char*, const char*> limites[] = {
        {"GEN25.MDB", "UPDATE \"Contribuyentes\" SET \"Discapacidad\" = 1000000"},
        {"VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"Retencion\" = 999999999999900"},
    };
    for (const auto& [fichero, sql] : limites) {
        SCOPED_TRACE(sql);
        prueba::HogarPrueba h;
        base(h);
        escribir(h, fichero, sql);
        const prueba::Ejecucion e = calcularRechazos(h);
        EXPECT_EQ(e.estado, 0);
        EXPECT_EQ(e.err, QString());
    }
}

// The employer's contributions to social welfare schemes of an employment
// row and the excesses of those schemes still to reduce are never below 0:
// their screens refuse it at the save, and a row another program wrote so
// stops the code, where it lowered the salary or the reduction in silence.
// The stop names the row as its screen shows it (the payer; the pending
// amount's description and year), the field by caption, group and screen
// («Valor» names three fields of the employment screen) and what to do.
TEST(ValoresRechazados, ImportesNegativosDeLosPlanesDePensiones) {
    const QString acme = q("En el trabajo pagado por «ACME SA», «Valor» del grupo ");
    const QString trabajo = q(" de la pantalla «Rendimientos del Trabajo»");
    const QString excesos = q("En el importe pendiente «EXCESOS» del ejercicio 2023, ");
    const QString pendientes = q("del grupo «Excesos de aportaciones a sistemas de previsión social» de la pantalla "
                                 "«Importes a Compensar de Ejercicios Anteriores»");
    const QString masImportes = q("del grupo «Otros importes a compensar» de la pantalla «Datos adicionales de "
                                  "importes a compensar» de «Importes a Compensar de Ejercicios Anteriores»");
    const QString corrija = q(", que ese campo no admite: escriba 0 o un importe positivo en esa pantalla.");
    // A pending row of 2023 of the declarant with `columna` at `importe`, and
    // 2000 of the employer's insurance on the salary.
    const auto pendiente = [](const char* columna, double importe) {
        return [=](const prueba::HogarPrueba& h) {
            escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"ContribucionesSeguros\" = 20000000");
            h.fila(q("Importes Pendientes"), {{q("Codigo"), kCodigo},
                                              {q("Descripcion"), q("EXCESOS")},
                                              {q("Perceptor1"), q("D-Declarante")},
                                              {q("Ejercicio"), prueba::importe(2023)},
                                              {q(columna), prueba::importe(importe)},
                                              {q("Calcular"), prueba::kSi}});
        };
    };
    const struct {
        const char* nombre;
        std::function<void(const prueba::HogarPrueba&)> absurdo;
        QString error;
    } casos[] = {
        {"seguro de dependencia de -5000",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"ContribucionesSeguros\" = -50000000");
         },
         acme + q("«Contribuciones empresariales a seguros colectivos de dependencia»") + trabajo +
             q(" tiene un importe negativo (-5.000,00)") + corrija},
        {"plan de pensiones de la empresa de -100",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"PlanesPensionEmpresarial\" = -1000000");
         },
         acme + q("«Contribuciones empresariales a planes de pensión»") + trabajo +
             q(" tiene un importe negativo (-100,00)") + corrija},
        {"decisión del trabajador de -1",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"DecisionTrabajador\" = -10000");
         },
         acme + q("«Cantidades aportadas por la empresa que deriven de una decisión del trabajador»") + trabajo +
             q(" tiene un importe negativo (-1,00)") + corrija},
        {"exceso de dependencia de 2023 de -1000", pendiente("PlanPensionDependencia", -1000),
         excesos + q("«Plan pensión (Dependencia)» ") + pendientes + q(" tiene un importe negativo (-1.000,00)") +
             corrija},
        {"exceso del plan personal de -1000", pendiente("PlanPension", -1000),
         excesos + q("«Exceso plan de pensión personal» ") + pendientes + q(" tiene un importe negativo (-1.000,00)") +
             corrija},
        {"exceso del plan del promotor de -1000", pendiente("PlanPensionPromotor", -1000),
         excesos + q("«Exceso plan de pensión promotor» ") + pendientes + q(" tiene un importe negativo (-1.000,00)") +
             corrija},
        // Typed in «Más importes a compensar», and named there; the amount as
        // it was typed, its four decimals too.
        {"exceso del plan de un discapacitado de -5000", pendiente("PlanPensionMinusvalidos", -5000),
         excesos + q("«Planes pensión minusválido» ") + masImportes + q(" tiene un importe negativo (-5.000,00)") +
             corrija},
        {"exceso de los parientes de -0,0001", pendiente("PlanPensionParientes", -0.0001),
         excesos + q("«Planes pensión a favor de parientes» ") + masImportes + q(" tiene un importe negativo (-0,0001)") +
             corrija},
        {"exceso de la mutualidad de deportistas de -1000", pendiente("PlanPensionDeportistas", -1000),
         excesos + q("«Planes pensión deportistas» ") + masImportes + q(" tiene un importe negativo (-1.000,00)") +
             corrija},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        base(h);
        k.absurdo(h);
        const prueba::Ejecucion e = calcularRechazos(h);
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err.toStdString(), (kCodigo + q(": ") + k.error + q("\n")).toStdString());
        EXPECT_EQ(e.out, QString());
    }
    // 0 and above are calculated: 2000 of insurance with 1000 of 2023 pending
    // reduce 3000 (within its 5000 and 30 % of 30000).
    prueba::HogarPrueba h;
    base(h);
    pendiente("PlanPensionDependencia", 1000)(h);
    const prueba::Ejecucion e = calcularRechazos(h);
    EXPECT_EQ(e.estado, 0) << e.err.toStdString();
    EXPECT_TRUE(e.out.contains(q("V1\tA_\t28\t3000.00\n"))) << e.out.toStdString();
}

// The amounts that the agency's schema of the modelo 100 document takes
// from 0 only (an employment's withholding and deductible expenses; the
// custody expenses and withholding of movable capital; a rented property's
// interest, local tax, community fees and withholding, and the withholding
// an entity under income attribution passes on) stop a code whose row,
// written by another program, holds one below 0, naming it as its screen
// shows it, where the amount was calculated (-5 of union dues raised the
// employment's net yield by 5) and only the document was refused. The first
// case through the program itself. Their screens refuse them at the save
// (tests/screens/PantallaCategoria_test.cpp).
TEST(ValoresRechazados, ImportesNegativosQueElDocumentoNoAdmite) {
    const QString acme = q("En el trabajo pagado por «ACME SA», ");
    const QString trabajo = q(" de la pantalla «Rendimientos del Trabajo» tiene un importe negativo ");
    const QString banco = q("En el capital mobiliario de la entidad «BANCO SOL», ");
    const QString mobiliario = q(" del grupo «Ingresos Íntegros» de la pantalla «Rendimientos del Capital "
                                 "Mobiliario» tiene un importe negativo ");
    const QString inmueble = q("En el inmueble «CALLE MAYOR 5 PALMA», ");
    const QString inmobiliario = q(" del grupo «Ingresos y gastos» de la pantalla «Rendimientos del Capital "
                                   "Inmobiliario» tiene un importe negativo ");
    const QString corrija = q(", que ese campo no admite: escriba 0 o un importe positivo en esa pantalla.");
    // The employment's `columna` at `importe` (in stored units).
    const auto trabajoCon = [](const char* columna, qint64 unidades) {
        return conValor("VEX25.MDB", "Rendimientos Trabajo", columna, unidades);
    };
    // A gross income at BANCO SOL of `ingresos`, of the class `clase`.
    const auto rendimiento = [](const char* clase, double ingresos) {
        return [=](const prueba::HogarPrueba& h) {
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), kCodigo},
                                             {q("Entidad"), q("BANCO SOL")},
                                             {q("ClaseActivoRenta"), q(clase)},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("IngresosIntegros"), prueba::importe(ingresos)},
                                             {q("Calcular"), prueba::kSi}});
        };
    };
    const char* const dividendos = "F-Dividendos y demás rdtos. por la partipación en fondos propios";
    // 1000 of interest of a deposit at BANCO SOL, with `columna` at `importe`.
    const auto deposito = [](const char* columna, double importe) {
        return [=](const prueba::HogarPrueba& h) {
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), kCodigo},
                                             {q("Entidad"), q("BANCO SOL")},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("IngresosIntegros"), prueba::importe(1000)},
                                             {q(columna), prueba::importe(importe)},
                                             {q("Calcular"), prueba::kSi}});
        };
    };
    // The flat, of a community of property in which V1 has 50 % (its own
    // income is the community's), with a net yield of -100 (a loss) and a
    // withholding of `retencion`.
    const auto entidad = [](double retencion) {
        return [=](const prueba::HogarPrueba& h) {
            piso("RetencionesAtribucion", retencion)(h);
            escribir(h, "VEX25.MDB",
                     "UPDATE \"Capital Inmobiliario\" SET \"NifAtribucion\" = 'E99887766', "
                     "\"PorcentajeAtribucion\" = 500000, \"NetoAtribucion\" = -1000000");
        };
    };
    const struct {
        const char* nombre;
        std::function<void(const prueba::HogarPrueba&)> absurdo;
        QString error;
    } casos[] = {
        {"cuota sindical de -5", trabajoCon("CuotaSindical", -50000),
         acme + q("«Cuota sindicatos» del grupo «Gastos deducibles»") + trabajo + q("(-5,00)") + corrija},
        {"seguridad social de -1", trabajoCon("SeguridadSocial", -10000),
         acme + q("«Seguridad Social» del grupo «Gastos deducibles»") + trabajo + q("(-1,00)") + corrija},
        {"colegio profesional de -1", trabajoCon("ColegiosProfesionales", -10000),
         acme + q("«Colegios Profesionales» del grupo «Gastos deducibles»") + trabajo + q("(-1,00)") + corrija},
        {"defensa jurídica de -1", trabajoCon("DefensaJuridica", -10000),
         acme + q("«Defensa jurídica» del grupo «Gastos deducibles»") + trabajo + q("(-1,00)") + corrija},
        {"retención de -0,01", trabajoCon("Retencion", -100),
         acme + q("«Retención» del grupo «Retribuciones dinerarias»") + trabajo + q("(-0,01)") + corrija},
        {"gastos de custodia de -10", deposito("GastosAdministracion", -10),
         banco + q("«Gastos custodia»") + mobiliario + q("(-10,00)") + corrija},
        {"retención de un depósito de -190", deposito("Retencion", -190),
         banco + q("«Retención»") + mobiliario + q("(-190,00)") + corrija},
        // A count of shares, which the modelo 714 file writes unsigned into
        // «Nº Valores» (9 whole and 4 decimal digits): -3 would be 3.
        {"número de títulos de -3", deposito("NumeroTitulos", -3),
         banco + q("«Nº títulos» del grupo «Clasificación del activo» de la pantalla «Rendimientos del Capital "
                   "Mobiliario» tiene un importe negativo (-3,00)") +
             corrija},
        // The gross income of dividends and of interest with the transitional
        // bonus, which the document files as it is (B13/@valor and B12/@valor,
        // boxes [0029] and [0028]).
        {"dividendos de -5", rendimiento(dividendos, -5), banco + q("«Ingresos»") + mobiliario + q("(-5,00)") + corrija},
        {"intereses bonificados de -1", rendimiento("A-Intereses de activos financieros bonificados", -1),
         banco + q("«Ingresos»") + mobiliario + q("(-1,00)") + corrija},
        {"intereses de -300", piso("Intereses", -300), inmueble + q("«Intereses»") + inmobiliario + q("(-300,00)") + corrija},
        {"IBI de -200", piso("IBI", -200), inmueble + q("«IBI»") + inmobiliario + q("(-200,00)") + corrija},
        {"gastos de comunidad de -50", piso("GastosComunidad", -50),
         inmueble + q("«Gastos de comunidad»") + inmobiliario + q("(-50,00)") + corrija},
        {"retención de un alquiler de -1140", piso("Retencion", -1140),
         inmueble + q("«Retención»") + inmobiliario + q("(-1.140,00)") + corrija},
        // The withholding an entity under income attribution passes on with
        // its net yield (F1EP).
        {"retención atribuida por una comunidad de bienes de -19", entidad(-19),
         inmueble + q("«Retenciones» del grupo «Entidad en atribución de rentas» de la pantalla «Rendimientos del "
                      "Capital Inmobiliario» tiene un importe negativo (-19,00)") +
             corrija},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        comprobarCalculo(k.absurdo, k.error, &k == casos);
    }
    // The gross of another kind may be a loss (B15 takes one): -5 of other
    // financial assets, and 0 of dividends, are calculated.
    comprobarCalculo(rendimiento("4-Transmisión o amortización de otros activos financieros", -5), QString(), false);
    comprobarCalculo(rendimiento(dividendos, 0), QString(), false);
    // 5 of union dues, above 0, are calculated.
    prueba::HogarPrueba h;
    base(h);
    trabajoCon("CuotaSindical", 50000)(h);
    const prueba::Ejecucion e = calcularRechazos(h);
    EXPECT_EQ(e.estado, 0) << e.err.toStdString();
    EXPECT_EQ(e.err, QString());
    // The net yield an entity attributes may be a loss (F1EE and F1CIM take
    // one): -100 with 19 withheld is calculated, the attributed real estate
    // yield (box 35, the entity's net 366 less its reductions, none for a
    // property rented without the dwelling's or the irregular income's) at
    // -100 and the attributed withholding (box 680) at 19.
    prueba::HogarPrueba comunidad;
    base(comunidad);
    entidad(19)(comunidad);
    const prueba::Ejecucion perdida = calcularRechazos(comunidad);
    EXPECT_EQ(perdida.estado, 0) << perdida.err.toStdString();
    EXPECT_EQ(perdida.err, QString());
    EXPECT_TRUE(perdida.out.contains(q("V1\tA_\t35\t-100.00\n"))) << perdida.out.toStdString();
    EXPECT_TRUE(perdida.out.contains(q("V1\tA_\t680\t19.00\n"))) << perdida.out.toStdString();
}

// The family deductions the taxpayer and the members type in the sub-screens
// and on the family screen are amounts the document takes from 0 only (the
// disabled spouse's advance is ABONO5, box [0249]): a row another program
// wrote with one below 0 stops the code, named as the sub-screen that edits
// it shows it, where -5 of the spouse's advance was stored and calculated.
// A member who is the spouse types hers in the spouse's own sub-screen. The
// first case through the program itself. A child's forced deduction below 0
// is its advance, and is calculated.
TEST(ValoresRechazados, ImportesNegativosDelContribuyenteYSuFamilia) {
    const QString luis = q("En el declarante «LUIS MARTIN», ");
    const QString ana = q("En el miembro de la unidad familiar «ANA MARTIN», ");
    const QString rosa = q("En el miembro de la unidad familiar «ROSA PEREZ», ");
    const QString deConyuge = q(" del grupo «Deducción por cónyuge no separado legalmente con discapacidad» de la "
                                "pantalla «Datos adicionales para el grado de minusvalía del Cónyuge» de ");
    const QString deHijos = q(" del grupo «Deducción por descendientes / ascendientes con discapacidad a cargo» de la "
                              "pantalla «Datos adicionales para el grado de minusvalía de los Hijos / Ascendientes» "
                              "de «Miembros de la Unidad Familiar»");
    const QString negativo = q(" tiene un importe negativo (%1), que ese campo no admite: escriba 0 o un importe "
                               "positivo en esa pantalla.");
    // The declarant's `columna` at `unidades` (stored units), as another program writes it.
    const auto contribuyenteCon = [](const char* columna, qint64 unidades) {
        return conValor("GEN25.MDB", "Contribuyentes", columna, unidades);
    };
    // ANA MARTIN, born 2023, with `columna` at `importe`.
    const auto hijaCon = [](const char* columna, double importe) {
        return [=](const prueba::HogarPrueba& h) {
            h.fila(q("MiembrosUF"), {{q("Codigo"), kCodigo},
                                     {q("Parentesco"), q("Hijo/a")},
                                     {q("Apellido1"), q("MARTIN")},
                                     {q("Nombre"), q("ANA")},
                                     {q("FechaNacimiento"), q("2023-03-01")},
                                     {q("Perceptor"), q("D-Declarante")},
                                     {q(columna), prueba::importe(importe)},
                                     {q("Calcular"), prueba::kSi}});
        };
    };
    // LUIS married to ROSA PEREZ, whose row has `columna` at `importe`.
    const auto conyugeCon = [](const char* columna, double importe) {
        return [=](const prueba::HogarPrueba& h) {
            escribir(h, "GEN25.MDB", "UPDATE \"Contribuyentes\" SET \"EstadoCivil\" = 'C-Casado'");
            h.fila(q("MiembrosUF"), {{q("Codigo"), kCodigo},
                                     {q("Parentesco"), q("Cónyuge")},
                                     {q("Apellido1"), q("PEREZ")},
                                     {q("Nombre"), q("ROSA")},
                                     {q("FechaNacimiento"), q("1982-02-01")},
                                     {q("NIF"), q("00000000T")},
                                     {q(columna), prueba::importe(importe)},
                                     {q("Calcular"), prueba::kSi}});
        };
    };
    const struct {
        const char* nombre;
        std::function<void(const prueba::HogarPrueba&)> absurdo;
        QString error;  // "" when the code is calculated
    } casos[] = {
        {"anticipo de la deducción por el cónyuge con discapacidad de -5",
         contribuyenteCon("ImporteAnticipadoDiscapa", -50000),
         luis + q("«Importe anticipado»") + deConyuge + q("«Entrada de Datos»") + negativo.arg(q("-5,00"))},
        {"deducción por el cónyuge con discapacidad de -0,01", contribuyenteCon("ImporteDeduccionDiscapa", -100),
         luis + q("«Importe deducción»") + deConyuge + q("«Entrada de Datos»") + negativo.arg(q("-0,01"))},
        {"anticipo forzado de la familia numerosa de -100", contribuyenteCon("ForzarDedAnticipadaDeclarante", -1000000),
         luis + q("«Anticipado declarante» del grupo «Forzar deducción» de la pantalla «Datos adicionales para "
                  "Familia Numerosa» de «Entrada de Datos»") +
             negativo.arg(q("-100,00"))},
        {"anticipo por la hija con discapacidad de -1", hijaCon("ImporteAnticipado", -1),
         ana + q("«Importe anticipado»") + deHijos + negativo.arg(q("-1,00"))},
        {"anticipo de maternidad de -100", hijaCon("AnticipoMaternidad", -100),
         ana + q("«Anticipado» del grupo «Deducción maternidad / guarderías» de la pantalla «Miembros de la Unidad "
                 "Familiar»") +
             negativo.arg(q("-100,00"))},
        {"anticipo por la cónyuge con discapacidad de -1", conyugeCon("ImporteAnticipado", -1),
         rosa + q("«Importe anticipado»") + deConyuge + q("«Miembros de la Unidad Familiar»") + negativo.arg(q("-1,00"))},
        // Below 0 a child's forced deduction is the advance received.
        {"deducción forzada de -300 por la hija", hijaCon("ForzarDedDeclarante", -300), {}},
        // Of the tables the list reached with these: a property's
        // amortisation base (C_BASEAMOR), typed in its amortisation window,
        // and a contribution to a pension scheme (RGAP).
        {"base de amortización de -1", piso("BaseAmor", -1),
         q("En el inmueble «CALLE MAYOR 5 PALMA», «Base de amortización - Inmueble» de la pantalla «Amortización de "
           "inmuebles» de «Rendimientos del Capital Inmobiliario»") +
             negativo.arg(q("-1,00"))},
        {"aportación a un plan de pensiones de -100",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Reducciones Base"), {{q("Codigo"), kCodigo},
                                            {q("DescripcionEntidad"), q("PLAN")},
                                            {q("Perceptor"), q("D-Declarante")},
                                            {q("AportacionPersonal"), prueba::importe(-100)},
                                            {q("Calcular"), prueba::kSi}});
         },
         q("En la reducción de la entidad «PLAN», «Aportación personal» del grupo «Aportaciones» de la pantalla "
           "«Reducciones de la Base General»") +
             negativo.arg(q("-100,00"))},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        comprobarCalculo(k.absurdo, k.error, &k == casos);
    }
}

// What a stop of a row written elsewhere says never names a column, a table
// or a Contador, for the adviser meets none of them on a screen: an
// employer's contribution below 0, a date of sale that is no date and an
// interest that is no amount, each named as its screen shows its row.
TEST(ValoresRechazados, LasParadasHablanConLasPalabrasDeLaPantalla) {
    const struct {
        const char* nombre;
        std::function<void(const prueba::HogarPrueba&)> absurdo;
        const char* error;
    } casos[] = {
        {"contribución de la empresa de -100",
         [](const prueba::HogarPrueba& h) {
             escribir(h, "VEX25.MDB", "UPDATE \"Rendimientos Trabajo\" SET \"ContribucionesSeguros\" = -1000000");
         },
         "En el trabajo pagado por «ACME SA», «Valor» del grupo «Contribuciones empresariales a seguros colectivos de "
         "dependencia» de la pantalla «Rendimientos del Trabajo» tiene un importe negativo (-100,00), que ese campo no "
         "admite: escriba 0 o un importe positivo en esa pantalla."},
        // Named without its date of sale, which is the value at fault.
        {"venta del 31 de febrero",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), kCodigo},
                                                  {q("Descripcion"), q("ACCIONES BANCO SOL")},
                                                  {q("Perceptor1"), q("D-Declarante")},
                                                  {q("Perceptor2"), q(".")},
                                                  {q("Clase"), q("1-Acciones con cotización Ley 24/98")},
                                                  {q("FechaAdquisicion"), q("2018-02-01")},
                                                  {q("ValorAdquisicion"), importe(5000)},
                                                  {q("ValorTransmision"), importe(8000)},
                                                  {q("Calcular"), prueba::kSi}});
             escribir(h, "VEX25.MDB", "UPDATE \"Ganancias Patrimoniales\" SET \"FechaTransmision\" = '2024-02-31'");
         },
         "En la transmisión «ACCIONES BANCO SOL», «Fecha transmisión» del grupo «Adquisición y transmisión» de la "
         "pantalla «Ganancias y Pérdidas Patrimoniales» tiene «2024-02-31», que no es una fecha: escriba la fecha de "
         "nuevo en esa pantalla."},
        {"intereses «abc»",
         [](const prueba::HogarPrueba& h) {
             h.fila(q("Capital Mobiliario"), {{q("Codigo"), kCodigo},
                                             {q("Entidad"), q("BANCO SOL")},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("Calcular"), prueba::kSi}});
             escribir(h, "VEX25.MDB", "UPDATE \"Capital Mobiliario\" SET \"IngresosIntegros\" = 'abc'");
         },
         "En el capital mobiliario de la entidad «BANCO SOL», «Ingresos» del grupo «Ingresos Íntegros» de la pantalla "
         "«Rendimientos del Capital Mobiliario» tiene «abc», que no es un importe: escriba el importe de nuevo en esa "
         "pantalla."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        base(h);
        k.absurdo(h);
        const prueba::Ejecucion e = prueba::ejecutarVexcli({q("calcular"), h.datos(), kCodigo});
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err.toStdString(), (kCodigo + q(": ") + q(k.error) + q("\n")).toStdString());
        for (const char* palabra : {"columna", "tabla", "Contador", "registro"})
            EXPECT_FALSE(e.err.contains(q(palabra))) << palabra;
    }
}

namespace {

// A sale of the declarant bought on 01-02-2018 for 10.000 and sold on
// 10-04-2024 for 13.500,55, of class `clase`, with `mas` columns.
void ganancia(const prueba::HogarPrueba& h, const char* clase, const prueba::Columnas& mas = {}) {
    prueba::Columnas c = {{q("Codigo"), kCodigo},
                          {q("Descripcion"), q("VENTA")},
                          {q("Perceptor1"), q("D-Declarante")},
                          {q("Perceptor2"), q(".")},
                          {q("Clase"), q(clase)},
                          {q("FechaAdquisicion"), q("2018-02-01")},
                          {q("FechaTransmision"), q("2024-04-10")},
                          {q("ValorAdquisicion"), importe(10000)},
                          {q("ValorTransmision"), importe(13500.55)},
                          {q("Calcular"), prueba::kSi}};
    c.insert(c.end(), mas.begin(), mas.end());
    h.fila(q("Ganancias Patrimoniales"), c);
}

prueba::Ejecucion calcularGanancia(const char* clase, const prueba::Columnas& mas = {}) {
    prueba::HogarPrueba h;
    base(h);
    ganancia(h, clase, mas);
    return calcularRechazos(h);
}

const prueba::Columnas kInmuebleEnEspana = {
    {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
    {q("ReferenciaCatastral"), q("9999999VK1234S0001AB")}};

}  // namespace

// The sale of a property is calculated from its detail, which its screen
// keeps equal to the acquisition and sale values (to the cent): a row whose
// values differ from it stops the code, instead of losing its gain, naming
// the sale, the value and the detail's fields as their screens show them.
TEST(ValoresRechazados, VentaDeInmuebleConValoresDistintosDeSuDetalle) {
    prueba::Columnas completo = kInmuebleEnEspana;
    completo.insert(completo.end(), {{q("ImporteAdqViv"), importe(9000)},
                                     {q("GastosAdqViv"), importe(1500)},
                                     {q("AmortizaAdqViv"), importe(500)},
                                     {q("ImporteTransmisionViv"), importe(13600.55)},
                                     {q("GastosTransmisionViv"), importe(100)}});
    // 9.000 + 1.500 - 500 = 10.000 and 13.600,55 - 100 = 13.500,55: calculated.
    const prueba::Ejecucion sana = calcularGanancia("2-Bienes inmuebles", completo);
    EXPECT_EQ(sana.estado, 0);
    EXPECT_EQ(sana.err, QString());

    prueba::Columnas centimo = completo;
    centimo.back().second = importe(99.99);  // 13.600,55 - 99,99 = 13.500,56
    const struct {
        const char* nombre;
        const char* clase;
        prueba::Columnas mas;
        const char* error;
    } casos[] = {
        {"inmueble sin detalle", "2-Bienes inmuebles", kInmuebleEnEspana,
         "En la transmisión «VENTA» del 10-04-2024, «Valor adquisición» del grupo «Adquisición y transmisión» de la "
         "pantalla «Ganancias y Pérdidas Patrimoniales» vale 10.000,00, diferente a la suma de valores informados del "
         "inmueble («Importe de la adquisición» + «Gastos de la adquisición» - «Amortizaciones» = 0,00), que esa "
         "pantalla no admite: corrija el valor o el detalle del inmueble."},
        {"inmueble afecto con un céntimo de diferencia", "5-Bien inmueble afecto actividad", centimo,
         "En la transmisión «VENTA» del 10-04-2024, «Valor transmisión» del grupo «Adquisición y transmisión» de la "
         "pantalla «Ganancias y Pérdidas Patrimoniales» vale 13.500,55, diferente a la suma de valores informados del "
         "inmueble («Importe de la transmisión» - «Gastos de la transmisión» = 13.500,56), que esa pantalla no "
         "admite: corrija el valor o el detalle del inmueble."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const prueba::Ejecucion e = calcularGanancia(k.clase, k.mas);
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err.toStdString(), (kCodigo + q(": ") + q(k.error) + q("\n")).toStdString());
        EXPECT_EQ(e.out, QString());
    }
}

// The agrarian asset of an objective-estimation activity (class 7) and the
// other rights on real estate (class B) are also calculated from the
// property's detail, which their screens do not keep equal to the row's
// values: the row is calculated as before, and the adviser is told which
// values were taxed (the detail left empty: 0,00 and 0,00, not the row's
// 13.500,55 and 10.000,00 of `ganancia`).
TEST(ValoresRechazados, DetalleDeInmuebleDistintoSeAvisa) {
    for (const char* clase : {"7-Bien act. agraria en E.O.", "B-Otros derechos sobre inmuebles"}) {
        SCOPED_TRACE(clase);
        const prueba::Ejecucion e = calcularGanancia(clase);
        EXPECT_EQ(e.estado, 0);
        EXPECT_EQ(e.err, kCodigo + q(": ATENCIÓN - En la transmisión «VENTA» del 10-04-2024, «Valor transmisión» "
                                     "(13.500,55) y «Valor adquisición» del grupo «Adquisición y transmisión» de la "
                                     "pantalla «Ganancias y Pérdidas Patrimoniales» (10.000,00) no coinciden con el "
                                     "detalle del inmueble: la ganancia se ha calculado con el detalle (0,00 y "
                                     "0,00).\n"));
    }
}

// A class that its list does not hold stops the code, named with the row,
// the field and the value, whatever its first character: "3-Inmuebles" was
// calculated as a gain of no class (as "Z-Otra clase"), never as the
// investment fund of "3-Fondos/Sociedades de inversión", which is calculated.
TEST(ValoresRechazados, ClaseDeGananciaFueraDeSuLista) {
    const prueba::Ejecucion fondo = calcularGanancia("3-Fondos/Sociedades de inversión");
    ASSERT_EQ(fondo.estado, 0) << fondo.err.toStdString();
    for (const char* clase : {"3-Inmuebles", "Z-Otra clase"}) {
        SCOPED_TRACE(clase);
        const prueba::Ejecucion e = calcularGanancia(clase);
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err, kCodigo + q(": En la transmisión «VENTA» del 10-04-2024, «Clase» del grupo «Elemento "
                                     "patrimonial» de la pantalla «Ganancias y Pérdidas Patrimoniales» tiene «%1», "
                                     "que no es ninguno de los valores de su lista: elija uno de los de su lista en esa "
                                     "pantalla.\n")
                                   .arg(q(clase)));
        EXPECT_EQ(e.out, QString());
    }
}

namespace {

// V1's savings of 2000 of interest at BANCO, with `columna` at `valor`.
std::function<void(const prueba::HogarPrueba&)> ahorro(const char* columna, const char* valor) {
    return [=](const prueba::HogarPrueba& h) {
        prueba::Columnas fila = {{q("Codigo"), kCodigo},
                                 {q("Entidad"), q("BANCO")},
                                 {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                 {q("Titular"), q("P-Propietario")},
                                 {q("Perceptor1"), q("D-Declarante")},
                                 {q("Perceptor2"), q(".")},
                                 {q("IngresosIntegros"), importe(2000)},
                                 {q("Calcular"), prueba::kSi}};
        for (auto& [c, v] : fila)
            if (c == q(columna)) v = q(valor);
        h.fila(q("Capital Mobiliario"), fila);
    };
}

// A second salary of V1, 10000 paid by OTRA SA, held by `perceptor`.
std::function<void(const prueba::HogarPrueba&)> otroSueldo(const char* perceptor) {
    return [=](const prueba::HogarPrueba& h) {
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), kCodigo},
                                           {q("EntidadPagadora"), q("OTRA SA")},
                                           {q("Perceptor"), q(perceptor)},
                                           {q("Ingresos"), importe(10000)},
                                           {q("Calcular"), prueba::kSi}});
    };
}

// `columna` of V1's taxpayer row, or of its employment at ACME SA, at `valor`.
std::function<void(const prueba::HogarPrueba&)> enFila(const char* fichero, const char* tabla, const char* columna,
                                                       const char* valor) {
    return [=](const prueba::HogarPrueba& h) {
        db::BaseDatos bd;
        bd.abrir(h.datos() + q(fichero));
        bd.ejecutar(q("UPDATE \"%1\" SET \"%2\" = ?").arg(q(tabla), q(columna)), {q(valor)});
    };
}

}  // namespace

// A list field the calculation reads holding a value outside its list, as
// another program or a damaged page may leave it, stops the code naming
// the row, the field and the value, as an amount out of range does. Before,
// each was calculated as something else without a stop: 2.000 of interest
// of «Clave renta» "Q-Otra" went to the general base (result 3.086,45 for
// 2.986,45) with a warning; the employment of «Titular» "Z-Nadie" was left
// out (its 30.000 gone) with a warning; «Clave titular» "X-Otro",
// «Estado civil» "X-Casado" and «Derechos de autor» "Si" (read as "No")
// without a word. A value is of its list when it is a key of the list alone
// (the new rows' "1" of «Clave renta») or a key with its own words, whatever
// its first character: a holder «3-Hijo», «9» or «9-Dividendos» of a list of
// D, C, 1 and 2, and a «Clave renta» «9-Dividendos» (key 9 is «9-Rentas
// exentas (base ahorro)») stop the code too. Before, the single employee's
// second salary of 10.000 so held was left out with a warning (box 3 30.000
// for 40.000, exit 0), the interest of a «3-Hijo» row too, and the 2.000 of
// «9-Dividendos» were taken as exempt income of the savings base (exit 0).
TEST(ValoresRechazados, ValorFueraDeSuListaDetieneElCodigo) {
    const QString ahorroEn = q("En el capital mobiliario de la entidad «BANCO», ");
    const QString trabajoEn = q("En el trabajo pagado por «ACME SA», ");
    const QString otroEn = q("En el trabajo pagado por «OTRA SA», ");
    const QString fueraDeLista = q(", que no es ninguno de los valores de su lista: elija uno de los de su lista en esa "
                                   "pantalla.");
    const struct {
        const char* nombre;
        std::function<void(const prueba::HogarPrueba&)> absurdo;
        QString error;  // "" calculated
    } casos[] = {
        {"clave de renta", ahorro("ClaseActivoRenta", "Q-Otra"),
         ahorroEn + q("«Clave renta» del grupo «Clasificación del activo» de la pantalla «Rendimientos del Capital "
                      "Mobiliario» tiene «Q-Otra»") + fueraDeLista},
        {"clave de titular", ahorro("Titular", "X-Otro"),
         ahorroEn + q("«Clave titular» del grupo «Titularidad» de la pantalla «Rendimientos del Capital Mobiliario» "
                      "tiene «X-Otro»") + fueraDeLista},
        {"titular del trabajo", enFila("VEX25.MDB", "Rendimientos Trabajo", "Perceptor", "Z-Nadie"),
         trabajoEn + q("«Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «Z-Nadie»") +
             fueraDeLista},
        {"derechos de autor", enFila("VEX25.MDB", "Rendimientos Trabajo", "DerechosAutor", "Si"),
         trabajoEn + q("«Derechos de autor» del grupo «Otros datos» de la pantalla «Rendimientos del Trabajo» tiene "
                       "«Si»") + fueraDeLista},
        {"estado civil", enFila("GEN25.MDB", "Contribuyentes", "EstadoCivil", "X-Casado"),
         q("En el declarante «LUIS MARTIN», «Estado civil» del grupo «Situación personal y familiar» de la pantalla "
           "«Entrada de Datos» tiene «X-Casado»") + fueraDeLista},
        {"titular de un hijo que su lista no tiene", ahorro("Perceptor1", "3-Hijo"),
         ahorroEn + q("«1r.Titular» del grupo «Titularidad» de la pantalla «Rendimientos del Capital Mobiliario» "
                      "tiene «3-Hijo»") + fueraDeLista},
        {"clave de renta con otras palabras", ahorro("ClaseActivoRenta", "9-Dividendos"),
         ahorroEn + q("«Clave renta» del grupo «Clasificación del activo» de la pantalla «Rendimientos del Capital "
                      "Mobiliario» tiene «9-Dividendos»") + fueraDeLista},
        {"titular «3-Hijo» del trabajo", otroSueldo("3-Hijo"),
         otroEn + q("«Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «3-Hijo»") +
             fueraDeLista},
        {"titular «9» del trabajo", otroSueldo("9"),
         otroEn + q("«Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «9»") + fueraDeLista},
        {"titular «9-Dividendos» del trabajo", otroSueldo("9-Dividendos"),
         otroEn + q("«Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «9-Dividendos»") +
             fueraDeLista},
        // Of its list: the new rows' default by its key, a key with its own
        // words, the declarant by his key.
        {"clave de renta por su clave", ahorro("ClaseActivoRenta", "1"), {}},
        {"clave de renta con sus palabras", ahorro("ClaseActivoRenta", "9-Rentas exentas (base ahorro)"), {}},
        {"titular del trabajo por su clave", otroSueldo("D"), {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        comprobarCalculo(k.absurdo, k.error, false);
    }
}

// A row's own number (Contador) beyond what a box holds (922.337.203.685.477:
// 2^63 - 1 ten-thousandths), as another program or a damaged page may leave
// it, stops the code naming the row and its screen as every other stop does,
// not the column («El importe de la columna «Contador» (...) está fuera del
// intervalo...», for an employment) nor nothing at all («Importe fuera del
// intervalo que admite el programa.», for a regional deduction). The largest
// number a box holds is calculated.
TEST(ValoresRechazados, NumeroDeFilaFueraDelIntervaloNombraLaFila) {
    const QString aviso = q("tiene como número interno de fila («Contador») %1, mayor que el que admite el programa "
                            "(922.337.203.685.477), como puede dejarlo otro programa o una página dañada de la base de "
                            "datos, y que ninguna pantalla cambia: recupere la copia de seguridad semanal de la carpeta "
                            "'Seguridad' de su directorio de datos.");
    // V1's employment, or a regional deduction of Castilla-La Mancha (V1's community).
    const auto conContador = [](const char* tabla, qint64 contador) {
        return [=](const prueba::HogarPrueba& h) {
            if (q(tabla) == q("Autonomicas07"))
                h.fila(q(tabla), {{q("Codigo"), kCodigo}, {q("Descripcion"), q("LIBROS")},
                                  {q("Perceptor1"), q("D-Declarante")}, {q("Calcular"), prueba::kSi}});
            db::BaseDatos bd;
            bd.abrir(h.datos() + q("VEX25.MDB"));
            bd.ejecutar(q("UPDATE \"%1\" SET \"Contador\" = ? WHERE \"Codigo\" = ?").arg(q(tabla)), {contador, kCodigo});
        };
    };
    const struct {
        const char* nombre;
        std::function<void(const prueba::HogarPrueba&)> absurdo;
        QString error;  // "" calculated
    } casos[] = {
        {"trabajo", conContador("Rendimientos Trabajo", 1000000000000000),
         q("El trabajo pagado por «ACME SA» de la pantalla «Rendimientos del Trabajo» ") +
             aviso.arg(q("1.000.000.000.000.000"))},
        {"deducción autonómica", conContador("Autonomicas07", 922337203685478),
         q("La deducción autonómica «LIBROS» de la pantalla «Deducciones Autonómicas» ") +
             aviso.arg(q("922.337.203.685.478"))},
        {"el mayor que cabe", conContador("Rendimientos Trabajo", 922337203685477), {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        comprobarCalculo(k.absurdo, k.error, false);
    }
}
