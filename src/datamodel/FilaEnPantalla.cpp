#include "datamodel/FilaEnPantalla.h"

#include "base/FormatoEs.h"
#include "base/Moneda.h"
#include "base/Textos.h"
#include "datamodel/Catalogo.h"

#include <QRegularExpression>
#include <QStringList>

#include <initializer_list>
#include <iterator>
#include <limits>

namespace vex {

namespace {

const QString kAutonomicas = QStringLiteral("Autonomicas");

// How a screen names its rows: what the row is, followed by what was typed
// in the columns that tell it (joined by blanks, between «»), or the whole
// phrase for a row where none of them was typed.
struct NombreDeFila {
    const char* tabla;
    const char* que;                             // "el trabajo pagado por"
    std::initializer_list<const char*> columnas;  // what tells the row
    const char* sinNombre;                       // "el trabajo sin entidad pagadora"
};

const NombreDeFila kNombres[] = {
    {"Contribuyentes", "el declarante", {"Nombre", "Apellido1", "Apellido2"}, "el declarante"},
    {"MiembrosUF", "el miembro de la unidad familiar", {"Nombre", "Apellido1", "Apellido2"},
     "el miembro de la unidad familiar sin nombre"},
    {"Rendimientos Trabajo", "el trabajo pagado por", {"EntidadPagadora"}, "el trabajo sin entidad pagadora"},
    {"Capital Inmobiliario", "el inmueble", {"Domicilio", "Municipio", "Provincia"}, "el inmueble sin domicilio"},
    {"Capital Mobiliario", "el capital mobiliario de la entidad", {"Entidad"}, "el capital mobiliario sin entidad"},
    {"Transparencia Fiscal", "la imputación de la entidad", {"PrimeraCesionaria"}, "la imputación sin entidad"},
    {"Actividades Directas", "la actividad", {"DescripcionActividad"}, "la actividad sin descripción"},
    {"Actividades Estimacion Objetiva", "la actividad", {"DescripcionActividad"}, "la actividad sin descripción"},
    {"Actividades Agrarias", "la actividad", {"DescripcionActividad"}, "la actividad sin descripción"},
    {"Ganancias Patrimoniales", "la transmisión", {"Descripcion"}, "la transmisión sin descripción"},
    {"Reducciones Base", "la reducción de la entidad", {"DescripcionEntidad"}, "la reducción sin entidad"},
    {"Deducciones Cuota", "la deducción", {"Descripcion"}, "la deducción sin descripción"},
    {"Autonomicas", "la deducción autonómica", {"Descripcion"}, "la deducción autonómica sin descripción"},
    {"Datos Patrimoniales", "el bien", {"Descripcion"}, "el bien sin descripción"},
    {"Importes Pendientes", "el importe pendiente", {"Descripcion"}, "el importe pendiente sin descripción"},
};

QString claveTabla(const QString& tabla) { return tabla.startsWith(kAutonomicas) ? kAutonomicas : tabla; }

// What tells the row apart besides its name: the date of sale of a gain and
// the year of a pending amount, when they are readable.
QString precision(const QString& tabla, const LectorFilaGuardada& leer) {
    if (tabla == QLatin1String("Ganancias Patrimoniales") && leer.fecha) {
        const QDate venta = leer.fecha(QStringLiteral("FechaTransmision"));
        if (venta.isValid()) return QStringLiteral(" del ") + formatearFecha(venta);
    }
    if (tabla == QLatin1String("Importes Pendientes")) {
        static const QRegularExpression ano(QStringLiteral("^\\d{4}$"));
        const QString ejercicio = leer.texto(QStringLiteral("Ejercicio")).trimmed();
        if (ano.match(ejercicio).hasMatch()) return QStringLiteral(" del ejercicio ") + ejercicio;
    }
    return {};
}

// "el segundo", "la tercera"... as the row's phrase begins ("el", "la").
QString ordinal(std::size_t n, bool femenino) {
    static const char* const kMasculinos[] = {"primero", "segundo", "tercero", "cuarto", "quinto",
                                              "sexto",   "séptimo", "octavo",  "noveno", "décimo"};
    QString palabra;
    if (n >= 1 && n <= std::size(kMasculinos)) {
        palabra = QString::fromUtf8(kMasculinos[n - 1]);
        if (femenino) palabra.back() = u'a';
    } else {
        palabra = QString::number(n) + (femenino ? QStringLiteral(".ª") : QStringLiteral(".º"));
    }
    return (femenino ? QStringLiteral("la ") : QStringLiteral("el ")) + palabra;
}

// A holder column's person as a message says it: "del declarante", "del
// cónyuge", "del hijo 1" (the member whose return is that digit); "" none.
QString dePersona(const QString& valor) {
    const QString letra = LetraDeValor(valor);
    if (letra == u"D") return QStringLiteral("del declarante");
    if (letra == u"C") return QStringLiteral("del cónyuge");
    if (letra.size() == 1 && letra.at(0).isDigit() && letra.at(0).unicode() < 128)
        return QStringLiteral("del hijo %1").arg(letra);
    return {};
}

}  // namespace

QString TitularesDeFila(const LectorFilaGuardada& leer) {
    QStringList quienes;
    for (const char* columna : {"Perceptor", "Perceptor1", "Perceptor2"})
        if (const QString quien = dePersona(leer.texto(QString::fromLatin1(columna))); !quien.isEmpty()) quienes << quien;
    return quienes.isEmpty() ? QString() : u' ' + quienes.join(QStringLiteral(" y "));
}

QString FilaEnPantalla(const QString& tabla, const LectorFilaGuardada& leer) {
    const QString clave = claveTabla(tabla);
    for (const NombreDeFila& n : kNombres) {
        if (clave != QLatin1String(n.tabla)) continue;
        QStringList partes;
        for (const char* columna : n.columnas)
            if (const QString t = leer.texto(QString::fromLatin1(columna)).simplified(); !t.isEmpty()) partes << t;
        const QString nombre = partes.isEmpty()
                                   ? QString::fromUtf8(n.sinNombre)
                                   : QStringLiteral("%1 %2").arg(QString::fromUtf8(n.que), CitaDeTexto(partes.join(u' ')));
        return nombre + precision(clave, leer);
    }
    return QStringLiteral("la fila");
}

QString FilaEnPantalla(const QString& tabla, const std::vector<LectorFilaGuardada>& filas, std::size_t propia) {
    if (propia >= filas.size()) return QStringLiteral("la fila");
    const QString nombre = FilaEnPantalla(tabla, filas[propia]);
    const QString titulares = TitularesDeFila(filas[propia]);
    std::size_t iguales = 0, orden = 0;
    bool deOtros = false;  // some of them are another person's
    for (std::size_t i = 0; i < filas.size(); ++i) {
        if (FilaEnPantalla(tabla, filas[i]) != nombre) continue;
        ++iguales;
        if (i == propia) orden = iguales;
        deOtros = deOtros || TitularesDeFila(filas[i]) != titulares;
    }
    if (iguales < 2) return nombre;
    const bool femenino = nombre.startsWith(QLatin1String("la "));
    // Counted over two people's rows, the order alone would not say whose.
    return QStringLiteral("%1%2 (%3 de %4 %5 que se nombran así, en el orden de la pantalla)")
        .arg(nombre, deOtros ? titulares : QString(), ordinal(orden, femenino),
             femenino ? QStringLiteral("las") : QStringLiteral("los"))
        .arg(iguales);
}

QString EnCampoDeFila(const QString& fila, const QString& campo, const QString& problema, const QString& queHacer) {
    return QStringLiteral("En %1, %2 %3: %4.")
        .arg(fila, campo, problema, queHacer.isEmpty() ? QStringLiteral("corríjalo en esa pantalla") : queHacer);
}

QString PantallaDeTabla(const QString& tabla) {
    const QString clave = claveTabla(tabla);
    for (const PantallaCatalogo& p : catalogo())
        if (!p.tabla.isEmpty() && claveTabla(p.tabla) == clave) return p.titulo.trimmed();
    return {};
}

qint64 ContadorMayorAdmitido() { return std::numeric_limits<qint64>::max() / Moneda::Escala; }

QString ContadorFueraDelPrograma(const QString& fila, qint64 contador) {
    return QStringLiteral("%1 tiene como número interno de fila («Contador») %2, mayor que el que admite el programa "
                          "(%3), como puede dejarlo otro programa o una página dañada de la base de datos, y que "
                          "ninguna pantalla cambia")
        .arg(fila, formatearEntero(contador), formatearEntero(ContadorMayorAdmitido()));
}

QString RecuperarCopiaSemanal() {
    return QStringLiteral("recupere la copia de seguridad semanal de la carpeta 'Seguridad' de su directorio de datos");
}

}  // namespace vex
