// Every modelo 100 document of households of every kind adds up: each total
// of the results is the sum of the lines of the persons' blocks as the
// agency's dictionary defines it (diccionarioXSD_2024.properties), joint
// documents and individual ones alike, and every document passes the
// agency's schema. The households are the generator's mix of incomes
// (bench/Generador.h), calculated and filed as "vexcli calcular" and
// "vexcli presentar" do.
#include "bench/Generador.h"
#include "db/BaseDatos.h"
#include "support/HogarPrueba.h"

#include "CalculoPrueba.h"
#include "Modelo100Prueba.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

using namespace vex;
using prueba::q;

namespace {

// What a document holds: the amounts of its elements that hold a value,
// added up in the persons' blocks (TomaDatosAmpliada) and in the results,
// in cents; how many of each element there are; the taxation, the persons'
// titular digits, the cadastral references of their properties and the
// cadastral values of the construction of those let.
struct Contenido {
    std::map<QString, qint64> lineas, resultados;
    // The amounts of each property (Inmueble), its annex C.1 among them,
    // and the titular digit of the block it stands in.
    std::vector<std::map<QString, qint64>> inmuebles;
    QStringList titularesInmuebles;
    std::map<QString, int> cuantos;
    QString tributacion;
    QStringList titulares, referencias, construcciones;
};

Contenido leerDocumento(const QString& fichero) {
    QFile f(fichero);
    Contenido c;
    if (!f.open(QIODevice::ReadOnly)) return c;
    QXmlStreamReader x(f.readAll());
    QString parte, texto;
    bool hoja = false;  // the element being read holds no other
    bool inmueble = false;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString nombre = x.name().toString();
            if (nombre == u"TomaDatosAmpliada") c.titulares << x.attributes().value(q("titular")).toString();
            if (nombre == u"TomaDatosAmpliada" || nombre == u"Resultados") parte = nombre;
            if (nombre == u"DatosEconomicos") c.tributacion = x.attributes().value(q("TIPOTRIBUTACION")).toString();
            if (nombre == u"Inmueble") {
                c.inmuebles.emplace_back();
                c.titularesInmuebles << c.titulares.value(c.titulares.size() - 1);
                inmueble = true;
            }
            ++c.cuantos[nombre];
            hoja = true;
            texto.clear();
            break;
        }
        case QXmlStreamReader::Characters: texto += x.text(); break;
        case QXmlStreamReader::EndElement: {
            if (hoja && parte == u"TomaDatosAmpliada" && x.name() == u"RC") c.referencias << texto;
            if (hoja && parte == u"TomaDatosAmpliada" && x.name() == u"C_VCC") c.construcciones << texto;
            bool numero = false;
            const double v = texto.trimmed().toDouble(&numero);
            if (hoja && numero && !parte.isEmpty())
                (parte == u"Resultados" ? c.resultados : c.lineas)[x.name().toString()] += qRound64(v * 100);
            if (hoja && numero && inmueble) c.inmuebles.back()[x.name().toString()] += qRound64(v * 100);
            if (x.name() == u"Inmueble") inmueble = false;
            hoja = false;
            break;
        }
        default: break;
        }
    }
    return c;
}

qint64 suma(const std::map<QString, qint64>& m, const QString& elemento) {
    const auto i = m.find(elemento);
    return i == m.end() ? 0 : i->second;
}

// 250 households of the mix: single savers and pensioners, couples with
// the incomes of either spouse or of both in halves (properties let, some
// amortised, a flat held partly in usufruct, movable capital of both bases,
// pension schemes, a disabled spouse's), single
// parents, children with a return of their own; a third each with the
// taxation unset, joint and individual. Some savers' bonified interest has
// a retention not withheld that the quota deducts beyond what it can take.
TEST(Modelo100Sumas, CadaTotalEsLaSumaDeSusLineas) {
    prueba::HogarPrueba h;
    const bench::Generados g = bench::generar(h.datos(), 250, 74, bench::Mezcla::Rentas);
    // Some let properties carry interest and repairs of earlier years, in
    // whole euros, as the carry-over leaves them: 100, 2000, 3000 and 20000
    // of 2020 to 2023, more than any rent of the mix (3000 to 15000) takes,
    // or 500 of 2022 beside this year's interest of 20000, which no rent
    // covers either.
    {
        db::BaseDatos aplicacion;
        aplicacion.abrir(h.datos() + QStringLiteral("VEX25.MDB"));
        const struct {
            int resto;  // of Contador by 4
            const char* columna;
            double importe;
        } pendientes[] = {{1, "Pendiente2019", 100}, {1, "Pendiente2020", 2000}, {1, "Pendiente2021", 3000},
                          {1, "Pendiente2022", 20000}, {2, "Pendiente2021", 500},  {2, "Intereses", 20000}};
        for (const auto& p : pendientes)
            aplicacion.ejecutar(QStringLiteral("UPDATE \"Capital Inmobiliario\" SET \"%1\" = ? WHERE (\"TipoInmueble\" "
                                               "LIKE 'VA%' OR \"TipoInmueble\" LIKE 'LA%') AND \"Contador\" % 4 = ?")
                                    .arg(QLatin1String(p.columna)),
                                {prueba::importe(p.importe), p.resto});
    }
    const prueba::SalidaCalculo calculo = h.calcular(g.codigos);
    ASSERT_EQ(calculo.estado, 0) << calculo.errores.toStdString();
    const QString salida = QDir::cleanPath(h.datos() + QStringLiteral("../salida")) + u'/';
    const prueba::Ejecucion s = prueba::presentar100(h.datos(), g.codigos, salida);
    // Every return due is filed but those of the couples that chose no
    // taxation, whose joint and individual returns are both calculated.
    for (const QString& l : s.err.split(u'\n', Qt::SkipEmptyParts)) {
        if (l.contains(q("No se ha generado"))) {
            EXPECT_TRUE(l.contains(q("la tributación no está elegida"))) << l.toStdString();
        }
    }

    // The totals and their lines, as the dictionary defines them.
    const struct {
        const char* total;
        QStringList lineas;
    } sumas[] = {
        {"SUMTPRNP", {q("TPRNP")}},        // [0018]: the sum of the [0017]
        {"RNCIT", {q("C_RNR")}},           // [0156]: the sum of the [0154]
        {"CRETING", {q("C_RET")}},         // [0598]: the sum of the [0153]
        {"SUMB1RNR", {q("B1RNR")}},        // [0041]: the reduced nets [0040] of the savings base
        {"SUMB2RNR", {q("B2RNR")}},        // [0060]: the sum of the [0056]
        {"RET1", {q("IDRE"), q("IEIC")}},  // [0596]: the withholdings and payments on account of each employment income
        {"RGTOT", {q("RSUMAD")}},          // [0468]: the persons' amounts with a right to the reduction [0467]
        {"IRIM", {q("C_RII")}},            // [0155]: the imputed incomes of the properties [0089]
    };
    // The quota of the self-assessment, [0595] = [0587] - [0588] - [0589] -
    // [0590] - [0591] (the dictionary), positive or left out.
    const QStringList restadas = {q("CLDED1"), q("CLDED3"), q("CLDED4"), q("CLDED6")};
    std::vector<Contenido> documentos;
    for (const QString& fichero : QDir(salida).entryList(QDir::Files)) {
        SCOPED_TRACE(fichero.toStdString());
        EXPECT_EQ(prueba::errorEsquema(salida + fichero), QString());
        const Contenido c = leerDocumento(salida + fichero);
        for (const auto& k : sumas) {
            qint64 lineas = 0;
            for (const QString& l : k.lineas) lineas += suma(c.lineas, l);
            EXPECT_EQ(lineas, suma(c.resultados, q(k.total))) << k.total;
        }
        // Annex C.1 of each property: the pending at the start of the four
        // years add up to [0103], the applied to [0104]; [1224] is [0108].
        // Its holder is the block's ([1211]), and of each of 2021 to 2023 what
        // is left is what was pending less what was applied ([1215] - [1216]
        // = [1217], [1218] - [1219] = [1220], [1221] - [1222] = [1223]). What
        // this year's interest and repairs leave is theirs less what is
        // deducted ([0108] = [0105] + [0106] - [0107]), and the earlier years'
        // and this year's deducted stay within the rent ([0104] + [0107] <=
        // [0102], art. 23.1.a LIRPF), in each half of a property of two.
        for (std::size_t n = 0; n < c.inmuebles.size(); ++n) {
            const auto& i = c.inmuebles[n];
            const auto anexo = [&](const char* prefijo) {
                qint64 t = 0;
                for (int e = 1; e <= 4; ++e) t += suma(i, q(prefijo) + QString::number(e));
                return t;
            };
            EXPECT_EQ(suma(i, q("C_GEA")), anexo("C1ICPEM")) << "C_GEA";
            EXPECT_EQ(suma(i, q("C_GD")), anexo("C1ICAEM")) << "C_GD";
            EXPECT_EQ(suma(i, q("C_INTGRCEF")), suma(i, q("C1ICPFEM0"))) << "C_INTGRCEF";
            EXPECT_EQ(suma(i, q("C_INTGRCEF")), suma(i, q("C_GASFIN")) + suma(i, q("C_GRCEA")) - suma(i, q("C_INTGRCEA")))
                << "C_INTGRCEF";
            EXPECT_LE(suma(i, q("C_GD")) + suma(i, q("C_INTGRCEA")), suma(i, q("C_IIC"))) << "C_IIC";
            if (i.count(q("C1ICT")) == 0) continue;
            EXPECT_EQ(suma(i, q("C1ICT")), c.titularesInmuebles[static_cast<qsizetype>(n)].toLongLong() * 100) << "C1ICT";
            for (int e = 1; e <= 3; ++e) {
                const QString ano = QString::number(e);
                EXPECT_EQ(suma(i, q("C1ICPEM") + ano) - suma(i, q("C1ICAEM") + ano), suma(i, q("C1ICPFEM") + ano))
                    << "C1ICPFEM" << e;
            }
        }
        // The increased net quota is the state's and the community's,
        // [0587] = [0585] + [0586].
        EXPECT_EQ(suma(c.resultados, q("CLIQT")), suma(c.resultados, q("CLEIN")) + suma(c.resultados, q("CLAIN")))
            << "CLIQT";
        qint64 cuota = suma(c.resultados, q("CLIQT"));
        for (const QString& r : restadas) cuota -= suma(c.resultados, r);
        EXPECT_EQ(cuota, suma(c.resultados, q("CAUTLIQ"))) << "CAUTLIQ";
        documentos.push_back(c);
    }

    // The documents hold every kind the sums are about.
    const struct {
        const char* que;
        std::function<bool(const Contenido&)> tiene;
    } variedad[] = {
        {"individuales", [](const Contenido& c) { return c.tributacion == u"1"; }},
        {"conjuntas con el bloque del cónyuge", [](const Contenido& c) { return c.titulares.contains(q("3")); }},
        {"conjuntas con el bloque de un hijo", [](const Contenido& c) { return c.titulares.contains(q("4")); }},
        {"inmuebles de los dos cónyuges por mitad",
         [](const Contenido& c) { return QStringList(c.referencias).removeDuplicates() > 0; }},
        {"retenciones de arrendamientos", [](const Contenido& c) { return suma(c.lineas, q("C_RET")) > 0; }},
        {"conjuntas con un inmueble de los dos cónyuges en parte en usufructo",
         [](const Contenido& c) { return c.titulares.contains(q("3")) && suma(c.lineas, q("USUFC")) > 0; }},
        {"capital mobiliario del ahorro", [](const Contenido& c) { return c.cuantos.count(q("B1RNR")) > 0; }},
        {"capital mobiliario de la base general", [](const Contenido& c) { return c.cuantos.count(q("B2RNR")) > 0; }},
        {"planes de pensiones", [](const Contenido& c) { return c.cuantos.count(q("RSUMAD")) > 0; }},
        {"planes de personas con discapacidad", [](const Contenido& c) { return c.cuantos.count(q("RAportacion")) > 0; }},
        // 5155.85 and 3163.37 of a property of both: its halves' own
        // percentages of construction would round apart.
        {"conjuntas con un inmueble amortizado de los dos cónyuges cuya construcción se reparte con un céntimo de más",
         [](const Contenido& c) {
             return c.titulares.contains(q("3")) && c.construcciones.contains(q("1581.69")) &&
                    c.construcciones.contains(q("1581.68"));
         }},
        {"inmuebles con gastos de ejercicios anteriores que quedan pendientes",
         [](const Contenido& c) {
             return std::any_of(c.inmuebles.begin(), c.inmuebles.end(),
                                [](const auto& i) { return suma(i, q("C1ICAEM1")) > 0 && suma(i, q("C1ICPFEM1")) > 0; });
         }},
        {"conjuntas con el anexo C.1 de un inmueble en el bloque del cónyuge",
         [](const Contenido& c) {
             for (std::size_t n = 0; n < c.inmuebles.size(); ++n)
                 if (c.titularesInmuebles[static_cast<qsizetype>(n)] == u"3" && c.inmuebles[n].count(q("C1ICT")) > 0)
                     return true;
             return false;
         }},
        {"inmuebles con intereses del ejercicio por encima de sus ingresos",
         [](const Contenido& c) {
             return std::any_of(c.inmuebles.begin(), c.inmuebles.end(),
                                [](const auto& i) { return suma(i, q("C1ICPFEM0")) > 0; });
         }},
        {"retenciones no practicadas por encima de la cuota",
         [](const Contenido& c) { return c.cuantos.count(q("CLDED6")) > 0 && c.cuantos.count(q("CAUTLIQ")) == 0; }},
    };
    for (const auto& v : variedad)
        EXPECT_TRUE(std::any_of(documentos.begin(), documentos.end(), v.tiene)) << v.que;
}

}  // namespace
