// Loading, saving and deleting an auxiliary form over the test form of
// tests/support/ImpresoPrueba.h, written as model 102.
#include "reports/forms/AlmacenImpreso.h"
#include "reports/forms/ImpresoMemoria.h"
#include "support/ImpresoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresos {

namespace {

struct Almacen : prueba::PersonasPrueba {
    MensajesGuionizados mensajes;
    Almacen() {
        prueba::EscribirImpresoPrueba(legal, QStringLiteral("102E"));
        prueba::EscribirEscalaPrueba(legal, QStringLiteral("102E"));
    }
    Impreso abrir(const QString& tipo, const QString& modelo = QStringLiteral("102")) {
        Impreso im;
        im.modelo = modelo;
        im.tipo = tipo;
        im.codigo = QStringLiteral("C1");
        EXPECT_TRUE(CargarPersonas(bases(), im));
        EXPECT_TRUE(CargarImpreso(bases(), im));
        return im;
    }
    qint64 guardadas(const QString& tipo) {
        return aplicacion
            .valorEscalar(QStringLiteral("SELECT count(*) FROM \"Liquidaciones\" WHERE \"Codigo\" = 'EC1' AND "
                                         "\"Modelo\" = '102E' AND \"Tipo\" = ?"),
                          {tipo})
            .toLongLong();
    }
};

CasillaImpreso& casilla(Impreso& im, int hoja, int indice) { return *im.hoja(hoja)->porIndice(indice); }

}  // namespace

// A holder without rows of its own shows the common layout "1" with its
// defaults: the spouse's NIF and name, the year; the scale is the model's.
TEST(AlmacenImpreso, TipoSinFilasPropiasMuestraElComun) {
    Almacen a;
    Impreso im = a.abrir(QStringLiteral("C"));
    EXPECT_EQ(im.tipo, QStringLiteral("C"));
    ASSERT_EQ(im.numeroHojas(), 2);
    EXPECT_EQ(im.hoja(1)->numeroCasillas(), 17);
    EXPECT_EQ(im.hoja(2)->numeroCasillas(), 3);
    EXPECT_EQ(casilla(im, 1, 1).texto, QStringLiteral("87654321X"));
    EXPECT_EQ(casilla(im, 1, 2).texto, QStringLiteral("PEREZ RUIZ JUAN"));
    EXPECT_EQ(casilla(im, 1, 50).texto, QStringLiteral("2025"));
    EXPECT_EQ(casilla(im, 1, 5).numero, 0);
    EXPECT_EQ(casilla(im, 1, 5).x, 6000);
    EXPECT_TRUE(casilla(im, 1, 5).accesible);
    EXPECT_FALSE(casilla(im, 1, 8).accesible);
    EXPECT_EQ(im.ayudas.value(casilla(im, 1, 5).ayuda), QStringLiteral("Importe a ingresar"));
    EXPECT_EQ(casilla(im, 1, 3).ayuda, -1);
    ASSERT_EQ(im.escala.size(), 2U);  // the brackets alone, no row of zeros
    EXPECT_EQ(im.escala[1].cuota, Moneda(150));
}

// Saved under its own type and read back exactly, a cleared person box
// included; the declarant's form of the same code stays apart.
TEST(AlmacenImpreso, GrabarYVolverAAbrir) {
    Almacen a;
    Impreso im = a.abrir(QStringLiteral("C"));
    casilla(im, 1, 1).texto.clear();
    casilla(im, 1, 5).numero = 1234.56;
    casilla(im, 1, 11).texto = QStringLiteral("ES91 2100 0418 45 0200051332");
    casilla(im, 2, 160).numero = -7.5;
    ASSERT_TRUE(GrabarImpreso(a.aplicacion, im));
    EXPECT_EQ(a.guardadas(QStringLiteral("C")), 20);  // every typed box of both sheets
    EXPECT_EQ(a.guardadas(QStringLiteral("1")), 0);

    Impreso otra = a.abrir(QStringLiteral("C"));
    EXPECT_EQ(casilla(otra, 1, 1).texto, QString());
    EXPECT_EQ(casilla(otra, 1, 2).texto, QStringLiteral("PEREZ RUIZ JUAN"));
    EXPECT_EQ(casilla(otra, 1, 5).numero, 1234.56);
    EXPECT_EQ(casilla(otra, 1, 11).texto, QStringLiteral("ES91 2100 0418 45 0200051332"));
    EXPECT_EQ(casilla(otra, 2, 160).numero, -7.5);

    Impreso declarante = a.abrir(QStringLiteral("D"));
    EXPECT_EQ(casilla(declarante, 1, 1).texto, QStringLiteral("12345678Z"));
    EXPECT_EQ(casilla(declarante, 1, 5).numero, 0);

    // Saving again replaces the rows.
    ASSERT_TRUE(GrabarImpreso(a.aplicacion, otra));
    EXPECT_EQ(a.guardadas(QStringLiteral("C")), 20);

    ASSERT_TRUE(EliminarImpreso(a.aplicacion, otra));
    EXPECT_EQ(a.guardadas(QStringLiteral("C")), 0);
    Impreso deNuevo = a.abrir(QStringLiteral("C"));
    EXPECT_EQ(casilla(deNuevo, 1, 1).texto, QStringLiteral("87654321X"));
}

// Only the boxes up to the first one without a type are stored: a layout
// row at tab position 200, or after a gap, is never stored.
TEST(AlmacenImpreso, LaPosicion200NoSeGraba) {
    Almacen a;
    for (const int tab : {200, 5})
        a.legal.ejecutar(QStringLiteral("INSERT INTO \"Posiciones\" (\"Modelo\", \"Tipo\", \"Hoja\", \"TabCampo\", "
                                        "\"IndexCampo\", \"TipoCampo\", \"NumCar\") VALUES ('102E', '1', 2, ?, ?, 'N', 5)"),
                         {tab, tab == 200 ? 199 : 198});
    Impreso im = a.abrir(QStringLiteral("D"));
    casilla(im, 2, 199).numero = 5;
    ASSERT_TRUE(GrabarImpreso(a.aplicacion, im));
    EXPECT_EQ(a.guardadas(QStringLiteral("D")), 20);
}

TEST(AlmacenImpreso, SinPosiciones) {
    Almacen a;
    Impreso im;
    im.modelo = QStringLiteral("108");
    im.tipo = QStringLiteral("2");
    im.codigo = QStringLiteral("C1");
    EXPECT_FALSE(CargarImpreso(a.bases(), im));
    ASSERT_EQ(a.mensajes.mostrados.size(), 1U);
    EXPECT_EQ(a.mensajes.mostrados[0].texto, QStringLiteral("No hay posiciones para el modelo 108E"));
    EXPECT_EQ(a.mensajes.mostrados[0].titulo, QStringLiteral("Información"));

    Impreso nadie;
    nadie.modelo = QStringLiteral("102");
    nadie.tipo = QStringLiteral("D");
    nadie.codigo = QStringLiteral("NADIE");
    EXPECT_FALSE(CargarPersonas(a.bases(), nadie));
}

TEST(AlmacenImpreso, ModelosYTiposAdmitidos) {
    for (const char* m : {"102", "105", "108", "184"}) EXPECT_TRUE(ModeloAdmitido(QString::fromLatin1(m)));
    EXPECT_FALSE(ModeloAdmitido(QStringLiteral("100")));
    EXPECT_TRUE(TipoAdmitido(QStringLiteral("102"), QStringLiteral("C")));
    EXPECT_TRUE(TipoAdmitido(QStringLiteral("102"), QStringLiteral("3")));
    EXPECT_FALSE(TipoAdmitido(QStringLiteral("102"), QStringLiteral("X")));
    EXPECT_TRUE(TipoAdmitido(QStringLiteral("108"), QStringLiteral("4")));
    EXPECT_FALSE(TipoAdmitido(QStringLiteral("108"), QStringLiteral("5")));
    EXPECT_FALSE(TipoAdmitido(QStringLiteral("108"), QStringLiteral("D")));
}

}  // namespace vex::impresos
