// The donations of annex A and the general social welfare schemes in the
// modelo 100 document: what was given of each kind, the base and the
// deduction of each line of the form, and the contributions of the year with
// the amount that has a right to the reduction. Each household is calculated
// and filed with vexcli, the document is checked against the agency's schema
// (xmllint, the checked copy), and each element carries the stored box and
// the value worked out by hand.
#include "support/HogarPrueba.h"

#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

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

const char* const kLey49 = "D-Donaciones a entidades Ley 49/2002";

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
//   P5 100 that her employer paid for a collective dependency insurance.
struct Hogares {
    const QStringList codigos = {q("P1"), q("P2"), q("P3"), q("P4"), q("P5")};
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;
    QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';

    Hogares() {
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
        calculo = h.calcular(codigos);
    }

    prueba::Ejecucion presentar() const { return prueba::presentar100(h.datos(), codigos, salida); }
    QString documento(const char* nif) const { return prueba::documento100(salida, nif); }
};

const Hogares& hogares() {
    static const Hogares c;
    return c;
}

void presentados(const Hogares& c) {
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
    const Hogares& c = hogares();
    ASSERT_NO_FATAL_FAILURE(presentados(c));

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

// The general schemes (art. 51 and 52 of the income-tax law): the reduction
// is the lesser of 30 % of the net yields of work and activities and 1500 a
// year, raised by the employer's contributions (at most 10000 in all); the
// base leaves room for it all here. [0467] is what of [0463] to [0466] has a
// right to the reduction, [0468] the same of the return, [0492] the reduction.
TEST(Modelo100DonativosPensiones, PlanesDePensiones) {
    const Hogares& c = hogares();
    ASSERT_NO_FATAL_FAILURE(presentados(c));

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

}  // namespace
