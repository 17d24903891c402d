// The regional deductions through the real run, as "vexcli calcular"
// computes a data folder. Expected values worked by hand from Andalucía's
// per-row and final rules: an employee of 20000 keeps his taxable base well
// below the 25000 of the Andalusian income limits.
#include "HogarRegional.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const QString kCodigoAutonomico = QStringLiteral("R1");

struct HogarAutonomico : prueba::HogarRegional {
    // A declarant born in 1994 (30 in 2024) of `comunidad` with `salario` of
    // salary (none when 0); with a spouse born in 1984 (40) when `conyuge`.
    explicit HogarAutonomico(const QString& comunidad, bool conyuge = false, double salario = 20000) {
        fila(q("Contribuyentes"), {{q("Codigo"), kCodigoAutonomico},
                                   {q("FechaNacimiento"), q("1994-03-01")},
                                   {q("ComunidadAutonoma"), comunidad},
                                   {q("TributacionIRPF"), conyuge ? q("C-Conjunta") : q("I-Individual")}});
        if (conyuge)
            fila(q("MiembrosUF"), {{q("Codigo"), kCodigoAutonomico},
                                   {q("Parentesco"), q("Cónyuge")},
                                   {q("FechaNacimiento"), q("1984-03-01")},
                                   {q("NIF"), q("12345678Z")},
                                   {q("Calcular"), kSi}});
        if (salario > 0)
            fila(q("Rendimientos Trabajo"), {{q("Codigo"), kCodigoAutonomico},
                                             {q("Perceptor"), q("D-Declarante")},
                                             {q("Ingresos"), importe(salario)},
                                             {q("Calcular"), kSi}});
    }
    // Interest of an account of the declarant: savings base, nothing else.
    void intereses(double importeIntereses) const {
        HogarRegional::intereses(kCodigoAutonomico.toUtf8().constData(), "D-Declarante", importeIntereses);
    }
    qint64 autonomica(const QString& tabla, prueba::Columnas columnas) const {
        columnas.push_back({q("Codigo"), kCodigoAutonomico});
        columnas.push_back({q("Calcular"), kSi});
        return fila(tabla, columnas);
    }
};

}  // namespace

// A tenant of 30 paying 5000: 15 % of at most 4000 is 600 (box 431, the
// total 434 and the regional deduction 188); the single-parent amount of box
// 708 goes without its row, and the Canarias amount of box 1576 is cleared.
TEST(DeduccionesAutonomicasCalculadas, AlquilerDeUnAndaluz) {
    HogarAutonomico h(q("01"));
    const qint64 fila = h.autonomica(q("Autonomicas01"), {{q("Perceptor1"), q("D-Declarante")},
                                                          {q("Perceptor2"), q(".")},
                                                          {q("AlquilerAndalucia"), importe(5000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoAutonomico});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const QString contador = QStringLiteral("%1.00").arg(fila);
    const struct {
        int casilla;
        QString importe;
    } casos[] = {
        {1414, q("5000.00")}, {1128, q("5000.00")}, {1996, q("5000.00")}, {713, contador}, {1994, contador},
        {1428, q("5000.00")}, {1136, q("600.00")},  {431, q("600.00")},   {434, q("600.00")}, {188, q("600.00")},
        {708, q("")},         {1576, q("")},
    };
    for (const auto& k : casos) EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), k.casilla), k.importe) << k.casilla;
}

// A couple, declarant 30 and spouse 40, with a protected dwelling of 12000
// and a child born, both shared. Joint return: one young spouse is enough
// and the amount is taken whole (Manual práctico de Renta 2024, Parte 2,
// p. 34), 5 % of at most 9040 = 452, and 200 for the child: 652. The
// declarant's return: 5 % of his half, 300, and half the child, 100: 400. The
// spouse's: no dwelling at 40, half the child: 100.
TEST(DeduccionesAutonomicasCalculadas, MatrimonioConViviendaEHijo) {
    HogarAutonomico h(q("01"), true);
    h.autonomica(q("Autonomicas01"), {{q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q("C-Cónyuge")},
                                      {q("ViviendaAndalucia"), importe(12000)},
                                      {q("NumeroHijosAyudaAndalucia"), importe(1)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoAutonomico});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const struct {
        const char* persona;
        int casilla;
        const char* importe;
    } casos[] = {
        {"__", 2452, "9040.00"}, {"__", 430, "452.00"}, {"__", 784, "200.00"}, {"__", 2449, "1.00"},
        {"__", 434, "652.00"},   {"__", 188, "652.00"},
        {"A_", 2452, "6000.00"}, {"A_", 430, "300.00"}, {"A_", 784, "100.00"}, {"A_", 2449, "0.50"},
        {"A_", 2450, "1.00"},    {"A_", 434, "400.00"},
        {"B_", 430, ""},         {"B_", 784, "100.00"}, {"B_", 434, "100.00"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(s.casilla(kCodigoAutonomico, q(k.persona), k.casilla), q(k.importe)) << k.persona << " " << k.casilla;
}

// A purchase of 30000 of shares in a new company, not one created or
// participated by a university or research centre: 20 % is 6000, capped at
// 4000 (Ley 5/2021 de Andalucía, art. 20).
TEST(DeduccionesAutonomicasCalculadas, AccionesDeUnAndaluz) {
    HogarAutonomico h(q("01"));
    h.autonomica(q("Autonomicas01"), {{q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q(".")},
                                      {q("AdqAccionesAndalucia"), importe(30000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoAutonomico});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 2299), q("30000.00"));
    EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 433), q("4000.00"));
    EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 2300), q("4000.00"));
}

// A tenant of 30 paying 5000 whose only income is the interest of an account
// (savings base, box 186): a base "no superior a 25.000" keeps the rent
// deduction, 15 % of 4000 (Ley 5/2021 de Andalucía, art. 10.1.a); one cent
// more loses it.
TEST(DeduccionesAutonomicasCalculadas, AlquilerConLaBaseEnElLimite) {
    const struct {
        double intereses;
        const char* deduccion;  // box 431
    } casos[] = {{25000, "600.00"}, {25000.01, ""}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.intereses);
        HogarAutonomico h(q("01"), false, 0);
        h.intereses(k.intereses);
        h.autonomica(q("Autonomicas01"), {{q("Perceptor1"), q("D-Declarante")},
                                          {q("Perceptor2"), q(".")},
                                          {q("AlquilerAndalucia"), importe(5000)}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoAutonomico});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 186), QString::number(k.intereses, 'f', 2));
        EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 431), q(k.deduccion));
    }
}

// A single of a code without regional deductions, of a blank community or
// of one outside 01 to 20: no table is read and the final stage only clears,
// so the amounts that the personal situation leaves for Andalucía (708) and
// Canarias (1576) are not stored.
TEST(DeduccionesAutonomicasCalculadas, SinDeduccionesPropiasSoloSeLimpia) {
    for (const char* comunidad : {"14", "", "25"}) {
        SCOPED_TRACE(comunidad);
        HogarAutonomico h(q(comunidad));
        h.autonomica(q("Autonomicas14"), {{q("Perceptor1"), q("D-Declarante")}, {q("Descripcion"), q("nada")}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoAutonomico});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_FALSE(s.declaracion(kCodigoAutonomico, q("A_")).isEmpty());
        EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 708), q(""));
        EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 1576), q(""));
        EXPECT_EQ(s.casilla(kCodigoAutonomico, q("A_"), 188), q(""));
    }
}

// An amount of the community's table that is no amount stops the code,
// naming the row and the field as the regional screen shows them.
TEST(DeduccionesAutonomicasCalculadas, UnImporteIlegibleNoSeCalcula) {
    HogarAutonomico h(q("01"));
    h.autonomica(q("Autonomicas01"), {{q("Perceptor1"), q("D-Declarante")}, {q("AlquilerAndalucia"), q("cinco mil")}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoAutonomico});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "R1: En la deducción autonómica sin descripción, «Alquiler de vivienda habitual» del grupo «Andalucía» de la "
        "pantalla «Deducciones Autonómicas» tiene «cinco mil», que no es un importe: escriba el importe de nuevo en "
        "esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_TRUE(s.lineas.isEmpty());
}
