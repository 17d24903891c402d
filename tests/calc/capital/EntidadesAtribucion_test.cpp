// Entities under income attribution. Expected values from the edge cases of
// the entity rules, worked by hand.
#include "calc/capital/EntidadesAtribucion.h"

#include "CapitalPrueba.h"

#include <utility>
#include <vector>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;
using vex::calc::prueba::fila;

namespace {

class EntidadesAtribucion : public CapitalPrueba {
protected:
    // Registers an entity of `nif` for the row `contador`; answers the slot it was written in.
    int registrar(int slot, const char* titular, const char* nif, const char* tipo, std::vector<Moneda>& v,
                  qint64 contador, const char* noResidente = "", const char* inicio = "No") {
        const Fila f = fila({{"Contador", QVariant(qlonglong(contador))},
                             {"IdentificacionNoResidente", QString::fromLatin1(noResidente)},
                             {"CriterioCobrosPagos", QStringLiteral("Sí")}});
        QString n = QString::fromLatin1(nif);
        int s = slot;
        RegistrarEntidadAtribucion(e, s, slot, QString::fromLatin1(titular), n, Moneda(25), QString::fromLatin1(tipo), v,
                                   QString::fromLatin1(inicio), f);
        nifDevuelto = n;
        return s;
    }
    QString nifDevuelto;
};

std::vector<Moneda> mobiliario(double neto) {
    std::vector<Moneda> v(7);
    v[0] = 19;      // retention
    v[4] = neto;    // general net after reduction
    v[5] = 300;     // savings net
    return v;
}

}  // namespace

// The first entity of a return takes its block; a second one a line of sheet
// 17 in slot 7, whose range is the block's; the return's totals take both.
TEST_F(EntidadesAtribucion, LaPrimeraOcupaElBloqueLasDemasLineasDeLaHoja17) {
    auto v1 = mobiliario(1000);
    EXPECT_EQ(registrar(0, "D", "b1234567", "M", v1, 11), 0);
    EXPECT_EQ(c(357), Moneda(11));
    EXPECT_EQ(c(452), Moneda(11));
    EXPECT_EQ(c(359), Moneda(25));
    EXPECT_EQ(c(392), Moneda(4));
    EXPECT_EQ(c(363), Moneda(1000));
    EXPECT_EQ(c(364), Moneda(300));
    EXPECT_EQ(c(391), Moneda(19));
    EXPECT_EQ(c(1115), Moneda(0));

    auto v2 = mobiliario(-200);
    EXPECT_EQ(registrar(0, "D", "B7654321", "M", v2, 12), SlotAnexo);
    EXPECT_EQ(c(1115), Moneda(1));
    EXPECT_EQ(c(1200), Moneda(17));
    EXPECT_EQ(c(1201), Moneda(17));
    EXPECT_EQ(c(1, SlotAnexo), Moneda(353));
    EXPECT_EQ(c(2, SlotAnexo), Moneda(762));
    EXPECT_EQ(c(357, SlotAnexo), Moneda(12));
    EXPECT_EQ(c(363, SlotAnexo), Moneda(-200));
    EXPECT_EQ(c(357), Moneda(11));  // the block keeps the first entity
    // Return totals: 19 = 1000 - 200, 130 = 300 + 300, 802 = 19 + 19; the
    // positive parts go to the slot each entity was written in.
    EXPECT_EQ(c(19), Moneda(800));
    EXPECT_EQ(c(130), Moneda(600));
    EXPECT_EQ(c(802), Moneda(38));
    EXPECT_EQ(c(2068), Moneda(1000));
    EXPECT_EQ(c(2068, SlotAnexo), Moneda(0));
    EXPECT_EQ(c(2114), Moneda(300));
    EXPECT_EQ(c(2114, SlotAnexo), Moneda(300));

    // The first entity again (its NIF in upper case): the same block, the
    // latest row's identity. The second again: one more line.
    auto v3 = mobiliario(5);
    EXPECT_EQ(registrar(0, "D", "B1234567", "M", v3, 13), 0);
    EXPECT_EQ(c(363), Moneda(1005));
    EXPECT_EQ(c(357), Moneda(13));
    auto v4 = mobiliario(5);
    EXPECT_EQ(registrar(0, "D", "B7654321", "M", v4, 14), SlotAnexo);
    EXPECT_EQ(c(1115), Moneda(2));
    // The same NIF under another holder is another entity.
    conjunta();
    auto v5 = mobiliario(5);
    e.Casillas.dimensionar();
    e.EntidadesAtribucion.dimensionar(50);
    registrar(0, "D", "B1", "M", v5, 15);
    EXPECT_EQ(registrar(0, "C", "B1", "M", v5, 16), SlotAnexo);
}

TEST_F(EntidadesAtribucion, CodigoDelTitular) {
    struct Caso {
        const char* titular;
        bool conjunta;
        int conyugeVivo;
        int codigo;  // box 762
        const char* fuente;
    } casos[] = {
        {"C", false, -1, 2, "an individual return: its filer, whatever the row's holder"},
        {"D", true, -1, 2, "declarant"},
        {"C", true, -1, 3, "spouse"},
        {".", true, -1, 4, "nobody, with a living spouse"},
        {".", true, 0, 2, "nobody, without one"},
        {"1", true, -1, 4, "member 1: its digit plus 3"},
        {"2", true, -1, 5, "member 2"},
        {"9-Otro", true, -1, 12, "member 9"},
        {" ", true, -1, 4, "blank is nobody"},
        {"0", true, -1, 0, "a 0 is no member: no code"},
        {"X", true, -1, 0, "an unknown mark: no code"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        if (k.conjunta) conjunta();
        e.Contexto.ConyugeVivo = k.conyugeVivo;
        auto v = mobiliario(1);
        registrar(0, k.titular, "B1", "M", v, 5);
        EXPECT_EQ(c(762), Moneda(k.codigo));
    }
}

// An entity is known by its holder and NIF: a blank holder and "." are both
// nobody, the same entity; an unknown mark is a holder of its own, so its
// entity is another one and takes a line.
TEST_F(EntidadesAtribucion, ElTitularSinNadieEsUnoSolo) {
    conjunta();
    auto v = mobiliario(100);
    EXPECT_EQ(registrar(0, ".", "B1", "M", v, 1), 0);
    EXPECT_EQ(registrar(0, "", "B1", "M", v, 2), 0);
    EXPECT_EQ(registrar(0, "X", "B1", "M", v, 3), SlotAnexo);
    EXPECT_EQ(registrar(0, "Y", "B1", "M", v, 4), SlotAnexo);
    EXPECT_EQ(e.EntidadesAtribucion(2, 0).Titular, PersonaFila::deLetra(QStringLiteral("X")));
    EXPECT_EQ(e.EntidadesAtribucion(3, 0).Titular, PersonaFila::deLetra(QStringLiteral("Y")));
    EXPECT_EQ(e.EntidadesAtribucion(4, 0).Marca, 0);  // still free
}

// An entity known only by a non-resident identification has it as its NIF,
// box 358 holds the row and box 357 stays 0. That 0 does not free the block:
// a second entity goes to a line instead of overwriting the first one.
TEST_F(EntidadesAtribucion, EntidadNoResidente) {
    auto v = mobiliario(100);
    EXPECT_EQ(registrar(0, "D", "  ", "M", v, 21, " xk-998 "), 0);
    EXPECT_EQ(nifDevuelto, QLatin1String("XK-998"));
    EXPECT_EQ(c(358), Moneda(21));
    EXPECT_EQ(c(357), Moneda(0));
    EXPECT_EQ(c(452), Moneda(21));
    auto v2 = mobiliario(50);
    EXPECT_EQ(registrar(0, "D", "B2", "M", v2, 22), SlotAnexo);
    EXPECT_EQ(c(363), Moneda(100));
    EXPECT_EQ(c(363, SlotAnexo), Moneda(50));
}

TEST_F(EntidadesAtribucion, LaEntidad51DetieneElCalculo) {
    for (int i = 1; i <= 50; ++i) {
        auto v = mobiliario(1);
        registrar(0, "D", QByteArray("B").append(QByteArray::number(i)).constData(), "M", v, i);
        e.Casillas.limpiar(SlotAnexo, 353, 762);
    }
    EXPECT_EQ(c(1115), Moneda(49));
    auto v = mobiliario(1);
    try {
        registrar(0, "D", "B51", "M", v, 51);
        FAIL() << "no se detuvo";
    } catch (const ErrorCalculo& ex) {
        // The row is named as its screen shows it (it has no «Entidad»).
        EXPECT_EQ(ex.motivo().toStdString(),
                  "Una declaración admite 50 entidades en régimen de atribución de rentas como mucho, y la del capital "
                  "mobiliario sin entidad de la pantalla «Rendimientos del Capital Mobiliario» sería una más.");
    }
}

// Direct estimation in its start period: 20 percent of at most 100000 of
// yield (150000 -> 20000), the rest the entity's net.
TEST_F(EntidadesAtribucion, ReduccionDeInicioDeActividad) {
    std::vector<Moneda> v(127);
    v[56] = 150000;
    registrar(0, "D", "E1", "DN", v, 3, "", "Sí");
    EXPECT_EQ(v[58], Moneda(20000));
    EXPECT_EQ(v[56], Moneda(130000));
    EXPECT_EQ(c(376), Moneda(20000));
    EXPECT_EQ(c(377), Moneda(130000));
    EXPECT_EQ(c(40), Moneda(130000));
    EXPECT_EQ(c(356), Moneda(1));
    EXPECT_EQ(c(353), Moneda(1));
    // Out of the start period the yield stays whole.
    nuevo();
    std::vector<Moneda> w(127);
    w[56] = 150000;
    registrar(0, "D", "E1", "DS", w, 3);
    EXPECT_EQ(w[56], Moneda(150000));
    EXPECT_EQ(c(356), Moneda(2));
}

// Modules and agrarian activities give up the share of the person's activity
// reductions that their net yield bears: R x net / positive yields.
TEST_F(EntidadesAtribucion, ReduccionProrrateadaDeModulosYAgrarias) {
    struct Caso {
        double reducciones;  // 554 + 556 + 558 of the person, each a third
        double positivos;
        double neto;
        double parte;
        const char* fuente;
    } casos[] = {
        {1500, 30000, 6000, 300, "1500 x 6000 / 30000"},
        {0, 30000, 6000, 0, "no reductions recorded"},
        {1500, 0, 6000, 0, "no positive activity yield"},
        {1500, 30000, -100, 0, "a negative net"},
    };
    for (const Caso& k : casos) {
        for (const char* tipo : {"B", "A"}) {
            SCOPED_TRACE(std::string(k.fuente) + " " + tipo);
            nuevo();
            TotalPersona& t = e.TotalesPersona[1];
            t.Casilla554 = k.reducciones / 3;
            t.Casilla556 = k.reducciones / 3;
            t.Casilla558 = k.reducciones / 3;
            t.RendimientosActividadPositivos = k.positivos;
            std::vector<Moneda> v(127);
            const int neto = QByteArray(tipo) == "B" ? 31 : 110;
            v[static_cast<std::size_t>(neto)] = k.neto;
            registrar(0, "D", "E1", tipo, v, 3);
            EXPECT_EQ(c(375), Moneda(k.parte));
            EXPECT_EQ(c(377), Moneda(k.neto - k.parte));
            if (QByteArray(tipo) == "B") {
                EXPECT_EQ(v[32], Moneda(k.parte));
            }
        }
    }
}

// The reductions of the entities written as lines are kept per return for
// the activity reduction of the liquidation; the members' returns 5 and 6
// have no record to keep them in, and go on without.
TEST_F(EntidadesAtribucion, ReduccionDeLasLineasDelAnexo) {
    for (int s : {0, 5}) {
        SCOPED_TRACE(s);
        nuevo();
        individual(s, "D");
        std::vector<Moneda> a(127), b(127);
        a[57] = 100;
        b[57] = 40;
        registrar(s, "D", "E1", "DN", a, 1);
        registrar(s, "D", "E2", "DN", b, 2);
        EXPECT_EQ(c(375, s), Moneda(100));
        EXPECT_EQ(c(375, SlotAnexo), Moneda(40));
        EXPECT_EQ(std::as_const(e).TotalesPersona[s].ReduccionEntidadesAnexo, Moneda(s == 0 ? 40 : 0));
    }
}
