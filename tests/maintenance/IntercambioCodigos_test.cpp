// Exchange files written from one pair of databases and read into another:
// what a file holds, the round trip of every kind of value, which code a
// file replaces, the files refused whole and the rows left out, a failure
// half-way, and the questions and stops of a run.
#include "maintenance/IntercambioCodigos.h"

#include "BasesPrueba.h"
#include "IntercambioPrueba.h"
#include "base/Textos.h"
#include "datamodel/CodigosContribuyente.h"
#include "maintenance/FicheroIntercambio.h"
#include "support/MensajesGuionizados.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vex;
using prueba::importe;

namespace {

const QString kCodigo = QStringLiteral("MG1");

class IntercambioCodigos : public ::testing::Test {
protected:
    void SetUp() override {
        a.crear(carpeta, "A");
        b.crear(carpeta, "B");
        ficheros = carpeta.ruta("VEX") + u'/';
        QDir().mkpath(ficheros);
        exportar.espacioLibre = &prueba::espacioDeSobra;
        importar.espacioLibre = &prueba::espacioDeSobra;
        importar.hoy = QDate(2025, 5, 20);
    }
    // The taxpayer MG1 in A, with a row in most kinds of table and of value.
    void taxpayerEnA() {
        a.fila("Contribuyentes", {{"Codigo", kCodigo}, {"Apellido1", "MUÑOZ"}, {"Apellido2", "GIL"}, {"Nombre", "ANA"},
                                  {"Apl2", 1}, {"FechaNacimiento", QDate(1980, 5, 10)}, {"Telefono", QVariant()},
                                  {"Notas", "primera\r\nsegunda ]:[ tercera"}, {"Discapacidad", QVariant()}});
        a.fila("MiembrosUF", {{"Codigo", kCodigo}, {"Parentesco", "Cónyuge"}, {"Nombre", "LUIS"}, {"Apellido1", ""}});
        a.fila("Rendimientos Trabajo", {{"Codigo", kCodigo}, {"Perceptor", "D-Declarante"}, {"Ingresos", importe(1234.5)},
                                        {"EntidadPagadora", "Pérez | Hijos, 5 €"}, {"Calcular", "Sí"}});
        a.fila("Rendimientos Trabajo", {{"Codigo", kCodigo}, {"Perceptor", "C-Cónyuge"}, {"Retencion", importe(0.01)}});
        // A movable capital's income may be a loss: its negative travels as it is.
        a.fila("Capital Mobiliario", {{"Codigo", kCodigo}, {"Entidad", "Caja"}, {"AñoNacimiento", importe(1950)},
                                      {"IngresosIntegros", importe(-0.01)}});
        a.fila("Autonomicas09", {{"Codigo", kCodigo}, {"Descripcion", "Alquiler"}, {"AlquilerCatalunya", importe(300)}});
        a.fila("Cotizaciones", {{"Codigo", kCodigo}, {"NifDeclarante", "11111111H"}, {"ImporteDec01", importe(99.99)}});
        // Another code of A stays where it is.
        a.fila("Contribuyentes", {{"Codigo", "OTRO"}, {"Apl2", 1}});
        a.fila("Rendimientos Trabajo", {{"Codigo", "OTRO"}, {"Ingresos", importe(1)}});
    }
    // What B held before: stale rows of MG1 in three tables and another code.
    void anterioresEnB() {
        b.fila("Contribuyentes", {{"Codigo", kCodigo}, {"Apellido1", "VIEJO"}, {"Apl2", 1}});
        for (int i = 0; i < 2; ++i) b.fila("Rendimientos Trabajo", {{"Codigo", kCodigo}, {"Ingresos", importe(5)}});
        b.fila("Autonomicas09", {{"Codigo", kCodigo}, {"Descripcion", "vieja"}});
        b.fila("Cotizaciones", {{"Codigo", kCodigo}, {"NifDeclarante", "22222222J"}});
        b.fila("Contribuyentes", {{"Codigo", "B2"}, {"Apl2", 1}});
        b.fila("Capital Mobiliario", {{"Codigo", "B2"}, {"Entidad", "de B2"}});
    }
    QString exportarDeA(const QString& nombre = {}) {
        const ResultadoIntercambio r = TraspasoMdbAsc(a.bases(), {kCodigo}, ficheros, exportar);
        EXPECT_TRUE(r.completo);
        const QString ruta = ficheros + kCodigo + ".VEX";
        if (nombre.isEmpty()) return ruta;
        QFile::rename(ruta, ficheros + nombre);
        return ficheros + nombre;
    }
    QByteArray leerExportado() {
        exportarDeA();
        return carpeta.leer("VEX/MG1.VEX");
    }
    // Every table's rows of a code, for comparing before and after.
    std::map<QString, std::vector<prueba::FilaLeida>> todo(prueba::DatosCodigos& d, const QString& codigo) {
        std::map<QString, std::vector<prueba::FilaLeida>> r;
        for (const QString& t : ListaTablasCodigo()) r[t] = d.filas(t, codigo);
        return r;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    prueba::DatosCodigos a, b;
    QString ficheros;
    OpcionesExportacion exportar;
    OpcionesImportacion importar;
};

// The file's lines after the header, substitution undone.
QStringList lineasClaras(const QByteArray& bytes) {
    QStringList r;
    const QList<QByteArray> lineas = bytes.split('\n');
    for (int i = 5; i < lineas.size(); ++i)
        if (!lineas[i].isEmpty()) r << AnsiATexto(intercambio::DesencriptarASC(lineas[i].chopped(1)));
    return r;
}

// A value of A as it comes back: a Null number 0, Null or empty text one blank.
QVariant comoVuelve(const QVariant& v, const QString& tipo) {
    if (tipo == "TEXT" || tipo == "MEMO")
        return !v.isValid() || v.isNull() || v.toString().isEmpty() ? QVariant(QStringLiteral(" ")) : v;
    if (v.isValid() && !v.isNull()) return v;
    if (tipo == "CURRENCY") return QVariant::fromValue(Moneda(0));
    if (tipo == "SHORT" || tipo == "LONG" || tipo == "BYTE") return QVariant(qlonglong(0));
    return v;  // a date stays empty
}

// The same file with the code of every row changed to `codigo`.
QByteArray conCodigo(const QByteArray& bytes, const QString& codigo) {
    intercambio::Contenido c;
    QString error;
    if (!intercambio::LeerContenido(bytes, &c, &error)) return {};
    QList<QByteArray> lineas = bytes.split('\n');
    for (const intercambio::Fila& f : c.filas) {
        QStringList valores = f.valores;
        for (std::size_t k = 0; k < c.campos[f.tabla].size(); ++k)
            if (c.campos[f.tabla][k].nombre == "Codigo") valores[k] = codigo;
        lineas[f.linea - 1] = intercambio::LineaFila(f.tabla, valores).chopped(1);
    }
    return lineas.join('\n');
}

// "El registro de <tabla> de la línea <linea> del código MG1<fila>
// <problema>: no se importa nada del fichero. ..."
QString rechazoFila(const char* tabla, int linea, const QString& fila, const QString& problema) {
    return QString("El registro de %1 de la línea %2 del código MG1%3 %4: no se importa nada del fichero. Corríjalo en "
                   "el programa del que procede y expórtelo de nuevo.")
        .arg(QString::fromUtf8(tabla))
        .arg(linea)
        .arg(fila, problema);
}

// The number of fields of table `tabla` in the file.
int camposDe(const QByteArray& bytes, int tabla) {
    intercambio::Contenido c;
    QString error;
    return intercambio::LeerContenido(bytes, &c, &error) ? static_cast<int>(c.campos[tabla].size()) : -1;
}

// The same file with a value more on line `linea` (from 1).
QByteArray conValorDeMas(const QByteArray& bytes, int linea) {
    intercambio::Contenido c;
    QString error;
    if (!intercambio::LeerContenido(bytes, &c, &error)) return {};
    QList<QByteArray> lineas = bytes.split('\n');
    for (const intercambio::Fila& f : c.filas)
        if (f.linea == linea)
            lineas[linea - 1] = intercambio::LineaFila(f.tabla, f.valores + QStringList{QStringLiteral("de más")}).chopped(1);
    return lineas.join('\n');
}

}  // namespace

TEST_F(IntercambioCodigos, FicheroDeUnCodigo) {
    a.fila("Contribuyentes", {{"Codigo", kCodigo}, {"Apellido1", "MUÑOZ"}, {"Apellido2", "GIL"}, {"Nombre", "ANA"}, {"Apl2", 1}});
    a.fila("Rendimientos Trabajo", {{"Codigo", kCodigo}, {"Ingresos", importe(10)}});
    // A table the database lacks travels as its name alone.
    a.aplicacion.ejecutar("DROP TABLE Autonomicas20");
    exportar.mensajeFinal = true;
    const ResultadoIntercambio r = TraspasoMdbAsc(a.bases(), {" MG1 "}, ficheros, exportar);
    ASSERT_EQ(r.escritos, QStringList{ficheros + "MG1.VEX"});
    const QByteArray bytes = carpeta.leer("VEX/MG1.VEX");
    EXPECT_TRUE(bytes.startsWith("[Control]\r\nIdentificador=..VEX2025..\r\nNombre=MU\xD1OZ GIL ANA\r\nIncidencia=\r\n35\r\n"));
    // 5 header lines, 35 field lists even with rows in one table, 2 rows.
    EXPECT_EQ(bytes.count("\r\n"), 5 + 35 + 2);
    const QStringList claras = lineasClaras(bytes);
    EXPECT_TRUE(claras[0].startsWith(QString::fromUtf8("00-A·Codigo|N·Contador|A·Apellido1|A·Apellido2|A·Nombre")));
    EXPECT_EQ(claras[33], "33-AUTONOMICAS20");
    EXPECT_TRUE(claras[34].startsWith("34-A·Codigo|N·Contador|A·NifDeclarante"));
    EXPECT_TRUE(claras[35].startsWith("00-MG1|1|MUÑOZ|GIL|ANA|"));
    EXPECT_TRUE(claras[36].startsWith("02-MG1|1| |"));
    // Taxpayer data: the file is its owner's alone.
    EXPECT_EQ(QFileInfo(ficheros + "MG1.VEX").permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "El proceso ha finalizado correctamente.");
    EXPECT_EQ(msg.mostrados[0].titulo, "Exportación");
}

TEST_F(IntercambioCodigos, IdaYVueltaEntreInstalaciones) {
    taxpayerEnA();
    anterioresEnB();
    const auto otroEnB = todo(b, "B2");
    const QString fichero = exportarDeA();
    ResultadoIntercambio r;
    ImportarFicheroIntercambio(b.bases(), fichero, importar, &r);
    EXPECT_TRUE(r.completo);
    EXPECT_EQ(r.escritos, QStringList{kCodigo});
    EXPECT_TRUE(msg.mostrados.empty());
    for (const QString& t : ListaTablasCodigo()) {
        SCOPED_TRACE(t.toStdString());
        const auto antes = a.filas(t, kCodigo);
        const auto despues = b.filas(t, kCodigo);
        ASSERT_EQ(antes.size(), despues.size()) << "las filas viejas de B se van";
        db::Recordset tipos = db::abrirDynaset(a.de(t), "SELECT * FROM " + db::BaseDatos::citar(t) + " WHERE 0");
        for (std::size_t i = 0; i < antes.size(); ++i)
            for (const auto& [columna, valor] : antes[i]) {
                if (columna == "Contador") continue;
                EXPECT_EQ(despues[i].at(columna), comoVuelve(valor, tipos.tipoColumna(columna))) << columna.toStdString();
            }
    }
    // The values the Null rules do not touch, one by one.
    const auto c = b.filas("Contribuyentes", kCodigo).at(0);
    EXPECT_EQ(c.at("Notas"), "primera\r\nsegunda ]:[ tercera");
    EXPECT_EQ(c.at("Telefono"), " ");
    EXPECT_EQ(c.at("Discapacidad"), importe(0));
    EXPECT_EQ(c.at("FechaNacimiento"), QDate(1980, 5, 10));
    EXPECT_FALSE(c.at("FechaValidezNIF").isValid());
    const auto rt = b.filas("Rendimientos Trabajo", kCodigo);
    EXPECT_EQ(rt.at(0).at("EntidadPagadora"), "Pérez | Hijos, 5 €");
    EXPECT_EQ(rt.at(0).at("Ingresos"), importe(1234.5));
    EXPECT_EQ(rt.at(1).at("Retencion"), importe(0.01));
    EXPECT_EQ(b.filas("Capital Mobiliario", kCodigo).at(0).at("IngresosIntegros"), importe(-0.01));
    // New numbers, in file order: after the stale rows B had.
    EXPECT_GT(rt.at(0).at("Contador").toLongLong(), 2);
    EXPECT_LT(rt.at(0).at("Contador").toLongLong(), rt.at(1).at("Contador").toLongLong());
    EXPECT_EQ(todo(b, "B2"), otroEnB);
    EXPECT_EQ(b.cuenta("Rendimientos Trabajo", "OTRO"), 0);
}

TEST_F(IntercambioCodigos, ElCodigoEsElQueLlevaElFichero) {
    taxpayerEnA();
    anterioresEnB();
    // B's "OTRO" must survive a file of MG1 named OTRO.VEX.
    b.fila("Contribuyentes", {{"Codigo", "OTRO"}, {"Apellido1", "DE B"}, {"Apl2", 1}});
    exportarDeA("OTRO.VEX");
    ResultadoIntercambio r = TraspasoAscMdb(b.bases(), {"OTRO"}, ficheros, importar);
    EXPECT_EQ(r.escritos, QStringList{kCodigo});
    EXPECT_EQ(b.filas("Contribuyentes", "OTRO").at(0).at("Apellido1"), "DE B");
    EXPECT_EQ(b.filas("Contribuyentes", kCodigo).at(0).at("Apellido1"), "MUÑOZ");
    // A file found only as ".txt" is read like a ".VEX" one.
    QFile::rename(ficheros + "OTRO.VEX", ficheros + "MG1.txt");
    b.general.ejecutar("UPDATE Contribuyentes SET Apellido1 = 'CAMBIADO' WHERE Codigo = 'MG1'");
    r = TraspasoAscMdb(b.bases(), {"MG1"}, ficheros, importar);
    EXPECT_EQ(r.escritos, QStringList{kCodigo});
    EXPECT_EQ(b.filas("Contribuyentes", kCodigo).at(0).at("Apellido1"), "MUÑOZ");
    // No file of that code: the message, and the run goes on.
    importar.mensajeFinal = true;
    msg.mostrados.clear();
    r = TraspasoAscMdb(b.bases(), {"NADA", "MG1"}, ficheros, importar);
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.escritos, QStringList{kCodigo});
    ASSERT_EQ(msg.mostrados.size(), 2u);
    EXPECT_EQ(msg.mostrados[0].texto, "No existe el código NADA\n\nAnote este código y al final del proceso verifique si "
                                      "existe en la siguiente partición: " + ficheros);
    EXPECT_EQ(msg.mostrados[1].titulo, "Importación");
}

// Lines 41 to 47 of MG1's file are its rows: 41 the taxpayer, 42 the
// family member, 43 and 44 the two salaries, 45 to 47 one row each of
// tables 04, 22 and 34. A file that is not whole, or not one code's with
// one readable taxpayer row, changes no code: neither MG1 nor B2, which B
// has.
// The end of an import says how many files came in and how many were
// refused, and never that all went well when one was refused: the only
// file refused, one of two refused, or none.
TEST_F(IntercambioCodigos, ElMensajeFinalCuentaLosFicheros) {
    taxpayerEnA();
    exportarDeA();
    carpeta.escribir("VEX/VIEJO.VEX", QByteArray(carpeta.leer("VEX/MG1.VEX")).replace("..VEX2025..", "..VEX2024.."));
    importar.mensajeFinal = true;
    const struct {
        QStringList codigos;
        const char* final;
    } casos[] = {
        {{"VIEJO"}, "El proceso ha finalizado sin importar todos los ficheros.\n\nFicheros importados: 0.\n"
                    "Ficheros rechazados: 1."},
        {{"MG1", "VIEJO"}, "El proceso ha finalizado sin importar todos los ficheros.\n\nFicheros importados: 1.\n"
                           "Ficheros rechazados: 1."},
        {{"MG1"}, "El proceso ha finalizado correctamente.\n\nFicheros importados: 1.\nFicheros rechazados: 0."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.final);
        msg.mostrados.clear();
        TraspasoAscMdb(b.bases(), c.codigos, ficheros, importar);
        ASSERT_FALSE(msg.mostrados.empty());
        EXPECT_EQ(msg.mostrados.back().texto, QString::fromUtf8(c.final));
        EXPECT_EQ(msg.mostrados.back().titulo, "Importación");
    }
}

TEST_F(IntercambioCodigos, FicheroRechazadoNoTocaElCodigo) {
    using prueba::conCampo;
    taxpayerEnA();
    anterioresEnB();
    const QByteArray bueno = leerExportado();
    const QList<QByteArray> lineas = bueno.split('\n');
    struct Caso { const char* que; QByteArray bytes; QString motivo; };
    const Caso casos[] = {
        {"termina en las listas de campos", QList<QByteArray>(lineas.begin(), lineas.begin() + 5 + 20).join('\n') + '\n',
         "El fichero está incompleto: termina dentro de las listas de campos."},
        {"de otro año", QByteArray(bueno).replace("..VEX2025..", "..VEX2024.."),
         "El fichero no es un fichero de intercambio de este programa y ejercicio."},
        {"cortado en una fila", bueno.chopped(10), "El fichero está incompleto: su última línea está cortada."},
        {"cortado entre los saltos de su última línea", bueno.chopped(1),
         "El fichero está incompleto: su última línea está cortada."},
        {"del código \"..\"", conCodigo(bueno, ".."), "El código no puede estar formado sólo por puntos."},
        // Every row names the file's one code, that of its taxpayer row.
        {"los sueldos de otro código", conCampo(bueno, 2, "Codigo", "ZZ"),
         "La fila de Rendimientos Trabajo de la línea 43 es del código ZZ y el fichero es del código MG1."},
        {"el contribuyente de otro código que B tiene", conCampo(bueno, 0, "Codigo", "B2"),
         "La fila de MiembrosUF de la línea 42 es del código MG1 y el fichero es del código B2."},
        {"un sueldo sin código", conCampo(bueno, 2, "Codigo", "", 44),
         "La fila de Rendimientos Trabajo de la línea 44 no tiene código; el fichero es del código MG1."},
        // The taxpayer row is there, once, and readable.
        {"sin contribuyente", QByteArray(bueno).replace(lineas[40] + '\n', ""),
         "El fichero no contiene los datos del contribuyente."},
        {"dos contribuyentes", bueno + conCampo(bueno, 0, "Contador", "2").split('\n')[40] + '\n',
         "El fichero tiene más de una fila de datos del contribuyente (líneas 41 y 48)."},
        // A row that cannot be read, the taxpayer's or any other: the code
        // comes whole or not at all, named with its line, as its screen
        // names it and with the field (lines 41 the taxpayer, 42 the
        // spouse, 43 and 44 the salaries, 45 the savings).
        {"fecha de nacimiento que no es fecha", conCampo(bueno, 0, "FechaNacimiento", "31/02/1980"),
         rechazoFila("Contribuyentes", 41, " (el declarante «ANA MUÑOZ GIL»)",
                     "trae «31/02/1980» en «Fecha de nacimiento» del grupo «Identificación» de la pantalla «Entrada de "
                     "Datos», que no es una fecha")},
        {"discapacidad que no es número", conCampo(bueno, 0, "Discapacidad", "x"),
         rechazoFila("Contribuyentes", 41, " (el declarante «ANA MUÑOZ GIL»)",
                     "trae «x» en «Grado de minusvalía» del grupo «Situación personal y familiar» de la pantalla "
                     "«Entrada de Datos», que no es un grado de discapacidad")},
        // The taxpayer screen's «Nombre» takes 15 characters; the row is
        // named by the first 40.
        {"nombre más ancho que su campo", conCampo(bueno, 0, "Nombre", QString(300, u'N')),
         rechazoFila("Contribuyentes", 41, " (el declarante «" + QString(40, u'N') + "… MUÑOZ GIL»)",
                     "trae en «Nombre» del grupo «Identificación» de la pantalla «Entrada de Datos» un texto de 300 "
                     "caracteres, y ese campo admite 15")},
        {"la fecha de nacimiento del cónyuge que no es fecha", conCampo(bueno, 1, "FechaNacimiento", "31/02/2024"),
         rechazoFila("MiembrosUF", 42, " (el miembro de la unidad familiar «LUIS»)",
                     "trae «31/02/2024» en «Fecha nacimiento» del grupo «Identificación» de la pantalla «Miembros de la "
                     "Unidad Familiar», que no es una fecha")},
        {"los ingresos del segundo sueldo que son letras", conCampo(bueno, 2, "Ingresos", "abc", 44),
         rechazoFila("Rendimientos Trabajo", 44, " (el trabajo sin entidad pagadora)",
                     "trae «abc» en «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la pantalla "
                     "«Rendimientos del Trabajo», que no es un importe")},
        // «Entidad» takes 40 characters.
        {"un pagador más ancho que su campo", conCampo(bueno, 2, "EntidadPagadora", QString(41, u'E'), 43),
         rechazoFila("Rendimientos Trabajo", 43, " (el trabajo pagado por «" + QString(40, u'E') + "…»)",
                     "trae en «Entidad» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» un "
                     "texto de 41 caracteres, y ese campo admite 40")},
        // A "|" of its own gives the savings a value too many.
        {"un valor de más", conValorDeMas(bueno, 45),
         rechazoFila("Capital Mobiliario", 45, "",
                     QString("tiene %1 valores y su lista de campos %2 (un «|» dentro de un texto, o una línea que se ha "
                             "roto)")
                         .arg(camposDe(bueno, 4) + 1)
                         .arg(camposDe(bueno, 4)))},
    };
    const auto antes = todo(b, kCodigo);
    const auto otroEnB = todo(b, "B2");
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        msg.mostrados.clear();
        const QString ruta = carpeta.escribir("VEX/MG1.VEX", k.bytes);
        ResultadoIntercambio r;
        ImportarFicheroIntercambio(b.bases(), ruta, importar, &r);
        EXPECT_FALSE(r.completo);
        EXPECT_TRUE(r.escritos.isEmpty());
        EXPECT_EQ(r.rechazados, 1);
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto, "No se traspasa el fichero " + ruta + ":\n\n" + k.motivo) << msg.mostrados[0].texto.toStdString();
        EXPECT_EQ(todo(b, kCodigo), antes);
        EXPECT_EQ(todo(b, "B2"), otroEnB);
        EXPECT_EQ(b.cuenta("Contribuyentes", ".."), 0);
    }
}

// Another program's MG1 carries a pension excess of 2021 below 0 (the
// dependency insurance's, -250), which its screen refuses and the
// calculation stops at: its file is refused, named with the row (line 46:
// the taxpayer 41, the member 42, the salaries 43 and 44, the savings 45),
// the year and the field, and B keeps its own MG1; the run goes on and OTRO
// comes in.
TEST_F(IntercambioCodigos, UnExcesoDePensionesNegativoRechazaSuCodigoYSigueConElSiguiente) {
    taxpayerEnA();
    a.fila("Importes Pendientes", {{"Codigo", kCodigo}, {"Perceptor1", "D-Declarante"}, {"Ejercicio", importe(2021)},
                                   {"PlanPensionDependencia", importe(250)}});
    anterioresEnB();
    ASSERT_TRUE(TraspasoMdbAsc(a.bases(), {kCodigo, "OTRO"}, ficheros, exportar).completo);
    // This program exports no such amount: another program's file.
    const int pendientes = static_cast<int>(ListaTablasCodigo().indexOf("Importes Pendientes"));
    carpeta.escribir("VEX/MG1.VEX",
                     prueba::conCampo(carpeta.leer("VEX/MG1.VEX"), pendientes, "PlanPensionDependencia", "-250"));
    const auto antes = todo(b, kCodigo);
    importar.mensajeFinal = true;
    const ResultadoIntercambio r = TraspasoAscMdb(b.bases(), {kCodigo, "OTRO"}, ficheros, importar);
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.escritos, QStringList{"OTRO"});
    EXPECT_EQ(r.rechazados, 1);
    EXPECT_EQ(todo(b, kCodigo), antes);
    EXPECT_EQ(b.cuenta("Rendimientos Trabajo", "OTRO"), 1);
    ASSERT_EQ(msg.mostrados.size(), 2u);
    EXPECT_EQ(msg.mostrados[0].texto,
              "No se traspasa el fichero " + ficheros + "MG1.VEX:\n\nEl registro de Importes Pendientes de la línea 46 "
              "del código MG1 trae para el ejercicio 2021 un importe negativo (-250,00), que «Plan pensión "
              "(Dependencia)» del grupo «Excesos de aportaciones a sistemas de previsión social» de la pantalla "
              "«Importes a Compensar de Ejercicios Anteriores» no admite: no se importa nada del fichero. Corríjalo en "
              "el programa del que procede y expórtelo de nuevo.");
    EXPECT_EQ(msg.mostrados[1].texto, "El proceso ha finalizado sin importar todos los ficheros.\n\nFicheros "
                                      "importados: 1.\nFicheros rechazados: 1.");
}

// Another program's MG1 carries the taxpayer's advance of the disabled
// spouse's deduction at -5 (ABONO5 of the document, which takes it from 0
// only), or her spouse LUIS carries his advance at -1: the file is refused
// naming the row's line (the taxpayer 41, the spouse 42) and the field as
// the sub-screen that edits it shows it, the spouse's in the spouse's own,
// and B keeps its own MG1.
TEST_F(IntercambioCodigos, UnAnticipoNegativoDeLaFamiliaRechazaSuCodigo) {
    const QString deConyuge = QStringLiteral(
        "«Importe anticipado» del grupo «Deducción por cónyuge no separado legalmente con discapacidad» de la pantalla "
        "«Datos adicionales para el grado de minusvalía del Cónyuge» de ");
    const struct {
        const char* tabla;
        const char* columna;
        double importe;
        QString motivo;  // what the message says after the file's name
    } casos[] = {
        {"Contribuyentes", "ImporteAnticipadoDiscapa", -5,
         "El registro de Contribuyentes de la línea 41 del código MG1 trae un importe negativo (-5,00), que " + deConyuge +
             "«Entrada de Datos» no admite"},
        {"MiembrosUF", "ImporteAnticipado", -1,
         "El registro de MiembrosUF de la línea 42 del código MG1 trae un importe negativo (-1,00), que " + deConyuge +
             "«Miembros de la Unidad Familiar» no admite"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.columna);
        prueba::CarpetaPrueba otra;
        a.crear(otra, "A");
        b.crear(otra, "B");
        taxpayerEnA();
        anterioresEnB();
        ASSERT_TRUE(TraspasoMdbAsc(a.bases(), {kCodigo}, ficheros, exportar).completo);
        // This program exports no such amount: another program's file.
        carpeta.escribir("VEX/MG1.VEX",
                         prueba::conCampo(carpeta.leer("VEX/MG1.VEX"),
                                          static_cast<int>(ListaTablasCodigo().indexOf(QString::fromLatin1(k.tabla))),
                                          QString::fromLatin1(k.columna), QString::number(k.importe)));
        const auto antes = todo(b, kCodigo);
        msg.mostrados.clear();
        const ResultadoIntercambio r = TraspasoAscMdb(b.bases(), {kCodigo}, ficheros, importar);
        EXPECT_FALSE(r.completo);
        EXPECT_EQ(r.rechazados, 1);
        EXPECT_EQ(todo(b, kCodigo), antes);
        ASSERT_FALSE(msg.mostrados.empty());
        EXPECT_EQ(msg.mostrados[0].texto.toStdString(),
                  ("No se traspasa el fichero " + ficheros + "MG1.VEX:\n\n" + k.motivo +
                   ": no se importa nada del fichero. Corríjalo en el programa del que procede y expórtelo de nuevo.")
                      .toStdString());
    }
}

// Lines 41 to 47 of MG1's file are its rows: 41 the taxpayer, 42 the family
// member, 43 and 44 the two salaries, 45 to 47 one row each of tables 04,
// 22 and 34. After them: line 43 twice more, and the member again with
// another Contador. Each salary comes in once and the member twice; the
// two rows given again are left out and named with their line in the
// incidence report, which is opened for reading.
TEST_F(IntercambioCodigos, FilasRepetidas) {
    taxpayerEnA();
    anterioresEnB();
    QByteArray bytes = leerExportado();
    intercambio::Contenido c;
    QString error;
    ASSERT_TRUE(intercambio::LeerContenido(bytes, &c, &error));
    ASSERT_EQ(c.filas.size(), 7u);
    ASSERT_EQ(c.filas[2].linea, 43);
    bytes += intercambio::LineaFila(2, c.filas[2].valores);
    bytes += intercambio::LineaFila(2, c.filas[2].valores);
    QStringList miembro = c.filas[1].valores;
    for (std::size_t k = 0; k < c.campos[1].size(); ++k)
        if (c.campos[1][k].nombre == "Contador") miembro[k] = "99";
    bytes += intercambio::LineaFila(1, miembro);
    const QString ruta = carpeta.escribir("VEX/MG1.VEX", bytes);
    ResultadoIntercambio r;
    ImportarFicheroIntercambio(b.bases(), ruta, importar, &r);
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(r.escritos, QStringList{kCodigo});
    EXPECT_EQ(r.rechazados, 0);
    EXPECT_EQ(b.cuenta("Rendimientos Trabajo", kCodigo), 2);
    EXPECT_EQ(b.cuenta("MiembrosUF", kCodigo), 2);
    const QStringList motivos{"El registro de Rendimientos Trabajo de la línea 48 repite el de la línea 43 y no se ha traspasado.",
                              "El registro de Rendimientos Trabajo de la línea 49 repite el de la línea 43 y no se ha traspasado."};
    EXPECT_EQ(r.filasRechazadas, motivos);
    ASSERT_EQ(r.informes.size(), 1);
    EXPECT_EQ(msg.abiertos, r.informes);
    EXPECT_EQ(QFileInfo(r.informes[0]).fileName(), "MG1_Informe.Txt");
    QFile f(r.informes[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString informe = QString::fromUtf8(f.readAll());
    const QString raya(61, u'=');
    EXPECT_TRUE(informe.startsWith(raya + "\r\n \r\n   INFORME DE INCIDENCIAS EN EL FICHERO:\r\n \r\n   " + ruta +
                                   "\r\n \r\n   Fecha: 20-05-2025\r\n \r\n" + raya + "\r\n"));
    for (const QString& m : motivos) EXPECT_TRUE(informe.contains(m)) << m.toStdString();
}

// A file that names a stored code in another case replaces that code's rows
// and keeps the code as Contribuyentes spells it, in every table, so that
// the code stays one spelling; a code not yet stored keeps the file's.
TEST_F(IntercambioCodigos, ElCodigoGuardadoConservaSuEscritura) {
    taxpayerEnA();
    anterioresEnB();
    const QByteArray exportado = leerExportado();
    const struct {
        const char* enFichero;
        const char* guardado;  // the code's spelling in B after the import
    } casos[] = {{"mg1", "MG1"}, {"Mg1", "MG1"}, {"nuevo", "nuevo"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.enFichero);
        ResultadoIntercambio r;
        ImportarFicheroIntercambio(b.bases(), carpeta.escribir("VEX/OTRA.VEX", conCodigo(exportado, caso.enFichero)),
                                   importar, &r);
        EXPECT_TRUE(r.completo);
        EXPECT_EQ(r.escritos, QStringList{caso.guardado});
        for (const QString& t : ListaTablasCodigo()) {
            // The file's rows of each table (taxpayerEnA), and no other.
            const auto filas = b.filas(t, caso.guardado);
            EXPECT_EQ(filas.size(), a.filas(t, kCodigo).size()) << t.toStdString();
            for (const auto& f : filas) EXPECT_EQ(f.at("Codigo").toString().toStdString(), caso.guardado) << t.toStdString();
        }
    }
    EXPECT_EQ(b.general.valorEscalar("SELECT COUNT(*) FROM Contribuyentes").toInt(), 3) << "MG1, B2 and nuevo";
}

TEST_F(IntercambioCodigos, MenosTablasBorraSoloEnLasPrimeras) {
    taxpayerEnA();
    anterioresEnB();
    // The same file with T = 20: field lists 00 to 19 and their rows only.
    const QList<QByteArray> lineas = leerExportado().split('\n');
    QByteArray corto = intercambio::EscribirCabecera("MUÑOZ GIL ANA", {}, 20);
    for (int i = 5; i < 25; ++i) corto += lineas[i] + '\n';
    for (int i = 40; i < lineas.size(); ++i)
        if (!lineas[i].isEmpty() && intercambio::DesencriptarASC(lineas[i].left(2)).toInt() < 20) corto += lineas[i] + '\n';
    ResultadoIntercambio r;
    ImportarFicheroIntercambio(b.bases(), carpeta.escribir("VEX/MG1.VEX", corto), importar, &r);
    EXPECT_EQ(r.escritos, QStringList{kCodigo});
    EXPECT_EQ(b.filas("Rendimientos Trabajo", kCodigo).at(0).at("Ingresos"), importe(1234.5));  // table 02 replaced
    EXPECT_EQ(b.filas("Autonomicas09", kCodigo).at(0).at("Descripcion"), "vieja");             // table 22 kept
    EXPECT_EQ(b.filas("Cotizaciones", kCodigo).at(0).at("NifDeclarante"), "22222222J");         // table 34 kept
}

TEST_F(IntercambioCodigos, FalloAMitadDejaElCodigoComoEstaba) {
    taxpayerEnA();
    anterioresEnB();
    const QString fichero = exportarDeA();
    const auto antes = todo(b, kCodigo);
    // Adding to a table after several others fails.
    b.aplicacion.ejecutar("CREATE TRIGGER falla BEFORE INSERT ON \"Autonomicas09\" BEGIN SELECT RAISE(ABORT, 'roto'); END");
    ResultadoIntercambio r;
    ImportarFicheroIntercambio(b.bases(), fichero, importar, &r);
    EXPECT_FALSE(r.completo);
    EXPECT_TRUE(r.escritos.isEmpty());
    ASSERT_EQ(msg.informes.size(), 1u);
    EXPECT_EQ(todo(b, kCodigo), antes);
}

TEST_F(IntercambioCodigos, PreguntaSiElCodigoYaExiste) {
    taxpayerEnA();
    anterioresEnB();
    exportarDeA();
    importar.avisarSiExiste = true;
    importar.mensajeFinal = true;
    const auto antes = todo(b, kCodigo);
    struct Caso { Respuesta respuesta; bool importa; bool cancelado; };
    for (const Caso& k : {Caso{Respuesta::No, false, false}, Caso{Respuesta::Cancelar, false, true}, Caso{Respuesta::Si, true, false}}) {
        msg.mostrados.clear();
        msg.respuestas = {k.respuesta};
        const ResultadoIntercambio r = TraspasoAscMdb(b.bases(), {kCodigo}, ficheros, importar);
        EXPECT_EQ(r.cancelado, k.cancelado);
        ASSERT_GE(msg.mostrados.size(), 1u);
        EXPECT_TRUE(msg.mostrados[0].texto.startsWith("Ya existe el código MG1 en la unidad destino.\n\nPulsar:\n\n"));
        EXPECT_EQ(msg.mostrados[0].titulo, "Traspasar Códigos");
        EXPECT_EQ(msg.mostrados[0].botones, Botones::SiNoCancelar);
        // Cancel ends the run without the final message.
        EXPECT_EQ(msg.mostrados.size(), k.cancelado ? 1u : 2u);
        EXPECT_EQ(todo(b, kCodigo) == antes, !k.importa);
    }
}

TEST_F(IntercambioCodigos, ExportacionPreguntasEspacioYNombres) {
    taxpayerEnA();
    a.fila("Contribuyentes", {{"Codigo", "A/B"}, {"Apl2", 1}});
    exportar.preguntarSiExiste = true;
    exportar.mensajeFinal = true;
    carpeta.escribir("VEX/MG1.VEX", "viejo");
    // "No" keeps the old file and goes on; a code that cannot name a file is refused.
    msg.respuestas = {Respuesta::No};
    ResultadoIntercambio r = TraspasoMdbAsc(a.bases(), {kCodigo, "A/B", "OTRO"}, ficheros, exportar);
    EXPECT_EQ(r.escritos, QStringList{ficheros + "OTRO.VEX"});
    EXPECT_FALSE(r.completo);
    EXPECT_EQ(carpeta.leer("VEX/MG1.VEX"), "viejo");
    EXPECT_EQ(msg.mostrados.at(1).texto,
              "No se puede exportar el código A/B:\n\nEl código no puede contener los caracteres \"/\" ni \"\\\".");
    // Cancel writes no further file and shows no final message.
    QFile::remove(ficheros + "OTRO.VEX");
    msg.mostrados.clear();
    msg.respuestas = {Respuesta::Cancelar};
    r = TraspasoMdbAsc(a.bases(), {kCodigo, "OTRO"}, ficheros, exportar);
    EXPECT_TRUE(r.cancelado);
    EXPECT_FALSE(QFileInfo::exists(ficheros + "OTRO.VEX"));
    EXPECT_EQ(msg.mostrados.size(), 1u);
    // 150000 free bytes are not enough: the run stops, the final message still shows.
    msg.mostrados.clear();
    exportar.espacioLibre = [](const QString&) { return qint64(150000); };
    r = TraspasoMdbAsc(a.bases(), {"OTRO"}, ficheros, exportar);
    EXPECT_TRUE(r.escritos.isEmpty());
    ASSERT_EQ(msg.mostrados.size(), 2u);
    EXPECT_EQ(msg.mostrados[0].texto, "No hay suficiente espacio libre en la unidad '" + ficheros +
                                          "' para continuar el traspaso de códigos.\n\nEl espacio libre en el disco es "
                                          "sólo de 150.000 bytes.");
    EXPECT_EQ(msg.mostrados[1].titulo, "Exportación");
}
