// The agency's validation service: the form body of a validation, a draft
// and the check before sending; what each answer writes; the host settings;
// and the requests against the test's own HTTPS server.
#include "online/Validacion.h"
#include "online/ServiciosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QFileInfo>
#include <QTcpServer>

using namespace vex;

namespace vex::aeat {

TEST(Validacion, CuerpoDeLaPeticion) {
    // The form fields of the validation service, each value in CodificarURL's form
    // ("<" %3C, ">" %3E, TAB %09, LF %0A, blank "+").
    const QByteArray fichero("<T>\tA B\r\n");
    const struct {
        const char* caso;
        QByteArray fichero;
        Modelo modelo;
        bool previa, borrador;
        const char* idioma;
        const char* cuerpo;
    } casos[] = {
        {"714 guarda el tabulador", fichero, Modelo::Patrimonio714, false, false, "GL",
         "MOD=714&EJF=2024&FIC=%3CT%3E%09A+B&IDI=GL"},
        {"100 pierde el tabulador", fichero, Modelo::Renta100, false, false, "GL", "MOD=100&EJF=2024&FIC=%3CT%3EA+B&IDI=GL"},
        {"un LF suelto se queda", "A\nB\r\n", Modelo::Renta100, false, false, "ES", "MOD=100&EJF=2024&FIC=A%0AB&IDI=ES"},
        {"borrador", "A", Modelo::Patrimonio714, false, true, "CA", "MOD=714&EJF=2024&FIC=A&IDI=CA&SINVL="},
        {"comprobación previa de un 714", fichero, Modelo::Patrimonio714, true, false, "ES",
         "MOD=714&EJF=2024&FIC=%3CT%3EA+B&IDI=ES"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CuerpoValidacion(c.modelo, PrepararFichero(c.fichero, c.modelo, c.previa),
                                   QString::fromLatin1(c.idioma), c.borrador),
                  QByteArray(c.cuerpo))
            << c.caso;
}

TEST(Validacion, CadaRespuestaEnSuFichero) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    const QString destino = carpeta.ruta();
    const struct {
        const char* respuesta;
        Modelo modelo;
        TipoRespuesta tipo;
        const char* fichero;
        const char* contenido;
    } casos[] = {
        // Blanks before a PDF do not hide it: the answer is trimmed first.
        {"  %PDF-1.7 datos  ", Modelo::Renta100, TipoRespuesta::Pdf, "Renta.pdf", "%PDF-1.7 datos"},
        {"%PDF-1.4", Modelo::Patrimonio714, TipoRespuesta::Pdf, "Patrimonio.pdf", "%PDF-1.4"},
        // Only "%PDF" in capitals is a PDF.
        {"%pdf-1.7", Modelo::Renta100, TipoRespuesta::Errores, "Errores.htm", "%pdf-1.7"},
        {"<html>errores</html>", Modelo::Patrimonio714, TipoRespuesta::Errores, "Errores.htm", "<html>errores</html>"},
    };
    for (const auto& c : casos) {
        const RespuestaValidacion r = ClasificarRespuesta(c.respuesta);
        EXPECT_EQ(r.tipo, c.tipo) << c.respuesta;
        EXPECT_EQ(GrabarRespuesta(r, c.modelo, destino), destino + QLatin1String(c.fichero)) << c.respuesta;
        EXPECT_EQ(carpeta.leer(QLatin1String(c.fichero)), QByteArray(c.contenido)) << c.respuesta;
    }
    // An empty answer writes nothing and leaves the last answer alone.
    const RespuestaValidacion vacia = ClasificarRespuesta("   ");
    EXPECT_EQ(vacia.tipo, TipoRespuesta::Vacia);
    EXPECT_EQ(GrabarRespuesta(vacia, Modelo::Renta100, destino), QString());
    EXPECT_EQ(carpeta.leer(QStringLiteral("Renta.pdf")), QByteArray("%PDF-1.7 datos"));
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(Validacion, ElServidorEsUnAjusteHttps) {
    prueba::CarpetaPrueba carpeta;
    const struct {
        const char* valor;
        const char* mensaje;  // the start of the reason; "" usable
    } casos[] = {
        {"", "No se ha configurado la dirección del servicio de la AEAT"},
        {"http://127.0.0.1:8080", "La dirección del servicio de la AEAT ha de empezar por https://"},
        {"ftp://agencia", "La dirección del servicio de la AEAT ha de empezar por https://"},
        {"https://agencia/wlpl", "La dirección del servicio de la AEAT ha de ser https://servidor[:puerto]"},
        {"https://agencia:8443", ""},
        {"https://agencia/", ""},
    };
    for (const auto& c : casos) {
        const QString p = ProblemaServidor(Servidor::Validacion, QString::fromLatin1(c.valor));
        if (*c.mensaje) EXPECT_TRUE(p.startsWith(QString::fromUtf8(c.mensaje))) << c.valor << ": " << p.toStdString();
        else EXPECT_EQ(p, QString()) << c.valor;
    }
    prueba::ponerAjuste(kClaveServidorServicios, QStringLiteral("https://agencia:8443/"));
    EXPECT_EQ(DireccionServicio(Servidor::Servicios, QString::fromLatin1(kRutaLotes)).toString(),
              QStringLiteral("https://agencia:8443/wlpl/OVPT-NTGV/RealizarPresentacionLotes?mod=100&ejercicio=-1"));
    // Receipts open only from that host, by https.
    EXPECT_TRUE(DeServidorServicios(QStringLiteral("https://AGENCIA:8443/justificante.pdf")));
    EXPECT_FALSE(DeServidorServicios(QStringLiteral("http://agencia:8443/justificante.pdf")));
    EXPECT_FALSE(DeServidorServicios(QStringLiteral("https://agencia/justificante.pdf")));
    EXPECT_FALSE(DeServidorServicios(QStringLiteral("https://otra:8443/justificante.pdf")));
    EXPECT_FALSE(DeServidorServicios(QStringLiteral("file:///etc/passwd")));
}

TEST(Validacion, ValidacionYBorradorContraElServidor) {
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    const QString fichero = agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), "<R>\t1 2</R>\r\n");
    const QString salida = agencia.carpeta.ruta(QStringLiteral("salida/"));
    QDir().mkpath(salida);
    agencia.validacion.responder(200, "  %PDF-1.7 borrador", "application/pdf");
    const ResultadoValidacion r = ValidarFichero(fichero, Modelo::Renta100, true, QStringLiteral("VA"), salida);
    EXPECT_EQ(r.tipo, TipoRespuesta::Pdf);
    EXPECT_EQ(r.fichero, salida + QStringLiteral("Renta.pdf"));
    EXPECT_EQ(agencia.carpeta.leer(QStringLiteral("salida/Renta.pdf")), QByteArray("%PDF-1.7 borrador"));
    const auto recibidas = agencia.validacion.peticiones();
    ASSERT_EQ(recibidas.size(), 1u);
    EXPECT_EQ(recibidas[0].ruta, QByteArray("/wlpl/PFTW-PICW/ServVali"));
    EXPECT_EQ(recibidas[0].cuerpo, QByteArray("MOD=100&EJF=2024&FIC=%3CR%3E1+2%3C%2FR%3E&IDI=VA&SINVL="));
    EXPECT_EQ(recibidas[0].cabeceras.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(recibidas[0].cliente, QString());  // the validation never sees a client certificate
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(Validacion, ComprobacionAntesDeEnviar) {
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    const QByteArray fichero = "<T71411000>\tX\r\n";
    // A PDF passes and is neither kept nor shown.
    agencia.validacion.responder(200, "%PDF-1.7");
    const ResultadoValidacion pdf = ValidacionModelos(Modelo::Patrimonio714, fichero);
    EXPECT_EQ(pdf.tipo, TipoRespuesta::Pdf);
    EXPECT_EQ(pdf.fichero, QString());
    EXPECT_FALSE(QFileInfo::exists(agencia.carpeta.ruta(QStringLiteral("temp/Patrimonio.pdf"))));
    // The check always asks in Spanish, without tabs.
    EXPECT_EQ(agencia.validacion.peticiones().at(0).cuerpo, QByteArray("MOD=714&EJF=2024&FIC=%3CT71411000%3EX&IDI=ES"));
    // An error page stops the sending, kept for the user.
    agencia.validacion.responder(200, "<html>error</html>");
    const ResultadoValidacion errores = ValidacionModelos(Modelo::Patrimonio714, fichero);
    EXPECT_EQ(errores.tipo, TipoRespuesta::Errores);
    EXPECT_EQ(errores.fichero, agencia.carpeta.ruta(QStringLiteral("temp/Errores.htm")));
    EXPECT_EQ(agencia.carpeta.leer(QStringLiteral("temp/Errores.htm")), QByteArray("<html>error</html>"));
    // So does an empty answer, silently.
    agencia.validacion.responder(200, "");
    EXPECT_EQ(ValidacionModelos(Modelo::Patrimonio714, fichero).tipo, TipoRespuesta::Vacia);
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_TRUE(guion.abiertos.isEmpty());
}

TEST(Validacion, SinServidorNadaSeEnviaYSeDicePorQue) {
    prueba::AgenciaPrueba agencia;
    MensajesGuionizados guion;
    const QString fichero = agencia.carpeta.escribir(QStringLiteral("00000000T0.xml"), "<R/>");
    prueba::ponerAjuste(kClaveServidorValidacion, QStringLiteral("http://127.0.0.1:1"));
    EXPECT_EQ(ValidarFichero(fichero, Modelo::Renta100, false, QStringLiteral("ES"), agencia.carpeta.ruta()).tipo,
              TipoRespuesta::Vacia);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.startsWith(
        QStringLiteral("La dirección del servicio de la AEAT ha de empezar por https://")));
    // A host nobody answers at: its message, and nothing written.
    QTcpServer cerrado;
    ASSERT_TRUE(cerrado.listen(QHostAddress::LocalHost, 0));
    const quint16 puerto = cerrado.serverPort();
    cerrado.close();
    prueba::ponerAjuste(kClaveServidorValidacion, QStringLiteral("https://127.0.0.1:%1").arg(puerto));
    EXPECT_EQ(ValidarFichero(fichero, Modelo::Renta100, false, QStringLiteral("ES"), agencia.carpeta.ruta()).fichero,
              QString());
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_TRUE(guion.mostrados[1].texto.startsWith(
        QStringLiteral("No se ha podido acceder a https://127.0.0.1:%1/wlpl/PFTW-PICW/ServVali").arg(puerto)));
    EXPECT_TRUE(agencia.validacion.peticiones().empty());
}

}  // namespace vex::aeat
