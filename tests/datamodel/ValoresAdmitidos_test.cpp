// The values the screens admit, read from the field catalogue: whole-number
// fields ("n") never below 0 and within their width, percentage fields and
// the degree of disability between 0 and 100, amounts ("D") of either sign
// with no more whole digits than the format gives (what each field holds is
// tested with the screens' CabeEnCampo), and no rule for text.
#include "datamodel/ValoresAdmitidos.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vex;

namespace {

std::optional<ValorAdmitido> regla(const char* tabla, const char* columna) {
    for (const ValorAdmitido& v : ValoresAdmitidos(QString::fromUtf8(tabla)))
        if (v.columna == QString::fromUtf8(columna)) return v;
    return std::nullopt;
}

}  // namespace

TEST(ValoresAdmitidos, ReglasDelCatalogo) {
    const struct {
        const char* tabla;
        const char* columna;
        std::optional<ReglaValor> regla;
        int cifras = 0;
    } casos[] = {
        {"Contribuyentes", "Discapacidad", ReglaValor::Porcentaje},               // "n03", a degree up to 100
        {"MiembrosUF", "Discapacidad", ReglaValor::Porcentaje},                   // "n03", a degree up to 100
        {"Capital Inmobiliario", "DiasUsoInmueble", ReglaValor::NoNegativo, 3},   // "n03"
        {"Capital Mobiliario", "PorcentajeParticipacion", ReglaValor::Porcentaje},  // "D0202"
        {"Capital Inmobiliario", "PorRen1Acc", ReglaValor::Porcentaje},           // "D0202"
        {"Autonomicas05", "PorcentajeDonacionCanarias", ReglaValor::Porcentaje},  // "n02", a percentage
        {"Rendimientos Trabajo", "Ingresos", ReglaValor::Cifras, 11},             // "D1102", may be negative
        {"Rendimientos Trabajo", "SeguridadSocial", ReglaValor::Cifras, 11},      // "D1102"
        {"Autonomicas12", "HijosMadrid", ReglaValor::Cifras, 2},                  // "D0202", no percentage
        {"Contribuyentes", "Portal", std::nullopt},                               // text
        {"Resultados", "Cantidad", std::nullopt},                                 // no screen edits it
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.tabla) + " " + k.columna);
        const std::optional<ValorAdmitido> v = regla(k.tabla, k.columna);
        EXPECT_EQ(v ? std::optional<ReglaValor>(v->regla) : std::nullopt, k.regla);
        if (v) {
            EXPECT_EQ(v->capacidad.cifras, k.cifras);
        }
    }
}

// A property's full ownership and usufruct may make up the whole of it, no
// more: the imputed income counts both (1.1 % or 2 % of the cadastral value
// times the share plus the usufruct, art. 85 LIRPF), so a row beyond the
// whole would impute more than the property.
TEST(ValoresAdmitidos, UsufructoQueExcedeElInmueble) {
    const struct {
        char titular;
        double participacion, usufructo;
        bool excede;
    } casos[] = {
        {'P', 80, 20, false},     // 0.8 + 0.2, the whole property
        {'P', 80, 20.01, true},
        {'P', 100, 100, true},    // twice the property
        {'P', 0, 20, true},       // no share typed: the whole property, and 20 % more
        {'P', 100, 0, false},
        {'U', 0, 100, false},     // the whole usufruct holds nothing in full ownership
        {'U', 100, 100, false},
        {'U', 0, 40, true},       // the whole in full ownership and 40 % in usufruct
        {'U', 60, 40, false},
        {'N', 100, 100, false},   // a bare owner imputes nothing
    };
    for (const auto& k : casos)
        EXPECT_EQ(UsufructoExcedeInmueble(QChar::fromLatin1(k.titular), Moneda(k.participacion), Moneda(k.usufructo)),
                  k.excede)
            << k.titular << " " << k.participacion << " + " << k.usufructo;
}

// A value is of its list when it is a key of the list alone, as the
// program's new rows keep some ("D", "1", "E "), or a key with its own words,
// the blanks around them aside; a yes or no and a gain's class only whole; a
// split payment also as an earlier edition stored it. Every reader asks the
// same test of the field: a holder of the lists of D, C, 1 and 2 is no
// member's digit beyond them, and «Clave renta» 9 is «Rentas exentas (base
// ahorro)», not dividends.
TEST(ValoresAdmitidos, ValoresDeSuLista) {
    const struct {
        const char* tabla;
        const char* columna;
        const char* valor;
        bool admitido;
    } casos[] = {
        {"Rendimientos Trabajo", "Perceptor", "D-Declarante", true},
        {"Rendimientos Trabajo", "Perceptor", "D", true},
        {"Rendimientos Trabajo", "Perceptor", " D-Declarante ", true},
        {"Rendimientos Trabajo", "Perceptor", "2-Hijo", true},
        {"Rendimientos Trabajo", "Perceptor", ".", true},
        {"Rendimientos Trabajo", "Perceptor", "", true},
        {"Rendimientos Trabajo", "Perceptor", "3-Hijo", false},
        {"Rendimientos Trabajo", "Perceptor", "9", false},
        {"Rendimientos Trabajo", "Perceptor", "9-Dividendos", false},
        {"Rendimientos Trabajo", "Perceptor", "D-Otro", false},
        {"Rendimientos Trabajo", "Perceptor", "d-declarante", false},
        {"MiembrosUF", "AplicaMaternidad", "1-Hijo", false},  // its list holds D and C
        {"Capital Mobiliario", "ClaseActivoRenta", "9-Rentas exentas (base ahorro)", true},
        {"Capital Mobiliario", "ClaseActivoRenta", "9", true},
        {"Capital Mobiliario", "ClaseActivoRenta", "9-Dividendos", false},
        {"Capital Mobiliario", "ClaseActivoPatrimonio", "E ", true},
        {"Capital Mobiliario", "ClaseActivoPatrimonio", "E", true},
        {"Capital Mobiliario", "ClaseActivoPatrimonio", "E -CC.CC.,de ahorro,a plazo,...", true},
        {"Capital Mobiliario", "ClaseActivoPatrimonio", "E -Otras cuentas", false},
        {"Capital Mobiliario", "ClaseActivoPatrimonio", "G5", false},
        {"MiembrosUF", "Parentesco", "Hijo/a", true},
        {"MiembrosUF", "Parentesco", "H", true},
        {"MiembrosUF", "Parentesco", "Hermano", false},
        {"MiembrosUF", "ImprimeRenta", "2-Hijo", true},
        {"MiembrosUF", "ImprimeRenta", "3", false},
        {"Contribuyentes", "FraccionaPago", "2-Si fracciona", true},
        {"Contribuyentes", "FraccionaPago", "1-Fracciona", true},  // an earlier edition's
        {"Contribuyentes", "FraccionaPago", "1", true},
        {"Contribuyentes", "FraccionaPago", "1-Otra", false},
        {"Contribuyentes", "FraccionaPago", "3-Renuncia a la devolución", false},
        {"Rendimientos Trabajo", "DerechosAutor", "Sí", true},
        {"Rendimientos Trabajo", "DerechosAutor", "Si", false},
        {"Rendimientos Trabajo", "DerechosAutor", "S", false},
        {"Ganancias Patrimoniales", "Clase", "3-Fondos/Sociedades de inversión", true},
        {"Ganancias Patrimoniales", "Clase", "3", false},
        {"Ganancias Patrimoniales", "Clase", "3-Inmuebles", false},
        {"Contribuyentes", "TributacionIRPF", "C", true},
        {"Contribuyentes", "TributacionIRPF", "c-conjunta", false},
        {"Capital Inmobiliario", "TipoInmueble", "LA-Local / Vivienda arrendada sin reducción", true},
        {"Capital Inmobiliario", "TipoInmueble", "XX-Otra cosa", false},
        {"Autonomicas12", "Perceptor1", "C-Cónyuge", true},
    };
    for (const auto& k : casos) {
        const ColumnaDeLista* campo = CampoDeLista(QString::fromUtf8(k.tabla), QString::fromUtf8(k.columna));
        ASSERT_NE(campo, nullptr) << k.tabla << "." << k.columna;
        EXPECT_EQ(EnSuLista(*campo, QString::fromUtf8(k.valor)), k.admitido) << k.tabla << "." << k.columna << " «"
                                                                              << k.valor << "»";
    }
    EXPECT_EQ(CampoDeLista(QStringLiteral("Rendimientos Trabajo"), QStringLiteral("Ingresos")), nullptr);
}

// Each key of a list by its words names one of its values: of the stored
// values of a list field the calculation reads, no two share the key its
// field matches (the screens show the first; a second would be read as it).
TEST(ValoresAdmitidos, CadaClaveNombraUnValor) {
    for (const char* tabla : {"Contribuyentes", "MiembrosUF", "Rendimientos Trabajo", "Capital Inmobiliario",
                              "Capital Mobiliario", "Actividades Directas", "Actividades Estimacion Objetiva",
                              "Actividades Agrarias", "Transparencia Fiscal", "Ganancias Patrimoniales",
                              "Reducciones Base", "Deducciones Cuota", "Datos Patrimoniales", "Importes Pendientes",
                              "Autonomicas01"})
        for (const ColumnaDeLista& c : ListasLeidas(QString::fromUtf8(tabla))) {
            if (c.lectura != LecturaLista::PorClave) continue;
            QStringList claves;
            for (const QString& v : c.valores) claves << v.left(c.clave).trimmed();
            claves.removeDuplicates();
            EXPECT_EQ(claves.size(), c.valores.size()) << tabla << "." << c.columna.toStdString();
        }
}
