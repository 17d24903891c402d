// The modelo 100 document as the writer makes it: its head and frame, the
// forms (one block, the joint return's blocks, the spouses' compensation),
// the file itself, and the documents it refuses to write.
#include "Documento100Prueba.h"

#include "filing/modelo100/Modelo100Int.h"
#include "platform/Ini.h"
#include "support/ContenidosXML.h"
#include "support/EsquemaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::prueba {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Page 64 of each block: the companion box 3 (B021) and an item the agency
// numbers through the document.
const char kGravamenes[] = "\t\t\t\t\t<Gravamenes>\r\n\t\t\t\t\t\t<COMP>#COMP#</COMP>\r\n"
                           "\t\t\t\t\t\t<G2OORDEN>99</G2OORDEN>\r\n\t\t\t\t\t</Gravamenes>\r\n";

Linea100 companera() {
    Linea100 l = importe100(3, QStringLiteral("COMP"));
    l.codigoB = QStringLiteral("B021");
    return l;
}

// The titular and nif of every TomaDatosAmpliada, in order.
QStringList personas(const QString& xml) {
    QStringList r;
    static const QRegularExpression re(QStringLiteral("<TomaDatosAmpliada codigoCA=\"\\d\\d\" titular=\"(\\d)\" nif=\"(\\w+)\">"));
    for (auto it = re.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        r << m.captured(1) + u' ' + m.captured(2);
    }
    return r;
}

// A member block of the joint return is named by its NumHijo as the
// calculation's writer stores it (calc/run/ResultadosCalculo.cpp): "H" and
// the member's digit, which is also the key of the member's own return, but
// the digit alone for the second member of a household with a living
// spouse, and "HC" would be a deceased spouse's slot: those write the
// person's boxes yet name no stored return. Anything else names no person.
TEST(Documento100, MiembroDeLaConjuntaPorSuNumHijo) {
    using calc::TitularDeclaracion;
    const struct {
        const char* numHijo;
        TitularDeclaracion titular;
        bool porClave;
    } casos[] = {
        {"H1", TitularDeclaracion::miembro(1), true},  {"H8", TitularDeclaracion::miembro(8), true},
        {"H2 ", TitularDeclaracion::miembro(2), true}, {"3", TitularDeclaracion::miembro(3), false},
        {"HC", TitularDeclaracion::conyuge(), false},
    };
    for (const auto& c : casos) {
        const presentacion::m100::TitularBloque t = presentacion::m100::TitularDeNumHijo(QString::fromLatin1(c.numHijo));
        EXPECT_EQ(t.titular, c.titular) << c.numHijo;
        EXPECT_EQ(t.porClave, c.porClave) << c.numHijo;
        EXPECT_EQ(t.declaracion().has_value(), c.porClave) << c.numHijo;
    }
    for (const char* otro : {"", "H9", "A", "D", "H", "X1"})
        EXPECT_THROW(presentacion::m100::TitularDeNumHijo(QString::fromLatin1(otro)), presentacion::m100::ErrorDocumento)
            << otro;
}

TEST(Documento100, EmpleadoDeUnBloque) {
    Documento100 d;
    const qint64 trabajo = d.empleado();
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(trabajo)}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_EQ(listados(s.r.ficheros), QStringList{QStringLiteral("E1,00000000T0")});

    // The head, byte for byte: declaration, root, the skeleton's Aux with the
    // language, the version and the company, the identification group.
    const QByteArray cabecera =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n"
        "<Declaracion modelo=\"100\" ejercicio=\"2024\" periodo=\"0A\" versionxsd=\"1.00\">\r\n"
        "\t<Aux>\r\n\t\t<Idioma>E</Idioma>\r\n\t\t<VERSION>1.00</VERSION>\r\n\t\t<NIF_EEDD>B00000000</NIF_EEDD>\r\n\t</Aux>\r\n"
        "\t<DatosIdentificativos>\r\n\t\t<Declarante>\r\n\t\t\t<DPNIF_D>00000000T</DPNIF_D>\r\n";
    EXPECT_TRUE(s.bytes.startsWith(cabecera)) << s.bytes.left(400).toStdString();
    EXPECT_TRUE(s.xml.contains(QStringLiteral("\t<DatosEconomicos codigoCADeclaracion=\"07\" TIPOTRIBUTACION=\"1\">\r\n"
                                              "\t\t<TomaDatosAmpliada codigoCA=\"07\" titular=\"2\" nif=\"00000000T\">\r\n")));
    EXPECT_TRUE(s.bytes.endsWith("\t\t</Resultados>\r\n\t</DatosEconomicos>\r\n</Declaracion>\r\n"));
    // Every line ends in CR LF, and no placeholder is left.
    EXPECT_EQ(s.bytes.count("\n"), s.bytes.count("\r\n"));
    EXPECT_FALSE(s.xml.contains(u'#'));

    // Identification (folded to the agency's characters, civil status B001
    // "S" -> 1), the payer's row and the boxes (a decimal point, two decimals).
    EXPECT_EQ(valor100(s.xml, QStringLiteral("DP_APENOM_D")), QStringLiteral("GARCIA LOPEZ ANA"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("ECIVIL")), QStringLiteral("1"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("DPFNAC_D")), QStringLiteral("10/05/1980"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("SEXO_D")), QStringLiteral("M"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("IDII")), QStringLiteral("30000"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("TPDIN")), QStringLiteral("30000.00"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("BLGGRAV")), QStringLiteral("25500.00"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("CINTEST")), QStringLiteral("2830.50"));
    EXPECT_EQ(valor100(s.xml, QStringLiteral("CDIF")), QStringLiteral("-420.75"));
    // The tax block closes before the person's block and opens no element of its own.
    EXPECT_FALSE(s.xml.contains(QStringLiteral("CalculoImpuesto>")));
    EXPECT_EQ(d.estadoDeclaracion(), QStringLiteral("2-Listada"));
}

// The employee's document is one the agency's schema accepts (the checked
// copy of Renta2024.xsd that datos/fuentes keeps).
TEST(Documento100, EsquemaDeLaAgencia) {
    Documento100 d;
    const qint64 trabajo = d.empleado();
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(trabajo)}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_FALSE(s.bytes.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    const QString esquema = carpetaFixtures() + QStringLiteral("/../../datos/fuentes/Renta2024.xsd");
    EXPECT_EQ(errorEsquemaXML(esquema, d.salida + QStringLiteral("00000000T0.xml")), QString());
}

TEST(Documento100, IdiomaDelImpreso) {
    Documento100 d;
    const qint64 trabajo = d.empleado();
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(trabajo)}});
    ASSERT_TRUE(GrabarIni(QStringLiteral("General"), QStringLiteral("LenguajePDF"), QStringLiteral("2")));
    EXPECT_EQ(valor100(d.generar(Documento100::calculo()).xml, QStringLiteral("Idioma")), QStringLiteral("G"));
}

// A joint return of community 09 without a living spouse nor members with
// NIF is written in one block, with the joint taxation.
TEST(Documento100, ConjuntaEnUnBloque) {
    Documento100 d;
    const qint64 trabajo = d.empleado({{QStringLiteral("ComunidadAutonoma"), QStringLiteral("09")},
                                       {QStringLiteral("TributacionIRPF"), QStringLiteral("C-Conjunta")}});
    d.resultado(QStringLiteral("  "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(trabajo)}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_TRUE(s.bytes.contains("\t<DatosEconomicos codigoCADeclaracion=\"09\" TIPOTRIBUTACION=\"2\">\r\n"
                                 "\t\t<TomaDatosAmpliada codigoCA=\"09\" titular=\"2\" nif=\"00000000T\">"));
    EXPECT_EQ(personas(s.xml), QStringList{QStringLiteral("2 00000000T")});
}

// The forms of the document and the companion boxes of each block (page 64
// shows the companion box 3 through B021): the boxes of every return
// differ, box 3 being 1000 times the return's number.
TEST(Documento100, FormasDelDocumento) {
    const auto casillas = [](qint64 trabajo, int n, Casillas mas = {}) {
        Casillas c = Documento100::casillasEmpleado(trabajo);
        c[3] = Moneda(1000 * n);
        for (const auto& [k, v] : mas) c[k] = v;
        return c;
    };
    const QString conyuge = QStringLiteral("33333333P");
    struct Caso {
        const char* por;
        const char* persona;
        std::map<QString, int> bloques;  // block of Resultados -> its number
        ColumnasPrueba textos;
        Casillas mas;                    // on Cantidad
        const char* claseX;
        QStringList personas;            // titular and nif of each person block
        QStringList companeras;          // COMP of each block, in order
        QStringList orden;               // G2OORDEN
        bool compensacion;               // <ZCOMPE>1</ZCOMPE> before <Resultados>
        bool conConyuge = true;          // a living spouse in the calculation
    };
    const std::vector<Caso> casos = {
        {"declarant's own return, no spouse: the companion boxes are its own",
         "A ", {{QStringLiteral("Cantidad"), 1}}, {}, {}, "", {QStringLiteral("2 00000000T")},
         {QStringLiteral("1000.00")}, {QStringLiteral("99")}, false, false},
        {"joint return with spouse and two members with NIF: blocks 2 to 5, then the results once",
         "  ",
         {{QStringLiteral("Cantidad"), 1}, {QStringLiteral("Cantidad2"), 2}, {QStringLiteral("Cantidad3"), 3},
          {QStringLiteral("CantidadH1"), 4}, {QStringLiteral("CantidadH2"), 5}},
         {{QStringLiteral("NifHijo1"), QStringLiteral("11111111H")}, {QStringLiteral("NumHijo1"), QStringLiteral("H1")},
          {QStringLiteral("NifHijo2"), QStringLiteral("22222222J")}, {QStringLiteral("NumHijo2"), QStringLiteral("H2")}},
         {}, "",
         {QStringLiteral("2 00000000T"), QStringLiteral("3 ") + conyuge, QStringLiteral("4 11111111H"),
          QStringLiteral("5 22222222J")},
         // Declarant's block: the spouse's return; spouse's: the declarant's;
         // the members': their own (the joint table of the writer).
         {QStringLiteral("3000.00"), QStringLiteral("2000.00"), QStringLiteral("4000.00"), QStringLiteral("5000.00")},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, false},
        {"declarant's return with box 1101: the spouses' compensation",
         "A ", {{QStringLiteral("Cantidad"), 1}, {QStringLiteral("Cantidad2"), 2}}, {}, {{1101, Moneda(1)}}, "",
         {QStringLiteral("2 00000000T"), QStringLiteral("3 ") + conyuge},
         {QStringLiteral("2000.00"), QStringLiteral("1000.00")}, {QStringLiteral("1"), QStringLiteral("2")}, true},
        {"the same with a class-X deduction waiting: no ZCOMPE",
         "A ", {{QStringLiteral("Cantidad"), 1}, {QStringLiteral("Cantidad2"), 2}}, {}, {}, "X",
         {QStringLiteral("2 00000000T"), QStringLiteral("3 ") + conyuge},
         {QStringLiteral("2000.00"), QStringLiteral("1000.00")}, {QStringLiteral("1"), QStringLiteral("2")}, false},
    };
    for (const Caso& c : casos) {
        Documento100 d;
        d.esqueleto(QString::fromLatin1(kGravamenes));
        d.disenoCon({{64, {companera()}}});
        const qint64 trabajo = d.empleado({{QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")}});
        d.conyuge(conyuge);
        std::map<QString, Casillas> bloques;
        for (const auto& [nombre, n] : c.bloques) bloques[nombre] = casillas(trabajo, n, nombre == u"Cantidad" ? c.mas : Casillas{});
        d.resultado(QString::fromLatin1(c.persona), bloques, c.textos);
        calc::ResultadoCodigo r = Documento100::calculo(QString::fromLatin1(c.claseX));
        r.contexto.ConyugeVivo = c.conConyuge;
        r.contexto.ConyugeInformado = r.contexto.ConyugeVivo;
        const Documento100::Salida s = d.generar(r);
        ASSERT_TRUE(s.r.problemas.isEmpty()) << c.por << ": " << s.r.problemas.join(u'\n').toStdString();
        EXPECT_EQ(personas(s.xml), c.personas) << c.por;
        EXPECT_EQ(ContenidosXML(s.xml, QStringLiteral("COMP")), c.companeras) << c.por;
        EXPECT_EQ(ContenidosXML(s.xml, QStringLiteral("G2OORDEN")), c.orden) << c.por;
        EXPECT_EQ(s.xml.count(QStringLiteral("<Resultados>")), 1) << c.por;
        // The results follow the last person's block.
        EXPECT_GT(s.xml.indexOf(QStringLiteral("<Resultados>")), s.xml.lastIndexOf(QStringLiteral("</TomaDatosAmpliada>")))
            << c.por;
        EXPECT_EQ(s.xml.contains(QStringLiteral("\t\t</TomaDatosAmpliada>\r\n\t\t<ZCOMPE>1</ZCOMPE>\r\n\t\t<Resultados>")),
                  c.compensacion)
            << c.por;
        EXPECT_EQ(valor100(s.xml, QStringLiteral("BLGGRAV")), QStringLiteral("25500.00")) << c.por;
    }
}

// The spouse's own return reads the community of the household: the
// family-member rows keep none of their own.
TEST(Documento100, ComunidadDelConyuge) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t\t\t<Gravamenes>\r\n\t\t\t\t\t\t<CA>#CA#</CA>\r\n\t\t\t\t\t</Gravamenes>\r\n"));
    Linea100 comunidad;
    comunidad.codigo = QStringLiteral("E023");
    comunidad.letra = QStringLiteral("A");
    comunidad.campo = QStringLiteral("ComunidadAutonoma");
    comunidad.longitud = 2;
    comunidad.etiqueta = QStringLiteral("CA");
    d.disenoCon({{64, {comunidad}}});
    const qint64 trabajo = d.empleado({{QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")},
                                       {QStringLiteral("ComunidadAutonoma"), QStringLiteral("09")}});
    d.conyuge(QStringLiteral("33333333P"));
    d.resultado(QStringLiteral("B "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(trabajo)}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_EQ(valor100(s.xml, QStringLiteral("CA")), QStringLiteral("09"));
}

// A box that names a row the code does not have (an activity deleted after
// the calculation): the element is left out, the file is still written, and
// the warning names the code, the row and the element.
TEST(Documento100, FilaSenaladaQueNoExiste) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t\t\t<Gravamenes>\r\n\t\t\t\t\t\t<TACT>#TACT#</TACT>\r\n\t\t\t\t\t</Gravamenes>\r\n"));
    Linea100 actividad;
    actividad.tabla = presentacion::slot::ActividadesDirectas;
    actividad.codigo = QStringLiteral("E008");
    actividad.letra = QStringLiteral("A");
    actividad.casilla = 263;
    actividad.campo = QStringLiteral("TipoActividad");
    actividad.comparar = QStringLiteral("Tip");
    actividad.longitud = 3;
    actividad.etiqueta = QStringLiteral("TACT");
    d.disenoCon({{64, {actividad, actividad}}});
    const qint64 trabajo = d.empleado();
    Casillas casillas = Documento100::casillasEmpleado(trabajo);
    casillas[263] = Moneda(999);
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), casillas}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_FALSE(s.xml.contains(QStringLiteral("TACT"))) << s.xml.toStdString();
    // Told once, though two lines looked for the row.
    EXPECT_EQ(s.r.avisos, QStringList{QStringLiteral("E1: la fila 999 de Actividades Directas que señala la declaración no "
                                                     "existe: el elemento TACT no se escribe.")});
}

// Values that the agency's characters let through reach the file escaped,
// and the NIF of a person's block must be one the agency takes.
TEST(Documento100, TextoEscapadoYNifComprobado) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t\t\t<Gravamenes>\r\n\t\t\t\t\t\t<PAGADOR>#EntidadPagadora#</PAGADOR>\r\n\t\t\t\t\t</Gravamenes>\r\n"));
    d.disenoCon({{64, {Linea100{.tabla = 14, .letra = QStringLiteral("A"), .campo = QStringLiteral("EntidadPagadora"),
                                .longitud = 40, .etiqueta = QStringLiteral("EntidadPagadora")}}}});
    const qint64 trabajo = d.empleado();
    d.aplicacion.ejecutar(QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"EntidadPagadora\" = ?"),
                          {QStringLiteral("Pérez & Hijos <\"S.L.\"> #1#")});
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(trabajo)}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    // The folding keeps & < > " and #; in the file they are references.
    EXPECT_TRUE(s.xml.contains(QStringLiteral("<PAGADOR>PEREZ &amp; HIJOS &lt;&quot;S.L.&quot;&gt; &#35;1&#35;</PAGADOR>")))
        << s.xml.toStdString();

    // A joint return whose spouse's NIF is no NIF is not written.
    Documento100 j;
    const qint64 t = j.empleado({{QStringLiteral("EstadoCivil"), QStringLiteral("C-Casado")}});
    j.conyuge(QStringLiteral("333\" x=\"1"));
    j.resultado(QStringLiteral("  "), {{QStringLiteral("Cantidad"), Documento100::casillasEmpleado(t)},
                                       {QStringLiteral("Cantidad2"), Documento100::casillasEmpleado(t)},
                                       {QStringLiteral("Cantidad3"), Documento100::casillasEmpleado(t)}});
    calc::ResultadoCodigo r = Documento100::calculo();
    r.contexto.ConyugeVivo = true;
    MensajesGuionizados guion;
    const Documento100::Salida n = j.generar(r);
    EXPECT_TRUE(n.r.ficheros.vacia());
    ASSERT_EQ(n.r.problemas.size(), 1);
    // The spouse's NIF is typed on the family members' screen; she is named.
    EXPECT_TRUE(n.r.problemas[0].contains(QStringLiteral("del cónyuge «Luis» no es válido: ha de tener nueve letras o cifras. "
                                                         "Corrija «NIF» de la pantalla «Miembros de la Unidad Familiar»."))) << n.r.problemas[0].toStdString();
    EXPECT_EQ(j.estadoDeclaracion(), QStringLiteral("0-Sin Listar"));
}

// An attribute that no value filled goes with its name, and the element
// left with nothing goes too: the agency's types take no empty attribute.
TEST(Documento100, AtributoSinValor) {
    Documento100 d;
    d.esqueleto(QStringLiteral("\t\t\t\t\t<Gravamenes>\r\n\t\t\t\t\t\t<B11 valor=\"#0112#\"></B11>\r\n"
                               "\t\t\t\t\t\t<B12 valor=\"#0120#\"></B12>\r\n\t\t\t\t\t</Gravamenes>\r\n"));
    d.disenoCon({{64, {importe100(112), importe100(120)}}});
    const qint64 trabajo = d.empleado();
    Casillas casillas = Documento100::casillasEmpleado(trabajo);
    casillas[112] = Moneda(1200);
    d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), casillas}});
    const Documento100::Salida s = d.generar(Documento100::calculo());
    ASSERT_TRUE(s.r.problemas.isEmpty()) << s.r.problemas.join(u'\n').toStdString();
    EXPECT_TRUE(s.xml.contains(QStringLiteral("\t\t\t\t\t\t<B11 valor=\"1200.00\"></B11>\r\n"))) << s.xml.toStdString();
    EXPECT_FALSE(s.xml.contains(QStringLiteral("B12"))) << s.xml.toStdString();
    EXPECT_FALSE(s.xml.contains(QStringLiteral("=\"\""))) << s.xml.toStdString();
}

// A template filled field by field, as the element writer's rules have it:
// a value goes where its placeholder stands (every occurrence); an empty
// value takes out the element around the first occurrence, and every other
// empty element of its name, and its line when nothing else is left on it; a
// group left without elements is not written. Page 64 holds each
// placeholder once, two elements on one line; page 65 an attribute and a
// placeholder written twice.
TEST(Documento100, PlantillaLlenadaCampoACampo) {
    const QString t5 = QStringLiteral("\t\t\t\t\t");
    const QString t6 = t5 + u'\t';
    const QString esqueleto =
        t5 + QStringLiteral("<Gravamenes>\r\n") + t6 + QStringLiteral("<G1>#G1#</G1>\r\n") + t6 +
        QStringLiteral("<G2>#G2#</G2><G3>#G3#</G3>\r\n") + t6 + QStringLiteral("<G4>#G4#</G4>\r\n") + t5 +
        QStringLiteral("</Gravamenes>\r\n") + t5 + QStringLiteral("<CuotaAutoliquidacion>\r\n") + t6 +
        QStringLiteral("<A1 valor=\"#A1#\"></A1>\r\n") + t6 + QStringLiteral("<A2>#A2#</A2>\r\n") + t6 +
        QStringLiteral("<A3>#A2#</A3>\r\n") + t5 + QStringLiteral("</CuotaAutoliquidacion>\r\n");
    const auto gravamenes = [&](const QString& lineas) {
        return t5 + QStringLiteral("<Gravamenes>\r\n") + lineas + t5 + QStringLiteral("</Gravamenes>\r\n");
    };
    const auto cuota = [&](const QString& lineas) {
        return t5 + QStringLiteral("<CuotaAutoliquidacion>\r\n") + lineas + t5 + QStringLiteral("</CuotaAutoliquidacion>\r\n");
    };
    const auto linea = [&](const char* texto) { return t6 + QString::fromUtf8(texto) + QStringLiteral("\r\n"); };
    // Boxes 61 to 64 fill G1 to G4, 71 and 72 fill A1 and A2 (an amount N of
    // 13 positions is written with two decimals; 0 is no value).
    const struct {
        const char* por;
        std::map<int, double> importes;
        QString gravamenes;  // "" when the group is not written
        QString cuota;
    } casos[] = {
        {"every value", {{61, 1}, {62, 2}, {63, 3}, {64, 4}, {71, 5}, {72, 6}},
         gravamenes(linea("<G1>1.00</G1>") + linea("<G2>2.00</G2><G3>3.00</G3>") + linea("<G4>4.00</G4>")),
         cuota(linea("<A1 valor=\"5.00\"></A1>") + linea("<A2>6.00</A2>") + linea("<A3>6.00</A3>"))},
        {"the first of the group and of the shared line empty; the attribute empty", {{63, 3}, {64, 4}, {72, 6}},
         gravamenes(linea("<G3>3.00</G3>") + linea("<G4>4.00</G4>")), cuota(linea("<A2>6.00</A2>") + linea("<A3>6.00</A3>"))},
        {"the last of the shared line and of the group empty; the placeholder written twice empty",
         {{61, 1}, {62, 2}, {71, 5}},
         gravamenes(linea("<G1>1.00</G1>") + linea("<G2>2.00</G2>")), cuota(linea("<A1 valor=\"5.00\"></A1>"))},
        {"nothing on page 64", {{72, 6}}, QString(), cuota(linea("<A2>6.00</A2>") + linea("<A3>6.00</A3>"))},
    };
    for (const auto& c : casos) {
        Documento100 d;
        d.esqueleto(esqueleto);
        d.disenoCon({{64, {importe100(61, QStringLiteral("G1")), importe100(62, QStringLiteral("G2")),
                           importe100(63, QStringLiteral("G3")), importe100(64, QStringLiteral("G4"))}},
                     {65, {importe100(71, QStringLiteral("A1")), importe100(72, QStringLiteral("A2"))}}});
        const qint64 trabajo = d.empleado();
        Casillas casillas = Documento100::casillasEmpleado(trabajo);
        for (const auto& [casilla, importe] : c.importes) casillas[casilla] = Moneda(importe);
        d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), casillas}});
        const Documento100::Salida s = d.generar(Documento100::calculo());
        ASSERT_TRUE(s.r.problemas.isEmpty()) << c.por << ": " << s.r.problemas.join(u'\n').toStdString();
        if (c.gravamenes.isEmpty())
            EXPECT_FALSE(s.xml.contains(QStringLiteral("<Gravamenes>"))) << c.por << "\n" << s.xml.toStdString();
        else
            EXPECT_TRUE(s.xml.contains(c.gravamenes)) << c.por << "\n" << s.xml.toStdString();
        EXPECT_TRUE(s.xml.contains(c.cuota)) << c.por << "\n" << s.xml.toStdString();
    }
}

// A document that cannot be written whole is not written at all: no file,
// not listed, the code and the return named, the return not marked listed.
// A fault of the program (a layout or a value no screen gives) is also
// reported in the error-report window; a refusal of the return's data (a
// value too large for its field, more properties than the document holds)
// is the adviser's to mend, and only named.
TEST(Documento100, DocumentoNoEscrito) {
    const auto conPagina = [](int pagina, const Linea100& l) {
        Diseno100 d = disenoEmpleado();
        d[pagina].push_back(l);
        return d;
    };
    Linea100 obligatorio = importe100(500);
    obligatorio.codigoB = QStringLiteral("B011");
    Linea100 largo = importe100(32);
    largo.maxima = 6;  // 25500,00 has eight characters
    // The payer's income (30000) read from its column into a field of 4.
    Linea100 ingresos{.slot = 2, .tabla = 14, .letra = QStringLiteral("N"), .campo = QStringLiteral("Ingresos"),
                      .maxima = 4, .longitud = 13};
    Diseno100 abierto = disenoEmpleado();
    abierto.erase(63);  // the tax group closes on page 74 without having opened
    const struct {
        const char* por;
        Diseno100 diseno;
        Casillas mas;
        const char* motivo;
        bool informe;                  // also in the error-report window
        const char* sinElemento = "";  // the layout's section of boxes it cannot file yet
        bool esquemaAgencia = false;   // the program folder holds the agency's schema
    } casos[] = {
        {"a value that must be present is 0 (B011)", conPagina(140, obligatorio), {}, "Falta un dato obligatorio", true},
        {"a value longer than column 7 would lose its first digits", conPagina(140, largo), {}, "no cabe en un campo de 6",
         false},
        // A value read from a column: the field of the screens to correct
        // (column Ingresos of the work rows, captioned «Ingresos íntegros»).
        {"a column's value longer than column 7", conPagina(9, ingresos), {},
         "no cabe en un campo de 4 posiciones. Corrija «Ingresos íntegros» de la pantalla «Rendimientos del Trabajo».",
         false},
        {"95 properties, of which the document holds 90",
         conPagina(13, importe100(2340, QStringLiteral("VALOR"))),
         {{2331, Moneda(1)}, {1104, Moneda(95)}},
         "tiene 95 inmuebles y el documento admite 90", false},
        {"a layout that leaves the document ill-formed", abierto, {}, "no está bien formado", true},
        {"an amount the layout has no element for (box 1628)", disenoEmpleado(), {{1628, Moneda(9500)}},
         "la declaración tiene importe en la casilla 1628 («Estimación Directa») y el documento del modelo 100 aún no la "
         "recoge.",
         true, "[Casillas sin elemento]\r\n188=Deducciones autonómicas\r\n1628=Estimación Directa\r\n"},
        {"a value the agency's schema refuses: TPDIN takes no negative amount", disenoEmpleado(), {{3, Moneda(-5)}},
         "el elemento TPDIN, con el valor «-5.00», no cumple el esquema de la Agencia", true, "", true},
    };
    for (const auto& c : casos) {
        Documento100 d;
        d.carpeta.escribir(QStringLiteral("programa/2025/100_Mat"),
                           textoDiseno(c.diseno) + TextoAAnsi(QString::fromUtf8(c.sinElemento)));
        if (c.esquemaAgencia) {
            QFile::remove(d.programa + QStringLiteral("2025/Renta2024.xsd"));
            ASSERT_TRUE(QFile::copy(carpetaFixtures() + QStringLiteral("/../../datos/fuentes/Renta2024.xsd"),
                                    d.programa + QStringLiteral("2025/Renta2024.xsd")));
        }
        const qint64 trabajo = d.empleado();
        Casillas casillas = Documento100::casillasEmpleado(trabajo);
        for (const auto& [k, v] : c.mas) casillas[k] = v;
        d.resultado(QStringLiteral("A "), {{QStringLiteral("Cantidad"), casillas}});
        MensajesGuionizados guion;  // every report is answered without retrying
        const Documento100::Salida s = d.generar(Documento100::calculo());
        EXPECT_TRUE(s.r.ficheros.vacia()) << c.por;
        EXPECT_FALSE(QFile::exists(d.salida + QStringLiteral("00000000T0.xml"))) << c.por;
        EXPECT_EQ(d.estadoDeclaracion(), QStringLiteral("0-Sin Listar")) << c.por;
        ASSERT_EQ(s.r.problemas.size(), 1) << c.por;
        EXPECT_TRUE(s.r.problemas[0].startsWith(QStringLiteral("E1: No se ha generado el fichero de renta individual del declarante: ")))
            << c.por << ": " << s.r.problemas[0].toStdString();
        EXPECT_TRUE(s.r.problemas[0].contains(QString::fromUtf8(c.motivo))) << c.por << ": " << s.r.problemas[0].toStdString();
        EXPECT_EQ(guion.informes.size(), c.informe ? 1u : 0u) << c.por;
    }
}

}  // namespace

}  // namespace vex::prueba
