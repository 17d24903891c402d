// Instalacion: what the installation settings say of the program's
// surroundings (the suite's other applications, the maker's web address and
// telephone, the help file) and the dates on which the program reminds the
// user of a new version or greets them.
//
// Nothing in the program calls AvisoEjercicioAnteriorAbierto or IniAplicacion
// yet: they are reached by their tests only.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace vex {

// Installation settings ([Instalacion] of the general settings file).
struct AplicacionSuite {
    QString codigo;  // names its program (codigo + "2025.EXE") and its database (codigo + "25.Mdb")
    QString nombre;  // caption of its option and title of its window
};
// The four other applications of the suite (options 100 to 103); entries
// with an empty code are not installed.
std::vector<AplicacionSuite> AplicacionesSuite();
QString WebFabricante();
QString TelefonoFabricante();

// The programs of earlier fiscal years installed beside this one (option
// 112): "vex" + program year in `carpeta`, from the year before `hoy`'s down
// to 2001, at most five, newest first; each titled "Vex y Patrimonio " and
// its fiscal year (the program year less one), the title its window has
// when it runs.
struct ProgramaAnterior {
    QString titulo;
    QString programa;
};
std::vector<ProgramaAnterior> BuscarExesAnteriores(const QString& carpeta, const QDate& hoy = QDate::currentDate());

// That a program of an earlier year is running and must be closed before
// the operation is repeated, followed by `texto` (a warning, title
// "Información"); no operation of this version asks for it.
void AvisoEjercicioAnteriorAbierto(const QString& texto);

// The program's help texts: program folder + "2025/VEX25.INI".
QString IniAplicacion();

// False when `hoy` lies before `inicio` or after `fin` ("dd-mm-yyyy", both
// ends inclusive); otherwise true when at least `minimoDias` days have passed
// since [General] FechaUltimaVEX (the start date when it is empty).
bool AvisoVersionPendiente(const QString& inicio, const QString& fin, int minimoDias,
                           const QDate& hoy = QDate::currentDate());
// The Christmas greeting is shown between 16 December 2025 and 6 January 2026
// (both excluded).
bool EpocaFestiva(const QDate& hoy = QDate::currentDate());

}  // namespace vex
