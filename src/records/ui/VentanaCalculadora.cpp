#include "records/ui/VentanaCalculadora.h"

#include "base/FormatoEs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vex {

namespace {

std::optional<double> valorDe(const QString& texto) {
    double v = 0;
    if (texto.trimmed().isEmpty() || !leerImporte(texto, &v)) return std::nullopt;
    return v;
}

struct DefBoton {
    BotonCalculadora boton;
    const char* texto;
    const char* nombre;
    int fila, columna;
};

}  // namespace

VentanaCalculadora::VentanaCalculadora(const QString& valor, QWidget* padre)
    : QDialog(padre), calc_(valorDe(valor)), valorIntercambio_(valor) {
    setObjectName(QStringLiteral("Calculadora"));
    setWindowTitle(QStringLiteral("Calculadora"));
    auto* principal = new QVBoxLayout(this);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("Readout"));
    readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout_->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: #1f3f6f; padding: 4px; }"));
    principal->addWidget(readout_);

    using B = BotonCalculadora;
    static const DefBoton defs[] = {
        {B::Digito7, "7", "Number7", 0, 0}, {B::Digito8, "8", "Number8", 0, 1}, {B::Digito9, "9", "Number9", 0, 2},
        {B::Dividir, "/", "Operator0", 0, 3}, {B::Cancelar, "C", "Cancel", 0, 4},
        {B::Digito4, "4", "Number4", 1, 0}, {B::Digito5, "5", "Number5", 1, 1}, {B::Digito6, "6", "Number6", 1, 2},
        {B::Multiplicar, "x", "Operator2", 1, 3}, {B::CancelarEntrada, "CE", "CancelEntry", 1, 4},
        {B::Digito1, "1", "Number1", 2, 0}, {B::Digito2, "2", "Number2", 2, 1}, {B::Digito3, "3", "Number3", 2, 2},
        {B::Restar, "-", "Operator3", 2, 3}, {B::Porcentaje, "%", "Percent", 2, 4},
        {B::Digito0, "0", "Number0", 3, 0}, {B::Decimal, ".", "PDecimal", 3, 1}, {B::Igual, "=", "Operator4", 3, 2},
        {B::Sumar, "+", "Operator1", 3, 3}, {B::Importar, "V", "Importar", 3, 4},
    };
    auto* rejilla = new QGridLayout;
    for (const DefBoton& d : defs) {
        auto* b = new QPushButton(QString::fromLatin1(d.texto), this);
        b->setObjectName(QString::fromLatin1(d.nombre));
        b->setAutoDefault(false);
        const BotonCalculadora boton = d.boton;
        connect(b, &QPushButton::clicked, this, [this, boton] { pulsar(boton); });
        botones_[static_cast<int>(d.boton)] = b;
        rejilla->addWidget(b, d.fila, d.columna);
    }
    principal->addLayout(rejilla);

    auto* fila = new QHBoxLayout;
    aceptar_ = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar_->setObjectName(QStringLiteral("CmOp0"));
    cancelar_ = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("CmOp1"));
    for (QPushButton* b : {aceptar_, cancelar_}) {
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    connect(aceptar_, &QPushButton::clicked, this, &VentanaCalculadora::alAceptar);
    connect(cancelar_, &QPushButton::clicked, this, [this] {
        valorIntercambio_ = QStringLiteral("*");
        accept();
    });
    principal->addLayout(fila);

    // Without a field there is nothing to take or to hand back.
    botones_[static_cast<int>(B::Importar)]->setEnabled(calc_.admiteCampo());
    aceptar_->setEnabled(calc_.admiteCampo());
    readout_->setText(calc_.pantalla());
}

QString VentanaCalculadora::pantalla() const { return readout_->text(); }

QPushButton* VentanaCalculadora::boton(BotonCalculadora b) const { return botones_[static_cast<int>(b)]; }

void VentanaCalculadora::pulsar(BotonCalculadora b) {
    calc_.pulsar(b);
    readout_->setText(calc_.pantalla());
}

void VentanaCalculadora::alAceptar() {
    if (!aceptar_->isEnabled()) return;
    valorIntercambio_ = calc_.aceptar();
    readout_->setText(calc_.pantalla());
    accept();
}

void VentanaCalculadora::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Insert) {
        alAceptar();
        return;
    }
    const QString t = e->text();
    if (t.size() == 1) {
        if (const auto b = TeclaCalculadora(t.at(0))) {
            QPushButton* boton = botones_[static_cast<int>(*b)];
            boton->setFocus();
            if (boton->isEnabled()) pulsar(*b);
            return;
        }
        if (t.at(0).isPrint()) return;  // any other character is discarded
    }
    QDialog::keyPressEvent(e);
}

void VentanaCalculadora::abrirSobreCampo(QLineEdit* campo, bool negativos, QWidget* padre) {
    if (!campo) return;
    const QPalette paleta = campo->palette();
    const auto nuevo = AbrirCalculadora(campo->text(), negativos, campo->isReadOnly() || !campo->isEnabled(),
                                        [&](const QString& valor) {
                                            QPalette resaltada = paleta;
                                            resaltada.setColor(QPalette::Base, QColor(255, 255, 160));
                                            campo->setPalette(resaltada);
                                            VentanaCalculadora v(valor, padre);
                                            v.exec();
                                            campo->setPalette(paleta);
                                            return v.valorIntercambio();
                                        });
    if (nuevo) {
        campo->setText(*nuevo);
        emit campo->textEdited(*nuevo);  // the screen's model takes the new text as typed
    }
}

void VentanaCalculadora::abrirSinCampo(QWidget* padre) {
    VentanaCalculadora v(QString(), padre);
    v.exec();
}

}  // namespace vex

// The meta-object code of VentanaCalculadora.h, compiled with this source instead of apart.
#include "moc_VentanaCalculadora.cpp"
