// The screen calculators and derived fields at the edge of what their fields
// hold, typed through the windows on the offscreen platform: every value a
// field takes is computed, and a value whose result neither the currency nor
// the result's field can hold is refused with "El valor numérico para este
// campo es demasiado grande.", the field back as it was, the window open and
// the row still the user's. The amount fields hold 11 whole digits ("D1102":
// up to 99.999.999.999,99); the units of a module 7 ("D0702").
#include "screens/ui/VentanaAmortizacion.h"
#include "screens/ui/VentanaInteresesDemora.h"
#include "screens/ui/VentanaModal.h"
#include "screens/ui/VentanaPantallaCategoria.h"
#include "screens/ui/VentanaRegularizacion.h"
#include "screens/ui/VentanaSubPantalla.h"

#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "datamodel/ModulosLegal.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

using namespace vex;
using vex::prueba::activa;
using vex::prueba::alAbrir;
using vex::prueba::asentar;

namespace {

// "El valor numérico para «Base de amortización - Inmueble» es demasiado
// grande.": the value too large, named by the field that cannot hold it.
QString demasiadoGrande(const QString& campo) {
    return QStringLiteral("El valor numérico para «%1» es demasiado grande.").arg(campo);
}
bool esDemasiadoGrande(const QString& t) {
    return t.startsWith(QStringLiteral("El valor numérico para «")) && t.endsWith(QStringLiteral("» es demasiado grande."));
}
// "«Retención» admite 2 decimales.": an amount's third decimal refused,
// named by the field's caption.
QString dosDecimales(const QString& campo) { return QStringLiteral("«%1» admite 2 decimales.").arg(campo); }
bool esDosDecimales(const QString& t) {
    return t.startsWith(QStringLiteral("«")) && t.endsWith(QStringLiteral("» admite 2 decimales."));
}
const QString kMiles = QStringLiteral("El punto escribe la coma decimal: los miles se teclean sin puntos (1234,56).");
const QString kAnoDeCuatroCifras = QStringLiteral("«Año de nacimiento» admite como máximo 4 caracteres.");
const QString kGradoDeTresCifras = QStringLiteral("«Grado de minusvalía» admite como máximo 3 caracteres.");

// A value typed into a field as a person does: a click (which takes the
// field's text whole) and the keys.
void teclear(QLineEdit* e, const QString& texto) {
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClicks(e, texto);
}

// The same, typed at one go: a message box a key brings up is modal, so the
// keys typed after that key go to the box and never reach the field. (The
// scripted message service answers at once; the program's own box holds
// the keys.)
void teclearDeCorrido(QLineEdit* e, const QString& texto, const MensajesGuionizados& msg) {
    const std::size_t antes = msg.mostrados.size();
    QTest::mouseClick(e, Qt::LeftButton);
    for (const QChar tecla : texto) {
        if (msg.mostrados.size() > antes) return;
        QTest::keyClicks(e, QString(tecla));
    }
}

// How a text reaches a field from the clipboard: Ctrl+V, Shift+Insert or
// «Pegar» of the field's context menu (found on its menu and triggered).
enum class Pegado { CtrlV, MayusInsert, Menu };

void pegar(QLineEdit* e, const QString& texto, Pegado como) {
    QGuiApplication::clipboard()->setText(texto);
    QTest::mouseClick(e, Qt::LeftButton);
    switch (como) {
    case Pegado::CtrlV: QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); break;
    case Pegado::MayusInsert: QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Pegado::Menu: {
        // Chosen, «Pegar» closes the menu first; the window then has the
        // activation back and its field the focus, as on the desktop.
        QTimer::singleShot(0, [e] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            QAction* pegado = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().startsWith(QLatin1String("&Paste"))) pegado = a;
            menu->close();
            QApplication::setActiveWindow(e->window());
            e->setFocus(Qt::PopupFocusReason);
            if (pegado) pegado->trigger();
        });
        const QPoint dentro(4, e->height() / 2);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, dentro, e->mapToGlobal(dentro));
        QApplication::sendEvent(e, &menu);
        // The offscreen platform may leave no window active after a popup.
        activa(*e->window());
        e->setFocus(Qt::PopupFocusReason);
        break;
    }
    }
    asentar();
}

// The scripted service whose every box takes the activation from the
// window while it is up and gives it back once answered, as the desktop's
// boxes do: the field with the focus is left, and entered again.
class MensajesEnCaja : public MensajesGuionizados {
public:
    Respuesta mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                      int porDefecto) override {
        QWidget* ventana = QApplication::activeWindow();
        QDialog caja(ventana);
        QTimer::singleShot(0, &caja, &QDialog::accept);
        caja.exec();
        if (ventana) QApplication::setActiveWindow(ventana);
        return MensajesGuionizados::mensaje(texto, botones, icono, titulo, porDefecto);
    }
};

class Extremos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(aplicacion, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    // Screen `numero` on its first row (a new one when there is none), in
    // its window at the laptop's size.
    void abrir(int numero, db::BaseDatos* referencia = nullptr) {
        ASSERT_TRUE(sesion.abrir(aplicacion, numero, "ABC",
                                 [](int i) -> std::optional<QString> {
                                     if (i == 0) return QString("ABC");
                                     if (i == 29) return QString("12");
                                     return QString();
                                 },
                                 referencia));
        ventana = std::make_unique<VentanaPantallaCategoria>(sesion);
        ventana->resize(1366, 768);
        ventana->show();
        activa(*ventana);
        ASSERT_TRUE(ventana->mostrarInicial(""));
        sesion.primeraActivacion();
        asentar();
    }
    QLineEdit* campo(int i) {
        QLineEdit* e = ventana->campo(i);
        ventana->areaCampos()->ensureWidgetVisible(e);
        return e;
    }
    // The movable-capital row saved (Ctrl+G) with the «% Renta» of 100 its
    // rules ask for, as stored.
    db::Recordset grabarMobiliario() {
        teclear(campo(2), "100");
        QTest::keyClick(campo(2), Qt::Key_G, Qt::ControlModifier);
        EXPECT_FALSE(sesion.modelo().sinGrabar());
        return db::abrirDynaset(aplicacion, "SELECT * FROM \"Capital Mobiliario\"");
    }
    // An employment row of «Rendimientos del Trabajo» with its «Cuota
    // sindicatos» at 50,00.
    void filaTrabajo() {
        aplicacion.ejecutar("INSERT INTO \"Rendimientos Trabajo\" (Codigo, EntidadPagadora, Perceptor, Ingresos, "
                            "CuotaSindical, Calcular) VALUES ('ABC', 'EMPRESA', 'D-Declarante', ?, ?, 'Sí')",
                            {QVariant::fromValue(Moneda(1000)), QVariant::fromValue(Moneda(50))});
    }
    // Field `i` emptied as the adviser does: the click takes its text whole, Delete.
    void vaciar(int i) {
        QTest::mouseClick(campo(i), Qt::LeftButton);
        QTest::keyClick(campo(i), Qt::Key_Delete);
        ASSERT_EQ(campo(i)->text(), "");
    }
    // "-5" typed and pasted (Ctrl+V, Shift+Insert, «Pegar») into field `i`
    // emptied: taken as -5,00 once Tab leaves it, or, when the field
    // captioned `rehusadoEn` takes no negative, refused naming it, the field
    // left as it was (0,00 once left). Typed, the keys after a refusal go
    // to its box, not to the field. The menu's popup takes the focus from
    // the field, which shows its display form as it leaves (0,00 emptied),
    // so only what it shows once left is told for it.
    void menosCincoEnVaciado(int i, const char* rehusadoEn) {
        const std::optional<Pegado> formas[] = {std::nullopt, Pegado::CtrlV, Pegado::MayusInsert, Pegado::Menu};
        for (const std::optional<Pegado>& como : formas) {
            SCOPED_TRACE(como ? static_cast<int>(*como) : -1);
            vaciar(i);
            const auto antes = msg.mostrados.size();
            if (como) pegar(campo(i), QStringLiteral("-5"), *como);
            else teclearDeCorrido(campo(i), QStringLiteral("-5"), msg);
            if (como != Pegado::Menu) {
                EXPECT_EQ(campo(i)->text(), rehusadoEn ? "" : "-5");
            }
            if (rehusadoEn) {
                ASSERT_EQ(msg.mostrados.size(), antes + 1);
                EXPECT_EQ(msg.mostrados.back().texto,
                          QStringLiteral("«%1» no admite un importe negativo: escriba 0 o un importe positivo.")
                              .arg(QString::fromUtf8(rehusadoEn)));
            } else {
                EXPECT_EQ(msg.mostrados.size(), antes);
            }
            QTest::keyClick(campo(i), Qt::Key_Tab);
            EXPECT_EQ(campo(i)->text(), rehusadoEn ? "0,00" : "-5,00");
        }
    }
    int avisos() const {
        return static_cast<int>(std::count_if(msg.mostrados.begin(), msg.mostrados.end(), [](const auto& m) {
            return esDemasiadoGrande(m.texto) || esDosDecimales(m.texto) || m.texto == kAnoDeCuatroCifras ||
                   m.texto == kGradoDeTresCifras;
        }));
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;  // "¿Crear un registro ahora?" and the epigraph's question: Sí
    db::BaseDatos aplicacion;
    SesionCategoria sesion;
    std::unique_ptr<VentanaPantallaCategoria> ventana;
};

}  // namespace

// The building's block of the amortisation window, values confirmed with
// Down (a let dwelling of 366 rental days). The share is the building value
// over the cadastral value; the base is the acquisition's share, at least
// the building value; the amount 3 % of it:
// - 20.000.000.000 × 48.000 / 1 = 960 billion: beyond the currency, refused
//   naming the field typed into, «Valor catastral de la construcción» of
//   the block «Inmueble»;
// - 20.000.000.000 × 10 / 1 = 200.000.000.000: beyond the base's 11 digits,
//   refused naming the base, «Base de amortización» of that block;
// - 20.000.000.000 × 1 / 1: base 20.000.000.000,00, amount 600.000.000,00;
// - 99.999.999.999,99 × 50.000 / 100.000 = 49.999.999.999,995: base
//   50.000.000.000,00 (cents rounded half up), amount 1.500.000.000,00.
// A refused building value goes back to the 0,00 it had; the window stays.
TEST_F(Extremos, AmortizacionDelInmueble) {
    aplicacion.ejecutar("INSERT INTO \"Capital Inmobiliario\" (Codigo, TipoInmueble, DiasArrendamiento, "
                        "TipoAdquisicionAmor, FechaAdquisicionAmor) "
                        "VALUES ('ABC', 'VA-Vivienda arrendada (con reducción)', 366, 'O-Onerosa', '2010-03-15')");
    const struct Caso {
        const char* adquisicion;
        const char* catastral;
        const char* construccion;
        const char* rehusadoEn;  // the field the message names; nullptr: taken
        const char* base;
        const char* amortizacion;
    } casos[] = {
        {"20000000000", "1", "48000", "Valor catastral de la construcción - Inmueble", "0,00", "0,00"},
        {"20000000000", "1", "10", "Base de amortización - Inmueble", "0,00", "0,00"},
        {"20000000000", "1", "1", nullptr, "20.000.000.000,00", "600.000.000,00"},
        {"99999999999,99", "100000", "50000", nullptr, "50.000.000.000,00", "1.500.000.000,00"},
    };
    SesionCategoria s;
    ASSERT_TRUE(s.abrir(aplicacion, 2, "ABC"));
    ASSERT_TRUE(s.ciclo().regMostrarInicial(""));
    ModeloPantalla& p = s.modelo();
    const QString adquisicion = p.texto(11);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.construccion);
        const int antes = avisos();
        alAbrir<VentanaAmortizacion>([&](VentanaAmortizacion& v) {
            activa(v);
            for (const auto& [indice, texto] : {std::pair{5, c.adquisicion}, {3, c.catastral}, {4, c.construccion}}) {
                teclear(v.campo(indice), QString::fromUtf8(texto));
                QTest::keyClick(v.campo(indice), Qt::Key_Down);
            }
            const bool rehusado = c.rehusadoEn != nullptr;
            EXPECT_EQ(avisos() - antes, rehusado ? 1 : 0);
            EXPECT_EQ(v.campo(4)->hasFocus(), rehusado);  // a refused value keeps the focus
            if (rehusado) {
                EXPECT_EQ(msg.mostrados.back().texto, demasiadoGrande(QString::fromUtf8(c.rehusadoEn)));
                EXPECT_EQ(v.campo(4)->text(), "0,00");
            }
            EXPECT_EQ(v.campo(9)->text(), c.base);
            EXPECT_EQ(v.campo(10)->text(), c.amortizacion);
            EXPECT_TRUE(v.isVisible());
            v.botonCancelar()->click();
        });
        AbrirSubPantalla(PeticionPantalla::subPantalla("MasDatosInm_Amortizacion", 22), p, {});
    }
    // The row is still the user's, untouched by the cancelled windows.
    EXPECT_EQ(p.texto(11), adquisicion);
    EXPECT_FALSE(p.sinGrabar());
}

// Each kind of field typed at its limit and one key past it. A percentage
// takes 0 to 100 whatever its format's two whole digits: "100" typed into
// "% Participación" of a property, "% Renta" and "% Patrimonio" of movable
// capital and "% Renta" of a general deduction stays as typed and shows
// 100,00 once left; "101" is refused at its last key and leaves 10. An
// amount ("D1102") takes 11 whole digits: the twelfth is refused and the
// field keeps the eleven. A year ("n04") takes four digits: the fifth key is
// refused with the field's length, «Año de nacimiento» admite como máximo 4
// caracteres. Saved, the movable-capital row stores both percentages at 100
// (its rules refuse only above 100). A member's «Grado de minusvalía»
// ("n03") takes 100 too, and a degree it cannot hold, 101 or 1000, is
// refused whole: the field has back the 100 it held as the focus entered.
TEST_F(Extremos, CadaCampoEnSuLimite) {
    const struct Caso {
        int pantalla;
        int campo;
        const char* limite;
        const char* mostrado;  // once the focus left it
        const char* pasado;
        const char* queda;
        bool rehusado;
    } casos[] = {
        {2, 4, "100", "100,00", "101", "10", true},    // Inmobiliario: PorcentajeParticipacion
        {3, 2, "100", "100,00", "101", "10", true},    // Mobiliario: PorcentajeParticipacion ("% Renta")
        {3, 11, "99999999999", "99.999.999.999,00", "999999999999", "99999999999", true},  // IngresosIntegros
        {3, 9, "9999", "9999", "99999", "9999", true},  // AñoNacimiento
        {3, 7, "100", "100,00", "101", "10", true},    // Mobiliario: PorcentajePatrimonio
        {10, 3, "100", "100,00", "101", "10", true},   // DedCuota: PorcentajeParticipacion ("% Renta")
        {0, 6, "100", "100", "101", "100", true},      // MiembrosUF: Discapacidad
        {0, 6, "100", "100", "1000", "100", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pantalla * 100 + c.campo);
        SesionCategoria s;
        ASSERT_TRUE(s.abrir(aplicacion, c.pantalla, "ABC",
                            [](int i) -> std::optional<QString> { return i == 0 ? QString("ABC") : QString(); }));
        VentanaPantallaCategoria v(s);
        v.resize(1366, 768);
        v.show();
        activa(v);
        ASSERT_TRUE(v.mostrarInicial(""));
        s.primeraActivacion();
        asentar();
        QLineEdit* e = v.campo(c.campo);
        v.areaCampos()->ensureWidgetVisible(e);
        const int antes = avisos();
        teclear(e, QString::fromLatin1(c.limite));
        EXPECT_EQ(e->text(), c.limite);
        QTest::keyClick(e, Qt::Key_Down);
        EXPECT_EQ(e->text(), c.mostrado);
        EXPECT_EQ(avisos(), antes);
        teclear(e, QString::fromLatin1(c.pasado));
        EXPECT_EQ(e->text(), c.queda);
        EXPECT_EQ(s.modelo().texto(c.campo), c.queda);
        EXPECT_EQ(avisos(), antes + (c.rehusado ? 1 : 0));
        if (c.pantalla == 3 && c.campo == 7) {
            teclear(e, "100");
            teclear(v.campo(2), "100");
            teclear(v.campo(0), "BANCO");
            QTest::keyClick(v.campo(0), Qt::Key_G, Qt::ControlModifier);
            EXPECT_FALSE(s.modelo().sinGrabar());
        }
        v.done(QDialog::Rejected);
    }
    auto t = db::abrirDynaset(aplicacion, "SELECT * FROM \"Capital Mobiliario\"");
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("PorcentajeParticipacion"), Moneda(100));
    EXPECT_EQ(t.moneda("PorcentajePatrimonio"), Moneda(100));
}

// The first key typed into a field that shows a value (the click takes it
// whole) starts a new value whatever the key: "-300" typed over the 0,00 of
// an empty amount is -300,00 (the minus of an amount shown whole no longer
// signs the shown 0,00: "-0,00300", which showed 0,00 once left), a comma
// gives 0, and its decimals, a lone minus is no amount and leaves 0,00. A
// percentage of two whole digits takes 100,00 typed whole, and "100,01" is
// refused at its last key with the field's message, leaving 100,0 (its
// limit of characters dropped that key without a word); so is a third
// decimal, "12,345" leaving 12,34. Saved, the income is -300 (the income
// of movable capital takes either sign) and the withholding 0,50.
TEST_F(Extremos, LaPrimeraTeclaEmpiezaUnValorNuevo) {
    abrir(3);
    const struct Caso {
        int campo;
        const char* tecleado;
        const char* queda;      // while the focus is in the field
        const char* mostrado;   // once the focus left it
        int rehusados;
    } casos[] = {
        {11, "-", "-", "0,00", 0},            // IngresosIntegros, "D1102"
        {11, "-300", "-300", "-300,00", 0},
        {12, ",5", "0,500", "0,50", 0},       // Retencion: the comma of an empty amount gives "0,00", the 5 goes after it
        {2, "100,00", "100,00", "100,00", 0},  // PorcentajeParticipacion ("% Renta"), "D0202"
        {2, "100,01", "100,0", "100,00", 1},
        {2, "-12,5", "-12,5", "-12,50", 0},
        {2, "12,345", "12,34", "12,34", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const int antes = avisos();
        teclear(campo(c.campo), QString::fromLatin1(c.tecleado));
        EXPECT_EQ(campo(c.campo)->text(), c.queda);
        EXPECT_EQ(sesion.modelo().texto(c.campo), c.queda);
        EXPECT_EQ(avisos() - antes, c.rehusados);
        QTest::keyClick(campo(c.campo), Qt::Key_Down);
        EXPECT_EQ(campo(c.campo)->text(), c.mostrado);
    }
    teclear(campo(0), "BANCO");
    teclear(campo(2), "0");
    QTest::keyClick(campo(2), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(sesion.modelo().sinGrabar());
    auto t = db::abrirDynaset(aplicacion, "SELECT * FROM \"Capital Mobiliario\"");
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("IngresosIntegros"), Moneda(-300));
    EXPECT_EQ(t.moneda("Retencion"), Moneda(0.5));
}

// A point typed into an amount writes its decimal comma, so the point of
// "1.234,56" made the 4 a third decimal: refused, it left 1,23, an amount
// nobody typed. Once a point wrote the comma, the key refused tells how
// thousands are typed and the field gets back what it held as the focus
// entered it (the 0,00 of a new row's amount), the focus kept and the text
// taken whole, so that "1234,56" typed next is 1.234,56. A third decimal
// after a comma typed as such is refused as it was ("1,234" keeps 1,23),
// and a point that is the decimal comma stays one ("1.5" is 1,50). A
// decimal past the field's is refused though it is a zero, so the round
// thousands "1.000" and "2.500" are never 1,00 and 2,50: the third zero of
// an amount, the fifth of «Nº títulos» (four decimals), "1,000" typed with
// its comma keeping 1,00.
TEST_F(Extremos, PuntoDeMiles) {
    abrir(3);
    const auto veces = [this](const QString& texto) {
        return std::count_if(msg.mostrados.begin(), msg.mostrados.end(), [&](const auto& m) { return m.texto == texto; });
    };
    const QString cuatroDecimales = QStringLiteral("«Nº títulos» admite 4 decimales.");
    const auto dosDecimalesDe = [&] {
        return std::count_if(msg.mostrados.begin(), msg.mostrados.end(), [](const auto& m) { return esDosDecimales(m.texto); });
    };
    const struct Caso {
        int campo;
        bool clic;              // a click into the field first (false: the keys go on)
        const char* tecleado;
        const char* queda;      // while the focus is in the field
        const char* mostrado;   // once the focus left it
        int miles, decimales;   // messages (decimales: the field's own)
    } casos[] = {
        {11, true, "1.234", "0,00", nullptr, 1, 0},  // IngresosIntegros, "D1102"
        {11, false, "1234,56", "1234,56", "1.234,56", 0, 0},
        {12, true, "1,234", "1,23", "1,23", 0, 1},   // Retencion
        {14, true, "1.5", "1,5", "1,50", 0, 0},      // RdtoEspecie
        {15, true, "7.2", "7,2", nullptr, 0, 0},     // RetencionEspecie: a thousands point once more
        {15, false, "56", "0,00", "0,00", 1, 0},     // 7,256 refused: back to 0,00
        {13, true, "1.000", "0,00", "0,00", 1, 0},   // ImporteDT4Anterior: round thousands
        {13, true, "2.500", "0,00", "0,00", 1, 0},
        {13, true, "1,000", "1,00", "1,00", 0, 1},   // the comma typed: the field's own message
        {10, true, "3,00000", "3,0000", "3,0000", 0, 1},  // NumeroTitulos, "D1104": the fifth decimal
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleado);
        const auto miles = veces(kMiles), decimales = dosDecimalesDe() + veces(cuatroDecimales);
        if (c.clic) teclear(campo(c.campo), QString::fromLatin1(c.tecleado));
        else QTest::keyClicks(campo(c.campo), QString::fromLatin1(c.tecleado));
        EXPECT_EQ(campo(c.campo)->text(), c.queda);
        EXPECT_EQ(sesion.modelo().texto(c.campo), c.queda);
        EXPECT_TRUE(campo(c.campo)->hasFocus());
        EXPECT_EQ(veces(kMiles) - miles, c.miles);
        EXPECT_EQ(dosDecimalesDe() + veces(cuatroDecimales) - decimales, c.decimales);
        if (c.miles > 0) {
            EXPECT_EQ(campo(c.campo)->selectedText(), c.queda);
        }
        if (!c.mostrado) continue;
        QTest::keyClick(campo(c.campo), Qt::Key_Down);
        EXPECT_EQ(campo(c.campo)->text(), c.mostrado);
    }
    EXPECT_EQ(veces(cuatroDecimales), 1);
    // "1.234,56" typed at one go over the 50,00 a field holds: the box of
    // the refused 4 is modal, so the keys after it go to the box, and the
    // field keeps its 50,00.
    teclear(campo(16), "50");  // GastosAdministracion
    QTest::keyClick(campo(16), Qt::Key_Down);
    const auto miles = veces(kMiles);
    teclearDeCorrido(campo(16), "1.234,56", msg);
    EXPECT_EQ(veces(kMiles) - miles, 1);
    EXPECT_EQ(campo(16)->text(), "50,00");
    QTest::keyClick(campo(16), Qt::Key_Down);
    EXPECT_EQ(campo(16)->text(), "50,00");
    teclear(campo(0), "BANCO");
    db::Recordset t = grabarMobiliario();
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("IngresosIntegros"), Moneda(1234.56));
    EXPECT_EQ(t.moneda("Retencion"), Moneda(1.23));
    EXPECT_EQ(t.moneda("RdtoEspecie"), Moneda(1.5));
    EXPECT_EQ(t.moneda("RetencionEspecie"), Moneda(0));
    EXPECT_EQ(t.moneda("ImporteDT4Anterior"), Moneda(1));
    EXPECT_EQ(t.moneda("NumeroTitulos"), Moneda(3));
    EXPECT_EQ(t.moneda("GastosAdministracion"), Moneda(50));
}

// A text pasted into a field goes in as the same keys typed there: "1234.56"
// pasted into «Ingresos» is 1234,56 (the point writes the decimal comma),
// 1.234,56 once left, where it became 123.456,00; pasted into a field
// holding 0,00, "1.000" and "1.234,56" are refused as typed, with the
// thousands message, and "12,345" with the field's own (a third decimal),
// the field getting back its 0,00 taken whole; a line's end after the text
// types nothing. A text longer than «Entidad» (A40) takes is refused naming
// the field and its 40 characters, the field keeping what it held. Saved,
// the row stores 1234.56, 250.5 and the entity pasted whole.
TEST_F(Extremos, UnTextoPegadoSigueLasReglasDelTecleado) {
    abrir(3);
    const auto veces = [this](const QString& texto) {
        return std::count_if(msg.mostrados.begin(), msg.mostrados.end(), [&](const auto& m) { return m.texto == texto; });
    };
    const QString cuarenta = QStringLiteral("«Entidad» admite como máximo 40 caracteres.");
    const QString retencion = dosDecimales(QStringLiteral("Retención"));
    const QString entidad = QStringLiteral("CAJA RURAL DE LA PROVINCIA");  // 26 characters
    const struct Caso {
        int campo;
        const char* pegado;
        Pegado como;
        const char* queda;      // while the focus is in the field
        const char* mostrado;   // once the focus left it
        const QString* mensaje;  // nullptr: taken
    } casos[] = {
        {11, "1234.56", Pegado::CtrlV, "1234,56", "1.234,56", nullptr},     // IngresosIntegros
        {12, "1.000", Pegado::CtrlV, "0,00", "0,00", &kMiles},              // Retencion
        {12, "1.234,56", Pegado::MayusInsert, "0,00", "0,00", &kMiles},
        {12, "12,345", Pegado::Menu, "0,00", "0,00", &retencion},
        {12, "0,005", Pegado::CtrlV, "0,00", "0,00", &retencion},
        {16, "250.5\r\n", Pegado::CtrlV, "250,5", "250,50", nullptr},      // GastosAdministracion
        {0, "CAJA RURAL DE LA PROVINCIA", Pegado::CtrlV, "CAJA RURAL DE LA PROVINCIA", "CAJA RURAL DE LA PROVINCIA",
         nullptr},  // Entidad
        {0, "CAJA RURAL DE LA PROVINCIA DE CIUDAD REAL SCC", Pegado::CtrlV, "CAJA RURAL DE LA PROVINCIA",
         "CAJA RURAL DE LA PROVINCIA", &cuarenta},  // 44 characters
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pegado);
        const auto antes = msg.mostrados.size();
        pegar(campo(c.campo), QString::fromUtf8(c.pegado), c.como);
        EXPECT_EQ(campo(c.campo)->text(), c.queda);
        EXPECT_EQ(sesion.modelo().texto(c.campo), c.queda);
        EXPECT_TRUE(campo(c.campo)->hasFocus());
        if (c.mensaje) {
            ASSERT_EQ(msg.mostrados.size(), antes + 1);
            EXPECT_EQ(msg.mostrados.back().texto, *c.mensaje);
            EXPECT_EQ(campo(c.campo)->selectedText(), c.queda);
        } else {
            EXPECT_EQ(msg.mostrados.size(), antes);
        }
        QTest::keyClick(campo(c.campo), Qt::Key_Down);
        EXPECT_EQ(campo(c.campo)->text(), c.mostrado);
    }
    EXPECT_EQ(veces(kMiles), 2);
    db::Recordset t = grabarMobiliario();
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("IngresosIntegros"), Moneda(1234.56));
    EXPECT_EQ(t.moneda("Retencion"), Moneda(0));
    EXPECT_EQ(t.moneda("GastosAdministracion"), Moneda(250.5));
    EXPECT_EQ(t.texto("Entidad"), entidad);
}

// A paste is one act. Its ends lose their white space and one line break
// (a copied cell ends with one), an amount its «€» after it; what is left
// goes in as typed keys, and a character the field does not take as it
// stands refuses the whole paste, naming the field and what it takes, the
// field keeping the value it had (50,00), where the keys it does not take
// were dropped: two cells of a row "100⇥200⏎" were 100.200,00, of a column
// "12⏎34" 1.234,00, "1e3" 13,00. So are refused two numbers apart, a second
// decimal comma (typed, it moves the caret back after the first: "1,5,3"
// was 1,35), a minus after the number (typed, it changes the sign: "5-" was
// -5,00) and a second line break; a text field takes one line and a list
// field only its list. «Cuota sindicatos», filed as an amount the agency's
// schema takes from 0, takes no sign: "-5" and "5-" are refused as a minus
// typed there is, and what it takes is told without one. Taken: " ⇥250⏎"
// 250,00; "1234,56 €" 1.234,56, "  EMPRESA SL⏎" EMPRESA SL, as saved. Keys
// typed still drop what the field does not take, which the adviser sees
// go: "1e3" typed is 13. The middle button's press takes the value whole,
// as the left click does, so that its release pastes the selection in its
// place as Ctrl+V does the clipboard, and "-5" is refused there too; the
// offscreen platform keeps no selection, so there only the press is tried.
TEST_F(Extremos, UnTextoPegadoEsUnSoloActo) {
    filaTrabajo();
    abrir(1);
    const QString numero = QStringLiteral("No se ha pegado el texto: «Cuota sindicatos» admite solo un número de 0 "
                                          "en adelante, con cifras y una coma decimal.");
    const QString sinSigno =
        QStringLiteral("«Cuota sindicatos» no admite un importe negativo: escriba 0 o un importe positivo.");
    // «Entidad» names four fields of the screen: the refusal names its group too.
    const QString linea = QStringLiteral("No se ha pegado el texto: «Entidad» del grupo «Pagador» admite solo una línea "
                                         "de texto, sin tabuladores.");
    const QString lista = QStringLiteral("No se ha pegado el texto: «Titular» admite solo un valor de su lista.");
    const struct Caso {
        int campo;
        const char* pegado;
        Pegado como;
        const char* mostrado;    // once the focus left it; nullptr: the value it had
        const QString* mensaje;  // nullptr: taken
    } casos[] = {
        {8, "100\t200\n", Pegado::CtrlV, nullptr, &numero},  // CuotaSindical, "D1102"
        {8, "12\n34", Pegado::MayusInsert, nullptr, &numero},
        {8, "1e3", Pegado::Menu, nullptr, &numero},
        {8, "100 200", Pegado::CtrlV, nullptr, &numero},
        {8, "1,5,3", Pegado::CtrlV, nullptr, &numero},
        {8, "5-", Pegado::CtrlV, nullptr, &sinSigno},
        {8, "12\n\n", Pegado::CtrlV, nullptr, &numero},
        {8, "-5", Pegado::CtrlV, nullptr, &sinSigno},
        {8, " \t250\r\n", Pegado::MayusInsert, "250,00", nullptr},
        {8, "1234,56 €", Pegado::Menu, "1.234,56", nullptr},
        {0, "EMPRESA\tSL", Pegado::CtrlV, nullptr, &linea},  // EntidadPagadora, "A40"
        {0, "  EMPRESA SL\r\n", Pegado::CtrlV, "EMPRESA SL", nullptr},
        {1, "Cónyuge", Pegado::CtrlV, nullptr, &lista},  // Perceptor, "LA1"
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pegado);
        const QString antes = campo(c.campo)->text();
        const auto mostrados = msg.mostrados.size();
        pegar(campo(c.campo), QString::fromUtf8(c.pegado), c.como);
        EXPECT_TRUE(campo(c.campo)->hasFocus());
        if (c.mensaje) {
            ASSERT_EQ(msg.mostrados.size(), mostrados + 1);
            EXPECT_EQ(msg.mostrados.back().texto, *c.mensaje);
            EXPECT_EQ(sesion.modelo().texto(c.campo), campo(c.campo)->text());
        } else {
            EXPECT_EQ(msg.mostrados.size(), mostrados);
        }
        QTest::keyClick(campo(c.campo), Qt::Key_Return);
        EXPECT_EQ(campo(c.campo)->text(), c.mostrado ? QString::fromUtf8(c.mostrado) : antes);
    }

    teclear(campo(9), "1e3");  // ColegiosProfesionales
    EXPECT_EQ(campo(9)->text(), "13");
    QTest::keyClick(campo(9), Qt::Key_Return);
    teclear(campo(9), "0");

    QLineEdit* cuota = campo(8);
    const QPoint dentro(4, cuota->height() / 2);
    QTest::mousePress(cuota, Qt::MiddleButton, {}, dentro);
    EXPECT_TRUE(cuota->hasFocus());
    EXPECT_EQ(cuota->selectedText(), cuota->text());
    QClipboard* portapapeles = QGuiApplication::clipboard();
    if (portapapeles->supportsSelection()) portapapeles->setText(QStringLiteral("-5"), QClipboard::Selection);
    const auto mostrados = msg.mostrados.size();
    const QString pulsada = cuota->text();  // in its edit form
    QTest::mouseRelease(cuota, Qt::MiddleButton, {}, dentro);
    if (portapapeles->supportsSelection()) {
        EXPECT_EQ(cuota->text(), pulsada);
        ASSERT_EQ(msg.mostrados.size(), mostrados + 1);
        EXPECT_EQ(msg.mostrados.back().texto, sinSigno);
    }

    QTest::keyClick(cuota, Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(sesion.modelo().sinGrabar());
    auto t = db::abrirDynaset(aplicacion, "SELECT * FROM \"Rendimientos Trabajo\"");
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("CuotaSindical"), Moneda(1234.56));
    EXPECT_EQ(t.moneda("ColegiosProfesionales"), Moneda(0));
    EXPECT_EQ(t.texto("EntidadPagadora"), "EMPRESA SL");
    EXPECT_EQ(t.texto("Perceptor"), "D-Declarante");
}

// A minus in front of an amount, typed or pasted into a field the adviser
// emptied (its text taken whole by the click, then Delete). «Ingresos» of
// movable capital may be a loss: "-5" typed or pasted by Ctrl+V,
// Shift+Insert or «Pegar» shows -5,00 once Tab leaves it, where the typed
// minus was dropped (150,00 stored for "-150", without a word) and the paste
// refused, saying that a minus in front is allowed; "-150" typed is saved
// as -150. Its «Retención» is an amount the agency's schema takes from 0
// (RET2): the minus is refused naming it, the field stays empty and 0 is
// stored (an empty amount writes 0).
TEST_F(Extremos, UnMenosDelanteDeUnCampoVaciado) {
    abrir(3);
    menosCincoEnVaciado(11, nullptr);  // IngresosIntegros
    menosCincoEnVaciado(12, "Retención");
    vaciar(11);
    QTest::keyClicks(campo(11), "-150");
    QTest::keyClick(campo(11), Qt::Key_Tab);
    EXPECT_EQ(campo(11)->text(), "-150,00");
    teclear(campo(0), "BANCO");
    db::Recordset t = grabarMobiliario();
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("IngresosIntegros"), Moneda(-150));
    EXPECT_EQ(t.moneda("Retencion"), Moneda(0));
}

// «Cuota sindicatos» of an employment, emptied, refuses "-5" typed or pasted
// naming it (GCS, which the agency's schema takes from 0); its 50,00 emptied
// is stored as 0.
TEST_F(Extremos, UnMenosDelanteDeLaCuotaSindicalVaciadaSeRehusa) {
    filaTrabajo();
    abrir(1);
    menosCincoEnVaciado(8, "Cuota sindicatos");
    QTest::keyClick(campo(8), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(sesion.modelo().sinGrabar());
    auto t = db::abrirDynaset(aplicacion, "SELECT * FROM \"Rendimientos Trabajo\"");
    ASSERT_FALSE(t.eof());
    EXPECT_EQ(t.moneda("CuotaSindical"), Moneda(0));
}

// Leaving «Rendimientos del Trabajo» after pastes and keys refused, each of
// which gave «Cuota sindicatos» back its 250,00, asks nothing: nothing
// changed. The boxes here take the activation from the window, as the
// desktop's do, which leaves the field with the focus: a box shown while
// the field held part of the paste ("12,34" of "12,345"), or the 1,00 that
// "1.000" leaves before its refused last key, marked the row as changed and
// leaving it asked "¿ Grabar antes de Salir ?". A value taken does ask (here
// cancelled), until saved.
TEST_F(Extremos, LoRehusadoNoPideGrabar) {
    filaTrabajo();
    abrir(1);
    MensajesEnCaja cajas;
    const QString grabar = QStringLiteral("¿ Grabar antes de Salir ?");
    const auto preguntas = [&] { return std::count_if(cajas.mostrados.begin(), cajas.mostrados.end(),
                                                      [&](const auto& m) { return m.texto == grabar; }); };
    pegar(campo(8), "250", Pegado::CtrlV);
    cajas.respuestas.push_back(Respuesta::Cancelar);
    QTest::keyClick(campo(8), Qt::Key_Escape);
    EXPECT_EQ(preguntas(), 1);
    ASSERT_TRUE(ventana->isVisible());
    QTest::keyClick(campo(8), Qt::Key_G, Qt::ControlModifier);
    ASSERT_FALSE(sesion.modelo().sinGrabar());

    const struct {
        const char* texto;
        bool pegado;  // false: typed
    } rehusados[] = {{"1.000", true}, {"12,345", true}, {"1e3", true}, {"1.000", false}};
    for (const auto& r : rehusados) {
        SCOPED_TRACE(r.texto);
        // Each into the field taken whole, as the first click into it takes it.
        QTest::keyClick(campo(8), Qt::Key_Return);
        if (r.pegado) pegar(campo(8), r.texto, Pegado::CtrlV);
        else teclear(campo(8), r.texto);
        EXPECT_EQ(campo(8)->text(), "250,00");
        EXPECT_FALSE(sesion.modelo().sinGrabar());
    }
    EXPECT_EQ(cajas.mostrados.size(), 5u);  // the question and a refusal each
    QTest::keyClick(campo(8), Qt::Key_Escape);
    EXPECT_EQ(preguntas(), 1);
    EXPECT_FALSE(ventana->isVisible());
}

// An income of 100.000.000 and an index typed digit by digit: 1, 12 and 123
// give yields up to 12.300.000.000,00; the fourth digit (1.234: 123.400.000.000)
// and every one after it are refused, so "12345678" leaves 123. Saving then
// refuses that index with the field's own rule (0 to 0,999); an index of
// 0,26 (yield 26.000.000,00) and a description save the row.
TEST_F(Extremos, AgrariasIndiceDeOchoCifras) {
    abrir(6);
    teclear(campo(23), "100000000");
    teclear(campo(40), "12345678");
    EXPECT_EQ(avisos(), 5);
    EXPECT_EQ(campo(40)->text(), "123");
    EXPECT_EQ(campo(57)->text(), "12.300.000.000,00");
    EXPECT_TRUE(ventana->isVisible());
    QTest::keyClick(campo(40), Qt::Key_G, Qt::ControlModifier);
    // Named by its line and column of the agrarian table: "Producto 1 - Índice".
    EXPECT_TRUE(msg.mostrados.back().texto.contains("El campo Producto 1 - Índice ha de tener un valor entre 0 y 0,999."));
    EXPECT_TRUE(sesion.modelo().sinGrabar());
    teclear(campo(40), "0,26");
    teclear(campo(1), "OLIVAR");
    QTest::keyClick(campo(1), Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(sesion.modelo().sinGrabar());
    auto t = db::abrirDynaset(aplicacion, "SELECT * FROM \"Actividades Agrarias\"");
    EXPECT_EQ(t.moneda("P1_Ingreso"), Moneda(100000000));
    EXPECT_EQ(t.moneda("P1_Indice"), Moneda(0.26));
    EXPECT_EQ(t.moneda("P1_Rendimiento"), Moneda(26000000));
}

// The modules screen on an epigraph written for this test: staff at 1.000,00
// a person, a second module at 99.999,99 a unit, tables at 200,00.
// - Units of the second module typed 2000000: 200.000 units yield
//   19.999.998.000,00; the seventh digit (2.000.000 × 99.999,99, above 11
//   digits) is refused.
// - The staff calculator with agreement hours of 1 and 9.999.999 hours of
//   adults: 9.999.999 persons (the most the units hold), their incentive
//   9.999.999 × 0,4 × 1.000 = 3.999.999.600,00; any hour of an employee
//   under 19 (weighted 0,6) passes the units' 7 digits and is refused.
//   Accepted: units 9.999.999,00 yielding 9.999.999.000,00.
// - The tables calculator at its largest, 999 of capacity and 999 tables,
//   366 days: 999 / 4 × 999 = 249.500,25 units, yielding 49.900.050,00.
TEST_F(Extremos, ModulosYSusCalculadoras) {
    db::BaseDatos legal;
    ASSERT_TRUE(prueba::crearBase(legal, carpeta, "_LEGAL25.MDB", BaseEsquema::Legal));
    modulos::FilaModulos f;
    f.epigrafe = "6721";
    f.descripcion = "CAFETERIAS";
    const std::pair<const char*, double> modulos[] = {
        {"Personal asalariado", 1000}, {"Superficie", 99999.99}, {"Potencia eléctrica", 10}, {"Mesas", 200}};
    for (size_t n = 0; n < 4; ++n) {
        f.definiciones[n] = QString::fromUtf8(modulos[n].first);
        f.precios[n] = Moneda(modulos[n].second);
    }
    modulos::grabarModulos(legal, {f});
    abrir(5, &legal);
    ModeloPantalla& m = sesion.modelo();
    teclear(campo(0), "6721");
    QTest::keyClick(campo(0), Qt::Key_Return);
    asentar();
    ASSERT_EQ(m.texto(4), "CAFETERIAS");

    teclear(campo(15), "2000000");
    EXPECT_EQ(avisos(), 1);
    EXPECT_EQ(campo(15)->text(), "200000");
    EXPECT_EQ(m.texto(29), "19.999.998.000,00");

    alAbrir<VentanaRegulaPerAsa>([this](VentanaRegulaPerAsa& w) {
        activa(w);
        teclear(w.campo(7), "1");
        teclear(w.campo(0), "9999999");
        EXPECT_EQ(w.incentivo()->text(), "3.999.999.600,00");
        teclear(w.campo(2), "9");
        EXPECT_EQ(avisos(), 2);
        EXPECT_EQ(w.campo(2)->text(), "0");
        EXPECT_EQ(w.incentivo()->text(), "3.999.999.600,00");
        w.botonAceptar()->click();
    });
    ventana->imagen("ImRegula")->click();
    asentar();
    EXPECT_EQ(m.texto(14), "9.999.999,00");
    EXPECT_EQ(m.texto(28), "9.999.999.000,00");
    EXPECT_EQ(m.texto(40), "3.999.999.600,00");

    alAbrir<VentanaRegulaMesas>([](VentanaRegulaMesas& w) {
        activa(w);
        teclear(w.campo(0), "999");
        teclear(w.campo(1), "999");
        EXPECT_EQ(w.campo(2)->text(), "366");
        EXPECT_EQ(w.unidades()->text(), "249.500,25");
        w.botonAceptar()->click();
    });
    ventana->imagen("Mesas")->click();
    asentar();
    EXPECT_EQ(m.texto(17), "249.500,25");
    EXPECT_EQ(m.texto(31), "49.900.050,00");
    EXPECT_EQ(avisos(), 2);
}

// The interest calculator of the pending amounts: both undue deductions of
// the first line at 99.999.999.999,99 sum 199.999.999.999,98, which the
// row's field cannot hold: "&Aplicar" is refused naming that field of the
// pending amounts' screen, «Deducciones indebidas generales», and the row
// keeps its values; with one of them 0 it applies.
TEST_F(Extremos, InteresesQueNoCabenEnLaFila) {
    aplicacion.ejecutar("INSERT INTO \"Importes Pendientes\" (Codigo, Descripcion, Ejercicio, Perceptor1, Calcular) "
                        "VALUES ('ABC', 'PENDIENTES', 20230000, 'D-Declarante', 'Sí')");
    abrir(13);
    ModeloPantalla& m = sesion.modelo();
    const QString antes = m.texto(9);
    for (bool cabe : {false, true}) {
        SCOPED_TRACE(cabe);
        alAbrir<VentanaInteresesDemora>([cabe](VentanaInteresesDemora& c) {
            activa(c);
            teclear(c.campo(1), "99999999999,99");
            teclear(c.campo(2), cabe ? "0" : "99999999999,99");
            teclear(c.campo(0), "31072025");
            QTest::keyClick(c.campo(0), Qt::Key_Return);
            c.botonAceptar()->click();
            EXPECT_EQ(c.isVisible(), !cabe);
            if (!cabe) {
                c.botonCancelar()->click();
            }
        });
        ventana->imagen("ImDemora0")->click();
        asentar();
        EXPECT_EQ(avisos(), 1);
        EXPECT_EQ(msg.mostrados.back().texto, demasiadoGrande("Deducciones indebidas generales"));
        EXPECT_EQ(m.texto(9), cabe ? QStringLiteral("99.999.999.999,99") : antes);
    }
}
