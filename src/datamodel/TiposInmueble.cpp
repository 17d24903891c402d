#include "datamodel/TiposInmueble.h"

namespace vex {

namespace {

struct TipoInmueble {
    const char* codigo;
    const char* etiqueta;  // nullptr: not offered in the pick list
    ClaseInmueble clase;
    bool vivienda;         // a dwelling's rent: the reduction of art. 23.2 LIRPF
    char claveUrbana;      // its letter among the urban properties of the modelo 714
};

// In the order of the pick list.
constexpr TipoInmueble kTipos[] = {
    {"VH", "Vivienda habitual", ClaseInmueble::ViviendaHabitual, false, 'O'},
    {"OV", "Otros inmuebles", ClaseInmueble::NoArrendado, false, 'V'},
    {"VA", "Vivienda arrendada (con reducción)", ClaseInmueble::Arrendado, true, 'V'},
    {"AF", "Arrendado a un familiar", ClaseInmueble::ArrendadoFamiliar, true, 'V'},
    {"RU", "Inmueble rústico", ClaseInmueble::Rustico, false, 'O'},
    {"RN", "Inmueble rústico (No Exento)", ClaseInmueble::NoArrendado, false, 'O'},
    {"RA", "Inmueble rústico arrendado", ClaseInmueble::Arrendado, false, 'O'},
    {"RB", "Vivienda rústica arrendada (con reducción)", ClaseInmueble::Arrendado, true, 'O'},
    {"SO", "Solar o finca en construcción", ClaseInmueble::Solar, false, 'O'},
    {"PP", "Participación del propietario en traspaso", ClaseInmueble::Traspaso, false, 'O'},
    {"LO", "Local a disposición del propietario", ClaseInmueble::NoArrendado, false, 'L'},
    {"LA", "Local / Vivienda arrendada sin reducción", ClaseInmueble::Arrendado, false, 'L'},
    {"AA", "Afecto actividades económicas", ClaseInmueble::Actividad, false, 'O'},
    {"AE", nullptr, ClaseInmueble::Actividad, false, 'O'},
    {"AI", "Afecto actividades económicas arrendado", ClaseInmueble::Actividad, false, 'O'},
    {"VS", "Viv. residen hij./cónyuge en caso de separación", ClaseInmueble::Separacion, false, 'O'},
};

// The table's row of the kind; nullptr for a code it does not hold.
const TipoInmueble* tipoDe(QStringView tipoInmueble) {
    const QStringView codigo = tipoInmueble.trimmed().left(2).trimmed();
    for (const TipoInmueble& t : kTipos)
        if (codigo == QLatin1String(t.codigo)) return &t;
    return nullptr;
}

BienPatrimonio bienDe(const TipoInmueble& t) {
    if (t.clase == ClaseInmueble::ViviendaHabitual) return BienPatrimonio::ViviendaHabitual;
    if (t.clase == ClaseInmueble::Actividad) return BienPatrimonio::Afecto;
    return t.codigo[0] == 'R' ? BienPatrimonio::Rustico : BienPatrimonio::Urbano;
}

}  // namespace

ClaseInmueble LeerClaseInmueble(QStringView tipoInmueble) {
    const TipoInmueble* t = tipoDe(tipoInmueble);
    return t ? t->clase : ClaseInmueble::Desconocida;
}

bool DeduceInteresesYReparaciones(ClaseInmueble clase) {
    switch (clase) {
    case ClaseInmueble::Arrendado:
    case ClaseInmueble::ArrendadoFamiliar: return true;
    case ClaseInmueble::Desconocida:
    case ClaseInmueble::ViviendaHabitual:
    case ClaseInmueble::NoArrendado:
    case ClaseInmueble::Traspaso:
    case ClaseInmueble::Solar:
    case ClaseInmueble::Rustico:
    case ClaseInmueble::Actividad:
    case ClaseInmueble::Separacion: return false;
    }
    return false;
}

bool IngresoPagaPendientes(ClaseInmueble clase) {
    return DeduceInteresesYReparaciones(clase) || clase == ClaseInmueble::Traspaso;
}

bool EsTipoArrendado(QStringView tipoInmueble) {
    const ClaseInmueble clase = LeerClaseInmueble(tipoInmueble);
    return clase == ClaseInmueble::Arrendado || clase == ClaseInmueble::ArrendadoFamiliar;
}

bool EsViviendaArrendada(QStringView tipoInmueble) {
    const TipoInmueble* t = tipoDe(tipoInmueble);
    return t && t->vivienda;
}

QStringList CodigosTipoInmueble(BienPatrimonio bien) {
    QStringList r;
    for (const TipoInmueble& t : kTipos)
        if (bienDe(t) == bien) r << QString::fromLatin1(t.codigo);
    return r;
}

QString ClaveUrbana(QStringView tipoInmueble) {
    const TipoInmueble* t = tipoDe(tipoInmueble);
    return QString(QLatin1Char(t ? t->claveUrbana : 'O'));
}

QString ListaTiposInmueble() {
    QStringList partes;
    for (const TipoInmueble& t : kTipos) {
        if (!t.etiqueta) continue;
        const QString etiqueta = QString::fromUtf8(t.etiqueta);
        partes << etiqueta << QString::fromLatin1(t.codigo) + QLatin1Char('-') + etiqueta;
    }
    return partes.join(QLatin1Char('|'));
}

}  // namespace vex
