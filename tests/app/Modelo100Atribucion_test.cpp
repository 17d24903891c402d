// The modelo 100 documents of a partner of entities under income attribution
// that attribute capital gains and losses (each entity's gains and losses in
// its ENTIDADAR and their sums by base in the results), and of the holder
// of a copyright whose yield has a reduction of irregular yields (the
// reduced net is what the general base takes), and of a couple holding rows
// of entities together (the joint return holds both spouses' halves, each
// spouse's own return its half). Each household is calculated
// with "vexcli calcular", filed with "vexcli presentar", accepted by the
// agency's schema, and its elements carry the amounts worked out by hand
// from the rows and the stored boxes.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A row of "Ganancias Patrimoniales" of the declarant attributed by the
// entity `nif`, in which the declarant holds `porcentaje`.
void gananciaAtribuida(const prueba::HogarPrueba& h, const char* nif, double porcentaje,
                       const prueba::Columnas& columnas) {
    h.fila(q("Ganancias Patrimoniales"), prueba::con({{q("Codigo"), q("AT1")},
                                                      {q("Perceptor1"), q("D-Declarante")},
                                                      {q("Perceptor2"), q(".")},
                                                      {q("AtribucionRentas"), prueba::kSi},
                                                      {q("Nif"), q(nif)},
                                                      {q("PorcentajeParticipacion"), importe(porcentaje)},
                                                      {q("AplicaPerdidas"), prueba::kSi},
                                                      {q("Calcular"), prueba::kSi}},
                                                     columnas));
}

// The document of `codigo`, whose filer is `nif`, as "vexcli presentar"
// writes it, once the run succeeds and the schema accepts it ("" when none).
QString presentado(const prueba::HogarPrueba& h, const char* codigo, const char* nif) {
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q(codigo)}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString());
    return prueba::documento100(salida, nif);
}

// A married couple filing jointly: the declarant `nif` of `codigo` and his
// wife `nifConyuge`.
void matrimonioConjunto(const prueba::HogarPrueba& h, const char* codigo, const char* nif, const char* nifConyuge) {
    h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, nif, {{q("EstadoCivil"), q("C-Casado")},
                                                                    {q("TributacionIRPF"), q("C-Conjunta")}}));
    h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Cónyuge")}, {q("Nif"), q(nifConyuge)},
                             {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")}, {q("Sexo"), q("M-Mujer")},
                             {q("FechaNacimiento"), q("1972-03-04")}, {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)}, {q("Calcular"), prueba::kSi}});
}

// AT1, an employee (30000, 4000 withheld), partner of two entities:
//   - E12121212 (50 %): other gains of 2000 and other losses of 600 of the
//     general base, and listed shares bought in 2018 for 6000 and sold in
//     2024 for 10000;
//   - E56565656 (100 %): listed shares bought in 2019 for 4500 and sold in
//     2024 for 3000.
// The first entity takes the return's own block of the page, the second a
// line of its sheet.
TEST(Modelo100Atribucion, GananciasYPerdidasDeLasEntidades) {
    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"), prueba::contribuyente("AT1", "40404040D", {}));
    prueba::trabajo(h, "AT1", "D-Declarante", 30000, 4000);
    gananciaAtribuida(h, "E12121212", 50, {{q("OtrasGanancias"), importe(2000)}, {q("OtrasPerdidas"), importe(600)}});
    const char* cotizadas = "1-Acciones con cotización Ley 24/98";
    gananciaAtribuida(h, "E12121212", 50, {{q("Clase"), q(cotizadas)},
                                           {q("ValorAdquisicion"), importe(6000)},
                                           {q("ValorTransmision"), importe(10000)},
                                           {q("FechaAdquisicion"), q("2018-02-01")},
                                           {q("FechaTransmision"), q("2024-04-10")}});
    gananciaAtribuida(h, "E56565656", 100, {{q("Clase"), q(cotizadas)},
                                            {q("ValorAdquisicion"), importe(4500)},
                                            {q("ValorTransmision"), importe(3000)},
                                            {q("FechaAdquisicion"), q("2019-05-06")},
                                            {q("FechaTransmision"), q("2024-09-10")}});
    const prueba::SalidaCalculo calculo = h.calcular({q("AT1")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();

    const QString xml = presentado(h, "AT1", "40404040D");
    ASSERT_FALSE(xml.isEmpty());

    // Each entity's items, its share of the row: the first one's other
    // gains 2000 x 50 % = 1000 [1584] and losses 600 x 50 % = 300 [1585],
    // its shares' gain (10000 - 6000) x 50 % = 2000 [1586], not reduced
    // (bought after 1994) and imputed whole to 2024 [1594], [1595]; the
    // second one's loss 4500 - 3000 = 1500 [1596].
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1NIFAR")), QStringList({q("E12121212"), q("E56565656")}));
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1PCT")), QStringList({q("50.00"), q("100.00")}));
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1EK")), QStringList{q("1000.00")});
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1EL")), QStringList{q("300.00")});
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1GAN")), QStringList{q("2000.00")});
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1RED")), QStringList{q("2000.00")});
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1EM")), QStringList{q("2000.00")});
    EXPECT_EQ(prueba::ContenidosXML(xml, q("F1EN")), QStringList{q("1500.00")});

    // The sums of the results, each over both entities, equal to the boxes
    // the mapping table names: [1606] box 413, [1607] box 799, [1608] box
    // 800, [1609] box 801.
    const struct {
        const char* elemento;
        int casilla;
        const char* importe;
    } sumas[] = {{"F1GG", 413, "1000.00"}, {"F1PG", 799, "300.00"}, {"F1GAH", 800, "2000.00"}, {"F1PAH", 801, "1500.00"}};
    for (const auto& k : sumas) {
        EXPECT_EQ(presentacion::LeerValorXML(xml, q(k.elemento)), q(k.importe)) << k.elemento;
        EXPECT_EQ(calculo.casilla(q("AT1"), q("A_"), k.casilla), q(k.importe)) << k.casilla;
    }
    // The general base's gains balance [0420]: 1000 - 300.
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("GPGRALH")), q("700.00"));
}

// AT2, an employee (30000, 4000 withheld: 28000 net after the 2000 of other
// expenses) who inherited a copyright and assigned it for five years: 5000
// gross, 1000 of expenses typed, which art. 26.1 LIRPF does not admit for
// intellectual property of another author (left out, with a warning), and a
// reduction of 1200 of a yield generated over more than two years, within
// 30 % of the net 5000 (art. 26.2: 1500). The line's reduced net [0056] is
// 5000 - 1200 = 3800, with no expenses [0053], the sum of the reduced nets
// [0060] the same, and the balance of yields of the general base [0432]
// 28000 + 3800 = 31800.
TEST(Modelo100Atribucion, RendimientoGeneralConReduccion) {
    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"), prueba::contribuyente("AT2", "41414141L", {}));
    prueba::trabajo(h, "AT2", "D-Declarante", 30000, 4000);
    h.fila(q("Capital Mobiliario"), {{q("Codigo"), q("AT2")},
                                     {q("ClaseActivoRenta"), q("D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)")},
                                     {q("Perceptor1"), q("D-Declarante")},
                                     {q("Perceptor2"), q(".")},
                                     {q("Titular"), q("P-Propietario")},
                                     {q("IngresosIntegros"), importe(5000)},
                                     {q("OtrosGastos"), importe(1000)},
                                     {q("ImporteReduccion"), importe(1200)},
                                     {q("Calcular"), prueba::kSi}});
    const prueba::SalidaCalculo calculo = h.calcular({q("AT2")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    EXPECT_EQ(calculo.casilla(q("AT2"), q("A_"), 12), q("3800.00"));
    EXPECT_EQ(calculo.casilla(q("AT2"), q("A_"), 65), q("31800.00"));
    EXPECT_TRUE(calculo.errores.contains(q("AT2: ATENCIÓN - En el capital mobiliario sin entidad, «Otros gastos» del "
                                           "grupo «Ingresos Íntegros» de la pantalla «Rendimientos del Capital "
                                           "Mobiliario» (1.000,00) no se ha restado")))
        << calculo.errores.toStdString();

    const QString xml = presentado(h, "AT2", "41414141L");
    ASSERT_FALSE(xml.isEmpty());
    const struct {
        const char* elemento;
        const char* importe;
    } casos[] = {{"B2II", "5000.00"},  {"B2GD", ""},            {"B2RN", "5000.00"},    {"B2RED", "1200.00"},
                 {"B2RNR", "3800.00"}, {"SUMB2RNR", "3800.00"}, {"SUMARDTO", "31800.00"}};
    for (const auto& k : casos) EXPECT_EQ(presentacion::LeerValorXML(xml, q(k.elemento)), q(k.importe)) << k.elemento;
}

}  // namespace

// AT3, a couple filing jointly. The declarant lets movable property (1000
// gross, 50 of administration and 30 of other expenses: net 920) and, not
// being its author, assigns a copyright (2000 gross and 200 of reduction of
// irregular yields: net 2000, reduced 1800; the 100 of administration
// expenses typed are left out, art. 26.1 LIRPF admitting none for it); the
// spouse has other yields of the general base (3000 gross; the 70 of
// administration expenses typed left out the same way: 3000). Each person's
// line carries every expense its net subtracts [0053] (the declarant's 80,
// none for the spouse), so that its reduced net [0056] is
// [0052] - [0053] - [0055] and the lines add up to the sum [0060]:
// 2720 + 3000 = 5720.
TEST(Modelo100Atribucion, GastosDeLosRendimientosGenerales) {
    prueba::HogarPrueba h;
    matrimonioConjunto(h, "AT3", "42424242Y", "43434343Q");
    const struct {
        const char* perceptor;
        const char* clase;
        double ingresos, administracion, otros, reduccion;
    } filas[] = {
        {"D-Declarante", "B-Rdtos. de arrendamiento de bienes muebles (B. General)", 1000, 50, 30, 0},
        {"D-Declarante", "D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)", 2000, 100, 0, 200},
        {"C-Cónyuge", "5-Otros rendimientos del capital mobiliario (B. General)", 3000, 70, 0, 0},
    };
    for (const auto& f : filas)
        h.fila(q("Capital Mobiliario"), {{q("Codigo"), q("AT3")},
                                         {q("ClaseActivoRenta"), q(f.clase)},
                                         {q("Perceptor1"), q(f.perceptor)},
                                         {q("Perceptor2"), q(".")},
                                         {q("Titular"), q("P-Propietario")},
                                         {q("IngresosIntegros"), importe(f.ingresos)},
                                         {q("GastosAdministracion"), importe(f.administracion)},
                                         {q("OtrosGastos"), importe(f.otros)},
                                         {q("ImporteReduccion"), importe(f.reduccion)},
                                         {q("Calcular"), prueba::kSi}});
    const prueba::SalidaCalculo calculo = h.calcular({q("AT3")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    // The calculation keeps the other expenses alone in box 118.
    EXPECT_EQ(calculo.casilla(q("AT3"), q("A_"), 118), q("30.00"));

    const QString xml = presentado(h, "AT3", "42424242Y");
    ASSERT_FALSE(xml.isEmpty());
    const struct {
        const char* elemento;
        QStringList valores;  // the declarant's line, then the spouse's
    } casos[] = {{"B2II", {q("3000.00"), q("3000.00")}}, {"B2GD", {q("80.00")}},
                 {"B2RN", {q("2920.00"), q("3000.00")}}, {"B2RED", {q("200.00")}},
                 {"B2RNR", {q("2720.00"), q("3000.00")}}, {"SUMB2RNR", {q("5720.00")}}};
    for (const auto& k : casos) EXPECT_EQ(prueba::ContenidosXML(xml, q(k.elemento)), k.valores) << k.elemento;
}

// AT4, a couple filing jointly, both holders of four rows attributed by
// entities in which they hold 50 %, in halves as a married couple's common
// goods (Manual práctico de Renta 2024, Parte 1, p. 291 for real estate and
// p. 356 for movable capital); the joint return taxes both halves together
// (p. 161), and each spouse's own return its half, the members applying
// the reductions themselves (p. 933). Each spouse's half rounds its amounts
// so that the two add up to the joint return's:
//   - interest of 1.000,03 with 190,02 withheld (savings base): the joint
//     return 500,02 [F1ED] (500,015) and 95,01 [F1EO]; the declarant
//     250,01 (250,0075) and 47,51 (47,505), the spouse the rest, 250,01
//     and 47,50;
//   - other yields of 3.000,05 of the general base with 600,06 of
//     reduction of irregular yields (within 30 % of the net, art. 26.2):
//     the joint return 1.500,03 [F1EA] less 300,03 [F1EBR], 1.200,00
//     [F1EC]; the declarant 750,01 less 150,02, 599,99, the spouse 750,02
//     less 150,01, 600,01;
//   - a dwelling let on a contract of 2022 whose net of 10.000,02 the entity
//     attributes with 500,03 withheld, reduced 60 % (p. 283): the joint
//     return 10.000,02 [F1EE] less 6.000,01 [F1EFR] (6.000,012), 4.000,01
//     [F1EG], 500,03 [F1EP]; each spouse 5.000,01, the declarant less
//     3.000,01 (3.000,006), 2.000,00, and 250,02, the spouse less the rest
//     3.000,00, 2.000,01, and 250,01;
//   - premises let whose net of 3.000,03 an entity not named attributes (an
//     ordinary rental of that net): 3.000,03 in the joint return, 1.500,02
//     and 1.500,01 in the spouses' own.
TEST(Modelo100Atribucion, FilasDeAmbosConyuges) {
    prueba::HogarPrueba h;
    matrimonioConjunto(h, "AT4", "44444444A", "45454545J");
    const prueba::Columnas ambos = {{q("Codigo"), q("AT4")},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q("C-Cónyuge")},
                                    {q("Titular"), q("P-Propietario")},
                                    {q("Calcular"), prueba::kSi}};
    h.fila(q("Capital Mobiliario"), prueba::con(ambos, {{q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                                        {q("Nif"), q("E55566677")},
                                                        {q("PorcentajeParticipacion"), importe(50)},
                                                        {q("IngresosIntegros"), importe(1000.03)},
                                                        {q("Retencion"), importe(190.02)}}));
    h.fila(q("Capital Mobiliario"),
           prueba::con(ambos, {{q("ClaseActivoRenta"), q("5-Otros rendimientos del capital mobiliario (B. General)")},
                               {q("Nif"), q("E11122233")},
                               {q("PorcentajeParticipacion"), importe(50)},
                               {q("IngresosIntegros"), importe(3000.05)},
                               {q("ImporteReduccion"), importe(600.06)}}));
    const prueba::Columnas inmueble = {
        {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
        {q("ReferenciaCatastral"), q("3333333VK1234S0001JK")},
        {q("Nif"), q("12345678Z")},
        {q("FechaContrato1"), q("2022-03-01")},
        {q("PorcentajeAtribucion"), importe(50)}};
    h.fila(q("Capital Inmobiliario"),
           prueba::con(prueba::con(ambos, inmueble), {{q("TipoInmueble"), q("VA-Vivienda arrendada (con reducción)")},
                                                      {q("NifAtribucion"), q("E99887766")},
                                                      {q("NetoAtribucion"), importe(10000.02)},
                                                      {q("RetencionesAtribucion"), importe(500.03)}}));
    h.fila(q("Capital Inmobiliario"),
           prueba::con(prueba::con(ambos, inmueble), {{q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                                      {q("ReferenciaCatastral"), q("4444444VK1234S0001JK")},
                                                      {q("NetoAtribucion"), importe(3000.03)}}));
    const prueba::SalidaCalculo calculo = h.calcular({q("AT4")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    // Box by box: the savings yield 130 and its withholding 802, the general
    // one 19, the property's reduced net 35, its reductions 779 and its
    // withholding 680, the ordinary rental's net 8.
    EXPECT_EQ(calculo.distintas(q("AT4"), {{"__", 130, "500.02"},  {"A_", 130, "250.01"},  {"B_", 130, "250.01"},
                                           {"__", 802, "95.01"},   {"A_", 802, "47.51"},   {"B_", 802, "47.50"},
                                           {"__", 19, "1200.00"},  {"A_", 19, "599.99"},   {"B_", 19, "600.01"},
                                           {"__", 35, "4000.01"},  {"A_", 35, "2000.00"},  {"B_", 35, "2000.01"},
                                           {"__", 779, "6000.01"}, {"A_", 779, "3000.01"}, {"B_", 779, "3000.00"},
                                           {"__", 680, "500.03"},  {"A_", 680, "250.02"},  {"B_", 680, "250.01"},
                                           {"__", 8, "3000.03"},   {"A_", 8, "1500.02"},   {"B_", 8, "1500.01"}}),
              QStringList());

    const QString xml = presentado(h, "AT4", "44444444A");
    ASSERT_FALSE(xml.isEmpty());
    // Each entity's items once, and the sums of the results [F1CMG],
    // [F1CMAH] and [F1CIM] over them.
    const struct {
        const char* elemento;
        const char* importe;
    } casos[] = {{"F1ED", "500.02"},   {"F1EO", "95.01"},    {"F1EA", "1500.03"},  {"F1EBR", "300.03"},
                 {"F1EC", "1200.00"},  {"F1EE", "10000.02"}, {"F1EFR", "6000.01"}, {"F1EG", "4000.01"},
                 {"F1EP", "500.03"},   {"F1CMG", "1200.00"}, {"F1CMAH", "500.02"}, {"F1CIM", "4000.01"}};
    for (const auto& k : casos)
        EXPECT_EQ(prueba::ContenidosXML(xml, q(k.elemento)), QStringList{q(k.importe)}) << k.elemento;
}
