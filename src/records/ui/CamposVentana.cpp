#include "records/ui/CamposVentana.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "platform/ServicioInterpuesto.h"
#include "records/FormatoCampo.h"
#include "records/ModeloPantalla.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOption>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vex {

namespace {

// What a key did in a field.
enum class Tecla {
    Hecha,      // typed or swallowed here
    AlCampo,    // the line edit types it as it is
    Rechazada,  // refused, the user told why
};

// The text `c` leaves in `edit` typed at its caret, over its selection.
QString textoTras(const QLineEdit* edit, const QString& c, int* donde = nullptr) {
    QString queda = edit->text();
    int en = edit->cursorPosition();
    if (edit->hasSelectedText()) {
        en = edit->selectionStart();
        queda.remove(en, edit->selectedText().size());
    }
    queda.insert(en, c);
    if (donde) *donde = en;
    return queda;
}

Tecla teclear(ModeloPantalla& modelo, int indice, QLineEdit* edit, int tecla) {
    Tecleo t{edit->text(), edit->cursorPosition(), edit->hasSelectedText() && edit->selectedText() == edit->text()};
    const int pasa = modelo.teclear(indice, t, tecla);
    if (t.texto != edit->text()) {
        edit->setText(t.texto);
        if (!modelo.cambiarTexto(indice, t.texto)) return Tecla::Rechazada;
    }
    if (t.cursor != edit->cursorPosition()) edit->setCursorPosition(t.cursor);
    if (pasa == 0) return Tecla::Hecha;
    const QString caracter(QChar{pasa});
    int donde = 0;
    const QString queda = textoTras(edit, caracter, &donde);
    if (pasa == tecla && pasa >= '0' && pasa <= '9') {
        const QString antes = edit->text();
        if (!modelo.admiteDecimales(indice, queda, donde)) {
            // Given back the text it had on entry, the field is taken whole,
            // as entering it leaves it: the next key starts the amount again.
            if (edit->text() != antes) edit->selectAll();
            return Tecla::Rechazada;
        }
    }
    // Backspace and Esc never lengthen the text.
    if (pasa >= 32 && !modelo.admiteLongitud(indice, queda)) return Tecla::Rechazada;
    if (pasa != tecla) {
        edit->insert(caracter);
        return modelo.cambiarTexto(indice, edit->text()) ? Tecla::Hecha : Tecla::Rechazada;
    }
    return Tecla::AlCampo;
}

// The messages of a paste, held back until the fields have their earlier
// texts back: a box takes the focus from the window, which leaves the field
// holding part of the paste (the row marked as changed, the screen reacting
// to it). Questions are asked at once.
class AvisosRetenidos : public ServicioInterpuesto {
public:
    ~AvisosRetenidos() override { soltar(); }

    bool hay() const { return !avisos_.empty(); }
    // The service in force again, and what was held told through it.
    void soltar() {
        retirar();
        for (const Aviso& a : std::exchange(avisos_, {}))
            anterior().mensaje(a.texto, Botones::Aceptar, a.icono, a.titulo, 0);
    }

    Respuesta mensaje(const QString& texto, Botones botones, Icono icono, const QString& titulo,
                      int porDefecto) override {
        if (botones != Botones::Aceptar) return anterior().mensaje(texto, botones, icono, titulo, porDefecto);
        avisos_.push_back({texto, titulo, icono});
        return Respuesta::Aceptar;
    }

private:
    struct Aviso {
        QString texto, titulo;
        Icono icono;
    };
    std::vector<Aviso> avisos_;
};

// One character of a paste typed into the field at its caret. False when
// it was refused, the user told why, or when the field does not take it as
// it stands in the paste, which a typed key may do: a TAB or a line break,
// a key its filter drops (a letter in an amount), a second decimal comma
// (typed, it moves the caret after the first), a minus that does not stand
// before the number (typed, it changes the sign).
bool teclearPegado(ModeloPantalla& modelo, int indice, QLineEdit* edit, const QString& caracter) {
    if (EsControlPegado(caracter.at(0))) return false;
    const int tecla = caracter.at(0).unicode();
    const QString conLaTecla = textoTras(edit, caracter);
    const bool conComa = textoTras(edit, QString()).contains(u',');
    const Tecla hecho = teclear(modelo, indice, edit, tecla);
    if (hecho == Tecla::Rechazada) return false;
    if (hecho == Tecla::AlCampo) edit->insert(caracter);  // its textEdited hands the model the text
    const QString queda = modelo.texto(indice);
    // A point or a comma that wrote the amount's decimal comma.
    const bool coma = hecho == Tecla::Hecha && (tecla == ',' || tecla == '.') && !conComa && queda.contains(u',');
    return queda == conLaTecla || coma;
}

// A paste is one act: the text, its ends cleaned (TextoPegado), goes in as
// the same keys typed there, and a character the field does not take
// refuses it whole, every field getting back the text it had.
void pegar(ModeloPantalla& modelo, int indice, QLineEdit* edit, const QString& texto) {
    const QString tag = modelo.campo(indice)->tag;
    const QString pegado = TextoPegado(tag, texto);
    if (pegado.isEmpty()) return;
    const std::map<int, QString> antes = modelo.textos();
    AvisosRetenidos avisos;
    for (qsizetype i = 0; i < pegado.size(); ++i) {
        // A character outside the basic plane is one key of two halves.
        const qsizetype largo = pegado.at(i).isHighSurrogate() && i + 1 < pegado.size() ? 2 : 1;
        const QString caracter = pegado.mid(i, largo);
        i += largo - 1;
        if (teclearPegado(modelo, indice, edit, caracter)) continue;
        modelo.restaurarTextos(antes);
        edit->selectAll();
        if (!avisos.hay()) AvisarPegadoNoAdmitido(modelo.campoEnMensaje(indice), tag, modelo.admiteNegativo(indice));
        avisos.soltar();
        return;
    }
}

// «Pegar» of a line edit's own context menu, known by its caption as the
// toolkit writes it (translated), before its shortcut.
bool esPegar(const QAction* accion) { return accion->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste"); }

using Pegar = std::function<void(const QString&)>;

// The line edit's own context menu, its «Pegar» handed to `pegar`.
void menuContextual(QLineEdit* edit, const QPoint& donde, const Pegar& pegar) {
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* a : menu->actions()) {
        if (!esPegar(a)) continue;
        QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
        QObject::connect(a, &QAction::triggered, edit, [&pegar] { pegar(QGuiApplication::clipboard()->text()); });
    }
    menu->exec(donde);
}

// Whether `evento`, of `edit`, pastes (Ctrl+V or Shift+Insert, «Pegar» of its
// context menu, the middle button's selection): `pegar` then takes the text
// in place of the line edit's own paste. A text dragged onto it is not taken.
bool desviarPegado(QLineEdit* edit, QEvent* evento, const Pegar& pegar) {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    switch (evento->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) return false;
        pegar(portapapeles->text());
        return true;
    case QEvent::ContextMenu:
        menuContextual(edit, static_cast<QContextMenuEvent*>(evento)->globalPos(), pegar);
        return true;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection as Ctrl+V does the
        // clipboard: over the text the press selected, else at its caret.
        if (static_cast<QMouseEvent*>(evento)->button() != Qt::MiddleButton || !portapapeles->supportsSelection())
            return false;
        pegar(portapapeles->text(QClipboard::Selection));
        return true;
    case QEvent::DragEnter:
        evento->ignore();
        return true;
    default:
        return false;
    }
}

// A character typed into a line edit, Backspace, Esc and the keys with
// Ctrl or Alt apart.
bool esTecleado(const QKeyEvent* e) {
    const QString t = e->text();
    return !t.isEmpty() && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127 &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// A dialog's field as a message names it: the label that names it on the
// window (its buddy), without the accelerator's "&" and a final colon,
// between «»; "" without one.
QString campoEnVentana(const QLineEdit* edit) {
    for (const QLabel* l : edit->window()->findChildren<QLabel*>()) {
        if (l->buddy() != edit) continue;
        QString t = SinAcelerador(l->text()).trimmed();
        if (t.endsWith(u':')) t.chop(1);
        return t.isEmpty() ? t : QStringLiteral("«%1»").arg(t);
    }
    return {};
}

// A dialog's field that tells the limit of its characters.
class LimiteLongitud : public QObject {
public:
    explicit LimiteLongitud(QLineEdit* edit) : QObject(edit), edit_(edit) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // A field being destroyed is no longer a line edit, though it is
        // still sent events (its focus leaving): it is not to be touched.
        if (qobject_cast<QLineEdit*>(objeto) != edit_ || edit_->isReadOnly()) return false;
        if (evento->type() == QEvent::KeyPress && esTecleado(static_cast<QKeyEvent*>(evento)))
            return !cabe(static_cast<QKeyEvent*>(evento)->text());
        return desviarPegado(edit_, evento, [this](const QString& t) {
            // Its ends cleaned, one line of text, as a key types it.
            const QString pegado = TextoPegado(QString(), t);
            if (pegado.isEmpty()) return;
            if (std::any_of(pegado.begin(), pegado.end(), EsControlPegado))
                AvisarPegadoNoAdmitido(campoEnVentana(edit_), QString(), false);
            else if (cabe(pegado))
                edit_->insert(pegado);
        });
    }

private:
    // `t` typed or pasted over the selection fits; else the user is told.
    bool cabe(const QString& t) const {
        if (textoTras(edit_, t).size() <= edit_->maxLength()) return true;
        const QString campo = campoEnVentana(edit_);
        if (campo.isEmpty())
            avisar(QStringLiteral("Este campo admite como máximo %1 caracteres.").arg(edit_->maxLength()),
                   QStringLiteral("Información"), Icono::Exclamacion);
        else
            AvisarLongitud(campo, edit_->maxLength());
        return false;
    }

    QLineEdit* edit_;
};

// The second click of a double-click whose first click took an item and
// closed the list: swallowed (press, double-click and release) when it comes
// within the double-click time and distance of the first, by the events' own
// times, as the toolkit tells a double-click; it goes away at the first
// other click, or soon after that time.
class SegundoClic final : public QObject {
public:
    SegundoClic(QPoint donde, quint64 instante) : donde_(donde), instante_(instante) {
        qApp->installEventFilter(this);
        QTimer::singleShot(2 * QGuiApplication::styleHints()->mouseDoubleClickInterval(), this,
                           [this] { deleteLater(); });
    }

    bool eventFilter(QObject*, QEvent* evento) override {
        const QEvent::Type t = evento->type();
        if (t == QEvent::MouseButtonRelease) {
            if (tragado_) deleteLater();
            return tragado_;
        }
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
        // The double-click that follows the press swallowed goes with it.
        if (tragado_) return t == QEvent::MouseButtonDblClick;
        const auto* e = static_cast<QMouseEvent*>(evento);
        const QStyleHints* h = QGuiApplication::styleHints();
        tragado_ = e->timestamp() >= instante_ &&
                   e->timestamp() - instante_ <= static_cast<quint64>(h->mouseDoubleClickInterval()) &&
                   (e->globalPosition().toPoint() - donde_).manhattanLength() <= h->mouseDoubleClickDistance();
        if (!tragado_) deleteLater();
        return tragado_;
    }

private:
    QPoint donde_;
    quint64 instante_;
    bool tragado_ = false;
};

// A click on a list ends with the release of the button: where and when it
// fell tell the second click of a double-click.
class ClicLista final : public QObject {
public:
    ClicLista(QListWidget* lista, std::function<void()> elegir) : QObject(lista), elegir_(std::move(elegir)) {
        lista->viewport()->installEventFilter(this);
        connect(lista, &QListWidget::itemClicked, this, [this] {
            new SegundoClic(donde_, instante_);
            elegir_();
        });
    }
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::MouseButtonRelease) {
            const auto* e = static_cast<QMouseEvent*>(evento);
            donde_ = e->globalPosition().toPoint();
            instante_ = e->timestamp();
        }
        return false;
    }

private:
    std::function<void()> elegir_;
    QPoint donde_;
    quint64 instante_ = 0;
};

// Closes a drop-down at a mouse press outside it and its field, watching
// the whole application only while the list shows.
class CierreFuera final : public QObject {
public:
    CierreFuera(QListWidget* lista, std::function<QWidget*()> campo, std::function<void()> cerrar)
        : QObject(lista), lista_(lista), campo_(std::move(campo)), cerrar_(std::move(cerrar)) {
        lista->installEventFilter(this);
    }
    ~CierreFuera() override { vigilar(false); }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == lista_) {
            if (evento->type() == QEvent::Show) vigilar(true);
            else if (evento->type() == QEvent::Hide) vigilar(false);
            return false;
        }
        if (evento->type() != QEvent::MouseButtonPress || !objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        QWidget* campo = campo_();
        const bool dentro = w == lista_ || lista_->isAncestorOf(w) || (campo && (w == campo || campo->isAncestorOf(w)));
        if (!dentro && lista_->isVisible()) cerrar_();
        return false;
    }

private:
    void vigilar(bool si) {
        if (si == vigilando_) return;
        vigilando_ = si;
        if (si) qApp->installEventFilter(this);
        else qApp->removeEventFilter(this);
    }

    QListWidget* lista_;
    std::function<QWidget*()> campo_;
    std::function<void()> cerrar_;
    bool vigilando_ = false;
};

// The arrow of a list field: the style's own arrow of a drop-down.
QIcon iconoFlecha(const QWidget* w) {
    const int lado = w->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, w);
    QPixmap p(lado * 2, lado * 2);
    p.setDevicePixelRatio(2);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    QStyleOption opcion;
    opcion.initFrom(w);
    opcion.rect = QRect(lado / 4, lado / 4, lado / 2, lado / 2);
    opcion.state |= QStyle::State_Enabled;
    w->style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &opcion, &pintor, w);
    return QIcon(p);
}

}  // namespace

void PonerFlechaLista(QLineEdit* edit, const std::function<void()>& alternar) {
    QAction* flecha = edit->addAction(iconoFlecha(edit), QLineEdit::TrailingPosition);
    flecha->setObjectName(QStringLiteral("FlechaLista"));
    flecha->setToolTip(QStringLiteral("Abrir la lista"));
    QObject::connect(flecha, &QAction::triggered, edit, alternar);
    // Nothing is typed into it: the pointer says it is clicked.
    edit->setCursor(Qt::ArrowCursor);
}

int AnchoFlechaLista(const QLineEdit* edit) {
    // The toolkit's room for an action: the small icon, its margins and the gap before the text.
    return edit->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, edit) + 10;
}

bool AlternarLista(ModeloPantalla& modelo, int indice, QLineEdit* edit) {
    if (!modelo.tieneLista(indice)) return false;
    if (modelo.listaCampo() == indice) {
        modelo.ocultarLista();
        return true;
    }
    if (!edit->hasFocus()) edit->setFocus(Qt::MouseFocusReason);
    // The focus may have gone elsewhere (a field the focus passes over).
    if (modelo.campoConFoco() == indice) modelo.abrirLista(indice);
    return true;
}

void CerrarListaAlPulsarFuera(QListWidget* lista, std::function<QWidget*()> campo, std::function<void()> cerrar) {
    new CierreFuera(lista, std::move(campo), std::move(cerrar));
}

void ElegirConUnClic(QListWidget* lista, std::function<void()> elegir) { new ClicLista(lista, std::move(elegir)); }

bool TeclearCaracter(ModeloPantalla& modelo, int indice, QLineEdit* edit, const QKeyEvent* e) {
    if (edit->isReadOnly()) return false;
    const QString texto = e->text();
    if (texto.isEmpty()) return false;
    const int tecla = texto.at(0).unicode();
    if ((tecla < 32 && tecla != 8 && tecla != 13) || tecla == 127) return false;
    const Qt::KeyboardModifiers m = e->modifiers();
    const bool conAlt = (m & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Ctrl alone or with Shift: the line edit's own keys (copy, select all), which type nothing.
    if ((m & Qt::ControlModifier) && !conAlt) return false;
    if (conAlt) {
        // A key with Alt that is no shortcut of the window (those never come
        // here) types its character, AltGr's as well where it is Ctrl+Alt:
        // into a figure field it is refused in words, the user perhaps taking
        // it for a shortcut; elsewhere it goes through the field's typing
        // filter as the key alone does.
        if (tecla < 32) return false;
        const QString tag = modelo.campo(indice)->tag;
        if (EsCampoNumerico(tag)) {
            AvisarTeclaNoAdmitida(QKeySequence(e->keyCombination()).toString(QKeySequence::NativeText),
                                  modelo.campoEnMensaje(indice), tag, modelo.admiteNegativo(indice));
            return true;
        }
    }
    return teclear(modelo, indice, edit, tecla) != Tecla::AlCampo;
}

bool PegarEnCampo(ModeloPantalla& modelo, int indice, QLineEdit* edit, QEvent* evento, QLineEdit*& enEdicion) {
    if (edit->isReadOnly()) return false;
    if (!desviarPegado(edit, evento, [&modelo, indice, edit](const QString& t) { pegar(modelo, indice, edit, t); }))
        return false;
    if (evento->type() != QEvent::DragEnter) enEdicion = edit;
    return true;
}

void AvisarLongitudMaxima(QLineEdit* edit) { edit->installEventFilter(new LimiteLongitud(edit)); }

bool ClicSeleccionaCampo(QLineEdit* edit, const QString& tag, const QMouseEvent* e, QLineEdit*& enEdicion) {
    if (e->button() != Qt::LeftButton && e->button() != Qt::MiddleButton) return false;
    if (!edit->hasFocus()) edit->setFocus(Qt::MouseFocusReason);
    double valor = 0;
    const bool cero = EsCampoNumerico(tag) && leerImporte(edit->text(), &valor) && valor == 0;
    if (enEdicion == edit && !cero) return false;
    enEdicion = edit;
    edit->selectAll();
    return true;
}

bool PasarCampoCalculado(Qt::FocusReason razon) { return razon != Qt::MouseFocusReason; }

void EntrarCampo(QLineEdit* edit, const QString& tag, Qt::FocusReason razon, QLineEdit*& enEdicion) {
    edit->selectAll();
    enEdicion = razon != Qt::MouseFocusReason && !EsCampoNumerico(tag) ? edit : nullptr;
}

void DejarCampo(ModeloPantalla& modelo, int indice, QLineEdit* edit, Qt::FocusReason razon) {
    // The window losing the activation (another window, a message box) or
    // closing is no leaving of the field by the user.
    const bool delUsuario = razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason &&
                            edit->window()->isVisible();
    const bool admitido = !delUsuario || modelo.nifAdmitido(indice);
    modelo.salirCampo(indice);
    // Back with the caret after the text refused, to be mended there.
    if (!admitido)
        QMetaObject::invokeMethod(
            edit,
            [edit] {
                edit->setFocus(Qt::OtherFocusReason);
                edit->end(false);
            },
            Qt::QueuedConnection);
}

void TextoEnAyuda(QLineEdit* edit) {
    QStyleOptionFrame opcion;
    opcion.initFrom(edit);
    const QRect dentro = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opcion, edit);
    // The line edit's own margins around the text.
    const bool cabe = edit->fontMetrics().horizontalAdvance(edit->text()) + 4 <= dentro.width();
    edit->setToolTip(cabe ? QString() : edit->text());
}

void OcultarLista(QListWidget* lista, QLineEdit* campo) {
    if (lista->isHidden()) return;
    const QWidget* foco = QApplication::focusWidget();
    if (foco && (foco == lista || lista->isAncestorOf(foco))) {
        if (campo && campo->isEnabled() && campo->isVisible()) campo->setFocus(Qt::OtherFocusReason);
        else lista->clearFocus();
    }
    lista->hide();
}

void PonerElementosLista(QListWidget* lista, const ModeloPantalla& modelo) {
    QStringList actuales;
    for (int r = 0; r < lista->count(); ++r) actuales << lista->item(r)->text();
    if (actuales != modelo.listaElementos() || lista->property("campo").toInt() != modelo.listaCampo()) {
        lista->clear();
        lista->addItems(modelo.listaElementos());
        lista->setProperty("campo", modelo.listaCampo());
    }
    lista->setCurrentRow(modelo.listaSeleccion());
}

QRect GeometriaLista(const ModeloPantalla& modelo, int indice, const QLineEdit* edit, const QListWidget* lista,
                     const QWidget* ventana) {
    const CabeceraLista cab = LeerCabeceraLista(CodigoFormato::leer(modelo.campo(indice)->tag).parteLista);
    const int filas = qMax(1, cab.filas);
    const int alto = filas * lista->sizeHintForRow(0) + 2 * lista->frameWidth();
    // Widths in the list header are in twips (15 to a pixel); the list is
    // never narrower than its longest entry, nor wider than the window.
    const int barra = lista->count() > filas ? lista->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    const int entradas = lista->sizeHintForColumn(0) + 2 * lista->frameWidth() + barra + 4;
    const int ancho =
        std::min(ventana->width(), std::max(cab.anchoDelCampo ? edit->width() + 2 : qMax(40, cab.ancho / 15), entradas));
    QPoint p = edit->mapTo(ventana, QPoint(-1, edit->height() + 1));
    // Past the window's right edge it ends under the field's right edge, or at the window's.
    if (p.x() + ancho > ventana->width())
        p.setX(std::clamp(edit->mapTo(ventana, QPoint(edit->width() - ancho, 0)).x(), 0, ventana->width() - ancho));
    if (p.y() + alto > ventana->height()) p.setY(edit->mapTo(ventana, QPoint(0, 0)).y() - alto - 1);
    return {p.x(), p.y(), ancho, alto};
}

}  // namespace vex
