// A declarant whose «Estado civil» is «P-Pareja de hecho» and whose partner
// is typed on the family screen as «Cónyuge» (the only relationship its
// list has for a partner), through the real run as "vexcli calcular" and
// "vexcli presentar" do it: "solo uno de sus miembros (padre o madre) puede
// formar unidad familiar con los hijos ... El otro miembro de la pareja debe
// declarar de forma individual" (Manual práctico de Renta 2024, Parte 1,
// p. 159), with no reduction for joint taxation where the taxpayer lives
// with the other parent (p. 159, art. 84.2.4º LIRPF), and a common child's
// minimum prorated between both parents (p. 1193 b) "aun cuando uno de
// ellos tribute conjuntamente con los hijos" (p. 1189).
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"
#include "datamodel/Esquema.h"

#include <QDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A son of 10 of the couple, or of `perceptor`, with `rentas` typed.
void hijo(const prueba::HogarPrueba& h, const QString& codigo, const char* perceptor = ".", double rentas = 0,
          prueba::Columnas mas = {}) {
    h.fila(q("MiembrosUF"),
           prueba::con({{q("Codigo"), codigo}, {q("Parentesco"), q("Hijo/a")}, {q("Apellido1"), q("Sanz")},
                        {q("Nombre"), q("Leo")}, {q("FechaNacimiento"), q("2014-04-04")},
                        {q("Perceptor"), q(perceptor)}, {q("ImprimeRenta"), q(".")},
                        {q("RentasAnuales"), importe(rentas)}, {q("Calcular"), prueba::kSi}},
                       mas));
}

// The partner typed as «Cónyuge», born in 1982.
void pareja(const prueba::HogarPrueba& h, const QString& codigo, const char* nif, prueba::Columnas mas = {}) {
    h.fila(q("MiembrosUF"),
           prueba::con({{q("Codigo"), codigo}, {q("Parentesco"), q("Cónyuge")}, {q("Nif"), q(nif)},
                        {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")}, {q("Sexo"), q("M-Mujer")},
                        {q("FechaNacimiento"), q("1982-03-03")}, {q("Perceptor"), q(".")},
                        {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)}, {q("Calcular"), prueba::kSi}},
                       mas));
}

prueba::Columnas contribuyente(const char* codigo, const char* nif, const char* estado, const char* tributacion,
                               const char* comunidad) {
    return prueba::contribuyente(codigo, nif, {{q("EstadoCivil"), q(estado)}, {q("TributacionIRPF"), q(tributacion)},
                                               {q("ComunidadAutonoma"), q(comunidad)}, {q("Sexo"), q("H-Hombre")},
                                               {q("FechaNacimiento"), q("1980-05-10")}});
}

QString tributacionGuardada(const prueba::HogarPrueba& h, const QString& codigo) {
    db::BaseDatos general;
    general.abrir(h.datos() + QLatin1String(FicheroBDGeneral));
    return general.valorEscalar(q("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"), {codigo})
        .toString();
}

const QString kSinUnidad =
    q(": ATENCIÓN - El estado civil es «P-Pareja de hecho» y la pareja figura como cónyuge: solo uno de los dos "
      "forma unidad familiar con los hijos (art. 82.1.2ª LIRPF; Manual práctico de Renta 2024, Parte 1, p. 159), "
      "y no hay hijos menores de edad ni hijos mayores de edad incapacitados judicialmente que la formen con el "
      "contribuyente: sin unidad familiar no hay declaración conjunta, así que se calculan las declaraciones "
      "individuales de ambos y «Tributación renta» de la pantalla «Entrada de Datos» queda en «I-Individual».\n");

}  // namespace

// He earns 40.000 of salary, she 20.000, their son is 10. Each salary less
// the 2.000 of other expenses (Parte 1, p. 254; her 20.000 is above the
// 19.747,50 of art. 20) is the person's base; the state scale of p. 1235 and
// that of Castilla-La Mancha (07, p. 1240) are the same:
// - his 38.000 give 4.880,75 a half, hers 18.000 1.848,75;
// - with half the son's minimum, 5.550 + 1.200 = 6.750 x 9,5 % = 641,25:
//   his 2 x 4.239,50 = 8.479, hers 2 x 1.207,50 = 2.415;
// - the joint return of him and the son takes no reduction (box 62) and the
//   same half: 8.479, as his own; she files hers, 2.415;
// - the minimum whole, 7.950 x 9,5 % = 755,25: his 8.251, hers 2.187;
//   none, 5.550 x 9,5 % = 527,25: his 8.707, hers 2.643;
// - the savings of both, halved: 1.000 each at 9,5 % + 9,5 % (pp. 1246,
//   1247): 190 more in the joint return and in hers.
// Before, the code was a married couple's: a joint return of both incomes,
// 60.000 - 2.000 - 3.400 = 54.600, 7.951,75 - 755,25 a half, 14.393, and
// each own return took the son's 2.400 whole (his 8.251, hers 2.187), hers
// not filed with the joint taxation chosen.
// Madrid (12, p. 1243; minimums pp. 1205-1206): his 38.000 give 3.841,42 +
// 17,4 % of 2.574,32 = 4.289,35, hers 18.000 1.135,79 + 10,7 % of 4.637,78 =
// 1.632,03, less (5.956,65 + 2.575,85 / 2 = 1.287,93) x 8,5 % = 615,79: the
// joint return 4.239,50 + 3.673,56 = 7.913,06, hers 1.207,50 + 1.016,24 =
// 2.223,74 (were the married couple's 13.648,99 and her 2.000,27).
TEST(ParejaDeHecho, UnidadDelDeclaranteConLosHijos) {
    const struct Caso {
        const char* codigo;
        const char* estado;
        const char* tributacion;
        const char* comunidad;
        bool conPareja;        // her row typed as «Cónyuge», her salary on her rows
        const char* filiacion;  // the son's «Filiación» ("": no son)
        double rentasHijo;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        bool sinUnidad;  // no joint return: the warning, "I" stored
        const char* fuente;
        double intereses = 0;                // of an account of both
        const char* fallecimiento = nullptr;  // hers
    } casos[] = {
        {"PC", "P-Pareja de hecho", "C-Conjunta", "07", true, ".", 0,
         {{"__", 3, "40000.00"}, {"__", 62, ""}, {"__", 60, "1200.00"}, {"__", 98, "8479.00"}, {"A_", 60, "1200.00"},
          {"B_", 3, "20000.00"}, {"B_", 60, "1200.00"}, {"B_", 98, "2415.00"}},
         false, "joint: him and the son (was 60.000, 3.400, 2.400, 14.393); hers filed (was 2.400 and not filed)"},
        {"PI", "P-Pareja de hecho", "I-Individual", "07", true, ".", 0,
         {{"__", 98, ""}, {"A_", 60, "1200.00"}, {"A_", 98, "8479.00"}, {"B_", 60, "1200.00"}, {"B_", 98, "2415.00"}},
         false, "individual: the son's minimum halved (were 2.400 each, 8.251 and 2.187)"},
        {"PM", "P-Pareja de hecho", "C-Conjunta", "12", true, ".", 0,
         {{"__", 3, "40000.00"}, {"__", 62, ""}, {"__", 1723, "1287.93"}, {"__", 98, "7913.06"},
          {"B_", 1723, "1287.93"}, {"B_", 98, "2223.74"}},
         false, "Madrid: the regional minimum halved too"},
        {"PR", "P-Pareja de hecho", "C-Conjunta", "07", true, ".", 3000,
         {{"__", 60, "2400.00"}, {"__", 98, "8251.00"}, {"B_", 60, ""}, {"B_", 98, "2643.00"}},
         false, "a son with 3.000, above 1.800, filing jointly with his father: the minimum whole there, none "
                "hers (p. 1189)"},
        {"PN", "P-Pareja de hecho", "I-Individual", "07", true, ".", 3000,
         {{"A_", 60, "1200.00"}, {"A_", 98, "8479.00"}, {"B_", 60, "1200.00"}, {"B_", 98, "2415.00"}},
         false, "the same son filing nothing, the parents individually: halves"},
        {"PB", "P-Pareja de hecho", "C-Conjunta", "07", true, ".", 0,
         {{"__", 98, "8669.00"}, {"B_", 98, "2605.00"}},
         false, "with 2.000 of interest of both: half in the joint return and half hers, 19 % of 1.000 each (was "
                "2.000 jointly)",
         2000},
        {"PF", "P-Pareja de hecho", "C-Conjunta", "07", true, ".", 0,
         {{"__", 3, "40000.00"}, {"__", 62, "2150.00"}, {"__", 60, "1200.00"}, {"__", 98, "7683.50"}},
         false, "she died in June: the minimum halved all the same, 'medie o no matrimonio' (p. 1190; was "
                "2.400, 8.251); on 31 December he lives with no parent of the son, the 2.150 (was 0 and 8.479)",
         0, "2024-06-30"},
        {"PS", "P-Pareja de hecho", "C-Conjunta", "07", true, "", 0,
         {{"__", 98, ""}, {"A_", 98, "8707.00"}, {"B_", 98, "2643.00"}},
         true, "no child: no unit, no joint return (was 60.000 less 3.400 jointly)"},
        {"PH", "P-Pareja de hecho", "C-Conjunta", "07", true, "C-Cónyuge", 0,
         {{"__", 98, ""}, {"A_", 60, ""}, {"A_", 98, "8707.00"}, {"B_", 60, "2400.00"}, {"B_", 98, "2187.00"}},
         true, "a son of hers alone: none of his unit, her minimum whole"},
        {"P0", "P-Pareja de hecho", "C-Conjunta", "07", false, ".", 0,
         {{"__", 3, "40000.00"}, {"__", 62, ""}, {"__", 60, "2400.00"}, {"__", 98, "8251.00"}},
         false, "no partner typed: him and the son, no reduction, the minimum whole, as before"},
        {"CC", "C-Casado", "C-Conjunta", "07", true, ".", 0,
         {{"__", 3, "60000.00"}, {"__", 62, "3400.00"}, {"__", 60, "2400.00"}, {"__", 98, "14393.00"},
          {"A_", 60, "1200.00"}, {"B_", 60, "1200.00"}, {"B_", 98, ""}},
         false, "a married couple: the joint return of both, as before"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        const QString codigo = q(k.codigo);
        g.fila(q("Contribuyentes"), contribuyente(k.codigo, "11111111H", k.estado, k.tributacion, k.comunidad));
        const QVariant muerte = k.fallecimiento ? QVariant(q(k.fallecimiento)) : QVariant();
        if (k.conPareja) pareja(g, codigo, "22222222J", {{q("FechaFallecimiento"), muerte}});
        if (*k.filiacion) hijo(g, codigo, k.filiacion, k.rentasHijo);
        prueba::trabajo(g, k.codigo, "D-Declarante", 40000, 0);
        if (k.conPareja) prueba::trabajo(g, k.codigo, "C-Cónyuge", 20000, 0);
        if (k.intereses > 0)
            g.fila(q("Capital Mobiliario"),
                   {{q("Codigo"), codigo}, {q("Perceptor1"), q(".")}, {q("Perceptor2"), q(".")},
                    {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                    {q("IngresosIntegros"), importe(k.intereses)}, {q("Calcular"), prueba::kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        const QString codigo = q(k.codigo);
        EXPECT_EQ(s.distintas(codigo, k.casillas).join(QLatin1Char('\n')).toStdString(), "");
        const bool individual = QLatin1String(k.tributacion) == "I-Individual";
        EXPECT_EQ(s.declaracion(codigo, q("__")).isEmpty(), k.sinUnidad || individual);
        EXPECT_EQ(s.errores.contains(codigo + kSinUnidad), k.sinUnidad) << s.errores.toStdString();
        EXPECT_EQ(tributacionGuardada(h, codigo), k.sinUnidad ? q("I") : q(k.tributacion));
    }
    // A living partner's rows out of the joint return are no news to tell;
    // a deceased one's go to her own return, as a wife's do.
    EXPECT_EQ(s.errores.count(q("no está en la unidad familiar calculada")), 1) << s.errores.toStdString();
    EXPECT_TRUE(s.errores.contains(q("PF: ATENCIÓN - En el trabajo sin entidad pagadora del cónyuge")));
}

// The 2.150 of a parent's joint return "no se aplicará cuando el
// contribuyente conviva con el padre o la madre de alguno de los hijos que
// forman parte de su unidad familiar" (art. 84.2.4º LIRPF; Manual práctico
// de Renta 2024, Parte 1, pp. 159, 1131): the «Filiación» of each child says
// whether the partner is its parent. He earns 40.000, joint taxation chosen:
// 38.000 less the 2.150 is 35.850, taxed 4.362,75 + 650 x 18,5 % = 4.483
// each half, less the minimums 5.550 + 2.400 of a son of his alone, whole,
// 755,25: 2 x 3.727,75 = 7.455,50 (was no reduction, 38.000 taxed 4.880,75,
// 8.251):
// - his partner typed as «Cónyuge», alive, and a son of his alone
//   («Filiación» «D-Declarante»): she is no parent of the son, 2.150;
// - no partner typed and a son of his alone: 2.150;
// - the partner and two sons, one of his alone and one of both: he lives
//   with the mother of one of them, no reduction, as before: 38.000, the
//   minimums 5.550 + 2.400 + half of the common son's 2.700 (p. 1193 b),
//   9.300 taxed 883,50: 2 x 3.997,25 = 7.994,50.
// A married couple keeps its 3.400 (the case CC above).
TEST(ParejaDeHecho, ReduccionSiNoConviveConElOtroProgenitor) {
    const struct Caso {
        const char* codigo;
        bool conPareja;
        std::initializer_list<const char*> filiaciones;  // of each son, the elder first
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        {"RD", true, {"D-Declarante"},
         {{"__", 62, "2150.00"}, {"__", 32, "35850.00"}, {"__", 60, "2400.00"}, {"__", 98, "7455.50"}},
         "the partner is not the son's mother (was 0, 38.000 and 8.251)"},
        {"RN", false, {"D-Declarante"},
         {{"__", 62, "2150.00"}, {"__", 60, "2400.00"}, {"__", 98, "7455.50"}},
         "no partner typed, a son of his alone (was 0 and 8.251)"},
        {"RA", true, {"D-Declarante", "."},
         {{"__", 62, ""}, {"__", 32, "38000.00"}, {"__", 60, "3750.00"}, {"__", 98, "7994.50"}},
         "one son of both: no reduction, as before"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        const QString codigo = q(k.codigo);
        g.fila(q("Contribuyentes"), contribuyente(k.codigo, "11111111H", "P-Pareja de hecho", "C-Conjunta", "07"));
        if (k.conPareja) {
            pareja(g, codigo, "22222222J");
            prueba::trabajo(g, k.codigo, "C-Cónyuge", 20000, 0);
        }
        const char* const nacimientos[] = {"2012-04-04", "2014-04-04"};
        int i = 0;
        for (const char* filiacion : k.filiaciones) hijo(g, codigo, filiacion, 0, {{q("FechaNacimiento"), q(nacimientos[i++])}});
        prueba::trabajo(g, k.codigo, "D-Declarante", 40000, 0);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// What the law gives the children's parents in halves whether they are
// married or not, against what it gives married spouses alone. A couple of
// Castilla-La Mancha earning 20.000 and 15.000, their son of 10 at 65 %,
// filing individually: 300 for a descendant with a disability of 65 % or
// more, "se prorrateará por partes iguales" (Parte 2, pp. 230-231), 150 in
// each return (were 75 each: half of the 150 the community gives a parent
// whose other parent files elsewhere). Madrid, their daughter born in 2022
// (the second year after her birth, before 2023: 600, Parte 2, pp. 365-366),
// "se prorrateará por partes iguales en la declaración de cada uno de ellos":
// 300 each (were 150). Her disability of 40 % and no income (Madrid's twin):
// the deduction for a disabled spouse is a married one's (art. 81 bis.1.d
// LIRPF, "cónyuge no separado legalmente"; Parte 1, p. 1509): none for a
// partner (was 1.200), 1.200 for a wife.
TEST(ParejaDeHecho, DerechosDeLosPadresYDeLosCasados) {
    const struct Caso {
        const char* codigo;
        const char* estado;
        const char* comunidad;
        bool conIngresos;  // her 15.000; else her disability of 40 % marked for the deduction
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        {"LP", "P-Pareja de hecho", "07", true, {{"A_", 148, "150.00"}, {"B_", 148, "150.00"}}, "CLM, partners"},
        {"LC", "C-Casado", "07", true, {{"A_", 148, "150.00"}, {"B_", 148, "150.00"}}, "CLM, married"},
        {"MP", "P-Pareja de hecho", "12", true, {{"A_", 1459, "300.00"}, {"B_", 1459, "300.00"}}, "Madrid, partners"},
        {"MC", "C-Casado", "12", true, {{"A_", 1459, "300.00"}, {"B_", 1459, "300.00"}}, "Madrid, married"},
        {"DP", "P-Pareja de hecho", "07", false, {{"A_", 2012, ""}}, "a disabled partner: no deduction"},
        {"DC", "C-Casado", "07", false, {{"A_", 2012, "1200.00"}}, "a disabled wife: the deduction"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        const QString codigo = q(k.codigo);
        g.fila(q("Contribuyentes"), contribuyente(k.codigo, "11111111H", k.estado, "I-Individual", k.comunidad));
        if (k.conIngresos) {
            pareja(g, codigo, "22222222J");
            prueba::trabajo(g, k.codigo, "C-Cónyuge", 15000, 0);
        } else {
            pareja(g, codigo, "22222222J",
                   {{q("Discapacidad"), importe(40)}, {q("FechaInicioDiscapacidad"), q("2015-01-01")},
                    {q("AplicaDedConyugeDiscapa"), prueba::kSi}});
        }
        if (QLatin1String(k.comunidad) == "12")
            hijo(g, codigo, ".", 0, {{q("FechaNacimiento"), q("2022-06-06")}, {q("Nombre"), q("Ana")}});
        else
            hijo(g, codigo, ".", 0,
                 {{q("Discapacidad"), importe(65)}, {q("FechaInicioDiscapacidad"), q("2015-01-01")}});
        prueba::trabajo(g, k.codigo, "D-Declarante", 20000, 0);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(QLatin1Char('\n')).toStdString(), "");
    }
    EXPECT_TRUE(s.errores.contains(q("DP: ATENCIÓN - El estado civil es «P-Pareja de hecho»: la deducción por "
                                     "cónyuge con discapacidad (art. 81 bis.1.d LIRPF) es de los cónyuges casados y "
                                     "no separados legalmente, y no se aplica a la pareja.\n")))
        << s.errores.toStdString();
}

// The documents of PC's household with a withholding of 6.000 and 2.000:
// the joint one (TIPOTRIBUTACION="2") holds him and the son alone, one
// person's block with his 40.000, and no spouse; hers is filed beside it,
// individual, with her 20.000 and no spouse either. Before, one joint
// document held both blocks (40.000 and 20.000) and hers was not filed, as
// the married twin's (CP) still does. Every document passes the schema.
TEST(ParejaDeHecho, DocumentosDeLaParejaConLaConjunta) {
    prueba::HogarPrueba h;
    for (const auto& [codigo, nif, nifPareja, estado] :
         {std::tuple{"PP", "11111111H", "22222222J", "P-Pareja de hecho"},
          std::tuple{"CP", "33333333P", "44444444A", "C-Casado"}}) {
        h.fila(q("Contribuyentes"), contribuyente(codigo, nif, estado, "C-Conjunta", "07"));
        pareja(h, q(codigo), nifPareja);
        hijo(h, q(codigo));
        prueba::trabajo(h, codigo, "D-Declarante", 40000, 6000);
        prueba::trabajo(h, codigo, "C-Cónyuge", 20000, 2000);
    }
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::SalidaCalculo calculo = h.calcular({q("PP"), q("CP")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("PP"), q("CP")}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts),
              QStringList({salida + q("11111111H0.xml"), salida + q("22222222J0.xml"), salida + q("33333333P0.xml")}));
    const QString conjunta = prueba::documento100(salida, "11111111H");
    EXPECT_TRUE(conjunta.contains(q("TIPOTRIBUTACION=\"2\"")));
    EXPECT_EQ(prueba::ContenidosXML(conjunta, q("IDII")), QStringList{q("40000")});
    EXPECT_FALSE(conjunta.contains(q("<Conyuge>")));
    EXPECT_FALSE(conjunta.contains(q("22222222J")));
    const QString suya = prueba::documento100(salida, "22222222J");
    EXPECT_TRUE(suya.contains(q("TIPOTRIBUTACION=\"1\"")));
    EXPECT_EQ(prueba::ContenidosXML(suya, q("IDII")), QStringList{q("20000")});
    EXPECT_FALSE(suya.contains(q("<Conyuge>")));
    const QString casados = prueba::documento100(salida, "33333333P");
    EXPECT_EQ(prueba::ContenidosXML(casados, q("IDII")), QStringList({q("40000"), q("20000")}));
    EXPECT_TRUE(casados.contains(q("<Conyuge>")));
    for (const char* nif : {"11111111H", "22222222J", "33333333P"})
        EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString()) << nif;
}
