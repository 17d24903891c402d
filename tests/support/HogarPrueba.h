// HogarPrueba: a household calculated end to end, as an adviser's data
// folder would hold it. The folder is made from the program's templates (as
// "vexcli init" makes it), rows go into any table of the general or the
// application database by column name, and calcular() runs the calculation
// of the data folder exactly as "vexcli calcular" does, keeping its exit
// status, its lines ("CODE<TAB>PERSONA<TAB>BOX<TAB>AMOUNT") and its messages.
//
//   prueba::HogarPrueba h;
//   h.fila("Contribuyentes", {{"Codigo", "E1"}, {"FechaNacimiento", "1980-05-10"},
//                             {"ComunidadAutonoma", "07"}, {"TributacionIRPF", "I-Individual"}});
//   h.fila("Rendimientos Trabajo", {{"Codigo", "E1"}, {"Perceptor", "D-Declarante"},
//                                   {"Ingresos", prueba::importe(30000)}, {"Calcular", "Sí"}});
//   auto s = h.calcular({"E1"});
//   EXPECT_EQ(s.casilla("E1", "A_", 5), "28000.00");
#pragma once

#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace testing { class AssertionResult; }

namespace vex::prueba {

// An amount as the databases store it (a Moneda inside the QVariant).
QVariant importe(double valor);

using Columnas = std::vector<std::pair<QString, QVariant>>;

struct SalidaCalculo {
    int estado = -1;       // 0 every code calculated, 1 otherwise
    QStringList lineas;    // the stored returns, one line per non-zero box
    QString errores;       // reasons and warnings, as vexcli prints them on standard error

    // The amount of `casilla` in the return of `persona` ("A_", "__", "H1")
    // of `codigo` as printed ("1234.50"); "" when the box is zero or absent.
    QString casilla(const QString& codigo, const QString& persona, int casilla) const;
    // The lines of one return.
    QStringList declaracion(const QString& codigo, const QString& persona) const;
    // A box a return of the code should hold ("" none), as casilla() prints it.
    struct Esperada {
        const char* persona;
        int casilla;
        const char* importe;
    };
    // The boxes of `codigo` that differ from `esperadas`, one "PERSONA BOX:
    // AMOUNT, not EXPECTED" each; empty when every one agrees.
    QStringList distintas(const QString& codigo, std::initializer_list<Esperada> esperadas) const;
    // The warning of a row, `fila` being its text up to the reason ("E1:
    // ATENCIÓN - En el capital mobiliario de la entidad «BANCO», "): success when the
    // reason begins with `aviso`, or, `aviso` empty, when no warning names
    // the row; the failure shows `errores`.
    ::testing::AssertionResult avisoDeFila(const QString& fila, const char* aviso) const;

private:
    // casilla() by "CODE<TAB>PERSONA<TAB>BOX<TAB>", the first line of each,
    // made from `lineas` as they were when it was made (it holds a copy of
    // them: lines changed or replaced since are no longer that copy).
    struct Indice {
        QStringList lineas;
        QHash<QString, QString> importes;
    };
    mutable Indice indice_;
};

class HogarPrueba {
public:
    HogarPrueba();

    // Inserts a row into `tabla` (of whichever database holds it); answers its
    // Contador. A declarant's or a spouse's row that gives no «Sexo» is given
    // one, as the adviser chooses it ("H-Hombre" and "M-Mujer"): a blank one
    // is a warning of the calculation. A test of a blank one gives "".
    qint64 fila(const QString& tabla, const Columnas& columnas) const;
    SalidaCalculo calcular(const QStringList& codigos) const;

    // The data folder, ending in "/".
    const QString& datos() const;

private:
    void cerrarBases() const;

    CarpetaPrueba carpeta_;
    QString datos_;
    // The databases fila() writes, kept open from one row to the next (each
    // opening reads the whole schema again); closed before the calculation
    // and whenever the folder is handed out, so that whatever is done there
    // finds them as fila() left them and nothing of this object open.
    mutable db::BaseDatos general_, aplicacion_;
};

// Adds the household of each of `casos` to `h` (anadir(h, caso)) and
// calculates them all in one run; each case names its code in `codigo`.
template <class Caso, std::size_t N, class Anadir>
SalidaCalculo calcularCasos(const HogarPrueba& h, const Caso (&casos)[N], Anadir anadir) {
    QStringList codigos;
    for (const Caso& k : casos) {
        anadir(h, k);
        codigos << QString::fromUtf8(k.codigo);
    }
    return h.calcular(codigos);
}

}  // namespace vex::prueba
