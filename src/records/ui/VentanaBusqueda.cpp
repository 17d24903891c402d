#include "records/ui/VentanaBusqueda.h"

#include "base/Colores.h"
#include "db/BaseDatos.h"
#include "platform/Escritorio.h"
#include "records/ui/VentanasInt.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace vex {

namespace {
constexpr int kTwipsPorPixel = 15;
int px(int twips) { return (twips + kTwipsPorPixel / 2) / kTwipsPorPixel; }
const QString kPrompt = QStringLiteral("(escriba aquí el valor que desea buscar)");
const QString kPista = QStringLiteral(" Seleccione con el ratón la cabecera de una columna para ordenarla.");
// Rows measured when a column is fitted to its texts: enough for a taxpayer's
// rows, bounded for the register of a large firm.
constexpr int kFilasMedidas = 500;

// The widths of a case are in twips of another screen's font: a column is
// never narrower than its caption, nor than the widest text of its rows.
int anchoColumna(const QTableView& rejilla, const Busqueda& b, int columna) {
    const int margen = 2 * (rejilla.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &rejilla) + 1) + 4;
    int ancho = std::max(px(b.caso().columnas[columna].ancho), rejilla.horizontalHeader()->sectionSizeHint(columna));
    const QFontMetrics fm(rejilla.font());
    for (int f = 0; f < std::min(b.filas(), kFilasMedidas); ++f)
        ancho = std::max(ancho, fm.horizontalAdvance(b.texto(f, columna)) + margen);
    return ancho;
}
}  // namespace

class ModeloRejillaBusqueda : public QAbstractTableModel {
public:
    explicit ModeloRejillaBusqueda(Busqueda& b, QObject* padre) : QAbstractTableModel(padre), b_(b) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : b_.filas(); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : b_.columnas(); }
    QVariant data(const QModelIndex& i, int rol) const override {
        if (!i.isValid()) return {};
        if (rol == Qt::DisplayRole) return b_.texto(i.row(), i.column());
        if (rol == Qt::TextAlignmentRole) {
            const ColumnaBusqueda& c = b_.caso().columnas[i.column()];
            if (c.alineacion == AlineacionColumna::Derecha) return int(Qt::AlignRight | Qt::AlignVCenter);
            if (c.alineacion == AlineacionColumna::Centro) return int(Qt::AlignCenter);
            // The grid's general alignment: numbers on the right, text on the left.
            const QVariant v = b_.valor(i.row(), c.campo);
            const bool numero = v.metaType() == QMetaType::fromType<qlonglong>() ||
                                v.metaType() == QMetaType::fromType<double>() ||
                                v.metaType() == QMetaType::fromType<Moneda>();
            return int((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return {};
    }
    QVariant headerData(int s, Qt::Orientation o, int rol) const override {
        if (o == Qt::Horizontal && rol == Qt::DisplayRole && s < b_.columnas()) return b_.caso().columnas[s].titulo;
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
    Busqueda& b_;
};

VentanaBusqueda::VentanaBusqueda(Busqueda& busqueda, QWidget* padre) : QDialog(padre), busqueda_(busqueda) {
    setObjectName(QStringLiteral("BrwMnt"));
    setWindowTitle(busqueda.caso().titulo);
    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(0, 0, 0, 0);
    todo->setSpacing(0);

    rejilla_ = new QTableView(this);
    rejilla_->setObjectName(QStringLiteral("DBGrid"));
    modelo_ = new ModeloRejillaBusqueda(busqueda, this);
    rejilla_->setModel(modelo_);
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->verticalHeader()->setDefaultSectionSize(px(Busqueda::kAltoFila));
    rejilla_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rejilla_->verticalHeader()->setFixedWidth(px(Busqueda::kAnchoInicial) / 2);
    rejilla_->horizontalHeader()->setSectionsClickable(true);
    rejilla_->horizontalHeader()->setHighlightSections(false);
    int anchoColumnas = 0;
    for (int c = 0; c < busqueda.columnas(); ++c) {
        rejilla_->setColumnWidth(c, anchoColumna(*rejilla_, busqueda, c));
        anchoColumnas += rejilla_->columnWidth(c);
    }
    rejilla_->installEventFilter(this);
    rejilla_->viewport()->installEventFilter(this);
    connect(rejilla_->horizontalHeader(), &QHeaderView::sectionClicked, this, &VentanaBusqueda::ordenar);
    connect(rejilla_, &QTableView::doubleClicked, this, [this] { retornaValor(); });
    connect(rejilla_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                if (i.isValid() && i.row() != busqueda_.actual()) busqueda_.irA(i.row());
            });
    todo->addWidget(rejilla_, 1);

    // The bar under the grid: arrows, caption and the search box laid over it.
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("DtBrw"));
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(2, 2, 2, 2);
    auto flecha = [this, barra, fila](const char* nombre, const char* texto, auto&& accion) {
        auto* b = new QToolButton(barra);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setText(QString::fromUtf8(texto));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, accion);
        fila->addWidget(b);
    };
    flecha("Primero", "|◀", [this] { busqueda_.irA(0); refrescar(); });
    flecha("Anterior", "◀", [this] { moverData(QStringLiteral("ANT")); });
    barra_ = new QLabel(barra);
    barra_->setObjectName(QStringLiteral("CaptionDtBrw"));
    barra_->setFixedWidth(px(2000) - 40);
    fila->addWidget(barra_);
    buscar_ = new QLineEdit(barra);
    buscar_->setObjectName(QStringLiteral("Text1"));
    buscar_->installEventFilter(this);
    connect(buscar_, &QLineEdit::textChanged, this, &VentanaBusqueda::buscarTexto);
    fila->addWidget(buscar_, 1);
    flecha("Siguiente", "▶", [this] { moverData(QStringLiteral("SIG")); });
    flecha("Ultimo", "▶|", [this] { busqueda_.irA(busqueda_.filas() - 1); refrescar(); });
    todo->addWidget(barra);

    pista_ = new QLabel(kPista, this);
    pista_->setObjectName(QStringLiteral("Lb0"));
    pista_->setAutoFillBackground(true);
    todo->addWidget(pista_);

    const ColoresAplicacion& col = Colores();
    pista_->setStyleSheet(QStringLiteral("color: white; background: %1").arg(css(col.color[2])));
    buscar_->setStyleSheet(QStringLiteral("color: black; background: %1").arg(css(col.color[3])));
    rejilla_->setStyleSheet(QStringLiteral("QTableView { color: black; background: %1 }").arg(css(col.color[4])));

    // Sized once to the query: the grid as wide as its columns, as high as
    // its visible rows (5 to 23).
    const int altoRejilla = px(busqueda.altoRejilla());
    rejilla_->setMinimumHeight(altoRejilla);
    // As wide as the case says, or as its fitted columns with the row marks
    // and the scroll bar, within the screen.
    const int anchoMarco = px(Busqueda::kAnchoInicial) / 2 + 2 * rejilla_->frameWidth() +
                           rejilla_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    int ancho = std::max(px(busqueda.anchoVentana()), anchoColumnas + anchoMarco);
    if (const QScreen* pantalla = screen()) ancho = std::min(ancho, pantalla->availableGeometry().width());
    resize(ancho, altoRejilla + barra->sizeHint().height() + pista_->sizeHint().height());

    asignaNomCol();
    mostrandoPrompt_ = true;
    buscar_->setText(kPrompt);
    mostrandoPrompt_ = false;
    buscar_->selectAll();
    buscar_->setFocus();
    refrescar();
}

VentanaBusqueda::~VentanaBusqueda() = default;

void VentanaBusqueda::refrescar() {
    const int f = busqueda_.actual();
    if (f < 0) return;
    const QModelIndex i = modelo_->index(f, std::max(0, busqueda_.columnaOrden()));
    rejilla_->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    rejilla_->scrollTo(i);
}

void VentanaBusqueda::asignaNomCol() {
    barra_->setText(busqueda_.tituloBarra());
    buscar_->setToolTip(busqueda_.ayudaBusqueda());
}

void VentanaBusqueda::buscarTexto(const QString& texto) {
    if (mostrandoPrompt_) return;
    const bool hallado = busqueda_.buscar(texto);
    // A value not found leaves the current row where it was, and says so.
    pista_->setText(hallado || texto.isEmpty() ? kPista : QStringLiteral(" El valor no se ha encontrado."));
    refrescar();
}

void VentanaBusqueda::ordenar(int columna) {
    if (!busqueda_.ordenarPor(columna)) return;
    modelo_->recargar();
    asignaNomCol();
    rejilla_->clearSelection();
    buscar_->setEnabled(busqueda_.busquedaHabilitada());
    buscar_->clear();  // the first row becomes current
    busqueda_.irA(0);
    refrescar();
    if (buscar_->isEnabled()) buscar_->setFocus();
}

void VentanaBusqueda::moverData(const QString& direccion) {
    busqueda_.moverData(direccion);
    refrescar();
}

void VentanaBusqueda::retornaValor() {
    clave_ = busqueda_.clave();
    accept();
}

bool VentanaBusqueda::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Wheel && (objeto == rejilla_->viewport() || objeto == buscar_)) {
        // Turned towards the user: the next row.
        const int giro = static_cast<QWheelEvent*>(evento)->angleDelta().y();
        if (giro != 0) moverData(giro < 0 ? QStringLiteral("SIG") : QStringLiteral("ANT"));
        return true;
    }
    if (evento->type() == QEvent::FocusIn && objeto == buscar_) {
        QTimer::singleShot(0, buscar_, [this] { buscar_->selectAll(); });
    }
    if (evento->type() == QEvent::KeyPress && (objeto == rejilla_ || objeto == buscar_)) {
        auto* e = static_cast<QKeyEvent*>(evento);
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: retornaValor(); return true;
        case Qt::Key_Escape: reject(); return true;
        case Qt::Key_F1: AbrirAyuda(); return true;
        case Qt::Key_Home:
            if (objeto == rejilla_) { busqueda_.irA(0); refrescar(); return true; }
            break;
        case Qt::Key_End:
            if (objeto == rejilla_) { busqueda_.irA(busqueda_.filas() - 1); refrescar(); return true; }
            break;
        default: break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

QString AbrirBusqueda(const BasesBusqueda& bases, const PeticionBusqueda& peticion, QWidget* padre,
                      const std::function<void(VentanaBusqueda&)>& trasMostrar) {
    Busqueda busqueda;
    if (busqueda.preparar(bases, peticion) != Busqueda::Estado::Lista) return {};
    VentanaBusqueda ventana(busqueda, padre);
    if (trasMostrar) QTimer::singleShot(0, &ventana, [&] { trasMostrar(ventana); });
    ventana.exec();
    return ventana.clave();
}

}  // namespace vex

// The meta-object code of VentanaBusqueda.h, compiled with this source instead of apart.
#include "moc_VentanaBusqueda.cpp"
