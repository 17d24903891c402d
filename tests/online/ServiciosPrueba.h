// ServiciosPrueba: the tax agency of the tests. A scratch folder whose
// settings point [AEAT] ServidorValidacion and ServidorServicios at two
// HTTPS servers of the test on 127.0.0.1 (the services one asks for a
// client certificate), with the test authority trusted through
// VEX_AUTORIDAD_PRUEBAS; and a certificate folder holding the test's
// client certificate.
#pragma once

#include "online/DatosFiscalesPrueba.h"
#include "online/ServiciosAEAT.h"
#include "platform/Ini.h"
#include "support/CarpetaPrueba.h"
#include "support/CertificadosPrueba.h"
#include "support/ServidorHttpsPrueba.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vex::prueba {

inline ServidorHttpsPrueba::Opciones opcionesServidor(bool pedirCliente) {
    const CertificadosPrueba& c = certificadosPrueba();
    EXPECT_EQ(c.error, QString());
    ServidorHttpsPrueba::Opciones o{c.servidor, c.claveServidor};
    o.pedirCliente = pedirCliente;
    return o;
}

inline void ponerAjuste(const char* clave, const QString& valor) {
    GrabarIni(QString::fromLatin1(aeat::kSeccion), QString::fromLatin1(clave), valor);
}

struct AgenciaPrueba {
    CarpetaPrueba carpeta;
    AutoridadPrueba autoridad;
    ServidorHttpsPrueba validacion{opcionesServidor(false)};
    ServidorHttpsPrueba servicios{opcionesServidor(true)};

    AgenciaPrueba() {
        ponerAjuste(aeat::kClaveServidorValidacion, validacion.direccion());
        ponerAjuste(aeat::kClaveServidorServicios, servicios.direccion());
        const QString certificados = carpeta.ruta(QStringLiteral("certificados/"));
        QDir().mkpath(certificados);
        QFile::copy(certificadosPrueba().cliente, certificados + QStringLiteral("cliente.p12"));
        ponerAjuste(aeat::kClaveCarpetaCertificados, certificados);
    }
};

}  // namespace vex::prueba
