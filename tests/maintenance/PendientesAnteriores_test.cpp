// The amounts pending from earlier years rebuilt from last year's returns.
// Every box number is one of last year's layout; each expected row comes
// from the kinds of the joint return (holder box, year boxes, description)
// or the rows of individual returns, as the carry-over defines them.
#include "maintenance/PendientesAnteriores.h"

#include "maintenance/TraspasoPrueba.h"
#include "support/BloquesPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::euros;

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// A row of Importes Pendientes as read back: holder, year, description and
// the amounts that are not 0.
struct Fila {
    QString titular;
    int ejercicio;
    QString descripcion;
    std::map<QString, Moneda> importes;
    bool operator==(const Fila&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Fila& f) {
    o << f.titular.toStdString() << " " << f.ejercicio << " '" << f.descripcion.toStdString() << "'";
    for (const auto& [c, v] : f.importes) o << " " << c.toStdString() << "=" << v.d();
    return o;
}

const char* const kImportes[] = {"PerdidasInferior",        "PerdidasSuperior",        "MobiliarioResto",
                                 "PlanPension",             "PlanPensionPromotor",     "PlanPensionMinusvalidos",
                                 "PlanPensionParientes",    "PlanPensionPatrimonioProtegido",
                                 "PlanPensionDeportistas",  "BasesNegativa"};

class Pendientes : public ::testing::Test {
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

    std::vector<Fila> filas() {
        std::vector<Fila> r;
        for (const db::FilaLeida& f :
             prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                               QStringLiteral("SELECT * FROM \"Importes Pendientes\" WHERE \"Codigo\" = 'P1' "
                                              "ORDER BY \"Contador\""))) {
            Fila x{prueba::valorDe(f, "Perceptor1").toString(),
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

TEST_F(Pendientes, SinTributacionElegidaSoloBorra) {
    declaracion("A ", {{2290, Moneda(1000)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'.'));
    EXPECT_TRUE(filas().empty());
}

TEST_F(Pendientes, PerdidaDelConyugeEnLaConjunta) {
    declaracion("  ", {{2144, Moneda(2)}, {2152, Moneda(500)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<Fila>({{q("C-Cónyuge"), 2021, q("Perdida patrimonial B.General 2021"),
                                           {{QStringLiteral("PerdidasInferior"), Moneda(500)}}}}));
    EXPECT_TRUE(guion.informes.empty());
}

// The holder box names the holder by the codes of its kind's column.
TEST_F(Pendientes, TitularesDeLaConjunta) {
    declaracion("  ", {
                          {2144, Moneda(3)},  {2143, Moneda(10)},  // kind 1: no member, 3 is the declarant
                          {2157, Moneda(3)},  {2156, Moneda(20)},  // kind 2: 3 the first member
                          {2170, Moneda(4)},  {2169, Moneda(30)},  // kind 3: 4 the second member
                          {2183, Moneda(2)},  {2198, Moneda(40)},  // kind 4: 2 is the declarant, 3 the spouse
                          {2215, Moneda(3)},  {2230, Moneda(50)},  // kind 5: 3 the spouse
                          {2232, Moneda(1)},  {2248, Moneda(60)},  // kind 6: 1 the declarant
                          {2250, Moneda(4)},  {2263, Moneda(70)},  // kind 7: 4 the second member
                          {2282, Moneda(9)},  {2281, Moneda(80)},  // kind 8: any other code is the declarant
                          {2263 + 1, Moneda(5)},                   // a box of no kind
                      });
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    const std::vector<Fila> esperado = {
        {q("D-Declarante"), 2023, q("Perdida patrimonial B.General 2023"), {{QStringLiteral("PerdidasInferior"), Moneda(10)}}},
        {q("1-Hijo"), 2023, q("Perdida patrimonial B.Ahorro 2023"), {{QStringLiteral("PerdidasSuperior"), Moneda(20)}}},
        {q("2-Hijo"), 2023, q("Rdtos. C.Mobiliario pendientes 2023"), {{QStringLiteral("MobiliarioResto"), Moneda(30)}}},
        {q("D-Declarante"), 2023, q("Plan de pesnión pendientes 2023 "), {{QStringLiteral("PlanPension"), Moneda(40)}}},
        {q("C-Cónyuge"), 2023, q("P. pensión discapacitados del 2023"),
         {{QStringLiteral("PlanPensionMinusvalidos"), Moneda(50)}}},
        {q("D-Declarante"), 2023, q("P. pensión discapacitados del 2023"),
         {{QStringLiteral("PlanPensionParientes"), Moneda(60)}}},
        {q("2-Hijo"), 2023, q("P. pensión P.Protegido 2023"),
         {{QStringLiteral("PlanPensionPatrimonioProtegido"), Moneda(70)}}},
        {q("D-Declarante"), 2023, q("B. liquidable neg. 2023"), {{QStringLiteral("BasesNegativa"), Moneda(80)}}},
    };
    EXPECT_EQ(filas(), esperado);
}

// The years of a kind, earliest first; 2019 only for pension plans, which an
// individual return does not carry.
TEST_F(Pendientes, AnyosDeUnaClaseY2019SoloEnLaConjunta) {
    declaracion("  ", {{2183, Moneda(3)}, {2198, Moneda(4)}, {2188, Moneda(1)}, {2194, Moneda(3)}, {2191, Moneda(-2)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<Fila>({
                           {q("C-Cónyuge"), 2019, q("Plan de pesnión pendientes 2019"), {{QStringLiteral("PlanPension"), Moneda(1)}}},
                           {q("C-Cónyuge"), 2021, q("Plan de pesnión pendientes 2021"), {{QStringLiteral("PlanPension"), Moneda(3)}}},
                           {q("C-Cónyuge"), 2023, q("Plan de pesnión pendientes 2023 "), {{QStringLiteral("PlanPension"), Moneda(4)}}},
                       }));

    declaracion("A ", {{2188, Moneda(1)}, {2220, Moneda(1)}, {2238, Moneda(1)}});
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'I'));
    EXPECT_TRUE(filas().empty());
}

TEST_F(Pendientes, MismaClaseEnLaDeclaracionYEnUnaHoja) {
    declaracion("  ", {{2282, Moneda(1)}, {2290, Moneda(100)}});
    // The sheet stops at its first empty box number; a box past last year's
    // 3400 is not looked at.
    hoja(1, {{2282, Moneda(1)}, {2293, Moneda(200)}, {3500, Moneda(9)}, {0, Moneda(0)}, {2287, Moneda(300)}});
    hoja(2, {{2290, Moneda(400)}});  // no holder: no kind
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'C'));
    EXPECT_EQ(filas(), std::vector<Fila>({
                           {q("D-Declarante"), 2021, q("B. liquidable neg. 2021"), {{QStringLiteral("BasesNegativa"), Moneda(100)}}},
                           {q("D-Declarante"), 2022, q("B. liquidable neg. 2022"), {{QStringLiteral("BasesNegativa"), Moneda(200)}}},
                       }));
}

TEST_F(Pendientes, DeclaracionesIndividuales) {
    declaracion("A ", {{2290, Moneda(1000)}, {2165, Moneda(5)}, {2143, Moneda(-3)}, {2156, Moneda(7)}});
    declaracion("H1", {{2198, Moneda(40)}, {3017, Moneda(99)}});
    // No return of the spouse: the members' rows follow.
    ASSERT_TRUE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'I'));
    EXPECT_EQ(filas(), std::vector<Fila>({
                           {q("D-Declarante"), 2021, q("Importe pendiente del 2021"),
                            {{QStringLiteral("PerdidasSuperior"), Moneda(5)}, {QStringLiteral("BasesNegativa"), Moneda(1000)}}},
                           {q("D-Declarante"), 2023, q("Importe pendiente del 2023"),
                            {{QStringLiteral("PerdidasInferior"), Moneda(-3)}, {QStringLiteral("PerdidasSuperior"), Moneda(7)}}},
                           {q("1-Hijo"), 2023, q("Importe pendiente del 2023"), {{QStringLiteral("PlanPension"), Moneda(40)}}},
                       }));
}

TEST_F(Pendientes, BloqueCortoEsUnFallo) {
    prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("Resultados"),
                     {{QStringLiteral("ClaveRenta"), QStringLiteral("P1")}, {QStringLiteral("Persona"), QStringLiteral("A ")},
                      {QStringLiteral("Cantidad"), prueba::bloque(3400)}});
    EXPECT_FALSE(PendientesDT9(anterior, aplicacion, QStringLiteral("P1"), u'I'));
    EXPECT_EQ(guion.informes.size(), 1u);
}

}  // namespace
