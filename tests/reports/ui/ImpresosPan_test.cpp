// The auxiliary-form window offscreen, over the test form of
// tests/support/ImpresoPrueba.h (sheet 1: the person boxes, the amount of
// box 5 at tab position 4, the check box 8 that follows it, ...) and plain
// page images of its own, with the scripted message service: presenting
// sheets, the edit box, keys and mouse, the closing questions, the change
// of code, the import and the printouts. With VEX_CAPTURAS set, a picture
// of the window goes there (scripts/screenshots).
#include "reports/forms/ImpresionImpreso.h"
#include "reports/forms/ImpresoMemoria.h"
#include "reports/ui/ImpresosPan.h"
#include "platform/Rutas.h"
#include "support/ImpresoPrueba.h"
#include "support/MensajesGuionizados.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace vex;

namespace vex::impresos {

namespace {

const QString kInformacion = QStringLiteral("Información");

struct TrabajoGrabado : TrabajoImpresora {
    QStringList documentos;
    QByteArray datos;
    bool abrir(const QString& documento) override {
        documentos << documento;
        return true;
    }
    void escribir(const QByteArray& d) override { datos += d; }
    bool cerrar(QString*) override { return true; }
};

// The taxpayer C1 of PersonasPrueba, the test form and scale as model
// `modelo` with `hojas` sheets and a program folder holding the images of sheets
// `conImagen` (type "1").
struct VentanaImpresos : prueba::PersonasPrueba {
    MensajesGuionizados mensajes;
    prueba::CarpetaPrueba programa;
    QString anio = programa.ruta(QStringLiteral("programa/2025/"));
    QString modelo;
    QStringList respuestas;  // what the code dialogs answer, in order
    struct Peticion {
        bool socio;
        QString trimestre;
    };
    std::vector<Peticion> peticiones;
    TrabajoGrabado trabajo;
    std::vector<informes::Informe> previas;
    QStringList colas;  // where the text-only printouts went
    std::unique_ptr<ImpresosPan> v;

    VentanaImpresos(const QString& m, int hojas, std::initializer_list<int> conImagen) : modelo(m) {
        prueba::EscribirImpresoPrueba(legal, modelo + QStringLiteral("E"), QStringLiteral("1"), hojas);
        prueba::EscribirEscalaPrueba(legal, modelo + QStringLiteral("E"));
        QDir().mkpath(anio);
        for (int h : conImagen) prueba::ImagenPrueba(anio, modelo + QStringLiteral("E1%1.JPG").arg(h, 2, 10, QLatin1Char('0')));
        rutas::establecerCarpetaPrograma(programa.ruta(QStringLiteral("programa")));
    }
    ~VentanaImpresos() {
        if (v) v->hide();
        v.reset();
        rutas::establecerCarpetaPrograma({});
    }
    ImpresosPan::Entorno entorno() {
        ImpresosPan::Entorno e;
        e.bases = bases();
        e.elegirCodigo = [this](bool socio, const QString& trimestre) {
            peticiones.push_back({socio, trimestre});
            return respuestas.isEmpty() ? QString() : respuestas.takeFirst();
        };
        e.elegirImpresora = [] { return std::optional<QString>(QStringLiteral("matricial")); };
        e.impresoraPredeterminada = QStringLiteral("laser");
        e.trabajo = [this](const QString&) {
            struct Puente : TrabajoImpresora {
                TrabajoGrabado* t;
                bool abrir(const QString& d) override { return t->abrir(d); }
                void escribir(const QByteArray& d) override { t->escribir(d); }
                bool cerrar(QString* e) override { return t->cerrar(e); }
            };
            auto p = std::make_unique<Puente>();
            p->t = &trabajo;
            return std::unique_ptr<TrabajoImpresora>(std::move(p));
        };
        e.previsualizar = [this](const informes::Informe& inf, QWidget*) { previas.push_back(inf); };
        e.impresoras = [] {
            return std::vector<ImpresoraSistema>{{QStringLiteral("laser"), QStringLiteral("HP LaserJet")}};
        };
        e.imprimirEn = [this](const informes::Informe&, const QString& cola) {
            colas << cola;
            return true;
        };
        e.hoy = QDate(2025, 3, 5);
        return e;
    }
    // Opens the window shown, answering the code dialog with `respuesta`.
    bool abrir(const QString& respuesta) {
        respuestas << respuesta;
        v = std::make_unique<ImpresosPan>(entorno(), QStringLiteral("T") + modelo, QStringLiteral("Modelo ") + modelo);
        v->resize(700, 600);
        v->show();
        return v->iniciar();
    }
    QStringList textos() const {
        QStringList r;
        for (const auto& m : mensajes.mostrados) r << m.texto;
        return r;
    }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QLineEdit* c = v->cuadro(0)->isHidden() ? v->cuadro(1) : v->cuadro(0);
        QTest::keyClick(c, k, m);
    }
    CasillaImpreso& casilla(int hoja, int indice) { return *v->impreso().hoja(hoja)->porIndice(indice); }
    // Blue pixels the page shows inside a box of sheet 1 (values are drawn
    // in blue), the edit boxes over it left out.
    int azules(int indice) {
        const CasillaImpreso& c = casilla(1, indice);
        QImage img(v->pagina()->size(), QImage::Format_RGB32);
        v->pagina()->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        int n = 0;
        for (int x = c.x / 15; x < (c.x + c.ancho) / 15; ++x)
            for (int y = c.y / 15; y < (c.y + c.alto) / 15; ++y) {
                const QColor col = img.pixelColor(x, y);
                if (col.blue() > 150 && col.red() < 100 && col.green() < 100) ++n;
            }
        return n;
    }
    qint64 guardadas() {
        return aplicacion.valorEscalar(QStringLiteral("SELECT count(*) FROM \"Liquidaciones\"")).toLongLong();
    }
};

}  // namespace

// Model 108 asks for the code and an empty quarter; a sheet whose image is
// missing is told once, naming the sheet "03" and "108E1", and F7 on the
// last sheet beeps and stays.
TEST(ImpresosPan, HojasYImagenesQueFaltan) {
    VentanaImpresos w(QStringLiteral("108"), 4, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,1,C1")));
    ASSERT_EQ(w.peticiones.size(), 1u);
    EXPECT_FALSE(w.peticiones[0].socio);
    EXPECT_EQ(w.peticiones[0].trimestre, QString());
    EXPECT_EQ(w.v->windowTitle(), QStringLiteral("Modelo 108 - U.Familiar Hijo 1, hoja 1"));
    EXPECT_EQ(w.v->etiquetaCodigo()->text(), QStringLiteral("Código  C1"));
    EXPECT_FALSE(w.v->pagina()->isHidden());

    w.tecla(Qt::Key_F7);
    EXPECT_EQ(w.v->hojaActual(), 2);
    // Sheets 3 and 4 have no image, so no edit box to type the key into.
    w.v->gestionDeHojas(Qt::Key_F7);
    w.v->gestionDeHojas(Qt::Key_F7);
    EXPECT_EQ(w.v->hojaActual(), 4);
    const QStringList avisos = w.textos().filter(QStringLiteral("No se ha encontrado"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0], QStringLiteral("No se ha encontrado la hoja 03 del modelo 108E1."));
    EXPECT_EQ(w.v->pitidos(), 0);
    EXPECT_TRUE(w.v->pagina()->isHidden());

    w.v->gestionDeHojas(Qt::Key_F7);
    EXPECT_EQ(w.v->hojaActual(), 4);
    EXPECT_EQ(w.v->pitidos(), 1);
    w.v->gestionDeHojas(Qt::Key_F5);
    EXPECT_EQ(w.v->hojaActual(), 1);
    EXPECT_FALSE(w.v->pagina()->isHidden());
    // The sheet items of "&Impreso": the current sheet only beeps.
    EXPECT_TRUE(w.v->accion(QStringLiteral("Hoja 4"))->isVisible());
    EXPECT_FALSE(w.v->accion(QStringLiteral("Hoja 5"))->isVisible());
    w.v->accion(QStringLiteral("Hoja 1"))->trigger();
    EXPECT_EQ(w.v->pitidos(), 2);
}

// A form of one sheet shows no sheet items nor sheet commands, and F5 to
// F8 do nothing.
TEST(ImpresosPan, UnaHojaSinOrdenesDeHoja) {
    VentanaImpresos w(QStringLiteral("108"), 1, {1});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,1,C1")));
    ASSERT_EQ(w.v->impreso().numeroHojas(), 1);
    EXPECT_FALSE(w.v->accion(QStringLiteral("Hoja 1"))->isVisible());
    EXPECT_FALSE(w.v->accion(QStringLiteral("&Siguiente"))->isVisible());
    EXPECT_TRUE(w.v->accion(QStringLiteral("Inicializar &Campos"))->isVisible());
    w.tecla(Qt::Key_F7);
    w.tecla(Qt::Key_F6);
    EXPECT_EQ(w.v->hojaActual(), 1);
    EXPECT_EQ(w.v->pitidos(), 0);
}

// Box 5 (kind N, no formula) at 0 shows "0,00" in the edit box and nothing
// on the page; typing 1500 stores it, draws "1.500,00", ticks box 8
// (D=X01005P) in the same pass and marks the form changed.
TEST(ImpresosPan, CuadroDeEdicionYTecleo) {
    VentanaImpresos w(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    EXPECT_TRUE(w.peticiones[0].socio);
    // The first accessible box: the NIF, with its help line.
    EXPECT_EQ(w.v->casillaActual(), 0);
    EXPECT_FALSE(w.v->cuadro(1)->isHidden());
    EXPECT_EQ(w.v->cuadro(1)->text(), QStringLiteral("12345678Z"));
    EXPECT_EQ(w.v->lineaAyuda()->text(), QStringLiteral("NIF del titular"));

    for (int i = 0; i < 4; ++i) w.tecla(Qt::Key_Return);
    ASSERT_EQ(w.v->casillaActual(), 4);
    EXPECT_FALSE(w.v->cuadro(0)->isHidden());
    EXPECT_TRUE(w.v->cuadro(1)->isHidden());
    EXPECT_EQ(w.v->cuadro(0)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w.v->lineaAyuda()->text(), QStringLiteral("Importe a ingresar"));
    EXPECT_EQ(w.v->cambio(), ImpresosPan::Cambio::Ninguno);
    // Box 2 holds a name, so the page does draw values.
    EXPECT_GT(w.azules(2), 0);
    EXPECT_EQ(w.azules(5), 0);

    // A letter refused with the whole text selected leaves it as it was.
    QTest::keyClicks(w.v->cuadro(0), QStringLiteral("a"));
    EXPECT_EQ(w.v->cuadro(0)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(w.v->cambio(), ImpresosPan::Cambio::Ninguno);
    QTest::keyClicks(w.v->cuadro(0), QStringLiteral("15a00"));
    EXPECT_EQ(w.v->cuadro(0)->text(), QStringLiteral("1500"));
    EXPECT_EQ(w.casilla(1, 5).numero, 1500.0);
    EXPECT_EQ(w.casilla(1, 8).texto, QStringLiteral("X"));
    EXPECT_EQ(w.v->cambio(), ImpresosPan::Cambio::Cambiado);
    EXPECT_GT(w.azules(5), 0);
    // The box keeps its value when left.
    w.tecla(Qt::Key_Up);
    EXPECT_EQ(w.v->casillaActual(), 3);
    EXPECT_EQ(w.casilla(1, 5).numero, 1500.0);
}

// Enter on the last accessible box beeps and stays; Up on the first
// beeps and stays; Ctrl+End and Ctrl+Home go to the last and the first;
// a click on a locked box beeps and leaves the current box, a click on an
// open one makes it current.
TEST(ImpresosPan, TeclasYRaton) {
    VentanaImpresos w(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    // Accessible on sheet 1: tab positions 0 to 4, 6 to 8, 10 and 16.
    w.tecla(Qt::Key_Up);
    EXPECT_EQ(w.v->casillaActual(), 0);
    EXPECT_EQ(w.v->pitidos(), 1);
    EXPECT_EQ(w.v->barra()->value(), 0);
    w.tecla(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w.v->casillaActual(), 16);
    w.tecla(Qt::Key_Return);
    EXPECT_EQ(w.v->casillaActual(), 16);
    EXPECT_EQ(w.v->pitidos(), 2);
    w.tecla(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w.v->casillaActual(), 0);

    // Box 8 (tab 5, locked) at (1500, 1785) twips; box 11 (tab 6) at (1500, 2040).
    w.v->pulsarPagina(QPoint(1600 / 15, 1800 / 15));
    EXPECT_EQ(w.v->casillaActual(), 0);
    EXPECT_EQ(w.v->pitidos(), 3);
    QTest::mouseClick(w.v->pagina(), Qt::LeftButton, Qt::NoModifier, QPoint(1600 / 15, 2100 / 15));
    EXPECT_EQ(w.v->casillaActual(), 6);
    // Only a plain left click counts.
    QTest::mouseClick(w.v->pagina(), Qt::LeftButton, Qt::ShiftModifier, QPoint(1600 / 15, 510 / 15 + 2));
    EXPECT_EQ(w.v->casillaActual(), 6);
}

// Leaving unchanged asks "¿Salir del modelo?" (No keeps the window);
// leaving changed asks to save, and Yes stores every box; reopened, the
// form shows exactly the saved values, a cleared box included.
TEST(ImpresosPan, PreguntasAlCerrarYGrabar) {
    VentanaImpresos w(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    w.mensajes.respuestas = {Respuesta::No};
    w.v->close();
    EXPECT_FALSE(w.v->isHidden());
    EXPECT_EQ(w.mensajes.mostrados.back().texto, QStringLiteral("¿Salir del modelo?"));

    // 1500 typed into box 5, and the year box (D=E0) left blank.
    w.v->pulsarPagina(QPoint(6100 / 15, 1600 / 15));
    ASSERT_EQ(w.v->casillaActual(), 4);
    QTest::keyClicks(w.v->cuadro(0), QStringLiteral("1500"));
    w.casilla(1, 50).texto.clear();
    w.mensajes.respuestas = {Respuesta::Si};
    w.v->close();
    EXPECT_TRUE(w.v->isHidden());
    EXPECT_EQ(w.mensajes.mostrados.back().texto, QStringLiteral("¿Grabar los cambios realizados?"));
    // Sheet 1 has 17 boxes and sheet 2 three: 20 rows.
    EXPECT_EQ(w.guardadas(), 20);

    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    EXPECT_EQ(w.casilla(1, 50).texto, QString());
    EXPECT_EQ(w.casilla(1, 5).numero, 1500.0);
    EXPECT_EQ(w.casilla(1, 8).texto, QStringLiteral("X"));
    EXPECT_EQ(w.casilla(1, 1).texto, QStringLiteral("12345678Z"));
}

// Deleting asks, removes the stored values of the form and closes without
// asking to save; the import marks the form changed, so leaving asks to
// save what it brought.
TEST(ImpresosPan, EliminarEImportar) {
    VentanaImpresos w(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    ASSERT_TRUE(w.v->opAceptar());
    ASSERT_EQ(w.guardadas(), 20);
    w.mensajes.respuestas = {Respuesta::Si};
    w.v->opEliminar();
    EXPECT_EQ(w.guardadas(), 0);
    EXPECT_TRUE(w.v->isHidden());
    ASSERT_EQ(w.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(w.mensajes.mostrados[0].texto, QStringLiteral("¿Eliminar los datos de este trimestre?"));

    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    w.mensajes.mostrados.clear();
    // Yes to the import; the taxpayer has no taxation chosen, which it says.
    w.mensajes.respuestas = {Respuesta::Si, Respuesta::Aceptar, Respuesta::No};
    w.v->opImportar();
    EXPECT_EQ(w.v->cambio(), ImpresosPan::Cambio::Cambiado);
    w.v->close();
    EXPECT_EQ(w.textos(), QStringList({QStringLiteral("Con la importación se inicializarán todos los campos. ¿Continuar?"),
                                       QStringLiteral("No existen importes a traspasar."),
                                       QStringLiteral("¿Grabar los cambios realizados?")}));
    EXPECT_TRUE(w.v->isHidden());
    EXPECT_EQ(w.guardadas(), 0);
}

// The change of code of model 108 asks for a code and a quarter preset to
// "1", after offering to save; the new form is kept under its quarter.
// Model 102 asks for the holder.
TEST(ImpresosPan, CambioDeCodigo) {
    VentanaImpresos w(QStringLiteral("108"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,1,C1")));
    QTest::keyClicks(w.v->cuadro(1), QStringLiteral("X"));
    ASSERT_EQ(w.v->cambio(), ImpresosPan::Cambio::Cambiado);
    w.respuestas << QStringLiteral("E,2,C1");
    w.mensajes.respuestas = {Respuesta::Si};
    w.v->accion(QStringLiteral("&Cambio de Código"))->trigger();
    EXPECT_EQ(w.mensajes.mostrados.back().titulo, QStringLiteral("Cambio de Código"));
    ASSERT_EQ(w.peticiones.size(), 2u);
    EXPECT_FALSE(w.peticiones[1].socio);
    EXPECT_EQ(w.peticiones[1].trimestre, QStringLiteral("1"));
    EXPECT_EQ(w.v->impreso().tipo, QStringLiteral("2"));
    EXPECT_EQ(w.v->cambio(), ImpresosPan::Cambio::Ninguno);
    EXPECT_EQ(w.v->windowTitle(), QStringLiteral("Modelo 108 - U.Familiar Hijo 2, hoja 1"));
    EXPECT_EQ(w.guardadas(), 20);
    // Leaving the dialog without a choice keeps the form.
    w.v->opCambioCodigo();
    EXPECT_EQ(w.v->impreso().tipo, QStringLiteral("2"));
    EXPECT_FALSE(w.v->isHidden());

    VentanaImpresos d(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(d.abrir(QStringLiteral("E,D,C1")));
    d.respuestas << QStringLiteral("E,C,C1");
    d.v->opCambioCodigo();
    EXPECT_TRUE(d.peticiones[1].socio);
    EXPECT_EQ(d.v->windowTitle(), QStringLiteral("Modelo 102 - U.Familiar Conyuge, hoja 1"));
    EXPECT_EQ(d.casilla(1, 1).texto, QStringLiteral("87654321X"));
}

// "&Ayuda" lists the model's help documents of the program folder,
// AYU + model + entry number (01 to 07) + one character + caption; it is
// hidden when there are none.
TEST(ImpresosPan, MenuDeAyuda) {
    VentanaImpresos w(QStringLiteral("102"), 1, {1});
    for (const char* f : {"AYU10202-Instrucciones.pdf", "AYU10208-Fuera.pdf", "AYU10801-Otro.pdf", "AYU10201 Guia.htm"}) {
        QFile fichero(w.anio + QString::fromLatin1(f));
        ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    EXPECT_TRUE(w.v->menuAyuda()->menuAction()->isVisible());
    QStringList entradas;
    for (QAction* a : w.v->menuAyuda()->actions())
        if (a->isVisible()) entradas << a->text();
    EXPECT_EQ(entradas, QStringList({QStringLiteral("Guia"), QStringLiteral("Instrucciones")}));
    w.v->accion(QStringLiteral("Instrucciones"))->trigger();
    EXPECT_EQ(w.mensajes.abiertos, QStringList{w.anio + QStringLiteral("AYU10202-Instrucciones.pdf")});

    VentanaImpresos sin(QStringLiteral("108"), 1, {1});
    ASSERT_TRUE(sin.abrir(QStringLiteral("E,1,C1")));
    EXPECT_FALSE(sin.v->menuAyuda()->menuAction()->isVisible());
}

// The opening closes at once without a layout, an unknown code or no
// choice, saying only what the loading says.
TEST(ImpresosPan, AperturaFallida) {
    VentanaImpresos w(QStringLiteral("108"), 2, {1});
    EXPECT_FALSE(w.abrir(QString()));
    EXPECT_FALSE(w.abrir(QStringLiteral("E,1,NADIE")));
    EXPECT_TRUE(w.mensajes.mostrados.empty());
    EXPECT_TRUE(w.v->isHidden());
    w.legal.ejecutar(QStringLiteral("DELETE FROM \"Posiciones\""));
    EXPECT_FALSE(w.abrir(QStringLiteral("E,1,C1")));
    EXPECT_EQ(w.textos(), QStringList{QStringLiteral("No hay posiciones para el modelo 108E")});
}

// "Inicializar Campos" asks first; Yes gives every box of the sheet its
// starting value again (the literal defaults and person data; a typed
// amount 0) and marks the form changed.
TEST(ImpresosPan, InicializarCampos) {
    VentanaImpresos w(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    w.casilla(1, 5).numero = 700;
    w.mensajes.respuestas = {Respuesta::No};
    w.v->opIniCampos();
    EXPECT_EQ(w.casilla(1, 5).numero, 700.0);
    w.mensajes.respuestas = {Respuesta::Si};
    w.v->opIniCampos();
    EXPECT_EQ(w.casilla(1, 5).numero, 0.0);
    EXPECT_EQ(w.casilla(1, 50).texto, QStringLiteral("2025"));
    EXPECT_EQ(w.v->cambio(), ImpresosPan::Cambio::Cambiado);
    EXPECT_EQ(w.v->casillaActual(), 0);
}

// Printing: model 108 on pre-printed paper (without a dot-matrix printer
// set, No goes on with the default printer; No to the lining-up question
// prints the rest), model 102 as the agency's PDF (its blank form missing
// here), and the sheets over their images to the preview.
TEST(ImpresosPan, Impresion) {
    VentanaImpresos w(QStringLiteral("108"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,1,C1")));
    w.mensajes.respuestas = {Respuesta::No, Respuesta::No};
    w.v->opImprimir();
    ASSERT_FALSE(w.trabajo.documentos.isEmpty());
    EXPECT_EQ(w.trabajo.documentos[0], QStringLiteral("Listado modelo 108 (hoja a hoja)"));
    // Two sheets of 70 lines of 80 characters and CR LF.
    EXPECT_EQ(w.trabajo.datos.size(), 2 * 70 * 82);
    EXPECT_TRUE(w.trabajo.datos.contains("12345678Z"));
    EXPECT_EQ(w.mensajes.mostrados.size(), 2u);
    EXPECT_EQ(w.mensajes.mostrados[1].titulo, QStringLiteral("Cuadrar el Impreso"));

    // Model 108 leaves out sheets 1 to 6 whose box 160 is 0: sheet 1 has
    // none, sheet 2 holds it at 0 until given 5.
    w.v->opBorrador();
    EXPECT_TRUE(w.previas.empty());
    EXPECT_EQ(w.mensajes.mostrados.back().texto, QStringLiteral("No hay hojas que imprimir."));
    w.casilla(2, 160).numero = 5;
    w.v->opBorrador();
    ASSERT_EQ(w.previas.size(), 1u);
    EXPECT_EQ(w.previas[0].titulo, QStringLiteral("Modelo 108 - C1"));

    // On a text-only printer: there is none, so it asks; Yes prints on the
    // current printer.
    w.mensajes.respuestas = {Respuesta::No, Respuesta::Si};
    w.v->opImprimir1();
    w.v->opImprimir1();
    EXPECT_EQ(w.colas, QStringList{QStringLiteral("laser")});

    VentanaImpresos d(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(d.abrir(QStringLiteral("E,D,C1")));
    d.v->opImprimir();
    EXPECT_EQ(d.textos(), QStringList{QStringLiteral("No existe el fichero\n\n") + d.anio + QStringLiteral("Mod102.pdf")});
    EXPECT_TRUE(d.mensajes.abiertos.isEmpty());
}

// A picture of the window for a person to look at (scripts/screenshots).
TEST(ImpresosPan, Capturas) {
    const QString carpeta = qEnvironmentVariable("VEX_CAPTURAS");
    if (carpeta.isEmpty()) GTEST_SKIP() << "VEX_CAPTURAS no está definido";
    VentanaImpresos w(QStringLiteral("102"), 2, {1, 2});
    ASSERT_TRUE(w.abrir(QStringLiteral("E,D,C1")));
    w.v->resize(1000, 740);
    // 1500 in box 40, which the scale spreads over boxes 41 to 45, and in box 5.
    w.v->pulsarPagina(QPoint(6100 / 15, 3100 / 15));
    QTest::keyClicks(w.v->cuadro(0), QStringLiteral("1500"));
    w.v->pulsarPagina(QPoint(6100 / 15, 1600 / 15));
    QTest::keyClicks(w.v->cuadro(0), QStringLiteral("1500"));
    QTest::qWait(50);
    EXPECT_TRUE(w.v->grab().save(QDir(carpeta).filePath(QStringLiteral("impreso-102.png"))));
}

}  // namespace vex::impresos
