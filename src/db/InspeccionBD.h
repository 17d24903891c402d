// InspeccionBD: whether a table, column or index is there, and where, asked
// without regard to case; the schema upgrade and the maintenance routines
// decide from these what a database still lacks.
//
// Nothing in the program calls PosicionIndice yet: it is reached by its tests only.
#pragma once

#include <QString>

namespace vex {

namespace db { class BaseDatos; }

// Names compared without regard to case; false or -1 on
// any failure.
bool ExisteTabla(db::BaseDatos& bd, const QString& tabla);
bool ExisteCampo(db::BaseDatos& bd, const QString& tabla, const QString& campo);
int PosicionTabla(db::BaseDatos& bd, const QString& tabla);
int PosicionIndice(db::BaseDatos& bd, const QString& tabla, const QString& indice);
int PosicionCampo(db::BaseDatos& bd, const QString& tabla, const QString& campo);

}  // namespace vex
