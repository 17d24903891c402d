#include "app/Reformatear.h"

#include "db/InspeccionBD.h"
#include "app/BasesPrograma.h"
#include "db/ReportarError.h"
#include "db/BaseDatos.h"
#include "app/MensajesInt.h"

namespace vex {

namespace {

struct Grupo {
    const char* tabla;
    const char* prueba;
    std::vector<FilaCampo> campos;
};

const std::vector<Grupo>& grupos() {
    static const std::vector<Grupo> g = {
        {"Importes Pendientes",
         "IndAConjJustificanteDec",
         {{QStringLiteral("ResAIngresar"), TipoCampoMoneda, 0},
          {QStringLiteral("ResEfectivamenteIngresado"), TipoCampoMoneda, 0},
          {QStringLiteral("DeudaPendiente"), TipoCampoMoneda, 0},
          {QStringLiteral("ResADevolver"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjJustificanteDec"), TipoCampoTexto, 15},
          {QStringLiteral("IndAConjResAIngresarDec"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjResEfectivamenteIngresadoDec"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjDeudaPendienteDec"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjResADevolverDec"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjJustificanteCon"), TipoCampoTexto, 15},
          {QStringLiteral("IndAConjResAIngresarCon"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjResEfectivamenteIngresadoCon"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjDeudaPendienteCon"), TipoCampoMoneda, 0},
          {QStringLiteral("IndAConjResADevolverCon"), TipoCampoMoneda, 0},
          {QStringLiteral("ConjAIndJustificante"), TipoCampoTexto, 15},
          {QStringLiteral("ConjAIndResAIngresar"), TipoCampoMoneda, 0},
          {QStringLiteral("ConjAIndResEfectivamenteIngresado"), TipoCampoMoneda, 0},
          {QStringLiteral("ConjAIndDeudaPendiente"), TipoCampoMoneda, 0},
          {QStringLiteral("ConjAIndResADevolver"), TipoCampoMoneda, 0}}},
        {"Autonomicas03",
         "CategoriaFamiliaNumerosaAsturias",
         {{QStringLiteral("CategoriaFamiliaNumerosaAsturias"), TipoCampoTexto, 10}}},
        {"Autonomicas12", "CCCotizacionMadrid", {{QStringLiteral("CCCotizacionMadrid"), TipoCampoTexto, 20}}},
    };
    return g;
}

db::ColumnaInfo columnaDe(const FilaCampo& f) {
    db::ColumnaInfo c;
    c.nombre = f.nombre;
    // A long given without attributes is an ordinary number column.
    c.tipo = TipoCampoSQL(f.tipo, 1);
    if (f.tipo == TipoCampoTexto) c.tamano = f.tamano > 0 ? f.tamano : 255;
    return c;
}

}  // namespace

QString TipoCampoSQL(int tipo, int atributos) {
    switch (tipo) {
    case TipoCampoSiNo: return QStringLiteral("YESNO");
    case TipoCampoByte: return QStringLiteral("BYTE");
    case TipoCampoEntero: return QStringLiteral("SHORT");
    case TipoCampoLargo:
        if (atributos == 1) return QStringLiteral("LONG");
        if (atributos == 17) return QStringLiteral("COUNTER");
        return {};
    case TipoCampoMoneda: return QStringLiteral("CURRENCY");
    case TipoCampoSimple: return QStringLiteral("SINGLE");
    case TipoCampoDoble: return QStringLiteral("DOUBLE");
    case TipoCampoFecha: return QStringLiteral("DATETIME");
    case TipoCampoTexto: return QStringLiteral("TEXT");
    case TipoCampoBinario: return QStringLiteral("LONGBINARY");
    case TipoCampoMemo: return QStringLiteral("MEMO");
    default: return {};
    }
}

bool AnadirUnCampo(db::BaseDatos& bd, const QString& tabla, const QString& campo, int tipo, int tamano) {
    return conReintento(kModuloGeneral, QStringLiteral("AñadirUnCampo()"), campo, [&] {
        if (bd.existeColumna(tabla, campo)) return;
        bd.agregarColumna(tabla, columnaDe({campo, tipo, tamano}));
    });
}

bool IniCamposFichero(db::BaseDatos& bd, const QString& tabla) {
    return conReintento(kModuloGeneral, QStringLiteral("IniCamposFichero%()"), tabla, [&] {
        bd.iniciarTransaccion();
        try {
            db::Recordset rs = db::Recordset::abrirTabla(bd, tabla);
            for (rs.moverPrimero(); !rs.eof(); rs.moverSiguiente()) {
                rs.editar();
                QuitarNulos(rs);
                rs.actualizar();
            }
            rs.cerrar();
            bd.confirmarTransaccion();
        } catch (...) {
            bd.deshacerTransaccion();
            throw;
        }
    });
}

bool ReformatearDbApl(db::BaseDatos& bd) {
    for (const Grupo& g : grupos()) {
        const QString tabla = QString::fromUtf8(g.tabla);
        if (!ExisteTabla(bd, tabla)) return false;
        if (ExisteCampo(bd, tabla, QString::fromUtf8(g.prueba))) continue;
        // Each addition stands alone: one that fails does not stop the others.
        for (const FilaCampo& f : g.campos) AnadirUnCampo(bd, tabla, f.nombre, f.tipo, f.tamano);
        IniCamposFichero(bd, tabla);
    }
    return true;
}

bool CampoAnadir(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    for (const FilaCampo& f : campos) {
        if (f.nombre.isEmpty()) continue;
        const bool ok = conReintento(kModuloGeneral, QStringLiteral("CampoAñadir()"), f.nombre + QStringLiteral("  en  ") + tabla,
                                     [&] {
                                         if (bd.existeColumna(tabla, f.nombre)) return;
                                         const db::ColumnaInfo c = columnaDe(f);
                                         if (c.tipo.isEmpty())
                                             throw db::ErrorBD(db::ErrorBD::Clase::Otro, 3259,
                                                               QStringLiteral("Tipo de columna no válido: ") +
                                                                   QString::number(f.tipo));
                                         bd.agregarColumna(tabla, c);
                                     });
        if (!ok) return false;
    }
    return true;
}

bool CampoEliminar(db::BaseDatos& bd, const QString& tabla, const QStringList& campos) {
    for (const QString& campo : campos) {
        if (campo.isEmpty()) continue;
        const bool ok = conReintento(kModuloGeneral, QStringLiteral("CampoEliminar()"), campo + QStringLiteral("  de  ") + tabla,
                                     [&] {
                                         if (!bd.existeColumna(tabla, campo)) return;
                                         bd.ejecutar(QStringLiteral("ALTER TABLE ") + db::BaseDatos::citar(tabla) +
                                                     QStringLiteral(" DROP COLUMN ") + db::BaseDatos::citar(campo));
                                     });
        if (!ok) return false;
    }
    return true;
}

bool CampoRenombrar(db::BaseDatos& bd, const QString& tabla, const std::vector<std::pair<QString, QString>>& campos) {
    for (const auto& [viejo, nuevo] : campos) {
        if (viejo.isEmpty() || nuevo.isEmpty()) continue;
        // One statement: the column is renamed with its values or not at all.
        const bool ok = conReintento(kModuloGeneral, QStringLiteral("CampoRenombrar()"), tabla, [&] {
            if (!bd.existeColumna(tabla, viejo) || bd.existeColumna(tabla, nuevo)) return;
            bd.renombrarColumna(tabla, viejo, nuevo);
        });
        if (!ok) return false;
    }
    return true;
}

bool CampoCambiarTipo(db::BaseDatos& bd, const QString& tabla, const std::vector<FilaCampo>& campos) {
    for (const FilaCampo& f : campos) {
        if (f.nombre.isEmpty()) continue;
        // The table is rebuilt in one transaction: a value that does not fit
        // the new type undoes the whole change of this column.
        const bool ok = conReintento(kModuloGeneral, QStringLiteral("CampoCambiarTipo()"), f.nombre + QStringLiteral("  de  ") + tabla,
                                     [&] {
                                         db::ColumnaInfo c = columnaDe(f);
                                         if (c.tipo.isEmpty() || c.tipo == QLatin1String("COUNTER"))
                                             throw db::ErrorBD(db::ErrorBD::Clase::Otro, 3259,
                                                               QStringLiteral("Tipo de columna no válido: ") +
                                                                   QString::number(f.tipo));
                                         bd.cambiarTipoColumna(tabla, f.nombre, c);
                                     });
        if (!ok) return false;
    }
    return true;
}

}  // namespace vex
