// The fiscal-data files as the import loads them: which lines become
// records, their types and list texts, what is collected for other records,
// and the conversions of amounts and dates.
#include "online/DatosFiscalesPrueba.h"
#include "online/RegistrosDF.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::Registro;
using prueba::q;

namespace vex::datosfiscales {

namespace {

QStringList tipos(const CargaDF& c) {
    QStringList t;
    for (const RegistroDF& r : c.registros) t << r.tipo;
    return t;
}

}  // namespace

TEST(AeatNum, ImportesDeLosCampos) {
    // The examples of the amount routine: "-" anywhere or "N" as sign is negative.
    const struct {
        const char* campo;
        bool decimales;
        double esperado;
    } casos[] = {
        {"0000000012345", true, 123.45},
        {"N000000012345", true, -123.45},
        {"-000000012345", true, -123.45},  // the "-" becomes a 0 digit
        {"", true, 0},
        {"   ", true, 0},
        {"  0000012345", true, 123.45},    // leading blanks dropped
        {"365", false, 365},               // a whole number: no implied decimals
    };
    MensajesGuionizados guion;
    for (const auto& c : casos)
        EXPECT_EQ(AeatNum(QString::fromLatin1(c.campo), c.decimales, QStringLiteral("RTA00001")).d(), c.esperado) << c.campo;
    EXPECT_TRUE(guion.mostrados.empty());
}

TEST(AeatNum, UnCampoNoNumericoLoDiceYCuentaCero) {
    MensajesGuionizados guion;
    EXPECT_TRUE(AeatNum(QStringLiteral("12A45"), true, QStringLiteral("RTA00002")).esCero());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("Registro  RTA00002\n\nEl valor '12A45' no es numérico."));
    EXPECT_EQ(guion.mostrados[0].titulo, QStringLiteral("Información"));
}

TEST(RatornaFecha, DiaMesAnoConGuiones) {
    EXPECT_EQ(RatornaFecha(QStringLiteral("20240315")), QStringLiteral("15-03-2024"));
    EXPECT_EQ(FechaDF(QStringLiteral("20240315")), QDate(2024, 3, 15));
    EXPECT_FALSE(FechaDF(QStringLiteral("00000000")).isValid());
    EXPECT_FALSE(FechaDF(QStringLiteral("        ")).isValid());
    EXPECT_FALSE(FechaDF(QStringLiteral("20241345")).isValid());
}

TEST(NumeroFichero, TablaDeCadaTipo) {
    // The first matching row of the type table wins.
    const struct {
        const char* tipo;
        int indice;
    } casos[] = {{"RTA", 9}, {"ERT", 9}, {"PP", 8}, {"AG", -1}, {"REA", 6}, {"FIE", 4}, {"AR", -1}, {"PHD", 1},
                 {"UR", 5},  {"ZTI", 5}, {"FID", 7}, {"CTP", -1}, {"YGJ", 4}, {"TI", 10}, {"ZDM", 11}, {"PDK", 7},
                 {"CC", 12}, {"EAE", 5}, {"COD", 14}, {"XYZ", 0}, {"rta", 9}};
    for (const auto& c : casos) EXPECT_EQ(NumeroFichero(QString::fromLatin1(c.tipo)), c.indice) << c.tipo;
}

TEST(DF_Cargar, SoloLasClasesDosYTresConSusTiposYTextos) {
    prueba::Importacion im;
    im.valores.desdePrincipal = true;
    ASSERT_TRUE(im.cargar({
        QStringLiteral("0DDFF2025CABECERA"),
        Registro("1RTA00001").en(18, QStringLiteral("CLASE UNO")),
        Registro("2DDM00001").en(18, QStringLiteral("MATERNIDAD")),
        Registro("2TVD00001").en(18, QStringLiteral("DERECHOS SA")),
        Registro("3PF00001").en(18, QStringLiteral("MODELO")),
        Registro("  2RTA00001").en(20, QStringLiteral("PAGADOR UNO")),  // blanks before the class are trimmed
        Registro("2UR00001").en(9, QStringLiteral("1234567AB1234C0001XY")).en(68, QStringLiteral("MADRID")),
        Registro("2DGJ00001").en(9, QStringLiteral("LOTERIAS")),
        QStringLiteral("999"),
    }));
    // DDM is read as YDM (and stored so), DGJ as YGJ; TVD keeps its line as ZTV.
    EXPECT_EQ(tipos(im.carga), (QStringList{"YDM", "ZTV", "RTA", "UR", "YGJ"}));
    const auto& r = im.carga.registros;
    EXPECT_TRUE(r[0].linea.startsWith(QStringLiteral("2YDM00001")));
    EXPECT_TRUE(r[1].linea.startsWith(QStringLiteral("2TVD00001")));
    EXPECT_EQ(r[1].descripcion, QStringLiteral("DERECHOS SA"));
    EXPECT_EQ(r[2].descripcion, QStringLiteral("PAGADOR UNO"));
    EXPECT_EQ(r[2].clave(), QStringLiteral("RTA0000"));
    // UR: reference 9-28, " - ", town 68-87.
    EXPECT_EQ(r[3].descripcion, QStringLiteral("1234567AB1234C0001XY - MADRID"));
    EXPECT_EQ(r[4].descripcion, QStringLiteral("LOTERIAS"));
    for (const RegistroDF& x : r) EXPECT_EQ(x.persona, PersonaDF::Declarante);
}

TEST(DF_Cargar, LineasIlegiblesOTiposDesconocidosSeDicenConSuLinea) {
    // Every line of class 2 or 3 that no record can come from is named, with
    // its file and line; the types the import knows without a row of their
    // own (CTP, AR, YDM...) and those it always leaves out (PF) are not.
    prueba::Importacion im;
    ASSERT_TRUE(im.cargar(
        {
            QStringLiteral("0DDFF2025"),
            QStringLiteral("2RT"),
            QStringLiteral("2"),
            QStringLiteral("2ZZ00001A06000003REGISTRO DE TIPO DESCONOCIDO              0000000123400"),
            Registro("2CTP00001").importe(9, 17, 10000),
            Registro("2AR00001").en(18, QStringLiteral("INQUILINO SL")),
            Registro("2DDM00001").en(18, QStringLiteral("MATERNIDAD")),
            Registro("3PF00001").en(18, QStringLiteral("MODELO")),
            QStringLiteral("999"),
        },
        {Registro("3QQ00001").en(18, QStringLiteral("OTRO"))}));
    EXPECT_EQ(im.carga.noImportados,
              (QStringList{
                  q("Datos fiscales del declarante, línea 2: el registro \"2RT\" está incompleto (no llega a la "
                    "posición 8, fin de su clave); no se ha importado."),
                  q("Datos fiscales del declarante, línea 3: el registro \"2\" está incompleto (no llega a la "
                    "posición 8, fin de su clave); no se ha importado."),
                  q("Datos fiscales del declarante, línea 4: el registro ZZ00001 es de un tipo desconocido (ZZ); no se "
                    "ha importado."),
                  q("Datos fiscales del cónyuge, línea 1: el registro QQ00001 es de un tipo desconocido (QQ); no se ha "
                    "importado."),
              }));
}

TEST(DF_Cargar, LineasAcabadasEnLFYEnCRLFDanLoMismo) {
    prueba::CarpetaPrueba carpeta;
    const QStringList lineas = {Registro("2RTA00001").en(18, QStringLiteral("UNO")),
                                Registro("2RTA00002").en(18, QStringLiteral("DOS"))};
    CargaDF crlf, lf;
    ASSERT_TRUE(DF_Cargar({carpeta.escribir(QStringLiteral("a"), prueba::fichero(lineas)), {}}, true, &crlf));
    ASSERT_TRUE(DF_Cargar({carpeta.escribir(QStringLiteral("b"), prueba::fichero(lineas, "\n")), {}}, true, &lf));
    ASSERT_EQ(crlf.registros.size(), 2u);
    ASSERT_EQ(lf.registros.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(crlf.registros[i].linea, lf.registros[i].linea);
        EXPECT_FALSE(lf.registros[i].linea.endsWith(u'\r'));
    }
}

TEST(DF_Cargar, RegistrosIdentificativosSegunQuienAbre) {
    const QStringList declarante = {
        Registro("2TI00001").en(29, QStringLiteral("GARCIA PEREZ ANA")), Registro("2DOM00001"),
        Registro("2DG00001"), Registro("2FA00001"), Registro("2DI00001"), Registro("2FN00001"),
    };
    const QStringList conyuge = {
        Registro("3TI00002").en(29, QStringLiteral("LOPEZ RUIZ JUAN")), Registro("3DG00001"),
        Registro("2DOM00001"), Registro("2TI00002").en(29, QStringLiteral("LOPEZ RUIZ JUAN")), Registro("3DOM00001"),
    };
    const struct {
        bool desdePrincipal;
        QStringList esperados;
    } casos[] = {
        // From the taxpayer screen the declarant's TI00001, DOM, DG, FA and DI
        // stay out, and DOM of either person; the spouse's class-3 TI and DG
        // and non-class-3 DOM always do.
        {false, {"FN", "TI"}},
        {true, {"TI", "DOM", "DG", "FA", "DI", "FN", "TI", "DOM"}},
    };
    for (const auto& c : casos) {
        prueba::Importacion im;
        im.valores.desdePrincipal = c.desdePrincipal;
        ASSERT_TRUE(im.cargar(declarante, conyuge));
        EXPECT_EQ(tipos(im.carga), c.esperados) << c.desdePrincipal;
        EXPECT_EQ(im.carga.descripcionTitular, c.desdePrincipal ? QStringLiteral("GARCIA PEREZ ANA") : QString());
    }
}

TEST(DF_Cargar, LineasQueRecogeParaOtrosRegistros) {
    const QString doce00N = QStringLiteral("00N").repeated(12);
    const QString alterno = QStringLiteral("00100N").repeated(6);  // six months other than "00N"
    prueba::Importacion im;
    ASSERT_TRUE(im.cargar(
        {
            Registro("2AR00001").en(18, QStringLiteral("SIN REFERENCIA")),
            Registro("2AR00002").en(58, QStringLiteral("REF-DECLARANTE")),
            Registro("2AT00001").en(59, QStringLiteral("REF-AT")),
            Registro("2CTP00001").en(9, QStringLiteral("PRIMERA")),
            Registro("2CTP00002").en(9, QStringLiteral("SEGUNDA")),
            Registro("2DDM00001").en(117, alterno),
            Registro("2DDM00002").en(117, doce00N),
        },
        {
            Registro("2DDM00003").en(117, alterno),
            Registro("2AR00003").en(58, QStringLiteral("REF-CONYUGE")),
        }));
    // An AR line without a cadastral reference is listed but not collected.
    EXPECT_EQ(tipos(im.carga).count(QStringLiteral("AR")), 3);
    EXPECT_EQ(im.carga.lineasAR[0], im.carga.registros[1].linea);
    EXPECT_TRUE(im.carga.lineasAR[1].startsWith(QStringLiteral("2AR00003")));
    EXPECT_TRUE(im.carga.lineasAT[0].startsWith(QStringLiteral("2AT00001")));
    EXPECT_TRUE(im.carga.lineaCTP[0].contains(QStringLiteral("PRIMERA")));  // the first CTP line
    EXPECT_TRUE(im.carga.lineaCTP[1].isEmpty());
    // Six and six months of two YDM lines, none of twelve "00N" groups.
    EXPECT_EQ(im.carga.mesesMaternidad, 12);
}

TEST(DF_Cargar, CargaTodosLosRegistrosAunqueSeanMuchos) {
    QStringList lineas;
    for (int i = 1; i <= 1500; ++i)
        lineas << Registro(QStringLiteral("2RTA%1").arg(i, 5, 10, QLatin1Char('0'))).en(18, QStringLiteral("P%1").arg(i));
    prueba::Importacion im;
    ASSERT_TRUE(im.cargar(lineas));
    ASSERT_EQ(im.carga.registros.size(), 1500u);
    EXPECT_EQ(im.carga.registros.back().descripcion, QStringLiteral("P1500"));
}

TEST(DF_Cargar, SinFicherosNoHayRegistros) {
    CargaDF c;
    EXPECT_TRUE(DF_Cargar({QStringLiteral("/no/existe_D.VEX"), {}}, true, &c));
    EXPECT_TRUE(c.registros.empty());
}

}  // namespace vex::datosfiscales
