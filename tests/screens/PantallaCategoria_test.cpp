// The category screens over a real application database built from the
// schema, with the real catalogue and rules: what the generic shell adds to
// the record cycle (the rules and the derived activity columns in the save,
// the regional table by community).
#include "screens/PantallaCategoria.h"
#include "screens/PantallaCategoriaInt.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "records/CamposCatalogo.h"
#include "records/Marco.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <map>

using namespace vex;

namespace {

const QString kModulos = QStringLiteral("\"Actividades Estimacion Objetiva\"");
const QString kTrabajo = QStringLiteral("\"Rendimientos Trabajo\"");

class Categoria : public ::testing::Test {
protected:
    void SetUp() override {
        ruta = carpeta.ruta("VEX25.MDB");
        ASSERT_TRUE(prueba::crearBase(bd, ruta, BaseEsquema::Aplicacion));
    }
    // A module row of "SUPERFICIE DEL LOCAL" that passes the rules.
    void filaModulo(const QString& codigo, int dias) {
        bd.ejecutar("INSERT INTO " + kModulos +
                        " (Codigo, Epigrafe, Definicion3, NumeroUnidades3, NumDiasAct) VALUES (?, '6731', "
                        "'SUPERFICIE DEL LOCAL', ?, ?)",
                    {codigo, QVariant::fromValue(Moneda(120)), QVariant::fromValue(Moneda(dias))});
    }
    QVariant columna(const QString& tabla, const QString& col, const QString& codigo = "ABC") {
        auto t = db::abrirDynaset(bd, "SELECT * FROM " + tabla + " WHERE Codigo = ? ORDER BY Contador", {codigo});
        return t.eof() ? QVariant() : t.valor(col);
    }
    Moneda moneda(const QString& tabla, const QString& col) {
        auto t = db::abrirDynaset(bd, "SELECT * FROM " + tabla + " WHERE Codigo = ? ORDER BY Contador", {"ABC"});
        return t.eof() ? Moneda() : t.moneda(col);
    }
    int campoDe(const ModeloPantalla& m, const QString& columna) {
        for (int i : m.indices())
            if (m.campo(i)->columna == columna) return i;
        return -1;
    }
    void teclear(ModeloPantalla& m, int i, const QString& t) {
        m.entrarCampo(i);
        m.ponerTexto(i, t);
        m.salirCampo(i);
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    QString ruta;
    db::BaseDatos bd;
};

}  // namespace

TEST_F(Categoria, GrabarModuloEscribeSusColumnasDerivadas) {
    filaModulo("ABC", 183);
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 5, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    EXPECT_EQ(s.modelo().titulo(), "Módulos Empresariales - Registros (1)");
    s.modelo().marcarSinGrabar();
    ASSERT_TRUE(s.ciclo().regGrabar()) << (msg.mostrados.empty() ? QString() : msg.mostrados.back().texto).toStdString();
    EXPECT_FALSE(s.modelo().sinGrabar());
    // 120,00 over 183 days is a yearly 240,00 (the quantity search of the save).
    EXPECT_EQ(moneda(kModulos, "UnidadesMod3"), Moneda(240));
    EXPECT_EQ(moneda(kModulos, "DiasMod3"), Moneda(183));
}

TEST_F(Categoria, BloqueoCanceladoDeshaceCamposYColumnasDerivadas) {
    filaModulo("ABC", 183);
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 5, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    const int unidades = campoDe(m, "NumeroUnidades3");
    ASSERT_GE(unidades, 0);
    teclear(m, unidades, "60,00");
    ASSERT_TRUE(m.sinGrabar());

    db::BaseDatos otra;  // another user holds the write lock: a real SQLITE_BUSY
    ASSERT_TRUE(otra.abrir(ruta));
    otra.ejecutar("BEGIN IMMEDIATE");
    msg.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(s.ciclo().regGrabar());
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_EQ(m.texto(unidades), "60,00");
    EXPECT_FALSE(bd.enTransaccion());
    otra.ejecutar("ROLLBACK");
    EXPECT_EQ(moneda(kModulos, "NumeroUnidades3"), Moneda(120));
    EXPECT_TRUE(moneda(kModulos, "UnidadesMod3").esCero());

    // The same edits go in once the lock is gone, derived columns included.
    EXPECT_TRUE(s.ciclo().regGrabar());
    EXPECT_FALSE(m.sinGrabar());
    EXPECT_EQ(moneda(kModulos, "UnidadesMod3"), Moneda(120));
}

TEST_F(Categoria, TresReglasFallidasUnSoloAvisoYNadaGrabado) {
    bd.ejecutar("INSERT INTO " + kTrabajo + " (Codigo, EntidadPagadora) VALUES ('ABC', 'Empresa')");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 1, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& m = s.modelo();
    // No paying entity, and a worker's contribution without its entity or the employer's NIF.
    teclear(m, 0, "");
    teclear(m, 25, "100,00");
    msg.mostrados.clear();
    EXPECT_FALSE(s.ciclo().regGrabar());
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].titulo, "Validaciones");
    EXPECT_EQ(msg.mostrados[0].texto.count("=> "), 3);
    EXPECT_TRUE(m.campo(0)->error);
    EXPECT_TRUE(m.campo(24)->error);
    EXPECT_TRUE(m.campo(30)->error);
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_FALSE(bd.enTransaccion());
    EXPECT_EQ(columna(kTrabajo, "EntidadPagadora").toString(), "Empresa");
    EXPECT_TRUE(moneda(kTrabajo, "DecisionTrabajador").esCero());
}

TEST_F(Categoria, NuevaFilaTomaLosValoresPorDefecto) {
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 1, "ABC"));
    msg.respuestas = {Respuesta::Si};  // "No existen registros. ¿Crear un registro ahora?"
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    EXPECT_TRUE(s.modelo().sinGrabar());
    EXPECT_EQ(s.modelo().titulo(), "Rendimientos del Trabajo - Registros (1)");
    // The defaults of a new employment row.
    EXPECT_EQ(columna(kTrabajo, "Perceptor").toString(), "D");
    EXPECT_EQ(columna(kTrabajo, "Calcular").toString(), "Sí");
    EXPECT_EQ(columna(kTrabajo, "ClasesPasivas").toString(), "1");
    EXPECT_EQ(s.modelo().texto(19), "Sí");
}

TEST_F(Categoria, DeduccionesAutonomicasPorLaComunidadDelContribuyente) {
    SesionCategoria sin;
    EXPECT_FALSE(sin.abrir(bd, 11, "ABC", [](int) { return QString(" "); }));
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, "No se ha seleccionado ninguna Autonomía en la pantalla del Contribuyente.");

    // A community that is not a number names no table.
    SesionCategoria mala;
    EXPECT_FALSE(mala.abrir(bd, 11, "ABC", [](int) { return QString("x]"); }));
    EXPECT_EQ(msg.mostrados.size(), 2u);

    bd.ejecutar("INSERT INTO \"Autonomicas07\" (Codigo, Descripcion) VALUES ('ABC', 'Donativo')");
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(bd, 11, "ABC", [](int i) { return i == 29 ? QString("7") : QString(); }));
    EXPECT_EQ(s.comunidad(), "07");
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    EXPECT_EQ(s.modelo().titulo(), "Deducciones Autonómicas - Registros (1)");
    // Only the frame of the taxpayer's community is in sight.
    int propios = 0;
    for (const EntradaCatalogo& e : s.pantalla()->entradas) {
        if (e.comunidad == 0 || e.oculto) continue;
        EXPECT_EQ(s.modelo().campo(e.indice)->visible, e.comunidad == 7) << e.indice;
        propios += e.comunidad == 7;
    }
    EXPECT_GT(propios, 0);
    s.modelo().marcarSinGrabar();
    EXPECT_TRUE(s.ciclo().regGrabar()) << msg.mostrados.back().texto.toStdString();
}

TEST_F(Categoria, ColumnasDerivadasQueFallanEnLaGrabacionDeshacenTodo) {
    // A row that got past the rules but whose derived columns fail inside the
    // save: nothing of it may be stored.
    filaModulo("ABC", 183);
    auto rs = db::abrirDynaset(bd, "SELECT * FROM " + kModulos + " WHERE Codigo = ?", {"ABC"});
    FilasCategoria filas(filasDeRecordset(bd, rs));
    struct SinReglas : GanchosCategoria {
        using GanchosCategoria::GanchosCategoria;
        bool validacionesRegistro(ModeloPantalla&) override { return true; }
    } ganchos(nullptr, &filas);
    ModeloPantalla m("Modulos");
    m.ponerGanchos(&ganchos);
    DefinirCamposDesdeCatalogo(m, *pantallaCatalogo("Modulos"));
    CicloRegistro ciclo(m, &filas, "ABC");
    ASSERT_TRUE(ciclo.regMostrarInicial(""));
    const int dias = campoDe(m, "NumDiasAct"), unidades = campoDe(m, "NumeroUnidades3");
    teclear(m, dias, "400");
    teclear(m, unidades, "60,00");

    EXPECT_FALSE(ciclo.regGrabar());
    EXPECT_TRUE(m.sinGrabar());
    EXPECT_FALSE(bd.enTransaccion());
    ASSERT_EQ(msg.informes.size(), 1u);  // the reason goes to the error report
    EXPECT_EQ(moneda(kModulos, "NumeroUnidades3"), Moneda(120));
    EXPECT_EQ(moneda(kModulos, "NumDiasAct"), Moneda(183));

    // The refusal does not outlive that save.
    teclear(m, dias, "183");
    EXPECT_TRUE(ciclo.regGrabar());
    EXPECT_EQ(moneda(kModulos, "UnidadesMod3"), Moneda(120));
}

namespace {

// The fields the engine gives the focus, in order.
struct Focos : ObservadorPantalla {
    std::vector<int> pedidos;
    void focoPedido(int indice) override { pedidos.push_back(indice); }
};

}  // namespace

// Date fields that have no rule of their own: a text that is not a date
// stops the save before its transaction, with the message of the date rules
// ("El campo '...' es una fecha incorrecta."), the focus on the field, the
// stored row as it was and the edits on screen, still unsaved; a real date
// or a blank is saved.
TEST_F(Categoria, FechaQueNoEsFechaDetieneLaGrabacionAunqueElCampoNoTengaRegla) {
    using Campos = std::vector<std::pair<const char*, const char*>>;
    // Rows that pass their screen's rules (the labels of their lists as typed).
    const Campos inmueble = {{"Domicilio", "MAYOR 1"},
                             {"TipoInmueble", "Vivienda habitual"},
                             {"SituacionClave", "Inmueble con ref.catastral en Navarra"}};
    const Campos deduccion = {{"Descripcion", "DONATIVO"}, {"ClaseDeduccion", "Donaciones a entidades Ley 49/2002"}};
    const Campos miembro = {{"Apellido1", "GARCIA"}, {"Nombre", "LUIS"}, {"FechaNacimiento", "01-01-2010"}};
    struct Caso {
        int pantalla;
        const char* columna;
        const Campos* base;
        const char* texto;  // typed into the date field
        QDate guardada;     // in the column after the save: 2020-01-01 is the row as it was
    } casos[] = {
        {2, "FechaContrato1", &inmueble, "31-02-2024", QDate(2020, 1, 1)},     // February 2024 has 29 days
        {2, "FechaContrato1", &inmueble, "00-00-0000", QDate(2020, 1, 1)},     // no day, month or year 0
        {2, "FechaContrato1", &inmueble, "15-13-2024", QDate(2020, 1, 1)},     // no month 13
        {2, "FechaContrato1", &inmueble, "29-02-2024", QDate(2024, 2, 29)},    // 2024 is a leap year
        {2, "FechaContrato1", &inmueble, "", QDate()},                         // a blank empties the column
        {10, "FechaPagoVehiculo", &deduccion, "31-02-2024", QDate(2020, 1, 1)},
        {10, "FechaPagoVehiculo", &deduccion, "01-03-2024", QDate(2024, 3, 1)},
        {0, "FechaValidezNIF", &miembro, "31-04-2025", QDate(2020, 1, 1)},     // April has 30 days
        {0, "FechaValidezNIF", &miembro, "30-04-2025", QDate(2025, 4, 30)},
    };
    // The captions that name the fields in the screens' layouts: "Fecha de
    // contrato" of the property, "Fecha del pago" under the vehicle panel's
    // sub-caption of a payment on account, the member's "Fecha validez NIF"
    // (its catalogue caption), never the column.
    const std::map<QString, QString> titulos = {
        {"FechaContrato1", "Fecha de contrato"},
        {"FechaValidezNIF", "Fecha validez NIF"},
        {"FechaPagoVehiculo", "Adquisición mediante entrega de una cantidad a cuenta - Fecha del pago"}};
    for (const Caso& k : casos) {
        const QString tabla = db::BaseDatos::citar(TablaCarpeta(k.pantalla, QString()));
        const QString col = QString::fromLatin1(k.columna);
        const QString texto = QString::fromLatin1(k.texto);
        bd.ejecutar("DELETE FROM " + tabla);
        bd.ejecutar("INSERT INTO " + tabla + " (Codigo, " + db::BaseDatos::citar(col) + ") VALUES ('ABC', '2020-01-01')");
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(bd, k.pantalla, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        ModeloPantalla& m = s.modelo();
        for (const auto& [nombre, valor] : *k.base) teclear(m, campoDe(m, nombre), valor);
        ASSERT_TRUE(s.ciclo().regGrabar()) << k.columna << ": "
                                          << (msg.mostrados.empty() ? QString() : msg.mostrados.back().texto).toStdString();
        const int campo = campoDe(m, col);
        ASSERT_GE(campo, 0) << k.columna;
        Focos focos;
        m.agregarObservador(&focos);
        msg.mostrados.clear();
        msg.informes.clear();
        teclear(m, campo, texto);

        const bool admitida = k.guardada != QDate(2020, 1, 1);
        EXPECT_EQ(s.ciclo().regGrabar(), admitida) << k.columna << " " << k.texto;
        EXPECT_EQ(columna(tabla, col).toDate(), k.guardada) << k.columna << " " << k.texto;
        EXPECT_TRUE(msg.informes.empty()) << k.texto;  // never the error-report window
        EXPECT_FALSE(bd.enTransaccion());
        if (!admitida) {
            ASSERT_EQ(msg.mostrados.size(), 1u) << k.texto;
            EXPECT_EQ(msg.mostrados[0].titulo, "Validaciones");
            EXPECT_EQ(msg.mostrados[0].texto,
                      "Verificar los siguientes datos:\n\n=> El campo '" + titulos.at(col) + "' es una fecha incorrecta.\n");
            ASSERT_FALSE(focos.pedidos.empty());
            EXPECT_EQ(focos.pedidos.back(), campo);
            EXPECT_TRUE(m.campo(campo)->error);
            EXPECT_TRUE(m.sinGrabar());
            EXPECT_EQ(m.texto(campo), texto);
        } else {
            EXPECT_TRUE(msg.mostrados.empty()) << k.texto;
            EXPECT_FALSE(m.sinGrabar());
        }
        m.quitarObservador(&focos);
    }
}

// The employer's contributions to social welfare schemes of an employment row,
// the excesses of those schemes still to reduce and the amounts the agency's
// document takes from 0 only (an employment's withholding and expenses, a
// movable capital's custody expenses and withholding, a property's interest,
// local tax, community fees and withholding) take no amount below 0: the save
// refuses it naming the row as the screen shows it (its payer, entity,
// address, description and year), the field by its caption, group and screen
// («Valor» names three fields of the employment screen; a field of the
// sub-screen «Más importes a compensar» is named there) and the amount; the
// stored row stays as it was. 0 and a positive amount are saved.
TEST_F(Categoria, ImportesQueNoAdmitenNegativosNoSeGraban) {
    using Campos = std::vector<std::pair<const char*, const char*>>;
    // Rows that pass their screen's rules otherwise.
    const Campos trabajo = {{"EntidadPagadora", "EMPRESA"}};
    const Campos pendientes = {{"Descripcion", "EXCESOS"}, {"Ejercicio", "2023"}};
    const Campos mobiliario = {{"Entidad", "BANCO SOL"}};
    const Campos dividendos = {{"Entidad", "BANCO SOL"},
                               {"ClaseActivoRenta", "Dividendos y demás rdtos. por la partipación en fondos propios"}};
    const Campos otrosActivos = {{"Entidad", "BANCO SOL"},
                                 {"ClaseActivoRenta", "Transmisión o amortización de otros activos financieros"}};
    const Campos inmobiliario = {{"Domicilio", "CALLE MAYOR 5"}, {"TipoInmueble", "Local / Vivienda arrendada sin reducción"},
                                 {"IngresoIntegro", "6000"},
                                 {"SituacionClave", "Inmueble con ref.catastral en Navarra"}};
    const QString empresa = QStringLiteral("En el trabajo pagado por «EMPRESA», ");
    const QString excesosDe = QStringLiteral("En el importe pendiente «EXCESOS» del ejercicio 2023, ");
    const QString banco = QStringLiteral("En el capital mobiliario de la entidad «BANCO SOL», ");
    const QString inmueble = QStringLiteral("En el inmueble «CALLE MAYOR 5», ");
    const QString deTrabajo = QStringLiteral(" de la pantalla «Rendimientos del Trabajo»");
    const QString planes = QStringLiteral("Contribuciones empresariales a planes de pensión");
    const QString seguros = QStringLiteral("Contribuciones empresariales a seguros colectivos de dependencia");
    const QString decision = QStringLiteral("Cantidades aportadas por la empresa que deriven de una decisión del trabajador");
    const QString excesos = QStringLiteral(
        "Excesos de aportaciones a sistemas de previsión social» de la pantalla «Importes a Compensar de Ejercicios "
        "Anteriores");
    const QString masImportes = QStringLiteral(
        " del grupo «Otros importes a compensar» de la pantalla «Datos adicionales de importes a compensar» de "
        "«Importes a Compensar de Ejercicios Anteriores»");
    const QString deMobiliario = QStringLiteral(" de la pantalla «Rendimientos del Capital Mobiliario»");
    const QString deInmobiliario = QStringLiteral(" de la pantalla «Rendimientos del Capital Inmobiliario»");
    struct Caso {
        int pantalla;
        const char* columna;
        const Campos* base;
        const char* texto;
        double guardado;  // 7 is the row as it was
        QString mensaje;  // the row and the field, before " no admite un importe negativo (...)"
        const char* importe = "";  // as the message shows it
    } casos[] = {
        {1, "PlanesPensionEmpresarial", &trabajo, "-100", 7, empresa + "«Valor» del grupo «" + planes + "»" + deTrabajo,
         "-100,00"},
        {1, "ContribucionesSeguros", &trabajo, "-5000", 7, empresa + "«Valor» del grupo «" + seguros + "»" + deTrabajo,
         "-5.000,00"},
        {1, "DecisionTrabajador", &trabajo, "-1", 7, empresa + "«Valor» del grupo «" + decision + "»" + deTrabajo,
         "-1,00"},
        {1, "ContribucionesSeguros", &trabajo, "5000", 5000, {}},
        {1, "ContribucionesSeguros", &trabajo, "0", 0, {}},
        // The amounts the agency's document takes from 0 only.
        {1, "CuotaSindical", &trabajo, "-5", 7, empresa + "«Cuota sindicatos» del grupo «Gastos deducibles»" + deTrabajo,
         "-5,00"},
        {1, "Retencion", &trabajo, "-1", 7, empresa + "«Retención» del grupo «Retribuciones dinerarias»" + deTrabajo,
         "-1,00"},
        {1, "CuotaSindical", &trabajo, "5", 5, {}},
        {3, "GastosAdministracion", &mobiliario, "-10", 7,
         banco + "«Gastos custodia» del grupo «Ingresos Íntegros»" + deMobiliario, "-10,00"},
        {3, "Retencion", &mobiliario, "-19", 7, banco + "«Retención» del grupo «Ingresos Íntegros»" + deMobiliario,
         "-19,00"},
        // The gross of dividends is filed as it is (B13/@valor); that of
        // other financial assets may be a loss (B15).
        {3, "IngresosIntegros", &dividendos, "-5", 7, banco + "«Ingresos» del grupo «Ingresos Íntegros»" + deMobiliario,
         "-5,00"},
        {3, "IngresosIntegros", &dividendos, "5", 5, {}},
        {3, "IngresosIntegros", &otrosActivos, "-5", -5, {}},
        {2, "Intereses", &inmobiliario, "-300", 7, inmueble + "«Intereses» del grupo «Ingresos y gastos»" + deInmobiliario,
         "-300,00"},
        {2, "IBI", &inmobiliario, "-200", 7, inmueble + "«IBI» del grupo «Ingresos y gastos»" + deInmobiliario,
         "-200,00"},
        {2, "GastosComunidad", &inmobiliario, "-50", 7,
         inmueble + "«Gastos de comunidad» del grupo «Ingresos y gastos»" + deInmobiliario, "-50,00"},
        {2, "Intereses", &inmobiliario, "300", 300, {}},
        {13, "PlanPension", &pendientes, "-1000", 7,
         excesosDe + "«Exceso plan de pensión personal» del grupo «" + excesos + "»", "-1.000,00"},
        {13, "PlanPensionPromotor", &pendientes, "-1000", 7,
         excesosDe + "«Exceso plan de pensión promotor» del grupo «" + excesos + "»", "-1.000,00"},
        {13, "PlanPensionDependencia", &pendientes, "-1000", 7,
         excesosDe + "«Plan pensión (Dependencia)» del grupo «" + excesos + "»", "-1.000,00"},
        {13, "PlanPensionDependencia", &pendientes, "1000", 1000, {}},
        // Typed in «Más importes a compensar» (MasDatosPendientes), and named there.
        {13, "PlanPensionMinusvalidos", &pendientes, "-5000", 7, excesosDe + "«Planes pensión minusválido»" + masImportes,
         "-5.000,00"},
        {13, "PlanPensionParientes", &pendientes, "-5000", 7,
         excesosDe + "«Planes pensión a favor de parientes»" + masImportes, "-5.000,00"},
        {13, "PlanPensionParientes", &pendientes, "5000", 5000, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.columna) + " " + k.texto);
        const QString tabla = db::BaseDatos::citar(TablaCarpeta(k.pantalla, QString()));
        const QString col = QString::fromLatin1(k.columna);
        bd.ejecutar("DELETE FROM " + tabla);
        bd.ejecutar("INSERT INTO " + tabla + " (Codigo, " + db::BaseDatos::citar(col) + ") VALUES ('ABC', ?)",
                    {QVariant::fromValue(Moneda(7))});
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(bd, k.pantalla, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        ModeloPantalla& m = s.modelo();
        for (const auto& [nombre, valor] : *k.base) teclear(m, campoDe(m, nombre), valor);
        const int campo = campoDe(m, col);
        ASSERT_GE(campo, 0);
        msg.mostrados.clear();
        teclear(m, campo, k.texto);

        const bool admitida = k.mensaje.isEmpty();
        EXPECT_EQ(s.ciclo().regGrabar(), admitida);
        EXPECT_EQ(moneda(tabla, col), Moneda(k.guardado));
        EXPECT_FALSE(bd.enTransaccion());
        if (!admitida) {
            ASSERT_EQ(msg.mostrados.size(), 1u);
            EXPECT_EQ(msg.mostrados[0].titulo, "Validaciones");
            EXPECT_EQ(msg.mostrados[0].texto.toStdString(),
                      ("Verificar los siguientes datos:\n\n=> " + k.mensaje + " no admite un importe negativo (" +
                       k.importe + "): escriba 0 o un importe positivo.\n")
                          .toStdString());
            EXPECT_TRUE(m.campo(campo)->error);
            EXPECT_TRUE(m.sinGrabar());
        } else {
            EXPECT_TRUE(msg.mostrados.empty()) << (msg.mostrados.empty() ? QString() : msg.mostrados[0].texto).toStdString();
            EXPECT_FALSE(m.sinGrabar());
        }
    }
}

// «Nº títulos» goes to «Nº Valores» of the modelo 714 file, 9 whole and 4
// decimal digits (DR714_2024, pages 4 and 5), whereas its field takes 11: the
// save refuses a tenth whole digit naming the row and the field, and the
// stored row stays as it was; 9 are saved.
TEST_F(Categoria, NumeroDeTitulosQueElModelo714NoAdmiteNoSeGraba) {
    const QString tabla = db::BaseDatos::citar(TablaCarpeta(3, QString()));
    const struct {
        const char* texto;
        double guardado;  // 7 is the row as it was
        const char* mostrado;  // "": saved
    } casos[] = {{"1234567890", 7, "1.234.567.890,00"}, {"999999999", 999999999, ""}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.texto);
        bd.ejecutar("DELETE FROM " + tabla);
        bd.ejecutar("INSERT INTO " + tabla + " (Codigo, NumeroTitulos) VALUES ('ABC', ?)", {QVariant::fromValue(Moneda(7))});
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(bd, 3, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        ModeloPantalla& m = s.modelo();
        teclear(m, campoDe(m, "Entidad"), "BANCO SOL");
        msg.mostrados.clear();
        teclear(m, campoDe(m, "NumeroTitulos"), k.texto);
        const bool admitido = *k.mostrado == '\0';
        EXPECT_EQ(s.ciclo().regGrabar(), admitido);
        EXPECT_EQ(moneda(tabla, "NumeroTitulos"), Moneda(k.guardado));
        if (admitido) {
            EXPECT_TRUE(msg.mostrados.empty());
            continue;
        }
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto.toStdString(),
                  ("Verificar los siguientes datos:\n\n=> En el capital mobiliario de la entidad «BANCO SOL», «Nº "
                   "títulos» del grupo «Clasificación del activo» de la pantalla «Rendimientos del Capital Mobiliario» "
                   "no admite más de 9 cifras enteras (" +
                   QString::fromUtf8(k.mostrado) + "): corríjalo.\n")
                      .toStdString());
    }
}

// The same refusal on one of three employment rows of «EMPRESA»: the payer
// alone does not say which of them to mend, so its place among them in the
// order the screen pages through them does, as the calculation's stops say
// it; the other rows stay as they were stored.
TEST_F(Categoria, ElRechazoEnUnaDeTresFilasDelMismoPagadorDiceCual) {
    const QString mensaje = QStringLiteral(
        "Verificar los siguientes datos:\n\n=> En el trabajo pagado por «EMPRESA» (%1 de los 3 que se nombran así, en "
        "el orden de la pantalla), «Valor» del grupo «Contribuciones empresariales a planes de pensión» de la pantalla "
        "«Rendimientos del Trabajo» no admite un importe negativo (-100,00): escriba 0 o un importe positivo.\n");
    const struct {
        int siguientes;  // moves to the next row from the first
        const char* cual;
    } casos[] = {{0, "el primero"}, {1, "el segundo"}, {2, "el tercero"}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.cual);
        bd.ejecutar("DELETE FROM " + kTrabajo);
        for (int i = 0; i < 3; ++i)
            bd.ejecutar("INSERT INTO " + kTrabajo + " (Codigo, EntidadPagadora, PlanesPensionEmpresarial) VALUES ('ABC', "
                        "'EMPRESA', ?)",
                        {QVariant::fromValue(Moneda(7))});
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(bd, 1, "ABC"));
        ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
        for (int i = 0; i < k.siguientes; ++i) {
            s.ciclo().regSituar(3);  // «Siguiente»
            s.ciclo().regMostrar();
        }
        ModeloPantalla& m = s.modelo();
        msg.mostrados.clear();
        teclear(m, campoDe(m, "PlanesPensionEmpresarial"), "-100");
        EXPECT_FALSE(s.ciclo().regGrabar());
        ASSERT_EQ(msg.mostrados.size(), 1u);
        EXPECT_EQ(msg.mostrados[0].texto.toStdString(), mensaje.arg(QString::fromUtf8(k.cual)).toStdString());
        const auto guardadas =
            db::leerFilas(bd, "SELECT PlanesPensionEmpresarial FROM " + kTrabajo + " WHERE Codigo = 'ABC'");
        ASSERT_EQ(guardadas.size(), 3u);
        for (const db::FilaLeida& g : guardadas) EXPECT_EQ(g.valor(0).value<Moneda>(), Moneda(7));
    }
}
