// The sections of the modelo 100 document: pages repeated for the sheet
// lines of the calculation, the groups that open on their first page
// written, the regional pages, the joint return's activities by holder,
// the person blocks of pages 2 and 3 and the closing page.
#include "Documento100Prueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::prueba {

namespace {

// The lines of `xml` from the one holding `desde` to the one holding
// `hasta`, each without its tabs.
QStringList tramo(const QString& xml, const QString& desde, const QString& hasta) {
    QStringList r;
    bool dentro = false;
    for (QString l : xml.split(QStringLiteral("\r\n"))) {
        l.remove(u'\t');
        if (l.contains(desde)) dentro = true;
        if (dentro) r << l;
        if (dentro && l.contains(hasta)) break;
    }
    return r;
}

// A joint return with a living spouse: the joint boxes and the declarant's
// and spouse's returns.
calc::ResultadoCodigo conConyuge(Documento100& d, const Casillas& conjunta) {
    d.conyuge(QStringLiteral("33333333P"));
    const Casillas individual = Documento100::casillasEmpleado(1);
    d.resultado(QStringLiteral("  "), {{QStringLiteral("Cantidad"), conjunta},
                                       {QStringLiteral("Cantidad2"), individual},
                                       {QStringLiteral("Cantidad3"), individual}});
    calc::ResultadoCodigo r = Documento100::calculo();
    r.contexto.ConyugeVivo = true;
    r.contexto.ConyugeInformado = true;
    return r;
}

// Page 13 with three sheet lines is visited four times: the return's own
// property first, then one per line, each in the next slot of the group;
// the return's boxes come back for the pages after it.
TEST(Secciones100, PaginaRepetidaPorCadaHoja) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t<Inmueble>\r\n\t\t\t\t<VALOR>#VALOR#</VALOR>\r\n\t\t\t</Inmueble>\r\n"));
    d.disenoCon({{13, {importe100(2340, QStringLiteral("VALOR"))}}});
    const qint64 trabajo = d.empleado();
    Casillas c = Documento100::casillasEmpleado(trabajo);
    c[2331] = Moneda(1);  // properties declared
    c[1104] = Moneda(3);  // sheet lines of page 13
    c[2340] = Moneda(100);
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), c}});
    for (int n = 1; n <= 3; ++n) d.hoja(QStringLiteral("A "), 13, n, {{2331, Moneda(1)}, {2340, Moneda(100 * (n + 1))}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_EQ(tramo(s.xml, QStringLiteral("<Inmuebles>"), QStringLiteral("</Inmuebles>")),
              QStringList({"<Inmuebles>", "<Inmueble>", "<VALOR>100.00</VALOR>", "</Inmueble>", "<Inmueble>",
                           "<VALOR>200.00</VALOR>", "</Inmueble>", "<Inmueble>", "<VALOR>300.00</VALOR>", "</Inmueble>",
                           "<Inmueble>", "<VALOR>400.00</VALOR>", "</Inmueble>", "</Inmuebles>"}));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("BLGGRAV")), QStringLiteral("25500.00"));
}

// The special regimes (pages 17 to 21) open on their first page written;
// "<REAtRentas>" belongs to page 17 alone.
TEST(Secciones100, RegimenesEspecialesDesdeLaPagina19) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t\t\t<ENTIDADTFI>\r\n\t\t\t\t\t\t<NIFTFI>#NIFTFI#</NIFTFI>\r\n\t\t\t\t\t</ENTIDADTFI>\r\n"));
    d.disenoCon({{17, {importe100(380, QStringLiteral("IMPAR"))}}, {19, {importe100(1420, QStringLiteral("NIFTFI"))}}});
    const qint64 trabajo = d.empleado();
    Casillas c = Documento100::casillasEmpleado(trabajo);
    c[1419] = Moneda(1);
    c[1420] = Moneda(55);
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), c}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_EQ(tramo(s.xml, QStringLiteral("<RegimenesEspeciales>"), QStringLiteral("</RegimenesEspeciales>")),
              QStringList({"<RegimenesEspeciales>", "<RETrFiscalInter>", "<ENTIDADTFI>", "<NIFTFI>55.00</NIFTFI>",
                           "</ENTIDADTFI>", "</RETrFiscalInter>", "</RegimenesEspeciales>"}));
}

// Page 124 carries Catalonia's deductions when its boxes say so, and always
// on a joint return of community 09.
TEST(Secciones100, DeduccionAutonomicaDeLaComunidad) {
    const struct {
        const char* tributacion;
        const char* comunidad;
        double caja1145;
        bool escrita;
        const char* por;
    } casos[] = {
        {"C-Conjunta", "09", 0, true, "joint taxation of community 09"},
        {"I-Individual", "09", 0, false, "individual taxation, box 1145 at 0"},
        {"I-Individual", "09", 75, true, "box 1145 holds a deduction"},
        {"C-Conjunta", "12", 0, false, "joint taxation of another community"},
    };
    for (const auto& c : casos) {
        Documento100 d;
        d.esqueleto(QStringLiteral("\t\t\t\t<Catalunya>\r\n\t\t\t\t\t<CT1>#1145#</CT1>\r\n\t\t\t\t</Catalunya>\r\n"));
        Linea100 ct1 = importe100(1145);
        ct1.marca = QStringLiteral("1");  // written even at 0
        d.disenoCon({{124, {ct1}}});
        const qint64 trabajo = d.empleado({{QStringLiteral("TributacionIRPF"), QString::fromLatin1(c.tributacion)},
                                           {QStringLiteral("ComunidadAutonoma"), QString::fromLatin1(c.comunidad)}});
        Casillas casillas = Documento100::casillasEmpleado(trabajo);
        casillas[1145] = Moneda(c.caja1145);
        d.resultado(QStringLiteral("  "), {{QStringLiteral("Cantidad"), casillas}});
        const Documento100::Salida s = d.generar(Documento100::calculo());
        ASSERT_TRUE(s.r.problemas.isEmpty()) << c.por << ": " << s.r.problemas.join(u'\n').toStdString();
        const QStringList esperado = {"<DeduccionAutonomica>", "<Catalunya>",
                                      c.caja1145 > 0 ? QStringLiteral("<CT1>75.00</CT1>") : QStringLiteral("<CT1>0</CT1>"),
                                      "</Catalunya>", "</DeduccionAutonomica>"};
        EXPECT_EQ(tramo(s.xml, QStringLiteral("<DeduccionAutonomica>"), QStringLiteral("</DeduccionAutonomica>")),
                  c.escrita ? esperado : QStringList())
            << c.por;
    }
}

// Page 190: the payment and refund data unless the refund is waived (box
// 562, the compensation of box 1101 aside); the root's closer always.
TEST(Secciones100, PaginaDeIngresoODevolucion) {
    const struct {
        double caja562, caja1101;
        bool datos;
    } casos[] = {{0, 0, true}, {50, 0, false}};
    for (const auto& c : casos) {
        Documento100 d;
        d.esqueleto(QStringLiteral("\t<DatosIngresoDevolucion>\r\n\t\t<TIPO>#TIPO#</TIPO>\r\n\t</DatosIngresoDevolucion>\r\n"));
        d.disenoCon({{190, {importe100(98, QStringLiteral("TIPO"))}}});
        const qint64 trabajo = d.empleado();
        Casillas casillas = Documento100::casillasEmpleado(trabajo);
        casillas[562] = Moneda(c.caja562);
        casillas[1101] = Moneda(c.caja1101);
        d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), casillas}});
        const Documento100::Salida s = d.generar(Documento100::calculo());
        ASSERT_FALSE(s.bytes.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
        EXPECT_EQ(s.xml.contains(QStringLiteral("<TIPO>-420.75</TIPO>")), c.datos) << c.caja562 << " " << c.caja1101;
        EXPECT_TRUE(s.bytes.endsWith("\t</DatosEconomicos>\r\n" + QByteArray(c.datos ? "\t<DatosIngresoDevolucion>\r\n\t\t<TIPO>-420.75</TIPO>\r\n\t</DatosIngresoDevolucion>\r\n" : "") + "</Declaracion>\r\n"))
            << c.caja562 << " " << c.caja1101;
    }
}

// On the joint return's blocks each activity goes to its holder's block:
// the declarant's (holder box 260 = 1) from the return's own boxes, the
// spouse's (260 = 2) from a sheet line that the declarant's block passes over.
TEST(Secciones100, ActividadesDelTitularDeCadaBloque) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t\t<ActividadEstDirecta>\r\n\t\t\t\t\t<RDTO>#RDTO#</RDTO>\r\n\t\t\t\t</ActividadEstDirecta>\r\n"));
    d.disenoCon({{14, {importe100(270, QStringLiteral("RDTO"))}}});
    d.empleado({{QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")}});
    Casillas conjunta = Documento100::casillasEmpleado(1);
    conjunta[260] = Moneda(1);   // the declarant's activity
    conjunta[270] = Moneda(111);
    conjunta[1102] = Moneda(1);  // one more activity in the sheet
    const calc::ResultadoCodigo r = conConyuge(d, conjunta);
    d.hoja(QStringLiteral("  "), 14, 1, {{260, Moneda(2)}, {270, Moneda(222)}});
    const Documento100::Salida s = d.generar(r);
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    const QStringList declarante = tramo(s.xml, QStringLiteral("titular=\"2\""), QStringLiteral("</TomaDatosAmpliada>"));
    const QStringList conyuge = tramo(s.xml, QStringLiteral("titular=\"3\""), QStringLiteral("</TomaDatosAmpliada>"));
    EXPECT_TRUE(declarante.contains(QStringLiteral("<RDTO>111.00</RDTO>"))) << declarante.join(u'\n').toStdString();
    EXPECT_FALSE(declarante.contains(QStringLiteral("<RDTO>222.00</RDTO>")));
    EXPECT_TRUE(conyuge.contains(QStringLiteral("<RDTO>222.00</RDTO>"))) << conyuge.join(u'\n').toStdString();
    EXPECT_FALSE(conyuge.contains(QStringLiteral("<RDTO>111.00</RDTO>")));
    EXPECT_EQ(s.xml.count(QStringLiteral("<RegEstimaDirecta>")), 2);
}

// Pages 2 and 3: the spouse's element (its non-resident mark only when box
// 1110 has one) and the children's group opened at the line of box 141.
TEST(Secciones100, ConyugeEHijos) {
    const char* esqueleto =
        "\t\t<Conyuge NORESIDENTE=\"#1110#\">\r\n\t\t\t<DPNIF_C>#DPNIF_C#</DPNIF_C>\r\n\t\t</Conyuge>\r\n"
        "\t\t\t<Hijo>\r\n\t\t\t\t<PRIMERO>#0141#</PRIMERO>\r\n\t\t\t\t<SEGUNDO>#0142#</SEGUNDO>\r\n\t\t\t</Hijo>\r\n";
    const struct {
        double caja1110;
        const char* conyuge;
    } casos[] = {{0, "<Conyuge>"}, {1, "<Conyuge NORESIDENTE=\"1\">"}};
    for (const auto& c : casos) {
        Documento100 d;
        d.esqueleto(QString::fromLatin1(esqueleto));
        // The spouse's NIF from the partner's row; the counts as whole numbers.
        d.disenoCon({{2, {Linea100{.tabla = 1, .letra = QStringLiteral("A"), .campo = QStringLiteral("Nif"), .longitud = 9,
                              .etiqueta = QStringLiteral("DPNIF_C")},
                          Linea100{.letra = QStringLiteral("N"), .casilla = 1110}}},
                     {3, {Linea100{.letra = QStringLiteral("N"), .casilla = 141},
                          Linea100{.slot = 2, .letra = QStringLiteral("N"), .casilla = 142}}}});
        d.empleado({{QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")}});
        Casillas conjunta = Documento100::casillasEmpleado(1);
        conjunta[1110] = Moneda(c.caja1110);
        conjunta[141] = Moneda(1);
        conjunta[142] = Moneda(2);
        const Documento100::Salida s = d.generar(conConyuge(d, conjunta));
        ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
        EXPECT_EQ(tramo(s.xml, QStringLiteral("<Conyuge"), QStringLiteral("</Hijos>")),
                  QStringList({QString::fromLatin1(c.conyuge), "<DPNIF_C>33333333P</DPNIF_C>", "</Conyuge>",
                               "<Hijos PH18=\"NO\">", "<Hijo>", "<PRIMERO>1</PRIMERO>", "</Hijo>", "<Hijo>",
                               "<SEGUNDO>2</SEGUNDO>", "</Hijo>", "</Hijos>"}));
    }
    // Without a living spouse page 2 is not visited.
    Documento100 d;
    d.esqueleto(QString::fromLatin1(esqueleto));
    d.disenoCon({{2, {importe100(1110)}}});
    const qint64 trabajo = d.empleado();
    Casillas c = Documento100::casillasEmpleado(trabajo);
    c[1110] = Moneda(1);
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), c}});
    EXPECT_FALSE(d.generar(Documento100::calculo()).xml.contains(QStringLiteral("Conyuge")));
}

}  // namespace

}  // namespace vex::prueba
