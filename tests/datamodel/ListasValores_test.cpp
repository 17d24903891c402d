#include "datamodel/ListasValores.h"
#include "platform/ServicioMensajes.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

// Every list with its number of entries (label and stored-value pairs), as the
// list of value lists states them, in the order the names are tested.
TEST(ListasValores, LasListasConSusEntradas) {
    struct Caso { const char* nombre; int entradas; } casos[] = {
        {"SINO", 2}, {"PERCEPTOR", 5}, {"PERCEPTOR1", 4}, {"PERCEPTOR2", 2}, {"RENTAHIJO", 3},
        {"ESTADOCIVIL", 5}, {"TRIBUTACION", 3}, {"PAGOFRAC", 3}, {"REGIMEN", 4}, {"ESTADO", 3},
        {"MODELO", 2}, {"PARENTESCO", 5}, {"FILIACION", 3}, {"OTRASFIL", 5}, {"IGLESIA", 4},
        {"PASIVO", 2}, {"TIPOIN", 15}, {"TITULARIN", 6}, {"TITULARMO", 4}, {"CLASEMO", 16},
        {"CLAVEMO", 7}, {"INICIOACT", 3}, {"MODALIDAD", 2}, {"TIPOACT", 11}, {"CLAVEACT", 9},
        {"CLASEPAT", 19}, {"TIPOENTIDAD", 5}, {"CRITERIOINT", 3}, {"CLASEACT", 3}, {"CLAVEODP", 3},
        {"CLASEVIT", 2}, {"CLASEDED", 26}, {"TIPOINV", 14}, {"FAMILIAGAL", 4}, {"FAMILIAVAL", 4},
        {"PERIODOTF", 3}, {"OTROSDATOSPAT", 24}, {"SEXO", 2}, {"SEXO2", 3}, {"SOLICITUD", 2},
        {"CAMBIODOM", 3}, {"CATEGORIAFN", 3}, {"SITUACIONCLAVE", 6}, {"TIPOPREMIO", 2}, {"HIJOSMUNI", 3},
        {"NACIONALIDAD", 3}, {"TRIBUTAPAT", 4}, {"TIPOGASTOSUMINISTRO", 4}, {"VALORUTILIZADO", 8},
        {"CategoriaVehiculo", 4}, {"TipoVehiculo", 5}, {"TIPOADQUISICION", 3}, {"TIPOADQUISICIONP", 2},
        {"TITULAROT", 3}, {"TIPOBASEGENERAL", 2}, {"TIPOBASEAHORRO", 2}, {"MVIRTUALCONTRA", 5},
        {"SALUD", 6}, {"TipoFusion", 5}, {"ElementoFusion", 3}, {"INDICADORDANA", 3}, {"PERCEPBALE", 5},
        // Madrid's kinds of education expense, none and the four the
        // calculation reads (Manual práctico de Renta 2024, Parte 2, pp. 380-382).
        {"TIPOGASTOEDUCATIVO", 5},
    };
    ASSERT_EQ(std::size(casos), 63u);
    QStringList esperados;
    for (const Caso& c : casos) esperados << c.nombre;
    EXPECT_EQ(nombresListasValores(), esperados);

    MensajesGuionizados guion;
    for (const Caso& c : casos) {
        const QStringList items = ListaValores(c.nombre).split('|');
        EXPECT_EQ(items.size(), 2 * c.entradas) << c.nombre;
        for (const QString& i : items) EXPECT_FALSE(i.isEmpty()) << c.nombre;  // no stray "||"
    }
    EXPECT_TRUE(guion.mostrados.empty());
}

// Texts quoted verbatim from the list of value lists.
TEST(ListasValores, TextosLiterales) {
    struct Caso { const char* nombre; const char* texto; } casos[] = {
        {"sino", "No|No|Sí|Sí"},
        {"Sino", "No|No|Sí|Sí"},
        {"SINO", "No|No|Sí|Sí"},
        {"PERCEPTOR", " |.|Declarante|D-Declarante|Cónyuge|C-Cónyuge|Hijo 1|1-Hijo|Hijo 2|2-Hijo"},
        {"Perceptor1", "Declarante|D-Declarante|Cónyuge|C-Cónyuge|Hijo 1|1-Hijo|Hijo 2|2-Hijo"},
        {"PERCEPTOR2", "Declarante|D-Declarante|Cónyuge|C-Cónyuge"},
        {"Filiacion", " |.|Declarante|D-Declarante|Cónyuge|C-Cónyuge"},
        {"PASIVO", "No aplica|1-No aplica|Sí aplica|0-Sí aplica"},
        {"CRITERIOINT", "1|1|2|2|3|3"},
        {"CLASEACT", " |.|Apartado G3 del patrimonio |G3-Apartado G3 del patrimonio|Apartado G4 del patrimonio|G4-Apartado G4 del patrimonio"},
        {"SEXO2", " | |Hombre|H-Hombre|Mujer|M-Mujer"},
        {"MVIRTUALCONTRA", " | |Moneda curso legal|F|Otra moneda virtual|N|Otro activo virtual|O|Bienes o servicios|B"},
        {"TRIBUTAPAT", " |0|Por obligación real|1-Por obligación real|Por obligación personal art. 5.Uno.a)|2-Por obligación personal art. 5.Uno.a)|Por obligación real regimen especial|4-Por obligación real regimen especial"},
        {"indicadordana", "0 - No aplica|0|1 - Actividad realizada exclusivamente en municipios afectados DANA|1|2 - Actividad realizada en municipios afectados DANA y en otros municipios|2"},
        {"categoriavehiculo", "1-Turismos|1-Turismos|2-Cuatriciclos ligeros|2-Cuatriciclos ligeros|3-Cuatriciclos pesados|3-Cuatriciclos pesados|4-Motocicletas|4-Motocicletas"},
        {"ELEMENTOFUSION", "Acciones o participaciones|1-Acciones o participaciones|Bienes Inmuebles|2-Bienes Inmuebles|Otros elementos patrimoniales|3-Otros elementos patrimoniales"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ListaValores(c.nombre), QString::fromUtf8(c.texto)) << c.nombre;
    EXPECT_EQ(ListaValores("FAMILIAGAL"), ListaValores("FAMILIAVAL"));
}

// The stored values that depart from "code-label".
TEST(ListasValores, ValoresGuardadosIrregulares) {
    EXPECT_TRUE(ListaValores("CLASEMO").contains("Rentas exentas (base general)|7-Rentas exentas (base general|"));
    EXPECT_TRUE(ListaValores("CLASEDED").contains("Rdtos. Ceuta/Melilla (General)|L-Rdtos Ceuta/Melilla (General)|"));
    EXPECT_TRUE(ListaValores("TIPOACT").startsWith("A01-Arrendadores de bienes inmuebles|A01-A01-Arrendadores de bienes inmuebles|"));
    EXPECT_TRUE(ListaValores("CLAVEMO").startsWith("E -CC.CC.,de ahorro,a plazo,...|E -CC.CC.,de ahorro,a plazo,...|F1-"));
    EXPECT_TRUE(ListaValores("VALORUTILIZADO").startsWith("Valor catastral|V -Valor catastral|"));
    EXPECT_TRUE(ListaValores("OTROSDATOSPAT").contains("|D - Bienes exentos afectos actividades|"));
    EXPECT_TRUE(ListaValores("TIPOINV").endsWith("|Activos Fijos Canarias|AF-Activos Fijos Canarias"));
    EXPECT_TRUE(ListaValores("PERCEPBALE").endsWith("|Descendiente discapacitado|4-Descendiente discapacitado"));
}

TEST(ListasValores, NombreDesconocidoAvisaYDevuelveVacio) {
    MensajesGuionizados guion;
    EXPECT_EQ(ListaValores("tipoinx"), QString());
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, "No se han encontrado los elementos de la lista TIPOINX");
    EXPECT_EQ(guion.mostrados[0].titulo, "Información");
    EXPECT_EQ(guion.mostrados[0].icono, Icono::Informacion);
}
