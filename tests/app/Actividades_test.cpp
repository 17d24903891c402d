// Economic activities through the real run, as "vexcli calcular" computes a
// data folder. Expected values are worked out by hand from the activity
// rules, each line saying how.
#include "db/BaseDatos.h"
#include "screens/CategoriaPrueba.h"
#include "screens/ModeloPrueba.h"
#include "screens/Regularizacion.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

using namespace vex;
using prueba::Columnas;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const QString kCodigoActividades = QStringLiteral("A1");

// A taxpayer of community 07: alone filing individually, or married with a
// living spouse and the taxation left open (joint and individual returns).
void contribuyenteDe07(const prueba::HogarPrueba& h, bool casado) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), kCodigoActividades},
                                 {q("FechaNacimiento"), q("1980-05-10")},
                                 {q("ComunidadAutonoma"), q("07")},
                                 {q("EstadoCivil"), casado ? q("C-Casado") : q("S-Soltero")},
                                 {q("TributacionIRPF"), casado ? q(".") : q("I-Individual")}});
    if (casado)
        h.fila(q("MiembrosUF"), {{q("Codigo"), kCodigoActividades},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1982-02-01")},
                                 {q("NIF"), q("00000000T")},
                                 {q("Calcular"), kSi}});
}

qint64 fila(const prueba::HogarPrueba& h, const char* tabla, Columnas columnas) {
    columnas.push_back({q("Codigo"), kCodigoActividades});
    columnas.push_back({q("Calcular"), kSi});
    return h.fila(q(tabla), columnas);
}

TEST(ActividadesCalculo, DirectaSimplificadaConRentasBajas) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    fila(h, "Actividades Directas", {{q("Perceptor"), q("D-Declarante")},
                                     {q("Modalidad"), q("S-Simplificada")},
                                     {q("IngresosExplotacion"), importe(20000)},
                                     {q("ConsumosExplotacion"), importe(10000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // 10000 less 5% of hard-to-justify expenses (500): 9500.
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 194), "500.00");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 1628), "9500.00");
    // Income 9500: 1620 - 0.405 x 1500 (607.50).
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 554), "1012.50");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 17), "8487.50");
}

// An economically dependent professional in simplified direct estimation
// («Reducción general» ticked), no other income, no expenses: the yield
// (box 1628) goes without the 5 % allowance, and box 1629 takes art.
// 32.2.1º LIRPF with its own 2024 amounts (the agency's 2024 manual, chapter
// 7, "Reducción adicional para contribuyentes con rendimientos netos
// inferiores a 19.747,5 euros"): 2000 plus 6498 up to a net yield of
// 14047.5, and 6498 - 1.14 x (RN - 14047.5) up to 19747.5.
TEST(ActividadesCalculo, ProfesionalDependienteConSuPropiaEscala) {
    const struct {
        double rendimiento;
        const char *c1628, *reduccion, *neto;
    } casos[] = {
        {12000, "12000.00", "8498.00", "3502.00"},   // 2000 + 6498
        {16000, "16000.00", "6272.15", "9727.85"},   // 2000 + 6498 - 1.14 x 1952.5 (2225.85)
        {19000, "19000.00", "2852.15", "16147.85"},  // 2000 + 6498 - 1.14 x 4952.5 (5645.85)
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.rendimiento);
        prueba::HogarPrueba h;
        contribuyenteDe07(h, false);
        fila(h, "Actividades Directas", {{q("Perceptor"), q("D-Declarante")},
                                         {q("Modalidad"), q("S-Simplificada")},
                                         {q("RedGeneral"), kSi},
                                         {q("IngresosExplotacion"), importe(k.rendimiento)}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 1628, k.c1628},
                                                   {"A_", 1629, k.reduccion},
                                                   {"A_", 554, ""},
                                                   {"A_", 17, k.neto}}),
                  QStringList());
    }
}

TEST(ActividadesCalculo, ModulosConLaTablaDelPrograma) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    // One non-salaried person in a bakery (644.1): the module's yield
    // 14530.89 as the entry screen stores it.
    fila(h, "Actividades Estimacion Objetiva", {{q("Perceptor"), q("D-Declarante")},
                                                {q("Epigrafe"), q("6441")},
                                                {q("NumeroUnidades3"), importe(1)},
                                                {q("NetoModulo3"), importe(14530.89)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // 5% of 14530.89 is 726.54; the net yield 13804.35, above 12000: no
    // low-income reduction.
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 541), "14530.89");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 542), "726.54");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 22), "13804.35");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 558), "");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 900), "");  // one activity, no further line

    // An epigraph the Order of modules does not list (652.1, pharmacies):
    // its yield cannot be computed, and the code is not calculated rather
    // than filed without it.
    fila(h, "Actividades Estimacion Objetiva", {{q("Perceptor"), q("D-Declarante")},
                                                {q("Epigrafe"), q("6521")},
                                                {q("NumeroUnidades1"), importe(1)},
                                                {q("NetoModulo1"), importe(9000)}});
    const prueba::SalidaCalculo sin = h.calcular({kCodigoActividades});
    EXPECT_EQ(sin.estado, 1);
    EXPECT_TRUE(sin.errores.contains(q("«Epígrafe» del grupo «Actividad» de la pantalla «Módulos Empresariales» tiene "
                                       "«6521», que no está en la tabla de módulos de 2024")))
        << sin.errores.toStdString();
    EXPECT_TRUE(sin.lineas.isEmpty());
}

// «Reducción general» of a modules activity reduces its irregular yields by
// 30 % (art. 32.1 LIRPF), and in objective estimation only «otras
// percepciones empresariales» can be irregular (the agency's 2024 manual,
// chapter 8, phase 5). Other cafés and bars (673.2), module yields 10000
// (below its excess amount), 5 % off (500), a capital subsidy of 2000 in
// «Otras percepciones»: 11500, less 30 % of 2000 (600 in box 547), 10900.
// The low-income reduction (box 558) takes the income before that
// reduction, 11500: 1620 - 0.405 x 3500 (1417.50) = 202.50; box 22 10697.50.
// Ticked with nothing in «Otras percepciones» it reduces nothing: 9500,
// income 9500, 1620 - 607.50 = 1012.50, box 22 8487.50. The reduction falls
// on 300000 of them at most in the year (art. 32.1 LIRPF: "no podrá superar
// el importe de 300.000 euros anuales"): 400000 of them give 30 % of 300000,
// 90000, not 120000; 409500 less it, 319500, far above the low-income limit.
TEST(ActividadesCalculo, ModulosReducenSoloLasOtrasPercepcionesIrregulares) {
    const struct {
        double otras;
        const char *c545, *c547, *c548, *c558, *c22;
    } casos[] = {
        {2000, "2000.00", "600.00", "10900.00", "202.50", "10697.50"},
        {0, "", "", "9500.00", "1012.50", "8487.50"},
        {400000, "400000.00", "90000.00", "319500.00", "", "319500.00"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.otras);
        prueba::HogarPrueba h;
        contribuyenteDe07(h, false);
        Columnas columnas = {{q("Perceptor"), q("D-Declarante")},
                             {q("Epigrafe"), q("6732")},
                             {q("NumeroUnidades1"), importe(1)},
                             {q("NetoModulo1"), importe(10000)},
                             {q("Reduccion"), kSi}};
        if (k.otras > 0) columnas.push_back({q("OtrasPercepciones"), importe(k.otras)});
        fila(h, "Actividades Estimacion Objetiva", columnas);
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 541, "10000.00"},
                                                   {"A_", 542, "500.00"},
                                                   {"A_", 545, k.c545},
                                                   {"A_", 547, k.c547},
                                                   {"A_", 2818, k.c547},
                                                   {"A_", 548, k.c548},
                                                   {"A_", 558, k.c558},
                                                   {"A_", 22, k.c22}}),
                  QStringList());
    }
}

// The 300000 of art. 32.1 LIRPF are the person's for the year, whatever
// activities the irregular yields come from, and above them "la reducción
// máxima se distribuirá proporcionalmente" (Manual práctico de Renta 2024,
// Parte 1, p. 474). A livestock farm of the declarant (read before the
// modules) with a yield of 100000, 5 % off (5000), reduction ticked: 95000
// irregular. Then a bar (673.2) of hers, module yield 10000, 5 % off, 250000
// of irregular «Otras percepciones», ticked. 345000 in all: the 90000 of the
// year go 90000 x 95000 / 345000 = 24782.61 to the farm, leaving 70217.39
// (boxes 950 and 904), and 65217.39 to the bar (box 547), whose 259500 leave
// 194282.61 (box 22). Together 90000 (box 2818). Each row's reduction cut
// so is told as employment and movable capital tell theirs: the farm's
// 28500 (30 % of 95000) and the bar's 75000 (30 % of 250000).
TEST(ActividadesCalculo, ReduccionIrregularDeTodasLasActividadesDelAnio) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    fila(h, "Actividades Agrarias", {{q("Perceptor"), q("D-Declarante")},
                                     {q("ClaveActividad"), q("3-Ganadería independiente")},
                                     {q("P1_Ingreso"), importe(500000)},
                                     {q("P1_Rendimiento"), importe(100000)},
                                     {q("P1_Indice"), importe(0.2)},
                                     {q("DescripcionActividad"), q("GRANJA")},
                                     {q("Reduccion"), kSi}});
    fila(h, "Actividades Estimacion Objetiva", {{q("Perceptor"), q("D-Declarante")},
                                                {q("DescripcionActividad"), q("BAR")},
                                                {q("Epigrafe"), q("6732")},
                                                {q("NumeroUnidades1"), importe(1)},
                                                {q("NetoModulo1"), importe(10000)},
                                                {q("OtrasPercepciones"), importe(250000)},
                                                {q("Reduccion"), kSi}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 950, "24782.61"},
                                               {"A_", 904, "70217.39"},
                                               {"A_", 547, "65217.39"},
                                               {"A_", 22, "194282.61"},
                                               {"A_", 2818, "90000.00"}}),
              QStringList());
    const auto repartida = [](const char* pedida, const char* concedida) {
        return QStringLiteral("(%1): los rendimientos irregulares de actividades económicas de la declaración pasan de "
                              "300.000,00 anuales, cuya reducción del 30 % se reparte entre ellos en proporción (art. "
                              "32.1 de la Ley 35/2006): se han reducido %2.")
            .arg(q(pedida), q(concedida));
    };
    EXPECT_TRUE(s.errores.contains(repartida("28.500,00", "24.782,61"))) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(repartida("75.000,00", "65.217,39"))) << s.errores.toStdString();
}

// The contributions of a professional to the mutual society that stands in
// for the self-employed scheme are an expense "con el límite de la cuota
// máxima por contingencias comunes", 16030.82 in 2024 (Manual práctico de
// Renta 2024, Parte 1, p. 432: 0.283 x 4720.50 x 12), "el exceso podrá ser
// objeto de reducción en la base imponible" (p. 432), which the adviser is
// told. A lawyer with an income of 100000 and nothing else: in the normal
// mode the base (box 185) is 100000 less what is deducted (box 282 of the
// activity's line); in the simplified one 2000 less again, the most of the
// hard-to-justify expenses (5 % of more than 40000, p. 447).
TEST(ActividadesCalculo, MutualidadAlternativaHastaLaCuotaMaxima) {
    const struct {
        const char* modalidad;
        double aportacion;
        const char *c282, *c185;
        bool aviso;
    } casos[] = {
        {"N-Normal", 20000, "16030.82", "83969.18", true},
        {"N-Normal", 16030.82, "16030.82", "83969.18", false},
        {"N-Normal", 12000, "12000.00", "88000.00", false},
        {"S-Simplificada", 20000, "16030.82", "81969.18", true},
        {"S-Simplificada", 12000, "12000.00", "86000.00", false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.modalidad << " " << k.aportacion);
        prueba::HogarPrueba h;
        contribuyenteDe07(h, false);
        fila(h, "Actividades Directas", {{q("Perceptor"), q("D-Declarante")},
                                         {q("DescripcionActividad"), q("ABOGADO")},
                                         {q("Modalidad"), q(k.modalidad)},
                                         {q("IngresosExplotacion"), importe(100000)},
                                         {q("MutuaAlternativas"), importe(k.aportacion)}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 282, k.c282}, {"A_", 185, k.c185}}).join(u'\n').toStdString(),
                  "");
        EXPECT_TRUE(s.avisoDeFila(q("A1: ATENCIÓN - En la actividad «ABOGADO», "),
                                  k.aviso ? "«Aporta. mutualidades alternativas»" : ""));
    }
}

// The activities' irregular yields are reduced on at most "300.000 euros
// anuales", and above them "la reducción máxima se distribuirá
// proporcionalmente entre todos los rendimientos de esa naturaleza"
// (Manual práctico de Renta 2024, Parte 1, p. 474); a joint return does not
// raise it (p. 161). Activities in normal direct estimation, each with an
// income of 200000 and 60000 typed as its reduction: box 2818 the return's
// reductions, box 320 those of its first activity's line.
// - two activities of the declarant: 90000, 45000 on each line;
// - a couple, one activity each: the joint return 90000, 45000 on the first
//   line; each individual return its own 60000.
// Each row whose typed reduction is cut so is told, in the words employment
// and movable capital use.
TEST(ActividadesCalculo, ReduccionIrregularEnProporcion) {
    for (const bool pareja : {false, true}) {
        SCOPED_TRACE(pareja ? "pareja" : "declarante");
        prueba::HogarPrueba h;
        contribuyenteDe07(h, pareja);
        const std::pair<const char*, const char*> actividades[] = {
            {"D-Declarante", "TIENDA"}, {pareja ? "C-Cónyuge" : "D-Declarante", "TALLER"}};
        for (const auto& [perceptor, descripcion] : actividades)
            fila(h, "Actividades Directas", {{q("Perceptor"), q(perceptor)},
                                             {q("DescripcionActividad"), q(descripcion)},
                                             {q("Modalidad"), q("N-Normal")},
                                             {q("IngresosExplotacion"), importe(200000)},
                                             {q("ImporteReduccion"), importe(60000)}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        const QStringList distintas =
            pareja ? s.distintas(kCodigoActividades, {{"__", 2818, "90000.00"},
                                                      {"__", 320, "45000.00"},
                                                      {"A_", 2818, "60000.00"},
                                                      {"B_", 2818, "60000.00"}})
                   : s.distintas(kCodigoActividades, {{"A_", 2818, "90000.00"}, {"A_", 320, "45000.00"}});
        EXPECT_EQ(distintas.join(u'\n').toStdString(), "");
        const char* const aviso =
            "«Importe de la reducción» del grupo «Reducciones» de la pantalla «Actividades en Estimación Directa» "
            "(60.000,00): "
            "los rendimientos irregulares de actividades económicas de la declaración pasan de 300.000,00 anuales, cuya "
            "reducción del 30 % se reparte entre ellos en proporción (art. 32.1 de la Ley 35/2006): se han reducido "
            "45.000,00.";
        EXPECT_TRUE(s.avisoDeFila(q("A1: ATENCIÓN - En la actividad «TIENDA», "), aviso));
        EXPECT_TRUE(s.avisoDeFila(q("A1: ATENCIÓN - En la actividad «TALLER», "), aviso));
    }
}

// The yield per unit of a module as the build's reference database holds it:
// what the modules screen's calculator multiplies the units by.
Moneda precioDeLaTabla(const QString& epigrafe, int modulo) {
    db::BaseDatos bd;
    if (!bd.abrir(qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/_LEGAL25.MDB"), db::Modo::SoloLectura))
        return Moneda();
    db::Recordset rs = db::abrirTabla(bd, q("LegalRenta"));
    if (!rs.seek(q("="), {q("P"), q("R"), q("E"), epigrafe})) return Moneda();
    return rs.moneda(QStringLiteral("Precio%1").arg(modulo));
}

struct UnidadesModulo {
    int modulo;
    double unidades;
    double precio;  // the source's yield per unit, checked against the table
};

struct CasoModulos {
    const char* nombre;
    const char* epigrafe;
    const char* inicio;  // InicioActividad
    std::vector<UnidadesModulo> unidades;
    const char* neto;       // box 541: net yield of the modules
    const char* reduccion;  // box 542: general reduction, 5%
    const char* actividad;  // box 22: net yield of the activity
    const char* exceso;     // box 539: 1.30 when the excess increase applied
};

// Activities of the year's table through the real run, each module's yield
// filled as the screen fills it (units x the table's yield per unit).
TEST(ActividadesCalculo, ModulosDeLaTablaDelAnio) {
    const std::vector<CasoModulos> casos = {
        // 653.2 (manual 2020, Valencian page), second year: one person
        // 14656.86 + 50 m2 of independent premises x 36.53 (1826.50) =
        // 16483.36, below its excess amount 26189.61; x 0.9 = 14835.02;
        // 5% 741.75; 14093.27.
        {"653.2 segundo año", "6532", "2-Segundo año", {{2, 1, 14656.86}, {4, 50, 36.53}},
         "14835.02", "741.75", "14093.27", ""},
        // 721.2 taxi (manual 2022, Galician page): one person 7656.89 +
        // 200 x 1000 km x 45.08 (9016.00) = 16672.89; no excess index;
        // 5% 833.64; 15839.25.
        {"721.2 taxi", "7212", "0-No inicio", {{2, 1, 7656.89}, {3, 200, 45.08}},
         "16672.89", "833.64", "15839.25", ""},
        // 757 removals (manual 2019): two employees 2 x 2566.32 + two persons
        // 2 x 10175.13 + 400 t x 48.08 = 5132.64 + 20350.26 + 19232.00 =
        // 44714.90, above its excess amount 33640.86 by 11074.04; x 1.3 =
        // 14396.25; 33640.86 + 14396.25 = 48037.11; 5% 2401.86; 45635.25.
        {"757 con exceso", "757", "0-No inicio", {{1, 2, 2566.32}, {2, 2, 10175.13}, {3, 400, 48.08}},
         "48037.11", "2401.86", "45635.25", "1.30"},
        // The Order of modules for 2024, annex II and instrucción 2.3.b.3.
        // 641 in its second year: two employees 2 x 2387.18 (4774.36), one
        // person 10581.66, 61 m2 of independent premises x 57.94 (3534.34),
        // 1000 kg of transport load x 1.01 (1010.00) = 19900.36; above its
        // excess amount 16867.67 by 3032.69, x 1.3 = 3942.50 (3942.497):
        // 20810.17; x 0.9 = 18729.15 (18729.153); 5% 936.46; 17792.69.
        {"641 segundo año con exceso", "641", "2-Segundo año", {{1, 2, 2387.18}, {2, 1, 10581.66}, {3, 61, 57.94}, {5, 1000, 1.01}},
         "18729.15", "936.46", "17792.69", "1.30"},
        // 642.1: three employees 3 x 2355.68 (7067.04), two persons 2 x
        // 10991.07 (21982.14), 80 m2 x 35.90 (2872.00), 15000 kWh, 150 x
        // 39.05 (5857.50) = 37778.68; above 21635.71 by 16142.97, x 1.3 =
        // 20985.86 (20985.861): 42621.57; 5% 2131.08 (2131.0785); 40490.49.
        {"642.1 con exceso", "6421", "0-No inicio", {{1, 3, 2355.68}, {2, 2, 10991.07}, {3, 80, 35.90}, {5, 150, 39.05}},
         "42621.57", "2131.08", "40490.49", "1.30"},
        // 659.4 (not a kiosk): one employee 4648.37, one person 17176.30,
        // 5000 kWh, 50 x 57.94 (2897.00), 100 m2 x 30.86 (3086.00), 12 CVF x
        // 535.38 (6424.56) = 34232.23; above 25207.02 by 9025.21, x 1.3 =
        // 11732.77 (11732.773): 36939.79; 5% 1846.99 (1846.9895); 35092.80.
        {"659.4 con exceso", "6594", "0-No inicio",
         {{1, 1, 4648.37}, {2, 1, 17176.30}, {3, 50, 57.94}, {4, 100, 30.86}, {5, 12, 535.38}},
         "36939.79", "1846.99", "35092.80", "1.30"},
        // 721.1: two employees 2 x 2981.02 (5962.04), one person 16016.97,
        // 150 seats x 121.40 (18210.00) = 40189.01; above 35196.62 by
        // 4992.39, x 1.3 = 6490.11 (6490.107): 41686.73; 5% 2084.34
        // (2084.3365); 39602.39.
        {"721.1 con exceso", "7211", "0-No inicio", {{1, 2, 2981.02}, {2, 1, 16016.97}, {3, 150, 121.40}},
         "41686.73", "2084.34", "39602.39", "1.30"},
    };
    for (const CasoModulos& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::HogarPrueba h;
        contribuyenteDe07(h, false);
        Columnas columnas = {{q("Perceptor"), q("D-Declarante")},
                             {q("Epigrafe"), q(c.epigrafe)},
                             {q("InicioActividad"), q(c.inicio)}};
        for (const UnidadesModulo& u : c.unidades) {
            const Moneda precio = precioDeLaTabla(q(c.epigrafe), u.modulo);
            ASSERT_EQ(precio, Moneda(u.precio)) << "módulo " << u.modulo;
            columnas.push_back({QStringLiteral("NumeroUnidades%1").arg(u.modulo), importe(u.unidades)});
            columnas.push_back({QStringLiteral("NetoModulo%1").arg(u.modulo), importe(Moneda(u.unidades * precio.d()).d())});
        }
        fila(h, "Actividades Estimacion Objetiva", columnas);
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 541), q(c.neto));
        EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 542), q(c.reduccion));
        EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 22), q(c.actividad));
        EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 14), q(c.actividad));
        EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 539), q(c.exceso));
    }
}

// The worked example of the agency's "Manual práctico de Renta 2019",
// chapter 8, "Caso práctico" (sede.agenciatributaria.gob.es/Sede/ayuda/
// manuales-videos-folletos/manuales-practicos/irpf-2019/capitulo-8-
// rendimientos-actividades-economicas-i/caso-practico.html): a bar of special
// category (673.1) where the owner works with 3 full-time employees under an
// agreement of 1.792 hours a year, 3 persons last year; two adults hired on
// 1 September worked 630 hours each; a bar 10 metres long, 8 tables for four,
// 35 kW contracted and one type "B" machine. Typed into the modules screen
// over the program's own module table, the staff and tables calculators
// filling their modules, saved, and calculated as vexcli does. The case's
// amortisation (the investment incentive) is not typed. The yields per unit
// of 673.1 are those of the table (manual 2022, the same as the 2019 case
// uses): 4.056,30, 15.538,66, 321,23, 233,04, 371,62, 957,39, 2.903,66;
// excess amount 30.586,03.
TEST(ActividadesCalculo, CasoPracticoDelManualTecleadoEnLaPantalla) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    {
        MensajesGuionizados msg;  // every question answered Yes
        db::BaseDatos bd;
        db::BaseDatos legal;
        ASSERT_TRUE(bd.abrir(h.datos() + q("VEX25.MDB")));
        ASSERT_TRUE(legal.abrir(qEnvironmentVariable("VEX_PROGRAMA") + q("/2025/_LEGAL25.MDB"), db::Modo::SoloLectura));
        SesionCategoria s;
        const CampoContribuyente contribuyente = [](int i) -> std::optional<QString> {
            return i == 0 ? kCodigoActividades : i == 29 ? q("07") : QString();
        };
        ASSERT_TRUE(s.abrir(bd, 5, kCodigoActividades, contribuyente, &legal));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(q("")));
        s.primeraActivacion();
        ModeloPantalla& m = s.modelo();
        prueba::teclear(m, 0, q("6731"));
        s.tecla(0, prueba::kTeclaIntro);
        ASSERT_EQ(m.texto(21), q("4.056,30"));

        // Salaried staff: a digit in the first module's units opens the staff
        // calculator. 3 x 1.792 + 2 x 630 = 6.636 hours over 1.792 = 3,703
        // persons, cut to 3,70; increase over last year's 3 persons 0,70:
        // (0,70 x 0,40 + 1 x 0,10 + 2 x 0,15) x 4.056,30 = 0,68 x 4.056,30 =
        // 2.758,284, incentive 2.758,28. Module yield 3,70 x 4.056,30 = 15.008,31.
        const RespuestaTecla personal = s.tecla(14, prueba::kTeclaCinco);
        ASSERT_EQ(personal.peticion.nombre, q("RegulaPerAsa"));
        SesionRegulaPerAsa regula(m, personal.peticion.etiqueta.toInt());
        regula.activar();
        EXPECT_EQ(regula.modelo().texto(8), q("4056,3"));  // plain text, as the calculator shows it
        prueba::teclear(regula.modelo(), 0, q("6636"));
        prueba::teclear(regula.modelo(), 6, q("3"));
        prueba::teclear(regula.modelo(), 7, q("1792"));
        EXPECT_EQ(regula.textoPersonas(), q("3,7"));
        EXPECT_EQ(regula.textoIncentivo(), q("2.758,28"));
        regula.aceptar();

        // Tables: 8 tables for four persons are 4 / 4 x 8 = 8 units over the
        // whole year (no days given: 366); 8 x 233,04 = 1.864,32.
        const RespuestaTecla mesas = s.tecla(17, prueba::kTeclaCinco);
        ASSERT_EQ(mesas.peticion.nombre, q("RegulaMesas"));
        SesionRegulaMesas tabla(m);
        tabla.activar();
        EXPECT_EQ(tabla.modelo().texto(2), q("366"));
        prueba::teclear(tabla.modelo(), 0, q("4"));
        prueba::teclear(tabla.modelo(), 1, q("8"));
        EXPECT_EQ(tabla.textoUnidades(), q("8,00"));
        tabla.aceptar();

        // The owner (1 x 15.538,66), 35 kW (x 321,23 = 11.243,05), 10 metres
        // of bar (x 371,62 = 3.716,20), one type B machine (2.903,66).
        prueba::teclear(m, 15, q("1"));
        prueba::teclear(m, 16, q("35"));
        prueba::teclear(m, 18, q("10"));
        prueba::teclear(m, 20, q("1"));

        struct Modulo { int unidades; const char* numero; const char* rendimiento; } modulos[] = {
            {14, "3,70", "15.008,31"}, {15, "1,00", "15.538,66"}, {16, "35,00", "11.243,05"},
            {17, "8,00", "1.864,32"},  {18, "10,00", "3.716,20"}, {19, "0,00", "0,00"},
            {20, "1,00", "2.903,66"},
        };
        for (const Modulo& mod : modulos) {
            EXPECT_EQ(m.texto(mod.unidades), q(mod.numero)) << mod.unidades;
            EXPECT_EQ(m.texto(mod.unidades + 14), q(mod.rendimiento)) << mod.unidades;
        }
        EXPECT_EQ(m.texto(40), q("2.758,28"));
        ASSERT_TRUE(s.ciclo().regGrabar());
    }
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // Sum of the module yields 50.274,20 (box 532); less the incentive
    // 2.758,28 (533): 47.515,92 (535). Above the excess amount 30.586,03 by
    // 16.929,89: x 1,30 = 22.008,86, net yield of the modules 52.594,89
    // (541, index 1,30 in 539); 5% 2.629,74 (542); 49.965,15.
    struct Casilla { int numero; const char* importe; } casillas[] = {
        {532, "50274.20"}, {533, "2758.28"},  {535, "47515.92"}, {539, "1.30"},
        {541, "52594.89"}, {542, "2629.74"},  {22, "49965.15"},  {14, "49965.15"},
    };
    for (const Casilla& c : casillas) EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), c.numero), c.importe) << c.numero;
}

TEST(ActividadesCalculo, AgrariaConSuDetalle) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    fila(h, "Actividades Agrarias", {{q("Perceptor"), q("D-Declarante")},
                                     {q("ClaveActividad"), q("1-Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.")},
                                     {q("P1_Ingreso"), importe(30000)},
                                     {q("P1_Rendimiento"), importe(20000)},
                                     {q("P1_Indice"), importe(0.13)},
                                     {q("AmortizacionGanaderas"), importe(2000)},
                                     {q("GasoleoGanaderas"), importe(1000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // 20000 - 2000 - 35% of 1000: 17650; less 5% (882.50): 16767.50.
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 121), "16767.50");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 904), "16767.50");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 936), "17650.00");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 945), "882.50");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 905), "1.00");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 906), "30000.00");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 1249), "0.13");
}

// The small farm's index of 0.90 (the 2024 modules Order, annex I,
// instrucción 2.3.g: "Cuando el rendimiento neto minorado no supere 9.447,91
// euros anuales"; the agency's 2024 manual, chapter 9, index 7: "la suma de
// los rendimientos netos minorados del conjunto de las actividades agrícolas
// y ganaderas desarrolladas por el contribuyente").
const char* const kAgricola = "1-Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.";
const char* const kGanaderia = "3-Ganadería independiente";

// A crop on own land (product 2) or a livestock product (product 1) of the
// holder, of a yield `rendimiento`, with «Pequeña empresa» ticked.
void granjaPequena(const prueba::HogarPrueba& h, const char* perceptor, const char* clave, double rendimiento) {
    Columnas c = {{q("Perceptor"), q(perceptor)}, {q("ClaveActividad"), q(clave)}, {q("PequeñaEmpresa"), kSi}};
    if (QByteArray(clave).startsWith('3'))
        c.insert(c.end(), {{q("P1_Ingreso"), importe(50000)},
                           {q("P1_Rendimiento"), importe(rendimiento)},
                           {q("P1_Indice"), importe(0.12)}});
    else
        c.insert(c.end(), {{q("P2_IngresoPropias"), importe(20000)},
                           {q("P2_RendimientoPropias"), importe(rendimiento)},
                           {q("P2_IndicePropias"), importe(0.3)}});
    fila(h, "Actividades Agrarias", c);
}

// One farm of exactly 9447.91: the index applies, 8503.12 (box 944); less 5%
// (425.16), 8077.96 (box 904).
TEST(ActividadesCalculo, PequenaEmpresaAgrariaHastaSuLimiteIncluido) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    granjaPequena(h, "D-Declarante", kAgricola, 9447.91);
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.distintas(kCodigoActividades,
                          {{"A_", 936, "9447.91"}, {"A_", 942, "0.90"}, {"A_", 944, "8503.12"}, {"A_", 904, "8077.96"}}),
              QStringList());
}

// A crop and independent livestock of one taxpayer, 6000 each, both ticked:
// their sum, 12000, exceeds 9447.91, so neither takes the index. The first
// row's own boxes: 944 6000, 904 5700 (less 5%); together 11400, whose
// low-income reduction is 1620 - 0.405 x 3400 (1377) = 243 (box 556): box
// 121 11157. A couple filing jointly, each holding one such farm, sums each
// spouse's apart: 6000 each, both indexed, 5400 and 5130 after the 5%;
// together 10260, 1620 - 0.405 x 2260 (915.30) = 704.70 off: box 121 9555.30.
TEST(ActividadesCalculo, PequenaEmpresaAgrariaPorLaSumaDeCadaTitular) {
    {
        prueba::HogarPrueba h;
        contribuyenteDe07(h, false);
        granjaPequena(h, "D-Declarante", kAgricola, 6000);
        granjaPequena(h, "D-Declarante", kGanaderia, 6000);
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 942, ""},
                                                   {"A_", 944, "6000.00"},
                                                   {"A_", 904, "5700.00"},
                                                   {"A_", 901, "1.00"},
                                                   {"A_", 556, "243.00"},
                                                   {"A_", 121, "11157.00"}}),
                  QStringList());
    }
    {
        prueba::HogarPrueba h;
        contribuyenteDe07(h, true);
        granjaPequena(h, "D-Declarante", kAgricola, 6000);
        granjaPequena(h, "C-Cónyuge", kGanaderia, 6000);
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"__", 942, "0.90"},
                                                   {"__", 944, "5400.00"},
                                                   {"__", 904, "5130.00"},
                                                   {"__", 121, "9555.30"},
                                                   {"A_", 942, "0.90"},
                                                   {"A_", 904, "5130.00"},
                                                   {"B_", 942, "0.90"},
                                                   {"B_", 904, "5130.00"}}),
                  QStringList());
    }
}

// Organic farming and land irrigated by electricity, one index after the
// other on the yield the one before rectified (the 2024 modules Order,
// annex I, instrucción 2.3, fase 3: "sobre el rendimiento neto minorado o,
// en su caso, sobre el rectificado por aplicación de los mismos"; e) 0.95,
// then f) 0.75 on the yield of the irrigated crops, here 40 % of the land).
// Own land of 40000 at 0.25: 10000. Organic alone: 9500 (box 944), 5 % off,
// 9025 (box 904). Irrigated alone: 4000 x 0.75 = 3000 plus 6000, 9000, 8550.
// Both: 9500, then 40 % of it (3800) x 0.75 = 2850 plus 5700, 8550; 5 % off
// (427.50), 8122.50.
TEST(ActividadesCalculo, AgrariaEcologicaYRegadaConElectricidad) {
    const struct {
        bool ecologica;
        double regadio;
        const char *c941, *c988, *c944, *c904;
    } casos[] = {
        {true, 0, "0.95", "", "9500.00", "9025.00"},
        {false, 40, "", "0.75", "9000.00", "8550.00"},
        {true, 40, "0.95", "0.75", "8550.00", "8122.50"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.c944);
        prueba::HogarPrueba h;
        contribuyenteDe07(h, false);
        Columnas c = {{q("Perceptor"), q("D-Declarante")},
                      {q("ClaveActividad"), q(kAgricola)},
                      {q("P2_IngresoPropias"), importe(40000)},
                      {q("P2_RendimientoPropias"), importe(10000)},
                      {q("P2_IndicePropias"), importe(0.25)},
                      {q("PorCultivoEnergia"), importe(k.regadio)}};
        if (k.ecologica) c.push_back({q("ActividadEcologica"), kSi});
        fila(h, "Actividades Agrarias", c);
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 936, "10000.00"},
                                                   {"A_", 941, k.c941},
                                                   {"A_", 988, k.c988},
                                                   {"A_", 944, k.c944},
                                                   {"A_", 904, k.c904}}),
                  QStringList());
    }
}

// The boxes that differ from `esperadas` when an individual taxpayer of 07
// holds one agrarian row of `columnas`, his own and without the small-company
// index; the calculation's errors when it fails.
QStringList agrariaDistinta(Columnas columnas, std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    columnas.insert(columnas.begin(), {{q("Perceptor"), q("D-Declarante")}, {q("PequeñaEmpresa"), q("No")}});
    fila(h, "Actividades Agrarias", columnas);
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    if (s.estado != 0) return {s.errores};
    return s.distintas(kCodigoActividades, esperadas);
}

// A forestry exploitation (keys 2 and 8) deducts no amortisation and takes no
// index but the forestry one (the 2024 modules Order, annex I, instrucciones
// 2.2 and 2.3.h; Manual práctico de Renta 2024, Parte 1, pp. 591, 604, 609),
// nor the 35 % of diesel and 15 % of fertilisers, which the Order's
// disposición adicional tercera grants to agricultural and livestock
// activities (pp. 601-602). Each row: 40000 of income at 0.26, 10400, or
// 50000 at 0.13, 6500; the general reduction 5 % (p. 609).
TEST(ActividadesCalculo, AgrariaForestalSinAmortizacionNiOtrosIndices) {
    const char* const forestal = "2-Actividad forestal susceptible de estar incluida en el R.E.A.G.P.";
    const char* const cedenteForestal = "8-Cedente en las actividades forestales en régimen de aparcería";
    const struct {
        const char* clave;
        const char* producto;  // the product's columns, without their ending
        double ingreso, rendimiento, indice;
        Columnas resto;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        {kAgricola, "P6_%1Propias", 40000, 10400, 0.26,
         {{q("AmortizacionTierrasPropias"), importe(2000)}, {q("GasoleoTierrasPropias"), importe(1000)},
          {q("PlasticosTierrasPropias"), importe(1000)}},
         {{"A_", 935, "2000.00"}, {"A_", 933, "350.00"}, {"A_", 934, "150.00"}, {"A_", 936, "7900.00"},
          {"A_", 904, "7505.00"}},
         "cereals: 10400 - 2000 - 350 - 150 = 7900 (pp. 601-603), less 395"},
        {forestal, "P8_%1", 40000, 10400, 0.26,
         {{q("AmortizacionTierrasPropias"), importe(2000)}, {q("GasoleoTierrasPropias"), importe(1000)},
          {q("PlasticosTierrasPropias"), importe(1000)}},
         {{"A_", 935, ""}, {"A_", 933, ""}, {"A_", 934, ""}, {"A_", 936, "10400.00"}, {"A_", 904, "9880.00"}},
         "forestry of a cut of 30 years or less: nothing off 10400 (p. 604), less 520"},
        {forestal, "P8_%1", 40000, 10400, 0.26,
         {{q("PersonalAsalariado"), importe(0.9)}, {q("ActividadEcologica"), kSi}, {q("PorCultivoEnergia"), importe(50)}},
         {{"A_", 938, ""}, {"A_", 941, ""}, {"A_", 988, ""}, {"A_", 944, "10400.00"}, {"A_", 904, "9880.00"}},
         "no staff, organic or irrigation index on forestry (p. 609): 10400, less 520"},
        {cedenteForestal, "P4_%1", 50000, 6500, 0.13,
         {{q("ActividadForestal"), kSi}, {q("AmortizacionTierrasPropias"), importe(500)}},
         {{"A_", 935, ""}, {"A_", 936, "6500.00"}, {"A_", 943, "0.80"}, {"A_", 944, "5200.00"},
          {"A_", 904, "4940.00"}},
         "the forestry index 0.80 on 6500, not on 6000 (p. 609): 5200, less 260"},
    };
    for (const auto& k : casos) {
        const QString producto = QString::fromUtf8(k.producto);
        Columnas c = {{q("ClaveActividad"), q(k.clave)},
                      {producto.arg(q("Ingreso")), importe(k.ingreso)},
                      {producto.arg(q("Rendimiento")), importe(k.rendimiento)},
                      {producto.arg(q("Indice")), importe(k.indice)}};
        c.insert(c.end(), k.resto.begin(), k.resto.end());
        EXPECT_EQ(agrariaDistinta(c, k.casillas), QStringList()) << k.fuente;
    }
}

// Means of others, 0.75 on agricultural land, but never for the grantor in
// sharecropping (the 2024 modules Order, annex I, instrucción 2.3.a: "salvo
// en los casos de aparcería y figuras similares"; Manual práctico de Renta
// 2024, Parte 1, p. 606). Cereals on own land, 40000 at 0.26: 10400; the
// general reduction 5 % (p. 609).
TEST(ActividadesCalculo, AgrariaMediosAjenosSalvoEnAparceria) {
    const struct {
        const char* clave;
        const char *c937, *c944, *c904;
        const char* fuente;
    } casos[] = {
        {kAgricola, "0.75", "7800.00", "7410.00", "p. 606: 10400 x 0.75, less 390"},
        {"7-Cedente en las actividades agrícolas en régimen de aparcería", "", "10400.00", "9880.00",
         "p. 606: not in sharecropping; 10400, less 520"},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(agrariaDistinta({{q("ClaveActividad"), q(k.clave)},
                                   {q("ProduccionAjenos"), importe(0.75)},
                                   {q("P6_IngresoPropias"), importe(40000)},
                                   {q("P6_RendimientoPropias"), importe(10400)},
                                   {q("P6_IndicePropias"), importe(0.26)}},
                                  {{"A_", 936, "10400.00"}, {"A_", 937, k.c937}, {"A_", 944, k.c944}, {"A_", 904, k.c904}}),
                  QStringList())
            << k.fuente;
    }
}

// Staff after means of others: an activity whose yield the index for means
// of others reduced takes no staff index, on its livestock neither (Manual
// práctico de Renta 2024, Parte 1, p. 607; the 2024 modules Order, annex I,
// instrucción 2.3.b). Cereals on own land, 40000 at 0.26 (10400), and pigs,
// 20000 at 0.13 (2600); staff 0.90; the general reduction 5 % (p. 609).
TEST(ActividadesCalculo, AgrariaPersonalNoTrasMediosAjenos) {
    const struct {
        bool ajenos;
        const char *c937, *c938, *c944, *c904;
        const char* fuente;
    } casos[] = {
        {true, "0.75", "", "10400.00", "9880.00", "p. 607: 7800 + 2600, less 520"},
        {false, "", "0.90", "11700.00", "11115.00", "p. 606: 9360 + 2340, less 585"},
    };
    for (const auto& k : casos) {
        Columnas c = {{q("ClaveActividad"), q(kAgricola)},           {q("PersonalAsalariado"), importe(0.9)},
                      {q("P6_IngresoPropias"), importe(40000)},  {q("P6_RendimientoPropias"), importe(10400)},
                      {q("P6_IndicePropias"), importe(0.26)},    {q("P1_Ingreso"), importe(20000)},
                      {q("P1_Rendimiento"), importe(2600)},      {q("P1_Indice"), importe(0.13)}};
        if (k.ajenos) c.push_back({q("ProduccionAjenos"), importe(0.75)});
        EXPECT_EQ(agrariaDistinta(c, {{"A_", 936, "13000.00"},
                                      {"A_", 937, k.c937},
                                      {"A_", 938, k.c938},
                                      {"A_", 944, k.c944},
                                      {"A_", 904, k.c904}}),
                  QStringList())
            << k.fuente;
    }
}

// The manual's worked case of a farm of maize, vegetables and lambs
// (Manual práctico de Renta 2024, Parte 1, pp. 613-618): lambs 31632.20 at
// 0.09 (2846.90), maize and vegetables 78372.79 at 0.26 (15128.32 +
// 5248.60), services 4760 at 0.56 (2665.60): 25889.42; less 35 % of 6000 of
// diesel (2100) and 11185 of amortisation: 12604.42 (box 936); staff 0.90:
// 11343.98 (box 944); 5 % (567.20) off: 10776.78 (box 904); art. 32.2.3º
// 1620 - 0.405 x 2776.78 = 495.40 (box 556): 10281.38 (box 121).
TEST(ActividadesCalculo, CasoPracticoAgrarioDelManual) {
    EXPECT_EQ(agrariaDistinta({{q("ClaveActividad"), q(kAgricola)},
                               {q("CriterioCobrosPagos"), kSi},
                               {q("PersonalAsalariado"), importe(0.9)},
                               {q("P3_Ingreso"), importe(31632.20)},
                               {q("P3_Rendimiento"), importe(2846.90)},
                               {q("P3_Indice"), importe(0.09)},
                               {q("P6_IngresoPropias"), importe(78372.79)},
                               {q("P6_RendimientoPropias"), importe(20376.92)},
                               {q("P6_IndicePropias"), importe(0.26)},
                               {q("P15_Ingreso"), importe(4760)},
                               {q("P15_Rendimiento"), importe(2665.60)},
                               {q("P15_Indice"), importe(0.56)},
                               {q("GasoleoTierrasPropias"), importe(6000)},
                               {q("AmortizacionTierrasPropias"), importe(11185)}},
                              {{"A_", 932, "25889.42"},
                               {"A_", 933, "2100.00"},
                               {"A_", 935, "11185.00"},
                               {"A_", 936, "12604.42"},
                               {"A_", 938, "0.90"},
                               {"A_", 944, "11343.98"},
                               {"A_", 945, "567.20"},
                               {"A_", 904, "10776.78"},
                               {"A_", 556, "495.40"},
                               {"A_", 121, "10281.38"}}),
              QStringList());
}

TEST(ActividadesCalculo, InicioDeActividadDeUnMatrimonio) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, true);
    fila(h, "Actividades Directas", {{q("Perceptor"), q("D-Declarante")},
                                     {q("Modalidad"), q("N-Normal")},
                                     {q("InicioActividad"), kSi},
                                     {q("IngresosExplotacion"), importe(30000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    // 20% of the start-up yield of 30000, in the joint return and in the
    // declarant's; the spouse has none.
    EXPECT_EQ(s.casilla(kCodigoActividades, q("__"), 678), "6000.00");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("A_"), 678), "6000.00");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("B_"), 678), "");
    EXPECT_EQ(s.casilla(kCodigoActividades, q("__"), 17), "24000.00");
}

// Both spouses in simplified direct estimation, net yields 30000 and 20000
// before the allowance. The joint return has one 2000 for both (art. 84.2.1ª
// LIRPF: the limits of individual taxation in the same amount): its first
// pass leaves 50000 of yields, above 40000, so the final pass shares the 2000
// out, 1200 + 800. Each individual return keeps its own 5 %.
TEST(ActividadesCalculo, DificilJustificacionDeLaConjuntaYDeCadaConyuge) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, true);
    for (const auto& [perceptor, ingresos] : {std::pair{"D-Declarante", 50000}, std::pair{"C-Cónyuge", 40000}})
        fila(h, "Actividades Directas", {{q("Perceptor"), q(perceptor)},
                                         {q("Modalidad"), q("S-Simplificada")},
                                         {q("IngresosExplotacion"), importe(ingresos)},
                                         {q("ConsumosExplotacion"), importe(20000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.distintas(kCodigoActividades,
                          {
                              {"__", 194, "2000.00"}, {"__", 1628, "48000.00"},  // 28800 + 19200
                              {"A_", 194, "1500.00"}, {"A_", 1628, "28500.00"},  // 5 % of 30000
                              {"B_", 194, "1000.00"}, {"B_", 1628, "19000.00"},  // 5 % of 20000
                          }),
              QStringList());
}

// A couple with the taxation left open, both in normal direct estimation:
// the declarant loses 5000 (5000 of income, 10000 of consumption), the
// spouse yields 5700. The joint return's yield is 700 and its income below
// 8000, so the low-income reduction is 1620 capped at the members' net
// activity yields summed and then floored at 0 (the agency's manual: "el
// saldo de la suma de rendimientos netos de actividades económicas de los
// miembros de la unidad familiar, de manera que no pueda ser negativo"):
// 700, in box 554 and in box 779, the reductions of the yields that the
// year's income (RentasAnuales) counts. The spouse's own return keeps 1620
// of her 5700; the declarant's, with a loss, none.
TEST(ActividadesCalculo, ConjuntaTopaLaReduccionConElSaldoDeLosMiembros) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, true);
    for (const auto& [perceptor, ingresos, consumos] :
         {std::tuple{"D-Declarante", 5000, 10000}, std::tuple{"C-Cónyuge", 5700, 0}})
        fila(h, "Actividades Directas", {{q("Perceptor"), q(perceptor)},
                                         {q("Modalidad"), q("N-Normal")},
                                         {q("IngresosExplotacion"), importe(ingresos)},
                                         {q("ConsumosExplotacion"), importe(consumos)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.distintas(kCodigoActividades,
                          {
                              {"__", 1628, "700.00"}, {"__", 554, "700.00"}, {"__", 779, "700.00"},
                              {"A_", 1628, "-5000.00"}, {"A_", 554, ""}, {"A_", 779, ""},
                              {"B_", 1628, "5700.00"}, {"B_", 554, "1620.00"}, {"B_", 779, "1620.00"},
                          }),
              QStringList());
}

// The low-income reduction of art. 32.2.3º LIRPF is kept within 3.700
// together with the employment reduction of art. 20 in the joint return only
// (Manual práctico de Renta 2024, Parte 1, p. 481, "En el caso de tributación
// conjunta"); an individual return keeps it within the activity's yields
// (p. 480). The declarant of a couple with the taxation open has a salary
// and an activity in normal direct estimation of 3.000 with no expenses; the
// spouse has nothing. The salary less the 2.000 of other expenses (art.
// 19.2.f, pp. 254-256) leaves the net employment yield, and the employment
// reduction (7.302 up to 14.852, never above that yield, p. 258) takes it
// whole up to 7.302. Income for the 12.000: that yield plus the activity's
// (p. 479).
TEST(ActividadesCalculo, RentasBajasConLaReduccionDelTrabajoSoloEnLaConjunta) {
    const struct Caso {
        double salario;
        const char* reduccionTrabajo;
        const char* individual;
        const char* conjunta;
        const char* que;
    } casos[] = {
        {5000, "3000.00", "1620.00", "700.00",
         "net 3.000, reduction 3.000; income 6.000: 1.620 within the 3.000 of the activity; jointly 3.700 - 3.000"},
        {10000, "7302.00", "405.00", "",
         "net 8.000, reduction 7.302; income 11.000: 1.620 - 0,405 x 3.000; jointly 7.302 leaves nothing of 3.700"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        prueba::HogarPrueba h;
        contribuyenteDe07(h, true);
        fila(h, "Rendimientos Trabajo", {{q("Perceptor"), q("D-Declarante")}, {q("Ingresos"), importe(k.salario)}});
        fila(h, "Actividades Directas", {{q("Perceptor"), q("D-Declarante")},
                                         {q("Modalidad"), q("N-Normal")},
                                         {q("IngresosExplotacion"), importe(3000)}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(kCodigoActividades, {{"A_", 103, k.reduccionTrabajo},
                                                   {"A_", 1628, "3000.00"},
                                                   {"A_", 554, k.individual},
                                                   {"__", 103, k.reduccionTrabajo},
                                                   {"__", 554, k.conjunta}}),
                  QStringList());
    }
}

TEST(ActividadesCalculo, UnImporteQueNoEsUnImporteDetieneElCodigo) {
    prueba::HogarPrueba h;
    contribuyenteDe07(h, false);
    const qint64 contador = fila(h, "Actividades Directas", {{q("Perceptor"), q("D-Declarante")},
                                                            {q("DescripcionActividad"), q("TIENDA")},
                                                            {q("IngresosExplotacion"), importe(20000)}});
    {
        // Text in an amount column, as another program could have left it.
        db::BaseDatos bd;
        ASSERT_TRUE(bd.abrir(h.datos() + q("VEX25.MDB")));
        bd.ejecutar(q("UPDATE \"Actividades Directas\" SET \"ConsumosExplotacion\" = ? WHERE \"Contador\" = ?"),
                    {q("dos mil"), contador});
    }
    const prueba::SalidaCalculo s = h.calcular({kCodigoActividades});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.lineas.isEmpty());
    // Named as the screen shows the activity (by its description) and the field.
    EXPECT_TRUE(s.errores.contains(q("En la actividad «TIENDA», «Consumos» del grupo «Gastos» de la pantalla "
                                     "«Actividades en Estimación Directa» tiene «dos mil», que no es un importe: "
                                     "escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();

    // The same amount written in Spanish is read: 20000 - 2000.
    {
        db::BaseDatos bd;
        ASSERT_TRUE(bd.abrir(h.datos() + q("VEX25.MDB")));
        bd.ejecutar(q("UPDATE \"Actividades Directas\" SET \"ConsumosExplotacion\" = ? WHERE \"Contador\" = ?"),
                    {q("2.000,00"), contador});
    }
    const prueba::SalidaCalculo t = h.calcular({kCodigoActividades});
    ASSERT_EQ(t.estado, 0) << t.errores.toStdString();
    EXPECT_EQ(t.casilla(kCodigoActividades, q("A_"), 1628), "18000.00");
}

}  // namespace
