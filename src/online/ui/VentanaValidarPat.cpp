#include "online/ui/VentanaValidarPat.h"

#include "online/Certificados.h"
#include "online/ui/PresentacionDir.h"
#include "online/ui/VentanasAEATInt.h"
#include "platform/Escritorio.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

namespace vex::aeat {

namespace {

// The list's header, over the columns of LineaLista.
const QString kCampoNif = QStringLiteral("NIF");

QString cabeceraLista() {
    return QStringLiteral(" Código").leftJustified(13) + QStringLiteral("Apellidos y nombre").leftJustified(47) +
           QStringLiteral("Nombre del fichero");
}

}  // namespace

VentanaValidarPat::VentanaValidarPat(const QString& carpeta, const QString& lista, EntornoTelematico entorno,
                                     QWidget* padre)
    : QDialog(padre), carpeta_(carpeta.trimmed()), listaFicheros_(lista), entorno_(std::move(entorno)) {
    setObjectName(QStringLiteral("ValidarPat"));
    setWindowTitle(QStringLiteral("Ficheros Telemáticos "));
    if (padre) setWindowIcon(padre->windowIcon());
    if (!entorno_.confirmar)
        entorno_.confirmar = [this](const ResumenPresentacion& r) { return PresentacionDir::Confirmar(r, this); };
    if (!entorno_.enviar) entorno_.enviar = [this](const EnvioJSON& e) { return VentanaVexJSON::Enviar(e, this); };

    // The folder of the files, opened in the file manager from its icon.
    campos_[2] = campoAEAT(QStringLiteral("Cmp2"), 99, this, true);
    auto* abrir = iconoAEAT(QStyle::SP_DirOpenIcon, QStringLiteral("Img1"), QStringLiteral("Abrir la carpeta"), this);
    connect(abrir, &QToolButton::clicked, this, [this] { AbrirEnlace(campos_[2]->text()); });
    auto* filaCarpeta = new QHBoxLayout;
    filaCarpeta->addWidget(etiquetaAEAT(QStringLiteral("Directorio donde se guardan las declaraciones"), this, campos_[2]));
    filaCarpeta->addWidget(campos_[2], 1);
    filaCarpeta->addWidget(abrir);

    auto* cabecera = bandaAEAT(cabeceraLista(), this);
    cabecera->setFont(fuenteFijaAEAT());
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->setFont(fuenteFijaAEAT());
    lista_->installEventFilter(this);

    idioma_ = new QComboBox(this);
    idioma_->setObjectName(QStringLiteral("CbModelo"));
    idioma_->addItems({QStringLiteral("Castellano"), QStringLiteral("Català"), QStringLiteral("Galego"),
                       QStringLiteral("Valencià")});
    tipo_ = new QComboBox(this);
    tipo_->setObjectName(QStringLiteral("CbPresentar"));
    tipo_->addItems({QStringLiteral("Referencia"), QStringLiteral("Certificado"), QStringLiteral("Por Lotes"),
                     QStringLiteral("Directa")});
    connect(tipo_, &QComboBox::activated, this, &VentanaValidarPat::elegirTipo);
    connect(idioma_, &QComboBox::activated, this, [this] { lista_->setFocus(); });
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(etiquetaAEAT(QStringLiteral("Seleccionar el idioma"), this, idioma_));
    opciones->addWidget(idioma_);
    opciones->addSpacing(24);
    opciones->addWidget(etiquetaAEAT(QStringLiteral("Tipo de presentación"), this, tipo_));
    opciones->addWidget(tipo_);
    opciones->addStretch();

    // The certificate that signs.
    auto* grupo = new QGroupBox(this);
    auto* rejilla = new QGridLayout(grupo);
    cabeceraMarco_ = new QLabel(QStringLiteral("Datos del certificado"), grupo);
    cabeceraMarco_->setObjectName(QStringLiteral("Lb8"));
    cabeceraMarco_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; color: %1; }").arg(css(Colores().seccion)));
    rejilla->addWidget(cabeceraMarco_, 0, 0, 1, 3);
    const struct {
        int campo;
        int longitud;
        const char* etiqueta;
    } certificado[] = {{0, 9, "NIF"}, {1, 99, "Razón Social / Apellidos y nombre"}, {3, 99, "Titular del certificado electrónico"}};
    for (int i = 0; i < 3; ++i) {
        const auto& c = certificado[i];
        QLineEdit* e = campoAEAT(QStringLiteral("Cmp%1").arg(c.campo), c.longitud, grupo);
        e->installEventFilter(this);
        campos_[static_cast<std::size_t>(c.campo)] = e;
        QLabel* l = etiquetaAEAT(QString::fromUtf8(c.etiqueta), grupo, e);
        marco_[static_cast<std::size_t>(2 * i)] = l;
        marco_[static_cast<std::size_t>(2 * i + 1)] = e;
        rejilla->addWidget(l, i + 1, 0);
        rejilla->addWidget(e, i + 1, 1, i == 0 ? Qt::AlignLeft : Qt::Alignment());
    }
    seleccion_ = iconoAEAT(QStyle::SP_FileDialogContentsView, QStringLiteral("ImSel0"),
                           QStringLiteral("Seleccionar el certificado electrónico"), grupo);
    connect(seleccion_, &QToolButton::clicked, this, &VentanaValidarPat::elegirCertificado);
    rejilla->addWidget(seleccion_, 3, 2);
    nota_ = new QLabel(QStringLiteral("NOTA:  Es obligatorio informar el NIF y la R.Social / Nombre"), grupo);
    nota_->setObjectName(QStringLiteral("Lb7"));
    nota_->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    rejilla->addWidget(nota_, 4, 0, 1, 3);
    rejilla->setColumnStretch(1, 1);

    const char* textos[] = {"&Salir", "&Enviar AEAT", "&Validar declaración", "&Imprimir borrador"};
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (int b : {Borrador, Validar, Enviar, Salir}) {
        botones_[static_cast<std::size_t>(b)] = botonAEAT(QString::fromUtf8(textos[b]), QStringLiteral("CmOp%1").arg(b), this);
        connect(botones_[static_cast<std::size_t>(b)], &QPushButton::clicked, this,
                [this, b] { pulsar(static_cast<Boton>(b)); });
        botones->addWidget(botones_[static_cast<std::size_t>(b)]);
    }

    auto* todo = new QVBoxLayout(this);
    todo->addLayout(filaCarpeta);
    todo->addSpacing(4);
    todo->addWidget(cabecera);
    todo->addWidget(lista_, 1);
    todo->addLayout(opciones);
    todo->addWidget(grupo);
    todo->addLayout(botones);
    resize(980, 600);
}

void VentanaValidarPat::activar() {
    if (activada_) return;
    activada_ = true;
    campos_[2]->setText(carpeta_);
    {
        RelojAEAT reloj;
        ficheros_ = CargarValores(listaFicheros_, carpeta_);
        for (const FicheroTelematico& f : ficheros_) lista_->addItem(LineaLista(f));
    }
    if (lista_->count() > 0) lista_->setCurrentRow(0);
    botones_[Enviar]->setEnabled(lista_->count() > 0);
    const AjustesPresentacion a = LeerAjustes();
    idioma_->setCurrentIndex(a.idioma);
    tipo_->setCurrentIndex(static_cast<int>(a.tipo));
    campos_[0]->setText(a.nif);
    campos_[1]->setText(a.nombre);
    campos_[3]->setText(a.titular);
    huella_ = a.huella;
    elegirTipo(tipo_->currentIndex());
}

void VentanaValidarPat::elegirTipo(int tipo) {
    const bool conCertificado = tipo == static_cast<int>(TipoPresentacion::Certificado) ||
                                tipo == static_cast<int>(TipoPresentacion::Directa);
    for (QWidget* w : marco_) w->setEnabled(conCertificado);
    nota_->setVisible(conCertificado);
    cabeceraMarco_->setVisible(conCertificado);
    seleccion_->setVisible(conCertificado);
    lista_->setFocus();
}

AjustesPresentacion VentanaValidarPat::ajustes() const {
    return {idioma_->currentIndex(), static_cast<TipoPresentacion>(tipo_->currentIndex()), campos_[0]->text().trimmed(),
            campos_[1]->text().trimmed(), campos_[3]->text().trimmed(), huella_};
}

const FicheroTelematico* VentanaValidarPat::seleccionado() const {
    const int fila = lista_->currentRow();
    return fila >= 0 && fila < static_cast<int>(ficheros_.size()) && lista_->currentItem()->isSelected()
               ? &ficheros_[static_cast<std::size_t>(fila)]
               : nullptr;
}

bool VentanaValidarPat::nifFirmanteAdmitido() const {
    return tipo_->currentIndex() != static_cast<int>(TipoPresentacion::Directa) || NifCampoAEAT(campos_[0], kCampoNif);
}

void VentanaValidarPat::pulsar(Boton b) {
    if (!botones_[b]->isEnabled()) return;
    if (b == Enviar && !nifFirmanteAdmitido()) return;
    const AjustesPresentacion a = ajustes();
    GrabarAjustes(a);
    if (b == Salir) {
        accept();
        return;
    }
    const ModoPeticion modo = b == Enviar ? ModoPeticion::Enviar : b == Validar ? ModoPeticion::Validar : ModoPeticion::Borrador;
    ValidarPatrimonio(modo, seleccionado(), carpeta_, a, entorno_);
}

void VentanaValidarPat::elegirCertificado() {
    VentanaCertificados chooser(this);
    if (!chooser.cargar()) return;
    if (chooser.exec() != QDialog::Accepted || chooser.nombre().isEmpty()) return;
    const Titular t = TrocearCertificado(chooser.nombre());
    campos_[0]->setText(t.nif);
    campos_[1]->setText(t.nombre);
    campos_[3]->setText(chooser.nombre());
    huella_ = chooser.huella();
}

bool VentanaValidarPat::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(evento);
        const bool intro = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // The list has the focus when the window opens, and a Return pressed
        // once too often after the generation must not reach the agency: a
        // request starts from its own button only.
        if (objeto == lista_ && intro) return true;
        if (intro && objeto == campos_[0] && !IntroNifAEAT(campos_[0], kCampoNif)) return true;
        if (intro && (objeto == campos_[0] || objeto == campos_[1] || objeto == campos_[3])) {
            focusNextChild();
            return true;
        }
    }
    if (evento->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, e, [e] { e->selectAll(); });
    return QDialog::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// VentanaCertificados

VentanaCertificados::VentanaCertificados(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("Certificados"));
    setWindowTitle(QStringLiteral("Selecione un Certificado"));
    if (padre) setWindowIcon(padre->windowIcon());
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("List1"));
    lista_->setFont(fuenteFijaAEAT());
    lista_->setStyleSheet(QStringLiteral("QListWidget { color: %1; }").arg(css(Colores().negro)));
    connect(lista_, &QListWidget::itemActivated, this, [this] { aceptar(); });
    QPushButton* aceptar = botonAEAT(QStringLiteral("&Aceptar"), QStringLiteral("CmOp1"), this);
    QPushButton* cancelar = botonAEAT(QStringLiteral("&Cancelar"), QStringLiteral("CmOp0"), this);
    connect(aceptar, &QPushButton::clicked, this, &VentanaCertificados::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(aceptar);
    botones->addWidget(cancelar);
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(etiquetaAEAT(QStringLiteral("Lista de certificados electrónicos instalados"), this, lista_));
    todo->addWidget(lista_, 1);
    todo->addLayout(botones);
    resize(560, 320);
}

bool VentanaCertificados::cargar() {
    lista_->clear();
    ficheros_ = FicherosCertificados(CarpetaCertificados());
    if (ficheros_.isEmpty()) {
        avisar(QStringLiteral("No se ha encontrado ningún certificado electrónico."), kInformacion);
        return false;
    }
    // A certificate opened before shows its holder beside its file.
    for (const QString& f : ficheros_) {
        const QString usado = CertificadoUsado(f);
        lista_->addItem(usado.isEmpty() ? QFileInfo(f).fileName() : QFileInfo(f).fileName() + QStringLiteral("   ") + usado);
    }
    lista_->setCurrentRow(0);
    return true;
}

void VentanaCertificados::aceptar() {
    const int fila = lista_->currentRow();
    if (fila < 0 || fila >= ficheros_.size()) return;
    std::optional<QByteArray> contrasena = PedirContrasena(QFileInfo(ficheros_.at(fila)).fileName());
    if (!contrasena) return;
    https::IdentidadCliente identidad;
    QString motivo;
    const bool abierto = AbrirCertificado(ficheros_.at(fila), *contrasena, identidad, &motivo);
    contrasena->fill('\0');
    if (!abierto) {
        avisar(motivo, kInformacion);
        return;
    }
    nombre_ = NombreCertificado(identidad.certificado);
    huella_ = HuellaCertificado(identidad.certificado);
    RecordarCertificadoUsado(ficheros_.at(fila), identidad.certificado);
    accept();
}

}  // namespace vex::aeat
