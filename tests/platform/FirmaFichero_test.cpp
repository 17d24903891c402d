// The check of a package against its maker's detached signature, with keys
// made by openssl at test time; the maker's signatures are made by openssl
// itself, the others by the same library in the test program.
#include "platform/FirmaFichero.h"

#include "support/CarpetaPrueba.h"
#include "support/CertificadosPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

TEST(FirmaFichero, SoloLaFirmaDelFabricanteSobreEsteFichero) {
    const prueba::CertificadosPrueba& c = prueba::certificadosPrueba();
    ASSERT_EQ(c.error, QString());
    prueba::CarpetaPrueba carpeta;
    const QByteArray paquete(200000, 'x');  // more than one piece of reading
    const QString fichero = carpeta.escribir(QStringLiteral("qdvvex.deb"), paquete);
    const QString noClave = carpeta.escribir(QStringLiteral("noclave.pem"), "-----BEGIN PUBLIC KEY-----\nxx\n");
    QByteArray cambiado = paquete;
    cambiado[150000] = 'y';
    const QString otroFichero = carpeta.escribir(QStringLiteral("otro.deb"), cambiado);

    struct Caso {
        const char* nombre;
        QString fichero;
        QByteArray firma;
        QString clavePublica;
        bool valida;
    };
    const Caso casos[] = {
        {"EC del fabricante", fichero, prueba::FirmarConOpenssl(c.firma, paquete), c.firmaPublica, true},
        {"RSA del fabricante", fichero, prueba::FirmarConOpenssl(c.firmaRsa, paquete), c.firmaRsaPublica, true},
        {"firmado por otro", fichero, prueba::Firmar(c.firmaAjena, paquete), c.firmaPublica, false},
        {"RSA comprobada con la clave EC", fichero, prueba::Firmar(c.firmaRsa, paquete), c.firmaPublica, false},
        {"un byte cambiado", otroFichero, prueba::Firmar(c.firma, paquete), c.firmaPublica, false},
        {"firma vacía", fichero, QByteArray(), c.firmaPublica, false},
        {"firma que no es firma", fichero, "no es una firma", c.firmaPublica, false},
        {"sin clave", fichero, prueba::Firmar(c.firma, paquete), carpeta.ruta(QStringLiteral("falta.pem")), false},
        {"clave ilegible", fichero, prueba::Firmar(c.firma, paquete), noClave, false},
        {"sin fichero", carpeta.ruta(QStringLiteral("falta.deb")), prueba::Firmar(c.firma, paquete), c.firmaPublica, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        QString motivo;
        EXPECT_EQ(FirmaValida(caso.fichero, caso.firma, caso.clavePublica, &motivo), caso.valida);
        EXPECT_EQ(motivo.isEmpty(), caso.valida) << motivo.toStdString();
    }
}
