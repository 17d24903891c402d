/*
 * Dialogs that ask the user for one taxpayer code, a range of codes or a hand-picked list of them,
 * and leave the answer as text in respuesta_. All but the two-list dialog derive from one base,
 * whose event filter watches the fields made by nuevoCampo and turns Enter, Escape, the arrows and
 * Ctrl+L into calls of the hooks intro, salir, aceptar and examinar. Accepting checks the input
 * first; a failed check shows its message and keeps the dialog open, otherwise respuesta_ is set
 * and then accept() is called. The cancelling buttons empty respuesta_ before rejecting. The
 * two-list dialog has to be filled through cargar() before it is of use.
 */
#include "records/ui/DialogosCodigo.h"

#include "base/Textos.h"
#include "datamodel/ListasValores.h"
#include "db/BaseDatos.h"
#include "platform/ServicioMensajes.h"
#include "platform/ui/AnchoTitulo.h"
#include "records/DialogosCodigo.h"
#include "records/ui/CamposVentana.h"
#include "records/ui/VentanasInt.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vex {

namespace {
// A QPushButton inside a QDialog is auto-default unless told otherwise, and Enter could then press
// it. These dialogs decide for themselves what Enter does, so the property is turned off.
QPushButton* boton(const QString& t, QWidget* padre) {
    auto* b = new QPushButton(t, padre);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

DialogoCodigo::DialogoCodigo(ContextoDialogosCodigo contexto, const QString& nombre, const QString& titulo,
                             QWidget* padre)
    : QDialog(padre), ctx_(std::move(contexto)) {
    setObjectName(nombre);
    setWindowTitle(titulo);
    todo_ = new QVBoxLayout(this);
    AjustarAnchoAlTitulo(*this);
    rejilla_ = new QGridLayout;
    // A dialog wider than its fields (for its title) keeps them beside their captions.
    rejilla_->setColumnStretch(3, 1);
    todo_->addLayout(rejilla_);
    imBrw_ = new QToolButton(this);
    imBrw_->setObjectName(QStringLiteral("ImBrw"));
    imBrw_->setText(QStringLiteral("..."));
    imBrw_->setToolTip(QStringLiteral(" Ctrl+L  Lista de Códigos "));
    // Without focus of its own, a click on this button leaves the focus in the code field, so the
    // field's FocusOut handling does not run in between and campoBrw_ still names the field to
    // browse for.
    imBrw_->setFocusPolicy(Qt::NoFocus);
    imBrw_->hide();
    connect(imBrw_, &QToolButton::clicked, this, &DialogoCodigo::examinar);
}

// The position in campos_ is the field's identity everywhere: it is the grid row, the number in
// the object name, the argument of campo() and the index given to intro() and salir(). The first
// call therefore makes field 0, the second field 1, and changing the order of the calls in a
// constructor changes what those methods act on.
QLineEdit* DialogoCodigo::nuevoCampo(const QString& etiqueta, bool codigo, int longitud) {
    const int i = static_cast<int>(campos_.size());
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("Cmp%1").arg(i));
    e->setMaxLength(longitud);
    AvisarLongitudMaxima(e);
    // Width in pixels from the length in characters: a one-character field gets 1 * 11 + 16 = 27,
    // a four-character one 60.
    e->setFixedWidth(longitud * 11 + 16);
    e->installEventFilter(this);
    auto* l = new QLabel(etiqueta, this);
    l->setBuddy(e);
    rejilla_->addWidget(l, i, 0);
    rejilla_->addWidget(e, i, 1, Qt::AlignLeft);
    // Room right of the code fields for the image that follows the focus.
    if (codigo) rejilla_->setColumnMinimumWidth(2, imBrw_->sizeHint().width() + 6);
    // campos_ and esCodigo_ are parallel and must grow together, because the event filter finds an
    // index in the first and uses it on the second.
    campos_.push_back(e);
    esCodigo_.push_back(codigo);
    return e;
}

void DialogoCodigo::botones(const QString& salir) {
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    aceptar_ = boton(QStringLiteral("&Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("CmAceptar"));
    auto* s = boton(salir, this);
    s->setObjectName(QStringLiteral("CmSalir"));
    // The lambda calls aceptar() at the moment of the click, when the derived dialog is complete,
    // so its own override runs.
    connect(aceptar_, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(s, &QPushButton::clicked, this, [this] {
        respuesta_.clear();
        reject();
    });
    fila->addWidget(aceptar_);
    fila->addWidget(s);
    todo_->addLayout(fila);
}

// Takes the messages of a check: an empty list means it passed. Otherwise they are shown and the
// focus goes to the field at fault, or to field 0 when that one is missing or disabled, and false
// tells the caller to stop.
bool DialogoCodigo::validar(const QStringList& lineas, QLineEdit* fallido) {
    if (lineas.isEmpty()) return true;
    avisar(MensajeValidaciones(lineas), QStringLiteral("Validaciones"));
    QLineEdit* foco = fallido && fallido->isEnabled() ? fallido : campo(0);
    if (foco && foco->isEnabled()) foco->setFocus();
    return false;
}

// Only an upper limit left blank is filled in; one already typed or preset is kept. That makes it
// repeatable: Enter in the first field runs it, and the loss of focus that follows runs it again
// without changing a filled limit.
void DialogoCodigo::hastaComoDesde() {
    if (Recortar(campo(1)->text()).isEmpty()) campo(1)->setText(Recortar(campo(0)->text()));
}

// Opens the code search for field campoBrw_, which the event filter sets when a code field takes
// the focus or Ctrl+L is pressed in it. The focus ends up back in the field whether or not a code
// was chosen.
void DialogoCodigo::examinar() {
    const int i = campoBrw_;
    QLineEdit* e = campo(i);
    // The order counts: the field is tested before its index is used on esCodigo_, and
    // AvisoSinRegistros is reached only when the field can be browsed at all.
    if (!e || !esCodigo_[i] || !puedeExaminar(i) || !AvisoSinRegistros(ctx_.contribuyentes)) return;
    const QString codigo = ctx_.buscador ? ctx_.buscador({QStringLiteral("EntradaDatos"), e->text(), {}, {}, {}}) : QString();
    // An empty result normally leaves the typed text as it was; a dialog whose
    // respuestaVaciaEnExaminar() says so has its field emptied instead.
    if (!codigo.isEmpty() || respuestaVaciaEnExaminar()) e->setText(codigo);
    e->setFocus();
}

// Returning true swallows the event, false lets the widget handle it. Objects that are not in
// campos_, such as a list a derived dialog also watches, go straight to QDialog.
bool DialogoCodigo::eventFilter(QObject* objeto, QEvent* evento) {
    const auto it = std::find(campos_.begin(), campos_.end(), objeto);
    if (it == campos_.end()) return QDialog::eventFilter(objeto, evento);
    const int i = static_cast<int>(it - campos_.begin());
    QLineEdit* e = *it;
    if (evento->type() == QEvent::FocusIn) {
        // Put off until the event loop runs again: when a click brings the focus, the mouse press
        // is handled after FocusIn and would place the caret and undo a selection made here. With
        // the edit as context, the call is dropped if the edit is destroyed first.
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
        // The image follows the focused code field.
        const bool conImagen = esCodigo_[i] && puedeExaminar(i) && e->isEnabled();
        if (conImagen) {
            const QRect r = e->geometry();
            // Field and button are both children of the dialog, so the field's geometry can be
            // used directly. The button is in no layout and is placed by hand, in the room that
            // nuevoCampo reserves in column 2.
            imBrw_->setGeometry(r.right() + 3, r.top() - 1, imBrw_->sizeHint().width(), r.height() + 2);
            imBrw_->raise();
            campoBrw_ = i;
        }
        // Entering a field that cannot be browsed hides the button again, so it never stands
        // beside a field it does not serve.
        imBrw_->setVisible(conImagen);
    }
    // A field being destroyed is no line edit any more: nothing is left then.
    if (evento->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(objeto) && isVisible()) salir(i);
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto* k = static_cast<QKeyEvent*>(evento);
    // campoBrw_ is set here too, since the focus entry records it only when the button could be
    // shown. The key is swallowed even when examinar() finds nothing it may do.
    if (k->key() == Qt::Key_L && k->modifiers() == Qt::ControlModifier && esCodigo_[i]) {
        campoBrw_ = i;
        examinar();
        return true;
    }
    // Handled here so that the answer is cleared as the cancelling button does; QDialog's own
    // Escape would reject without touching respuesta_.
    if (k->key() == Qt::Key_Escape) {
        respuesta_.clear();
        reject();
        return true;
    }
    if (esIntro(k)) {
        // Enter is never typed into a field: it accepts or moves on.
        if (!intro(i)) focusNextChild();
        return true;
    }
    if (k->key() == Qt::Key_Down && sinModificadores(k)) {
        focusNextChild();
        return true;
    }
    if (k->key() == Qt::Key_Up && sinModificadores(k)) {
        focusPreviousChild();
        return true;
    }
    return false;
}

// --- SelecUnCodigo -----------------------------------------------------------

SelecUnCodigo::SelecUnCodigo(ContextoDialogosCodigo c, QWidget* padre)
    : DialogoCodigo(std::move(c), QStringLiteral("SelecUnCodigo"), QStringLiteral("Seleccionar ..."), padre) {
    nuevoCampo(QStringLiteral("Código"), true);
    todo_->addWidget(new QLabel(QStringLiteral("Ultimos códigos utilizados:"), this));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LsUltim"));
    lista_->addItems(UltimosCodigosIni());
    // An empty list is disabled, which also makes Down in the code field fall through to the base
    // class's move to the next widget.
    lista_->setEnabled(lista_->count() > 0);
    lista_->installEventFilter(this);
    todo_->addWidget(lista_);
    botones(QStringLiteral("&Cancelar"));
    auto copiar = [this] {
        // Only the first nine characters of an entry are taken as the code; whatever follows them
        // is there to be read in the list.
        if (QListWidgetItem* it = lista_->currentItem()) campo(0)->setText(Recortar(it->text().left(9)));
    };
    connect(lista_, &QListWidget::itemClicked, this, copiar);
    // The first click of a double-click has already emitted itemClicked, so the field holds the
    // entry's code by the time aceptar() reads it.
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { aceptar(); });
    if (lista_->count() > 0) {
        // NoUpdate makes the first row current without selecting it. That is enough for copiar,
        // which reads currentItem(), so the dialog opens with the first listed code in the field.
        lista_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        copiar();
    }
}

bool SelecUnCodigo::intro(int) {
    aceptar();
    return true;
}

bool SelecUnCodigo::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == campo(0) && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Down && lista_->isEnabled()) {
            lista_->setFocus();
            return true;
        }
    }
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (esIntro(k)) {
            aceptar();
            return true;
        }
        // Escape in the list only goes back to the code field; a second one, pressed there, closes
        // the dialog.
        if (k->key() == Qt::Key_Escape) {
            campo(0)->setFocus();
            return true;
        }
    }
    return DialogoCodigo::eventFilter(objeto, evento);
}

// Reached from the button, from Enter and from a double-click. Without a taxpayer table there is
// nothing to check the code against, and the call does nothing.
void SelecUnCodigo::aceptar() {
    if (!ctx_.contribuyentes || !validar(ValidarCodigoDialogo(campo(0)->text(), *ctx_.contribuyentes), campo(0))) return;
    respuesta_ = Recortar(campo(0)->text());
    accept();
}

// --- SelecCodigo --------------------------------------------------------------

SelecCodigo::SelecCodigo(ContextoDialogosCodigo c, const QString& tag, QWidget* padre)
    : DialogoCodigo(std::move(c), QStringLiteral("SelecCodigo"), QStringLiteral("Seleccionar ..."), padre), tag_(tag) {
    nuevoCampo(QStringLiteral("Código"), true)->setText(UltimoCodigoIni());
    QLineEdit* trimestre = nuevoCampo(QStringLiteral("Trimestre"), false, 1);
    trimestre->setText(tag);
    // With "A" the quarter field and its caption, found at row 1 of the grid, are hidden, but the
    // field still holds "A" for aceptar() to read. With "4" it is shown and cannot be changed.
    if (tag == QLatin1String("A")) {
        trimestre->hide();
        if (auto* l = rejilla_->itemAtPosition(1, 0)) l->widget()->hide();
    } else if (tag == QLatin1String("4")) {
        trimestre->setEnabled(false);
    }
    botones(QStringLiteral("&Salir"));
}

// Enter in the code field moves on only when the quarter can be edited. With tag "2" it returns
// false and the focus goes to the quarter, where Enter accepts; with "A" or "4" it accepts from
// the code field at once.
bool SelecCodigo::intro(int i) {
    QLineEdit* t = campo(1);
    if (i == 1 || t->isHidden() || !t->isEnabled()) {
        aceptar();
        return true;
    }
    return false;
}

void SelecCodigo::aceptar() {
    if (!ctx_.contribuyentes || !validar(ValidarCodigoDialogo(campo(0)->text(), *ctx_.contribuyentes), campo(0))) return;
    // validar() gets a non-empty list here, so it returns false whenever it is called: the second
    // half of the condition is there to show the message and move the focus.
    if (!TrimestreValido(tag_, campo(1)->text()) &&
        !validar({QStringLiteral("- El valor del trimestre ha de ser  1,2,3 ó 4.")}, campo(1)))
        return;
    respuesta_ = RespuestaSelecCodigo(campo(1)->text(), campo(0)->text());
    // The code is remembered only after both checks have passed; the constructor offers it again
    // through UltimoCodigoIni.
    GrabarUltimoCodigoIni(campo(0)->text());
    accept();
}

// --- SelecSocio ---------------------------------------------------------------

SelecSocio::SelecSocio(ContextoDialogosCodigo c, QWidget* padre)
    : DialogoCodigo(std::move(c), QStringLiteral("SelecSocio"), QStringLiteral("Seleccionar ..."), padre) {
    nuevoCampo(QStringLiteral("Código"), true)->setText(UltimoCodigoIni());
    // The holder is a combo box put into grid row 1 by hand. It is not in campos_, so campo(1)
    // does not give it and the base event filter does not watch it.
    titular_ = new QComboBox(this);
    titular_->setObjectName(QStringLiteral("Cmp1"));
    // The labels of the holder list (even items of "label|stored|...").
    const QStringList partes = ListaValores(QStringLiteral("PERCEPTOR1")).split(u'|');
    // Steps over label and stored value in pairs: "a|1|b|2" adds a and b. A last piece without a
    // partner is left out, as are blank labels and ".".
    for (int i = 0; i + 1 < partes.size(); i += 2)
        if (!Recortar(partes[i]).isEmpty() && Recortar(partes[i]) != QLatin1String(".")) titular_->addItem(partes[i]);
    // findText gives -1 when the label is missing; the first entry is then chosen.
    titular_->setCurrentIndex(std::max(0, titular_->findText(QStringLiteral("Declarante"))));
    rejilla_->addWidget(new QLabel(QStringLiteral("Titular"), this), 1, 0);
    rejilla_->addWidget(titular_, 1, 1, Qt::AlignLeft);
    botones(QStringLiteral("&Salir"));
}

void SelecSocio::aceptar() {
    if (!ctx_.contribuyentes ||
        !validar(ValidarCodigoDialogo(campo(0)->text(), *ctx_.contribuyentes, true), campo(0)))
        return;
    respuesta_ = RespuestaSelecSocio(titular_->currentText(), campo(0)->text());
    GrabarUltimoCodigoIni(campo(0)->text());
    accept();
}

// --- EntradaLimites -----------------------------------------------------------

EntradaLimites::EntradaLimites(ContextoDialogosCodigo c, QWidget* padre) : QDialog(padre), ctx_(std::move(c)) {
    setObjectName(QStringLiteral("EntradaLimites"));
    setWindowTitle(QStringLiteral("Selección de Contribuyentes"));
    auto* todo = new QVBoxLayout(this);
    AjustarAnchoAlTitulo(*this);
    QFont fija(QStringLiteral("Monospace"));
    // The style hint makes Qt look for another fixed-pitch font when no family of that name is
    // installed, which keeps the columns of the lines aligned.
    fija.setStyleHint(QFont::TypeWriter);
    auto* cabeceras = new QLabel(QStringLiteral("   Apellidos y nombre                                                Código"
                                                "           Est.         Trib."),
                                 this);
    todo->addWidget(cabeceras);
    auto* fila = new QHBoxLayout;
    // Makes a captioned list and adds it to the row at once, so the place of each call decides the
    // order from left to right: available codes, move buttons, chosen codes.
    auto lista = [&](const char* nombre, const char* titulo) {
        auto* caja = new QVBoxLayout;
        caja->addWidget(new QLabel(QString::fromUtf8(titulo), this));
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setFont(fija);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumWidth(420);
        caja->addWidget(l);
        fila->addLayout(caja);
        return l;
    };
    disponibles_ = lista("LsLim", "LISTA DE CODIGOS");
    auto* medio = new QVBoxLayout;
    // The two double arrows are not mirror images: ">>" moves only the lines with status 1, while
    // "<<" takes back every chosen line.
    const std::pair<const char*, std::function<void()>> acciones[] = {
        {">>", [this] { moverPendientes(); }},
        {"->", [this] { mover(true, false); }},
        {"<-", [this] { mover(false, false); }},
        {"<<", [this] { mover(false, true); }},
    };
    medio->addStretch();
    for (const auto& [t, f] : acciones) {
        auto* b = boton(QString::fromLatin1(t), this);
        connect(b, &QPushButton::clicked, this, f);
        medio->addWidget(b);
    }
    medio->addStretch();
    fila->addLayout(medio);
    elegidas_ = lista("LsLimSel", "CODIGOS SELECCIONADOS");
    todo->addLayout(fila);
    sinTributacion_ = new QLabel(this);
    sinTributacion_->setObjectName(QStringLiteral("LbSinTributacion"));
    sinTributacion_->setWordWrap(true);
    sinTributacion_->hide();
    todo->addWidget(sinTributacion_);
    todo->addWidget(new QLabel(QStringLiteral("Est.: 0 - Sin listar   1 - Pendiente   2 - Listada      "
                                              "Trib.: I - Tributación individual   C - Tributación conjunta"),
                               this));
    auto* botonesFila = new QHBoxLayout;
    botonesFila->addStretch();
    auto* aceptarB = boton(QStringLiteral("&Aceptar"), this);
    auto* salirB = boton(QStringLiteral("&Salir"), this);
    connect(aceptarB, &QPushButton::clicked, this, &EntradaLimites::aceptar);
    connect(salirB, &QPushButton::clicked, this, [this] {
        respuesta_.clear();
        reject();
    });
    botonesFila->addWidget(aceptarB);
    botonesFila->addWidget(salirB);
    todo->addLayout(botonesFila);
    connect(disponibles_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // The list allows multiple selection and mover() takes whatever is selected, so the
        // selection is first cut down to the line that was double-clicked.
        disponibles_->clearSelection();
        it->setSelected(true);
        mover(true, false);
    });
    connect(elegidas_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        elegidas_->clearSelection();
        it->setSelected(true);
        mover(false, false);
    });
}

// Fills the list of available codes; false means there is nothing to choose from. An empty result
// is announced here, but a missing database or a failed load returns false without a message from
// this method. Lines are appended, so a second call would list them twice.
bool EntradaLimites::cargar() {
    QStringList lineas, sinTributacion;
    if (!ctx_.general || !CargarEntradaLimites(*ctx_.general, &lineas, &sinTributacion)) return false;
    // Codes without a chosen taxation are not offered; the user is told how
    // many, which and why.
    const QString aviso = AvisoSinTributacion(sinTributacion, QStringLiteral("la lista"));
    if (lineas.isEmpty()) {
        avisar(QStringLiteral("No existen Códigos para seleccionar.") +
                   (aviso.isEmpty() ? QString() : QStringLiteral("\n\n") + aviso),
               QStringLiteral("Información"));
        return false;
    }
    sinTributacion_->setText(aviso);
    sinTributacion_->setVisible(!aviso.isEmpty());
    disponibles_->addItems(lineas);
    disponibles_->setCurrentRow(0);
    return true;
}

// takeItem moves the later rows up by one, so i advances only past a line that stays. With
// statuses 1, 0, 1: row 0 is taken, the 0 becomes row 0 and is passed, then row 1 is taken.
// takeItem also hands over ownership of the item, which addItem gives to the other list.
void EntradaLimites::moverPendientes() {
    for (int i = 0; i < disponibles_->count();) {
        if (EstadoDeLinea(disponibles_->item(i)->text()) == u'1') elegidas_->addItem(disponibles_->takeItem(i));
        else ++i;
    }
}

// Moved lines are appended in the order of the list they leave, so a line sent back ends up last,
// not in its former place. The focus stays on the source list for further moves.
void EntradaLimites::mover(bool aElegidas, bool todas) {
    QListWidget* de = aElegidas ? disponibles_ : elegidas_;
    QListWidget* a = aElegidas ? elegidas_ : disponibles_;
    for (int i = 0; i < de->count();) {
        if (todas || de->item(i)->isSelected()) a->addItem(de->takeItem(i));
        else ++i;
    }
    de->setFocus();
}

void EntradaLimites::aceptar() {
    QStringList lineas;
    // Every line in the chosen list counts, selected or not, in the order shown.
    for (int i = 0; i < elegidas_->count(); ++i) lineas << elegidas_->item(i)->text();
    if (lineas.isEmpty()) {
        avisar(QStringLiteral("No se ha seleccionado ningún Código."), QStringLiteral("Información"));
        disponibles_->setFocus();
        return;
    }
    respuesta_ = RespuestaEntradaLimites(lineas);
    accept();
}

// --- LimitesCod and LimitesMat -------------------------------------------------

LimitesCod::LimitesCod(ContextoDialogosCodigo c, const QString& modo, QWidget* padre)
    : DialogoCodigo(std::move(c), QStringLiteral("LimitesCod"), QStringLiteral("Seleccionar Contribuyentes ..."), padre),
      modo_(modo) {
    QLineEdit* desde = nuevoCampo(QStringLiteral("Desde"), true);
    QLineEdit* hasta = nuevoCampo(QStringLiteral("Hasta"), true);
    auto* etiqueta = new QLabel(QStringLiteral("Clasificado por :"), this);
    todo_->addWidget(etiqueta);
    auto* grupo = new QButtonGroup(this);
    const char* const textos[] = {"N.I.F.", "Apellidos y nombre", "Código"};
    for (int i = 0; i < 3; ++i) {
        opciones_[i] = new QRadioButton(QString::fromUtf8(textos[i]), this);
        opciones_[i]->setObjectName(QStringLiteral("Op%1").arg(i));
        grupo->addButton(opciones_[i], i);
        todo_->addWidget(opciones_[i]);
        opciones_[i]->setVisible(modo != QLatin1String("T"));
    }
    // Checked in every mode: with "T" the choice is hidden, and aceptar() still finds option 2.
    opciones_[2]->setChecked(true);
    etiqueta->setVisible(modo != QLatin1String("T"));
    if (modo != QLatin1String("T")) {
        desde->clear();
        // With the upper limit preset, hastaComoDesde() has no effect unless the user empties the
        // field; with "T" both fields start blank and it fills the second from the first.
        hasta->setText(QString::fromLatin1(kLimiteSuperior));
    }
    botones(QStringLiteral("&Salir"));
}

bool LimitesCod::intro(int i) {
    if (i == 0) {
        hastaComoDesde();
        return false;
    }
    aceptar();
    return true;
}

// Leaving "Desde" does what Enter there does.
void LimitesCod::salir(int i) {
    // FocusOut also comes when the window loses activation, not just on a move to another field,
    // so whatever is done here must bear repeating.
    if (i == 0) hastaComoDesde();
}

void LimitesCod::aceptar() {
    if (!validar(ValidarLimites(campo(0)->text(), campo(1)->text()), campo(0))) return;
    int opcion = 2;
    for (int i = 0; i < 3; ++i)
        if (opciones_[i]->isChecked()) opcion = i;
    respuesta_ = RespuestaLimitesCod(campo(0)->text(), campo(1)->text(), opcion, modo_ == QLatin1String("T"));
    accept();
}

LimitesMat::LimitesMat(ContextoDialogosCodigo c, QWidget* padre)
    : DialogoCodigo(std::move(c), QStringLiteral("LimitesMat"), QStringLiteral("Seleccionar Contribuyentes ..."), padre) {
    nuevoCampo(QStringLiteral("Desde"), true);
    nuevoCampo(QStringLiteral("Hasta"), true)->setText(QString::fromLatin1(kLimiteSuperior));
    nuevoCampo(QStringLiteral("Año de nacimiento inicio búsqueda"), false, 4)->setText(QStringLiteral("2014"));
    botones(QStringLiteral("&Salir"));
}

// Enter fills the upper limit from the first field, just moves on from the second and accepts from
// the third, the year.
bool LimitesMat::intro(int i) {
    if (i == 0) {
        hastaComoDesde();
        return false;
    }
    if (i == 2) {
        aceptar();
        return true;
    }
    return false;
}

void LimitesMat::salir(int i) {
    if (i == 0) hastaComoDesde();
}

void LimitesMat::aceptar() {
    // The limits are checked before the year, so the user gets one message at a time, with the
    // focus in the field it concerns.
    if (!validar(ValidarLimites(campo(0)->text(), campo(1)->text()), campo(0))) return;
    if (!validar(ValidarAnioNacimiento(campo(2)->text()), campo(2))) return;
    respuesta_ = RespuestaLimitesMat(campo(0)->text(), campo(1)->text(), campo(2)->text());
    accept();
}

}  // namespace vex

// The meta-object code of DialogosCodigo.h, compiled with this source instead of apart.
#include "moc_DialogosCodigo.cpp"
