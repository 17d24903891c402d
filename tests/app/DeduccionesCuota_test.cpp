// Rows of "Deducciones Cuota" through the real run, as "vexcli calcular"
// computes a data folder. Expected values worked by hand from the rules of
// the quota-deduction worker and of the liquidation's quota deductions, and
// the 2024 law, for an employee with 22000 of salary: no employment
// reduction (above 19747.50), general base 22000 - 2000 = 20000.
#include "datamodel/Esquema.h"
#include "datamodel/ValoresNuevos.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>
#include <QHash>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

struct HogarDeduccionesCuota : prueba::HogarPrueba {
    // Community 07, born in 1980, filing individually.
    void contribuyente(const QString& codigo) const {
        fila(QStringLiteral("Contribuyentes"), {{QStringLiteral("Codigo"), codigo},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
    }
    void salario(const QString& codigo, double ingresos, double seguridadSocial = 0) const {
        fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), codigo},
                                                       {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                       {QStringLiteral("Ingresos"), importe(ingresos)},
                                                       {QStringLiteral("SeguridadSocial"), importe(seguridadSocial)},
                                                       {QStringLiteral("Calcular"), kSi}});
    }
    void empleado(const QString& codigo, double ingresos) const {
        contribuyente(codigo);
        salario(codigo, ingresos);
    }
    // A row of the class; `columnas` go with the fixture's, in their place.
    qint64 deduccion(const QString& codigo, const char* clase, const prueba::Columnas& columnas) const {
        return fila(QStringLiteral("Deducciones Cuota"),
                    prueba::con({{QStringLiteral("Codigo"), codigo},
                                 {QStringLiteral("ClaseDeduccion"), QString::fromUtf8(clase)},
                                 {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                 {QStringLiteral("Perceptor2"), QStringLiteral(".")},
                                 {QStringLiteral("Calcular"), kSi}},
                                columnas));
    }
    // The couple of pareja() or an employee with 22000 of salary.
    void hogarDeObras(const QString& codigo, bool esPareja) const {
        if (esPareja) pareja(codigo);
        else empleado(codigo, 22000);
    }
    // A works row of the class, of both spouses when `deAmbos`, its
    // certificate after the works of `certificado` (nullptr: not given).
    void obras(const QString& codigo, const char* clase, double importeObras, const char* certificado,
               bool deAmbos) const {
        prueba::Columnas c = {{q("ImporteObras"), importe(importeObras)}, {q("SituacionClaveObras"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")}};
        if (certificado) c.emplace_back(q("FechaCertificadoObrasPos"), q(certificado));
        if (deAmbos) c.emplace_back(q("Perceptor2"), q("C-Cónyuge"));
        deduccion(codigo, clase, c);
    }
    // A married couple, each with a salary, whose returns are the joint one
    // and the two individual ones.
    void pareja(const QString& codigo) const {
        fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                   {q("FechaNacimiento"), q("1980-05-10")},
                                   {q("ComunidadAutonoma"), q("07")},
                                   {q("EstadoCivil"), q("C-Casado")},
                                   {q("NIF"), q("11111111H")}});
        fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                               {q("Parentesco"), q("Cónyuge")},
                               {q("FechaNacimiento"), q("1981-03-03")},
                               {q("NIF"), q("22222222J")},
                               {q("Calcular"), kSi}});
        for (const char* perceptor : {"D-Declarante", "C-Cónyuge"})
            fila(q("Rendimientos Trabajo"), {{q("Codigo"), codigo},
                                             {q("Perceptor"), q(perceptor)},
                                             {q("Ingresos"), importe(22000)},
                                             {q("Calcular"), kSi}});
    }
};

const char* const kObrasDemanda = "O-Obras de mejora (reducción demanda de calefacción/refrigeración)";
const char* const kObrasResidencial = "V-Obras de mejora (edificios de uso predominantemente residencial)";
const char* const kVehiculo = "F-Adquisición de vehículos eléctricos enchufables";
const char* const kRecarga = "G-Instalación de puntos de recarga de vehículos eléctricos";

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
        {{QStringLiteral("ImporteObras"), importe(2000)}, {QStringLiteral("SituacionClaveObras"), QStringLiteral("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")}});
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
        {1354, 500, "Canary fixed assets of 2024: 25 % of 2000"},
        {1355, 500, "applied whole: within the quota left and half of it"},
        {501, 500, "the item; the new fixed assets give nothing (below)"},
        {1112, 250, "its state half"},
    };
    const prueba::SalidaCalculo primera = h.calcular({e1});
    ASSERT_EQ(primera.estado, 0) << primera.errores.toStdString();
    for (const auto& k : casos) {
        const QString esperado = QString::number(k.importe, 'f', 2);
        EXPECT_EQ(primera.casilla(e1, QStringLiteral("A_"), k.casilla), esperado) << k.casilla << " " << k.fuente;
    }
    for (int vacia : {828, 829, 506, 808, 810})
        EXPECT_EQ(primera.casilla(e1, QStringLiteral("A_"), vacia), QString()) << vacia;
    // An employee's new fixed assets: no part of his base comes of an
    // activity's yields, the limit of art. 68.2.b LIRPF, so no deduction and
    // the row's boxes cleared.
    for (int vacia : {1730, 1731, 1733, 1653, 2794})
        EXPECT_EQ(primera.casilla(e1, QStringLiteral("A_"), vacia), QString()) << vacia;

    const prueba::SalidaCalculo segunda = h.calcular({e1});
    ASSERT_EQ(segunda.estado, 0) << segunda.errores.toStdString();
    EXPECT_EQ(segunda.declaracion(e1, QStringLiteral("A_")), primera.declaracion(e1, QStringLiteral("A_")));
}

// A purchase date that is no date stops its code, naming the row (it has no
// description) and the field as the screen shows them; the other codes of the
// run are calculated.
TEST(DeduccionesCuotaCalculadas, FechaDeCompraIlegible) {
    HogarDeduccionesCuota h;
    const QString e1 = QStringLiteral("E1"), e2 = QStringLiteral("E2");
    h.empleado(e1, 22000);
    h.empleado(e2, 22000);
    h.deduccion(e1, "H-Empresas de nueva/reciente creación", {{QStringLiteral("ImporteGasto"), importe(1000)}});
    h.deduccion(
        e2, "E-Vivienda habitual",
        {{QStringLiteral("Capital"), importe(1000)}, {QStringLiteral("FechaCompra"), QStringLiteral("31-02-2006")}});
    const prueba::SalidaCalculo s = h.calcular({e1, e2});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.errores.toStdString(),
              "E2: En la deducción sin descripción, «Fecha de compra» del grupo «Inversión vivienda habitual» de la "
              "pantalla «Deducciones Generales de la Cuota» tiene «31-02-2006», que no es una fecha: escriba la fecha "
              "de nuevo en esa pantalla.\n");
    EXPECT_EQ(s.casilla(e1, QStringLiteral("A_"), 71), QStringLiteral("500.00"));
    EXPECT_TRUE(s.declaracion(e2, QStringLiteral("A_")).isEmpty()) << s.lineas.join(QLatin1Char('\n')).toStdString();
}

// Works that improve a dwelling's energy efficiency are deducted in the year
// of the certificate issued after them, never in a tax period that ends
// before it (disposición adicional quincuagésima LIRPF; the agency's 2024
// manual, chapter 16: works paid from December 2024 with the certificate of
// 20-5-2025 give nothing in 2024). A couple's class V row of both, 8000 paid
// in 2024: certified 30-11-2024, each individual return takes half, 4000,
// below the yearly base of 5000, at 60 %: 2400; the joint return 5000 of
// the 8000 at 60 %: 3000, the other 3000 carried (box 2898). Certified
// 20-05-2025: nothing, and nothing carried. A class O row of 2000 (20 %,
// at most 5000 of base): 400 certified in 2024, nothing certified in 2025;
// without the date, 400 with a warning that the date is needed.
TEST(DeduccionesCuotaCalculadas, ObrasDelEjercicioDelCertificado) {
    HogarDeduccionesCuota h;
    const struct Caso {
        const char* codigo;
        const char* clase;
        bool pareja;
        const char* certificado;
        double importe;
    } filas[] = {
        {"V24", kObrasResidencial, true, "2024-11-30", 8000},
        {"V25", kObrasResidencial, true, "2025-05-20", 8000},
        {"O24", kObrasDemanda, false, "2024-11-30", 2000},
        {"O25", kObrasDemanda, false, "2025-02-01", 2000},
        {"OSF", kObrasDemanda, false, nullptr, 2000},
    };
    QStringList codigos;
    for (const Caso& k : filas) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.hogarDeObras(codigo, k.pareja);
        h.obras(codigo, k.clase, k.importe, k.certificado, k.pareja);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();

    const struct {
        const char* codigo;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } esperados[] = {
        {"V24",
         {{"A_", 2895, "4000.00"}, {"A_", 2896, "4000.00"}, {"A_", 2899, "2400.00"},
          {"B_", 2896, "4000.00"}, {"B_", 2899, "2400.00"},
          {"__", 2896, "5000.00"}, {"__", 2897, "3000.00"}, {"__", 2898, "3000.00"}, {"__", 2899, "3000.00"}}},
        {"V25",
         {{"A_", 2895, ""}, {"A_", 2896, ""}, {"A_", 2899, ""}, {"B_", 2899, ""},
          {"__", 2895, ""}, {"__", 2896, ""}, {"__", 2898, ""}, {"__", 2899, ""}}},
        {"O24", {{"A_", 2885, "2000.00"}, {"A_", 2887, "400.00"}, {"A_", 2899, "400.00"}}},
        {"O25", {{"A_", 2883, ""}, {"A_", 2885, ""}, {"A_", 2887, ""}, {"A_", 2899, ""}}},
        {"OSF", {{"A_", 2887, "400.00"}, {"A_", 2899, "400.00"}}},
    };
    for (const auto& k : esperados)
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas), QStringList()) << k.codigo;

    // The warnings name the row as its screen shows it (nothing typed in its
    // «Descripción»), the field and its screen.
    const QString campo = QStringLiteral("«Fecha certificado obras - Posterior» de la pantalla «Deducciones Generales de la Cuota»");
    const auto fila = [](const char* codigo) {
        return QStringLiteral("%1: ATENCIÓN - En la deducción sin descripción, ").arg(q(codigo));
    };
    EXPECT_TRUE(s.errores.contains(fila("V25") + campo + QStringLiteral(" es 20-05-2025"))) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(fila("O25") + campo + QStringLiteral(" es 01-02-2025"))) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(fila("OSF") + QStringLiteral("falta ") + campo)) << s.errores.toStdString();
    EXPECT_FALSE(s.errores.contains(q("V24: "))) << s.errores.toStdString();
}

// The base of donations may reach 10 % of the liquidable base, "la suma de
// las casillas [0500] y [0510]", and with negative bases of earlier years
// "el importe de la base liquidable general sometida a gravamen, casillas
// [0505]" (Manual práctico de Renta 2024, Parte 1, p. 1401); the heritage
// works' base 10 % of "la suma de las casillas [0505] y [0510]" (p. 1411).
// An employee of 28.100: net yield 28.100 - 2.000 = 26.100 (no reduction
// above 19.747,50), general base 26.100; a negative general base of 2022 of
// 10.000 leaves 16.100 to tax. A donation of 3.000 to an entity of Ley
// 49/2002 (no earlier ones): 80 % of the first 250 and 40 % of the rest of
// the base (box 835); 3.000 of heritage works: 15 % of the base (box 834).
TEST(DeduccionesCuotaCalculadas, LimitesDeDonativosSobreLaBaseSometidaAGravamen) {
    HogarDeduccionesCuota h;
    const char* const kDonacion = "D-Donaciones a entidades Ley 49/2002";
    const char* const kPatrimonio = "A-Bienes Int. Cultural";
    const struct Caso {
        const char* codigo;
        const char* clase;
        double negativa, intereses;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } casos[] = {
        // 10 % of 16.100: 1.610; 200 + 0,4 x 1.360 = 744.
        {"DN", kDonacion, 10000, 0, {{"A_", 511, "10000.00"}, {"A_", 835, "1610.00"}, {"A_", 78, "744.00"}}},
        // No negative base: 10 % of 26.100, 2.610; 200 + 0,4 x 2.360 = 1.144.
        {"DS", kDonacion, 0, 0, {{"A_", 511, ""}, {"A_", 835, "2610.00"}, {"A_", 78, "1144.00"}}},
        // 1.000 of interest, the savings base [0510]: 10 % of 17.100, 1.710;
        // 200 + 0,4 x 1.460 = 784.
        {"DA", kDonacion, 10000, 1000, {{"A_", 835, "1710.00"}, {"A_", 78, "784.00"}}},
        // Heritage works: 10 % of 16.100, 1.610 at 15 %: 241,50.
        {"PN", kPatrimonio, 10000, 0, {{"A_", 834, "1610.00"}, {"A_", 72, "241.50"}}},
        // No negative base: 2.610 at 15 %: 391,50.
        {"PS", kPatrimonio, 0, 0, {{"A_", 834, "2610.00"}, {"A_", 72, "391.50"}}},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.empleado(codigo, 28100);
        h.deduccion(codigo, k.clase, {{q("ImporteGasto"), importe(3000)}, {q("DonacionesEjerAnterior"), q("No")}});
        if (k.negativa > 0)
            h.fila(q("Importes Pendientes"), {{q("Codigo"), codigo},
                                              {q("Perceptor1"), q("D-Declarante")},
                                              {q("Ejercicio"), importe(2022)},
                                              {q("BasesNegativa"), importe(k.negativa)},
                                              {q("Calcular"), kSi}});
        if (k.intereses > 0)
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), codigo},
                                             {q("Perceptor1"), q("D-Declarante")},
                                             {q("Perceptor2"), q(".")},
                                             {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                             {q("IngresosIntegros"), importe(k.intereses)},
                                             {q("Calcular"), kSi}});
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(s.distintas(q(k.codigo), k.casillas), QStringList()) << k.codigo;
}

// A donation typed on a new row of «Ded.Generales», its «Realizó donaciones
// en los dos ejercicios anteriores» untouched, takes the rates of a first
// donation: 80 % of the first 250 and 40 % of the rest (Manual práctico de
// Renta 2024, Parte 1, p. 1392); the raised 45 % needs donations to the
// same entity in 2022 and 2023 (p. 1393), which only the adviser knows and
// chooses. An employee of 30.000: general base 28.000, whose 10 % (2.800)
// takes the whole of each donation of an entity of Ley 49/2002 (box 78).
// The new row started at «Sí» and gave the 45 % to every one of them.
TEST(DeduccionesCuotaCalculadas, DonativoDeUnaFilaNuevaSinDonacionesAnteriores) {
    HogarDeduccionesCuota h;
    const struct Caso {
        const char* codigo;
        double donativo;
        const char* anteriores;  // nullptr: as the new row leaves it
        const char* deduccion;
    } casos[] = {
        // 200 + 0,40 x 750 (was 200 + 0,45 x 750 = 537,50).
        {"N1", 1000, nullptr, "500.00"},
        // 200 + 0,40 x 1.750 (was 987,50).
        {"N2", 2000, nullptr, "900.00"},
        // Chosen by the adviser: 200 + 0,45 x 750.
        {"S1", 1000, "Sí", "537.50"},
    };
    QStringList columnas;
    for (const ColumnaEsquema& c : tablaEsquema(q("Deducciones Cuota"))->columnas) columnas << c.nombre;
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.empleado(codigo, 30000);
        // The row as «Nuevo» makes it, then what the adviser types.
        prueba::Columnas fila;
        for (const ValorNuevo& v : IniValoresRegNuevo(q("DedCuota"), columnas)) fila.emplace_back(v.columna, v.valor);
        fila = prueba::con(fila, {{q("Codigo"), codigo},
                                  {q("ClaseDeduccion"), q("D-Donaciones a entidades Ley 49/2002")},
                                  {q("Perceptor1"), q("D-Declarante")},
                                  {q("ImporteGasto"), importe(k.donativo)}});
        if (k.anteriores) fila = prueba::con(fila, {{q("DonacionesEjerAnterior"), q(k.anteriores)}});
        h.fila(q("Deducciones Cuota"), fila);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos)
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 78, k.deduccion}}), QStringList()) << k.codigo;
}

// The 60 % deduction for works in residential buildings takes at most 5.000
// of base a year and 15.000 over the years: what earlier years applied
// leaves the rest of the 15.000 (Manual práctico de Renta 2024, Parte 1,
// p. 1434: "sin que en ningún caso la base acumulada de la deducción pueda
// exceder de 15.000 euros"). An employee's class V row of works certified
// in 2024, with the base applied in earlier years (BaseAplicada): box 2896
// the year's base, the smallest of 5.000, what the 15.000 leave and the
// works; box 2897 60 % of it; box 2898 the works carried to later years.
TEST(DeduccionesCuotaCalculadas, ObrasResidencialesDentroDeLaBaseAcumulada) {
    HogarDeduccionesCuota h;
    const struct Caso {
        const char* codigo;
        double aplicada, obras;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } casos[] = {
        // 15.000 - 12.000 = 3.000 left of 6.000 paid: 3.000 at 60 %; the
        // other 3.000 never fit in the 15.000, nothing carried.
        {"V12", 12000, 6000, {{"A_", 2896, "3000.00"}, {"A_", 2897, "1800.00"}, {"A_", 2898, ""}}},
        // 15.000 - 11.000 = 4.000 left, more than the 3.000 paid.
        {"V11", 11000, 3000, {{"A_", 2896, "3000.00"}, {"A_", 2897, "1800.00"}, {"A_", 2898, ""}}},
        // 15.000 - 10.000 = 5.000, the year's 5.000 whole.
        {"V10", 10000, 6000, {{"A_", 2896, "5000.00"}, {"A_", 2897, "3000.00"}, {"A_", 2898, ""}}},
        // 15.000 - 4.000 = 11.000: the year's 5.000 of 6.000, 1.000 carried.
        {"V04", 4000, 6000, {{"A_", 2896, "5000.00"}, {"A_", 2897, "3000.00"}, {"A_", 2898, "1000.00"}}},
        // The 15.000 spent: nothing.
        {"V15", 15000, 6000, {{"A_", 2896, ""}, {"A_", 2897, ""}, {"A_", 2898, ""}}},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.empleado(codigo, 22000);
        h.deduccion(codigo, kObrasResidencial,
                    {{q("ImporteObras"), importe(k.obras)},
                     {q("BaseAplicada"), importe(k.aplicada)},
                     {q("SituacionClaveObras"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                     {q("FechaCertificadoObrasPos"), q("2024-11-30")}});
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(s.distintas(q(k.codigo), k.casillas), QStringList()) << k.codigo;
}

// The works that lower the heating and cooling demand (class O, 20 %) and
// those that lower the non-renewable primary energy (class Q, 40 %) have a
// "base anual máxima por declaración" of 5.000 and 7.500 (Manual práctico
// de Renta 2024, Parte 1, p. 1441; pp. 1420, 1427: "este límite es idéntico
// en tributación individual y en conjunta"), whatever the dwellings the
// rows are of; the two classes are two deductions, each with its own base.
// Works certified in 2024: box 2886 (2891) the class's base, box 2887 (2892)
// its deduction, box 2899 the works' deductions of the return.
TEST(DeduccionesCuotaCalculadas, ObrasDeEficienciaConBaseMaximaPorDeclaracion) {
    HogarDeduccionesCuota h;
    const char* const consumo = "Q-Obras de mejora (consumo energia primaria no renovable)";
    const struct Caso {
        const char* codigo;
        bool pareja;  // one row of both spouses, or the employee's rows
        std::vector<std::pair<const char*, double>> filas;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } casos[] = {
        // The habitual dwelling 4.000 and a rented one 3.000: 5.000 at 20 %.
        {"EO", false, {{kObrasDemanda, 4000}, {kObrasDemanda, 3000}},
         {{"A_", 2886, "5000.00"}, {"A_", 2887, "1000.00"}, {"A_", 2899, "1000.00"}}},
        // 6.000 and 4.000: 7.500 at 40 %.
        {"EQ", false, {{consumo, 6000}, {consumo, 4000}},
         {{"A_", 2891, "7500.00"}, {"A_", 2892, "3000.00"}, {"A_", 2899, "3000.00"}}},
        // One of each: 4.000 at 20 % and 6.000 at 40 %, 800 + 2.400.
        {"EM", false, {{kObrasDemanda, 4000}, {consumo, 6000}},
         {{"A_", 2887, "800.00"}, {"A_", 2892, "2400.00"}, {"A_", 2899, "3200.00"}}},
        // The manual's couple (pp. 1420-1422): 8.900 + 100 - 1.500 = 7.500
        // of both; 3.750 at 20 % in each own return, 5.000 in the joint one.
        {"EP", true, {{kObrasDemanda, 7500}},
         {{"A_", 2887, "750.00"}, {"B_", 2887, "750.00"}, {"__", 2886, "5000.00"}, {"__", 2887, "1000.00"}}},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.hogarDeObras(codigo, k.pareja);
        for (const auto& [clase, importeObras] : k.filas) h.obras(codigo, clase, importeObras, "2024-11-30", k.pareja);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) EXPECT_EQ(s.distintas(q(k.codigo), k.casillas), QStringList()) << k.codigo;
}

// An electric car is deducted in the year it is registered, or in the year of
// a payment on account of at least 25 % of its value; a charging point in the
// year its installation ends (disposición adicional quincuagésima octava
// LIRPF; the agency's 2024 manual). A car of 30000: 15 % of at most 20000,
// 3000 (boxes 3308 and 3309), only when its dates put it in 2024; a charging
// point of 2000: 15 % of it, 300 (boxes 3315 and 3316). Without the date
// that decides, the deduction stays, with a warning.
TEST(DeduccionesCuotaCalculadas, VehiculosYPuntosDeRecargaDelEjercicio) {
    HogarDeduccionesCuota h;
    const struct Caso {
        const char* codigo;
        const char* clase;
        prueba::Columnas columnas;
        const char* base;
        const char* deduccion;
        const char* aviso;  // the field a warning names, "" none
    } casos[] = {
        {"F22", kVehiculo, {{q("FechaPagoVehiculo"), q("2022-03-15")}, {q("FechaMatriculaVehiculo"), q("2022-03-20")}},
         "", "", "«Adquisición directa - Fecha de matriculación» de la pantalla «Deducciones Generales de la Cuota» es "
                 "20-03-2022"},
        {"F23", kVehiculo, {{q("FechaMatriculaVehiculo"), q("2023-05-10")}}, "", "",
         "«Adquisición directa - Fecha de matriculación» de la pantalla «Deducciones Generales de la Cuota» es "
         "10-05-2023"},
        {"FE16", kVehiculo, {{q("EntregaCuentaVehiculo"), importe(5000)}, {q("FechaPagoVehiculo"), q("2024-10-01")}},
         "", "", "falta «Adquisición directa - Fecha de matriculación» de la pantalla «Deducciones Generales de la "
                 "Cuota», y la entrega a cuenta de 5.000,00 pagada el 01-10-2024"},
        {"F24", kVehiculo, {{q("FechaMatriculaVehiculo"), q("2024-05-05")}}, "20000.00", "3000.00", ""},
        {"FE25", kVehiculo, {{q("EntregaCuentaVehiculo"), importe(7500)}, {q("FechaPagoVehiculo"), q("2024-10-01")}},
         "20000.00", "3000.00", ""},
        {"FSF", kVehiculo, {}, "20000.00", "3000.00", "falta «Adquisición directa - Fecha de matriculación» de la pantalla «Deducciones Generales de la Cuota»"},
        {"G23", kRecarga, {{q("FechaFinalizacionRecarga"), q("2023-03-15")}}, "", "", "«Datos del inmueble - Fecha en la que finalizala la instalación» de la pantalla «Deducciones Generales de la Cuota» es 15-03-2023"},
        {"G24", kRecarga, {{q("FechaFinalizacionRecarga"), q("2024-06-01")}}, "2000.00", "300.00", ""},
        {"GSF", kRecarga, {}, "2000.00", "300.00", "falta «Datos del inmueble - Fecha en la que finalizala la instalación» de la pantalla «Deducciones Generales de la Cuota»"},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.empleado(codigo, 22000);
        const bool vehiculo = k.clase == kVehiculo;
        prueba::Columnas c = vehiculo ? prueba::Columnas{{q("CategoriaVehiculo"), q("1-Turismos")},
                                                         {q("TipoVehiculo"), q("1-Vehículos eléctricos")},
                                                         {q("PrecioVentaVehiculo"), importe(30000)}}
                                      : prueba::Columnas{{q("SituacionClaveRecarga"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                                                         {q("ImporteSatisfechoRecarga"), importe(2000)}};
        h.deduccion(codigo, k.clase, prueba::con(c, k.columnas));
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        const bool vehiculo = k.clase == kVehiculo;
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", vehiculo ? 3308 : 3315, k.base},
                                            {"A_", vehiculo ? 3309 : 3316, k.deduccion}}),
                  QStringList());
        const QString fila = QStringLiteral("%1: ATENCIÓN - En la deducción sin descripción, ").arg(q(k.codigo));
        EXPECT_TRUE(s.avisoDeFila(fila, k.aviso));
    }
}

// Each taxpayer deducts the purchase of "un único vehículo eléctrico nuevo"
// (Manual práctico de Renta 2024, Parte 1, p. 1443; p. 1444: "una única
// compra"), and the manual names no vehicle to keep: the one that deducts
// most. Its base is the value less the subsidies, at most 20.000 a return,
// "idéntico en tributación individual y en conjunta" (p. 1444), at 15 %. A
// couple's joint return keeps one vehicle of each spouse. Cars registered
// in 2024; box 3308 the base, 3309 the deduction.
TEST(DeduccionesCuotaCalculadas, UnVehiculoElectricoPorContribuyente) {
    HogarDeduccionesCuota h;
    struct Vehiculo {
        const char* descripcion;
        const char* titular;
        double precio;
        double subvencion;
    };
    const struct Caso {
        const char* codigo;
        bool pareja;  // the couple of pareja(), or an employee
        std::vector<Vehiculo> vehiculos;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* avisada;  // the row whose warning is checked: the holder's later one
        const char* aviso;    // its warning, "" none
    } casos[] = {
        // p. 1443: two of 8.000, one deducted: 1.200, not 2.400.
        {"V2", false, {{"UNO", "D-Declarante", 8000, 0}, {"DOS", "D-Declarante", 8000, 0}},
         {{"A_", 3308, "8000.00"}, {"A_", 3309, "1200.00"}}, "DOS",
         "su titular deduce también otro vehículo eléctrico"},
        // The later one deducts more: 15 % of 12.000.
        {"VM", false, {{"UNO", "D-Declarante", 8000, 0}, {"DOS", "D-Declarante", 12000, 0}},
         {{"A_", 3308, "12000.00"}, {"A_", 3309, "1800.00"}}, "DOS", "su titular deduce también otro vehículo eléctrico"},
        // p. 1444, the subsidies out of the base: 25.000 - 7.000 = 18.000
        // deducts less than 19.000 (2.850), where the two summed reached
        // the 20.000 (3.000).
        {"VS", false, {{"UNO", "D-Declarante", 25000, 7000}, {"DOS", "D-Declarante", 19000, 0}},
         {{"A_", 3308, "19000.00"}, {"A_", 3309, "2850.00"}, {"A_", 3306, ""}}, "DOS",
         "su titular deduce también otro vehículo eléctrico"},
        // Two of the declarant and one of the spouse, 8.000 each: one in
        // each own return (1.200), one of each in the joint one (16.000 at
        // 15 %, 2.400), not 3.000 for the three.
        {"VP", true, {{"UNO", "D-Declarante", 8000, 0}, {"DOS", "D-Declarante", 8000, 0}, {"TRES", "C-Cónyuge", 8000, 0}},
         {{"A_", 3308, "8000.00"}, {"A_", 3309, "1200.00"}, {"B_", 3309, "1200.00"},
          {"__", 3308, "16000.00"}, {"__", 3309, "2400.00"}},
         "DOS", "su titular deduce también otro vehículo eléctrico"},
        // p. 1444, the joint return's base at most 20.000 too: 15.000 of
        // each spouse, 2.250 in each own return, 3.000 in the joint one.
        {"VJ", true, {{"UNO", "D-Declarante", 15000, 0}, {"DOS", "C-Cónyuge", 15000, 0}},
         {{"A_", 3309, "2250.00"}, {"B_", 3309, "2250.00"}, {"__", 3308, "20000.00"}, {"__", 3309, "3000.00"}},
         "DOS", ""},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.hogarDeObras(codigo, k.pareja);
        for (const Vehiculo& v : k.vehiculos)
            h.deduccion(codigo, kVehiculo,
                        {{q("Descripcion"), q(v.descripcion)},
                         {q("Perceptor1"), q(v.titular)},
                         {q("CategoriaVehiculo"), q("1-Turismos")},
                         {q("TipoVehiculo"), q("1-Vehículos eléctricos")},
                         {q("PrecioVentaVehiculo"), importe(v.precio)},
                         {q("SubvencionesVehiculo"), importe(v.subvencion)},
                         {q("FechaMatriculaVehiculo"), q("2024-05-05")}});
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas), QStringList());
        EXPECT_TRUE(s.avisoDeFila(QStringLiteral("%1: ATENCIÓN - En la deducción «%2», ").arg(q(k.codigo), q(k.avisada)),
                                  k.aviso));
    }
}

// "vexcli presentar" calculates again and repeats the warning of works
// certified after the year with the calculation's other warnings; the
// document is written, without the works (nothing of the row in 2024).
TEST(DeduccionesCuotaCalculadas, PresentarRepiteElAvisoDeLasObras) {
    HogarDeduccionesCuota h;
    h.fila(q("Contribuyentes"), prueba::contribuyente("P1", "31313131B", {}));
    prueba::trabajo(h, "P1", "D-Declarante", 22000, 2000);
    h.deduccion(q("P1"), kObrasDemanda,
                {{q("ImporteObras"), importe(2000)},
                 {q("SituacionClaveObras"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                 {q("FechaCertificadoObrasPos"), q("2025-02-01")}});
    const QString aviso = QStringLiteral("P1: ATENCIÓN - En la deducción sin descripción, «Fecha certificado obras - "
                                         "Posterior» de la pantalla «Deducciones Generales de la Cuota» es 01-02-2025: "
                                         "las obras se deducen en el ejercicio de ese certificado");
    const prueba::SalidaCalculo calculo = h.calcular({q("P1")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    EXPECT_TRUE(calculo.errores.contains(aviso)) << calculo.errores.toStdString();
    EXPECT_EQ(calculo.casilla(q("P1"), q("A_"), 2899), QString());

    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("P1")}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(aviso)) << s.err.toStdString();
    EXPECT_FALSE(prueba::documento100(salida, "31313131B").isEmpty());
}

// Investment of an activity's profits in new tangible fixed assets (art.
// 68.2 LIRPF): 5 % of the amount invested, within "la parte de la base
// liquidable general positiva del período impositivo que corresponda a tales
// rendimientos" (68.2.b), the base's share of the activity's yield. Don
// P.H.V. of the agency's 2024 manual (Parte 1, chapter 16): activity in
// direct estimation (normal) with a net yield of 45000, an annuity of 1800
// to his former spouse (general liquidable base 43200), 25000 invested: base
// 25000, deduction 1250. With a salary of 30000 (social security 1900): net
// employment yield 30000 - 1900 - 2000 = 26100 (above 19747.50, no
// reduction), base 45000 + 26100 - 1800 = 69300 and positive yields 71100,
// so the activity's part of the base is 69300 x 45000 / 71100 = 43860.76.
TEST(DeduccionesCuotaCalculadas, InversionDeBeneficiosDeLaActividad) {
    const struct Caso {
        const char* codigo;
        double salario;
        double invertido;
        const char *base, *c1731, *c1733;
    } casos[] = {
        {"PHV", 0, 25000, "43200.00", "25000.00", "1250.00"},        // the manual's example
        {"PHVS", 30000, 25000, "69300.00", "25000.00", "1250.00"},   // below 43860.76
        {"PHVS80", 30000, 80000, "69300.00", "43860.76", "2193.04"},  // the limit; 5 % of it, 2193.038
        {"PHV50", 0, 50000, "43200.00", "43200.00", "2160.00"},      // 43200 x 45000 / 45000
    };
    HogarDeduccionesCuota h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) {
        const QString codigo = q(k.codigo);
        h.contribuyente(codigo);
        if (k.salario > 0) h.salario(codigo, k.salario, 1900);
        h.fila(q("Actividades Directas"), {{q("Codigo"), codigo},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Modalidad"), q("N-Normal")},
                                           {q("IngresosExplotacion"), importe(45000)},
                                           {q("Calcular"), kSi}});
        h.fila(q("Reducciones Base"), {{q("Codigo"), codigo},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("ImporteAnualidadConyuge"), importe(1800)},
                                       {q("Calcular"), kSi}});
        h.deduccion(codigo, "M-Inversión empresarial",
                    {{q("TipoInversion"), q("IN-Inversión elementos nuevos inm.material")},
                     {q("ImporteInversion"), importe(k.invertido)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 17, "45000.00"},
                                            {"A_", 32, k.base},
                                            {"A_", 1731, k.c1731},
                                            {"A_", 1733, k.c1733},
                                            {"A_", 1653, k.c1733}}),
                  QStringList());
    }
}

// The limits of the business-investment deductions "se aplican sobre la
// cuota que resulte de minorar la suma de las cuotas íntegras, estatal y
// autonómica, en el importe total de las deducciones por inversión en
// empresas de nueva o reciente creación y por actuaciones para la protección
// y difusión del Patrimonio Histórico" (Manual práctico de Renta 2024, Parte
// 1, p. 1296). A salary of 60000: base 58000, full quotas 2 x (8580.75 -
// 527.25) = 16107 (community 07, the state's brackets in both halves); a
// deduction of 20000 for hiring workers with a disability (box 1685, 25 %
// limit). With 20000 invested in a new company (50 %, 10000 in box 71) the
// limit is 25 % of 6107: 1526.75 applied (boxes 501 and 1686), 18473.25
// pending (1687); the state half 8053.50 - 10000 - 763.38 leaves nothing and
// the regional one 8053.50 - 763.38: result 7290.12 (box 98). Without the
// new company, 25 % of 16107: 4026.75 applied, 15973.25 pending.
TEST(DeduccionesCuotaCalculadas, LimiteDeInversionesSinEmpresasNuevas) {
    const struct Caso {
        const char* codigo;
        bool empresaNueva;
        const char *c71, *c501, *c1687, *c98;
    } casos[] = {
        {"EN1", true, "10000.00", "1526.75", "18473.25", "7290.12"},
        {"EN0", false, "", "4026.75", "15973.25", nullptr},
    };
    HogarDeduccionesCuota h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) {
        const QString codigo = q(k.codigo);
        h.empleado(codigo, 60000);
        if (k.empresaNueva)
            h.deduccion(codigo, "H-Empresas de nueva/reciente creación", {{q("ImporteGasto"), importe(20000)}});
        h.deduccion(codigo, "M-Inversión empresarial",
                    {{q("TipoInversion"), q("ED-Creación de empleo discapacitados")},
                     {q("ImporteInversion"), importe(20000)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 71, k.c71},
                                            {"A_", 501, k.c501},
                                            {"A_", 1686, k.c501},
                                            {"A_", 1687, k.c1687}})
                      .join(u'\n')
                      .toStdString(),
                  "");
        if (k.c98) {
            EXPECT_EQ(s.casilla(q(k.codigo), q("A_"), 98).toStdString(), k.c98);
        }
    }
}

// EU-residents deduction of a unit with two resident taxpayers, each filing
// his own return: the difference between the quotas the unit paid and what
// it would have paid jointly is shared between them in proportion to their
// net quotas, and each share split into the non-residents' part and halves
// (the agency's 2024 manual, Parte 1, chapter 16: don A, doña B resident in
// another member state, their son C). Community 07 (the state's brackets in
// both halves), minimum 5550 (527.25 a half): don A's salary 62000, base
// 60000, net quotas 2 x (8950.75 - 527.25) = 16847; C's salary 22200, base
// 20200, 2 x (2112.75 - 527.25) = 3171. «Cuotas líquidas U.F.» 16847 + 3171
// = 20018, the non-residents' quota 380, the joint one 19298: difference
// 20018 + 380 - 19298 = 1100. Don A: 1100 x 16847 / 20018 = 925.75, its
// non-residents' share 925.75 x 380 / 20398 = 17.25, halves of 908.50. C:
// 1100 x 3171 / 20018 = 174.25, share 174.25 x 380 / 20398 = 3.25, halves of
// 171. Typed with don A's quotas alone (16847 and joint 16127), he takes
// the whole 1100: share 1100 x 380 / 17227 = 24.26, halves of 1075.74.
TEST(DeduccionesCuotaCalculadas, ResidentesUnionEuropeaRepartidosPorCuotas) {
    const struct Caso {
        const char* codigo;
        double salario, unidad, conjunta;
        const char *c1913, *c1914, *c1915, *c84;
    } casos[] = {
        {"DONA", 62000, 20018, 19298, "925.75", "471.50", "454.25", "15921.25"},  // 16847 - 925.75
        {"HIJOC", 22200, 20018, 19298, "174.25", "88.75", "85.50", "2996.75"},    // 3171 - 174.25
        {"DONASOLO", 62000, 16847, 16127, "1100.00", "562.13", "537.87", "15747.00"},
    };
    HogarDeduccionesCuota h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) {
        h.empleado(q(k.codigo), k.salario);
        h.deduccion(q(k.codigo), "X-Deducción residentes en la Unión Europea",
                    {{q("CuotaLiquidaUnidadFamiliar"), importe(k.unidad)},
                     {q("CuotaIRNRRestoMiembros"), importe(380)},
                     {q("CuotaLiquidaConjunta"), importe(k.conjunta)}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), {{"A_", 1912, "1100.00"},
                                            {"A_", 1913, k.c1913},
                                            {"A_", 1914, k.c1914},
                                            {"A_", 1915, k.c1915},
                                            {"A_", 84, k.c84}}),
                  QStringList());
    }
}

// The bonus on the sale of corporal goods produced in the Illes Balears is
// 10 % (25 % with an increase of staff) of "la parte de la cuota íntegra ...
// que proporcionalmente corresponda a los rendimientos" of those sales (the
// agency's Manual práctico de Renta 2024, Parte 1, chapter 16). Its example:
// a couple filing jointly, his yields 15000 at 25 %, hers 5000 at 10 %, base
// 18000, quota 1800: his part 1500 x 25 % = 375; the two parts exceed the
// quota, so hers is taken on the 300 left, 30; 405 in all. The couple may
// take first the spouse at the increased rate; that order, whichever row
// comes first, never gives less.
//
// The same couple in community 04: his activity 15000 and a second one with
// 2000 of expenses, hers 5000 (normal direct estimation; the joint yield
// 18000 is above 12000, so no low-income reduction). Joint base 18000 -
// 3400 = 14600, minimums 5550 (state) and 6105 (Illes Balears): state
// 1182.75 + 2150 x 12 % - 527.25 = 913.50, regional 900 + 4600 x 11.25 % -
// 549.45 = 868.05, quota 1781.55. His share: 1781.55 x 15000 / 18000 =
// 1484.63 x 25 % = 371.16; hers 494.88 held to the 296.92 left, x 10 % =
// 29.69; 400.85. His own return, base 13000: state 1248.75 - 527.25 =
// 721.50, regional 900 + 3000 x 11.25 % - 549.45 = 688.05, quota 1409.55;
// his share: 1409.55 x 15000 / 13000 = 1626.40 held to the quota, x 25 % =
// 352.39. His row alone, typed 13000: 1781.55 x 13000 / 18000 = 1286.68 x
// 25 % = 321.67 jointly, and 1409.55 x 25 % = 352.39 in his return. Box 83
// holds the two halves (3338 and 3339) of each bonus.
TEST(DeduccionesCuotaCalculadas, VentaDeBienesDeLasIllesBalearsPorTipos) {
    struct Venta {
        const char* perceptor;
        double rendimientos;
        bool plantilla;
    };
    const Venta suya{"D-Declarante", 15000, true}, deElla{"C-Cónyuge", 5000, false};
    const struct Caso {
        const char* codigo;
        std::vector<Venta> ventas;
        const char *conjunta, *declarante;
    } casos[] = {
        {"IB1", {suya, deElla}, "400.85", "352.39"},
        {"IB2", {deElla, suya}, "400.85", "352.39"},
        {"IB3", {{"D-Declarante", 13000, true}}, "321.67", "352.39"},
    };
    HogarDeduccionesCuota h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const Caso& k) {
        const QString codigo = q(k.codigo);
        h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                     {q("FechaNacimiento"), q("1975-04-12")},
                                     {q("ComunidadAutonoma"), q("04")},
                                     {q("EstadoCivil"), q("C-Casado")},
                                     {q("TributacionIRPF"), q(".")}});
        h.fila(q("MiembrosUF"), {{q("Codigo"), codigo},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1977-09-30")},
                                 {q("NIF"), q("00000000T")},
                                 {q("Calcular"), kSi}});
        for (const auto& [perceptor, ingresos, consumos] :
             {std::tuple{"D-Declarante", 15000, 0}, std::tuple{"D-Declarante", 0, 2000}, std::tuple{"C-Cónyuge", 5000, 0}})
            h.fila(q("Actividades Directas"), {{q("Codigo"), codigo},
                                               {q("Perceptor"), q(perceptor)},
                                               {q("Modalidad"), q("N-Normal")},
                                               {q("IngresosExplotacion"), importe(ingresos)},
                                               {q("ConsumosExplotacion"), importe(consumos)},
                                               {q("Calcular"), kSi}});
        for (const Venta& v : k.ventas)
            h.deduccion(codigo, "I-Venta de bienes corporales Illes Balears",
                        {{q("Perceptor1"), q(v.perceptor)},
                         {q("ImporteGasto"), importe(v.rendimientos)},
                         {q("IncrePlantillaBaleares"), v.plantilla ? kSi : q("No")}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), {{"__", 17, "18000.00"},
                                            {"__", 83, k.conjunta},
                                            {"A_", 17, "13000.00"},
                                            {"A_", 83, k.declarante}}),
                  QStringList());
    }
}
