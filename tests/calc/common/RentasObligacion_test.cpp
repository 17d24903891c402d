#include "calc/common/EstadoCalculo.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/RentasObligacion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vex;
using namespace vex::calc;

// The limits of art. 96 LIRPF for 2024: not obliged to file with income
// exclusively of gross employment income up to 22000 (96.2.a), or 15876
// from more than one payer whose second and later, by amount, pass 1500
// together (96.3.a as RDL 4/2024 left it); gross capital income and gains
// under withholding up to 1600 (96.2.b); imputed real-estate income, Letras
// del Tesoro and public aids up to 1000 together (96.2.c); nor with income of
// employment, capital, activities and gains up to 1000 together and losses
// below 500 (96.2, last paragraph). The declarant's income, by payer NIF.
TEST(RentasObligacion, LimitesDelArticulo96) {
    using Pagadores = std::vector<std::pair<const char*, double>>;
    const struct {
        Pagadores trabajo;
        double capital, imputadas, letras, otras, perdidas;
        bool libre;
        const char* fuente;
    } casos[] = {
        {{}, 0, 0, 0, 0, 0, true, "no income at all"},
        {{{"A28000006", 22000}}, 0, 0, 0, 0, 0, true, "96.2.a: one payer, 22000"},
        {{{"A28000006", 22000.01}}, 0, 0, 0, 0, 0, false, "96.2.a: one payer, above 22000"},
        {{{"A28000006", 17000}, {"B28000005", 1400}}, 0, 0, 0, 0, 0, true, "96.3.a: the second within 1500"},
        {{{"A28000006", 14376}, {"B28000005", 1500}}, 0, 0, 0, 0, 0, true, "96.3.a: the second of exactly 1500"},
        {{{"A28000006", 14376}, {"B28000005", 1501}}, 0, 0, 0, 0, 0, false, "96.3.a: 15877 above 15876"},
        {{{"B28000005", 6000}, {"A28000006", 12000}}, 0, 0, 0, 0, 0, false, "96.3.a: the smaller typed first"},
        {{{"A28000006", 15000}, {"B28000005", 800}, {"C28000004", 800}}, 0, 0, 0, 0, 0, false,
         "96.3.a: the second and later together, 1600"},
        {{{"a28000006 ", 10000}, {"A28000006", 8000}}, 0, 0, 0, 0, 0, true, "the same NIF is one payer"},
        {{{"A28000006", 20000}}, 1600, 0, 0, 0, 0, true, "96.2.b: capital of 1600 beside employment"},
        {{}, 1600.01, 0, 0, 0, 0, false, "96.2.b: above 1600"},
        {{{"A28000006", 20000}}, 1600, 600, 400, 0, 0, true, "96.2.c: 1000 of imputed income and Letras"},
        {{}, 0, 600, 400.01, 0, 0, false, "96.2.c: above 1000 together"},
        {{}, 0, 0, 0, 1000, 0, true, "last paragraph: other income of 1000"},
        {{{"A28000006", 500}}, 0, 0, 0, 500, 499.99, true, "last paragraph: 1000 together, losses below 500"},
        {{}, 0, 0, 0, 800, 500, false, "last paragraph: losses of 500"},
        {{}, 0, 0, 0, 1000.01, 0, false, "last paragraph: above 1000"},
        {{{"A28000006", 20000}}, 0, 0, 0, 1, 0, false, "other income beside employment"},
        {{}, 0, 200, 0, 100, 0, false, "imputed income is not in the last paragraph's list"},
    };
    const ObligacionDeclarar& limites = ImportesVigentes().obligacionDeclarar;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EstadoCalculo e;
        e.MiembrosDeclaracion(1, 0) = PersonaFila::declarante();
        const PersonaFila d = PersonaFila::declarante();
        for (const auto& [nif, importe] : k.trabajo) AnotarTrabajoObligacion(e, 0, d, QString::fromLatin1(nif), importe);
        AnotarRentaObligacion(e, 0, d, ClaseRentaObligacion::CapitalConRetencion, k.capital);
        AnotarRentaObligacion(e, 0, d, ClaseRentaObligacion::InmobiliariaImputada, k.imputadas);
        AnotarRentaObligacion(e, 0, d, ClaseRentaObligacion::LetrasYAyudas, k.letras);
        AnotarRentaObligacion(e, 0, d, ClaseRentaObligacion::Otra, k.otras);
        AnotarRentaObligacion(e, 0, d, ClaseRentaObligacion::Perdida, k.perdidas);
        EXPECT_EQ(DentroDeLimitesObligacion(e.RentasObligacionMiembro(1, 0), limites), k.libre);
    }
}
