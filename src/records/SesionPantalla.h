// SesionPantalla: everything a catalogued category screen runs on while it is
// open: its rows for one taxpayer code (a dynaset on the screen's table), the
// screen model with the catalogue's fields and the record cycle over them.
#pragma once

#include "records/CicloRegistro.h"
#include "records/ModeloPantalla.h"

#include <QString>

#include <memory>

namespace vex {

namespace db { class BaseDatos; }
struct PantallaCatalogo;

class SesionPantalla {
public:
    SesionPantalla();
    ~SesionPantalla();
    SesionPantalla(const SesionPantalla&) = delete;
    SesionPantalla& operator=(const SesionPantalla&) = delete;

    // Opens the rows of `codigo` in `tabla` (the catalogue's table when
    // empty) and sets up the model (caption: the screen's title followed by
    // " - Registros") and the cycle. False when the rows could not be read
    // (reported as "AbrirTablas%()"); the window then closes at once.
    bool abrir(db::BaseDatos& bd, const PantallaCatalogo& pantalla, const QString& codigo,
               const QString& tabla = {});

    ModeloPantalla& modelo();
    CicloRegistro& ciclo();
    const QString& codigo() const { return codigo_; }

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
    QString codigo_;
};

}  // namespace vex
