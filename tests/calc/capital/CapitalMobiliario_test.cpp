// A row of movable capital income: classes, savings and general paths,
// entity rows and the transitional reduction of life insurance. Expected
// values from the edge cases of the movable-capital rules, worked by hand.
#include "calc/capital/CapitalMobiliario.h"

#include "CapitalPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;
using vex::calc::prueba::Columna;

namespace {

class CapitalMobiliario : public CapitalPrueba {
protected:
    // A row of the class `clase` held by the declarant, with `mas` columns.
    static Fila fila(const char* clase, std::initializer_list<Columna> mas = {}) {
        Fila f = calc::prueba::fila(mas);
        f.poner(QStringLiteral("Contador"), qlonglong(7));
        f.poner(QStringLiteral("ClaseActivoRenta"), QString::fromUtf8(clase));
        if (!f.tiene(QStringLiteral("Perceptor1"))) f.poner(QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante"));
        if (!f.tiene(QStringLiteral("Perceptor2"))) f.poner(QStringLiteral("Perceptor2"), QStringLiteral("."));
        if (!f.tiene(QStringLiteral("Titular"))) f.poner(QStringLiteral("Titular"), QStringLiteral("P-Propietario"));
        return f;
    }
    void calcular(const Fila& f, double coeficiente = 1, int slot = 0, int slotDeclaracion = 0,
                  const char* titular = "D") {
        int s = slot;
        double k = coeficiente;
        CalculoCapitalMobiliario(e, s, k, f, slotDeclaracion, QString::fromLatin1(titular));
    }
};

}  // namespace

// Class 3 takes its expenses from the gross: 1000 - (10 + 5) = 985.
TEST_F(CapitalMobiliario, LetrasDelTesoroRestanSusGastosDelBruto) {
    calcular(fila("3-Transmisión o amortización de Letras del Tesoro",
                  {{"IngresosIntegros", 1000}, {"GastosAdministracion", 10}, {"OtrosGastos", 5}}));
    EXPECT_EQ(c(3082), Moneda(1000));
    EXPECT_EQ(c(3083), Moneda(15));
    EXPECT_EQ(c(106), Moneda(985));
    EXPECT_EQ(c(13), Moneda(985));
    EXPECT_EQ(c(117), Moneda(0));
    EXPECT_EQ(c(2114), Moneda(985));
    EXPECT_EQ(c(10), Moneda(985));
    EXPECT_EQ(c(100), Moneda(2));
}

// Classes 1 and 5 add the yield in kind and its payment on account.
TEST_F(CapitalMobiliario, RendimientoEnEspecie) {
    calcular(fila("1-Intereses de cuentas y depósitos", {{"IngresosIntegros", 1000},
                                                         {"RdtoEspecie", 200},
                                                         {"Retencion", 190},
                                                         {"RetencionEspecie", 38}}));
    EXPECT_EQ(c(112), Moneda(1200));
    EXPECT_EQ(c(13), Moneda(1200));
    EXPECT_EQ(c(91), Moneda(228));
    EXPECT_EQ(c(574), Moneda(228));
}

// A savings row leaves minus its net in the holder's "M" balance; only a
// positive net reaches box 2114.
TEST_F(CapitalMobiliario, SaldoDelAhorro) {
    struct Caso {
        double bruto, administracion;
        double casilla13, casilla2114, saldo;
    } casos[] = {
        {100, 150, -50, 0, 50},      // 100 - 150
        {1000, 20, 980, 980, -980},  // 1000 - 20
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.bruto);
        nuevo();
        calcular(fila("F-Dividendos", {{"IngresosIntegros", k.bruto}, {"GastosAdministracion", k.administracion}}));
        EXPECT_EQ(c(111), Moneda(k.bruto));
        EXPECT_EQ(c(117), Moneda(k.administracion));
        EXPECT_EQ(c(580), Moneda(k.administracion));
        EXPECT_EQ(c(13), Moneda(k.casilla13));
        EXPECT_EQ(c(2114), Moneda(k.casilla2114));
        const FilaSaldo& s = e.ListaSaldos(1, 0);
        EXPECT_EQ(s.Clave.letra(), QLatin1String("D"));
        EXPECT_EQ(s.Tipo, QLatin1String("M"));
        EXPECT_EQ(s.Marca, QLatin1String("*"));
        EXPECT_EQ(s.Importe, Moneda(k.saldo));
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(k.casilla13));
    }
}

// A general row: net = 1000 - 100 - 50 = 850, less its reduction of
// irregular yields (300) into boxes 12 and 2068, as the form's sum of reduced
// nets takes it (the holders' split keeps net and reduction apart); negative
// nets count as well.
TEST_F(CapitalMobiliario, BaseGeneral) {
    calcular(fila("B-Rdtos. de arrendamiento de bienes muebles (B. General)", {{"IngresosIntegros", 1000},
                                                                               {"GastosAdministracion", 100},
                                                                               {"OtrosGastos", 50},
                                                                               {"ImporteReduccion", 300},
                                                                               {"Retencion", 190}}));
    // The 300 of reduction typed pass 30 % of the net 850 (art. 26.2 LIRPF):
    // 255 are reduced.
    EXPECT_EQ(c(1621), Moneda(1000));
    EXPECT_EQ(c(601), Moneda(190));
    EXPECT_EQ(c(600), Moneda(150));
    EXPECT_EQ(c(602), Moneda(255));
    EXPECT_EQ(c(118), Moneda(50));
    EXPECT_EQ(c(108), Moneda(255));
    EXPECT_EQ(c(198), Moneda(2));
    EXPECT_EQ(c(12), Moneda(595));
    EXPECT_EQ(c(2068), Moneda(595));
    EXPECT_EQ(c(91), Moneda(190));
    // Totals: 1626 = 1000; 1525 = 50 + 255; 1627 = 1000 - 50; 412 = 950 - 255.
    EXPECT_EQ(c(1626), Moneda(1000));
    EXPECT_EQ(c(1526), Moneda(1000));
    EXPECT_EQ(c(1525), Moneda(305));
    EXPECT_EQ(c(1627), Moneda(950));
    EXPECT_EQ(c(412), Moneda(695));
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(850));
    EXPECT_EQ(e.ReduccionMiembro()(1, 0), Moneda(255));
    EXPECT_EQ(e.ListaSaldos(1, 0).Clave.letra(), QString());  // no balance of the general base

    // Class 5 admits no expenses (art. 26.1 LIRPF): the 50 typed are left out.
    calcular(fila("5-Otros rendimientos del capital mobiliario (B. General)", {{"OtrosGastos", 50}}));
    EXPECT_EQ(c(12), Moneda(595));
    EXPECT_EQ(c(2068), Moneda(595));
    EXPECT_EQ(c(595), Moneda(0));
    EXPECT_EQ(c(599), Moneda(1));
}

// Exempt income posts its amount and its row, and no wealth.
TEST_F(CapitalMobiliario, RentasExentas) {
    calcular(fila("7-Rentas exentas (base general",
                  {{"IngresosIntegros", 400}, {"ClaseActivoPatrimonio", QStringLiteral("E -CC.CC.")}, {"Saldo3112", 9000}}));
    calcular(fila("9-Rentas exentas (base ahorro)", {{"IngresosIntegros", 300}}));
    EXPECT_EQ(c(189), Moneda(400));
    EXPECT_EQ(c(1326), Moneda(300));
    EXPECT_EQ(c(491), Moneda(7));
    EXPECT_EQ(c(492), Moneda(7));
    EXPECT_EQ(c(204), Moneda(0));
    EXPECT_EQ(c(13), Moneda(0));
    EXPECT_EQ(c(12), Moneda(0));
}

// The income takes the row's percentage; the wealth side the share as it
// came. A bare owner has wealth and no income.
TEST_F(CapitalMobiliario, PorcentajeDeRentaYNudaPropiedad) {
    const Columna deposito[] = {{"IngresosIntegros", 1000},
                                {"ClaseActivoPatrimonio", QStringLiteral("E -CC.CC.,de ahorro,a plazo,...")},
                                {"Saldo3112", 20000}};
    calcular(fila("1-Intereses", {deposito[0], deposito[1], deposito[2], {"PorcentajeParticipacion", 50}}));
    EXPECT_EQ(c(112), Moneda(500));
    EXPECT_EQ(c(204), Moneda(20000));
    nuevo();
    calcular(fila("1-Intereses", {deposito[0], deposito[1], deposito[2], {"Titular", QStringLiteral("N-Nudo propietario")},
                                  {"AñoNacimiento", 1979}}));
    EXPECT_EQ(c(112), Moneda(0));
    EXPECT_EQ(c(13), Moneda(0));
    EXPECT_EQ(c(204), Moneda(11200));  // 20000 less the usufruct of a 45-year-old, 44 %
}

// In a joint return a spouse's row goes to scratch slot 4 (or its stand-in
// 8 when the slot holds a member's own return): the detail there, the
// return's totals in slot 0 and the balance under the spouse.
TEST_F(CapitalMobiliario, ColumnaDelConyugeEnLaConjunta) {
    for (int columna : {4, 8}) {
        SCOPED_TRACE(columna);
        nuevo();
        conjunta();
        if (columna == 8) individual(4, "1");
        calcular(fila("1-Intereses", {{"IngresosIntegros", 1000}, {"Perceptor1", QStringLiteral("C-Cónyuge")}}), 1,
                 columna, 0, "C");
        EXPECT_EQ(c(112, columna), Moneda(1000));
        EXPECT_EQ(c(100, columna), Moneda(3));
        EXPECT_EQ(c(13, 0), Moneda(1000));
        EXPECT_EQ(c(2114, 0), Moneda(1000));
        EXPECT_EQ(c(112, 0), Moneda(0));
        EXPECT_EQ(e.ListaSaldos(1, 0).Clave.letra(), QLatin1String("C"));
        EXPECT_EQ(e.RendimientoNetoMiembro()(2, 0), Moneda(1000));
    }
}

// Transitional reduction of life insurance: the capital of earlier years at
// most 400000, the reduction scaled to the year's capital that still fits.
TEST_F(CapitalMobiliario, ReduccionTransitoriaDeSeguros) {
    struct Caso {
        double anterior, ejercicio, reduccion;
        double casilla109, casilla1485, casilla1486, casilla1484;
        const char* fuente;
    } casos[] = {
        {300000, 200000, 10000, 5000, 300000, 100000, 2, "100000 of 200000 fit: half of the reduction"},
        {450000, 50000, 8000, 0, 400000, 0, 2, "earlier capital counts as 400000: nothing fits"},
        {100000, 50000, 8000, 8000, 100000, 50000, 2, "under the ceiling: whole"},
        {0, 0, 700, 700, 0, 0, 0, "no capital: the reduction alone, no detail group"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        calcular(fila("8-Seguros de vida o invalidez", {{"IngresosIntegros", 20000},
                                                        {"ReduccionSeguro", k.reduccion},
                                                        {"ImporteDT4Anterior", k.anterior},
                                                        {"ImporteDT4Actual", k.ejercicio}}));
        EXPECT_EQ(c(109), Moneda(k.casilla109));
        EXPECT_EQ(c(1484), Moneda(k.casilla1484));
        EXPECT_EQ(c(1485), Moneda(k.casilla1485));
        EXPECT_EQ(c(1486), Moneda(k.casilla1486));
        EXPECT_EQ(c(13), Moneda(20000 - k.casilla109));
        EXPECT_EQ(c(162), Moneda(20000 - k.casilla109));
    }
    // Other savings classes have no such reduction.
    nuevo();
    calcular(fila("4-Transmisión de otros activos", {{"IngresosIntegros", 1000}, {"ReduccionSeguro", 300}}));
    EXPECT_EQ(c(13), Moneda(1000));
    EXPECT_EQ(c(109), Moneda(0));
}

// The holder code of the first detail group in the joint return read from
// both holder columns: declarant 2, spouse 3, both or nobody 5, anyone else 4.
TEST_F(CapitalMobiliario, TitularDelGrupoDeLaReduccionTransitoria) {
    const struct {
        const char* perceptor1;
        const char* perceptor2;
        int casilla1484;
    } casos[] = {
        {"C-Cónyuge", ".", 3}, {".", "C-Cónyuge", 3}, {" C", "", 3},        {".", ".", 5},
        {"C-Cónyuge", "D", 5}, {"1-Hijo", ".", 4},    {"D", "D", 4},        {"X", ".", 4},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.perceptor1) + "|" + k.perceptor2);
        nuevo();
        conjunta();
        calcular(fila("8-Seguros", {{"IngresosIntegros", 100},
                                    {"ReduccionSeguro", 10},
                                    {"ImporteDT4Actual", 1000},
                                    {"Perceptor1", QString::fromUtf8(k.perceptor1)},
                                    {"Perceptor2", QString::fromUtf8(k.perceptor2)}}));
        EXPECT_EQ(c(1484), Moneda(k.casilla1484));
    }
}

// Holders of the detail groups in the joint return: declarant 2, spouse's
// column 3, both spouses 5; the first code takes the first group, the others
// the second, whose holder box keeps the last.
TEST_F(CapitalMobiliario, GruposDeLaReduccionTransitoria) {
    conjunta();
    auto seguro = [&](const char* p1, const char* p2, int slot) {
        calcular(fila("8-Seguros", {{"IngresosIntegros", 100},
                                    {"ReduccionSeguro", 10},
                                    {"ImporteDT4Actual", 1000},
                                    {"Perceptor1", QString::fromLatin1(p1)},
                                    {"Perceptor2", QString::fromLatin1(p2)}}),
                 1, slot, 0);
    };
    seguro("D-Declarante", ".", 0);
    seguro("C-Cónyuge", ".", 4);
    seguro("D-Declarante", "C-Cónyuge", 0);
    EXPECT_EQ(c(1484), Moneda(2));
    EXPECT_EQ(c(1486), Moneda(1000));
    EXPECT_EQ(c(1916), Moneda(5));
    EXPECT_EQ(c(1918), Moneda(2000));
    EXPECT_EQ(c(1642), Moneda(1));
}

// An entity's savings row reaches the entity block only through element 5;
// no class box, no box 13 and no balance.
TEST_F(CapitalMobiliario, FilaDeEntidadDelAhorro) {
    calcular(fila("1-Intereses", {{"IngresosIntegros", 2000},
                                  {"GastosAdministracion", 40},
                                  {"Retencion", 380},
                                  {"PorcentajeParticipacion", 25},
                                  {"NIF", QStringLiteral("E12345678")}}));
    // The row's quarter: 500 - 10 = 490.
    EXPECT_EQ(c(364), Moneda(490));
    EXPECT_EQ(c(130), Moneda(490));
    EXPECT_EQ(c(2114), Moneda(490));
    EXPECT_EQ(c(391), Moneda(95));
    EXPECT_EQ(c(802), Moneda(95));
    EXPECT_EQ(c(363), Moneda(0));
    for (int casilla : {112, 13, 91, 574, 575, 100})
        EXPECT_EQ(c(casilla), Moneda(0)) << casilla;
    EXPECT_EQ(e.ListaSaldos(1, 0).Clave.letra(), QString());
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(490));
}

// An entity's general row of both spouses in the joint return (share 1 x
// 50 %: gross 1000, reduction 200, reduced net 800): the block holds the
// whole, as the joint return taxes both spouses' income together (Manual
// práctico de Renta 2024, Parte 1, p. 161), and each spouse's member tables
// their half, 400 of net and 100 of reduction (p. 356).
TEST_F(CapitalMobiliario, FilaDeEntidadGeneralDeAmbosConyuges) {
    conjunta();
    calcular(fila("B-Arrendamiento", {{"IngresosIntegros", 2000},
                                      {"ImporteReduccion", 400},
                                      {"PorcentajeParticipacion", 50},
                                      {"NIF", QStringLiteral("E1")},
                                      {"Perceptor2", QStringLiteral("C-Cónyuge")}}));
    EXPECT_EQ(c(360), Moneda(1000));
    EXPECT_EQ(c(362), Moneda(200));
    EXPECT_EQ(c(363), Moneda(800));
    EXPECT_EQ(c(19), Moneda(800));
    EXPECT_EQ(c(1621), Moneda(0));
    EXPECT_EQ(c(12), Moneda(0));
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(400));
    EXPECT_EQ(e.RendimientoNetoMiembro()(2, 0), Moneda(400));
    EXPECT_EQ(e.ReduccionMiembro()(1, 0), Moneda(100));
    EXPECT_EQ(e.ReduccionMiembro()(2, 0), Moneda(100));
}

// An amount typed as Spanish text is read as such; a text that is no amount
// stops the code naming the column and the row.
TEST_F(CapitalMobiliario, ImportesEnTexto) {
    calcular(fila("1-Intereses", {{"IngresosIntegros", QStringLiteral("1.000,50")}}));
    EXPECT_EQ(c(112), Moneda(1000.5));
    try {
        calcular(fila("1-Intereses", {{"Retencion", QStringLiteral("ciento noventa")}}));
        FAIL() << "no se detuvo";
    } catch (const ErrorCalculo& ex) {
        // The row has no «Entidad».
        EXPECT_EQ(ex.motivo().toStdString(),
                  "En el capital mobiliario sin entidad, «Retención» del grupo «Ingresos Íntegros» de la pantalla "
                  "«Rendimientos del Capital Mobiliario» tiene «ciento noventa», que no es un importe: escriba el "
                  "importe de nuevo en esa pantalla.");
    }
}

// An unknown class is computed on the general path with a warning; an
// unknown holder is computed (the pass's review of the row names it).
TEST_F(CapitalMobiliario, ClaveYTitularDesconocidos) {
    conjunta();
    calcular(fila("Z-Otra", {{"IngresosIntegros", 100}, {"Perceptor1", QStringLiteral("X-Otro")}}));
    EXPECT_EQ(c(12), Moneda(100));
    EXPECT_EQ(c(0), Moneda());  // no class, no detail box
    EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - En el capital mobiliario sin entidad, «Clave renta» del grupo "
                                             "«Clasificación del activo» de la pantalla «Rendimientos del Capital "
                                             "Mobiliario» tiene «Z-Otra», que no es ninguna clave de renta conocida: "
                                             "se calcula en la base general."));
    // The same warning once only.
    const QString antes = e.AvisoCalculo;
    calcular(fila("Z-Otra", {{"IngresosIntegros", 100}, {"Perceptor1", QStringLiteral("X-Otro")}}));
    EXPECT_EQ(e.AvisoCalculo, antes);
}

// A blank second holder is nobody, as the row's share reads it: the whole
// row is the declarant's, not half of it for a holder without a code.
TEST_F(CapitalMobiliario, SegundoTitularEnBlanco) {
    conjunta();
    calcular(fila("1-Intereses", {{"IngresosIntegros", 1000}, {"Perceptor2", QString()}}));
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(1000));
    EXPECT_TRUE(e.MiembrosDeclaracion(3, 0).vacia());
    EXPECT_TRUE(e.AvisoCalculo.isEmpty()) << e.AvisoCalculo.toStdString();
}
