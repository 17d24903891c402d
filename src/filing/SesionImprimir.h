// SesionImprimir: the generation dialog ("Tipo de Impresión") without its
// window. The dialog is opened with the chosen codes (from the main window's
// code selection, or the code of the taxpayer screen); its first activation
// calculates them; "&Aceptar" checks the declaration date and the output
// folder, writes the due presentation files (asking before each when one
// code was chosen) and hands the list of files made to the validation and
// presentation window.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "calc/run/ResultadoCodigo.h"
#include "filing/Escritores.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vex::resultados { class ContribuyenteResultados; }

namespace vex::presentacion {

inline constexpr char kFechaIncorrecta[] = "La fecha de la declaración es incorrecta";
// Why the declaration date `tecleada` (as typed) is refused: it is no date,
// it is not after the end of the year whose returns are filed (the returns
// of 2024 are filed from 2025 on), or it is after `hoy` (a declaration is
// dated the day it is signed). kFechaIncorrecta, what is wrong, where to
// write it (`donde`: "en «Fecha»") and the form it takes; "" for a date
// taken.
QString MotivoFechaDeclaracion(const QString& tecleada, const QString& donde, const QDate& hoy = QDate::currentDate());

// The declaration date typed ("31/12/2024"; "-" or "." between the parts,
// two-digit years too) as "dd/mm/yyyy"; "" when it is no date.
QString LeerFechaDeclaracion(const QString& texto);

struct OpcionesImprimir {
    calc::BasesCalculo bases;
    QString carpetaPrograma;  // its "2025/" holds the layouts
    // The taxpayer screen the dialog was opened from (its status shows the
    // return listed); nullptr from the main window.
    resultados::ContribuyenteResultados* pantalla = nullptr;
    // The validation and presentation window, given the output folder and
    // the files made ("code,name|" each). Without one the list is shown in
    // a message.
    std::function<void(const QString& carpeta, const QString& lista)> validar;
    // The program's printer set-up (Ctrl+P); nothing without one.
    std::function<void()> configurarImpresora;
    Escritores escritores;
};

// The sheets of a printed model for the dialog's sheet list: "Todas", then
// its sheets, annexes and payment documents (model 0 the income tax, 1 the
// joint income tax, 2 the wealth tax); empty for any other model.
QStringList HojasModelo(int modelo);

class SesionImprimir {
public:
    // `codigos`: the chosen codes joined by "|".
    SesionImprimir(OpcionesImprimir opciones, const QString& codigos);

    // The fields as the dialog opens: [General] PathInternet, or the private
    // temporary folder when it is blank; today's date.
    QString carpetaInicial() const;
    static QString fechaInicial();

    // First activation: calculates the codes and shows the run's warnings.
    // False when the calculation gave up (it has said why): the dialog closes.
    bool calcular();

    enum class Aceptacion { FechaIncorrecta, CarpetaRechazada, Generado };
    // "&Aceptar": a date refused (MotivoFechaDeclaracion), a blank folder, a missing folder
    // the user does not want created (or that cannot be) stop here, with
    // their message. Otherwise the folder, ending in "/", is stored as
    // [General] PathInternet, the files are written, the returns and codes
    // without a file are told, and the validation window gets the list.
    Aceptacion aceptar(QString& carpeta, const QString& fecha);

    // The list of the last run's files for the validation window ("" none).
    const QString& listaValidacion() const { return lista_; }
    // "&Validar Patrimonio": the validation window with that list.
    void validarPatrimonio(const QString& carpeta) const;
    // Ctrl+P: the program's printer set-up.
    void configurarImpresora() const {
        if (opciones_.configurarImpresora) opciones_.configurarImpresora();
    }

private:
    bool comprobarCarpeta(QString& carpeta) const;

    OpcionesImprimir opciones_;
    QStringList codigos_;
    std::vector<calc::ResultadoCodigo> calculados_;
    QString lista_;
};

}  // namespace vex::presentacion
