// The record card: its sections, what each prints and when it prints
// nothing, the cover, and a whole card with a section that cannot be read.
#include "reports/Ficha.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::ficha {

namespace {

struct BasesFicha {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    MensajesGuionizados mensajes;

    BasesFicha() {
        prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", "
                                        "\"Apellido2\", \"Nombre\", \"ComunidadAutonoma\", \"Apl2\") VALUES ('F1', "
                                        "'12345678Z', 'LOPEZ', NULL, 'EVA', '12', 1)"));
    }
    std::optional<InformeFicha> seccion(int n, const QString& codigo = QStringLiteral("F1"),
                                        const QString& comunidad = QStringLiteral("12")) {
        return ListarSubFicha(general, aplicacion, n, codigo, QStringLiteral("F1 - LOPEZ, EVA"), comunidad);
    }
    static QStringList textos(const InformeFicha& f) {
        QStringList t;
        for (const informes::PaginaInforme& p : informes::Maquetar(f.informe, f.datos, QDate(2025, 4, 15))) t << p.textos();
        return t;
    }
};

}  // namespace

TEST(Ficha, ApartadosYPantallas) {
    EXPECT_EQ(TituloApartado(0), QStringLiteral("Contribuyentes"));
    EXPECT_EQ(TituloApartado(8), QStringLiteral("Imputaciones A.T.E. y U.T.E."));
    EXPECT_EQ(TituloApartado(14), QStringLiteral("Importes Pendientes"));
    EXPECT_EQ(TituloApartado(15), QString());
    const struct {
        const char* pantalla;
        int apartado;
    } casos[] = {{"MiembrosUF", 1}, {"Trabajo", 2}, {"TransFis", 8}, {"IncrePat", 9}, {"DedAuto", 12},
                 {"OtrosDatos", 13}, {"Pendientes", 14}, {"EntradaDatos", -1}, {"SelecSocio", -1}};
    for (const auto& c : casos) EXPECT_EQ(ApartadoDePantalla(QString::fromLatin1(c.pantalla)), c.apartado) << c.pantalla;
    EXPECT_EQ(ComunidadFicha(QStringLiteral("9")), QStringLiteral("09"));
    EXPECT_EQ(ComunidadFicha(QString()), QStringLiteral("00"));
    EXPECT_EQ(ComunidadFicha(QStringLiteral("12")), QStringLiteral("12"));
}

// Gains, general deductions and pending amounts print nothing without rows;
// the other sections print their frame; numbers outside 0 to 14 nothing.
TEST(Ficha, ApartadosSinFilas) {
    BasesFicha b;
    for (int n : {9, 11, 14, 15, -1}) EXPECT_FALSE(b.seccion(n).has_value()) << n;
    const std::optional<InformeFicha> trabajo = b.seccion(2);
    ASSERT_TRUE(trabajo.has_value());
    EXPECT_TRUE(trabajo->datos.filas.empty());
    const QStringList t = BasesFicha::textos(*trabajo);
    EXPECT_TRUE(t.contains(QStringLiteral("Rendimientos del Trabajo")));
    EXPECT_TRUE(t.contains(QStringLiteral("F1 - LOPEZ, EVA")));
    EXPECT_FALSE(t.contains(QStringLiteral("Nif Empleador")));  // no row, no block
}

TEST(Ficha, ApartadoConFilasYSusRotulos) {
    BasesFicha b;
    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                         "\"Ingresos\", \"AEAT\", \"Calcular\") VALUES ('F1', 'D-Declarante', ?, 1, "
                                         "'Sí')"),
                          {QVariant::fromValue(Moneda(1234.5))});
    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Ganancias Patrimoniales\" (\"Codigo\", \"Descripcion\", "
                                         "\"Calcular\") VALUES ('F1', 'VENTA PISO', 'Sí')"));
    const QStringList t = BasesFicha::textos(*b.seccion(2));
    // The employment block's own captions, its headings, and the values:
    // amounts with two decimals, the computed "Sí" of a row from the agency.
    for (const char* esperado : {"Nif Empleador", "Cálculo", "Ingresos", "Gastos", "1.234,50", "D-Declarante", "Sí"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado << "\n" << t.join(QLatin1Char('|')).toStdString();

    const std::optional<InformeFicha> g = b.seccion(9);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->informe.titulo, QStringLiteral("Ficha - Ganancias y Pérdidas"));
    EXPECT_TRUE(BasesFicha::textos(*g).contains(QStringLiteral("VENTA PISO")));
    // The code is a value, never part of the query.
    EXPECT_FALSE(b.seccion(9, QStringLiteral("F1' OR '1'='1")).has_value());
}

// The family-unit section prints the spouse's own «Comunidad autónoma»,
// captioned as her screen shows it.
TEST(Ficha, ComunidadDelConyuge) {
    BasesFicha b;
    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Apellido1\", "
                                         "\"Nombre\", \"ComunidadAutonoma\", \"Calcular\") VALUES ('F1', 'Cónyuge', "
                                         "'RUIZ', 'ANA', '12', 'Sí')"));
    const std::optional<InformeFicha> m = b.seccion(1);
    ASSERT_TRUE(m.has_value());
    const QStringList t = BasesFicha::textos(*m);
    EXPECT_TRUE(t.contains(QStringLiteral("Comunidad autónoma"))) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("12")));
}

// The taxpayer's section shows the code itself; its name is Null when a
// part is Null (no second surname here).
TEST(Ficha, ContribuyenteConNombreNulo) {
    BasesFicha b;
    const std::optional<InformeFicha> c = b.seccion(0);
    ASSERT_TRUE(c.has_value());
    ASSERT_EQ(c->datos.filas.size(), 1u);
    EXPECT_TRUE(c->datos.valor(0, QStringLiteral("vNom")).isNull());
    const QStringList t = BasesFicha::textos(*c);
    EXPECT_TRUE(t.contains(QStringLiteral("Código  F1")));
    EXPECT_TRUE(t.contains(QStringLiteral("12345678Z")));
}

// The regional section takes the table and the block of the community:
// "12" Madrid; communities without regional deductions print only the
// common columns under their label; none and "20" print nothing.
TEST(Ficha, DeduccionesAutonomicasDeLaComunidad) {
    BasesFicha b;
    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Autonomicas12\" (\"Codigo\", \"Descripcion\", \"Calcular\") "
                                         "VALUES ('F1', 'GUARDERIA', 'Sí')"));
    const std::optional<InformeFicha> m = b.seccion(12);
    ASSERT_TRUE(m.has_value());
    const QStringList t = BasesFicha::textos(*m);
    EXPECT_TRUE(t.contains(QStringLiteral(" M A D R I D "))) << t.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("GUARDERIA")));
    EXPECT_TRUE(t.contains(QStringLiteral("Deducciones Autonómicas")));

    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Autonomicas14\" (\"Codigo\", \"Descripcion\") VALUES ('F1', 'X')"));
    const std::optional<InformeFicha> navarra = b.seccion(12, QStringLiteral("F1"), QStringLiteral("14"));
    ASSERT_TRUE(navarra.has_value());
    EXPECT_TRUE(BasesFicha::textos(*navarra).contains(QStringLiteral("NAVARRA - SIN DEDUCCIONES AUTONOMICAS")));
    EXPECT_FALSE(b.seccion(12, QStringLiteral("F1"), QStringLiteral("00")).has_value());
    EXPECT_FALSE(b.seccion(12, QStringLiteral("F1"), QStringLiteral("20")).has_value());
}

// A whole card: the cover first, then each section on pages of its own; a
// section that cannot be read is reported and named, the rest still print.
TEST(Ficha, FichaCompuestaConApartadoFallido) {
    BasesFicha b;
    const std::optional<ContribuyenteFicha> c = LeerContribuyenteFicha(b.general, QStringLiteral("F1"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->nombre, QStringLiteral("LOPEZ  EVA"));
    EXPECT_EQ(c->comunidad, QStringLiteral("12"));
    EXPECT_FALSE(LeerContribuyenteFicha(b.general, QStringLiteral("NADIE")).has_value());

    b.aplicacion.ejecutar(QStringLiteral("DROP TABLE \"Actividades Directas\""));
    const FichaCompuesta f =
        ComponerFicha(b.general, b.aplicacion, QStringLiteral("F1"), *c, {5, 2, 9}, true, QDate(2025, 4, 15));
    EXPECT_EQ(f.noImpresos, QStringList{QStringLiteral("Actividades Directas")});
    EXPECT_EQ(b.mensajes.informes.size(), 1u);
    ASSERT_EQ(f.paginas.size(), 2u);  // the cover and employment (gains print nothing)
    EXPECT_TRUE(f.paginas[0].textos().contains(QStringLiteral("FICHA del CONTRIBUYENTE ")));
    EXPECT_TRUE(f.paginas[0].textos().contains(QStringLiteral("Código  F1")));
    EXPECT_TRUE(f.paginas[1].textos().contains(QStringLiteral("F1 - LOPEZ  EVA")));
}

}  // namespace vex::ficha
