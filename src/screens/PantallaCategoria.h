// PantallaCategoria: a category screen (0 to 13) without its window.
//
// Every category screen is the same shell: the rows of the taxpayer code in
// the category's table, the fields of its catalogue and the record cycle, with
// the consistency rules and the derived activity columns as its hooks. The
// taxpayer screen stays open beneath; the screen reads from it only the code,
// the title and the few fields the rules and the regional screen need.
#pragma once

#include "records/CicloRegistro.h"
#include "records/ModeloPantalla.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vex {

namespace db { class BaseDatos; }
struct PantallaCatalogo;

// The text of field `indice` of the taxpayer screen; nullopt when it cannot be read.
using CampoContribuyente = std::function<std::optional<QString>(int indice)>;

class SesionCategoria {
public:
    SesionCategoria();
    ~SesionCategoria();
    SesionCategoria(const SesionCategoria&) = delete;
    SesionCategoria& operator=(const SesionCategoria&) = delete;

    // Load of screen `numero` for `codigo` on the application database:
    // its rows (a failure is reported as "AbrirTablas%()"), the catalogue's
    // fields, the caption " - Registros" and the cycle with the rules. The
    // regional screen (11) takes its table from the taxpayer's community
    // (field 29) and tells the user when there is none. False: the screen
    // must close at once.
    bool abrir(db::BaseDatos& aplicacion, int numero, const QString& codigo, CampoContribuyente contribuyente = {});

    ModeloPantalla& modelo();
    CicloRegistro& ciclo();
    int numero() const { return numero_; }
    const QString& codigo() const { return codigo_; }
    const PantallaCatalogo* pantalla() const { return pantalla_; }
    // The community of the regional screen ("07"); "" on the other screens.
    const QString& comunidad() const { return comunidad_; }
    // LbCod: "  CODE - Surname1 Surname2, Name" from the taxpayer screen's fields 0 to 3.
    QString tituloContribuyente() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d_;
    int numero_ = -1;
    QString codigo_;
    QString comunidad_;
    const PantallaCatalogo* pantalla_ = nullptr;
    CampoContribuyente contribuyente_;
};

}  // namespace vex
