#include "app/ui/VentanasBusquedaValor.h"

#include "app/BuscarValor.h"
#include "base/Colores.h"
#include "platform/Escritorio.h"
#include "platform/ServicioMensajes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vex {

namespace {
QPushButton* boton(const QString& texto, const char* nombre, QWidget* padre) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    return b;
}
}  // namespace

VentanaBuscarValor::VentanaBuscarValor(db::BaseDatos& general, db::BaseDatos& aplicacion, QWidget* padre)
    : QDialog(padre), general_(general), aplicacion_(aplicacion) {
    setObjectName(QStringLiteral("Buscar"));
    setWindowTitle(QStringLiteral("Buscar ..."));
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(new QLabel(QStringLiteral("Información que se desea buscar:"), this));
    auto* fila = new QHBoxLayout;
    cmp_ = new QLineEdit(this);
    cmp_->setObjectName(QStringLiteral("Cmp0"));
    cmp_->installEventFilter(this);
    fila->addWidget(cmp_, 1);
    auto* buscar = boton(QStringLiteral("&Buscar"), "CmOp1", this);
    auto* salir = boton(QStringLiteral("&Salir"), "CmOp0", this);
    connect(buscar, &QPushButton::clicked, this, &VentanaBuscarValor::buscarEnBDs);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    fila->addWidget(buscar);
    fila->addWidget(salir);
    todo->addLayout(fila);
    todo->addWidget(new QLabel(QStringLiteral("Valores encontrados"), this));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LsRes"));
    QFont fija(QStringLiteral("Monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    lista_->setFont(fija);
    todo->addWidget(lista_, 1);
    lbTabla_ = new QLabel(this);
    lbTabla_->setObjectName(QStringLiteral("LbTabla"));
    todo->addWidget(lbTabla_);
    const ColoresAplicacion& c = Colores();
    cmp_->setStyleSheet(QStringLiteral("color: black; background: %1").arg(css(c.color[4])));
    lista_->setStyleSheet(QStringLiteral("QListWidget { color: black; background: %1 }").arg(css(c.color[4])));
    resize(900, 520);
}

void VentanaBuscarValor::buscarEnBDs() {
    const QString valor = cmp_->text().trimmed();
    if (valor.isEmpty()) {
        avisar(QStringLiteral("Se ha de informar el valor que se desea buscar."), QStringLiteral("Información"));
        cmp_->setFocus();
        return;
    }
    lbTabla_->clear();
    lista_->clear();
    QStringList lineas;
    auto progreso = [this](const QString& t) {
        lbTabla_->setText(t);
        lbTabla_->repaint();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    BuscarValorEnBD(general_, valor, lineas, progreso);
    BuscarValorEnBD(aplicacion_, valor, lineas, progreso);
    QApplication::restoreOverrideCursor();
    lbTabla_->clear();
    lista_->addItems(lineas);
    if (lista_->count() > 0) {
        lista_->setCurrentRow(0);
        lista_->setFocus();
        return;
    }
    avisar(QStringLiteral("El valor a buscar no se ha encontrado."), QStringLiteral("Información"));
    cmp_->setFocus();
}

bool VentanaBuscarValor::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cmp_ && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            buscarEnBDs();
            return true;
        }
        if (k == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void VentanaBuscarValor::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        AbrirAyuda();
        return;
    }
    // Enter on a result line does nothing.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(e);
}

VentanaTelefonos::VentanaTelefonos(db::BaseDatos& general, db::BaseDatos& aplicacion, QWidget* padre)
    : QDialog(padre), general_(general), aplicacion_(aplicacion) {
    setObjectName(QStringLiteral("TelEmail"));
    setWindowTitle(QStringLiteral("Lista de Teléfonos y Email"));
    auto* todo = new QVBoxLayout(this);
    rejilla_ = new QTableWidget(0, 5, this);
    rejilla_->setObjectName(QStringLiteral("DbGrid"));
    rejilla_->setHorizontalHeaderLabels({QStringLiteral("Apellidos y Nombre"), QStringLiteral("N.I.F."),
                                         QStringLiteral("Teléfono"), QStringLiteral("Email"), QStringLiteral("Tipo")});
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->verticalHeader()->setDefaultSectionSize(16);
    rejilla_->verticalHeader()->hide();
    for (int c = 0; c < 5; ++c) rejilla_->setColumnWidth(c, c == 0 ? 300 : c == 3 ? 230 : 110);
    rejilla_->setStyleSheet(QStringLiteral("QTableWidget { color: black; background: %1 }").arg(css(Colores().color[4])));
    todo->addWidget(rejilla_, 1);
    auto* fila = new QHBoxLayout;
    auto* llamar = boton(QStringLiteral("Llamar por &Teléfono"), "CmOp2", this);
    email_ = boton(QStringLiteral("Enviar un &Email"), "CmOp1", this);
    auto* salir = boton(QStringLiteral("&Salir"), "CmOp0", this);
    connect(email_, &QPushButton::clicked, this, &VentanaTelefonos::enviarEmail);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    fila->addWidget(llamar);
    fila->addStretch();
    fila->addWidget(email_);
    fila->addWidget(salir);
    todo->addLayout(fila);
    resize(900, 560);
}

bool VentanaTelefonos::cargar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = CargarTelefonos(general_, aplicacion_, &filas_);
    QApplication::restoreOverrideCursor();
    if (!ok || filas_.empty()) return false;
    rejilla_->setRowCount(static_cast<int>(filas_.size()));
    for (int f = 0; f < static_cast<int>(filas_.size()); ++f) {
        const FilaTelefono& t = filas_[f];
        const QString celdas[] = {t.nombre, t.nif, t.telefono, t.email, t.tipo};
        for (int c = 0; c < 5; ++c) rejilla_->setItem(f, c, new QTableWidgetItem(celdas[c]));
    }
    rejilla_->setCurrentCell(0, 0);
    return true;
}

void VentanaTelefonos::enviarEmail() {
    const int f = rejilla_->currentRow();
    if (f < 0 || f >= static_cast<int>(filas_.size())) return;
    EnviarCorreo(filas_[f].email);
}

}  // namespace vex

// The meta-object code of VentanasBusquedaValor.h, compiled with this source instead of apart.
#include "moc_VentanasBusquedaValor.cpp"
