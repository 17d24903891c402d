// The regional deductions of Cantabria (06), Castilla-La Mancha (07), Murcia
// (13) and La Rioja (16) through the real run, as "vexcli calcular" computes
// a data folder. An employee of 20000 keeps every base below the income
// limits the items below test; expected values worked by hand from each
// community's per-row and final rules.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const QString kCodigoCuatro = QStringLiteral("R1");

struct HogarCuatroComunidades : prueba::HogarPrueba {
    // A declarant born in 1994 (30 in 2024) of `comunidad` with 20000 of
    // salary and a degree of disability `discapacidad`, under code `codigo`;
    // with a spouse born on `nacimientoConyuge` when it is given (joint
    // taxation).
    explicit HogarCuatroComunidades(const QString& comunidad, const char* nacimientoConyuge = nullptr,
                                    int discapacidad = 0) {
        alta(kCodigoCuatro, comunidad, nacimientoConyuge, discapacidad);
    }
    void alta(const QString& codigo, const QString& comunidad, const char* nacimientoConyuge = nullptr,
              int discapacidad = 0) {
        fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                   {q("FechaNacimiento"), q("1994-03-01")},
                                   {q("ComunidadAutonoma"), comunidad},
                                   {q("TributacionIRPF"), nacimientoConyuge ? q("C-Conjunta") : q("I-Individual")},
                                   {q("Discapacidad"), importe(discapacidad)}});
        if (nacimientoConyuge)
            fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                   {q("Parentesco"), q("Cónyuge")},
                                   {q("FechaNacimiento"), q(nacimientoConyuge)},
                                   {q("NIF"), q("12345678Z")},
                                   {q("Calcular"), kSi}});
        fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                         {q("Perceptor"), q("D-Declarante")},
                                         {q("Ingresos"), importe(20000)},
                                         {q("Calcular"), kSi}});
    }
    qint64 autonomica(const QString& tabla, prueba::Columnas columnas, const QString& codigo = kCodigoCuatro) const {
        columnas.push_back({q("Codigo"), codigo});
        columnas.push_back({q("Calcular"), kSi});
        return fila(tabla, columnas);
    }
};

struct EsperadoCuatro {
    const char* persona;
    int casilla;
    const char* importe;
};

void comprobarCuatro(const prueba::SalidaCalculo& s, std::initializer_list<EsperadoCuatro> casos) {
    for (const EsperadoCuatro& k : casos)
        EXPECT_EQ(s.casilla(kCodigoCuatro, q(k.persona), k.casilla), q(k.importe)) << k.persona << " " << k.casilla;
}

}  // namespace

// A single of each code: one item that no income limit touches, in the
// community's own box, its total and the regional deduction (box 188); the
// amounts other communities keep (708, 1576) are cleared.
TEST(DeduccionesAutonomicasCuatro, UnSolteroDeCadaComunidad) {
    struct Caso {
        const char* comunidad;
        const char* tabla;
        const char* columna;
        double valor;
        int casilla, total;
        const char* importe;
        const char* fuente;
        int discapacidad = 0;  // the declarant's degree
    } casos[] = {
        {"06", "Autonomicas06", "AcogimientoCantabria", 1, 1489, 1597, "240.00",
         "Cantabria: 240 a foster child (the agency's 2024 manual, Parte 2, p. 204)"},
        {"07", "Autonomicas07", "AscendientesMancha", 1, 1412, 152, "150.00", "Castilla-La Mancha: 150 an ascendant"},
        {"13", "Autonomicas13", "DonacionesMurcia", 1000, 1452, 1490, "500.00", "Murcia: half of the heritage donations"},
        {"16", "Autonomicas16", "RehabilitacionDiscapacitadosRioja", 1000, 1429, 1448, "150.00",
         "La Rioja: 15 % of the works for a disability, of a taxpayer with one (Parte 2, p. 457)", 33},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        HogarCuatroComunidades h(q(k.comunidad), nullptr, k.discapacidad);
        h.autonomica(q(k.tabla), {{q("Perceptor1"), q("D-Declarante")}, {q("Perceptor2"), q(".")},
                                  {q(k.columna), importe(k.valor)}});
        const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), k.casilla), q(k.importe));
        EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), k.total), q(k.importe));
        EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), 188), q(k.importe));
        EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), 708), q(""));
        EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), 1576), q(""));
    }
}

// A Cantabrian couple of 30 and 34 renting for 8000: both young, so each
// return takes its share (the joint 8000, each spouse 4000). Each spouse's
// rent is above a tenth of the spouse's own bases: 10 % of 3000, 300 each.
// The joint return adds the two individual rents of the earlier pass, 8000,
// capped at 6000: 600.
TEST(DeduccionesAutonomicasCuatro, AlquilerDeUnMatrimonioCantabro) {
    HogarCuatroComunidades h(q("06"), "1990-03-01");
    h.autonomica(q("Autonomicas06"), {{q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q("C-Cónyuge")},
                                      {q("AlquilerCantabria"), importe(8000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    comprobarCuatro(s, {{"__", 1594, "600.00"}, {"__", 1136, "600.00"}, {"__", 1597, "600.00"}, {"__", 188, "600.00"},
                        {"A_", 1594, "300.00"}, {"A_", 1428, "4000.00"}, {"A_", 1597, "300.00"},
                        {"B_", 1594, "300.00"}});
}

// A couple's child born, held by both: 100 in the joint return, 50 in each
// spouse's (Castilla-La Mancha).
TEST(DeduccionesAutonomicasCuatro, HijoDeUnMatrimonioManchego) {
    HogarCuatroComunidades h(q("07"), "1984-03-01");
    h.autonomica(q("Autonomicas07"), {{q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q("C-Cónyuge")},
                                      {q("HijosMancha"), importe(1)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    comprobarCuatro(s, {{"__", 146, "100.00"}, {"__", 152, "100.00"}, {"__", 188, "100.00"},
                        {"A_", 146, "50.00"}, {"A_", 152, "50.00"}, {"B_", 146, "50.00"}});
}

// A Murcian couple's heritage donations of 2000: half in the joint return
// (1000), half of each spouse's share in theirs (500).
TEST(DeduccionesAutonomicasCuatro, DonacionesDeUnMatrimonioMurciano) {
    HogarCuatroComunidades h(q("13"), "1984-03-01");
    h.autonomica(q("Autonomicas13"), {{q("Perceptor1"), q("D-Declarante")},
                                      {q("Perceptor2"), q("C-Cónyuge")},
                                      {q("DonacionesMurcia"), importe(2000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    comprobarCuatro(s, {{"__", 1452, "1000.00"}, {"__", 1490, "1000.00"}, {"__", 188, "1000.00"},
                        {"A_", 1452, "500.00"}, {"A_", 1490, "500.00"}, {"B_", 1452, "500.00"}});
}

// A Murcian couple's first child, its row entered spouse first: the row of
// both spouses whatever the order, 100 in the joint return and half in each
// spouse's own ("por mitad en la declaración de cada uno de los
// progenitores").
TEST(DeduccionesAutonomicasCuatro, NacimientoDeUnMatrimonioMurciano) {
    HogarCuatroComunidades h(q("13"), "1984-03-01");
    h.autonomica(q("Autonomicas13"), {{q("Perceptor1"), q("C-Cónyuge")},
                                      {q("Perceptor2"), q("D-Declarante")},
                                      {q("HijosNacidosEjerMurcia"), importe(1)},
                                      {q("OrdenHijosNacidosMurcia"), importe(1)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    comprobarCuatro(s, {{"__", 1824, "100.00"}, {"A_", 1824, "50.00"}, {"B_", 1824, "50.00"}});
}

// A Riojan couple with mortgage-interest rises of 6000 each: 5000 shared,
// 2500 a person at 15 %: 750 joint, 375 in each spouse's return.
TEST(DeduccionesAutonomicasCuatro, InteresesDeUnMatrimonioRiojano) {
    HogarCuatroComunidades h(q("16"), "1984-03-01");
    for (const char* titular : {"D-Declarante", "C-Cónyuge"})
        h.autonomica(q("Autonomicas16"), {{q("Perceptor1"), q(titular)},
                                          {q("Perceptor2"), q(".")},
                                          {q("SubidaInteresesRioja"), importe(6000)}});
    const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    comprobarCuatro(s, {{"__", 1874, "750.00"}, {"__", 1448, "750.00"}, {"__", 188, "750.00"},
                        {"A_", 1874, "375.00"}, {"B_", 1874, "375.00"}});
}

// An empty amount counts as 0; a text that is no amount stops its code,
// naming the row and the field as the regional screen shows them, and the
// other code is calculated.
TEST(DeduccionesAutonomicasCuatro, ImportesVaciosEIlegibles) {
    HogarCuatroComunidades h(q("13"));
    h.autonomica(q("Autonomicas13"), {{q("Perceptor1"), q("D-Declarante")},
                                      {q("DonacionesMurcia"), importe(1000)},
                                      {q("InversionesAguaMurcia"), q("")}});
    const QString otro = QStringLiteral("R2");
    h.alta(otro, q("16"));
    h.autonomica(q("Autonomicas16"), {{q("Perceptor1"), q("D-Declarante")}, {q("AlquilerRioja"), q("mil")}}, otro);
    const prueba::SalidaCalculo s = h.calcular({kCodigoCuatro, otro});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.errores.contains(QString::fromUtf8(
        "R2: En la deducción autonómica sin descripción, «Importe alquiler vivienda habitual menores de "
        "36 años» del grupo «La Rioja: vivienda» de la pantalla «Deducciones Autonómicas» tiene «mil», "
        "que no es un importe: escriba el importe de nuevo en esa pantalla.\n")))
        << s.errores.toStdString();
    EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), 1452), q("500.00"));
    EXPECT_EQ(s.casilla(kCodigoCuatro, q("A_"), 717), q(""));
    EXPECT_TRUE(s.declaracion(otro, q("A_")).isEmpty());
}
