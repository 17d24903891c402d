#include "app/TelefonosEmail.h"

#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"

namespace vex {

QString TelefonoMarcable(const QString& telefono) {
    QString t = Recortar(telefono);
    for (const char* c : {" ", ".", "-", "(", ")"}) QuitarCaracter(t, QString::fromLatin1(c));
    return t;
}

namespace {

bool cargarTabla(db::BaseDatos& bd, const QString& tabla, std::vector<FilaTelefono>& filas) {
    // A name part that is Null leaves the whole name Null. A directory made
    // before e-mail addresses were kept has no Email column: its rows list
    // without one.
    const QString email = bd.existeColumna(tabla, QStringLiteral("Email")) ? QStringLiteral("Email")
                                                                          : QStringLiteral("NULL AS Email");
    const QString sql = QStringLiteral("SELECT (Apellido1 || ' ' || Apellido2 || ' ' || Nombre) AS vNombre, Nif, "
                                       "Telefono, %1 FROM %2 ORDER BY rowid")
                            .arg(email, db::BaseDatos::citar(tabla));
    std::vector<FilaTelefono> propias;
    const bool ok = conReintento(QStringLiteral("TelEmail"), QStringLiteral("CargarRegistros%()"), tabla, [&] {
        propias.clear();
        db::Recordset rs = db::abrirDynaset(bd, sql);
        for (; !rs.eof(); rs.moverSiguiente()) {
            const QString nombre = rs.texto(QStringLiteral("vNombre"));
            if (Recortar(nombre).isEmpty()) continue;
            propias.push_back({nombre, rs.texto(QStringLiteral("Nif")),
                               TelefonoMarcable(rs.texto(QStringLiteral("Telefono"))), rs.texto(QStringLiteral("Email")),
                               tabla});
        }
    });
    if (ok) filas.insert(filas.end(), propias.begin(), propias.end());
    return ok;
}

}  // namespace

bool CargarTelefonos(db::BaseDatos& general, db::BaseDatos& aplicacion, std::vector<FilaTelefono>* filas) {
    std::vector<FilaTelefono> r;
    if (!cargarTabla(general, QStringLiteral("Contribuyentes"), r)) return false;
    if (!cargarTabla(aplicacion, QStringLiteral("Representantes"), r)) return false;
    *filas = std::move(r);
    return true;
}

}  // namespace vex
