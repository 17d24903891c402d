// LectorDF: two more ways of fetching a person's fiscal-data file besides
// the browser companion, which no window of this version uses: the
// external reader program "ImportaDF2025.Exe" of the program folder, with
// its settings ([DatosFiscales] Visible and TipoAcceso of QDV.INI, kept by
// the window RefBorradorDF), and the download made by the program itself.
//
// The reader program is a program of its own, outside this system. It is
// started as the companion is (online/Companero.h): the switches that are
// no secret as arguments ("/E=2024", "/D=file", "/V=", "/P=S", "/Z=0",
// "/C=D"), and the NIF, surname, reference number and the installation's
// customer name on its standard input as "N=", "A=", "R=" and "K=" lines,
// never on its command line.
//
// Nothing in the program calls these yet: they are reached by their tests only.
#pragma once

#include "online/RegistrosDF.h"

#include <QString>
#include <QStringList>

namespace vex::datosfiscales {

// The reader program of a program folder.
QString ProgramaLectorDF(const QString& carpetaPrograma);

// The reader's settings: whether it shows its work, and its way of access
// (0 to 3, the options of RefBorradorDF in order).
struct AjustesLectorDF {
    bool visible = false;
    int tipoAcceso = 0;
};
// The options' captions.
QStringList TiposAccesoLectorDF();
// TipoAcceso missing or not 0 to 3 reads 0.
AjustesLectorDF LeerAjustesLectorDF();
// TipoAcceso, and Visible "S" when it is ticked (unticked leaves it).
void GrabarAjustesLectorDF(const AjustesLectorDF& ajustes);

// DF_LeerDatosFiscales: the fiscal data of one person downloaded into
// `fichero` by the reader program, waited for. False, after telling the
// user why, when the program is missing, NIF or reference are blank, it
// left no file, or the file says the person has not ratified the fiscal
// address ("El Contribuyente no ha ratificado su domicilio fiscal.").
bool DF_LeerDatosFiscales(const QString& carpetaPrograma, const QString& fichero, const QString& nif,
                          const QString& apellido, const QString& referencia, PersonaDF persona);

// VerDatosFiscalesIE: the older viewer of a person's fiscal data, the
// reader program started on the private temporary folder's "QDV.DF"
// without waiting; NIF, surname and reference must all be given.
void VerDatosFiscalesIE(const QString& carpetaPrograma, const QString& nif, const QString& apellido,
                        const QString& referencia, PersonaDF persona);

// The download made by the program itself (DescargaDF.h) written into
// `fichero`; `pdp` is the personal-data option. False, after telling the
// user why (the agency's refusal, the status, the network), when no file
// was written.
bool LeerDatosFiscalesEnProceso(const QString& fichero, const QString& nif, const QString& referencia,
                                const QString& pdp);

}  // namespace vex::datosfiscales
