// Taxpayer queries over the real schema: positioning on a code, the other
// applications' flags, the count of taxpayers, the spouse, the habitual
// dwelling, the full name and the declarant-spouse swap.
#include "db/BaseDatos.h"
#include "datamodel/ConsultasContribuyente.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace {

class Consultas : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bd.crear(carpeta.ruta("VEX25.MDB")));
        for (const char* t : {"Contribuyentes", "MiembrosUF", "Capital Inmobiliario", "Rendimientos Trabajo"})
            crearTabla(bd, *tablaEsquema(QString::fromUtf8(t)));
    }

    void contribuyente(const QString& codigo, const QVariantList& apl) {
        bd.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apellido1\", \"Apellido2\", \"Nombre\", "
                                   "\"Apl1\", \"Apl2\", \"Apl3\", \"Apl4\", \"Apl5\") VALUES (?, 'García', 'Peña', "
                                   "'Ana', ?, ?, ?, ?, ?)"),
                    QVariantList{codigo} + apl);
    }
    void miembro(const QString& codigo, const QString& parentesco, const QString& nif) {
        bd.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"NIF\", \"Nombre\", \"Sexo\") "
                                   "VALUES (?, ?, ?, 'Luis', 'H-Hombre')"),
                    {codigo, parentesco, nif});
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    db::BaseDatos bd;
};

}  // namespace

TEST_F(Consultas, SituarContribuyenteBuscaElCodigoExacto) {
    contribuyente(QStringLiteral("A1"), {0, 1, 0, 0, 0});
    contribuyente(QStringLiteral("B2"), {0, 1, 0, 0, 0});
    db::Recordset rs = db::abrirTabla(bd, QStringLiteral("Contribuyentes"));
    ASSERT_TRUE(SituarContribuyente(rs, QStringLiteral("B2")));
    EXPECT_EQ(rs.texto(QStringLiteral("Codigo")), QStringLiteral("B2"));
    EXPECT_EQ(NombreCompleto(rs), QStringLiteral("García Peña Ana"));
    EXPECT_FALSE(SituarContribuyente(rs, QStringLiteral("B2 ")));  // a trailing blank is part of the code
    EXPECT_FALSE(SituarContribuyente(rs, QStringLiteral("C3")));
}

TEST_F(Consultas, UsadoEnOtrasAplicacionesYNumContri) {
    struct Caso {
        const char* codigo;
        QVariantList apl;
        bool otras;
    } casos[] = {
        {"SOLO", {0, 1, 0, 0, 0}, false},           // only this application
        {"OTRA", {0, 1, 1, 0, 0}, true},            // also application 3
        {"NULOS", {QVariant(), 1, QVariant(), QVariant(), QVariant()}, false},  // Null is not 1
        {"AJENO", {1, 0, 0, 0, 0}, true},           // another application only
    };
    for (const Caso& c : casos)
        contribuyente(QString::fromUtf8(c.codigo), c.apl);
    db::Recordset rs = db::abrirTabla(bd, QStringLiteral("Contribuyentes"));
    for (const Caso& c : casos) {
        ASSERT_TRUE(SituarContribuyente(rs, QString::fromUtf8(c.codigo))) << c.codigo;
        EXPECT_EQ(UsadoEnOtrasAplicaciones(rs, kNumeroAplicacion), c.otras) << c.codigo;
    }
    EXPECT_EQ(NumContri(bd), 3);
}

TEST_F(Consultas, ExisteConyugeSoloConElParentescoExacto) {
    miembro(QStringLiteral("A1"), QStringLiteral("Hijo/a"), QStringLiteral("11111111H"));
    miembro(QStringLiteral("A1"), QStringLiteral("Cónyuge"), QStringLiteral("22222222J"));
    miembro(QStringLiteral("A1"), QStringLiteral("Cónyuge"), QStringLiteral("33333333P"));
    miembro(QStringLiteral("B2"), QStringLiteral("cónyuge"), QStringLiteral("44444444A"));
    miembro(QStringLiteral("C3"), QStringLiteral("Conyuge"), QStringLiteral("55555555K"));
    DatosConyuge d;
    ASSERT_TRUE(ExisteConyuge(bd, QStringLiteral("A1"), &d));
    EXPECT_EQ(d.nif, QStringLiteral("22222222J"));  // the first row
    EXPECT_EQ(d.nombre, QStringLiteral("Luis"));
    EXPECT_EQ(d.sexo, QStringLiteral("H-Hombre"));
    EXPECT_FALSE(ExisteConyuge(bd, QStringLiteral("B2"), &d));
    EXPECT_FALSE(ExisteConyuge(bd, QStringLiteral("C3"), &d));
    EXPECT_FALSE(ExisteConyuge(bd, QStringLiteral("Z9"), nullptr));
}

TEST_F(Consultas, ExisteViviendaHabitual) {
    const QString sql = QStringLiteral("INSERT INTO \"Capital Inmobiliario\" (\"Codigo\", \"TipoInmueble\") VALUES (?, ?)");
    bd.ejecutar(sql, {QStringLiteral("A1"), QStringLiteral("VH-Vivienda habitual")});
    bd.ejecutar(sql, {QStringLiteral("B2"), QStringLiteral("OV-Otras viviendas")});
    EXPECT_TRUE(ExisteViviendaHabitual(bd, QStringLiteral("A1"), QString()));
    EXPECT_FALSE(ExisteViviendaHabitual(bd, QStringLiteral("B2"), QStringLiteral("  ")));
    EXPECT_TRUE(ExisteViviendaHabitual(bd, QStringLiteral("B2"), QStringLiteral("Francia")));
}

TEST_F(Consultas, IntercambiarCampoCambiaDeclaranteYConyuge) {
    const QString sql = QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\") VALUES (?, ?)");
    // One declarant row and two spouse rows of A1 (the swap's worked example),
    // a child's row, a row holding "X" (what a swap through a temporary "X"
    // would have made the declarant's), and a row of another code.
    for (const char* p : {"D-Declarante", "C-Cónyuge", "C-Cónyuge", "1-Hijo", "X"})
        bd.ejecutar(sql, {QStringLiteral("A1"), QString::fromUtf8(p)});
    bd.ejecutar(sql, {QStringLiteral("B2"), QStringLiteral("D-Declarante")});
    // The exchange of the two holders as the pick list spells them.
    const TitularIntercambiado intercambio = [](const QString& t) -> std::optional<QString> {
        if (t == QStringLiteral("D-Declarante")) return QStringLiteral("C-Cónyuge");
        if (t == QStringLiteral("C-Cónyuge")) return QStringLiteral("D-Declarante");
        return std::nullopt;
    };

    ASSERT_TRUE(IntercambiarCampo(bd, QStringLiteral("A1"), QStringLiteral("Rendimientos Trabajo"),
                                  QStringLiteral("Perceptor"), intercambio));
    auto contar = [&](const char* codigo, const char* valor) {
        return bd
            .valorEscalar(QStringLiteral("SELECT COUNT(*) FROM \"Rendimientos Trabajo\" WHERE \"Codigo\" = ? AND "
                                         "\"Perceptor\" = ?"),
                          {QString::fromUtf8(codigo), QString::fromUtf8(valor)})
            .toInt();
    };
    EXPECT_EQ(contar("A1", "D-Declarante"), 2);
    EXPECT_EQ(contar("A1", "C-Cónyuge"), 1);
    EXPECT_EQ(contar("A1", "1-Hijo"), 1);
    EXPECT_EQ(contar("A1", "X"), 1);
    EXPECT_EQ(contar("B2", "D-Declarante"), 1);
    EXPECT_TRUE(mensajes.informes.empty());

    // Names outside the schema never reach a statement.
    EXPECT_FALSE(IntercambiarCampo(bd, QStringLiteral("A1"), QStringLiteral("Rendimientos Trabajo"),
                                   QStringLiteral("Perceptor\" = 'x'; --"), intercambio));
    EXPECT_FALSE(IntercambiarCampo(bd, QStringLiteral("A1"), QStringLiteral("Resultados"), QStringLiteral("Persona"),
                                   intercambio));
    EXPECT_EQ(contar("A1", "D-Declarante"), 2);
}

TEST_F(Consultas, BusquedasPorClaveCompuestaYPorCodigoNif) {
    crearTabla(bd, *tablaEsquema(QStringLiteral("LegalRenta")));
    bd.ejecutar(QStringLiteral("INSERT INTO \"LegalRenta\" (\"Moneda\", \"Registro\", \"Tipo\", \"Epigrafe\", \"Exceso\") "
                               "VALUES ('P', 'R', 'E', '6441', ?)"),
                {QVariant::fromValue(Moneda(1500.5))});
    db::Recordset legal = db::abrirTabla(bd, QStringLiteral("LegalRenta"));
    ASSERT_TRUE(BuscarClaveCompuesta("P", "R", "E", "6441", legal));
    EXPECT_EQ(legal.moneda(QStringLiteral("Exceso")), Moneda(1500.5));
    EXPECT_FALSE(BuscarClaveCompuesta("P", "R", "E", "7211", legal));

    miembro(QStringLiteral("A1"), QStringLiteral("Hijo/a"), QStringLiteral("11111111H"));
    miembro(QStringLiteral("A1"), QStringLiteral("Cónyuge"), QStringLiteral("22222222J"));
    db::Recordset miembros = db::abrirTabla(bd, QStringLiteral("MiembrosUF"));
    ASSERT_TRUE(BuscarCodigoNif(QStringLiteral("A1"), QStringLiteral("22222222J"), miembros));
    EXPECT_EQ(miembros.texto(QStringLiteral("Parentesco")), QStringLiteral("Cónyuge"));
    EXPECT_FALSE(BuscarCodigoNif(QStringLiteral("B2"), QStringLiteral("22222222J"), miembros));
}
