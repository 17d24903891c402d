// The generation dialog on the offscreen platform, over an employee
// calculated by the real run: its fields, the keys that move between them,
// the folder picker, a refused date that keeps the dialog open, and the
// files handed to the validation window.
#include "filing/ui/VentanaImprimir.h"

#include "filing/DeclaracionesPrueba.h"
#include "platform/Ini.h"
#include "support/MensajesGuionizados.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;

namespace {

QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

struct Empleado : prueba::Declaraciones {
    QStringList validados;

    Empleado() { empleado(); }
    presentacion::OpcionesImprimir opcionesVentana() { return opcionesDialogo(&validados); }
};

TEST(VentanaImprimir, CamposYTeclas) {
    Empleado e;
    ASSERT_TRUE(GrabarIni(QStringLiteral("General"), QStringLiteral("PathInternet"), e.salida));
    MensajesGuionizados guion;
    VentanaImprimir v(e.opcionesVentana(), QStringLiteral("E1"));
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Tipo de Impresión"));
    EXPECT_EQ(v.campoCarpeta()->text(), e.salida);
    EXPECT_EQ(v.campoFecha()->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_FALSE(v.botonValidar()->isEnabled());
    ASSERT_TRUE(v.activar());

    // Enter goes to the next field, the up arrow back.
    v.campoCarpeta()->setFocus();
    QTest::keyClick(v.campoCarpeta(), Qt::Key_Return);
    EXPECT_EQ(v.focusWidget(), v.campoFecha());
    QTest::keyClick(v.campoFecha(), Qt::Key_Up);
    EXPECT_EQ(v.focusWidget(), v.campoCarpeta());

    // Ctrl+B: the folder chosen, with its final "/"; cancelled, unchanged.
    guion.rutas = {QStringLiteral("/srv/Envios")};
    QTest::keyClick(&v, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(v.campoCarpeta()->text(), QStringLiteral("/srv/Envios/"));
    v.elegirCarpeta();
    EXPECT_EQ(v.campoCarpeta()->text(), QStringLiteral("/srv/Envios/"));
    EXPECT_EQ(v.focusWidget(), v.campoCarpeta());
}

TEST(VentanaImprimir, FechaRechazadaYFicherosGenerados) {
    Empleado e;
    MensajesGuionizados guion;
    VentanaImprimir v(e.opcionesVentana(), QStringLiteral("E1"));
    v.show();
    ASSERT_TRUE(v.activar());
    v.campoCarpeta()->setText(e.salida);

    // The 31st of February: told, the dialog stays with the focus on the date.
    v.campoFecha()->setText(QStringLiteral("31/02/2025"));
    v.campoCarpeta()->setFocus();
    v.aceptar();
    EXPECT_TRUE(v.isVisible());
    // The date as typed, where to write it and its form, by today's date.
    EXPECT_EQ(guion.mostrados.back().texto,
              QStringLiteral("La fecha de la declaración es incorrecta: «31/02/2025» no es una fecha. Escríbala en «Fecha» "
                             "como día/mes/año, DD/MM/AAAA (por ejemplo la de hoy, %1); no se ha generado ningún fichero.")
                  .arg(hoy()));
    EXPECT_EQ(v.focusWidget(), v.campoFecha());
    EXPECT_TRUE(e.encargados.empty());

    // A date after today: told the same way, naming it and today.
    v.campoFecha()->setText(QStringLiteral("31/12/9999"));
    v.campoCarpeta()->setFocus();
    v.aceptar();
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(guion.mostrados.back().texto,
              QStringLiteral("La fecha de la declaración es incorrecta: «31/12/9999» es posterior a hoy, %1, y la "
                             "declaración lleva la fecha del día en que se firma. Escríbala en «Fecha» como día/mes/año, "
                             "DD/MM/AAAA (por ejemplo la de hoy, %1); no se ha generado ningún fichero.")
                  .arg(hoy()));
    EXPECT_EQ(v.focusWidget(), v.campoFecha());
    EXPECT_TRUE(e.encargados.empty());

    v.campoFecha()->setText(QStringLiteral("30/06/2025"));
    v.aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(e.validados, QStringList({e.salida + QStringLiteral("|E1,E1AXXXXXX0|")}));
    EXPECT_TRUE(v.botonValidar()->isEnabled());
}

// A return whose data the agency would refuse (a child's NIF of seven
// characters, tipo_Nif takes nine) is told in the summary with the field to
// correct, as a message to the adviser: never as a fault of the program in
// the error-report window.
TEST(VentanaImprimir, UnRechazoDeDatosNoEsUnInformeDeError) {
    prueba::Declaraciones d;
    d.general.ejecutar(QStringLiteral(
        "INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", \"Nombre\", \"Sexo\", \"FechaNacimiento\", "
        "\"EstadoCivil\", \"ComunidadAutonoma\", \"TributacionIRPF\") VALUES ('DS', '55555555K', 'Garcia', 'Ana', "
        "'M-Mujer', '1970-05-10', 'S-Soltero', '07', 'I-Individual')"));
    d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                         "\"Retencion\", \"Calcular\") VALUES ('DS', 'D-Declarante', ?, ?, 'Sí')"),
                          {prueba::cantidad(30000), prueba::cantidad(4000)});
    d.aplicacion.ejecutar(QStringLiteral(
        "INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Perceptor\", \"ImprimeRenta\", \"Nif\", \"Apellido1\", "
        "\"Apellido2\", \"Nombre\", \"FechaNacimiento\", \"RentasAnuales\", \"Calcular\") VALUES ('DS', 'Hijo/a', "
        "'D-Declarante', '.', '1234567', 'Mora', 'Ruiz', 'Leo', '2014-01-01', 0, 'Sí')"));
    MensajesGuionizados guion;
    QStringList validados;
    presentacion::OpcionesImprimir o = d.opcionesDialogo(&validados);
    // The program's own layout, skeleton and schema, and its writers.
    o.carpetaPrograma = qEnvironmentVariable("VEX_PROGRAMA") + u'/';
    o.escritores = {};
    VentanaImprimir v(std::move(o), QStringLiteral("DS"));
    v.show();
    ASSERT_TRUE(v.activar());
    v.campoCarpeta()->setText(d.salida);
    v.campoFecha()->setText(QStringLiteral("30/06/2025"));
    v.aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_TRUE(guion.informes.empty()) << guion.informes.front().texto.toStdString();
    // The one question (answered Yes), then the one summary.
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("¿Desea generar el fichero de renta individual del declarante?"));
    EXPECT_EQ(guion.mostrados[1].texto.toStdString(),
              QStringLiteral("No se han generado todos los ficheros:\n\nDS: No se ha generado el fichero de renta "
                             "individual del declarante: el valor «1234567» del descendiente «MORA RUIZ LEO» no lo admite la "
                             "Agencia (tiene 7 caracteres y ha de tener 9): corrija «NIF» de la pantalla «Miembros de la "
                             "Unidad Familiar».")
                  .toStdString());
    EXPECT_TRUE(validados.isEmpty());
}

// A declarant the adviser marked «not obliged» («Indicar si está obligado a
// declarar» "No") with 20000 of salary from one payer, within art. 96.2.a
// LIRPF (22000), so her income-tax result is 0, and with 2400000 of assets
// less 100000 of debt, so her modelo 714 is due (art. 37 LIP: assets above
// 2000000). The dialog asks about the modelo 714 alone and then says, in
// the words of presentar, why there is no modelo 100; the validation window
// gets the 714 only.
TEST(VentanaImprimir, DeclaracionNoObligadaSeDice) {
    prueba::Declaraciones d;
    d.general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"NIF\", \"FechaNacimiento\", "
                                      "\"ComunidadAutonoma\", \"TributacionIRPF\", \"Sexo\") VALUES ('E1', '00000000T', "
                                      "'1980-05-10', '07', 'I-Individual', 'H-Hombre')"));
    d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                         "\"Calcular\") VALUES ('E1', 'D-Declarante', ?, 'Sí')"),
                          {prueba::cantidad(20000)});
    d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Importes Pendientes\" (\"Codigo\", \"Perceptor1\", "
                                         "\"ObligadoDeclarar\", \"Calcular\") VALUES ('E1', 'D-Declarante', 'No', 'Sí')"));
    const QString bien = QStringLiteral("INSERT INTO \"Datos Patrimoniales\" (\"Codigo\", \"Apartado\", \"Titular\", "
                                        "\"Perceptor1\", \"Descripcion\", \"ValorPatrimonial\", \"Calcular\") VALUES "
                                        "('E1', ?, 'P-Propietario', 'D-Declarante', ?, ?, 'Sí')");
    for (int i = 1; i <= 4; ++i)
        d.aplicacion.ejecutar(bien, {QStringLiteral("Q -Demás bienes de contenido económico"),
                                     QStringLiteral("BIEN %1").arg(i), prueba::cantidad(600000)});
    d.aplicacion.ejecutar(bien, {QStringLiteral("DE-Deudas"), QStringLiteral("PRESTAMO"), prueba::cantidad(100000)});
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Si};
    QStringList validados;
    VentanaImprimir v(d.opcionesDialogo(&validados), QStringLiteral("E1"));
    v.show();
    ASSERT_TRUE(v.activar());
    v.campoCarpeta()->setText(d.salida);
    v.campoFecha()->setText(QStringLiteral("30/06/2025"));
    v.aceptar();
    EXPECT_EQ(v.result(), QDialog::Accepted);
    QStringList mostrados;
    for (const auto& m : guion.mostrados) mostrados << m.texto;
    EXPECT_EQ(mostrados,
              QStringList({QStringLiteral("¿Desea generar el fichero de patrimonio del declarante?"),
                           QStringLiteral("E1: no se genera fichero del modelo 100: la declaración de renta "
                                          "individual del declarante tiene «No» en «Indicar si está obligado a declarar» "
                                          "de la pantalla «Importes a Compensar de Ejercicios Anteriores» y no sale a "
                                          "devolver; sus rentas, tal como las recoge la declaración, no superan los "
                                          "límites del artículo 96 de la Ley del IRPF que el programa comprueba; las "
                                          "pensiones compensatorias, los pagadores no obligados a retener y los tipos "
                                          "reducidos de retención (artículo 96.3.b a d) los comprueba quien marca la "
                                          "declaración.")}));
    EXPECT_EQ(guion.mostrados.back().titulo, QStringLiteral("Información"));
    EXPECT_EQ(validados, QStringList({d.salida + QStringLiteral("|E1,E1AXXXXXX1|")}));
}

TEST(VentanaImprimir, ListaDeHojasEImpresora) {
    Empleado e;
    MensajesGuionizados guion;
    int configurada = 0;
    presentacion::OpcionesImprimir o = e.opcionesVentana();
    o.configurarImpresora = [&configurada] { ++configurada; };
    VentanaImprimir v(std::move(o), QStringLiteral("E1"));
    v.show();
    EXPECT_EQ(v.opcionPreimpreso()->text(), QStringLiteral("Listado &Preimpreso"));
    EXPECT_EQ(v.listaHojas()->count(), 0);  // nothing fills it on opening

    // "Todas", the sheets, annexes and payment documents; the first sheet chosen.
    const struct {
        int modelo;
        int entradas;
        const char* ultima;
    } modelos[] = {{0, 18, "2º plazo"}, {1, 10, "2º plazo"}, {2, 12, "D.ingreso"}};
    for (const auto& m : modelos) {
        v.CargarHoja(m.modelo);
        ASSERT_EQ(v.listaHojas()->count(), m.entradas) << m.modelo;
        EXPECT_EQ(v.listaHojas()->itemText(0), QStringLiteral("Todas"));
        EXPECT_EQ(v.listaHojas()->currentText(), QStringLiteral("Hoja 1"));
        EXPECT_EQ(v.listaHojas()->itemText(m.entradas - 1), QString::fromUtf8(m.ultima));
    }
    v.CargarHoja(0);
    EXPECT_EQ(v.listaHojas()->itemText(13), QStringLiteral("Anexo A"));  // after "Hoja 12"
    v.CargarHoja(7);
    EXPECT_EQ(v.listaHojas()->count(), 0);

    // Enter in the list moves on and the up arrow back, as in the fields.
    v.CargarHoja(0);
    v.listaHojas()->setFocus();
    QTest::keyClick(v.listaHojas(), Qt::Key_Return);
    EXPECT_NE(v.focusWidget(), v.listaHojas());
    v.listaHojas()->setFocus();
    QTest::keyClick(v.listaHojas(), Qt::Key_Up);
    EXPECT_EQ(v.focusWidget(), v.opcionPreimpreso());
    EXPECT_EQ(v.listaHojas()->currentIndex(), 1);

    QTest::keyClick(&v, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(configurada, 1);
}

// The dialog as a person sees it, at the size of the screen the program
// is made for, when VEX_CAPTURAS names a folder (scripts/screenshots).
TEST(VentanaImprimir, Capturas) {
    const QString carpeta = qEnvironmentVariable("VEX_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VEX_CAPTURAS no está definido";
    Empleado e;
    VentanaImprimir v(e.opcionesVentana(), QStringLiteral("E1"));
    v.show();
    v.campoCarpeta()->setFocus();
    QTest::qWait(50);
    EXPECT_TRUE(v.grab().save(QDir(carpeta).filePath(QStringLiteral("imprimir.png"))));
}

}  // namespace
