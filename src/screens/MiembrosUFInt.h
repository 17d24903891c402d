// The fields of the family-unit screen that its own code and its
// sub-screens read and write, by control index.
#pragma once

namespace vex::uf {

inline constexpr int kNif = 0;
inline constexpr int kParentesco = 4;
inline constexpr int kNacimiento = 5;
inline constexpr int kDiscapacidad = 6;
inline constexpr int kFiliacion = 8;       // Perceptor: blank a child of both, else of one spouse alone
inline constexpr int kTipoVia = 15;
inline constexpr int kPoblacion = 22;
inline constexpr int kCodigoPoblacion = 23;
inline constexpr int kAdopcion = 33;
inline constexpr int kMaterialEscolar = 37;
inline constexpr int kRentas = 34;
inline constexpr int kFallecimiento = 38;
inline constexpr int kGuarderias = 43;
inline constexpr int kMesesGuarderia = 46;
inline constexpr int kMesesMaternidad = 47;
inline constexpr int kAnticipo = 48;
inline constexpr int kGuarderiasMaternidad = 49;
inline constexpr int kImporteMaternidad = 51;
inline constexpr int kAplica = 52;
inline constexpr int kPaisUE = 54;
inline constexpr int kNifOtroPadre = 62;
inline constexpr int kMesGuarderia01 = 84;   // to 95
inline constexpr int kDeduccionGuarderia = 96;
inline constexpr int kInfancia01 = 98;       // to 109
inline constexpr int kAltaSegSoc = 110;
inline constexpr int kMesCotiza = 111;
inline constexpr int kAnoCotiza = 112;
inline constexpr int kComunidad = 113;     // the spouse's ComunidadAutonoma

}  // namespace vex::uf
