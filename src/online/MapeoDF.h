// MapeoDF: the fiscal-data records of one import turned into rows of
// scratch copies of the taxpayer's tables (DF_Presentar), one list line per
// imported item. Nothing reaches the user's databases here: the transfer
// (TraspasoDF.h) later replaces the taxpayer's earlier imported rows by
// these. Records of class "3" are mapped first, then those of class "2", each
// set in list order, because some records complete rows made by others
// (employment rows, the spouse, children, properties).
#pragma once

#include "online/RegistrosDF.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace vex::db { class BaseDatos; }

namespace vex::datosfiscales {

// The import run's values that the mapping reads.
struct ValoresImportacion {
    QString codigo;
    QString nifDeclarante, refDeclarante, apellidoDeclarante;
    QString nifConyuge, refConyuge, apellidoConyuge;
    QDate fechaValidezConyuge;   // of the spouse's MiembrosUF row, when known
    bool desdePrincipal = false; // a new declarant (opened from the main window)
    bool hayConyuge = false;     // the spouse's file is imported too
};

// One line of the window's list: who, what kind of item, which one.
struct LineaDF {
    PersonaDF persona;
    QString categoria;
    QString descripcion;
};

struct ResultadoMapeo {
    std::vector<LineaDF> lineas;
    QStringList tablas;               // ListaFicherosDF: the scratch tables that received rows
    bool borrarHijos = false;         // a DE record added a child: the transfer replaces the children
    bool avisoVivienda = false;       // a home loan was imported: its purchase date is missing
    bool avisoHijoGuarderia = false;  // a nursery record added a child that was no member
    QString nombreHijoGuarderia;
    bool avisoConyugeNoCasado = false;  // a spouse's data were imported, the agency shows none
    QStringList noImportados;           // records left out because their line was cut short, one message each
};

struct BasesMapeo {
    db::BaseDatos& aplicacionDF;  // scratch copy of the application database
    db::BaseDatos& generalDF;     // scratch copy of the general database
    db::BaseDatos& aplicacion;    // the user's application database (read only here)
};

// DF_Presentar. False when a failure ended the mapping (reported as
// "DF_Presentar()"); what was written until then stays in the scratch tables
// and in `resultado`.
bool DF_Presentar(const BasesMapeo& bases, const ValoresImportacion& valores, const CargaDF& carga,
                  ResultadoMapeo* resultado);

// SepararApellidosNombre: an upper-case full name ("SURNAMES NAME" or
// "SURNAMES, NAME") split into first surname, second surname and name,
// keeping DE, DEL, DE LA and DE LOS with the surname.
struct NombreSeparado {
    QString apellido1, apellido2, nombre;
};
NombreSeparado SepararApellidosNombre(const QString& nombreCompleto);
// The parts cut to 20, 20 and 15 characters, each trimmed afterwards.
NombreSeparado Ajustar(const NombreSeparado& n);

}  // namespace vex::datosfiscales
