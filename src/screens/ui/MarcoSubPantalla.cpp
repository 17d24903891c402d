#include "screens/ui/MarcoSubPantalla.h"

#include "datamodel/Disposicion.h"
#include "platform/Escritorio.h"
#include "records/Teclado.h"
#include "records/ui/CamposVentana.h"
#include "records/ui/VentanaCalculadora.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vex {

namespace {

// Captions longer than this wrap onto a second line.
constexpr int kAnchoEtiqueta = 260;

QPushButton* boton(const QString& texto, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    // Enter belongs to the fields (it moves on), never to a button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

}  // namespace

MarcoSubPantalla::MarcoSubPantalla(ModeloPantalla& modelo, const DefinicionSubPantalla& definicion, QWidget* padre)
    : QDialog(padre), modelo_(modelo), definicion_(definicion) {
    setObjectName(definicion.nombre);
    setWindowTitle(definicion.titulo);
    auto* principal = new QVBoxLayout(this);
    cuerpo_ = new QVBoxLayout;
    cuerpo_->setSpacing(8);
    principal->addLayout(cuerpo_);

    for (const GrupoDispuesto& g : definicion.disposicion.grupos) {
        auto* caja = new QGroupBox(g.titulo, this);
        auto* rejilla = new QGridLayout(caja);
        rejilla->setHorizontalSpacing(8);
        rejilla->setVerticalSpacing(4);
        if (g.esTabla()) {
            // A caption per column, a line per row; a field is named by its definition.
            for (int c = 0; c < g.cabeceras.size(); ++c) {
                auto* cab = new QLabel(g.cabeceras.at(c), caja);
                cab->setAlignment(Qt::AlignCenter);
                rejilla->addWidget(cab, 0, c + 1);
            }
            int fila = 1;
            for (const FilaTablaDispuesta& f : g.filas) {
                auto* l = new QLabel(f.titulo, caja);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                rejilla->addWidget(l, fila, 0);
                for (size_t c = 0; c < f.celdas.size(); ++c) {
                    const int i = f.celdas[c];
                    if (i < 0 || !modelo_.existe(i)) continue;
                    rejilla->addWidget(crearCampo(i, caja), fila, static_cast<int>(c) + 1);
                    if (const CampoSubPantalla* cs = definicion.campo(i)) titulos_[i] = cs->titulo;
                    grupos_[i] = caja;
                }
                ++fila;
            }
            rejilla->setColumnStretch(static_cast<int>(g.cabeceras.size()) + 1, 1);
            cuerpo_->addWidget(caja);
            continue;
        }
        const int columnas = std::max(1, g.columnas);
        int k = 0;
        for (const CampoDispuesto& cd : g.campos) {
            if (!modelo_.existe(cd.indice)) continue;
            auto* l = new QLabel(cd.titulo, caja);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (l->fontMetrics().horizontalAdvance(cd.titulo) > kAnchoEtiqueta) {
                l->setWordWrap(true);
                l->setFixedWidth(kAnchoEtiqueta);
            }
            QWidget* celda = crearCampo(cd.indice, caja);
            l->setBuddy(campos_[cd.indice]);
            rejilla->addWidget(l, k / columnas, (k % columnas) * 2);
            rejilla->addWidget(celda, k / columnas, (k % columnas) * 2 + 1);
            etiquetas_[cd.indice] = l;
            titulos_[cd.indice] = cd.titulo;
            grupos_[cd.indice] = caja;
            ++k;
        }
        rejilla->setColumnStretch(columnas * 2, 1);
        cuerpo_->addWidget(caja);
    }
    // The values the window keeps without showing them (the detail of
    // another window over it) exist without a place.
    for (int i : modelo_.indices())
        if (!campos_.count(i)) crearCampo(i, this)->hide();
    for (const ImagenSubPantalla& im : definicion.imagenes) {
        auto* b = new QToolButton(this);
        b->setObjectName(im.nombre);
        b->setText(im.texto);
        b->setToolTip(im.ayuda);
        b->setFocusPolicy(Qt::NoFocus);
        if (im.pulsar) connect(b, &QToolButton::clicked, this, im.pulsar);
        agregarJunto(im.junto, b);
        imagenes_.emplace_back(&im, b);
    }

    if (definicion.variantes.ayuda) {
        ayuda_ = new QLabel(this);
        ayuda_->setObjectName(QStringLiteral("LbAyuda"));
        ayuda_->setWordWrap(true);
        ayuda_->setMinimumHeight(ayuda_->fontMetrics().height() * 2);
        principal->addWidget(ayuda_);
    }

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    if (definicion.cotizaciones) {
        cotizaciones_ = boton(QStringLiteral("Cotizaciones ..."), this);
        cotizaciones_->setObjectName(QStringLiteral("CmOp2"));
        connect(cotizaciones_, &QPushButton::clicked, this, &MarcoSubPantalla::cotizacionesPedidas);
        botones->addWidget(cotizaciones_);
    }
    aceptar_ = boton(QStringLiteral("&Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("CmOp1"));
    cancelar_ = boton(QStringLiteral("&Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("CmOp0"));
    connect(aceptar_, &QPushButton::clicked, this, [this] {
        if (aceptar()) accept();
    });
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
    botones->addWidget(aceptar_);
    botones->addWidget(cancelar_);
    principal->addLayout(botones);
    for (QPushButton* b : {cotizaciones_, aceptar_, cancelar_})
        if (b) agregarControl(b);

    // The one drop-down of the window, moved under whichever list field has the focus.
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LsCmp"));
    lista_->hide();
    lista_->installEventFilter(this);
    connect(lista_, &QListWidget::currentRowChanged, this, [this](int f) {
        if (!poblandoLista_) modelo_.seleccionarEnLista(f);
    });
    connect(lista_, &QListWidget::itemDoubleClicked, this, [this] { elegirDeLista(true); });
    ElegirConUnClic(lista_, [this] { elegirDeLista(true); });
    CerrarListaAlPulsarFuera(
        lista_, [this]() -> QWidget* { return campo(modelo_.listaCampo()); }, [this] { modelo_.ocultarLista(); });

    modelo_.agregarObservador(this);
    for (const auto& [i, e] : campos_) {
        textoCambiado(i);
        estadoCambiado(i);
    }
}

MarcoSubPantalla::~MarcoSubPantalla() { modelo_.quitarObservador(this); }

QWidget* MarcoSubPantalla::crearCampo(int indice, QWidget* padre) {
    const CampoPantalla* c = modelo_.campo(indice);
    // The field in a cell of its own, so that what stands beside it goes with it.
    auto* celda = new QWidget(padre);
    auto* fila = new QHBoxLayout(celda);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(4);
    auto* edit = new QLineEdit(celda);
    edit->setObjectName(QStringLiteral("Cmp%1").arg(indice));
    if (EsCampoNumerico(c->tag)) edit->setAlignment(Qt::AlignRight);
    int ancho = edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * AnchoCaracteres(c->tag.left(5), c->tag.mid(5)) + 14;
    if (modelo_.tieneLista(indice)) {
        ancho += AnchoFlechaLista(edit);
        PonerFlechaLista(edit, [this, indice, edit] { AlternarLista(modelo_, indice, edit); });
    }
    edit->setReadOnly(SaltarCampoCalculado(modelo_.nombre(), indice));
    edit->setFixedWidth(ancho);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this, indice](const QString& t) { modelo_.cambiarTexto(indice, t); });
    fila->addWidget(edit);
    fila->addStretch();
    campos_[indice] = edit;
    celdas_[indice] = celda;
    return celda;
}

void MarcoSubPantalla::agregarControl(QWidget* w) { w->installEventFilter(this); }

void MarcoSubPantalla::agregarJunto(int indice, QWidget* w) {
    auto it = celdas_.find(indice);
    if (it == celdas_.end()) return;
    auto* fila = static_cast<QHBoxLayout*>(it->second->layout());
    w->setParent(it->second);
    fila->insertWidget(fila->count() - 1, w);
}

QToolButton* MarcoSubPantalla::imagen(const QString& nombre) const {
    for (const auto& [im, b] : imagenes_)
        if (im->nombre == nombre) return b;
    return nullptr;
}

QLineEdit* MarcoSubPantalla::campo(int indice) const {
    auto it = campos_.find(indice);
    return it == campos_.end() ? nullptr : it->second;
}

QString MarcoSubPantalla::tituloCampo(int indice) const {
    auto it = titulos_.find(indice);
    return it == titulos_.end() ? QString() : it->second;
}

QGroupBox* MarcoSubPantalla::grupoCampo(int indice) const {
    auto it = grupos_.find(indice);
    return it == grupos_.end() ? nullptr : it->second;
}

int MarcoSubPantalla::indiceDe(QObject* objeto) const {
    for (const auto& [i, e] : campos_)
        if (e == objeto) return i;
    return -1;
}

void MarcoSubPantalla::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (activada_) return;
    activada_ = true;
    activar();
    adjustSize();
    // The focus starts in the window's first field, unless activar put it elsewhere.
    if (focusWidget() && !qobject_cast<QPushButton*>(focusWidget())) return;
    if (QLineEdit* e = campo(campoInicial()); e && e->isEnabled()) {
        e->setFocus();
        return;
    }
    for (const GrupoDispuesto& g : definicion_.disposicion.grupos)
        for (int i : g.indices())
            if (QLineEdit* e = campo(i); e && e->isEnabled()) {
                e->setFocus();
                return;
            }
}

bool MarcoSubPantalla::eventFilter(QObject* objeto, QEvent* evento) {
    const int indice = indiceDe(objeto);
    if (indice >= 0) {
        QLineEdit* edit = campos_.at(indice);
        if (PegarEnCampo(modelo_, indice, edit, evento, enEdicion_)) return true;
        switch (evento->type()) {
        case QEvent::FocusIn: {
            const int otro = desviarFoco(indice);
            if (QLineEdit* e = campo(otro); e && e->isEnabled() && e->isVisible()) {
                QMetaObject::invokeMethod(this, [e] { e->setFocus(); }, Qt::QueuedConnection);
                break;
            }
            if (!modelo_.entrarCampo(indice)) {
                // A computed field: the keys' focus passes over it, a click's stays.
                const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
                if (PasarCampoCalculado(razon))
                    QMetaObject::invokeMethod(
                        this, [this, razon] { focusNextPrevChild(razon != Qt::BacktabFocusReason); },
                        Qt::QueuedConnection);
                break;
            }
            EntrarCampo(edit, modelo_.campo(indice)->tag, static_cast<QFocusEvent*>(evento)->reason(), enEdicion_);
            if (ayuda_) ayuda_->setText(modelo_.textoAyuda());
            break;
        }
        case QEvent::FocusOut:
            enEdicion_ = nullptr;
            if (modelo_.campoConFoco() == indice) {
                DejarCampo(modelo_, indice, edit, static_cast<QFocusEvent*>(evento)->reason());
                salir(indice);
            }
            break;
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(evento)->text().isEmpty()) enEdicion_ = edit;
            return teclaEnCampo(indice, edit, static_cast<QKeyEvent*>(evento));
        case QEvent::MouseButtonPress:
            // A click on a list field opens its list, or closes it open.
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton && AlternarLista(modelo_, indice, edit))
                return true;
            if (ClicSeleccionaCampo(edit, modelo_.campo(indice)->tag, static_cast<QMouseEvent*>(evento), enEdicion_))
                return true;
            break;
        default:
            break;
        }
        return false;
    }
    if (objeto == lista_) {
        if (evento->type() == QEvent::KeyPress) return teclaEnLista(static_cast<QKeyEvent*>(evento));
        return QDialog::eventFilter(objeto, evento);
    }
    // Any other control: a box or a button.
    if (evento->type() == QEvent::FocusIn) {
        modelo_.ocultarLista();
    } else if (evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        if (e->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (esIntro(e) && sinModificadores(e) && !qobject_cast<QPushButton*>(objeto)) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

bool MarcoSubPantalla::teclaEnCampo(int indice, QLineEdit* edit, QKeyEvent* e) {
    const VariantesSubPantalla& v = definicion_.variantes;
    const CampoPantalla* c = modelo_.campo(indice);
    const QChar letra = c->tag.isEmpty() ? QChar() : c->tag.at(0);
    if (TeclaAbreLista(e->key(), e->modifiers(), v.bajaAbreLista) && modelo_.tieneLista(indice)) {
        if (modelo_.listaCampo() != indice) modelo_.abrirLista(indice);
        if (lista_->isVisible()) lista_->setFocus();
        return true;
    }
    switch (e->key()) {
    case Qt::Key_F4:
        if (v.calculadora && !edit->isReadOnly() && (letra == u'n' || letra == u'N' || letra == u'D' || letra == u'S') &&
            (v.calculadoraSolo.empty() ||
             std::find(v.calculadoraSolo.begin(), v.calculadoraSolo.end(), indice) != v.calculadoraSolo.end()))
            VentanaCalculadora::abrirSobreCampo(edit, letra == u'D' || letra == u'S', this);
        return true;
    case Qt::Key_Escape:
        // An open list closes first: cancelling takes a second Esc.
        if (lista_->isVisible() && modelo_.listaCampo() == indice) modelo_.ocultarLista();
        else reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter never reaches the text.
        if (sinModificadores(e) && confirmar(indice)) focusNextChild();
        return true;
    case Qt::Key_Down:
        if (!sinModificadores(e)) return false;
        if (v.bajaEsIntro && !confirmar(indice)) return true;
        if (v.bajaNavega || v.bajaEsIntro) focusNextChild();
        return true;
    case Qt::Key_Up:
        if (!sinModificadores(e)) return false;
        focusPreviousChild();
        return true;
    case Qt::Key_F1:
        AbrirAyuda();
        return true;
    default:
        break;
    }

    // Typed characters go through the field's typing filter.
    return TeclearCaracter(modelo_, indice, edit, e);
}

bool MarcoSubPantalla::confirmar(int indice) {
    return modelo_.reaccionar(indice, [this, indice] { intro(indice); });
}

bool MarcoSubPantalla::teclaEnLista(QKeyEvent* e) {
    if (esIntro(e)) {
        elegirDeLista(!definicion_.variantes.introListaSimple);
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        // Back to the field, the list closed.
        if (QLineEdit* edit = campo(modelo_.listaCampo())) edit->setFocus();
        modelo_.ocultarLista();
        return true;
    }
    return false;
}

void MarcoSubPantalla::elegirDeLista(bool seguir) {
    const int indice = modelo_.listaCampo();
    if (indice < 0) return;
    modelo_.seleccionarEnLista(lista_->currentRow());
    AccionEnRango({&modelo_}, [this] { modelo_.listaSeleccionar(); });  // the value into the field, which gets the focus back
    if (QLineEdit* edit = campo(indice)) {
        edit->setFocus();
        if (seguir) focusNextChild();
    }
}

void MarcoSubPantalla::textoCambiado(int indice) {
    for (const auto& [im, b] : imagenes_)
        if (im->visible) b->setVisible(im->visible(modelo_));
    QLineEdit* edit = campo(indice);
    const QString t = modelo_.texto(indice);
    if (!edit || edit->text() == t) return;
    edit->setText(t);
    // A text longer than its field shows its beginning, and whole in its tooltip.
    if (!edit->hasFocus()) edit->setCursorPosition(0);
    TextoEnAyuda(edit);
}

void MarcoSubPantalla::estadoCambiado(int indice) {
    QLineEdit* edit = campo(indice);
    const CampoPantalla* c = modelo_.campo(indice);
    if (!edit || !c) return;
    edit->setEnabled(c->habilitado);
    edit->setVisible(c->visible);
    // A value the rules refused keeps its colour while the window is open.
    if (c->error) edit->setStyleSheet(QStringLiteral("QLineEdit { background-color: #f0b0b0; }"));
    if (QLabel* l = etiquetas_.count(indice) ? etiquetas_.at(indice) : nullptr) {
        l->setEnabled(c->habilitado);
        l->setVisible(c->visible);
    }
}

void MarcoSubPantalla::listaCambiada() {
    const int indice = modelo_.listaCampo();
    if (indice < 0 || !campo(indice)) {
        ocultarLista();
        return;
    }
    poblandoLista_ = true;
    PonerElementosLista(lista_, modelo_);
    poblandoLista_ = false;
    situarLista();
}

void MarcoSubPantalla::ocultarLista() { OcultarLista(lista_, campo(lista_->property("campo").toInt())); }

void MarcoSubPantalla::situarLista() {
    const int indice = modelo_.listaCampo();
    QLineEdit* edit = campo(indice);
    if (!edit || !edit->isVisible()) {
        ocultarLista();
        return;
    }
    lista_->setGeometry(GeometriaLista(modelo_, indice, edit, lista_, this));
    lista_->raise();
    lista_->show();
}

void MarcoSubPantalla::focoPedido(int indice) {
    QLineEdit* edit = campo(indice);
    if (edit && edit->isEnabled() && !edit->isHidden()) edit->setFocus();
}

}  // namespace vex

// The meta-object code of MarcoSubPantalla.h, compiled with this source instead of apart.
#include "moc_MarcoSubPantalla.cpp"
