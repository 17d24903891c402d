// ImpresosPan: the window that fills an auxiliary form (models 102 and 108
// from the main window; 105 and 184 too) for one taxpayer code and one
// holder or quarter. Each sheet is its page image with the boxes' values
// drawn on it; one edit box lies over the current box, and every change of
// its text stores the value and recalculates the boxes after it
// (reports/forms). The menus save, print, delete, import, change the code,
// move between sheets and initialise the current one.
//
// The opener shows the window and calls iniciar(), which asks for the code
// and holder or quarter and loads the form; exec() when it answers true.
//
// Nothing in the program calls opImprimir1 yet: it is reached by its tests only.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "platform/ui/CambiosSinGrabar.h"
#include "records/ui/DialogosCodigo.h"
#include "reports/Informe.h"
#include "reports/forms/EdicionImpreso.h"
#include "reports/forms/ImpresionImpreso.h"
#include "reports/forms/Impreso.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QImage;
class QLabel;
class QLineEdit;
class QMenu;
class QScrollBar;
class QWidget;

namespace vex {

class PaginaImpreso;

class ImpresosPan : public QDialog, public CambiosSinGrabar {
    Q_OBJECT
public:
    // What the window asks of the world around it; the program's own
    // unless a test puts others in.
    struct Entorno {
        calc::BasesCalculo bases;
        // The code dialog: SelecSocio (code and holder) when `socio`,
        // otherwise SelecCodigo with `trimestre` preset. Answers
        // "E,type,code", "" when left without a choice.
        std::function<QString(bool socio, const QString& trimestre)> elegirCodigo;
        // The printer dialog for the dot-matrix printer: its queue, nullopt
        // when cancelled.
        std::function<std::optional<QString>()> elegirImpresora;
        QString impresoraPredeterminada;
        // A raw job on a printer queue.
        std::function<std::unique_ptr<impresos::TrabajoImpresora>(const QString& cola)> trabajo;
        // The preview of the sheets over their images.
        std::function<void(const informes::Informe&, QWidget* padre)> previsualizar;
        // The printers installed (asked for only when a printout needs
        // them), and a report printed on one of them (false when the
        // printer refused it).
        std::function<std::vector<impresos::ImpresoraSistema>()> impresoras;
        std::function<bool(const informes::Informe&, const QString& cola)> imprimirEn;
        QDate hoy = QDate::currentDate();
    };
    // The program's dialogs, printers and preview over `bases`.
    static Entorno EntornoPrograma(const calc::BasesCalculo& bases, const ContextoDialogosCodigo& dialogos);

    enum class Cambio { Ninguno, Cambiado, SalirSinPreguntar };

    // `tag` "T102", "T108"...; `titulo` the caption of the option that
    // opened it ("Modelo 108").
    ImpresosPan(Entorno entorno, const QString& tag, const QString& titulo, QWidget* padre = nullptr);
    ~ImpresosPan() override;

    // The first activation: the code dialog, the checks and the loading.
    // False when the window has closed itself (nothing chosen, no such code,
    // a model it does not fill, no layout).
    bool iniciar();

    // The operations of the menus.
    bool opAceptar();        // "&Grabar"
    void opImprimir();       // "I&mprimir": model 102 as PDF, the others on pre-printed paper
    void opBorrador();       // "&Borrador": the sheets over their images
    // The sheets on a text-only printer (no menu entry offers it).
    void opImprimir1();
    void opEliminar();       // "&Eliminar"
    void opImportar();       // "Imp&ortar"
    void opCambioCodigo();   // "&Cambio de Código"
    void opIniCampos();      // "Inicializar &Campos"
    void presentarHoja(int hoja);
    // F5 first sheet, F6 previous, F7 next, F8 last (Qt key codes); false
    // for any other key.
    bool gestionDeHojas(int tecla);
    // A left click on the page at `punto` (pixels of the page).
    void pulsarPagina(const QPoint& punto);
    // The item of "&Impreso" for sheet `hoja`.
    void elegirHoja(int hoja);

    const impresos::Impreso& impreso() const { return *impreso_; }
    impresos::Impreso& impreso() { return *impreso_; }
    int hojaActual() const { return hoja_; }
    int casillaActual() const { return actual_; }
    Cambio cambio() const { return cambio_; }
    // CambiosSinGrabar: the sheet changed since it was last saved, which
    // leaving without "Aceptar" drops.
    bool cambiosSinGrabar() override { return cambio_ == Cambio::Cambiado; }
    void descartarCambios() override { cambio_ = Cambio::SalirSinPreguntar; }
    int pitidos() const { return pitidos_; }
    // 0 the numeric edit box, 1 the text edit box.
    QLineEdit* cuadro(int i) const { return cmp_[i]; }
    QLabel* etiquetaCodigo() const { return lbCod_; }
    QLabel* lineaAyuda() const { return lbAyuda_; }
    QScrollBar* barra() const { return vs_; }
    QWidget* pagina() const;
    QMenu* menuImpreso() const { return mnImpreso_; }
    QMenu* menuHoja() const { return mnHoja_; }
    QMenu* menuAyuda() const { return mnAyuda_; }
    // The actions of the menus by caption ("&Grabar", "&Siguiente").
    QAction* accion(const QString& texto) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void construir();
    void construirMenus();
    bool abrirTablas();
    bool elegirYCargar(const QString& respuesta, bool comprobarModelo);
    void cargarMenu();
    void cargarMenuAyuda();
    void cerrarSinPreguntas();
    void pitar();

    void presentarJpg(const QImage& imagen);
    void ajustarBarra();
    void mostrarCasilla(int tab);
    void casillaAccesible(int desde, bool adelante);
    void ajustarDesplazamiento();
    void desplazar(int valor);
    void guardarCuadro();
    void alCambiarTexto(int cuadro);
    bool teclaCasilla(QKeyEvent* e);
    bool filtrarTecla(QLineEdit* cuadro, QKeyEvent* e);
    void calculadora();
    void refrescarHoja();
    void vaciarPagina();
    QLineEdit* cuadroVisible() const;

    Entorno entorno_;
    QString titulo_;
    QString modelo_;
    std::unique_ptr<impresos::Impreso> impreso_;
    int hoja_ = 0;
    int actual_ = -1;
    Cambio cambio_ = Cambio::Ninguno;
    bool presentando_ = false;
    bool manejarCambios_ = true;
    bool tablasAbiertas_ = false;
    bool avisoSinImagen_ = false;
    int pitidos_ = 0;
    impresos::PasosDesplazamiento pasos_;

    QWidget* pcWin_ = nullptr;
    PaginaImpreso* pcFondo_ = nullptr;
    QScrollBar* vs_ = nullptr;
    QLineEdit* cmp_[2] = {};
    QLabel* lbAyuda_ = nullptr;
    QLabel* lbCod_ = nullptr;
    QMenu* mnImpreso_ = nullptr;
    QMenu* mnHoja_ = nullptr;
    QMenu* mnAyuda_ = nullptr;
    std::vector<QAction*> hojas_;  // "&Impreso" items 1 to 17
    QAction* sepCambio_ = nullptr;
    QAction* sepHoja_ = nullptr;
    std::vector<QAction*> ordenesHoja_;  // Primera, Anterior, Siguiente, Ultima
    std::vector<QAction*> ayudas_;       // "&Ayuda" items 1 to 7
};

// Options 5 "Modelo 102" and 24 "Modelo 108" of the main window: the
// window for "T" + `modelo`, captioned `titulo`, shown modally.
void AbrirImpresosPan(ImpresosPan::Entorno entorno, const QString& modelo, const QString& titulo,
                      QWidget* padre = nullptr);

}  // namespace vex
