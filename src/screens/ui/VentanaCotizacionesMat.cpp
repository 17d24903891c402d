#include "screens/ui/VentanaCotizacionesMat.h"

#include "screens/CotizacionesMat.h"

#include "base/Textos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace vex {

VentanaCotizacionesMat::VentanaCotizacionesMat(SesionCotizacionesMat& sesion, QWidget* padre)
    : MarcoSubPantalla(sesion.modelo(), sesion.definicion(), padre), sesion_(sesion) {
    presta_ = new QCheckBox(QStringLiteral("Si al nacer se percibía alguna prestación de desempleo o estaba dado de alta "
                                           "en la Seg.Social o mutualidad"),
                            this);
    presta_->setObjectName(QStringLiteral("cChPresta"));
    connect(presta_, &QCheckBox::clicked, this, [this](bool si) { sesion_.marcarPrestacion(si); });
    agregarControl(presta_);
    cuerpo()->insertWidget(1, presta_);

    // The two rows of months, each under its question.
    const auto filaMeses = [this](const QString& titulo, const QString& nombre, std::array<QCheckBox*, 12>& casillas,
                                  const std::function<void(int, bool)>& marcar) {
        auto* grupo = new QGroupBox(titulo, this);
        auto* rejilla = new QGridLayout(grupo);
        rejilla->setHorizontalSpacing(10);
        for (int m = 1; m <= 12; ++m) {
            auto* cabecera = new QLabel(NombreMes(m), grupo);
            cabecera->setAlignment(Qt::AlignCenter);
            rejilla->addWidget(cabecera, 0, m - 1);
            auto* c = new QCheckBox(grupo);
            c->setObjectName(nombre + QString::number(m));
            c->setToolTip(NombreMes(m));
            connect(c, &QCheckBox::clicked, this, [marcar, m](bool si) { marcar(m, si); });
            rejilla->addWidget(c, 1, m - 1, Qt::AlignCenter);
            agregarControl(c);
            casillas[static_cast<size_t>(m - 1)] = c;
        }
        return grupo;
    };
    cuerpo()->insertWidget(3, filaMeses(QStringLiteral("Indique los meses si ha percibido un complemento de ayuda para la "
                                                       "infancia"),
                                        QStringLiteral("cChEA"), complemento_,
                                        [this](int m, bool si) { sesion_.marcarComplemento(m, si); }));
    cuerpo()->insertWidget(4, filaMeses(QStringLiteral("Marcar los meses que ha estado en la guardería"),
                                        QStringLiteral("cChMG"), guarderia_,
                                        [this](int m, bool si) { sesion_.marcarGuarderia(m, si); }));

    auto* totales = new QGroupBox(QStringLiteral("Totales"), this);
    auto* filas = new QGridLayout(totales);
    totalMat_ = new QLabel(totales);
    totalMat_->setObjectName(QStringLiteral("LbTotMat"));
    totalGuar_ = new QLabel(totales);
    totalGuar_->setObjectName(QStringLiteral("LbTotGuar"));
    for (QLabel* l : {totalMat_, totalGuar_}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000,00")) + 12);
    }
    filas->addWidget(new QLabel(QStringLiteral("Total deducción por maternidad"), totales), 0, 0);
    filas->addWidget(totalMat_, 0, 1);
    filas->addWidget(new QLabel(QStringLiteral("Total deducción por guarderías"), totales), 1, 0);
    filas->addWidget(totalGuar_, 1, 1);
    filas->setColumnStretch(2, 1);
    cuerpo()->addWidget(totales);

    // The focus goes from the box to the month and year, the boxes, the expenses and the buttons.
    QWidget* anterior = presta_;
    auto siguiente = [&](QWidget* w) {
        if (!w) return;
        setTabOrder(anterior, w);
        anterior = w;
    };
    siguiente(campo(1));
    siguiente(campo(28));
    for (QCheckBox* c : complemento_) siguiente(c);
    for (QCheckBox* c : guarderia_) siguiente(c);
    siguiente(campo(32));
    siguiente(botonAceptar());
    siguiente(botonCancelar());

    sesion_.ponerAviso([this] { refrescar(); });
}

VentanaCotizacionesMat::~VentanaCotizacionesMat() { sesion_.ponerAviso({}); }

void VentanaCotizacionesMat::activar() {
    sesion_.presentar();
    setWindowTitle(sesion_.titulo());
    refrescar();
    presta_->setFocus();
}

bool VentanaCotizacionesMat::aceptar() { return sesion_.aceptar(); }
void VentanaCotizacionesMat::intro(int indice) { sesion_.intro(indice); }
void VentanaCotizacionesMat::salir(int indice) { sesion_.salir(indice); }

void VentanaCotizacionesMat::refrescar() {
    presta_->setChecked(sesion_.prestacion());
    for (int m = 1; m <= 12; ++m) {
        complemento_[static_cast<size_t>(m - 1)]->setChecked(sesion_.complemento(m));
        QCheckBox* g = guarderia_[static_cast<size_t>(m - 1)];
        g->setChecked(sesion_.guarderia(m));
        g->setEnabled(sesion_.guarderiaHabilitada(m));
    }
    totalMat_->setText(sesion_.textoDeduccion());
    totalGuar_->setText(sesion_.textoIncremento());
}

}  // namespace vex

// The meta-object code of VentanaCotizacionesMat.h, compiled with this source instead of apart.
#include "moc_VentanaCotizacionesMat.cpp"
