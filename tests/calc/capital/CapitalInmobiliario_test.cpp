// The frame of a real-estate row: what each kind and holding computes, the
// property line in the return's own boxes or as a line of the properties
// sheet, its identity, use and detail boxes, the division between holders
// and the errors that stop the code. Expected values from the real-estate
// rules, worked by hand as each case says.
#include "InmueblePrueba.h"

#include "calc/capital/CapitalInmobiliario.h"
#include "calc/common/ErrorCalculo.h"

using namespace vex;
using namespace vex::calc;
using vex::calc::prueba::InmueblePrueba;

namespace {

class CapitalInmobiliario : public InmueblePrueba {
protected:
    // The reason the worker stops with, or "" when it does not.
    QString error(const Fila& f) {
        try {
            calcular(f);
        } catch (const ErrorCalculo& ex) {
            return ex.motivo();
        }
        return {};
    }
};

using calc::prueba::kSi;
using calc::prueba::kNo;

}  // namespace

// Rows that compute nothing at all, not even their wealth: a habitual
// dwelling held on lease or otherwise, and any other kind without values.
TEST_F(CapitalInmobiliario, FilasQueNoEscribenNada) {
    const struct {
        const char* tipo;
        const char* titular;
        double catastral;
    } casos[] = {{"VH", "O-Otras", 200000}, {"VH", "A-Arrendamiento", 200000}, {"OV", "P-Propietario", 0}};
    for (const auto& k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + k.titular);
        nuevo();
        calcular(inmueble(k.tipo, {{"Titular", QString::fromUtf8(k.titular)}, {"ValorCatastral", k.catastral}}));
        for (int casilla : {2330, 2337, 218, 242, 201}) EXPECT_EQ(c(casilla), Moneda(0)) << casilla;
        EXPECT_TRUE(e.MiembrosDeclaracion(2, 0).vacia());
    }
}

// A habitual dwelling writes its line with use 7 even with nothing in it.
TEST_F(CapitalInmobiliario, ViviendaHabitualVacia) {
    calcular(inmueble("VH"));
    EXPECT_EQ(c(2330), Moneda(1));
    EXPECT_EQ(c(2331), Moneda(2));
    EXPECT_EQ(c(2335), Moneda(7));
    EXPECT_EQ(c(2336), Moneda(1));
    EXPECT_EQ(c(2337), Moneda(1));
    EXPECT_EQ(c(2343), Moneda(366));
    EXPECT_EQ(c(1200), Moneda(0));
}

// Rows with wealth only: a bare owner, a row whose income is not computed,
// a plot and a rustic property. 100000 is the greatest value, share 1.
TEST_F(CapitalInmobiliario, SoloPatrimonio) {
    const struct {
        const char* caso;
        const char* tipo;
        std::vector<calc::prueba::Columna> columnas;
        int casilla;  // wealth box of the kind besides 218
    } casos[] = {
        {"nudo propietario", "OV", {{"Titular", QStringLiteral("N-Nudo propietario")}}, 201},
        {"sin renta", "OV", {{"CalculaRenta", kNo}, {"CatastroRevisado", kNo}}, 201},
        {"solar", "SO", {}, 201},
        {"rustico", "RU", {}, 202},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble(k.tipo, {{"ValorCatastral", 100000}, {"IngresoIntegro", 500}});
        anadir(f, k.columnas);
        calcular(f);
        for (int casilla : {2330, 2350, 2356, 2369, 6, 8}) EXPECT_EQ(c(casilla), Moneda(0)) << casilla;
        EXPECT_EQ(c(218), Moneda(100000));
        EXPECT_EQ(c(k.casilla), Moneda(100000));
    }
}

// The first property takes the return's own line; the next ones a line of
// sheet 13 in the scratch slot, numbered by box 1104, which the presentation
// file takes up to 90 lines.
TEST_F(CapitalInmobiliario, SegundoInmuebleEnLaHoja13) {
    calcular(inmueble("LA", {{"IngresoIntegro", 6000}}));
    EXPECT_EQ(c(2330), Moneda(1));
    EXPECT_EQ(c(2369), Moneda(6000));
    EXPECT_TRUE(anexos->grabadas.empty());

    calcular(inmueble("VH", {{"Contador", qlonglong(8)}}));
    ASSERT_EQ(anexos->grabadas.size(), 1u);
    const auto& l = anexos->grabadas[0];
    EXPECT_EQ(l.hoja, 13);
    EXPECT_EQ(l.numero, 1);
    EXPECT_EQ(l.desde, 1922);
    EXPECT_EQ(l.hasta, 3377);
    EXPECT_EQ(l.casillas.at(2330), Moneda(2));
    EXPECT_EQ(l.casillas.at(2335), Moneda(8));
    EXPECT_EQ(l.casillas.at(2337), Moneda(1));
    EXPECT_EQ(l.casillas.at(2343), Moneda(366));
    EXPECT_EQ(c(1104), Moneda(1));
    EXPECT_EQ(c(2330), Moneda(1));  // the return's own line stays
    EXPECT_EQ(c(2337), Moneda(0));
    EXPECT_EQ(c(2330, SlotAnexo), Moneda(0));  // the dispatcher cleared the line

    // The sheet holds 90 lines: the 91st property of the return takes line
    // 90 (property number 91); the 92nd is only counted, never stored under
    // a number already given, and the end of the property rows stops the
    // code naming how many there are.
    const struct {
        int antes;
        double numero;
        bool linea;
    } limites[] = {{89, 90, true}, {90, 91, false}};
    for (const auto& k : limites) {
        SCOPED_TRACE(k.antes);
        nuevo();
        c(2330) = 1;
        c(1104) = k.antes;
        const std::size_t grabadas = anexos->grabadas.size();
        calcular(inmueble("OV", {{"ValorCatastral", 1000}}));
        EXPECT_EQ(c(1104), Moneda(k.numero));
        EXPECT_EQ(anexos->grabadas.size() - grabadas, k.linea ? 1u : 0u);
        if (k.linea) {
            EXPECT_EQ(linea(2330), Moneda(91));
            EXPECT_NO_THROW(CerrarCapitalInmobiliario(e));
        } else {
            try {
                CerrarCapitalInmobiliario(e);
                ADD_FAILURE() << "no se detuvo";
            } catch (const ParadaCalculo& ex) {
                EXPECT_TRUE(ex.motivo().startsWith(QStringLiteral("La declaración tiene 92 inmuebles"))) << ex.what();
            }
        }
    }
}

// The holder code of the line (2331) and the share and usufruct
// percentages (2332, 2333).
TEST_F(CapitalInmobiliario, TitularYPorcentajes) {
    const struct {
        const char* caso;
        bool pareja;
        int slot;
        const char* perceptor1;
        const char* perceptor2;
        double coeficiente;
        double c2331;
    } titulares[] = {
        {"declarante", false, 0, "D-Declarante", ".", 1, 2},
        // A joint return without a living spouse: every row is the declarant's.
        {"sin conyuge vivo", true, 0, "C-Cónyuge", ".", 1, 2},
        {"ambos en la conjunta", true, 0, "D-Declarante", "C-Cónyuge", 1, 2},
        {"conyuge en la conjunta", true, 0, "C-Cónyuge", ".", 1, 3},
        {"hijo en la conjunta", true, 0, "1-Hijo", ".", 1, 4},
        {"hijo 3 en la conjunta", true, 0, " 3-Hijo", ".", 1, 6},
        // Only members 1 to 3 alone in the first column have a code.
        {"hijo 4 en la conjunta", true, 0, "4-Hijo", ".", 1, 0},
        {"hijo en la segunda columna", true, 0, ".", "1-Hijo", 1, 0},
        {"nadie en la conjunta", true, 0, ".", " ", 1, 2},
        {"conyuge en la segunda columna", true, 0, "", "C-Cónyuge", 1, 3},
        {"letra desconocida", true, 0, "d", ".", 1, 0},
        {"declarante e hijo", true, 0, "D-Declarante", "1-Hijo", 1, 0},
        {"conyuge en su individual", true, 2, "C-Cónyuge", ".", 1, 2},
    };
    for (const auto& k : titulares) {
        SCOPED_TRACE(k.caso);
        nuevo();
        if (k.pareja) conjunta();
        if (QLatin1String(k.caso) == QLatin1String("sin conyuge vivo")) e.Contexto.ConyugeVivo = false;
        calcular(inmueble("OV", {{"ValorCatastral", 1000},
                                 {"Perceptor1", QString::fromUtf8(k.perceptor1)},
                                 {"Perceptor2", QString::fromUtf8(k.perceptor2)}}),
                 k.coeficiente, k.slot);
        EXPECT_EQ(c(2331, k.slot), Moneda(k.c2331));
    }

    const struct {
        const char* titular;
        double participacion, usufructo, coeficiente, c2332, c2333;
    } porcentajes[] = {
        {"P-Propietario", 0, 30, 1, 100, 30},
        {"U-Usufructuario", 0, 0, 1, 0, 100},
        {"U-Usufructuario", 0, 0, 0.5, 0, 50},
        {"U-Usufructuario", 0, 40, 1, 100, 40},
        // A whole usufruct held by two: each holder has half of it.
        {"U-Usufructuario", 0, 100, 0.5, 0, 50},
        // 80 % in full ownership and 20 % in usufruct, of both spouses: in
        // each one's own return (slot share 0.5) 40 % and 10 %.
        {"P-Propietario", 80, 20, 0.5, 40, 10},
    };
    for (const auto& k : porcentajes) {
        SCOPED_TRACE(std::string(k.titular) + std::to_string(k.usufructo) + std::to_string(k.coeficiente));
        nuevo();
        calcular(inmueble("OV", {{"ValorCatastral", 1000},
                                 {"Titular", QString::fromUtf8(k.titular)},
                                 {"PorcentajeParticipacion", k.participacion},
                                 {"PorcentajeUsufructuario", k.usufructo}}),
                 k.coeficiente);
        EXPECT_EQ(c(2332), Moneda(k.c2332));
        EXPECT_EQ(c(2333), Moneda(k.c2333));
    }
}

// Boxes of use and activity by kind.
TEST_F(CapitalInmobiliario, UsoYActividad) {
    const struct {
        const char* tipo;
        std::vector<calc::prueba::Columna> columnas;
        std::vector<std::pair<int, double>> casillas;
    } casos[] = {
        {"LA", {{"IngresoIntegro", 1000}}, {{2342, 1}, {2340, 0}}},
        {"OV", {{"ValorCatastral", 1000}, {"DiasUsoInmueble", 100}}, {{2340, 1}, {2352, 100}}},
        {"OV", {{"ValorCatastral", 1000}, {"InmuebleAccesorio", kSi}}, {{2341, 1}, {2357, 7}, {2340, 1}}},
        {"VS", {{"ValorCatastral", 1000}, {"IdentificacionNoResidente", QStringLiteral("X123")}},
         {{2338, 1}, {2344, 7}, {2345, 1}, {2346, 366}}},
        {"AI", {{"ValorCatastral", 1000}, {"DiasUsoInmueble", 200}}, {{2339, 1}, {2349, 200}, {2348, 0}}},
        {"AA", {{"ValorCatastral", 1000}}, {{2339, 1}, {2347, 366}, {2348, 2}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        nuevo();
        Fila f = inmueble(k.tipo);
        anadir(f, k.columnas);
        calcular(f);
        for (auto [casilla, importe] : k.casillas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
    }

    // An activity property of a couple names the holder of the activity.
    const struct {
        int slot;
        const char* titularActividad;
        const char* perceptor2;
        double c2348;
    } actividad[] = {
        {0, ".", "C-Cónyuge", 10},     // both spouses
        {0, "C-Cónyuge", ".", 3},      // the spouse's activity in the joint return
        {2, "C-Cónyuge", ".", 2},      // ... in her own return
        {1, "C-Cónyuge", ".", 3},      // ... in the declarant's
    };
    for (const auto& k : actividad) {
        SCOPED_TRACE(k.slot);
        nuevo();
        conjunta();
        calcular(inmueble("AA", {{"ValorCatastral", 1000},
                                 {"Perceptor2", QString::fromUtf8(k.perceptor2)},
                                 {"ContribuyenteTitularAct", QString::fromUtf8(k.titularActividad)}}),
                 1, k.slot);
        EXPECT_EQ(c(2348, k.slot), Moneda(k.c2348));
    }
}

// A property of a kind the table of kinds does not hold stops the code,
// naming the property and the field (it had been reported as a property of
// no use, its rent taken as none and its pending expenses paid by its
// income as if it were let).
TEST_F(CapitalInmobiliario, TipoDesconocidoDetiene) {
    const struct {
        const char* tipo;
        const char* problema;
    } casos[] = {
        {"ZZ", "tiene «ZZ», que no es ninguno de los tipos de inmueble de su lista"},
        {"ov-otros inmuebles", "tiene «ov-otros inmuebles», que no es ninguno de los tipos de inmueble de su lista"},
        {"", "está vacío"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        nuevo();
        Fila f = inmueble("OV", {{"ValorCatastral", 1000}});
        f.poner(QStringLiteral("TipoInmueble"), QString::fromUtf8(k.tipo));
        try {
            calcular(f);
            ADD_FAILURE() << "no se detuvo";
        } catch (const ParadaCalculo& ex) {
            // The row has no «Domicilio»; the field by its caption, group and screen.
            EXPECT_EQ(ex.motivo(), QStringLiteral("En el inmueble sin domicilio, «Tipo de inmueble» del grupo «Inmueble» "
                                                  "de la pantalla «Rendimientos del Capital Inmobiliario» %1: elija uno "
                                                  "en esa pantalla.")
                                       .arg(QString::fromUtf8(k.problema)));
        }
        EXPECT_EQ(c(2330), Moneda(0));
    }
}

// A property of any kind that is not let this year applies none of the
// interest and repairs of earlier years (no rent of the return pays them,
// art. 23.1.a LIRPF) and declares them on its line, as one at the owner's
// disposal does: 600 of 2021 and 1000 of 2023 pending, nothing applied,
// all left ([1215] to [1217], [1221] to [1223]), and the line's [0103]
// their sum, 1600. A rustic property and a plot, which have no income, get
// a line for them alone; a let flat with a rent of 10000 applies both.
TEST_F(CapitalInmobiliario, PendientesDeCualquierTipo) {
    const struct {
        const char* tipo;
        double ingreso, aplicado2021, aplicado2023;
    } casos[] = {
        {"OV", 0, 0, 0}, {"LO", 0, 0, 0}, {"RN", 0, 0, 0}, {"VH", 0, 0, 0}, {"RU", 0, 0, 0},   {"SO", 0, 0, 0},
        {"AA", 0, 0, 0}, {"AE", 0, 0, 0}, {"AI", 0, 0, 0}, {"VS", 0, 0, 0}, {"LA", 10000, 600, 1000},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        nuevo();
        calcular(inmueble(k.tipo, {{"ValorCatastral", 50000},
                                   {"IngresoIntegro", k.ingreso},
                                   {"Pendiente2020", 600},
                                   {"Pendiente2022", 1000}}));
        const std::pair<int, double> esperadas[] = {
            {2125, 7},    {2134, 600},  {2135, k.aplicado2021}, {2136, 600 - k.aplicado2021},
            {2140, 1000}, {2141, k.aplicado2023}, {2142, 1000 - k.aplicado2023}, {2370, 1600}};
        for (auto [casilla, importe] : esperadas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;
        EXPECT_EQ(c(1590), Moneda(1));
    }
}

// The supplier detail of the repairs: a pair for each line with amount and
// NIF, the rest apart; the header only when some box was written.
TEST_F(CapitalInmobiliario, DetalleDeProveedores) {
    calcular(inmueble("LA", {{"IngresoIntegro", 10000},
                             {"GastosReparacion", 2000},
                             {"GastosReparacionNIF1", QStringLiteral("B12345678")},
                             {"GastosReparacionImporte1", 1500},
                             {"GastosReparacionImporte2", 300},
                             {"GastosReparacionResto", 200}}));
    const std::pair<int, double> esperadas[] = {{1922, 1}, {1923, 2},    {1924, 7}, {1925, 7},
                                                {1926, 1500}, {1927, 0}, {1928, 0}, {1935, 200}};
    for (auto [casilla, importe] : esperadas) EXPECT_EQ(c(casilla), Moneda(importe)) << casilla;

    nuevo();
    calcular(inmueble("LA", {{"IngresoIntegro", 10000}, {"GastosReparacion", 2000}, {"GastosReparacionImporte1", 1500}}));
    for (int casilla : {1922, 1923, 1924, 1925, 1926}) EXPECT_EQ(c(casilla), Moneda(0)) << casilla;

    // The spouse's own return under joint taxation gives her code 3 in the header.
    for (const char* modalidad : {"C", "I"}) {
        SCOPED_TRACE(modalidad);
        nuevo();
        conjunta();
        calcular(inmueble("LA", {{"Perceptor1", QStringLiteral("C-Cónyuge")},
                                 {"IngresoIntegro", 10000},
                                 {"GastosReparacion", 2000},
                                 {"GastosReparacionResto", 2000}}),
                 1, 2, modalidad);
        EXPECT_EQ(c(2331, 2), Moneda(2));
        EXPECT_EQ(c(1923, 2), Moneda(*modalidad == 'C' ? 3 : 2));
    }
}

// The share times the participation serves the income; the slot's share the
// wealth: 0.5 x 50 % = 0.25 of the rent, 0.5 of the value.
TEST_F(CapitalInmobiliario, ParticipacionYCuotaDelSlot) {
    calcular(inmueble("LA", {{"IngresoIntegro", 10000}, {"ValorCatastral", 100000}, {"PorcentajeParticipacion", 50}}),
             0.5);
    EXPECT_EQ(c(2369), Moneda(2500));
    EXPECT_EQ(c(2332), Moneda(25));
    EXPECT_EQ(c(201), Moneda(50000));
    EXPECT_EQ(c(218), Moneda(50000));
}

// A rental with an attribution percentage but no entity named is an ordinary
// rental of the net the entity gives, without expenses or withholding.
TEST_F(CapitalInmobiliario, AtribucionSinEntidad) {
    calcular(inmueble("LA", {{"PorcentajeAtribucion", 50},
                             {"NetoAtribucion", 3000},
                             {"IngresoIntegro", 9999},
                             {"IBI", 500},
                             {"Retencion", 100}}));
    EXPECT_EQ(c(2330), Moneda(1));
    EXPECT_EQ(c(2369), Moneda(3000));
    EXPECT_EQ(c(2382), Moneda(0));
    EXPECT_EQ(c(2414), Moneda(3000));
    EXPECT_EQ(c(47), Moneda(0));
    EXPECT_EQ(c(357), Moneda(0));
}

// The withholding of a rental reaches box 47 of the return and the line.
TEST_F(CapitalInmobiliario, Retenciones) {
    calcular(inmueble("LA", {{"IngresoIntegro", 10000}, {"Retencion", 1900}}));
    EXPECT_EQ(c(47), Moneda(1900));
    EXPECT_EQ(c(2418), Moneda(1900));
}

// The joint return divides the rental between the two holders (half of
// 10000 each as net and as other income); the declarant's own return, with
// the row's share 0.5, keeps its whole line. A pair with a child passes no
// other income.
TEST_F(CapitalInmobiliario, RepartoEntreTitulares) {
    conjunta();
    const Fila f = inmueble("LA", {{"IngresoIntegro", 10000}, {"Perceptor2", QStringLiteral("C-Cónyuge")}});
    calcular(f, 1, 0);
    calcular(f, 0.5, 1);
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(5000));
    EXPECT_EQ(e.RendimientoNetoMiembro()(2, 0), Moneda(5000));
    EXPECT_EQ(e.OtrasRentasMiembro(1, 0), Moneda(5000));
    EXPECT_EQ(e.OtrasRentasMiembro(2, 0), Moneda(5000));
    EXPECT_EQ(c(2414, 1), Moneda(5000));
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 1), Moneda(5000));
    EXPECT_EQ(e.OtrasRentasMiembro(1, 1), Moneda(5000));

    nuevo();
    conjunta();
    calcular(inmueble("LA", {{"IngresoIntegro", 10000}, {"Perceptor2", QStringLiteral("1-Hijo")}}), 1, 0);
    EXPECT_EQ(e.RendimientoNetoMiembro()(1, 0), Moneda(5000));
    EXPECT_EQ(e.OtrasRentasMiembro(1, 0), Moneda(0));
}

// What cannot be read stops the code naming the property as its screen shows
// it (this one has no address), the field where it is typed (an
// improvement's date in the improvements window of the amortisation) and what
// to do: never the worker, the column or the row's Contador.
TEST_F(CapitalInmobiliario, ErroresDeLaFila) {
    const QString sinDomicilio = QStringLiteral("En el inmueble sin domicilio, ");
    const QString pantalla = QStringLiteral(" de la pantalla «Rendimientos del Capital Inmobiliario»");
    const struct {
        const char* caso;
        std::vector<calc::prueba::Columna> columnas;
        QString motivo;
    } casos[] = {
        {"importe", {{"IngresoIntegro", QStringLiteral("mil")}},
         sinDomicilio + "«Ingresos íntegros» del grupo «Ingresos y gastos»" + pantalla +
             " tiene «mil», que no es un importe: escriba el importe de nuevo en esa pantalla."},
        {"contrato", {{"IngresoIntegro", 1000}, {"FechaContrato1", QStringLiteral("31-02-2023")}},
         sinDomicilio + "«Fecha de contrato» del grupo «Uso y arrendamiento»" + pantalla +
             " tiene «31-02-2023», que no es una fecha: escriba la fecha de nuevo en esa pantalla."},
        {"mejora", {{"IngresoIntegro", 1000}, {"AmortizacionNormal", 1}, {"ValorCatastral", 1000},
                    {"ValorCatastralConstruccionAmor", 500}, {"ValorAdquisicion", 1000},
                    {"FechaMejora1Amor", QStringLiteral("ayer")}, {"ImporteMejora1Amor", 100}},
         sinDomicilio + "«Fecha de la mejora 1» del grupo «Mejoras de 2024» de la pantalla «Mejoras realizadas en el "
                    "inmueble» de «Rendimientos del Capital Inmobiliario» tiene «ayer», que no es una fecha: escriba la "
                    "fecha de nuevo en esa pantalla."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        nuevo();
        Fila f = inmueble("VA");
        anadir(f, k.columnas);
        EXPECT_EQ(error(f).toStdString(), k.motivo.toStdString());
    }

    // A Spanish amount kept as text is the amount it says.
    nuevo();
    calcular(inmueble("LA", {{"IngresoIntegro", QStringLiteral("12.000,50")}}));
    EXPECT_EQ(c(2369), Moneda(12000.5));
}
