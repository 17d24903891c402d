// "vexcli informeganancia": the report of one capital-gains row of a data
// folder written into the file given, or nothing and the reason when the row
// has no report. The first report is asked of the program; the rest of the
// order in the test program (OrdenesEnProceso.h).
#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"
#include "OrdenesEnProceso.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

using namespace vex;
using prueba::ejecutarVexcli;
using prueba::importe;

namespace {

// A property bought on 15-03-1990 for 60.000 and sold on 10-06-2024 for
// `transmision`, with the transitional reduction; the property's detail
// holds the same values, as its screen keeps them.
qint64 venta(const prueba::HogarPrueba& h, double transmision, const QString& descripcion = "PISO",
             const prueba::Columnas& cambios = {}) {
    prueba::Columnas v = {
        {"Codigo", "MUESTRA"}, {"Descripcion", descripcion}, {"Clase", "2-Bienes inmuebles"},
        {"Perceptor1", "D-Declarante"}, {"ActualizaValor", QString::fromUtf8("Sí")},
        {"NoReduccion", QString::fromUtf8("Sí")}, {"Exencion50", "No"},
        {"FechaAdquisicion", QDate(1990, 3, 15)}, {"FechaTransmision", QDate(2024, 6, 10)},
        {"ValorAdquisicion", importe(60000)}, {"ValorTransmision", importe(transmision)},
        {"ImporteAdqViv", importe(60000)}, {"ImporteTransmisionViv", importe(transmision)}};
    for (const auto& cambio : cambios) {
        const auto c = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.first == cambio.first; });
        if (c == v.end()) v.push_back(cambio);
        else c->second = cambio.second;
    }
    return h.fila("Ganancias Patrimoniales", v);
}

}  // namespace

// Figures worked out in screens/InformeGanancia_test.cpp: template 3 up to
// 400.000, template 4 with the limit above it.
TEST(InformeGananciaCarpeta, EscribeElInformeDeLaFila) {
    prueba::HogarPrueba h;
    h.fila("Contribuyentes", {{"Codigo", "MUESTRA"}, {"Apl2", 1}, {"Apellido1", "GARCIA"}, {"Apellido2", "LOPEZ"},
                              {"Nombre", "ANA"}});
    const qint64 hasta = venta(h, 300000, QString::fromUtf8("PIÑA {A}\\B"));
    const qint64 mas = venta(h, 500000);
    const QString salida = h.datos() + "informe.rtf";
    const auto r = ejecutarVexcli({"informeganancia", h.datos(), "MUESTRA", QString::number(hasta), "--salida", salida});
    ASSERT_EQ(r.estado, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), salida);
    QFile f(salida);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    for (const char* celda : {"111.114,66", "61.724,19", "128.885,34", "178.275,81", "MUESTRA - GARCIA LOPEZ, ANA",
                              "PI\\'d1A \\{A\\}\\\\B"})
        EXPECT_TRUE(texto.contains(celda)) << celda;
    EXPECT_FALSE(texto.contains("[C"));

    const auto r4 = prueba::informeGananciaEnProceso(h.datos(), "MUESTRA", QString::number(mas), salida);
    ASSERT_EQ(r4.estado, 0) << r4.err.toStdString();
    QFile f4(salida);
    ASSERT_TRUE(f4.open(QIODevice::ReadOnly));
    const QByteArray texto4 = f4.readAll();
    EXPECT_TRUE(texto4.contains("400.000 x (203.710,22 / 500.000,00) = 162.968,18"));
    EXPECT_TRUE(texto4.contains("349.471,18"));
}

// A prize and a row that is not there: exit 1 with the reason, no file.
TEST(InformeGananciaCarpeta, SinInformeNoEscribeNada) {
    prueba::HogarPrueba h;
    h.fila("Contribuyentes", {{"Codigo", "MUESTRA"}, {"Apl2", 1}});
    const qint64 premio = h.fila("Ganancias Patrimoniales",
                                 {{"Codigo", "MUESTRA"}, {"Clase", "2-Bienes inmuebles"}, {"PremioMetalico", importe(100)},
                                  {"FechaAdquisicion", QDate(1990, 3, 15)}, {"FechaTransmision", QDate(2024, 6, 10)}});
    const QString salida = h.datos() + "informe.rtf";
    for (const QString& contador : {QString::number(premio), QString::number(premio + 7)}) {
        const auto r = prueba::informeGananciaEnProceso(h.datos(), "MUESTRA", contador, salida);
        EXPECT_EQ(r.estado, 1) << contador.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(
            "Para esta ganancia/pérdida patrimonial no se presenta informe del cálculo.")))
            << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(salida));
    }
}

// What is wrong with the order is said as it is, and nothing is written.
TEST(InformeGananciaCarpeta, PeticionQueNoSirve) {
    prueba::HogarPrueba h;
    h.fila("Contribuyentes", {{"Codigo", "MUESTRA"}, {"Apl2", 1}});
    const QString fila = QString::number(venta(h, 300000));
    const QString salida = h.datos() + "informe.rtf";
    const QString sinCarpeta = h.datos() + "no/existe/informe.rtf";
    const struct {
        QString codigo, contador, salida, motivo;
    } casos[] = {
        {"NADIE", fila, salida, "El contribuyente NADIE no existe."},
        {"MUESTRA", "x", salida, QString::fromUtf8("El contador «x» no es un número de fila de las ganancias patrimoniales.")},
        {"MUESTRA", fila, sinCarpeta, "No se puede escribir " + sinCarpeta + ": " + qt_error_string(ENOENT)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo.toStdString());
        const auto r = prueba::informeGananciaEnProceso(h.datos(), c.codigo, c.contador, c.salida);
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.err.trimmed(), c.motivo);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(c.salida));
    }
}

// The values that stop the row's code in "vexcli calcular" stop its report
// with the same message: no report of a share of 200 % (twice the gain), of
// a sale dated after the year (a reduction of 100 %) or of a sale of a
// property whose detail was left empty (a gain the calculation would not
// see).
TEST(InformeGananciaCarpeta, ValoresQueElCalculoRechaza) {
    const struct {
        const char* nombre;
        prueba::Columnas cambios;
        const char* motivo;
    } casos[] = {
        {"participación del 200 %",
         {{"PorcentajeParticipacion", importe(200)}},
         "En la transmisión «PISO» del 10-06-2024, «% Participación» del grupo «Elemento patrimonial» de la pantalla "
         "«Ganancias y Pérdidas Patrimoniales» tiene un porcentaje fuera de 0 a 100 (200,00): corríjalo en esa "
         "pantalla."},
        {"venta de 2030",
         {{"FechaTransmision", QDate(2030, 4, 10)}},
         "En la transmisión «PISO» del 10-04-2030, «Fecha transmisión» del grupo «Adquisición y transmisión» de la "
         "pantalla «Ganancias y Pérdidas Patrimoniales» tiene una fecha posterior al ejercicio 2024 (10-04-2030): una "
         "venta de 2025 o después va en la declaración de su año."},
        // Acquisition: 0 + 0 - 0 against 60.000 (the first value its screen compares).
        {"inmueble sin el detalle",
         {{"ImporteAdqViv", QVariant()}, {"ImporteTransmisionViv", QVariant()}},
         "En la transmisión «PISO» del 10-06-2024, «Valor adquisición» del grupo «Adquisición y transmisión» de la "
         "pantalla «Ganancias y Pérdidas Patrimoniales» vale 60.000,00, diferente a la suma de valores informados del "
         "inmueble («Importe de la adquisición» + «Gastos de la adquisición» - «Amortizaciones» = 0,00), que esa "
         "pantalla no admite: corrija el valor o el detalle del inmueble."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        h.fila("Contribuyentes", {{"Codigo", "MUESTRA"}, {"Apl2", 1}});
        const qint64 fila = venta(h, 300000, "PISO", k.cambios);
        ASSERT_EQ(fila, 1);
        const QString salida = h.datos() + "informe.rtf";
        const auto r = prueba::informeGananciaEnProceso(h.datos(), "MUESTRA", "1", salida);
        EXPECT_EQ(r.estado, 1);
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(k.motivo))) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(salida));
    }
}

// A stored text of 5.000 characters, as another program or a damaged page
// may leave it, is quoted by its first 140 characters and its length, in the
// report's refusal and in "vexcli calcular" alike: the sale's description
// of 5.000 "A" naming the row of a share of 200 %, a «Clase» of 5.000 "Z"
// outside its list. Each line was the whole text and more (5.244 characters
// of message for the first).
TEST(InformeGananciaCarpeta, UnTextoLargoSeCitaPorSuInicioYSuLongitud) {
    const QString largo = QStringLiteral("«%1…» (de 5000 caracteres)");
    const struct {
        const char* nombre;
        QString descripcion;
        prueba::Columnas cambios;
        QString motivo;
    } casos[] = {
        {"descripción",
         QString(5000, u'A'),
         {{"PorcentajeParticipacion", importe(200)}},
         "En la transmisión " + largo.arg(QString(140, u'A')) +
             " del 10-06-2024, «% Participación» del grupo «Elemento patrimonial» de la pantalla «Ganancias y Pérdidas "
             "Patrimoniales» tiene un porcentaje fuera de 0 a 100 (200,00): corríjalo en esa pantalla.\n"},
        {"clase",
         "PISO",
         {{"Clase", QString(5000, u'Z')}},
         "En la transmisión «PISO» del 10-06-2024, «Clase» del grupo «Elemento patrimonial» de la pantalla «Ganancias y "
         "Pérdidas Patrimoniales» tiene " + largo.arg(QString(140, u'Z')) +
             ", que no es ninguno de los valores de su lista: elija uno de los de su lista en esa pantalla.\n"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba::HogarPrueba h;
        h.fila("Contribuyentes", {{"Codigo", "MUESTRA"}, {"Apl2", 1}, {"FechaNacimiento", QDate(1960, 5, 10)},
                                  {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"}});
        prueba::Columnas cambios = k.cambios;
        cambios.emplace_back("Calcular", QString::fromUtf8("Sí"));
        ASSERT_EQ(venta(h, 300000, k.descripcion, cambios), 1);
        const QString salida = h.datos() + "informe.rtf";
        const auto r = prueba::informeGananciaEnProceso(h.datos(), "MUESTRA", "1", salida);
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.err.toStdString(), k.motivo.toStdString());
        const prueba::SalidaCalculo c = h.calcular({"MUESTRA"});
        EXPECT_EQ(c.errores.toStdString(), ("MUESTRA: " + k.motivo).toStdString());
    }
}
