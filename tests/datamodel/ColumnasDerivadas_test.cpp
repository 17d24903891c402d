// The columns the save derives for agrarian and module activity rows, with
// the worked examples of each step, the pending expenses a property row
// works out whoever writes it, and the pick list of the kinds of property.
#include "datamodel/ColumnasDerivadas.h"

#include "base/Moneda.h"
#include "datamodel/ListasValores.h"
#include "datamodel/TiposInmueble.h"
#include "db/BaseDatos.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

using Fila = std::map<QString, QVariant>;

QVariant M(double v) { return QVariant::fromValue(Moneda(v)); }
QVariant T(const char* s) { return QVariant(QString::fromUtf8(s)); }

// The value a derived column ends with, as an amount.
Moneda importe(const ColumnasCalculadas& c, const QString& columna) {
    const auto v = c.valor(columna);
    if (!v) {
        ADD_FAILURE() << "no escrita: " << columna.toStdString();
        return {};
    }
    if (v->metaType() == QMetaType::fromType<Moneda>()) return v->value<Moneda>();
    return Moneda(v->toDouble());
}
QString texto(const ColumnasCalculadas& c, const QString& columna) {
    const auto v = c.valor(columna);
    if (!v) ADD_FAILURE() << "no escrita: " << columna.toStdString();
    return v ? v->toString() : QString();
}

ColumnasCalculadas agrarias(const Fila& f) { return ColumnasAgrarias(lectorDeMapa(f)); }
ColumnasCalculadas modulos(Fila f) {
    if (!f.count("Epigrafe")) f["Epigrafe"] = T("6714");
    return ColumnasModulos(lectorDeMapa(f));
}

}  // namespace

// ---- Agrarian activities ----

TEST(ColumnasAgrarias, PersonalAsalariado) {
    // incomes totalling 50.000,00 over three lines
    const Fila ingresos = {{"P1_Ingreso", M(20000)}, {"P6_IngresoArrendadas", M(25000)}, {"P16_Ingreso", M(5000)}};
    struct Caso { double indice; double esperado; };
    for (const Caso& c : {Caso{0.80, 15500}, Caso{0.90, 5500}, Caso{0.85, 10500}, Caso{0.75, 20500}, Caso{0, 0}}) {
        Fila f = ingresos;
        f["PersonalAsalariado"] = M(c.indice);
        EXPECT_EQ(importe(agrarias(f), "APerAsalariado"), Moneda(c.esperado)) << c.indice;
    }
}

TEST(ColumnasAgrarias, IndicadoresPorClase) {
    const auto c1 = agrarias({{"ClaveActividad", T("1-Agrícola o ganadera susceptible de estar incluida en R.E.A.G.P.")},
                              {"ActividadEcologica", T("No")}, {"ProduccionAjenos", M(0.75)},
                              {"ActividadForestal", T("Sí")}});
    EXPECT_EQ(texto(c1, "AMediosProdAjenos"), "SI");
    EXPECT_EQ(texto(c1, "APiensosTerceros"), "NO");
    EXPECT_EQ(texto(c1, "ACultivosRegadio"), "NO");
    EXPECT_EQ(texto(c1, "AEcologica"), "");
    EXPECT_EQ(texto(c1, "AActividadForestal"), "");  // class 1 clears it

    const auto c2 = agrarias({{"ClaveActividad", T("2-Actividad forestal susceptible de estar incluida en el R.E.A.G.P.")},
                              {"ActividadForestal", T("No")}, {"AgricultoresJovenes", T("No")},
                              {"ProduccionAjenos", M(0.75)}, {"PorCultivoEnergia", M(10)}});
    EXPECT_EQ(texto(c2, "AActividadForestal"), "NO");
    EXPECT_EQ(texto(c2, "AActPrioritaria"), "NO");
    for (const char* c : {"AMediosProdAjenos", "APiensosTerceros", "ACultivosRegadio"}) EXPECT_EQ(texto(c2, c), "") << c;

    const auto c3 = agrarias({{"ClaveActividad", T("3-Ganadería independiente")}, {"PiensosAdquiridos", M(0.5)},
                              {"ActividadEcologica", T("Sí")}});
    EXPECT_EQ(texto(c3, "APiensosTerceros"), "SI");
    EXPECT_EQ(texto(c3, "AMediosProdAjenos"), "");
    EXPECT_EQ(texto(c3, "AEcologica"), "SI");
}

TEST(ColumnasAgrarias, SoloSubvenciones) {
    EXPECT_EQ(importe(agrarias({{"ASOLOPAC", M(7)}}), "ASOLOPAC"), Moneda(1));
    EXPECT_FALSE(agrarias({{"ASOLOPAC", M(0)}}).valor("ASOLOPAC"));  // 0 stays as it is
}

TEST(ColumnasAgrarias, LineasDeProducto) {
    const auto intensiva = agrarias({{"P1_Ingreso", M(10000)}, {"P1_Indice", M(0.13)}});
    EXPECT_EQ(importe(intensiva, "P1IntensivaNormal"), Moneda(10000));
    EXPECT_EQ(importe(intensiva, "P1IntensivaIndice"), Moneda(0.13));
    EXPECT_EQ(importe(intensiva, "P1ExtensivaNormal"), Moneda(0));
    const auto extensiva = agrarias({{"P1_Ingreso", M(10000)}, {"P1_Indice", M(0.20)}});
    EXPECT_EQ(importe(extensiva, "P1ExtensivaNormal"), Moneda(10000));
    EXPECT_EQ(importe(extensiva, "P1IntensivaNormal"), Moneda(0));

    // line 2, own land, ecological, 40 % irrigated
    Fila f = {{"P2_IngresoPropias", M(1000)}, {"P2_IndicePropias", M(0.26)}, {"P2_RendimientoPropias", M(260)},
              {"ActividadEcologica", T("Sí")}, {"PorCultivoEnergia", M(40)}};
    auto c = agrarias(f);
    EXPECT_EQ(importe(c, "P2TPropiasNormal"), Moneda(1000));
    EXPECT_EQ(importe(c, "P2TPropiasInd"), Moneda(0.26));
    EXPECT_EQ(importe(c, "P2TPropiasRegadio"), Moneda(104));
    EXPECT_EQ(importe(c, "P2TPropiasEcologicas"), Moneda(156));
    f["ActividadEcologica"] = T("No");
    c = agrarias(f);
    EXPECT_EQ(importe(c, "P2TPropiasEcologicas"), Moneda(0));
    EXPECT_EQ(importe(c, "P2TPropiasRegadio"), Moneda(104));
    EXPECT_EQ(importe(c, "P2TArrendadasNormal"), Moneda(0));
}

TEST(ColumnasAgrarias, AmortizacionGasoleoYFertilizantes) {
    struct Caso { const char* eco; double piensos; const char* destino; };
    for (const Caso& k : {Caso{"No", 0.50, "AmorGanNoEcoOtras"}, Caso{"No", 0.75, "AmorGanNoEcoPorcino"},
                          Caso{"No", 0, "AmorGanNoEcoPorcino"}, Caso{"Sí", 0.50, "AmorGanEcoPorcino"}}) {
        const auto c = agrarias({{"AmortizacionGanaderas", M(1000)}, {"ActividadEcologica", T(k.eco)},
                                 {"PiensosAdquiridos", M(k.piensos)}});
        for (const char* col : {"AmorGanNoEcoOtras", "AmorGanEcoOtras", "AmorGanEcoPorcino", "AmorGanNoEcoPorcino"})
            EXPECT_EQ(importe(c, col), Moneda(QString(col) == k.destino ? 1000 : 0)) << col << " " << k.piensos;
    }

    // 500,00 with 33,33 % irrigated: Redondear2(500 x 0,3333) = 166,65
    const auto t = agrarias({{"AmortizacionTierrasPropias", M(500)}, {"PorCultivoEnergia", M(33.33)}});
    EXPECT_EQ(importe(t, "AmorTPropiasRega"), Moneda(166.65));
    EXPECT_EQ(importe(t, "AmorTPropiasNormal"), Moneda(333.35));
    EXPECT_EQ(importe(t, "AmorTPropiasEco"), Moneda(0));

    // class 4: one diesel total; the other six diesel splits are left alone
    const auto s = agrarias({{"ClaveActividad", T("4-Servicios de cría,guarda y engorde de ganado")},
                             {"GasoleoTierrasPropias", M(100)}, {"GasoleoArrendadas", M(200)},
                             {"GasoleoGanaderas", M(300)}});
    EXPECT_EQ(importe(s, "GasoilProducto16"), Moneda(600));
    EXPECT_EQ(importe(s, "GasoilTPropiasNormal"), Moneda(0));
    EXPECT_EQ(importe(s, "GasoilGanNoEcoPorcino"), Moneda(0));
    for (const char* col : {"GasoilTArreRega", "GasoilTArreEco", "GasoilTArreNormal", "GasoilGanNoEcoOtras",
                            "GasoilGanEcoOtras", "GasoilGanEcoPorcino"})
        EXPECT_FALSE(s.valor(col)) << col;
    const auto o = agrarias({{"GasoleoArrendadas", M(200)}});
    EXPECT_EQ(importe(o, "GasoilTArreNormal"), Moneda(200));
    EXPECT_EQ(importe(o, "GasoilProducto16"), Moneda(0));
}

// ---- Module activities: quantities ----

TEST(ColumnasModulos, DiasVaciosSon366) {
    const auto c = modulos({{"NumeroUnidades3", M(50)}, {"Definicion3", T("SUPERFICIE DEL LOCAL")}});
    ASSERT_TRUE(c.correcto());
    EXPECT_EQ(c.valor("NumDiasAct")->toLongLong(), 366);
    EXPECT_EQ(importe(c, "UnidadesMod3"), Moneda(50));
    EXPECT_EQ(importe(c, "DiasMod3"), Moneda(366));
}

TEST(ColumnasModulos, BusquedaDeLaCantidadAnual) {
    // 120,00 over 183 days: 366 x 120 / 183 = 240,00
    const auto c = modulos({{"NumeroUnidades3", M(120)}, {"Definicion3", T("SUPERFICIE DEL LOCAL")}, {"NumDiasAct", M(183)}});
    ASSERT_TRUE(c.correcto());
    EXPECT_EQ(importe(c, "UnidadesMod3"), Moneda(240));
    EXPECT_EQ(importe(c, "DiasMod3"), Moneda(183));
    // the oven surface ends as a hundredfold yearly quantity
    const auto h = modulos({{"NumeroUnidades6", M(2.5)}, {"Definicion6", T("SUPERFICIE DEL HORNO")}, {"NumDiasAct", M(366)}});
    EXPECT_EQ(importe(h, "UnidadesMod6"), Moneda(250));
    EXPECT_EQ(importe(h, "DiasMod6"), Moneda(366));
}

TEST(ColumnasModulos, DiasPorEncimaDelAnioParanLaGrabacion) {
    const auto c = modulos({{"NumeroUnidades3", M(120)}, {"Definicion3", T("SUPERFICIE DEL LOCAL")}, {"NumDiasAct", M(400)}});
    EXPECT_FALSE(c.correcto());
    EXPECT_EQ(c.error, "Los días de actividad del ejercicio (400) han de estar entre 1 y 366.");
    EXPECT_TRUE(c.columnas.empty());
}

TEST(ColumnasModulos, DefinicionesConNombre) {
    const auto mesas = modulos({{"NumeroUnidades4", M(1)}, {"Definicion4", T("MESAS")}, {"NumeroMesas", M(12)},
                                {"CapacidadMesas", M(4)}, {"DiasMesas", M(90)}});
    EXPECT_EQ(importe(mesas, "MesasMod4"), Moneda(12));
    EXPECT_EQ(importe(mesas, "CapacidadMod4"), Moneda(4));
    EXPECT_EQ(importe(mesas, "NumDiasMod4"), Moneda(90));
    EXPECT_EQ(importe(mesas, "UnidadesMod4"), Moneda(0));
    EXPECT_EQ(importe(mesas, "DiasMod4"), Moneda(0));

    const QVariant luz = T("CONSUMO ENERG. ELECTRICA");
    const auto l3 = modulos({{"NumeroUnidades3", M(35.5)}, {"Definicion3", luz}});
    EXPECT_EQ(importe(l3, "ConsumosMod3"), Moneda(3550));
    EXPECT_EQ(importe(l3, "UnidadesMod3"), Moneda(0));
    EXPECT_EQ(importe(modulos({{"NumeroUnidades4", M(35.5)}, {"Definicion4", luz}}), "KmMod4"), Moneda(3550));
    EXPECT_EQ(importe(modulos({{"NumeroUnidades5", M(35.5)}, {"Definicion5", luz}}), "CapacidadMod5"), Moneda(3550));

    const QVariant distancia = T("DISTANCIA RECORRIDA");
    EXPECT_EQ(importe(modulos({{"NumeroUnidades3", M(12.5)}, {"Definicion3", distancia}}), "ConsumosMod3"), Moneda(12500));
    const auto d4 = modulos({{"NumeroUnidades4", M(12.5)}, {"Definicion4", distancia}});
    for (const char* col : {"UnidadesMod4", "DiasMod4", "CapacidadMod4", "MesasMod4", "NumDiasMod4", "KmMod4"})
        EXPECT_EQ(importe(d4, col), Moneda(0)) << col;

    const auto plazas = modulos({{"NumeroUnidades3", M(20)}, {"Definicion3", T("NUMERO DE PLAZAS")}, {"NumDiasAct", M(366)}});
    EXPECT_EQ(importe(plazas, "PlazasMod3"), Moneda(20));
    EXPECT_EQ(importe(plazas, "Dias2Mod3"), Moneda(366));
    EXPECT_EQ(importe(plazas, "UnidadesMod3"), Moneda(0));
    EXPECT_EQ(importe(plazas, "DiasMod3"), Moneda(0));
}

TEST(ColumnasModulos, PersonalAsalariado) {
    // 6441: module 1 grows (1 -> 2), so module 2 fills its A columns too
    const auto c = modulos({{"Epigrafe", T("6441")}, {"NumeroUnidades1", M(2)}, {"ANumPerAnoAnteriorMod1", M(1)},
                            {"HorasConvenioMod1", M(1800)}, {"HorasNormalesMod1", M(3600)},
                            {"NumeroUnidades2", M(1)}, {"ANumPerAnoAnteriorMod2", M(1)}, {"HorasNormalesMod2", M(1800)},
                            {"HorasConvenioMod2", M(1750)}});
    EXPECT_EQ(texto(c, "IncrePerAsa"), "SI");
    EXPECT_EQ(importe(c, "AHorasNorMod1"), Moneda(3600));
    EXPECT_EQ(importe(c, "AHorasAnoAnteriorMod1"), Moneda(1800));
    EXPECT_EQ(importe(c, "AHorasConvenioAntMod1"), Moneda(1800));
    EXPECT_EQ(importe(c, "AHorasNorMod2"), Moneda(1800));
    EXPECT_EQ(importe(c, "AHorasAnoAnteriorMod2"), Moneda(1750));
    EXPECT_EQ(importe(c, "IHorasNorMod2"), Moneda(0));
    EXPECT_EQ(c.valor("NumPerAsalariadas")->toLongLong(), 1);

    // no persons the year before, 3 this year
    const auto n = modulos({{"NumeroUnidades1", M(3)}, {"HorasNormalesMod1", M(5400)}});
    EXPECT_EQ(importe(n, "AHorasNorMod1"), Moneda(5400));
    EXPECT_EQ(importe(n, "AHorasAnoAnteriorMod1"), Moneda(0));
    EXPECT_EQ(importe(n, "AHorasConvenioAntMod1"), Moneda(0));

    // other epigraphs: the hours equivalent of module 2
    EXPECT_EQ(importe(modulos({{"NumeroUnidades2", M(1.5)}, {"Definicion2", T("PERSONAL NO ASALARIADO")}}),
                      "UnidadesMod22"), Moneda(2700));
    EXPECT_EQ(importe(modulos({{"NumeroUnidades2", M(2)}, {"Definicion2", T("SUPERFICIE")},
                               {"HorasConvenioMod1", M(1720)}}), "UnidadesMod2"), Moneda(3440));
    EXPECT_EQ(importe(modulos({{"NumeroUnidades2", M(2)}, {"Definicion2", T("SUPERFICIE")}}), "UnidadesMod2"),
              Moneda(3600));
}

// ---- Module activities: indices and flags ----

TEST(ColumnasModulos, Temporada) {
    struct Caso { double temporada; qint64 dias; qint64 diasAct; };
    for (const Caso& k : {Caso{1.35, 120, 0}, Caso{1.50, 60, 0}, Caso{1.25, 180, 0}, Caso{0, 0, 200}}) {
        const auto c = modulos({{"Temporada", M(k.temporada)}, {"NumDiasAct", M(200)}});
        EXPECT_EQ(c.valor("DiasTemporada")->toLongLong(), k.dias) << k.temporada;
        const auto dias = c.valor("NumDiasAct");
        EXPECT_EQ(dias ? dias->toLongLong() : 200, k.diasAct) << k.temporada;
    }
}

TEST(ColumnasModulos, MunicipioVehiculosYEspecial) {
    struct Caso {
        const char* nombre;
        Fila fila;
        qint64 mh, vehiculos, tracto;
        std::optional<double> especial;  // the Especial written, when written
        const char* unSoloLocal;
    };
    const std::vector<Caso> casos = {
        {"7212 0,85", {{"Epigrafe", T("7212")}, {"Especial", M(0.85)}}, 3, 0, 0, {}, "NO"},
        {"7212 0,70 no está: acaba en 2", {{"Epigrafe", T("7212")}, {"Especial", M(0.70)}}, 2, 0, 0, {}, "NO"},
        {"722 sin especial", {{"Epigrafe", T("722")}}, 2, 2, 0, {}, "NO"},
        {"722 0,90", {{"Epigrafe", T("722")}, {"Especial", M(0.90)}}, 2, 2, 1, {}, "NO"},
        {"65941 sin especial ni incentivos", {{"Epigrafe", T("65941")}}, 1, 0, 0, 1.0, "NO"},
        {"65941 incentivos por encima del rendimiento",
         {{"Epigrafe", T("65941")}, {"IncentivosInversion", M(5000)}, {"NetoModulo1", M(3000)}, {"NetoModulo7", M(1000)}},
         2, 0, 0, {}, "NO"},
        {"65941 0,95 con pequeña dimensión 0,80",
         {{"Epigrafe", T("65941")}, {"Especial", M(0.95)}, {"PequeñaDimension", M(0.80)}}, 2, 0, 0, {}, "SI"},
        {"epígrafe vacío con especial 1", {{"Epigrafe", T("0")}, {"Especial", M(1)}}, 7, 0, 0, 0.0, "NO"},
        {"6954 pequeña dimensión 0,70", {{"Epigrafe", T("6954")}, {"PequeñaDimension", M(0.70)}}, 5, 0, 0, {}, "SI"},
    };
    for (const Caso& k : casos) {
        const auto c = modulos(k.fila);
        ASSERT_TRUE(c.correcto()) << k.nombre;
        EXPECT_EQ(c.valor("MunicipioHabitantes")->toLongLong(), k.mh) << k.nombre;
        EXPECT_EQ(c.valor("NumVehiculosAfectos")->toLongLong(), k.vehiculos) << k.nombre;
        EXPECT_EQ(c.valor("TractoCamiones")->toLongLong(), k.tracto) << k.nombre;
        EXPECT_EQ(texto(c, "UnSoloLocal"), k.unSoloLocal) << k.nombre;
        if (k.especial) {
            EXPECT_EQ(importe(c, "Especial"), Moneda(*k.especial)) << k.nombre;
        } else {
            EXPECT_FALSE(c.valor("Especial")) << k.nombre;
        }
    }
}

TEST(ColumnasModulos, InicioLorcaYCarga) {
    const auto c = modulos({{"InicioActividad", T("1-Primer año")}, {"ImporteLorca", M(10)}});
    EXPECT_EQ(c.valor("AnoInicioAct")->toLongLong(), 2024);
    EXPECT_EQ(c.valor("Lorca")->toLongLong(), 1);
    EXPECT_EQ(texto(c, "CapacidadCarga"), "");
    EXPECT_EQ(modulos({{"InicioActividad", T("2-Segundo año")}}).valor("AnoInicioAct")->toLongLong(), 2023);
    EXPECT_EQ(modulos({{"InicioActividad", T("0-No inicio")}}).valor("AnoInicioAct")->toLongLong(), 0);
}

// ---- Real estate ----

// A rent of 10000 pays first the 1000 of interest and repairs pending of
// 2023 (art. 23.1.a LIRPF: deducted in the next four years, oldest first,
// within the income of each year), then 9000 of this year's 8000 + 5000: a
// kind that deducts them (let premises, a dwelling let to a relative)
// leaves 13000 - 9000 = 4000 for later years; one that deducts none (an
// owner's share in a transfer of premises, a property at the owner's
// disposal, a habitual dwelling) leaves nothing of the year. A code the list
// does not hold neither pays nor deducts: nothing is made up for a row the
// calculation stops at, and its 1000 of 2023 is left whole.
// The share in a transfer still applies the 1000 of 2023 against its rent,
// which the return takes; the return takes no rent of a property at the
// owner's disposal or of the habitual dwelling, whose 1000 of 2023 is
// applied against nothing and left whole.
TEST(ColumnasInmobiliario, ElExcesoDelAnyoSegunElTipo) {
    const struct {
        const char* tipo;
        double aplicado2022, resto2022, pendienteEjercicio;
    } casos[] = {
        {"LA-Local / Vivienda arrendada sin reducción", 1000, 0, 4000},
        {"AF-Arrendado a un familiar", 1000, 0, 4000},
        {"", 0, 1000, 0},
        {"PP-Participación del propietario en traspaso", 1000, 0, 0},
        {"OV-Otros inmuebles", 0, 1000, 0},
        {"VH-Vivienda habitual", 0, 1000, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        const ColumnasCalculadas c = ColumnasInmobiliario(
            lectorDeMapa({{"TipoInmueble", T(k.tipo)}, {"IngresoIntegro", M(10000)}, {"Pendiente2022", M(1000)},
                          {"Intereses", M(8000)}, {"GastosReparacion", M(5000)}}));
        EXPECT_EQ(importe(c, "Aplicado2022"), Moneda(k.aplicado2022));
        EXPECT_EQ(importe(c, "Resto2022"), Moneda(k.resto2022));
        EXPECT_EQ(importe(c, "PendienteEjercicio"), Moneda(k.pendienteEjercicio));
    }
}


// Earlier years' interest and repairs are deducted within the income of each
// year, property by property (art. 23.1.a LIRPF), so only a kind whose rent
// the return takes pays them: rent 2000 against 300, 500, 700 and 900
// pending from 2020 to 2023 pays 300 + 500 + 700 and 500 of 900, leaving
// 400 of 2023. A kind whose rent the return does not take (at the owner's
// disposal, rustic, a plot, the habitual dwelling, linked to an activity, a
// dwelling left after a separation) pays nothing: 2021 to 2023 are left
// whole (500, 700, 900), and 2020's fourth year ends with this one.
TEST(ColumnasInmobiliario, SoloLaRentaDeLaDeclaracionPagaLosPendientes) {
    const struct {
        const char* tipo;
        bool paga;
    } casos[] = {
        {"LA-Local / Vivienda arrendada sin reducción", true},
        {"VA-Vivienda arrendada (con reducción)", true},
        {"RA-Inmueble rústico arrendado", true},
        {"RB-Vivienda rústica arrendada (con reducción)", true},
        {"AF-Arrendado a un familiar", true},
        {"PP-Participación del propietario en traspaso", true},
        {"OV-Otros inmuebles", false},
        {"LO-Local a disposición del propietario", false},
        {"RN-Inmueble rústico (No Exento)", false},
        {"RU-Inmueble rústico", false},
        {"SO-Solar o finca en construcción", false},
        {"VH-Vivienda habitual", false},
        {"AA-Afecto actividades económicas", false},
        {"AE", false},
        {"AI-Afecto actividades económicas arrendado", false},
        {"VS-Viv. residen hij./cónyuge en caso de separación", false},
    };
    const char* const aplicados[] = {"Aplicado2019", "Aplicado2020", "Aplicado2021", "Aplicado2022"};
    const char* const restos[] = {"Resto2020", "Resto2021", "Resto2022"};
    const double pagados[][4] = {{0, 0, 0, 0}, {300, 500, 700, 500}};
    const double dejados[][3] = {{500, 700, 900}, {0, 0, 400}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        const ColumnasCalculadas c = ColumnasInmobiliario(
            lectorDeMapa({{"TipoInmueble", T(k.tipo)}, {"IngresoIntegro", M(2000)}, {"Pendiente2019", M(300)},
                          {"Pendiente2020", M(500)}, {"Pendiente2021", M(700)}, {"Pendiente2022", M(900)}}));
        for (std::size_t i = 0; i < std::size(aplicados); ++i)
            EXPECT_EQ(importe(c, aplicados[i]), Moneda(pagados[k.paga][i])) << aplicados[i];
        for (std::size_t i = 0; i < std::size(restos); ++i)
            EXPECT_EQ(importe(c, restos[i]), Moneda(dejados[k.paga][i])) << restos[i];
        EXPECT_EQ(importe(c, "PendienteEjercicio"), Moneda(0));
    }
}

// The pick list of the kind of property offers, in this order, every kind
// the calculation knows but "AE", which it reads as "AA"; each entry stores
// its code and label.
TEST(ListaTiposInmueble, CadaTipoConSuCodigo) {
    const QStringList lista = ListaValores(QStringLiteral("TIPOIN")).split(QLatin1Char('|'));
    const char* const codigos[] = {"VH", "OV", "VA", "AF", "RU", "RN", "RA", "RB",
                                   "SO", "PP", "LO", "LA", "AA", "AI", "VS"};
    ASSERT_EQ(lista.size(), 2 * static_cast<qsizetype>(std::size(codigos)));
    for (std::size_t i = 0; i < std::size(codigos); ++i) {
        const QString etiqueta = lista[2 * static_cast<qsizetype>(i)];
        EXPECT_EQ(lista[2 * static_cast<qsizetype>(i) + 1], QString::fromLatin1(codigos[i]) + QLatin1Char('-') + etiqueta);
        EXPECT_NE(LeerClaseInmueble(lista[2 * static_cast<qsizetype>(i) + 1]), ClaseInmueble::Desconocida) << codigos[i];
    }
    EXPECT_EQ(LeerClaseInmueble(u"AE"), LeerClaseInmueble(u"AA-Afecto actividades económicas"));
}
