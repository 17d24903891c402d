// Illes Balears: the rows of Autonomicas04 through the dispatcher and the
// final stage of a slot. Expected values worked by hand from Illes Balears'
// per-row and final rules with the 2024 amounts of Decreto Legislativo 1/2014;
// the family boxes are seeded here.
#include "AutonomicasPrueba.h"

#include "calc/common/ErrorCalculo.h"

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

using Filas = std::vector<std::vector<prueba::Columna>>;

const QString kDeclarante = QStringLiteral("D-Declarante");
const QString kConyuge = QStringLiteral("C-Cónyuge");
const QString kNadie = QStringLiteral(".");
const QString kSi = QStringLiteral("Sí");

struct Esperado {
    int casilla;
    int slot;
    double valor;
};

class IllesBalears : public prueba::AutonomicasPrueba {
protected:
    void SetUp() override {
        AutonomicasPrueba::SetUp();
        e.Contexto.ComunidadCalculo = 4;
    }
    void repartir(const std::vector<prueba::Columna>& columnas) {
        trabajador->RepartirDeduccionesAutonomicas(ctx, prueba::fila(columnas), QStringLiteral(" "));
    }
    // A row of both spouses, or of the declarant alone.
    static std::vector<prueba::Columna> deAmbos(std::vector<prueba::Columna> columnas) {
        columnas.push_back({"Perceptor1", kDeclarante});
        columnas.push_back({"Perceptor2", kConyuge});
        return columnas;
    }
    static std::vector<prueba::Columna> delDeclarante(std::vector<prueba::Columna> columnas) {
        columnas.push_back({"Perceptor1", kDeclarante});
        columnas.push_back({"Perceptor2", kNadie});
        return columnas;
    }
};

}  // namespace

// Rows of a married couple: slot 0 the joint return (share 1), slot 1 the
// declarant's and slot 2 the spouse's (share 0.5 each on a row of both).
TEST_F(IllesBalears, FilasDeUnMatrimonio) {
    struct Caso {
        int edadDeclarante, edadConyuge;
        const char* estadoCivil;
        bool periodoCorto;
        std::vector<Esperado> antes;  // boxes of the family stages
        Filas filas;
        std::vector<Esperado> esperado;
        const char* fuente;
    } casos[] = {
        {40, 40, "C", false, {}, {deAmbos({{"DonacionesMecenazgoBaleares", 100}})},
         {{1443, 0, 100}, {1443, 1, 50}, {1443, 2, 50}}, "patronage 100 of both: whole and halves"},
        {40, 40, "C", false, {},
         {deAmbos({{"MinusvalidoBaleares", 2}}), deAmbos({{"MinusvalidoBaleares", 2}})},
         {{1478, 0, 176}, {1478, 1, 88}}, "two rows of 2 disabled persons: 88 x 2 set, not added"},
        {40, 40, "C", false, {}, {deAmbos({{"MinusvalidoBalearesPsiquico", 1}})},
         {{1126, 0, 165}, {1126, 1, 165}, {1126, 2, 165}, {2521, 0, 1}, {2519, 1, 1}, {2521, 1, 1}, {2519, 2, 1},
          {2521, 2, 0}},
         "psychic disability: 165 unshared; 2521 also in the slot after the joint one"},
        {40, 40, "C", false, {}, {deAmbos({{"IdiomasBaleares", 300}, {"NumeroHijosIdiomasBaleares", 2}})},
         {{2511, 0, 300}, {2512, 0, 2}, {764, 0, 110}, {711, 0, 2}, {2511, 1, 150}, {764, 1, 55}, {711, 1, 2}},
         "languages of both: cap 110 a child jointly, 55 in an individual return"},
        {40, 40, "C", false, {}, {delDeclarante({{"IdiomasBaleares", 300}, {"NumeroHijosIdiomasBaleares", 2}})},
         {{2513, 0, 2}, {764, 0, 100}, {2511, 1, 300}, {764, 1, 100}}, "languages of one parent: cap 100"},
        {40, 40, "C", false, {},
         {delDeclarante({{"HijosNacidosEjercicioBaleares", 2}, {"OrdenHijosBaleares", 2}})},
         {{3263, 0, 1}, {3265, 0, 1}, {3268, 0, 2}, {3012, 0, 2200}, {3012, 1, 2200}, {3012, 2, 0}},
         "two births of the declarant from order 2: 1000 + 1200; one child in each order's box"},
        {40, 40, "C", false, {},
         {delDeclarante({{"HijosNacidosEjercicioBaleares", 3}, {"OrdenHijosBaleares", 4}})},
         {{3267, 0, 3}, {3012, 0, 4200}}, "three births from order 4: 3 x 1400, three children counted"},
        {40, 40, "C", false, {{3350, 0, 1}},
         {deAmbos({{"HijosNacidosEjercicioBaleares", 2}, {"OrdenHijosBaleares", 2}})},
         {{3012, 0, 1100}, {3268, 0, 1}, {3263, 0, 1}, {3012, 1, 1100}, {3268, 1, 1}},
         "the same births of both with box 3350 = 1: halved in the whole row; 2200 x 0.5 in the individual one"},
        {40, 40, "C", false, {},
         {deAmbos({{"HijosAdoptadosEjercicioBaleares", 2}, {"OrdenAdoptadossBaleares", 1}})},
         {{3271, 0, 1}, {3273, 0, 1}, {3278, 0, 1}, {3014, 0, 1800}, {3014, 1, 900}},
         "two adoptions from order 1: 800 + 1000, one child in each order's box"},
        {70, 68, "C", false, {}, {deAmbos({{"Contador", 5}, {"AlquilerViviendaBaleares", 6000}})},
         {{2523, 0, 1}, {1679, 0, 1}, {1863, 0, 6000}, {713, 0, 5}, {1994, 0, 5}, {1128, 0, 6000}, {1996, 0, 6000},
          {1414, 0, 6000}, {1679, 1, 1}, {1863, 1, 3000}},
         "rent of tenants of 70 and 68 without dwelling interest: entitled, full registration"},
        {70, 68, "C", false, {},
         {deAmbos({{"Contador", 5}, {"AlquilerViviendaBaleares", 6000}, {"InteresesEjerActualBaleares", 500}})},
         {{3187, 0, 500}, {1679, 0, 0}, {1863, 0, 0}, {713, 0, 0}, {1994, 0, 5}, {1996, 0, 6000}},
         "the same row with interest of 500: only the landlord line"},
        {40, 40, "C", false, {},
         {deAmbos({{"InteresesEjerActualBaleares", 1000}, {"InteresesEjerAnteriorBaleares", 400}})},
         {{3187, 0, 1000}, {3188, 0, 400}, {3187, 1, 500}, {3188, 1, 200}}, "dwelling interest by year"},
        {40, 40, "C", false, {},
         {deAmbos({{"GastoELABaleares", 1000}, {"PerceptorELABaleares", QStringLiteral("4-Descendiente discapacitado")}})},
         {{3412, 0, 1000}, {3413, 0, 2}, {3412, 1, 500}, {3413, 1, 2}}, "disease care of a child, married: marker 2"},
        {40, 40, "V", false, {},
         {deAmbos({{"GastoELABaleares", 1000}, {"PerceptorELABaleares", QStringLiteral("4-Descendiente discapacitado")}})},
         {{3412, 0, 1000}, {3413, 0, 1}}, "the same for a widowed declarant: marker 1"},
        {40, 40, "C", false, {},
         {deAmbos({{"Contador", 7}, {"GastoMayores65Baleares", 1000}, {"PerceptorMayores65Baleares", QStringLiteral("2-Ascendiente")}})},
         {{3399, 0, 1000}, {3400, 0, 7}, {3399, 1, 500}, {3405, 0, 0}}, "care of an ascendant"},
        {40, 40, "C", true, {},
         {deAmbos({{"Contador", 7}, {"GastoMayores65Baleares", 1000}, {"PerceptorMayores65Baleares", QStringLiteral("2-Ascendiente")}})},
         {{3405, 0, 1000}, {3406, 0, 7}, {3405, 1, 500}, {3399, 0, 0}}, "the same under a short tax period"},
        {40, 40, "C", false, {},
         {delDeclarante({{"HijosAdoptadosEjercicioBaleares", 1},
                         {"ImporteOtrosArrendamientoBaleares", 1000},
                         {"ArrendamientoAdmBaleares", kSi},
                         {"AutoEmpleoBaleares", kSi},
                         {"DificilOcupacionBaleares", 500},
                         {"GastoELABaleares", 1000}})},
         {{3014, 0, 800}, {3395, 0, 1000}, {3396, 0, 1}, {3407, 0, 1}, {3408, 0, 1000}, {3409, 0, 500}, {3411, 0, 1000}},
         "the items closed under a short tax period, in a whole year"},
        {40, 40, "C", true, {},
         {delDeclarante({{"HijosAdoptadosEjercicioBaleares", 1},
                         {"ImporteOtrosArrendamientoBaleares", 1000},
                         {"ArrendamientoAdmBaleares", kSi},
                         {"AutoEmpleoBaleares", kSi},
                         {"DificilOcupacionBaleares", 500},
                         {"GastoELABaleares", 1000}})},
         {{3014, 0, 0}, {3395, 0, 0}, {3396, 0, 0}, {3407, 0, 0}, {3408, 0, 0}, {3409, 0, 0}, {3411, 0, 0}},
         "the same under a short tax period: no trace"},
        {40, 40, "C", false, {},
         {delDeclarante({{"DescendientesAcogidosBaleares", 600}, {"NumDiasDescendientesBaleares", 100}})},
         {{1072, 0, 600}, {1070, 0, 100}, {2531, 0, 1}}, "foster descendants of one holder"},
        {40, 40, "C", false, {}, {deAmbos({{"Contador", 3}, {"AccionesNuevasBaleares", 1000}})},
         {{1862, 0, 1000}, {2299, 0, 1000}, {2295, 0, 3}, {2296, 0, 1000}, {1862, 1, 500}}, "new shares"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        SetUp();
        conjunta(k.edadDeclarante, k.edadConyuge);
        e.Contexto.EstadoCivilDeclarante = QString::fromLatin1(k.estadoCivil);
        e.Contexto.PeriodoBaleares = k.periodoCorto ? -1 : 0;
        for (const Esperado& x : k.antes) c(x.casilla, x.slot) = x.valor;
        for (const auto& f : k.filas) repartir(f);
        for (const Esperado& x : k.esperado) EXPECT_EQ(c(x.casilla, x.slot), Moneda(x.valor)) << x.casilla << "/" << x.slot;
    }
}

// The joint slot keeps each spouse's part of the interest and care rows for
// the final stage: half of each amount on a row of both.
TEST_F(IllesBalears, ImportesPorPersona) {
    conjunta();
    e.Contexto.EstadoCivilDeclarante = QStringLiteral("C");
    repartir(deAmbos({{"Contador", 9},
                      {"InteresesEjerActualBaleares", 1000},
                      {"InteresesEjerAnteriorBaleares", 400},
                      {"GastoMayores65Baleares", 1000},
                      {"PerceptorMayores65Baleares", QStringLiteral("3-Ascendiente discapacitado")},
                      {"GastoELABaleares", 3000},
                      {"PerceptorELABaleares", QStringLiteral("1-Propio contribuyente")}}));
    for (int p : {1, 2}) {
        const TotalPersona& t = e.TotalesPersona[p];
        EXPECT_EQ(t.ImporteAutonomico1, Moneda(500));
        EXPECT_EQ(t.ImporteAutonomico2, Moneda(200));
        EXPECT_EQ(t.ListaAutonomica1[3], Moneda(500));
        EXPECT_EQ(t.ContadorAutonomico, Moneda(9));
        EXPECT_EQ(t.ListaAutonomica2[1], Moneda(1500));
    }
}

TEST_F(IllesBalears, UnImporteIlegibleParaElCodigo) {
    EXPECT_THROW(repartir(delDeclarante({{"Donaciones3SectorBaleares", QStringLiteral("cien")}})), ErrorCalculo);
}

