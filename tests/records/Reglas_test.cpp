// The rule engine (one box, painting, focus, warnings, tidying) and the rules
// of the taxpayer and family-member screens.
#include "ReglasPrueba.h"

#include "base/Nif.h"
#include "platform/Rutas.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using vex::prueba::PantallaPrueba;

namespace {

// A taxpayer that passes every rule of its screen.
void contribuyenteValido(PantallaPrueba& p) {
    p.ctx.marcadas.insert({QStringLiteral("ChInterviene"), 2});
    p.pon("Nif", "12345678Z").pon("Apellido1", "GARCIA").pon("Nombre", "ANA").pon("EstadoCivil", "Soltero");
    p.pon("FechaNacimiento", "01-01-1980").pon("TipoVia", "CALLE").pon("Domicilio", "MAYOR");
    p.pon("TipoNumeracion", "NUM").pon("ComunidadAutonoma", "07");
}

void miembroValido(PantallaPrueba& p) {
    p.pon("Apellido1", "GARCIA").pon("Nombre", "LUIS").pon("FechaNacimiento", "01-01-2015");
}

class ProgramaSinTipos : public ::testing::Test {
protected:
    // No street-type file: every street type passes.
    void SetUp() override { rutas::establecerCarpetaPrograma(carpeta.ruta()); }
    void TearDown() override { rutas::establecerCarpetaPrograma({}); }
    prueba::CarpetaPrueba carpeta;
};

}  // namespace

TEST(Reglas, TresFallosUnaCajaConTresLineasYFocoEnElPrimero) {
    PantallaPrueba p("MiembrosUF");
    EXPECT_FALSE(p.validar());
    ASSERT_EQ(p.mensajes.mostrados.size(), 1u);
    const auto& caja = p.mensajes.mostrados[0];
    EXPECT_EQ(caja.titulo, "Validaciones");
    EXPECT_EQ(caja.icono, Icono::Informacion);
    EXPECT_EQ(caja.texto,
              "Verificar los siguientes datos:\n\n"
              "=> Se ha de informar el primer apellido.\n"
              "=> Se ha de informar el nombre.\n"
              "=> Se ha de informar la fecha de nacimiento.\n");
    EXPECT_EQ(p.foco, 1);
    for (int i : {1, 3, 5}) EXPECT_TRUE(p.pintado(i)) << i;
    EXPECT_FALSE(p.pintado(33));
}

TEST(Reglas, FocoSoloEnCampoHabilitado) {
    PantallaPrueba p("MiembrosUF");
    p.m.habilitar(1, false);
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.foco, -1);  // a field that cannot take the focus leaves it where it was
}

TEST(Reglas, FilaCorrectaNoMuestraNada) {
    PantallaPrueba p("MiembrosUF");
    miembroValido(p);
    EXPECT_TRUE(p.validar());
    EXPECT_TRUE(p.mensajes.mostrados.empty());
}

TEST(Reglas, PantallaSinReglasPasa) {
    PantallaPrueba p("SelecSocio");
    EXPECT_TRUE(p.validar());
}

TEST(Reglas, AvisoNoImpideGrabar) {
    // Purchase in 2014: the warning box, and the row still saves.
    PantallaPrueba p("DedCuota");
    p.pon("Descripcion", "Vivienda").pon("ClaseDeduccion", "Vivienda habitual").pon("FechaCompra", "15-06-2014");
    p.pon("IdentificacionPrestamo", "P-1");
    EXPECT_TRUE(p.validar());
    EXPECT_EQ(p.avisos(), QStringList{"Para tener derecho a la deducción por vivienda ésta debe haber sido "
                                      "adquirida antes del 1-1-2013.\n"});
    EXPECT_TRUE(p.caja().isEmpty());

    // Nine characters: an incorrect date, and no warning.
    p.pon("FechaCompra", "15-6-2014");
    EXPECT_FALSE(p.validar());
    // Named by its caption, "Fecha de compra" (the field's catalogue entry).
    EXPECT_EQ(p.lineas(), QStringList{"El campo 'Fecha de compra' es una fecha incorrecta."});
    EXPECT_TRUE(p.avisos().isEmpty());
}

TEST(Reglas, MensajesAuxiliares) {
    EXPECT_EQ(MsgFechaIncorrecta("Fecha de compra"), "El campo 'Fecha de compra' es una fecha incorrecta.");
    EXPECT_EQ(MsgRangoPorcentaje("% Familiar"), "El campo % Familiar ha de tener un valor entre 0 y 99,99");
    EXPECT_EQ(MsgRangoIndice("Especial"), "El campo Especial ha de tener un valor entre 0 y 9,99.");
    EXPECT_EQ(MsgRangoCoeficiente("Producto 15 - Índice"),
              "El campo Producto 15 - Índice ha de tener un valor entre 0 y 0,999.");
}

TEST(TipoVia, SinFicheroTodoValeConFicheroCualquierFragmento) {
    prueba::CarpetaPrueba vacia;
    rutas::establecerCarpetaPrograma(vacia.ruta());
    EXPECT_TRUE(ValidarTipoVia("XYZ"));

    rutas::establecerCarpetaPrograma(rutas::conBarra(prueba::carpetaFixtures()) + "reglas/");
    EXPECT_TRUE(ValidarTipoVia("AVDA"));
    EXPECT_TRUE(ValidarTipoVia("VENI"));   // a part of "Avenida", upper-cased
    EXPECT_FALSE(ValidarTipoVia("XYZ"));

    // An unreadable (here: empty) file rejects every given street type.
    vacia.escribir("2025/TIPOVIA.TAB", "");
    rutas::establecerCarpetaPrograma(vacia.ruta());
    EXPECT_FALSE(ValidarTipoVia("CALLE"));
    rutas::establecerCarpetaPrograma({});
}

TEST(TipoVia, ReglaDeLaPantallaMayusculasYFichero) {
    rutas::establecerCarpetaPrograma(rutas::conBarra(prueba::carpetaFixtures()) + "reglas/");
    PantallaPrueba p("MiembrosUF");
    miembroValido(p);
    p.pon("TipoVia", "avda");
    EXPECT_TRUE(p.validar());
    EXPECT_EQ(p.texto("TipoVia"), "AVDA");
    p.pon("TipoVia", "xyz");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"El tipo de vía es incorrecto."});
    EXPECT_EQ(p.foco, 15);
    rutas::establecerCarpetaPrograma({});
}

TEST_F(ProgramaSinTipos, ContribuyenteSinAplicacionSoloElNif) {
    PantallaPrueba p("EntradaDatos");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"Se ha de informar el Nif del declarante."});
    EXPECT_EQ(p.foco, 19);
    EXPECT_FALSE(p.pintado(19));  // the taxpayer screen paints nothing
    p.pon("Nif", "12345678Z");
    EXPECT_TRUE(p.validar());
}

TEST_F(ProgramaSinTipos, ContribuyenteCodigoDeAutonomia) {
    struct Caso { const char* codigo; const char* mensaje; };
    const Caso casos[] = {
        {"7", "La longitud del código de la Autonomía debe ser de dos dígitos."},
        {"00", "El código de la Autonomía es incorrecto."},
        {"21", "El código de la Autonomía es incorrecto."},
        {"7a", "El código de la Autonomía es incorrecto."},  // not a number
        {"", "Se ha de informar la Autonomía."},
        {"07", nullptr},
        {"20", nullptr},
    };
    for (const Caso& c : casos) {
        PantallaPrueba p("EntradaDatos");
        contribuyenteValido(p);
        p.pon("ComunidadAutonoma", c.codigo);
        if (c.mensaje) {
            EXPECT_FALSE(p.validar()) << c.codigo;
            EXPECT_EQ(p.lineas(), QStringList{c.mensaje}) << c.codigo;
            EXPECT_EQ(p.foco, 29);
        } else {
            EXPECT_TRUE(p.validar()) << c.codigo << p.caja().toStdString();
        }
    }
}

TEST_F(ProgramaSinTipos, ContribuyenteTipoDeViaVacioQuedaCalle) {
    PantallaPrueba p("EntradaDatos");
    contribuyenteValido(p);
    p.pon("TipoVia", "");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"Se ha de informar el tipo de vía."});
    EXPECT_EQ(p.texto("TipoVia"), "CALLE");
    EXPECT_TRUE(p.validar());  // the second save passes that rule
}

TEST_F(ProgramaSinTipos, NumeracionVaciaFallaEnContribuyenteNoEnMiembro) {
    PantallaPrueba c("EntradaDatos");
    contribuyenteValido(c);
    c.pon("TipoNumeracion", "");
    EXPECT_FALSE(c.validar());
    // The field by its caption on the screen.
    EXPECT_EQ(c.lineas(), QStringList{"«Tipo de numeración» ha de ser: KM.,NUM,OTR o S/N"});
    c.pon("TipoNumeracion", " s/n ");
    EXPECT_TRUE(c.validar());
    EXPECT_EQ(c.texto("TipoNumeracion"), "S/N");

    PantallaPrueba m("MiembrosUF");
    miembroValido(m);
    EXPECT_TRUE(m.validar());
    m.pon("TipoNumeracion", "KMS");
    EXPECT_FALSE(m.validar());
    EXPECT_EQ(m.lineas(), QStringList{"«Tipo de numeración» ha de ser: KM.,NUM,OTR o S/N"});
}

TEST_F(ProgramaSinTipos, TributacionSoloAlImprimir) {
    PantallaPrueba p("EntradaDatos");
    contribuyenteValido(p);
    EXPECT_TRUE(p.validar(ModoGrabar));
    EXPECT_FALSE(p.validar(ModoImprimir));
    EXPECT_EQ(p.lineas(), QStringList{"Se ha de informar el tipo de Tributación."});
}

TEST_F(ProgramaSinTipos, FamiliaNumerosaSinDatosAdicionales) {
    PantallaPrueba p("EntradaDatos");
    contribuyenteValido(p);
    p.pon("CategoriaFamiliaNumerosa", "General");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"Se ha de informar algún dato adicional en la categoría de Familia Numerosa."});
    p.pon("NumeroAscendientes", "1");
    EXPECT_TRUE(p.validar());
}

TEST_F(ProgramaSinTipos, PeriodoImpositivo) {
    // A day and month of 2024: 31-02 is no date, 29-02 is.
    struct Caso { const char* periodo; bool pasa; };
    for (const Caso& c : {Caso{"31-02", false}, Caso{"29-02", true}, Caso{" 31-03 ", true}, Caso{"32-01", false}}) {
        PantallaPrueba p("EntradaDatos");
        contribuyenteValido(p);
        p.pon("TributacionIRPF", "Individual").pon("PeriodoImpositivo", c.periodo);
        EXPECT_EQ(p.validar(), c.pasa) << c.periodo;
        if (!c.pasa) {
            EXPECT_EQ(p.lineas(), QStringList{"El Periodo Impositivo es incorrecto."});
        }
    }
    PantallaPrueba p("EntradaDatos");
    contribuyenteValido(p);
    p.pon("TributacionIRPF", "Conjunta").pon("PeriodoImpositivo", "30-06");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"Si existe Periodo Impositivo la renta ha de ser Individual."});
    EXPECT_EQ(p.foco, 31);
}

TEST(Reglas, PeriodoDiaMesSobreviveAMostrarYGrabar) {
    // A stored "31-03" shown, saved and shown again still passes its rule.
    PantallaPrueba p("MiembrosUF");
    miembroValido(p);
    std::map<QString, QVariant> fila = {{"PeriodoImpositivo", QVariant(QStringLiteral("31-03"))},
                                        {"Apellido1", QVariant(QStringLiteral("GARCIA"))},
                                        {"Nombre", QVariant(QStringLiteral("LUIS"))},
                                        {"FechaNacimiento", QVariant(QDate(2015, 1, 1))}};
    auto lector = [&fila](const QString& c) -> std::optional<QVariant> {
        auto it = fila.find(c);
        if (it == fila.end()) return std::nullopt;
        return it->second;
    };
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        p.m.mostrarFila(lector);
        EXPECT_EQ(p.texto("PeriodoImpositivo"), "31-03");
        EXPECT_TRUE(p.validar()) << p.caja().toStdString();
        p.m.escribirCampos([&fila](const QString& c, const QVariant& v) {
            fila[c] = v;
            return true;
        });
        EXPECT_EQ(fila["PeriodoImpositivo"].toString(), "31-03");
    }
}

TEST(Reglas, MiembroMayorDeEdadQueHaceRenta) {
    PantallaPrueba p("MiembrosUF");
    miembroValido(p);
    p.pon("FechaNacimiento", "10-10-2006").pon("ImprimeRenta", "Hijo 1");
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"El hijo es mayor de edad y no puede realizar la renta en esta unidad familiar. "
                                      "Debe tratarlo como otro contribuyente."});
    EXPECT_EQ(p.foco, 6);  // focus on the disability, paint on the birth date
    EXPECT_TRUE(p.pintado(5));
    EXPECT_FALSE(p.pintado(6));
    p.pon("Discapacidad", "33");
    EXPECT_TRUE(p.validar());
    p.pon("Discapacidad", "").pon("FechaNacimiento", "10-10-2007");  // age 17
    EXPECT_TRUE(p.validar());
}

TEST(Reglas, MiembroCasos) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<const char*, const char*>> campos;
        const char* mensaje;  // nullptr: passes
    };
    const std::vector<Caso> casos = {
        // maternity counts 2025 minus the year: 2021 passes, 2020 fails
        {"maternidad 2021", {{"FechaNacimiento", "31-12-2021"}, {"ImporteMaternidad", "1.200,00"}}, nullptr},
        {"maternidad 2020",
         {{"FechaNacimiento", "01-01-2020"}, {"ImporteMaternidad", "1.200,00"}},
         "Si el hijo es mayor de 4 años no se puede aplicar la deducción por Maternidad/Guarderías."},
        {"adopción manda",
         {{"FechaNacimiento", "01-01-2010"}, {"FechaAdopcion", "01-01-2022"}, {"ImporteMaternidad", "100"}},
         nullptr},
        {"meses guardería", {{"Guarderias", "300"}, {"MesesGuarderia", "13"}},
         "El nùmero de meses no puede ser mayor de 12."},
        {"otro progenitor", {{"NifOtroPadre", "12345678Z"}, {"Convivencia", "1"}},
         "Debe indicar el número de personas que conviven con el hijo ya que ha informado datos en el otro "
         "progenitor."},
        {"sexo sin otro", {{"SexoOtroProgenitor", "Hombre"}}, "El sexo no debe estar informado"},
        // The caption of FechaFallecimiento in the catalogue: "Fecha fallecimiento".
        {"fallecimiento", {{"FechaFallecimiento", "31-13-2024"}}, "El campo 'Fecha fallecimiento' es una fecha incorrecta."},
        {"padre sin filiación", {{"Parentesco", "Padre"}},
         "El campo Filiación debe estar informado sí el parentesto es Padre o Madre."},
    };
    for (const Caso& c : casos) {
        PantallaPrueba p("MiembrosUF");
        miembroValido(p);
        for (const auto& [col, val] : c.campos) p.pon(col, val);
        if (c.mensaje) {
            EXPECT_FALSE(p.validar()) << c.nombre;
            EXPECT_EQ(p.lineas(), QStringList{c.mensaje}) << c.nombre;
        } else {
            EXPECT_TRUE(p.validar()) << c.nombre << ": " << p.caja().toStdString();
        }
    }
}

TEST(Reglas, MiembroParejaDeHechoLeeLaPantallaDelContribuyente) {
    PantallaPrueba p("MiembrosUF");
    miembroValido(p);
    p.pon("OtrasFiliaciones", "Hijo incapacitado mayor de edad").pon("FechaNacimiento", "01-01-2000");
    EXPECT_TRUE(p.validar());  // no taxpayer screen beneath
    p.ctx.contribuyente[30] = "Pareja de hecho";
    EXPECT_FALSE(p.validar());
    EXPECT_EQ(p.lineas(), QStringList{"Si el estado civil es pareja de echo el campo otra filiación a de ser 'hijo "
                                      "sin mediar matrimonio'."});
}

TEST(Reglas, CuentaBancariaRecalculaDigitosEIban) {
    PantallaPrueba p("MiembrosUF");
    miembroValido(p);
    p.pon(11, "2100").pon(12, "0418").pon(14, "0200051332");
    EXPECT_TRUE(p.validar());
    EXPECT_EQ(p.m.texto(13).size(), 2);
    EXPECT_EQ(p.m.texto(64), ValidarIBAN("ES", "21000418" + p.m.texto(13) + "0200051332"));
    EXPECT_TRUE(p.m.texto(64).startsWith("ES"));
}

TEST(Reglas, FallosDeDialogoConGuion) {
    MensajesGuionizados mensajes;
    FallosDialogo vacia;
    EXPECT_TRUE(vacia.mostrar());
    EXPECT_TRUE(mensajes.mostrados.empty());

    FallosDialogo f;
    f.agregar("Se ha de informar algún límite.", 2);
    f.agregar("Se ha de informar el año de nacimiento.", 5);
    EXPECT_FALSE(f.mostrar());
    EXPECT_EQ(f.foco(), 2);
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_EQ(mensajes.mostrados[0].titulo, "Validaciones");
    EXPECT_EQ(mensajes.mostrados[0].texto, "Verificar los siguientes datos:\n\n"
                                           "- Se ha de informar algún límite.\n"
                                           "- Se ha de informar el año de nacimiento.\n");
}
