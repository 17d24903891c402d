// Category screens opened as the taxpayer screen opens them, on the offscreen
// platform: keys through QTest, answers scripted, rows in a real application
// database built from the schema.
#include "screens/ui/VentanaCategoria.h"

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "records/ui/MenuIconos.h"
#include "datamodel/Catalogo.h"
#include "datamodel/Esquema.h"
#include "platform/ServicioMensajes.h"
#include "records/ui/VentanaBusqueda.h"
#include "records/ui/VentanaEntrada.h"
#include "records/ui/VentanasVistas.h"
#include "screens/ui/VentanaModal.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"
#include "support/MensajesGuionizados.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QTimer>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

using namespace vex;
using vex::prueba::alAbrir;

namespace {

const QString kTrabajo = QStringLiteral("\"Rendimientos Trabajo\"");
const QString kPregunta = QStringLiteral("No existen registros. ¿Crear un registro ahora?");

class VentanaCategoria : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(prueba::crearBase(bd, carpeta, "VEX25.MDB", BaseEsquema::Aplicacion));
    }
    void empleo(const QString& entidad) {
        bd.ejecutar("INSERT INTO " + kTrabajo + " (Codigo, EntidadPagadora) VALUES ('ABC', ?)", {entidad});
    }
    QStringList entidades() {
        QStringList r;
        auto t = db::abrirDynaset(bd, "SELECT EntidadPagadora FROM " + kTrabajo + " WHERE Codigo = ? ORDER BY Contador",
                                  {"ABC"});
        for (; !t.eof(); t.moverSiguiente()) r << t.texto("EntidadPagadora").trimmed();
        return r;
    }
    static void tecla(VentanaEntrada& v, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QTest::keyClick(v.campo(0), k, mod);
    }
    bool preguntado(const QString& texto) const {
        for (const auto& m : msg.mostrados)
            if (m.texto == texto) return true;
        return false;
    }
    OpcionesCategoria opciones(std::function<void(VentanaEntrada&, SesionCategoria&)> f) {
        OpcionesCategoria o;
        o.contribuyente = [](int i) -> std::optional<QString> {
            switch (i) {
            case 0: return QString("ABC");
            case 1: return QString("García");
            case 2: return QString("López");
            case 3: return QString("Ana");
            default: return QString();
            }
        };
        o.trasActivar = std::move(f);
        return o;
    }

    prueba::CarpetaPrueba carpeta;
    MensajesGuionizados msg;
    db::BaseDatos bd;
};

}  // namespace

TEST_F(VentanaCategoria, SinFilasNoCierraLaPantalla) {
    msg.respuestas = {Respuesta::No};
    bool activada = false;
    const SalidaCategoria s = abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada&, SesionCategoria&) {
        activada = true;
    }));
    EXPECT_FALSE(activada);
    EXPECT_EQ(s.pantalla, kSinPantalla);
    ASSERT_EQ(msg.mostrados.size(), 1u);
    EXPECT_EQ(msg.mostrados[0].texto, kPregunta);
    EXPECT_TRUE(entidades().isEmpty());
}

TEST_F(VentanaCategoria, SinFilasSiMuestraLosValoresPorDefectoSinGrabar) {
    msg.respuestas = {Respuesta::Si, Respuesta::No};  // create a row; then "¿ Grabar antes de Salir ?" No
    bool activada = false;
    abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria&) {
        activada = true;
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (1)");
        EXPECT_EQ(v.findChild<QLabel*>("LbCod")->text(), "  ABC - García López, Ana");
        EXPECT_EQ(v.campo(19)->text(), "Sí");  // "Interviene en cálculo" of a new employment
        tecla(v, Qt::Key_Escape);
    }));
    EXPECT_TRUE(activada);
    // The unsaved mark made leaving ask.
    EXPECT_TRUE(preguntado("¿ Grabar antes de Salir ?"));
}

TEST_F(VentanaCategoria, NuevoDuplicarEliminarYMovimientosLlevanLaCuentaDelTitulo) {
    empleo("Primera");
    empleo("Segunda");
    MenuIconos menu;
    OpcionesCategoria o = opciones([&](VentanaEntrada& v, SesionCategoria& s) {
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (2)");
        EXPECT_EQ(v.campo(0)->text(), "Primera");
        tecla(v, Qt::Key_F8);  // last
        EXPECT_EQ(v.campo(0)->text(), "Segunda");
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (2)");

        tecla(v, Qt::Key_N, Qt::ControlModifier);  // new
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (3)");
        EXPECT_EQ(v.campo(0)->text().trimmed(), "");  // empty columns of a new row hold a blank
        QTest::keyClicks(v.campo(0), "Tercera");
        tecla(v, Qt::Key_G, Qt::ControlModifier);  // save
        EXPECT_EQ(entidades(), QStringList({"Primera", "Segunda", "Tercera"}));

        msg.respuestas = {Respuesta::Si};  // "¿Desea duplicar este registro?"
        menu.preparar(s.pantalla()->nombre, s.codigo());
        menu.opDuplicarReg();  // the icon menu's "  Duplicar el Registro"
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (4)");

        tecla(v, Qt::Key_F5);  // first
        EXPECT_EQ(v.campo(0)->text(), "Primera");
        msg.respuestas = {Respuesta::Si};  // "¿Desea eliminar el registro?"
        tecla(v, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (3)");
        EXPECT_EQ(v.campo(0)->text(), "Segunda");
        tecla(v, Qt::Key_F7);  // next
        tecla(v, Qt::Key_F6);  // previous
        EXPECT_EQ(v.campo(0)->text(), "Segunda");
        EXPECT_EQ(v.windowTitle(), "Rendimientos del Trabajo - Registros (3)");
        tecla(v, Qt::Key_Escape);
    });
    o.menu = &menu;
    abrirPantallaCategoria(1, "ABC", bd, o);
    EXPECT_EQ(entidades(), QStringList({"Segunda", "Tercera", "Tercera"}));
}

// A new row is stored with its defaults at once; declining to save it when
// leaving takes it away again, and Cancel keeps it. A new row the user saved
// stays, also when later changes to it are declined.
TEST_F(VentanaCategoria, FilaNuevaRehusadaNoQueda) {
    const auto filas = [this] { return bd.valorEscalar("SELECT COUNT(*) FROM " + kTrabajo).toInt(); };
    // The screen without rows: "¿Crear un registro ahora?" Sí, Esc, Cancel, Esc, No.
    msg.respuestas = {Respuesta::Si, Respuesta::Cancelar, Respuesta::No};
    abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria&) {
        tecla(v, Qt::Key_Escape);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(filas(), 1);
        tecla(v, Qt::Key_Escape);
    }));
    EXPECT_EQ(filas(), 0);
    EXPECT_TRUE(msg.respuestas.empty());

    // "Nuevo" beside a stored row, declined; then one saved and its change declined.
    empleo("Primera");
    msg.respuestas = {Respuesta::No, Respuesta::No};
    abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria&) {
        tecla(v, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(entidades(), QStringList({"Primera", ""}));
        tecla(v, Qt::Key_Escape);
    }));
    EXPECT_EQ(entidades(), QStringList({"Primera"}));
    abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria& s) {
        tecla(v, Qt::Key_N, Qt::ControlModifier);
        QTest::keyClicks(v.campo(0), "Nueva");
        tecla(v, Qt::Key_G, Qt::ControlModifier);
        prueba::activa(v);
        v.campo(0)->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(v.campo(0), "X");
        tecla(v, Qt::Key_Down);  // leaving the field marks the row
        EXPECT_TRUE(s.modelo().sinGrabar());
        tecla(v, Qt::Key_Escape);
    }));
    EXPECT_EQ(entidades(), QStringList({"Primera", "Nueva"}));
    EXPECT_TRUE(msg.respuestas.empty());
}

TEST_F(VentanaCategoria, EliminarLaUltimaFilaAvisaYCierra) {
    empleo("Única");
    bool cerrada = false;
    msg.respuestas = {Respuesta::Si};
    const SalidaCategoria s = abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria&) {
        tecla(v, Qt::Key_E, Qt::ControlModifier);
        cerrada = !v.isVisible();
    }));
    EXPECT_TRUE(cerrada);
    EXPECT_EQ(s.pantalla, kSinPantalla);
    ASSERT_FALSE(msg.mostrados.empty());
    EXPECT_EQ(msg.mostrados.back().texto, "Se han eliminado todos los registros.");
    EXPECT_TRUE(entidades().isEmpty());
}

TEST_F(VentanaCategoria, BucleDelContribuyenteDeUnaPestanaAlCalculo) {
    // Employment, then real estate through its tab, then "Calcular": one
    // LlamarPantalla1 loop, ending with the results asked for.
    empleo("Empresa");
    bd.ejecutar("INSERT INTO \"Capital Inmobiliario\" (Codigo, Domicilio, SituacionClave, TipoInmueble) "
                "VALUES ('ABC', 'CALLE MAYOR 1', '4-Inmueble sin referencia catastral', 'OV-Otros inmuebles')");
    struct Abridor : AbridorCategorias {
        using AbridorCategorias::AbridorCategorias;
        void abrirResultados(const QString& codigo, BuzonPantallas&) override { resultados << codigo; }
        QStringList resultados;
    } abridor(bd, opciones({}).contribuyente);
    QList<int> abiertas;
    abridor.ponerTrasActivar([&](VentanaEntrada& v, SesionCategoria& s) {
        abiertas << s.numero();
        if (s.numero() == 1)
            QTest::mouseClick(v.pestana(2), Qt::LeftButton);
        else
            tecla(v, Qt::Key_K, Qt::ControlModifier);
    });
    BuzonPantallas buzon;
    buzon.pantalla = 1;
    LlamarPantalla1(buzon, abridor, "ABC");
    EXPECT_EQ(abiertas, QList<int>({1, 2}));
    EXPECT_EQ(abridor.resultados, QStringList({"ABC"}));
    EXPECT_EQ(buzon.pantalla, kSinPantalla);
    EXPECT_TRUE(msg.informes.empty());
}

// The search move lists the code's rows in the category's browse window; the
// right button on a tab without rows says so and stays; the preview's choice
// closes the screen asking for that category and row.
TEST_F(VentanaCategoria, BuscarPestanaYVistaPrevia) {
    empleo("Primera");
    empleo("Segunda");
    MenuIconos menu;
    OpcionesCategoria o = opciones([&](VentanaEntrada& v, SesionCategoria&) {
        alAbrir<VentanaBusqueda>([](VentanaBusqueda& b) {
            EXPECT_EQ(b.windowTitle(), "Búsqueda de Rendimientos del Trabajo");
            // The row saved by the move now has a holder, so it sorts after the other.
            for (int r = 0; r < b.rejilla()->model()->rowCount(); ++r)
                if (b.rejilla()->model()->index(r, 1).data().toString() == "Segunda")
                    b.rejilla()->setCurrentIndex(b.rejilla()->model()->index(r, 0));
            QTest::keyClick(b.rejilla(), Qt::Key_Return);
        });
        v.mover(2);
        EXPECT_EQ(v.campo(0)->text(), "Segunda");
        v.pulsarCarpeta(3, 2);
        EXPECT_EQ(msg.mostrados.back().texto, "No existe información a presentar.");
        EXPECT_TRUE(v.isVisible());
        alAbrir<VentanaVistaPrevia>([](VentanaVistaPrevia& p) {
            ASSERT_EQ(p.lista(1)->count(), 2);
            p.lista(1)->setCurrentRow(0);
            p.abrirLinea(1);
        });
        menu.preparar("Trabajo", "ABC");
        menu.opVistaPrevia();
    });
    o.menu = &menu;
    o.bases = {nullptr, &bd, nullptr};
    const SalidaCategoria s = abrirPantallaCategoria(1, "ABC", bd, o);
    EXPECT_EQ(s.pantalla, 1);
    EXPECT_EQ(s.clave, "1");
}

// "Ficha" saves the row and hands the screen, the code and the screen's code
// label to the record card; without a card the operation is not offered.
TEST_F(VentanaCategoria, FichaPideLaDelApartadoDeLaPantalla) {
    empleo("ACME");
    QStringList pedida;
    OpcionesCategoria o = opciones([&](VentanaEntrada& v, SesionCategoria&) {
        v.operacion(4);
        tecla(v, Qt::Key_Escape);
    });
    o.ficha = [&](const QString& pantalla, const QString& codigo, const QString& titulo, const QString& comunidad) {
        pedida = {pantalla, codigo, titulo, comunidad};
    };
    abrirPantallaCategoria(1, "ABC", bd, o);
    ASSERT_EQ(pedida.size(), 4);
    EXPECT_EQ(pedida[0], "Trabajo");
    EXPECT_EQ(pedida[1], "ABC");
    EXPECT_TRUE(pedida[2].contains("ABC - García López, Ana")) << pedida[2].toStdString();
}

// «Unidad Familiar» pages its members in the order «Buscar» lists them, the
// browse case's: by relationship, then by birth date (Cónyuge, Hijo/a,
// Padre; the elder child first). Four members entered child, child, parent,
// spouse: the list and the pages go MARTA (spouse), LUIS (2012), ANA (2015),
// PEDRO (parent). From the spouse, found through «Buscar», Siguiente reaches
// the next member and Último the last. A child born in 2010 added on the
// screen takes its place in that order: the first after the spouse.
TEST_F(VentanaCategoria, UnidadFamiliarPaginaEnElOrdenDeSuLista) {
    const struct { const char* parentesco; const char* nombre; const char* nacimiento; } miembros[] = {
        {"Hijo/a", "ANA", "2015-06-01"}, {"Hijo/a", "LUIS", "2012-03-01"},
        {"Padre", "PEDRO", "1950-01-01"}, {"Cónyuge", "MARTA", "1980-01-01"},
    };
    for (const auto& m : miembros)
        bd.ejecutar("INSERT INTO MiembrosUF (Codigo, Parentesco, Apellido1, Nombre, FechaNacimiento, Perceptor, Calcular) "
                    "VALUES ('ABC', ?, 'GIL', ?, ?, 'D-Declarante', 'Sí')",
                    {QString::fromUtf8(m.parentesco), QString::fromLatin1(m.nombre), QString::fromLatin1(m.nacimiento)});
    QStringList listados;
    // «Buscar»: the list as it shows, and the spouse chosen in it.
    const auto buscarConyuge = [&](VentanaEntrada& v) {
        alAbrir<VentanaBusqueda>([&listados](VentanaBusqueda& b) {
            const auto* modelo = b.rejilla()->model();
            int nombre = -1;
            for (int c = 0; c < modelo->columnCount(); ++c)
                if (modelo->headerData(c, Qt::Horizontal).toString() == "Nombre") nombre = c;
            ASSERT_GE(nombre, 0);
            listados.clear();
            for (int r = 0; r < modelo->rowCount(); ++r) {
                listados << modelo->index(r, nombre).data().toString();
                if (listados.back() == "MARTA") b.rejilla()->setCurrentIndex(modelo->index(r, 0));
            }
            QTest::keyClick(b.rejilla(), Qt::Key_Return);
        });
        v.mover(2);
    };
    OpcionesCategoria o = opciones([&](VentanaEntrada& v, SesionCategoria& s) {
        const auto nombre = [&v] { return v.campo(3)->text(); };
        EXPECT_EQ(nombre(), "MARTA");  // the first of the list shows first
        buscarConyuge(v);
        EXPECT_EQ(listados, QStringList({"MARTA", "LUIS", "ANA", "PEDRO"}));
        EXPECT_EQ(nombre(), "MARTA");
        QStringList paginas;
        for (int k = 0; k < 4; ++k) {
            tecla(v, Qt::Key_F7);  // Siguiente
            paginas << nombre();
        }
        EXPECT_EQ(paginas, QStringList({"LUIS", "ANA", "PEDRO", "PEDRO"}));
        buscarConyuge(v);
        tecla(v, Qt::Key_F8);  // Último
        EXPECT_EQ(nombre(), "PEDRO");
        tecla(v, Qt::Key_F5);  // Primero
        EXPECT_EQ(nombre(), "MARTA");

        tecla(v, Qt::Key_N, Qt::ControlModifier);  // a child born in 2010
        ModeloPantalla& m = s.modelo();
        m.ponerTexto(1, "GIL");
        m.ponerTexto(3, "EVA");
        m.ponerTexto(4, "Hijo/a");
        m.ponerTexto(5, "01-01-2010");
        tecla(v, Qt::Key_G, Qt::ControlModifier);
        ASSERT_FALSE(m.sinGrabar());
        buscarConyuge(v);
        EXPECT_EQ(listados, QStringList({"MARTA", "EVA", "LUIS", "ANA", "PEDRO"}));
        tecla(v, Qt::Key_F7);
        EXPECT_EQ(nombre(), "EVA");
        tecla(v, Qt::Key_F7);
        EXPECT_EQ(nombre(), "LUIS");
        tecla(v, Qt::Key_Escape);
    });
    o.bases = {nullptr, &bd, nullptr};
    abrirPantallaCategoria(0, "ABC", bd, o);
}

// «Unidad Familiar» of a declarant whose NIF is 58000028P (field 19 of the
// taxpayer screen beneath; 58000028 = 23 × 2521740 + 8, P): her spouse's
// «NIF» typed as that NIF, in any case, is refused at «Grabar» as a wrong
// control letter is, naming the spouse, the field and the screen, and the
// row keeps its NIF; her own NIF is saved (33333333 = 23 × 1449275 + 8, P).
TEST_F(VentanaCategoria, UnidadFamiliarRehusaElNifDelDeclaranteEnElConyuge) {
    bd.ejecutar("INSERT INTO MiembrosUF (Codigo, Nif, Parentesco, Apellido1, Nombre, FechaNacimiento, Perceptor, Calcular) "
                "VALUES ('ABC', '22222222J', 'Cónyuge', 'GIL', 'MARTA', '1980-01-01', '.', 'Sí')");
    const auto guardado = [this] { return bd.valorEscalar("SELECT Nif FROM MiembrosUF").toString(); };
    const auto validaciones = [this] {
        QStringList r;
        for (const auto& m : msg.mostrados)
            if (m.titulo == QLatin1String("Validaciones")) r << m.texto;
        return r;
    };
    const QString kRehusado = QStringLiteral(
        "Verificar los siguientes datos:\n\n=> El cónyuge «GIL MARTA» tiene en «NIF» de la pantalla «Miembros de la "
        "Unidad Familiar» el NIF del declarante («58000028P»): cada uno ha de tener el suyo.\n");
    OpcionesCategoria o = opciones([&](VentanaEntrada& v, SesionCategoria&) {
        prueba::activa(v);
        const auto grabarNif = [&v](const QString& nif) {
            v.areaCampos()->ensureWidgetVisible(v.campo(0));
            QTest::mouseClick(v.campo(0), Qt::LeftButton);
            v.campo(0)->selectAll();
            QTest::keyClicks(v.campo(0), nif);
            QTest::mouseClick(v.botonOperacion(2), Qt::LeftButton);
            prueba::asentar();
        };
        const struct {
            const char* nif;
            const char* guardado;  // the row's NIF after «Grabar»
            int rehusos;           // "Validaciones" boxes shown so far
        } casos[] = {
            {"58000028P", "22222222J", 1},
            {"58000028p", "22222222J", 2},
            {"33333333P", "33333333P", 2},
        };
        for (const auto& k : casos) {
            SCOPED_TRACE(k.nif);
            grabarNif(QString::fromLatin1(k.nif));
            EXPECT_EQ(guardado(), QString::fromLatin1(k.guardado));
            EXPECT_EQ(validaciones().size(), k.rehusos);
            EXPECT_EQ(validaciones().value(k.rehusos - 1).toStdString(), kRehusado.toStdString());
        }
        v.done(QDialog::Rejected);
    });
    o.contribuyente = [delDeclarante = o.contribuyente](int i) -> std::optional<QString> {
        return i == 19 ? std::optional<QString>(QStringLiteral("58000028P")) : delDeclarante(i);
    };
    abrirPantallaCategoria(0, "ABC", bd, o);
}

// «Capital Mobiliario» refuses at «Grabar» what the law does not allow, the
// row kept as stored: expenses on intellectual property of another author
// (art. 26.1 LIRPF admits them only for technical assistance and leases of
// movable goods, businesses or mines), and a reduction of irregular yields
// above 30 % of the row's net yield (art. 26.2: 3000 of 10000). Within it,
// the row is saved.
TEST_F(VentanaCategoria, MobiliarioRehusaGastosYReduccionQueLaLeyNoAdmite) {
    bd.ejecutar("INSERT INTO \"Capital Mobiliario\" (Codigo, Entidad, ClaseActivoRenta, Perceptor1, Perceptor2, Titular) "
                "VALUES ('ABC', 'EDITORIAL', 'D-Rdtos. p. intelectual (contribuyente no es el autor) (B. General)', "
                "'D-Declarante', '.', 'P-Propietario')");
    const auto guardado = [this](const char* columna) {
        return db::abrirDynaset(bd, QStringLiteral("SELECT * FROM \"Capital Mobiliario\"")).moneda(columna);
    };
    const auto validaciones = [this] {
        QStringList r;
        for (const auto& m : msg.mostrados)
            if (m.titulo == QLatin1String("Validaciones")) r << m.texto;
        return r;
    };
    const int ingresos = 11, otrosGastos = 17, reduccion = 19;
    abrirPantallaCategoria(3, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria&) {
        prueba::activa(v);
        const auto teclear = [&v](int i, const QString& texto) {
            v.areaCampos()->ensureWidgetVisible(v.campo(i));
            QTest::mouseClick(v.campo(i), Qt::LeftButton);
            v.campo(i)->selectAll();  // a field that kept the focus takes the text whole too
            QTest::keyClicks(v.campo(i), texto);
            prueba::asentar();
        };
        const auto grabar = [&v] {
            QTest::mouseClick(v.botonOperacion(2), Qt::LeftButton);
            prueba::asentar();
        };
        teclear(ingresos, "5000");
        teclear(otrosGastos, "1000");
        grabar();
        ASSERT_EQ(validaciones().size(), 1);
        EXPECT_TRUE(validaciones().back().contains("El campo Otros gastos no admite importes en esta clave de renta"))
            << validaciones().back().toStdString();
        EXPECT_EQ(guardado("IngresosIntegros"), Moneda());

        teclear(otrosGastos, "0");
        teclear(ingresos, "10000");
        teclear(reduccion, "5000");
        grabar();
        ASSERT_EQ(validaciones().size(), 2);
        EXPECT_TRUE(validaciones().back().contains("El campo Reducción rdto. irregular no puede pasar del 30 % del "
                                                   "rendimiento neto, de 300.000,00 como máximo (art. 26.2 de la Ley "
                                                   "35/2006); aquí, 3.000,00."))
            << validaciones().back().toStdString();
        EXPECT_EQ(guardado("ImporteReduccion"), Moneda());

        teclear(reduccion, "3000");
        grabar();
        EXPECT_EQ(validaciones().size(), 2);
        EXPECT_EQ(guardado("IngresosIntegros"), Moneda(10000));
        EXPECT_EQ(guardado("ImporteReduccion"), Moneda(3000));
        v.done(QDialog::Rejected);
    }));
}

namespace {

// Three jobs of 10.000, 20.000 and 30.000 (Primera, Segunda, Tercera).
void tresEmpleos(db::BaseDatos& bd) {
    bd.ejecutar("DELETE FROM " + kTrabajo);
    const char* entidades[] = {"Primera", "Segunda", "Tercera"};
    for (int i = 0; i < 3; ++i)
        bd.ejecutar("INSERT INTO " + kTrabajo + " (Codigo, EntidadPagadora, Perceptor, Calcular, Ingresos) "
                    "VALUES ('ABC', ?, 'D-Declarante', 'Sí', ?)",
                    {QString::fromLatin1(entidades[i]), QVariant::fromValue(Moneda(10000 * (i + 1)))});
}

Moneda ingresosDe(db::BaseDatos& bd, const QString& entidad) {
    return db::abrirDynaset(bd, "SELECT Ingresos FROM " + kTrabajo + " WHERE EntidadPagadora = ?", {entidad})
        .moneda("Ingresos");
}

constexpr int kIngresos = 5;  // «Ingresos íntegros»

}  // namespace

// A row shown anew is a field entered anew. «Ingresos íntegros» of the
// second job clicked, 25000 typed and «Grabar»: the focus stays in the field
// as the row changes, and the field shows the new row's amount whole
// selected, so that a click at its left end and 21000 typed give 21000,
// which «Grabar» stores in that row (where the click put the caret before
// the amount shown, and 2.100.010.000 or 2.100.030.000 was stored). Every
// way the screen changes row with the focus in a field.
TEST_F(VentanaCategoria, UnCambioDeFilaTomaEnteroElCampoConFoco) {
    enum class Via { Boton, Tecla, Buscar };
    const struct Caso {
        const char* nombre;
        Via via;
        int movimiento;  // LbMov: 0 «Primero», 1 «Anterior», 2 «Buscar», 3 «Siguiente», 4 «Ultimo»
        Qt::Key tecla;
        const char* destino;
        const char* mostrado;  // the destination's amount, in edit form
    } casos[] = {
        {"«Primero»", Via::Boton, 0, Qt::Key_unknown, "Primera", "10000,00"},
        {"«Anterior»", Via::Boton, 1, Qt::Key_unknown, "Primera", "10000,00"},
        {"«Siguiente»", Via::Boton, 3, Qt::Key_unknown, "Tercera", "30000,00"},
        {"«Ultimo»", Via::Boton, 4, Qt::Key_unknown, "Tercera", "30000,00"},
        {"F5", Via::Tecla, 0, Qt::Key_F5, "Primera", "10000,00"},
        {"F6", Via::Tecla, 1, Qt::Key_F6, "Primera", "10000,00"},
        {"F7", Via::Tecla, 3, Qt::Key_F7, "Tercera", "30000,00"},
        {"F8", Via::Tecla, 4, Qt::Key_F8, "Tercera", "30000,00"},
        {"«Buscar»", Via::Buscar, 2, Qt::Key_unknown, "Tercera", "30000,00"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        tresEmpleos(bd);
        msg.mostrados.clear();
        OpcionesCategoria o = opciones([&](VentanaEntrada& v, SesionCategoria&) {
            prueba::activa(v);
            v.mover(3);  // the second job
            QLineEdit* campo = v.campo(kIngresos);
            QTest::mouseClick(campo, Qt::LeftButton);
            QTest::keyClicks(campo, "25000");
            QTest::mouseClick(v.botonOperacion(2), Qt::LeftButton);  // «Grabar»
            switch (k.via) {
            case Via::Boton: QTest::mouseClick(v.botonMovimiento(k.movimiento), Qt::LeftButton); break;
            case Via::Tecla: QTest::keyClick(campo, k.tecla); break;
            case Via::Buscar: {
                const QString destino = QString::fromLatin1(k.destino);
                alAbrir<VentanaBusqueda>([destino](VentanaBusqueda& b) {
                    for (int r = 0; r < b.rejilla()->model()->rowCount(); ++r)
                        if (b.rejilla()->model()->index(r, 1).data().toString() == destino)
                            b.rejilla()->setCurrentIndex(b.rejilla()->model()->index(r, 0));
                    QTest::keyClick(b.rejilla(), Qt::Key_Return);
                });
                QTest::mouseClick(v.botonMovimiento(2), Qt::LeftButton);
                prueba::activa(v);  // the screen active again once the browse window closed
                break;
            }
            }
            EXPECT_TRUE(campo->hasFocus());
            EXPECT_EQ(v.campo(0)->text(), k.destino);
            EXPECT_EQ(campo->text(), k.mostrado);
            EXPECT_EQ(campo->selectedText(), campo->text());
            QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(3, campo->height() / 2));
            QTest::keyClicks(campo, "21000");
            EXPECT_EQ(campo->text(), "21000");
            QTest::mouseClick(v.botonOperacion(2), Qt::LeftButton);
            v.done(QDialog::Rejected);
        });
        o.bases = {nullptr, &bd, nullptr};
        abrirPantallaCategoria(1, "ABC", bd, o);
        EXPECT_EQ(ingresosDe(bd, "Segunda"), Moneda(25000));
        EXPECT_EQ(ingresosDe(bd, k.destino), Moneda(21000));
        EXPECT_TRUE(msg.mostrados.empty()) << msg.mostrados.front().texto.toStdString();
    }
}

// A figure field takes no letter, whatever the keys: «Ingresos íntegros»
// of the first job (10.000) keeps a figure, and what it shows is what is
// stored. A key with Alt that is no shortcut of the screen, AltGr as
// Ctrl+Alt, a paste with a letter and an input method's letter are refused
// in words (where Alt+S over the selected amount left "s", and 26000 with
// Alt+G "26000g", both stored as 0).
TEST_F(VentanaCategoria, UnaCifraNoTomaLetras) {
    const QString admite =
        QStringLiteral("«Ingresos íntegros»: el campo admite solo un número de 0 en adelante, con cifras y una coma decimal.");
    const QString noPegado = QStringLiteral(
        "No se ha pegado el texto: «Ingresos íntegros» admite solo un número de 0 en adelante, con cifras y una coma "
        "decimal.");
    const QString noEscrito = QStringLiteral(
        "No se ha escrito el texto: «Ingresos íntegros» admite solo un número de 0 en adelante, con cifras y una coma "
        "decimal.");
    const auto textos = [this] {
        QStringList r;
        for (const auto& m : msg.mostrados) r << m.texto;
        return r;
    };
    enum class Entrada { Tecla, Pegado, MetodoEntrada };
    const struct Caso {
        const char* nombre;
        const char* tecleado;  // typed over the selected amount first
        Entrada entrada;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        const char* texto;       // the paste, or the input method's text
        QString mensaje;
        const char* mostrado;    // edit form
        int movimiento;          // -1 «Grabar», else the move that saves
        double guardado;
    } casos[] = {
        {"Alt+S over the amount, «Siguiente»", "", Entrada::Tecla, Qt::Key_S, Qt::AltModifier, "",
         "Alt+S no escribe en " + admite, "10000,00", 3, 10000},
        {"26000, Alt+G, «Grabar»", "26000", Entrada::Tecla, Qt::Key_G, Qt::AltModifier, "",
         "Alt+G no escribe en " + admite, "26000", -1, 26000},
        {"26000, AltGr+G as Ctrl+Alt+G", "26000", Entrada::Tecla, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier, "",
         "Ctrl+Alt+G no escribe en " + admite, "26000", -1, 26000},
        {"a paste of «26000g»", "", Entrada::Pegado, Qt::Key_unknown, {}, "26000g", noPegado, "10000,00", -1, 10000},
        {"26000, an input method's «g»", "26000", Entrada::MetodoEntrada, Qt::Key_unknown, {}, "g", noEscrito, "26000",
         -1, 26000},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        tresEmpleos(bd);
        msg.mostrados.clear();
        abrirPantallaCategoria(1, "ABC", bd, opciones([&](VentanaEntrada& v, SesionCategoria& s) {
            prueba::activa(v);
            QLineEdit* campo = v.campo(kIngresos);
            QTest::mouseClick(campo, Qt::LeftButton);
            QTest::keyClicks(campo, k.tecleado);
            switch (k.entrada) {
            case Entrada::Tecla: QTest::keyClick(campo, k.tecla, k.modificadores); break;
            case Entrada::Pegado:
                QGuiApplication::clipboard()->setText(QString::fromLatin1(k.texto));
                QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
                break;
            case Entrada::MetodoEntrada: {
                QInputMethodEvent e;
                e.setCommitString(QString::fromLatin1(k.texto));
                QApplication::sendEvent(campo, &e);
                break;
            }
            }
            EXPECT_EQ(textos(), QStringList({k.mensaje}));
            EXPECT_EQ(campo->text(), k.mostrado);
            EXPECT_EQ(s.modelo().texto(kIngresos), k.mostrado);
            // Each saves the row.
            QTest::mouseClick(k.movimiento < 0 ? v.botonOperacion(2) : v.botonMovimiento(k.movimiento), Qt::LeftButton);
            EXPECT_EQ(textos(), QStringList({k.mensaje}));
            v.done(QDialog::Rejected);
        }));
        EXPECT_EQ(ingresosDe(bd, "Primera"), Moneda(k.guardado));
    }
}
