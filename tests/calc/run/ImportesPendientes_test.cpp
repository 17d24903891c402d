// The two row workers of the liquidation: the rows of `Importes Pendientes`
// (amounts of earlier years) and of `Reducciones Base`. Expected values come
// from the worked examples of the pending-amounts and base-reductions rules,
// or are worked out by hand from them as each case says.
#include "EtapasPrueba.h"

#include "calc/common/CodigoNif.h"
#include "calc/run/CalculoRentas.h"
#include "calc/run/Liquidacion.h"
#include "calc/run/PasadaInt.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::Columnas;
using vex::calc::prueba::EtapasPrueba;
using vex::calc::prueba::importe;

namespace {

class FilaPendientes : public EtapasPrueba {
protected:
    void pendientes(const Columnas& c, int slot = 0, const QString& titular = QStringLiteral("D")) {
        Columnas todas = {{QStringLiteral("Contador"), 7}, {QStringLiteral("Perceptor1"), titular + QStringLiteral("-")}};
        todas.insert(todas.end(), c.begin(), c.end());
        CalcularPendientes(e, fila(todas), slot, PersonaFila::deLetra(titular));
    }
    // The rows in use of a year in a slot.
    std::vector<FilaPendiente> filas(int anyo, int slot = 0) {
        std::vector<FilaPendiente> v;
        auto& t = e.pendientes(anyo);
        for (int f = 1; f < t.filas() && t(f, slot).Marca == QLatin1String("*"); ++f) v.push_back(t(f, slot));
        return v;
    }
};

using FilaReducciones = EtapasPrueba;

}  // namespace

TEST_F(FilaPendientes, ArrastresPorEjercicioTitularYClase) {
    // Two 2021 rows of the declarant with negative bases of 1000 each: one
    // BLR row of 2000 (the rule's example).
    pendientes({{QStringLiteral("Ejercicio"), 2021}, {QStringLiteral("BasesNegativa"), importe(1000)}});
    pendientes({{QStringLiteral("Ejercicio"), 2021}, {QStringLiteral("BasesNegativa"), importe(1000)}});
    auto v = filas(2021);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Tipo, QStringLiteral("BLR"));
    EXPECT_EQ(v[0].Importe, Moneda(2000));
    EXPECT_EQ(v[0].Pendiente, Moneda(2000));

    // Only savings losses: a DP2 row and no DP1; the general losses of the
    // earlier years also go to box 797.
    nuevo();
    pendientes({{QStringLiteral("Ejercicio"), 2022}, {QStringLiteral("PerdidasSuperior"), importe(500)}});
    v = filas(2022);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Tipo, QStringLiteral("DP2"));
    pendientes({{QStringLiteral("Ejercicio"), 2022}, {QStringLiteral("PerdidasInferior"), importe(300)}});
    EXPECT_EQ(c(797), Moneda(300));

    // 2018 and 2024 rows carry nothing (the 2024 one still splits its
    // improperly obtained deductions), with a warning for the amounts.
    for (int anyo : {2018, 2024}) {
        nuevo();
        pendientes({{QStringLiteral("Ejercicio"), anyo},
                    {QStringLiteral("PerdidasInferior"), importe(500)},
                    {QStringLiteral("DeduccionesIndebidasEstatal"), importe(100)}});
        for (int a = 2019; a <= 2023; ++a) EXPECT_TRUE(filas(a).empty()) << anyo;
        EXPECT_EQ(c(797), Moneda(0)) << anyo;
        // The row without description by its year; the field by its caption.
        EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - En el importe pendiente sin descripción del ejercicio %1, "
                                                 "«Ejercicio» del grupo «Importe pendiente» de la pantalla «Importes a "
                                                 "Compensar de Ejercicios Anteriores» es %1: sus importes no se "
                                                 "aplican, pues solo se compensan los de 2019 a 2023.")
                                      .arg(anyo));
    }
    EXPECT_EQ(c(86), Moneda(50));
    EXPECT_EQ(c(1224), Moneda(50));
}

TEST_F(FilaPendientes, VeinteFilasDeUnEjercicioEnLaConjunta) {
    // Every kind that carries an amount, for the declarant and the spouse, in
    // one year: 20 rows of the joint slot, one per holder and kind; the table
    // grows past its first six rows.
    pareja();
    const Columnas todos = {{QStringLiteral("Ejercicio"), 2020},
                            {QStringLiteral("PlanPension"), importe(10)},
                            {QStringLiteral("PerdidasInferior"), importe(20)},
                            {QStringLiteral("PerdidasSuperior"), importe(30)},
                            {QStringLiteral("BasesNegativa"), importe(40)},
                            {QStringLiteral("PlanPensionParientes"), importe(50)},
                            {QStringLiteral("PlanPensionMinusvalidos"), importe(60)},
                            {QStringLiteral("PlanPensionPatrimonioProtegido"), importe(70)},
                            {QStringLiteral("PlanPensionDeportistas"), importe(80)},
                            {QStringLiteral("MobiliarioResto"), importe(90)},
                            {QStringLiteral("PlanPensionDependencia"), importe(100)}};
    pendientes(todos, 0, QStringLiteral("D"));
    pendientes(todos, 0, QStringLiteral("C"));
    const auto v = filas(2020);
    ASSERT_EQ(v.size(), 20u);
    EXPECT_GT(e.pendientes(2020).filas(), 6);
    // Placed in the fixed order of the kinds, the declarant's first.
    const QStringList orden = {"PLA", "DP1", "DP2", "BLR", "PLB", "PLM", "PLP", "PLD", "MOR", "PLS"};
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(v[static_cast<std::size_t>(i)].Perceptor.letra(), i < 10 ? QStringLiteral("D") : QStringLiteral("C"))
            << i;
        EXPECT_EQ(v[static_cast<std::size_t>(i)].Tipo, orden[i % 10]) << i;
    }
}

TEST_F(FilaPendientes, DeduccionesIndebidasEstatalYAutonomica) {
    // E, I and the year -> boxes 86, 1224, 87, 1225, 1222, 1223. The state's
    // share by the year of origin (85 %, 67 %, 50 %); the regional part is
    // what the state's leaves, so both add up to the amount.
    struct Caso {
        int anyo;
        double indebidas, intereses;
        double c86, c1224, c87, c1225, c1222, c1223;
    } casos[] = {
        {2015, 100.01, 0, 50.01, 50.00, 0, 0, 0, 0},       // R2(50.005) = 50.01; 100.01 - 50.01
        {2015, 100.01, 20.01, 50.01, 50.00, 10.01, 10.00, 0, 0},
        {2000, 100, 10, 85, 15, 8.5, 1.5, 0, 0},
        {2005, 100, 0, 67, 33, 0, 0, 0, 0},
        {2024, 0, 10, 0, 0, 0, 0, 0, 0},                    // no state part: no interest split
        {1990, 100, 10, 0, 0, 0, 0, 100, 10},              // any other year
    };
    for (const Caso& k : casos) {
        nuevo();
        pendientes({{QStringLiteral("Ejercicio"), k.anyo},
                    {QStringLiteral("DeduccionesIndebidasEstatal"), importe(k.indebidas)},
                    {QStringLiteral("InteresesDemoraEstatal"), importe(k.intereses)}});
        EXPECT_EQ(c(86), Moneda(k.c86)) << k.anyo << " " << k.indebidas;
        EXPECT_EQ(c(1224), Moneda(k.c1224)) << k.anyo << " " << k.indebidas;
        EXPECT_EQ(c(87), Moneda(k.c87)) << k.anyo;
        EXPECT_EQ(c(1225), Moneda(k.c1225)) << k.anyo;
        EXPECT_EQ(c(1222), Moneda(k.c1222)) << k.anyo;
        EXPECT_EQ(c(1223), Moneda(k.c1223)) << k.anyo;
        EXPECT_EQ(c(163), Moneda(1)) << k.anyo;
    }
}

TEST_F(FilaPendientes, InteresesConFechas) {
    const Columnas base = {{QStringLiteral("Ejercicio"), 2015},
                           {QStringLiteral("DeduccionesIndebidasEstatal"), importe(300)},
                           {QStringLiteral("InteresesDemoraEstatal"), importe(40)},
                           {QStringLiteral("IngresoDevDemora"), QStringLiteral("1")},
                           {QStringLiteral("FechaIngDevDemora"), QStringLiteral("2024-07-15")}};
    Columnas conFecha = base;
    conFecha.emplace_back(QStringLiteral("FechaCalculoDemora"), QStringLiteral("2024-06-30"));
    pendientes(conFecha);
    EXPECT_EQ(c(1231), Moneda(20240630));
    EXPECT_EQ(c(1732), Moneda(2015));
    EXPECT_EQ(c(1747), Moneda(2));
    EXPECT_EQ(c(1748), Moneda(20240715));
    EXPECT_EQ(c(1791), Moneda(150));
    EXPECT_EQ(c(2014), Moneda(150));

    // A date that is not a date leaves only its own box.
    nuevo();
    Columnas malaFecha = base;
    malaFecha.emplace_back(QStringLiteral("FechaCalculoDemora"), QStringLiteral("2024-02-31"));
    pendientes(malaFecha);
    EXPECT_EQ(c(1231), Moneda(0));
    EXPECT_EQ(c(1732), Moneda(2015));
    EXPECT_EQ(c(1748), Moneda(20240715));

    // No calculation date: no details at all.
    nuevo();
    pendientes(base);
    EXPECT_EQ(c(1732), Moneda(0));
    EXPECT_EQ(c(1748), Moneda(0));
    EXPECT_EQ(c(87), Moneda(20));
}

TEST_F(FilaPendientes, AscendientesSeparadosPorMeses) {
    // amount -> box 1877, box 1878, months (box 2006): whole hundreds up to
    // 1100 are months; any other amount is the whole year.
    struct Caso {
        double importe;
        int c1877, c1878, meses;
    } casos[] = {{300, 1, 3, 3}, {1100, 1, 11, 11}, {1200, 0, 0, 12}, {250, 0, 0, 12}};
    for (const Caso& k : casos) {
        nuevo();
        e.Contexto.ConyugeVivo = true;
        pendientes({{QStringLiteral("DedAscendientesSeparados"), importe(k.importe)}});
        EXPECT_EQ(c(414), Moneda(k.importe)) << k.importe;
        EXPECT_EQ(c(1876), Moneda(1)) << k.importe;
        EXPECT_EQ(c(1877), Moneda(k.c1877)) << k.importe;
        EXPECT_EQ(c(1878), Moneda(k.c1878)) << k.importe;
        EXPECT_EQ(c(2006), Moneda(k.meses)) << k.importe;
        EXPECT_EQ(c(2007), Moneda(k.meses)) << k.importe;
    }
}

TEST_F(FilaPendientes, ComplementariaYCausas) {
    pendientes({{QStringLiteral("JustificanteSustitutiva"), QStringLiteral("1001234567890")},
                {QStringLiteral("ResAIngresar"), importe(1000)},
                {QStringLiteral("ResEfectivamenteIngresado"), importe(900)},
                {QStringLiteral("ComplementariaC108"), QStringLiteral("Sí")},
                {QStringLiteral("FechaCobroAtrasos"), QStringLiteral("2024-03-01")},
                {QStringLiteral("ComplementariaC111"), QStringLiteral("Sí")}});
    EXPECT_EQ(c(562), Moneda(1));
    EXPECT_EQ(c(1837), Moneda(7));
    EXPECT_EQ(c(2481), Moneda(1000));
    EXPECT_EQ(c(2015), Moneda(900));
    EXPECT_EQ(c(169), Moneda(1));
    EXPECT_EQ(c(432), Moneda(1));
    EXPECT_EQ(c(3334), Moneda(20240301));
    EXPECT_EQ(c(553), Moneda(1));  // cause 111
    EXPECT_EQ(c(532), Moneda(0));
    // A complementary return is no rectification.
    EXPECT_EQ(c(3559), Moneda(0));

    // Cause 122 ends the causes.
    nuevo();
    pendientes({{QStringLiteral("JustificanteSustitutiva"), QStringLiteral("X")},
                {QStringLiteral("ComplementariaC122"), QStringLiteral("Sí")},
                {QStringLiteral("ComplementariaC111"), QStringLiteral("Sí")}});
    EXPECT_EQ(c(2315), Moneda(1));
    EXPECT_EQ(c(553), Moneda(0));

    // Individual to joint: the spouse's earlier return is taken even after the declarant's.
    nuevo();
    pendientes({{QStringLiteral("IndAConjJustificanteDec"), QStringLiteral("A")},
                {QStringLiteral("IndAConjResEfectivamenteIngresadoDec"), importe(400)},
                {QStringLiteral("IndAConjJustificanteCon"), QStringLiteral("B")},
                {QStringLiteral("IndAConjResEfectivamenteIngresadoCon"), importe(250)}});
    EXPECT_EQ(c(3559), Moneda(1));
    EXPECT_EQ(c(3565), Moneda(7));
    EXPECT_EQ(c(3570), Moneda(7));
    EXPECT_EQ(c(3567), Moneda(400));
    EXPECT_EQ(c(3572), Moneda(250));
    EXPECT_EQ(c(3575), Moneda(650));
}

TEST_F(FilaPendientes, ReduccionTransitoriaUsada) {
    // The holder of the row in the joint return; "D" in an individual one.
    pareja();
    pendientes({{QStringLiteral("Ejercicio"), 2020}, {QStringLiteral("ValorDT9Aplicado"), importe(1000)}}, 0,
               QStringLiteral("C"));
    pendientes({{QStringLiteral("Ejercicio"), 2020}, {QStringLiteral("ValorDT9Aplicado"), importe(1000)}}, 2,
               QStringLiteral("C"));
    EXPECT_EQ(c(1815, 0), Moneda(3));
    EXPECT_EQ(c(1816, 0), Moneda(1000));
    EXPECT_EQ(c(1815, 2), Moneda(2));
}

TEST_F(FilaPendientes, RegularizacionesEnLineasDeAnexo) {
    // Three descendant regularisations of the declarant through the
    // dispatcher: the first on the slot's line, the others as lines of the
    // annex (sheet kind 33, stored as sheet 23); box 2316 counts them.
    ctx.trabajadores.liquidacion = crearLiquidacion();
    for (double importeRegularizado : {100.0, 200.0, 300.0}) {
        Fila f = fila({{QStringLiteral("Contador"), 1},
                       {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                       {QStringLiteral("RegularizacionDescendiente"), importe(importeRegularizado)},
                       {QStringLiteral("NifMinusvalidos"), QStringLiteral("12345678Z")}});
        RepartirImportesPendientes(ctx, f, QStringLiteral("X1"), Modalidad::Individual);
    }
    EXPECT_EQ(c(1646), Moneda(100));
    EXPECT_EQ(c(1647), NifAClave(QStringLiteral("12345678Z")));
    EXPECT_EQ(c(401), Moneda(600));
    EXPECT_EQ(c(2316), Moneda(2));
    EXPECT_EQ(c(1200), Moneda(0));
    const auto lineas = anexos(23);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].casillas.at(1646), Moneda(200));
    EXPECT_EQ(lineas[1].casillas.at(1646), Moneda(300));
    EXPECT_EQ(c(1646, SlotAnexo), Moneda(0));
}

TEST_F(FilaPendientes, TitularDesconocidoYEjercicioQueNoEsUnAno) {
    // A holder that names nobody: the pass's review leaves the row out with
    // a warning.
    ctx.trabajadores.liquidacion = crearLiquidacion();
    const Fila desconocido = fila({{QStringLiteral("Contador"), 4},
                                   {QStringLiteral("Perceptor1"), QStringLiteral("X")},
                                   {QStringLiteral("Ejercicio"), 2021},
                                   {QStringLiteral("BasesNegativa"), importe(100)}});
    if (pasada::RevisionFilas(QStringLiteral("Importes Pendientes"))(ctx, desconocido))
        RepartirImportesPendientes(ctx, desconocido, QStringLiteral("X1"), Modalidad::Individual);
    EXPECT_TRUE(filas(2021).empty());
    EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - En el importe pendiente sin descripción del ejercicio 2021, "
                                             "«Titular» del grupo «Importe pendiente» de la pantalla «Importes a "
                                             "Compensar de Ejercicios Anteriores» tiene «X», que no es ningún titular "
                                             "conocido: la fila no se calcula."));

    // A year that is not one stops the code, naming the row as its screen
    // shows it (it has no description), the field and what to do.
    try {
        pendientes({{QStringLiteral("Ejercicio"), QStringLiteral("20x1")}, {QStringLiteral("BasesNegativa"), importe(1)}});
        FAIL() << "sin error";
    } catch (const ErrorCalculo& ex) {
        EXPECT_EQ(ex.motivo().toStdString(),
                  "En el importe pendiente sin descripción, «Ejercicio» del grupo «Importe pendiente» de la pantalla "
                  "«Importes a Compensar de Ejercicios Anteriores» tiene «20x1», que no es un año: escriba el año del "
                  "que viene el importe en esa pantalla.");
    }
}

// ---------------------------------------------------------------------------

TEST_F(FilaReducciones, AnualidadesALosHijosEnCuatroLineas) {
    // Five rows: lines one to three take the first three, line four the
    // fifth (over the fourth); box 41 holds all five. Each line carries the
    // keys and flags of its own row: the fourth row had no NIFs (flags 1 and
    // 2), the fifth has both, so line four ends without flags.
    const QString nif = QStringLiteral("12345678Z");
    const QString otro = QStringLiteral("X1234567L");
    struct Fila5 {
        double importe;
        QString nif, otro;
    } filasAnualidad[] = {{100, nif, otro}, {200, {}, otro}, {300, nif, {}}, {400, {}, {}}, {500, nif, otro}};
    for (const Fila5& k : filasAnualidad)
        CalcularReduccionesBase(e,
                                fila({{QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                      {QStringLiteral("ImporteAnualidadHijos"), importe(k.importe)},
                                      {QStringLiteral("NifAnualidad"), k.nif},
                                      {QStringLiteral("NifOtroProgenitor"), k.otro}}),
                                0, 1.0);
    EXPECT_EQ(c(41), Moneda(1500));
    const Moneda clave = NifAClave(nif), claveOtro = NifAClave(otro);
    // amount, recipient key, its flag, other parent's key, its flag
    struct Linea {
        int casillas[5];
        Moneda valores[5];
    } lineas[] = {
        {{3160, 1896, 1898, 3161, 3162}, {100, clave, 0, claveOtro, 0}},
        {{3163, 1897, 1895, 3164, 3165}, {200, 0, 1, claveOtro, 0}},
        {{3168, 3166, 3167, 3169, 3170}, {300, clave, 0, 0, 2}},
        {{3173, 3171, 3172, 3174, 3175}, {500, clave, 0, claveOtro, 0}},
    };
    for (const Linea& l : lineas)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(c(l.casillas[i]), l.valores[i]) << l.casillas[i];
}

TEST_F(FilaReducciones, ParteDeUnaFilaSinTitularYAnualidadAlConyuge) {
    // A row without holder reaches the spouses' returns with share 0.5: an
    // annuity of 1000 adds 500 to each and 1000 to the joint return.
    pareja();
    const Fila f = fila({{QStringLiteral("Contador"), 9},
                         {QStringLiteral("Perceptor"), QStringLiteral(" ")},
                         {QStringLiteral("ImporteAnualidadHijos"), importe(1000)},
                         {QStringLiteral("ImporteAnualidadConyuge"), importe(600)}});
    for (int s = 0; s <= 2; ++s) CalcularReduccionesBase(e, f, s, s == 0 ? 1.0 : 0.5);
    EXPECT_EQ(c(41, 0), Moneda(1000));
    EXPECT_EQ(c(41, 1), Moneda(500));
    EXPECT_EQ(c(41, 2), Moneda(500));
    // The spouse annuity: the first row on the first line, without a
    // non-resident identification; the payer read as the declarant.
    EXPECT_EQ(c(685, 1), Moneda(300));
    EXPECT_EQ(c(821, 1), Moneda(300));
    EXPECT_EQ(c(819, 1), Moneda(9));
    EXPECT_EQ(c(820, 1), Moneda(0));
    EXPECT_EQ(c(1179, 1), Moneda(1));
    // A second row is summed on the second line.
    CalcularReduccionesBase(e,
                            fila({{QStringLiteral("Contador"), 10},
                                  {QStringLiteral("Perceptor"), QStringLiteral("C-Cónyuge")},
                                  {QStringLiteral("ImporteAnualidadConyuge"), importe(50)},
                                  {QStringLiteral("IdentificacionNoResidente"), QStringLiteral("AB12")}}),
                            0, 1.0);
    EXPECT_EQ(c(822, 0), Moneda(50));
    EXPECT_EQ(c(804, 0), Moneda(10));
    EXPECT_EQ(c(803, 0), Moneda(1));
    EXPECT_EQ(c(1180, 0), Moneda(2));
    EXPECT_EQ(c(685, 0), Moneda(650));
}

TEST_F(FilaReducciones, AportacionesDeLosMiembros) {
    pareja();
    auto aportar = [&](const QString& titular, const Columnas& mas) {
        Columnas c = {{QStringLiteral("Contador"), 20}, {QStringLiteral("Perceptor"), titular}};
        c.insert(c.end(), mas.begin(), mas.end());
        CalcularReduccionesBase(e, fila(c), 0, 1.0);
    };
    // Own contributions alone leave the entity texts alone.
    aportar(QStringLiteral("D-Declarante"), {{QStringLiteral("AportacionPersonal"), importe(2000)},
                                             {QStringLiteral("NifEmpleador"), QStringLiteral("A12345678")}});
    EXPECT_EQ(e.AportacionPersonalMiembro(1, 0), Moneda(2000));
    EXPECT_TRUE(e.Contexto.NifEmpleadorDeclarante.isEmpty());
    // The worker's contributions to the employer's scheme name the employer.
    aportar(QStringLiteral("C-Cónyuge"), {{QStringLiteral("AportacionPersonalEmpresa"), importe(300)},
                                          {QStringLiteral("NifEmpleador"), QStringLiteral("B87654321")},
                                          {QStringLiteral("DescripcionEntidad"), QStringLiteral("Plan B")}});
    EXPECT_EQ(e.AportacionPersonalEmpresaMiembro(2, 0), Moneda(300));
    EXPECT_EQ(e.Contexto.NifEmpleadorConyuge, QStringLiteral("B87654321"));
    EXPECT_EQ(e.Contexto.EntidadConyuge, QStringLiteral("Plan B"));
    // A child's row takes the next entry of the joint return.
    aportar(QStringLiteral("1-Hijo"), {{QStringLiteral("AportacionDeportistas"), importe(700)}});
    EXPECT_EQ(e.MiembrosDeclaracion(3, 0), PersonaFila::miembro(1));
    EXPECT_EQ(e.AportacionDeportistasMiembro(3, 0), Moneda(700));
    // Disability schemes: an entry for each person, the later rows to the
    // same person with hers (one relative's 10000 hold for all his
    // contributions to one person: the agency's Manual práctico de Renta
    // 2024, Parte 1, p. 1162, B.b), a row to another person her own.
    const auto aPariente = [&](double a, const char* nif) {
        aportar(QStringLiteral("D-Declarante"), {{QStringLiteral("AportacionMinusvalido"), importe(a)},
                                                 {QStringLiteral("NifMinusvalido"), QString::fromLatin1(nif)}});
    };
    const std::vector<AportacionDiscapacidad>& personas = e.PersonasDiscapacidadMiembro(1, 0);
    for (double a : {1000.0, 2000.0, 3000.0}) aPariente(a, "12345678Z");
    ASSERT_EQ(personas.size(), 1u);
    EXPECT_EQ(personas[0].plan, Moneda(6000));
    EXPECT_EQ(personas[0].contador, 20);
    aPariente(4000, "65656565Y");
    ASSERT_EQ(personas.size(), 2u);
    EXPECT_EQ(personas[0].plan, Moneda(6000));
    EXPECT_EQ(personas[1].plan, Moneda(4000));
    EXPECT_TRUE(personas[1].clave == ClaveDiscapacidad::deNif(QStringLiteral("65656565Y")));
    EXPECT_TRUE(e.AvisoCalculo.isEmpty()) << e.AvisoCalculo.toStdString();
    // A third person keeps her own entry for the reduction; the return's
    // detail, which holds two, presents her with the second, and the
    // adviser is told.
    aPariente(500, "64646464L");
    ASSERT_EQ(personas.size(), 3u);
    EXPECT_EQ(personas[1].plan, Moneda(4000));
    EXPECT_EQ(personas[2].plan, Moneda(500));
    EXPECT_TRUE(e.AvisoCalculo.contains(QStringLiteral("es de una tercera persona con discapacidad del mismo aportante")))
        << e.AvisoCalculo.toStdString();
}

TEST_F(FilaReducciones, TitularEnBlancoOMiembroSinSitio) {
    // Contributions without a holder would reach nobody: a warning.
    CalcularReduccionesBase(e,
                            fila({{QStringLiteral("Contador"), 3},
                                  {QStringLiteral("AportacionPersonal"), importe(100)}}),
                            0, 1.0);
    EXPECT_TRUE(e.MiembrosDeclaracion(2, 0).vacia());
    EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - En la reducción sin entidad, «Titular» del grupo «Entidad» de "
                                             "la pantalla «Reducciones de la Base General» está vacío: sus "
                                             "aportaciones no se aplican."));

    // Seven other people in the return: the contributions have no place to
    // go, and the code stops naming the row rather than leave them out.
    nuevo();
    for (int m = 1; m <= 7; ++m) e.MiembrosDeclaracion(m, 0) = PersonaFila::miembro(m);
    try {
        CalcularReduccionesBase(e,
                                fila({{QStringLiteral("Contador"), 5},
                                      {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                      {QStringLiteral("AportacionPersonal"), importe(100)}}),
                                0, 1.0);
        FAIL() << "no se detuvo";
    } catch (const ParadaCalculo& ex) {
        EXPECT_EQ(ex.motivo().toStdString(), "No hay sitio en la declaración para el titular de las aportaciones de la "
                                             "reducción sin entidad de la pantalla «Reducciones de la Base General».");
    }
}
