// ContribuyenteResultados: the taxpayer screen beneath the results screen, as
// the results and their summary use it: the fields it shows (by the screen's
// field index, as displayed there) and its save.
#pragma once

#include <QString>

namespace vex::resultados {

namespace campo {
inline constexpr int Apellido1 = 1;
inline constexpr int Apellido2 = 2;
inline constexpr int Nombre = 3;
inline constexpr int Nif = 19;
inline constexpr int EstadoDeclaracion = 28;  // EstadoDeclaracionIRPF: "Pendiente", ...
inline constexpr int Comunidad = 29;          // ComunidadAutonoma
inline constexpr int EstadoCivil = 30;        // "Casado", ...
inline constexpr int Tributacion = 31;        // TributacionIRPF: "Conjunta", "Individual" or " " (not chosen)
inline constexpr int Compensacion = 35;       // CompensacionConyuges: "No" or "Sí"
}  // namespace campo

// "Tributación renta" not chosen: the calculation makes both taxations.
inline const QString TributacionSinElegir = QStringLiteral(" ");

class ContribuyenteResultados {
public:
    virtual ~ContribuyenteResultados() = default;
    virtual QString texto(int indice) const = 0;
    virtual void ponerTexto(int indice, const QString& texto) = 0;
    // The taxpayer screen's save of the record shown; false when it did not save.
    virtual bool grabar() = 0;
    // After a calculation of the code, which may have stored into its record
    // (the taxation "I" of an individual pass): the screen, which saved the
    // record before it, takes the record as the calculation left it, so that
    // its next save (the summary's, the adviser's) stores over it.
    virtual void releerTrasCalculo() {}
};

}  // namespace vex::resultados
