// Whether a person needs the help of others or has reduced mobility is one
// fact of the person, whichever of her places says so: «Ayuda a 3ª
// personas» of her record (the taxpayer's, her member row) or «Desplaza» of
// any of her employment rows. Every amount that asks it reads it alike: the
// 7.750 of the other expenses of an active worker with a disability below
// 65 % «que acrediten necesitar ayuda de terceras personas o movilidad
// reducida» (art. 19.2.f LIRPF; Manual práctico de Renta 2024, Parte 1, p.
// 255; 3.500 without it), the minimum's 3.000 of assistance «cuando acredite
// necesitar ayuda de terceras personas o movilidad reducida, o un grado de
// discapacidad igual o superior al 65 por 100» (p. 1195, the proof of the
// same fact p. 1198), and the document's degree key (2 «con ayuda», 3 from
// 65 %; the agency's schema).
//
// Every worker of community 07 earns 26.000 with 1.651 of social security:
// net yield 24.349, no reduction of art. 20 (above 19.747,50, p. 258), 2.000
// of other expenses (p. 254). With the 7.750: 24.349 - 2.000 - 7.750 =
// 14.599 (box 185, the general base); with the 3.500, 18.849. Box 21 the
// state disability minimum: 3.000 from 33 %, 9.000 from 65 %, each with the
// 3.000 of assistance when it is due (p. 1195).
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include "filing/TextoXML.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

const QString kNo = QStringLiteral("No");

struct Empleo {
    double ingresos, seguridadSocial;
    bool desplaza;  // «Desplaza» «Sí»
};

// A salary of `perceptor` with the increase for a disability («Reducción
// por discapacidad» «Sí aplica»).
void empleo(const prueba::HogarPrueba& h, const char* codigo, const char* perceptor, const Empleo& t) {
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Calcular"), kSi},
                                       {q("Perceptor"), q(perceptor)},
                                       {q("Ingresos"), importe(t.ingresos)},
                                       {q("SeguridadSocial"), importe(t.seguridadSocial)},
                                       {q("DesplazaTrabajo"), t.desplaza ? kSi : kNo},
                                       {q("ClasesPasivas"), q("0-Sí aplica")}});
}

}  // namespace

// A single worker: her record and her rows.
TEST(AyudaDeTerceros, UnHechoDeLaPersonaParaTodoLoQueLoPide) {
    const struct Caso {
        const char* codigo;
        const char* nif;
        int discapacidad;
        bool ayuda;  // «Ayuda a 3ª personas» of her record
        std::vector<Empleo> empleos;
        const char *c166, *c185, *c21, *dpgmin;
        const char* fuente;
    } casos[] = {
        // Was 3.500, 18.849: the employment read its own row's «Desplaza» alone.
        {"AT1", "11111111H", 40, true, {{26000, 1651, false}}, "7750.00", "14599.00", "6000.00", "2",
         "40 %, the record says so: 7.750 (p. 255), 3.000 + 3.000 (p. 1195)"},
        // Was box 21 3.000 and the key 1: the minimum and the document read
        // the record alone.
        {"AT2", "22222222J", 40, false, {{26000, 1651, true}}, "7750.00", "14599.00", "6000.00", "2",
         "40 %, the row says so"},
        // Was box 21 3.000 and the key 1.
        {"AT3", "33333333P", 40, false, {{16000, 1000, false}, {10000, 651, true}}, "7750.00", "14599.00",
         "6000.00", "2", "40 %, her second row says so"},
        {"AT4", "44444444A", 40, true, {{26000, 1651, true}}, "7750.00", "14599.00", "6000.00", "2",
         "40 %, both say so (as before)"},
        {"AT5", "55555555K", 65, false, {{26000, 1651, false}}, "7750.00", "14599.00", "12000.00", "3",
         "65 %: 7.750 and 9.000 + 3.000 whatever the help (as before)"},
        {"AT6", "66666666Q", 40, false, {{26000, 1651, false}}, "3500.00", "18849.00", "3000.00", "1",
         "40 %, nobody says so: 3.500 and 3.000 (as before)"},
    };
    prueba::HogaresPresentados c;
    QStringList codigos;
    for (const Caso& k : casos) {
        codigos << q(k.codigo);
        c.h.fila(q("Contribuyentes"),
                 prueba::contribuyente(k.codigo, k.nif,
                                       {{q("FechaNacimiento"), q("1980-05-10")},
                                        {q("Discapacidad"), importe(k.discapacidad)},
                                        {q("AyudaTercerasPersonas"), k.ayuda ? kSi : kNo}}));
        for (const Empleo& t : k.empleos) empleo(c.h, k.codigo, "D-Declarante", t);
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(codigos));
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(c.calculo.distintas(q(k.codigo), {{"A_", 166, k.c166}, {"A_", 185, k.c185}, {"A_", 21, k.c21}})
                      .join(u'\n')
                      .toStdString(),
                  "");
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("DPGMIN_D")).toStdString(), k.dpgmin);
    }
}

// A married couple filing jointly: he earns 30.000 without social security,
// she, at 45 %, the 26.000. Joint: 56.000 - 1.651 - 2.000 once for the unit
// (p. 254) - 7.750 = 44.599 (48.849 with the 3.500); her disability minimum
// 3.000 + 3.000 in the joint return and in hers. Her own return as the
// single worker's above.
TEST(AyudaDeTerceros, LaConyugeEnLaDeclaracionConjunta) {
    const struct Caso {
        const char* codigo;
        const char* nif;
        bool ayuda;     // «Ayuda a 3ª personas» of her member row
        bool desplaza;  // «Desplaza» of her employment row
        std::initializer_list<prueba::SalidaCalculo::Esperada> casillas;
        const char* dpgmin;
        const char* fuente;
    } casos[] = {
        // Was 3.500 in both returns, bases 48.849 and 18.849.
        {"AC1", "12345678Z", true, false,
         {{"__", 166, "7750.00"}, {"__", 185, "44599.00"}, {"__", 21, "6000.00"},
          {"B_", 166, "7750.00"}, {"B_", 185, "14599.00"}, {"B_", 21, "6000.00"}},
         "2", "her member row says so"},
        // Was box 21 3.000 in both, the key 1.
        {"AC2", "87654321X", false, true,
         {{"__", 166, "7750.00"}, {"__", 185, "44599.00"}, {"__", 21, "6000.00"},
          {"B_", 166, "7750.00"}, {"B_", 185, "14599.00"}, {"B_", 21, "6000.00"}},
         "2", "her row says so"},
        {"AC3", "77777777B", false, false,
         {{"__", 166, "3500.00"}, {"__", 185, "48849.00"}, {"__", 21, "3000.00"},
          {"B_", 166, "3500.00"}, {"B_", 185, "18849.00"}, {"B_", 21, "3000.00"}},
         "1", "nobody says so (as before)"},
    };
    prueba::HogaresPresentados c;
    QStringList codigos;
    // Valid NIFs of the spouses, as the document files them.
    const char* const kNifsConyuge[] = {"00000001R", "00000002W", "00000003A"};
    std::size_t n = 0;
    for (const Caso& k : casos) {
        codigos << q(k.codigo);
        c.h.fila(q("Contribuyentes"),
                 prueba::contribuyente(k.codigo, k.nif,
                                       {{q("FechaNacimiento"), q("1978-02-02")},
                                        {q("Sexo"), q("H-Hombre")},
                                        {q("EstadoCivil"), q("C-Casado")},
                                        {q("TributacionIRPF"), q("C-Conjunta")}}));
        c.h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)},
                                   {q("Parentesco"), q("Cónyuge")},
                                   {q("Nif"), q(kNifsConyuge[n++])},
                                   {q("Apellido1"), q("Sanz")},
                                   {q("Nombre"), q("Eva")},
                                   {q("Sexo"), q("M-Mujer")},
                                   {q("FechaNacimiento"), q("1980-05-10")},
                                   {q("Discapacidad"), importe(45)},
                                   {q("AyudaTercerasPersonas"), k.ayuda ? kSi : kNo},
                                   {q("Perceptor"), q(".")},
                                   {q("ImprimeRenta"), q(".")},
                                   {q("Calcular"), kSi}});
        empleo(c.h, k.codigo, "D-Declarante", {30000, 0, false});
        empleo(c.h, k.codigo, "C-Cónyuge", {26000, 1651, k.desplaza});
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar(codigos));
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.codigo) + ": " + k.fuente);
        EXPECT_EQ(c.calculo.distintas(q(k.codigo), k.casillas).join(u'\n').toStdString(), "");
        const QString xml = c.documento(k.nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(k.nif) + q("0.xml")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(xml, q("DPGMIN_C")).toStdString(), k.dpgmin);
    }
}

// A member of the household who files her own return, typed «No» on her
// member row and «Desplaza» «Sí» on her own employment row («Presentar
// renta» «Hijo 1»; the mother divorced, filing alone):
// - a daughter of 17 at 40 % earning the 26.000: her return takes the 7.750
//   and her minimum's 3.000 of assistance (pp. 255, 1195), her document the
//   key 2;
// - a son of 16 at 40 % earning 1.500, within the 1.800 that keeps his
//   minimum his mother's (p. 1198 d): her descendant's disability minimum
//   3.000 + 3.000 of assistance (p. 1196), and her document's key of him 2.
TEST(AyudaDeTerceros, UnMiembroConDeclaracionPropia) {
    struct Hijo {
        const char* codigo;
        const char* nif;
        const char* nacimiento;
        double ingresos, seguridadSocial;
    };
    const Hijo hija{"AM1", "00000004G", "2007-03-03", 26000, 1651};
    const Hijo hijo{"AM2", "00000005M", "2008-03-03", 1500, 0};
    prueba::HogaresPresentados c;
    for (const Hijo& k : {hija, hijo}) {
        c.h.fila(q("Contribuyentes"),
                 prueba::contribuyente(k.codigo, k.codigo == hija.codigo ? "11111111H" : "22222222J",
                                       {{q("EstadoCivil"), q("D-Divorciado")}}));
        c.h.fila(q("MiembrosUF"), {{q("Codigo"), q(k.codigo)},
                                   {q("Parentesco"), q("Hijo/a")},
                                   {q("Nif"), q(k.nif)},
                                   {q("Apellido1"), q("García")},
                                   {q("Nombre"), q("Lía")},
                                   {q("Sexo"), q("M-Mujer")},
                                   {q("FechaNacimiento"), q(k.nacimiento)},
                                   {q("Discapacidad"), importe(40)},
                                   {q("AyudaTercerasPersonas"), kNo},
                                   {q("Convivencia"), importe(1)},
                                   {q("Perceptor"), q("D-Declarante")},
                                   {q("ImprimeRenta"), q("1-Hijo")},
                                   {q("Calcular"), kSi}});
        empleo(c.h, k.codigo, "D-Declarante", {30000, 0, false});
        empleo(c.h, k.codigo, "1-Hijo", {k.ingresos, k.seguridadSocial, true});
    }
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q(hija.codigo), q(hijo.codigo)}));
    // Was box 21 3.000 and the key 1 in both.
    EXPECT_EQ(c.calculo.distintas(q(hija.codigo), {{"H1", 166, "7750.00"}, {"H1", 185, "14599.00"}, {"H1", 21, "6000.00"}})
                  .join(u'\n')
                  .toStdString(),
              "");
    EXPECT_EQ(c.calculo.distintas(q(hijo.codigo), {{"A_", 21, "6000.00"}}).join(u'\n').toStdString(), "");
    for (const auto& [nif, elemento] : {std::pair{hija.nif, "DPGMIN_D"}, std::pair{"22222222J", "MINUSDLG"}}) {
        SCOPED_TRACE(nif);
        const QString xml = c.documento(nif);
        ASSERT_FALSE(xml.isEmpty());
        EXPECT_EQ(prueba::errorEsquema(c.salida + q(nif) + q("0.xml")), QString());
        EXPECT_EQ(presentacion::LeerValorXML(xml, q(elemento)).toStdString(), "2");
    }
}
