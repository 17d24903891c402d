// The community of residence of each return of a married couple, through the
// real run: the spouse's member row keeps the community the fiscal-data
// import brings. A spouse who lives in another community files her own
// return with that community's scale and minimums, and the joint return is
// of the community of the spouse "con mayor base liquidable, determinada
// ésta con arreglo a las reglas de individualización" (Manual práctico de
// Renta 2024, Parte 1, p. 156). A blank community, or the declarant's, keeps
// the declarant's community in every return.
//
// The declarant lives in Andalucía (01). A salary S above 19747.50 gives a
// base of S - 2000 (no reduction of art. 20 LIRPF); 15000 gives 5957
// (Parte 1, p. 258). The joint return takes both yields less one 2000 and
// the reduction of 3400 (art. 84.2.3º LIRPF). Regional quota: the community's scale on the
// liquidable base less the scale on the personal minimum, each to cents
// (Parte 1, pp. 1235-1236):
//   Andalucía (p. 1236: 9.5 % to 13000, 12 % to 21100, 15 % to 35200, 18.5 %
//   to 60000), minimum 5790 (p. 1200): 550.05;
//   Madrid (p. 1243: 8.5 % to 13362.22, 10.7 % to 19004.63 with 1739.53,
//   12.8 % to 35425.68 with 3841.42, 17.4 % to 57320.40), minimum 5956.65
//   (p. 1205): 506.32.
#include "HogarRegional.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::q;

namespace {

struct Caso {
    const char* codigo;
    const char* comunidadElla;  // her member row's "ComunidadAutonoma" ("" blank)
    double salarioEl, salarioElla;
    bool aviso;  // the adviser is told she lives in another community
    std::initializer_list<prueba::SalidaCalculo::Esperada> esperadas;
    const char* fuente;
};

}  // namespace

TEST(ComunidadDeResidencia, LaDelConyugeYLaDeLaConjunta) {
    const Caso casos[] = {
        // She earns 38000, he 5957: the same community in every return.
        // Hers: 4322 + 18.5 % of 2800 = 4840.00 - 550.05 = 4289.95. Joint:
        // 53000 - 3400 = 49600, 4322 + 18.5 % of 14400 = 6986.00 - 550.05.
        {"CR1", "", 15000, 40000, false,
         {{"__", 409, "1.00"}, {"A_", 409, "1.00"}, {"B_", 409, "1.00"}, {"B_", 1722, "5790.00"},
          {"B_", 48, "4289.95"}, {"__", 1722, "5790.00"}, {"__", 48, "6435.95"}},
         "sin comunidad en su ficha (p. 156)"},
        {"CR2", "01", 15000, 40000, false,
         {{"__", 409, "1.00"}, {"A_", 409, "1.00"}, {"B_", 409, "1.00"}, {"B_", 1722, "5790.00"},
          {"B_", 48, "4289.95"}, {"__", 1722, "5790.00"}, {"__", 48, "6435.95"}},
         "la comunidad del declarante en su ficha (p. 156)"},
        // She lives in Madrid with the larger base: her return and the joint
        // one are Madrid's. Hers: 3841.42 + 17.4 % of 2574.32 (447.93) =
        // 4289.35 - 506.32 = 3783.03. Joint: 3841.42 + 17.4 % of 14174.32
        // (2466.33) = 6307.75 - 506.32 = 5801.43. His stays Andalucía's.
        {"CR3", "12", 15000, 40000, true,
         {{"__", 409, "12.00"}, {"A_", 409, "1.00"}, {"B_", 409, "12.00"}, {"B_", 1722, "5956.65"},
          {"B_", 48, "3783.03"}, {"A_", 1722, "5790.00"}, {"__", 1722, "5956.65"}, {"__", 48, "5801.43"}},
         "ella en Madrid, con la mayor base (p. 156)"},
        // Both bases 20000: no larger one, the joint return stays the
        // declarant's (42000 - 3400 = 38600: 4322 + 18.5 % of 3400 = 4951.00
        // - 550.05 = 4400.95). Hers, Madrid's: 1739.53 + 12.8 % of 995.37
        // (127.41) = 1866.94 - 506.32 = 1360.62; Andalucía's would be 1235 +
        // 12 % of 7000 = 2075.00 - 550.05 = 1524.95.
        {"CR4", "12", 22000, 22000, true,
         {{"__", 409, "1.00"}, {"A_", 409, "1.00"}, {"B_", 409, "12.00"}, {"B_", 1722, "5956.65"},
          {"B_", 48, "1360.62"}, {"__", 1722, "5790.00"}, {"__", 48, "4400.95"}},
         "ella en Madrid, bases iguales (p. 156)"},
        {"CR5", "", 22000, 22000, false, {{"B_", 409, "1.00"}, {"B_", 48, "1524.95"}, {"__", 48, "4400.95"}},
         "bases iguales, sin comunidad en su ficha (p. 156)"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const Caso& k : casos) {
        h.matrimonio(k.codigo, "01", k.salarioEl, k.salarioElla, k.comunidadElla);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const QString aviso = QStringLiteral("El cónyuge reside en la comunidad 12");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, k.esperadas), "");
        const bool avisado = s.errores.split(QLatin1Char('\n')).filter(q(k.codigo) + QLatin1Char(':')).join(QLatin1Char('\n')).contains(aviso);
        EXPECT_EQ(avisado, k.aviso) << s.errores.toStdString();
    }
}
