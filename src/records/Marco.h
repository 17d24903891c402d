// Marco: the frame shared by the taxpayer screen and the category screens,
// as far as it is logic: tab captions, the taxpayer title, which tabs have
// rows (underlined), and the field help texts of the year's help INI.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vex {

namespace db { class BaseDatos; }

// Caption of tab 0 to 14 ("Unidad Familiar" ... ; tab 14 "AEAT Importar" on
// the taxpayer screen, "AEAT Ver" elsewhere).
QString TituloCarpeta(int carpeta, bool pantallaContribuyente);
// Tool tip of tab 14.
QString AyudaCarpetaAeat(bool pantallaContribuyente);
// The year banner, "EJERCICIO  2024".
QString BannerEjercicio();
// What the taxpayer screen's caption carries after its name, " - EJERCICIO 2024".
QString SufijoTituloEjercicio();

// "  CODE - Surname1 Surname2, Name", or "  CODE" when the three are empty.
QString TituloContribuyente(const QString& codigo, const QString& apellido1, const QString& apellido2,
                            const QString& nombre);

// The table of a category tab 0 to 13; tab 11 needs the taxpayer's community
// (1 to 20): "Autonomicas" + two digits. "" when there is none.
QString TablaCarpeta(int carpeta, const QString& comunidad = {});

// PresentaHayReg: for tabs 0 to 13, whether the code has rows in the tab's
// table of `bd`. nullopt leaves a tab as it was: tab 11 when the community is
// blank or not a community number, and every tab from the one whose query
// failed (the failure is reported).
std::array<std::optional<bool>, 14> PresentaHayReg(db::BaseDatos& bd, const QString& codigo,
                                                    const QString& comunidad);

// AyudaCampo: the help text of a field from the help INI ("2025/VEX25.INI" of
// the program folder), section = screen, key = control index; as the help
// line shows it (TextoAyuda), "" when there is none.
QString AyudaCampoIni(const QString& pantalla, int indice);

}  // namespace vex
