// The modelo 714 file through the real run: a data folder made by "vexcli
// init", a taxpayer's assets and debt, "vexcli calcular", then "vexcli
// presentar" with a layout of the test's own in the program folder given by
// --programa. Every amount of the file is the box the calculation stored.
#include "Patrimonio714Prueba.h"

#include "support/VexcliPrueba.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace vex;
using prueba::Linea714;

namespace {

void insertarEn(const QString& fichero, const QString& tabla, const std::map<QString, QVariant>& columnas) {
    db::BaseDatos bd;
    bd.abrir(fichero);
    prueba::Patrimonio714::fila(bd, tabla, columnas);
}

// Box `casilla` of the declarant's return as "vexcli calcular" printed it
// ("T1\tA_\t218\t2400000.00"), as a field of 13: 11 whole digits, 2 decimals.
QString casillaCalculada(const QString& salida, int casilla) {
    const QString inicio = QStringLiteral("T1\tA_\t%1\t").arg(casilla);
    for (const QString& l : salida.split(u'\n'))
        if (l.startsWith(inicio)) return l.mid(inicio.size()).remove(u'.').rightJustified(13, u'0');
    return QString(13, u'0');  // a box that is 0 is not printed
}

// T1, single, in community 07, with four other assets of 600000 and a debt
// of 100000 (net assets above the exempt minimum of 700000, so the wealth
// tax is due), calculated.
struct Calculado {
    prueba::CarpetaPrueba carpeta;
    QString datos = carpeta.ruta(QStringLiteral("Datos"));
    QString salida = carpeta.ruta(QStringLiteral("Salida"));
    prueba::Ejecucion calculo;

    Calculado() {
        EXPECT_EQ(prueba::iniciarCarpeta(datos), 0);
        insertarEn(datos + QStringLiteral("/GEN25.MDB"), QStringLiteral("Contribuyentes"),
                     {{"Codigo", "T1"}, {"Nif", "12345678Z"}, {"Apellido1", "GARCIA"}, {"Apellido2", "LOPEZ"}, {"Nombre", "ANA"},
                      {"FechaNacimiento", QDate(1960, 3, 15)}, {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"},
                      {"EstadoCivil", "S-Soltero"}, {"RegimenEconomico", "."}, {"CambioDomicilio", "No"}, {"Sexo", "M-Mujer"}});
        for (int i = 1; i <= 4; ++i)
            insertarEn(datos + QStringLiteral("/VEX25.MDB"), QStringLiteral("Datos Patrimoniales"),
                         {{"Codigo", "T1"}, {"Calcular", "Sí"}, {"Apartado", "Q -Demás bienes de contenido económico"},
                          {"Titular", "P-Propietario"}, {"Perceptor1", "D-Declarante"}, {"Descripcion", QStringLiteral("BIEN %1").arg(i)},
                          {"ValorPatrimonial", prueba::cantidad(600000)}});
        insertarEn(datos + QStringLiteral("/VEX25.MDB"), QStringLiteral("Datos Patrimoniales"),
                     {{"Codigo", "T1"}, {"Calcular", "Sí"}, {"Apartado", "DE-Deudas"}, {"Perceptor1", "D-Declarante"},
                      {"Descripcion", "PRESTAMO"}, {"NifEmisora", "A12345678"}, {"ValorPatrimonial", prueba::cantidad(100000)}});
        calculo = prueba::ejecutarVexcli({QStringLiteral("calcular"), datos, QStringLiteral("T1")});
        EXPECT_EQ(calculo.estado, 0) << calculo.err.toStdString();
        EXPECT_TRUE(calculo.out.contains(QStringLiteral("T1\tA_\t136\t1.00"))) << calculo.out.toStdString();
    }
    QString casilla(int n) const { return casillaCalculada(calculo.out, n); }
    // "vexcli presentar" of T1's modelo 714 dated `fecha`; the file as text.
    QString presentar(const QStringList& antes = {}, const QString& fecha = QStringLiteral("30/06/2025")) {
        const prueba::Ejecucion r = prueba::ejecutarVexcli(
            antes + QStringList{QStringLiteral("presentar"), datos, QStringLiteral("T1"), QStringLiteral("--modelo"), QStringLiteral("714"),
                                QStringLiteral("--salida"), salida, QStringLiteral("--fecha"), fecha});
        EXPECT_EQ(r.estado, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QStringLiteral("12345678Z1.714"))) << r.out.toStdString();
        EXPECT_TRUE(QDir(carpeta.ruta(QStringLiteral("temp"))).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
        QFile f(salida + QStringLiteral("/12345678Z1.714"));
        return f.open(QIODevice::ReadOnly) ? AnsiATexto(f.readAll()) : QString();
    }
};

struct Campo {
    const QString& registro;
    int posicion;  // from 1
    QString esperado;
};
void comprobarCampos(std::initializer_list<Campo> campos) {
    for (const Campo& c : campos)
        EXPECT_EQ(c.registro.mid(c.posicion - 1, c.esperado.size()), c.esperado)
            << c.registro.left(11).toStdString() << " " << c.posicion;
}

// The test's layout, two rows a record on page 8: four assets give page 8
// one continuation record.
TEST(Presentar714, DatosCalculadosYFichero) {
    Calculado c;
    // What the calculation stored: 2400000 of assets, 100000 of debt.
    EXPECT_EQ(c.casilla(218), QStringLiteral("0000240000000"));
    EXPECT_EQ(c.casilla(219), QStringLiteral("0000010000000"));
    const QString programa = c.carpeta.ruta(QStringLiteral("Programa/"));
    // The program folder: the installed one, with the test's layout.
    const QString instalado = qEnvironmentVariable("VEX_PROGRAMA") + QStringLiteral("/2025/");
    QDir().mkpath(programa + QStringLiteral("2025"));
    for (const QString& f : QDir(instalado).entryList(QDir::Files)) QFile::copy(instalado + f, programa + QStringLiteral("2025/") + f);
    std::vector<Linea714> pagina8 = prueba::grupoLista(
        "F26", 1, 14, 2,
        {{.letra = "A", .campo = "Descripcion", .longitud = 20}, {.letra = "N", .campo = "ValorPatrimonial", .maxima = 13, .longitud = 13}});
    pagina8.push_back({.letra = "N", .casilla = 217, .posicion = 100, .longitud = 13});
    for (const Linea714& l : prueba::grupoLista("F27", 3, 200, 2,
                                                {{.letra = "A", .campo = "Descripcion", .longitud = 20},
                                                 {.letra = "N", .campo = "ValorPatrimonial", .maxima = 13, .longitud = 13}}))
        pagina8.push_back(l);
    pagina8.push_back({.letra = "N", .casilla = 219, .posicion = 300, .longitud = 13});
    QFile::remove(programa + QStringLiteral("2025/714_pdf"));
    c.carpeta.escribir(QStringLiteral("Programa/2025/714_pdf"),
                       prueba::textoDiseno({{1, {{.letra = "A", .campo = "Nif", .posicion = 14, .longitud = 9},
                                                 {.letra = "A", .campo = "ApeNombre", .posicion = 23, .longitud = 80}}},
                                            {8, pagina8},
                                            {9, {{.letra = "N", .casilla = 218, .posicion = 13, .longitud = 13},
                                                 {.letra = "N", .casilla = 219, .posicion = 26, .longitud = 13},
                                                 {.letra = "N", .casilla = 220, .posicion = 39, .longitud = 13},
                                                 {.letra = "N", .casilla = 222, .posicion = 52, .longitud = 13}}},
                                            {10, {{.letra = "N", .casilla = 223, .posicion = 13, .longitud = 13},
                                                  {.letra = "N", .casilla = 235, .posicion = 26, .longitud = 13}}},
                                            {11, {{.letra = "N", .casilla = 628, .posicion = 13, .longitud = 13}}}}));

    const QString t = c.presentar({QStringLiteral("--programa"), programa});
    // Header 17 + 311, page 1, page 8 and its continuation record, pages 9 to 11, closing 18.
    ASSERT_EQ(t.size(), 17 + 311 + 1100 + 2 * 2200 + 600 + 500 + 451 + 18);

    const QString p1 = t.mid(328, 1100), p8 = t.mid(1428, 2200), c8 = t.mid(3628, 2200);
    const QString p9 = t.mid(5828, 600), p10 = t.mid(6428, 500), p11 = t.mid(6928, 451);
    EXPECT_EQ(p1.mid(13, 9 + 16), QStringLiteral("12345678ZGARCIA LOPEZ ANA"));
    const QString valor = QStringLiteral("0000060000000"), deuda = QStringLiteral("0000010000000");
    comprobarCampos({
        {p8, 1, QStringLiteral("<T71408000> 0")},  // 13: the agency's, "0" (DR714_2024, 714-08, field 6)
        {p8, 14, QStringLiteral("BIEN 1              ") + valor + QStringLiteral("BIEN 2              ") + valor},
        {p8, 100, c.casilla(217)},
        {p8, 200, QStringLiteral("PRESTAMO            ") + deuda},
        {p8, 300, c.casilla(219)},
        {c8, 1, QStringLiteral("<T71408000>C0")},
        {c8, 14, QStringLiteral("BIEN 3              ") + valor + QStringLiteral("BIEN 4              ") + valor},
        {c8, 100, QString(13, u'0')},
        {c8, 200, QString(20, u' ') + QString(13, u'0')},
        {p9, 13, c.casilla(218)},
        {p9, 26, c.casilla(219)},
        {p9, 39, c.casilla(220)},
        {p9, 52, c.casilla(222)},
        {p10, 13, c.casilla(223)},
        {p10, 26, c.casilla(235)},
        {p11, 13, c.casilla(628)},
    });
}

// The layout the program ships, built from the agency's record design: the
// fields at the positions of DR714_2024 (sheets 714-01, 714-08 to 714-10
// and "Ingreso o Devolución"). The other assets are its section R (five rows
// a record, from 848, 81 places a row), the debt its section of debts (from
// 1266); four assets and one debt fit the first record.
TEST(Presentar714, DisenoDelPrograma) {
    Calculado c;
    const QString t = c.presentar();
    ASSERT_EQ(t.size(), 17 + 311 + 1100 + 2200 + 600 + 500 + 451 + 18);
    const QString p1 = t.mid(328, 1100), p8 = t.mid(1428, 2200);
    const QString p9 = t.mid(3628, 600), p10 = t.mid(4228, 500), p11 = t.mid(4728, 451);
    const QString valor = QStringLiteral("0000060000000");
    comprobarCampos({
        {p1, 1, QStringLiteral("<T71401000> I12345678ZGARCIA LOPEZ ANA ")},  // to pay: "I" at 13
        {p1, 103, QStringLiteral("20240AM115031960")},  // year, period, sex, single ("1"), birth date
        {p1, 702, QStringLiteral("070")},               // community 07, not complementary
        {p1, 766, QStringLiteral("30JUNIO     2025")},  // the declaration date
        {p1, 1089, QStringLiteral("</T71401000>")},
        {p8, 1, QStringLiteral("<T71408000> 0")},
        {p8, 848, QStringLiteral("P10000BIEN 1")},
        {p8, 916, valor},
        {p8, 929, QStringLiteral("P10000BIEN 2")},
        {p8, 1091, QStringLiteral("P10000BIEN 4")},
        {p8, 1159, valor},
        {p8, 1172, QStringLiteral(" 00000") + QString(62, u' ') + QString(13, u'0')},  // the fifth row, empty
        {p8, 1253, c.casilla(217)},
        {p8, 1266, QStringLiteral("10000A12345678            PRESTAMO")},
        {p8, 1354, QStringLiteral("0000010000000")},
        {p8, 2074, c.casilla(219)},
        {p9, 260, c.casilla(217) + c.casilla(218) + c.casilla(219) + c.casilla(220) + c.casilla(221) + c.casilla(222)},
        {p10, 13, c.casilla(223)},
        {p10, 303, c.casilla(235)},
        {p11, 13, c.casilla(218)},
        {p11, 91, c.casilla(628) + QStringLiteral("0")},  // the amount to pay, no direct debit
        {p11, 139, QStringLiteral("0")},                  // not a negative return
        {p11, 440, QStringLiteral("</T71411000>")},
    });
}

// A declaration is dated the day it is signed, today at the latest: today
// is taken and goes into the program's layout as on the agency's form, the
// day, the month's name in 10 places and the year (page 1 from 766, as
// "30JUNIO     2025" above). A later date is refused (Presentar_test.cpp).
TEST(Presentar714, FechaDeHoy) {
    Calculado c;
    const QDate hoy = QDate::currentDate();
    const char* const meses[] = {"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                 "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    const QString t = c.presentar({}, hoy.toString(QStringLiteral("dd/MM/yyyy")));
    comprobarCampos({{t.mid(328, 1100), 766,
                      QString::number(hoy.day()).rightJustified(2, u'0') +
                          QString::fromLatin1(meses[hoy.month() - 1]).leftJustified(10) + QString::number(hoy.year())}});
}

}  // namespace
