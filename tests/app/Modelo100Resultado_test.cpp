// The modelo 100 document beyond the year's own income: the savings base's
// amounts of earlier years with their annex C lines, the complementary
// return and its earlier return, the regularisation of a dependant's
// deduction, the annuities to children, the payment in kind of a start-up
// left for later years, the spouses' compensation and the forms of the
// result (a refund without an account, a renounced refund).
// Each household is calculated and filed with vexcli, the document is
// checked against the agency's schema (libxml2, the checked copy), and
// each element carries the amount worked out by hand and the stored box.
#include "support/HogarPrueba.h"

#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace resultado100 {

// An employee of community 07 (30000 with 4000 withheld unless said), single,
// filing alone. The hand-worked quota of 30000: a net yield of 28000, the
// state scale of 2024 on it (3282.75) less that on the minimum of 5550
// (527.25) is 2755.50, the same in the community's half, so 5511 - 4000
// leaves a result of 1511.
void empleadoResultado(const prueba::HogarPrueba& h, const char* codigo, const char* nif, double salario = 30000,
              double retencion = 4000, const prueba::Columnas& mas = {}, const prueba::Columnas& trabajo = {}) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("Nif"), q(nif)},
                          {q("Apellido1"), q("Lorenzo")},
                          {q("Nombre"), q("Julia")},
                          {q("Sexo"), q("M-Mujer")},
                          {q("FechaNacimiento"), q("1972-09-03")},
                          {q("EstadoCivil"), q("S-Soltero")},
                          {q("ComunidadAutonoma"), q("07")},
                          {q("TributacionIRPF"), q("I-Individual")}};
    for (const auto& [columna, valor] : mas) {
        auto i = std::find_if(c.begin(), c.end(), [&](const auto& x) { return x.first == columna; });
        if (i == c.end()) c.emplace_back(columna, valor);
        else i->second = valor;
    }
    h.fila(q("Contribuyentes"), c);
    prueba::Columnas t = {{q("Codigo"), q(codigo)},
                          {q("Perceptor"), q("D-Declarante")},
                          {q("Ingresos"), importe(salario)},
                          {q("Retencion"), importe(retencion)},
                          {q("Calcular"), prueba::kSi}};
    t.insert(t.end(), trabajo.begin(), trabajo.end());
    h.fila(q("Rendimientos Trabajo"), t);
}

// A row of the amounts of earlier years of the declarant.
void pendiente(const prueba::HogarPrueba& h, const char* codigo, int ejercicio, const prueba::Columnas& columnas) {
    prueba::Columnas c = {{q("Codigo"), q(codigo)},
                          {q("Perceptor1"), q("D-Declarante")},
                          {q("Ejercicio"), importe(ejercicio)},
                          {q("Calcular"), prueba::kSi}};
    c.insert(c.end(), columnas.begin(), columnas.end());
    h.fila(q("Importes Pendientes"), c);
}

// A married couple filing individually who ask for the compensation
// (Manual práctico de Renta 2024, Parte 1, pp. 63-64): she, the declarant,
// earns 30000 with `retencionElla` withheld; he, the spouse, 10000 with
// `retencionEl`.
void parejaCompensacion(const prueba::HogarPrueba& h, const char* codigo, const char* nifElla, const char* nifEl,
                        double retencionElla, double retencionEl) {
    empleadoResultado(h, codigo, nifElla, 30000, retencionElla,
                      {{q("EstadoCivil"), q("C-Casado")}, {q("CompensacionConyuges"), q("Sí")}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q(".")},
                             {q("RentasAnuales"), importe(0)},
                             {q("Nif"), q(nifEl)},
                             {q("Apellido1"), q("Pardo")},
                             {q("Nombre"), q("Luis")},
                             {q("Sexo"), q("H-Hombre")},
                             {q("FechaNacimiento"), q("1970-01-20")},
                             {q("Calcular"), prueba::kSi}});
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q("C-Cónyuge")},
                                       {q("Ingresos"), importe(10000)},
                                       {q("Retencion"), importe(retencionEl)},
                                       {q("Calcular"), prueba::kSi}});
}

// The households of this file:
//   R1 an employee whose sale of listed shares gained 2000, with a loss of
//      the savings gains of 2021 (1000) and negative savings yields of 2022
//      (800) still pending;
//   R2 an employee filing a complementary return: the earlier one gave 1000
//      to pay, all paid, for arrears of salary; a payment in advance of 200
//      for a disabled descendant is regularised;
//   R7 the same as R2 with 2000 paid for the earlier return and no cause:
//      the new result is lower;
//   R3 an employee who pays 2400 a year of annuities to a child by court order
//      and was paid 5000 in shares of a start-up company (300 paid on account),
//      not taxed this year;
//   R4 a married couple filing individually who ask for the compensation:
//      she earns 30000 (1511 to pay), he 10000 with 1500 withheld;
//   R5 an employee (10000, 1500 withheld) due a refund with no bank account;
//   R6 the same, who renounces the refund;
//   R8 an employee (30000, 4000 withheld: 1511 to pay) who pays in two
//      instalments, both by direct debit from her account;
//   R9 and R10 couples as R4 with cents: she has 3999.09 withheld (1511.91
//      to pay), he 1500.27 (R9) or 3000.53 (R10) to refund.
struct HogaresResultado {
    const QStringList codigos = {q("R1"), q("R2"), q("R3"), q("R4"), q("R5"),
                                 q("R6"), q("R7"), q("R8"), q("R9"), q("R10")};
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;
    QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';

    HogaresResultado() {
        empleadoResultado(h, "R1", "31313131B");
        h.fila(q("Ganancias Patrimoniales"), {{q("Codigo"), q("R1")},
                                              {q("Descripcion"), q("Telefónica")},
                                              {q("Clase"), q("1-Acciones con cotización Ley 24/98")},
                                              {q("Perceptor1"), q("D-Declarante")},
                                              {q("Perceptor2"), q(".")},
                                              {q("ValorAdquisicion"), importe(10000)},
                                              {q("ValorTransmision"), importe(12000)},
                                              {q("FechaAdquisicion"), q("2018-02-01")},
                                              {q("FechaTransmision"), q("2024-04-10")},
                                              {q("Calcular"), prueba::kSi}});
        pendiente(h, "R1", 2021, {{q("PerdidasSuperior"), importe(1000)}});
        pendiente(h, "R1", 2022, {{q("MobiliarioResto"), importe(800)}});

        empleadoResultado(h, "R2", "32323232K");
        pendiente(h, "R2", 2024, {{q("JustificanteSustitutiva"), q("1001234567890")},
                                  {q("ResAIngresar"), importe(1000)},
                                  {q("ResEfectivamenteIngresado"), importe(1000)},
                                  {q("ComplementariaC108"), q("Sí")},
                                  {q("FechaCobroAtrasos"), q("2024-11-15")}});
        pendiente(h, "R2", 2024,
                  {{q("RegularizacionDescendiente"), importe(200)}, {q("NifMinusvalidos"), q("12345678Z")}});

        empleadoResultado(h, "R7", "39393939E");
        pendiente(h, "R7", 2024, {{q("JustificanteSustitutiva"), q("1001234567891")},
                                  {q("ResAIngresar"), importe(2000)},
                                  {q("ResEfectivamenteIngresado"), importe(2000)}});

        empleadoResultado(h, "R3", "34343434H", 30000, 4000, {},
                 {{q("ValoracionA"), importe(5000)}, {q("IngresoCuentaA"), importe(300)}});
        h.fila(q("Reducciones Base"), {{q("Codigo"), q("R3")},
                                       {q("Perceptor"), q("D-Declarante")},
                                       {q("ImporteAnualidadHijos"), importe(2400)},
                                       {q("NifAnualidad"), q("12345678Z")},
                                       {q("Calcular"), prueba::kSi}});

        parejaCompensacion(h, "R4", "35353535M", "36363636S", 4000, 1500);
        parejaCompensacion(h, "R9", "45454545J", "46464646T", 3999.09, 1500.27);
        parejaCompensacion(h, "R10", "47474747X", "48484848C", 3999.09, 3000.53);

        empleadoResultado(h, "R5", "37373737W", 10000, 1500);
        empleadoResultado(h, "R6", "38383838N", 10000, 1500, {{q("FraccionaPago"), q("3-Renuncia devolución")}});
        empleadoResultado(h, "R8", "40404040D", 30000, 4000,
                 {{q("FraccionaPago"), q("1-Fracciona")}, {q("DomiciliaPago"), q("Sí")},
                  {q("Domicilia2Pago"), q("Sí")},
                  {q("BancoIBAN2"), q("ES91")}, {q("BancoEntidad2"), q("2100")}, {q("BancoOficina2"), q("0418")},
                  {q("BancoDC2"), q("45")}, {q("BancoCuenta2"), q("0200051332")}});
        calculo = h.calcular(codigos);
    }

    QString documento(const char* nif) const { return prueba::documento100(salida, nif); }
};

TEST(Modelo100Resultado, DocumentosQueElEsquemaAcepta) {
    HogaresResultado c;
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = prueba::presentar100(c.h.datos(), c.codigos, c.salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();

    const struct {
        const char* codigo;
        const char* nif;
        const char* persona;  // the return the document files
    } casos[] = {{"R1", "31313131B", "A_"}, {"R2", "32323232K", "A_"}, {"R3", "34343434H", "A_"},
                 {"R4", "35353535M", "A_"}, {"R4", "36363636S", "B_"}, {"R5", "37373737W", "A_"},
                 {"R6", "38383838N", "A_"}, {"R7", "39393939E", "A_"}, {"R8", "40404040D", "A_"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nif);
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        // The elements of this file carry their stored boxes, as the mapping
        // table gives them (an element of a zero box is left out).
        const struct {
            const char* elemento;
            int casilla;
        } claves[] = {{"HSALDO44", 1819}, {"HSALDO47B", 1827}, {"BIAHOH", 186},   {"BLAHOJ", 38},
                      {"REINGRE", 168},   {"REDEACO", 1204},   {"ABONO1R", 1646}, {"SUMALIM", 41},
                      {"IMPALIM1", 3160}, {"C1IMEME", 3333},   {"TCPP110", 1534}, {"TCNN110", 1288},
                      {"DEVOLPO", 1871},  {"RESULTADO", 98}};
        for (const auto& e : claves)
            EXPECT_EQ(presentacion::LeerValorXML(xml, q(e.elemento)),
                      c.calculo.casilla(q(k.codigo), q(k.persona), e.casilla))
                << e.elemento;
    }

    // R1: box 31 is the gain of 2000. The loss of 2021 goes first against it
    // (1000, [0440]); the negative yields of 2022 against the gains left
    // (1000) within 25 % of box 31 (500, [0445]), 300 of them staying for
    // later years; the savings base is 2000 - 1000 - 500 = 500, taxed at
    // 9.5 % in each half (47.50). Annex C: one line of each kind, the
    // declarant's (2), with 2021's 1000 all applied and 2022's 800 of which
    // 500 applied and 300 left.
    const QString r1 = c.documento("31313131B");
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("HSALDO44")), q("1000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("HSALDO47B")), q("500.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("BIAHOH")), q("500.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("CIEEST")), q("47.50"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2PPAPT")), q("2"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2PPAPEM3")), q("1000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2PPAAEM3")), q("1000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2PPAPFEM3")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2RCPT")), q("2"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2RCPEM2")), q("800.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2RCAEM2")), q("500.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r1, q("C2RCPFEM2")), q("300.00"));
    EXPECT_EQ(r1.count(q("<AnexoCRes>")), 1);

    // R2: the result 1511 grows by the 200 regularised (box 98 = 1711); the
    // earlier result to pay (1000), all paid, is deducted: 711 ([0685]).
    // The earlier return is named by its receipt, the cause is a) arrears of
    // salary ([*108]) with the date they were collected; a complementary
    // return carries no payment data.
    const QString r2 = c.documento("32323232K");
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("RESULTADO")), q("1711.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("ABONO1R")), q("200.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("NIF1R")), q("12345678Z"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("REINGRE")), q("1000.00"));
    // [0685] goes through the code that keeps a zero, which writes the
    // amount without the trailing zeros of its cents.
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("REAUTORE")), q("711.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("OTRADECLARACION")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("PJUSTIFICANTEOD")), q("1001234567890"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("JUSTFDLG")), q("1001234567890"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("INGPREVIOS")), q("1000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("PAGOSPRE")), q("1000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("Z10")), q("1"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("FECHACOAT")), q("15/11/2024"));
    EXPECT_EQ(presentacion::LeerValorXML(r2, q("ZAUTORE")), QString());
    EXPECT_FALSE(r2.contains(q("<DatosIngresoDevolucion>")));
    // R7: the result 1511 is below the 2000 paid: 489 paid too much may be
    // refunded ([0701]) and the result is -489; no cause of the list applies
    // ([*107]).
    const QString r7 = c.documento("39393939E");
    EXPECT_EQ(presentacion::LeerValorXML(r7, q("DEVOLPO")), q("489.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r7, q("REAUTORE")), q("-489.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r7, q("ZAUTORE")), q("1"));
    EXPECT_FALSE(r7.contains(q("<Complementaria>")));
    // An ordinary return has no such group.
    EXPECT_FALSE(c.documento("31313131B").contains(q("<OtraDeclaracion>")));
    EXPECT_FALSE(c.documento("31313131B").contains(q("<RegularizacionRes>")));

    // R3: the first line of annuities names the child; the other parent has
    // no NIF, which the line marks.
    const QString r3 = c.documento("34343434H");
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("SUMALIM")), q("2400.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("IMPALIM1")), q("2400.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("NIFALIM1")), q("12345678Z"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("NONIFALIM1")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("NONIFOPALIM1")), q("1"));
    // The payment in kind of the start-up, 5000 + 300 pending imputation, is
    // the declarant's (2) and of 2024.
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("C1REME")), q("2"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("C1ANEME")), q("2024"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("C1VAEME")), q("5000.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("C1ICEME")), q("300.00"));
    EXPECT_EQ(presentacion::LeerValorXML(r3, q("C1IMEME")), q("5300.00"));
    EXPECT_FALSE(c.documento("31313131B").contains(q("<RetribEspecieAnexoC>")));

    // R4: she has 1511 to pay, he 1500 to refund. Her payment of 1500 is
    // suspended ([0693]) and 11 remain to pay ([0695]); he renounces his 1500
    // ([0694]) and nothing is left to refund ([0695] = 0, which the group
    // requires). Both documents carry the mark of the compensation.
    const QString ella = c.documento("35353535M");
    EXPECT_EQ(presentacion::LeerValorXML(ella, q("TCPP110")), q("1500.00"));
    EXPECT_EQ(presentacion::LeerValorXML(ella, q("TCPP112")), q("11.00"));
    EXPECT_EQ(presentacion::LeerValorXML(ella, q("ING_IMPORTE")), q("11.00"));
    const QString el = c.documento("36363636S");
    EXPECT_EQ(presentacion::LeerValorXML(el, q("TCNN110")), q("1500.00"));
    EXPECT_EQ(presentacion::LeerValorXML(el, q("TCNN112")), q("0"));
    EXPECT_EQ(presentacion::LeerValorXML(el, q("TIPODECLARACION")), q("N"));
    for (const QString& xml : {ella, el}) EXPECT_EQ(presentacion::LeerValorXML(xml, q("ZCOMPE")), q("1"));

    // R5 and R6: a quota of 0 (8000 of net yield less the reduction of 7302
    // is below the minimum) leaves the 1500 withheld to refund. Without an
    // account the document is written and the adviser is told; a renounced
    // refund is filed as such.
    const QString r5 = c.documento("37373737W");
    EXPECT_EQ(presentacion::LeerValorXML(r5, q("TIPODECLARACION")), q("D"));
    EXPECT_EQ(presentacion::LeerValorXML(r5, q("DEV_IMPORTE")), q("1500.00"));
    EXPECT_TRUE(s.err.contains(q("R5: "))) << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(q("R6: "))) << s.err.toStdString();
    const QString r6 = c.documento("38383838N");
    EXPECT_EQ(presentacion::LeerValorXML(r6, q("TIPODECLARACION")), q("R"));

    // R8: the first instalment is 60 % of 1511 (906.60), the second the rest
    // (604.40); the payment goes by direct debit ("U"), the first from her
    // account, the second by direct debit too.
    const QString r8 = c.documento("40404040D");
    EXPECT_EQ(presentacion::LeerValorXML(r8, q("TIPODECLARACION")), q("U"));
    EXPECT_EQ(presentacion::LeerValorXML(r8, q("ING_IMPORTE_PF1")), q("906.60"));
    EXPECT_EQ(presentacion::LeerValorXML(r8, q("ING_IMPORTE_PF2")), q("604.40"));
    EXPECT_EQ(presentacion::LeerValorXML(r8, q("ING_DOMICILIA_PF2")), q("SI"));
    EXPECT_EQ(presentacion::LeerValorXML(r8, q("ING_CUENTACORRIENTE_PF1")), q("ES9121000418450200051332"));
    EXPECT_FALSE(r8.contains(q("<PAGONOFRACC>")));
}

// The spouses' compensation with cents (Manual práctico de Renta 2024,
// Parte 1, pp. 63-64; the group CompensacionConyugesRes of the agency's
// dictionary). Her 30000 give the quota of 5511 (above), so 3999.09
// withheld leave 1511.91 to pay ([0670]); his 10000 give no quota (8000 net
// less the reduction of 7302 is below the minimum of 5550), so what was
// withheld is to refund ([0670] -1500.27 in R9, -3000.53 in R10). She
// suspends her payment as far as his refund reaches ([0693]) and [0695] =
// [0670] - [0693] is left to pay; he renounces as much ([0694]) and [0695] =
// [0670] + [0694] is left to refund:
//   R9  her [0693] 1500.27 and [0695] 11.64 to pay; his [0694] 1500.27 and
//       [0695] 0;
//   R10 her [0693] 1511.91 and [0695] 0; his [0694] 1511.91 and [0695]
//       -1488.62, the refund he asks for.
TEST(Modelo100Resultado, CompensacionEntreConyugesConCentimos) {
    HogaresResultado c;
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = prueba::presentar100(c.h.datos(), {q("R9"), q("R10")}, c.salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    const auto centimos = [](const QString& v) { return qRound64(v.toDouble() * 100); };
    const struct {
        const char* codigo;
        const char* nif;
        const char* persona;
        const char* resultado;    // [0670]
        const char* suspendido;   // [0693] (TCPP110) or [0694] (TCNN110)
        const char* resto;        // [0695] (TCPP112 or TCNN112)
        const char* pago;         // TIPODECLARACION
        const char* importePago;  // ING_IMPORTE or DEV_IMPORTE
    } casos[] = {
        {"R9", "45454545J", "A_", "1511.91", "1500.27", "11.64", "I", "11.64"},
        {"R9", "46464646T", "B_", "-1500.27", "1500.27", "0", "N", ""},
        {"R10", "47474747X", "A_", "1511.91", "1511.91", "0", "N", ""},
        {"R10", "48484848C", "B_", "-3000.53", "1511.91", "-1488.62", "D", "1488.62"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nif);
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        const bool aIngresar = QString::fromLatin1(k.resultado).toDouble() > 0;
        const QString suspendido = q(aIngresar ? "TCPP110" : "TCNN110"), resto = q(aIngresar ? "TCPP112" : "TCNN112");
        const auto caja = [&](int n) { return c.calculo.casilla(q(k.codigo), q(k.persona), n); };
        const QString resultado = presentacion::LeerValorXML(xml, q("RESULTADO"));
        EXPECT_EQ(resultado, q(k.resultado));
        EXPECT_EQ(resultado, caja(98));
        EXPECT_EQ(presentacion::LeerValorXML(xml, suspendido), q(k.suspendido));
        EXPECT_EQ(presentacion::LeerValorXML(xml, suspendido), caja(aIngresar ? 1534 : 1288));
        const QString r = presentacion::LeerValorXML(xml, resto);
        EXPECT_EQ(r, q(k.resto));
        EXPECT_EQ(r == u"0" ? QString() : r, caja(aIngresar ? 1535 : 1289));
        // The dictionary's differences, in cents.
        EXPECT_EQ(centimos(r), centimos(resultado) + (aIngresar ? -1 : 1) * centimos(presentacion::LeerValorXML(xml, suspendido)));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("ZCOMPE")), q("1"));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("TIPODECLARACION")), q(k.pago));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q(aIngresar ? "ING_IMPORTE" : "DEV_IMPORTE")), q(k.importePago));
    }
}

// An account the taxpayer screen would not have kept: the account of
// 2100 0418 0200051332 has the control digits 45 and the IBAN ES91 (MOD
// 97-10 of 21000418450200051332 followed by ES as 1428 and 00). K1 is due a
// refund of 1500 (10000 with 1500 withheld, no quota) into the account with
// the IBAN ES00; K2 pays 1511 by direct debit from the account with the
// control digits 54; K3 is due the same refund as K1 into the account
// without its IBAN. No file is written, and the reason names the account and
// the field.
TEST(Modelo100Resultado, CuentaQueLaPantallaNoGuardaria) {
    prueba::HogarPrueba h;
    const prueba::Columnas cuenta = {{q("BancoEntidad2"), q("2100")}, {q("BancoOficina2"), q("0418")},
                                     {q("BancoCuenta2"), q("0200051332")}};
    prueba::Columnas devolucion = cuenta, domiciliacion = cuenta, sinIban = cuenta;
    sinIban.emplace_back(q("BancoDC2"), q("45"));
    devolucion.insert(devolucion.end(), {{q("BancoIBAN2"), q("ES00")}, {q("BancoDC2"), q("45")}});
    domiciliacion.insert(domiciliacion.end(),
                         {{q("BancoIBAN2"), q("ES91")}, {q("BancoDC2"), q("54")}, {q("DomiciliaPago"), q("Sí")}});
    empleadoResultado(h, "K1", "41414141L", 10000, 1500, devolucion);
    empleadoResultado(h, "K2", "42424242Y", 30000, 4000, domiciliacion);
    empleadoResultado(h, "K3", "43434343Q", 10000, 1500, sinIban);
    const prueba::SalidaCalculo calculo = h.calcular({q("K1"), q("K2"), q("K3")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("K1"), q("K2"), q("K3")}, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(QDir(salida).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts).join(u'\n').toStdString(),
              QStringList({q("K1: No se ha generado el fichero de renta individual del declarante: la cuenta «ES00 2100 "
                             "0418 45 0200051332» de la devolución tiene mal el IBAN: «ES00», y el de esa cuenta es "
                             "«ES91». Corrija «IBAN» de la pantalla «Entrada de Datos»."),
                           q("K2: No se ha generado el fichero de renta individual del declarante: la cuenta «ES91 2100 "
                             "0418 54 0200051332» del ingreso tiene mal sus dígitos de control: «54», y los de esa "
                             "entidad, oficina y número son «45». Corrija «D.C.» de la pantalla «Entrada de Datos»."),
                           q("K3: No se ha generado el fichero de renta individual del declarante: la cuenta «2100 0418 "
                             "45 0200051332» de la devolución no tiene IBAN, y el de esa cuenta es «ES91». Rellene "
                             "«IBAN» de la pantalla «Entrada de Datos».")})
                  .join(u'\n')
                  .toStdString());
}

// Retentions not withheld on interest of bonified financial assets, which
// the quota deducts (box 1213, the document's [0591]): the document's quota
// of the self-assessment is [0595] = [0587] - [0588] - [0589] - [0590] -
// [0591] and the agency's schema takes it positive only, so [0591] carries
// no more of box 1213 than the quota leaves; box 1213, box 88 and the
// result stay as calculated. An employee of 30000 (4000 withheld) with 1000
// of such interest: the quota of 30000, 5511 (above), and 19 % of the
// savings base of 1000 (9.5 % in each half, art. 66 and 76 LIRPF), 190:
// box 84 = [0587] = 5701, with nothing in [0588] to [0590].
//   Q1 6000 not withheld: [0591] 5701, [0595] 0 (left out); box 88 is
//      5701 - 6000, negative, so 0, and the result 0 - 4000 = -4000;
//   Q2 1000 not withheld: [0591] 1000 whole, [0595] = box 88 = 4701, the
//      result 4701 - 4000 = 701.
TEST(Modelo100Resultado, DeduccionDeLaCuotaQueNoCabe) {
    prueba::HogarPrueba h;
    const struct {
        const char* codigo;
        const char* nif;
        double noPracticada;
        const char *c1213, *clded6, *cautliq, *c88, *resultado;
    } casos[] = {{"Q1", "44444444A", 6000, "6000.00", "5701.00", "", "", "-4000.00"},
                 {"Q2", "45454545J", 1000, "1000.00", "1000.00", "4701.00", "4701.00", "701.00"}};
    QStringList codigos;
    for (const auto& k : casos) {
        empleadoResultado(h, k.codigo, k.nif);
        h.fila(q("Capital Mobiliario"), {{q("Codigo"), q(k.codigo)},
                                         {q("ClaseActivoRenta"), q("A-Intereses de activos financieros bonificados")},
                                         {q("Perceptor1"), q("D-Declarante")},
                                         {q("Perceptor2"), q(".")},
                                         {q("Titular"), q("P-Propietario")},
                                         {q("IngresosIntegros"), importe(1000)},
                                         {q("RetencionNoPracticada"), importe(k.noPracticada)},
                                         {q("Calcular"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo calculo = h.calcular(codigos);
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), codigos, salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(calculo.casilla(q(k.codigo), q("A_"), 1213), q(k.c1213));
        EXPECT_EQ(calculo.casilla(q(k.codigo), q("A_"), 88), q(k.c88));
        EXPECT_EQ(calculo.casilla(q(k.codigo), q("A_"), 98), q(k.resultado));
        const QString xml = prueba::documento100(salida, k.nif);
        EXPECT_EQ(prueba::errorEsquema(salida + q(k.nif) + q("0.xml")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("CLIQT")), q("5701.00"));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("CLDED6")), q(k.clded6));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("CAUTLIQ")), q(k.cautliq));
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("RESULTADO")), q(k.resultado));
    }
}

// A return the adviser marked as not obliged to file («Indicar si está
// obligado a declarar» "No") that stays within art. 96 LIRPF keeps the mark
// and owes nothing (box 11 = 0, where the quota of one payer of 22000 is
// 3123: 20000 of net yield, 1182.75 + 0.12 x 7550 - 527.25 = 1561.50 a
// half). Without a refund it is not filed: a document would show the quota
// [0595] 3123 beside a differential quota [0610] of 0, which is not [0595]
// less [0609]; presentar names it and the run is a success. With 4000
// withheld the same return is due a refund of 3123 - 4000 = -877, which
// the mark does not cut: filed as any other (without an account, which
// presentar says as for any refund).
TEST(Modelo100Resultado, MarcaDeNoObligadoSinDevolucion) {
    prueba::HogarPrueba h;
    const struct {
        const char* codigo;
        const char* nif;
        double retencion;
    } casos[] = {{"N1", "51515151G", 0}, {"N2", "52525252Z", 4000}};
    QStringList codigos;
    for (const auto& k : casos) {
        empleadoResultado(h, k.codigo, k.nif, 22000, k.retencion, {}, {{q("NifEmpleador"), q("A28000006")}});
        h.fila(q("Importes Pendientes"), {{q("Codigo"), q(k.codigo)},
                                          {q("Perceptor1"), q("D-Declarante")},
                                          {q("ObligadoDeclarar"), q("No")},
                                          {q("Calcular"), prueba::kSi}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo calculo = h.calcular(codigos);
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    for (const auto& [codigo, c11] : {std::pair{"N1", ""}, std::pair{"N2", "-877.00"}}) {
        EXPECT_EQ(calculo.casilla(q(codigo), q("A_"), 1158), q("1.00")) << codigo;
        EXPECT_EQ(calculo.casilla(q(codigo), q("A_"), 11), q(c11)) << codigo;
    }

    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), codigos, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out, salida + q("52525252Z0.xml\n"));
    EXPECT_EQ(s.err.toStdString(),
              QStringList({q("N2: la cuenta bancaria de la devolución (DEV_CUENTACORRIENTE): el contribuyente no "
                             "tiene una suya."),
                           q("N1: no se genera fichero del modelo 100: la declaración de renta individual del "
                             "declarante tiene «No» en «Indicar si está obligado a declarar» de la pantalla «Importes a "
                             "Compensar de Ejercicios Anteriores» y no sale a devolver; sus rentas, tal como las recoge "
                             "la declaración, no superan los límites del artículo 96 de la Ley del IRPF que el programa "
                             "comprueba; las pensiones compensatorias, los pagadores no obligados a retener y los tipos "
                             "reducidos de retención (artículo 96.3.b a d) los comprueba quien marca la declaración."),
                           QString()})
                  .join(u'\n')
                  .toStdString());
    EXPECT_TRUE(prueba::documento100(salida, "51515151G").isEmpty());
    const QString xml = prueba::documento100(salida, "52525252Z");
    EXPECT_EQ(prueba::errorEsquema(salida + q("52525252Z0.xml")), QString());
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("CAUTLIQ")), q("3123.00"));
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("CDIF")), q("-877.00"));
    EXPECT_EQ(presentacion::LeerValorXML(xml, q("RESULTADO")), q("-877.00"));
}

}  // namespace resultado100
