// The interest and repairs of earlier years that a property keeps pending
// (art. 23.1.a LIRPF keeps the excess "para cada bien" for the next four
// years, whatever the property's use this year), through "vexcli calcular"
// and "vexcli presentar": a property of any kind of the table of kinds that
// is not let this year applies none of them and declares them left for
// later years in its annex C.1, as a property at the owner's disposal does;
// a kind the table does not hold stops the code, naming the property and
// the field.
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace vex;
using prueba::importe;
using prueba::kSi;
using prueba::q;

namespace {

// The amounts of each «Inmueble» of a filed document, in cents.
std::vector<std::map<QString, qint64>> inmueblesDe(const QString& fichero) {
    QFile f(fichero);
    std::vector<std::map<QString, qint64>> r;
    if (!f.open(QIODevice::ReadOnly)) return r;
    QXmlStreamReader x(f.readAll());
    bool dentro = false;
    QString texto;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement:
            if (x.name() == u"Inmueble") {
                r.emplace_back();
                dentro = true;
            }
            texto.clear();
            break;
        case QXmlStreamReader::Characters: texto += x.text(); break;
        case QXmlStreamReader::EndElement: {
            if (x.name() == u"Inmueble") dentro = false;
            bool numero = false;
            const double v = texto.trimmed().toDouble(&numero);
            if (dentro && numero) r.back()[x.name().toString()] = qRound64(v * 100);
            texto.clear();
            break;
        }
        default: break;
        }
    }
    return r;
}

qint64 de(const std::map<QString, qint64>& m, const char* elemento) {
    const auto i = m.find(q(elemento));
    return i == m.end() ? 0 : i->second;
}

// A property of K1's declarant in full ownership, of `tipo`, worth 50000
// in the cadastre, with 600 pending of 2021 and 1000 of 2023.
prueba::Columnas inmueble(const QString& tipo, int n) {
    return {{q("Codigo"), q("K1")},
            {q("TipoInmueble"), tipo},
            {q("Domicilio"), QStringLiteral("CALLE %1").arg(n)},
            {q("Perceptor1"), q("D-Declarante")},
            {q("Perceptor2"), q(".")},
            {q("Titular"), q("P-Propietario")},
            {q("SituacionClave"), q("1-Inmueble ref.catastral en España excepto P.Vasco o Navarra")},
            {q("ReferenciaCatastral"), QStringLiteral("9872023VH57%1S0001WX").arg(n, 2, 10, QLatin1Char('0'))},
            {q("ValorCatastral"), importe(50000)},
            {q("Pendiente2020"), importe(600)},
            {q("Pendiente2022"), importe(1000)},
            {q("Calcular"), kSi}};
}

}  // namespace

// A salaried declarant (30000) of community 07 with a property of each kind
// that is not let this year: at the owner's disposal ("OV", "LO", "RN"),
// her habitual dwelling ("VH", a flat let in 2023 and lived in in 2024), a
// rustic property ("RU"), a plot ("SO"), linked to an activity ("AA", "AE",
// "AI") and the dwelling left after a separation ("VS"), each with 600 of
// 2021 and 1000 of 2023 pending. None has a rent of the return to pay them
// (art. 23.1.a LIRPF: within the income of each property), so each annex
// C.1 declares them whole: [1215] 600 pending of 2021, [1216] 0 applied,
// [1217] 600 left; [1221] 1000 of 2023, [1222] 0, [1223] 1000; and the
// line's [0103] is their sum, 1600, as on a let line, [0104] nothing
// applied. The document passes the agency's schema.
TEST(PendientesInmuebles, CadaTipoDeclaraLoQueGuardaPendiente) {
    prueba::HogaresPresentados c;
    c.h.fila(q("Contribuyentes"), prueba::contribuyente("K1", "51515151G", {}));
    prueba::trabajo(c.h, "K1", "D-Declarante", 30000, 0);
    const char* const tipos[] = {"OV-Otros inmuebles",
                                 "LO-Local a disposición del propietario",
                                 "RN-Inmueble rústico (No Exento)",
                                 "VH-Vivienda habitual",
                                 "RU-Inmueble rústico",
                                 "SO-Solar o finca en construcción",
                                 "AA-Afecto actividades económicas",
                                 "AE",
                                 "AI-Afecto actividades económicas arrendado",
                                 "VS-Viv. residen hij./cónyuge en caso de separación"};
    int n = 0;
    for (const char* t : tipos) c.h.fila(q("Capital Inmobiliario"), inmueble(q(t), ++n));
    ASSERT_NO_FATAL_FAILURE(c.calcularYPresentar({q("K1")}));
    const QString fichero = c.salida + q("51515151G0.xml");
    EXPECT_EQ(prueba::errorEsquema(fichero), QString());
    const auto inmuebles = inmueblesDe(fichero);
    ASSERT_EQ(inmuebles.size(), std::size(tipos));
    for (std::size_t i = 0; i < inmuebles.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& m = inmuebles[i];
        const struct {
            const char* elemento;
            qint64 centimos;
        } esperados[] = {{"C1ICPEM3", 60000}, {"C1ICAEM3", 0},      {"C1ICPFEM3", 60000}, {"C1ICPEM1", 100000},
                         {"C1ICAEM1", 0},     {"C1ICPFEM1", 100000}, {"C_GEA", 160000},    {"C_GD", 0}};
        for (const auto& k : esperados) EXPECT_EQ(de(m, k.elemento), k.centimos) << k.elemento;
    }
}

// A kind the table of kinds does not hold, as another program or an older
// file may have written it, stops the code naming the property and the
// field: the rent, the expenses and what stays pending depend on it (with
// 10000 of income, 8000 of interest and 5000 of repairs, nothing could say
// what is applied or left).
TEST(PendientesInmuebles, UnTipoFueraDeLaTablaDetieneElCodigo) {
    const struct {
        const char* tipo;
        const char* problema;
    } casos[] = {
        {"ov-otros inmuebles", "tiene «ov-otros inmuebles», que no es ninguno de los valores de su lista: elija uno de los de "
                               "su lista en esa pantalla."},
        {"XX-Otra cosa", "tiene «XX-Otra cosa», que no es ninguno de los valores de su lista: elija uno de los de su lista "
                         "en esa pantalla."},
        {"", "está vacío: elija uno en esa pantalla."},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        prueba::HogarPrueba h;
        h.fila(q("Contribuyentes"), prueba::contribuyente("K1", "51515151G", {}));
        prueba::Columnas fila = inmueble(q(k.tipo), 1);
        fila.emplace_back(q("IngresoIntegro"), importe(10000));
        fila.emplace_back(q("Intereses"), importe(8000));
        fila.emplace_back(q("GastosReparacion"), importe(5000));
        h.fila(q("Capital Inmobiliario"), fila);
        const prueba::SalidaCalculo s = h.calcular({q("K1")});
        EXPECT_EQ(s.estado, 1);
        EXPECT_TRUE(s.errores.contains(q("En el inmueble «CALLE 1")) &&
                    s.errores.contains(q("«Tipo de inmueble» del grupo «Inmueble» de la pantalla «Rendimientos del "
                                         "Capital Inmobiliario» ") +
                                       q(k.problema)))
            << s.errores.toStdString();
    }
}
