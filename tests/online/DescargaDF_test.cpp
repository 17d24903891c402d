// The fiscal-data download against an agency of the test on 127.0.0.1: the
// two requests, the reference only as its digest and the first answer's
// cookie on the second; the records kept from the answer; and every way it
// fails told in Spanish, within the time limit.
#include "online/DescargaDF.h"
#include "online/DescargaPrueba.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace vex;
using prueba::AgenciaDescarga;
using prueba::q;
using prueba::kAccesoAceptado;

namespace vex::datosfiscales {

namespace {

// SHA-512 of "abc" (FIPS 180-2, appendix C.1) and of the empty message.
const QString kSha512Abc = QStringLiteral(
    "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
    "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
const QString kSha512Vacio = QStringLiteral(
    "CF83E1357EEFB8BDF1542850D66D8007D620E4050B5715DC83F4A921D36CE9CE"
    "47D0D13C5D85F2B0FF8318D2877EEC2F63B931BD47417A81A538327AF927DA3E");

// The file as the agency sends it (lines ended by LF), and as the
// fiscal-data file keeps it: the records after the header and the trailer,
// CR LF.
const QByteArray kDescargado = "0DDFF2025\n2TI00001           12345678ZGARCIA\n2RTA00001A11111111EMPRESA UNO SA\n999\n";
const QByteArray kRegistros = "2TI00001           12345678ZGARCIA\r\n2RTA00001A11111111EMPRESA UNO SA\r\n999\r\n";

const QString kRechazo = q("Se ha detectado un error al acceder a la página web o en los datos informados.\r\n"
                           "Verifique si el Nif o el Nº de Referencia son los correctos.");
const QString kSinDescarga = q("No se han podido descargar los datos fiscales de la AEAT.\r\n\r\n");

}  // namespace

TEST(DescargaDF, HuellaDeLaReferencia) {
    EXPECT_EQ(SHA512(QStringLiteral("abc")), kSha512Abc);
    EXPECT_EQ(SHA512(QString()), kSha512Vacio);
}

// The "status" element decides; the code and the description are told only
// when "0" + the code is a number above 0.
TEST(DescargaDF, ErroresDeLaRespuestaXML) {
    const struct {
        const char* respuesta;
        bool error;
        const char* mensaje;  // what follows kRechazo
    } casos[] = {
        {"", true, ""},
        {"<r><status>0</status></r>", false, ""},
        {"<r><status>1</status><codigo>12</codigo><descripcion>NIF y referencia no coinciden</descripcion></r>",
         true, "\r\n\r\nError:  12 - NIF y referencia no coinciden\r\n"},
        {"<r><status>1</status><codigo>3</codigo><descripcion>Referencia caducada &amp; sin validez "
         "(c&#243;digo 3)</descripcion></r>",
         true, "\r\n\r\nError:  3 - Referencia caducada & sin validez (código 3)\r\n"},
        {"<r><status>1</status><codigo>0</codigo><descripcion>x</descripcion></r>", true, ""},
        {"<r><status>1</status><codigo>E12</codigo><descripcion>x</descripcion></r>", true, ""},
        {"<html>Servicio no disponible</html>", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        const std::optional<ErrorXML> e = HayErroresXML(q(c.respuesta));
        ASSERT_EQ(e.has_value(), c.error);
        if (e) {
            EXPECT_EQ(MensajeErrorXML(*e), kRechazo + q(c.mensaje));
        }
    }
}

// The records after the header line, and the trailer that closes them,
// every line ended by CR LF (never CR CR LF for an answer that had them
// already); no header, no file; without the trailer line "999" after it
// the answer was cut short, and there is no file either. Without records
// the trailer stays alone.
TEST(DescargaDF, RegistrosDelFicheroDescargado) {
    const char* const sinCabecera = "La respuesta de la AEAT no es un fichero de datos fiscales.";
    const char* const cortada =
        "La respuesta de la AEAT está incompleta: los datos fiscales no llegan hasta su registro final \"999\".";
    const struct {
        const char* respuesta;
        const char* fichero;  // nullptr: no file
        const char* motivo;
    } casos[] = {
        {"0DDFF2025\n2RTA00001 A\n3PP00001 B\n999\n", "2RTA00001 A\r\n3PP00001 B\r\n999\r\n", ""},
        {"0DDFF2025\r\n2RTA00001 A\r\n3PP00001 B\r\n999\r\n", "2RTA00001 A\r\n3PP00001 B\r\n999\r\n", ""},
        {"0DDFF2025\n999\n", "999\r\n", ""},
        // The trailer is the last line of the answer, and what follows it is no record.
        {"cabecera\n0DDFF2025\n2RTA00001 A\n999", "2RTA00001 A\r\n999\r\n", ""},
        {"0DDFF2025\n2RTA00001 A\n999\n<html>pie</html>\n", "2RTA00001 A\r\n999\r\n", ""},
        // Cut short: at a line's end, inside a record, inside the trailer.
        {"cabecera\n0DDFF2025\n2RTA00001 A\n", nullptr, cortada},
        {"0DDFF2025\n2RTA00001 A\n3PP0", nullptr, cortada},
        {"0DDFF2025\n2RTA00001 A\n99", nullptr, cortada},
        {"<html>Sesión caducada</html>", nullptr, sinCabecera},
        {"", nullptr, sinCabecera},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        QString motivo;
        const std::optional<QByteArray> r = RegistrosFicheroDF(c.respuesta, &motivo);
        ASSERT_EQ(r.has_value(), c.fichero != nullptr);
        if (r) {
            EXPECT_EQ(*r, QByteArray(c.fichero));
        } else {
            EXPECT_EQ(motivo, q(c.motivo));
        }
    }
    // A file is whole when its last line that is not blank is the trailer.
    EXPECT_TRUE(FicheroDFEntero("2RTA00001 A\r\n999\r\n"));
    EXPECT_TRUE(FicheroDFEntero("0DDFF2025\n2RTA00001 A\n 999 \n\n"));
    EXPECT_FALSE(FicheroDFEntero("2RTA00001 A\r\n"));
    EXPECT_FALSE(FicheroDFEntero("999\r\n2RTA00001 A"));
    EXPECT_FALSE(FicheroDFEntero(""));
}

TEST(DescargaDF, LaReferenciaSoloViajaComoHuella) {
    prueba::CarpetaPrueba carpeta;
    AgenciaDescarga agencia;
    agencia.entregar(kDescargado);
    const DescargaDF d = DescargarDatosFiscales(QStringLiteral("12345678Z"), QStringLiteral("abc"), QString());
    ASSERT_TRUE(d.correcta()) << d.error.toStdString();
    EXPECT_EQ(d.fichero, kRegistros);

    const auto recibidas = agencia.servidor.peticiones();
    ASSERT_EQ(recibidas.size(), 2u);
    EXPECT_EQ(recibidas[0].metodo, QByteArray("POST"));
    EXPECT_EQ(recibidas[0].ruta, QByteArray("/wlpl/ADHT-AUTH/AjaxRef"));
    EXPECT_EQ(recibidas[0].cuerpo, "nif=12345678Z&refRenta=" + kSha512Abc.toLatin1() + "&IDIOMA=I");
    EXPECT_EQ(recibidas[1].metodo, QByteArray("GET"));
    EXPECT_EQ(recibidas[1].ruta, QByteArray("/wlpl/DFPA-D182/SvDesDF22Pei?nif=12345678Z&pdp="));
    EXPECT_EQ(recibidas[1].cabeceras.value("cookie"), QByteArray("JSESSIONID=S1"));
    for (const auto& r : recibidas)
        EXPECT_EQ(r.cabeceras.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
}

// The two hosts are settings of their own, the services host while unset.
TEST(DescargaDF, CadaPeticionVaASuServidor) {
    prueba::CarpetaPrueba carpeta;
    AgenciaDescarga agencia;
    prueba::ServidorHttpsPrueba datos(prueba::opcionesServidor(false));
    agencia.responder(200, kAccesoAceptado, 500, "no");
    datos.responder(200, kDescargado, "text/plain");
    prueba::ponerAjuste(aeat::kClaveServidorDatosFiscales, datos.direccion());
    const DescargaDF d = DescargarDatosFiscales(QStringLiteral("12345678Z"), QStringLiteral("abc"), QString());
    ASSERT_TRUE(d.correcta()) << d.error.toStdString();
    EXPECT_EQ(agencia.servidor.peticiones().size(), 1u);
    EXPECT_EQ(datos.peticiones().size(), 1u);
    prueba::ponerAjuste(aeat::kClaveServidorAutenticacion, QStringLiteral("http://agencia.example"));
    EXPECT_TRUE(DescargarDatosFiscales(QStringLiteral("12345678Z"), QStringLiteral("abc"), QString())
                    .error.contains(QStringLiteral("ServidorAutenticacion")));
    EXPECT_EQ(agencia.servidor.peticiones().size(), 1u);
}

TEST(DescargaDF, CadaFalloDiceSuMotivo) {
    const QString kSinCabecera = q("La respuesta de la AEAT no es un fichero de datos fiscales.\r\n\r\n");
    const struct {
        int estadoAcceso;
        QByteArray acceso;
        int estadoDatos;
        QByteArray datos;
        QString error;
        size_t peticiones;
        prueba::ServidorHttpsPrueba::Envio envio = prueba::ServidorHttpsPrueba::Envio::Entera;
    } casos[] = {
        {200, "<r><status>1</status><codigo>12</codigo><descripcion>No coinciden</descripcion></r>", 200, kDescargado,
         kRechazo + q("\r\n\r\nError:  12 - No coinciden\r\n"), 1},
        {500, "Error interno", 200, kDescargado,
         q("Leer Datos Fiscales - Status: 500\r\n\r\nRespuesta del envío POST:\r\n\r\nError interno"), 1},
        {200, kAccesoAceptado, 404, "No existe", q("Leer Datos Fiscales - Status: 404\r\n\r\nRespuesta del envío GET:\r\n\r\nNo existe"),
         2},
        {200, kAccesoAceptado, 200, "<html>Sesión caducada</html>", kSinCabecera + q("<html>Sesión caducada</html>"), 2},
        // Closed after its first 41 of 82 bytes, without a length that would
        // tell: the trailer is missing, and the text that came is shown.
        {200, kAccesoAceptado, 200, kDescargado,
         q("La respuesta de la AEAT está incompleta: los datos fiscales no llegan hasta su registro final \"999\".\r\n\r\n"
           "0DDFF2025\n2TI00001           12345678ZGAR"),
         2, prueba::ServidorHttpsPrueba::Envio::CortadaSinLongitud},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.error.toStdString());
        prueba::CarpetaPrueba carpeta;
        AgenciaDescarga agencia;
        agencia.responder(c.estadoAcceso, c.acceso, c.estadoDatos, c.datos, c.envio);
        const DescargaDF d = DescargarDatosFiscales(QStringLiteral("12345678Z"), QStringLiteral("abc"), QString());
        EXPECT_EQ(d.error, c.error);
        EXPECT_TRUE(d.fichero.isEmpty());
        EXPECT_EQ(agencia.servidor.peticiones().size(), c.peticiones);
    }
}

TEST(DescargaDF, SinServicioNoSeEnviaNadaYSeDiceQueFalta) {
    prueba::CarpetaPrueba carpeta;
    const DescargaDF d = DescargarDatosFiscales(QStringLiteral("12345678Z"), QStringLiteral("abc"), QString());
    EXPECT_EQ(d.error, q("No se ha configurado la dirección del servicio de la AEAT (clave ServidorServicios de "
                         "la sección [AEAT] de QDV.INI)."));
}

// Nobody listening, or a server that never answers: the network's reason,
// the time limit given (here 2 seconds) named when it ran out, and a
// request that timed out not sent again.
TEST(DescargaDF, SinRespuestaTerminaEnElLimiteDeTiempo) {
    const struct {
        bool mudo;
        const char* motivo;
        size_t peticiones;  // received by the agency's server of the test
    } casos[] = {
        {false, "127.0.0.1 ha rechazado la conexión.", 0},
        {true, "127.0.0.1 no ha respondido en 2 segundos.", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mudo);
        prueba::CarpetaPrueba carpeta;
        AgenciaDescarga agencia(c.mudo);
        if (!c.mudo) prueba::ponerAjuste(aeat::kClaveServidorServicios, prueba::direccionCerrada());
        QElapsedTimer reloj;
        reloj.start();
        const DescargaDF d = DescargarDatosFiscales(QStringLiteral("12345678Z"), QStringLiteral("abc"), QString(), 2);
        EXPECT_EQ(d.error, kSinDescarga + q(c.motivo));
        EXPECT_EQ(agencia.servidor.peticiones().size(), c.peticiones);
        // Only that it ends, and before the default limit would have.
        EXPECT_LT(reloj.elapsed(), https::LimitePorDefecto * 1000 / 2);
    }
}

}  // namespace vex::datosfiscales
