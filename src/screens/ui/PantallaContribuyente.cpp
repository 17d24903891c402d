#include "screens/ui/PantallaContribuyente.h"

#include "records/ui/MenuIconos.h"
#include "records/ui/VentanaCalculadora.h"
#include "datamodel/Catalogo.h"
#include "platform/ServicioMensajes.h"
#include "records/Marco.h"
#include "records/Teclado.h"
#include "records/ListasSeleccion.h"
#include "records/ui/CamposVentana.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMap>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vex {

namespace {

// The lookup fields, beside which the lookup image appears.
const int kConImagen[] = {38, 6, 26, 13, 16, 29, 46};

// The names of the communities list of the program folder by code ("09" ->
// "CATALUÑA"); none when the list is not installed (and no message about it
// at every opening of the screen).
QMap<QString, QString> nombresComunidades() {
    QMap<QString, QString> r;
    const QString carpeta = CarpetaListas();
    if (!QFileInfo::exists(carpeta + QStringLiteral("AUTONOMIAS.TAB"))) return r;
    for (const QString& e : CargarListaSeleccion(TipoListaSeleccion::Autonomia, carpeta).entradas)
        r[e.left(2).trimmed()] = e.mid(2).trimmed();
    return r;
}

}  // namespace

PantallaContribuyente::PantallaContribuyente(SesionContribuyente& sesion, QWidget* padre)
    : VentanaEntrada(sesion.modelo(), sesion.ciclo(),
                     pantallaCatalogo(QStringLiteral("EntradaDatos"))
                         ? etiquetasDe(*pantallaCatalogo(QStringLiteral("EntradaDatos")))
                         : std::vector<Etiqueta>{},
                     true, padre),
      sesion_(sesion) {
    // The frame's buttons run this screen's own operations and moves.
    for (int o = 0; o < 9; ++o) {
        QPushButton* b = botonOperacion(o);
        disconnect(b, nullptr, this, nullptr);
        connect(b, &QPushButton::clicked, this, [this, o] { operacionContribuyente(o); });
        botones_[static_cast<size_t>(o)] = b;
    }
    for (int m = 0; m < 5; ++m) {
        QPushButton* b = botonMovimiento(m);
        disconnect(b, nullptr, this, nullptr);
        connect(b, &QPushButton::clicked, this, [this, m] { moverContribuyente(m); });
    }

    auto* fila = new QHBoxLayout;
    lbCodigo_ = new QLabel(this);
    lbCodigo_->setObjectName(QStringLiteral("LbCodigo"));
    QFont negrita = lbCodigo_->font();
    negrita.setBold(true);
    lbCodigo_->setFont(negrita);
    lbCodigo_->setMinimumWidth(lbCodigo_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMM")));
    fila->addWidget(new QLabel(QStringLiteral("Código:"), this));
    fila->addWidget(lbCodigo_);
    fila->addSpacing(12);
    for (int n = 1; n <= 5; ++n) {
        // Box 2 is this application; the others stand for the suite's other programs.
        auto* c = new QCheckBox(n == 2 ? QStringLiteral("VEX") : QStringLiteral("Apl%1").arg(n), this);
        c->setObjectName(QStringLiteral("ChInterviene%1").arg(n));
        c->installEventFilter(this);
        connect(c, &QCheckBox::clicked, this, [this, n](bool si) { sesion_.marcarCasilla(n, si); });
        casillas_[static_cast<size_t>(n - 1)] = c;
        fila->addWidget(c);
    }
    fila->addStretch();
    const auto imagen = [this, fila](const char* nombre, const char* texto, auto&& accion) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setText(QString::fromUtf8(texto));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, accion);
        fila->addWidget(b);
        return b;
    };
    imImprimir_ = imagen("ImImprimir", "Imprimir", [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool imprimir = sesion_.prepararImpresion();
        QApplication::restoreOverrideCursor();
        if (!imprimir) return;
        emit imprimirPedido(sesion_.modelo().texto(0).trimmed());
        sesion_.releerTrasCalculo();
    });
    imSel_ = imagen("ImSel", "Familia numerosa", [this] {
        if (sesion_.puedeAbrirFamiliaNumerosa()) emit familiaNumerosaPedida();
    });
    imSel2_ = imagen("ImSel2", "Discapacidad", [this] { emit discapacidadPedida(); });
    // Im(0): the code dialog, as Ctrl+U.
    imagen("Im0", "Códigos", [this] {
        sesion_.buscarUnCodigo();
        refrescar();
    });
    if (auto* principal = qobject_cast<QVBoxLayout*>(layout())) principal->insertLayout(1, fila);

    connect(this, &VentanaEntrada::calculadoraPedida, this, [this](int indice, bool negativos) {
        VentanaCalculadora::abrirSobreCampo(campo(indice), negativos, this);
    });
    connect(this, &VentanaEntrada::menuVistaPedido, this, [this] {
        if (!menu_) return;
        menu_->preparar(QStringLiteral("EntradaDatos"), sesion_.modelo().texto(0));
        menu_->mostrar(this);
    });
    imBrw_ = new QToolButton(this);
    imBrw_->setObjectName(QStringLiteral("ImBrw"));
    imBrw_->setText(QStringLiteral("..."));
    imBrw_->setToolTip(QStringLiteral(" Ctrl+L  Lista de Ayuda "));
    imBrw_->setFocusPolicy(Qt::NoFocus);
    imBrw_->hide();
    connect(imBrw_, &QToolButton::clicked, this, [this] {
        const int indice = imBrw_->property("indice").toInt();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        emit busquedaPedida(indice);
        QApplication::restoreOverrideCursor();
    });
    // The lookup image appears beside the field it serves, in room kept for it.
    for (int i : kConImagen) reservarJunto(i, imBrw_->sizeHint().width() + 2);
    // The community's name beside its code.
    if (QLineEdit* comunidad = campo(29)) {
        QLabel* nombre = notaCampo(29);
        const auto poner = [nombre, nombres = nombresComunidades()](const QString& t) {
            const QString codigo = t.trimmed();
            nombre->setText(codigo.isEmpty() || codigo.size() > 2 ? QString()
                                                                 : nombres.value(codigo.rightJustified(2, u'0')));
        };
        connect(comunidad, &QLineEdit::textChanged, nombre, poner);
        poner(comunidad->text());
    }

    montada_ = true;
    sesion_.ponerAviso([this] { refrescar(); });
    refrescar();
}

PantallaContribuyente::~PantallaContribuyente() { sesion_.ponerAviso({}); }

QPushButton* PantallaContribuyente::botonContribuyente(int op) const {
    return op >= 0 && op < 9 ? botones_[static_cast<size_t>(op)] : nullptr;
}

bool PantallaContribuyente::activar() {
    if (!sesion_.primeraActivacion()) {
        cerrar();
        return false;
    }
    refrescar();
    return true;
}

void PantallaContribuyente::refrescar() {
    const bool escribiendo = sesion_.escribiendoCodigo();
    lbCodigo_->setText(sesion_.codigoMostrado());
    lbCodigo_->setVisible(!escribiendo);
    const ModeloPantalla& m = sesion_.modelo();
    for (int n = 1; n <= 5; ++n) {
        QCheckBox* c = casillas_[static_cast<size_t>(n - 1)];
        c->setChecked(sesion_.casillas()[static_cast<size_t>(n - 1)] == 1);
        c->setEnabled(!escribiendo);
    }
    refrescarBotones();
    marcarPestanas(sesion_.pestanasConFilas());
    ponerTituloContribuyente(escribiendo ? QString()
                                         : TituloContribuyente(m.texto(0), m.texto(1), m.texto(2), m.texto(3)));
}

void PantallaContribuyente::refrescarBotones() {
    const ModeloPantalla& m = sesion_.modelo();
    for (int o = 0; o < 9; ++o)
        botones_[static_cast<size_t>(o)]->setEnabled(m.operacionHabilitada(o) && operacionDisponible(o));
    // HabilitarOperaciones shows or hides these with the operations (hidden
    // while a new code is typed); nothing to open leaves them disabled.
    const bool activas = m.operacionHabilitada(2);
    imImprimir_->setVisible(activas);
    imSel_->setVisible(activas);
    imSel2_->setVisible(activas);
    imImprimir_->setEnabled(conectada(&PantallaContribuyente::imprimirPedido));
    imSel_->setEnabled(conectada(&PantallaContribuyente::familiaNumerosaPedida));
    imSel2_->setEnabled(conectada(&PantallaContribuyente::discapacidadPedida));
}

template <typename Senal>
bool PantallaContribuyente::conectada(Senal senal) const {
    return const_cast<PantallaContribuyente*>(this)->isSignalConnected(QMetaMethod::fromSignal(senal));
}

bool PantallaContribuyente::operacionDisponible(int op) const {
    switch (op) {
    case 4: return conectada(&PantallaContribuyente::resumenPedido);
    case 6: return menu_ != nullptr;
    case 7: return conectada(&PantallaContribuyente::anotarPedido);
    case 8: return conectada(&PantallaContribuyente::exportarPedido);
    default: return true;
    }
}

bool PantallaContribuyente::carpetaDisponible(int carpeta) const {
    return carpeta != 14 || conectada(&PantallaContribuyente::datosFiscalesPedidos);
}

void PantallaContribuyente::disponibilidadCambiada() {
    VentanaEntrada::disponibilidadCambiada();
    if (montada_) refrescarBotones();
}

void PantallaContribuyente::operacionContribuyente(int op) {
    if (!sesion_.modelo().operacionHabilitada(op) || !operacionDisponible(op)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const AccionContribuyente a = sesion_.operacion(op);
    QApplication::restoreOverrideCursor();
    refrescar();
    const QString codigo = sesion_.modelo().texto(0).trimmed();
    switch (a) {
    case AccionContribuyente::Nada: break;
    case AccionContribuyente::Cerrar: cerrar(); break;
    case AccionContribuyente::AvisoActualizando: break;
    case AccionContribuyente::Resumen: emit resumenPedido(codigo); break;
    case AccionContribuyente::MenuVista: emit menuVistaPedido(); break;
    case AccionContribuyente::Anotar: emit anotarPedido(codigo); break;
    case AccionContribuyente::Exportar: emit exportarPedido(codigo); break;
    }
}

void PantallaContribuyente::moverContribuyente(int mov) {
    if (!movimientoDisponible(mov)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    sesion_.mover(mov);
    QApplication::restoreOverrideCursor();
    refrescar();
}

void PantallaContribuyente::cerrar() {
    done(QDialog::Accepted);
}

void PantallaContribuyente::done(int resultado) {
    sesion_.descargar();
    VentanaEntrada::done(resultado);
}

void PantallaContribuyente::reject() {
    // Esc and the close box ask about unsaved changes with this screen's save.
    if (sesion_.grabarAntesDeSalir()) return;
    done(QDialog::Rejected);
}

int PantallaContribuyente::indiceCampo(QObject* objeto) const {
    for (int i : sesion_.modelo().indices())
        if (campo(i) == objeto) return i;
    return -1;
}

bool PantallaContribuyente::atajo(QKeyEvent* e) {
    const Atajo a = TeclasFormulario(e->key(), e->modifiers());
    if (a.tipo == Atajo::Tipo::Movimiento) {
        moverContribuyente(a.indice);
        return true;
    }
    if (a.tipo == Atajo::Tipo::Operacion) {
        operacionContribuyente(a.indice);
        return true;
    }
    if (e->key() == Qt::Key_U && e->modifiers() == Qt::ControlModifier) {
        sesion_.buscarUnCodigo();
        refrescar();
        return true;
    }
    return false;
}

bool PantallaContribuyente::teclaContribuyente(int indice, QKeyEvent* e) {
    const CampoPantalla* c = sesion_.modelo().campo(indice);
    const int k = e->key();
    static const int conBusqueda[] = {38, 6, 26, 13, 16, 29};
    if (k == Qt::Key_L && e->modifiers() == Qt::ControlModifier &&
        std::find(std::begin(conBusqueda), std::end(conBusqueda), indice) != std::end(conBusqueda)) {
        if (conectada(&PantallaContribuyente::busquedaPedida)) emit busquedaPedida(indice);
        return true;
    }
    // A value-list field is not cleared with Delete.
    if (k == Qt::Key_Delete && c && !c->tag.isEmpty() && (c->tag.at(0) == u'L' || c->tag.at(0) == u'l')) return true;
    if (indice == 0) {
        if (esIntro(e) && sinModificadores(e)) {
            if (sesion_.introCodigo() == ResultadoCodigo::Vacio) QApplication::beep();
            refrescar();
            return true;
        }
        if (k == Qt::Key_Escape && sinModificadores(e)) {
            if (!sesion_.ofrecerNuevoContribuyente()) cerrar();
            refrescar();
            return true;
        }
        if (atajo(e)) return true;
        // Only letters, digits and "-" make a code.
        const QString t = e->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !TeclaCodigoValida(t.at(0).unicode())) return true;
        return false;
    }
    if (esIntro(e) && sinModificadores(e) && (indice == 19 || indice == 38)) {
        sesion_.enterEnCampo(indice);
        return false;  // Enter then moves on as on any field
    }
    if (k == Qt::Key_F4 && (indice == 4 || indice == 5)) return true;
    return atajo(e);
}

void PantallaContribuyente::elegirRepresentante(const QString& nif) {
    if (nif.isEmpty()) return;
    sesion_.modelo().ponerTexto(38, nif);
    sesion_.modelo().marcarSinGrabar();
    sesion_.presentarRepre(nif, false);
}

void PantallaContribuyente::situarImagenBusqueda(int indice) {
    QLineEdit* edit = campo(indice);
    if (!edit || std::find(std::begin(kConImagen), std::end(kConImagen), indice) == std::end(kConImagen) ||
        !conectada(&PantallaContribuyente::busquedaPedida)) {
        imBrw_->hide();
        return;
    }
    // Into the field's own cell, so that it scrolls with the field.
    QWidget* celda = celdaCampo(indice);
    imBrw_->setParent(celda);
    imBrw_->setGeometry(edit->geometry().right() + 3, edit->y(), imBrw_->sizeHint().width(), edit->height());
    imBrw_->setProperty("indice", indice);
    imBrw_->raise();
    imBrw_->show();
}

bool PantallaContribuyente::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (const int indice = indiceCampo(objeto); indice >= 0) situarImagenBusqueda(indice);
        for (QCheckBox* c : casillas_)
            if (objeto == c) imBrw_->hide();
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        const int indice = indiceCampo(objeto);
        if (indice >= 0 && teclaContribuyente(indice, e)) return true;
        for (int n = 1; n <= 5; ++n)
            if (objeto == casillas_[static_cast<size_t>(n - 1)] && esIntro(e)) {
                if (n == 4) {
                    if (QLineEdit* nif = campo(19); nif && nif->isEnabled()) nif->setFocus();
                } else {
                    focusNextChild();
                }
                return true;
            }
    }
    if (evento->type() == QEvent::MouseButtonPress) {
        for (int t = 0; t < 15; ++t)
            if (objeto == pestana(t)) {
                const auto b = static_cast<QMouseEvent*>(evento)->button();
                const int boton = b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0;
                QApplication::setOverrideCursor(Qt::WaitCursor);
                const bool fiscales = sesion_.pulsarCarpeta(t, boton);
                QApplication::restoreOverrideCursor();
                refrescar();
                if (fiscales) {
                    emit datosFiscalesPedidos();
                    // The import may have marked the taxpayer and filled tabs.
                    refrescar();
                    refrescarMarcaAeat();
                }
                return true;
            }
    }
    const bool saliendo = evento->type() == QEvent::FocusOut && indiceCampo(objeto) >= 0;
    const bool hecho = VentanaEntrada::eventFilter(objeto, evento);
    if (saliendo) sesion_.salirCampo(indiceCampo(objeto));
    return hecho;
}

void PantallaContribuyente::keyPressEvent(QKeyEvent* e) {
    if (atajo(e)) return;
    VentanaEntrada::keyPressEvent(e);
}

}  // namespace vex

// The meta-object code of PantallaContribuyente.h, compiled with this source instead of apart.
#include "moc_PantallaContribuyente.cpp"
