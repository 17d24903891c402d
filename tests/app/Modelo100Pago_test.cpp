// How the modelo 100 document pays or refunds the result each person asked
// for: in one payment or in two instalments, each debited from her account
// or not, and a refund asked for or renounced; for the declarant, the
// spouse filing her own return and a member filing hers. Each household is
// calculated and filed end to end as "vexcli" does, the document is checked
// against the agency's schema, and its block DatosIngresoDevolucion holds
// what the agency's design (Renta2024.xsd, tipo_DatosDID: PAGONOFRACC or
// PAGOFRACC) and the manual (Manual práctico de Renta 2024, Parte 1,
// pp. 52-56) give for the choice:
// - one payment (p. 54): ING_IMPORTE, with ING_CUENTACORRIENTE and kind "U"
//   when it is debited (p. 55), kind "I" and no account when not;
// - two instalments (p. 54): the first of 60 % (ING_IMPORTE_PF1), debited
//   with its account (ING_CUENTACORRIENTE_PF1, kind "U") or not; the second
//   of 40 % (ING_IMPORTE_PF2) when it is debited (ING_DOMICILIA_PF2 "SI"),
//   from the first one's account when both are ("deberá efectuarse en la
//   misma entidad y cuenta", p. 55), else from its own
//   (ING_CUENTACORRIENTE_PF2, "Si domicilia sólo el segundo plazo", p. 56);
// - a payment is debited only from an account of the taxpayer's own (p. 55,
//   "abierta a su nombre"): a person whose row has none pays either
//   instalment without a debit, and the calculation says so;
// - a refund (ADEVOLVER) asked for into her account (kind "D"), or renounced
//   (kind "R") by the person herself.
// The result of each return, worked out by hand: a salary of 30000 with 4000
// withheld in community 07 leaves 1511 to pay (a net yield of 28000, the
// state scale on it, 3282.75, less that on the minimum of 5550, 527.25, is
// 2755.50, the same in the community's half: 5511 - 4000), its instalments
// 906.60 (60 %) and 604.40; a salary of 10000 with 1500 withheld leaves the
// 1500 to refund (8000 net less the reduction of 7302 is below the minimum).
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

using namespace vex;
using prueba::con;
using prueba::importe;
using prueba::q;

namespace {

enum class Quien { Declarante, Conyuge, Miembro };

// The accounts of the declarant's record and of the other person's row.
const prueba::Columnas kCuentaDeclarante = {{q("BancoIBAN2"), q("ES91")}, {q("BancoEntidad2"), q("2100")},
                                            {q("BancoOficina2"), q("0418")}, {q("BancoDC2"), q("45")},
                                            {q("BancoCuenta2"), q("0200051332")}};
const prueba::Columnas kCuentaMiembro = {{q("BancoIBAN"), q("ES97")}, {q("BancoEntidad"), q("2100")},
                                         {q("BancoOficina"), q("0813")}, {q("BancoDC"), q("67")},
                                         {q("BancoCuenta"), q("0111010101")}};
#define CUENTA_D "ES9121000418450200051332"
#define CUENTA_M "ES9721000813670111010101"

struct Caso {
    const char* codigo;
    Quien quien;              // whose return the choice and the document are
    const char* nif;          // that person's
    const char* fracciona;    // «Pago fraccionado» of her row
    bool domicilia1;          // «Domicilia el 1r.Pago»
    bool domicilia2;          // «Domicilia el 2º Pago»
    bool cuenta;              // her row has an account
    bool devolucion;          // 10000 with 1500 withheld (a refund) instead of 30000 with 4000
    const char* otroFracciona;  // the declarant's «Pago fraccionado» when the person is another
    const char* otroNif;        // and his NIF
    const char* bloque;       // the elements of DatosIngresoDevolucion, in order
    const char* aviso;        // what the calculation tells of a debit it cannot make ("" nothing)
};

// Before the change the program filed: in 8 one payment of 1511 (the key
// alone was read as no choice); in 10 "SI" for the second instalment with
// no account to debit; in 12 the second instalment debited from the
// declarant's account; in 14 and 15 two instalments (the renounced refund
// read as a split), 15's second debited; in 16 "D", asking for the refund
// she renounced; in 17 "R", renouncing hers as the declarant renounced his;
// in 18 the spouse's refund into the declarant's account, without a word.
const Caso kCasos[] = {
    // 1-2: one payment, not debited or debited (pp. 54-55).
    {"P01", Quien::Declarante, "71000001J", "0-No fracciona", false, false, true, false, "", "",
     "TIPODECLARACION=I ING_IMPORTE=1511.00", ""},
    {"P02", Quien::Declarante, "71000002Z", "0-No fracciona", true, true, true, false, "", "",
     "TIPODECLARACION=U ING_IMPORTE=1511.00 ING_CUENTACORRIENTE=" CUENTA_D, ""},
    // 3-6: two instalments, each debited or not (p. 56's table).
    {"P03", Quien::Declarante, "71000003S", "2-Si fracciona", false, false, true, false, "", "",
     "TIPODECLARACION=I ING_IMPORTE_PF1=906.60 ING_DOMICILIA_PF2=NO", ""},
    {"P04", Quien::Declarante, "71000004Q", "2-Si fracciona", true, false, true, false, "", "",
     "TIPODECLARACION=U ING_IMPORTE_PF1=906.60 ING_DOMICILIA_PF2=NO ING_CUENTACORRIENTE_PF1=" CUENTA_D, ""},
    {"P05", Quien::Declarante, "71000005V", "2-Si fracciona", false, true, true, false, "", "",
     "TIPODECLARACION=I ING_IMPORTE_PF1=906.60 ING_IMPORTE_PF2=604.40 ING_DOMICILIA_PF2=SI "
     "ING_CUENTACORRIENTE_PF2=" CUENTA_D, ""},
    {"P06", Quien::Declarante, "71000006H", "2-Si fracciona", true, true, true, false, "", "",
     "TIPODECLARACION=U ING_IMPORTE_PF1=906.60 ING_IMPORTE_PF2=604.40 ING_DOMICILIA_PF2=SI "
     "ING_CUENTACORRIENTE_PF1=" CUENTA_D, ""},
    // 7-8: a split kept as "1" by earlier rows, and the list's key alone.
    {"P07", Quien::Declarante, "71000007L", "1-Fracciona", true, true, true, false, "", "",
     "TIPODECLARACION=U ING_IMPORTE_PF1=906.60 ING_IMPORTE_PF2=604.40 ING_DOMICILIA_PF2=SI "
     "ING_CUENTACORRIENTE_PF1=" CUENTA_D, ""},
    {"P08", Quien::Declarante, "71000008C", "2", false, false, true, false, "", "",
     "TIPODECLARACION=I ING_IMPORTE_PF1=906.60 ING_DOMICILIA_PF2=NO", ""},
    // 9: a refund renounced asks for no split of a payment: one, debited.
    {"P09", Quien::Declarante, "71000009K", "3-Renuncia devolución", true, true, true, false, "", "",
     "TIPODECLARACION=U ING_IMPORTE=1511.00 ING_CUENTACORRIENTE=" CUENTA_D, ""},
    // 10: no account: neither instalment is debited, and the adviser is told.
    {"P10", Quien::Declarante, "71000010E", "2-Si fracciona", true, true, false, false, "", "",
     "TIPODECLARACION=I ING_IMPORTE_PF1=906.60 ING_DOMICILIA_PF2=NO",
     "El declarante «Ana García» pide domiciliar los dos plazos"},
    // 11-12: the spouse's own return, from her account; without one, not
    // from the declarant's.
    {"P11", Quien::Conyuge, "72000011Y", "2-Si fracciona", true, true, true, false, "0-No fracciona", "71000011T",
     "TIPODECLARACION=U ING_IMPORTE_PF1=906.60 ING_IMPORTE_PF2=604.40 ING_DOMICILIA_PF2=SI "
     "ING_CUENTACORRIENTE_PF1=" CUENTA_M, ""},
    {"P12", Quien::Conyuge, "72000012F", "2-Si fracciona", false, true, false, false, "0-No fracciona", "71000012R",
     "TIPODECLARACION=I ING_IMPORTE_PF1=906.60 ING_DOMICILIA_PF2=NO",
     "pide domiciliar el segundo plazo («Domicilia el 2º Pago» «Sí»)"},
    // 13-15: a member's own return: her split, and her refund renounced
    // with a payment to make (the new row's «Sí» to both debits).
    {"P13", Quien::Miembro, "72000013P", "2-Si fracciona", true, false, true, false, "0-No fracciona", "71000013W",
     "TIPODECLARACION=U ING_IMPORTE_PF1=906.60 ING_DOMICILIA_PF2=NO ING_CUENTACORRIENTE_PF1=" CUENTA_M, ""},
    {"P14", Quien::Miembro, "72000014D", "3-Renuncia devolución", true, true, true, false, "0-No fracciona", "71000014A",
     "TIPODECLARACION=U ING_IMPORTE=1511.00 ING_CUENTACORRIENTE=" CUENTA_M, ""},
    {"P15", Quien::Miembro, "72000015X", "3-Renuncia devolución", false, true, true, false, "0-No fracciona", "71000015G",
     "TIPODECLARACION=I ING_IMPORTE=1511.00", ""},
    // 16-17: a member's refund is renounced by her alone, not by the declarant.
    {"P16", Quien::Miembro, "72000016B", "3-Renuncia devolución", false, false, true, true, "0-No fracciona", "71000016M",
     "TIPODECLARACION=R DEV_IMPORTE=1500.00", ""},
    {"P17", Quien::Miembro, "72000017N", "0-No fracciona", false, false, true, true, "3-Renuncia devolución", "71000017Y",
     "TIPODECLARACION=D DEV_IMPORTE=1500.00 DEV_CUENTACORRIENTE=" CUENTA_M, ""},
    // 18-19: the spouse's own refund goes to an account of hers ("que el
    // contribuyente indique como de su titularidad", p. 66); without one,
    // not to the declarant's, and the calculation says so.
    {"P18", Quien::Conyuge, "72000018J", "0-No fracciona", false, false, false, true, "0-No fracciona", "71000018F",
     "TIPODECLARACION=D DEV_IMPORTE=1500.00",
     "«Luis García» tiene una devolución de su declaración individual, pero no tiene cuenta («Entidad» de la pantalla "
     "«Miembros de la Unidad Familiar» está en blanco)"},
    {"P19", Quien::Conyuge, "72000019Z", "0-No fracciona", false, false, true, true, "0-No fracciona", "71000019P",
     "TIPODECLARACION=D DEV_IMPORTE=1500.00 DEV_CUENTACORRIENTE=" CUENTA_M, ""},
};

QString siNo(bool si) { return si ? QStringLiteral("Sí") : QStringLiteral("No"); }

void anadir(const prueba::HogarPrueba& h, const Caso& k) {
    const prueba::Columnas pago = {{q("FraccionaPago"), q(k.fracciona)},
                                   {q("DomiciliaPago"), siNo(k.domicilia1)},
                                   {q("Domicilia2Pago"), siNo(k.domicilia2)}};
    const double salario = k.devolucion ? 10000 : 30000, retencion = k.devolucion ? 1500 : 4000;
    if (k.quien == Quien::Declarante) {
        h.fila(q("Contribuyentes"), prueba::contribuyente(k.codigo, k.nif, con(pago, k.cuenta ? kCuentaDeclarante
                                                                                               : prueba::Columnas{})));
        prueba::trabajo(h, k.codigo, "D-Declarante", salario, retencion);
        return;
    }
    const bool conyuge = k.quien == Quien::Conyuge;
    h.fila(q("Contribuyentes"),
           prueba::contribuyente(k.codigo, k.otroNif,
                                 con(kCuentaDeclarante, {{q("FraccionaPago"), q(k.otroFracciona)},
                                                         {q("EstadoCivil"), q(conyuge ? "C-Casado" : "S-Soltero")}})));
    prueba::trabajo(h, k.codigo, "D-Declarante", 10000, 1500);
    prueba::Columnas fila = {{q("Codigo"), q(k.codigo)},
                             {q("Parentesco"), q(conyuge ? "Cónyuge" : "Hijo/a")},
                             {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q(conyuge ? "." : "1-Hijo")},
                             {q("RentasAnuales"), importe(conyuge ? 0 : salario)},
                             {q("Nif"), q(k.nif)},
                             {q("Apellido1"), q("García")},
                             {q("Nombre"), q(conyuge ? "Luis" : "Eva")},
                             {q("Sexo"), q(conyuge ? "H-Hombre" : "M-Mujer")},
                             {q("FechaNacimiento"), q(conyuge ? "1968-02-02" : "1998-05-05")},
                             {q("Calcular"), prueba::kSi}};
    h.fila(q("MiembrosUF"), con(con(fila, pago), k.cuenta ? kCuentaMiembro : prueba::Columnas{}));
    prueba::trabajo(h, k.codigo, conyuge ? "C-Cónyuge" : "1", salario, retencion);
}

// "ELEMENT=value ..." of the document's block DatosIngresoDevolucion.
QString bloquePago(const QString& xml) {
    const qsizetype desde = xml.indexOf(q("<DatosIngresoDevolucion>"));
    const qsizetype hasta = xml.indexOf(q("</DatosIngresoDevolucion>"));
    if (desde < 0 || hasta < desde) return {};
    static const QRegularExpression hoja(QStringLiteral("<(\\w+)>([^<]*)</\\1>"));
    QStringList r;
    for (const QRegularExpressionMatch& m : hoja.globalMatch(xml.mid(desde, hasta - desde)))
        r << m.captured(1) + u'=' + m.captured(2);
    return r.join(u' ');
}

TEST(Modelo100Pago, CadaEleccionEnElDocumento) {
    prueba::HogaresPresentados c;
    QStringList codigos;
    for (const Caso& k : kCasos) {
        anadir(c.h, k);
        codigos << q(k.codigo);
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(codigos));
    for (const Caso& k : kCasos) {
        SCOPED_TRACE(k.codigo);
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        EXPECT_EQ(bloquePago(xml).toStdString(), std::string(k.bloque));
        QStringList avisos;
        for (const QString& l : c.calculo.errores.split(u'\n'))
            if (l.startsWith(q(k.codigo) + QStringLiteral(": ")) &&
                (l.contains(QStringLiteral("pide domiciliar")) || l.contains(QStringLiteral("tiene una devolución"))))
                avisos << l;
        if (*k.aviso) {
            EXPECT_EQ(avisos.size(), 1) << c.calculo.errores.toStdString();
            EXPECT_TRUE(avisos.value(0).contains(q(k.aviso))) << avisos.value(0).toStdString();
        } else {
            EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'\n').toStdString();
        }
    }
}

}  // namespace
