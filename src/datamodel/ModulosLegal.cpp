#include "datamodel/ModulosLegal.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "db/BaseDatos.h"

#include <QFile>

namespace vex::modulos {

namespace {

// Epigrafe, Rubrica, Descripcion, four per module (definition, unit, yield,
// sign), Exceso, Cotejo.
constexpr int kCamposModulo = 4;
constexpr int kPrimerModulo = 3;
constexpr int kCampos = kPrimerModulo + kCamposModulo * kModulosLegal + 2;

bool epigrafeValido(const QString& e) {
    bool ok = !e.isEmpty() && e.size() <= 5 && !e.startsWith(QLatin1Char('0'));
    for (const QChar ch : e) ok = ok && ch.isDigit();
    return ok;
}

}  // namespace

bool leerModulos(const QString& ruta, std::vector<FilaModulos>* filas, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("No se puede leer %1.").arg(ruta);
        return false;
    }
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    bool cabecera = true;
    for (int n = 0; n < lineas.size(); ++n) {
        const QString linea = lineas[n].trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#'))) continue;
        if (cabecera) {  // the line of the field names
            cabecera = false;
            continue;
        }
        const QStringList c = CamposSeparados(linea, u';');
        auto fallo = [&](const QString& motivo) {
            *error = QStringLiteral("%1, línea %2: %3").arg(ruta).arg(n + 1).arg(motivo);
            return false;
        };
        if (c.size() != kCampos) return fallo(QStringLiteral("tiene %1 campos y no %2.").arg(c.size()).arg(kCampos));
        FilaModulos fila;
        fila.epigrafe = c[0].trimmed();
        if (!epigrafeValido(fila.epigrafe))
            return fallo(QStringLiteral("el epígrafe «%1» no son de una a cinco cifras.").arg(fila.epigrafe));
        fila.rubrica = c[1].trimmed();
        fila.descripcion = c[2].trimmed();
        for (int i = 0; i < kModulosLegal; ++i) {
            const int p = kPrimerModulo + kCamposModulo * i;
            fila.textos[i] = c[p].trimmed();
            fila.unidades[i] = c[p + 1].trimmed();
            const QString precio = c[p + 2].trimmed();
            fila.definiciones[i] = c[p + 3].trimmed();
            if (fila.definiciones[i].isEmpty() != precio.isEmpty())
                return fallo(QStringLiteral("el módulo %1 tiene signo o importe, pero no ambos.").arg(i + 1));
            if (!precio.isEmpty() && !leerMoneda(precio, &fila.precios[i]))
                return fallo(QStringLiteral("«%1» no es un importe.").arg(precio));
        }
        const QString exceso = c[kCampos - 2].trimmed();
        fila.conExceso = !exceso.isEmpty();
        if (fila.conExceso && !leerMoneda(exceso, &fila.exceso))
            return fallo(QStringLiteral("«%1» no es un importe.").arg(exceso));
        fila.cotejo = c[kCampos - 1].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        filas->push_back(fila);
    }
    return true;
}

void grabarModulos(db::BaseDatos& bd, const std::vector<FilaModulos>& filas) {
    db::Recordset rs = db::abrirTabla(bd, QStringLiteral("LegalRenta"));
    db::Transaccion transaccion(bd);
    for (const FilaModulos& f : filas) {
        rs.agregarNuevo();
        rs.establecer(QStringLiteral("Moneda"), QStringLiteral("P"));
        rs.establecer(QStringLiteral("Registro"), QStringLiteral("R"));
        rs.establecer(QStringLiteral("Tipo"), QStringLiteral("E"));
        rs.establecer(QStringLiteral("Epigrafe"), f.epigrafe);
        rs.establecer(QStringLiteral("Descripcion"), f.descripcion);
        for (int i = 0; i < kModulosLegal; ++i) {
            if (f.definiciones[i].isEmpty()) continue;
            rs.establecer(QStringLiteral("Descrip%1l").arg(i + 1), f.definiciones[i]);
            rs.establecer(QStringLiteral("Precio%1").arg(i + 1), QVariant::fromValue(f.precios[i]));
        }
        if (f.conExceso) rs.establecer(QStringLiteral("Exceso"), QVariant::fromValue(f.exceso));
        rs.actualizar();
    }
    transaccion.confirmar();
}

}  // namespace vex::modulos
