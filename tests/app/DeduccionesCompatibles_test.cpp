// Regional deductions that the agency's «Manual práctico de Renta 2024,
// Parte 2» lets a taxpayer apply together, through the real run as "vexcli
// calcular" computes a data folder: an incompatibility holds only where the
// manual writes one, and only as far as it reaches (the same investment, the
// same child, the spouse who applied the other). Every household is worked by
// hand from the manual's words, citing its page.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

// Castilla-La Mancha (pp. 229-231): the deduction for the taxpayer's
// disability ("300 euros por cada contribuyente que tenga un grado de
// discapacidad acreditado igual o superior al 65 por 100", box 147) and that
// for ascendants or descendants (300 each, shared as the descendant minimum
// is, box 148) exclude each other "respecto de una misma persona" only. A
// husband earning 20000 (base 18000, or less with a disability), a wife
// without income and their son of 14 with a disability of 70: the son gives
// 300 jointly and 150 to each parent; the parent with a disability of 70
// gives 300 more in the joint return and in his or her own.
TEST(DeduccionesCompatibles, CastillaLaManchaDiscapacidadDelContribuyenteYDelHijo) {
    const struct {
        const char* codigo;
        int declarante, conyuge;  // disability degrees
        const char* suyo;         // box 147 of the declarant's return
        const char* deElla;       // box 147 of the spouse's
    } casos[] = {
        {"EL", 70, 0, "300.00", ""},
        {"ELLA", 0, 70, "", "300.00"},
    };
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "07", "1980-03-01", "C-Casado", "C-Conjunta",
                        {{q("Discapacidad"), importe(k.declarante)}});
        h.conyuge(k.codigo, "1981-04-04", {{q("Discapacidad"), importe(k.conyuge)}});
        h.salario(k.codigo, "D-Declarante", 20000);
        h.hijo(k.codigo, "2010-06-01", ".", {{q("Discapacidad"), importe(70)}});
    }
    const prueba::SalidaCalculo s = h.calcular({q("EL"), q("ELLA")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo,
                                    {{"__", 147, "300.00"},
                                     {"__", 148, "300.00"},
                                     {"A_", 147, k.suyo},
                                     {"A_", 148, "150.00"},
                                     {"B_", 147, k.deElla},
                                     {"B_", 148, "150.00"}}),
                  "")
            << k.codigo;
}

// Andalucía (Parte 2, p. 38): "El contribuyente puede aplicar la deducción
// autonómica por alquiler y la deducción por inversión en vivienda habitual
// en el mismo ejercicio impositivo". A tenant of 30 earning 20000 (base
// 18000) paying 5000 of rent, who also pays 1000 for a dwelling bought in
// 2005: 15 % of 4000 = 600 of rent (p. 36).
//
// Andalucía (p. 46): the 100 of a spouse with a disability is lost only when
// "sus cónyuges ... hayan aplicado la deducción autonómica «Para
// contribuyentes con discapacidad»". A declarant of 40 with a disability of
// 40 earning 20000 (base 20000 - 2000 - 3500 of art. 19.2.f LIRPF for a
// worker with a disability = 14500), his spouse without income: 150 for his
// own disability (p. 45) and 100 for hers in his return. The joint return,
// where she is a taxpayer of the return, keeps what it gave.
TEST(DeduccionesCompatibles, AndaluciaAlquilerViviendaYConyugeDiscapacitado) {
    prueba::HogarRegional h;
    h.contribuyente("ALQVIV", "01", "1994-01-01", "S-Soltero", "I-Individual");
    h.salario("ALQVIV", "D-Declarante", 20000);
    h.autonomica("ALQVIV", "01", "D-Declarante", ".", {{q("AlquilerAndalucia"), importe(5000)}});
    h.viviendaTransitoria("ALQVIV", "D-Declarante", 1000, "2005-06-01");
    h.contribuyente("DISCONY", "01", "1984-01-01", "C-Casado", ".", {{q("Discapacidad"), importe(40)}});
    h.conyuge("DISCONY", "1985-01-01");
    h.salario("DISCONY", "D-Declarante", 20000);
    h.autonomica("DISCONY", "01", "D-Declarante", ".", {{q("ConyugeDiscapacitadoAndalucia"), kSi}});
    const prueba::SalidaCalculo s = h.calcular({q("ALQVIV"), q("DISCONY")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "ALQVIV", {{"A_", 185, "18000.00"}, {"A_", 431, "600.00"}}), "");
    EXPECT_EQ(prueba::distintas(s, "DISCONY", {{"__", 427, "150.00"},
                                          {"__", 1859, ""},
                                          {"A_", 190, "14500.00"},
                                          {"A_", 427, "150.00"},
                                          {"A_", 1859, "100.00"},
                                          {"B_", 1859, ""}}), "");
}

// Andalucía (Parte 2, p. 46): 100 "por el cónyuge ... que no sea declarante
// del IRPF" with a disability of 65 or more, lost when that spouse applied
// the deduction for taxpayers with a disability. A declarant earning 20000
// (base 18000, within 25000) whose wife has a disability of 65: without
// income she files no return and applies nothing, so his return takes 100;
// earning 14000 she files and applies her own, so it takes none. The joint
// return, where she applies her own, keeps none in both.
TEST(DeduccionesCompatibles, AndaluciaConyugeDiscapacitadoQueNoDeclara) {
    prueba::HogarRegional h;
    for (const char* codigo : {"CDSIN", "CDCON"}) {
        h.contribuyente(codigo, "01", "1984-01-01", "C-Casado", ".");
        h.conyuge(codigo, "1985-01-01", {{q("Discapacidad"), importe(65)}});
        h.salario(codigo, "D-Declarante", 20000);
        h.autonomica(codigo, "01", "D-Declarante", ".", {{q("ConyugeDiscapacitadoAndalucia"), kSi}});
    }
    h.salario("CDCON", "C-Cónyuge", 14000);
    const prueba::SalidaCalculo s = h.calcular({q("CDSIN"), q("CDCON")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "CDSIN", {{"__", 1859, ""}, {"A_", 1859, "100.00"}, {"B_", 1859, ""}}), "");
    EXPECT_EQ(prueba::distintas(s, "CDCON", {{"__", 1859, ""}, {"A_", 1859, ""}, {"B_", 1859, ""}}), "");
}

// Comunitat Valenciana (Parte 2, p. 501): the rent of the habitual dwelling
// asks "que el contribuyente no tenga derecho en el mismo período impositivo
// a deducción alguna por inversión en vivienda habitual". A tenant of 40
// earning 20000 (base 18000) paying 6000 of rent: 20 % = 1200, at most 800
// (p. 500); the same tenant who also pays 1000 for a dwelling bought in 2005
// applies the state deduction of the transitional regime, 7.5 % of 1000 = 75
// in its state part (Parte 1, p. 1286), and has none.
TEST(DeduccionesCompatibles, ValenciaAlquilerSinDeduccionPorVivienda) {
    const struct {
        const char* codigo;
        bool vivienda;
        const char *estatal, *alquiler;  // boxes 69 and 1294
    } casos[] = {
        {"VALQ", false, "", "800.00"},
        {"VALQVIV", true, "75.00", ""},
    };
    prueba::HogarRegional h;
    for (const auto& k : casos) {
        h.solteroConFila(k.codigo, "17", "1984-01-01", 20000, {{q("ArrendamientoValencia"), importe(6000)}});
        if (k.vivienda) h.viviendaTransitoria(k.codigo, "D-Declarante", 1000, "2005-06-01");
    }
    const prueba::SalidaCalculo s = h.calcular({q("VALQ"), q("VALQVIV")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 69, k.estatal}, {"A_", 1294, k.alquiler}}), "") << k.codigo;
}

// Aragón (Parte 2, pp. 60, 61 and 74): the shares of companies on the
// expansion market, the shares of new companies and the social economy
// exclude each other "para las mismas inversiones". Three investments of a
// single taxpayer earning 60000: 15000 of listed shares, 20 % = 3000 (at
// most 10000); 15000 of new shares, 3000 (at most 4000); 20000 in a social
// economy entity, 4000 (at most 4000). All three stay.
//
// Asturias (Parte 2, pp. 85-87 and 108-110): the rent of the habitual
// dwelling and the purchase of a dwelling in a depopulated council are
// separate deductions, neither excluding the other. A single tenant of 40
// earning 20000 (base 18000) paying 3000 of rent, 10 % = 300, and 8000 for a
// dwelling in such a council, 5 % = 400.
TEST(DeduccionesCompatibles, AragonInversionesYAsturiasAlquilerYVivienda) {
    prueba::HogarRegional h;
    h.contribuyente("INVER", "02", "1980-01-01", "S-Soltero", "I-Individual");
    h.salario("INVER", "D-Declarante", 60000);
    h.autonomica("INVER", "02", "D-Declarante", ".",
                 {{q("AccionesAragon"), importe(15000)},
                  {q("AccionesNuevasAragon"), importe(15000)},
                  {q("EconomiaSocialAragon"), importe(20000)}});
    h.contribuyente("ALQDESP", "03", "1984-01-01", "S-Soltero", "I-Individual");
    h.salario("ALQDESP", "D-Declarante", 20000);
    h.autonomica("ALQDESP", "03", "D-Declarante", ".",
                 {{q("AlquilerViviendaAsturias"), importe(3000)}, {q("ViviendaRuralDespoblaAsturias"), importe(8000)}});
    const prueba::SalidaCalculo s = h.calcular({q("INVER"), q("ALQDESP")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "INVER", {{"A_", 1336, "3000.00"}, {"A_", 1860, "3000.00"}, {"A_", 2019, "4000.00"}}),
              "");
    EXPECT_EQ(prueba::distintas(s, "ALQDESP", {{"A_", 439, "300.00"}, {"A_", 2908, "400.00"}}), "");
}

// Asturias, a couple filing jointly (letter C) who rent their home and buy
// a dwelling in a depopulated council, both together, each deduction by
// spouse (pp. 86 and 110): a rent of 3000, 1500 each, 10 % = 150 + 150; a
// purchase of 8000, 4000 each within the 5000 of each, 5 % = 200 + 200.
TEST(DeduccionesCompatibles, AsturiasAlquilerYViviendaDeUnMatrimonioEnConjunta) {
    prueba::HogarRegional h;
    h.contribuyente("ALQDESPC", "03", "1980-01-01", "C-Casado", "C-Conjunta");
    h.conyuge("ALQDESPC", "1981-01-01");
    h.salario("ALQDESPC", "D-Declarante", 20000);
    h.salario("ALQDESPC", "C-Cónyuge", 20000);
    h.autonomica("ALQDESPC", "03", "D-Declarante", "C-Cónyuge", {{q("AlquilerViviendaAsturias"), importe(3000)}});
    h.autonomica("ALQDESPC", "03", "D-Declarante", "C-Cónyuge", {{q("ViviendaRuralDespoblaAsturias"), importe(8000)}});
    const prueba::SalidaCalculo s = h.calcular({q("ALQDESPC")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "ALQDESPC", {{"__", 439, "300.00"}, {"__", 2908, "400.00"}}), "");
}

// Comunitat Valenciana (Parte 2, p. 492): the carer employed for the
// household "resulta incompatible con la aplicación de las deducciones
// autonómicas «Por las cantidades destinadas a la custodia no ocasional en
// guarderías ...», «Por conciliación del trabajo con la vida familiar» y «Por
// ascendientes ...»" (and pp. 483, 485, 489 the other way): a return keeps
// the larger side. A couple of 40 earning 21000 each (jointly 36600, no
// taper) with a son born in 2023 in a nursery that costs 3000: 15 % is 450,
// at most 297 (box 1608). The husband employs a carer: contributions of 400
// give 200, less than the nursery, which stays; 1000 give 500 (up to 660 for
// one child under 5, box 3344), which stay alone.
TEST(DeduccionesCompatibles, ValenciaEmpleadaDeHogarOGuarderia) {
    const struct {
        const char* codigo;
        double cuotas;
        const char *guarderia, *cuidador;
    } casos[] = {{"CUID400", 400, "297.00", ""}, {"CUID1000", 1000, "", "500.00"}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "17", "1984-01-01", "C-Casado", "C-Conjunta");
        h.conyuge(k.codigo, "1984-02-01");
        h.salario(k.codigo, "D-Declarante", 21000);
        h.salario(k.codigo, "C-Cónyuge", 21000);
        h.hijo(k.codigo, "2023-04-01");
        h.autonomica(k.codigo, "17", "D-Declarante", "C-Cónyuge", {{q("GuarderiaValencia"), importe(3000)}});
        h.autonomica(k.codigo, "17", "D-Declarante", ".", {{q("ImporteSSValencia"), importe(k.cuotas)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.codigo);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"__", 1608, k.guarderia}, {"__", 3344, k.cuidador}}), "");
    }
}

// Cantabria: the family care of a child under three (100, box 1595) "resulta
// incompatible con ... «Por nacimiento o adopción de hijos» cuando ambas hagan
// referencia a los mismos hijos, salvo que se trate de hijos menores de 3 años
// con un grado de discapacidad ... igual o superior al 65 por 100" (p. 200);
// the birth gives 1.400 (box 1159, p. 210). A single mother earning 20.000
// whose child was born in March 2024: 1.400 and no care; the same with a
// disability of 70: 1.400, and 100 as a child under three and 100 for the
// disability; a child born in 2022: the care's 100 only.
TEST(DeduccionesCompatibles, CantabriaNacimientoYCuidadoDelMismoHijo) {
    const struct {
        const char* codigo;
        const char* nacimiento;
        int discapacidad;
        const char *nacimientoHijo, *cuidado;
    } casos[] = {
        {"CNAC24", "2024-03-10", 0, "1400.00", ""},
        {"CNACD", "2024-03-10", 70, "1400.00", "200.00"},
        {"CNAC22", "2022-05-05", 0, "", "100.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "06", "1980-03-01", "S-Soltero", "I-Individual", {{q("Sexo"), q("M-Mujer")}});
        h.salario(k.codigo, "D-Declarante", 20000);
        prueba::Columnas discapacidad;
        if (k.discapacidad > 0)
            discapacidad = {{q("Discapacidad"), importe(k.discapacidad)},
                            {q("FechaInicioDiscapacidad"), q(k.nacimiento)}};
        h.hijo(k.codigo, k.nacimiento, ".", discapacidad);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1159, k.nacimientoHijo}, {"A_", 1595, k.cuidado}}), "")
            << k.codigo;
}

// La Rioja, rise of mortgage interest (Parte 2, pp. 466-467): 15 % of the
// interest paid, base up to 5000 a dwelling; "Esta deducción resulta
// incompatible con la aplicación de las deducciones autonómicas «Por
// adquisición, construcción o rehabilitación de vivienda habitual en pequeños
// municipios» y «Por inversión en vivienda habitual de jóvenes menores de 36
// años» y con la deducción estatal por inversión en vivienda habitual". A
// single taxpayer of 39 earning 30000 who pays 2000 of interest: 300. The
// same taxpayer paying 1000 for a dwelling bought in 2005 applies the state
// deduction of the transitional regime, 7.5 % of 1000 = 75 in its state part
// (Parte 1, p. 1286), and loses the rise of interest.
TEST(DeduccionesCompatibles, LaRiojaInteresesHipotecariosYDeduccionEstatal) {
    const struct {
        const char* codigo;
        bool viviendaEstatal;  // a dwelling bought in 2005 with the state deduction
        const char *estatal, *intereses;  // boxes 69 and 1874
    } casos[] = {{"RIHIP1", false, "", "300.00"}, {"RIHIP2", true, "75.00", ""}};
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.solteroConFila(k.codigo, "16", "1985-03-01", 30000, {{q("SubidaInteresesRioja"), importe(2000)}});
        if (k.viviendaEstatal) h.viviendaTransitoria(k.codigo, "D-Declarante", 1000, "2005-06-01");
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 69, k.estatal}, {"A_", 1874, k.intereses}}), "") << k.codigo;
}

// La Rioja, rent of the young under 36 (Parte 2, p. 450): "Que el
// contribuyente no tenga derecho durante el mismo periodo impositivo a
// deducción alguna por inversión en vivienda habitual", the regional ones as
// well as the state one. A single tenant born in 1995 earning 15000 (base
// within 18030) paying 3000 of rent: 10 % = 300, at most 300 a contract
// (p. 449). The same tenant paying 2000 more for a dwelling loses it when the
// dwelling is the habitual one: the young people's 15 % = 300 (pp. 446-447),
// the small municipalities' 5 % = 100 (Abalos, code 12; pp. 431-432), the
// transitional rehabilitation of the young 7 % = 140 (p. 452); not for a
// second dwelling in the rural area, 8 % = 160 (p. 455), which is no
// habitual one.
TEST(DeduccionesCompatibles, LaRiojaAlquilerDeJovenesSinDeduccionPorVivienda) {
    const struct {
        const char* codigo;
        const char* columna;  // the dwelling's column, 2000 paid
        int casilla;
        const char *vivienda, *alquiler;  // that box and box 1868
    } casos[] = {
        {"RIVIV0", nullptr, 1546, "", "300.00"},
        {"RIVIV1", "ViviendaHabitualJovenesRioja", 1546, "300.00", ""},
        {"RIVIV2", "ViviendaPequenosMunicipiosRioja", 1430, "100.00", ""},
        {"RIVIV3", "RehabilitacionRioja", 1712, "140.00", ""},
        {"RIVIV4", "Vivienda2Rioja", 1449, "160.00", "300.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.solteroConFila(k.codigo, "16", "1995-03-01", 15000, {{q("AlquilerRioja"), importe(3000)}});
        if (!k.columna) {
            // only the rent
        } else if (k.casilla == 1430) {
            h.autonomica(k.codigo, "16", "D-Declarante", ".",
                         {{q(k.columna), importe(2000)}, {q("CodigoMunicipioRioja"), importe(12)}});
        } else {
            h.autonomica(k.codigo, "16", "D-Declarante", ".", {{q(k.columna), importe(2000)}});
        }
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casilla, k.vivienda}, {"A_", 1868, k.alquiler}}), "")
            << k.codigo;
}

namespace {

// A single Castilla-La Mancha tenant earning 14000 (base 4698, within 12500
// less the descendants' minimum), with a disability degree and up to three
// children born in 2012, 2014 and 2016; a general large family when
// `numerosa`.
void inquilinoMancha(prueba::HogarRegional& h, const char* codigo, const char* nacimiento, int discapacidad, int hijos,
                     bool numerosa) {
    prueba::Columnas mas = {{q("Discapacidad"), importe(discapacidad)}};
    if (numerosa)
        mas.insert(mas.end(), {{q("NumeroFamiliaNumerosa"), q("07/000123")},
                               {q("CategoriaFamiliaNumerosa"), q("G-General")}});
    h.contribuyente(codigo, "07", nacimiento, "S-Soltero", "I-Individual", mas);
    h.salario(codigo, "D-Declarante", 14000);
    const char* const nacidos[] = {"2012-06-01", "2014-06-01", "2016-06-01"};
    for (int i = 0; i < hijos; ++i) h.hijo(codigo, nacidos[i]);
}

// The tenant's row of a rent of kind `tipo` (0 the young's, else
// TipoAlquilerMancha), marked as a single parent's when `monoparental`.
void alquilerMancha(prueba::HogarRegional& h, const char* codigo, int tipo, double alquiler, bool monoparental = false) {
    prueba::Columnas fila = tipo == 0 ? prueba::Columnas{{q("AlquilerNormalMancha"), importe(alquiler)}}
                                      : prueba::Columnas{{q("AlquilerRestoMancha"), importe(alquiler)},
                                                         {q("TipoAlquilerMancha"), importe(tipo)}};
    if (monoparental) fila.push_back({q("AplicaMonoparentalMancha"), prueba::kSi});
    h.autonomica(codigo, "07", "D-Declarante", ".", fila);
}

}  // namespace

// Castilla-La Mancha, rent after a dación en pago (Parte 2, pp. 237-238):
// "resulta incompatible con la aplicación de las deducciones autonómicas"
// for the rent of the young (pp. 235-237), of a large family (pp. 238-240),
// of a single parent (pp. 240-242) and of a disabled tenant (pp. 242-243),
// each 15 % of the rent up to 3000 (450 at most). The taxpayer applies one
// of them, whatever contract each was for: the larger. The large-family 200
// (p. 223) and the single-parent 200 (p. 224) exclude only their own rents
// (pp. 240 and 242), so they stay beside the dación's. Each of them is 15 %
// of the rent of its own kind only (pp. 236, 237, 239, 241 and 243): in the
// rows ending in 2, 1000 of the other kind give 150, not 15 % of the 3000 of
// both rents, and the dación's 300 stays. A single tenant earning 14000 (base
// 4698, within 12500 less the descendants' minimum), one row of the dación's
// rent and one of the other kind's.
TEST(DeduccionesCompatibles, CastillaLaManchaAlquilerTrasDacionUnoSolo) {
    const struct {
        const char* codigo;
        const char* nacimiento;  // of the tenant: 1992 is below 36
        int discapacidad;
        int hijos;  // born in 2012, 2014 and 2016
        bool numerosa, monoparental;
        int tipo;  // the other rent's kind: 0 the young's, else TipoAlquilerMancha
        double otroAlquiler, dacion;
        int casilla;  // the other rent's box
        const char *otra, *deDacion;
        int casillaFamilia;  // the large-family or single-parent box (0 none)
        const char* familia;
        const char* fuente;
    } casos[] = {
        {"CDJ1", "1992-03-01", 0, 0, false, false, 0, 4000, 2000, 1792, "450.00", "", 0, nullptr,
         "p. 235: the young's 450 against the dación's 300"},
        {"CDJ2", "1992-03-01", 0, 0, false, false, 0, 1000, 4000, 1792, "", "450.00", 0, nullptr,
         "p. 237: the dación's 450 against the young's 150"},
        {"CDD", "1980-03-01", 65, 0, false, false, 4, 4000, 1000, 2935, "450.00", "", 0, nullptr,
         "pp. 242-243: the disabled tenant's 450 against the dación's 150"},
        {"CDM", "1980-03-01", 0, 1, false, true, 3, 2000, 4000, 2934, "", "450.00", 2929, "200.00",
         "pp. 224, 242: the dación's 450 against the single parent's 300; the 200 stays"},
        {"CDF", "1980-03-01", 0, 3, true, false, 2, 1000, 4000, 2933, "", "450.00", 1715, "200.00",
         "pp. 223, 240: the dación's 450 against the large family's 150; the 200 stays"},
        {"CDJ3", "1992-03-01", 0, 0, false, false, 0, 1000, 2000, 1792, "", "300.00", 0, nullptr,
         "pp. 236-238: the dación's 300 against the young's 150"},
        {"CDD2", "1980-03-01", 65, 0, false, false, 4, 1000, 2000, 2935, "", "300.00", 0, nullptr,
         "pp. 237, 243: the dación's 300 against the disabled tenant's 150"},
        {"CDM2", "1980-03-01", 0, 1, false, true, 3, 1000, 2000, 2934, "", "300.00", 2929, "200.00",
         "pp. 224, 241: the dación's 300 against the single parent's 150; the 200 stays"},
        {"CDF2", "1980-03-01", 0, 3, true, false, 2, 1000, 2000, 2933, "", "300.00", 1715, "200.00",
         "pp. 223, 239: the dación's 300 against the large family's 150; the 200 stays"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        inquilinoMancha(h, k.codigo, k.nacimiento, k.discapacidad, k.hijos, k.numerosa);
        alquilerMancha(h, k.codigo, k.tipo, k.otroAlquiler, k.monoparental);
        alquilerMancha(h, k.codigo, 1, k.dacion);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 2932, k.deDacion}, {"A_", k.casilla, k.otra}}), "") << k.codigo;
        if (k.casillaFamilia) {
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", k.casillaFamilia, k.familia}}), "") << k.codigo;
        }
    }
}

// The rents of the young, of a large family, of a single parent and of a
// tenant with a disability exclude each other too (pp. 237, 240, 242, 243):
// the taxpayer applies one, the larger, and a large-family or single-parent
// 200 (pp. 223-224) stays only when its own rent does not (pp. 240, 242).
// A single tenant earning 14000 (base 4698), two rows of rent, each 15 % of
// its own rent (pp. 236, 239, 241, 243).
TEST(DeduccionesCompatibles, CastillaLaManchaUnSoloAlquiler) {
    const struct {
        const char* codigo;
        const char* nacimiento;  // of the tenant: 1992 is below 36
        int discapacidad;
        int hijos;  // born in 2012, 2014 and 2016
        bool numerosa, monoparental;
        std::pair<int, double> alquileres[2];  // kind (0 the young's, else TipoAlquilerMancha), rent of the year
        std::pair<int, const char*> esperado[3];  // box and its amount in the return ("" none)
        const char* fuente;
    } casos[] = {
        {"CUJD", "1992-03-01", 65, 0, false, false, {{0, 2000}, {4, 1000}}, {{1792, "300.00"}, {2935, ""}, {1715, ""}},
         "pp. 236-237, 243: the young's 300 against the disabled tenant's 150"},
        {"CUJF", "1992-03-01", 0, 3, true, false, {{0, 1000}, {2, 3000}},
         {{1792, ""}, {2933, "450.00"}, {1715, ""}},
         "pp. 223, 236-237, 239-240: the large family's 450 against the young's 150, then against the 200"},
        {"CUMD", "1980-03-01", 65, 1, false, true, {{3, 3000}, {4, 1000}},
         {{2934, "450.00"}, {2935, ""}, {2929, ""}},
         "pp. 224, 241-243: the single parent's 450 against the disabled tenant's 150, then against the 200"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        inquilinoMancha(h, k.codigo, k.nacimiento, k.discapacidad, k.hijos, k.numerosa);
        for (const auto& [tipo, alquiler] : k.alquileres)
            alquilerMancha(h, k.codigo, tipo, alquiler, tipo == 3 && k.monoparental);
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        for (const auto& [casilla, esperado] : k.esperado)
            EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", casilla, esperado}}), "") << k.codigo;
    }
}

// A joint return works each rent out on the rents of its kind that both
// spouses paid (pp. 237 and 239), 25000 being the joint limit: a couple
// earning 14000 and 12000 (26000 less expenses and the descendants' minimum,
// within it),
// a general large family with three children, a rent of both of 1000 of the
// large family's kind and one of 2000 after a dación en pago. The large
// family's rent is 150, the dación's 300 stays (p. 238), and the large-family
// 200 (p. 223), excluded only by its own rent (p. 240), stays.
TEST(DeduccionesCompatibles, CastillaLaManchaAlquilerDeCadaClaseEnLaConjunta) {
    prueba::HogarRegional h;
    h.contribuyente("CDC", "07", "1980-03-01", "C-Casado", "C-Conjunta",
                    {{q("NumeroFamiliaNumerosa"), q("07/000123")}, {q("CategoriaFamiliaNumerosa"), q("G-General")}});
    h.conyuge("CDC", "1982-05-01");
    h.salario("CDC", "D-Declarante", 14000);
    h.salario("CDC", "C-Cónyuge", 12000);
    for (const char* nacido : {"2012-06-01", "2014-06-01", "2016-06-01"}) h.hijo("CDC", nacido);
    const std::pair<int, int> alquileres[] = {{2, 1000}, {1, 2000}};  // kind, rent of the year
    for (const auto& [tipo, alquiler] : alquileres)
        h.autonomica("CDC", "07", "D-Declarante", "C-Cónyuge",
                     {{q("AlquilerRestoMancha"), importe(alquiler)}, {q("TipoAlquilerMancha"), importe(tipo)}});
    const prueba::SalidaCalculo s = h.calcular({q("CDC")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "CDC", {{"__", 2932, "300.00"}, {"__", 2933, ""}, {"__", 1715, "200.00"}}), "");
}

// The disabled tenant's rent "resulta incompatible con la aplicación de la
// deducción autonómica «Por discapacidad del contribuyente»" (p. 244), 300
// for each taxpayer with a disability of 65 (p. 229); the rent is 15 % of
// what was paid, 450 at most (p. 243). The larger stays. Tenants with a
// disability of 65, born in 1980: a single one earning 14000 (base 4698), and
// a couple filing jointly, earning 14000 and 12000, both with the disability,
// he alone paying the rent, so that only his 300 weighs against it.
TEST(DeduccionesCompatibles, CastillaLaManchaAlquilerDiscapacidadOSuDeduccion) {
    const struct {
        const char* codigo;
        bool conjunta;
        double alquiler;
        const char* declaracion;  // prefix of the return's boxes
        const char *discapacidad, *deAlquiler;  // boxes 147 and 2935 ("" none)
        const char* fuente;
    } casos[] = {
        {"CDA1", false, 3000, "A_", "", "450.00", "pp. 229, 243-244: the rent's 450 against the 300"},
        {"CDA2", false, 1000, "A_", "300.00", "", "pp. 229, 243-244: the 300 against the rent's 150"},
        {"CDA3", true, 3000, "__", "300.00", "450.00",
         "pp. 229, 243-244: the rent's 450 against his 300; her 300 of 600 stays"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        const prueba::Columnas discapacidad = {{q("Discapacidad"), importe(65)}};
        if (k.conjunta) {
            h.contribuyente(k.codigo, "07", "1980-03-01", "C-Casado", "C-Conjunta", discapacidad);
            h.conyuge(k.codigo, "1982-05-01", discapacidad);
            h.salario(k.codigo, "C-Cónyuge", 12000);
            h.salario(k.codigo, "D-Declarante", 14000);
            alquilerMancha(h, k.codigo, 4, k.alquiler);
        } else {
            inquilinoMancha(h, k.codigo, "1980-03-01", 65, 0, false);
            alquilerMancha(h, k.codigo, 4, k.alquiler);
        }
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{k.declaracion, 147, k.discapacidad}, {k.declaracion, 2935, k.deAlquiler}}),
                  "")
            << k.codigo;
    }
}

// The incompatibility is the taxpayer's (p. 238, "el contribuyente"): a
// couple filing apart, earning 14000 and 12000, he paying 4000 of a rent
// after a dación en pago, she, with a disability of 65, 4000 of another: each
// return keeps its own 450.
TEST(DeduccionesCompatibles, CastillaLaManchaAlquilerTrasDacionDeCadaContribuyente) {
    prueba::HogarRegional h;
    h.contribuyente("CDP", "07", "1980-03-01", "C-Casado", "I-Individual");
    h.conyuge("CDP", "1982-05-01", {{q("Discapacidad"), importe(65)}});
    h.salario("CDP", "D-Declarante", 14000);
    h.salario("CDP", "C-Cónyuge", 12000);
    h.autonomica("CDP", "07", "D-Declarante", ".",
                 {{q("AlquilerRestoMancha"), importe(4000)}, {q("TipoAlquilerMancha"), importe(1)}});
    h.autonomica("CDP", "07", "C-Cónyuge", ".",
                 {{q("AlquilerRestoMancha"), importe(4000)}, {q("TipoAlquilerMancha"), importe(4)}});
    const prueba::SalidaCalculo s = h.calcular({q("CDP")});
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    EXPECT_EQ(prueba::distintas(s, "CDP", {{"A_", 2932, "450.00"}, {"A_", 2935, ""}, {"B_", 2935, "450.00"}, {"B_", 2932, ""}}),
              "");
}

// Comunidad de Madrid (Parte 2, pp. 391 and 394-395): 40 % of the shares of
// new or recent companies (at most 9.279, box 1739) and 20 % of the shares
// bought on the alternative market's expansion segment (at most 10.310, box
// 1741), the second "incompatible, para las mismas inversiones", with the
// first. A single taxpayer of Madrid earning 60000 who types each investment
// in a row of its own keeps both: 10000 of new shares, 4000, and 10000 on the
// alternative market, 2000. One row with 10000 in both columns is one
// investment: the alternative market's 2000 alone.
TEST(DeduccionesCompatibles, MadridAccionesNuevasYDelMercadoAlternativo) {
    const prueba::Columnas nuevas = {{q("AccionesNuevasMadrid"), importe(10000)}};
    const prueba::Columnas alternativo = {{q("AccionesCotizanMadrid"), importe(10000)}};
    const struct {
        const char* codigo;
        std::vector<prueba::Columnas> filas;
        const char* nuevas, *alternativo;
        const char* fuente;
    } casos[] = {
        {"MAB1", {nuevas, alternativo}, "4000.00", "2000.00", "two investments, a row each (pp. 391, 394-395)"},
        {"MAB2", {{nuevas[0], alternativo[0]}}, "", "2000.00", "one investment in both columns of a row (p. 395)"},
    };
    prueba::HogarRegional h;
    const prueba::SalidaCalculo s = prueba::calcularCasos(h, casos, [&h](const prueba::HogarPrueba&, const auto& k) {
        h.contribuyente(k.codigo, "12", "1980-01-01", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", 60000);
        for (const prueba::Columnas& fila : k.filas) h.autonomica(k.codigo, "12", "D-Declarante", ".", fila);
    });
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 1739, k.nuevas}, {"A_", 1741, k.alternativo}}), "")
            << k.codigo << ": " << k.fuente;
}

// Aragón, birth of the first or second child in a municipality of less than
// 10.000 inhabitants (p. 70: 100 and 150, 200 and 300 when the bases do not
// pass 23000 individually) against the birth of a child with a disability
// of 33 % or more (p. 54: 200): "La incompatibilidad está referida a un mismo
// hijo ... en caso de declaración conjunta solo cabe aplicar una de las
// deducciones" (p. 71), the more favourable. A single mother whose only
// child, born in 2024 with a disability of 33, lives with her alone:
// - earning 20000 (base 18000), her first child: 200 and 200, one of them;
// - earning 40000 (base 38000), her first child: 100 against 200, the 200;
// - earning 20000 with a son of 2018, her second child: 300 against 200.
TEST(DeduccionesCompatibles, AragonPrimerHijoEnMunicipioPequenoODiscapacidad) {
    const struct {
        const char* codigo;
        double salario;
        const char* hermano;
        const char* orden;
        const char *discapacidad, *municipio;
    } casos[] = {
        {"PRIMBAJA", 20000, nullptr, "1-Primer hijo", "200.00", ""},
        {"PRIMALTA", 40000, nullptr, "1-Primer hijo", "200.00", ""},
        {"SEGBAJA", 20000, "2018-04-04", "2-Segundo hijo", "", "300.00"},
    };
    prueba::HogarRegional h;
    QStringList codigos;
    for (const auto& k : casos) {
        h.contribuyente(k.codigo, "02", "1985-05-10", "S-Soltero", "I-Individual");
        h.salario(k.codigo, "D-Declarante", k.salario);
        if (k.hermano) h.hijo(k.codigo, k.hermano, "D-Declarante");
        h.hijo(k.codigo, "2024-03-01", "D-Declarante", {{q("Discapacidad"), importe(33)}});
        h.autonomica(k.codigo, "02", "D-Declarante", ".", {{q("HijosMunicipiosPequenosAragon"), q(k.orden)}});
        codigos << q(k.codigo);
    }
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const auto& k : casos)
        EXPECT_EQ(prueba::distintas(s, k.codigo, {{"A_", 710, k.discapacidad}, {"A_", 2020, k.municipio}}), "")
            << k.codigo;
}
