// The member worker slot by slot: shares, ascendant and disability minimums,
// a filing member's own minimums, the counters, and the extra member pass of
// a household without a living spouse. The amounts are those of arts. 58 to
// 61 of the income-tax law and of the communities that set their own.
#include "calc/common/CodigoNif.h"

#include "FamiliaPrueba.h"
#include "calc/common/EjercicioFiscal.h"

#include <algorithm>
#include <map>

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::FamiliaPrueba;
using vex::calc::prueba::miembro;

namespace {

class MiembrosFamilia : public FamiliaPrueba {};

const QString kNacido2015 = QStringLiteral("2015-06-10");

}  // namespace

// A child of both spouses is whole in the joint return and half in each
// spouse's; a child of one spouse is whole in the joint return and in that
// spouse's, and only listed in the other's when the spouses compensate.
TEST_F(MiembrosFamilia, ElHijoSegunSuFiliacion) {
    struct Caso {
        const char* titular;
        bool compensacion;
        double conjunta, declarante, conyuge;  // box 60: 2400 the first descendant (art. 58), 1200 each half
        double marca1, marca2;                 // box 3006: 1 half, 2 whole
        bool listadoEnConyuge;
    } casos[] = {
        {" ", false, 2400, 1200, 1200, 1, 1, true},
        {"D", false, 2400, 2400, 0, 2, 0, false},
        {"D", true, 2400, 2400, 0, 2, 0, true},
        // The holder is the first character after any leading blanks: "."
        // names nobody (both spouses' child), " D" the declarant as "D"
        // does, a lower-case "d" is no spouse's.
        {".", false, 2400, 1200, 1200, 1, 1, true},
        {" D", false, 2400, 2400, 0, 2, 0, false},
        {"d", false, 2400, 0, 0, 0, 0, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.titular) + (k.compensacion ? " con compensación" : ""));
        reiniciar();
        e.Contexto.CompensacionConyugesCalculo = k.compensacion;
        calcular(miembro({{"FechaNacimiento", kNacido2015}}, 7), 9, k.titular);
        EXPECT_EQ(c(60, 0), Moneda(k.conjunta));
        EXPECT_EQ(c(60, 1), Moneda(k.declarante));
        EXPECT_EQ(c(60, 2), Moneda(k.conyuge));
        EXPECT_EQ(c(3006, 1), Moneda(k.marca1));
        EXPECT_EQ(c(3006, 2), Moneda(k.marca2));
        EXPECT_EQ(c(141, 2), Moneda(k.listadoEnConyuge ? 7 : 0));
        EXPECT_EQ(c(182, 0), Moneda(1));  // a minor of the household
    }
}

// Ascendant minimum (art. 59: 1150, 2550 over 75) and those of the
// communities, whole in the joint return and in the return of its holder.
TEST_F(MiembrosFamilia, MinimoPorAscendiente) {
    using enum Comunidad;
    struct Caso {
        Comunidad comunidad;
        int edad;
        int convivencia;
        const char* fallecimiento;
        bool periodoBaleares;
        double estatal, regional;  // boxes 63 and 1724
        const char* fuente;
    } casos[] = {
        {Valencia, 80, 2, "", false, 1275, 1402.5, "17, over 75: 2550 and 2805, shared by two"},
        {Madrid, 80, 0, "2024-05-01", false, 1150, 1234.26, "12, deceased in the year: 1150 and 1234.26"},
        // 04 (Decreto Legislativo 1/2014, art. 2, the agency's 2024 manual):
        // 1265 and 1265 + 1540, also for a taxpayer who died in the year.
        {IllesBalears, 70, 0, "", true, 1150, 1265, "04 with a short tax period: 1265"},
        {IllesBalears, 80, 0, "", true, 2550, 2805, "04 with a short tax period, over 74: 2805"},
        {CastillaLaMancha, 66, 0, "", false, 1150, 1150, "65 or more"},
        {CastillaLaMancha, 80, 0, "", false, 2550, 2550, "over 75"},
        {CastillaLaMancha, 60, 0, "", false, 0, 0, "under 65 without disability: no minimum"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar(k.comunidad);
        e.Contexto.PeriodoBaleares = k.periodoBaleares ? -1 : 0;
        Fila f = miembro({{"Parentesco", QStringLiteral("Madre")},
                          {"FechaNacimiento", QStringLiteral("%1-03-01").arg(EjercicioFiscal - k.edad)},
                          {"Convivencia", k.convivencia},
                          {"FechaFallecimiento", QString::fromLatin1(k.fallecimiento)}},
                         9);
        calcular(f, k.edad, "D", 0, *k.fallecimiento ? -1 : 0);
        for (int s : {0, 1}) {
            EXPECT_EQ(c(63, s), Moneda(k.estatal)) << s;
            EXPECT_EQ(c(1724, s), Moneda(k.regional)) << s;
        }
        // The spouse's return does not take the declarant's mother.
        EXPECT_EQ(c(63, 2), Moneda());
        if (k.estatal > 0) {
            // Castilla-La Mancha's care of ascendants counts one above 75, by
            // its share of the minimum (the agency's 2024 manual, Parte 2,
            // pp. 232-233).
            const bool cuidado = k.edad > 74;
            EXPECT_EQ(c(1141, 0), cuidado ? Moneda(1.0 / std::max(k.convivencia, 1)) : Moneda());
            EXPECT_EQ(c(2799, 0), cuidado ? Moneda(9) : Moneda());
            EXPECT_EQ(c(1233, 0), Moneda(9));  // first ascendant place
        }
    }
    // Without a spouse the declarant's return takes an ascendant without
    // holder whole, and lists it among its ascendants.
    reiniciar();
    sinConyuge();
    calcular(miembro({{"Parentesco", QStringLiteral("Madre")}, {"FechaNacimiento", QStringLiteral("1950-01-01")}}, 4),
             74, " ");
    EXPECT_EQ(c(63, 1), Moneda(1150));
    EXPECT_EQ(c(1233, 1), Moneda(4));

    // Shared by two, over 75: box 1418 takes a half, box 2705 the number sharing.
    reiniciar(Comunidad::Valencia);
    calcular(miembro({{"Parentesco", QStringLiteral("Padre")}, {"FechaNacimiento", QStringLiteral("1944-01-01")},
                      {"Convivencia", 2}}),
             80, "D");
    EXPECT_EQ(c(1418, 0), Moneda(0.5));
    EXPECT_EQ(c(2705, 0), Moneda(2));
    EXPECT_EQ(c(3349, 0), Moneda(2));
}

// Disability and assistance minimums of a member (art. 60.2: 3000 from 33,
// 9000 from 65, 3000 of assistance), whole or halved, by community.
TEST_F(MiembrosFamilia, MinimosPorDiscapacidad) {
    using enum Comunidad;
    struct Caso {
        Comunidad comunidad;
        const char* parentesco;
        int discapacidad;
        const char* titular;
        double rentas;
        int slot;
        double estatal, regional;  // boxes 21 and 1725 of the slot
        const char* fuente;
    } casos[] = {
        {Rioja, "Hijo/a", 70, " ", 0, 0, 12000, 12900, "16, a descendant: 9000 + 3000 and 9900 + 3000"},
        {Rioja, "Hijo/a", 70, " ", 0, 1, 6000, 6450, "16, each spouse's half: 4500 + 1500 and 4950 + 1500"},
        {Rioja, "Hijo/a", 70, " ", 0, 2, 6000, 6450, "the spouse's half as well"},
        {Canarias, "Hijo/a", 40, "D", 0, 1, 3000, 3030, "05, 33 to 64 without assistance: 3000 and 3030"},
        {CastillaLaMancha, "Hijo/a", 40, "D", 8000, 1, 3000, 3000,
         "an income of exactly 8000 keeps it: arts. 58 and 60 exclude only incomes above 8000"},
        {CastillaLaMancha, "Hijo/a", 40, "D", 8000.01, 1, 0, 0, "an income above 8000 brings no disability minimum"},
        {IllesBalears, "Madre", 40, " ", 0, 1, 1500, 1650,
         "04, an ascendant's half: half of 3300 (Decreto Legislativo 1/2014, art. 2: every ascendant's)"},
        {IllesBalears, "Hijo/a", 40, " ", 0, 1, 1500, 1650, "04, a descendant's half: 1650"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar(k.comunidad);
        const bool ascendiente = QString::fromLatin1(k.parentesco) == QLatin1String("Madre");
        calcular(miembro({{"Parentesco", QString::fromUtf8(k.parentesco)},
                          {"FechaNacimiento", ascendiente ? QStringLiteral("1950-01-01") : kNacido2015},
                          {"Discapacidad", k.discapacidad},
                          {"AyudaTercerasPersonas", QStringLiteral("No")},
                          {"RentasAnuales", k.rentas}}),
                 ascendiente ? 74 : 9, k.titular);
        EXPECT_EQ(c(21, k.slot), Moneda(k.estatal));
        EXPECT_EQ(c(1725, k.slot), Moneda(k.regional));
        EXPECT_EQ(c(1579, k.slot), Moneda());  // the Canary amount needs 65 or more
    }
    // The member with an income of 8000 keeps its descendant minimum.
    reiniciar(Comunidad::CastillaLaMancha);
    calcular(miembro({{"FechaNacimiento", kNacido2015}, {"Discapacidad", 40}, {"RentasAnuales", 8000.0}}), 9, "D");
    EXPECT_EQ(c(60, 1), Moneda(2400));
}

// Community 05: a member with a disability of 65 shared by three brings 600 / 3.
TEST_F(MiembrosFamilia, ImporteCanarioCompartido) {
    reiniciar(Comunidad::Canarias);
    calcular(miembro({{"FechaNacimiento", kNacido2015}, {"Discapacidad", 65}, {"Convivencia", 3}}), 9);
    EXPECT_EQ(c(1579, 0), Moneda(200));
    EXPECT_EQ(c(2568, 0), Moneda(0.25));
    EXPECT_EQ(c(2569, 0), Moneda(1));
}

// A member who files its own return: its personal minimums there; with more
// than 1800 of income it counts in no individual return, yet in the joint one.
TEST_F(MiembrosFamilia, MiembroConDeclaracionPropia) {
    reiniciar(Comunidad::Andalucia);
    abrir(3, "S", "1");
    calcular(miembro({{"FechaNacimiento", QStringLiteral("2004-02-02")},
                      {"Discapacidad", 70},
                      {"ImprimeRenta", QStringLiteral("1-Hijo")}}),
             20, " ", 1);
    // 01: personal 5550 and 5790; disability of 65 or more 9000 + 3000 and 9390 + 3130.
    EXPECT_EQ(c(61, 3), Moneda(5550));
    EXPECT_EQ(c(1722, 3), Moneda(5790));
    EXPECT_EQ(c(21, 3), Moneda(12000));
    EXPECT_EQ(c(1725, 3), Moneda(12520));
    EXPECT_EQ(c(427, 3), Moneda(1));
    EXPECT_EQ(c(60, 3), Moneda());

    reiniciar(Comunidad::CastillaLaMancha);
    abrir(3, "S", "1");
    calcular(miembro({{"FechaNacimiento", kNacido2015},
                      {"RentasAnuales", 1801.0},
                      {"ImprimeRenta", QStringLiteral("1-Hijo")}}),
             9, " ", 1);
    EXPECT_EQ(c(60, 0), Moneda(2400));
    EXPECT_EQ(c(60, 1), Moneda());
    EXPECT_EQ(c(60, 2), Moneda());
    EXPECT_EQ(c(61, 3), Moneda(5550));
    // The state personal minimum of community 05 is 5606 (5550 raised by 1 %), as for the declarant.
    reiniciar(Comunidad::Canarias);
    abrir(3, "S", "1");
    calcular(miembro({{"FechaNacimiento", QStringLiteral("2004-02-02")}, {"ImprimeRenta", QStringLiteral("1-Hijo")}}),
             20, " ", 1);
    EXPECT_EQ(c(1722, 3), Moneda(5606));
    // 04: the member is a taxpayer of the community: 6105, and 9900 + 3300
    // from 65 (Decreto Legislativo 1/2014 de Illes Balears, art. 2).
    reiniciar(Comunidad::IllesBalears);
    abrir(3, "S", "1");
    calcular(miembro({{"FechaNacimiento", QStringLiteral("2004-02-02")},
                      {"Discapacidad", 70},
                      {"ImprimeRenta", QStringLiteral("1-Hijo")}}),
             20, " ", 1);
    EXPECT_EQ(c(1722, 3), Moneda(6105));
    EXPECT_EQ(c(21, 3), Moneda(12000));
    EXPECT_EQ(c(1725, 3), Moneda(13200));
}

// A row whose kind or holder is not known is still computed, and the user is told.
TEST_F(MiembrosFamilia, ParentescoOFiliacionDesconocidos) {
    calcular(miembro({{"Parentesco", QStringLiteral("Tío")},
                      {"FechaNacimiento", QStringLiteral("1950-01-01")},
                      {"Nombre", QStringLiteral("Pedro")},
                      {"Perceptor", QStringLiteral("X-Otro")}}),
             74, "X");
    // The member by its name, each field by its caption, group and screen.
    const QString miembro = QStringLiteral("ATENCIÓN - En el miembro de la unidad familiar «Pedro», ");
    const QString pantalla = QStringLiteral(" de la pantalla «Miembros de la Unidad Familiar» ");
    EXPECT_EQ(e.AvisoCalculo, miembro + QStringLiteral("«Parentesco» del grupo «Identificación»") + pantalla +
                                  QStringLiteral("tiene «Tío», que no es ningún parentesco conocido: se ha calculado "
                                                 "como ascendiente.\n") +
                                  miembro + QStringLiteral("«Filiación» del grupo «Situación»") + pantalla +
                                  QStringLiteral("tiene «X-Otro», que no es ninguna filiación conocida."));
    EXPECT_EQ(c(63, 0), Moneda(1150));  // an ascendant of 74 in the joint return
}

// A stored date that is no date stops the code, naming the member.
TEST_F(MiembrosFamilia, FechaIlegible) {
    Fila f = miembro({{"Nombre", QStringLiteral("LUIS")}, {"Apellido1", QStringLiteral("GARCIA")},
                      {"FechaNacimiento", kNacido2015}, {"FechaAdopcion", QStringLiteral("ayer")}});
    try {
        calcular(f, 9);
        FAIL() << "sin error";
    } catch (const ErrorCalculo& ex) {
        EXPECT_EQ(ex.motivo().toStdString(),
                  "En el miembro de la unidad familiar «LUIS GARCIA», «Fecha adopción» del grupo «Identificación» de "
                  "la pantalla «Miembros de la Unidad Familiar» tiene «ayer», que no es una fecha: escriba la fecha de "
                  "nuevo en esa pantalla.");
    }
}

// Amounts and whole numbers of the member row kept as text: Spanish-format
// text counts as what it says; anything else stops the code naming the
// member (this one has no name) and the field, whichever step of the worker
// reads it.
TEST_F(MiembrosFamilia, ImportesGuardadosComoTexto) {
    struct Caso {
        const char* columna;
        QString valor;
        bool error;
        int casilla;     // box of the joint return it reaches
        double esperado;
        const char* fuente;
    } casos[] = {
        {"Discapacidad", QStringLiteral("40"), false, 21, 3000, "disability 33 to 64: state minimum 3000"},
        {"Convivencia", QStringLiteral("2"), false, 60, 1200, "first child of 9 shared by two: 2400 / 2"},
        {"RentasAnuales", QStringLiteral("8.000,01"), false, 60, 0, "over 8000: counted, no minimum"},
        {"Guarderias", QStringLiteral(" "), false, 60, 2400, "an empty amount counts 0"},
        {"Discapacidad", QStringLiteral("cuarenta"), true, 0, 0, "no amount"},
        {"MaterialEscolar", QStringLiteral("mucho"), true, 0, 0, "read among the family items"},
        {"ImporteMaternidad", QStringLiteral("12,3,4"), true, 0, 0, "read by the maternity step"},
    };
    // How the screen names the fields that stop the code.
    const std::map<QString, QString> campos = {
        {QStringLiteral("Discapacidad"), QStringLiteral("«Grado de minusvalía» del grupo «Situación»")},
        {QStringLiteral("MaterialEscolar"),
         QStringLiteral("«Gastos material escolar» del grupo «Deducción maternidad / guarderías»")},
        {QStringLiteral("ImporteMaternidad"), QStringLiteral("«Ded. maternidad» del grupo «Deducción maternidad / guarderías»")},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        Fila f = miembro({{"FechaNacimiento", kNacido2015}, {k.columna, k.valor}}, 7);
        if (!k.error) {
            calcular(f, 9);
            EXPECT_EQ(c(k.casilla, 0), Moneda(k.esperado));
            continue;
        }
        try {
            calcular(f, 9);
            ADD_FAILURE() << "sin error";
        } catch (const ErrorCalculo& ex) {
            EXPECT_EQ(ex.motivo().toStdString(),
                      QStringLiteral("En el miembro de la unidad familiar sin nombre, %1 de la pantalla «Miembros de la "
                                     "Unidad Familiar» tiene «%2», que no es un importe: escriba el importe de nuevo en "
                                     "esa pantalla.")
                          .arg(campos.at(QString::fromLatin1(k.columna)), k.valor)
                          .toStdString());
        }
    }
}

// The extra member pass without a living spouse registers the descendants
// of the one-parent family in the joint return and the declarant's.
TEST_F(MiembrosFamilia, MiembrosSinConyuge) {
    struct Caso {
        const char* parentesco;
        const char* nacimiento;
        const char* adopcion;
        const char* fallecimiento;
        int discapacidad;
        const char* perceptor;
        double contados;  // box 1092 of slots 0 and 1
        const char* fuente;
    } casos[] = {
        {"Hijo/a", "2000-05-05", "", "", 0, "D-Declarante", 1, "aged 24"},
        {"Hijo/a", "1999-05-05", "", "", 0, "D-Declarante", 0, "aged 25"},
        {"Hijo/a", "1999-05-05", "", "", 33, "D-Declarante", 1, "aged 25 with a disability"},
        {"Hijo/a", "1995-05-05", "2020-01-10", "", 0, "D-Declarante", 1, "adopted in 2020: aged 4"},
        {"Nieto", "2010-05-05", "", "2024-03-10", 0, "D-Declarante", 1, "a grandchild deceased in the year"},
        {"Padre", "1940-05-05", "", "2024-03-10", 40, "D-Declarante", 0, "a parent is never registered"},
        {"Hijo/a", "2010-05-05", "", "2023-03-10", 0, "D-Declarante", 0, "deceased in another year"},
        {"Hijo/a", "2010-05-05", "", "", 0, ".", 1, "without holder"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        reiniciar();
        sinConyuge();
        abrir(2, "S", "1");
        LeerOtrosMiembrosUF(e, miembro({{"Parentesco", QString::fromLatin1(k.parentesco)},
                                        {"FechaNacimiento", QString::fromLatin1(k.nacimiento)},
                                        {"FechaAdopcion", QString::fromLatin1(k.adopcion)},
                                        {"FechaFallecimiento", QString::fromLatin1(k.fallecimiento)},
                                        {"Discapacidad", k.discapacidad},
                                        {"Perceptor", QString::fromLatin1(k.perceptor)}}));
        EXPECT_EQ(c(1092, 0), Moneda(k.contados));
        EXPECT_EQ(c(1092, 1), Moneda(k.contados));
        EXPECT_EQ(c(1092, 2), Moneda());  // a member's own return takes nothing
    }
    // Five minors with a NIF and some income: boxes 823 to 825 the first
    // three, box 826 the last.
    reiniciar();
    sinConyuge();
    const char* nifs[] = {"00000001R", "00000002W", "00000003A", "00000004G", "00000005M"};
    for (int i = 0; i < 5; ++i)
        LeerOtrosMiembrosUF(e, miembro({{"FechaNacimiento", QStringLiteral("2012-01-01")},
                                        {"NIF", QString::fromLatin1(nifs[i])},
                                        {"RentasAnuales", 100.0}},
                                       i + 1));
    EXPECT_EQ(c(823, 0), NifAClave(QString::fromLatin1(nifs[0])));
    EXPECT_EQ(c(825, 0), NifAClave(QString::fromLatin1(nifs[2])));
    EXPECT_EQ(c(826, 0), NifAClave(QString::fromLatin1(nifs[4])));
    EXPECT_EQ(c(1092, 0), Moneda(5));
}
