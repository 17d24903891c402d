// What the reference dialogs decide without their windows: the checks of a
// new declarant's fields, the values of the import they start, and the
// closing message of an import.
#include "online/DatosFiscalesPrueba.h"
#include "online/ImportacionDF.h"
#include "online/ReferenciasDF.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vex;
using prueba::q;

namespace vex::datosfiscales {

// Each row breaks one rule and leaves the rest of the input plausible, so a failure points at that
// rule. Blank text counts as missing: a code of " " is refused with focus 0 and a reference of " "
// with focus 3. A surname alone is not enough, as the GARCIA row shows.
TEST(ReferenciasDF, ComprobacionesDelNuevoDeclarante) {
    // Fields: code, declarant's NIF, surname, reference, spouse's NIF, surname, reference.
    const struct {
        CamposNuevoDeclarante campos;
        // Handed to the check as a plain flag, so these rows need no database.
        bool existe;
        const char* mensaje;  // "" passes
        // Position of the field to focus, counted from 0 in the order listed above: 1 is the
        // declarant's NIF, 3 the reference, 4 the spouse's NIF, 6 the spouse's reference. -1 means
        // no field, which goes with a pass but also with the code that already exists.
        int foco;
    } casos[] = {
        {{"C1", "12345678Z", "", "REF", "", "", ""}, true, "ya existe en la base de datos", -1},
        {{" ", "12345678Z", "", "REF", "", "", ""}, false, "Se ha de informar un código de declaración.", 0},
        {{"A/B", "12345678Z", "", "REF", "", "", ""}, false, "no puede contener", 0},
        {{"C1", "", "GARCIA", "", "", "", ""}, false, "Se ha de informar algún NIF y número de referencia.", 1},
        {{"C1", "", "", "REF", "", "", ""}, false, "Se ha de informar el NIF del declarante.", 1},
        {{"C1", "12345678Z", "", " ", "", "", ""}, false, "Se ha de informar el número de referencia del declarante.", 3},
        {{"C1", "", "", "", "87654321X", "", "REF2"}, false,
         "Se ha de informar el NIF y el número de referencia del declarante.", 1},
        {{"C1", "12345678Z", "", "REF", "", "", "REF2"}, false, "Se ha de informar el NIF del cónyuge.", 4},
        {{"C1", "12345678Z", "", "REF", "87654321X", "", ""}, false,
         "Se ha de informar el número de referencia del cónyuge.", 6},
        {{"C1", "12345678Z", "", "REF", "", "", ""}, false, "", -1},
    };
    for (const auto& c : casos) {
        const Comprobacion r = ComprobarNuevoDeclarante(c.campos, c.existe);
        // A passing row needs its own branch, because every string contains the empty one and
        // contains() would accept any message.
        if (*c.mensaje == '\0') {
            EXPECT_TRUE(r.mensaje.isEmpty()) << r.mensaje.toStdString();
        } else {
            EXPECT_TRUE(r.mensaje.contains(q(c.mensaje))) << c.mensaje << " / " << r.mensaje.toStdString();
        }
        EXPECT_EQ(r.foco, c.foco) << c.mensaje;
    }
    EXPECT_EQ(ComprobarRatificar({"C1", "", "", "REF", "", "", ""}, 0).mensaje, q("Se ha de informar el NIF del declarante."));
    // Both references are empty here, yet the focus is 6 and not 3: with 1 as second argument the
    // spouse's fields are checked, while the 0 above led to the declarant's.
    EXPECT_EQ(ComprobarRatificar({"C1", "1", "", "", "2", "", ""}, 1).foco, 6);
}

TEST(ReferenciasDF, ValoresDeLaImportacionSegunQuienLaAbre) {
    // A new declarant: the spouse takes part only with NIF and reference.
    const ValoresImportacion sinRef = ValoresNuevoDeclarante({" C1 ", "12345678Z", "", "REF", "87654321X", "", " "});
    EXPECT_TRUE(sinRef.desdePrincipal);
    EXPECT_EQ(sinRef.codigo, QStringLiteral("C1"));
    EXPECT_FALSE(sinRef.hayConyuge);
    EXPECT_TRUE(ValoresNuevoDeclarante({"C1", "1", "", "R", "2", "", "R2"}).hayConyuge);

    // From the taxpayer screen: the spouse's reference counts only with a spouse row.
    prueba::Importacion im;
    // Must run before the INSERT below: R2 is given, but no spouse row exists yet for C1.
    const ValoresImportacion sinFila = ValoresContribuyente(im.aplicacion, QStringLiteral("C1"), QStringLiteral("12345678Z"),
                                                            QStringLiteral("GARCIA"), QStringLiteral("R1"), QStringLiteral("R2"));
    EXPECT_FALSE(sinFila.hayConyuge);
    EXPECT_FALSE(sinFila.desdePrincipal);
    im.aplicacion.ejecutar(QStringLiteral("INSERT INTO MiembrosUF (Codigo, Parentesco, Nif, Apellido1, FechaValidezNIF) "
                                          "VALUES ('C1', ?, '87654321X', 'LOPEZ', '2030-01-31')"),
                           {q("Cónyuge")});
    // Same arguments as before, so the new row alone turns hayConyuge to true and supplies the
    // spouse's NIF and date.
    const ValoresImportacion conFila = ValoresContribuyente(im.aplicacion, QStringLiteral("C1"), QStringLiteral("12345678Z"),
                                                            QStringLiteral("GARCIA"), QStringLiteral("R1"), QStringLiteral("R2"));
    EXPECT_TRUE(conFila.hayConyuge);
    EXPECT_EQ(conFila.nifConyuge, QStringLiteral("87654321X"));
    EXPECT_EQ(conFila.fechaValidezConyuge, QDate(2030, 1, 31));
    const DatosConyugeAEAT d = LeerDatosConyugeAEAT(im.aplicacion, QStringLiteral("C1"));
    EXPECT_EQ(d.apellido1, QStringLiteral("LOPEZ"));
    // The stored 2030-01-31 comes back here as day-month-year text, whereas ValoresContribuyente
    // gives it as a QDate.
    EXPECT_EQ(d.fechaValidezNif, QStringLiteral("31-01-2030"));
}

TEST(ImportacionDF, MensajeFinalConYSinAvisos) {
    // Without warnings the text stops after one line break, with no ATENCION heading.
    EXPECT_EQ(MensajeFinalTraspasoDF({}), QStringLiteral("Final del proceso de traspasar registros de la AEAT.\n"));
    EXPECT_EQ(MensajeFinalTraspasoDF({QStringLiteral("- uno"), QStringLiteral("- dos")}),
              QStringLiteral("Final del proceso de traspasar registros de la AEAT.\n\nATENCION:\n\n- uno\n- dos\n"));
}

TEST(ImportacionDF, SusFicherosSeBorranAlAcabar) {
    prueba::CarpetaPrueba carpeta;
    const QDir temporal(qEnvironmentVariable("VEX_TEMP"));
    ValoresImportacion v;
    v.codigo = QStringLiteral("C1");
    QString ruta;
    {
        // The inner block ends this object's life before the last count, so the DatosFiscales-
        // folders must go from one to none when it is destroyed.
        ImportacionDF im(v);
        QString error;
        // ASSERT rather than EXPECT, since the path checks below mean nothing if the preparation
        // failed.
        ASSERT_TRUE(im.preparar(prueba::carpetaPlantillas(), &error)) << error.toStdString();
        ruta = im.ficheroPersona(PersonaDF::Declarante);
        EXPECT_TRUE(ruta.startsWith(temporal.absolutePath()));
        EXPECT_TRUE(ruta.endsWith(QStringLiteral("/C1_D.VEX")));
        EXPECT_EQ(temporal.entryList({QStringLiteral("DatosFiscales-*")}, QDir::Dirs).size(), 1);
    }
    EXPECT_TRUE(temporal.entryList({QStringLiteral("DatosFiscales-*")}, QDir::Dirs).isEmpty());

    // A code that is no valid code is refused before anything is made.
    v.codigo = QStringLiteral("A\tB");
    // Construction accepts the code with a tab; the refusal comes from preparar, which returns
    // false and fills in the error.
    ImportacionDF malo(v);
    QString error;
    EXPECT_FALSE(malo.preparar(prueba::carpetaPlantillas(), &error));
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace vex::datosfiscales
