#include "support/DeclaracionesPrueba.h"
#include "calc/income/TrabajadoresIngresos.h"
#include "calc/run/CalculoCompleto.h"
#include "calc/run/CalculoRentas.h"
#include "calc/run/ResultadosCalculo.h"
#include "datamodel/BloquesResultados.h"

#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace vex;
using namespace vex::calc;

namespace {

// Opens the person's slots as the personal-situation worker does: with a
// joint return possible slot 0 joint and slot 1 the declarant's, else the
// declarant's in slot 0; the spouse's next.
struct RentaPrueba : TrabajadoresRenta {
    // Activities test: net yield of member 1 of slot 0 in passes 1 and 2,
    // gross income and expenses of pass 2.
    double neto1 = 0, neto2 = 0, ingresos2 = 0, gastos2 = 0;
    bool aptoFinal = false;
    std::vector<int> otrosMiembros;  // disability of the rows of the extra member pass
    void LeerOtrosMiembrosUF(ContextoCalculo&, const Fila& f, Modalidad) override {
        otrosMiembros.push_back(static_cast<int>(f.entero(QStringLiteral("Discapacidad"))));
    }
    void CalculoActDirectas(ContextoCalculo& ctx, const Fila&, int& slot, double, Modalidad) override {
        EstadoCalculo& e = ctx.estado;
        if (e.PasadaRedGeneral == 1) e.SumasRedGeneral.RendimientoNeto(1, 1, slot) = neto1;
        if (e.PasadaRedGeneral == 2) {
            e.SumasRedGeneral.RendimientoNeto(2, 1, slot) = neto2;
            e.SumasRedGeneral.IngresosIntegros(2, 1, slot) = ingresos2;
            e.SumasRedGeneral.GastosDeducibles(2, 1, slot) = gastos2;
        }
        if (e.CalcularEntidades == 1) aptoFinal = e.AptoRedGeneral(1, slot);
    }
    void CalculoPContribuyentes(ContextoCalculo& ctx, Modalidad& modalidad, Persona persona, int, int,
                                const QString&, const QString&, Comunidad, const QString&, const QString&,
                                const QString&) override {
        EstadoCalculo& e = ctx.estado;
        int& s = e.Contexto.SiguienteDeclaracion;
        if (persona == Persona::Declarante && (modalidad == Modalidad::SinDefinir || modalidad == Modalidad::Conjunta)) {
            e.ClasesDeclaracion[s] = ClaseDeclaracion::Conjunta;
            e.PersonasDeclaracion[s] = TitularDeclaracion();
            ++s;
        }
        e.ClasesDeclaracion[s] = ClaseDeclaracion::Individual;
        e.PersonasDeclaracion[s] = TitularDePersona(persona);
        e.MiembrosDeclaracion(1, s) = PersonaFila::de(persona);
        ++s;
    }
    // Employment: in the joint return the spouse's rows go to the scratch
    // column of slot 4 and a member's to that of slot 5; the declarant's and
    // those of individual returns stay in their slot.
    void CalculoRendimientosTrabajo(ContextoCalculo& ctx, int& slot, double, const Fila& f, int& detalle) override {
        EstadoCalculo& e = ctx.estado;
        const Moneda ingresos = f.moneda(QStringLiteral("Ingresos"));
        int trabajo = slot;
        const QString titular = f.primeraLetra(QStringLiteral("Perceptor"));
        if (!e.esConjunta(slot) || titular == QLatin1String("D")) e.Casillas(45, trabajo) = 1;
        if (e.esConjunta(slot) && titular == QLatin1String("C")) {
            trabajo = e.SlotDetalleConjunta(4);
            detalle = 4;
            e.Casillas(45, trabajo) = 2;
        } else if (e.esConjunta(slot) && titular != QLatin1String("D")) {
            trabajo = e.SlotDetalleConjunta(5);
            detalle = 5;
            e.Casillas(45, trabajo) = titular.toInt() + 2;
        }
        e.Casillas(183, trabajo) += ingresos;
    }
};

struct LiquidacionAnotada : TrabajadoresLiquidacion {
    int llamadas = 0;
    QString fallarEn;      // code whose liquidation fails
    QString fueraEn;       // code whose liquidation writes past the last box
    int repetirEn = 0;     // call that asks for another pass
    void AcumularImportes(ContextoCalculo& ctx, const QString& codigo, Modalidad modalidad, int&) override {
        ++llamadas;
        if (codigo == fallarEn) throw ErrorCalculo(QStringLiteral("Fallo de prueba"));
        if (codigo == fueraEn) ctx.estado.Casillas(UltimaCasilla + 1, 0) = 1;
        if (llamadas == repetirEn) {
            ctx.estado.PeticionesRepeticion.Contador = 1;
            return;  // a pass that asks for another stores nothing
        }
        ctx.estado.Casillas(98, 0) = llamadas;  // which pass stored the result
        QString bandera;
        GrabarResultados(ctx, codigo, modalidad, bandera, Moneda());
    }
};

struct Datos {
    vex::prueba::CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    EstadoCalculo estado;
    std::shared_ptr<RentaPrueba> renta = std::make_shared<RentaPrueba>();
    std::shared_ptr<LiquidacionAnotada> liquidacion = std::make_shared<LiquidacionAnotada>();
    std::unique_ptr<ContextoCalculo> ctx;

    Datos() {
        vex::prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        BasesCalculo bc{&general, &aplicacion, &temporal, &legal};
        Trabajadores t;
        t.renta = renta;
        t.liquidacion = liquidacion;
        ctx = std::make_unique<ContextoCalculo>(estado, bc, t);
    }
    void contribuyente(const QString& codigo, const QString& nacimiento, const QString& tributacion = QStringLiteral("I-Individual")) {
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", \"TributacionIRPF\", "
                                        "\"ComunidadAutonoma\", \"Sexo\") VALUES (?, ?, ?, '07', 'H-Hombre')"),
                         {codigo, nacimiento.isEmpty() ? QVariant() : QVariant(nacimiento), tributacion});
    }
    void miembro(const QString& codigo, const QString& parentesco, const QString& imprime, const QString& nacimiento) {
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"ImprimeRenta\", "
                                           "\"FechaNacimiento\", \"RentasAnuales\", \"Calcular\", \"Sexo\") VALUES (?, ?, ?, ?, 0, 'Sí', ?)"),
                            {codigo, parentesco, imprime, nacimiento,
                             parentesco.startsWith(u'C') ? QStringLiteral("M-Mujer") : QStringLiteral("H-Hombre")});
    }
    void trabajo(const QString& codigo, const QString& perceptor, double ingresos) {
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", \"Ingresos\", "
                                           "\"Calcular\") VALUES (?, ?, ?, 'Sí')"),
                            {codigo, perceptor, QVariant::fromValue(Moneda(ingresos))});
    }
    int filas(const QString& tabla, const QString& codigo) {
        return temporal
            .valorEscalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"ClaveRenta\" = ?").arg(db::BaseDatos::citar(tabla)),
                          {codigo})
            .toInt();
    }
    std::vector<Moneda> bloque(const QString& codigo, const QString& persona) {
        db::Recordset rs = db::abrirDynaset(
            temporal, QStringLiteral("SELECT \"Cantidad\" FROM \"Resultados\" WHERE \"ClaveRenta\" = ? AND \"Persona\" = ?"),
            {codigo, persona});
        return rs.eof() ? std::vector<Moneda>() : DecodificarBloque(rs.valor(0).toByteArray());
    }
};

}  // namespace

TEST(CalcularRentas, TresPasadasYUnSoloJuegoDeResultados) {
    Datos d;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    int ok = -1;
    auto r = CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].calculado) << r[0].motivo.toStdString();
    EXPECT_EQ(ok, -1);
    // One preliminary pass, the final pass and its repetition.
    EXPECT_EQ(d.liquidacion->llamadas, 3);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C1")), 1);
    EXPECT_EQ(d.bloque(QStringLiteral("C1"), QStringLiteral("A "))[98], Moneda(3));  // the repeated final pass
    // Again: still one set of results.
    CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C1")), 1);
    // The box array is released at the end of the run.
    EXPECT_EQ(d.estado.Casillas.casillas(), 2);
    EXPECT_EQ(d.estado.Casillas.numeroSlots(), 2);
}

TEST(CalcularRentas, CodigoInexistenteYEntradasVacias) {
    Datos d;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    int ok = -1;
    auto r = CalcularRentas(*d.ctx, QStringLiteral("NOEXISTE||C1"), ok);
    ASSERT_EQ(r.size(), 2u);  // the empty entry computes nothing
    EXPECT_FALSE(r[0].calculado);
    EXPECT_FALSE(r[0].motivo.isEmpty());
    EXPECT_TRUE(r[1].calculado);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("NOEXISTE")), 0);
}

TEST(CalcularRentas, SinFechaDeNacimientoBorraLosResultadosViejos) {
    Datos d;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    int ok = -1;
    CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    ASSERT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C1")), 1);
    d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"FechaNacimiento\" = NULL"));
    auto r = CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    EXPECT_FALSE(r[0].calculado);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C1")), 0);
}

TEST(CalcularRentas, FalloDeUnTrabajadorParaSoloEseCodigo) {
    Datos d;
    MensajesGuionizados mensajes;  // the error-report window answers by script
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    d.contribuyente(QStringLiteral("C2"), QStringLiteral("1971-05-10"));
    int ok = -1;
    CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    d.liquidacion->fallarEn = QStringLiteral("C1");
    auto r = CalcularRentas(*d.ctx, QStringLiteral("C1|C2"), ok);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].calculado);
    EXPECT_TRUE(r[0].motivo.contains(QStringLiteral("Fallo de prueba"))) << r[0].motivo.toStdString();
    EXPECT_TRUE(r[1].calculado);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C1")), 0);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C2")), 1);
}

// A box number past the last one is a fault of the calculation, not a figure
// to drop: the code is not calculated and keeps no results, the next one is.
TEST(CalcularRentas, EscrituraFueraDeLaTablaDeCasillasNoCalculaEseCodigo) {
    Datos d;
    MensajesGuionizados mensajes;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    d.contribuyente(QStringLiteral("C2"), QStringLiteral("1971-05-10"));
    int ok = -1;
    CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    d.liquidacion->fueraEn = QStringLiteral("C1");
    auto r = CalcularRentas(*d.ctx, QStringLiteral("C1|C2"), ok);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_FALSE(r[0].calculado);
    EXPECT_TRUE(r[0].motivo.contains(QStringLiteral("casilla 3801"))) << r[0].motivo.toStdString();
    EXPECT_TRUE(r[1].calculado);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C1")), 0);
    EXPECT_EQ(d.filas(QStringLiteral("Resultados"), QStringLiteral("C2")), 1);
}

TEST(CalcularRentas, SinTablasNoDevuelveElOkDelLlamador) {
    vex::prueba::CarpetaPrueba carpeta;
    MensajesGuionizados mensajes;
    EstadoCalculo e;
    ContextoCalculo ctx(e, BasesCalculo{}, Trabajadores{});
    int ok = -1;
    auto r = CalcularRentas(ctx, QStringLiteral("C1"), ok);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(r.empty());
}

// Two members who file take slots 3 and 4 of a joint household (minors,
// members of the family unit); the spouse's employment detail of the joint
// return must not land in, nor wipe, the return of the member in slot 4.
TEST(RutinaPrincipal, ElDetalleConjuntoNoPisaLaDeclaracionDeUnMiembro) {
    Datos d;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"), QStringLiteral("C-Conjunta"));
    d.miembro(QStringLiteral("C1"), QStringLiteral("Cónyuge"), QStringLiteral("."), QStringLiteral("1972-01-01"));
    d.miembro(QStringLiteral("C1"), QStringLiteral("Hijo/a"), QStringLiteral("1"), QStringLiteral("2010-01-01"));
    d.miembro(QStringLiteral("C1"), QStringLiteral("Hijo/a"), QStringLiteral("2"), QStringLiteral("2011-01-01"));
    d.trabajo(QStringLiteral("C1"), QStringLiteral("C-Cónyuge"), 1000);
    d.trabajo(QStringLiteral("C1"), QStringLiteral("2"), 500);
    int ok = -1;
    auto r = CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    ASSERT_TRUE(r[0].calculado) << r[0].motivo.toStdString();
    const auto miembro = d.bloque(QStringLiteral("C1"), QStringLiteral("H2"));
    ASSERT_FALSE(miembro.empty());
    EXPECT_EQ(miembro[183], Moneda(500));
    const auto conjunta = d.bloque(QStringLiteral("C1"), QStringLiteral("  "));
    ASSERT_FALSE(conjunta.empty());
    EXPECT_EQ(conjunta[3], Moneda(1500));  // the spouse's and the member's columns summed
    // Without rows of the declarant the spouse's column takes the first
    // place; the member's column becomes a line of sheet 9.
    EXPECT_EQ(conjunta[45], Moneda(2));
    EXPECT_EQ(d.temporal.valorEscalar(QStringLiteral("SELECT count(*) FROM \"OtrosResultados\" WHERE \"Campo1\" = 9")).toInt(), 1);
}

TEST(CalcularRentas, UnaPasadaQuePideOtraSeRepite) {
    Datos d;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    d.liquidacion->repetirEn = 1;  // the preliminary pass asks again
    int ok = -1;
    auto r = CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
    ASSERT_TRUE(r[0].calculado);
    EXPECT_EQ(d.liquidacion->llamadas, 4);
    EXPECT_EQ(d.bloque(QStringLiteral("C1"), QStringLiteral("A "))[98], Moneda(4));
}

// The activities reduction test: eligible when the net yield of pass 2 is
// lower than that of pass 1, unless the expenses exceed 30 % of the gross
// income of pass 2 (the limit rounded to cents first): 1000 gives 300.
TEST(CalcularRentas, PruebaDeLaReduccionDeActividades) {
    struct Caso {
        double neto1, neto2, gastos;
        bool apto;
    } casos[] = {
        {1000, 500, 300, true},
        {1000, 500, 300.01, false},
        {500, 1000, 0, false},  // the net yield did not fall
    };
    for (const Caso& c : casos) {
        Datos d;
        d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
        d.aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Actividades Directas\" (\"Codigo\", \"Perceptor\", \"RedGeneral\", "
                                             "\"Calcular\") VALUES ('C1', 'D', 'Sí', 'Sí')"));
        d.renta->neto1 = c.neto1;
        d.renta->neto2 = c.neto2;
        d.renta->ingresos2 = 1000;
        d.renta->gastos2 = c.gastos;
        int ok = -1;
        auto r = CalcularRentas(*d.ctx, QStringLiteral("C1"), ok);
        ASSERT_TRUE(r[0].calculado);
        EXPECT_EQ(d.liquidacion->llamadas, 5);  // two test passes, one preliminary, two final
        EXPECT_EQ(d.renta->aptoFinal, c.apto) << c.gastos;
    }
}

// Without a living spouse the members are read again right after query 0,
// highest disability first when none of them is a minor; with one, never.
TEST(RutinaPrincipal, PasadaExtraDeMiembros) {
    for (bool conConyuge : {false, true}) {
        Datos d;
        d.contribuyente(QStringLiteral("C1"), QStringLiteral("1950-05-10"));
        if (conConyuge)
            d.miembro(QStringLiteral("C1"), QStringLiteral("Cónyuge"), QStringLiteral("."), QStringLiteral("1952-01-01"));
        for (int disc : {33, 65}) {
            d.miembro(QStringLiteral("C1"), QStringLiteral("Hijo/a"), QStringLiteral("."), QStringLiteral("1990-01-01"));
            d.aplicacion.ejecutar(QStringLiteral("UPDATE \"MiembrosUF\" SET \"Discapacidad\" = ? WHERE \"Contador\" = "
                                                 "(SELECT max(\"Contador\") FROM \"MiembrosUF\")"),
                                  {QVariant::fromValue(Moneda(disc))});
        }
        QString codigo = QStringLiteral("C1");
        int estado = 0;
        ASSERT_TRUE(AbrirCerrarTablasCalculo(*d.ctx, QStringLiteral("Abrir")));
        RutinaPrincipal(*d.ctx, codigo, estado, QString());
        AbrirCerrarTablasCalculo(*d.ctx, QStringLiteral("Cerrar"));
        if (conConyuge) {
            EXPECT_TRUE(d.renta->otrosMiembros.empty());
        } else {
            EXPECT_EQ(d.renta->otrosMiembros, (std::vector<int>{65, 33}));
        }
    }
}

// What the caller is told of each code: the warnings of its last pass, and
// whether it was passed over (nothing reported yet) or failed (reported).
TEST(CalcularRentas, AvisosYCodigosOmitidosLleganAlLlamador) {
    Datos d;
    MensajesGuionizados mensajes;
    d.contribuyente(QStringLiteral("C1"), QStringLiteral("1970-05-10"));
    d.general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"EstadoCivil\" = 'D-Divorciado'"));
    d.miembro(QStringLiteral("C1"), QStringLiteral("Cónyuge"), QStringLiteral("."), QStringLiteral("1972-01-01"));
    d.contribuyente(QStringLiteral("C2"), QString());
    d.contribuyente(QStringLiteral("C3"), QStringLiteral("1971-05-10"));
    d.liquidacion->fallarEn = QStringLiteral("C3");
    int ok = -1;
    const auto r = CalcularRentas(*d.ctx, QStringLiteral("C1|C2|C3"), ok);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_TRUE(r[0].calculado);
    EXPECT_EQ(r[0].avisoCalculo, QStringLiteral("ATENCIÓN - Ha informado un conyuge cuando el estado civil es D-Divorciado"));
    EXPECT_FALSE(r[0].omitido);
    EXPECT_FALSE(r[1].calculado);
    EXPECT_TRUE(r[1].omitido);  // no birth date
    EXPECT_TRUE(r[1].avisoCalculo.isEmpty());
    EXPECT_FALSE(r[2].calculado);
    EXPECT_FALSE(r[2].omitido);  // a failure, reported by the run
}

// ---------------------------------------------------------------------------
// The modality of the pass as the personal-situation worker settles it.

namespace {

struct LiquidacionModalidadEspia : calc::TrabajadoresLiquidacion {
    calc::Modalidad modalidad = calc::Modalidad::SinDefinir;
    QString clase0;
    Moneda miembros0;
    void AcumularImportes(calc::ContextoCalculo& ctx, const QString&, calc::Modalidad m, int&) override {
        modalidad = m;
        clase0 = letraClasePrueba(ctx.estado.ClasesDeclaracion[0]);
        miembros0 = ctx.estado.Casillas(182, 0);
    }
};

}  // namespace

TEST(CalcularRentas, SinConyugeYConHijosMayoresLaModalidadPasaAIndividual) {
    struct Caso {
        const char* nacimientoHijo;
        calc::Modalidad modalidad;
        const char* clase0;
    } casos[] = {
        // Only adult children without disability: "s", returned as "I" by the
        // declarant's personal situation; an individual return without the
        // household count of box 182.
        {"1990-03-01", calc::Modalidad::Individual, "S"},
        // A minor child: a one-parent joint return is possible.
        {"2012-03-01", calc::Modalidad::SinDefinir, "C"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nacimientoHijo);
        vex::prueba::CarpetaPrueba carpeta;
        db::BaseDatos general, aplicacion, temporal, legal;
        vex::prueba::crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        general.ejecutar(QStringLiteral("INSERT INTO \"Contribuyentes\" (\"Codigo\", \"FechaNacimiento\", \"ComunidadAutonoma\", "
                                        "\"EstadoCivil\", \"Sexo\") VALUES ('P1', '1960-01-01', '07', 'V-Viudo', 'H-Hombre')"));
        aplicacion.ejecutar(QStringLiteral("INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"FechaNacimiento\", "
                                           "\"RentasAnuales\", \"ImprimeRenta\", \"Discapacidad\", \"Calcular\") "
                                           "VALUES ('P1', 'Hijo/a', ?, 0, '.', 0, 'Sí')"),
                            {QString::fromLatin1(k.nacimientoHijo)});
        calc::EstadoCalculo estado;
        auto espia = std::make_shared<LiquidacionModalidadEspia>();
        calc::Trabajadores t;
        t.renta = calc::crearTrabajadoresRenta();
        t.liquidacion = espia;
        calc::ContextoCalculo ctx(estado, calc::BasesCalculo{&general, &aplicacion, &temporal, &legal}, t);
        int ok = -1;
        const auto r = calc::CalcularRentas(ctx, QStringLiteral("P1"), ok);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0].calculado) << r[0].motivo.toStdString();
        EXPECT_EQ(espia->modalidad, k.modalidad);
        EXPECT_EQ(espia->clase0, QLatin1String(k.clase0));
        if (k.modalidad == calc::Modalidad::Individual) {
            EXPECT_TRUE(espia->miembros0.esCero());
        }
        // The taxpayer's chosen taxation is left as it was.
        EXPECT_TRUE(general.valorEscalar(QStringLiteral("SELECT \"TributacionIRPF\" FROM \"Contribuyentes\"")).isNull());
    }
}

TEST(CalcularRentas, LosTrabajadoresRealesSonLosDeLaRentaYLaLiquidacion) {
    const calc::Trabajadores t = calc::crearTrabajadores();
    ASSERT_TRUE(t.renta && t.liquidacion && t.capital && t.autonomicos);
    // The do-nothing workers are of the base classes themselves.
    EXPECT_NE(typeid(*t.renta), typeid(calc::TrabajadoresRenta));
    EXPECT_NE(typeid(*t.liquidacion), typeid(calc::TrabajadoresLiquidacion));
    EXPECT_NE(typeid(*t.capital), typeid(calc::TrabajadoresCapital));
}
