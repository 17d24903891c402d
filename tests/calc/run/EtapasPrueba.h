// Fixture of the tests of the liquidation's own stages and row workers: the
// liquidation fixture (an individual return of the declarant in slot 0) with
// a results database whose OtrosResultados receives the annex lines, read
// back by sheet, and rows of the data tables made by column name.
#pragma once

#include "LiquidacionPrueba.h"

#include "calc/common/FilasPrueba.h"
#include "calc/run/EtapasLiquidacionInt.h"
#include "datamodel/EsquemaResultados.h"
#include "db/BaseDatos.h"
#include "support/CarpetaPrueba.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vex::calc::prueba {

// One stored line of an auxiliary sheet.
struct LineaOtrosResultados {
    QString persona;
    int linea = 0;
    std::map<int, Moneda> casillas;  // the non-zero boxes
};

using Columnas = std::vector<std::pair<QString, QVariant>>;

class EtapasPrueba : public LiquidacionPrueba {
protected:
    void nuevo() override {
        LiquidacionPrueba::nuevo();
        if (!temporal.abierta()) {
            temporal.crear(carpeta.ruta(QStringLiteral("QDVTemp25.Mdb")));
            EXPECT_TRUE(CrearOtrosResultados(temporal));
        }
        temporal.ejecutar(QStringLiteral("DELETE FROM \"OtrosResultados\""));
        ctx.RsOtrosResultados =
            std::make_unique<db::Recordset>(db::abrirTabla(temporal, QStringLiteral("OtrosResultados")));
        e.AvisoCalculo.clear();
    }
    void TearDown() override { ctx.RsOtrosResultados.reset(); }

    // The joint return of a couple (slot 0) with both individual returns.
    void pareja() {
        conjunta();
        e.Contexto.ConyugeVivo = true;
    }

    static Fila fila(const Columnas& columnas) {
        Fila f;
        for (const auto& [c, v] : columnas) f.poner(c, v);
        return f;
    }

    // The stored lines of sheet `hoja`, in the order they were stored.
    std::vector<LineaOtrosResultados> anexos(int hoja) {
        std::vector<LineaOtrosResultados> v;
        db::Recordset rs = db::abrirDynaset(
            temporal, QStringLiteral("SELECT * FROM \"OtrosResultados\" WHERE \"Campo1\" = ? ORDER BY \"Contador\""),
            {hoja});
        while (!rs.eof()) {
            LineaOtrosResultados l;
            l.persona = rs.texto(QStringLiteral("Persona"));
            l.linea = static_cast<int>(rs.entero(QStringLiteral("Campo2")));
            for (int i = 1; i <= 100; ++i) {
                const qint64 casilla = rs.entero(QStringLiteral("Casilla%1").arg(i));
                if (casilla == 0) break;
                l.casillas[static_cast<int>(casilla)] = rs.moneda(QStringLiteral("Cantidad%1").arg(i));
            }
            v.push_back(std::move(l));
            rs.moverSiguiente();
        }
        return v;
    }

    ::vex::prueba::CarpetaPrueba carpeta;
    db::BaseDatos temporal;
};

}  // namespace vex::calc::prueba
