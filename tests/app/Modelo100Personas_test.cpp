// Who gets a modelo 100 document, calculated and filed end to end with
// vexcli as an adviser would: the couple's taxation decides between the
// joint and the individual files (a person is in one file at most), every
// line of a person's properties reaches that person's file, a detail the
// agency's design cannot hold whole is refused naming what to change, and a
// return with nothing to file is no failure. Every document written passes
// the agency's schema (libxml2, against the checked copy).
#include "support/ContenidosXML.h"
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace vex;
using prueba::con;
using prueba::contribuyente;
using prueba::importe;
using prueba::q;

namespace {

void conyuge(const prueba::HogarPrueba& h, const char* codigo, const char* nif, const char* noContribuyente = "No") {
    h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)},
                             {q("Parentesco"), q("Cónyuge")},
                             {q("ConyugeNoContribuyente"), q(noContribuyente)},
                             {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q(".")},
                             {q("RentasAnuales"), importe(0)},
                             {q("Calcular"), prueba::kSi},
                             {q("Nif"), q(nif)},
                             {q("Apellido1"), q("Sanz")},
                             {q("Nombre"), q("Eva")},
                             {q("Sexo"), q("M-Mujer")},
                             {q("FechaNacimiento"), q("1977-03-04")}});
}

// A property at its holder's disposal all year, of a revised cadastral value.
void inmueblePersona(const prueba::HogarPrueba& h, const char* codigo, const char* perceptor, const char* referencia,
              double catastral) {
    h.fila(q("Capital Inmobiliario"),
           {{q("Codigo"), q(codigo)},
            {q("TipoInmueble"), q("OV-Otros inmuebles")},
            {q("Perceptor1"), q(perceptor)},
            {q("Perceptor2"), q(".")},
            {q("Titular"), q("P-Propietario")},
            {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {q("ReferenciaCatastral"), q(referencia)},
            {q("ValorCatastral"), importe(catastral)},
            {q("CatastroRevisado"), prueba::kSi},
            {q("Calcular"), prueba::kSi}});
}

// A married couple of community 07 whose taxation is `tributacion`: each
// spouse with a salary, the declarant with two properties and the spouse
// with three (the first of each person in the return's boxes, the others
// lines of its auxiliary sheet).
void matrimonio(const prueba::HogarPrueba& h, const char* codigo, const char* nif, const char* nifConyuge,
                const char* tributacion) {
    h.fila(q("Contribuyentes"),
           contribuyente(codigo, nif, {{q("EstadoCivil"), q("C-Casado")}, {q("TributacionIRPF"), q(tributacion)}}));
    conyuge(h, codigo, nifConyuge);
    prueba::trabajo(h, codigo, "D-Declarante", 30000, 3000);
    prueba::trabajo(h, codigo, "C-Cónyuge", 20000, 2000);
    inmueblePersona(h, codigo, "D-Declarante", "1111111VK1234S0001EF", 60000);
    inmueblePersona(h, codigo, "D-Declarante", "2222222VK1234S0001EF", 70000);
    inmueblePersona(h, codigo, "C-Cónyuge", "3333333VK1234S0001EF", 80000);
    inmueblePersona(h, codigo, "C-Cónyuge", "4444444VK1234S0001EF", 90000);
    inmueblePersona(h, codigo, "C-Cónyuge", "5555555VK1234S0001EF", 100000);
}

// The folder "salida" beside the data folder of `h`, ending in "/".
QString salidaJunto(const prueba::HogarPrueba& h) {
    return QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
}

// "vexcli presentar" of `codigos` of `h` into `salida`, once "vexcli
// calcular" has calculated them all.
prueba::Ejecucion calculadosYPresentados(const prueba::HogarPrueba& h, const QStringList& codigos,
                                         const QString& salida) {
    const prueba::SalidaCalculo calculo = h.calcular(codigos);
    EXPECT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    return prueba::presentar100(h.datos(), codigos, salida);
}

// The cadastral references of the properties of a document, in order.
QStringList referencias(const QString& xml) {
    QStringList r;
    for (qsizetype i = xml.indexOf(q("<RC>")); i >= 0; i = xml.indexOf(q("<RC>"), i + 1))
        r << xml.mid(i + 4, xml.indexOf(u'<', i + 4) - i - 4);
    return r;
}

// The households of this file, calculated once for its tests; each test
// files them into an output folder of its own.
struct CalculadosPersonas {
    prueba::HogarPrueba h;
    prueba::SalidaCalculo calculo;

    CalculadosPersonas() {
        // A couple for each value of the taxation; the new taxpayer row of the
        // program holds "." until a taxation is chosen.
        matrimonio(h, "SE", "11111111H", "22222222J", ".");
        matrimonio(h, "SC", "33333333P", "44444444A", "C-Conjunta");
        matrimonio(h, "SI", "77777777B", "88888888Y", "I-Individual");
        // Seven salaries of one person, with the payers' names.
        h.fila(q("Contribuyentes"), contribuyente("S7", "12345678Z", {}));
        for (int i = 1; i <= 7; ++i)
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q("S7")},
                                               {q("EntidadPagadora"), q("Empresa %1").arg(i)},
                                               {q("Perceptor"), q("D-Declarante")},
                                               {q("Ingresos"), importe(1000 * i)},
                                               {q("Retencion"), importe(100)},
                                               {q("Calcular"), prueba::kSi}});
        // A taxpayer without any income.
        h.fila(q("Contribuyentes"), contribuyente("N0", "87654321X", {}));
        // Joint returns with a child and a spouse row whose «Interviene en
        // cálculo» is "No": of a married couple whose spouse earns 20000
        // (SN), of a divorced parent (SD).
        for (const auto& [codigo, nif, nifConyuge, estado] :
             {std::tuple{"SN", "56565656P", "67676767A", "C-Casado"},
              std::tuple{"SD", "78787878K", "89898989Q", "D-Divorciado"}}) {
            h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("EstadoCivil"), q(estado)},
                                                                    {q("TributacionIRPF"), q("C-Conjunta")}}));
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Cónyuge")}, {q("Nif"), q(nifConyuge)},
                                     {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")}, {q("Sexo"), q("M-Mujer")},
                                     {q("FechaNacimiento"), q("1977-03-04")}, {q("Perceptor"), q(".")},
                                     {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)}, {q("Calcular"), q("No")}});
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Hijo/a")}, {q("Apellido1"), q("Sanz")},
                                     {q("Nombre"), q("Leo")}, {q("FechaNacimiento"), q("2015-01-01")},
                                     {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)},
                                     {q("Calcular"), prueba::kSi}});
            prueba::trabajo(h, codigo, "D-Declarante", 30000, 3000);
        }
        prueba::trabajo(h, "SN", "C-Cónyuge", 20000, 2000);
        calculo = h.calcular({q("SE"), q("SC"), q("SI"), q("S7"), q("N0"), q("SN"), q("SD")});
    }
};

struct HogaresPersonas {
    static const CalculadosPersonas& calculados() {
        static const CalculadosPersonas c;
        return c;
    }
    const prueba::HogarPrueba& h = calculados().h;
    const prueba::SalidaCalculo& calculo = calculados().calculo;
    const QString salida;

    explicit HogaresPersonas(const char* carpeta)
        : salida(QDir::cleanPath(h.datos() + QStringLiteral("../") + QLatin1String(carpeta)) + u'/') {}

    prueba::Ejecucion presentar(const QStringList& codigos) const { return prueba::presentar100(h.datos(), codigos, salida); }
    QString documento(const char* nif) const { return prueba::documento100(salida, nif); }
    QStringList ficheros() const { return QDir(salida).entryList(QDir::Files); }
};

// The files of a couple by its taxation, and the property lines of each
// person in the file of that person: SC's joint document holds both blocks
// (titular 2 and 3), SI's two documents one person each, the spouse's with
// her three properties, though the declarant's document was written before.
TEST(Modelo100Personas, FicherosSegunLaTributacion) {
    HogaresPersonas c("salida-tributacion");
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = c.presentar({q("SC"), q("SI")});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts),
              QStringList({c.salida + q("33333333P0.xml"), c.salida + q("77777777B0.xml"), c.salida + q("88888888Y0.xml")}));
    const struct {
        const char* nif;
        QStringList referencias;
    } casos[] = {
        {"33333333P", {q("1111111VK1234S0001EF"), q("2222222VK1234S0001EF"), q("3333333VK1234S0001EF"),
                       q("4444444VK1234S0001EF"), q("5555555VK1234S0001EF")}},
        {"77777777B", {q("1111111VK1234S0001EF"), q("2222222VK1234S0001EF")}},
        {"88888888Y", {q("3333333VK1234S0001EF"), q("4444444VK1234S0001EF"), q("5555555VK1234S0001EF")}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nif);
        const QString xml = c.documento(k.nif);
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        QStringList r = referencias(xml);
        r.sort();
        EXPECT_EQ(r, k.referencias);
    }
    EXPECT_EQ(c.documento("33333333P").count(q("<TomaDatosAmpliada ")), 2);
    EXPECT_TRUE(c.documento("88888888Y").contains(q("<TomaDatosAmpliada codigoCA=\"07\" titular=\"2\" nif=\"88888888Y\">")));
}

// A couple whose taxation is not chosen has its joint return and both
// individual ones calculated: no file is written (one would tax the
// other's income twice), and the reason names the field to fill. Seven
// salaries of one person are more than the agency's five: refused, naming
// the rows. Both are failures of the run; the codes beside them are written.
TEST(Modelo100Personas, RechazosQueDicenQueHacer) {
    HogaresPersonas c("salida-rechazos");
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = c.presentar({q("SE"), q("S7"), q("SC")});
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(c.ficheros(), QStringList{q("33333333P0.xml")});
    EXPECT_TRUE(s.err.contains(
        q("SE: No se ha generado ningún fichero del modelo 100: tiene calculadas la declaración conjunta y las "
          "individuales, y la tributación no está elegida («Tributación renta» de la pantalla «Entrada de Datos» vale "
          "«.»); elija la tributación conjunta o individual antes de generar el fichero.\n")))
        << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(
        q("S7: No se ha generado el fichero de renta individual del declarante: el declarante tiene 7 rendimientos del "
          "trabajo en la pantalla «Rendimientos del Trabajo» (Empresa 1, 1.000,00; Empresa 2, 2.000,00; Empresa 3, "
          "3.000,00; Empresa 4, 4.000,00; Empresa 5, 5.000,00; Empresa 6, 6.000,00; Empresa 7, 7.000,00) y el modelo "
          "100 admite 5 por persona: agrúpelos en 5 filas como máximo y calcule de nuevo.\n")))
        << s.err.toStdString();
}

// A spouse out of the calculation. The unit of a married couple is the
// spouses and their minor children, and its joint return "abarca
// obligatoriamente a todos los miembros" (Manual práctico de Renta 2024,
// Parte 1, pp. 157, 160): without her there is none, so the calculation
// makes SN's own return and presentar files it, with his salary alone and
// nothing of hers in any block (it calculated a joint return of him and the
// son and then refused its file, naming the field). The divorced parent's
// joint return (SD) is the parent's and the child's: written, with the
// parent's one salary in its only block.
TEST(Modelo100Personas, ConyugeQueNoInterviene) {
    HogaresPersonas c("salida-no-interviene");
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    EXPECT_EQ(c.calculo.declaracion(q("SN"), q("__")), QStringList());  // no joint return
    const prueba::Ejecucion s = c.presentar({q("SN"), q("SD")});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(c.ficheros(), QStringList({q("56565656P0.xml"), q("78787878K0.xml")}));
    const QString sn = c.documento("56565656P");
    EXPECT_EQ(prueba::errorEsquema(c.salida + q("56565656P0.xml")), QString());
    EXPECT_TRUE(sn.contains(q("TIPOTRIBUTACION=\"1\"")));
    EXPECT_EQ(prueba::ContenidosXML(sn, q("IDII")), QStringList{q("30000")});
    const QString sd = c.documento("78787878K");
    EXPECT_EQ(prueba::errorEsquema(c.salida + q("78787878K0.xml")), QString());
    EXPECT_EQ(sd.count(q("<TomaDatosAmpliada ")), 1);
    EXPECT_EQ(prueba::ContenidosXML(sd, q("IDII")), QStringList{q("30000")});
}

// Joint taxation chosen by a married declarant whose spouse takes no part
// (the spouse row's «Interviene en cálculo» is "No") and who has no child:
// without a spouse nor a child there is no household to file jointly, so
// the calculation makes the individual return and stores "I" over the
// choice. Both are said where the adviser reads: the calculation's warnings
// name the two fields (CA, by "vexcli calcular"), and the presentation's end
// says for the code why its modelo 100 is the individual one (CB, by "vexcli
// presentar" on a register that still says "C-Conjunta").
TEST(Modelo100Personas, ConjuntaElegidaSinConyugeQueIntervenga) {
    prueba::HogarPrueba h;
    for (const auto& [codigo, nif, nifConyuge] :
         {std::tuple{"CA", "60606060W", "70707070X"}, std::tuple{"CB", "26262626F", "55555555K"}}) {
        h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("EstadoCivil"), q("C-Casado")},
                                                                {q("TributacionIRPF"), q("C-Conjunta")}}));
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Cónyuge")}, {q("Nif"), q(nifConyuge)},
                                 {q("Apellido1"), q("Mora")}, {q("Nombre"), q("Leo")}, {q("Sexo"), q("H-Hombre")},
                                 {q("FechaNacimiento"), q("1970-01-01")}, {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)}, {q("Calcular"), q("No")}});
        prueba::trabajo(h, codigo, "D-Declarante", 30000, 4000);
    }
    const QString aviso = q("ATENCIÓN - «Tributación renta» de la pantalla «Entrada de Datos» es «C-Conjunta», pero el "
                            "cónyuge tiene «No» en «Interviene en cálculo» de la pantalla «Miembros de la Unidad "
                            "Familiar» y no hay hijos en la unidad familiar: sin el cónyuge no hay declaración conjunta, "
                            "así que se calcula la individual y la tributación queda en «I-Individual». Para la conjunta, "
                            "ponga «Sí» en «Interviene en cálculo» de la pantalla «Miembros de la Unidad Familiar», "
                            "elija de nuevo «C-Conjunta» en «Tributación renta» de la pantalla «Entrada de Datos» y "
                            "calcule de nuevo.");
    const prueba::SalidaCalculo calculo = h.calcular({q("CA")});
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    EXPECT_TRUE(calculo.errores.contains(q("CA: ") + aviso)) << calculo.errores.toStdString();
    EXPECT_EQ(calculo.declaracion(q("CA"), q("__")), QStringList());  // no joint return

    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("CB")}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.trimmed(), salida + q("26262626F0.xml"));
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts),
              QStringList({q("CB: ") + aviso,
                           q("CB: la unidad familiar no puede presentar la declaración conjunta mientras el cónyuge «Mora "
                             "Leo» no intervenga en el cálculo (tiene «No» en «Interviene en cálculo» de la pantalla "
                             "«Miembros de la Unidad Familiar»): el modelo 100 es el de la tributación individual, que el "
                             "cálculo ha dejado en «Tributación renta» de la pantalla «Entrada de Datos». Para la "
                             "conjunta, ponga «Sí» en «Interviene en cálculo», elija de nuevo «C-Conjunta» y genere otra "
                             "vez los ficheros.")}));
}

// A daughter of 22 without the court measure of art. 82 LIRPF is no member
// of the family unit (Manual práctico de Renta 2024, Parte 1, pp. 157-158),
// though she files a return of her own («Presentar renta» «Hijo 1») and her
// parents file jointly: their joint document holds their two blocks only
// (titular 2 and 3, salaries 40.000 and 20.000, as box 3 of the joint return
// sums 60.000), and hers is filed apart, her 15.000 in its one block, where
// the joint document used to carry her block and her salary and hers was
// not written. A son of 10 is of the unit and files none.
TEST(Modelo100Personas, MiembroFueraDeLaUnidadPresentaLaSuya) {
    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"),
           contribuyente("FU", "11111111H", {{q("EstadoCivil"), q("C-Casado")}, {q("TributacionIRPF"), q("C-Conjunta")}}));
    conyuge(h, "FU", "22222222J");
    for (const auto& [nombre, nacimiento, nif, imprime] :
         {std::tuple{"Leo", "2014-04-04", "", "."}, std::tuple{"Eva", "2002-02-02", "33333333P", "1-Hijo"}})
        h.fila(q("MiembrosUF"), {{q("Codigo"), q("FU")}, {q("Parentesco"), q("Hijo/a")}, {q("Nif"), q(nif)},
                                 {q("Apellido1"), q("García")}, {q("Nombre"), q(nombre)}, {q("Sexo"), q("M-Mujer")},
                                 {q("FechaNacimiento"), q(nacimiento)}, {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(imprime)}, {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
    prueba::trabajo(h, "FU", "D-Declarante", 40000, 4000);
    prueba::trabajo(h, "FU", "C-Cónyuge", 20000, 2000);
    prueba::trabajo(h, "FU", "1-Hijo", 15000, 1000);
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = calculadosYPresentados(h, {q("FU")}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts),
              QStringList({salida + q("11111111H0.xml"), salida + q("33333333P0.xml")}));
    const QString conjunta = prueba::documento100(salida, "11111111H");
    const QString suya = prueba::documento100(salida, "33333333P");
    EXPECT_EQ(conjunta.count(q("<TomaDatosAmpliada ")), 2);
    EXPECT_EQ(prueba::ContenidosXML(conjunta, q("IDII")), QStringList({q("40000"), q("20000")}));
    EXPECT_TRUE(conjunta.contains(q("TIPOTRIBUTACION=\"2\"")));
    EXPECT_EQ(suya.count(q("<TomaDatosAmpliada ")), 1);
    EXPECT_EQ(prueba::ContenidosXML(suya, q("IDII")), QStringList{q("15000")});
    EXPECT_TRUE(suya.contains(q("TIPOTRIBUTACION=\"1\"")));
    for (const char* nif : {"11111111H", "33333333P"})
        EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString()) << nif;
}

// A wife marked as no taxpayer («No contribuyente» «Sí»; the agency's
// NORESIDENTE, "no residente y no contribuyente del I.R.P.F.") beside a
// husband with a salary and a son of 10, joint taxation chosen, a bank
// account of both: no unit with a member who is no taxpayer files jointly
// (Manual práctico de Renta 2024, Parte 1, p. 159), so NR's modelo 100 is
// the husband's individual one (TIPOTRIBUTACION="1") with her block marked
// NORESIDENTE="1", where a joint one (TIPOTRIBUTACION="2") used to be filed
// beside that mark; her own return, half the interest, gets no file, which
// the end of the run says. The twin with a wife who is a taxpayer (NC)
// files jointly, without the mark.
TEST(Modelo100Personas, ConyugeNoContribuyenteSinConjunta) {
    prueba::HogarPrueba h;
    for (const auto& [codigo, nif, nifConyuge, marca] :
         {std::tuple{"NR", "11111111H", "22222222J", "Sí"}, std::tuple{"NC", "33333333P", "44444444A", "No"}}) {
        h.fila(q("Contribuyentes"), contribuyente(codigo, nif, {{q("EstadoCivil"), q("C-Casado")},
                                                                {q("TributacionIRPF"), q("C-Conjunta")}}));
        conyuge(h, codigo, nifConyuge, marca);
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Hijo/a")}, {q("Apellido1"), q("Sanz")},
                                 {q("Nombre"), q("Leo")}, {q("FechaNacimiento"), q("2014-04-04")},
                                 {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
        prueba::trabajo(h, codigo, "D-Declarante", 40000, 6000);
        h.fila(q("Capital Mobiliario"), {{q("Codigo"), q(codigo)},
                                         {q("Perceptor1"), q(".")},
                                         {q("Perceptor2"), q(".")},
                                         {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                         {q("IngresosIntegros"), importe(2000)},
                                         {q("Retencion"), importe(380)},
                                         {q("Calcular"), prueba::kSi}});
    }
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = calculadosYPresentados(h, {q("NR"), q("NC")}, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_EQ(s.out.split(u'\n', Qt::SkipEmptyParts),
              QStringList({salida + q("11111111H0.xml"), salida + q("33333333P0.xml")}));
    const QString nr = prueba::documento100(salida, "11111111H");
    EXPECT_TRUE(nr.contains(q("TIPOTRIBUTACION=\"1\"")));
    EXPECT_TRUE(nr.contains(q("<Conyuge NORESIDENTE=\"1\">")));
    EXPECT_FALSE(nr.contains(q("TIPOTRIBUTACION=\"2\"")));
    const QString nc = prueba::documento100(salida, "33333333P");
    EXPECT_TRUE(nc.contains(q("TIPOTRIBUTACION=\"2\"")));
    EXPECT_FALSE(nc.contains(q("NORESIDENTE")));
    EXPECT_TRUE(s.err.contains(q("NR: no se genera el fichero de renta individual del cónyuge: tiene «Sí» en «No "
                                 "contribuyente» de la pantalla «Miembros de la Unidad Familiar», no es contribuyente "
                                 "del IRPF y no presenta el modelo 100; la declaración del contribuyente lo lleva como "
                                 "cónyuge no residente.\n")))
        << s.err.toStdString();
    for (const char* nif : {"11111111H", "33333333P"})
        EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString()) << nif;
}

// Whose child each document says a son of 10 is (VINCUDLG): "'A'= Hijos
// ... de ambos cónyuges", "'B'= ... del primer declarante si no conviven con
// el otro progenitor", "'D'= ... del primer declarante si también conviven
// con el otro progenitor ... Entre otros: hijos ... de parejas de hecho, ...
// hijos del declarante cuando haya fallecido el otro progenitor en el año"
// (the annotation of Renta2024.xsd). The son of a registered couple ("P-",
// the partner typed as «Cónyuge») is 'D' in the joint document of him and
// the son and in her own (both were 'A'); the son of a widow whose husband
// died on 10 March is 'D' in her joint document and in her own (both were
// 'A'); a married woman who died on 10 March files her own return, where
// her son is 'A', a married woman's on the day of her death (p. 182), and
// her husband his, where he is 'D' (was 'A'). A married couple's son stays
// 'A' in the joint document and in each spouse's; a divorced mother's,
// living with her alone, 'B'.
TEST(Modelo100Personas, VinculoDelHijoEnCadaDocumento) {
    const struct Caso {
        const char* codigo;
        const char* estado;
        const char* tributacion;
        const char* nif;
        const char* nifConyuge;    // nullptr: no spouse row
        const char* muerte;        // the spouse's, nullptr alive; "" the declarant's, on 10 March
        std::initializer_list<std::pair<const char*, const char*>> vinculos;  // document's NIF, VINCUDLG
        const char* fuente;
    } casos[] = {
        {"VP", "P-Pareja de hecho", "C-Conjunta", "11111111H", "22222222J", nullptr,
         {{"11111111H", "D"}, {"22222222J", "D"}}, "partners: the joint document and hers (were A, A)"},
        {"VF", "V-Viudo", "C-Conjunta", "33333333P", "44444444A", "2024-03-10", {{"33333333P", "D"}},
         "the father died in March: the widow's joint document (was A)"},
        {"VI", "V-Viudo", "I-Individual", "55555555K", "66666666Q", "2024-03-10", {{"55555555K", "D"}},
         "the same filing apart: D (was A)"},
        {"VM", "C-Casado", "I-Individual", "12000000A", "13000000D", "", {{"12000000A", "A"}, {"13000000D", "D"}},
         "she died on 10 March: A in her own document, D in her widower's (was A)"},
        {"VC", "C-Casado", "C-Conjunta", "77777777B", "88888888Y", nullptr, {{"77777777B", "A"}},
         "a married couple's joint document: A"},
        {"VS", "C-Casado", "I-Individual", "99999999R", "10000000Z", nullptr,
         {{"99999999R", "A"}, {"10000000Z", "A"}}, "a married couple filing apart: A, A"},
        {"VD", "D-Divorciado", "I-Individual", "20000000M", nullptr, nullptr, {{"20000000M", "B"}},
         "a divorced mother, the son with her alone: B"},
    };
    prueba::HogarPrueba h;
    QStringList codigos;
    for (const Caso& k : casos) {
        codigos << q(k.codigo);
        const bool muereElla = k.muerte && !*k.muerte;
        h.fila(q("Contribuyentes"),
               contribuyente(k.codigo, k.nif, {{q("EstadoCivil"), q(k.estado)}, {q("TributacionIRPF"), q(k.tributacion)},
                                               {q("PeriodoImpositivo"), muereElla ? QVariant(q("10-03")) : QVariant()}}));
        prueba::trabajo(h, k.codigo, "D-Declarante", 40000, 6000);
        if (k.nifConyuge) {
            h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)}, {q("Parentesco"), q("Cónyuge")},
                                     {q("Nif"), q(k.nifConyuge)}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Luis")},
                                     {q("Sexo"), q("H-Hombre")}, {q("FechaNacimiento"), q("1977-03-04")},
                                     {q("FechaFallecimiento"), k.muerte && *k.muerte ? QVariant(q(k.muerte)) : QVariant()},
                                     {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")},
                                     {q("RentasAnuales"), importe(0)}, {q("Calcular"), prueba::kSi}});
            prueba::trabajo(h, k.codigo, "C-Cónyuge", 30000, 4000);
        }
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)}, {q("Parentesco"), q("Hijo/a")}, {q("Apellido1"), q("Sanz")},
                                 {q("Nombre"), q("Leo")}, {q("FechaNacimiento"), q("2014-04-04")},
                                 {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
    }
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = calculadosYPresentados(h, codigos, salida);
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        for (const auto& [nif, vinculo] : k.vinculos) {
            SCOPED_TRACE(nif);
            const QString xml = prueba::documento100(salida, nif);
            EXPECT_EQ(prueba::ContenidosXML(xml, q("VINCUDLG")), QStringList{q(vinculo)});
            EXPECT_EQ(prueba::errorEsquema(salida + q(nif) + q("0.xml")), QString());
        }
    }
}

// What keeps a code or a return from its file, said as the adviser
// corrects it: whose file, the screen and the field, and what to do. XG
// has no birth date; G99999 is no code of the data folder; the spouse of
// CY takes part without a birth date; the name of HN's child is written in
// Chinese characters only, none of which the agency's names take (tipo_ApeNom
// of Renta2024.xsd: Latin capitals, Ñ, Ç, accented vowels and a few signs),
// so it is left empty, where it used to be refused naming «Fecha nacimiento».
TEST(Modelo100Personas, RechazosConElCampoQueCorregir) {
    prueba::HogarPrueba h;
    h.fila(q("Contribuyentes"), contribuyente("XG", "26262626F", {{q("FechaNacimiento"), QVariant()}}));
    h.fila(q("Contribuyentes"), contribuyente("CY", "55555555K", {{q("EstadoCivil"), q("C-Casado")},
                                                                   {q("TributacionIRPF"), q("C-Conjunta")}}));
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("CY")}, {q("Parentesco"), q("Cónyuge")}, {q("Nif"), q("70707070X")},
                             {q("Apellido1"), q("Mora")}, {q("Nombre"), q("Leo")}, {q("Perceptor"), q(".")},
                             {q("ImprimeRenta"), q(".")}, {q("RentasAnuales"), importe(0)}, {q("Calcular"), prueba::kSi}});
    h.fila(q("Contribuyentes"), contribuyente("HN", "60606060W", {}));
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("HN")}, {q("Parentesco"), q("Hijo/a")}, {q("Perceptor"), q("D-Declarante")},
                             {q("ImprimeRenta"), q(".")}, {q("Apellido1"), q("李")}, {q("Nombre"), q("王")},
                             {q("FechaNacimiento"), q("2014-01-01")}, {q("RentasAnuales"), importe(0)},
                             {q("Calcular"), prueba::kSi}});
    for (const char* codigo : {"XG", "CY", "HN"}) prueba::trabajo(h, codigo, "D-Declarante", 30000, 4000);
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), {q("XG"), q("G99999"), q("CY"), q("HN")}, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(QDir(salida).entryList(QDir::Files).isEmpty());
    const QString ninguno = q(": No se ha generado ningún fichero del modelo 100: ");
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts).join(u'\n').toStdString(),
              QStringList({q("El cálculo no ha terminado correctamente."),
                           q("XG") + ninguno +
                               q("el contribuyente XG no tiene fecha de nacimiento. Rellene «Fecha de nacimiento» de la "
                                 "pantalla «Entrada de Datos» y genere de nuevo los ficheros."),
                           q("G99999") + ninguno +
                               q("el contribuyente G99999 no existe. Compruebe el código, o dé de alta al contribuyente "
                                 "escribiéndolo en «Código» de la pantalla «Entrada de Datos» y genere de nuevo los "
                                 "ficheros."),
                           q("CY") + ninguno +
                               q("el cónyuge de CY no tiene fecha de nacimiento. Rellene «Fecha nacimiento» de la "
                                 "pantalla «Miembros de la Unidad Familiar» del cónyuge y genere de nuevo los ficheros."),
                           q("HN: No se ha generado el fichero de renta individual del declarante: el nombre «李 王» del "
                             "descendiente no lleva ninguna letra de las que admite la Agencia, y sin ellas queda vacío: "
                             "escríbalo con letras de la A a la Z (con sus tildes, Ñ o Ç) en «Nombre» de la pantalla "
                             "«Miembros de la Unidad Familiar».")})
                  .join(u'\n')
                  .toStdString());
}

// A return with no income nor any other datum to file gives a document
// without a person's block, which the agency's schema refuses: it owes no
// file, which is said, and the run is a success.
TEST(Modelo100Personas, SinNadaQuePresentar) {
    HogaresPersonas c("salida-sin-nada");
    ASSERT_EQ(c.calculo.estado, 0) << c.calculo.errores.toStdString();
    const prueba::Ejecucion s = c.presentar({q("N0")});
    EXPECT_EQ(s.estado, 0) << s.err.toStdString();
    EXPECT_TRUE(s.out.isEmpty());
    EXPECT_TRUE(c.ficheros().isEmpty());
    EXPECT_EQ(s.err, q("N0: no está obligado a presentar el modelo 100: la declaración de renta individual del declarante "
                       "no tiene rentas ni otros datos que declarar; no se genera fichero.\n"));
}

// What the agency's schema refuses, said as the adviser must correct it: the
// person, the field of the screen and what the agency takes, without the
// schema's elements and lines. It requires an ascendant's NIF (DNIASDLG of
// Ascendiente, Renta2024.xsd): a mother living with the declarant, whose
// row has no NIF, is named by her name, and the field to fill is hers (AS).
// A descendant's NIF of seven characters is named with its value and the
// field (DS). The names (DP_APENOM_D from the declarant's surnames and name,
// APENOMDLG from a child's) take letters only, not the digits of ND's
// «Nombre» nor of the second surname of NH's child.
TEST(Modelo100Personas, DatoQueFaltaOQueNoSirve) {
    prueba::HogarPrueba h;
    const struct {
        const char* codigo;
        const char* nif;
        const char* nombre;
    } declarantes[] = {{"AS", "26262626F", "Ana"}, {"DS", "55555555K", "Ana"}, {"ND", "60606060W", "Ana2"},
                       {"NH", "70707070X", "Ana"}};
    for (const auto& k : declarantes) {
        h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {{q("Nombre"), q(k.nombre)}}));
        prueba::trabajo(h, k.codigo, "D-Declarante", 30000, 4000);
    }
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("AS")}, {q("Parentesco"), q("Madre")}, {q("Perceptor"), q("D-Declarante")},
                             {q("ImprimeRenta"), q(".")}, {q("Apellido1"), q("Garcia")}, {q("Nombre"), q("Rosa")},
                             {q("FechaNacimiento"), q("1944-02-02")}, {q("RentasAnuales"), importe(5000)},
                             {q("Calcular"), prueba::kSi}});
    for (const auto& [codigo, nif, apellido2] : {std::tuple{"DS", "1234567", ""}, std::tuple{"NH", "", "Ruiz 2"}})
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Hijo/a")}, {q("Perceptor"), q("D-Declarante")},
                                 {q("ImprimeRenta"), q(".")}, {q("Nif"), q(nif)}, {q("Apellido1"), q("Mora")},
                                 {q("Apellido2"), q(apellido2)}, {q("Nombre"), q("Leo")},
                                 {q("FechaNacimiento"), q("2014-01-01")}, {q("RentasAnuales"), importe(0)},
                                 {q("Calcular"), prueba::kSi}});
    const QStringList codigos = {q("AS"), q("DS"), q("ND"), q("NH")};
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = calculadosYPresentados(h, codigos, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(QDir(salida).entryList(QDir::Files).isEmpty());
    const QString prefijo = q(": No se ha generado el fichero de renta individual del declarante: ");
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts).join(u'\n').toStdString(),
              QStringList({q("AS") + prefijo +
                               q("falta un dato del ascendiente «GARCIA ROSA» que la Agencia exige: rellene «NIF» de la "
                                 "pantalla «Miembros de la Unidad Familiar»."),
                           q("DS") + prefijo +
                               q("el valor «1234567» del descendiente «MORA LEO» no lo admite la Agencia (tiene 7 "
                                 "caracteres y ha de tener 9): corrija «NIF» de la pantalla «Miembros de la Unidad "
                                 "Familiar»."),
                           q("ND") + prefijo +
                               q("el nombre «GARCIA ANA2» del declarante lleva «2», y la Agencia sólo admite letras en "
                                 "los nombres y apellidos: corrija «Nombre» de la pantalla «Entrada de Datos»."),
                           q("NH") + prefijo +
                               q("el nombre «MORA RUIZ 2 LEO» del descendiente lleva «2», y la Agencia sólo admite letras "
                                 "en los nombres y apellidos: corrija «Segundo apellido» de la pantalla «Miembros de la "
                                 "Unidad Familiar».")})
                  .join(u'\n')
                  .toStdString());
}

// A family member's NIF whose control letter is wrong (the letter of a
// DNI is its number's remainder of 23 in "TRWAGMYFPDXBNJZSQVHLCKE":
// 12345678 gives Z, 70707070 X, 30303030 R), as rows carried over or
// imported may hold: every file that carries it is refused naming the
// person and the field, as the declarant's is. MD's child of 2014, in the
// Hijos group of the declarant's document; MA's mother living with her, in
// Ascendientes; MC's spouse, whose NIF both the joint document carries
// (her block and Conyuge) and MI's individual one of the declarant, while
// her own return is refused by the filer's check of the file's name, in the
// same words. MS's child has no NIF: its file is written, as before. ML's
// spouse has a NIF of seven characters, which her block of the joint
// document cannot carry: refused naming her too.
TEST(Modelo100Personas, NifDeUnMiembroConLaLetraMal) {
    prueba::HogarPrueba h;
    const struct {
        const char* codigo;
        const char* nif;
        const char* tributacion;
        const char* estadoCivil;
    } declarantes[] = {{"MD", "50505050V", "I-Individual", "S-Soltero"},
                       {"MA", "51515151G", "I-Individual", "S-Soltero"},
                       {"MC", "52525252Z", "C-Conjunta", "C-Casado"},
                       {"MI", "53535353R", "I-Individual", "C-Casado"},
                       {"MS", "54545454B", "I-Individual", "S-Soltero"},
                       {"ML", "55555555K", "C-Conjunta", "C-Casado"}};
    for (const auto& k : declarantes) {
        h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {{q("TributacionIRPF"), q(k.tributacion)},
                                                                    {q("EstadoCivil"), q(k.estadoCivil)}}));
        prueba::trabajo(h, k.codigo, "D-Declarante", 30000, 4000);
    }
    for (const auto& [codigo, nif] : {std::pair{"MD", "12345678A"}, std::pair{"MS", ""}})
        h.fila(q("MiembrosUF"), {{q("Codigo"), q(codigo)}, {q("Parentesco"), q("Hijo/a")}, {q("Perceptor"), q("D-Declarante")},
                                 {q("ImprimeRenta"), q(".")}, {q("Nif"), q(nif)}, {q("Apellido1"), q("Mora")},
                                 {q("Nombre"), q("Leo")}, {q("FechaNacimiento"), q("2014-01-01")},
                                 {q("RentasAnuales"), importe(0)}, {q("Calcular"), prueba::kSi}});
    h.fila(q("MiembrosUF"), {{q("Codigo"), q("MA")}, {q("Parentesco"), q("Madre")}, {q("Perceptor"), q("D-Declarante")},
                             {q("ImprimeRenta"), q(".")}, {q("Nif"), q("30303030T")}, {q("Apellido1"), q("Garcia")},
                             {q("Nombre"), q("Rosa")}, {q("FechaNacimiento"), q("1944-02-02")},
                             {q("RentasAnuales"), importe(5000)}, {q("Calcular"), prueba::kSi}});
    for (const auto& [codigo, nif] : {std::pair{"MC", "70707070A"}, std::pair{"MI", "70707070A"}, std::pair{"ML", "7070707"}}) {
        conyuge(h, codigo, nif);
        prueba::trabajo(h, codigo, "C-Cónyuge", 20000, 2000);
    }
    const QStringList codigos = {q("MD"), q("MA"), q("MC"), q("MI"), q("MS"), q("ML")};
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = calculadosYPresentados(h, codigos, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_EQ(QDir(salida).entryList(QDir::Files), QStringList{q("54545454B0.xml")});
    const QString campo = q("Corrija «NIF» de la pantalla «Miembros de la Unidad Familiar».");
    const QString conyugeMal = q("el NIF «70707070A» del cónyuge «Sanz Eva» no es correcto: su letra de control es «X». ") + campo;
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts).join(u'\n').toStdString(),
              QStringList({q("MD: No se ha generado el fichero de renta individual del declarante: el NIF «12345678A» del "
                             "descendiente «Mora Leo» no es correcto: su letra de control es «Z». ") + campo,
                           q("MA: No se ha generado el fichero de renta individual del declarante: el NIF «30303030T» del "
                             "ascendiente «Garcia Rosa» no es correcto: su letra de control es «R». ") + campo,
                           q("MC: No se ha generado el fichero de renta conjunta: ") + conyugeMal,
                           q("MI: No se ha generado el fichero de renta individual del declarante: ") + conyugeMal,
                           q("MI: No se ha generado el fichero de renta individual del cónyuge: ") + conyugeMal,
                           q("ML: No se ha generado el fichero de renta conjunta: el NIF «7070707» del cónyuge «Sanz Eva» "
                             "no es válido: ha de tener nueve letras o cifras. ") + campo})
                  .join(u'\n')
                  .toStdString());
}

// A spouse with the declarant's own NIF, as rows imported or written by
// another program may hold (the family-unit screen refuses it): a document
// of the code would name one person twice (DPNIF_D and DPNIF_C of the
// declarant's or the joint document), so no file of the code is written,
// whatever its taxation, before any is begun, and the reason says where to
// correct it in the words of the screen's refusal. The NIFs are compared as
// the agency reads them, trimmed and in capitals: NC's spouse's
// " 11111111h" is the declarant's 11111111H. 11111111 = 23 × 483091 + 18,
// and the nineteenth letter of "TRWAGMYFPDXBNJZSQVHLCKE" is H; 58000028 =
// 23 × 2521740 + 8, P.
TEST(Modelo100Personas, ConyugeConElNifDelDeclarante) {
    prueba::HogarPrueba h;
    const struct {
        const char* codigo;
        const char* nif, * nifConyuge;
        const char* tributacion;
    } matrimonios[] = {{"NI", "58000028P", "58000028P", "I-Individual"}, {"NC", "11111111H", " 11111111h", "C-Conjunta"}};
    for (const auto& k : matrimonios) {
        h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {{q("TributacionIRPF"), q(k.tributacion)},
                                                                    {q("EstadoCivil"), q("C-Casado")}}));
        conyuge(h, k.codigo, k.nifConyuge);
        prueba::trabajo(h, k.codigo, "D-Declarante", 30000, 4000);
        prueba::trabajo(h, k.codigo, "C-Cónyuge", 20000, 2000);
    }
    const QStringList codigos = {q("NI"), q("NC")};
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = calculadosYPresentados(h, codigos, salida);
    EXPECT_EQ(s.estado, 1);
    EXPECT_TRUE(QDir(salida).entryList(QDir::Files).isEmpty());
    const auto motivo = [](const char* codigo, const char* nif) {
        return q(codigo) + q(": No se ha generado ningún fichero del modelo 100: el cónyuge «Sanz Eva» tiene en «NIF» de "
                             "la pantalla «Miembros de la Unidad Familiar» el NIF del declarante («%1»): cada uno ha de "
                             "tener el suyo.")
                               .arg(q(nif));
    };
    EXPECT_EQ(s.err.split(u'\n', Qt::SkipEmptyParts).join(u'\n').toStdString(),
              QStringList({motivo("NI", "58000028P"), motivo("NC", "11111111H")}).join(u'\n').toStdString());
}

// Joint returns whose persons' blocks the results sum (the agency's
// dictionary: SUMTPRNP the sum of [0018], RNCIT of [0154], IRIM of [0089],
// SUMB1RNR of the persons' net savings yields):
//   JF  both spouses paid 600 to a compulsory professional association;
//   JG  he paid 212.05 and she 275.90 of legal defence in disputes with
//       their employers;
//   JT  a joint venture imputing a base of 3000.03 with 150.01 withheld,
//       without holder (each spouse's half), and listed shares of both
//       bought for 1000.01 and sold for 2000.04;
//   JP  a shop let all year for 1000.01 and a flat at the disposal of its
//       owners of a revised cadastral value of 60000.03, neither with a
//       holder (each spouse's half);
//   JD  a deposit of both spouses paying 1000.01 and one without holder
//       paying 2000.03;
//   JU  a flat of both spouses at their disposal, 80 % in full ownership
//       and 20 % in usufruct, of a revised cadastral value of 100000;
//   JA  a flat of both spouses let since 2020 for 3000.01, amortised, whose
//       cadastral value (5155.85) and construction's (3163.37) halve apart.
// Each spouse earns 30000; the taxation is joint.
TEST(Modelo100Personas, SumasDeLaConjunta) {
    prueba::HogarPrueba h;
    const char* nifs[][3] = {{"JF", "11111111H", "22222222J"},
                             {"JG", "16161616E", "17171717D"},
                             {"JT", "18181818L", "19191919Y"},
                             {"JP", "33333333P", "44444444A"},
                             {"JD", "77777777B", "88888888Y"},
                             {"JR", "55555555K", "66666666Q"},
                             {"JU", "12121212M", "13131313S"},
                             {"JA", "14141414W", "15151515N"}};
    for (const auto& n : nifs) {
        h.fila(q("Contribuyentes"),
               contribuyente(n[0], n[1], {{q("EstadoCivil"), q("C-Casado")}, {q("TributacionIRPF"), q("C-Conjunta")}}));
        conyuge(h, n[0], n[2]);
        for (const char* perceptor : {"D-Declarante", "C-Cónyuge"})
            h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(n[0])},
                                               {q("Perceptor"), q(perceptor)},
                                               {q("Ingresos"), importe(30000)},
                                               {q("Retencion"), importe(3000)},
                                               {q("ColegiosProfesionales"), importe(n[0] == std::string("JF") ? 600 : 0)},
                                               {q("DefensaJuridica"),
                                                importe(n[0] != std::string("JG") ? 0
                                                        : perceptor[0] == 'D'     ? 212.05
                                                                                  : 275.90)},
                                               {q("Calcular"), prueba::kSi}});
    }
    const prueba::Columnas sinTitular = {{q("Perceptor1"), q(".")}, {q("Perceptor2"), q(".")}};
    h.fila(q("Transparencia Fiscal"), {{q("Codigo"), q("JT")}, {q("Perceptor"), q(".")}, {q("Nif"), q("U12345678")},
                                       {q("PeriodoImpositivo"), q("2-Ejer. cierre")},
                                       {q("BaseImponible"), importe(3000.03)}, {q("Retencion"), importe(150.01)},
                                       {q("Calcular"), prueba::kSi}});
    h.fila(q("Ganancias Patrimoniales"),
           {{q("Codigo"), q("JT")}, {q("Descripcion"), q("Telefónica")}, {q("Clase"), q("1-Acciones con cotización Ley 24/98")},
            {q("Perceptor1"), q("D-Declarante")}, {q("Perceptor2"), q("C-Cónyuge")}, {q("ValorAdquisicion"), importe(1000.01)},
            {q("ValorTransmision"), importe(2000.04)}, {q("FechaAdquisicion"), q("2018-02-01")},
            {q("FechaTransmision"), q("2024-04-10")}, {q("AplicaPerdidas"), prueba::kSi}, {q("Calcular"), prueba::kSi}});
    h.fila(q("Capital Inmobiliario"),
           con({{q("Codigo"), q("JP")}, {q("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                {q("Titular"), q("P-Propietario")},
                {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                {q("ReferenciaCatastral"), q("1234567VK1234S0001AB")}, {q("IngresoIntegro"), importe(1000.01)},
                {q("Nif"), q("12345678Z")}, {q("FechaContrato1"), q("2022-03-01")}, {q("Calcular"), prueba::kSi}},
               sinTitular));
    h.fila(q("Capital Inmobiliario"),
           con({{q("Codigo"), q("JP")}, {q("TipoInmueble"), q("OV-Otros inmuebles")}, {q("Titular"), q("P-Propietario")},
                {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
                {q("ReferenciaCatastral"), q("1111111VK1234S0001EF")}, {q("ValorCatastral"), importe(60000.03)},
                {q("CatastroRevisado"), prueba::kSi}, {q("Calcular"), prueba::kSi}},
               sinTitular));
    h.fila(q("Capital Inmobiliario"),
           {{q("Codigo"), q("JR")}, {q("TipoInmueble"), q("VA-Vivienda arrendada (con reducción)")},
            {q("Perceptor1"), q("D-Declarante")}, {q("Perceptor2"), q("C-Cónyuge")}, {q("Titular"), q("P-Propietario")},
            {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {q("ReferenciaCatastral"), q("2222222VK1234S0001EF")}, {q("IngresoIntegro"), importe(1000.02)},
            {q("Nif"), q("12345678Z")}, {q("FechaContrato1"), q("2020-01-01")}, {q("Calcular"), prueba::kSi}});
    h.fila(q("Capital Inmobiliario"),
           {{q("Codigo"), q("JR")}, {q("TipoInmueble"), q("OV-Otros inmuebles")}, {q("Perceptor1"), q("D-Declarante")},
            {q("Perceptor2"), q("C-Cónyuge")}, {q("Titular"), q("P-Propietario")},
            {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {q("ReferenciaCatastral"), q("3333333VK1234S0001EF")}, {q("ValorCatastral"), importe(10000)},
            {q("CatastroRevisado"), prueba::kSi}, {q("DiasUsoInmueble"), importe(100)}, {q("Calcular"), prueba::kSi}});
    h.fila(q("Capital Inmobiliario"),
           {{q("Codigo"), q("JU")}, {q("TipoInmueble"), q("OV-Otros inmuebles")}, {q("Perceptor1"), q("D-Declarante")},
            {q("Perceptor2"), q("C-Cónyuge")}, {q("Titular"), q("P-Propietario")},
            {q("PorcentajeParticipacion"), importe(80)}, {q("PorcentajeUsufructuario"), importe(20)},
            {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {q("ReferenciaCatastral"), q("4444444VK1234S0001EF")}, {q("ValorCatastral"), importe(100000)},
            {q("CatastroRevisado"), prueba::kSi}, {q("Calcular"), prueba::kSi}});
    h.fila(q("Capital Inmobiliario"),
           {{q("Codigo"), q("JA")}, {q("TipoInmueble"), q("VA-Vivienda arrendada (con reducción)")},
            {q("Perceptor1"), q("D-Declarante")}, {q("Perceptor2"), q("C-Cónyuge")}, {q("Titular"), q("P-Propietario")},
            {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {q("ReferenciaCatastral"), q("5555555VK1234S0001EF")}, {q("IngresoIntegro"), importe(3000.01)},
            {q("Nif"), q("12345678Z")}, {q("FechaContrato1"), q("2020-01-01")}, {q("ValorCatastral"), importe(5155.85)},
            {q("AmortizacionNormal"), importe(1730.07)}, {q("TipoAdquisicionAmor"), q("O-Onerosa")},
            {q("FechaAdquisicionAmor"), q("2010-06-01")}, {q("ValorAdquisicion"), importe(90000.01)},
            {q("GastosAdquisicionAmor"), importe(4000)}, {q("ValorCatastralConstruccionAmor"), importe(3163.37)},
            {q("Calcular"), prueba::kSi}});
    for (const auto& [p1, p2, intereses] : {std::tuple{"D-Declarante", "C-Cónyuge", 1000.01}, std::tuple{".", ".", 2000.03}})
        h.fila(q("Capital Mobiliario"), {{q("Codigo"), q("JD")},
                                         {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                         {q("Perceptor1"), q(p1)},
                                         {q("Perceptor2"), q(p2)},
                                         {q("Titular"), q("P-Propietario")},
                                         {q("IngresosIntegros"), importe(intereses)},
                                         {q("Calcular"), prueba::kSi}});
    QStringList codigos;
    for (const auto& n : nifs) codigos << q(n[0]);
    const prueba::SalidaCalculo calculo = h.calcular(codigos);
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const QString salida = salidaJunto(h);
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), codigos, salida);
    ASSERT_EQ(s.estado, 0) << s.err.toStdString();

    // The blocks' values in order (declarant's, spouse's) and the results'.
    // JF: the 500 cap of the dues (art. 19.2.e LIRPF) holds once for the
    // joint return (art. 84.2 LIRPF); the declarant's rows come first, so
    // his block deducts 500 and hers nothing: 29500 + 30000 = 59500.
    // JG: the 300 of legal defence (art. 19.2.e LIRPF; Manual práctico de
    // Renta 2024, Parte 1, p. 253) hold once for the joint return as well
    // (Parte 1, p. 161): his 212.05 whole, hers 300 - 212.05 = 87.95 (not
    // her own 275.90), 187.95 of the 487.95 left out; 29787.95 + 29912.05
    // = 59700.00, and the joint return's deductible expenses of employment
    // on the results sheet (box 2084) are the two lines' 300.00. Each payer's
    // row keeps what was paid (GDJ, the agency's data-entry element), as the
    // row holds it: 275.9 is 275.90.
    // JT: the joint venture's base and withholding go to each spouse's own
    // return by halves (a row without holder is both spouses'): his 1500.02
    // (1500.015) and 75.01 (75.005), hers the rest of each, 1500.01 and
    // 75.00, the whole 3000.03 and 150.01 of the joint return's [0265] and
    // [0601] (the dictionary: the sums of [0259] and [0264]). The shares:
    // his half of the sale 1000.02 and of the cost 500.01 (500.005) gains
    // 500.01, hers the rest of each (1000.02 and 500.00) 500.02, the
    // 1000.03 of [0339].
    // JP: each half of the rent is 500.005, the declarant's 500.01 and the
    // spouse's the rest, 500.00 (1000.01 whole); of the cadastral value
    // 30000.02 and 30000.01, each imputing 1.1 % (a revised value,
    // art. 85 LIRPF), 330.00. JD: the deposit of both halved as the one
    // without holder: 500.01 + 1000.02 for him, 500.00 + 1000.01 for her.
    // JR: a dwelling of both let since 2020 for 1000.02, reduced by 60 % (a
    // contract signed before 26-05-2023 keeps the former reduction): whole,
    // 1000.02 - 600.01 = 400.01; his half 500.01 - 300.01 (300.006 rounded)
    // = 200.00; hers the rest of each, 500.01 - 300.00 = 200.01. And a flat
    // of both at their disposal 100 days, of a revised cadastral value of
    // 10000 (1.1 %): whole, 10000 x 100 / 366 = 2732.24, imputing 30.05
    // (30.0546); his half 1366.12 imputing 15.03 (15.0273); hers the rest of
    // each, 1366.12 and 15.02. JU: each spouse holds half the row, 40 % in
    // full ownership and half its usufruct, 10 %: 50000 of the value, imputing
    // 1.1 % of it, 550; the joint return 0.8 + 0.2 of 100000, 1100.
    // JA: the construction is 3163.37 / 5155.85 = 61.354966 % of the
    // cadastral value, 61.35 for both halves (1581.69 of 2577.93 and 1581.68
    // of 2577.92 would give 61.36 and 61.35); amortised at 3 % of that part
    // of the cost 90000.01 + 4000 (art. 23.1.b LIRPF, art. 14.2.a RIRPF):
    // whole, 57669.01 and 1730.07; his half 47000.01, 28834.51 and 865.04
    // (865.0353), hers the rest of each, 47000.00, 28834.50 and 865.03. His
    // net 1500.01 - 865.04 = 634.97 less 60 % (380.982, 380.98) is 253.99;
    // hers 1500.00 - 865.03 = 634.97 less the rest of 60 % of 1269.94
    // (761.96 - 380.98) is 253.99; whole, 1269.94 - 761.96 = 507.98.
    const struct {
        const char* nif;
        const char* elemento;
        QStringList valores;
    } casos[] = {
        {"11111111H", "TPCP", {q("500.00")}},
        {"11111111H", "TPRNP", {q("29500.00"), q("30000.00")}},
        {"11111111H", "SUMTPRNP", {q("59500.00")}},
        {"16161616E", "GDJ", {q("212.05"), q("275.9")}},
        {"16161616E", "TPGDJ", {q("212.05"), q("87.95")}},
        {"16161616E", "TPRNP", {q("29787.95"), q("29912.05")}},
        {"16161616E", "SUMTPRNP", {q("59700.00")}},
        {"18181818L", "F2EA", {q("1500.02"), q("1500.01")}},
        {"18181818L", "F2TOTAL", {q("3000.03")}},
        {"18181818L", "F2EG", {q("75.01"), q("75.00")}},
        {"18181818L", "RET6", {q("150.01")}},
        {"18181818L", "G2B_D", {q("500.01"), q("500.02")}},
        {"18181818L", "G2B_RT0", {q("1000.03")}},
        {"33333333P", "C_RNR", {q("500.01"), q("500.00")}},
        {"33333333P", "RNCIT", {q("1000.01")}},
        {"33333333P", "C_VC", {q("30000.02"), q("30000.01")}},
        {"33333333P", "C_RII", {q("330.00"), q("330.00")}},
        {"33333333P", "IRIM", {q("660.00")}},
        {"77777777B", "B1RNR", {q("1500.03"), q("1500.01")}},
        {"77777777B", "SUMB1RNR", {q("3000.04")}},
        {"55555555K", "C_RNR", {q("200.00"), q("200.01")}},
        {"55555555K", "RNCIT", {q("400.01")}},
        {"55555555K", "C_RII", {q("15.03"), q("15.02")}},
        {"55555555K", "IRIM", {q("30.05")}},
        {"12121212M", "PC", {q("40.00"), q("40.00")}},
        {"12121212M", "USUFC", {q("10.00"), q("10.00")}},
        {"12121212M", "C_VC", {q("50000.00"), q("50000.00")}},
        {"12121212M", "C_RII", {q("550.00"), q("550.00")}},
        {"12121212M", "IRIM", {q("1100.00")}},
        {"14141414W", "C_VCARR", {q("2577.93"), q("2577.92")}},
        {"14141414W", "C_VCC", {q("1581.69"), q("1581.68")}},
        {"14141414W", "C_PORVCC", {q("61.35"), q("61.35")}},
        {"14141414W", "C_AMORT", {q("865.04"), q("865.03")}},
        {"14141414W", "C_RNR", {q("253.99"), q("253.99")}},
        {"14141414W", "RNCIT", {q("507.98")}},
    };
    for (const auto& k : casos) {
        const QString xml = prueba::documento100(salida, k.nif);
        EXPECT_EQ(prueba::ContenidosXML(xml, q(k.elemento)), k.valores) << k.nif << " " << k.elemento;
    }
    for (const auto& n : nifs) EXPECT_EQ(prueba::errorEsquema(salida + q(n[1]) + q("0.xml")), QString()) << n[1];
    EXPECT_EQ(calculo.casilla(q("JG"), q("__"), 2084), q("300.00"));
}

}  // namespace


// The community each document is filed under ("codigoCADeclaracion"): a
// spouse whose member row names another community files her own return
// there, and a joint return is of the community of the spouse with the
// larger liquidable base (Manual práctico de Renta 2024, Parte 1, p. 156;
// Parte 2, p. 32). The household lives in 07; she earns 40000 (a base of
// 38000) and he 15000 (5957).
TEST(Modelo100Personas, ComunidadDeCadaDeclaracion) {
    prueba::HogaresPresentados c;
    const struct {
        const char* codigo;
        const char* nif;
        const char* nifConyuge;
        const char* tributacion;
        const char* comunidadElla;  // her member row's ("" blank)
        const char* suya;           // the community of her own or the joint document
    } casos[] = {
        {"CI", "61616161N", "62626262E", "I-Individual", "12", "12"},
        {"CJ", "63636363D", "64646464L", "C-Conjunta", "12", "12"},
        {"CK", "65656565Y", "66666666Q", "C-Conjunta", "", "07"},
    };
    QStringList codigos;
    for (const auto& k : casos) {
        c.h.fila(q("Contribuyentes"), contribuyente(k.codigo, k.nif, {{q("EstadoCivil"), q("C-Casado")},
                                                                      {q("TributacionIRPF"), q(k.tributacion)}}));
        // Her member row with the community the fiscal-data import leaves.
        c.h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)}, {q("Parentesco"), q("Cónyuge")},
                                   {q("Perceptor"), q(".")}, {q("ImprimeRenta"), q(".")},
                                   {q("RentasAnuales"), importe(0)}, {q("Calcular"), prueba::kSi},
                                   {q("Nif"), q(k.nifConyuge)}, {q("Apellido1"), q("Sanz")}, {q("Nombre"), q("Eva")},
                                   {q("Sexo"), q("M-Mujer")}, {q("FechaNacimiento"), q("1977-03-04")},
                                   {q("ComunidadAutonoma"), q(k.comunidadElla)}});
        prueba::trabajo(c.h, k.codigo, "D-Declarante", 15000, 1000);
        prueba::trabajo(c.h, k.codigo, "C-Cónyuge", 40000, 6000);
        codigos << q(k.codigo);
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(codigos));
    const auto comunidad = [&](const char* nif) {
        const QString xml = c.documento(nif);
        const qsizetype i = xml.indexOf(q("codigoCADeclaracion=\""));
        return i < 0 ? QString() : xml.mid(i + 21, 2);
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        const bool conjunta = QString::fromUtf8(k.tributacion).startsWith(u'C');
        EXPECT_EQ(comunidad(conjunta ? k.nif : k.nifConyuge), q(k.suya));
        if (!conjunta) {
            EXPECT_EQ(comunidad(k.nif), q("07"));
        }
        for (const char* nif : {k.nif, k.nifConyuge}) {
            if (!c.documento(nif).isEmpty()) {
                EXPECT_EQ(prueba::errorEsquema(c.salida + q(nif) + q("0.xml")), QString()) << nif;
            }
        }
    }
}
