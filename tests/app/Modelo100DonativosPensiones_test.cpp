// The donations and the habitual dwelling of annex A and the general social
// welfare schemes in the modelo 100 document: what was given of each kind,
// the base and the deduction of each line of the form, and the contributions
// of the year with the amount that has a right to the reduction. Each household is calculated
// and filed with vexcli, the document is checked against the agency's schema
// (libxml2, the checked copy), and each element carries the stored box and
// the value worked out by hand.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A row of "Deducciones Cuota" of the declarant.
void donativo(const prueba::HogarPrueba& h, const char* codigo, const char* clase, double importeGasto,
              bool anterior) {
    h.fila(q("Deducciones Cuota"), {{q("Codigo"), q(codigo)},
                                    {q("ClaseDeduccion"), q(clase)},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q(".")},
                                    {q("ImporteGasto"), importe(importeGasto)},
                                    {q("DonacionesEjerAnterior"), anterior ? prueba::kSi : q("No")},
                                    {q("Calcular"), prueba::kSi}});
}

// The declarant's own contributions to a pension plan.
void plan(const prueba::HogarPrueba& h, const char* codigo, double aportacion) {
    h.fila(q("Reducciones Base"), {{q("Codigo"), q(codigo)},
                                   {q("DescripcionEntidad"), q("PLAN X")},
                                   {q("Perceptor"), q("D-Declarante")},
                                   {q("AportacionPersonal"), importe(aportacion)},
                                   {q("Calcular"), prueba::kSi}});
}

// A row of "Deducciones Cuota" of the declarant for the habitual dwelling.
void vivienda(const prueba::HogarPrueba& h, const char* codigo, const char* clase, const prueba::Columnas& mas) {
    h.fila(q("Deducciones Cuota"), prueba::con({{q("Codigo"), q(codigo)},
                                                {q("ClaseDeduccion"), q(clase)},
                                                {q("Perceptor1"), q("D-Declarante")},
                                                {q("Perceptor2"), q(".")},
                                                {q("Calcular"), prueba::kSi}},
                                               mas));
}

const char* const kLey49 = "D-Donaciones a entidades Ley 49/2002";

// A declarant of community 07 filing alone (`mas` the taxpayer's row's own
// columns) and his salary: 1000 withheld and what his employer, B12345674,
// paid to its pension plan and to collective dependency insurance
// (`masTrabajo` the salary row's other columns).
void asalariado(const prueba::HogarPrueba& h, const char* codigo, const char* nif, double ingresos, double empresa,
                double seguro, const prueba::Columnas& mas = {}, const prueba::Columnas& masTrabajo = {}) {
    h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, nif, mas));
    h.fila(q("Rendimientos Trabajo"), prueba::con({{q("Codigo"), q(codigo)},
                                                   {q("Perceptor"), q("D-Declarante")},
                                                   {q("Ingresos"), importe(ingresos)},
                                                   {q("Retencion"), importe(1000)},
                                                   {q("PlanesPensionEmpresarial"), importe(empresa)},
                                                   {q("ContribucionesSeguros"), importe(seguro)},
                                                   {q("NifEmpleador"), q("B12345674")},
                                                   {q("Calcular"), prueba::kSi}},
                                                  masTrabajo));
}

// The declarant's own contributions to his employer's pension plan.
void planEmpresa(const prueba::HogarPrueba& h, const char* codigo, double aportacion) {
    h.fila(q("Reducciones Base"), {{q("Codigo"), q(codigo)},
                                   {q("DescripcionEntidad"), q("PLAN EMPRESA")},
                                   {q("Perceptor"), q("D-Declarante")},
                                   {q("AportacionPersonalEmpresa"), importe(aportacion)},
                                   {q("Calcular"), prueba::kSi}});
}

// An excess of the declarant's of year `ejercicio` still to reduce, in
// column `columna` of «Importes Pendientes».
void pendiente(const prueba::HogarPrueba& h, const char* codigo, int ejercicio, const char* columna, double exceso) {
    h.fila(q("Importes Pendientes"), {{q("Codigo"), q(codigo)},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Ejercicio"), importe(ejercicio)},
                                      {q(columna), importe(exceso)},
                                      {q("Calcular"), prueba::kSi}});
}

// The box in which the calculation keeps the employer's dependency
// insurance's part carried forward, which [1315] files.
constexpr int kSeguroFuturo = 3584;

// The households of this file, each an employee of Castilla-La Mancha
// (community 07) filing alone, 30000 of salary and 4000 withheld: the net
// yield and the general base are 30000 - 2000 = 28000, and so is box 167, the
// base the donation limits are measured on (no savings income).
//   P1 a donation of 1000 to an entity of Ley 49/2002, none the two years before;
//   P2 a donation of every kind: to entities of Ley 49/2002 100 with and 100
//      without donations the two years before, to priority patronage
//      activities 200 with and 100 without, 900 of dues to a political party
//      and 300 to a foundation outside the law;
//   P3 1200 of her own to a pension plan and 400 that her employer
//      contributed (the employment row, the employer's NIF B12345674);
//   P4 2500 of her own to a pension plan, nothing from the employer;
//   P5 100 that her employer paid for a collective dependency insurance;
//   P6 a married couple of Madrid (community 12) filing jointly, 30000 and
//      20000 of salary: the declarant repaid 3000 of the loan HIP-2010-0042 of
//      the dwelling bought on 1-6-2010, no share of the loan given, and paid
//      1000 of interest, and paid 2000 for its enlargement;
//   P7 40000 of salary; 10000 of capital and 2000 of interest of the loan
//      0049-1500-77 of the dwelling bought on 1-3-2008, 60 % of it spent on
//      the dwelling;
//   P8 a taxpayer with a disability, 30000 of salary; 1500 of capital and 500
//      of interest for the dwelling bought on 1-3-2009.
struct HogaresDonativos {
    const QStringList codigos = {q("P1"), q("P2"), q("P3"), q("P4"), q("P5"), q("P6"), q("P7"), q("P8")};
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;
    QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';

    HogaresDonativos() {
        const struct {
            const char* codigo;
            const char* nif;
        } personas[] = {{"P1", "51515151G"}, {"P2", "52525252Z"}, {"P3", "53535353R"}, {"P4", "54545454B"}, {"P5", "55555555K"}};
        for (const auto& p : personas) {
            h.fila(q("Contribuyentes"), prueba::contribuyente(p.codigo, p.nif, {}));
            if (p.codigo == std::string("P1") || p.codigo == std::string("P2") || p.codigo == std::string("P4"))
                prueba::trabajo(h, p.codigo, "D-Declarante", 30000, 4000);
        }
        donativo(h, "P1", kLey49, 1000, false);

        donativo(h, "P2", kLey49, 100, false);
        donativo(h, "P2", kLey49, 100, true);
        donativo(h, "P2", "R-Donaciones act. prioritarias de mecenazco", 100, false);
        donativo(h, "P2", "R-Donaciones act. prioritarias de mecenazco", 200, true);
        donativo(h, "P2", "P-Cuotas afiliación partidos politicos", 900, false);
        donativo(h, "P2", "B-Donaciones a fundaciones(10%)", 300, false);

        for (const auto& [codigo, empresa] : {std::pair{"P3", prueba::Columnas{{q("PlanesPensionEmpresarial"), importe(400)},
                                                                                {q("NifEmpleador"), q("B12345674")}}},
                                              std::pair{"P5", prueba::Columnas{{q("ContribucionesSeguros"), importe(100)}}}})
            h.fila(q("Rendimientos Trabajo"), prueba::con({{q("Codigo"), q(codigo)},
                                                           {q("Perceptor"), q("D-Declarante")},
                                                           {q("Ingresos"), importe(30000)},
                                                           {q("Retencion"), importe(4000)},
                                                           {q("Calcular"), prueba::kSi}},
                                                          empresa));
        plan(h, "P3", 1200);
        plan(h, "P4", 2500);

        h.fila(q("Contribuyentes"), prueba::contribuyente("P6", "56565656P", {{q("Sexo"), q("H-Hombre")},
                                                                            {q("EstadoCivil"), q("C-Casado")},
                                                                            {q("ComunidadAutonoma"), q("12")},
                                                                            {q("TributacionIRPF"), q("C-Conjunta")}}));
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("P6")},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("Nif"), q("57575757H")},
                                 {q("Apellido1"), q("Sanz")},
                                 {q("Nombre"), q("Eva")},
                                 {q("Sexo"), q("M-Mujer")},
                                 {q("FechaNacimiento"), q("1972-03-04")},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
        prueba::trabajo(h, "P6", "D-Declarante", 30000, 4000);
        prueba::trabajo(h, "P6", "C-Cónyuge", 20000, 2000);
        vivienda(h, "P6", "E-Vivienda habitual",
                 {{q("Capital"), importe(3000)}, {q("Intereses"), importe(1000)}, {q("FechaCompra"), q("2010-06-01")},
                  {q("IdentificacionPrestamo"), q("HIP-2010-0042")}});
        vivienda(h, "P6", "W-Rehabilitación/Ampliación viv.habitual", {{q("ImporteRehabilitacion"), importe(2000)}});

        h.fila(q("Contribuyentes"), prueba::contribuyente("P7", "58585858M", {}));
        prueba::trabajo(h, "P7", "D-Declarante", 40000, 7000);
        vivienda(h, "P7", "E-Vivienda habitual",
                 {{q("Capital"), importe(10000)}, {q("Intereses"), importe(2000)}, {q("FechaCompra"), q("2008-03-01")},
                  {q("IdentificacionPrestamo"), q("0049-1500-77")}, {q("PorcentajePrestamo"), importe(60)}});

        h.fila(q("Contribuyentes"), prueba::contribuyente("P8", "59595959S", {}));
        prueba::trabajo(h, "P8", "D-Declarante", 30000, 4000);
        vivienda(h, "P8", "E-Vivienda habitual",
                 {{q("Capital"), importe(1500)}, {q("Intereses"), importe(500)}, {q("FechaCompra"), q("2009-03-01")},
                  {q("ContribuyenteMinusvalido"), prueba::kSi}});
        calculo = h.calcular(codigos);
    }

    prueba::Ejecucion presentar() const { return prueba::presentar100(h.datos(), codigos, salida); }
    QString documento(const char* nif) const { return prueba::documento100(salida, nif); }
};

const HogaresDonativos& hogaresDonativos() {
    static const HogaresDonativos c;
    return c;
}

void presentadosDonativos(const HogaresDonativos& c) {
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    static const prueba::Ejecucion s = c.presentar();
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
}

using prueba::comprobarElementos;

// Annex A.1: for entities of Ley 49/2002 80 % of the first 250 given in the
// year and 40 % of the rest, 45 % with donations of at least as much to the
// same entity the two years before (art. 19 of Ley 49/2002 as of 2024);
// priority patronage activities 5 points more (85 %, 45 % and 50 %); 20 % of
// the dues to parties within 600, 10 % to foundations outside the law (art.
// 68.3 of the income-tax law). The bases stay within 15 % (priority
// activities) and 10 % (the rest) of box 167, the first 250 is shared from the
// last kind of the list of items back to the first. Each deduction is halved
// between the state [0552] and the community [0553].
TEST(Modelo100DonativosPensiones, DonativosPorClase) {
    const HogaresDonativos& c = hogaresDonativos();
    ASSERT_NO_FATAL_FAILURE(presentadosDonativos(c));

    comprobarElementos(c, "P1", "51515151G",
              {// As given, none the two years before.
               {"IMP1L49", 1539, "1000.00"},
               {"IMP2L49", 1538, ""},
               // The base, within 2800 (10 % of 28000), and 250 x 80 % + 750 x 40 %.
               {"L49", 835, "1000.00"},
               {"DEDL49", 78, "500.00"},
               {"DED3E", 1193, "250.00"},
               {"DED3A", 1195, "250.00"},
               // No other kind.
               {"IMP1APM", 1156, ""},
               {"APM", 257, ""},
               {"DEDAPM", 126, ""},
               {"FAUP", 832, ""},
               {"PPOL", 563, ""}});

    // P2: the 300 of priority activities are within 4200 (15 %); the dues are
    // cut to 600; the rest, 100 + 100 + 300 + 600 = 1100, within 2800 - 300.
    // From the last kind back: the foundation 300 x 10 % = 30; the dues
    // 600 x 20 % = 120; the 100 without earlier donations 100 x 80 % = 80
    // (150 of the first 250 left) and the 100 with them 100 x 80 % = 80 (50
    // left); priority activities without 50 x 85 % + 50 x 45 % = 65 and with
    // 200 x 50 % = 100. Half of 30 + 120 + 160 + 165 = 475 is 237.50.
    comprobarElementos(c, "P2", "52525252Z",
              {{"IMP1APM", 1156, "100.00"},
               {"IMP2APM", 1155, "200.00"},
               {"IMP1L49", 1539, "100.00"},
               {"IMP2L49", 1538, "100.00"},
               {"IMPFAUP", 2769, "300.00"},
               {"IMPPPOL", 2770, "900.00"},
               {"APM", 257, "300.00"},
               {"DEDAPM", 126, "165.00"},
               {"L49", 835, "200.00"},
               {"DEDL49", 78, "160.00"},
               {"FAUP", 832, "300.00"},
               {"DEDAUP", 833, "30.00"},
               {"PPOL", 563, "600.00"},
               {"DEDPPOL", 561, "120.00"},
               {"DED3E", 1193, "237.50"},
               {"DED3A", 1195, "237.50"}});
}

// The habitual dwelling bought before 2013 keeps the deduction of the
// transitional regime (eighteenth transitory provision of the income-tax law,
// with its art. 68.1 as worded on 31-12-2012): 15 % of what was paid in the
// year, 7.5 % the state part and 7.5 % the regional one, on a base of at most
// 9040 for the purchase and the rehabilitation or enlargement together; the
// works for a disability 20 %, 10 % each part, within 12080. Annex A.1 files
// each line's base and its two halves; [0547] and [0548], the dwelling
// deduction of the quota, are the sum of the lines.
TEST(Modelo100DonativosPensiones, ViviendaHabitual) {
    const HogaresDonativos& c = hogaresDonativos();
    ASSERT_NO_FATAL_FAILURE(presentadosDonativos(c));

    // P6: 3000 + 1000 bought and 2000 of enlargement, 6000 within 9040:
    // 4000 x 7.5 % = 300 and 2000 x 7.5 % = 150 a part, 450 in all.
    comprobarElementos(c, "P6", "56565656P",
              {{"VHADQ", 827, "4000.00"},
               {"ADQE", 68, "300.00"},
               {"ADQA", 1188, "300.00"},
               {"VHREHB", 493, "2000.00"},
               {"REHBE", 494, "150.00"},
               {"REHBA", 495, "150.00"},
               {"VHDIS", 154, ""},
               {"DISE", 67, ""},
               {"DISA", 1190, ""},
               {"DED1E", 69, "450.00"},
               {"DED1A", 1183, "450.00"}});
    // P7: 10000 + 2000 cut to 9040; 9040 x 7.5 % = 678 a part.
    comprobarElementos(c, "P7", "58585858M",
              {{"VHADQ", 827, "9040.00"},
               {"ADQE", 68, "678.00"},
               {"ADQA", 1188, "678.00"},
               {"VHREHB", 493, ""},
               {"REHBE", 494, ""},
               {"DED1E", 69, "678.00"},
               {"DED1A", 1183, "678.00"}});
    // P8: 1500 + 500 paid by a taxpayer with a disability, within 12080:
    // 2000 x 10 % = 200 a part.
    comprobarElementos(c, "P8", "59595959S",
              {{"VHADQ", 827, ""},
               {"ADQE", 68, ""},
               {"VHDIS", 154, "2000.00"},
               {"DISE", 67, "200.00"},
               {"DISA", 1190, "200.00"},
               {"DED1E", 69, "200.00"},
               {"DED1A", 1183, "200.00"}});

    // The dwelling bought with a loan: its purchase date in the agency's
    // day/month/year, the loan's number as entered and the share of the loan
    // spent on the dwelling, 100 when a loan is given without a share. P8
    // gave no loan: nothing of it is filed, the date neither.
    const struct {
        const char* codigo;
        const char* nif;
        const char* fecha;
        const char* prestamo;
        const char* porcentaje;
    } prestamos[] = {{"P6", "56565656P", "01/06/2010", "HIP-2010-0042", "100.00"},
                     {"P7", "58585858M", "01/03/2008", "0049-1500-77", "60.00"},
                     {"P8", "59595959S", "", "", ""}};
    for (const auto& k : prestamos) {
        comprobarElementos(c, k.codigo, k.nif, {{"VIVPORC", 1148, k.porcentaje}});
        const QString xml = c.documento(k.nif);
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("VIVFA")), q(k.fecha)) << k.codigo;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("VIVNIPH")), q(k.prestamo)) << k.codigo;
    }
}

// The general schemes (art. 51 and 52 of the income-tax law): the reduction
// is the lesser of 30 % of the net yields of work and activities and 1500 a
// year, raised by the employer's contributions (at most 10000 in all); the
// base leaves room for it all here. [0467] is what of [0463] to [0466] has a
// right to the reduction, [0468] the same of the return, [0492] the reduction.
TEST(Modelo100DonativosPensiones, PlanesDePensiones) {
    const HogaresDonativos& c = hogaresDonativos();
    ASSERT_NO_FATAL_FAILURE(presentadosDonativos(c));

    // P3: 1200 of her own (within 1500) and 400 of the employer, 1600 in
    // all, far below 30 % of her yields (at least 8400).
    comprobarElementos(c, "P3", "53535353R",
              {{"RGAP", 603, "1200.00"},
               {"RGCONT", 2996, "400.00"},
               {"RGEDT", 2994, ""},
               {"RGATEM", 2995, ""},
               {"RGEA", 605, ""},
               {"RSUMAD", 609, "1600.00"},
               {"RGTOT", 682, "1600.00"},
               {"JREDU12", 28, "1600.00"}});
    // P4: of 2500 of her own 1500 have a right to the reduction; what is
    // above gives none and is not carried forward, and the calculation keeps
    // her contributions so cut.
    comprobarElementos(c, "P4", "54545454B",
              {{"RGAP", 603, "1500.00"},
               {"RGCONT", 2996, ""},
               {"RSUMAD", 609, "1500.00"},
               {"RGTOT", 682, "1500.00"},
               {"JREDU12", 28, "1500.00"},
               {"C2ENPFEM0", 2198, ""}});
    // P5: the employer's 100 to dependency insurance, within their own 5000
    // and 30 % of her yields.
    comprobarElementos(c, "P5", "55555555K",
              {{"SPPRIMA", 608, "100.00"},
               {"RGAP", 603, ""},
               {"RSUMAD", 609, "100.00"},
               {"RGTOT", 682, "100.00"},
               {"JREDU12", 28, "100.00"}});

    // The employer of the contributions, with a NIF: no mark of one without.
    const struct {
        const char* nif;
        const char* empleador;
    } empleadores[] = {{"53535353R", "B12345674"}, {"54545454B", ""}, {"55555555K", ""}};
    for (const auto& k : empleadores) {
        const QString xml = c.documento(k.nif);
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("NIFEMPSPS")), q(k.empleador)) << k.nif;
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("NONIFEMPSPS")), QString()) << k.nif;
    }
}

// The employer's collective dependency insurance within the 30 % (art. 52.1
// of the income-tax law): the reduction of the general schemes and of the
// insurance together is at most the lesser of 30 % of the net yields of work
// and activities and 1500, raised by 8500 for the employer's side and by 5000
// for the insurance. The earlier years' excesses go first (art. 51 of the
// regulation), then the year's contributions, the limit shared between the
// schemes and the insurance in proportion to their amounts, as the agency's
// manual does; what the 30 % leaves is carried to the next five years (art.
// 52.2): the schemes' part in [1299], the insurance's in [1315].
//   S1 17000 of salary, 3500 of the employer's to the pension plan and 2000
//      to collective dependency insurance: gross 22500, net 20500 after the
//      2000 of other expenses, whose 30 % is 6150 (box 609, [0467]); her own
//      1000 to the employer's plan, within the employer's 3500. Of 4500 of
//      schemes and 2000 of insurance: 6150 x 4500 / 6500 = 4257.69 and
//      6150 - 4257.69 = 1892.31; 242.31 and 107.69 carried;
//   S2 the same and 300 of insurance of 2022 still to reduce: 300 first
//      (the line of 2022: 300 pending, 300 applied), 5850 left, 0.9 of 6500:
//      4050 and 1800; 450 and 200 carried;
//   S3 30000 of salary, 1000 of the employer's, 500 of insurance, her own
//      1000 to the employer's plan: 2000 of schemes within 1500 + 1000 + 1000
//      and 500 of insurance, 2500 within 30 % of 31500 - 2000 (8850): all of
//      it, as before, nothing carried.
TEST(Modelo100DonativosPensiones, SegurosDeDependenciaDentroDelTreintaPorCiento) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        double ingresos, empresa, seguro;
    } trabajadores[] = {{"S1", "51515151G", 17000, 3500, 2000},
                        {"S2", "52525252Z", 17000, 3500, 2000},
                        {"S3", "53535353R", 30000, 1000, 500}};
    for (const auto& k : trabajadores) {
        asalariado(c.h, k.codigo, k.nif, k.ingresos, k.empresa, k.seguro);
        planEmpresa(c.h, k.codigo, 1000);
    }
    pendiente(c.h, "S2", 2022, "PlanPensionDependencia", 300);
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("S1"), q("S2"), q("S3")}));

    comprobarElementos(c, "S1", "51515151G",
                       {{"RGCONT", 2996, "3500.00"},
                        {"RGATEM", 2995, "1000.00"},
                        {"SPPRIMA", 608, "2000.00"},
                        {"RGESD", 606, ""},
                        {"RSUMAD", 609, "6150.00"},
                        {"JREDU12", 28, "6150.00"},
                        {"C2ENPFEM0", 2198, "242.31"},
                        {"C2EN2PFEM0", kSeguroFuturo, "107.69"}});
    comprobarElementos(c, "S2", "52525252Z",
                       {{"RGESD", 606, "300.00"},
                        {"RSUMAD", 609, "6150.00"},
                        {"JREDU12", 28, "6150.00"},
                        {"C2ENPFEM0", 2198, "450.00"},
                        {"C2EN2PEM2", 2209, "300.00"},
                        {"C2EN2AEM2", 2210, "300.00"},
                        {"C2EN2PFEM2", 2211, ""},
                        {"C2EN2PFEM0", kSeguroFuturo, "200.00"}});
    comprobarElementos(c, "S3", "53535353R",
                       {{"SPPRIMA", 608, "500.00"},
                        {"RSUMAD", 609, "2500.00"},
                        {"JREDU12", 28, "2500.00"},
                        {"C2ENPFEM0", 2198, ""},
                        {"C2EN2PFEM0", kSeguroFuturo, ""}});

    // Each carried part on its line, which names the declarant (2); none for S3.
    const struct {
        const char* codigo;
        const char* nif;
        const char* titular;
    } lineas[] = {{"S1", "51515151G", "2"}, {"S2", "52525252Z", "2"}, {"S3", "53535353R", ""}};
    for (const auto& k : lineas) {
        const QString xml = c.documento(k.nif);
        for (const auto& [elemento, casilla] : {std::pair{"C2ENT", 2183}, std::pair{"C2EN2T", 2200}}) {
            EXPECT_EQ(presentacion::LeerValorXML(xml, q(elemento)), q(k.titular)) << k.codigo << " " << elemento;
            EXPECT_EQ(c.calculo.casilla(q(k.codigo), q("A_"), casilla), *k.titular ? q("2.00") : QString())
                << k.codigo << " " << casilla;
        }
    }
}

// The employer's collective dependency insurance has a limit of its own,
// 5000 a year with its earlier years' excesses (art. 51.5 of the income-tax
// law: "un límite de reducción propio e independiente de 5.000 euros
// anuales"; art. 52.1.b), inside the 30 % that it shares with the schemes:
// what passes the 5000 is lost before the 30 % is shared, so it is neither
// reduced nor carried; [0466] keeps the year's whole insurance. Salaries of
// community 07, the employer's NIF given; the yields are the salary and what
// the employer paid, less the 2000 of other expenses.
//   G1 100000 of salary and 7000 of insurance: 5000 within 30 % of 105000;
//   G2 60000 and 6000 of insurance, 2000 of 2023 still to reduce: the 2000
//      of 2023 first, then 3000 of the year (30 % of 64000 is 19200);
//   G3 100000, 9000 of the employer's to the pension plan, 1000 of his own
//      to it and 7000 of insurance: 10000 + 5000 within 30 % of 114000;
//   G4 10000 and 6000 of insurance: 5000 against 30 % of 14000, 4200; 800
//      carried in [1315], the 1000 above the 5000 lost;
//   G5 17000, 3500 of the employer's, 1000 of his own and 7000 of
//      insurance: 4500 of schemes and 5000 of insurance share 30 % of 25500,
//      7650: 7650 x 4500 / 9500 = 3623.68 and 4026.32; 876.32 carried in
//      [1299] and 973.68 in [1315].
TEST(Modelo100DonativosPensiones, SeguroDeDependenciaConLimitePropio) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        double ingresos, empresa, propia, seguro, anterior;
    } trabajadores[] = {{"G1", "51515151G", 100000, 0, 0, 7000, 0},
                        {"G2", "52525252Z", 60000, 0, 0, 6000, 2000},
                        {"G3", "53535353R", 100000, 9000, 1000, 7000, 0},
                        {"G4", "54545454B", 10000, 0, 0, 6000, 0},
                        {"G5", "55555555K", 17000, 3500, 1000, 7000, 0}};
    QStringList codigos;
    for (const auto& k : trabajadores) {
        codigos << q(k.codigo);
        asalariado(c.h, k.codigo, k.nif, k.ingresos, k.empresa, k.seguro);
        if (k.propia > 0) planEmpresa(c.h, k.codigo, k.propia);
        if (k.anterior > 0) pendiente(c.h, k.codigo, 2023, "PlanPensionDependencia", k.anterior);
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(codigos));

    comprobarElementos(c, "G1", "51515151G",
                       {{"SPPRIMA", 608, "7000.00"},
                        {"RSUMAD", 609, "5000.00"},
                        {"JREDU12", 28, "5000.00"},
                        {"C2EN2PFEM0", kSeguroFuturo, ""}});
    comprobarElementos(c, "G2", "52525252Z",
                       {{"SPPRIMA", 608, "6000.00"},
                        {"RGESD", 606, "2000.00"},
                        {"RSUMAD", 609, "5000.00"},
                        {"JREDU12", 28, "5000.00"},
                        {"C2EN2PEM1", 2212, "2000.00"},
                        {"C2EN2AEM1", 2213, "2000.00"},
                        {"C2EN2PFEM1", 2214, ""},
                        {"C2EN2PFEM0", kSeguroFuturo, ""}});
    comprobarElementos(c, "G3", "53535353R",
                       {{"RGCONT", 2996, "9000.00"},
                        {"RGATEM", 2995, "1000.00"},
                        {"SPPRIMA", 608, "7000.00"},
                        {"RSUMAD", 609, "15000.00"},
                        {"JREDU12", 28, "15000.00"},
                        {"C2ENPFEM0", 2198, ""},
                        {"C2EN2PFEM0", kSeguroFuturo, ""}});
    comprobarElementos(c, "G4", "54545454B",
                       {{"SPPRIMA", 608, "6000.00"},
                        {"RSUMAD", 609, "4200.00"},
                        {"JREDU12", 28, "4200.00"},
                        {"C2EN2PFEM0", kSeguroFuturo, "800.00"}});
    comprobarElementos(c, "G5", "55555555K",
                       {{"SPPRIMA", 608, "7000.00"},
                        {"RSUMAD", 609, "7650.00"},
                        {"JREDU12", 28, "7650.00"},
                        {"C2ENPFEM0", 2198, "876.32"},
                        {"C2EN2PFEM0", kSeguroFuturo, "973.68"}});
}

// What the absolute limits cut is lost; only what the base or the 30 %
// leave unreduced is carried to the next five years (art. 52.2 of the
// income-tax law). Of the year's contributions, [1299] and [1315] carry what
// fits both the year's own limit (1500 raised by the employer's side, at
// most 10000, for the schemes; 5000 for the insurance) and the room the
// earlier excesses left in the 10000 and the 5000 they share with the
// year's, less what of them is reduced. Salaries of community 07; the
// yields are the salary and what the employer paid, less the 2000 of other
// expenses.
//   A1 40000 of salary, 12000 of the employer's to the pension plan (10000
//      within the year's limit) and 5000 of 2022 still to reduce: 5000 of
//      2022 and 5000 of the year, 10000 within 30 % of 50000; nothing
//      carried;
//   A2 20000 and the same: 5000 of 2022 and 4000 of the year within 30 % of
//      30000 (9000); of the 5000 of the year within the limit, 1000 carried;
//   A3 10000, 6000 of insurance and 2000 of 2023: 2000 of 2023 and 2200 of
//      the year within 30 % of 14000 (4200); of the 3000 of the year within
//      the 5000, 800 carried.
TEST(Modelo100DonativosPensiones, LoQueCortanLosLimitesAbsolutosNoSeArrastra) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        double ingresos, empresa, seguro;
        int ejercicio;
        const char* pendiente;  // the column of «Importes Pendientes»
        double anterior;
    } trabajadores[] = {{"A1", "51515151G", 40000, 12000, 0, 2022, "PlanPension", 5000},
                        {"A2", "52525252Z", 20000, 12000, 0, 2022, "PlanPension", 5000},
                        {"A3", "53535353R", 10000, 0, 6000, 2023, "PlanPensionDependencia", 2000}};
    QStringList codigos;
    for (const auto& k : trabajadores) {
        codigos << q(k.codigo);
        asalariado(c.h, k.codigo, k.nif, k.ingresos, k.empresa, k.seguro);
        pendiente(c.h, k.codigo, k.ejercicio, k.pendiente, k.anterior);
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(codigos));

    comprobarElementos(c, "A1", "51515151G",
                       {{"RGCONT", 2996, "12000.00"},
                        {"RGEA", 605, "5000.00"},
                        {"RSUMAD", 609, "10000.00"},
                        {"JREDU12", 28, "10000.00"},
                        {"C2ENPEM2", 2192, "5000.00"},
                        {"C2ENAEM2", 2193, "5000.00"},
                        {"C2ENPFEM2", 2194, ""},
                        {"C2ENPFEM0", 2198, ""}});
    comprobarElementos(c, "A2", "52525252Z",
                       {{"RSUMAD", 609, "9000.00"},
                        {"JREDU12", 28, "9000.00"},
                        {"C2ENPEM2", 2192, "5000.00"},
                        {"C2ENAEM2", 2193, "5000.00"},
                        {"C2ENPFEM2", 2194, ""},
                        {"C2ENPFEM0", 2198, "1000.00"}});
    comprobarElementos(c, "A3", "53535353R",
                       {{"SPPRIMA", 608, "6000.00"},
                        {"RGESD", 606, "2000.00"},
                        {"RSUMAD", 609, "4200.00"},
                        {"JREDU12", 28, "4200.00"},
                        {"C2EN2PEM1", 2212, "2000.00"},
                        {"C2EN2AEM1", 2213, "2000.00"},
                        {"C2EN2PFEM1", 2214, ""},
                        {"C2EN2PFEM0", kSeguroFuturo, "800.00"}});
}

// The earlier years' excesses never take the year's own room (the agency's
// 2024 manual, Tomo 1, chapter 13, «Ejemplo: aportaciones a sistemas de
// previsión social», don S.M.G.): each of the year's contributions is first
// checked against its own limit (1500 raised by the employer's side, at
// most 10000; 5000 for the insurance: art. 52.1.b of the income-tax law);
// then the excesses of earlier years are reduced first and the year's
// amounts after them within "la menor de" 30 % of the net yields, "10.000
// euros por aportaciones y contribuciones + 5.000 euros por seguros
// colectivos de dependencia" (earlier and the year's together) and the base
// (art. 52.2 of the law, art. 51 of the regulation). Community 07.
//   M1 don S.M.G., single: 35000 of gross employment income from his
//      employer (30300 of salary, 1400 of the employer's to the pension plan,
//      1000 to collective dependency insurance, 2300 by his decision), 2500
//      of social security, 500 of his own to an individual plan, and from
//      2023 3500 of schemes and 1500 of insurance pending. Net yield 35000 -
//      2500 - 2000 = 30500 (no reduction of art. 20 above 19747.5), 30 % of
//      it 9150. The year's schemes, 500 + 1400 + 2300 = 4200, within 1500 +
//      1400 + 1475 (the 2300 of his decision within 1250 + 0.25 x (1400 -
//      500) = 1475) = 4375; the insurance's 1000 within 5000; with 2023's,
//      7700 within 10000 and 2500 within 5000. Within the 9150: 2023's 5000
//      first, then 4150 of the year's 5200 ([0492] 9150, [0500] 30500 - 9150
//      = 21350); of the year 1050 carried, the 4150 shared in proportion to
//      the schemes' 4200 and the insurance's 1000 (the manual takes the
//      schemes first and leaves the order to the taxpayer): 4150 x 4200 /
//      5200 = 3351.92 and 798.08 reduced, 848.08 carried in [1299] and
//      201.92 in [1315];
//   M2 single, 30000 of salary, 1900 of social security, 4000 of schemes of
//      2023 pending and nothing paid in 2024: net yield 26100, 30 % of it
//      7830: the 4000 reduce whole ([0500] 22100), not within 1500.
TEST(Modelo100DonativosPensiones, ExcesosAnterioresFueraDelLimiteDelAno) {
    prueba::HogaresPresentados c;
    asalariado(c.h, "M1", "51515151G", 30300, 1400, 1000, {{q("Sexo"), q("H-Hombre")}},
               {{q("DecisionTrabajador"), importe(2300)}, {q("SeguridadSocial"), importe(2500)}});
    plan(c.h, "M1", 500);
    pendiente(c.h, "M1", 2023, "PlanPension", 3500);
    pendiente(c.h, "M1", 2023, "PlanPensionDependencia", 1500);
    asalariado(c.h, "M2", "52525252Z", 30000, 0, 0, {}, {{q("SeguridadSocial"), importe(1900)}});
    pendiente(c.h, "M2", 2023, "PlanPension", 4000);
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("M1"), q("M2")}));

    comprobarElementos(c, "M1", "51515151G",
                       {{"RGAP", 603, "500.00"},
                        {"RGCONT", 2996, "1400.00"},
                        {"RGEDT", 2994, "2300.00"},
                        {"SPPRIMA", 608, "1000.00"},
                        {"RGEA", 605, "3500.00"},
                        {"RGESD", 606, "1500.00"},
                        {"RSUMAD", 609, "9150.00"},
                        {"JREDU12", 28, "9150.00"},
                        {"BLGRAL", 125, "21350.00"},
                        {"C2ENPEM1", 2195, "3500.00"},
                        {"C2ENAEM1", 2196, "3500.00"},
                        {"C2EN2PEM1", 2212, "1500.00"},
                        {"C2EN2AEM1", 2213, "1500.00"},
                        {"C2ENPFEM0", 2198, "848.08"},
                        {"C2EN2PFEM0", kSeguroFuturo, "201.92"}});
    comprobarElementos(c, "M2", "52525252Z",
                       {{"RGEA", 605, "4000.00"},
                        {"RSUMAD", 609, "4000.00"},
                        {"JREDU12", 28, "4000.00"},
                        {"BLGRAL", 125, "22100.00"},
                        {"C2ENPEM1", 2195, "4000.00"},
                        {"C2ENAEM1", 2196, "4000.00"},
                        {"C2ENPFEM1", 2197, ""},
                        {"C2ENPFEM0", 2198, ""}});
}

// The schemes of persons with a disability (art. 53 of the income-tax law):
// each line of the form names the person with a disability [0471] and the
// contributions of the year, her own [0474] and her relatives' [0475], in
// the block of the person who made them; [0476] is what of them has a right
// to the reduction in the return, [0494] the reduction.
//   D1 a couple of community 07 filing jointly, he earning 30000: he paid
//      1500 into the scheme of his wife, disabled at 80 % and without
//      income, who paid 1500 of her own, and their son of 20, disabled at
//      70 % and of the family unit under the court measure («Otra
//      filiación» «2-Hijo incapacitado mayor de edad», the agency's manual,
//      Parte 1, pp. 157-158), with 9000 of salary and a return of his own,
//      paid 1000 of his own;
//   D2 the same wife and her own 1500 in a couple filing individually: her
//      return has a base of 0, so nothing is reduced, but the contributions
//      are filed for the years to come;
//   D3 a wife disabled at 70 % earning 30000 and filing individually, whose
//      employer paid 6000 into her scheme and who paid 1000 into her
//      husband's, disabled at 65 % (her own contributions would not reduce
//      beside these: the agency's manual, Parte 1, p. 1162): a line of each
//      person with a disability, hers with the 6000 under her NIF, his with
//      the 1000 under his; 7000 reduced.
// Each contribution is within its limit (24250 a person, 10000 a relative)
// and the joint base (24600 after the 3400 of joint taxation, more with the
// son's salary) leaves room for the 4000 in all.
TEST(Modelo100DonativosPensiones, PlanesDePersonasConDiscapacidad) {
    prueba::HogarPrueba h;
    const auto miembro = [&](const char* codigo, const char* parentesco, const char* nif, int discapacidad,
                             const char* imprime) {
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q(parentesco)}, {q("Nif"), q(nif)},
                                 {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")}, {q("Sexo"), q("M-Mujer")},
                                 {q("FechaNacimiento"), q(parentesco[0] == 'H' ? "2004-03-04" : "1975-03-04")},
                                 {q("Discapacidad"), importe(discapacidad)}, {q("Perceptor"), q(".")},
                                 {q("OtrasFiliaciones"), q(parentesco[0] == 'H' ? "2-Hijo incapacitado mayor de edad" : ".")},
                                 {q("ImprimeRenta"), q(imprime)}, {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
    };
    const auto aportacion = [&](const char* codigo, const char* perceptor, const prueba::Columnas& columnas) {
        prueba::Columnas c = {{q("Codigo"), q(codigo)}, {q("Perceptor"), q(perceptor)}, {q("Calcular"), prueba::kSi}};
        c.insert(c.end(), columnas.begin(), columnas.end());
        h.fila(q("Reducciones Base"), c);
    };
    for (const auto& [codigo, nif, conyuge, tributacion] :
         {std::tuple{"D1", "71717171C", "72727272F", "C-Conjunta"}, std::tuple{"D2", "73737373V", "74747474G", "I-Individual"}}) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(codigo, nif, {{q("Nombre"), q("Pedro")},
                                                                        {q("Sexo"), q("H-Hombre")},
                                                                        {q("EstadoCivil"), q("C-Casado")},
                                                                        {q("TributacionIRPF"), q(tributacion)}}));
        miembro(codigo, "Cónyuge", conyuge, 80, ".");
        prueba::trabajo(h, codigo, "D-Declarante", 30000, 4000);
        aportacion(codigo, "C-Cónyuge", {{q("AportacionPersonal"), importe(1500)}});
    }
    miembro("D1", "Hijo/a", "75757575Z", 70, "1-Hijo");
    prueba::trabajo(h, "D1", "1-Hijo", 9000, 100);
    aportacion("D1", "D-Declarante", {{q("NifMinusvalido"), q("72727272F")}, {q("AportacionMinusvalido"), importe(1500)}});
    aportacion("D1", "1-Hijo", {{q("AportacionPersonal"), importe(1000)}});
    h.fila(q("Contribuyentes"), prueba::contribuyente("D3", "76767676R", {{q("EstadoCivil"), q("C-Casado")},
                                                                        {q("Discapacidad"), importe(70)}}));
    miembro("D3", "Cónyuge", "79797979P", 65, ".");
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("D3")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(30000)},
                                       {q("Retencion"), importe(4000)},
                                       {q("PlanesPensionEmpresarial"), importe(6000)},
                                       {q("Calcular"), prueba::kSi}});
    aportacion("D3", "D-Declarante", {{q("NifMinusvalido"), q("79797979P")}, {q("AportacionMinusvalido"), importe(1000)}});
    const QStringList codigos = {q("D1"), q("D2"), q("D3")};
    const prueba::SalidaCalculo calculo = h.calcular(codigos);
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), codigos, salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();

    const struct {
        const char* nif;
        const char* elemento;
        QStringList valores;  // in the order of the blocks
    } casos[] = {
        // D1: his line names his wife; hers and her son's, made of their own
        // contributions, name each of them.
        {"71717171C", "IPPMINIF", {q("72727272F"), q("72727272F"), q("75757575Z")}},
        {"71717171C", "IPPMIPA", {q("1500.00")}},
        {"71717171C", "IPPMIMI", {q("1500.00"), q("1000.00")}},
        {"71717171C", "IPPMITOT", {q("4000.00")}},
        {"71717171C", "JREDU14", {q("4000.00")}},
        // D2: her own document.
        {"74747474G", "IPPMINIF", {q("74747474G")}},
        {"74747474G", "IPPMIMI", {q("1500.00")}},
        {"74747474G", "IPPMITOT", {q("1500.00")}},
        {"74747474G", "JREDU14", {}},
        // D3: her line and her husband's.
        {"76767676R", "IPPMINIF", {q("76767676R"), q("79797979P")}},
        {"76767676R", "IPPMIMI", {q("6000.00")}},
        {"76767676R", "IPPMIPA", {q("1000.00")}},
        {"76767676R", "IPPMITOT", {q("7000.00")}},
        {"76767676R", "JREDU14", {q("7000.00")}},
    };
    for (const auto& k : casos)
        EXPECT_EQ(prueba::ContenidosXML(prueba::documento100(salida, k.nif), q(k.elemento)), k.valores)
            << k.nif << " " << k.elemento;
    for (const char* nif : {"71717171C", "74747474G", "76767676R"})
        EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString()) << nif;
    EXPECT_EQ(calculo.casilla(q("D1"), q("__"), 684), q("4000.00"));
}

// A worker with a disability of 65 % (art. 53 of the income-tax law): his
// contributions to the employer's scheme and the employer's to collective
// dependency insurance join his own within the 24250 (art. 53.4: "los planes
// de previsión social empresarial y los seguros de dependencia"), with the
// insurance's earlier excesses, and none of it goes to the general schemes.
//   W1 17000 of salary, 3500 of the employer's to the pension plan, 2000 to
//      collective dependency insurance, 1000 of his own to the employer's
//      plan: 22500 of gross income less 2000 of other expenses and the 7750
//      more of an active worker with a disability of 65 % (art. 19.2.f):
//      12750 of general base, 6500 reduced, 6250 after the reductions;
//   W2 the same and 800 of insurance of 2023 still to reduce: 7300 reduced,
//      the 800 on the line of the insurance's excesses.
TEST(Modelo100DonativosPensiones, PersonaConDiscapacidadConSeguroYPlanDeLaEmpresa) {
    prueba::HogaresPresentados c;
    for (const auto& [codigo, nif] : {std::pair{"W1", "51515151G"}, std::pair{"W2", "52525252Z"}}) {
        asalariado(c.h, codigo, nif, 17000, 3500, 2000, {{q("Discapacidad"), importe(65)}});
        planEmpresa(c.h, codigo, 1000);
    }
    pendiente(c.h, "W2", 2023, "PlanPensionDependencia", 800);
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("W1"), q("W2")}));

    comprobarElementos(c, "W1", "51515151G",
                       {{"BIGRALH", 185, "12750.00"},
                        {"IPPMIEX", 1515, ""},
                        {"IPPMIMI", 1517, "6500.00"},
                        {"IPPMITOT", 684, "6500.00"},
                        {"JREDU14", 42, "6500.00"},
                        {"BLGRAL", 125, "6250.00"},
                        {"SPPRIMA", 608, ""},
                        {"RSUMAD", 609, ""},
                        {"JREDU12", 28, ""}});
    comprobarElementos(c, "W2", "52525252Z",
                       {{"IPPMIEX", 1515, "800.00"},
                        {"IPPMIMI", 1517, "6500.00"},
                        {"IPPMITOT", 684, "7300.00"},
                        {"JREDU14", 42, "7300.00"},
                        {"BLGRAL", 125, "5450.00"},
                        {"C2EN2PEM1", 2212, "800.00"},
                        {"C2EN2AEM1", 2213, "800.00"},
                        {"C2EN2PFEM1", 2214, ""},
                        {"JREDU12", 28, ""}});
}

}  // namespace
