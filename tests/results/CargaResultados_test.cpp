// CargaImportes over real result tables: positions, lists, names, summary
// rows, last year's figures and the regional page of a household's returns.
#include "results/CargaResultados.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "support/BloquesPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::resultados {

namespace {

struct DatosCarga {
    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    db::BaseDatos general, aplicacion, temporal, legal, anterior;
    DatosContribuyente contribuyente{QStringLiteral("GARCIA"), QStringLiteral("LOPEZ"), QStringLiteral("ANA"),
                                     QStringLiteral("9")};

    DatosCarga() {
        prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        prueba::crearBase(anterior, carpeta, QStringLiteral("QDVTEMP24.MDB"), BaseEsquema::Temporal);
    }
    static void fila(db::BaseDatos& bd, const QString& persona, const QByteArray& bloque, const QString& codigo = QStringLiteral("C1")) {
        bd.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES (?, ?, ?)"),
                    {codigo, persona, bloque});
    }
    // A stored return: modality (box 199), result (box 98) and, for a member, its Contador (box 1000).
    static QByteArray declaracion(double modalidad, double resultado, int contador = 0) {
        return prueba::bloque(CasillasBloque, {{199, Moneda(modalidad)},
                                               {98, Moneda(resultado)},
                                               {1442, Moneda(resultado / 10)},
                                               {1000, Moneda(contador)}});
    }
    qint64 miembro(const QString& parentesco, const QString& apellido1, const QString& apellido2, const QString& nombre) {
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Apellido1\", "
                                           "\"Apellido2\", \"Nombre\") VALUES ('C1', ?, ?, ?, ?)"),
                            {parentesco, apellido1, apellido2, nombre});
        return aplicacion.ultimoContador();
    }
    ResultadosCodigo cargar(bool conAnterior = true) {
        return CargaImportes(temporal, aplicacion, conAnterior ? &anterior : nullptr, QStringLiteral("C1"), contribuyente);
    }
};

QStringList l(std::initializer_list<const char*> t) {
    QStringList r;
    for (const char* s : t) r << QString::fromUtf8(s);
    return r;
}

}  // namespace

// A household without a spouse but with a filing child: the joint return,
// the declarant's and the child's, each with a calculation.
TEST(CargaImportes, HogarConUnHijoQueDeclara) {
    DatosCarga d;
    const qint64 hijo = d.miembro(QStringLiteral("Hijo/a"), QStringLiteral("GARCIA"), QStringLiteral("PEREZ"),
                                  QStringLiteral("LUIS"));
    DatosCarga::fila(d.temporal, QStringLiteral("  "), DatosCarga::declaracion(1, 150));
    DatosCarga::fila(d.temporal, QStringLiteral("A "), DatosCarga::declaracion(2, 100));
    DatosCarga::fila(d.temporal, QStringLiteral("H1"), DatosCarga::declaracion(1, 60, static_cast<int>(hijo)));
    // Last year: the joint return with a calculation, the declarant's without.
    DatosCarga::fila(d.anterior, QStringLiteral("  "),
                     prueba::bloque(CasillasBloqueAnterior, {{199, Moneda(1)}, {98, Moneda(120)}}));
    DatosCarga::fila(d.anterior, QStringLiteral("A "), prueba::bloque(CasillasBloqueAnterior, {{98, Moneda(80)}}));

    const ResultadosCodigo r = d.cargar();
    EXPECT_EQ(r.codigo, QStringLiteral("C1"));
    EXPECT_EQ(r.listaRenta, l({"Conjunta", "Declarante", "Hijo 1"}));
    EXPECT_EQ(r.listaComparacion, r.listaRenta);
    EXPECT_EQ(r.listaPatrimonio, l({"Declarante", "Hijo 1"}));

    // Income-tax positions 0, 1 and 2.
    ASSERT_GE(r.declaraciones.size(), 3u);
    const double resultados[] = {150, 100, 60};
    const char* nombres[] = {"GARCIA  LOPEZ  ANA", "GARCIA  LOPEZ  ANA", "GARCIA PEREZ  LUIS"};
    for (std::size_t p = 0; p < 3; ++p) {
        EXPECT_EQ(r.declaraciones[p].Renta[121], Moneda(resultados[p])) << p;
        EXPECT_EQ(r.declaraciones[p].NombreRenta, QString::fromUtf8(nombres[p])) << p;
    }
    EXPECT_EQ(r.declaraciones[0].ModalidadDeclaracion, QStringLiteral("Ordinaria"));
    EXPECT_EQ(r.declaraciones[1].ModalidadDeclaracion, QStringLiteral("Simplificada"));
    EXPECT_EQ(r.declaraciones[2].Persona, calc::TitularDeclaracion::miembro(1));

    // Wealth positions 0 (declarant) and 1 (the child).
    EXPECT_EQ(r.declaraciones[0].NombrePatrimonio, QStringLiteral("GARCIA  LOPEZ  ANA"));
    EXPECT_EQ(r.declaraciones[0].LetraPatrimonio, QStringLiteral("A"));
    EXPECT_EQ(r.declaraciones[1].NombrePatrimonio, QStringLiteral("GARCIA PEREZ  LUIS"));
    EXPECT_EQ(r.declaraciones[1].LetraPatrimonio, QStringLiteral("H"));

    // Summary slots 0, 1 and 3; the spouse's slot 2 stays empty.
    ASSERT_EQ(r.resumen.size(), 4u);
    EXPECT_EQ(r.resumen[0][16], Moneda(150));
    EXPECT_EQ(r.resumen[1][16], Moneda(100));
    EXPECT_EQ(r.resumen[2], ItemsResumen{});
    EXPECT_EQ(r.resumen[3][16], Moneda(60));

    // Comparison entries at positions 0 to 2; last year's result only for the
    // joint return (the declarant's had no calculation, a member gets none).
    ASSERT_EQ(r.comparacion.size(), 3u);
    EXPECT_EQ(r.comparacion[0][19], Moneda(150));
    EXPECT_EQ(r.comparacion[0][39], Moneda(120));
    EXPECT_EQ(r.comparacion[1][39], Moneda());
    EXPECT_EQ(r.comparacion[2][19], Moneda(60));

    // Community "9" is Catalonia, page 8; its first deduction is box 1442.
    ASSERT_TRUE(r.paginaAutonomica.has_value());
    EXPECT_EQ(*r.paginaAutonomica, 8);
    EXPECT_TRUE(r.autonomicas);
    EXPECT_EQ(r.declaraciones[0].Autonomicas[199], Moneda(15));
    EXPECT_TRUE(d.mensajes.informes.empty());
}

TEST(CargaImportes, DeclaracionesSinCalculoSoloVanAPatrimonio) {
    DatosCarga d;
    d.contribuyente.comunidad = QStringLiteral("14");
    d.miembro(QStringLiteral("Cónyuge"), QStringLiteral("RUIZ"), QStringLiteral("SANZ"), QStringLiteral("EVA"));
    DatosCarga::fila(d.temporal, QStringLiteral("  "), DatosCarga::declaracion(0, 10));  // adds nothing at all
    DatosCarga::fila(d.temporal, QStringLiteral("A "), DatosCarga::declaracion(1, 20));
    DatosCarga::fila(d.temporal, QStringLiteral("B "), DatosCarga::declaracion(0, 30));  // listed only under wealth
    const ResultadosCodigo r = d.cargar(false);
    EXPECT_EQ(r.listaRenta, l({"Declarante"}));
    EXPECT_EQ(r.listaPatrimonio, l({"Declarante", "Cónyuge"}));
    EXPECT_EQ(r.declaraciones[1].NombrePatrimonio, QStringLiteral("RUIZ SANZ  EVA"));
    EXPECT_EQ(r.resumen[0], ItemsResumen{});
    EXPECT_EQ(r.resumen[2], ItemsResumen{});
    // Community 14 has no regional deductions: the button goes, page 0.
    EXPECT_FALSE(r.autonomicas);
    EXPECT_EQ(r.paginaAutonomica, std::optional<int>(0));
    EXPECT_EQ(r.declaraciones[0].Autonomicas, ImportesAutonomicos{});
}

TEST(CargaImportes, SinDeclaracionesElCodigoQuedaVacio) {
    DatosCarga d;
    DatosCarga::fila(d.temporal, QStringLiteral("A "), DatosCarga::declaracion(1, 20), QStringLiteral("OTRO"));
    const ResultadosCodigo r = d.cargar();
    EXPECT_EQ(r.codigo, QString());
    EXPECT_TRUE(r.listaRenta.isEmpty());
    EXPECT_TRUE(r.listaPatrimonio.isEmpty());
    EXPECT_TRUE(r.listaComparacion.isEmpty());
    EXPECT_FALSE(r.paginaAutonomica.has_value());
    EXPECT_TRUE(r.autonomicas);
}

// A damaged block, or a spouse's return without the spouse, is reported and
// ends the loading with what was loaded before it.
TEST(CargaImportes, UnaFilaQueNoSePuedeLeerTerminaLaCarga) {
    struct Caso {
        const char* persona;
        QByteArray bloque;
        const char* motivo;
    };
    const Caso casos[] = {
        {"A ", prueba::bloque(CasillasBloque - 1), "30400 bytes en lugar de 30408"},
        {"B ", DatosCarga::declaracion(1, 20), "no hay cónyuge"},
    };
    for (const Caso& c : casos) {
        DatosCarga d;
        DatosCarga::fila(d.temporal, QStringLiteral("  "), DatosCarga::declaracion(1, 10));
        DatosCarga::fila(d.temporal, QString::fromLatin1(c.persona), c.bloque);
        DatosCarga::fila(d.temporal, QStringLiteral("H1"), DatosCarga::declaracion(1, 30, 1));
        const ResultadosCodigo r = d.cargar(false);
        EXPECT_EQ(r.listaRenta, l({"Conjunta"})) << c.persona;
        ASSERT_EQ(d.mensajes.informes.size(), 1u) << c.persona;
        EXPECT_TRUE(d.mensajes.informes[0].texto.contains(QStringLiteral("Presentacion Calculos"))) << c.persona;
        EXPECT_TRUE(d.mensajes.informes[0].texto.contains(QString::fromUtf8(c.motivo)))
            << d.mensajes.informes[0].texto.toStdString();
    }
}

// A member whose row of MiembrosUF is gone keeps its place in the lists,
// without a name, so that the positions still match the lists.
TEST(CargaImportes, UnMiembroDesaparecidoConservaSuSitio) {
    DatosCarga d;
    DatosCarga::fila(d.temporal, QStringLiteral("A "), DatosCarga::declaracion(1, 20));
    DatosCarga::fila(d.temporal, QStringLiteral("H2"), DatosCarga::declaracion(1, 30, 999));
    const ResultadosCodigo r = d.cargar(false);
    EXPECT_EQ(r.listaRenta, l({"Declarante", "Hijo 2"}));
    EXPECT_EQ(r.declaraciones[1].Renta[121], Moneda(30));
    EXPECT_EQ(r.declaraciones[1].NombreRenta, QString());
}

}  // namespace vex::resultados
