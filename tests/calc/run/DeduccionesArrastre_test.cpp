// Deductions carried over the years, on state prepared by hand as the
// quota-deduction worker leaves it: the state deduction for improvement works
// (60 % of at most 5000 a year and 15000 in all) and the business-investment
// items. Expected values from the worked examples of both rules.
#include "EtapasPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::EtapasPrueba;

namespace {

class DeduccionesConArrastre : public EtapasPrueba {
protected:
    void obras(int persona, double importe, double baseAplicada = 0, double exceso = 0) {
        TotalPersona& t = e.TotalesPersona[persona];
        t.ObrasResidencialImporte() = importe;
        t.ObrasResidencialBaseAplicada() = baseAplicada;
        t.ObrasResidencialExceso() = exceso;
    }
    void arrastre(int s = 0, Modalidad modalidad = Modalidad::Individual) {
        DeduccionEstatalArrastre(ctx, s, modalidad, QStringLiteral("X1"));
    }
    // An item of the slot's list: its triple's first box, amount, part asked
    // for and limit of the quota.
    InversionEmpresarial& item(int fila, int casilla, double pendiente, double solicitado, double limite) {
        InversionEmpresarial& i = e.ListaInversionesEmpresariales(fila, 0);
        i = InversionEmpresarial{PersonaFila::declarante(), 2024, QStringLiteral("IT2024"), casilla, Moneda(limite),
                                 Moneda(pendiente), Moneda(solicitado), Moneda()};
        return i;
    }
};

using ObrasConArrastre = DeduccionesConArrastre;
using InversionesEmpresariales = DeduccionesConArrastre;

}  // namespace

TEST_F(ObrasConArrastre, DeclaracionIndividual) {
    // base used earlier, excess pending, works of the year -> boxes 2896
    // (base), 2897 (deduction), 3222, 3225, 3226, 3228 = 2898.
    struct Caso {
        double usada, exceso, obras;
        double base, deduccion, c3222, c3225, c3226, c3228;
    } casos[] = {
        {0, 0, 8000, 5000, 3000, 8000, 0, 0, 3000},
        {4000, 3000, 1000, 4000, 2400, 1000, 3000, 0, 0},
        // 5000 of the excess this year, 7000 left; room for 3000 more works
        // that find no base this year.
        {0, 12000, 5000, 5000, 3000, 3000, 5000, 7000, 3000},
    };
    for (const Caso& k : casos) {
        nuevo();
        obras(1, k.obras, k.usada, k.exceso);
        c(2899) = 100;  // works deductions of other classes
        arrastre();
        EXPECT_EQ(c(2896), Moneda(k.base)) << k.exceso;
        EXPECT_EQ(c(2897), Moneda(k.deduccion)) << k.exceso;
        EXPECT_EQ(c(3222), Moneda(k.c3222)) << k.exceso;
        EXPECT_EQ(c(3225), Moneda(k.c3225)) << k.exceso;
        EXPECT_EQ(c(3226), Moneda(k.c3226)) << k.exceso;
        EXPECT_EQ(c(3228), Moneda(k.c3228)) << k.exceso;
        EXPECT_EQ(c(2898), Moneda(k.c3228)) << k.exceso;
        EXPECT_EQ(c(2899), Moneda(100) + Moneda(k.deduccion)) << k.exceso;
    }

    // A family member's return computes nothing; box 2899 keeps its sum.
    nuevo();
    individual(3, QStringLiteral("1"));
    obras(1, 8000);
    c(2899, 3) = 100;
    arrastre(3);
    EXPECT_EQ(c(2897, 3), Moneda(0));
    EXPECT_EQ(c(2899, 3), Moneda(100));
}

TEST_F(ObrasConArrastre, ConjuntaConLineaDelConyuge) {
    // Works of 6000 (declarant) and 4000 (spouse): base 5000, 5000 carried
    // forward, 3000 on the slot's line and 2000 on the spouse's line of
    // sheet 187.
    pareja();
    obras(1, 6000);
    obras(2, 4000);
    arrastre(0, Modalidad::SinDefinir);
    EXPECT_EQ(c(2896), Moneda(5000));
    EXPECT_EQ(c(2897), Moneda(3000));
    EXPECT_EQ(c(3222), Moneda(10000));
    EXPECT_EQ(c(3223), Moneda(2));
    EXPECT_EQ(c(3228), Moneda(3000));
    EXPECT_EQ(c(2898), Moneda(5000));
    EXPECT_EQ(c(3227), Moneda(1));
    EXPECT_EQ(c(1200), Moneda(0));
    const auto lineas = anexos(187);
    ASSERT_EQ(lineas.size(), 1u);
    EXPECT_EQ(lineas[0].linea, 1);
    const std::map<int, Moneda> esperada = {{3223, 3}, {3228, 2000}};
    EXPECT_EQ(lineas[0].casillas, esperada);
    EXPECT_EQ(c(3228, SlotAnexo), Moneda(0));
}

TEST_F(InversionesEmpresariales, AplicadoYPendiente) {
    // full quota, other deductions (box 68), limit, amount, part asked for ->
    // applied (F + 1), pending (F + 2).
    struct Caso {
        double cuota, otras, limite, importe, solicitado;
        double aplicado, pendiente;
    } casos[] = {
        {1000, 2000, 0.25, 3000, 0, 0, 3000},       // no quota left
        // G = 8000; the group's limit is 25 % of the full quota, which the
        // dwelling deduction of box 68 does not lower (Manual práctico de
        // Renta 2024, Parte 1, p. 1296): 2500.
        {10000, 2000, 0.25, 3000, 0, 2500, 500},
        {10000, 2000, 0.25, 3000, 500, 500, 2500},  // as asked
        // The amount above what is left of the quota (2000) comes only out of
        // the part asked for: applied and pending add up to the item.
        {4000, 2000, 0.25, 3000, 500, 0, 3000},
    };
    for (const Caso& k : casos) {
        nuevo();
        c(68) = k.otras;
        InversionEmpresarial& i = item(0, 872, k.importe, k.solicitado, k.limite);
        Moneda grupo;
        AplicarDeduccionInversion(e, 0, Moneda(k.cuota), 0, grupo, 501);
        EXPECT_EQ(c(872), Moneda(k.importe)) << k.cuota << " " << k.solicitado;
        EXPECT_EQ(c(873), Moneda(k.aplicado)) << k.cuota << " " << k.solicitado;
        EXPECT_EQ(c(874), Moneda(k.pendiente)) << k.cuota << " " << k.solicitado;
        EXPECT_EQ(c(501), Moneda(k.aplicado));
        EXPECT_EQ(grupo, Moneda(k.aplicado));
        EXPECT_EQ(i.ImportePendiente, Moneda(k.pendiente));
        EXPECT_EQ(i.ImporteResultado, Moneda(k.importe));
    }
}

TEST_F(InversionesEmpresariales, DosPartidasDelMismoGrupo) {
    // 6000 and 4000 of one triple, quota left 8000, limit 0.9: the first
    // applies 6000; the second finds 10000 > 8000 (2000 above it) and 1200
    // of the group's 7200: 1200 applied, 2800 pending.
    item(0, 839, 6000, 0, 0.9);
    InversionEmpresarial& segunda = item(1, 839, 4000, 0, 0.9);
    Moneda grupo;
    AplicarDeduccionInversion(e, 0, Moneda(8000), 0, grupo, 501);
    AplicarDeduccionInversion(e, 0, Moneda(8000), 1, grupo, 501);
    EXPECT_EQ(c(840), Moneda(7200));
    EXPECT_EQ(c(841), Moneda(2800));
    EXPECT_EQ(segunda.ImportePendiente, Moneda(2800));
    EXPECT_EQ(grupo, Moneda(7200));
    EXPECT_EQ(c(501), Moneda(7200));
}
