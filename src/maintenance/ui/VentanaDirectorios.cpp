#include "maintenance/ui/VentanaDirectorios.h"

#include "maintenance/ui/VentanasCodigosInt.h"
#include "platform/Dialogos.h"
#include "platform/Escritorio.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace vex {

using ventanas_codigos::boton;
using ventanas_codigos::colorearCampo;
using ventanas_codigos::icono;

namespace {
const QString kAyudaInformacion = QStringLiteral(" Abrir la carpeta ");
}

VentanaDirectorios::VentanaDirectorios(const QString& datos, const QString& programas, AccionesDirectorios acciones,
                                       QWidget* padre)
    : QDialog(padre), acciones_(std::move(acciones)) {
    setObjectName(QStringLiteral("CambiarDir"));
    setWindowTitle(QStringLiteral("Cambiar Directorio de Datos"));
    ValorIntercambio().clear();
    auto* todo = new QVBoxLayout(this);
    auto* rejilla = new QGridLayout;
    auto etiqueta = [this](const char* texto, int n) {
        auto* l = new QLabel(QString::fromUtf8(texto), this);
        l->setObjectName(QStringLiteral("Lb%1").arg(n));
        return l;
    };
    auto informacion = [this](int n) {
        auto* b = icono(QStringLiteral("(i)"), "", kAyudaInformacion, this);
        b->setObjectName(QStringLiteral("Img%1").arg(n));
        connect(b, &QToolButton::clicked, this, [this, n] { abrirCarpeta(n); });
        return b;
    };
    // The data folder in use.
    rejilla->addWidget(etiqueta("Directorio actual donde están los datos", 1), 0, 0);
    lb0_ = etiqueta("", 0);
    lb0_->setText(datos);
    lb0_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rejilla->addWidget(lb0_, 0, 1);
    rejilla->addWidget(informacion(3), 0, 3);
    const char* etiquetas[] = {"Directorio donde están los datos", "Directorio donde están instalados los programas (*.EXE)",
                               "Directorio donde está el fichero QDV.INI"};
    const int numeros[] = {2, 3, 5};
    const QString valores[] = {datos, programas, rutas::carpetaConfiguracion()};
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(etiqueta(etiquetas[i], numeros[i]), i + 1, 0);
        auto* e = new QLineEdit(valores[i], this);
        e->setObjectName(QStringLiteral("Cmp%1").arg(i));
        e->setMinimumWidth(420);
        e->installEventFilter(this);
        colorearCampo(e);
        rejilla->addWidget(e, i + 1, 1);
        campos_[i] = e;
        rejilla->addWidget(informacion(i), i + 1, 3);
    }
    // The settings file's folder is where this system keeps it; it is shown, not chosen.
    campos_[2]->setReadOnly(true);
    campos_[2]->setFocusPolicy(Qt::ClickFocus);
    for (int i = 0; i < 2; ++i) {
        auto* b = icono(QStringLiteral("..."), i == 0 ? "Image1" : "Image2", QStringLiteral(" Buscar directorio "), this);
        connect(b, &QToolButton::clicked, this, [this, i] { elegirCarpeta(i); });
        rejilla->addWidget(b, i + 1, 2);
    }
    auto* ver = icono(QStringLiteral("Ver"), "ImgVer", QStringLiteral(" Ver el fichero QDV.INI "), this);
    connect(ver, &QToolButton::clicked, this, &VentanaDirectorios::abrirIni);
    rejilla->addWidget(ver, 3, 2);
    rejilla->setColumnStretch(1, 1);
    todo->addLayout(rejilla);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    auto* aceptar = boton(QStringLiteral("&Aceptar"), "CmOp1", this);
    auto* salir = boton(QStringLiteral("&Salir"), "CmOp0", this);
    connect(aceptar, &QPushButton::clicked, this, [this] {
        if (aceptarDirectorios()) accept();
    });
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    fila->addWidget(aceptar);
    fila->addWidget(salir);
    todo->addLayout(fila);
    QTimer::singleShot(0, this, [this] { campos_[0]->setFocus(); });
}

QLineEdit* VentanaDirectorios::campo(int indice) const { return indice >= 0 && indice < 3 ? campos_[indice] : nullptr; }

bool VentanaDirectorios::aceptarDirectorios() {
    const ResultadoDirectorios r = AceptarDirectorios(campos_[0]->text(), campos_[1]->text(), acciones_);
    if (!r.programas.isEmpty()) campos_[1]->setText(r.programas);
    if (!r.datos.isEmpty()) campos_[0]->setText(r.datos);
    if (!r.aceptado) campos_[static_cast<int>(r.foco)]->setFocus();
    return r.aceptado;
}

void VentanaDirectorios::elegirCarpeta(int indice) {
    QLineEdit* e = campos_[indice];
    const QString texto = e->text().trimmed();
    // A blank field starts at the home folder (data) or the program folder.
    const QString inicio = !texto.isEmpty() ? texto : indice == 0 ? QDir::homePath() : rutas::carpetaPrograma();
    const QString elegida = mensajes().elegirCarpeta(QStringLiteral("Seleccionar un directorio"), inicio);
    if (!elegida.isEmpty()) e->setText(rutas::conBarra(elegida));
    e->setFocus();
}

void VentanaDirectorios::abrirCarpeta(int indice) {
    AbrirEnlace(indice == 3 ? lb0_->text() : campos_[indice]->text().trimmed());
}

void VentanaDirectorios::abrirIni() {
    const QString ini = rutas::conBarra(campos_[2]->text().trimmed()) + QStringLiteral("QDV.INI");
    if (QFileInfo(ini).isFile()) AbrirEnlace(ini);
}

bool VentanaDirectorios::eventFilter(QObject* objeto, QEvent* evento) {
    auto* e = qobject_cast<QLineEdit*>(objeto);
    if (!e) return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn) QTimer::singleShot(0, e, [e] { e->selectAll(); });
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_F1) {
            AbrirAyuda();
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

}  // namespace vex

// The meta-object code of VentanaDirectorios.h, compiled with this source instead of apart.
#include "moc_VentanaDirectorios.cpp"
