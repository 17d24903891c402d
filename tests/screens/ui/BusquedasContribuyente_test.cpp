// What the taxpayer screen opens to find things, driven on the offscreen
// platform: the community pick list of field 29 (from the installed list
// file), the right button on a tab through the category's browse window, the
// search move through the all-taxpayers browse, and the overview's answer.
#include "screens/ui/BusquedasContribuyente.h"

#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "records/ui/VentanaBusqueda.h"
#include "records/ui/VentanaSeleccion.h"
#include "records/ui/VentanasVistas.h"
#include "screens/AbridorGuion.h"
#include "screens/ContribuyentesSesion.h"
#include "screens/ui/PantallaContribuyente.h"
#include "screens/ui/VentanaModal.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::AbridorGuion;
using vex::prueba::alAbrir;

namespace {

class Busquedas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(general, carpeta, "GEN25.MDB", BaseEsquema::General));
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
        general.ejecutar("INSERT INTO Contribuyentes (Codigo, Apellido1, Nombre, Apl2) VALUES ('A', 'Uno', 'N', 1), "
                         "('B', 'Dos', 'N', 1)");
        aplicacion.ejecutar("INSERT INTO \"Capital Mobiliario\" (Codigo, Entidad, AEAT, Calcular) VALUES ('A', 'Banco', 0, 'Sí')");
        ASSERT_TRUE(s.abrir(general, db::abrirTabla(general, "Contribuyentes"), aplicacion));
        s.ponerValidacion([](ModeloPantalla&) { return true; });
        s.ponerAbridor(&abridor);
        w = std::make_unique<PantallaContribuyente>(s);
        bases = {&general, &aplicacion, nullptr};
        InstalarBusquedasContribuyente(*w, s, bases);
        w->show();
        ASSERT_TRUE(w->activar());
        ASSERT_EQ(w->etiquetaCodigo()->text(), "A");
    }
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos general, aplicacion;
    AbridorGuion abridor;
    SesionContribuyente s;
    BasesBusqueda bases;
    std::unique_ptr<PantallaContribuyente> w;
};

}  // namespace

TEST_F(Busquedas, ListaDeComunidadesEnElCampo29) {
    alAbrir<VentanaSeleccion>([](VentanaSeleccion& v) {
        v.cajaBusqueda()->setText("madrid");
        QTest::keyClick(v.cajaBusqueda(), Qt::Key_Return);
        QTest::keyClick(v.lista(), Qt::Key_Return);
    });
    QTest::keyClick(w->campo(29), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(w->campo(29)->text(), "12");
    EXPECT_TRUE(s.modelo().sinGrabar());
}

TEST_F(Busquedas, PestanaConElBotonDerechoYBuscar) {
    alAbrir<VentanaBusqueda>([](VentanaBusqueda& v) {
        EXPECT_EQ(v.windowTitle(), "Búsqueda de Mobiliario");
        QTest::keyClick(v.rejilla(), Qt::Key_Return);
    });
    QTest::mouseClick(w->pestana(3), Qt::RightButton);
    EXPECT_EQ(abridor.abiertas, QStringList({"3:1"}));

    // The search move lists every taxpayer and shows the one chosen.
    alAbrir<VentanaBusqueda>([](VentanaBusqueda& v) {
        v.cajaBusqueda()->setText("B");
        QTest::keyClick(v.cajaBusqueda(), Qt::Key_Return);
    });
    w->moverContribuyente(2);
    EXPECT_EQ(w->etiquetaCodigo()->text(), "B");
}

TEST_F(Busquedas, VistaGeneralSituaElContribuyente) {
    alAbrir<VentanaVistaGeneral>([](VentanaVistaGeneral& v) {
        v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(1, 2));
        QTest::keyClick(v.rejilla(), Qt::Key_Return);
    });
    VistaGeneralContribuyente(*w, s, bases);
    EXPECT_EQ(w->etiquetaCodigo()->text(), "B");
    EXPECT_TRUE(abridor.abiertas.isEmpty());

    // Enter on the "Mobiliario" column of A opens that category.
    alAbrir<VentanaVistaGeneral>([](VentanaVistaGeneral& v) {
        v.rejilla()->setCurrentIndex(v.rejilla()->model()->index(0, 3 + 3));
        QTest::keyClick(v.rejilla(), Qt::Key_Return);
    });
    VistaGeneralContribuyente(*w, s, bases);
    EXPECT_EQ(w->etiquetaCodigo()->text(), "A");
    EXPECT_EQ(abridor.abiertas, QStringList({"3:0"}));
}
