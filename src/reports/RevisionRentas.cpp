#include "reports/RevisionRentas.h"

#include "calc/run/CalculoCompleto.h"
#include "datamodel/Esquema.h"
#include "db/BaseDatos.h"
#include "db/FilaLeida.h"
#include "db/ReportarError.h"
#include "results/LecturaResultados.h"

namespace vex::listados {

const QString kSinPresentadas = QStringLiteral("No existen ninguna declaración de renta con incidencias.");
const QString kTodasCorrectas = QStringLiteral("Todas las declaraciones presentadas son correctas.");
const QString kSinCalcular = QStringLiteral("No se ha podido calcular de nuevo: ");
const QString kSinDeclaracion = QStringLiteral("El nuevo cálculo no obtiene esta declaración.");

namespace {

const QString kProcedimientoRevision = QStringLiteral("ErrorListadoRevisionRentas()");

QString textoRevision(const db::FilaLeida& f, int i) {
    const QVariant v = f.valor(i);
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

Moneda importe(const std::vector<Moneda>& c, const ConceptoRevision& k) {
    return k.segunda ? c[static_cast<std::size_t>(k.casilla)] + c[static_cast<std::size_t>(k.segunda)]
                     : c[static_cast<std::size_t>(k.casilla)];
}

// NIF and "Apellido1 Apellido2 Nombre" (cut to 50) of the person of a
// return; a blank each when there is no such person.
std::pair<QString, QString> persona(db::BaseDatos& general, db::BaseDatos& aplicacion, const QString& codigo,
                                    const calc::TitularDeclaracion& clave, const std::vector<Moneda>& guardada) {
    std::vector<db::FilaLeida> f;
    const QString columnas = QStringLiteral("SELECT \"Nif\", \"Apellido1\", \"Apellido2\", \"Nombre\" FROM ");
    if (clave.conjunta() || clave == calc::Persona::Declarante)
        f = db::leerFilas(general, columnas + QStringLiteral("\"Contribuyentes\" WHERE \"Codigo\" = ?"), {codigo});
    else if (clave == calc::Persona::Conyuge)
        f = db::leerFilas(aplicacion,
                          columnas + QStringLiteral("\"MiembrosUF\" WHERE \"Codigo\" = ? AND \"Parentesco\" = 'Cónyuge' "
                                                    "ORDER BY \"Contador\" LIMIT 1"),
                          {codigo});
    else
        f = db::leerFilas(aplicacion, columnas + QStringLiteral("\"MiembrosUF\" WHERE \"Codigo\" = ? AND \"Contador\" = ?"),
                          {codigo, qRound64(guardada[1000].d())});
    if (f.empty()) return {QStringLiteral(" "), QStringLiteral(" ")};
    const QString nif = textoRevision(f.front(), 0);
    return {nif.isEmpty() ? QStringLiteral(" ") : nif, NombreListado(textoRevision(f.front(), 1), textoRevision(f.front(), 2), textoRevision(f.front(), 3))};
}

std::vector<Moneda> recalculada(db::BaseDatos& temporal, const QString& codigo, const calc::TitularDeclaracion& clave) {
    std::optional<Casillas> c = resultados::CasillasDeclaracion(temporal, codigo, clave);
    return c ? std::move(*c) : std::vector<Moneda>{};
}

// The item of a line: a text longer than a column of the scratch table
// (why a return was not calculated again) goes on in the next ones, Alfa1
// to Alfa5, and is joined again when read.
constexpr int kAnchoAlfa = 50;
void ponerApartado(const QString& texto, LineaListado& l) {
    for (std::size_t i = 0; i < l.alfa.size(); ++i) {
        const QString trozo = texto.mid(static_cast<qsizetype>(i) * kAnchoAlfa, kAnchoAlfa);
        if (!trozo.isEmpty()) l.alfa[i] = trozo;
    }
}
void juntarApartados(informes::DatosInforme& d) {
    const int primera = d.columna(QStringLiteral("Alfa1"));
    for (QVariantList& fila : d.filas) {
        QString t = fila[primera].toString();
        for (int i = 1; i < 5 && t.size() == i * kAnchoAlfa; ++i) {
            const QString siguiente = fila[primera + i].toString();
            if (siguiente == QLatin1String(" ")) break;  // an unused column
            t += siguiente;
        }
        fila[primera] = t;
    }
}

// Why the calculation gave the code up; "" when it did not (or said nothing).
QString motivoSinCalculo(const std::vector<calc::ResultadoCodigo>& resultados) {
    for (const calc::ResultadoCodigo& r : resultados)
        if (!r.calculado) return r.motivo.isEmpty() ? QStringLiteral("el cálculo no ha terminado.") : r.motivo;
    return {};
}

bool presentada(db::BaseDatos& general, const QString& codigo) {
    return general
        .valorEscalar(QStringLiteral("SELECT count(*) FROM \"Contribuyentes\" WHERE \"Codigo\" = ? AND "
                                     "letra_valor(\"EstadoDeclaracionIRPF\") = '2'"),
                      {codigo})
        .toLongLong() > 0;
}

// The returns of codes whose income-tax return is filed.
std::vector<resultados::DeclaracionGuardada> presentadas(db::BaseDatos& general,
                                                         std::vector<resultados::DeclaracionGuardada> todas) {
    std::vector<resultados::DeclaracionGuardada> r;
    std::optional<QString> ultimo;  // the code last asked about
    bool esPresentada = false;
    for (resultados::DeclaracionGuardada& d : todas) {
        if (d.codigo() != ultimo) {
            ultimo = d.codigo();
            esPresentada = presentada(general, d.codigo());
        }
        if (esPresentada) r.push_back(std::move(d));
    }
    return r;
}

}  // namespace

const std::vector<ConceptoRevision>& ConceptosRevision() {
    static const std::vector<ConceptoRevision> c = {
        {5, 0, "Rendimientos del trabajo"},
        {12, 0, "Rendimientos capital mobiliario de Base General"},
        {13, 0, "Rendimientos capital mobiliario Base del Ahorro"},
        {6, 0, "Capital inmobiliario (imputación de rentas)"},
        {8, 0, "Capital inmobiliario (arrendadas)"},
        {17, 0, "Rendimientos de actividades en estimación directa"},
        {22, 0, "Rendimientos de actividades en modulos"},
        {121, 0, "Rendimientos de actividades agricolas, ganaderas"},
        {19, 0, "Atribución de rentas (mobiliario base general)"},
        {130, 0, "Atribución de rentas (mobiliario base ahorro)"},
        {35, 0, "Atribución de rentas (inmobiliario)"},
        {40, 0, "Atribución de rentas (actividades)"},
        {800, 0, "Atribución de rentas (ganancias patrimoniales)"},
        {791, 0, "Fondos de inversión (Ganancias)"},
        {792, 0, "Fondos de inversión (Pérdidas)"},
        {1919, 0, "Acciones negociadas (ganancias)"},
        {1920, 0, "Acciones negociadas (pérdidas)"},
        {1082, 0, "Transmision elementos patrimoniales (pérdidas)"},
        {1063, 0, "Transmision elementos patrimoniales (ganancias)"},
        {1064, 0, "Transmisiones patrimoniales bienes afectos"},
        {682, 0, "Planes de pensiones"},
        {683, 0, "Planes de pensiones favor del conyuge"},
        {684, 0, "Planes de pensiones minusvalidos"},
        {116, 0, "Planes de pensiones patrimonios protegidos"},
        {69, 1183, "Deducción por inversión en vivienda habitual"},
        {503, 0, "Deducción por alquiler de la vivienda habitual"},
        {835, 78, "Donativos a entidades Ley 49/2002"},
        {832, 833, "Donativos a fundaciones"},
        {72, 0, "Deducción inversiones interes cultural"},
        {82, 0, "Deducción rentas en Ceuta/Melilla"},
        {188, 0, "Deducciones autonómicas"},
        {85, 0, "Doble imposición internacional"},
        {97, 0, "Pagos a cuenta"},
        {496, 630, "Deducción por maternidad"},
        {2037, 2038, "Deducción por descendientes discapacitados"},
        {2046, 2047, "Deducción por ascendientes discapacitados"},
        {2056, 2057, "Deducción por familia numerosa"},
    };
    return c;
}

CalculoListado CalculoInteractivo(const calc::BasesCalculo& bases) {
    return [bases](const QStringList& codigos) {
        int ok = -1;
        return calc::CalcularCodigos(bases, codigos, ok);
    };
}

RevisionHecha RevisarRentas(const calc::BasesCalculo& bases, const CalculoListado& calcular,
                            const std::function<void(const QString& codigo)>& progreso) {
    RevisionHecha r;
    const QString copiaVersion = nombreResultadosVersion();
    conReintento(kRutinasImpreso, kProcedimientoRevision, copiaVersion, [&] {
        r.lineas = {};
        const std::vector<resultados::DeclaracionGuardada> copia =
            presentadas(*bases.general, resultados::DeclaracionesRango(*bases.temporal, std::nullopt, copiaVersion));
        if (copia.empty()) {
            r.fin = RevisionHecha::Fin::SinPresentadas;
            return;
        }
        TablaListado salida(*bases.temporal);
        QString ultimo;
        QString fallo;  // why the code being reviewed could not be calculated again ("" it was)
        bool escrita = false;
        // A line of the listing for the return of `clave`; the first of each
        // return carries the person's NIF and name.
        bool primera = true;
        const auto escribir = [&](const QString& codigo, const calc::TitularDeclaracion& clave,
                                  const std::vector<Moneda>& guardada,
                                  const QString& apartado, Moneda antes, Moneda ahora) {
            LineaListado l;
            l.codigo = codigo;
            if (primera) {
                std::tie(l.nif, l.nombre) = persona(*bases.general, *bases.aplicacion, codigo, clave, guardada);
                primera = false;
            }
            ponerApartado(apartado, l);
            l.importe[0] = antes;
            l.importe[1] = ahora;
            salida.escribir(l);
            escrita = true;
        };
        for (const resultados::DeclaracionGuardada& g : copia) {
            const QString& codigo = g.codigo();
            const std::vector<Moneda>& guardada = g.casillas();
            const calc::TitularDeclaracion& clave = g.titular();
            const bool nuevo = codigo.compare(ultimo, Qt::CaseInsensitive) != 0;
            if (nuevo && progreso) progreso(codigo);
            // Each code is calculated once, before its first return is compared.
            if (nuevo) {
                ultimo = codigo;
                fallo = motivoSinCalculo(calcular({codigo}));
            }
            if (guardada[199].esCero()) continue;
            primera = true;
            // A filed return that was not calculated again is listed with
            // why, never taken for one that did not change.
            if (!fallo.isEmpty()) {
                escribir(codigo, clave, guardada, kSinCalcular + fallo, {}, {});
                continue;
            }
            const std::vector<Moneda> nueva = recalculada(*bases.temporal, codigo, clave);
            if (nueva.empty() || nueva[199].esCero()) {
                escribir(codigo, clave, guardada, kSinDeclaracion, {}, {});
                continue;
            }
            for (const ConceptoRevision& k : ConceptosRevision()) {
                const Moneda antes = importe(guardada, k);
                const Moneda ahora = importe(nueva, k);
                if (antes != ahora) escribir(codigo, clave, guardada, QString::fromUtf8(k.descripcion), antes, ahora);
            }
        }
        if (!escrita) {
            LineaListado l;
            l.codigo = QStringLiteral(" ");
            l.alfa[0] = kTodasCorrectas;
            salida.escribir(l);
        }
        const OrdenListado porCodigo = OrdenListado::Codigo;
        r.lineas = salida.leer(&porCodigo);
        juntarApartados(r.lineas);
        r.fin = RevisionHecha::Fin::Hecho;
    });
    return r;
}

informes::Informe InformeRevisionRentas() {
    informes::Informe inf =
        InformeListado(QStringLiteral("Revisión declaraciones"), 7005,
                       {{QStringLiteral("Código"), QStringLiteral("Codigo"), 60, 800},
                        {QStringLiteral("Apellidos y Nombre"), QStringLiteral("Nombre"), 900, 3300},
                        {QStringLiteral("Apartado de la declaración"), QStringLiteral("Alfa1"), 4300, 4000},
                        {QStringLiteral("Importe    declarado  "), QStringLiteral("Importe1"), 8400, 1400, true},
                        {QStringLiteral("Nuevo importe"), QStringLiteral("Importe2"), 9900, 1400, true}});
    // A long name, or why a return was not calculated again, wraps in its column.
    for (const char* c : {"Nombre", "Alfa1"})
        if (informes::Control* k = inf.control(QString::fromLatin1(c))) k->ajustar = k->crecer = true;
    return inf;
}

}  // namespace vex::listados
