#include "support/HogarPrueba.h"

#include "app/CalculoCarpeta.h"
#include "base/Moneda.h"
#include "datamodel/Esquema.h"
#include "datamodel/Plantillas.h"
#include "db/BaseDatos.h"
#include "platform/Programa.h"
#include "platform/Rutas.h"
#include "support/DatosPrueba.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace vex::prueba {

QVariant importe(double valor) { return QVariant::fromValue(Moneda(valor)); }

QString SalidaCalculo::casilla(const QString& codigo, const QString& persona, int n) const {
    if (indice_.lineas.constData() != lineas.constData() || indice_.lineas.size() != lineas.size()) {
        indice_ = Indice{lineas, {}};
        // From the last line up: the first line of a box is the one kept.
        for (auto l = lineas.crbegin(); l != lineas.crend(); ++l) {
            qsizetype tab = -1;
            for (int campo = 0; campo < 3 && (tab = l->indexOf(QLatin1Char('\t'), tab + 1)) >= 0; ++campo) {
            }
            if (tab >= 0) indice_.importes.insert(l->left(tab + 1), l->mid(tab + 1));
        }
    }
    const QString prefijo = codigo + QLatin1Char('\t') + persona + QLatin1Char('\t') + QString::number(n) + QLatin1Char('\t');
    return indice_.importes.value(prefijo);
}

QStringList SalidaCalculo::distintas(const QString& codigo, std::initializer_list<Esperada> esperadas) const {
    QStringList r;
    for (const Esperada& k : esperadas) {
        const QString persona = QString::fromLatin1(k.persona), importe = QString::fromLatin1(k.importe);
        const QString hay = casilla(codigo, persona, k.casilla);
        if (hay != importe) r << QStringLiteral("%1 %2: %3, not %4").arg(persona).arg(k.casilla).arg(hay, importe);
    }
    return r;
}

::testing::AssertionResult SalidaCalculo::avisoDeFila(const QString& fila, const char* aviso) const {
    const qsizetype i = errores.indexOf(fila);
    const bool dado = *aviso ? i >= 0 && errores.mid(i + fila.size()).startsWith(QString::fromUtf8(aviso)) : i < 0;
    if (dado) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << errores.toStdString();
}

QStringList SalidaCalculo::declaracion(const QString& codigo, const QString& persona) const {
    const QString prefijo = codigo + QLatin1Char('\t') + persona + QLatin1Char('\t');
    QStringList r;
    for (const QString& l : lineas)
        if (l.startsWith(prefijo)) r << l;
    return r;
}

HogarPrueba::HogarPrueba() : datos_(carpeta_.ruta(QStringLiteral("Datos/"))) {
    QString error;
    EXPECT_TRUE(plantillas::copiarPlantillas(datos_, rutas::carpetaPrograma() + QStringLiteral("2025/"), nullptr, &error))
        << error.toStdString();
}

const QString& HogarPrueba::datos() const {
    cerrarBases();
    return datos_;
}

void HogarPrueba::cerrarBases() const {
    general_.cerrar();
    aplicacion_.cerrar();
}

namespace {

// A declarant's or a spouse's row with the sex chosen, where the test gives
// none.
Columnas conSexoElegido(const QString& tabla, const Columnas& columnas) {
    const auto valor = [&](const char* columna) -> const QVariant* {
        for (const auto& [nombre, v] : columnas)
            if (nombre == QLatin1String(columna)) return &v;
        return nullptr;
    };
    if (valor("Sexo")) return columnas;
    const char* sexo = nullptr;
    if (tabla == QLatin1String("Contribuyentes")) {
        sexo = "H-Hombre";
    } else if (tabla == QLatin1String("MiembrosUF")) {
        const QVariant* parentesco = valor("Parentesco");
        if (parentesco && parentesco->toString().trimmed().startsWith(QLatin1Char('C'))) sexo = "M-Mujer";
    }
    if (!sexo) return columnas;
    Columnas r = columnas;
    r.emplace_back(QStringLiteral("Sexo"), QString::fromUtf8(sexo));
    return r;
}

}  // namespace

qint64 HogarPrueba::fila(const QString& tabla, const Columnas& columnas) const {
    BaseEsquema base = BaseEsquema::Aplicacion;
    EXPECT_TRUE(baseDeTabla(tabla, &base)) << "tabla desconocida: " << tabla.toStdString();
    const bool general = base == BaseEsquema::General;
    db::BaseDatos& bd = general ? general_ : aplicacion_;
    if (!bd.abierta())
        bd.abrir(datos_ + QLatin1String(general ? FicheroBDGeneral : FicheroBDAplicacion), db::Modo::Compartida);
    return insertarFila(bd, tabla, conSexoElegido(tabla, columnas));
}

SalidaCalculo HogarPrueba::calcular(const QStringList& codigos) const {
    cerrarBases();
    SalidaCalculo s;
    QString out;
    QTextStream o(&out), e(&s.errores);
    s.estado = calc::CalcularCarpeta(datos_, codigos, o, e);
    o.flush();
    e.flush();
    s.lineas = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return s;
}

}  // namespace vex::prueba
