// The personal and family groups of the modelo 100 document say what the
// agency's design asks of the household: the date of death of a declarant
// who died in the year, every child the parents live with and the marks of
// one who gives no minimum, whose child a widow's sons are, the residence in
// another state of the Union, and the cause of a complementary return for a
// change of residence. Each household is calculated and filed end to end,
// and its documents read back element by element against the schema.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace vex;
using prueba::contribuyente;
using prueba::importe;
using prueba::q;

namespace {

// The spouse of `codigo`, with a salary of 20000 unless she died before the year.
void conyuge(const prueba::HogarPrueba& h, const char* codigo, const char* nif, const prueba::Columnas& mas = {}) {
    prueba::miembroUF(h, codigo, "Cónyuge", "1975-02-02",
                      prueba::con({{q("Nif"), q(nif)}, {q("Nombre"), q("Luis")}, {q("Sexo"), q("H-Hombre")}}, mas));
}

// A child of both of `codigo` (Filiación ".") born on `nacimiento`.
void hijo(const prueba::HogarPrueba& h, const char* codigo, const char* nif, const char* nacimiento,
          const prueba::Columnas& mas = {}) {
    prueba::miembroUF(h, codigo, "Hijo/a", nacimiento, prueba::con({{q("Nif"), q(nif)}, {q("Sexo"), q("H-Hombre")}}, mas));
}

// What one document files: each element's values in order ({} none).
struct Esperado {
    const char* nif;
    std::initializer_list<std::pair<const char*, QStringList>> elementos;
};

}  // namespace

// Households (the design's dictionary, diccionarioXSD_2024.properties, line
// by line; the ages are at 31-12-2024):
//   DF a widower of 64 who died on 30 June («Periodo» «30-06»): DECFAL
//      30/06/2024 (line 18, «Si el declarante ha fallecido en el año 2024 ...
//      indique la fecha de fallecimiento»; was none, a whole year's return).
//   R8 a married couple filing jointly whose son of 19 living with them earns
//      9.000: he gives no minimum (Manual práctico de Renta 2024, Parte 1,
//      p. 1188: «no haya obtenido en el ejercicio 2024 rentas superiores a
//      8.000 euros anuales») and
//      is listed with R8000DLG (line 34, «ha percibido rentas en cuantía
//      superior a 8.000 euros»; was no child at all).
//   CR the same couple with a son of 16, member of the unit, whose salary of
//      12.000 the joint return declares: listed with CONRENTAS (line 20,
//      «integrante de la unidad familiar, ha obtenido rentas en 2024
//      (cualquier importe)») and R8000DLG (12.000 above 8.000); no DEVOLDLG,
//      as he files no return beside the joint one (was no child at all).
//   DV a married couple filing apart whose daughter of 17 files her own
//      return with a salary of 5.000 (net 3.000, above 1.800): listed in both
//      parents' documents with DEVOLDLG (line 35, «presenta declaración
//      individual con rentas superiores a 1.800 euros»; was absent from both).
//   FO a wife whose husband died on 10 May 2024, their son of 10, whose
//      disability of 33 was recognised on 1 September: FALLOPDLG (line 36,
//      «Si hubiera fallecido el otro progenitor en 2024») and DISPOFOPDLG
//      (diccionarioDlgXSD_2024.properties, line 7, «la discapacidad del
//      descendiente ha sido reconocida con posterioridad al fallecimiento»)
//      beside VINCUDLG 'D' (was 'D' alone).
//   VC and VV a widow of 2023 whose late husband's row is kept (he died on
//      10-05-2023), «C-Casado» and «V-Viudo», two sons: VINCUDLG 'B' (the
//      annotation of VINCUDLG: «Hijos ... del primer declarante si no
//      conviven con el otro progenitor»), as VS, the same household without
//      the row, files (were 'A', «de ambos cónyuges»).
//   RU a taxpayer living in Germany («País de residencia en la U.E.» «DE
//      ALEMANIA») whose wife, no taxpayer, lives in France with their son, the
//      deduction of the 48th additional provision typed (class X): ZRUE DE
//      (box *12), ZRUE2 FR (box *43), RESIDENTEUE (box *64), HIJOSUE (box
//      *88) and the son's HMENUE (were none).
//   RN the same household without the deduction: the countries, ZRUE DE and
//      ZRUE2 FR, but no RESIDENTEUE, HIJOSUE nor HMENUE, each «marque la
//      casilla si el declarante ... va a aplicar la deducción de la
//      disposición adicional cuadragésima octava» (lines 15 and 37,
//      diccionarioDlgXSD_2024.properties line 8; HMENUE was 1 beside no
//      HIJOSUE).
//   CM an employee whose complementary return's cause is «110 - No
//      contribuyente por cambio de residencia»: Z12 (box *110, «Por haber
//      perdido la condición de contribuyente por cambio de residencia»), no
//      ZAUTORE, which is «cuando no proceda ninguna de las casillas
//      siguientes» (was ZAUTORE 1 and no Z12; the complementary return is due
//      «sin sanción ni intereses de demora ni recargo alguno», Parte 1, p. 292).
TEST(Modelo100DatosPersonales, LoQueElDisenoPideDelHogar) {
    prueba::HogaresPresentados c;
    const prueba::HogarPrueba& h = c.h;
    const auto casado = [](const char* tributacion) {
        return prueba::Columnas{{q("EstadoCivil"), q("C-Casado")}, {q("TributacionIRPF"), q(tributacion)}};
    };

    h.fila(q("Contribuyentes"), contribuyente("DF", "11111111H", {{q("EstadoCivil"), q("V-Viudo")},
                                                                  {q("FechaNacimiento"), q("1960-03-01")},
                                                                  {q("Sexo"), q("H-Hombre")},
                                                                  {q("PeriodoImpositivo"), q("30-06")}}));
    prueba::trabajo(h, "DF", "D-Declarante", 20000, 2000);

    h.fila(q("Contribuyentes"), contribuyente("R8", "22222222J", casado("C-Conjunta")));
    conyuge(h, "R8", "33333333P");
    hijo(h, "R8", "44444444A", "2005-03-03", {{q("RentasAnuales"), importe(9000)}});

    h.fila(q("Contribuyentes"), contribuyente("CR", "55555555K", casado("C-Conjunta")));
    conyuge(h, "CR", "66666666Q");
    hijo(h, "CR", "77777777B", "2008-01-01", {{q("ImprimeRenta"), q("1-Hijo")}});
    prueba::trabajo(h, "CR", "1-Hijo", 12000, 0);

    h.fila(q("Contribuyentes"), contribuyente("DV", "88888888Y", casado("I-Individual")));
    conyuge(h, "DV", "99999999R");
    hijo(h, "DV", "10000000Z", "2007-06-06", {{q("ImprimeRenta"), q("1-Hijo")}, {q("Sexo"), q("M-Mujer")}});
    prueba::trabajo(h, "DV", "1-Hijo", 5000, 0);

    h.fila(q("Contribuyentes"), contribuyente("FO", "20000000M", casado("I-Individual")));
    conyuge(h, "FO", "12000000A", {{q("FechaFallecimiento"), q("2024-05-10")}});
    hijo(h, "FO", "13000000D", "2014-04-04",
         {{q("Discapacidad"), importe(33)}, {q("FechaInicioDiscapacidad"), q("2024-09-01")}});

    for (const auto& [codigo, nif, estado, fila] :
         {std::tuple{"VC", "26262626F", "C-Casado", true}, std::tuple{"VV", "60606060W", "V-Viudo", true},
          std::tuple{"VS", "70707070X", "V-Viudo", false}}) {
        h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("EstadoCivil"), q(estado)}}));
        if (fila) conyuge(h, codigo, "56565656P", {{q("FechaFallecimiento"), q("2023-05-10")}});
        hijo(h, codigo, "", "2014-04-04");
        hijo(h, codigo, "", "2016-06-06", {{q("Nombre"), q("Iker")}});
    }

    for (const auto& [codigo, nif, nifConyuge] :
         {std::tuple{"RU", "67676767A", "78787878K"}, std::tuple{"RN", "68686868J", "79797979P"}}) {
        h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("EstadoCivil"), q("C-Casado")},
                                                                {q("CambioDomicilio"), q("Sí")},
                                                                {q("PaisResidenciaUE"), q("DE ALEMANIA")}}));
        conyuge(h, codigo, nifConyuge, {{q("ConyugeNoContribuyente"), q("Sí")},
                                        {q("PaisResidenciaUE"), q("FR FRANCIA")},
                                        {q("ResidenteUE"), q("Sí")}});
        hijo(h, codigo, "", "2014-04-04", {{q("ResidenteUE"), q("Sí")}});
    }
    // The unit's quotas as the deduction of the residents of the Union asks
    // them (the agency's manual, Parte 1, chapter 16).
    h.fila(q("Deducciones Cuota"), {{q("Codigo"), q("RU")},
                                    {q("ClaseDeduccion"), q("X-Deducción residentes en la Unión Europea")},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q(".")},
                                    {q("CuotaLiquidaUnidadFamiliar"), importe(7000)},
                                    {q("CuotaIRNRRestoMiembros"), importe(380)},
                                    {q("CuotaLiquidaConjunta"), importe(6000)},
                                    {q("Calcular"), prueba::kSi}});

    h.fila(q("Contribuyentes"), contribuyente("CM", "89898989Q", {}));
    h.fila(q("Importes Pendientes"), {{q("Codigo"), q("CM")},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Ejercicio"), importe(2024)},
                                      {q("JustificanteSustitutiva"), q("1001234567890")},
                                      {q("ResAIngresar"), importe(1000)},
                                      {q("ResEfectivamenteIngresado"), importe(1000)},
                                      {q("ComplementariaC110"), q("Sí")},
                                      {q("Calcular"), prueba::kSi}});

    for (const char* codigo : {"R8", "CR", "DV", "FO", "VC", "VV", "VS", "RU", "RN", "CM"})
        prueba::trabajo(h, codigo, "D-Declarante", 30000, 4000);
    for (const char* codigo : {"R8", "CR", "DV"}) prueba::trabajo(h, codigo, "C-Cónyuge", 20000, 2000);
    ASSERT_NO_FATAL_FAILURE(
        c.calcularYPresentar({q("DF"), q("R8"), q("CR"), q("DV"), q("FO"), q("VC"), q("VV"), q("VS"), q("RU"), q("RN"), q("CM")}));

    const QStringList uno = {q("1")}, ninguno;
    const Esperado esperados[] = {
        {"11111111H", {{"DECFAL", {q("30/06/2024")}}}},
        {"22222222J", {{"DECFAL", ninguno}, {"NIFDLG", {q("44444444A")}}, {"R8000DLG", uno},
                       {"CONRENTAS", ninguno}, {"DEVOLDLG", ninguno}}},
        {"55555555K", {{"NIFDLG", {q("77777777B")}}, {"CONRENTAS", uno}, {"R8000DLG", uno}, {"DEVOLDLG", ninguno}}},
        {"88888888Y", {{"NIFDLG", {q("10000000Z")}}, {"DEVOLDLG", uno}, {"CONRENTAS", ninguno}, {"R8000DLG", ninguno}}},
        {"99999999R", {{"NIFDLG", {q("10000000Z")}}, {"DEVOLDLG", uno}, {"CONRENTAS", ninguno}, {"R8000DLG", ninguno}}},
        {"20000000M", {{"VINCUDLG", {q("D")}}, {"FALLOPDLG", uno}, {"DISPOFOPDLG", uno}, {"DECFAL", ninguno}}},
        {"26262626F", {{"VINCUDLG", {q("B"), q("B")}}, {"FALLOPDLG", ninguno}}},
        {"60606060W", {{"VINCUDLG", {q("B"), q("B")}}, {"FALLOPDLG", ninguno}}},
        {"70707070X", {{"VINCUDLG", {q("B"), q("B")}}}},
        {"67676767A", {{"ZRUE", {q("DE")}}, {"ZRUE2", {q("FR")}}, {"RESIDENTEUE", uno}, {"HIJOSUE", uno},
                       {"HMENUE", uno}}},
        {"68686868J", {{"ZRUE", {q("DE")}}, {"ZRUE2", {q("FR")}}, {"RESIDENTEUE", ninguno}, {"HIJOSUE", ninguno},
                       {"HMENUE", ninguno}}},
        {"89898989Q", {{"OTRADECLARACION", uno}, {"Z12", uno}, {"ZAUTORE", ninguno}}},
    };
    for (const Esperado& k : esperados) {
        SCOPED_TRACE(k.nif);
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        for (const auto& [elemento, valores] : k.elementos)
            EXPECT_EQ(prueba::ContenidosXML(xml, q(elemento)), valores) << elemento;
    }
    // Households without these facts file none of their elements.
    for (const char* nif : {"22222222J", "70707070X"}) {
        const QString xml = c.documento(nif);
        for (const char* elemento : {"ZRUE", "ZRUE2", "RESIDENTEUE", "HIJOSUE", "HMENUE", "DISPOFOPDLG", "Z12"})
            EXPECT_FALSE(xml.contains(q("<%1>").arg(q(elemento)))) << nif << elemento;
    }
}
