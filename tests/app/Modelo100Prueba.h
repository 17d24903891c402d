// The modelo 100 document of a data folder as "vexcli presentar" writes it,
// read back, and checked with libxml2 against the checked copy of the
// agency's schema, and the rows of a taxpayer and a salary: what the
// end-to-end tests of the document share.
#pragma once
#include "support/CarpetaPrueba.h"
#include "support/EsquemaPrueba.h"
#include "support/HogarPrueba.h"
#include "support/VexcliPrueba.h"

#include "base/Textos.h"
#include "filing/TextoXML.h"
#include "CalculoPrueba.h"
#include "OrdenesEnProceso.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace vex::prueba {

// The columns of `c` with those of `mas` in place of the same ones, or added.
inline Columnas con(Columnas c, const Columnas& mas) {
    for (const auto& [columna, valor] : mas) {
        auto i = std::find_if(c.begin(), c.end(), [&](const auto& x) { return x.first == columna; });
        if (i == c.end()) c.emplace_back(columna, valor);
        else i->second = valor;
    }
    return c;
}

// A taxpayer of community 07.
inline Columnas contribuyente(const char* codigo, const char* nif, const Columnas& mas) {
    return con({{q("Codigo"), q(codigo)},
                {q("Nif"), q(nif)},
                {q("Apellido1"), q("García")},
                {q("Nombre"), q("Ana")},
                {q("Sexo"), q("M-Mujer")},
                {q("FechaNacimiento"), q("1970-05-10")},
                {q("EstadoCivil"), q("S-Soltero")},
                {q("ComunidadAutonoma"), q("07")},
                {q("TributacionIRPF"), q("I-Individual")}},
               mas);
}

inline void trabajo(const HogarPrueba& h, const char* codigo, const char* perceptor, double ingresos, double retencion) {
    h.fila(q("Rendimientos Trabajo"), {{q("Codigo"), q(codigo)},
                                       {q("Perceptor"), q(perceptor)},
                                       {q("Ingresos"), importe(ingresos)},
                                       {q("Retencion"), importe(retencion)},
                                       {q("Calcular"), kSi}});
}

// A member of `codigo`'s household, of both parents («Filiación» "."),
// without income nor a return of its own: the columns of `mas` in place of
// these.
inline void miembroUF(const HogarPrueba& h, const char* codigo, const char* parentesco, const char* nacimiento,
                      const Columnas& mas = {}) {
    h.fila(q("MiembrosUF"), con({{q("Codigo"), q(codigo)},
                                 {q("Parentesco"), q(parentesco)},
                                 {q("Apellido1"), q("Sanz")},
                                 {q("Nombre"), q("Leo")},
                                 {q("FechaNacimiento"), q(nacimiento)},
                                 {q("RentasAnuales"), importe(0)},
                                 {q("Perceptor"), q(".")},
                                 {q("ImprimeRenta"), q(".")},
                                 {q("Calcular"), kSi}},
                                mas));
}

// A disability of `grado` recognised since 2015 (none at 0).
inline Columnas discapacidadDesde2015(double grado) {
    if (grado <= 0) return {};
    return {{q("Discapacidad"), importe(grado)}, {q("FechaInicioDiscapacidad"), q("2015-01-01")}};
}

// "vexcli presentar" of `codigos` of the data folder `datos` into `salida`,
// in the test program (Modelo100Hogares starts the program itself).
inline Ejecucion presentar100(const QString& datos, const QStringList& codigos, const QString& salida) {
    return presentar100EnProceso(datos, codigos, salida);
}

// The document of `nif` in `salida`; "" when there is none.
inline QString documento100(const QString& salida, const char* nif) {
    QFile f(salida + QString::fromLatin1(nif) + QStringLiteral("0.xml"));
    return f.open(QIODevice::ReadOnly) ? AnsiATexto(f.readAll()) : QString();
}

// What libxml2 says of the document against the checked copy of the
// agency's schema, as xmllint would ("" when it validates).
inline QString errorEsquema(const QString& fichero) {
    return errorEsquemaXML(carpetaFixtures() + QStringLiteral("/../../datos/fuentes/Renta2024.xsd"), fichero);
}

// The households of one test in a data folder of their own, calculated and
// filed by "vexcli presentar" into the folder "salida" beside it: what
// comprobarElementos reads.
struct HogaresPresentados {
    HogarPrueba h;
    SalidaCalculo calculo;
    QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';

    QString documento(const char* nif) const { return documento100(salida, nif); }
    // Calculates and files `codigos`; a fatal failure naming the reasons when
    // either fails (call it inside ASSERT_NO_FATAL_FAILURE).
    void calcularYPresentar(const QStringList& codigos) {
        calculo = h.calcular(codigos);
        ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
        const Ejecucion s = presentar100(h.datos(), codigos, salida);
        ASSERT_EQ(s.estado, 0) << s.err.toStdString();
    }
};

// An element of a filed document: the stored box it files and its value
// worked out by hand ("" when the element is absent).
struct ElementoEsperado {
    const char* elemento;
    int casilla;
    const char* valor;
};

// The document of `nif` that the households `c` filed (its `salida`,
// `calculo` and `documento`) passes the agency's schema, and each element
// holds both the stored box of the return "A_" of `codigo` and its value.
template <class Hogares>
void comprobarElementos(const Hogares& c, const char* codigo, const char* nif,
                        std::initializer_list<ElementoEsperado> casos) {
    SCOPED_TRACE(codigo);
    const QString xml = c.documento(nif);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(errorEsquema(c.salida + q(nif) + q("0.xml")), QString());
    for (const ElementoEsperado& k : casos) {
        const QString valor = presentacion::LeerValorXML(xml, q(k.elemento));
        EXPECT_EQ(valor, c.calculo.casilla(q(codigo), q("A_"), k.casilla)) << k.elemento;
        EXPECT_EQ(valor, q(k.valor)) << k.elemento;
    }
}

}  // namespace vex::prueba
