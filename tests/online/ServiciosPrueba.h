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

// A modelo 100 document in the shape the agency's schema gives it:
// `declarante` and `conyuge` are the contents of Declarante and Conyuge
// (no Conyuge when empty), `resto` what follows DatosIdentificativos.
inline QByteArray declaracion100(const QByteArray& declarante, const QByteArray& conyuge = {},
                                 const QByteArray& resto = {}) {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n"
           "<Declaracion modelo=\"100\" ejercicio=\"2024\" periodo=\"0A\">\r\n"
           "\t<Aux><Idioma>E</Idioma><VERSION>1.00</VERSION></Aux>\r\n"
           "\t<DatosIdentificativos>\r\n\t\t<Declarante>" +
           declarante + "</Declarante>\r\n" +
           (conyuge.isEmpty() ? QByteArray() : "\t\t<Conyuge>" + conyuge + "</Conyuge>\r\n") +
           "\t</DatosIdentificativos>\r\n" + resto + "</Declaracion>\r\n";
}

// A modelo 100 document of the declarant `nif` whose DatosIdentificativos
// holds, after Declarante, a note in a CDATA section whose end "]]>" is
// split by `corte` ("" none), then `oculto` and an empty note. As written,
// a split section runs on to the next "]]>" (the empty note's) and
// `oculto` is text of the note; once the split is gone (as the file is
// presented, without TAB, CR and LF) the section ends there and `oculto`
// stands at its place as markup.
inline QByteArray declaracionCdataPartido(const QByteArray& nif, const QByteArray& corte, const QByteArray& oculto) {
    QByteArray d = declaracion100("<DPNIF_D>" + nif + "</DPNIF_D>");
    d.replace("</Declarante>\r\n",
              "</Declarante><Nota><![CDATA[nota]]" + corte + "></Nota>" + oculto + "<Nota><![CDATA[]]></Nota>\r\n");
    return d;
}

// The payment group of a modelo 100 document where the agency's schema
// places it (Declaracion/DatosIngresoDevolucion), of payment kind `tipo`
// ("I" paid into the agency's account, "U" direct debit, "D" refund...).
inline QByteArray ingresoDevolucion(const QByteArray& tipo) {
    return "\t<DatosIngresoDevolucion><TIPODECLARACION>" + tipo + "</TIPODECLARACION></DatosIngresoDevolucion>\r\n";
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
