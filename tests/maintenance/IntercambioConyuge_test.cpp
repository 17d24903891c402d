// The declarant and the spouse exchange their roles: every personal field
// both rows have, the holders of the category rows and the two NIFs of the
// contributions row; nothing changes without a spouse or after a failure.
#include "maintenance/IntercambioConyuge.h"

#include "BasesPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;

namespace {

class Conyuges : public ::testing::Test {
protected:
    void SetUp() override {
        d.crear(carpeta, "Datos");
        // Every listed field gets a value of its own type in each row: the
        // declarant's built from "D" and i, the spouse's from "C" and i.
        prueba::Columnas declarante{{"Codigo", "K1"}, {"Apl2", 1}};
        prueba::Columnas conyuge{{"Codigo", "K1"}, {"Parentesco", "Cónyuge"}};
        db::Recordset tiposG = db::abrirDynaset(d.general, "SELECT * FROM Contribuyentes WHERE 0");
        db::Recordset tiposM = db::abrirDynaset(d.aplicacion, "SELECT * FROM MiembrosUF WHERE 0");
        const QStringList& campos = CamposIntercambioConyuge();
        for (int i = 0; i < campos.size(); ++i) {
            const QString& c = campos[i];
            const bool enG = tiposG.columnas().contains(c), enM = tiposM.columnas().contains(c);
            if (enG && enM) comunes << c;
            if (enG) declarante.emplace_back(c, valor(tiposG.tipoColumna(c), 'D', i));
            if (enM) conyuge.emplace_back(c, valor(tiposM.tipoColumna(c), 'C', i));
        }
        d.fila("Contribuyentes", declarante);
        d.fila("MiembrosUF", conyuge);
        d.fila("MiembrosUF", {{"Codigo", "K1"}, {"Parentesco", "Hijo/a"}, {"Nombre", "HIJO"}});
        // Holders: declarant, spouse, a child and none.
        for (const char* p : {"D-Declarante", "C-Cónyuge", "1-Hijo", "."})
            d.fila("Rendimientos Trabajo", {{"Codigo", "K1"}, {"Perceptor", p}});
        d.fila("Capital Mobiliario", {{"Codigo", "K1"}, {"Perceptor1", "C-Cónyuge"}, {"Perceptor2", "D-Declarante"}});
        d.fila("Importes Pendientes", {{"Codigo", "K1"}, {"Perceptor1", "D-Declarante"}});
        // The regional tables keep their holders.
        d.fila("Autonomicas09", {{"Codigo", "K1"}, {"Perceptor1", "D-Declarante"}});
        d.fila("Cotizaciones", {{"Codigo", "K1"}, {"NifDeclarante", "NIF-D"}, {"NifConyuge", "NIF-C"}});
        // Another household with the same holders is not touched.
        d.fila("Rendimientos Trabajo", {{"Codigo", "K2"}, {"Perceptor", "D-Declarante"}});
    }
    static QVariant valor(const QString& tipo, char quien, int i) {
        if (tipo == "CURRENCY") return importe(quien == 'D' ? i : 100 + i);
        if (tipo == "DATE") return QDate(quien == 'D' ? 1970 : 1980, 1, 1).addDays(i);
        return QString(QChar(quien)) + QString::number(i);
    }
    std::vector<QVariant> holders(const QString& tabla, const QString& columna, const QString& codigo = "K1") {
        std::vector<QVariant> r;
        for (const auto& f : d.filas(tabla, codigo)) r.push_back(f.at(columna));
        return r;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    prueba::DatosCodigos d;
    QStringList comunes;
};

}  // namespace

TEST_F(Conyuges, IntercambiaDatosTitularesYNifs) {
    const auto antesG = d.filas("Contribuyentes", "K1").at(0);
    const auto antesM = d.filas("MiembrosUF", "K1").at(0);
    ASSERT_TRUE(ConyugeIntercambiar(d.bases(), "K1"));
    EXPECT_TRUE(msg.mostrados.empty());
    const auto g = d.filas("Contribuyentes", "K1").at(0);
    const auto m = d.filas("MiembrosUF", "K1").at(0);
    // 52 of the 58 listed fields are in both tables; the taxpayer row keeps
    // the household's bank account and no wealth-tax filing flag of its own.
    EXPECT_EQ(comunes.size(), 52);
    for (const QString& c : CamposIntercambioConyuge()) {
        SCOPED_TRACE(c.toStdString());
        if (comunes.contains(c)) {
            EXPECT_EQ(g.at(c), antesM.at(c));
            EXPECT_EQ(m.at(c), antesG.at(c));
        } else {
            EXPECT_EQ(m.at(c), antesM.at(c));
        }
    }
    EXPECT_EQ(d.filas("MiembrosUF", "K1").at(1).at("Nombre"), "HIJO");
    EXPECT_EQ(holders("Rendimientos Trabajo", "Perceptor"),
              (std::vector<QVariant>{"C-Cónyuge", "D-Declarante", "1-Hijo", "."}));
    EXPECT_EQ(holders("Capital Mobiliario", "Perceptor1"), std::vector<QVariant>{"D-Declarante"});
    EXPECT_EQ(holders("Capital Mobiliario", "Perceptor2"), std::vector<QVariant>{"C-Cónyuge"});
    EXPECT_EQ(holders("Importes Pendientes", "Perceptor1"), std::vector<QVariant>{"C-Cónyuge"});
    EXPECT_EQ(holders("Autonomicas09", "Perceptor1"), std::vector<QVariant>{"D-Declarante"});
    EXPECT_EQ(holders("Rendimientos Trabajo", "Perceptor", "K2"), std::vector<QVariant>{"D-Declarante"});
    // The NIFs of the rows as they were: the spouse's "C0", the declarant's "D0".
    const auto cot = d.filas("Cotizaciones", "K1").at(0);
    EXPECT_EQ(cot.at("NifDeclarante"), "C0");
    EXPECT_EQ(cot.at("NifConyuge"), "D0");
}

// Holders are read by their first letter after any leading blanks, as every
// reader of holders reads them (calc::PersonaFila::deTexto: "D" the
// declarant, "C" the spouse, a digit a member); a row of the declarant or
// the spouse takes the other's holder as the pick list stores it, whatever
// spelling it had. A row left as it was while the other person's rows change
// hands would move to the other person: "C-Conyuge" stayed the spouse's
// after the swap, and so became the former declarant's; " D-Declarante",
// which the calculation takes for the declarant's, stayed the declarant's.
TEST_F(Conyuges, TitularesLeidosPorSuPrimeraLetra) {
    const struct {
        const char* guardado;
        const char* despues;
    } casos[] = {
        {"C-Conyuge", "D-Declarante"},     // without the accent
        {"C-CÓNYUGE", "D-Declarante"},
        {"C", "D-Declarante"},             // the letter alone
        {"D-declarante", "C-Cónyuge"},
        {"D", "C-Cónyuge"},
        {"c-cónyuge", "c-cónyuge"},        // a lower-case letter is no person's
        {" C-Cónyuge", "D-Declarante"},    // blanks before the letter are passed over
        {" D-Declarante", "C-Cónyuge"},    // (an exchange file can bring them)
        {".", "."},                        // nobody
        {" ", " "},
        {"X", "X"},                        // a mark of no person
        {"2-Hija", "2-Hija"},
        {"", ""},
    };
    for (const auto& caso : casos) d.fila("Rendimientos Trabajo", {{"Codigo", "K1"}, {"Perceptor", caso.guardado}});
    d.fila("Capital Mobiliario", {{"Codigo", "K1"}, {"Perceptor1", "D"}, {"Perceptor2", "C-Conyuge"}});
    ASSERT_TRUE(ConyugeIntercambiar(d.bases(), "K1"));
    // The fixture's four rows come first.
    std::vector<QVariant> esperados{"C-Cónyuge", "D-Declarante", "1-Hijo", "."};
    for (const auto& caso : casos) esperados.emplace_back(QString::fromUtf8(caso.despues));
    EXPECT_EQ(holders("Rendimientos Trabajo", "Perceptor"), esperados);
    EXPECT_EQ(holders("Capital Mobiliario", "Perceptor1"), (std::vector<QVariant>{"D-Declarante", "C-Cónyuge"}));
    EXPECT_EQ(holders("Capital Mobiliario", "Perceptor2"), (std::vector<QVariant>{"C-Cónyuge", "D-Declarante"}));
    EXPECT_TRUE(msg.informes.empty());
}

TEST_F(Conyuges, NulosDelDeclaranteComoQuitarNulos) {
    d.general.ejecutar("UPDATE Contribuyentes SET Telefono = NULL, Discapacidad = NULL, FechaNacimiento = NULL");
    ASSERT_TRUE(ConyugeIntercambiar(d.bases(), "K1"));
    const auto m = d.filas("MiembrosUF", "K1").at(0);
    EXPECT_EQ(m.at("Telefono"), " ");
    EXPECT_EQ(m.at("Discapacidad"), importe(0));
    EXPECT_FALSE(m.at("FechaNacimiento").isValid());
}

TEST_F(Conyuges, SinConyugeOTrasUnFalloNadaCambia) {
    auto todo = [&] {
        std::map<QString, std::vector<prueba::FilaLeida>> r;
        for (const char* t : {"Contribuyentes", "MiembrosUF", "Rendimientos Trabajo", "Capital Mobiliario", "Cotizaciones"})
            r[t] = d.filas(t, "K1");
        return r;
    };
    const auto antes = todo();
    d.aplicacion.ejecutar("CREATE TRIGGER falla BEFORE UPDATE ON Cotizaciones BEGIN SELECT RAISE(ABORT, 'roto'); END");
    EXPECT_FALSE(ConyugeIntercambiar(d.bases(), "K1"));
    ASSERT_EQ(msg.informes.size(), 1u);
    EXPECT_EQ(todo(), antes) << "el último paso falla: los anteriores se deshacen";

    d.aplicacion.ejecutar("DROP TRIGGER falla");
    d.aplicacion.ejecutar("UPDATE MiembrosUF SET Parentesco = 'Hijo/a'");
    const auto sinConyuge = todo();
    EXPECT_FALSE(ConyugeIntercambiar(d.bases(), "K1"));
    EXPECT_EQ(msg.mostrados.at(0).texto, "No existe el Cónyuge del declarante K1");
    EXPECT_EQ(todo(), sinConyuge);
    EXPECT_FALSE(ConyugeIntercambiar(d.bases(), "NADIE"));
    EXPECT_EQ(msg.mostrados.at(1).texto, "No existe el Declarante NADIE");
}
