// The signing certificates: the holder read from a certificate's name, the
// validity, and the file found again by its fingerprint with a passphrase
// asked through the message service.
#include "online/Certificados.h"
#include "online/ServiciosPrueba.h"
#include "platform/Ficheros.h"
#include "support/MensajesGuionizados.h"

using namespace vex;

namespace vex::aeat {

TEST(Certificados, TitularDelNombre) {
    const struct {
        // The expected fields come in the order NIF, then holder, although each name carries the
        // holder first: "GOMEZ RUIZ LUIS - 00000000T" gives "00000000T" and then "GOMEZ RUIZ
        // LUIS".
        const char *nombre, *nif, *titular;
    } casos[] = {
        {"B12345678 ACME SL (R: 12345678Z)", "12345678Z", "ACME SL"},
        {"GOMEZ RUIZ LUIS - 00000000T", "00000000T", "GOMEZ RUIZ LUIS"},
        // The first " - " splits.
        {"GOMEZ - RUIZ - 00000000T", "RUIZ - 00000000T", "GOMEZ"},
        // "(R:" within the first ten characters leaves no holder name.
        {"B1 (R: 1X)", "1X", ""},
        {"SIN FORMA CONOCIDA", "", ""},
    };
    for (const auto& c : casos) {
        const Titular t = TrocearCertificado(QString::fromLatin1(c.nombre));
        EXPECT_EQ(t.nif, QString::fromLatin1(c.nif)) << c.nombre;
        EXPECT_EQ(t.nombre, QString::fromLatin1(c.titular)) << c.nombre;
    }
}

TEST(Certificados, SoloFirmaDentroDeSuVigencia) {
    https::IdentidadCliente id;
    QString motivo;
    // ASSERT stops the test here on failure, since the checks below read the certificate that this
    // call puts in id.
    ASSERT_TRUE(AbrirCertificado(prueba::certificadosPrueba().cliente, prueba::kContrasenaCliente, id, &motivo));
    EXPECT_EQ(NombreCertificado(id.certificado), QStringLiteral("GOMEZ RUIZ LUIS - 00000000T"));
    EXPECT_EQ(HuellaCertificado(id.certificado).size(), 64);
    // The test certificate is valid for a year from today.
    const QDateTime ahora = QDateTime::currentDateTimeUtc();
    // An empty text means that the certificate is in force at the given moment; otherwise the text
    // is the reason to show the user.
    EXPECT_EQ(ProblemaVigencia(id.certificado, ahora), QString());
    // One moment past the end of the one-year validity and one before its start. Only the
    // beginning of the message is compared, because the dates that follow change with the day of
    // the run.
    for (const QDateTime& fuera : {ahora.addYears(2), ahora.addDays(-2)})
        EXPECT_TRUE(ProblemaVigencia(id.certificado, fuera)
                        .startsWith(QStringLiteral("El certificado electrónico «GOMEZ RUIZ LUIS - 00000000T» no está "
                                                   "en vigor: es válido del ")));
    // The same id still holds the identity opened above, so the last check proves that a failed
    // opening leaves no earlier identity behind.
    EXPECT_FALSE(AbrirCertificado(prueba::certificadosPrueba().cliente, "mala", id, &motivo));
    EXPECT_EQ(motivo, QStringLiteral("La contraseña del certificado no es correcta."));
    EXPECT_FALSE(id.valida());
}

TEST(Certificados, SeEncuentraPorSuHuella) {
    prueba::CarpetaPrueba carpeta;
    const prueba::CertificadosPrueba& c = prueba::certificadosPrueba();
    carpeta.escribir(QStringLiteral("cert/a-cliente.pfx"), LeerFichero(c.cliente));
    carpeta.escribir(QStringLiteral("cert/b-representante.p12"), LeerFichero(c.clienteRepresentante));
    carpeta.escribir(QStringLiteral("cert/notas.txt"), "no es un certificado");
    const QString dir = carpeta.ruta(QStringLiteral("cert/"));
    // The list comparison depends on order: full paths, sorted as a- before b-, with the .txt file
    // left out.
    EXPECT_EQ(FicherosCertificados(dir), (QStringList{dir + QStringLiteral("a-cliente.pfx"),
                                                      dir + QStringLiteral("b-representante.p12")}));
    https::IdentidadCliente rep;
    QString motivo;
    ASSERT_TRUE(AbrirCertificado(c.clienteRepresentante, prueba::kContrasenaCliente, rep, &motivo));
    // The fingerprint belongs to the second file in the list, so the search must go past
    // a-cliente.pfx to find it.
    const QString huella = HuellaCertificado(rep.certificado);

    MensajesGuionizados guion;
    // Answers are taken in order, one for each search: the right one serves the first search and
    // "mala" the second.
    guion.contrasenas = {prueba::kContrasenaCliente, "mala"};
    https::IdentidadCliente hallada;
    EXPECT_TRUE(BuscarCertificado(dir, huella, QStringLiteral("ACME"), hallada));
    EXPECT_EQ(NombreCertificado(hallada.certificado), QStringLiteral("B12345678 ACME SL (R: 12345678Z)"));
    // A successful search shows the question and nothing else.
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("Contraseña del certificado ACME"));
    // A wrong passphrase, an unknown fingerprint and a cancelled question.
    EXPECT_FALSE(BuscarCertificado(dir, huella, QStringLiteral("ACME"), hallada));
    EXPECT_EQ(guion.mostrados.back().texto, QStringLiteral("La contraseña del certificado no es correcta."));
    // With the right passphrase, only the fingerprint can make this search fail. It must also use
    // up the answer, or the last search would succeed instead of finding its question cancelled.
    guion.contrasenas = {prueba::kContrasenaCliente};
    EXPECT_FALSE(BuscarCertificado(dir, QStringLiteral("00"), QStringLiteral("ACME"), hallada));
    EXPECT_TRUE(guion.mostrados.back().texto.startsWith(QStringLiteral("No se encuentra el certificado electrónico «ACME»")));
    const std::size_t vistos = guion.mostrados.size();
    EXPECT_FALSE(BuscarCertificado(dir, huella, QStringLiteral("ACME"), hallada));
    EXPECT_EQ(guion.mostrados.size(), vistos + 1);  // only the question
}

}  // namespace vex::aeat
