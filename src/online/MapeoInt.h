// Internal to the fiscal-data mapping: the run over the records (Mapeo),
// whose members the sources of each kind of record define, and the scratch
// tables it writes through (TablaDF).
#pragma once

#include "base/Moneda.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "online/DatosFiscalesInt.h"
#include "online/MapeoDF.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

namespace vex::datosfiscales {

// The target tables by index (FicherosTraspasoDF, named by tabla_df), with
// the entry screen whose new-row defaults they take (FormulariosTraspasoDF);
// Contribuyentes lives in the general database.
struct TablaTraspaso {
    const char* tabla;
    const char* pantalla;
};
inline constexpr std::array<TablaTraspaso, 15> kFicherosTraspaso = {{
    {"Actividades Agrarias", "Agrarias"},
    {"Deducciones Cuota", "DedCuota"},
    {"Actividades Directas", "Directa"},
    {"Actividades Estimacion Objetiva", "Modulos"},
    {"Ganancias Patrimoniales", "IncrePat"},
    {"Capital Inmobiliario", "Inmobiliario"},
    {"Capital Mobiliario", "Mobiliario"},
    {"Importes Pendientes", "Pendientes"},
    {"Reducciones Base", "Reducciones"},
    {"Rendimientos Trabajo", "Trabajo"},
    {"Contribuyentes", ""},
    {"MiembrosUF", "MiembrosUF"},
    {"Autonomicas09", "DedAuto"},
    {"Autonomicas01", "DedAuto"},
    {"Cotizaciones", ""},
}};
static_assert(kFicherosTraspaso.size() == tabla_df::Numero);

// The user gave up after a reported failure: the mapping ends.
struct MapeoInterrumpido {};

// The record's line ends inside the amount or date field p-q: the record was
// cut short, and is left out whole.
struct RegistroCortado {
    int p, q;
};

// The record leads to an amount the program cannot hold (FueraDeRango): it
// is left out whole, and `que` names that amount.
struct ImporteDesmedido {
    QString que;
};

// Runs one database step of the mapping, reporting a failure as
// "DF_Presentar()" and repeating it while the user asks to; throws
// MapeoInterrumpido when the user gives up.
void pasoMapeo(const QString& detalle, const std::function<void()>& paso);

// One scratch table as the mapping writes it: a table recordset on its
// primary index, with the row being added or edited.
class TablaDF {
public:
    void abrir(db::BaseDatos& bd, const QString& tabla, const QString& pantalla);
    const QString& nombre() const { return nombre_; }

    // A new row with its code and the entry screen's first values.
    void nueva(const QString& codigo);
    // Seek "=" on the primary index and edit the row found; false when none.
    bool editar(const QVariantList& claves);
    // A column the table lacks is passed over. A text for a value-list
    // column becomes the list's stored value of the same key ("1-..." ->
    // the list's "1-..."); a text of no key of the list stays as given.
    void poner(const QString& columna, const QVariant& valor);
    // An eight-digit date; blank, "00000000" or no date leaves the column.
    void ponerFecha(const QString& columna, const QString& aaaammdd);
    void sumar(const QString& columna, Moneda importe);
    Moneda importe(const QString& columna) const;
    QString texto(const QString& columna) const;
    // IniCampos: empty columns get 0 or "" by their type (dates stay empty).
    void iniCampos();
    // Stores the row; its Contador.
    qint64 guardar();
    void descartar();
    // Every row, for the look-ups that walk the table.
    db::Recordset& conjunto() { return rs_; }

private:
    bool tiene(const QString& columna) const { return tipos_.contains(columna.toLower()); }

    db::BaseDatos* bd_ = nullptr;
    db::Recordset rs_;
    QString nombre_, pantalla_;
    QHash<QString, QString> tipos_;        // lower-case column -> declared type
    QHash<QString, QStringList> listas_;   // lower-case column -> stored values of its list
};

// The keys the records share: disability (TI, DE, AS) sets Discapacidad and
// AyudaTercerasPersonas; the tax allocation gives Iglesia; the location of a
// property gives SituacionClave.
void ponerDiscapacidad(TablaDF& t, const QString& clave);
QString claveIglesia(const QString& clave);
// The sex of a person as the file gives it ("H", "M") into `columna`; any
// other key leaves the row's as it is: nothing is presumed.
void ponerSexo(TablaDF& t, const QString& columna, const QString& clave);
QString claveSituacion(const QString& clave);

// "Small number": the leading digits of "0" and the trimmed text (blank: 0).
int numeroPequeno(const QString& texto);

// A death date that leaves the person in the household of 2024: none, or
// one after the year.
inline bool sinFallecerEn2024(const QString& fecha) {
    const QString t = Recortar(fecha);
    return t.isEmpty() || t == QLatin1String("00000000") || t.left(4).toInt() > 2024;
}

// "ImporteDec" and 5 -> "ImporteDec05".
inline QString columnaMes(const char* prefijo, int mes) {
    return QString::fromUtf8(prefijo) + QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
}

class Mapeo {
public:
    Mapeo(const BasesMapeo& bases, const ValoresImportacion& valores, const CargaDF& carga, ResultadoMapeo& r);
    bool ejecutar();

private:
    // The run (MapeoDF.cpp).
    void abrirTablas();
    void pasada(bool claseTres);
    void mapear(const RegistroDF& r, int indice);
    void mapearEntero(const RegistroDF& r, int indice);
    bool generica(const QString& tipo, TablaDF& t, QString& categoria);
    void lineaLista(int indice, const QString& categoria, const QString& descripcion);
    qint64 copiarConyugeDeAplicacion();
    qint64 primeraFila(const QString& tabla, const QString& columnas,
                       const std::function<bool(const db::FilaLeida&)>& coincide);
    qint64 buscarHijo(const QString& clave);
    qint64 buscarInmoAtri(const QString& nif);
    std::vector<qint64> hijosSinAnticipoMaternidad();
    TablaDF& tabla(int indice) { return tablas_[static_cast<std::size_t>(indice)]; }

    // The current record's fields.
    QString pos(int p, int q) const { return posiciones(linea_, p, q); }
    QString txt(int p, int q) const { return texto(linea_, p, q); }
    Moneda importe(int p, int q) const;
    // An amount of another line (a CTP line), named after the current record.
    Moneda importeDe(const QString& linea, int p, int q) const;
    Moneda entero(int p, int q) const;
    int pequeno(int p, int q) const;
    QString fecha(int p, int q) const;
    // Throws RegistroCortado when the line ends inside the field p-q.
    void comprobarCampo(int p, int q) const;
    QString persona() const { return textoPersona(registro_->persona); }
    int indice() const { return indicePersona(registro_->persona); }

    // Taxpayer and spouse (MapeoIdentificacion.cpp).
    void titular();
    void domicilio();
    void estadoCivil();
    void discapacidadTitular();
    void familiaNumerosa();
    void familiaNumerosaFN();
    bool filaContribuyente();
    void columnasTitular(TablaDF& t, bool conyuge);
    void guardarContribuyente(bool creada);

    // Family members and contributions (MapeoFamilia.cpp).
    void descendiente();
    void ascendiente();
    void maternidad();
    void guarderia();
    void abonosAnticipados();
    void cotizaciones(PersonaDF persona, bool siempre);
    bool filaCotizaciones();
    void cotizacionesPersona(TablaDF& t, PersonaDF persona, const std::array<Moneda, 12>* meses);

    // Employment and pension plans (MapeoTrabajo.cpp).
    void trabajo(bool rta);
    void erte();
    void planPensiones();

    // Own rows of real estate, funds, deductions and pending amounts
    // (MapeoBienes.cpp); the generic rows of each kind.
    void atribucion(bool eab);
    void fondos(bool fie);
    void lenguaCatalana();
    void pendientes();
    void excesoNegativo(const QString& tabla, const QString& columna, int ejercicio, Moneda importe);
    bool mobiliario(const QString& tipo, TablaDF& t, QString& categoria);
    void inmueble(TablaDF& t);
    void rentasInmueble(TablaDF& t, Moneda porcentaje);
    void herederos(TablaDF& t);
    bool ganancia(const QString& tipo, TablaDF& t, QString& categoria);
    void deduccion(bool donacion, TablaDF& t);
    void fondoDT9(TablaDF& t);

    const BasesMapeo& bases_;
    const ValoresImportacion& v_;
    const CargaDF& carga_;
    ResultadoMapeo& r_;
    std::array<TablaDF, kFicherosTraspaso.size()> tablas_;

    const RegistroDF* registro_ = nullptr;
    QString linea_;        // the record's line (a GAS record rewrites part of it)
    QString descripcion_;  // its list description (some records replace it)

    // Kept across records.
    std::array<int, 2> empleos_{};    // employment rows made, by person
    qint64 empleoActual_ = 0;         // the last employment row added
    qint64 primerC_ = 0;              // the first employment row of key "C"
    qint64 conyuge_ = 0;              // the spouse's MiembrosUF row of this run
    qint64 copiaConyuge_ = 0;         // the spouse's row copied from the user's database
    std::array<QString, 2> nif_;      // declarant's and spouse's NIF
};

}  // namespace vex::datosfiscales
