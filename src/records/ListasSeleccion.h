// ListasSeleccion: the pick lists read from the fixed-column text files of
// the program's "2025/" folder (street types, communities, activity
// headings, countries, tax offices, municipalities with their provinces, the
// municipalities of La Rioja), their search, and what a chosen entry writes
// into the fields of the screen that opened the list.
//
// The files are single-byte text in the Windows code page (1252), one entry
// a line; they are read as such, so Spanish letters show as they should.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace vex {

class ModeloPantalla;

enum class TipoListaSeleccion {
    TipoDeVia,       // TIPOVIA.TAB
    Autonomia,       // AUTONOMIAS.TAB
    Epigrafe,        // EPIGRAFE.TAB, the lines of one activity type
    Pais,            // PAISES.TXT, or UEPAISES.TXT for the tags "U" and "UE"
    Administracion,  // ADMON.TAB: offices, and delegations kept apart
    Municipio,       // MUNICIPIOS.TAB and PROVINCIAS.TAB
    MunicipioRioja,  // MUNICIPIOS_RIOJA.TAB
};

// The window's name and caption ("TipoDeVia", "Selecione tipo vía", ...).
QString NombreListaSeleccion(TipoListaSeleccion tipo);
QString TituloListaSeleccion(TipoListaSeleccion tipo);

struct ListaSeleccion {
    TipoListaSeleccion tipo = TipoListaSeleccion::TipoDeVia;
    QStringList entradas;           // as the list shows them
    QMap<int, QString> delegaciones; // tax offices: delegation number -> name
    QStringList provincias;         // municipalities: number, name, number, name ...
};

// The program folder's "2025/" (where the list files are installed).
QString CarpetaListas();

// Reads the list's file(s) from `carpeta`. `tag` chooses the country file;
// `tipoActividad` is the activity type of the headings. A missing file is
// told to the user ("No se encuentra el fichero de ...") and leaves its
// entries empty; so is an activity type of which the headings file has no
// line ("El programa no incluye epígrafes ...").
ListaSeleccion CargarListaSeleccion(TipoListaSeleccion tipo, const QString& carpeta, const QString& tag = {},
                                    const QString& tipoActividad = {});

// The first entry from `desde` on that contains `texto` in capitals (letter
// case counts, the entries being in capitals); -1 when none. A blank text finds nothing.
int BuscarEnListaSeleccion(const QStringList& entradas, const QString& texto, int desde = 0);

// A value for one field of one screen.
struct EscrituraCampo {
    QString pantalla;  // "EntradaDatos", "MiembrosUF", "Directa", ...
    int indice;
    QString valor;
    bool operator==(const EscrituraCampo&) const = default;
};

struct EleccionLista {
    std::vector<EscrituraCampo> campos;
    // Municipalities: "code;name;province;" for PegarSeleccion.
    QString retorno;
};

// What choosing `entrada` writes, by the window's tag (compared in capitals
// for the headings and La Rioja); a tag the list does not know writes nothing.
EleccionLista ElegirEnLista(const ListaSeleccion& lista, const QString& tag, const QString& entrada);

// The municipality choice written into the taxpayer screen ("ENT": fields
// 26, 13, 14) or the family-member screen ("FAM": 23, 22, 24). Empty
// `retorno` writes nothing.
std::vector<EscrituraCampo> PegarSeleccion(const QString& destino, const QString& retorno);

// The values of a choice meant for the screen of `pantalla` go into its
// fields, each as the field takes it (ModeloPantalla::textoQueCabe: a
// municipality's or an epigraph's name cut to the field's length); the row is
// then unsaved when any of them changed.
void EscribirEleccion(ModeloPantalla& pantalla, const std::vector<EscrituraCampo>& campos);

}  // namespace vex
