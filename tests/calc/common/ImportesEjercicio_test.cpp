// The year's named amounts against the legal texts that set them for 2024.
// References are to Ley 35/2006 (the income-tax law) unless another text is
// named.
#include "calc/common/ImportesEjercicio.h"

#include <gtest/gtest.h>

using namespace vex;
using namespace vex::calc;

TEST(ImportesEjercicio, FiguraLegalDe2024) {
    const ImportesEjercicio i = ImportesDelEjercicio();
    struct Caso {
        double valor;
        double legal;
        const char* fuente;
    } casos[] = {
        {i.minimos.estatal.personal.d(), 5550, "art. 57.1: mínimo del contribuyente, 5.550 €"},
        {i.minimos.estatal.edad75.d(), 1150 + 1400,
         "art. 57.2: 1.150 € más desde los 65 años y otros 1.400 € desde los 75"},
        {i.minimos.estatal.discapacidadGrave.d(), 9000, "art. 60.1: discapacidad del 65 % o más, 9.000 €"},
        {i.reduccionConjunta.matrimonio.d(), 3400, "art. 84.2.3.º: tributación conjunta del matrimonio, 3.400 €"},
        {i.gastosTrabajo.otrosGastos.d(), 2000, "art. 19.2.f: otros gastos, 2.000 €"},
        {i.gastosTrabajo.incrementoDiscapacidadGrave.d(), 7750,
         "art. 19.2.f: trabajador activo con discapacidad del 65 % o que necesite ayuda, 7.750 € más"},
        {i.reduccionTrabajo.maxima.d(), 7302, "art. 20: 7.302 € con rendimientos netos de hasta 14.852 €"},
        {i.reduccionTrabajo.inicioPrimerTramo.d(), 14852,
         "art. 20: 7.302 € con rendimientos netos de hasta 14.852 €"},
        {i.inicioActividad.reduccionMaxima.d(), 0.2 * 100000,
         "art. 32.3: el 20 % de un rendimiento neto de a lo sumo 100.000 €"},
        {i.compensacion.ahorro, 0.25, "art. 49.1: un saldo negativo del ahorro contra el 25 % del otro"},
        {i.escalaAhorro.tramos[4].tipo, 0.14, "arts. 66.2 y 76: 14 % desde 300.000 €"},
        {i.incrementoMinimoAnualidades.d(), 1980, "art. 64: el mínimo incrementado en 1.980 € anuales"},
        {i.deducciones.ceutaMelilla, 0.6, "art. 68.4: 60 % de la cuota de las rentas de Ceuta y Melilla"},
        {i.deducciones.alquiler.baseMaxima.d(), 9040,
         "disp. trans. 15.ª: alquiler de la vivienda habitual, 10,05 % de hasta 9.040 €"},
        {i.obligacionDeclarar.rendimientosTrabajo.d(), 22000, "art. 96.2.a: rendimientos del trabajo, 22.000 €"},
        {i.primerPlazo, 0.6, "RD 439/2007 (Reglamento), art. 62.2: el 60 % en el primer plazo"},
        {i.rentasMaximas.descendientesAscendientes.d(), 8000,
         "arts. 58.1 y 59.1: descendientes y ascendientes con rentas de hasta 8.000 €"},
        {i.limitesGanancias.reduccionTransitoria.d(), 400000,
         "disp. trans. 9.ª: valores de transmisión de hasta 400.000 € desde el 1-1-2015"},
        {i.capitalMobiliario.limiteSegurosTransitorio.d(), 400000,
         "disp. trans. 4.ª: capitales de seguros de hasta 400.000 € desde el 1-1-2015"},
        {i.capitalMobiliario.usufructoMaximo - (20 - i.capitalMobiliario.edadUsufructoMaximo), 69,
         "Ley 29/1987, art. 26.a: 70 % por debajo de 20 años, un punto menos por cada año más"},
        {i.capitalMobiliario.usufructoMinimo, 10, "Ley 29/1987, art. 26.a: el 10 % como mínimo"},
        {i.patrimonio.activosObligacion.d(), 2000000,
         "Ley 19/1991, art. 37: bienes o derechos de valor superior a 2.000.000 €"},
        {i.patrimonio.limiteBases, 0.6, "Ley 19/1991, art. 31.1: las cuotas, no más del 60 % de las bases del IRPF"},
        {i.patrimonio.reduccionMaxima + i.patrimonio.cuotaMinima, 1,
         "Ley 19/1991, art. 31.1: la reducción, no más del 80 % de la cuota; queda al menos el 20 %"},
        {i.patrimonio.bonificacionCeutaMelilla, 0.75,
         "Ley 19/1991, art. 33: el 75 % de la cuota de los bienes en Ceuta y Melilla"},
        {i.patrimonio.patrimonioGrandesFortunas.d(), 3000000,
         "Ley 38/2022, art. 3: el impuesto de solidaridad grava patrimonios netos de más de 3.000.000 €"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fuente);
        EXPECT_EQ(c.valor, c.legal);
    }
}

// Each bracket of the employment reduction starts where the one before ends:
// 7302 - 1.75 x (17673.52 - 14852) = 2364.34, and 2364.34 - 1.14 x
// (19747.5 - 17673.52) = 0.0028, nothing once rounded to cents.
TEST(ImportesEjercicio, LaReduccionDelTrabajoNoSalta) {
    const ReduccionTrabajo r = ImportesDelEjercicio().reduccionTrabajo;
    EXPECT_EQ(Redondear2(r.maxima - r.coeficientePrimerTramo * (r.inicioSegundoTramo - r.inicioPrimerTramo)),
              Moneda(r.reduccionSegundoTramo));
    const double alFinal =
        r.reduccionSegundoTramo - r.coeficienteSegundoTramo * (r.rendimientoMaximo - r.inicioSegundoTramo);
    EXPECT_EQ(Redondear2(alFinal), Moneda());
}

// The quota at the start of each savings bracket is that of the bracket
// before at its end: 6000 x 9.5 % = 570; 570 + 44000 x 10.5 % = 5190;
// 5190 + 150000 x 11.5 % = 22440; 22440 + 100000 x 13.5 % = 35940.
TEST(ImportesEjercicio, CuotasAcumuladasDeLaEscalaDelAhorro) {
    const auto& t = ImportesDelEjercicio().escalaAhorro.tramos;
    const double esperadas[] = {0, 570, 5190, 22440, 35940};
    for (std::size_t k = 0; k < t.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(t[k].cuota, Moneda(esperadas[k]));
        if (k > 0) {
            EXPECT_EQ(Redondear2(t[k - 1].cuota + (t[k].base - t[k - 1].base) * t[k - 1].tipo), t[k].cuota);
        }
    }
}

// The highest base of the rent deduction falls to 0 at the end of its
// taxable bases: 1.4125 x (24107.20 - 17707.20) = 1.4125 x 6400 = 9040.
TEST(ImportesEjercicio, LaBaseDelAlquilerLlegaACero) {
    const AlquilerTransitorio a = ImportesDelEjercicio().deducciones.alquiler;
    EXPECT_EQ(Redondear2(a.coeficienteDescenso * (a.baseImponibleMaxima - a.inicioDescenso)), a.baseMaxima);
}

// A community without minimums of its own takes the state ones.
TEST(ImportesEjercicio, ComunidadSinMinimosPropiosTomaLosEstatales) {
    const ImportesEjercicio i = ImportesDelEjercicio();
    EXPECT_EQ(&i.minimos.deComunidad(Comunidad::Navarra), &i.minimos.estatal);
    EXPECT_NE(&i.minimos.deComunidad(Comunidad::Valencia), &i.minimos.estatal);
}

// The monthly amounts of the family deductions are the yearly ones by twelve
// (arts. 81 and 81 bis: 1200 a year, 100 a month; 2400 for a large family of
// the special category; up to 1000 a year for the nursery), and a third of a
// dependant's deduction is 400.
TEST(ImportesEjercicio, LosImportesMensualesDeLaFamilia) {
    const DeduccionesFamilia d = ImportesDelEjercicio().familia.deducciones;
    struct Caso {
        Moneda mensual;
        Moneda anual;
        const char* fuente;
    } casos[] = {
        {d.maternidadMensual, 1200, "art. 81.1: 1.200 € anuales por hijo menor de tres años"},
        {d.familiaNumerosaMensualGeneral, d.familiaNumerosaGeneral, "art. 81 bis.1.c: familia numerosa general"},
        {d.familiaNumerosaMensualEspecial, d.familiaNumerosaEspecial, "art. 81 bis.2: categoría especial"},
        {d.conyugeDiscapacidadMensual, d.conyugeDiscapacidad, "art. 81 bis.1.d: cónyuge con discapacidad"},
        {d.dependienteDiscapacidadMensual, d.dependienteDiscapacidad, "art. 81 bis.1.a y b: descendiente o ascendiente"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.fuente);
        EXPECT_EQ(Moneda(k.mensual * 12.0), k.anual);
    }
    EXPECT_EQ(d.familiaNumerosaEspecial, Moneda(2400));
    EXPECT_EQ(Redondear2(d.guarderiaMensual * 12), Moneda(1000));  // art. 81.2: hasta 1.000 € anuales
    EXPECT_EQ(Moneda(d.dependienteDiscapacidadTercio * 3.0), d.dependienteDiscapacidad);
}

// A community without descendant or ascendant minimums of its own takes the state ones.
TEST(ImportesEjercicio, MinimosFamiliaresDeLaComunidad) {
    const ImportesFamilia f = ImportesDelEjercicio().familia;
    EXPECT_EQ(&f.descendientes.deComunidad(Comunidad::CastillaLaMancha), &f.descendientes.estatal);
    EXPECT_EQ(&f.ascendientes.deComunidad(Comunidad::CastillaLaMancha), &f.ascendientes.estatal);
    EXPECT_EQ(f.descendientes.estatal.porOrden[3], Moneda(4500));  // art. 58.1: 4.500 € el cuarto y siguientes
    EXPECT_EQ(f.ascendientes.estatal.mayor75, Moneda(1150 + 1400));  // art. 59.2
    EXPECT_EQ(f.rentasDeclaracionPropia, Moneda(1800));  // arts. 58.1 y 59.1: declaración con rentas de más de 1.800 €
}
