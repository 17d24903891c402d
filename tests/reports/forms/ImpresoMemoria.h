// A form built in memory box by box, for the tests of the formula language
// and the box functions, and a taxpayer row for its person expressions.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "reports/forms/Impreso.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"

namespace vex::prueba {

struct ImpresoMemoria {
    impresos::Impreso im;

    explicit ImpresoMemoria(int hojas = 2, const QString& modelo = QStringLiteral("108"),
                            const QString& tipo = QStringLiteral("1")) {
        im.modelo = modelo;
        im.tipo = tipo;
        im.codigo = QStringLiteral("C1");
        im.hoy = QDate(2025, 3, 5);
        im.hojas.resize(static_cast<std::size_t>(hojas));
    }
    // A box of kind `tipo` at `tab` of sheet `hoja`, numbered `indice`.
    impresos::CasillaImpreso& poner(int hoja, int tab, int indice, const QString& tipo, const QString& formula = {},
                                    double numero = 0, const QString& texto = {}) {
        impresos::HojaImpreso& h = *im.hoja(hoja);
        impresos::CasillaImpreso& c = h.casillas[static_cast<std::size_t>(tab)];
        c.tipo = tipo;
        c.indice = indice;
        c.numero = numero;
        c.texto = texto;
        c.numCar = 40;
        c.accesible = true;
        if (!formula.isEmpty()) {
            c.formula = static_cast<int>(im.formulas.size());
            im.formulas << formula;
        }
        h.tabDeIndice[static_cast<std::size_t>(indice)] = tab;
        return c;
    }
    impresos::CasillaImpreso& casilla(int hoja, int indice) { return *im.hoja(hoja)->porIndice(indice); }
};

// GARCIA LOPEZ, ANA (12345678Z) as the row of `Contribuyentes` reads, and
// her spouse PEREZ RUIZ, JUAN (87654321X) and son, filing return 1, SOTO
// GARCIA, LUIS (11111111H) as rows of `MiembrosUF`.
struct PersonasPrueba {
    CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;

    PersonasPrueba() {
        crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        insertarFila(general, QStringLiteral("Contribuyentes"),
                     {{QStringLiteral("Codigo"), QStringLiteral("C1")}, {QStringLiteral("Nif"), QStringLiteral("12345678Z")},
                      {QStringLiteral("Apellido1"), QStringLiteral("GARCIA")}, {QStringLiteral("Apellido2"), QStringLiteral("LOPEZ")},
                      {QStringLiteral("Nombre"), QStringLiteral("ANA")}, {QStringLiteral("Apl2"), 1}});
        miembro(QStringLiteral("Cónyuge"), QStringLiteral("87654321X"), QStringLiteral("PEREZ"), QStringLiteral("RUIZ"),
                QStringLiteral("JUAN"), {});
        miembro(QStringLiteral("Hijo/a"), QStringLiteral("11111111H"), QStringLiteral("SOTO"), QStringLiteral("GARCIA"),
                QStringLiteral("LUIS"), QStringLiteral("1-Hijo"));
    }
    void miembro(const QString& parentesco, const QString& nif, const QString& a1, const QString& a2, const QString& nombre,
                 const QString& imprime) {
        insertarFila(aplicacion, QStringLiteral("MiembrosUF"),
                     {{QStringLiteral("Codigo"), QStringLiteral("C1")}, {QStringLiteral("Parentesco"), parentesco},
                      {QStringLiteral("Nif"), nif}, {QStringLiteral("Apellido1"), a1}, {QStringLiteral("Apellido2"), a2},
                      {QStringLiteral("Nombre"), nombre}, {QStringLiteral("ImprimeRenta"), imprime}});
    }
    calc::BasesCalculo bases() { return {&general, &aplicacion, &temporal, &legal}; }
};

}  // namespace vex::prueba
