// The listings of vexcli end to end: a data folder prepared by vexcli
// itself, the listing written as PDF, its text read back. What ends before
// anything is painted (nothing to list, a code that does not exist, an
// output that is no file, a request of blank sheets that has none) and the
// calculation before a listing call the orders' functions in this process;
// the program runs every order that writes a file, and reads the arguments
// of each.
#include "app/CalculoPrueba.h"
#include "app/OrdenesEnProceso.h"
#include "app/SalidasPrueba.h"
#include "app/full/ListadosCarpeta.h"
#include "app/full/TomaDatosCarpeta.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include <sys/stat.h>

using namespace vex;

namespace {

// A data folder made by "vexcli init" with single employees of
// Castilla-La Mancha who file individually.
struct CarpetaEmpleados {
    prueba::CarpetaPrueba carpeta;
    QString datos = carpeta.ruta(QStringLiteral("Datos/"));

    CarpetaEmpleados() { EXPECT_EQ(prueba::iniciarCarpeta(datos), 0); }
    void ejecutar(const QString& fichero, const QString& sql, const QVariantList& p) const {
        db::BaseDatos bd;
        bd.abrir(datos + fichero);
        bd.ejecutar(sql, p);
    }
    void empleado(const QString& codigo, const QString& apellido, double ingresos, double ss, double retencion) const {
        ejecutar(QStringLiteral("GEN25.MDB"),
                 QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", \"Apellido2\", "
                                "\"Nombre\", \"FechaNacimiento\", \"ComunidadAutonoma\", \"TributacionIRPF\", \"Apl2\") "
                                "VALUES (?, '00000000T', ?, 'GIL', 'ANA', '1980-05-10', '07', 'I-Individual', 1)"),
                 {codigo, apellido});
        ejecutar(QStringLiteral("VEX25.MDB"),
                 QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                "\"SeguridadSocial\", \"Retencion\", \"Calcular\") VALUES (?, 'D-Declarante', ?, ?, ?, "
                                "'Sí')"),
                 {codigo, QVariant::fromValue(Moneda(ingresos)), QVariant::fromValue(Moneda(ss)),
                  QVariant::fromValue(Moneda(retencion))});
    }
    // "vexcli calcular" of the folder, by its function in this process.
    int calcular(const QStringList& codigos) const { return prueba::calcularEnProceso(datos, codigos).estado; }
    // "vexcli ficha" of a code, by its function in this process.
    prueba::Ejecucion ficha(const QString& codigo, const QString& pdf) const {
        return prueba::ejecutarAqui(
            [&](QTextStream& out, QTextStream& err) { return FichaCarpeta(datos, codigo, pdf, out, err); });
    }
};

// "vexcli tomadatos ARGUMENTOS" by the order's functions in this process.
prueba::Ejecucion tomaDatos(const QStringList& args) {
    return prueba::ejecutarAqui([&](QTextStream& out, QTextStream& err) {
        PedidoTomaDatos p;
        if (const int estado = LeerPedidoTomaDatos(args, p, err)) return estado;
        return TomaDatosCarpeta(p, out, err);
    });
}

}  // namespace

// The amounts are those of the listing's own tests (state and regional
// scales of 2024 on bases of 26095 and 6100).
TEST(VexcliListados, ListadoDeResultados) {
    CarpetaEmpleados c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("PEREZ"), 30000, 1905, 4000);
    c.empleado(QStringLiteral("E2"), QStringLiteral("SANZ"), 16052, 1000, 500);
    c.empleado(QStringLiteral("E3"), QStringLiteral("ROCA"), 20000, 0, 0);
    ASSERT_EQ(c.calcular({QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")}), 0);

    const QString pdf = c.carpeta.ruta(QStringLiteral("listado.pdf"));
    const prueba::Ejecucion o = prueba::ejecutarVexcli(
        {QStringLiteral("listado"), c.datos, QStringLiteral("--desde"), QStringLiteral("E1"), QStringLiteral("--hasta"),
         QStringLiteral("E2"), QStringLiteral("--salida"), pdf});
    ASSERT_EQ(o.estado, 0) << o.err.toStdString();
    EXPECT_EQ(o.out.trimmed(), pdf);
    const QString texto = prueba::TextoPdf(pdf);
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
    EXPECT_TRUE(texto.contains(QStringLiteral("Resultado Declaraciones"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("PEREZ GIL ANA Individual 26.095,00 2.469,75 939,50"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("SANZ GIL ANA Individual 6.100,00 52,25 -395,50"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("ROCA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1 de 1"))) << texto.toStdString();
}

namespace {

// The words of a PDF's first page with their left and right edges in
// points, as pdftotext -bbox places them; empty without pdftotext.
struct PalabraPdf {
    QString texto;
    double izquierda, derecha, arriba;
};
std::vector<PalabraPdf> palabrasPdf(const QString& ruta) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                        QStringLiteral("1"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    std::vector<PalabraPdf> r;
    for (const QRegularExpressionMatch& m : palabra.globalMatch(QString::fromUtf8(p.readAllStandardOutput())))
        r.push_back({m.captured(4), m.captured(1).toDouble(), m.captured(3).toDouble(), m.captured(2).toDouble()});
    return r;
}

}  // namespace

// A code takes nine characters: printed whole, it ends before what follows
// it starts (the NIF in the results, the name in the pending amounts), even
// made of the widest letter. The widths are Arial's (1933/2048 of an em for
// W): nine W at 8 points take 9 x 7.55 = 68 points, more than the 45 points
// (900 twips) the code column once had.
TEST(VexcliListados, UnCodigoDeNueveCaracteresNoTocaLoQueLeSigue) {
    CarpetaEmpleados c;
    const struct {
        const char *codigo, *apellido;
    } empleados[] = {{"WWWWWWWWW", "PEREZ"}, {"PAR0P5012", "SANZ"}};
    for (const auto& e : empleados) {
        c.empleado(QString::fromLatin1(e.codigo), QString::fromLatin1(e.apellido), 8000, 0, 0);
        // A negative base of 2021 still to offset, for the pending amounts.
        c.ejecutar(QStringLiteral("VEX25.MDB"),
                   QStringLiteral("INSERT INTO \"Importes Pendientes\" (\"Codigo\", \"Perceptor1\", \"Ejercicio\", "
                                  "\"BasesNegativa\", \"Calcular\") VALUES (?, 'D-Declarante', ?, ?, 'Sí')"),
                   {QString::fromLatin1(e.codigo), QVariant::fromValue(Moneda(2021)), QVariant::fromValue(Moneda(1000))});
    }
    for (const char* listado : {"listado", "pendientes"}) {
        SCOPED_TRACE(listado);
        const QString pdf = c.carpeta.ruta(QString::fromLatin1(listado) + QStringLiteral(".pdf"));
        const prueba::Ejecucion o =
            prueba::ejecutarVexcli({QString::fromLatin1(listado), c.datos, QStringLiteral("--salida"), pdf});
        ASSERT_EQ(o.estado, 0) << o.err.toStdString();
        const std::vector<PalabraPdf> palabras = palabrasPdf(pdf);
        if (palabras.empty()) GTEST_SKIP() << "pdftotext no disponible";
        for (const auto& e : empleados) {
            SCOPED_TRACE(e.codigo);
            const auto enPdf = [&](const QString& texto, double arriba) {
                return std::find_if(palabras.begin(), palabras.end(), [&](const PalabraPdf& w) {
                    return w.texto == texto && (arriba < 0 || std::abs(w.arriba - arriba) < 1);
                });
            };
            const auto codigo = enPdf(QString::fromLatin1(e.codigo), -1);
            ASSERT_NE(codigo, palabras.end());  // a word of its own, not run into the next
            const auto siguiente =
                enPdf(listado == std::string_view("listado") ? QStringLiteral("00000000T") : QString::fromLatin1(e.apellido),
                      codigo->arriba);
            ASSERT_NE(siguiente, palabras.end());
            EXPECT_LT(codigo->derecha, siguiente->izquierda);
        }
    }
}

// A name wider than its column (34 characters in the listings' Arial 8) is
// cut at the column's right edge: what prints is the name's start, and
// nothing of it prints over the next column, «Tributación» in the results
// and «Descripción» in the pending amounts.
TEST(VexcliListados, UnNombreLargoSeCortaEnElBordeDeSuColumna) {
    CarpetaEmpleados c;
    const QString apellido = QStringLiteral("RODRIGUEZ-VILLANUEVA-PEREZ");
    const QString nombre = apellido + QStringLiteral(" GIL ANA");
    ASSERT_EQ(nombre.size(), 34);
    c.empleado(QStringLiteral("L1"), apellido, 8000, 0, 0);
    c.ejecutar(QStringLiteral("VEX25.MDB"),
               QStringLiteral("INSERT INTO \"Importes Pendientes\" (\"Codigo\", \"Perceptor1\", \"Ejercicio\", "
                              "\"BasesNegativa\", \"Calcular\") VALUES ('L1', 'D-Declarante', ?, ?, 'Sí')"),
               {QVariant::fromValue(Moneda(2021)), QVariant::fromValue(Moneda(1000))});
    const struct {
        const char *orden, *siguiente;  // the listing and the first word of the next column
    } casos[] = {{"listado", "Individual"}, {"pendientes", "Base"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.orden);
        const QString pdf = c.carpeta.ruta(QString::fromLatin1(k.orden) + QStringLiteral(".pdf"));
        const prueba::Ejecucion o =
            prueba::ejecutarVexcli({QString::fromLatin1(k.orden), c.datos, QStringLiteral("--salida"), pdf});
        ASSERT_EQ(o.estado, 0) << o.err.toStdString();
        const std::vector<PalabraPdf> palabras = palabrasPdf(pdf);
        if (palabras.empty()) GTEST_SKIP() << "pdftotext no disponible";
        const auto siguiente = std::find_if(palabras.begin(), palabras.end(), [&](const PalabraPdf& w) {
            return w.texto == QString::fromLatin1(k.siguiente);
        });
        ASSERT_NE(siguiente, palabras.end());
        QStringList impreso;  // the line's words before the next column, but the code and the NIF
        for (const PalabraPdf& w : palabras) {
            if (std::abs(w.arriba - siguiente->arriba) >= 1 || w.izquierda >= siguiente->izquierda) continue;
            if (w.texto == QLatin1String("L1") || w.texto == QLatin1String("00000000T")) continue;
            impreso << w.texto;
            EXPECT_LT(w.derecha, siguiente->izquierda) << w.texto.toStdString();
        }
        const QString cortado = impreso.join(QLatin1Char(' '));
        EXPECT_FALSE(cortado.isEmpty());
        EXPECT_TRUE(nombre.startsWith(cortado)) << cortado.toStdString();
        EXPECT_LT(cortado.size(), nombre.size()) << cortado.toStdString();
    }
}

// No printout shows the "&" that marks a caption's accelerator key on its
// screen: «Descripción» of «Importes Pendientes» on the record card (once
// per row) and on its blank data-collection sheet.
TEST(VexcliListados, LosTitulosSeImprimenSinLaMarcaDeSuAtajo) {
    CarpetaEmpleados c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("PEREZ"), 30000, 1905, 4000);
    for (int ejercicio : {2021, 2022})
        c.ejecutar(QStringLiteral("VEX25.MDB"),
                   QStringLiteral("INSERT INTO \"Importes Pendientes\" (\"Codigo\", \"Descripcion\", \"Perceptor1\", "
                                  "\"Ejercicio\", \"BasesNegativa\", \"Calcular\") VALUES ('E1', 'BASE NEGATIVA', "
                                  "'D-Declarante', ?, ?, 'Sí')"),
                   {QVariant::fromValue(Moneda(ejercicio)), QVariant::fromValue(Moneda(1000))});
    const QString ficha = c.carpeta.ruta(QStringLiteral("ficha.pdf"));
    const prueba::Ejecucion f = prueba::ejecutarVexcli(
        {QStringLiteral("ficha"), c.datos, QStringLiteral("E1"), QStringLiteral("--salida"), ficha});
    ASSERT_EQ(f.estado, 0) << f.err.toStdString();
    const QString hoja = c.carpeta.ruta(QStringLiteral("hoja.pdf"));
    const prueba::Ejecucion t = prueba::ejecutarVexcli({QStringLiteral("tomadatos"), QStringLiteral("--pantallas"),
                                                        QStringLiteral("14"), QStringLiteral("--salida"), hoja});
    ASSERT_EQ(t.estado, 0) << t.err.toStdString();
    const struct {
        QString pdf;
        int veces;  // of the caption
    } casos[] = {{ficha, 2}, {hoja, 1}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.pdf.toStdString());
        const QString texto = prueba::TextoPdf(k.pdf);
        if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
        EXPECT_FALSE(texto.contains(QLatin1Char('&'))) << texto.toStdString();
        EXPECT_GE(texto.count(QStringLiteral("Descripción")), k.veces) << texto.toStdString();
    }
}

TEST(VexcliListados, NadaQueListarNoDejaFichero) {
    CarpetaEmpleados c;
    const QString pdf = c.carpeta.ruta(QStringLiteral("vacio.pdf"));
    const prueba::Ejecucion l = prueba::ejecutarAqui([&](QTextStream& out, QTextStream& err) {
        return ListadoCarpeta(c.datos, QStringLiteral("A"), QStringLiteral("B"), pdf, out, err);
    });
    EXPECT_EQ(l.estado, 1);
    EXPECT_TRUE(l.err.contains(QStringLiteral("No existen registros entre los límites seleccionados."))) << l.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    const prueba::Ejecucion p = prueba::ejecutarAqui(
        [&](QTextStream& out, QTextStream& err) { return PendientesCarpeta(c.datos, pdf, out, err); });
    EXPECT_EQ(p.estado, 1);
    EXPECT_TRUE(p.err.contains(QStringLiteral("No existen importes pendientes de compensar."))) << p.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pdf));

    EXPECT_EQ(prueba::ejecutarVexcli({QStringLiteral("listado"), c.datos}).estado, 2);
}

// A code the calculation gives up (an amount that is no amount) is named
// with its reason and the order ends with status 1, as "calcular" does; the
// listing of the others and the card (which shows the value as it is) are
// written all the same. No order says anything of Qt's own (the runtime
// folder it makes without XDG_RUNTIME_DIR, the offscreen platform).
TEST(VexcliListados, UnCodigoAbandonadoTerminaConEstado1) {
    qunsetenv("XDG_RUNTIME_DIR");
    CarpetaEmpleados c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("PEREZ"), 30000, 1905, 4000);
    c.empleado(QStringLiteral("E2"), QStringLiteral("SANZ"), 16052, 1000, 500);
    c.ejecutar(QStringLiteral("VEX25.MDB"),
               QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = 'abc' WHERE \"Codigo\" = 'E2'"), {});
    const QString pdf = c.carpeta.ruta(QStringLiteral("salida.pdf"));
    const struct {
        QStringList args;
        bool escrito;
    } casos[] = {
        {{QStringLiteral("listado"), c.datos, QStringLiteral("--salida"), pdf}, true},
        {{QStringLiteral("ficha"), c.datos, QStringLiteral("E2"), QStringLiteral("--salida"), pdf}, true},
        {{QStringLiteral("pendientes"), c.datos, QStringLiteral("--salida"), pdf}, true},
    };
    for (const auto& k : casos) {
        QFile::remove(pdf);
        const prueba::Ejecucion o = prueba::ejecutarVexcli(k.args);
        const std::string orden = k.args.first().toStdString();
        EXPECT_EQ(o.estado, 1) << orden << ": " << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(QStringLiteral("E2: "))) << orden << ": " << o.err.toStdString();
        EXPECT_TRUE(o.err.contains(QStringLiteral("«abc»"))) << orden << ": " << o.err.toStdString();
        EXPECT_FALSE(o.err.contains(QStringLiteral("E1: "))) << orden;
        EXPECT_FALSE(o.err.contains(QStringLiteral("QStandardPaths")) || o.err.contains(QStringLiteral("qt.")))
            << orden << ": " << o.err.toStdString();
        EXPECT_EQ(QFileInfo::exists(pdf), k.escrito) << orden;
        EXPECT_EQ(o.out.trimmed(), k.escrito ? pdf : QString()) << orden;
    }
    const prueba::Ejecucion nadie = c.ficha(QStringLiteral("NADIE"), pdf);
    EXPECT_EQ(nadie.err.trimmed(), QStringLiteral("El contribuyente NADIE no existe."));
}

// A salary stored as an infinity (another program's, a damaged page's): the
// card is written and shows it as it is stored, and the order names the row
// and the field as "calcular" names them, ending with 1, never with the
// error report of a section it could not read.
TEST(VexcliListados, LaFichaMuestraComoEstaUnImporteFueraDelIntervalo) {
    CarpetaEmpleados c;
    c.empleado(QStringLiteral("E3"), QStringLiteral("PEREZ"), 30000, 1905, 4000);
    c.ejecutar(QStringLiteral("VEX25.MDB"),
               QStringLiteral("UPDATE \"Rendimientos Trabajo\" SET \"Ingresos\" = 9e999 WHERE \"Codigo\" = 'E3'"), {});
    const QString pdf = c.carpeta.ruta(QStringLiteral("ficha.pdf"));
    const prueba::Ejecucion o =
        prueba::ejecutarVexcli({QStringLiteral("ficha"), c.datos, QStringLiteral("E3"), QStringLiteral("--salida"), pdf});
    EXPECT_EQ(o.estado, 1) << o.err.toStdString();
    EXPECT_EQ(o.out.trimmed(), pdf);
    EXPECT_EQ(o.err, QStringLiteral("E3: En el trabajo sin entidad pagadora, «Ingresos íntegros» del grupo "
                                    "«Retribuciones dinerarias» de la pantalla «Rendimientos del Trabajo» tiene un "
                                    "importe («inf») fuera del intervalo que admite el programa: escriba el importe de "
                                    "nuevo en esa pantalla.\n"));
    const QString texto = prueba::TextoPdf(pdf);
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
    EXPECT_TRUE(texto.contains(QStringLiteral("inf"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("1.905,00"))) << texto.toStdString();
}

// The whole card: the cover, an employment section without rows (its
// frame), no gains section without gains, the block of community 12.
TEST(VexcliListados, FichaDelContribuyente) {
    CarpetaEmpleados c;
    c.ejecutar(QStringLiteral("GEN25.MDB"),
               QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apellido1\", \"Apellido2\", \"Nombre\", "
                              "\"FechaNacimiento\", \"ComunidadAutonoma\", \"Apl2\") VALUES ('M1', 'RUIZ', 'SOTO', "
                              "'LUIS', '1970-01-01', '12', 1)"),
               {});
    c.ejecutar(QStringLiteral("VEX25.MDB"),
               QStringLiteral("INSERT INTO \"Autonomicas12\" (\"Codigo\", \"Descripcion\") VALUES ('M1', ?)"),
               {QStringLiteral("GUARDERIA")});
    const QString pdf = c.carpeta.ruta(QStringLiteral("ficha.pdf"));
    const prueba::Ejecucion o =
        prueba::ejecutarVexcli({QStringLiteral("ficha"), c.datos, QStringLiteral("M1"), QStringLiteral("--salida"), pdf});
    ASSERT_EQ(o.estado, 0) << o.err.toStdString();
    const QString texto = prueba::TextoPdf(pdf);
    if (texto.isEmpty()) GTEST_SKIP() << "pdftotext no disponible";
    EXPECT_TRUE(texto.contains(QStringLiteral("FICHA del CONTRIBUYENTE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Rendimientos del Trabajo")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Ganancias y Pérdidas")));
    // The block's label is spaced out; the text reader may close the gaps.
    EXPECT_TRUE(QString(texto).remove(QLatin1Char(' ')).contains(QStringLiteral("MADRID")));
    EXPECT_TRUE(texto.contains(QStringLiteral("GUARDERIA")));

    const QString otro = c.carpeta.ruta(QStringLiteral("otro.pdf"));
    const prueba::Ejecucion x = c.ficha(QStringLiteral("NADIE"), otro);
    EXPECT_EQ(x.estado, 1);
    EXPECT_TRUE(x.err.contains(QStringLiteral("El contribuyente NADIE no existe."))) << x.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(otro));
}

// The blank data-collection sheets need no data folder: the employment sheet
// once per copy asked (one for 0); a regional sheet of a community without
// deductions of its own, or nothing ticked, writes nothing.
TEST(VexcliListados, TomaDeDatos) {
    prueba::CarpetaPrueba carpeta;
    const auto hojas = [&](const QString& copias) {
        const QString pdf = carpeta.ruta(QStringLiteral("hojas%1.pdf").arg(copias));
        const prueba::Ejecucion o = prueba::ejecutarVexcli({QStringLiteral("tomadatos"), QStringLiteral("--pantallas"),
                                                            QStringLiteral("2"), QStringLiteral("--copias"), copias,
                                                            QStringLiteral("--salida"), pdf});
        EXPECT_EQ(o.estado, 0) << o.err.toStdString();
        EXPECT_EQ(o.out.trimmed(), pdf);
        return prueba::TextoPdf(pdf).count(QStringLiteral("Rendimientos del Trabajo"));
    };
    const qsizetype una = hojas(QStringLiteral("1"));
    if (una == 0) GTEST_SKIP() << "pdftotext no disponible";
    EXPECT_EQ(hojas(QStringLiteral("2")), 2 * una);
    EXPECT_EQ(hojas(QStringLiteral("0")), una);

    struct Caso { QString pantallas, autonomia, mensaje; } casos[] = {
        {QStringLiteral("2,12"), QStringLiteral("14"), QStringLiteral("El número de Autonomía no es correcto.")},
        {QString(), QStringLiteral("17"), QStringLiteral("No hay seleccionado ningún apartado.")},
    };
    for (const Caso& c : casos) {
        const QString pdf = carpeta.ruta(QStringLiteral("nada.pdf"));
        const prueba::Ejecucion o = tomaDatos({QStringLiteral("--pantallas"), c.pantallas, QStringLiteral("--autonomia"),
                                               c.autonomia, QStringLiteral("--salida"), pdf});
        EXPECT_EQ(o.estado, 1);
        EXPECT_TRUE(o.err.contains(c.mensaje)) << o.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }

    // The window's copies field takes up to three digits: anything else is
    // refused as a wrong argument (status 2), naming what was given. The
    // program reads the first.
    for (const char* copias : {"-1", "1000", "dos", "2,5", "99999999999"}) {
        const QString pdf = carpeta.ruta(QStringLiteral("copias.pdf"));
        const QStringList args{QStringLiteral("--pantallas"), QStringLiteral("2"),      QStringLiteral("--copias"),
                               QString::fromUtf8(copias),     QStringLiteral("--salida"), pdf};
        const prueba::Ejecucion o = copias == std::string_view("-1")
                                        ? prueba::ejecutarVexcli(QStringList{QStringLiteral("tomadatos")} + args)
                                        : tomaDatos(args);
        EXPECT_EQ(o.estado, 2) << copias;
        EXPECT_TRUE(o.err.contains(QStringLiteral("El número de copias «%1» no es válido: ha de ser un número entero "
                                                  "de 0 a 999.")
                                       .arg(QString::fromUtf8(copias))))
            << o.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(pdf)) << copias;
    }
}

// An output that is there and is no ordinary file is refused and left as it
// is by every order that paints (the others are checked in SalidasOrdenes),
// on a household that gets each of them as far as writing.
TEST(VexcliListados, SalidaQueNoEsUnFicheroSeRechaza) {
    prueba::HogarPrueba h;
    prueba::empleadoQueLlegaAEscribir(h);
    ASSERT_EQ(h.calcular({"E1"}).estado, 0);

    const QString tubo = h.datos() + "tubo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const auto aqui = [](auto orden) { return [orden] { return prueba::ejecutarAqui(orden); }; };
    const prueba::OrdenNombrada ordenes[] = {
        {"listado", aqui([&](QTextStream& out, QTextStream& err) {
             return ListadoCarpeta(h.datos(), QString(), QString(), tubo, out, err);
         })},
        {"pendientes",
         aqui([&](QTextStream& out, QTextStream& err) { return PendientesCarpeta(h.datos(), tubo, out, err); })},
        {"ficha",
         aqui([&](QTextStream& out, QTextStream& err) { return FichaCarpeta(h.datos(), "E1", tubo, out, err); })},
        {"tomadatos", [&] { return tomaDatos({"--pantallas", "2", "--salida", tubo}); }},
    };
    prueba::comprobarRechazoDeFifo(tubo, ordenes);
}

// "listado" takes a range given the other way round (its codes in
// descending order); a code of the range without a chosen taxation is
// passed over, told on standard error, and is no failure.
TEST(VexcliListados, RangoAlRevesYCodigoSinTributacion) {
    CarpetaEmpleados c;
    c.empleado(QStringLiteral("E1"), QStringLiteral("PEREZ"), 30000, 1905, 4000);
    c.empleado(QStringLiteral("E3"), QStringLiteral("ROCA"), 20000, 0, 0);
    c.ejecutar(QStringLiteral("GEN25.MDB"),
               QStringLiteral("UPDATE \"Contribuyentes\" SET \"TributacionIRPF\" = '.' WHERE \"Codigo\" = 'E3'"), {});
    const QString sinTributacion =
        QStringLiteral("1 código no aparece en el listado porque no tiene elegida la tributación, que se elige en "
                       "«Tributación renta» de la pantalla «Entrada de Datos»: E3.");
    const QString pdf = c.carpeta.ruta(QStringLiteral("listado.pdf"));
    const prueba::Ejecucion alReves =
        prueba::ejecutarVexcli({QStringLiteral("listado"), c.datos, QStringLiteral("--desde"), QStringLiteral("E3"),
                                QStringLiteral("--hasta"), QStringLiteral("E1"), QStringLiteral("--salida"), pdf});
    EXPECT_EQ(alReves.estado, 0) << alReves.err.toStdString();
    EXPECT_EQ(alReves.err.trimmed(), sinTributacion);
    EXPECT_TRUE(QFileInfo::exists(pdf));
}
