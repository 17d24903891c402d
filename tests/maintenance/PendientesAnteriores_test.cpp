// The amounts pending from earlier years rebuilt from last year's returns.
// Every box number is one of last year's layout; each expected row comes
// from the kinds of the joint return (holder box, year boxes, description)
// or the rows of individual returns, as the carry-over defines them.
#include "maintenance/PendientesAnteriores.h"

#include "maintenance/TraspasoEjercicioPrueba.h"
#include "support/BloquesPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vex;
using prueba::euros;
using prueba::q;

namespace {

// A row of Importes Pendientes as read back: holder, year, description and
// the amounts that are not 0.
struct FilaPendiente {
    QString titular;
    int ejercicio;
    QString descripcion;
    std::map<QString, Moneda> importes;
    bool operator==(const FilaPendiente&) const = default;
};

std::ostream& operator<<(std::ostream& o, const FilaPendiente& f) {
    o << f.titular.toStdString() << " " << f.ejercicio << " '" << f.descripcion.toStdString() << "'";
    for (const auto& [c, v] : f.importes) o << " " << c.toStdString() << "=" << v.d();
    return o;
}

const char* const kImportes[] = {"PerdidasInferior",        "PerdidasSuperior",        "MobiliarioResto",
                                 "PlanPension",             "PlanPensionPromotor",     "PlanPensionMinusvalidos",
                                 "PlanPensionParientes",    "PlanPensionPatrimonioProtegido",
                                 "PlanPensionDeportistas",  "BasesNegativa"};

class PendientesAnteriores : public ::testing::Test {
protected:
    void SetUp() override {
        anterior.abrir(e.anterior(QStringLiteral("QDVTemp24.Mdb")));
        aplicacion.abrir(e.datos(QStringLiteral("VEX25.MDB")));
        // A row of this year that the rebuild replaces.
        prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Importes Pendientes"),
                         {{QStringLiteral("Codigo"), QStringLiteral("P1")}, {QStringLiteral("Ejercicio"), 2020},
                          {QStringLiteral("BasesNegativa"), euros(77)}});
    }

    void declaracion(const char* persona, const std::map<int, Moneda>& casillas) {
        prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("Resultados"),
                         {{QStringLiteral("ClaveRenta"), QStringLiteral("P1")},
                          {QStringLiteral("Persona"), QString::fromLatin1(persona)},
                          {QStringLiteral("Cantidad"), prueba::bloque(3401, casillas)}});
    }
    // A sheet line of the joint return: pairs of box and amount.
    void hoja(int linea, const std::vector<std::pair<QVariant, Moneda>>& pares) {
        prueba::Valores v = {{QStringLiteral("ClaveRenta"), QStringLiteral("P1")},
                             {QStringLiteral("Persona"), QStringLiteral("  ")},
                             {QStringLiteral("Campo1"), 1},
                             {QStringLiteral("Campo2"), linea}};
        for (std::size_t n = 0; n < pares.size(); ++n) {
            v.emplace_back(QStringLiteral("Casilla%1").arg(n + 1), pares[n].first);
            v.emplace_back(QStringLiteral("Cantidad%1").arg(n + 1), QVariant::fromValue(pares[n].second));
        }
        prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("OtrosResultados"), v);
    }

    std::vector<FilaPendiente> filas() {
        std::vector<FilaPendiente> r;
        for (const db::FilaLeida& f :
             prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                               QStringLiteral("SELECT * FROM \"Importes Pendientes\" WHERE \"Codigo\" = 'P1' "
                                              "ORDER BY \"Contador\""))) {
            FilaPendiente x{prueba::valorDe(f, "Perceptor1").toString(),
                   static_cast<int>(prueba::valorDe(f, "Ejercicio").value<Moneda>().d()),
                   prueba::valorDe(f, "Descripcion").toString(),
                   {}};
            EXPECT_EQ(prueba::valorDe(f, "Calcular").toString(), q("Sí"));
            for (const char* c : kImportes) {
                const Moneda m = prueba::valorDe(f, c).value<Moneda>();
                if (!m.esCero()) x.importes[QString::fromLatin1(c)] = m;
            }
            r.push_back(x);
        }
        return r;
    }

    prueba::Ejercicios e;
    db::BaseDatos anterior, aplicacion;
    MensajesGuionizados guion;
};

TEST_F(PendientesAnteriores, SinTributacionElegidaSoloBorra) {
    declaracion("A ", {{2290, Moneda(1000)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'.'));
    EXPECT_TRUE(filas().empty());
}

// The holder box of a joint return's line holds the code the calculation
// gives the person of every such line: 2 the declarant, 3 the spouse, 4 the
// first member, 5 the second (detail of negative balances, boxes 2144, 2157,
// 2170; pension lines 2183, 2215, 2232, 2250, the person of the line of
// persons with disability or protected assets; negative bases 2282, 2 and 3
// only). The tester's household: the declarant's savings loss of 2022, 5000,
// in the return's own line (2157 = 2, 2022 in box 2168); the spouse's, 3000,
// in a sheet line.
TEST_F(PendientesAnteriores, PerdidaDelDeclaranteYDelConyugeEnLaConjunta) {
    declaracion("  ", {{2157, Moneda(2)}, {2168, Moneda(5000)}});
    hoja(1, {{2157, Moneda(3)}, {2168, Moneda(3000)}});
    hoja(2, {{2282, Moneda(3)}, {2281, Moneda(1200)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<FilaPendiente>({
                           {q("D-Declarante"), 2022, q("Perdida patrimonial B.Ahorro 2022"),
                            {{QStringLiteral("PerdidasSuperior"), Moneda(5000)}}},
                           {q("C-Cónyuge"), 2022, q("Perdida patrimonial B.Ahorro 2022"),
                            {{QStringLiteral("PerdidasSuperior"), Moneda(3000)}}},
                           {q("C-Cónyuge"), 2023, q("B. liquidable neg. 2023"), {{QStringLiteral("BasesNegativa"), Moneda(1200)}}},
                       }));
    EXPECT_TRUE(guion.informes.empty());
}

// Every kind with every person code the calculation writes into its line,
// each in a return or sheet line of its own (the line's amount of 2023).
TEST_F(PendientesAnteriores, TitularesDeLaConjunta) {
    struct Clase {
        int titular, casilla2023;
        const char* campo;
        const char* descripcion;
        std::vector<int> codigos;  // the person codes its line takes
    };
    const Clase clases[] = {
        {2144, 2143, "PerdidasInferior", "Perdida patrimonial B.General 2023", {2, 3, 4, 5}},
        {2157, 2156, "PerdidasSuperior", "Perdida patrimonial B.Ahorro 2023", {2, 3, 4, 5}},
        {2170, 2169, "MobiliarioResto", "Rdtos. C.Mobiliario pendientes 2023", {2, 3, 4, 5}},
        {2183, 2198, "PlanPension", "Plan de pesnión pendientes 2023 ", {2, 3, 4, 5}},
        {2215, 2230, "PlanPensionMinusvalidos", "P. pensión discapacitados del 2023", {2, 3, 4, 5}},
        {2232, 2248, "PlanPensionParientes", "P. pensión discapacitados del 2023", {2, 3, 4, 5}},
        {2250, 2263, "PlanPensionPatrimonioProtegido", "P. pensión P.Protegido 2023", {2, 3, 4, 5}},
        {2282, 2281, "BasesNegativa", "B. liquidable neg. 2023", {2, 3}},
    };
    const std::map<int, QString> titulares = {
        {2, q("D-Declarante")}, {3, q("C-Cónyuge")}, {4, q("1-Hijo")}, {5, q("2-Hijo")}};
    std::vector<FilaPendiente> esperado;
    int linea = 0;
    for (const Clase& k : clases)
        for (int codigo : k.codigos) {
            const Moneda importe(100 * (linea + 1));
            hoja(++linea, {{k.titular, Moneda(codigo)}, {k.casilla2023, importe}});
            esperado.push_back({titulares.at(codigo), 2023, q(k.descripcion), {{QString::fromLatin1(k.campo), importe}}});
        }
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), esperado);
}

// A holder code the calculation never writes is the declarant's.
TEST_F(PendientesAnteriores, OtroCodigoDeTitularEsElDeclarante) {
    declaracion("  ", {{2144, Moneda(1)}, {2143, Moneda(10)}, {2282, Moneda(9)}, {2281, Moneda(80)},
                       {2263 + 1, Moneda(5)}});  // a box of no kind
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<FilaPendiente>({
                           {q("D-Declarante"), 2023, q("Perdida patrimonial B.General 2023"),
                            {{QStringLiteral("PerdidasInferior"), Moneda(10)}}},
                           {q("D-Declarante"), 2023, q("B. liquidable neg. 2023"), {{QStringLiteral("BasesNegativa"), Moneda(80)}}},
                       }));
}

// The years of a kind, earliest first; 2019 only for pension plans.
TEST_F(PendientesAnteriores, AnyosDeUnaClaseDesde2019) {
    declaracion("  ", {{2183, Moneda(3)}, {2198, Moneda(4)}, {2188, Moneda(1)}, {2194, Moneda(3)}, {2191, Moneda(-2)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<FilaPendiente>({
                           {q("C-Cónyuge"), 2019, q("Plan de pesnión pendientes 2019"), {{QStringLiteral("PlanPension"), Moneda(1)}}},
                           {q("C-Cónyuge"), 2021, q("Plan de pesnión pendientes 2021"), {{QStringLiteral("PlanPension"), Moneda(3)}}},
                           {q("C-Cónyuge"), 2023, q("Plan de pesnión pendientes 2023 "), {{QStringLiteral("PlanPension"), Moneda(4)}}},
                       }));
}

// An excess contribution of 2019 may still be reduced in 2024, the fifth
// year after it (Ley 35/2006, art. 52.2): an individual return carries its
// three pension amounts of 2019 (general schemes 2188, own schemes of a
// person with disability 2220, relatives' contributions 2238) in a row of
// 2019, which no other amount of the year fills.
TEST_F(PendientesAnteriores, PensionesDe2019EnLaIndividual) {
    declaracion("A ", {{2188, Moneda(1500)}, {2220, Moneda(700)}, {2238, Moneda(300)}, {2191, Moneda(200)}});
    declaracion("B ", {{2220, Moneda(50)}});
    declaracion("H1", {{2149, Moneda(9)}});  // a loss of 2020: no row of 2019
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'I'));
    EXPECT_EQ(filas(), std::vector<FilaPendiente>({
                           {q("D-Declarante"), 2019, q("Importe pendiente del 2019"),
                            {{QStringLiteral("PlanPension"), Moneda(1500)},
                             {QStringLiteral("PlanPensionMinusvalidos"), Moneda(700)},
                             {QStringLiteral("PlanPensionParientes"), Moneda(300)}}},
                           {q("D-Declarante"), 2020, q("Importe pendiente del 2020"),
                            {{QStringLiteral("PlanPension"), Moneda(200)}}},
                           {q("C-Cónyuge"), 2019, q("Importe pendiente del 2019"),
                            {{QStringLiteral("PlanPensionMinusvalidos"), Moneda(50)}}},
                           {q("1-Hijo"), 2020, q("Importe pendiente del 2020"),
                            {{QStringLiteral("PerdidasInferior"), Moneda(9)}}},
                       }));
}

TEST_F(PendientesAnteriores, MismaClaseEnLaDeclaracionYEnUnaHoja) {
    declaracion("  ", {{2282, Moneda(1)}, {2290, Moneda(100)}});
    // The sheet stops at its first empty box number.
    hoja(1, {{2282, Moneda(1)}, {2293, Moneda(200)}, {0, Moneda(0)}, {2287, Moneda(300)}});
    hoja(2, {{2290, Moneda(400)}});  // no holder: no kind
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<FilaPendiente>({
                           {q("D-Declarante"), 2021, q("B. liquidable neg. 2021"), {{QStringLiteral("BasesNegativa"), Moneda(100)}}},
                           {q("D-Declarante"), 2022, q("B. liquidable neg. 2022"), {{QStringLiteral("BasesNegativa"), Moneda(200)}}},
                       }));
}

// A box below 0 is nothing left to offset: its amount of the year's row
// stays 0 (the agency's schema takes no negative pending amount), the
// row's other amounts are carried.
TEST_F(PendientesAnteriores, DeclaracionesIndividuales) {
    declaracion("A ", {{2290, Moneda(1000)}, {2165, Moneda(5)}, {2143, Moneda(-3)}, {2156, Moneda(7)}});
    declaracion("H1", {{2198, Moneda(40)}, {3017, Moneda(99)}});
    // No return of the spouse: the members' rows follow.
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'I'));
    EXPECT_EQ(filas(), std::vector<FilaPendiente>({
                           {q("D-Declarante"), 2021, q("Importe pendiente del 2021"),
                            {{QStringLiteral("PerdidasSuperior"), Moneda(5)}, {QStringLiteral("BasesNegativa"), Moneda(1000)}}},
                           {q("D-Declarante"), 2023, q("Importe pendiente del 2023"),
                            {{QStringLiteral("PerdidasSuperior"), Moneda(7)}}},
                           {q("1-Hijo"), 2023, q("Importe pendiente del 2023"), {{QStringLiteral("PlanPension"), Moneda(40)}}},
                       }));
}

// A sheet line naming a box past last year's 3400, or a box below 1 ending
// it early: the first is damage, named in the report and nothing is carried;
// the second ends the line's pairs (its later pairs are not read).
TEST_F(PendientesAnteriores, HojasDanadasYCortas) {
    declaracion("  ", {});
    hoja(1, {{2282, Moneda(1)}, {-1, Moneda(0)}, {2293, Moneda(200)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_TRUE(filas().empty());

    hoja(2, {{2282, Moneda(1)}, {3500, Moneda(9)}});
    EXPECT_FALSE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    ASSERT_EQ(guion.informes.size(), 1u);
    EXPECT_TRUE(guion.informes[0].texto.contains(
        QStringLiteral("La declaración conjunta del código P1 del ejercicio anterior está dañada: la línea 2 de su hoja "
                       "auxiliar 1 tiene la casilla 3500, que no existe en el modelo.")))
        << guion.informes[0].texto.toStdString();
}

TEST_F(PendientesAnteriores, BloqueCortoEsUnFallo) {
    prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("Resultados"),
                     {{QStringLiteral("ClaveRenta"), QStringLiteral("P1")}, {QStringLiteral("Persona"), QStringLiteral("A ")},
                      {QStringLiteral("Cantidad"), prueba::bloque(3400)}});
    EXPECT_FALSE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'I'));
    EXPECT_EQ(guion.informes.size(), 1u);
}

}  // namespace
