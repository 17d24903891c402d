// The layout files of the presentation files: sections by page, the 18
// columns of a line, the modelo 714's own adjustments, and the files that
// cannot be used (missing, or with a line that is not a layout line), which
// leave no layout to write from.
#include "filing/DisenoImpreso.h"

#include "base/Textos.h"
#include "support/CarpetaPrueba.h"

#include <gtest/gtest.h>

using namespace vex;

namespace vex::presentacion {

namespace {

// A layout file as the program folder holds it: Windows-1252, CR LF.
QString escribirDiseno(const prueba::CarpetaPrueba& carpeta, const QString& texto) {
    QString crlf = texto;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return carpeta.escribir(QStringLiteral("2025/100_Mat"), TextoAAnsi(crlf));
}

// Column 4's letter as the kind the writers ask (the letters the formatters
// document, FormatearCampo.h); the blanks of the text file around it do not
// count, and any other letter, or none, is one kind.
TEST(DisenoImpreso, LetraDeFormatoDeLaColumnaCuatro) {
    const struct {
        const char* letra;
        FormatoLinea formato;
    } casos[] = {
        {"A", FormatoLinea::Texto},       {"N", FormatoLinea::Numero},
        {"D", FormatoLinea::Decimal},     {"Z", FormatoLinea::DecimalCuatro},
        {"%", FormatoLinea::Porcentaje},  {"P", FormatoLinea::PorcentajeCifras},
        {"P1", FormatoLinea::PorcentajeDecimales}, {"T", FormatoLinea::Telefono},
        {"I", FormatoLinea::Mayusculas},  {"X", FormatoLinea::Fecha},
        {" N ", FormatoLinea::Numero},    {"F", FormatoLinea::Otro},
        {"", FormatoLinea::Otro},         {"n", FormatoLinea::Otro},
        {"P2", FormatoLinea::Otro},       {"AN", FormatoLinea::Otro},
    };
    for (const auto& c : casos) EXPECT_EQ(LeerFormatoLinea(QString::fromLatin1(c.letra)), c.formato) << c.letra;
}

TEST(DisenoImpreso, ColumnasDeUnaLinea) {
    prueba::CarpetaPrueba carpeta;
    // Column 0 = 12, 2 = 3, 4 = N, 5 = 505, 7 = 13, the rest empty; the
    // second line leaves its last columns out, which read as empty too.
    const QString ruta = escribirDiseno(carpeta, QStringLiteral("[Página 1]\n"
                                                                "a=12;;3;;N;505;;13;;;;;;;;;;\n"
                                                                "b=12;;3;;N;505;;13\n"
                                                                "c=7;2;18;E026;A;27;Campo;40;3;9;Sí;F1;14;25;B022;1;NIF; X \n"));
    DisenoImpreso d;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(ruta, PaginasDiseno100, Modelo::Renta100, d, &error)) << error.toStdString();
    ASSERT_EQ(d.pagina(1).size(), 3u);
    for (int i : {0, 1}) {
        const LineaDiseno& l = d.linea(1, i);
        EXPECT_EQ(l.Linea, 12);
        EXPECT_EQ(l.Tabla, 3);
        EXPECT_EQ(l.Formato, FormatoLinea::Numero);
        EXPECT_EQ(l.Casilla, 505);
        EXPECT_EQ(l.LongitudMaxima, 13);
        EXPECT_EQ(l.Longitud, 0);
        EXPECT_EQ(l.Repeticiones, 0);
        EXPECT_EQ(l.UltimaRepeticion, -1);  // column 8 less 1
        EXPECT_TRUE(l.CodigoEspecial.isEmpty() && l.Campo.isEmpty() && l.ValorSalida.isEmpty() &&
                    l.ValorComparar.isEmpty() && l.CodigoB.isEmpty() && l.EtiquetaXML.isEmpty() && l.Marca.isEmpty());
    }
    const LineaDiseno& c = d.linea(1, 2);
    EXPECT_EQ(c.Grupo, 2);
    EXPECT_EQ(c.CodigoEspecial, QStringLiteral("E026"));
    EXPECT_EQ(c.Campo, QStringLiteral("Campo"));
    EXPECT_EQ(c.Repeticiones, 3);
    EXPECT_EQ(c.UltimaRepeticion, 2);
    EXPECT_EQ(c.Casilla2, 9);
    EXPECT_EQ(c.ValorSalida, QStringLiteral("Sí"));  // read from Windows-1252
    EXPECT_EQ(c.ValorComparar, QStringLiteral("F1"));
    EXPECT_EQ(c.Posicion, 14);
    EXPECT_EQ(c.Longitud, 25);
    EXPECT_EQ(c.CodigoB, QStringLiteral("B022"));
    EXPECT_EQ(c.EtiquetaXML, QStringLiteral("NIF"));
    EXPECT_EQ(c.Marca, QStringLiteral("X"));  // trimmed
    EXPECT_EQ(c.LongitudMaxima, 40);          // the modelo 100 keeps column 7
    // Past the last line: an empty line, whose Linea 0 ends the page.
    EXPECT_EQ(d.linea(1, 3).Linea, 0);
    EXPECT_EQ(d.linea(2, 0).Linea, 0);
}

// A writer's copy changed column by column (a number, a text, a text
// emptied, a text given) is the layout as loaded again after restaurar,
// every column of every line.
TEST(DisenoImpreso, CopiaRestaurada) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = escribirDiseno(carpeta, QStringLiteral("[Página 1]\n"
                                                                "a=12;;3;;N;505;;13\n"
                                                                "c=7;2;18;E026;A;27;Campo;40;3;9;Sí;F1;14;25;B022;1;NIF; X \n"
                                                                "[Página 3]\n"
                                                                "d=1;;;;I;11;;;;;;;;13;;;;\n"));
    DisenoImpreso cargado;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(ruta, PaginasDiseno100, Modelo::Renta100, cargado, &error)) << error.toStdString();
    DisenoImpreso copia = cargado;
    for (int veces = 0; veces < 2; ++veces) {
        copia.pagina(1)[0].Linea = 40;
        copia.pagina(1)[0].Formato = FormatoLinea::Texto;
        copia.pagina(1)[1].Marca.clear();
        copia.pagina(1)[1].EtiquetaXML = QStringLiteral("OTRA");
        copia.pagina(3)[0].Formato = FormatoLinea::Numero;
        copia.pagina(3)[0].Longitud = 13;
        copia.pagina(3)[0].Campo = QStringLiteral("Nuevo");
        copia.restaurar(cargado);
        for (int p : {1, 3})
            for (std::size_t i = 0; i < cargado.pagina(p).size(); ++i)
                EXPECT_TRUE(LineaDiseno::columnas(copia.pagina(p)[i]) == LineaDiseno::columnas(cargado.pagina(p)[i]))
                    << "página " << p << ", línea " << i;
    }
}

TEST(DisenoImpreso, AjustesDelModelo714) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = escribirDiseno(carpeta, QStringLiteral("[Página 2]\n"
                                                                "a=1;;;;A;;;40;;;;;;25;;;;\n"  // A: column 7 <- column 13
                                                                "b=2;;;;N;;;40;3;;;;;5;;1;;\n"  // 3 rows, column 15 = 1
                                                                "c=3;;;;N;;;;3;;;;;5;;;;\n"     // column 15 empty
                                                                "d=4;;;;N;;;;3;;;;;5;;4;;\n"));
    DisenoImpreso d;
    ASSERT_TRUE(CargarDisenoImpreso(ruta, PaginasDiseno714, Modelo::Patrimonio714, d, nullptr));
    EXPECT_EQ(d.linea(2, 0).LongitudMaxima, 25);
    // Column 15 less 1, raised to 1 from 0; the last repeat is column 15.
    EXPECT_EQ(d.linea(2, 1).Repeticiones, 1);
    EXPECT_EQ(d.linea(2, 1).UltimaRepeticion, 1);
    // Empty column 15: 0 - 1 = -1 stays; the last repeat 0 becomes 1.
    EXPECT_EQ(d.linea(2, 2).Repeticiones, -1);
    EXPECT_EQ(d.linea(2, 2).UltimaRepeticion, 1);
    EXPECT_EQ(d.linea(2, 3).Repeticiones, 3);
    EXPECT_EQ(d.linea(2, 3).UltimaRepeticion, 4);
}

TEST(DisenoImpreso, SeccionesPorPagina) {
    prueba::CarpetaPrueba carpeta;
    // Page 11 comes first: page 1 is found by its whole heading. Page 1's
    // last line has no blank line after it, and the file's last line no line
    // break: both are loaded.
    const QString ruta = escribirDiseno(carpeta, QStringLiteral("[Página 11]\n"
                                                                "a=110;\n"
                                                                "\n"
                                                                "[Página 1]\n"
                                                                "a=10;\n"
                                                                "b=11;\n"
                                                                "[Página 2]\n"
                                                                "a=20;\n"
                                                                "\n"
                                                                "b=21;"));
    DisenoImpreso d;
    ASSERT_TRUE(CargarDisenoImpreso(ruta, 12, Modelo::Patrimonio714, d, nullptr));
    ASSERT_EQ(d.pagina(1).size(), 2u);
    EXPECT_EQ(d.linea(1, 0).Linea, 10);
    EXPECT_EQ(d.linea(1, 1).Linea, 11);
    ASSERT_EQ(d.pagina(2).size(), 2u);
    EXPECT_EQ(d.linea(2, 1).Linea, 21);
    EXPECT_EQ(d.linea(11, 0).Linea, 110);
    EXPECT_TRUE(d.pagina(3).empty());  // a page without a section has no lines
    EXPECT_EQ(d.paginas(), 12);
}

// The boxes a layout cannot file yet follow the pages: the last page's lines
// end at their heading.
TEST(DisenoImpreso, CasillasSinElemento) {
    prueba::CarpetaPrueba carpeta;
    const QString ruta = escribirDiseno(carpeta, QStringLiteral("[Página 2]\n"
                                                                "a=20;\n"
                                                                "[Casillas sin elemento]\n"
                                                                "1628=Estimación Directa\n"
                                                                "\n"
                                                                " 188 = Deducciones autonómicas \n"));
    DisenoImpreso d;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(ruta, 2, Modelo::Renta100, d, &error)) << error.toStdString();
    EXPECT_EQ(d.pagina(2).size(), 1u);
    ASSERT_EQ(d.casillasSinElemento().size(), 2u);
    EXPECT_EQ(d.casillasSinElemento()[0].casilla, 1628);
    EXPECT_EQ(d.casillasSinElemento()[0].concepto, QStringLiteral("Estimación Directa"));
    EXPECT_EQ(d.casillasSinElemento()[1].casilla, 188);
    EXPECT_EQ(d.casillasSinElemento()[1].concepto, QStringLiteral("Deducciones autonómicas"));
    // A layout without the section has none.
    ASSERT_TRUE(CargarDisenoImpreso(escribirDiseno(carpeta, QStringLiteral("[Página 1]\na=1;\n")), 2, Modelo::Renta100, d,
                                    &error));
    EXPECT_TRUE(d.casillasSinElemento().empty());
}

// A layout loaded again comes from the file as it is now: a file rewritten
// with other bytes of the same length gives its new lines, a copy changed by
// a writer leaves the next load as the file says, and a load for another
// number of pages reads the file for them.
TEST(DisenoImpreso, CargaDeNuevoDelFichero) {
    prueba::CarpetaPrueba carpeta;
    DisenoImpreso d;
    QString error;
    ASSERT_TRUE(CargarDisenoImpreso(escribirDiseno(carpeta, QStringLiteral("[Página 1]\na=12;;3\n")), 2,
                                    Modelo::Renta100, d, &error)) << error.toStdString();
    EXPECT_EQ(d.linea(1, 0).Tabla, 3);
    d.pagina(1)[0].Tabla = 9;
    d.pagina(1)[0].Campo = QStringLiteral("Cambiado");

    const QString ruta = escribirDiseno(carpeta, QStringLiteral("[Página 1]\na=12;;3\n"));
    ASSERT_TRUE(CargarDisenoImpreso(ruta, 2, Modelo::Renta100, d, &error)) << error.toStdString();
    EXPECT_EQ(d.linea(1, 0).Tabla, 3);
    EXPECT_EQ(d.linea(1, 0).Campo, QString());

    ASSERT_TRUE(CargarDisenoImpreso(escribirDiseno(carpeta, QStringLiteral("[Página 1]\na=12;;4\n")), 2,
                                    Modelo::Renta100, d, &error)) << error.toStdString();
    EXPECT_EQ(d.linea(1, 0).Tabla, 4);

    ASSERT_TRUE(CargarDisenoImpreso(ruta, 1, Modelo::Renta100, d, &error)) << error.toStdString();
    EXPECT_EQ(d.paginas(), 1);
    EXPECT_EQ(d.linea(1, 0).Tabla, 4);
}

TEST(DisenoImpreso, FicheroQueNoSePuedeUsar) {
    prueba::CarpetaPrueba carpeta;
    const struct {
        const char* texto;
        const char* detalle;  // what the message names besides the file
    } casos[] = {
        {"[Página 1]\na=1;\n[Página 2]\na=1;\nb=2;\nc=x;\n", "La línea 3 de la página 2 no es una línea de diseño: la columna 0"},
        {"[Página 1]\na=;;3\n", "La línea 1 de la página 1"},
        {"[Página 1]\na=1;;tres\n", "la columna 2 no es un número válido"},
        {"[Página 1]\na=1;;;;;-5\n", "la columna 5 no es un número válido"},
        {"[Página 1]\nsin igual\n", "no tiene la forma clave=valor"},
        {"[Página 1]\na=1;\n[Casillas sin elemento]\n1628=Estimación Directa\nx=y\n",
         "La línea 2 de la sección «Casillas sin elemento» no es una casilla con su concepto."},
        {"[Página 1]\na=1;\n[Casillas sin elemento]\n1628=\n", "La línea 1 de la sección «Casillas sin elemento»"},
        // A list's limit of rows is a number from 1.
        {"[Página 1]\na=1;\n[Límites de las listas]\nF5=102\nF6=0\n",
         "La línea 2 de la sección «Límites de las listas» no es un código de lista con su número de filas."},
        {"[Página 1]\na=1;\n[Límites de las listas]\nF5=ciento dos\n", "La línea 1 de la sección «Límites de las listas»"},
        {"[Página 1]\na=1;\n[Límites de las listas]\n=102\n", "La línea 1 de la sección «Límites de las listas»"},
    };
    for (const auto& c : casos) {
        const QString ruta = escribirDiseno(carpeta, QString::fromUtf8(c.texto));
        DisenoImpreso d;
        QString error;
        EXPECT_FALSE(CargarDisenoImpreso(ruta, 2, Modelo::Renta100, d, &error)) << c.texto;
        EXPECT_TRUE(error.startsWith(QStringLiteral("Faltan ficheros necesarios para efectuar el listado."))) << c.texto;
        EXPECT_TRUE(error.contains(ruta)) << error.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.detalle))) << error.toStdString();
        // Nothing of the lines before the bad one stays to write from.
        EXPECT_TRUE(d.pagina(1).empty()) << c.texto;
        EXPECT_TRUE(d.casillasSinElemento().empty()) << c.texto;
        EXPECT_EQ(d.limiteLista(QStringLiteral("F5")), 0) << c.texto;
    }

    QString muchas = QStringLiteral("[Página 1]\n");
    for (int i = 1; i <= LineasPorPagina + 1; ++i) muchas += QStringLiteral("l=%1;\n").arg(i);
    DisenoImpreso d;
    QString error;
    EXPECT_FALSE(CargarDisenoImpreso(escribirDiseno(carpeta, muchas), 1, Modelo::Renta100, d, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("más de 351 líneas"))) << error.toStdString();

    const QString falta = carpeta.ruta(QStringLiteral("2025/714_pdf"));
    EXPECT_FALSE(CargarDisenoImpreso(falta, PaginasDiseno714, Modelo::Patrimonio714, d, &error));
    EXPECT_EQ(error, QStringLiteral("Faltan ficheros necesarios para efectuar el listado.\n\n"
                                    "Reinstale la última versión de la aplicación.\n\nFichero: ") +
                         falta);
    EXPECT_TRUE(d.pagina(1).empty());
}

}  // namespace

}  // namespace vex::presentacion
