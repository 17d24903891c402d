// The mapping of the identification and family records: the new
// declarant's taxpayer row, the spouse, children with the maternity months
// and advance, nursery expenses, advance payments and contributions, and
// the deductions that raise a closing notice.
#include "online/DatosFiscalesPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;
using prueba::Registro;
using prueba::texto;

namespace vex::datosfiscales {

namespace {

// Builds an identification record from its first characters, with texts laid at fixed positions:
// 20, the name at 29, the birth date at 91 and the date of death at 101. Eight zeros, the default,
// stand for no death. The whole chain is moved into the return value before the temporary record
// ends, and the result is still a Registro, so callers can go on with more .en() calls.
Registro ti(const char* inicio, const char* nif, const char* nombre, const char* nacimiento,
           const char* fallecimiento = "00000000") {
    return std::move(Registro(QString::fromLatin1(inicio))
        .en(20, QString::fromLatin1(nif))
        .en(29, q(nombre))
        .en(91, QString::fromLatin1(nacimiento))
        .en(101, QString::fromLatin1(fallecimiento)));
}

// A child's record. The identity number is the same for every child made here, so tests can tell
// children apart only by name and birth date. The date of death at 121 is left unset; a test that
// needs one adds it to the result.
Registro de(const char* inicio, const char* nombre, const char* nacimiento) {
    return std::move(Registro(QString::fromLatin1(inicio))
        .en(21, QStringLiteral("00000000T"))
        .en(30, q(nombre))
        .en(92, QString::fromLatin1(nacimiento))
        .en(116, QStringLiteral("B")));
}

// A DM record with `meses` months of `centimos` each.
QString dm(const char* inicio, int meses, qint64 centimos) {
    // Twelve fields of eight characters follow each other without gaps: month 0 fills 9-16, month
    // 1 fills 17-24 and month 11 fills 97-104. Months from `meses` onwards are written as explicit
    // zeros, so dm(x, 9, 10000) adds up to 900.00.
    Registro r{QString::fromLatin1(inicio)};
    for (int k = 0; k < 12; ++k) r.importe(9 + 8 * k, 16 + 8 * k, k < meses ? centimos : 0);
    // The return type makes the record a QString here, so unlike ti() and de() the result takes no
    // further .en() calls.
    return r;
}

// Rows are read by position, so the column's name is first looked up in the row itself; the order
// of the columns doesn't matter to the tests.
QDate fecha(const db::FilaLeida& f, const char* columna) { return f.fecha(f.posicion(QString::fromLatin1(columna))); }

}  // namespace

// Three records of different kinds, identification, address and general data, must end in a single
// taxpayer row.
TEST(MapeoIdentificacion, NuevoDeclaranteUnaFilaDelContribuyenteYUnaLinea) {
    prueba::Importacion im;
    // Both tests that expect a Contribuyentes row set this flag.
    im.valores.desdePrincipal = true;
    // Comes back unchanged in BorradorDeclarante.
    im.valores.refDeclarante = QStringLiteral("ABC123");
    // The name is a single text that the mapping has to split. The particles DE LA stay with the
    // word they join, giving GARCIA DE LA TORRE, the next word is the second surname, and all that
    // is left, JUAN CARLOS, is the first name.
    ASSERT_TRUE(im.mapear({
        ti("2TI00001", "12345678Z", "GARCIA DE LA TORRE PEREZ JUAN CARLOS", "19800510")
            .en(89, QStringLiteral("1"))
            .en(99, QStringLiteral("M"))
            .en(109, QStringLiteral("07"))
            .en(111, QStringLiteral("ES9121000418450200051332"))
            .en(190, QStringLiteral("10")),
        Registro("2DOM0001")
            .en(10, QStringLiteral("20"))
            .en(12, QStringLiteral("CALLE"))
            .en(22, QStringLiteral("MAYOR"))
            .en(114, QStringLiteral("  A"))
            .en(193, QStringLiteral("45001")),
        Registro("2DG00001").en(9, QStringLiteral("2")),
    }));
    const auto filas = im.filas(QStringLiteral("Contribuyentes"));
    // An ASSERT, as the next line takes the first row and must not run on an empty result.
    ASSERT_EQ(filas.size(), 1u);
    const db::FilaLeida& c = filas[0];
    // Expected text columns of the one row. The account is cut from the 24 characters of the IBAN
    // in pieces of 4, 4, 4, 2 and 10: ES91, 2100, 0418, 45 and 0200051332.
    const struct {
        const char* columna;
        QString valor;
    } textos[] = {
        {"Codigo", QStringLiteral("C1")},
        {"Nif", QStringLiteral("12345678Z")},
        {"Apellido1", QStringLiteral("GARCIA DE LA TORRE")},
        {"Apellido2", QStringLiteral("PEREZ")},
        {"Nombre", QStringLiteral("JUAN CARLOS")},
        {"Sexo", QStringLiteral("M-Mujer")},
        {"ComunidadAutonoma", QStringLiteral("07")},
        {"Iglesia", QStringLiteral("1-Colabora con Iglesia")},
        {"AyudaTercerasPersonas", QStringLiteral("No")},
        {"BancoIBAN2", QStringLiteral("ES91")},
        {"BancoEntidad2", QStringLiteral("2100")},
        {"BancoOficina2", QStringLiteral("0418")},
        {"BancoDC2", QStringLiteral("45")},
        {"BancoCuenta2", QStringLiteral("0200051332")},
        {"EstadoCivil", QStringLiteral("C-Casado")},           // DG key 2
        {"TipoVia", QStringLiteral("CALLE")},
        {"Domicilio", QStringLiteral("MAYOR")},
        {"Escalera", QStringLiteral("A")},                     // the last two characters of text 114-116
        {"CodigoPostal", QStringLiteral("45001")},
        {"TributacionIRPF", QStringLiteral(".")},              // first values of a made row
        {"BorradorDeclarante", QStringLiteral("ABC123")},
    };
    // The column's name goes into the message, as a failure inside the loop would otherwise not
    // tell which entry it was.
    for (const auto& t : textos) EXPECT_EQ(texto(c, t.columna), t.valor) << t.columna;
    EXPECT_EQ(importe(c, "Discapacidad"), 33.0);  // disability key 1
    EXPECT_EQ(prueba::columna(c, "Apl2").toInt(), 1);
    EXPECT_EQ(fecha(c, "FechaNacimiento"), QDate(1980, 5, 10));
    // The whole list is compared, so the address and general data records must add no line of
    // their own. The line carries the name as the record has it, not the split parts.
    EXPECT_EQ(im.lineas(), QStringList{QStringLiteral("D|Datos del titular: Contribuyente|GARCIA DE LA TORRE PEREZ JUAN CARLOS")});
}

// The sex is the file's («H» or «M», text 99); a record without one leaves
// the row's blank for the adviser to choose (it was «Hombre»).
TEST(MapeoIdentificacion, ElSexoComoLoDaElFichero) {
    const struct {
        const char* clave;
        const char* sexo;
    } casos[] = {{"M", "M-Mujer"}, {"H", "H-Hombre"}, {" ", ""}};
    for (const auto& c : casos) {
        // A new import for each case, so that the row of one case can't be counted in the next.
        prueba::Importacion im;
        im.valores.hayConyuge = true;
        // The first list holds the declarant's records and the second the spouse's. The
        // declarant's has no identification record here, so the row found below can come only from
        // the second list.
        ASSERT_TRUE(im.mapear({Registro("2RTA00001").en(18, QStringLiteral("PAGADOR"))},
                              {ti("2TI00002", "87654321X", "MARTINEZ FERNANDEZ MARIA", "19820101")
                                   .en(99, QString::fromLatin1(c.clave))}));
        const auto miembros = im.filas(QStringLiteral("MiembrosUF"));
        ASSERT_EQ(miembros.size(), 1u) << c.clave;
        // Trimmed, so that an empty text and one of spaces both pass as the blank sex.
        EXPECT_EQ(texto(miembros[0], "Sexo").trimmed(), QString::fromLatin1(c.sexo)) << c.clave;
    }
}

// A spouse who died on 31 December 2024 gets no row, while one who died on 1 March 2025, or has no
// date of death, does. The cases fix the rule on those two dates only, not on the days between
// them.
TEST(MapeoIdentificacion, ElConyugeSegunSuFechaDeFallecimiento) {
    const struct {
        const char* fallecimiento;
        bool fila;
    } casos[] = {{"00000000", true}, {"20250301", true}, {"20241231", false}};
    for (const auto& c : casos) {
        prueba::Importacion im;
        im.valores.hayConyuge = true;
        // The name is chosen for its length: DE LOS ties SANTOS to MARTINEZ, which makes a first
        // surname of 22 characters, two more than the column check below allows.
        ASSERT_TRUE(im.mapear({Registro("2RTA00001").en(18, QStringLiteral("PAGADOR"))},
                              {ti("2TI00002", "87654321X", "MARTINEZ DE LOS SANTOS FERNANDEZ-VILLAVERDE MARIA",
                                  "19820101", c.fallecimiento)}));
        const auto miembros = im.filas(QStringLiteral("MiembrosUF"));
        ASSERT_EQ(miembros.size(), c.fila ? 1u : 0u) << c.fallecimiento;
        // Without the spouse's row the agency shows no spouse: the notice.
        EXPECT_EQ(im.resultado.avisoConyugeNoCasado, !c.fila) << c.fallecimiento;
        // With no row expected there is nothing to index below.
        if (!c.fila) continue;
        EXPECT_EQ(texto(miembros[0], "Parentesco"), q("Cónyuge"));
        // The spouse's first surname is fitted to 20 characters.
        EXPECT_EQ(texto(miembros[0], "Apellido1"), QStringLiteral("MARTINEZ DE LOS SANT"));
        EXPECT_EQ(texto(miembros[0], "Nif"), QStringLiteral("87654321X"));
        // The expected value goes through FechaDF as well, so the case of eight zeros needs no
        // date written out: both sides must give the same result for it.
        EXPECT_EQ(fecha(miembros[0], "FechaFallecimiento"), FechaDF(QString::fromLatin1(c.fallecimiento)));
    }
}

TEST(MapeoIdentificacion, ElFicheroDelConyugeNuncaEsElDelDeclarante) {
    // The spouse's own file may number her identification record 00001, as
    // the holder of that file, and may name the declarant too: it still
    // gives the spouse's row only, never the declarant's identity.
    const QString rosa = ti("2TI00001", "87654321X", "DIAZ PAZ ROSA", "19770101");
    // The spouse is numbered 00001 in the first and third cases and 00002 in the second, and in
    // the third 00002 is the declarant. Neither the number nor the place in the file alone can
    // therefore decide whose record it is.
    const struct {
        // Only a label for the failure messages; the records themselves are in `conyuge`.
        const char* inicio;
        QStringList conyuge;
    } casos[] = {
        {"00001", {rosa}},
        {"00002", {ti("2TI00002", "87654321X", "DIAZ PAZ ROSA", "19770101")}},
        {"00001 y el declarante", {rosa, ti("2TI00002", "12345678Z", "SANCHEZ DEL RIO PEREZ ANTONIO", "19900310")}},
    };
    for (const auto& [inicio, conyuge] : casos) {
        prueba::Importacion im;
        im.valores.desdePrincipal = true;
        im.valores.hayConyuge = true;
        ASSERT_TRUE(im.mapear({ti("2TI00001", "12345678Z", "SANCHEZ DEL RIO PEREZ ANTONIO", "19900310")}, conyuge));
        const auto contribuyente = im.filas(QStringLiteral("Contribuyentes"));
        ASSERT_EQ(contribuyente.size(), 1u) << inicio;
        EXPECT_EQ(texto(contribuyente[0], "Nif"), QStringLiteral("12345678Z")) << inicio;
        EXPECT_EQ(texto(contribuyente[0], "Nombre"), QStringLiteral("ANTONIO")) << inicio;
        const auto miembros = im.filas(QStringLiteral("MiembrosUF"));
        // In the third case this also checks that the declarant's record inside the spouse's file
        // adds no second member.
        ASSERT_EQ(miembros.size(), 1u) << inicio;
        EXPECT_EQ(texto(miembros[0], "Parentesco"), q("Cónyuge")) << inicio;
        EXPECT_EQ(texto(miembros[0], "Nif"), QStringLiteral("87654321X")) << inicio;
        EXPECT_EQ(texto(miembros[0], "Nombre"), QStringLiteral("ROSA")) << inicio;
        EXPECT_FALSE(im.resultado.avisoConyugeNoCasado) << inicio;
        // The first letter tells whose list the record came from, D for the declarant's and C for
        // the spouse's, and the declarant's line comes first.
        EXPECT_EQ(im.lineas(), (QStringList{QStringLiteral("D|Datos del titular: Contribuyente|SANCHEZ DEL RIO PEREZ ANTONIO"),
                                            q("C|Datos del titular: Cónyuge|DIAZ PAZ ROSA")}))
            << inicio;
    }
}

TEST(MapeoIdentificacion, ElConyugeRegistradoSeCopiaCuandoLaAgenciaNoTraeNinguno) {
    prueba::Importacion im;
    im.valores.hayConyuge = true;
    // The spouse is put in the application's own data, under C1, the code that the imported rows
    // carry. AEAT starts at 0 so that the check below can see the mapping change it.
    im.aplicacion.ejecutar(QStringLiteral("INSERT INTO MiembrosUF (Codigo, Parentesco, Nif, Apellido1, Calcular, AEAT) "
                                          "VALUES (?, ?, '87654321X', 'LOPEZ', 'Sí', 0)"),
                           {QStringLiteral("C1"), q("Cónyuge")});
    // No list of the spouse's is given, and the single record says nothing about one.
    ASSERT_TRUE(im.mapear({Registro("2RTA00001").en(18, QStringLiteral("PAGADOR"))}));
    const auto miembros = im.filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(miembros.size(), 1u);
    EXPECT_EQ(texto(miembros[0], "Apellido1"), QStringLiteral("LOPEZ"));
    // The copy is marked 1 although the registered row has 0, so it is not a plain copy of every
    // column.
    EXPECT_EQ(prueba::columna(miembros[0], "AEAT").toInt(), 1);
    // A copied row must report its table too, even though no record of the file filled it.
    EXPECT_TRUE(im.resultado.tablas.contains(QStringLiteral("MiembrosUF")));
    // The copy is no spouse of the agency's data: the notice still shows.
    EXPECT_TRUE(im.resultado.avisoConyugeNoCasado);
}

TEST(MapeoFamilia, HijosConMesesDeMaternidadSegunSuAnoDeNacimiento) {
    prueba::Importacion im;
    // The first record holds three characters for each month, 36 in all from position 117. The
    // children then cover three outcomes: born in 2021, a row with its months; born on 1 January
    // 2020, a row with none; dead on 1 January 2024, no row at all.
    ASSERT_TRUE(im.mapear({
        Registro("2DDM00001").en(117, QStringLiteral("100").repeated(12)),  // twelve months
        de("2DE00001", "PÉREZ GARCÍA ÁLVARO", "20210615"),
        de("2DE00002", "PÉREZ GARCÍA LUCÍA", "20200101"),
        de("2DE00003", "PÉREZ GARCÍA PABLO", "20230101").en(121, QStringLiteral("20240101")),  // died in 2024
    }));
    const auto hijos = im.filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(hijos.size(), 2u);
    // The accents of the record are gone in the stored name.
    EXPECT_EQ(texto(hijos[0], "Apellido1") + u' ' + texto(hijos[0], "Apellido2") + u' ' + texto(hijos[0], "Nombre"),
              QStringLiteral("PEREZ GARCIA ALVARO"));
    EXPECT_EQ(texto(hijos[0], "Parentesco"), QStringLiteral("Hijo/a"));
    EXPECT_EQ(texto(hijos[0], "Perceptor"), QStringLiteral("D-Declarante"));
    // Born after 2020 with twelve months: registered and the twelve months.
    EXPECT_EQ(importe(hijos[0], "AltaSegSoc"), 1.0);
    EXPECT_EQ(importe(hijos[0], "MesesMaternidad"), 12.0);
    EXPECT_EQ(importe(hijos[1], "AltaSegSoc"), 0.0);
    EXPECT_EQ(importe(hijos[1], "MesesMaternidad"), 0.0);
    EXPECT_TRUE(im.resultado.borrarHijos);
}

TEST(MapeoFamilia, ElAnticipoDeMaternidadVaSoloALosHijosContados) {
    prueba::Importacion im;
    // Rows are expected in the order of the records. The fourth child comes after the declarant's
    // advance and takes no part in its split, so he is the only counted child still without a
    // share when the spouse's advance is mapped.
    ASSERT_TRUE(im.mapear(
        {
            de("3DE00001", "RUIZ SOTO ANA", "20220301"),
            de("3DE00002", "RUIZ SOTO EVA", "20230301"),
            de("3DE00003", "RUIZ SOTO LUIS", "20190301"),  // aged 5: no share
            dm("3DM00001", 12, 10000),                       // 1200.00 between Ana and Eva
            de("2DE00004", "RUIZ SOTO JUAN", "20240301"),
        },
        {dm("2DM00001", 9, 10000)}));                         // 900.00, Juan alone is still without
    const auto hijos = im.filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(hijos.size(), 4u);
    // 1200 / 2 = 600 each; the spouse's 900 / 1 goes to Juan only, so the
    // shares add up to the advances (600 + 600 + 900 = 1200 + 900).
    const double esperados[] = {600, 600, 0, 900};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(importe(hijos[i], "AnticipoMaternidad"), esperados[i]) << i;
    // One line for each advance and not for each child who shares it, under the letter of the list
    // it came from.
    EXPECT_EQ(im.lineas().count(QStringLiteral("D|Descendiente|MATERNIDAD/ANTICIPOS")), 1);
    EXPECT_EQ(im.lineas().count(QStringLiteral("C|Descendiente|MATERNIDAD/ANTICIPOS")), 1);
    // The contributions step made the code's Cotizaciones row.
    EXPECT_EQ(im.filas(QStringLiteral("Cotizaciones")).size(), 1u);
}

TEST(MapeoFamilia, GuarderiaDeUnHijoQueNoEraMiembroLoAnadeYAvisa) {
    prueba::Importacion im;
    // Both records made here have the same text at 58 and the same birth date, and differ only in
    // number and name. The twelve letters at 115 are one for each month: S in January, February,
    // March, November and December, which gives the five months checked below.
    const auto zdm = [](const char* inicio, const char* nombre) {
        return QString(Registro(QString::fromLatin1(inicio))
                           .en(58, QStringLiteral("11111111H"))
                           .en(67, q(nombre))
                           .en(107, QStringLiteral("20230101"))
                           .en(115, QStringLiteral("SSSNNNNNNNSS"))
                           .importe(127, 134, 100000)    // 1000.00
                           .importe(135, 142, 10000)     // less 100.00
                           .importe(143, 155, 5000));    // less 50.00
    };
    ASSERT_TRUE(im.mapear({
        de("2DE00001", "RUIZ SOTO ANA", "20220301"),
        zdm("2DMG0001", "RUIZ SOTO ANA"),
        zdm("2DMG0002", "RUIZ SOTO PEDRO"),
    }));
    const auto hijos = im.filas(QStringLiteral("MiembrosUF"));
    // The first nursery record finds the child already mapped although its birth date, 1 January
    // 2023, differs from the 1 March 2022 of her own record. What the two have in common is the
    // name. The second name is new and makes the second row.
    ASSERT_EQ(hijos.size(), 2u);
    for (const auto& h : hijos) {
        EXPECT_EQ(importe(h, "GuarderiasMaternidad"), 850.0);  // 1000 - 100 - 50
        EXPECT_EQ(importe(h, "MesesGuarderia"), 5.0);          // five months marked "S"
        // March is the last S of the first run and April the first N, so this pair would show a
        // shift of one month.
        EXPECT_EQ(importe(h, "MesGuarderia03"), 1.0);
        EXPECT_EQ(importe(h, "MesGuarderia04"), 0.0);
    }
    EXPECT_EQ(texto(hijos[1], "Nombre"), QStringLiteral("PEDRO"));
    // The added child has no record of his own, so his birth date can come only from the nursery
    // record.
    EXPECT_EQ(fecha(hijos[1], "FechaNacimiento"), QDate(2023, 1, 1));
    EXPECT_TRUE(im.resultado.avisoHijoGuarderia);
    EXPECT_EQ(im.resultado.nombreHijoGuarderia, QStringLiteral("RUIZ SOTO PEDRO"));
}

TEST(MapeoFamilia, AbonosAnticipadosYCotizaciones) {
    prueba::Importacion im;
    // The number at position 9 of each COD record is compared with this one to tell the
    // declarant's from another person's.
    im.valores.nifDeclarante = QStringLiteral("12345678Z");
    // The spouse exists only in the application's data, so the mapping has to bring the row over
    // before it can put an amount on it.
    im.aplicacion.ejecutar(QStringLiteral("INSERT INTO MiembrosUF (Codigo, Parentesco, Nif, Apellido1) VALUES (?, ?, ?, ?)"),
                           {QStringLiteral("C1"), q("Cónyuge"), QStringLiteral("87654321X"), QStringLiteral("LOPEZ")});
    Registro ctp("2CTP0001");
    // Each amount takes nine characters but the step is ten, so one position is left between
    // months: 9-17, 19-27 and so on up to 119-127.
    for (int k = 0; k < 12; ++k) ctp.importe(9 + 10 * k, 17 + 10 * k, k < 6 ? 25000 : 0);  // 250.00 six months
    Registro codConyuge("2COD0001");
    codConyuge.en(9, QStringLiteral("87654321X")).en(61, QStringLiteral("20240201"));
    // Here the amounts are eight characters at a step of 24: 77-84 for the first month and 341-348
    // for the last.
    for (int k = 0; k < 12; ++k) codConyuge.importe(77 + 24 * k, 84 + 24 * k, 10000);  // 100.00 a month
    ASSERT_TRUE(im.mapear({
        ctp,
        Registro("2COD0002").en(9, QStringLiteral("12345678Z")),  // the declarant's own, all months 0
        codConyuge,
    }));
    // The declarant's zero COD takes his CTP months into Cotizaciones.
    const auto cot = im.filas(QStringLiteral("Cotizaciones"));
    ASSERT_EQ(cot.size(), 1u);
    EXPECT_EQ(texto(cot[0], "NifDeclarante"), QStringLiteral("12345678Z"));
    // Six of the twelve months have an amount, so they are not complete.
    EXPECT_EQ(texto(cot[0], "MesesCompletosDec"), QStringLiteral("No"));
    EXPECT_EQ(importe(cot[0], "ImporteDec01"), 250.0);
    // July is the first month after the six with an amount.
    EXPECT_EQ(importe(cot[0], "ImporteDec07"), 0.0);
    // Another NIF is the spouse's: the registered spouse is copied once and
    // takes the twelve months, 1200.00.
    const auto miembros = im.filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(miembros.size(), 1u);
    EXPECT_EQ(importe(miembros[0], "ImporteAnticipado"), 1200.0);
    EXPECT_EQ(fecha(miembros[0], "FechaInicioDiscapacidad"), QDate(2024, 2, 1));
    // The line is about the spouse but starts with D, because the record came in the declarant's
    // list.
    EXPECT_TRUE(im.lineas().contains(q("D|Datos del titular: Cónyuge|ABONOS ANTICIPADOS CÓNYUGE (COD)")));
    EXPECT_TRUE(im.lineas().contains(QStringLiteral("D|Cotizaciones|DEDUCCION ASCENDIENTES SEPARADOS (COD)")));
}

TEST(MapeoDeducciones, DonacionesPrestamosYLenguaCatalana) {
    prueba::Importacion im;
    // Amounts and percentages are both written in hundredths: 15000 is 150.00 and 8000 is 80.00 %.
    // The three donations differ only in the percentage and the key at 59.
    const auto dn = [](const char* inicio, qint64 porcentaje, const char* clave) {
        return QString(Registro(QString::fromLatin1(inicio))
                           .en(18, QStringLiteral("FUNDACION"))
                           .en(59, QString::fromLatin1(clave))
                           .importe(67, 79, 15000)
                           .importe(80, 84, porcentaje)
                           .en(85, QStringLiteral("1")));
    };
    // The percentage is looked at before the key: 10.00 % gives class B even with key F, while at
    // 80.00 % key F gives class P and a blank key falls to class D.
    ASSERT_TRUE(im.mapear({
        dn("2DN00001", 1000, "F"),  // 10.00 %: foundations, whatever 59 holds
        dn("2DN00002", 8000, "F"),
        dn("2DN00003", 8000, " "),
        Registro("2PHD0001").en(18, QStringLiteral("BANCO")),  // zero amounts, still the notice
        Registro("2CC00001").en(18, QStringLiteral("ENTITAT")).en(68, QStringLiteral("1001")).importe(72, 81, 5000),
        Registro("2CC00002").en(68, QStringLiteral("1002")).importe(72, 81, 5000),
    }));
    const auto dc = im.filas(QStringLiteral("Deducciones Cuota"));
    // Three donations and the loan. The two CC records go to another table and must not add rows
    // here.
    ASSERT_EQ(dc.size(), 4u);
    EXPECT_EQ(texto(dc[0], "ClaseDeduccion"), QStringLiteral("B-Donaciones a fundaciones(10%)"));
    EXPECT_EQ(texto(dc[1], "ClaseDeduccion"), QStringLiteral("P-Cuotas afiliación partidos politicos"));
    // The list's own text of key D.
    EXPECT_EQ(texto(dc[2], "ClaseDeduccion"), QStringLiteral("D-Donaciones a entidades Ley 49/2002"));
    EXPECT_EQ(importe(dc[2], "ImporteGasto"), 150.0);
    EXPECT_EQ(texto(dc[2], "DonacionesEjerAnterior"), q("Sí"));
    // The loan has no amounts, yet it still makes its row as well as the notice.
    EXPECT_EQ(texto(dc[3], "ClaseDeduccion"), QStringLiteral("E-Vivienda habitual"));
    EXPECT_TRUE(im.resultado.avisoVivienda);
    // Only the CC record of code 1001.
    const auto cat = im.filas(QStringLiteral("Autonomicas09"));
    // Both CC records have the same amount, so only the code at 68 can keep the second one out.
    ASSERT_EQ(cat.size(), 1u);
    EXPECT_EQ(importe(cat[0], "DonacionLenguaCatalana"), 50.0);
    EXPECT_TRUE(im.lineas().contains(q("D|Deducción autonómica: fomento de la lengua catalana|ENTITAT")));
}

TEST(MapeoFamilia, ElConyugeNoRepiteLosHijosQueTrajoElDeclarante) {
    // The spouse's file repeats the first child and adds another, so three records must leave two
    // rows. The repeated one has the same number, name and birth date in both lists.
    prueba::Importacion im;
    // The quote of the surname is part of the name looked for.
    ASSERT_TRUE(im.mapear({de("2DE00001", "O'NEILL GARCIA SEAN", "20150101")},
                          {de("2DE00001", "O'NEILL GARCIA SEAN", "20150101"), de("2DE00002", "O'NEILL GARCIA ROSA", "20160101")}));
    const auto hijos = im.filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(hijos.size(), 2u);
    // The apostrophe has to survive both the search for an existing child and the storing of the
    // name.
    EXPECT_EQ(texto(hijos[0], "Apellido1"), QStringLiteral("O'NEILL"));
    EXPECT_EQ(texto(hijos[1], "Nombre"), QStringLiteral("ROSA"));
}

}  // namespace vex::datosfiscales
