// Other wealth items of "Datos Patrimoniales". Expected values from the edge
// cases of the other-wealth rules, worked by hand.
#include "calc/capital/OtrosPatrimonio.h"

#include "CapitalPrueba.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::CapitalPrueba;

using OtrosPatrimonio = CapitalPrueba;

namespace {

// Builds the one-row input that the tests below feed to the calculation. The row carries no
// description, which is why the warnings expected further down speak of an item "sin descripción".
// A share left at 0 counts as full ownership: the cases with 0 expect the value undiminished.
Fila dato(const char* apartado, double valor, double porcentaje = 0) {
    return calc::prueba::fila({{"Contador", QVariant(qlonglong(9))},
                         {"Apartado", QString::fromUtf8(apartado)},
                         {"ValorPatrimonial", valor},
                         {"PorcentajeParticipacion", porcentaje}});
}

}  // namespace

TEST_F(OtrosPatrimonio, CadaApartadoEnSuCasilla) {
    struct Caso {
        const char* apartado;
        // The amount is value x coefficient x share. Jewellery of 10000 at 0.5 gives 5000;
        // insurance of 8000 at 50 % gives 4000. The share becomes a rate of four decimals first,
        // so 33.333 % of 10000 is 3333 and not 3333.30.
        double coeficiente, valor, porcentaje;
        int casilla;
        int segunda;      // 0: none
        double importe;
        bool activo;      // also into box 218
        const char* fuente;
    } casos[] = {
        {"K -Joyas,vehículos ....", 0.5, 10000, 0, 211, 0, 5000, true, "jewellery of both spouses, one's return"},
        {"K -Joyas,vehículos ....", 1, 10000, 0, 211, 0, 10000, true, "the same in the joint return"},
        {"DE-Deudas", 1, 3000, 0, 219, 0, 3000, false, "a debt: positive, not an asset"},
        {"I -Seguros de vida", 1, 8000, 50, 209, 0, 4000, true, "half of it the taxpayer's"},
        {"Q -Demás bienes de contenido económico", 1, 10000, 33.333, 217, 0, 3333, true,
         "33.333 % is the rate 0.3333"},
        {"C1-Otros bienes afectos actividad", 1, 700, 0, 203, 995, 700, true, "two boxes"},
        {"C2-Inmuebles afectos actividades", 1, 900, 0, 203, 996, 900, true, "two boxes"},
        {"VI-Monedas virtuales", 1, 1234.56, 0, 781, 0, 1234.56, true, "virtual currencies"},
        {"PE-Patrimonio exento con progresividad", 1, 500, 0, 1616, 0, 500, false, "exempt with progression"},
        {"M", 1, 600, 0, 213, 0, 600, true, "a code without text in the list"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        // Each case needs fresh boxes, since amounts add up: the two jewellery cases both post to
        // 211.
        nuevo();
        CalculoOtrosDatosPatrimonio(e, dato(k.apartado, k.valor, k.porcentaje), 0, k.coeficiente);
        EXPECT_EQ(c(k.casilla), Moneda(k.importe));
        // The second box repeats the full amount instead of splitting it, while 218 takes it once:
        // C1 leaves 700 in 203, 995 and 218.
        if (k.segunda) {
            EXPECT_EQ(c(k.segunda), Moneda(k.importe));
        }
        // Debts and exempt items must leave the asset total at 0.
        EXPECT_EQ(c(218), Moneda(k.activo ? k.importe : 0));
    }
}

// Both rows go into the same boxes with no reset between them, so 100 + 50 must give 150;
// overwriting would leave 50.
TEST_F(OtrosPatrimonio, BonificadosForestalesYDeActividadesCompartenCasilla) {
    CalculoOtrosDatosPatrimonio(e, dato("BF-Bienes bonificados forestales", 100), 0, 1);
    CalculoOtrosDatosPatrimonio(e, dato("BR-B.bonificados/deducc. act. reciente creación", 50), 0, 1);
    EXPECT_EQ(c(570), Moneda(150));
}

// An empty or unknown item posts nothing and says so, naming the row.
TEST_F(OtrosPatrimonio, ApartadoVacioODesconocido) {
    const QString campo = QStringLiteral("ATENCIÓN - En el bien sin descripción, «Apartado» del grupo «Apartados del "
                                         "Patrimonio» de la pantalla «Otros Datos del Patrimonio» ");
    const struct {
        const char* apartado;
        QString aviso;
    } casos[] = {
        {"", campo + QStringLiteral("está vacío: el bien no se ha calculado.")},
        {"ZZ-Otra cosa",
         campo + QStringLiteral("tiene «ZZ-Otra cosa», que no es ningún apartado conocido: el bien no se ha calculado.")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.apartado);
        nuevo();
        CalculoOtrosDatosPatrimonio(e, dato(k.apartado, 5000), 0, 1);
        EXPECT_EQ(c(218), Moneda(0));
        // Compares the whole text, so a second warning or one left from the previous case would
        // fail.
        EXPECT_EQ(e.AvisoCalculo, k.aviso);
    }
}
