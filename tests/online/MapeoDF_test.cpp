// The mapping of fiscal-data records into the scratch tables: names, the
// employment rows, real estate with its rents, movable capital, funds,
// pending amounts, family members and the maternity advance, and the
// taxpayer's and spouse's identification. Record layouts are those of the
// mapping of each record type; amounts are written in cents.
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

// An employment record: payer, key, gross income and withholding.
QString rta(int orden, const QString& nif, const QString& pagador, qint64 ingresos, qint64 retencion,
            const QString& clave = QStringLiteral("A")) {
    return Registro(QStringLiteral("2RTA%1").arg(orden, 5, 10, QLatin1Char('0')))
        .en(9, nif)
        .en(18, pagador)
        .en(58, clave)
        .importe(60, 72, ingresos)
        .importe(73, 85, retencion)
        .en(242, QStringLiteral("0"));
}

}  // namespace

TEST(SepararApellidosNombre, ApellidosConParticulasComaYDosPalabras) {
    const struct {
        const char* completo;
        const char* apellido1;
        const char* apellido2;
        const char* nombre;        // as split
        const char* nombreAjustado;
    } casos[] = {
        {"GARCIA DE LA TORRE PEREZ JUAN CARLOS", "GARCIA DE LA TORRE", "PEREZ", " JUAN CARLOS", "JUAN CARLOS"},
        {"PEREZ LOPEZ, ANA", "PEREZ", "LOPEZ", " ANA", "ANA"},
        {"PEREZ ANA", "PEREZ", "", "ANA", "ANA"},
        {"  lopez   de los  rios  maria", "LOPEZ DE LOS RIOS", "", "MARIA", "MARIA"},
        {"", "", "", "", ""},
    };
    for (const auto& c : casos) {
        const NombreSeparado n = SepararApellidosNombre(QString::fromUtf8(c.completo));
        EXPECT_EQ(n.apellido1, QString::fromUtf8(c.apellido1)) << c.completo;
        EXPECT_EQ(n.apellido2, QString::fromUtf8(c.apellido2)) << c.completo;
        EXPECT_EQ(n.nombre, QString::fromUtf8(c.nombre)) << c.completo;
        EXPECT_EQ(Ajustar(n).nombre, QString::fromUtf8(c.nombreAjustado)) << c.completo;
    }
    // Fitted: surnames cut to 20 characters, the name to 15.
    const NombreSeparado largo = Ajustar(SepararApellidosNombre(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ B CCCCCCCCCCCCCCCCCC")));
    EXPECT_EQ(largo.apellido1, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(largo.nombre, QStringLiteral("CCCCCCCCCCCCCC"));  // " CCC..." cut to 15, then trimmed
}

TEST(MapeoTrabajo, CincoFilasPorPersonaYLaQuintaSumaElResto) {
    prueba::Importacion im;
    QStringList declarante;
    for (int i = 1; i <= 7; ++i)
        declarante << rta(i, QStringLiteral("B0000000%1").arg(i), QStringLiteral("PAGADOR %1").arg(i), i * 100000,
                          i * 10000, i == 2 ? QStringLiteral("C") : QStringLiteral("A"));
    // Withholdings without income and nothing withheld: no row, not counted.
    declarante << Registro("2RTD00001").en(18, QStringLiteral("SIN NADA")).en(58, QStringLiteral("L27"));
    // The furlough regularisation lowers the first row of key "C".
    declarante << Registro("2ERT00001").importe(58, 70, 50000);
    const QStringList conyuge = {rta(1, QStringLiteral("B99999999"), QStringLiteral("PAGADOR CONYUGE"), 2000000, 0)};
    ASSERT_TRUE(im.mapear(declarante, conyuge));

    const auto filas = im.filas(QStringLiteral("Rendimientos Trabajo"));
    ASSERT_EQ(filas.size(), 6u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(texto(filas[i], "EntidadPagadora"), QStringLiteral("PAGADOR %1").arg(i + 1));
        EXPECT_EQ(texto(filas[i], "Perceptor"), QStringLiteral("D-Declarante"));
    }
    // Record 2: 2000.00 less the 500.00 of the ERT record.
    EXPECT_EQ(importe(filas[1], "Ingresos"), 1500.0);
    // The fifth row: records five to seven, 5000 + 6000 + 7000 and 500 + 600 + 700.
    EXPECT_EQ(texto(filas[4], "EntidadPagadora"), QStringLiteral("RESTO DE REGISTROS (TRABAJO)"));
    EXPECT_EQ(importe(filas[4], "Ingresos"), 18000.0);
    EXPECT_EQ(importe(filas[4], "Retencion"), 1800.0);
    EXPECT_EQ(texto(filas[4], "MovilidadGeografica"), QStringLiteral("No"));
    // The spouse's records are counted apart.
    EXPECT_EQ(texto(filas[5], "Perceptor"), QStringLiteral("C-Cónyuge"));
    EXPECT_EQ(importe(filas[5], "Ingresos"), 20000.0);
    EXPECT_EQ(im.lineas().count(QStringLiteral("D|Rendimientos del trabajo|PAGADOR 1")), 1);
    EXPECT_EQ(im.resultado.lineas.size(), 6u);  // five of the declarant, one of the spouse
    EXPECT_EQ(im.resultado.tablas, QStringList{QStringLiteral("Rendimientos Trabajo")});
}

TEST(MapeoDF, UnRegistroCortadoDentroDeUnCampoNoSeImportaYSeDice) {
    // A line that ends inside an amount or date field it needs was cut
    // short: the record leaves no row, no list line, no mark on the run
    // (the next employment record is still the second row), and is named
    // with its line. A line that ends where a field ends is whole: the
    // blanks after it were trimmed.
    prueba::Importacion im;
    const QStringList declarante = {
        rta(1, QStringLiteral("B00000001"), QStringLiteral("PAGADOR 1"), 100000, 10000),
        // Income 60-72 cut after "000001500" (position 68).
        Registro("2RTA0003").en(9, QStringLiteral("A06000005")).en(18, QStringLiteral("PAGADOR CORTO"))
            .en(58, QStringLiteral("A")).en(60, QStringLiteral("000001500")),
        // Ends at 72, the end of the income field: 2500.00.
        Registro("2RTA0004").en(18, QStringLiteral("PAGADOR ENTERO")).en(58, QStringLiteral("A")).importe(60, 72, 250000),
        // A child whose birth date 92-99 stops after the year (position 95).
        Registro("2DE00001").en(21, QStringLiteral("07000015B")).en(30, QStringLiteral("SANCHEZ DIAZ MARIO"))
            .en(92, QStringLiteral("2015")),
    };
    ASSERT_TRUE(im.mapear(declarante));
    const auto filas = im.filas(QStringLiteral("Rendimientos Trabajo"));
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(texto(filas[1], "EntidadPagadora"), QStringLiteral("PAGADOR ENTERO"));
    EXPECT_EQ(importe(filas[1], "Ingresos"), 2500.0);
    EXPECT_TRUE(im.filas(QStringLiteral("MiembrosUF")).empty());
    EXPECT_FALSE(im.resultado.borrarHijos);
    EXPECT_EQ(im.lineas(), (QStringList{QStringLiteral("D|Rendimientos del trabajo|PAGADOR 1"),
                                        QStringLiteral("D|Rendimientos del trabajo|PAGADOR ENTERO")}));
    EXPECT_EQ(im.resultado.noImportados,
              (QStringList{q("Datos fiscales del declarante, línea 2: el registro RTA0003 está cortado: la línea acaba "
                             "en la posición 68, dentro del campo 60-72; no se ha importado."),
                           q("Datos fiscales del declarante, línea 4: el registro DE00001 está cortado: la línea acaba "
                             "en la posición 95, dentro del campo 92-99; no se ha importado.")}));
}

TEST(MapeoInmuebles, RentasDeLosPagadoresElevadasAlInmuebleEntero) {
    prueba::Importacion im;
    const auto ur = [](const char* ref, qint64 porcentaje) {
        return QString(Registro("2UR00001")
                           .en(9, QString::fromLatin1(ref))
                           .en(31, QStringLiteral("CALLE MAYOR 1"))
                           .en(68, QStringLiteral("TOLEDO"))
                           .importe(92, 104, 6000000)
                           .importe(121, 125, porcentaje)
                           .en(126, QStringLiteral("365"))
                           .en(129, QStringLiteral("A"))
                           .en(131, QStringLiteral("1")));
    };
    const auto ar = [](const char* nif, const char* ref, qint64 renta, qint64 retencion) {
        return QString(Registro("2AR00001")
                           .en(9, QString::fromLatin1(nif))
                           .en(58, QString::fromLatin1(ref))
                           .importe(79, 91, renta)
                           .importe(92, 104, retencion));
    };
    ASSERT_TRUE(im.mapear({
        ur("11111111111111111111", 5000),  // held at 50.00 %
        ur("22222222222222222222", 10000),
        ar("A00000001", "11111111111111111111", 60000, 11400),
        ar("A00000001", "22222222222222222222", 10000, 0),
        ar("A00000002", "22222222222222222222", 10000, 0),
        ar("A00000003", "22222222222222222222", 10000, 0),
        ar("A00000004", "22222222222222222222", 10000, 0),
    }));
    const auto filas = im.filas(QStringLiteral("Capital Inmobiliario"));
    ASSERT_EQ(filas.size(), 2u);
    // 600.00 at 50 %: 600 x 100 / 50 = 1200; the withholding 114 becomes 228.
    EXPECT_EQ(importe(filas[0], "IngresoIntegro"), 1200.0);
    EXPECT_EQ(importe(filas[0], "Retencion"), 228.0);
    EXPECT_EQ(importe(filas[0], "PorcentajeParticipacion"), 50.0);
    EXPECT_EQ(importe(filas[0], "PorcentajePatrimonio"), 50.0);
    EXPECT_EQ(texto(filas[0], "TipoInmueble"), QStringLiteral("LA-Local / Vivienda arrendada sin reducción"));
    EXPECT_EQ(texto(filas[0], "NIF"), QStringLiteral("A00000001"));
    EXPECT_EQ(importe(filas[0], "DiasUsoInmueble"), 0.0);  // 365 is stored as 0
    // The list's own text of location key 1.
    EXPECT_EQ(texto(filas[0], "SituacionClave"), QStringLiteral("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra"));
    // At 100 % the percentages keep their defaults; four payers: three NIFs
    // kept, every rent added (4 x 100.00).
    EXPECT_EQ(importe(filas[1], "PorcentajeParticipacion"), 0.0);
    EXPECT_EQ(importe(filas[1], "IngresoIntegro"), 400.0);
    EXPECT_EQ(texto(filas[1], "NIF") + texto(filas[1], "Nif2") + texto(filas[1], "Nif3"),
              QStringLiteral("A00000001A00000002A00000003"));
    EXPECT_EQ(im.lineas().first(), QStringLiteral("D|Información catastral de inmuebles|11111111111111111111 - TOLEDO"));
}

TEST(MapeoMobiliario, ClasesDeRendimientoSegunTipoYClave) {
    prueba::Importacion im;
    const auto re = [](const char* tipo, const char* entidad, const char* clave, qint64 ingresos, qint64 retencion) {
        return QString(Registro(QString::fromLatin1(tipo))
                           .en(18, QString::fromLatin1(entidad))
                           .en(107, QString::fromLatin1(clave))
                           .importe(111, 125, ingresos)
                           .importe(126, 138, retencion)
                           .importe(139, 151, 500));
    };
    ASSERT_TRUE(im.mapear({
        re("2REA00001", "BONOS SA", "B04", 10000, 1900),
        re("2REA00002", "OTRA ENTIDAD", "Z99", 1000, 0),
        re("2REG00001", "OTRA ENTIDAD", "Z99", 1000, 0),
        re("2REA00003", "BANCO DE LOS DIVIDENDOS SOCIEDAD", "GAS", 1000, 0),
        Registro("2TV00001").en(18, QStringLiteral("SIN VENTA")),
    }));
    const auto filas = im.filas(QStringLiteral("Capital Mobiliario"));
    ASSERT_EQ(filas.size(), 4u);  // the TV record of no amount adds nothing
    // B04: Redondear2(100.00 x 0.24) - 19.00 = 5.00.
    EXPECT_EQ(importe(filas[0], "RetencionNoPracticada"), 5.0);
    EXPECT_EQ(texto(filas[0], "ClaseActivoRenta"), QStringLiteral("A-Intereses de activos financieros bonificados"));
    EXPECT_EQ(importe(filas[0], "GastosAdministracion"), 5.0);
    // An unlisted key: key 6 for REA (the list's own text of it), 5 for REG,
    // which fills ImporteReduccion from the same positions.
    EXPECT_EQ(texto(filas[1], "ClaseActivoRenta"), QStringLiteral("6-Otros rendimientos del capital mobiliario (B. Ahorro)"));
    EXPECT_EQ(texto(filas[2], "ClaseActivoRenta"), QStringLiteral("5-Otros rendimientos del capital mobiliario (B. General)"));
    EXPECT_EQ(importe(filas[2], "ImporteReduccion"), 5.0);
    // GAS: the first 21 characters of the entity and "GASTOS DEDUCIBLES".
    EXPECT_EQ(texto(filas[3], "Entidad"), QStringLiteral("BANCO DE LOS DIVIDENDGASTOS DEDUCIBLES"));
    EXPECT_EQ(im.lineas().at(3), QStringLiteral("D|Rdtos. del mobiliario (ahorro)|BANCO DE LOS DIVIDENDGASTOS DEDUCIBLES"));
    EXPECT_EQ(im.resultado.lineas.size(), 4u);
}

TEST(MapeoGanancias, FondosConGananciaYPerdidaDanDosFilas) {
    prueba::Importacion im;
    ASSERT_TRUE(im.mapear({
        Registro("2FIE00001")
            .en(9, QStringLiteral("A11111111"))
            .en(18, QStringLiteral("FONDO UNO"))
            .importe(124, 138, 30000)   // gain 300.00
            .importe(139, 153, 10000)   // loss 100.00
            .importe(154, 166, 5700)    // withholding 57.00
            .importe(168, 180, 500000)  // transmission 5000.00
            .importe(181, 193, 480000), // acquisition 4800.00
        Registro("2FIC00001")
            .en(18, QStringLiteral("FONDO DOS"))
            .importe(156, 170, 20000)   // loss 200.00
            .importe(171, 183, 100000), // transmission 1000.00, no acquisition value
    }));
    const auto filas = im.filas(QStringLiteral("Ganancias Patrimoniales"));
    ASSERT_EQ(filas.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(importe(filas[i], "ValorTransmision"), 5000.0);
        EXPECT_EQ(importe(filas[i], "ValorAdquisicion"), 4800.0);
        EXPECT_EQ(texto(filas[i], "Clase"), QStringLiteral("3-Fondos/Sociedades de inversión"));
    }
    EXPECT_EQ(importe(filas[0], "RetencionFondos"), 57.0);  // only the gain row carries it
    EXPECT_EQ(importe(filas[1], "RetencionFondos"), 0.0);
    // FIC loss without acquisition value: 200 + 1000.
    EXPECT_EQ(importe(filas[2], "ValorAdquisicion"), 1200.0);
    EXPECT_EQ(im.lineas().at(2), QStringLiteral("D|Fondos de inversión sin retención|FONDO DOS"));
}

TEST(MapeoPendientes, UnaFilaPorAnoConImporteYUnaLinea) {
    prueba::Importacion im;
    ASSERT_TRUE(im.mapear({
        // PDB: 2020 at 9, 2021 at 22, 2022 at 35, 2023 at 48.
        Registro("2PDB00001").importe(9, 21, 0).importe(22, 34, 150000).importe(35, 47, 0).importe(48, 60, 25000),
        // PDH: 2019 at 18; it keeps the beneficiary's NIF.
        Registro("2PDH00001").en(9, QStringLiteral("12345678Z")).importe(18, 30, 70000),
        Registro("2PDC0001"),  // nothing pending: no row, still its line
    }));
    const auto filas = im.filas(QStringLiteral("Importes Pendientes"));
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(importe(filas[0], "Ejercicio"), 2021.0);
    EXPECT_EQ(importe(filas[0], "PerdidasInferior"), 1500.0);
    EXPECT_EQ(importe(filas[1], "Ejercicio"), 2023.0);
    EXPECT_EQ(importe(filas[1], "PerdidasInferior"), 250.0);
    EXPECT_EQ(importe(filas[2], "Ejercicio"), 2019.0);
    EXPECT_EQ(importe(filas[2], "PlanPensionParientes"), 700.0);
    EXPECT_EQ(texto(filas[2], "NifMinusvalidos"), QStringLiteral("12345678Z"));
    EXPECT_EQ(im.lineas(),
              (QStringList{q("D|Pérdidas pendientes de compensar (base general)|PÉRDIDAS PENDIENTES DE COMPENSAR (BASE GENERAL)"),
                           q("D|Exceso de aportaciones por parientes o tutores|EXCESO DE APORTACIONES POR PARIENTES O TUTORES"),
                           q("D|Pérdidas pendientes de compensar (base del ahorro)|PÉRDIDAS PENDIENTES DE COMPENSAR (BASE DEL AHORRO)")}));
}

TEST(MapeoTrabajo, PlanesDePensionesDelEmpleadorYPropios) {
    prueba::Importacion im;
    const auto pp = [](const char* orden, const char* clave, qint64 propia, qint64 empresa, const char* minusvalido = "") {
        return QString(Registro(QString::fromLatin1(orden))
                           .en(18, QStringLiteral("PLAN %1").arg(QString::fromLatin1(clave)))
                           .en(58, QString::fromLatin1(clave))
                           .importe(61, 73, propia)
                           .importe(74, 86, empresa)
                           .en(87, QString::fromLatin1(minusvalido))
                           .en(97, QStringLiteral("B12345678")));
    };
    ASSERT_TRUE(im.mapear({
        pp("2PP00001", "L00", 50000, 0),          // insurance, the 61-73 amount when 74-86 is 0
        pp("2PP00002", "G01", 0, 20000),          // plan of the employer, with its NIF
        pp("2PP00003", "C03", 0, 10000),          // the worker's decision
        pp("2PP00004", "A02", 30000, 0),          // own contribution through the company
        pp("2PP00005", "X01", 40000, 0, "11111111H"),  // for a disabled person
        pp("2PP00006", "L01", 0, 0),              // nothing contributed: nothing
    }));
    const auto trabajo = im.filas(QStringLiteral("Rendimientos Trabajo"));
    ASSERT_EQ(trabajo.size(), 3u);
    EXPECT_EQ(importe(trabajo[0], "ContribucionesSeguros"), 500.0);
    EXPECT_EQ(texto(trabajo[0], "EntidadSeguros"), QStringLiteral("PLAN L00"));
    EXPECT_EQ(importe(trabajo[1], "PlanesPensionEmpresarial"), 200.0);
    EXPECT_EQ(texto(trabajo[1], "NifEmpleador"), QStringLiteral("B12345678"));
    EXPECT_EQ(importe(trabajo[2], "DecisionTrabajador"), 100.0);
    const auto reducciones = im.filas(QStringLiteral("Reducciones Base"));
    ASSERT_EQ(reducciones.size(), 2u);
    EXPECT_EQ(importe(reducciones[0], "AportacionPersonalEmpresa"), 300.0);
    EXPECT_EQ(importe(reducciones[0], "AportacionPersonal"), 0.0);
    EXPECT_EQ(importe(reducciones[1], "AportacionMinusvalido"), 400.0);
    EXPECT_EQ(texto(reducciones[1], "NifMinusvalido"), QStringLiteral("11111111H"));
    EXPECT_EQ(im.lineas().count(q("D|Trabajo: aportación empresarial a planes pensión|PLAN L00")), 1);
}

TEST(MapeoInmuebles, LaEntidadAtribuyeYCompletaConSusRetenciones) {
    prueba::Importacion im;
    ASSERT_TRUE(im.mapear({
        Registro("2EAB0001")
            .en(9, QStringLiteral("E11111111"))
            .en(18, QStringLiteral("COMUNIDAD DE BIENES"))
            .importe(58, 64, 500000)   // 50.0000 %, four decimals
            .importe(65, 77, 120000)   // net 1200.00
            .importe(78, 88, 0)        // no reduction: let without it
            .en(90, QStringLiteral("1"))
            .en(91, QStringLiteral("33333333333333333333"))
            .en(111, QStringLiteral("U")),
        Registro("2EAE0001").en(9, QStringLiteral("E11111111")).importe(58, 64, 500000).en(65, QStringLiteral("02")).importe(67, 78, 22800),
        Registro("2EAE0002").en(9, QStringLiteral("E11111111")).importe(58, 64, 500000).en(65, QStringLiteral("01")).importe(67, 78, 99900),
    }));
    const auto filas = im.filas(QStringLiteral("Capital Inmobiliario"));
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(importe(filas[0], "PorcentajeAtribucion"), 50.0);
    EXPECT_EQ(importe(filas[0], "NetoAtribucion"), 1200.0);
    EXPECT_EQ(texto(filas[0], "TipoInmueble"), QStringLiteral("LA-Local / Vivienda arrendada sin reducción"));
    EXPECT_EQ(texto(filas[0], "Titular"), QStringLiteral("U-Usufructuario"));
    // Only the EAE record of key 02 completes it, without a line of its own.
    EXPECT_EQ(importe(filas[0], "RetencionesAtribucion"), 228.0);
    EXPECT_EQ(im.resultado.lineas.size(), 1u);
}

TEST(MapeoGanancias, DerechosAyudasYJuego) {
    prueba::Importacion im;
    ASSERT_TRUE(im.mapear({
        Registro("2DS00001")
            .en(18, QStringLiteral("DERECHOS SA"))
            .en(107, QStringLiteral("20040101"))
            .en(115, QStringLiteral("20240601"))
            .en(123, QStringLiteral("A"))
            .importe(154, 166, 1900)
            .importe(167, 179, 100000)
            .importe(180, 192, 1000)
            .importe(193, 205, 50000)
            .importe(206, 218, 70000),
        Registro("2AY00001").en(18, QStringLiteral("AYUNTAMIENTO")).importe(58, 67, 30000),
        Registro("2DGJ0001").en(9, QStringLiteral("APUESTAS SA")).en(77, QStringLiteral("12")).importe(89, 101, 80000).importe(102, 114, 20000),
    }));
    const auto filas = im.filas(QStringLiteral("Ganancias Patrimoniales"));
    ASSERT_EQ(filas.size(), 3u);
    // DS before 2006 ("A"): 1000.00 less 10.00 of expenses, with its old values.
    EXPECT_EQ(importe(filas[0], "ValorTransmision"), 990.0);
    EXPECT_EQ(importe(filas[0], "ValorAdquisicion"), 500.0);
    EXPECT_EQ(importe(filas[0], "Patrimonio2005"), 700.0);
    EXPECT_EQ(texto(filas[0], "NoReduccion"), q("Sí"));
    EXPECT_EQ(texto(filas[0], "Clase"), q("K-Transmisión derechos de suscripción"));
    EXPECT_EQ(filas[0].fecha(filas[0].posicion(QStringLiteral("FechaTransmision"))), QDate(2024, 6, 1));
    // AY: without a description of its own, the payer's.
    EXPECT_EQ(texto(filas[1], "Descripcion"), QStringLiteral("AYUNTAMIENTO"));
    EXPECT_EQ(importe(filas[1], "AyudasPublicas"), 300.0);
    EXPECT_EQ(texto(filas[1], "TipoPremio"), QStringLiteral("1-Obtenidos sin fines publicitarios"));
    // YGJ whose 77-78 are not "00": prize and loss twelve positions further on.
    EXPECT_EQ(importe(filas[2], "PremioMetalico"), 800.0);
    EXPECT_EQ(importe(filas[2], "PerdidaJuego"), 200.0);
    EXPECT_EQ(im.lineas().at(2), q("D|Premios y pérdidas del juego|APUESTAS SA"));
}

// The scratch copy is written in one transaction: when it cannot be committed
// (another connection is reading the file, so the engine cannot take its
// write lock) and the user cancels, no row of it stays and nothing is listed
// to be transferred.
TEST(MapeoDF, UnaCopiaQueNoSeGuardaNoDejaNadaQueTraspasar) {
    MensajesGuionizados mensajes;
    mensajes.respuestas = {Respuesta::Cancelar};
    prueba::Importacion im;
    db::BaseDatos lector;
    lector.abrir(im.aplicacionDF.ruta());
    {
        db::Transaccion lectura(lector);
        db::leerFilas(lector, QStringLiteral("SELECT COUNT(*) FROM \"Rendimientos Trabajo\""));
        EXPECT_FALSE(im.mapear({rta(1, QStringLiteral("B00000001"), QStringLiteral("PAGADOR 1"), 100000, 10000)}));
    }
    EXPECT_TRUE(im.lineas().isEmpty());
    EXPECT_TRUE(im.resultado.tablas.empty());
    EXPECT_TRUE(im.filas(QStringLiteral("Rendimientos Trabajo")).empty());
    // The user was asked, naming the scratch file ("… bloqueado(a) en estos momentos.").
    ASSERT_EQ(mensajes.mostrados.size(), 1u);
    EXPECT_TRUE(mensajes.mostrados[0].texto.contains(QStringLiteral("VEX25DF.MDB")));
    EXPECT_TRUE(mensajes.mostrados[0].texto.endsWith(QStringLiteral("bloqueado(a) en estos momentos.")));
}

}  // namespace vex::datosfiscales
