#include "records/ui/VentanaSeleccion.h"

#include "base/Colores.h"
#include "platform/ServicioMensajes.h"
#include "records/ui/VentanasInt.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vex {

VentanaSeleccion::VentanaSeleccion(ListaSeleccion lista, QString tag, const QString& textoPaso, QWidget* padre)
    : QDialog(padre), datos_(std::move(lista)), tag_(std::move(tag)) {
    setObjectName(NombreListaSeleccion(datos_.tipo));
    setWindowTitle(TituloListaSeleccion(datos_.tipo));
    auto* todo = new QVBoxLayout(this);
    auto* fila = new QHBoxLayout;
    auto* etiqueta = new QLabel(QStringLiteral("&Buscar..."), this);
    cmp_ = new QLineEdit(this);
    cmp_->setObjectName(QStringLiteral("Cmp"));
    etiqueta->setBuddy(cmp_);
    fila->addWidget(etiqueta);
    fila->addWidget(cmp_, 1);
    const bool municipios = datos_.tipo == TipoListaSeleccion::Municipio;
    if (municipios) {
        siguiente_ = new QPushButton(QStringLiteral("&Siguiente"), this);
        siguiente_->setObjectName(QStringLiteral("CmSig"));
        siguiente_->setAutoDefault(false);
        connect(siguiente_, &QPushButton::clicked, this, &VentanaSeleccion::buscar);
        fila->addWidget(siguiente_);
    }
    todo->addLayout(fila);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->addItems(datos_.entradas);
    QFont fija(QStringLiteral("Monospace"));
    fija.setStyleHint(QFont::TypeWriter);
    lista_->setFont(fija);
    todo->addWidget(lista_, 1);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &VentanaSeleccion::elegir);

    cmp_->installEventFilter(this);
    lista_->installEventFilter(this);
    const ColoresAplicacion& c = Colores();
    cmp_->setStyleSheet(QStringLiteral("color: black; background: %1").arg(css(c.color[4])));
    lista_->setStyleSheet(QStringLiteral("QListWidget { color: %1 }").arg(css(c.color[2])));
    resize(municipios || datos_.tipo == TipoListaSeleccion::Epigrafe ? 560 : 420, 420);

    if (lista_->count() > 0) lista_->setCurrentRow(0);
    if (municipios || datos_.tipo == TipoListaSeleccion::MunicipioRioja) {
        const QString t = textoPaso.trimmed();
        if (!t.isEmpty()) cmp_->setText(t);
    }
}

void VentanaSeleccion::buscar() {
    const QString texto = cmp_->text();
    if (texto.trimmed().isEmpty()) return;
    // The municipalities search on from the entry after the selected one.
    const int desde = datos_.tipo == TipoListaSeleccion::Municipio && !lista_->selectedItems().isEmpty()
                          ? lista_->currentRow() + 1
                          : 0;
    const int fila = BuscarEnListaSeleccion(datos_.entradas, texto, desde);
    if (fila >= 0) {
        lista_->setCurrentRow(fila);
        lista_->setFocus();
        return;
    }
    avisar(QStringLiteral("El valor no se ha encontrado."), QStringLiteral("Información"));
    if (datos_.tipo == TipoListaSeleccion::Municipio) lista_->setFocus();
}

void VentanaSeleccion::elegir() {
    const int fila = lista_->currentRow();
    if (fila < 0) return;
    eleccion_ = ElegirEnLista(datos_, tag_, lista_->item(fila)->text());
    accept();
}

bool VentanaSeleccion::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        if (e->key() == Qt::Key_Escape) {
            reject();
            return true;
        }
        if (esIntro(e)) {
            if (objeto == cmp_) buscar();
            else if (objeto == lista_) elegir();
            return true;
        }
    }
    // The next search starts from the top again.
    if (evento->type() == QEvent::FocusIn && objeto == cmp_ && datos_.tipo == TipoListaSeleccion::Municipio)
        lista_->clearSelection();
    return QDialog::eventFilter(objeto, evento);
}

void VentanaSeleccion::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (esIntro(e)) return;  // never closes the window by itself
    QDialog::keyPressEvent(e);
}

std::optional<EleccionLista> AbrirListaSeleccion(TipoListaSeleccion tipo, const QString& tag, const QString& textoPaso,
                                                 QWidget* padre, const std::function<void(VentanaSeleccion&)>& trasMostrar,
                                                 const QString& carpeta) {
    // The headings read the activity type from the hand-over text.
    ListaSeleccion lista = CargarListaSeleccion(tipo, carpeta, tag, tipo == TipoListaSeleccion::Epigrafe ? textoPaso : QString());
    if (lista.entradas.isEmpty()) return std::nullopt;
    VentanaSeleccion ventana(std::move(lista), tag, textoPaso, padre);
    if (trasMostrar) QTimer::singleShot(0, &ventana, [&] { trasMostrar(ventana); });
    ventana.exec();
    return ventana.eleccion();
}

}  // namespace vex

// The meta-object code of VentanaSeleccion.h, compiled with this source instead of apart.
#include "moc_VentanaSeleccion.cpp"
