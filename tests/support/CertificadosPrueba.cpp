#include "support/CertificadosPrueba.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

namespace vex::prueba {

namespace {

const char kConfiguracion[] = R"([req]
distinguished_name = dn
prompt = no
[dn]
CN = x
[autoridad]
basicConstraints = critical,CA:TRUE
keyUsage = critical,keyCertSign,cRLSign
subjectKeyIdentifier = hash
[servidor]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = IP:127.0.0.1,DNS:localhost
[otronombre]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = serverAuth
subjectAltName = DNS:otro.invalid
[cliente]
basicConstraints = CA:FALSE
keyUsage = critical,digitalSignature
extendedKeyUsage = clientAuth
)";

class Fabrica {
public:
    explicit Fabrica(const QString& carpeta) : carpeta_(carpeta) {}

    QString ruta(const QString& nombre) const { return carpeta_ + u'/' + nombre; }

    // Runs openssl; false (with the reason kept) when it fails.
    bool openssl(const QStringList& argumentos, const QByteArray& entrada = {}) {
        if (!error_.isEmpty()) return false;
        QProcess p;
        p.setWorkingDirectory(carpeta_);
        p.start(QStringLiteral("openssl"), argumentos);
        if (!p.waitForStarted(10000)) {
            error_ = QStringLiteral("no se puede ejecutar openssl");
            return false;
        }
        p.write(entrada);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            error_ = QStringLiteral("openssl %1: %2").arg(argumentos.join(u' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return error_.isEmpty();
    }

    void autoridad(const QString& nombre, const QString& sujeto) {
        openssl({"req", "-x509", "-config", ruta("c.cnf"), "-extensions", "autoridad", "-newkey", "ec", "-pkeyopt",
                 "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", nombre + ".key", "-out", nombre + ".pem", "-days",
                 "3650", "-subj", "/CN=" + sujeto});
    }

    // A certificate of `sujeto` with the extensions of `seccion`, signed by `emisor`.
    void certificado(const QString& nombre, const QString& sujeto, const QString& seccion, const QString& emisor) {
        openssl({"req", "-new", "-config", ruta("c.cnf"), "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-nodes", "-keyout", nombre + ".key", "-out", nombre + ".csr", "-subj", "/CN=" + sujeto});
        openssl({"x509", "-req", "-in", nombre + ".csr", "-CA", emisor + ".pem", "-CAkey", emisor + ".key",
                 "-set_serial", QString::number(++serie_), "-days", "365", "-extfile", ruta("c.cnf"), "-extensions",
                 seccion, "-out", nombre + ".pem"});
    }

    // Key and certificate of `nombre` with the authority as PKCS#12; the
    // passphrase goes on openssl's standard input.
    void pkcs12(const QString& nombre) {
        openssl({"pkcs12", "-export", "-inkey", nombre + ".key", "-in", nombre + ".pem", "-certfile", "autoridad.pem",
                 "-passout", "stdin", "-out", nombre + ".p12"},
                kContrasenaCliente + '\n');
    }

    // A signing key: EC unless `rsa`, with its public half when asked.
    void claveFirma(const QString& nombre, bool rsa, bool publica) {
        if (rsa)
            openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", nombre + ".key"});
        else
            openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-out", nombre + ".key"});
        if (publica) openssl({"pkey", "-in", nombre + ".key", "-pubout", "-out", nombre + ".pub.pem"});
    }

    const QString& error() const { return error_; }

private:
    QString carpeta_;
    QString error_;
    int serie_ = 1000;
};

// Makes the certificates in `carpeta`; why they could not be made ("" when they were).
QString fabricar(const QString& carpeta) {
    Fabrica f(carpeta);
    QFile cnf(f.ruta(QStringLiteral("c.cnf")));
    if (!cnf.open(QIODevice::WriteOnly) || cnf.write(kConfiguracion) < 0)
        return QStringLiteral("no se puede escribir la configuración de openssl");
    cnf.close();
    f.autoridad(QStringLiteral("autoridad"), QStringLiteral("Autoridad de pruebas"));
    f.autoridad(QStringLiteral("ajena"), QStringLiteral("Autoridad desconocida"));
    f.certificado(QStringLiteral("servidor"), QStringLiteral("127.0.0.1"), QStringLiteral("servidor"), QStringLiteral("autoridad"));
    f.certificado(QStringLiteral("otronombre"), QStringLiteral("otro.invalid"), QStringLiteral("otronombre"), QStringLiteral("autoridad"));
    f.certificado(QStringLiteral("servidorajeno"), QStringLiteral("127.0.0.1"), QStringLiteral("servidor"), QStringLiteral("ajena"));
    f.certificado(QStringLiteral("cliente"), QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"), QStringLiteral("cliente"),
                  QStringLiteral("autoridad"));
    f.certificado(QStringLiteral("representante"), QStringLiteral("B12345678 ACME SL (R: 12345678Z)"),
                  QStringLiteral("cliente"), QStringLiteral("autoridad"));
    f.pkcs12(QStringLiteral("cliente"));
    f.pkcs12(QStringLiteral("representante"));
    f.claveFirma(QStringLiteral("firma"), false, true);
    f.claveFirma(QStringLiteral("firmarsa"), true, true);
    f.claveFirma(QStringLiteral("firmaajena"), false, false);
    return f.error();
}

// The certificates made in `carpeta`.
CertificadosPrueba rutas(const QString& carpeta) {
    CertificadosPrueba c;
    const Fabrica f(carpeta);
    c.autoridad = f.ruta(QStringLiteral("autoridad.pem"));
    c.servidor = f.ruta(QStringLiteral("servidor.pem"));
    c.claveServidor = f.ruta(QStringLiteral("servidor.key"));
    c.servidorOtroNombre = f.ruta(QStringLiteral("otronombre.pem"));
    c.claveOtroNombre = f.ruta(QStringLiteral("otronombre.key"));
    c.servidorAjeno = f.ruta(QStringLiteral("servidorajeno.pem"));
    c.claveAjeno = f.ruta(QStringLiteral("servidorajeno.key"));
    c.cliente = f.ruta(QStringLiteral("cliente.p12"));
    c.clienteRepresentante = f.ruta(QStringLiteral("representante.p12"));
    c.firma = f.ruta(QStringLiteral("firma.key"));
    c.firmaPublica = f.ruta(QStringLiteral("firma.pub.pem"));
    c.firmaRsa = f.ruta(QStringLiteral("firmarsa.key"));
    c.firmaRsaPublica = f.ruta(QStringLiteral("firmarsa.pub.pem"));
    c.firmaAjena = f.ruta(QStringLiteral("firmaajena.key"));
    return c;
}

QString nombreDia(const QDate& dia) { return dia.toString(QStringLiteral("yyyy-MM-dd")); }

// The folder of the build where today's certificates are kept for every
// test program: making them runs openssl some twenty times, about a second
// of every test program that speaks HTTPS. They are made every day because
// the tests count their validity from the day they were made.
QString carpetaComun() {
    const QString programas = qEnvironmentVariable("VEX_TEST_BIN");
    if (programas.isEmpty()) return {};
    return QDir::cleanPath(programas + QStringLiteral("/../certificados-prueba/") + nombreDia(QDate::currentDate()));
}

// Those of the days before yesterday, which no test program uses any more.
void borrarViejos(const QString& padre) {
    const QString ayer = nombreDia(QDate::currentDate().addDays(-1));
    for (const QFileInfo& dia : QDir(padre).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (dia.fileName() < ayer) QDir(dia.filePath()).removeRecursively();
}

CertificadosPrueba fallidos(const QString& error) {
    CertificadosPrueba c;
    c.error = error;
    return c;
}

// Made in a private scratch folder beside the common one and renamed into
// place whole, so that no test program sees them half made; when another
// program renamed its own first, those are taken.
CertificadosPrueba comunes(const QString& comun) {
    if (QFileInfo(comun).isDir()) return rutas(comun);
    const QString padre = QFileInfo(comun).path();
    QDir().mkpath(padre);
    QTemporaryDir nueva(padre + QStringLiteral("/nueva-XXXXXX"));
    if (!nueva.isValid()) return fallidos(QStringLiteral("no se puede crear una carpeta en %1").arg(padre));
    if (const QString error = fabricar(nueva.path()); !error.isEmpty()) return fallidos(error);
    if (QDir().rename(nueva.path(), comun)) {
        nueva.setAutoRemove(false);
        borrarViejos(padre);
    }
    return rutas(comun);
}

// A test program run outside the test environment makes its own, kept
// until it ends.
CertificadosPrueba propios() {
    static QTemporaryDir carpeta;
    if (const QString error = fabricar(carpeta.path()); !error.isEmpty()) return fallidos(error);
    return rutas(carpeta.path());
}

}  // namespace

const CertificadosPrueba& certificadosPrueba() {
    static const CertificadosPrueba c = carpetaComun().isEmpty() ? propios() : comunes(carpetaComun());
    return c;
}

// Signed in the test program with the library openssl uses, and as its
// "dgst -sha256 -sign" signs (PKCS#1 v1.5 for RSA, DER for EC): starting
// openssl for each signature cost more than the signature.
QByteArray Firmar(const QString& clave, const QByteArray& datos) {
    QFile f(clave);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray pem = f.readAll();
    BIO* lector = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    EVP_PKEY* privada = lector ? PEM_read_bio_PrivateKey(lector, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(lector);
    if (!privada) return {};
    EVP_MD_CTX* firmante = EVP_MD_CTX_new();
    const auto* bytes = reinterpret_cast<const unsigned char*>(datos.constData());
    const auto tamano = static_cast<size_t>(datos.size());
    QByteArray firma;
    size_t largo = 0;
    if (firmante && EVP_DigestSignInit(firmante, nullptr, EVP_sha256(), nullptr, privada) == 1 &&
        EVP_DigestSign(firmante, nullptr, &largo, bytes, tamano) == 1) {
        firma.resize(static_cast<qsizetype>(largo));
        if (EVP_DigestSign(firmante, reinterpret_cast<unsigned char*>(firma.data()), &largo, bytes, tamano) == 1)
            firma.resize(static_cast<qsizetype>(largo));
        else
            firma.clear();
    }
    EVP_MD_CTX_free(firmante);
    EVP_PKEY_free(privada);
    return firma;
}

QByteArray FirmarConOpenssl(const QString& clave, const QByteArray& datos) {
    QProcess p;
    p.start(QStringLiteral("openssl"), {"dgst", "-sha256", "-sign", clave});
    if (!p.waitForStarted(10000)) return {};
    p.write(datos);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

AutoridadPrueba::AutoridadPrueba() : variable_("VEX_AUTORIDAD_PRUEBAS", certificadosPrueba().autoridad.toUtf8()) {}

}  // namespace vex::prueba
