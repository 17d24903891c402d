// Internals of one pass shared by the pass, its readers and its dispatchers.
#pragma once

#include "calc/common/ContextoCalculo.h"
#include "db/FilaLeida.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace vex::db {
class BaseDatos;
class Recordset;
}  // namespace vex::db

namespace vex::calc {

// The rows the queries of the application database gave for the code being
// calculated. The code is read in one read transaction, which no other
// connection can change, and the calculation writes nothing there: a query
// repeated with the same values (each pass repeats them) gives the same
// rows, so it is read once. Anything written on the connection meanwhile
// drops what was kept.
struct LecturasCodigo {
    explicit LecturasCodigo(db::BaseDatos& bd);
    // The rows of the query, read now or before.
    std::vector<db::FilaLeida> filas(const QString& sql, const QVariantList& params);

private:
    struct Lectura {
        QString sql;
        QVariantList params;
        std::vector<db::FilaLeida> filas;
    };
    db::BaseDatos& bd_;
    qint64 cambios_;
    std::vector<Lectura> hechas_;
};

}  // namespace vex::calc

namespace vex::calc::pasada {

// Runs a step under the error reporter: a lock the user retries repeats it;
// any other end fails the code (CalculoCorrecto 0, the code not calculated).
// False when the step gave up.
bool paso(ContextoCalculo& ctx, const QString& procedimiento, const QString& detalle,
          const std::function<void()>& fn);

// The rows of a query of the application database for the code.
std::vector<db::FilaLeida> leerFilasCodigo(ContextoCalculo& ctx, const QString& sql, const QVariantList& params);

// Opens the query and hands every row, in order, to `fila`. False when a
// step gave up (the code has then failed).
bool recorrer(ContextoCalculo& ctx, const QString& procedimiento, const QString& detalle, const QString& sql,
              const QVariantList& params, const std::function<void(const Fila&)>& fila);

// The review of the rows of a table before their dispatcher, made once for
// the table's query: a value the row may not hold stops the code
// (RevisionValores); a holder that names nobody of the household is named in
// a warning, and an employment, base reduction or pending-amount row of an
// unknown holder is left out (nullptr); an amount of a deduction row below 0
// stops the code. The row handed on is `fila` itself or, when its second
// holder names the first's person again, a copy without second holder ("."):
// the row is that person's alone for every worker.
class RevisionFilas {
public:
    explicit RevisionFilas(const QString& tabla);
    const Fila* operator()(ContextoCalculo& ctx, const Fila& fila);

private:
    void revisarDeduccion(const Fila& fila) const;
    bool revisarTitulares(EstadoCalculo& e, const Fila& fila) const;

    RevisionValores* valores_ = nullptr;  // the run's, from the first row
    Fila unTitular_;                      // the last row copied with one holder
    QString tabla_;
    QStringList columnas_;  // the holder columns, one or two
    bool omitirDesconocido_ = false;
    bool deduccion_;
};

// Stores the annex line waiting in `slot` (box 1200 above 0), then clears the
// scratch range and box 1200.
void vaciarAnexo(ContextoCalculo& ctx, int slot, const QString& codigo);
// Same, storing only when the slot and modality call for it (pending amounts
// and the first half of a split gains row); cleared in any case.
void vaciarAnexoCondicional(ContextoCalculo& ctx, int slot, const QString& codigo, Modalidad modalidad);

// Seeks `claves` with "=" on the index `indice` of a table recordset of the
// run. The recordset is put on the index only when it is on another: putting
// it there again reads the whole table's order again after any write, and a
// pass may write the taxpayer's row.
bool situar(db::Recordset& rs, const QString& indice, const QVariantList& claves);

// The readers of the taxpayer, the spouse and the family members.
struct Lectura {
    Fila contribuyente;
    Fila conyuge;
    bool hayConyuge = false;
};
void LeerContribuyente(ContextoCalculo& ctx, Lectura& l, Modalidad& modalidad, QString& codigo, const QString& modo);
void LeerConyuge(ContextoCalculo& ctx, Lectura& l, const QString& codigo);
void LeerMiembroFamiliar(ContextoCalculo& ctx, const Lectura& l, const Fila& fila, Modalidad modalidad,
                         const QString& codigo);

// The person's limits of the gains (reinvestment in life annuities, art.
// 38.3 LIRPF; the transmission values with the transitional reduction,
// disposición transitoria novena) are used in the order of the sales' dates,
// while the rows go to their worker in the query's order: a first round in
// date order measures what each call of the worker finds of them, and the
// rows' own round gives each call what it found.
class LimitesEnFecha {
public:
    // While measuring, before each call: keeps the limits the call finds.
    // Afterwards: gives the call the limits it found.
    void antes(qint64 contador, int slot, int llamada, Moneda& dt9, Moneda& vitalicias);
    bool midiendo = true;

private:
    std::map<std::tuple<qint64, int, int>, std::pair<Moneda, Moneda>> limites_;
};

// An amount as its stored integer (x 10000), for comparisons in SQL.
inline qint64 sqlImporte(double v) { return Moneda(v).raw(); }

// A family member the member queries pass on: one who files a return of
// their own (ImprimeRenta other than "."), or whose annual income is within
// the legal limit (tested as below the limit plus one). Both are read as
// every value is: an empty income is 0, one kept as Spanish text is that
// amount, an empty ImprimeRenta is blank.
bool miembroLeido(const EstadoCalculo& e, const Fila& miembro);

}  // namespace vex::calc::pasada

namespace vex::calc {

// RepartirGanancias of one round of LimitesEnFecha: while measuring, the
// worker only uses the limits (LimitesGananciasPatrimoniales) and nothing is
// stored; afterwards each call starts from the limits it found.
void RepartirGanancias(ContextoCalculo& ctx, const Fila& fila, const QString& codigo, Modalidad modalidad,
                       pasada::LimitesEnFecha* enFecha);

}  // namespace vex::calc
