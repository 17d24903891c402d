#include "db/ui/VentanaInformeError.h"

#include "base/Colores.h"
#include "platform/Escritorio.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace vex {

namespace {

QString hoja(quint32 texto, quint32 fondo) {
    return QStringLiteral("color: %1; background-color: %2;").arg(css(texto), css(fondo));
}

QLabel* etiqueta(const QString& texto, const QString& nombre, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

}  // namespace

VentanaInformeError::VentanaInformeError(const InformeErrorVentana& informe, QWidget* padre)
    : QDialog(padre), datos_(LeerMensajeInformeError(informe.texto)) {
    setObjectName(QStringLiteral("PresentarError"));
    setWindowTitle(QStringLiteral("Información"));
    setModal(true);
    if (QWidget* principal = QApplication::activeWindow()) setWindowIcon(principal->windowIcon());

    // Scheme colours: texts in the section colour, values on colour 5,
    // buttons on colour 4, bands in the title colour.
    const ColoresAplicacion& c = Colores();
    const QString banda = hoja(c.blanco, c.titulo);
    const QString textoEsquema = QStringLiteral("color: %1;").arg(css(c.seccion));
    const QString valor = hoja(c.negro, c.color[4]);
    const QString boton = QStringLiteral("background-color: %1;").arg(css(c.color[3]));

    auto* raiz = new QVBoxLayout(this);
    auto* banda1 = etiqueta(QString(), QStringLiteral("Label3"), this);
    banda1->setFixedHeight(6);
    banda1->setStyleSheet(banda);
    raiz->addWidget(banda1);
    auto* lb0 = etiqueta(QStringLiteral("Se ha detectado algún problema en:"), QStringLiteral("Lb0"), this);
    lb0->setStyleSheet(banda);
    raiz->addWidget(lb0);

    auto* cuerpo = new QHBoxLayout;
    imagen_ = etiqueta(QString(), QStringLiteral("Im0"), this);
    imagen_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    imagen_->setAlignment(Qt::AlignTop);
    cuerpo->addWidget(imagen_);
    auto* rejilla = new QGridLayout;
    const QString titulos[] = {QStringLiteral("Aplicación"), QStringLiteral("Pantalla / Módulo"),
                               QStringLiteral("Rutina"), QStringLiteral("Número de Error")};
    const QString valores[] = {datos_.aplicacion, datos_.modulo, datos_.rutina, datos_.numero};
    for (int i = 0; i < 4; ++i) {
        auto* t = etiqueta(titulos[i], QStringLiteral("Lb%1").arg(i + 1), this);
        t->setStyleSheet(textoEsquema);
        auto* v = etiqueta(valores[i], QStringLiteral("LbMsg%1").arg(i), this);
        v->setStyleSheet(valor);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rejilla->addWidget(t, i, 0);
        rejilla->addWidget(v, i, 1);
    }
    auto* descripcion = etiqueta(datos_.descripcion, QStringLiteral("LbMsg4"), this);
    descripcion->setStyleSheet(valor);
    descripcion->setWordWrap(true);
    descripcion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rejilla->addWidget(descripcion, 4, 0, 1, 2);
    cuerpo->addLayout(rejilla, 1);
    raiz->addLayout(cuerpo);

    auto* lb5 = etiqueta(QStringLiteral("Informe en el recuadro de abajo lo que estaba haciendo antes de producirse "
                                        "el error. Su información puede ayudarnos a resolver más rápidamente el "
                                        "problema. Gracias."),
                         QStringLiteral("Lb5"), this);
    lb5->setWordWrap(true);
    lb5->setStyleSheet(textoEsquema);
    raiz->addWidget(lb5);
    comentario_ = new QPlainTextEdit(this);
    comentario_->setObjectName(QStringLiteral("Cmp0"));
    comentario_->setStyleSheet(valor);
    raiz->addWidget(comentario_);

    auto fila = [&](const QString& texto, const QString& nombre, const QString& pista) {
        auto* h = new QHBoxLayout;
        auto* b = new QPushButton(texto, this);
        b->setObjectName(nombre);
        b->setStyleSheet(boton);
        b->setAutoDefault(false);
        h->addWidget(b);
        if (!pista.isEmpty()) h->addWidget(new QLabel(pista, this), 1);
        raiz->addLayout(h);
        return b;
    };
    auto* email = fila(QStringLiteral("&Email ..."), QStringLiteral("Cm1"),
                       QStringLiteral("<< - Pulse este botón si desea enviar un Email para informar del error."));
    auto* fax = fila(QStringLiteral("&Fax ..."), QStringLiteral("Cm2"),
                     QStringLiteral("<- Pulse este botón si desea preparar un Fax para informar de este error."));
    auto* cancelar = fila(QStringLiteral("&Cancelar"), QStringLiteral("Cm0"), QString());
    auto* banda2 = etiqueta(QString(), QStringLiteral("Label4"), this);
    banda2->setFixedHeight(6);
    banda2->setStyleSheet(banda);
    raiz->addWidget(banda2);

    connect(email, &QPushButton::clicked, this, &VentanaInformeError::OpEMail);
    connect(fax, &QPushButton::clicked, this, &VentanaInformeError::OpFax);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // The warning sign blinks while the window is open.
    parpadeo_ = new QTimer(this);
    parpadeo_->setInterval(500);
    connect(parpadeo_, &QTimer::timeout, this, [this] { imagen_->setVisible(!imagen_->isVisible()); });
    connect(this, &QDialog::finished, parpadeo_, &QTimer::stop);
    parpadeo_->start();
    resize(560, sizeHint().height());
}

QString VentanaInformeError::Mensaje() const { return MensajeInformeError(datos_, comentario_->toPlainText()); }

void VentanaInformeError::OpFax() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString rechazo;
    const QString ruta = GrabarInformeError(Mensaje(), &rechazo);
    QApplication::restoreOverrideCursor();
    if (!ruta.isEmpty()) AbrirFicheroTexto(ruta);
    if (!rechazo.isEmpty()) avisar(rechazo, QStringLiteral("Información"), Icono::Exclamacion);
}

void VentanaInformeError::OpEMail() { EnviarInformeCorreo(Mensaje()); }

AccionInformeError VentanaInformeError::mostrar(const InformeErrorVentana& informe) {
    VentanaInformeError v(informe, QApplication::activeWindow());
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    v.exec();
    QApplication::restoreOverrideCursor();
    return AccionInformeError::Cerrar;
}

}  // namespace vex

// The meta-object code of VentanaInformeError.h, compiled with this source instead of apart.
#include "moc_VentanaInformeError.cpp"
