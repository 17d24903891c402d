// The window of the blank data-collection sheets, offscreen, with a scripted
// printer dialog and message service.
#include "reports/ui/ImpresoraPrueba.h"
#include "reports/ui/VentanaTomaDatos.h"

#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace vex;

using prueba::esPdf;

// The community is asked only while the regional sheet is ticked; unticked,
// it goes back to 0.
TEST(VentanaTomaDatos, CodigoDeAutonomiaConSuCasilla) {
    VentanaTomaDatos v;
    EXPECT_EQ(v.windowTitle(), "Toma Previa de Datos");
    EXPECT_EQ(v.copias()->text(), "1");
    EXPECT_EQ(v.comunidad()->text(), "0");
    EXPECT_FALSE(v.comunidad()->isEnabled());
    EXPECT_EQ(v.casilla(12)->text(), "Deducciones Autonómicas ... ");
    v.casilla(12)->click();
    EXPECT_TRUE(v.comunidad()->isEnabled());
    v.comunidad()->setText("17");
    v.casilla(12)->click();
    EXPECT_FALSE(v.comunidad()->isEnabled());
    EXPECT_EQ(v.comunidad()->text(), "0");
}

// Nothing ticked, or a community without deductions of its own, stops
// before the printer dialog with its message; no copies is one; the printer
// dialog cancelled prints nothing and says nothing; printed, the user is told.
TEST(VentanaTomaDatos, ImprimirComprobadoYConfirmado) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    prueba::ImpresoraGuionizada impresora;
    impresora.fichero = carpeta.ruta("hojas.pdf");
    VentanaTomaDatos v;
    v.copias()->setText("");
    EXPECT_FALSE(v.imprimir());
    EXPECT_EQ(msg.mostrados.back().texto, "No hay seleccionado ningún apartado.");
    EXPECT_EQ(msg.mostrados.back().titulo, "Información");
    EXPECT_EQ(v.copias()->text(), "1");

    v.casilla(2)->click();
    v.casilla(12)->click();
    v.comunidad()->setText("14");
    EXPECT_FALSE(v.imprimir());
    EXPECT_EQ(msg.mostrados.back().texto, "El número de Autonomía no es correcto.");
    EXPECT_EQ(impresora.veces, 0);

    v.comunidad()->setText("17");
    impresora.acepta = false;
    const size_t mensajes = msg.mostrados.size();
    EXPECT_FALSE(v.imprimir());
    EXPECT_EQ(impresora.veces, 1);
    EXPECT_EQ(msg.mostrados.size(), mensajes);

    impresora.acepta = true;
    EXPECT_TRUE(v.imprimir());
    EXPECT_TRUE(esPdf(impresora.fichero));
    EXPECT_EQ(msg.mostrados.back().texto, "Pantallas para la 'Toma Previa de Datos'\nenviadas a la impresora.");
}
