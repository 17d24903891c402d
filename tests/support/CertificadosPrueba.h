// CertificadosPrueba: the certificates of the tests that speak HTTPS, made
// by the system's "openssl" the first time a test asks for them and kept in
// a private folder of the build (certificados-prueba/, one per day) for its
// other test programs. Nothing of them is committed, and nothing trusts
// them but the tests that name the test authority in VEX_AUTORIDAD_PRUEBAS.
#pragma once

#include "support/EntornoPrueba.h"

#include <QByteArray>
#include <QString>

namespace vex::prueba {

struct CertificadosPrueba {
    QString autoridad;             // PEM of the test authority
    QString servidor, claveServidor;          // for 127.0.0.1 and localhost, by the test authority
    QString servidorOtroNombre, claveOtroNombre;  // by the test authority, for another host only
    QString servidorAjeno, claveAjeno;        // for 127.0.0.1, by an authority nobody trusts
    QString cliente;               // PKCS#12 of "GOMEZ RUIZ LUIS - 00000000T", passphrase kContrasenaCliente
    QString clienteRepresentante;  // PKCS#12 of "B12345678 ACME SL (R: 12345678Z)", same passphrase
    // Signing keys (PEM): a maker's EC key and its public half, an RSA pair,
    // and an EC key of someone else.
    QString firma, firmaPublica, firmaRsa, firmaRsaPublica, firmaAjena;
    QString error;                 // why they could not be made ("" when they were)
};

inline const QByteArray kContrasenaCliente = QByteArrayLiteral("clave de prueba ñ");

// The certificates, made once per build and day.
const CertificadosPrueba& certificadosPrueba();

// The SHA-256 signature of `datos` by the private key `clave` (PEM), as the
// maker makes it ("openssl dgst -sha256 -sign"); empty when it cannot be made.
QByteArray Firmar(const QString& clave, const QByteArray& datos);

// The same signature made by the maker's own tool, the system's "openssl
// dgst -sha256 -sign"; empty when openssl fails.
QByteArray FirmarConOpenssl(const QString& clave, const QByteArray& datos);

// Points VEX_AUTORIDAD_PRUEBAS at the test authority while it lives.
class AutoridadPrueba {
public:
    AutoridadPrueba();

private:
    VariableEntorno variable_;
};

}  // namespace vex::prueba
