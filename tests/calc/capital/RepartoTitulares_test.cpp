// The holder split and the balance list of the capital rows. Expected values
// from the edge cases of the holder-split rules, worked by hand.
#include "calc/capital/RepartoTitulares.h"

#include "calc/capital/FilaCapitalInt.h"

#include "CapitalPrueba.h"

#include <optional>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;

using RepartoTitulares = CapitalPrueba;

namespace {
// A holder as the row's column gives it ("." nobody).
PersonaFila titular(const char* columna) { return capital::titularDeTexto(QString::fromLatin1(columna)); }
}  // namespace

// A holder column reads as its first character, blanks around it ignored;
// blank and "." are nobody. Any other mark is kept as read: only "D", "C"
// and a digit name a person.
TEST(TitularesFila, LaColumnaDeTitularYElPar) {
    const struct {
        const char* columna;
        std::optional<Persona> persona;
        const char* letra;
    } columnas[] = {
        {" D-Declarante ", Persona::Declarante, "D"}, {"C-Cónyuge", Persona::Conyuge, "C"},
        {"9-Otro", Persona::Miembro, "9"},          {"10", Persona::Miembro, "1"},
        {".", std::nullopt, ""},                    {".D", std::nullopt, ""},
        {"", std::nullopt, ""},                     {"   ", std::nullopt, ""},
        {"d", std::nullopt, "d"},                   {"X-Otro", std::nullopt, "X"},
    };
    for (const auto& k : columnas) {
        const PersonaFila p = titular(k.columna);
        EXPECT_EQ(p.persona(), k.persona) << k.columna;
        EXPECT_EQ(p.letra(), QString::fromLatin1(k.letra)) << k.columna;
    }

    // The pair: both spouses in either order or nobody at all is the couple;
    // one spouse beside nobody, in either column, that spouse alone.
    using Par = capital::Titulares::Par;
    const struct {
        const char* primero;
        const char* segundo;
        Par par;
    } pares[] = {
        {"D", "C", Par::Ambos},      {"C", "D", Par::Ambos},      {".", "", Par::Ambos},
        {"D", ".", Par::Declarante}, {".", "D", Par::Declarante}, {".", "C", Par::Conyuge},
        {"C", " ", Par::Conyuge},    {"D", "D", Par::Otro},       {"C", "C", Par::Otro},
        {"D", "1", Par::Otro},       {"1", ".", Par::Otro},       {"d", ".", Par::Otro},
    };
    for (const auto& k : pares)
        EXPECT_EQ((capital::Titulares{titular(k.primero), titular(k.segundo)}.par()), k.par)
            << k.primero << "|" << k.segundo;
}

TEST_F(RepartoTitulares, CadaTitularRecibeSuParteEnSuPosicionDeMiembro) {
    struct Caso {
        const char* letra1;
        const char* letra2;
        int slot;            // 0 joint return, 2 the spouse's
        int conyugeVivo;
        double neto, reduccion;
        // Member positions 1 and 2 of the slot afterwards, with their net and reduction.
        const char* miembro1;
        double neto1, reduccion1;
        const char* miembro2;
        double neto2, reduccion2;
        const char* fuente;
    } casos[] = {
        {"D", "C", 0, -1, 100.01, 20.03, "D", 50.01, 10.02, "C", 50.00, 10.01,
         "two holders: the first's half rounded (50.005 -> 50.01, 10.015 -> 10.02), the second's the rest"},
        {"D", "C", 2, -1, 100.01, 20.03, "C", 100.01, 20.03, "", 0, 0,
         "the spouse's own return takes the whole row whatever its holders"},
        {".", ".", 0, 0, 300, 0, "D", 300, 0, "C", 0, 0, "nobody, no living spouse: all to the declarant"},
        {".", ".", 0, -1, 300, 0, "D", 150, 0, "C", 150, 0, "nobody, a living spouse: halved between both"},
        {".", "C", 0, -1, 80, 0, "D", 0, 0, "C", 80, 0, "a second holder alone moves to the first place"},
        {"2", ".", 0, -1, 70, 0, "D", 0, 0, "C", 0, 0, "member 2 is not among positions 1 and 2 (see below)"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conjunta();
        e.Contexto.ConyugeVivo = k.conyugeVivo;
        Moneda neto(k.neto), reduccion(k.reduccion);
        PersonaFila l1 = titular(k.letra1), l2 = titular(k.letra2);
        RepartirTitulares(e, k.slot, neto, reduccion, l1, l2, QStringLiteral("M"), neto, Fila(), QStringLiteral("Capital Mobiliario"));
        EXPECT_EQ(e.MiembrosDeclaracion(1, k.slot).letra(), QLatin1String(k.miembro1));
        EXPECT_EQ(e.MiembrosDeclaracion(2, k.slot).letra(), QLatin1String(k.miembro2));
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, k.slot), Moneda(k.neto1));
        EXPECT_EQ(e.ReduccionMiembro()(1, k.slot), Moneda(k.reduccion1));
        EXPECT_EQ(e.RendimientoNetoMiembro()(2, k.slot), Moneda(k.neto2));
        EXPECT_EQ(e.ReduccionMiembro()(2, k.slot), Moneda(k.reduccion2));
        // The movable-capital worker hands the net as third amount too: the
        // other income gets each holder's part.
        EXPECT_EQ(e.OtrasRentasMiembro(1, k.slot), Moneda(k.neto1));
        EXPECT_EQ(e.OtrasRentasMiembro(2, k.slot), Moneda(k.neto2));
    }
    // The family member of the last case became a member of the return in
    // the first empty position.
    EXPECT_EQ(e.MiembrosDeclaracion(3, 0), PersonaFila::miembro(2));
    EXPECT_EQ(e.RendimientoNetoMiembro()(3, 0), Moneda(70));
}

// The capital workers' tables are the liquidation's tables of other income:
// what the split adds is what the 6500 test of the employment reduction reads.
TEST_F(RepartoTitulares, LasTablasSonLasDeLasOtrasRentasDeLaLiquidacion) {
    Moneda neto(6500), reduccion(10);
    PersonaFila l1 = PersonaFila::declarante(), l2;
    RepartirTitulares(e, 0, neto, reduccion, l1, l2, QStringLiteral("M"), neto, Fila(), QStringLiteral("Capital Mobiliario"));
    EXPECT_EQ(e.RendimientoReducidoMiembro(1, 0), Moneda(6500));
    EXPECT_EQ(e.ReduccionActividadMiembro(1, 0), Moneda(10));
}

TEST_F(RepartoTitulares, SoloLosTiposIMyGLlevanOtrasRentas) {
    for (const char* tipo : {"I", "M", "G", "A", "X"}) {
        SCOPED_TRACE(tipo);
        nuevo();
        Moneda neto(100), reduccion, tercero(40);
        PersonaFila l1 = PersonaFila::declarante(), l2;
        RepartirTitulares(e, 0, neto, reduccion, l1, l2, QString::fromLatin1(tipo), tercero, Fila(),
                          QStringLiteral("Capital Mobiliario"));
        const bool lleva = QByteArray("IMG").contains(tipo);
        // A third amount of its own is added undivided.
        EXPECT_EQ(e.OtrasRentasMiembro(1, 0), Moneda(lleva ? 40 : 0));
        EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(100));
    }
}

// A return whose seven member positions belong to other people cannot take
// another holder: the code stops, naming the row as its screen shows it (by
// its «Entidad»), instead of losing the part.
TEST_F(RepartoTitulares, SinPosicionLibreElCalculoSeDetiene) {
    conjunta();
    for (int m = 1; m <= 7; ++m) e.MiembrosDeclaracion(m, 0) = PersonaFila::miembro(m);
    Moneda neto(100), reduccion;
    PersonaFila l1 = PersonaFila::declarante(), l2;
    Fila fila;
    fila.poner(QStringLiteral("Entidad"), QStringLiteral("BANCO SOL"));
    try {
        RepartirTitulares(e, 0, neto, reduccion, l1, l2, QStringLiteral("M"), neto, fila,
                          QStringLiteral("Capital Mobiliario"));
        FAIL() << "no se detuvo";
    } catch (const ErrorCalculo& ex) {
        EXPECT_EQ(ex.motivo(), QStringLiteral("La declaración 0 ya tiene siete miembros y no admite al titular «D» del "
                                              "capital mobiliario de la entidad «BANCO SOL» de la pantalla "
                                              "«Rendimientos del Capital Mobiliario»."));
    }
}

TEST_F(RepartoTitulares, SaldosPorTitularYTipo) {
    const Fila f;
    AcumularSaldo(e, f, 0, Moneda(-100), QStringLiteral("M"), QStringLiteral("*"), PersonaFila::declarante());
    AcumularSaldo(e, f, 0, Moneda(-50), QStringLiteral("M"), QStringLiteral("*"), PersonaFila::declarante());
    EXPECT_EQ(e.ListaSaldos(1, 0).Importe, Moneda(-150));  // the same pair adds in one row
    EXPECT_TRUE(e.ListaSaldos(2, 0).Clave.vacia());
    // Seven more pairs: rows 2 to 7 take six, row 8 every one that finds no place.
    const char* titulares[] = {"C", "1", "2", "3", "4", "5", "6"};
    for (int i = 0; i < 7; ++i)
        AcumularSaldo(e, f, 0, Moneda(i + 1), QStringLiteral("M"), QStringLiteral("*"),
                      PersonaFila::deLetra(QString::fromLatin1(titulares[i])));
    AcumularSaldo(e, f, 0, Moneda(10), QStringLiteral("I"), QStringLiteral("*"), PersonaFila::declarante());
    EXPECT_EQ(e.ListaSaldos(7, 0).Clave.letra(), QLatin1String("5"));
    const FilaSaldo& octava = e.ListaSaldos(8, 0);
    EXPECT_EQ(octava.Importe, Moneda(7 + 10));  // member "6" and then ("D", "I")
    EXPECT_EQ(octava.Clave.letra(), QLatin1String("D"));
    EXPECT_EQ(octava.Tipo, QLatin1String("I"));
    EXPECT_EQ(octava.Marca, QLatin1String("*"));
}
