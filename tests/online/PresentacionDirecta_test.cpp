// The direct presentation: the summary read from a file, the JSON request,
// the reading of the agency's answer, and the whole run against the test's
// own presentation service, which asks for the client certificate.
#include "online/Certificados.h"
#include "online/DatosFiscalesPrueba.h"
#include "online/ModelosPresentados.h"
#include "online/PresentacionDirecta.h"
#include "online/ServiciosPrueba.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFileInfo>

using namespace vex;

namespace vex::aeat {

namespace {

// A payment reference of the bank's form: 22 letters or digits.
const QString kNrc = QStringLiteral("0123456789ABCDEFGHIJKL");

// A modelo 714 page record whose characters 91 to 103 hold the amount, 104
// the payment kind and 139 the zero-result flag, counting its "<" as 1.
QByteArray registro714(const char* importe, char pago, char cero) {
    QByteArray r = "<T71411000>";
    r = r.leftJustified(90, '0');
    r += importe;
    r += pago;
    r = r.leftJustified(138, '0');
    r += cero;
    return "<T7140>CABECERA\r\n" + r + "FIN";
}

}  // namespace

TEST(PresentacionDirecta, CuerpoJSON) {
    // The file "<X>" CR LF "1" TAB loses CR, LF and TAB; each byte left is "\u00" + hex.
    const Titular t = TrocearCertificado(QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));
    const ResumenPresentacion r = LeerResumen("<X>\r\n1\t", Modelo::Renta100);
    EXPECT_EQ(CuerpoJSON(Modelo::Renta100, QString(), CodificarF01("<X>\r\n1\t"), t.nif, t.nombre),
              QStringLiteral(R"({"MODELO":"100","EJERCICIO":"2024","PERIODO":"0A","NRC":"","IDI":"ES",)"
                             R"("F01":"\u003c\u0058\u003e\u0031","FIR":"FirmaBasica","FIRNIF":"00000000T",)"
                             R"("FIRNOMBRE":"GOMEZ RUIZ LUIS"})"));
    EXPECT_FALSE(r.pedirNrc);
    // No byte left unescaped; quotes and backslashes of typed texts escaped.
    EXPECT_EQ(CodificarF01(QByteArray("\x07\xE9\n\t\"", 5)), QStringLiteral(R"(\u0007\u00e9\u0022)"));
    EXPECT_EQ(CuerpoJSON(Modelo::Patrimonio714, QStringLiteral("N\"1"), QString(), QStringLiteral(" X "),
                         QStringLiteral("A\\B")),
              QStringLiteral(R"({"MODELO":"714","EJERCICIO":"2024","PERIODO":"0A","NRC":"N\"1","IDI":"ES",)"
                             R"("F01":"","FIR":"FirmaBasica","FIRNIF":"X","FIRNOMBRE":"A\\B"})"));
}

// A modelo 100 document whose values stand where the agency's schema places
// them (Renta2024.xsd): INDV in the declarant's group, the results' amounts
// in DatosEconomicos/Resultados, the first instalment and the payment kind
// in DatosIngresoDevolucion; `antes` ahead of the payment group.
QByteArray documento100(const QByteArray& indv, const QByteArray& resultados, const QByteArray& ingreso,
                        const QByteArray& antes = {}) {
    return prueba::declaracion100(indv + "<DPNIF_D>00000000T</DPNIF_D>", {},
                                  "\t<DatosEconomicos><Resultados>" + resultados + "</Resultados></DatosEconomicos>\r\n" +
                                      antes + "\t<DatosIngresoDevolucion>" + ingreso + "</DatosIngresoDevolucion>\r\n");
}

TEST(PresentacionDirecta, ResumenDeLaDeclaracion) {
    const QByteArray aIngresar = "<IngresoDevolucionRes><RESINGDEV>1234.5</RESINGDEV></IngresoDevolucionRes>";
    const QByteArray ingreso = "<TIPODECLARACION> I </TIPODECLARACION>";
    const struct {
        const char* caso;
        QByteArray fichero;
        Modelo modelo;
        const char *declaracion, *importe, *forma;
        bool nrc;
    } casos[] = {
        {"100 individual a ingresar", documento100("<INDV>1</INDV>", aIngresar, ingreso), Modelo::Renta100, "Individual",
         "1.234,50", "Ingreso en cuenta", true},
        // REAUTORE wins over ING_IMPORTE_PF1, which wins over RESINGDEV
        // (the instalments add up to the complementary return's result).
        {"100 con REAUTORE",
         documento100({},
                      "<RegularizacionRes><REAUTORE>350.75</REAUTORE></RegularizacionRes>"
                      "<IngresoDevolucionRes><RESINGDEV>1.00</RESINGDEV></IngresoDevolucionRes>",
                      "<TIPODECLARACION>U</TIPODECLARACION><AINGRESAR><PAGOFRACC><ING_IMPORTE_PF1>210.45</ING_IMPORTE_PF1>"
                      "<ING_IMPORTE_PF2>140.30</ING_IMPORTE_PF2><ING_DOMICILIA_PF2>SI</ING_DOMICILIA_PF2>"
                      "<ING_CUENTACORRIENTE_PF1>ES7921000813610123456789</ING_CUENTACORRIENTE_PF1></PAGOFRACC>"
                      "</AINGRESAR>"),
         Modelo::Renta100, "Conjunta", "350,75", "Domiciliación", false},
        {"100 con primer plazo",
         documento100({}, "<IngresoDevolucionRes><RESINGDEV>1000.00</RESINGDEV></IngresoDevolucionRes>",
                      "<TIPODECLARACION>U</TIPODECLARACION><AINGRESAR><PAGOFRACC><ING_IMPORTE_PF1>600.00</ING_IMPORTE_PF1>"
                      "<ING_DOMICILIA_PF2>NO</ING_DOMICILIA_PF2><ING_CUENTACORRIENTE_PF1>ES7921000813610123456789"
                      "</ING_CUENTACORRIENTE_PF1></PAGOFRACC></AINGRESAR>"),
         Modelo::Renta100, "Conjunta", "600,00", "Domiciliación", false},
        {"100 sin importe", documento100({}, {}, "<TIPODECLARACION>R</TIPODECLARACION>"), Modelo::Renta100, "Conjunta",
         "", "Renuncia a la devolución", false},
        // Only the elements at their places count: what looks like them in a
        // comment, a CDATA section or another group is no value of the return.
        {"100 con un comentario que dice devolución",
         documento100("<INDV>1</INDV>", "<!-- <RESINGDEV>-9.00</RESINGDEV> -->" + aIngresar, ingreso,
                      "<!-- <TIPODECLARACION>D</TIPODECLARACION> -->"),
         Modelo::Renta100, "Individual", "1.234,50", "Ingreso en cuenta", true},
        {"100 con los valores en otro sitio",
         documento100("<INDV>1</INDV>", "<RESINGDEV>-9.00</RESINGDEV>" + aIngresar, ingreso,
                      "<TIPODECLARACION>D</TIPODECLARACION><X><![CDATA[<TIPODECLARACION>N</TIPODECLARACION>]]></X>"),
         Modelo::Renta100, "Individual", "1.234,50", "Ingreso en cuenta", true},
        // Characters 91-103: eleven integer digits and two decimals.
        {"714 a ingresar", registro714("0000012345678", '2', '0'), Modelo::Patrimonio714, "Individual", "123.456,78",
         "Ingreso en cuenta", true},
        {"714 domiciliada", registro714("0000000000050", '1', '0'), Modelo::Patrimonio714, "Individual", "0,50",
         "Domiciliación", false},
        // The zero-result flag wins whatever character 104 holds.
        {"714 negativa", registro714("0000000000000", '2', '1'), Modelo::Patrimonio714, "Individual", "0,00",
         "(Negativa/Resultado cero)", false},
    };
    for (const auto& c : casos) {
        const ResumenPresentacion r = LeerResumen(c.fichero, c.modelo);
        EXPECT_EQ(r.declaracion, QString::fromUtf8(c.declaracion)) << c.caso;
        EXPECT_EQ(r.importe, QString::fromUtf8(c.importe)) << c.caso;
        EXPECT_EQ(r.formaPago, QString::fromUtf8(c.forma)) << c.caso;
        EXPECT_EQ(r.pedirNrc, c.nrc) << c.caso;
        EXPECT_EQ(MotivoResumen(r, QStringLiteral("/x/00000000T0.xml")), QString()) << c.caso;
    }
    EXPECT_EQ(FormaPago(QStringLiteral("N")), QStringLiteral("(Negativa/Resultado cero)"));
    EXPECT_EQ(FormaPago(QStringLiteral("")), QStringLiteral("Domiciliación"));
    EXPECT_EQ(FormaPago(QStringLiteral("Z")), QStringLiteral("Z"));
    EXPECT_EQ(TextoResumen(LeerResumen(casos[0].fichero, Modelo::Renta100)),
              QStringLiteral("2024\r\n100\r\nIndividual\r\n1.234,50\r\nIngreso en cuenta\r\n?"));
}

// A document whose way of paying cannot be read, and with it whether the
// NRC is due, is not summarised: the reason names the file.
TEST(PresentacionDirecta, ResumenIlegible) {
    const struct {
        const char* caso;
        QByteArray fichero;
        const char* motivo;
    } casos[] = {
        {"dos tipos de pago",
         documento100({}, {}, "<TIPODECLARACION>D</TIPODECLARACION><TIPODECLARACION>I</TIPODECLARACION>"),
         "El fichero 00000000T0.xml tiene más de un elemento TIPODECLARACION: no se ha enviado."},
        {"dos resultados",
         documento100({}, "<IngresoDevolucionRes><RESINGDEV>1</RESINGDEV><RESINGDEV>2</RESINGDEV></IngresoDevolucionRes>",
                      "<TIPODECLARACION>I</TIPODECLARACION>"),
         "El fichero 00000000T0.xml tiene más de un elemento RESINGDEV: no se ha enviado."},
        {"mal formado", "<Declaracion><DatosIngresoDevolucion><TIPODECLARACION>I</TIPODECLARACION></Declaracion>",
         "El fichero 00000000T0.xml no es un documento XML bien formado: no se ha enviado."},
        // The first instalment, which the summary shows, is an amount of the
        // schema too (tipo_ImpPositivo of Renta2024.xsd: 0.00 to 9999999999999.99).
        {"primer plazo fuera del esquema",
         documento100({}, "<IngresoDevolucionRes><RESINGDEV>1.00</RESINGDEV></IngresoDevolucionRes>",
                      "<TIPODECLARACION>U</TIPODECLARACION><AINGRESAR><PAGOFRACC><ING_IMPORTE_PF1>999999999999999.99"
                      "</ING_IMPORTE_PF1></PAGOFRACC></AINGRESAR>"),
         "El fichero 00000000T0.xml tiene «999999999999999.99» en el elemento ING_IMPORTE_PF1 "
         "(Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGOFRACC), un importe fuera de los que admite el esquema de la "
         "AEAT (de 0,00 a 9.999.999.999.999,99): no se ha enviado."},
        {"primer plazo que no es un importe",
         documento100({}, "<IngresoDevolucionRes><RESINGDEV>1.00</RESINGDEV></IngresoDevolucionRes>",
                      "<TIPODECLARACION>U</TIPODECLARACION><AINGRESAR><PAGOFRACC><ING_IMPORTE_PF1> 600,10 EUR "
                      "</ING_IMPORTE_PF1></PAGOFRACC></AINGRESAR>"),
         "El fichero 00000000T0.xml tiene «600,10 EUR» en el elemento ING_IMPORTE_PF1 "
         "(Declaracion/DatosIngresoDevolucion/AINGRESAR/PAGOFRACC), que no es un importe: no se ha enviado."},
    };
    for (const auto& c : casos) {
        const ResumenPresentacion r = LeerResumen(c.fichero, Modelo::Renta100);
        EXPECT_EQ(MotivoResumen(r, QStringLiteral("/x/00000000T0.xml")), QString::fromUtf8(c.motivo)) << c.caso;
        EXPECT_FALSE(r.pedirNrc) << c.caso;
    }
}

TEST(PresentacionDirecta, LecturaDeLaRespuesta) {
    const struct {
        const char* caso;
        const char* respuesta;
        ClaseRespuesta clase;
        const char* texto;
        const char* url;
        const char* observaciones = "";
    } casos[] = {
        {"correcta con avisos", R"({"respuesta":{"correcta":{"Justificante":"1002","avisos":["a","b"]}}})",
         ClaseRespuesta::Correcta, "Justificante=1002\r\navisos=a||b||", "", "avisos=a||b||"},
        {"números con coma decimal, nulo vacío, urlpdf en cualquier caja",
         R"({"respuesta":{"correcta":{"Fecha":"02/05/2025","ImporteAIngresar":1234.5,"Expediente":77,"NRCPago":null,)"
         R"("UrlPDF":"https://agencia/j.pdf"}}})",
         ClaseRespuesta::Correcta,
         "Fecha=02/05/2025\r\nImporteAIngresar=1234,5\r\nExpediente=77\r\nNRCPago=\r\nUrlPDF=https://agencia/j.pdf",
         "https://agencia/j.pdf"},
        {"advertencias", R"({"respuesta":{"correcta":{"advertencias":["x"]}}})", ClaseRespuesta::Correcta,
         "advertencias=x||", "", "advertencias=x||"},
        // The parsed answer decides: a correct answer stays correct even when
        // the text holds "errores":, and what stands beside "correcta" is kept
        // after its lines; lists that hold nothing are no observation.
        {"correcta y errores", R"({"respuesta":{"correcta":{"Justificante":"5"},"errores":["E1"]}})",
         ClaseRespuesta::Correcta, "Justificante=5\r\nerrores=E1||", "", "errores=E1||"},
        {"correcta, avisos al lado y listas vacías",
         R"({"respuesta":{"correcta":{"Justificante":"6","avisos":[]},"advertencias":["A1","A2"],"errores":[]}})",
         ClaseRespuesta::Correcta, "Justificante=6\r\navisos=\r\nadvertencias=A1||A2||\r\nerrores=", "",
         "advertencias=A1||A2||"},
        {"un miembro de tipo inesperado se guarda como JSON", R"({"respuesta":{"correcta":{"Datos":{"a":1}}}})",
         ClaseRespuesta::Correcta, "Datos={\"a\":1}", ""},
        {"rechazada", R"({"respuesta":{"aviso":"x","errores":["E1 campo","E2 otro"]}})", ClaseRespuesta::Rechazada,
         "***  AVISO  ***\r\n\r\n***  ERRORES  ***\r\nE1 campo\r\nE2 otro", ""},
        {"correcta vacía", R"({"respuesta":{"correcta":{}}})", ClaseRespuesta::Otra, "", ""},
        {"otra forma", R"({"estado":"ok"})", ClaseRespuesta::Otra, "", ""},
        {"página HTML", "<!DOCTYPE HTML><html>mantenimiento</html>", ClaseRespuesta::NoJSON, "", ""},
    };
    for (const auto& c : casos) {
        const RespuestaJSON r = TratarRespuestaJSON(c.respuesta);
        EXPECT_EQ(r.clase, c.clase) << c.caso;
        EXPECT_EQ(r.texto, QString::fromUtf8(c.texto)) << c.caso;
        EXPECT_EQ(r.urlPdf, QString::fromUtf8(c.url)) << c.caso;
        EXPECT_EQ(r.observaciones, QString::fromUtf8(c.observaciones)) << c.caso;
    }
    EXPECT_TRUE(AeatAvisoError("x <!doctype Html> y"));
    EXPECT_FALSE(AeatAvisoError("{\"respuesta\":{}}"));
}

namespace {

// A presentation run against the test agency: the application database,
// the file of the return and the certificate of the settings.
struct Presentacion {
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    db::BaseDatos aplicacion;
    PeticionPresentacion peticion;
    int confirmaciones = 0;
    AccionesPresentacion acciones;

    Presentacion() {
        prueba::crearBase(aplicacion, agencia.carpeta, QStringLiteral("VEX25.MDB"), BaseEsquema::Aplicacion);
        peticion.ruta = agencia.carpeta.escribir(
            QStringLiteral("00000000T0.xml"),
            prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::ingresoDevolucion("I")));
        peticion.modelo = Modelo::Renta100;
        peticion.codigo = QStringLiteral("C1");
        peticion.nifFirmante = QStringLiteral("00000000T");
        peticion.nombreFirmante = QStringLiteral("GOMEZ RUIZ LUIS");
        acciones.confirmar = [this](const ResumenPresentacion& r) -> std::optional<QString> {
            ++confirmaciones;
            EXPECT_TRUE(r.pedirNrc);
            return kNrc;
        };
        acciones.certificado = [](https::IdentidadCliente& identidad) {
            QString motivo;
            return AbrirCertificado(prueba::certificadosPrueba().cliente, prueba::kContrasenaCliente, identidad, &motivo);
        };
    }
    // Codigo, Modelo, Tipo and Respuesta of every row of the log.
    std::vector<QStringList> filas() {
        std::vector<QStringList> r;
        for (const db::FilaLeida& f :
             db::leerFilas(aplicacion, QStringLiteral("SELECT \"Codigo\", \"Modelo\", \"Tipo\", \"Respuesta\" FROM "
                                                      "\"ModelosPresentados\" ORDER BY \"Contador\"")))
            r.push_back({f.valor(0).toString(), f.valor(1).toString(), f.valor(2).toString(), f.valor(3).toString()});
        return r;
    }
    QString respuesta() const { return agencia.carpeta.ruta(QStringLiteral("temp/RespuestaJSON.Vex")); }
};

}  // namespace

TEST(PresentacionDirecta, UnaDeclaracionAceptadaSeGuardaEnElRegistro) {
    Presentacion p;
    const QString url = p.agencia.servicios.direccion() + QStringLiteral("/justificante/1002.pdf");
    p.agencia.servicios.responder(
        200, QStringLiteral(R"({"respuesta":{"correcta":{"Justificante":"1002","urlpdf":"%1"}}})").arg(url).toUtf8(),
        "application/json");
    const ResultadoPresentacion r = PresentacionDirecta(p.peticion, p.aplicacion, p.acciones);
    EXPECT_TRUE(r.enviada);
    EXPECT_TRUE(r.guardada);
    EXPECT_EQ(p.confirmaciones, 1);

    const auto recibidas = p.agencia.servicios.peticiones();
    ASSERT_EQ(recibidas.size(), 1u);
    EXPECT_EQ(recibidas[0].ruta, QByteArray("/wlpl/PFTW-PICW/PresBasicaDos"));
    EXPECT_EQ(recibidas[0].cabeceras.value("content-type"), QByteArray("application/json;charset=UTF-8"));
    EXPECT_EQ(recibidas[0].cliente, QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));
    EXPECT_TRUE(recibidas[0].cuerpo.contains(R"("NRC":"0123456789ABCDEFGHIJKL")"));
    EXPECT_TRUE(recibidas[0].cuerpo.endsWith(R"("FIRNIF":"00000000T","FIRNOMBRE":"GOMEZ RUIZ LUIS"})"));

    const QString texto = QStringLiteral("Justificante=1002\r\nurlpdf=") + url;
    EXPECT_EQ(QString::fromUtf8(p.agencia.carpeta.leer(QStringLiteral("temp/RespuestaJSON.Vex"))), texto + u'\n');
    const auto filas = p.filas();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0], (QStringList{QStringLiteral("C1"), QStringLiteral("100"), QStringLiteral("0A"), texto}));
    // The receipt of the agency's own host opens in the browser.
    EXPECT_EQ(p.guion.abiertos, QStringList{url});
    EXPECT_TRUE(p.guion.mostrados.empty());
}

// An accepted return whose answer carries the agency's errors or warnings
// is logged with them, and they are shown.
TEST(PresentacionDirecta, UnaAceptacionConObservacionesSeGuardaConEllasYSeMuestra) {
    Presentacion p;
    p.agencia.servicios.responder(
        200, R"({"respuesta":{"correcta":{"Justificante":"1003","avisos":["Revise la casilla 0505"]},"errores":["E7 dato"]}})",
        "application/json");
    const ResultadoPresentacion r = PresentacionDirecta(p.peticion, p.aplicacion, p.acciones);
    EXPECT_TRUE(r.guardada);
    const QString texto = QStringLiteral("Justificante=1003\r\navisos=Revise la casilla 0505||\r\nerrores=E7 dato||");
    const auto filas = p.filas();
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].at(3), texto);
    ASSERT_EQ(p.guion.mostrados.size(), 1u);
    EXPECT_EQ(p.guion.mostrados[0].texto,
              QStringLiteral("La AEAT ha aceptado la presentación con estas observaciones:\r\n\r\n"
                             "avisos=Revise la casilla 0505||\r\nerrores=E7 dato||"));
}

// Asked for, the answer is shown as it came before it is handled; an
// accepted return is logged all the same.
TEST(PresentacionDirecta, LaRespuestaComoLlegaSeMuestraCuandoSePide) {
    Presentacion p;
    const QByteArray bruta = R"({"respuesta":{"correcta":{"Justificante":"1005"}}})";
    p.agencia.servicios.responder(200, bruta, "application/json");
    p.acciones.enviar = [](EnvioJSON e) {
        e.verRespuesta = true;
        return EnviarJSON(e);
    };
    EXPECT_TRUE(PresentacionDirecta(p.peticion, p.aplicacion, p.acciones).guardada);
    ASSERT_EQ(p.guion.mostrados.size(), 1u);
    EXPECT_EQ(p.guion.mostrados[0].titulo, QStringLiteral("Ver Respuesta JSON"));
    EXPECT_EQ(p.guion.mostrados[0].texto, QString::fromUtf8(bruta));
    EXPECT_EQ(p.filas().size(), 1u);
}

// The separate sending program: what is no secret as arguments, the body on
// its standard input; the answer it leaves is logged, and an earlier run's
// files never count.
TEST(PresentacionDirecta, EnvioPorElProgramaSeparado) {
    Presentacion p;
    prueba::CompaneroFalso envio("0", "QdvJSON2025.Exe", "F");
    const QString respuesta = envio.carpeta.ruta(QStringLiteral("RespuestaJSON.Vex"));
    const QString cuerpo = QStringLiteral(R"({"MODELO":"100","NRC":""})");
    envio.respuesta("Justificante=1006");
    ASSERT_TRUE(EnvioJSONPrograma(envio.programa, p.aplicacion, QStringLiteral("C1"), Modelo::Renta100, QStringLiteral("0A"),
                                  QStringLiteral("HTTP"), QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"), respuesta,
                                  QStringLiteral("https://agencia.example/wlpl/PFTW-PICW/PresBasicaDos"), cuerpo));
    EXPECT_EQ(envio.leido("args.txt"),
              (QStringList{"/O=HTTP", "/A=VEX", "/C=GOMEZ RUIZ LUIS - 00000000T",
                           "/U=https://agencia.example/wlpl/PFTW-PICW/PresBasicaDos", "/F=" + respuesta}));
    EXPECT_EQ(envio.leido("entrada.txt"), QStringList{"D=" + cuerpo});
    ASSERT_EQ(p.filas().size(), 1u);
    EXPECT_EQ(p.filas()[0].at(3), QStringLiteral("Justificante=1006"));

    // Nothing left by the program: the stale answer and error files are gone, nothing logged.
    QFile::remove(envio.programa + QStringLiteral("respuesta.txt"));
    envio.carpeta.escribir(QStringLiteral("RespuestaJSON.Vex"), "Justificante=1");
    envio.carpeta.escribir(QStringLiteral("RespuestaJSON.Vex.Errores.Txt"), "E1");
    EXPECT_FALSE(EnvioJSONPrograma(envio.programa, p.aplicacion, QStringLiteral("C1"), Modelo::Renta100,
                                   QStringLiteral("0A"), QStringLiteral("HTTP"), QString(), respuesta, QString(), cuerpo));
    EXPECT_FALSE(QFile::exists(respuesta));
    EXPECT_FALSE(QFile::exists(respuesta + QStringLiteral(".Errores.Txt")));
    EXPECT_EQ(p.filas().size(), 1u);
}

TEST(PresentacionDirecta, NadaSeGuardaNiSeEnviaSinAceptacion) {
    Presentacion p;
    // A stale answer of an earlier run never survives a new request.
    p.agencia.carpeta.escribir(QStringLiteral("temp/RespuestaJSON.Vex"), "Justificante=viejo");
    // Every message says that the return was not filed and why, in the
    // program's words (never the JSON reader's), and where the answer was kept.
    const struct {
        const char* caso;
        int estado;
        const char* respuesta;
        const char* fichero;  // written in the temporary folder ("" none)
        const char* motivo;   // the reason given after "La declaración no se ha presentado."
        const char* guardado; // the line over the file's path ("" none)
        prueba::ServidorHttpsPrueba::Envio envio = prueba::ServidorHttpsPrueba::Envio::Entera;
        bool soloInicio = false;  // the message starts so (the reason names the test's port)
    } casos[] = {
        {"rechazada", 200, R"({"respuesta":{"errores":["E1 El NIF no es válido"]}})", "RespuestaJSON.Vex.VexErrores.txt",
         "La AEAT la ha rechazado:\r\n\r\n***  ERRORES  ***\r\nE1 El NIF no es válido",
         "Se han detectado errores y se han guardado en el fichero:"},
        {"página HTML", 200, "<!DOCTYPE html><p>caída</p>", "ErrorRespuestaJSON.html",
         "La AEAT ha respondido con una página de error.", "Se han detectado errores y se han guardado en el fichero:"},
        {"no JSON", 200, "{\"respuesta\": cortada", "ErrorRespuestaJSON.html",
         "La respuesta de la AEAT no se puede leer: no es un texto JSON.", "La respuesta se ha guardado en el fichero:"},
        {"otra forma", 200, R"({"respuesta":{"estado":"en cola"}})", "",
         "Respuesta del Servicio de la AEAT:\r\n\r\n{\"respuesta\":{\"estado\":\"en cola\"}}", ""},
        {"estado 503", 503, "no disponible", "ErrorRespuestaJSON.html",
         "El servicio de presentación de la AEAT ha respondido con el estado HTTP 503.",
         "La respuesta se ha guardado en el fichero:"},
        {"vacía", 200, "  ", "", "La AEAT no ha dado ninguna respuesta.\r\nEl fichero de respuesta está vacio.", ""},
        // An accepted answer cut short is no answer: its half is not taken.
        {"correcta cortada", 200, R"({"respuesta":{"correcta":{"Justificante":"1004"}}})", "",
         "No se ha tomado la respuesta de", "", prueba::ServidorHttpsPrueba::Envio::Cortada, true},
    };
    for (const auto& c : casos) {
        p.guion.mostrados.clear();
        QFile::remove(p.agencia.carpeta.ruta(QStringLiteral("temp/ErrorRespuestaJSON.html")));
        p.agencia.servicios.responder(c.estado, c.respuesta, "application/json", c.envio);
        const ResultadoPresentacion r = PresentacionDirecta(p.peticion, p.aplicacion, p.acciones);
        EXPECT_TRUE(r.enviada) << c.caso;
        EXPECT_FALSE(r.envio.correcta) << c.caso;
        EXPECT_FALSE(r.guardada) << c.caso;
        EXPECT_FALSE(QFileInfo::exists(p.respuesta())) << c.caso;
        const QString fichero =
            *c.fichero ? p.agencia.carpeta.ruta(QStringLiteral("temp/") + QLatin1String(c.fichero)) : QString();
        EXPECT_EQ(r.envio.fichero, fichero) << c.caso;
        ASSERT_EQ(p.guion.mostrados.size(), 1u) << c.caso;
        QString esperado = QStringLiteral("La declaración no se ha presentado.\r\n\r\n") + QString::fromUtf8(c.motivo);
        if (*c.guardado) esperado += QStringLiteral("\r\n\r\n") + QString::fromUtf8(c.guardado) + QStringLiteral("\r\n\r\n") + fichero;
        if (c.soloInicio) {
            EXPECT_TRUE(p.guion.mostrados[0].texto.startsWith(esperado)) << c.caso;
        } else {
            EXPECT_EQ(p.guion.mostrados[0].texto, esperado) << c.caso;
        }
        EXPECT_EQ(p.guion.mostrados[0].titulo, QStringLiteral("Información - Respuesta JSON")) << c.caso;
    }
    // A service that cannot be reached: not filed either, with the reason.
    p.guion.mostrados.clear();
    prueba::ponerAjuste(aeat::kClaveServidorServicios, QStringLiteral("https://127.0.0.1:1"));
    EXPECT_FALSE(PresentacionDirecta(p.peticion, p.aplicacion, p.acciones).envio.correcta);
    ASSERT_EQ(p.guion.mostrados.size(), 1u);
    EXPECT_TRUE(p.guion.mostrados[0].texto.startsWith(
        QStringLiteral("La declaración no se ha presentado.\r\n\r\nNo se ha podido acceder a "
                       "https://127.0.0.1:1/wlpl/PFTW-PICW/PresBasicaDos")))
        << p.guion.mostrados[0].texto.toStdString();
    EXPECT_TRUE(p.guion.mostrados[0].texto.endsWith(QStringLiteral("127.0.0.1 ha rechazado la conexión.")))
        << p.guion.mostrados[0].texto.toStdString();
    prueba::ponerAjuste(aeat::kClaveServidorServicios, p.agencia.servicios.direccion());
    EXPECT_TRUE(p.filas().empty());

    // "Cancelar" in the confirmation, or a certificate that does not open: nothing goes out.
    const std::size_t enviadas = p.agencia.servicios.peticiones().size();
    AccionesPresentacion cancelada = p.acciones;
    cancelada.confirmar = [](const ResumenPresentacion&) { return std::optional<QString>(); };
    EXPECT_FALSE(PresentacionDirecta(p.peticion, p.aplicacion, cancelada).enviada);
    AccionesPresentacion sinCertificado = p.acciones;
    sinCertificado.certificado = [](https::IdentidadCliente&) { return false; };
    EXPECT_FALSE(PresentacionDirecta(p.peticion, p.aplicacion, sinCertificado).enviada);
    EXPECT_EQ(p.agencia.servicios.peticiones().size(), enviadas);
}

// The NRC is the bank's reference of 22 letters (A to Z) or digits: any
// other text is refused naming the field, and a run that is handed one
// sends nothing.
TEST(PresentacionDirecta, ElNrcHaDeTenerLaFormaDelBanco) {
    const QString invalido = QStringLiteral(" no es válido: el NRC tiene 22 caracteres, letras de la A a la Z o cifras.");
    const struct {
        const char* nrc;
        const char* motivo;  // "" taken
        const char* enviado;
    } casos[] = {
        {"0123456789ABCDEFGHIJKL", "", "0123456789ABCDEFGHIJKL"},
        {" 0123456789abcdefghijkl ", "", "0123456789ABCDEFGHIJKL"},  // blanks around and lower case
        {"  ", "Se ha de informar el valor del NRC.", nullptr},
        {"ABC", "El valor del NRC «ABC»", nullptr},
        {"0123456789ABCDEFGHIJK", "El valor del NRC «0123456789ABCDEFGHIJK»", nullptr},      // 21
        {"0123456789ABCDEFGHIJKLM", "El valor del NRC «0123456789ABCDEFGHIJKLM»", nullptr},  // 23
        {"0123456789ABCDEFGHIJ-L", "El valor del NRC «0123456789ABCDEFGHIJ-L»", nullptr},
        {"0123456789ABCDEFGHIJÑL", "El valor del NRC «0123456789ABCDEFGHIJÑL»", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nrc);
        QString motivo = QString::fromUtf8(c.motivo);
        if (motivo.startsWith(QStringLiteral("El valor"))) motivo += invalido;
        EXPECT_EQ(MotivoNrc(QString::fromUtf8(c.nrc)), motivo);
        if (c.enviado) {
            EXPECT_EQ(NrcNormalizado(QString::fromUtf8(c.nrc)), QString::fromLatin1(c.enviado));
        }
    }

    // Handed "ABC" the run says why and sends nothing.
    Presentacion p;
    p.acciones.confirmar = [](const ResumenPresentacion&) { return std::optional<QString>(QStringLiteral("ABC")); };
    EXPECT_FALSE(PresentacionDirecta(p.peticion, p.aplicacion, p.acciones).enviada);
    EXPECT_TRUE(p.agencia.servicios.peticiones().empty());
    ASSERT_EQ(p.guion.mostrados.size(), 1u);
    EXPECT_EQ(p.guion.mostrados[0].texto, QStringLiteral("El valor del NRC «ABC»") + invalido);
}

// A file whose way of paying cannot be read is not confirmed nor sent: the
// NRC it may need would not be asked.
TEST(PresentacionDirecta, UnFicheroIlegibleNoSeEnvia) {
    Presentacion p;
    QByteArray dos = prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {}, prueba::ingresoDevolucion("I"));
    dos.replace("<TIPODECLARACION>I", "<TIPODECLARACION>D</TIPODECLARACION><TIPODECLARACION>I");
    p.agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), dos);
    EXPECT_FALSE(PresentacionDirecta(p.peticion, p.aplicacion, p.acciones).enviada);
    EXPECT_EQ(p.confirmaciones, 0);
    EXPECT_TRUE(p.agencia.servicios.peticiones().empty());
    ASSERT_EQ(p.guion.mostrados.size(), 1u);
    EXPECT_EQ(p.guion.mostrados[0].texto,
              QStringLiteral("El fichero 00000000T0.xml tiene más de un elemento TIPODECLARACION: no se ha enviado."));
}

// The kind of payment must be one the agency's schema gives for the sign of
// the result (tipo_TIA of Renta2024.xsd: I or U to pay, N for 0, D, R or X
// to refund; M, A, P, H, F, E, Z, J, 1 and 2 are the agency's own): 7.854,09
// to pay filed as «N» or «D» would go without its NRC. Such a file is not
// confirmed nor sent, naming the kind and the result. The result is that of
// the regularisation (REAUTORE) when there is one, else what is left once a
// spouse's payment is set against the other's refund ([0695], which the
// dictionary gives RESINGDEV as well), else RESINGDEV. That rest must be
// what the result ([0670]) leaves.
TEST(PresentacionDirecta, UnTipoDePagoQueNoCasaConElResultadoNoSeEnvia) {
    const auto resultado = [](const QByteArray& elementos) {
        return "\t<DatosEconomicos><Resultados>" + elementos + "</Resultados></DatosEconomicos>\r\n";
    };
    const auto resingdev = [](const char* importe) {
        return "<IngresoDevolucionRes><RESINGDEV>" + QByteArray(importe) + "</RESINGDEV></IngresoDevolucionRes>";
    };
    // The return's result and the group of the compensation.
    const auto compensacion = [](const char* resultado, const char* parte, const char* importeParte, const char* resto,
                                 const char* importeResto) {
        const auto elemento = [](const char* nombre, const char* importe) {
            return "<" + QByteArray(nombre) + ">" + importe + "</" + nombre + ">";
        };
        return "<CalculoImpuestoRes>" + elemento("RESULTADO", resultado) + "</CalculoImpuestoRes><CompensacionConyugesRes>" +
               elemento(parte, importeParte) + elemento(resto, importeResto) + "</CompensacionConyugesRes>";
    };
    const QString tipo = QStringLiteral("El fichero 00000000T0.xml tiene «%1» (%2) en el elemento TIPODECLARACION "
                                        "(Declaracion/DatosIngresoDevolucion), que dice la forma de pago, ");
    const QString aIngresar = QStringLiteral("con el que el esquema de la AEAT solo admite I (Ingreso) o U "
                                             "(Domiciliación): no se ha enviado.");
    const QString aDevolver = QStringLiteral("con el que el esquema de la AEAT solo admite D (Solicitud de "
                                             "devolución), R (Renuncia a la devolución) o X (Devolución en cuenta "
                                             "extranjera): no se ha enviado.");
    const QString pagar = QStringLiteral("y un resultado a ingresar de 7.854,09 en el elemento RESINGDEV, ");
    const struct {
        const char* caso;
        QByteArray resultados;  // the results group
        const char* tipo;
        QString motivo;  // "" sent
    } casos[] = {
        {"a ingresar con N", resultado(resingdev("7854.09")), "N", tipo.arg("N", "Negativa/Resultado cero") + pagar + aIngresar},
        {"a ingresar con D", resultado(resingdev("7854.09")), "D", tipo.arg("D", "Solicitud de devolución") + pagar + aIngresar},
        {"a ingresar con M", resultado(resingdev("7854.09")), "M", tipo.arg("M", "reservada para la AEAT") + pagar + aIngresar},
        {"a ingresar con 1", resultado(resingdev("7854.09")), "1", tipo.arg("1", "reservada para la AEAT") + pagar + aIngresar},
        {"a devolver con I", resultado(resingdev("-1500.00")), "I",
         tipo.arg("I", "Ingreso") + "y un resultado a devolver de 1.500,00 en el elemento RESINGDEV, " + aDevolver},
        {"cero con U", resultado(resingdev("0.00")), "U",
         tipo.arg("U", "Domiciliación") + "y un resultado de 0,00 en el elemento RESINGDEV, con el que el esquema de la "
                                          "AEAT solo admite N (Negativa/Resultado cero): no se ha enviado."},
        // 1511 to pay, 1500 of it suspended against the spouse's refund: 11 left to pay.
        {"resto a ingresar con N",
         resultado("<CompensacionConyugesRes><TCPP110>1500.00</TCPP110><TCPP112>11</TCPP112></CompensacionConyugesRes>" +
                   resingdev("1511.00")),
         "N", tipo.arg("N", "Negativa/Resultado cero") + "y un resultado a ingresar de 11,00 en el elemento TCPP112, " + aIngresar},
        {"regularización a devolver con I",
         resultado("<RegularizacionRes><REAUTORE>-350.75</REAUTORE></RegularizacionRes>" + resingdev("1.00")), "I",
         tipo.arg("I", "Ingreso") + "y un resultado a devolver de 350,75 en el elemento REAUTORE, " + aDevolver},
        {"sin resultado con Z", {}, "Z",
         tipo.arg("Z", "reservada para la AEAT") + "y el esquema de la AEAT reserva esa letra para la propia AEAT: no se "
                                                   "ha enviado."},
        // Sent: each kind with a result of its sign.
        {"a ingresar con I", resultado(resingdev("7854.09")), "I", {}},
        {"a devolver en cuenta extranjera", resultado(resingdev("-1500.00")), "X", {}},
        {"cero con N", resultado(resingdev("0.00")), "N", {}},
        // The spouse who renounces the whole refund of 1500: nothing left ([0695] 0).
        {"devolución renunciada por compensación con N",
         resultado("<CompensacionConyugesRes><TCNN110>1500.00</TCNN110><TCNN112>0</TCNN112></CompensacionConyugesRes>" +
                   resingdev("-1500.00")),
         "N", {}},
        {"sin resultado con R", {}, "R", {}},
        // The rest of the compensation is the result less the payment
        // suspended, or plus the refund renounced ([0695] = [0670] - [0693],
        // or [0670] + [0694]; diccionarioXSD_2024.properties): 10.000,00 to
        // pay with 506,91 suspended leave 9.493,09; -6.000,00 with 493,09
        // renounced leave -5.506,91. Each written a hundred times larger
        // (the decimal point read as a thousands' one) is not sent.
        {"resto a devolver con sus decimales",
         resultado(compensacion("-6000.00", "TCNN110", "493.09", "TCNN112", "-5506.91") + resingdev("-6000.00")), "D",
         {}},
        {"resto a devolver cien veces mayor",
         resultado(compensacion("-6000.00", "TCNN110", "493.09", "TCNN112", "-550691") + resingdev("-6000.00")), "D",
         QStringLiteral("El fichero 00000000T0.xml tiene «-550691» en el elemento TCNN112 "
                        "(Declaracion/DatosEconomicos/Resultados/CompensacionConyugesRes), y lo que queda del resultado de "
                        "-6.000,00 del elemento RESULTADO con la renuncia a cobrar 493,09 del elemento TCNN110 es "
                        "-5.506,91: no se ha enviado.")},
        {"resto a ingresar con sus decimales",
         resultado(compensacion("10000.00", "TCPP110", "506.91", "TCPP112", "9493.09") + resingdev("10000.00")), "I",
         {}},
        {"resto a ingresar cien veces mayor",
         resultado(compensacion("10000.00", "TCPP110", "506.91", "TCPP112", "949309") + resingdev("10000.00")), "I",
         QStringLiteral("El fichero 00000000T0.xml tiene «949309» en el elemento TCPP112 "
                        "(Declaracion/DatosEconomicos/Resultados/CompensacionConyugesRes), y lo que queda del resultado de "
                        "10.000,00 del elemento RESULTADO una vez suspendido el ingreso de 506,91 del elemento TCPP110 es "
                        "9.493,09: no se ha enviado.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Presentacion p;
        p.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"Justificante":"1007"}}})", "application/json");
        p.agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"),
                                   prueba::declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {},
                                                          c.resultados + prueba::ingresoDevolucion(c.tipo)));
        p.acciones.confirmar = [&p](const ResumenPresentacion& r) -> std::optional<QString> {
            ++p.confirmaciones;
            return r.pedirNrc ? kNrc : QString();
        };
        const bool enviado = c.motivo.isEmpty();
        EXPECT_EQ(PresentacionDirecta(p.peticion, p.aplicacion, p.acciones).enviada, enviado);
        EXPECT_EQ(p.confirmaciones, enviado ? 1 : 0);
        EXPECT_EQ(p.agencia.servicios.peticiones().size(), enviado ? 1u : 0u);
        if (!enviado) {
            ASSERT_EQ(p.guion.mostrados.size(), 1u);
            EXPECT_EQ(p.guion.mostrados[0].texto, c.motivo);
        }
    }
}

TEST(PresentacionDirecta, UnJustificanteDeOtroServidorNoSeAbre) {
    Presentacion p;
    p.agencia.servicios.responder(200, R"({"respuesta":{"correcta":{"urlpdf":"http://otro.invalid/j.pdf"}}})");
    EXPECT_TRUE(PresentacionDirecta(p.peticion, p.aplicacion, p.acciones).guardada);
    EXPECT_TRUE(p.guion.abiertos.isEmpty());
    ASSERT_EQ(p.guion.mostrados.size(), 1u);
    EXPECT_TRUE(p.guion.mostrados[0].texto.contains(QStringLiteral("http://otro.invalid/j.pdf")));
}

}  // namespace vex::aeat
