#include "maintenance/ui/VentanaAnalizarBD.h"

#include "base/Colores.h"
#include "platform/Escritorio.h"
#include "platform/ServicioMensajes.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex {

namespace {
QPushButton* botonAnalisis(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}
}  // namespace

QString TextoAvisoAnalisis() {
    return QStringLiteral(
        "\rIMPORTANTE !!!\r\r1. Para ejecutar sin problemas esta opción de menú se aconseja que nadie esté utilizando "
        "las bases de datos de la aplicación. De esta forma se evitarán posibles bloqueos y errores en la compartición "
        "de datos.\r\r2. Este proceso analizará las bases de datos de la aplicación y revisará todos sus componentes: "
        "tablas, campos e índices.\r\r");
}

VentanaAnalizarBD::VentanaAnalizarBD(BasesAnalisis bases, QWidget* padre, EspacioLibre espacio)
    : QDialog(padre),
      bases_(std::move(bases)),
      analisis_([this](const QString& l) { anadirLinea(l); }, [this](const QString& t) { mostrarProgreso(t); },
                std::move(espacio)) {
    setObjectName(QStringLiteral("AnalizarBD"));
    setWindowTitle(QStringLiteral("Analizar"));
    auto* todo = new QVBoxLayout(this);
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("Shape1"));
    marco->setFrameShape(QFrame::Box);
    auto* dentro = new QVBoxLayout(marco);
    auto* titulo = new QLabel(QStringLiteral("Resultados del Análisis"), marco);
    titulo->setObjectName(QStringLiteral("Lb"));
    dentro->addWidget(titulo);
    lista_ = new QListWidget(marco);
    lista_->setObjectName(QStringLiteral("LsRes"));
    QFont fija(QStringLiteral("Monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    lista_->setFont(fija);
    dentro->addWidget(lista_, 1);
    lbMsg_ = new QLabel(QStringLiteral("Pulse INICIO para analizar las bases de datos"), marco);
    lbMsg_->setObjectName(QStringLiteral("LbMsg"));
    dentro->addWidget(lbMsg_);
    todo->addWidget(marco, 1);

    auto* fila = new QHBoxLayout;
    inicio_ = botonAnalisis(QStringLiteral("&Inicio"), "CmOp1", this);
    guardar_ = botonAnalisis(QStringLiteral("&Guardar ..."), "CmOp2", this);
    auto* salir = botonAnalisis(QStringLiteral("&Salir"), "CmOp0", this);
    connect(inicio_, &QPushButton::clicked, this, [this] { opAnalizar(true); });
    connect(guardar_, &QPushButton::clicked, this, &VentanaAnalizarBD::opGuardarAnalisis);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    fila->addStretch();
    fila->addWidget(inicio_);
    fila->addWidget(guardar_);
    fila->addWidget(salir);
    todo->addLayout(fila);

    const ColoresAplicacion& c = Colores();
    marco->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid %1 }").arg(css(c.seccion)));
    titulo->setStyleSheet(QStringLiteral("color: %1; font-weight: bold").arg(css(c.seccion)));
    lista_->setStyleSheet(QStringLiteral("QListWidget { color: black; background: %1 }").arg(css(c.color[4])));
    resize(820, 520);
}

void VentanaAnalizarBD::activar(bool automatico) {
    if (automatico) {
        opAnalizar(false);
        return;
    }
    avisar(TextoAvisoAnalisis(), QStringLiteral("Información"), Icono::Exclamacion);
}

void VentanaAnalizarBD::anadirLinea(const QString& linea) {
    lista_->addItem(linea);
    lista_->setCurrentRow(lista_->count() - 1);
}

void VentanaAnalizarBD::mostrarProgreso(const QString& texto) {
    lbMsg_->setText(texto);
    lbMsg_->repaint();
}

void VentanaAnalizarBD::opAnalizar(bool interactivo) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    inicio_->setEnabled(false);
    guardar_->hide();
    lista_->clear();
    const bool terminado = analisis_.analizar(bases_, interactivo);
    QApplication::restoreOverrideCursor();
    inicio_->setEnabled(true);
    if (!terminado) return;
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    lista_->setFocus();
    accept();
}

void VentanaAnalizarBD::opGuardarAnalisis() {
    lista_->setFocus();
    analisis_.guardar();
}

void VentanaAnalizarBD::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        AbrirAyuda();
        return;
    }
    QDialog::keyPressEvent(e);
}

}  // namespace vex

// The meta-object code of VentanaAnalizarBD.h, compiled with this source instead of apart.
#include "moc_VentanaAnalizarBD.cpp"
