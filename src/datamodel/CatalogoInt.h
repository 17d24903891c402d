// Internal: the raw rows of the field catalogue (CatalogoDatos.cpp).
#pragma once

namespace vex::catalogo_datos {

enum : unsigned char { kOculto = 1, kFuera = 2 };

struct FilaCatalogo {
    short indice;
    short ayuda;
    const char* columna;
    const char* formato;      // five characters, trailing blanks included
    const char* nombreLista;  // "" when the field has no list
    const char* cabecera;     // list header, "" when the field has no list
    const char* titulo;
    unsigned char marcas;     // kOculto | kFuera
    unsigned char comunidad;
};

struct PantallaDatos {
    const char* nombre;
    const char* titulo;
    const char* tabla;
    const FilaCatalogo* filas;
    int numFilas;
};

extern const PantallaDatos kPantallas[];
extern const int kNumPantallas;

}  // namespace vex::catalogo_datos
