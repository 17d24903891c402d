#include "maintenance/ui/VentanaIntercambioCodigos.h"

#include "maintenance/IntercambioCodigos.h"
#include "maintenance/ui/VentanaSeleccionCodigos.h"
#include "maintenance/ui/VentanasCodigosInt.h"
#include "platform/Procesos.h"
#include "platform/Rutas.h"
#include "platform/ServicioMensajes.h"
#include "records/DialogosCodigo.h"

#include <QApplication>
#include <QCheckBox>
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

// The companion program that lists what was sent, started by F12 when it is
// installed in the program folder.
const QString kListaEnvios = QStringLiteral("ListaEnvios.Exe");

QString titulo(OperacionIntercambio operacion, VentanaIntercambioCodigos::Modo modo) {
    switch (modo) {
    case VentanaIntercambioCodigos::Modo::Copia: return QStringLiteral("Copia de Seguridad");
    case VentanaIntercambioCodigos::Modo::Restaurar: return QStringLiteral("Restaurar Copia de Seguridad");
    case VentanaIntercambioCodigos::Modo::Codigos: break;
    }
    return operacion == OperacionIntercambio::Importar ? QStringLiteral("Importar Códigos ")
                                                    : QStringLiteral("Exportar Códigos ");
}

// What both runs take from the window: the final message, the free space
// and the progress line.
template <class Opciones>
Opciones opcionesDeVentana(const EspacioLibre& espacioLibre, Progreso progreso) {
    Opciones o;
    o.mensajeFinal = true;
    o.espacioLibre = espacioLibre;
    o.progreso = std::move(progreso);
    return o;
}

}  // namespace

VentanaIntercambioCodigos::VentanaIntercambioCodigos(OperacionIntercambio operacion, const BasesCodigo& bases,
                                                     ContextoDialogosCodigo contexto, const QString& carpetaDatos, Modo modo,
                                                     QWidget* padre)
    : QDialog(padre), operacion_(operacion), modo_(modo), bases_(bases), contexto_(std::move(contexto)) {
    setObjectName(QString::fromUtf8(kVentanaIntercambio));
    setWindowTitle(titulo(operacion, modo));
    auto* todo = new QVBoxLayout(this);
    auto* encabezado = new QLabel(QStringLiteral("Directorios"), this);
    encabezado->setObjectName(QStringLiteral("LbCmp2"));
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);
    todo->addWidget(encabezado);
    auto* rejilla = new QGridLayout;
    const char* etiquetas[] = {"Origen", "Destino"};
    for (int i = 0; i < 2; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("Cmp%1").arg(i));
        e->setMinimumWidth(420);
        e->installEventFilter(this);
        colorearCampo(e);
        auto* l = new QLabel(QString::fromUtf8(etiquetas[i]), this);
        l->setObjectName(QStringLiteral("LbCmp%1").arg(i));
        l->setBuddy(e);
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(e, i, 1);
        (i == 0 ? origen_ : destino_) = e;
    }
    image1_ = icono(QStringLiteral("..."), "Image1", QString(), this);
    connect(image1_, &QToolButton::clicked, this, [this] { buscarDirectorio(campoActual_); });
    rejilla->addWidget(image1_, 0, 2, 2, 1, Qt::AlignVCenter);
    todo->addLayout(rejilla);
    chAviso_ = new QCheckBox(QStringLiteral("&Avisar si el código ya existe"), this);
    chAviso_->setObjectName(QStringLiteral("ChAviso"));
    chAviso_->setChecked(true);
    todo->addWidget(chAviso_);
    lbTras_ = new QLabel(this);
    lbTras_->setObjectName(QStringLiteral("LbTras"));
    todo->addWidget(lbTras_);
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    inicio_ = boton(modo == Modo::Codigos ? QStringLiteral("Sele&ccionar...") : QStringLiteral("I&nicio"), "CmOp1", this);
    auto* salir = boton(QStringLiteral("&Salir"), "CmOp0", this);
    connect(inicio_, &QPushButton::clicked, this, &VentanaIntercambioCodigos::iniciar);
    connect(salir, &QPushButton::clicked, this, &QDialog::reject);
    fila->addWidget(inicio_);
    fila->addWidget(salir);
    todo->addLayout(fila);

    const QString intercambio = CarpetaIntercambioPorDefecto();
    const QString datos = rutas::conBarra(carpetaDatos);
    const bool importar = operacion == OperacionIntercambio::Importar;
    origen_->setText(importar ? intercambio : datos);
    destino_->setText(importar ? datos : intercambio);
    QTimer::singleShot(0, this, [this, importar] { campo(importar ? 0 : 1)->setFocus(); });

    pedirLimites = [this] {
        LimitesCod limites(contexto_, QStringLiteral("T"), this);
        limites.exec();
        return limites.respuesta();
    };
    elegirCodigos = [this](const QString& carpeta) {
        VentanaSeleccionCodigos seleccion(carpeta, this);
        if (!seleccion.cargar()) return QString();
        seleccion.exec();
        return seleccion.respuesta();
    };
}

void VentanaIntercambioCodigos::normalizarCarpetas() {
    for (QLineEdit* e : {origen_, destino_}) {
        const QString t = e->text().trimmed();
        e->setText(t.isEmpty() ? t : rutas::conBarra(t));
    }
}

void VentanaIntercambioCodigos::enMarcha(bool marcha) {
    inicio_->setEnabled(!marcha);
    chAviso_->setVisible(!marcha);
    if (marcha) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void VentanaIntercambioCodigos::progresar(const QString& texto) {
    lbTras_->setText(texto);
    lbTras_->repaint();
}

void VentanaIntercambioCodigos::iniciar() {
    if (operacion_ == OperacionIntercambio::Importar) opImportarCodigos();
    else if (AvisoSinRegistros(contexto_.contribuyentes)) opExportarCodigos();
}

void VentanaIntercambioCodigos::opExportarCodigos() {
    normalizarCarpetas();
    const QString origen = origen_->text(), destino = destino_->text();
    if (!Validaciones(OperacionIntercambio::Exportar, origen, destino) ||
        !UnidadPreparada(destino, kEspacioExportar, espacioLibre))
        return;
    // The code exchange asks for a range; the other modes take every code.
    const QString limites = modo_ == Modo::Codigos && pedirLimites ? pedirLimites() : LimitesTodos();
    if (limites.isEmpty()) return;
    const QString codigos = BuscarLimites(*bases_.general, limites);
    if (!codigos.isEmpty()) {
        auto o = opcionesDeVentana<OpcionesExportacion>(espacioLibre, [this](const QString& t) { progresar(t); });
        o.preguntarSiExiste = chAviso_->isChecked();
        enMarcha(true);
        TraspasoMdbAsc(bases_, codigos.split(u'|'), destino, o);
        enMarcha(false);
    }
    destino_->setFocus();
    progresar({});
}

void VentanaIntercambioCodigos::opImportarCodigos() {
    normalizarCarpetas();
    const QString origen = origen_->text(), destino = destino_->text();
    if (!Validaciones(OperacionIntercambio::Importar, origen, destino) ||
        !UnidadPreparada(destino, kEspacioImportar, espacioLibre))
        return;
    const QString codigos = elegirCodigos ? elegirCodigos(origen) : QString();
    if (!codigos.isEmpty()) {
        auto o = opcionesDeVentana<OpcionesImportacion>(espacioLibre, [this](const QString& t) { progresar(t); });
        o.avisarSiExiste = chAviso_->isChecked();
        enMarcha(true);
        TraspasoAscMdb(bases_, codigos.split(u'|'), origen, o);
        enMarcha(false);
    }
    origen_->setFocus();
    progresar({});
}

void VentanaIntercambioCodigos::buscarDirectorio(int indice) {
    QLineEdit* e = campo(indice);
    const QString inicio = e->text().trimmed().isEmpty() ? QDir::homePath() : e->text().trimmed();
    const QString elegida = mensajes().elegirCarpeta(QStringLiteral("Seleccionar un directorio"), inicio);
    if (!elegida.isEmpty()) e->setText(rutas::conBarra(elegida));
    e->setFocus();
}

bool VentanaIntercambioCodigos::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != origen_ && objeto != destino_) return QDialog::eventFilter(objeto, evento);
    const int i = objeto == origen_ ? 0 : 1;
    if (evento->type() == QEvent::FocusIn) {
        campoActual_ = i;
        image1_->setToolTip(i == 0 ? QStringLiteral(" Ctrl+B  Buscar directorio Origen ")
                                   : QStringLiteral(" Ctrl+B  Buscar directorio Destino "));
        auto* e = static_cast<QLineEdit*>(objeto);
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    if (k->key() == Qt::Key_B && k->modifiers() == Qt::ControlModifier) {
        buscarDirectorio(i);
        return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    return false;
}

void VentanaIntercambioCodigos::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_F12 && operacion_ == OperacionIntercambio::Importar) {
        const QString programa = rutas::carpetaPrograma() + kListaEnvios;
        if (QFileInfo(programa).isFile()) EjecutarPrograma(programa);
        return;
    }
    QDialog::keyPressEvent(evento);
}

}  // namespace vex

// The meta-object code of VentanaIntercambioCodigos.h, compiled with this source instead of apart.
#include "moc_VentanaIntercambioCodigos.cpp"
