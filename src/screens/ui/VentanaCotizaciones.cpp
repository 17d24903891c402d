#include "screens/ui/VentanaCotizaciones.h"

#include "base/Textos.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vex {

namespace {

// The fields of each half: NIF, question, first month, activity question.
struct Mitad {
    int nif, pregunta, primerImporte, actividad;
    const char* casilla;
};
const Mitad kMitades[2] = {{0, 1, 2, 28, "cChEADec"}, {14, 15, 16, 29, "cChEACon"}};

}  // namespace

VentanaCotizaciones::VentanaCotizaciones(SesionCotizaciones& sesion, QWidget* padre)
    : MarcoSubPantalla(sesion.modelo(), sesion.definicion(), padre), sesion_(sesion) {
    QWidget* anterior = nullptr;
    auto siguiente = [&](QWidget* w) {
        if (anterior) setTabOrder(anterior, w);
        anterior = w;
    };
    for (int mitad = 0; mitad < 2; ++mitad) {
        const Mitad& h = kMitades[mitad];
        const auto quien = static_cast<SesionCotizaciones::Mitad>(mitad);
        // The half's total under its twelve months.
        if (QGroupBox* g = grupoCampo(h.primerImporte)) {
            auto* rejilla = static_cast<QGridLayout*>(g->layout());
            auto* total = new QLabel(g);
            total->setObjectName(mitad == 0 ? QStringLiteral("LbTotD") : QStringLiteral("LbTotC"));
            total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            total->setFrameShape(QFrame::StyledPanel);
            total->setMinimumWidth(total->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000,00")) + 12);
            const int fila = rejilla->rowCount();
            auto* caption = new QLabel(QStringLiteral("Total"), g);
            caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla->addWidget(caption, fila, 0);
            rejilla->addWidget(total, fila, 1);
            totales_[mitad] = total;
        }
        // The months of activity beside their question.
        if (QGroupBox* g = grupoCampo(h.actividad)) {
            auto* rejilla = static_cast<QGridLayout*>(g->layout());
            auto* meses = new QWidget(g);
            auto* cuadro = new QGridLayout(meses);
            cuadro->setContentsMargins(0, 0, 0, 0);
            cuadro->setHorizontalSpacing(4);
            for (int m = 1; m <= 12; ++m) {
                auto* c = new QCheckBox(NombreMes(m), meses);
                c->setObjectName(QString::fromLatin1(h.casilla) + QString::number(m));
                connect(c, &QCheckBox::clicked, this, [this, quien, m](bool si) { sesion_.marcarActividad(quien, m, si); });
                agregarControl(c);
                cuadro->addWidget(c, (m - 1) / 6, (m - 1) % 6);
                actividad_[mitad][static_cast<size_t>(m - 1)] = c;
            }
            rejilla->addWidget(meses, rejilla->rowCount(), 0, 1, rejilla->columnCount());
        }
        for (int i : {h.nif, h.pregunta}) siguiente(campo(i));
        for (int m = 0; m < 12; ++m) siguiente(campo(h.primerImporte + m));
        siguiente(campo(h.actividad));
        for (QCheckBox* c : actividad_[mitad]) siguiente(c);
    }
    siguiente(botonAceptar());
    siguiente(botonCancelar());
    sesion_.ponerAviso([this] { refrescar(); });
    refrescar();
}

VentanaCotizaciones::~VentanaCotizaciones() { sesion_.ponerAviso({}); }

bool VentanaCotizaciones::aceptar() { return sesion_.aceptar(); }

bool VentanaCotizaciones::eventFilter(QObject* objeto, QEvent* evento) {
    // Enter on a half's December box moves on to the spouse's question, or to "&Aceptar".
    if (evento->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(evento);
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            QWidget* destino = objeto == actividad_[0][11]   ? static_cast<QWidget*>(campo(kMitades[1].pregunta))
                               : objeto == actividad_[1][11] ? static_cast<QWidget*>(botonAceptar())
                                                             : nullptr;
            if (destino) {
                if (destino->isEnabled()) destino->setFocus();
                return true;
            }
        }
    }
    return MarcoSubPantalla::eventFilter(objeto, evento);
}

void VentanaCotizaciones::refrescar() {
    for (int mitad = 0; mitad < 2; ++mitad) {
        const auto quien = static_cast<SesionCotizaciones::Mitad>(mitad);
        for (int m = 1; m <= 12; ++m) {
            QCheckBox* c = actividad_[mitad][static_cast<size_t>(m - 1)];
            if (!c) continue;
            c->setChecked(sesion_.actividad(quien, m));
            c->setEnabled(sesion_.actividadHabilitada(quien));
        }
        if (QLabel* t = totales_[mitad]) {
            t->setText(sesion_.total(quien));
            t->setEnabled(sesion_.totalHabilitado(quien));
        }
    }
}

}  // namespace vex

// The meta-object code of VentanaCotizaciones.h, compiled with this source instead of apart.
#include "moc_VentanaCotizaciones.cpp"
