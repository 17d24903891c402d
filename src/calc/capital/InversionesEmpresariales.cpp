// Investments of a business activity (class M) and of the Canary Islands
// (class N): the row's deduction, of the year or pending from an earlier
// one, as an item of the slot's list of business investments with the boxes
// that show it and the share of the quota that limits it; the corporal goods
// and the new intangible assets of the Canary Islands go straight to boxes.
#include "calc/capital/DeduccionesCuotaInt.h"

#include "base/Textos.h"
#include "calc/capital/FilaCapitalInt.h"

#include <cmath>

namespace vex::calc::cuota {

namespace {

// The investment types of the list "TIPOINV".
bool tipoConocido(const QString& codigo) {
    static const char* const tipos[] = {"IT", "PC", "EM", "ED", "IB", "AO", "GP",
                                        "TR", "US", "MP", "IN", "BC", "AF"};
    for (const char* t : tipos)
        if (codigo == QLatin1String(t)) return true;
    return false;
}

const ClaveInversionEmpresarial& claveDe(const DeduccionesFila& legal, QChar clase, const QString& clave, int ano) {
    const bool canarias = clase == u'N';
    if (!canarias && ano != EjercicioFiscal) return legal.inversionesEjerciciosAnteriores;
    for (const ClaveInversionEmpresarial& l : canarias ? legal.inversionesCanarias : legal.inversionesEmpresariales)
        if (clave == QLatin1String(l.clave)) return l;
    return canarias ? legal.inversionesCanariasOtras : legal.inversionesEmpresarialesOtras;
}

// Every item of the list added so far of every slot stays; the list grows
// by ten rows at a time.
constexpr int kCrecimiento = 10;

}  // namespace

void CalculoInvEmpresariales(FilaDeduccion& f) {
    const DeduccionesFila& legal = f.legal();
    const Moneda inversion = f.parte("ImporteInversion");
    const Moneda porcentaje = f.columna("PorcentajeDeduccion");
    const QString codigo = SinBlancosIniciales(f.texto("TipoInversion")).left(2);
    if (!tipoConocido(codigo))
        f.avisar(QStringLiteral("%1 tiene «%2», que no es ningún tipo de inversión conocido.")
                     .arg(campo("TipoInversion"), f.texto("TipoInversion")));

    // Corporal goods of the Canary Islands.
    if (codigo == QLatin1String("BC")) {
        f.c(191) += inversion;
        return;
    }
    int ano = static_cast<int>(std::llround(f.columna("EjercicioInversion").d()));
    if (ano == 0) ano = EjercicioFiscal;
    // New intangible fixed assets of the Canary Islands: box 2794 says
    // whether the rate is the full one.
    if (codigo == QLatin1String("IN")) {
        const Moneda tasa = porcentaje != 0 ? porcentaje : Moneda(legal.porcentajeActivosNuevos);
        f.c(2794) = tasa == Moneda(legal.porcentajeActivosNuevos) ? 2 : 1;
        f.c(2795) = 0;
        f.c(1730) = inversion;
        return;
    }

    const QString clave = codigo + QString::number(ano);
    f.c(199) = 1;
    const ClaveInversionEmpresarial& linea = claveDe(legal, f.clase, clave, ano);
    if (linea.casilla == 0)
        f.avisar(QStringLiteral("%1 tiene «%2», que en el ejercicio %3 no da deducción en la clase de la fila: no se "
                                "ha aplicado.")
                     .arg(campo("TipoInversion"), f.texto("TipoInversion"))
                     .arg(ano));
    const double tipo = porcentaje != 0 ? porcentaje.d() / 100 : linea.tipo;
    Moneda deduccion = Redondear2(inversion * tipo);

    // The first free row from the line's own.
    auto& lista = f.e.ListaInversionesEmpresariales;
    int n = linea.primeraFila;
    for (;; ++n) {
        if (n >= lista.filas()) lista.crecer(lista.filas() - 1 + kCrecimiento);
        if (lista(n, f.slot).Clave.isEmpty()) break;
    }

    // An earlier year's deduction, and the part of it to apply now.
    Moneda aplicable = deduccion;
    if (ano != EjercicioFiscal) {
        deduccion = f.parte("ImporteDeduccion");
        aplicable = f.parte("DeduccionAplicada");
    }
    if (aplicable > deduccion) aplicable = deduccion;

    if (codigo == QLatin1String("IT") || (codigo == QLatin1String("PC") && ano == EjercicioFiscal))
        f.c(1384) += deduccion;

    InversionEmpresarial& item = lista(n, f.slot);
    item.Titular = PersonaFila::deTexto(f.fila.texto(QStringLiteral("Perceptor1")));
    item.Ejercicio = ano;
    item.Clave = codigo;
    item.Casilla = linea.casilla;
    item.LimiteCuota = linea.limiteCuota;
    item.ImportePendiente = deduccion;
    item.ImporteSolicitado = aplicable;
}

}  // namespace vex::calc::cuota
