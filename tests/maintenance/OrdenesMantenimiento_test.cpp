// The command line's carry-over and maintenance, run as a user runs them:
// "vexcli traspasar", "vexcli mantener" and, after the carry-over, the
// calculation of the data folder. Where a table has many cases of one
// order, the program runs those that read its options and the rest call the
// order's function in this process, which answers the same for a fraction
// of a program's start.
#include "maintenance/OrdenesMantenimiento.h"
#include "maintenance/TraspasoEjercicioPrueba.h"
#include "platform/Rutas.h"
#include "support/BloquesPrueba.h"
#include "support/EsperaBloqueoPrueba.h"
#include "support/VexcliPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace vex;
using prueba::euros;
using prueba::q;

namespace {

using prueba::Ejecucion;
using prueba::vexcli;

Ejecucion ejecutarOrden(const QStringList& args) { return prueba::ejecutarVexcli(args); }

// "traspasar ANTERIOR CARPETA [CODIGO...] [opciones]" (`args` without the
// order's name) by the order's function in this process, given what vexcli
// reads of those arguments.
Ejecucion traspasarAqui(const QStringList& args) {
    QStringList posicionales, opciones;
    for (const QString& a : args) (a.startsWith(QLatin1String("--")) ? opciones : posicionales) << a;
    const ModoTraspasoEjercicio modo = opciones.contains(QStringLiteral("--solo-identificativos"))
                                           ? ModoTraspasoEjercicio::SoloIdentificativos
                                           : ModoTraspasoEjercicio::TodoExceptoImportes;
    const bool reemplazar = opciones.contains(QStringLiteral("--reemplazar"));
    return prueba::ejecutarAqui([&](QTextStream& out, QTextStream& err) {
        return TraspasarCarpeta(posicionales.at(0), posicionales.at(1), posicionales.mid(2), modo, reemplazar, out, err);
    });
}

QStringList lineas(const Ejecucion& e) { return e.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// What a run that carried a code without last year's results database says
// once: it was looked for in last year's folder and in the private
// temporary folder (the same for the program the tests start); carrying
// the codes again takes --reemplazar, without which a code carried is not
// carried again.
QString avisoSinResultados(const QString& anterior) {
    return q("No se han reconstruido los importes pendientes de ejercicios anteriores (pérdidas patrimoniales, "
             "rendimientos negativos del capital mobiliario, excesos de aportaciones a planes de pensiones, bases "
             "liquidables negativas) de los códigos traspasados: falta la base de datos de resultados del ejercicio "
             "anterior, QDVTemp24.Mdb, de la que se reconstruyen.\n\nSe ha buscado en las carpetas ") +
           QDir(anterior).absolutePath() + q(" y ") + QDir(rutas::carpetaTemporal()).absolutePath() +
           q(".\n\nCopie ese fichero en una de ellas y traspase de nuevo los códigos con --reemplazar (sin él, los ya "
             "traspasados no se traspasan otra vez), o escriba sus importes en la pantalla «Importes a Compensar de "
             "Ejercicios Anteriores».");
}

QString casilla(const Ejecucion& e, const char* prefijo) {
    for (const QString& l : lineas(e))
        if (l.startsWith(QLatin1String(prefijo))) return l.mid(static_cast<qsizetype>(qstrlen(prefijo)));
    return {};
}

// An employee of community 07 who filed individually last year and left 1000
// of negative general base of 2021 pending (last year's box 2290 of the
// declarant's return), carried over, with this year's salary of 30000
// typed afterwards. Net yield 28000 (2000 of other expenses). With the 1000
// applied the liquidable base is 27000; state scale 2024: 12450 x 9.5 % =
// 1182.75, 7750 x 12 % = 930, 6800 x 15 % = 1020, quota 3132.75, less the
// minimum 5550 x 9.5 % = 527.25: box 705 = 2605.50 (2755.50 on 28000).
TEST(VexcliTraspasar, LaBaseNegativaDelAnyoAnteriorSeCompensa) {
    prueba::Ejercicios e;
    e.contribuyenteAnterior(QStringLiteral("E1"), {{QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                   {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                   {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
    prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("Resultados"),
                     {{QStringLiteral("ClaveRenta"), QStringLiteral("E1")}, {QStringLiteral("Persona"), QStringLiteral("A ")},
                      {QStringLiteral("Cantidad"), prueba::bloque(3401, {{199, Moneda(1)}, {2290, Moneda(1000)}})}});
    const QString anterior = e.carpeta.ruta(QStringLiteral("Anterior"));
    const QString datos = e.carpeta.ruta(QStringLiteral("Datos"));

    const Ejecucion t = ejecutarOrden({QStringLiteral("traspasar"), anterior, datos});
    ASSERT_EQ(t.estado, 0) << t.err.toStdString();
    EXPECT_EQ(lineas(t), QStringList({QStringLiteral("E1")}));

    prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Rendimientos Trabajo"),
                     {{QStringLiteral("Codigo"), QStringLiteral("E1")}, {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                      {QStringLiteral("Ingresos"), euros(30000)}, {QStringLiteral("Calcular"), q("Sí")}});
    const Ejecucion c = ejecutarOrden({QStringLiteral("calcular"), datos, QStringLiteral("E1")});
    ASSERT_EQ(c.estado, 0) << c.err.toStdString();
    EXPECT_EQ(casilla(c, "E1\tA_\t5\t"), QStringLiteral("28000.00"));
    EXPECT_EQ(casilla(c, "E1\tA_\t511\t"), QStringLiteral("1000.00"));
    EXPECT_EQ(casilla(c, "E1\tA_\t32\t"), QStringLiteral("27000.00"));
    EXPECT_EQ(casilla(c, "E1\tA_\t705\t"), QStringLiteral("2605.50"));
}

// Last year's T1 left results of both kinds (the joint return: 700 of
// negative base of 2021, its holder box 2282 naming the declarant; the
// declarant's own: 1000 of negative base of 2021 and a savings loss of -5,
// nothing to offset), and this year a pending row was typed; carried with
// --reemplazar. Last year's taxation, read by its letter after any white
// space, chooses the return the pending amounts are rebuilt from, as
// calcular reads it: the typed row goes, replaced by the rebuilt one; none
// chosen (".") writes none. A taxation outside its list rebuilds nothing,
// keeps the typed row and is named. Amounts below 0 are not carried.
TEST(VexcliTraspasar, PendientesSegunLaTributacionDelAnyoAnterior) {
    struct Fila {
        const char* descripcion;
        int ejercicio;
        double basesNegativa, perdidasSuperior, perdidasInferior;
    };
    const Fila conjunta{"B. liquidable neg. 2021", 2021, 700, 0, 0};
    const Fila individual{"Importe pendiente del 2021", 2021, 1000, 0, 0};
    const Fila tecleada{"TECLEADO", 2022, 0, 0, 77};
    const struct {
        const char* tributacion;
        std::vector<Fila> filas;
        bool nombrada;  // the taxation is named as outside its list
    } casos[] = {
        {"C-Conjunta", {conjunta}, false},
        {" C-Conjunta", {conjunta}, false},
        {"\tC-Conjunta", {conjunta}, false},
        {"C", {conjunta}, false},  // the key alone, as the calculation stores a taxation
        {"I-Individual", {individual}, false},
        {"\u00A0I-Individual", {individual}, false},
        {".", {}, false},
        {"c-Conjunta", {tecleada}, true},
        {"X-Otra", {tecleada}, true},
    };
    for (const auto& c : casos) {
        const QString tributacion = QString::fromUtf8(c.tributacion);
        SCOPED_TRACE("«" + tributacion.toStdString() + "»");
        prueba::Ejercicios e;
        e.contribuyenteAnterior(QStringLiteral("T1"), {{QStringLiteral("TributacionIRPF"), tributacion}});
        for (const auto& [persona, casillas] :
             {std::pair{"  ", std::map<int, Moneda>{{2282, Moneda(1)}, {2290, Moneda(700)}}},
              std::pair{"A ", std::map<int, Moneda>{{2290, Moneda(1000)}, {2165, Moneda(-5)}}}})
            prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("Resultados"),
                             {{QStringLiteral("ClaveRenta"), QStringLiteral("T1")}, {QStringLiteral("Persona"), q(persona)},
                              {QStringLiteral("Cantidad"), prueba::bloque(3401, casillas)}});
        prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Importes Pendientes"),
                         {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                          {QStringLiteral("Perceptor1"), q("D-Declarante")},
                          {QStringLiteral("Descripcion"), q(tecleada.descripcion)},
                          {QStringLiteral("Ejercicio"), euros(tecleada.ejercicio)},
                          {QStringLiteral("PerdidasInferior"), euros(tecleada.perdidasInferior)}});
        const Ejecucion t = traspasarAqui(
            {e.carpeta.ruta(QStringLiteral("Anterior")), e.carpeta.ruta(QStringLiteral("Datos")), QStringLiteral("--reemplazar")});
        EXPECT_EQ(t.estado, 0) << t.err.toStdString();
        EXPECT_EQ(lineas(t), QStringList({QStringLiteral("T1")}));
        const QString nombrada = q("El código T1 tenía en el ejercicio anterior «") + tributacion +
                                 q("» en «Tributación renta» de la pantalla «Entrada de Datos», que no es ninguna de sus "
                                   "tributaciones («C-Conjunta», «I-Individual» o en blanco): no se han reconstruido sus "
                                   "importes pendientes de ejercicios anteriores, y los de este ejercicio quedan como "
                                   "estaban.");
        EXPECT_EQ(t.err.contains(nombrada), c.nombrada) << t.err.toStdString();
        EXPECT_EQ(t.err.contains(q("no es ninguna de sus tributaciones")), c.nombrada) << t.err.toStdString();

        const auto filas = prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                                             QStringLiteral("SELECT * FROM \"Importes Pendientes\" ORDER BY \"Contador\""));
        ASSERT_EQ(filas.size(), c.filas.size());
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const Fila& f = c.filas[i];
            EXPECT_EQ(prueba::valorDe(filas[i], "Perceptor1").toString(), q("D-Declarante"));
            EXPECT_EQ(prueba::valorDe(filas[i], "Descripcion").toString(), q(f.descripcion));
            EXPECT_EQ(prueba::valorDe(filas[i], "Ejercicio").value<Moneda>(), Moneda(f.ejercicio));
            EXPECT_EQ(prueba::valorDe(filas[i], "BasesNegativa").value<Moneda>(), Moneda(f.basesNegativa));
            EXPECT_EQ(prueba::valorDe(filas[i], "PerdidasSuperior").value<Moneda>(), Moneda(f.perdidasSuperior));
            EXPECT_EQ(prueba::valorDe(filas[i], "PerdidasInferior").value<Moneda>(), Moneda(f.perdidasInferior));
        }
    }
}

namespace {

// A landlord of community 07 (T1) whose premises, let without reduction,
// last year's application database holds with the amounts `importes`,
// carried over by "vexcli traspasar".
struct InmuebleTraspasado {
    prueba::Ejercicios e;
    const QString datos = e.carpeta.ruta(QStringLiteral("Datos"));
    Ejecucion traspaso;

    explicit InmuebleTraspasado(const prueba::Valores& importes) {
        e.contribuyenteAnterior(QStringLiteral("T1"), {{QStringLiteral("Nif"), QStringLiteral("22222222J")},
                                                       {QStringLiteral("Apellido1"), QStringLiteral("GARCIA")},
                                                       {QStringLiteral("Nombre"), QStringLiteral("ANA")},
                                                       {QStringLiteral("Sexo"), QStringLiteral("M-Mujer")},
                                                       {QStringLiteral("EstadoCivil"), QStringLiteral("S-Soltero")},
                                                       {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
                                                       {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
                                                       {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")}});
        prueba::Valores inmueble = {
            {QStringLiteral("Codigo"), QStringLiteral("T1")},
            {QStringLiteral("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
            {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
            {QStringLiteral("Perceptor2"), QStringLiteral(".")},
            {QStringLiteral("Titular"), QStringLiteral("P-Propietario")},
            {QStringLiteral("Domicilio"), QStringLiteral("MAYOR 1")},
            {QStringLiteral("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {QStringLiteral("ReferenciaCatastral"), QStringLiteral("1234567VK1234S0001AB")},
            {QStringLiteral("Calcular"), q("Sí")}};
        inmueble.insert(inmueble.end(), importes.begin(), importes.end());
        prueba::insertar(e.anterior(QStringLiteral("VEX24.MDB")), QStringLiteral("Capital Inmobiliario"), inmueble);
        traspaso = ejecutarOrden({QStringLiteral("traspasar"), e.carpeta.ruta(QStringLiteral("Anterior")), datos});
    }

    // The carried row's amounts that differ from `esperados`, one "COLUMN:
    // AMOUNT" each.
    QStringList distintos(std::initializer_list<std::pair<const char*, double>> esperados) const {
        const std::vector<db::FilaLeida> i = prueba::consultar(
            e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("SELECT * FROM \"Capital Inmobiliario\" WHERE \"Codigo\" = 'T1'"));
        if (i.size() != 1) return {QStringLiteral("%1 filas").arg(i.size())};
        QStringList r;
        for (const auto& [columna, importe] : esperados) {
            const Moneda m = prueba::valorDe(i[0], columna).value<Moneda>();
            if (m != Moneda(importe)) r << QStringLiteral("%1: %2").arg(QLatin1String(columna)).arg(m.d());
        }
        return r;
    }

    // This year's rent of `renta`, typed afterwards outside the screen, and
    // "vexcli calcular" of T1.
    Ejecucion calcularConRenta(double renta) const {
        {
            db::BaseDatos bd;
            bd.abrir(e.datos(QStringLiteral("VEX25.MDB")));
            bd.ejecutar(QStringLiteral("UPDATE \"Capital Inmobiliario\" SET \"IngresoIntegro\" = ? WHERE \"Codigo\" = 'T1'"),
                        {euros(renta)});
        }
        return ejecutarOrden({QStringLiteral("calcular"), datos, QStringLiteral("T1")});
    }
};

// The boxes of the declarant's return of T1 that "vexcli calcular" printed
// otherwise than `esperadas` ("" none), one "BOX: AMOUNT" each.
QStringList casillasDistintas(const Ejecucion& c, std::initializer_list<std::pair<const char*, const char*>> esperadas) {
    QStringList r;
    for (const auto& [numero, importe] : esperadas) {
        const QString v = casilla(c, qPrintable(QStringLiteral("T1\tA_\t%1\t").arg(QLatin1String(numero))));
        if (v != QLatin1String(importe)) r << QStringLiteral("%1: %2").arg(QLatin1String(numero), v);
    }
    return r;
}

}  // namespace

// A landlord whose premises (let without reduction) left last year 100 of
// the interest and repairs of 2020, 200 of 2021, 300 of 2022 and 400 of 2023
// to deduct in the following four years (art. 23.1.a LIRPF): last year's row
// had no rent to pay the 100, 200 and 300 pending of 2020 to 2022, nor its
// own 400 of interest, which the carry-over works out from the row as last
// year's calculation did, whatever rests it stored (none here). Carried over:
// with no income yet each amount stays pending, left for later years. This
// year's rent of 10000, typed afterwards outside the screen, takes the 1000
// whole (box 2371, within the year's limit: 1000 below 10000), the net
// income is 10000 - 1000 = 9000 (boxes 2414, 2419 and 8) and nothing is left.
TEST(VexcliTraspasar, LosGastosPendientesDelInmuebleSeDeducenTrasElTraspaso) {
    const InmuebleTraspasado t({{QStringLiteral("Pendiente2020"), euros(100)},
                                {QStringLiteral("Pendiente2021"), euros(200)},
                                {QStringLiteral("Pendiente2022"), euros(300)},
                                {QStringLiteral("Intereses"), euros(400)}});
    ASSERT_EQ(t.traspaso.estado, 0) << t.traspaso.err.toStdString();
    EXPECT_EQ(t.distintos({{"Pendiente2019", 100}, {"Pendiente2020", 200}, {"Pendiente2021", 300}, {"Pendiente2022", 400},
                           {"Aplicado2019", 0}, {"Aplicado2022", 0}, {"Resto2020", 200}, {"Resto2021", 300},
                           {"Resto2022", 400}, {"PendienteEjercicio", 0}, {"IngresoIntegro", 0}}),
              QStringList());

    const Ejecucion c = t.calcularConRenta(10000);
    ASSERT_EQ(c.estado, 0) << c.err.toStdString();
    EXPECT_EQ(casillasDistintas(c, {{"2369", "10000.00"}, {"2370", "1000.00"}, {"2371", "1000.00"}, {"2414", "9000.00"},
                                    {"2419", "9000.00"}, {"8", "9000.00"}, {"2375", ""}, {"2133", "100.00"},
                                    {"2141", "400.00"}, {"2142", ""}}),
              QStringList());
}

// The same premises whose row of last year, written by another program,
// kept -100 pending of 2020, 250 of 2021 and -50 of 2022, with no rent:
// only an amount above 0 is an expense still to deduct (art. 23.1.a LIRPF),
// so it left 0, 250 and 0, and 0, 250 and 0 are
// carried, as «Ejercicio 2020» to «Ejercicio 2022» of the screen. This
// year's rent of 10000 takes the 250 whole (boxes 2370 and 2371; the annex
// line of 2021, boxes 2134 and 2135, with nothing left, 2136) and the net
// income is 10000 - 250 = 9750 (box 8); the modelo 100 is written.
TEST(VexcliTraspasar, SoloSeTraspasanLosGastosPendientesPorEncimaDeCero) {
    const InmuebleTraspasado t({{QStringLiteral("Pendiente2020"), euros(-100)},
                                {QStringLiteral("Pendiente2021"), euros(250)},
                                {QStringLiteral("Pendiente2022"), euros(-50)}});
    ASSERT_EQ(t.traspaso.estado, 0) << t.traspaso.err.toStdString();
    EXPECT_EQ(t.distintos({{"Pendiente2019", 0}, {"Pendiente2020", 250}, {"Pendiente2021", 0}, {"Pendiente2022", 0},
                           {"Aplicado2020", 0}, {"Resto2020", 250}, {"Resto2021", 0}, {"Resto2022", 0}}),
              QStringList());

    const Ejecucion c = t.calcularConRenta(10000);
    ASSERT_EQ(c.estado, 0) << c.err.toStdString();
    EXPECT_EQ(casillasDistintas(c, {{"2370", "250.00"}, {"2371", "250.00"}, {"8", "9750.00"}, {"2132", ""},
                                    {"2134", "250.00"}, {"2135", "250.00"}, {"2136", ""}, {"2137", ""}}),
              QStringList());

    const QString salida = t.e.carpeta.ruta(QStringLiteral("Salida"));
    const Ejecucion p = ejecutarOrden({QStringLiteral("presentar"), t.datos, QStringLiteral("T1"), QStringLiteral("--modelo"),
                                       QStringLiteral("100"), QStringLiteral("--salida"), salida,
                                       QStringLiteral("--fecha"), QStringLiteral("30/06/2025")});
    EXPECT_EQ(p.estado, 0) << p.err.toStdString();
    EXPECT_EQ(lineas(p), QStringList{QDir(salida).filePath(QStringLiteral("22222222J0.xml"))});
}

TEST(VexcliTraspasar, CodigosPedidosRepetidosYSinBasesDelAnyoAnterior) {
    prueba::Ejercicios e(false);
    e.contribuyenteAnterior(QStringLiteral("A1"));
    e.contribuyenteAnterior(QStringLiteral("B2"));
    const QString anterior = e.carpeta.ruta(QStringLiteral("Anterior"));
    const QString datos = e.carpeta.ruta(QStringLiteral("Datos"));

    const Ejecucion uno = ejecutarOrden({QStringLiteral("traspasar"), anterior, datos, QStringLiteral("b2")});
    ASSERT_EQ(uno.estado, 0) << uno.err.toStdString();
    EXPECT_EQ(lineas(uno), QStringList({QStringLiteral("B2")}));
    EXPECT_EQ(uno.err.trimmed(), avisoSinResultados(anterior));

    // Carried again when asked to: the salary typed this year goes with the
    // rest, and the order says so.
    prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Rendimientos Trabajo"),
                     {{QStringLiteral("Codigo"), QStringLiteral("B2")}, {QStringLiteral("Ingresos"), euros(40000)}});
    const Ejecucion repetida = traspasarAqui({anterior, datos, QStringLiteral("B2"), QStringLiteral("--reemplazar")});
    ASSERT_EQ(repetida.estado, 0) << repetida.err.toStdString();
    EXPECT_EQ(lineas(repetida), QStringList({QStringLiteral("B2")}));
    EXPECT_EQ(repetida.err.trimmed(), avisoSinResultados(anterior) + q("\nEl código B2 ya se había traspasado: se ha "
                                                                        "traspasado otra vez y se han sustituido sus "
                                                                        "datos de este ejercicio."));
    EXPECT_EQ(prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                                QStringLiteral("SELECT * FROM \"Rendimientos Trabajo\" WHERE \"Codigo\" = 'B2'"))
                  .size(),
              0u);

    // Not carried again; a code last year's file does not have is a failure.
    const Ejecucion otra = traspasarAqui({anterior, datos, QStringLiteral("--solo-identificativos")});
    EXPECT_EQ(otra.estado, 0) << otra.err.toStdString();
    EXPECT_EQ(lineas(otra), QStringList({QStringLiteral("A1")}));
    EXPECT_TRUE(otra.err.contains(QStringLiteral("El código B2 ya se había traspasado y no se repite"))) << otra.err.toStdString();
    // The option of old is gone: --reemplazar took its place (the program
    // reads the options).
    const Ejecucion vieja = ejecutarOrden({QStringLiteral("traspasar"), anterior, datos, QStringLiteral("--no-repetir")});
    EXPECT_EQ(vieja.estado, 2);
    EXPECT_TRUE(vieja.err.contains(QStringLiteral("[--reemplazar]"))) << vieja.err.toStdString();
    const Ejecucion falta = traspasarAqui({anterior, datos, QStringLiteral("C3")});
    EXPECT_EQ(falta.estado, 1);
    EXPECT_TRUE(falta.err.contains(q("El código C3 no es de esta aplicación en el ejercicio anterior.")));

    QFile::remove(e.anterior(QStringLiteral("VEX24.MDB")));
    const Ejecucion nada = traspasarAqui({anterior, datos});
    EXPECT_EQ(nada.estado, 1);
    EXPECT_TRUE(nada.err.startsWith(QStringLiteral("No es necesario realizar el traspaso de datos.\n\nSe han buscado")))
        << nada.err.toStdString();
    EXPECT_TRUE(nada.err.contains(QStringLiteral("VEX24.MDB: no está"))) << nada.err.toStdString();
}

// Last year's T1 (joint taxation, a salary of 30000) carried by the order,
// by option and by what this year holds of it: nothing (new), the carry-over
// of a day in March with this year's salary of 35000, individual taxation
// and a change of address typed since (carried before), or the same typed
// this year without any carry-over. This year's data go only with
// --reemplazar ("Todo excepto importes": last year's salary with its amount
// 0; "Sólo datos identificativos": no salary at all), the taxation becomes
// "." and the change of address "No"; every code that had such data is
// named on standard error; a code left is untouched and not marked as
// carried.
TEST(VexcliTraspasar, DatosDelEjercicioSegunLaOpcion) {
    enum class Estado { Nuevo, Traspasado, Tecleado };
    const QString repetido = q("El código T1 ya se había traspasado: se ha traspasado otra vez y se han sustituido "
                               "sus datos de este ejercicio.");
    const QString noRepetido = q("El código T1 ya se había traspasado y no se repite (con --reemplazar se "
                                 "traspasaría otra vez, sustituyendo sus datos de este ejercicio).");
    const QString sustituido = q("El código T1 tenía datos de este ejercicio que no procedían de ningún traspaso: se "
                                 "ha traspasado y se han sustituido sus datos de este ejercicio.");
    const QString conservado =
        q("El código T1 tiene datos de este ejercicio que no proceden de ningún traspaso y no se traspasa (con "
          "--reemplazar se sustituirían).");
    const QString ninguno;
    struct Salario {
        const char* entidad;  // nullptr: no salary row
        double ingresos;
    };
    const Salario anterior{"ANTERIOR SA", 0}, tecleado{"NUEVA 2024", 35000}, ninguna{nullptr, 0};
    const struct {
        const char* opciones;
        Estado estado;
        bool traspasado;
        const QString& aviso;
        Salario salario;
        const char* tributacion;
        bool marcado;  // in CodigosTraspasados afterwards
    } casos[] = {
        {"--reemplazar", Estado::Nuevo, true, ninguno, anterior, ".", true},
        {"--reemplazar", Estado::Traspasado, true, repetido, anterior, ".", true},
        {"--reemplazar", Estado::Tecleado, true, sustituido, anterior, ".", true},
        {"", Estado::Nuevo, true, ninguno, anterior, ".", true},
        {"", Estado::Traspasado, false, noRepetido, tecleado, "I-Individual", true},
        {"", Estado::Tecleado, false, conservado, tecleado, "I-Individual", false},
        {"--solo-identificativos --reemplazar", Estado::Nuevo, true, ninguno, ninguna, ".", true},
        {"--solo-identificativos --reemplazar", Estado::Traspasado, true, repetido, ninguna, ".", true},
        {"--solo-identificativos --reemplazar", Estado::Tecleado, true, sustituido, ninguna, ".", true},
        {"--solo-identificativos", Estado::Nuevo, true, ninguno, ninguna, ".", true},
        {"--solo-identificativos", Estado::Traspasado, false, noRepetido, tecleado, "I-Individual", true},
        {"--solo-identificativos", Estado::Tecleado, false, conservado, tecleado, "I-Individual", false},
    };
    for (const auto& c : casos) {
        const std::string caso = std::string(c.opciones) + " / " + std::to_string(static_cast<int>(c.estado));
        prueba::Ejercicios e(false);
        e.contribuyenteAnterior(QStringLiteral("T1"), {{QStringLiteral("TributacionIRPF"), QStringLiteral("C-Conjunta")}});
        prueba::insertar(e.anterior(QStringLiteral("VEX24.MDB")), QStringLiteral("Rendimientos Trabajo"),
                         {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                          {QStringLiteral("EntidadPagadora"), QStringLiteral("ANTERIOR SA")},
                          {QStringLiteral("Ingresos"), euros(30000)}});
        if (c.estado != Estado::Nuevo) {
            prueba::insertar(e.datos(QStringLiteral("GEN25.MDB")), QStringLiteral("Contribuyentes"),
                             {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                              {QStringLiteral("Apl2"), 1},
                              {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")},
                              {QStringLiteral("CambioDomicilio"), q("Sí")}});
            prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Rendimientos Trabajo"),
                             {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                              {QStringLiteral("EntidadPagadora"), QStringLiteral("NUEVA 2024")},
                              {QStringLiteral("Ingresos"), euros(35000)}});
        }
        if (c.estado == Estado::Traspasado)
            prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("CodigosTraspasados"),
                             {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                              {QStringLiteral("DiaHora"), QStringLiteral("3 de marzo de 2025 a las 09:00")}});

        QStringList args{e.carpeta.ruta(QStringLiteral("Anterior")), e.carpeta.ruta(QStringLiteral("Datos"))};
        args << QString::fromLatin1(c.opciones).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The program reads each set of options once, in its first state.
        const Ejecucion t =
            c.estado == Estado::Nuevo ? ejecutarOrden(QStringList{QStringLiteral("traspasar")} + args) : traspasarAqui(args);
        EXPECT_EQ(t.estado, 0) << caso << t.err.toStdString();
        EXPECT_EQ(lineas(t), c.traspasado ? QStringList({QStringLiteral("T1")}) : QStringList()) << caso;
        // Last year left no results: a code carried has no pending amounts rebuilt, which comes first.
        const QString sinResultados = avisoSinResultados(e.carpeta.ruta(QStringLiteral("Anterior")));
        EXPECT_EQ(t.err.trimmed(), !c.traspasado ? c.aviso
                                   : c.aviso.isEmpty() ? sinResultados
                                                       : sinResultados + u'\n' + c.aviso)
            << caso;

        const auto salario = prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                                               QStringLiteral("SELECT * FROM \"Rendimientos Trabajo\""));
        ASSERT_EQ(salario.size(), c.salario.entidad ? 1u : 0u) << caso;
        if (c.salario.entidad) {
            EXPECT_EQ(prueba::valorDe(salario[0], "EntidadPagadora").toString(), q(c.salario.entidad)) << caso;
            EXPECT_EQ(prueba::valorDe(salario[0], "Ingresos").value<Moneda>(), Moneda(c.salario.ingresos)) << caso;
        }
        const auto contribuyente =
            prueba::consultar(e.datos(QStringLiteral("GEN25.MDB")),
                              QStringLiteral("SELECT \"TributacionIRPF\", \"CambioDomicilio\" FROM \"Contribuyentes\""));
        ASSERT_EQ(contribuyente.size(), 1u) << caso;
        EXPECT_EQ(contribuyente[0].valor(0).toString(), q(c.tributacion)) << caso;
        // Set to "No" by each carry-over; a code left keeps the "Sí" typed.
        EXPECT_EQ(contribuyente[0].valor(1).toString(), c.traspasado ? QStringLiteral("No") : q("Sí")) << caso;
        EXPECT_EQ(prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                                    QStringLiteral("SELECT * FROM \"CodigosTraspasados\""))
                      .size(),
                  c.marcado ? 1u : 0u)
            << caso;
    }
}

// Last year's VEX24.MDB without a table that the carry-over rewrites code
// by code (or with a view in its place), or last year's results without
// one of their two tables: no code is carried, the tables are named and
// the exit status is 1.
TEST(VexcliTraspasar, SinUnaTablaDelAnyoAnteriorNoSeTraspasaNada) {
    const struct {
        const char* que;
        const char* fichero;
        const char* sql;
        const char* tablas;  // as the message names them
    } casos[] = {
        {"sin Rendimientos Trabajo", "VEX24.MDB", "DROP TABLE \"Rendimientos Trabajo\"", "la tabla 'Rendimientos Trabajo'"},
        {"una vista en su lugar", "VEX24.MDB",
         "DROP TABLE \"Rendimientos Trabajo\"; CREATE VIEW \"Rendimientos Trabajo\" AS SELECT * FROM \"Capital "
         "Mobiliario\"",
         "la tabla 'Rendimientos Trabajo'"},
        {"sin dos tablas", "VEX24.MDB", "DROP TABLE \"Autonomicas05\"; DROP TABLE \"MiembrosUF\"",
         "las tablas 'MiembrosUF', 'Autonomicas05'"},
        {"resultados sin Resultados", "QDVTemp24.Mdb", "DROP TABLE \"Resultados\"", "la tabla 'Resultados'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        prueba::Ejercicios e;
        e.contribuyenteAnterior(QStringLiteral("T1"));
        const QString fichero = e.anterior(QString::fromLatin1(c.fichero));
        {
            db::BaseDatos bd;
            bd.abrir(fichero);
            for (const QString& sql : QString::fromLatin1(c.sql).split(QStringLiteral("; "))) bd.ejecutar(sql);
        }
        // The program itself runs the first case.
        const QStringList args{e.carpeta.ruta(QStringLiteral("Anterior")), e.carpeta.ruta(QStringLiteral("Datos"))};
        const Ejecucion t =
            &c == casos ? ejecutarOrden(QStringList{QStringLiteral("traspasar")} + args) : traspasarAqui(args);
        EXPECT_EQ(t.estado, 1);
        EXPECT_TRUE(t.out.isEmpty()) << t.out.toStdString();
        EXPECT_TRUE(t.err.contains(q("La base de datos del ejercicio anterior ") + fichero +
                                   q(" no tiene ") + q(c.tablas) +
                                   q(".\n\nNo se traspasa ningún código: sus datos quedarían incompletos.")))
            << t.err.toStdString();
        // No carriage return, which sends a terminal back over the first sentence.
        EXPECT_FALSE(t.err.contains(u'\r')) << t.err.toStdString();
        EXPECT_TRUE(t.err.contains(q("No se ha podido traspasar el código T1."))) << t.err.toStdString();
        EXPECT_TRUE(prueba::consultar(e.datos(QStringLiteral("GEN25.MDB")), QStringLiteral("SELECT * FROM \"Contribuyentes\""))
                        .empty());
    }
}

// Last year's application database with a FIFO where its journal goes (left
// there by another program): the carry-over refuses it without opening it,
// and its error report (application, routine, number, the file and what to
// do) reaches the error output in lines ended as a terminal ends them (LF),
// while the report file Error.Txt keeps its lines ended in CR LF.
TEST(VexcliTraspasar, InformeDeErrorEnLineasDeTerminal) {
    prueba::Ejercicios e;
    e.contribuyenteAnterior(QStringLiteral("T1"));
    const QString vex24 = e.anterior(QStringLiteral("VEX24.MDB"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(vex24 + QStringLiteral("-journal")).constData(), 0600), 0);
    const Ejecucion t = ejecutarOrden(
        {QStringLiteral("traspasar"), e.carpeta.ruta(QStringLiteral("Anterior")), e.carpeta.ruta(QStringLiteral("Datos"))});
    EXPECT_EQ(t.estado, 1);
    EXPECT_TRUE(t.err.contains(q("Se ha detectado algún problema en:\n\nAplicación ...  VEX25 - Versión 1.02\n"
                                 "Pantalla .....  VEX - Traspaso de Datos del ejercicio 2024 al 2025\n"
                                 "Rutina .......  AbrirBDTras%()\n\n\nNº Error .....  14\n\nFichero: ") +
                               vex24 + q("\nDonde va el diario de cambios de ") + vex24 +
                               q(" hay una tubería con nombre (FIFO) y no un fichero normal: ") + vex24 +
                               q("-journal. El programa no lo abre: bórrelo y vuelva a intentarlo.\n\nComentario:\n")))
        << t.err.toStdString();
    EXPECT_FALSE(t.err.contains(u'\r')) << t.err.toStdString();
    QFile informe(rutas::carpetaTemporal() + QStringLiteral("Error.Txt"));
    ASSERT_TRUE(informe.open(QIODevice::ReadOnly));
    const QByteArray texto = informe.readAll();
    EXPECT_TRUE(texto.contains("\r\nSe ha detectado algún problema en:\r\n\r\nAplicación ...  VEX25")) << texto.toStdString();
    EXPECT_EQ(texto.count("\n"), texto.count("\r\n"));
    EXPECT_TRUE(prueba::consultar(e.datos(QStringLiteral("GEN25.MDB")), QStringLiteral("SELECT * FROM \"Contribuyentes\""))
                    .empty());
}

// A carry-over killed while committing can leave the super-journal of its
// two files ("VEX25.MDB-mj" and a number, the two journals it covers, each
// ended by a NUL) after both journals are gone; the next one removes it.
TEST(VexcliTraspasar, DiarioMaestroQueDejoUnTraspasoInterrumpido) {
    prueba::Ejercicios e(false);
    e.contribuyenteAnterior(QStringLiteral("T1"));
    const QString vex = e.datos(QStringLiteral("VEX25.MDB")), gen = e.datos(QStringLiteral("GEN25.MDB"));
    const QString maestro = vex + QStringLiteral("-mjA1B2C39D4");
    QFile f(maestro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QFile::encodeName(QFileInfo(vex).canonicalFilePath()) + "-journal" + '\0' +
            QFile::encodeName(QFileInfo(gen).canonicalFilePath()) + "-journal" + '\0');
    f.close();
    const Ejecucion t = traspasarAqui({e.carpeta.ruta(QStringLiteral("Anterior")), e.carpeta.ruta(QStringLiteral("Datos"))});
    EXPECT_EQ(t.estado, 0) << t.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(maestro));
    EXPECT_EQ(QDir(e.carpeta.ruta(QStringLiteral("Datos"))).entryList(QDir::Files),
              QStringList({QStringLiteral("GEN25.MDB"), QStringLiteral("VEX25.MDB")}));
}

TEST(VexcliMantener, AnalizarRepararYCompactar) {
    prueba::CarpetaPrueba carpeta;
    const QString datos = carpeta.ruta(QStringLiteral("Datos"));
    ASSERT_EQ(prueba::iniciarCarpeta(datos), 0);
    const QString gen = datos + QStringLiteral("/GEN25.MDB");
    const QString vex = datos + QStringLiteral("/VEX25.MDB");

    const Ejecucion a = ejecutarOrden({QStringLiteral("mantener"), datos, QStringLiteral("--analizar")});
    ASSERT_EQ(a.estado, 0) << a.err.toStdString();
    const QString limpio = q("- No se ha detectado ninguna anomalía en esta base de datos.");
    EXPECT_EQ(a.out, QStringList({QStringLiteral("Base de Datos: ") + gen, QString(), limpio, QString(),
                                  QStringLiteral("Base de Datos: ") + vex, QString(), limpio, QString(), gen,
                                  vex, QString()})
                         .join(QLatin1Char('\n')));
    const Ejecucion reparada = ejecutarOrden({QStringLiteral("mantener"), datos, QStringLiteral("--reparar")});
    EXPECT_EQ(reparada.estado, 0) << reparada.err.toStdString();
    EXPECT_EQ(lineas(reparada), QStringList({gen, vex}));
    // The program reads "--compactar" below and in CompactacionInterrumpida.
    const Ejecucion compactada = prueba::ejecutarAqui(
        [&](QTextStream& out, QTextStream& err) { return MantenerCarpeta(datos, Mantenimiento::Compactar, out, err); });
    EXPECT_EQ(compactada.estado, 0) << compactada.err.toStdString();
    EXPECT_EQ(lineas(compactada), QStringList({gen, vex}));

    // A database another program holds is named and left alone.
    db::BaseDatos otro;
    otro.abrir(vex, db::Modo::Exclusiva);
    const Ejecucion r = prueba::ejecutarVexcli({QStringLiteral("mantener"), datos, QStringLiteral("--compactar")},
                                               vexcli(), prueba::entornoEsperaCorta());
    EXPECT_EQ(r.estado, 1);
    EXPECT_TRUE(r.err.contains(vex)) << r.err.toStdString();
    EXPECT_EQ(ejecutarOrden({QStringLiteral("mantener"), datos}).estado, 2);
}

// A compaction killed at any moment leaves the database whole: the copy
// replaces it only once complete.
TEST(VexcliMantener, CompactacionInterrumpidaDejaElOriginalEntero) {
    prueba::CarpetaPrueba carpeta;
    const QString datos = carpeta.ruta(QStringLiteral("Datos"));
    ASSERT_EQ(prueba::iniciarCarpeta(datos), 0);
    const QString vex = datos + QStringLiteral("/VEX25.MDB");
    constexpr int kFilas = 12000;
    {
        // Rows C0 to C11999, each with an answer of 2000 characters, written
        // by one statement.
        db::BaseDatos bd;
        bd.abrir(vex);
        bd.ejecutar(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                                   "INSERT INTO \"ModelosPresentados\" (\"Codigo\", \"Respuesta\") SELECT 'C' || i, ? FROM n"),
                    {kFilas, QString(2000, QLatin1Char('r'))});
    }
    auto entera = [&] {
        db::BaseDatos bd;
        bd.abrir(vex);
        EXPECT_EQ(bd.valorEscalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        return bd.valorEscalar(QStringLiteral("SELECT count(*) FROM \"ModelosPresentados\"")).toLongLong();
    };
    for (int espera : {20, 50, 80, 150, 300}) {
        QProcess p;
        p.start(vexcli(), {QStringLiteral("mantener"), datos, QStringLiteral("--compactar")});
        ASSERT_TRUE(p.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(espera));
        p.kill();
        p.waitForFinished();
        EXPECT_EQ(entera(), kFilas) << espera;
    }
    const Ejecucion r = ejecutarOrden({QStringLiteral("mantener"), datos, QStringLiteral("--compactar")});
    EXPECT_EQ(r.estado, 0) << r.err.toStdString();
    EXPECT_EQ(entera(), kFilas);
    // What a killed run left beside the file went with the next one.
    EXPECT_EQ(QDir(datos).entryList(QDir::Files), QStringList({QStringLiteral("GEN25.MDB"), QStringLiteral("VEX25.MDB")}));
}

}  // namespace
