// "vexcli datosfiscales": a new declarant's file imported into a data folder
// made by "vexcli init", calculated as the same employee typed by hand; an
// existing taxpayer's second import; and the bad input that writes nothing.
// The order runs end to end as a program for a new declarant and for each
// of its options; the other cases call the order's function in this
// process (app/full/OrdenEnProceso.h).
#include "app/OrdenesEnProceso.h"
#include "app/full/DatosFiscalesCarpeta.h"
#include "app/full/OrdenEnProceso.h"
#include "datamodel/CodigosContribuyente.h"
#include "online/DatosFiscalesPrueba.h"
#include "online/DescargaPrueba.h"
#include "support/VexcliPrueba.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace vex;
using prueba::q;
using prueba::Registro;

namespace {

struct Salida {
    int estado = -1;
    QString out, err;
};

Salida ejecutar(const QString& programa, const QStringList& args, const QByteArray& entrada = {}) {
    QProcess p;
    p.start(programa, args);
    p.write(entrada);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Salida vexcli(const QStringList& args) { return ejecutar(qEnvironmentVariable("VEX_TEST_BIN") + QStringLiteral("/vexcli"), args); }

// "vexcli datosfiscales DATOS CODIGO DECLARANTE [--conyuge CONYUGE]" in this process.
Salida importar(const QString& datos, const QString& codigo, const QString& declarante, const QString& conyuge = {}) {
    PeticionDatosFiscales p;
    p.carpetaDatos = datos;
    p.codigo = codigo;
    p.ficheroDeclarante = declarante;
    p.ficheroConyuge = conyuge;
    const prueba::Ejecucion e = prueba::ordenEnProceso(&ImportarDatosFiscalesCarpeta, p);
    return {e.estado, e.out, e.err};
}

// "vexcli calcular DATOS CODIGO" in this process: what is checked is what
// was imported, and the order has tests of its own as a program.
Salida calcular(const QString& datos, const QString& codigo) {
    const prueba::Ejecucion e = prueba::calcularEnProceso(datos, {codigo});
    return {e.estado, e.out, e.err};
}

// The browser companion the build installs, downloading the declarant's file
// into `fichero` as the import window starts it.
Salida descargar(const QString& fichero) {
    return ejecutar(prueba::carpetaProgramaConstruida() + QStringLiteral("VisorWebN2025.Exe"),
                    {QStringLiteral("/Z=2"), QStringLiteral("/E=24"), QStringLiteral("/F=") + fichero,
                     QStringLiteral("/V="), QStringLiteral("/C=D")},
                    "N=12345678Z\nR=ABC123\n");
}

QString empleo(int orden, const char* nif, const char* pagador, qint64 ingresos, qint64 retencion, qint64 ss) {
    return Registro(QStringLiteral("2RTA%1").arg(orden, 5, 10, QLatin1Char('0')))
        .en(9, QString::fromLatin1(nif))
        .en(18, QString::fromLatin1(pagador))
        .en(58, QStringLiteral("A"))
        .importe(60, 72, ingresos)
        .importe(73, 85, retencion)
        .importe(138, 150, ss)
        .en(242, QStringLiteral("0"));
}

// A data folder of its own, as "vexcli init" makes it.
struct Carpeta {
    prueba::CarpetaPrueba carpeta;
    QString datos = carpeta.ruta(QStringLiteral("Datos"));
    Carpeta() { EXPECT_EQ(prueba::iniciarCarpeta(datos), 0); }
    QString fichero(const QString& nombre, const QStringList& lineas) const {
        return carpeta.escribir(nombre, prueba::fichero(lineas));
    }
    db::BaseDatos abrir(const char* base) const {
        db::BaseDatos bd;
        bd.abrir(datos + u'/' + QString::fromLatin1(base));
        return bd;
    }
    std::vector<db::FilaLeida> filas(const char* base, const char* tabla, const QString& codigo) const {
        db::BaseDatos bd = abrir(base);
        return db::leerFilas(bd, QStringLiteral("SELECT * FROM %1 WHERE Codigo = ? ORDER BY Contador")
                                     .arg(db::BaseDatos::citar(QString::fromUtf8(tabla))),
                             {codigo});
    }
};

const QStringList kEmpleado = {
    QStringLiteral("0DDFF2025"),
    Registro("2TI00001")
        .en(20, QStringLiteral("12345678Z"))
        .en(29, QStringLiteral("GARCIA DE LA TORRE PEREZ JUAN CARLOS"))
        .en(91, QStringLiteral("19800510"))
        .en(99, QStringLiteral("H"))
        .en(109, QStringLiteral("07")),
    empleo(1, "A11111111", "EMPRESA UNO SA", 2000000, 300000, 127000),  // 20000.00, 3000.00, 1270.00
    empleo(2, "A22222222", "EMPRESA DOS SL", 1000000, 150000, 63500),   // 10000.00, 1500.00, 635.00
    QStringLiteral("999"),
};

}  // namespace

TEST(VexcliDatosFiscales, NuevoDeclaranteSeCalculaComoElMismoEmpleadoTecleado) {
    Carpeta c;
    const Salida s = vexcli({QStringLiteral("datosfiscales"), c.datos, QStringLiteral("NUEVO"),
                             c.fichero(QStringLiteral("NUEVO_D.VEX"), kEmpleado)});
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("D\tDatos del titular: Contribuyente\tGARCIA DE LA TORRE PEREZ JUAN CARLOS"),
                           QStringLiteral("D\tRendimientos del trabajo\tEMPRESA UNO SA"),
                           QStringLiteral("D\tRendimientos del trabajo\tEMPRESA DOS SL")}));

    const auto contribuyente = c.filas("GEN25.MDB", "Contribuyentes", QStringLiteral("NUEVO"));
    ASSERT_EQ(contribuyente.size(), 1u);
    EXPECT_EQ(prueba::texto(contribuyente[0], "Apellido1"), QStringLiteral("GARCIA DE LA TORRE"));
    EXPECT_EQ(prueba::texto(contribuyente[0], "Nombre"), QStringLiteral("JUAN CARLOS"));
    EXPECT_EQ(prueba::columna(contribuyente[0], "Apl2").toInt(), 1);
    EXPECT_EQ(prueba::columna(contribuyente[0], "AEAT").toInt(), 1);
    const auto trabajo = c.filas("VEX25.MDB", "Rendimientos Trabajo", QStringLiteral("NUEVO"));
    ASSERT_EQ(trabajo.size(), 2u);
    for (const auto& f : trabajo) {
        EXPECT_EQ(prueba::columna(f, "AEAT").toInt(), 1);
        EXPECT_EQ(prueba::texto(f, "Calcular"), q("Sí"));
    }

    // The same employee typed by hand into a folder of its own (so that
    // its rows get the same counters): a new code with its first values,
    // the birth date and community, and a row per payer.
    Carpeta mano;
    {
        db::BaseDatos general = mano.abrir("GEN25.MDB");
        QStringList columnas{QStringLiteral("Codigo"), QStringLiteral("FechaNacimiento"), QStringLiteral("ComunidadAutonoma")};
        QVariantList valores{QStringLiteral("NUEVO"), QDate(1980, 5, 10), QStringLiteral("07")};
        for (const auto& [columna, valor] : ValoresContribuyenteNuevo()) {
            columnas << columna;
            valores << valor;
        }
        general.ejecutar(QStringLiteral("INSERT INTO Contribuyentes (%1) VALUES (%2)")
                             .arg(columnas.join(u','), QStringList(columnas.size(), QStringLiteral("?")).join(u',')),
                         valores);
        db::BaseDatos aplicacion = mano.abrir("VEX25.MDB");
        for (const auto& [ingresos, retencion, ss] : {std::tuple{20000, 3000, 1270}, std::tuple{10000, 1500, 635}})
            aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (Codigo, Perceptor, Ingresos, "
                                               "Retencion, SeguridadSocial, Calcular) VALUES ('NUEVO', 'D-Declarante', ?, ?, ?, 'Sí')"),
                                {QVariant::fromValue(Moneda(ingresos)), QVariant::fromValue(Moneda(retencion)),
                                 QVariant::fromValue(Moneda(ss))});
    }
    const Salida importado = calcular(c.datos, QStringLiteral("NUEVO"));
    const Salida tecleado = calcular(mano.datos, QStringLiteral("NUEVO"));
    ASSERT_EQ(importado.estado, 0) << importado.err.toStdString();
    ASSERT_EQ(tecleado.estado, 0) << tecleado.err.toStdString();
    EXPECT_FALSE(importado.out.isEmpty());
    EXPECT_EQ(importado.out.toStdString(), tecleado.out.toStdString());
}

// What the companion downloads from the agency is what "datosfiscales"
// transfers; with no service to reach, the companion ends at once with
// "#errores#" and the network's reason in the file.
TEST(VexcliDatosFiscales, ElFicheroQueDescargaElCompaneroSeTraspasa) {
    Carpeta c;
    prueba::AgenciaDescarga agencia;
    agencia.entregar(prueba::fichero(kEmpleado, "\n"));
    const QString fichero = c.carpeta.ruta(QStringLiteral("NUEVO_D.VEX"));
    Salida s = descargar(fichero);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(agencia.servidor.peticiones().size(), 2u);
    s = importar(c.datos, QStringLiteral("NUEVO"), fichero);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(c.filas("VEX25.MDB", "Rendimientos Trabajo", QStringLiteral("NUEVO")).size(), 2u);

    prueba::ponerAjuste(aeat::kClaveServidorServicios, prueba::direccionCerrada());
    QElapsedTimer reloj;
    reloj.start();
    s = descargar(fichero);
    EXPECT_EQ(s.estado, 1);
    EXPECT_LT(reloj.elapsed(), 30000);
    EXPECT_TRUE(AnsiATexto(c.carpeta.leer(QStringLiteral("NUEVO_D.VEX")))
                    .startsWith(q("#errores#No se han podido descargar los datos fiscales de la AEAT.\r\n\r\n")));
}

// An answer closed half-way without a length that would tell is no file:
// the companion writes "#errores#" and why. A file cut the same way (after
// the first of the two salaries, its trailer "999" missing) given to the
// import transfers nothing at all.
TEST(VexcliDatosFiscales, UnaDescargaCortadaNoSeTraspasa) {
    Carpeta c;
    prueba::AgenciaDescarga agencia;
    agencia.entregar(prueba::fichero(kEmpleado, "\n"), prueba::ServidorHttpsPrueba::Envio::CortadaSinLongitud);
    const QString descargado = c.carpeta.ruta(QStringLiteral("NUEVO_D.VEX"));
    Salida s = descargar(descargado);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(AnsiATexto(c.carpeta.leer(QStringLiteral("NUEVO_D.VEX")))
                    .startsWith(q("#errores#La respuesta de la AEAT está incompleta: los datos fiscales no llegan hasta su "
                                  "registro final \"999\".")))
        << c.carpeta.leer(QStringLiteral("NUEVO_D.VEX")).toStdString();

    const QString cortado = c.fichero(QStringLiteral("CORTADO_D.VEX"), kEmpleado.mid(0, 3));
    s = vexcli({QStringLiteral("datosfiscales"), c.datos, QStringLiteral("NUEVO"), cortado});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(s.out, QString());
    EXPECT_EQ(s.err, q("El fichero de datos fiscales del declarante ") + cortado +
                         q(" está incompleto: no termina con su registro final \"999\". No se ha traspasado nada.\n"));
    EXPECT_TRUE(c.filas("GEN25.MDB", "Contribuyentes", QStringLiteral("NUEVO")).empty());
    EXPECT_TRUE(c.filas("VEX25.MDB", "Rendimientos Trabajo", QStringLiteral("NUEVO")).empty());
}

TEST(VexcliDatosFiscales, UnSegundoTraspasoSustituyeLoImportadoYConservaLoTecleado) {
    Carpeta c;
    const QString fichero = c.fichero(QStringLiteral("C_D.VEX"), kEmpleado);
    ASSERT_EQ(importar(c.datos, QStringLiteral("C2"), fichero).estado, 0);
    {
        db::BaseDatos aplicacion = c.abrir("VEX25.MDB");
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (Codigo, Perceptor, EntidadPagadora, AEAT, "
                                           "Calcular) VALUES ('C2', 'D-Declarante', 'TECLEADO', 0, 'Sí')"));
    }
    // Registered now: imported as from the taxpayer screen, its own TI left out.
    const Salida s = vexcli({QStringLiteral("datosfiscales"), c.datos, QStringLiteral("C2"), fichero,
                             QStringLiteral("--solo-aeat")});
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_FALSE(s.out.contains(QStringLiteral("Datos del titular")));
    const auto trabajo = c.filas("VEX25.MDB", "Rendimientos Trabajo", QStringLiteral("C2"));
    ASSERT_EQ(trabajo.size(), 3u);
    EXPECT_EQ(prueba::texto(trabajo[0], "EntidadPagadora"), QStringLiteral("TECLEADO"));
    EXPECT_EQ(prueba::texto(trabajo[0], "Calcular"), QStringLiteral("No"));
    EXPECT_EQ(prueba::texto(trabajo[1], "EntidadPagadora"), QStringLiteral("EMPRESA UNO SA"));
    EXPECT_EQ(c.filas("GEN25.MDB", "Contribuyentes", QStringLiteral("C2")).size(), 1u);
}

TEST(VexcliDatosFiscales, EntradasQueNoTraspasanNada) {
    Carpeta c;
    const QString valido = c.fichero(QStringLiteral("V.VEX"), kEmpleado);
    const QString sinRegistros = c.fichero(QStringLiteral("S.VEX"), {QStringLiteral("0DDFF2025"), QStringLiteral("1XX00001"),
                                                                     QStringLiteral("999")});
    const struct {
        QString codigo, declarante, conyuge;  // no spouse's file when empty
        const char* motivo;
    } casos[] = {
        {QStringLiteral("C1"), c.carpeta.ruta(QStringLiteral("no-existe.VEX")), {}, "No se encuentra el fichero"},
        {QStringLiteral("A/B"), valido, {}, "no puede contener"},
        {QStringLiteral("C1"), sinRegistros, {},
         "No existen registros para poder realizar el traspaso de datos fiscales desde la AEAT."},
        {QStringLiteral("C1"), valido, c.carpeta.ruta(QStringLiteral("falta.VEX")), "No se encuentra el fichero"},
    };
    for (const auto& k : casos) {
        // The spouse's file is named through the program's option.
        const Salida s = k.conyuge.isEmpty()
                             ? importar(c.datos, k.codigo, k.declarante)
                             : vexcli({QStringLiteral("datosfiscales"), c.datos, k.codigo, k.declarante,
                                       QStringLiteral("--conyuge"), k.conyuge});
        EXPECT_EQ(s.estado, 1) << k.motivo;
        EXPECT_TRUE(s.err.contains(q(k.motivo))) << s.err.toStdString();
    }
    // Nothing was written.
    db::BaseDatos general = c.abrir("GEN25.MDB");
    EXPECT_EQ(general.valorEscalar(QStringLiteral("SELECT count(*) FROM Contribuyentes")).toInt(), 0);
    db::BaseDatos aplicacion = c.abrir("VEX25.MDB");
    EXPECT_EQ(aplicacion.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Rendimientos Trabajo\"")).toInt(), 0);
}

// A registered taxpayer's files whose records give no item: nothing to
// transfer (exit 1, the window's message), and the code is not marked as
// imported (Contribuyentes.AEAT stays 0).
TEST(VexcliDatosFiscales, SinNadaQueImportarNoSeMarcaElCodigo) {
    Carpeta c;
    c.abrir("GEN25.MDB").ejecutar(
        QStringLiteral("INSERT INTO Contribuyentes (Codigo, NIF, Apellido1, AEAT) VALUES ('R1', '12345678Z', 'GARCIA', 0)"));
    const struct {
        const char* caso;
        QStringList lineas;
    } casos[] = {
        // A descendant who died in 2023 is no member of the 2024 household.
        {"hijo fallecido en 2023",
         {QStringLiteral("0DDFF2025"),
          Registro("2DE00001").en(30, QStringLiteral("GARCIA LOPEZ ANA")).en(92, QStringLiteral("20100101"))
              .en(121, QStringLiteral("20230301")),
          QStringLiteral("999")}},
        // From the taxpayer screen the declarant's own TI00001 is left out.
        {"solo su registro de identificación", {kEmpleado[0], kEmpleado[1], QStringLiteral("999")}},
    };
    for (const auto& k : casos) {
        const Salida s = importar(c.datos, QStringLiteral("R1"), c.fichero(QStringLiteral("R1_D.VEX"), k.lineas));
        EXPECT_EQ(s.estado, 1) << k.caso;
        EXPECT_TRUE(s.err.contains(q("No existen registros para poder realizar el traspaso de datos fiscales desde la AEAT.")))
            << k.caso << ": " << s.err.toStdString();
        EXPECT_EQ(s.out, QString()) << k.caso;
        EXPECT_EQ(prueba::columna(c.filas("GEN25.MDB", "Contribuyentes", QStringLiteral("R1")).at(0), "AEAT").toInt(), 0)
            << k.caso;
        EXPECT_TRUE(c.filas("VEX25.MDB", "MiembrosUF", QStringLiteral("R1")).empty()) << k.caso;
    }
}

// Another person's file is refused whole, naming both NIFs: the declarant's
// file by its TI00001 record, the spouse's (which may name the declarant
// too) when none of its identification records names the spouse.
TEST(VexcliDatosFiscales, ElFicheroDeOtraPersonaSeRechaza) {
    Carpeta c;
    const QString codigo = QStringLiteral("S1");
    ASSERT_EQ(importar(c.datos, codigo, c.fichero(QStringLiteral("S1.VEX"), kEmpleado)).estado, 0);  // the declarant: 12345678Z
    c.abrir("VEX25.MDB").ejecutar(
        QStringLiteral("INSERT INTO MiembrosUF (Codigo, Parentesco, NIF) VALUES ('S1', ?, '87654321X')"), {q("Cónyuge")});
    const auto fichero = [](std::initializer_list<std::pair<const char*, const char*>> titulares) {
        QStringList l{QStringLiteral("0DDFF2025")};
        for (const auto& [clave, nif] : titulares)
            l << Registro(QString::fromLatin1(clave)).en(20, QString::fromLatin1(nif)).en(29, QStringLiteral("PEREZ ANA"));
        return l << empleo(1, "A33333333", "EMPRESA TRES SA", 500000, 0, 0) << QStringLiteral("999");
    };
    const struct {
        QStringList declarante, conyuge;  // no spouse's file when empty
        const char* motivo;               // nullptr: imported
    } casos[] = {
        {fichero({{"2TI00001", "99999999R"}}), {},
         "Los datos fiscales del declarante son de otra persona: el fichero es del NIF 99999999R y el declarante del "
         "código S1 tiene el NIF 12345678Z. No se ha traspasado nada."},
        // The spouse's file given as the declarant's: it names the declarant only as its spouse.
        {fichero({{"2TI00001", "87654321X"}, {"2TI00002", "12345678Z"}}), {},
         "Los datos fiscales del declarante son de otra persona: el fichero es del NIF 87654321X"},
        {fichero({{"2TI00001", "12345678Z"}}), fichero({{"2TI00001", "11111111H"}, {"2TI00002", "12345678Z"}}),
         "Los datos fiscales del cónyuge son de otra persona: el fichero es del NIF 11111111H y el cónyuge del código "
         "S1 tiene el NIF 87654321X. No se ha traspasado nada."},
        // The right persons, whichever record names the spouse; a file naming nobody passes.
        {fichero({{"2TI00001", "12345678Z"}, {"2TI00002", "87654321X"}}), fichero({{"2TI00002", "87654321X"}}), nullptr},
        {fichero({{"2TI00001", "12345678Z"}}), fichero({{"2TI00001", "87654321X"}, {"2TI00002", "12345678Z"}}), nullptr},
        {fichero({}), {}, nullptr},
    };
    for (const auto& k : casos) {
        const std::size_t antes = c.filas("VEX25.MDB", "Rendimientos Trabajo", codigo).size();
        const Salida s = importar(c.datos, codigo, c.fichero(QStringLiteral("D.VEX"), k.declarante),
                                  k.conyuge.isEmpty() ? QString() : c.fichero(QStringLiteral("C.VEX"), k.conyuge));
        if (!k.motivo) {
            EXPECT_EQ(s.estado, 0) << s.err.toStdString();
            continue;
        }
        EXPECT_EQ(s.estado, 1) << k.motivo;
        EXPECT_TRUE(s.err.contains(q(k.motivo))) << s.err.toStdString();
        EXPECT_EQ(c.filas("VEX25.MDB", "Rendimientos Trabajo", codigo).size(), antes) << k.motivo;
    }
}

TEST(VexcliDatosFiscales, UnImporteNoNumericoSeAvisaYCuentaCero) {
    Carpeta c;
    QStringList lineas = kEmpleado;
    lineas[2] = Registro(lineas[2]).en(60, QStringLiteral("00000012A4500"));
    const Salida s = importar(c.datos, QStringLiteral("C1"), c.fichero(QStringLiteral("C1_D.VEX"), lineas));
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(q("El valor '00000012A4500' no es numérico."))) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QStringLiteral("Registro  RTA0000"))) << s.err.toStdString();
    const auto trabajo = c.filas("VEX25.MDB", "Rendimientos Trabajo", QStringLiteral("C1"));
    ASSERT_EQ(trabajo.size(), 2u);
    EXPECT_EQ(prueba::importe(trabajo[0], "Ingresos"), 0.0);
    EXPECT_EQ(prueba::importe(trabajo[0], "Retencion"), 3000.0);  // the import went on
}

// A married couple filing jointly, typed by hand: the spouse, the mother
// (84, disability 65 %) and a child of 9, typed without NIF and with a name
// the agency spells otherwise. The declarant's file brings the child: the
// typed child is replaced (and said so on the list and on standard error),
// the spouse and the mother, whom the file does not carry, stay; the
// personal and family minimum is the same before and after (one child, not
// two: a second would add 2700 to box 64).
TEST(VexcliDatosFiscales, LosMiembrosQueElFicheroNoTraeSeConservan) {
    Carpeta c;
    const QString codigo = QStringLiteral("EX1");
    ASSERT_EQ(importar(c.datos, codigo, c.fichero(QStringLiteral("1.VEX"), kEmpleado)).estado, 0);
    {
        db::BaseDatos general = c.abrir("GEN25.MDB");
        general.ejecutar(QStringLiteral("UPDATE Contribuyentes SET EstadoCivil = 'C-Casado', TributacionIRPF = 'C-Conjunta', "
                                        "RegimenEconomico = 'G-Gananciales' WHERE Codigo = 'EX1'"));
        db::BaseDatos aplicacion = c.abrir("VEX25.MDB");
        const auto miembro = [&](const char* parentesco, const char* nif, const char* apellidos, const char* nombre,
                                 QDate nacimiento, const char* sexo, int discapacidad) {
            const QStringList a = QString::fromUtf8(apellidos).split(u' ');
            prueba::insertar(aplicacion, "MiembrosUF",
                             {{"Codigo", codigo}, {"Parentesco", q(parentesco)}, {"NIF", q(nif)}, {"Apellido1", a[0]},
                              {"Apellido2", a[1]}, {"Nombre", q(nombre)}, {"FechaNacimiento", nacimiento},
                              {"Sexo", q(sexo)}, {"Discapacidad", QVariant::fromValue(Moneda(discapacidad))},
                              {"Convivencia", QVariant::fromValue(Moneda(discapacidad ? 1 : 0))},
                              {"Calcular", q("Sí")}, {"AEAT", 0}});
        };
        miembro("Cónyuge", "07000005R", "DIAZ PAZ", "ROSA", QDate(1977, 1, 1), "M-Mujer", 0);
        miembro("Madre", "07000016N", "PEREZ GIL", "CARMEN", QDate(1940, 1, 1), "M-Mujer", 65);
        miembro("Hijo/a", "", "SANCHEZ DIAZ", "MARIO ALBERTO", QDate(2015, 6, 1), "H-Hombre", 0);
    }
    // Minimum of the joint return (box 64): the declarant 5550, the first
    // child 2400, the mother 1150 + 1400 (over 75) + 9000 (disability of 65 %)
    // + 3000 (assistance, 65 % or more) = 22500.00.
    const auto minimo = [&] {
        for (const QString& l : calcular(c.datos, codigo).out.split(u'\n')) {
            const QStringList f = l.split(u'\t');
            if (f.size() == 4 && f[1] == QLatin1String("__") && f[2] == QLatin1String("64")) return f[3];
        }
        return QString();
    };
    ASSERT_EQ(minimo(), QStringLiteral("22500.00"));

    QStringList conHijo = kEmpleado;
    conHijo.insert(2, Registro("2DE00001")
                          .en(21, QStringLiteral("07000015B"))
                          .en(30, QStringLiteral("SANCHEZ DIAZ MARIO"))
                          .en(90, QStringLiteral("0"))
                          .en(92, QStringLiteral("20150601"))
                          .en(116, QStringLiteral("B"))
                          .en(155, QStringLiteral("H")));
    const Salida s = importar(c.datos, codigo, c.fichero(QStringLiteral("2.VEX"), conHijo));
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_TRUE(
        s.out.split(u'\n').contains(QStringLiteral("D\tMiembro tecleado sustituido\tHijo/a - SANCHEZ DIAZ MARIO ALBERTO")))
        << s.out.toStdString();
    EXPECT_EQ(s.err, QStringLiteral("Miembro tecleado sustituido: Hijo/a - SANCHEZ DIAZ MARIO ALBERTO\n"));
    QStringList miembros;
    for (const auto& f : c.filas("VEX25.MDB", "MiembrosUF", codigo))
        miembros << prueba::texto(f, "Parentesco") + u' ' + prueba::texto(f, "Nombre") + u' ' +
                        prueba::texto(f, "AEAT");
    EXPECT_EQ(miembros, (QStringList{q("Cónyuge ROSA 0"), q("Madre CARMEN 0"), q("Hijo/a MARIO 1")}));
    EXPECT_EQ(minimo(), QStringLiteral("22500.00"));
}

// Lines that give no record are named on standard error with their line,
// and the rest is imported (exit 0): an unknown type, lines too short for a
// record key, an employment record cut inside its income field.
TEST(VexcliDatosFiscales, LasLineasQueNoSeImportanSeDicenEnLaSalidaDeErrores) {
    Carpeta c;
    QStringList lineas = kEmpleado;
    lineas.insert(3, QStringLiteral("2RTA0003A06000005PAGADOR CORTO                           A 000001500"));
    lineas.insert(4, QStringLiteral("2RT"));
    lineas.insert(5, QStringLiteral("2"));
    lineas.insert(7, QStringLiteral("2ZZ00001A06000003REGISTRO DE TIPO DESCONOCIDO              0000000123400"));
    const Salida s = importar(c.datos, QStringLiteral("C1"), c.fichero(QStringLiteral("C1_D.VEX"), lineas));
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts),
              (QStringList{
                  q("Datos fiscales del declarante, línea 5: el registro \"2RT\" está incompleto (no llega a la "
                    "posición 8, fin de su clave); no se ha importado."),
                  q("Datos fiscales del declarante, línea 6: el registro \"2\" está incompleto (no llega a la "
                    "posición 8, fin de su clave); no se ha importado."),
                  q("Datos fiscales del declarante, línea 8: el registro ZZ00001 es de un tipo desconocido (ZZ); no se "
                    "ha importado."),
                  q("Datos fiscales del declarante, línea 4: el registro RTA0003 está cortado: la línea acaba en la "
                    "posición 68, dentro del campo 60-72; no se ha importado."),
              }));
    EXPECT_FALSE(s.out.contains(QStringLiteral("PAGADOR CORTO")));
    QStringList pagadores;
    for (const auto& f : c.filas("VEX25.MDB", "Rendimientos Trabajo", QStringLiteral("C1")))
        pagadores << prueba::texto(f, "EntidadPagadora");
    EXPECT_EQ(pagadores, (QStringList{QStringLiteral("EMPRESA UNO SA"), QStringLiteral("EMPRESA DOS SL")}));
}

// A pension excess of a disabled person pending from 2022 of -5000 (record
// PDG, 2022 at 48-60) is no row of «Importes Pendientes»: the screen refuses
// it and the calculation stops at it, so the import leaves that year's row
// out and names the record, the year and the field as the adviser types it
// (a sub-screen of the pending-amounts screen), where it stored it without
// a word. The 300 of 2023 (61-73) are imported, and the code calculates.
TEST(VexcliDatosFiscales, UnExcesoPendienteNegativoNoSeImportaYSeDice) {
    Carpeta c;
    QStringList lineas = kEmpleado;
    lineas.insert(4, Registro("2PDG0001").importe(48, 60, -500000).importe(61, 73, 30000));
    const Salida s = importar(c.datos, QStringLiteral("C1"), c.fichero(QStringLiteral("C1_D.VEX"), lineas));
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.err, q("Datos fiscales del declarante, línea 5: el registro PDG0001 trae para el ejercicio 2022 un "
                       "importe negativo (-5.000,00), que «Planes pensión minusválido» del grupo «Otros importes a "
                       "compensar» de la pantalla «Datos adicionales de importes a compensar» de «Importes a Compensar "
                       "de Ejercicios Anteriores» no admite; no se ha importado la fila de ese ejercicio.\n"));
    const auto pendientes = c.filas("VEX25.MDB", "Importes Pendientes", QStringLiteral("C1"));
    ASSERT_EQ(pendientes.size(), 1u);
    EXPECT_EQ(prueba::importe(pendientes[0], "Ejercicio"), 2023.0);
    EXPECT_EQ(prueba::importe(pendientes[0], "PlanPensionMinusvalidos"), 300.0);
    const Salida calculo = calcular(c.datos, QStringLiteral("C1"));
    EXPECT_EQ(calculo.estado, 0) << calculo.err.toStdString();
}

// A record that leads to an amount beyond what the program holds
// (922.337.203.685.477,5807: 2^63 - 1 ten-thousandths) is left out and named
// with that amount, and the rest is imported (exit 0), where the order ended
// by a signal:
// - a rent of 99.999.999.999,99 of a property held at 0,01 % grossed up to
//   the whole: 99.999.999.999,99 x 100 / 0,01 = 99.999.999.999.999.900; the
//   property held whole keeps its rent of 100,00;
// - the employments from the fifth on, summed into the fifth row, each with
//   two incomes of A = 99.999.999.999,99 (60-72 and 164-176): once record r
//   is in, the row holds 2 x (r - 4) x A. 9223 x A = 922.299.999.999.907,77
//   is held, 9224 x A is not: the second income of record 4616 is refused,
//   the row keeps 9222 x A of record 4615.
TEST(VexcliDatosFiscales, UnImporteQueElProgramaNoPuedeGuardarDejaFueraSuRegistroYLoDice) {
    constexpr qint64 kA = 9999999999999;  // in cents
    const auto ur = [](const char* ref, qint64 porcentaje, const char* clave) {
        return QString(Registro(QString::fromLatin1(clave))
                           .en(9, QString::fromLatin1(ref))
                           .en(31, QStringLiteral("CALLE MAYOR 1"))
                           .en(68, QStringLiteral("TOLEDO"))
                           .importe(121, 125, porcentaje)
                           .en(129, QStringLiteral("A")));
    };
    const auto ar = [](const char* ref, qint64 renta, const char* clave) {
        return QString(Registro(QString::fromLatin1(clave))
                           .en(9, QStringLiteral("A00000001"))
                           .en(58, QString::fromLatin1(ref))
                           .importe(79, 91, renta));
    };
    QStringList inmuebles = kEmpleado;  // lines 1-4, then the property records, then "999"
    inmuebles.insert(4, ur("11111111111111111111", 1, "2UR00001"));
    inmuebles.insert(5, ur("22222222222222222222", 10000, "2UR00002"));
    inmuebles.insert(6, ar("11111111111111111111", kA, "2AR00001"));
    inmuebles.insert(7, ar("22222222222222222222", 10000, "2AR00002"));
    QStringList empleos = kEmpleado.mid(0, 2);
    for (int r = 1; r <= 4616; ++r)
        empleos << Registro(QStringLiteral("2RTA%1").arg(r, 4, 10, QLatin1Char('0')))
                       .en(9, QStringLiteral("A11111111"))
                       .en(18, QStringLiteral("PAGADOR %1").arg(r))
                       .en(58, QStringLiteral("A"))
                       .importe(60, 72, kA)
                       .importe(164, 176, kA);
    empleos << QStringLiteral("999");
    const QString desmedido = q("lleva a un importe mayor que los que el programa puede guardar: ");
    const struct {
        const char* caso;
        QStringList lineas;
        QString error;
        const char* tabla;  // where the rest is imported
        std::size_t filas;
        const char* columna;  // of the last row
        Moneda importe;
    } casos[] = {
        {"renta elevada al inmueble entero", inmuebles,
         q("Datos fiscales del declarante, línea 5: el registro UR00001 ") + desmedido +
             q("99.999.999.999,99 del registro AR00001 (posiciones 79-91) elevado al inmueble entero, del que se tiene el "
               "0,01 %; no se ha importado.\n"),
         "Capital Inmobiliario", 1, "IngresoIntegro", Moneda(100)},
        // Line 4618: the header and TI00001 stand before RTA0001.
        {"suma de los empleos desde el quinto", empleos,
         q("Datos fiscales del declarante, línea 4618: el registro RTA4616 ") + desmedido +
             q("922.299.999.999.907,77 más 99.999.999.999,99 en «Ingresos íntegros» del grupo «Retribuciones dinerarias» "
               "de la pantalla «Rendimientos del Trabajo»; no se ha importado.\n"),
         "Rendimientos Trabajo", 5, "Ingresos", Moneda::desdeRaw(9222 * kA * (Moneda::Escala / 100))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Carpeta carpeta;
        const Salida s = vexcli({QStringLiteral("datosfiscales"), carpeta.datos, QStringLiteral("NUEVO"),
                                 carpeta.fichero(QStringLiteral("NUEVO_D.VEX"), c.lineas)});
        ASSERT_EQ(s.estado, 0) << s.err.toStdString();  // -1: ended by a signal
        EXPECT_EQ(s.err, c.error);
        const auto filas = carpeta.filas("VEX25.MDB", c.tabla, QStringLiteral("NUEVO"));
        ASSERT_EQ(filas.size(), c.filas);
        EXPECT_EQ(prueba::columna(filas.back(), c.columna).value<Moneda>(), c.importe);
    }
}
