// PresentacionDir and VentanaVexJSON: the two windows of a direct
// presentation. PresentacionDir shows the essentials of the return and asks
// for the payment reference (NRC) when it is paid into the agency's
// account; leaving it any way but "&Presentar ..." cancels. VentanaVexJSON
// shows that the agency is being reached while the request runs, and for an
// accepted return that its receipt opens in the browser.
#pragma once

#include "online/PresentacionDirecta.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;

namespace vex::aeat {

class PresentacionDir : public QDialog {
public:
    explicit PresentacionDir(const ResumenPresentacion& resumen, QWidget* padre = nullptr);

    // "&Presentar ...": with a blank NRC asked for, says so and stays open.
    void presentar();
    // The typed NRC ("" when none was asked); nothing when cancelled.
    std::optional<QString> respuesta() const { return respuesta_; }
    QLineEdit* campo(int i) const { return campos_[static_cast<std::size_t>(i)]; }

    // Shows the window; what it answered.
    static std::optional<QString> Confirmar(const ResumenPresentacion& resumen, QWidget* padre);

private:
    std::array<QLineEdit*, 6> campos_{};
    QLabel* etiquetaNrc_ = nullptr;
    std::optional<QString> respuesta_;
};

class VentanaVexJSON : public QDialog {
public:
    // `espera`: seconds the window stays after an accepted return.
    VentanaVexJSON(const EnvioJSON& envio, double espera, QWidget* padre = nullptr);

    const ResultadoEnvio& resultado() const { return resultado_; }

    // Shows the window and posts the request.
    static ResultadoEnvio Enviar(const EnvioJSON& envio, QWidget* padre, double espera = 5);

private:
    void ejecutar();

    EnvioJSON envio_;
    double espera_;
    QLabel* lbMsg_ = nullptr;
    QLabel* lbMsg2_ = nullptr;
    ResultadoEnvio resultado_;
};

}  // namespace vex::aeat
