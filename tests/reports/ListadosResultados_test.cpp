// The listings that calculate their codes: the codes of a range, the
// results of the returns and the amounts pending for later years, on
// databases built from the schema, with the real calculation or with stored
// returns written by the test.
#include "reports/ListadosResultados.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "support/BloquesPrueba.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"
#include "support/UsoSinVolcadoPrueba.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vex;

namespace vex::listados {

namespace {

QVariant importeMoneda(double v) { return QVariant::fromValue(Moneda(v)); }

// The four databases of a data folder, and what the tests put in them.
struct BasesListados {
    prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    calc::BasesCalculo bases{&general, &aplicacion, &temporal, &legal};
    MensajesGuionizados mensajes;

    BasesListados() { prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal); }

    void contribuyente(const QString& codigo, const QString& tributacion, const QString& apellido1 = QStringLiteral("PEREZ"),
                       int apl2 = 1) {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Nif\", \"Apellido1\", "
                                        "\"Apellido2\", \"Nombre\", \"FechaNacimiento\", \"ComunidadAutonoma\", "
                                        "\"TributacionIRPF\", \"Apl2\") VALUES (?, ?, ?, 'GIL', 'ANA', '1980-05-10', "
                                        "'07', ?, ?)"),
                         {codigo, QStringLiteral("1111111") + codigo.right(1) + QLatin1Char('H'), apellido1,
                          tributacion, apl2});
    }
    qint64 miembro(const QString& codigo, const QString& parentesco, const QString& apellido1) {
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Nif\", "
                                           "\"Apellido1\", \"Apellido2\", \"Nombre\") VALUES (?, ?, '22222222J', ?, "
                                           "' ROS ', 'LUIS ')"),
                            {codigo, parentesco, apellido1});
        return aplicacion.ultimoContador();
    }
    void trabajo(const QString& codigo, double ingresos, double seguridadSocial, double retencion) {
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                           "\"Ingresos\", \"SeguridadSocial\", \"Retencion\", \"Calcular\") VALUES "
                                           "(?, 'D-Declarante', ?, ?, ?, 'Sí')"),
                            {codigo, importeMoneda(ingresos), importeMoneda(seguridadSocial), importeMoneda(retencion)});
    }
    void declaracion(const QString& codigo, const QString& persona, const std::map<int, Moneda>& casillas) {
        temporal.ejecutar(QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") "
                                         "VALUES (?, ?, ?)"),
                          {codigo, persona, prueba::bloque(3801, casillas)});
    }
    void lineaAnexa(const QString& codigo, const QString& persona, const std::vector<std::pair<int, Moneda>>& pares) {
        QString columnas, marcas;
        QVariantList v = {codigo, persona};
        for (std::size_t n = 1; n <= pares.size(); ++n) {
            columnas += QStringLiteral(", \"Casilla%1\", \"Cantidad%1\"").arg(n);
            marcas += QStringLiteral(", ?, ?");
            v << pares[n - 1].first << QVariant::fromValue(pares[n - 1].second);
        }
        temporal.ejecutar(QStringLiteral("INSERT INTO \"OtrosResultados\" (\"ClaveRenta\", \"Persona\", \"Campo1\", "
                                         "\"Campo2\"%1) VALUES (?, ?, 17, 1%2)")
                              .arg(columnas, marcas),
                          v);
    }
    int filasEnTablaListado() {
        return temporal.valorEscalar(QStringLiteral("SELECT count(*) FROM \"ResultadosDeclaraciones\"")).toInt();
    }
};

// The returns the test stored are the ones listed: no calculation.
const CalculoListado kSinCalcular = [](const QStringList&) { return std::vector<calc::ResultadoCodigo>{}; };

// A line of a listing as "column=text" of the columns asked, amounts as
// the report prints them.
QString linea(const informes::DatosInforme& d, std::size_t fila, const QStringList& columnas) {
    QStringList partes;
    for (const QString& c : columnas)
        partes << c + QLatin1Char('=') + informes::TextoValor(d.valor(fila, c), QStringLiteral("#,##0.00;-#,##0.00;#"));
    return partes.join(QLatin1Char(' '));
}

QStringList lineas(const informes::DatosInforme& d, const QStringList& columnas) {
    QStringList l;
    for (std::size_t f = 0; f < d.filas.size(); ++f) l << linea(d, f, columnas);
    return l;
}

const QStringList kResultado = {QStringLiteral("Codigo"), QStringLiteral("Nif"), QStringLiteral("Nombre"),
                                QStringLiteral("Tributacion"), QStringLiteral("Importe1"), QStringLiteral("CuotaIntegra"),
                                QStringLiteral("Renta"), QStringLiteral("Plazo2"), QStringLiteral("Patrimonio")};
const QStringList kPendiente = {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Alfa1"),
                                QStringLiteral("Importe1")};

}  // namespace

TEST(BuscarLimites, CodigosDeLaAplicacionEnElRango) {
    BasesListados b;
    for (const char* c : {"A1", "B2", "C3", "D4"}) b.contribuyente(QString::fromLatin1(c), QStringLiteral("I-Individual"));
    b.contribuyente(QStringLiteral("C9"), QStringLiteral("I-Individual"), QStringLiteral("X"), 0);  // another application's

    EXPECT_EQ(BuscarLimites(b.general, QStringLiteral("b2"), QStringLiteral("C9")),
              (QStringList{QStringLiteral("B2"), QStringLiteral("C3")}));
    // Limits the other way round: the same codes, descending.
    EXPECT_EQ(BuscarLimites(b.general, QStringLiteral("C9"), QStringLiteral("B2")),
              (QStringList{QStringLiteral("C3"), QStringLiteral("B2")}));
    EXPECT_EQ(BuscarLimites(b.general, QString(), QStringLiteral("ZZZZZZZZZ")).size(), 4);
    EXPECT_TRUE(BuscarLimites(b.general, QStringLiteral("E"), QStringLiteral("F")).isEmpty());
    // A limit is a value, never part of the query.
    EXPECT_TRUE(BuscarLimites(b.general, QStringLiteral("' OR 1=1 --"), QStringLiteral("'")).isEmpty());
}

// Two single employees of Castilla-La Mancha with individual taxation,
// calculated for real (the regional scale equals the state one up to 35200):
// - 30000 income, 1905 Social Security, 4000 withheld: base 30000 - 1905 -
//   2000 other expenses = 26095; state quota of 26095 less that of the
//   minimum 5550 = 2997.00 - 527.25 = 2469.75; result 2 x 2469.75 - 4000 = 939.50;
// - 16052, 1000, 500: net 15052 less 2000 and the reduction 7302 - 1.75 x
//   (15052 - 14852) = 6952 leaves 6100; quota (6100 - 5550) x 9.5% = 52.25;
//   result 2 x 52.25 - 500 = -395.50.
TEST(ListadoResultadoDeclaraciones, EmpleadosCalculadosEnElRango) {
    BasesListados b;
    b.contribuyente(QStringLiteral("E1"), QStringLiteral("I-Individual"));
    b.trabajo(QStringLiteral("E1"), 30000, 1905, 4000);
    b.contribuyente(QStringLiteral("E2"), QStringLiteral("I-Individual"), QStringLiteral("SANZ"));
    b.trabajo(QStringLiteral("E2"), 16052, 1000, 500);
    b.contribuyente(QStringLiteral("E3"), QStringLiteral("I-Individual"));
    b.trabajo(QStringLiteral("E3"), 20000, 0, 0);

    const LineasListado r = ListadoResultadoDeclaraciones(
        b.bases, {QStringLiteral("E1"), QStringLiteral("E2"), OrdenListado::Codigo}, CalculoEnLote(b.bases));
    ASSERT_EQ(r.fin, LineasListado::Fin::Hecho);
    EXPECT_TRUE(r.noCalculados.isEmpty()) << r.noCalculados.join(QLatin1Char('\n')).toStdString();
    const QStringList l = lineas(r.lineas, kResultado);
    EXPECT_TRUE(l.contains(QStringLiteral("Codigo=E1 Nif=11111111H Nombre=PEREZ GIL ANA Tributacion=Individual "
                                          "Importe1=26.095,00 CuotaIntegra=2.469,75 Renta=939,50 Plazo2= Patrimonio=")))
        << l.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Codigo=E2 Nif=11111112H Nombre=SANZ GIL ANA Tributacion=Individual "
                                          "Importe1=6.100,00 CuotaIntegra=52,25 Renta=-395,50 Plazo2= Patrimonio=")));
    for (const QString& x : l) EXPECT_FALSE(x.startsWith(QStringLiteral("Codigo=E3"))) << x.toStdString();
    EXPECT_EQ(b.filasEnTablaListado(), 0);
}

// Stored returns of a joint and an individual household: what each lists,
// under which person, with which amounts.
TEST(ListadoResultadoDeclaraciones, QueDeclaracionesYDeQuien) {
    BasesListados b;
    b.contribuyente(QStringLiteral("J1"), QStringLiteral("C-Conjunta"),
                    QStringLiteral("APELLIDO MUY LARGO QUE NO CABE"));  // 30 + " GIL ANA" < 50
    b.miembro(QStringLiteral("J1"), QStringLiteral("Cónyuge"), QStringLiteral("MARTIN"));
    const qint64 hijo = b.miembro(QStringLiteral("J1"), QStringLiteral("Hijo"), QStringLiteral("MARTIN PEREZ"));
    b.declaracion(QStringLiteral("J1"), QStringLiteral("  "),
                  {{199, 1}, {32, 30000}, {43, 2000}, {98, 100}, {172, 40}, {235, 500}});
    b.declaracion(QStringLiteral("J1"), QStringLiteral("A "), {{199, 1}, {32, 15000}});        // no wealth tax: left out
    b.declaracion(QStringLiteral("J1"), QStringLiteral("B "), {{199, 1}, {235, 300}});         // wealth tax: listed
    b.declaracion(QStringLiteral("J1"), QStringLiteral("H1"),
                  {{199, 7}, {1000, Moneda(hijo)}, {32, 9}, {235, 200}, {1209, 250}});        // not liquidated
    b.contribuyente(QStringLiteral("I1"), QStringLiteral("I-Individual"));
    b.declaracion(QStringLiteral("I1"), QStringLiteral("  "), {{199, 1}, {98, -10}});
    b.declaracion(QStringLiteral("I1"), QStringLiteral("B "), {{199, 2}, {98, 5}});           // no spouse row
    b.contribuyente(QStringLiteral("N1"), QStringLiteral(".-Sin elegir"));
    b.declaracion(QStringLiteral("N1"), QStringLiteral("A "), {{199, 1}, {98, 7}});
    b.declaracion(QStringLiteral("GONE"), QStringLiteral("A "), {{199, 1}, {98, 7}});         // not a taxpayer

    const LineasListado r = ListadoResultadoDeclaraciones(
        b.bases, {QString(), QStringLiteral("ZZZZZZZZZ"), OrdenListado::Codigo}, kSinCalcular);
    ASSERT_EQ(r.fin, LineasListado::Fin::Hecho);
    EXPECT_EQ(lineas(r.lineas, kResultado),
              (QStringList{
                  QStringLiteral("Codigo=I1 Nif=11111111H Nombre=PEREZ GIL ANA Tributacion=Conjunta Importe1= "
                                 "CuotaIntegra= Renta=-10,00 Plazo2= Patrimonio="),
                  QStringLiteral("Codigo=I1 Nif=  Nombre=  Tributacion=Individual Importe1= CuotaIntegra= Renta=5,00 "
                                 "Plazo2= Patrimonio="),
                  QStringLiteral("Codigo=J1 Nif=11111111H Nombre=APELLIDO MUY LARGO QUE NO CABE GIL ANA "
                                 "Tributacion=Conjunta Importe1=30.000,00 CuotaIntegra=2.000,00 Renta=100,00 "
                                 "Plazo2=40,00 Patrimonio="),
                  QStringLiteral("Codigo=J1 Nif=22222222J Nombre=MARTIN  ROS  LUIS  Tributacion=Individual Importe1= "
                                 "CuotaIntegra= Renta= Plazo2= Patrimonio=300,00"),
                  QStringLiteral("Codigo=J1 Nif=22222222J Nombre=MARTIN PEREZ  ROS  LUIS  Tributacion=  Importe1= "
                                 "CuotaIntegra= Renta= Plazo2= Patrimonio=250,00"),
              }));

    // By name: the whole name column, the blank names first.
    const LineasListado n = ListadoResultadoDeclaraciones(
        b.bases, {QString(), QStringLiteral("ZZZZZZZZZ"), OrdenListado::Nombre}, kSinCalcular);
    QStringList nombres;
    for (std::size_t f = 0; f < n.lineas.filas.size(); ++f) nombres << n.lineas.valor(f, QStringLiteral("Nombre")).toString();
    EXPECT_EQ(nombres, (QStringList{QStringLiteral(" "), QStringLiteral("APELLIDO MUY LARGO QUE NO CABE GIL ANA"),
                                    QStringLiteral("MARTIN  ROS  LUIS "), QStringLiteral("MARTIN PEREZ  ROS  LUIS "),
                                    QStringLiteral("PEREZ GIL ANA")}));
}

TEST(ListadoResultadoDeclaraciones, NombresCortadosA50) {
    BasesListados b;
    b.contribuyente(QStringLiteral("L1"), QStringLiteral("I-Individual"), QString(48, QLatin1Char('X')));
    b.declaracion(QStringLiteral("L1"), QStringLiteral("A "), {{199, 1}});
    const LineasListado r =
        ListadoResultadoDeclaraciones(b.bases, {QStringLiteral("L1"), QStringLiteral("L1")}, kSinCalcular);
    // 48 X, a blank and the first letter of the second surname.
    EXPECT_EQ(r.lineas.valor(0, QStringLiteral("Nombre")).toString(), QString(48, QLatin1Char('X')) + QStringLiteral(" G"));
}

TEST(ListadoResultadoDeclaraciones, RangosVaciosYCodigosNoCalculados) {
    BasesListados b;
    EXPECT_EQ(ListadoResultadoDeclaraciones(b.bases, {QStringLiteral("A"), QStringLiteral("B")}, kSinCalcular).fin,
              LineasListado::Fin::SinCodigos);
    b.contribuyente(QStringLiteral("A1"), QStringLiteral("I-Individual"));
    EXPECT_EQ(ListadoResultadoDeclaraciones(b.bases, {QStringLiteral("A"), QStringLiteral("B")}, kSinCalcular).fin,
              LineasListado::Fin::SinResultados);

    // A code the calculation gives up is named with its reason; one without
    // a chosen taxation is left out on purpose and not named.
    b.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"FechaNacimiento\" = NULL"));
    b.contribuyente(QStringLiteral("A2"), QStringLiteral(".-Sin elegir"));
    const LineasListado r =
        ListadoResultadoDeclaraciones(b.bases, {QStringLiteral("A"), QStringLiteral("B")}, CalculoEnLote(b.bases));
    ASSERT_EQ(r.noCalculados.size(), 1);
    EXPECT_TRUE(r.noCalculados[0].startsWith(QStringLiteral("A1: "))) << r.noCalculados[0].toStdString();
    EXPECT_TRUE(r.noCalculados[0].contains(QStringLiteral("fecha de nacimiento")));
}

// Both listings leave out what is stored of a code the calculation did not
// calculate (a damaged results database may have kept its old returns):
// A1, A2 and A3 have a stored return each, liquidated (box 199 = 1) with
// 70 pending (box 2129); the calculation gives up A2 with its reason and A3
// once the results database was found damaged, which was told once: A3's
// line says only that it is left out. With none calculated nothing is
// listed, and the listing says so.
TEST(ListadosQueCalculan, LosCodigosNoCalculadosQuedanFuera) {
    BasesListados b;
    for (const char* c : {"A1", "A2", "A3"}) {
        b.contribuyente(QString::fromLatin1(c), QStringLiteral("I-Individual"));
        b.declaracion(QString::fromLatin1(c), QStringLiteral("A "), {{199, 1}, {98, 10}, {2129, 70}});
    }
    const auto calculo = [](bool a1Calculado) -> CalculoListado {
        return [a1Calculado](const QStringList&) {
            calc::ResultadoCodigo a1, a2, a3;
            a1.codigo = QStringLiteral("A1");
            a1.calculado = a1Calculado;
            a1.motivo = QStringLiteral("motivo de A1");
            a2.codigo = QStringLiteral("A2");
            a2.motivo = QStringLiteral("motivo de A2");
            a3.codigo = QStringLiteral("a3");  // as typed: the stored row is A3's all the same
            a3.motivo = QStringLiteral("motivo de A3");
            a3.resultadosDanados = true;
            return std::vector<calc::ResultadoCodigo>{a1, a2, a3};
        };
    };
    const struct {
        const char* listado;
        std::function<LineasListado(const CalculoListado&)> hacer;
    } listados[] = {
        {"resultado de declaraciones",
         [&](const CalculoListado& c) {
             return ListadoResultadoDeclaraciones(b.bases, {QStringLiteral("A"), QStringLiteral("B")}, c);
         }},
        {"importes pendientes", [&](const CalculoListado& c) { return ListadoCantidadesPendientes(b.bases, c); }},
    };
    for (const auto& l : listados) {
        SCOPED_TRACE(l.listado);
        const LineasListado r = l.hacer(calculo(true));
        ASSERT_EQ(r.fin, LineasListado::Fin::Hecho);
        QStringList codigos;
        for (std::size_t f = 0; f < r.lineas.filas.size(); ++f)
            codigos << r.lineas.valor(f, QStringLiteral("Codigo")).toString();
        EXPECT_EQ(codigos, QStringList{QStringLiteral("A1")});
        EXPECT_EQ(r.noCalculados,
                  (QStringList{QStringLiteral("A2: motivo de A2"), QStringLiteral("a3: queda fuera del listado.")}));

        const LineasListado ninguno = l.hacer(calculo(false));
        EXPECT_EQ(ninguno.fin, LineasListado::Fin::NingunoCalculado);
        EXPECT_TRUE(ninguno.lineas.filas.empty());
        EXPECT_EQ(ninguno.noCalculados.size(), 3);
    }
    EXPECT_EQ(b.filasEnTablaListado(), 0);
}

// A results database damaged in one page of its stored returns, as a
// machine stopped in the middle of a write may leave it: the walk over every
// return cannot pass that page, and each code calculated is then read alone.
// Damaged at its first leaf, the codes whose returns stand there are left
// out, each named; the others are listed, as stored (box 98, 10), beside
// the two codes the calculation gave up, left out as before. Damaged at its
// root, no return is read, and the listing says that it listed none.
TEST(ListadosQueCalculan, UnaPaginaDanadaDejaFueraSoloLoQueNoSeLee) {
    const QString noLeido = QStringLiteral(": queda fuera del listado: no se ha podido leer el resultado de su cálculo.");
    const struct {
        const char* caso;
        std::function<void(const QString&)> danar;
        LineasListado::Fin fin;
    } casos[] = {
        {"primera hoja", [](const QString& f) { prueba::danarPrimeraHoja(f, QStringLiteral("Resultados")); },
         LineasListado::Fin::Hecho},
        {"raíz", [](const QString& f) { prueba::danarTabla(f, QStringLiteral("Resultados")); },
         LineasListado::Fin::NingunoLeido},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        BasesListados b;
        QStringList codigos;
        for (int i = 0; i < 40; ++i) {
            codigos << QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0'));
            b.contribuyente(codigos.back(), QStringLiteral("I-Individual"));
            b.declaracion(codigos.back(), QStringLiteral("A "), {{199, 1}, {98, 10}});
        }
        const QString fichero = b.carpeta.ruta(QStringLiteral("QDVTemp25.Mdb"));
        b.temporal.cerrar();
        k.danar(fichero);
        ASSERT_TRUE(b.temporal.abrir(fichero));
        // C10 and C20 given up once the damage was found; the others calculated.
        const CalculoListado calculo = [](const QStringList& pedidos) {
            std::vector<calc::ResultadoCodigo> v;
            for (const QString& c : pedidos) {
                calc::ResultadoCodigo r;
                r.codigo = c;
                r.calculado = c != u"C10" && c != u"C20";
                r.resultadosDanados = !r.calculado;
                v.push_back(r);
            }
            return v;
        };
        const LineasListado r = ListadoResultadoDeclaraciones(b.bases, {QStringLiteral("C00"), QStringLiteral("C99")}, calculo);
        EXPECT_EQ(r.fin, k.fin);
        QStringList listados;
        for (std::size_t f = 0; f < r.lineas.filas.size(); ++f) {
            listados << r.lineas.valor(f, QStringLiteral("Codigo")).toString();
            EXPECT_EQ(r.lineas.valor(f, QStringLiteral("Renta")).value<Moneda>(), Moneda(10)) << listados.back().toStdString();
        }
        QStringList sinLeer;
        for (const QString& c : codigos)
            if (r.noCalculados.contains(c + noLeido)) sinLeer << c;
        EXPECT_TRUE(r.noCalculados.contains(QStringLiteral("C10: queda fuera del listado.")));
        EXPECT_TRUE(r.noCalculados.contains(QStringLiteral("C20: queda fuera del listado.")));
        EXPECT_EQ(r.noCalculados.size(), 2 + sinLeer.size());
        EXPECT_EQ(listados.size() + sinLeer.size(), 38) << listados.join(u' ').toStdString();
        for (const QString& c : listados) EXPECT_FALSE(sinLeer.contains(c) || c == u"C10" || c == u"C20");
        if (k.fin == LineasListado::Fin::Hecho) {
            EXPECT_FALSE(sinLeer.isEmpty());
            EXPECT_FALSE(listados.isEmpty());
        } else {
            EXPECT_TRUE(listados.isEmpty());
        }
    }
}

// An employee earning 8000 with a negative general base of 2021 of 1000
// pending: nothing of this year absorbs it, so it stays pending whole.
TEST(ListadoCantidadesPendientes, BaseNegativaPendienteCalculada) {
    BasesListados b;
    b.contribuyente(QStringLiteral("P1"), QStringLiteral("I-Individual"));
    b.trabajo(QStringLiteral("P1"), 8000, 0, 0);
    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Importes Pendientes\" (\"Codigo\", \"Perceptor1\", "
                                         "\"Ejercicio\", \"BasesNegativa\", \"Calcular\") VALUES ('P1', "
                                         "'D-Declarante', ?, ?, 'Sí')"),
                          {importeMoneda(2021), importeMoneda(1000)});
    const LineasListado r = ListadoCantidadesPendientes(b.bases, CalculoEnLote(b.bases));
    ASSERT_EQ(r.fin, LineasListado::Fin::Hecho);
    EXPECT_TRUE(lineas(r.lineas, kPendiente)
                    .contains(QStringLiteral("Codigo=P1 Nombre=PEREZ GIL ANA Alfa1=Base liquidable general negativa "
                                             "del 2021 Importe1=1.000,00")))
        << lineas(r.lineas, kPendiente).join(QLatin1Char('\n')).toStdString();
}

// A property at the owner's disposal with 10000 of income typed and 600 of
// 2021 and 1000 of 2023 pending, calculated: earlier years' interest and
// repairs are deducted only within the income the return takes from the
// property (art. 23.1.a LIRPF), none here, so both are listed as pending
// whole.
TEST(ListadoCantidadesPendientes, GastosDeUnInmuebleNoArrendado) {
    BasesListados b;
    b.contribuyente(QStringLiteral("P2"), QStringLiteral("I-Individual"));
    b.trabajo(QStringLiteral("P2"), 30000, 0, 0);
    b.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Capital Inmobiliario\" (\"Codigo\", \"TipoInmueble\", "
                                         "\"Perceptor1\", \"Perceptor2\", \"Titular\", \"ValorCatastral\", "
                                         "\"IngresoIntegro\", \"Pendiente2020\", \"Pendiente2022\", \"Calcular\") "
                                         "VALUES ('P2', 'OV-Otros inmuebles', 'D-Declarante', '.', 'P-Propietario', ?, ?, "
                                         "?, ?, 'Sí')"),
                          {importeMoneda(80000), importeMoneda(10000), importeMoneda(600), importeMoneda(1000)});
    const LineasListado r = ListadoCantidadesPendientes(b.bases, CalculoEnLote(b.bases));
    ASSERT_EQ(r.fin, LineasListado::Fin::Hecho);
    EXPECT_EQ(lineas(r.lineas, kPendiente).filter(QStringLiteral("inmobiliario")),
              (QStringList{QStringLiteral("Codigo=P2 Nombre=PEREZ GIL ANA Alfa1=Importe capital inmobiliario "
                                          "pendiente 2021 Importe1=600,00"),
                           QStringLiteral("Codigo=P2 Nombre=PEREZ GIL ANA Alfa1=Importe capital inmobiliario "
                                          "pendiente 2023 Importe1=1.000,00")}));
}

// Stored returns and annex lines: which amounts are listed, under whom.
TEST(ListadoCantidadesPendientes, ImportesYTitulares) {
    BasesListados b;
    b.contribuyente(QStringLiteral("C1"), QStringLiteral("C-Conjunta"));
    b.miembro(QStringLiteral("C1"), QStringLiteral("Cónyuge"), QStringLiteral(" MARTIN "));
    // The untouched limits (400000, 240000) are not listed; a cent less is.
    b.declaracion(QStringLiteral("C1"), QStringLiteral("  "),
                  {{2060, Moneda(400000)}, {2061, Moneda(399999.99)}, {2062, Moneda(240000)}, {1788, 30},
                   {2143, 50}, {2144, 3}});
    b.declaracion(QStringLiteral("C1"), QStringLiteral("A "), {{2129, 70}});  // joint taxation: individual rows not read
    b.lineaAnexa(QStringLiteral("C1"), QStringLiteral("  "), {{2129, 11}, {2131, 5}, {-4, 9}, {2136, 12}, {0, 13}, {2139, 14}});
    b.lineaAnexa(QStringLiteral("C1"), QStringLiteral("  "), {{0, 99}, {2129, 15}});  // ends at once: nothing
    b.contribuyente(QStringLiteral("I1"), QStringLiteral("I-Individual"), QStringLiteral("SOLA"));
    b.declaracion(QStringLiteral("I1"), QStringLiteral("  "), {{2129, 80}});  // individual taxation: joint row not read
    b.declaracion(QStringLiteral("I1"), QStringLiteral("H2"), {{2198, 60}, {2183, 2}});

    const LineasListado r = ListadoCantidadesPendientes(b.bases, kSinCalcular);
    ASSERT_EQ(r.fin, LineasListado::Fin::Hecho);
    EXPECT_EQ(lineas(r.lineas, kPendiente),
              (QStringList{
                  // The joint return's own boxes: the spouse's holder code 3 names her, trimmed.
                  QStringLiteral("Codigo=C1 Nombre=MARTIN ROS LUIS Alfa1=Perdidas patrimoniales base general "
                                 "pendiente 2024 Importe1=50,00"),
                  QStringLiteral("Codigo=C1 Nombre=PEREZ GIL ANA Alfa1=Remanente coef. abatimiento conyuge del 2024 "
                                 "Importe1=399.999,99"),
                  // Box 1788 is what this year's regional family deductions left over: 2024.
                  QStringLiteral("Codigo=C1 Nombre=PEREZ GIL ANA Alfa1=Ded. autonómicas familiares pendientes del 2024 "
                                 "Importe1=30,00"),
                  // The annex line: 2136 and 2129 of holder 5, the second member; 2139 lies past the end.
                  QStringLiteral("Codigo=C1 Nombre=HIJO 2 Alfa1=Importe capital inmobiliario pendiente 2021 "
                                 "Importe1=12,00"),
                  QStringLiteral("Codigo=C1 Nombre=HIJO 2 Alfa1=Importe capital inmobiliario pendiente 2024 "
                                 "Importe1=11,00"),
                  // Individual taxation keeps the return's own person.
                  QStringLiteral("Codigo=I1 Nombre=HIJO 2 Alfa1=Plan pensión reg. general pendiente del 2024 "
                                 "Importe1=60,00"),
              }));
    EXPECT_EQ(b.filasEnTablaListado(), 0);
}

TEST(ListadoCantidadesPendientes, SinResultadosGuardados) {
    BasesListados b;
    b.contribuyente(QStringLiteral("C1"), QStringLiteral("C-Conjunta"));
    EXPECT_EQ(ListadoCantidadesPendientes(b.bases, kSinCalcular).fin, LineasListado::Fin::SinResultados);
}

// Emptying the listing's table when the listing ends is clean-up: a failure
// there goes to the error report, and nothing is thrown out of the destructor.
TEST(TablaListado, NoPoderVaciarlaAlTerminarSeInforma) {
    BasesListados b;
    EXPECT_NO_THROW({
        TablaListado tabla(b.temporal);
        b.temporal.ejecutar(QStringLiteral("DROP TABLE \"ResultadosDeclaraciones\""));
    });
    ASSERT_EQ(b.mensajes.informes.size(), 1u);
    EXPECT_TRUE(b.mensajes.informes[0].texto.contains(QStringLiteral("~TablaListado()")));
    EXPECT_TRUE(b.mensajes.informes[0].texto.contains(QStringLiteral("ResultadosDeclaraciones")));
}

}  // namespace vex::listados
