#include "records/ui/VentanasVistas.h"

#include "base/Colores.h"
#include "db/BaseDatos.h"
#include "platform/ServicioMensajes.h"
#include "records/CicloRegistro.h"
#include "records/Marco.h"
#include "records/ui/VentanasInt.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vex {

namespace {
constexpr int kAnchoCuenta = 26;  // px of every count column
}  // namespace

class ModeloVistaGeneral : public QAbstractTableModel {
public:
    ModeloVistaGeneral(const VistaGeneral& v, QObject* padre) : QAbstractTableModel(padre), v_(v) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(v_.filas().size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 17; }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (!i.isValid()) return {};
        if (rol == Qt::DisplayRole) return v_.texto(i.row(), i.column());
        if (rol == Qt::TextAlignmentRole && i.column() >= 3) return int(Qt::AlignCenter);
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        if (o == Qt::Horizontal && rol == Qt::DisplayRole) return VistaGeneral::tituloColumna(s);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }
    void recargar() {
        beginResetModel();
        endResetModel();
    }

private:
    const VistaGeneral& v_;
};

// PcFich: the categories' short titles written upwards over the count columns.
class TitulosVerticales : public QWidget {
public:
    TitulosVerticales(QTableView* rejilla, QWidget* padre) : QWidget(padre), rejilla_(rejilla) {
        setObjectName(QStringLiteral("PcFich"));
        setFixedHeight(96);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const ColoresAplicacion& c = Colores();
        p.fillRect(rect(), QColor::fromRgb(colorRgb(c.color[3])));
        p.setPen(QColor::fromRgb(colorRgb(c.color[2])));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(10);
        p.setFont(f);
        const int x0 = rejilla_->mapTo(parentWidget(), QPoint(0, 0)).x() - x() + rejilla_->verticalHeader()->width() +
                       rejilla_->frameWidth();
        for (int i = 0; i < 14; ++i) {
            const int x = x0 + rejilla_->columnViewportPosition(3 + i) + kAnchoCuenta / 2 + 4;
            p.save();
            p.translate(x, height() - 3);
            p.rotate(-90);
            p.drawText(0, 0, TituloCortoCategoria(i));
            p.restore();
        }
    }

private:
    QTableView* rejilla_;
};

VentanaVistaGeneral::VentanaVistaGeneral(db::BaseDatos& general, db::BaseDatos& aplicacion, const QString& codigo,
                                         Buscador buscador, QWidget* padre)
    : QDialog(padre), general_(general), aplicacion_(aplicacion), buscador_(std::move(buscador)) {
    setObjectName(QStringLiteral("VistaGeneral"));
    auto* todo = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    auto* titulo = new QLabel(QStringLiteral("■  Vista general de todos los códigos de VEX"), this);
    titulo->setObjectName(QStringLiteral("lb0"));
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    cabecera->addWidget(titulo);
    cabecera->addStretch();
    buscar_ = new QToolButton(this);
    buscar_->setObjectName(QStringLiteral("ImBuscar"));
    buscar_->setText(QStringLiteral("Buscar"));
    buscar_->setFocusPolicy(Qt::NoFocus);
    connect(buscar_, &QToolButton::clicked, this, &VentanaVistaGeneral::buscar);
    cabecera->addWidget(buscar_);
    todo->addLayout(cabecera);

    rejilla_ = new QTableView(this);
    rejilla_->setObjectName(QStringLiteral("Dg"));
    titulos_ = new TitulosVerticales(rejilla_, this);
    todo->addWidget(titulos_);
    modelo_ = new ModeloVistaGeneral(vista_, this);
    rejilla_->setModel(modelo_);
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->verticalHeader()->setDefaultSectionSize(16);
    rejilla_->verticalHeader()->hide();
    rejilla_->setColumnWidth(0, 80);
    rejilla_->setColumnWidth(1, 84);
    rejilla_->setColumnWidth(2, 300);
    for (int c = 3; c < 17; ++c) rejilla_->setColumnWidth(c, kAnchoCuenta);
    rejilla_->setStyleSheet(QStringLiteral("QTableView { color: black; background: %1 }").arg(css(Colores().color[4])));
    rejilla_->installEventFilter(this);
    connect(rejilla_->horizontalHeader(), &QHeaderView::sectionClicked, this, &VentanaVistaGeneral::ordenar);
    connect(rejilla_, &QTableView::doubleClicked, this, [this] { seleccionarCodigo(); });
    // Scrolling puts the current cell back on the code column.
    connect(rejilla_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const QModelIndex i = rejilla_->currentIndex();
        if (i.isValid() && i.column() != 0) irA(i.row(), 0);
    });
    todo->addWidget(rejilla_, 1);

    cuenta_ = new QToolButton(rejilla_->viewport());
    cuenta_->setObjectName(QStringLiteral("TxDg"));
    cuenta_->setToolTip(QStringLiteral(" Ver los registros ... "));
    cuenta_->setFocusPolicy(Qt::NoFocus);
    cuenta_->hide();
    connect(cuenta_, &QToolButton::clicked, this, [this] { verRegistros(rejilla_->currentIndex().column() - 3); });

    for (QLabel** l : {&msg0_, &msg1_}) {
        *l = new QLabel(this);
        (*l)->setObjectName(l == &msg0_ ? QStringLiteral("LbMsg0") : QStringLiteral("LbMsg1"));
        (*l)->setAutoFillBackground(true);
        (*l)->setStyleSheet(QStringLiteral("color: white; background: %1").arg(css(Colores().titulo)));
        todo->addWidget(*l);
    }
    resize(940, 620);

    vista_.cargar(general_, aplicacion_, 0);
    modelo_->recargar();
    setWindowTitle(vista_.titulo());
    buscar_->setToolTip(vista_.ayudaBuscar());
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { celdaActual(); });
    if (!vista_.filas().empty()) irA(vista_.situar(codigo), 0);
    rejilla_->setFocus();
}

void VentanaVistaGeneral::irA(int fila, int columna) {
    const QModelIndex i = modelo_->index(fila, columna);
    if (!i.isValid()) return;
    rejilla_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    rejilla_->scrollTo(i);
    celdaActual();
}

void VentanaVistaGeneral::celdaActual() {
    const QModelIndex i = rejilla_->currentIndex();
    const int columna = i.isValid() ? i.column() : 0;
    const QStringList m = vista_.mensajes(i.row(), columna);
    msg0_->setText(m.value(0));
    msg1_->setText(m.value(1));
    const QString n = columna >= 3 ? vista_.texto(i.row(), columna) : QString();
    if (n.isEmpty()) {
        cuenta_->hide();
        return;
    }
    cuenta_->setText(n);
    cuenta_->setGeometry(rejilla_->visualRect(i).adjusted(0, 0, 1, 1));
    cuenta_->show();
}

void VentanaVistaGeneral::seleccionarCodigo(const QString& contador) {
    const QModelIndex i = rejilla_->currentIndex();
    if (!i.isValid()) return;
    respuesta_ = VistaGeneral::respuesta(i.column(), vista_.texto(i.row(), 0), contador);
    accept();
}

void VentanaVistaGeneral::verRegistros(int categoria) {
    const QModelIndex i = rejilla_->currentIndex();
    if (categoria < 0 || !i.isValid() || !buscador_) return;
    const QString clave = buscador_({PantallaDeCarpeta(categoria), vista_.texto(i.row(), 0), {}, {}, {}});
    if (clave.isEmpty()) return;
    repaint();
    seleccionarCodigo(clave);
}

void VentanaVistaGeneral::ordenar(int columna) {
    if (columna > 2) {
        avisar(QStringLiteral("No se permite ordenar por esta columna."), QStringLiteral("Información"));
        return;
    }
    vista_.cargar(general_, aplicacion_, columna);
    modelo_->recargar();
    setWindowTitle(vista_.titulo());
    buscar_->setToolTip(vista_.ayudaBuscar());
    irA(0, columna);
}

void VentanaVistaGeneral::buscar() {
    if (vista_.filas().empty()) return;
    bool aceptado = false;
    const QString valor = mensajes().pedirTexto(QStringLiteral("Buscar un registro ..."),
                                                vista_.ayudaBuscar() + QStringLiteral("\n\n\nIntroducir el valor a buscar:"),
                                                QString(), &aceptado);
    if (!aceptado) return;
    const int fila = vista_.buscar(valor);
    if (fila >= 0) irA(fila, vista_.columnaOrden());
}

bool VentanaVistaGeneral::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == rejilla_ && evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        const int columna = rejilla_->currentIndex().column();
        if (e->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if ((e->key() == Qt::Key_Home || e->key() == Qt::Key_End) && e->modifiers() == Qt::ControlModifier) {
            irA(e->key() == Qt::Key_Home ? 0 : static_cast<int>(vista_.filas().size()) - 1, std::max(0, columna));
            return true;
        }
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            seleccionarCodigo();
            return true;
        }
        if (e->key() == Qt::Key_F4) {
            verRegistros(columna - 3);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

VentanaVistaPrevia::VentanaVistaPrevia(db::BaseDatos& aplicacion, const QString& codigo, const QString& nombre,
                                       const QString& comunidad, Buscador buscador, QWidget* padre)
    : QDialog(padre), codigo_(codigo), buscador_(std::move(buscador)) {
    setObjectName(QStringLiteral("VistaPrevia"));
    setWindowTitle(QStringLiteral("Vista Previa"));
    const ColoresAplicacion& col = Colores();
    auto* todo = new QVBoxLayout(this);
    auto* cab = new QHBoxLayout;
    cab->addWidget(new QLabel(QStringLiteral("Contribuyente"), this));
    for (const QString& t : {codigo, nombre}) {
        auto* l = new QLabel(t, this);
        l->setObjectName(t == codigo ? QStringLiteral("LbCmp0") : QStringLiteral("LbCmp1"));
        l->setStyleSheet(QStringLiteral("color: white; background: %1; padding: 2px").arg(css(col.titulo)));
        cab->addWidget(l, t == codigo ? 0 : 1);
    }
    todo->addLayout(cab);

    auto* rejilla = new QGridLayout;
    QFont fija(QStringLiteral("Monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    for (int i = 0; i < 14; ++i) {
        auto* c = new QLabel(TituloCarpeta(i, true), this);
        c->setObjectName(QStringLiteral("Lb%1").arg(i));
        c->setToolTip(QStringLiteral(" Más información ... "));
        c->setEnabled(false);
        c->installEventFilter(this);
        cabeceras_[i] = c;
        auto* l = new QListWidget(this);
        l->setObjectName(QStringLiteral("Ls%1").arg(i));
        l->setFont(fija);
        l->setStyleSheet(QStringLiteral("QListWidget { color: black; background: %1 }").arg(css(col.color[4])));
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setTextElideMode(Qt::ElideNone);
        l->hide();
        l->installEventFilter(this);
        connect(l, &QListWidget::itemDoubleClicked, this, [this, i] { abrirLinea(i); });
        connect(l, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* it) { msg_->setText(TextoVisibleVistaPrevia(it->text())); });
        listas_[i] = l;
        rejilla->addWidget(c, (i / 2) * 2, i % 2);
        rejilla->addWidget(l, (i / 2) * 2 + 1, i % 2);
    }
    rejilla->setColumnStretch(0, 1);
    rejilla->setColumnStretch(1, 1);
    todo->addLayout(rejilla);
    todo->addStretch(1);
    msg_ = new QLabel(this);
    msg_->setObjectName(QStringLiteral("LbMsg"));
    msg_->setWordWrap(true);
    msg_->setStyleSheet(QStringLiteral("color: white; background: %1; padding: 2px").arg(css(col.titulo)));
    todo->addWidget(msg_);
    auto* salir = new QPushButton(QStringLiteral("&Salir"), this);
    salir->setObjectName(QStringLiteral("CmOp0"));
    salir->setAutoDefault(false);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    todo->addWidget(salir, 0, Qt::AlignRight);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto listas = CargarVistaPrevia(aplicacion, codigo, comunidad);
    QApplication::restoreOverrideCursor();
    for (int i = 0; i < 14; ++i) {
        if (listas[i].lineas.isEmpty()) continue;
        cabeceras_[i]->setEnabled(true);
        for (int k = 0; k < listas[i].lineas.size(); ++k) {
            auto* it = new QListWidgetItem(listas[i].lineas[k], listas_[i]);
            it->setData(Qt::UserRole, listas[i].contadores[k]);
        }
        // At most nine lines show (AltoListaVistaPrevia, in lines of this font).
        const int lineas = (AltoListaVistaPrevia(listas_[i]->count()) - 30) / 195;
        listas_[i]->setFixedHeight(lineas * listas_[i]->sizeHintForRow(0) + 2 * listas_[i]->frameWidth() + 2);
        listas_[i]->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        listas_[i]->show();
    }
    msg_->setText(QStringLiteral("  Una X significa que el registro No interviene en el cálculo.") + QString(45, u' ') +
                  QStringLiteral("|  Seleccione con el ratón la cabecera de los rendimientos para acceder a más información."));
    resize(960, 680);
}

void VentanaVistaPrevia::abrirLinea(int categoria) {
    QListWidgetItem* it = listas_[categoria]->currentItem();
    // The row's number is kept beside the line, so a long description cannot hide it.
    const QString contador = it ? it->data(Qt::UserRole).toString().trimmed() : QString();
    if (contador.isEmpty()) return;
    eleccion_ = std::make_pair(categoria, contador);
    accept();
}

void VentanaVistaPrevia::pulsarCabecera(int categoria) {
    if (!cabeceras_[categoria]->isEnabled() || !buscador_) return;
    const QString clave = buscador_({PantallaDeCarpeta(categoria), codigo_, {}, {}, {}});
    if (clave.isEmpty()) return;
    eleccion_ = std::make_pair(categoria, clave);
    accept();
}

bool VentanaVistaPrevia::eventFilter(QObject* objeto, QEvent* evento) {
    for (int i = 0; i < 14; ++i) {
        if (objeto == cabeceras_[i] && evento->type() == QEvent::MouseButtonPress) {
            pulsarCabecera(i);
            return true;
        }
        if (objeto == listas_[i] && evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                abrirLinea(i);
                return true;
            }
        }
        if (objeto == listas_[i] && evento->type() == QEvent::FocusOut) listas_[i]->clearSelection();
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace vex

// The meta-object code of VentanasVistas.h, compiled with this source instead of apart.
#include "moc_VentanasVistas.cpp"
