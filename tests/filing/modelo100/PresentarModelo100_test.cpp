// "vexcli presentar --modelo 100" through the real run: a data folder made
// by "vexcli init", a single employee and a married couple filing jointly,
// "vexcli calcular", then the documents, with a program folder of the
// test's own holding a small layout and skeleton.
#include "Documento100Prueba.h"
#include "support/EsquemaPrueba.h"
#include "support/VexcliPrueba.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::prueba {

namespace {

// The employee's layout, with the declarant's state quota (box 43) on page
// 64 of every person block: the boxes of the calculation read in the
// block of each return.
Diseno100 disenoReal() {
    Diseno100 d = disenoEmpleado();
    d.erase(9);  // the payer's row is found by a box of this test's own
    d[64] = {importe100(43, QStringLiteral("CUOTA"))};
    return d;
}

void insertarFila(const QString& fichero, const QString& sql, const QVariantList& valores) {
    db::BaseDatos bd;
    bd.abrir(fichero);
    bd.ejecutar(sql, valores);
}

struct CarpetaReal {
    CarpetaPrueba carpeta;
    QString datos = carpeta.ruta(QStringLiteral("Datos"));
    QString programa = carpeta.ruta(QStringLiteral("Programa/"));
    QString salida = carpeta.ruta(QStringLiteral("Salida/"));
    QString calculo;  // what "vexcli calcular" printed

    CarpetaReal() {
        EXPECT_EQ(iniciarCarpeta(datos), 0);
        const QString instalado = qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/");
        carpeta.escribir(QStringLiteral("Programa/2025/100_Mat"), textoDiseno(disenoReal()));
        carpeta.escribir(QStringLiteral("Programa/2025/Renta25.XML"),
                         TextoAAnsi(QString::fromLatin1(kEsqueletoEmpleado) +
                                    QStringLiteral("\t\t\t\t\t<Gravamenes>\r\n\t\t\t\t\t\t<CUOTA>#CUOTA#</CUOTA>\r\n"
                                                   "\t\t\t\t\t</Gravamenes>\r\n")));
        carpeta.escribir(QStringLiteral("Programa/2025/Renta2024.xsd"), kEsquemaAbierto);
        for (const QString& f : QDir(instalado).entryList(QDir::Files))
            QFile::copy(instalado + f, programa + QStringLiteral("2025/") + f);

        const QString gen = datos + QStringLiteral("/GEN25.MDB"), vex = datos + QStringLiteral("/VEX25.MDB");
        const QString contribuyente = QStringLiteral(
            "INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", \"Nombre\", \"Sexo\", "
            "\"FechaNacimiento\", \"EstadoCivil\", \"ComunidadAutonoma\", \"TributacionIRPF\") VALUES (?, ?, ?, ?, ?, ?, ?, '07', ?)");
        const QString trabajo = QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                               "\"Calcular\") VALUES (?, ?, ?, 'Sí')");
        // E1: a single employee with 30000.
        insertarFila(gen, contribuyente,
                 {QStringLiteral("E1"), QStringLiteral("00000000T"), QStringLiteral("García"), QStringLiteral("Ana"),
                  QStringLiteral("M-Mujer"), QStringLiteral("1980-05-10"), QStringLiteral("S-Soltero"),
                  QStringLiteral("I-Individual")});
        insertarFila(vex, trabajo, {QStringLiteral("E1"), QStringLiteral("D-Declarante"), cantidad(30000)});
        // E2: a married couple filing jointly, 40000 and 5000.
        insertarFila(gen, contribuyente,
                 {QStringLiteral("E2"), QStringLiteral("11111111H"), QStringLiteral("Ruiz"), QStringLiteral("Pedro"),
                  QStringLiteral("H-Hombre"), QStringLiteral("1975-02-01"), QStringLiteral("C-Casado"),
                  QStringLiteral("C-Conjunta")});
        insertarFila(vex,
                 QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Nif\", \"Apellido1\", \"Nombre\", "
                                "\"Sexo\", \"FechaNacimiento\", \"Calcular\") VALUES ('E2', 'Cónyuge', '22222222J', "
                                "'Sanz', 'Eva', 'M-Mujer', '1977-03-04', 'Sí')"),
                 {});
        insertarFila(vex, trabajo, {QStringLiteral("E2"), QStringLiteral("D-Declarante"), cantidad(40000)});
        insertarFila(vex, trabajo, {QStringLiteral("E2"), QStringLiteral("C-Cónyuge"), cantidad(5000)});
        const Ejecucion c = ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("E1"), QStringLiteral("E2")});
        EXPECT_EQ(c.estado, 0) << c.err.toStdString();
        calculo = c.out;
    }

    // A box of a stored return as "vexcli calcular" printed it ("39600.00").
    QString casilla(const QString& codigo, const QString& persona, int n) const {
        const QRegularExpression re(u'^' + codigo + u'\t' + persona + QStringLiteral("\t%1\t(\\S+)$").arg(n),
                                    QRegularExpression::MultilineOption);
        return re.match(calculo).captured(1);
    }

    QString estado(const QString& codigo) const {
        db::BaseDatos bd;
        bd.abrir(datos + QStringLiteral("/GEN25.MDB"));
        return bd.valorEscalar(QStringLiteral("SELECT \"EstadoDeclaracionIRPF\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                               {codigo})
            .toString();
    }
};

// The bytes of Windows-1252 that name no character.
bool windows1252(const QByteArray& bytes) {
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || (b < 0x20 && b != '\t' && b != '\r' && b != '\n'))
            return false;
    }
    return true;
}

TEST(PresentarModelo100, EmpleadoYMatrimonioConjunto) {
    CarpetaReal c;
    // The joint return of E2 is the one due (box 135), the individual ones are not.
    ASSERT_EQ(c.casilla(QStringLiteral("E2"), QStringLiteral("__"), 135), QStringLiteral("1.00"));
    ASSERT_EQ(c.casilla(QStringLiteral("E2"), QStringLiteral("A_"), 135), QStringLiteral("2.00"));

    // An unknown code first: it is named, and the others' files are written.
    const Ejecucion s = ejecutarVexcli({QStringLiteral("--programa"), c.programa, QStringLiteral("presentar"), c.datos,
                                   QStringLiteral("NADIE"), QStringLiteral("E1"), QStringLiteral("E2"),
                                   QStringLiteral("--modelo"), QStringLiteral("100"), QStringLiteral("--salida"), c.salida});
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(s.err.contains(QStringLiteral("NADIE"))) << s.err.toStdString();
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts),
              QStringList({c.salida + QStringLiteral("00000000T0.xml"), c.salida + QStringLiteral("11111111H0.xml")}))
        << s.out.toStdString() << s.err.toStdString();

    const struct {
        const char* codigo;
        const char* nif;
        const char* persona;    // the return the document is of
        const char* bloque;     // the return whose boxes page 64 of block 1 shows
    } casos[] = {
        {"E1", "00000000T", "A_", "A_"},
        {"E2", "11111111H", "__", "A_"},
    };
    for (const auto& k : casos) {
        const QString codigo = QString::fromLatin1(k.codigo);
        QFile f(c.salida + QString::fromLatin1(k.nif) + QStringLiteral("0.xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << k.codigo;
        const QByteArray bytes = f.readAll();
        const QString xml = AnsiATexto(bytes);
        // Well formed, Windows-1252 with CR LF after every line, no placeholder.
        EXPECT_EQ(errorXML(f.fileName()), QString()) << k.codigo;
        EXPECT_TRUE(windows1252(bytes)) << k.codigo;
        EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << k.codigo;
        EXPECT_TRUE(bytes.endsWith("</Declaracion>\r\n")) << k.codigo;
        EXPECT_FALSE(xml.contains(u'#')) << k.codigo;
        // The amounts are the stored boxes, with a decimal point.
        const QString persona = QString::fromLatin1(k.persona);
        EXPECT_EQ(valor100(xml, QStringLiteral("BLGGRAV")), c.casilla(codigo, persona, 32)) << k.codigo;
        EXPECT_EQ(valor100(xml, QStringLiteral("CDIF")), c.casilla(codigo, persona, 11)) << k.codigo;
        EXPECT_EQ(valor100(xml, QStringLiteral("CUOTA")), c.casilla(codigo, QString::fromLatin1(k.bloque), 43)) << k.codigo;
        EXPECT_FALSE(valor100(xml, QStringLiteral("BLGGRAV")).isEmpty()) << k.codigo;
        EXPECT_EQ(c.estado(codigo), QStringLiteral("2-Listada")) << k.codigo;
    }
}

}  // namespace

}  // namespace vex::prueba
