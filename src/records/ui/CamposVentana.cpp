#include "records/ui/CamposVentana.h"

#include "base/FormatoEs.h"
#include "records/FormatoCampo.h"
#include "records/ModeloPantalla.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace vex {

namespace {

// Invalid past the limit: only a change the user makes is checked, a text
// set by the program never is.
class LimiteTecleo : public QValidator {
public:
    LimiteTecleo(int limite, QObject* padre) : QValidator(padre), limite_(limite) {}
    State validate(QString& texto, int&) const override { return texto.size() > limite_ ? Invalid : Acceptable; }

private:
    int limite_;
};

}  // namespace

void LimitarTecleo(QLineEdit* edit, const QString& tag, int limite) {
    // An amount is held to what its field takes by its value and decimals,
    // each with a message (ModeloPantalla::cambiarTexto, admiteDecimales): a
    // limit of characters would drop a key without a word ("100,01" in a
    // percentage of two whole digits).
    const QChar letra = tag.isEmpty() ? QChar() : tag.at(0);
    if (letra == u'D' || letra == u'S') return;
    if (limite > 0) edit->setValidator(new LimiteTecleo(limite, edit));
}

bool TeclearCaracter(ModeloPantalla& modelo, int indice, QLineEdit* edit, const QKeyEvent* e) {
    const QString texto = e->text();
    if (texto.isEmpty()) return false;
    const int tecla = texto.at(0).unicode();
    if ((tecla < 32 && tecla != 8 && tecla != 13) || tecla == 127) return false;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    Tecleo t{edit->text(), edit->cursorPosition(), edit->hasSelectedText() && edit->selectedText() == edit->text()};
    const int pasa = modelo.teclear(indice, t, tecla);
    if (t.texto != edit->text()) {
        edit->setText(t.texto);
        if (!modelo.cambiarTexto(indice, t.texto)) return true;
    }
    if (t.cursor != edit->cursorPosition()) edit->setCursorPosition(t.cursor);
    if (pasa == 0) return true;
    if (pasa == tecla && pasa >= '0' && pasa <= '9') {
        // The text the digit would leave, the selection replaced.
        QString queda = edit->text();
        int donde = edit->cursorPosition();
        if (edit->hasSelectedText()) {
            donde = edit->selectionStart();
            queda.remove(donde, edit->selectedText().size());
        }
        queda.insert(donde, QChar(pasa));
        const QString antes = edit->text();
        if (!modelo.admiteDecimales(indice, queda, donde)) {
            // Given back the text it had on entry, the field is taken whole,
            // as entering it leaves it: the next key starts the amount again.
            if (edit->text() != antes) edit->selectAll();
            return true;
        }
    }
    if (pasa != tecla) {
        edit->insert(QString(QChar(pasa)));
        modelo.cambiarTexto(indice, edit->text());
        return true;
    }
    return false;
}

bool ClicSeleccionaCampo(QLineEdit* edit, const QString& tag, const QMouseEvent* e, QLineEdit*& enEdicion) {
    if (e->button() != Qt::LeftButton) return false;
    if (!edit->hasFocus()) edit->setFocus(Qt::MouseFocusReason);
    double valor = 0;
    const bool cero = EsCampoNumerico(tag) && leerImporte(edit->text(), &valor) && valor == 0;
    if (enEdicion == edit && !cero) return false;
    enEdicion = edit;
    edit->selectAll();
    return true;
}

void EntrarCampoClic(QLineEdit* edit, const QString& tag, Qt::FocusReason razon, QLineEdit*& enEdicion) {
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
