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

// The payment group of a modelo 100 document where the agency's schema
// places it (Declaracion/DatosIngresoDevolucion), of payment kind `tipo`
// ("I" paid into the agency's account, "U" direct debit, "D" refund...).
inline QByteArray ingresoDevolucion(const QByteArray& tipo) {
    return "\t<DatosIngresoDevolucion><TIPODECLARACION>" + tipo + "</TIPODECLARACION></DatosIngresoDevolucion>\r\n";
}

// A modelo 100 document of the declarant `nif`, paid by direct debit,
// whose DatosIdentificativos holds, after Declarante, a note in a CDATA
// section whose end "]]>" is split by `corte` ("" none), then `oculto` and
// an empty note. As written,
// a split section runs on to the next "]]>" (the empty note's) and
// `oculto` is text of the note; once the split is gone (as the file is
// presented, without TAB, CR and LF) the section ends there and `oculto`
// stands at its place as markup.
inline QByteArray declaracionCdataPartido(const QByteArray& nif, const QByteArray& corte, const QByteArray& oculto) {
    QByteArray d = declaracion100("<DPNIF_D>" + nif + "</DPNIF_D>", {}, ingresoDevolucion("U"));
    d.replace("</Declarante>\r\n",
              "</Declarante><Nota><![CDATA[nota]]" + corte + "></Nota>" + oculto + "<Nota><![CDATA[]]></Nota>\r\n");
    return d;
}

// The results group of a modelo 100 document whose result is `importe`,
// then its payment group of kind `tipo` (none when null).
inline QByteArray resultado100(const QByteArray& importe, const char* tipo) {
    return "\t<DatosEconomicos><Resultados><IngresoDevolucionRes><RESINGDEV>" + importe +
           "</RESINGDEV></IngresoDevolucionRes></Resultados></DatosEconomicos>\r\n" +
           (tipo ? ingresoDevolucion(tipo) : QByteArray());
}

// C1's return that, as written, is to pay 7854.09 into the account ("I"),
// and, once `corte` ("" none) is gone from the ends of two CDATA sections,
// a refund of -1.00 ("D"): as written, the first section runs on to the end
// of the second and hides the refund, and the third runs on to the end of
// the fourth; without the splits the refund stands at its place, and the
// payment into the account under <Oculto>, where the schema places nothing.
inline QByteArray resumenPartido(const QByteArray& corte) {
    const QByteArray partida = "<Nota><![CDATA[]]" + corte + "></Nota>";
    const QByteArray entera = "<Nota><![CDATA[]]></Nota>";
    return declaracion100("<DPNIF_D>00000000T</DPNIF_D>", {},
                          partida + resultado100("-1.00", "D") + "<Oculto>" + entera + resultado100("7854.09", "I") +
                              partida + "</Oculto>" + entera + "\r\n");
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
