// TelefonosEmail: the list of telephones and e-mail addresses of every
// taxpayer of the general file and every representative, for the main
// window's "Teléfonos y email".
#pragma once

#include <QString>

#include <vector>

namespace vex {

namespace db { class BaseDatos; }

struct FilaTelefono {
    QString nombre;    // "Surname1 Surname2 Name"
    QString nif;
    QString telefono;  // digits alone, as it is dialled
    QString email;
    QString tipo;      // "Contribuyentes" or "Representantes"
};

// The telephone without blanks, points, hyphens and brackets: "(91) 555-12.34" -> "915551234".
QString TelefonoMarcable(const QString& telefono);

// CargarRegistros of both tables (taxpayers first). A row whose name is
// empty, or Null because one of its parts is, is left out. False after a
// reported failure ("CargarRegistros%()").
bool CargarTelefonos(db::BaseDatos& general, db::BaseDatos& aplicacion, std::vector<FilaTelefono>* filas);

}  // namespace vex
