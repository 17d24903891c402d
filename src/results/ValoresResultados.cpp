#include "results/ValoresResultados.h"

#include <QStringList>

#include <stdexcept>

namespace vex::resultados {

namespace {

// A sum of boxes as written in the tables: "496 - 630 + 1552"; "R9" is amount
// 9 of the income-tax sheet; "" is a constant 0.
struct Termino {
    int signo;
    bool renta;
    int numero;
};
using Formula = std::vector<Termino>;

Formula leerFormula(const char* texto) {
    Formula f;
    const QStringList partes = QString::fromLatin1(texto).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int signo = 1;
    bool esperaTermino = true;
    for (const QString& p : partes) {
        if (!esperaTermino && (p == QLatin1String("+") || p == QLatin1String("-"))) {
            signo = p == QLatin1String("+") ? 1 : -1;
            esperaTermino = true;
            continue;
        }
        bool ok = false;
        const bool renta = p.startsWith(QLatin1Char('R'));
        const int n = (renta ? p.mid(1) : p).toInt(&ok);
        if (!esperaTermino || !ok || n < 0) throw std::logic_error(std::string("Fórmula de casillas errónea: ") + texto);
        f.push_back({signo, renta, n});
        esperaTermino = false;
    }
    if (!partes.isEmpty() && esperaTermino) throw std::logic_error(std::string("Fórmula de casillas errónea: ") + texto);
    return f;
}

Moneda evaluar(const Formula& f, const Casillas& c, const ImportesRenta* renta = nullptr) {
    Moneda suma;
    for (const Termino& t : f) {
        Moneda v;
        if (t.renta) {
            if (renta && t.numero < NumeroImportesRenta) v = (*renta)[static_cast<std::size_t>(t.numero)];
        } else if (t.numero < static_cast<int>(c.size())) {
            v = c[static_cast<std::size_t>(t.numero)];
        }
        suma += t.signo > 0 ? v : -v;
    }
    return suma;
}

struct FilaValor {
    int valor;
    const char* casillas;
};

template <std::size_t N>
std::vector<Formula> formulas(const FilaValor (&filas)[N], int numero) {
    std::vector<Formula> v(static_cast<std::size_t>(numero));
    std::vector<bool> vistos(static_cast<std::size_t>(numero), false);
    for (const FilaValor& f : filas) {
        if (f.valor < 0 || f.valor >= numero || vistos[static_cast<std::size_t>(f.valor)])
            throw std::logic_error("Tabla de valores con un número repetido o fuera de rango");
        vistos[static_cast<std::size_t>(f.valor)] = true;
        v[static_cast<std::size_t>(f.valor)] = leerFormula(f.casillas);
    }
    return v;
}

// The income-tax sheet.
constexpr FilaValor kRenta[] = {
    {0, "2082"},
    {1, "2083"},
    {2, "2084"},
    {3, "2085"},
    {4, "165"},
    {5, "164"},
    {6, "103"},
    {7, "166"},
    {8, "2086"},
    {9, "5"},
    {10, "133 + 9"},
    {11, "6"},
    {12, "35"},
    {13, "134"},
    {14, "128"},
    {15, "15"},
    {16, "6 + 8 + 35"},
    {17, "19 + 1526"},
    {18, "1525"},
    {19, "12 + 19"},
    {20, "1628"},
    {21, "557"},
    {22, "40"},
    {23, "555"},
    {24, "1629 + 554 + 558 + 556 + 678"},
    {25, "17 + 22 + 121 + 40"},
    {26, "23"},
    {27, "119"},
    {28, "7 + 497"},
    {29, "23 + 119 + 7 + 497"},
    {30, "65"},
    {31, "1085"},
    {32, "1086"},
    {33, ""},
    {34, "26"},
    {35, "258"},
    {36, "797 + 25"},
    {37, "185"},
    {38, "681"},
    {39, "28"},
    {40, "195"},
    {41, "42 + 694"},
    {42, "29"},
    {43, "686"},
    {44, "511"},
    {45, "32"},
    {46, "61"},
    {47, "60"},
    {48, "63"},
    {49, "21"},
    {50, "64"},
    {51, "32"},
    {52, "52 + 58"},
    {53, "53 + 59"},
    {54, "707"},
    {55, "701 + 702"},
    {56, "703 + 704"},
    {57, "189 + 1326"},
    {58, "41"},
    {59, "1088"},
    {60, "1089"},
    {61, "13 + 130 + 411"},
    {62, "245 + 1803 + 424 + 1806 + 1504 + 1512 + 1808 + 1744 + 1819 + 1827 + 1820 + 1828 + 352 + 351 + 350"},
    {63, "688 + 692"},
    {64, "18"},
    {65, "1804 + 1807"},
    {66, "38"},
    {67, "38"},
    {68, "37"},
    {69, "36"},
    {70, "705"},
    {71, "37"},
    {72, "43"},
    {73, "706"},
    {74, "36"},
    {75, "48"},
    {76, "68 + 70 + 67 + 494"},
    {77, "1188 + 1181 + 1190 + 495"},
    {78, "737"},
    {79, "502"},
    {80, "71 + 2899"},
    {81, "414 - 415"},
    {82, "1197"},
    {83, "1198"},
    {84, "1191"},
    {85, "1192"},
    {86, "1112 + 3338"},
    {87, "1113 + 3339"},
    {88, "1193"},
    {89, "1195"},
    {90, "75 + 73"},
    {91, "76 + 74"},
    {92, "1222 + 1223 + 86 + 87"},
    {93, "1224 + 1225 + 1226 + 1227"},
    {94, "188"},
    {95, "1228"},
    {96, "1229"},
    {97, "84"},
    {98, "395 - 396 - 402"},
    {99, ""},
    {100, "397 - 398"},
    {101, "1230 + 85 + 498"},
    {102, "1213"},
    {103, ""},
    {104, "88"},
    {105, "89"},
    {106, "47"},
    {107, "92"},
    {108, "802 + 680 + 406 + 407"},
    {109, "34 + 93"},
    {110, "91"},
    {111, "94"},
    {112, "96"},
    {113, "499 + 564"},
    {114, "97"},
    {115, "11"},
    {116, "168 + 2015"},
    {117, "1204 + 2016"},
    {118, "171 + 2017"},
    {119, "496 - 630 + 1552"},
    {120, "393 - 394 - 401 + 2012 - 2013"},
    {121, "98"},
    {122, "1722"},
    {123, "1723"},
    {124, "1724"},
    {125, "1725"},
    {126, "1726"},
    {127, "3309 + 3316"},
};

// The wealth-tax sheet; amount 36 has a rule of its own.
constexpr FilaValor kPatrimonio[] = {
    {0, "243"},   {1, "1177"},  {2, "1178"},  {3, "202"},   {4, "203"},   {5, "204"},
    {6, "205"},   {7, "206"},   {8, "207"},   {9, "208"},   {10, "249"},  {11, "250"},
    {12, "209"},  {13, "210"},  {14, "211"},  {15, "212"},  {16, "213"},  {17, "214"},
    {18, "215"},  {19, "216 + 781"},          {20, "217"},  {21, "218"},  {22, "219"},
    {23, "220"},  {24, "221"},  {25, "222"},  {26, "247"},  {27, "248"},  {28, "110"},
    {29, "222"},  {30, "239"},  {31, "240"},  {32, "237"},  {33, "238"},  {34, "223"},
    {35, "223"},  {36, ""},     {37, "255"},  {38, "227"},  {39, "224"},  {40, "228"},
    {41, "229"},  {42, "230"},  {43, "997"},  {44, "998"},  {45, "231"},  {46, "232"},
    {47, "233"},  {48, "234"},  {49, "1209"}, {50, "241"},  {51, "993"},  {52, "225"},
    {53, "226"},  {54, "627 + 1904 + 1905"},  {55, "235"},  {56, "170"},  {57, "755"},
    {58, "756"},
};

// Last year's return, in last year's box numbers.
constexpr FilaValor kAnterior[] = {
    {0, "5"},
    {1, "12 + 19"},
    {2, "8 + 6 + 35"},
    {3, "23 + 119 + 497 + 7"},
    {4, "17 + 40 + 22 + 121"},
    {5, "770 + 889 + 893 + 1317 + 1318 + 1320 + 1319 - 1335"},
    {6, "185"},
    {7, "700 - 131"},
    {8, "31 - 1090"},
    {9, "64"},
    {10, "682 + 683 + 684 + 116 + 685 + 687"},
    {11, "32"},
    {12, "38"},
    {13, "49"},
    {14, "83"},
    {15, "188"},
    {16, "88"},
    {17, "97"},
    {18, "496 - 630"},
    {19, "98"},
};

// This year's side of the comparison.
constexpr FilaValor kComparacion[] = {
    {0, "R9"},
    {1, "R19"},
    {2, "R16"},
    {3, "R29"},
    {4, "R25"},
    {5, "R31 - R32"},
    {6, "65"},
    {7, "R61"},
    {8, "R59 - R60"},
    {9, "64"},
    {10, "682 + 683 + 684 + 116 + 685 + 687"},
    {11, "32"},
    {12, "38"},
    {13, "49"},
    {14, "83"},
    {15, "188"},
    {16, "88"},
    {17, "97"},
    {18, "11 - 98"},
    {19, "98"},
};

constexpr FilaValor kResumen[] = {
    {0, "5"},
    {1, "8 + 6 + 35"},
    {2, "12 + 130 + 26 - 797 - 258 - 25 + 23 + 119 + 497 + 7"},
    {3, "17 + 40 + 22 + 121"},
    {4, "65"},
    {5, "700 - 131"},
    {6, "31 - 245"},
    {7, "64"},
    {8, "682 + 683 + 684 + 116 + 685 + 687"},
    {9, "32"},
    {10, "38"},
    {11, "49"},
    {12, "83"},
    {13, "188"},
    {14, "88"},
    {15, "97"},
    {16, "98"},
    {17, "199"},
};

struct FilaAutonomica {
    int valor;
    const char* casillas;
    const char* titulo;
    bool interior = false;
};

// Every community's lines in value order: its range is contiguous.
const FilaAutonomica kAutonomicas[] = {
    // 01
    {0, "784", "Por nacimiento o adopción de hijos o acogimiento familiar de menores"},
    {1, "430", "Por inversión en vivienda habitual considerada protegida y por las personas jóvenes"},
    {2, "431", "Por cantidades invertidas en el alquiler de la vivienda habitual"},
    {3, "433", "Para adquisición de acciones y participaciones en sociedades mercantiles"},
    {4, "426", "Por adopción de hijos en el ámbito internacional"},
    {5, "427", "Para contribuyentes con discapacidad"},
    {6, "708", "Para padre o madre de familia monoparental con ascendentes mayores de 75 años"},
    {7, "422", "Por asistencia a personas con discapacidad con carácter general"},
    {8, "709", "Por asistencia a personas con discapacidad si precisan ayuda de terceras personas"},
    {9, "419", "Por ayuda doméstica"},
    {10, "1856", "Para trabajadores por gastos de defensa jurídica de la relación laboral"},
    {11, "1859", "Por contribuyentes con cónyuges o parejas de hecho con discapacidad"},
    {12, "775", "Para familia numerosa"},
    {13, "3186", "Por gastos educativos"},
    {14, "3177", "Por donativos con finalidad ecológica"},
    {15, "", "Otras deducciones"},
    {16, "434", "Suma de deducciones autonómicas"},
    // 02
    {17, "1463", "Por nacimiento o adopción del tercer hijo o sucesivos"},
    {18, "710", "Por nacimiento o adopción de un hijo en atención al grado de discapacidad"},
    {19, "1464", "Por adopción internacional de niños"},
    {20, "1123", "Por cuidado de personas dependientes"},
    {21, "1124", "Por donaciones con finalidad ecológica y en investigación y desarrollo científico"},
    {22, "1127", "Por adquisición de vivienda habitual por víctimas del terrorismo"},
    {23, "1336", "Por inversión en acciones de entidades que cotizan en el Merdaco Alternativo Bursátil"},
    {24, "1860", "Por inversión en acciones de nuevas entidades dedicadas a la investigación y desarrollo"},
    {25, "1861", "Por adquisición o rehabilitación de vivienda habitual en núcleos rurales o análogos"},
    {26, "1780", "Por adquisición de libros de texto y material escolar"},
    {27, "1118", "Por el arrendamiento de vivienda habitual vinculado a operaciones de dación en pago"},
    {28, "1122", "Por el arrendamiento de vivienda social (deducción del arrendador)"},
    {29, "2018", "Para mayores de 70 años"},
    {30, "2019", "Por inversión en entidades de la economía social"},
    {31, "2020", "Por nacimiento o adopción del primer y/o segundo hijo en poblaciones <10.000 habitantes"},
    {32, "675", "Por gastos de guardería de hijos menores de 3 años"},
    {33, "3359", "Por ayudas humanitarias al pueblo ucraniano con motivo del conflicto armado en su país"},
    {34, "", "Por acogimiento de personas o familias ucranianas desplazadas"},
    {35, "3018", "Por residencia en determinados municipios"},
    {36, "3385", "Por gastos en clases de apoyo o refuerzo"},
    {37, "3386", "Por gastos en formación para la autonomía de menores con discapacidad"},
    {38, "", "Otras deducciones"},
    {39, "1527", "Suma de deducciones autonómicas"},
    // 03
    {40, "435", "Por acogimiento no remunerado de mayores de 65 años"},
    {41, "436", "Por adquisición o adecuación de vivienda habitual por contribuyentes discapacitados"},
    {42, "2908", "Por adquisición o rehabilitación de vivienda habitual para determinados colectivos"},
    {43, "439", "Por el arrendamiento de la vivienda habitual"},
    {44, "1703", "Por adopción internacional de menores"},
    {45, "1704", "Por partos múltiples o por dos o más adopciones en la misma fecha"},
    {46, "1705", "Por familias numerosas"},
    {47, "1706", "Por familias monoparentales"},
    {48, "1734", "Por acogimiento familiar de menores"},
    {49, "1337", "Por certificación de la gestión forestal sostenible"},
    {50, "651", "Por gastos de descendientes en centros de 0 a 3 años"},
    {51, "417", "Por adquisición de libros de texto y material escolar"},
    {52, "773", "Por nacimiento o adopción de 2º y sucesivos hijos en concejos en riesgo de despoblación"},
    {53, "771", "Para contribuyentes trabajadores autónomos en concejos en riesgo de despoblación"},
    {54, "2909", "Para contribuyentes que se incorporen al mercado laboral para trabajos cualifcados"},
    {55, "2910", "Para contribuyentes que trasladen su domicilio fiscal al Principado por motivos laborales"},
    {56, "778", "Por gastos de transporte público para residentes en concejos en riesgo despoblación"},
    {57, "3090", "Por adquisición de vehículos eléctricos"},
    {58, "3091", "Por el cuidado de descendientes o adoptados de hasta 25 años de edad"},
    {59, "3352", "Por emancipación de jóvenes de hasta 35 años de edad"},
    {60, "", "Por la obtención de ayudas o subvenciones otorgadas a enfermos de ELA"},
    {61, "3456", "Por gastos derivados del arrendamiento de viviendas"},
    {62, "3452", "Por los gastos vitales en que incurran los contribuyentes de hasta 35 años"},
    {63, "", "Por descendientes por el fallecimiento de progenitor consecuencia de accidente laboral"},
    {64, "", "Por adquisición de acciones y participaciones sociales de nuevas entidades"},
    {65, "438", "Por inversión en vivienda habitual que tenga la consideración de protegida"},
    {66, "", "Importe generado en 2021 pendiente de aplicación", true},
    {67, "", "Importe generado en 2022 pendiente de aplicación", true},
    {68, "3086", "Importe generado en 2023 pendiente de aplicación", true},
    {69, "2912", "Importe generado en 2024", true},
    {70, "", "Otras deducciones"},
    {71, "443", "Suma de deducciones autonómicas"},
    {72, "", "Importe generado en 2022 pendiente de aplicación", true},
    {73, "3089", "Importe generado en 2023 pendiente de aplicación", true},
    {74, "2914", "Importe generado en 2024", true},
    // 04
    {75, "3012", "Por nacimiento"},
    {76, "3013", "Abono anticipado de la deducción por nacimiento", true},
    {77, "3014", "Por adopción"},
    {78, "765", "Por determinadas inversiones de mejora de la sostenibilidad de la vivienda habitual"},
    {79, "1121", "Por gastos de adquisición de libros de texto"},
    {80, "764", "Por gastos de aprendizaje extraescolar de idiomas extranjeros"},
    {81, "1477", "Por donaciones a entidades destinadas a la investigación, al desarrollo  o a la innovación"},
    {82, "1443", "Por donaciones al mecenazgo cultural, científico y tecnológico y al consumo cultural"},
    {83, "1862", "Por inversión en la adquisición de acciones o participaciones de nuevas entidades"},
    {84, "719", "Por donaciones, cesiones y convenios de colaboración, relativos al mecenazgo deportivo"},
    {85, "720", "Por donaciones a entidades que tengan por objeto el fomento de la lengua catalana"},
    {86, "1444", "Por los declarantes con disc. física, psíquica o sensorial o con descendientes iguales"},
    {87, "1863", "Por arrendamiento de vivienda habitual"},
    {88, "1582", "Para cursar estudios de educación superior fuera de la isla de residencia habitual"},
    {89, "1583", "Por arrenda. de bienes inmuebles destinados a vivienda permanente. Primas de seguros"},
    {90, "3397", "Por arrenda. de bienes inmuebles destinados a vivienda permanente. Otros gastos"},
    {91, "1584", "Por arrenda. de vivienda por traslado temporal de residencia por motivos laborables"},
    {92, "1071", "Por donaciones a entidades del tercer sector"},
    {93, "1072", "Por gastos en los descendientes o acogidos menores de 6 años por conciliación"},
    {94, "1461", "Por subvenciones y ayudas a zonas afectadas por emergencias de protección civil"},
    {95, "3189", "Para compensar el incremento de los préstamos o créditos hipotecarios a interés variable"},
    {96, "3015", "Por gastos relativos a los ascendentes mayores de 65 años"},
    {97, "3016", "Por determinados gastos relativos a personas mayores de 65 años o con discapacidad"},
    {98, "3416", "Por gastos derivados de la esclerosis lateral amiotrófica (ELA)"},
    {99, "3408", "Para el fomento de la autoocupación"},
    {100, "3410", "Por ocupación de plazas declaradas de difícil cobertura"},
    {101, "", "Otras deducciones"},
    {102, "1479", "Suma de deducciones autonómicas"},
    // 05
    {103, "1170", "Por donaciones con finalidad ecológica"},
    {104, "1171", "Por donaciones destinadas al Patrimonio Histórico de Canarias"},
    {105, "1172", "Por determinados gastos destinados en bienes inmuebles de Interés Cultural"},
    {106, "1173", "Por gastos de estudios de educación superior"},
    {107, "1175", "Por trasladar la residencia a otra isla para realizar una actividad"},
    {108, "1473", "Por donaciones a descendientes menores de 35 años para su primera vivienda habitual"},
    {109, "1474", "Por nacimiento o adopción de hijos"},
    {110, "1475 + 1532", "Por contribuyentes minusválidos y mayores de 65 años"},
    {111, "1476", "Por gastos de guardería"},
    {112, "712", "Por familia numerosa"},
    {113, "752", "Por inversión vivienda habitual"},
    {114, "753", "Por obras adecuación vivienda habitual por personas con discapacidad"},
    {115, "714", "Por alquiler de vivienda habitual"},
    {116, "1713", "Por contribuyentes desempleados"},
    {117, "1572", "Por donaciones y aportaciones para fines culturales, deportivos, investigación o docencia"},
    {118, "1573", "Por donaciones a entidades sin ánimo de lucro y con finalidad ecológica"},
    {119, "1574", "Por gastos de educación no superiores"},
    {120, "1575", "Por acogimiento de menores"},
    {121, "1576", "Por familias monoparentales"},
    {122, "1577", "Por obras de rehabilitación energética y reforma de la vivienda habitual"},
    {123, "1578", "Por gasto de enfermedad"},
    {124, "1579", "Por familiares dependientes con discapacidad"},
    {125, "1073", "Por arrendamiento de vivienda habitual vinculado a operaciones de dación en pago"},
    {126, "1075", "Por gastos en seguros de crédito para impagos de rentas de arrendamientos de vivienda"},
    {127, "3542", "Por gastos en la adecuación de un inmueble para el arrendamiento como vivienda habitual"},
    {128, "3529", "Por la puesta de viviendas en el mercado de arrendamiento de viviendas habituales"},
    {129, "3446", "Por cuotas satisfechas a la Seguridad Social por la contratación de empleados del hogar"},
    {130, "", "Otras deducciones"},
    {131, "1174", "Suma de deducciones autonómicas"},
    // 06
    {132, "1594", "Por arrendamiento de vivienda habitual por jóvenes, mayores y discapacitados"},
    {133, "1595", "Por cuidado de familiares"},
    {134, "1596", "Por obras de mejora en viviendas"},
    {135, "1488", "Por donativos a fundaciones o al Fondo Cantabria Coopera"},
    {136, "1489", "Por acogimiento familiar de menores"},
    {137, "718", "Por inversión en adquisición de acciones o participaciones entidades de nueva  creación"},
    {138, "652", "Por gastos de enfermedad"},
    {139, "783", "Por gastos de guardería"},
    {140, "1159", "Por nacimiento y adopción de hijos"},
    {141, "780", "Por familias monoparentales"},
    {142, "", "Por contratos de arrendamiento: deducción para el arrendatario"},
    {143, "669", "Por gastos de guardería para residentes en zonas en riesgo de despoblamiento"},
    {144, "", "Por gastos por el traslado de residencia a una zona en riesgo de despoblamiento"},
    {145, "", "Por inversiones o donaciones a entidades de la Economía Social"},
    {146, "", "Por gastos de traslado por razón de estudios en municipios de zonas rurales"},
    {147, "3460", "Por gastos de educación"},
    {148, "3464", "Por ayuda doméstica"},
    {149, "", "Otras deducciones"},
    {150, "1597", "Suma de deducciones autonómicas"},
    // 07
    {151, "146", "Por nacimiento o adopción de hijos"},
    {152, "147", "Por discapacidad del contribuyente"},
    {153, "148", "Por discapacidad de ascendientes o descendientes"},
    {154, "1411", "Para contribuyentes mayores de 75 años"},
    {155, "1412", "Por el cuidado de ascendientes mayores de 75 años"},
    {156, "151", "Por cantidades donadas al Fondo Castellano-Manchego de Cooperación"},
    {157, "1715", "Por familia numerosa"},
    {158, "1716", "Por donaciones con finalidad en investigación y desarrollo e innovación empresarial"},
    {159, "750", "Por gastos en la adquisición de libros y en la enseñanza de idiomas"},
    {160, "698", "Por acogimiento familiar no remunerado de menores"},
    {161, "696", "Por acogimiento no remunerado de mayores de 65 años y/o discapacitados"},
    {162, "1792", "Por arrendamiento de vivienda habitual por menores de 36 años"},
    {163, "", "Por donaciones para la conservación, reparación y restauración del Patrimonio Cultural"},
    {164, "747", "Por residencia habitual en zonas rurales"},
    {165, "2927", "Por adquisición o rehabilitación de la vivienda habitual en zonas rurales"},
    {166, "2928", "Por traslado de vivienda habitual"},
    {167, "2929", "Por familia monoparental"},
    {168, "2931", "Por gastos de guardería"},
    {169, "2932", "Por arrendamiento de vivienda habitual vinculado a operaciones de dación en pago"},
    {170, "2933", "Por arrendamiento de vivienda habitual por familias numerosas"},
    {171, "2934", "Por arrendamiento de vivienda habitual por familias monoparentales"},
    {172, "2935", "Por arrendamiento de vivienda habitual por personas con discapacidad"},
    {173, "3214", "Por gastos en intereses por la adquisición de 1ª vivienda habitual por menores de 40 años"},
    {174, "", "Por adquisición de acciones y participaciones sociales de sociedades mercantiles"},
    {175, "", "Por inversión en entidades de la economía social"},
    {176, "", "Otras deducciones"},
    {177, "152", "Suma de deducciones autonómicas"},
    // 08
    {178, "1529", "Por contribuyentes afectados por discapacidad"},
    {179, "1244", "Por adquisición o rehabilitación de vivienda habitual por jóvenes en el medio rural"},
    {180, "1482", "Por cantidades donadas para la recuperación del patrimonio histórico, cultural y natural"},
    {181, "1415", "Por cantidades donadas para el fomento de la investigación, el desarrollo y la innovación"},
    {182, "1483", "Por cantidades invertidas en la recuperación del patrimonio histórico, cultural y natural"},
    {183, "1409", "Por el fomento de la movilidad sostenible"},
    {184, "1413", "Por alquiler de vivienda habitual por jóvenes"},
    {185, "1735", "Por inver. en instalaciones medioambientales y adaptación para discapacitados en viv.hab."},
    {186, "1383", "Por adquisición de vivienda de nueva construcción para residencia habitual"},
    {187, "1867", "Deducción para el fomento de emprendimiento"},
    {188, "1784", "Por inversión en rehabilitación de viviendas rurales destinadas al alquiler"},
    {189, "1440", "Por familia numerosa"},
    {190, "153", "Por nacimiento o adopción de hijos"},
    {191, "746", "Por partos múltiples o adopciones simultáneas"},
    {192, "1710", "Por partos múltiples o adopciones simultáneas producidos en el año 2022 y/o 2023"},
    {193, "1500", "Por cuidado de hijos menores"},
    {194, "1243", "Por gastos de adopción"},
    {195, "1779", "Por cuotas a la Seguridad Social de empleados del hogar"},
    {196, "", "Otras deducciones"},
    {197, "1872", "Ded. por la familia numerosa, nacimiento o adopción, etc. (Importe aplicado en el ejercicio)"},
    {198, "1481", "Suma de deducciones autonómicas"},
    // 09
    {199, "1442", "Por nacimiento o adopción de un hijo"},
    {200, "1144", "Por donaciones a entidades que fomentan el uso de la lengua catalana o la occitana"},
    {201, "1707", "Por donaciones a entidades que fomentan la investigación, la innovación y el desarrollo"},
    {202, "1502", "Por alquiler de vivienda habitual"},
    {203, "1503", "Por el pago de intereses de préstamos para el estudio de máster y doctorado"},
    {204, "1528", "Para los contribuyentes que se queden viudos"},
    {205, "1091", "Por rehabilitación de la vivienda habitual"},
    {206, "1708", "Por donaciones a entidades en beneficio del medio ambiente, conservación y custodia"},
    {207, "1736", "Por la adquisición por un ángel inversor de acciones de entidades de nueva creación"},
    {208, "1802", "Por obligación de presentar la declaración del IRPF por causa de tener más de un pagador"},
    {209, "", "Otras deducciones"},
    {210, "1145", "Suma de deducciones autonómicas"},
    // 10
    {211, "1119", "Adquisición de la vivienda habitual para jóvenes y víctimas del terrorismo"},
    {212, "3190", "Por adquisición o rehabilitación de vivienda habitual en zonas rurales"},
    {213, "1116", "Por trabajo dependiente"},
    {214, "1109", "Por cuidado de familiares con discapacidad"},
    {215, "1108", "Por acogimiento de menores"},
    {216, "1826", "Por partos múltiples"},
    {217, "124", "Por compra de material escolar"},
    {218, "1829", "Por inversión en la adquisición de acciones o participaciones sociales"},
    {219, "1798", "Por gastos de guardería para hijos menores de 4 años"},
    {220, "1799", "Para contribuyentes viudos"},
    {221, "440", "Por arrendamiento de vivienda habitual"},
    {222, "3192", "Por residir en municipios y entidades locales con población inferior a 3.000 habitantes"},
    {223, "3194", "Por intereses de financiación ajena para la inversión en vivienda habitual para jóvenes"},
    {224, "", "Otras deducciones"},
    {225, "1111", "Suma de deducciones autonómicas"},
    // 11
    {226, "1465", "Por el nacimiento o adopción de hijos"},
    {227, "3007", "Para familias con 2 hijos e hijas"},
    {228, "1295", "Por familia numerosa"},
    {229, "1146", "Por el cuidado de hijos menores"},
    {230, "1601", "Por contribuyentes minusválidos igual o superior 65 años que precisen ayuda 3ª personas"},
    {231, "1602", "Por gastos dirigidos al uso de nuevas tecnologías en los hogares gallegos"},
    {232, "1505", "Por alquiler de vivienda habitual por contribuyentes de edad igual o inferior a 35 años"},
    {233, "1833", "Por acogimiento familiar de menores"},
    {234, "716", "Por adquisición de acciones o participaciones de entidades nuevas"},
    {235, "1831", "Por adquisición de acciones o participaciones de entidades nuevas y su financiación"},
    {236, "1832", "Por inversiones en entidades que cotizan en el Mercado Alternativo Bursátil"},
    {237, "1717", "Por donaciones en investigación y desarrollo científico e innovación tecnológica"},
    {238, "1718", "Por instalaciones que empleen energías renovables en la vivienda habitual"},
    {239, "1076", "Por rehabilitación de bienes inmuebles situados en centros históricos"},
    {240, "1077", "Por inversión en empresas que desarrollen actividades agrarias"},
    {241, "1078", "Por subvenciones y/o ayudas a consecuencia de los incendios en el octubre del 2017"},
    {242, "1079", "Por los daños causados por la explosión de material pirotécnico en Tui en mayo del 2018"},
    {243, "1870", "Por obras de mejora de eficiencia energética en edificios o en viviendas unifamiliares"},
    {244, "1334", "Por las ayudas y subvenciones recibidas por los deportistas de alto nivel"},
    {245, "2598", "Por adquisición y rehabilitación de viviendas en los proyectos de aldeas modelo"},
    {246, "", "Por la adquisición de acciones en entidades que realicen proyectos públicos, sociales"},
    {247, "", "Otras deducciones"},
    {248, "1241", "Suma de deducciones autonómicas"},
    // 12
    {249, "1459", "Por el nacimiento o adopción de hijos"},
    {250, "1507", "Por adopción internacional de niños"},
    {251, "1466", "Por acogimiento familiar de menores"},
    {252, "1460", "Por acogimiento no remunerado de mayores de 65 años y/o discapacitados"},
    {253, "1508", "Por arrendamiento de vivienda habitual"},
    {254, "1242", "Por gastos educativos"},
    {255, "1738", "Para familias con dos o más descendientes o ingresos reducidos"},
    {256, "1739", "Por inversión en la adquisición de acciones y participaciones de nuevas entidades"},
    {257, "1740", "Por el fomento del autoempleo de jóvenes menores de 35 años"},
    {258, "1741", "Por inversiones realizadas en entidades cotizadas en el Mercado Alternativo Bursátil"},
    {259, "1080", "Por donativos a fundaciones y clubes deportivos"},
    {260, "1081", "Por cuidado de hijos menores 3 años, mayores dependientes y personas con discapacidad"},
    {261, "3002", "Por cuidado de ascendientes"},
    {262, "3003", "Por gastos derivados de arrendamiento de vivienda"},
    {263, "3004", "Por pago de intereses de préstamos para adquis. vivienda por jóvenes menores de 30 años"},
    {264, "3005", "Por el pago de intereses de préstamos a estudios de Grado, Master y Doctorado"},
    {265, "3132", "Por adquisición de vivienda habitual por nacimiento o adopción de hijos"},
    {266, "3133", "Por obtención de la condición de familia numerosa"},
    {267, "3476", "Por los costes de la financiación en vivienda habitual por el alza de los tipos de interés"},
    {268, "3475", "Por el arrendamiento de viviendas vacías"},
    {269, "3481", "Por cambio de residencia a un municipio en riesgo de despoblación"},
    {270, "3485", "Por adquisición de vivienda habitual en municipios en riesgo de despoblación"},
    {271, "3229", "Por inversiones de nuevos contribuyentes procedentes del extranjero"},
    {272, "", "Otras deducciones"},
    {273, "1487", "Suma de deducciones autonómicas"},
    // 13
    {274, "1450", "Por inversión en vivienda habitual por jóvenes menores de 40 años"},
    {275, "1452", "Por donativos para la protección del patrimonio cultural"},
    {276, "1509", "Por gastos de guardería"},
    {277, "717", "Por inversión en dispositivos domésticos de ahorro de agua"},
    {278, "1106", "Por la adquisición de acciones y participaciones sociales de entidades nuevas"},
    {279, "1107", "Para inversiones en entidades que cotizan en el Mercado Alternativo Bursátil"},
    {280, "1605", "Por gastos de material escolar y libros de texto"},
    {281, "1825", "Por donativos para la investigación biosanitaria"},
    {282, "1824", "Por adopción o nacimiento"},
    {283, "1005", "Por contribuyentes con discapacidad"},
    {284, "2005", "Por conciliación. Descendientes menores"},
    {285, "3490", "Por conciliación. Ascendientes mayores de 65 años"},
    {286, "", "Por acogimiento no remunerado de mayores de 65 años y/o personas con discapacidad"},
    {287, "3200", "Por arrendamiento de vivienda habitual"},
    {288, "3201", "Para mujeres trabajadoras"},
    {289, "", "Por donaciones de bienes inscritos en el Inventario del Patrimonio Cultural"},
    {290, "3292", "Por nueva adquisición o ampliación de la vivienda habitual por familias numerosas"},
    {291, "3493", "Por familia monoparental"},
    {292, "3498", "Por gastos de enseñanza de idiomas"},
    {293, "3500", "Por gastos de acceso a Internet"},
    {294, "1606", "Por inversión en instalaciones de recursos energéticos renovables"},
    {295, "", "Otras deducciones"},
    {296, "1490", "Suma de deducciones autonómicas"},
    // 16
    {297, "1298", "Por nacimiento y adopción de hijos"},
    {298, "1711", "Por las cantidades invertidas en la rehabilitación de vivienda habitual"},
    {299, "1447", "Por inversión en la adquisición o construcción de vivienda habitual pora jóvenes"},
    {300, "1449", "Por adquisición o rehabilitación de segunda vivienda en el medio rural"},
    {301, "1429", "Por inversión en la rehabilitación de la vivienda habitual para personas con discapacidad"},
    {302, "1430", "Por adquisición, construcción o rehabilitación de vivienda habitual en pequeños municipios"},
    {303, "1588", "Por gastos en escuelas o personal contratado para el cuidado de hijos de 0 a 3 años"},
    {304, "1737", "Por acogimiento de menores con fines de adopción"},
    {305, "3258", "Por contribuyentes con hijos de 0 a 3 años con residencia en pequeños municipios"},
    {306, "1540", "Por hijos de 0 a 3 años escolarizados en escuelas o centros infantiles"},
    {307, "1544", "Por acceso a internet para jóvenes emancipados"},
    {308, "1545", "Por suministro de luz y gas de uso doméstico para jóvenes emancipados"},
    {309, "1546", "Por inversión en vivienda habitual de jóvenes menores de 36 años"},
    {310, "1868", "Por arrendamiento en vivienda habitual para contribuyentes menores de 36 años"},
    {311, "1543", "Por adquisición de bicicletas de pedaleo no asistido"},
    {312, "", "Por donaciones para las actividades de fomento de mecenazgo"},
    {313, "3237", "Por donaciones para los bienes de interés cultural del Patrimonio Histórico"},
    {314, "3239", "Por donaciones a empresas culturales"},
    {315, "", "Por donación de bienes culturales por sus autores o creadores y sus herederos"},
    {316, "", "Por cantidades destinadas a conservación de bienes del Patrimonio Histórico"},
    {317, "1074", "Para fomentar el ejercicio físico y la práctica deportiva"},
    {318, "1874", "Por la subida de intereses de préstamos hipotecarios para la adquisición de la viv. habitual"},
    {319, "", "Destinada a los enfermos de ELA"},
    {320, "", "Otras deducciones"},
    {321, "1448", "Suma de deducciones autonómicas"},
    // 17
    {322, "1453", "Por el nacimiento, adopción o acogimiento familiar"},
    {323, "1510", "Por nacimiento o adopción múltiples"},
    {324, "1511", "Por nacimiento o adopción de hijos discapacitados"},
    {325, "1441", "Por familia numerosa o monoparental"},
    {326, "1608", "Por la custodia en guarderías y centros del 1r. ciclo de educación infantil de hijos menores de 3 años"},
    {327, "751", "Por conciliación del trabajo con la vida familiar"},
    {328, "1454", "Para contribuyentes con grado discapacidad igual o superior al 33%, de edad igual o superior a 65 años"},
    {329, "1417", "Por ascendientes mayores de 75 años o mayores de 65 años que sean discapacitados"},
    {330, "3344", "Por contratar de manera indefinida a Empleados de Hogar para el cuidado de personas"},
    {331, "1455", "Por primera adquisición de su vivienda habitual por contribuyentes de edad igual o inferior a 35 años"},
    {332, "1147", "Por adquisición de vivienda habitual por personas con discapacidad"},
    {333, "1456", "Por destinar ayudas públicas a la adquisición o rehabilitación de vivienda habitual"},
    {334, "1294", "Por arrendamiento o pago por la cesión en uso de la vivienda habitual"},
    {335, "1138", "Por arrendamiento de una vivienda por actividades en distinto municipio"},
    {336, "1410", "Por arrendamiento de vivienda cuya renta no supere el precio de referencia de alquileres privados"},
    {337, "1457", "Por donaciones con finalidad ecológica"},
    {338, "1458", "Por donaciones de bienes integrantes del Patrimonio Cultural"},
    {339, "1238", "Por donaciones a la conservación, reparación y restauración de bienes del Patrimonio Cultural"},
    {340, "1239", "Por gastos de sus titulares en conservación, reparación y restauración de bienes del Patrimonio Cultural"},
    {341, "1531", "Por donaciones destinadas al fomento de la Lengua Valenciana"},
    {342, "1742", "Por contribuyentes con dos o más descendientes"},
    {343, "734", "Por adquisición de material escolar"},
    {344, "659", "Por obras de conservación o mejora en la vivienda habitual (del 01-01-2014 al 31-12-2015)"},
    {345, "1567", "Por obras de conservación o mejora en la vivienda habitual (realizadas en el periodo)"},
    {346, "1547", "Por donaciones o cesiones para otros fines de interés cultural, científico o deportivo no profesional"},
    {347, "1568", "Por cantidades destinadas a abonos culturales"},
    {348, "1607", "Por inversión en instalaciones de autoconsumo o fuentes de energía renovables en la vivienda habitual"},
    {349, "1379", "Por ayudas a trabajadores en ERTE y a los que han hecho reducción de jornada debido a la Covid-19"},
    {350, "", "Por donaciones para la investigación y prevención de las infecciones producidas por la Covid-19"},
    {351, "", "Por donaciones para financiar los gastos ocasionados por la crisis sanitaria producida por la Covid-19"},
    {352, "1875", "Por adquisición de vehículos nuevos de las categorías incluidas en la Orden 5/2020, de 8 de junio"},
    {353, "3028", "Por residir habitualmente en un municipio en riesgo de despoblamiento"},
    {354, "3210", "Por el incremento de los costes de la financiación ajena en la inversión de la vivienda habitual"},
    {355, "3209", "Por las cantidades satisfechas en tratamientos de fertilidad realizados en clínicas o centros autorizados"},
    {356, "3300", "Por cantidades satisfechas en determinados gastos de salud"},
    {357, "3302", "Por cantidades satisfechas en gastos asociados a la práctica del deporte y actividades saludables"},
    {358, "", "Por adquisición de acciones o participaciones sociales en entidades nuevas o de reciente creación"},
    {359, "2973", "Por inversión a parrtir de 2023 en autoconsumo o generación de energía a través de fuentes renovables"},
    {360, "3524", "Por destinar cantidades a paliar los daños materiales sobre la vivienda habitual derivados del temporal"},
    {361, "", "Por aportaciones a los fondos propios de entidades que desarrollen actividades económicas"},
    {362, "", "Otras deducciones"},
    {363, "1491", "Suma de deducciones autonómicas"},
};

struct DatosComunidad {
    const char* codigo;
    int pagina;
    const char* titulo;
    int primero;
    int ultimo;
};

constexpr DatosComunidad kComunidades[] = {
    {"01", 1, "Comunidad Autónoma de Andalucía", 0, 16},
    {"02", 0, "Comunidad Autónoma de Aragón", 17, 39},
    {"03", 2, "Comunidad Autónoma del Principado de Asturias", 40, 74},
    {"04", 3, "Comunidad Autónoma de las Illes Balears", 75, 102},
    {"05", 4, "Comunidad Autónoma de Canarias", 103, 131},
    {"06", 5, "Comunidad Autónoma de Cantabria", 132, 150},
    {"07", 6, "Comunidad Autónoma de Castilla - La Mancha", 151, 177},
    {"08", 7, "Comunidad Autónoma de Castilla y León", 178, 198},
    {"09", 8, "Comunidad Autónoma de Catalunya", 199, 210},
    {"10", 9, "Comunidad Autónoma de Extremadura", 211, 225},
    {"11", 10, "Comunidad Autónoma de Galicia", 226, 248},
    {"12", 11, "Comunidad Autónoma de Madrid", 249, 273},
    {"13", 12, "Comunidad Autónoma de la Región de Murcia", 274, 296},
    {"16", 13, "Comunidad Autónoma de La Rioja", 297, 321},
    {"17", 14, "Comunidad Autónoma Valenciana", 322, 363},
};

struct Tablas {
    std::vector<Formula> renta = formulas(kRenta, NumeroImportesRenta);
    std::vector<Formula> patrimonio = formulas(kPatrimonio, NumeroImportesPatrimonio);
    std::vector<Formula> anterior = formulas(kAnterior, NumeroImportesAnterior);
    std::vector<Formula> comparacion = formulas(kComparacion, NumeroFilasComparacion);
    std::vector<Formula> resumen = formulas(kResumen, NumeroItemsResumen);
    std::vector<Formula> autonomicas;
    std::vector<LineaAutonomica> lineas;
    std::vector<ComunidadAutonoma> comunidades;

    Tablas() {
        autonomicas.resize(NumeroImportesAutonomicos);
        int siguiente = 0;
        for (const FilaAutonomica& f : kAutonomicas) {
            if (f.valor != siguiente++) throw std::logic_error("Tabla autonómica fuera de orden");
            autonomicas[static_cast<std::size_t>(f.valor)] = leerFormula(f.casillas);
            lineas.push_back({f.valor, QString::fromUtf8(f.titulo), f.interior});
        }
        if (siguiente != NumeroImportesAutonomicos) throw std::logic_error("Tabla autonómica incompleta");
        for (const DatosComunidad& d : kComunidades)
            comunidades.push_back(
                {QString::fromLatin1(d.codigo), d.pagina, QString::fromUtf8(d.titulo), d.primero, d.ultimo});
    }
};

const Tablas& tablas() {
    static const Tablas t;
    return t;
}

template <std::size_t N>
std::array<Moneda, N> evaluarTodas(const std::vector<Formula>& fs, const Casillas& c, const ImportesRenta* renta = nullptr) {
    std::array<Moneda, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = evaluar(fs[i], c, renta);
    return a;
}

}  // namespace

ImportesRenta CalcularImportesRenta(const Casillas& casillas) {
    return evaluarTodas<NumeroImportesRenta>(tablas().renta, casillas);
}

ImportesPatrimonio CalcularImportesPatrimonio(const Casillas& casillas, const ImportesRenta* primera) {
    ImportesPatrimonio p = evaluarTodas<NumeroImportesPatrimonio>(tablas().patrimonio, casillas);
    const Moneda modalidad = casillas.size() > 199 ? casillas[199] : Moneda();
    if (!modalidad.esCero())
        p[36] = casillas.size() > 256 ? casillas[256] : Moneda();
    else
        p[36] = primera ? (*primera)[37] + (*primera)[66] : Moneda();
    return p;
}

ImportesAnterior CalcularImportesAnterior(const Casillas& casillasAnterior) {
    return evaluarTodas<NumeroImportesAnterior>(tablas().anterior, casillasAnterior);
}

ComparacionEjercicio CalcularComparacion(const ImportesRenta& renta, const Casillas& casillas,
                                         const ImportesAnterior& anterior) {
    ComparacionEjercicio c{};
    const auto esteAno = evaluarTodas<NumeroFilasComparacion>(tablas().comparacion, casillas, &renta);
    for (std::size_t k = 0; k < NumeroFilasComparacion; ++k) {
        c[k] = esteAno[k];
        c[NumeroFilasComparacion + k] = anterior[k];
    }
    return c;
}

ItemsResumen CalcularItemsResumen(const Casillas& casillas) {
    return evaluarTodas<NumeroItemsResumen>(tablas().resumen, casillas);
}

const std::vector<ComunidadAutonoma>& ComunidadesAutonomas() { return tablas().comunidades; }

QString CodigoComunidad(const QString& texto) { return (QStringLiteral("00") + texto).right(2); }

const ComunidadAutonoma* ComunidadDeCodigo(const QString& codigo) {
    for (const ComunidadAutonoma& c : tablas().comunidades)
        if (c.codigo == codigo) return &c;
    return nullptr;
}

const ComunidadAutonoma* ComunidadDePagina(int pagina) {
    for (const ComunidadAutonoma& c : tablas().comunidades)
        if (c.pagina == pagina) return &c;
    return nullptr;
}

std::vector<LineaAutonomica> LineasAutonomicas(const ComunidadAutonoma& comunidad) {
    const auto& todas = tablas().lineas;
    return {todas.begin() + comunidad.primero, todas.begin() + comunidad.ultimo + 1};
}

ImportesAutonomicos CalcularImportesAutonomicos(const Casillas& casillas, const ComunidadAutonoma* comunidad) {
    ImportesAutonomicos a{};
    if (!comunidad) return a;
    for (int i = comunidad->primero; i <= comunidad->ultimo; ++i)
        a[static_cast<std::size_t>(i)] = evaluar(tablas().autonomicas[static_cast<std::size_t>(i)], casillas);
    return a;
}

}  // namespace vex::resultados
