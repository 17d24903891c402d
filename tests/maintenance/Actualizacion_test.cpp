// The upgrade of Contribuyentes from an older data version, with its log:
// the blocks each version runs, the window's own column routines and the
// compaction.
#include "maintenance/Actualizacion.h"

#include "BasesPrueba.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <map>

#include <gtest/gtest.h>

using namespace vex;
using prueba::columna;
using prueba::q;

namespace {

// The log's lines of a table block and of its added columns.
QString tabla() { return q("     • Contribuyentes"); }
QString detalle(const char* texto) { return QStringLiteral("          ") + q(texto); }

}  // namespace

TEST(Actualizacion, VersionSieteSoloElPrimerBloque) {
    prueba::DatosVersionAntigua c;
    MensajesGuionizados guion;
    QStringList vistas;
    Actualizacion a(c.datos, [&](const QString& l) { vistas << l; });
    ASSERT_TRUE(a.opActualizar(7));
    // Version 7 is above every limit but the first block's, which has none.
    const QStringList esperadas = {q("AÑADIR CAMPOS"), tabla(), detalle("CambioDomicilio"),
                                   detalle("CodigoPaisResidencia")};
    EXPECT_EQ(a.lineas(), esperadas);
    EXPECT_EQ(vistas, esperadas);
    // The new columns' Nulls filled (a text one blank, a number 0); the
    // blocks of version 6 and below did not run.
    EXPECT_EQ(c.valor("B", "CambioDomicilio"), QStringLiteral(" "));
    EXPECT_EQ(c.valor("B", "CodigoPaisResidencia").toInt(), 0);
    EXPECT_FALSE(c.tieneColumna("TributacionIRPF"));
    EXPECT_EQ(c.valor("B", "Apl1").toInt(), 0);
    EXPECT_EQ(c.imprimePatrimonio(), q("No"));
    EXPECT_TRUE(guion.mostrados.empty());
    EXPECT_TRUE(guion.informes.empty());
}

TEST(Actualizacion, VersionUnoTodosLosBloquesEnSuOrden) {
    prueba::DatosVersionAntigua c;
    MensajesGuionizados guion;
    Actualizacion a(c.datos, nullptr);
    ASSERT_TRUE(a.opActualizar(1));
    QStringList esperadas = {q("AÑADIR CAMPOS"),
                             // any version
                             tabla(), detalle("CambioDomicilio"), detalle("CodigoPaisResidencia"),
                             // 6 or less
                             tabla(), detalle("CompensacionConyuges"), detalle("TributacionIRPF"),
                             detalle("EstadoDeclaracionIRPF"),
                             // 5 or less
                             tabla(), detalle("NotasFac"),
                             // 4 or less
                             tabla()};
    for (const char* c4 : {"NombreEnvio", "DireccionEnvio", "PoblacionEnvio", "ProvinciaEnvio", "CodigoPostalEnvio",
                           "PorcentajeRetencion", "PorcentajeIva", "PorcentajeDescuento", "BancoAsesorRemesa",
                           "CodigoSeleccion1", "CodigoSeleccion2", "CodigoSeleccion3", "CodigoSeleccion4",
                           "CodigoSeleccion5"})
        esperadas << detalle(c4);
    // 1 or less: AñoNacimiento is there already and gets no line.
    esperadas << tabla();
    for (const char* c1 :
         {"Discapacidad", "ComunidadAutonoma", "Tributacion", "PeriodoImpositivo", "FraccionaPago", "EstadoCivil",
          "RegimenEconomico", "ForzarImprimirPatrimonio", "EstadoDeclaracion", "Iglesia", "RepresentanteNif",
          "RepresentanteApellido1", "RepresentanteApellido2", "RepresentanteNombre", "RepresentanteSiglas",
          "RepresentanteDomicilio", "RepresentanteNumero", "RepresentanteEscalera", "RepresentantePiso",
          "RepresentantePuerta", "RepresentanteCodigoPostal", "RepresentanteCodigoPoblacion", "RepresentantePoblacion",
          "RepresentanteProvincia", "RepresentanteTelefono"})
        esperadas << detalle(c1);
    // 2 or less: the two flags by birth year; 3 or less: the wealth-tax marks.
    esperadas << detalle("Actualizar campos") << detalle("Actualizar campos") << detalle("Actualizar campos")
              << detalle("Actualizar campos");
    EXPECT_EQ(a.lineas(), esperadas);
    EXPECT_TRUE(guion.informes.empty());

    // B's Null birth year became 0 with the first block, so the flag of the
    // first application is B's; A (1970) is this application's.
    EXPECT_EQ(c.valor("A", "Apl1").toInt(), 0);
    EXPECT_EQ(c.valor("A", "Apl2").toInt(), 1);
    EXPECT_EQ(c.valor("B", "Apl1").toInt(), 1);
    EXPECT_EQ(c.valor("B", "Apl2").toInt(), 0);
    EXPECT_EQ(c.valor("B", "AñoNacimiento").toInt(), 0);
    EXPECT_EQ(c.valor("B", "Nombre"), QStringLiteral(" "));
    for (const char* codigo : {"A", "B"}) EXPECT_EQ(c.valor(codigo, "ForzarImprimirPatrimonio"), q("Sí"));
    EXPECT_EQ(c.imprimePatrimonio(), q("Sí"));
    // A date column stays empty; the columns were added with their types.
    EXPECT_TRUE(c.valor("A", "PeriodoImpositivo").isNull());
    db::BaseDatos general;
    general.abrir(c.datos + QStringLiteral("GEN25.MDB"));
    std::map<QString, db::ColumnaInfo> columnas;
    for (const db::ColumnaInfo& col : general.columnas(QStringLiteral("Contribuyentes"))) columnas[col.nombre] = col;
    EXPECT_EQ(columnas[QStringLiteral("RepresentanteNumero")].tamano, 4);
    EXPECT_EQ(columnas[QStringLiteral("BancoAsesorRemesa")].tipo, QLatin1String("BYTE"));
    EXPECT_EQ(columnas[QStringLiteral("NotasFac")].tipo, QLatin1String("MEMO"));
}

TEST(Actualizacion, UnPasoQueFallaSeInformaYLaActualizacionSigue) {
    prueba::DatosVersionAntigua c;
    {
        db::BaseDatos aplicacion;
        aplicacion.abrir(c.datos + QStringLiteral("VEX25.MDB"));
        aplicacion.eliminarTabla(QStringLiteral("MiembrosUF"));
    }
    MensajesGuionizados guion;
    Actualizacion a(c.datos, nullptr);
    // Version 3 of a folder older than version 1: the column the block of
    // version 1 adds is not there for the wealth-tax mark, nor is MiembrosUF.
    // Each statement is reported on its own and the run still ends.
    ASSERT_TRUE(a.opActualizar(3));
    ASSERT_EQ(guion.informes.size(), 2u);
    for (const auto& [informe, sentencia] :
         {std::pair{guion.informes[0], "UPDATE \"Contribuyentes\" SET \"ForzarImprimirPatrimonio\" = 'Sí'"},
          std::pair{guion.informes[1], "UPDATE \"MiembrosUF\" SET \"ImprimePatrimonio\" = 'Sí'"}}) {
        EXPECT_TRUE(informe.texto.contains(QStringLiteral("Pantalla .....  Componentes")));
        EXPECT_TRUE(informe.texto.contains(QStringLiteral("CampoActualizar0%()")));
        EXPECT_TRUE(informe.texto.contains(q(sentencia)));
    }
    EXPECT_EQ(a.lineas().mid(a.lineas().size() - 2), QStringList({detalle("Actualizar campos"), detalle("Actualizar campos")}));
    EXPECT_EQ(c.valor("B", "CambioDomicilio"), QStringLiteral(" "));
}

TEST(Actualizacion, BaseEnUsoNoSeActualiza) {
    prueba::DatosVersionAntigua c;
    db::BaseDatos otro;
    otro.abrir(c.datos + QStringLiteral("VEX25.MDB"), db::Modo::Exclusiva);
    const prueba::EsperaBloqueoCorta corta;
    MensajesGuionizados guion;
    guion.respuestas = {Respuesta::Cancelar};
    Actualizacion a(c.datos, nullptr);
    EXPECT_FALSE(a.opActualizar(1));
    EXPECT_TRUE(a.lineas().isEmpty());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_TRUE(guion.mostrados[0].texto.contains(c.datos + QStringLiteral("VEX25.MDB")));
    otro.cerrar();
    // The general database, opened first, was closed again untouched.
    EXPECT_FALSE(c.tieneColumna("CambioDomicilio"));
    db::BaseDatos general;
    EXPECT_NO_THROW(general.abrir(c.datos + QStringLiteral("GEN25.MDB"), db::Modo::Exclusiva));
}

// A version is digits with an optional decimal part after a point; what a
// number reader would also take ("nan", "inf", an exponent, a sign, a
// comma, hexadecimal) is no version.
TEST(Actualizacion, VersionDeLaEtiqueta) {
    const struct {
        const char* etiqueta;
        std::optional<double> version;
    } casos[] = {{"7", 7.0},          {" 1 ", 1.0},          {"0", 0.0},           {"6.5", 6.5},
                 {"007", 7.0},        {"", std::nullopt},    {"siete", std::nullopt}, {"nan", std::nullopt},
                 {"NaN", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"infinity", std::nullopt},
                 {"1e1", std::nullopt}, {"-1", std::nullopt},  {"+7", std::nullopt},  {"7,5", std::nullopt},
                 {"7.", std::nullopt},  {".5", std::nullopt},  {"0x7", std::nullopt}, {"7 5", std::nullopt}};
    for (const auto& caso : casos) EXPECT_EQ(VersionDatos(q(caso.etiqueta)), caso.version) << caso.etiqueta;
}

// A version that is no number passes no block's limit: with a NaN every
// comparison is false, so every block would run, the wealth-tax marks
// included. Nothing runs and nothing opens.
TEST(Actualizacion, LoQueNoEsVersionNoCorreNingunBloque) {
    for (const double version : {std::nan(""), HUGE_VAL, -HUGE_VAL, -1.0}) {
        SCOPED_TRACE(version);
        prueba::DatosVersionAntigua c;
        MensajesGuionizados guion;
        Actualizacion a(c.datos, nullptr);
        EXPECT_FALSE(a.opActualizar(version));
        EXPECT_TRUE(a.lineas().isEmpty());
        EXPECT_FALSE(c.tieneColumna("CambioDomicilio"));
        EXPECT_EQ(c.imprimePatrimonio(), q("No"));
        EXPECT_TRUE(guion.informes.empty());
    }
}

namespace {

// The window's routines on the old folder's general database.
class RutinasActualizar : public ::testing::Test {
protected:
    void SetUp() override { bd.abrir(c.datos + QStringLiteral("GEN25.MDB")); }

    prueba::DatosVersionAntigua c;
    MensajesGuionizados guion;
    Actualizacion a{c.datos, nullptr};
    db::BaseDatos bd;
};

}  // namespace

// The window's column routines write a line of each column they add or
// drop; a change of type CampoCompatible refuses changes nothing.
TEST_F(RutinasActualizar, Campos) {
    const QString t = QStringLiteral("Contribuyentes");
    ASSERT_TRUE(a.campoAnadir(bd, t, {{QStringLiteral("Notas"), TipoCampoMemo, 0}, {QStringLiteral("Nombre"), TipoCampoTexto, 20}}));
    ASSERT_TRUE(a.campoRenombrar(bd, t, {{QStringLiteral("Notas"), QStringLiteral("Observaciones")}}));
    ASSERT_TRUE(a.campoEliminar(bd, t, {QStringLiteral("Observaciones"), QStringLiteral("NoEsta")}));
    EXPECT_EQ(a.lineas(), QStringList({detalle("Notas"), detalle("Observaciones")}));

    // A text to a number loses values: refused with its message.
    EXPECT_FALSE(a.campoCambiarTipo(bd, t, {{QStringLiteral("Nombre"), TipoCampoLargo, 0}}));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto,
              q("El campo 'Nombre' del fichero 'Contribuyentes' es de tipo texto y se desea cambiar a un tipo 4. "
                "El cambio no se realizará."));
    EXPECT_EQ(bd.valorEscalar(QStringLiteral("SELECT Nombre FROM Contribuyentes WHERE Codigo = 'A'")), QStringLiteral("ANA"));
    // A short to a long keeps the values.
    ASSERT_TRUE(a.campoCambiarTipo(bd, t, {{q("AñoNacimiento"), TipoCampoLargo, 0}}));
    EXPECT_EQ(bd.valorEscalar(q("SELECT \"AñoNacimiento\" FROM Contribuyentes WHERE Codigo = 'A'")).toInt(), 1970);

    // CampoActualizar0 reports a failing statement under the window's caption.
    EXPECT_FALSE(a.campoActualizar0(bd, QStringLiteral("UPDATE NoHay SET x = 1")));
    ASSERT_EQ(guion.informes.size(), 1u);
    EXPECT_TRUE(guion.informes[0].texto.contains(QStringLiteral("UPDATE NoHay SET x = 1")));
    EXPECT_EQ(a.lineas().last(), detalle("Actualizar campos"));

    // The type names the window writes: a long is never a counter here.
    const struct {
        int tipo;
        const char* nombre;
    } tipos[] = {{TipoCampoLargo, "LONG"}, {TipoCampoTexto, "TEXT"}, {TipoCampoMemo, "MEMO"}, {9, ""}};
    for (const auto& tipo : tipos) EXPECT_EQ(Actualizacion::nombreTipo(tipo.tipo), q(tipo.nombre)) << tipo.tipo;
}

TEST_F(RutinasActualizar, FicheroAnadirSoloLaTablaQueFalta) {
    const QString crear = QStringLiteral("CREATE TABLE Avisos (Codigo TEXT(9), Texto MEMO)");
    const QString indice = QStringLiteral("CREATE INDEX AvisosCodigo ON Avisos (Codigo)");
    // Found whatever its case: nothing made, no line.
    ASSERT_TRUE(a.ficheroAnadir(bd, QStringLiteral("CONTRIBUYENTES"), crear, {indice}));
    EXPECT_FALSE(bd.existeTabla(QStringLiteral("Avisos")));
    EXPECT_TRUE(a.lineas().isEmpty());
    // A further statement that fails undoes the table too.
    EXPECT_FALSE(a.ficheroAnadir(bd, QStringLiteral("Avisos"), crear, {QStringLiteral("CREATE INDEX x ON NoHay (y)")}));
    EXPECT_EQ(guion.informes.size(), 1u);
    EXPECT_FALSE(bd.existeTabla(QStringLiteral("Avisos")));
    ASSERT_TRUE(a.ficheroAnadir(bd, QStringLiteral("Avisos"), crear, {indice}));
    EXPECT_TRUE(bd.existeTabla(QStringLiteral("Avisos")));
    EXPECT_EQ(bd.indices(QStringLiteral("Avisos")).size(), 1u);
    EXPECT_EQ(a.lineas(), QStringList({q("     • Avisos"), q("     • Avisos")}));
}

// The free space must exceed twice the file's length plus 1000000 bytes;
// the compacted copy is made beside the file and nothing else is left.
TEST(Actualizacion, CompactarConYSinEspacio) {
    prueba::DatosVersionAntigua c;
    const QString ruta = c.datos + QStringLiteral("GEN25.MDB");
    const qint64 largo = QFileInfo(ruta).size();
    const QStringList antes = QDir(c.datos).entryList(QDir::Files);
    for (const qint64 libre : {2 * largo + 1000000, 2 * largo + 1000001}) {
        MensajesGuionizados guion;
        Actualizacion a(c.datos, nullptr, [&](const QString&) { return libre; });
        const bool corre = libre > 2 * largo + 1000000;
        EXPECT_EQ(a.compactarBD(ruta), corre) << libre;
        if (corre) {
            EXPECT_EQ(a.lineas(), QStringList{QStringLiteral("COMPACTANDO ...GEN25.MDB")});
            EXPECT_TRUE(guion.mostrados.empty());
        } else {
            EXPECT_TRUE(a.lineas().isEmpty());
            ASSERT_EQ(guion.mostrados.size(), 1u);
            EXPECT_TRUE(guion.mostrados[0].texto.startsWith(q("No hay espacio en la unidad '")));
            EXPECT_TRUE(guion.mostrados[0].texto.endsWith(q("' para realizar la compactación de la base de datos:\n\n") + ruta));
        }
    }
    EXPECT_EQ(QDir(c.datos).entryList(QDir::Files), antes);
    EXPECT_EQ(c.valor("A", "Nombre"), QStringLiteral("ANA"));
}
