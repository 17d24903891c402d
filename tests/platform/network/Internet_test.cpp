// The small web routines against a server of the test on 127.0.0.1: whether
// it answers, a download into a file and a page read as text, and what they
// do with a server that is not there, is not the one named, or is not https.
#include "platform/network/Internet.h"
#include "support/CarpetaPrueba.h"
#include "support/CertificadosPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/ServidorHttpsPrueba.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vex;
using prueba::ServidorHttpsPrueba;

namespace {

ServidorHttpsPrueba::Opciones servidorDeLaPrueba(bool ajeno = false) {
    const prueba::CertificadosPrueba& c = prueba::certificadosPrueba();
    EXPECT_EQ(c.error, QString());
    return ajeno ? ServidorHttpsPrueba::Opciones{c.servidorAjeno, c.claveAjeno}
                 : ServidorHttpsPrueba::Opciones{c.servidor, c.claveServidor};
}

QUrl en(const ServidorHttpsPrueba& s, const char* ruta) { return QUrl(s.direccion() + QLatin1String(ruta)); }

// An address on 127.0.0.1 where nothing listens.
QUrl parado() { return QUrl(prueba::direccionCerrada() + u'/'); }

}  // namespace

// A server that answers, whatever it answers, is a connection; one that is
// not there, not the one named (its certificate not of the test authority)
// or not https is not.
TEST(Internet, HayConexion) {
    prueba::AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor(servidorDeLaPrueba());
    servidor.servirFicheros();
    ServidorHttpsPrueba ajeno(servidorDeLaPrueba(true));
    ajeno.servirFicheros();
    EXPECT_TRUE(HayConexionInternet(en(servidor, "/no/esta")));
    ASSERT_EQ(servidor.peticiones().size(), 1u);
    EXPECT_EQ(servidor.peticiones()[0].metodo, "HEAD");
    EXPECT_FALSE(HayConexionInternet(parado()));
    EXPECT_FALSE(HayConexionInternet(en(ajeno, "/")));
    EXPECT_FALSE(HayConexionInternet(QUrl(QStringLiteral("http://127.0.0.1:1/"))));
}

// The file takes the name only once the whole answer is there; with the
// flag it is removed at once, and a failed download leaves what was there.
TEST(Internet, DescargarFichero) {
    prueba::AutoridadPrueba autoridad;
    prueba::CarpetaPrueba carpeta;
    ServidorHttpsPrueba servidor(servidorDeLaPrueba());
    servidor.servirFicheros();
    servidor.ponerFichero("/exportar/C1.VEX", "contenido");
    const QString fichero = carpeta.ruta(QStringLiteral("QDV.EXP"));

    EXPECT_TRUE(DescargarFichero(en(servidor, "/exportar/C1.VEX"), fichero, false));
    EXPECT_EQ(carpeta.leer(QStringLiteral("QDV.EXP")), "contenido");
    EXPECT_TRUE(DescargarFichero(en(servidor, "/exportar/C1.VEX"), fichero, true));
    EXPECT_FALSE(QFile::exists(fichero));

    carpeta.escribir(QStringLiteral("QDV.EXP"), "anterior");
    EXPECT_FALSE(DescargarFichero(en(servidor, "/exportar/C2.VEX"), fichero, false)) << "404";
    EXPECT_FALSE(DescargarFichero(parado(), fichero, false));
    EXPECT_EQ(carpeta.leer(QStringLiteral("QDV.EXP")), "anterior");
}

TEST(Internet, LeerUnaPagina) {
    prueba::AutoridadPrueba autoridad;
    MensajesGuionizados guion;
    ServidorHttpsPrueba servidor(servidorDeLaPrueba());
    servidor.servirFicheros();
    servidor.ponerFichero("/version.txt", "\r\n  Versión 1.03 \r\n");
    EXPECT_EQ(LeerURL(en(servidor, "/version.txt")), QStringLiteral("Versión 1.03"));
    EXPECT_TRUE(guion.mostrados.empty());

    EXPECT_EQ(LeerURL(en(servidor, "/no/esta")), QString());
    EXPECT_EQ(LeerURL(parado()), QString());
    ASSERT_EQ(guion.mostrados.size(), 2u);
    for (const auto& m : guion.mostrados) {
        EXPECT_EQ(m.texto, QStringLiteral("No se puede acceder a la conexión de Internet."));
        EXPECT_EQ(m.titulo, QStringLiteral("Información (InternetOpenUrl)"));
    }
}
