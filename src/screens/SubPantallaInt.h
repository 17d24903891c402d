// Internals of the sub-screens: the definitions each screen's source keeps,
// and the small builders they share.
#pragma once

#include "screens/SubPantalla.h"

#include <initializer_list>

namespace vex::subpantallas {

// The sub-screens of the direct-estimation screen (PantallaDirecta.cpp).
std::optional<DefinicionSubPantalla> directa(const QString& nombre);
// The family sub-screens (SubpantallasFamilia.cpp).
std::optional<DefinicionSubPantalla> familia(const QString& nombre, const QString& etiqueta);
// The tenants and expenses of the real-estate screen (SubpantallasInmobiliario.cpp).
std::optional<DefinicionSubPantalla> deInmobiliario(const QString& nombre, const QString& etiqueta);
// The detail of the capital-gains screen (SubpantallasIncrePat.cpp).
std::optional<DefinicionSubPantalla> increPat(const QString& nombre, const QString& etiqueta);
// The further amounts and rectifications of the pending-amounts screen (SubpantallasPendientes.cpp).
std::optional<DefinicionSubPantalla> dePendientes(const QString& nombre, const QString& etiqueta);

// A group of the window's layout: the fields in focus order, captioned as
// their definitions say, in `columnas` pairs of caption and field per line.
GrupoDispuesto grupo(const DefinicionSubPantalla& d, const QString& titulo, std::initializer_list<int> campos,
                     int columnas = 1);
// A sub-screen of amounts ("D1102", no list) in one group captioned as the
// window, with the parent's total.
DefinicionSubPantalla deImportes(const char* nombre, const char* titulo, TotalPantalla total,
                                 std::vector<CampoSubPantalla> campos);
// A table of the window's layout: a caption per column, a line per row of
// fields (-1 an empty cell).
GrupoDispuesto tabla(const DefinicionSubPantalla& d, const QString& titulo, const QStringList& cabeceras,
                     std::vector<FilaTablaDispuesta> filas);

inline const QString kFmtImporte = QStringLiteral("D1102");
inline const QString kFmtFecha = QStringLiteral("F10  ");
inline const QString kFmtNif = QStringLiteral("A09  ");
inline const QString kFmtMes = QStringLiteral("n02  ");
inline const QString kSinLista = QStringLiteral("@");
// "No|No|Sí|Sí" under the header of a two-row list as wide as its field.
inline const QString kListaSiNo = QStringLiteral("****02No|No|Sí|Sí");

}  // namespace vex::subpantallas
