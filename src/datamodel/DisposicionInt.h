// Internal: the raw rows of the screen layouts (DisposicionDatos.cpp).
#pragma once

namespace vex::disposicion_datos {

// One row of a layout, read in order:
//   'G' a group of captioned fields: texto = title, n[0] = columns;
//   'T' a table: texto = title, cabeceras = column captions joined by '|';
//   'C' a field of the group above: n[0] = control index, texto = its caption
//       ("" takes the catalogue's);
//   'L' a table inside the group of captioned fields above, after the fields
//       given so far: cabeceras = column captions joined by '|'; the 'F'
//       rows that follow are its lines, the 'C' rows after them the group's
//       fields under it;
//   'F' a line of the table above: texto = its caption, n = the field of each
//       column (-1 an empty cell, -2 past the last column);
//   'S' hidden fields n[0] to n[1] that the screen's sub-screens edit;
//   'N' a fixed note under the fields of the group above: texto;
//   'E' a sub-caption of the group above, on a line of its own over the
//       fields that follow it (up to the next one): texto.
struct FilaDisposicion {
    char tipo;
    const char* texto;
    const char* cabeceras;
    short n[4];
};

struct PantallaDisposicion {
    const char* nombre;
    const FilaDisposicion* filas;
    int numFilas;
};

extern const PantallaDisposicion kDisposiciones[];
extern const int kNumDisposiciones;

// The notice of a field: what a value typed into it means for the return.
struct AvisoDisposicion {
    const char* pantalla;
    short indice;
    const char* texto;
};

extern const AvisoDisposicion kAvisos[];
extern const int kNumAvisos;

// A field a screen keeps out of sight for one of its sub-screens, as that
// sub-screen shows it, for the messages that name it.
struct FilaCampoSubpantalla {
    const char* pantalla;
    short indice;
    const char* titulo;       // the field's caption there
    const char* grupo;        // its group there ("" when the sub-screen has no other)
    const char* subpantalla;  // the sub-screen's caption
    // The row's Parentesco for which another sub-screen edits the field (a
    // spouse's disability data); "" for every row otherwise.
    const char* parentesco = "";
};

extern const FilaCampoSubpantalla kCamposDeSubpantallas[];
extern const int kNumCamposDeSubpantallas;

}  // namespace vex::disposicion_datos
