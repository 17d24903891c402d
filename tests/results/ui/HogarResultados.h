// A household calculated with the real workers for the tests of the results
// windows: a married couple in community 09 who have not chosen their
// taxation yet (so the joint and both individual returns are calculated),
// both employed,
// and last year's results of the joint return and the declarant's in the
// private temporary folder.
#pragma once

#include "calc/common/BasesCalculo.h"
#include "db/BaseDatos.h"
#include "datamodel/Esquema.h"
#include "platform/Rutas.h"
#include "support/BloquesPrueba.h"
#include "results/ContribuyenteResultados.h"
#include "results/SesionResultados.h"
#include "results/ValoresResultados.h"
#include "support/CarpetaPrueba.h"
#include "support/DatosPrueba.h"

#include <functional>
#include <map>

namespace vex::prueba {

// Stands in for the taxpayer screen and builds, in real database files, the household that the
// results windows calculate. The taxpayer's data lives twice: as screen labels in a map and as a
// row in the general database. Each save passes the chosen taxation through a callback that
// rewrites the row, so the next calculation sees it. The options handed to the window hold
// pointers to the household's own members, so the household must outlive the window and stay at
// the same address.
struct ContribuyenteFalso : resultados::ContribuyenteResultados {
    std::map<int, QString> campos;
    int grabados = 0;
    QStringList tributacionesGrabadas;       // "Tributación renta" at each save
    std::function<void(const QString&)> alGrabar;  // writes it where the calculation reads it
    QString texto(int i) const override {
        // Looked up with find because the method is const and operator[] would add an entry; an
        // unset field reads as an empty text.
        const auto it = campos.find(i);
        return it == campos.end() ? QString() : it->second;
    }
    void ponerTexto(int i, const QString& t) override { campos[i] = t; }
    bool grabar() override {
        ++grabados;
        // Noted before the callback runs, so the list holds the label on the screen, not the
        // stored value.
        tributacionesGrabadas << texto(resultados::campo::Tributacion);
        // Calling an empty std::function throws, so a taxpayer used without a household saves only
        // in memory.
        if (alGrabar) alGrabar(texto(resultados::campo::Tributacion));
        return true;
    }
};

struct Hogar {
    CarpetaPrueba carpeta;
    db::BaseDatos general, aplicacion, temporal, legal;
    ContribuyenteFalso contribuyente;
    std::vector<int> pantallas;  // the entry screens opened by a jump

    explicit Hogar(bool conAnterior = true) {
        crearBasesCalculo(carpeta, general, aplicacion, temporal, legal);
        // These labels must agree with the row inserted below: "Casado" stands for 'C-Casado', and
        // the blank taxation for '.'.
        contribuyente.campos = {{resultados::campo::Apellido1, QStringLiteral("MARTINEZ")},
                                {resultados::campo::Apellido2, QStringLiteral("SOLER")},
                                {resultados::campo::Nombre, QStringLiteral("JORDI")},
                                {resultados::campo::Comunidad, QStringLiteral("09")},
                                {resultados::campo::EstadoCivil, QStringLiteral("Casado")},
                                {resultados::campo::Tributacion, QStringLiteral(" ")}};
        // The taxpayer screen's save stores "Tributación renta" as its value list does.
        contribuyente.alGrabar = [this](const QString& tributacion) {
            // "Conjunta" is stored as "C-Conjunta" and "Individual" as "I-Individual"; any other
            // label, the initial blank included, becomes ".", the same value the row starts with.
            const QString guardada = tributacion == QLatin1String("Conjunta")     ? QStringLiteral("C-Conjunta")
                                     : tributacion == QLatin1String("Individual") ? QStringLiteral("I-Individual")
                                                                                   : QStringLiteral(".");
            // No WHERE is needed while H1 is the only taxpayer; a second one would have its
            // taxation overwritten too.
            general.ejecutar(QStringLiteral("UPDATE \"Contribuyentes\" SET \"TributacionIRPF\" = ?"), {guardada});
        };
        general.ejecutar(QStringLiteral(
            "INSERT INTO \"Contribuyentes\" (\"Codigo\", \"Apellido1\", \"Apellido2\", \"Nombre\", \"FechaNacimiento\", "
            "\"ComunidadAutonoma\", \"EstadoCivil\", \"TributacionIRPF\", \"Sexo\") VALUES ('H1', 'MARTINEZ', 'SOLER', "
            "'JORDI', '1975-03-02', '09', 'C-Casado', '.', 'H-Hombre')"));
        // The spouse's row goes with the 'C-Casado' above: a spouse beside an unmarried status
        // makes the calculation give a warning.
        aplicacion.ejecutar(QStringLiteral(
            "INSERT INTO \"MiembrosUF\" (\"Codigo\", \"Parentesco\", \"Apellido1\", \"Apellido2\", \"Nombre\", "
            "\"FechaNacimiento\", \"Calcular\", \"Sexo\") VALUES ('H1', 'Cónyuge', 'PUIG', 'VIDAL', 'MONTSE', "
            "'1977-08-20', 'Sí', 'M-Mujer')"));
        for (const auto& [perceptor, ingresos] : {std::pair{"D-Declarante", 30000}, std::pair{"C-Cónyuge", 24000}})
            aplicacion.ejecutar(QStringLiteral("INSERT INTO \"Rendimientos Trabajo\" (\"Codigo\", \"Perceptor\", "
                                               "\"Ingresos\", \"Calcular\") VALUES ('H1', ?, ?, 'Sí')"),
                                {QString::fromUtf8(perceptor), QVariant::fromValue(Moneda(ingresos))});
        if (conAnterior) {
            db::BaseDatos anterior;
            // Created in the folder that opciones() hands over, which is where the session looks
            // for last year's file.
            prueba::crearBase(anterior, rutas::carpetaTemporal() + QStringLiteral("QDVTEMP24.MDB"), BaseEsquema::Temporal);
            const struct {
                const char* persona;
                double trabajo, resultado;
            } filas[] = {{"  ", 25000, 1500}, {"A ", 25000, 2100}};
            // Each return is a block of last year's size with three boxes set: 199 the modality, 5
            // the employment yield and 98 the result. The joint return, for example, has 25000 in
            // box 5 and 1500 in box 98.
            for (const auto& f : filas)
                anterior.ejecutar(
                    QStringLiteral("INSERT INTO \"Resultados\" (\"ClaveRenta\", \"Persona\", \"Cantidad\") VALUES ('H1', ?, ?)"),
                    {QString::fromLatin1(f.persona),
                     bloque(CasillasBloqueAnterior,
                            {{199, Moneda(1)}, {5, Moneda(f.trabajo)}, {98, Moneda(f.resultado)}})});
        }
    }

    // "Tributación renta" chosen on the taxpayer screen and saved ("Conjunta", "Individual").
    void elegirTributacion(const QString& etiqueta) {
        contribuyente.ponerTexto(resultados::campo::Tributacion, etiqueta);
        // Calls the callback directly instead of grabar(), so the choice reaches the database
        // while grabados and tributacionesGrabadas count only the saves made by the code under
        // test.
        contribuyente.alGrabar(etiqueta);
    }

    resultados::OpcionesResultados opciones() {
        resultados::OpcionesResultados o;
        o.bases = {&general, &aplicacion, &temporal, &legal};
        o.contribuyente = &contribuyente;
        o.carpetaTemporal = rutas::carpetaTemporal();
        // Only records the screen's number, so a test can check a jump without opening a window.
        o.abrirPantalla = [this](int n) { pantallas.push_back(n); };
        return o;
    }
};

}  // namespace vex::prueba
