#include "reports/ListadosContribuyentes.h"

#include "base/FormatoEs.h"
#include "calc/common/Persona.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"

namespace vex::listados {

namespace {

QString texto(const db::FilaLeida& f, int i) {
    const QVariant v = f.valor(i);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

QString fecha(const db::FilaLeida& f, int i) {
    const QDate d = f.fecha(i);
    return d.isValid() ? formatearFecha(d) : texto(f, i);
}

QString a50(const QString& s) { return s.leftJustified(50, QLatin1Char(' '), true); }

// "Apellido1 Apellido2, Nombre", each part trimmed, cut or padded to 50.
QString nombreMaternidad(const QString& apellido1, const QString& apellido2, const QString& nombre) {
    return a50(apellido1.trimmed() + QLatin1Char(' ') + apellido2.trimmed() + QStringLiteral(", ") + nombre.trimmed());
}

QString filiacion(const QString& perceptor) {
    const calc::PersonaFila p = calc::PersonaFila::deTexto(perceptor);
    if (p == calc::Persona::Declarante) return QStringLiteral("Declarante");
    if (p == calc::Persona::Conyuge) return QStringLiteral("Conyuge");
    return QStringLiteral("Ambos");
}


}  // namespace

informes::DatosInforme ContribuyentesEntreLimites(db::BaseDatos& general, const LimitesListado& limites) {
    // The order column comes from a fixed set, never from the caller's text.
    QString orden = QStringLiteral("\"Codigo\"");
    if (limites.orden == OrdenListado::Nif) orden = QStringLiteral("\"Nif\"");
    if (limites.orden == OrdenListado::Nombre) orden = QStringLiteral("\"Apellido1\"");
    const QString sentido = LimitesDescendentes(general, limites.desde, limites.hasta) ? QStringLiteral(" DESC") : QString();
    return informes::LeerDatos(
        general,
        QStringLiteral("SELECT *, \"Apellido1\" || ' ' || \"Apellido2\" || ' ' || \"Nombre\" AS \"vNom\" FROM "
                       "\"Contribuyentes\" WHERE (\"Codigo\" BETWEEN ?1 AND ?2 OR \"Codigo\" BETWEEN ?2 AND ?1) AND "
                       "\"Apl2\" = 1 ORDER BY ") +
            orden + QStringLiteral(" COLLATE VEXES") + sentido + QStringLiteral(", rowid") + sentido,
        {limites.desde.trimmed(), limites.hasta.trimmed()});
}

informes::Informe InformeContribuyentes() {
    return InformeListado(QStringLiteral("Contribuyentes"), -1,
                          {{QStringLiteral("Código"), QStringLiteral("Codigo"), 60, 700},
                           {QStringLiteral("Apellidos y Nombre"), QStringLiteral("vNom"), 800, 2500},
                           {QStringLiteral("Domicilio"), QStringLiteral("Domicilio"), 3350, 2050},
                           {QStringLiteral("Nº"), QStringLiteral("Numero"), 5450, 400},
                           {QStringLiteral("Población"), QStringLiteral("Poblacion"), 5900, 1500},
                           {QStringLiteral("C.Post"), QStringLiteral("CodigoPostal"), 7450, 600},
                           {QStringLiteral("N.I.F."), QStringLiteral("Nif"), 8100, 950},
                           {QStringLiteral("Teléfono"), QStringLiteral("Telefono"), 9100, 1100},
                           {QStringLiteral("Móvil"), QStringLiteral("Movil"), 10250, 1100}});
}

LimitesMaternidad LeerLimitesMaternidad(const QString& respuesta) {
    return {respuesta.mid(0, 9).trimmed(), respuesta.mid(10, 9).trimmed(), respuesta.mid(20).trimmed().toInt()};
}

informes::DatosInforme MiembrosMaternidad(db::BaseDatos& general, db::BaseDatos& aplicacion,
                                          db::BaseDatos& temporal, const LimitesMaternidad& limites) {
    // Members born after the year before, or adopted; a birth date that is
    // empty or of a year "00.." takes no part.
    const std::vector<db::FilaLeida> miembros = db::leerFilas(
        aplicacion,
        QStringLiteral("SELECT \"Codigo\", \"Apellido1\", \"Apellido2\", \"Nombre\", \"FechaAdopcion\", "
                       "\"FechaNacimiento\", letra_valor(\"Perceptor\") FROM \"MiembrosUF\" WHERE "
                       "(\"Codigo\" BETWEEN ?1 AND ?2 OR \"Codigo\" BETWEEN ?2 AND ?1) AND "
                       "ifnull(\"FechaNacimiento\", '') <> '' AND substr(\"FechaNacimiento\", 1, 2) <> '00' AND "
                       "(CAST(substr(\"FechaNacimiento\", 1, 4) AS INTEGER) > ?3 - 1 OR "
                       "ifnull(\"FechaAdopcion\", '') <> '') ORDER BY \"Codigo\" COLLATE VEXES, \"Contador\""),
        {limites.desde, limites.hasta, limites.anio});
    TablaListado tabla(temporal);
    QString ultimo;
    bool primero = true;
    for (const db::FilaLeida& m : miembros) {
        const QDate adopcion = m.fecha(4);
        if (!texto(m, 4).isEmpty() && (!adopcion.isValid() || adopcion.year() < limites.anio)) continue;
        const QString codigo = texto(m, 0);
        if (primero || codigo.compare(ultimo, Qt::CaseInsensitive) != 0) {
            primero = false;
            ultimo = codigo;
            const std::vector<db::FilaLeida> c = db::leerFilas(
                general, QStringLiteral("SELECT \"Apellido1\", \"Apellido2\", \"Nombre\", \"Domicilio\", \"Numero\", "
                                        "\"Poblacion\" FROM \"Contribuyentes\" WHERE \"Codigo\" = ?"),
                {codigo});
            if (!c.empty()) {
                const db::FilaLeida& t = c.front();
                LineaListado cab;
                cab.codigo = codigo;
                cab.alfa[0] = codigo;
                cab.nombre = nombreMaternidad(texto(t, 0), texto(t, 1), texto(t, 2));
                cab.alfa[1] = a50(texto(t, 3).trimmed() + QLatin1Char(' ') + texto(t, 4) + QStringLiteral("   ") + texto(t, 5));
                tabla.escribir(cab);
            }
        }
        LineaListado l;
        l.codigo = codigo;
        l.nombre = nombreMaternidad(texto(m, 1), texto(m, 2), texto(m, 3));
        l.alfa[2] = filiacion(texto(m, 6));
        l.alfa[3] = fecha(m, 5);
        l.alfa[4] = texto(m, 4).isEmpty() ? QString() : fecha(m, 4);
        tabla.escribir(l);
    }
    return tabla.leer();
}

informes::Informe InformeRevisionMaternidad(int anio) {
    informes::Informe i =
        InformeListado(QStringLiteral("Revisión prestaciones maternidad"), 7005,
                       {{QStringLiteral("Código"), QStringLiteral("Alfa1"), 60, 800},
                        {QStringLiteral("Apellidos y Nombre"), QStringLiteral("Nombre"), 900, 3600},
                        {QStringLiteral("Domicilio"), QStringLiteral("Alfa2"), 4550, 3400},
                        {QStringLiteral("Filiación"), QStringLiteral("Alfa3"), 8000, 1000},
                        {QStringLiteral("F. Nacimiento"), QStringLiteral("Alfa4"), 9050, 1100},
                        {QStringLiteral("F. Adopción"), QStringLiteral("Alfa5"), 10200, 1100}});
    if (informes::Control* c = i.control(QStringLiteral("LbEjer"))) {
        c->nombre = QStringLiteral("LbEjercicio");
        c->texto = QStringLiteral(" A partir de ") + QString::number(anio);
    }
    return i;
}

}  // namespace vex::listados
