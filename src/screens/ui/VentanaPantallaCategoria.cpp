#include "screens/ui/VentanaPantallaCategoria.h"

#include "records/ui/CamposVentana.h"
#include "records/ui/VentanaSeleccion.h"
#include "screens/ui/VentanaSubPantalla.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QToolButton>

namespace vex {

VentanaPantallaCategoria::VentanaPantallaCategoria(SesionCategoria& sesion, QWidget* padre)
    : VentanaEntrada(sesion.modelo(), sesion.ciclo(), etiquetasDe(*sesion.pantalla()), false, padre),
      sesion_(sesion) {
    for (int i : sesion_.modelo().indices())
        if (QLineEdit* e = campo(i)) indices_[e] = i;
    for (const ImagenPantalla& im : sesion_.imagenes()) {
        auto* b = new QToolButton(this);
        b->setObjectName(im.nombre);
        b->setText(im.texto);
        b->setToolTip(im.ayuda);
        b->setFocusPolicy(Qt::NoFocus);
        const QString nombre = im.nombre;
        connect(b, &QToolButton::clicked, this, [this, nombre] {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const PeticionPantalla p = sesion_.pulsarImagen(nombre);
            QApplication::restoreOverrideCursor();
            atender(p);
        });
        imagenes_[im.nombre] = b;
        if (im.sigueAlFoco) {
            // Room beside each of its fields; it moves into the focused one's cell.
            for (int i : im.junto) reservarJunto(i, b->sizeHint().width() + 2);
            b->hide();
        } else if (QWidget* celda = celdaCampo(im.junto.empty() ? -1 : im.junto.front())) {
            QSizePolicy sp = b->sizePolicy();
            sp.setRetainSizeWhenHidden(true);
            b->setSizePolicy(sp);
            auto* fila = static_cast<QHBoxLayout*>(celda->layout());
            // After the field and the images already beside it.
            fila->insertWidget(fila->count() - 1, b);
            if (!im.marca.isEmpty()) {
                auto* nota = new QLabel(celda);
                nota->setObjectName(im.marca);
                fila->insertWidget(fila->count() - 1, nota);
                notas_[im.nombre] = nota;
            }
        }
    }
    crearCasillas();
    crearRotulos();
    sesion_.ponerAvisoImagenes([this] {
        situarCampos();
        situarImagenes();
    });
    situarCampos();
    situarImagenes();
}

VentanaPantallaCategoria::~VentanaPantallaCategoria() { sesion_.ponerAvisoImagenes({}); }

QToolButton* VentanaPantallaCategoria::imagen(const QString& nombre) const {
    auto it = imagenes_.find(nombre);
    return it == imagenes_.end() ? nullptr : it->second;
}

QLabel* VentanaPantallaCategoria::nota(const QString& imagen) const {
    auto it = notas_.find(imagen);
    return it == notas_.end() ? nullptr : it->second;
}

QCheckBox* VentanaPantallaCategoria::casilla(int indice) const {
    return indice >= 0 && indice < static_cast<int>(casillas_.size()) ? casillas_[static_cast<size_t>(indice)] : nullptr;
}

QLabel* VentanaPantallaCategoria::rotulo(int n) const {
    return n >= 0 && n < static_cast<int>(rotulos_.size()) ? rotulos_[static_cast<size_t>(n)] : nullptr;
}

void VentanaPantallaCategoria::crearRotulos() {
    if (sesion_.rotulos().empty()) return;
    auto* caja = new QFrame(this);
    caja->setObjectName(QStringLiteral("Rotulos"));
    auto* filas = new QVBoxLayout(caja);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(2);
    for (const RotuloPantalla& r : sesion_.rotulos()) {
        auto* l = new QLabel(r.texto, caja);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        if (r.destacado) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setFrameShape(QFrame::StyledPanel);
            l->setMargin(2);
        }
        filas->addWidget(l);
        rotulos_.push_back(l);
    }
    agregarSobreCampos(caja);
}

void VentanaPantallaCategoria::situarCampos() {
    for (const LugarCampo& l : sesion_.lugares()) {
        if (!l.grupo.isEmpty()) moverCampo(l.indice, l.grupo);
        if (!l.titulo.isEmpty()) ponerTituloCampo(l.indice, l.titulo);
    }
}

int VentanaPantallaCategoria::indiceCampo(QObject* objeto) const {
    auto it = indices_.find(objeto);
    return it == indices_.end() ? -1 : it->second;
}

// The screen's check boxes in a group of their own, two columns of them.
void VentanaPantallaCategoria::crearCasillas() {
    const std::vector<CasillaPantalla>& casillas = sesion_.casillas();
    if (casillas.empty()) return;
    auto* caja = new QGroupBox(sesion_.tituloCasillas(), this);
    caja->setObjectName(QStringLiteral("Casillas"));
    auto* rejilla = new QGridLayout(caja);
    rejilla->setVerticalSpacing(2);
    const int porColumna = static_cast<int>(casillas.size() + 1) / 2;
    for (size_t k = 0; k < casillas.size(); ++k) {
        auto* c = new QCheckBox(casillas[k].titulo, caja);
        c->setObjectName(QStringLiteral("ChComple%1").arg(k));
        c->installEventFilter(this);
        const int indice = static_cast<int>(k);
        connect(c, &QCheckBox::toggled, this, [this, indice](bool si) { sesion_.marcarCasilla(indice, si); });
        rejilla->addWidget(c, indice % porColumna, indice / porColumna);
        casillas_.push_back(c);
    }
    agregarGrupo(caja);
}

void VentanaPantallaCategoria::situarImagenes() {
    for (const ImagenPantalla& im : sesion_.imagenes()) {
        QToolButton* b = imagen(im.nombre);
        if (!b) continue;
        if (QLabel* l = nota(im.nombre)) {
            l->setText(im.nota);
            l->setVisible(!im.nota.isEmpty());
        }
        if (!im.sigueAlFoco) {
            b->setVisible(im.campo >= 0);
            continue;
        }
        QLineEdit* edit = campo(im.campo);
        if (!edit) {
            b->hide();
            continue;
        }
        // Into the field's own cell, so that it scrolls with the field.
        b->setParent(celdaCampo(im.campo));
        b->setGeometry(edit->geometry().right() + 3, edit->y(), b->sizeHint().width(), edit->height());
        b->raise();
        b->show();
    }
    const std::vector<CasillaPantalla>& casillas = sesion_.casillas();
    for (size_t k = 0; k < casillas.size() && k < casillas_.size(); ++k) {
        const QSignalBlocker sin(casillas_[k]);
        casillas_[k]->setChecked(casillas[k].marcada);
    }
    // A total that only opens its sub-screen takes no typing, nor does a computed field.
    const std::vector<int> bloqueados = sesion_.camposBloqueados();
    for (const auto& [objeto, i] : indices_)
        if (QLineEdit* e = campo(i))
            e->setReadOnly(std::find(bloqueados.begin(), bloqueados.end(), i) != bloqueados.end() ||
                           SaltarCampoCalculado(sesion_.modelo().nombre(), i));
}

void VentanaPantallaCategoria::atender(const PeticionPantalla& p) {
    switch (p.tipo) {
    case PeticionPantalla::Tipo::Nada: break;
    case PeticionPantalla::Tipo::SubPantalla:
        AbrirSubPantalla(p, sesion_.modelo(), {sesion_.aplicacion(), sesion_.contribuyente(), buscador_}, campo(p.marcado),
                         this);
        if (QLineEdit* e = campo(p.foco); e && e->isEnabled() && !e->isHidden()) e->setFocus();
        break;
    case PeticionPantalla::Tipo::Lista:
        if (const auto e = AbrirListaSeleccion(p.lista, p.tag, p.textoPaso, this)) sesion_.escribirEleccion(p, *e);
        break;
    case PeticionPantalla::Tipo::Busqueda:
        if (buscador_) sesion_.escribirBusqueda(p, buscador_(p.busqueda));
        break;
    }
}

void VentanaPantallaCategoria::ponerBuscador(Buscador buscador) {
    buscador_ = buscador;
    sesion_.ponerBuscador(std::move(buscador));
}

bool VentanaPantallaCategoria::eventFilter(QObject* objeto, QEvent* evento) {
    if (auto* c = qobject_cast<QCheckBox*>(objeto)) {
        if (evento->type() == QEvent::FocusIn) sesion_.modelo().ocultarLista();
        if (evento->type() == QEvent::KeyPress) return teclaEnCasilla(c, static_cast<QKeyEvent*>(evento));
        return VentanaEntrada::eventFilter(objeto, evento);
    }
    const int indice = indiceCampo(objeto);
    if (indice >= 0 && evento->type() == QEvent::FocusIn && !sesion_.admiteFoco(indice)) {
        // The field refuses the focus, nothing else of the focus runs: the
        // keys' focus passes on; a click's is taken from it, so that what
        // is typed next reaches no other field.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        auto* w = static_cast<QWidget*>(objeto);
        if (PasarCampoCalculado(razon))
            QMetaObject::invokeMethod(this, [this, razon] { focusNextPrevChild(razon != Qt::BacktabFocusReason); },
                                      Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(w, [w] { w->clearFocus(); }, Qt::QueuedConnection);
        return true;
    }
    if (indice >= 0 && evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        const RespuestaTecla r = sesion_.tecla(indice, {e->key(), e->modifiers(), e->text()});
        atender(r.peticion);
        if (r.consumida) return true;
    }
    const bool enfocado = indice >= 0 && evento->type() == QEvent::FocusIn;
    const bool saliendo = indice >= 0 && evento->type() == QEvent::FocusOut;
    const bool hecho = VentanaEntrada::eventFilter(objeto, evento);
    if (enfocado) {
        sesion_.focoCampo(indice);
        // A field whose list labels start with their code takes the code alone.
        const int seleccion = sesion_.seleccionAlEntrar(indice);
        if (QLineEdit* e = campo(indice); e && seleccion >= 0) e->setSelection(0, seleccion);
    }
    if (saliendo) sesion_.salirCampo(indice);
    return hecho;
}

// Enter and Down move on from a check box, Up moves back, Esc leaves the
// screen as from a field; Space ticks it.
bool VentanaPantallaCategoria::teclaEnCasilla(QCheckBox*, QKeyEvent* e) {
    if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        focusNextChild();
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

}  // namespace vex

// The meta-object code of VentanaPantallaCategoria.h, compiled with this source instead of apart.
#include "moc_VentanaPantallaCategoria.cpp"
