// What the calculation makes of values that the entry screens would not
// have let through (written by an import or another program): amounts
// stored as text, an employment row of an unknown holder, more employment
// rows than a return has room for, list values with white space before
// them, a taxation outside its list. Each through the run as "vexcli
// calcular" or "vexcli presentar" does it, with its exit status, messages
// and stored returns or files.
#include "base/Textos.h"
#include "filing/TextoXML.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "OrdenesEnProceso.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// The declarant (no name typed) by the role his screen gives him.
const char* const kCincoRendimientos =
    "V1: La AEAT no permite tener más de 5 rendimientos de trabajo diferentes por contribuyente: en la pantalla "
    "«Rendimientos del Trabajo» hay más del declarante. Deberá agruparlos.";

// The first of `n` employment rows without payer, which nothing else tells
// apart, whose holder is a spouse the single declarant does not have.
QString titularDesconocido(int n) {
    return q("V1: ATENCIÓN - En el trabajo sin entidad pagadora del cónyuge (el primero de los %1 que se nombran así, "
             "en el orden de la pantalla), «Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» es "
             "«C-Cónyuge», que no está en la unidad familiar calculada: la fila no se calcula.")
        .arg(n);
}

}  // namespace

// A single employee of community 07. Where the code is calculated its
// gross employment income is 30000 in all (box 3) and the result 5511.00
// (box 98), as worked out for the employee of 30000 in CalcularCarpeta.
TEST(ValoresLeidos, ImportesEnTextoTitularesDesconocidosYDemasiadosRendimientos) {
    struct Fila {
        const char* perceptor;
        QVariant ingresos;
    };
    struct Caso {
        const char* nombre;
        std::vector<Fila> filas;   // employment rows, in Contador order
        int estado;
        QStringList errores;       // lines expected on standard error
        const char* bruto;         // box 3 of the declarant's return ("" when not calculated)
    } casos[] = {
        // A Spanish amount stored as text is that amount.
        {"texto español", {{"D-Declarante", q("30000,00")}}, 0, {}, "30000.00"},
        // Not a Spanish amount: the code stops naming the row (it has no
        // payer) and the field as the screen shows them.
        {"exponente", {{"D-Declarante", q("1,5e3")}}, 1,
         {q("V1: En el trabajo sin entidad pagadora, «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la "
            "pantalla «Rendimientos del Trabajo» tiene «1,5e3», que no es un importe: escriba el importe de nuevo en "
            "esa pantalla.")},
         ""},
        {"letras", {{"D-Declarante", q("abc")}}, 1,
         {q("V1: En el trabajo sin entidad pagadora, «Ingresos íntegros» del grupo «Retribuciones dinerarias» de la "
            "pantalla «Rendimientos del Trabajo» tiene «abc», que no es un importe: escriba el importe de nuevo en esa "
            "pantalla.")},
         ""},
        // A holder of its list whom the household does not have, a spouse of
        // a single declarant: the row is left out with a warning naming it;
        // the declarant's 30000 of the other row is the whole income.
        {"titular desconocido", {{"C-Cónyuge", importe(30000)}, {"D-Declarante", importe(30000)}}, 0,
         {titularDesconocido(2)},
         "30000.00"},
        // A member's digit its list does not have (it holds D, C, 1 and 2):
        // the code stops naming the row, the field and the value, where the
        // row was left out with a warning as a member the household lacks
        // and the code calculated (exit 0, box 3 30000 for 60000).
        {"titular de un hijo que su lista no tiene", {{"5-Hijo", importe(30000)}, {"D-Declarante", importe(30000)}}, 1,
         {q("V1: En el trabajo sin entidad pagadora del hijo 5 (el primero de los 2 que se nombran así, en el orden de "
            "la pantalla), «Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «5-Hijo», que "
            "no es ninguno de los valores de su lista: elija uno de los de su lista en esa pantalla.")},
         ""},
        // A holder that is no value of its list, as another program may leave
        // it: the code stops naming the row, the field and the value.
        {"titular fuera de su lista", {{"Z-Nadie", importe(30000)}, {"D-Declarante", importe(30000)}}, 1,
         {q("V1: En el trabajo sin entidad pagadora (el primero de los 2 que se nombran así, en el orden de la "
            "pantalla), «Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «Z-Nadie», que "
            "no es ninguno de los valores de su lista: elija uno de los de su lista en esa pantalla.")},
         ""},
        // The same after a row of a value of its list, which the check
        // remembers: the other value is still looked at.
        {"titular fuera de su lista tras uno de ella", {{"D-Declarante", importe(30000)}, {"Z-Nadie", importe(30000)}}, 1,
         {q("V1: En el trabajo sin entidad pagadora (el segundo de los 2 que se nombran así, en el orden de la "
            "pantalla), «Titular» del grupo «Pagador» de la pantalla «Rendimientos del Trabajo» tiene «Z-Nadie», que "
            "no es ninguno de los valores de su lista: elija uno de los de su lista en esa pantalla.")},
         ""},
        // Six employment incomes: all six are summed (6 x 5000) and the user
        // is told to group them; the warning of the unknown holder before
        // them stays.
        {"seis rendimientos",
         {{"C-Cónyuge", importe(1000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)}},
         0,
         {titularDesconocido(7), q(kCincoRendimientos)},
         "30000.00"},
    };
    for (const Caso& k : casos) {
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("V1")},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("TributacionIRPF"), q("I-Individual")}});
        for (const Fila& f : k.filas)
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("V1")},
                                               {q("Perceptor"), q(f.perceptor)},
                                               {q("Ingresos"), f.ingresos},
                                               {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = h.calcular({q("V1")});
        EXPECT_EQ(s.estado, k.estado) << k.nombre << ": " << s.errores.toStdString();
        for (const QString& l : k.errores)
            EXPECT_TRUE(s.errores.contains(l + QLatin1Char('\n'))) << k.nombre << ": " << s.errores.toStdString();
        EXPECT_EQ(s.errores.count(QLatin1Char('\n')), k.errores.size()) << k.nombre << ": " << s.errores.toStdString();
        EXPECT_EQ(s.casilla(q("V1"), q("A_"), 3), q(k.bruto)) << k.nombre;
        if (k.estado == 0) EXPECT_EQ(s.casilla(q("V1"), q("A_"), 98), q("5511.00")) << k.nombre;
        else EXPECT_TRUE(s.lineas.isEmpty()) << k.nombre;
    }
}

// A holder with blanks before its letter, as an exchange file of another
// program brings it: every reader takes the letter after them, so each
// spelling is calculated as the holder it names. A married couple of
// community 07 filing jointly; the spouse earns 20000 (a "C-Cónyuge" row)
// and the row under test 30000. By the row-share rule the joint return
// takes every row whole (box 3: 50000) and an individual return the rows
// of its person; the employment worker gives every return it is called for
// the whole row, so a row of nobody is in both individual returns. The
// joint return keeps the first earner's column in its own boxes (box 1 the
// monetary income, box 45 the earner: 1 the declarant, 2 the spouse): the
// declarant's 30000 there equal those of the declarant's own return. Each
// spelling stores exactly the returns of the plain one.
TEST(ValoresLeidos, TitularConBlancosDelanteEnLaConjuntaYLasIndividuales) {
    struct Caso {
        const char* perceptor;
        const char* igualQue;  // the plain spelling it is calculated as ("" itself)
        const char* declarante, * conyuge;  // box 1 of A_ and of B_
        const char* conjunta, * perceptorConjunta;  // box 1 and box 45 of the joint return ("" not checked)
    } casos[] = {
        {"D-Declarante", "", "30000.00", "20000.00", "30000.00", "1.00"},
        {" D-Declarante", "D-Declarante", "30000.00", "20000.00", "30000.00", "1.00"},
        {"C-Cónyuge", "", "", "50000.00", "50000.00", "2.00"},
        {" C-Cónyuge", "C-Cónyuge", "", "50000.00", "50000.00", "2.00"},
        {".", "", "30000.00", "50000.00", "", ""},
        {"", ".", "30000.00", "50000.00", "", ""},
    };
    std::map<QString, QStringList> lineas;  // by spelling
    for (const Caso& k : casos) {
        const QString perceptor = QString::fromUtf8(k.perceptor);
        SCOPED_TRACE("«" + perceptor.toStdString() + "»");
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("T1")},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("EstadoCivil"), q("C-Casado")},
                                     {q("NIF"), q("11111111H")},
                                     {q("TributacionIRPF"), q("C-Conjunta")}});
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("T1")},
                                 {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1982-03-03")},
                                 {q("NIF"), q("22222222J")},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), q("Sí")}});
        for (const auto& [quien, ingresos] : {std::pair{q("C-Cónyuge"), 20000.0}, std::pair{perceptor, 30000.0}})
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("T1")},
                                               {q("Perceptor"), quien},
                                               {q("Ingresos"), importe(ingresos)},
                                               {q("Calcular"), q("Sí")}});
        const prueba::SalidaCalculo s = h.calcular({q("T1")});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_TRUE(s.errores.isEmpty()) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(q("T1"), q("__"), 3), q("50000.00"));
        EXPECT_EQ(s.casilla(q("T1"), q("A_"), 1), q(k.declarante));
        EXPECT_EQ(s.casilla(q("T1"), q("B_"), 1), q(k.conyuge));
        if (*k.conjunta) {
            EXPECT_EQ(s.casilla(q("T1"), q("__"), 1), q(k.conjunta));
            EXPECT_EQ(s.casilla(q("T1"), q("__"), 45), q(k.perceptorConjunta));
        }
        lineas[perceptor] = s.lineas;
        if (*k.igualQue) {
            EXPECT_EQ(s.lineas.join(u'\n').toStdString(), lineas.at(QString::fromUtf8(k.igualQue)).join(u'\n').toStdString());
        }
    }
}

namespace {

// "vexcli presentar" of `codigo` for `modelo` into a folder of its own in
// the data folder; the bytes of the one file written ("" none).
QByteArray presentado(const prueba::HogarPrueba& h, const char* codigo, presentacion::Modelo modelo) {
    PedidoPresentacion p;
    p.carpetaDatos = h.datos();
    p.codigos = {q(codigo)};
    p.modelo = modelo;
    p.carpetaSalida = h.datos() + (modelo == presentacion::Modelo::Renta100 ? q("Salida100") : q("Salida714"));
    p.fechaDeclaracion = q("30/06/2025");
    const prueba::Ejecucion e =
        prueba::ejecutarAqui([&](QTextStream& out, QTextStream& err) { return PresentarCarpeta(p, out, err); });
    EXPECT_EQ(e.estado, 0) << e.err.toStdString();
    const QStringList ficheros = e.out.split(u'\n', Qt::SkipEmptyParts);
    if (ficheros.size() != 1) {
        ADD_FAILURE() << e.out.toStdString();
        return {};
    }
    QFile f(ficheros.front().trimmed());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A single taxpayer of community 07 whose every list value read by its key
// (holders, kinds of property and holding, sections and classes of assets,
// the cadastral situation, sex, civil status, taxation) carries white space
// before it, as another program may write it: a blank, a TAB, a no-break
// space. The modelo 714 and 100 files hold the same bytes as those of the
// plain spelling. Wealth (Ley 19/1991): the dwelling of 150000 is exempt
// (art. 4.Nueve, up to 300000), the other flat 600000, the account 50000
// (the balance of 31 December above the average), the painting 200000,
// the usufruct of a flat of 100000 held by somebody born in 1960 (64 years
// old) 89 - 64 = 25 % of it (art. 10.Dos), 25000, less the loan of 50000:
// 825000, above the exempt 700000, so the 714 is due. The usufruct is the
// row of page 7's list of usufructs (the agency's design DR714_2024, sheet
// 714-07, from position 1233): key "U" and the right's value, 25000.00.
TEST(ValoresLeidos, ValoresDeListaConBlancosDelanteSePresentanIgual) {
    std::map<QString, std::pair<QByteArray, QByteArray>> ficheros;  // by spelling: the 714 and the 100
    for (const char* delante : {"", " ", "\t", "\u00A0"}) {
        const QString prefijo = QString::fromUtf8(delante);
        SCOPED_TRACE("«" + prefijo.toStdString() + "»");
        const auto v = [&](const char* valor) { return prefijo + q(valor); };
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("P1")}, {q("Nif"), q("12345678Z")}, {q("Apellido1"), q("GARCIA")},
                                     {q("Nombre"), q("ANA")}, {q("Sexo"), v("M-Mujer")},
                                     {q("FechaNacimiento"), q("1960-03-15")}, {q("EstadoCivil"), v("S-Soltero")},
                                     {q("ComunidadAutonoma"), q("07")}, {q("TributacionIRPF"), v("I-Individual")},
                                     {q("RegimenEconomico"), v(".")}, {q("CambioDomicilio"), q("No")}});
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("P1")}, {q("Perceptor"), v("D-Declarante")},
                                           {q("Ingresos"), importe(30000)}, {q("Retencion"), importe(3000)},
                                           {q("Calcular"), kSi}});
        const struct {
            const char* tipo, * titular, * domicilio;
            double valor;
        } inmuebles[] = {{"VH-Vivienda habitual", "P-Propietario", "MAYOR 1", 150000},
                         {"OV-Otros inmuebles", "P-Propietario", "PLAYA 3", 600000},
                         {"OV-Otros inmuebles", "U-Usufructuario", "SOL 5", 100000}};
        for (const auto& i : inmuebles)
            h.fila(q("Capital Inmobiliario"),
                   {{q("Codigo"), q("P1")}, {q("TipoInmueble"), v(i.tipo)}, {q("Titular"), v(i.titular)},
                    {q("Perceptor1"), v("D-Declarante")}, {q("Perceptor2"), v(".")}, {q("AñoNacimiento"), importe(1960)},
                    {q("SituacionClave"), v("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                    {q("ReferenciaCatastral"), q("1111111VK1234S0001EF")}, {q("Domicilio"), q(i.domicilio)},
                    {q("ValorCatastral"), importe(i.valor)}, {q("CatastroRevisado"), kSi},
                    {q("CalculaPatrimonio"), kSi}, {q("Calcular"), kSi}});
        h.fila(q("Capital Mobiliario"),
               {{q("Codigo"), q("P1")}, {q("ClaseActivoRenta"), v("1-Intereses de cuentas y depósitos")},
                {q("ClaseActivoPatrimonio"), v("E -CC.CC.,de ahorro,a plazo,...")}, {q("Titular"), v("P-Propietario")},
                {q("Perceptor1"), v("D-Declarante")}, {q("Perceptor2"), v(".")}, {q("Entidad"), q("BANCO")},
                {q("IngresosIntegros"), importe(100)}, {q("Retencion"), importe(19)}, {q("Saldo3112"), importe(50000)},
                {q("SaldoMedio"), importe(40000)}, {q("Calcular"), kSi}});
        h.fila(q("Datos Patrimoniales"),
               {{q("Codigo"), q("P1")}, {q("Apartado"), v("Q -Demás bienes de contenido económico")},
                {q("Titular"), v("P-Propietario")}, {q("Clave"), v(".")}, {q("Perceptor1"), v("D-Declarante")},
                {q("Perceptor2"), v(".")}, {q("Descripcion"), q("CUADRO")}, {q("ValorPatrimonial"), importe(200000)},
                {q("Calcular"), kSi}});
        h.fila(q("Datos Patrimoniales"),
               {{q("Codigo"), q("P1")}, {q("Apartado"), v("DE-Deudas")}, {q("Perceptor1"), v("D-Declarante")},
                {q("Perceptor2"), v(".")}, {q("Descripcion"), q("PRESTAMO")}, {q("NifEmisora"), q("A12345678")},
                {q("ValorPatrimonial"), importe(50000)}, {q("Calcular"), kSi}});

        const QByteArray p714 = presentado(h, "P1", presentacion::Modelo::Patrimonio714);
        const QByteArray p100 = presentado(h, "P1", presentacion::Modelo::Renta100);
        ASSERT_FALSE(p714.isEmpty());
        ASSERT_FALSE(p100.isEmpty());
        const QString t = AnsiATexto(p714);
        const qsizetype pagina7 = t.indexOf(q("<T71407000>"));
        ASSERT_GE(pagina7, 0);
        EXPECT_EQ(t.mid(pagina7 + 1233 - 1, 1), q("U"));
        EXPECT_EQ(t.mid(pagina7 + 1295 - 1, 13), q("0000002500000"));
        ficheros[prefijo] = {p714, p100};
        EXPECT_TRUE(ficheros.at(prefijo).first == ficheros.at(QString()).first);
        EXPECT_TRUE(ficheros.at(prefijo).second == ficheros.at(QString()).second);
    }
}

// A divorced parent filing jointly with a son of 9: the joint return of a
// one-parent family (art. 82.1.2.ª LIRPF) is calculated whatever white
// space comes before the son's «Parentesco», as for "Hijo/a" itself; its
// gross employment income is the parent's 30000 (box 3).
TEST(ValoresLeidos, HijoConBlancosDelanteDeUnPadreSinConyuge) {
    std::map<QString, QStringList> lineas;
    for (const char* delante : {"", " ", "\t", "\u00A0"}) {
        const QString prefijo = QString::fromUtf8(delante);
        SCOPED_TRACE("«" + prefijo.toStdString() + "»");
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("S1")},
                                     {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")},
                                     {q("EstadoCivil"), q("D-Divorciado")},
                                     {q("TributacionIRPF"), q("C-Conjunta")}});
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("S1")},
                                 {q("Parentesco"), prefijo + q("Hijo/a")},
                                 {q("FechaNacimiento"), q("2015-04-01")},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}});
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("S1")},
                                           {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(30000)},
                                           {q("Calcular"), kSi}});
        const prueba::SalidaCalculo s = h.calcular({q("S1")});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(q("S1"), q("__"), 3), q("30000.00"));
        lineas[prefijo] = s.lineas;
        EXPECT_EQ(s.lineas.join(u'\n').toStdString(), lineas.at(QString()).join(u'\n').toStdString());
    }
}

// A divorced parent of community 07 filing jointly with a girl born on
// 01-03-2022 who came into the family on 01-05-2023, by adoption («Otra
// filiación» in blank, ".") or in foster care ("1-Por razón de tutela o
// acogimiento", with white space before it as another program may write it:
// a blank, a TAB, a no-break space). The marks of a child born or adopted,
// box 1157 (`PH18` of the document's children) and box 1789 (a child under
// four born or adopted, 2024 - 2022 = 2, which La Rioja's deductions for
// small children read), go with the adopted girl; a fostered child is
// neither born to nor adopted by the parent (art. 58 LIRPF names adoption
// and fostering apart), and every spelling of fostering gives the same
// returns.
TEST(ValoresLeidos, AcogidaConBlancosDelanteNoCuentaComoAdoptada) {
    const QString acogimiento = q("1-Por razón de tutela o acogimiento");
    const struct {
        QString filiacion;
        const char* marca;  // boxes 1157 and 1789 of the joint return ("" none)
    } casos[] = {
        {q("."), "1.00"},
        {acogimiento, ""},
        {q(" ") + acogimiento, ""},
        {q("\t") + acogimiento, ""},
        {q("\u00A0") + acogimiento, ""},
    };
    QStringList acogida;  // the returns of the plain spelling of fostering
    for (const auto& k : casos) {
        SCOPED_TRACE("«" + k.filiacion.toStdString() + "»");
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("R1")}, {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")}, {q("EstadoCivil"), q("D-Divorciado")},
                                     {q("TributacionIRPF"), q("C-Conjunta")}});
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("R1")}, {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q("2022-03-01")}, {q("FechaAdopcion"), q("2023-05-01")},
                                 {q("OtrasFiliaciones"), k.filiacion}, {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")}, {q("Calcular"), kSi}});
        h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("R1")}, {q("Perceptor"), q("D-Declarante")},
                                           {q("Ingresos"), importe(30000)}, {q("Calcular"), kSi}});
        const prueba::SalidaCalculo s = h.calcular({q("R1")});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(q("R1"), q("__"), 1157), q(k.marca));
        EXPECT_EQ(s.casilla(q("R1"), q("__"), 1789), q(k.marca));
        if (k.filiacion == acogimiento) {
            acogida = s.lineas;
        } else if (k.filiacion.endsWith(acogimiento)) {
            EXPECT_EQ(s.lineas.join(u'\n').toStdString(), acogida.join(u'\n').toStdString());
        }
    }
}

// A single taxpayer of community 07 with premises let without reduction
// whose interest and repairs pending from 2020, 2021 and 2022 another
// program wrote as -100, 250 and -50 («Ejercicio 2020» to «Ejercicio 2022»
// of «Rendimientos del Capital Inmobiliario»): only an amount above 0 is an
// expense still to deduct within the year's income (art. 23.1.a LIRPF), and
// an amount below 0 makes no room for the others. Without rent nothing is
// applied and nothing is earned (boxes 2371 and 8); with 10000 of rent the
// 250 is applied whole and the net income is 10000 - 250 = 9750, and the
// modelo 100 is written, its annex C.1 filing the 250 of 2021 pending and
// applied (C1ICPEM3, C1ICAEM3), nothing of 2020 or 2022 (C1ICPEM4, C1ICPEM2).
TEST(ValoresLeidos, GastosPendientesDelInmuebleBajoCeroNoSeAplican) {
    const struct {
        double renta;
        const char* aplicado, * neto;  // boxes 2371 and 8 ("" none)
    } casos[] = {{0, "", ""}, {10000, "250.00", "9750.00"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.renta);
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("P1")}, {q("Nif"), q("12345678Z")}, {q("Apellido1"), q("GARCIA")},
                                     {q("Nombre"), q("ANA")}, {q("Sexo"), q("M-Mujer")},
                                     {q("FechaNacimiento"), q("1960-03-15")}, {q("EstadoCivil"), q("S-Soltero")},
                                     {q("ComunidadAutonoma"), q("07")}, {q("TributacionIRPF"), q("I-Individual")}});
        h.fila(q("Capital Inmobiliario"),
               {{q("Codigo"), q("P1")}, {q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                {q("Titular"), q("P-Propietario")}, {q("Perceptor1"), q("D-Declarante")}, {q("Perceptor2"), q(".")},
                {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                {q("ReferenciaCatastral"), q("1111111VK1234S0001EF")}, {q("Domicilio"), q("MAYOR 1")},
                {q("IngresoIntegro"), importe(k.renta)}, {q("Pendiente2019"), importe(-100)},
                {q("Pendiente2020"), importe(250)}, {q("Pendiente2021"), importe(-50)}, {q("Calcular"), kSi}});
        const prueba::SalidaCalculo s = h.calcular({q("P1")});
        ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
        EXPECT_EQ(s.casilla(q("P1"), q("A_"), 2371), q(k.aplicado));
        EXPECT_EQ(s.casilla(q("P1"), q("A_"), 8), q(k.neto));
        if (k.renta == 0) continue;
        const QString xml = AnsiATexto(presentado(h, "P1", presentacion::Modelo::Renta100));
        const struct {
            const char* elemento;
            const char* valor;  // "" absent
        } anexo[] = {{"C1ICPEM4", ""}, {"C1ICPEM3", "250.00"}, {"C1ICAEM3", "250.00"}, {"C1ICPEM2", ""}};
        for (const auto& e : anexo) EXPECT_EQ(presentacion::LeerValorXML(xml, q(e.elemento)), q(e.valor)) << e.elemento;
    }
}

// «Tributación renta» read by every reader as none chosen unless it is one
// of its list's values (after the white space before it) or the key alone
// that the calculation stores: any other value stops the code, naming the
// field and the value, where a couple lost its joint return and a single
// parent every return without a word. A married couple of community 07
// (the declarant earns 30000) and a divorced parent of a son of 9, each with
// the value under test; "vexcli presentar" names the same for the couple.
TEST(ValoresLeidos, TributacionFueraDeSuListaDetieneElCodigo) {
    const struct {
        const char* tributacion;
        bool admitida;
    } casos[] = {
        {"C-Conjunta", true}, {" C-Conjunta", true}, {"C", true}, {"I-Individual", true}, {".", true}, {"", true},
        {"c-conjunta", false}, {"i-individual", false}, {"X-Otra", false}, {"Conjunta", false},
    };
    for (const auto& k : casos) {
        const QString tributacion = q(k.tributacion);
        SCOPED_TRACE("«" + tributacion.toStdString() + "»");
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("T1")}, {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")}, {q("EstadoCivil"), q("C-Casado")},
                                     {q("NIF"), q("11111111H")}, {q("TributacionIRPF"), tributacion}});
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("T1")}, {q("Parentesco"), q("Cónyuge")},
                                 {q("FechaNacimiento"), q("1982-03-03")}, {q("NIF"), q("22222222J")},
                                 {q("RentasAnuales"), importe(0)}, {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}});
        h.fila(q("Contribuyentes"), {{q("Codigo"), q("S1")}, {q("FechaNacimiento"), q("1980-05-10")},
                                     {q("ComunidadAutonoma"), q("07")}, {q("EstadoCivil"), q("D-Divorciado")},
                                     {q("TributacionIRPF"), tributacion}});
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("S1")}, {q("Parentesco"), q("Hijo/a")},
                                 {q("FechaNacimiento"), q("2015-04-01")}, {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")}, {q("Calcular"), kSi}});
        for (const char* codigo : {"T1", "S1"})
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)}, {q("Perceptor"), q("D-Declarante")},
                                               {q("Ingresos"), importe(30000)}, {q("Calcular"), kSi}});
        const prueba::SalidaCalculo s = h.calcular({q("T1"), q("S1")});
        const auto motivo = [&](const char* codigo) {
            return q("El contribuyente %1 tiene «%2» en «Tributación renta» de la pantalla «Entrada de Datos», que no es "
                     "ninguna de sus tributaciones («C-Conjunta», «I-Individual» o en blanco).")
                .arg(q(codigo), tributacion);
        };
        if (k.admitida) {
            EXPECT_EQ(s.estado, 0) << s.errores.toStdString();
            for (const char* codigo : {"T1", "S1"}) {
                EXPECT_EQ(s.casilla(q(codigo), q("A_"), 1), q("30000.00")) << codigo;
            }
            if (tributacion.contains(u'C')) {
                EXPECT_EQ(s.casilla(q("T1"), q("__"), 1), q("30000.00"));
                EXPECT_EQ(s.casilla(q("S1"), q("__"), 1), q("30000.00"));
            }
            continue;
        }
        EXPECT_EQ(s.estado, 1);
        EXPECT_TRUE(s.lineas.isEmpty()) << s.lineas.join(u'\n').toStdString();
        EXPECT_EQ(s.errores, q("T1: ") + motivo("T1") + q("\nS1: ") + motivo("S1") + u'\n');

        PedidoPresentacion p;
        p.carpetaDatos = h.datos();
        p.codigos = {q("T1")};
        p.carpetaSalida = h.datos() + q("Salida");
        const prueba::Ejecucion e =
            prueba::ejecutarAqui([&](QTextStream& out, QTextStream& err) { return PresentarCarpeta(p, out, err); });
        EXPECT_EQ(e.estado, 1);
        EXPECT_TRUE(e.out.isEmpty()) << e.out.toStdString();
        QString enMinuscula = motivo("T1");
        enMinuscula[0] = u'e';
        enMinuscula.chop(1);
        EXPECT_TRUE(e.err.contains(q("T1: No se ha generado ningún fichero del modelo 100: ") + enMinuscula +
                                   q(". Elija la tributación en «Tributación renta» de la pantalla «Entrada de Datos» y "
                                     "genere de nuevo los ficheros.")))
            << e.err.toStdString();
    }
}
