// The person rows of a modelo 714 file: who stands in slots 0 and 1 for each
// kind of return, the partner flag, the changed-address variant, and the
// rows that must be there.
#include "Patrimonio714Prueba.h"

#include "filing/ValoresPresentacion.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion::patrimonio {

namespace {

QString textoDe(const PersonasFichero& p, int slot, const char* columna) {
    const db::Recordset* rs = p.fila(slot);
    return rs ? TextoCampo(*rs, QString::fromUtf8(columna)) : QStringLiteral("<sin filas>");
}

// The partner flag and slot 1 from the declarant's civil status and the
// spouse row's Calcular.
TEST(PersonasPatrimonio, ParejaDelDeclarante) {
    const struct {
        const char* estadoCivil;
        const char* calcular;  // nullptr: no spouse row
        int pareja;
        bool conFilaPareja;
    } casos[] = {
        {"C-Casado", "Sí", 1, true},
        {"S-Soltero", "Sí", 1, false},  // a spouse row beside a single declarant: slot 1 empty, flag 1
        {"C-Casado", "No", 0, true},    // the spouse does not take part: flag 0, row still there
        {"S-Soltero", nullptr, 0, false},
    };
    for (const auto& c : casos) {
        prueba::Patrimonio714 p;
        p.titular({{"EstadoCivil", c.estadoCivil}});
        if (c.calcular) p.familiar({{"Parentesco", "Cónyuge"}, {"Nif", "87654321X"}, {"Calcular", c.calcular}});
        for (const char* persona : {"  ", "A "}) {
            prueba::Fichero714Prueba f(p, QString::fromLatin1(persona), {}, {});
            const PersonasFichero& per = f.f.personas;
            const std::string caso = std::string(c.estadoCivil) + "/" + (c.calcular ? c.calcular : "-") + "/" + persona;
            EXPECT_EQ(per.nif, QStringLiteral("12345678Z")) << caso;
            EXPECT_EQ(textoDe(per, 0, "Nif"), QStringLiteral("12345678Z")) << caso;
            EXPECT_EQ(per.pareja, c.pareja) << caso;
            EXPECT_EQ(per.fila(1) != nullptr, c.conFilaPareja) << caso;
            if (c.conFilaPareja) {
                EXPECT_EQ(textoDe(per, 1, "Nif"), QStringLiteral("87654321X")) << caso;
            }
        }
    }
}

TEST(PersonasPatrimonio, DeclaracionDelConyuge) {
    prueba::Patrimonio714 p;
    p.titular({{"EstadoCivil", "C-Casado"}});
    p.familiar({{"Parentesco", "Cónyuge"}, {"Nif", "87654321X"}, {"Apellido1", "RUIZ"}, {"Apellido2", "GIL"},
                {"Nombre", "LUIS"}, {"BancoIBAN", "ES91"}, {"Calcular", "No"}});
    prueba::Fichero714Prueba f(p, QStringLiteral("B "), {}, {});
    const PersonasFichero& per = f.f.personas;
    EXPECT_EQ(per.nif, QStringLiteral("87654321X"));
    EXPECT_EQ(per.pareja, 1);  // always, on the spouse's return
    // The spouse's name with a comma before the given name; the family
    // row's account under the declarant's column names.
    EXPECT_EQ(textoDe(per, 0, "ApeNombre"), QStringLiteral("RUIZ GIL, LUIS"));
    EXPECT_EQ(textoDe(per, 0, "BancoIBAN2"), QStringLiteral("ES91"));
    EXPECT_EQ(textoDe(per, 1, "ApeNombre"), QStringLiteral("GARCIA LOPEZ ANA"));
}

// The spouse's row carries her community of residence when her member row
// names one (the fiscal-data import fills it), in her own file as in the
// declarant's; blank, the household's (Manual práctico de Renta 2024, Parte
// 1, p. 156).
TEST(PersonasPatrimonio, ComunidadDelConyuge) {
    for (const auto& [suya, esperada] : {std::pair{"12", "12"}, std::pair{"", "07"}}) {
        prueba::Patrimonio714 p;
        p.titular({{"EstadoCivil", "C-Casado"}, {"ComunidadAutonoma", "07"}});
        p.familiar({{"Parentesco", "Cónyuge"}, {"Nif", "87654321X"}, {"ComunidadAutonoma", suya}, {"Calcular", "Sí"}});
        for (const auto& [persona, fila] : {std::pair{"B ", 0}, std::pair{"A ", 1}}) {
            prueba::Fichero714Prueba f(p, QString::fromLatin1(persona), {}, {});
            EXPECT_EQ(textoDe(f.f.personas, fila, "ComunidadAutonoma"), QString::fromLatin1(esperada)) << persona << suya;
        }
        prueba::Fichero714Prueba f(p, QStringLiteral("A "), {}, {});
        EXPECT_EQ(textoDe(f.f.personas, 0, "ComunidadAutonoma"), QStringLiteral("07")) << suya;
    }
}

// A member's return: its own row alone, single, found by the Contador of box 1000.
TEST(PersonasPatrimonio, DeclaracionDeUnMiembro) {
    prueba::Patrimonio714 p;
    p.titular();
    p.familiar({{"Parentesco", "Hijo/a"}, {"Nif", "11111111H"}});
    const qint64 hijo = p.familiar({{"Parentesco", "Hijo/a"}, {"Nif", "22222222J"}, {"CambioDomicilio", "Sí"}});
    prueba::Fichero714Prueba f(p, QStringLiteral("H2"), {{1000, Moneda(hijo)}}, {});
    const PersonasFichero& per = f.f.personas;
    EXPECT_EQ(per.filas.size(), 1u);
    EXPECT_EQ(per.nif, QStringLiteral("22222222J"));
    EXPECT_EQ(per.pareja, 0);
    EXPECT_EQ(textoDe(per, 0, "EstadoCivil"), QStringLiteral("S"));
}

// CambioDomicilio "Sí" on the taxpayer's record: the address moves to the
// "Extranjero" columns and the home-address columns are empty.
TEST(PersonasPatrimonio, CambioDeDomicilio) {
    const struct {
        const char* columna;
        const char* conCambio;
        const char* sinCambio;
    } casos[] = {
        {"DomicilioX", "", "RUE DE LA PAIX 2"},
        {"PoblacionX", "", "PARIS"},
        {"CodigoPostal", "", "75002"},
        {"CodigoProvincia", "", "75"},
        {"Numero", "", "2"},
        {"DomicilioExtranjero", "RUE DE LA PAIX 2", ""},
        {"OtrosDatosExtranjero", "ESC. B", ""},
        {"PoblacionExtranjero", "PARIS", ""},
        {"ProvinciaExtranjero", "ILE DE FRANCE", ""},
        {"PaisExtranjero", "FRANCIA", ""},
        {"Nif", "12345678Z", "12345678Z"},
    };
    for (const char* cambio : {"Sí", "No"}) {
        prueba::Patrimonio714 p;
        p.titular({{"CambioDomicilio", cambio}, {"Domicilio", "RUE DE LA PAIX 2"}, {"OtrosDatosHabitual", "ESC. B"},
                   {"Poblacion", "PARIS"}, {"Provincia", "ILE DE FRANCE"}, {"CodigoPostal", "75002"}, {"Numero", "2"},
                   {"PaisRentaExtranjero", "FRANCIA"}});
        prueba::Fichero714Prueba f(p, QStringLiteral("A "), {}, {});
        const bool conCambio = QString::fromUtf8(cambio) == u"Sí";
        for (const auto& c : casos)
            EXPECT_EQ(textoDe(f.f.personas, 0, c.columna), QString::fromUtf8(conCambio ? c.conCambio : c.sinCambio))
                << c.columna << " " << cambio;
    }
}

TEST(PersonasPatrimonio, FilaQueFalta) {
    prueba::Patrimonio714 p;
    p.titular();
    presentacion::TablasDeclaracion tablas({&p.general, &p.aplicacion, &p.temporal, &p.legal});
    ASSERT_TRUE(tablas.abrir());
    const std::vector<Moneda> casillas(3801);
    for (const char* persona : {"B ", "H1"}) {
        PersonasFichero per;
        QString motivo;
        const calc::TitularDeclaracion titular = *calc::TitularDeCodigoPersona(QString::fromLatin1(persona));
        EXPECT_FALSE(AbrirPersonas(tablas, QStringLiteral("T1"), titular, casillas, per, &motivo))
            << persona;
        EXPECT_FALSE(motivo.isEmpty()) << persona;
    }
}

}  // namespace

}  // namespace vex::presentacion::patrimonio
