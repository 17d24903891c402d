// A household for the regional deductions through the real run: the
// taxpayer of a community, the spouse and the children as the family screen
// keeps them, salaries, and rows of the community's own table, each by
// column name. A salary of 19747.50 or more has no reduction of art. 20
// LIRPF, so its net yield, and the base of a taxpayer with nothing else, is
// the salary less the 2000 of art. 19.2.f.
#pragma once

#include "support/HogarPrueba.h"
#include "CalculoPrueba.h"

#include <string>

namespace vex::prueba {

// The boxes SalidaCalculo::distintas names, one line each, as a test prints
// them ("" when every one agrees).
inline std::string distintas(const SalidaCalculo& s, const char* codigo,
                             std::initializer_list<SalidaCalculo::Esperada> esperadas) {
    return s.distintas(q(codigo), esperadas).join(QLatin1Char('\n')).toStdString();
}

// The same for box `casilla` of a couple's three returns: the joint one, his
// and hers.
inline std::string distintasEnLasTres(const SalidaCalculo& s, const char* codigo, int casilla, const char* conjunta,
                                      const char* el, const char* ella) {
    return distintas(s, codigo, {{"__", casilla, conjunta}, {"A_", casilla, el}, {"B_", casilla, ella}});
}

// A business in direct estimation of `perceptor` with `ingresos` of income
// and `gastos` of expenses (a net loss when they pass the income).
inline void negocio(const HogarPrueba& h, const char* codigo, const char* perceptor, double ingresos, double gastos) {
    h.fila(q("Actividades Directas"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q(perceptor)},
                                       {q("Modalidad"), q("N-Normal")},
                                       {q("IngresosExplotacion"), importe(ingresos)},
                                       {q("ConsumosExplotacion"), importe(gastos)},
                                       {q("Calcular"), kSi}});
}

struct HogarRegional : HogarPrueba {
    // The taxpayer `codigo` of community `comunidad` ("01"), born on
    // `nacimiento`; `estadoCivil` and `tributacion` as the screen stores
    // them ("C-Casado", "I-Individual"); `mas` goes with the row.
    void contribuyente(const char* codigo, const char* comunidad, const char* nacimiento, const char* estadoCivil,
                       const char* tributacion, const Columnas& mas = {}) const {
        Columnas c = {{q("Codigo"), q(codigo)},
                      {q("FechaNacimiento"), q(nacimiento)},
                      {q("ComunidadAutonoma"), q(comunidad)},
                      {q("EstadoCivil"), q(estadoCivil)},
                      {q("TributacionIRPF"), q(tributacion)}};
        c.insert(c.end(), mas.begin(), mas.end());
        fila(q("Contribuyentes"), c);
    }
    void conyuge(const char* codigo, const char* nacimiento, const Columnas& mas = {}) const {
        Columnas c = {{q("Codigo"), q(codigo)},          {q("Parentesco"), q("Cónyuge")},
                      {q("FechaNacimiento"), q(nacimiento)}, {q("NIF"), q("22222222J")},
                      {q("Perceptor"), q(".")},          {q("ImprimeRenta"), q(".")},
                      {q("Calcular"), kSi}};
        c.insert(c.end(), mas.begin(), mas.end());
        fila(q("MiembrosUF"), c);
    }
    // A relative (`parentesco` as the screen stores it, "Madre") without
    // income, of `perceptor` ("." of both spouses).
    void pariente(const char* codigo, const char* parentesco, const char* nacimiento, const char* perceptor = ".",
                  const Columnas& mas = {}) const {
        Columnas c = {{q("Codigo"), q(codigo)},          {q("Parentesco"), q(parentesco)},
                      {q("FechaNacimiento"), q(nacimiento)}, {q("RentasAnuales"), importe(0)},
                      {q("Perceptor"), q(perceptor)},    {q("ImprimeRenta"), q(".")},
                      {q("Calcular"), kSi}};
        c.insert(c.end(), mas.begin(), mas.end());
        fila(q("MiembrosUF"), c);
    }
    // A child without income of `perceptor` ("." of both parents).
    void hijo(const char* codigo, const char* nacimiento, const char* perceptor = ".", const Columnas& mas = {}) const {
        pariente(codigo, "Hijo/a", nacimiento, perceptor, mas);
    }
    // Interest of an account of `perceptor`: savings base, nothing else.
    void intereses(const char* codigo, const char* perceptor, double importeIntereses) const {
        fila(q("Capital Mobiliario"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor1"), q(perceptor)},
                                       {q("Perceptor2"), q(".")},
                                       {q("ClaseActivoRenta"), q("1-Intereses de cuentas y depósitos")},
                                       {q("ClaseActivoPatrimonio"), q("E -CC.CC.,de ahorro,a plazo,...")},
                                       {q("Titular"), q("P-Propietario")},
                                       {q("IngresosIntegros"), importe(importeIntereses)},
                                       {q("Calcular"), kSi}});
    }
    void salario(const char* codigo, const char* perceptor, double ingresos) const {
        fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                         {q("Perceptor"), q(perceptor)},
                                         {q("Ingresos"), importe(ingresos)},
                                         {q("Calcular"), kSi}});
    }
    // The habitual dwelling of the transitional regime of `perceptor` (and
    // `perceptor2`), bought on `compra`, with `capital` paid in the year;
    // `mas` goes with the row.
    void viviendaTransitoria(const char* codigo, const char* perceptor, double capital, const char* compra,
                             const char* perceptor2 = ".", const Columnas& mas = {}) const {
        Columnas c = {{q("Codigo"), q(codigo)},
                      {q("ClaseDeduccion"), q("E-Vivienda habitual")},
                      {q("Perceptor1"), q(perceptor)},
                      {q("Perceptor2"), q(perceptor2)},
                      {q("Capital"), importe(capital)},
                      {q("FechaCompra"), q(compra)},
                      {q("Calcular"), kSi}};
        c.insert(c.end(), mas.begin(), mas.end());
        fila(q("Deducciones Cuota"), c);
    }
    // A row of the state quota deductions of class `clase` ("D-Donaciones a
    // entidades Ley 49/2002") of `perceptor` (and `perceptor2`); `columnas`
    // go with it.
    void deduccionCuota(const char* codigo, const char* clase, const char* perceptor, const Columnas& columnas,
                        const char* perceptor2 = ".") const {
        Columnas c = {{q("Codigo"), q(codigo)},
                      {q("ClaseDeduccion"), q(clase)},
                      {q("Perceptor1"), q(perceptor)},
                      {q("Perceptor2"), q(perceptor2)},
                      {q("Calcular"), kSi}};
        c.insert(c.end(), columnas.begin(), columnas.end());
        fila(q("Deducciones Cuota"), c);
    }
    // A married couple `codigo` of `comunidad` born in 1980 and 1982 with
    // salaries of `salarioEl` and `salarioElla`, the joint taxation chosen:
    // the joint return is kept with the two individual ones. `comunidadElla`
    // ("" blank) goes on her member row, as the fiscal-data import leaves it.
    void matrimonio(const char* codigo, const char* comunidad, double salarioEl, double salarioElla,
                    const char* comunidadElla = "") const {
        contribuyente(codigo, comunidad, "1980-03-01", "C-Casado", "C-Conjunta");
        Columnas ella;
        if (*comunidadElla) ella.push_back({q("ComunidadAutonoma"), q(comunidadElla)});
        conyuge(codigo, "1982-05-01", ella);
        salario(codigo, "D-Declarante", salarioEl);
        salario(codigo, "C-Cónyuge", salarioElla);
    }
    // A single taxpayer `codigo` of `comunidad` born on `nacimiento`, with a
    // salary of `ingresos` and one row of the community's table, his.
    void solteroConFila(const char* codigo, const char* comunidad, const char* nacimiento, double ingresos,
                        const Columnas& columnas, const Columnas& mas = {}) const {
        contribuyente(codigo, comunidad, nacimiento, "S-Soltero", "I-Individual", mas);
        salario(codigo, "D-Declarante", ingresos);
        autonomica(codigo, comunidad, "D-Declarante", ".", columnas);
    }
    // A row of the community's table "Autonomicas01"... held by `perceptor1`
    // and `perceptor2` ("." nobody).
    void autonomica(const char* codigo, const char* comunidad, const char* perceptor1, const char* perceptor2,
                    const Columnas& columnas) const {
        Columnas c = {{q("Codigo"), q(codigo)},
                      {q("Perceptor1"), q(perceptor1)},
                      {q("Perceptor2"), q(perceptor2)},
                      {q("Calcular"), kSi}};
        c.insert(c.end(), columnas.begin(), columnas.end());
        fila(q("Autonomicas") + q(comunidad), c);
    }
};

}  // namespace vex::prueba
