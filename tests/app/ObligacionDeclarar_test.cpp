// The duty to file of art. 96 LIRPF through the real run, as "vexcli
// calcular" computes a data folder: households the adviser marked «not
// obliged» («Indicar si está obligado a declarar» "No" of «Importes
// Pendientes»). The mark (box 1158) stays, with a result of 0, only while
// each person of the return keeps within the article's limits; a household
// the law obliges loses it and shows what it owes (box 11).
//
// Expected values worked by hand: singles born in 1980, Castilla-La Mancha
// (07, whose regional scale is the state's, so each quota is twice the
// state half), no contributions nor withholdings unless a case says. The
// net employment yield RN is the gross less social security; the 2000 of
// art. 19.2.f come off it after the reduction of art. 20 measured on it:
// 7302 - 1.75 x (RN - 14852) up to 17673.52, 2364.34 - 1.14 x (RN -
// 17673.52) below 19747.5, nothing above. Each half: 9.5 % up to 12450, 12 %
// to 20200, 15 % to 35200, less 9.5 % of the minimum of 5550 (527.25); the
// savings base 9.5 % up to 6000.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>
#include <utility>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

struct Salario {
    const char* perceptor;
    const char* nif;  // the payer's ("" none typed)
    double ingresos;
    double seguridadSocial = 0;
    double retencion = 0;
};

// A share sale of the declarant, bought in 2018.
struct Venta {
    double adquisicion, transmision;
};

struct Caso {
    const char* codigo;
    bool conjunta;
    std::vector<Salario> salarios;
    double imputada;   // the cadastral value of a second dwelling, not revised (2 % imputed)
    double intereses;  // gross interest, with 100 of administration expenses
    std::vector<Venta> ventas;
    const char* resultado;  // box 11 of the return that carries the mark
    bool marca;             // box 1158 stays 1
    const char* fuente;
    double alquiler = 0;    // the rent of a let property, without expenses
    double vivienda = 0;    // capital repaid for the habitual dwelling bought in 2010 (class E)
    double interesesVivienda = 0;  // and the interest of its loan
    double plan = 0;        // the declarant's own contributions to a pension plan
};

void anadir(const prueba::HogarPrueba& h, const Caso& k) {
    const QString codigo = q(k.codigo);
    auto fila = [&](const char* tabla, prueba::Columnas c) {
        c.emplace_back(q("Codigo"), codigo);
        c.emplace_back(q("Calcular"), kSi);
        h.fila(q(tabla), c);
    };
    h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1980-05-10")},
                                 {q("ComunidadAutonoma"), q("07")},
                                 {q("EstadoCivil"), k.conjunta ? q("C-Casado") : q("S-Soltero")},
                                 {q("TributacionIRPF"), k.conjunta ? q("C-Conjunta") : q("I-Individual")}});
    if (k.conjunta)
        fila("MiembrosUF", {{q("Parentesco"), q("Cónyuge")},
                            {q("FechaNacimiento"), q("1981-03-04")},
                            {q("NIF"), q("12345678Z")}});
    for (const Salario& s : k.salarios)
        fila("Rendimientos Trabajo", {{q("Perceptor"), q(s.perceptor)},
                                      {q("NifEmpleador"), q(s.nif)},
                                      {q("Ingresos"), importe(s.ingresos)},
                                      {q("SeguridadSocial"), importe(s.seguridadSocial)},
                                      {q("Retencion"), importe(s.retencion)}});
    if (k.imputada > 0)
        fila("Capital Inmobiliario", {{q("TipoInmueble"), q("OV-Otros inmuebles")},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("Titular"), q("P-Propietario")},
                                      {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                                      {q("ValorCatastral"), importe(k.imputada)},
                                      {q("CatastroRevisado"), q("No")}});
    if (k.intereses > 0)
        fila("Capital Mobiliario", {{q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                    {q("Perceptor1"), q("D-Declarante")},
                                    {q("Perceptor2"), q(".")},
                                    {q("Titular"), q("P-Propietario")},
                                    {q("IngresosIntegros"), importe(k.intereses)},
                                    {q("GastosAdministracion"), importe(100)}});
    if (k.alquiler > 0)
        fila("Capital Inmobiliario", {{q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                      {q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("Titular"), q("P-Propietario")},
                                      {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                                      {q("IngresoIntegro"), importe(k.alquiler)}});
    for (const Venta& v : k.ventas)
        fila("Ganancias Patrimoniales", {{q("Clase"), q("1-Acciones con cotización Ley 24/98")},
                                         {q("Perceptor1"), q("D-Declarante")},
                                         {q("Perceptor2"), q(".")},
                                         {q("ValorAdquisicion"), importe(v.adquisicion)},
                                         {q("ValorTransmision"), importe(v.transmision)},
                                         {q("FechaAdquisicion"), q("2018-02-01")},
                                         {q("FechaTransmision"), q("2024-04-10")}});
    if (k.vivienda > 0)
        fila("Deducciones Cuota", {{q("ClaseDeduccion"), q("E-Vivienda habitual")},
                                   {q("Perceptor1"), q("D-Declarante")},
                                   {q("Perceptor2"), q(".")},
                                   {q("Capital"), importe(k.vivienda)},
                                   {q("Intereses"), importe(k.interesesVivienda)},
                                   {q("FechaCompra"), q("2010-06-01")}});
    if (k.plan > 0)
        fila("Reducciones Base", {{q("Perceptor"), q("D-Declarante")}, {q("AportacionPersonal"), importe(k.plan)}});
    fila("Importes Pendientes", {{q("Perceptor1"), q("D-Declarante")}, {q("ObligadoDeclarar"), q("No")}});
}

// Calculates the households in one data folder and checks each one's mark
// (box 1158) and what it owes (box 11).
template <std::size_t N>
void comprobar(const Caso (&casos)[N]) {
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, anadir);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        const QString persona = k.conjunta ? q("__") : q("A_");
        EXPECT_EQ(s.casilla(q(k.codigo), persona, 1158), k.marca ? q("1.00") : q(""));
        EXPECT_EQ(s.casilla(q(k.codigo), persona, 11), q(k.resultado));
    }
}

}  // namespace

// Art. 96 LIRPF: not obliged with income exclusively of
// gross employment income up to 22000 (96.2.a), or 15876 when it comes from
// more than one payer, told apart by NIF, whose second and later by amount
// pass 1500 (96.3.a, as RDL 4/2024 left it for 2024); gross capital income
// and gains under withholding up to 1600 (96.2.b); imputed real-estate
// income and the like up to 1000 (96.2.c); nor with income of every kind up
// to 1000 and losses below 500 (96.2, last paragraph); in a joint return
// each member apart.
TEST(ObligacionDeclarar, LimitesDelArticulo96) {
    const Caso casos[] = {
        // 23000 of base: 1182.75 + 930 + 420 - 527.25 = 2005.50 a half.
        {"G25000", false, {{"D-Declarante", "A28000006", 25000}}, 0, 0, {}, "4011.00", false, "96.2.a: 25000"},
        // 20000.01: 1182.75 + 906.00 - 527.25 = 1561.50 a half.
        {"G22000C", false, {{"D-Declarante", "A28000006", 22000.01}}, 0, 0, {}, "3123.00", false,
         "96.2.a: a cent above 22000"},
        // 18000, above 15876, the second 6000: RN 18000 takes 2364.34 -
        // 1.14 x 326.48 = 1992.15, base 14007.85; 1182.75 + 186.94 - 527.25 =
        // 842.44 a half.
        {"P12Y6", false, {{"D-Declarante", "A28000006", 12000}, {"D-Declarante", "B28000005", 6000}}, 0, 0, {},
         "1684.88", false, "96.3.a: two payers, 12000 and 6000"},
        {"P14Y4", false, {{"D-Declarante", "B28000005", 4000}, {"D-Declarante", "A28000006", 14000}}, 0, 0, {},
         "1684.88", false, "96.3.a: two payers, the smaller typed first"},
        // 15877: 7302 - 1.75 x 1025 = 5508.25, base 8368.75; 795.03 - 527.25
        // = 267.78 a half.
        {"P1501", false, {{"D-Declarante", "A28000006", 14376}, {"D-Declarante", "B28000005", 1501}}, 0, 0, {},
         "535.56", false, "96.3.a: 15877, the second 1501"},
        // 18000 + 2 % of 100000 imputed = base 20000, as 22000.01 nearly.
        {"IMP2000", false, {{"D-Declarante", "A28000006", 20000}}, 100000, 0, {}, "3123.00", false,
         "96.2.c: 2000 of imputed income"},
        // General 18000: 1182.75 + 666 - 527.25 = 1321.50; savings 1550:
        // 147.25; a half 1468.75.
        {"INT1650", false, {{"D-Declarante", "A28000006", 20000}}, 0, 1650, {}, "2937.50", false,
         "96.2.b: 1650 of gross interest, 1550 net"},
        // A gain of 1000 of shares, a kind 96.2 does not list: 1321.50 + 95.
        {"ACC1000", false, {{"D-Declarante", "A28000006", 20000}}, 0, 0, {{10000, 11000}}, "2833.00", false,
         "a gain without withholding beside 20000 of salary"},
        // A rent of 3000, a kind 96.2 does not list: base 21000, 1182.75 +
        // 930 + 120 - 527.25 = 1705.50.
        {"ALQ3000", false, {{"D-Declarante", "A28000006", 20000}}, 0, 0, {}, "3411.00", false,
         "a letting beside 20000 of salary", 3000},
        // 28000 - 3400 = 24600: 1182.75 + 930 + 660 - 527.25 = 2245.50.
        {"J30000", true, {{"D-Declarante", "A28000006", 30000}}, 0, 0, {}, "4491.00", false,
         "joint return: the declarant's 30000"},
        {"G22000", false, {{"D-Declarante", "A28000006", 22000}}, 0, 0, {}, "", true, "96.2.a: 22000"},
        {"P17Y1400", false, {{"D-Declarante", "A28000006", 17000}, {"D-Declarante", "B28000005", 1400}}, 0, 0, {}, "",
         true, "96.3.a: the second within 1500"},
        {"P1500", false, {{"D-Declarante", "A28000006", 14376}, {"D-Declarante", "B28000005", 1500}}, 0, 0, {},
         "", true, "96.3.a: 15876 with a second of 1500"},
        {"J20Y20", true, {{"D-Declarante", "A28000006", 20000}, {"C-Cónyuge", "B28000005", 20000}}, 0, 0, {}, "", true,
         "joint return: 40000, 20000 each"},
        // Payers typed without their NIF: each row is a payer of its own.
        // 18000 - 1140 of social security = RN 16860, which takes 7302 - 1.75
        // x 2008 = 3788, base 11072; 1051.84 - 527.25 = 524.59 a half.
        {"SN12Y6", false, {{"D-Declarante", "", 12000, 760}, {"D-Declarante", "", 6000, 380}}, 0, 0, {}, "1049.18",
         false, "96.3.a: two payers without NIF, 12000 and 6000"},
        {"SN14Y4", false, {{"D-Declarante", "", 14000}, {"D-Declarante", "", 4000}}, 0, 0, {}, "1684.88", false,
         "96.3.a: two payers without NIF, 14000 and 4000"},
        {"SN1501", false, {{"D-Declarante", "", 14376}, {"D-Declarante", "", 1501}}, 0, 0, {}, "535.56", false,
         "96.3.a: 15877 from two payers without NIF, the second 1501"},
        {"SN20000", false, {{"D-Declarante", "", 20000}}, 0, 0, {}, "", true, "96.2.a: one payer without NIF, 20000"},
        {"UNNIF", false, {{"D-Declarante", "A28000006", 12000}, {"D-Declarante", "A28000006", 6000}}, 0, 0, {}, "",
         true, "96.2.a: two rows of one payer's NIF, 18000"},
        {"ACC800", false, {}, 0, 0, {{10000, 10800}}, "", true, "last paragraph: a gain of 800"},
        {"ACC800P", false, {}, 0, 0, {{10000, 10800}, {10000, 9500}}, "", false,
         "last paragraph: a gain of 800 and a loss of 500"},
    };
    comprobar(casos);
}

// Whoever claims the transitional deduction for the habitual dwelling files
// ("estarán obligados a presentar declaración ... los contribuyentes que
// ... ejerciten tal derecho", DT 18ª.3 LIRPF), and so does whoever reduces
// the base by contributions to social-welfare schemes, to those of persons
// with a disability or to protected estates (art. 96.4 LIRPF, art. 61.1
// RIRPF: "en todo caso"), within art. 96's limits or not.
TEST(ObligacionDeclarar, ViviendaYAportacionesQueReducenLaBase) {
    const Caso casos[] = {
        // RN 20000 - 1270 = 18730 takes 2364.34 - 1.14 x 1056.48 = 1159.95,
        // base 15570.05: 1182.75 + 374.41 - 527.25 = 1029.91 a half; less
        // 15 % of 3000 + 1000 (600) and the 900 withheld.
        {"VIV", false, {{"D-Declarante", "A28000006", 20000, 1270, 900}}, 0, 0, {}, "559.82", false,
         "DT 18ª.3: the dwelling bought in 2010", 0, 3000, 1000},
        // RN 21000 - 1300 = 19700 takes 2364.34 - 1.14 x 2026.48 = 54.15;
        // 17645.85 less the 1000 of the plan (within 30 % of 17700) = 16645.85:
        // 1182.75 + 503.50 - 527.25 = 1159.00 a half; less the 1500 withheld.
        {"PLAN", false, {{"D-Declarante", "A28000006", 21000, 1300, 1500}}, 0, 0, {}, "818.00", false,
         "96.4: 1000 to a pension plan, reduced", 0, 0, 0, 1000},
    };
    comprobar(casos);
}

// A compensatory pension from the former spouse is employment income whose
// limit is 15876 (art. 96.3.b LIRPF), and its payer is not obliged to
// withhold (96.3.c); the return shows neither, only a payer's NIF of a
// person. A divorced taxpayer with 17000 of it and nothing withheld owes,
// without the mark: RN 17000 takes 7302 - 1.75 x 2148 = 3543, base 17000 -
// 3543 - 2000 = 11457; 1088.42 - 527.25 = 561.17 a half, 1122.34. With the
// mark the program keeps it (one payer, below 22000, 96.2.a), and presentar
// tells what it checked and what the mark stands for, still naming art. 96,
// without saying that the return is within its limits.
TEST(ObligacionDeclarar, PresentarDiceLoQueComprueba) {
    prueba::HogarPrueba h;
    for (const auto& [codigo, nif, marca] :
         {std::tuple{"PCM", "51515151G", true}, std::tuple{"PCSM", "52525252Z", false}}) {
        auto fila = [&, codigo = codigo](const char* tabla, prueba::Columnas c) {
            c.emplace_back(q("Codigo"), q(codigo));
            c.emplace_back(q("Calcular"), kSi);
            h.fila(q(tabla), c);
        };
        h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                     {q("NIF"), q(nif)},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("EstadoCivil"), q("D-Divorciado")},
                                     {q("TributacionIRPF"), q("I-Individual")}});
        fila("Rendimientos Trabajo",
             {{q("Perceptor"), q("D-Declarante")}, {q("NifEmpleador"), q("12345678Z")}, {q("Ingresos"), importe(17000)}});
        if (marca) fila("Importes Pendientes", {{q("Perceptor1"), q("D-Declarante")}, {q("ObligadoDeclarar"), q("No")}});
    }
    const prueba::SalidaCalculo calculo = h.calcular({q("PCM"), q("PCSM")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    EXPECT_EQ(calculo.distintas(q("PCM"), {{"A_", 1158, "1.00"}, {"A_", 11, ""}}), QStringList());
    EXPECT_EQ(calculo.distintas(q("PCSM"), {{"A_", 1158, ""}, {"A_", 11, "1122.34"}}), QStringList());

    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("PCM")}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
    EXPECT_EQ(s.err.toStdString(),
              "PCM: no se genera fichero del modelo 100: la declaración de renta individual del declarante tiene «No» "
              "en «Indicar si está obligado a declarar» de la pantalla «Importes a Compensar de Ejercicios Anteriores» "
              "y no sale a devolver; sus rentas, tal como las recoge la declaración, no superan los límites del "
              "artículo 96 de la Ley del IRPF que el programa comprueba; las pensiones compensatorias, los pagadores "
              "no obligados a retener y los tipos reducidos de retención (artículo 96.3.b a d) los comprueba quien "
              "marca la declaración.\n");
    EXPECT_FALSE(s.err.contains(q("dentro de los límites"))) << s.err.toStdString();
    EXPECT_TRUE(prueba::documento100(salida, "51515151G").isEmpty());
}
