#include "results/HojasResultados.h"

#include "base/FormatoEs.h"

#include <utility>

namespace vex::resultados {

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

LineaHoja linea(const char* titulo, std::vector<CeldaHoja> celdas, bool derecha = false) {
    LineaHoja l;
    l.titulo = t(titulo);
    l.celdas = std::move(celdas);
    l.derecha = derecha;
    return l;
}
LineaHoja negrita(LineaHoja l) {
    l.negrita = true;
    return l;
}
LineaHoja interior(LineaHoja l) {
    l.interior = true;
    return l;
}
LineaHoja area(LineaHoja l, int apartado) {
    l.apartado = apartado;
    return l;
}
SeccionHoja seccion(const char* titulo, int apartado, std::vector<LineaHoja> lineas, QStringList columnas = {},
                    int valorTitulo = -1) {
    SeccionHoja s;
    s.titulo = t(titulo);
    s.apartado = apartado;
    s.lineas = std::move(lineas);
    s.columnas = std::move(columnas);
    s.valorTitulo = valorTitulo;
    return s;
}

constexpr bool D = true;  // right half

std::vector<SeccionHoja> crearHojaRenta() {
    std::vector<SeccionHoja> h;
    h.push_back(seccion("· RENDIMIENTOS DEL TRABAJO", 0,
                        {linea("Retribuciones dinerarias", {0}), linea("Retribuciones especie", {1}),
                         linea("Gastos deducibles", {2}), linea("Reducciones especiales", {3}),
                         linea("Red. traslado municipio", {4}), linea("Otros gastos", {5}, D),
                         linea("Reduccion general", {6}, D), linea("Red. discapacidad", {7}, D),
                         linea("Aportación promotor", {8}, D), negrita(linea("Rdto. neto total", {9}, D))}));
    h.push_back(seccion("· RENDIMIENTO CAPITAL INMOBILIARIO", 1,
                        {linea("Inmuebles arrendados", {10}), linea("Resto de inmuebles", {11}),
                         linea("Atribución de rentas", {12}), linea("Gastos deducibles", {13}, D),
                         linea("Reducciones especiales", {14}, D), linea("Red. alquiler viviendas", {15}, D),
                         negrita(linea("Rdto. neto total", {16}, D))}));
    h.push_back(seccion("· RENDIMIENTO CAPITAL MOBILIARIO", 2,
                        {linea("Ingresos íntegros", {17}), linea("Gastos y reducciones", {18}),
                         negrita(linea("Rdto. neto total", {19}, D))}));
    h.push_back(seccion("· RENDIMIENTOS DE ACTIVIDADES", 3,
                        {linea("Estimación Directa", {20}), linea("Est. Objetiva Empresarial", {21}),
                         linea("Atribución de rentas", {22}), linea("Est. Objetiva Agrícolas", {23}, D),
                         linea("Reduc. actividades", {24}, D), negrita(linea("Rdto. neto total", {25}, D))}));
    h.push_back(seccion("· AGRUPACIONES DE INTERES ECONOMICO", 4,
                        {linea("Uniones temporales de empresas", {26}),
                         linea("Transparencia fiscal internacional", {27}),
                         linea("Derechos de imagen / Paraisos fiscales", {28}, D),
                         negrita(linea("Rdto. neto total", {29}, D))}));
    h.push_back(seccion("· GANANCIAS Y PERDIDAS PATRIMONIALES", 5,
                        {negrita(linea("Saldo Neto de Rendimientos e Imputaciones", {30})),
                         linea("Ganancias patrimoniales", {31}), linea("Pérdidas patrimoniales", {32}),
                         linea("Saldo neto positivo de ganancias/pérdidas", {34}, D),
                         linea("Saldo neg. ejercicio compensado (máx. 25%)", {35}, D),
                         linea("Saldo negativo 2020-2023 (máx. 25%)", {36}, D)}));
    h.push_back(seccion("· REDUCCIONES DE LA BASE IMPONIBLE", 7,
                        {negrita(linea("Base Imponible General", {37})), linea("Por tributación conjunta", {38}),
                         linea("Aportaciones a planes de pensión", {39}),
                         linea("Aportaciones plan pensión (conyuge)", {40}),
                         linea("Plan pensión (discapacitados) / pat. protegido", {41}),
                         linea("Pensiones compensatorias/anualidades alim.", {42}, D),
                         linea("P.Pensión (deportistas)", {43}, D),
                         linea("Base liquidable general pendiente 2020-2023", {44}, D),
                         negrita(linea("Base Liquidable General sometida gravamen", {45}, D))}));
    h.push_back(seccion("· MINIMO PERSONAL Y FAMILIAR", 6,
                        {linea("Mínimo del contribuyente", {46, 122}), linea("Mínimo por descendientes", {47, 123}),
                         linea("Mínimo por ascendientes", {48, 124}), linea("Mínimo por discapacidad", {49, 125}),
                         negrita(linea("Total mín. personal y familiar", {50, 126}))},
                        {t("Estatal"), t("Autónomico")}));
    h.push_back(seccion("· CUOTA INTEGRA GENERAL", -1,
                        {linea("Base General", {51, 52, 53}), linea("Mín. Per./ Fam.", {54, 55, 56}),
                         linea("Rentas exentas (excepto tipo gravamen)", {57}, D),
                         linea("Anualidades a los hijos", {58}, D)},
                        {QString(), t("Cuota Estatal"), t("Cuota Autónomica")}));
    h.push_back(seccion("· BASE LIQUIDABLE DEL AHORRO", 8,
                        {linea("Ganancias patrimoniales", {59}), linea("Pérdidas patrimoniales", {60}),
                         linea("Capital mobiliario (incluidas atribución rentas)", {61}),
                         linea("Disminuciones de ejercicios 2020 a 2023", {62}),
                         linea("Saldos negativos del ejercicio (máx. 25%)", {65}, D),
                         linea("Remanente reducciones(conjunta/anualidades)", {63}, D),
                         linea("Resto mínimo personal y familiar", {64}, D),
                         negrita(linea("Base Liquidable del Ahorro", {66}, D))}));
    // The savings base and its two quotas, under their own column titles.
    h.push_back(seccion("", -1, {linea("", {67, 68, 69})},
                        {t("BASE AHORRO"), t("Cuota Estatal"), t("Cuota Autónomica")}));
    h.push_back(seccion("· DETERMINACION  GRAVAMEN", -1,
                        {linea("Cuota General", {70, 73}), linea("Cuota del Ahorro", {71, 74}),
                         negrita(linea("Cuota Integra Total", {72, 75}))},
                        {t("ESTATAL"), t("AUTONOMICA")}));
    h.push_back(seccion("· DEDUCCIONES", 9,
                        {linea("Adquisición vivienda habitual", {76, 77}), linea("Alquiler vivienda habitual", {78, 79}),
                         linea("Nueva creación / Obras mejora", {80, -1}),
                         linea("Vehi.eléctricos /Puntos.recarga", {127, 103}),
                         linea("Inversiones en B.I.cultural", {84, 85}), linea("Inversión empresarial", {86, 87}),
                         linea("Por donaciones", {88, 89}), linea("Reserva  Inversiones Canarias", {90, 91}),
                         linea("Rdtos. Ceuta/Melilla", {82, 83}), linea("Pérdida derecho deducciones", {92, 93})},
                        {t("ESTATAL"), t("AUTONOMICA")}));
    h.push_back(seccion("· DEDUCCIONES AUTONOMICAS", 10, {}, {}, 94));
    h.push_back(seccion("· CALCULO DEL IMPUESTO", 11,
                        {linea("Cuota líquida incrementada estatal", {95}),
                         linea("Cuota líquida incrementada autonómica", {96}),
                         negrita(linea("Cuota Líquida Incrementada Total", {97})),
                         linea("Ded.imposición internacional / D.imagen", {101}, D),
                         linea("Retenciones deducibles bonificados", {102}, D),
                         negrita(linea("Cuota Resultante de la Autoliquidación", {104}, D))}));
    LineaHoja resultado = negrita(linea("RESULTADO DE LA DECLARACIÓN", {121}, D));
    resultado.resaltada = true;
    h.push_back(seccion("· RETENCIONES Y DEMAS PAGOS A CUENTA", -1,
                        {linea("Por rendimientos del trabajo", {105}),
                         linea("Por arrendamientos de inmuebles urbanos", {106}),
                         linea("Por actividades, retenciones e ingresos a cta.", {107}),
                         linea("Régimen especial de atribución de rentas", {108}),
                         linea("Retenciones practicadas según art. 11", {109}),
                         linea("Cesión D.Imagen / Cuota impuesto IRNR", {113}),
                         linea("Por actividades pagos fraccionados", {112}),
                         linea("Por rendimientos del capital mobiliario", {110}),
                         linea("Ganancias y Pérdidas patrimoniales", {111}),
                         negrita(linea("Total Retenciones y Pagos a Cuenta", {114})),
                         negrita(linea("CUOTA DIFERENCIAL", {115})),
                         linea("Deducción por maternidad y guarderias", {119}, D),
                         linea("Ded. desc. / conyuge con discapacidad a cargo", {120}, D),
                         linea("Ded. ascendientes con discapacidad a cargo", {98}, D),
                         linea("Deducción por familia numerosa", {100}, D),
                         linea("Ded. ascendiente separado con dos hijos", {81}, D), resultado}));
    h.push_back(seccion("· REGULARIZACION COMPLEMENTARIA  /  RECTIFICATIVA", -1,
                        {linea("Resultado a ingresar de la anterior declaración", {116}),
                         linea("Devolución de la anterior declaración", {117}),
                         negrita(linea("RESULTADO DE LA REGULARIZACIÓN", {118}))}));
    return h;
}

std::vector<SeccionHoja> crearHojaPatrimonio() {
    // Click areas: real estate (16), movable capital (15), other wealth data (14).
    const auto inm = [](LineaHoja l) { return area(std::move(l), 16); };
    const auto mob = [](LineaHoja l) { return area(std::move(l), 15); };
    const auto otr = [](LineaHoja l) { return area(std::move(l), 14); };
    std::vector<SeccionHoja> h;
    h.push_back(seccion(
        "  1.- RESUMEN DEL PATRIMONIO NETO (Base Liquidable)  ", -1,
        {inm(interior(linea("A1)  Vivienda habitual  exenta", {0}))),
         inm(linea("A1)  Vivienda habitual no exenta", {1})), inm(linea("A2)   Otros bienes inmuebles urbanos", {2})),
         inm(linea("B)     Bienes inmuebles de naturaleza rústica", {3})),
         otr(linea("C)     Total bienes y derechos no exentos a actividades empresariales y profesion.", {4})),
         mob(linea("E)     Cuenta corriente, de ahorro, a la vista o a plazo y otros tipos de imposiciones", {5})),
         mob(linea("F1)   Deuda Pública, Obligaciones, Bonos y demás valores negociados", {6})),
         mob(linea("F2)   Certif. Depósito, Pagarés, Obliga., Bonos y demás valores no negociados", {7})),
         mob(linea("G1)  Acciones y participaciones en Sociedades y Fondos Inversión, negociadas", {8})),
         mob(linea("G2)  Acciones y participaciones en otras entidades jurídicas, negociadas", {9})),
         mob(linea("G3)  Acciones y participaciones en Sociedades y Fondos Inversión, no negociadas", {10})),
         mob(linea("G4)  Acciones y participaciones en otras entidades jurídicas, no negociadas", {11})),
         otr(linea("I )     Seguros de vida", {12})), otr(linea("J)     Rentas temporales o vitalicias", {13})),
         otr(linea("K)    Joyas, pieles de carácter santuario, vehículos, embarcaciones y aeronaves", {14})),
         otr(linea("L)    Objetos de arte y antigüedades", {15})),
         otr(linea("M)    Derechos reales de uso y disfrute", {16})), otr(linea("N)    Concesiones administrativas", {17})),
         otr(linea("O)    Derechos derivados de la Propiedad Intelectual e Industrial", {18})),
         otr(linea("P-Q)    Opciones contractuales / Saldos en monedas virtuales", {19})),
         otr(linea("Q)    Demás bienes y derechos de contenido económico", {20})),
         negrita(linea("Total bienes y derechos no exentos", {21})), negrita(interior(linea("Deudas", {22}))),
         negrita(linea("Base Imponible", {23})),
         negrita(interior(linea("Reducción en concepto de minimo exento", {24}))),
         negrita(linea("BASE LIQUIDABLE", {25}))}));
    h.push_back(seccion("  2.- BIENES Y DERECHOS EXENTOS    ", -1,
                        {linea("D)     Bienes y derechos exentos afectos a actividades empresariales", {26}),
                         linea("H1)   Acciones y participaciones exentas de entidades jurídicas, negociadas", {27}),
                         linea("H2)   Acciones y participaciones exentas de entidades jurídicas, no negocia.", {28})}));
    h.push_back(seccion("  3.- CUOTA INTEGRA  ", -1,
                        {linea("Base Liquidable", {29}), linea("Hasta", {30, -1, 32}),
                         linea("Resto", {31, CeldaHoja(50, "al", "%"), 33}), linea("Suma", {34}),
                         negrita(linea("CUOTA INTEGRA", {35}))}));
    h.push_back(seccion(
        "  4.- LIMITE DE CUOTA INTEGRA (únicamente para sujetos pasivos por obligación personal)  ", -1,
        {linea("Suma de bases imponibles del I.R.P.F.", {36}),
         linea("Dividendos y participaciones no integrados en la declaración del I.R.P.F.", {37}),
         linea("Parte base imponible del ahorro de ganancias/pérdidas patrimoniales", {57}),
         linea("Limite conjunto de cuotas (60%) del impuesto sobre el Patrimonio y sobre el I.R.P.F.", {38}),
         linea("Cuota integra del I.R.P.F.", {39}),
         linea("Parte cuotas íntegras IRPF correspondientes a ganancias patrimoniales", {58}),
         linea("Parte de la cuota integra del Patrimonio susceptible de limitación", {52}),
         linea("Suma de cuotas", {53}), interior(linea("Exceso", {40})),
         interior(linea("80% de la cuota íntegra del Impuesto sobre el Patrimonio", {41}))}));
    h.push_back(seccion("  5.- TOTAL CUOTA INTEGRA  ", -1, {negrita(linea("Total", {42}))}));
    h.push_back(seccion("  6.- DEDUCCION POR IMPUESTOS SATISFECHOS EN EL EXTRANJERO  ", -1,
                        {linea("Tipo medio efectivo de gravamen", {51}),
                         interior(linea("Impuestos efectivamente satisfechos en el extranjero", {43})),
                         interior(linea("Parte de la base liquidable gravada en el extranjero", {44})),
                         negrita(linea("IMPORTE DE LA DEDUCCION", {45}))}));
    h.push_back(seccion("  7.- BONIFICACION DE LA CUOTA EN CEUTA Y MELILLA  ", -1,
                        {interior(linea("Valor neto correspondiente a los bienes y derechos en Ceuta y Melilla", {46})),
                         interior(linea("Parte de la cuota que corresponde a dichos bienes y derechos", {47})),
                         negrita(linea("BONIFICACION", {48}))}));
    h.push_back(seccion("  8.- DEDUCCIONES Y BONIFICACIONES AUTONÓMICAS  ", -1, {negrita(linea("BONIFICACION", {54}))}));
    h.push_back(seccion("  9.- CUOTA A INGRESAR  ", -1, {}, {}, 55));
    h.push_back(seccion(
        "  10.- REGULARIZACIÓN MEDIANTE DECLARACIÓN COMPLEMENTARIA    ", -1,
        {interior(linea("Cuotas a ingresar de anteriores autoliquidaciones del ejercicio", {56})),
         linea("Diferencia a ingresar como resultado de la declaración complementaria", {49})}));
    return h;
}

}  // namespace

QString TextoCelda(Moneda importe) { return importe.esCero() ? QString() : formatearImporte(importe, 2, true); }

QString TextoCeldaPatrimonio(int valor, Moneda importe) {
    if (valor == 50) return formatearImporte(importe, 2, false);
    if (valor == 51) return importe.esCero() ? QStringLiteral(",") : formatearImporte(importe, 2, false);
    return TextoCelda(importe);
}

const std::vector<SeccionHoja>& HojaRenta() {
    static const std::vector<SeccionHoja> h = crearHojaRenta();
    return h;
}

const std::vector<SeccionHoja>& HojaPatrimonio() {
    static const std::vector<SeccionHoja> h = crearHojaPatrimonio();
    return h;
}

const std::vector<int>& ValoresOcultosRenta() {
    static const std::vector<int> v = {33, 99, 103};
    return v;
}

const std::vector<FilaComparacion>& FilasComparacion() {
    static const std::vector<FilaComparacion> f = {
        {t("Trabajo"), false},
        {t("Mobiliario"), false},
        {t("Inmobiliario"), false},
        {t("Resto de rendimientos"), false},
        {t("Actividades"), false},
        {t("Ganancias y pérdidas"), false},
        {t("Saldo Rendimientos"), true},
        {t("Mobiliario (base del ahorro)"), false},
        {t("Ganancias y pérdidas (base del ahorro)"), false},
        {t("Mínimo personal y familiar"), false},
        {t("Reducciones de la base"), false},
        {t("Base liquidable general"), false},
        {t("Base liquidable de ahorro"), false},
        {t("Cuota"), false},
        {t("Deducciones"), false},
        {t("Deducciones autonómicas"), false},
        {t("Cuota autoliquidación"), false},
        {t("Pagos a cuenta"), false},
        {t("Maternidad, discapacidad, familia num."), false},
        // The result (box 98), as the sheet names it, after the cuota
        // diferencial (box 11) less the family deductions of the line above.
        {t("RESULTADO DE LA DECLARACIÓN"), true},
    };
    return f;
}

const QStringList& TitulosResumen() {
    static const QStringList l = {t("Trabajo"),
                                  t("Inmobiliario"),
                                  t("Resto Rdtos."),
                                  t("Actividades"),
                                  t("Saldo Rendimientos"),
                                  t("Mobiliario (B.Ahorro)"),
                                  t("Ganancias y Pérdidas"),
                                  t("Mínimo Per. y Familiar"),
                                  t("Reducciones Base"),
                                  t("B. Liquidable General"),
                                  t("B. Liquidable Ahorro"),
                                  t("Cuota"),
                                  t("Deducciones"),
                                  t("Deduc. Autonómicas"),
                                  t("Cuota Autoliquidación"),
                                  t("Pagos a Cuenta"),
                                  t("RESULTADO DE LA DECLARACIÓN")};
    return l;
}

std::optional<int> PantallaDeApartado(int apartado) {
    switch (apartado) {
    case 0: return 1;            // employment income
    case 1: case 11: return 2;   // real estate
    case 2: return 3;            // movable capital
    case 4: return 7;            // imputed income, transparency
    case 5: case 8: return 8;    // capital gains
    case 6: return 0;            // family unit
    case 7: return 9;            // base reductions
    case 9: return 10;           // quota deductions
    case 10: return 11;          // regional deductions
    case 14: return 12;          // other wealth data
    case 15: return 3;           // movable capital
    case 16: return 2;           // real estate
    case 30: return 4;           // activities in direct estimation
    case 31: return 5;           // activities in modules
    case 32: return 6;           // agrarian activities
    default: return std::nullopt;
    }
}

QStringList TitulosApartados() {
    QStringList l;
    for (int a = 0; a <= 10; ++a)
        for (const SeccionHoja& s : HojaRenta())
            if (s.apartado == a) l << s.titulo;
    return l;
}

QStringList TitulosActividades() {
    return {t("Empresarial Directa"), t("Módulos Empresariales"), t("Agrícolas - Ganaderas")};
}

QString AyudaApartado(int apartado) {
    switch (apartado) {
    case 14: return t(" Modificar Otros Datos del Patrimonio");
    case 15: return t(" Modificar Capital Mobiliario");
    case 16: return t(" Modificar Capital Inmobiliario");
    default: return t(" Modificar los Datos ");
    }
}

}  // namespace vex::resultados
