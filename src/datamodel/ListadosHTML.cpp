#include "datamodel/ListadosHTML.h"

#include "db/BaseDatos.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace vex::listadoshtml {

namespace {

QString textoDe(const nlohmann::json& fila, const char* clave) {
    const auto it = fila.find(clave);
    return it != fila.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

}  // namespace

bool leerListadosHTML(const QString& ruta, std::vector<FilaListadoHTML>* filas, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("No se puede leer %1.").arg(ruta);
        return false;
    }
    const nlohmann::json datos = nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
    if (datos.is_discarded() || !datos.contains("filas") || !datos["filas"].is_array()) {
        *error = QStringLiteral("%1 no es un fichero de bloques del listado.").arg(ruta);
        return false;
    }
    filas->clear();
    for (const nlohmann::json& j : datos["filas"]) {
        FilaListadoHTML r;
        r.apli = textoDe(j, "Apli");
        r.titulo = textoDe(j, "Titulo");
        r.orden = j.value("Orden", 0);
        r.subTit = textoDe(j, "SubTit");
        r.diseno = textoDe(j, "Diseño");
        r.marca = textoDe(j, "Marca");
        r.select = textoDe(j, "Select");
        r.listas = textoDe(j, "Listas");
        if (r.titulo.isEmpty() || r.subTit.isEmpty() || r.diseno.isEmpty() || r.marca.isEmpty() || r.select.isEmpty()) {
            *error = QStringLiteral("%1: el bloque %2 no tiene todos sus datos.").arg(ruta).arg(r.orden);
            return false;
        }
        filas->push_back(std::move(r));
    }
    return true;
}

void grabarListadosHTML(db::BaseDatos& bd, const std::vector<FilaListadoHTML>& filas) {
    for (const FilaListadoHTML& r : filas)
        bd.ejecutar(QStringLiteral("INSERT INTO \"ListadosHTML\" (\"Apli\", \"Titulo\", \"Orden\", \"SubTit\", "
                                   "\"Diseño\", \"Marca\", \"Select\", \"Listas\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {r.apli, r.titulo, r.orden, r.subTit, r.diseno, r.marca, r.select, r.listas});
}

}  // namespace vex::listadoshtml
