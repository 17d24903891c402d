// Fixture of the family-member tests: a married couple whose joint return is
// possible (slot 0 joint, slot 1 the declarant's, slot 2 the spouse's), both
// with a NIF, community 07 (state amounts throughout), and the annex lines
// the member worker stores kept in memory.
#pragma once

#include "support/DeclaracionesPrueba.h"
#include "calc/income/MiembrosFamiliaInt.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace vex::calc::prueba {

using ColumnasLiterales = std::vector<std::pair<const char*, QVariant>>;

// A member row: Contador, Parentesco "Hijo/a", Calcular "Sí" unless given.
inline Fila miembro(const ColumnasLiterales& columnas, qint64 contador = 1) {
    Fila f;
    f.poner(QStringLiteral("Contador"), contador);
    f.poner(QStringLiteral("Parentesco"), QStringLiteral("Hijo/a"));
    for (const auto& [c, v] : columnas) f.poner(QString::fromUtf8(c), v);
    if (!f.enBlanco(QStringLiteral("FechaNacimiento")) && !f.tiene(QStringLiteral("AñoNacimiento")))
        f.poner(QStringLiteral("AñoNacimiento"), f.fecha(QStringLiteral("FechaNacimiento")).year());
    return f;
}

struct LineaAnexo {
    int slot = 0;
    int hoja = 0;
    std::map<int, Moneda> casillas;  // the non-zero boxes of the line
};

class FamiliaPrueba : public ::testing::Test {
protected:
    void SetUp() override { reiniciar(); }

    void reiniciar(Comunidad comunidad = Comunidad::CastillaLaMancha) {
        e.DimensionarTablasCalculo();
        e.vaciarTotalesPersona();
        e.Contexto = ContextoContribuyente{};
        e.Contexto.ComunidadCalculo = comunidad;
        e.Contexto.ConyugeVivo = true;
        e.Contexto.EstadoCivilDeclarante = EstadoCivil::Casado;
        e.Contexto.NifDeclaranteCalculo = QStringLiteral("11111111H");
        e.Contexto.NifConyugeCalculo = QStringLiteral("22222222J");
        abrir(0, "C", " ");
        abrir(1, "S", "D");
        abrir(2, "S", "C");
        anexos.clear();
        entorno = EntornoMiembro{};
        entorno.modalidad = Modalidad::SinDefinir;
        entorno.grabarAnexo = [this](int s) {
            LineaAnexo l;
            l.slot = s;
            l.hoja = static_cast<int>(e.Casillas(1201, s).d());
            const int desde = static_cast<int>(e.Casillas(1, SlotAnexo).d());
            const int hasta = static_cast<int>(e.Casillas(2, SlotAnexo).d());
            for (int c = desde; c <= hasta; ++c)
                if (!e.Casillas(c, SlotAnexo).esCero()) l.casillas[c] = e.Casillas(c, SlotAnexo);
            anexos.push_back(l);
        };
    }
    void abrir(int s, const char* clase, const char* persona) {
        e.ClasesDeclaracion[s] = vex::clasePrueba(QString::fromLatin1(clase));
        e.PersonasDeclaracion[s] = vex::titularPrueba(QString::fromLatin1(persona));
    }
    // A declarant without spouse: joint slot 0 and the declarant's slot 1.
    void sinConyuge(const char* estadoCivil = "S") {
        e.Contexto.ConyugeVivo = false;
        e.Contexto.NifConyugeCalculo.clear();
        e.Contexto.EstadoCivilDeclarante = LeerEstadoCivil(QString::fromLatin1(estadoCivil));
        e.ClasesDeclaracion[2].reset();
        e.PersonasDeclaracion[2] = {};
    }
    // Individual returns only: the declarant's slot 0 and the spouse's slot 1.
    void soloIndividuales() {
        abrir(0, "S", "D");
        abrir(1, "S", "C");
        e.ClasesDeclaracion[2].reset();
        e.PersonasDeclaracion[2] = {};
    }

    void calcular(const Fila& f, int edad, const char* titular = " ", int digito = 0, int fallecido = 0) {
        CalculoMiembrosUnidadFamiliar(e, f, edad, QString::fromLatin1(titular), digito,
                                      e.Contexto.EstadoCivilDeclarante, fallecido, entorno);
    }
    Moneda c(int casilla, int s) const { return e.Casillas(casilla, s); }

    EstadoCalculo e;
    EntornoMiembro entorno;
    std::vector<LineaAnexo> anexos;
};

}  // namespace vex::calc::prueba
