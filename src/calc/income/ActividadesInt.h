// What the workers of economic activities and imputed income share: a row's
// holder, the holder code of a detail line and the reading of a row's
// amounts (a holder's place among a slot's members is `PosicionMiembro`).
#pragma once

#include "calc/common/EstadoCalculo.h"
#include "calc/common/Fila.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/MiembrosSlot.h"
#include "calc/common/Persona.h"
#include "calc/common/RentasObligacion.h"

#include <QString>

namespace vex::calc {
struct ContextoCalculo;
}

namespace vex::calc::actividades {

// The holder of a row: the first character of `Perceptor`, nobody when blank.
inline PersonaFila titular(const Fila& f) {
    return PersonaFila::deLetra(f.texto(QStringLiteral("Perceptor")).trimmed().left(1));
}

// Holder code of a detail line: 1 in an individual return or for the
// declarant, 2 for the spouse, a member's digit + 2. Any other holder cannot
// be told on the line and stops the calculation naming the row.
int codigoTitular(const EstadoCalculo& e, int slot, const PersonaFila& titular, const QString& tabla, const Fila& f);

// The annex sheet of a kind of activity: the slot's first activity of the
// kind is written in the return's own boxes, each further one in a line of
// the sheet `hoja`, boxes `primera`..`ultima`, counted in the slot's box
// `lineas`. The box `ocupada`, which every line fills, tells the slot's own
// line is taken.
struct HojaActividades {
    int hoja;
    int primera;
    int ultima;
    int lineas;
    int ocupada;
};

// Where the next activity of `slot` is written: the slot, or the annex line,
// whose sheet the slot then names (boxes 1200 and 1201) for grabarAnexo.
int lineaActividad(TablaCasillas& t, int slot, const HojaActividades& h);

// Stores the annex line a row of `slot` wrote, if any, and clears it.
void grabarAnexo(ContextoCalculo& ctx, int slot, const QString& codigo);

// Art. 32.1 LIRPF: the reduction of irregular yields falls on at most 300000
// a year of the return's activity yields, whatever the activities (a joint
// return's as an individual one's, art. 84.2.1º), and above them the most
// it can reduce is shared among the rows in proportion to their yields.
// Lowers a row's `reduccion` in `slot` to its part, gives `neto` what it
// takes off and tells the adviser, naming the row's field `columna` that
// asks for the reduction.
void limitarReduccionIrregular(EstadoCalculo& e, int slot, const Fila& fila, const QString& tabla,
                               const QString& columna, Moneda& reduccion, Moneda& neto);

// Amounts of the row of `tabla`.
class Importes {
public:
    Importes(const Fila& f, QString tabla) : f_(f), tabla_(std::move(tabla)) {}
    Moneda operator()(const QString& columna) const { return ImporteFila(f_, tabla_, columna); }
    Moneda operator()(const char* columna) const { return (*this)(QString::fromLatin1(columna)); }
    // Redondear2 of the amount times the share.
    Moneda parte(const char* columna, double coeficiente) const { return Redondear2((*this)(columna) * coeficiente); }
    const QString& tabla() const { return tabla_; }

private:
    const Fila& f_;
    QString tabla_;
};

// The row's Contador as a box value.
inline Moneda contador(const Fila& f) { return Moneda(f.entero(QStringLiteral("Contador"))); }

}  // namespace vex::calc::actividades
