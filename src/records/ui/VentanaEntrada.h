// VentanaEntrada: the window of an entry screen (taxpayer or category).
//
// The common frame (title, year banner, fifteen tabs, the fields, help line,
// drop-down value list, operation and move buttons) over a ModeloPantalla and
// its CicloRegistro. The fields stand as the screen's layout (datamodel/
// Disposicion) places them: titled groups that flow across the width of the
// window, captions beside the fields, widths by format code; the form scrolls
// and a field that takes the focus out of view is brought into it (the form
// moves for nothing else, and the focus never passes through another field
// on its way, so that the next click lands where it is aimed). The window only
// mirrors the model and forwards events: focus, typing, keys, clicks. What an
// operation asks of the outside world (record card, icon menu, calculator,
// fiscal-data menu, help page) is signalled, and a control whose request
// nobody carries out is disabled; what the taxpayer screen must open next is
// left in siguientePantalla() and claveSiguiente() when the window closes.
#pragma once

#include "platform/ui/CambiosSinGrabar.h"
#include "records/CicloRegistro.h"
#include "records/ModeloPantalla.h"

#include <QDialog>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace vex {

struct PantallaCatalogo;
struct DisposicionPantalla;

class VentanaEntrada : public QDialog, public CambiosSinGrabar, private ObservadorPantalla {
    Q_OBJECT
public:
    // Caption of a field's label (the catalogue's title; "" for none).
    struct Etiqueta {
        int indice;
        QString titulo;
        bool oculto = false;  // starts invisible
        bool fuera = false;   // kept out of sight although it exists (the catalogue's "outside" mark)
    };
    // The captions of a catalogued screen.
    static std::vector<Etiqueta> etiquetasDe(const PantallaCatalogo& pantalla);

    // The fields are laid out as the layout of the model's screen says; a
    // screen without a layout gets one group of its fields in index order,
    // captioned by `etiquetas`.
    VentanaEntrada(ModeloPantalla& modelo, CicloRegistro& ciclo, const std::vector<Etiqueta>& etiquetas,
                   bool pantallaContribuyente = false, QWidget* padre = nullptr);
    ~VentanaEntrada() override;

    // First activation: shows the first (or the requested) row, or offers a
    // new one; false when the window closed instead.
    bool mostrarInicial(const QString& tag);
    // The title label LbCod ("  CODE - Name").
    void ponerTituloContribuyente(const QString& titulo);
    // Underlines the tabs whose category has rows (nullopt leaves a tab).
    void marcarPestanas(const std::array<std::optional<bool>, 14>& conFilas);

    // The operations and moves of the buttons (LbOp_Click, LbMov_Click).
    void operacion(int op);
    void mover(int mov);
    // A tab clicked with the left (1) or right (2) button.
    void pulsarCarpeta(int carpeta, int boton);

    // Closes the screen asking the taxpayer screen for screen `pantalla` on
    // the row `clave` (the preview's choice).
    void pedirPantalla(int pantalla, const QString& clave);
    // However the window closes, a new row nobody saved is not left behind.
    void done(int resultado) override;
    // CambiosSinGrabar: the row shown, and «No» to "¿ Grabar antes de Salir ?".
    bool cambiosSinGrabar() override { return ciclo_.cambiosSinGrabar(); }
    void descartarCambios() override { ciclo_.cerrar(); }
    // Mailbox for the taxpayer screen: -1 none, 0..14 a tab, 99 the results.
    int siguientePantalla() const { return siguiente_; }
    QString claveSiguiente() const { return clave_; }

    QLineEdit* campo(int indice) const;
    // The caption that names a field on the screen ("" for a field not laid out).
    QString tituloCampo(int indice) const;
    // The titled group a field stands in.
    QGroupBox* grupoCampo(int indice) const;
    // The scrolling area of the fields.
    QScrollArea* areaCampos() const { return area_; }
    QListWidget* lista() const { return lista_; }
    QLabel* pestana(int carpeta) const;
    QPushButton* botonOperacion(int op) const;
    QPushButton* botonMovimiento(int mov) const;
    QLabel* lineaAyuda() const { return ayuda_; }
    bool avisoActualizandoVisible() const;

signals:
    void imprimirFichaPedida();
    void menuVistaPedido();            // " V.Previa ": the icon pop-up menu
    void menuDatosFiscalesPedido();    // tab 14
    void calculadoraPedida(int indice, bool negativos);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void reject() override;
    void connectNotify(const QMetaMethod& senal) override;
    void disconnectNotify(const QMetaMethod& senal) override;

    // Whether something carries an operation or a tab out (a record card,
    // an icon menu, a fiscal-data menu to open); one that nothing carries out
    // is disabled instead of doing nothing.
    virtual bool operacionDisponible(int op) const;
    virtual bool carpetaDisponible(int carpeta) const;
    bool movimientoDisponible(int mov) const;
    // A request signal was connected or disconnected.
    virtual void disponibilidadCambiada();

    // Room of `ancho` pixels right of a field (for an image that appears
    // beside it), and a label after the field (a name beside a code).
    void reservarJunto(int indice, int ancho);
    // A field (with its caption) moved into the group titled `grupo`, after
    // that group's fields; a group that is a table, or none, leaves it.
    void moverCampo(int indice, const QString& grupo);
    // The caption that names a field (in a table, its line's).
    void ponerTituloCampo(int indice, const QString& titulo);
    // A widget between the tabs and the fields.
    void agregarSobreCampos(QWidget* w);
    QLabel* notaCampo(int indice);
    // The widget that holds a field and what stands beside it.
    QWidget* celdaCampo(int indice) const;
    // A group of controls that are no fields (check boxes), after the
    // groups of the layout; it flows and scrolls with them.
    void agregarGrupo(QWidget* grupo);
    // Scrolls the form so that the widget is in view; one wholly in view
    // leaves the form where it stands.
    void asegurarVisible(QWidget* w);
    // The imported-data mark as the shown row has it.
    void refrescarMarcaAeat();

private:
    // The layout's notice of field `indice`, once, when `texto` was typed into it.
    void avisarCampo(int indice, const QString& texto);
    // ObservadorPantalla
    void textoCambiado(int indice) override;
    void estadoCambiado(int indice) override;
    void listaCambiada() override;
    void focoPedido(int indice) override;
    void campoRenovado(int indice) override;
    void tituloCambiado() override;
    void operacionesCambiadas() override;

    void construirCampos(const DisposicionPantalla& disposicion, const std::map<int, Etiqueta>& porIndice);
    QWidget* crearCelda(int indice, QWidget* padre);
    QLabel* crearEtiqueta(const QString& texto, QWidget* padre) const;
    void actualizarGrupo(QGroupBox* grupo);
    // Shows `rotulo` (a sub-caption, a table line's caption) while a field it names shows.
    void actualizarRotulo(const std::map<int, QLabel*>& rotulos, QLabel* rotulo);
    void situarLista();
    // The drop-down hidden, the focus it holds back in its field.
    void ocultarLista();
    bool teclaEnCampo(int indice, QLineEdit* edit, QKeyEvent* e);
    bool teclaEnLista(QKeyEvent* e);
    void elegirDeLista();
    void cerrarDesdeDentro();
    int indiceDe(QObject* objeto) const;

    ModeloPantalla& modelo_;
    CicloRegistro& ciclo_;
    bool contribuyente_;
    bool construida_ = false;
    bool ajustada_ = false;
    std::map<int, QLineEdit*> campos_;
    std::map<const QObject*, int> indicePorCampo_;
    std::map<int, QWidget*> celdas_;
    std::map<int, QLabel*> etiquetas_;
    std::map<int, QLabel*> lineasTabla_;  // the caption of the table line a field stands on
    std::map<int, QLabel*> subtitulos_;   // the sub-caption a field stands under
    std::map<int, QLabel*> notas_;
    std::map<int, QString> titulos_;
    std::map<int, QGroupBox*> grupoDe_;
    std::map<QGroupBox*, std::vector<int>> camposDe_;
    std::map<int, bool> fuera_;
    std::set<int> avisados_;  // fields whose notice was told
    std::array<QLabel*, 15> pestanas_{};
    std::vector<QPushButton*> operaciones_;
    std::array<QPushButton*, 5> movimientos_{};
    QScrollArea* area_ = nullptr;
    QWidget* contenido_ = nullptr;
    QLayout* flujo_ = nullptr;
    QLabel* titulo_ = nullptr;
    QLabel* marcaAeat_ = nullptr;
    QLabel* ayuda_ = nullptr;
    QLabel* iconoAyuda_ = nullptr;
    QLabel* actualizando_ = nullptr;
    QListWidget* lista_ = nullptr;
    QLineEdit* enEdicion_ = nullptr;  // the field being edited: a click into it places the caret
    bool cerrandoDesdeDentro_ = false;
    bool poblandoLista_ = false;
    int siguiente_ = -1;
    QString clave_;
};

}  // namespace vex
