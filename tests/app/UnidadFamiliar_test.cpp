// Whether a code has a family unit, and what the joint return of a parent
// alone takes, through the real run as "vexcli calcular" and "vexcli
// presentar" do it. The unit of a parent without a spouse is "la formada por
// el padre o la madre y la totalidad de los hijos que convivan con uno u
// otra" that are minors or adults under the court measure (Manual práctico
// de Renta 2024, Parte 1, pp. 157-158), fixed on 31 December (p. 159); a
// fostered child "impide toda posibilidad de tributar conjuntamente" (p.
// 1189). Without a unit there is no joint return, whatever «Tributación
// renta» says.
//
// Every household is of community 07, whose scale (p. 1240) is the state's
// (p. 1235), so each half of the quota is the same. A salary of 30.000 less
// the 2.000 of other expenses (art. 19.2.f, p. 254; above 19.747,50, no art.
// 20 reduction, p. 258) is a base of 28.000, taxed 1.182,75 + 7.750 x 12 % +
// 7.800 x 15 % = 3.282,75 each half; the scale on the minimums (p. 1185,
// 5.550 for the taxpayer; p. 1190, 2.400 for the first descendant) taxes
// 7.950 at 9,5 %, 755,25: her own return 2 x 2.527,50 = 5.055. The joint
// return of a parent alone takes the 2.150 of p. 1131: 25.850, taxed
// 2.960,25, 2 x 2.205 = 4.410.
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"
#include "datamodel/Esquema.h"
#include "filing/TextoXML.h"

#include <QDir>

#include <gtest/gtest.h>

#include <initializer_list>

using namespace vex;
using prueba::Columnas;
using prueba::importe;
using prueba::q;

namespace {

using prueba::discapacidadDesde2015;
using prueba::miembroUF;

QString tributacionGuardada(const prueba::HogarPrueba& h, const QString& codigo) {
    db::BaseDatos general;
    general.abrir(h.datos() + QLatin1String(FicheroBDGeneral));
    return general.valorEscalar(q("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"), {codigo})
        .toString();
}

const char* const kSinUnidad =
    "ATENCIÓN - «Tributación renta» de la pantalla «Entrada de Datos» es «C-Conjunta», pero no hay cónyuge ni hijos "
    "menores de edad ni hijos mayores de edad incapacitados judicialmente que formen unidad familiar con el "
    "contribuyente el 31 de diciembre (un hijo que ya es mayor de edad, aunque tenga una discapacidad, sin esa "
    "medida judicial, o uno en acogimiento no la forman; art. 82 LIRPF; Manual práctico de Renta 2024, Parte 1, "
    "pp. 157-159 y 1189): sin unidad familiar no hay declaración conjunta, así que se calcula la declaración "
    "individual y «Tributación renta» de la pantalla «Entrada de Datos» queda en «I-Individual».";
const char* const kConyugeSinCalcular =
    "ATENCIÓN - «Tributación renta» de la pantalla «Entrada de Datos» es «C-Conjunta», pero el cónyuge tiene «No» en "
    "«Interviene en cálculo» de la pantalla «Miembros de la Unidad Familiar» y no hay hijos en la unidad familiar: "
    "sin el cónyuge no hay declaración conjunta, así que se calcula la individual y la tributación queda en "
    "«I-Individual». Para la conjunta, ponga «Sí» en «Interviene en cálculo» de la pantalla «Miembros de la Unidad "
    "Familiar», elija de nuevo «C-Conjunta» en «Tributación renta» de la pantalla «Entrada de Datos» y calcule de "
    "nuevo.";

}  // namespace

// A parent earning 30.000 with «C-Conjunta» chosen, and the child that does
// or does not make a unit with her:
// - a widow with a son of 22, no disability nor court measure: no unit, her
//   own return alone, the son's 2.400 (under 25, p. 1187): 5.055;
// - a divorced mother whose daughter turned 18 in March: of age on 31
//   December (p. 159), 5.055;
// - a single mother with a fostered child of 5 (p. 1189): 5.055;
// - a widow whose son of 30 has a disability of 65 % without the court
//   measure: the minimums 5.550 + 2.400 + 9.000 + 3.000 of assistance (p.
//   1196) = 19.950, taxed 1.182,75 + 7.500 x 12 % = 2.082,75; 2 x (3.282,75 -
//   2.082,75) = 2.400, less the 1.200 of art. 81 bis for a descendant with a
//   disability (p. 1511): 1.200. Castilla-La Mancha's 300 for a descendant at
//   65 % asks a base of 27.000 at most filing individually (Parte 2, p. 230):
//   hers is 28.000, none;
// - a married man whose wife's row says «Interviene en cálculo» «No», with a
//   son of 22: without her there is no joint return, 5.055.
// Before, each got a joint return with the 2.150 (the married man 3.400, p.
// 1131): 4.410, 4.410, 4.410, 255 (with Castilla-La Mancha's 300 under its
// joint limit of 36.000) and 4.035 (24.600 taxed 2.772,75). The other side:
// with the choice blank the widow has her own return alone, as before; a
// son of 16 makes the divorced mother's unit, whose joint return keeps its
// 4.410; a single man without children gets his own return, 28.000 less the
// 5.550 alone, 2 x (3.282,75 - 527,25) = 5.511, and now the warning.
TEST(UnidadFamiliar, SinUnidadNoHayConjunta) {
    const struct Caso {
        const char* codigo;
        const char* nif;
        const char* estado;
        const char* tributacion;  // "" blank
        const char* hijo;         // the child's birth ("" none)
        Columnas mas;             // the child's other columns
        bool esposaSinCalcular;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* aviso;        // nullptr none
        const char* guardada;     // «Tributación renta» after the run
        bool conjunta;
        const char* fuente;
    } casos[] = {
        {"U1", "11111111H", "V-Viudo", "C-Conjunta", "2002-06-01", {}, false,
         {{"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}}, kSinUnidad, "I", false,
         "a widow with a son of 22 (was a joint return of 4.410)"},
        {"U2", "22222222J", "D-Divorciado", "C-Conjunta", "2006-03-10", {}, false,
         {{"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}}, kSinUnidad, "I", false,
         "a daughter of 18 since March (was 4.410)"},
        {"U3", "33333333P", "S-Soltero", "C-Conjunta", "2019-04-04",
         {{q("OtrasFiliaciones"), q("1-Por razón de tutela o acogimiento")}}, false,
         {{"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}}, kSinUnidad, "I", false, "a fostered child (was 4.410)"},
        {"U4", "44444444A", "V-Viudo", "C-Conjunta", "1994-03-01", discapacidadDesde2015(65), false,
         {{"A_", 60, "2400.00"}, {"A_", 21, "12000.00"}, {"A_", 2037, "1200.00"}, {"A_", 148, ""},
          {"A_", 98, "1200.00"}},
         kSinUnidad, "I", false, "a son of 30 at 65 % without the court measure (was 255)"},
        {"U5", "55555555K", "C-Casado", "C-Conjunta", "2002-06-01", {}, true,
         {{"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}}, kConyugeSinCalcular, "I", false,
         "a wife left out of the calculation and a son of 22 (was 3.400 and 4.035)"},
        {"U6", "66666666Q", "V-Viudo", "", "2002-06-01", {}, false,
         {{"A_", 98, "5055.00"}}, nullptr, "", false, "the widow with nothing chosen: her own return, as before"},
        {"U7", "77777777B", "D-Divorciado", "C-Conjunta", "2008-01-01", {}, false,
         {{"__", 62, "2150.00"}, {"__", 98, "4410.00"}}, nullptr, "C-Conjunta", true,
         "a son of 16: the unit's joint return, as before"},
        {"U8", "88888888Y", "S-Soltero", "C-Conjunta", "", {}, false,
         {{"A_", 60, ""}, {"A_", 98, "5511.00"}}, kSinUnidad, "I", false,
         "no child at all: his own return, as before, now with the warning"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"),
               prueba::contribuyente(k.codigo, k.nif,
                                     {{q("EstadoCivil"), q(k.estado)},
                                      {q("TributacionIRPF"), *k.tributacion ? QVariant(q(k.tributacion)) : QVariant()}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        if (k.esposaSinCalcular)
            miembroUF(g, k.codigo, "Cónyuge", "1982-03-03",
                    {{q("Nif"), q("99999999R")}, {q("Nombre"), q("Eva")}, {q("Calcular"), q("No")}});
        if (*k.hijo) miembroUF(g, k.codigo, "Hijo/a", k.hijo, k.mas);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        const QString codigo = q(k.codigo);
        EXPECT_EQ(s.distintas(codigo, k.casillas).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(!s.declaracion(codigo, q("__")).isEmpty(), k.conjunta);
        if (k.aviso) EXPECT_TRUE(s.errores.contains(codigo + q(": ") + q(k.aviso) + u'\n')) << s.errores.toStdString();
        else EXPECT_FALSE(s.errores.contains(codigo + q(": ATENCIÓN - «Tributación renta»"))) << s.errores.toStdString();
        EXPECT_EQ(tributacionGuardada(h, codigo), q(k.guardada));
    }

    // `presentar` files each parent's own document alone (TIPOTRIBUTACION
    // "1"), valid against the agency's schema; the son of 16's unit files
    // its joint one ("2").
    const QString salida = QDir::cleanPath(h.datos() + q("../salida")) + u'/';
    const prueba::Ejecucion p =
        prueba::presentar100(h.datos(), {q("U1"), q("U2"), q("U3"), q("U4"), q("U5"), q("U7")}, salida);
    EXPECT_EQ(p.estado, 0) << p.err.toStdString();
    EXPECT_EQ(QDir(salida).entryList(QDir::Files),
              QStringList({q("11111111H0.xml"), q("22222222J0.xml"), q("33333333P0.xml"), q("44444444A0.xml"),
                           q("55555555K0.xml"), q("77777777B0.xml")}));
    for (const char* nif : {"11111111H", "22222222J", "33333333P", "44444444A", "55555555K", "77777777B"}) {
        SCOPED_TRACE(nif);
        const QString xml = prueba::documento100(salida, nif);
        EXPECT_TRUE(xml.contains(QLatin1String(nif) == QLatin1String("77777777B") ? q("TIPOTRIBUTACION=\"2\"")
                                                                                  : q("TIPOTRIBUTACION=\"1\"")));
        EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString());
    }
}

// "Tributación conjunta del descendiente con uno de los padres en los casos
// de separación legal o cuando no exista vínculo matrimonial ... aplicará
// íntegramente el mínimo por descendientes ... siempre que estos últimos
// tengan rentas superiores a 1.800 euros. De no cumplirse el supuesto ...
// se distribuirá entre los padres ... por partes iguales, aun cuando uno de
// ellos tribute conjuntamente con los hijos" (Manual práctico de Renta 2024,
// Parte 1, p. 1189). A divorced mother earning 30.000 files jointly with her
// son of 16 in shared custody («Convivencia» 2: she and his father share his
// minimum, p. 1188 a):
// - his income 5.000: the joint return takes his 2.400 whole, 7.950 taxed
//   755,25: 2 x (2.960,25 - 755,25) = 4.410 (was 1.200, 6.750 taxed 641,25:
//   4.638); her own return, where he files nothing, keeps the half (1.200);
// - the same son at 40 %: his disability minimum of 3.000 whole (p. 1196;
//   was 1.500) and the 1.200 of art. 81 bis for him (p. 1511; was 600):
//   10.950 taxed 1.040,25, 2 x 1.920 - 1.200 = 2.640;
// - his income 1.000, not above 1.800: the halves stay, 1.200, and at 40 %
//   1.500 and 600, as before.
TEST(UnidadFamiliar, HijoQueTributaConUnoDeLosPadres) {
    const struct Caso {
        const char* codigo;
        double rentas;
        double grado;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* fuente;
    } casos[] = {
        {"M1", 5000, 0,
         {{"__", 62, "2150.00"}, {"__", 60, "2400.00"}, {"__", 98, "4410.00"}, {"A_", 60, "1200.00"}},
         "5.000: the minimum whole in the joint return (was 1.200 and 4.638)"},
        {"M2", 5000, 40,
         {{"__", 60, "2400.00"}, {"__", 21, "3000.00"}, {"__", 2037, "1200.00"}, {"__", 98, "2640.00"},
          {"A_", 60, "1200.00"}, {"A_", 21, "1500.00"}, {"A_", 2037, "600.00"}},
         "5.000 at 40 %: the disability minimum and art. 81 bis whole too (were 1.500 and 600)"},
        {"M3", 1000, 40,
         {{"__", 60, "1200.00"}, {"__", 21, "1500.00"}, {"__", 2037, "600.00"}},
         "1.000, not above 1.800: halves, as before"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, "11111111H",
                                                          {{q("EstadoCivil"), q("D-Divorciado")},
                                                           {q("TributacionIRPF"), q("C-Conjunta")}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        miembroUF(g, k.codigo, "Hijo/a", "2008-01-01",
                prueba::con({{q("RentasAnuales"), importe(k.rentas)}, {q("Convivencia"), importe(2)}},
                            discapacidadDesde2015(k.grado)));
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(QLatin1Char('\n')).toStdString(), "");
    }
}

// A spouse left out of the calculation («Interviene en cálculo» «No»). The
// unit of a marriage is "la integrada por los cónyuges no separados
// legalmente y ... los hijos menores" (Manual práctico de Renta 2024, Parte
// 1, p. 157), and the joint return "abarca obligatoriamente a todos los
// miembros de la unidad familiar" (p. 160): without the wife, whatever the
// children, there is no joint return to calculate, nor to file. Without a
// marriage on 31 December the unit is "el padre o la madre y la totalidad de
// los hijos" (p. 158), whose joint return takes the 2.150 (p. 1131). A
// parent of community 07 earning 30.000, a son of 10 (2.400, p. 1190, whole:
// the spouse left out shares nothing in this code):
// - married, «C-Conjunta»: his own return alone, 5.055 (was a joint return
//   of him and the son with 3.400, 24.600 taxed 2.772,75: 4.035, which
//   presentar then refused, saying the joint document of a marriage holds the
//   spouse);
// - married, nothing chosen: his own return alone (was the same joint return
//   beside it, which presentar would not file without a choice);
// - divorced, his former wife typed as «Cónyuge» and left out: his unit with
//   the son files jointly, 25.850 taxed 2.960,25: 4.410, as before;
// - typed married, but the wife's row, left out, has a date of death in
//   2023: a widower on 31 December with the son, 4.410 and civil status 3 in
//   the document (was 3.400 and 4.035, and the joint document refused).
TEST(UnidadFamiliar, ConyugeFueraDelCalculo) {
    const char* const conyugeSinCalcularConHijos =
        "«Tributación renta» de la pantalla «Entrada de Datos» es «C-Conjunta», pero el cónyuge tiene «No» en "
        "«Interviene en cálculo» de la pantalla «Miembros de la Unidad Familiar»: la unidad familiar del matrimonio la "
        "forman los cónyuges no separados legalmente con sus hijos menores de edad o mayores incapacitados "
        "judicialmente (art. 82.1.1ª LIRPF; Manual práctico de Renta 2024, Parte 1, p. 157), y la declaración "
        "conjunta abarca obligatoriamente a todos sus miembros (p. 160): sin el cónyuge no hay declaración conjunta, "
        "así que se calcula la individual y la tributación queda en «I-Individual». Para la conjunta, ponga «Sí» en "
        "«Interviene en cálculo» de la pantalla «Miembros de la Unidad Familiar», elija de nuevo «C-Conjunta» en "
        "«Tributación renta» de la pantalla «Entrada de Datos» y calcule de nuevo.";
    const struct Caso {
        const char* codigo;
        const char* nif;
        const char* estado;
        const char* tributacion;  // "" blank
        const char* muerte;       // the wife's date of death ("" none)
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* aviso;        // its start after "ATENCIÓN - " (nullptr none of the unit)
        const char* guardada;     // «Tributación renta» after the run
        bool conjunta;
        const char* ecivil;       // of the filed document
        const char* fuente;
    } casos[] = {
        {"F1", "11111111H", "C-Casado", "C-Conjunta", "",
         {{"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}}, conyugeSinCalcularConHijos, "I", false, "2",
         "married, joint chosen (was a joint return of 4.035 that presentar refused)"},
        {"F2", "22222222J", "C-Casado", "", "",
         {{"A_", 60, "2400.00"}, {"A_", 98, "5055.00"}},
         "«Tributación renta» de la pantalla «Entrada de Datos» no está elegida y el cónyuge tiene «No» en", "I",
         false, "2", "married, nothing chosen (was the same joint return beside his own)"},
        {"F3", "33333333P", "D-Divorciado", "C-Conjunta", "",
         {{"__", 62, "2150.00"}, {"__", 98, "4410.00"}}, nullptr, "C-Conjunta", true, "4",
         "divorced: the unit with the son files jointly, as before"},
        {"F4", "44444444A", "C-Casado", "C-Conjunta", "2023-05-10",
         {{"__", 62, "2150.00"}, {"__", 98, "4410.00"}}, nullptr, "C-Conjunta", true, "3",
         "typed married, the wife's row dead in 2023 (was 3.400 and 4.035, refused)"},
    };
    prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& g, const Caso& k) {
        g.fila(q("Contribuyentes"),
               prueba::contribuyente(k.codigo, k.nif,
                                     {{q("EstadoCivil"), q(k.estado)},
                                      {q("TributacionIRPF"), *k.tributacion ? QVariant(q(k.tributacion)) : QVariant()}}));
        prueba::trabajo(g, k.codigo, "D-Declarante", 30000, 0);
        miembroUF(g, k.codigo, "Cónyuge", "1982-03-03",
                  {{q("Nif"), q("99999999R")},
                   {q("Nombre"), q("Eva")},
                   {q("Calcular"), q("No")},
                   {q("FechaFallecimiento"), *k.muerte ? QVariant(q(k.muerte)) : QVariant()}});
        miembroUF(g, k.codigo, "Hijo/a", "2014-06-01");
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        const QString codigo = q(k.codigo);
        EXPECT_EQ(s.distintas(codigo, k.casillas).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(!s.declaracion(codigo, q("__")).isEmpty(), k.conjunta);
        if (k.aviso)
            EXPECT_TRUE(s.errores.contains(codigo + q(": ATENCIÓN - ") + q(k.aviso))) << s.errores.toStdString();
        else
            EXPECT_FALSE(s.errores.contains(codigo + q(": ATENCIÓN - «Tributación renta»"))) << s.errores.toStdString();
        EXPECT_EQ(tributacionGuardada(h, codigo), q(k.guardada));
    }
    EXPECT_TRUE(s.errores.contains(q("F4: ATENCIÓN - El estado civil es «C-Casado», pero el cónyuge falleció el "
                                     "10-05-2023")))
        << s.errores.toStdString();

    // `presentar` writes what the calculation gave: his own document
    // (TIPOTRIBUTACION "1") or the unit's joint one ("2"), each valid against
    // the agency's schema, with his civil status on 31 December.
    const QString salida = QDir::cleanPath(h.datos() + q("../salida")) + u'/';
    const prueba::Ejecucion p = prueba::presentar100(h.datos(), {q("F1"), q("F2"), q("F3"), q("F4")}, salida);
    EXPECT_EQ(p.estado, 0) << p.err.toStdString();
    EXPECT_EQ(QDir(salida).entryList(QDir::Files),
              QStringList({q("11111111H0.xml"), q("22222222J0.xml"), q("33333333P0.xml"), q("44444444A0.xml")}));
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        const QString xml = prueba::documento100(salida, k.nif);
        EXPECT_TRUE(xml.contains(k.conjunta ? q("TIPOTRIBUTACION=\"2\"") : q("TIPOTRIBUTACION=\"1\"")));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("ECIVIL")), q(k.ecivil));
        EXPECT_EQ(prueba::errorEsquema(salida + q(k.nif) + q("0.xml")), QString());
    }
}
