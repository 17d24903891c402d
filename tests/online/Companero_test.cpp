// The browser companion as the program starts it: its arguments and
// standard input by mode, the download of a person's fiscal data, and the
// messages when it cannot run. A fake companion records what it was given
// and writes the file the test prepared for it.
#include "online/Companero.h"
#include "online/DatosFiscalesPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vex;
using datosfiscales::PersonaDF;
using prueba::CompaneroFalso;

namespace vex::companero {


TEST(Companero, ArgumentosYEntradaDeCadaModo) {
    Valores v;
    v.nif = QStringLiteral("12345678Z");
    v.referencia = QStringLiteral("ABC123");
    v.fecha = QStringLiteral("2030-01-31");
    v.fichero = QStringLiteral("/tmp/x/C1_D.VEX");
    v.persona = QStringLiteral("D");
    v.importe = QStringLiteral("1234.56");
    v.iban = QStringLiteral("12345");
    v.nombreServidor = QStringLiteral("C1.VEX");
    const struct {
        Modo modo;
        QStringList argumentos;
        const char* entrada;
        bool esperar;
    } casos[] = {
        {Modo::Presentacion100, {"/Z=0", "/E=24"}, "N=12345678Z\nD=2030-01-31\nR=ABC123\n", false},
        {Modo::VerDatosFiscales, {"/Z=1", "/E=24", "/C=D"}, "N=12345678Z\nR=ABC123\n", false},
        {Modo::DatosFiscales, {"/Z=2", "/E=24", "/F=/tmp/x/C1_D.VEX", "/V=", "/C=D"}, "N=12345678Z\nR=ABC123\n", true},
        {Modo::NumeroReferencia, {"/Z=3", "/E=24", "/C=D"}, "N=12345678Z\nD=2030-01-31\nX=1234.56\nI=12345\n", false},
        {Modo::Consulta, {"/Z=4", "/E=24", "/C=D"}, "N=12345678Z\nR=ABC123\n", false},
        {Modo::Presentacion714, {"/Z=6", "/E=24"}, "N=12345678Z\nR=ABC123\n", false},
        {Modo::PaginaLocal, {"/Z=7", "/F=/tmp/x/C1_D.VEX"}, "", false},
        {Modo::EnvioSoporte, {"/Z=EXP", "/F=/tmp/x/C1_D.VEX", "/S=C1.VEX"}, "", true},
    };
    for (const auto& c : casos) {
        const Arranque a = PrepararArranque(c.modo, v);
        EXPECT_EQ(a.argumentos, c.argumentos) << c.argumentos.first().toStdString();
        EXPECT_EQ(a.entrada, QByteArray(c.entrada)) << c.argumentos.first().toStdString();
        EXPECT_EQ(a.esperar, c.esperar) << c.argumentos.first().toStdString();
        // No secret on the command line.
        for (const QString& arg : a.argumentos)
            for (const QString& s : {v.nif, v.referencia, v.fecha, v.importe, v.iban})
                EXPECT_FALSE(arg.contains(s)) << arg.toStdString();
    }
}

TEST(Companero, DescargaDeLosDatosFiscalesDeUnaPersona) {
    CompaneroFalso companero;
    MensajesGuionizados guion;
    const QString fichero = companero.carpeta.ruta(QStringLiteral("C1_C.VEX"));
    companero.respuesta(prueba::fichero({QStringLiteral("2RTA00001")}));
    QStringList avisos;
    EXPECT_TRUE(DF_LeerDatosFiscalesWV2(companero.programa, fichero, QStringLiteral(" 87654321X "),
                                        QStringLiteral("REF9"), PersonaDF::Conyuge,
                                        [&avisos](const QString& t) { avisos << t; }));
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_EQ(companero.leido("args.txt"),
              (QStringList{"/Z=2", "/E=24", "/F=" + fichero, "/V=", "/C=C"}));
    EXPECT_EQ(companero.leido("entrada.txt"), (QStringList{"N=87654321X", "R=REF9"}));
    EXPECT_EQ(avisos, (QStringList{prueba::q("Datos fiscales del Cónyuge. Iniciando la lectura ..."), QString()}));
}

TEST(Companero, DescargaQueNoTraeDatos) {
    // The file decides when there is one (the agency's explanation after its
    // marker, whatever the exit code); without it, the user is told what
    // failed: the companion's end, its exit code and what it said.
    const QString tarea = QStringLiteral("que descarga los datos fiscales de la AEAT,");
    const struct {
        const char* respuesta;  // nullptr: the companion writes no file
        const char* fin;        // its exit code, "KILL" killed; nullptr: 0
        const char* error;      // what it writes on standard error
        const char* mensaje;    // after "El programa <path>" ("" the file's name follows), or the agency's text
        const char* titulo;
    } casos[] = {
        {nullptr, nullptr, "", " ha terminado sin dejar los datos en el fichero ", "Datos fiscales del Declarante"},
        {"", nullptr, "", " ha terminado sin dejar los datos en el fichero ", "Datos fiscales del Declarante"},
        {nullptr, "3", "Sin conexión con la AEAT.\n", ", %1 ha terminado con el código de error 3.\n\nSin conexión con la AEAT.",
         "Datos fiscales del Declarante"},
        {nullptr, "KILL", "", ", %1 se ha cerrado de forma anómala antes de terminar.", "Datos fiscales del Declarante"},
        {"#errores#El NIF no corresponde a la referencia.", nullptr, "", "El NIF no corresponde a la referencia.",
         "Información sobre el Contribuyente"},
        {"#errores#El NIF no corresponde a la referencia.", "1", "", "El NIF no corresponde a la referencia.",
         "Información sobre el Contribuyente"},
    };
    for (const auto& c : casos) {
        CompaneroFalso companero;
        MensajesGuionizados guion;
        if (c.respuesta) companero.respuesta(c.respuesta);
        if (c.fin) companero.terminar(c.fin, c.error);
        const QString fichero = companero.carpeta.ruta(QStringLiteral("C1_D.VEX"));
        EXPECT_FALSE(DF_LeerDatosFiscalesWV2(companero.programa, fichero, QStringLiteral("12345678Z"), QStringLiteral("REF"),
                                             PersonaDF::Declarante));
        ASSERT_EQ(guion.mostrados.size(), 1u) << c.mensaje;
        EXPECT_EQ(guion.mostrados[0].titulo, prueba::q(c.titulo)) << c.mensaje;
        QString esperado = prueba::q(c.mensaje);
        if (!esperado.startsWith(u' ') && !esperado.startsWith(u',')) {
            EXPECT_EQ(guion.mostrados[0].texto, esperado);
            continue;
        }
        esperado = prueba::q("No se han podido descargar los datos fiscales del Declarante.\n\nEl programa ") +
                   companero.programa + QStringLiteral("VisorWebN2025.Exe") + esperado.replace(QStringLiteral("%1"), tarea);
        if (esperado.endsWith(u' ')) esperado += fichero + u'.';
        EXPECT_EQ(guion.mostrados[0].texto, esperado);
    }
}

// A companion that cannot be started (not executable) is named with what
// it was to do; so is one that ends with an error in a mode not waited for
// its file.
TEST(Companero, UnVisorQueNoArrancaSeDice) {
    CompaneroFalso companero;
    MensajesGuionizados guion;
    const QString programa = companero.programa + QStringLiteral("VisorWebN2025.Exe");
    QFile::setPermissions(programa, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_FALSE(EjecutarCompanero(companero.programa, Modo::Presentacion100, {}));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto,
              prueba::q("No se ha podido iniciar el programa ") + programa +
                  prueba::q(", que presenta la declaración de la renta con el número de referencia: compruebe que se "
                            "puede ejecutar o reinstale la aplicación."));
    EXPECT_FALSE(DF_LeerDatosFiscalesWV2(companero.programa, companero.carpeta.ruta(QStringLiteral("C1_C.VEX")),
                                         QStringLiteral("12345678Z"), QStringLiteral("REF"), PersonaDF::Conyuge));
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_TRUE(guion.mostrados[1].texto.startsWith(
        prueba::q("No se han podido descargar los datos fiscales del Cónyuge.\n\nNo se ha podido iniciar el programa ")))
        << guion.mostrados[1].texto.toStdString();
    EXPECT_EQ(guion.mostrados[1].titulo, prueba::q("Datos fiscales del Cónyuge"));

    CompaneroFalso envio;
    envio.terminar("2", "No se ha podido enviar el fichero.");
    EXPECT_FALSE(EjecutarCompanero(envio.programa, Modo::EnvioSoporte, {}));
    ASSERT_EQ(guion.mostrados.size(), 3u);
    EXPECT_EQ(guion.mostrados[2].texto,
              prueba::q("El programa ") + envio.programa +
                  prueba::q("VisorWebN2025.Exe, que envía el fichero al soporte técnico, ha terminado con el código "
                            "de error 2.\n\nNo se ha podido enviar el fichero."));
}

// A mode that shows a page is waited for until it has handed the page
// over: one that could not show it is named with what it said, the page's
// address included; one that takes longer than the wait goes on by itself.
TEST(Companero, UnaPaginaQueNoSeMuestraSeDice) {
    CompaneroFalso companero;
    MensajesGuionizados guion;
    const QString programa = companero.programa + QStringLiteral("VisorWebN2025.Exe");
    companero.terminar("1", "No se ha podido mostrar la página: no hay ningún navegador que la abra.\n"
                            "Ábrala en un navegador con esta dirección:\nhttps://agencia.prueba/wlpl/PARE-RW24/EDFI/index.zul\n");
    EXPECT_FALSE(EjecutarCompanero(companero.programa, Modo::Presentacion100, {}));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto,
              prueba::q("El programa ") + programa +
                  prueba::q(", que presenta la declaración de la renta con el número de referencia, ha terminado con el "
                            "código de error 1.\n\nNo se ha podido mostrar la página: no hay ningún navegador que la "
                            "abra.\nÁbrala en un navegador con esta dirección:\n"
                            "https://agencia.prueba/wlpl/PARE-RW24/EDFI/index.zul"));

    // Held for ten seconds at most: a wait of its own of 200 ms leaves it
    // running, the default wait of twenty seconds would see it end.
    CompaneroFalso lento;
    lento.retener();
    EXPECT_TRUE(EjecutarCompanero(lento.programa, Modo::Consulta, {}, 200));
    EXPECT_FALSE(QFile::exists(lento.programa + QStringLiteral("args.txt"))) << "it ran on";
    EXPECT_EQ(guion.mostrados.size(), 1u);
    lento.soltar();
    EXPECT_EQ(lento.leido("args.txt"), (QStringList{"/Z=4", "/E=24", "/C="}));
}

TEST(Companero, SinProgramaOSinReferenciaNoSeIniciaNada) {
    CompaneroFalso companero;
    MensajesGuionizados guion;
    EXPECT_FALSE(DF_LeerDatosFiscalesWV2(companero.programa, companero.carpeta.ruta(QStringLiteral("C1_D.VEX")),
                                         QStringLiteral("12345678Z"), QStringLiteral("   "), PersonaDF::Declarante));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, prueba::q("Han de estar informados el NIF y el número de referencia\ndel "
                                                  "borrador para poder acceder a los datos fiscales."));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Datos fiscales del Declarante"));
    EXPECT_FALSE(QFile::exists(companero.programa + QStringLiteral("args.txt")));

    const QString otra = companero.carpeta.ruta(QStringLiteral("sin-companero/"));
    EXPECT_FALSE(EjecutarCompanero(otra, Modo::VerDatosFiscales, {}));
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[1].texto,
              prueba::q("No se encuentra en la partición de programas el fichero ") + otra + QStringLiteral("VisorWebN2025.Exe") +
                  prueba::q("\n\nIntente reinstalar la aplicación o contacte con QDV Informática."));
}

TEST(Companero, ElVisorSigueSoloYLeeSuEntradaAunqueYaSeHayaBorrado) {
    // The companion reads its input a moment after it was started, when the
    // private file it came from is already gone.
    CompaneroFalso companero("0.5");
    MensajesGuionizados guion;
    VerDatosFiscalesWV(companero.programa, QStringLiteral("12345678Z"), QStringLiteral("GARCIA"), QStringLiteral("REF1"),
                       QStringLiteral("D"));
    EXPECT_EQ(companero.leido("entrada.txt"), (QStringList{"N=12345678Z", "R=REF1"}));
    EXPECT_EQ(companero.leido("args.txt"), (QStringList{"/Z=1", "/E=24", "/C=D"}));
    EXPECT_TRUE(QDir(qEnvironmentVariable("VEX_TEMP")).entryList({QStringLiteral("companero-*")}, QDir::Files).isEmpty());

    // Without the surname the viewer does not open.
    VerDatosFiscalesWV(companero.programa, QStringLiteral("12345678Z"), QString(), QStringLiteral("REF1"), QStringLiteral("C"));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.endsWith(prueba::q("los Datos Fiscales del Cónyuge.")));
}

// A page that takes longer than the wait is left to the companion: nothing
// of the program owns it any more, so closing the program does not kill it.
TEST(Companero, UnaPaginaQueTardaNoMuereConElPrograma) {
    CompaneroFalso companero;
    companero.retener();
    const FinCompanero fin = LanzarCompanero(companero.programa, Modo::VerDatosFiscales, Valores{}, 50);
    EXPECT_EQ(fin.estado, FinCompanero::Estado::Terminado);
    EXPECT_FALSE(QFile::exists(companero.programa + QStringLiteral("args.txt"))) << "it still runs";
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QProcess*>().isEmpty());
    companero.soltar();
    EXPECT_FALSE(companero.leido("args.txt").isEmpty());
}

// The companion reads back what the program gives it: every mode's
// switches from its arguments and the secret ones from its input.
TEST(Companero, ElCompaneroLeeLoQueSeLeDa) {
    Valores v;
    v.nif = QStringLiteral("X1234567L");
    v.referencia = QStringLiteral("ABC123");
    v.fecha = QStringLiteral("E12345678");
    v.fichero = QStringLiteral("/tmp/con blancos, y coma/C1_D.VEX");
    v.persona = QStringLiteral("C");
    v.importe = QStringLiteral("-12.5");
    v.iban = QStringLiteral("00123");
    v.nombreServidor = QStringLiteral("GESTORIA  SL_C1.VEX");
    for (const Modo modo : {Modo::Presentacion100, Modo::VerDatosFiscales, Modo::DatosFiscales, Modo::NumeroReferencia,
                            Modo::Consulta, Modo::Presentacion714, Modo::PaginaLocal, Modo::EnvioSoporte}) {
        const Arranque a = PrepararArranque(modo, v);
        SCOPED_TRACE(a.argumentos.first().toStdString());
        QString error;
        std::optional<Orden> o = LeerArgumentos(a.argumentos, &error);
        ASSERT_TRUE(o) << error.toStdString();
        EXPECT_EQ(o->modo, modo);
        EXPECT_EQ(TomaEntrada(modo), !a.entrada.isEmpty());
        LeerEntrada(a.entrada, o->valores);
        // Each value the mode takes comes back, and no other.
        const Arranque otra = PrepararArranque(modo, o->valores);
        EXPECT_EQ(otra.argumentos, a.argumentos);
        EXPECT_EQ(otra.entrada, a.entrada);
    }
}

// The agency's own form, one text joined by "," (as a shell splits it at
// blanks), is read as well; anything else is refused with its reason.
TEST(Companero, ArgumentosQueElCompaneroAdmiteYRechaza) {
    QString error;
    const std::optional<Orden> o = LeerArgumentos(
        {QStringLiteral("/Z=2,/E=24,/F=/tmp/mis"), QStringLiteral("datos/C1_D.VEX,/V=,/C=D")}, &error);
    ASSERT_TRUE(o) << error.toStdString();
    EXPECT_EQ(o->modo, Modo::DatosFiscales);
    EXPECT_EQ(o->valores.ejercicio, QStringLiteral("24"));
    EXPECT_EQ(o->valores.fichero, QStringLiteral("/tmp/mis datos/C1_D.VEX"));
    EXPECT_EQ(o->valores.persona, QStringLiteral("D"));

    const struct {
        QStringList argumentos;
        const char* error;
    } rechazados[] = {
        {{}, "El primer argumento ha de ser el modo: /Z=0, 1, 2, 3, 4, 6, 7 o EXP."},
        {{"/Z=5"}, "El primer argumento ha de ser el modo: /Z=0, 1, 2, 3, 4, 6, 7 o EXP."},
        {{"/E=24", "/Z=2"}, "El primer argumento ha de ser el modo: /Z=0, 1, 2, 3, 4, 6, 7 o EXP."},
        {{"/Z=7", "/Q=1"}, "Argumento desconocido: Q=1"},
    };
    for (const auto& r : rechazados) {
        SCOPED_TRACE(r.error);
        EXPECT_FALSE(LeerArgumentos(r.argumentos, &error));
        EXPECT_EQ(error, prueba::q(r.error));
    }
}

}  // namespace vex::companero
