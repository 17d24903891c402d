// Movable capital income and the other wealth items through the real run,
// as "vexcli calcular" computes a data folder. Expected values worked by
// hand from the movable-capital and other-wealth rules and the 2024 law:
// the savings scale takes 9.5 % of the first 6000 in each of its halves.
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <QHash>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

struct HogarMobiliario : prueba::HogarPrueba {
    // A declarant of community 07 with `salario` of employment income.
    explicit HogarMobiliario(double salario, bool conyuge = false) {
        fila(QStringLiteral("Contribuyentes"),
             {{QStringLiteral("Codigo"), QStringLiteral("E1")},
              {QStringLiteral("FechaNacimiento"), QStringLiteral("1980-05-10")},
              {QStringLiteral("ComunidadAutonoma"), QStringLiteral("07")},
              {QStringLiteral("TributacionIRPF"), conyuge ? QString() : QStringLiteral("I-Individual")}});
        if (conyuge)
            fila(QStringLiteral("MiembrosUF"), {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                                {QStringLiteral("Parentesco"), QStringLiteral("Cónyuge")},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("1982-03-01")},
                                                {QStringLiteral("NIF"), QStringLiteral("12345678Z")},
                                                {QStringLiteral("Calcular"), kSi}});
        fila(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                                       {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                       {QStringLiteral("Ingresos"), importe(salario)},
                                                       {QStringLiteral("Calcular"), kSi}});
    }
    // An account of the declarant (and the spouse): its interest and its balance.
    qint64 cuenta(double intereses, double retencion, double saldo, const char* segundo = ".",
                  const QString& nif = {}, double participacion = 0) const {
        return fila(QStringLiteral("Capital Mobiliario"),
                    {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                     {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                     {QStringLiteral("Perceptor2"), QString::fromUtf8(segundo)},
                     {QStringLiteral("ClaseActivoRenta"), QStringLiteral("1-Intereses de cuentas y depósitos")},
                     {QStringLiteral("ClaseActivoPatrimonio"), QStringLiteral("E -CC.CC.,de ahorro,a plazo,...")},
                     {QStringLiteral("Titular"), QStringLiteral("P-Propietario")},
                     {QStringLiteral("IngresosIntegros"), importe(intereses)},
                     {QStringLiteral("Retencion"), importe(retencion)},
                     {QStringLiteral("Saldo3112"), importe(saldo)},
                     {QStringLiteral("NIF"), nif},
                     {QStringLiteral("PorcentajeParticipacion"), importe(participacion)},
                     {QStringLiteral("Calcular"), kSi}});
    }
    qint64 dato(const QString& apartado, double valor, const char* segundo = ".") const {
        return fila(QStringLiteral("Datos Patrimoniales"), {{QStringLiteral("Codigo"), QStringLiteral("E1")},
                                                             {QStringLiteral("Apartado"), apartado},
                                                             {QStringLiteral("Perceptor1"), QStringLiteral("D-Declarante")},
                                                             {QStringLiteral("Perceptor2"), QString::fromUtf8(segundo)},
                                                             {QStringLiteral("ValorPatrimonial"), importe(valor)},
                                                             {QStringLiteral("Calcular"), kSi}});
    }
};

}  // namespace

// An employee with 30000 of salary and an account paying 1000 (190 withheld,
// 20000 at 31 December): savings base 1000, quota 95 in each half.
TEST(CapitalMobiliarioCalculado, EmpleadoConUnaCuenta) {
    HogarMobiliario h(30000);
    h.cuenta(1000, 190, 20000);
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    const struct {
        int casilla;
        const char* importe;
    } casos[] = {
        {112, "1000.00"}, {13, "1000.00"},  {2114, "1000.00"}, {91, "190.00"}, {204, "20000.00"},
        {218, "20000.00"}, {186, "1000.00"}, {37, "95.00"},     {36, "95.00"},
    };
    for (const auto& k : casos)
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), k.casilla), k.importe) << k.casilla;
}

// A couple's shared account: the joint return holds the whole net, each
// individual return half; a jewel of both is half each one's wealth, a debt
// of the declarant his own and no asset.
TEST(CapitalMobiliarioCalculado, CuentaYJoyasDeUnMatrimonio) {
    HogarMobiliario h(30000, true);
    h.cuenta(1000, 0, 0, "C-Cónyuge");
    h.dato(QStringLiteral("K -Joyas,vehículos ...."), 10000, "C-Cónyuge");
    h.dato(QStringLiteral("DE-Deudas"), 3000);
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("__"), 13), "1000.00");
    for (const char* persona : {"A_", "B_"}) {
        SCOPED_TRACE(persona);
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QLatin1String(persona), 13), "500.00");
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QLatin1String(persona), 211), "5000.00");
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QLatin1String(persona), 218), "5000.00");
    }
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 219), "3000.00");
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("B_"), 219), "");
}

// A deposit paying 2000 and a jewel worth 10000 held "D-Declarante" in both
// holder fields are the declarant's alone: a single declarant's return, and a
// couple's joint return and the declarant's own, hold the whole interest; the
// spouse's return holds nothing of either.
TEST(CapitalMobiliarioCalculado, ElMismoTitularDosVeces) {
    for (const bool casado : {false, true}) {
        SCOPED_TRACE(casado);
        HogarMobiliario h(30000, casado);
        h.cuenta(2000, 0, 0, "D-Declarante");
        h.dato(QStringLiteral("K -Joyas,vehículos ...."), 10000, "D-Declarante");
        const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.distintas(QStringLiteral("E1"), {{"A_", 13, "2000.00"},
                                                     {"A_", 211, "10000.00"},
                                                     {"__", 13, casado ? "2000.00" : ""},
                                                     {"B_", 13, ""},
                                                     {"B_", 211, ""}}),
                  QStringList());
    }
}

// The employment reduction's test on other income sees net interest: with
// box 3 = 15052 the reduction is 7302 - 1.75 x 200 = 6952 while the other
// income stays below 6500.01, and none beyond.
TEST(CapitalMobiliarioCalculado, LosInteresesCuentanEnLaPruebaDe6500) {
    for (double intereses : {6500.0, 6500.01}) {
        SCOPED_TRACE(intereses);
        HogarMobiliario h(15052);
        h.cuenta(intereses, 0, 0);
        const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 3), "15052.00");
        EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 103), intereses < 6500.01 ? "6952.00" : "");
    }
}

// A 51st entity under income attribution in one return stops the code: it is
// reported not calculated with the reason, and its earlier results go.
TEST(CapitalMobiliarioCalculado, LaEntidad51NoSeCalcula) {
    HogarMobiliario h(30000);
    const prueba::SalidaCalculo antes = h.calcular({QStringLiteral("E1")});
    ASSERT_EQ(antes.estado, 0) << antes.errores.toStdString();
    ASSERT_FALSE(antes.declaracion(QStringLiteral("E1"), QStringLiteral("A_")).isEmpty());
    for (int i = 1; i <= 51; ++i) h.cuenta(100, 0, 0, ".", QStringLiteral("E%1").arg(i, 8, 10, QLatin1Char('0')), 10);
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
    EXPECT_EQ(s.estado, 1);
    // The row is named as its screen shows it: the rows have no «Entidad»,
    // and it is the last of the 51 named so, as the screen pages them.
    EXPECT_EQ(s.errores.toStdString(),
              "E1: Una declaración admite 50 entidades en régimen de atribución de rentas como mucho, y la del capital "
              "mobiliario sin entidad (el 51.º de los 51 que se nombran así, en el orden de la pantalla) de la "
              "pantalla «Rendimientos del Capital Mobiliario» sería una más.\n");
    EXPECT_TRUE(s.lineas.isEmpty()) << s.lineas.join(QLatin1Char('\n')).toStdString();
}

// An item without Apartado posts nothing and is named in a warning; the
// code is calculated. One with an Apartado its list does not have stops the
// code, named with its row, field and value, as another program may leave
// it: it would be calculated as no item at all.
TEST(CapitalMobiliarioCalculado, ApartadoVacioODesconocido) {
    HogarMobiliario h(30000);
    h.dato(QString(), 4000);
    h.dato(QStringLiteral("L -Objetos de arte y antigüedades"), 700);
    const prueba::SalidaCalculo s = h.calcular({QStringLiteral("E1")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(s.casilla(QStringLiteral("E1"), QStringLiteral("A_"), 218), "700.00");
    // The two rows have no «Descripción»: the empty one is told by its
    // place among them, as the screen pages them (by Contador).
    const QString campo = QStringLiteral(", «Apartado» del grupo «Apartados del Patrimonio» de la pantalla «Otros Datos "
                                         "del Patrimonio» ");
    EXPECT_EQ(s.errores, QStringLiteral("E1: ATENCIÓN - En el bien sin descripción (el primero de los 2 que se nombran "
                                        "así, en el orden de la pantalla)") +
                             campo + QStringLiteral("está vacío: el bien no se ha calculado.\n"));

    h.dato(QStringLiteral("XX-Otro"), 6000);
    const prueba::SalidaCalculo parado = h.calcular({QStringLiteral("E1")});
    EXPECT_EQ(parado.estado, 1);
    EXPECT_EQ(parado.errores, QStringLiteral("E1: En el bien sin descripción (el tercero de los 3 que se nombran así, en el "
                                             "orden de la pantalla)") +
                                  campo +
                                  QStringLiteral("tiene «XX-Otro», que no es ninguno de los valores de su lista: elija "
                                                 "uno de los de su lista en esa pantalla.\n"));
    EXPECT_TRUE(parado.lineas.isEmpty());
}

// Typed amounts of movable capital within what the law allows, one taxpayer
// each, with no other income (the general base is the row's reduced net,
// box 185):
// - art. 26.1 LIRPF deducts expenses only from technical assistance and the
//   leases of movable goods, businesses or mines: 5000 of intellectual
//   property of another author (D), industrial property (E) or other yields
//   of the general base (5) with 1000 of expenses typed give a base of 5000,
//   the expenses left out with a warning; leased movable goods (B) keep them:
//   4000;
// - art. 26.2: the reduction of an irregular yield is 30 % of the net, so
//   5000 typed on 10000 reduce 3000 (base 7000, box 108), with a warning;
//   3000 typed reduce 3000 as typed;
// - transitional provision 4: the reduction of an old life insurance (class
//   8) never passes the yield it reduces: 12000 typed on 10000 reduce 10000
//   (box 109), the net is 0 and nothing negative is booked or carried.
TEST(CapitalMobiliarioCalculado, GastosYReduccionesQueLaLeyAdmite) {
    prueba::HogarPrueba h;
    const struct Caso {
        const char* codigo;
        const char* clase;
        prueba::Columnas columnas;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* aviso;  // the field a warning names, "" none
    } casos[] = {
        {"GD", "D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)",
         {{q("IngresosIntegros"), importe(5000)}, {q("OtrosGastos"), importe(1000)}},
         {{"A_", 1627, "5000.00"}, {"A_", 412, "5000.00"}, {"A_", 185, "5000.00"}, {"A_", 118, ""}},
         "«Otros gastos» del grupo «Ingresos Íntegros» de la pantalla"},
        {"GE", "E-Rdtos. p. industrial no afecta a act. económica (B. General)",
         {{q("IngresosIntegros"), importe(5000)}, {q("GastosAdministracion"), importe(1000)}},
         {{"A_", 1627, "5000.00"}, {"A_", 412, "5000.00"}, {"A_", 185, "5000.00"}},
         "«Gastos custodia» del grupo «Ingresos Íntegros» de la pantalla"},
        {"G5", "5-Otros rendimientos del capital mobiliario (B. General)",
         {{q("IngresosIntegros"), importe(5000)}, {q("OtrosGastos"), importe(1000)}},
         {{"A_", 1627, "5000.00"}, {"A_", 185, "5000.00"}, {"A_", 118, ""}, {"A_", 595, ""}},
         "«Otros gastos» del grupo «Ingresos Íntegros» de la pantalla"},
        {"GB", "B-Rdtos. de arrendamiento de bienes muebles (B. General)",
         {{q("IngresosIntegros"), importe(5000)}, {q("OtrosGastos"), importe(1000)}},
         {{"A_", 1627, "4000.00"}, {"A_", 185, "4000.00"}, {"A_", 118, "1000.00"}}, ""},
        {"GR", "D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)",
         {{q("IngresosIntegros"), importe(10000)}, {q("ImporteReduccion"), importe(5000)}},
         {{"A_", 108, "3000.00"}, {"A_", 412, "7000.00"}, {"A_", 185, "7000.00"}},
         "«Reducción rdto. irregular» del grupo «Ingresos Íntegros» de la pantalla"},
        {"GR30", "C-Rdtos. prestación asistencia técnica (B. General)",
         {{q("IngresosIntegros"), importe(10000)}, {q("ImporteReduccion"), importe(3000)}},
         {{"A_", 108, "3000.00"}, {"A_", 185, "7000.00"}}, ""},
        {"GS", "8-Seguros de vida o invalidez",
         {{q("IngresosIntegros"), importe(10000)}, {q("ReduccionSeguro"), importe(12000)}},
         {{"A_", 114, "10000.00"}, {"A_", 109, "10000.00"}, {"A_", 162, ""}, {"A_", 13, ""}, {"A_", 186, ""}},
         "«Reducción DT 4º» del grupo «Aplicación DT 4º (Datos adicionales determinados contratos de seguros)» de "
         "la pantalla"},
    };
    QStringList codigos;
    for (const Caso& k : casos) {
        const QString codigo = q(k.codigo);
        codigos << codigo;
        h.fila(q("Contribuyentes"), {{q("Codigo"), codigo},
                                     {q("FechaNacimiento"), q("1960-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("TributacionIRPF"), q("I-Individual")}});
        prueba::Columnas c = {{q("Codigo"), codigo},
                              {q("Entidad"), q("ENTIDAD")},
                              {q("ClaseActivoRenta"), q(k.clase)},
                              {q("Perceptor1"), q("D-Declarante")},
                              {q("Perceptor2"), q(".")},
                              {q("Titular"), q("P-Propietario")},
                              {q("Calcular"), kSi}};
        c.insert(c.end(), k.columnas.begin(), k.columnas.end());
        h.fila(q("Capital Mobiliario"), c);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas), QStringList());
        // Nothing negative in any box of the return.
        for (const QString& l : s.declaracion(q(k.codigo), q("A_")))
            EXPECT_FALSE(l.section(QLatin1Char('\t'), 3).startsWith(u'-')) << l.toStdString();
        const QString fila = QStringLiteral("%1: ATENCIÓN - En el capital mobiliario de la entidad «ENTIDAD», ").arg(q(k.codigo));
        EXPECT_TRUE(s.avisoDeFila(fila, k.aviso));
    }
}

// Art. 26.2 LIRPF: the net yield reduced by 30 % "no podrá superar el importe
// de 300.000 euros anuales", and when several irregular yields pass it "la
// reducción máxima se distribuirá proporcionalmente entre todos los
// rendimientos de esa naturaleza" (Manual práctico de Renta 2024, Parte 1,
// p. 354); a joint return does not raise it (p. 161). Rows of technical
// assistance with 30 % of their yield typed as the reduction; box 185 the
// general base:
// - two rows of 200000 (60000 each): 90000 in all, 45000 each, a warning on
//   each, base 400000 - 90000 = 310000;
// - one row of 500000 (150000 typed): 30 % of 300000, base 410000, the
//   row's own warning;
// - 200000 and 100000 (60000 and 30000): 300000, not above, base 210000;
// - a couple with one row of 200000 each: their joint return reduces 90000,
//   45000 each, base 310000, and each individual return 60000, base 140000.
TEST(CapitalMobiliarioCalculado, IrregularesDelAnioEnProporcion) {
    const char* const repartida =
        "«Reducción rdto. irregular» del grupo «Ingresos Íntegros» de la pantalla «Rendimientos del Capital "
        "Mobiliario» (60.000,00): los rendimientos irregulares del capital mobiliario de la declaración pasan de "
        "300.000,00 anuales, cuya reducción del 30 % se reparte entre ellos en proporción (art. 26.2 de la Ley "
        "35/2006): se han reducido 45.000,00.";
    const struct Caso {
        const char* codigo;
        std::vector<std::pair<const char*, double>> filas;  // holder, net yield
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* aviso;  // the end of the warnings of the code's rows
        int avisos;         // how many
    } casos[] = {
        {"M2", {{"D-Declarante", 200000}, {"D-Declarante", 200000}}, {{"A_", 108, "90000.00"}, {"A_", 185, "310000.00"}},
         repartida, 2},
        {"M1", {{"D-Declarante", 500000}}, {{"A_", 108, "90000.00"}, {"A_", 185, "410000.00"}},
         "(150.000,00) pasa del 30 % del rendimiento neto de la fila, de 300.000,00 como máximo (art. 26.2 de la Ley "
         "35/2006): se ha reducido 90.000,00.",
         1},
        {"M3", {{"D-Declarante", 200000}, {"D-Declarante", 100000}}, {{"A_", 108, "90000.00"}, {"A_", 185, "210000.00"}},
         "", 0},
        {"MC", {{"D-Declarante", 200000}, {"C-Cónyuge", 200000}},
         {{"__", 185, "310000.00"}, {"A_", 185, "140000.00"}, {"B_", 185, "140000.00"}}, repartida, 2},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        const bool pareja = k.filas.back().first[0] == 'C';
        h.fila(q("Contribuyentes"), {{q("Codigo"), q(k.codigo)},
                                     {q("FechaNacimiento"), q("1960-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("EstadoCivil"), pareja ? q("C-Casado") : q("S-Soltero")},
                                     {q("TributacionIRPF"), pareja ? q(".") : q("I-Individual")}});
        if (pareja)
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)},
                                     {q("Parentesco"), q("Cónyuge")},
                                     {q("FechaNacimiento"), q("1962-03-01")},
                                     {q("NIF"), q("12345678Z")},
                                     {q("Calcular"), kSi}});
        for (const auto& [perceptor, neto] : k.filas)
            h.fila(q("Capital Mobiliario"), {{q("Codigo"), q(k.codigo)},
                                             {q("Entidad"), q("ENTIDAD")},
                                             {q("ClaseActivoRenta"), q("C-Rdtos. prestación asistencia técnica (B. General)")},
                                             {q("Perceptor1"), q(perceptor)},
                                             {q("Perceptor2"), q(".")},
                                             {q("Titular"), q("P-Propietario")},
                                             {q("IngresosIntegros"), importe(neto)},
                                             {q("ImporteReduccion"), importe(neto * 0.3)},
                                             {q("Calcular"), kSi}});
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(u'\n').toStdString(), "");
        int avisos = 0;
        for (const QString& l : s.errores.split(u'\n'))
            if (l.startsWith(q(k.codigo) + q(": ATENCIÓN - En el capital mobiliario")) && l.endsWith(q(k.aviso)))
                ++avisos;
        EXPECT_EQ(avisos, k.avisos) << s.errores.toStdString();
    }
}

namespace {

// A class 8 row of life insurance under the transitional regime of the
// holder, its yield reduced by `reduccion` (column «Reducción DT 4º»), with
// the capital of earlier years and of 2024 of the regime, and a typed
// irregular reduction (which a savings row does not apply).
void seguroTransitorio(const prueba::HogarPrueba& h, const char* codigo, const char* perceptor, double rendimiento,
                       double reduccion, double anterior = 0, double ejercicio = 0, double irregular = 0) {
    h.fila(q("Capital Mobiliario"), {{q("Codigo"), q(codigo)},
                                     {q("Entidad"), q("ASEGURADORA")},
                                     {q("ClaseActivoRenta"), q("8-Seguros de vida o invalidez")},
                                     {q("Perceptor1"), q(perceptor)},
                                     {q("Perceptor2"), q(".")},
                                     {q("Titular"), q("P-Propietario")},
                                     {q("IngresosIntegros"), importe(rendimiento)},
                                     {q("ReduccionSeguro"), importe(reduccion)},
                                     {q("ImporteDT4Anterior"), importe(anterior)},
                                     {q("ImporteDT4Actual"), importe(ejercicio)},
                                     {q("ImporteReduccion"), importe(irregular)},
                                     {q("Calcular"), kSi}});
}

// A declarant of community 07 with `pension` of employment income, filing
// alone or, with `conyuge`, beside a spouse with no income.
void pensionista(const prueba::HogarPrueba& h, const char* codigo, double pension, bool conyuge = false) {
    h.fila(q("Contribuyentes"), {{q("Codigo"), q(codigo)},
                                 {q("FechaNacimiento"), q("1955-05-10")},
                                 {q("ComunidadAutonoma"), q("07")},
                                 {q("EstadoCivil"), conyuge ? q("C-Casado") : q("S-Soltero")},
                                 {q("TributacionIRPF"), conyuge ? q(".") : q("I-Individual")}});
    if (conyuge)
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1957-03-01")},
                                 {q("NIF"), q("12345678Z")},
                                 {q("Calcular"), kSi}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("Ingresos"), importe(pension)},
                                       {q("Calcular"), kSi}});
}

}  // namespace

// Art. 20 LIRPF reduces employment income only without other income above
// 6.500, counted by "su importe neto, esto es, una vez deducidos los gastos,
// pero sin aplicación de las reducciones correspondientes" (Manual práctico
// de Renta 2024, Parte 1, p. 258): the reduction of an old life insurance
// under DT 4ª is counted back. A pensioner with 14.000 (box 3; below 14.852
// the reduction is 7.302, box 103), the 2.000 of other expenses (box 164):
// with the reduction, box 5 = 14.000 - 2.000 - 7.302 = 4.698; without it
// 12.000; box 185 the general base, box 186 the savings base (the yield less
// the DT 4ª reduction):
// - a yield of 10.000 reduced by 5.000 counts 10.000: no reduction, 12.000;
// - 6.000 reduced by 5.000 counts 6.000: 7.302, 4.698;
// - 6.500 reduced by 3.000 counts 6.500, not above: 7.302; 6.500,01 is;
// - a typed irregular reduction, which a savings row does not apply (art.
//   26.2 is of the general base's yields), is no reduction of the row:
//   6.000 with 1.000 typed count 6.000.
TEST(CapitalMobiliarioCalculado, LaReduccionTransitoriaCuentaEnLaPruebaDe6500) {
    const struct Caso {
        const char* codigo;
        double rendimiento, reduccion, irregular;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } casos[] = {
        {"P10", 10000, 5000, 0,
         {{"A_", 3, "14000.00"}, {"A_", 164, "2000.00"}, {"A_", 103, ""}, {"A_", 5, "12000.00"},
          {"A_", 185, "12000.00"}, {"A_", 109, "5000.00"}, {"A_", 186, "5000.00"}}},
        {"P6", 6000, 5000, 0,
         {{"A_", 103, "7302.00"}, {"A_", 5, "4698.00"}, {"A_", 185, "4698.00"}, {"A_", 186, "1000.00"}}},
        {"P65", 6500, 3000, 0, {{"A_", 103, "7302.00"}, {"A_", 185, "4698.00"}, {"A_", 186, "3500.00"}}},
        {"P65C", 6500.01, 3000, 0, {{"A_", 103, ""}, {"A_", 185, "12000.00"}, {"A_", 186, "3500.01"}}},
        {"PIRR", 6000, 0, 1000, {{"A_", 103, "7302.00"}, {"A_", 185, "4698.00"}, {"A_", 186, "6000.00"}}},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        pensionista(h, k.codigo, 14000);
        seguroTransitorio(h, k.codigo, "D-Declarante", k.rendimiento, k.reduccion, 0, 0, k.irregular);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(u'\n').toStdString(), "");
    }
}

// DT 4ª LIRPF reduces an old life insurance's yield in proportion to the
// part of its capital that, added to "los capitales diferidos ... obtenidos
// desde 1 de enero de 2015 hasta el momento de la imputación", stays within
// 400.000 (Manual práctico de Renta 2024, Parte 1, pp. 333-334, b): the
// person's capitals of the year count too, contract after contract, and
// each person has her own 400.000. Contracts of 250.000 paid in 2024, each
// yielding 50.000 with 20.000 typed as the reduction (box 109; box 1486 the
// capital of the year within the 400.000, box 1485 that of earlier years;
// box 186 the savings base):
// - one contract: 250.000 fit, 20.000;
// - two: the first whole, the second fits 150.000 of its 250.000, 12.000:
//   32.000, base 100.000 - 32.000 = 68.000;
// - the second with 100.000 of earlier years typed on it: 250.000 + 100.000
//   obtained before it, 50.000 fit, 4.000: 24.000, base 76.000;
// - a couple with one contract each: 20.000 each, the joint return's base
//   60.000 and each one's 30.000.
TEST(CapitalMobiliarioCalculado, LosCapitalesDelAnioCuentanEnLos400000) {
    struct Contrato {
        const char* perceptor;
        double anterior;
    };
    const struct Caso {
        const char* codigo;
        std::vector<Contrato> contratos;
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
    } casos[] = {
        {"UNO", {{"D-Declarante", 0}},
         {{"A_", 114, "50000.00"}, {"A_", 109, "20000.00"}, {"A_", 1486, "250000.00"}, {"A_", 186, "30000.00"}}},
        {"DOS", {{"D-Declarante", 0}, {"D-Declarante", 0}},
         {{"A_", 114, "100000.00"}, {"A_", 109, "32000.00"}, {"A_", 1486, "400000.00"}, {"A_", 186, "68000.00"}}},
        {"ANT", {{"D-Declarante", 0}, {"D-Declarante", 100000}},
         {{"A_", 109, "24000.00"}, {"A_", 1485, "100000.00"}, {"A_", 1486, "300000.00"}, {"A_", 186, "76000.00"}}},
        {"PAR", {{"D-Declarante", 0}, {"C-Cónyuge", 0}},
         {{"__", 186, "60000.00"}, {"A_", 109, "20000.00"}, {"A_", 186, "30000.00"}, {"B_", 109, "20000.00"},
          {"B_", 186, "30000.00"}}},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        pensionista(h, k.codigo, 30000, k.contratos.back().perceptor[0] == 'C');
        for (const Contrato& c : k.contratos)
            seguroTransitorio(h, k.codigo, c.perceptor, 50000, 20000, c.anterior, 250000);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(u'\n').toStdString(), "");
    }
}

// The capitals of earlier years (since 1 January 2015, "hasta el momento de
// la imputación"; Manual práctico de Renta 2024, Parte 1, pp. 333-334) are
// the person's: typed on any of her contracts they count once, before the
// first contract of the year. A pensioner with two contracts paid in 2024:
// the first of 300.000 yielding 60.000 with 10.000 typed as the reduction,
// the second of 100.000 yielding 30.000 with 8.000; 50.000 obtained in
// earlier years. 50.000 + 300.000 fit: the first keeps 10.000; 350.000 +
// 100.000 pass the 400.000 by 50.000, the second fits 50.000 of its 100.000
// (case b of p. 334): 4.000. Box 109 14.000, box 186 90.000 - 14.000 =
// 76.000, box 1485 the 50.000 once, box 1486 300.000 + 50.000.
TEST(CapitalMobiliarioCalculado, LosCapitalesAnterioresSonDeLaPersona) {
    const struct Caso {
        const char* codigo;
        double primero, segundo;  // the earlier capital typed on each row
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* aviso;  // the warning of the first row, "" none
        const char* fuente;
    } casos[] = {
        // Was 18.000, 1486 400.000, base 72.000: the second row did not count
        // what the first one typed.
        {"DT1", 50000, 0,
         {{"A_", 109, "14000.00"}, {"A_", 1485, "50000.00"}, {"A_", 1486, "350000.00"}, {"A_", 186, "76000.00"}},
         "", "typed on the first row"},
        {"DT2", 0, 50000,
         {{"A_", 109, "14000.00"}, {"A_", 1485, "50000.00"}, {"A_", 1486, "350000.00"}, {"A_", 186, "76000.00"}},
         "", "typed on the second row (as before)"},
        // Was box 1485 100.000.
        {"DT3", 50000, 50000,
         {{"A_", 109, "14000.00"}, {"A_", 1485, "50000.00"}, {"A_", 1486, "350000.00"}, {"A_", 186, "76000.00"}},
         "", "typed on both"},
        // Was box 1485 80.000, and no warning.
        {"DT4", 30000, 50000,
         {{"A_", 109, "14000.00"}, {"A_", 1485, "50000.00"}, {"A_", 1486, "350000.00"}, {"A_", 186, "76000.00"}},
         "«Capital DT.4º  2019-2023» del grupo «Aplicación DT 4º (Datos adicionales determinados contratos de "
         "seguros)» de la pantalla «Rendimientos del Capital Mobiliario» (30.000,00) no es el de otra fila de la "
         "misma persona (50.000,00): el capital obtenido desde 2015 es uno de la persona y cuenta una vez",
         "two figures: the larger once, and a warning"},
    };
    const prueba::HogarPrueba h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [](const prueba::HogarPrueba& h, const Caso& k) {
        pensionista(h, k.codigo, 30000);
        seguroTransitorio(h, k.codigo, "D-Declarante", 60000, 10000, k.primero, 300000);
        seguroTransitorio(h, k.codigo, "D-Declarante", 30000, 8000, k.segundo, 100000);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(s.distintas(q(k.codigo), k.casillas).join(u'\n').toStdString(), "");
        if (*k.aviso) {
            EXPECT_TRUE(s.avisoDeFila(
                QStringLiteral("%1: ATENCIÓN - En el capital mobiliario de la entidad «ASEGURADORA» (el primero de "
                               "los 2 que se nombran así, en el orden de la pantalla), ")
                    .arg(q(k.codigo)),
                k.aviso));
        }
    }
    // The earlier capital typed on a contract that reduces nothing (no
    // premiums before 1995) is the person's all the same: beside it a
    // contract of 380.000 yielding 60.000 with 10.000 typed fits 350.000,
    // 10.000 x 350.000 / 380.000 = 9.210,53 (was 10.000, box 1485 nothing and
    // box 1486 380.000).
    const prueba::HogarPrueba otro;
    pensionista(otro, "DTS", 30000);
    seguroTransitorio(otro, "DTS", "D-Declarante", 60000, 10000, 0, 380000);
    seguroTransitorio(otro, "DTS", "D-Declarante", 30000, 0, 50000, 100000);
    const prueba::SalidaCalculo o = otro.calcular({q("DTS")});
    ASSERT_EQ(o.estado, 0) << o.errores.toStdString();
    EXPECT_EQ(o.distintas(q("DTS"), {{"A_", 109, "9210.53"}, {"A_", 1485, "50000.00"}, {"A_", 1486, "350000.00"},
                                     {"A_", 186, "80789.47"}})
                  .join(u'\n')
                  .toStdString(),
              "");
    // A single contract, its earlier capital typed: 50.000 + 300.000 fit.
    const prueba::HogarPrueba uno;
    pensionista(uno, "DTU", 30000);
    seguroTransitorio(uno, "DTU", "D-Declarante", 60000, 10000, 50000, 300000);
    const prueba::SalidaCalculo u = uno.calcular({q("DTU")});
    ASSERT_EQ(u.estado, 0) << u.errores.toStdString();
    EXPECT_EQ(u.distintas(q("DTU"), {{"A_", 109, "10000.00"}, {"A_", 1485, "50000.00"}, {"A_", 1486, "300000.00"}})
                  .join(u'\n')
                  .toStdString(),
              "");
}
