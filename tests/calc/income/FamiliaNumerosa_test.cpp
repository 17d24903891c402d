// The large-family deduction and the deduction for a disabled spouse (art.
// 81 bis of the income-tax law: 1200 a year, 2400 for the special category,
// 100 or 200 a month), as the personal situation of the declarant and then
// of the spouse prepares them slot by slot.
#include "calc/income/FamiliaNumerosa.h"
#include "calc/income/SituacionPersonal.h"
#include "calc/common/ErrorCalculo.h"
#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

namespace {

const QString kNifD = QStringLiteral("11111111H");
const QString kNifC = QStringLiteral("22222222J");

class FamiliaNumerosa : public ::testing::Test {
protected:
    void SetUp() override { nuevo(); }
    // A fresh state, as every test starts with; a table of cases takes one
    // for each row.
    virtual void nuevo() {
        e.Contexto = ContextoContribuyente{};
        e.DimensionarTablasCalculo();
        e.vaciarTotalesPersona();
        e.Contexto.ComunidadCalculo = Comunidad::CastillaLaMancha;
        e.Contexto.ConyugeVivo = true;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        e.Contexto.NifDeclaranteCalculo = kNifD;
        e.Contexto.NifConyugeCalculo = kNifC;
        conyuge.poner(QStringLiteral("Contador"), 50);
    }
    void familiaNumerosa(int categoria = 1) {
        e.Contexto.CategoriaFamiliaNumerosaCalculo = categoria;
        contribuyente.poner(QStringLiteral("NumeroFamiliaNumerosa"), QStringLiteral("28/12345"));
    }
    // The spouse's disability, with the deduction asked for in the spouse's row.
    void conyugeDiscapacitado(int grado = 40) {
        e.Contexto.DiscapacidadConyuge = grado;
        e.Contexto.DedConyugeDiscapaConyuge = QStringLiteral("Sí");
    }
    DatosPersona persona(Persona quien, int nacimiento) {
        DatosPersona d;
        d.persona = quien;
        d.anoNacimiento = nacimiento;
        d.comunidad = e.Contexto.ComunidadCalculo;
        d.normativaEstatal = QStringLiteral("Sí");
        d.caracterPatrimonio = QStringLiteral("0");
        return d;
    }
    // The declarant's call with a joint return possible, then the spouse's.
    void calcular(bool conConyuge = true) {
        FilasHogar filas{&contribuyente, &conyuge};
        Modalidad modalidad = Modalidad::SinDefinir;
        CalculoPContribuyentes(e, modalidad, persona(Persona::Declarante, 1980), false, familia.get(), filas);
        if (!conConyuge) return;
        Modalidad individual = Modalidad::Individual;
        CalculoPContribuyentes(e, individual, persona(Persona::Conyuge, 1982), false, familia.get(), filas);
    }
    Moneda c(int casilla, int s) const { return e.Casillas(casilla, s); }

    EstadoCalculo e;
    Fila contribuyente;
    Fila conyuge;
    std::shared_ptr<DeduccionesFamiliaPersona> familia = crearDeduccionesFamilia();
};

}  // namespace

TEST_F(FamiliaNumerosa, ReparteEntreLosConyuges) {
    struct Caso {
        const char* columna;
        QVariant valor;
        double conjunta, declarante, conyuge;  // box 397 of slots 0, 1 and 2
        const char* fuente;
    } casos[] = {
        {"", QVariant(), 1200, 600, 600, "a year of the general category: whole in the joint return, half each"},
        {"FechaInicioFamiliaNumerosa", QStringLiteral("2024-10-01"), 300, 150, 150, "title from October: 3 months"},
        {"Nif1Cedente", kNifD, 1200, 0, 1200, "the declarant cedes: the spouse takes it whole"},
        {"NifBeneficiario", kNifC, 1200, 0, 1200, "the spouse is the beneficiary"},
        {"ExcesoFamiliaNumerosa", 300.0, 1500, 750, 750, "the excess of the title, shared the same way"},
        {"ImporteAnticipado", 1200.0, 1200, 600, 600, "received in advance: charged against the deduction, which stays"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        contribuyente = Fila{};
        familiaNumerosa();
        if (*k.columna) contribuyente.poner(QString::fromLatin1(k.columna), k.valor);
        calcular();
        EXPECT_EQ(c(397, 0), Moneda(k.conjunta));
        EXPECT_EQ(c(397, 1), Moneda(k.declarante));
        EXPECT_EQ(c(397, 2), Moneda(k.conyuge));
        EXPECT_EQ(c(2048, 0), Moneda(1));
        EXPECT_EQ(c(679, 1), Moneda(1));
    }
}

TEST_F(FamiliaNumerosa, MesesYAdelantos) {
    familiaNumerosa(2);
    contribuyente.poner(QStringLiteral("ImporteAnticipado"), 2400.0);
    calcular();
    // Special category: 2400 a year, 12 months; the advance split like the
    // deduction, which it is charged against and does not replace.
    EXPECT_EQ(c(397, 0), Moneda(2400));
    EXPECT_EQ(c(397, 1), Moneda(1200));
    EXPECT_EQ(c(398, 0), Moneda(2400));
    EXPECT_EQ(c(398, 1), Moneda(1200));
    EXPECT_EQ(c(2803, 1), Moneda(1200));
    EXPECT_EQ(c(2006, 0), Moneda(12));
    EXPECT_EQ(c(2049, 0), Moneda(1));
    EXPECT_EQ(c(1906, 0), Moneda(1));  // no start date
}

// A forced deduction of 9999 leaves the large family out of that return.
TEST_F(FamiliaNumerosa, DeduccionForzadaSinFamiliaNumerosa) {
    familiaNumerosa();
    contribuyente.poner(QStringLiteral("ForzarDedDeclarante"), 9999.0);
    calcular();
    EXPECT_EQ(c(397, 1), Moneda());
    EXPECT_EQ(c(2048, 1), Moneda());
    EXPECT_EQ(c(1906, 1), Moneda());
    EXPECT_EQ(c(397, 0), Moneda(1200));  // the joint return forces nothing unless chosen
}

// A divorced parent with two ascendants on the title: half in every return,
// the month count doubled to at most 12.
TEST_F(FamiliaNumerosa, ProgenitorDivorciado) {
    e.Contexto.ConyugeVivo = false;
    e.Contexto.NifConyugeCalculo.clear();
    e.Contexto.EstadoCivilDeclarante = EstadoCivil::Divorciado;
    familiaNumerosa();
    contribuyente.poner(QStringLiteral("NumeroAscendientes"), 2);
    calcular(false);
    for (int s : {0, 1}) {
        EXPECT_EQ(c(397, s), Moneda(600)) << s;
        EXPECT_EQ(c(2006, s), Moneda(12)) << s;
        EXPECT_EQ(c(2800, s), Moneda(1)) << s;
    }
}

TEST_F(FamiliaNumerosa, ConyugeConDiscapacidad) {
    struct Caso {
        std::vector<std::pair<const char*, QVariant>> columnas;
        double rentasConyuge;
        double deduccion;  // box 2012 of slots 0 and 1
        double adelanto;   // box 2013
        double linea;      // box 2008: the spouse's row, 0 without a line
        const char* fuente;
    } casos[] = {
        {{}, 0, 1200, 0, 50, "a year"},
        {{{"FechaFinDiscapacidad", QStringLiteral("2024-03-15")}}, 0, 200, 0, 50, "ended in March: 2 months"},
        {{{"MesInicioMatrimonio", 4}, {"MesFinalMatrimonio", 9}}, 0, 600, 0, 50, "married from April to September"},
        {{}, 9000, 0, 0, 0, "the spouse's income above 8000: no line"},
        {{{"ImporteAnticipado", 300.0}}, 9000, 0, 300, 50, "the same with 300 in advance: only the advance"},
        // An advance typed alone is charged against what the family data give.
        {{{"ImporteAnticipado", 300.0}}, 0, 1200, 300, 50, "the agency's example: 1200 less 300 received, -900"},
        {{{"MesInicioMatrimonio", 4}, {"MesFinalMatrimonio", 9}, {"ImporteAnticipado", 300.0}},
         0, 600, 300, 50, "married from April to September, 300 received: 6 months of 100"},
        {{{"ImporteDeduccion", 500.0}, {"ImporteAnticipado", 300.0}}, 0, 500, 300, 50, "a typed 500 rules"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        nuevo();
        conyuge = Fila{};
        conyuge.poner(QStringLiteral("Contador"), 50);
        for (const auto& [col, v] : k.columnas) conyuge.poner(QString::fromLatin1(col), v);
        conyugeDiscapacitado();
        e.TotalesPersona[2].RentasAnuales = k.rentasConyuge;
        calcular();
        for (int s : {0, 1}) {
            EXPECT_EQ(c(2012, s), Moneda(k.deduccion)) << s;
            EXPECT_EQ(c(2013, s), Moneda(k.adelanto)) << s;
            EXPECT_EQ(c(2008, s), Moneda(k.linea)) << s;
        }
        EXPECT_EQ(c(2012, 2), Moneda());  // the spouse's own return has no line for itself
    }
}

// A disability that ended before the year drops the line; the boxes of the
// line written so far stay, and the declarant's own slot is still visited.
TEST_F(FamiliaNumerosa, DiscapacidadTerminadaAntes) {
    conyuge.poner(QStringLiteral("FechaFinDiscapacidad"), QStringLiteral("2023-06-30"));
    conyugeDiscapacitado();
    calcular();
    for (int s : {0, 1}) {
        EXPECT_EQ(c(2012, s), Moneda()) << s;
        EXPECT_EQ(c(2008, s), Moneda(50)) << s;
    }
}

// A stored end of the spouse's disability that is no date stops the code,
// naming the spouse's row as the family screen shows it.
TEST_F(FamiliaNumerosa, FinDeDiscapacidadDelConyugeQueNoEsFecha) {
    conyuge.poner(QStringLiteral("Nombre"), QStringLiteral("JUAN"));
    conyuge.poner(QStringLiteral("Parentesco"), QStringLiteral("Cónyuge"));
    conyuge.poner(QStringLiteral("FechaFinDiscapacidad"), QStringLiteral("ayer"));
    conyugeDiscapacitado();
    try {
        calcular();
        FAIL() << "no se detuvo";
    } catch (const ParadaCalculo& ex) {
        EXPECT_TRUE(ex.motivo().startsWith(QStringLiteral("En el miembro de la unidad familiar «JUAN», ")))
            << ex.motivo().toStdString();
        // The field as the spouse's own sub-screen shows it, never its column.
        EXPECT_TRUE(ex.motivo().contains(QStringLiteral(
            "«Fecha fin discapacidad» del grupo «Discapacidad del cónyuge» de la pantalla «Datos adicionales para el "
            "grado de minusvalía del Cónyuge» de «Miembros de la Unidad Familiar» tiene «ayer», que no es una fecha: "
            "escriba la fecha de nuevo en esa pantalla.")))
            << ex.motivo().toStdString();
    }
}

// Both spouses disabled: the joint return takes the spouse's line in its own
// boxes and the declarant's in the annex line; each individual return the
// other spouse's.
TEST_F(FamiliaNumerosa, AmbosConyugesConDiscapacidad) {
    conyugeDiscapacitado();
    e.Contexto.DiscapacidadDeclarante = 50;
    e.Contexto.DedConyugeDiscapaDeclarante = QStringLiteral("Sí");
    calcular();
    EXPECT_EQ(c(2008, 0), Moneda(50));
    EXPECT_EQ(c(2008, SlotAnexo), Moneda(999));
    EXPECT_EQ(c(2326, SlotAnexo), Moneda(1200));
    EXPECT_EQ(c(2012, 0), Moneda(2400));
    EXPECT_EQ(c(2008, 1), Moneda(50));
    EXPECT_EQ(c(2008, 2), Moneda(999));
    EXPECT_EQ(c(2012, 2), Moneda(1200));
}
