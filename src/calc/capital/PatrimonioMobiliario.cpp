// The wealth side of a "Capital Mobiliario" row: the value of the financial
// asset by wealth class, with the split between usufruct and bare ownership
// by the usufructuary's age.
#include "calc/capital/CapitalMobiliarioInt.h"

#include "base/FormatoEs.h"
#include "calc/capital/FilaCapitalInt.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"

#include <algorithm>
#include <cmath>

namespace vex::calc::capital {

namespace {

// The wealth classes: the first two characters of ClaseActivoPatrimonio.
struct ClasePatrimonio {
    const char* clave;
    int casilla;
};
const ClasePatrimonio kClasesPatrimonio[] = {
    {"E", 204}, {"F1", 205}, {"F2", 206}, {"G1", 207}, {"G2", 208}, {"G3", 249}, {"G4", 250},
};

// The values of an asset: none is below 0 (an account in debit is a debt,
// not an asset of negative worth that would lower the others).
constexpr const char* kValoresBien[] = {"Saldo3112", "SaldoMedio", "ValorNominal", "ValorMedio"};

void RechazarValoresNegativos(const Fila& fila) {
    for (const char* c : kValoresBien) {
        const QString columna = QString::fromLatin1(c);
        const Moneda v = importe(fila, columna, kTablaMobiliario);
        if (v < 0)
            DetenerPorColumna(fila, kTablaMobiliario, columna,
                              QStringLiteral("tiene un valor negativo (%1), que un bien del patrimonio no admite")
                                  .arg(formatearImporte(v, 2)),
                              QStringLiteral("un saldo deudor se declara como deuda"));
    }
}

}  // namespace

void PatrimonioCapitalMobiliario(EstadoCalculo& e, int slot, double coeficiente, const Fila& fila) {
    TablaCasillas& t = e.Casillas;
    auto A = [&](int casilla) -> Moneda& { return t(casilla, slot); };

    RechazarValoresNegativos(fila);
    const Moneda porcentaje = importe(fila, QStringLiteral("PorcentajePatrimonio"), kTablaMobiliario);
    if (porcentaje > 0) coeficiente = coeficiente * porcentaje.d() / 100;
    auto parte = [&](const char* columna) {
        return e.ParteFila(coeficiente, importe(fila, QString::fromLatin1(columna), kTablaMobiliario));
    };
    const Moneda saldo3112 = parte("Saldo3112");
    const Moneda saldoMedio = parte("SaldoMedio");
    const Moneda nominal = parte("ValorNominal");
    Moneda valorMedio = parte("ValorMedio");
    Moneda valor = nominal;
    const QString clave = fila.texto(QStringLiteral("ClaseActivoPatrimonio")).trimmed().left(2).trimmed();
    int casilla = 0;
    for (const ClasePatrimonio& c : kClasesPatrimonio)
        if (clave == QLatin1String(c.clave)) casilla = c.casilla;
    const bool cuenta = clave == QLatin1String("E");
    const bool f2 = clave == QLatin1String("F2");
    const bool g4 = clave == QLatin1String("G4");
    // The value raised to the greatest of the balances and the average value.
    auto mayor = [&](Moneda v) { return std::max({v, saldo3112, saldoMedio, valorMedio}); };
    // The largest of the four values, from the nominal value whatever the
    // value has become meanwhile.
    const Moneda mayorValor = mayor(nominal);

    // Holder type: "P" owner, "N" bare owner, "U" usufructuary, "M" timeshare.
    const QString tipo = fila.primeraLetra(QStringLiteral("Titular"));
    const int nacimiento =
        static_cast<int>(std::llround(importe(fila, QStringLiteral("AñoNacimiento"), kTablaMobiliario).d()));
    if (tipo != QLatin1String("P") && nacimiento > 0) {
        const CapitalMobiliarioEjercicio& u = e.Constantes.importes->capitalMobiliario;
        valor = mayorValor;
        const int edad = EjercicioFiscal - nacimiento;
        const double usufructo =
            std::clamp(u.usufructoMaximo - (edad - u.edadUsufructoMaximo), u.usufructoMinimo, u.usufructoMaximo);
        if (tipo == QLatin1String("U")) {
            valor = e.RedondearParte(valor * usufructo / 100);
            A(213) += valor;
            A(218) += valor;
            return;
        }
        valor = valor - e.RedondearParte(valor * usufructo / 100);
        if (cuenta || f2 || g4) {
            A(casilla) += valor;
            A(218) += valor;
            return;
        }
    }
    if (tipo == QLatin1String("U")) {
        // Without the usufructuary's age the usufruct has no value: a row
        // that has one to value cannot be left out of the wealth in silence.
        if (mayorValor > 0)
            DetenerPorColumna(fila, kTablaMobiliario, QStringLiteral("AñoNacimiento"),
                              QStringLiteral("está vacío, y sin el año de nacimiento del usufructuario no se puede "
                                             "valorar el usufructo"),
                              QStringLiteral("escríbalo en esa pantalla"));
        return;
    }
    if (!cuenta && !f2 && !g4 && tipo != QLatin1String("N")) {
        if (valorMedio.esCero()) {
            // A time-share (or owner) without average value: the largest
            // value, not the larger of its bare ownership and the balances.
            valor = mayorValor;
            valorMedio = valor;
        } else {
            valor = valorMedio;
        }
    }
    if (casilla == 0) {
        const QString columna = QStringLiteral("ClaseActivoPatrimonio");
        if (!clave.isEmpty())
            AvisarPorColumna(e, fila, kTablaMobiliario, columna,
                             QStringLiteral("tiene «%1», que no es ninguna clave de patrimonio conocida: el activo no "
                                            "se ha valorado en el patrimonio.")
                                 .arg(fila.texto(columna).trimmed()));
        else if (mayorValor > 0)
            AvisarPorColumna(e, fila, kTablaMobiliario, columna,
                             QStringLiteral("está vacío: el activo no se ha valorado en el patrimonio."));
        return;
    }
    if (cuenta) valor = std::max(saldo3112, saldoMedio);
    else if (f2 && valor.esCero()) valor = mayor(valor);
    else if (g4) valor = mayor(valor);
    A(casilla) += valor;
    A(218) += valor;
}

}  // namespace vex::calc::capital
