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
