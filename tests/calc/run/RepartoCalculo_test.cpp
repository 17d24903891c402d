#include "calc/run/CalculoRentas.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using namespace vex::calc;

namespace {

// Records the calls the dispatchers make.
struct CapitalEspia : TrabajadoresCapital {
    struct Llamada {
        int slot;
        double coeficiente;
        QString titular;
    };
    std::vector<Llamada> llamadas;
    void CalculoCapitalMobiliario(ContextoCalculo&, int& slot, double k, const Fila&, int, int,
                                  const QString& titular) override {
        llamadas.push_back({slot, k, titular});
    }
    void CalculoGananciasPatrimoniales(ContextoCalculo&, const Fila&, int& slot, double k, Moneda& dt9, Moneda&, int,
                                       const QString& titular, const QString&, const QString&) override {
        llamadas.push_back({slot, k, titular});
        dt9 = dt9 - 1000;  // the worker uses part of the limit it is handed
    }
};

struct Hogar {
    EstadoCalculo e;
    std::shared_ptr<CapitalEspia> capital = std::make_shared<CapitalEspia>();
    std::unique_ptr<ContextoCalculo> ctx;
    // Joint return, declarant's, spouse's; `miembros` more returns of members.
    explicit Hogar(std::initializer_list<const char*> miembros = {}) {
        Trabajadores t;
        t.capital = capital;
        ctx = std::make_unique<ContextoCalculo>(e, BasesCalculo{}, t);
        const char* personas[] = {" ", "D", "C"};
        for (int s = 0; s < 3; ++s) {
            e.ClasesDeclaracion[s] = s == 0 ? QStringLiteral("C") : QStringLiteral("S");
            e.PersonasDeclaracion[s] = QString::fromLatin1(personas[s]);
        }
        int s = 3;
        for (const char* m : miembros) {
            e.ClasesDeclaracion[s] = QStringLiteral("S");
            e.PersonasDeclaracion[s++] = QString::fromLatin1(m);
        }
        e.Contexto.ConyugeVivo = -1;
        e.iniciarLimites();
    }
};

Fila fila(const char* p1, const char* p2, double participacion = 0, const char* nif = "") {
    Fila f;
    f.poner(QStringLiteral("Perceptor1"), QString::fromLatin1(p1));
    f.poner(QStringLiteral("Perceptor2"), QString::fromLatin1(p2));
    f.poner(QStringLiteral("PorcentajeParticipacion"), QVariant::fromValue(Moneda(participacion)));
    f.poner(QStringLiteral("NIF"), QString::fromLatin1(nif));
    return f;
}

}  // namespace

TEST(RepartirCapitalMobiliario, DetalleDeLaConjuntaEnLasColumnasAuxiliares) {
    {
        // A member 3 row of the joint return goes to scratch slot 6, holder "6".
        Hogar h;
        int detalle = 0;
        RepartirCapitalMobiliario(*h.ctx, fila("3", "."), QStringLiteral("X"), QStringLiteral("C"), detalle);
        ASSERT_EQ(h.capital->llamadas.size(), 1u);
        EXPECT_EQ(h.capital->llamadas[0].slot, 6);
        EXPECT_EQ(h.capital->llamadas[0].titular, QStringLiteral("6"));
        EXPECT_EQ(detalle, 6);
    }
    {
        // An entity row of the spouse stays in slot 0 itself, then the spouse's own slot.
        Hogar h;
        int detalle = 0;
        RepartirCapitalMobiliario(*h.ctx, fila("C", ".", 40, "B12345678"), QStringLiteral("X"), QStringLiteral("C"), detalle);
        ASSERT_EQ(h.capital->llamadas.size(), 2u);
        EXPECT_EQ(h.capital->llamadas[0].slot, 0);
        EXPECT_EQ(h.capital->llamadas[1].slot, 2);
        EXPECT_EQ(detalle, 0);
    }
    {
        // No holder with a living spouse: halves to slot 0 and the spouse's column.
        Hogar h;
        int detalle = 0;
        RepartirCapitalMobiliario(*h.ctx, fila(".", "."), QStringLiteral("X"), QStringLiteral(" "), detalle);
        ASSERT_GE(h.capital->llamadas.size(), 2u);
        EXPECT_EQ(h.capital->llamadas[0].slot, 0);
        EXPECT_DOUBLE_EQ(h.capital->llamadas[0].coeficiente, 0.5);
        EXPECT_EQ(h.capital->llamadas[1].slot, 4);
        EXPECT_EQ(h.capital->llamadas[1].titular, QStringLiteral("C"));
    }
    {
        // With a member's own return in slot 4, the spouse's column moves to its stand-in.
        Hogar h({"1", "2"});
        int detalle = 0;
        RepartirCapitalMobiliario(*h.ctx, fila("C", "."), QStringLiteral("X"), QStringLiteral("C"), detalle);
        EXPECT_EQ(h.capital->llamadas[0].slot, 8);
        EXPECT_EQ(detalle, 4);
        // Slots 4 and above are not given a row of their own (member "2" has slot 4).
        int detalle2 = 0;
        h.capital->llamadas.clear();
        RepartirCapitalMobiliario(*h.ctx, fila("2", "."), QStringLiteral("X"), QStringLiteral("C"), detalle2);
        for (const auto& l : h.capital->llamadas) EXPECT_NE(l.slot, 4);
    }
}

// A gains row of member "4" in a joint return is split half and half between
// declarant and spouse; with the taxation "C" the limits they use are kept.
TEST(RepartirGanancias, FilaDeUnMiembroEnLaConjunta) {
    Hogar h;
    RepartirGanancias(*h.ctx, fila("4", "."), QStringLiteral("X"), QStringLiteral("C"));
    ASSERT_EQ(h.capital->llamadas.size(), 2u);
    EXPECT_DOUBLE_EQ(h.capital->llamadas[0].coeficiente, 0.5);
    EXPECT_EQ(h.capital->llamadas[0].titular, QStringLiteral("D"));
    EXPECT_EQ(h.capital->llamadas[1].titular, QStringLiteral("C"));
    EXPECT_EQ(h.e.LimitesPersona[1].DT9A, Moneda(399000));
    EXPECT_EQ(h.e.LimitesPersona[2].DT9A, Moneda(399000));
}
