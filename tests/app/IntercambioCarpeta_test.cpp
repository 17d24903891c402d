// A taxpayer moved between two data folders through the command-line
// program: "vexcli exportar" in one, "vexcli importar" in the other. Every
// row of the code arrives as it was (a Null number as 0, a Null or empty
// text as one blank), the other folder's stale rows of the code go, its
// other codes stay, and both folders calculate the code to the same boxes
// (its rows stored as the screens store them: a Null amount would read
// apart from a 0 in the calculation's queries).
#include "datamodel/CodigosContribuyente.h"
#include "db/BaseDatos.h"
#include "maintenance/IntercambioPrueba.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "OrdenesEnProceso.h"

#include <QDate>
#include <QFileInfo>

#include <limits>
#include <tuple>

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;
using prueba::q;
using prueba::ejecutarVexcli;
using prueba::vexcli;

namespace {

using Filas = std::vector<std::map<QString, QVariant>>;

// The code's rows of a table of a data folder, without their Contador.
Filas filas(const QString& datos, const QString& tabla, const QString& codigo) {
    db::BaseDatos bd;
    bd.abrir(datos + (tabla == "Contribuyentes" ? "GEN25.MDB" : "VEX25.MDB"), db::Modo::SoloLectura);
    db::Recordset rs = db::abrirDynaset(bd, "SELECT * FROM " + db::BaseDatos::citar(tabla) + " WHERE Codigo = ? ORDER BY Contador", {codigo});
    Filas r;
    for (; !rs.eof(); rs.moverSiguiente()) {
        std::map<QString, QVariant> f;
        for (const QString& c : rs.columnas()) {
            if (c == "Contador") continue;
            const QString tipo = rs.tipoColumna(c);
            QVariant v = rs.valor(c);
            // The Null rules of the exchange file, applied to the original.
            const bool nulo = !v.isValid() || v.isNull();
            if ((tipo == "TEXT" || tipo == "MEMO") && (nulo || v.toString().isEmpty())) v = QStringLiteral(" ");
            else if (tipo == "CURRENCY" && nulo) v = importe(0);
            else if ((tipo == "SHORT" || tipo == "LONG") && nulo) v = qlonglong(0);
            f[c] = v;
        }
        r.push_back(std::move(f));
    }
    return r;
}

// The code `codigo` of the data folder `datos` exported to `fichero` by
// "vexcli exportar", as the file's bytes ("" when it could not be).
QByteArray exportado(const QString& datos, const QString& codigo, const QString& fichero) {
    if (prueba::exportarEnProceso(datos, {codigo}, fichero).estado != 0) return {};
    QFile f(fichero);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// `bytes` written over `fichero`.
bool sobrescribir(const QString& fichero, const QByteArray& bytes) {
    QFile f(fichero);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

TEST(IntercambioCarpeta, UnContribuyenteDeUnaCarpetaAOtra) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba a;
    prueba::HogarPrueba b;
    const QString codigo = "E2E";
    // A married employee of Catalonia with a spouse and a child, savings, a
    // regional deduction and the contributions row.
    a.fila("Contribuyentes", {{"Codigo", codigo}, {"Apl2", 1}, {"Apellido1", q("MUÑOZ")}, {"Apellido2", "GIL"},
                              {"Nombre", "ANA"}, {"Nif", "11111111H"}, {"FechaNacimiento", QDate(1975, 4, 3)},
                              {"ComunidadAutonoma", "09"}, {"EstadoCivil", "C-Casado"}, {"TributacionIRPF", "I-Individual"},
                              {"Notas", q("Llamar en marzo\r\nAvisar: ]:[ | \\ €")}});
    a.fila("MiembrosUF", {{"Codigo", codigo}, {"Parentesco", q("Cónyuge")}, {"Nombre", "LUIS"}, {"Nif", "22222222J"},
                          {"FechaNacimiento", QDate(1973, 1, 1)}, {"Calcular", prueba::kSi}});
    a.fila("MiembrosUF", {{"Codigo", codigo}, {"Parentesco", "Hijo/a"}, {"Nombre", "EVA"},
                          {"FechaNacimiento", QDate(2015, 6, 1)}, {"Convivencia", importe(1)}, {"Calcular", prueba::kSi}});
    a.fila("Rendimientos Trabajo", {{"Codigo", codigo}, {"Perceptor", "D-Declarante"}, {"Ingresos", importe(31234.5)},
                                    {"Retencion", importe(4000.01)}, {"SeguridadSocial", importe(1980)},
                                    {"EntidadPagadora", q("Pérez | Hijos")}, {"Calcular", prueba::kSi}});
    a.fila("Capital Mobiliario", {{"Codigo", codigo}, {"Perceptor1", "D-Declarante"}, {"IngresosIntegros", importe(500)},
                                  {"Retencion", importe(95)}, {"Calcular", prueba::kSi}});
    a.fila("Autonomicas09", {{"Codigo", codigo}, {"Perceptor1", "D-Declarante"}, {"Descripcion", "Donativo"},
                             {"DonacionLenguaCatalana", importe(150)}, {"Calcular", prueba::kSi}});
    a.fila("Cotizaciones", {{"Codigo", codigo}, {"NifDeclarante", "11111111H"}, {"ImporteDec01", importe(-0.01)}});
    // Stored as the screens store a row: its Nulls replaced (QuitarNulos),
    // dates and one text left empty on purpose.
    for (const QString& t : ListaTablasCodigo()) {
        db::BaseDatos bd;
        bd.abrir(a.datos() + (t == "Contribuyentes" ? "GEN25.MDB" : "VEX25.MDB"));
        db::Recordset rs = db::abrirDynaset(bd, "SELECT * FROM " + db::BaseDatos::citar(t) + " WHERE Codigo = ?", {codigo});
        for (; !rs.eof(); rs.moverSiguiente()) rs.enTransaccion([&] {
            rs.editar();
            QuitarNulos(rs);
            rs.actualizar();
        });
        if (t == "Contribuyentes") bd.ejecutar("UPDATE Contribuyentes SET Telefono = NULL, Email = ''");
    }
    // B already had the code, with other rows, and a code of its own.
    b.fila("Contribuyentes", {{"Codigo", codigo}, {"Apl2", 1}, {"Apellido1", "VIEJO"}});
    b.fila("Rendimientos Trabajo", {{"Codigo", codigo}, {"Ingresos", importe(1)}});
    b.fila("Ganancias Patrimoniales", {{"Codigo", codigo}});
    b.fila("Contribuyentes", {{"Codigo", "OTRO"}, {"Apl2", 1}, {"Apellido1", "DE B"}});
    b.fila("Rendimientos Trabajo", {{"Codigo", "OTRO"}, {"Ingresos", importe(2)}});
    const Filas otroAntes = filas(b.datos(), "Rendimientos Trabajo", "OTRO");

    const QString fichero = a.datos() + "E2E.VEX";
    const prueba::Ejecucion exp = ejecutarVexcli({"exportar", a.datos(), codigo, "--salida", fichero});
    ASSERT_EQ(exp.estado, 0) << exp.err.toStdString();
    EXPECT_EQ(exp.out, fichero + "\n");
    const prueba::Ejecucion imp = ejecutarVexcli({"importar", b.datos(), fichero});
    ASSERT_EQ(imp.estado, 0) << imp.err.toStdString();
    EXPECT_EQ(imp.out, b.datos() + "GEN25.MDB\n" + b.datos() + "VEX25.MDB\n");

    for (const QString& t : ListaTablasCodigo()) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(filas(b.datos(), t, codigo), filas(a.datos(), t, codigo));
    }
    EXPECT_EQ(filas(b.datos(), "Contribuyentes", codigo).at(0).at("Notas"), q("Llamar en marzo\r\nAvisar: ]:[ | \\ €"));
    EXPECT_EQ(filas(b.datos(), "Rendimientos Trabajo", "OTRO"), otroAntes);
    EXPECT_EQ(filas(b.datos(), "Contribuyentes", "OTRO").size(), 1u);

    const prueba::Ejecucion calcA = prueba::calcularEnProceso(a.datos(), {codigo});
    const prueba::Ejecucion calcB = prueba::calcularEnProceso(b.datos(), {codigo});
    ASSERT_EQ(calcA.estado, 0) << calcA.err.toStdString();
    ASSERT_EQ(calcB.estado, 0) << calcB.err.toStdString();
    EXPECT_TRUE(calcA.out.contains(codigo + "\tA_\t"));
    // Boxes 2119 to 2123 keep the Contador of each employment row, which is
    // no amount: the import gives its rows new numbers.
    auto importes = [](const QString& salida) {
        QStringList r;
        for (const QString& l : salida.split(u'\n', Qt::SkipEmptyParts))
            if (const int casilla = l.section(u'\t', 2, 2).toInt(); casilla < 2119 || casilla > 2123) r << l;
        return r;
    };
    EXPECT_EQ(importes(calcB.out).join(u'\n').toStdString(), importes(calcA.out).join(u'\n').toStdString());
    EXPECT_TRUE(calcA.out.contains(codigo + "\tA_\t2119\t1.00\n"));
    EXPECT_TRUE(calcB.out.contains(codigo + "\tA_\t2119\t3.00\n")) << "tras las dos filas que B ya tenía";
}

// The orders' answers, called in the test program (the test above starts
// the program for both).
TEST(IntercambioCarpeta, VariosCodigosYRechazos) {
    prueba::HogarPrueba a;
    for (const char* c : {"C1", "C2"}) a.fila("Contribuyentes", {{"Codigo", c}, {"Apl2", 1}});
    // With several codes the destination is a folder, made when missing.
    const QString carpeta = a.datos() + "salida/";
    prueba::Ejecucion e = prueba::exportarEnProceso(a.datos(), {"C1", "C2"}, carpeta);
    ASSERT_EQ(e.estado, 0) << e.err.toStdString();
    EXPECT_EQ(e.out, carpeta + "C1.VEX\n" + carpeta + "C2.VEX\n");
    // One code into a file of a folder that does not exist: the folder is made as well.
    const QString fichero = a.datos() + "nueva/sub/C1.VEX";
    e = prueba::exportarEnProceso(a.datos(), {"C1"}, fichero);
    ASSERT_EQ(e.estado, 0) << e.err.toStdString();
    EXPECT_EQ(e.out, fichero + "\n");
    EXPECT_TRUE(QFileInfo(fichero).isFile());
    // A folder that cannot be made (a file stands where it would go): the reason, exit 1.
    e = prueba::exportarEnProceso(a.datos(), {"C1"}, fichero + "/C1.VEX");
    EXPECT_EQ(e.estado, 1);
    EXPECT_TRUE(e.err.contains("Se ha producido un error al intentar crear el directorio:")) << e.err.toStdString();
    EXPECT_TRUE(e.err.contains(fichero + "/")) << e.err.toStdString();
    EXPECT_FALSE(e.err.contains(q("Se ha detectado algún problema"))) << e.err.toStdString();
    // A code the folder lacks, and a file of another year: exit 1 with the reason.
    e = prueba::exportarEnProceso(a.datos(), {"NADIE"}, carpeta + "N.VEX");
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.err, "No existe el código NADIE.\n");
    QFile f(carpeta + "C1.VEX");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll().replace("..VEX2025..", "..VEX2024..");
    QFile otro(carpeta + "OTRO.VEX");
    ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
    otro.write(bytes);
    otro.close();
    e = prueba::importarEnProceso(a.datos(), carpeta + "OTRO.VEX");
    EXPECT_EQ(e.estado, 1);
    EXPECT_TRUE(e.out.isEmpty());
    EXPECT_TRUE(e.err.contains("El fichero no es un fichero de intercambio de este programa y ejercicio."))
        << e.err.toStdString();
}

// C1's file is five header lines, 35 field lists and its taxpayer's row
// (line 41). Cut at the end of its 25th line (inside the field lists) it
// replaces nothing; with line 41 given twice more the taxpayer comes in
// once. Either way the reason is on standard error and the exit status 1.
TEST(IntercambioCarpeta, FicheroCortadoOFilaRepetida) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "C1"}, {"Apl2", 1}, {"Apellido1", "PRIMERO"}});
    const QString fichero = a.datos() + "C1.VEX";
    const QByteArray exportadas = exportado(a.datos(), "C1", fichero);
    ASSERT_FALSE(exportadas.isEmpty());
    const QList<QByteArray> lineas = exportadas.split('\n');
    ASSERT_EQ(lineas.size(), 42);  // 41 lines and nothing after the last line break
    {
        db::BaseDatos bd;
        bd.abrir(a.datos() + "GEN25.MDB");
        bd.ejecutar("UPDATE Contribuyentes SET Apellido1 = 'CAMBIADO'");
    }
    const struct {
        const char* que;
        QByteArray bytes;
        const char* motivo;
        const char* apellido;  // C1's first surname afterwards
    } casos[] = {
        {"cortado", lineas.mid(0, 25).join('\n') + '\n',
         "El fichero está incompleto: termina dentro de las listas de campos.", "CAMBIADO"},
        {"fila repetida", lineas.mid(0, 41).join('\n') + '\n' + lineas[40] + '\n' + lineas[40] + '\n',
         "El registro de Contribuyentes de la línea 42 repite el de la línea 41 y no se ha traspasado.", "PRIMERO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QFile g(fichero);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(c.bytes);
        g.close();
        const prueba::Ejecucion e = prueba::importarEnProceso(a.datos(), fichero);
        EXPECT_EQ(e.estado, 1);
        EXPECT_TRUE(e.err.contains(q(c.motivo))) << e.err.toStdString();
        const Filas c1 = filas(a.datos(), "Contribuyentes", "C1");
        ASSERT_EQ(c1.size(), 1u);
        EXPECT_EQ(c1[0].at("Apellido1"), QString::fromLatin1(c.apellido));
    }
}

// C1's file is five header lines, 35 field lists, its taxpayer's row (line
// 41) and its salary (line 42). Its taxpayer row naming C2, with a birth
// date that is none, or a salary whose payer has 5.000 characters (the
// screen's «Entidad» takes 40) refuses the file and neither code changes:
// a code is imported whole or not at all.
TEST(IntercambioCarpeta, FicheroQueNoEsDeUnCodigoOConTextosAnchos) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "C1"}, {"Apl2", 1}, {"Apellido1", "PRIMERO"}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "C1"}, {"EntidadPagadora", "UNO"}, {"Ingresos", importe(100)}});
    a.fila("Contribuyentes", {{"Codigo", "C2"}, {"Apl2", 1}, {"Apellido1", "SEGUNDO"}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "C2"}, {"EntidadPagadora", "DOS"}, {"Ingresos", importe(200)}});
    const QString fichero = a.datos() + "C1.VEX";
    const QByteArray bueno = exportado(a.datos(), "C1", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    const auto todo = [&a] {
        std::vector<Filas> r;
        for (const char* codigo : {"C1", "C2"})
            for (const char* t : {"Contribuyentes", "Rendimientos Trabajo"}) r.push_back(filas(a.datos(), t, codigo));
        return r;
    };
    const auto antes = todo();
    const auto escribir = [&fichero](const QByteArray& bytes) {
        QFile g(fichero);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(bytes);
    };
    const struct {
        const char* que;
        QByteArray bytes;
        const char* motivo;
    } rechazados[] = {
        {"el contribuyente de C2", prueba::conCampo(bueno, 0, "Codigo", "C2"),
         "La fila de Rendimientos Trabajo de la línea 42 es del código C1 y el fichero es del código C2."},
        {"una fecha que no es fecha", prueba::conCampo(bueno, 0, "FechaNacimiento", "31/02/1980"),
         "El registro de Contribuyentes de la línea 41 del código C1 (el declarante «PRIMERO») trae «31/02/1980» en "
         "«Fecha de nacimiento» del grupo «Identificación» de la pantalla «Entrada de Datos», que no es una fecha: no "
         "se importa nada del fichero. Corríjalo en el programa del que procede y expórtelo de nuevo."},
        {"un pagador de 5.000 caracteres", prueba::conCampo(bueno, 2, "EntidadPagadora", QString(5000, u'P')),
         "El registro de Rendimientos Trabajo de la línea 42 del código C1 (el trabajo pagado por «"
         "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP…») trae en «Entidad» del grupo «Pagador» de la pantalla "
         "«Rendimientos del Trabajo» un texto de 5000 caracteres, y ese campo admite 40: no se importa nada del "
         "fichero. Corríjalo en el programa del que procede y expórtelo de nuevo."},
    };
    for (const auto& c : rechazados) {
        SCOPED_TRACE(c.que);
        escribir(c.bytes);
        const prueba::Ejecucion e = prueba::importarEnProceso(a.datos(), fichero);
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.out, QString());
        // On standard error each line of the message alone, without the blank ones.
        EXPECT_EQ(e.err, "No se traspasa el fichero " + fichero + ":\n" + q(c.motivo) + "\n") << e.err.toStdString();
        EXPECT_EQ(todo(), antes);
    }
}

// An amount of another program's file beyond what the program holds
// (922.337.203.685.477,5807: 2^63 - 1 ten-thousandths), or a text of
// letters where an amount goes, refuses the file, named with the row, the
// field and its value (a number out of the program's range, never one that
// is no number); nothing of the code changes.
TEST(IntercambioCarpeta, UnImporteQueElProgramaNoPuedeGuardarRechazaElFichero) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "C1"}, {"Apl2", 1}, {"Apellido1", "PRIMERO"}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "C1"}, {"EntidadPagadora", "UNO"}, {"Ingresos", importe(100)}});
    const QString fichero = a.datos() + "C1.VEX";
    const QByteArray bueno = exportado(a.datos(), "C1", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    const Filas antes = filas(a.datos(), "Rendimientos Trabajo", "C1");
    const QString campo = q("«Ingresos íntegros» del grupo «Retribuciones dinerarias» de la pantalla «Rendimientos del Trabajo»");
    const struct {
        const char* valor;
        QString problema;
    } casos[] = {
        // The first whole euro beyond, either way.
        {"922337203685478", "trae en " + campo + " un importe («922337203685478») fuera del intervalo que admite el programa"},
        {"-922337203685478", "trae en " + campo + " un importe («-922337203685478») fuera del intervalo que admite el programa"},
        {"abc", "trae «abc» en " + campo + ", que no es un importe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, 2, "Ingresos", QString::fromLatin1(c.valor))));
        const prueba::Ejecucion e = prueba::importarEnProceso(a.datos(), fichero);
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err, "No se traspasa el fichero " + fichero + ":\n" +
                             q("El registro de Rendimientos Trabajo de la línea 42 del código C1 (el trabajo pagado por "
                               "«UNO») ") +
                             c.problema +
                             q(": no se importa nada del fichero. Corríjalo en el programa del que procede y expórtelo "
                               "de nuevo.\n"))
            << e.err.toStdString();
        EXPECT_EQ(filas(a.datos(), "Contribuyentes", "C1").size(), 1u);
        EXPECT_EQ(filas(a.datos(), "Rendimientos Trabajo", "C1"), antes);
    }
}

// Values no screen would have saved where an amount or a date goes, as
// another program or a damaged page may leave them: T1's fourth salary
// (of four) has «Ingresos» stored as the text "abc", T3's child a birth
// date "abc", T4's salary its income as a real number 1.5 and T5's its
// withholding as binary data. "vexcli exportar" leaves each of them out,
// naming the row and the field in the words "vexcli calcular" gives for
// the same code, and exports T2, whose values are sound (exit 1). Its file
// of T1 made again with the fourth salary's «Ingresos» "abc" is refused by
// "vexcli importar" whole, naming the row and the field: the other folder's
// T1 (its taxpayer and its one salary) stays as it was, not three of four
// salaries without the fourth's payer, withholding and social security,
// and T2's file is imported.
TEST(IntercambioCarpeta, UnCodigoConUnValorIlegibleNoSeExportaNiSeImportaAMedias) {
    prueba::HogarPrueba a;
    const auto contribuyente = [&](const char* codigo) {
        a.fila("Contribuyentes", {{"Codigo", codigo}, {"Apl2", 1}, {"Apellido1", codigo}, {"FechaNacimiento", QDate(1980, 5, 10)},
                                  {"ComunidadAutonoma", "01"}, {"TributacionIRPF", "I-Individual"}});
    };
    const auto sueldo = [&](const char* codigo, const char* pagador) {
        return a.fila("Rendimientos Trabajo", {{"Codigo", codigo}, {"Perceptor", "D-Declarante"}, {"EntidadPagadora", pagador},
                                               {"Ingresos", importe(10000)}, {"Retencion", importe(1000)},
                                               {"SeguridadSocial", importe(600)}, {"Calcular", prueba::kSi}});
    };
    contribuyente("T1");
    qint64 cuarto = 0;
    for (const char* pagador : {"UNO", "DOS", "TRES", "CUATRO"}) cuarto = sueldo("T1", pagador);
    contribuyente("T2");
    sueldo("T2", "UNO");
    contribuyente("T3");
    const qint64 hijo = a.fila("MiembrosUF", {{"Codigo", "T3"}, {"Parentesco", "Hijo/a"}, {"Nombre", "EVA"},
                                              {"Calcular", prueba::kSi}});
    contribuyente("T4");
    const qint64 decimales = sueldo("T4", "UNO");
    contribuyente("T5");
    const qint64 binario = sueldo("T5", "UNO");
    const auto guardar = [&](const QString& sql, qint64 contador) {
        db::BaseDatos bd;
        bd.abrir(a.datos() + "VEX25.MDB");
        bd.ejecutar(sql, {contador});
    };
    guardar("UPDATE \"Rendimientos Trabajo\" SET Ingresos = 'abc' WHERE Contador = ?", cuarto);
    guardar("UPDATE MiembrosUF SET FechaNacimiento = 'abc' WHERE Contador = ?", hijo);
    guardar("UPDATE \"Rendimientos Trabajo\" SET Ingresos = 1.5 WHERE Contador = ?", decimales);
    guardar("UPDATE \"Rendimientos Trabajo\" SET Retencion = X'0102' WHERE Contador = ?", binario);

    const QString salida = a.datos() + "VEX/";
    const QStringList codigos{"T1", "T2", "T3", "T4", "T5"};
    const prueba::Ejecucion x = ejecutarVexcli(QStringList{"exportar", a.datos()} + codigos + QStringList{"--salida", salida});
    EXPECT_EQ(x.estado, 1);
    EXPECT_EQ(x.out, salida + "T2.VEX\n");
    const prueba::SalidaCalculo c = a.calcular(codigos);
    const struct {
        const char* codigo;
        const char* motivo;  // as calcular gives it
    } casos[] = {
        {"T1", "En el trabajo pagado por «CUATRO», «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la "
               "pantalla «Rendimientos del Trabajo» tiene «abc», que no es un importe: escriba el importe de nuevo en "
               "esa pantalla."},
        {"T3", "En el miembro de la unidad familiar «EVA», «Fecha nacimiento» del grupo «Identificación» de la pantalla "
               "«Miembros de la Unidad Familiar» tiene «abc», que no es una fecha: escriba la fecha de nuevo en esa "
               "pantalla."},
        {"T4", "En el trabajo pagado por «UNO», «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la pantalla "
               "«Rendimientos del Trabajo» guarda el importe como un número con decimales («1.5»), que el programa no "
               "graba así: escriba el importe de nuevo en esa pantalla."},
        {"T5", "En el trabajo pagado por «UNO», «Retención» del grupo «Retribuciones dinerarias» de la pantalla "
               "«Rendimientos del Trabajo» guarda datos binarios donde va un importe: escriba el importe de nuevo en esa "
               "pantalla."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        const QString codigo = QString::fromLatin1(k.codigo);
        EXPECT_TRUE(x.err.contains("No se exporta el código " + codigo + ":\n" + q(k.motivo) + "\n")) << x.err.toStdString();
        EXPECT_TRUE(c.errores.contains(codigo + ": " + q(k.motivo) + "\n")) << c.errores.toStdString();
        EXPECT_FALSE(QFileInfo::exists(salida + codigo + ".VEX"));
    }

    // T1 sound again, its file with the fourth salary's income as letters.
    guardar("UPDATE \"Rendimientos Trabajo\" SET Ingresos = 100000000 WHERE Contador = ?", cuarto);
    const QString fichero = salida + "T1.VEX";
    const QByteArray bueno = exportado(a.datos(), "T1", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    // Lines 41 the taxpayer, 42 to 45 the salaries.
    ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, 2, "Ingresos", "abc", 45)));
    prueba::HogarPrueba b;
    b.fila("Contribuyentes", {{"Codigo", "T1"}, {"Apl2", 1}, {"Apellido1", "VIEJO"}});
    b.fila("Rendimientos Trabajo", {{"Codigo", "T1"}, {"EntidadPagadora", "ANTERIOR"}, {"Ingresos", importe(5)}});
    const Filas contribuyenteAntes = filas(b.datos(), "Contribuyentes", "T1");
    const Filas sueldosAntes = filas(b.datos(), "Rendimientos Trabajo", "T1");
    const prueba::Ejecucion i = ejecutarVexcli({"importar", b.datos(), fichero});
    EXPECT_EQ(i.estado, 1);
    EXPECT_EQ(i.out, QString());
    EXPECT_EQ(i.err, "No se traspasa el fichero " + fichero + ":\n" +
                         q("El registro de Rendimientos Trabajo de la línea 45 del código T1 (el trabajo pagado por "
                           "«CUATRO») trae «abc» en «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la "
                           "pantalla «Rendimientos del Trabajo», que no es un importe: no se importa nada del fichero. "
                           "Corríjalo en el programa del que procede y expórtelo de nuevo.\n"));
    EXPECT_EQ(filas(b.datos(), "Contribuyentes", "T1"), contribuyenteAntes);
    EXPECT_EQ(filas(b.datos(), "Rendimientos Trabajo", "T1"), sueldosAntes);
    const prueba::Ejecucion otro = ejecutarVexcli({"importar", b.datos(), salida + "T2.VEX"});
    EXPECT_EQ(otro.estado, 0) << otro.err.toStdString();
    EXPECT_EQ(filas(b.datos(), "Rendimientos Trabajo", "T2").size(), 1u);
}

// A list field the calculation reads with a value outside its list in
// another program's file (C1's savings at line 42): «Clave renta» "Q-Otra"
// or «Derechos de autor» "Si" refuses the file, named with the row, the
// field and the value, and nothing of C1 changes, where it was imported
// and the calculation then stopped at it (or, before that stop, calculated
// it as another value); the list's key alone, as the program's own new rows
// keep it ("1"), is imported.
TEST(IntercambioCarpeta, UnValorFueraDeSuListaRechazaElFichero) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "C1"}, {"Apl2", 1}, {"Apellido1", "PRIMERO"}});
    a.fila("Capital Mobiliario", {{"Codigo", "C1"}, {"Entidad", "BANCO"}, {"ClaseActivoRenta", q("1-Intereses de cuentas y depósitos")},
                                  {"Perceptor1", "D-Declarante"}, {"IngresosIntegros", importe(2000)}});
    const QString fichero = a.datos() + "C1.VEX";
    const QByteArray bueno = exportado(a.datos(), "C1", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    const Filas antes = filas(a.datos(), "Capital Mobiliario", "C1");
    const struct {
        const char* columna;
        const char* valor;
        const char* campo;  // "" imported
    } casos[] = {
        {"ClaseActivoRenta", "Q-Otra", "«Clave renta» del grupo «Clasificación del activo»"},
        {"DerechosAutor", "Si", "«Derechos de autor» del grupo «Ingresos Íntegros»"},
        // A key its list has, with words of another value: 9 is «Rentas
        // exentas (base ahorro)»; a holder its list of D, C, 1 and 2 lacks.
        {"ClaseActivoRenta", "9-Dividendos", "«Clave renta» del grupo «Clasificación del activo»"},
        {"Perceptor1", "3-Hijo", "«1r.Titular» del grupo «Titularidad»"},
        {"ClaseActivoRenta", "1", ""},
        {"ClaseActivoRenta", "9-Rentas exentas (base ahorro)", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, 4, c.columna, q(c.valor))));
        const prueba::Ejecucion e = prueba::importarEnProceso(a.datos(), fichero);
        if (!*c.campo) {
            EXPECT_EQ(e.estado, 0) << e.err.toStdString();
            EXPECT_EQ(filas(a.datos(), "Capital Mobiliario", "C1").at(0).at(c.columna), q(c.valor));
            continue;
        }
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err, "No se traspasa el fichero " + fichero + ":\n" +
                             q("El registro de Capital Mobiliario de la línea 42 del código C1 (el capital mobiliario de "
                               "la entidad «BANCO») trae «%1» en %2 de la pantalla «Rendimientos del Capital Mobiliario», "
                               "que no es ninguno de los valores de su lista: no se importa nada del fichero. Corríjalo "
                               "en el programa del que procede y expórtelo de nuevo.\n")
                                 .arg(q(c.valor), q(c.campo)))
            << e.err.toStdString();
        EXPECT_EQ(filas(a.datos(), "Capital Mobiliario", "C1"), antes);
    }
}

// What "vexcli importar" would refuse, "vexcli exportar" does not write: a
// value its list does not have («Estado civil» "Z-Nadie", a capital row's
// «1r.Titular» "3-Hijo", which the import refuses naming the row, the field
// and the value) or a text wider than its column (a modules activity's
// «Descripción» of 95 characters where the column takes 50, as the modules
// screen wrote the description of epigraph 644.1), named with the row and the
// field, leaves its code out (exit 1); the sound code is exported. Before,
// each was written with exit 0 and its import then refused the whole code.
TEST(IntercambioCarpeta, LoQueLaImportacionRechazariaNoSeExporta) {
    prueba::HogarPrueba a;
    const auto contribuyente = [&](const char* codigo, const char* estadoCivil) {
        a.fila("Contribuyentes", {{"Codigo", codigo}, {"Apl2", 1}, {"Apellido1", codigo}, {"Nombre", "ANA"},
                                  {"EstadoCivil", estadoCivil}, {"TributacionIRPF", "I-Individual"}});
    };
    contribuyente("E1", "Z-Nadie");
    contribuyente("E2", "S-Soltero");
    a.fila("Capital Mobiliario", {{"Codigo", "E2"}, {"Entidad", "BANCO"}, {"Perceptor1", "3-Hijo"},
                                  {"ClaseActivoRenta", q("1-Intereses de cuentas y depósitos")},
                                  {"IngresosIntegros", importe(2000)}});
    contribuyente("E3", "S-Soltero");
    const QString pan = q("Comercio al por menor de pan, pastelería, confitería y similares y de leche y productos "
                          "lácteos");
    ASSERT_EQ(pan.size(), 95);
    a.fila("Actividades Estimacion Objetiva", {{"Codigo", "E3"}, {"Epigrafe", "6441"}, {"Perceptor", "D-Declarante"},
                                               {"DescripcionActividad", pan}});
    contribuyente("E4", "S-Soltero");
    const QString salida = a.datos() + "VEX/";
    const prueba::Ejecucion x =
        ejecutarVexcli({"exportar", a.datos(), "E1", "E2", "E3", "E4", "--salida", salida});
    EXPECT_EQ(x.estado, 1);
    EXPECT_EQ(x.out, salida + "E4.VEX\n");
    const QString rechaza = q(": el programa que importara el fichero lo rechazaría entero. Corríjalo en esa pantalla y "
                              "exporte de nuevo el código.");
    const struct {
        const char* codigo;
        QString motivo;
    } casos[] = {
        {"E1", q("El registro de Contribuyentes del código E1 (el declarante «ANA E1») trae «Z-Nadie» en «Estado civil» "
                 "del grupo «Situación personal y familiar» de la pantalla «Entrada de Datos», que no es ninguno de los "
                 "valores de su lista") + rechaza},
        {"E2", q("El registro de Capital Mobiliario del código E2 (el capital mobiliario de la entidad «BANCO») trae "
                 "«3-Hijo» en «1r.Titular» del grupo «Titularidad» de la pantalla «Rendimientos del Capital "
                 "Mobiliario», que no es ninguno de los valores de su lista") + rechaza},
        {"E3", q("El registro de Actividades Estimacion Objetiva del código E3 (la actividad «Comercio al por menor de "
                 "pan, pastelería…») trae en «Descripción» del grupo «Actividad» de la pantalla «Módulos "
                 "Empresariales» un texto de 95 caracteres, y ese campo admite 50") + rechaza},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_TRUE(x.err.contains("No se exporta el código " + q(k.codigo) + ":\n" + k.motivo + "\n")) << x.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(salida + q(k.codigo) + ".VEX"));
    }
}

// A row held by «1-Hijo» where no member files under it («Presentar renta»
// «Hijo 1») is refused where the other values outside their list are, when
// "vexcli calcular" would stop at it (it cannot know whether the joint
// return is to count it, arts. 58 and 82 LIRPF): E1 has no child who could
// hold it, E2 a son of 20 without the court measure, who is none of the
// family unit. `exportar` leaves both out naming the row and the field, and
// `importar` refuses the file of E1 with it. E3's daughter of 10 is of the
// unit, whose joint return the calculation lets count the row: exported and
// imported, as E4's son who files his own return.
TEST(IntercambioCarpeta, UnTitularHijoQueElCalculoNoAdmiteSeRechaza) {
    prueba::HogarPrueba a;
    const auto codigo = [&](const char* c, const char* hijo, const char* nacimiento, const char* imprime) {
        a.fila("Contribuyentes", {{"Codigo", c}, {"Apl2", 1}, {"Apellido1", c}, {"Nombre", "ANA"},
                                  {"EstadoCivil", "S-Soltero"}, {"TributacionIRPF", "I-Individual"}});
        if (hijo)
            a.fila("MiembrosUF", {{"Codigo", c}, {"Parentesco", "Hijo/a"}, {"Nombre", hijo}, {"Apellido1", c},
                                  {"FechaNacimiento", nacimiento}, {"Perceptor", "."}, {"ImprimeRenta", imprime},
                                  {"Calcular", "Sí"}});
        a.fila("Capital Mobiliario", {{"Codigo", c}, {"Entidad", "BANCO"}, {"Perceptor1", "1-Hijo"},
                                      {"ClaseActivoRenta", q("1-Intereses de cuentas y depósitos")},
                                      {"IngresosIntegros", importe(2000)}});
    };
    codigo("E1", nullptr, nullptr, nullptr);
    codigo("E2", "LEO", "2004-03-01", ".");
    codigo("E3", "EVA", "2014-03-01", ".");
    codigo("E4", "LUIS", "2008-03-01", "1-Hijo");
    const QString salida = a.datos() + "VEX/";
    const prueba::Ejecucion x =
        ejecutarVexcli({"exportar", a.datos(), "E1", "E2", "E3", "E4", "--salida", salida});
    EXPECT_EQ(x.estado, 1);
    EXPECT_EQ(x.out, salida + "E3.VEX\n" + salida + "E4.VEX\n");
    const QString fila = q("El registro de Capital Mobiliario del código %1 (el capital mobiliario de la entidad "
                           "«BANCO») trae «1-Hijo» en «1r.Titular» del grupo «Titularidad» de la pantalla «Rendimientos "
                           "del Capital Mobiliario», pero ningún miembro de la unidad familiar tiene «Hijo 1» en "
                           "«Presentar renta» de la pantalla «Miembros de la Unidad Familiar»");
    const QString sinHijo = q(" ni hay un hijo sin declaración propia de quien pueda ser, y sin él no se sabe de quién es");
    const QString rechaza = q(": el programa que importara el fichero lo rechazaría entero. Corríjalo en esa pantalla y "
                              "exporte de nuevo el código.");
    EXPECT_TRUE(x.err.contains("No se exporta el código E1:\n" + fila.arg("E1") + sinHijo + rechaza + "\n"))
        << x.err.toStdString();
    EXPECT_TRUE(x.err.contains("No se exporta el código E2:\n" + fila.arg("E2") +
                               q(", y un hijo de quien puede ser no forma parte de ella, así que no se sabe si la "
                                 "declaración conjunta ha de contarla") +
                               rechaza + "\n"))
        << x.err.toStdString();

    // A file of C1, without members, whose capital row another program gave
    // «1-Hijo»: the import refuses it whole, and C1 keeps its row.
    prueba::HogarPrueba b;
    b.fila("Contribuyentes", {{"Codigo", "C1"}, {"Apl2", 1}, {"Apellido1", "PRIMERO"}});
    b.fila("Capital Mobiliario", {{"Codigo", "C1"}, {"Entidad", "BANCO"}, {"Perceptor1", "D-Declarante"},
                                  {"ClaseActivoRenta", q("1-Intereses de cuentas y depósitos")},
                                  {"IngresosIntegros", importe(2000)}});
    const QString fichero = b.datos() + "C1.VEX";
    const QByteArray bueno = exportado(b.datos(), "C1", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    const Filas antes = filas(b.datos(), "Capital Mobiliario", "C1");
    ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, 4, "Perceptor1", q("1-Hijo"))));
    const prueba::Ejecucion e = prueba::importarEnProceso(b.datos(), fichero);
    EXPECT_EQ(e.estado, 1);
    EXPECT_EQ(e.err, "No se traspasa el fichero " + fichero + ":\n" +
                         q("El registro de Capital Mobiliario de la línea 42 del código C1 (el capital mobiliario de "
                           "la entidad «BANCO») trae «1-Hijo» en «1r.Titular» del grupo «Titularidad» de la pantalla "
                           "«Rendimientos del Capital Mobiliario», pero ningún miembro de la unidad familiar tiene "
                           "«Hijo 1» en «Presentar renta» de la pantalla «Miembros de la Unidad Familiar»") +
                         sinHijo +
                         q(": no se importa nada del fichero. Corríjalo en el programa del que procede y expórtelo de "
                           "nuevo.\n"));
    EXPECT_EQ(filas(b.datos(), "Capital Mobiliario", "C1"), antes);
}

// A row of another code whose own number (Contador) is beyond what the
// program takes (922.337.203.685.477), as another program or a damaged page
// may leave it, puts the rows an import adds after it beyond it too: the
// file is refused in the words "vexcli calcular" gives for such a row, with
// its code and the backup that mends it, and nothing of C1 changes. With
// 9.223.372.036.854.775.807, the largest number at all, "importar" printed
// the error report («Rutina TablaAscMdb() Nº Error 13 ... database or disk
// is full»); with 922.337.203.685.477, the largest a box holds, it imported
// C1's salary as row 922.337.203.685.478, which "calcular" then refused. A
// row of number 1.000 lets the file in.
TEST(IntercambioCarpeta, UnaFilaDeOtroCodigoFueraDelIntervaloNoDejaImportar) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "C1"}, {"Apl2", 1}, {"Apellido1", "PRIMERO"}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "C1"}, {"EntidadPagadora", "ACME SA"}, {"Perceptor", "D-Declarante"},
                                    {"Ingresos", importe(30000)}});
    const QString fichero = a.datos() + "C1.VEX";
    ASSERT_FALSE(exportado(a.datos(), "C1", fichero).isEmpty());
    const QString fuera = q(": no se importa nada del fichero. Recupere la copia de seguridad semanal de la carpeta "
                            "'Seguridad' de su directorio de datos.\n");
    const QString otra = q("El trabajo pagado por «OTRA SA» del código B2 de la pantalla «Rendimientos del Trabajo» "
                           "tiene como número interno de fila («Contador») ");
    const struct {
        qint64 contador;
        QString motivo;  // "" imported
    } casos[] = {
        {std::numeric_limits<qint64>::max(),
         otra + q("9.223.372.036.854.775.807, mayor que el que admite el programa (922.337.203.685.477), como puede "
                  "dejarlo otro programa o una página dañada de la base de datos, y que ninguna pantalla cambia, y tras "
                  "ella las filas del fichero tendrían números aún mayores") + fuera},
        {922337203685477,
         otra + q("922.337.203.685.477, y tras ella la fila que el fichero trae a esa pantalla pasaría del mayor que "
                  "admite el programa (922.337.203.685.477)") + fuera},
        {1000, {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.contador);
        prueba::HogarPrueba b;
        b.fila("Contribuyentes", {{"Codigo", "B2"}, {"Apl2", 1}});
        b.fila("Rendimientos Trabajo", {{"Codigo", "B2"}, {"EntidadPagadora", "OTRA SA"}, {"Ingresos", importe(5)}});
        {
            db::BaseDatos bd;
            bd.abrir(b.datos() + "VEX25.MDB");
            bd.ejecutar("UPDATE \"Rendimientos Trabajo\" SET Contador = ?", {k.contador});
        }
        const prueba::Ejecucion e = ejecutarVexcli({"importar", b.datos(), fichero});
        if (k.motivo.isEmpty()) {
            EXPECT_EQ(e.estado, 0) << e.err.toStdString();
            EXPECT_EQ(filas(b.datos(), "Rendimientos Trabajo", "C1").size(), 1u);
            continue;
        }
        EXPECT_EQ(e.estado, 1);
        EXPECT_EQ(e.err.toStdString(), ("No se traspasa el fichero " + fichero + ":\n" + k.motivo).toStdString());
        EXPECT_TRUE(filas(b.datos(), "Contribuyentes", "C1").empty());
        EXPECT_TRUE(filas(b.datos(), "Rendimientos Trabajo", "C1").empty());
    }
}

// Another program's exchange file can put blanks before a holder, a person
// or a kind (" D-Declarante"). "vexcli importar" stores each as its pick list
// stores it, and every other text as written (a payer's name with a blank
// first, a child's blank NIF). The married couple then files jointly with
// the declarant's 30000 of employment in the joint return's own column (box
// 1, earner 1 in box 45) as in the declarant's own return: a row of the
// declarant is in every return the declarant has.
TEST(IntercambioCarpeta, TitularConBlancosDelanteSeGuardaSinEllos) {
    ASSERT_TRUE(QFileInfo(vexcli()).isExecutable()) << "falta " << vexcli().toStdString();
    prueba::HogarPrueba a;
    prueba::HogarPrueba b;
    a.fila("Contribuyentes", {{"Codigo", "J1"}, {"Apl2", 1}, {"Nif", "11111111H"}, {"FechaNacimiento", QDate(1980, 5, 10)},
                              {"ComunidadAutonoma", "07"}, {"EstadoCivil", "C-Casado"}, {"TributacionIRPF", "C-Conjunta"}});
    a.fila("MiembrosUF", {{"Codigo", "J1"}, {"Parentesco", q("Cónyuge")}, {"Nif", "22222222J"},
                          {"FechaNacimiento", QDate(1982, 3, 3)}, {"RentasAnuales", importe(0)}, {"Perceptor", "."},
                          {"ImprimeRenta", "."}, {"Calcular", prueba::kSi}});
    a.fila("MiembrosUF", {{"Codigo", "J1"}, {"Parentesco", "Hijo/a"}, {"Nombre", "EVA"}, {"FechaNacimiento", QDate(2015, 6, 1)},
                          {"RentasAnuales", importe(0)}, {"Perceptor", "."}, {"ImprimeRenta", "."}, {"Calcular", prueba::kSi}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "J1"}, {"Perceptor", "D-Declarante"}, {"EntidadPagadora", q("Pérez")},
                                    {"Ingresos", importe(30000)}, {"Calcular", prueba::kSi}});
    const QString fichero = a.datos() + "J1.VEX";
    QByteArray bytes = exportado(a.datos(), "J1", fichero);
    ASSERT_FALSE(bytes.isEmpty());
    bytes = prueba::conCampo(bytes, 0, "TributacionIRPF", " C-Conjunta");
    bytes = prueba::conCampo(bytes, 1, "Perceptor", "  .");
    bytes = prueba::conCampo(bytes, 2, "Perceptor", " D-Declarante");
    bytes = prueba::conCampo(bytes, 2, "EntidadPagadora", q(" Pérez"));
    ASSERT_TRUE(sobrescribir(fichero, bytes));

    const prueba::Ejecucion imp = ejecutarVexcli({"importar", b.datos(), fichero});
    ASSERT_EQ(imp.estado, 0) << imp.err.toStdString();
    EXPECT_EQ(filas(b.datos(), "Contribuyentes", "J1").at(0).at("TributacionIRPF"), "C-Conjunta");
    const Filas miembros = filas(b.datos(), "MiembrosUF", "J1");
    ASSERT_EQ(miembros.size(), 2u);
    for (const auto& m : miembros) EXPECT_EQ(m.at("Perceptor"), ".");
    EXPECT_EQ(miembros[1].at("Nif"), " ");
    const Filas trabajo = filas(b.datos(), "Rendimientos Trabajo", "J1");
    ASSERT_EQ(trabajo.size(), 1u);
    EXPECT_EQ(trabajo[0].at("Perceptor"), "D-Declarante");
    EXPECT_EQ(trabajo[0].at("EntidadPagadora"), q(" Pérez"));

    const prueba::SalidaCalculo s = b.calcular({"J1"});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla("J1", "A_", 1), "30000.00");
    EXPECT_EQ(s.casilla("J1", "__", 1), "30000.00");
    EXPECT_EQ(s.casilla("J1", "__", 45), "1.00");
}

// «Tributación renta» of another program's exchange file outside its list
// would be read as none chosen and lose the joint return. A value that is
// one of the list's in other letter case is stored as the list spells it,
// and the couple is calculated (joint, the declarant's 30000 is in the joint
// return too, box 1); any other value, or the list's label in the stored
// value's place,
// refuses the file, named with the code, the field and the value (the
// taxpayer's row is line 41: five header lines and 35 field lists before
// it), and nothing of the code is stored.
TEST(IntercambioCarpeta, TributacionFueraDeSuListaSeRechazaOSeEscribeComoLaLista) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "J1"}, {"Apl2", 1}, {"Nif", "11111111H"}, {"FechaNacimiento", QDate(1980, 5, 10)},
                              {"ComunidadAutonoma", "07"}, {"EstadoCivil", "C-Casado"}, {"TributacionIRPF", "C-Conjunta"}});
    a.fila("MiembrosUF", {{"Codigo", "J1"}, {"Parentesco", q("Cónyuge")}, {"Nif", "22222222J"},
                          {"FechaNacimiento", QDate(1982, 3, 3)}, {"RentasAnuales", importe(0)}, {"Perceptor", "."},
                          {"ImprimeRenta", "."}, {"Calcular", prueba::kSi}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "J1"}, {"Perceptor", "D-Declarante"}, {"Ingresos", importe(30000)},
                                    {"Calcular", prueba::kSi}});
    const QString fichero = a.datos() + "J1.VEX";
    const QByteArray bueno = exportado(a.datos(), "J1", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    const struct {
        const char* tributacion;  // in the file
        const char* guardada;     // "" the file is refused
    } casos[] = {
        {"c-conjunta", "C-Conjunta"},
        {" c-CONJUNTA", "C-Conjunta"},
        {"i-individual", "I-Individual"},
        {"X-Otra", ""},
        {"Conjunta", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tributacion);
        prueba::HogarPrueba b;
        ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, 0, "TributacionIRPF", q(c.tributacion))));
        const prueba::Ejecucion imp = prueba::importarEnProceso(b.datos(), fichero);
        if (!*c.guardada) {
            EXPECT_EQ(imp.estado, 1);
            EXPECT_EQ(imp.out, QString());
            EXPECT_EQ(imp.err, "No se traspasa el fichero " + fichero + ":\n" + q("El código J1 tiene «") +
                                   q(c.tributacion) +
                                   q("» en «Tributación renta» de la pantalla «Entrada de Datos» (línea 41), que no es "
                                     "ninguna de sus tributaciones («C-Conjunta», «I-Individual» o en blanco): no se "
                                     "importa nada del fichero. Elija la tributación en el programa del que procede y "
                                     "expórtelo de nuevo.\n"))
                << imp.err.toStdString();
            for (const char* t : {"Contribuyentes", "MiembrosUF", "Rendimientos Trabajo"})
                EXPECT_TRUE(filas(b.datos(), t, "J1").empty()) << t;
            continue;
        }
        ASSERT_EQ(imp.estado, 0) << imp.err.toStdString();
        EXPECT_EQ(filas(b.datos(), "Contribuyentes", "J1").at(0).at("TributacionIRPF"), q(c.guardada));
        const prueba::SalidaCalculo s = b.calcular({"J1"});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        if (*c.guardada == 'C') {
            EXPECT_EQ(s.casilla("J1", "__", 1), "30000.00");
        }
        EXPECT_EQ(s.casilla("J1", "A_", 1), "30000.00");
    }
}

// Premises let without reduction whose interest (4000) and repairs (1000)
// exceed their income (3000), written outside the screen by another program
// with applied and left columns of its own (500 applied of nothing pending,
// no excess). The income takes 3000 of the expenses (box 2374: interest
// first, 3000 of the 4000); the other 2000 are carried to the next four
// years (art. 23.1.a LIRPF): box 2375, and the row's PendienteEjercicio that
// the next carry-over reads. Nothing pending is applied (box 2371), the net
// income is 3000 - 3000 = 0. So in the folder where the row was written and
// in the one that imports it.
TEST(IntercambioCarpeta, ElExcesoDeGastosDeUnInmuebleSeArrastraSinPasarPorSuPantalla) {
    prueba::HogarPrueba a;
    prueba::HogarPrueba b;
    a.fila("Contribuyentes", {{"Codigo", "R1"}, {"Apl2", 1}, {"FechaNacimiento", QDate(1980, 5, 10)},
                              {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"}});
    a.fila("Capital Inmobiliario", {{"Codigo", "R1"}, {"TipoInmueble", q("LA-Local / Vivienda arrendada sin reducción")},
                                    {"Perceptor1", "D-Declarante"}, {"Perceptor2", "."}, {"Titular", "P-Propietario"},
                                    {"Calcular", prueba::kSi}, {"IngresoIntegro", importe(3000)},
                                    {"Intereses", importe(4000)}, {"GastosReparacion", importe(1000)},
                                    {"Aplicado2019", importe(500)}, {"PendienteEjercicio", importe(0)}});
    const QString fichero = a.datos() + "R1.VEX";
    ASSERT_EQ(prueba::exportarEnProceso(a.datos(), {"R1"}, fichero).estado, 0);
    const prueba::Ejecucion imp = prueba::importarEnProceso(b.datos(), fichero);
    ASSERT_EQ(imp.estado, 0) << imp.err.toStdString();
    const Filas inmuebles = filas(b.datos(), "Capital Inmobiliario", "R1");
    ASSERT_EQ(inmuebles.size(), 1u);
    EXPECT_EQ(inmuebles[0].at("PendienteEjercicio"), importe(2000));
    EXPECT_EQ(inmuebles[0].at("Aplicado2019"), importe(0));

    for (prueba::HogarPrueba* h : {&a, &b}) {
        const prueba::SalidaCalculo s = h->calcular({"R1"});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        const struct {
            int casilla;
            const char* importe;  // "" none
        } casos[] = {{2369, "3000.00"}, {2371, ""}, {2372, "4000.00"}, {2373, "1000.00"},
                     {2374, "3000.00"}, {2375, "2000.00"}, {2414, ""}, {8, ""}};
        for (const auto& c : casos) EXPECT_EQ(s.casilla("R1", "A_", c.casilla), c.importe) << c.casilla;
    }
}

// The excesses of contributions to social welfare schemes still to reduce
// and the employer's contributions of a salary are never below 0: their
// screens refuse it and the calculation stops the code. Another program's
// file that carries one below 0 is refused whole, naming the row (the
// salary is line 42, the pending excesses of 2022 and 2023 lines 43 and 44:
// five header lines and 35 field lists before the taxpayer's row, line 41),
// its year and the field as its screen shows it, and B keeps its own rows
// of the code. The file as written (5000 of a disabled person's scheme
// pending from 2022, 300 of the personal scheme from 2023) is imported and
// calculated.
TEST(IntercambioCarpeta, UnImporteNegativoDeLosPlanesDePensionesRechazaElCodigo) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "P1"}, {"Apl2", 1}, {"Nif", "11111111H"}, {"FechaNacimiento", QDate(1980, 5, 10)},
                              {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"}});
    a.fila("Rendimientos Trabajo", {{"Codigo", "P1"}, {"Perceptor", "D-Declarante"}, {"Ingresos", importe(30000)},
                                    {"Calcular", prueba::kSi}});
    for (const auto& [ejercicio, columna, cantidad] :
         {std::tuple{2022, "PlanPensionMinusvalidos", 5000}, std::tuple{2023, "PlanPension", 300}})
        a.fila("Importes Pendientes", {{"Codigo", "P1"}, {"Descripcion", "EXCESOS"}, {"Perceptor1", "D-Declarante"},
                                       {"Ejercicio", importe(ejercicio)}, {columna, importe(cantidad)},
                                       {"Calcular", prueba::kSi}});
    const QString fichero = a.datos() + "P1.VEX";
    const QByteArray bueno = exportado(a.datos(), "P1", fichero);
    ASSERT_FALSE(bueno.isEmpty());

    prueba::HogarPrueba b;
    b.fila("Contribuyentes", {{"Codigo", "P1"}, {"Apl2", 1}, {"Apellido1", "VIEJO"}});
    b.fila("Rendimientos Trabajo", {{"Codigo", "P1"}, {"Ingresos", importe(1)}});
    const auto deB = [&b] {
        std::vector<Filas> r;
        for (const char* t : {"Contribuyentes", "Rendimientos Trabajo", "Importes Pendientes"})
            r.push_back(filas(b.datos(), t, "P1"));
        return r;
    };
    const auto antes = deB();
    const QString masImportes = q("del grupo «Otros importes a compensar» de la pantalla «Datos adicionales de importes "
                                  "a compensar» de «Importes a Compensar de Ejercicios Anteriores»");
    const struct {
        const char* caso;
        int tabla, linea;
        const char* campo;
        const char* valor;  // as the file writes it
        QString motivo;     // before " no admite: ..."
    } casos[] = {
        {"exceso de un discapacitado de 2022", 13, 43, "PlanPensionMinusvalidos", "-5000",
         q("El registro de Importes Pendientes de la línea 43 del código P1 trae para el ejercicio 2022 un importe "
           "negativo (-5.000,00), que «Planes pensión minusválido» ") + masImportes},
        // The amount as it was written, its four decimals too.
        {"exceso de los parientes de 2023", 13, 44, "PlanPensionParientes", "-0,0001",
         q("El registro de Importes Pendientes de la línea 44 del código P1 trae para el ejercicio 2023 un importe "
           "negativo (-0,0001), que «Planes pensión a favor de parientes» ") + masImportes},
        {"exceso de la mutualidad de deportistas de 2023", 13, 44, "PlanPensionDeportistas", "-1000",
         q("El registro de Importes Pendientes de la línea 44 del código P1 trae para el ejercicio 2023 un importe "
           "negativo (-1.000,00), que «Planes pensión deportistas» ") + masImportes},
        {"exceso del plan personal de 2023", 13, 44, "PlanPension", "-300",
         q("El registro de Importes Pendientes de la línea 44 del código P1 trae para el ejercicio 2023 un importe "
           "negativo (-300,00), que «Exceso plan de pensión personal» del grupo «Excesos de aportaciones a sistemas de "
           "previsión social» de la pantalla «Importes a Compensar de Ejercicios Anteriores»")},
        // A salary has no year.
        {"contribución de la empresa", 2, 42, "PlanesPensionEmpresarial", "-100",
         q("El registro de Rendimientos Trabajo de la línea 42 del código P1 trae un importe negativo (-100,00), que "
           "«Valor» del grupo «Contribuciones empresariales a planes de pensión» de la pantalla «Rendimientos del "
           "Trabajo»")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, c.tabla, q(c.campo), q(c.valor), c.linea)));
        const prueba::Ejecucion imp = prueba::importarEnProceso(b.datos(), fichero);
        EXPECT_EQ(imp.estado, 1);
        EXPECT_EQ(imp.out, QString());
        EXPECT_EQ(imp.err, "No se traspasa el fichero " + fichero + ":\n" + c.motivo +
                               q(" no admite: no se importa nada del fichero. Corríjalo en el programa del que procede "
                                 "y expórtelo de nuevo.\n"))
            << imp.err.toStdString();
        EXPECT_EQ(deB(), antes);
    }

    ASSERT_TRUE(sobrescribir(fichero, bueno));
    const prueba::Ejecucion imp = prueba::importarEnProceso(b.datos(), fichero);
    ASSERT_EQ(imp.estado, 0) << imp.err.toStdString();
    const Filas pendientes = filas(b.datos(), "Importes Pendientes", "P1");
    ASSERT_EQ(pendientes.size(), 2u);
    EXPECT_EQ(pendientes[0].at("PlanPensionMinusvalidos"), importe(5000));
    EXPECT_EQ(pendientes[1].at("PlanPension"), importe(300));
    EXPECT_EQ(b.calcular({"P1"}).estado, 0);
}

// A property whose kind is none of the table of kinds ("ov-otros inmuebles"
// in lower case, a code "XX", an empty kind), which the calculation stops
// at, and a count of shares below 0, which the modelo 714 file writes
// unsigned into «Nº Valores», refuse the file whole, naming the row's line
// and the field as its screen shows it; nothing of the code is replaced.
TEST(IntercambioCarpeta, UnTipoDeInmuebleFueraDeSuListaOUnNumeroDeTitulosNegativoRechazanElCodigo) {
    prueba::HogarPrueba a;
    a.fila("Contribuyentes", {{"Codigo", "K2"}, {"Apl2", 1}, {"Nif", "11111111H"}, {"FechaNacimiento", QDate(1980, 5, 10)},
                              {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"}});
    a.fila("Capital Inmobiliario", {{"Codigo", "K2"}, {"TipoInmueble", "OV-Otros inmuebles"}, {"Domicilio", "MAYOR 1"},
                                    {"Perceptor1", "D-Declarante"}, {"Perceptor2", "."}, {"Titular", "P-Propietario"},
                                    {"ValorCatastral", importe(50000)}, {"Calcular", prueba::kSi}});
    a.fila("Capital Mobiliario", {{"Codigo", "K2"}, {"Entidad", "BANCO SOL"}, {"Perceptor1", "D-Declarante"},
                                  {"Perceptor2", "."}, {"NumeroTitulos", importe(3)}, {"Calcular", prueba::kSi}});
    const QString fichero = a.datos() + "K2.VEX";
    const QByteArray bueno = exportado(a.datos(), "K2", fichero);
    ASSERT_FALSE(bueno.isEmpty());
    const struct {
        int tabla;
        const char* campo;
        const char* valor;   // as the file writes it
        const char* motivo;  // part of the refusal
    } casos[] = {
        {3, "TipoInmueble", "ov-otros inmuebles",
         "trae «ov-otros inmuebles» en «Tipo de inmueble» del grupo «Inmueble» de la pantalla «Rendimientos del Capital "
         "Inmobiliario», que no es ninguno de los tipos de inmueble de su lista: no se importa nada del fichero."},
        {3, "TipoInmueble", "XX-Otra cosa", "trae «XX-Otra cosa» en «Tipo de inmueble»"},
        {3, "TipoInmueble", "", "trae un tipo vacío en «Tipo de inmueble»"},
        {4, "NumeroTitulos", "-3", "trae un importe negativo (-3,00), que «Nº títulos»"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.valor);
        prueba::HogarPrueba b;
        ASSERT_TRUE(sobrescribir(fichero, prueba::conCampo(bueno, k.tabla, q(k.campo), q(k.valor))));
        const prueba::Ejecucion imp = prueba::importarEnProceso(b.datos(), fichero);
        EXPECT_EQ(imp.estado, 1);
        EXPECT_EQ(imp.out, QString());
        EXPECT_TRUE(imp.err.contains(q("El registro de %1 de la línea ")
                                         .arg(k.tabla == 3 ? q("Capital Inmobiliario") : q("Capital Mobiliario"))) &&
                    imp.err.contains(q(k.motivo)))
            << imp.err.toStdString();
        for (const char* t : {"Contribuyentes", "Capital Inmobiliario", "Capital Mobiliario"})
            EXPECT_TRUE(filas(b.datos(), t, "K2").empty()) << t;
    }
}
