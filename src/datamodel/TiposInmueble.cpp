#include "datamodel/TiposInmueble.h"

#include <QStringList>

namespace vex {

namespace {

struct TipoInmueble {
    const char* codigo;
    const char* etiqueta;  // nullptr: not offered in the pick list
    ClaseInmueble clase;
};

// In the order of the pick list.
constexpr TipoInmueble kTipos[] = {
    {"VH", "Vivienda habitual", ClaseInmueble::ViviendaHabitual},
    {"OV", "Otros inmuebles", ClaseInmueble::NoArrendado},
    {"VA", "Vivienda arrendada (con reducción)", ClaseInmueble::Arrendado},
    {"AF", "Arrendado a un familiar", ClaseInmueble::ArrendadoFamiliar},
    {"RU", "Inmueble rústico", ClaseInmueble::Rustico},
    {"RN", "Inmueble rústico (No Exento)", ClaseInmueble::NoArrendado},
    {"RA", "Inmueble rústico arrendado", ClaseInmueble::Arrendado},
    {"RB", "Vivienda rústica arrendada (con reducción)", ClaseInmueble::Arrendado},
    {"SO", "Solar o finca en construcción", ClaseInmueble::Solar},
    {"PP", "Participación del propietario en traspaso", ClaseInmueble::Traspaso},
    {"LO", "Local a disposición del propietario", ClaseInmueble::NoArrendado},
    {"LA", "Local / Vivienda arrendada sin reducción", ClaseInmueble::Arrendado},
    {"AA", "Afecto actividades económicas", ClaseInmueble::Actividad},
    {"AE", nullptr, ClaseInmueble::Actividad},
    {"AI", "Afecto actividades económicas arrendado", ClaseInmueble::Actividad},
    {"VS", "Viv. residen hij./cónyuge en caso de separación", ClaseInmueble::Separacion},
};

}  // namespace

ClaseInmueble LeerClaseInmueble(QStringView tipoInmueble) {
    const QStringView codigo = tipoInmueble.trimmed().left(2).trimmed();
    for (const TipoInmueble& t : kTipos)
        if (codigo == QLatin1String(t.codigo)) return t.clase;
    return ClaseInmueble::Desconocida;
}

bool DeduceInteresesYReparaciones(ClaseInmueble clase) {
    switch (clase) {
    case ClaseInmueble::Arrendado:
    case ClaseInmueble::ArrendadoFamiliar:
    case ClaseInmueble::Desconocida: return true;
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
