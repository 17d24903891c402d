// The save hooks of a screen with rules: a row whose derived columns cannot
// be worked out is refused before the transaction, a sound one is written.
#include "records/Reglas.h"

#include "ReglasPrueba.h"

#include "base/Moneda.h"
#include "datamodel/ColumnasDerivadas.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

QVariant M(double v) { return QVariant::fromValue(Moneda(v)); }
QVariant texto(const char* s) { return QVariant(QString::fromUtf8(s)); }

}  // namespace

// The same screen and hooks object serve both halves: first 400 days, refused by the validation
// and by the column hook on its own, then 183 days, accepted by both.
TEST(ColumnasDerivadas, GanchosRechazanDiasImposiblesAntesDeGrabar) {
    prueba::PantallaPrueba p("Modulos");
    p.pon("Epigrafe", "6714").pon("NumeroUnidades3", "120").pon("Definicion3", "SUPERFICIE DEL LOCAL");
    p.pon("NumDiasAct", "400");
    GanchosConReglas ganchos;
    EXPECT_FALSE(ganchos.validacionesRegistro(p.m));
    EXPECT_EQ(p.lineas(), QStringList{"Los días de actividad del ejercicio (400) han de estar entre 1 y 366."});
    EXPECT_EQ(p.foco, p.indice("NumDiasAct"));

    // The reader repeats the values set on the screen and answers nullopt for any other column, so
    // the hook meets the same 400 days.
    const auto leer = [](const QString& c) -> std::optional<QVariant> {
        if (c == QLatin1String("NumDiasAct")) return M(400);
        if (c == QLatin1String("NumeroUnidades3")) return M(120);
        if (c == QLatin1String("Definicion3")) return texto("SUPERFICIE DEL LOCAL");
        return std::nullopt;
    };
    // This writer accepts every column, so the exception cannot come from a failed write; it has
    // to come from the day count.
    EXPECT_THROW(ganchos.columnasExtra(p.m, leer, [](const QString&, const QVariant&) { return true; }),
                 ColumnasNoGrabadas);

    // A sound row passes and its columns are written.
    p.pon("NumDiasAct", "183");
    // Only the day count has changed since the refusal, so passing here also shows that the
    // earlier failure does not stick.
    EXPECT_TRUE(ganchos.validacionesRegistro(p.m));
    std::map<QString, QVariant> escritas;
    ganchos.columnasExtra(
        p.m,
        [](const QString& c) -> std::optional<QVariant> {
            if (c == QLatin1String("NumDiasAct")) return M(183);
            if (c == QLatin1String("NumeroUnidades3")) return M(120);
            if (c == QLatin1String("Definicion3")) return texto("SUPERFICIE DEL LOCAL");
            return std::nullopt;
        },
        [&](const QString& c, const QVariant& v) {
            escritas[c] = v;
            return true;
        });
    // 240 is 120 × 366 / 183: the 183 days are half of the 366 allowed, which doubles the units.
    EXPECT_EQ(escritas["UnidadesMod3"].value<Moneda>(), Moneda(240));
    // The reader answers nullopt for this column, so the 2 does not come from it.
    EXPECT_EQ(escritas["MunicipioHabitantes"].toLongLong(), 2);
}
