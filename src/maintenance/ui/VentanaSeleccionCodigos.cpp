#include "maintenance/ui/VentanaSeleccionCodigos.h"

#include "maintenance/ui/VentanasCodigosInt.h"
#include "platform/Escritorio.h"
#include "platform/ServicioMensajes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace vex {

using ventanas_codigos::boton;
using ventanas_codigos::fuenteFija;

namespace {
constexpr int kRutaFichero = Qt::UserRole;
}

VentanaSeleccionCodigos::VentanaSeleccionCodigos(const QString& carpetaOrigen, QWidget* padre)
    : QDialog(padre), carpeta_(carpetaOrigen) {
    setObjectName(QStringLiteral("SelecCodigosASCII"));
    setWindowTitle(QStringLiteral("Seleccionar Códigos"));
    auto* todo = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    auto* lb1 = new QLabel(QStringLiteral("Lista de códigos que se importarán"), this);
    lb1->setObjectName(QStringLiteral("Lb1"));
    cabecera->addWidget(lb1);
    cabecera->addStretch();
    auto* lb0 = new QLabel(QStringLiteral("Número de códigos"), this);
    lb0->setObjectName(QStringLiteral("Lb0"));
    cabecera->addWidget(lb0);
    lbNumCod_ = new QLabel(this);
    lbNumCod_->setObjectName(QStringLiteral("LbNumCod"));
    lbNumCod_->setMinimumWidth(40);
    lbNumCod_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cabecera->addWidget(lbNumCod_);
    todo->addLayout(cabecera);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LsLimites"));
    lista_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista_->setFont(fuenteFija());
    lista_->installEventFilter(this);
    const ColoresAplicacion& c = Colores();
    lista_->setStyleSheet(QStringLiteral("QListWidget { color: black; background: %1 }").arg(css(c.color[4])));
    todo->addWidget(lista_, 1);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    aceptar_ = boton(QStringLiteral("&Aceptar"), "CmOp1", this);
    eliminar_ = boton(QStringLiteral("&Eliminar"), "CmOp2", this);
    auto* salir = boton(QStringLiteral("&Salir"), "CmOp0", this);
    connect(aceptar_, &QPushButton::clicked, this, &VentanaSeleccionCodigos::aceptarSeleccion);
    connect(eliminar_, &QPushButton::clicked, this, &VentanaSeleccionCodigos::eliminarSeleccionados);
    connect(salir, &QPushButton::clicked, this, [this] {
        respuesta_.clear();
        reject();
    });
    for (QPushButton* b : {aceptar_, eliminar_, salir}) fila->addWidget(b);
    todo->addLayout(fila);
    aceptar_->setEnabled(false);
    eliminar_->setEnabled(false);
    lista_->setEnabled(false);
    resize(620, 460);
}

bool VentanaSeleccionCodigos::cargar() {
    lista_->clear();
    for (const FicheroCodigo& f : FicherosDeCarpeta(carpeta_)) {
        auto* item = new QListWidgetItem(LineaFicheroCodigo(f), lista_);
        item->setData(kRutaFichero, f.ruta);
    }
    contar();
    if (lista_->count() == 0) {
        avisar(MensajeSinCodigos(carpeta_), QStringLiteral("Traspaso de Códigos"));
        return false;
    }
    lista_->setCurrentRow(0);
    for (QWidget* w : std::initializer_list<QWidget*>{aceptar_, eliminar_, lista_}) w->setEnabled(true);
    lista_->setFocus();
    return true;
}

void VentanaSeleccionCodigos::contar() {
    lbNumCod_->setText(lista_->count() == 0 ? QString() : QString::number(lista_->count()));
}

void VentanaSeleccionCodigos::aceptarSeleccion() {
    QStringList codigos;
    for (int i = 0; i < lista_->count(); ++i) codigos << CodigoDeLineaFichero(lista_->item(i)->text());
    respuesta_ = codigos.join(u'|');
    accept();
}

void VentanaSeleccionCodigos::eliminarSeleccionados() {
    for (QListWidgetItem* item : lista_->selectedItems()) delete item;
    contar();
    if (lista_->count() > 0) {
        if (!lista_->currentItem()) lista_->setCurrentRow(0);
        lista_->currentItem()->setSelected(true);
        lista_->setFocus();
    } else {
        aceptar_->setEnabled(false);
        eliminar_->setEnabled(false);
    }
}

void VentanaSeleccionCodigos::abrirFichero() {
    if (QListWidgetItem* item = lista_->currentItem()) AbrirFicheroTexto(item->data(kRutaFichero).toString());
}

bool VentanaSeleccionCodigos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Delete) {
            eliminarSeleccionados();
            return true;
        }
        if (k->key() == Qt::Key_F12 && k->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            abrirFichero();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace vex

// The meta-object code of VentanaSeleccionCodigos.h, compiled with this source instead of apart.
#include "moc_VentanaSeleccionCodigos.cpp"
