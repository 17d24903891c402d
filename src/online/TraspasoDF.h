// TraspasoDF: the rows of an import reach the taxpayer's tables
// ("&Traspasar"). In every table the import touched, the earlier imported
// rows of each person whose file was imported are replaced by the scratch
// rows, marked as imported and active; a new declarant's taxpayer row is
// added; the taxpayer is marked as imported; on request the rows the user
// typed stop taking part in the calculation. All of it runs in one
// transaction on the general connection with the application file attached:
// the code is transferred whole or not at all.
//
// Nothing in the program calls ExisteRegInmo yet: it is reached by its tests only.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace vex::db { class BaseDatos; }

namespace vex::datosfiscales {

struct BasesTraspasoDF {
    db::BaseDatos& general;       // the user's general database (Contribuyentes)
    db::BaseDatos& aplicacion;    // the user's application database, attached to `general` for the transfer
    db::BaseDatos& generalDF;     // the scratch copies the mapping wrote
    db::BaseDatos& aplicacionDF;
};

struct DatosTraspasoDF {
    QString codigo;
    bool declarante = false;       // the declarant's file was imported: his earlier imported rows go
    bool conyuge = false;          // the same for the spouse
    bool nuevoDeclarante = false;  // the taxpayer row comes from the scratch general database
    bool borrarHijos = false;      // the import brought children (DE records)
    QStringList tablas;            // the scratch tables that received rows (ListaFicherosDF)
    bool soloAeat = false;         // "Sólo actúan los registros importados de la AEAT"
};

// A member row of the code that the declarant's import replaces.
struct MiembroSustituido {
    qint64 contador = 0;
    bool tecleado = false;  // the user typed it (AEAT 0)
    QString parentesco, nombre;
};

// The code's rows of `tablaMiembros` (the user's MiembrosUF, read through
// `real`) that the declarant's import replaces. Only the kinds of member the
// import carries are replaced: children when it brought children (DE
// records), the spouse when the scratch MiembrosUF of `scratch` holds one,
// ascendants and other relatives when it holds any. A kind carried is
// replaced whole, the rows the user typed included: a child typed under
// another spelling of the agency's name would otherwise count twice.
std::vector<MiembroSustituido> MiembrosSustituidos(db::BaseDatos& scratch, db::BaseDatos& real,
                                                   const QString& tablaMiembros, const QString& codigo,
                                                   bool conHijos);

// ExisteRegInmo: the Contador of the first row of `tabla` (a scratch table
// of the import) of `codigo` whose NifAtribucion is `nif`; 0 when none, or
// after a reported failure ("ExisteRegInmo&()"). Nothing of the import uses it.
qint64 ExisteRegInmo(db::BaseDatos& bd, const QString& tabla, const QString& codigo, const QString& nif);

// DF_TraspasarContribuyente, DF_Traspasar and ActivarSoloRegAEAT as one
// transaction. False after a reported failure ("DF_Traspasar()"), with
// nothing changed.
bool TraspasarDatosFiscales(const BasesTraspasoDF& bases, const DatosTraspasoDF& datos);

}  // namespace vex::datosfiscales
