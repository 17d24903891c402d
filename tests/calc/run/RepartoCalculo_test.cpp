#include "support/DeclaracionesPrueba.h"
#include "calc/run/CalculoRentas.h"
#include "calc/run/PasadaInt.h"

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
                                       const TitularDeclaracion& titular, Modalidad, const QString&) override {
        llamadas.push_back({slot, k, LetraTitular(titular)});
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
            e.ClasesDeclaracion[s] = vex::clasePrueba(s == 0 ? QStringLiteral("C") : QStringLiteral("S"));
            e.PersonasDeclaracion[s] = vex::titularPrueba(QString::fromLatin1(personas[s]));
        }
        int s = 3;
        for (const char* m : miembros) {
            e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
            e.PersonasDeclaracion[s++] = vex::titularPrueba(QString::fromLatin1(m));
        }
        e.Contexto.ConyugeVivo = true;
        e.iniciarLimites();
    }
};

Fila filaDeTitulares(const char* p1, const char* p2, double participacion = 0, const char* nif = "") {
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
        RepartirCapitalMobiliario(*h.ctx, filaDeTitulares("3", "."), QStringLiteral("X"), Modalidad::Conjunta, detalle);
        ASSERT_EQ(h.capital->llamadas.size(), 1u);
        EXPECT_EQ(h.capital->llamadas[0].slot, 6);
        EXPECT_EQ(h.capital->llamadas[0].titular, QStringLiteral("6"));
        EXPECT_EQ(detalle, 6);
    }
    {
        // An entity row of the spouse stays in slot 0 itself, then the spouse's own slot.
        Hogar h;
        int detalle = 0;
        RepartirCapitalMobiliario(*h.ctx, filaDeTitulares("C", ".", 40, "B12345678"), QStringLiteral("X"), Modalidad::Conjunta, detalle);
        ASSERT_EQ(h.capital->llamadas.size(), 2u);
        EXPECT_EQ(h.capital->llamadas[0].slot, 0);
        EXPECT_EQ(h.capital->llamadas[1].slot, 2);
        EXPECT_EQ(detalle, 0);
    }
    {
        // No holder with a living spouse: halves to slot 0 and the spouse's column.
        Hogar h;
        int detalle = 0;
        RepartirCapitalMobiliario(*h.ctx, filaDeTitulares(".", "."), QStringLiteral("X"), Modalidad::SinDefinir, detalle);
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
        RepartirCapitalMobiliario(*h.ctx, filaDeTitulares("C", "."), QStringLiteral("X"), Modalidad::Conjunta, detalle);
        EXPECT_EQ(h.capital->llamadas[0].slot, 8);
        EXPECT_EQ(detalle, 4);
        // Slots 4 and above are not given a row of their own (member "2" has slot 4).
        int detalle2 = 0;
        h.capital->llamadas.clear();
        RepartirCapitalMobiliario(*h.ctx, filaDeTitulares("2", "."), QStringLiteral("X"), Modalidad::Conjunta, detalle2);
        for (const auto& l : h.capital->llamadas) EXPECT_NE(l.slot, 4);
    }
}

// A gains row of member "4" in a joint return is split half and half between
// declarant and spouse; with the taxation "C" the limits they use are kept.
TEST(RepartirGanancias, FilaDeUnMiembroEnLaConjunta) {
    Hogar h;
    RepartirGanancias(*h.ctx, filaDeTitulares("4", "."), QStringLiteral("X"), Modalidad::Conjunta);
    ASSERT_EQ(h.capital->llamadas.size(), 2u);
    EXPECT_DOUBLE_EQ(h.capital->llamadas[0].coeficiente, 0.5);
    EXPECT_EQ(h.capital->llamadas[0].titular, QStringLiteral("D"));
    EXPECT_EQ(h.capital->llamadas[1].titular, QStringLiteral("C"));
    EXPECT_EQ(h.e.LimitesPersona[1].DT9A, Moneda(399000));
    EXPECT_EQ(h.e.LimitesPersona[2].DT9A, Moneda(399000));
}

// The one review every row gets before its dispatcher. Households: a single
// declarant with no spouse and member "1" who files, or a couple filing
// jointly with nobody else. Each holder that names nobody of the household
// is named as the screens name it: the row (these have nothing typed that
// names them), the holder's field by its caption, group and screen, and the
// holder as stored; the text says what becomes of its share (the joint
// return takes every row whole, an individual return only its own holders'
// part).
TEST(RevisarFila, TitularesQueNoEstanEnLaUnidadFamiliar) {
    struct Caso {
        const char* nombre;
        bool conjunta;
        const char* tabla;
        const char* perceptor1;
        const char* perceptor2;
        bool calcula;       // the row goes on to its dispatcher
        const char* aviso;  // "" none
    } casos[] = {
        {"cónyuge sin cónyuge", false, "Capital Mobiliario", "C-Cónyuge", ".", true,
         "ATENCIÓN - En el capital mobiliario sin entidad, «1r.Titular» del grupo «Titularidad» de la pantalla "
         "«Rendimientos del Capital Mobiliario» es «C-Cónyuge», que no está en la unidad familiar calculada: la fila "
         "no se calcula."},
        {"miembro que no hay", false, "Ganancias Patrimoniales", "9", ".", true,
         "ATENCIÓN - En la transmisión sin descripción, «1r. Titular» del grupo «Elemento patrimonial» de la "
         "pantalla «Ganancias y Pérdidas Patrimoniales» es «9», que no está en la unidad familiar calculada: la fila "
         "no se calcula."},
        {"segundo titular de nadie", false, "Capital Inmobiliario", "D-Declarante", "C-Cónyuge", true,
         "ATENCIÓN - En el inmueble sin domicilio, «2º Titular» del grupo «Titularidad» de la pantalla «Rendimientos "
         "del Capital Inmobiliario» es «C-Cónyuge», que no está en la unidad familiar calculada: su parte no se "
         "calcula."},
        {"letra desconocida en una tabla autonómica", false, "Autonomicas06", "X-Otro", ".", true,
         "ATENCIÓN - En la deducción autonómica sin descripción, «1r. Titular» del grupo «Deducción» de la pantalla "
         "«Deducciones Autonómicas» es «X-Otro», que no está en la unidad familiar calculada: la fila no se "
         "calcula."},
        {"en la conjunta", true, "Datos Patrimoniales", "3-Hijo", ".", true,
         "ATENCIÓN - En el bien sin descripción, «1r.Titular» del grupo «Apartados del Patrimonio» de la pantalla "
         "«Otros Datos del Patrimonio» es «3-Hijo», que no está en la unidad familiar calculada: la fila sólo cuenta "
         "en la declaración conjunta."},
        {"dos titulares en la conjunta", true, "Deducciones Cuota", "D-Declarante", "4-Hijo", true,
         "ATENCIÓN - En la deducción sin descripción, «2º Titular» del grupo «Deducción» de la pantalla «Deducciones "
         "Generales de la Cuota» es «4-Hijo», que no está en la unidad familiar calculada: su parte sólo cuenta en "
         "la declaración conjunta."},
        // The same holder twice is one holder: named once, the row whole his.
        {"el mismo titular dos veces", false, "Capital Mobiliario", "C-Cónyuge", "C-Cónyuge", true,
         "ATENCIÓN - En el capital mobiliario sin entidad, «1r.Titular» del grupo «Titularidad» de la pantalla "
         "«Rendimientos del Capital Mobiliario» es «C-Cónyuge», que no está en la unidad familiar calculada: la fila "
         "no se calcula."},
        // Employment, base reductions and pending amounts leave out a row of
        // a letter that is nobody's.
        {"letra desconocida de un trabajo", false, "Rendimientos Trabajo", "Z-Nadie", nullptr, false,
         "ATENCIÓN - En el trabajo sin entidad pagadora, «Titular» del grupo «Pagador» de la pantalla «Rendimientos "
         "del Trabajo» tiene «Z-Nadie», que no es ningún titular conocido: la fila no se calcula."},
        {"cónyuge sin cónyuge en un trabajo", false, "Rendimientos Trabajo", "C-Cónyuge", nullptr, true,
         "ATENCIÓN - En el trabajo sin entidad pagadora, «Titular» del grupo «Pagador» de la pantalla «Rendimientos "
         "del Trabajo» es «C-Cónyuge», que no está en la unidad familiar calculada: la fila no se calcula."},
        // Somebody of the household, or nobody named.
        {"el miembro que presenta", false, "Capital Mobiliario", "1-Hijo", ".", true, ""},
        {"el cónyuge", true, "Capital Mobiliario", "C-Cónyuge", "D-Declarante", true, ""},
        {"sin titular", false, "Transparencia Fiscal", ".", nullptr, true, ""},
        {"en blanco", true, "Reducciones Base", "", nullptr, true, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        EstadoCalculo e;
        ContextoCalculo ctx(e, BasesCalculo{}, Trabajadores{});
        if (k.conjunta) {
            e.ClasesDeclaracion[0] = ClaseDeclaracion::Conjunta;
            e.PersonasDeclaracion[0] = TitularDeclaracion();
            e.ClasesDeclaracion[1] = ClaseDeclaracion::Individual;
            e.PersonasDeclaracion[1] = TitularDeclaracion::declarante();
            e.ClasesDeclaracion[2] = ClaseDeclaracion::Individual;
            e.PersonasDeclaracion[2] = TitularDeclaracion::conyuge();
            e.Contexto.ConyugeVivo = true;
        } else {
            e.ClasesDeclaracion[0] = ClaseDeclaracion::Individual;
            e.PersonasDeclaracion[0] = TitularDeclaracion::declarante();
            e.ClasesDeclaracion[1] = ClaseDeclaracion::Individual;
            e.PersonasDeclaracion[1] = vex::titularPrueba(QStringLiteral("1"));
            e.ListaMiembrosFamilia[1].Marcador = QStringLiteral("1");
            e.Contexto.ConyugeVivo = false;
        }
        Fila f;
        f.poner(QStringLiteral("Contador"), 5);
        const bool dos = k.perceptor2 != nullptr;
        f.poner(dos ? QStringLiteral("Perceptor1") : QStringLiteral("Perceptor"), QString::fromUtf8(k.perceptor1));
        if (dos) f.poner(QStringLiteral("Perceptor2"), QString::fromUtf8(k.perceptor2));
        pasada::RevisionFilas revisar(QString::fromLatin1(k.tabla));
        EXPECT_EQ(revisar(ctx, f) != nullptr, k.calcula);
        EXPECT_EQ(e.AvisoCalculo, QString::fromUtf8(k.aviso));
    }
}

// The row a dispatcher takes: a second holder who names the first's person
// again (its letter, whatever the rest of the text) is emptied in a copy; a
// row of two people, or of one, is handed on as it is.
TEST(RevisarFila, UnMismoTitularDosVecesEsUnSoloTitular) {
    const struct {
        const char* perceptor1;
        const char* perceptor2;
        const char* segundo;  // Perceptor2 of the row handed on
        bool copia;
    } casos[] = {
        {"D-Declarante", "D-Declarante", ".", true},
        {"1-Hijo", " 1", ".", true},
        {"D-Declarante", "C-Cónyuge", "C-Cónyuge", false},
        {"D-Declarante", ".", ".", false},
        {".", ".", ".", false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.perceptor2);
        EstadoCalculo e;
        ContextoCalculo ctx(e, BasesCalculo{}, Trabajadores{});
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[0] = TitularDeclaracion::declarante();
        e.ListaMiembrosFamilia[1].Marcador = QStringLiteral("1");
        Fila f;
        f.poner(QStringLiteral("Contador"), 5);
        f.poner(QStringLiteral("Perceptor1"), QString::fromUtf8(k.perceptor1));
        f.poner(QStringLiteral("Perceptor2"), QString::fromUtf8(k.perceptor2));
        pasada::RevisionFilas revisar(QStringLiteral("Ganancias Patrimoniales"));
        const Fila* repartida = revisar(ctx, f);
        ASSERT_NE(repartida, nullptr);
        EXPECT_EQ(repartida->texto(QStringLiteral("Perceptor2")), QString::fromUtf8(k.segundo));
        EXPECT_EQ(repartida != &f, k.copia);
        EXPECT_EQ(f.texto(QStringLiteral("Perceptor2")), QString::fromUtf8(k.perceptor2));
    }
}

// A deduction never raises the tax: an amount below 0 in a row of a
// deduction table stops the code naming the row as its screen shows it (by
// its description), the field by its caption, group and screen, and what to
// do. The same amount in a table of income, or 0, passes.
TEST(RevisarFila, ImportesNegativosDeUnaDeduccion) {
    struct Caso {
        const char* tabla;
        const char* columna;
        double importe;
        const char* motivo;  // "" the row passes
    } casos[] = {
        {"Autonomicas06", "AlquilerCantabria", -5000,
         "En la deducción autonómica «ALQUILER», «Alquiler de vivienda habitual» del grupo «Cantabria» de la "
         "pantalla «Deducciones Autonómicas» tiene un importe negativo (-5.000,00), que una deducción no admite: "
         "escriba 0 o un importe positivo en esa pantalla."},
        {"Deducciones Cuota", "ImporteGasto", -0.01,
         "En la deducción «ALQUILER», «Importe» del grupo «Deducción» de la pantalla «Deducciones Generales de la "
         "Cuota» tiene un importe negativo (-0,01), que una deducción no admite: escriba 0 o un importe positivo en "
         "esa pantalla."},
        // Shown as typed, never as 0,00.
        {"Deducciones Cuota", "ImporteGasto", -0.0001,
         "En la deducción «ALQUILER», «Importe» del grupo «Deducción» de la pantalla «Deducciones Generales de la "
         "Cuota» tiene un importe negativo (-0,0001), que una deducción no admite: escriba 0 o un importe positivo "
         "en esa pantalla."},
        {"Deducciones Cuota", "ImporteGasto", 0, ""},
        {"Autonomicas12", "GastosArrendamientoMadrid", 1000, ""},
        {"Capital Mobiliario", "IngresosIntegros", -5000, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.tabla);
        EstadoCalculo e;
        ContextoCalculo ctx(e, BasesCalculo{}, Trabajadores{});
        e.ClasesDeclaracion[0] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[0] = TitularDeclaracion::declarante();
        Fila f;
        f.poner(QStringLiteral("Contador"), 5);
        f.poner(QStringLiteral("Descripcion"), QStringLiteral("ALQUILER"));
        f.poner(QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante"));
        f.poner(QString::fromLatin1(k.columna), QVariant::fromValue(Moneda(k.importe)));
        try {
            pasada::RevisionFilas(QString::fromLatin1(k.tabla))(ctx, f);
            EXPECT_STREQ(k.motivo, "");
        } catch (const ParadaCalculo& ex) {
            EXPECT_EQ(ex.motivo().toStdString(), k.motivo);
        }
    }
}
