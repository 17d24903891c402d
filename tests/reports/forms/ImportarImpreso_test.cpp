// Model 102 filled from the taxpayer, the family and the stored return,
// over the test form of tests/support/ImpresoPrueba.h.
#include "reports/forms/AlmacenImpreso.h"
#include "reports/forms/ImportarImpreso.h"
#include "reports/forms/ImpresoMemoria.h"
#include "support/BloquesPrueba.h"
#include "support/ImpresoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresos {

namespace {

const QString kCuentaSegunda = QStringLiteral("ES91 2100 0418 45 0200051332");
const QString kSinImportes = QStringLiteral("No existen importes a traspasar.");

// GARCIA LOPEZ, ANA with her second account, her spouse PEREZ RUIZ, JUAN
// (here with an account of his own) and a stored return per person.
struct Importacion : prueba::PersonasPrueba {
    MensajesGuionizados mensajes;
    Importacion(const QString& tributacion) {
        prueba::EscribirImpresoPrueba(legal, QStringLiteral("102E"));
        general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"TributacionIRPF\" = ?, \"BancoIBAN2\" = 'ES91', "
                                        "\"BancoEntidad2\" = '2100', \"BancoOficina2\" = '0418', \"BancoDC2\" = '45', "
                                        "\"BancoCuenta2\" = '0200051332'"),
                         {tributacion});
        aplicacion.ejecutar(QStringLiteral("UPDATE \"MiembrosUF\" SET \"BancoIBAN\" = 'ES12', \"BancoEntidad\" = '0049', "
                                           "\"BancoOficina\" = '1500', \"BancoDC\" = '05', \"BancoCuenta\" = '1234567890' "
                                           "WHERE \"Parentesco\" = 'Cónyuge'"));
    }
    // A stored return whose box 90 is `segundoPago` and box 785 `domiciliado`
    // (2: not direct-debited).
    void declaracion(const QString& persona, double segundoPago, int domiciliado) {
        prueba::insertarFila(temporal, QStringLiteral("Resultados"),
                             {{QStringLiteral("ClaveRenta"), QStringLiteral("C1")}, {QStringLiteral("Persona"), persona},
                              {QStringLiteral("Cantidad"),
                               prueba::bloque(3801, {{90, Moneda(segundoPago)}, {785, Moneda(domiciliado)}})}});
    }
    Impreso abrir(const QString& tipo) {
        Impreso im;
        im.modelo = QStringLiteral("102");
        im.tipo = tipo;
        im.codigo = QStringLiteral("C1");
        EXPECT_TRUE(CargarPersonas(bases(), im));
        EXPECT_TRUE(CargarImpreso(bases(), im));
        return im;
    }
    QStringList textos() const {
        QStringList t;
        for (const auto& m : mensajes.mostrados) t << m.texto;
        return t;
    }
};

const CasillaImpreso& casillaImportada(const Impreso& im, int indice) { return *im.hoja(1)->porIndice(indice); }

}  // namespace

// Joint taxation: the spouse in boxes 3 and 4, the second account in 11,
// box 90 of the joint return in 5 (not direct-debited), and what follows
// from it after the pass (box 8 ticked, box 21 of sheet 2). Numbers typed
// before are gone, texts stay; importing twice gives the same form.
TEST(ImportarImpreso, Conjunta) {
    Importacion i(QStringLiteral("C-Conjunta"));
    i.declaracion(QStringLiteral("  "), 345.67, 2);
    Impreso im = i.abrir(QStringLiteral("D"));
    im.hoja(1)->porIndice(30)->numero = 99;
    im.hoja(1)->porIndice(50)->texto = QStringLiteral("nota");
    i.mensajes.respuestas = {Respuesta::Si, Respuesta::Si};
    ASSERT_TRUE(ImportarImpreso(i.bases(), im));
    EXPECT_EQ(i.mensajes.mostrados.at(0).texto, QStringLiteral("Con la importación se inicializarán todos los campos. ¿Continuar?"));
    EXPECT_EQ(casillaImportada(im, 3).texto, QStringLiteral("87654321X"));
    EXPECT_EQ(casillaImportada(im, 4).texto, QStringLiteral("PEREZ RUIZ JUAN"));
    EXPECT_EQ(casillaImportada(im, 11).texto, kCuentaSegunda);
    EXPECT_EQ(casillaImportada(im, 5).numero, 345.67);
    EXPECT_EQ(casillaImportada(im, 8).texto, QStringLiteral("X"));
    EXPECT_EQ(im.hoja(2)->porIndice(21)->numero, 345.67);
    EXPECT_EQ(casillaImportada(im, 30).numero, 0);
    EXPECT_EQ(casillaImportada(im, 50).texto, QStringLiteral("nota"));
    EXPECT_EQ(casillaImportada(im, 1).texto, QStringLiteral("12345678Z"));  // the holder's own boxes are not touched

    const Impreso antes = im;
    ASSERT_TRUE(ImportarImpreso(i.bases(), im));
    for (const int n : {3, 4, 5, 8, 11}) {
        EXPECT_EQ(casillaImportada(im, n).texto, casillaImportada(antes, n).texto) << n;
        EXPECT_EQ(casillaImportada(im, n).numero, casillaImportada(antes, n).numero) << n;
    }
    EXPECT_EQ(i.textos().size(), 2);  // only the two questions
}

// The spouse's own form of individual taxation: the spouse in 1 and 2, the
// declarant in 3 and 4, the spouse's own account over the declarant's
// second one, the amount of the spouse's return.
TEST(ImportarImpreso, FormularioDelConyuge) {
    Importacion i(QStringLiteral("I-Individual"));
    i.declaracion(QStringLiteral("B "), 80, 2);
    i.declaracion(QStringLiteral("A "), 999, 2);
    Impreso im = i.abrir(QStringLiteral("C"));
    i.mensajes.respuestas = {Respuesta::Si};
    ASSERT_TRUE(ImportarImpreso(i.bases(), im));
    EXPECT_EQ(casillaImportada(im, 1).texto, QStringLiteral("87654321X"));
    EXPECT_EQ(casillaImportada(im, 2).texto, QStringLiteral("PEREZ RUIZ JUAN"));
    EXPECT_EQ(casillaImportada(im, 3).texto, QStringLiteral("12345678Z"));
    EXPECT_EQ(casillaImportada(im, 4).texto, QStringLiteral("GARCIA LOPEZ ANA"));
    EXPECT_EQ(casillaImportada(im, 11).texto, QStringLiteral("ES12 0049 1500 05 1234567890"));
    EXPECT_EQ(casillaImportada(im, 5).numero, 80);
}

TEST(ImportarImpreso, SinImportesQueTraspasar) {
    struct Caso {
        const char* tributacion;
        const char* persona;  // of the stored return; "" none
        int domiciliado;
        bool aviso;
        const char* cuenta;   // box 11 after the import
    } casos[] = {
        {".", "  ", 2, true, ""},                          // no taxation chosen: nothing filled
        {"C-Conjunta", "", 2, true, "ES91 2100 0418 45 0200051332"},  // no return: told after the filling
        {"C-Conjunta", "  ", 1, false, "ES91 2100 0418 45 0200051332"},  // direct-debited: box 5 stays 0
    };
    for (const Caso& c : casos) {
        Importacion i(QString::fromLatin1(c.tributacion));
        if (*c.persona) i.declaracion(QString::fromLatin1(c.persona), 345.67, c.domiciliado);
        Impreso im = i.abrir(QStringLiteral("D"));
        i.mensajes.respuestas = {Respuesta::Si};
        ASSERT_TRUE(ImportarImpreso(i.bases(), im));
        EXPECT_EQ(i.textos().contains(kSinImportes), c.aviso) << c.tributacion << c.persona;
        EXPECT_EQ(casillaImportada(im, 11).texto, QString::fromLatin1(c.cuenta)) << c.tributacion << c.persona;
        EXPECT_EQ(casillaImportada(im, 5).numero, 0) << c.tributacion << c.persona;
    }
}

TEST(ImportarImpreso, SoloElModelo102YSiSeConfirma) {
    Importacion i(QStringLiteral("C-Conjunta"));
    Impreso im = i.abrir(QStringLiteral("D"));
    im.hoja(1)->porIndice(30)->numero = 99;
    i.mensajes.respuestas = {Respuesta::No};
    EXPECT_FALSE(ImportarImpreso(i.bases(), im));
    EXPECT_EQ(casillaImportada(im, 30).numero, 99);

    im.modelo = QStringLiteral("108");
    EXPECT_FALSE(ImportarImpreso(i.bases(), im));
    EXPECT_EQ(i.textos().last(), QStringLiteral("No existen datos para realizar la importación"));
    EXPECT_EQ(i.mensajes.mostrados.back().titulo, QStringLiteral("Importación"));
}

}  // namespace vex::impresos
