// The listings of the register: the taxpayers of a range, and the members
// born or adopted from a year on for the review of maternity benefits.
#include "reports/ListadosContribuyentes.h"

#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::listados {

namespace {

// Each test builds its own instance, so no rows pass from one test to another. Members are
// destroyed in reverse order of declaration: keep the folder first, so that it outlives the
// databases created in it.
struct RegistroListado {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    MensajesGuionizados mensajes;

    RegistroListado() { prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal); }
    // The address is stored with blanks around it, ' MAYOR ', so a listing that prints it trimmed
    // can be told from one that copies it. With apl2 at 0 the row is stored but stays out of the
    // ranges tested below.
    void contribuyente(const QString& codigo, const QString& nif, const QString& apellido1, int apl2 = 1) {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", "
                                        "\"Apellido2\", \"Nombre\", \"Domicilio\", \"Numero\", \"Poblacion\", \"Apl2\") "
                                        "VALUES (?, ?, ?, 'GIL', 'EVA', ' MAYOR ', '5', 'MADRID', ?)"),
                         {codigo, nif, apellido1, apl2});
    }
    // Both dates are QVariant so that a test can pass a date, a null for a missing one, or raw
    // text for a date QDate would not normally be used to write.
    void miembro(const QString& codigo, const QString& nombre, const QVariant& nacimiento, const QVariant& adopcion,
                 const QString& perceptor) {
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Apellido1\", \"Apellido2\", "
                                           "\"Nombre\", \"FechaNacimiento\", \"FechaAdopcion\", \"Perceptor\") VALUES "
                                           "(?, 'LOPEZ', 'GIL', ?, ?, ?, ?)"),
                            {codigo, nombre, nacimiento, adopcion, perceptor});
    }
};

// Keeps the order of the rows, so comparing the list checks the sorting and the number of lines as
// well as the text. A null value comes out as an empty string.
QStringList columnaDe(const informes::DatosInforme& d, const QString& c) {
    QStringList l;
    for (std::size_t f = 0; f < d.filas.size(); ++f) l << d.valor(f, c).toString();
    return l;
}

// Pads to 50 with blanks on the right and does not cut longer text, so an expected value built
// with it also checks the column's width.
QString a50(const char* s) { return QString::fromUtf8(s).leftJustified(50); }

}  // namespace

TEST(ListadoContribuyentes, RangoOrdenYAplicacion) {
    RegistroListado r;
    r.contribuyente(QStringLiteral("A1"), QStringLiteral("33333333P"), QStringLiteral("ZAPATA"));
    r.contribuyente(QStringLiteral("B1"), QStringLiteral("11111111H"), QStringLiteral("ALONSO"));
    r.contribuyente(QStringLiteral("B2"), QStringLiteral("22222222J"), QStringLiteral("MORA"), 0);  // another application's
    r.contribuyente(QStringLiteral("C1"), QStringLiteral("44444444A"), QStringLiteral("BLANCO"));

    // B2 lies between the limits and is missing only because of its 0; C1 is past B9.
    EXPECT_EQ(columnaDe(ContribuyentesEntreLimites(r.general, {QStringLiteral("A"), QStringLiteral("B9")}),
                      QStringLiteral("Codigo")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("B1")}));
    // Limits the other way round: descending.
    EXPECT_EQ(columnaDe(ContribuyentesEntreLimites(r.general, {QStringLiteral("C9"), QStringLiteral("A")}),
                      QStringLiteral("Codigo")),
              (QStringList{QStringLiteral("C1"), QStringLiteral("B1"), QStringLiteral("A1")}));
    // The NIFs run against the codes (A1 has 33333333P, B1 has 11111111H), so an order by code
    // would fail here.
    const informes::DatosInforme porNif =
        ContribuyentesEntreLimites(r.general, {QStringLiteral("A"), QStringLiteral("C9"), OrdenListado::Nif});
    EXPECT_EQ(columnaDe(porNif, QStringLiteral("Nif")),
              (QStringList{QStringLiteral("11111111H"), QStringLiteral("33333333P"), QStringLiteral("44444444A")}));
    EXPECT_EQ(columnaDe(porNif, QStringLiteral("vNom")).first(), QStringLiteral("ALONSO GIL EVA"));
    // An empty lower limit leaves the range open at the start, and nine Z come after the codes
    // used here.
    EXPECT_EQ(columnaDe(ContribuyentesEntreLimites(r.general, {QString(), QStringLiteral("ZZZZZZZZZ"), OrdenListado::Nombre}),
                      QStringLiteral("Apellido1")),
              (QStringList{QStringLiteral("ALONSO"), QStringLiteral("BLANCO"), QStringLiteral("ZAPATA")}));
}

// From 2014 on: born 2015 listed; born 2010 not; born 2010 and adopted 2016
// listed; born 2016 but adopted 2012 left out; no birth date, or one of year
// 00.., left out. A code without a taxpayer gets its members without a
// heading; two members of a code, one heading.
TEST(ListadoMaternidad, MiembrosDesdeElAnio) {
    RegistroListado r;
    // The blanks around the surname must be gone from the heading, expected below as "PEREZ GIL,
    // EVA".
    r.contribuyente(QStringLiteral("A1"), QStringLiteral("33333333P"), QStringLiteral(" PEREZ "));
    r.miembro(QStringLiteral("A1"), QStringLiteral("ANA"), QDate(2015, 3, 1), QVariant(), QStringLiteral("D-Declarante"));
    r.miembro(QStringLiteral("A1"), QStringLiteral("LUIS"), QDate(2010, 1, 1), QVariant(), QStringLiteral("C-Cónyuge"));
    r.miembro(QStringLiteral("A1"), QStringLiteral("PEPE"), QDate(2010, 1, 1), QDate(2016, 6, 2), QStringLiteral("C-Cónyuge"));
    r.miembro(QStringLiteral("A1"), QStringLiteral("RAUL"), QDate(2016, 1, 1), QDate(2012, 6, 2), QStringLiteral(" "));
    r.miembro(QStringLiteral("A1"), QStringLiteral("NADIE"), QVariant(), QDate(2020, 1, 1), QStringLiteral(" "));
    // The date goes in as text, with year 15. The adoption of 2020 does not make up for it, nor
    // for the missing birth date of the row before.
    r.miembro(QStringLiteral("A1"), QStringLiteral("CERO"), QStringLiteral("0015-05-01"), QDate(2020, 1, 1), QStringLiteral(" "));
    r.miembro(QStringLiteral("Z9"), QStringLiteral("SOLO"), QDate(2020, 2, 29), QVariant(), QStringLiteral("A-Ambos"));

    // The limits arrive as one text separated by commas: first code, here padded to nine
    // characters, last code and year.
    const informes::DatosInforme d =
        MiembrosMaternidad(r.general, r.aplicacion, r.temporal, LeerLimitesMaternidad(QStringLiteral("A        ,ZZZZZZZZZ,2014")));
    // Only the heading carries the code. Z9 has no taxpayer, so its member adds a fourth line with
    // a blank and no heading of its own.
    EXPECT_EQ(columnaDe(d, QStringLiteral("Alfa1")),
              (QStringList{QStringLiteral("A1"), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")}));
    EXPECT_EQ(columnaDe(d, QStringLiteral("Nombre")),
              (QStringList{a50("PEREZ GIL, EVA"), a50("LOPEZ GIL, ANA"), a50("LOPEZ GIL, PEPE"), a50("LOPEZ GIL, SOLO")}));
    // The street loses its blanks, and three blanks part the number from the town.
    EXPECT_EQ(columnaDe(d, QStringLiteral("Alfa2")).first(), a50("MAYOR 5   MADRID"));
    // The label is what follows the dash of the stored value, and "Cónyuge" is expected without
    // its accent.
    EXPECT_EQ(columnaDe(d, QStringLiteral("Alfa3")),
              (QStringList{QStringLiteral(" "), QStringLiteral("Declarante"), QStringLiteral("Conyuge"), QStringLiteral("Ambos")}));
    // PEPE is listed for his adoption in 2016, yet this column still shows his birth in 2010; the
    // adoption goes in Alfa5.
    EXPECT_EQ(columnaDe(d, QStringLiteral("Alfa4")),
              (QStringList{QStringLiteral(" "), QStringLiteral("01-03-2015"), QStringLiteral("01-01-2010"),
                           QStringLiteral("29-02-2020")}));
    // The heading holds one blank here, while a member without an adoption gives an empty text;
    // the comparison tells them apart.
    EXPECT_EQ(columnaDe(d, QStringLiteral("Alfa5")),
              (QStringList{QStringLiteral(" "), QString(), QStringLiteral("02-06-2016"), QString()}));
    // The listing leaves its working table empty, while the lines already returned in d remain
    // usable.
    EXPECT_EQ(r.temporal.valorEscalar(QStringLiteral("SELECT count(*) FROM \"ResultadosDeclaraciones\"")).toInt(), 0);
    // The members left out are still there.
    EXPECT_EQ(r.aplicacion.valorEscalar(QStringLiteral("SELECT count(*) FROM \"MiembrosUF\"")).toInt(), 7);

    // A1 comes before B and Z9 after C, so no member falls in the range and not even a heading is
    // produced.
    EXPECT_TRUE(MiembrosMaternidad(r.general, r.aplicacion, r.temporal, {QStringLiteral("B"), QStringLiteral("C"), 2014})
                    .filas.empty());
}

}  // namespace vex::listados
