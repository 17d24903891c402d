// Rows of "Deducciones Cuota" through the real run, as "vexcli calcular"
// computes a data folder. Expected values worked by hand from the rules of
// the quota-deduction worker and of the liquidation's quota deductions, and
// the 2024 law, for an employee with 22000 of salary: no employment
// reduction (above 19747.50), general base 22000 - 2000 = 20000.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;

namespace {

struct HogarDeduccionesCuota : prueba::HogarPrueba {
    void empleado(const QString& codigo, double salario) const {
        fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), codigo},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
        fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), codigo},
                                                       {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                       {QStringLiteral("Ingresos"), importe(salario)},
                                                       {QStringLiteral("Calcular"), kSi}});
    }
    qint64 deduccion(const QString& codigo, const char* clase, prueba::Columnas columnas) const {
        columnas.insert(columnas.end(), {{QStringLiteral("Codigo"), codigo},
                                         {QStringLiteral("ClaseDeduccion"), QString::fromUtf8(clase)},
                                         {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                         {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                                         {QStringLiteral("Calcular"), kSi}});
        return fila(QStringLiteral("Deducciones Cuota"), columnas);
    }
};

}  // namespace

// One row of each kind an employee may bring: the boxes the rows leave and
// what the liquidation makes of them; a second run stores the same return.
TEST(DeduccionesCuotaCalculadas, UnEmpleadoConDeduccionesDeLaCuota) {
    HogarDeduccionesCuota h;
    const QString e1 = QStringLiteral("E1");
    h.empleado(e1, 22000);
    h.deduccion(e1, "D-Donaciones a entidades Ley 49/2002",
                {{QStringLiteral("ImporteGasto"), importe(300)}, {QStringLiteral("DonacionesEjerAnterior"), QStringLiteral("No")}});
    h.deduccion(e1, "P-Cuotas afiliación partidos politicos", {{QStringLiteral("ImporteGasto"), importe(200)}});
    const qint64 obras = h.deduccion(
        e1, "O-Obras de mejora (reducción demanda de calefacción/refrigeración)",
        {{QStringLiteral("ImporteObras"), importe(2000)}, {QStringLiteral("SituacionClaveObras"), QStringLiteral("1-Con referencia")}});
    const qint64 empresa =
        h.deduccion(e1, "H-Empresas de nueva/reciente creación", {{QStringLiteral("ImporteGasto"), importe(1000)}});
    const qint64 alquiler = h.deduccion(e1, "Y-Alquiler vivienda habitual", {{QStringLiteral("ImporteGasto"), importe(3000)}});
    h.deduccion(e1, "E-Vivienda habitual",
                {{QStringLiteral("Capital"), importe(1000)}, {QStringLiteral("Intereses"), importe(500)},
                 {QStringLiteral("FechaCompra"), QStringLiteral("2005-06-01")}});
    const qint64 rehabilitacion =
        h.deduccion(e1, "W-Rehabilitación/Ampliación viv.habitual", {{QStringLiteral("ImporteRehabilitacion"), importe(500)}});
    h.deduccion(e1, "M-Inversión empresarial",
                {{QStringLiteral("TipoInversion"), QStringLiteral("IN-Inversión elementos nuevos inm.material")},
                 {QStringLiteral("ImporteInversion"), importe(2000)}});
    h.deduccion(e1, "N-Inv. empresarial Canarias",
                {{QStringLiteral("TipoInversion"), QStringLiteral("AF-Activos Fijos Canarias")},
                 {QStringLiteral("ImporteInversion"), importe(2000)}});

    const struct {
        int casilla;
        double importe;
        const char* fuente;
    } casos[] = {
        {1539, 300, "donation to an entity, no earlier donations"},
        {78, 220, "40 % of 300 - 250 plus 80 % of the first 250; within 10 % of 20000"},
        {835, 300, "base of the entity donations"},
        {2770, 200, "party dues"},
        {561, 40, "20 % of 200"},
        {1193, 130, "half of 220 + 40"},
        {2883, 1, "situation"},
        {2884, double(obras), "Contador"},
        {2885, 2000, "works"},
        {2886, 2000, "below 5000"},
        {2887, 400, "20 %"},
        {2899, 400, "the works deduction"},
        {1247, double(empresa), "Contador"},
        {105, 1000, "new company"},
        {830, 1000, "at most 100000"},
        {71, 500, "50 %"},
        {735, double(alquiler), "Contador"},
        {505, 3000, "rent"},
        {736, 3000, "below the maximum base 9040 - 1.4125 x (20000 - 17707.20) = 5801.42"},
        {503, 301.5, "10.05 % of 3000"},
        {502, 150.75, "its state half"},
        // Bought before 20-1-2006: base 1500 in box 828, which the regional
        // adjustments turn into item B of the general group (below 4520) and
        // spend: the base applied in 827, 7.5 % state and 7.5 % regional.
        {827, 1500, "item B: 1000 + 500"},
        {508, 112.5, "7.5 % of 1500"},
        {1187, 112.5, "7.5 % of 1500"},
        {493, 500, "rehabilitation"},
        {1169, double(rehabilitacion), "Contador"},
        {2794, 2, "5 % rate"},
        {1730, 2000, "new fixed assets"},
        {1731, 2000, "2000 x 20000 / 20000"},
        {1653, 100, "5 % of 2000"},
        {1354, 500, "Canary fixed assets of 2024: 25 % of 2000"},
        {1355, 500, "applied whole: within the quota left and half of it"},
        {501, 600, "the item and the new fixed assets"},
        {1112, 300, "its state half"},
    };
    const prueba::SalidaCalculo primera = h.calcular({e1});
    ASSERT_EQ(primera.estado, 0) << primera.errores.toStdString();
    for (const auto& k : casos) {
        const QString esperado = QString::number(k.importe, 'f', 2);
        EXPECT_EQ(primera.casilla(e1, QStringLiteral("A_"), k.casilla), esperado) << k.casilla << " " << k.fuente;
    }
    for (int vacia : {828, 829, 506, 808, 810})
        EXPECT_EQ(primera.casilla(e1, QStringLiteral("A_"), vacia), QString()) << vacia;

    const prueba::SalidaCalculo segunda = h.calcular({e1});
    ASSERT_EQ(segunda.estado, 0) << segunda.errores.toStdString();
    EXPECT_EQ(segunda.declaracion(e1, QStringLiteral("A_")), primera.declaracion(e1, QStringLiteral("A_")));
}

// A purchase date that is no date stops its code, named with the row; the
// other codes of the run are calculated.
TEST(DeduccionesCuotaCalculadas, FechaDeCompraIlegible) {
    HogarDeduccionesCuota h;
    const QString e1 = QStringLiteral("E1"), e2 = QStringLiteral("E2");
    h.empleado(e1, 22000);
    h.empleado(e2, 22000);
    h.deduccion(e1, "H-Empresas de nueva/reciente creación", {{QStringLiteral("ImporteGasto"), importe(1000)}});
    const qint64 mala = h.deduccion(e2, "E-Vivienda habitual",
                                    {{QStringLiteral("Capital"), importe(1000)},
                                     {QStringLiteral("FechaCompra"), QStringLiteral("31-02-2006")}});
    const prueba::SalidaCalculo s = h.calcular({e1, e2});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QStringLiteral("E2: ")));
    EXPECT_TRUE(s.errores.contains(QStringLiteral("Deducciones Cuota, registro %1 (clase E): la fecha de compra «31-02-2006»")
                                       .arg(mala)))
        << s.errores.toStdString();
    EXPECT_EQ(s.casilla(e1, QStringLiteral("A_"), 71), QStringLiteral("500.00"));
    EXPECT_TRUE(s.declaracion(e2, QStringLiteral("A_")).isEmpty()) << s.lineas.join(QLatin1Char('\n')).toStdString();
}
