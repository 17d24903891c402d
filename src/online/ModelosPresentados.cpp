#include "online/ModelosPresentados.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "db/BaseDatos.h"
#include "db/ReportarError.h"

namespace vex::aeat {

namespace {

// "Fecha=" as the agency writes it, shown as "dd-mm-yyyy" when it reads as
// a date (a time after it, ISO style, is not part of the date).
QString fechaMostrada(const QString& fecha) {
    QString f = Recortar(fecha);
    const QDate d = leerFecha(f.section(u'T', 0, 0).section(u' ', 0, 0));
    return d.isValid() ? formatearFecha(d) : f;
}

}  // namespace

bool GuardarModeloPresentado(db::BaseDatos& aplicacion, const QString& codigo, const QString& modelo,
                             const QString& periodo, const QString& respuesta) {
    return conReintento(QStringLiteral("Rutinas de Mantenimiento"), QStringLiteral("GuardarModeloPresentado()"),
                        QStringLiteral("ModelosPresentados"), [&] {
                            aplicacion.ejecutar(QStringLiteral("INSERT INTO \"ModelosPresentados\" (\"Codigo\", "
                                                               "\"Modelo\", \"Tipo\", \"Respuesta\") VALUES (?, ?, ?, ?)"),
                                                {codigo, modelo, periodo, respuesta});
                        });
}

QString ValorIdRespuesta(const QString& nombre, const QString& respuesta) {
    if (nombre.isEmpty()) return {};
    for (const QString& linea : respuesta.split(QStringLiteral("\r\n")))
        if (linea.startsWith(nombre, Qt::CaseInsensitive)) return linea.mid(nombre.size());
    return {};
}

std::vector<ModeloPresentado> CargarModelosPresentados(db::BaseDatos& aplicacion, const QString& codigo, bool* ok) {
    std::vector<ModeloPresentado> filas;
    const bool hecho = conReintento(QStringLiteral("ModelosPresentados"), QStringLiteral("CargarModelosPresentados%()"),
                                    QString(), [&] {
        filas.clear();
        db::Recordset rs = db::abrirDynaset(aplicacion,
                                            QStringLiteral("SELECT \"Modelo\", \"Tipo\", \"Contador\", \"Respuesta\" FROM "
                                                           "\"ModelosPresentados\" WHERE \"Codigo\" = ? ORDER BY "
                                                           "\"Modelo\", \"Tipo\", \"Contador\""),
                                            {codigo});
        for (; !rs.eof(); rs.moverSiguiente()) {
            const QString r = rs.texto(QStringLiteral("Respuesta"));
            if (Recortar(r).isEmpty()) continue;
            ModeloPresentado m;
            m.modelo = rs.texto(QStringLiteral("Modelo"));
            m.periodo = rs.texto(QStringLiteral("Tipo"));
            m.fechaHora = fechaMostrada(ValorIdRespuesta(QStringLiteral("Fecha="), r)) + QStringLiteral("  ") +
                          ValorIdRespuesta(QStringLiteral("Hora="), r);
            m.justificante = ValorIdRespuesta(QStringLiteral("Justificante="), r);
            m.nrc = ValorIdRespuesta(QStringLiteral("NRCPago="), r);
            m.importe = ValorIdRespuesta(QStringLiteral("ImporteAIngresar="), r);
            m.contador = rs.entero(QStringLiteral("Contador"));
            m.urlPdf = ValorIdRespuesta(QStringLiteral("urlpdf="), r);
            filas.push_back(std::move(m));
        }
    });
    if (ok) *ok = hecho;
    return filas;
}

}  // namespace vex::aeat
