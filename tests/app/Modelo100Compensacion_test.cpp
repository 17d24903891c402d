// The spouses' compensation of art. 97.6 LIRPF joins the declarant's return
// to the other spouse's, "Ambas declaraciones ... deberán presentarse de
// forma simultánea y conjuntamente" (Manual práctico de Renta 2024, Parte 1,
// pp. 63-64). Where the code files no return of the other spouse, the mark
// is set aside with a warning and the return keeps its whole result; the
// documents are read back element by element.
#include "Modelo100Prueba.h"

using namespace vex;
using prueba::importe;
using prueba::q;

namespace compensacion100 {

// He, the declarant, married and filing alone with «Compensación cónyuges»
// «Sí», earns 30000 with 9000 withheld: a net yield of 28000 (30000 less
// the 2000 of art. 19.2.f LIRPF), whose state scale of 2024 less that on
// the minimum of 5550 is 3282.75 - 527.25 = 2755.50, the same in the half
// of community 07: a quota of 5511, and 5511 - 9000 = -3489 to refund
// (Manual práctico de Renta 2024, Parte 1, p. 63 ff. for the form). She
// earns 40000 with nothing withheld; `conyuge` gives her row its
// circumstance; without `nifConyuge` there is no spouse row.
void matrimonio(prueba::HogarPrueba& h, const char* codigo, const char* nif, const char* nifConyuge,
                const prueba::Columnas& conyuge) {
    h.fila(q("Contribuyentes"),
           prueba::contribuyente(codigo, nif,
                                 {{q("Nombre"), q("Pablo")},
                                  {q("Sexo"), q("H-Hombre")},
                                  {q("EstadoCivil"), q("C-Casado")},
                                  {q("CompensacionConyuges"), q("Sí")}}));
    prueba::trabajo(h, codigo, "D-Declarante", 30000, 9000);
    if (!nifConyuge) return;
    prueba::miembroUF(h, codigo, "Cónyuge", "1972-02-14",
                      prueba::con({{q("Nif"), q(nifConyuge)}, {q("Nombre"), q("Rosa")}, {q("Sexo"), q("M-Mujer")}},
                                  conyuge));
    prueba::trabajo(h, codigo, "C-Cónyuge", 40000, 0);
}

// K1 the wife is no taxpayer of the tax (resident abroad); K2 her row is
// left out of the calculation; K3 she died on 10 May 2024; K4 there is no
// spouse row at all, and a son of 17 files his own return («Presentar
// renta» «1-Hijo»): 30000 with 4000 withheld, the quota of 5511 above,
// 1511 to pay.
struct HogaresSinElOtroConyuge : prueba::HogaresPresentados {
    const QStringList codigos = {q("K1"), q("K2"), q("K3"), q("K4")};
    HogaresSinElOtroConyuge() {
        matrimonio(h, "K1", "51515151G", "56565656P",
                   {{q("ConyugeNoContribuyente"), q("Sí")}, {q("PaisResidenciaUE"), q("FR")}});
        matrimonio(h, "K2", "52525252Z", "57575757H", {{q("Calcular"), q("No")}});
        matrimonio(h, "K3", "53535353R", "58585858M", {{q("FechaFallecimiento"), q("2024-05-10")}});
        matrimonio(h, "K4", "54545454B", nullptr, {});
        prueba::miembroUF(h, "K4", "Hijo/a", "2007-03-01",
                          {{q("Nif"), q("55555555K")}, {q("ImprimeRenta"), q("1-Hijo")}, {q("Sexo"), q("H-Hombre")}});
        prueba::trabajo(h, "K4", "1-Hijo", 30000, 4000);
    }
};

TEST(Modelo100Compensacion, SinDeclaracionDelOtroConyugeLaDevolucionQuedaEntera) {
    HogaresSinElOtroConyuge c;
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(c.codigos));
    // Each code: the field that sets the compensation aside, named in the warning.
    const struct {
        const char* codigo;
        const char* nif;
        const char* motivo;
    } casos[] = {
        {"K1", "51515151G", "«No contribuyente»"},
        {"K2", "52525252Z", "«Interviene en cálculo»"},
        {"K3", "53535353R", "«Fecha fallecimiento»"},
        {"K4", "54545454B", "no hay cónyuge"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        const QString aviso = c.calculo.errores.section(q(k.codigo) + q(": ATENCIÓN - «Compensación cónyuges»"), 1, 1)
                                  .section(u'\n', 0, 0);
        EXPECT_TRUE(aviso.contains(q(k.motivo))) << c.calculo.errores.toStdString();
        // His refund whole: [0670] -3489 and the refund asked for, no
        // suspension renounced ([0694], TCNN110) and no mark of the
        // compensation (ZCOMPE).
        prueba::comprobarElementos(c, k.codigo, k.nif,
                                   {{"RESULTADO", 98, "-3489.00"},
                                    {"TCNN110", 1288, ""},
                                    {"TCNN112", 1289, ""},
                                    {"ZCOMPE", 1101, ""}});
        const QString xml = c.documento(k.nif);
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("TIPODECLARACION")), q("D"));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("DEV_IMPORTE")), q("3489.00"));
        EXPECT_EQ(c.calculo.casilla(q(k.codigo), q("A_"), 1101), QString());
    }
    // K4's son pays his 1511 whole, with no suspension of it (TCPP110).
    const QString hijo = c.documento("55555555K");
    ASSERT_FALSE(hijo.isEmpty());
    EXPECT_EQ(prueba::errorEsquema(c.salida + q("55555555K0.xml")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(hijo, q("RESULTADO")), q("1511.00"));
    EXPECT_EQ(presentacion::LeerValorXML(hijo, q("TCPP110")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(hijo, q("ZCOMPE")), QString());
    EXPECT_EQ(c.calculo.casilla(q("K4"), q("H1"), 1101), QString());
}

}  // namespace compensacion100
