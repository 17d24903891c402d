// The deductions of the modelo 100 document beyond the dwelling and
// donations: new companies, energy-efficiency works, the sale of corporal
// goods produced in the Illes Balears, international double taxation, the
// deductions lost of earlier years with their interest, the Balearic birth
// deduction with its payment in advance, the months of the family
// deductions, the detail that goes with the communities' deductions and
// the landlords of their rent deductions (annex B.9). Each household is calculated and filed with vexcli, the document is
// checked against the agency's schema (libxml2, the checked copy), and each
// element carries the stored box and the value worked out by hand.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "HogarRegional.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// An employee (30000, 4000 withheld) of `comunidad`, single, filing alone:
// the net yield is 30000 - 2000 = 28000 and so is the general liquidable
// base; the state scale of 2024 gives 3282.75 - 527.25 = 2755.50 on it.
void empleadoDeducciones(const prueba::HogarPrueba& h, const char* codigo, const char* nif, const char* comunidad,
              const prueba::Columnas& mas = {}) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("Nif"), q(nif)},
                          {q("Apellido1"), q("Vidal")},
                          {q("Nombre"), q("Marta")},
                          {q("Sexo"), q("M-Mujer")},
                          {q("FechaNacimiento"), q("1980-02-11")},
                          {q("EstadoCivil"), q("S-Soltero")},
                          {q("ComunidadAutonoma"), q(comunidad)},
                          {q("TributacionIRPF"), q("I-Individual")}};
    c.insert(c.end(), mas.begin(), mas.end());
    h.fila(q("Contribuyentes"), c);
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(30000)},
                                       {q("Retencion"), importe(4000)},
                                       {q("Calcular"), prueba::kSi}});
}

void anotarDeduccion(const prueba::HogarPrueba& h, const char* codigo, const char* clase, const prueba::Columnas& mas) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("ClaseDeduccion"), q(clase)},
                          {q("Perceptor1"), q("D-Declarante")},
                          {q("Perceptor2"), q(".")},
                          {q("Calcular"), prueba::kSi}};
    c.insert(c.end(), mas.begin(), mas.end());
    h.fila(q("Deducciones Cuota"), c);
}

// A deduction lost of `ejercicio`, with its late-payment interest.
void perdida(const prueba::HogarPrueba& h, const char* codigo, int ejercicio, double estatal, double interes,
             double autonomica, double interesAutonomica, const prueba::Columnas& mas = {}) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("Perceptor1"), q("D-Declarante")},
                          {q("Ejercicio"), importe(ejercicio)},
                          {q("DeduccionesIndebidasEstatal"), importe(estatal)},
                          {q("InteresesDemoraEstatal"), importe(interes)},
                          {q("DeduccionesIndebidasAut"), importe(autonomica)},
                          {q("InteresesDemoraAut"), importe(interesAutonomica)},
                          {q("Calcular"), prueba::kSi}};
    c.insert(c.end(), mas.begin(), mas.end());
    h.fila(q("Importes Pendientes"), c);
}

// A child born in 2024, the first, and the advance of the Balearic birth
// deduction received.
void nacimientoBaleares(const prueba::HogarPrueba& h, const char* codigo, double abono) {
    h.fila(q("Autonomicas04"), {{q("Codigo"), q(codigo)},
                                {q("HijosNacidosEjercicioBaleares"), importe(1)},
                                {q("OrdenHijosBaleares"), importe(1)},
                                {q("AbonoAnticipadoBaleares"), importe(abono)},
                                {q("Perceptor1"), q("D-Declarante")},
                                {q("Perceptor2"), q(".")},
                                {q("Calcular"), prueba::kSi}});
}

// A child of the declarant living with her.
void hijo(const prueba::HogarPrueba& h, const char* codigo, const char* nacimiento, const prueba::Columnas& mas) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("Parentesco"), q("Hijo/a")},
                          {q("Nombre"), q("Alba")},
                          {q("Sexo"), q("M-Mujer")},
                          {q("FechaNacimiento"), q(nacimiento)},
                          {q("Perceptor"), q("D-Declarante")},
                          {q("ImprimeRenta"), q(".")},
                          {q("RentasAnuales"), importe(0)},
                          {q("Calcular"), prueba::kSi}};
    c.insert(c.end(), mas.begin(), mas.end());
    h.fila(q("MiembrosUF"), c);
}

// The households of this file:
//   D1 an employee of Castilla-La Mancha with 2000 invested in a new company,
//      6000 of works that lower the heating demand, 7000 of yields of the
//      sale of goods produced in the Illes Balears, 50 of tax paid abroad on
//      1000 of her salary, and deductions lost of 2020 (refunds for a floor
//      clause) and of 1995;
//   D2 an employee of the Illes Balears whose first child was born in 2024,
//      with 300 of the birth deduction received in advance;
//   D3 the same with 1000 received in advance, more than the deduction;
//   D4 a single mother (30000) of Castilla-La Mancha with a daughter aged
//      nine and a baby born in April 2024, registered with Social Security at
//      the birth, with 600 of nursery from April to September;
//   D5 a single mother (30000) of Castilla-La Mancha, a large family of the
//      general category with four children, one above the minimum (600 of
//      increase);
//   D6 a mother (30000) of Castilla-La Mancha with a baby born in April 2024
//      whose Social Security contributions were typed month by month: none
//      from January to March, 250.50 each month from April;
//   D7 an employee (30000) of the Illes Balears who moved to Menorca for work
//      and rents a flat of a landlord resident in France (1200), and paid
//      2000 to a carer (NIF 43434343Q) of her own;
//   D8 an employee (30000) of the Comunitat Valenciana who paid 1000 of the
//      Social Security of a domestic employee (NIF 38383838N), rents a flat
//      for her work in another town of a landlord resident in Portugal
//      (3000) and paid 2000 for works on her dwelling (NIF 39393939E);
//   D9 an employee (30000) of Cantabria with 1000 of works on her dwelling
//      (NIF 45454545J);
//   D10 an employee (30000) of Castilla y León with a son aged two, who paid
//      500 of the Social Security of a domestic employee (NIF 46464646T);
//   D11 an employee (30000) of Canarias born in 1950 who rents her dwelling
//      (a reference typed) and a garage flat (none), and paid 500 of the
//      Social Security of a domestic employee (NIF 47474747X);
//   D12 an employee (30000) of Madrid with a son aged one in the care of an
//      employee (contribution account 28123456789) and a donation of 1000;
//   D13 an employee (30000) of Murcia with a son aged one in the care of an
//      employee (contribution account 30123456789) and a donation of 1000;
//   D14 an employee (30000) of Cataluña paying the interest (300) of a loan
//      for a master's degree (PR-2019-77) and a donation of 100 for the
//      Catalan language;
//   D15 the employee of D1 with 7002 of yields of the sale of goods produced
//      in the Illes Balears and nothing else: a bonus of an odd cent.
struct HogaresDeducciones {
    const QStringList codigos = {q("D1"), q("D2"), q("D3"), q("D4"),  q("D5"), q("D6"),
                                 q("D7"), q("D8"), q("D9"), q("D10"), q("D11"), q("D12"), q("D13"), q("D14"),
                                 q("D15")};
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;
    QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';

    HogaresDeducciones() {
        empleadoDeducciones(h, "D1", "31313131B", "07");
        anotarDeduccion(h, "D1", "H-Empresas de nueva/reciente creación", {{q("ImporteGasto"), importe(2000)}});
        anotarDeduccion(h, "D1", "O-Obras de mejora (reducción demanda de calefacción/refrigeración)",
                  {{q("ImporteObras"), importe(6000)},
                   {q("SituacionClaveObras"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")}});
        anotarDeduccion(h, "D1", "I-Venta de bienes corporales Illes Balears", {{q("ImporteGasto"), importe(7000)}});
        anotarDeduccion(h, "D1", "T-Doble imposición internacional",
                  {{q("ImporteExtranjeroGeneral"), importe(50)},
                   {q("RendimientoGeneral"), importe(1000)},
                   {q("TipoBaseGeneral"), q("T-Trabajo")}});
        perdida(h, "D1", 2020, 400, 30, 100, 10,
                {{q("ClausulaSueloGeneral"), prueba::kSi}, {q("ClausulaSueloAutonomica"), prueba::kSi}});
        perdida(h, "D1", 1995, 50, 5, 0, 0);
        empleadoDeducciones(h, "D15", "45045045M", "07");
        anotarDeduccion(h, "D15", "I-Venta de bienes corporales Illes Balears", {{q("ImporteGasto"), importe(7002)}});

        empleadoDeducciones(h, "D2", "32323232K", "04");
        nacimientoBaleares(h, "D2", 300);
        empleadoDeducciones(h, "D3", "33434343W", "04");
        nacimientoBaleares(h, "D3", 1000);

        empleadoDeducciones(h, "D4", "34343434H", "07");
        hijo(h, "D4", "2015-03-01", {});
        prueba::Columnas bebe = {{q("MesesMaternidad"), importe(9)},
                                 {q("AplicaMaternidad"), q("D-Declarante")},
                                 {q("AltaSegSoc"), importe(1)},
                                 {q("GuarderiasMaternidad"), importe(600)},
                                 {q("MesesGuarderia"), importe(6)}};
        for (int m = 4; m <= 9; ++m) bebe.emplace_back(QStringLiteral("MesGuarderia%1").arg(m, 2, 10, QLatin1Char('0')), importe(1));
        hijo(h, "D4", "2024-04-10", bebe);
        empleadoDeducciones(h, "D5", "35353535M", "07",
                 {{q("NumeroFamiliaNumerosa"), q("45/000123")},
                  {q("CategoriaFamiliaNumerosa"), q("G-General")},
                  {q("ExcesoFamiliaNumerosa"), importe(600)},
                  {q("HijosExcedenFamNum"), importe(1)}});
        for (const char* nacimiento : {"2010-03-01", "2012-05-01", "2014-09-01", "2017-11-01"})
            hijo(h, "D5", nacimiento, {});
        empleadoDeducciones(h, "D6", "36363636S", "07");
        hijo(h, "D6", "2024-04-20",
             {{q("MesesMaternidad"), importe(9)}, {q("AplicaMaternidad"), q("D-Declarante")}, {q("AltaSegSoc"), importe(1)}});
        prueba::Columnas cotizaciones = {
            {q("Codigo"), q("D6")}, {q("NifDeclarante"), q("36363636S")}, {q("MesesCompletosDec"), q("No")}};
        for (int m = 4; m <= 12; ++m)
            cotizaciones.emplace_back(QStringLiteral("ImporteDec%1").arg(m, 2, 10, QLatin1Char('0')), importe(250.5));
        h.fila(q("Cotizaciones"), cotizaciones);
        const struct {
            const char* codigo;
            const char* nif;
            const char* comunidad;
            const char* tabla;
            std::vector<prueba::Columnas> filas;
        } detalle[] = {
            {"D7", "37373737W", "04", "Autonomicas04",
             {{{q("AlquilerTrasladoBaleares"), importe(1200)}, {q("NifPaisResidencia"), q("FR12345678901")}},
              {{q("GastoMayores65Baleares"), importe(2000)},
               {q("PerceptorMayores65Baleares"), q("1-Propio contribuyente")},
               {q("Nif"), q("43434343Q")}}}},
            {"D8", "38838838A", "17", "Autonomicas17",
             {{{q("ImporteSSValencia"), importe(1000)}, {q("Nif"), q("38383838N")}},
              {{q("AlquilerViviendaActividadValencia"), importe(3000)}, {q("NifPaisResidencia"), q("PT123456789")}},
              {{q("ObrasMejoraEjercicioValencia"), importe(2000)}, {q("Nif"), q("39393939E")}}}},
            {"D9", "39939939W", "06", "Autonomicas06", {{{q("ObrasMejoraCantabria"), importe(1000)}, {q("Nif"), q("45454545J")}}}},
            {"D10", "40040040F", "08", "Autonomicas08", {{{q("CuotasSSLeon"), importe(500)}, {q("Nif"), q("46464646T")}}}},
            {"D11", "41041041W", "05", "Autonomicas05",
             {{{q("AlquilerCanarias"), importe(3000)}, {q("RefCatastralCanarias"), q("1234567CS1234S0001AB")}},
              {{q("AlquilerCanarias"), importe(1000)}},
              {{q("CuotasSSCanarias"), importe(500)}, {q("Nif"), q("47474747X")}}}},
            {"D12", "42042042C", "12", "Autonomicas12",
             {{{q("CuidadoHijosMenoresMadrid"), importe(2000)}, {q("CCCotizacionMadrid"), q("28123456789")}},
              {{q("DonativosClubsMadrid"), importe(1000)}}}},
            {"D13", "43043043S", "13", "Autonomicas13",
             {{{q("ConciliacionMurcia"), importe(2000)}, {q("CuentaCotizacionMurcia"), q("30123456789")}},
              {{q("DonacionesMurcia"), importe(1000)}}}},
            {"D14", "44044044X", "09", "Autonomicas09",
             {{{q("PrestamosCatalunya"), importe(300)}, {q("IdPrestamoCatalunya"), q("PR-2019-77")}},
              {{q("DonacionLenguaCatalana"), importe(100)}}}},
        };
        for (const auto& d : detalle) {
            empleadoDeducciones(h, d.codigo, d.nif, d.comunidad,
                     d.comunidad == std::string("05") ? prueba::Columnas{{q("FechaNacimiento"), q("1950-01-01")}}
                                                      : prueba::Columnas{});
            for (const prueba::Columnas& fila : d.filas) {
                prueba::Columnas c = {{q("Codigo"), q(d.codigo)},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("Calcular"), prueba::kSi}};
                c.insert(c.end(), fila.begin(), fila.end());
                h.fila(q(d.tabla), c);
            }
        }
        for (const auto& [codigo, nacimiento] :
             {std::pair{"D10", "2022-06-01"}, std::pair{"D12", "2023-05-01"}, std::pair{"D13", "2023-05-01"}})
            hijo(h, codigo, nacimiento, {});
        calculo = h.calcular(codigos);
    }

    prueba::Ejecucion presentar() const { return prueba::presentar100(h.datos(), codigos, salida); }
    QString documento(const char* nif) const { return prueba::documento100(salida, nif); }
};

using prueba::errorEsquema;

// The households calculated and filed once for the tests of this file.
const HogaresDeducciones& hogaresDeducciones() {
    static const HogaresDeducciones c;
    return c;
}

using prueba::comprobarElementos;

void presentadosDeducciones(const HogaresDeducciones& c) {
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    static const prueba::Ejecucion s = c.presentar();
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
}

TEST(Modelo100Deducciones, DeduccionesDeLaCuota) {
    const HogaresDeducciones& c = hogaresDeducciones();
    ASSERT_NO_FATAL_FAILURE(presentadosDeducciones(c));

    comprobarElementos(c, "D1", "31313131B",
              {// New companies: half of the 2000 invested (at most 100000), state only.
               {"DED0E", 71, "1000.00"},
               // Works of class O: 6000 held to 5000, at 20 %; no residential works carried.
               {"DED10E", 2899, "1000.00"},
               // Goods of the Illes Balears: the quotas of the general base
               // (2755.50 + 2755.50, Castilla-La Mancha's scale being the state's)
               // over the yields 28000 times the 7000 of these sales is 1377.75;
               // at 10 % (no staff increase) 137.78, half state and half regional.
               {"DED12E", 3338, "68.89"},
               {"DED12A", 3339, "68.89"},
               // Tax paid abroad: the 50 paid, below the average rate (about 12 %)
               // on the 933.33 of the base that the 1000 of salary stands for.
               {"CLDED1", 85, "50.00"},
               // The data behind them, as typed: the Balearic sales' yields and
               // the salary abroad with its tax (the first general item).
               {"IMPBICOBA", 3336, "7000.00"},
               {"RTEXVRBG1", 2065, "1000.00"},
               {"IEXGVRBG1", 2064, "50.00"},
               // Lost in 2020: 400 and its interest 30 split in halves (200 and
               // 15 each part); the regional deductions 100 and 10 whole.
               {"DED97E", 86, "200.00"},
               {"INT97E", 87, "15.00"},
               {"DED97A", 1224, "200.00"},
               {"INT97A", 1225, "15.00"},
               {"DED98A", 1226, "100.00"},
               {"INT98A", 1227, "10.00"},
               // Lost in 1995, before the regional part existed: 50 and 5, state.
               {"DED96", 1222, "50.00"},
               {"INT96E", 1223, "5.00"},
               // None of these: no business-investment or Canary Islands rows.
               {"DEDEMPR", 501, ""},
               {"DED4E", 1112, ""},
               {"DED5E", 75, ""},
               {"DED6E", 73, ""},
               {"CLDED3", 1230, ""},
               {"CLDED4", 498, ""}});
    // An odd cent: 5511 x 7002 / 28000 = 1378,14 at 10 % is 137,81, whose
    // halves are 68,905. The state's is rounded to 68,91 and the
    // community's is the 68,90 left, so that [0508] + [0509] is the bonus;
    // the net quotas 2755,50 less each half, 2686,59 and 2686,60, add up
    // to [0587] 5373,19 = [0585] + [0586] (the agency's dictionary).
    comprobarElementos(c, "D15", "45045045M",
                       {{"DED12E", 3338, "68.91"},
                        {"DED12A", 3339, "68.90"},
                        {"CLEIN", 1228, "2686.59"},
                        {"CLAIN", 1229, "2686.60"},
                        {"CLIQT", 84, "5373.19"}});

    // Both parts lost in 2020 come from refunds for a floor clause: boxes 895
    // and 896 hold 1, the elements are the form's marks.
    const QString d1 = c.documento("31313131B");
    for (const auto& [elemento, casilla] : {std::pair{"SUELOE", 895}, std::pair{"SUELOA", 896}}) {
        EXPECT_EQ(c.calculo.casilla(q("D1"), q("A_"), casilla), q("1.00")) << elemento;
        EXPECT_EQ(presentacion::LeerValorXML(d1, q(elemento)), q("1")) << elemento;
    }

    // The birth deduction of the Illes Balears: 800 for the first child. With
    // 300 received in advance the community's sum holds 800 - 300 = 500, as
    // the form adds [1718] - [1719]; nothing is paid back.
    comprobarElementos(c, "D2", "32323232K",
              {{"IB22", 3012, "800.00"}, {"PAGOIB22", 3013, "300.00"}, {"DEDAUTIB22", 3010, ""},
               {"DEDAUTIB", 1479, "500.00"}, {"SUMADEDAUT", 188, "500.00"}});
    // With 1000 in advance the 200 above the deduction is paid back ([0504])
    // and the community's sum is 0 (800 - 1000 + 200): the page still files
    // the deduction and the advance.
    comprobarElementos(c, "D3", "33434343W",
              {{"IB22", 3012, "800.00"}, {"PAGOIB22", 3013, "1000.00"}, {"DEDAUTIB22", 3010, "200.00"},
               {"DEDAUTIB", 1479, ""}});
}

// The detail that goes with the communities' deductions, from the rows the
// boxes point at (by Contador) or the NIFs they keep (as keys).
TEST(Modelo100Deducciones, DetalleDeLasComunidades) {
    const HogaresDeducciones& c = hogaresDeducciones();
    ASSERT_NO_FATAL_FAILURE(presentadosDeducciones(c));
    for (const char* nif : {"37373737W", "38838838A", "39939939W", "40040040F", "41041041W", "42042042C", "43043043S",
                            "44044044X"})
        EXPECT_EQ(errorEsquema(c.salida + q(nif) + q("0.xml")), QString()) << nif;

    // The detail of D7's Balearic deductions, from the rows the boxes point
    // at: the landlord abroad by the identity typed for him, with the mark of
    // a NIF of another country; the carer by her NIF, as the first of the
    // persons cared for or their carers.
    const QString d7 = c.documento("37373737W");
    ASSERT_FALSE(d7.isEmpty());
    EXPECT_EQ(presentacion::LeerValorXML(d7, q("NIFIB14")), q("FR12345678901"));
    EXPECT_EQ(presentacion::LeerValorXML(d7, q("NONIFIB14")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(d7, q("NIF1IB30")), q("43434343Q"));
    EXPECT_EQ(presentacion::LeerValorXML(d7, q("NIF2IB30")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(d7, q("NIFIB24")), QString());

    // D8: the domestic employee, the landlord abroad with his mark, and the
    // maker of the works of the year; no works of earlier years.
    const QString d8 = c.documento("38838838A");
    ASSERT_FALSE(d8.isEmpty());
    EXPECT_EQ(presentacion::LeerValorXML(d8, q("NIFVA9")), q("38383838N"));
    EXPECT_EQ(presentacion::LeerValorXML(d8, q("NIFVA15")), q("PT123456789"));
    EXPECT_EQ(presentacion::LeerValorXML(d8, q("NONIFVA15")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(d8, q("NIFVAL26B")), q("39393939E"));
    EXPECT_EQ(presentacion::LeerValorXML(d8, q("NIFVAL3")), QString());
    // D9 and D10: the maker of the works, the domestic employee.
    EXPECT_EQ(presentacion::LeerValorXML(c.documento("39939939W"), q("NIFCANT3")), q("45454545J"));
    EXPECT_EQ(presentacion::LeerValorXML(c.documento("40040040F"), q("NIFEHO")), q("46464646T"));

    // D11: the first rented dwelling by its reference, the second marked as
    // having none; the domestic employee.
    const QString d11 = c.documento("41041041W");
    ASSERT_FALSE(d11.isEmpty());
    EXPECT_EQ(presentacion::LeerValorXML(d11, q("RCCAN1")), q("1234567CS1234S0001AB"));
    EXPECT_EQ(presentacion::LeerValorXML(d11, q("RCNO1")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(d11, q("RCCAN2")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(d11, q("RCNO2")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(d11, q("NIF1CAN30")), q("47474747X"));

    // D12 and D13: the contribution account of the employee who cares for
    // the child; none for ascendants in Murcia.
    EXPECT_EQ(presentacion::LeerValorXML(c.documento("42042042C"), q("CCM15")), q("28123456789"));
    const QString d13 = c.documento("43043043S");
    EXPECT_EQ(presentacion::LeerValorXML(d13, q("CCMU12")), q("30123456789"));
    EXPECT_EQ(presentacion::LeerValorXML(d13, q("CCMU18")), QString());
    // D14: the loan by its identification.
    EXPECT_EQ(presentacion::LeerValorXML(c.documento("44044044X"), q("NUMPRESTAMOCT5")), q("PR-2019-77"));
}

// The months of the family deductions, from the descendant's data (E072) to
// the large family's (E075) and the contributions (E028). D4's baby was born
// in April, so the maternity deduction pays April to December (9 months,
// box 496 at 900: the limit is 9 and the count runs out in December).
TEST(Modelo100Deducciones, MesesDeLaFamilia) {
    const HogaresDeducciones& c = hogaresDeducciones();
    ASSERT_NO_FATAL_FAILURE(presentadosDeducciones(c));
    for (const char* nif : {"34343434H", "35353535M", "36363636S"}) EXPECT_EQ(errorEsquema(c.salida + q(nif) + q("0.xml")), QString());
    const QString d4 = c.documento("34343434H");
    ASSERT_FALSE(d4.isEmpty());

    // The baby's own data: registered at the birth (AltaSegSoc 1), so no month
    // and year of a later registration; the nursery expense 600, written as
    // its amount, while the increase of box 1552 holds one, and its months
    // April to September. Her sister has none of it, and no registration
    // month typed does not stop the document.
    EXPECT_EQ(prueba::ContenidosXML(d4, q("NACMOMATERD")), QStringList{q("1")});
    EXPECT_EQ(prueba::ContenidosXML(d4, q("MESMOMATERD")), QStringList());
    EXPECT_EQ(prueba::ContenidosXML(d4, q("GASTOSMATER")), QStringList{q("600")});
    QStringList guarderia;
    for (int m = 1; m <= 12; ++m)
        if (!presentacion::LeerValorXML(d4, QStringLiteral("MESG%1").arg(m)).isEmpty()) guarderia << QString::number(m);
    EXPECT_EQ(guarderia, QStringList({q("4"), q("5"), q("6"), q("7"), q("8"), q("9")}));

    // Contributions: the 9 months of maternity (box 2006) with the month detail
    // of a birth in the year (box 2800 at 1): each month the maternity marked
    // is written 100, the others nothing; there is no spouse.
    QStringList cotizados;
    for (int m = 1; m <= 12; ++m)
        cotizados << presentacion::LeerValorXML(d4, QStringLiteral("COTIZUNI%1TIT").arg(m, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(cotizados, QStringList({q(""), q(""), q(""), q("100"), q("100"), q("100"), q("100"), q("100"), q("100"),
                                      q("100"), q("100"), q("100")}));
    EXPECT_EQ(presentacion::LeerValorXML(d4, q("MAY100TIT")), QString());
    EXPECT_FALSE(d4.contains(q("<CotizacionesConyuge>")));
    EXPECT_FALSE(d4.contains(q("<Excesos>")));

    // D5: one child above the minimum with an increase of 600 is 600 / 50 = 12
    // child-months; with no dates of the title every month holds the one
    // child. The title's number is written as the results page writes it
    // (the format of text fields drops the "/"). The large family counts the
    // whole year (1200 / 100 = 12 months in box 2006), so the declarant's
    // contributions are the whole-year mark, with no month.
    const QString d5 = c.documento("35353535M");
    ASSERT_FALSE(d5.isEmpty());
    EXPECT_EQ(presentacion::LeerValorXML(d5, q("VNIFN")), presentacion::LeerValorXML(d5, q("NIFN")));
    EXPECT_EQ(presentacion::LeerValorXML(d5, q("VNIFN")), q("45000123"));
    EXPECT_EQ(presentacion::LeerValorXML(d5, q("GRL")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(d5, q("ESP")), QString());
    QStringList excesos;
    for (int m = 1; m <= 12; ++m) excesos << presentacion::LeerValorXML(d5, QStringLiteral("EXCESO%1").arg(m));
    EXPECT_EQ(excesos, QStringList(12, q("1")));
    EXPECT_EQ(presentacion::LeerValorXML(d5, q("MAY100TIT")), q("1"));
    EXPECT_EQ(prueba::ContenidosXML(d5, q("COTIZUNI01TIT")), QStringList());

    // D6: the contributions typed month by month replace the months of
    // maternity: each month its amount as its text (250.5), none in the months
    // without one.
    const QString d6 = c.documento("36363636S");
    ASSERT_FALSE(d6.isEmpty());
    cotizados.clear();
    for (int m = 1; m <= 12; ++m)
        cotizados << presentacion::LeerValorXML(d6, QStringLiteral("COTIZUNI%1TIT").arg(m, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(cotizados, QStringList({q(""), q(""), q(""), q("250.5"), q("250.5"), q("250.5"), q("250.5"), q("250.5"),
                                      q("250.5"), q("250.5"), q("250.5"), q("250.5")}));
    EXPECT_EQ(presentacion::LeerValorXML(d6, q("MAY100TIT")), QString());
}

// Calculates `codigos` of `h` and files them into `salida`; a fatal failure
// naming the reasons when either fails.
void calculadosYPresentados(const prueba::HogarPrueba& h, const QStringList& codigos, const QString& salida) {
    const prueba::SalidaCalculo calculo = h.calcular(codigos);
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), codigos, salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
}

// A spouse of a couple that files apart: NIF, birth date and salary.
struct ConyugeQuePresenta {
    const char* nif;
    const char* nacimiento;
    double salario;
};

// The married couple `codigo` of `comunidad` under the «Régimen económico»
// `regimen`, filing apart, he and she with the names the documents carry.
void matrimonioQuePresentaAparte(const prueba::HogarRegional& h, const char* codigo, const char* comunidad,
                                 const char* regimen, const ConyugeQuePresenta& el, const ConyugeQuePresenta& ella) {
    h.contribuyente(codigo, comunidad, el.nacimiento, "C-Casado", "I-Individual",
                    {{q("RegimenEconomico"), q(regimen)},
                     {q("Nif"), q(el.nif)},
                     {q("Apellido1"), q("Pazos")},
                     {q("Nombre"), q("Xan")},
                     {q("Sexo"), q("H-Hombre")}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("FechaNacimiento"), q(ella.nacimiento)},
                             {q("Nif"), q(ella.nif)},
                             {q("ConyugeNoContribuyente"), q("No")},
                             {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q(".")},
                             {q("RentasAnuales"), importe(0)},
                             {q("Apellido1"), q("Rey")},
                             {q("Nombre"), q("Uxía")},
                             {q("Sexo"), q("M-Mujer")},
                             {q("Calcular"), prueba::kSi}});
    h.salario(codigo, "D-Declarante", el.salario);
    h.salario(codigo, "C-Cónyuge", ella.salario);
}

// Annex B.9 of a spouse's own return (AnBInfAdcARR): the landlord of the
// regional rent, by the NIF of the row, with "Cantidades satisfechas"
// ([1124]), the total ([1128]), what gives the deduction ([1129]) and the
// deduction ([1130]): what the taxpayers with the right to the deduction
// give for it "será automáticamente trasladada al apartado «Información
// adicional a la deducción autonómica por arrendamiento ...» del Anexo B.9"
// (Parte 2, pp. 345, 421, 450 and 503). Spouses married under the community of property
// («Régimen económico» «G-Gananciales») who both have the right share a rent
// "aunque el contrato esté solo a nombre de uno de ellos": her own return
// takes half of the deduction of the rent on his row alone, and with it the
// landlord of that row and her half of what was paid, as a row of both gives
// each spouse, and his names the other half, so that the two returns name
// what was paid once. Each couple files apart ("I-Individual"), he earning and
// paying on his row as the households of the regional rent (Galicia p. 345,
// Murcia p. 421, La Rioja p. 450, Comunitat Valenciana p. 502).
//   Galicia: 10 % of 2000 is 200, half each: her 1000 paid and 100 (was no
//   landlord in her return), his 1000 paid, in all and with the right (was
//   2000 each) and 100; separation of property leaves her nothing and
//   him the whole 200 of his 2000; a row of both of 3000 gives each 1500 and
//   150, as before.
//   Murcia and La Rioja: 10 % of 2400 is 240: her 1200 and 120, his 1200
//   (was 2400) and 120.
//   Comunitat Valenciana: 20 % of her half, 2400, is 480, within half of 800:
//   her 2400 and 400, his 2400 (was 4800) and 400.
TEST(Modelo100Deducciones, ArrendadorDeLaViviendaDeGananciales) {
    struct Caso {
        const char* codigo;
        const char* comunidad;
        const char* regimen;
        const char* el;     // his NIF
        const char* ella;   // hers
        const char* nacidoEl;
        const char* nacidaElla;
        double salarioEl, salarioElla;
        const char* columna;
        double alquiler;
        bool deAmbos;       // the row is of both, not of his alone
        const char* suyo;   // his [1124], [1128] and [1129]
        const char* deduccionEl;
        const char* pagadoElla;  // hers, "" when her return has no block
        const char* deduccionElla;
        const char* donde;
    };
    const Caso casos[] = {
        {"GAG", "11", "G-Gananciales", "51515151G", "52525252Z", "1990-03-01", "1991-05-01", 12000, 10000,
         "AlquilerViviendaGalicia", 2000, false, "1000.00", "100.00", "1000.00", "100.00",
         "Galicia, p. 345, gananciales, fila de él (was 2000.00 in his, no landlord in hers)"},
        {"GAS", "11", "S-Sep. Bienes", "53535353R", "54545454B", "1990-03-01", "1991-05-01", 12000, 10000,
         "AlquilerViviendaGalicia", 2000, false, "2000.00", "200.00", "", "",
         "Galicia, p. 345, separación de bienes (as before)"},
        {"GAA", "11", "G-Gananciales", "61616161N", "62626262E", "1990-03-01", "1991-05-01", 12000, 10000,
         "AlquilerViviendaGalicia", 3000, true, "1500.00", "150.00", "1500.00", "150.00",
         "Galicia, p. 345, gananciales, fila de ambos (as before)"},
        {"MUG", "13", "G-Gananciales", "63636363D", "64646464L", "1990-03-01", "1991-05-01", 22000, 22000,
         "ArrendamientoMurcia", 2400, false, "1200.00", "120.00", "1200.00", "120.00",
         "Murcia, p. 421, gananciales, fila de él (was 2400.00 in his, no landlord in hers)"},
        {"RIG", "16", "G-Gananciales", "65656565Y", "66666666Q", "1990-03-01", "1991-05-01", 15000, 14000,
         "AlquilerRioja", 2400, false, "1200.00", "120.00", "1200.00", "120.00",
         "La Rioja, p. 450, gananciales, fila de él (was 2400.00 in his, no landlord in hers)"},
        {"VAG", "17", "G-Gananciales", "68686868J", "69696969T", "1980-03-01", "1982-05-01", 22000, 22000,
         "ArrendamientoValencia", 4800, false, "2400.00", "400.00", "2400.00", "400.00",
         "Comunitat Valenciana, p. 502, gananciales, fila de él (was 4800.00 in his, no landlord in hers)"},
    };
    const char* arrendador = "71717171C";
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Caso& k : casos) {
        matrimonioQuePresentaAparte(h, k.codigo, k.comunidad, k.regimen, {k.el, k.nacidoEl, k.salarioEl},
                                    {k.ella, k.nacidaElla, k.salarioElla});
        h.autonomica(k.codigo, k.comunidad, "D-Declarante", k.deAmbos ? "C-Cónyuge" : ".",
                     {{q(k.columna), importe(k.alquiler)}, {q("Nif"), q(arrendador)}});
        codigos << q(k.codigo);
    }
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    ASSERT_NO_FATAL_FAILURE(calculadosYPresentados(h, codigos, salida));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        for (const char* nif : {k.el, k.ella})
            EXPECT_EQ(errorEsquema(salida + q(nif) + q("0.xml")), QString()) << nif;
        const QString suyo = prueba::documento100(salida, k.el);
        EXPECT_EQ(presentacion::LeerValorXML(suyo, q("NIFNIEARR1")), q(arrendador));
        EXPECT_EQ(presentacion::LeerValorXML(suyo, q("IMPARR")), q(k.deduccionEl));
        const QString suyoDeElla = prueba::documento100(salida, k.ella);
        ASSERT_FALSE(suyoDeElla.isEmpty());
        const bool bloque = *k.pagadoElla != '\0';
        for (const char* casilla : {"CANTARR1", "IMPTARR", "IMPDARR"})
            EXPECT_EQ(presentacion::LeerValorXML(suyo, q(casilla)), q(k.suyo)) << casilla;
        EXPECT_EQ(presentacion::LeerValorXML(suyo, q("CANTARR2")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("NIFNIEARR1")), bloque ? q(arrendador) : QString());
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("NONIFARR1")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("CANTARR1")), q(k.pagadoElla));
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("NIFNIEARR2")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("CANTARR2")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("IMPTARR")), q(k.pagadoElla));
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("IMPDARR")), q(k.pagadoElla));
        EXPECT_EQ(presentacion::LeerValorXML(suyoDeElla, q("IMPARR")), q(k.deduccionElla));
    }
}

// The mark of annex B.9 «Marque una 'X' si en la casilla [1122] ha
// consignado un NIF de otro país» (NONIFARR1, the design's dictionary) goes
// with the number it speaks of: a landlord with a Spanish NIE, whose row also
// keeps his tax number in France, is filed by his NIE without the mark (was
// the mark beside the NIE); one known only by the French number is filed by
// it with the mark, as before. Each is the landlord of a Galician of 34
// earning 12.000 who paid 2.000 of rent: 10 %, 200 (Parte 2, p. 345).
TEST(Modelo100Deducciones, MarcaDelNifDeOtroPais) {
    const struct {
        const char *codigo, *nif, *nifArrendador, *identidad, *marca;
    } casos[] = {{"NE", "72727272F", "X1234567L", "X1234567L", ""}, {"NF", "73737373V", "", "FR12345678901", "1"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "11", "1990-03-01", "S-Soltero", "I-Individual",
                        {{q("Nif"), q(k.nif)}, {q("Apellido1"), q("Pazos")}, {q("Nombre"), q("Xan")}, {q("Sexo"), q("H-Hombre")}});
        h.salario(k.codigo, "D-Declarante", 12000);
        h.autonomica(k.codigo, "11", "D-Declarante", ".",
                     {{q("AlquilerViviendaGalicia"), importe(2000)},
                      {q("Nif"), q(k.nifArrendador)},
                      {q("NifPaisResidencia"), q("FR12345678901")}});
        codigos << q(k.codigo);
    }
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    ASSERT_NO_FATAL_FAILURE(calculadosYPresentados(h, codigos, salida));
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(errorEsquema(salida + q(k.nif) + q("0.xml")), QString());
        const QString xml = prueba::documento100(salida, k.nif);
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("NIFNIEARR1")), q(k.identidad));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("NONIFARR1")), q(k.marca));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("IMPARR")), q("200.00"));
    }
}

// Annex B.9 of the two own returns of spouses married under the community
// of property («G-Gananciales»), filing apart: each return names every
// landlord of both spouses' rows with half of what both paid to him,
// whatever rows hold the rent, as "la deducción corresponderá a los
// cónyuges por partes iguales, aunque el contrato esté solo a nombre de uno
// de ellos" (Parte 2, pp. 345, 421 and 450; p. 502), and the information
// of the taxpayers with the right "será automáticamente trasladada" to the
// annex (pp. 345, 450 and 503). A row of both to landlord A of 1000 beside
// a row of his to landlord B of 1000:
//   Galicia (a couple of 34 and 33 earning 12000 and 10000): 10 % of 2000
//   within 300, 200, half each, 100; each A 500, B 500, total 1000 (was his
//   A 500, B 1000, total 1500, hers A 500 alone).
//   La Rioja (15000 and 14000): each contract 10 % within 300, A 100 and B
//   100, half each, 100 in all; the same lines.
//   Comunitat Valenciana (a couple of 44 and 42 earning 22000 each): each
//   20 % of his half, 1000, 200, within half of 800; the same lines.
// And a wife with the right whose husband, holding the contract, has none
// files her block alone (was none): Galicia, he of 40, she of 30, 2000 on his
// row to A: her A 1000 and 100 (p. 345); Valencia, he earning 40000 (a base
// of 38000, above 30000), 4800: her A 2400 and 480 within the whole 800 (p.
// 502); his documents name no landlord.
TEST(Modelo100Deducciones, ArrendadoresDeGanancialesEnAmbasDeclaraciones) {
    struct Bloque {
        const char* arrendador1;
        const char* pagado1;
        const char* arrendador2;
        const char* pagado2;
        const char* total;  // [1128] and [1129]
        const char* deduccion;
    };
    struct Caso {
        const char* codigo;
        const char* comunidad;
        const char* el;
        const char* ella;
        const char* nacidoEl;
        const char* nacidaElla;
        double salarioEl, salarioElla;
        const char* columna;
        double alquiler;  // on his row to A; 0: the two rows of 1000
        Bloque suyo, deElla;
        const char* donde;
    };
    const char* a = "71717171C";
    const char* b = "72727272K";
    const Bloque partido{a, "500.00", b, "500.00", "1000.00", "100.00"};
    const Bloque partidoValencia{a, "500.00", b, "500.00", "1000.00", "200.00"};
    const Bloque ninguno{"", "", "", "", "", ""};
    const Caso casos[] = {
        {"GAD", "11", "73737373V", "74747474G", "1990-03-01", "1991-05-01", 12000, 10000, "AlquilerViviendaGalicia", 0,
         partido, partido, "Galicia, p. 345, dos arrendadores (was his A 500, B 1000, total 1500; hers A 500)"},
        {"RID", "16", "75757575Z", "76767676R", "1990-03-01", "1991-05-01", 15000, 14000, "AlquilerRioja", 0, partido,
         partido, "La Rioja, p. 450, dos arrendadores (was his A 500, B 1000, total 1500; hers A 500)"},
        {"VAD", "17", "77777777B", "78787878K", "1980-03-01", "1982-05-01", 22000, 22000, "ArrendamientoValencia", 0,
         partidoValencia, partidoValencia,
         "Comunitat Valenciana, p. 502, dos arrendadores (was his A 500, B 1000, total 1500; hers A 500)"},
        {"GAE", "11", "79797979P", "80808080H", "1984-03-01", "1994-05-01", 12000, 10000, "AlquilerViviendaGalicia",
         2000, ninguno, {a, "1000.00", "", "", "1000.00", "100.00"},
         "Galicia, p. 345, él sin derecho (was no block in hers)"},
        {"VAE", "17", "81818181M", "82828282S", "1984-03-01", "1984-05-01", 40000, 18000, "ArrendamientoValencia", 4800,
         ninguno, {a, "2400.00", "", "", "2400.00", "480.00"},
         "Comunitat Valenciana, p. 502, él sin derecho por su base (was no block in hers)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Caso& k : casos) {
        matrimonioQuePresentaAparte(h, k.codigo, k.comunidad, "G-Gananciales", {k.el, k.nacidoEl, k.salarioEl},
                                    {k.ella, k.nacidaElla, k.salarioElla});
        if (k.alquiler > 0) {
            h.autonomica(k.codigo, k.comunidad, "D-Declarante", ".", {{q(k.columna), importe(k.alquiler)}, {q("Nif"), q(a)}});
        } else {
            h.autonomica(k.codigo, k.comunidad, "D-Declarante", "C-Cónyuge", {{q(k.columna), importe(1000)}, {q("Nif"), q(a)}});
            h.autonomica(k.codigo, k.comunidad, "D-Declarante", ".", {{q(k.columna), importe(1000)}, {q("Nif"), q(b)}});
        }
        codigos << q(k.codigo);
    }
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    ASSERT_NO_FATAL_FAILURE(calculadosYPresentados(h, codigos, salida));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.donde);
        for (const auto& [nif, bloque] : {std::pair{k.el, k.suyo}, std::pair{k.ella, k.deElla}}) {
            SCOPED_TRACE(nif);
            EXPECT_EQ(errorEsquema(salida + q(nif) + q("0.xml")), QString());
            const QString xml = prueba::documento100(salida, nif);
            ASSERT_FALSE(xml.isEmpty());
            const std::pair<const char*, const char*> elementos[] = {
                {"NIFNIEARR1", bloque.arrendador1}, {"CANTARR1", bloque.pagado1}, {"NIFNIEARR2", bloque.arrendador2},
                {"CANTARR2", bloque.pagado2},       {"IMPTARR", bloque.total},    {"IMPDARR", bloque.total},
                {"IMPARR", bloque.deduccion}};
            for (const auto& [elemento, valor] : elementos)
                EXPECT_EQ(presentacion::LeerValorXML(xml, q(elemento)), q(valor)) << elemento;
        }
    }
}

}  // namespace
