// BasesPrograma: the databases the running program keeps open (not to be
// confused with db::BaseDatos, one connection) and the routines that make,
// open and close them.
//
//   BDGeneral      GEN25.MDB of the data folder, shared (holds Contribuyentes)
//   BDAplicacion   VEX25.MDB of the data folder, shared
//   BDLegal        _LEGAL25.MDB of the program's "2025/", read-only
//   BDTemporal     QDVTemp25.Mdb of the private temporary folder; lives from
//                  start-up to exit (CerrarBDs leaves it open)
//   RsContribuyentes  table recordset on Contribuyentes, index "Principal"
//
// Other modules read the handles and never close them.
#pragma once

#include <QString>

#include <functional>

namespace vex {

namespace db {
class BaseDatos;
class Recordset;
}  // namespace db

// AbrirBDs answers this when every database is open.
inline constexpr int BDsAbiertas = -1;

db::BaseDatos& BDGeneral();
db::BaseDatos& BDAplicacion();
db::BaseDatos& BDLegal();
db::BaseDatos& BDTemporal();
db::Recordset& RsContribuyentes();

// Prepares `carpeta` as the data folder: checks the program's "2025/",
// creates the folder, copies the missing databases from the templates (the
// general one from GEN24.MDB of the folder when it is there and the marker
// QDV2025.DLL of the configuration folder is not) and writes
// [General] PathDatos. False after telling the user why.
bool CrearPathDatos(const QString& carpeta);

// Opens BDGeneral, BDAplicacion, BDLegal and RsContribuyentes from PathDatos()
// and PathAplicacion(). BDsAbiertas, or the answer of ReportarError for the
// first failure not retried: 2 damaged, 1 locked and cancelled, 0 other.
// What was open before the failure stays open (CerrarBDs closes it).
int AbrirBDs();
// Opens (creating it when missing) the temporary database `fichero` into `bd`,
// written without flushing to the disk; it is checked whole when its last
// use did not end cleanly, and a damaged file is made anew without a
// question (db::BaseDatos::abrirSinVolcado). False when it stays locked or
// fails otherwise (the user has been told).
bool AbrirBDTemp(const QString& fichero, db::BaseDatos& bd);
// What a program does while its AbrirBDTemp waits for another program to
// finish opening the same file (a batch stopped halfway through it, with
// Ctrl+Z, keeps it waiting for ever): `avisar` gets the words that say so
// now and then while the wait lasts, and "" once when it ends. vexcli
// writes them on its error output, the desktop shows them in a window;
// nothing is said until a program installs its way.
void InstalarAvisoEsperaBDTemp(std::function<void(const QString& texto)> avisar);
// Closes what AbrirBDs opened; never fails; BDTemporal stays open, without
// its links to the closed files.
void CerrarBDs();
// At exit: CerrarBDs and BDTemporal.
void CerrarTodasBDs();
// True while BDGeneral is open.
bool BDsAbiertasAhora();

}  // namespace vex
