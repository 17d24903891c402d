#include "calc/common/ValoresFila.h"

#include "base/FormatoEs.h"
#include "base/Textos.h"
#include "calc/common/Fila.h"
#include "calc/common/ImporteFila.h"
#include "calc/common/ImportesEjercicio.h"
#include "calc/common/ParadasCalculo.h"
#include "calc/common/Persona.h"
#include "datamodel/Disposicion.h"
#include "datamodel/FilaEnPantalla.h"
#include "datamodel/ImportesFueraDeRango.h"
#include "db/FilaLeida.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vex::calc {

namespace {

using ClaseValor = db::FilaLeida::Almacenado::Clase;

const QString kGanancias = QStringLiteral("Ganancias Patrimoniales");
const QString kInmuebles = QStringLiteral("Capital Inmobiliario");

// The dates that must fall in the year: the sale of an asset.
bool delEjercicio(const QString& tabla, const QString& columna) {
    return tabla == kGanancias && columna == QLatin1String("FechaTransmision");
}

// A sale of real estate (classes 2 and 5) is calculated from the detail of
// the property, which its screen keeps equal to the acquisition and sale
// values: a row whose values differ from it would lose or change its gain.
void revisarInmueble(const Fila& fila) {
    static const ColumnaDeLista* const campo = CampoDeLista(kGanancias, QStringLiteral("Clase"));
    const QString clase = fila.texto(QStringLiteral("Clase")).trimmed();
    if (clase.isEmpty() || !EnSuLista(*campo, clase) || (clase.at(0) != u'2' && clase.at(0) != u'5')) return;
    const auto importe = [&](const char* columna) { return ImporteFila(fila, kGanancias, QString::fromLatin1(columna)); };
    // The sum as the property's detail shows it: «Importe» + «Gastos» - ...
    const auto titulo = [](const char* columna) {
        return u'«' + TituloColumna(kGanancias, QString::fromLatin1(columna)) + u'»';
    };
    const auto comparar = [&](const char* columna, Moneda detalle, const QString& suma) {
        const Moneda valor = importe(columna);
        if (valor != detalle)
            DetenerPorColumna(fila, kGanancias, QString::fromLatin1(columna),
                              QStringLiteral("vale %1, diferente a la suma de valores informados del inmueble "
                                             "(%2 = %3), que esa pantalla no admite")
                                  .arg(formatearImporte(valor, 2), suma, formatearImporte(detalle, 2)),
                              QStringLiteral("corrija el valor o el detalle del inmueble"));
    };
    comparar("ValorAdquisicion", importe("ImporteAdqViv") + importe("GastosAdqViv") - importe("AmortizaAdqViv"),
             QStringLiteral("%1 + %2 - %3").arg(titulo("ImporteAdqViv"), titulo("GastosAdqViv"), titulo("AmortizaAdqViv")));
    comparar("ValorTransmision", importe("ImporteTransmisionViv") - importe("GastosTransmisionViv"),
             QStringLiteral("%1 - %2").arg(titulo("ImporteTransmisionViv"), titulo("GastosTransmisionViv")));
}

// A property whose full ownership and usufruct add up to more than the whole
// of it would impute income on more than its value. The row is named as its
// screen shows it: the property by its address, whose it is, and the two
// fields to correct.
void revisarUsufructo(const Fila& fila) {
    const auto importe = [&](const char* columna) { return ImporteFila(fila, kInmuebles, QString::fromLatin1(columna)); };
    const QString titular = fila.texto(QStringLiteral("Titular")).trimmed();
    const Moneda participacion = importe("PorcentajeParticipacion");
    const Moneda usufructo = importe("PorcentajeUsufructuario");
    if (!UsufructoExcedeInmueble(titular.isEmpty() ? QChar() : titular.at(0), participacion, usufructo)) return;
    const QString usufructoTitulo = TituloColumna(kInmuebles, QStringLiteral("PorcentajeUsufructuario"));
    const QString participacionTitulo = TituloColumna(kInmuebles, QStringLiteral("PorcentajeParticipacion"));
    // Whose it is, unless the name said it already (among rows of its address of another person).
    const QString nombre = FilaComoEnPantalla(fila, kInmuebles);
    const QString titulares = TitularesDeFila({[&](const QString& c) { return fila.texto(c); }, {}});
    DetenerCodigo(QStringLiteral("%1%2 tiene un «%3» del %4 % que con %5 suma más del 100 % del inmueble, "
                                 "que su pantalla no admite: corrija «%3» o %6.")
                      .arg(PrimeraMayuscula(nombre), nombre.contains(titulares + QStringLiteral(" (")) ? QString() : titulares,
                           usufructoTitulo, formatearImporte(usufructo, 2),
                           participacion > 0
                               ? QStringLiteral("el %1 % de «%2»").arg(formatearImporte(participacion, 2), participacionTitulo)
                               : QStringLiteral("«%1» vacío, que es el inmueble entero,").arg(participacionTitulo),
                           CampoEnPantalla(kInmuebles, QStringLiteral("PorcentajeParticipacion"))));
}

// A row's own number (Contador) that a box cannot hold: the calculation
// keeps the number of the rows of its detail lines in boxes, which hold
// whole numbers up to 922.337.203.685.477, and no screen gives a row a
// higher one: another program or a damaged page has. The code stops naming
// the row and its screen.
void revisarContador(const Fila& fila, const QString& tabla, qint64 contador) {
    if (contador <= ContadorMayorAdmitido() && contador >= -ContadorMayorAdmitido()) return;
    DetenerCodigo(ContadorFueraDelPrograma(PrimeraMayuscula(FilaDePantalla(fila, tabla)), contador) + QStringLiteral(": ") +
                  RecuperarCopiaSemanal() + u'.');
}

// The screen's rule of a column among a table's; nullptr when it has none.
const ValorAdmitido* reglaDe(const std::vector<ValorAdmitido>& reglas, const QString& columna) {
    for (const ValorAdmitido& v : reglas)
        if (v.columna == columna) return &v;
    return nullptr;
}

// The stored texts of a list column already found in its list.
bool enLaLista(const std::vector<QByteArray>& vistos, QByteArrayView texto) {
    return std::find(vistos.cbegin(), vistos.cend(), texto) != vistos.cend();
}

// A list has a few dozen values at most: past that many texts, a column's
// odd ones are looked up each time.
void recordarEnLaLista(std::vector<QByteArray>& vistos, QByteArrayView texto) {
    constexpr std::size_t kRecordados = 32;
    if (vistos.size() < kRecordados) vistos.push_back(texto.toByteArray());
}

}  // namespace

RevisionValores::RevisionValores(QString tabla) : tabla_(std::move(tabla)) {}

RevisionValores::Disposicion& RevisionValores::disposicion(const db::FilaLeida& f) {
    const int n = f.numeroColumnas();
    for (Disposicion& d : disposiciones_)
        if (d.numeroColumnas == n) return d;
    Disposicion& d = disposiciones_.emplace_back();
    d.numeroColumnas = n;
    d.contador = f.posicion(QStringLiteral("Contador"));
    const std::vector<ValorAdmitido>& reglas = ValoresAdmitidos(tabla_);
    for (int i = 0; i < n; ++i) {
        const QString tipo = f.tipo(i);
        if (tipo == QLatin1String("CURRENCY")) {
            const ValorAdmitido* v = reglaDe(reglas, f.nombre(i));
            Columna c{i, Columna::Tipo::Importe, ReglaValor::NoNegativo, true, DatoDeRegla(v)};
            // The digits of an amount field go with the amount's own checks.
            if (v && v->regla == ReglaValor::Cifras) c.capacidad = v->capacidad;
            d.columnas.push_back(c);
        } else if (tipo == QLatin1String("DATE")) {
            d.columnas.push_back(
                {i, delEjercicio(tabla_, f.nombre(i)) ? Columna::Tipo::FechaDelEjercicio : Columna::Tipo::Fecha,
                 ReglaValor::NoNegativo, false, QString()});
        }
    }
    for (const ValorAdmitido& v : reglas)
        if (const int i = f.posicion(v.columna); i >= 0 && v.regla != ReglaValor::Cifras)
            d.columnas.push_back({i, Columna::Tipo::Admitido, v.regla, f.tipo(i) == QLatin1String("CURRENCY"),
                                  DatoDeRegla(&v), v.capacidad});
    for (const QString& columna : ImportesNoNegativos(tabla_))
        if (const int i = f.posicion(columna); i >= 0)
            d.columnas.push_back({i, Columna::Tipo::NoNegativo, ReglaValor::NoNegativo,
                                  f.tipo(i) == QLatin1String("CURRENCY"), QStringLiteral("importe")});
    for (const LimiteDocumento& l : LimitesDocumento(tabla_))
        if (const int i = f.posicion(l.columna); i >= 0)
            d.columnas.push_back({i, Columna::Tipo::Documento, ReglaValor::NoNegativo,
                                  f.tipo(i) == QLatin1String("CURRENCY"), DatoDeRegla(reglaDe(reglas, l.columna)),
                                  l.capacidad, &l, l.clase.isEmpty() ? -1 : f.posicion(l.clase)});
    for (const ColumnaDeLista& l : ListasLeidas(tabla_))
        if (const int i = f.posicion(l.columna); i >= 0) {
            Columna c{i, Columna::Tipo::Lista, ReglaValor::NoNegativo, false, QString()};
            c.lista = &l;
            d.columnas.push_back(std::move(c));
        }
    return d;
}

void RevisionValores::operator()(const Fila& fila, quint64 codigo) {
    if (codigo != codigo_) {
        for (Disposicion& d : disposiciones_) d.vistas.clear();
        codigo_ = codigo;
    }
    const db::FilaLeida& f = fila.leida();
    Disposicion& d = disposicion(f);
    if (d.contador >= 0) {
        const db::FilaLeida::Almacenado c = f.almacenado(d.contador);
        if (c.clase == ClaseValor::Entero) {
            if (d.vistas.contains(c.entero)) return;
            revisarContador(fila, tabla_, c.entero);
            revisar(fila, d);
            d.vistas.insert(c.entero);
            return;
        }
    }
    revisar(fila, d);
}

void RevisionValores::revisar(const Fila& fila, Disposicion& d) {
    const db::FilaLeida& f = fila.leida();
    for (Columna& c : d.columnas) {
        const db::FilaLeida::Almacenado a = f.almacenado(c.posicion);
        if (a.clase == ClaseValor::Nulo) continue;
        const auto detener = [&](const QString& problema, const QString& queHacer = {}) {
            DetenerPorColumna(fila, tabla_, f.nombre(c.posicion), problema, queHacer);
        };
        // Built only for a stop: this loop runs over every amount of every row.
        const auto escribirDeNuevo = [&] { return EscribirDeNuevo(c.dato); };
        const auto detenerPorCifras = [&](Moneda m) {
            detener(QStringLiteral("tiene un %1 de más de %2 (%3), que ese campo no admite")
                        .arg(c.dato, CifrasEnteras(c.capacidad.cifras), formatearImporte(m, 2)));
        };
        switch (c.tipo) {
        case Columna::Tipo::Importe: {
            // An amount beyond what the program holds (stored as a real
            // number or as text), or a real number with decimals where a
            // whole one is stored.
            if (a.clase == ClaseValor::Real || a.clase == ClaseValor::Texto)
                if (const std::optional<ImporteFueraDeRango> fuera = FueraDeRangoEn(f, c.posicion))
                    detener(ProblemaFueraDeRango(c.dato, *fuera), escribirDeNuevo());
            if (a.clase == ClaseValor::Real) detener(ProblemaConDecimales(a.real, c.dato), escribirDeNuevo());
            if (a.clase == ClaseValor::Binario) detener(ProblemaBinario(QStringLiteral("un ") + c.dato), escribirDeNuevo());
            // An amount kept as text is read here, whichever worker reads it
            // later: one that is no amount stops the code naming the row.
            std::optional<Moneda> m;
            if (a.clase == ClaseValor::Entero) m = Moneda::desdeRaw(a.entero);
            else if (a.clase == ClaseValor::Texto) m = ImporteFila(fila, tabla_, f.nombre(c.posicion), c.dato);
            if (m && c.capacidad.limite != 0 && !c.capacidad.cabe(*m)) detenerPorCifras(*m);
            break;
        }
        case Columna::Tipo::Fecha:
        case Columna::Tipo::FechaDelEjercicio: {
            const QDate fecha = f.fecha(c.posicion);
            if (!fecha.isValid()) break;  // not a date: whoever needs it says so
            if (fecha.year() < 1900)
                detener(QStringLiteral("tiene una fecha anterior a 1900 (%1)").arg(formatearFecha(fecha)));
            if (c.tipo == Columna::Tipo::FechaDelEjercicio && fecha.year() > EjercicioFiscal)
                detener(QStringLiteral("tiene una fecha posterior al ejercicio %1 (%2)")
                            .arg(EjercicioFiscal)
                            .arg(formatearFecha(fecha)),
                        QStringLiteral("una venta de %1 o después va en la declaración de su año")
                            .arg(EjercicioFiscal + 1));
            break;
        }
        case Columna::Tipo::Admitido: {
            if (a.clase == ClaseValor::Real || a.clase == ClaseValor::Binario) break;  // said as an amount
            // An amount as stored (an integer of ten-thousandths), or kept as text.
            const Moneda m = a.clase == ClaseValor::Entero && c.almacenImporte ? Moneda::desdeRaw(a.entero)
                                 : ImporteFila(fila, tabla_, f.nombre(c.posicion), c.dato);
            if (c.regla == ReglaValor::NoNegativo && m < 0)
                detener(QStringLiteral("tiene un valor negativo (%1), que ese campo no admite").arg(formatearImporte(m, 2)));
            if (c.regla == ReglaValor::NoNegativo && !c.capacidad.cabe(m)) detenerPorCifras(m);
            if (c.regla == ReglaValor::Porcentaje && (m < 0 || m > Moneda(100)))
                detener(QStringLiteral("tiene un %1 fuera de 0 a 100 (%2)").arg(c.dato, formatearImporte(m, 2)));
            break;
        }
        case Columna::Tipo::NoNegativo:
        case Columna::Tipo::Documento: {
            if (a.clase == ClaseValor::Real || a.clase == ClaseValor::Binario) break;  // said as an amount
            const Moneda m = a.clase == ClaseValor::Entero && c.almacenImporte
                                 ? Moneda::desdeRaw(a.entero)
                                 : ImporteFila(fila, tabla_, f.nombre(c.posicion));
            const bool documento = c.tipo == Columna::Tipo::Documento;
            // The document's bound holds for the kinds of row it names.
            if (documento && !LimiteDeLaFila(*c.limite, c.clase < 0 ? QString() : fila.texto(f.nombre(c.clase)))) break;
            if (m < 0 && (!documento || c.limite->desdeCero))
                detener(QStringLiteral("tiene un importe negativo (%1), que ese campo no admite").arg(formatearImporteTecleado(m)),
                        QStringLiteral("escriba 0 o un importe positivo en esa pantalla"));
            if (documento && !c.capacidad.cabe(m)) detenerPorCifras(m);
            break;
        }
        case Columna::Tipo::Lista: {
            // Whether a stored text is in the list depends on the text alone,
            // and the same few fill a column row after row: one found there
            // is not converted and looked up again.
            const bool texto = a.clase == ClaseValor::Texto;
            if (texto && enLaLista(c.enSuLista, a.bytes)) break;
            const QString valor = texto ? QString::fromUtf8(a.bytes) : fila.texto(f.nombre(c.posicion));
            if (!EnSuLista(*c.lista, valor)) detener(ProblemaFueraDeLista(valor), ElegirDeLaLista());
            if (texto) recordarEnLaLista(c.enSuLista, a.bytes);
            break;
        }
        }
    }
    if (tabla_ == kGanancias) revisarInmueble(fila);
    if (tabla_ == kInmuebles) revisarUsufructo(fila);
}

}  // namespace vex::calc
