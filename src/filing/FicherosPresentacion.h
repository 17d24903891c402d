// FicherosPresentacion: the presentation files as files: their names, how
// they are written, the list of those a run made and its two text forms,
// and what both models put in every file (the language letter and the
// company that makes the program).
//
// A file is named by its filer's NIF and the model's digit: NIF + "0.xml"
// for the modelo 100 document, NIF + "1.714" for the modelo 714 file.
#pragma once

#include "filing/DisenoImpreso.h"

#include <QByteArray>
#include <QChar>
#include <QHash>
#include <QString>

#include <vector>

namespace vex::presentacion {

// The tax identifier of the company that makes the program, which both
// models carry in their auxiliary block.
inline constexpr char EmpresaPresentadora[] = "B00000000";

// "0" and ".xml" for the modelo 100, "1" and ".714" for the modelo 714.
QChar DigitoFichero(Modelo modelo);
QString ExtensionFichero(Modelo modelo);

// The NIF as the agency's files carry it: trimmed, upper case, nine letters
// or digits; "" when it is not one.
QString NifPresentacion(const QString& nif);

// The control letter that a NIF of eight digits and a letter should end
// with, when it ends with another; a null QChar when its letter is right or
// it is no such NIF (a NIE, an entity's, a text of another length).
QChar LetraNifIncorrecta(const QString& nif);

// The base name of a filer's file: the NIF (trimmed, upper case) and the
// model's digit. A NIF that is not nine letters or digits cannot name a file
// that stays in its folder, and one of eight digits whose control letter is
// wrong cannot be filed: "" and `motivo` says so, to follow a colon, naming
// whose NIF it is by `quien` ("el NIF «1234» del cónyuge «Sanz Eva» ...").
QString NombreBaseFichero(const QString& nif, Modelo modelo, QString* motivo, const QString& quien = {});

// Writes `contenido` as `ruta` through a temporary name in the same folder,
// renamed when whole: a file that cannot be finished leaves nothing behind
// (an older file of that name stays as it was). False with `motivo`.
bool GrabarFicheroPresentacion(const QString& ruta, const QByteArray& contenido, QString* motivo);

// The language of the agency's printed return, from [General] LenguajePDF of
// the settings: "1" Catalan "C", "2" Galician "G", "3" Valencian "V",
// anything else Spanish "E".
QChar LetraIdioma();

// The files a generation run made, in the order made: each the taxpayer
// code and the file's base name (no folder, no extension). Only files
// written are listed.
struct FicheroGenerado {
    QString codigo;
    QString nombreBase;
};

class FicherosGenerados {
public:
    void anotar(const QString& codigo, const QString& nombreBase) {
        lista_.push_back({codigo, nombreBase});
        if (!codigos_.contains(nombreBase)) codigos_.insert(nombreBase, codigo);
    }
    const std::vector<FicheroGenerado>& lista() const { return lista_; }
    // The code whose file of that base name the run made; "" when none.
    QString codigoDe(const QString& nombreBase) const;
    bool vacia() const { return lista_.empty(); }
    // The driver's text: "|" before each code, "_@_", "|" before each name
    // (two files give "|C1|C2_@_|N1|N2"); "" when no file was made.
    QString texto() const;

private:
    std::vector<FicheroGenerado> lista_;
    QHash<QString, QString> codigos_;  // the first code of each base name
};

// The driver's text as the validation window takes it: "code,name|" per
// file with a name ("C1,N1|C2,N2|"); "" when there is none.
QString HayPatrimonios(const QString& textoDriver);

}  // namespace vex::presentacion
