// Rows of "Deducciones Cuota" applied to one return slot. Expected values
// worked by hand from the rules of the quota-deduction worker (row frame,
// donations, energy works and vehicles, Canary reserve and double taxation,
// transitional dwelling, business investments) and the 2024 law; each case
// says where its figures come from.
#include "calc/capital/DeduccionesCuota.h"

#include "CapitalPrueba.h"

#include "calc/common/ErrorCalculo.h"

#include <QDate>

#include <map>
#include <set>
#include <vector>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;

namespace {

using ColumnasDeFila = std::vector<calc::prueba::Columna>;

using calc::prueba::kSi;

// A row of class `clase` with Contador `contador` and the given columns.
Fila filaDeduccion(const char* clase, qlonglong contador, const ColumnasDeFila& columnas) {
    // Sets the columns every case needs: the row belongs to the declarant alone, and "." stands
    // for a second recipient left unchosen. The caller's columns are put after these, so a case
    // can name one of them again to replace it, as later tests do with poner on Perceptor1 and
    // Perceptor2.
    Fila f = calc::prueba::fila({{"Contador", QVariant(contador)}, {"ClaseDeduccion", QString::fromUtf8(clase)},
                           {"Perceptor1", QStringLiteral("D-Declarante")}, {"Perceptor2", QStringLiteral(".")}});
    for (const calc::prueba::Columna& c : columnas) {
        const QVariant& v = c.second;
        // Plain double and int literals become amounts, while text, dates, null values and
        // qlonglong numbers pass through untouched. That is why a case can put "mil" in an amount
        // column and reach the worker's own check, and why the type of the literal written in a
        // case matters.
        const bool numero = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int;
        f.poner(QString::fromUtf8(c.first), numero ? calc::prueba::importe(v.toDouble()) : v);
    }
    return f;
}

// The qlonglong type keeps the year out of the number test in filaDeduccion, so 2024 reaches the
// row as a plain integer and not as an amount.
QVariant anio(int a) { return QVariant(qlonglong(a)); }

// The stored value of the class of `letra` in the list of deduction classes.
QString claseDeLista(const char* letra) {
    // Holds just the letters that the donation and investment tables use. A letter missing here
    // makes at() throw std::out_of_range, so a new case with another class needs its entry first.
    static const std::map<QString, const char*> clases = {
        {QStringLiteral("B"), "B-Donaciones a fundaciones(10%)"},
        {QStringLiteral("D"), "D-Donaciones a entidades Ley 49/2002"},
        {QStringLiteral("P"), "P-Cuotas afiliación partidos politicos"},
        {QStringLiteral("R"), "R-Donaciones act. prioritarias de mecenazco"},
        {QStringLiteral("M"), "M-Inversión empresarial"},
        {QStringLiteral("N"), "N-Inv. empresarial Canarias"},
    };
    return QString::fromUtf8(clases.at(QString::fromLatin1(letra)));
}

}  // namespace

// Adds to the capital fixture the call under test and two ways to look at its result: the motive
// of a stop and the set of boxes left non-zero. State accumulates from one aplicar to the next
// within a test, which the cases with several rows rely on; nuevo() is what separates independent
// cases.
class FilaDeduccionCuota : public CapitalPrueba {
protected:
    // By default the row goes to slot 0 with the full share and in an individual pass. The share
    // is given by hand, not worked out from the recipients in the row, so a case for a row shared
    // by both spouses has to pass 0.5 itself.
    void aplicar(const Fila& f, int slot = 0, double coeficiente = 1, const char* modalidad = "I") {
        CalculoDeduccionesCuota(e, f, slot, coeficiente, ModalidadDeLetra(QString::fromLatin1(modalidad)));
    }
    // The motive with which the row stops the code's calculation ("" none).
    QString motivo(const Fila& f, int slot = 0) {
        // Catches ErrorCalculo and nothing else: any other exception escapes and fails the test.
        // The state is left as the stopped row left it, so a caller can go on to check what was or
        // was not written.
        try {
            aplicar(f, slot);
        } catch (const ErrorCalculo& ex) {
            return ex.motivo();
        }
        return {};
    }
    // Compared with an exact set, this also catches amounts that land in a box nobody expected. A
    // box holding zero counts as not written, so it cannot tell an explicit zero from an untouched
    // box.
    std::set<int> escritas(int slot = 0) const {
        std::set<int> r;
        for (int k = 0; k < e.Casillas.casillas(); ++k)
            if (!e.Casillas(k, slot).esCero()) r.insert(k);
        return r;
    }
};

// ---------------------------------------------------------------------------
// Row frame and the single-box classes.

// The prologue: 1801 before the emptiness test, 1494 set, a row without
// class passing the prologue only.
TEST_F(FilaDeduccionCuota, PrologoSinImportesYSinClase) {
    // The row has a class but no amount, so its own box 834 must stay out of the set; 1801 is
    // there because it is written before the row is dropped as empty.
    aplicar(filaDeduccion("A-Bienes Int. Cultural", 7, {{"ParadoCatalunya", kSi}}));
    EXPECT_EQ(escritas(), std::set<int>{1801});

    // Empties the boxes of slot 0 and leaves the rest of the state alone, so that the next exact
    // set shows the second row's writes without the 1801 of the first.
    e.Casillas.limpiar(0, 0, e.Casillas.casillas() - 1);
    // ImporteGasto is 1000 here so that the row is not empty: what keeps that amount out of the
    // boxes is the "." in the class. Box 1494 still receives the 2020 of EjercicioViviendaMurcia.
    aplicar(filaDeduccion(".", 7, {{"ImporteGasto", 1000}, {"EjercicioViviendaMurcia", 2020}}));
    EXPECT_EQ(escritas(), std::set<int>{1494});
    EXPECT_EQ(c(1494), 2020);
    // A missing class is reported as a warning in the state and does not throw, so the calculation
    // goes on with the following rows. The text has to name the field, its group and the screen.
    EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - En la deducción sin descripción, «Clase» del grupo «Deducción» "
                                             "de la pantalla «Deducciones Generales de la Cuota» está vacío: sus "
                                             "importes no se han calculado."));

    // Amounts that cancel out are still amounts: the row is applied.
    e.Casillas.limpiar(0, 0, e.Casillas.casillas() - 1);
    // The sum of the columns is 0, so a test on the total would drop this row. Box 834 ends at 100
    // and not 0, because class A takes ImporteGasto and leaves Capital out.
    aplicar(filaDeduccion("A-Bienes Int. Cultural", 8, {{"ImporteGasto", 100}, {"Capital", -100}}));
    EXPECT_EQ(escritas(), std::set<int>{834});
    EXPECT_EQ(c(834), 100);
}

// G = Redondear2(share x ImporteGasto), the share scaled by a positive
// PorcentajeParticipacion; each single-box class adds G into its box.
TEST_F(FilaDeduccionCuota, ClasesDeUnaCasilla) {
    // porcentaje is in percent and coeficiente is a fraction: 0.5 with 50 gives 0.5 x 50 / 100 =
    // 0.25, and 0.25 x 1000 = 250. A percentage of 0 or below leaves the share as it came.
    struct Caso {
        const char* clase;
        double coeficiente, porcentaje;
        int casilla;
        double importe;
        const char* fuente;
    } casos[] = {
        {"A-Bienes Int. Cultural", 0.5, 0, 834, 500, "0.5 x 1000"},
        {"A-Bienes Int. Cultural", 0.5, 50, 834, 250, "share 0.5 x 50 % = 0.25"},
        {"A-Bienes Int. Cultural", 0.5, -10, 834, 500, "a negative percentage leaves the share"},
        {"L-Rdtos Ceuta/Melilla (General)", 1, 0, 192, 1000, "class L"},
        {"S-Rdtos Ceuta/Melilla (Ahorro-Mobiliario)", 1, 0, 80, 1000, "class S"},
        {"C-Rdtos Ceuta/Melilla (Ahorro-Ganancias Pat.)", 1, 0, 3037, 1000, "class C"},
        {"U-Cuota Impuesto No Residentes", 1, 0, 564, 1000, "class U"},
        {"Z-Retenciones art. 11 directiva 2003/48/CE", 1, 33.333, 34, 333.33, "1000 x 0.33333"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        // The 33.333 case also guards the precision of the percentage: cut to two decimals it
        // would give 33.33 % of 1000 = 333.30, not the 333.33 expected.
        aplicar(filaDeduccion(k.clase, 7, {{"ImporteGasto", 1000}, {"PorcentajeParticipacion", k.porcentaje}}), 0, k.coeficiente);
        EXPECT_EQ(escritas(), std::set<int>{k.casilla});
        EXPECT_EQ(c(k.casilla), Moneda(k.importe));
    }
}

// H keeps the first row's counter in 1247; I's box 3337 shows the last
// row's rate; Y fills the first group with its first row, the second with
// the latest.
TEST_F(FilaDeduccionCuota, ClasesHIY) {
    // The two rows share one state on purpose: the second must leave 11 in 1247 and put its own
    // counter in 1248, while 105 adds both amounts, 100 + 200 = 300.
    aplicar(filaDeduccion("H-Empresas de nueva/reciente creación", 11, {{"ImporteGasto", 100}}));
    aplicar(filaDeduccion("H-Empresas de nueva/reciente creación", 12, {{"ImporteGasto", 200}}));
    EXPECT_EQ(c(1247), 11);
    EXPECT_EQ(c(1248), 12);
    EXPECT_EQ(c(105), 300);

    // Box 3337 can show one rate, yet the rows have two: 100 at 25 % and 200 at 10 % make 45,
    // while the 300 of box 3336 at the last rate would make 30. The separate total of the sales at
    // the higher rate is what keeps the difference.
    aplicar(filaDeduccion("I-Venta de bienes corporales Illes Balears", 13, {{"ImporteGasto", 100}, {"IncrePlantillaBaleares", kSi}}));
    EXPECT_EQ(c(3337), Moneda(0.25));
    aplicar(filaDeduccion("I-Venta de bienes corporales Illes Balears", 14, {{"ImporteGasto", 200}, {"IncrePlantillaBaleares", "No"}}));
    EXPECT_EQ(c(3336), 300);
    EXPECT_EQ(c(3337), Moneda(0.1));
    // Each row keeps its own rate for the liquidation: 100 of the 300 at 25 %.
    EXPECT_EQ(e.VentasBalearesPlantilla[0], 100);

    // The first row stays alone in its group with 1000 and counter 21. The second group adds 400 +
    // 600 = 1000 and takes the latest counter, 23. Box 736 adds all three, 2000. Had the row of
    // -50 counted, the counter would be 24 and the totals 950 and 1950.
    aplicar(filaDeduccion("Y-Alquiler vivienda habitual", 21, {{"ImporteGasto", 1000}}));
    aplicar(filaDeduccion("Y-Alquiler vivienda habitual", 22, {{"ImporteGasto", 400}}));
    aplicar(filaDeduccion("Y-Alquiler vivienda habitual", 23, {{"ImporteGasto", 600}}));
    aplicar(filaDeduccion("Y-Alquiler vivienda habitual", 24, {{"ImporteGasto", -50}}));  // writes nothing
    const struct {
        int casilla;
        double importe;
    } alquiler[] = {{735, 21}, {2000, 21}, {505, 1000}, {2001, 1000}, {504, 23},
                    {2002, 23}, {513, 1000}, {2003, 1000}, {736, 2000}};
    for (const auto& k : alquiler) EXPECT_EQ(c(k.casilla), Moneda(k.importe)) << k.casilla;
}

// X only in individual returns; a row with only CuotaIRNRRestoMiembros is
// not empty (every amount column counts) and gives box 1910.
TEST_F(FilaDeduccionCuota, ResidentesUnionEuropea) {
    conjunta();
    // The household is set up first because the same row is tried on the joint return and on an
    // individual one. Its only quota is CuotaIRNRRestoMiembros: 0.5 x 300 = 150 in box 1910.
    const Fila x = filaDeduccion("X-Deducción residentes en la Unión Europea", 7,
                        {{"CuotaIRNRRestoMiembros", 300}, {"DedParteAutonomica", 200}});
    aplicar(x, 0);
    EXPECT_TRUE(escritas(0).empty());
    aplicar(x, 1, 0.5);
    // The exact set also shows that the 200 of DedParteAutonomica is not carried to 1915 from this
    // row, whereas the next row, which has the family quotas and the state part too, does fill
    // that box.
    EXPECT_EQ(escritas(1), std::set<int>{1910});
    EXPECT_EQ(c(1910, 1), 150);

    // Slot 2 is the spouse's individual return, so the boxes are read there; the earlier row wrote
    // in slot 1 and cannot disturb these figures.
    aplicar(filaDeduccion("X-Deducción residentes en la Unión Europea", 8,
                 {{"CuotaLiquidaUnidadFamiliar", 1000}, {"CuotaLiquidaConjunta", 800}, {"DedParteEstatal", 400},
                  {"DedParteAutonomica", 200}}),
            2);
    EXPECT_EQ(c(1909, 2), 1000);
    EXPECT_EQ(c(1911, 2), 800);
    EXPECT_EQ(c(1914, 2), 400);
    EXPECT_EQ(c(1915, 2), 200);
}

// ---------------------------------------------------------------------------
// Donations: kind, first row and rate by class; one item per kind.

TEST_F(FilaDeduccionCuota, Donativos) {
    // One donation row to apply: the letter looked up in claseDeLista, whether the donor gave in
    // earlier years, and the amount.
    struct Donativo {
        const char* clase;
        bool anteriores;
        double importe;
    };
    // One expected entry of PartidasDeduccion. Its letter is the kind of the item, not the class
    // of the row: rows of class B give kind F, those of class R give A or B, and those of class D
    // give C or D. The rate is a fraction, so 0.45 means 45 %.
    struct Partida {
        int fila;
        const char* clase;
        double tipo, importe;
    };
    // The row where each kind starts depends on class and recurrence: 1 and 10 for R with and
    // without earlier donations, 30 and 40 for D likewise, 50 for P and 60 for B. Rows of the same
    // kind add into one item, as the three R show: 100 + 200 + 300 = 600.
    struct Caso {
        std::vector<Donativo> filas;
        std::vector<Partida> partidas;
        std::vector<std::pair<int, double>> casillas;
        const char* fuente;
    } casos[] = {
        {{{"R", true, 100}, {"R", true, 200}, {"R", true, 300}}, {{1, "A", 0.45, 600}}, {{1155, 600}},
         "three R of recurring donors: one item at row 1"},
        {{{"R", true, 100}, {"R", false, 50}}, {{1, "A", 0.45, 100}, {10, "B", 0.40, 50}}, {{1155, 100}, {1156, 50}},
         "R with and without earlier donations"},
        {{{"D", false, 100}, {"B", false, 70}}, {{40, "D", 0.35, 100}, {60, "F", 0.10, 70}}, {{1539, 100}, {2769, 70}},
         "D and B"},
        {{{"D", true, 100}, {"P", false, 80}}, {{30, "C", 0.40, 100}, {50, "E", 0.20, 80}}, {{1538, 100}, {2770, 80}},
         "recurring D, and party dues"},
        {{{"P", false, 100}, {"P", false, -130}}, {{50, "E", 0.20, -30}}, {{2770, -30}},
         "a negative amount still lowers item and box"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        qlonglong n = 1;
        for (const Donativo& d : k.filas) {
            const QString clase = claseDeLista(d.clase);
            aplicar(filaDeduccion(clase.toUtf8().constData(), n++,
                         {{"ImporteGasto", d.importe}, {"DonacionesEjerAnterior", d.anteriores ? kSi : QStringLiteral("No")}}));
        }
        // Counting the occupied entries over the whole table catches an item created in a row that
        // the case does not list, for example a second item where the amounts should have been
        // added into the first.
        int ocupadas = 0;
        for (int r = 0; r < e.PartidasDeduccion.filas(); ++r)
            if (!e.PartidasDeduccion(r, 0).ClasePartida.isEmpty()) ++ocupadas;
        EXPECT_EQ(ocupadas, static_cast<int>(k.partidas.size()));
        for (const Partida& p : k.partidas) {
            const PartidaDeduccion& q = e.PartidasDeduccion(p.fila, 0);
            EXPECT_EQ(q.ClasePartida, QLatin1String(p.clase)) << p.fila;
            // The rate is compared as an amount, the same type as the field, so that both sides go
            // through the same conversion from the decimal fraction.
            EXPECT_EQ(q.PorcentajePartida, Moneda(p.tipo)) << p.fila;
            EXPECT_EQ(q.ImportePartida, Moneda(p.importe)) << p.fila;
        }
        for (const auto& [casilla, importe] : k.casillas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
    }
}

// Rows 50 to 79 taken by other kinds: a party's dues go to row 80 while it
// is free or of their kind; when another kind holds it, the code stops
// rather than mixing two kinds and rates in one item.
TEST_F(FilaDeduccionCuota, DonativoEnLaFila80) {
    // Fills the whole range that a party's dues search before row 80 with a kind that is not
    // theirs, so no entry there can be reused or taken.
    for (int r = 50; r < 80; ++r) e.PartidasDeduccion(r, 0) = {QStringLiteral("Y"), 0.3, 0, 10};
    const Fila p = filaDeduccion("P-Cuotas afiliación partidos politicos", 7, {{"ImporteGasto", 100}});
    aplicar(p);
    // The second application finds row 80 held by kind E, its own, and adds to it: 100 + 100 =
    // 200. The first one found the row free.
    aplicar(p);
    EXPECT_EQ(e.PartidasDeduccion(80, 0).ClasePartida, QStringLiteral("E"));
    EXPECT_EQ(e.PartidasDeduccion(80, 0).ImportePartida, 200);

    nuevo();
    // The bound now includes row 80, which leaves the dues no place at all.
    for (int r = 50; r <= 80; ++r) e.PartidasDeduccion(r, 0) = {QStringLiteral("Y"), 0.3, 0, 10};
    const QString m = motivo(p);
    EXPECT_TRUE(m.startsWith(QStringLiteral("La deducción sin descripción de la pantalla «Deducciones Generales de la "
                                            "Cuota»: no queda sitio para el donativo")))
        << m.toStdString();
    // The stop must come before anything is added: the entry keeps its kind and its 10, where
    // mixing would have made it 110.
    EXPECT_EQ(e.PartidasDeduccion(80, 0).ClasePartida, QStringLiteral("Y"));
    EXPECT_EQ(e.PartidasDeduccion(80, 0).ImportePartida, 10);
}

// ---------------------------------------------------------------------------
// Energy works and electric vehicles.

// O: 20 % of at most 5000; Q: 40 % of at most 7500 (additional provision 50
// of the law); 2899 the sum of both.
TEST_F(FilaDeduccionCuota, ObrasOYQ) {
    // Both rows go into the same state because box 2899 adds the results of the two classes: 6000
    // limited to 5000 gives 1000 at 20 %, and 0.5 x 7000 = 3500 gives 1400 at 40 %.
    aplicar(filaDeduccion("O-Obras de mejora (reducción demanda de calefacción/refrigeración)", 7, {{"ImporteObras", 6000}, {"SituacionClaveObras", "1-Inmueble con referencia"}}));
    aplicar(filaDeduccion("Q-Obras de mejora (consumo energia primaria no renovable)", 8, {{"ImporteObras", 7000}, {"SituacionClaveObras", "."}}), 0, 0.5);
    // The situation box takes the number that opens the list value. An unchosen "." gives 0 here
    // and the row is still calculated, unlike the situation of a charging point, where the same
    // "." stops the code.
    const struct {
        int casilla;
        double importe;
        const char* fuente;
    } casos[] = {
        {2883, 1, "situation 1"},  {2884, 7, "Contador"},     {2885, 6000, "share 1"},
        {2886, 5000, "limit"},     {2887, 1000, "20 %"},      {2888, 0, "'.' is 0"},
        {2889, 8, "Contador"},     {2890, 3500, "0.5 x 7000"}, {2891, 3500, "below 7500"},
        {2892, 1400, "40 %"},      {2899, 2400, "1000 + 1400"},
    };
    for (const auto& k : casos) EXPECT_EQ(c(k.casilla), Moneda(k.importe)) << k.casilla << " " << k.fuente;
}

// V: the per-person bases with the whole columns, halved for both spouses;
// the base of the year by the taxation of the pass (" " and "s" are neither
// joint nor individual, so neither halve nor limit).
TEST_F(FilaDeduccionCuota, ObrasResidenciales) {
    const char* kV = "V-Obras de mejora (edificios de uso predominantemente residencial)";
    conjunta();
    // An odd amount makes the halving visible in the decimals: 101 / 2 = 50.5 for each spouse. If
    // the share of 0.5 were applied on top, the per-person figure would be 25.25.
    Fila ambos = filaDeduccion(kV, 7, {{"ImporteObras", 101}, {"SituacionClaveObras", "2-Otra"}});
    ambos.poner(QStringLiteral("Perceptor2"), QStringLiteral("C-Cónyuge"));
    aplicar(ambos, 1, 0.5);
    // Applying the row to the declarant's slot alone already fills the totals of both persons,
    // since these hang from the recipients of the row and not from the slot.
    EXPECT_EQ(e.TotalesPersona[1].ImporteObrasPersona, Moneda(50.5));
    EXPECT_EQ(e.TotalesPersona[2].ImporteObrasPersona, Moneda(50.5));
    EXPECT_EQ(c(2893, 1), 2);
    EXPECT_EQ(c(2894, 1), 7);
    EXPECT_EQ(c(2895, 1), Moneda(50.5));  // 0.5 x 101
    EXPECT_EQ(c(3217, 1), 0);              // no base of an earlier year

    // nuevo() leaves ConyugeVivo false, which is what sends the row to person 1 although
    // Perceptor1 names the spouse. Without a living spouse nothing may reach person 2.
    nuevo();  // a widower: the row is the declarant's, whoever it names
    Fila viudo = filaDeduccion(kV, 7, {{"ImporteObras", 101}, {"BaseAplicada", 90}, {"ExcesoEjerAnterior", 0}});
    viudo.poner(QStringLiteral("Perceptor1"), QStringLiteral("C-Cónyuge"));
    aplicar(viudo);
    EXPECT_EQ(e.TotalesPersona[1].ImporteObrasPersona, 101);
    EXPECT_EQ(e.TotalesPersona[1].BaseObrasPersona, 90);
    EXPECT_EQ(e.TotalesPersona[2].ImporteObrasPersona, 0);
    // The 90 of BaseAplicada goes to the per-person base and no further: with an excess of 0 and
    // no TipoTributacion, the boxes of the earlier year's base stay empty.
    for (int k = 3217; k <= 3221; ++k) EXPECT_EQ(c(k), 0) << k;

    // Separates three things that can differ: the household, the taxation stored in the row and
    // the mode of the pass. The mark, 3218 or 3219, follows the stored taxation; halving and limit
    // follow the pass. In the joint pass 8000 / 2 = 4000, and in an individual one the 8000 is cut
    // to 5000.
    struct Caso {
        bool matrimonio;
        const char* tributacion;
        const char* modalidad;
        double base;
        int marca;
        const char* fuente;
    } casos[] = {
        {false, "I-Individual", "I", 5000, 3218, "8000 limited to 5000 in an individual pass"},
        {false, "I-Individual", " ", 8000, 3218, "a blank mode does not limit"},
        {false, "I-Individual", "s", 8000, 3218, "nor does 's'"},
        {true, "C-Conjunta", "C", 4000, 3219, "both spouses of one joint return: half of 8000"},
        {true, "C-Conjunta", "I", 5000, 3219, "no halving outside a joint pass, and the limit"},
        {true, "C-Conjunta", "s", 8000, 3219, "neither"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        // conjunta() has to come after nuevo(), which resets the state to a declarant without
        // spouse.
        if (k.matrimonio) conjunta();
        aplicar(filaDeduccion(kV, 7, {{"BaseAplicada", 8000}, {"ExcesoEjerAnterior", 100}, {"TipoTributacion", k.tributacion},
                             {"MismosConyugesConjunta", k.matrimonio ? kSi : QString()}}),
                0, 1, k.modalidad);
        EXPECT_EQ(c(3217), Moneda(k.base));
        EXPECT_EQ(c(k.marca), 1);
        // Exactly one of the two marks may be set, so the other one is checked to be empty.
        EXPECT_EQ(c(k.marca == 3218 ? 3219 : 3218), 0);
        EXPECT_EQ(c(3220), 0);
        EXPECT_EQ(c(3221), 100);
    }
}

// F: category and type; only a car has a type (a motorcycle's type is not
// read at all). G: the first row and the latest later one.
TEST_F(FilaDeduccionCuota, Vehiculos) {
    // The expected boxes hold the number that opens each list value, so "1-Turismos" gives 1. For
    // the motorcycle an empty type and a filled one must both give 0 in 3311; the same empty type
    // in a car stops the code.
    struct Caso {
        const char* categoria;
        const char* tipo;
        int casilla3310, casilla3311;
    } casos[] = {
        {"4-Motocicletas", "1-Vehículos eléctricos", 4, 0},
        {"4-Motocicletas", "", 4, 0},
        {"1-Turismos", "3-Vehículos híbridos enchufables", 1, 3},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.categoria);
        nuevo();
        // With a share of 0.5 the price gives 10000 and the expenses 250, and 3303 adds them:
        // 10250. The subsidies, 2250, and the payment on account, 500, have boxes of their own and
        // are not taken off 3303.
        aplicar(filaDeduccion("F-Adquisición de vehículos eléctricos enchufables", 7,
                     {{"CategoriaVehiculo", QString::fromUtf8(k.categoria)}, {"TipoVehiculo", QString::fromUtf8(k.tipo)},
                      {"PrecioVentaVehiculo", 20000}, {"GastosVehiculo", 500}, {"SubvencionesVehiculo", 4500},
                      {"EntregaCuentaVehiculo", 1000}}),
                0, 0.5);
        EXPECT_EQ(c(3310), k.casilla3310);
        EXPECT_EQ(c(3311), k.casilla3311);
        EXPECT_EQ(c(3304), 10000);
        EXPECT_EQ(c(3305), 250);
        EXPECT_EQ(c(3303), 10250);
        EXPECT_EQ(c(3306), 2250);
        EXPECT_EQ(c(3307), 500);
        EXPECT_EQ(c(2697), 7);
    }

    // Rows 31, 32 and 33 go into one state. The first keeps its group; the third replaces the
    // second in the other one, so 3318 ends at 300, not at the 500 that adding both would give.
    nuevo();
    for (int i = 1; i <= 3; ++i)
        aplicar(filaDeduccion("G-Instalación de puntos de recarga de vehículos eléctricos", 30 + i,
                     {{"SituacionClaveRecarga", QStringLiteral("%1-Situación").arg(i)},
                      {"ImporteSatisfechoRecarga", 100.0 * i}, {"SubvencionesRecarga", 10.0 * i}}));
    const struct {
        int casilla;
        double importe;
    } recarga[] = {{3312, 1}, {3313, 100}, {3314, 10}, {2698, 31}, {3317, 3}, {3318, 300}, {3319, 30}, {3320, 33}};
    for (const auto& k : recarga) EXPECT_EQ(c(k.casilla), Moneda(k.importe)) << k.casilla;
}

// ---------------------------------------------------------------------------
// Canary reserve and double taxation.

TEST_F(FilaDeduccionCuota, ReservaCanarias) {
    const char* kK = "K-Reserva para Inversiones en Canarias";
    // Each amount column has a different value, so a figure that reaches the wrong box shows up.
    // The year of the investment chooses the set of boxes, and the year of the allocation is
    // itself written to a box.
    auto reserva = [&](int contador, const QVariant& ejercicio, double dotacion, int anoDotacion, double coeficiente) {
        aplicar(filaDeduccion(kK, contador,
                     {{"EjercicioInversion", ejercicio}, {"EjercicioDotacionCanarias", anio(anoDotacion)},
                      {"DotacionReservaCan", dotacion}, {"Inver1ReservaCan", 200}, {"Inver2ReservaCan", 300},
                      {"PendienteReservaCan", 400}, {"RdtosNetosReservaCan", 50}, {"InverAntici1ReservaCan", 60},
                      {"InverAntici2ReservaCan", 70}}),
                0, coeficiente);
    };
    // A row without investment year must give the same boxes as one of 2024. With a share of 0.5
    // the amounts are halved, 1000 to 500 and 50 to 25, but the allocation year stays 2023, since
    // it is not an amount.
    for (const QVariant& ejercicio : {anio(2024), QVariant()}) {
        nuevo();
        reserva(7, ejercicio, 1000, 2023, 0.5);
        const struct {
            int casilla;
            double importe;
        } casos[] = {{1773, 500}, {1771, 100}, {1770, 150}, {1769, 200}, {1615, 25}, {1772, 2023}, {1376, 30}, {1377, 35}};
        for (const auto& k : casos) EXPECT_EQ(c(k.casilla), Moneda(k.importe)) << k.casilla;
    }

    // The boxes of this year add both rows: 1000 + 2000 = 3000, 200 + 200 = 400, 300 + 300 = 600
    // and 400 + 400 = 800. The allocation year is not added: 2022 replaces 2021.
    nuevo();  // two rows of 2022: sums, the latest year; no net-yield box
    reserva(7, anio(2022), 1000, 2021, 1);
    reserva(8, anio(2022), 2000, 2022, 1);
    EXPECT_EQ(c(1398), 3000);
    EXPECT_EQ(c(1399), 400);
    EXPECT_EQ(c(1404), 600);
    EXPECT_EQ(c(1378), 800);
    EXPECT_EQ(c(1775), 2022);
    EXPECT_EQ(c(1615), 0);
    // The box that takes the allocation of a 2024 row must stay empty, or the amount would be
    // counted under two years.
    EXPECT_EQ(c(1773), 0);
}

TEST_F(FilaDeduccionCuota, DobleImposicion) {
    const char* kT = "T-Doble imposición internacional";
    // The yields are 4 and 8 times the foreign amounts, so the expected figures tell the general
    // base from the savings base: 500 gives 2000 and 100 gives 800.
    auto doble = [&](int contador, double general, const char* tipoGeneral, double ahorro, const char* tipoAhorro) {
        aplicar(filaDeduccion(kT, contador,
                     {{"ImporteExtranjeroGeneral", general}, {"RendimientoGeneral", general * 4},
                      {"TipoBaseGeneral", tipoGeneral}, {"ImporteExtranjeroAhorro", ahorro},
                      {"RendimientoAhorro", ahorro * 8}, {"TipoBaseAhorro", tipoAhorro}}));
    };
    // One row carries both bases. The general part is placed first and takes the first group, so
    // the savings part has to go to the second one.
    doble(7, 500, "T-Trabajo", 100, "M-Mobiliario");
    EXPECT_EQ(c(2064), 500);
    EXPECT_EQ(c(2065), 2000);
    EXPECT_EQ(c(3036), 100);  // finds 2064 filled
    EXPECT_EQ(c(3034), 800);
    EXPECT_EQ(c(2066), 0);

    nuevo();
    // A base with amount 0 is skipped, and its empty type is no error; the savings part then takes
    // the first group in 2066 and 2067.
    doble(7, 0, "", 100, "G-Ganancias pat.");
    // The first group counts as taken even though the savings base filled it, so this general
    // amount goes to 3033 and leaves 2064 at 0. The next row puts 50 and 200 over its 300 and
    // 1200.
    doble(8, 300, "O-Otros rendimientos", 0, "");
    doble(9, 50, "O-Otros rendimientos", 0, "");  // overwrites the second group
    EXPECT_EQ(c(2066), 100);
    EXPECT_EQ(c(2067), 800);
    EXPECT_EQ(c(2064), 0);
    EXPECT_EQ(c(3033), 50);
    EXPECT_EQ(c(3032), 200);
}

// ---------------------------------------------------------------------------
// Transitional dwelling.

// The box by the purchase date (20-1-2006 the first late day) and the
// disability; 808 from 30-7-2011, 810 from 1-1-2011; 506 only with a date.
TEST_F(FilaDeduccionCuota, ViviendaPorFechaDeCompra) {
    // fecha is a QVariant because the date may come as a QDate, as text with the year first, as
    // text with the day first, or not at all. A missing date is treated as an early purchase: box
    // 828, or 155 with disability.
    struct Caso {
        QVariant fecha;
        bool discapacitado;
        int casilla;
        bool c506, c808, c810;
    } casos[] = {
        {QVariant(), false, 828, false, false, false},
        {QStringLiteral("2006-01-20"), false, 829, true, false, false},
        {QStringLiteral("20-01-2006"), false, 829, true, false, false},
        {QStringLiteral("2006-01-19"), false, 828, true, false, false},
        {QDate(2006, 1, 19), false, 828, true, false, false},
        {QStringLiteral("2011-03-15"), false, 829, true, false, true},
        {QStringLiteral("2011-07-30"), false, 829, true, true, true},
        {QVariant(), true, 155, false, false, false},
        {QStringLiteral("2006-01-20"), true, 156, true, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fecha.toString().toStdString() + (k.discapacitado ? " discapacitado" : ""));
        // The marks 808 and 810 and the counter in 506 would outlive a case, so each one needs a
        // fresh state.
        nuevo();
        aplicar(filaDeduccion("E-Vivienda habitual", 7,
                     {{"FechaCompra", k.fecha}, {"Capital", 1000}, {"Intereses", 500},
                      {"IdentificacionPrestamo", "Préstamo 1"},
                      {"ContribuyenteMinusvalido", k.discapacitado ? kSi : QStringLiteral("No")}}));
        // Capital and interest are added, 1000 + 500, and the whole sum goes into a single box.
        EXPECT_EQ(c(k.casilla), 1500);
        // The four boxes exclude each other: an amount in two of them would be deducted twice.
        for (int otra : {828, 829, 155, 156}) {
            if (otra != k.casilla) {
                EXPECT_EQ(c(otra), 0) << otra;
            }
        }
        // 506 holds the counter of the row, 7, and not a mark, while 808 and 810 are marks of
        // value 1. The purchase of 15-3-2011 lies between the two limits, so it sets 810 but not
        // 808.
        EXPECT_EQ(c(506), k.c506 ? 7 : 0);
        EXPECT_EQ(c(808), k.c808 ? 1 : 0);
        EXPECT_EQ(c(810), k.c810 ? 1 : 0);
        EXPECT_EQ(c(1148), 100);  // a loan without a percentage: all of it
    }
}

// The loan percentage; W's boxes, its date never looked at; the marks of
// whose dwelling it is.
TEST_F(FilaDeduccionCuota, ViviendaPrestamoRehabilitacionYMarcas) {
    // The order of the three rows matters. A loan without percentage puts 100 when there is none
    // yet, the typed 60 replaces it, and a later loan without percentage must leave the 60 as it
    // is.
    aplicar(filaDeduccion("E-Vivienda habitual", 7, {{"Capital", 100}, {"IdentificacionPrestamo", "P"}}));
    EXPECT_EQ(c(1148), 100);
    aplicar(filaDeduccion("E-Vivienda habitual", 8, {{"Capital", 100}, {"PorcentajePrestamo", 60}}));
    EXPECT_EQ(c(1148), 60);
    aplicar(filaDeduccion("E-Vivienda habitual", 9, {{"Capital", 100}, {"IdentificacionPrestamo", "P"}}));
    EXPECT_EQ(c(1148), 60);

    nuevo();
    // The same text in a row of class E would stop the code as an invalid date, so a normal result
    // here proves that class W does not read the column.
    aplicar(filaDeduccion("W-Rehabilitación/Ampliación viv.habitual", 7,
                 {{"ImporteRehabilitacion", 800}, {"FechaCompra", "no es fecha"}}));
    EXPECT_EQ(escritas(), (std::set<int>{493, 1169}));
    EXPECT_EQ(c(493), 800);
    EXPECT_EQ(c(1169), 7);
    // With disability the amount goes to 156 and the counter to 1168, in place of 493 and 1169.
    // The state is not renewed, so those two still hold the figures of the previous row.
    aplicar(filaDeduccion("W-Rehabilitación/Ampliación viv.habitual", 8,
                 {{"ImporteRehabilitacion", 200}, {"ContribuyenteMinusvalido", kSi}, {"FechaIniRehabilitacion", "2020-01-01"}}));
    EXPECT_EQ(c(156), 200);
    EXPECT_EQ(c(1168), 8);

    conjunta();
    // The row names both spouses, and in the joint return both are members, so both marks are set.
    Fila ambos = filaDeduccion("E-Vivienda habitual", 7, {{"Capital", 100}});
    ambos.poner(QStringLiteral("Perceptor2"), QStringLiteral("C-Cónyuge"));
    aplicar(ambos, 0);
    EXPECT_EQ(e.ViviendaHabitual.Declarante, 1);
    EXPECT_EQ(e.ViviendaHabitual.Conyuge, 1);
    // Without a fresh state the spouse's mark from the joint return would still be 1 and the check
    // for 0 below would fail.
    nuevo();
    conjunta();
    // In the declarant's own return the same row marks the declarant alone, although it names the
    // spouse as well.
    aplicar(ambos, 1, 0.5);
    EXPECT_EQ(e.ViviendaHabitual.Declarante, 1);
    EXPECT_EQ(e.ViviendaHabitual.Conyuge, 0);
}

// A row that cannot be calculated stops the code, naming the row as the
// screen shows it (these have no description), the field by its caption,
// group and screen, and what to do.
TEST_F(FilaDeduccionCuota, FilasQueDetienenElCodigo) {
    // The expected messages are put together from these pieces in a fixed order: the row, the
    // caption of the field, its group, the screen, what is wrong and what to do.
    const QString deduccion = QStringLiteral("En la deducción sin descripción, ");
    const QString pantalla = QStringLiteral(" de la pantalla «Deducciones Generales de la Cuota»");
    const QString vehiculo = QStringLiteral(" del grupo «Adquisición de vehículos enchufables y de pila de combustible»");
    const QString elija = QStringLiteral(": elija uno en esa pantalla.");
    // Each row fails in one field and has an amount, so that it is not dropped as empty before the
    // check. "31-02-2006" has an accepted form but names a day that does not exist, and "Turismos"
    // lacks the number that opens the list value.
    struct Caso {
        Fila fila;
        QString motivo;
    } casos[] = {
        {filaDeduccion("E-Vivienda habitual", 7, {{"Capital", 100}, {"FechaCompra", "31-02-2006"}}),
         deduccion + "«Fecha de compra» del grupo «Inversión vivienda habitual»" + pantalla +
             " tiene «31-02-2006», que no es una fecha: escriba la fecha de nuevo en esa pantalla."},
        {filaDeduccion("F-Adquisición de vehículos eléctricos enchufables", 8,
              {{"PrecioVentaVehiculo", 100}, {"CategoriaVehiculo", "Turismos"}}),
         deduccion + "«Datos del vehículo - Categoría»" + vehiculo + pantalla +
             " tiene «Turismos», que no es ninguno de los valores de su lista" + elija},
        {filaDeduccion("F-Adquisición de vehículos eléctricos enchufables", 9,
              {{"PrecioVentaVehiculo", 100}, {"CategoriaVehiculo", "1-Turismos"}}),
         deduccion + "«Datos del vehículo - Tipo»" + vehiculo + pantalla + " está vacío" + elija},
        {filaDeduccion("G-Instalación de puntos de recarga de vehículos eléctricos", 10, {{"ImporteSatisfechoRecarga", 100}, {"SituacionClaveRecarga", "."}}),
         deduccion + "«Datos del inmueble - Situación» del grupo «Instalación de puntos de recarga de vehículos "
                     "eléctricos»" + pantalla + " está vacío" + elija},
        {filaDeduccion("A-Bienes Int. Cultural", 11, {{"ImporteGasto", "mil"}}),
         deduccion + "«Importe» del grupo «Deducción»" + pantalla +
             " tiene «mil», que no es un importe: escriba el importe de nuevo en esa pantalla."},
    };
    for (const Caso& k : casos) {
        nuevo();
        // Both sides are turned into std::string so that a mismatch prints as readable text.
        EXPECT_EQ(motivo(k.fila).toStdString(), k.motivo.toStdString());
    }
}

// ---------------------------------------------------------------------------
// Business investments.

TEST_F(FilaDeduccionCuota, InversionesEmpresariales) {
    // Besides the input columns, each case gives the list row, the box and quota limit stored in
    // the item, and then d, the pending deduction, a, the amount asked for, and the expected 1384.
    // A percentage of 0 means none typed, so the rate of the key applies.
    struct Caso {
        const char* clase;
        const char* tipo;
        QVariant ejercicio;
        double inversion, porcentaje, deduccion, aplicada, coeficiente;
        int fila, casilla;
        // The share scales both figures before they are compared: 4000 and 5000 at 0.5 give 2000
        // and 2500, and the second is cut to 2000. An investment of the year gives the same figure
        // twice, 10000 x 25 % = 2500. In these cases 1384 takes IT of the years tried, but PC of
        // 2024 alone.
        double limite, d, a, c1384;
        const char* fuente;
    } casos[] = {
        {"N", "AF-Activos Fijos Canarias", anio(2024), 10000, 0, 0, 0, 1, 55, 1354, 0.5, 2500, 2500, 0, "25 % of 10000"},
        {"N", "AF-Activos Fijos Canarias", anio(2024), 10000, 30, 0, 0, 1, 55, 1354, 0.5, 3000, 3000, 0, "typed 30 %"},
        {"N", "AF-Activos Fijos Canarias", QVariant(), 10000, 0, 0, 0, 1, 55, 1354, 0.5, 2500, 2500, 0, "no year: 2024"},
        {"N", "AF-Activos Fijos Canarias", anio(2016), 0, 0, 4000, 1000, 1, 0, 453, 0.7, 4000, 1000, 0,
         "an earlier year's deduction only"},
        {"N", "AF-Activos Fijos Canarias", anio(2016), 0, 0, 4000, 5000, 0.5, 0, 453, 0.7, 2000, 2000, 0,
         "halves, the applicable never above the deduction"},
        {"N", "IT-Innovación Tecnológica", anio(2019), 0, 0, 900, 900, 1, 1, 471, 0.6, 900, 900, 900, "IT of 2019"},
        {"N", "IB-Inversión en beneficios", anio(2024), 1000, 10, 0, 0, 1, 0, 468, 0.6, 100, 100, 0, "any other key"},
        {"M", "IT-Innovación Tecnológica", anio(2024), 10000, 0, 0, 0, 1, 5, 872, 0.25, 2500, 2500, 2500, "IT 25 %"},
        {"M", "IT-Innovación Tecnológica", anio(2021), 0, 0, 800, 800, 1, 0, 839, 0.25, 800, 800, 800, "IT of 2021"},
        {"M", "PC-Producciones Cinematograficas", anio(2021), 0, 0, 800, 800, 1, 0, 839, 0.25, 800, 800, 0,
         "PC of 2021 not in 1384"},
        {"M", "PC-Producciones Cinematograficas", anio(2024), 1000, 0, 0, 0, 1, 45, 875, 0.25, 1000, 1000, 1000,
         "PC rate 1"},
        {"M", "AF-Activos Fijos Canarias", anio(2024), 1000, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, "no line of class M"},
        {"M", "AF-Activos Fijos Canarias", anio(2024), 1000, 20, 0, 0, 1, 0, 0, 0, 200, 200, 0, "unless typed"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        const QString clase = claseDeLista(k.clase);
        aplicar(filaDeduccion(clase.toUtf8().constData(), 7,
                     {{"TipoInversion", k.tipo}, {"EjercicioInversion", k.ejercicio}, {"ImporteInversion", k.inversion},
                      {"PorcentajeDeduccion", k.porcentaje}, {"ImporteDeduccion", k.deduccion},
                      {"DeduccionAplicada", k.aplicada}}),
                0, k.coeficiente);
        // Reading the item at the expected row also checks the place: had it gone elsewhere, the
        // key here would be empty. The key is the first two letters of the list value.
        const InversionEmpresarial& i = e.ListaInversionesEmpresariales(k.fila, 0);
        EXPECT_EQ(i.Clave, QString::fromLatin1(k.tipo).left(2));
        EXPECT_EQ(i.Titular.letra(), QStringLiteral("D"));
        EXPECT_EQ(i.Ejercicio, k.ejercicio.isNull() ? 2024 : k.ejercicio.toInt());
        // Casilla is the number of the box that the item belongs to, not an amount. It stays 0 for
        // a key without a line in class M, although the item is still created.
        EXPECT_EQ(i.Casilla, k.casilla);
        EXPECT_EQ(i.LimiteCuota, Moneda(k.limite));
        EXPECT_EQ(i.ImportePendiente, Moneda(k.d));
        EXPECT_EQ(i.ImporteSolicitado, Moneda(k.a));
        EXPECT_EQ(c(1384), Moneda(k.c1384));
        EXPECT_EQ(c(199), 1);
    }
}

// BC and IN go to boxes, no item; the rows searched from an item's first
// row on, past other keys' starts; the list grows by ten rows for every slot.
TEST_F(FilaDeduccionCuota, InversionesEnCasillasYFilasDeLaLista) {
    // The percentage of an IN row does not scale the amount, which reaches 1730 whole. It decides
    // the code in 2794: 1 for 10 %, and 2 for 5 % or none.
    const struct {
        const char* tipo;
        double porcentaje;
        std::vector<std::pair<int, double>> casillas;
    } casos[] = {
        {"BC-Bienes corporales Canarias", 0, {{191, 500}}},
        {"IN-Inversión elementos nuevos inm.material", 0, {{2794, 2}, {1730, 500}}},
        {"IN-Inversión elementos nuevos inm.material", 5, {{2794, 2}, {1730, 500}}},
        {"IN-Inversión elementos nuevos inm.material", 10, {{2794, 1}, {1730, 500}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        nuevo();
        aplicar(filaDeduccion("N-Inv. empresarial Canarias", 7,
                     {{"TipoInversion", k.tipo}, {"ImporteInversion", 500}, {"PorcentajeDeduccion", k.porcentaje}}));
        std::set<int> esperadas;
        for (const auto& [casilla, importe] : k.casillas) {
            EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
            esperadas.insert(casilla);
        }
        // The exact set also leaves out box 199, which the cases that create an item do set to 1.
        EXPECT_EQ(escritas(), esperadas);
        for (int r = 0; r < e.ListaInversionesEmpresariales.filas(); ++r)
            EXPECT_TRUE(e.ListaInversionesEmpresariales(r, 0).Clave.isEmpty()) << r;
    }

    nuevo();
    // IT of 2019 starts at row 1. Equal investments are not added together as donations are: each
    // application takes the next free row, so nine of them fill rows 1 to 9.
    const Fila it2019 = filaDeduccion("N-Inv. empresarial Canarias", 7,
                             {{"TipoInversion", "IT-Innovación Tecnológica"}, {"EjercicioInversion", anio(2019)},
                              {"ImporteDeduccion", 100}});
    for (int i = 0; i < 9; ++i) aplicar(it2019);
    aplicar(it2019);  // the tenth: row 10, where PC2019 starts
    EXPECT_EQ(e.ListaInversionesEmpresariales(10, 0).Clave, QStringLiteral("IT"));

    nuevo();
    // The rows used below, 80 as the last and 81 as the first new one, rest on this size, so the
    // test stops here if it differs.
    ASSERT_EQ(e.ListaInversionesEmpresariales.filas(), 81);
    // A mark in another slot, to see that growing the list keeps what the other returns already
    // hold.
    e.ListaInversionesEmpresariales(5, 1).Clave = QStringLiteral("PC");
    // Fills every row of slot 0, so the search that starts at row 0 for AF of 2016 runs off the
    // end and has to enlarge the list.
    for (int r = 0; r <= 80; ++r) e.ListaInversionesEmpresariales(r, 0).Clave = QStringLiteral("XX");
    aplicar(filaDeduccion("N-Inv. empresarial Canarias", 7,
                 {{"TipoInversion", "AF-Activos Fijos Canarias"}, {"EjercicioInversion", anio(2016)},
                  {"ImporteDeduccion", 100}}));
    // 81 + 10 = 91 rows, and the new item takes the first of the added ones. The two last checks
    // make sure that the existing rows were neither moved nor cleared.
    EXPECT_EQ(e.ListaInversionesEmpresariales.filas(), 91);
    EXPECT_EQ(e.ListaInversionesEmpresariales(81, 0).Clave, QStringLiteral("AF"));
    EXPECT_EQ(e.ListaInversionesEmpresariales(5, 1).Clave, QStringLiteral("PC"));
    EXPECT_EQ(e.ListaInversionesEmpresariales(80, 0).Clave, QStringLiteral("XX"));
}
