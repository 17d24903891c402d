// The listing of results as the main window runs it, offscreen: the range
// dialog, the message for an empty range and the dialog again, then the preview of the lines, and
// what is said of the codes without a chosen taxation.
#include "reports/ui/VentanasListados.h"

#include "db/BaseDatos.h"
#include "reports/ui/ImpresionInforme.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vex;

namespace {

// Answers the modal windows in turn as they come up: each step gets the
// window on top.
class Guion {
public:
    explicit Guion(std::vector<std::function<void(QWidget&)>> pasos) : pasos_(std::move(pasos)) {
        QObject::connect(&reloj_, &QTimer::timeout, [this] {
            // A window is answered once (the next may be built where the last was).
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->property("respondida").toBool() || siguiente_ >= pasos_.size()) return;
            w->setProperty("respondida", true);
            pasos_[siguiente_++](*w);
        });
        reloj_.start(20);
    }
    std::size_t dados() const { return siguiente_; }

private:
    std::vector<std::function<void(QWidget&)>> pasos_;
    std::size_t siguiente_ = 0;
    QTimer reloj_;
};

void limites(QWidget& w, const QString& desde, const QString& hasta) {
    auto& d = dynamic_cast<LimitesCod&>(w);
    d.campo(0)->setText(desde);
    d.campo(1)->setText(hasta);
    d.aceptar();
}

// Taxpayers of community 07 born in 1980, each "('CODE', 'SURNAME', 'TAXATION')".
void contribuyentes(db::BaseDatos& general, std::initializer_list<const char*> filas) {
    for (const char* fila : filas)
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apellido1\", \"TributacionIRPF\", "
                                        "\"FechaNacimiento\", \"ComunidadAutonoma\", \"Apl2\") VALUES ") +
                         QString::fromLatin1(fila).replace(QStringLiteral(")"), QStringLiteral(", '1980-01-01', '07', 1)")));
}

}  // namespace

TEST(VentanasListados, RangoVacioVuelveAlDialogoYLuegoMuestra) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
    general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apellido1\", \"TributacionIRPF\", "
                                    "\"FechaNacimiento\", \"ComunidadAutonoma\", \"Apl2\") VALUES ('C1', 'PEREZ', "
                                    "'I-Individual', '1980-01-01', '07', 1)"));
    db::Recordset contribuyentes = db::abrirTabla(general, QStringLiteral("Contribuyentes"));
    MensajesGuionizados mensajes;
    std::size_t paginas = 0;
    Guion guion({[](QWidget& w) { limites(w, QStringLiteral("X"), QStringLiteral("Y")); },
                 [](QWidget& w) { limites(w, QStringLiteral("A"), QStringLiteral("D")); },
                 [&](QWidget& w) {
                     auto& v = dynamic_cast<informes::VistaPreviaInforme&>(w);
                     paginas = v.paginas().size();
                     EXPECT_EQ(v.windowTitle(), QStringLiteral("Resultado Declaraciones"));
                     EXPECT_TRUE(v.paginas().front().textos().contains(QStringLiteral("C1")));
                     v.accept();
                 }});
    // The second range holds C1, calculated and listed.
    listados::ListadoResultadoDeclaracionesVentana({&general, &aplicacion, &temporal, &legal},
                                                   {&contribuyentes, &general, {}});
    EXPECT_EQ(guion.dados(), 3u);
    EXPECT_EQ(paginas, 1u);
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_EQ(mensajes.mostrados[0].texto, QStringLiteral("No existen registros entre los límites seleccionados."));
}

// A range given the other way round is listed (its codes in descending
// order): C1 is; C2, whose taxation is not chosen, is passed over and the
// user is told so.
TEST(VentanasListados, RangoAlRevesYCodigoSinTributacion) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
    contribuyentes(general, {"('C1', 'PEREZ', 'I-Individual')", "('C2', 'ROCA', '.')"});
    db::Recordset contribuyentes = db::abrirTabla(general, QStringLiteral("Contribuyentes"));
    MensajesGuionizados mensajes;
    bool listado = false;
    Guion guion({[&](QWidget& w) { limites(w, QStringLiteral("C2"), QStringLiteral("C1")); },
                 [&](QWidget& w) {
                     auto& v = dynamic_cast<informes::VistaPreviaInforme&>(w);
                     listado = v.paginas().front().textos().contains(QStringLiteral("C1")) &&
                               !v.paginas().front().textos().contains(QStringLiteral("ROCA"));
                     v.accept();
                 }});
    listados::ListadoResultadoDeclaracionesVentana({&general, &aplicacion, &temporal, &legal},
                                                   {&contribuyentes, &general, {}});
    EXPECT_EQ(guion.dados(), 2u);
    EXPECT_TRUE(listado);
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_EQ(mensajes.mostrados[0].texto,
              QStringLiteral("1 código no aparece en el listado porque no tiene elegida la tributación, que se elige en "
                             "«Tributación renta» de la pantalla «Entrada de Datos»: C2."));
}

// A code without a chosen taxation whose employment row another program
// wrote with the employer's contribution below 0 (which the field refuses):
// the listing passes it over for the taxation as it does C2, and also names
// it with the stop "vexcli calcular" gives it, which choosing a taxation
// would not mend; C1 is listed.
TEST(VentanasListados, CodigoSinTributacionQueSeDetieneSeNombraConSuMotivo) {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
    contribuyentes(general, {"('C1', 'PEREZ', 'I-Individual')", "('C2', 'ROCA', '.')", "('C3', 'SANZ', '.')"});
    // 30000 of salary and -5 of the employer's contribution (ten-thousandths).
    aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"EntidadPagadora\", "
                                       "\"Perceptor\", \"Ingresos\", \"PlanesPensionEmpresarial\", \"Calcular\") VALUES "
                                       "('C3', 'EMPRESA', 'D-Declarante', 300000000, -50000, 'Sí')"));
    db::Recordset contribuyentes = db::abrirTabla(general, QStringLiteral("Contribuyentes"));
    MensajesGuionizados mensajes;
    bool listado = false;
    Guion guion({[&](QWidget& w) { limites(w, QStringLiteral("C1"), QStringLiteral("C3")); },
                 [&](QWidget& w) {
                     auto& v = dynamic_cast<informes::VistaPreviaInforme&>(w);
                     const QStringList textos = v.paginas().front().textos();
                     listado = textos.contains(QStringLiteral("C1")) && !textos.contains(QStringLiteral("C3"));
                     v.accept();
                 }});
    listados::ListadoResultadoDeclaracionesVentana({&general, &aplicacion, &temporal, &legal},
                                                   {&contribuyentes, &general, {}});
    EXPECT_EQ(guion.dados(), 2u);
    EXPECT_TRUE(listado);
    ASSERT_EQ(mensajes.mostrados.size(), 2u);
    EXPECT_EQ(mensajes.mostrados[0].texto,
              QStringLiteral("No se han podido calcular estos códigos, que no aparecen en el listado:\n\nC3: En el "
                             "trabajo pagado por «EMPRESA», «Valor» del grupo «Contribuciones empresariales a planes de "
                             "pensión» de la pantalla «Rendimientos del Trabajo» tiene un importe negativo (-5,00), que "
                             "ese campo no admite: escriba 0 o un importe positivo en esa pantalla."));
    EXPECT_EQ(mensajes.mostrados[1].texto,
              QStringLiteral("2 códigos no aparecen en el listado porque no tienen elegida la tributación, que se elige "
                             "en «Tributación renta» de la pantalla «Entrada de Datos»: C2, C3."));
}
