// Galicia's regional deductions through the real run, as "vexcli calcular"
// computes a data folder. Expected values worked by hand from Galicia's rent
// rules (10 % of the rent, at most 300, below a base of 22000.01 and for a
// tenant below 36): an employee of 20000 keeps his taxable base below it.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// A single declarant born in 1994 (30 in 2024) living in Galicia with 20000
// of salary, under `codigo`.
void contribuyenteGallego(prueba::HogarPrueba& h, const QString& codigo) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                 {q("FechaNacimiento"), q("1994-03-01")},
                                 {q("ComunidadAutonoma"), q("11")},
                                 {q("TributacionIRPF"), q("I-Individual")}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(20000)},
                                       {q("Calcular"), kSi}});
}

qint64 alquiler(prueba::HogarPrueba& h, const QString& codigo, const QVariant& renta) {
    return h.fila(q("Autonomicas11"), {{q("Codigo"), codigo},
                                       {q("Calcular"), kSi},
                                       {q("Perceptor1"), q("D-Declarante")},
                                       {q("Perceptor2"), q(".")},
                                       {q("AlquilerViviendaGalicia"), renta}});
}

}  // namespace

// A tenant of 30 paying 4000: 10 % of at most 3000 is 300 in box 1505, the
// Galician total 1241 and the regional deduction 188; the amounts that the
// personal situation leaves for Andalucía (708) and Canarias (1576) go.
TEST(DeduccionesGaliciaCalculadas, AlquilerDeUnGallego) {
    prueba::HogarPrueba h;
    contribuyenteGallego(h, q("G1"));
    const qint64 fila = alquiler(h, q("G1"), importe(4000));
    const prueba::SalidaCalculo s = h.calcular({q("G1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const struct {
        int casilla;
        QString importe;
    } casos[] = {
        {1414, q("4000.00")}, {3554, q("4000.00")}, {3555, QStringLiteral("%1.00").arg(fila)},
        {1428, q("4000.00")}, {1136, q("300.00")},  {1505, q("300.00")},
        {1241, q("300.00")},  {188, q("300.00")},   {708, q("")},   {1576, q("")},
    };
    for (const auto& k : casos) EXPECT_EQ(s.casilla(q("G1"), q("A_"), k.casilla), k.importe) << k.casilla;
}

// A rent that is no amount stops its code, naming the row and the field as
// the regional screen shows them; the other code is calculated.
TEST(DeduccionesGaliciaCalculadas, UnImporteIlegibleParaSoloSuCodigo) {
    prueba::HogarPrueba h;
    contribuyenteGallego(h, q("G1"));
    contribuyenteGallego(h, q("G2"));
    alquiler(h, q("G1"), q("cuatro mil"));
    alquiler(h, q("G2"), QVariant());
    const prueba::SalidaCalculo s = h.calcular({q("G1"), q("G2")});
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "G1: En la deducción autonómica sin descripción, «Alquiler de vivienda habitual» del grupo "
        "«Galicia: vivienda e inversión» de la pantalla «Deducciones Autonómicas» tiene «cuatro mil», "
        "que no es un importe: escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("G1"), q("A_")).isEmpty());
    EXPECT_FALSE(s.declaracion(q("G2"), q("A_")).isEmpty());
    EXPECT_EQ(s.casilla(q("G2"), q("A_"), 1505), q(""));  // an empty rent counts as 0
}
