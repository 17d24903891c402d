// SesionResultados: the results screen of a taxpayer code without its
// windows. It calculates the code, loads its stored returns for the sheets
// and lists, finds last year's returns for the comparison, and hands the
// summary its text.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "calc/run/ResultadoCodigo.h"
#include "results/CargaResultados.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vex::db { class BaseDatos; }

namespace vex::resultados {

class ContribuyenteResultados;

// What the results screen is given by the screen that opens it.
struct OpcionesResultados {
    calc::BasesCalculo bases;
    ContribuyenteResultados* contribuyente = nullptr;  // the taxpayer screen beneath (not owned)
    // Opens entry screen n (0 to 13) for the code, in its mode for calls
    // from the results screen, and returns when it closes.
    std::function<void(int pantalla)> abrirPantalla;
    // The private temporary folder, where last year's results are looked for.
    QString carpetaTemporal;
    // "&Imprimir" of the screen and of its summary: prints what the window
    // given shows. None: the button stays disabled.
    std::function<void(QWidget& ventana)> imprimir;
};

// The warning of a calculated code to show the user: the run's own
// (AvisoCalculo) when there is one, else the maternity one; "" none.
QString AvisoAMostrar(const calc::ResultadoCodigo& resultado);

class SesionResultados {
public:
    // `bases` and `contribuyente` (the taxpayer screen beneath) are not owned.
    SesionResultados(calc::BasesCalculo bases, ContribuyenteResultados& contribuyente);
    ~SesionResultados();
    SesionResultados(const SesionResultados&) = delete;
    SesionResultados& operator=(const SesionResultados&) = delete;

    // Opens last year's temporary results database when the private
    // temporary folder holds one (read only; a failure to open it is
    // reported and leaves the comparison without last year).
    void abrirEjercicioAnterior(const QString& carpetaTemporal);
    bool hayEjercicioAnterior() const;

    // Calculates `codigo` and loads its returns. False when the calculation
    // failed (it has reported why; the screen closes). A code the
    // calculation passed over (no birth date) is told to the user and loads
    // as a code without returns.
    bool calcular(const QString& codigo);

    // Calculates both taxations of `codigo`, whichever "Tributación renta"
    // has chosen, and loads them; the choice is put back afterwards (saved
    // blank for the run through the taxpayer screen, then saved again).
    // False when the first save or the calculation failed (each has said why).
    bool calcularAmbas(const QString& codigo);

    const ResultadosCodigo& resultados() const { return resultados_; }
    // The page of the regional window; kept from an earlier load when the
    // last one showed no income-tax return.
    int paginaAutonomica() const { return pagina_; }
    // The warning of the last calculation to show: the run's own, else the
    // maternity one; "" when none.
    const QString& aviso() const { return aviso_; }
    // The summary's hand-over text.
    QString textoResumen() const;
    ContribuyenteResultados& contribuyente() { return contribuyente_; }

private:
    calc::BasesCalculo bases_;
    ContribuyenteResultados& contribuyente_;
    std::unique_ptr<db::BaseDatos> anterior_;
    ResultadosCodigo resultados_;
    int pagina_ = 0;
    QString aviso_;
};

}  // namespace vex::resultados
