// The deductions of Aragón, Asturias and Canarias through the real run, as
// "vexcli calcular" computes a data folder. Expected values worked by hand
// from the per-row and final rules of the three communities: a single
// employee of 20000 keeps every base well below their income limits, and his
// regional gross quota well above the amounts tested.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

struct HogarAragonAsturiasCanarias : prueba::HogarPrueba {
    // A single declarant of `comunidad`, born on `nacimiento`, with 20000 of
    // salary, under the code `codigo`.
    void contribuyente(const QString& codigo, const QString& comunidad, const char* nacimiento) const {
        fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                   {q("FechaNacimiento"), q(nacimiento)},
                                   {q("ComunidadAutonoma"), comunidad},
                                   {q("TributacionIRPF"), q("I-Individual")}});
        fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                         {q("Perceptor"), q("D-Declarante")},
                                         {q("Ingresos"), importe(20000)},
                                         {q("Calcular"), kSi}});
    }
    qint64 autonomica(const QString& codigo, const QString& tabla, prueba::Columnas columnas) const {
        columnas.push_back({q("Codigo"), codigo});
        columnas.push_back({q("Calcular"), kSi});
        columnas.push_back({q("Perceptor1"), q("D-Declarante")});
        columnas.push_back({q("Perceptor2"), q(".")});
        return fila(tabla, columnas);
    }
};

}  // namespace

// Canarias: a single of 68 without children takes 160 for his age (box 150
// = 1 from the personal situation), and the single-parent amounts that the
// personal situation leaves (1576 of Canarias, 708 of Andalucía) are not
// stored; at 40 there is no age amount.
TEST(DeduccionesAragonAsturiasCanarias, CanariasSegunLaEdad) {
    HogarAragonAsturiasCanarias h;
    h.contribuyente(q("M68"), q("05"), "1956-03-01");
    h.contribuyente(q("M40"), q("05"), "1984-03-01");
    const prueba::SalidaCalculo s = h.calcular({q("M68"), q("M40")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 150), q("1.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 1475), q("160.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 1174), q("160.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 188), q("160.00"));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 1576), q(""));
    EXPECT_EQ(s.casilla(q("M68"), q("A_"), 708), q(""));
    EXPECT_EQ(s.casilla(q("M40"), q("A_"), 1475), q(""));
}

// Aragón and Asturias clear the other communities' amounts; the Aragón single
// of 72 keeps the 75 of box 2018 into the Aragón total 1527 (box 188), and an
// Asturias transport row of 60 reaches 778, the Asturias total 443 and 188.
TEST(DeduccionesAragonAsturiasCanarias, AragonYAsturias) {
    HogarAragonAsturiasCanarias h;
    h.contribuyente(q("A72"), q("02"), "1952-03-01");
    h.contribuyente(q("S40"), q("03"), "1984-03-01");
    h.autonomica(q("S40"), q("Autonomicas03"), {{q("GastosTransporteAsturias"), importe(60)}});
    const prueba::SalidaCalculo s = h.calcular({q("A72"), q("S40")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const char* codigo : {"A72", "S40"}) {
        SCOPED_TRACE(codigo);
        EXPECT_FALSE(s.declaracion(q(codigo), q("A_")).isEmpty());
        EXPECT_EQ(s.casilla(q(codigo), q("A_"), 708), q(""));
        EXPECT_EQ(s.casilla(q(codigo), q("A_"), 1576), q(""));
    }
    EXPECT_EQ(s.casilla(q("A72"), q("A_"), 2018), q("75.00"));
    EXPECT_EQ(s.casilla(q("A72"), q("A_"), 1527), s.casilla(q("A72"), q("A_"), 188));
    EXPECT_EQ(s.casilla(q("S40"), q("A_"), 778), q("60.00"));
    EXPECT_EQ(s.casilla(q("S40"), q("A_"), 443), q("60.00"));
    EXPECT_EQ(s.casilla(q("S40"), q("A_"), 188), q("60.00"));
}

// An empty amount counts as 0; a text amount stops its code only, naming the
// table and the row, and the other code is calculated.
TEST(DeduccionesAragonAsturiasCanarias, ImportesVaciosEIlegibles) {
    HogarAragonAsturiasCanarias h;
    h.contribuyente(q("MAL"), q("05"), "1984-03-01");
    h.contribuyente(q("BIEN"), q("05"), "1984-03-01");
    const qint64 fila = h.autonomica(q("MAL"), q("Autonomicas05"), {{q("AlquilerCanarias"), q("mil")}});
    h.autonomica(q("BIEN"), q("Autonomicas05"),
                 {{q("AlquilerCanarias"), QVariant()}, {q("NumeroDiasAcogimientoCanarias"), importe(183)}});
    const prueba::SalidaCalculo s = h.calcular({q("MAL"), q("BIEN")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(q("AlquilerCanarias"))) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(QStringLiteral("Autonomicas05 (Contador %1)").arg(fila))) << s.errores.toStdString();
    EXPECT_TRUE(s.declaracion(q("MAL"), q("A_")).isEmpty());
    EXPECT_EQ(s.casilla(q("BIEN"), q("A_"), 1575), q("165.00"));  // 330 x 183 / 366
    EXPECT_EQ(s.casilla(q("BIEN"), q("A_"), 714), q(""));
}
