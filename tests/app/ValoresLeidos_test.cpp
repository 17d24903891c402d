// What the calculation makes of values that the entry screens would not
// have let through (written by an import or another program): amounts
// stored as text, an employment row of an unknown holder, more employment
// rows than a return has room for, a taxation outside its list. Each
// through the run as "vexcli calcular" or "vexcli presentar" does it, with
// its exit status, messages and stored returns or files.
#include "base/Textos.h"
#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"
#include "OrdenesEnProceso.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const char* const kCincoRendimientos =
    "V1: La AEAT no permite tener más de 5 rendimientos de trabajo diferentes por contribuyente. Deberá agruparlos.";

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
        // Not a Spanish amount: the code stops naming table, column and row.
        {"exponente", {{"D-Declarante", q("1,5e3")}}, 1,
         {q("V1: La columna Ingresos de la tabla Rendimientos Trabajo (Contador 1) tiene «1,5e3», que no es un importe.")},
         ""},
        {"letras", {{"D-Declarante", q("abc")}}, 1,
         {q("V1: La columna Ingresos de la tabla Rendimientos Trabajo (Contador 1) tiene «abc», que no es un importe.")},
         ""},
        // A holder that is nobody: the row is left out with a warning naming
        // it; the declarant's 30000 of the other row is the whole income.
        {"titular desconocido", {{"Z-Nadie", importe(30000)}, {"D-Declarante", importe(30000)}}, 0,
         {q("V1: ATENCIÓN - La fila 1 de Rendimientos Trabajo tiene un titular desconocido («Z-Nadie») y no se calcula.")},
         "30000.00"},
        // Six employment incomes: all six are summed (6 x 5000) and the user
        // is told to group them; the warning of the unknown holder before
        // them stays.
        {"seis rendimientos",
         {{"Z-Nadie", importe(1000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)},
          {"D-Declarante", importe(5000)}},
         0,
         {q("V1: ATENCIÓN - La fila 1 de Rendimientos Trabajo tiene un titular desconocido («Z-Nadie») y no se calcula."),
          q(kCincoRendimientos)},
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
