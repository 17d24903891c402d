// The wealth values of a property and the path of a property whose income
// an entity under income attribution attributes. Expected values worked by
// hand from the real-estate rules and the 2024 law: the usufruct is worth 89
// less the usufructuary's age percent, between 10 and 70 (Ley 29/1987, art.
// 26.a); the habitual dwelling is exempt up to 300000 (Ley 19/1991, art.
// 4.Nueve); an attributed dwelling rental keeps the 60 % reduction.
#include "InmueblePrueba.h"

#include <algorithm>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::Columna;
using vex::calc::prueba::InmueblePrueba;

namespace {

class InmueblesPatrimonio : public InmueblePrueba {};

using calc::prueba::kSi;
using calc::prueba::kNo;

// The 17 places of the properties in the return's entity block.
const int kPlazas[] = {1657, 1662, 1667, 1160, 1039, 1044, 1049, 1054, 1059,
                       1673, 2771, 1749, 1754, 1759, 1764, 2776, 2781};

}  // namespace

// Two habitual dwellings of one return: the first worth 400000 (its
// acquisition value above the cadastral 200000) fills the exempt 300000 and
// leaves 100000; the second, 100000, is taxed whole.
TEST_F(InmueblesPatrimonio, ExentoDeLaViviendaHabitual) {
    calcular(inmueble("VH", {{"ValorCatastral", 200000}, {"ValorAdquisicion", 400000}}));
    const std::pair<int, double> primera[] = {{242, 400000}, {243, 300000}, {1177, 100000},
                                              {2793, 100000}, {201, 100000}, {218, 100000}};
    for (auto [casilla, importe] : primera) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;

    calcular(inmueble("VH", {{"ValorCatastral", 100000}, {"Contador", qlonglong(8)}}));
    const std::pair<int, double> ambas[] = {{242, 500000}, {243, 300000}, {1177, 200000},
                                            {2793, 200000}, {201, 200000}, {218, 200000}};
    for (auto [casilla, importe] : ambas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
}

// Usufruct and bare ownership of a property worth 100000 by the
// usufructuary's year of birth: born 1964 (60) 29 %, the bare owner 71 %;
// 19 or younger 70 %, 79 or older 10 %.
TEST_F(InmueblesPatrimonio, UsufructoPorEdad) {
    const struct {
        const char* titular;
        int nacimiento;
        int casilla;  // 213 usufruct rights, 201 urban
        double valor;
    } casos[] = {
        {"U-Usufructuario", 1964, 213, 29000}, {"N-Nudo propietario", 1964, 201, 71000},
        {"U-Usufructuario", 2005, 213, 70000}, {"U-Usufructuario", 2006, 213, 70000},
        {"U-Usufructuario", 1945, 213, 10000}, {"U-Usufructuario", 1930, 213, 10000},
        // Without a year of birth the value stays whole.
        {"U-Usufructuario", 0, 213, 100000},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.titular) + std::to_string(k.nacimiento));
        nuevo();
        calcular(inmueble("OV", {{"ValorCatastral", 100000},
                                 {"Titular", QString::fromUtf8(k.titular)},
                                 {"AñoNacimiento", k.nacimiento}}));
        EXPECT_EQ(c(k.casilla), Moneda(k.valor));
        EXPECT_EQ(c(218), Moneda(k.valor));
    }
}

// Placement by kind and holding of a property worth 100000.
TEST_F(InmueblesPatrimonio, ColocacionPorTipo) {
    const struct {
        const char* caso;
        const char* tipo;
        std::vector<Columna> columnas;
        std::vector<std::pair<int, double>> casillas;
    } casos[] = {
        {"urbano", "OV", {}, {{201, 100000}, {1178, 100000}, {218, 100000}, {202, 0}}},
        {"rustico arrendado", "RA", {{"IngresoIntegro", 1000}}, {{202, 100000}, {218, 100000}, {201, 0}}},
        {"mitad del valor", "OV", {{"PorcentajePatrimonio", 50}}, {{201, 50000}, {218, 50000}}},
        {"actividad", "AA", {}, {{996, 100000}, {203, 100000}, {218, 100000}, {201, 0}}},
        {"usufructo de actividad", "AI", {{"Titular", QStringLiteral("U-Usufructuario")}, {"AñoNacimiento", 1964}},
         {{995, 29000}, {203, 29000}, {218, 29000}, {213, 0}}},
        {"vivienda del nudo propietario", "VH", {{"Titular", QStringLiteral("N-Nudo propietario")}},
         {{201, 100000}, {1178, 100000}, {218, 100000}, {242, 0}}},
        {"vivienda sin renta", "VH", {{"CalculaRenta", kNo}}, {{242, 100000}, {243, 100000}, {201, 0}}},
        {"arrendatario", "OV", {{"Titular", QStringLiteral("A-Arrendamiento")}}, {{218, 0}, {201, 0}}},
        {"sin patrimonio", "OV", {{"CalculaPatrimonio", kNo}}, {{218, 0}, {201, 0}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble(k.tipo, {{"ValorCatastral", 100000}});
        anadir(f, k.columnas);
        calcular(f);
        for (auto [casilla, importe] : k.casillas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
    }
}

// An entity's dwelling rental: 10000 of net attributed; 60 % of it reduced
// whatever the contract; the rest into the entity block of the return.
TEST_F(InmueblesPatrimonio, ViviendaAtribuida) {
    const struct {
        const char* caso;
        const char* tipo;
        double neto;
        std::vector<Columna> columnas;
        double e2, e3, e5;
    } casos[] = {
        {"sin 30 %", "VA", 10000, {}, 0, 4000, 6000},
        // (10000 - 6000) x 30 % = 1200.
        {"con 30 %", "VA", 10000, {{"Reduccion", kSi}}, 1200, 2800, 6000},
        {"contrato nuevo", "VA", 10000, {{"FechaContrato1", QStringLiteral("2024-01-01")}}, 0, 4000, 6000},
        {"reduccion 100", "VA", 10000, {{"RedArrendamiento100", 3000}}, 0, 7000, 3000},
        {"otro inmueble", "OV", 10000, {{"Reduccion", kSi}}, 3000, 7000, 0},
        {"negativo", "VA", -1000, {{"Reduccion", kSi}}, -300, -700, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble(k.tipo, {{"PorcentajeAtribucion", 50},
                                   {"NifAtribucion", QStringLiteral("E12345678")},
                                   {"NetoAtribucion", k.neto},
                                   {"RetencionesAtribucion", 190},
                                   {"SituacionClave", QStringLiteral("1-Inmueble")},
                                   {"IngresoIntegro", 50000}});
        anadir(f, k.columnas);
        calcular(f);
        // No property line of its own.
        EXPECT_EQ(c(2330), Moneda(0));
        EXPECT_EQ(c(2369), Moneda(0));
        EXPECT_EQ(c(779), Moneda(k.e2 + k.e5));
        // The entity block (kind "I"): elements 1, 5, 2, 3 and 4.
        const std::pair<int, double> bloque[] = {
            {392, 3},       {762, 2},   {357, 7},      {359, 50},   {366, k.neto}, {368, k.e5}, {369, k.e2},
            {370, k.e3},    {35, k.e3}, {2068, std::max(k.e3, 0.0)}, {403, 190},  {680, 190},
            // The property's place: percentage, urban, days, situation, row.
            {1657, 50},     {1658, 1},  {1659, 366},   {1660, 1},   {1661, 7},
        };
        for (auto [casilla, importe] : bloque) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(k.e3));
        EXPECT_EQ(e.ReduccionMiembro()(1, 0), Moneda(k.e2 + k.e5));
        EXPECT_EQ(e.OtrasRentasMiembro(1, 0), Moneda(k.neto));
        EXPECT_TRUE(anexos->grabadas.empty());
    }
}

// The eighteenth attributed property of a return, with the 17 places of the
// block taken, takes box 2786.
TEST_F(InmueblesPatrimonio, DecimoctavoInmuebleAtribuido) {
    for (int p : kPlazas) c(p) = 1;
    calcular(inmueble("OV", {{"PorcentajeAtribucion", 25},
                             {"PorcentajeUso", 40},
                             {"NifAtribucion", QStringLiteral("E12345678")},
                             {"NetoAtribucion", 1000},
                             {"DiasUsoInmueble", 100}}));
    const std::pair<int, double> plaza[] = {{2786, 40}, {2787, 1}, {2788, 100}, {2789, 0}, {2790, 7}};
    for (auto [casilla, importe] : plaza) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
}

// A second entity of the return goes to a line of sheet 17, which the worker
// stores itself and clears; its property's place, even one beyond box 1768,
// is part of that line and does not stay behind in the scratch slot.
TEST_F(InmueblesPatrimonio, SegundaEntidadEnLaHoja17) {
    const Fila primera = inmueble("VA", {{"PorcentajeAtribucion", 50},
                                         {"NifAtribucion", QStringLiteral("E11111111")},
                                         {"NetoAtribucion", 10000}});
    const Fila segunda = inmueble("OV", {{"Contador", qlonglong(8)},
                                         {"PorcentajeAtribucion", 30},
                                         {"NifAtribucion", QStringLiteral("E22222222")},
                                         {"NetoAtribucion", 2000}});
    const struct {
        int ocupadas;  // places of the block taken before the second entity
        int plaza;
        int hasta;
    } casos[] = {{1, 1662, 1768}, {10, 2771, 2775}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.ocupadas);
        nuevo();
        anexos->grabadas.clear();
        calcular(primera);
        for (int i = 1; i < k.ocupadas; ++i) c(kPlazas[i]) = 1;
        calcular(segunda);
        ASSERT_EQ(anexos->grabadas.size(), 1u);
        const auto& l = anexos->grabadas[0];
        EXPECT_EQ(l.hoja, 17);
        EXPECT_EQ(l.numero, 1);
        EXPECT_EQ(l.desde, 353);
        EXPECT_EQ(l.hasta, k.hasta);
        EXPECT_EQ(l.casillas.at(366), Moneda(2000));
        EXPECT_EQ(l.casillas.at(357), Moneda(8));
        EXPECT_EQ(l.casillas.at(k.plaza), Moneda(30));
        EXPECT_EQ(l.casillas.at(k.plaza + 4), Moneda(8));
        EXPECT_EQ(c(1200), Moneda(0));
        for (int casilla : {366, k.plaza, k.plaza + 4}) EXPECT_EQ(c(casilla, SlotAnexo), Moneda(0)) << casilla;
        // The block keeps the first entity; the return's totals take both.
        EXPECT_EQ(c(366), Moneda(10000));
        EXPECT_EQ(c(35), Moneda(4000 + 2000));
    }
}

// An activity property of an entity writes its line at once as a line of
// sheet 17, under that sheet's code whatever code an earlier line left.
TEST_F(InmueblesPatrimonio, ActividadAtribuidaEnLaHoja17) {
    c(1201) = 13;
    calcular(inmueble("AA", {{"PorcentajeAtribucion", 50},
                             {"NifAtribucion", QStringLiteral("E12345678")},
                             {"NetoAtribucion", 1000},
                             {"ValorCatastral", 80000}}));
    ASSERT_EQ(anexos->grabadas.size(), 1u);
    const auto& l = anexos->grabadas[0];
    EXPECT_EQ(l.hoja, 17);
    EXPECT_EQ(l.desde, 2330);
    EXPECT_EQ(l.hasta, 2445);
    EXPECT_EQ(l.casillas.at(2330), Moneda(1));
    EXPECT_EQ(l.casillas.at(2339), Moneda(1));
    EXPECT_EQ(l.casillas.at(2347), Moneda(366));
    EXPECT_EQ(c(2330), Moneda(0));
    EXPECT_EQ(c(357), Moneda(0));  // no entity registered
    EXPECT_EQ(c(996), Moneda(80000));
}
