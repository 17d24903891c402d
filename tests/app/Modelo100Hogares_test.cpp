// The modelo 100 documents of households calculated end to end, written by
// "vexcli presentar" with the program's own layout, skeleton and schema
// (datos/2025/, datos/fuentes/Renta2024.xsd): each document is one the
// agency's schema accepts (libxml2, against the checked copy), and its key
// form boxes carry the boxes the calculation stored for the return.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"

#include "base/Textos.h"
#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace vex;
using prueba::errorEsquema;
using prueba::importe;
using prueba::q;
using prueba::con;
using prueba::contribuyente;
using prueba::trabajo;

namespace {

void miembroHogar(const prueba::HogarPrueba& h, const char* codigo, const char* parentesco, const prueba::Columnas& mas) {
    h.fila(q("MiembrosUF"), con({{q("Codigo"), q(codigo)},
                                 {q("Parentesco"), q(parentesco)},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}},
                                mas));
}

// A property of the declarant in full ownership.
void inmuebleHogar(const prueba::HogarPrueba& h, const char* codigo, const char* tipo, const prueba::Columnas& mas) {
    h.fila(q("Capital Inmobiliario"),
           con({{q("Codigo"), q(codigo)},
                {q("TipoInmueble"), q(tipo)},
                {q("Perceptor1"), q("D-Declarante")},
                {q("Perceptor2"), q(".")},
                {q("Titular"), q("P-Propietario")},
                {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                {q("Calcular"), prueba::kSi}},
               mas));
}

// An activity in direct estimation of the declarant.
void actividad(const prueba::HogarPrueba& h, const char* codigo, const prueba::Columnas& mas) {
    h.fila(q("Actividades Directas"),
           con({{q("Codigo"), q(codigo)}, {q("Perceptor"), q("D-Declarante")}, {q("Calcular"), prueba::kSi}}, mas));
}

// A sale of listed shares of the declarant, bought in 2018.
void ventaAcciones(const prueba::HogarPrueba& h, const char* codigo, const char* emisora, double adquisicion, double transmision) {
    h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), q(codigo)},
                                          {q("Descripcion"), q(emisora)},
                                          {q("Clase"), q("1-Acciones con cotización Ley 24/98")},
                                          {q("Perceptor1"), q("D-Declarante")},
                                          {q("Perceptor2"), q(".")},
                                          {q("ValorAdquisicion"), importe(adquisicion)},
                                          {q("ValorTransmision"), importe(transmision)},
                                          {q("FechaAdquisicion"), q("2018-02-01")},
                                          {q("FechaTransmision"), q("2024-04-10")},
                                          {q("Calcular"), prueba::kSi}});
}

// A row of the quota deductions of the declarant.
void deduccionHogar(const prueba::HogarPrueba& h, const char* codigo, const char* clase, const prueba::Columnas& mas) {
    h.fila(q("Deducciones Cuota"), con({{q("Codigo"), q(codigo)},
                                        {q("ClaseDeduccion"), q(clase)},
                                        {q("Perceptor1"), q("D-Declarante")},
                                        {q("Perceptor2"), q(".")},
                                        {q("Calcular"), prueba::kSi}},
                                       mas));
}

// A row of the community's own deductions of the declarant: `columna` holds `cantidad`.
void autonomica(const prueba::HogarPrueba& h, const char* codigo, const char* tabla, const char* columna,
                double cantidad) {
    h.fila(q(tabla), {{q("Codigo"), q(codigo)},
                      {q(columna), importe(cantidad)},
                      {q("Perceptor1"), q("D-Declarante")},
                      {q("Perceptor2"), q(".")},
                      {q("Calcular"), prueba::kSi}});
}

// The households of this file, each under its own code:
//   E1  a single employee, 30000 with 4000 withheld, with a refund account;
//   E2  a married couple filing jointly (40000 and 5000) with two children,
//       each spouse with an activity in direct estimation;
//   E3  a landlord: a salary, a flat rented all year, the habitual dwelling
//       and a flat at the owner's disposal (three property lines);
//   E4  a saver: a pension and bank interest and dividends;
//   E5  a married couple filing individually (40000 and 25000);
//   E6  a shopkeeper in simplified direct estimation and a professional in
//       normal direct estimation (two activities, the second a sheet line);
//   E7  an employee who sold two blocks of listed shares, one with a gain
//       and one with a loss;
//   E10 an employee whose sale of shares lost 6000 and who sold shares of
//       an investment fund with a gain;
//   E11 a baker in objective estimation (heading 644.1), one non-salaried
//       person;
//   E12 an employee who sold in 2024 a flat bought in 1990, with the
//       reduction of assets bought before 1995;
//   E13 an employee (22000) with a donation to an entity of the patronage
//       law, party dues and the dwelling bought in 2005;
//   E14, E15, E16 employees (20000) of Madrid, Cataluña and Andalucía, each
//       with a donation their community rewards;
//   E17 a married couple of Cataluña filing jointly, a large family of the
//       general category with three children and the spouse disabled at 45 %;
//   E18 an employee (30000) with a loss of gains of 2021 and a negative
//       general base of 2021 still pending, who paid 1000 into a pension plan
//       and carries an excess of 600 of 2022;
//   E19, E20, E21 employees (30000) of Aragón, Galicia and the Comunitat
//       Valenciana, each with a donation their community rewards, and E22 an
//       employee (20000) of Canarias born in 1950;
//   E23 an employee (30000) of Castilla y León, a large family of three
//       children with 100 of the family deductions of an earlier year pending;
//   E24 a single mother (30000) of a baby born in April 2024 who goes to a
//       nursery, of a son disabled since 2019 and living with her own mother,
//       aged 80 and disabled since 2010;
//   E25 an employee (20000) who sold in 2024 shares of an unlisted company
//       with a gain and a painting with a loss (two lines of other assets).
// They are calculated once for the tests of this file, each of which files
// them into an output folder of its own. E8 and E9, which are not calculated
// here, are DeclaracionesQueNoSeEscriben's.
struct CalculadosModelo100 {
    const QStringList codigos = {q("E1"),  q("E2"),  q("E3"),  q("E4"),  q("E5"),  q("E6"),  q("E7"),  q("E10"),
                                 q("E11"), q("E12"), q("E13"), q("E14"), q("E15"), q("E16"), q("E17"), q("E18"),
                                 q("E19"), q("E20"), q("E21"), q("E22"), q("E23"), q("E24"), q("E25")};
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;

    CalculadosModelo100() {
        h.fila(q("Contribuyentes"), contribuyente("E1", "00000000T", {{q("BancoIBAN2"), q("ES91")},
                                                                      {q("BancoEntidad2"), q("2100")},
                                                                      {q("BancoOficina2"), q("0418")},
                                                                      {q("BancoDC2"), q("45")},
                                                                      {q("BancoCuenta2"), q("0200051332")}}));
        trabajo(h, "E1", "D-Declarante", 30000, 4000);

        h.fila(q("Contribuyentes"), contribuyente("E2", "11111111H", {{q("Nombre"), q("Pedro")},
                                                                      {q("Sexo"), q("H-Hombre")},
                                                                      {q("EstadoCivil"), q("C-Casado")},
                                                                      {q("TributacionIRPF"), q("C-Conjunta")}}));
        miembroHogar(h, "E2", "Cónyuge", {{q("Nif"), q("22222222J")}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")},
                                     {q("Sexo"), q("M-Mujer")}, {q("FechaNacimiento"), q("1977-03-04")}});
        for (const char* nacimiento : {"2012-06-15", "2016-09-20"})
            miembroHogar(h, "E2", "Hijo/a", {{q("Apellido1"), q("Ruiz")}, {q("Nombre"), q("Luis")},
                                        {q("Sexo"), q("H-Hombre")}, {q("FechaNacimiento"), q(nacimiento)}});
        trabajo(h, "E2", "D-Declarante", 40000, 6000);
        trabajo(h, "E2", "C-Cónyuge", 5000, 200);
        actividad(h, "E2", {{q("Perceptor"), q("C-Cónyuge")},
                            {q("TipoActividad"), q("A05-Resto de actividades profesionales")},
                            {q("Epigrafe"), q("7261")},
                            {q("Modalidad"), q("N-Normal")},
                            {q("IngresosExplotacion"), importe(20000)},
                            {q("ConsumosExplotacion"), importe(5000)}});
        actividad(h, "E2", {{q("TipoActividad"), q("A03-Resto actividades empresariales no incluidas en otros apartados")},
                            {q("Epigrafe"), q("6532")},
                            {q("Modalidad"), q("S-Simplificada")},
                            {q("IngresosExplotacion"), importe(10000)},
                            {q("ConsumosExplotacion"), importe(2000)}});

        h.fila(q("Contribuyentes"), contribuyente("E3", "33333333P", {}));
        trabajo(h, "E3", "D-Declarante", 30000, 4500);
        inmuebleHogar(h, "E3", "VA-Vivienda arrendada (con reducción)",
                 {{q("Domicilio"), q("C/ Mayor 1")}, {q("Municipio"), q("Toledo")}, {q("Provincia"), q("Toledo")},
                  {q("ReferenciaCatastral"), q("1234567VK1234S0001AB")}, {q("IngresoIntegro"), importe(12000)},
                  {q("IBI"), importe(500)}, {q("GastosComunidad"), importe(700)}, {q("Nif"), q("12345678Z")},
                  {q("FechaContrato1"), q("2022-03-01")}});
        inmuebleHogar(h, "E3", "VH-Vivienda habitual",
                 {{q("Domicilio"), q("C/ Ancha 2")}, {q("ReferenciaCatastral"), q("7654321VK1234S0001CD")},
                  {q("ValorCatastral"), importe(90000)}});
        inmuebleHogar(h, "E3", "OV-Otros inmuebles",
                 {{q("Domicilio"), q("Playa 3")}, {q("ReferenciaCatastral"), q("1111111VK1234S0001EF")},
                  {q("ValorCatastral"), importe(60000)}, {q("CatastroRevisado"), prueba::kSi}});

        h.fila(q("Contribuyentes"), contribuyente("E4", "44444444A", {{q("FechaNacimiento"), q("1950-01-01")},
                                                                      {q("EstadoCivil"), q("V-Viudo")}}));
        trabajo(h, "E4", "D-Declarante", 20000, 2000);
        for (const auto& [clase, ingresos] : {std::pair{"1-Intereses de cuentas y depósitos", 1200.0},
                                              std::pair{"F-Dividendos y demás rdtos. por la partipación en fondos propios", 800.0}})
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), q("E4")},
                                             {q("ClaseActivoRenta"), q(clase)},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("Titular"), q("P-Propietario")},
                                             {q("IngresosIntegros"), importe(ingresos)},
                                             {q("Retencion"), importe(ingresos * 0.19)},
                                             {q("Calcular"), prueba::kSi}});
        h.fila(q("Contribuyentes"), contribuyente("E5", "77777777B", {{q("Nombre"), q("Pedro")},
                                                                      {q("Sexo"), q("H-Hombre")},
                                                                      {q("EstadoCivil"), q("C-Casado")}}));
        miembroHogar(h, "E5", "Cónyuge", {{q("Nif"), q("88888888Y")}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")},
                                     {q("Sexo"), q("M-Mujer")}, {q("FechaNacimiento"), q("1977-03-04")}});
        trabajo(h, "E5", "D-Declarante", 40000, 6000);
        trabajo(h, "E5", "C-Cónyuge", 25000, 3000);

        h.fila(q("Contribuyentes"), contribuyente("E6", "12345678Z", {}));
        actividad(h, "E6", {{q("TipoActividad"), q("A03-Resto actividades empresariales no incluidas en otros apartados")},
                            {q("Epigrafe"), q("6532")},
                            {q("Modalidad"), q("S-Simplificada")},
                            {q("IngresosExplotacion"), importe(40000)},
                            {q("ConsumosExplotacion"), importe(10000)},
                            {q("SeguridadSocialTitular"), importe(3600)}});
        actividad(h, "E6", {{q("TipoActividad"), q("A05-Resto de actividades profesionales")},
                            {q("Epigrafe"), q("7261")},
                            {q("Modalidad"), q("N-Normal")},
                            {q("IngresosExplotacion"), importe(12000)},
                            {q("ServiciosProfesionales"), importe(2000)},
                            {q("Retencion"), importe(1500)}});

        h.fila(q("Contribuyentes"), contribuyente("E7", "87654321X", {}));
        trabajo(h, "E7", "D-Declarante", 20000, 2000);
        ventaAcciones(h, "E7", "Telefonica", 10000, 13000);
        ventaAcciones(h, "E7", "Banco Sur", 5000, 4000);
        h.fila(q("Contribuyentes"), contribuyente("E10", "99999999R", {}));
        trabajo(h, "E10", "D-Declarante", 20000, 2000);
        ventaAcciones(h, "E10", "Naviera", 10000, 4000);
        h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), q("E10")},
                                              {q("Descripcion"), q("Fondo Global")},
                                              {q("Nif"), q("V12345678")},
                                              {q("Clase"), q("3-Fondos/Sociedades de inversión")},
                                              {q("Perceptor1"), q("D-Declarante")},
                                              {q("Perceptor2"), q(".")},
                                              {q("ValorAdquisicion"), importe(5000)},
                                              {q("ValorTransmision"), importe(7000)},
                                              {q("RetencionFondos"), importe(380)},
                                              {q("FechaAdquisicion"), q("2019-02-01")},
                                              {q("FechaTransmision"), q("2024-04-10")},
                                              {q("Calcular"), prueba::kSi}});
        h.fila(q("Contribuyentes"), contribuyente("E11", "12312312K", {}));
        h.fila(q("Actividades Estimacion Objetiva"), {{q("Codigo"), q("E11")},
                                                      {q("Perceptor"), q("D-Declarante")},
                                                      {q("Epigrafe"), q("6441")},
                                                      {q("NumeroUnidades3"), importe(1)},
                                                      {q("NetoModulo3"), importe(14530.89)},
                                                      {q("IncrePerAsa"), q("NO")},
                                                      {q("UnSoloLocal"), q("SI")},
                                                      {q("NumDiasAct"), importe(366)},  // the screen's whole year
                                                      {q("Calcular"), prueba::kSi}});
        h.fila(q("Contribuyentes"), contribuyente("E12", "45645645Y", {}));
        trabajo(h, "E12", "D-Declarante", 20000, 2000);
        h.fila(q("Ganancias Patrimoniales"),
               {{q("Codigo"), q("E12")},
                {q("Descripcion"), q("Piso en Toledo")},
                {q("Clase"), q("2-Bienes inmuebles")},
                {q("Perceptor1"), q("D-Declarante")},
                {q("Perceptor2"), q(".")},
                {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                {q("ReferenciaCatastral"), q("2222222VK1234S0001GH")},
                {q("ValorAdquisicion"), importe(30000)},
                {q("ValorTransmision"), importe(150000)},
                {q("ImporteAdqViv"), importe(28000)},
                {q("GastosAdqViv"), importe(2000)},
                {q("ImporteTransmisionViv"), importe(152000)},
                {q("GastosTransmisionViv"), importe(2000)},
                {q("FechaAdquisicion"), q("1990-03-01")},
                {q("FechaTransmision"), q("2024-05-10")},
                {q("Calcular"), prueba::kSi}});
        h.fila(q("Contribuyentes"), contribuyente("E13", "13131313S", {}));
        trabajo(h, "E13", "D-Declarante", 22000, 3000);
        deduccionHogar(h, "E13", "D-Donaciones a entidades Ley 49/2002",
                  {{q("ImporteGasto"), importe(300)}, {q("DonacionesEjerAnterior"), q("No")}});
        deduccionHogar(h, "E13", "P-Cuotas afiliación partidos politicos", {{q("ImporteGasto"), importe(200)}});
        deduccionHogar(h, "E13", "E-Vivienda habitual",
                  {{q("Capital"), importe(1000)}, {q("Intereses"), importe(500)}, {q("FechaCompra"), q("2005-06-01")}});
        for (const auto& [codigo, nif, comunidad, tabla, columna, importe_] :
             {std::tuple{"E14", "14141414W", "12", "Autonomicas12", "DonativosClubsMadrid", 1000.0},
              std::tuple{"E15", "15151515N", "09", "Autonomicas09", "DonacionLenguaCatalana", 100.0},
              std::tuple{"E16", "16161616E", "01", "Autonomicas01", "DonacionEcologicaAndalucia", 1000.0}}) {
            h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("ComunidadAutonoma"), q(comunidad)}}));
            trabajo(h, codigo, "D-Declarante", 20000, 2000);
            autonomica(h, codigo, tabla, columna, importe_);
        }
        for (const auto& [codigo, nif, comunidad, tabla, columna, importe_] :
             {std::tuple{"E19", "19191919Y", "02", "Autonomicas02", "DonacionesEcologicasAragon", 500.0},
              std::tuple{"E20", "20202020Q", "11", "Autonomicas11", "DonacionesInvestigacionGalicia", 400.0},
              std::tuple{"E21", "21212121A", "17", "Autonomicas17", "EcologicaValencia", 250.0}}) {
            h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("ComunidadAutonoma"), q(comunidad)}}));
            trabajo(h, codigo, "D-Declarante", 30000, 4000);
            autonomica(h, codigo, tabla, columna, importe_);
        }
        h.fila(q("Contribuyentes"), contribuyente("E22", "23232323T", {{q("ComunidadAutonoma"), q("05")},
                                                                      {q("FechaNacimiento"), q("1950-01-01")}}));
        trabajo(h, "E22", "D-Declarante", 20000, 2000);
        h.fila(q("Contribuyentes"), contribuyente("E23", "24242424X", {{q("ComunidadAutonoma"), q("08")}}));
        trabajo(h, "E23", "D-Declarante", 30000, 4000);
        h.fila(q("Contribuyentes"), contribuyente("E24", "26262626F", {}));
        trabajo(h, "E24", "D-Declarante", 30000, 4000);
        miembroHogar(h, "E24", "Hijo/a", {{q("Nombre"), q("Lía")}, {q("FechaNacimiento"), q("2024-04-10")},
                                     {q("Perceptor"), q("D-Declarante")}, {q("MesesMaternidad"), importe(9)},
                                     {q("AplicaMaternidad"), q("D-Declarante")},
                                     {q("GuarderiasMaternidad"), importe(600)}, {q("MesesGuarderia"), importe(6)}});
        miembroHogar(h, "E24", "Hijo/a", {{q("Nif"), q("25252525C")}, {q("Nombre"), q("Luis")},
                                     {q("FechaNacimiento"), q("2015-06-10")}, {q("Perceptor"), q("D-Declarante")},
                                     {q("Discapacidad"), importe(40)}, {q("FechaInicioDiscapacidad"), q("2019-01-01")}});
        miembroHogar(h, "E24", "Madre", {{q("Nif"), q("28282828G")}, {q("Nombre"), q("Rosa")}, {q("FechaNacimiento"), q("1944-02-02")},
                                    {q("Perceptor"), q("D-Declarante")}, {q("RentasAnuales"), importe(5000)},
                                    {q("Discapacidad"), importe(40)}, {q("FechaInicioDiscapacidad"), q("2010-01-01")}});
        h.fila(q("Contribuyentes"), contribuyente("E25", "29292929Z", {}));
        trabajo(h, "E25", "D-Declarante", 20000, 2000);
        const struct {
            const char* descripcion;
            const char* clase;
            double adquisicion, transmision;
            const char* fechaAdquisicion;
        } otros[] = {{"Talleres Norte SL", "C-Acciones no neg. Directiva CEE", 6000, 9000, "2010-03-01"},
                     {"Cuadro", "E-Otros elementos patrimoniales", 4000, 2500, "2015-06-15"}};
        for (const auto& o : otros)
            h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), q("E25")},
                                                  {q("Descripcion"), q(o.descripcion)},
                                                  {q("Clase"), q(o.clase)},
                                                  {q("Perceptor1"), q("D-Declarante")},
                                                  {q("Perceptor2"), q(".")},
                                                  {q("ValorAdquisicion"), importe(o.adquisicion)},
                                                  {q("ValorTransmision"), importe(o.transmision)},
                                                  {q("FechaAdquisicion"), q(o.fechaAdquisicion)},
                                                  {q("FechaTransmision"), q("2024-05-20")},
                                                  {q("Calcular"), prueba::kSi}});
        h.fila(q("Autonomicas08"), {{q("Codigo"), q("E23")},
                                    {q("FamiliaLeon"), importe(3)},
                                    {q("DedFamiliaresPendientes2Leon"), importe(100)},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q(".")},
                                    {q("Calcular"), prueba::kSi}});
        h.fila(q("Contribuyentes"), contribuyente("E17", "17171717D", {{q("EstadoCivil"), q("C-Casado")},
                                                                      {q("TributacionIRPF"), q("C-Conjunta")},
                                                                      {q("ComunidadAutonoma"), q("09")},
                                                                      {q("NumeroFamiliaNumerosa"), q("07/123456")},
                                                                      {q("CategoriaFamiliaNumerosa"), q("G-General")}}));
        miembroHogar(h, "E17", "Cónyuge", {{q("Nif"), q("27272727V")}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")},
                                      {q("Sexo"), q("M-Mujer")}, {q("FechaNacimiento"), q("1977-03-04")},
                                      {q("Discapacidad"), importe(45)}, {q("AplicaDedConyugeDiscapa"), q("Sí")}});
        for (const char* nacimiento : {"2010-01-01", "2012-01-01", "2014-01-01"})
            miembroHogar(h, "E17", "Hijo/a", {{q("Apellido1"), q("Ruiz")}, {q("Nombre"), q("Luis")},
                                         {q("Sexo"), q("H-Hombre")}, {q("FechaNacimiento"), q(nacimiento)}});
        trabajo(h, "E17", "D-Declarante", 40000, 6000);
        h.fila(q("Contribuyentes"), contribuyente("E18", "18181818L", {}));
        trabajo(h, "E18", "D-Declarante", 30000, 4000);
        for (const char* columna : {"PerdidasInferior", "BasesNegativa"})
            h.fila(q("Importes Pendientes"), {{q("Codigo"), q("E18")},
                                              {q("Perceptor1"), q("D-Declarante")},
                                              {q("Ejercicio"), importe(2021)},
                                              {q(columna), importe(columna[0] == 'P' ? 3000 : 2000)},
                                              {q("Calcular"), prueba::kSi}});
        h.fila(q("Importes Pendientes"), {{q("Codigo"), q("E18")},
                                          {q("Perceptor1"), q("D-Declarante")},
                                          {q("Ejercicio"), importe(2022)},
                                          {q("PlanPension"), importe(600)},
                                          {q("Calcular"), prueba::kSi}});
        h.fila(q("Reducciones Base"), {{q("Codigo"), q("E18")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("AportacionPersonal"), importe(1000)},
                                       {q("Calcular"), prueba::kSi}});
        // E8: a descendant whose NIF has seven characters, which the schema refuses.
        h.fila(q("Contribuyentes"), contribuyente("E8", "55555555K", {}));
        trabajo(h, "E8", "D-Declarante", 20000, 0);
        miembroHogar(h, "E8", "Hijo/a", {{q("Nif"), q("1234567")}, {q("Apellido1"), q("Mora")}, {q("Nombre"), q("Leo")},
                                        {q("FechaNacimiento"), q("2014-01-01")}, {q("Perceptor"), q("D-Declarante")}});
        // E9: a baker in modules with the Lorca reduction, whose box (543) does
        // not say which catastrophe it is for.
        h.fila(q("Contribuyentes"), contribuyente("E9", "66666666Q", {}));
        h.fila(q("Actividades Estimacion Objetiva"), {{q("Codigo"), q("E9")},
                                                      {q("Perceptor"), q("D-Declarante")},
                                                      {q("Epigrafe"), q("6441")},
                                                      {q("NumeroUnidades3"), importe(1)},
                                                      {q("NetoModulo3"), importe(14530.89)},
                                                      {q("ReduccionLorca"), prueba::kSi},
                                                      {q("Calcular"), prueba::kSi}});
        calculo = h.calcular(codigos);
    }
};

struct HogaresModelo100 {
    static const CalculadosModelo100& calculados() {
        static const CalculadosModelo100 c;
        return c;
    }
    const QStringList& codigos = calculados().codigos;
    const prueba::HogarPrueba& h = calculados().h;
    const prueba::SalidaCalculo& calculo = calculados().calculo;
    const QString salida;

    explicit HogaresModelo100(const char* carpeta)
        : salida(QDir::cleanPath(h.datos() + QStringLiteral("../") + QLatin1String(carpeta)) + u'/') {}

    // Through the program itself: the documents of every household end to end.
    prueba::Ejecucion presentarConVexcli(const QStringList& cuales) const {
        return prueba::ejecutarVexcli(QStringList{q("presentar"), h.datos()} + cuales +
                                      QStringList{q("--modelo"), q("100"), q("--salida"), salida});
    }
    prueba::Ejecucion presentar(const QStringList& cuales) const { return prueba::presentar100(h.datos(), cuales, salida); }
    QString documento(const char* nif) const {
        QFile f(salida + q(nif) + q("0.xml"));
        return f.open(QIODevice::ReadOnly) ? AnsiATexto(f.readAll()) : QString();
    }
};

TEST(Modelo100Hogares, DocumentosQueElEsquemaAcepta) {
    HogaresModelo100 c("salida");
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = c.presentarConVexcli(c.codigos);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();

    const struct {
        const char* codigo;
        const char* nif;
        const char* persona;  // the return the document files
    } casos[] = {{"E1", "00000000T", "A_"}, {"E2", "11111111H", "__"}, {"E3", "33333333P", "A_"},
                 {"E4", "44444444A", "A_"}, {"E5", "77777777B", "A_"}, {"E5", "88888888Y", "B_"},
                 {"E6", "12345678Z", "A_"}, {"E7", "87654321X", "A_"},
                 {"E10", "99999999R", "A_"}, {"E11", "12312312K", "A_"},
                 {"E12", "45645645Y", "A_"}, {"E13", "13131313S", "A_"},
                 {"E14", "14141414W", "A_"}, {"E15", "15151515N", "A_"}, {"E16", "16161616E", "A_"},
                 {"E17", "17171717D", "__"}, {"E18", "18181818L", "A_"},
                 {"E19", "19191919Y", "A_"}, {"E20", "20202020Q", "A_"}, {"E21", "21212121A", "A_"},
                 {"E22", "23232323T", "A_"}, {"E23", "24242424X", "A_"},
                 {"E24", "26262626F", "A_"}, {"E25", "29292929Z", "A_"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nif);
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        // The key form boxes carry the stored boxes, as the results screen shows
        // them: [0505] box 32, [0545]/[0546] boxes 43/48, [0585]/[0586] boxes
        // 1228/1229, [0595] box 88, [0610] box 11, [0670] box 98. The gross
        // salary [0003] is box 1 of each person's block (below).
        const struct {
            const char* elemento;
            int casilla;
        } claves[] = {{"BLGGRAV", 32}, {"CINTEST", 43}, {"CINTAUT", 48}, {"CLEIN", 1228}, {"CLAIN", 1229},
                      {"CAUTLIQ", 88}, {"CDIF", 11},    {"RESULTADO", 98}, {"BLAHOJ", 38}, {"E1TRNR", 1628},
                      {"E1TOTAL", 17},  {"G2B_RT0", 1919}, {"G2B_RT1", 1920}, {"SUMAGA", 1088},
                      {"SUMAPA", 1089}, {"E4TOTAL", 22},   {"G2INMT4", 1063}, {"G2INMT3", 1082}, {"G2A_RT0", 791},
                      {"G2A_RT1", 792},    {"G2T3", 3123},   {"G2T4", 3124},   {"G2T5", 3125},
                      {"DED1E", 69},    {"DED1A", 1183},  {"DED3E", 1193},   {"DED3A", 1195},
                      {"SUMADEDAUT", 188}, {"DAFAS3", 397},   {"HSALDO2", 25},   {"JCOMPE", 511},
                      {"JREDU12", 28}};
        for (const auto& e : claves)
            EXPECT_EQ(presentacion::LeerValorXML(xml, q(e.elemento)),
                      c.calculo.casilla(q(k.codigo), q(k.persona), e.casilla))
                << e.elemento;
    }

    // E1 by hand: the state scale of 2024 on 28000 (12450 x 9.5 % + 7750 x 12 %
    // + 7800 x 15 % = 3282.75) less that on the minimum (5550 x 9.5 % = 527.25)
    // is 2755.50, and community 07 takes the same scale; 4000 withheld leave
    // 5511 - 4000 = 1511 to pay.
    const QString e1 = c.documento("00000000T");
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("TPDIN")), q("30000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("BLGGRAV")), q("28000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("CINTEST")), q("2755.50"));
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("RET1")), q("4000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("CDIF")), q("1511.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("TIPODECLARACION")), q("I"));
    EXPECT_EQ(presentacion::LeerValorXML(e1, q("ING_IMPORTE")), q("1511.00"));

    // E2: one block per spouse with income, each with its own salary, the two
    // children listed once, and the joint reduction of 3400.
    const QString e2 = c.documento("11111111H");
    EXPECT_EQ(e2.count(q("<TomaDatosAmpliada ")), 2);
    EXPECT_TRUE(e2.contains(q("<TomaDatosAmpliada codigoCA=\"07\" titular=\"3\" nif=\"22222222J\">")));
    EXPECT_EQ(prueba::ContenidosXML(e2, q("TPDIN")), QStringList({q("40000.00"), q("5000.00")}));
    EXPECT_EQ(prueba::ContenidosXML(e2, q("FNACDLG")), QStringList({q("15/06/2012"), q("20/09/2016")}));
    EXPECT_EQ(presentacion::LeerValorXML(e2, q("REDCONJUNTA")), q("3400.00"));
    EXPECT_EQ(e2.count(q("<Resultados>")), 1);
    // Each spouse's activity in that spouse's block: the declarant's shop
    // 10000 - 2000 = 8000 less 5 % (400) is 7600, the spouse's practice
    // 20000 - 5000 = 15000; the joint total [0235] is 22600.
    const QStringList bloques = e2.split(q("<TomaDatosAmpliada "));
    ASSERT_EQ(bloques.size(), 3);
    EXPECT_EQ(prueba::ContenidosXML(bloques[1], q("TACT")), QStringList{q("A03")});
    EXPECT_EQ(prueba::ContenidosXML(bloques[1], q("E1RNR")), QStringList{q("7600.00")});
    EXPECT_EQ(prueba::ContenidosXML(bloques[2].left(bloques[2].indexOf(q("<Resultados>"))), q("TACT")), QStringList{q("A05")});
    EXPECT_EQ(prueba::ContenidosXML(bloques[2], q("E1RNR")), QStringList{q("15000.00")});
    EXPECT_EQ(presentacion::LeerValorXML(e2, q("E1TOTAL")), q("22600.00"));

    // E3: the three property lines, each with its own reference; the rented
    // flat's net income after the 60 % reduction (10800 - 6480 = 4320).
    const QString e3 = c.documento("33333333P");
    EXPECT_EQ(prueba::ContenidosXML(e3, q("RC")),
              QStringList({q("1234567VK1234S0001AB"), q("7654321VK1234S0001CD"), q("1111111VK1234S0001EF")}));
    EXPECT_EQ(presentacion::LeerValorXML(e3, q("C_RNR")), q("4320.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e3, q("RNCIT")), c.calculo.casilla(q("E3"), q("A_"), 8));

    // E4: interest of 1200 and dividends of 800, each by its class; the savings
    // base of 2000 taxed at 9.5 % in each half (190).
    const QString e4 = c.documento("44444444A");
    EXPECT_TRUE(e4.contains(q("<B11 valor=\"1200.00\"></B11>"))) << e4.toStdString();
    EXPECT_TRUE(e4.contains(q("<B13 valor=\"800.00\"></B13>"))) << e4.toStdString();
    EXPECT_EQ(presentacion::LeerValorXML(e4, q("BLAHOJ")), q("2000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e4, q("CIEEST")), q("190.00"));

    // E5: each spouse's individual document is the filer's own block, the
    // other spouse named as the partner.
    for (const auto& [nif, pareja, salario] : {std::tuple{"77777777B", "88888888Y", "40000.00"},
                                               std::tuple{"88888888Y", "77777777B", "25000.00"}}) {
        const QString xml = c.documento(nif);
        EXPECT_EQ(xml.count(q("<TomaDatosAmpliada ")), 1) << nif;
        EXPECT_TRUE(xml.contains(q("<TomaDatosAmpliada codigoCA=\"07\" titular=\"2\" nif=\"%1\">").arg(q(nif)))) << nif;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("DPNIF_C")), q(pareja)) << nif;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("TPDIN")), q(salario)) << nif;
    }

    // E6: one ActividadEstDirecta per activity, in the order of the rows. The
    // shop: 40000 - (10000 + 3600) = 26400, less 5 % of it for hard-to-justify
    // expenses (1320, under the 2000 cap) leaves 25080; the professional:
    // 12000 - 2000 = 10000 with 1500 withheld. No reduction applies, so the
    // total yield [0235] is 35080.
    const QString e6 = c.documento("12345678Z");
    EXPECT_EQ(e6.count(q("<RegEstimaDirecta>")), 1);
    EXPECT_EQ(prueba::ContenidosXML(e6, q("TACT")), QStringList({q("A03"), q("A05")}));
    EXPECT_EQ(prueba::ContenidosXML(e6, q("E1MED")), QStringList({q("S"), q("N")}));
    EXPECT_EQ(prueba::ContenidosXML(e6, q("IAE")), QStringList({q("6532"), q("7261")}));
    EXPECT_EQ(prueba::ContenidosXML(e6, q("E1INGRESO")), QStringList({q("40000.00"), q("12000.00")}));
    EXPECT_EQ(prueba::ContenidosXML(e6, q("E1G6")), QStringList{q("3600.00")});
    EXPECT_EQ(prueba::ContenidosXML(e6, q("E1S2")), QStringList{q("1320.00")});
    EXPECT_EQ(prueba::ContenidosXML(e6, q("E1NGD")), QStringList{q("2000.00")});
    EXPECT_EQ(prueba::ContenidosXML(e6, q("E1RNR")), QStringList({q("25080.00"), q("10000.00")}));
    EXPECT_EQ(prueba::ContenidosXML(e6, q("RETENED")), QStringList{q("1500.00")});
    EXPECT_EQ(presentacion::LeerValorXML(e6, q("E1TOTAL")), q("35080.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e6, q("RET4")), q("1500.00"));

    // E7: one EntidadAccion per sale, in the order of the rows: 13000 - 10000
    // is a gain of 3000, 4000 - 5000 a loss of 1000; the savings base keeps
    // their balance of 2000, taxed at 9.5 % in the state half (190).
    const QString e7 = c.documento("87654321X");
    EXPECT_EQ(prueba::ContenidosXML(e7, q("G2B_DE")), QStringList({q("TELEFONICA"), q("BANCO SUR")}));
    EXPECT_TRUE(e7.contains(q("<G2B_A valor=\"13000.00\">"))) << e7.toStdString();
    EXPECT_TRUE(e7.contains(q("<G2B_A valor=\"4000.00\">"))) << e7.toStdString();
    EXPECT_EQ(prueba::ContenidosXML(e7, q("G2B_B")), QStringList({q("10000.00"), q("5000.00")}));
    EXPECT_EQ(prueba::ContenidosXML(e7, q("G2B_D")), QStringList{q("3000.00")});
    EXPECT_EQ(prueba::ContenidosXML(e7, q("G2B_F")), QStringList{q("1000.00")});
    EXPECT_EQ(presentacion::LeerValorXML(e7, q("SUMAGA")), q("3000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e7, q("SUMAPA")), q("1000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e7, q("BLAHOJ")), q("2000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e7, q("CIEEST")), q("190.00"));

    // E10: the shares, 4000 - 10000, a loss of 6000; the fund, 7000 - 5000, a
    // gain of 2000 with 380 withheld; their balance leaves no savings base.
    const QString e10 = c.documento("99999999R");
    const struct {
        const char* elemento;
        const char* valor;
    } ahorro[] = {{"G2B_F", "6000.00"}, {"SUMAPA", "6000.00"}, {"G2A_NIF", "V12345678"}, {"G2VTTF", "7000.00"},
                  {"G2VATF", "5000.00"}, {"G2GANF", "2000.00"}, {"G2A_R0", "2000.00"},      {"RET", "380.00"},
                  {"G2A_RT0", "2000.00"}, {"SUMAGA", "2000.00"}, {"RET8", "380.00"}};
    for (const auto& k : ahorro) EXPECT_EQ(presentacion::LeerValorXML(e10, q(k.elemento)), q(k.valor)) << k.elemento;

    // E11: the heading's modules by their signs (644.1: 15 P.ASALARIADO
    // FABRICACION, 16 RESTO P. ASALARIADO, 2 PERSONAL NO ASALARIADO ...), one
    // non-salaried person of module 3 at 14530.89 of the modules table; the
    // general reduction of 5 % (726.54) leaves 13804.35.
    const QString e11 = c.documento("12312312K");
    EXPECT_TRUE(e11.contains(q("<InformacionAdicionalEstObj epigrafe=\"6441\""))) << e11.toStdString();
    EXPECT_FALSE(e11.contains(q("E4MASEPI"))) << e11.toStdString();  // only for kiosks, others and mussel rafts
    EXPECT_EQ(presentacion::LeerValorXML(e11, q("IP0")), q("NO"));
    EXPECT_EQ(presentacion::LeerValorXML(e11, q("SL0")), q("SI"));
    EXPECT_TRUE(e11.contains(q("<Modulo1 definicion=\"15\"></Modulo1>"))) << e11.toStdString();
    EXPECT_TRUE(e11.contains(q("<Modulo3 definicion=\"2\" unidades=\"1.00\" rendimiento=\"14530.89\"></Modulo3>")))
        << e11.toStdString();
    EXPECT_EQ(presentacion::LeerValorXML(e11, q("E4AE")), q("14530.89"));
    EXPECT_EQ(presentacion::LeerValorXML(e11, q("E4AF")), q("726.54"));
    EXPECT_EQ(presentacion::LeerValorXML(e11, q("E4AR")), q("13804.35"));
    EXPECT_EQ(presentacion::LeerValorXML(e11, q("E4TOTAL")), q("13804.35"));
    // A whole year of activity (2024 has 366 days) files no days: the
    // agency's element takes 1 to 365, the days of part of the year.
    EXPECT_FALSE(e11.contains(q("NDIAS0"))) << e11.toStdString();

    // E12: the flat as the row gives it (a property of situation 1, sold for
    // a price on 10-05-2024 for 152000 - 2000, bought on 01-03-1990 for 28000
    // + 2000; no update coefficient after 2014): a gain of 120000, of which the
    // part up to 20-01-2006 counted by days (5804 of 12489) is 55767.48, the
    // part with a right to the reduction of assets bought before 1995. The
    // reduction and the gain left are the boxes the calculation stored.
    const QString e12 = c.documento("45645645Y");
    EXPECT_TRUE(e12.contains(q("<G2DINMB valor=\"I\">"))) << e12.toStdString();
    EXPECT_TRUE(e12.contains(q("<G2DINMC valor=\"10/05/2024\">"))) << e12.toStdString();
    const struct {
        const char* elemento;
        QString valor;
    } inmuebleHogar[] = {
        {"EP1", q("1")},
        {"TIPOIN1", q("1")},
        {"CLAVEIN", q("1")},
        {"G2INMCL", q("1")},
        {"G2INMRC1", q("2222222VK1234S0001GH")},
        {"F2INMONEROSA", q("1")},
        {"G2DINMD", q("01/03/1990")},
        {"G2DINME", q("150000.00")},
        {"G2INMITR", q("152000.00")},
        {"G2INMGTR", q("2000.00")},
        {"G2DINMF", q("30000.00")},
        {"G2INMIAO", q("28000.00")},
        {"G2DINMI", q("120000.00")},
        {"G2INMNDEX", q("120000.00")},
        {"G2DINMJ", q("55767.48")},
        {"G2DINML", c.calculo.casilla(q("E12"), q("A_"), 1027)},
        {"G2DINMP", c.calculo.casilla(q("E12"), q("A_"), 1029)},
    };
    for (const auto& k : inmuebleHogar) EXPECT_EQ(presentacion::LeerValorXML(e12, q(k.elemento)), k.valor) << k.elemento;
    EXPECT_FALSE(presentacion::LeerValorXML(e12, q("G2DINML")).isEmpty());

    // E13: 80 % of the first 250 of the donation and 40 % of the other 50
    // (220) and 20 % of the dues (40), halved between the state and the
    // community (130 each); the dwelling bought before 20-1-2006 with a base
    // of 1000 + 500, at 7.5 % in each part (112.50).
    const QString e13 = c.documento("13131313S");
    const struct {
        const char* elemento;
        const char* valor;
    } deducciones[] = {{"DED3E", "130.00"}, {"DED3A", "130.00"}, {"IMPPPOL", "200.00"},
                       {"DED1E", "112.50"}, {"DED1A", "112.50"}, {"BASE1", "1500.00"}};
    for (const auto& k : deducciones) EXPECT_EQ(presentacion::LeerValorXML(e13, q(k.elemento)), q(k.valor)) << k.elemento;

    // E14 to E16 and E19 to E22: each community's page of the results with
    // its deduction and its sum, which is also the regional deductions of the
    // quota [0564]. Madrid: 15 % of 1000 given to sports clubs (within a tenth
    // of the base); Cataluña: 15 % of 100 for the Catalan language; Andalucía:
    // 10 % of 1000 of ecological donations (below the 150 cap); Aragón: 20 %
    // of 500 of ecological donations (below a tenth of the regional quota of
    // a 30000 salary); Galicia: 25 % of 400 given to research (the same
    // limit); Comunitat Valenciana: 250 of ecological donations on the
    // donation scale, 20 % of 150 + 25 % of 100 = 55; Canarias: [0923] files
    // the disabled taxpayers and those of 65 or more together, 400 x 0 +
    // 160 x 1 (born in 1950, a base far below 45500); Castilla y León: the
    // form adds the family deductions into its sum as the amount applied
    // [0984], here the 600 of a large family of three children [0985] and the
    // 100 pending of an earlier year [0982], both within the quota.
    const struct {
        const char* nif;
        const char* pagina;
        const char* elemento;
        const char* suma;
        const char* valor;
    } autonomicas[] = {{"14141414W", "MadridRes", "M14", "DEDAUTM", "150.00"},
                       {"15151515N", "CatalunyaRes", "CT2", "DEDAUTCT", "15.00"},
                       {"16161616E", "AndaluciaRes", "A18", "DEDAUTA", "100.00"},
                       {"19191919Y", "AragonRes", "AR4", "DEDAUTAR", "100.00"},
                       {"20202020Q", "GaliciaRes", "GA11", "DEDAUTGA", "100.00"},
                       {"21212121A", "CValencianaRes", "VA17", "DEDAUTVA", "55.00"},
                       {"23232323T", "CanariasRes", "CAN8", "DEDAUTCAN", "160.00"},
                       {"24242424X", "CastillaYLeonRes", "CL11EAA", "DEDAUTCL", "700.00"}};
    for (const auto& k : autonomicas) {
        const QString xml = c.documento(k.nif);
        EXPECT_EQ(xml.count(q("<%1>").arg(q(k.pagina))), 1) << k.pagina;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q(k.elemento)), q(k.valor)) << k.pagina;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q(k.suma)), q(k.valor)) << k.pagina;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("SUMADEDAUT")), q(k.valor)) << k.pagina;
    }
    const QString e23 = c.documento("24242424X");
    EXPECT_EQ(presentacion::LeerValorXML(e23, q("CL11")), q("600.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e23, q("CL11EA13")), q("100.00"));

    // E24: maternity for the months from April, 9 x 100, with the nursery
    // increase for 6 months at 1000 a year, 6 x 83.33333 = 500.00 (below the
    // 600 paid); 1200 for the son disabled all year and 1200 for her mother,
    // each on a line that names the person, whom nobody ceded the deduction.
    const QString e24 = c.documento("26262626F");
    const struct {
        const char* elemento;
        const char* valor;
    } familia[] = {{"MATER", "900.00"},      {"MATERB", "500.00"},   {"DAFAS1", "1200.00"},
                   {"NIFDAFAS1", "25252525C"}, {"CEDIDO1", "NO"},     {"DAFAS2", "1200.00"},
                   {"FINIAD", "01/01/2010"}};
    for (const auto& k : familia) EXPECT_EQ(presentacion::LeerValorXML(e24, q(k.elemento)), q(k.valor)) << k.elemento;
    EXPECT_EQ(e24.count(q("<DeducDescendienteDiscRes>")), 1);
    EXPECT_EQ(e24.count(q("<DeducAscendienteDiscRes>")), 1);

    // E25: two transmissions for a price on 20-05-2024, each on its own line
    // of other assets, the page's kind of asset by the class (unlisted shares
    // key 2, other assets key 4). The shares, 9000 - 6000, a gain of 3000 with
    // no exemption and, bought after 1994, no transitional reduction: 3000
    // imputed to 2024; the painting, 2500 - 4000, a loss of 1500 imputed whole.
    // Their sums: gains 3000 [0386], losses 1500 [0385], nothing used in an
    // activity [0387].
    const QString e25 = c.documento("29292929Z");
    EXPECT_EQ(e25.count(q("<ElementoPatrimonial>")), 2);
    const struct {
        const char* elemento;
        QStringList valores;  // the shares' line, then the painting's
    } otros[] = {
        {"OT2", {q("1")}},
        {"OT4", {q("1")}},
        {"OT5", {}},
        {"G2DB", {q("2"), q("4")}},
        {"F2ONEROSA", {q("1"), q("1")}},
        {"F2LUCRATIVA", {}},
        {"G2DC", {q("20/05/2024"), q("20/05/2024")}},
        {"G2DD", {q("01/03/2010"), q("15/06/2015")}},
        {"G2DE", {q("9000.00"), q("2500.00")}},
        {"G2DF", {q("6000.00"), q("4000.00")}},
        {"G2DI", {q("3000.00")}},
        {"G2NDEX", {q("3000.00")}},
        {"G2DO", {q("3000.00")}},
        {"G2DP", {q("3000.00")}},
        {"G2DL", {}},
        {"G2DG", {q("1500.00")}},
        {"G2DH", {q("1500.00")}},
        {"G2T3", {q("1500.00")}},
        {"G2T4", {q("3000.00")}},
        {"G2T5", {}},
        {"SUMAGA", {q("3000.00")}},
        {"SUMAPA", {q("1500.00")}},
    };
    for (const auto& k : otros) EXPECT_EQ(prueba::ContenidosXML(e25, q(k.elemento)), k.valores) << k.elemento;

    // E17: the large-family deduction of the general category, 1200 for the
    // year in the joint return, with the title's number (the agency's
    // characters: no "/") and category; the deduction for the disabled
    // spouse, 1200 for a marriage of the whole year, names her.
    const QString e17 = c.documento("17171717D");
    EXPECT_EQ(e17.count(q("<DeducFamiliaNumerosaRes>")), 1);
    EXPECT_EQ(presentacion::LeerValorXML(e17, q("DAFAS3")), q("1200.00"));
    EXPECT_EQ(presentacion::LeerValorXML(e17, q("CATFN1")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(e17, q("NIFN")), q("07123456"));
    EXPECT_EQ(e17.count(q("<DeducConyugeDiscRes>")), 1);
    EXPECT_EQ(presentacion::LeerValorXML(e17, q("NIFDAFAS5")), q("27272727V"));
    EXPECT_EQ(presentacion::LeerValorXML(e17, q("PTODODAFAS5")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(e17, q("DAFAS5")), q("1200.00"));
    EXPECT_EQ(prueba::ContenidosXML(e17, q("FNACDLG")), QStringList({q("01/01/2010"), q("01/01/2012"), q("01/01/2014")}));

    // E18: a net yield of 28000; the loss of 2021 (3000) fits within 25 % of
    // it (7000) and is applied whole, leaving a general base of 25000; the
    // excess of 2022 (600) and then the contribution of 1000, within the
    // year's 1500, whose room the excess does not take (art. 52 LIRPF,
    // earlier years first: art. 51 RIRPF; 30 % of 28000 is more), reduce it
    // to 23400, which takes the negative base of 2021 (2000) whole: 21400
    // liquidable. Annex C lists the three by year, the declarant's (holder
    // 2), nothing left pending.
    const QString e18 = c.documento("18181818L");
    const struct {
        const char* elemento;
        const char* valor;
    } pendientes[] = {{"HSALDO2", "3000.00"}, {"JCOMPE", "2000.00"},  {"BLGGRAV", "21400.00"},
                      {"JREDU12", "1600.00"}, {"C2ENT", "2"},          {"C2ENPEM2", "600.00"},
                      {"C2ENAEM2", "600.00"},
                      {"C2PPPT", "2"},         {"C2PPPEM3", "3000.00"}, {"C2PPAEM3", "3000.00"},
                      {"C3BLT", "2"},          {"C3BLPEM3", "2000.00"}, {"C3BLAEM3", "2000.00"}};
    for (const auto& k : pendientes) EXPECT_EQ(presentacion::LeerValorXML(e18, q(k.elemento)), q(k.valor)) << k.elemento;
    EXPECT_EQ(presentacion::LeerValorXML(e18, q("C2PPPFEM3")), QString());
    EXPECT_EQ(e18.count(q("<AnexoCRes>")), 1);
}

// Amounts typed with more than two decimals (a currency column keeps four)
// are filed rounded to the two the schema allows, halves away from zero.
TEST(Modelo100Hogares, ImportesConCuatroDecimales) {
    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"), contribuyente("E20", "20202020Q", {}));
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("E20")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(30000)},
                                       {q("Retencion"), importe(1234.5678)},
                                       {q("SeguridadSocial"), importe(1905.125)},
                                       {q("Calcular"), prueba::kSi}});
    const prueba::SalidaCalculo calculo = h.calcular({q("E20")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("E20")}, salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    const QString fichero = salida + q("20202020Q0.xml");
    EXPECT_EQ(errorEsquema(fichero), QString());
    QFile f(fichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = AnsiATexto(f.readAll());
    // The payer's withholding 1234.5678: the third decimal 7 rounds up. Its
    // Social Security 1905.125: an exact half, away from zero.
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("IDRE")), q("1234.57"));
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("GSS")), q("1905.13"));
}

// Two arrendadores of premises let without reduction, each with 100, 200, 300
// and 400 of interest and repairs pending from 2020, 2021, 2022 and 2023
// (art. 23.1.a LIRPF: deducted in the next four years), applied oldest
// first within the rent:
//   G1, rent 10000: every amount applied whole, nothing left; [0103] 1000,
//       [0104] 1000;
//   G2, rent 250 and this year's interest 600: 100 of 2020 and 150 of 2021
//       applied ([0104] 250), 50 of 2021, 300 of 2022 and 400 of 2023 left,
//       and this year's 600 wait too ([0108] = [1224] 600).
// Annex C.1 of the property (InfAnexoC1) files them, the declarant's
// (holder 2), beside its cadastral reference: [0103] is the sum of the four
// pending at the start, [0104] of the four applied. Each amount is the
// stored box of the return.
TEST(Modelo100Hogares, GastosPendientesDeInmueblesEnElAnexoC1) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        const char* referencia;
        double renta, intereses;
    } arrendadores[] = {{"G1", "31313131B", "1234567VK1234S0001AB", 10000, 0},
                     {"G2", "32323232K", "7654321VK1234S0001CD", 250, 600}};
    for (const auto& g : arrendadores) {
        c.h.fila(q("Contribuyentes"), contribuyente(g.codigo, g.nif, {}));
        inmuebleHogar(c.h, g.codigo, "LA-Local / Vivienda arrendada sin reducción",
                      {{q("Domicilio"), q("C/ Mayor 1")}, {q("ReferenciaCatastral"), q(g.referencia)},
                       {q("IngresoIntegro"), importe(g.renta)}, {q("Intereses"), importe(g.intereses)},
                       {q("Pendiente2019"), importe(100)}, {q("Pendiente2020"), importe(200)},
                       {q("Pendiente2021"), importe(300)}, {q("Pendiente2022"), importe(400)}});
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("G1"), q("G2")}));

    const struct {
        const char* elemento;
        int casilla;
        const char *g1, *g2;  // "" absent
    } elementos[] = {
        {"C_GEA", 2370, "1000.00", "1000.00"},     {"C_GD", 2371, "1000.00", "250.00"},
        {"C_INTGRCEF", 2375, "", "600.00"},        {"C1ICPEM4", 2132, "100.00", "100.00"},
        {"C1ICAEM4", 2133, "100.00", "100.00"},    {"C1ICPEM3", 2134, "200.00", "200.00"},
        {"C1ICAEM3", 2135, "200.00", "150.00"},    {"C1ICPFEM3", 2136, "", "50.00"},
        {"C1ICPEM2", 2137, "300.00", "300.00"},    {"C1ICAEM2", 2138, "300.00", ""},
        {"C1ICPFEM2", 2139, "", "300.00"},         {"C1ICPEM1", 2140, "400.00", "400.00"},
        {"C1ICAEM1", 2141, "400.00", ""},          {"C1ICPFEM1", 2142, "", "400.00"},
        {"C1ICPFEM0", 2129, "", "600.00"},
    };
    for (const auto& g : arrendadores) {
        SCOPED_TRACE(g.codigo);
        const bool primero = &g == &arrendadores[0];
        EXPECT_EQ(errorEsquema(c.salida + q(g.nif) + q("0.xml")), QString());
        const QString xml = c.documento(g.nif);
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("C1ICT")), q("2"));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("C1ICRC")), q(g.referencia));
        for (const auto& e : elementos) {
            const QString valor = presentacion::LeerValorXML(xml, q(e.elemento));
            EXPECT_EQ(valor, q(primero ? e.g1 : e.g2)) << e.elemento;
            EXPECT_EQ(valor, c.calculo.casilla(q(g.codigo), q("A_"), e.casilla)) << e.elemento;
        }
    }
}

// An owner's share in a transfer of premises ("PP") and premises let
// without reduction ("LA"), each with a rent of 10000, interest of 8000 and
// repairs of 5000. The premises deduct interest and repairs within the rent
// (art. 23.1.a LIRPF): 10000 ([0107]), net income 0 (box 8), and 8000 +
// 5000 - 10000 = 3000 wait for the next four years ([0108] and annex C.1
// [1224]). A share in a transfer deducts neither (its kind takes them as 0):
// net income 10000, nothing deducted and nothing left for later years, so
// its document files no [0108] and no annex C.1.
TEST(Modelo100Hogares, UnTraspasoNoDejaGastosPendientes) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        const char* tipo;
        const char *neto, *deducido, *pendiente;  // boxes 2419 (and 8), 2374, 2375 (and 2129); "" absent
    } casos[] = {
        {"G5", "53535353R", "PP-Participación del propietario en traspaso", "10000.00", "", ""},
        {"G6", "54545454B", "LA-Local / Vivienda arrendada sin reducción", "", "10000.00", "3000.00"},
    };
    for (const auto& k : casos) {
        c.h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {}));
        inmuebleHogar(c.h, k.codigo, k.tipo,
                      {{q("ReferenciaCatastral"), q("1234567VK1234S0001AB")}, {q("IngresoIntegro"), importe(10000)},
                       {q("Intereses"), importe(8000)}, {q("GastosReparacion"), importe(5000)}});
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("G5"), q("G6")}));

    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        const QString xml = c.documento(k.nif);
        const struct {
            const char* elemento;
            int casilla;
            const char* valor;
        } elementos[] = {{"C_RNR", 2419, k.neto},
                         {"C_INTGRCEA", 2374, k.deducido},
                         {"C_INTGRCEF", 2375, k.pendiente},
                         {"C1ICPFEM0", 2129, k.pendiente}};
        for (const auto& e : elementos) {
            EXPECT_EQ(presentacion::LeerValorXML(xml, q(e.elemento)), q(e.valor)) << e.elemento;
            EXPECT_EQ(c.calculo.casilla(q(k.codigo), q("A_"), e.casilla), q(e.valor)) << e.elemento;
        }
        EXPECT_EQ(c.calculo.casilla(q(k.codigo), q("A_"), 8), q(k.neto));
        EXPECT_EQ(xml.contains(q("<InfAnexoC1>")), *k.pendiente != '\0');
    }
}

// What the owners of premises receive for «traspasos» is irregular income
// reduced by 30 %, on at most 300000 a year; above them "la reducción máxima
// se distribuirá proporcionalmente entre todos los rendimientos de esa
// naturaleza" (art. 23.3 LIRPF; Manual práctico de Renta 2024, Parte 1, pp.
// 286-287). Each property's line files its reduction ([0151], box 2416 of
// its line), the lines adding up to the return's (box 128):
//   H1 two «traspasos» of 200000: 90000, 45000 on each line;
//   H2 200000 and 100000, 300000 in all, not above: 60000 and 30000.
TEST(Modelo100Hogares, TraspasosReducidosEnProporcion) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        std::vector<double> traspasos;
        QStringList reducciones;
    } casos[] = {
        {"H1", "61616161N", {200000, 200000}, {q("45000.00"), q("45000.00")}},
        {"H2", "62626262E", {200000, 100000}, {q("60000.00"), q("30000.00")}},
    };
    for (const auto& k : casos) {
        c.h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {}));
        int n = 0;
        for (double traspaso : k.traspasos)
            inmuebleHogar(c.h, k.codigo, "PP-Participación del propietario en traspaso",
                          {{q("ReferenciaCatastral"), q("%1VK1234S0001AB").arg(1234567 + n++)},
                           {q("IngresoIntegro"), importe(traspaso)},
                           {q("Reduccion"), prueba::kSi}});
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("H1"), q("H2")}));
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        EXPECT_EQ(prueba::ContenidosXML(c.documento(k.nif), q("C_REDIRR")), k.reducciones);
        EXPECT_EQ(c.calculo.casilla(q(k.codigo), q("A_"), 128), q("90000.00"));
    }
}

// A couple filing jointly, with one «traspaso» each: the joint return takes
// the 300000 once (p. 161), and its document files each spouse's line in her
// own block, each with its part of the joint return's reduction, so that the
// lines ([0151] and their net [0154]) add up to the return's ([0156], box 8):
//   H3 200000 each: 90000 of 400000, 45000 and net 155000 on each line,
//      310000 in all (each spouse's own return would reduce 60000);
//   H4 100000 each: 200000, not above, 30000 and 70000 on each, 140000.
TEST(Modelo100Hogares, TraspasosDeUnaParejaEnLaConjunta) {
    prueba::HogaresPresentados c;
    const struct {
        const char *codigo, *nif, *nifConyuge;
        double traspaso;
        const char *reduccion, *neto, *total;
    } casos[] = {
        {"H3", "33333333P", "44444444A", 200000, "45000.00", "155000.00", "310000.00"},
        {"H4", "77777777B", "88888888Y", 100000, "30000.00", "70000.00", "140000.00"},
    };
    for (const auto& k : casos) {
        c.h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif,
                                                    {{q("EstadoCivil"), q("C-Casado")}, {q("TributacionIRPF"), q("C-Conjunta")}}));
        miembroHogar(c.h, k.codigo, "Cónyuge",
                     {{q("Nif"), q(k.nifConyuge)}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")},
                      {q("Sexo"), q("M-Mujer")}, {q("FechaNacimiento"), q("1977-03-04")}});
        int n = 0;
        for (const char* perceptor : {"D-Declarante", "C-Cónyuge"})
            inmuebleHogar(c.h, k.codigo, "PP-Participación del propietario en traspaso",
                          {{q("Perceptor1"), q(perceptor)},
                           {q("ReferenciaCatastral"), q("%1VK1234S0001AB").arg(1234567 + n++)},
                           {q("IngresoIntegro"), importe(k.traspaso)},
                           {q("Reduccion"), prueba::kSi}});
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("H3"), q("H4")}));
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        const QString xml = c.documento(k.nif);
        EXPECT_EQ(prueba::ContenidosXML(xml, q("C_REDIRR")), QStringList({q(k.reduccion), q(k.reduccion)}));
        EXPECT_EQ(prueba::ContenidosXML(xml, q("C_RNR")), QStringList({q(k.neto), q(k.neto)}));
        EXPECT_EQ(prueba::ContenidosXML(xml, q("RNCIT")), QStringList{q(k.total)});
        EXPECT_EQ(c.calculo.casilla(q(k.codigo), q("__"), 8), q(k.total));
    }
}

// Salaried taxpayers (30000) each with one property of cadastral value
// 80000 (revised) and interest and repairs of earlier years pending, which
// art. 23.1.a LIRPF deducts within "los rendimientos íntegros obtenidos en
// cada uno de los mismos, para cada bien o derecho":
//   G7 premises at the owner's disposal ("OV") with an income of 10000
//       typed, interest 8000 and repairs 5000, 600 pending from 2021 and 1000
//       from 2023: the return takes no rent of it, only its imputed income,
//       1.1 % of 80000 = 880 (box 6, [0063]), and no net rent (box 8). Nothing
//       is applied: annex C.1 files 600 and 1000 pending and both left for
//       later years, and the line's [0103] is their sum, 1600, as on a let
//       line; of its year nothing is left, as the kind deducts none.
//   G8 the same row let ("LA") without interest or repairs: its rent 10000
//       pays the 600 and the 1000 ([0104] 1600), net rent 10000 - 1600 = 8400,
//       nothing left.
//   G9 another "OV" row, income 2000 and 300, 500, 700 and 900 pending from
//       2020 to 2023: nothing applied, 500, 700 and 900 left (2020's fourth
//       year ends with this one).
TEST(Modelo100Hogares, UnInmuebleNoArrendadoNoAplicaGastosPendientes) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        const char* tipo;
        double renta, intereses, reparaciones;
        double pendiente[4];  // Pendiente2019 to Pendiente2022: the rows «Ejercicio 2020» to «Ejercicio 2023»
    } casos[] = {
        {"G7", "55555555K", "OV-Otros inmuebles", 10000, 8000, 5000, {0, 600, 0, 1000}},
        {"G8", "56565656P", "LA-Local / Vivienda arrendada sin reducción", 10000, 0, 0, {0, 600, 0, 1000}},
        {"G9", "57575757H", "OV-Otros inmuebles", 2000, 0, 0, {300, 500, 700, 900}},
    };
    for (const auto& k : casos) {
        c.h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {}));
        trabajo(c.h, k.codigo, "D-Declarante", 30000, 4000);
        prueba::Columnas columnas = {{q("ReferenciaCatastral"), q("1234567VK1234S0001AB")},
                                     {q("ValorCatastral"), importe(80000)},
                                     {q("CatastroRevisado"), prueba::kSi},
                                     {q("IngresoIntegro"), importe(k.renta)},
                                     {q("Intereses"), importe(k.intereses)},
                                     {q("GastosReparacion"), importe(k.reparaciones)}};
        const char* const pendientes[] = {"Pendiente2019", "Pendiente2020", "Pendiente2021", "Pendiente2022"};
        for (std::size_t i = 0; i < std::size(pendientes); ++i) columnas.emplace_back(q(pendientes[i]), importe(k.pendiente[i]));
        inmuebleHogar(c.h, k.codigo, k.tipo, columnas);
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("G7"), q("G8"), q("G9")}));

    prueba::comprobarElementos(c, "G7", "55555555K",
                               {{"C_RII", 2356, "880.00"},   {"C_RNR", 2419, ""},          {"C_GEA", 2370, "1600.00"},
                                {"C_GD", 2371, ""},          {"C1ICPEM4", 2132, ""},       {"C1ICAEM4", 2133, ""},
                                {"C1ICPEM3", 2134, "600.00"}, {"C1ICAEM3", 2135, ""},      {"C1ICPFEM3", 2136, "600.00"},
                                {"C1ICPEM2", 2137, ""},      {"C1ICAEM2", 2138, ""},       {"C1ICPFEM2", 2139, ""},
                                {"C1ICPEM1", 2140, "1000.00"}, {"C1ICAEM1", 2141, ""},     {"C1ICPFEM1", 2142, "1000.00"},
                                {"C1ICPFEM0", 2129, ""}});
    prueba::comprobarElementos(c, "G8", "56565656P",
                               {{"C_RII", 2356, ""},           {"C_RNR", 2419, "8400.00"},   {"C_GEA", 2370, "1600.00"},
                                {"C_GD", 2371, "1600.00"},     {"C1ICPEM3", 2134, "600.00"}, {"C1ICAEM3", 2135, "600.00"},
                                {"C1ICPFEM3", 2136, ""},       {"C1ICPEM1", 2140, "1000.00"}, {"C1ICAEM1", 2141, "1000.00"},
                                {"C1ICPFEM1", 2142, ""},       {"C1ICPFEM0", 2129, ""}});
    prueba::comprobarElementos(c, "G9", "57575757H",
                               {{"C_RII", 2356, "880.00"},   {"C_RNR", 2419, ""},           {"C1ICPEM4", 2132, "300.00"},
                                {"C1ICAEM4", 2133, ""},      {"C1ICPEM3", 2134, "500.00"},  {"C1ICAEM3", 2135, ""},
                                {"C1ICPFEM3", 2136, "500.00"}, {"C1ICPEM2", 2137, "700.00"}, {"C1ICAEM2", 2138, ""},
                                {"C1ICPFEM2", 2139, "700.00"}, {"C1ICPEM1", 2140, "900.00"}, {"C1ICAEM1", 2141, ""},
                                {"C1ICPFEM1", 2142, "900.00"}});
    const struct {
        const char *codigo, *imputada, *neta;  // boxes 6 and 8
    } totales[] = {{"G7", "880.00", ""}, {"G8", "", "8400.00"}, {"G9", "880.00", ""}};
    for (const auto& t : totales) {
        EXPECT_EQ(c.calculo.casilla(q(t.codigo), q("A_"), 6), q(t.imputada)) << t.codigo;
        EXPECT_EQ(c.calculo.casilla(q(t.codigo), q("A_"), 8), q(t.neta)) << t.codigo;
    }
}

// Couples with interest and repairs of earlier years pending (art. 23.1.a
// LIRPF), applied oldest first within the rent:
//   G3 (joint) and G4 (individual): a property of both spouses let for
//       100.01 with 50.00 pending from 2020, 300.02 from 2021 and 200.00 from
//       2022: 50.00 of 2020 and 50.01 of 2021 applied, 250.01 of 2021 and
//       200.00 of 2022 left. Each half pending, applied and left of a year
//       adds up to the row's and leaves pending - applied: the declarant's
//       half takes 25.00 of 2020, 150.01 of 2021 (150.01 + 150.01 = 300.02)
//       with 25.01 applied (25.005 rounded) and 125.00 left, 100.00 of 2022;
//       the spouse's the rest, 25.00, 150.01 with 25.00 applied and 125.01
//       left, 100.00.
//   G3's spouse holds a premises of her own too, let for 10000 with 100,
//       200, 300 and 400 pending from 2020 to 2023, all applied.
// Each annex line carries the holder code of the block it stands in
// (tipo_Titular of Renta2024.xsd: 2 the filer, 3 the spouse): in the joint
// document 2 in the declarant's block and 3 in the spouse's; in each
// individual document 2, its filer's.
TEST(Modelo100Hogares, AnexoC1DeCadaConyuge) {
    prueba::HogaresPresentados c;
    const prueba::Columnas pareja = {{q("EstadoCivil"), q("C-Casado")}, {q("Sexo"), q("H-Hombre")}};
    c.h.fila(q("Contribuyentes"), contribuyente("G3", "41414141L", con(pareja, {{q("TributacionIRPF"), q("C-Conjunta")}})));
    c.h.fila(q("Contribuyentes"), contribuyente("G4", "43434343Q", pareja));
    for (const auto& [codigo, nif] : {std::pair{"G3", "42424242Y"}, std::pair{"G4", "46464646T"}}) {
        miembroHogar(c.h, codigo, "Cónyuge", {{q("Nif"), q(nif)}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")},
                                            {q("Sexo"), q("M-Mujer")}, {q("FechaNacimiento"), q("1977-03-04")}});
        inmuebleHogar(c.h, codigo, "LA-Local / Vivienda arrendada sin reducción",
                      {{q("Perceptor2"), q("C-Cónyuge")}, {q("ReferenciaCatastral"), q("1234567VK1234S0001AB")},
                       {q("IngresoIntegro"), importe(100.01)}, {q("Pendiente2019"), importe(50)},
                       {q("Pendiente2020"), importe(300.02)}, {q("Pendiente2021"), importe(200)}});
    }
    inmuebleHogar(c.h, "G3", "LA-Local / Vivienda arrendada sin reducción",
                  {{q("Perceptor1"), q("C-Cónyuge")}, {q("ReferenciaCatastral"), q("7654321VK1234S0001CD")},
                   {q("IngresoIntegro"), importe(10000)}, {q("Pendiente2019"), importe(100)},
                   {q("Pendiente2020"), importe(200)}, {q("Pendiente2021"), importe(300)},
                   {q("Pendiente2022"), importe(400)}});
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("G3"), q("G4")}));

    const char* const elementos[] = {"C1ICT",    "C1ICRC",    "C1ICPEM4", "C1ICAEM4", "C1ICPEM3",
                                     "C1ICAEM3", "C1ICPFEM3", "C1ICPEM2", "C1ICAEM2", "C1ICPFEM2",
                                     "C1ICPEM1", "C1ICAEM1",  "C1ICPFEM1"};
    const QStringList comun = {q("1234567VK1234S0001AB"), q("25.00"), q("25.00"), q("150.01")};
    const QStringList mitadDeclarante = comun + QStringList{q("25.01"), q("125.00"), q("100.00"), q(""), q("100.00"),
                                                            q(""), q(""), q("")};
    const QStringList mitadConyuge = comun + QStringList{q("25.00"), q("125.01"), q("100.00"), q(""), q("100.00"),
                                                         q(""), q(""), q("")};
    const QStringList local = {q("7654321VK1234S0001CD"), q("100.00"), q("100.00"), q("200.00"), q("200.00"),
                               q(""), q("300.00"), q("300.00"), q(""), q("400.00"), q("400.00"), q("")};
    const struct {
        const char* nif;
        int bloque;  // its TomaDatosAmpliada, from 1
        const char* titular;
        std::vector<QStringList> anexos;  // the values of `elementos` but C1ICT, "" absent
    } casos[] = {
        {"41414141L", 1, "2", {mitadDeclarante}},
        {"41414141L", 2, "3", {mitadConyuge, local}},
        {"43434343Q", 1, "2", {mitadDeclarante}},
        {"46464646T", 1, "2", {mitadConyuge}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.nif) + " " + std::to_string(k.bloque));
        EXPECT_EQ(errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        const QStringList bloques = c.documento(k.nif).split(q("<TomaDatosAmpliada "));
        ASSERT_GT(bloques.size(), k.bloque);
        const QStringList anexos = bloques[k.bloque].split(q("<InfAnexoC1>"));
        ASSERT_EQ(anexos.size(), static_cast<qsizetype>(k.anexos.size()) + 1);
        for (std::size_t a = 0; a < k.anexos.size(); ++a) {
            const QString anexo = anexos[static_cast<qsizetype>(a) + 1].section(q("</InfAnexoC1>"), 0, 0);
            EXPECT_EQ(presentacion::LeerValorXML(anexo, q("C1ICT")), q(k.titular)) << a;
            for (std::size_t e = 1; e < std::size(elementos); ++e)
                EXPECT_EQ(presentacion::LeerValorXML(anexo, q(elementos[e])), k.anexos[a][static_cast<qsizetype>(e) - 1])
                    << a << " " << elementos[e];
        }
    }
}

// A return the document cannot hold is named with its reason and writes no
// file; the other codes of the run are still written.
TEST(Modelo100Hogares, DeclaracionesQueNoSeEscriben) {
    // E8 and E9 of the households above, not calculated before.
    HogaresModelo100 c("salida-rechazos");
    const prueba::Ejecucion s = c.presentar({q("E8"), q("E9"), q("E1")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts), QStringList{c.salida + q("00000000T0.xml")});
    EXPECT_EQ(QDir(c.salida).entryList(QDir::Files), QStringList{q("00000000T0.xml")});
    EXPECT_TRUE(s.err.contains(q("E8: No se ha generado el fichero de renta individual del declarante: el valor "
                                 "«1234567» del descendiente «MORA LEO» no lo admite la Agencia (tiene 7 caracteres y ha "
                                 "de tener 9): corrija «NIF» de la pantalla «Miembros de la Unidad Familiar».")))
        << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(q("E9: No se ha generado el fichero de renta individual del declarante: la declaración "
                                 "tiene importe en la casilla 543 («Est. Objetiva Empresarial»)")))
        << s.err.toStdString();
}

}  // namespace
