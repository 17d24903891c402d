// The review of filed returns: the copy of the returns kept at the first
// start of this version against the returns calculated again, written here
// by a calculation of the test's own.
#include "reports/RevisionRentas.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "support/BloquesPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::listados {

namespace {

using Cajas = std::map<int, Moneda>;

struct Revision {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    calc::BasesCalculo bases{&general, &aplicacion, &temporal, &legal};
    MensajesGuionizados mensajes;
    // What "calculating again" leaves for each code and person.
    std::map<QString, std::map<QString, Cajas>> nuevas;
    // The codes the calculation gives up, with why (their old results stay).
    std::map<QString, QString> fallidos;
    QStringList calculados;

    Revision() { prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal); }
    void contribuyente(const QString& codigo, const QString& estado) {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", "
                                        "\"Apellido2\", \"Nombre\", \"EstadoDeclaracionIRPF\", \"Apl2\") VALUES "
                                        "(?, '12345678Z', 'RUIZ', 'GIL', 'EVA', ?, 1)"),
                         {codigo, estado});
    }
    void guardada(const QString& codigo, const QString& persona, const Cajas& c) {
        temporal.ejecutar(QStringLiteral("INSERT INTO ") + db::BaseDatos::citar(nombreResultadosVersion()) +
                              QStringLiteral(" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES (?, ?, ?)"),
                          {codigo, persona, prueba::bloque(3801, c)});
    }
    CalculoListado calculo() {
        return [this](const QStringList& codigos) {
            std::vector<calc::ResultadoCodigo> r;
            for (const QString& c : codigos) {
                calculados << c;
                if (fallidos.count(c)) {
                    calc::ResultadoCodigo fallo;
                    fallo.codigo = c;
                    fallo.motivo = fallidos[c];
                    r.push_back(fallo);
                    continue;
                }
                temporal.ejecutar(QStringLiteral("DELETE FROM \"Resultados\" WHERE \"ClaveRenta\" = ?"), {c});
                for (const auto& [persona, cajas] : nuevas[c])
                    temporal.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", "
                                                     "\"Cantidad\") VALUES (?, ?, ?)"),
                                      {c, persona, prueba::bloque(3801, cajas)});
            }
            return r;
        };
    }
    QStringList lineas(const RevisionHecha& r) const {
        QStringList l;
        for (std::size_t f = 0; f < r.lineas.filas.size(); ++f) {
            QStringList p;
            for (const char* c : {"Codigo", "Nif", "Nombre", "Alfa1"}) p << r.lineas.valor(f, QString::fromLatin1(c)).toString();
            for (const char* c : {"Importe1", "Importe2"})
                p << informes::TextoValor(r.lineas.valor(f, QString::fromLatin1(c)), QStringLiteral("#,##0.00"));
            l << p.join(QLatin1Char('|'));
        }
        return l;
    }
};

}  // namespace

TEST(RevisionRentas, ConceptosDeLaRevision) {
    const std::vector<ConceptoRevision>& c = ConceptosRevision();
    ASSERT_EQ(c.size(), 37u);
    EXPECT_EQ(c.front().casilla, 5);
    EXPECT_EQ(c[24].casilla, 69);
    EXPECT_EQ(c[24].segunda, 1183);
    EXPECT_EQ(c[33].segunda, 630);
    EXPECT_STREQ(c.back().descripcion, "Deducción por familia numerosa");
}

// A cent more of employment income in the declarant's return is one line
// with the taxpayer's NIF and name; a change of 100 in box 69 offset by
// -100 in box 1183 (one item) is none; the spouse's return, without a
// spouse row, lists two items, only the first with NIF and name (blanks).
TEST(RevisionRentas, DiferenciasPorApartado) {
    Revision r;
    r.contribuyente(QStringLiteral("R1"), QStringLiteral("2-Listada"));
    r.guardada(QStringLiteral("R1"), QStringLiteral("  "), {{199, 1}, {69, 500}, {1183, 0}});
    r.guardada(QStringLiteral("R1"), QStringLiteral("A "), {{199, 1}, {5, 1000}});
    r.guardada(QStringLiteral("R1"), QStringLiteral("B "), {{199, 1}, {12, 10}, {97, 20}});
    r.nuevas[QStringLiteral("R1")] = {{QStringLiteral("  "), {{199, 1}, {69, 600}, {1183, -100}}},
                                      {QStringLiteral("A "), {{199, 1}, {5, Moneda(1000.01)}}},
                                      {QStringLiteral("B "), {{199, 1}, {12, 11}, {97, 25}}}};
    const RevisionHecha h = RevisarRentas(r.bases, r.calculo());
    ASSERT_EQ(h.fin, RevisionHecha::Fin::Hecho);
    EXPECT_EQ(r.lineas(h), (QStringList{
                               QStringLiteral("R1|12345678Z|RUIZ GIL EVA|Rendimientos del trabajo|1.000,00|1.000,01"),
                               QStringLiteral("R1| | |Rendimientos capital mobiliario de Base General|10,00|11,00"),
                               QStringLiteral("R1| | |Pagos a cuenta|20,00|25,00"),
                           }));
    // Calculated once for its three returns.
    EXPECT_EQ(r.calculados, QStringList{QStringLiteral("R1")});
    EXPECT_EQ(r.temporal.valorEscalar(QStringLiteral("SELECT count(*) FROM \"ResultadosDeclaraciones\"")).toInt(), 0);
}

// Nothing differs: the single line that says so. A taxpayer whose return is
// not listed is not reviewed; a return not liquidated in the copy is passed
// over.
TEST(RevisionRentas, TodasCorrectasYPasadas) {
    Revision r;
    r.contribuyente(QStringLiteral("R1"), QStringLiteral("2-Listada"));
    r.contribuyente(QStringLiteral("R2"), QStringLiteral("1-Pendiente"));
    r.guardada(QStringLiteral("R1"), QStringLiteral("A "), {{199, 1}, {5, 1000}});
    r.guardada(QStringLiteral("R1"), QStringLiteral("B "), {{199, 0}, {5, 7}});   // not liquidated
    r.guardada(QStringLiteral("R2"), QStringLiteral("A "), {{199, 1}, {5, 1}});
    r.nuevas[QStringLiteral("R1")] = {{QStringLiteral("A "), {{199, 1}, {5, 1000}}},
                                      {QStringLiteral("B "), {{199, 1}, {5, 8}}}};
    r.nuevas[QStringLiteral("R2")] = {{QStringLiteral("A "), {{199, 1}, {5, 2}}}};
    const RevisionHecha h = RevisarRentas(r.bases, r.calculo());
    ASSERT_EQ(h.fin, RevisionHecha::Fin::Hecho);
    EXPECT_EQ(r.lineas(h), QStringList{QStringLiteral(" | | |") + kTodasCorrectas + QStringLiteral("|0,00|0,00")});
    EXPECT_EQ(r.calculados, QStringList{QStringLiteral("R1")});
}

// A filed return that was not calculated again is never "correct": each
// return of a code the calculation gave up is a line with why (its old
// results, equal to the copy, are not compared), and a return the new
// calculation does not give is a line that says so; the first line of each
// return carries the person's NIF and name.
TEST(RevisionRentas, LasQueNoSeCalculanDeNuevoSeListanConSuMotivo) {
    Revision r;
    r.contribuyente(QStringLiteral("R1"), QStringLiteral("2-Listada"));
    r.contribuyente(QStringLiteral("R3"), QStringLiteral("2-Listada"));
    r.guardada(QStringLiteral("R1"), QStringLiteral("A "), {{199, 1}, {5, 1000}});
    r.guardada(QStringLiteral("R1"), QStringLiteral("H1"), {{199, 1}, {5, 9}});   // not in the new calculation
    r.guardada(QStringLiteral("R3"), QStringLiteral("  "), {{199, 1}, {5, 500}});
    r.guardada(QStringLiteral("R3"), QStringLiteral("A "), {{199, 1}, {5, 500}});
    r.nuevas[QStringLiteral("R1")] = {{QStringLiteral("A "), {{199, 1}, {5, 1000}}}};
    r.nuevas[QStringLiteral("R3")] = {{QStringLiteral("  "), {{199, 1}, {5, 500}}}, {QStringLiteral("A "), {{199, 1}, {5, 500}}}};
    r.calculo()({QStringLiteral("R3")});  // results of an earlier run, equal to the copy
    const QString motivo = QStringLiteral("El importe «abc» de la columna Ingresos no se puede leer.");
    r.fallidos[QStringLiteral("R3")] = motivo;
    const RevisionHecha h = RevisarRentas(r.bases, r.calculo());
    ASSERT_EQ(h.fin, RevisionHecha::Fin::Hecho);
    EXPECT_EQ(r.lineas(h), (QStringList{
                               QStringLiteral("R1| | |El nuevo cálculo no obtiene esta declaración.|0,00|0,00"),
                               QStringLiteral("R3|12345678Z|RUIZ GIL EVA|No se ha podido calcular de nuevo: ") + motivo +
                                   QStringLiteral("|0,00|0,00"),
                               QStringLiteral("R3|12345678Z|RUIZ GIL EVA|No se ha podido calcular de nuevo: ") + motivo +
                                   QStringLiteral("|0,00|0,00"),
                           }))
        << r.lineas(h).join(QLatin1Char('\n')).toStdString();
}

TEST(RevisionRentas, SinDeclaracionesPresentadas) {
    Revision r;
    r.contribuyente(QStringLiteral("R2"), QStringLiteral("1-Pendiente"));
    r.guardada(QStringLiteral("R2"), QStringLiteral("A "), {{199, 1}});
    EXPECT_EQ(RevisarRentas(r.bases, r.calculo()).fin, RevisionHecha::Fin::SinPresentadas);
    EXPECT_TRUE(r.calculados.isEmpty());
}

}  // namespace vex::listados
