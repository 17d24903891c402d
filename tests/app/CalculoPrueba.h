// Helpers of the tests that calculate a data folder: the texts of the rows
// they write, the command-line program they run as a process together
// with the results database it leaves, and the text of the PDFs it writes.
#pragma once

#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "support/DatosPrueba.h"
#include "support/ResultadosGuardados.h"
#include "support/VexcliPrueba.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace vex::prueba {

// "Sí", as the Calcular column and the other yes/no columns hold it.
inline const QString kSi = QStringLiteral("Sí");

// The user's results database, which every run of the calculation shares.
inline QString ficheroBDTemporal() { return rutas::carpetaTemporal() + QStringLiteral("QDVTemp25.Mdb"); }

// What that database holds, code by code.
inline std::map<QString, QByteArray> resultadosBDTemporal() { return ResultadosGuardados(ficheroBDTemporal()); }

// The stored lines of one auxiliary sheet of a code, in their order: the
// person and the boxes up to the first empty one, as vexcli prints them.
inline std::vector<std::pair<QString, std::map<int, QString>>> LineasHoja(const QString& codigo, int hoja) {
    std::vector<std::pair<QString, std::map<int, QString>>> v;
    db::BaseDatos bd;
    bd.abrir(rutas::carpetaTemporal() + QLatin1String(FicheroBDTemporal), db::Modo::Compartida);
    db::Recordset rs = db::abrirDynaset(
        bd, QStringLiteral("SELECT * FROM \"OtrosResultados\" WHERE \"ClaveRenta\" = ? AND \"Campo1\" = ? ORDER BY \"Contador\""),
        {codigo, hoja});
    while (!rs.eof()) {
        std::map<int, QString> casillas;
        for (int i = 1; i <= 100; ++i) {
            const qint64 n = rs.entero(QStringLiteral("Casilla%1").arg(i));
            if (n == 0) break;
            casillas[static_cast<int>(n)] = QString::number(rs.moneda(QStringLiteral("Cantidad%1").arg(i)).d(), 'f', 2);
        }
        v.emplace_back(rs.texto(QStringLiteral("Persona")), casillas);
        rs.moverSiguiente();
    }
    bd.cerrar();
    return v;
}

// The text of a PDF, its words parted by single blanks ("" without pdftotext).
inline QString TextoPdf(const QString& ruta) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess p;
    p.start(pdftotext, {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

}  // namespace vex::prueba
