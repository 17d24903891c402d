// The fields of the modelo 100 document: the element writer's B-codes,
// zero and empty rules and placeholders, and the special codes, each case a
// layout line (on page 64 unless said) whose element the document shows.
#include "Documento100Prueba.h"
#include "filing/DisenoImpreso.h"
#include "filing/modelo100/Modelo100Int.h"

#include <QRegularExpression>

#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::prueba {

namespace {

// Page 64's template: one element per value a case looks at; the months of
// E028 (#mmD#) and of E075 (#EXCEmm#).
QString plantillaCampos() {
    QString t = QStringLiteral("\t\t\t\t\t<Gravamenes>\r\n");
    const auto elemento = [&](const QString& nombre, const QString& marcador) {
        t += QStringLiteral("\t\t\t\t\t\t<%1>%2</%1>\r\n").arg(nombre, marcador);
    };
    elemento(QStringLiteral("V"), QStringLiteral("#V#"));
    elemento(QStringLiteral("W"), QStringLiteral("#0027#"));
    elemento(QStringLiteral("TIPO7"), QStringLiteral("#TIPO7#"));
    elemento(QStringLiteral("COTIZADEC"), QStringLiteral("#COTIZADEC#"));
    elemento(QStringLiteral("ABONO"), QStringLiteral("#0630#"));
    for (int m = 1; m <= 12; ++m) {
        const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        elemento(QStringLiteral("M") + mm, u'#' + mm + QStringLiteral("D#"));
        elemento(QStringLiteral("E") + mm, QStringLiteral("#EXCE") + mm + u'#');
    }
    t += QStringLiteral("\t\t\t\t\t</Gravamenes>\r\n");
    // The items of pages 24 and 25.
    for (const char* grupo : {"Fondo", "EntidadAccion"})
        t += QStringLiteral("\t\t\t\t<%1>\r\n\t\t\t\t\t<ANO>#ANO#</ANO>\r\n\t\t\t\t</%1>\r\n").arg(QLatin1String(grupo));
    return t;
}

// The value line of page 64 (element "V").
Linea100 campo(Linea100 l) {
    if (l.etiqueta.isEmpty() && l.casilla != 27) l.etiqueta = QStringLiteral("V");
    return l;
}

struct CasoCampo {
    const char* por;
    std::map<int, std::vector<Linea100>> paginas;  // page 64 unless said
    Casillas casillas;
    std::function<void(Documento100&, qint64 trabajo)> datos;
    std::vector<std::pair<const char*, const char*>> esperados;  // element, value ("" absent)
};

// Every element of page 64's template that a case does not name is absent.
void comprobar(const CasoCampo& c) {
    Documento100 d;
    d.esqueleto(plantillaCampos());
    d.disenoCon(c.paginas);
    const qint64 trabajo = d.empleado();
    if (c.datos) c.datos(d, trabajo);
    Casillas casillas = Documento100::casillasEmpleado(trabajo);
    for (const auto& [k, v] : c.casillas) casillas[k] = v;
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), casillas}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << c.por << ": " << s.r.problemas.join(u'\n').toStdString();
    for (const auto& [elemento, valor] : c.esperados) {
        const QString e = QString::fromLatin1(elemento);
        const QString v = QString::fromUtf8(valor);
        if (v.isEmpty())
            EXPECT_FALSE(s.xml.contains(u'<' + e + u'>')) << c.por << ": " << elemento;
        else
            EXPECT_EQ(valor100(s.xml, e), v) << c.por << ": " << elemento;
    }
    EXPECT_FALSE(s.xml.contains(u'#')) << c.por;
}

void fechaNacimiento(Documento100& d, const char* fecha) {
    d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"FechaNacimiento\" = ?"), {QString::fromLatin1(fecha)});
}

TEST(Campos100, CodigosB) {
    // The taxpayer's birth date through E021 (letter X), then B022.
    const Linea100 dias{.codigo = QStringLiteral("E021"), .letra = QStringLiteral("X"),
                        .campo = QStringLiteral("FechaNacimiento"), .codigoB = QStringLiteral("B022")};
    const Linea100 estado{.codigo = QStringLiteral("E023"), .letra = QStringLiteral("A"),
                          .campo = QStringLiteral("EstadoCivil"), .longitud = 1, .codigoB = QStringLiteral("B001")};
    Linea100 cero = importe100(600, QStringLiteral("V"));
    Linea100 ceroMarcado = cero;
    ceroMarcado.marca = QStringLiteral("1");
    const std::vector<CasoCampo> casos = {
        {"B022: 31/12/2024 is the last day of the year", {{64, {campo(dias)}}}, {},
         [](Documento100& d, qint64) { fechaNacimiento(d, "2024-12-31"); }, {{"V", "1"}}},
        {"B022: 01/01/2024 leaves the whole year (2024 has 366 days)", {{64, {campo(dias)}}}, {},
         [](Documento100& d, qint64) { fechaNacimiento(d, "2024-01-01"); }, {{"V", "366"}}},
        // An empty column (the payer's Reduccion) reads as single.
        {"B001 of an empty civil status",
         {{64, {campo({.tabla = 14, .letra = QStringLiteral("A"), .campo = QStringLiteral("Reduccion"), .longitud = 1,
                       .codigoB = QStringLiteral("B001")})}}},
         {}, nullptr, {{"V", "1"}}},
        {"B001 of D-Divorciado", {{64, {campo(estado)}}}, {},
         [](Documento100& d, qint64) {
             d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"EstadoCivil\" = 'D-Divorciado'"));
         },
         {{"V", "4"}}},
        {"a line without element name fills the box's placeholder #0027#", {{64, {importe100(27)}}},
         {{27, Moneda(12.5)}}, nullptr, {{"W", "12.50"}}},
        {"an empty second surname is not written, and its element goes",
         {{64, {campo({.letra = QStringLiteral("A"), .campo = QStringLiteral("Apellido2"), .longitud = 20})}}},
         {},
         [](Documento100& d, qint64) {
             d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"Apellido2\" = NULL"));
         },
         {{"V", ""}}},
        {"a zero amount leaves its element out", {{64, {cero}}}, {}, nullptr, {{"V", ""}}},
        {"... unless the line's mark keeps it", {{64, {ceroMarcado}}}, {}, nullptr, {{"V", "0"}}},
    };
    for (const CasoCampo& c : casos) comprobar(c);
}

TEST(Campos100, CodigosEspeciales) {
    const Linea100 epigrafe{.codigo = QStringLiteral("E026"), .letra = QStringLiteral("A"), .casilla = 422, .longitud = 4};
    const auto epi = [](const char* valor, const char* esperado) {
        return CasoCampo{"E008 Epi",
                    {{64, {campo({.tabla = 6, .codigo = QStringLiteral("E008"), .letra = QStringLiteral("A"), .casilla = 300,
                                  .campo = QStringLiteral("Epigrafe"), .comparar = QStringLiteral("Epi"), .longitud = 3})}}},
                    {{300, Moneda(1)}},
                    [valor](Documento100& d, qint64) {
                        Documento100::fila(d.aplicacion, QStringLiteral("Actividades Directas"),
                                           {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                            {QStringLiteral("Epigrafe"), QString::fromLatin1(valor)}});
                    },
                    {{"V", esperado}}};
    };
    const auto tipo7 = [](const char* por, bool fila, const char* esperado) {
        return CasoCampo{por,
                    {{64, {Linea100{.tabla = 9, .codigo = QStringLiteral("E068"), .letra = QStringLiteral("A"),
                                    .casilla = 300, .longitud = 1, .etiqueta = QStringLiteral("TIPO7")}}}},
                    {{300, Moneda(1)}, {1010, Moneda(7)}},
                    [fila](Documento100& d, qint64) {
                        if (fila)
                            Documento100::fila(d.aplicacion, QStringLiteral("Ganancias Patrimoniales"),
                                               {{QStringLiteral("Codigo"), QStringLiteral("E1")}});
                    },
                    {{"TIPO7", esperado}}};
    };
    // E082: box 1213 as far as 84 - 85 - 1230 - 498 reaches (here 84 less
    // 85: 1000 - 400 = 600), never below 0.
    const auto hastaCuota = [](const char* por, double c1213, double c85, const char* esperado) {
        return CasoCampo{por,
                         {{64, {campo({.codigo = QStringLiteral("E082"), .letra = QStringLiteral("N"), .casilla = 1213,
                                       .longitud = 13, .codigoB = QStringLiteral("84-85-1230-498")})}}},
                         {{1213, Moneda(c1213)}, {84, Moneda(1000)}, {85, Moneda(c85)}, {1230, Moneda()}, {498, Moneda()}},
                         nullptr,
                         {{"V", esperado}}};
    };
    const auto resultado = [](int selector) {
        return campo({.codigo = QStringLiteral("E015"), .letra = QStringLiteral("N"), .casilla = selector, .longitud = 13});
    };
    const std::vector<CasoCampo> casos = {
        {"E026: 422 as it is when the box two below holds 5", {{64, {campo(epigrafe)}}},
         {{422, Moneda(422)}, {420, Moneda(5)}}, nullptr, {{"V", "422"}}},
        {"E026: else with a 0 in front", {{64, {campo(epigrafe)}}}, {{422, Moneda(422)}, {420, Moneda(4)}}, nullptr,
         {{"V", "0422"}}},
        epi("4531", "453"),
        epi("72", "072"),
        epi("0", "---"),
        hastaCuota("E082 within the quota left: the box whole", 250.5, 400, "250.50"),
        hastaCuota("E082 beyond it: the quota left", 900, 400, "600.00"),
        hastaCuota("E082 with nothing left: nothing, and the element goes", 900, 1000, ""),
        {"E009 with the box at 7: no holder, the element goes",
         {{64, {campo({.codigo = QStringLiteral("E009"), .letra = QStringLiteral("A"), .casilla = 300, .longitud = 10})}}},
         {{300, Moneda(7)}}, nullptr, {{"V", ""}}},
        {"E018 of box 90 negative, refund waived (253 = 3)",
         {{64, {campo({.codigo = QStringLiteral("E018"), .letra = QStringLiteral("A"), .casilla = 90, .longitud = 1})}}},
         {{90, Moneda(-10)}, {253, Moneda(3)}}, nullptr, {{"V", "R"}}},
        {"E016: box 3 of box 2399 marks 1, not SI",
         {{64, {campo({.codigo = QStringLiteral("E016"), .letra = QStringLiteral("A"), .casilla = 2399, .casilla2 = 3,
                       .comparar = QStringLiteral("X"), .longitud = 2})}}},
         {{2399, Moneda(3)}}, nullptr, {{"V", "1"}}},
        {"E058: the account from its boxes",
         {{64, {campo({.codigo = QStringLiteral("E058"), .letra = QStringLiteral("A"), .casilla = 1792, .longitud = 24})}}},
         {{1792, Moneda(21)}, {1793, Moneda(49)}, {1794, Moneda(1500)}, {1795, Moneda(24)}, {1796, Moneda(1234567890)}},
         nullptr, {{"V", "ES2100491500241234567890"}}},
        {"E015, selector 9: the refund of box 171", {{64, {resultado(9)}}}, {{171, Moneda(-350.25)}}, nullptr,
         {{"V", "350.25"}}},
        {"E030 with equal boxes writes nothing, and the element goes",
         {{64, {campo({.codigo = QStringLiteral("E030"), .letra = QStringLiteral("N"), .casilla = 601, .casilla2 = 602,
                       .longitud = 13})}}},
         {{601, Moneda(5)}, {602, Moneda(5)}}, nullptr, {{"V", ""}}},
        {"E007 of a lone comma writes nothing, and the element goes",
         {{64, {campo({.codigo = QStringLiteral("E007"), .letra = QStringLiteral("A"), .campo = QStringLiteral("Nombre"),
                       .longitud = 20})}}},
         {},
         [](Documento100& d, qint64) { d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"Nombre\" = ','")); },
         {{"V", ""}}},
        {"bbbb writes nothing", {{64, {campo({.codigo = QStringLiteral("bbbb"), .letra = QStringLiteral("A")})}}}, {},
         nullptr, {{"V", ""}}},
        tipo7("E068 of kind 7 whose gain row is missing: nothing written, the element goes", false, ""),
        tipo7("E068 of kind 7 with its gain row", true, "1"),
    };
    for (const CasoCampo& c : casos) comprobar(c);
}

// Each special code that works out an amount files it as the agency's schema
// writes a decimal (Renta2024.xsd: a point before at most two decimals) and
// as the boxes give it, cents and sign kept: the element writer formats the
// value once, so a code that handed it over already formatted ("9493.09")
// had its point read as the thousands' and filed 949309. Each case a line of
// the columns the installed layout gives the element named (100_Mat), its
// boxes with cents, and the value worked out from the code's rule.
TEST(Campos100, ImportesConCentimos) {
    const auto linea = [](const char* codigo, const char* letra, int casilla, int casilla2 = 0, const char* codigoB = "") {
        return campo({.codigo = QString::fromLatin1(codigo), .letra = QString::fromLatin1(letra), .casilla = casilla,
                      .casilla2 = casilla2, .longitud = 13, .codigoB = QString::fromLatin1(codigoB)});
    };
    const auto caso = [](const char* por, Linea100 l, Casillas casillas, const char* esperado,
                         const char* elemento = "V") {
        return CasoCampo{por, {{64, {l}}}, std::move(casillas), nullptr, {{elemento, esperado}}};
    };
    const std::vector<CasoCampo> casos = {
        // E074, the rest of the spouses' compensation ([0695]) beside its
        // [0693] or [0694], and the regularisation's result beside box 562.
        caso("E074 TCPP112: 9493.09 to pay", linea("E074", "N", 1535, 0, "1534"),
             {{1535, Moneda(9493.09)}, {1534, Moneda(506.91)}}, "9493.09"),
        caso("E074 TCNN112: -5506.91 to refund", linea("E074", "N", 1289, 0, "1288"),
             {{1289, Moneda(-5506.91)}, {1288, Moneda(493.09)}}, "-5506.91"),
        caso("E074 TCNN112: nothing left, 0 kept beside 1500.27 renounced", linea("E074", "N", 1289, 0, "1288"),
             {{1288, Moneda(1500.27)}}, "0"),
        caso("E074 REAUTORE: -489.07", linea("E074", "N", 171, 0, "562"), {{171, Moneda(-489.07)}, {562, Moneda(1)}},
             "-489.07"),
        // E076: the box of column 9 when both hold more than 0.
        caso("E076: 1234.56", linea("E076", "N", 600, 601), {{600, Moneda(1)}, {601, Moneda(1234.56)}}, "1234.56"),
        // E027: the sum of the two boxes (CEXGE1 52 + 58; F1EH 371 + 372, of
        // a negative type); with the letter D the sum times 100 (TME, the
        // average rate 174 + 1131).
        caso("E027 CEXGE1: 1234.56 + 0.07", linea("E027", "N", 52, 58), {{52, Moneda(1234.56)}, {58, Moneda(0.07)}},
             "1234.63"),
        caso("E027 F1EH: -1234.56 + 0.01", linea("E027", "N", 371, 372), {{371, Moneda(-1234.56)}, {372, Moneda(0.01)}},
             "-1234.55"),
        caso("E027 TME: (0.1234 + 0.0001) x 100", linea("E027", "D", 174, 1131),
             {{174, Moneda(0.1234)}, {1131, Moneda(0.0001)}}, "12.35"),
        // E030: the box of column 9 less that of column 5.
        caso("E030: -1234.51 - 5.00", linea("E030", "N", 601, 602), {{601, Moneda(5)}, {602, Moneda(-1234.51)}},
             "-1239.51"),
        // E033: the box of column 9, else that of column 5.
        caso("E033: -0.07", linea("E033", "N", 601, 602), {{601, Moneda(3)}, {602, Moneda(-0.07)}}, "-0.07"),
        // E080: the boxes of column 14 with their signs (B2RN 12 + 108; B2GD
        // 1626 - 12 - 108).
        caso("E080 B2RN: -1000.50 + 0.25", linea("E080", "N", 0, 198, "12+108"),
             {{12, Moneda(-1000.5)}, {108, Moneda(0.25)}}, "-1000.25"),
        caso("E080 B2GD: 1000.50 - 0.25 - 2000.00", linea("E080", "N", 0, 198, "1626-12-108"),
             {{1626, Moneda(1000.5)}, {12, Moneda(0.25)}, {108, Moneda(2000)}}, "-999.75"),
        // E015: what is paid (box 90, its first instalment 251, the second
        // 172) and refunded (minus box 171).
        caso("E015 ING_IMPORTE: 1234.57", linea("E015", "N", 3), {{90, Moneda(1234.57)}}, "1234.57"),
        caso("E015 ING_IMPORTE_PF1: 740.74", linea("E015", "N", 4),
             {{90, Moneda(1234.57)}, {160, Moneda(1)}, {251, Moneda(740.74)}, {172, Moneda(493.83)}}, "740.74"),
        caso("E015 ING_IMPORTE_PF2: 493.83", linea("E015", "N", 5),
             {{90, Moneda(1234.57)}, {160, Moneda(1)}, {251, Moneda(740.74)}, {172, Moneda(493.83)}}, "493.83"),
        caso("E015 DEV_IMPORTE: 1488.62", linea("E015", "N", 9), {{90, Moneda(-1488.62)}, {99, Moneda(1488.62)}},
             "1488.62"),
        // E073: box 630 straight into its placeholder.
        caso("E073: 1234.56", linea("E073", "N", 630), {{630, Moneda(1234.56)}}, "1234.56", "ABONO"),
    };
    for (const CasoCampo& c : casos) comprobar(c);
}

// Every special code of the layout the program ships has its action in the
// writer's one table: a code missing there would leave its element out of
// every document without a word. E080 (boxes added with their signs), E081
// (the NIF of a person with a disability) and E082 (a box within such a
// sum) are the latest the layout uses.
TEST(Campos100, CodigosDelDisenoInstaladoEnLaTabla) {
    using namespace presentacion;
    const QString ruta = qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/") +
                         QString::fromLatin1(FicheroDiseno100);
    DisenoImpreso diseno;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(ruta, PaginasDiseno100, Modelo::Renta100, diseno, &error)) << error.toStdString();
    std::map<QString, int> usados;  // each code and the first page using it
    for (int p = 1; p <= diseno.paginas(); ++p)
        for (const LineaDiseno& l : diseno.pagina(p))
            // "C+-" is the ordinary line with its letter turned round, no code of the table.
            if (!l.CodigoEspecial.isEmpty() && l.CodigoEspecial != u"C+-") usados.emplace(l.CodigoEspecial, p);
    for (const char* nuevo : {"E080", "E081", "E082"}) EXPECT_TRUE(usados.contains(QString::fromLatin1(nuevo))) << nuevo;
    const std::map<QString, m100::AccionCodigo>& tabla = m100::TablaCodigosEspeciales();
    for (const auto& [codigo, pagina] : usados)
        EXPECT_TRUE(tabla.contains(codigo)) << codigo.toStdString() << ", página " << pagina;
}

// E061: each payer's row; the work deduction of box 3340 is taken whole by
// the first payer it fits in (rows of 80 and 150, a deduction of 100: 80
// as it is, 150 - 100 = 50).
TEST(Campos100, PagadoresDeTrabajo) {
    Linea100 primero{.slot = 2, .tabla = 14, .codigo = QStringLiteral("E061"), .letra = QStringLiteral("N"), .casilla = 1,
                     .campo = QStringLiteral("Ingresos"), .casilla2 = kCasillaFilaTrabajo, .longitud = 13};
    Linea100 segundo = primero;
    segundo.slot = 3;
    segundo.casilla2 = kCasillaFilaTrabajo + 1;
    Documento100 d;
    d.disenoCon({{9, {primero, segundo}}});
    const qint64 trabajo = d.empleado();
    d.aplicacion.ejecutar(QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = ?"), {cantidad(80)});
    const qint64 otro = Documento100::fila(d.aplicacion, QStringLiteral("Rendimientos Trabajo"),
                                           {{QStringLiteral("Codigo"), QStringLiteral("E1")}, {QStringLiteral("Ingresos"), cantidad(150)}});
    Casillas c = Documento100::casillasEmpleado(trabajo);
    c[kCasillaFilaTrabajo + 1] = Moneda(otro);
    c[3340] = Moneda(100);
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), c}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    QStringList idii;
    static const QRegularExpression re(QStringLiteral("<IDII>([^<]*)</IDII>"));
    for (auto it = re.globalMatch(s.xml); it.hasNext();) idii << it.next().captured(1);
    EXPECT_EQ(idii, QStringList({"80", "50"}));
    EXPECT_EQ(s.xml.count(QStringLiteral("<RdtoTrabajo>")), 1);
}

// E067: the year an asset was bought, as the codes of pages 24 and 25 give it.
TEST(Campos100, AnoDeAdquisicion) {
    const auto caso = [](int pagina, int clave, const char* fecha, const char* codigo) {
        return CasoCampo{"E067",
                    {{pagina, {Linea100{.tabla = 9, .codigo = QStringLiteral("E067"), .letra = QStringLiteral("A"),
                                        .casilla = 301, .campo = QStringLiteral("FechaAdquisicion"), .casilla2 = 302,
                                        .longitud = 3, .etiqueta = QStringLiteral("ANO")}}}},
                    {{clave, Moneda(1)}, {301, Moneda(1)}, {302, Moneda(1)}},
                    [fecha](Documento100& d, qint64) {
                        Documento100::fila(d.aplicacion, QStringLiteral("Ganancias Patrimoniales"),
                                           {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                            {QStringLiteral("FechaAdquisicion"), QString::fromLatin1(fecha)}});
                    },
                    {{"ANO", codigo}}};
    };
    // Page 24 (funds, box 1976): 1994 F1 ... 1989 F6, any other year F7;
    // page 25 (shares, box 1880): 1994 G22, 1993 G23, 1992 G24, else G25.
    for (const CasoCampo& c : {caso(24, 1976, "1988-06-01", "F7"), caso(24, 1976, "1990-02-03", "F5"),
                          caso(25, 1880, "1994-11-30", "G22"), caso(25, 1880, "1985-01-01", "G25")})
        comprobar(c);
}

// The months of the family deductions and of the contributions (E072,
// E075, E028) fill the month placeholders of their slot.
TEST(Campos100, MesesFamiliaresYCotizaciones) {
    const Linea100 cotizados{.codigo = QStringLiteral("E028"), .letra = QStringLiteral("N")};
    const Linea100 maternidad{.tabla = 2, .codigo = QStringLiteral("E072"), .letra = QStringLiteral("N"), .casilla = 400,
                              .longitud = 13};
    const auto mesesDeclarante = [](int desde, int hasta) {
        std::vector<std::pair<const char*, const char*>> e;
        static const char* const nombres[] = {"", "M01", "M02", "M03", "M04", "M05", "M06",
                                              "M07", "M08", "M09", "M10", "M11", "M12"};
        for (int m = 1; m <= 12; ++m) e.emplace_back(nombres[m], m >= desde && m <= hasta ? "100" : "");
        e.emplace_back("COTIZADEC", "");
        return e;
    };
    std::vector<std::pair<const char*, const char*>> excedentes;
    static const char* const meses[] = {"E01", "E02", "E03", "E04", "E05", "E06", "E07", "E08", "E09", "E10", "E11", "E12"};
    for (const char* m : meses) excedentes.emplace_back(m, "2");
    const std::vector<CasoCampo> casos = {
        {"E028: four months without detail mark are January to April", {{64, {cotizados}}}, {{2006, Moneda(4)}}, nullptr,
         mesesDeclarante(1, 4)},
        {"E028: the whole year", {{64, {cotizados}}}, {{2006, Moneda(12)}}, nullptr,
         {{"COTIZADEC", "1"}, {"M01", ""}, {"M12", ""}}},
        // Born in March, box 496 of 1000 pays 10 months: March to December,
        // which E028 then shows month by month (detail mark 2800).
        {"E072: the maternity months of a March birth",
         {{64, {maternidad, cotizados}}},
         {{400, Moneda(1)}, {496, Moneda(1000)}, {2006, Moneda(5)}, {2800, Moneda(1)}},
         [](Documento100& d, qint64) {
             Documento100::fila(d.aplicacion, QStringLiteral("MiembrosUF"),
                                {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                 {QStringLiteral("Parentesco"), QStringLiteral("Hijo/a")},
                                 {QStringLiteral("FechaNacimiento"), QStringLiteral("2024-03-15")},
                                 {QStringLiteral("MesesMaternidad"), cantidad(12)},
                                 {QStringLiteral("AplicaMaternidad"), QStringLiteral("D-Declarante")},
                                 {QStringLiteral("AltaSegSoc"), cantidad(1)}});
         },
         mesesDeclarante(3, 12)},
        // 1200 over 50 is 24 months to spread: all twelve, two children each.
        {"E075: children above the minimum, no large-family dates",
         {{64, {campo({.codigo = QStringLiteral("E075"), .letra = QStringLiteral("N"), .casilla = 2047})}}},
         {{2047, Moneda(1200)}, {1645, Moneda(2)}}, nullptr, excedentes},
    };
    for (const CasoCampo& c : casos) comprobar(c);
}

}  // namespace

}  // namespace vex::prueba
