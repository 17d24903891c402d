// Capturas: pictures of the program's windows, to look at all of them at
// once (scripts/screenshots, through the program vexcapturas). Each renderer
// opens its windows offscreen over a scratch data folder, shows a row of
// sample data, grabs them at the size asked for and writes PNG files.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace vex {

namespace db { class BaseDatos; }
class VentanaEntrada;

struct EntornoCaptura {
    db::BaseDatos& general;     // GEN25.MDB, with the sample taxpayer
    db::BaseDatos& aplicacion;  // VEX25.MDB
    db::BaseDatos* legal;       // _LEGAL25.MDB of the program folder, read-only; nullptr when missing
    QString codigo;             // the sample taxpayer's code
    QString carpeta;            // where the pictures go
    QSize tamano;               // the screen the windows are shown on
    // Writes the window as carpeta/nombre.png; the path written, "" on failure.
    QString guardar(QWidget& ventana, const QString& nombre) const;
    // Writes the whole form of an entry window, scrolled part included, as
    // carpeta/formularios/nombre.png.
    QString guardarFormulario(VentanaEntrada& ventana, const QString& nombre) const;
};

// A renderer: writes its pictures and answers their paths.
using Capturador = std::function<QStringList(const EntornoCaptura&)>;

// The renderers, in the order their pictures are named; a window of its own
// (the results screen, a dialog) adds its renderer to this list.
const std::vector<std::pair<QString, Capturador>>& capturadores();

// The entry screens: the taxpayer screen, every category screen, and the
// regional-deductions screen of every community.
QStringList CapturarPantallasEntrada(const EntornoCaptura& entorno);

// Entries typed through key and mouse events into the screens and their
// sub-screens, each sub-screen pictured on the way as "NN-<screen>-<window>"
// ("05-Directa-MasDatosAD_OtrosIngresos"), and a class panel that no row of
// the screen's own picture shows as "NN-<screen>-<panel>"
// ("11-DedCuota-Obras"); the rows stay in the data folder.
QStringList CapturarEntradasTecleadas(const EntornoCaptura& entorno);

// Makes the scratch databases in `datos` with the sample taxpayer and runs
// every renderer into `salida`. False, with the reason, when the databases
// cannot be made.
bool CapturarVentanas(const QString& datos, const QString& salida, QSize tamano, QStringList* escritas,
                      QString* error);

}  // namespace vex
