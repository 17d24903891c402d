// The log of presented returns: the rows appended, read back in their
// order with the receipt values found by name in each answer.
#include "online/ModelosPresentados.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::aeat {

TEST(ModelosPresentados, ValorPorNombreAlPrincipioDeLinea) {
    // A warning that holds "Fecha=" before the real date line does not supply the date.
    const QString r = QStringLiteral("avisos=ver Fecha=01/01/2000||\r\nFecha=02/05/2025\r\nhora=10:30\r\nurlpdf=");
    EXPECT_EQ(ValorIdRespuesta(QStringLiteral("Fecha="), r), QStringLiteral("02/05/2025"));
    EXPECT_EQ(ValorIdRespuesta(QStringLiteral("Hora="), r), QStringLiteral("10:30"));
    EXPECT_EQ(ValorIdRespuesta(QStringLiteral("urlpdf="), r), QString());
    EXPECT_EQ(ValorIdRespuesta(QStringLiteral("Justificante="), r), QString());
}

TEST(ModelosPresentados, FilasDelCodigoEnSuOrden) {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados guion;
    db::BaseDatos bd;
    prueba::crearBase(bd, carpeta, QStringLiteral("VEX25.MDB"), BaseEsquema::Aplicacion);
    const QString aceptada = QStringLiteral("Fecha=02/05/2025\r\nHora=10:30\r\nJustificante=1002\r\nNRCPago=N|1\r\n"
                                            "ImporteAIngresar=1.234,50\r\nurlpdf=https://agencia/j.pdf");
    ASSERT_TRUE(GuardarModeloPresentado(bd, QStringLiteral("C1"), QStringLiteral("714"), QStringLiteral("0A"),
                                        QStringLiteral("Fecha=mañana\r\nJustificante=7140")));
    ASSERT_TRUE(GuardarModeloPresentado(bd, QStringLiteral("C1"), QStringLiteral("100"), QStringLiteral("0A"), aceptada));
    ASSERT_TRUE(GuardarModeloPresentado(bd, QStringLiteral("C1"), QStringLiteral("100"), QStringLiteral("0A"), QStringLiteral("  ")));
    ASSERT_TRUE(GuardarModeloPresentado(bd, QStringLiteral("C2"), QStringLiteral("100"), QStringLiteral("0A"), aceptada));
    bool ok = false;
    const std::vector<ModeloPresentado> filas = CargarModelosPresentados(bd, QStringLiteral("C1"), &ok);
    EXPECT_TRUE(ok);
    // Modelo 100 before 714; the blank answer is not listed.
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[0].modelo, QStringLiteral("100"));
    EXPECT_EQ(filas[0].periodo, QStringLiteral("0A"));
    EXPECT_EQ(filas[0].fechaHora, QStringLiteral("02-05-2025  10:30"));
    EXPECT_EQ(filas[0].justificante, QStringLiteral("1002"));
    EXPECT_EQ(filas[0].nrc, QStringLiteral("N|1"));  // a "|" stays in its column
    EXPECT_EQ(filas[0].importe, QStringLiteral("1.234,50"));
    EXPECT_EQ(filas[0].urlPdf, QStringLiteral("https://agencia/j.pdf"));
    EXPECT_EQ(filas[1].modelo, QStringLiteral("714"));
    EXPECT_EQ(filas[1].fechaHora, QStringLiteral("mañana  "));  // not a date: as sent
    EXPECT_EQ(filas[1].urlPdf, QString());
    EXPECT_LT(filas[1].contador, filas[0].contador);
    EXPECT_TRUE(CargarModelosPresentados(bd, QStringLiteral("C9")).empty());
    EXPECT_TRUE(guion.mostrados.empty());
}

}  // namespace vex::aeat
