// The carry-over from last year's databases: the per-table rules, the run
// over codes and what one code's transaction leaves. The tests without a
// fixture are one suite, so that they share one start of the test program.
#include "maintenance/TraspasoEjercicio.h"

#include "maintenance/TraspasoEjercicioPrueba.h"
#include "support/BloquesPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vex;
using prueba::euros;
using prueba::q;

namespace {

const QDateTime kMomento(QDate(2025, 12, 15), QTime(10, 30));

TEST(TraspasoEjercicio, TablaTraspasableSegunElModo) {
    using D = DestinoTabla;
    const struct {
        const char* tabla;
        D modo0, modo1;
    } casos[] = {
        {"MiembrosUF", D::Traspasar, D::Traspasar},
        {"Rendimientos Trabajo", D::Vaciar, D::Traspasar},
        {"Autonomicas09", D::Vaciar, D::Traspasar},
        {"Contribuyentes", D::Traspasar, D::Traspasar},
        {"Representantes", D::Dejar, D::Traspasar},
        {"Ganancias Patrimoniales", D::Dejar, D::Dejar},
        {"IMPORTES PENDIENTES", D::Dejar, D::Dejar},
        {"Cotizaciones", D::Dejar, D::Dejar},
        {"CodigosTraspasados", D::Dejar, D::Dejar},
        {"Liquidaciones", D::Dejar, D::Dejar},
        {"ModelosPresentados", D::Dejar, D::Dejar},  // this year's log of presentations
        {"Errores de conversión", D::Dejar, D::Dejar},
        {"ErrCualquiera", D::Dejar, D::Dejar},
        {"Actividades Agrarias", D::Dejar, D::Dejar},
        {"Capital Inmobiliario_OLD", D::Dejar, D::Dejar},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TablaTraspasable(q(c.tabla), ModoTraspasoEjercicio::SoloIdentificativos), c.modo0) << c.tabla;
        EXPECT_EQ(TablaTraspasable(q(c.tabla), ModoTraspasoEjercicio::TodoExceptoImportes), c.modo1) << c.tabla;
    }
}

TEST(TraspasoEjercicio, CampoAceptadoNumerosQueSeConservan) {
    const struct {
        const char* tabla;
        const char* campo;
        bool conserva;
    } casos[] = {
        {"MiembrosUF", "AñoNacimiento", true},           {"MIEMBROSUF", "Discapacidad", true},
        {"MiembrosUF", "RentasAnuales", false},          {"Capital Inmobiliario", "ValorCatastral", true},
        {"capital inmobiliario", "añonacimiento", true}, {"Capital Inmobiliario", "IngresoIntegro", false},
        {"Capital Mobiliario", "NumeroTitulos", true},   {"Actividades Directas", "Epigrafe", true},
        {"Deducciones Cuota", "EjercicioInversion", true}, {"Datos Patrimoniales", "PorcentajeParticipacion", true},
        {"Rendimientos Trabajo", "PorcentajeParticipacion", false},
    };
    for (const auto& c : casos) EXPECT_EQ(CampoAceptadoTE(q(c.tabla), q(c.campo)), c.conserva) << c.tabla << "." << c.campo;
}

TEST(TraspasoEjercicio, DiaHoraFechaLargaYHora) {
    EXPECT_EQ(DiaHora(kMomento), QStringLiteral("15 de diciembre de 2025 a las 10:30"));
    EXPECT_EQ(DiaHora(QDateTime(QDate(2025, 3, 1), QTime(9, 5))), QStringLiteral("1 de marzo de 2025 a las 09:05"));
}

// A carry-over of one code with last year's and this year's rows of it.
class TraspasoEjercicioDeUnCodigo : public ::testing::Test {
protected:
    void SetUp() override {
        e.contribuyenteAnterior(QStringLiteral("T1"),
                                {{QStringLiteral("Apellido1"), QStringLiteral("RUIZ")},
                                 {QStringLiteral("Nombre"), QStringLiteral("ANA")},
                                 {QStringLiteral("Sexo"), QStringLiteral("M-Mujer")},
                                 {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")},
                                 {QStringLiteral("EstadoDeclaracionIRPF"), QStringLiteral("2-Listada")},
                                 {QStringLiteral("BorradorDeclarante"), QStringLiteral("ABC123")},
                                 {QStringLiteral("AEAT"), 1},
                                 {QStringLiteral("ImporteDeduccion"), euros(1200)},
                                 {QStringLiteral("FechaInicioDiscapacidad"), QStringLiteral("2020-05-01")},
                                 {QStringLiteral("CambioDomicilio"), q("Sí")}});
        anterior(QStringLiteral("MiembrosUF"), {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                                                {QStringLiteral("Parentesco"), QStringLiteral("Hijo/a")},
                                                {QStringLiteral("Nombre"), QStringLiteral("LUIS")},
                                                {QStringLiteral("FechaNacimiento"), QStringLiteral("2015-02-03")},
                                                {QStringLiteral("Discapacidad"), euros(33)},
                                                {QStringLiteral("RentasAnuales"), euros(900)}});
        anterior(QStringLiteral("Rendimientos Trabajo"), {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                                                          {QStringLiteral("EntidadPagadora"), QStringLiteral("ACME SA")},
                                                          {QStringLiteral("Perceptor"), QStringLiteral("D-Declarante")},
                                                          {QStringLiteral("Ingresos"), euros(30000)},
                                                          {QStringLiteral("Retencion"), euros(4000)},
                                                          {QStringLiteral("Calcular"), q("Sí")}});
        // This year's rows of the code before the carry-over, which was never
        // carried: asked before they are replaced, the message service says
        // Sí (its first button) unless a test scripts another answer.
        actual(QStringLiteral("Rendimientos Trabajo"),
               {{QStringLiteral("Codigo"), QStringLiteral("T1")}, {QStringLiteral("EntidadPagadora"), QStringLiteral("NUEVA")}});
        actual(QStringLiteral("Ganancias Patrimoniales"),
               {{QStringLiteral("Codigo"), QStringLiteral("T1")}, {QStringLiteral("Descripcion"), QStringLiteral("VENTA")}});
        actual(QStringLiteral("Cotizaciones"), {{QStringLiteral("Codigo"), QStringLiteral("T1")}});
        actual(QStringLiteral("Importes Pendientes"),
               {{QStringLiteral("Codigo"), QStringLiteral("T1")}, {QStringLiteral("BasesNegativa"), euros(77)}});
    }

    qint64 anterior(const QString& tabla, const prueba::Valores& v) const {
        return prueba::insertar(e.anterior(QStringLiteral("VEX24.MDB")), tabla, v);
    }
    qint64 actual(const QString& tabla, const prueba::Valores& v) const {
        return prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), tabla, v);
    }
    std::vector<db::FilaLeida> filas(const QString& tabla, const QString& codigo = QStringLiteral("T1")) const {
        const bool general = tabla == QLatin1String("Contribuyentes");
        return prueba::consultar(e.datos(general ? QStringLiteral("GEN25.MDB") : QStringLiteral("VEX25.MDB")),
                                 QStringLiteral("SELECT * FROM %1 WHERE \"Codigo\" = ? ORDER BY \"Contador\"")
                                     .arg(db::BaseDatos::citar(tabla)),
                                 {codigo});
    }

    TraspasoEjercicio::Resultado traspasar(ModoTraspasoEjercicio modo, const QStringList& codigos = {QStringLiteral("T1")},
                                           bool avisar = false) {
        TraspasoEjercicio t(e.ficheros());
        EXPECT_EQ(t.abrir(), TraspasoEjercicio::Apertura::Abierta);
        TraspasoEjercicio::Opciones o;
        o.modo = modo;
        o.avisarRepetidos = avisar;
        o.ahora = [this] { return ahora; };
        return t.traspasar(codigos, o);
    }

    prueba::Ejercicios e;
    MensajesGuionizados guion;
    QDateTime ahora = kMomento;
};

TEST_F(TraspasoEjercicioDeUnCodigo, SoloDatosIdentificativos) {
    const auto r = traspasar(ModoTraspasoEjercicio::SoloIdentificativos);
    EXPECT_EQ(r.traspasados, QStringList({QStringLiteral("T1")}));
    EXPECT_TRUE(r.terminado);

    const auto c = filas(QStringLiteral("Contribuyentes"));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(prueba::valorDe(c[0], "Apellido1").toString(), QStringLiteral("RUIZ"));
    // The year's fields cleared; an empty text cannot go into a date, which
    // keeps last year's.
    EXPECT_EQ(prueba::valorDe(c[0], "TributacionIRPF").toString(), QStringLiteral("."));
    EXPECT_EQ(prueba::valorDe(c[0], "EstadoDeclaracionIRPF").toString(), QStringLiteral("0-Sin Listar"));
    EXPECT_EQ(prueba::valorDe(c[0], "BorradorDeclarante").toString(), QString());
    EXPECT_EQ(prueba::valorDe(c[0], "AEAT").toLongLong(), 0);
    EXPECT_EQ(prueba::valorDe(c[0], "ImporteDeduccion").value<Moneda>(), Moneda(0));
    EXPECT_EQ(prueba::valorDe(c[0], "FechaInicioDiscapacidad").toDate(), QDate(2020, 5, 1));
    EXPECT_EQ(prueba::valorDe(c[0], "CambioDomicilio").toString(), QStringLiteral("No"));
    EXPECT_EQ(prueba::valorDe(c[0], "Apl2").toLongLong(), 1);
    EXPECT_EQ(prueba::valorDe(c[0], "Sexo").toString(), QStringLiteral("M-Mujer"));  // as stored

    // The family unit whole; this year's employment rows gone, none carried.
    const auto m = filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(m.size(), 1u);
    // Its sex, never chosen, is not presumed.
    EXPECT_EQ(prueba::valorDe(m[0], "Sexo").toString().trimmed(), QString());
    EXPECT_EQ(prueba::valorDe(m[0], "RentasAnuales").value<Moneda>(), Moneda(900));
    EXPECT_EQ(prueba::valorDe(m[0], "FechaNacimiento").toDate(), QDate(2015, 2, 3));
    EXPECT_TRUE(filas(QStringLiteral("Rendimientos Trabajo")).empty());
    // Gains and contributions stay; the pending amounts are rebuilt from last
    // year's returns, of which T1 has none stored.
    EXPECT_EQ(filas(QStringLiteral("Ganancias Patrimoniales")).size(), 1u);
    EXPECT_EQ(filas(QStringLiteral("Cotizaciones")).size(), 1u);
    EXPECT_TRUE(filas(QStringLiteral("Importes Pendientes")).empty());

    const auto t = filas(QStringLiteral("CodigosTraspasados"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(prueba::valorDe(t[0], "DiaHora").toString(), QStringLiteral("15 de diciembre de 2025 a las 10:30"));
}

TEST_F(TraspasoEjercicioDeUnCodigo, TodoExceptoImportes) {
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes).traspasados, QStringList({QStringLiteral("T1")}));
    // The employment row with its texts and every amount 0.
    const auto t = filas(QStringLiteral("Rendimientos Trabajo"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(prueba::valorDe(t[0], "EntidadPagadora").toString(), QStringLiteral("ACME SA"));
    EXPECT_EQ(prueba::valorDe(t[0], "Perceptor").toString(), QStringLiteral("D-Declarante"));
    EXPECT_EQ(prueba::valorDe(t[0], "Calcular").toString(), q("Sí"));
    EXPECT_EQ(prueba::valorDe(t[0], "Ingresos").value<Moneda>(), Moneda(0));
    EXPECT_EQ(prueba::valorDe(t[0], "Retencion").value<Moneda>(), Moneda(0));
    // A member keeps its dates and the numbers the rules keep.
    const auto m = filas(QStringLiteral("MiembrosUF"));
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(prueba::valorDe(m[0], "FechaNacimiento").toDate(), QDate(2015, 2, 3));
    EXPECT_EQ(prueba::valorDe(m[0], "Discapacidad").value<Moneda>(), Moneda(33));
    EXPECT_EQ(prueba::valorDe(m[0], "RentasAnuales").value<Moneda>(), Moneda(0));
    EXPECT_EQ(filas(QStringLiteral("Ganancias Patrimoniales")).size(), 1u);
}

// Real estate: the per-year columns one year on, kept values kept, the rest
// 0. Last year's let premises, rent 150 against 100, 200, 300 and 400
// pending of its four earlier years and 250 of interest, paid the 100 of
// its oldest year and 50 of the next (art. 23.1.a LIRPF, oldest first),
// leaving 150, 300 and 400 and its own 250; they move one year on whatever
// the row stored of them (its stale rests of 10 and 100 and excess of 50
// are no one's). Carried without income, the row applies none of them.
TEST_F(TraspasoEjercicioDeUnCodigo, InmueblesUnAnyoMas) {
    anterior(QStringLiteral("Capital Inmobiliario"), {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                                                      {QStringLiteral("TipoInmueble"), q("LA-Local / Vivienda arrendada sin reducción")},
                                                      {QStringLiteral("Pendiente2019"), euros(100)},
                                                      {QStringLiteral("Pendiente2020"), euros(200)},
                                                      {QStringLiteral("Pendiente2021"), euros(300)},
                                                      {QStringLiteral("Pendiente2022"), euros(400)},
                                                      {QStringLiteral("Intereses"), euros(250)},
                                                      {QStringLiteral("Resto2020"), euros(10)},
                                                      {QStringLiteral("Resto2021"), euros(100)},
                                                      {QStringLiteral("PendienteEjercicio"), euros(50)},
                                                      {QStringLiteral("Aplicado2020"), euros(30)},
                                                      {QStringLiteral("ValorCatastral"), euros(80000)},
                                                      {QStringLiteral("IngresoIntegro"), euros(150)},
                                                      {QStringLiteral("NIFMejora1Amor"), QStringLiteral("12345678Z")},
                                                      {QStringLiteral("Domicilio"), QStringLiteral("MAYOR 1")}});
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes).traspasados.size(), 1);
    const auto i = filas(QStringLiteral("Capital Inmobiliario"));
    ASSERT_EQ(i.size(), 1u);
    const struct {
        const char* campo;
        Moneda valor;
    } importes[] = {{"Pendiente2019", Moneda(150)}, {"Pendiente2020", Moneda(300)}, {"Pendiente2021", Moneda(400)},
                    {"Pendiente2022", Moneda(250)}, {"PendienteEjercicio", Moneda(0)}, {"Resto2021", Moneda(400)},
                    {"Aplicado2020", Moneda(0)},    {"ValorCatastral", Moneda(80000)}, {"IngresoIntegro", Moneda(0)}};
    for (const auto& c : importes) EXPECT_EQ(prueba::valorDe(i[0], c.campo).value<Moneda>(), c.valor) << c.campo;
    EXPECT_EQ(prueba::valorDe(i[0], "NIFMejora1Amor").toString(), QString());
    EXPECT_EQ(prueba::valorDe(i[0], "Domicilio").toString(), QStringLiteral("MAYOR 1"));
}

// What last year's row left for later years is worked out from it as last
// year's calculation did, whoever wrote it (art. 23.1.a LIRPF): rent 10000
// against 300 pending of 2022 and interest and repairs of 8000 and 5000,
// whatever rests and excess the row stored (300 and 3000, or none at all).
// Let premises ("LA") paid the 300 and leave 8000 + 5000 - 9700 = 3300 of
// their own year. An owner's share in a transfer of premises ("PP") paid
// the 300 too but deducts no interest or repairs: nothing. A property at
// the owner's disposal ("OV") paid none and deducts none: the 300 whole. A
// row of a kind the table of kinds does not know (empty, or "ov-otros
// inmuebles" as another program wrote it) is taken as paying and deducting
// nothing, so nothing is made up for it: its 300 whole, no excess (the
// calculation stops at it until the kind is chosen).
TEST_F(TraspasoEjercicioDeUnCodigo, LoPendienteDelAnyoSeCalculaComoElCalculo) {
    const struct {
        const char* tipo;
        bool guardadas;  // the row stored its rests and excess
        double pendiente2021, pendiente2022;
    } casos[] = {{"PP-Participación del propietario en traspaso", true, 0, 0},
                 {"OV-Otros inmuebles", true, 300, 0},
                 {"LA-Local / Vivienda arrendada sin reducción", true, 0, 3300},
                 {"LA-Local / Vivienda arrendada sin reducción", false, 0, 3300},
                 {"", true, 300, 0},
                 {"ov-otros inmuebles", false, 300, 0}};
    for (const auto& k : casos) {
        std::vector<std::pair<QString, QVariant>> fila = {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                                                          {QStringLiteral("TipoInmueble"), q(k.tipo)},
                                                          {QStringLiteral("IngresoIntegro"), euros(10000)},
                                                          {QStringLiteral("Pendiente2022"), euros(300)},
                                                          {QStringLiteral("Intereses"), euros(8000)},
                                                          {QStringLiteral("GastosReparacion"), euros(5000)}};
        if (k.guardadas) {
            fila.emplace_back(QStringLiteral("Resto2022"), euros(300));
            fila.emplace_back(QStringLiteral("PendienteEjercicio"), euros(3000));
        }
        anterior(QStringLiteral("Capital Inmobiliario"), fila);
    }
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes).traspasados.size(), 1);
    const auto i = filas(QStringLiteral("Capital Inmobiliario"));
    ASSERT_EQ(i.size(), std::size(casos));
    for (std::size_t n = 0; n < i.size(); ++n) {
        SCOPED_TRACE(std::string(casos[n].tipo) + (casos[n].guardadas ? " guardadas" : ""));
        EXPECT_EQ(prueba::valorDe(i[n], "TipoInmueble").toString(), q(casos[n].tipo));
        EXPECT_EQ(prueba::valorDe(i[n], "Pendiente2021").value<Moneda>(), Moneda(casos[n].pendiente2021));
        EXPECT_EQ(prueba::valorDe(i[n], "Pendiente2022").value<Moneda>(), Moneda(casos[n].pendiente2022));
    }
}

// Last year's rows, stored with 600 pending in Pendiente2020 and 1000 in
// Pendiente2022 both applied against a rent of 10000 (nothing left).
// Earlier years' interest and repairs are deducted only within the income
// the return takes from the property (art. 23.1.a LIRPF): let premises
// ("LA") paid them and carry nothing; the return takes no rent of a property
// at the owner's disposal ("OV"), which paid none whatever its row stored,
// so both move one year on whole: Pendiente2019 600 and Pendiente2021 1000,
// which the carried row, without income, leaves whole (Resto2021).
TEST_F(TraspasoEjercicioDeUnCodigo, LoPendienteDeUnInmuebleNoArrendadoSeTraspasaEntero) {
    const struct {
        const char* tipo;
        double pendiente2019, pendiente2021;
    } casos[] = {{"LA-Local / Vivienda arrendada sin reducción", 0, 0}, {"OV-Otros inmuebles", 600, 1000}};
    for (const auto& k : casos)
        anterior(QStringLiteral("Capital Inmobiliario"),
                 {{QStringLiteral("Codigo"), QStringLiteral("T1")}, {QStringLiteral("TipoInmueble"), q(k.tipo)},
                  {QStringLiteral("IngresoIntegro"), euros(10000)}, {QStringLiteral("Pendiente2020"), euros(600)},
                  {QStringLiteral("Aplicado2020"), euros(600)}, {QStringLiteral("Resto2020"), euros(0)},
                  {QStringLiteral("Pendiente2022"), euros(1000)}, {QStringLiteral("Aplicado2022"), euros(1000)},
                  {QStringLiteral("Resto2022"), euros(0)}});
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes).traspasados.size(), 1);
    const auto i = filas(QStringLiteral("Capital Inmobiliario"));
    ASSERT_EQ(i.size(), std::size(casos));
    for (std::size_t n = 0; n < i.size(); ++n) {
        SCOPED_TRACE(casos[n].tipo);
        const struct {
            const char* campo;
            double valor;
        } importes[] = {{"Pendiente2019", casos[n].pendiente2019}, {"Aplicado2019", 0},
                        {"Pendiente2021", casos[n].pendiente2021}, {"Aplicado2021", 0},
                        {"Resto2021", casos[n].pendiente2021},     {"Pendiente2022", 0}};
        for (const auto& c : importes)
            EXPECT_EQ(prueba::valorDe(i[n], c.campo).value<Moneda>(), Moneda(c.valor)) << c.campo;
    }
}

TEST_F(TraspasoEjercicioDeUnCodigo, CodigoQueYaExisteConservaSuNombre) {
    prueba::insertar(e.datos(QStringLiteral("GEN25.MDB")), QStringLiteral("Contribuyentes"),
                     {{QStringLiteral("Codigo"), QStringLiteral("T1")}, {QStringLiteral("Apellido1"), QStringLiteral("GIL")},
                      {QStringLiteral("Apl1"), 1}, {QStringLiteral("TributacionIRPF"), QStringLiteral("C-Conjunta")}});
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::SoloIdentificativos).traspasados.size(), 1);
    const auto c = filas(QStringLiteral("Contribuyentes"));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(prueba::valorDe(c[0], "Apellido1").toString(), QStringLiteral("GIL"));
    EXPECT_EQ(prueba::valorDe(c[0], "Nombre").toString(), QStringLiteral(" "));
    EXPECT_EQ(prueba::valorDe(c[0], "TributacionIRPF").toString(), QStringLiteral("."));
    // Another application's code becomes this one's too.
    EXPECT_EQ(prueba::valorDe(c[0], "Apl1").toLongLong(), 1);
    EXPECT_EQ(prueba::valorDe(c[0], "Apl2").toLongLong(), 1);
}

TEST_F(TraspasoEjercicioDeUnCodigo, CodigoYaTraspasadoConservaSuPrimeraFecha) {
    const auto primero = traspasar(ModoTraspasoEjercicio::TodoExceptoImportes);
    ASSERT_EQ(primero.traspasados.size(), 1);
    EXPECT_TRUE(primero.repetidos.isEmpty());
    // Its row typed before that first carry-over was asked about and replaced.
    EXPECT_EQ(primero.sustituidos, QStringList({QStringLiteral("T1")}));
    EXPECT_EQ(guion.mostrados.size(), 1u);
    guion.mostrados.clear();
    // Changed this year afterwards, then carried again without the question:
    // the row typed this year is gone, and the result says the code was repeated.
    prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Rendimientos Trabajo"),
                     {{QStringLiteral("Codigo"), QStringLiteral("T1")}});
    ahora = kMomento.addDays(3);
    const auto otra = traspasar(ModoTraspasoEjercicio::TodoExceptoImportes);
    ASSERT_EQ(otra.traspasados.size(), 1);
    EXPECT_EQ(otra.repetidos, QStringList({QStringLiteral("T1")}));
    EXPECT_EQ(filas(QStringLiteral("Rendimientos Trabajo")).size(), 1u);
    const auto t = filas(QStringLiteral("CodigosTraspasados"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(prueba::valorDe(t[0], "DiaHora").toString(), QStringLiteral("15 de diciembre de 2025 a las 10:30"));

    // Asked, "No": nothing copied, and still CambioDomicilio "No".
    prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Rendimientos Trabajo"),
                     {{QStringLiteral("Codigo"), QStringLiteral("T1")}});
    db::BaseDatos gen;
    gen.abrir(e.datos(QStringLiteral("GEN25.MDB")));
    gen.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"CambioDomicilio\" = ?"), {q("Sí")});
    guion.respuestas = {Respuesta::No};
    const auto r = traspasar(ModoTraspasoEjercicio::TodoExceptoImportes, {QStringLiteral("T1")}, true);
    EXPECT_EQ(r.noRepetidos, QStringList({QStringLiteral("T1")}));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, q("El código T1 ya existe.\nEste código se traspasó el 15 de diciembre de 2025 "
                                          "a las 10:30\n\n¿Desea traspasarlo otra vez?"));
    EXPECT_EQ(guion.mostrados[0].botones, Botones::SiNoCancelar);
    EXPECT_EQ(filas(QStringLiteral("Rendimientos Trabajo")).size(), 2u);
    EXPECT_EQ(prueba::valorDe(filas(QStringLiteral("Contribuyentes"))[0], "CambioDomicilio").toString(), QStringLiteral("No"));

    // Cancel ends the run there.
    guion.respuestas = {Respuesta::Cancelar};
    const auto c = traspasar(ModoTraspasoEjercicio::TodoExceptoImportes, {QStringLiteral("T1"), QStringLiteral("T1")}, true);
    EXPECT_TRUE(c.cancelado);
    EXPECT_TRUE(c.traspasados.isEmpty() && c.noRepetidos.isEmpty());
}

TEST_F(TraspasoEjercicioDeUnCodigo, RepresentantesDeEsteAnyoSeConservan) {
    prueba::insertar(e.anterior(QStringLiteral("VEX24.MDB")), QStringLiteral("Representantes"),
                     {{QStringLiteral("NIF"), QStringLiteral("11111111H")}, {QStringLiteral("Nombre"), QStringLiteral("VIEJO")}});
    prueba::insertar(e.anterior(QStringLiteral("VEX24.MDB")), QStringLiteral("Representantes"),
                     {{QStringLiteral("NIF"), QStringLiteral("22222222J")}, {QStringLiteral("Nombre"), QStringLiteral("OTRO")}});
    prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Representantes"),
                     {{QStringLiteral("NIF"), QStringLiteral("11111111H")}, {QStringLiteral("Nombre"), QStringLiteral("NUEVO")}});
    prueba::insertar(e.datos(QStringLiteral("VEX25.MDB")), QStringLiteral("Representantes"),
                     {{QStringLiteral("NIF"), QStringLiteral("33333333P")}, {QStringLiteral("Nombre"), QStringLiteral("MIO")}});
    e.contribuyenteAnterior(QStringLiteral("T2"));
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes, {QStringLiteral("T1"), QStringLiteral("T2")})
                  .traspasados.size(),
              2);
    QStringList r;
    for (const db::FilaLeida& f : prueba::consultar(e.datos(QStringLiteral("VEX25.MDB")),
                                                    QStringLiteral("SELECT * FROM \"Representantes\" ORDER BY \"NIF\"")))
        r << prueba::valorDe(f, "NIF").toString() + QLatin1Char(' ') + prueba::valorDe(f, "Nombre").toString();
    EXPECT_EQ(r, QStringList({QStringLiteral("11111111H NUEVO"), QStringLiteral("22222222J OTRO"),
                              QStringLiteral("33333333P MIO")}));
}

// A failure halfway through a code leaves all of it as it was; the run goes
// on with the next code.
TEST_F(TraspasoEjercicioDeUnCodigo, FalloAMitadDeUnCodigoNoDejaNadaAMedias) {
    anterior(QStringLiteral("Capital Mobiliario"),
             {{QStringLiteral("Codigo"), QStringLiteral("T1")}, {QStringLiteral("Entidad"), QStringLiteral("BANCO")}});
    e.contribuyenteAnterior(QStringLiteral("T2"));
    {
        db::BaseDatos bd;
        bd.abrir(e.datos(QStringLiteral("VEX25.MDB")));
        bd.ejecutar(QStringLiteral("CREATE TRIGGER \"falla\" BEFORE INSERT ON \"Capital Mobiliario\" "
                                   "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END"));
    }
    const auto r = traspasar(ModoTraspasoEjercicio::TodoExceptoImportes, {QStringLiteral("T1"), QStringLiteral("T2")});
    EXPECT_EQ(r.fallidos, QStringList({QStringLiteral("T1")}));
    EXPECT_EQ(r.traspasados, QStringList({QStringLiteral("T2")}));
    EXPECT_EQ(guion.informes.size(), 1u);
    // This year's rows of T1 as they were before the run.
    const auto t = filas(QStringLiteral("Rendimientos Trabajo"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(prueba::valorDe(t[0], "EntidadPagadora").toString(), QStringLiteral("NUEVA"));
    EXPECT_EQ(filas(QStringLiteral("Importes Pendientes")).size(), 1u);
    EXPECT_TRUE(filas(QStringLiteral("Contribuyentes")).empty());
    EXPECT_TRUE(filas(QStringLiteral("CodigosTraspasados")).empty());
    EXPECT_EQ(filas(QStringLiteral("Contribuyentes"), QStringLiteral("T2")).size(), 1u);
}

TEST_F(TraspasoEjercicioDeUnCodigo, SinResultadosDelAnyoAnteriorLosPendientesNoSeTocan) {
    QFile::remove(e.anterior(QStringLiteral("QDVTemp24.Mdb")));
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes).traspasados.size(), 1);
    const auto p = filas(QStringLiteral("Importes Pendientes"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(prueba::valorDe(p[0], "BasesNegativa").value<Moneda>(), Moneda(77));
}

TEST_F(TraspasoEjercicioDeUnCodigo, LosPendientesSeRehacenDeLaDeclaracionDelAnyoAnterior) {
    prueba::insertar(e.anterior(QStringLiteral("QDVTemp24.Mdb")), QStringLiteral("Resultados"),
                     {{QStringLiteral("ClaveRenta"), QStringLiteral("T1")}, {QStringLiteral("Persona"), QStringLiteral("A ")},
                      {QStringLiteral("Cantidad"), prueba::bloque(3401, {{2290, Moneda(1000)}})}});
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::SoloIdentificativos).traspasados.size(), 1);
    const auto p = filas(QStringLiteral("Importes Pendientes"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(prueba::valorDe(p[0], "BasesNegativa").value<Moneda>(), Moneda(1000));
    EXPECT_EQ(prueba::valorDe(p[0], "Descripcion").toString(), QStringLiteral("Importe pendiente del 2021"));
}

// A table of last year that this year lacks is told once per code, unless
// its name says it is an old or an error table.
TEST_F(TraspasoEjercicioDeUnCodigo, TablaQueEsteAnyoNoTiene) {
    {
        db::BaseDatos bd;
        bd.abrir(e.anterior(QStringLiteral("VEX24.MDB")));
        for (const char* t : {"Extra", "ViejaOLD"})
            bd.ejecutar(QStringLiteral("CREATE TABLE \"%1\" (\"Codigo\" TEXT, \"Contador\" INTEGER PRIMARY KEY)")
                            .arg(QLatin1String(t)));
    }
    e.contribuyenteAnterior(QStringLiteral("T2"));
    ASSERT_EQ(traspasar(ModoTraspasoEjercicio::TodoExceptoImportes, {QStringLiteral("T1"), QStringLiteral("T2")})
                  .traspasados.size(),
              2);
    // After the question about T1's rows of this year, one message per code.
    ASSERT_EQ(guion.mostrados.size(), 3u);
    EXPECT_EQ(guion.mostrados[0].texto, PreguntaDatosDelEjercicio(QStringLiteral("T1")));
    const QString falta =
        QStringLiteral("No existe la tabla 'Extra' en la base de datos ") + e.datos(QStringLiteral("VEX25.MDB"));
    EXPECT_EQ(guion.mostrados[1].texto, falta);
    EXPECT_EQ(guion.mostrados[2].texto, falta);
}

// A code never carried that already has data of this year is asked about
// whether or not the box is ticked. No leaves it exactly as it was: rows,
// taxation, change of address, and not marked as carried; Cancel ends the
// run; Sí replaces its data as the carry-over of any code does.
TEST_F(TraspasoEjercicioDeUnCodigo, DatosDelEjercicioSoloSeSustituyenSiSeQuiere) {
    prueba::insertar(e.datos(QStringLiteral("GEN25.MDB")), QStringLiteral("Contribuyentes"),
                     {{QStringLiteral("Codigo"), QStringLiteral("T1")},
                      {QStringLiteral("Apl2"), 1},
                      {QStringLiteral("TributacionIRPF"), QStringLiteral("I-Individual")},
                      {QStringLiteral("CambioDomicilio"), q("Sí")}});
    auto comoEstaba = [&](const char* caso) {
        const auto t = filas(QStringLiteral("Rendimientos Trabajo"));
        ASSERT_EQ(t.size(), 1u) << caso;
        EXPECT_EQ(prueba::valorDe(t[0], "EntidadPagadora").toString(), QStringLiteral("NUEVA")) << caso;
        const auto c = filas(QStringLiteral("Contribuyentes"));
        ASSERT_EQ(c.size(), 1u) << caso;
        EXPECT_EQ(prueba::valorDe(c[0], "TributacionIRPF").toString(), QStringLiteral("I-Individual")) << caso;
        EXPECT_EQ(prueba::valorDe(c[0], "CambioDomicilio").toString(), q("Sí")) << caso;
        EXPECT_TRUE(filas(QStringLiteral("CodigosTraspasados")).empty()) << caso;
        EXPECT_EQ(filas(QStringLiteral("Importes Pendientes")).size(), 1u) << caso;
    };
    const struct {
        const char* caso;
        ModoTraspasoEjercicio modo;
        bool avisar;
        Respuesta respuesta;
    } dejados[] = {
        {"identificativos, No", ModoTraspasoEjercicio::SoloIdentificativos, false, Respuesta::No},
        {"todo, casilla marcada, No", ModoTraspasoEjercicio::TodoExceptoImportes, true, Respuesta::No},
        {"todo, Cancelar", ModoTraspasoEjercicio::TodoExceptoImportes, false, Respuesta::Cancelar},
    };
    for (const auto& d : dejados) {
        guion.mostrados.clear();
        guion.respuestas = {d.respuesta};
        const auto r = traspasar(d.modo, {QStringLiteral("T1")}, d.avisar);
        EXPECT_TRUE(r.traspasados.isEmpty()) << d.caso;
        EXPECT_EQ(r.conservados, d.respuesta == Respuesta::No ? QStringList({QStringLiteral("T1")}) : QStringList())
            << d.caso;
        EXPECT_EQ(r.cancelado, d.respuesta == Respuesta::Cancelar) << d.caso;
        ASSERT_EQ(guion.mostrados.size(), 1u) << d.caso;
        EXPECT_EQ(guion.mostrados[0].texto,
                  q("El código T1 ya existe y tiene datos de este ejercicio que no proceden de ningún traspaso.\n"
                    "Si lo traspasa, se sustituirán por los del ejercicio anterior.\n\n¿Desea traspasarlo?"))
            << d.caso;
        EXPECT_EQ(guion.mostrados[0].botones, Botones::SiNoCancelar) << d.caso;
        comoEstaba(d.caso);
    }

    guion.respuestas = {Respuesta::Si};
    const auto r = traspasar(ModoTraspasoEjercicio::TodoExceptoImportes);
    EXPECT_EQ(r.traspasados, QStringList({QStringLiteral("T1")}));
    EXPECT_EQ(r.sustituidos, QStringList({QStringLiteral("T1")}));
    EXPECT_TRUE(r.repetidos.isEmpty());
    const auto t = filas(QStringLiteral("Rendimientos Trabajo"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(prueba::valorDe(t[0], "EntidadPagadora").toString(), QStringLiteral("ACME SA"));
    EXPECT_EQ(prueba::valorDe(filas(QStringLiteral("Contribuyentes"))[0], "TributacionIRPF").toString(),
              QStringLiteral("."));
    EXPECT_EQ(filas(QStringLiteral("CodigosTraspasados")).size(), 1u);
}

// Which data of this year make a code never carried one to ask about: those
// the carry-over would replace or delete. Each case is a fresh data folder
// with one row of T1 this year, carried with the answer No.
TEST(TraspasoEjercicio, DatosDelEjercicioQueSePreguntan) {
    const struct {
        const char* base;
        const char* tabla;
        prueba::Valores valores;
        bool preguntado;
        bool conResultados = true;  // last year's results database, which rebuilds the pending amounts
    } casos[] = {
        {"", "", {}, false},  // nothing of T1 this year
        {"GEN25.MDB", "Contribuyentes", {{QStringLiteral("Apl2"), 1}}, true},
        // Registered by another application only: carried, keeping its name.
        {"GEN25.MDB", "Contribuyentes", {{QStringLiteral("Apl1"), 1}, {QStringLiteral("Apl2"), 0}}, false},
        {"VEX25.MDB", "MiembrosUF", {{QStringLiteral("Nombre"), QStringLiteral("LUIS")}}, true},
        {"VEX25.MDB", "Capital Mobiliario", {{QStringLiteral("Entidad"), QStringLiteral("BANCO")}}, true},
        {"VEX25.MDB", "Importes Pendientes", {{QStringLiteral("BasesNegativa"), euros(77)}}, true},
        {"VEX25.MDB", "Importes Pendientes", {{QStringLiteral("BasesNegativa"), euros(77)}}, false, false},
        // Tables the carry-over never touches.
        {"VEX25.MDB", "Ganancias Patrimoniales", {{QStringLiteral("Descripcion"), QStringLiteral("VENTA")}}, false},
        {"VEX25.MDB", "Cotizaciones", {}, false},
    };
    for (const auto& c : casos) {
        prueba::Ejercicios e(c.conResultados);
        e.contribuyenteAnterior(QStringLiteral("T1"));
        if (*c.base) {
            prueba::Valores v = c.valores;
            v.insert(v.begin(), {QStringLiteral("Codigo"), QStringLiteral("T1")});
            prueba::insertar(e.datos(q(c.base)), q(c.tabla), v);
        }
        MensajesGuionizados guion;
        guion.respuestas = {Respuesta::No};
        TraspasoEjercicio t(e.ficheros());
        ASSERT_EQ(t.abrir(), TraspasoEjercicio::Apertura::Abierta);
        const auto r = t.traspasar({QStringLiteral("T1")}, {});
        const std::string caso = std::string(c.tabla) + (c.conResultados ? "" : " (sin resultados)");
        EXPECT_EQ(r.conservados.size(), c.preguntado ? 1 : 0) << caso;
        EXPECT_EQ(r.traspasados.size(), c.preguntado ? 0 : 1) << caso;
        // Carried without last year's results, the run ends saying that no
        // pending amount was rebuilt.
        EXPECT_EQ(guion.mostrados.size(), (c.preguntado ? 1u : 0u) + (c.preguntado || c.conResultados ? 0u : 1u))
            << caso;
    }
}

TEST(TraspasoEjercicio, CodigosDeLaAplicacionEntreLimites) {
    prueba::Ejercicios e;
    e.contribuyenteAnterior(QStringLiteral("B2"));
    e.contribuyenteAnterior(QStringLiteral("A1"));
    e.contribuyenteAnterior(QStringLiteral("ABCDEFGHIJ"));  // ten characters
    prueba::insertar(e.anterior(QStringLiteral("GEN24.MDB")), QStringLiteral("Contribuyentes"),
                     {{QStringLiteral("Codigo"), QStringLiteral("A5")}, {QStringLiteral("Apl2"), 0}});
    e.contribuyenteAnterior(QStringLiteral("C3"));
    MensajesGuionizados guion;
    TraspasoEjercicio t(e.ficheros());
    ASSERT_EQ(t.abrir(), TraspasoEjercicio::Apertura::Abierta);
    QStringList codigos;
    ASSERT_TRUE(t.codigosEntre(QString(), QStringLiteral("ZZZZZZZZZ"), &codigos));
    EXPECT_EQ(codigos, QStringList({QStringLiteral("B2"), QStringLiteral("A1"), QStringLiteral("ABCDEFGHIJ"),
                                    QStringLiteral("C3")}));
    ASSERT_TRUE(t.codigosEntre(QStringLiteral(" a "), QStringLiteral("b2"), &codigos));
    EXPECT_EQ(codigos, QStringList({QStringLiteral("B2"), QStringLiteral("A1"), QStringLiteral("ABCDEFGHIJ")}));

    const auto r = t.opTraspaso(QString(), QStringLiteral("ZZZZZZZZZ"), {});
    EXPECT_EQ(r.traspasados, QStringList({QStringLiteral("B2"), QStringLiteral("A1"), QStringLiteral("C3")}));
    EXPECT_EQ(r.omitidos, QStringList({QStringLiteral("ABCDEFGHIJ")}));
    ASSERT_EQ(guion.mostrados.size(), 1u);
    EXPECT_EQ(guion.mostrados[0].texto, QStringLiteral("El traspaso de datos del ejercicio anterior ha finalizado."));

    guion.mostrados.clear();
    t.opTraspaso(QStringLiteral("  "), QString(), {});
    t.opTraspaso(QStringLiteral("X"), QStringLiteral("Y"), {});
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[0].texto, q("Se ha de informar algún valor entre los límites."));
    EXPECT_EQ(guion.mostrados[1].texto, q("No existen códigos entre los límites seleccionados."));
}

// Last year's databases missing: the message names the folder where they
// were looked for and which of the two is there.
TEST(TraspasoEjercicio, SinBasesDelAnyoAnterior) {
    prueba::Ejercicios e;
    MensajesGuionizados guion;
    const QString buscadas = QStringLiteral("\n\nSe han buscado las bases de datos del ejercicio anterior en la carpeta ") +
                             e.carpeta.ruta(QStringLiteral("Anterior")) + QStringLiteral(":\n   GEN24.MDB: no está");
    QFile::remove(e.anterior(QStringLiteral("GEN24.MDB")));
    {
        TraspasoEjercicio t(e.ficheros());
        EXPECT_EQ(t.abrir(), TraspasoEjercicio::Apertura::Fallo);
        ASSERT_EQ(guion.mostrados.size(), 1u);
        EXPECT_EQ(guion.mostrados[0].texto,
                  QStringLiteral("No se puede realizar el traspaso de datos: falta la base de datos general del "
                                 "ejercicio anterior.") +
                      buscadas + QStringLiteral("\n   VEX24.MDB: está"));
    }
    QFile::remove(e.anterior(QStringLiteral("VEX24.MDB")));
    TraspasoEjercicio t(e.ficheros());
    EXPECT_EQ(t.abrir(), TraspasoEjercicio::Apertura::NoNecesaria);
    ASSERT_EQ(guion.mostrados.size(), 2u);
    EXPECT_EQ(guion.mostrados[1].texto, QStringLiteral("No es necesario realizar el traspaso de datos.") + buscadas +
                                            QStringLiteral("\n   VEX24.MDB: no está"));
    EXPECT_TRUE(guion.informes.empty());
}

}  // namespace
