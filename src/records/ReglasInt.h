// ReglasInt: the rule engine's pieces shared by the per-screen rule tables.
#pragma once

#include "records/Reglas.h"

#include "base/Moneda.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

namespace vex::reglas {

inline constexpr int SinCampo = -1;

// The row as the rules see it: the screen's field texts, read the way the
// rules read them, and the run's context.
class Fila {
public:
    Fila(ModeloPantalla& m, int modo, ContextoReglas& c) : m_(m), modo_(modo), ctx_(c) {}

    ModeloPantalla& pantalla() { return m_; }
    ContextoReglas& contexto() { return ctx_; }
    int modo() const { return modo_; }

    QString texto(int i) const { return m_.texto(i); }
    bool vacio(int i) const;                      // blank after trimming
    bool dado(int i) const { return !vacio(i); }
    Moneda importe(int i) const;                  // unreadable or empty: 0
    qint64 entero(int i) const;                   // "as a whole number"; empty 0
    // The label shown equals `etiqueta` (list fields).
    bool muestra(int i, const QString& etiqueta) const;
    // First `n` characters of the stored value of the label shown.
    QString clave(int i, int n) const;

    // Tidying writes.
    void poner(int i, const QString& texto);
    QString recortar(int i);                      // trims into the field
    QString mayusculas(int i);                    // trims and upper-cases into the field
    void ceroSiVacio(int i, const QString& cero);

    // The field a rule records instead of its own (the first positive
    // subsidy of the capital gains); reset after each rule.
    int focoPropio = SinCampo;

private:
    ModeloPantalla& m_;
    int modo_;
    ContextoReglas& ctx_;
};

// A date of the regional reading (day, month, year).
bool esFecha(const QString& texto);
// A day-month tax period: the text followed by "-2024" is a date.
bool esPeriodo(const QString& texto);

enum class Tipo {
    Error,       // "=> " + message + line break
    SinPrefijo,  // the message alone, no prefix and no line break
    Aviso,       // a box of its own titled "Aviso importante"; never fails the row
};

struct Regla {
    int foco = SinCampo;           // field recorded as focus field
    std::vector<int> pinta;        // fields painted
    std::function<bool(Fila&)> falla;
    std::function<QString(Fila&)> mensaje;
    Tipo tipo = Tipo::Error;
    QString casilla;               // a check box named instead of a field
    int indiceCasilla = 0;
};

// The usual rule: the field is focus and painted.
Regla R(int campo, std::function<bool(Fila&)> falla, const QString& mensaje);
Regla R(int campo, std::function<bool(Fila&)> falla, std::function<QString(Fila&)> mensaje);
// Focus and paint given apart.
Regla R(int foco, std::initializer_list<int> pinta, std::function<bool(Fila&)> falla, const QString& mensaje);
// The messages of Reglas.h naming field `campo` by its caption on the row's screen.
std::function<QString(Fila&)> FechaIncorrecta(int campo);
std::function<QString(Fila&)> RangoPorcentaje(int campo);
std::function<QString(Fila&)> RangoIndice(int campo);
std::function<QString(Fila&)> RangoCoeficiente(int campo);
// Only tidies fields; never fails.
Regla Ordenar(std::function<void(Fila&)> accion);
// The warning of the deduction screens: an amount field below 0, which the
// calculation refuses (it would raise the tax).
Regla AvisoImportesNegativos();

struct ReglasPantalla {
    bool pinta = true;  // the taxpayer screen paints nothing
    std::vector<Regla> reglas;
};

// Tables of every screen, one source file each group.
ReglasPantalla reglasEntradaDatos();
ReglasPantalla reglasMiembrosUF();
ReglasPantalla reglasTrabajo();
ReglasPantalla reglasReducciones();
ReglasPantalla reglasTransFis();
ReglasPantalla reglasMobiliario();
ReglasPantalla reglasOtrosDatos();
ReglasPantalla reglasDirecta();
ReglasPantalla reglasModulos();
ReglasPantalla reglasAgrarias();
ReglasPantalla reglasInmobiliario();
ReglasPantalla reglasIncrePat();
ReglasPantalla reglasDedCuota();
ReglasPantalla reglasPendientes();
ReglasPantalla reglasDedAuto();

// The rules of the amounts of a screen that refuse a value below 0
// (datamodel/ValoresAdmitidos.h, ImportesNoNegativos), one a field.
std::vector<Regla> ImportesNoNegativosDe(const QString& pantalla);

// The rule of every screen with two holders: the "2º Titular" may not name
// the person of the "1r. Titular" again (a row of one person leaves it empty).
Regla SegundoTitularRepetido(const QString& pantalla);

// Shared tidying: bank check digits and IBAN of the two personal screens.
void recalcularBanco(Fila& f, int entidad, int oficina, int dc, int cuenta, int iban);
// Control index of a column in a screen's catalogue; SinCampo (and a note
// in columnasSinCampo) when the catalogue has no such field.
int campoDe(const QString& pantalla, const QString& columna);
QStringList& columnasSinCampo();
// "#,##0.00" in the regional format.
QString importeTexto(Moneda m);

}  // namespace vex::reglas
