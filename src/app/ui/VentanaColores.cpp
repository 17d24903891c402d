#include "app/ui/VentanaColores.h"

#include "base/Colores.h"
#include "app/ui/EtiquetaPulsableInt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex {

namespace {

// A swatch: the scheme's band colours one under the other.
QString estiloMuestra(int esquema, bool marcada) {
    const ColoresAplicacion c = ColoresDeEsquema(esquema);
    return QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:0.33 %1, "
                          "stop:0.34 %2, stop:0.66 %2, stop:0.67 %3, stop:1 %3); border: %4px solid %5; }"
                          "QLabel:hover { border: 3px solid %6; }")
        .arg(css(c.color[0]), css(c.color[1]), css(c.color[4]), marcada ? QStringLiteral("3") : QStringLiteral("1"),
             marcada ? QStringLiteral("black") : QStringLiteral("gray"), css(c.color[2]));
}

}  // namespace

VentanaColores::VentanaColores(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("Colores"));
    setWindowTitle(QStringLiteral("Selección de colores - Ejercicio 2025"));
    if (padre) setWindowIcon(padre->windowIcon());

    auto* instruccion = new QLabel(
        QStringLiteral("Seleccione con el ratón el color que desea que tengan las aplicaciones para este ejercicio"),
        this);
    instruccion->setWordWrap(true);
    instruccion->setStyleSheet(QStringLiteral("color: %1").arg(css(Colores().color[2])));

    auto* rejilla = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto* m = new EtiquetaPulsable(this);
        m->setObjectName(QStringLiteral("ImCol%1").arg(i));
        m->setFixedSize(120, 80);
        m->setCursor(Qt::PointingHandCursor);
        m->alPulsar = [this, i] {
            SelecColor(i);
            GrabarColor();
        };
        muestras_[i] = m;
        rejilla->addWidget(m, i / 2, i % 2);
    }
    salir_ = new QPushButton(QStringLiteral("&Salir"), this);
    connect(salir_, &QPushButton::clicked, this, &QDialog::reject);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(salir_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(instruccion);
    l->addLayout(rejilla);
    l->addLayout(botones);

    SelecColor(NumeroColor() >= 0 && NumeroColor() <= 3 ? NumeroColor() : 0);
}

void VentanaColores::SelecColor(int esquema) {
    if (esquema < 0 || esquema > 3) return;
    seleccionado_ = esquema;
    for (int i = 0; i < 4; ++i) muestras_[i]->setStyleSheet(estiloMuestra(i, i == esquema));
}

void VentanaColores::GrabarColor() {
    vex::GrabarColor(seleccionado_);
    accept();
}

}  // namespace vex
