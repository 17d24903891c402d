// The presentation-files window without its widgets: the list of a
// generation run, the settings, the reference number of a file's filer, and
// where each button sends a file (against the test agency).
#include "online/Certificados.h"
#include "online/DatosFiscalesPrueba.h"
#include "online/FicherosTelematicos.h"
#include "online/ServiciosPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDate>

using namespace vex;

namespace vex::aeat {

TEST(FicherosTelematicos, LineaDeLaLista) {
    FicheroTelematico f{QStringLiteral("AB1"), QStringLiteral("00000000T0.xml"), QStringLiteral("RUIZ SOTO EVA")};
    // A blank, the code padded to 12, the name padded to 47: the file name starts at character 61.
    const QString linea = LineaLista(f);
    EXPECT_EQ(linea, QStringLiteral(" AB1") + QString(9, u' ') + QStringLiteral("RUIZ SOTO EVA") + QString(34, u' ') +
                         QStringLiteral("00000000T0.xml"));
    EXPECT_EQ(linea.mid(60), f.nombreFichero);
    f.nombre = QString(60, u'N');
    EXPECT_EQ(LineaLista(f).mid(13, 48), QString(47, u'N') + u'0');  // cut to 47
}

TEST(FicherosTelematicos, FicherosDeLaGeneracion) {
    prueba::CarpetaPrueba carpeta;
    carpeta.escribir(QStringLiteral("out/00000000T0.xml"),
                     "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<DP_APENOM_D>PE\xD1""A SOTO ANA</DP_APENOM_D>");
    carpeta.escribir(QStringLiteral("out/22222222j1.714"), "<T7140>xx22222222JGARCIA LOPEZ ANTONIO    " +
                                                              QByteArray(90, 'X'));
    const std::vector<FicheroTelematico> f = CargarValores(
        QStringLiteral("C1,00000000T0|C2,11111111H0||C3,22222222j1|"), carpeta.ruta(QStringLiteral("out")));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].nombreFichero, QStringLiteral("00000000T0.xml"));
    EXPECT_EQ(f[0].nombre, QStringLiteral("PEÑA SOTO ANA"));
    EXPECT_EQ(f[0].modelo, Modelo::Renta100);
    // A file that is not there is listed with a blank name.
    EXPECT_EQ(f[1].codigo, QStringLiteral("C2"));
    EXPECT_EQ(f[1].nombre, QString());
    // Modelo 714: the 80 characters after the upper-cased NIF of the file name, trimmed.
    EXPECT_EQ(f[2].nombreFichero, QStringLiteral("22222222j1.714"));
    EXPECT_EQ(f[2].nif(), QStringLiteral("22222222J"));
    EXPECT_EQ(f[2].modelo, Modelo::Patrimonio714);
    EXPECT_EQ(f[2].nombre, QStringLiteral("GARCIA LOPEZ ANTONIO    ") + QString(56, u'X'));
}

TEST(FicherosTelematicos, AjustesDeLaVentana) {
    prueba::CarpetaPrueba carpeta;
    AjustesPresentacion a = LeerAjustes();
    EXPECT_EQ(a.idioma, 0);
    EXPECT_EQ(a.tipo, TipoPresentacion::Referencia);
    a = {2, TipoPresentacion::Directa, QStringLiteral("00000000T"), QStringLiteral("GOMEZ"), QStringLiteral("GOMEZ - 00000000T"),
         QStringLiteral("AB12")};
    GrabarAjustes(a);
    const AjustesPresentacion b = LeerAjustes();
    EXPECT_EQ(b.idioma, 2);
    EXPECT_EQ(b.tipo, TipoPresentacion::Directa);
    EXPECT_EQ(b.titular, a.titular);
    EXPECT_EQ(b.huella, a.huella);
    // The language sent to the agency; any other stored value is Spanish.
    for (const auto& [guardado, codigo] : {std::pair{"1", "CA"}, {"2", "GL"}, {"3", "VA"}, {"0", "ES"}, {"9", "ES"}, {"", "ES"}}) {
        GrabarIni(QStringLiteral("General"), QStringLiteral("LenguajePDF"), QString::fromLatin1(guardado));
        EXPECT_EQ(CodigoIdioma(), QString::fromLatin1(codigo)) << guardado;
        if (*guardado == '9') {
            EXPECT_EQ(LeerAjustes().idioma, 0);
        }
    }
}

namespace {

struct Bases {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    db::BaseDatos general, aplicacion;
    Bases() {
        prueba::crearBase(general, carpeta, QStringLiteral("GEN25.MDB"), BaseEsquema::General);
        prueba::crearBase(aplicacion, carpeta, QStringLiteral("VEX25.MDB"), BaseEsquema::Aplicacion);
        prueba::insertar(general, "Contribuyentes",
                          {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("00000000T")},
                           {"BorradorDeclarante", QStringLiteral(" REFD ")}, {"BorradorConyuge", QStringLiteral("REFC")},
                           {"FechaValidezNIF", QDate(2030, 1, 31)}});
        prueba::insertar(general, "Contribuyentes",
                          {{"Codigo", QStringLiteral("C2")}, {"NIF", QStringLiteral("33333333P")},
                           {"BorradorConyuge", QStringLiteral("REF2C")}, {"FechaValidezNIF", QDate(2031, 1, 1)}});
        prueba::insertar(aplicacion, "MiembrosUF",
                          {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("11111111h")},
                           {"Parentesco", QStringLiteral("Cónyuge")}, {"FechaValidezNIF", QDate(2029, 6, 30)}});
    }
};

}  // namespace

TEST(FicherosTelematicos, NumeroDeReferenciaDelPresentador) {
    Bases b;
    const CamposContribuyente pantalla{QStringLiteral("C1"), QStringLiteral("00000000t"), QStringLiteral(" REFP "),
                                       QStringLiteral(" REFPC "), QStringLiteral("15-03-2028")};
    const struct {
        const char* caso;
        NumeroReferencia n;
        const char *referencia, *fecha;
    } casos[] = {
        {"pantalla, declarante", RetornaNumRef(QStringLiteral("00000000T"), pantalla, b.aplicacion), "REFP", "2028-03-15"},
        {"pantalla, cónyuge", RetornaNumRef(QStringLiteral("11111111H"), pantalla, b.aplicacion), "REFPC", "2029-06-30"},
        {"pantalla, otro", RetornaNumRef(QStringLiteral("22222222J"), pantalla, b.aplicacion), "", ""},
        {"bases, declarante",
         RetornaNumRefSQL(QStringLiteral("00000000T"), QStringLiteral("C1"), QStringLiteral("00000000T0.xml"), b.general,
                          b.aplicacion),
         "REFD", "2030-01-31"},
        {"bases, cónyuge",
         RetornaNumRefSQL(QStringLiteral("11111111H"), QStringLiteral("C1"), QStringLiteral("11111111H0.xml"), b.general,
                          b.aplicacion),
         "REFC", "2029-06-30"},
        // Without a spouse row the spouse's reference goes without a date,
        // never with the declarant's.
        {"bases, cónyuge sin fila",
         RetornaNumRefSQL(QStringLiteral("44444444A"), QStringLiteral("C2"), QStringLiteral("44444444A0.xml"), b.general,
                          b.aplicacion),
         "REF2C", ""},
        {"bases, código de otra generación: el cónyuge por su NIF",
         RetornaNumRefSQL(QStringLiteral("11111111H"), QStringLiteral("C9"), QStringLiteral("11111111H0.xml"), b.general,
                          b.aplicacion),
         "REFC", "2029-06-30"},
        {"bases, nadie",
         RetornaNumRefSQL(QStringLiteral("55555555K"), QStringLiteral("C9"), QStringLiteral("55555555K0.xml"), b.general,
                          b.aplicacion),
         "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(c.n.referencia, QString::fromLatin1(c.referencia)) << c.caso;
        EXPECT_EQ(c.n.fecha, QString::fromLatin1(c.fecha)) << c.caso;
    }
}

// Only a file whose NIFs are its code's is sent: C1 is 00000000T with the
// spouse 11111111H (stored in lower case) and a child 22222222J; C2 is
// 33333333P without a spouse. The filer's NIF is DPNIF_D of a modelo 100
// document and characters 14 to 22 of the page 1 record of a modelo 714
// file; the spouse's DPNIF_C. The document is read as XML: a NIF counts
// only as the element the schema places (Declaracion, DatosIdentificativos,
// Declarante or Conyuge), never in a comment, a CDATA section or another
// element.
TEST(FicherosTelematicos, SoloSeEnviaElFicheroDeLasPersonasDelCodigo) {
    using prueba::declaracion100;
    Bases b;
    prueba::insertar(b.aplicacion, "MiembrosUF",
                      {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("22222222J")},
                       {"Parentesco", QStringLiteral("Hijo")}});
    const char* const ajeno = ", que no es del código C1 (NIF 00000000T, cónyuge 11111111H): no se ha enviado.";
    const QString otro = QStringLiteral("El fichero declaracion es la declaración del NIF 33333333P") + QString::fromUtf8(ajeno);
    const QByteArray deOtro = "<INDV>1</INDV><DPNIF_D>33333333P</DPNIF_D>";
    QByteArray enComentario = declaracion100(deOtro);
    enComentario.replace("<DatosIdentificativos>", "<!-- <DPNIF_D>00000000T</DPNIF_D> --><DatosIdentificativos>");
    QByteArray enCdata = declaracion100(deOtro);
    enCdata.replace("<Declarante>", "<Declarante><![CDATA[<DPNIF_D>00000000T</DPNIF_D>]]>");
    QByteArray fueraDeSitio = declaracion100(deOtro);
    fueraDeSitio.replace("<VERSION>", "<DPNIF_D>00000000T</DPNIF_D><VERSION>");
    const struct {
        const char* caso;
        QByteArray fichero;
        Modelo modelo;
        const char* codigo;
        QString motivo;  // "" sent
    } casos[] = {
        {"individual del declarante", declaracion100("<INDV>1</INDV><DPNIF_D>00000000T</DPNIF_D>"), Modelo::Renta100,
         "C1", ""},
        {"conjunta", declaracion100("<DPNIF_D>00000000T</DPNIF_D>", "<DPNIF_C>11111111H</DPNIF_C>"), Modelo::Renta100,
         "C1", ""},
        {"individual del cónyuge",
         declaracion100("<INDV>1</INDV><DPNIF_D>11111111H</DPNIF_D>", "<DPNIF_C>00000000T</DPNIF_C>"), Modelo::Renta100,
         "C1", ""},
        {"individual del hijo, en minúsculas", declaracion100("<INDV>1</INDV><DPNIF_D> 22222222j </DPNIF_D>"),
         Modelo::Renta100, "C1", ""},
        {"patrimonio del declarante", "<T7140>\r\n<T71401000>  00000000TGOMEZ", Modelo::Patrimonio714, "C1", ""},
        {"declaración de otro código", declaracion100(deOtro), Modelo::Renta100, "C1", otro},
        {"el NIF del código en un comentario", enComentario, Modelo::Renta100, "C1", otro},
        {"el NIF del código en una sección CDATA", enCdata, Modelo::Renta100, "C1", otro},
        {"el NIF del código en otro elemento", fueraDeSitio, Modelo::Renta100, "C1", otro},
        {"conjunta con el cónyuge de otro", declaracion100("<DPNIF_D>00000000T</DPNIF_D>", "<DPNIF_C>44444444A</DPNIF_C>"),
         Modelo::Renta100, "C1",
         QStringLiteral("El fichero declaracion declara como cónyuge el NIF 44444444A") + QString::fromUtf8(ajeno)},
        {"patrimonio de otro código", "<T71401000>  33333333PRUIZ", Modelo::Patrimonio714, "C1", otro},
        {"sin NIF", "<TIPODECLARACION>U</TIPODECLARACION>", Modelo::Renta100, "C1",
         QStringLiteral("El fichero declaracion no contiene el NIF del declarante: no se ha enviado.")},
        // Two declarants: the document cannot say whose return it is.
        {"dos declarantes", declaracion100("<DPNIF_D>00000000T</DPNIF_D><DPNIF_D>33333333P</DPNIF_D>"), Modelo::Renta100,
         "C1", QStringLiteral("El fichero declaracion tiene más de un NIF del declarante: no se ha enviado.")},
        // No XML: the line where it stops being one (5, the misspelt end of Declarante).
        {"no es XML", declaracion100("<DPNIF_D>00000000T</DPNIF_D>").replace("</Declarante>", "</Declarant>"),
         Modelo::Renta100, "C1",
         QStringLiteral("El fichero declaracion no es un documento XML bien formado (línea 5): no se ha enviado.")},
        {"código sin cónyuge", declaracion100("<DPNIF_D>00000000T</DPNIF_D>"), Modelo::Renta100, "C2",
         QStringLiteral("El fichero declaracion es la declaración del NIF 00000000T, que no es del código C2 (NIF "
                        "33333333P): no se ha enviado.")},
        {"código que no existe", declaracion100("<DPNIF_D>00000000T</DPNIF_D>"), Modelo::Renta100, "C9",
         QStringLiteral("El código C9 no existe: no se ha enviado.")},
    };
    for (const auto& c : casos) {
        const QString ruta = b.carpeta.escribir(QStringLiteral("declaracion"), c.fichero);
        EXPECT_EQ(ComprobarNifsFichero(c.fichero, ruta, c.modelo, QString::fromLatin1(c.codigo), b.general, b.aplicacion),
                  c.motivo)
            << c.caso;
    }
    EXPECT_TRUE(b.guion.mostrados.empty());
}

// The NIFs checked are those of the text presented (every TAB, CR and LF
// removed), and a file is sent only when they read the same as it is
// written and as the check before sending reads it (TABs and CR LF pairs
// removed). A CDATA section whose end "]]>" a break splits hides, as
// written, what the agency receives: here a spouse or a second declarant
// 33333333P, who is nobody of C1; in a modelo 714 file a page 1 record
// split in its name ("<T714" and "01000>") is found only once the break is
// gone, ahead of the record written whole.
TEST(FicherosTelematicos, UnFicheroQueSeLeeDistintoSinSusSaltosNoSeEnvia) {
    using prueba::declaracionCdataPartido;
    Bases b;
    const QByteArray conyugeAjeno = "<Conyuge><DPNIF_C>33333333P</DPNIF_C></Conyuge>";
    const QByteArray otroDeclarante = "<Declarante><DPNIF_D>33333333P</DPNIF_D></Declarante>";
    const QString solo = QStringLiteral("declarante 00000000T");
    const QString conAjeno = QStringLiteral("declarante 00000000T, cónyuge 33333333P");
    const QByteArray patrimonio = "<T7140>\r\n<T714\n01000>  11111111HSOTO\r\n<T71401000>  00000000TGOMEZ\r\n";
    const struct {
        const char* caso;
        QByteArray fichero;
        Modelo modelo;
        QString escrito, validado, presentado;  // the readings named; all empty: sent
    } casos[] = {
        // A lone LF stays in the check's text; CR LF and TAB go from it too.
        {"LF", declaracionCdataPartido("00000000T", "\n", conyugeAjeno), Modelo::Renta100, solo, solo, conAjeno},
        {"CR LF", declaracionCdataPartido("00000000T", "\r\n", conyugeAjeno), Modelo::Renta100, solo, conAjeno, conAjeno},
        {"TAB", declaracionCdataPartido("00000000T", "\t", conyugeAjeno), Modelo::Renta100, solo, conAjeno, conAjeno},
        {"CR", declaracionCdataPartido("00000000T", "\r", conyugeAjeno), Modelo::Renta100, solo, solo, conAjeno},
        {"un segundo declarante", declaracionCdataPartido("00000000T", "\n", otroDeclarante), Modelo::Renta100, solo,
         solo, QStringLiteral("tiene más de un NIF del declarante")},
        {"patrimonio", patrimonio, Modelo::Patrimonio714, solo, solo, QStringLiteral("declarante 11111111H")},
        // Whole, the section hides nothing: a joint return with C1's spouse.
        {"sin corte", declaracionCdataPartido("00000000T", "", "<Conyuge><DPNIF_C>11111111H</DPNIF_C></Conyuge>"),
         Modelo::Renta100, {}, {}, {}},
        {"patrimonio sin corte", QByteArray(patrimonio).replace("<T714\n", "<T714"), Modelo::Patrimonio714, {}, {}, {}},
    };
    for (const auto& c : casos) {
        const QString ruta = b.carpeta.escribir(QStringLiteral("declaracion"), c.fichero);
        const QString motivo =
            c.escrito.isEmpty()
                ? QString()
                : QStringLiteral("El fichero declaracion no identifica a las mismas personas según se lea con o sin sus "
                                 "saltos de línea y tabuladores (tal como está escrito: %1; tal como lo valida la AEAT: "
                                 "%2; tal como se presenta: %3): no se ha enviado.")
                      .arg(c.escrito, c.validado, c.presentado);
        EXPECT_EQ(ComprobarNifsFichero(c.fichero, ruta, c.modelo, QStringLiteral("C1"), b.general, b.aplicacion), motivo)
            << c.caso;
    }
    EXPECT_TRUE(b.guion.mostrados.empty());
}

namespace {

// The window's surroundings against the test agency: the companion that
// records its calls is made first, so the agency's settings stand last.
struct Ventana {
    prueba::CompaneroFalso companero;
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    db::BaseDatos general, aplicacion;
    EntornoTelematico entorno;
    FicheroTelematico renta{QStringLiteral("C1"), QStringLiteral("00000000T0.xml"), {}, Modelo::Renta100};
    QString carpeta = agencia.carpeta.ruta(QStringLiteral("out/"));

    Ventana() {
        prueba::crearBase(general, agencia.carpeta, QStringLiteral("GEN25.MDB"), BaseEsquema::General);
        prueba::crearBase(aplicacion, agencia.carpeta, QStringLiteral("VEX25.MDB"), BaseEsquema::Aplicacion);
        prueba::insertar(general, "Contribuyentes",
                          {{"Codigo", QStringLiteral("C1")}, {"NIF", QStringLiteral("00000000T")},
                           {"BorradorDeclarante", QStringLiteral("REFD")}, {"FechaValidezNIF", QDate(2030, 1, 31)}});
        agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"),
                                 prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::ingresoDevolucion("U")));
        entorno = {&general, &aplicacion, companero.programa, {}, {}, {}};
    }
    QString pagina(const char* ruta) const { return agencia.servicios.direccion() + QLatin1String(ruta); }
    // "&Enviar AEAT" for C1's file holding `contenido` by the way `forma`,
    // the agency's check answering with its PDF; the confirmations the
    // window would ask are counted.
    void enviar(const QByteArray& contenido, TipoPresentacion forma) {
        agencia.carpeta.escribir(QStringLiteral("out/00000000T0.xml"), contenido);
        agencia.validacion.responder(200, "%PDF-1.7");
        entorno.confirmar = [this](const ResumenPresentacion&) -> std::optional<QString> {
            ++confirmaciones;
            return QString();
        };
        AjustesPresentacion a;
        a.tipo = forma;
        ConectarAEAT(renta, carpeta, ModoPeticion::Enviar, a, entorno);
    }
    int confirmaciones = 0;
};

}  // namespace

TEST(FicherosTelematicos, CadaBotonASuSitio) {
    Ventana v;
    AjustesPresentacion a;
    a.tipo = TipoPresentacion::Certificado;
    GrabarIni(QStringLiteral("General"), QStringLiteral("LenguajePDF"), QStringLiteral("2"));

    // "&Validar declaración": the PDF of the validation in the temporary folder, shown.
    v.agencia.validacion.responder(200, "%PDF-1.7");
    ValidarPatrimonio(ModoPeticion::Validar, &v.renta, v.carpeta, a, v.entorno);
    EXPECT_EQ(v.guion.abiertos, QStringList{v.agencia.carpeta.ruta(QStringLiteral("temp/Renta.pdf"))});
    EXPECT_TRUE(v.agencia.validacion.peticiones().at(0).cuerpo.endsWith("&IDI=GL"));

    // "&Enviar AEAT" with "Certificado": checked first, then the session page.
    ValidarPatrimonio(ModoPeticion::Enviar, &v.renta, v.carpeta, a, v.entorno);
    EXPECT_EQ(v.guion.abiertos.last(), v.pagina(kRutaSesion100));
    EXPECT_TRUE(v.agencia.validacion.peticiones().at(1).cuerpo.endsWith("&IDI=ES"));
    // A file the check refuses goes no further.
    v.agencia.validacion.responder(200, "<html>errores</html>");
    ValidarPatrimonio(ModoPeticion::Enviar, &v.renta, v.carpeta, a, v.entorno);
    EXPECT_EQ(v.guion.abiertos.last(), v.agencia.carpeta.ruta(QStringLiteral("temp/Errores.htm")));

    // Another taxpayer's file under the code: nothing is sent, and the two NIFs are named.
    v.agencia.carpeta.escribir(QStringLiteral("out/33333333P0.xml"), prueba::declaracion100("<DPNIF_D>33333333P</DPNIF_D>"));
    const FicheroTelematico ajeno{QStringLiteral("C1"), QStringLiteral("33333333P0.xml"), {}, Modelo::Renta100};
    const std::size_t comprobaciones = v.agencia.validacion.peticiones().size();
    const std::size_t mostrados = v.guion.mostrados.size();
    ValidarPatrimonio(ModoPeticion::Enviar, &ajeno, v.carpeta, a, v.entorno);
    EXPECT_EQ(v.agencia.validacion.peticiones().size(), comprobaciones);
    ASSERT_EQ(v.guion.mostrados.size(), mostrados + 1);
    EXPECT_EQ(v.guion.mostrados.back().texto,
              QStringLiteral("El fichero 33333333P0.xml es la declaración del NIF 33333333P, que no es del código C1 "
                             "(NIF 00000000T): no se ha enviado."));

    // "Por Lotes": the batch page, with no file and no check.
    a.tipo = TipoPresentacion::PorLotes;
    const std::size_t validaciones = v.agencia.validacion.peticiones().size();
    ValidarPatrimonio(ModoPeticion::Enviar, nullptr, v.carpeta, a, v.entorno);
    EXPECT_EQ(v.guion.abiertos.last(), v.pagina(kRutaLotes));
    // Without a selected line the other buttons do nothing.
    const qsizetype abiertos = v.guion.abiertos.size();
    ValidarPatrimonio(ModoPeticion::Borrador, nullptr, v.carpeta, a, v.entorno);
    EXPECT_EQ(v.guion.abiertos.size(), abiertos);
    EXPECT_EQ(v.agencia.validacion.peticiones().size(), validaciones);
}

// Without a program that opens the answer, the user is told what the agency
// answered and where its file is, never that the file could not be reached.
TEST(FicherosTelematicos, RespuestaQueNingunProgramaAbre) {
    Ventana v;
    v.guion.abrirFunciona = false;
    const AjustesPresentacion a;
    const struct {
        ModoPeticion modo;
        const char* respuesta;
        const char* fichero;
        const char* mensaje;
    } casos[] = {
        {ModoPeticion::Validar, "%PDF-1.7", "temp/Renta.pdf",
         "La AEAT ha validado la declaración y ha devuelto su PDF, que se ha guardado en el fichero:"},
        {ModoPeticion::Borrador, "%PDF-1.7", "temp/Renta.pdf",
         "La AEAT ha devuelto el borrador de la declaración en PDF, que se ha guardado en el fichero:"},
        {ModoPeticion::Validar, "<html>errores</html>", "temp/Errores.htm",
         "La AEAT ha encontrado errores en la declaración; su respuesta se ha guardado en el fichero:"},
        {ModoPeticion::Enviar, "<html>errores</html>", "temp/Errores.htm",
         "La AEAT ha encontrado errores en la declaración; su respuesta se ha guardado en el fichero:"},
    };
    for (const auto& c : casos) {
        v.guion.mostrados.clear();
        v.agencia.validacion.responder(200, c.respuesta);
        ValidarPatrimonio(c.modo, &v.renta, v.carpeta, a, v.entorno);
        ASSERT_EQ(v.guion.mostrados.size(), 1u) << c.mensaje;
        EXPECT_EQ(v.guion.mostrados[0].texto,
                  QString::fromUtf8(c.mensaje) + QStringLiteral("\n\n") + v.agencia.carpeta.ruta(QLatin1String(c.fichero)) +
                      QStringLiteral("\n\nNo hay ningún programa que pueda abrirlo: ábralo desde esa carpeta."));
    }
}

TEST(FicherosTelematicos, ConReferenciaElCompaneroRecibeElNumero) {
    Ventana v;
    AjustesPresentacion a;
    a.tipo = TipoPresentacion::Referencia;
    v.agencia.validacion.responder(200, "%PDF-1.7");
    ConectarAEAT(v.renta, v.carpeta, ModoPeticion::Enviar, a, v.entorno);
    EXPECT_EQ(v.companero.leido("args.txt"), (QStringList{QStringLiteral("/Z=0"), QStringLiteral("/E=24")}));
    EXPECT_EQ(v.companero.leido("entrada.txt"),
              (QStringList{QStringLiteral("N=00000000T"), QStringLiteral("D=2030-01-31"), QStringLiteral("R=REFD")}));
}

TEST(FicherosTelematicos, DirectaFirmaConElCertificadoDeLosAjustes) {
    Ventana v;
    https::IdentidadCliente id;
    QString motivo;
    ASSERT_TRUE(AbrirCertificado(prueba::certificadosPrueba().cliente, prueba::kContrasenaCliente, id, &motivo));
    const AjustesPresentacion a{0, TipoPresentacion::Directa, QStringLiteral("00000000T"),
                                QStringLiteral("GOMEZ RUIZ LUIS"), QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"),
                                HuellaCertificado(id.certificado)};
    int confirmaciones = 0;
    v.entorno.confirmar = [&confirmaciones](const ResumenPresentacion& r) -> std::optional<QString> {
        ++confirmaciones;
        EXPECT_EQ(r.formaPago, QStringLiteral("Domiciliación"));
        return QString();
    };
    v.guion.contrasenas = {prueba::kContrasenaCliente};
    v.agencia.validacion.responder(200, "%PDF-1.7");
    v.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"9"}}})", "application/json");
    ConectarAEAT(v.renta, v.carpeta, ModoPeticion::Enviar, a, v.entorno);
    EXPECT_EQ(confirmaciones, 1);
    ASSERT_EQ(v.agencia.servicios.peticiones().size(), 1u);
    EXPECT_EQ(v.agencia.servicios.peticiones()[0].cliente, a.titular);
    EXPECT_EQ(db::leerFilas(v.aplicacion, QStringLiteral("SELECT \"Codigo\" FROM \"ModelosPresentados\"")).size(), 1u);
}

// Filed directly, a file whose summary reads otherwise without its breaks
// goes nowhere, not even to the check, as "vexcli enviar" refuses it; nor
// does one that does not say how it is paid. The same file goes by the
// browser's ways, where the agency's page reads it.
TEST(FicherosTelematicos, DirectaNoEnviaUnResumenQueSeLeeDistinto) {
    const struct {
        const char* caso;
        QByteArray contenido;
        const char* motivo;
    } casos[] = {
        {"partido por un LF", prueba::resumenPartido("\n"), "no da el mismo resumen"},
        {"sin TIPODECLARACION",
         prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::resultado100("7854.09", nullptr)),
         "no tiene el elemento TIPODECLARACION"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ventana v;
        v.enviar(c.contenido, TipoPresentacion::Directa);
        EXPECT_EQ(v.confirmaciones, 0);
        EXPECT_TRUE(v.agencia.validacion.peticiones().empty());
        EXPECT_TRUE(v.agencia.servicios.peticiones().empty());
        ASSERT_EQ(v.guion.mostrados.size(), 1u);
        EXPECT_TRUE(v.guion.mostrados[0].texto.startsWith(QStringLiteral("El fichero 00000000T0.xml ") +
                                                          QString::fromUtf8(c.motivo)))
            << v.guion.mostrados[0].texto.toStdString();
        // "Certificado": checked by the agency, then its session page.
        v.enviar(c.contenido, TipoPresentacion::Certificado);
        EXPECT_EQ(v.agencia.validacion.peticiones().size(), 1u);
        EXPECT_EQ(v.guion.abiertos.last(), v.pagina(kRutaSesion100));
    }
}

// Every way of sending checks the result first: by «Referencia» and
// «Certificado» a result that is no amount of the agency's schema
// (RESINGDEV is tipo_ImpNegativo of Renta2024.xsd: an xs:decimal, with a
// point, two decimals at most) went to the agency's check, and on to the
// companion or the session page. None of the three ways makes any request
// of it, opens anything or asks anything; each says why once.
TEST(FicherosTelematicos, NingunaFormaEnviaUnResultadoFueraDelEsquema) {
    const QString elemento = QStringLiteral("RESINGDEV (Declaracion/DatosEconomicos/Resultados/IngresoDevolucionRes)");
    const QString noEsImporte = QStringLiteral("que no es un importe");
    const QString tresDecimales = QStringLiteral("un importe con más de dos decimales, que el esquema de la AEAT no admite");
    const struct {
        const char* importe;
        const char* tipo;
        QString motivo;
    } casos[] = {
        {"NaN", "D", noEsImporte},
        {"5,00", "U", noEsImporte},
        {"5.001", "U", tresDecimales},
        {"0,00", "N", noEsImporte},
        {"0.000", "N", tresDecimales},
    };
    for (const auto& c : casos) {
        for (const TipoPresentacion forma : {TipoPresentacion::Referencia, TipoPresentacion::Certificado,
                                             TipoPresentacion::Directa}) {
            SCOPED_TRACE(std::string(c.importe) + " por la forma " + std::to_string(static_cast<int>(forma)));
            Ventana v;
            v.enviar(prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::resultado100(c.importe, c.tipo)),
                     forma);
            EXPECT_EQ(v.confirmaciones, 0);
            EXPECT_TRUE(v.agencia.validacion.peticiones().empty());
            EXPECT_TRUE(v.agencia.servicios.peticiones().empty());
            EXPECT_TRUE(v.companero.leido("llamadas.txt", 0).isEmpty());
            EXPECT_TRUE(v.guion.abiertos.isEmpty());
            ASSERT_EQ(v.guion.mostrados.size(), 1u);
            EXPECT_EQ(v.guion.mostrados[0].texto,
                      QStringLiteral("El fichero 00000000T0.xml tiene «%1» en el elemento %2, %3: no se ha enviado.")
                          .arg(QString::fromLatin1(c.importe), elemento, c.motivo));
        }
    }
}

}  // namespace vex::aeat
