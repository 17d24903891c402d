// EntornoVentanasAEAT: what the windows of the reference number, the
// consultation and the log of presented returns take from their opener.
#pragma once

#include <QString>

#include <functional>

namespace vex::db { class BaseDatos; }

namespace vex::aeat {

struct EntornoVentanasAEAT {
    db::BaseDatos* general = nullptr;
    db::BaseDatos* aplicacion = nullptr;
    db::BaseDatos* temporal = nullptr;  // this year's stored returns
    QString carpetaDatos;               // ending in "/"
    QString carpetaTemporal;            // the private temporary folder, ending in "/"
    QString carpetaPrograma;            // the browser companion's folder
    // The taxpayer browse: the chosen code, "" when none.
    std::function<QString()> buscarCodigo;
};

}  // namespace vex::aeat
