// The generation dialog without its window, over an employee calculated by
// the real run: the fields it opens with, the date and folder checks of
// "&Aceptar", the folder kept in the settings, and what the validation
// window is handed.
#include "DeclaracionesPrueba.h"

#include "filing/SesionImprimir.h"
#include "platform/Ficheros.h"
#include "platform/Ini.h"
#include "support/MensajesGuionizados.h"

#include <QDate>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

struct Dialogo : prueba::Declaraciones {
    QStringList validados;  // "folder|list" of each call of the validation window

    Dialogo() { empleado(); }
    OpcionesImprimir opcionesDialogo(bool conValidacion = true) {
        return Declaraciones::opcionesDialogo(conValidacion ? &validados : nullptr);
    }
    static QString pathInternet() { return LeerIniLargo(QStringLiteral("General"), QStringLiteral("PathInternet")); }
};

TEST(SesionImprimir, CamposAlAbrir) {
    Dialogo d;
    SesionImprimir s(d.opcionesDialogo(), QStringLiteral("E1"));
    // Without [General] PathInternet: the private temporary folder.
    EXPECT_EQ(s.carpetaInicial(), DirectorioTemporal());
    // A stored folder keeps its letter case.
    ASSERT_TRUE(GrabarIni(QStringLiteral("General"), QStringLiteral("PathInternet"), QStringLiteral("/srv/Envíos/Renta/")));
    EXPECT_EQ(s.carpetaInicial(), QStringLiteral("/srv/Envíos/Renta/"));
    EXPECT_EQ(SesionImprimir::fechaInicial(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

TEST(SesionImprimir, FechaYCarpetaAntesDeGenerar) {
    Dialogo d;
    MensajesGuionizados guion;
    SesionImprimir s(d.opcionesDialogo(), QStringLiteral("E1"));
    ASSERT_TRUE(s.calcular());
    ASSERT_TRUE(guion.mostrados.empty());

    // The 31st of February.
    QString carpeta = d.salida;
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("31/02/2025")), SesionImprimir::Aceptacion::FechaIncorrecta);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto,
              QStringLiteral("La fecha de la declaración es incorrecta: «31/02/2025» no es una fecha. Escríbala en «Fecha» "
                             "como día/mes/año, DD/MM/AAAA (por ejemplo la de hoy, %1); no se ha generado ningún fichero.")
                  .arg(hoy()));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Información"));
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Informacion);
    // A date of the year whose returns are filed.
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30/06/2024")), SesionImprimir::Aceptacion::FechaIncorrecta);
    EXPECT_EQ(guion.mostrados.back().texto,
              QStringLiteral("La fecha de la declaración es incorrecta: «30/06/2024» no es posterior al 31/12/2024, y "
                             "las declaraciones que se presentan son las del ejercicio 2024. Escríbala en «Fecha» como "
                             "día/mes/año, DD/MM/AAAA (por ejemplo la de hoy, %1); no se ha generado ningún fichero.")
                  .arg(hoy()));

    carpeta = QStringLiteral("   ");
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30/06/2025")), SesionImprimir::Aceptacion::CarpetaRechazada);
    EXPECT_EQ(guion.mostrados.back().texto, QStringLiteral("Se ha de informar el directorio."));

    // A folder that does not exist, typed without its final "/": not wanted...
    const QString nueva = d.carpeta.ruta(QStringLiteral("Envios/2025/Junio"));
    guion.respuestas = {Respuesta::No};
    carpeta = nueva;
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30/06/2025")), SesionImprimir::Aceptacion::CarpetaRechazada);
    EXPECT_EQ(guion.mostrados.back().texto, QStringLiteral("El nuevo directorio no existe. ¿Desea crearlo ahora?"));
    EXPECT_EQ(guion.mostrados.back().botones, Botones::SiNo);
    EXPECT_FALSE(QFileInfo::exists(nueva));
    EXPECT_TRUE(Dialogo::pathInternet().isEmpty());
    EXPECT_TRUE(d.encargados.empty());
    EXPECT_TRUE(d.validados.isEmpty());

    // ... then wanted: every level made, the folder stored with its "/",
    // the file asked for and written, the list handed on.
    guion.respuestas = {Respuesta::Si, Respuesta::Si};
    carpeta = nueva;
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30-06-25")), SesionImprimir::Aceptacion::Generado);
    EXPECT_EQ(carpeta, nueva + u'/');
    EXPECT_EQ(Dialogo::pathInternet(), nueva + u'/');
    EXPECT_EQ(guion.mostrados.back().texto, QStringLiteral("¿Desea generar el fichero de renta individual del declarante?"));
    ASSERT_EQ(d.encargados.size(), 1u);
    EXPECT_EQ(d.encargados[0].fecha, QStringLiteral("30/06/2025"));
    EXPECT_TRUE(QFileInfo::exists(nueva + QStringLiteral("/E1AXXXXXX0.xml")));
    EXPECT_EQ(d.validados, QStringList({nueva + QStringLiteral("/|E1,E1AXXXXXX0|")}));
    EXPECT_EQ(s.listaValidacion(), QStringLiteral("E1,E1AXXXXXX0|"));
}

// A folder typed where a file of that name is (or is on its way): the dialog
// says so instead of offering to create it, writes nothing and keeps the
// folder it had in the settings.
TEST(SesionImprimir, CarpetaQueEsUnFicheroSeRechaza) {
    Dialogo d;
    MensajesGuionizados guion;
    SesionImprimir s(d.opcionesDialogo(), QStringLiteral("E1"));
    ASSERT_TRUE(s.calcular());
    const QString envios = d.carpeta.ruta(QStringLiteral("envios"));
    QFile f(envios);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("x") == 1);
    f.close();
    for (const QString& tecleada : {envios, envios + QStringLiteral("/2025")}) {
        SCOPED_TRACE(tecleada.toStdString());
        QString carpeta = tecleada;
        EXPECT_EQ(s.aceptar(carpeta, hoy()), SesionImprimir::Aceptacion::CarpetaRechazada);
        ASSERT_FALSE(guion.mostrados.empty());
        EXPECT_EQ(guion.mostrados.back().texto,
                  QStringLiteral("No se puede crear la carpeta %1/: ya hay un fichero con el nombre %2. Bórrelo o "
                                 "cámbielo de nombre, o indique otra carpeta.")
                      .arg(tecleada, envios));
        EXPECT_EQ(guion.mostrados.back().botones, Botones::Aceptar);
    }
    EXPECT_EQ(guion.mostrados.size(), 2u);
    EXPECT_TRUE(QFileInfo(envios).isFile());
    EXPECT_TRUE(Dialogo::pathInternet().isEmpty());
    EXPECT_TRUE(d.encargados.empty());
    EXPECT_TRUE(d.validados.isEmpty());
}

// The edges of the declaration date, with today the 15th of May of 2025:
// after 31/12/2024 (the returns of 2024 are filed from 2025 on) and not
// after today (a declaration is dated the day it is signed).
TEST(SesionImprimir, FechaDeLaDeclaracionHastaHoy) {
    const QDate hoy(2025, 5, 15);
    const QString comoEscribirla = QStringLiteral(". Escríbala en «Fecha» como día/mes/año, DD/MM/AAAA (por ejemplo la de "
                                                  "hoy, 15/05/2025); no se ha generado ningún fichero.");
    const QString posterior = QStringLiteral("La fecha de la declaración es incorrecta: «%1» es posterior a hoy, "
                                             "15/05/2025, y la declaración lleva la fecha del día en que se firma") +
                              comoEscribirla;
    const struct {
        const char* tecleada;
        QString motivo;  // "" taken
    } casos[] = {
        {"15/05/2025", {}},
        {"15-05-25", {}},
        {"01/01/2025", {}},
        {"16/05/2025", posterior.arg(QStringLiteral("16/05/2025"))},
        {"31/12/9999", posterior.arg(QStringLiteral("31/12/9999"))},
        {"31/12/2024", QStringLiteral("La fecha de la declaración es incorrecta: «31/12/2024» no es posterior al "
                                      "31/12/2024, y las declaraciones que se presentan son las del ejercicio 2024") +
                           comoEscribirla},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MotivoFechaDeclaracion(QString::fromLatin1(c.tecleada), QStringLiteral("en «Fecha»"), hoy), c.motivo)
            << c.tecleada;
}

TEST(SesionImprimir, LoQueNoSeHaGeneradoSeDice) {
    Dialogo d;
    MensajesGuionizados guion;
    // Two codes: no questions; the one the calculation passed over is told
    // in one message after the run, and the other's file still goes to the
    // validation window.
    d.general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"ComunidadAutonoma\", "
                                      "\"TributacionIRPF\") VALUES ('E2', '07', 'I-Individual')"));
    SesionImprimir s(d.opcionesDialogo(), QStringLiteral("E1|E2"));
    ASSERT_TRUE(s.calcular());
    QString carpeta = d.salida;
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30/06/2025")), SesionImprimir::Aceptacion::Generado);
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("No se han generado todos los ficheros:\n\n"
                                                       "E2: No se ha generado ningún fichero: el contribuyente E2 no "
                                                       "tiene fecha de nacimiento. Rellene «Fecha de nacimiento» de la "
                                                       "pantalla «Entrada de Datos» y genere de nuevo los ficheros."));
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Exclamacion);
    EXPECT_EQ(d.validados, QStringList({d.salida + QStringLiteral("|E1,E1AXXXXXX0|")}));
}

// Joint taxation chosen while the spouse takes no part and no child makes a
// household: the calculation warns on opening, naming both fields, and after
// the individual file the dialog says why the code files individually.
TEST(SesionImprimir, ConjuntaSinConyugeQueIntervengaSeDice) {
    Dialogo d;
    MensajesGuionizados guion;
    d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"EstadoCivil\" = 'C-Casado', \"TributacionIRPF\" = "
                                      "'C-Conjunta' WHERE \"Codigo\" = 'E1'"));
    d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Apellido1\", \"Nombre\", "
                                         "\"FechaNacimiento\", \"Calcular\") VALUES ('E1', 'Cónyuge', 'Mora', 'Leo', "
                                         "'1970-01-01', 'No')"));
    SesionImprimir s(d.opcionesDialogo(), QStringLiteral("E1"));
    ASSERT_TRUE(s.calcular());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Aviso"));
    EXPECT_TRUE(guion.mostrados[0].texto.contains(QStringLiteral("«Tributación renta» de la pantalla «Entrada de Datos» es "
                                                                 "«C-Conjunta», pero el cónyuge tiene «No» en «Interviene "
                                                                 "en cálculo»")))
        << guion.mostrados[0].texto.toStdString();
    QString carpeta = d.salida;
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30/06/2025")), SesionImprimir::Aceptacion::Generado);
    // The declarant's question, then the note.
    ASSERT_EQ(guion.mostrados.size(), 3u);
    EXPECT_EQ(guion.mostrados[1].texto, QStringLiteral("¿Desea generar el fichero de renta individual del declarante?"));
    EXPECT_TRUE(guion.mostrados[2].texto.startsWith(QStringLiteral("E1: la unidad familiar no puede presentar la declaración "
                                                                  "conjunta mientras el cónyuge «Mora Leo» no intervenga en "
                                                                  "el cálculo")))
        << guion.mostrados[2].texto.toStdString();
    EXPECT_EQ(d.validados, QStringList({d.salida + QStringLiteral("|E1,E1AXXXXXX0|")}));
}

TEST(SesionImprimir, SinVentanaDeValidacionSeMuestraLaLista) {
    Dialogo d;
    MensajesGuionizados guion;
    SesionImprimir s(d.opcionesDialogo(false), QStringLiteral("E1"));
    ASSERT_TRUE(s.calcular());
    QString carpeta = d.salida;
    EXPECT_EQ(s.aceptar(carpeta, QStringLiteral("30/06/2025")), SesionImprimir::Aceptacion::Generado);
    EXPECT_EQ(guion.mostrados.back().texto,
              QStringLiteral("Ficheros generados en %1:\n\nE1AXXXXXX0.xml").arg(d.salida));
}

}  // namespace

}  // namespace vex::presentacion
