// The deduction for a descendant or an ascendant with disability in the
// taxpayer's care (art. 81 bis of the income-tax law: 1200 a year, 100 a
// month), per return, shared among applicants or ceded, with annex lines.
#include "calc/common/CodigoNif.h"

#include "FamiliaPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::FamiliaPrueba;
using vex::calc::prueba::LineaAnexo;
using vex::calc::prueba::miembro;

namespace {

class DependientesDiscapacidad : public FamiliaPrueba {
protected:
    void deduccion(const Fila& f, int slot, double cuota, bool descendiente = true, int modo = 0,
                   const PersonaFila& titular = PersonaFila()) {
        DatosDependiente d;
        d.descendiente = descendiente;
        d.titular = titular;
        d.cuota = Moneda(cuota);
        d.segundaCuota = Moneda(cuota);
        d.modoSolicitante = modo;
        d.estadoCivil = e.Contexto.EstadoCivilDeclarante;
        d.modalidad = entorno.modalidad;
        DeduccionDependienteDiscapacidad(e, f, slot, d);
    }
};

const QString kDesde2019 = QStringLiteral("2019-05-01");

}  // namespace

TEST_F(DependientesDiscapacidad, ImportePorMeses) {
    struct Caso {
        const char* inicio;
        const char* fin;
        int slot;
        double cuota;
        double importe;  // box 2037 and box 393
        int meses;       // box 2006
        const char* fuente;
    } casos[] = {
        {"2019-05-01", "", 0, 1, 1200, 12, "the whole year in the joint return"},
        {"2019-05-01", "", 1, 0.5, 600, 12, "one spouse's half"},
        {"2024-03-15", "", 0, 1, 1000, 10, "from March: 10 months"},
        {"2019-05-01", "2024-05-31", 0, 1, 400, 4, "ended in May: 4 months"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        deduccion(miembro({{"FechaInicioDiscapacidad", QString::fromLatin1(k.inicio)},
                           {"FechaFinDiscapacidad", QString::fromLatin1(k.fin)}},
                          5),
                  k.slot, k.cuota);
        EXPECT_EQ(c(2033, k.slot), Moneda(5));
        EXPECT_EQ(c(2034, k.slot), Moneda(2));  // both spouses alive, no holder
        EXPECT_EQ(c(2037, k.slot), Moneda(k.importe));
        EXPECT_EQ(c(393, k.slot), Moneda(k.importe));
        EXPECT_EQ(c(2006, k.slot), Moneda(k.meses));
    }
}

TEST_F(DependientesDiscapacidad, AscendienteYAdelanto) {
    // An ascendant shared by three: a third of 1200.
    deduccion(miembro({{"FechaInicioDiscapacidad", kDesde2019}}, 8), 0, 1.0 / 3, false, 3);
    EXPECT_EQ(c(2039, 0), Moneda(8));
    EXPECT_EQ(c(2040, 0), Moneda(3));
    EXPECT_EQ(c(2046, 0), Moneda(400));
    EXPECT_EQ(c(395, 0), Moneda(400));
    EXPECT_EQ(c(2041, 0), Moneda(2));

    // Received in advance, the whole year: the deduction stays, the advance
    // in its boxes, charged against it.
    reiniciar();
    deduccion(miembro({{"FechaInicioDiscapacidad", kDesde2019}, {"ImporteAnticipado", 1200.0}}), 0, 1);
    EXPECT_EQ(c(2037, 0), Moneda(1200));
    EXPECT_EQ(c(2038, 0), Moneda(1200));
    EXPECT_EQ(c(394, 0), Moneda(1200));

    // No start of the disability: no line.
    reiniciar();
    deduccion(miembro({}), 0, 1);
    EXPECT_EQ(c(2033, 0), Moneda());
}

// An advance received is charged against the deduction, which the family
// data still give when only the advance is typed; a typed deduction rules.
// The agency's example: a son with a disability all year, 600 received in
// advance: deduction 1200, difference -600 (art. 81 bis LIRPF, 100 a month).
TEST_F(DependientesDiscapacidad, AdelantoContraLaDeduccion) {
    struct Caso {
        const char* inicio;
        double anticipado, dada;
        double cuota;
        double importe, adelanto;  // boxes 2037 / 393 and 2038 / 394
        int meses;                 // box 2006
        const char* fuente;
    } casos[] = {
        {"2019-05-01", 600, 0, 1, 1200, 600, 12, "the agency's example: 1200 less 600 received"},
        {"2019-05-01", 600, 0, 0.5, 600, 300, 12, "one spouse's half of both"},
        {"2024-03-15", 500, 0, 1, 1000, 500, 10, "from March: 10 months of 100, 500 received"},
        {"2019-05-01", 600, 800, 1, 800, 600, 8, "a typed deduction of 800 rules: 8 months"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        deduccion(miembro({{"FechaInicioDiscapacidad", QString::fromLatin1(k.inicio)},
                           {"ImporteAnticipado", k.anticipado},
                           {"ImporteDeduccion", k.dada}}),
                  0, k.cuota);
        EXPECT_EQ(c(2037, 0), Moneda(k.importe));
        EXPECT_EQ(c(393, 0), Moneda(k.importe));
        EXPECT_EQ(c(2038, 0), Moneda(k.adelanto));
        EXPECT_EQ(c(394, 0), Moneda(k.adelanto));
        EXPECT_EQ(c(2006, 0), Moneda(k.meses));
    }
}

// A forced amount above 9999 leaves the declarant's return without a line,
// and without an empty annex line when another line is there already.
TEST_F(DependientesDiscapacidad, DeduccionForzadaSinLinea) {
    deduccion(miembro({{"FechaInicioDiscapacidad", kDesde2019}}, 1), 1, 0.5);
    deduccion(miembro({{"FechaInicioDiscapacidad", kDesde2019}, {"ForzarDedDeclarante", 10000.0}}, 2), 1, 0.5);
    EXPECT_EQ(c(2033, 1), Moneda(1));
    EXPECT_EQ(c(2058, 1), Moneda());
    EXPECT_EQ(c(1200, 1), Moneda());
    EXPECT_EQ(c(393, 1), Moneda(600));
}

// The NIF keys of the applicants are carried unless the return is filed jointly.
TEST_F(DependientesDiscapacidad, ClavesDeLosCedentes) {
    const QString otro = QStringLiteral("33333333P");
    for (const char* modalidad : {" ", "C"}) {
        SCOPED_TRACE(modalidad);
        reiniciar();
        entorno.modalidad = ModalidadDeLetra(QString::fromLatin1(modalidad));
        deduccion(miembro({{"FechaInicioDiscapacidad", kDesde2019}, {"Nif1Cedente", otro}}), 0, 1);
        EXPECT_EQ(c(2035, 0), *modalidad == 'C' ? Moneda() : NifAClave(otro));
        EXPECT_EQ(c(2037, 0), Moneda(1200));
    }
    // The declarant's return of a member ceded by somebody else and not his: no line.
    reiniciar();
    deduccion(miembro({{"FechaInicioDiscapacidad", kDesde2019}, {"Nif1Cedente", otro}}), 1, 0.5);
    EXPECT_EQ(c(2033, 1), Moneda());
}

// Through the member worker: a second child with disability in a return
// becomes an annex line of sheet 141, stored for the returns the modality
// files and cleared from the scratch line.
TEST_F(DependientesDiscapacidad, SegundoHijoEnLineaAnexa) {
    for (const char* modalidad : {" ", "C"}) {
        SCOPED_TRACE(modalidad);
        reiniciar();
        entorno.modalidad = ModalidadDeLetra(QString::fromLatin1(modalidad));
        for (int i = 1; i <= 2; ++i)
            calcular(miembro({{"FechaNacimiento", QStringLiteral("2015-01-01")},
                              {"Discapacidad", 40},
                              {"FechaInicioDiscapacidad", kDesde2019}},
                             i),
                     9);
        EXPECT_EQ(c(393, 0), Moneda(2400));
        EXPECT_EQ(c(2058, 0), Moneda(1));
        EXPECT_EQ(c(393, 1), Moneda(1200));
        ASSERT_EQ(anexos.size(), *modalidad == 'C' ? 1u : 3u);
        const LineaAnexo& l = anexos[0];
        EXPECT_EQ(l.slot, 0);
        EXPECT_EQ(l.hoja, 141);
        EXPECT_EQ(l.casillas.at(2033), Moneda(2));
        EXPECT_EQ(l.casillas.at(2034), Moneda(2));
        EXPECT_EQ(l.casillas.at(2037), Moneda(1200));
        EXPECT_EQ(c(2033, SlotAnexo), Moneda());
        EXPECT_EQ(c(1200, 0), Moneda());
    }
}
