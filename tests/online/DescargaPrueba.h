// DescargaPrueba: the tax agency of the fiscal-data download in the tests.
// One HTTPS server on 127.0.0.1 (asking for no client certificate) set as
// the services host, which the download's two hosts are while they are not
// set apart, with the test authority trusted. The setting goes into the
// configuration folder of the test's CarpetaPrueba, which must be made
// first.
#pragma once

#include "online/ServiciosPrueba.h"

namespace vex::prueba {

// The authentication's answer that takes the NIF and reference.
inline const QByteArray kAccesoAceptado =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<respuesta>\n<status>0</status>\n</respuesta>\n";

struct AgenciaDescarga {
    AutoridadPrueba autoridad;
    ServidorHttpsPrueba servidor;

    explicit AgenciaDescarga(bool mudo = false) : servidor(opciones(mudo)) {
        ponerAjuste(aeat::kClaveServidorServicios, servidor.direccion());
    }
    static ServidorHttpsPrueba::Opciones opciones(bool mudo) {
        ServidorHttpsPrueba::Opciones o = opcionesServidor(false);
        o.mudo = mudo;
        return o;
    }
    // The two answers; the first sets the session's cookie.
    void responder(int estadoAcceso, const QByteArray& acceso, int estadoDatos, const QByteArray& datos,
                   ServidorHttpsPrueba::Envio envio = ServidorHttpsPrueba::Envio::Entera) {
        servidor.responderEn(aeat::kRutaAutenticacionDF, estadoAcceso, acceso, "text/xml",
                             "Set-Cookie: JSESSIONID=S1; Path=/; Secure\r\n");
        servidor.responderEn(aeat::kRutaDescargaDF, estadoDatos, datos, "text/plain", {}, envio);
    }
    void entregar(const QByteArray& fichero, ServidorHttpsPrueba::Envio envio = ServidorHttpsPrueba::Envio::Entera) {
        responder(200, kAccesoAceptado, 200, fichero, envio);
    }
};

// The program folder the build makes, with the browser companion in it.
inline QString carpetaProgramaConstruida() { return qEnvironmentVariable("VEX_PROGRAMA") + u'/'; }

}  // namespace vex::prueba
