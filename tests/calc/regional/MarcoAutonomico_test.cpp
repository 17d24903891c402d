// The regional deductions framework: the per-row dispatch by the rows'
// shares, the registration of the communities, the preliminary step's common
// block and the clearing of the final stages. Expected values from the
// framework's rules (per-row dispatch, preliminary step, final-stage frame)
// and their edge cases, worked by hand.
#include "AutonomicasPrueba.h"

#include "calc/regional/Comunidades.h"
#include "calc/regional/DerechoCompartido.h"

#include <stdexcept>
#include <vector>

using namespace vex;
using namespace vex::calc;

namespace vex::calc::autonomicas {

namespace {

struct Llamada {
    int slot;
    double coeficiente;
    Comunidad comunidad;
    Modalidad modalidad;
    bool operator==(const Llamada&) const = default;
};

// Murcia registered only here, with the three blocks noting their calls.
struct Anotada {
    std::vector<Llamada> filas;
    std::vector<QString> etapas;
    Moneda trabajoFinal;
    RegistroComunidades registro() {
        return RegistroComunidades{
            BloquesComunidad(Comunidad::Murcia)
                .conFila([this](FilaAutonomica& f) {
                    filas.push_back({f.slot(), f.coeficiente(), f.comunidad(), f.modalidad()});
                    f.sumarCompartido(1450, f.importe(QStringLiteral("DonativosMurcia")));
                })
                .conPrevio([this](LiquidacionAutonomica& l) {
                    etapas.push_back(QStringLiteral("previo %1").arg(l.c(1472).d()));
                })
                .conFinal([this](LiquidacionAutonomica& l) {
                    etapas.push_back(QStringLiteral("final"));
                    trabajoFinal = l.ImporteTrabajo;
                })};
    }
};

// Every box of every slot, to tell whether a call changed any.
std::vector<Moneda> foto(const EstadoCalculo& e) {
    std::vector<Moneda> v;
    for (int s = 0; s < e.Casillas.numeroSlots(); ++s)
        for (int n = 0; n < e.Casillas.casillas(); ++n) v.push_back(e.Casillas(n, s));
    return v;
}

}  // namespace

using MarcoAutonomico = calc::prueba::AutonomicasPrueba;

// Each slot of a positive share, with its share, a copy of the code and the
// modality as the run hands it.
TEST_F(MarcoAutonomico, CadaFilaLlegaALosSlotsDeSuCuota) {
    const Modalidad m = Modalidad::SinDefinir;
    const Comunidad murcia = Comunidad::Murcia;
    struct Caso {
        bool pareja;
        const char* perceptor1;
        const char* perceptor2;
        std::vector<Llamada> esperadas;
        const char* fuente;
    } casos[] = {
        {true, "1-Hijo", ".", {{0, 1, murcia, m}}, "a member who files no return: the joint slot only"},
        {true, ".", ".", {{0, 1, murcia, m}, {1, 0.5, murcia, m}, {2, 0.5, murcia, m}},
         "no holder with a living spouse: 1 / 0.5 / 0.5"},
        {true, "D-Declarante", "C-Cónyuge", {{0, 1, murcia, m}, {1, 0.5, murcia, m}, {2, 0.5, murcia, m}},
         "both spouses"},
        {true, "C-Cónyuge", ".", {{0, 1, murcia, m}, {2, 1, murcia, m}}, "the spouse alone"},
        {false, ".", ".", {{0, 1, murcia, m}}, "no holder and no spouse: the declarant's return whole"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        e.Contexto.ComunidadCalculo = Comunidad::Murcia;
        if (k.pareja) conjunta();
        Anotada anotada;
        auto t = crearTrabajadoresAutonomicos(anotada.registro());
        t->RepartirDeduccionesAutonomicas(ctx,
                                          calc::prueba::fila({{"Contador", 4},
                                                        {"Perceptor1", QString::fromUtf8(k.perceptor1)},
                                                        {"Perceptor2", QString::fromUtf8(k.perceptor2)},
                                                        {"DonativosMurcia", 100.01}}),
                                          m);
        EXPECT_EQ(anotada.filas, k.esperadas);
        // Each slot its own share: 0.5 x 100.01 is 50.01 once rounded.
        for (const Llamada& l : k.esperadas) EXPECT_EQ(c(1450, l.slot), Moneda(l.coeficiente == 1 ? 100.01 : 50.01));
    }
}

TEST_F(MarcoAutonomico, LaModalidadLlegaTalCual) {
    e.Contexto.ComunidadCalculo = Comunidad::Murcia;
    Anotada anotada;
    crearTrabajadoresAutonomicos(anotada.registro())
        ->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila({{"Perceptor1", QStringLiteral("D-Declarante")}}),
                                         Modalidad::Conjunta);
    ASSERT_EQ(anotada.filas.size(), 1u);
    EXPECT_EQ(anotada.filas[0].modalidad, Modalidad::Conjunta);
}

// A row of Navarra (no regional deductions), or of a code that is no
// community, is handed over slot by slot and changes nothing; the row of
// Navarra is named in a warning.
TEST_F(MarcoAutonomico, UnCodigoSinBloquesNoAnadeNada) {
    for (Comunidad comunidad : {Comunidad::Navarra, Comunidad::Ninguna, ComunidadDeNumero(25)}) {
        SCOPED_TRACE(NumeroComunidad(comunidad));
        nuevo();
        conjunta();
        e.Contexto.ComunidadCalculo = comunidad;
        const std::vector<Moneda> antes = foto(e);
        trabajador->RepartirDeduccionesAutonomicas(
            ctx,
            calc::prueba::fila(
                {{"Contador", 3}, {"Perceptor1", QStringLiteral("D-Declarante")}, {"NumeroHijosAyudaAndalucia", 2}}),
            Modalidad::SinDefinir);
        EXPECT_TRUE(foto(e) == antes);
        if (comunidad == Comunidad::Navarra) {
            // The row (nothing typed names it) as the regional screen shows it.
            EXPECT_EQ(e.AvisoCalculo, QStringLiteral("ATENCIÓN - La deducción autonómica sin descripción de la pantalla "
                                                     "«Deducciones Autonómicas» es de una comunidad sin deducciones "
                                                     "autonómicas propias y no se calcula."));
        }
    }
}

// A community registered only here reaches the per-row stage, the
// preliminary step after the common block of Murcia, and the general final
// routine after the clearing, with box 190 as the work amount; the final
// routine of another community's rules does not run its block.
TEST_F(MarcoAutonomico, UnaComunidadRegistradaLlegaALasTresEtapas) {
    e.Contexto.ComunidadCalculo = Comunidad::Murcia;
    Anotada anotada;
    auto t = crearTrabajadoresAutonomicos(anotada.registro());
    t->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila({{"Perceptor1", QStringLiteral("D-Declarante")}}),
                                      Modalidad::SinDefinir);
    EXPECT_EQ(anotada.filas.size(), 1u);

    c(167) = 20000;  // 10 % = 2000, less 834 + 835 = 1500
    c(834) = 500;
    c(835) = 1000;
    t->CalcularAutonomiasPrevio(ctx, 0, Comunidad::Murcia, Modalidad::Individual);
    c(190) = 31000;
    c(708) = 100;
    t->CalcularAutonomiaAndalucia(ctx, 0, Comunidad::Murcia, 0, Modalidad::Individual);
    t->CalcularAutonomiasGeneral(ctx, 0, Comunidad::Murcia, 0, Modalidad::Individual);
    EXPECT_EQ(anotada.etapas, (std::vector<QString>{QStringLiteral("previo 500"), QStringLiteral("final")}));
    EXPECT_EQ(anotada.trabajoFinal, Moneda(31000));
    EXPECT_EQ(c(708), Moneda(0));
}

// A block registered in the second per-row frame receives that frame: a row
// of the declarant in a couple's household reaches the joint slot and his
// own, with the holders' code as stored.
TEST_F(MarcoAutonomico, UnBloqueEnElMarcoDelSegundoTrabajador) {
    conjunta();
    e.Contexto.ComunidadCalculo = Comunidad::Valencia;
    std::vector<QString> llamadas;
    auto t = crearTrabajadoresAutonomicos(RegistroComunidades{
        BloquesComunidad(Comunidad::Valencia).conFila2([&](FilaAutonomica2& f) {
            llamadas.push_back(QStringLiteral("%1 %2").arg(f.slot()).arg(f.CodigoPerceptores()));
        })});
    t->RepartirDeduccionesAutonomicas(ctx, calc::prueba::fila({{"Perceptor1", QStringLiteral("D-Declarante")}}),
                                      Modalidad::SinDefinir);
    EXPECT_EQ(llamadas, (std::vector<QString>{QStringLiteral("0 D."), QStringLiteral("1 D.")}));
}

// The preliminary step's block of Cantabria, Murcia and La Rioja: box 1472
// is what 10 % of box 167 leaves after boxes 834 and 835, never below 0;
// Extremadura and the Comunitat Valenciana have only their own rules.
TEST_F(MarcoAutonomico, BloqueComunDelPasoPrevio) {
    struct Caso {
        Comunidad comunidad;
        double b167, b834, b835;
        double b1470, b1471, b1472;
        const char* fuente;
    } casos[] = {
        {Comunidad::Cantabria, 20000, 500, 1000, 2000, 1500, 500, "10 % of 20000 less 1500"},
        {Comunidad::Murcia, 20000, 2000, 1000, 2000, 3000, 0, "834 + 835 above 10 %: 0, not -1000"},
        {Comunidad::Rioja, 12345.67, 0, 0, 1234.57, 0, 1234.57, "10 % rounded to cents"},
        {Comunidad::Extremadura, 20000, 500, 1000, 0, 0, 0, "Extremadura: not this block"},
        {Comunidad::Valencia, 20000, 500, 1000, 0, 0, 0, "Comunitat Valenciana: not this block"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        c(167) = k.b167;
        c(834) = k.b834;
        c(835) = k.b835;
        // The block alone: Murcia's own rules clear these boxes afterwards.
        crearTrabajadoresAutonomicos(autonomicas::RegistroComunidades{})
            ->CalcularAutonomiasPrevio(ctx, 0, k.comunidad, Modalidad::Individual);
        EXPECT_EQ(c(1470), Moneda(k.b1470));
        EXPECT_EQ(c(1471), Moneda(k.b1471));
        EXPECT_EQ(c(1472), Moneda(k.b1472));
    }
}

TEST_F(MarcoAutonomico, ElRegistroRechazaUnaComunidadMalRegistrada) {
    RegistroComunidades r{BloquesComunidad(Comunidad::Andalucia)};
    EXPECT_THROW(r.registrar(BloquesComunidad(Comunidad::Andalucia)), std::logic_error);
    EXPECT_THROW(r.registrar(BloquesComunidad(ComunidadDeNumero(21))), std::logic_error);
    EXPECT_THROW(r.registrar(BloquesComunidad(Comunidad::Ninguna)), std::logic_error);
    EXPECT_THROW(
        BloquesComunidad(Comunidad::Cataluna).conFila([](FilaAutonomica&) {}).conFila2([](FilaAutonomica2&) {}),
        std::logic_error);
    EXPECT_NE(ComunidadesRegistradas().buscar(Comunidad::Andalucia), nullptr);
    EXPECT_EQ(ComunidadesRegistradas().buscar(Comunidad::Navarra), nullptr);
}

namespace {

// The boxes each community keeps from the others' final stages.
const std::vector<std::pair<Comunidad, std::vector<int>>> kPropias = {
    {Comunidad::Madrid, {1507, 1459, 1460, 1466, 1242}}, {Comunidad::IllesBalears, {1444, 1478, 1121, 1126}},
    {Comunidad::CastillaLeon, {1482, 1483, 1500, 1529, 1530}},
    {Comunidad::Valencia, {355, 1294, 1138, 1417, 1418, 734}}, {Comunidad::Murcia, {1450, 1451, 1606}},
    {Comunidad::Cantabria, {1594, 1595, 1488, 1489, 780}}, {Comunidad::Galicia, {1465, 1295, 1505, 1146}},
    {Comunidad::CastillaLaMancha, {151, 1411, 1412}}, {Comunidad::Andalucia, {427, 708, 709, 419, 1856}},
    {Comunidad::Canarias, {712, 752, 753, 714, 1576}}, {Comunidad::Extremadura, {1799, 124, 1798}},
    {Comunidad::Asturias, {1706, 651, 417}}, {Comunidad::Aragon, {2018, 710, 675}},
};
// Boxes of Cataluña and La Rioja, which no clearing touches.
const std::vector<int> kSinLimpiar = {1442, 1144, 1707, 1298, 1711, 1447};

}  // namespace

// Every final routine starts by clearing the other communities' boxes: a
// Madrid slot keeps its own and loses Cantabria's; Navarra loses all; the
// Andalusian routine of a Madrid slot only clears.
TEST_F(MarcoAutonomico, LaLimpiezaDeLasOtrasComunidades) {
    struct Caso {
        Comunidad comunidad;
        int rutina;  // 0 general, 1 Andalucía, 2 Illes Balears, 3 Aragón-Asturias-Canarias
        const char* fuente;
    } casos[] = {
        {Comunidad::Madrid, 0, "Madrid in the general routine"},
        {Comunidad::Navarra, 0, "a code without regional deductions"},
        {Comunidad::Madrid, 1, "the Andalusian routine of a Madrid slot: the clearing only"},
        {Comunidad::IllesBalears, 2, "Illes Balears"},
        {Comunidad::Canarias, 3, "Canarias"},
        {Comunidad::Cataluna, 0, "Cataluña"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        // The clearing alone: of the communities' own rules, only the
        // Andalusian ones, which box 433 tells apart.
        trabajador =
            crearTrabajadoresAutonomicos(RegistroComunidades{*ComunidadesRegistradas().buscar(Comunidad::Andalucia)});
        for (const auto& [comunidad, casillas] : kPropias)
            for (int n : casillas) c(n) = 7;
        for (int n : kSinLimpiar) c(n) = 7;
        c(433) = 1000;  // halved only by the Andalusian rules
        const Modalidad m = Modalidad::Individual;
        switch (k.rutina) {
        case 0: trabajador->CalcularAutonomiasGeneral(ctx, 0, k.comunidad, 0, m); break;
        case 1: trabajador->CalcularAutonomiaAndalucia(ctx, 0, k.comunidad, 0, m); break;
        case 2: trabajador->CalcularAutonomiaIllesBalears(ctx, 0, k.comunidad, 0, m); break;
        default: trabajador->CalcularAutonomiaAragonAsturiasCanarias(ctx, 0, k.comunidad, m); break;
        }
        for (const auto& [comunidad, casillas] : kPropias) {
            // Canarias' own rules then charge its boxes against a quota of 0.
            if (comunidad == k.comunidad && k.rutina == 3) continue;
            for (int n : casillas) EXPECT_EQ(c(n), Moneda(comunidad == k.comunidad ? 7 : 0)) << n;
        }
        for (int n : kSinLimpiar) EXPECT_EQ(c(n), Moneda(7)) << n;
        EXPECT_EQ(c(433), Moneda(1000));
    }
}

TEST_F(MarcoAutonomico, LimpiarCasillasAutonomicasDejaLasNueveACero) {
    const int nueve[] = {713, 1433, 1128, 1598, 665, 1434, 1414, 1428, 1136};
    for (int n : nueve) c(n) = 5;
    c(1994) = 5;
    LimpiarCasillasAutonomicas(e, 0);
    for (int n : nueve) EXPECT_EQ(c(n), Moneda(0)) << n;
    EXPECT_EQ(c(1994), Moneda(5));
}

// The part of the year a circumstance counts for, by the date its
// deduction names: 2024 has 366 days, 182 until 30 June and 184 from 1 July
// (31 + 29 + 31 + 30 + 31 + 30 and 31 + 31 + 30 + 31 + 30 + 31); a
// declarant who dies on 30 June has a period of 182 days.
TEST_F(MarcoAutonomico, LaParteDelAnioDeUnaCircunstanciaSegunSuFecha) {
    using Fecha = RequisitosDerecho::Fecha;
    const QDate julio(2024, 7, 1), junio(2024, 6, 30), abril(2024, 4, 1);
    struct Caso {
        Fecha fecha;
        QDate desde, hasta, fin;
        double parte;
    } casos[] = {
        {Fecha::Devengo, julio, {}, {}, 1.0},            // holds on 31 December
        {Fecha::Devengo, {}, junio, {}, 0.0},            // ended before it
        {Fecha::Devengo, abril, {}, junio, 1.0},         // holds on the day of death
        {Fecha::PorDias, julio, {}, {}, 184.0 / 366},    // from 1 July
        {Fecha::PorDias, {}, junio, {}, 182.0 / 366},    // until 30 June
        {Fecha::PorDias, {}, {}, {}, 1.0},               // the whole year
        {Fecha::PorDias, QDate(2025, 1, 1), {}, {}, 0.0},  // not in the year
        {Fecha::PorDias, abril, {}, junio, 91.0 / 182},  // 30 + 31 + 30 of a period to 30 June
        {Fecha::PorMeses, {}, QDate(2024, 6, 15), {}, 6.0 / 12},  // January to June, the month of the 15th too
        {Fecha::PorMeses, julio, {}, junio, 0.0},                  // after the period
        {Fecha::PorMeses, abril, {}, junio, 3.0 / 6},             // April to June of a period to 30 June
    };
    for (const Caso& k : casos) {
        RequisitosDerecho r;
        r.fecha = k.fecha;
        e.Contexto.FinPeriodoDeclarante = k.fin;
        EXPECT_DOUBLE_EQ(ParteDelAnio(e, r, k.desde, k.hasta), k.parte) << k.desde.toString().toStdString() << " " << k.hasta.toString().toStdString();
    }
}

}  // namespace vex::calc::autonomicas
