#include "app/ui/EnProceso.h"

#include "base/Colores.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace vex {

EnProceso::EnProceso(QWidget* padre) : QWidget(padre, Qt::Dialog) {
    setObjectName(QStringLiteral("EnProceso"));
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::Box);
    auto* imagen = new QLabel(marco);
    imagen->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(32, 32));
    lbMsg_ = new QLabel(QStringLiteral("Actualizando ..."), marco);
    lbMsg_->setObjectName(QStringLiteral("LbMsg"));
    lbMsg_->setStyleSheet(QStringLiteral("color: ") + css(Colores().color[2]));
    // A message of a few sentences (what the program waits for) goes over
    // several lines.
    lbMsg_->setWordWrap(true);
    lbMsg_->setAlignment(Qt::AlignHCenter);
    auto* dentro = new QVBoxLayout(marco);
    dentro->addWidget(imagen, 0, Qt::AlignHCenter);
    dentro->addWidget(lbMsg_, 0, Qt::AlignHCenter);
    auto* l = new QVBoxLayout(this);
    l->addWidget(marco);
    setMinimumWidth(320);
}

QString EnProceso::mensaje() const { return lbMsg_->text(); }
void EnProceso::establecerMensaje(const QString& mensaje) { lbMsg_->setText(mensaje); }

EnProceso* VerEnProceso(const QString& mensaje, QWidget* principal) {
    auto* v = new EnProceso(principal);
    v->setAttribute(Qt::WA_DeleteOnClose);
    if (!mensaje.isEmpty()) v->establecerMensaje(mensaje);
    if (principal) v->setWindowTitle(principal->windowTitle());
    v->show();
    QApplication::processEvents();
    return v;
}

}  // namespace vex
