// The modelo 714 file as the generation run writes it: its frame (header,
// auxiliary block, records, closing tag, one line), the pages left out, the
// continuation records of a list that overflows, and the returns that get no
// file, with nothing listed and no work file left behind.
#include "Patrimonio714Prueba.h"

#include "platform/Ini.h"
#include "results/ContribuyenteResultados.h"
#include "support/MensajesGuionizados.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vex;
using prueba::Linea714;
using prueba::RegistroPagina;
using prueba::registros;

namespace vex::presentacion {

namespace {

// Page 1: NIF and name. Page 4: accounts (F10), two rows a record, and
// their total. Page 8: other assets (F26), two rows a record, and their
// total. Pages 9 to 11: one box each.
prueba::Paginas714 diseno() {
    std::vector<Linea714> cuentas = prueba::grupoLista(
        "F10", 1, 14, 2,
        {{.letra = "A", .campo = "Entidad", .longitud = 10}, {.letra = "N", .campo = "Saldo3112", .maxima = 13, .longitud = 13}});
    cuentas.push_back({.letra = "N", .casilla = 204, .posicion = 100, .longitud = 13});
    std::vector<Linea714> bienes = prueba::grupoLista(
        "F26", 1, 14, 2,
        {{.letra = "A", .campo = "Descripcion", .longitud = 20}, {.letra = "N", .campo = "ValorPatrimonial", .maxima = 13, .longitud = 13}});
    bienes.push_back({.letra = "N", .casilla = 217, .posicion = 100, .longitud = 13});
    return {{1, {{.letra = "A", .campo = "Nif", .posicion = 14, .longitud = 9}, {.letra = "A", .campo = "ApeNombre", .posicion = 23, .longitud = 40}}},
            {4, cuentas},
            {8, bienes},
            {9, {{.letra = "N", .casilla = 218, .posicion = 13, .longitud = 13}}},
            {10, {{.letra = "N", .casilla = 223, .posicion = 13, .longitud = 13}}},
            {11, {{.letra = "N", .casilla = 628, .posicion = 13, .longitud = 13}}}};
}

struct Pantalla : resultados::ContribuyenteResultados {
    QString texto(int) const override { return {}; }
    void ponerTexto(int indice, const QString& t) override { puesto << QStringLiteral("%1=%2").arg(indice).arg(t); }
    bool grabar() override { return true; }
    QStringList puesto;
};

// Without assets: the header, the auxiliary block (language "G" at 53 with
// LenguajePDF 2, the company at 101 to 109), pages 1 and 9 to 11 and the
// closing tag: 17 + 311 + 1100 + 600 + 500 + 451 + 18 = 2997 bytes, one line.
TEST(GenerarFichero714, Marco) {
    prueba::Patrimonio714 p;
    ASSERT_TRUE(GrabarIni(QStringLiteral("General"), QStringLiteral("LenguajePDF"), QStringLiteral("2")));
    p.titular();
    p.diseno(diseno());
    Pantalla pantalla;
    p.declaracion(QStringLiteral("T1"), QStringLiteral("  "), {{136, Moneda(1)}, {218, Moneda(800000)}, {628, Moneda(1234.5)}});
    OpcionesGeneracion o = p.opciones();
    o.escritores.fichero714 = GenerarFichero714;
    o.soloModelo = Modelo::Patrimonio714;
    o.pantalla = &pantalla;
    const ResultadoGeneracion r = p.generar({prueba::Declaraciones::calculado(QStringLiteral("T1"))}, o);
    EXPECT_TRUE(r.problemas.isEmpty()) << r.problemas.join(u'\n').toStdString();
    EXPECT_EQ(prueba::listados(r.ficheros), QStringList{QStringLiteral("T1,12345678Z1")});

    const QByteArray bytes = p.fichero();
    ASSERT_EQ(bytes.size(), 2997);
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains('\n'));
    const QString f = AnsiATexto(bytes);
    EXPECT_TRUE(f.startsWith(QStringLiteral("<T714020240A0000><AUX>") + QString(30, u' ') + u'G'));
    EXPECT_EQ(f.mid(100, 9), QStringLiteral("B00000000"));
    EXPECT_EQ(f.mid(322, 6), QStringLiteral("</AUX>"));
    EXPECT_TRUE(f.endsWith(QStringLiteral("</T714020240A0000>")));

    const std::vector<RegistroPagina> rs = registros(f);
    ASSERT_EQ(rs.size(), 4u);
    EXPECT_EQ(rs[0].texto.left(12), QStringLiteral("<T71401000> "));
    EXPECT_TRUE(rs[0].texto.endsWith(QStringLiteral("</T71401000>")));
    // The filer's name right after the NIF.
    EXPECT_EQ(rs[0].texto.mid(13, 9 + 16), QStringLiteral("12345678ZGARCIA LOPEZ ANA"));
    EXPECT_EQ(rs[1].pagina, 9);
    EXPECT_EQ(rs[1].texto.mid(12, 13), QStringLiteral("0000080000000"));
    EXPECT_EQ(rs[3].pagina, 11);
    EXPECT_EQ(rs[3].texto.mid(12, 13), QStringLiteral("0000000123450"));
    // The wealth-tax file stores no state of the return: the taxpayer screen
    // it was started from is given none («Estado Declaración» showed the
    // stored form "2-Listada", which its list does not hold, and a save then
    // emptied the state; the screen shows what is stored once the dialog
    // closes).
    EXPECT_TRUE(pantalla.puesto.isEmpty()) << pantalla.puesto.join(u' ').toStdString();
}

// Five assets, two rows a record: the first record of page 8 holds rows 1 and
// 2, and two continuation records follow, each with "C" at 12, the next rows
// at the same places, zeros in the total and blanks in a row it has no asset
// for. Position 13, numeric and reserved for the agency, is "0" on every
// record (DR714_2024, sheet 714-08, field 6).
TEST(GenerarFichero714, RegistrosDeContinuacion) {
    prueba::Patrimonio714 p;
    p.titular();
    p.diseno(diseno());
    for (int i = 1; i <= 5; ++i)
        p.dato("Datos Patrimoniales", {{"Apartado", "Q -Demás bienes"}, {"Titular", "P-Propietario"}, {"Perceptor1", "D-Declarante"},
                                       {"Descripcion", QStringLiteral("BIEN %1").arg(i)}, {"ValorPatrimonial", prueba::cantidad(100 * i)}});
    const ResultadoGeneracion r = p.presentar(QStringLiteral("A "), {{136, Moneda(1)}, {217, Moneda(1500)}});
    ASSERT_TRUE(r.problemas.isEmpty()) << r.problemas.join(u'\n').toStdString();
    const QString f = AnsiATexto(p.fichero());
    EXPECT_EQ(f.size(), 2997 + 3 * 2200);
    const std::vector<RegistroPagina> rs = registros(f);
    ASSERT_EQ(rs.size(), 7u);
    const struct {
        const char* marca;   // positions 12 and 13
        const char* fila1;   // description and value of the record's first row
        const char* fila2;
        const char* total;   // at 100
    } esperados[] = {
        {" 0", "BIEN 1              0000000010000", "BIEN 2              0000000020000", "0000000150000"},
        {"C0", "BIEN 3              0000000030000", "BIEN 4              0000000040000", "0000000000000"},
        {"C0", "BIEN 5              0000000050000", "                    0000000000000", "0000000000000"},
    };
    for (int k = 0; k < 3; ++k) {
        const QString& t = rs[static_cast<std::size_t>(k + 1)].texto;
        EXPECT_EQ(rs[static_cast<std::size_t>(k + 1)].pagina, 8);
        EXPECT_EQ(t.mid(11, 2), QString::fromLatin1(esperados[k].marca)) << k;
        EXPECT_EQ(t.mid(13, 33), QString::fromLatin1(esperados[k].fila1)) << k;
        EXPECT_EQ(t.mid(46, 33), QString::fromLatin1(esperados[k].fila2)) << k;
        EXPECT_EQ(t.mid(99, 13), QString::fromLatin1(esperados[k].total)) << k;
    }
}

// Twenty-five accounts, two rows a record: 23 overflow rows make twelve
// continuation records; position 13 stays the reserved "0".
TEST(GenerarFichero714, MasDeDiezRegistrosDeContinuacion) {
    prueba::Patrimonio714 p;
    p.titular();
    p.diseno(diseno());
    for (int i = 1; i <= 25; ++i)
        p.dato("Capital Mobiliario", {{"ClaseActivoPatrimonio", "E -CC.CC."}, {"Titular", "P-Propietario"}, {"Perceptor1", "D-Declarante"},
                                      {"Entidad", QStringLiteral("CUENTA %1").arg(i)}, {"Saldo3112", prueba::cantidad(10)}});
    const ResultadoGeneracion r = p.presentar(QStringLiteral("A "), {{136, Moneda(1)}, {204, Moneda(250)}});
    ASSERT_TRUE(r.problemas.isEmpty()) << r.problemas.join(u'\n').toStdString();
    const std::vector<RegistroPagina> rs = registros(AnsiATexto(p.fichero()));
    ASSERT_EQ(rs.size(), 4u + 1 + 12);
    EXPECT_EQ(rs[1].texto.mid(11, 2), QStringLiteral(" 0"));
    EXPECT_EQ(rs[13].texto.mid(11, 2), QStringLiteral("C0"));
    EXPECT_EQ(rs[13].texto.mid(13, 10), QStringLiteral("CUENTA 25 "));
}

// The matrimonial property regime (E023 on RegimenEconomico, B017) is the
// married declarant's only: a declarant who is not married files the
// position blank whether the regime was never chosen (Null) or holds ".",
// the first value of a new taxpayer row.
TEST(GenerarFichero714, RegimenEconomicoDelCasado) {
    for (const QVariant& regimen : {QVariant(), QVariant(QStringLiteral("."))}) {
        prueba::Patrimonio714 p;
        p.titular({{"RegimenEconomico", regimen}});
        prueba::Paginas714 d = diseno();
        d[9].push_back({.especial = "E023", .letra = "A", .campo = "RegimenEconomico", .posicion = 40, .longitud = 1});
        p.diseno(d);
        const ResultadoGeneracion r = p.presentar(QStringLiteral("A "), {{136, Moneda(1)}, {218, Moneda(800000)}});
        ASSERT_TRUE(r.problemas.isEmpty()) << r.problemas.join(u'\n').toStdString();
        for (const RegistroPagina& g : registros(AnsiATexto(p.fichero()))) {
            if (g.pagina != 9) continue;
            EXPECT_EQ(g.texto.mid(39, 1), QStringLiteral(" ")) << regimen.toString().toStdString();
        }
    }
}

// Returns that get no file: each is named, nothing is listed (an older file
// of the name stays unlisted), and no work file is left.
TEST(GenerarFichero714, SinFichero) {
    const struct {
        const char* caso;
        std::map<QString, QVariant> titular;
        const char* persona;
        Linea714 linea;  // an extra line of page 9
        double casilla218;
        const char* motivo;
        bool informado = false;  // shown in the error-report window
        std::map<QString, QVariant> conyuge = {};  // a spouse's row, when given
    } casos[] = {
        // A NIF that cannot name the file: the reason, which follows "No se
        // ha generado el fichero de ...: ", names the filer and says where
        // the filer's NIF is typed (the declarant's on the taxpayer's
        // screen, the spouse's on the family members' one).
        {"NIF", {{"Nif", "1234"}}, "A ", {}, 0,
         "el NIF «1234» del declarante «GARCIA LOPEZ ANA» no sirve para nombrar el fichero: ha de tener nueve letras o "
         "cifras. Corrija «NIF» de la pantalla «Entrada de Datos»."},
        {"NIF del cónyuge", {{"EstadoCivil", "C-Casado"}}, "B ", {}, 0,
         "el NIF «8765432» del cónyuge «SANZ EVA» no sirve para nombrar el fichero: ha de tener nueve letras o cifras. "
         "Corrija «NIF» de la pantalla «Miembros de la Unidad Familiar».",
         false, {{"Parentesco", "Cónyuge"}, {"Nif", "8765432"}, {"Apellido1", "SANZ"}, {"Nombre", "EVA"}}},
        {"cónyuge", {}, "B ", {}, 0, "No existe el cónyuge del contribuyente T1"},
        {"no cabe", {}, "A ", {}, 100000000000.0, "no cabe en un campo de 13 posiciones de la página 9."},
        // A column the person rows lack: reported, and the user does not retry;
        // the reason names the column.
        {"abandono", {}, "A ", {.letra = "A", .campo = "NoExiste", .posicion = 40, .longitud = 5}, 0,
         "NoExiste", true},
        // A married declarant's regime read with no Null allowed: the reason
        // is the empty column.
        {"nulo", {{"RegimenEconomico", QVariant()}, {"EstadoCivil", "C-Casado"}}, "A ",
         {.especial = "E023", .letra = "A", .campo = "RegimenEconomico", .posicion = 40, .longitud = 1}, 0,
         "La columna RegimenEconomico está vacía (Null). No se ha podido generar el campo de la posición 40 de la página 9.", true},
        // 12345678 mod 23 = 14, the letter Z.
        {"letra del NIF", {{"Nif", "12345678A"}}, "A ", {}, 0,
         "el NIF «12345678A» del declarante «GARCIA LOPEZ ANA» no es correcto: su letra de control es «Z». Corrija "
         "«NIF» de la pantalla «Entrada de Datos»."},
    };
    for (const auto& c : casos) {
        prueba::Patrimonio714 p;
        MensajesGuionizados mensajes;
        p.titular(c.titular);
        if (!c.conyuge.empty()) p.familiar(c.conyuge);
        prueba::Paginas714 d = diseno();
        if (c.linea.posicion) d[9].push_back(c.linea);
        p.diseno(d);
        p.carpeta.escribir(QStringLiteral("salida/12345678Z1.714"), "anterior");
        const ResultadoGeneracion r = p.presentar(QString::fromLatin1(c.persona), {{136, Moneda(1)}, {218, Moneda(c.casilla218)}});
        EXPECT_TRUE(r.ficheros.vacia()) << c.caso;
        ASSERT_EQ(r.problemas.size(), 1) << c.caso;
        EXPECT_TRUE(r.problemas[0].startsWith(QStringLiteral("T1: "))) << r.problemas[0].toStdString();
        EXPECT_TRUE(r.problemas[0].contains(QString::fromUtf8(c.motivo))) << r.problemas[0].toStdString();
        EXPECT_EQ(p.fichero(), QByteArray("anterior")) << c.caso;
        EXPECT_TRUE(QDir(p.carpeta.ruta(QStringLiteral("temp"))).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty()) << c.caso;
        EXPECT_EQ(mensajes.informes.size(), c.informado ? 1u : 0u) << c.caso;
    }
}

}  // namespace

}  // namespace vex::presentacion
