// A child's or a home's limit is one across both spouses' rows, and a child
// of one spouse alone gives the other nothing: each household is a married
// couple of the community, both earning, with the rows each spouse types for
// the same child or the same rented home, checked in its three returns: the
// joint one ("__"), his ("A_") and hers ("B_"). Through the real run as
// "vexcli calcular" computes a data folder; every figure worked by hand from
// the «Manual práctico de Renta 2024, Parte 2», citing its page.
//
// A salary of 19747.50 or more has no reduction of art. 20 LIRPF: its
// taxable base is the salary less the 2000 of art. 19.2.f LIRPF (Parte 1,
// p. 258); 30000 gives 28000, jointly 56000.
#include "HogarRegional.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vex;
using prueba::importe;
using prueba::q;

namespace {

// A row of the community's table: who holds it and its fields.
struct Fila {
    const char* perceptor1;
    const char* perceptor2;
    prueba::Columnas columnas;
};

// A child of the household: born on `nacimiento`, of both ("."), or of her
// alone ("C-Cónyuge", the declarant's stepson), with its NIF.
struct Hijo {
    const char* nacimiento;
    const char* perceptor = ".";
    const char* nif = "";
};

struct Hogar {
    const char* codigo;
    const char* comunidad;
    double salarioEl, salarioElla;
    std::vector<Hijo> hijos;
    std::vector<Fila> filas;
    int casilla;
    const char *conjunta, *el, *ella;  // the box in each return ("" zero)
    const char* fuente;                // the page, the working and the figures it was ("was")
    const char* nacidoEl = "1980-03-01";  // the spouses' birth dates
    const char* nacidaElla = "1982-05-01";
    const char* noContribuyente = "No";  // her member row: "Sí" she is no taxpayer
    const char* tributacion = "C-Conjunta";  // "I-Individual": the spouses file apart
    const char* regimen = ".";               // the record's «Régimen económico»: "G-Gananciales", "S-Sep. Bienes"
    const char* comunidadElla = "";          // her member row's community ("" blank: his)
};

void anadir(const prueba::HogarRegional& h, const Hogar& k) {
    h.contribuyente(k.codigo, k.comunidad, k.nacidoEl, "C-Casado", k.tributacion,
                    {{q("RegimenEconomico"), q(k.regimen)}});
    prueba::Columnas ella = {{q("ConyugeNoContribuyente"), q(k.noContribuyente)}};
    if (*k.comunidadElla) ella.push_back({q("ComunidadAutonoma"), q(k.comunidadElla)});
    h.conyuge(k.codigo, k.nacidaElla, ella);
    if (k.salarioEl > 0) h.salario(k.codigo, "D-Declarante", k.salarioEl);
    if (k.salarioElla > 0) h.salario(k.codigo, "C-Cónyuge", k.salarioElla);
    for (const Hijo& hijo : k.hijos) {
        prueba::Columnas mas;
        if (*hijo.nif) mas.push_back({q("NIF"), q(hijo.nif)});
        h.hijo(k.codigo, hijo.nacimiento, hijo.perceptor, mas);
    }
    for (const Fila& f : k.filas) h.autonomica(k.codigo, k.comunidad, f.perceptor1, f.perceptor2, f.columnas);
}

// The households of `casos`, calculated in one run, each checked in its
// three returns.
template <std::size_t N>
void calcularYComprobar(const Hogar (&casos)[N]) {
    prueba::HogarRegional h;
    for (const Hogar& k : casos) anadir(h, k);
    QStringList codigos;
    for (const Hogar& k : casos) codigos << q(k.codigo);
    const prueba::SalidaCalculo s = h.calcular(codigos);
    ASSERT_EQ(s.estado, 0) << s.errores.toStdString();
    for (const Hogar& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(prueba::distintasEnLasTres(s, k.codigo, k.casilla, k.conjunta, k.el, k.ella), "");
    }
}

constexpr const char* kEl = "D-Declarante";
constexpr const char* kElla = "C-Cónyuge";
constexpr const char* kNadie = ".";

// A row of `columna` with `importe`.
prueba::Columnas gasto(const char* columna, double importe) { return {{q(columna), prueba::importe(importe)}}; }

// Madrid's education expenses of `importe`, of kind `tipo` (1 schooling, 2
// languages, kept as a number), for the child whose NIF is `nif` ("" none
// named).
prueba::Columnas educacion(double importe, int tipo, const char* nif = "") {
    return {{q("GastosEducativosMadrid"), prueba::importe(importe)},
            {q("TipoGastoEducativoMadrid"), prueba::importe(tipo)},
            {q("Nif"), q(nif)}};
}

}  // namespace

// Madrid, education (box 1242, pp. 380-382): 15 % of schooling and of
// languages; "927,90 euros por cada uno de los hijos" with schooling, 412,40
// with languages alone, 1.031 in the first cycle of infant education, and
// "Cuando un hijo o descendiente conviva con ambos padres ... el importe de
// la deducción se prorrateará por partes iguales en la declaración de cada
// uno de ellos, en caso de que optaran por tributación individual" (p. 382).
// The child's deduction is worked out over every row of that child in both
// spouses' returns, and each return takes half of it, whoever paid. The
// household's bases, 56000, stay within 3 x 30930 (p. 382). A son born in
// 2016 gives both the minimum.
TEST(DeduccionesDeUnHijoODeUnHogar, MadridEducacionLimiteDelHijo) {
    const Hijo hijo{"2016-09-01"};
    const Hogar casos[] = {
        // 6000 on a row of his, 6000 on a row of hers: jointly 1800, the
        // limit 927.90; each 900 against half the limit, 463.95 (was 900
        // and 900).
        {"EDUDOS", "12", 30000, 30000, {hijo}, {{kEl, kNadie, educacion(6000, 1)}, {kElla, kNadie, educacion(6000, 1)}},
         1242, "927.90", "463.95", "463.95", "p. 382, escolaridad 6.000 + 6.000 (was 900 / 900)"},
        // Languages 2000 + 2000: jointly 600 within 412.40; each 300 against
        // 206.20 (was 300 and 300).
        {"EDUIDI", "12", 30000, 30000, {hijo}, {{kEl, kNadie, educacion(2000, 2)}, {kElla, kNadie, educacion(2000, 2)}},
         1242, "412.40", "206.20", "206.20", "p. 382, idiomas 2.000 + 2.000 (was 300 / 300)"},
        // Two children named by «NIF»: the elder's schooling 4000 his and
        // 4000 hers (1200 jointly, within 927.90: 463.95 each); the
        // younger's languages 1000 his and 2000 hers (450 jointly, within
        // 412.40: 206.20 each). Jointly 927.90 + 412.40 = 1340.30; each
        // 463.95 + 206.20 = 670.15 (was 601.42 and 738.88, the limit by
        // what each paid).
        {"EDUNIF", "12", 30000, 30000, {{"2014-02-01", ".", "71111111K"}, {"2017-02-01", ".", "72222222S"}},
         {{kEl, kNadie, educacion(4000, 1, "71111111K")}, {kElla, kNadie, educacion(4000, 1, "71111111K")},
          {kEl, kNadie, educacion(1000, 2, "72222222S")}, {kElla, kNadie, educacion(2000, 2, "72222222S")}},
         1242, "1340.30", "670.15", "670.15", "p. 382, dos hijos por su NIF (was 601.42 / 738.88)"},
        // Schooling 4000 his and 1000 hers: 750 jointly, within 927.90; half
        // each, 375 (was 600 and 150).
        {"EDUDESI", "12", 30000, 30000, {hijo}, {{kEl, kNadie, educacion(4000, 1)}, {kElla, kNadie, educacion(1000, 1)}},
         1242, "750.00", "375.00", "375.00", "p. 382, 4.000 + 1.000 (was 600 / 150)"},
        // A row of both of 10000: 1500 jointly within 927.90; each takes half
        // the expenses and half the limit, 463.95 (as before).
        {"EDUAMB", "12", 30000, 30000, {hijo}, {{kEl, kElla, educacion(10000, 1)}}, 1242, "927.90", "463.95",
         "463.95", "p. 381, fila de ambos (as before)"},
        // He pays the whole on a row of his: 1500 within 927.90, half in
        // each own return whoever paid, 463.95 (was 927.90 and 0).
        {"EDUSUYO", "12", 30000, 30000, {hijo}, {{kEl, kNadie, educacion(10000, 1)}}, 1242, "927.90", "463.95",
         "463.95", "p. 382, él lo paga todo (was 927.90 / 0)"},
        // Languages 2000 on a row of his: 300, within 412.40; 150 each (was
        // 300 and 0).
        {"EDUIDSU", "12", 30000, 30000, {hijo}, {{kEl, kNadie, educacion(2000, 2)}}, 1242, "300.00", "150.00", "150.00",
         "p. 382, idiomas suyos (was 300 / 0)"},
        // The first cycle of infant education, 8000 on a row of hers: 1200
        // within 1.031; 515.50 each (was 0 and 1031).
        {"EDUCICL", "12", 30000, 30000, {{"2022-09-01"}}, {{kElla, kNadie, educacion(8000, 4)}}, 1242, "1031.00",
         "515.50", "515.50", "p. 382, primer ciclo de ella (was 0 / 1.031)"},
        // She is no taxpayer: no joint return (Parte 1, p. 159) and she
        // files none, so a row of both is all his, 10000 of schooling within
        // 927.90 (was 463.95, half the expenses and half the limit).
        {"EDUNOC", "12", 30000, 0, {hijo}, {{kEl, kElla, educacion(10000, 1)}}, 1242, "", "927.90", "",
         "p. 381, ella no contribuyente (was 463.95)", "1980-03-01", "1982-05-01", "Sí"},
    };
    calcularYComprobar(casos);
}

// What spouses married under the community of property («Régimen
// económico» «G-Gananciales») pay is of both by halves, whoever's row holds
// it, where the page says so; each own return deducts its half within its
// own limits. Separation of property («S-Sep. Bienes») keeps each row its
// holder's, and the joint returns are as before. A son of 2023 (Castilla y
// León) or of 2014 gives both the minimum.
//
// Castilla y León, child care (box 1500, pp. 269-270): 100 % of the nursery
// within 1.320 "tanto en tributación individual como conjunta", the bases
// less the minimums within 18.900 (31.500 jointly), both parents working:
// "Si el régimen económico del matrimonio es la sociedad de gananciales, las
// cantidades satisfechas por el cuidado de los hijos corresponden a los
// cónyuges por partes iguales". Salaries of 20000: bases of 18000 less 5550
// + 1200 + 1400 = 9850 each, jointly 36000 - 10750 = 25250. Domestic
// employees (box 1779, p. 273): 15 % within 300; "Las cuotas satisfechas se
// atribuirán íntegramente al contribuyente que figure como empleador salvo
// que se trate de matrimonios en régimen de gananciales".
//
// Aragón, textbooks (box 1780, pp. 65-68): 100 % within 50 a child for an
// individual base up to 6.500 and 100 for a joint one up to 12.000, and
// support lessons (box 3385, pp. 76-78): 25 % within 100 and 200; "si se
// trata de matrimonios con el régimen económico del consorcio conyugal
// aragonés o análogo, las cantidades satisfechas se atribuirán a ambos
// cónyuges por partes iguales" (pp. 68, 78). Salaries of 10000: bases of 698
// (art. 20 LIRPF: 8000 less 7302); jointly the rules of one taxpayer
// (Parte 1, p. 161), 18000 less 2364.34 - 1.14 x 326.48 = 1992.15, 16007.85:
// limits of 50 and 100 (pp. 66, 76).
//
// Canarias, studies below higher education (box 1574, pp. 169-170): 100 %
// within 133 for the first child, "si se trata de matrimonios en régimen de
// gananciales las cantidades satisfechas se atribuirán a ambos cónyuges por
// partes iguales, por lo que ambos padres podrían aplicar la deducción sobre
// la mitad", the deduction and its limit halved between them; domestic
// employees (box 3446, p. 196): 20 % within 500 a taxpayer, the same
// sentence. Salaries of 30000: bases of 28000, within 45.500.
//
// Illes Balears, rent after a move for work to another island (box 1584,
// pp. 135-136): 15 % within 440 for each taxpayer who moved, and "Cuando se
// trate de matrimonios en régimen de gananciales y solo uno de los cónyuges
// hubiera trasladado su residencia a otra isla ... la deducción solo podrá
// aplicarla dicho cónyuge, aunque por la mitad de las cantidades
// satisfechas". Salaries of 22000: bases of 20000, within 33000 (jointly
// 42000, within 52800).
//
// Extremadura, child care (box 1798, pp. 312-314): 10 % within 400 for the
// family unit, "prorrateándose su importe en función de las cantidades
// satisfechas por cada uno de los progenitores", what was paid being the
// invoice holder's "salvo en el caso de matrimonio en régimen de gananciales
// en el que el importe satisfecho se distribuirá entre los cónyuges por
// partes iguales". Salaries of 20000: bases of 18000, within 28000 (45000
// jointly).
TEST(DeduccionesDeUnHijoODeUnHogar, LoPagadoEnGananciales) {
    const char* g = "G-Gananciales";
    const char* sb = "S-Sep. Bienes";
    const char* el = "1980-03-01";
    const char* ella = "1982-05-01";
    const Hijo bebe{"2023-06-01"};
    const Hijo escolar{"2014-03-10"};
    const prueba::Columnas guarderia = {{q("CuidadoHijosLeon"), importe(2000)}, {q("EmpleadaHogarLeon"), q("No")}};
    const prueba::Columnas libros = {{q("NumeroHijosLibrosAragon"), importe(1)}, {q("LibrosTextoAragon"), importe(200)}};
    const Hogar casos[] = {
        // 2000 of nursery on his row: jointly 1320; each 1000 (was 1320 / 0).
        {"CLGGUA", "08", 20000, 20000, {bebe}, {{kEl, kNadie, guarderia}}, 1500, "1320.00", "1000.00", "1000.00",
         "Castilla y León, guardería, p. 270, gananciales (was 1.320 / 0)", el, ella, "No", "C-Conjunta", g},
        {"CLSGUA", "08", 20000, 20000, {bebe}, {{kEl, kNadie, guarderia}}, 1500, "1320.00", "1320.00", "",
         "Castilla y León, guardería, p. 270, separación de bienes (as before)", el, ella, "No", "C-Conjunta", sb},
        // He earns 40000: 38000 - 8150 = 29850 above 18900, and jointly
        // 56000 - 10750 = 45250 above 31500; her half, 1000 (was 0).
        {"CLGSIN", "08", 40000, 20000, {bebe}, {{kEl, kNadie, guarderia}}, 1500, "", "", "1000.00",
         "Castilla y León, guardería, p. 270, gananciales, él sobre el límite (was 0)", el, ella, "No", "C-Conjunta",
         g},
        // 3000 of contributions on his row: jointly 450 within 300; each 1500,
        // 225 (was 300 / 0).
        {"CLGEMP", "08", 20000, 20000, {bebe}, {{kEl, kNadie, gasto("CuotasSSLeon", 3000)}}, 1779, "300.00", "225.00",
         "225.00", "Castilla y León, empleados del hogar, p. 273, gananciales (was 300 / 0)", el, ella, "No",
         "C-Conjunta", g},
        {"CLSEMP", "08", 20000, 20000, {bebe}, {{kEl, kNadie, gasto("CuotasSSLeon", 3000)}}, 1779, "300.00", "300.00",
         "", "Castilla y León, empleados del hogar, p. 273, separación de bienes (as before)", el, ella, "No",
         "C-Conjunta", sb},
        // Textbooks of 200 on his row: jointly 50; each 100 within 50 (was
        // 50 / 0).
        {"ARGLIB", "02", 10000, 10000, {escolar}, {{kEl, kNadie, libros}}, 1780, "50.00", "50.00", "50.00",
         "Aragón, libros, p. 68, consorcio conyugal (was 50 / 0)", el, ella, "No", "C-Conjunta", g},
        {"ARSLIB", "02", 10000, 10000, {escolar}, {{kEl, kNadie, libros}}, 1780, "50.00", "50.00", "",
         "Aragón, libros, p. 68, separación de bienes (as before)", el, ella, "No", "C-Conjunta", sb},
        // Support lessons of 400 on his row: jointly 100 within 100; each
        // 200, 50 within 100 (was 100 / 0).
        {"ARGCLA", "02", 10000, 10000, {escolar}, {{kEl, kNadie, gasto("ImporteClasesApoyoAragon", 400)}}, 3385,
         "100.00", "50.00", "50.00", "Aragón, clases de apoyo, p. 78, consorcio conyugal (was 100 / 0)", el, ella, "No",
         "C-Conjunta", g},
        {"ARSCLA", "02", 10000, 10000, {escolar}, {{kEl, kNadie, gasto("ImporteClasesApoyoAragon", 400)}}, 3385,
         "100.00", "100.00", "", "Aragón, clases de apoyo, p. 78, separación de bienes (as before)", el, ella, "No",
         "C-Conjunta", sb},
        // Studies of 200 on his row: jointly 133; each 100 within 66.50
        // (was 133 / 0).
        {"CAGEST", "05", 30000, 30000, {escolar}, {{kEl, kNadie, gasto("GastosEducacionInfantilCanarias", 200)}}, 1574,
         "133.00", "66.50", "66.50", "Canarias, estudios, p. 170, gananciales (was 133 / 0)", el, ella, "No",
         "C-Conjunta", g},
        {"CASEST", "05", 30000, 30000, {escolar}, {{kEl, kNadie, gasto("GastosEducacionInfantilCanarias", 200)}}, 1574,
         "133.00", "133.00", "", "Canarias, estudios, p. 170, separación de bienes (as before)", el, ella, "No",
         "C-Conjunta", sb},
        // 4000 of contributions on his row: jointly 800 within his 500; each
        // 2000, 400 (was 500 / 0).
        {"CAGEMP", "05", 30000, 30000, {escolar}, {{kEl, kNadie, gasto("CuotasSSCanarias", 4000)}}, 3446, "500.00",
         "400.00", "400.00", "Canarias, empleados del hogar, p. 196, gananciales (was 500 / 0)", el, ella, "No",
         "C-Conjunta", g},
        {"CASEMP", "05", 30000, 30000, {escolar}, {{kEl, kNadie, gasto("CuotasSSCanarias", 4000)}}, 3446, "500.00",
         "500.00", "", "Canarias, empleados del hogar, p. 196, separación de bienes (as before)", el, ella, "No",
         "C-Conjunta", sb},
        // 2000 of child care on his row: jointly 200; each 1000, 100 (was
        // 200 / 0); 6000: jointly 600 within 400, each 300 within half of
        // the unit's 400 by what each paid, 200 (was 400 / 0).
        {"EXGCUI", "10", 20000, 20000, {escolar}, {{kEl, kNadie, gasto("CuidadoHjjosMenoresExtremadura", 2000)}}, 1798,
         "200.00", "100.00", "100.00", "Extremadura, cuidado de hijos, p. 313, gananciales (was 200 / 0)", el, ella,
         "No", "C-Conjunta", g},
        {"EXGCU6", "10", 20000, 20000, {escolar}, {{kEl, kNadie, gasto("CuidadoHjjosMenoresExtremadura", 6000)}}, 1798,
         "400.00", "200.00", "200.00", "Extremadura, cuidado de hijos, p. 314, gananciales (was 400 / 0)", el, ella,
         "No", "C-Conjunta", g},
        {"EXSCUI", "10", 20000, 20000, {escolar}, {{kEl, kNadie, gasto("CuidadoHjjosMenoresExtremadura", 2000)}}, 1798,
         "200.00", "200.00", "", "Extremadura, cuidado de hijos, p. 313, separación de bienes (as before)", el, ella,
         "No", "C-Conjunta", sb},
        // He moved and pays 4000 on a row of his: half of it, 2000, 300
        // jointly and in his return (was 440 and 440); hers none.
        {"BAGTRA", "04", 22000, 22000, {}, {{kEl, kNadie, gasto("AlquilerTrasladoBaleares", 4000)}}, 1584, "300.00",
         "300.00", "", "Illes Balears, traslado, p. 136, gananciales (was 440 / 440)", el, ella, "No", "C-Conjunta", g},
        {"BASTRA", "04", 22000, 22000, {}, {{kEl, kNadie, gasto("AlquilerTrasladoBaleares", 4000)}}, 1584, "440.00",
         "440.00", "", "Illes Balears, traslado, p. 135, separación de bienes (as before)", el, ella, "No", "C-Conjunta",
         sb},
    };
    calcularYComprobar(casos);
}

// Madrid, child care (box 1081, pp. 383-384): 25 % of the contributions of
// a domestic employee within 463,95, "por las cotizaciones correspondientes a
// los meses del periodo impositivo en los que concurra alguna de las
// siguientes circunstancias", a child under three among them, "se
// computarán como base de deducción las cotizaciones efectuadas por el mes
// en que el hijo cumpla los tres años ... pero no los siguientes", both
// parents working. A couple earning 30000 each (bases of 56000, within 3 x
// 30930), 1200 of contributions on his row, the employer's.
TEST(DeduccionesDeUnHijoODeUnHogar, MadridCuidadoPorLosMesesDelMenorDeTres) {
    const prueba::Columnas cuotas = {{q("CuidadoHijosMenoresMadrid"), importe(1200)}};
    const Hogar casos[] = {
        // A son who turns three on 15 June: January to June, 600, 150 (was
        // 300, the whole year's).
        {"MCTRES", "12", 30000, 30000, {{"2021-06-15"}}, {{kEl, kNadie, cuotas}}, 1081, "150.00", "150.00", "",
         "Madrid, cuidado, p. 383, cumple tres años en junio (was 300 / 300)"},
        // A son of 2022, under three the whole year: 300 (as before).
        {"MCDOS", "12", 30000, 30000, {{"2022-06-15"}}, {{kEl, kNadie, cuotas}}, 1081, "300.00", "300.00", "",
         "Madrid, cuidado, p. 383, menor de tres todo el año (as before)"},
    };
    calcularYComprobar(casos);
}

// Galicia, child care (box 1146, p. 341): 30 % of what the parents pay, "El
// límite máximo de la deducción es de ... 400 euros" (600 with two children
// of three or less), both parents working, the bases less the minimums
// within 22000 apart and 31000 jointly, and "Cuando más de un contribuyente
// tenga derecho a la aplicación de esta deducción ... su importe se
// prorrateará entre ellos": the household's limit, each spouse's own return
// taking the share of it that it paid. Salaries of 18000 give bases of
// 14007.85 (art. 20 LIRPF: 2364.34 - 1.14 x 326.48), jointly 32000; less
// the minimums (5550 each and 2400 + 2800 for a child under three) all
// within their limits. A daughter born in 2023.
TEST(DeduccionesDeUnHijoODeUnHogar, GaliciaCuidadoDeHijosLimiteDelHogar) {
    const Hijo hija{"2023-06-01"};
    const char* c = "CuidadoHijosMenoresGalicia";
    const Hogar casos[] = {
        // 3000 on a row of his, 3000 on a row of hers: jointly 1800 within
        // 400; each 900 against 400 x 3000 / 6000 = 200 (was 400 and 400).
        {"GACDOS", "11", 18000, 18000, {hija}, {{kEl, kNadie, gasto(c, 3000)}, {kElla, kNadie, gasto(c, 3000)}}, 1146,
         "400.00", "200.00", "200.00", "p. 341, 3.000 + 3.000 (was 400 / 400)"},
        // A row of both of 6000: each half, 900 within 200 (as before).
        {"GACAMB", "11", 18000, 18000, {hija}, {{kEl, kElla, gasto(c, 6000)}}, 1146, "400.00", "200.00", "200.00",
         "p. 341, fila de ambos (as before)"},
        // He pays the whole on a row of his: the whole limit (as before).
        {"GACSUYO", "11", 18000, 18000, {hija}, {{kEl, kNadie, gasto(c, 3000)}}, 1146, "400.00", "400.00", "",
         "p. 341, él lo paga todo (as before)"},
    };
    calcularYComprobar(casos);
}

// Comunitat Valenciana, nursery (box 1608, p. 481): 15 % of what is paid,
// "El límite máximo de la deducción será de 297 euros, por cada uno de los
// hijos", and "Cuando dos contribuyentes declarantes tengan derecho a la
// aplicación de esta deducción por un mismo hijo o acogido, su límite se
// prorrateará entre ellos por partes iguales". A row that counts one child
// where the family data hold one child under three is that child's, so the
// joint return takes its limit once. Salaries of 22000 give liquidable
// bases of 20000 apart, within 27000, and 40000 - 3400 = 36600 jointly,
// within 44000; both work. A son born in 2023.
TEST(DeduccionesDeUnHijoODeUnHogar, ValenciaGuarderiaLimiteDelHijo) {
    const Hijo hijo{"2023-06-01"};
    const char* g = "GuarderiaValencia";
    const Hogar casos[] = {
        // 2000 on a row of his and 2000 on a row of hers: jointly 600 within
        // the one child's 297 (was 594, a limit a row); each 300 against
        // half the limit, 148.50 (was 297 and 297).
        {"VAGDOS", "17", 22000, 22000, {hijo}, {{kEl, kNadie, gasto(g, 2000)}, {kElla, kNadie, gasto(g, 2000)}}, 1608,
         "297.00", "148.50", "148.50", "p. 481, 2.000 + 2.000 (was 594 / 297 / 297)"},
        // A row of both of 4000 (as before).
        {"VAGAMB", "17", 22000, 22000, {hijo}, {{kEl, kElla, gasto(g, 4000)}}, 1608, "297.00", "148.50", "148.50",
         "p. 481, fila de ambos (as before)"},
        // He pays the whole on a row of his (as before).
        {"VAGSUYO", "17", 22000, 22000, {hijo}, {{kEl, kNadie, gasto(g, 4000)}}, 1608, "297.00", "297.00", "",
         "p. 481, él lo paga todo (as before)"},
    };
    calcularYComprobar(casos);
}

// A child's limit, or the count of a child, is one across both spouses'
// rows in four more communities: a son of both, what each spouse paid for
// him on a row of his own, beside the whole paid by one of them (the
// child's whole limit as before). Salaries as in GastosDelHijoDeUnSoloConyuge.
TEST(DeduccionesDeUnHijoODeUnHogar, LimiteDelHijoEnLasFilasDeAmbos) {
    const prueba::Columnas idiomasBaleares = {{q("IdiomasBaleares"), importe(1000)},
                                              {q("NumeroHijosIdiomasBaleares"), importe(1)}};
    const prueba::Columnas estudiosBaleares = {{q("NumeroHijosEstudiosBaleares"), importe(1)}};
    const prueba::Columnas estudiosCanarias = {{q("GastosEducacionInfantilCanarias"), importe(300)}};
    const prueba::Columnas idiomasMancha = {{q("IdiomasMancha"), importe(400)}, {q("NumeroHijosIdiomasMancha"), importe(1)}};
    const prueba::Columnas guarderiaRioja = {{q("GastosEscuelasRioja"), importe(2000)},
                                             {q("CodigoMunicipioRioja"), importe(12)}};
    const Hogar casos[] = {
        // Illes Balears, languages (box 764, p. 130: 15 %, "110 euros por
        // hijo", "la deducción se prorrateará por partes iguales en la
        // declaración de cada uno de ellos", with the criteria of the
        // textbooks, p. 129: "las cantidades satisfechas se prorratearán
        // entre ellos, con independencia de quien realice efectivamente el
        // pago"): 1000 on a row of each, jointly 300 within the one child's
        // 110; each 150 within half of it, 55 (as before). He pays the 1000
        // on a row of his: jointly 150 within 110; each 75 within 55 (was
        // 110 and 0).
        {"BIDOS", "04", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, idiomasBaleares}, {kElla, kNadie, idiomasBaleares}},
         764, "110.00", "55.00", "55.00", "Illes Balears, idiomas, p. 130, 1.000 + 1.000 (as before)"},
        {"BISUYO", "04", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, idiomasBaleares}}, 764, "110.00", "55.00",
         "55.00", "Illes Balears, idiomas, pp. 129-130, él lo paga todo (was 110 / 0)"},
        // Illes Balears, studies away from the island (box 2524, p. 131:
        // 1800 "por cada descendiente", prorated "siempre que haya dos
        // ascendientes (o más) con derecho a aplicar el mínimo por
        // descendientes por él"): a son of 2005 on a row of each counts once
        // jointly (was 2) and half in each own return (was 1 and 1); on a row
        // of his alone, half in each too (was 1 and 0), whoever typed it.
        {"BEDOS", "04", 22000, 22000, {{"2005-03-10"}}, {{kEl, kNadie, estudiosBaleares}, {kElla, kNadie, estudiosBaleares}},
         2524, "1.00", "0.50", "0.50", "Illes Balears, estudios fuera de la isla, p. 131, una fila de cada uno (was 2 / 1 / 1)"},
        {"BESUYO", "04", 22000, 22000, {{"2005-03-10"}}, {{kEl, kNadie, estudiosBaleares}}, 2524, "1.00", "0.50", "0.50",
         "Illes Balears, estudios fuera de la isla, p. 131, fila de él (was 1 / 1 / 0)"},
        // Canarias, studies below higher education (box 1574, p. 169: 133 for
        // the first descendant, "la deducción (y el límite de la deducción)
        // se prorrateará entre ellos por partes iguales"): 300 on a row of
        // each, jointly 600 within the one child's 133 (was 199, 133 + 66 as
        // a second child); each 300 within 66.50 (was 133 and 133).
        {"CNDOS", "05", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, estudiosCanarias}, {kElla, kNadie, estudiosCanarias}},
         1574, "133.00", "66.50", "66.50", "Canarias, estudios no superiores, p. 169, 300 + 300 (was 199 / 133 / 133)"},
        {"CNSUYO", "05", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, estudiosCanarias}}, 1574, "133.00", "133.00", "",
         "Canarias, estudios no superiores, p. 169, él lo paga todo (as before)"},
        // Castilla-La Mancha, education (box 750, pp. 226-227: the limit "por
        // hijo", 100 jointly with 22000 - 2400 = 19600, multiplied "por el
        // número de hijos que generan el derecho"): 400 on a row of each,
        // jointly 120 within the one child's 100 (was 120 within 200, two
        // children counted); each 60 within 100, as before.
        {"LDOS", "07", 12000, 12000, {{"2014-03-10"}}, {{kEl, kNadie, idiomasMancha}, {kElla, kNadie, idiomasMancha}}, 750,
         "100.00", "60.00", "60.00", "Castilla-La Mancha, idiomas, p. 227, 400 + 400 (was 120 / 60 / 60)"},
        // La Rioja, nursery in a small municipality (box 1588, pp. 432-433:
        // 30 %, at most 600 a child, prorated in individual returns, and "La
        // aplicación de esta deducción va unida al mínimo por descendientes.
        // Por tanto, independientemente de quien satisfaga los gastos ...,
        // se aplicará a ambos progenitores, prorrateándose entre ellos los
        // importes totales satisfechos y el límite máximo"): a daughter of
        // 2023, 2000 on a row of his, each 1000 at 30 % within 300, 300 and
        // 300 (was 300 and none); 1000 on a row of each the same, as before;
        // jointly 600. Salaries of 15000 and 14000, general liquidable bases
        // of 5957 and 4698 within 18030 (jointly 23600 within 30050).
        {"RGSUYO", "16", 15000, 14000, {{"2023-03-10"}}, {{kEl, kNadie, guarderiaRioja}}, 1588, "600.00", "300.00",
         "300.00", "La Rioja, guardería de pequeño municipio, p. 433, fila de él (was 600 / 300 / 0)"},
        {"RGDOS", "16", 15000, 14000, {{"2023-03-10"}},
         {{kEl, kNadie, {{q("GastosEscuelasRioja"), importe(1000)}, {q("CodigoMunicipioRioja"), importe(12)}}},
          {kElla, kNadie, {{q("GastosEscuelasRioja"), importe(1000)}, {q("CodigoMunicipioRioja"), importe(12)}}}},
         1588, "600.00", "300.00", "300.00", "La Rioja, guardería de pequeño municipio, p. 433, 1.000 + 1.000 (as before)"},
        // Cantabria, education (box 3460, p. 219: 15 % of the languages
        // taught to "sus hijos o descendientes", "La suma de las dos
        // deducciones anteriores no podrá ser superior a 200 euros por unidad
        // familiar", and "En el caso de tributación individual la deducción
        // se prorrateará por mitad a cada progenitor"): a son of 2014, the
        // languages of both spouses' rows worked out together, whoever paid,
        // and half of it within half of the unit's 200 in each own return.
        // 1000 on a row of each: jointly 300 within 200; each 1000 x 15 % =
        // 150 within 100 (as before). 2000 on a row of his and 500 on one of
        // hers: jointly 375 within 200; each 1250 x 15 % = 187.50 within 100
        // (was 160 and 40). A row of both, 2000, as before. One parent
        // paying the whole on a row of his: 1000 gives 150 jointly and 75
        // each (was 150 and 0); 2000, 300 within 200 jointly and 150 within
        // 100 each (was 200 and 0).
        {"CTIDOS", "06", 22000, 22000, {{"2014-03-10"}},
         {{kEl, kNadie, gasto("GastosIdiomasCantabria", 1000)}, {kElla, kNadie, gasto("GastosIdiomasCantabria", 1000)}},
         3460, "200.00", "100.00", "100.00", "Cantabria, idiomas, p. 219, 1.000 + 1.000 (as before)"},
        {"CTIDESIG", "06", 22000, 22000, {{"2014-03-10"}},
         {{kEl, kNadie, gasto("GastosIdiomasCantabria", 2000)}, {kElla, kNadie, gasto("GastosIdiomasCantabria", 500)}},
         3460, "200.00", "100.00", "100.00", "Cantabria, idiomas, p. 219, 2.000 + 500 (was 160 / 40)"},
        {"CTIAMB", "06", 22000, 22000, {{"2014-03-10"}}, {{kEl, kElla, gasto("GastosIdiomasCantabria", 2000)}}, 3460,
         "200.00", "100.00", "100.00", "Cantabria, idiomas, p. 219, fila de ambos (as before)"},
        {"CTISUYO", "06", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, gasto("GastosIdiomasCantabria", 1000)}}, 3460,
         "150.00", "75.00", "75.00", "Cantabria, idiomas, p. 219, él paga 1.000 (was 150 / 0)"},
        {"CTISUY2", "06", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, gasto("GastosIdiomasCantabria", 2000)}}, 3460,
         "200.00", "100.00", "100.00", "Cantabria, idiomas, p. 219, él paga 2.000 (was 200 / 0)"},
        // She lives in Madrid (her member row's community 12), without the
        // right: "Procederá el prorrateo de la deducción al progenitor con
        // derecho a su aplicación cuando el progenitor restante no tenga tal
        // derecho (por ejemplo, por haber residido en otra Comunidad
        // Autónoma)" (p. 219), his half, 1000 x 15 % = 150 within 100 (was
        // 200, the whole); the joint return is Cantabria's, the bases tied.
        {"CTIFUE", "06", 22000, 22000, {{"2014-03-10"}}, {{kEl, kNadie, gasto("GastosIdiomasCantabria", 2000)}}, 3460,
         "200.00", "100.00", "", "Cantabria, idiomas, p. 219, ella reside en Madrid (was 200 / 200)", "1980-03-01",
         "1982-05-01", "No", "C-Conjunta", ".", "12"},
    };
    calcularYComprobar(casos);
}

// Spouses who live together have one habitual dwelling, whose limit is one
// across both spouses' rows.
//
// Comunitat Valenciana, rent (box 1294, pp. 500-502): 20 % of the rent, at
// most 800, and "Cuando dos o más contribuyentes declarantes del IRPF tengan
// derecho a la aplicación de esta deducción por una misma vivienda, el límite
// se prorrateará entre ellos por partes iguales" (p. 502). Salaries of 22000
// give liquidable bases of 20000, within 27000 (36600 jointly, within
// 44000). Each pays 4800 on a row of his own: 960 each against 400 (was 800
// and 800); jointly 9600 at 20 % within 800. A row of both of 9600 gives
// the same, whatever taxation was chosen: beside the joint return chosen
// here the individual returns kept the whole 800 each.
//
// Región de Murcia, rent (box 3200, pp. 419-420): 10 % of the rent, "El
// importe máximo de deducción será de 300 euros anuales por contrato", for
// a tenant under 40, the general base less the minimums below 40000; "Cuando
// dos contribuyentes tengan derecho a la aplicación de la deducción, el
// importe total, sin exceder del límite establecido por contrato de
// arrendamiento (300 euros), se prorrateará por partes iguales". A couple of
// 34 and 33 earning 22000 each, 2400 paid from each one's account on a row
// of each: 480 in all within 300, 150 each (was 240 and 240); jointly 300.
TEST(DeduccionesDeUnHijoODeUnHogar, AlquilerDeLaViviendaDeAmbos) {
    const char* va = "ArrendamientoValencia";
    const char* mu = "ArrendamientoMurcia";
    const char* ri = "AlquilerRioja";
    auto dacion = [](double alquiler) {
        return prueba::Columnas{{q("AlquilerRestoMancha"), importe(alquiler)}, {q("TipoAlquilerMancha"), importe(1)}};
    };
    const Hogar casos[] = {
        {"VARDOS", "17", 22000, 22000, {}, {{kEl, kNadie, gasto(va, 4800)}, {kElla, kNadie, gasto(va, 4800)}}, 1294,
         "800.00", "400.00", "400.00", "Valencia, p. 502, 4.800 + 4.800 (was 800 / 800)"},
        {"VARAMB", "17", 22000, 22000, {}, {{kEl, kElla, gasto(va, 9600)}}, 1294, "800.00", "400.00", "400.00",
         "Valencia, p. 502, fila de ambos (was 800 / 800)"},
        {"VARSUYO", "17", 22000, 22000, {}, {{kEl, kNadie, gasto(va, 4800)}}, 1294, "800.00", "800.00", "",
         "Valencia, p. 502, él lo paga todo (as before)"},
        {"MURDOS", "13", 22000, 22000, {}, {{kEl, kNadie, gasto(mu, 2400)}, {kElla, kNadie, gasto(mu, 2400)}}, 3200,
         "300.00", "150.00", "150.00", "Murcia, p. 420, 2.400 + 2.400 (was 240 / 240)", "1990-03-01", "1991-05-01"},
        {"MURAMB", "13", 22000, 22000, {}, {{kEl, kElla, gasto(mu, 4800)}}, 3200, "300.00", "150.00", "150.00",
         "Murcia, p. 420, fila de ambos (as before)", "1990-03-01", "1991-05-01"},
        {"MURSUYO", "13", 22000, 22000, {}, {{kEl, kNadie, gasto(mu, 2400)}}, 3200, "240.00", "240.00", "",
         "Murcia, p. 420, él lo paga todo (as before)", "1990-03-01", "1991-05-01"},
        // Castilla-La Mancha, rent after a dación en pago (box 2932, pp.
        // 237-238: 15 %, at most 450, the bases less the descendants' minimum
        // within 12500 apart and 25000 jointly, "cuando dos o más
        // contribuyentes declarantes del IRPF tengan derecho a la aplicación
        // de esta deducción por una misma vivienda, el límite se prorrateará
        // entre ellos a partes iguales"): salaries of 12000, bases of 2698
        // (22000 jointly), filing apart (no joint return kept); 4000 paid on a
        // row of each, each 600 within 225 (was 450 and 450).
        {"LDADOS", "07", 12000, 12000, {}, {{kEl, kNadie, dacion(4000)}, {kElla, kNadie, dacion(4000)}}, 2932, "",
         "225.00", "225.00", "Castilla-La Mancha, p. 238, 4.000 + 4.000 (was 450 / 450)", "1980-03-01",
         "1982-05-01", "No", "I-Individual"},
        {"LDAAMB", "07", 12000, 12000, {}, {{kEl, kElla, dacion(8000)}}, 2932, "", "225.00", "225.00",
         "Castilla-La Mancha, p. 238, fila de ambos (as before)", "1980-03-01", "1982-05-01", "No", "I-Individual"},
        {"LDASUYO", "07", 12000, 12000, {}, {{kEl, kNadie, dacion(4000)}}, 2932, "", "450.00", "",
         "Castilla-La Mancha, p. 238, él lo paga todo (as before)", "1980-03-01", "1982-05-01", "No", "I-Individual"},
        // The same households with the joint return chosen: the same one
        // dwelling and one limit, so the individual returns computed beside
        // it share it as when the spouses file apart (was 450 in each, a
        // whole limit for each spouse); jointly 15 % of 3000, 450.
        {"LDADOSC", "07", 12000, 12000, {}, {{kEl, kNadie, dacion(4000)}, {kElla, kNadie, dacion(4000)}}, 2932,
         "450.00", "225.00", "225.00", "Castilla-La Mancha, p. 238, 4.000 + 4.000, conjunta elegida (was 450 / 450 / 450)"},
        {"LDAAMBC", "07", 12000, 12000, {}, {{kEl, kElla, dacion(8000)}}, 2932, "450.00", "225.00", "225.00",
         "Castilla-La Mancha, p. 238, fila de ambos, conjunta elegida (was 450 / 450 / 450)"},
        {"LDASUYOC", "07", 12000, 12000, {}, {{kEl, kNadie, dacion(4000)}}, 2932, "450.00", "450.00", "",
         "Castilla-La Mancha, p. 238, él lo paga todo, conjunta elegida (as before)"},
        // La Rioja, rent of the young (box 1868, pp. 448-449: 10 %, "300 euros
        // por contrato de arrendamiento, tanto en tributación individual como
        // en conjunta", and "Cuando dos contribuyentes tengan derecho ..., el
        // importe total, sin exceder del límite máximo establecido por
        // contrato ..., se prorrateará por partes iguales"): a couple of 34
        // and 33 earning 15000 and 14000 (general liquidable bases of 5957 and
        // 4698, within 18030; jointly 23600, within 30050), 2400 paid on a
        // row of each: 480 within 300, 150 each (was 240 and 240); jointly
        // 300 (was 480, a limit for each row).
        {"RALDOS", "16", 15000, 14000, {}, {{kEl, kNadie, gasto(ri, 2400)}, {kElla, kNadie, gasto(ri, 2400)}}, 1868,
         "300.00", "150.00", "150.00", "La Rioja, p. 449, 2.400 + 2.400 (was 480 / 240 / 240)", "1990-03-01",
         "1991-05-01"},
        {"RALAMB", "16", 15000, 14000, {}, {{kEl, kElla, gasto(ri, 4800)}}, 1868, "300.00", "150.00", "150.00",
         "La Rioja, p. 449, fila de ambos (as before)", "1990-03-01", "1991-05-01"},
        {"RALSUYO", "16", 15000, 14000, {}, {{kEl, kNadie, gasto(ri, 2400)}}, 1868, "240.00", "240.00", "",
         "La Rioja, p. 449, él lo paga todo (as before)", "1990-03-01", "1991-05-01"},
    };
    calcularYComprobar(casos);
}

// Principado de Asturias, rent of the habitual dwelling (box 439, pp.
// 86-87): 10 % of the rent, "con un máximo de 500 euros, tanto en
// tributación individual como en conjunta", the bases (general and savings)
// within 35000 apart and 45000 jointly, and "Cuando dos o más contribuyentes
// tengan derecho a la aplicación de esta deducción respecto de los mismos
// bienes para un mismo período impositivo, el importe máximo de la deducción
// se prorrateará entre ellos por partes iguales" (p. 87); the rent in a
// council at risk of depopulation (box 425, pp. 87-88) 30 % within 1500 and
// the same proration (p. 88). Spouses who live together have one habitual
// dwelling: each spouse's rows of its rent are rows of the same thing. A
// couple of 44 and 42 (the 30 % of the young is "de hasta 35 años", p. 87)
// earning 22000 each, bases of 20000, jointly 42000 (the 2000 of art.
// 19.2.f LIRPF "se aplican por unidad familiar en el supuesto de tributación
// conjunta", Parte 1, p. 254).
TEST(DeduccionesDeUnHijoODeUnHogar, AsturiasAlquilerDeLaViviendaDeAmbos) {
    const char* as = "AlquilerViviendaAsturias";
    const char* rural = "AlquilerViviendaRuralAsturias";
    const Hogar casos[] = {
        // 4800 on a row of each: each 480 against half of 500, 250 (was 480
        // and 480); jointly 960 within 500.
        {"ASRDOS", "03", 22000, 22000, {}, {{kEl, kNadie, gasto(as, 4800)}, {kElla, kNadie, gasto(as, 4800)}}, 439,
         "500.00", "250.00", "250.00", "Asturias, alquiler, p. 87, 4.800 + 4.800 (was 500 / 480 / 480)"},
        // A row of both of 9600: each half, 480 against 250 (as before).
        {"ASRAMB", "03", 22000, 22000, {}, {{kEl, kElla, gasto(as, 9600)}}, 439, "500.00", "250.00", "250.00",
         "Asturias, alquiler, p. 87, fila de ambos (as before)"},
        // He pays the whole on a row of his: the whole maximum (as before).
        {"ASRSUYO", "03", 22000, 22000, {}, {{kEl, kNadie, gasto(as, 4800)}}, 439, "480.00", "480.00", "",
         "Asturias, alquiler, p. 87, él lo paga todo (as before)"},
        // She earns 40000, a base of 38000 above 35000: she has no right, so
        // he keeps the whole maximum, 480 (as before); jointly 60000, above
        // 45000.
        {"ASRSIN", "03", 22000, 40000, {}, {{kEl, kNadie, gasto(as, 4800)}, {kElla, kNadie, gasto(as, 4800)}}, 439, "",
         "480.00", "", "Asturias, alquiler, p. 87, ella sin derecho (as before)"},
        // The same on a row of both of 9600: his half, 480, within his
        // whole maximum (was 250, half of it), for she has none.
        {"ASRSINA", "03", 22000, 40000, {}, {{kEl, kElla, gasto(as, 9600)}}, 439, "", "480.00", "",
         "Asturias, alquiler, p. 87, fila de ambos, ella sin derecho (was 250)"},
        // The rent in a council at risk, 4800 on a row of each: each 1440
        // against half of 1500, 750 (was 1440 and 1440); jointly 2880 within
        // 1500.
        {"ASRRUR", "03", 22000, 22000, {}, {{kEl, kNadie, gasto(rural, 4800)}, {kElla, kNadie, gasto(rural, 4800)}},
         425, "1500.00", "750.00", "750.00", "Asturias, alquiler en concejo en riesgo, p. 88, 4.800 + 4.800 (was 1500 / 1440 / 1440)"},
    };
    calcularYComprobar(casos);
}

// La Rioja, nursery in any municipality (box 1540, pp. 438-439): "El 20 por
// 100 de los gastos de escolarización no subvencionado por cada hijo de 0 a
// 3 años", "El límite máximo de la deducción es de 600 euros anuales, por
// cada hijo"; the taxpayer "conviva con el menor y tenga derecho al mínimo
// por descendientes", whoever paid; "En el caso de progenitores con derechos
// a deducción por el mismo descendiente y que presenten declaraciones
// individuales, el importe se prorrateará por partes iguales entre ambos"
// (p. 439). The child's amount is worked out over every row of that child
// in both spouses' returns, and each parent with the right takes half.
// Salaries of 15000 and 14000 give general liquidable bases of 5957 and
// 4698, within 18030 (jointly 23600, within 30050). A daughter of 2023.
TEST(DeduccionesDeUnHijoODeUnHogar, RiojaGuarderiaDelHijo) {
    const char* g = "GastosEscuelasRestoMunicipiosRioja";
    const Hijo hija{"2023-03-10"};
    const Hogar casos[] = {
        // 2000 on a row of his: 400 for the child, 200 each (was 300, his
        // half limit, and none); jointly 400.
        {"RNSUYO", "16", 15000, 14000, {hija}, {{kEl, kNadie, gasto(g, 2000)}}, 1540, "400.00", "200.00", "200.00",
         "La Rioja, guardería, p. 439, fila de él (was 400 / 300 / 0)"},
        // 3000 on a row of his and 1000 on a row of hers: 800 within the
        // child's 600, 300 each (was 300 and 200); jointly 600 (was 800, 600
        // and 200 a row).
        {"RNDOS", "16", 15000, 14000, {hija}, {{kEl, kNadie, gasto(g, 3000)}, {kElla, kNadie, gasto(g, 1000)}}, 1540,
         "600.00", "300.00", "300.00", "La Rioja, guardería, p. 439, 3.000 + 1.000 (was 800 / 300 / 200)"},
        // A row of both of 2000: 200 each (as before).
        {"RNAMB", "16", 15000, 14000, {hija}, {{kEl, kElla, gasto(g, 2000)}}, 1540, "400.00", "200.00", "200.00",
         "La Rioja, guardería, p. 439, fila de ambos (as before)"},
        // She earns 30000, a base above 18030: he alone has the right, 400
        // of his 2000 within the whole 600 (as before); jointly above 30050.
        {"RNSIN", "16", 15000, 30000, {hija}, {{kEl, kNadie, gasto(g, 2000)}}, 1540, "", "400.00", "",
         "La Rioja, guardería, p. 439, ella sin derecho (as before)"},
        // Her son of an earlier union (his member row gives only her the
        // minimum), 2000 paid on a row of his: she alone has the right, the
        // whole 400 (was none); his none; jointly 400.
        {"RNHSOLO", "16", 15000, 14000, {{"2023-03-10", kElla}}, {{kEl, kNadie, gasto(g, 2000)}}, 1540, "400.00", "",
         "400.00", "La Rioja, guardería, p. 439, hijo de ella en fila de él (was 400 / 0 / 0)"},
        // The nursery of a small municipality (box 1588, pp. 433-434: 30 %,
        // "El límite máximo de deducción aplicable es de 600 euros por
        // menor"), 2000 on a row of each: jointly 1200 within the child's 600
        // (was 1200, 600 a row); each 600 within half of it, 300 (as before).
        {"RGDOSJ", "16", 15000, 14000, {hija},
         {{kEl, kNadie, {{q("GastosEscuelasRioja"), importe(2000)}, {q("CodigoMunicipioRioja"), importe(12)}}},
          {kElla, kNadie, {{q("GastosEscuelasRioja"), importe(2000)}, {q("CodigoMunicipioRioja"), importe(12)}}}},
         1588, "600.00", "300.00", "300.00", "La Rioja, guardería de pequeño municipio, p. 433, 2.000 + 2.000 (was 1200 / 300 / 300)"},
    };
    calcularYComprobar(casos);
}

// Galicia, rent of the habitual dwelling (box 1505, pp. 344-345): 10 % of
// the rent, "Límite máximo de la deducción: 300 euros por contrato y año,
// tanto en tributación individual como en conjunta", for a tenant of 35 or
// less, the bases within 22000, and "Cuando dos contribuyentes tengan derecho
// a esta deducción, el importe total de la misma, sin exceder del límite
// establecido por contrato de arrendamiento, se prorrateará por partes
// iguales en la declaración de cada uno de ellos" (p. 345): the deduction of
// what both paid for their one dwelling, halved, not each one's payment
// against half the limit. A couple of 34 and 33 earning 12000 and 10000:
// bases of 2698 and 698 (art. 20 LIRPF, 7302), jointly 20000.
TEST(DeduccionesDeUnHijoODeUnHogar, GaliciaAlquilerDeLaViviendaDeAmbos) {
    const char* ga = "AlquilerViviendaGalicia";
    const char* el = "1990-03-01";
    const char* ella = "1991-05-01";
    const Hogar casos[] = {
        // 2000 on a row of his and 1000 on a row of hers: 300 in all within
        // 300, 150 each (was 150, 200 against 150, and 100); jointly 300.
        {"GARDES", "11", 12000, 10000, {}, {{kEl, kNadie, gasto(ga, 2000)}, {kElla, kNadie, gasto(ga, 1000)}}, 1505,
         "300.00", "150.00", "150.00", "Galicia, alquiler, p. 345, 2.000 + 1.000 (was 300 / 150 / 100)", el, ella},
        // 1000 and 500: 150 in all, 75 each (was 100 and 50); jointly 150.
        {"GARMEN", "11", 12000, 10000, {}, {{kEl, kNadie, gasto(ga, 1000)}, {kElla, kNadie, gasto(ga, 500)}}, 1505,
         "150.00", "75.00", "75.00", "Galicia, alquiler, p. 345, 1.000 + 500 (was 150 / 100 / 50)", el, ella},
        // A row of both of 3000: 150 each (as before).
        {"GARAMB", "11", 12000, 10000, {}, {{kEl, kElla, gasto(ga, 3000)}}, 1505, "300.00", "150.00", "150.00",
         "Galicia, alquiler, p. 345, fila de ambos (as before)", el, ella},
        // He pays the whole on a row of his: 200 (as before).
        {"GARSUYO", "11", 12000, 10000, {}, {{kEl, kNadie, gasto(ga, 2000)}}, 1505, "200.00", "200.00", "",
         "Galicia, alquiler, p. 345, él lo paga todo (as before)", el, ella},
        // She earns 30000, a base of 28000 above 22000: she has no right, his
        // 200 whole (as before); jointly above 22000.
        {"GARSIN", "11", 12000, 30000, {}, {{kEl, kNadie, gasto(ga, 2000)}, {kElla, kNadie, gasto(ga, 1000)}}, 1505, "",
         "200.00", "", "Galicia, alquiler, p. 345, ella sin derecho (as before)", el, ella},
    };
    calcularYComprobar(casos);
}

// Spouses married under the community of property («Régimen económico»
// «G-Gananciales») share a rent whose page gives it to both "aunque el
// contrato esté solo a nombre de uno de ellos", whoever of them pays it on
// his row: each own return takes half of the deduction of what both paid,
// within the contract's limit, when both have the right; a spouse with the
// right whose spouse has none takes the deduction of his own half, whoever
// holds the contract, within the whole limit. Separation of property keeps
// each one's rows his own, and the joint return is as before. A couple of
// 34 and 33.
//
// Galicia (box 1505, pp. 344-345): 10 %, at most 300 a contract, a tenant of
// 35 or less, the bases within 22000; "Tratándose de matrimonios en régimen
// de gananciales, la deducción corresponderá a los cónyuges por partes
// iguales, aunque el contrato esté solo a nombre de uno de ellos" (p. 345).
// Salaries of 12000 and 10000: bases of 2698 and 698, jointly 20000.
//
// Región de Murcia (box 3200, pp. 419-421): 10 %, at most 300 a contract, a
// tenant under 40; "En el supuesto de matrimonios en régimen de gananciales,
// la deducción corresponderá a los cónyuges por partes iguales, aunque el
// contrato de arrendamiento conste solo a nombre de uno de ellos", and "No
// se efectuará el prorrateo si uno de los arrendatarios no puede aplicar la
// deducción" (p. 421). Salaries of 22000, as in the households above.
//
// La Rioja, rent of the young (box 1868, pp. 448-450): 10 %, at most 300 a
// contract, a tenant under 36, general liquidable bases within 18030
// (jointly 30050); the same sentence of the community of property (p. 450).
// Salaries of 15000 and 14000: bases of 5957 and 4698, jointly 23600.
//
// Comunitat Valenciana (box 1294, pp. 500-502): 20 % of the rent, at most
// 800, the bases within 30000 (47000 jointly); "el límite se prorrateará
// entre ellos por partes iguales. Esto último será de aplicación, en
// particular, en el supuesto de cónyuges sujetos al régimen económico
// matrimonial de gananciales que hayan satisfecho las rentas con cargo a
// bienes comunes, con independencia de quien figure en el contrato de
// arrendamiento" (p. 502): each spouse pays half, within half the limit.
// Salaries of 22000, bases of 20000, within 27000, as in the households
// above; a wife earning 40000, a base of 38000, has no right, and the joint
// bases are above 47000 (62000 less the 2000 of art. 19.2.f LIRPF once and
// the 3400 of the joint return, 56600; Parte 1, p. 254).
//
// In each, a wife of 37 or more (born in 1984 in Galicia and in 1982 in
// Murcia, 40 and 42; in 1987 in La Rioja, 37) has no right: the husband
// takes the deduction of his half of the rent, within the whole limit
// (Galicia 10 % of 1000, 100; Murcia and La Rioja 10 % of 1200, 120;
// Valencia 20 % of 2400, 480, within 800), and the joint return its own,
// the age being asked of one spouse there (pp. 343, 419, 449). The same
// with the husband the one without the right, who holds the contract (he
// of 40 in Galicia, 45 in Murcia, 37 in La Rioja, she of 30; in Valencia he
// earns 40000, a base of 38000): her half, 100, 120, 120 and 480 (was
// none), for "no se toman en consideración a efectos del prorrateo ... las
// que tengan una base liquidable superior a la exigida" (p. 502).
TEST(DeduccionesDeUnHijoODeUnHogar, AlquilerDeGananciales) {
    const char* ga = "AlquilerViviendaGalicia";
    const char* mu = "ArrendamientoMurcia";
    const char* ri = "AlquilerRioja";
    const char* va = "ArrendamientoValencia";
    const char* g = "G-Gananciales";
    const char* sb = "S-Sep. Bienes";
    const char* el = "1990-03-01";
    const char* ella = "1991-05-01";
    auto suyo = [](const char* campo, double importe) { return std::vector<Fila>{{kEl, kNadie, gasto(campo, importe)}}; };
    const Hogar casos[] = {
        // Galicia: he pays 2000 on a row of his; jointly 200 within 300; each
        // half of it, 100 (was 200 / 0).
        {"GAGSUYO", "11", 12000, 10000, {}, suyo(ga, 2000), 1505, "200.00", "100.00", "100.00",
         "Galicia, alquiler, p. 345, gananciales, él lo paga todo (was 200 / 200 / 0)", el, ella, "No", "C-Conjunta", g},
        // Separation of property: his 200 whole (as before).
        {"GASSUYO", "11", 12000, 10000, {}, suyo(ga, 2000), 1505, "200.00", "200.00", "",
         "Galicia, alquiler, p. 345, separación de bienes (as before)", el, ella, "No", "C-Conjunta", sb},
        // A row of both of 3000 and rows of each of 2000 and 1000: 300 in
        // all, 150 each (as before).
        {"GAGAMB", "11", 12000, 10000, {}, {{kEl, kElla, gasto(ga, 3000)}}, 1505, "300.00", "150.00", "150.00",
         "Galicia, alquiler, p. 345, gananciales, fila de ambos (as before)", el, ella, "No", "C-Conjunta", g},
        {"GAGDOS", "11", 12000, 10000, {}, {{kEl, kNadie, gasto(ga, 2000)}, {kElla, kNadie, gasto(ga, 1000)}}, 1505,
         "300.00", "150.00", "150.00", "Galicia, alquiler, p. 345, gananciales, 2.000 + 1.000 (as before)", el, ella,
         "No", "C-Conjunta", g},
        // She is 40: no right; his 200 whole (as before).
        {"GAGSIN", "11", 12000, 10000, {}, suyo(ga, 2000), 1505, "200.00", "100.00", "",
         "Galicia, alquiler, pp. 343 and 345, gananciales, ella de 40 sin derecho (was 200)", el, "1984-05-01", "No",
         "C-Conjunta", g},
        {"GAGELLA", "11", 12000, 10000, {}, suyo(ga, 2000), 1505, "200.00", "", "100.00",
         "Galicia, alquiler, pp. 343 and 345, gananciales, él de 40 sin derecho (was 0 hers)", "1984-03-01",
         "1994-05-01", "No", "C-Conjunta", g},
        // Murcia: he pays 2400 on a row of his; jointly 240 within 300; each
        // half of it, 120 (was 240 / 0).
        {"MUGSUYO", "13", 22000, 22000, {}, suyo(mu, 2400), 3200, "240.00", "120.00", "120.00",
         "Murcia, p. 421, gananciales, él lo paga todo (was 240 / 240 / 0)", el, ella, "No", "C-Conjunta", g},
        {"MUSSUYO", "13", 22000, 22000, {}, suyo(mu, 2400), 3200, "240.00", "240.00", "",
         "Murcia, p. 421, separación de bienes (as before)", el, ella, "No", "C-Conjunta", sb},
        {"MUGAMB", "13", 22000, 22000, {}, {{kEl, kElla, gasto(mu, 4800)}}, 3200, "300.00", "150.00", "150.00",
         "Murcia, p. 421, gananciales, fila de ambos (as before)", el, ella, "No", "C-Conjunta", g},
        {"MUGSIN", "13", 22000, 22000, {}, suyo(mu, 2400), 3200, "240.00", "120.00", "",
         "Murcia, p. 421, gananciales, ella de 42 sin derecho (was 240)", el, "1982-05-01", "No", "C-Conjunta", g},
        {"MUGELLA", "13", 22000, 22000, {}, suyo(mu, 2400), 3200, "240.00", "", "120.00",
         "Murcia, p. 421, gananciales, él de 45 sin derecho (was 0 hers)", "1979-03-01", "1994-05-01", "No",
         "C-Conjunta", g},
        // La Rioja: he pays 2400 on a row of his; jointly 240 within 300;
        // each half of it, 120 (was 240 / 0).
        {"RAGSUYO", "16", 15000, 14000, {}, suyo(ri, 2400), 1868, "240.00", "120.00", "120.00",
         "La Rioja, alquiler, p. 450, gananciales, él lo paga todo (was 240 / 240 / 0)", el, ella, "No", "C-Conjunta",
         g},
        // Her return names his row's landlord with her half of what was paid,
        // 1200 in box 1128 (was nothing), and his keeps the other half, 1200
        // (was 2400): the two name the 2400 paid once; the joint return,
        // which adds the spouses' own lines in La Rioja, counts it once. The
        // rent on her row alone gives the same halves the other way.
        {"RAGARR", "16", 15000, 14000, {}, suyo(ri, 2400), 1128, "2400.00", "1200.00", "1200.00",
         "La Rioja, alquiler, p. 450, gananciales, arrendador de su fila (was 2.400 / 2.400 / 0, then 2.400 / 2.400 / "
         "1.200)",
         el, ella, "No", "C-Conjunta", g},
        {"RAGARE", "16", 15000, 14000, {}, {{kElla, kNadie, gasto(ri, 2400)}}, 1128, "2400.00", "1200.00",
         "1200.00", "La Rioja, alquiler, p. 450, gananciales, arrendador de la fila de ella", el, ella, "No",
         "C-Conjunta", g},
        {"RASSUYO", "16", 15000, 14000, {}, suyo(ri, 2400), 1868, "240.00", "240.00", "",
         "La Rioja, alquiler, p. 450, separación de bienes (as before)", el, ella, "No", "C-Conjunta", sb},
        {"RAGAMB", "16", 15000, 14000, {}, {{kEl, kElla, gasto(ri, 4800)}}, 1868, "300.00", "150.00", "150.00",
         "La Rioja, alquiler, p. 450, gananciales, fila de ambos (as before)", el, ella, "No", "C-Conjunta", g},
        {"RAGSIN", "16", 15000, 14000, {}, suyo(ri, 2400), 1868, "240.00", "120.00", "",
         "La Rioja, alquiler, pp. 449-450, gananciales, ella de 37 sin derecho (was 240)", el, "1987-05-01", "No",
         "C-Conjunta", g},
        {"RAGELLA", "16", 15000, 14000, {}, suyo(ri, 2400), 1868, "240.00", "", "120.00",
         "La Rioja, alquiler, pp. 449-450, gananciales, él de 37 sin derecho (was 0 hers)", "1987-03-01",
         "1994-05-01", "No", "C-Conjunta", g},
        // Valencia: he pays 4800 on a row of his; jointly 960 within 800;
        // each 20 % of 2400, 480, within 400 (was 800 / 0); 3000: jointly
        // 600, each 20 % of 1500, 300 (was 600 / 0).
        {"VAGSUYO", "17", 22000, 22000, {}, suyo(va, 4800), 1294, "800.00", "400.00", "400.00",
         "Valencia, p. 502, gananciales, él lo paga todo (was 800 / 800 / 0)", "1980-03-01", "1982-05-01", "No",
         "C-Conjunta", g},
        {"VAGMEN", "17", 22000, 22000, {}, suyo(va, 3000), 1294, "600.00", "300.00", "300.00",
         "Valencia, p. 502, gananciales, él paga 3.000 (was 600 / 600 / 0)", "1980-03-01", "1982-05-01", "No",
         "C-Conjunta", g},
        {"VASSUYO", "17", 22000, 22000, {}, suyo(va, 4800), 1294, "800.00", "800.00", "",
         "Valencia, p. 502, separación de bienes (as before)", "1980-03-01", "1982-05-01", "No", "C-Conjunta", sb},
        {"VAGAMB", "17", 22000, 22000, {}, {{kEl, kElla, gasto(va, 9600)}}, 1294, "800.00", "400.00", "400.00",
         "Valencia, p. 502, gananciales, fila de ambos (as before)", "1980-03-01", "1982-05-01", "No", "C-Conjunta",
         g},
        {"VAGSIN", "17", 22000, 40000, {}, suyo(va, 4800), 1294, "", "480.00", "",
         "Valencia, p. 502, gananciales, ella sin derecho por su base (was 800)", "1980-03-01", "1982-05-01", "No",
         "C-Conjunta", g},
        {"VAGELLA", "17", 40000, 18000, {}, suyo(va, 4800), 1294, "", "", "480.00",
         "Valencia, p. 502, gananciales, él sin derecho por su base (was 0 hers)", "1984-03-01", "1984-05-01", "No",
         "C-Conjunta", g},
    };
    calcularYComprobar(casos);
}

// Comunitat Valenciana's rent of spouses married under the community of
// property (box 1294, pp. 500-502) halves the dwelling's limit once,
// whatever rows hold the rent, over the lease's days: 20 % of each spouse's
// half of what both paid, "con el límite de 800 euros" (25 % and 950 for a
// tenant of 35 or less), "El importe máximo de deducción se prorrateará por
// el número de días en que permanezca vigente el arrendamiento" (p. 500),
// and "el límite se prorrateará entre ellos por partes iguales ... en
// particular, en el supuesto de cónyuges sujetos al régimen económico
// matrimonial de gananciales" (p. 502): a row of both halves it once, not
// once for the row and again for the community of property. The couples
// file apart («I-Individual»), so no joint return is kept. Salaries of
// 20000 and 18000 give liquidable bases of 18000 and 10707 (art. 20 LIRPF:
// 7302 - 1.75 x (16000 - 14852) = 5293); of 12000 and 10000, 2698 and 698;
// all within 27000.
TEST(DeduccionesDeUnHijoODeUnHogar, ValenciaAlquilerDeGananciales) {
    const char* va = "ArrendamientoValencia";
    const char* g = "G-Gananciales";
    const char* i = "I-Individual";
    auto dias = [&](double importe, int d) {
        return prueba::Columnas{{q(va), prueba::importe(importe)}, {q("DiasArrendamientoValencia"), prueba::importe(d)}};
    };
    const Hogar casos[] = {
        // A couple of 40, 4800 on a row of both: each 20 % of 2400, 480,
        // within half of 800, 400 (was 200 / 200, half of half).
        {"VGAMBI", "17", 20000, 18000, {}, {{kEl, kElla, gasto(va, 4800)}}, 1294, "", "400.00", "400.00",
         "p. 502, fila de ambos, 4.800 (was 200 / 200)", "1984-03-01", "1984-05-01", "No", i, g},
        // The same with the joint return chosen: jointly 960 within 800; each
        // 400 (as before).
        {"VGAMBC", "17", 20000, 18000, {}, {{kEl, kElla, gasto(va, 4800)}}, 1294, "800.00", "400.00", "400.00",
         "p. 502, fila de ambos, conjunta elegida (as before)", "1984-03-01", "1984-05-01", "No", "C-Conjunta", g},
        // Both of 30, 4000 on a row of both: each 25 % of 2000, 500, within
        // half of 950, 475 (was 237.50).
        {"VGAMB30", "17", 20000, 18000, {}, {{kEl, kElla, gasto(va, 4000)}}, 1294, "", "475.00", "475.00",
         "pp. 500 and 502, fila de ambos, 30 años (was 237.50 / 237.50)", "1994-03-01", "1994-05-01", "No", i, g},
        // A lease of 183 days on a row of both, 4800: 800 x 183 / 366 = 400,
        // half each, 200, against 480 (was 100 / 100).
        {"VGDIAS", "17", 20000, 18000, {}, {{kEl, kElla, dias(4800, 183)}}, 1294, "", "200.00", "200.00",
         "pp. 500 and 502, fila de ambos de 183 días (was 100 / 100)", "1984-03-01", "1984-05-01", "No", i, g},
        // The same lease of 3000 on a row of his: each 20 % of 1500, 300,
        // within 200; her return without the row reads its days too (was
        // 200 / 300, 500 where the flat's limit is 400).
        {"VGDIASU", "17", 20000, 18000, {}, {{kEl, kNadie, dias(3000, 183)}}, 1294, "", "200.00", "200.00",
         "pp. 500 and 502, fila de él de 183 días (was 200 / 300)", "1984-03-01", "1984-05-01", "No", i, g},
        // A young couple of 34 and 33 (25 %, 950), 2400 on two rows of his
        // of 1200: each 25 % of 1200, 300, within 475 (was 600 / 150).
        {"VGDOS", "17", 12000, 10000, {}, {{kEl, kNadie, gasto(va, 1200)}, {kEl, kNadie, gasto(va, 1200)}}, 1294, "",
         "300.00", "300.00", "pp. 500 and 502, dos filas de él (was 600 / 150)", "1990-03-01", "1991-05-01", "No", i,
         g},
        // A row of both and one of his, 1200 each: the same 300 / 300 (was
        // 450 / 237.50).
        {"VGAMBSU", "17", 12000, 10000, {}, {{kEl, kElla, gasto(va, 1200)}, {kEl, kNadie, gasto(va, 1200)}}, 1294, "",
         "300.00", "300.00", "pp. 500 and 502, fila de ambos y fila de él (was 450 / 237.50)", "1990-03-01",
         "1991-05-01", "No", i, g},
    };
    calcularYComprobar(casos);
}

// A child of one spouse alone gives the other nothing: her son from an
// earlier union lives with the couple, and his member row gives only her
// the minimum («Perceptor» «C-Cónyuge»); what is paid for him goes on a row
// of both, from the common account.
TEST(DeduccionesDeUnHijoODeUnHogar, HijoDeUnSoloConyuge) {
    const char* ga = "CuidadoHijosMenoresGalicia";
    const Hogar casos[] = {
        // Madrid, education (p. 381: the expenses "por los hijos o
        // descendientes por los que tengan derecho al mínimo por
        // descendientes", and only "los padres o ascendientes que convivan
        // con sus hijos" have the right): 6000 of schooling, 900 within
        // 927.90, all hers (was 450 and 450); jointly 900.
        {"MHSOLO", "12", 30000, 30000, {{"2016-09-01", kElla}}, {{kEl, kElla, educacion(6000, 1)}}, 1242, "900.00", "",
         "900.00", "Madrid, p. 381 (was 900 / 450 / 450)"},
        // Extremadura, child care (box 1798, pp. 311-313: 10 % "Que se tenga
        // derecho a aplicar el mínimo por descendientes ... por cada uno de
        // los hijos"; what a couple in the community of goods pays "se
        // distribuirá entre los cónyuges por partes iguales"): 3000 for her
        // son of 2020; her half, 150; his none (was 150); jointly 300 within
        // 400. Salaries of 22000, bases of 20000 within 28000 (40000 jointly,
        // within 45000).
        {"XHSOLO", "10", 22000, 22000, {{"2020-03-01", kElla}}, {{kEl, kElla, gasto("CuidadoHjjosMenoresExtremadura", 3000)}},
         1798, "300.00", "", "150.00", "Extremadura, p. 312 (was 300 / 150 / 150)"},
        // Comunitat Valenciana, nursery (p. 481): 3000 for her son of 2023;
        // her half, 1500 at 15 % = 225, within the whole 297, for he has no
        // right to share it (was 148.50); his none (was 148.50); jointly 450
        // within 297.
        {"VHSOLO", "17", 22000, 22000, {{"2023-06-01", kElla}}, {{kEl, kElla, gasto("GuarderiaValencia", 3000)}}, 1608,
         "297.00", "", "225.00", "Valencia, p. 481 (was 297 / 148.50 / 148.50)"},
        // Galicia, child care (p. 341: parents who "tengan que dejar a sus
        // hijos menores"): 3000 for her son of 2023, 900 within her whole 400
        // (was 200); jointly 400.
        {"GHSOLO", "11", 18000, 18000, {{"2023-06-01", kElla}}, {{kEl, kElla, gasto(ga, 3000)}}, 1146, "400.00", "",
         "400.00", "Galicia, p. 341 (was 400 / 0 / 200)"},
        // La Rioja, nursery in a small municipality (p. 433: "si solo uno de
        // los padres tuviera derecho al mínimo por descendientes este aplicará
        // la deducción por la totalidad de las cantidades satisfechas con el
        // límite máximo de 600 euros"): 2000 for her son of 2023, 30 % = 600
        // all hers, on a row of both and on a row of hers alone (was 300, the
        // half limit of a married taxpayer); his none. Salaries of 15000 and 14000 give
        // general liquidable bases of 5957 and 4698, within 18030 (jointly
        // 27000 - 3400, within 30050).
        {"RHAMB", "16", 15000, 14000, {{"2023-03-10", kElla}},
         {{kEl, kElla, {{q("GastosEscuelasRioja"), importe(2000)}, {q("CodigoMunicipioRioja"), importe(12)}}}}, 1588,
         "600.00", "", "600.00", "La Rioja, p. 433, fila de ambos (was 600 / 0 / 300)"},
        // Región de Murcia, school books (box 1605, pp. 413-414: 120 "por cada
        // descendiente", "solo se tendrán en cuenta aquellos descendientes que
        // den derecho a la aplicación del mínimo por descendientes"): her son
        // of 2015 on a row of both, 120 hers (was 60), his none (was 60);
        // bases of 5957 and 4698 within 20000.
        {"MLSOLO", "13", 15000, 14000, {{"2015-03-10", kElla}}, {{kEl, kElla, gasto("GastoLibrosMurcia", 200)}}, 1605,
         "120.00", "", "120.00", "Murcia, p. 414 (was 120 / 60 / 60)"},
        // Comunitat Valenciana, school material (box 734, pp. 521-522: 110 a
        // child "Que los hijos o acogidos den derecho a la aplicación del
        // correspondiente mínimo por descendientes", a parent unemployed the
        // whole year): her son of 2014 on a row of both, 110 hers (was 55),
        // his none (was 55).
        {"VMSOLO", "17", 22000, 22000, {{"2014-03-10", kElla}},
         {{kEl, kElla,
           {{q("HijosMaterialEscolarValencia"), importe(1)}, {q("DiasParoMaterialEscolarValencia"), importe(366)}}}},
         734, "110.00", "", "110.00", "Valencia, p. 521 (was 110 / 55 / 55)"},
        {"RHSUYA", "16", 15000, 14000, {{"2023-03-10", kElla}},
         {{kElla, kNadie, {{q("GastosEscuelasRioja"), importe(2000)}, {q("CodigoMunicipioRioja"), importe(12)}}}}, 1588,
         "600.00", "", "600.00", "La Rioja, p. 433, fila de ella (was 600 / 0 / 300)"},
    };
    calcularYComprobar(casos);
}

// The same question of the per-child expenses of seven more communities:
// her son of an earlier union on a row of both («Perceptor» «C-Cónyuge» on
// his member row), filing apart, and beside each the same row for a son of
// both, whose halves stay. Salaries of 22000 give bases of 20000 each, 40000
// jointly; of 12000, 10000 net less the 7302 of art. 20 LIRPF, 2698 each,
// and jointly 22000, the 2000 of art. 19.2.f "por unidad familiar" (Parte
// 1, p. 254) and no reduction of art. 20 for the unit's 22000 of net yields
// (p. 258).
TEST(DeduccionesDeUnHijoODeUnHogar, GastosDelHijoDeUnSoloConyuge) {
    const prueba::Columnas idiomasBaleares = {{q("IdiomasBaleares"), importe(1000)},
                                              {q("NumeroHijosIdiomasBaleares"), importe(1)}};
    const prueba::Columnas estudiosBaleares = {{q("NumeroHijosEstudiosBaleares"), importe(1)}};
    const prueba::Columnas idiomasMancha = {{q("IdiomasMancha"), importe(400)}, {q("NumeroHijosIdiomasMancha"), importe(1)}};
    const prueba::Columnas librosAragon = {{q("LibrosTextoAragon"), importe(80)},
                                           {q("NumeroHijosLibrosAragon"), importe(1)}};
    const prueba::Columnas guarderiaLeon = {{q("CuidadoHijosLeon"), importe(2000)},
                                            {q("EmpleadaHogarLeon"), q("No")},
                                            {q("Nif"), q("71111111K")}};
    const Hogar casos[] = {
        // Illes Balears, languages (box 764, pp. 128-129: 15 %, "110 euros
        // por hijo", "Únicamente ... los gastos originados por los hijos que,
        // a su vez, den derecho al mínimo por descendientes", and "si el hijo
        // solo convive con uno de los padres ... la deducción solo puede ser
        // aplicada por él y por el importe total de las cantidades
        // satisfechas, incluso cuando la totalidad o parte de ellas hayan sido
        // abonadas por el otro progenitor"): 1000 for her son of 2014, 150
        // within her whole 110 (was 500 within 55: 55); his none, as before
        // (no descendant gives him the minimum); jointly 110 (bases below
        // 33000 and 52800).
        {"BIHSOLO", "04", 22000, 22000, {{"2014-03-10", kElla}}, {{kEl, kElla, idiomasBaleares}}, 764, "110.00", "",
         "110.00", "Illes Balears, idiomas, p. 128 (was 110 / 0 / 55)"},
        {"BIAMB", "04", 22000, 22000, {{"2014-03-10"}}, {{kEl, kElla, idiomasBaleares}}, 764, "110.00", "55.00",
         "55.00", "Illes Balears, idiomas, hijo de ambos, p. 128: 500 within 55 each (as before)"},
        // Illes Balears, studies away from the island (boxes 1582 and 2524,
        // p. 131: 1800 a descendant, "Solo dan derecho a la deducción los
        // descendientes que, a su vez, den derecho al mínimo por
        // descendientes", prorated "siempre que haya dos ascendientes (o más)
        // con derecho a aplicar el mínimo por descendientes por él"): her son
        // of 2005 counts whole in hers, 1 (was 0.5), none in his (was 0.5).
        {"BEHSOLO", "04", 22000, 22000, {{"2005-03-10", kElla}}, {{kEl, kElla, estudiosBaleares}}, 2524, "1.00", "",
         "1.00", "Illes Balears, estudios fuera de la isla, p. 131 (was 1 / 0.50 / 0.50)"},
        {"BEAMB", "04", 22000, 22000, {{"2005-03-10"}}, {{kEl, kElla, estudiosBaleares}}, 2524, "1.00", "0.50", "0.50",
         "Illes Balears, estudios fuera de la isla, hijo de ambos, p. 131 (as before)"},
        // Canarias, studies below higher education (box 1574, pp. 168-169:
        // 100 % within 133 for the first descendant, the expenses "originados
        // por los descendientes ... que den lugar a la aplicación del mínimo",
        // the deduction and its limit prorated "Cuando dos o más
        // contribuyentes tengan derecho", and in a marriage of community of
        // goods "las cantidades satisfechas se atribuirán a ambos cónyuges por
        // partes iguales"): 200 for her son of 2014, her half 100 within her
        // whole 133 (was 100 within 66.50); his none, as before (no
        // descendant gives him the minimum); jointly 133 (bases below 45500
        // and 60500).
        {"CNHSOLO", "05", 22000, 22000, {{"2014-03-10", kElla}},
         {{kEl, kElla, gasto("GastosEducacionInfantilCanarias", 200)}}, 1574, "133.00", "", "100.00",
         "Canarias, estudios no superiores, p. 169 (was 133 / 0 / 66.50)"},
        {"CNAMB", "05", 22000, 22000, {{"2014-03-10"}}, {{kEl, kElla, gasto("GastosEducacionInfantilCanarias", 200)}},
         1574, "133.00", "66.50", "66.50", "Canarias, estudios no superiores, hijo de ambos, p. 169 (as before)"},
        // Canarias, higher education away from the island (boxes 1173 and
        // 2555, pp. 165-167: "Por cada descendiente", prorated "Cuando dos o
        // más contribuyentes tengan derecho"): her son of 2005 counts whole in
        // hers, 1 (was 0.5), none in his (was 0.5, and 1173 some of his
        // quota).
        {"CFHSOLO", "05", 22000, 22000, {{"2005-03-10", kElla}}, {{kEl, kElla, gasto("EstudiosFueraCanarias", 1)}},
         2555, "1.00", "", "1.00", "Canarias, estudios superiores fuera de la isla, p. 167 (was 1 / 0.50 / 0.50)"},
        {"CFAMB", "05", 22000, 22000, {{"2005-03-10"}}, {{kEl, kElla, gasto("EstudiosFueraCanarias", 1)}}, 2555, "1.00",
         "0.50", "0.50", "Canarias, estudios superiores, hijo de ambos, p. 167 (as before)"},
        // Cantabria, education (box 3460, p. 218: 15 % of languages taught to
        // "sus hijos o descendientes", at most 200 a family unit, "En el caso
        // de tributación individual la deducción se prorrateará por mitad a
        // cada progenitor"): 1000 for her son of 2014 give 150 all hers,
        // within 200 (was 75), none his (was 75); jointly 150.
        {"CTHSOLO", "06", 22000, 22000, {{"2014-03-10", kElla}}, {{kEl, kElla, gasto("GastosIdiomasCantabria", 1000)}},
         3460, "150.00", "", "150.00", "Cantabria, idiomas, p. 218 (was 150 / 75 / 75)"},
        {"CTAMB", "06", 22000, 22000, {{"2014-03-10"}}, {{kEl, kElla, gasto("GastosIdiomasCantabria", 1000)}}, 3460,
         "150.00", "75.00", "75.00", "Cantabria, idiomas, hijo de ambos, p. 218 (as before)"},
        // Castilla-La Mancha, education (box 750, pp. 225-227: 15 % of
        // languages, "solo tendrán derecho a practicar la deducción los padres
        // o ascendientes respecto de aquellos hijos ... que den derecho a la
        // reducción prevista, en concepto de mínimo por descendientes", "se
        // tendrán en cuenta las normas para la aplicación del mínimo"): 400
        // for her son of 2014 give 60 all hers, whose minimum he gives whole
        // (was 30), none his (was 30); the bases less the minimum within 6500
        // apart, 100 a child, and 22000 - 2400 = 19600 jointly, 100.
        {"LHSOLO", "07", 12000, 12000, {{"2014-03-10", kElla}}, {{kEl, kElla, idiomasMancha}}, 750, "60.00", "", "60.00",
         "Castilla-La Mancha, idiomas, p. 227 (was 60 / 30 / 30)"},
        {"LAMB", "07", 12000, 12000, {{"2014-03-10"}}, {{kEl, kElla, idiomasMancha}}, 750, "60.00", "30.00", "30.00",
         "Castilla-La Mancha, idiomas, hijo de ambos, p. 227 (as before)"},
        // Aragón, textbooks (box 1780, pp. 64-66: 100 % "por el
        // contribuyente", within 50 a descendant apart with bases within
        // 6500, and 37.50 jointly with bases between 20000.01 and 25000,
        // "solo se tendrán en cuenta aquellos descendientes que den derecho a
        // la apilcación del mínimo"): 80 for her son of 2014, her 40 as
        // before, his none (was 40); jointly 37.50.
        {"AHSOLO", "02", 12000, 12000, {{"2014-03-10", kElla}}, {{kEl, kElla, librosAragon}}, 1780, "37.50", "", "40.00",
         "Aragón, libros de texto, p. 66 (was 37.50 / 40 / 40)"},
        {"AAMB", "02", 12000, 12000, {{"2014-03-10"}}, {{kEl, kElla, librosAragon}}, 1780, "37.50", "40.00", "40.00",
         "Aragón, libros de texto, hijo de ambos, p. 66 (as before)"},
        // Castilla y León, nursery (box 1500, pp. 268-269: of "los hijos a
        // los que sea de aplicación el mínimo por descendientes" under four,
        // 100 % within 1320, in community of goods "cada uno de ellos
        // aplicará la deducción por las cantidades que le correspondan"): his
        // son and hers, both of 2022; 2000 for hers, named by NIF, on a row
        // of both give her 1000 as before and him none (was 1000); jointly
        // 1320.
        {"LEHSOLO", "08", 22000, 22000, {{"2022-03-10", kEl}, {"2022-06-10", kElla, "71111111K"}},
         {{kEl, kElla, guarderiaLeon}}, 1500, "1320.00", "", "1000.00",
         "Castilla y León, guardería, p. 269 (was 1320 / 1000 / 1000)"},
        // Madrid, domestic employee (box 1081, pp. 382-384: 25 % of the
        // contributions, at most 463.95, for "al menos, un hijo menor de 3
        // años por el que se aplique el mínimo por descendientes"): 2000 on a
        // row of both for her son of 2022, her 1000 give 250 as before, his
        // none (was 250); jointly 463.95. Salaries of 15000 and 14000.
        {"MCHSOLO", "12", 15000, 14000, {{"2022-06-01", kElla}}, {{kEl, kElla, gasto("CuidadoHijosMenoresMadrid", 2000)}},
         1081, "463.95", "", "250.00", "Madrid, empleada de hogar, p. 382 (was 463.95 / 250 / 250)"},
        {"MCAMB", "12", 15000, 14000, {{"2022-06-01"}}, {{kEl, kElla, gasto("CuidadoHijosMenoresMadrid", 2000)}}, 1081,
         "463.95", "250.00", "250.00", "Madrid, empleada de hogar, hijo de ambos, p. 382 (as before)"},
    };
    calcularYComprobar(casos);
}

// The same son of hers, what is paid for him on a row of his husband's
// alone: where the page shares a child's deduction between the parents
// whoever paid, the one parent with the right takes it whole, his row's
// expenses too; the husband, to whom the son gives no minimum, none. Salaries
// as above.
// - Madrid, education (pp. 381-382: "Los gastos educativos que dan derecho
//   a esta deducción son los originados ... por los hijos o descendientes
//   por los que tengan derecho al mínimo", "solo tendrán derecho a
//   practicar la deducción los padres o ascendientes que convivan con sus
//   hijos"): 10000 of schooling, 15 % is 1500, within 927.90, hers (was
//   none); jointly 927.90. Salaries of 30000.
// - Cantabria, languages (box 3460, pp. 218-219: 15 %, at most 200 a family
//   unit): 1000 give 150, hers (was none); jointly 150.
// - Illes Balears, languages (box 764, pp. 128-130: "la deducción solo
//   puede ser aplicada por él y por el importe total de las cantidades
//   satisfechas, incluso cuando la totalidad o parte de ellas hayan sido
//   abonadas por el otro progenitor"): 1000 give 150, within 110, hers (was
//   none); jointly 110.
TEST(DeduccionesDeUnHijoODeUnHogar, GastosDelHijoDeUnSoloConyugeEnLaFilaDelOtro) {
    const Hijo suyo{"2014-03-10", kElla};
    const Hogar casos[] = {
        {"MHFILA", "12", 30000, 30000, {{"2016-09-01", kElla}}, {{kEl, kNadie, educacion(10000, 1)}}, 1242, "927.90",
         "", "927.90", "Madrid, educación, pp. 381-382 (was 927.90 / 0 / 0)"},
        {"CTHFILA", "06", 22000, 22000, {suyo}, {{kEl, kNadie, gasto("GastosIdiomasCantabria", 1000)}}, 3460, "150.00",
         "", "150.00", "Cantabria, idiomas, pp. 218-219 (was 150 / 0 / 0)"},
        {"BIHFILA", "04", 22000, 22000, {suyo},
         {{kEl, kNadie, {{q("IdiomasBaleares"), importe(1000)}, {q("NumeroHijosIdiomasBaleares"), importe(1)}}}}, 764,
         "110.00", "", "110.00", "Illes Balears, idiomas, pp. 128-130 (was 110 / 0 / 0)"},
    };
    calcularYComprobar(casos);
}

// Madrid, interest of young buyers of their dwelling (box 2852, pp.
// 384-385): 25 % of the interest, at most 1.031, "la deducción resultará
// aplicable por los intereses satisfechos hasta el mes anterior a aquel en
// el que el contribuyente cumpla los 30 años de edad", and "En caso de que
// sólo uno de los propietarios cumpla dicha circunstancia de edad ... será
// este contribuyente el único que pueda aplicar la deducción ... por las
// cantidades que haya satisfecho correspondientes a su cuota de
// titularidad". 1200 of interest in the year, 100 a month. Salaries of 22000.
TEST(DeduccionesDeUnHijoODeUnHogar, MadridInteresesDeJovenesPorLosMeses) {
    const prueba::Columnas intereses = {{q("InteresesAdqJovenesMadrid"), importe(1200)}};
    const Hogar casos[] = {
        // He turns 30 on 1 July: January to June, 600, 150 (was 300), on a
        // row of his; she is 34.
        {"MJJUL", "12", 22000, 22000, {}, {{kEl, kNadie, intereses}}, 3004, "150.00", "150.00", "",
         "p. 385, cumple 30 el 1 de julio (was 300 / 300)", "1994-07-01", "1990-05-01"},
        // He turns 30 on 15 January: no month before, none (was 300).
        {"MJENE", "12", 22000, 22000, {}, {{kEl, kNadie, intereses}}, 3004, "", "", "",
         "p. 385, cumple 30 el 15 de enero (was 300 / 300)", "1994-01-15", "1990-05-01"},
        // A row of both, she is 29 the whole year: his half, 600, for six
        // months, 300, 75 (was 150); hers 600, 150 (as before); jointly 900,
        // 225 (was 300).
        {"MJAMB", "12", 22000, 22000, {}, {{kEl, kElla, intereses}}, 3004, "225.00", "75.00", "150.00",
         "p. 385, fila de ambos, él cumple 30 el 1 de julio (was 300 / 150 / 150)", "1994-07-01", "1995-05-01"},
    };
    calcularYComprobar(casos);
}

// Extremadura, child care (box 1798, p. 313): the manual's own example. A
// married couple with a son of his alone («Perceptor» «D-Declarante»), for
// whom he has the whole minimum, and one of both; he paid 1600 for his son,
// and 3600 went for the son of both from both. "el límite de 400 euros se
// aplica a la suma de la deducción aplicable por todos los miembros de la
// familia, prorrateándose su importe en función de las cantidades
// satisfechas por cada uno de los progenitores": he 160 + 180 = 340, she 180,
// 520 in all; he 400 x 340 / 520 = 261.54, she 400 x 180 / 520 = 138.46;
// jointly 520 within 400.
TEST(DeduccionesDeUnHijoODeUnHogar, ExtremaduraCuidadoDeHijosEjemploDelManual) {
    const char* x = "CuidadoHjjosMenoresExtremadura";
    const Hogar casos[] = {
        {"XEJEMP", "10", 22000, 22000, {{"2016-03-01", kEl}, {"2018-03-01"}},
         {{kEl, kNadie, gasto(x, 1600)}, {kEl, kElla, gasto(x, 3600)}}, 1798, "400.00", "261.54", "138.46",
         "p. 313, ejemplo (as before)"},
    };
    calcularYComprobar(casos);
}
